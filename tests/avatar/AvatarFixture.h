#pragma once

// What the avatar tool's tests share: the databases built from the real SQL
// (with the shipped roles, sexes and rating items), the recorded boxes, a
// current idea, a form opened as its window opens it, and small helpers to
// put avatars in, to drive the form and to read the list and the tables.

#include "FormBuilder.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "MyFunctions.h"
#include "PopupRows.h"
#include "QtPrinters.h"
#include "Quillnest.h"
#include "RecordingMessageService.h"
#include "TableWriteLog.h"
#include "TestEnvironment.h"
#include "ctAvatar.h"
#include "ctAvatarList.h"
#include "ctHTML.h"
#include "popValence.h"
#include "wAvatarDevelopment.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>

#include <functional>
#include <memory>

// Shipped rows the tests name.
namespace Shipped {
inline constexpr qint64 Protagonist = 1;
inline constexpr qint64 Antagonist = 2;
inline constexpr qint64 Mentor = 4;
inline constexpr qint64 Female = 1;
inline constexpr qint64 Male = 2;
// The methodology, its four core desires and some of their archetypes.
inline constexpr qint64 Jungian = 1;
inline constexpr qint64 Paradise = 1;
inline constexpr qint64 Mark = 2;
inline constexpr qint64 Belonging = 3;
inline constexpr qint64 Structure = 4;
inline constexpr qint64 Innocent = 1;
inline constexpr qint64 Explorer = 2;
inline constexpr qint64 Sage = 3;
inline constexpr qint64 Hero = 4;
inline constexpr qint64 Outlaw = 5;
inline constexpr qint64 Jester = 9;
inline constexpr qint64 Ruler = 12;
} // namespace Shipped

struct AvatarRows {
    // An avatar as the tool makes it: its idOrigin is its own key.
    static qint64 AddAvatar(qint64 idea, const QString& name, QVariant role = Shipped::Protagonist,
                            QVariant sex = Shipped::Female, const QVariant& want = QStringLiteral("a want"))
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO Avatar (Idea_id, AvatarName, AvatarRole_id, AvatarSex_id, "
                                     "AvatarAge, AvatarWant) VALUES (?, ?, ?, ?, '40', ?)"),
                      {idea, name, role, sex, want});
        const qint64 id = db.LastRowID();
        db.ExecuteSQL(QStringLiteral("UPDATE Avatar SET idOrigin=? WHERE id=?"), {id, id});
        return id;
    }
    static qint64 AddArchetype(qint64 avatar, const QString& category = QStringLiteral("Desire"))
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO AvatarArchetype (Avatar_id, CharacterArchetype_id, category) "
                                     "VALUES (?, 3, ?)"),
                      {avatar, category});
        return db.LastRowID();
    }
    static void Set(qint64 avatar, const QString& column, const QVariant& value)
    {
        db.ExecuteSQL(QStringLiteral("UPDATE Avatar SET %1=? WHERE id=?").arg(column), {value, avatar});
    }
    static qint64 Count(const QString& table, const QString& where = QStringLiteral("1"),
                        const QList<QVariant>& values = {})
    {
        return CountRows(table, where, values);
    }
    static QVariant Column(const QString& table, const QString& column, qint64 id)
    {
        return ColumnValue(table, column, id);
    }
    static qint64 ForeignKeysState() { return db.SelectSQL(QStringLiteral("PRAGMA foreign_keys")).first().int64(0); }
    // A trigger that refuses every write of the kind ("INSERT", "DELETE",
    // "UPDATE" or "UPDATE OF <column>") to the table.
    static void Refuse(const QString& kind, const QString& table = QStringLiteral("Avatar"))
    {
        static int n = 0;
        db.ExecuteSQL(QStringLiteral("CREATE TEMP TRIGGER refuse_%1 BEFORE %2 ON main.%3 BEGIN SELECT "
                                     "RAISE(ABORT, 'refused by the test'); END")
                          .arg(++n)
                          .arg(kind, table));
    }
    static void DropRefusals()
    {
        for (const DbRow& t : db.SelectSQL(
                 QStringLiteral("SELECT name FROM sqlite_temp_master WHERE type='trigger' AND name LIKE 'refuse_%'")))
            db.ExecuteSQL(QStringLiteral("DROP TRIGGER temp.%1").arg(t.text(0)));
    }
    // Every row of the writer's avatar tables and their key sequence: a
    // picture of the database to compare before and after.
    static QStringList Snapshot()
    {
        return TablesSnapshot({"Idea", "Avatar", "AvatarArchetype", "sqlite_sequence"});
    }
};

// The texts the writer types on the Avatar page, and the role and sex by id.
struct AvatarData {
    QString name = QStringLiteral("Mara");
    qint64 role = Shipped::Mentor;
    qint64 sex = Shipped::Female;
    QString age = QStringLiteral("about forty");
    QString want = QStringLiteral("the lighthouse back");
    QString need = QStringLiteral("to forgive her brother");
    QString desire = QStringLiteral("peace");
};

