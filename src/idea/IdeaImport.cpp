#include "IdeaImport.h"

#include "GlobalRoutines.h"
#include "Globals.h"
#include "InsertReader.h"
#include "ctIdea.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <optional>

namespace {

const QString kIdea = QStringLiteral("Idea");
const QString kScenes = QStringLiteral("Scenes");
const QString kTPPC = QStringLiteral("TPPC");
const QString kAvatar = QStringLiteral("Avatar");
const QString kAvatarArchetype = QStringLiteral("AvatarArchetype");

// What went wrong, shown once the transaction has been rolled back.
struct Failure {
    QString plainMessage;  // a plain box first, when not empty
    QString corruptMember; // then the member's caution, when not empty
};

void show(const Failure& failure)
{
    if (!failure.plainMessage.isEmpty())
        MsgBox(failure.plainMessage);
    if (!failure.corruptMember.isEmpty())
        ShowCautionMessage(QStringLiteral("Error while importing"),
                           QStringLiteral("Import for table '") + failure.corruptMember
                               + QStringLiteral("' seems to be corrupt."));
}

// A new parent row: its new key and the idOrigin the file gave it.
struct Parent {
    qint64 newId;
    std::optional<qint64> origin;
};

int columnIndex(const InsertStatement& st, const QString& column)
{
    for (int i = 0; i < st.columns.size(); ++i)
        if (st.columns.at(i).compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant valueOf(const InsertStatement& st, const QString& column)
{
    const int i = columnIndex(st, column);
    return i < 0 ? QVariant() : st.values.at(i);
}

void setValue(InsertStatement& st, const QString& column, const QVariant& value)
{
    const int i = columnIndex(st, column);
    if (i >= 0) {
        st.values[i] = value;
        return;
    }
    st.columns << column;
    st.values << value;
}

// A key as the checked file gives it: a whole number (NULL, a text and a
// fraction give none). SQLite keeps a whole-valued number of an INTEGER
// column as that integer, so that counts too; a text that the column reads
// as a number the check has already made that number.
std::optional<qint64> keyOf(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::LongLong)
        return v.toLongLong();
    if (v.metaType().id() == QMetaType::Double) {
        const double d = v.toDouble();
        if (d >= -9223372036854775808.0 && d < 9223372036854775808.0 && qint64(d) == d)
            return qint64(d);
    }
    return std::nullopt;
}

class Importer {
public:
    explicit Importer(const QJsonObject& file)
        : m_file(file)
    {
    }

    // Runs every member inside one transaction; nothing is shown here.
    std::optional<Failure> run()
    {
        try {
            Transaction tx(db);
            if (auto f = runMembers())
                return f; // rolled back as tx leaves the scope
            tx.commit();
        } catch (const DbError& e) {
            return Failure{QStringLiteral("DB Error: ") + e.message(), QString()};
        }
        return std::nullopt;
    }

    int leftOut() const { return m_leftOut; }

private:
    // The member's checked statements, or the failure. A member other than
    // "Idea" without "INSERT INTO " is skipped, whatever else it holds.
    std::optional<Failure> read(const QString& member, QList<InsertStatement>& statements)
    {
        statements.clear();
        const QJsonValue value = m_file.value(member);
        if (value.isUndefined())
            return std::nullopt; // the optional members count as empty
        if (!value.isString())
            return Failure{QString(), member};
        const QString text = value.toString();
        if (member != kIdea && !text.contains(QStringLiteral("INSERT INTO "), Qt::CaseInsensitive))
            return std::nullopt;
        if (!InsertReader().read(text, statements))
            return Failure{QString(), member};
        try {
            if (!InsertReader::check(statements, member, db))
                return Failure{QString(), member};
        } catch (const DbError& e) {
            return Failure{QStringLiteral("Error: ") + e.message(), QString()};
        }
        if (member == kIdea && statements.isEmpty())
            return Failure{QString(), member};
        return std::nullopt;
    }

    // Inserts a row; a refused insert fails its member.
    std::optional<Failure> insert(const QString& member, const InsertStatement& st, qint64* newId = nullptr)
    {
        try {
            InsertReader::insert(db, st);
            if (newId)
                *newId = db.LastRowID();
        } catch (const DbError& e) {
            return Failure{QStringLiteral("DB Error: ") + e.message(), member};
        }
        return std::nullopt;
    }

    // Scenes or avatars: the rows of the exported idea go to the new one.
    std::optional<Failure> runParents(const QString& member, QList<Parent>& parents)
    {
        parents.clear();
        QList<InsertStatement> statements;
        if (auto f = read(member, statements))
            return f;
        if (statements.isEmpty())
            return std::nullopt;
        // The exported idea's key, as the newest row of the member gives it.
        const std::optional<qint64> oldIdea = keyOf(valueOf(statements.last(), QStringLiteral("Idea_id")));
        for (InsertStatement& st : statements) {
            if (keyOf(valueOf(st, QStringLiteral("Idea_id"))) != oldIdea) {
                ++m_leftOut;
                continue;
            }
            setValue(st, QStringLiteral("Idea_id"), m_newIdea);
            qint64 id = 0;
            if (auto f = insert(member, st, &id))
                return f;
            parents.append({id, keyOf(valueOf(st, QStringLiteral("idOrigin")))});
        }
        return std::nullopt;
    }

    // Plot turns or archetypes: each to the first new parent (lowest new
    // key) whose idOrigin the file gave as its parent key.
    std::optional<Failure> runChildren(const QString& member, const QString& parentColumn,
                                       const QList<Parent>& parents)
    {
        QList<InsertStatement> statements;
        if (auto f = read(member, statements))
            return f;
        // The first parent of each idOrigin, so that each row finds its
        // parent at once, whatever the number of parents.
        QHash<qint64, qint64> firstByOrigin;
        firstByOrigin.reserve(parents.size());
        for (const Parent& p : parents)
            if (p.origin && !firstByOrigin.contains(*p.origin))
                firstByOrigin.insert(*p.origin, p.newId);
        for (InsertStatement& st : statements) {
            const std::optional<qint64> oldParent = keyOf(valueOf(st, parentColumn));
            const auto parent = oldParent ? firstByOrigin.constFind(*oldParent) : firstByOrigin.constEnd();
            if (parent == firstByOrigin.constEnd()) {
                ++m_leftOut;
                continue;
            }
            setValue(st, parentColumn, *parent);
            if (auto f = insert(member, st))
                return f;
        }
        return std::nullopt;
    }

    std::optional<Failure> runMembers()
    {
        QList<InsertStatement> ideas;
        if (auto f = read(kIdea, ideas))
            return f;
        for (InsertStatement& st : ideas) {
            // The writer's current project stays the only one.
            setValue(st, QStringLiteral("currentproject"), qint64(0));
            if (auto f = insert(kIdea, st, &m_newIdea))
                return f;
        }
        QList<Parent> parents;
        if (auto f = runParents(kScenes, parents))
            return f;
        if (auto f = runChildren(kTPPC, QStringLiteral("Scenes_id"), parents))
            return f;
        if (auto f = runParents(kAvatar, parents))
            return f;
        if (auto f = runChildren(kAvatarArchetype, QStringLiteral("Avatar_id"), parents))
            return f;
        return std::nullopt;
    }

    const QJsonObject& m_file;
    qint64 m_newIdea = 0;
    int m_leftOut = 0;
};

enum class Parsed { Object, NotJson, NotAnObject };

Parsed parse(QByteArray bytes, QJsonObject& object)
{
    // A byte-order mark that another editor may have put in front.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error == QJsonParseError::NoError) {
        if (!doc.isObject())
            return Parsed::NotAnObject;
        object = doc.object();
        return Parsed::Object;
    }
    // Qt reads only an object or an array as a document; a lone string or
    // number is well-formed JSON all the same, just not an export.
    const QJsonDocument wrapped = QJsonDocument::fromJson("[" + bytes + "]", &error);
    if (error.error == QJsonParseError::NoError && wrapped.array().size() == 1)
        return Parsed::NotAnObject;
    return Parsed::NotJson;
}

} // namespace

bool IdeaImport::Run(const QByteArray& fileBytes)
{
    QJsonObject file;
    switch (parse(fileBytes, file)) {
    case Parsed::NotJson:
        MsgBox(QStringLiteral("Ooops - the format of the input file is not correct!"));
        return false;
    case Parsed::NotAnObject:
        MsgBox(QStringLiteral("Ooops - this seems not to be the correct input!"));
        return false;
    case Parsed::Object:
        break;
    }
    if (!ctIdea::ImportIsCorrect(file)) {
        MsgBox(QStringLiteral("Ooops - this seems not to be the correct input!"));
        return false;
    }
    Importer importer(file);
    if (const std::optional<Failure> failure = importer.run()) {
        show(*failure);
        return false;
    }
    if (importer.leftOut() > 0)
        ShowCautionMessage(QStringLiteral("Some rows were left out"),
                           QStringLiteral("%1 row(s) of the file belong to no scene, avatar or idea of the file and "
                                          "were not imported.")
                               .arg(importer.leftOut()));
    MsgBox(QStringLiteral("Success: Idea was imported!"));
    return true;
}
