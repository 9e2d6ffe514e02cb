#pragma once

// The page of every dictionary entry and reference row: the template with
// the style block, a first-level heading and the body. Heading and body go
// in as they are (dictionary entries and reference texts are HTML).

#include <QString>

// The eleven lines of the template, "@css", "@caption" and "@content" in
// them once each.
QString ExplanationPageTemplate();

// The template filled in one pass: "@css" with the style block, "@caption"
// with the heading, "@content" with the body, each at its first occurrence.
QString ExplanationPage(const QString& caption, const QString& content);
