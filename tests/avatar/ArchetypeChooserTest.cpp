// The archetype chooser: the four popups' rows, selections and enabled
// states and the archetype label after each of the writer's steps (also
// where QComboBox itself would raise nothing), the help key each step sets
// last, the characteristics' column per category, and a methodology the
// chooser does not know.

#include "AvatarFixture.h"

#include <QLabel>
#include <QTabWidget>

#include <functional>
#include <optional>

namespace {

// All that the tests compare of a popup, held in one value so that a single EXPECT_EQ covers the
// enabled state, the selection and the rows together.
struct PopupState {
    bool enabled = false;
    int row = 0;
    QStringList rows;
    bool operator==(const PopupState&) const = default;
};

// GoogleTest finds this operator through the type's namespace and prints both states with it when
// a comparison fails.
std::ostream& operator<<(std::ostream& out, const PopupState& p)
{
    return out << (p.enabled ? "enabled" : "disabled") << ", row " << p.row << ", rows ["
               << p.rows.join(QStringLiteral(" | ")).toStdString() << "]";
}

class ArchetypeChooser : public AvatarTest {
protected:
    static constexpr const char* kCore = "-- Core desire --";
    static constexpr const char* kCategory = "-- Category --";
    static constexpr const char* kCharacteristic = "-- Characteristic for the selected category --";

    ArchetypeChooser()
    {
        // A second methodology, known by its caption in small letters, with
        // one core desire and one archetype.
        db.ExecuteSQL(QStringLiteral("INSERT INTO CharacterMethodology (id, caption) VALUES (2, 'jungian')"));
        // Goals(2) therefore lists the placeholder and this one core desire, and choosing 9 leads
        // to archetype 90.
        db.ExecuteSQL(QStringLiteral("INSERT INTO CharacterGoal (id, CharacterMethodology_id, caption) VALUES (9, 2, "
                                     "'Second core desire')"));
        db.ExecuteSQL(QStringLiteral("INSERT INTO CharacterArchetype (id, CharacterGoal_id, CharacterMethodology_id, "
                                     "caption, gift) VALUES (90, 9, 2, 'Second', 'A gift of the second')"));
    }

    // Opens the form as its window does, with the keys it raises recorded,
    // and turns to the Archetype tab.
    void openOnArchetypeTab()
    {
        // Each call makes a new form, so a test can open it again for the next case. The recorder
        // is attached before the opening runs, so it also hears the keys raised while opening.
        form = std::make_unique<ctAvatar>();
        keys = std::make_unique<RaisedKeys>(form.get());
        FormBuilder::RunOpening(form.get());
        form->tpAvatarDev()->setCurrentIndex(4);
        // Messages from the opening are dropped; what a test finds later comes from its own steps.
        messages->clear();
    }

    static PopupState State(const QComboBox* popup) { return {popup->isEnabled(), popup->currentIndex(), Rows(popup)}; }

    // The shipped captions of the goals of a methodology, or a column of
    // the archetypes of a goal, after the popup's placeholder.
    static QStringList Listed(const char* placeholder, const QString& sql, const QList<QVariant>& values)
    {
        // The placeholder takes row 0, so the first record read stands at row 1, the second at row
        // 2 and so on.
        QStringList out{QString::fromLatin1(placeholder)};
        for (const DbRow& r : db.SelectSQL(sql, values))
            out << r.text(0);
        return out;
    }
    static QStringList Goals(qint64 methodology)
    {
        return Listed(kCore, QStringLiteral("SELECT caption FROM CharacterGoal WHERE CharacterMethodology_id=? ORDER BY id"),
                      {methodology});
    }
    static QStringList Traits(const QString& column, qint64 goal)
    {
        // The column's name goes in through arg() because an SQL parameter can stand for a value
        // but not for a column.
        return Listed(kCharacteristic,
                      QStringLiteral("SELECT %1 FROM CharacterArchetype WHERE CharacterGoal_id=? ORDER BY id").arg(column),
                      {goal});
    }
    // The order matters to the expected rows in the cases below: Desire is row 1, Fear row 5 and
    // Trap row 6.
    static QStringList Categories()
    {
        return {kCategory, "Desire", "Gift", "Strategy", "Action", "Fear", "Trap", "Shadow"};
    }
    // For id 2 this gives "2||CharacterMethodology".
    QString methodologyKey(qint64 id) const { return QString::number(id) + QStringLiteral("||CharacterMethodology"); }

