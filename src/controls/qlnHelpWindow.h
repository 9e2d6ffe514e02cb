#pragma once

// The base of a tool window that holds a form and an explanation panel side
// by side, and joins the two:
//
// - every key the help source raises with GetHelp(QString) goes into the
//   panel's fld exactly as received: no test for an empty or a repeated
//   key, so the panel builds its page anew each time;
// - when the writer closes the explanation (the panel's
//   CloseExplanation()), the source's fld is set to "", and the empty key
//   travels back through the source's GetHelp to the panel, so that the key
//   the form holds and the key the panel shows stay the same.
//
// The help source is a tool form (qlnHelpForm) or the canvas that carries
// one (qlnCanvas); the panel is the explanation panel. Both are joined by
// their Qt property "fld" and their signals, so this layer needs neither
// class. Everything is delivered synchronously.
//
//     auto* form = new ctGenre(this);          // placed, its fld empty
//     setHelpSource(form);                     // then subscribed
//     auto* panel = new ctHTML(this);
//     setHelpPanel(panel);
//
// A window with no close relay (its form cannot take the empty key back)
// simply does not call setHelpPanel.
//
// Where the source only carries the keys of the form that holds them (a
// canvas carrying a scrolled form), the close empties the form's key: name
// the form with setHelpKeyHolder, and its setter carries the empty key on
// through the source to the panel.

#include <QPointer>
#include <QString>
#include <QWidget>

class qlnHelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit qlnHelpWindow(QWidget* parent = nullptr);

    QObject* helpSource() const { return m_source; }
    QObject* helpPanel() const { return m_panel; }

protected:
    // The settings of a tool's document window: the title, a white
    // background, 1280 x 720 and never smaller (at most 32000 x 32000),
    // close, minimise and maximise buttons, deleted when it is closed.
    void SetUpToolWindow(const QString& title);

    // Subscribes the window to the source's GetHelp. Raises MissingObject
    // when the source has no such signal or no property fld.
    void setHelpSource(QObject* source);
    // Keys go to this panel from now on, and its CloseExplanation reaches
    // the window. Raises MissingObject when the panel has no property fld
    // or no such signal.
    void setHelpPanel(QObject* panel);
    // The object whose fld the close sets to "" in place of the source's.
    // Raises MissingObject when it has no property fld.
    void setHelpKeyHolder(QObject* holder);

protected slots:
    // The two shared handlers. A key that arrives before the panel exists
    // is only held by the source.
    void HelpSource_GetHelp(const QString& key);
    void HelpPanel_CloseExplanation();

private:
    // Checks the object's fld and signal, then connects the signal to the
    // window's slot in place of the connection held before.
    void join(QObject* object, const char* signal, const char* slot, QPointer<QObject>& held,
              QMetaObject::Connection& connection);

    QPointer<QObject> m_source;
    QPointer<QObject> m_panel;
    QPointer<QObject> m_keyHolder;
    QMetaObject::Connection m_sourceConnection;
    QMetaObject::Connection m_panelConnection;
};
