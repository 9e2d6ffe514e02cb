// The spell checker's language: the system locale's dictionary when one is
// installed, else en_US, else none at all.

#include "SpellChecker.h"

#include <gtest/gtest.h>

namespace {

// The locale's own language leads and en_US follows as the fallback. It is listed once when both
// are the same, and the C locale, which names no language, leaves en_US alone.
TEST(SpellCheckerLanguage, TheLocalesLanguageFirstThenEnUs)
{
    struct Case {
        const char* locale;
        QStringList languages;
    };
    const Case cases[] = {
        {"de_DE", {"de_DE", "en_US"}},
        {"en_GB", {"en_GB", "en_US"}},
        {"en_US", {"en_US"}},
        {"C", {"en_US"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpellChecker::LanguagesFor(QString::fromLatin1(c.locale)), c.languages) << c.locale;
}

TEST(SpellCheckerLanguage, ALocaleWithoutDictionaryFallsBackToEnUs)
{
    SpellChecker checker({QStringLiteral("xx_XX"), QStringLiteral("en_US")});
    ASSERT_TRUE(checker.waitLoaded());
    EXPECT_EQ(checker.language(), QStringLiteral("en_US"));
    // Without a dictionary every word counts as correct, so it is the rejected word that proves
    // en_US is in use.
    EXPECT_FALSE(checker.isCorrect(QStringLiteral("writter")));
    EXPECT_TRUE(checker.isCorrect(QStringLiteral("writer")));
}

TEST(SpellCheckerLanguage, NoDictionaryAtAllCountsEveryWordCorrect)
{
    SpellChecker checker({QStringLiteral("xx_XX")});
    // A failed load is no error for callers: they may go on asking, and no word is marked or given
    // suggestions.
    EXPECT_FALSE(checker.waitLoaded());
    EXPECT_EQ(checker.state(), SpellChecker::State::Unavailable);
    EXPECT_TRUE(checker.isCorrect(QStringLiteral("writter")));
    EXPECT_TRUE(checker.suggestions(QStringLiteral("writter")).isEmpty());
}

} // namespace
