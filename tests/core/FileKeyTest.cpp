// The key of an encrypted file derived by the program: the file it makes is
// the file the passphrase makes, and opens with the passphrase; the key for
// an existing file's salt opens that file as the passphrase does.

#include "Database.h"
#include "KeyedFile.h"
#include "FileKey.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QByteArray kPassphrase = "a passphrase of the writer's build";

TEST(FileKey, MakesAFileThatOpensWithThePassphrase)
{
    const QByteArray key = DeriveNewFileKey(kPassphrase);
    ASSERT_FALSE(key.isEmpty()) << "this SQLCipher derives its keys in a way the program does not know";
    // SQLCipher's raw key with its salt: x'<64 hex digits of key><32 of salt>'.
    ASSERT_EQ(key.size(), 2 + 64 + 32 + 1);
    EXPECT_TRUE(key.startsWith("x'") && key.endsWith("'"));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("new.db"));
    ASSERT_NO_FATAL_FAILURE(MakeKeyedFile(file, key, QStringLiteral("kept")));
    // The salt at the head of the file is the one the key was derived with.
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_EQ(raw.read(16).toHex().toUpper(), key.mid(2 + 64, 32));

    Database reopened;
    reopened.setDatabaseFile(file);
    reopened.setEncryptionKey(kPassphrase);
    ASSERT_TRUE(reopened.Connect());
    EXPECT_EQ(reopened.SelectSQL(QStringLiteral("SELECT x FROM t")).first().text(0), QStringLiteral("kept"));
    reopened.Close();

    Database wrong;
    wrong.setDatabaseFile(file);
    wrong.setEncryptionKey("another passphrase");
    EXPECT_FALSE(wrong.Connect());
}

TEST(FileKey, EachNewFileGetsASaltOfItsOwn)
{
    const QByteArray first = DeriveNewFileKey(kPassphrase);
    const QByteArray second = DeriveNewFileKey(kPassphrase);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_NE(first.mid(2 + 64, 32), second.mid(2 + 64, 32));
    EXPECT_TRUE(DeriveNewFileKey(QByteArray()).isEmpty());
}

TEST(FileKey, TheKeyForAnExistingFilesSaltOpensItForReadingAndWriting)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("existing.db"));
    ASSERT_NO_FATAL_FAILURE(MakeKeyedFile(file, kPassphrase, QStringLiteral("made")));
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray salt = raw.read(FileKeySaltBytes);
    raw.close();

    const QByteArray key = DeriveFileKey(kPassphrase, salt);
    ASSERT_FALSE(key.isEmpty()) << "this SQLCipher derives its keys in a way the program does not know";
    {
        Database opened;
        opened.setDatabaseFile(file);
        opened.setEncryptionKey(key);
        ASSERT_TRUE(opened.Connect());
        EXPECT_EQ(opened.SelectSQL(QStringLiteral("SELECT x FROM t")).first().text(0), QStringLiteral("made"));
        opened.ExecuteSQL(QStringLiteral("INSERT INTO t VALUES ('written')"));
    }
    Database reopened;
    reopened.setDatabaseFile(file);
    reopened.setEncryptionKey(kPassphrase);
    ASSERT_TRUE(reopened.Connect());
    EXPECT_EQ(reopened.SelectSQL(QStringLiteral("SELECT count(*) FROM t WHERE x IN ('made', 'written')"))
                  .first()
                  .int64(0),
              2);
    reopened.Close();

    Database wrong;
    wrong.setDatabaseFile(file);
    wrong.setEncryptionKey(DeriveFileKey("another passphrase", salt));
    EXPECT_FALSE(wrong.Connect());
    // No salt to derive for: no key, rather than one that opens nothing.
    EXPECT_TRUE(DeriveFileKey(kPassphrase, salt.left(FileKeySaltBytes - 1)).isEmpty());
}

} // namespace
