/*
 * Loads Enchant and a dictionary on a thread of the checker's own and answers spelling questions
 * on the user-interface thread. The constructor starts the thread, which fills a Loaded and queues
 * takeLoaded; that joins the thread, then moves the dictionary into m_enchant and sets the state.
 * Until then isCorrect, suggestions and accept return before they reach Enchant. The join stands
 * between the loader's write to m_loaded and its reading, so no lock is needed.
 */
#include "SpellChecker.h"

#include "Log.h"
#include "SharedLibrary.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMetaObject>

#include <enchant.h>

namespace {

// Enchant's functions, from the library loaded by the first checker's
// loader thread: the program's start does not load it, nor the dictionary
// modules it brings. Once loaded it stays for the run.
struct EnchantLibrary {
    decltype(&enchant_broker_init) broker_init = nullptr;
    decltype(&enchant_broker_free) broker_free = nullptr;
    decltype(&enchant_broker_dict_exists) broker_dict_exists = nullptr;
    decltype(&enchant_broker_request_dict) broker_request_dict = nullptr;
    decltype(&enchant_broker_free_dict) broker_free_dict = nullptr;
    decltype(&enchant_dict_check) dict_check = nullptr;
    decltype(&enchant_dict_suggest) dict_suggest = nullptr;
    decltype(&enchant_dict_free_string_list) dict_free_string_list = nullptr;
    decltype(&enchant_dict_add) dict_add = nullptr;
    decltype(&enchant_dict_add_to_session) dict_add_to_session = nullptr;

    // The library, or null when it cannot be loaded (why tells why).
    static const EnchantLibrary* Get(QString& why);
};

constexpr const char* kEnchantLibrary = "libenchant-2.so.2";

const EnchantLibrary* EnchantLibrary::Get(QString& why)
{
    // Later checkers share this table. A failed load is remembered too: loaded stays false for the
    // run, and a later call fills why again.
    static EnchantLibrary l;
    // Loaded once, by the first loader thread to ask; it stays for the run.
    static const bool loaded = LoadLibrary(kEnchantLibrary,
                                           {Function(l.broker_init, "enchant_broker_init"),
                                            Function(l.broker_free, "enchant_broker_free"),
                                            Function(l.broker_dict_exists, "enchant_broker_dict_exists"),
                                            Function(l.broker_request_dict, "enchant_broker_request_dict"),
                                            Function(l.broker_free_dict, "enchant_broker_free_dict"),
                                            Function(l.dict_check, "enchant_dict_check"),
                                            Function(l.dict_suggest, "enchant_dict_suggest"),
                                            Function(l.dict_free_string_list, "enchant_dict_free_string_list"),
                                            Function(l.dict_add, "enchant_dict_add"),
                                            Function(l.dict_add_to_session, "enchant_dict_add_to_session")})
                               != nullptr;
    if (!loaded)
        why = QStringLiteral("the Enchant library (%1) cannot be loaded").arg(QLatin1String(kEnchantLibrary));
    return loaded ? &l : nullptr;
}

} // namespace

// One checker's broker and dictionary. The dictionary is freed before the broker that issued it,
// and the null tests cover a load that stopped partway.
struct SpellChecker::Enchant {
    const EnchantLibrary* lib = nullptr;
    EnchantBroker* broker = nullptr;
    EnchantDict* dict = nullptr;
    ~Enchant()
    {
        if (dict)
            lib->broker_free_dict(broker, dict);
        if (broker)
            lib->broker_free(broker);
    }
};

// What the loader leaves for the user-interface thread.
struct SpellChecker::Loaded {
    // Set even after a failed load, so takeLoaded looks at its dict to tell the outcome.
    std::unique_ptr<Enchant> enchant;
    QString language;
    QString why; // why there is no dictionary
};

namespace {

SpellChecker* s_program = nullptr;
bool s_endAdded = false;
bool s_ended = false;

// Qt runs this while the application object is destroyed; deleting the checker waits for its
// loader thread.
void endProgramChecker()
{
    delete s_program;
    s_program = nullptr;
    s_ended = true;
}

void replaceProgramChecker(const QStringList& languages)
{
    // The old checker's destructor joins its loader, so the old load has ended before the new one
    // starts. References from an earlier Program() call end here.
    delete s_program;
    s_program = new SpellChecker(languages);
    if (!s_endAdded) {
        qAddPostRoutine(endProgramChecker);
        s_endAdded = true;
    }
}

} // namespace

SpellChecker& SpellChecker::Program()
{
    // What is torn down after the application's end gets a checker that
    // loads nothing.
    if (!s_program)
        replaceProgramChecker(s_ended ? QStringList() : DefaultLanguages());
    return *s_program;
}

void SpellChecker::Restart(const QStringList& languages)
{
    replaceProgramChecker(languages.isEmpty() ? DefaultLanguages() : languages);
}

QStringList SpellChecker::DefaultLanguages() { return LanguagesFor(QLocale::system().name()); }

QStringList SpellChecker::LanguagesFor(const QString& localeName)
{
    QStringList languages;
    // "de_DE" gives de_DE and en_US, "en_US" gives en_US once, and "C" has no underscore and gives
    // en_US alone.
    if (localeName.contains(QLatin1Char('_')))
        languages << localeName;
    if (!languages.contains(QStringLiteral("en_US")))
        languages << QStringLiteral("en_US");
    return languages;
}

