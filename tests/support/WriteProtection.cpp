#include "WriteProtection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

constexpr QFileDevice::Permissions kWriteBits =
    QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;
constexpr QFileDevice::Permissions kReachBits = QFileDevice::ReadOther | QFileDevice::ExeOther;
// The user "nobody" and the group "nogroup": ordinary ones that own none of
// the test's files, so that the bits for everyone else apply.
constexpr uid_t kOrdinaryUser = 65534;
constexpr gid_t kOrdinaryGroup = 65534;

} // namespace

WriteProtection::WriteProtection(const QStringList& paths)
{
    const bool asRoot = geteuid() == 0;
    auto save = [this](const QString& path) {
        for (const auto& saved : m_saved)
            if (saved.first == path)
                return;
        m_saved.append({path, QFile::permissions(path)});
    };
    for (const QString& path : paths) {
        const QString absolute = QFileInfo(path).absoluteFilePath();
        if (asRoot) {
            // The ordinary user must still read the file and reach it.
            for (QDir up = QFileInfo(absolute).dir(); !up.isRoot(); up.cdUp()) {
                const QString folder = up.absolutePath();
                const QFileDevice::Permissions now = QFile::permissions(folder);
                if ((now & kReachBits) == kReachBits)
                    continue;
                save(folder);
                QFile::setPermissions(folder, now | kReachBits);
            }
        }
        save(absolute);
        QFileDevice::Permissions protectedBits = QFile::permissions(absolute) & ~kWriteBits;
        if (asRoot)
            protectedBits |= QFileDevice::ReadOther | (QFileInfo(absolute).isDir() ? QFileDevice::ExeOther
                                                                                    : QFileDevice::Permissions());
        QFile::setPermissions(absolute, protectedBits);
    }
    if (asRoot) {
        // For every thread of the process (the C library hands the change
        // to each), as a writer's whole program meets a read-only folder:
        // the program writes from more than one thread.
        if (setegid(kOrdinaryGroup) == 0 && seteuid(kOrdinaryUser) == 0)
            m_switchedUser = true;
    }
    m_active = true;
}

WriteProtection::~WriteProtection() { lift(); }

void WriteProtection::lift()
{
    if (!m_active)
        return;
    if (m_switchedUser) {
        if (seteuid(0) != 0 || setegid(0) != 0)
            qFatal("cannot take back the user of the tests");
    }
    // The protected paths were saved after the folders above them; they
    // are given back first.
    for (auto it = m_saved.crbegin(); it != m_saved.crend(); ++it)
        QFile::setPermissions(it->first, it->second);
    m_switchedUser = false;
    m_active = false;
}

bool WriteProtection::refusesWrites(const QString& path)
{
    if (!QFileInfo(path).isDir())
        return !QFile(path).open(QIODevice::ReadWrite | QIODevice::ExistingOnly);
    QFile probe(QDir(path).filePath(QStringLiteral(".write-probe")));
    if (!probe.open(QIODevice::WriteOnly))
        return true;
    probe.close();
    probe.remove();
    return false;
}
