#pragma once

// The key of a new encrypted file, derived by the program itself: SQLCipher
// turns a passphrase into the page key through PBKDF2 over a random salt
// that it keeps at the head of the file. Done here for a fresh salt, the
// result is SQLCipher's raw key with that salt ("x'<key><salt>'"), which
// creates the file exactly as the passphrase would: the file opens with the
// passphrase ever after. The derivation is the slow part of opening an
// encrypted file, and this one touches no file, so it can run on any
// thread before the file may be made.

#include <QByteArray>

// Empty when the library derives its keys in a way this code does not know
// (the caller then keys the new file with the passphrase itself).
QByteArray DeriveNewFileKey(const QByteArray& passphrase);
