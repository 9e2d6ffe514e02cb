#pragma once

// The abbreviated date text of the user's locale: the locale's long date
// form without the weekday and with the month's short name ("Mar 2, 2023"
// in American English, "2. März 2023" in German). The export file names
// and the version notice use it.

#include <QDate>
#include <QLocale>
#include <QString>

QString AbbreviatedDate(const QDate& date, const QLocale& locale = QLocale());
