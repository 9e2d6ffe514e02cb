#include "FormBuilder.h"

#include "DisplayDataGuard.h"
#include "Errors.h"
#include "PopupWheel.h"
#include "qlnBinding.h"
#include "qlnEmbeddedContainer.h"
#include "qlnOpening.h"
#include "qlnPopup.h"
#include "RadioGroup.h"
#include "SelectionHiding.h"
#include "SpellHighlighter.h"
#include "qlnTextArea.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>
#include <climits>
#include <optional>

namespace {

const char* const kTabIndex = "qlnTabIndex";
const char* const kOpened = "qlnOpened";

QString utf8(const char* s) { return s ? QString::fromUtf8(s) : QString(); }

// Puts a text into a control; a bound control takes it without writing.
void applyText(QWidget* w, const QString& text)
{
    if (auto* popup = qobject_cast<QComboBox*>(w)) {
        // The layout's rows: no selection change, none selected.
        const QSignalBlocker blocker(popup);
        const int selected = popup->currentIndex();
        popup->addItems(text.split(QLatin1Char('\n')));
        popup->setCurrentIndex(selected);
        return;
    }
    if (auto* group = qobject_cast<RadioGroup*>(w)) {
        group->setItems(text.split(QLatin1Char('\n')));
        return;
    }
    auto* flag = dynamic_cast<DisplayDataFlag*>(w);
    std::optional<DisplayDataGuard> guard;
    if (flag)
        guard.emplace(*flag);
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(text);
    else if (auto* box = qobject_cast<QGroupBox*>(w))
        box->setTitle(text);
    else if (auto* field = qobject_cast<QLineEdit*>(w))
        field->setText(text);
    else if (auto* area = qobject_cast<QPlainTextEdit*>(w))
        area->setPlainText(text);
    else
        w->setWindowTitle(text);
}

void applyHint(QWidget* w, const QString& hint)
{
    if (auto* area = qobject_cast<qlnTextArea*>(w))
        area->setHint(hint);
    else if (auto* field = qobject_cast<QLineEdit*>(w))
        field->setPlaceholderText(hint);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        plain->setPlaceholderText(hint);
}

void applyAlignment(QWidget* w, Qt::Alignment align)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setAlignment(align);
    else if (auto* field = qobject_cast<QLineEdit*>(w))
        field->setAlignment(align);
}

int tabIndexOf(const QWidget* w)
{
    const QVariant v = w->property(kTabIndex);
    const int i = v.isValid() ? v.toInt() : -1;
    return i < 0 ? INT_MAX : i;
}

// The widgets under the parent that the Tab key visits, in their order:
// within each parent by tab index, each control followed by the controls
// it holds. A tab panel's bar comes before its pages, each page with its
// controls in the order of the pages. A widget that hands its focus to a
// proxy is left out (the proxy takes its place), and so is one that takes
// no focus at all; one that takes the focus only by a click (a radio
// button that is not its group's stop) keeps its place, so that Tab goes
// on from it in order.
void collectTabOrder(QWidget* parent, QList<QWidget*>& out);

void collectOne(QWidget* w, QList<QWidget*>& out)
{
    if (auto* panel = qobject_cast<QTabWidget*>(w)) {
        if (QWidget* bar = panel->tabBar(); bar->focusPolicy() != Qt::NoFocus) {
            if (panel->focusPolicy() != Qt::NoFocus)
                out.append(panel);
            out.append(bar);
        }
        for (int i = 0; i < panel->count(); ++i) {
            QWidget* page = panel->widget(i);
            if (page->focusPolicy() != Qt::NoFocus && !page->focusProxy())
                out.append(page);
            collectTabOrder(page, out);
        }
        return;
    }
    if (w->focusPolicy() != Qt::NoFocus && !w->focusProxy())
        out.append(w);
    collectTabOrder(w, out);
}

void collectTabOrder(QWidget* parent, QList<QWidget*>& out)
{
    QList<QWidget*> children;
    for (QObject* o : parent->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            children.append(w);
    std::stable_sort(children.begin(), children.end(),
                     [](const QWidget* a, const QWidget* b) { return tabIndexOf(a) < tabIndexOf(b); });
    for (QWidget* w : children)
        collectOne(w, out);
}

void open(QWidget* w, qlnOpening* opening)
{
    w->setProperty(kOpened, true);
    opening->Event_Opening();
}

qlnOpening* unopened(QWidget* w)
{
    auto* opening = dynamic_cast<qlnOpening*>(w);
    return opening && !w->property(kOpened).toBool() ? opening : nullptr;
}

// The bound popups under w that have not opened yet, in the order made.
void openPopups(QWidget* w)
{
    for (QObject* o : w->children())
        if (auto* child = qobject_cast<QWidget*>(o); child && !child->isWindow())
            openPopups(child);
    if (qobject_cast<qlnPopup*>(w))
        if (qlnOpening* opening = unopened(w))
            open(w, opening);
}

void openTree(QWidget* root, QWidget* w)
{
    for (QObject* o : w->children())
        if (auto* child = qobject_cast<QWidget*>(o); child && !child->isWindow())
            openTree(root, child);
    if (qlnOpening* opening = unopened(w)) {
        // A control made before the popups whose opening loads the form
        // would find them without rows.
        if (opening->OpeningLoadsForm())
            openPopups(root);
        open(w, opening);
    }
}

// Whether an embedded container between the widget and the form holds it.
bool insideEmbeddedContainer(const QWidget* w, const QWidget* form)
{
    for (const QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget())
        if (dynamic_cast<const qlnEmbeddedContainer*>(p))
            return true;
    return false;
}

} // namespace

