/*
 * Builds the File, Edit and Help menus and routes the edit items to the text control that has the
 * focus. Each edit item carries its command as a property, which EditMenu_Opening reads to disable
 * what cannot be done at that moment. A triggered item goes through editTarget to PerformEdit,
 * which asks CanEdit again, so a shortcut used while the menu is closed passes the same test as a
 * click. The focused control is remembered at opening, since the menu itself may hold the focus
 * when the item fires.
 */
#include "MainMenuBar.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Only edit items get this property; separators lack it, and that is how EditMenu_Opening tells
// them apart.
const char* const kCommand = "qlnEditCommand";

// The QPointer turns null if the bar is destroyed, so Shared() then makes a new bar instead of
// returning a dangling pointer.
QPointer<MainMenuBar>& sharedBar()
{
    static QPointer<MainMenuBar> bar;
    return bar;
}

// The line edit behind a control: a field itself or an editable popup's.
QLineEdit* lineEditOf(QWidget* control)
{
    if (auto* field = qobject_cast<QLineEdit*>(control))
        return field;
    // A popup that is not editable has no line edit and falls through to null, so CanEdit answers
    // false for it.
    if (auto* popup = qobject_cast<QComboBox*>(control); popup && popup->isEditable())
        return popup->lineEdit();
    return nullptr;
}

bool clipboardHasText()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

using Command = MainMenuBar::EditCommand;

bool canEditField(Command command, const QLineEdit* field)
{
    const bool writable = !field->isReadOnly();
    const bool selected = field->hasSelectedText();
    switch (command) {
    case Command::Undo: return writable && field->isUndoAvailable();
    // Cut and Copy need the Normal echo mode, so the hidden text of a password field does not
    // reach the clipboard.
    case Command::Cut: return writable && selected && field->echoMode() == QLineEdit::Normal;
    case Command::Copy: return selected && field->echoMode() == QLineEdit::Normal;
    case Command::Paste: return writable && clipboardHasText();
    case Command::Clear: return writable && selected;
    case Command::SelectAll: return !field->text().isEmpty();
    }
    return false;
}

// QTextEdit and QPlainTextEdit offer the same member names but share no base class that declares
// them, hence a template.
template <class TextView>
bool canEditText(Command command, const TextView* view)
{
    const bool writable = !view->isReadOnly();
    const bool selected = view->textCursor().hasSelection();
    switch (command) {
    case Command::Undo: return writable && view->document()->isUndoAvailable();
    case Command::Cut: return writable && selected;
    case Command::Copy: return selected;
    // The view is asked, not clipboardHasText(), because a rich text view can accept formats other
    // than plain text.
    case Command::Paste: return writable && view->canPaste();
    case Command::Clear: return writable && selected;
    case Command::SelectAll: return !view->document()->isEmpty();
    }
    return false;
}

void editField(Command command, QLineEdit* field)
{
    switch (command) {
    case Command::Undo: field->undo(); break;
    case Command::Cut: field->cut(); break;
    case Command::Copy: field->copy(); break;
    case Command::Paste: field->paste(); break;
    // Without a selection del() would remove the character right of the cursor; canEditField
    // demands a selection for Clear, so only selected text goes.
    case Command::Clear: field->del(); break;
    case Command::SelectAll: field->selectAll(); break;
    }
}

template <class TextView>
void editText(Command command, TextView* view)
{
    switch (command) {
    case Command::Undo: view->undo(); break;
    case Command::Cut: view->cut(); break;
    case Command::Copy: view->copy(); break;
    case Command::Paste: view->paste(); break;
    case Command::Clear: {
        // textCursor() returns a copy. Removing through it changes the document, and setTextCursor
        // then gives the view the resulting cursor.
        QTextCursor cursor = view->textCursor();
        cursor.removeSelectedText();
        view->setTextCursor(cursor);
        break;
    }
    case Command::SelectAll: view->selectAll(); break;
    }
}

} // namespace

MainMenuBar* MainMenuBar::Shared()
{
    QPointer<MainMenuBar>& bar = sharedBar();
    if (!bar)
        bar = new MainMenuBar();
    return bar;
}

MainMenuBar::MainMenuBar(QWidget* parent)
    : QMenuBar(parent)
{
    setObjectName(QStringLiteral("MainMenuBar"));
    Untitled0();
    Untitled1();
    Untitled2();
}

