#pragma once

// Query results made in memory for the fillers and the export.

#include "Database.h"

#include <QList>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

inline DbRowSet makeRowSet(const QStringList& names, const QList<QList<QVariant>>& rows)
{
    auto shared = std::make_shared<const QStringList>(names);
    std::vector<DbRow> all;
    for (const QList<QVariant>& values : rows)
        all.emplace_back(shared, values);
    return DbRowSet(shared, std::move(all));
}