SpellChecker::SpellChecker(const QStringList& languages, QObject* parent)
    : QObject(parent)
    , m_languages(languages)
{
    // Without languages no thread starts, the state is final at once and nothing is logged.
    if (languages.isEmpty()) {
        m_state = State::Unavailable;
        return;
    }
    m_loader = std::thread([this, languages] {
        auto loaded = std::make_unique<Loaded>();
        loaded->enchant = std::make_unique<Enchant>();
        Enchant& e = *loaded->enchant;
        // Without the library, Get has said why.
        e.lib = EnchantLibrary::Get(loaded->why);
        // The broker is assigned inside the condition, so the branch below runs with a working
        // broker or not at all.
        if (e.lib && !(e.broker = e.lib->broker_init())) {
            loaded->why = QStringLiteral("Enchant could not start");
        } else if (e.lib) {
            for (const QString& language : languages) {
                const QByteArray tag = language.toUtf8();
                if (!e.lib->broker_dict_exists(e.broker, tag.constData()))
                    continue;
                // A dictionary that exists can still fail to load; the loop then tries the next
                // language.
                e.dict = e.lib->broker_request_dict(e.broker, tag.constData());
                if (e.dict) {
                    loaded->language = language;
                    break;
                }
            }
            if (!e.dict)
                loaded->why = QStringLiteral("no dictionary for %1 is installed")
                                  .arg(languages.join(QStringLiteral(" or ")));
        }
        m_loaded = std::move(loaded);
        // Queued, takeLoaded runs on the checker's thread; called directly it would make this
        // thread join itself.
        QMetaObject::invokeMethod(this, &SpellChecker::takeLoaded, Qt::QueuedConnection);
    });
}

SpellChecker::~SpellChecker()
{
    // Destroying a joinable std::thread would end the program. Qt drops a queued takeLoaded with
    // its receiver.
    if (m_loader.joinable())
        m_loader.join();
}

void SpellChecker::takeLoaded()
{
    // Both waitLoaded and the queued call come here; the join leaves m_loader unjoinable, so the
    // second one does nothing.
    if (!m_loader.joinable())
        return;
    m_loader.join();
    std::unique_ptr<Loaded> loaded = std::move(m_loaded);
    if (loaded->enchant->dict) {
        m_enchant = std::move(loaded->enchant);
        m_language = loaded->language;
        m_state = State::Ready;
        // State and dictionary are in place by now, so a slot can call isCorrect and get a real
        // answer.
        emit Ready();
    } else {
        m_state = State::Unavailable;
        SystemLog(QStringLiteral("Spell checking is off: ") + loaded->why);
    }
}

bool SpellChecker::waitLoaded()
{
    takeLoaded();
    return isReady();
}

QString SpellChecker::normalized(const QString& word)
{
    // The typographic apostrophe as the dictionaries spell it.
    QString w = word;
    // A word typed with either apostrophe thus shares one entry in m_verdicts.
    w.replace(QChar(0x2019), QLatin1Char('\''));
    return w;
}

bool SpellChecker::isCorrect(const QString& word)
{
    if (!isReady() || word.isEmpty())
        return true;
    const QString w = normalized(word);
    const auto known = m_verdicts.constFind(w);
    if (known != m_verdicts.cend())
        return *known;
    // Enchant takes the length in bytes of UTF-8: "für" has 3 letters but 4 bytes. Its answer is 0
    // for a known word, positive for an unknown one and negative for an error.
    const QByteArray utf8 = w.toUtf8();
    // A failure of the check counts as correct: nothing is marked.
    const bool correct = m_enchant->lib->dict_check(m_enchant->dict, utf8.constData(), utf8.size()) <= 0;
    m_verdicts.insert(w, correct);
    return correct;
}

QStringList SpellChecker::suggestions(const QString& word, int max)
{
    QStringList out;
    if (!isReady() || word.isEmpty())
        return out;
    const QByteArray utf8 = normalized(word).toUtf8();
    size_t count = 0;
    char** list = m_enchant->lib->dict_suggest(m_enchant->dict, utf8.constData(), utf8.size(), &count);
    // A null list, or a max of 0, gives no suggestions. The strings are copied, so Enchant's list
    // can be freed after the loop.
    for (size_t i = 0; list && i < count && out.size() < max; ++i)
        out << QString::fromUtf8(list[i]);
    if (list)
        m_enchant->lib->dict_free_string_list(m_enchant->dict, list);
    return out;
}

void SpellChecker::addToDictionary(const QString& word) { accept(word, false); }

void SpellChecker::ignore(const QString& word) { accept(word, true); }

void SpellChecker::accept(const QString& word, bool forTheRunAlone)
{
    if (!isReady() || word.isEmpty())
        return;
    const QByteArray utf8 = normalized(word).toUtf8();
    (forTheRunAlone ? m_enchant->lib->dict_add_to_session : m_enchant->lib->dict_add)(m_enchant->dict, utf8.constData(), utf8.size());
    // The word's forms in other letter case may have changed with it.
    m_verdicts.clear();
    // Sent after the clearing, so a slot that asks again gets a fresh verdict.
    emit WordsAccepted(word);
}
