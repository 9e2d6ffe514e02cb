#pragma once

// The bound one-line text field. Its placeholder is QLineEdit's own (never
// part of the text). It holds a text of any length. It reads and writes
// only while its table has a current record (key not 0). Every change of
// its text writes it with one UPDATE and then raises TextChanged.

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

private:
    void dbUpdate();
};
