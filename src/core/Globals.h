#pragma once

// The program-wide objects that start-up sets and that live until the
// program ends.

#include "Database.h"

#include <QString>

#include <memory>

class Quillnest;

// The build mode: "DEPLOYMENT" in the shipped build. Only then are the
// project database and the system dictionary opened with the key.
extern QString gStaging;

// The project database Quillnest.db.
extern Database db;
// The system dictionary SystemDictionaryQLN.db.
extern Database dbs;
// The user dictionary UserDictionaryQLN.db (never keyed).
extern Database dbu;

// The application state. It is replaced, never refreshed in place; a
// handler that still holds the old object keeps it alive while it runs.
extern std::shared_ptr<Quillnest> AppState;

// The folder "Quillnest" in the user's application-data folder, where the
// three database files live. Raises MissingObject when the system names no
// application-data folder.
QString DataFolderPath();
