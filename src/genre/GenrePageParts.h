#pragma once

// What the genre pages and the genre summary share: the head of their
// templates, the content-genre sections both show, a template value, the
// guarded query of a section and the text of a place without a row.

#include "Database.h"
#include "ReportTemplate.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace GenrePageParts {

// "[No data]": a place whose row is missing.
QString NoData();

// The document up to the body: the type, the language, the character set
// and "@css".
QString Head();

// The sections of the content genre from its question to its sub-genres,
// each closed by a rule: "@question", the four cores, "@conventions",
// "@obligatorymoments", "@controllingidea", "@subgenres".
QString ContentGenreSections();

// "<p>Source: " and the link with its target and text, both escaped (they
// are build settings; a target may be a placeholder).
QString SourceLine(const QString& url, const QString& text);

// A value of a placeholder, filled at its first occurrence.
TemplateValue Value(const char* name, const QString& value);

// The rows of the query, or none after a failure, which is shown as
// "Error: " with the database's message: the section's placeholders then
// stay as its template writes them.
std::optional<DbRowSet> Query(const QString& sql, const QList<QVariant>& values = {});

} // namespace GenrePageParts