QMenu* MainMenuBar::addTopMenu(const char* name, const QString& text)
{
    QMenu* menu = addMenu(text);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

// The text "-" makes a separator, any other text a normal item; a null shortcut leaves the item
// without one.
QAction* MainMenuBar::addItem(QMenu* menu, const char* name, const QString& text, const char* shortcut)
{
    QAction* item = text == QLatin1String("-") ? menu->addSeparator() : menu->addAction(text);
    item->setObjectName(QString::fromLatin1(name));
    if (shortcut)
        item->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    return item;
}

QAction* MainMenuBar::addEditItem(QMenu* menu, const char* name, const QString& text, const char* shortcut,
                                  EditCommand command)
{
    QAction* item = addItem(menu, name, text, shortcut);
    item->setProperty(kCommand, static_cast<int>(command));
    // The target is looked up when the item fires, not when the menu is built, so one item serves
    // whatever control is current.
    connect(item, &QAction::triggered, this, [this, command] { PerformEdit(command, editTarget()); });
    return item;
}

void MainMenuBar::Untitled0()
{
    QMenu* file = addTopMenu("FileMenu", QStringLiteral("&File"));
    QAction* quit = addItem(file, "FileQuit", QStringLiteral("E&xit"), nullptr);
    quit->setMenuRole(QAction::QuitRole);
    // Queued, so that quitting starts from the event loop after the menu has finished handling the
    // click.
    connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void MainMenuBar::Untitled1()
{
    m_editMenu = addTopMenu("EditMenu", QStringLiteral("&Edit"));
    addEditItem(m_editMenu, "EditUndo", QStringLiteral("&Undo"), "Ctrl+Z", EditCommand::Undo);
    addItem(m_editMenu, "EditSeparator1", QStringLiteral("-"), nullptr);
    addEditItem(m_editMenu, "EditCut", QStringLiteral("Cu&t"), "Ctrl+X", EditCommand::Cut);
    addEditItem(m_editMenu, "EditCopy", QStringLiteral("&Copy"), "Ctrl+C", EditCommand::Copy);
    addEditItem(m_editMenu, "EditPaste", QStringLiteral("&Paste"), "Ctrl+V", EditCommand::Paste);
    addEditItem(m_editMenu, "EditClear", QStringLiteral("&Delete"), nullptr, EditCommand::Clear);
    addItem(m_editMenu, "EditSeparator2", QStringLiteral("-"), nullptr);
    addEditItem(m_editMenu, "EditSelectAll", QStringLiteral("Select &All"), "Ctrl+A", EditCommand::SelectAll);
    connect(m_editMenu, &QMenu::aboutToShow, this, &MainMenuBar::EditMenu_Opening);
    connect(m_editMenu, &QMenu::aboutToHide, this, &MainMenuBar::EditMenu_Closed);
}

void MainMenuBar::Untitled2() { addTopMenu("HelpMenu", QStringLiteral("&Help")); }

QWidget* MainMenuBar::editTarget() const
{
    QWidget* focused = QApplication::focusWidget();
    // With the focus nowhere or in a menu, the control remembered at opening is used. If that has
    // been destroyed meanwhile, the QPointer yields null and CanEdit refuses.
    if (!focused || qobject_cast<QMenu*>(focused) || qobject_cast<QMenuBar*>(focused))
        return m_targetWhenOpened;
    return focused;
}

void MainMenuBar::EditMenu_Opening()
{
    m_targetWhenOpened = QApplication::focusWidget();
    for (QAction* item : m_editMenu->actions()) {
        const QVariant command = item->property(kCommand);
        if (command.isValid())
            item->setEnabled(CanEdit(static_cast<EditCommand>(command.toInt()), m_targetWhenOpened));
    }
}

// A disabled action ignores its shortcut. If the menu opened with nothing selected, Copy was
// disabled, and without this reset Ctrl+C would stay dead for this item after text is selected
// later.
void MainMenuBar::EditMenu_Closed()
{
    // The shortcuts stay live for whatever control has the focus next; an
    // item that cannot act then does nothing.
    for (QAction* item : m_editMenu->actions())
        item->setEnabled(true);
}

bool MainMenuBar::CanEdit(EditCommand command, const QWidget* control)
{
    if (!control || !control->isEnabled())
        return false;
    // The const_cast only fits the helper's signature; nothing is changed here. QPlainTextEdit
    // does not derive from QTextEdit, so each needs its own cast below.
    if (QLineEdit* field = lineEditOf(const_cast<QWidget*>(control)))
        return canEditField(command, field);
    if (auto* area = qobject_cast<const QTextEdit*>(control))
        return canEditText(command, area);
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(control))
        return canEditText(command, plain);
    return false;
}

bool MainMenuBar::PerformEdit(EditCommand command, QWidget* control)
{
    // This test also handles null and disabled controls and unsupported kinds, so one of the
    // branches below is sure to match.
    if (!CanEdit(command, control))
        return false;
    if (QLineEdit* field = lineEditOf(control))
        editField(command, field);
    else if (auto* area = qobject_cast<QTextEdit*>(control))
        editText(command, area);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        editText(command, plain);
    return true;
}
