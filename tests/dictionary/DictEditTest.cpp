// The dictionary entry editor: its modes, the saves into the right
// dictionary and the saves it refuses.

#include "DictionaryFixture.h"
#include "SignalCount.h"
#include "dlgDictEdit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Drives the dictionary entry editor through its widgets and checks what it shows, what it says
// and what it writes into the three databases. A test puts rows into db, dbs and dbu with Shipped,
// System and User, opens an editor on a key, fills it and clicks a button, then reads the rows
// back with SQL. The editor's key decides its mode: the row is looked for in dbs, then dbu, then
// db, and a special key starts a new entry. What the editor tells the user lands in the shared
// messages list, which gathers until it is cleared, so loops that count messages clear it on each
// pass.
class DictEdit : public DictionaryTest {
protected:
    // A shown editor for the key (shown without blocking: the save and the
    // buttons close it, or leave it open).
    std::unique_ptr<dlgDictEdit> Open(const QString& key)
    {
        auto dialog = std::make_unique<dlgDictEdit>();
        // The key goes in before the editor is shown, so a failing load has already left its
        // messages when Open returns.
        dialog->setFld(key);
        dialog->show();
        return dialog;
    }
    static void Type(dlgDictEdit& d, const QString& name, const QString& caption, const QString& content)
    {
        // Setting the widgets directly also works on a disabled field, so whether the user could
        // type there has to be checked apart, with isEnabled.
        d.txtFldName()->setText(name);
        d.txtCaption()->setText(caption);
        d.taContent()->setPlainText(content);
    }
    static QString Column(Database& d, const QString& column, qint64 id)
    {
        // A column name cannot be bound as a parameter, so it is put into the statement's text,
        // while the id is bound. The row must exist, because the first one is taken without asking
        // whether there is any.
        return d.SelectSQL(QStringLiteral("SELECT %1 FROM Dictionary WHERE id=?").arg(column), {id}).first().text(0);
    }
};

TEST_F(DictEdit, ANewEntry)
{
    // This key stands for no row: it puts the editor into its insert mode.
    auto d = Open(QStringLiteral("CreateNewEntry"));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Edit Dictionary"));
    EXPECT_TRUE(d->isModal());
    EXPECT_TRUE(d->txtFldName()->isVisible());
    EXPECT_TRUE(d->txtFldName()->isEnabled());
    EXPECT_TRUE(d->txtCaption()->isEnabled());
    EXPECT_TRUE(d->taContent()->isEnabled());
    EXPECT_EQ(d->txtFldName()->placeholderText(), QStringLiteral("Fieldname"));
    EXPECT_TRUE(d->txtFldName()->text().isEmpty());
    EXPECT_TRUE(d->cbSaveDefault()->isVisible());
    EXPECT_TRUE(d->cbSaveDefault()->isChecked());
    // Ticked but locked: the user cannot insert an entry without its defaults being saved too.
    EXPECT_FALSE(d->cbSaveDefault()->isEnabled());
    EXPECT_EQ(d->btnDBAction()->text(), QStringLiteral("Insert!"));
    // A new entry has no row yet, so no database is chosen for it when it opens.
    EXPECT_EQ(d->usrDB(), nullptr);
}

