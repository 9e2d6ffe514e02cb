#include "qlnHelpWindow.h"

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

void qlnHelpWindow::setHelpSource(QObject* source)
{
    fldProperty(source);
    const QMetaMethod getHelp = signalOf(source, "GetHelp(QString)");
    const int slot = staticMetaObject.indexOfSlot("HelpSource_GetHelp(QString)");
    disconnect(m_sourceConnection);
    m_source = source;
    m_sourceConnection = connect(source, getHelp, this, staticMetaObject.method(slot), Qt::DirectConnection);
}

void qlnHelpWindow::setHelpPanel(QObject* panel)
{
    fldProperty(panel);
    const QMetaMethod close = signalOf(panel, "CloseExplanation()");
    const int slot = staticMetaObject.indexOfSlot("HelpPanel_CloseExplanation()");
    disconnect(m_panelConnection);
    m_panel = panel;
    m_panelConnection = connect(panel, close, this, staticMetaObject.method(slot), Qt::DirectConnection);
}

void qlnHelpWindow::HelpSource_GetHelp(const QString& key)
{
    if (m_panel)
        setKey(m_panel, key);
}

void qlnHelpWindow::HelpPanel_CloseExplanation()
{
    if (m_source)
        setKey(m_source, QString());
}
