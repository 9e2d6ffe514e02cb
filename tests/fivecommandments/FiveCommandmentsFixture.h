#pragma once

// What the five-commandments tests share: the tool-form fixture on the
// five-commandments form opened on a current idea, scenes and plot turns
// put in and read back, and what the writer does and sees in the form.

#include "GlobalRoutines.h"
#include "HeaderPicture.h"
#include "TableWriteLog.h"
#include "ToolFormTest.h"
#include "WidgetDriver.h"
#include "ctFiveCommandments.h"
#include "ctSceneData.h"
#include "ctScenes.h"
#include "qlnPopup.h"
#include "qlnRadioGroup.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

// The writer clicks the scene's row in the form's scene list.
inline void ChooseScene(ctFiveCommandments* form, qint64 scene)
{
    QTreeWidget* list = form->ctScenes1()->lbScenes();
    const qint64 row = ListBoxIndexOfRowTag(list, scene);
    ASSERT_GE(row, 0) << "scene " << scene << " is not listed";
    list->setCurrentItem(list->topLevelItem(int(row)));
}

class FiveCommandmentsTest : public ToolFormTest<ctFiveCommandments> {
protected:
    qint64 idea = 0;

    void SetUp() override { idea = AddIdea(QStringLiteral("Story"), {}, true); }

    // A scene of the idea with the values of some of its columns.
    static qint64 AddScene(qint64 ideaId, const QString& caption, const ColumnValues& values = {})
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO Scenes (Idea_id, caption, Quadrants_id, FiveCommandments_id) "
                                     "VALUES (?, ?, 1, 1)"),
                      {ideaId, caption});
        const qint64 id = db.LastRowID();
        for (const auto& [column, value] : values)
            db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET %1=? WHERE id=?").arg(column), {value, id});
        return id;
    }
    qint64 AddScene(const QString& caption, const ColumnValues& values = {}) { return AddScene(idea, caption, values); }
    static qint64 AddTPPC(qint64 scene, const QVariant& category, const QString& event)
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO TPPC (Scenes_id, tppccategory, tppcevent) VALUES (?, ?, ?)"),
                      {scene, category, event});
        return db.LastRowID();
    }
    static QVariant SceneColumn(const QString& column, qint64 id)
    {
        return ColumnValue(QStringLiteral("Scenes"), column, id);
    }
    static QVariant TPPCColumn(const QString& column, qint64 id) { return ColumnValue(QStringLiteral("TPPC"), column, id); }

    void chooseScene(qint64 scene) { ChooseScene(form.get(), scene); }
    // The writer clicks the plot turn's row in the list.
    void choosePlotTurn(qint64 tppc)
    {
        const qint64 row = ListBoxIndexOfRowTag(form->lbTPPC(), tppc);
        ASSERT_GE(row, 0) << "plot turn " << tppc << " is not listed";
        form->lbTPPC()->setCurrentItem(form->lbTPPC()->topLevelItem(int(row)));
    }
    void showTab(int page) { form->tpFiveC()->setCurrentIndex(page); }

    // The rows of the plot-turn list: "event|PC".
    QStringList listed() const
    {
        QStringList out;
        const QTreeWidget* list = form->lbTPPC();
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(0) + QLatin1Char('|') + list->topLevelItem(i)->text(1);
        return out;
    }
    // The plot-turn group: "event|category row|action|delete enabled|details shown|selected row".
    QString group() const
    {
        const QTreeWidget* list = form->lbTPPC();
        const QTreeWidgetItem* current = list->selectedItems().isEmpty() ? nullptr : list->selectedItems().first();
        return QStringLiteral("%1|%2|%3|%4|%5|%6")
            .arg(form->tppcevent()->text())
            .arg(form->tppccategory()->currentIndex())
            .arg(form->btnTPPCAction()->text())
            .arg(form->btnTPPCDelete()->isEnabled() ? 1 : 0)
            .arg(form->btnTPPCDetails()->isHidden() ? 0 : 1)
            .arg(current ? list->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(current)) : -1);
    }
    // The writer fills the plot-turn group and presses its action button.
    void enterPlotTurn(const QString& event, int category)
    {
        form->tppcevent()->setText(event);
        form->tppccategory()->setCurrentIndex(category);
        form->btnTPPCAction()->click();
    }
    // The texts of the climax popup's rows with their tags: "text=tag".
    QStringList climaxRows() const
    {
        QStringList out;
        const qlnPopup* popup = form->fcclimax();
        for (int i = 0; i < popup->count(); ++i)
            out << popup->itemText(i) + QLatin1Char('=') + popup->itemData(i, RowTagRole).toString();
        return out;
    }
    QString print() { return press(form->bntPrintSES(), QStringLiteral("Print Five Commandments")); }
};

// The form opened on a scene, its "TPPC" tab shown.
class PlotTurnTabTest : public FiveCommandmentsTest {
protected:
    qint64 scene = 0;

    void SetUp() override
    {
        FiveCommandmentsTest::SetUp();
        scene = AddScene(QStringLiteral("S"));
        open();
        chooseScene(scene);
        showTab(ctFiveCommandments::TPPCPage);
    }
};
