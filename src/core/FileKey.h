#pragma once

// The key of an encrypted file, derived by the program itself: SQLCipher
// turns a passphrase into the page key through PBKDF2 over a random salt
// that it keeps at the head of the file. Done here for a salt, the result is
// SQLCipher's raw key with that salt ("x'<key><salt>'"), which opens or
// creates the file exactly as the passphrase would, without the library
// deriving anything: for a fresh salt it makes a new file that opens with
// the passphrase ever after, for the salt read from an existing file it
// opens that file. The derivation is the slow part of opening an encrypted
// file, and it touches no file, so it can run on any thread.

#include <QByteArray>

// The salt's length; an existing file's salt is its first bytes.
inline constexpr int FileKeySaltBytes = 16;

// The raw key for this salt. Empty when the library derives its keys in a
// way this code does not know, or for an empty passphrase or a salt of
// another length (the caller then keys the file with the passphrase
// itself).
QByteArray DeriveFileKey(const QByteArray& passphrase, const QByteArray& salt);
// The raw key for a fresh random salt, for a file about to be made; empty
// as above.
QByteArray DeriveNewFileKey(const QByteArray& passphrase);