// Each key stands in a different combination of the dictionaries, which shows the order they are
// read in. Changed is in db and dbs, and the dbs row is shown; Both is in db and dbu, and the dbu
// row is shown.
TEST_F(DictEdit, TheModeFollowsWhereTheEntryStands)
{
    Shipped(QStringLiteral("Shipped"), QStringLiteral("Shipped caption"), QStringLiteral("shipped"));
    Shipped(QStringLiteral("Changed"), QStringLiteral("Changed caption"), QStringLiteral("shipped"));
    System(QStringLiteral("Changed"), QStringLiteral("My caption"), QStringLiteral("changed"));
    System(QStringLiteral("Orphan"), QStringLiteral("Orphan caption"), QStringLiteral("orphan"));
    User(QStringLiteral("Own"), QStringLiteral("Own caption"), QStringLiteral("own"));
    Shipped(QStringLiteral("Both"), QStringLiteral("Shipped both"), QStringLiteral("shipped"));
    User(QStringLiteral("Both"), QStringLiteral("Own both"), QStringLiteral("own"));

    // One key with the state its editor must open in. usrDB is compared as a pointer, so it must
    // be the very database object the entry was read from.
    struct Case {
        const char* key;
        const char* name;
        bool nameEnabled;
        const char* caption;
        const char* content;
        bool boxTicked;
        bool boxEnabled;
        Database* usrDB;
    } cases[] = {
        {"Shipped", "Shipped", false, "Shipped caption", "shipped", false, false, &db},
        {"Changed", "Changed", false, "My caption", "changed", false, false, &dbs},
        // Its own row names an entry of dbs whose shipped entry is gone.
        {"Orphan", "Orphan", false, "Orphan caption", "orphan", false, false, &dbs},
        {"Own", "Own", true, "Own caption", "own", true, true, &dbu},
        {"Both", "Both", true, "Own both", "own", true, true, &dbu},
        {"Nowhere", "", false, "", "", false, false, &db},
    };
    for (const Case& c : cases) {
        auto d = Open(QString::fromUtf8(c.key));
        // The key is added to each check because the loop would otherwise not tell which case
        // failed.
        EXPECT_EQ(d->txtFldName()->text(), QString::fromUtf8(c.name)) << c.key;
        EXPECT_EQ(d->txtFldName()->isEnabled(), c.nameEnabled) << c.key;
        EXPECT_EQ(d->txtCaption()->text(), QString::fromUtf8(c.caption)) << c.key;
        // The caption is locked for every existing entry, even the user's own, whose name can be
        // changed; only the content is open in all six cases.
        EXPECT_FALSE(d->txtCaption()->isEnabled()) << c.key;
        EXPECT_TRUE(d->taContent()->isEnabled()) << c.key;
        EXPECT_EQ(d->taContent()->toPlainText(), QString::fromUtf8(c.content)) << c.key;
        EXPECT_EQ(d->cbSaveDefault()->isChecked(), c.boxTicked) << c.key;
        EXPECT_EQ(d->cbSaveDefault()->isEnabled(), c.boxEnabled) << c.key;
        EXPECT_EQ(d->btnDBAction()->text(), QStringLiteral("Update")) << c.key;
        // Nowhere is in none of the dictionaries: its editor still opens for an update, with empty
        // fields and db as its database.
        EXPECT_EQ(d->usrDB(), c.usrDB) << c.key;
    }
    // Opening on an unknown key is silent as well, since the list was not cleared since the start
    // of the test.
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(DictEdit, ANewEntryGoesIntoTheUserDictionaryWithItsDefaults)
{
    auto d = Open(QStringLiteral("CreateNewEntry"));
    // The counter is connected before the click, because the save closes the editor within that
    // click and the signal would be missed afterwards.
    SignalCount closing(d.get(), &dlgDictEdit::Closing);
    Type(*d, QStringLiteral("MyTerm"), QStringLiteral("My term"), QStringLiteral("<p>mine</p>"));
    d->btnDBAction()->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(closing.count(), 1);
    const DbRowSet rows = dbu.SelectSQL(QStringLiteral("SELECT * FROM Dictionary"));
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows.first().text("fldName"), QStringLiteral("MyTerm"));
    EXPECT_EQ(rows.first().text("caption"), QStringLiteral("My term"));
    EXPECT_EQ(rows.first().text("content"), QStringLiteral("<p>mine</p>"));
    // The defaults are copies of the caption and content just typed, as the locked tick promised.
    EXPECT_EQ(rows.first().text("defCaption"), QStringLiteral("My term"));
    EXPECT_EQ(rows.first().text("defContent"), QStringLiteral("<p>mine</p>"));
    // Counts cannot be negative, so a sum of 0 proves that both other dictionaries stayed empty.
    EXPECT_EQ(Rows(db) + Rows(dbs), 0);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(DictEdit, ANewEntrysNameMustBeFreeInEveryDictionary)
{
    Shipped(QStringLiteral("InDb"), QStringLiteral("c"), QStringLiteral("x"));
    System(QStringLiteral("InDbs"), QStringLiteral("c"), QStringLiteral("x"));
    User(QStringLiteral("InDbu"), QStringLiteral("c"), QStringLiteral("x"));
    // One name is taken in each dictionary, so every one of the three checks has to refuse on its
    // own.
    for (const QString& name : {QStringLiteral("InDb"), QStringLiteral("InDbs"), QStringLiteral("InDbu")}) {
        messages->clear();
        auto d = Open(QStringLiteral("CreateNewEntry"));
        Type(*d, name, QStringLiteral("Caption"), QStringLiteral("<p>typed</p>"));
        d->btnDBAction()->click();
        ASSERT_EQ(messages->messages().size(), 1) << name.toStdString();
        EXPECT_EQ(messages->messages()[0].text, QStringLiteral("Error: The fieldname '%1' is already in use!").arg(name));
        EXPECT_EQ(messages->messages()[0].explanation, QStringLiteral("Please choose a different fieldname."));
        // Refused: nothing written, the editor open with what was typed.
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->txtFldName()->text(), name);
        EXPECT_EQ(d->taContent()->toPlainText(), QStringLiteral("<p>typed</p>"));
    }
    // The counts are still those of the three rows put in at the start: none of the refused
    // inserts got through.
    EXPECT_EQ(Rows(db), 1);
    EXPECT_EQ(Rows(dbs), 1);
    EXPECT_EQ(Rows(dbu), 1);
}

