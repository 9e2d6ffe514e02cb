#pragma once

// The program's one menu bar, shown on the start window only: File with
// Exit, Edit with the standard edit items, and an empty Help menu. Exit asks
// the application to quit; the edit items act on the control that has the
// keyboard focus (a text field, text area or HTML view) and are enabled, when
// the menu opens, by what that control can do. Every menu and item carries
// its name as objectName ("FileQuit", "EditCopy", ...).

#include <QMenuBar>
#include <QPointer>

class QAction;
class QMenu;

class MainMenuBar : public QMenuBar {
    Q_OBJECT

public:
    enum class EditCommand { Undo, Cut, Copy, Paste, Clear, SelectAll };

    // The one menu bar, made on first use and kept for the run (a window
    // that shows it hands it back before it goes).
    static MainMenuBar* Shared();

    // Carries out the command on the control, when the control is of a kind
    // that has it and can do it now; true when it did.
    static bool PerformEdit(EditCommand command, QWidget* control);
    // Whether the control could carry out the command now.
    static bool CanEdit(EditCommand command, const QWidget* control);

    explicit MainMenuBar(QWidget* parent = nullptr);

private:
    void Untitled0();
    void Untitled1();
    void Untitled2();
    QMenu* addTopMenu(const char* name, const QString& text);
    QAction* addItem(QMenu* menu, const char* name, const QString& text, const char* shortcut);
    QAction* addEditItem(QMenu* menu, const char* name, const QString& text, const char* shortcut,
                         EditCommand command);
    void EditMenu_Opening();
    void EditMenu_Closed();
    // The control the edit items act on: the focused one, or the one that
    // had the focus when the Edit menu opened.
    QWidget* editTarget() const;

    QMenu* m_editMenu = nullptr;
    QPointer<QWidget> m_targetWhenOpened;
};
