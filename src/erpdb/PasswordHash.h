#pragma once

#include <QByteArray>
#include <QString>

namespace erpdb {

// A password as the database keeps it: PBKDF2-HMAC-SHA256 of its UTF-8 text with a random
// salt. The iteration count is stored with the hash so it can be raised for new passwords
// without invalidating old ones.
struct PasswordHash {
    QByteArray salt;
    QByteArray hash;
    int iterations = 0;

    static PasswordHash of(const QString& password);
    // Compares in constant time, so the time taken tells nothing about the stored hash.
    bool matches(const QString& password) const;
};

// PBKDF2 with HMAC-SHA256 (RFC 8018), deriving `length` bytes.
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                        int length);

} // namespace erpdb
