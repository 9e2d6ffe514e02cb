/*
 * Holds helpers shared across the program: message boxes, row lookups by tag, and SQL text for
 * rows. The boxes pass their text or request on to the message service, and the caution boxes
 * build theirs with CautionRequest. The lookups compare through tagValue, so a tag reads the same
 * in each control. RowToDictionary produces the form that SQLInsertFromDictionary turns into a
 * statement, and dbExecuteScript runs SQL text on the global db.
 */
#include "GlobalRoutines.h"

#include "Errors.h"
#include "Globals.h"
#include "MessageService.h"

#include <QComboBox>
#include <QListWidget>
#include <QLocale>
#include <QTreeWidget>

#include <cmath>

namespace {
MessageDialogRequest CautionRequest(const QString& message, const QString& explanation, const QString& actionCaption)
{
    MessageDialogRequest request;
    request.icon = DialogIcon::Caution;
    request.message = message;
    request.explanation = explanation;
    request.actionCaption = actionCaption;
    return request;
}
} // namespace

void MsgBox(const QString& text) { Messages().plainMessage(text); }

void ShowCautionMessage(const QString& message, const QString& explanation)
{
    Messages().messageDialog(CautionRequest(message, explanation, QStringLiteral("OK")));
}

void MsgBoxWhileTyping(const QString& text, QWidget* field) { Messages().plainMessageWhileTyping(text, field); }

void ShowCautionMessageWhileTyping(const QString& message, const QString& explanation, QWidget* field)
{
    Messages().messageDialogWhileTyping(CautionRequest(message, explanation, QStringLiteral("OK")), field);
}

bool AskConfirmation(const QString& message, const QString& explanation, const QString& actionCaption)
{
    MessageDialogRequest request = CautionRequest(message, explanation, actionCaption);
    request.cancelVisible = true;
    // A result other than the action button counts as a refusal.
    return Messages().messageDialog(request) == DialogButton::Action;
}

// Rows without a tag, or with text that is no number, read as 0, so a lookup of 0 stops at the
// first such row as well.
static qint64 tagValue(const QVariant& tag)
{
    if (!tag.isValid())
        return 0;
    bool ok = false;
    const qint64 n = tag.toLongLong(&ok);
    if (ok)
        return n;
    // A tag such as "12.0" or " 7" still reads as its number; text that is
    // no number at all reads as 0.
    const double d = tag.toString().trimmed().toDouble(&ok);
    // The cast cuts the fraction off: the text "12.9" reads as 12.
    return ok ? qint64(d) : 0;
}

qint64 PopupIndexOfRowTag(const QComboBox* popup, qint64 value)
{
    if (!popup)
        throw MissingObject(QStringLiteral("popup menu"));
    for (int i = 0; i < popup->count(); ++i)
        if (tagValue(popup->itemData(i, RowTagRole)) == value)
            return i;
    return -1;
}

qint64 ListBoxIndexOfRowTag(const QListWidget* listBox, qint64 value)
{
    if (!listBox)
        throw MissingObject(QStringLiteral("list box"));
    for (int i = 0; i < listBox->count(); ++i)
        if (tagValue(listBox->item(i)->data(RowTagRole)) == value)
            return i;
    return -1;
}

// Searches top-level items only, by the tag in column 0; child items are not looked at.
qint64 ListBoxIndexOfRowTag(const QTreeWidget* listBox, qint64 value)
{
    if (!listBox)
        throw MissingObject(QStringLiteral("list box"));
    for (int i = 0; i < listBox->topLevelItemCount(); ++i)
        if (tagValue(listBox->topLevelItem(i)->data(0, RowTagRole)) == value)
            return i;
    return -1;
}

RowDictionary RowToDictionary(const DbRow& row)
{
    RowDictionary dict;
    dict.reserve(row.columnCount());
    // Appending keeps two columns of the same name, as a join may return them, as two entries.
    for (int i = 0; i < row.columnCount(); ++i)
        dict.append({row.columnName(i), row.value(i)});
    return dict;
}

QString PlatformLineEnd()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\r\n");
#else
    return QStringLiteral("\n");
#endif
}

// Goes by the stored type, not by whether the value could be converted: the text "12" is
// NotANumber and therefore stays a quoted text in an INSERT.
NumberKind NumberKindOf(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return NumberKind::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return NumberKind::Real;
    default:
        return NumberKind::NotANumber;
    }
}

// A boolean goes into a statement as 0 or 1.
static bool isNumber(const QVariant& v)
{
    return NumberKindOf(v) != NumberKind::NotANumber || v.metaType().id() == QMetaType::Bool;
}

static QString numberText(const QVariant& v)
{
    if (NumberKindOf(v) == NumberKind::Real) {
        const double d = v.toDouble();
        // The database stores NaN as NULL, and reads a number too large for
        // a double as an infinity: the literal it writes itself.
        if (std::isnan(d))
            return QStringLiteral("NULL");
        // 9.0e+999 lies far beyond the largest double, about 1.8e308, so reading it back overflows
        // to infinity again.
        if (std::isinf(d))
            return d > 0 ? QStringLiteral("9.0e+999") : QStringLiteral("-9.0e+999");
        // The shortest text that reads back as the same double.
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    // The wide unsigned types need their own conversion: 18446744073709551615 would come out as -1
    // through toLongLong.
    const int type = v.metaType().id();
    if (type == QMetaType::ULong || type == QMetaType::ULongLong)
        return QString::number(v.toULongLong());
    return QString::number(v.toLongLong());
}

// Columns and values are built in step, so the n-th value belongs to the n-th name. A row with id
// 7, name "it's" and size 2.5 for table t gives INSERT INTO "t" ("id", "name", "size") VALUES
// (NULL, 'it''s', 2.5); and the line end.
QString SQLInsertFromDictionary(const RowDictionary& row, const QString& table)
{
    QString columns;
    QString values;
    for (const auto& [name, value] : row) {
        if (!columns.isEmpty())
            columns += QStringLiteral(", ");
        columns += QLatin1Char('"') + name + QLatin1Char('"');
        if (!values.isEmpty())
            values += QStringLiteral(", ");
        // Null is ruled out before the type is asked, because a null QVariant can still carry a
        // number type.
        if (value.isValid() && !value.isNull() && isNumber(value)) {
            values += name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0 ? QStringLiteral("NULL")
                                                                                   : numberText(value);
        } else if (!value.isValid() || value.isNull()) {
            values += QStringLiteral("NULL");
        } else {
            QString text = value.toString();
            // Doubling the quote keeps it from ending the literal; the InsertReader undoes this
            // when it reads the text.
            text.replace(QLatin1Char('\''), QStringLiteral("''"));
            values += QLatin1Char('\'') + text + QLatin1Char('\'');
        }
    }
    return QStringLiteral("INSERT INTO ") + QLatin1Char('"') + table + QLatin1Char('"') + QStringLiteral(" (")
        + columns + QStringLiteral(") VALUES (") + values + QStringLiteral(");") + PlatformLineEnd();
}

// The user has already seen the message when this returns false, so a caller need only stop.
// Exceptions other than DbError pass through to the caller.
bool dbExecuteScript(const QString& sql)
{
    try {
        db.ExecuteScript(sql);
        return true;
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("DB Error: ") + e.message());
        return false;
    }
}
