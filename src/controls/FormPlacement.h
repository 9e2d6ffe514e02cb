#pragma once

// Places the controls of one parent widget (a form, a group box, a tab
// page, any container) by their rectangles in form coordinates and keeps
// them anchored when the parent is resized: a control locked to the left
// and right edges grows with its parent, one locked to the right only
// moves with the right edge, one locked to neither keeps its position (the
// same for top and bottom). The builder makes one for every parent of the
// controls of a form's table. The controls follow the parent's resize
// events: at once while it is visible, when it is shown while it is hidden
// (ApplyTo places them at once).

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

class QTabWidget;
class QWidget;

class FormPlacement : public QObject {
    Q_OBJECT

public:
    enum Anchor : unsigned { Left = 1, Top = 2, Right = 4, Bottom = 8 };

    // The placement of the parent's controls, nullptr when it has none.
    static FormPlacement* Of(const QWidget* parent);
    // The parent's placement, made when missing. designOrigin is where the
    // parent's (0, 0) lies in form coordinates at its design size.
    static FormPlacement* Ensure(QWidget* parent, QPoint designOrigin, QSize designSize);
    // The placement of a page of a tab panel whose rectangle in form
    // coordinates is given: the page's own origin and size are known once
    // the panel has laid its pages out, which it does when it is shown.
    static FormPlacement* EnsureTabPage(QWidget* page, QTabWidget* panel, QRect panelFormRect);

    void add(QWidget* control, QRect formRect, unsigned anchors);
    // Places the controls for the parent's present size, then the controls
    // inside each of them.
    void apply();
    // Applies the placement of the widget (when it has one).
    static void ApplyTo(QWidget* parent);

    // The rectangle in form coordinates that the placement of the
    // control's parent holds for it; an invalid one when none holds it.
    static QRect FormRectOf(const QWidget* control);
    // Gives a placed control another rectangle in form coordinates, which
    // every later placement keeps (its anchors stay), and places it.
    // Raises MissingObject when no placement holds the control.
    static void SetFormRect(QWidget* control, QRect formRect);

    QSize designSize() const { return m_designSize; }
    QPoint designOrigin() const { return m_designOrigin; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FormPlacement(QWidget* parent);
    bool resolveTabPage();

    struct Entry {
        QPointer<QWidget> control;
        QRect formRect;
        unsigned anchors;
    };

    QWidget* m_parent;
    QPoint m_designOrigin;
    QSize m_designSize;
    QList<Entry> m_entries;
    QPointer<QTabWidget> m_panel;
    QRect m_panelFormRect;
    bool m_applying = false;
};
