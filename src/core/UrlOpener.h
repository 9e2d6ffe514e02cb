#pragma once

// Opens an address in the system's web browser or mail program. Only
// http, https and mailto addresses are handed on; anything else (a file, a
// program's own scheme) is refused. Tests install a recorder instead of the
// system's browser.

#include <QUrl>

#include <functional>

// True when the address was handed to the system.
bool OpenInBrowser(const QUrl& url);

// Where OpenInBrowser hands an accepted address; nullptr restores the
// system's browser. Returns the previous one.
using UrlOpenerFunction = std::function<void(const QUrl&)>;
UrlOpenerFunction setUrlOpener(UrlOpenerFunction opener);
