#pragma once

// What the synthesis tests share: the tool-form fixture on the synthesis
// form opened on a current idea, scenes with synthesis columns, the
// program-wide formula, and the writer's picks in the form.

#include "GlobalRoutines.h"
#include "TableWriteLog.h"
#include "ToolFormTest.h"
#include "ctSceneData.h"
#include "ctSceneEventSynthesis.h"
#include "ctScenes.h"
#include "qlnPopup.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>

// The writer clicks the scene's row in the form's list.
inline void ChooseScene(ctSceneEventSynthesis* f, qint64 scene)
{
    QTreeWidget* list = f->ctScenes1()->lbScenes();
    const qint64 row = ListBoxIndexOfRowTag(list, scene);
    ASSERT_GE(row, 0) << "scene " << scene << " is not listed";
    list->setCurrentItem(list->topLevelItem(int(row)));
}

class SynthesisTest : public ToolFormTest<ctSceneEventSynthesis> {
protected:
    qint64 idea = AddIdea(QStringLiteral("The idea"), {}, true);

    // A scene of the idea with the values of some of its columns.
    static qint64 AddScene(qint64 idea, const QString& caption, qint64 quadrant, qint64 commandment,
                           const ColumnValues& values = {}, bool foolscap = false)
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO Scenes (Idea_id, caption, Quadrants_id, FiveCommandments_id, "
                                     "isFoolscap) VALUES (?, ?, ?, ?, ?)"),
                      {idea, caption, quadrant, commandment, foolscap ? 1 : 0});
        const qint64 id = db.LastRowID();
        for (const auto& [column, value] : values)
            db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET %1=? WHERE id=?").arg(column), {value, id});
        return id;
    }
    static QVariant SceneColumn(const QString& column, qint64 id)
    {
        return ColumnValue(QStringLiteral("Scenes"), column, id);
    }

    // The program-wide formula: an invalid value removes its row.
    static void SetFormulaSetting(const QVariant& value)
    {
        db.ExecuteSQL(QStringLiteral("DELETE FROM SysSettings WHERE caption='SES_Formula'"));
        if (value.isValid())
            db.ExecuteSQL(QStringLiteral("INSERT INTO SysSettings (caption, value) VALUES ('SES_Formula', ?)"),
                          {value});
    }
    // Its value; an invalid value when there is no row.
    static QVariant FormulaSetting()
    {
        const DbRowSet rows = db.SelectSQL(QStringLiteral("SELECT value FROM SysSettings WHERE caption='SES_Formula'"));
        return rows.isEmpty() ? QVariant() : QVariant(rows.first().int64(0));
    }

    void chooseScene(qint64 scene) { ChooseScene(form.get(), scene); }

    ctSceneData* editor() const { return form->ctSceneData1(); }
    QString print() { return press(form->bntPrintSES(), QStringLiteral("Print Scene Event Synthesis")); }
};
