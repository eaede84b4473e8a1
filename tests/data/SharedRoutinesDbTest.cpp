/*
 * Tests the shared routines BuscaValor, ValorConfig, DataHoraServidor and LogotipoEmpresa, along
 * with the statement text built by data::valueLookupStatement. Most tests open a ModuleSession on
 * the demo plant; those that need edited tables or logos use a PlantCopy and open a session on it.
 * The global session is expected to be absent before a session opens, so the tests that use no
 * session depend on every earlier ModuleSession having been destroyed.
 */
#include "DemoPlantFile.h"
#include "ModuleSession.h"
#include "PlantCopy.h"
#include "data/SharedRoutines.h"
#include "data/ValueLookupStatement.h"
#include "dbaccess/DbError.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Defaults to company 1, the demo company that has a logo row.
QString demoText(const QString& company = QStringLiteral("1")) {
    return DemoPlantFile::shared().connectionText(DemoPlantFile::rolePassword(), company);
}

// The key is always bound as :1. A condition becomes a second line wrapped in parentheses, so an
// OR inside it cannot escape the AND.
TEST(ValueLookupStatement, OneLineWithoutConditionTwoWithIt) {
    const QString table = QStringLiteral("ZELTA_PCP.FAMILIA");
    const QString column = QStringLiteral("DESCRICAO");
    const QString key = QStringLiteral("CODIGO_FAMILIA");
    EXPECT_EQ(data::valueLookupStatement(table, column, key, QString()),
              QStringList{QStringLiteral(
                  "SELECT DESCRICAO FROM ZELTA_PCP.FAMILIA WHERE CODIGO_FAMILIA = :1")});
    EXPECT_EQ(data::valueLookupStatement(table, column, key, QStringLiteral("ATIVO = 1")),
              QStringList({QStringLiteral(
                               "SELECT DESCRICAO FROM ZELTA_PCP.FAMILIA WHERE CODIGO_FAMILIA = :1"),
                           QStringLiteral("AND (ATIVO = 1)")}));
}

// A null expected means BuscaValor should answer null; any other value is the text it should
// answer.
struct LookupCase {
    const char* name;
    const char* table;
    const char* column;
    const char* key;
    const char* condition;
    QVariant value;
    QVariant expected;
};

class BuscaValorCases : public testing::TestWithParam<LookupCase> {};

TEST_P(BuscaValorCases, AnswersTextNullOrEmpty) {
    const LookupCase& c = GetParam();
    ModuleSession session(demoText());
    const QVariant result =
        BuscaValor(QString::fromUtf8(c.table), QString::fromUtf8(c.column),
                   QString::fromUtf8(c.key), QString::fromUtf8(c.condition), c.value);
    // Null-ness is compared first. A non-null result must be a QString that is not itself null, so
    // a NULL column gives empty text, unlike a missing row, which gives null.
    EXPECT_EQ(result.isNull(), c.expected.isNull());
    if (c.expected.isNull())
        return;
    EXPECT_EQ(result.typeId(), QMetaType::QString);
    EXPECT_FALSE(result.toString().isNull());
    EXPECT_EQ(result.toString(), c.expected.toString());
}

// Shared null QVariant standing for "no row found".
const QVariant none;