    std::unique_ptr<RaisedKeys> keys;
};

// After opening, the first methodology is already chosen at row 1, so the core desires are
// enabled. The category popup is disabled but already holds its rows, while the characteristic
// popup has its placeholder alone, because its rows depend on both a core desire and a category.
TEST_F(ArchetypeChooser, OpensOnTheFirstMethodologyWithItsCoreDesiresAndTheOthersOnTheirPlaceholders)
{
    openOnArchetypeTab();
    EXPECT_EQ(Rows(form->popATMethodology()), (QStringList{"-- Methodology --", "Jungian", "jungian"}));
    EXPECT_EQ(form->popATMethodology()->currentIndex(), 1);
    // The tag is the record's id, which here happens to equal the row.
    EXPECT_EQ(PopupRowTag(form->popATMethodology(), 2), 2);
    EXPECT_EQ(State(form->popCoreDesire()), (PopupState{true, 0, Goals(Shipped::Jungian)}));
    EXPECT_EQ(PopupRowTag(form->popCoreDesire(), 1), Shipped::Paradise);
    EXPECT_EQ(State(form->popCategory()), (PopupState{false, 0, Categories()}));
    EXPECT_EQ(State(form->popCharacteristic()), (PopupState{false, 0, {kCharacteristic}}));
    EXPECT_TRUE(form->lblArchetype()->isHidden());
    EXPECT_EQ(form->fld(), methodologyKey(Shipped::Jungian));
}

// Runs a table of steps on a freshly opened form and compares the whole chooser after each one.
// The rows of disabled popups are compared too, so a change in when a popup is refilled or left
// alone shows up here.
TEST_F(ArchetypeChooser, EachStepEndsInItsSettledStateAndSetsItsKeyLast)
{
    // One step with what it must leave behind: the methodology's row, the states of the other
    // three popups, and whether the archetype label is visible. With label set, the key member is
    // not looked at and the raised key is compared with the Sage's page instead.
    struct Case {
        const char* what;
        // The steps before the one under test, and the step itself.
        std::function<void(ctAvatar*)> before;
        std::function<void(ctAvatar*)> step;
        int methodology;
        PopupState core, category, characteristic;
        bool label;
        // The key the step raised last; none: it raised no key.
        std::optional<QString> key;
    };
    const auto noSteps = [](ctAvatar*) {};
    // Leaves all four popups chosen, so the cases that start from it show what a step takes back.
    const auto sageChosen = [](ctAvatar* f) { ChooseArchetype(f, Shipped::Paradise, QStringLiteral("Fear"), Shipped::Sage); };
    // Stops one choice short of sageChosen. Paired cases that differ only in this show that going
    // back to a placeholder raises the methodology's key if a characteristic had been chosen, and
    // no key otherwise.
    const auto fearChosen = [](ctAvatar* f) {
        Pick(f->popCoreDesire(), Shipped::Paradise);
        PickText(f->popCategory(), QStringLiteral("Fear"));
    };
    const QString jungian = methodologyKey(Shipped::Jungian);
    // Paradise is row 1 and Mark row 2 of the Jungian core desires, and the Sage is row 3 of
    // Paradise's characteristics. A step back disables the popups that depend on it and puts them
    // on row 0, but leaves the old rows in the characteristic popup: after sageChosen, methodology
    // 2 brings its own core desires while the fears of Paradise stay listed. Choosing Mark under
    // Fear keeps the category at row 5 and refills the characteristics from Mark.
    const QList<Case> cases = {
        {"a methodology chosen", sageChosen, [](ctAvatar* f) { f->popATMethodology()->setCurrentIndex(2); }, 2,
         {true, 0, Goals(2)}, {false, 0, Categories()}, {false, 0, Traits("fear", Shipped::Paradise)}, false,
         methodologyKey(2)},
        {"the placeholder methodology chosen", sageChosen,
         [](ctAvatar* f) { f->popATMethodology()->setCurrentIndex(0); }, 0, {false, 0, Goals(Shipped::Jungian)},
         {false, 0, Categories()}, {false, 0, Traits("fear", Shipped::Paradise)}, false, QString()},
        {"a core desire chosen, no category", noSteps, [](ctAvatar* f) { Pick(f->popCoreDesire(), Shipped::Mark); },
         1, {true, 2, Goals(Shipped::Jungian)}, {true, 0, Categories()}, {false, 0, {kCharacteristic}}, false,
         std::nullopt},
        {"another core desire chosen under a category", sageChosen,
         [](ctAvatar* f) { Pick(f->popCoreDesire(), Shipped::Mark); }, 1, {true, 2, Goals(Shipped::Jungian)},
         {true, 5, Categories()}, {true, 0, Traits("fear", Shipped::Mark)}, false, jungian},
        {"a category chosen", [](ctAvatar* f) { Pick(f->popCoreDesire(), Shipped::Paradise); },
         [](ctAvatar* f) { PickText(f->popCategory(), QStringLiteral("Desire")); }, 1,
         {true, 1, Goals(Shipped::Jungian)}, {true, 1, Categories()}, {true, 0, Traits("desire", Shipped::Paradise)},
         false, jungian},
        {"another category chosen", sageChosen, [](ctAvatar* f) { PickText(f->popCategory(), QStringLiteral("Trap")); },
         1, {true, 1, Goals(Shipped::Jungian)}, {true, 6, Categories()}, {true, 0, Traits("trap", Shipped::Paradise)},
         false, jungian},
        {"a characteristic chosen", fearChosen, [](ctAvatar* f) { Pick(f->popCharacteristic(), Shipped::Sage); }, 1,
         {true, 1, Goals(Shipped::Jungian)}, {true, 5, Categories()}, {true, 3, Traits("fear", Shipped::Paradise)},
         true, std::nullopt /* the archetype's page: below */},
        {"the category back on its placeholder after a characteristic", sageChosen,
         [](ctAvatar* f) { f->popCategory()->setCurrentIndex(0); }, 1, {true, 1, Goals(Shipped::Jungian)},
         {true, 0, Categories()}, {false, 0, Traits("fear", Shipped::Paradise)}, false, jungian},
        {"the category back on its placeholder, no characteristic", fearChosen,
         [](ctAvatar* f) { f->popCategory()->setCurrentIndex(0); }, 1, {true, 1, Goals(Shipped::Jungian)},
         {true, 0, Categories()}, {false, 0, Traits("fear", Shipped::Paradise)}, false, std::nullopt},
        {"the core desire back on its placeholder after a characteristic", sageChosen,
         [](ctAvatar* f) { f->popCoreDesire()->setCurrentIndex(0); }, 1, {true, 0, Goals(Shipped::Jungian)},
         {false, 0, Categories()}, {false, 0, Traits("fear", Shipped::Paradise)}, false, jungian},
        {"the core desire back on its placeholder, no category",
         [](ctAvatar* f) { Pick(f->popCoreDesire(), Shipped::Paradise); },
         [](ctAvatar* f) { f->popCoreDesire()->setCurrentIndex(0); }, 1, {true, 0, Goals(Shipped::Jungian)},
         {false, 0, Categories()}, {false, 0, {kCharacteristic}}, false, std::nullopt},
    };
    for (const Case& c : cases) {
        openOnArchetypeTab();
        c.before(form.get());
        // Drops the keys of the opening and of the preparing steps, so that the last key, or the
        // lack of one, belongs to the step under test.
        keys->clear();
        c.step(form.get());
        EXPECT_EQ(form->popATMethodology()->currentIndex(), c.methodology) << c.what;
        EXPECT_EQ(State(form->popCoreDesire()), c.core) << c.what;
        EXPECT_EQ(State(form->popCategory()), c.category) << c.what;
        EXPECT_EQ(State(form->popCharacteristic()), c.characteristic) << c.what;
        EXPECT_EQ(!form->lblArchetype()->isHidden(), c.label) << c.what;
        if (c.label) {
            // An assertion that stops the test, because last() must not be called on an empty
            // list.
            ASSERT_FALSE(keys->keys().isEmpty()) << c.what;
            EXPECT_EQ(keys->keys().last(), QStringLiteral("html||") + form->HTMLArchetype(Shipped::Sage)) << c.what;
        } else if (c.key) {
            ASSERT_FALSE(keys->keys().isEmpty()) << c.what;
            EXPECT_EQ(keys->keys().last(), *c.key) << c.what;
        } else {
            // The whole list is compared, so a key raised and then followed by another would fail
            // as well.
            EXPECT_EQ(keys->keys(), QStringList()) << c.what;
        }
        EXPECT_TRUE(messages->texts().isEmpty()) << c.what;
    }
}

// Neither 90 nor 91 brings other names, so their labels are the bare caption. The Sage does have
// them, and its label adds them in parentheses.
TEST_F(ArchetypeChooser, TheArchetypesLabelIsItsCaptionWithItsOtherNamesInParentheses)
{
    db.ExecuteSQL(QStringLiteral("INSERT INTO CharacterArchetype (id, CharacterGoal_id, CharacterMethodology_id, "
                                 "caption, captionalternate, gift) VALUES (91, 9, 2, 'Third', '', 'A gift of the third')"));
    openOnArchetypeTab();
    form->popATMethodology()->setCurrentIndex(2);
    ChooseArchetype(form.get(), 9, QStringLiteral("Gift"), 90);
    EXPECT_EQ(form->lblArchetype()->text(), QStringLiteral("Second"));
    // Changes the characteristic alone, under the same core desire and category, so the label has
    // to follow that one popup.
    Pick(form->popCharacteristic(), 91);
    EXPECT_EQ(form->lblArchetype()->text(), QStringLiteral("Third"));

    // Returning to the Jungian methodology clears the choices below it, so the core desire and
    // category are chosen anew before the Sage.
    form->popATMethodology()->setCurrentIndex(1);
    ChooseArchetype(form.get(), Shipped::Paradise, QStringLiteral("Gift"), Shipped::Sage);
    EXPECT_EQ(form->lblArchetype()->text(), QStringLiteral("Sage (Scholar, Detective)"));
    EXPECT_FALSE(form->lblArchetype()->isHidden());
}

// The caption decides which categories are offered: "jungian" gets the full list in the cases
// above, "Twelve Houses" gets a message and the placeholder alone. The methodology's key is set
// all the same.
TEST_F(ArchetypeChooser, AMethodologyOtherThanJungianOffersNoCategory)
{
    db.ExecuteSQL(QStringLiteral("INSERT INTO CharacterMethodology (id, caption) VALUES (3, 'Twelve Houses')"));
    openOnArchetypeTab();
    // Row 3, after the placeholder, the shipped methodology and the fixture's second one.
    form->popATMethodology()->setCurrentIndex(3);
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Ooops - I don't know this Archetype!")});
    EXPECT_EQ(Rows(form->popCategory()), QStringList{kCategory});
    EXPECT_EQ(form->fld(), methodologyKey(3));
}

TEST_F(ArchetypeChooser, WithoutMethodologiesItStandsOnItsPlaceholdersAndRaisesTheEmptyKey)
{
    // Deleted before the form opens, since the opening fills the methodology popup.
    db.ExecuteSQL(QStringLiteral("DELETE FROM CharacterMethodology"));
    openOnArchetypeTab();
    EXPECT_EQ(Rows(form->popATMethodology()), QStringList{"-- Methodology --"});
    EXPECT_EQ(form->popATMethodology()->currentIndex(), 0);
    EXPECT_FALSE(form->popCoreDesire()->isEnabled());
    EXPECT_FALSE(form->popCategory()->isEnabled());
    EXPECT_FALSE(form->popCharacteristic()->isEnabled());
    // With no row to take an id from, the key carries 0: "0||CharacterMethodology".
    EXPECT_EQ(form->fld(), methodologyKey(0));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(ArchetypeChooser, AFailedReadStillLeavesEachPopupItsPlaceholderAndASelection)
{
    openOnArchetypeTab();
    // Renamed once the form is open, so that the read of the characteristics fails and not the
    // opening.
    db.ExecuteSQL(QStringLiteral("ALTER TABLE CharacterArchetype RENAME TO CharacterArchetypeGone"));
    Pick(form->popCoreDesire(), Shipped::Paradise);
    PickText(form->popCategory(), QStringLiteral("Gift"));
    // The two picks together give exactly one message, and the popup below is still enabled on its
    // placeholder rather than left without a selection.
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().first().startsWith(QStringLiteral("Error: ")));
    EXPECT_EQ(State(form->popCharacteristic()), (PopupState{true, 0, {kCharacteristic}}));
    // Gives the table its name back for whatever reads the database after this.
    db.ExecuteSQL(QStringLiteral("ALTER TABLE CharacterArchetypeGone RENAME TO CharacterArchetype"));
}

} // namespace