TEST_F(DictEdit, EveryFieldMustHoldSomething)
{
    // A single empty field is enough to refuse the entry. The last case holds one space in each
    // field and is accepted, so the check does not trim what was typed.
    const struct {
        const char* name;
        const char* caption;
        const char* content;
        bool accepted;
    } cases[] = {
        {"", "c", "x", false}, {"n", "", "x", false}, {"n", "c", "", false}, {" ", " ", " ", true}};
    for (const auto& c : cases) {
        messages->clear();
        auto d = Open(QStringLiteral("CreateNewEntry"));
        Type(*d, QString::fromUtf8(c.name), QString::fromUtf8(c.caption), QString::fromUtf8(c.content));
        // Asked directly before the click, the check must agree with what the button then does.
        // The two together may leave only one message, as the list compared below covers both.
        EXPECT_EQ(d->CheckFields(), c.accepted);
        d->btnDBAction()->click();
        EXPECT_EQ(d->isVisible(), !c.accepted);
        EXPECT_EQ(messages->texts(),
                  c.accepted ? QStringList() : QStringList{QStringLiteral("Please enter data for fieldname, caption and content")});
    }
    // Of the four cases only the one with the spaces was written.
    EXPECT_EQ(Rows(dbu), 1);
}

// The first save of an entry that stands only in db adds a copy to dbs; the second must find that
// copy and update it, not add another.
TEST_F(DictEdit, AChangedShippedEntryIsCopiedOnceAndThenUpdated)
{
    const qint64 shipped = Shipped(QStringLiteral("Theme"), QStringLiteral("Theme"), QStringLiteral("<p>shipped</p>"));
    {
        auto d = Open(QStringLiteral("Theme"));
        d->taContent()->setPlainText(QStringLiteral("<p>first change</p>"));
        d->btnDBAction()->click();
        EXPECT_FALSE(d->isVisible());
    }
    // This has to hold before going on, because the next line takes the first row for its id.
    ASSERT_EQ(Rows(dbs), 1);
    const qint64 copy = dbs.SelectSQL(QStringLiteral("SELECT id FROM Dictionary")).first().int64(0);
    EXPECT_EQ(Column(dbs, QStringLiteral("fldName"), copy), QStringLiteral("Theme"));
    EXPECT_EQ(Column(dbs, QStringLiteral("caption"), copy), QStringLiteral("Theme"));
    {
        auto d = Open(QStringLiteral("Theme"));
        EXPECT_EQ(d->usrDB(), &dbs);
        // The second editor works on the copy's id, not on the shipped row's, so its save becomes
        // an update of the copy.
        EXPECT_EQ(d->id(), copy);
        EXPECT_EQ(d->taContent()->toPlainText(), QStringLiteral("<p>first change</p>"));
        d->taContent()->setPlainText(QStringLiteral("<p>second change</p>"));
        d->btnDBAction()->click();
        EXPECT_FALSE(d->isVisible());
    }
    EXPECT_EQ(Rows(dbs), 1);
    EXPECT_EQ(Column(dbs, QStringLiteral("content"), copy), QStringLiteral("<p>second change</p>"));
    // The shipped row keeps its content through both saves.
    EXPECT_EQ(Column(db, QStringLiteral("content"), shipped), QStringLiteral("<p>shipped</p>"));
    EXPECT_TRUE(messages->texts().isEmpty());
}

// The entry stands in dbs alone, with no row in db to go back to; the save must still reach the
// same row by its id and keep its name.
TEST_F(DictEdit, AnOrphanedSystemEntryCanStillBeSaved)
{
    const qint64 id = System(QStringLiteral("Gone"), QStringLiteral("Gone"), QStringLiteral("<p>old</p>"));
    auto d = Open(QStringLiteral("Gone"));
    d->taContent()->setPlainText(QStringLiteral("<p>new</p>"));
    d->btnDBAction()->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(Column(dbs, QStringLiteral("content"), id), QStringLiteral("<p>new</p>"));
    EXPECT_EQ(Column(dbs, QStringLiteral("fldName"), id), QStringLiteral("Gone"));
}

