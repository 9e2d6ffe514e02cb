#include "MyFunctions.h"

#include "Errors.h"
#include "Settings.h"

#include <QList>

std::unique_ptr<MyFunctions> Funcs;

QString MyFunctions::AddNull(qint64 value, qint64 width) const
{
    QString text = QString::number(value).trimmed();
    if (text.size() < width)
        text.prepend(QString(qsizetype(width - text.size()), QLatin1Char('0')));
    return text;
}

static QList<uint> keyCodes(const QString& key)
{
    const QList<uint> codes = key.toUcs4();
    if (codes.isEmpty())
        throw ProgramError(QStringLiteral("The cipher key is empty."));
    return codes;
}

QString MyFunctions::DecryptWithKey(const QString& enciphered, const QString& key)
{
    const QList<uint> k = keyCodes(key);
    const QList<uint> input = enciphered.toUcs4();
    QList<uint> plain;
    int keyPos = -1;
    for (qsizetype pos = 0;; pos += 3) {
        keyPos = (keyPos + 1) % int(k.size());
        if (pos >= input.size())
            break;
        // The group's leading digits are its number; a group without digits
        // reads as 0.
        qint64 number = 0;
        for (qsizetype i = pos; i < qMin(pos + 3, input.size()); ++i) {
            const uint c = input.at(i);
            if (c < '0' || c > '9')
                break;
            number = number * 10 + (c - '0');
        }
        const qint64 code = number - qint64(k.at(keyPos));
        // A group that no EncryptF made can fall outside the code points.
        plain << ((code >= 0 && code <= 0x10FFFF) ? uint(code) : 0xFFFDu);
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(plain.constData()), plain.size());
}

QString MyFunctions::EncryptWithKey(const QString& plain, const QString& key)
{
    const QList<uint> k = keyCodes(key);
    const QList<uint> input = plain.toUcs4();
    QString out;
    out.reserve(input.size() * 3);
    for (qsizetype n = 0; n < input.size(); ++n) {
        const qint64 sum = qint64(input.at(n)) + qint64(k.at(n % k.size()));
        if (sum > 999)
            throw ProgramError(QStringLiteral("EncryptF: the character at position %1 cannot be enciphered in three digits.")
                                   .arg(n + 1));
        out += MyFunctions().AddNull(sum, 3);
    }
    return out;
}

QString MyFunctions::DecryptF(const QString& enciphered) const { return DecryptWithKey(enciphered, Settings::cipherKey()); }

QString MyFunctions::EncryptF(const QString& plain) const { return EncryptWithKey(plain, Settings::cipherKey()); }
