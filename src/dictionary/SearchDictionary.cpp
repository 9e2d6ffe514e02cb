/*
 * Searches two dictionaries for a term and prepares the hits for display. SearchDictionary gathers
 * scored hits from each database and sorts them with the best last; ListedHits walks that result
 * backwards, so it relies on this order.
 */
#include "SearchDictionary.h"

#include "Database.h"
#include "EntryTag.h"
#include "GlobalRoutines.h"
#include "Globals.h"

#include <algorithm>
#include <numeric>

namespace {
// Removing the term and comparing lengths counts the characters it covers. For "hero", the caption
// "Hero and hero" loses 8 characters and scores 80; one occurrence in the content adds 4, which
// makes 84.
const QString kSearch = QStringLiteral(
    "SELECT id, caption, content, (length(LOWER(caption)) - length(REPLACE(LOWER(caption), ?, '')))*10 as v1, "
    "(length(LOWER(content)) - length(REPLACE(LOWER(content), ?, ''))) as v2 FROM Dictionary WHERE v1+v2 > 0 "
    "GROUP BY id ORDER BY v1+v2 desc;");
} // namespace

QList<ItemID> SearchDictionary(const QString& term)
{
    struct Source {
        Database* database;
        QString name;
    };
    QList<ItemID> hits;
    QList<qint64> scores;
    for (const Source& s : {Source{&db, QStringLiteral("db")}, Source{&dbu, QStringLiteral("dbu")}}) {
        try {
            // The term folded by the database's own LOWER, so that it meets
            // the texts folded by the same rule.
            const QString lowered = s.database->SelectSQL(QStringLiteral("SELECT LOWER(?)"), {term}).first().text(0);
            for (const DbRow& r : s.database->SelectSQL(kSearch, {lowered, lowered})) {
                ItemID hit;
                hit.item = r.text("caption");
                hit.id = EntryTag(s.name, r.int64("id"));
                hits.append(hit);
                scores.append(r.int64("v1") + r.int64("v2"));
            }
        } catch (const DbError& e) {
            MsgBox(QStringLiteral("Error: ") + e.message());
        }
    }

    // Sorting positions instead of hits keeps hits and scores paired by index. The sort is stable,
    // so on equal scores db hits stay before dbu hits, and ListedHits then meets the dbu ones
    // first.
    QList<qsizetype> order(hits.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return scores[a] < scores[b]; });
    QList<ItemID> sorted;
    sorted.reserve(hits.size());
    for (qsizetype i : order)
        sorted.append(hits[i]);
    return sorted;
}

QList<ItemID> ListedHits(const QList<ItemID>& hits)
{
    QList<ItemID> rows;
    QString previous;
    // Only neighbours are compared: of the captions Hero, hero, Quest, Hero the second is dropped,
    // but the last one stays.
    for (qsizetype i = hits.size() - 1; i >= 0; --i) {
        const QString caption = hits[i].item.toString();
        if (caption.compare(previous, Qt::CaseInsensitive) != 0)
            rows.append(hits[i]);
        previous = caption;
    }
    return rows;
}
