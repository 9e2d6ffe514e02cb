/*
 * Defines the program-wide objects and names the data folder, without creating it.
 */
#include "Globals.h"

#include "Errors.h"
#include "Quillnest.h"

#include <QStandardPaths>

QString gStaging;
Database db;
Database dbs;
Database dbu;
std::shared_ptr<Quillnest> AppState;

QString DataFolderPath()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // An empty base would otherwise turn into "/Quillnest" at the file system's root.
    if (base.isEmpty())
        throw MissingObject(QStringLiteral("application-data folder"));
    return base + QStringLiteral("/Quillnest");
}
