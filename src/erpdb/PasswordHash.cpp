/*
 * Derives and checks password hashes with PBKDF2-HMAC-SHA256. of draws a random 16-byte salt and
 * derives 32 bytes over 20000 iterations. matches derives again with the stored salt and count and
 * compares the result byte by byte.
 */
#include "PasswordHash.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QtEndian>

namespace erpdb {

namespace {

constexpr int saltBytes = 16;
constexpr int hashBytes = 32;
constexpr int newPasswordIterations = 20000;

} // namespace

QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                        int length) {
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    QByteArray derived;
    // Each 1-based block yields one 32-byte HMAC-SHA256 output. Blocks are appended until the
    // length is reached: a length of 32 takes one block, and 40 takes two and is truncated to 40.
    for (quint32 block = 1; derived.size() < length; ++block) {
        char blockIndex[4];
        // The block index is appended to the salt as four big-endian bytes.
        qToBigEndian(block, blockIndex);
        // reset clears the data added so far and keeps the password as the key.
        mac.reset();
        mac.addData(salt);
        mac.addData(blockIndex, sizeof blockIndex);
        QByteArray u = mac.result();
        QByteArray t = u;
        // With iterations of 1 or less the loop does not run, so the block is just the first HMAC.
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (int k = 0; k < t.size(); ++k)
                t[k] = char(t[k] ^ u[k]);
        }
        derived += t;
    }
    derived.truncate(length);
    return derived;
}

PasswordHash PasswordHash::of(const QString& password) {
    PasswordHash result;
    result.salt.resize(saltBytes);
    QRandomGenerator::system()->generate(result.salt.begin(), result.salt.end());
    result.iterations = newPasswordIterations;
    result.hash = pbkdf2Sha256(password.toUtf8(), result.salt, result.iterations, hashBytes);
    return result;
}

bool PasswordHash::matches(const QString& password) const {
    // Stored records with a non-positive count or no hash never match.
    if (iterations < 1 || hash.isEmpty())
        return false;
    const QByteArray candidate =
        pbkdf2Sha256(password.toUtf8(), salt, iterations, int(hash.size()));
    // Every byte is XOR-ed into one value with no early exit; candidate has the hash's length, so
    // both indexes stay in range.
    unsigned char difference = 0;
    for (int i = 0; i < hash.size(); ++i)
        difference |= static_cast<unsigned char>(hash[i] ^ candidate[i]);
    return difference == 0;
}

} // namespace erpdb
