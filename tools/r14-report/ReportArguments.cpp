/*
 * Turns r14-report's command line into a ReportRequest and throws UsageError for any argument it
 * cannot accept. parseReportArguments first rewrites a bare --printer, then lets
 * QCommandLineParser read the options. After that it settles, in turn, the destination, the source
 * of the connection text, the filter codes, the date ranges and the display choices. Every
 * single-valued option is read through single, so giving it twice is refused. The result is a
 * request, the help text, or a mark that the print queues should be listed instead.
 */
#include "ReportArguments.h"

#include <QCommandLineParser>
#include <functional>

namespace {

// Long option names without dashes. Each constant both declares its option in describe and reads
// it later, so one spelling serves both.
const QString connectionOption = QStringLiteral("connection");
const QString outOption = QStringLiteral("out");
const QString formatOption = QStringLiteral("format");
const QString printerOption = QStringLiteral("printer");
const QString copiesOption = QStringLiteral("copies");
const QString empresaOption = QStringLiteral("empresa");
const QString lineOption = QStringLiteral("line");
const QString familyOption = QStringLiteral("family");
const QString qualificationOption = QStringLiteral("qualification");
const QString packingListOption = QStringLiteral("packing-list");
const QString orderOption = QStringLiteral("order");
const QString sifOption = QStringLiteral("sif");
const QString slaughterFromOption = QStringLiteral("slaughter-from");
const QString slaughterToOption = QStringLiteral("slaughter-to");
const QString noSlaughterOption = QStringLiteral("no-slaughter-filter");
const QString loadingFromOption = QStringLiteral("loading-from");
const QString loadingToOption = QStringLiteral("loading-to");
const QString noLoadingOption = QStringLiteral("no-loading-filter");
const QString sortOption = QStringLiteral("sort");
const QString observationOption = QStringLiteral("observation");
const QString noOrderBreakOption = QStringLiteral("no-order-break");
const QString hideOption = QStringLiteral("hide");

// Options given a third element take a value named by it. The others, no-slaughter-filter,
// no-loading-filter and no-order-break, are flags. The description states the exit codes the tool
// returns.
void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral(
        "Gera o relatório \"R14 - Mapeamento Expedição Quartos\" sem área de trabalho, com o "
        "código da própria janela do relatório. Filtros omitidos ficam como a janela abre. "
        "As senhas vêm do arquivo de conexão ou da variável R14_CONNECTION, nunca da linha de "
        "comando.\n"
        "Saída: 0 gravado (ou aceito pela impressora), 1 falha (ou a impressora recusou), "
        "2 argumentos errados, 4 sem dados."));
    parser.addHelpOption();
    const QString text = QStringLiteral("TEXTO");
    const QString number = QStringLiteral("N");
    parser.addOptions({
        {connectionOption, QStringLiteral("Arquivo com o texto de conexão."),
         QStringLiteral("ARQUIVO")},
        {outOption, QStringLiteral("Arquivo a gravar."), QStringLiteral("CAMINHO")},
        {formatOption, QStringLiteral("pdf (padrão), png, dump, csv ou xlsx."),
         QStringLiteral("FORMATO")},
        {printerOption,
         QStringLiteral("Fila de impressão (CUPS) que imprime o relatório, em vez de --out. "
                        "--printer sozinho lista as filas do servidor de impressão."),
         QStringLiteral("FILA")},
        {copiesOption, QStringLiteral("Cópias na impressora (padrão: 1)."), number},
        {empresaOption, QStringLiteral("Empresa da sessão (SetEmpresa)."), number},
        {lineOption, QStringLiteral("Linha de produção (padrão: a primeira da lista)."), number},
        {familyOption, QStringLiteral("Código da família."), number},
        {qualificationOption, QStringLiteral("Código da habilitação."), number},
        {packingListOption, QStringLiteral("Número do romaneio."), number},
        {orderOption, QStringLiteral("Sequencial do pedido."), number},
        {sifOption, QStringLiteral("SIF de origem (\"0\": todos)."), text},
        {slaughterFromOption, QStringLiteral("Primeiro dia do abate."),
         QStringLiteral("AAAA-MM-DD")},
        {slaughterToOption, QStringLiteral("Último dia do abate."), QStringLiteral("AAAA-MM-DD")},
        {noSlaughterOption, QStringLiteral("Sem filtro de data do abate.")},
        {loadingFromOption, QStringLiteral("Início do carregamento."),
         QStringLiteral("\"AAAA-MM-DD HH:MM:SS\"")},
        {loadingToOption, QStringLiteral("Fim do carregamento."),
         QStringLiteral("\"AAAA-MM-DD HH:MM:SS\"")},
        {noLoadingOption, QStringLiteral("Sem filtro de data do carregamento.")},
        {sortOption, QStringLiteral("slaughter (sequência do abate) ou shipping (horário)."),
         QStringLiteral("ORDEM")},
        {observationOption, QStringLiteral("Observação impressa no fim do relatório."), text},
        {noOrderBreakOption, QStringLiteral("Sem quebra por pedido.")},
        {hideOption,
         QStringLiteral("Partes a omitir, separadas por vírgula: chamber, conforms-to, "
                        "shipping-time, weight, legend."),
         QStringLiteral("LISTA")},
    });
}