// Drives and reads one avatar form.
struct AvatarFormDriver {
    static void Pick(QComboBox* popup, qint64 tag)
    {
        popup->setCurrentIndex(int(PopupIndexOfRowTag(popup, tag)));
    }
    static void Type(ctAvatar* f, const AvatarData& d)
    {
        f->AvatarName()->setText(d.name);
        Pick(f->AvatarRole_id(), d.role);
        Pick(f->AvatarSex_id(), d.sex);
        f->AvatarAge()->setText(d.age);
        f->AvatarWant()->setText(d.want);
        f->AvatarNeed()->setText(d.need);
        f->AvatarDesire()->setText(d.desire);
    }
    static QTreeWidget* List(const ctAvatar* f) { return f->ctAvatarList1()->lbAvatar(); }
    // The names the list shows, in order.
    static QStringList Names(const ctAvatar* f)
    {
        QStringList out;
        for (int i = 0; i < List(f)->topLevelItemCount(); ++i)
            out << List(f)->topLevelItem(i)->text(0);
        return out;
    }
    // The id of the selected row, 0 for none.
    static qint64 Selected(const ctAvatar* f)
    {
        const QList<QTreeWidgetItem*> rows = List(f)->selectedItems();
        return rows.isEmpty() ? 0 : rows.first()->data(0, RowTagRole).toLongLong();
    }
    // The writer clicks the row of the avatar.
    static void Choose(ctAvatar* f, qint64 id)
    {
        const qint64 row = ListBoxIndexOfRowTag(List(f), id);
        ASSERT_GE(row, 0) << "avatar " << id << " is not listed";
        List(f)->setCurrentItem(List(f)->topLevelItem(int(row)));
    }
    static popValence* Member(const ctAvatar* f, const char* array, int index)
    {
        return Control<popValence>(f, QString::fromLatin1(array), index);
    }
    // The texts of a popup's rows, in order.
    static QStringList Rows(const QComboBox* popup)
    {
        QStringList out;
        for (int i = 0; i < popup->count(); ++i)
            out << popup->itemText(i);
        return out;
    }
    // The writer picks the row of the text.
    static void PickText(QComboBox* popup, const QString& text) { popup->setCurrentIndex(popup->findText(text)); }
    // The writer picks an archetype in the chooser: core desire, category
    // and characteristic, on the methodology shown.
    static void ChooseArchetype(ctAvatar* f, qint64 goal, const QString& category, qint64 archetype)
    {
        Pick(f->popCoreDesire(), goal);
        PickText(f->popCategory(), category);
        Pick(f->popCharacteristic(), archetype);
    }
    // The archetype list: each row's first cell, tag and own key.
    static QStringList ArchetypeNames(const ctAvatar* f)
    {
        QStringList out;
        for (int i = 0; i < f->lbArchetypes()->topLevelItemCount(); ++i)
            out << f->lbArchetypes()->topLevelItem(i)->text(0);
        return out;
    }
    static void ChooseListedArchetype(ctAvatar* f, int row)
    {
        f->lbArchetypes()->setCurrentItem(f->lbArchetypes()->topLevelItem(row));
    }
};

// The help keys a form raises, in order, for its scope.
class RaisedKeys {
public:
    explicit RaisedKeys(const ctAvatar* form)
        : m_connection(QObject::connect(form, &qlnHelpForm::GetHelp, [this](const QString& key) { m_keys << key; }))
    {
    }
    ~RaisedKeys() { QObject::disconnect(m_connection); }
    RaisedKeys(const RaisedKeys&) = delete;
    RaisedKeys& operator=(const RaisedKeys&) = delete;
    const QStringList& keys() const { return m_keys; }
    void clear() { m_keys.clear(); }

private:
    QStringList m_keys;
    QMetaObject::Connection m_connection;
};

class AvatarTest : public ::testing::Test, public AvatarRows, public AvatarFormDriver {
protected:
    TestDatabases databases;
    ScopedMessageRecorder messages;
    std::unique_ptr<ctAvatar> form;
    qint64 idea = 0;

    AvatarTest()
    {
        // Start-up makes the utility object before any window opens.
        if (!Funcs)
            Funcs = std::make_unique<MyFunctions>();
        idea = InsertIdea(QStringLiteral("The Lighthouse"), true);
        databases.refreshAppState();
    }

    // Builds the form and runs its opening, as the avatar window does;
    // beforeOpening runs on the form built, before its opening.
    void open(const std::function<void()>& beforeOpening = {})
    {
        form = std::make_unique<ctAvatar>();
        if (beforeOpening)
            beforeOpening();
        FormBuilder::RunOpening(form.get());
    }
    void type(const AvatarData& d = {}) { Type(form.get(), d); }
    void press() { form->btnAction()->click(); }
    void choose(qint64 id) { Choose(form.get(), id); }
    QStringList names() const { return Names(form.get()); }
    qint64 selected() const { return Selected(form.get()); }
    popValence* member(const char* array, int index) const { return Member(form.get(), array, index); }
    qint64 contextAvatar() const { return form->recordContext().CurrentAvatarID; }
};

// Avatar windows of the test's own, as the avatar tile opens them; they go
// with the test.
class AvatarWindowsTest : public AvatarTest {
protected:
    AvatarWindowsTest() { ctHTML::setVersionTextSource([] { return QStringLiteral("Debian GNU/Linux 12 linux"); }); }
    ~AvatarWindowsTest() override
    {
        for (wAvatarDevelopment* w : windows)
            delete w;
        ctHTML::setVersionTextSource(nullptr);
    }
    wAvatarDevelopment* make()
    {
        windows << new wAvatarDevelopment();
        return windows.last();
    }

    QList<QPointer<wAvatarDevelopment>> windows;
};