TEST_F(DictEdit, AUserEntryIsUpdatedInPlaceAndKeepsItsDefaults)
{
    // The defaults differ from the caption and content, so a save that wrote over them would show.
    const qint64 id = User(QStringLiteral("Mine"), QStringLiteral("Mine"), QStringLiteral("<p>now</p>"),
                           QStringLiteral("Default caption"), QStringLiteral("<p>default</p>"));
    // Both passes save the same row, first unticked, then ticked. The content follows each time,
    // while the stored defaults stay the same whatever the box says.
    for (bool ticked : {false, true}) {
        auto d = Open(QStringLiteral("Mine"));
        d->cbSaveDefault()->setChecked(ticked);
        d->taContent()->setPlainText(ticked ? QStringLiteral("<p>ticked</p>") : QStringLiteral("<p>unticked</p>"));
        d->btnDBAction()->click();
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(Column(dbu, QStringLiteral("content"), id),
                  ticked ? QStringLiteral("<p>ticked</p>") : QStringLiteral("<p>unticked</p>"));
        EXPECT_EQ(Column(dbu, QStringLiteral("defCaption"), id), QStringLiteral("Default caption"));
        EXPECT_EQ(Column(dbu, QStringLiteral("defContent"), id), QStringLiteral("<p>default</p>"));
    }
    // Reset brings back the default content.
    messages->answerNext(DialogButton::Action);
    // The row now holds the ticked content, so the default text can only come from the reset.
    auto d = Open(QStringLiteral("Mine"));
    d->Button3()->click();
    EXPECT_EQ(d->taContent()->toPlainText(), QStringLiteral("<p>default</p>"));
    EXPECT_EQ(Rows(dbu), 1);
}

TEST_F(DictEdit, AUserEntryCanBeRenamedOnlyToAFreeName)
{
    Shipped(QStringLiteral("Shipped"), QStringLiteral("c"), QStringLiteral("x"));
    System(QStringLiteral("Changed"), QStringLiteral("c"), QStringLiteral("x"));
    const qint64 mine = User(QStringLiteral("Mine"), QStringLiteral("Mine"), QStringLiteral("<p>mine</p>"));
    User(QStringLiteral("Other"), QStringLiteral("Other"), QStringLiteral("<p>other</p>"));

    // The three names are taken in db, dbs and dbu in turn, so a rename is checked against every
    // dictionary, as an insert is.
    for (const QString& taken : {QStringLiteral("Shipped"), QStringLiteral("Changed"), QStringLiteral("Other")}) {
        messages->clear();
        auto d = Open(QStringLiteral("Mine"));
        d->txtFldName()->setText(taken);
        d->btnDBAction()->click();
        EXPECT_TRUE(d->isVisible()) << taken.toStdString();
        EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Error: The fieldname '%1' is already in use!").arg(taken)});
        // The row is read back as well, since an editor left open does not prove that nothing was
        // written.
        EXPECT_EQ(Column(dbu, QStringLiteral("fldName"), mine), QStringLiteral("Mine"));
    }

    messages->clear();
    auto d = Open(QStringLiteral("Mine"));
    d->txtFldName()->setText(QStringLiteral("Renamed"));
    d->btnDBAction()->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(Column(dbu, QStringLiteral("fldName"), mine), QStringLiteral("Renamed"));
}

// The name is in use in db too, yet it is the entry's own and unchanged, so the check for a free
// name must not refuse it. Renaming another entry to such a name is refused.
TEST_F(DictEdit, AUserEntryThatAlsoStandsInDbIsSavedUnderItsOwnName)
{
    Shipped(QStringLiteral("Both"), QStringLiteral("Shipped"), QStringLiteral("<p>shipped</p>"));
    const qint64 mine = User(QStringLiteral("Both"), QStringLiteral("Mine"), QStringLiteral("<p>mine</p>"));
    auto d = Open(QStringLiteral("Both"));
    d->taContent()->setPlainText(QStringLiteral("<p>changed</p>"));
    d->btnDBAction()->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(Column(dbu, QStringLiteral("content"), mine), QStringLiteral("<p>changed</p>"));
}

TEST_F(DictEdit, AFailedWriteKeepsTheEditorOpen)
{
    auto d = Open(QStringLiteral("CreateNewEntry"));
    Type(*d, QStringLiteral("MyTerm"), QStringLiteral("My term"), QStringLiteral("<p>mine</p>"));
    // Closed only after the editor is open and filled, so that the failures come from the save and
    // not from the load.
    dbu.Close();
    d->btnDBAction()->click();
    const QStringList texts = messages->texts();
    // Both texts are read by index below, so the test stops here if either is missing.
    ASSERT_EQ(texts.size(), 2);
    // The check of dbu fails, then the insert itself.
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Error: ")));
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("DB Error: ")));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->taContent()->toPlainText(), QStringLiteral("<p>mine</p>"));
}