// The last value given; an option given twice is a mistake worth telling.
QString single(const QCommandLineParser& parser, const QString& option) {
    // values() lists every occurrence. Because more than one throws, value(0) is the only value,
    // or an empty string when the option is absent.
    const QStringList values = parser.values(option);
    if (values.size() > 1)
        throw UsageError(QStringLiteral("--%1 foi informado mais de uma vez").arg(option));
    return values.value(0);
}

// Absent gives nullopt, which leaves the field as the window opens it. "12" gives 12.0, while
// "12.5", "x" or a 16-digit number throw.
std::optional<double> code(const QCommandLineParser& parser, const QString& option) {
    if (!parser.isSet(option))
        return std::nullopt;
    bool ok = false;
    // 999999999999999 has 15 digits and lies below 2^53, the point past which a double skips whole
    // numbers.
    const qlonglong value = single(parser, option).toLongLong(&ok);
    // Codes are whole numbers a double holds exactly.
    if (!ok || value < -999999999999999LL || value > 999999999999999LL)
        throw UsageError(
            QStringLiteral("--%1 precisa de um número inteiro de até 15 dígitos").arg(option));
    return double(value);
}

// "--printer" with no queue after it (the last argument, or an option next) asks for the list
// of queues: it is read as the empty queue name, since the parser wants a value. A queue
// whose name starts with "-" is given as --printer=NAME.
QStringList readingBarePrinter(QStringList arguments) {
    // The loop starts at 1 because arguments[0] is the program name. ["r14-report", "--printer",
    // "--out", "x"] becomes ["r14-report", "--printer=", "--out", "x"], so the parser reads an
    // empty queue name. The list is taken by value, so the caller's copy is left unchanged.
    const QString bare = QStringLiteral("--") + printerOption;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == bare &&
            (i + 1 == arguments.size() || arguments[i + 1].startsWith(QLatin1Char('-'))))
            arguments[i] = bare + QLatin1Char('=');
    }
    return arguments;
}

// CUPS takes at most 9999 copies of a job unless its server is set otherwise.
int copies(const QCommandLineParser& parser) {
    // Unset gives one copy. "0", "10000" and "x" are refused.
    if (!parser.isSet(copiesOption))
        return 1;
    bool ok = false;
    const int value = single(parser, copiesOption).toInt(&ok);
    if (!ok || value < 1 || value > 9999)
        throw UsageError(QStringLiteral("--copies precisa de um número inteiro de 1 a 9999"));
    return value;
}

