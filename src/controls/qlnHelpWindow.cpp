/*
 * Relays help keys between a form and an explanation panel through Qt's meta-object system. The
 * setters check an object first and throw MissingObject when the property or signal they need is
 * absent. A key from the source is written to the panel's fld. Closing the panel writes an empty
 * key to the holder or the source, whose GetHelp can then carry it back to the panel.
 */
#include "qlnHelpWindow.h"

#include "ControlStyle.h"
#include "Errors.h"

#include <QMetaMethod>
#include <QMetaProperty>

namespace {

QMetaProperty fldProperty(const QObject* object)
{
    const QMetaObject* meta = object->metaObject();
    const int index = meta->indexOfProperty("fld");
    if (index < 0 || !meta->property(index).isWritable())
        throw MissingObject(QStringLiteral("help key fld of ") + object->objectName());
    return meta->property(index);
}

QMetaMethod signalOf(const QObject* object, const char* signature)
{
    const QMetaObject* meta = object->metaObject();
    const int index = meta->indexOfSignal(QMetaObject::normalizedSignature(signature).constData());
    if (index < 0)
        throw MissingObject(QStringLiteral("signal ") + QString::fromLatin1(signature) + QStringLiteral(" of ")
                            + object->objectName());
    return meta->method(index);
}

void setKey(QObject* object, const QString& key) { fldProperty(object).write(object, key); }

} // namespace

qlnHelpWindow::qlnHelpWindow(QWidget* parent)
    : QWidget(parent)
{
}

void qlnHelpWindow::SetUpToolWindow(const QString& title)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint);
    // Closing deletes the window, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    SetWhiteBackground(this);
    resize(1280, 720);
    setMinimumSize(1280, 720);
    setMaximumSize(32000, 32000);
}

void qlnHelpWindow::setHelpSource(QObject* source)
{
    join(source, "GetHelp(QString)", "HelpSource_GetHelp(QString)", m_source, m_sourceConnection);
}

void qlnHelpWindow::setHelpPanel(QObject* panel)
{
    join(panel, "CloseExplanation()", "HelpPanel_CloseExplanation()", m_panel, m_panelConnection);
}

void qlnHelpWindow::setHelpKeyHolder(QObject* holder)
{
    fldProperty(holder);
    m_keyHolder = holder;
}

void qlnHelpWindow::join(QObject* object, const char* signal, const char* slot, QPointer<QObject>& held,
                         QMetaObject::Connection& connection)
{
    // Both checks throw before anything changes, so a refused object leaves the former one joined.
    fldProperty(object);
    const QMetaMethod raised = signalOf(object, signal);
    // On the first call the connection is still empty, and disconnect then does nothing.
    disconnect(connection);
    held = object;
    connection = connect(object, raised, this, staticMetaObject.method(staticMetaObject.indexOfSlot(slot)),
                         Qt::DirectConnection);
}

void qlnHelpWindow::HelpSource_GetHelp(const QString& key)
{
    if (m_panel)
        setKey(m_panel, key);
}

void qlnHelpWindow::HelpPanel_CloseExplanation()
{
    // The pointers turn null when their object is destroyed, so a holder that is gone falls back
    // to the source.
    if (m_keyHolder)
        setKey(m_keyHolder, QString());
    else if (m_source)
        setKey(m_source, QString());
}
