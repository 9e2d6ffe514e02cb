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
} // namespace Settings
