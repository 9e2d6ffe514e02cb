// The string cipher that keeps the database key, and AddNull, which it uses.

#include "Errors.h"
#include "MyFunctions.h"
#include "Settings.h"

#include <gtest/gtest.h>

namespace {

const QString kKey = QStringLiteral("ABCDEFGHIJKLMNOP"); // codes 65 to 80

TEST(Cipher, EnciphersThreeDigitsACharacterWithTheKeyInTurn)
{
    // 'a' (97) + 'A' (65) = 162, 'b' (98) + 'B' (66) = 164.
    EXPECT_EQ(MyFunctions::EncryptWithKey(QStringLiteral("ab"), kKey), QStringLiteral("162164"));
    // Small sums get leading zeros: a tab (9) + 'A' (65) = 74.
    EXPECT_EQ(MyFunctions::EncryptWithKey(QStringLiteral("\t"), kKey), QStringLiteral("074"));
}

TEST(Cipher, TheSeventeenthCharacterUsesTheFirstKeyCharacterAgain)
{
    const QString plain = QString(17, QLatin1Char('x'));
    const QString digits = MyFunctions::EncryptWithKey(plain, kKey);
    ASSERT_EQ(digits.size(), 51);
    EXPECT_EQ(digits.mid(0, 3), digits.mid(48, 3));
    EXPECT_NE(digits.mid(0, 3), digits.mid(45, 3));
    EXPECT_EQ(MyFunctions::DecryptWithKey(digits, kKey), plain);
}

TEST(Cipher, EveryAsciiTextComesBackUnchanged)
{
    QString all;
    for (int c = 0; c < 128; ++c)
        all += QChar(c);
    for (const QString& text : {QString(), QStringLiteral("Qn8tR2wXy5Lb"), all}) {
        const QString digits = MyFunctions::EncryptWithKey(text, kKey);
        EXPECT_EQ(digits.size(), text.size() * 3);
        EXPECT_EQ(MyFunctions::DecryptWithKey(digits, kKey), text);
    }
}

TEST(Cipher, CodePointsAreCountedAsCharacters)
{
    // U+1F600 (above 999) cannot be enciphered in three digits; an umlaut can.
    EXPECT_EQ(MyFunctions::DecryptWithKey(MyFunctions::EncryptWithKey(QStringLiteral("ä"), kKey), kKey),
              QStringLiteral("ä"));
    EXPECT_THROW(MyFunctions::EncryptWithKey(QString::fromUcs4(U"\U0001F600"), kKey), ProgramError);
    // A sum just over 999 is refused rather than written as four digits.
    EXPECT_THROW(MyFunctions::EncryptWithKey(QString(QChar(999 - 65 + 1)), kKey), ProgramError);
    EXPECT_NO_THROW(MyFunctions::EncryptWithKey(QString(QChar(999 - 65)), kKey));
}

TEST(Cipher, DecipheringReadsShortAndOddGroups)
{
    EXPECT_EQ(MyFunctions::DecryptWithKey(QString(), kKey), QString());
    // A last group shorter than three digits reads as the number it holds:
    // "97" - 'B' (66) is 31.
    EXPECT_EQ(MyFunctions::DecryptWithKey(QStringLiteral("162"), kKey), QStringLiteral("a"));
    EXPECT_EQ(MyFunctions::DecryptWithKey(QStringLiteral("16297"), kKey), QStringLiteral("a") + QChar(31));
    EXPECT_EQ(MyFunctions::DecryptWithKey(QStringLiteral("162097"), kKey).size(), 2);
}

TEST(Cipher, TheBuildsStoredKeyDeciphersToTwelveCharacters)
{
    MyFunctions f;
    EXPECT_EQ(Settings::cipherKey().size(), 16);
    EXPECT_EQ(Settings::encipheredDatabaseKey().size(), 36);
    const QString key = f.DecryptF(Settings::encipheredDatabaseKey());
    EXPECT_EQ(key.size(), 12);
    EXPECT_EQ(f.EncryptF(key), Settings::encipheredDatabaseKey());
}

struct PadCase {
    qint64 value, width;
    const char* expected;
};

class AddNullCases : public ::testing::TestWithParam<PadCase> {};

TEST_P(AddNullCases, PadsWithLeadingZeros)
{
    EXPECT_EQ(MyFunctions().AddNull(GetParam().value, GetParam().width), QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, AddNullCases,
                         ::testing::Values(PadCase{7, 3, "007"}, PadCase{1234, 3, "1234"}, PadCase{5, 0, "5"},
                                           PadCase{5, -2, "5"}, PadCase{0, 2, "00"}, PadCase{-5, 3, "0-5"},
                                           PadCase{42, 2, "42"}));

} // namespace
