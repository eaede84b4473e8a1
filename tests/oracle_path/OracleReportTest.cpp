// The report's lists, report and legend on the plant's Oracle path: the same rows as straight
// from the embedded database, with the record's types, every weight with its decimals, and
// the statements and bindings the server gets.

#include "ModuleConnection.h"
#include "OracleDouble.h"
#include "OraclePlants.h"
#include "ReceivedText.h"
#include "dbaccess/Query.h"
#include "reports/R14Queries.h"
#include "reports/R14Records.h"
#include "reports/ReportRows.h"

#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// Field names and types, then every row, each value exactly as held.
Lines dump(dbaccess::Query& query) {
    Lines lines;
    std::string header;
    for (int i = 0; i < query.fieldCount(); ++i)
        header += query.field(i).fieldName().toStdString() + ":" +
                  dbaccess::dataTypeName(query.field(i).dataType()) + " ";
    lines.push_back(header);
    for (query.first(); !query.eof(); query.next()) {
        std::string row;
        for (int i = 0; i < query.fieldCount(); ++i) {
            const dbaccess::Field field = query.field(i);
            row += (field.isNull() ? std::string("null") : field.value().toString().toStdString()) +
                   " | ";
        }
        lines.push_back(row);
    }
    return lines;
}

// What the report window opens, on one session, query by query.
using Opened = std::vector<std::pair<std::string, Lines>>;

// The report and the legend, as the panel opens and with every range on.
Opened reportAndLegend(dbaccess::Connection& connection, const Plant& plant) {
    return {{"report", dump(*openRelatorio(connection, plant.painel))},
            {"legend", dump(*openLegenda(connection, plant.painel))},
            {"report with ranges", dump(*openRelatorio(connection, plant.faixas))},
            {"legend with ranges", dump(*openLegenda(connection, plant.faixas))}};
}

// Everything the report window opens: its two lists, the report and the legend.
Opened everything(dbaccess::Connection& connection, const Plant& plant) {
    Opened opened{{"lines", dump(*openPlain(connection, R14Queries::Q_LinhaProducao()))},
                  {"families", dump(*openPlain(connection, R14Queries::Q_Familia()))}};
    for (auto& query : reportAndLegend(connection, plant))
        opened.push_back(std::move(query));
    return opened;
}

TEST(OracleReport, ListsReportAndLegendMatchTheEmbeddedDatabaseInEitherCharacterSet) {
    for (const Plant* plant : {&handMade(), &demo()}) {
        auto embedded = moduleConnection(plant->connectionText(plant->path));
        const Opened expected = everything(*embedded, *plant);
        for (const char* charset : {"AL32UTF8", "WE8MSWIN1252"}) {
            const OracleDataSource source =
                OracleDouble::registered().addDataSource(plant->path, QString::fromLatin1(charset));
            auto oracle = moduleConnection(plant->connectionText(source.name));
            const Opened opened = everything(*oracle, *plant);
            for (size_t i = 0; i < expected.size(); ++i) {
                SCOPED_TRACE(std::string(plant->name) + " in " + charset + ": " +
                             expected[i].first);
                EXPECT_GT(expected[i].second.size(), 1u) << "no rows to compare";
                EXPECT_EQ(opened[i].second, expected[i].second);
            }
        }
    }
}

// A computed number (the weight's CASE, a SUM, a COUNT, a DECODE) comes with precision 0 and
// no fixed scale; read as a whole number it would lose the weights' fractions.
TEST(OracleReport, ColumnsHaveTheRecordsTypesAndWeightsKeepTheirDecimals) {
    const struct {
        std::unique_ptr<dbaccess::Query> (*open)(dbaccess::Connection&, const TFiltroMapeamento&);
        std::span<const R14Records::RecordField> record;
        QStringList weights;
    } queries[] = {
        {openRelatorio, R14Records::Relatorio(), {QStringLiteral("PESO")}},
        {openLegenda,
         R14Records::Legenda(),
         {QStringLiteral("PESO_TRASEIRO"), QStringLiteral("PESO_DIANTEIRO"),
          QStringLiteral("PESO_PA"), QStringLiteral("PESO_CLASSIFICACAO")}},
    };
    for (const Plant* plant : {&handMade(), &demo()}) {
        SCOPED_TRACE(plant->name);
        const OracleDataSource source = OracleDouble::registered().addDataSource(plant->path);
        auto oracle = moduleConnection(plant->connectionText(source.name));
        for (const auto& q : queries) {
            auto query = q.open(*oracle, plant->faixas);
            ASSERT_EQ(query->fieldCount(), int(q.record.size()));
            for (int i = 0; i < query->fieldCount(); ++i)
                EXPECT_EQ(query->field(i).dataType(), q.record[i].type) << q.record[i].name.data();
            int fractional = 0;
            for (query->first(); !query->eof(); query->next()) {
                for (const QString& name : q.weights) {
                    const double grams = query->fieldByName(name).asFloat() * 1000;
                    EXPECT_NEAR(grams, std::round(grams), 1e-6) << name.toStdString();
                    fractional += std::llround(grams) % 1000 != 0;
                }
            }
            EXPECT_GT(fractional, 0) << "no weight with decimals arrived";
        }
    }
}