// Names must match exactly in lower case, so "PDF" is refused. Unset means PDF.
ReportFormat format(const QCommandLineParser& parser) {
    if (!parser.isSet(formatOption))
        return ReportFormat::Pdf;
    const QString name = single(parser, formatOption);
    if (name == QLatin1String("pdf"))
        return ReportFormat::Pdf;
    if (name == QLatin1String("png"))
        return ReportFormat::Png;
    if (name == QLatin1String("dump"))
        return ReportFormat::Dump;
    if (name == QLatin1String("csv"))
        return ReportFormat::Csv;
    if (name == QLatin1String("xlsx"))
        return ReportFormat::Xlsx;
    throw UsageError(QStringLiteral("--format deve ser pdf, png, dump, csv ou xlsx"));
}

// Three results: nullopt when neither end nor the off flag is given, which leaves the window's
// filter alone; an empty inner optional when the off flag turns the filter off; a pair when both
// ends parse. For example, --slaughter-from without --slaughter-to throws, and so does the off
// flag given together with either end.
template <class Value>
std::optional<std::optional<std::pair<Value, Value>>>
range(const QCommandLineParser& parser, const QString& from, const QString& to, const QString& off,
      const std::function<Value(const QString&)>& read, const QString& form) {
    const bool given = parser.isSet(from) || parser.isSet(to);
    if (parser.isSet(off)) {
        if (given)
            throw UsageError(QStringLiteral("--%1 não combina com --%2 e --%3").arg(off, from, to));
        return std::optional<std::pair<Value, Value>>();
    }
    if (!given)
        return std::nullopt;
    if (!parser.isSet(from) || !parser.isSet(to))
        throw UsageError(QStringLiteral("informe --%1 e --%2 juntos").arg(from, to));
    const Value first = read(single(parser, from));
    const Value last = read(single(parser, to));
    // Value must offer isValid, as QDate and QDateTime do. Text that does not fit the exact format
    // read expects yields an invalid value.
    if (!first.isValid() || !last.isValid())
        throw UsageError(QStringLiteral("--%1 e --%2 precisam de %3").arg(from, to, form));
    return std::optional(std::pair(first, last));
}

// The index stands for the window's sort choice: slaughter sequence at 0, shipping time at 1.
int sortOrder(const QCommandLineParser& parser) {
    const QString name = single(parser, sortOption);
    if (name == QLatin1String("slaughter"))
        return 0;
    if (name == QLatin1String("shipping"))
        return 1;
    throw UsageError(QStringLiteral("--sort deve ser slaughter ou shipping"));
}

// Read with values() rather than single, so --hide may be repeated, and each value may list
// several parts. The value "weight, legend" hides two parts, because empty pieces are skipped and
// blanks trimmed. A hidden part stays hidden; nothing unhides it.
HiddenParts hiddenParts(const QCommandLineParser& parser) {
    HiddenParts hidden;
    for (const QString& value : parser.values(hideOption)) {
        for (const QString& part : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString name = part.trimmed();
            if (name == QLatin1String("chamber"))
                hidden.chamber = true;
            else if (name == QLatin1String("conforms-to"))
                hidden.conformsTo = true;
            else if (name == QLatin1String("shipping-time"))
                hidden.shippingTime = true;
            else if (name == QLatin1String("weight"))
                hidden.weight = true;
            else if (name == QLatin1String("legend"))
                hidden.legend = true;
            else
                throw UsageError(QStringLiteral("--hide não conhece \"%1\"; use chamber, "
                                                "conforms-to, shipping-time, weight ou legend")
                                     .arg(name));
        }
    }
    return hidden;
}

