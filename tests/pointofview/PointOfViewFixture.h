#pragma once

// What the point-of-view tests share: the tool-form fixture on the
// point-of-view form, and the summary it shows.

#include "TableWriteLog.h"
#include "ToolFormTest.h"
#include "ctPointOfView.h"
#include "qlnRadioGroup.h"

#include <QPlainTextEdit>
#include <QRadioButton>

class PointOfViewTest : public ToolFormTest<ctPointOfView> {
protected:
    QString summary() const { return form->taAuthorSam()->toPlainText(); }
    QString print() { return press(form->Button1(), QStringLiteral("Print Point Of View")); }
};
