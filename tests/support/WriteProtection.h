#pragma once

// Makes files and folders unwritable for its scope, as a writer's read-only
// file, read-only folder or locked-down disk is: every write bit of the
// paths is cleared. Permissions do not stop root, so when the tests run as
// root the thread's file-system user becomes an ordinary one for the scope
// (setfsuid) and the kernel refuses the writes as it would for the writer;
// the folders above the paths are opened for reading and search so that
// this user still reaches them. Everything is put back by lift() or at the
// end of the scope.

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

    // Gives back the permissions and the thread's file-system user.
    void lift();
    // Whether a new file in the folder is refused now: the check that the
    // protection holds on this machine.
    static bool refusesNewFileIn(const QString& folder);

private:
    QList<QPair<QString, QFileDevice::Permissions>> m_saved;
    bool m_switchedUser = false;
    bool m_active = false;
};
