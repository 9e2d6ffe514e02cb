#pragma once

// The ideas list at the top of the idea form: one row per idea with its
// working title, what-if, and the days it was created and last modified,
// each row tagged with the idea's id. It fills itself when it opens, is
// refilled by its form (all ideas by title, or the ideas that hold a search
// text) and reports the writer's choice with SelChanged. A refill starts
// from an empty list, selects nothing and raises nothing. It only reads.

#include "qlnEmbeddedContainer.h"
#include "qlnOpening.h"

#include <QWidget>

class DbRowSet;
class QTreeWidget;

class ctLBIdeas : public QWidget, public qlnEmbeddedContainer, public qlnOpening {
    Q_OBJECT

public:
    explicit ctLBIdeas(QWidget* parent = nullptr);

    QTreeWidget* lbIdea() const { return m_lbIdea; }

    // Every idea, ordered by title.
    void ShowIdeas();
    // The ideas whose title, what-if, inciting incident and protagonist,
    // joined, contain the text (the database's LIKE: ASCII letters in either
    // case, "%" and "_" as its wildcards); in the database's order.
    void SearchIdeas(const QString& text);

    // Runs the list's opening: ShowIdeas.
    void Event_Opening() override;

signals:
    // The chosen idea's id, or -1 when no row is selected.
    void SelChanged(qint64 id);

private:
    void lbIdea_Opening();
    void lbIdea_SelectionChanged();
    void fill(const QString& sql, const QList<QVariant>& values);

    QTreeWidget* m_lbIdea;
};
