/*
 * Turns the constants of the generated build header into the Qt types that the rest of the program
 * uses. Each function converts its constant anew on every call and keeps no state, so the order of
 * calls does not matter. Texts are decoded as UTF-8, which is the encoding the header has to hold
 * them in; the one number is passed through unchanged. The genre source links share a helper that
 * pairs a target with its text.
 */
#include "Settings.h"

#include "QuillnestSettings.h"

namespace Settings {
QString staging() { return QString::fromUtf8(QuillnestBuild::Staging); }
QString version() { return QString::fromUtf8(QuillnestBuild::Version); }
qint64 nonReleaseVersion() { return QuillnestBuild::NonReleaseVersion; }
QString cipherKey() { return QString::fromUtf8(QuillnestBuild::CipherKey); }
QString encipheredDatabaseKey() { return QString::fromUtf8(QuillnestBuild::EncipheredDatabaseKey); }
QString supportContact() { return QString::fromUtf8(QuillnestBuild::SupportContact); }
QString supportUpdate() { return QString::fromUtf8(QuillnestBuild::SupportUpdate); }
QString homePage() { return QString::fromUtf8(QuillnestBuild::HomePage); }
QString connectivityCheckUrl() { return QString::fromUtf8(QuillnestBuild::ConnectivityCheckUrl); }
QString versionPageUrl() { return QString::fromUtf8(QuillnestBuild::VersionPageUrl); }
QString downloadPageUrl() { return QString::fromUtf8(QuillnestBuild::DownloadPageUrl); }
QString archetypePictureFolder() { return QString::fromUtf8(QuillnestBuild::ArchetypePictureFolder); }

namespace {
// Fills SourceLink in its declared order, target first. Both arguments have the same type, so the
// compiler would not notice if a caller swapped them.
SourceLink link(const char* url, const char* text) { return {QString::fromUtf8(url), QString::fromUtf8(text)}; }
} // namespace

SourceLink genreTimeSource() { return link(QuillnestBuild::GenreTimeSourceUrl, QuillnestBuild::GenreTimeSourceText); }
SourceLink genreStructureSource()
{
    return link(QuillnestBuild::GenreStructureSourceUrl, QuillnestBuild::GenreStructureSourceText);
}
SourceLink genreStyleSource()
{
    return link(QuillnestBuild::GenreStyleSourceUrl, QuillnestBuild::GenreStyleSourceText);
}
SourceLink genreRealitySource()
{
    return link(QuillnestBuild::GenreRealitySourceUrl, QuillnestBuild::GenreRealitySourceText);
}
SourceLink genreOverviewSource()
{
    return link(QuillnestBuild::GenreOverviewSourceUrl, QuillnestBuild::GenreOverviewSourceText);
}
QString genreContentSourceText() { return QString::fromUtf8(QuillnestBuild::GenreContentSourceText); }
} // namespace Settings
