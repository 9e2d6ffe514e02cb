#pragma once

// A small encrypted file for the tests of keys: one table t (x) holding one
// row, made under the key given.

#include "Database.h"

#include <gtest/gtest.h>

// A failure to make it fails the test (ASSERT_NO_FATAL_FAILURE stops the
// caller).
inline void MakeKeyedFile(const QString& file, const QByteArray& key, const QString& row)
{
    Database made;
    made.setDatabaseFile(file);
    made.setEncryptionKey(key);
    ASSERT_TRUE(made.CreateDatabase()) << made.errorMessage().toStdString();
    made.ExecuteSQL(QStringLiteral("CREATE TABLE t (x)"));
    made.ExecuteSQL(QStringLiteral("INSERT INTO t VALUES (?)"), {row});
}
