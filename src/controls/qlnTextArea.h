#pragma once

// The bound text area: shows and stores one text column of its row, and
// shows a grey hint in place of an empty column while it has no focus.
// Every change of its text (each keystroke, paste, deletion and every
// assignment by code) writes the whole text with one UPDATE, except a
// change made under a DisplayDataGuard, and then raises TextChanged.
//
// While the hint shows, the text of the area is the hint itself (reports
// read it and tell it apart by isEmptyField()); it is never written. Text
// that code puts in while the hint shows is real text: black and stored.
// Text that goes in while the hint shows (a paste, a drop from another
// application, an input method's text) replaces the hint, never joins it.

#include "DisplayDataFlag.h"
#include "qlnBinding.h"

#include <QPlainTextEdit>

class qlnTextArea : public QPlainTextEdit, public qlnBinding, public DisplayDataFlag {
    Q_OBJECT

public:
    explicit qlnTextArea(QWidget* parent = nullptr);

    QString Hint() const { return m_hint; }
    void setHint(const QString& hint) { m_hint = hint; }
    // Set by a fill that ends empty and by a loss of focus with an empty
    // text and a hint; cleared by a fill that ends with text, by a loss of
    // focus with text and by text that code puts in while the hint shows.
    bool isEmptyField() const { return m_isEmptyField; }
    // True while the text shown is the hint.
    bool showsHint() const { return m_showingHint; }
    // The text the field holds for the writer: empty while the hint shows.
    QString valueText() const;

    // The fill: one SELECT of the row; shows the column in black, or the
    // hint in grey when it is empty, and then raises NoData.
    virtual void dbDisplayData();
    // Empties the field without writing; shows no hint.
    virtual void ClearField();

signals:
    void TextChanged();
    void NoData();
    void FocusLost();
    void FocusReceived();

protected:
    // The key check; a text area accepts a key of 0 (its query and writes
    // then find no row).
    virtual bool CheckFld();
    virtual void Event_TextChanged();
    virtual void Event_FocusReceived();
    virtual void Event_FocusLost();

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Empties a field that shows its hint, without writing, for the text
    // that goes in now.
    void takeHintAway();
    // After such text: the field holds a value, or shows its hint again
    // when nothing went in and it has no focus.
    void settleAfterInput();
    void dbUpdate();
    void setTextColor(const QColor& color);
    void showHint();

    QString m_hint;
    bool m_isEmptyField = false;
    bool m_showingHint = false;
    bool m_assigningHint = false;
};
