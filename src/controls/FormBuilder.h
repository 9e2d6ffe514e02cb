#pragma once

// Forms as data. A form's controls are a table in the form's .cpp, one row
// per control, and the builder makes the widgets from it:
//
//     const ControlSpec kControls[] = {
//         {.name = "GroupBox1", .make = Make<QGroupBox>, .rect = {0, 0, 400, 144},
//          .anchors = AnchorAll, .text = "Idea / Project"},
//         {.name = "premise", .make = Make<qlnTextArea>, .parent = "GroupBox1",
//          .rect = {20, 58, 360, 77}, .anchors = AnchorAll, .tabIndex = 1,
//          .hint = "Your premise", .table = "Idea"},
//     };
//     FormBuilder::Build(this, {400, 144}, kControls);
//
// Rectangles are in form coordinates whatever the parent (a group box, a
// tab page, any container made earlier in the table); a row whose parent
// is a QTabWidget is a page of it, captioned by its text. The builder sets
// each objectName (and the property "index" of a member of a control
// array), the text (a label's, button's or field's text, a group box's
// title, a popup's or radio group's rows separated by "\n"; put into a
// bound control without writing), the hint (a text area's Hint, a field's
// placeholder), the binding (qlnTable, a popup's qlnFldName), the
// alignment, then runs the row's init, and last turns on a text area's
// spell checking and the hiding of its selection. It keeps every control
// anchored and sets the tab order from the tab indexes. After it, the form connects its
// handlers; the window (or the form's own test) then runs RunOpening.

#include "FormPlacement.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <span>

inline constexpr unsigned AnchorLeft = FormPlacement::Left;
inline constexpr unsigned AnchorTop = FormPlacement::Top;
inline constexpr unsigned AnchorRight = FormPlacement::Right;
inline constexpr unsigned AnchorBottom = FormPlacement::Bottom;
inline constexpr unsigned AnchorAll = AnchorLeft | AnchorTop | AnchorRight | AnchorBottom;

// Makes a control of the class on the parent.
template <class T>
QWidget* Make(QWidget* parent)
{
    return new T(parent);
}

struct ControlSpec {
    const char* name = nullptr;                  // the control's objectName
    QWidget* (*make)(QWidget* parent) = nullptr; // its kind: Make<qlnTextArea>
    const char* parent = nullptr;                // a control made earlier; none: the form
    QRect rect{};                                // left, top, width, height in form coordinates
    unsigned anchors = AnchorLeft | AnchorTop;
    int tabIndex = -1;                           // order among its parent's controls; -1: after them
    const char* text = nullptr;
    const char* hint = nullptr;
    const char* table = nullptr;                 // qlnTable of a bound control
    const char* field = nullptr;                 // qlnFldName of a popup
    int index = -1;                              // index in a control array
    Qt::Alignment align = {};
    void (*init)(QWidget* control) = nullptr;    // any other setting
    bool spellCheck = false;                     // a text area: spelling checked (SpellHighlighter)
    bool hideSelection = false;                  // a text area: selection hidden without focus
};

class FormBuilder {
public:
    // Makes the controls of the table on the form, in the table's order,
    // sizes the form to its design size, places and anchors the controls
    // and sets the tab order. Raises MissingObject for an unknown parent.
    static QList<QWidget*> Build(QWidget* form, QSize designSize, std::span<const ControlSpec> controls);

    // The Opening pass: every control and container under the root that
    // has an Opening step runs it once, the controls inside a container
    // before the container, in the order the controls were made; the root
    // runs its own last. Controls that opened already are passed over.
    // Before a control whose opening loads its form (OpeningLoadsForm: the
    // idea chooser) the bound popups under the root open, wherever made.
    static void RunOpening(QWidget* root);

    // The tab order of the root's controls: within each parent by tab
    // index (controls without one after the others, in the order made),
    // a container's controls at the container's place, a tab panel's bar
    // before the controls of its pages. Laid over the whole window, it is
    // one ring that Tab runs through and Shift+Tab runs back.
    static void ApplyTabOrder(QWidget* root);
};

// The control of the name (and the index, for a member of a control array)
// under the form: the form's own before one inside a container it embeds.
// Raises MissingObject when there is none of that class.
QWidget* FindControl(const QWidget* form, const QString& name, int index, const QMetaObject& kind);

template <class T>
T* Control(const QWidget* form, const QString& name, int index = -1)
{
    return static_cast<T*>(FindControl(form, name, index, T::staticMetaObject));
}
