// The system dictionary's early work on its own thread: it hands over a
// key only once it has read the file under it, and it opens nothing in the
// dictionary's folder for writing, whatever state the file is in. A file
// opened for writing shows when it is closed, even when nothing was written
// to it (the kernel's IN_CLOSE_WRITE), so the folder is watched for that as
// well as for files made, written, renamed or removed.

#include "Database.h"
#include "EarlyDictionary.h"
#include "KeyedFile.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

const QByteArray kPassphrase = "a passphrase of the writer's build";

// The changes in a folder from now on, one "name: kind" per change.
class FolderChanges {
public:
    explicit FolderChanges(const QString& folder)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        m_watching = m_fd >= 0
            && inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), allKinds()) >= 0;
    }
    ~FolderChanges()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    FolderChanges(const FolderChanges&) = delete;
    FolderChanges& operator=(const FolderChanges&) = delete;

    bool watching() const { return m_watching; }

    QStringList seen() const
    {
        QStringList changes;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = read(m_fd, buffer, sizeof buffer)) > 0;)
            for (const char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                const QString name = event->len ? QFile::decodeName(event->name) : QStringLiteral("(folder)");
                for (const auto& [bit, kind] : kKinds)
                    if (event->mask & bit)
                        changes << name + QStringLiteral(": ") + QLatin1String(kind);
                at += sizeof(inotify_event) + event->len;
            }
        return changes;
    }

private:
    struct Kind {
        uint32_t bit;
        const char* kind;
    };
    static constexpr Kind kKinds[] = {{IN_CREATE, "made"},
                                      {IN_MODIFY, "written"},
                                      {IN_CLOSE_WRITE, "closed after opening for writing"},
                                      {IN_ATTRIB, "permissions"},
                                      {IN_DELETE, "removed"},
                                      {IN_MOVED_FROM, "renamed"},
                                      {IN_MOVED_TO, "renamed"}};

    static uint32_t allKinds()
    {
        uint32_t mask = 0;
        for (const Kind& k : kKinds)
            mask |= k.bit;
        return mask;
    }

    int m_fd;
    bool m_watching = false;
};

void makeDictionary(const QString& file) { MakeKeyedFile(file, kPassphrase, QStringLiteral("shipped")); }

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

struct EarlyCase {
    const char* name;
    // Leaves the folder as the case finds it.
    std::function<void(const QString& file)> prepare;
    QByteArray passphrase;
    bool handsFileKey;
    bool handsNewFileKey;
    // Another connection, under the file's own key, holds the file's
    // exclusive lock while the early work runs.
    bool locked = false;
};

void PrintTo(const EarlyCase& c, std::ostream* os) { *os << c.name; }

class EarlyWork : public ::testing::TestWithParam<EarlyCase> {};

TEST_P(EarlyWork, HandsOverOnlyAKeyThatOpensTheFileAndOpensNothingForWriting)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("SystemDictionaryQLN.db"));
    ASSERT_NO_FATAL_FAILURE(GetParam().prepare(file));
    Database holder;
    if (GetParam().locked) {
        holder.setDatabaseFile(file);
        holder.setEncryptionKey(kPassphrase);
        ASSERT_TRUE(holder.Connect());
        holder.ExecuteSQL(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    QByteArray fileKey;
    QByteArray newFileKey;
    QStringList changes;
    {
        const FolderChanges watch(dir.path());
        ASSERT_TRUE(watch.watching());
        {
            EarlyDictionary early(file, GetParam().passphrase);
            EXPECT_EQ(early.file(), file);
            fileKey = early.takeFileKey();
            newFileKey = early.takeNewFileKey();
        }
        changes = watch.seen();
    }
    if (GetParam().locked)
        holder.ExecuteSQL(QStringLiteral("COMMIT"));
    EXPECT_TRUE(changes.isEmpty()) << changes.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(!fileKey.isEmpty(), GetParam().handsFileKey);
    EXPECT_EQ(!newFileKey.isEmpty(), GetParam().handsNewFileKey);
    if (fileKey.isEmpty())
        return;

    // The key is the connection's for reading and writing; what it writes
    // is there under the passphrase.
    {
        Database taken;
        taken.setDatabaseFile(file);
        taken.setEncryptionKey(fileKey);
        ASSERT_TRUE(taken.Connect());
        EXPECT_EQ(taken.SelectSQL(QStringLiteral("SELECT x FROM t")).first().text(0), QStringLiteral("shipped"));
        taken.ExecuteSQL(QStringLiteral("INSERT INTO t VALUES (?)"), {QStringLiteral("mine")});
    }
    Database reread;
    reread.setDatabaseFile(file);
    reread.setEncryptionKey(kPassphrase);
    ASSERT_TRUE(reread.Connect());
    EXPECT_EQ(reread.SelectSQL(QStringLiteral("SELECT count(*) FROM t")).first().int64(0), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EarlyWork,
    ::testing::Values(EarlyCase{"ExistingFile", makeDictionary, kPassphrase, true, false},
                      EarlyCase{"UnderAnotherPassphrase", makeDictionary, "another passphrase", false, false},
                      // A busy file cannot tell whether the key opens it.
                      EarlyCase{"LockedUnderAnotherPassphrase", makeDictionary, "another passphrase", false, false,
                                true},
                      EarlyCase{"WithAJournalBeside",
                                [](const QString& file) {
                                    makeDictionary(file);
                                    writeFile(file + QStringLiteral("-journal"), "a journal to recover");
                                },
                                kPassphrase, false, false},
                      EarlyCase{"ShorterThanItsSalt",
                                [](const QString& file) { writeFile(file, "short"); }, kPassphrase, false,
                                false},
                      EarlyCase{"Missing", [](const QString&) {}, kPassphrase, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
