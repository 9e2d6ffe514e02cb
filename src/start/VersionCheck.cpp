/*
 * Decides whether an update notice is due, in steps that a caller joins. Request turns a page into
 * a bounded HTTP request or refuses it, Decide turns the reply's text into two dates and a
 * verdict, and NoticeExplanation words the notice from that decision. The page behind
 * currentPage() is the only setting kept between calls.
 */
#include "VersionCheck.h"

#include "AbbreviatedDate.h"
#include "MyFunctions.h"
#include "Settings.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace {

VersionPage& currentPage()
{
    static VersionPage page;
    return page;
}

} // namespace

const VersionPage& VersionCheck::Page() { return currentPage(); }

// The old page is copied before it is overwritten, so a caller can put it back later.
VersionPage VersionCheck::SetPage(const VersionPage& page)
{
    VersionPage previous = currentPage();
    currentPage() = page;
    return previous;
}

VersionPage VersionCheck::ShippedPage()
{
    VersionPage page;
    page.url = Settings::versionPageUrl();
    return page;
}

std::optional<HttpRequest> VersionCheck::Request(const VersionPage& page)
{
    if (page.url.isEmpty())
        return std::nullopt;
    const QUrl url(page.url, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    const bool loopbackHttp = page.allowLoopbackHttp && scheme == QLatin1String("http")
        && url.host() == QLatin1String("127.0.0.1");
    if (scheme != QLatin1String("https") && !loopbackHttp)
        return std::nullopt;

    // A default page holds the upper limits: a connect timeout of 10000 ms is cut to 3000, while
    // 1000 stays.
    const VersionPage bounds;
    HttpRequest request;
    request.url = page.url;
    request.connectTimeout = std::min(page.connectTimeout, bounds.connectTimeout);
    request.totalTimeout = std::min(page.totalTimeout, bounds.totalTimeout);
    request.maxBodyBytes = std::min(page.maxBodyBytes, bounds.maxBodyBytes);
    return request;
}

QDate VersionCheck::ReadSqlDate(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return QDate();
    // QDate rejects impossible days: 2023-02-30 fits the pattern but still gives an invalid date.
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

UpdateDecision VersionCheck::Decide(const QString& body, const QString& system, const QString& versionDate,
                                    const QString& lineEnd)
{
    UpdateDecision decision;
    QString text = body;
    text.replace(QStringLiteral("<br>"), lineEnd, Qt::CaseInsensitive);
    const QStringList lines = text.split(lineEnd);

    // The last line that names the system wins; none: the first line.
    QStringList fields;
    bool matched = false;
    for (const QString& line : lines) {
        if (line.contains(system, Qt::CaseInsensitive)) {
            fields = line.split(QLatin1Char('|'));
            matched = true;
        }
    }
    // An empty body still splits into one empty line, so first() is valid; its single field then
    // fails the size test.
    if (!matched)
        fields = lines.first().split(QLatin1Char('|'));
    if (fields.size() < 2)
        return decision;

    if (!Funcs)
        return decision;
    decision.buildDate = ReadSqlDate(Funcs->TransformDate(versionDate));
    decision.serverDate = ReadSqlDate(fields.at(1));
    // Both dates must be valid and the comparison is strict, so an equal date or an unreadable one
    // gives no notice.
    decision.newer = decision.buildDate.isValid() && decision.serverDate.isValid()
        && decision.serverDate > decision.buildDate;
    return decision;
}

QString VersionCheck::NoticeExplanation(const UpdateDecision& decision, const QString& lineEnd, const QLocale& locale)
{
    return QStringLiteral("You are using the version from ") + AbbreviatedDate(decision.buildDate, locale)
        + QStringLiteral(". The new version is from ") + AbbreviatedDate(decision.serverDate, locale)
        + QStringLiteral(". You can visit the website and download the new version.") + lineEnd + lineEnd
        + QStringLiteral("PLEASE EXPORT YOUR IDEAS BEFORE UPDATING!");
}
