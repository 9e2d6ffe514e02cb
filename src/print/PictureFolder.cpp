/*
 * Keeps one process-wide picture folder and decides which picture addresses become HTTP requests.
 * The viewer passes each image name to the request check, which tests the loading switch, then the
 * folder's own address, then the picture's address against it, and fills in the request only when
 * all of them hold. Whoever replaces the folder changes the answer for every later check.
 */
#include "PictureFolder.h"

#include "Settings.h"

#include <QStringList>

#include <algorithm>

namespace {

PictureFolder& currentFolder()
{
    // Built at the first call; load keeps its default of false, so nothing is requested until
    // SetCurrent installs a folder with loading on.
    static PictureFolder folder = [] {
        PictureFolder f;
        f.url = Settings::archetypePictureFolder();
        return f;
    }();
    return folder;
}

// Whether the address may be asked over its scheme: https, or http to
// 127.0.0.1 where the folder allows it.
bool allowedScheme(const PictureFolder& folder, const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return folder.allowLoopbackHttp && scheme == QLatin1String("http") && url.host() == QLatin1String("127.0.0.1");
}

bool plainAddress(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() && url.userInfo().isEmpty() && !url.hasQuery()
        && !url.hasFragment();
}

// A path of named steps only: none empty, none "." or "..", no backslash
// (each read after decoding, so "%2e%2e" counts as "..").
bool namedSteps(const QString& path)
{
    if (path.contains(QLatin1Char('\\')))
        return false;
    const QStringList steps = path.split(QLatin1Char('/'));
    return std::none_of(steps.begin(), steps.end(), [](const QString& step) {
        return step.isEmpty() || step == QLatin1String(".") || step == QLatin1String("..");
    });
}

} // namespace

const PictureFolder& PictureFolder::Current() { return currentFolder(); }

PictureFolder PictureFolder::SetCurrent(const PictureFolder& folder)
{
    // Copied before the assignment, so a caller can hand the result back later to restore the
    // earlier folder.
    PictureFolder previous = currentFolder();
    currentFolder() = folder;
    return previous;
}

PictureFolder PictureFolder::Shipped()
{
    PictureFolder folder;
    folder.url = Settings::archetypePictureFolder();
    folder.load = true;
    return folder;
}

QString PictureFolder::address(const QString& name) const { return url + name; }

std::optional<HttpRequest> PictureFolder::request(const QUrl& address) const
{
    if (!load)
        return std::nullopt;
    const QUrl folder(url, QUrl::StrictMode);
    if (!plainAddress(folder) || !allowedScheme(*this, folder) || !folder.path().endsWith(QLatin1Char('/')))
        return std::nullopt;
    // Makes an omitted port equal to the scheme's usual one: for https, an address without a port
    // matches one with :443.
    const int defaultPort = folder.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80;
    if (!plainAddress(address) || address.scheme().compare(folder.scheme(), Qt::CaseInsensitive) != 0
        || address.host().compare(folder.host(), Qt::CaseInsensitive) != 0
        || address.port(defaultPort) != folder.port(defaultPort))
        return std::nullopt;

    const QString folderPath = folder.path(QUrl::FullyDecoded);
    const QString path = address.path(QUrl::FullyDecoded);
    // Steps between the slashes: the folder's own and those below it.
    const QString folderSteps = folderPath.mid(1, folderPath.size() - 2);
    // Since the folder path ends in a slash, "/pics/" does not match "/pics2/a.png". The folder's
    // own address leaves an empty step and is refused.
    if (!path.startsWith(folderPath) || !namedSteps(path.mid(folderPath.size()))
        || (!folderSteps.isEmpty() && !namedSteps(folderSteps)))
        return std::nullopt;

    // A default-made folder supplies the upper bounds: a totalTimeout of 20000 ms becomes 10000,
    // while 4000 stays.
    const PictureFolder bounds;
    HttpRequest request;
    request.url = address.toString(QUrl::FullyEncoded);
    request.connectTimeout = std::min(connectTimeout, bounds.connectTimeout);
    request.totalTimeout = std::min(totalTimeout, bounds.totalTimeout);
    request.maxBodyBytes = std::min(maxBodyBytes, bounds.maxBodyBytes);
    return request;
}
