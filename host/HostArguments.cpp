/*
 * Turns the command line into a HostArguments with Qt's parser and throws HostError on anything
 * wrong. It uses parse rather than process, so errors and help go back to the caller instead of
 * ending the program. A help request skips every other check. Otherwise numbers are validated and
 * the module path falls back to defaultModulePath.
 */
#include "HostArguments.h"

#include "HostError.h"
#include "ModuleLocation.h"

#include <QCommandLineParser>

namespace {

// These are the long option names, and values are read back through the same strings.
const QString connectionOption = QStringLiteral("connection");
const QString empresaOption = QStringLiteral("empresa");
const QString modelessOption = QStringLiteral("modeless");
const QString moduleOption = QStringLiteral("module");
const QString closeAfterOption = QStringLiteral("close-after");

void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Carrega o módulo R14 como o ERP: abre a sessão, escolhe a empresa, "
                       "abre o relatório e descarrega o módulo. As senhas vêm do arquivo de "
                       "conexão ou da variável R14_CONNECTION, nunca da linha de comando."));
    parser.addHelpOption();
    parser.addOptions(
        {{connectionOption,
          QStringLiteral("Arquivo com o texto de conexão (SERVER NAME, USER NAME, ...)."),
          QStringLiteral("ARQUIVO")},
         {empresaOption, QStringLiteral("Código da empresa da sessão (SetEmpresa)."),
          QStringLiteral("N")},
         {modelessOption, QStringLiteral("Abre o relatório sem modo e espera fechar as janelas.")},
         {moduleOption, QStringLiteral("Caminho da biblioteca do módulo."),
          QStringLiteral("CAMINHO")},
         {closeAfterOption,
          QStringLiteral("Fecha cada janela ou mensagem do módulo MS milissegundos depois de "
                         "aberta e a lista na saída (verificação sem usuário)."),
          QStringLiteral("MS")}});
}

std::optional<double> company(const QCommandLineParser& parser) {
    if (!parser.isSet(empresaOption))
        return std::nullopt;
    bool ok = false;
    const double value = parser.value(empresaOption).toDouble(&ok);
    if (!ok)
        throw HostError(QStringLiteral("--empresa precisa de um número"));
    return value;
}

std::optional<int> closeAfter(const QCommandLineParser& parser) {
    if (!parser.isSet(closeAfterOption))
        return std::nullopt;
    bool ok = false;
    const int value = parser.value(closeAfterOption).toInt(&ok);
    // Zero and negative intervals are refused along with non-numbers, so the closer's timer always
    // gets a positive period.
    if (!ok || value <= 0)
        throw HostError(QStringLiteral("--close-after precisa de um número de milissegundos"));
    return value;
}

} // namespace

HostArguments parseHostArguments(const QStringList& arguments, const QString& programFolder) {
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(arguments))
        throw HostError(parser.errorText());
    HostArguments wanted;
    // Help is answered before the positional and connection checks, so it works with no connection
    // text at all.
    if (parser.isSet(QStringLiteral("help"))) {
        wanted.help = parser.helpText();
        return wanted;
    }
    if (!parser.positionalArguments().isEmpty())
        throw HostError(
            QStringLiteral("argumento inesperado: %1").arg(parser.positionalArguments().first()));
    wanted.connectionFile = parser.value(connectionOption);
    // This only checks that R14_CONNECTION holds something, and an empty variable counts as
    // missing. The text itself is read and removed later by connectionText.
    if (wanted.connectionFile.isEmpty() && qEnvironmentVariableIsEmpty("R14_CONNECTION"))
        throw HostError(
            QStringLiteral("informe --connection ARQUIVO ou o texto de conexão em R14_CONNECTION"));
    wanted.empresa = company(parser);
    wanted.modeless = parser.isSet(modelessOption);
    wanted.closeAfter = closeAfter(parser);
    // An explicit --module is used even when its value is empty.
    wanted.modulePath =
        parser.isSet(moduleOption) ? parser.value(moduleOption) : defaultModulePath(programFolder);
    return wanted;
}