// The keys arrive as qint64, double 3.0, int and QString, and all must match the same numeric or
// text columns. A text key is case-sensitive, with "mt" finding nothing, and the column may be an
// expression such as a concatenation.
INSTANTIATE_TEST_SUITE_P(
    Lookups, BuscaValorCases,
    testing::Values(
        LookupCase{"IntegerKey", "ZELTA_PCP.FAMILIA", "DESCRICAO", "CODIGO_FAMILIA", "", qint64(1),
                   QStringLiteral("Traseiro Bovino")},
        LookupCase{"FloatKey", "ZELTA_PCP.FAMILIA", "DESCRICAO", "CODIGO_FAMILIA", "", 3.0,
                   QStringLiteral("Dianteiro Bovino")},
        LookupCase{"NumberColumnAsText", "ZELTA_PCP.FAMILIA", "REFERENCIA_RASTREABILIDADE",
                   "CODIGO_FAMILIA", "", 2, QStringLiteral("2")},
        LookupCase{"NullColumnIsEmptyText", "ZELTA_PCP.FAMILIA", "REFERENCIA_RASTREABILIDADE",
                   "CODIGO_FAMILIA", "", 4, QStringLiteral("")},
        LookupCase{"MissingKeyIsNull", "ZELTA_PCP.FAMILIA", "DESCRICAO", "CODIGO_FAMILIA", "", 99,
                   none},
        LookupCase{"ConditionKeepsTheRow", "ZELTA_PCP.FAMILIA", "DESCRICAO", "CODIGO_FAMILIA",
                   "ATIVO = 1", 1, QStringLiteral("Traseiro Bovino")},
        LookupCase{"ConditionDropsTheRow", "ZELTA_PCP.FAMILIA", "DESCRICAO", "CODIGO_FAMILIA",
                   "ATIVO = 1", 6, none},
        LookupCase{"InactiveWithoutCondition", "ZELTA_PCP.FAMILIA", "DESCRICAO", "CODIGO_FAMILIA",
                   "", 6, QStringLiteral("Traseiro Casado (descontinuado)")},
        LookupCase{"TextKey", "ZELTA_FIS.EMPRESA", "CODIGO_EMPRESA", "UF", "", QStringLiteral("MT"),
                   QStringLiteral("2")},
        LookupCase{"TextKeyIsCaseSensitive", "ZELTA_FIS.EMPRESA", "CODIGO_EMPRESA", "UF", "",
                   QStringLiteral("mt"), none},
        LookupCase{"ColumnExpression", "ZELTA_FIS.EMPRESA", "CIDADE || '/' || UF", "CODIGO_EMPRESA",
                   "", 1, QStringLiteral("Campo Grande/MS")}),
    [](const testing::TestParamInfo<LookupCase>& info) { return info.param.name; });

// An unknown table, and a key text "12a" against the numeric CODIGO_FAMILIA, must both raise
// DbError rather than answer null.
TEST(BuscaValor, DatabaseErrorsPropagate) {
    ModuleSession session(demoText());
    EXPECT_THROW(BuscaValor(QStringLiteral("ZELTA_PCP.NAO_EXISTE"), QStringLiteral("X"),
                            QStringLiteral("Y"), QString(), 1),
                 dbaccess::DbError);
    EXPECT_THROW(BuscaValor(QStringLiteral("ZELTA_PCP.FAMILIA"), QStringLiteral("DESCRICAO"),
                            QStringLiteral("CODIGO_FAMILIA"), QString(), QStringLiteral("12a")),
                 dbaccess::DbError);
}

// Two no-session states are checked: none opened at all, and a session whose connection was
// closed. Three routines must raise, while LogotipoEmpresa answers a null image instead.
TEST(SharedRoutines, WithoutAnOpenSessionTheyRaiseAndTheLogoIsNull) {
    const auto expectNoSession = [] {
        EXPECT_THROW(BuscaValor(QStringLiteral("ZELTA_PCP.FAMILIA"), QStringLiteral("DESCRICAO"),
                                QStringLiteral("CODIGO_FAMILIA"), QString(), 1),
                     dbaccess::DbError);
        EXPECT_THROW(ValorConfig(QStringLiteral("GERAR_ESTOQUE_ABATE")), dbaccess::DbError);
        EXPECT_THROW(DataHoraServidor(), dbaccess::DbError);
        EXPECT_TRUE(LogotipoEmpresa().isNull());
    };
    // ASSERT stops the test at once if an earlier test left a global library behind, because every
    // check below would then be meaningless.
    ASSERT_EQ(Global_Library, nullptr);
    expectNoSession();
    ModuleSession session(demoText());
    session.connection().close();
    expectNoSession();
}

