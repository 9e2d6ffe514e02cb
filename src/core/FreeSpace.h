#pragma once

// How much the program may still write on the disk that holds a path. The
// start-up asks it when the project database fails, to tell a full disk
// from other failures; tests set their own reading.

#include <QString>

#include <functional>

namespace FreeSpace {
// Bytes free for the program on the disk of the path (of its nearest
// existing folder when the path does not exist yet); -1 when that cannot be
// read or the disk takes no writes at all, so that no shortage shows.
qint64 available(const QString& path);
// The disk of the path has no room left for the database's writes.
bool isFull(const QString& path);
// Tests set a fixed reading; nullptr restores the system's.
void setSource(std::function<qint64(const QString&)> source);
} // namespace FreeSpace
