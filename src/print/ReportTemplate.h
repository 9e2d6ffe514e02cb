#pragma once

// The pieces every printed page shares, and the one way a page template is
// filled.

#include <QList>
#include <QString>

class RadioGroup;

// The style block that goes in for "@css" in every report and explanation
// page.
QString ReportStyleSheet();
// The footer line that goes in for "@copyright" in every tool report.
QString ReportFooter();
// The page shown where there is nothing to show.
QString EmptyPage();

struct TemplateValue {
    QString name;  // the placeholder without its "@"; may contain "-"
    QString value; // put in as it is: escape a writer's text first
    // Filled at every occurrence, or (the default) at the first only; later
    // occurrences then stay as they stand.
    bool everyOccurrence = false;
};

// Fills the placeholders in one pass over the template: at each "@" the
// longest name that matches is taken, and a value put in is never read
// again, so a writer's text that holds "@css" or "@copyright" stays text.
QString FillTemplate(const QString& templateText, const QList<TemplateValue>& values);

// A writer's own answer as HTML: the markup characters escaped and every
// line end (CR LF, LF or CR) as "<br>".
QString HtmlAnswer(const QString& text);

// A text that is HTML already (a reference text, a dictionary entry) with
// every line end (CR LF, LF or CR) as "<br>"; nothing else changes.
QString LineEndsAsBreaks(const QString& text);

// The caption of the chosen button of a radio group as a report prints it;
// "[Not selected]" when no button is chosen.
QString ChoiceAnswer(const RadioGroup* group);
