/*
 * Tests of how ErpDatabase treats its file and its keys. Creating a database over the fixture's
 * existing file must fail and leave the fixture's rows as they were. Opening a path that does not
 * exist must fail without leaving a file there. A numeric key must match whether it is bound as a
 * float or as numeric text.
 */
#include "ErpFixture.h"

#include "erpdb/ErpDatabase.h"
#include "erpdb/Statement.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace erpdb::test {
namespace {

TEST(ErpDatabase, CreateNeverOverwritesAFile) {
    const ErpFixture fixture;
    // The fixture constructor already created the file at this path, so createDatabase must throw.
    const QString error = errorOf([&] { createDatabase(fixture.path()); });
    EXPECT_TRUE(error.contains(u"já existe"_s)) << error.toStdString();
    // The existing plant is untouched.
    const ErpDatabase database = ErpDatabase::open(fixture.path());
    Statement destinations(database.handle(), R"(SELECT count(*) FROM "ZELTA_PEC.DESTINO_ABATE")");
    ASSERT_TRUE(destinations.step());
    EXPECT_EQ(destinations.integer(0), 4);
}

TEST(ErpDatabase, OpenNeverCreatesAFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ausente.db"_s);
    EXPECT_FALSE(errorOf([&] { ErpDatabase::open(path); }).isEmpty());
    // The failed open must leave no file behind, not even an empty one.
    EXPECT_FALSE(QFile::exists(path));
}

// Keys are compared as numbers whatever the caller binds, as Oracle compares NUMBER keys.
TEST(ErpDatabase, NumericKeysMatchFloatsAndNumericText) {
    const ErpFixture fixture;
    const ErpDatabase database = ErpDatabase::open(fixture.path());
    Statement lookup(database.handle(),
                     R"(SELECT SIGLA FROM "ZELTA_PEC.DESTINO_ABATE" WHERE ID_DESTINO_ABATE = ?1)");
    lookup.bind(1, 2.0);
    ASSERT_TRUE(lookup.step());
    EXPECT_EQ(lookup.text(0), u"CHINA"_s);
    // The reset is needed before the second bind so the same prepared lookup can step again, now
    // with the key 2 bound as text.
    lookup.reset();
    lookup.bind(1, u"2"_s);
    ASSERT_TRUE(lookup.step());
    EXPECT_EQ(lookup.text(0), u"CHINA"_s);
}

} // namespace
} // namespace erpdb::test