// A file or a print queue, never both; false when the queues were asked for instead.
bool readDestination(const QCommandLineParser& parser, ReportRequest& request) {
    const bool toPrinter = parser.isSet(printerOption);
    if (toPrinter && parser.isSet(outOption))
        throw UsageError(QStringLiteral("--out e --printer não combinam: o relatório vai para um "
                                        "arquivo ou para uma impressora"));
    if (!toPrinter) {
        if (parser.isSet(copiesOption))
            throw UsageError(QStringLiteral("--copies vale só com --printer FILA"));
        // single gives an empty string when --out is absent, so this one check covers both a
        // missing and an empty path.
        request.out = single(parser, outOption);
        if (request.out.isEmpty())
            throw UsageError(QStringLiteral("informe --out CAMINHO ou --printer FILA"));
        request.format = format(parser);
        return true;
    }
    if (parser.isSet(formatOption))
        throw UsageError(QStringLiteral("--format vale só com --out: a impressora recebe as "
                                        "páginas do relatório"));
    request.printer = single(parser, printerOption);
    if (request.printer.isEmpty()) {
        if (parser.isSet(copiesOption))
            throw UsageError(QStringLiteral("--copies precisa da fila: --printer FILA"));
        return false;
    }
    // Copies are read only here, after a queue name is known.
    request.copies = copies(parser);
    return true;
}

} // namespace

ParsedRequest parseReportArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    // parse fails on an unknown option or an option lacking its value, and errorText describes
    // which.
    if (!parser.parse(readingBarePrinter(arguments)))
        throw UsageError(parser.errorText());
    // Help is answered before any other check, so --help alone is enough.
    if (parser.isSet(QStringLiteral("help")))
        return {std::nullopt, parser.helpText()};
    if (!parser.positionalArguments().isEmpty())
        throw UsageError(
            QStringLiteral("argumento inesperado: %1").arg(parser.positionalArguments().first()));

    ReportRequest request;
    if (!readDestination(parser, request))
        return {std::nullopt, QString(), true};
    request.connectionFile = single(parser, connectionOption);
    // The connection text comes from the file or from R14_CONNECTION. Here the variable is only
    // checked for being non-empty.
    if (request.connectionFile.isEmpty() && qEnvironmentVariableIsEmpty("R14_CONNECTION"))
        throw UsageError(
            QStringLiteral("informe --connection ARQUIVO ou o texto de conexão em R14_CONNECTION"));
    // Each code is optional, and an absent one leaves its panel field as the window opens it.
    request.empresa = code(parser, empresaOption);
    request.line = code(parser, lineOption);
    request.family = code(parser, familyOption);
    request.qualification = code(parser, qualificationOption);
    request.packingList = code(parser, packingListOption);
    request.order = code(parser, orderOption);
    // SIF stays text, because the panel field takes text and "0" means every SIF.
    if (parser.isSet(sifOption))
        request.sif = single(parser, sifOption);
    request.slaughter = range<QDate>(
        parser, slaughterFromOption, slaughterToOption, noSlaughterOption,
        [](const QString& text) { return QDate::fromString(text, QStringLiteral("yyyy-MM-dd")); },
        QStringLiteral("uma data AAAA-MM-DD"));
    request.loading = range<QDateTime>(
        parser, loadingFromOption, loadingToOption, noLoadingOption,
        [](const QString& text) {
            return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        },
        QStringLiteral("uma data e hora \"AAAA-MM-DD HH:MM:SS\""));
    if (parser.isSet(sortOption))
        request.sort = sortOrder(parser);
    if (parser.isSet(observationOption))
        request.observation = single(parser, observationOption);
    // The order break is on unless --no-order-break is given.
    request.orderBreak = !parser.isSet(noOrderBreakOption);
    // The panel filters by order only when the break is on, so an order together with no break is
    // refused rather than ignored.
    if (!request.orderBreak && request.order)
        throw UsageError(QStringLiteral("--order só filtra com a quebra por pedido; "
                                        "retire --no-order-break ou --order"));
    // The display choices are read last. Giving none leaves every part shown.
    request.hidden = hiddenParts(parser);
    return {request, QString()};
}
