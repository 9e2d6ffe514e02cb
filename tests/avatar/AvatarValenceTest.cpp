// The valence score: the line over the six source answers (weights 2, -1,
// -1 on each side, items of both signs), the same line again when the
// avatar is shown anew from its stored answers, the ratings that take no
// part, a refused duplicate, and the line without an avatar.

#include "AvatarFixture.h"

#include <QLabel>

namespace {

// The shipped items by their row in the popups (row 0 is "-- Select --").
enum Item { Select = 0, Dominant = 1, Frequent = 2, Occasional = 3, Rare = 4, Never = 5 };

QString Line(int enlivening, int depleting)
{
    const auto points = [](int n) { return QString::number(n) + (n == 1 ? QStringLiteral(" point") : QStringLiteral(" points")); };
    return QStringLiteral("Score: Enlivening %1, Depleting %2").arg(points(enlivening), points(depleting));
}

class AvatarValence : public AvatarTest {
protected:
    QString line() const { return form->lblScoreValence()->text(); }
    // The writer's choices: external members 0 to 2, then internal ones.
    void rate(const std::array<Item, 6>& items)
    {
        for (int i = 0; i < 3; ++i) {
            member("ExternalSource", i)->setCurrentIndex(items[size_t(i)]);
            member("InternalSource", i)->setCurrentIndex(items[size_t(i) + 3]);
        }
    }
};

TEST_F(AvatarValence, TheLineAddsThePositiveProductsToEnliveningAndTheOthersToDepleting)
{
    struct Case {
        const char* what;
        std::array<Item, 6> items; // ExternalSource 0..2, InternalSource 0..2
        int enlivening;
        int depleting;
    };
    const Case cases[] = {
        {"nothing chosen", {Select, Select, Select, Select, Select, Select}, 0, 0},
        {"the worked example", {Dominant, Select, Occasional, Select, Frequent, Select}, 6, 3},
        {"negative points under the weight -1 enliven", {Select, Never, Select, Select, Select, Rare}, 3, 0},
        {"negative points under the weight 2 deplete twice", {Rare, Select, Select, Never, Select, Select}, 0, 6},
        {"one point", {Select, Rare, Select, Select, Select, Select}, 1, 0},
        {"the same item on both sides counts twice", {Dominant, Select, Select, Dominant, Select, Select}, 12, 0},
        {"every answer given", {Dominant, Frequent, Occasional, Frequent, Never, Rare}, 6 + 4 + 2 + 1, 2 + 1},
    };
    const qint64 a = AddAvatar(idea, QStringLiteral("Ann"));
    const qint64 b = AddAvatar(idea, QStringLiteral("Ben"), Shipped::Antagonist);
    open();
    for (const Case& c : cases) {
        choose(a);
        rate(c.items);
        EXPECT_EQ(line(), Line(c.enlivening, c.depleting)) << c.what;
        // Shown again from what was stored: the same line.
        choose(b);
        EXPECT_EQ(line(), Line(0, 0)) << c.what;
        choose(a);
        EXPECT_EQ(line(), Line(c.enlivening, c.depleting)) << c.what;
        rate({Select, Select, Select, Select, Select, Select});
    }
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(AvatarValence, OnePointIsOnePointAnyOtherNumberPoints)
{
    const qint64 a = AddAvatar(idea, QStringLiteral("Ann"));
    open();
    choose(a);
    rate({Select, Rare, Select, Select, Select, Select});
    EXPECT_EQ(line(), QStringLiteral("Score: Enlivening 1 point, Depleting 0 points"));
    rate({Dominant, Select, Select, Select, Select, Occasional});
    EXPECT_EQ(line(), QStringLiteral("Score: Enlivening 6 points, Depleting 1 point"));
}

TEST_F(AvatarValence, TheOtherRatingsLeaveTheLineAsItIs)
{
    const qint64 a = AddAvatar(idea, QStringLiteral("Ann"));
    open();
    choose(a);
    rate({Dominant, Select, Select, Select, Select, Select});
    for (const char* array : {"popExtSubSource", "popIntSubSource", "popTime", "popDegree", "BreakDownRT", "BreakDownDT"}) {
        member(array, 0)->setCurrentIndex(2);
        EXPECT_EQ(line(), Line(6, 0)) << array;
    }
}

TEST_F(AvatarValence, ARefusedDuplicateCountsNothingAndAStoredValueWithoutItemCountsNothing)
{
    const qint64 a = AddAvatar(idea, QStringLiteral("Ann"));
    open();
    choose(a);
    rate({Dominant, Select, Select, Select, Select, Select});
    member("ExternalSource", 1)->setCurrentIndex(Dominant);
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("This value is already in use. Please use another value.")});
    EXPECT_EQ(line(), Line(6, 0));

    // Points that no item carries: the member shows no row and counts 0.
    Set(a, QStringLiteral("InternalSourcePerspectival"), 7);
    Set(a, QStringLiteral("InternalSourcePropositional"), 2);
    form->ctAvatarList1()->lbAvatar()->clearSelection();
    choose(a);
    EXPECT_EQ(member("InternalSource", 0)->currentIndex(), -1);
    EXPECT_EQ(line(), Line(6, 2));
}

TEST_F(AvatarValence, WithNoAvatarShownTheLineFollowsThePopupsAndStoresNothing)
{
    const qint64 a = AddAvatar(idea, QStringLiteral("Ann"));
    Set(a, QStringLiteral("ExternalSourceEnabling"), 3);
    open();
    choose(a);
    EXPECT_EQ(line(), Line(6, 0));
    // The popups go back to "-- Select --", and so does the line.
    form->ctAvatarList1()->lbAvatar()->clearSelection();
    EXPECT_EQ(line(), Line(0, 0));
    const QStringList before = Snapshot();
    rate({Select, Select, Frequent, Select, Select, Select});
    EXPECT_EQ(line(), Line(0, 2));
    EXPECT_EQ(Snapshot(), before);
}

} // namespace