// The statement as the run left it, each named marker sent as '?' (named parameters are the
// client's, Oracle's ODBC driver takes positional ones), and the names in marker order.
struct Positional {
    QString text;
    QStringList names;
};
Positional positional(const QString& sql) {
    // A marker follows no letter, digit or colon, which leaves 'HH24:MI:SS' alone.
    static const QRegularExpression marker(QStringLiteral(R"((?<![\w:]):([A-Za-z_]\w*))"));
    Positional result{sql, {}};
    for (const QRegularExpressionMatch& m : marker.globalMatch(sql))
        result.names << m.captured(1).toUpper();
    result.text.replace(marker, QStringLiteral("?"));
    return result;
}

// Every marker of the report and of the legend is bound, at its position, as the run binds its
// parameter, in a C type Oracle's driver takes and an SQL type that keeps the compared
// column's index: whole numbers in 32 bits, text as VARCHAR2 (an NVARCHAR2 would convert the
// column), dates as DATE (a TIMESTAMP would convert an indexed DATE column).
TEST(OracleReport, TheReportAndLegendAreSentUnchangedWithEveryMarkerBoundAsTheRunBindsIt) {
    const Plant& plant = handMade();
    TFiltroMapeamento todos = plant.faixas;
    todos.SequencialRomaneio = 70;
    todos.Ordenacao = 1;
    todos.PesoFinalExpedicao = 1;
    todos.CodigoSif = QStringLiteral("1234");
    const struct {
        const char* name;
        TFiltroMapeamento filtro;
        std::map<QString, std::string> bound;
    } cases[] = {
        {"panel as it opens",
         plant.painel,
         {{"QUEBRA_PEDIDO", "SQL_C_SLONG SQL_INTEGER 10 0 NUMBER = 1"},
          {"PESO_FINAL_EXPEDICAO", "SQL_C_DOUBLE SQL_DOUBLE 15 0 = 0"},
          {"LISTARCONFORMEPARA", "SQL_C_SLONG SQL_INTEGER 10 0 NUMBER = 1"},
          {"DATA_ABATE", "SQL_C_WCHAR SQL_VARCHAR 1 0 VARCHAR2 = null"},
          {"ORDEM", "SQL_C_DOUBLE SQL_DOUBLE 15 0 = 0"},
          {"ID_LINHA_PRODUCAO", "SQL_C_DOUBLE SQL_DOUBLE 15 0 = 10"},
          {"ID_DESTINO_ABATE", "SQL_C_DOUBLE SQL_DOUBLE 15 0 = 0"},
          {"REFERENCIA_RASTREABILIDADE", "SQL_C_SLONG SQL_INTEGER 10 0 NUMBER = 0"},
          {"SEQUENCIAL_PEDIDO", "SQL_C_DOUBLE SQL_DOUBLE 15 0 = 0"},
          {"CODIGO_SIF", "SQL_C_WCHAR SQL_VARCHAR 1 0 VARCHAR2 = 0"}}},
        {"every filter on",
         todos,
         {{"QUEBRA_PEDIDO", "SQL_C_SLONG SQL_INTEGER 10 0 NUMBER = 1"},
          {"PESO_FINAL_EXPEDICAO", "SQL_C_DOUBLE SQL_DOUBLE 15 0 = 1"},
          {"LISTARCONFORMEPARA", "SQL_C_SLONG SQL_INTEGER 10 0 NUMBER = 1"},
          {"DATA_ABATE", "SQL_C_TYPE_TIMESTAMP SQL_TYPE_TIMESTAMP 19 0 DATE = 2026-03-01 00:00:00"},
          {"ORDEM", "SQL_C_DOUBLE SQL_DOUBLE 15 0 = 1"},
          {"ID_LINHA_PRODUCAO", "SQL_C_DOUBLE SQL_DOUBLE 15 0 = 10"},
          {"ID_DESTINO_ABATE", "SQL_C_DOUBLE SQL_DOUBLE 15 0 = 0"},
          {"REFERENCIA_RASTREABILIDADE", "SQL_C_SLONG SQL_INTEGER 10 0 NUMBER = 0"},
          {"SEQUENCIAL_PEDIDO", "SQL_C_DOUBLE SQL_DOUBLE 15 0 = 0"},
          {"CODIGO_SIF", "SQL_C_WCHAR SQL_VARCHAR 4 0 VARCHAR2 = 1234"},
          {"DATA_ABATE_INICIAL",
           "SQL_C_TYPE_TIMESTAMP SQL_TYPE_TIMESTAMP 19 0 DATE = 2026-03-01 00:00:00"},
          {"DATA_ABATE_FINAL",
           "SQL_C_TYPE_TIMESTAMP SQL_TYPE_TIMESTAMP 19 0 DATE = 2026-03-04 00:00:00"},
          {"DATA_CARREGA_INI",
           "SQL_C_TYPE_TIMESTAMP SQL_TYPE_TIMESTAMP 19 0 DATE = 2026-03-01 00:00:00"},
          {"DATA_CARREGA_FIM",
           "SQL_C_TYPE_TIMESTAMP SQL_TYPE_TIMESTAMP 19 0 DATE = 2026-04-30 23:59:59"},
          {"SEQUENCIAL_ROMANEIO", "SQL_C_DOUBLE SQL_DOUBLE 15 0 = 70"}}},
    };
    const struct {
        const char* name;
        std::unique_ptr<dbaccess::Query> (*open)(dbaccess::Connection&, const TFiltroMapeamento&);
    } queries[] = {{"report", openRelatorio}, {"legend", openLegenda}};
    for (const auto& c : cases) {
        for (const auto& q : queries) {
            SCOPED_TRACE(std::string(q.name) + " with the " + c.name);
            const OracleDataSource source = OracleDouble::registered().addDataSource(plant.path);
            auto oracle = moduleConnection(plant.connectionText(source.name));
            const Positional expected = positional(q.open(*oracle, c.filtro)->text());
            const ReceivedStatement sent = source.received().constLast();
            EXPECT_EQ(sent.statement, expected.text);
            Lines expectedBinds;
            for (int i = 0; i < expected.names.size(); ++i) {
                ASSERT_TRUE(c.bound.contains(expected.names[i])) << expected.names[i].toStdString();
                expectedBinds.push_back(std::to_string(i + 1) + " " +
                                        c.bound.at(expected.names[i]));
            }
            Lines sentBinds;
            for (const QJsonValue& binding : sent.binds)
                sentBinds.push_back(bindingText(binding));
            EXPECT_EQ(sentBinds, expectedBinds);
        }
    }
}

