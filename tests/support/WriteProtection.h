#pragma once

// Makes files and folders unwritable for its scope, as a writer's read-only
// file, read-only folder or locked-down disk is: every write bit of the
// paths is cleared. Permissions do not stop root, so when the tests run as
// root the process's effective user and group (every thread's) become
// ordinary ones for the scope (seteuid, setegid) and the kernel refuses the
// writes as it would for the writer; the folders above the paths are opened
// for reading and search so that this user still reaches them. Everything
// is put back by lift() or at the end of the scope.

#include <QFileDevice>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class WriteProtection {
public:
    explicit WriteProtection(const QStringList& paths);
    ~WriteProtection();
    WriteProtection(const WriteProtection&) = delete;
    WriteProtection& operator=(const WriteProtection&) = delete;

    // Gives back the permissions and the process's user.
    void lift();
    // Whether the path refuses writes now (a file: opening it for writing;
    // a folder: a new file in it): the check that the protection holds on
    // this machine.
    static bool refusesWrites(const QString& path);

private:
    QList<QPair<QString, QFileDevice::Permissions>> m_saved;
    bool m_switchedUser = false;
    bool m_active = false;
};
