#pragma once

// What the export files of the program share: a proposed file name that a
// file system takes as one file, and the file written whole or not at all.

#include "OrderedJson.h"

#include <QByteArray>
#include <QChar>
#include <QString>

// The name with every character that a file system refuses in a name or
// reads as a folder ("/", "\", ":", "*", "?", '"', "<", ">", "|" and the
// control characters) replaced by the given character.
QString CleanFileName(const QString& name, QChar replacement);

// The bytes of an export file: the compact JSON object of the members and
// the platform's line end, UTF-8 without a byte-order mark.
QByteArray ExportFileBytes(const JsonStringMembers& members);

// Writes the export file whole or not at all: an existing file of the name
// is replaced only by a complete new one. False with the reason in error.
bool WriteExportFile(const QString& path, const JsonStringMembers& members, QString* error);
