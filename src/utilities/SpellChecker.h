#pragma once

// The program's one spell checker, on Enchant: Enchant finds the dictionary
// (Hunspell's, by default), makes the suggestions and keeps the writer's
// personal word list (in the user's configuration folder, kept across
// starts). The language is the system locale's when a dictionary for it is
// installed, else en_US; with none of them, spell checking is off for the
// run: every word counts as correct, nothing is suggested, and the log says
// once why.
//
// The Enchant library and the dictionary load on a thread of their own,
// begun by the first call of Program() (the first spell-checked area), so
// that neither the start nor the opening of a window waits for them; until
// the dictionary is loaded every word counts as correct and Ready() tells
// when it is. Everything else runs on the
// user-interface thread. The checker reads and writes no database.

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <thread>

class SpellChecker : public QObject {
    Q_OBJECT

public:
    enum class State { Loading, Ready, Unavailable };

    // The program's checker, made (and its dictionary's load begun) at the
    // first call.
    static SpellChecker& Program();
    // Puts a new checker in place of the program's, as a new start of the
    // program would (the personal word list is read again), trying the
    // languages in order; none given: the system locale's, then en_US.
    // The areas made after it use the new one.
    static void Restart(const QStringList& languages = {});
    // The languages the program tries: the system locale's, then en_US.
    static QStringList DefaultLanguages();
    // The same for a locale of the name ("de_DE"; "C" names no language).
    static QStringList LanguagesFor(const QString& localeName);

    explicit SpellChecker(const QStringList& languages, QObject* parent = nullptr);
    ~SpellChecker() override;
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

    State state() const { return m_state; }
    bool isReady() const { return m_state == State::Ready; }
    // Waits until the load has ended, one way or the other; true when the
    // dictionary is ready. Ready() has been raised when it returns.
    bool waitLoaded();
    // The dictionary's language ("en_US"), empty until it is ready.
    QString language() const { return m_language; }

    // Whether the word is spelled right, or counts as such: true while no
    // dictionary is ready. Answers are kept for the run.
    bool isCorrect(const QString& word);
    // The dictionary's suggestions for the word, best first (at most max).
    QStringList suggestions(const QString& word, int max = 8);
    // Adds the word to the writer's personal word list, kept across starts.
    void addToDictionary(const QString& word);
    // Accepts the word for the rest of the run.
    void ignore(const QString& word);

signals:
    // The dictionary has loaded: the words checked before counted as
    // correct and are to be checked again.
    void Ready();
    // The word, and its forms in other letter case, may now count as
    // correct (added or ignored): the words marked before are to be asked
    // again.
    void WordsAccepted(const QString& word);

private:
    struct Loaded;
    void takeLoaded();
    // Adds the word to the personal word list, or for the run alone.
    void accept(const QString& word, bool forTheRunAlone);
    static QString normalized(const QString& word);

    QStringList m_languages;
    State m_state = State::Loading;
    QString m_language;
    std::thread m_loader;
    std::unique_ptr<Loaded> m_loaded; // written by the loader, taken after its end
    struct Enchant;
    std::unique_ptr<Enchant> m_enchant;
    QHash<QString, bool> m_verdicts;
};