// A name check that cannot read db is reported but does not count as a name in use, so the entry
// still goes into dbu.
TEST_F(DictEdit, AFailingCheckOfDbDoesNotStopTheInsert)
{
    db.Close();
    auto d = Open(QStringLiteral("CreateNewEntry"));
    Type(*d, QStringLiteral("MyTerm"), QStringLiteral("My term"), QStringLiteral("<p>mine</p>"));
    d->btnDBAction()->click();
    // The list also covers the opening of the editor, so the one message is the failed check and
    // the insert adds none.
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts()[0].startsWith(QStringLiteral("Error: ")));
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(Rows(dbu), 1);
}

TEST_F(DictEdit, AFailingLoadShowsWhatCouldBeRead)
{
    Shipped(QStringLiteral("Theme"), QStringLiteral("Theme"), QStringLiteral("<p>shipped</p>"));
    // Closed before the editor opens, so that reading dbs fails during the load itself.
    dbs.Close();
    auto d = Open(QStringLiteral("Theme"));
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts()[0].startsWith(QStringLiteral("Error: ")));
    // dbs counts as holding nothing, so dbu was read next and held nothing.
    EXPECT_EQ(d->usrDB(), &db);
    EXPECT_EQ(d->taContent()->toPlainText(), QStringLiteral("<p>shipped</p>"));
}

TEST_F(DictEdit, ResetAsksAndPutsBackTheShippedDefaults)
{
    // The shipped row has a default content but a null default caption, so the reset has to find
    // its caption elsewhere.
    Shipped(QStringLiteral("Theme"), QStringLiteral("Shipped caption"), QStringLiteral("<p>shipped</p>"), QVariant(),
            QStringLiteral("<p>shipped default</p>"));
    System(QStringLiteral("Theme"), QStringLiteral("My caption"), QStringLiteral("<p>mine</p>"));
    auto d = Open(QStringLiteral("Theme"));

    // The answer is queued before the click, because the question is asked and answered while the
    // click is still running.
    messages->answerNext(DialogButton::Cancel);
    d->Button3()->click();
    EXPECT_EQ(d->taContent()->toPlainText(), QStringLiteral("<p>mine</p>"));
    ASSERT_EQ(messages->messages().size(), 1);
    const RecordedMessage& ask = messages->messages()[0];
    EXPECT_EQ(ask.text, QStringLiteral("Are you sure you want to reset your content to default content?"));
    EXPECT_EQ(ask.explanation, QStringLiteral("This can't be undone."));
    EXPECT_EQ(ask.dialog.actionCaption, QStringLiteral("Reset"));

    messages->answerNext(DialogButton::Action);
    d->Button3()->click();
    // With no default caption stored, the shipped row's own caption is put back, while the content
    // comes from its default.
    EXPECT_EQ(d->txtCaption()->text(), QStringLiteral("Shipped caption"));
    EXPECT_EQ(d->taContent()->toPlainText(), QStringLiteral("<p>shipped default</p>"));
    // Nothing is written by the reset itself.
    EXPECT_EQ(dbs.SelectSQL(QStringLiteral("SELECT content FROM Dictionary")).first().text(0), QStringLiteral("<p>mine</p>"));

    // On a new entry it empties the fields.
    auto fresh = Open(QStringLiteral("CreateNewEntry"));
    Type(*fresh, QStringLiteral("n"), QStringLiteral("c"), QStringLiteral("x"));
    messages->answerNext(DialogButton::Action);
    // There is no stored entry to take defaults from, so the caption and content typed above are
    // cleared.
    fresh->Button3()->click();
    EXPECT_TRUE(fresh->txtCaption()->text().isEmpty());
    EXPECT_TRUE(fresh->taContent()->toPlainText().isEmpty());
}

TEST_F(DictEdit, CancelWritesNothing)
{
    Shipped(QStringLiteral("Theme"), QStringLiteral("Theme"), QStringLiteral("<p>shipped</p>"));
    auto d = Open(QStringLiteral("Theme"));
    SignalCount closing(d.get(), &dlgDictEdit::Closing);
    d->taContent()->setPlainText(QStringLiteral("<p>changed</p>"));
    d->Button2()->click();
    EXPECT_FALSE(d->isVisible());
    // The signal comes on a cancel just as it does on a save, so it does not tell that anything
    // was stored.
    EXPECT_EQ(closing.count(), 1);
    // A save would have put a copy of the shipped entry into dbs, so an empty dbs shows that the
    // change was dropped.
    EXPECT_EQ(Rows(dbs), 0);
}

} // namespace
