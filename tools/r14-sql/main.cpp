// r14-sql: runs one Oracle statement on a session set up as the module sets up its own.
//
//   r14-sql --connection FILE [--param NAME=VALUE]... [--type NAME=TYPE]... STATEMENT
//
// A select prints its rows as tab-separated text; any other statement or block is executed.

#include "ResultText.h"
#include "SqlArguments.h"
#include "StatementParams.h"
#include "data/ConnectionFile.h"
#include "data/ConnectionParams.h"
#include "data/SessionSetUp.h"
#include "dbaccess/Connection.h"
#include "dbaccess/DbError.h"
#include "dbaccess/Query.h"
#include "erpdb/EmbeddedErpDatabase.h"
#include "forms/QtTextsInPortuguese.h"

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

int run(const SqlRequest& request) {
    erpdb::installEmbeddedErpDatabase();
    dbaccess::Connection connection;
    data::applyConnectionText(connection, data::readConnectionFile(request.connectionFile));
    connection.setAfterConnect(data::setUpSession);
    connection.open();

    dbaccess::Query query(connection);
    query.setText(request.statement);
    bindParams(query, request.params, request.types);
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
    const forms::QtTextsInPortuguese qtTexts;
    try {
        const ParsedSqlArguments parsed = parseSqlArguments(application.arguments());
        if (!parsed.request) {
            write(stdout, parsed.help);
            return 0;
        }
        return run(*parsed.request);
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