// The added columns test type preservation: NUMBER(4) reads as LongLong, NUMBER(6,2) as Double,
// and an unset VARCHAR2 as null. A lowercase name still finds its column, and an unknown column
// raises.
TEST(ValorConfig, KeepsTheColumnTypeAndAnswersNullWithoutARow) {
    PlantCopy plant;
    plant.execute("ALTER TABLE \"ZELTA.CONFIG_ZELTA\" ADD COLUMN DIAS_ESTOQUE NUMBER(4);"
                  "ALTER TABLE \"ZELTA.CONFIG_ZELTA\" ADD COLUMN FATOR NUMBER(6,2);"
                  "ALTER TABLE \"ZELTA.CONFIG_ZELTA\" ADD COLUMN OBSERVACAO VARCHAR2(20);"
                  "UPDATE \"ZELTA.CONFIG_ZELTA\" SET DIAS_ESTOQUE = 12, FATOR = 1.25;");
    {
        // The block closes this session before the rows are deleted and a new session is opened on
        // the same copy.
        ModuleSession session(plant.connectionText());
        EXPECT_EQ(ValorConfig(QStringLiteral("GERAR_ESTOQUE_ABATE")),
                  QVariant(QStringLiteral("P")));
        const QVariant days = ValorConfig(QStringLiteral("dias_estoque"));
        EXPECT_EQ(days.typeId(), QMetaType::LongLong);
        EXPECT_EQ(days.toLongLong(), 12);
        const QVariant factor = ValorConfig(QStringLiteral("FATOR"));
        EXPECT_EQ(factor.typeId(), QMetaType::Double);
        EXPECT_DOUBLE_EQ(factor.toDouble(), 1.25);
        EXPECT_TRUE(ValorConfig(QStringLiteral("OBSERVACAO")).isNull());
        EXPECT_THROW(ValorConfig(QStringLiteral("NAO_EXISTE")), dbaccess::DbError);
    }
    plant.execute("DELETE FROM \"ZELTA.CONFIG_ZELTA\";");
    ModuleSession session(plant.connectionText());
    // With the configuration table empty, ValorConfig answers null rather than raising.
    EXPECT_TRUE(ValorConfig(QStringLiteral("GERAR_ESTOQUE_ABATE")).isNull());
}

TEST(DataHoraServidor, IsTheServerClockInWholeSeconds) {
    ModuleSession session(demoText());
    // The one-second margins on each side allow for the server value being cut to whole seconds,
    // which the msec check confirms.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QDateTime server = DataHoraServidor();
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    EXPECT_EQ(server.time().msec(), 0);
    EXPECT_LE(before, server);
    EXPECT_LE(server, after);
}

// Writes the image through a QBuffer into a QByteArray in the named Qt image format, giving the
// bytes stored as a logo.
QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A known 24×16 size lets the loading test confirm the stored bytes were really decoded.
QImage logoImage() {
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 40));
    return image;
}

TEST(LogotipoEmpresa, LoadsTheSessionCompanyLogo) {
    ModuleSession session(demoText(QStringLiteral("1")));
    EXPECT_FALSE(LogotipoEmpresa().isNull());
    // After SetEmpresa the logo follows the session's new company, not the one it opened with.
    session.library().SetEmpresa(2);
    EXPECT_TRUE(LogotipoEmpresa().isNull()) << "the second demo company has no logo";
}

TEST(LogotipoEmpresa, ReadsBitmapPngAndJpegAndNothingElse) {
    const struct {
        const char* name;
        QByteArray logo;
        bool loads;
    } cases[] = {
        {"bitmap", encoded(logoImage(), "BMP"), true},
        {"png", encoded(logoImage(), "PNG"), true},
        {"jpeg", encoded(logoImage(), "JPEG"), true},
        {"text", QByteArray("nao e uma imagem"), false},
        {"truncated png", encoded(logoImage(), "PNG").left(20), false},
        {"empty", QByteArray(""), false},
    };
    // One copy serves every case: each case overwrites company 2's logo and opens a fresh session
    // on it.
    PlantCopy plant;
    for (const auto& c : cases) {
        plant.setLogo(2, c.logo);
        ModuleSession session(plant.connectionText(QStringLiteral("2")));
        const QImage logo = LogotipoEmpresa();
        EXPECT_EQ(!logo.isNull(), c.loads) << c.name;
        if (c.loads) {
            // Only the size is compared, because JPEG does not keep pixel values exactly.
            EXPECT_EQ(logo.size(), QSize(24, 16)) << c.name;
        }
    }
}

TEST(LogotipoEmpresa, ACompanyWithoutARowHasNoLogo) {
    // Company 77 has no row, and the answer is a null image, not an error.
    ModuleSession session(demoText(QStringLiteral("77")));
    EXPECT_TRUE(LogotipoEmpresa().isNull());
}

} // namespace
