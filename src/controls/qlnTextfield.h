#pragma once

// The bound one-line text field. Its placeholder is QLineEdit's own (never
// part of the text). It holds a text of any length. It reads and writes
// only while its table has a current record (key not 0). Every change of
// its text writes it with one UPDATE and then raises TextChanged; in a run
// of keys close behind each other the UPDATE of a typed key begins on the
// statement thread as the text changes, so that the disk commits it while
// the text is laid out, and it is committed and told before TextChanged.

#include "DisplayDataFlag.h"
#include "qlnBinding.h"

#include <QLineEdit>

class qlnTextfield : public QLineEdit, public qlnBinding, public DisplayDataFlag {
    Q_OBJECT

public:
    explicit qlnTextfield(QWidget* parent = nullptr);

    virtual void dbDisplayData();
    virtual void ClearField();

signals:
    void TextChanged();
    void NoData();

protected:
    virtual bool CheckFld();
    virtual void Event_TextChanged();

    void keyPressEvent(QKeyEvent* event) override;

private:
    // The key's new text, about to be laid out: its write begins.
    void typedChange(const QString& text);
    void dbUpdate();

    // True while a key is handled whose write the statement thread takes
    // at once, awake as it is (DbStatementRun::Expect).
    bool m_writeAhead = false;
    // The text before the key: the same text checked again is no change.
    QString m_textBefore;
};
