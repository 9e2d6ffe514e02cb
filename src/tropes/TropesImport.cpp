#include "TropesImport.h"

#include "GlobalRoutines.h"
#include "Globals.h"
#include "InsertReader.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <optional>

namespace {

const QString kScenes = QStringLiteral("TropeScenes");
const QString kTropes = QStringLiteral("TropeTropes");
// The explanation of a refused trope member, as the program has always
// worded it.
const QString kTropesCorrupt = QStringLiteral("Import for table 'TropTropes' seems to be corrupt.");

// What went wrong, shown once the transaction has been rolled back.
struct Failure {
    QString plainMessage; // a plain box first, when not empty
    QString explanation;  // of the caution "Error while importing"
};

void show(const Failure& failure)
{
    if (!failure.plainMessage.isEmpty())
        MsgBox(failure.plainMessage);
    ShowCautionMessage(QStringLiteral("Error while importing"), failure.explanation);
}

// The reader of the export's statements: names with doubled quotes, a
// signed number, the last semicolon optional.
InsertReader reader()
{
    InsertReaderOptions options;
    options.doubledQuotesInNames = true;
    options.finalSemicolonOptional = true;
    options.plusSign = true;
    return InsertReader(options);
}

// Reads and checks the member's statements for its table.
std::optional<Failure> readMember(const QJsonObject& file, const QString& table, const QString& explanation,
                                  QList<InsertStatement>& statements)
{
    try {
        if (!reader().read(file.value(table).toString(), statements)
            || !InsertReader::check(statements, table, db))
            return Failure{QString(), explanation};
    } catch (const DbError& e) {
        return Failure{QStringLiteral("Error: ") + e.message(), explanation};
    }
    return std::nullopt;
}

// The statement's value of the column set, the column added when missing.
void bind(InsertStatement& st, const QString& column, const QVariant& value)
{
    for (int i = 0; i < st.columns.size(); ++i)
        if (st.columns.at(i).compare(column, Qt::CaseInsensitive) == 0) {
            st.values[i] = value;
            return;
        }
    st.columns << column;
    st.values << value;
}

std::optional<Failure> importRows(const QJsonObject& file)
{
    QList<InsertStatement> scenes;
    if (auto f = readMember(file, kScenes, QString(), scenes))
        return f;
    if (scenes.size() != 1)
        return Failure{QString(), QString()};
    QList<InsertStatement> tropes;
    if (file.value(kTropes).toString().contains(QStringLiteral("INSERT INTO "), Qt::CaseInsensitive))
        if (auto f = readMember(file, kTropes, kTropesCorrupt, tropes))
            return f;

    QString explanation;
    try {
        Transaction tx(db);
        InsertReader::insert(db, scenes.first());
        const qint64 scene = db.LastRowID();
        explanation = kTropesCorrupt;
        for (InsertStatement& st : tropes) {
            bind(st, QStringLiteral("TropeScenes_id"), scene);
            InsertReader::insert(db, st);
        }
        tx.commit();
    } catch (const DbError& e) {
        return Failure{QStringLiteral("DB Error: ") + e.message(), explanation};
    }
    return std::nullopt;
}

} // namespace

bool TropesImport::IsCorrect(const QJsonObject& file) { return file.contains(kScenes) && file.contains(kTropes); }

TropesImport::Result TropesImport::Run(const QByteArray& fileBytes)
{
    QByteArray bytes = fileBytes;
    // A byte-order mark that another editor may have put in front.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        MsgBox(QStringLiteral("Ooops - the format of the input file is not correct!"));
        return Result::Failed;
    }
    const QJsonObject file = doc.object();
    if (!IsCorrect(file))
        return Result::NotAnExport;
    if (const std::optional<Failure> failure = importRows(file)) {
        show(*failure);
        return Result::Failed;
    }
    return Result::Imported;
}
