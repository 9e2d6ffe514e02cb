#pragma once

// The scene list of the scene tools: a group box "Scenes" around a list of
// the scenes of its form's idea, one row per scene with its quadrant and
// commandment ("1-3"), its caption and a "✓" for the Foolscap scene of its
// cell, each row tagged with the scene's id. Within a cell the Foolscap
// scene comes first, then the others in the order they were made.
//
// The list works in the record context of the form that holds it: it lists
// the scenes of that form's idea, and choosing a row makes that scene the
// form's current scene (and AppState's) before it raises SceneSelected, on
// which the form loads the scene. It fills itself when it opens; after
// that only ShowScenes refills it, leaving no row selected and raising
// nothing. It only reads the database.

#include "RecordContextCarrier.h"
#include "qlnEmbeddedContainer.h"
#include "qlnOpening.h"

#include <QWidget>

class QGroupBox;
class QTreeWidget;

class ctScenes : public QWidget, public RecordContextCarrier, public qlnEmbeddedContainer, public qlnOpening {
    Q_OBJECT
    Q_PROPERTY(qint64 idScene READ idScene WRITE setIdScene)

public:
    explicit ctScenes(QWidget* parent = nullptr);

    QGroupBox* gbScenes() const { return m_gbScenes; }
    QTreeWidget* lbScenes() const { return m_lbScenes; }

    // Set by the hosts' layouts; the list itself never reads it.
    qint64 idScene() const { return m_idScene; }
    void setIdScene(qint64 id) { m_idScene = id; }

    // Empties the list, then lists the scenes of the form's idea. With no
    // idea it shows "Ooops - no current project id!" and stays empty; a
    // failed query shows "Error: " and keeps the rows read before it.
    void ShowScenes();

    // The list box's opening: ShowScenes, unless it has run already.
    void Event_Opening() override;

signals:
    // A row became selected, by the writer or by code; the form's current
    // scene is that row's scene by then. A cleared selection raises nothing.
    void SceneSelected();
    // The mouse entered the list.
    void MouseEnter();

protected:
    void enterEvent(QEnterEvent* event) override;

private:
    void lbScenes_Opening();
    void lbScenes_SelectionChanged();

    QGroupBox* m_gbScenes;
    QTreeWidget* m_lbScenes;
    qint64 m_idScene = 0;
    // ShowScenes has run: the opening need not fill the list again.
    bool m_shown = false;
};
