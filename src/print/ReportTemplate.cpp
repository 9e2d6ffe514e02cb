/*
 * Supplies the shared pieces of printed pages and joins them with a page's own text. FillTemplate
 * walks a template once and swaps "@" names for values exactly as given, so free text has to go
 * through HtmlAnswer beforehand. The other functions build plain strings and keep no state between
 * calls.
 */
#include "ReportTemplate.h"

#include "RadioGroup.h"
#include "Settings.h"

#include <QRadioButton>
#include <QVector>

QString ReportStyleSheet()
{
    return QStringLiteral("<style>\n"
                          "body {\n"
                          "\tfont-family:\"system-ui\";\n"
                          "}\n"
                          "h1 {\n"
                          "\tcolor:#1A4770;\n"
                          "\tfont-size:1.3em;\n"
                          "\tfont-weight:bold;\n"
                          "\tpadding-top:5px;\n"
                          "\tpadding-bottom:5px;\n"
                          "}\n"
                          "h2 {\n"
                          "\tcolor:#1A4770;\n"
                          "\tfont-weight:bold;\n"
                          "\tfont-size:1.1em;\n"
                          "\tpadding-top:5px;\n"
                          "\tpadding-bottom:5px;\n"
                          "}\n"
                          "h3 {\n"
                          "\tcolor:black;\n"
                          "\tfont-weight:bold;\n"
                          "\tfont-size:1em;\n"
                          "\tpadding-top:5px;\n"
                          "\tpadding-bottom:5px;\n"
                          "}\n"
                          "p, ul, ol {\n"
                          "\tcolor:black;\n"
                          "\tfont-size:0.9em;\n"
                          "\tline-height: 150%;\n"
                          "}\n"
                          ".left { \n"
                          "\tfloat: left; \n"
                          "\twidth: 80px; \n"
                          "\tmargin-right: 10px; \n"
                          "\tmargin-bottom: 5px;\n"
                          "}\n"
                          ".small {\n"
                          "\tcolor:black;\n"
                          "\tfont-size:0.8em;\n"
                          "}\n"
                          ".imgRight {\n"
                          "\tfloat: right;\n"
                          "\tborder: thin solid #666;\n"
                          "\tmargin-top: 0px;\n"
                          "\tmargin-right: 0px;\n"
                          "\tmargin-bottom: 10px;\n"
                          "\tmargin-left: 10px;\n"
                          "}\n"
                          "</style>");
}

QString ReportFooter()
{
    return QStringLiteral("<div class=\"small\"><center>Built with <a href=\"") + Settings::homePage()
        + QStringLiteral("\">Quillnest</a>: Your tools for story development.<br>\nHave fun writing!</center></div>");
}

QString EmptyPage() { return QStringLiteral("<html><head></head><body></body></html>"); }

QString FillTemplate(const QString& templateText, const QList<TemplateValue>& values)
{
    // One flag per entry of values, by index: it records which entries were already put in, for
    // those that may be filled only once.
    QVector<bool> filled(values.size(), false);
    QString out;
    out.reserve(templateText.size());
    qsizetype pos = 0;
    while (pos < templateText.size()) {
        const qsizetype at = templateText.indexOf(QLatin1Char('@'), pos);
        if (at < 0) {
            out += QStringView(templateText).mid(pos);
            break;
        }
        out += QStringView(templateText).mid(pos, at - pos);
        // The longest name that stands here.
        int best = -1;
        // With the names "a" and "a-b", the text "@a-b" matches both; "a-b" wins because 3
        // characters beat 1, whatever their order in the list. Of two entries with the same name
        // the first is kept, since a later one must be strictly longer. Empty names are skipped,
        // as they would match at every "@".
        for (int i = 0; i < values.size(); ++i) {
            const QString& name = values.at(i).name;
            if (!name.isEmpty() && QStringView(templateText).mid(at + 1, name.size()) == name
                && (best < 0 || name.size() > values.at(best).name.size()))
                best = i;
        }
        // A once-only name that was already filled goes to the else branch; no shorter name is
        // tried in its place.
        if (best >= 0 && (values.at(best).everyOccurrence || !filled.at(best))) {
            out += values.at(best).value;
            filled[best] = true;
            // Continues behind the placeholder in the template, not in the output, which is why an
            // inserted value is never searched for "@".
            pos = at + 1 + values.at(best).name.size();
        } else {
            // Only the "@" is copied here; the text after it follows with the next piece, so an
            // unknown name comes out unchanged.
            out += QLatin1Char('@');
            pos = at + 1;
        }
    }
    return out;
}

// Escaping has to come first: done afterwards, it would turn the inserted "<br>" into visible
// text.
QString HtmlAnswer(const QString& text) { return LineEndsAsBreaks(text.toHtmlEscaped()); }

QString LineEndsAsBreaks(const QString& text)
{
    QString out = text;
    // The pair goes first, so "a\r\nb" becomes "a<br>b"; with the single characters first it would
    // get two breaks.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    out.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    out.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
    return out;
}

QString ChoiceAnswer(const RadioGroup* group)
{
    // The fallback text depends on button() giving null for the selected index; the group itself
    // must not be null.
    const QRadioButton* chosen = group->button(group->SelectedIndex());
    return chosen ? chosen->text() : QStringLiteral("[Not selected]");
}
