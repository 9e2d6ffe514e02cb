/*
 * Wraps a caption and a body in a complete HTML document that carries the report style sheet.
 */
#include "ExplanationPage.h"

#include "ReportTemplate.h"

QString ExplanationPageTemplate()
{
    return QStringLiteral("<!DOCTYPE html>\n"
                          "<html lang=\"en\">\n"
                          "<head>\n"
                          "<meta charset=\"utf-8\">\n"
                          "@css\n"
                          "</head>\n"
                          "<body>\n"
                          "<h1>@caption</h1>\n"
                          "@content\n"
                          "</body>\n"
                          "</html>");
}

QString ExplanationPage(const QString& caption, const QString& content)
{
    // The names listed here are the template's markers without their "@". Renaming a marker in the
    // template means renaming it here too, or its value no longer finds its place.
    return FillTemplate(ExplanationPageTemplate(),
                        {{QStringLiteral("css"), ReportStyleSheet()},
                         {QStringLiteral("caption"), caption},
                         {QStringLiteral("content"), content}});
}
