#include "qlnLabel.h"

qlnLabel::qlnLabel(QWidget* parent)
    : QLabel(parent)
    , qlnBinding(this, QStringLiteral("Idea"))
{
    // The writer's text is shown as it is, never read as HTML.
    setTextFormat(Qt::PlainText);
}

bool qlnLabel::CheckFld() { return checkKey(false); }

void qlnLabel::dbDisplayData()
{
    if (!CheckFld())
        return;
    if (const std::optional<QString> value = readText())
        setText(*value);
    if (text().isEmpty())
        emit NoData();
}

void qlnLabel::ClearField() { setText(QString()); }
