#pragma once

// The program's general utility class. Exactly one instance exists, the
// global Funcs, made at start-up before the databases are opened. It holds
// no state: each method works on its arguments only.

#include <QString>

#include <memory>

class MyFunctions {
public:
    MyFunctions() = default;
    virtual ~MyFunctions() = default;

    // The value as decimal text with leading zeros up to the width; for a
    // negative value the zeros go before the minus sign.
    virtual QString AddNull(qint64 value, qint64 width) const;
    // Deciphers a text of three-digit groups with the build's cipher key.
    virtual QString DecryptF(const QString& enciphered) const;
    // Enciphers a text: three digits a character. A character whose sum
    // with its key character passes 999 cannot be read back and is refused
    // with a ProgramError.
    virtual QString EncryptF(const QString& plain) const;

    // The same two with a key of the caller's (the build tool and tests).
    static QString DecryptWithKey(const QString& enciphered, const QString& key);
    static QString EncryptWithKey(const QString& plain, const QString& key);
};

// The one utility object.
extern std::unique_ptr<MyFunctions> Funcs;
