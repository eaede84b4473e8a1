// r14-sql: runs one Oracle statement on a session set up as the module sets up its own.
//
//   r14-sql --connection FILE [--param NAME=VALUE]... [--type NAME=TYPE]... STATEMENT
//
// A select prints its rows as tab-separated text; any other statement or block is executed.

#include "ResultText.h"
#include "StatementParams.h"
#include "data/ConnectionFile.h"
#include "data/ConnectionParams.h"
#include "data/SessionSetUp.h"
#include "dbaccess/Connection.h"
#include "dbaccess/DbError.h"
#include "dbaccess/Query.h"
#include "erpdb/EmbeddedErpDatabase.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <cstdio>

namespace {

// Leading comments and hints do not decide what a statement is.
bool isSelect(const QString& statement) {
    static const QRegularExpression select(
        QStringLiteral(R"(^(\s|/\*.*?\*/|--[^\n]*\n)*(select|with)\b)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return select.match(statement).hasMatch();
}

void write(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

int run(const QCommandLineParser& parser) {
    const QStringList statements = parser.positionalArguments();
    if (!parser.isSet(QStringLiteral("connection")) || statements.size() != 1)
        throw UsageError(QStringLiteral("informe --connection ARQUIVO e um único comando SQL"));

    erpdb::installEmbeddedErpDatabase();
    dbaccess::Connection connection;
    data::applyConnectionText(connection,
                              data::readConnectionFile(parser.value(QStringLiteral("connection"))));
    connection.setAfterConnect(data::setUpSession);
    connection.open();

    dbaccess::Query query(connection);
    query.setText(statements.first());
    bindParams(query, parser.values(QStringLiteral("param")),
               parser.values(QStringLiteral("type")));
    if (isSelect(query.text())) {
        query.open();
        write(stdout, resultText(query));
    } else {
        query.execute();
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Runs one Oracle statement on a session set up like the module's."));
    parser.addHelpOption();
    parser.addOptions(
        {{QStringLiteral("connection"),
          QStringLiteral("Connection-parameter text (SERVER NAME, USER NAME, ...)."),
          QStringLiteral("FILE")},
         {QStringLiteral("param"), QStringLiteral("Binds a parameter (text unless --type)."),
          QStringLiteral("NAME=VALUE")},
         {QStringLiteral("type"),
          QStringLiteral("Type of a parameter: float, integer, text, date, datetime."),
          QStringLiteral("NAME=TYPE")}});
    parser.addPositionalArgument(QStringLiteral("statement"), QStringLiteral("Oracle SQL."));
    parser.process(application);

    try {
        return run(parser);
    } catch (const UsageError& error) {
        write(stderr, QStringLiteral("r14-sql: %1\n").arg(QString::fromStdString(error.what())));
        return 2;
    } catch (const dbaccess::DbError& error) {
        write(stderr, QStringLiteral("r14-sql: %1\n").arg(error.message()));
        return 1;
    } catch (const std::runtime_error& error) {
        // A connection file that cannot be read is a wrong argument.
        write(stderr, QStringLiteral("r14-sql: %1\n").arg(QString::fromStdString(error.what())));
        return 2;
    }
}
