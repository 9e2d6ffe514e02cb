// What both export files share: the cleaned proposed name and the file
// written whole or not at all.

#include "ExportFile.h"
#include "WriteProtection.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

TEST(ExportFileName, EveryCharacterAFileSystemRefusesOrReadsAsAFolderIsReplaced)
{
    const QString name = QStringLiteral("../a/b\\c:d*e?f\"g<h>i|j\tk\nl\x7fm ü.js");
    EXPECT_EQ(CleanFileName(name, QLatin1Char('-')), QStringLiteral("..-a-b-c-d-e-f-g-h-i-j-k-l-m ü.js"));
    EXPECT_EQ(CleanFileName(name, QLatin1Char(' ')), QStringLiteral(".. a b c d e f g h i j k l m ü.js"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The name is one file in the chosen folder.
    const QString path = dir.filePath(CleanFileName(name, QLatin1Char(' ')));
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
}

TEST(ExportFileWrite, WritesTheObjectAndALineEndAndReplacesAnOldFileOnlyWhenWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("export.js"));
    const JsonStringMembers members{{QStringLiteral("A"), QStringLiteral("x\"y")}, {QStringLiteral("B"), QString()}};
    QString error;
    ASSERT_TRUE(WriteExportFile(path, members, &error)) << error.toStdString();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), ExportFileBytes(members));
    written.close();
#ifdef Q_OS_WIN
    EXPECT_EQ(ExportFileBytes(members), QByteArray("{\"A\":\"x\\\"y\",\"B\":\"\"}\r\n"));
#else
    EXPECT_EQ(ExportFileBytes(members), QByteArray("{\"A\":\"x\\\"y\",\"B\":\"\"}\n"));
#endif

    // A folder that refuses the new file keeps the old one as it was.
    WriteProtection readOnly({dir.path()});
    ASSERT_TRUE(WriteProtection::refusesWrites(dir.path()));
    EXPECT_FALSE(WriteExportFile(path, {{QStringLiteral("A"), QStringLiteral("new")}}, &error));
    EXPECT_FALSE(error.isEmpty());
    readOnly.lift();
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), ExportFileBytes(members));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"export.js"});
}

} // namespace
