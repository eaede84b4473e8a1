/*
 * Tests PBKDF2-HMAC-SHA256 against fixed vectors and checks PasswordHash. A stored hash matches
 * only its exact password, two hashes of the same password get different salts and hashes, and a
 * record with zero iterations matches nothing.
 */
#include "erpdb/PasswordHash.h"

#include <gtest/gtest.h>

namespace erpdb {
namespace {

// One vector: the password, the salt, the iteration count, the output length in bytes, and the
// expected output in hex.
struct Pbkdf2Case {
    const char* password;
    const char* salt;
    int iterations;
    int length;
    const char* expectedHex;
};

// Published PBKDF2-HMAC-SHA256 test vectors.
TEST(PasswordHash, Pbkdf2MatchesPublishedVectors) {
    const Pbkdf2Case cases[] = {
        {"password", "salt", 1, 32,
         "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
        {"password", "salt", 2, 32,
         "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"},
        {"password", "salt", 4096, 32,
         "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 40,
         "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
    };
    // QByteArray::toHex returns lower-case digits, so the expected strings must be lower case too.
    for (const Pbkdf2Case& c : cases)
        EXPECT_EQ(pbkdf2Sha256(c.password, c.salt, c.iterations, c.length).toHex(),
                  QByteArray(c.expectedHex))
            << c.password << " / " << c.iterations;
}

TEST(PasswordHash, MatchesOnlyItsOwnPassword) {
    const PasswordHash stored = PasswordHash::of(QStringLiteral("Senha#Ção"));
    EXPECT_TRUE(stored.matches(QStringLiteral("Senha#Ção")));
    // A difference in case, a trailing blank and an empty password must each be refused.
    EXPECT_FALSE(stored.matches(QStringLiteral("senha#ção")));
    EXPECT_FALSE(stored.matches(QStringLiteral("Senha#Ção ")));
    EXPECT_FALSE(stored.matches(QString()));
}

TEST(PasswordHash, SamePasswordGetsDifferentSaltsAndHashes) {
    const PasswordHash first = PasswordHash::of(QStringLiteral("igual"));
    const PasswordHash second = PasswordHash::of(QStringLiteral("igual"));
    EXPECT_NE(first.salt, second.salt);
    EXPECT_NE(first.hash, second.hash);
    EXPECT_TRUE(second.matches(QStringLiteral("igual")));
}

TEST(PasswordHash, DamagedRecordMatchesNothing) {
    PasswordHash stored = PasswordHash::of(QStringLiteral("x"));
    // With its iterations set to zero, the record must refuse even the password it was made from.
    stored.iterations = 0;
    EXPECT_FALSE(stored.matches(QStringLiteral("x")));
}

} // namespace
} // namespace erpdb
