#pragma once

// The rules of the version check: which page is asked and how, and what a
// reply means. The start window runs the transfer off the user-interface
// thread and shows the notice; everything here is free of side effects but
// the one program-wide choice of the page.
//
// The reply is text of lines separated by "<br>" (any letter case) or by
// the platform's line end, each line of fields separated by "|". The last
// line that names the running system (letter case ignored) is read, or the
// first line when none names it; its field 1 is the newest release's date
// as year-month-day. Anything that does not fit ends the check silently.

#include "HttpClient.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <chrono>
#include <optional>

// Where the check asks and how long it may take.
struct VersionPage {
    // Empty: the check asks nothing (the program sets the real page at
    // start-up; tests point it at a server of their own, or leave it empty).
    QString url;
    // Bounds of one transfer; longer values are cut to the defaults.
    std::chrono::milliseconds connectTimeout{3000};
    std::chrono::milliseconds totalTimeout{5000};
    qint64 maxBodyBytes = 64 * 1024;
    // Plain http to 127.0.0.1 as well as https (a test's own server).
    bool allowLoopbackHttp = false;
};

// What a reply means: show the notice or not, and the two dates it names.
struct UpdateDecision {
    bool newer = false;
    QDate buildDate;
    QDate serverDate;
};

class VersionCheck {
public:
    // The page the check asks; none until the program or a test sets one.
    static const VersionPage& Page();
    // Sets the page; returns the one it replaces.
    static VersionPage SetPage(const VersionPage& page);
    // The build's version page, over https.
    static VersionPage ShippedPage();

    // The request for the page, or none when the page is empty or its
    // address may not be fetched: https only, plain http only to 127.0.0.1
    // and only where the page allows it.
    static std::optional<HttpRequest> Request(const VersionPage& page);

    // A date of exactly the form year-month-day (four, two and two ASCII
    // digits) that names a real day; otherwise an invalid date.
    static QDate ReadSqlDate(const QString& text);

    // The reading of a reply: body as received, the running system's name,
    // the build's version text (day.month.year, turned into a date through
    // the utility object's TransformDate) and the platform's line end.
    static UpdateDecision Decide(const QString& body, const QString& system, const QString& versionDate,
                                 const QString& lineEnd);

    // The explanation of the notice, each date in the locale's abbreviated
    // form.
    static QString NoticeExplanation(const UpdateDecision& decision, const QString& lineEnd,
                                     const QLocale& locale = QLocale());
};
