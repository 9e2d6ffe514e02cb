/*
 * Checks the scheme of an address and hands an accepted one to the installed function, or to
 * QDesktopServices when none is installed. OpenInBrowser and setUrlOpener share that function
 * through one static object.
 */
#include "UrlOpener.h"

#include <QDesktopServices>

namespace {
UrlOpenerFunction& opener()
{
    static UrlOpenerFunction f;
    return f;
}
} // namespace

bool OpenInBrowser(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")
                           && scheme != QLatin1String("mailto")))
        return false;
    if (opener())
        opener()(url);
    else
        QDesktopServices::openUrl(url);
    return true;
}

UrlOpenerFunction setUrlOpener(UrlOpenerFunction f)
{
    // The old function is moved out before the new one takes its place, so a caller can put it
    // back later.
    UrlOpenerFunction previous = std::move(opener());
    opener() = std::move(f);
    return previous;
}
