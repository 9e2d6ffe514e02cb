// Only web and mail addresses reach the system's browser.

#include "UrlOpener.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

TEST(UrlOpener, HandsOnOnlyWebAndMailAddresses)
{
    QList<QUrl> opened;
    const UrlOpenerFunction previous = setUrlOpener([&](const QUrl& u) { opened << u; });
    EXPECT_TRUE(OpenInBrowser(QUrl(QStringLiteral("https://quillnest.app/quillnest/index.php"))));
    EXPECT_TRUE(OpenInBrowser(QUrl(QStringLiteral("HTTP://example.com/"))));
    EXPECT_TRUE(OpenInBrowser(QUrl(QStringLiteral("mailto:support@quillnest.app"))));
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/x", "", "smb://host/share"})
        EXPECT_FALSE(OpenInBrowser(QUrl(QString::fromLatin1(refused)))) << refused;
    EXPECT_EQ(opened.size(), 3);
    setUrlOpener(previous);
}

} // namespace