QList<QWidget*> FormBuilder::Build(QWidget* form, QSize designSize, std::span<const ControlSpec> controls)
{
    QHash<QString, QWidget*> byName;
    QHash<const QWidget*, QRect> formRects;
    QList<QWidget*> made;
    FormPlacement::Ensure(form, QPoint(0, 0), designSize);

    for (const ControlSpec& spec : controls) {
        const QString name = utf8(spec.name);
        QWidget* parent = form;
        if (spec.parent) {
            parent = byName.value(utf8(spec.parent));
            if (!parent)
                throw MissingObject(QStringLiteral("parent ") + utf8(spec.parent) + QStringLiteral(" of ") + name);
        }
        if (!spec.make)
            throw MissingObject(QStringLiteral("kind of ") + name);

        auto* panel = qobject_cast<QTabWidget*>(parent);
        QWidget* w = spec.make(panel ? nullptr : parent);
        w->setObjectName(name);
        if (auto* popup = qobject_cast<QComboBox*>(w))
            PopupWheel::Guard(popup);
        if (spec.index >= 0)
            w->setProperty("index", spec.index);
        if (spec.tabIndex >= 0)
            w->setProperty(kTabIndex, spec.tabIndex);

        if (panel) {
            panel->addTab(w, utf8(spec.text));
            FormPlacement::EnsureTabPage(w, panel, formRects.value(panel));
        } else {
            if (spec.text)
                applyText(w, utf8(spec.text));
            FormPlacement* placement = FormPlacement::Of(parent);
            if (!placement) {
                const QRect parentRect = formRects.value(parent);
                placement = FormPlacement::Ensure(parent, parentRect.topLeft(), parentRect.size());
            }
            placement->add(w, spec.rect, spec.anchors);
            formRects.insert(w, spec.rect);
        }
        if (spec.hint)
            applyHint(w, utf8(spec.hint));
        if (auto* bound = dynamic_cast<qlnBinding*>(w); bound && spec.table)
            bound->setQlnTable(utf8(spec.table));
        if (auto* popup = qobject_cast<qlnPopup*>(w); popup && spec.field)
            popup->setQlnFldName(utf8(spec.field));
        if (spec.align)
            applyAlignment(w, spec.align);
        if (spec.init)
            spec.init(w);
        if (spec.spellCheck || spec.hideSelection) {
            auto* area = qobject_cast<QPlainTextEdit*>(w);
            if (!area)
                throw MissingObject(QStringLiteral("text area ") + name);
            if (spec.spellCheck)
                SpellHighlighter::Attach(area);
            if (spec.hideSelection)
                HideSelectionWithoutFocus(area);
        }

        byName.insert(name, w);
        made.append(w);
    }

    form->resize(designSize);
    FormPlacement::ApplyTo(form);
    ApplyTabOrder(form);
    return made;
}

void FormBuilder::RunOpening(QWidget* root)
{
    if (root)
        openTree(root, root);
}

void FormBuilder::ApplyTabOrder(QWidget* root)
{
    // Chained pairwise, each widget is moved right behind the one before it
    // (none of them hands its focus to a proxy meanwhile): the whole order
    // becomes one run of the window's focus chain, which closes into a ring
    // through the widgets that take no focus. (A tab panel with its proxy
    // would be moved as one block with its pages, and cut the chain.)
    QList<QWidget*> order;
    collectTabOrder(root, order);
    // A tab panel hands its focus to its bar, and Tab stops at the panel
    // wherever it lies: it goes right before its bar. While the chain is
    // laid, it is a widget of its own, not a block with its pages; given
    // back its bar, the panel moves in front of its first child, so that
    // child goes between the panel and the bar.
    struct Panel {
        QTabWidget* panel;
        QWidget* firstChild;
        Qt::FocusPolicy policy;
    };
    QList<Panel> panels;
    for (qsizetype i = 0; i < order.size(); ++i) {
        auto* panel = qobject_cast<QTabWidget*>(order.at(i));
        if (!panel || panel->focusProxy() != panel->tabBar())
            continue;
        QWidget* first = panel->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        panel->setFocusProxy(nullptr);
        panels.append({panel, first, first->focusPolicy()});
        if (first != panel->tabBar()) {
            if (first->focusPolicy() == Qt::NoFocus)
                first->setFocusPolicy(Qt::ClickFocus);
            order.insert(i + 1, first);
        }
    }
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    for (const Panel& p : panels) {
        p.firstChild->setFocusPolicy(p.policy);
        p.panel->setFocusProxy(p.panel->tabBar());
    }
}

QWidget* FindControl(const QWidget* form, const QString& name, int index, const QMetaObject& kind)
{
    // A form's own control comes before one of the same name inside a
    // container it embeds (the idea chooser has a "GroupBox1" too).
    QWidget* embedded = nullptr;
    for (QWidget* w : form->findChildren<QWidget*>(name)) {
        if (index >= 0 && (!w->property("index").isValid() || w->property("index").toInt() != index))
            continue;
        if (!kind.cast(w))
            continue;
        if (!insideEmbeddedContainer(w, form))
            return w;
        if (!embedded)
            embedded = w;
    }
    if (embedded)
        return embedded;
    throw MissingObject(QStringLiteral("control ") + name
                        + (index >= 0 ? QStringLiteral("(%1)").arg(index) : QString()));
}
