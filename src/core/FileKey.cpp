/*
 * Derives raw SQLCipher keys with the settings of the linked library. An in-memory connection is
 * asked for the digest and iteration count, OpenSSL runs PBKDF2 with them, and key and salt are
 * joined into one hex literal. DeriveNewFileKey only draws a random salt and passes it to
 * DeriveFileKey. A step that fails yields an empty array, never a key made with assumed settings.
 */
#include "FileKey.h"

#include "Database.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

// AES-256 pages and a 16-byte salt, in every SQLCipher release.
constexpr int kKeyBytes = 32;
constexpr int kSaltBytes = FileKeySaltBytes;

struct Derivation {
    const EVP_MD* digest = nullptr;
    int iterations = 0;
};

// The library's defaults, asked of a connection without a file and without
// a key.
Derivation libraryDerivation()
{
    Database probe;
    probe.setDatabaseFile(QStringLiteral(":memory:"));
    if (!probe.Connect())
        return {};
    try {
        const auto text = [&](const char* pragma) {
            const DbRowSet rs = probe.SelectSQL(QString::fromLatin1(pragma));
            return rs.isEmpty() ? QString() : rs.first().text(0);
        };
        const QString version = text("PRAGMA cipher_version");
        const int iterations = text("PRAGMA cipher_default_kdf_iter").toInt();
        if (iterations <= 0)
            return {};
        if (version.startsWith(QLatin1String("3.")))
            return {EVP_sha1(), iterations};
        if (version.startsWith(QLatin1String("4."))) {
            const QString algorithm = text("PRAGMA cipher_default_kdf_algorithm");
            if (algorithm == QLatin1String("PBKDF2_HMAC_SHA512"))
                return {EVP_sha512(), iterations};
            if (algorithm == QLatin1String("PBKDF2_HMAC_SHA256"))
                return {EVP_sha256(), iterations};
            if (algorithm == QLatin1String("PBKDF2_HMAC_SHA1"))
                return {EVP_sha1(), iterations};
        }
    } catch (const DbError&) {
    }
    // The null digest of this default value is what tells DeriveFileKey to give up.
    return {};
}

} // namespace

QByteArray DeriveFileKey(const QByteArray& passphrase, const QByteArray& salt)
{
    if (passphrase.isEmpty() || salt.size() != kSaltBytes)
        return {};
    const Derivation derivation = libraryDerivation();
    if (!derivation.digest)
        return {};
    unsigned char key[kKeyBytes];
    if (PKCS5_PBKDF2_HMAC(passphrase.constData(), int(passphrase.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), kSaltBytes,
                          derivation.iterations, derivation.digest, kKeyBytes, key)
        != 1)
        return {};
    // The salt follows the key: 32 + 16 = 48 bytes, so 96 hex digits between the quotes.
    const QByteArray raw = QByteArray(reinterpret_cast<const char*>(key), kKeyBytes) + salt;
    // A plain memset could be dropped by the compiler, as the buffer is not read again.
    OPENSSL_cleanse(key, kKeyBytes);
    return "x'" + raw.toHex().toUpper() + "'";
}

QByteArray DeriveNewFileKey(const QByteArray& passphrase)
{
    unsigned char salt[kSaltBytes];
    if (RAND_bytes(salt, kSaltBytes) != 1)
        return {};
    return DeriveFileKey(passphrase, QByteArray(reinterpret_cast<const char*>(salt), kSaltBytes));
}
