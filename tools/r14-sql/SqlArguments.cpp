/*
 * Builds r14-sql's command line with QCommandLineParser: describe declares --connection, the
 * repeatable --param and --type, and one statement, and parseSqlArguments turns the parse into a
 * SqlRequest or a help text.
 */
#include "SqlArguments.h"

#include "StatementParams.h"

#include <QCommandLineParser>

namespace {

const QString connectionOption = QStringLiteral("connection");
const QString paramOption = QStringLiteral("param");
const QString typeOption = QStringLiteral("type");

void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Runs one Oracle statement on a session set up like the module's."));
    parser.addHelpOption();
    parser.addOptions(
        {{connectionOption,
          QStringLiteral("Connection-parameter text (SERVER NAME, USER NAME, ...)."),
          QStringLiteral("FILE")},
         {paramOption, QStringLiteral("Binds a parameter (text unless --type)."),
          QStringLiteral("NAME=VALUE")},
         {typeOption, QStringLiteral("Type of a parameter: float, integer, text, date, datetime."),
          QStringLiteral("NAME=TYPE")}});
    parser.addPositionalArgument(QStringLiteral("statement"), QStringLiteral("Oracle SQL."));
}

} // namespace

ParsedSqlArguments parseSqlArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    // An unknown option, or an option without its value, throws UsageError with Qt's own message.
    if (!parser.parse(arguments))
        throw UsageError(parser.errorText());
    // Help is checked before the required parts, so --help alone succeeds, with no request.
    if (parser.isSet(QStringLiteral("help")))
        return {std::nullopt, parser.helpText()};
    const QStringList statements = parser.positionalArguments();
    if (!parser.isSet(connectionOption) || statements.size() != 1)
        throw UsageError(QStringLiteral("informe --connection ARQUIVO e um único comando SQL"));
    // The --param and --type values pass on unsplit, in command-line order.
    return {SqlRequest{parser.value(connectionOption), parser.values(paramOption),
                       parser.values(typeOption), statements.first()},
            QString()};
}
