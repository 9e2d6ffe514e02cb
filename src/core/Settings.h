#pragma once

// The build settings as the program reads them. The values come from the
// generated header; nothing else includes it.

#include <QString>

namespace Settings {
QString staging();
QString version();
qint64 nonReleaseVersion();
QString cipherKey();
QString encipheredDatabaseKey();
QString supportContact();
QString supportUpdate();
QString homePage();
// The plain-HTTP address that IsConnected asks for its headers.
QString connectivityCheckUrl();
// The maker's page that names the newest release per system, and the page
// that the notice of a newer version opens (both https).
QString versionPageUrl();
QString downloadPageUrl();
// The maker's folder of archetype pictures (https, ending in "/").
QString archetypePictureFolder();

// The source link of a genre page or of the genre summary: its target and
// its text.
struct SourceLink {
    QString url;
    QString text;
};
SourceLink genreTimeSource();
SourceLink genreStructureSource();
SourceLink genreStyleSource();
SourceLink genreRealitySource();
// The overview of the genres of writing, linked from the genre summary.
SourceLink genreOverviewSource();
// The text of the content-genre page's link; its target is the genre's own.
QString genreContentSourceText();
} // namespace Settings
