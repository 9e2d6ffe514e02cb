#include "qlnTextArea.h"

#include "ControlStyle.h"
#include "DisplayDataGuard.h"
#include "SpellHighlighter.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace {
const QColor kBlack(0, 0, 0);
const QColor kHintGrey(128, 128, 128);
} // namespace

qlnTextArea::qlnTextArea(QWidget* parent)
    : QPlainTextEdit(parent)
    , qlnBinding(this, QStringLiteral("Idea"))
{
    setTextColor(kBlack);
    connect(this, &QPlainTextEdit::textChanged, this, &qlnTextArea::Event_TextChanged);
}

QString qlnTextArea::valueText() const { return m_showingHint ? QString() : toPlainText(); }

bool qlnTextArea::CheckFld() { return checkKey(true); }

void qlnTextArea::setTextColor(const QColor& color) { SetPaletteColor(this, QPalette::Text, color); }

void qlnTextArea::showHint()
{
    DisplayDataGuard guard(*this);
    setTextColor(kHintGrey);
    // Marked before it goes in, so that the spell checking passes it over.
    m_showingHint = true;
    m_assigningHint = true;
    setPlainText(m_hint);
    m_assigningHint = false;
}

void qlnTextArea::Event_TextChanged()
{
    if (m_showingHint && !m_assigningHint) {
        // Something other than the hint went in: it is the field's text.
        m_showingHint = false;
        setTextColor(kBlack);
        if (!displayData())
            m_isEmptyField = false;
        if (SpellHighlighter* spelling = SpellHighlighter::Of(this))
            spelling->Recheck();
    }
    dbUpdate();
    emit TextChanged();
}

void qlnTextArea::dbUpdate()
{
    // Shown data is never written, so it needs no key: a hint shown as the
    // form goes (the focus leaves an empty field) asks nothing of a record
    // context that may already be gone.
    if (displayData() || !CheckFld())
        return;
    updateColumn(toPlainText());
}

void qlnTextArea::dbDisplayData()
{
    if (!CheckFld())
        return;
    {
        DisplayDataGuard guard(*this);
        if (const std::optional<QString> text = readText()) {
            setTextColor(kBlack);
            // The column's text, not the hint, from its first change on.
            m_showingHint = false;
            setPlainText(*text);
        }
        if (!m_showingHint && !toPlainText().isEmpty()) {
            m_isEmptyField = false;
            return;
        }
        // The hint shows only while the field has no focus, so that the
        // writer never types into it.
        if (!m_hint.isEmpty() && !hasFocus())
            showHint();
    }
    m_isEmptyField = true;
    emit NoData();
}

void qlnTextArea::ClearField()
{
    DisplayDataGuard guard(*this);
    setPlainText(QString());
    m_showingHint = false;
}

void qlnTextArea::takeHintAway()
{
    if (!m_showingHint)
        return;
    m_showingHint = false;
    setTextColor(kBlack);
    // Through a cursor, so that an edit under way (a drop's) goes on in the
    // emptied text; the emptying alone is never written.
    DisplayDataGuard guard(*this);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.removeSelectedText();
}

void qlnTextArea::settleAfterInput()
{
    if (!toPlainText().isEmpty()) {
        m_isEmptyField = false;
        return;
    }
    // Nothing went in: the hint comes back once the edit under way is done.
    QTimer::singleShot(0, this, [this] {
        if (!m_showingHint && !m_hint.isEmpty() && toPlainText().isEmpty() && !hasFocus()) {
            m_isEmptyField = true;
            showHint();
        }
    });
}

void qlnTextArea::insertFromMimeData(const QMimeData* source)
{
    // A paste, or a drop from anywhere, replaces the hint.
    takeHintAway();
    QPlainTextEdit::insertFromMimeData(source);
    settleAfterInput();
}

void qlnTextArea::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty() || !event->preeditString().isEmpty())
        takeHintAway();
    QPlainTextEdit::inputMethodEvent(event);
    if (!event->commitString().isEmpty())
        settleAfterInput();
}

void qlnTextArea::Event_FocusReceived()
{
    if (m_isEmptyField) {
        setTextColor(kBlack);
        if (m_showingHint) {
            DisplayDataGuard guard(*this);
            setPlainText(QString());
            m_showingHint = false;
        }
    }
    emit FocusReceived();
}

void qlnTextArea::Event_FocusLost()
{
    if (!toPlainText().isEmpty()) {
        if (!m_showingHint) {
            setTextColor(kBlack);
            m_isEmptyField = false;
        }
    } else if (!m_hint.isEmpty()) {
        m_isEmptyField = true;
        showHint();
    }
    emit FocusLost();
}

void qlnTextArea::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    // A context menu takes the focus for a moment; the field keeps its state.
    if (event->reason() != Qt::PopupFocusReason)
        Event_FocusReceived();
}

void qlnTextArea::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        Event_FocusLost();
}
