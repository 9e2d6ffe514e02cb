/*
 * Keeps controls in place as their parent is resized, working out each geometry from the design
 * rectangles and not from the last geometry, so clamping to zero leaves no lasting error. One
 * object sits as a direct child of each parent and filters its events; adding a control only
 * records it, and a later apply places it and goes on into its own placement.
 */
#include "FormPlacement.h"

#include "Errors.h"

#include <QEvent>
#include <QTabWidget>
#include <QWidget>

FormPlacement::FormPlacement(QWidget* parent)
    : QObject(parent)
    , m_parent(parent)
{
    setObjectName(QStringLiteral("qlnFormPlacement"));
    parent->installEventFilter(this);
}

FormPlacement* FormPlacement::Of(const QWidget* parent)
{
    // Looks at direct children only, so the placement of a nested container is not taken for this
    // parent's.
    return parent ? parent->findChild<FormPlacement*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

FormPlacement* FormPlacement::Ensure(QWidget* parent, QPoint designOrigin, QSize designSize)
{
    FormPlacement* p = Of(parent);
    if (!p)
        p = new FormPlacement(parent);
    p->m_designOrigin = designOrigin;
    p->m_designSize = designSize;
    return p;
}

FormPlacement* FormPlacement::EnsureTabPage(QWidget* page, QTabWidget* panel, QRect panelFormRect)
{
    FormPlacement* p = Of(page);
    if (!p)
        p = new FormPlacement(page);
    p->m_panel = panel;
    p->m_panelFormRect = panelFormRect;
    return p;
}

void FormPlacement::add(QWidget* control, QRect formRect, unsigned anchors)
{
    m_entries.append({control, formRect, anchors});
}

bool FormPlacement::resolveTabPage()
{
    if (!m_panel)
        return true;
    // The pages of a panel share one rectangle, that of its current page,
    // which is known once the panel is visible.
    QWidget* current = m_panel->currentWidget();
    // Until the panel is visible, an earlier design size serves; if that is invalid, apply does
    // nothing and a later show or resize tries again.
    if (!m_panel->isVisible() || !current)
        return m_designSize.isValid();
    const QPoint offset = current->mapTo(m_panel, QPoint(0, 0));
    // What the panel's bar and frame take: a panel now 500 by 400 with a page of 496 by 370 gives
    // 4 by 30, so a design rectangle of 400 by 300 leaves a design page of 396 by 270.
    const QSize chrome = m_panel->size() - current->size();
    m_designOrigin = m_panelFormRect.topLeft() + offset;
    m_designSize = m_panelFormRect.size() - chrome;
    return true;
}

void FormPlacement::apply()
{
    if (m_applying || !resolveTabPage())
        return;
    m_applying = true;
    const int dw = m_parent->width() - m_designSize.width();
    const int dh = m_parent->height() - m_designSize.height();
    for (const Entry& e : std::as_const(m_entries)) {
        if (!e.control)
            continue;
        QRect r = e.formRect.translated(-m_designOrigin);
        // Anchored on both sides, a control stretches: with dw 100 a width of 360 becomes 460.
        // Anchored right only, it moves by dw; otherwise it keeps its left and width.
        if ((e.anchors & Left) && (e.anchors & Right))
            r.setWidth(qMax(0, r.width() + dw));
        else if (e.anchors & Right)
            r.moveLeft(r.left() + dw);
        if ((e.anchors & Top) && (e.anchors & Bottom))
            r.setHeight(qMax(0, r.height() + dh));
        else if (e.anchors & Bottom)
            r.moveTop(r.top() + dh);
        e.control->setGeometry(r);
        // A hidden control gets its resize event only when it is shown;
        // its own controls follow now.
        ApplyTo(e.control);
    }
    m_applying = false;
}

void FormPlacement::ApplyTo(QWidget* parent)
{
    if (FormPlacement* p = Of(parent))
        p->apply();
}

QRect FormPlacement::FormRectOf(const QWidget* control)
{
    if (const FormPlacement* p = control ? Of(control->parentWidget()) : nullptr)
        for (const Entry& e : p->m_entries)
            if (e.control == control)
                return e.formRect;
    return {};
}

void FormPlacement::SetFormRect(QWidget* control, QRect formRect)
{
    if (FormPlacement* p = control ? Of(control->parentWidget()) : nullptr)
        for (Entry& e : p->m_entries)
            if (e.control == control) {
                e.formRect = formRect;
                p->apply();
                return;
            }
    throw MissingObject(QStringLiteral("placement of ") + (control ? control->objectName() : QString()));
}

bool FormPlacement::eventFilter(QObject* watched, QEvent* event)
{
    // Show counts as well as Resize, because a tab page may get its design size only once its
    // panel is visible.
    if (watched == m_parent && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        apply();
    return QObject::eventFilter(watched, event);
}
