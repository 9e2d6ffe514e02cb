#pragma once

// The one folder on the maker's web site whose pictures the HTML viewers
// may show: the archetype pictures of the avatar tool's pages. A page names
// a picture by its address in the folder; a viewer asks for it only while
// loading is on and only when the address lies inside the folder, over
// https. The program turns loading on at start-up; tests leave it off, or
// point the folder at a server of their own on 127.0.0.1.

#include "HttpClient.h"

#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

struct PictureFolder {
    // The folder's address, ending in "/".
    QString url;
    // Whether the viewers ask for its pictures at all.
    bool load = false;
    // Bounds of one picture's transfer; longer values are cut to these.
    std::chrono::milliseconds connectTimeout{3000};
    std::chrono::milliseconds totalTimeout{10000};
    qint64 maxBodyBytes = 2 * 1024 * 1024;
    // Plain http to 127.0.0.1 as well as https (a test's own server).
    bool allowLoopbackHttp = false;

    // The folder in force: the build's folder with loading off until the
    // program or a test sets another.
    static const PictureFolder& Current();
    // Sets the folder; returns the one it replaces.
    static PictureFolder SetCurrent(const PictureFolder& folder);
    // The build's folder, with loading on.
    static PictureFolder Shipped();

    // The address of the picture of the name: the folder's address followed
    // by the name.
    QString address(const QString& name) const;

    // The request for a picture's address, or none when it may not be asked
    // for: loading is off, the folder is not an https address (or plain http
    // to 127.0.0.1 where allowed), or the address is not the folder's scheme,
    // host and port followed by a path below the folder's, with no user, no
    // query, no fragment and no "." or ".." step.
    std::optional<HttpRequest> request(const QUrl& address) const;
};
