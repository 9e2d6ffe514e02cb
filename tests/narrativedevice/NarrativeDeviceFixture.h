#pragma once

// What the narrative-device tests share: the tool-form fixture on the
// narrative-device form, and content genres for its templates.

#include "TableWriteLog.h"
#include "ToolFormTest.h"
#include "ctNarrativeDevice.h"
#include "qlnButtonEnlargeTA.h"
#include "qlnRadioGroup.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"

#include <QRadioButton>

class NarrativeDeviceTest : public ToolFormTest<ctNarrativeDevice> {
protected:
    // A content genre with its caption and core need.
    static qint64 AddGenre(const QString& caption, const QString& need)
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO ContentGenre (caption, need) VALUES (?, ?)"), {caption, need});
        return db.LastRowID();
    }
    QString print() { return press(form->btnPrintND(), QStringLiteral("Print Narrative Device")); }
};
