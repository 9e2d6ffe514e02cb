#include "ExportFile.h"

#include "GlobalRoutines.h"

#include <QSaveFile>

QString CleanFileName(const QString& name, QChar replacement)
{
    // Folder separators and the characters Windows refuses in a name.
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString clean = name;
    for (QChar& c : clean)
        if (refused.contains(c) || c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = replacement;
    return clean;
}

QByteArray ExportFileBytes(const JsonStringMembers& members)
{
    return (CompactJsonObject(members) + PlatformLineEnd()).toUtf8();
}

bool WriteExportFile(const QString& path, const JsonStringMembers& members, QString* error)
{
    QSaveFile file(path);
    const QByteArray bytes = ExportFileBytes(members);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