// Oracle's driver describes a SUM and a COUNT as its "Aggregate SQL Type" setting says: FLOAT,
// DOUBLE or DECIMAL. The report's and the legend's rows and field types are those of the
// embedded database under each.
TEST(OracleReport, ReportAndLegendAreTheSameUnderEveryAggregateSqlType) {
    for (const Plant* plant : {&handMade(), &demo()}) {
        auto embedded = moduleConnection(plant->connectionText(plant->path));
        const Opened expected = reportAndLegend(*embedded, *plant);
        for (const char* type : {"FLOAT", "DOUBLE", "DECIMAL"}) {
            const OracleDataSource source = OracleDouble::registered().addDataSource(
                plant->path, QStringLiteral("AL32UTF8"),
                {QStringLiteral("AggregateSQLType=%1").arg(QLatin1String(type))});
            auto oracle = moduleConnection(plant->connectionText(source.name));
            const Opened opened = reportAndLegend(*oracle, *plant);
            for (size_t i = 0; i < expected.size(); ++i) {
                SCOPED_TRACE(std::string(plant->name) + " with " + type + ": " + expected[i].first);
                EXPECT_GT(expected[i].second.size(), 1u) << "no rows to compare";
                EXPECT_EQ(opened[i].second, expected[i].second);
            }
        }
    }
}

} // namespace
