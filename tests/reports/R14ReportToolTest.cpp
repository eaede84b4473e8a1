// r14-report run as the shipping office runs it, on the hand-made plant.

#include "HandMadePlant.h"
#include "ReportToolFixture.h"
#include "reportengine/devices/PageComparison.h"
#include "reportengine/devices/PopplerTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using reportengine::testing::pdfInfo;
using reportengine::testing::pixelsBeyondAntiAliasing;
using reportengine::testing::renderedPdfPage;

namespace {

// Adds to the fixture two helpers: one lists what a run left in the test folder, the other
// rewrites the connection file for a case.
class R14ReportTool : public ReportToolFixture {
protected:
    // What is in the folder besides the connection file.
    QStringList written() const {
        // Hidden is included so that a leftover dot-named file would also be counted; the
        // connection file is taken out because it belongs in the folder and is not output.
        QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        files.removeAll(u"conexao.txt"_s);
        return files;
    }

    // The connection file naming `serverName`, with a login password that the session
    // refuses when `loginRefused`.
    void writeConnection(const QString& serverName, bool loginRefused = false) const {
        // Truncate removes the previous case's text, so only the lines written here remain.
        QFile file(connection);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The first PASSWORD line is the one read.
        file.write((loginRefused ? u"PASSWORD=errada\r\n"_s : QString()).toUtf8() +
                   handMadePlant().connectionText(serverName).toUtf8());
    }
};

// An unreadable or missing file gives an empty array, so it compares equal to an empty file and
// never throws.
QByteArray contents(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Writes the text of the PDF to standard output ("-") with -layout, which keeps each row's cells
// on one line. If pdftotext fails, the result is empty and every contains check fails.
QString pdfText(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

TEST_F(R14ReportTool, WritesThePdfWithTheRowsAndTotals) {
    const ToolRun run = r14Report(everyQuarter() + QStringList{u"--out"_s, path(u"mapa.pdf"_s)});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Exactly one file is left: no temporary file sits beside the PDF.
    EXPECT_EQ(written(), QStringList{u"mapa.pdf"_s});
    const QString text = pdfText(path(u"mapa.pdf"_s));
    for (const QString& expected :
         {u"Mapeamento Expedição Quartos"_s, u"(10) Desossa Matriz"_s, u"Traseiro"_s,
          u"Ponta de Agulha"_s, u"Dianteiro"_s, u"DIA-0001"_s, u"BR104"_s,
          u"Cliente: 2 - Mercado Bom Preço"_s, u"96,000"_s, u"20,400"_s, u"PALVENOR Software"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    // Nine quarters, 745.4 kg of entry-lot weight in all.
    EXPECT_TRUE(text.contains(QRegularExpression(u"Total Geral\\s+9\\s+Peças"_s)))
        << text.toStdString();
    // Weights are printed with a decimal comma and three decimals, so 745.4 kg reads 745,400.
    EXPECT_TRUE(text.contains(u"745,400"_s));
}

TEST_F(R14ReportTool, WritesTheRowsForASpreadsheet) {
    const ToolRun run = r14Report(
        everyQuarter() + QStringList{u"--out"_s, path(u"mapa.csv"_s), u"--format"_s, u"csv"_s});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QFile csv(path(u"mapa.csv"_s));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    // The file starts with the UTF-8 byte-order mark EF BB BF, and the text is decoded from the
    // fourth byte on.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // Rows end in CRLF, and SkipEmptyParts drops the empty piece after the last one.
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(u"\r\n"_s, Qt::SkipEmptyParts);
    // One header and nine rows, matching the nine pieces in the PDF's grand total.
    ASSERT_EQ(lines.size(), 10);
    const QStringList header = lines[0].split(u';');
    EXPECT_EQ(header.size(), 32);
    EXPECT_EQ(header.first(), u"NUMERO_PEDIDO"_s);
    EXPECT_EQ(header.last(), u"ORDEM"_s);
    // The weight column is found by its name; if it is missing, indexOf gives -1 and value(-1)
    // gives an empty string, so the check below fails instead of crashing.
    const int peso = int(header.indexOf(u"PESO"_s));
    QStringList pesos;
    for (const QString& line : lines.mid(1))
        pesos << line.split(u';').value(peso);
    // The CSV drops trailing zeros: the PDF's 96,000 and 20,400 appear here as 96 and 20,4.
    EXPECT_TRUE(pesos.contains(u"96"_s) && pesos.contains(u"20,4"_s))
        << pesos.join(u' ').toStdString();
}

TEST_F(R14ReportTool, WritesPageImagesAndPageDumps) {
    ToolRun run = r14Report(
        everyQuarter() + QStringList{u"--out"_s, path(u"pagina.png"_s), u"--format"_s, u"png"_s});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // With --out pagina.png, the pages are written as pagina-1.png, pagina-2.png and so on.
    const QImage first(path(u"pagina-1.png"_s));
    // A4 at 150 dpi, a part of a pixel at the edge counting as a pixel.
    EXPECT_EQ(first.size(), QSize(1241, 1754));
    // The name given to --out is never written itself; only the numbered pages are.
    EXPECT_FALSE(QFileInfo::exists(path(u"pagina.png"_s)));
    // Each picture is its own page, made on whichever core: of the PDF's pages drawn at 150 dpi,
    // the one of its number is the nearest to it (the two are drawn by different rasterisers,
    // so a few hundred pixels stand apart; another page, thousands), the footer (the time of
    // emission, which may tick between the two runs) left out.
    ASSERT_EQ(r14Report(everyQuarter() + QStringList{u"--out"_s, path(u"mapa.pdf"_s)}).status, 0);
    // At least three pages, so choosing the nearest page has more than one wrong candidate to
    // reject.
    const int pages = pdfInfo(path(u"mapa.pdf"_s), u"Pages"_s).toInt();
    ASSERT_GE(pages, 3);
    // No image past the PDF's last page: the PNG run wrote exactly as many pages as the PDF has.
    EXPECT_FALSE(QFileInfo::exists(path(u"pagina-%1.png"_s.arg(pages + 1))));
    // In integer arithmetic 1754 × 85 / 100 = 1490 rows, which drops the lower part of the page
    // where the footer is.
    const QRect aboveTheFooter(0, 0, 1241, 1754 * 85 / 100);
    QList<QImage> printed;
    // Each PDF page is drawn at the same 150 dpi and cropped the same way, so the sizes match the
    // PNG pages.
    for (int page = 1; page <= pages; ++page)
        printed << renderedPdfPage(path(u"mapa.pdf"_s), page, 150).copy(aboveTheFooter);
    for (int page = 1; page <= pages; ++page) {
        // Each PNG is converted to RGB32 before its pixels are compared.
        const QImage picture = QImage(path(u"pagina-%1.png"_s.arg(page)))
                                   .convertToFormat(QImage::Format_RGB32)
                                   .copy(aboveTheFooter);
        QList<qint64> apart;
        for (const QImage& other : printed)
            apart << pixelsBeyondAntiAliasing(picture, other);
        // min_element returns the first of equal minima; its index must be page - 1, i.e. the PDF
        // page with the same number.
        EXPECT_EQ(std::min_element(apart.begin(), apart.end()) - apart.begin(), page - 1)
            << "page " << page;
    }

    // The dump format with the weight column and the legend hidden.
    run = r14Report(everyQuarter() + QStringList{u"--out"_s, path(u"paginas.txt"_s), u"--format"_s,
                                                 u"dump"_s, u"--hide"_s, u"weight,legend"_s});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QFile dump(path(u"paginas.txt"_s));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(dump.readAll());
    // The dump starts with the tag of page 1, and its text items are quoted; the hidden ones must
    // be absent while "Câmara" stays.
    EXPECT_TRUE(text.startsWith(u"p1 "_s));
    EXPECT_TRUE(text.contains(u"\"Câmara\""_s));
    EXPECT_FALSE(text.contains(u"\"Peso (kg)\""_s));
    EXPECT_FALSE(text.contains(u"\"Legenda\""_s));
}

// Each way a run can end without a report, with its status and message, and no file left.
TEST_F(R14ReportTool, RefusesWhatTheWindowRefusesAndWritesNothing) {
    const QString out = path(u"mapa.pdf"_s);
    // Each case has a label, the arguments, the expected exit status and a piece of the error
    // text; in the table, 4 means no data, 2 a refused argument or filter, and 1 a failed write.
    const struct {
        const char* name;
        QStringList arguments;
        int status;
        QString message;
    } cases[] = {
        {"no data with the window's own dates",
         {u"--out"_s, out},
         4,
         u"Não foi encontrado dados para a impressão do relatório!"_s},
        {"an unknown family", everyQuarter() + QStringList{u"--out"_s, out, u"--family"_s, u"99"_s},
         2, u"Família de Rendimento não encontrada no Sistema!"_s},
        {"an unknown qualification",
         everyQuarter() + QStringList{u"--out"_s, out, u"--qualification"_s, u"9"_s}, 2,
         u"Habilitação não encontrada!"_s},
        {"an unknown order", everyQuarter() + QStringList{u"--out"_s, out, u"--order"_s, u"9"_s}, 2,
         u"Pedido não encontrado!"_s},
        {"an unknown packing list",
         everyQuarter() + QStringList{u"--out"_s, out, u"--packing-list"_s, u"99"_s}, 2,
         u"Romaneio 99 não encontrado!"_s},
        {"a line the session does not see", QStringList{u"--out"_s, out, u"--line"_s, u"30"_s}, 2,
         u"A linha de produção 30 não está entre as linhas"_s},
        {"slaughter dates the wrong way round",
         QStringList{u"--out"_s, out, u"--slaughter-from"_s, u"2026-03-03"_s, u"--slaughter-to"_s,
                     u"2026-03-01"_s},
         2, u"Data de Abate Final maior do que a Data Abate Inicial !"_s},
        {"a SIF with a quote and SQL",
         everyQuarter() + QStringList{u"--out"_s, out, u"--sif"_s, u"0' OR '1'='1"_s}, 2,
         u"O campo \"SIF Origem\" aceita só algarismos"_s},
        {"a format it does not write",
         {u"--out"_s, out, u"--format"_s, u"xls"_s},
         2,
         u"--format deve ser pdf, png, dump, csv ou xlsx"_s},
        {"half a slaughter range",
         {u"--out"_s, out, u"--slaughter-from"_s, u"2026-03-01"_s},
         2,
         u"informe --slaughter-from e --slaughter-to juntos"_s},
        {"an order without the order break",
         {u"--out"_s, out, u"--order"_s, u"500"_s, u"--no-order-break"_s},
         2,
         u"--order só filtra com a quebra por pedido"_s},
        {"a file and a printer at once",
         everyQuarter() + QStringList{u"--out"_s, out, u"--printer"_s, u"PDF"_s}, 2,
         u"--out e --printer não combinam"_s},
        {"neither a file nor a printer", everyQuarter(), 2,
         u"informe --out CAMINHO ou --printer FILA"_s},
        {"copies of a file",
         {u"--out"_s, out, u"--copies"_s, u"2"_s},
         2,
         u"--copies vale só com --printer FILA"_s},
        {"no copy at all",
         {u"--printer"_s, u"PDF"_s, u"--copies"_s, u"0"_s},
         2,
         u"--copies precisa de um número inteiro de 1 a 9999"_s},
        {"copies of the list of queues",
         {u"--printer"_s, u"--copies"_s, u"2"_s},
         2,
         u"--copies precisa da fila: --printer FILA"_s},
        {"a file format for a printer",
         {u"--printer"_s, u"PDF"_s, u"--format"_s, u"png"_s},
         2,
         u"--format vale só com --out"_s},
        {"a folder that does not exist",
         everyQuarter() + QStringList{u"--out"_s, path(u"nenhuma/mapa.pdf"_s)}, 1,
         u"não foi possível gravar"_s},
        {"the branch's company, whose line shipped nothing",
         {u"--out"_s, out, u"--empresa"_s, u"2"_s, u"--line"_s, u"20"_s, u"--no-slaughter-filter"_s,
          u"--no-loading-filter"_s},
         4,
         u"Não foi encontrado dados para a impressão do relatório!"_s},
        {"a company that does not exist",
         everyQuarter() + QStringList{u"--out"_s, out, u"--empresa"_s, u"99"_s}, 2,
         u"A empresa 99 não está cadastrada no banco de dados"_s},
    };
    // All cases share one folder; written() must be empty after each, so a file left behind fails
    // that case and every case after it.
    for (const auto& c : cases) {
        const ToolRun run = r14Report(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.name;
        // contains, not equality, so the message may carry more around the expected piece.
        EXPECT_TRUE(run.err.contains(c.message)) << c.name << ": " << run.err.toStdString();
        EXPECT_TRUE(written().isEmpty()) << c.name << ": " << written().join(u' ').toStdString();
    }
}

// Only a regular file is ever replaced, and only by a whole report: a folder, a pipe (or a
// device) of that name is refused as it stands, a full disk leaves nothing behind.
TEST_F(R14ReportTool, WritesNothingWhereItCannotWriteAndSaysWhy) {
    // A folder and a FIFO stand where the output should go.
    const QString folder = path(u"pasta"_s);
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString pipe = path(u"canal.pdf"_s);
    // mkfifo returns 0 on success.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const auto& [target, why] :
         {std::pair{folder, u"é uma pasta"_s}, std::pair{pipe, u"não é um arquivo comum"_s}}) {
        const ToolRun run = r14Report(everyQuarter() + QStringList{u"--out"_s, target});
        // Status 1, and the message names the target and the reason it was refused.
        EXPECT_EQ(run.status, 1) << target.toStdString();
        EXPECT_TRUE(run.err.contains(u"não foi possível gravar \"%1\": %2"_s.arg(target, why)))
            << run.err.toStdString();
    }
    // The folder stays and stays empty, and the FIFO is not replaced by a regular file.
    EXPECT_TRUE(QFileInfo(folder).isDir() && QDir(folder).isEmpty());
    EXPECT_FALSE(QFileInfo(pipe).isFile()) << "the pipe is left a pipe";
    // No temporary file was left beside them in the test folder.
    EXPECT_EQ(written(), QStringList{}) << written().join(u' ').toStdString();
}

TEST_F(R14ReportTool, AFullDiskLeavesNothingBehind) {
    // A disk of 12 KiB, too small for the report, seen by one run of the tool alone; what the
    // run left there is listed before the disk goes.
    const QString disk = path(u"disco"_s);
    ASSERT_TRUE(QDir().mkdir(disk));
    for (const QString& format : {u"pdf"_s, u"png"_s, u"dump"_s}) {
        SCOPED_TRACE(format.toStdString());
        // With sh -c, the word after the script is $0 (the mount point) and the rest is "$@" (the
        // tool and its arguments). The script keeps the tool's status, lists what is left on the
        // small disk with ls -A, then exits with that status.
        const QStringList arguments{
            u"-m"_s,
            u"sh"_s,
            u"-c"_s,
            u"mount -t tmpfs -o size=12k tmpfs \"$0\" && \"$@\"; status=$?; ls -A \"$0\"; "
            "exit $status"_s,
            disk,
            QStringLiteral(R14_BIN_DIR "/r14-report"),
            u"--connection"_s,
            connection,
            u"--out"_s,
            QDir(disk).filePath(u"mapa."_s + format),
            u"--format"_s,
            format};
        QProcess unshare;
        // everyQuarter() comes last, so those words become arguments of the tool.
        unshare.start(u"unshare"_s, arguments + everyQuarter());
        ASSERT_TRUE(unshare.waitForFinished(120000));
        const QString err = QString::fromUtf8(unshare.readAllStandardError());
        // A stderr message about mount or unshare means private mounts are not allowed here, so
        // the test is skipped rather than failed.
        if (err.contains(u"mount"_s) || err.contains(u"unshare"_s))
            GTEST_SKIP() << "no private mount for a full disk here: " << err.toStdString();
        EXPECT_EQ(unshare.exitCode(), 1) << err.toStdString();
        EXPECT_TRUE(err.contains(u"a gravação não terminou (disco cheio?)"_s)) << err.toStdString();
        // ls -A printed nothing: the failed run left no partial report or temporary file on the
        // full disk.
        EXPECT_EQ(QString::fromUtf8(unshare.readAllStandardOutput()), QString());
    }
}

TEST_F(R14ReportTool, AConnectionFileThatIsNotAFileIsRefused) {
    // A device with no end, the test folder and a missing file; each must end with status 1 and
    // the same message.
    for (const QString& notAFile : {u"/dev/zero"_s, dir.path(), path(u"ausente.txt"_s)}) {
        QProcess process;
        // The tool is started directly rather than through r14Report, so it reads the path given
        // here instead of the fixture's connection file.
        process.start(QStringLiteral(R14_BIN_DIR "/r14-report"),
                      {u"--connection"_s, notAFile, u"--out"_s, path(u"mapa.pdf"_s)});
        // The 60 s wait bounds a run that kept reading /dev/zero.
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 1) << notAFile.toStdString();
        EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError())
                        .contains(u"não foi possível ler o arquivo de conexão"_s));
    }
    EXPECT_TRUE(written().isEmpty());
}

// The run reads the plant's database and the connection file; an output that is either, by
// whatever name, is refused before the login is tried and the file keeps every byte.
TEST_F(R14ReportTool, NeverWritesOverTheDatabaseOrTheConnectionFile) {
    // A copy of the plant database, so the cases can point at it and compare its bytes.
    const QString database = path(u"planta.db"_s);
    ASSERT_TRUE(QFile::copy(handMadePlant().path(), database));
    ASSERT_TRUE(QDir().mkdir(path(u"sub"_s)));
    // ::link makes a hard link and returns 0 on success; QFile::link below makes symbolic links.
    const auto hardLink = [](const QString& target, const QString& link) {
        return ::link(QFile::encodeName(target).constData(), QFile::encodeName(link).constData());
    };
    ASSERT_EQ(hardLink(database, path(u"copia.pdf"_s)), 0);
    ASSERT_TRUE(QFile::link(database, path(u"atalho.pdf"_s)));
    ASSERT_TRUE(QFile::link(connection, path(u"atalho-conexao.txt"_s)));
    // With --out mapa.png, page 2 would be written onto the database; with --out outro.png, page 1
    // would land on the connection file.
    ASSERT_EQ(hardLink(database, path(u"mapa-2.png"_s)), 0);
    ASSERT_TRUE(QFile::link(connection, path(u"outro-1.png"_s)));
    const QByteArray databaseBytes = contents(database);
    const QString theDatabase = u"é o banco de dados em uso"_s;
    const QString theConnection = u"é o arquivo de conexão"_s;

    // refused is the path the message names, which for page images is the page file and not the
    // --out name.
    const struct {
        const char* name;
        QString serverName;
        bool loginRefused;
        QString out;
        QString format;
        QString refused; // the name the message gives
        QString why;
    } cases[] = {
        {"the database", database, false, database, u"pdf"_s, database, theDatabase},
        {"the database named sqlite: relative to the run's folder", u"sqlite:planta.db"_s, false,
         database, u"pdf"_s, database, theDatabase},
        {"the database through ..", database, false, path(u"sub/../planta.db"_s), u"dump"_s,
         path(u"sub/../planta.db"_s), theDatabase},
        {"a hard link to the database", database, false, path(u"copia.pdf"_s), u"pdf"_s,
         path(u"copia.pdf"_s), theDatabase},
        {"a symbolic link to the database", database, false, path(u"atalho.pdf"_s), u"pdf"_s,
         path(u"atalho.pdf"_s), theDatabase},
        {"the connection file", database, false, connection, u"csv"_s, connection, theConnection},
        {"a symbolic link to the connection file", database, false, path(u"atalho-conexao.txt"_s),
         u"dump"_s, path(u"atalho-conexao.txt"_s), theConnection},
        {"a page image that is the database", database, false, path(u"mapa.png"_s), u"png"_s,
         path(u"mapa-2.png"_s), theDatabase},
        {"a page image that is the connection file", database, false, path(u"outro.png"_s),
         u"png"_s, path(u"outro-1.png"_s), theConnection},
        {"the database, told before the login", database, true, database, u"pdf"_s, database,
         theDatabase},
        {"a page image that is the connection file, told before the login", database, true,
         path(u"outro.png"_s), u"png"_s, path(u"outro-1.png"_s), theConnection},
    };
    // Lists every entry, including symbolic links, hidden and system entries, so any new name in
    // the folder is seen.
    const auto everything = [this] {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    // A snapshot taken before any case runs; every case must leave the folder exactly like it.
    const QStringList folder = everything();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // loginRefused puts a wrong password first, so a run that reached the login would fail
        // there; the expected status 2 and the output message show the refusal comes before the
        // login.
        writeConnection(c.serverName, c.loginRefused);
        // Read after the rewrite, so the comparison uses this case's own connection text.
        const QByteArray connectionBytes = contents(connection);
        const ToolRun run =
            r14Report(everyQuarter() + QStringList{u"--out"_s, c.out, u"--format"_s, c.format});
        EXPECT_EQ(run.status, 2) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(u"\"%1\" não pode ser a saída: %2"_s.arg(c.refused, c.why)))
            << run.err.toStdString();
        EXPECT_TRUE(contents(database) == databaseBytes) << "the database was written over";
        EXPECT_TRUE(contents(connection) == connectionBytes) << "the connection was written over";
        EXPECT_EQ(everything(), folder) << "nothing written beside them";
    }
}

// Page images of an earlier run of the same name that this run does not write again are
// taken away once its own pages are in place; nothing else is, and a run that fails to write
// its pages leaves them all.
TEST_F(R14ReportTool, PageImagesOfAnEarlierRunDoNotOutliveIt) {
    // Returns true only when the file opens and every byte is written.
    const auto writeFile = [this](const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    // Pages 2, 3 and 12 stand for an earlier run with more pages than this one.
    const QStringList earlierPages{u"mapa-2.png"_s, u"mapa-3.png"_s, u"mapa-12.png"_s};
    for (const QString& page : earlierPages)
        ASSERT_TRUE(writeFile(page, "página de ontem"));
    // Names close to a page name that must survive: page 0, a leading zero, another extension, no
    // extension, an extra suffix, no number, another base name, other letter case and two numbers.
    const QStringList notPages{u"mapa-0.png"_s,   u"mapa-07.png"_s,       u"mapa-12.jpg"_s,
                               u"mapa-12"_s,      u"mapa-12.png.bak"_s,   u"mapa-x.png"_s,
                               u"outro-12.png"_s, u"Mapa-12.png"_s,       u"mapa-12.PNG"_s,
                               u"mapa-1-2.png"_s, u"alvo-de-atalho.txt"_s};
    for (const QString& name : notPages)
        ASSERT_TRUE(writeFile(name, "outra coisa"));
    // mapa-13.png is a folder and mapa-14.png a symbolic link; neither is a regular file, and both
    // must stay as they are.
    ASSERT_TRUE(QDir().mkdir(path(u"mapa-13.png"_s)));
    ASSERT_TRUE(QFile::link(path(u"alvo-de-atalho.txt"_s), path(u"mapa-14.png"_s)));
    const QStringList pngOut{u"--out"_s, path(u"mapa.png"_s), u"--format"_s, u"png"_s};

    // A folder where the first page goes stops the run while it writes its pages.
    ASSERT_TRUE(QDir().mkdir(path(u"mapa-1.png"_s)));
    // The failed run must keep every earlier page byte for byte.
    const ToolRun failed = r14Report(everyQuarter() + pngOut);
    ASSERT_EQ(failed.status, 1) << failed.err.toStdString();
    EXPECT_TRUE(failed.err.contains(u"é uma pasta"_s)) << failed.err.toStdString();
    for (const QString& page : earlierPages)
        EXPECT_EQ(contents(path(page)), QByteArray("página de ontem")) << page.toStdString();

    // The earlier first page was kept to its owner; the new one replacing it stays so.
    ASSERT_TRUE(QDir().rmdir(path(u"mapa-1.png"_s)));
    ASSERT_TRUE(writeFile(u"mapa-1.png"_s, "página de ontem"));
    // Mode 0600 on the earlier first page, which the new page 1 is expected to keep.
    ASSERT_EQ(chmod(QFile::encodeName(path(u"mapa-1.png"_s)).constData(), 0600), 0);
    const ToolRun run = r14Report(everyQuarter() + pngOut);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Counts pages from 1 up to the first missing number.
    int pages = 0;
    while (QFileInfo::exists(path(u"mapa-%1.png"_s.arg(pages + 1))))
        ++pages;
    ASSERT_GE(pages, 1);
    // Fewer than 12, so mapa-12.png is an earlier page this run does not write again, and it must
    // be gone.
    ASSERT_LT(pages, 12);
    for (int page = 1; page <= pages; ++page)
        EXPECT_EQ(QImage(path(u"mapa-%1.png"_s.arg(page))).size(), QSize(1241, 1754)) << page;
    for (int page = pages + 1; page <= 12; ++page)
        EXPECT_FALSE(QFileInfo::exists(path(u"mapa-%1.png"_s.arg(page)))) << page;
    struct stat firstPage {};
    ASSERT_EQ(stat(QFile::encodeName(path(u"mapa-1.png"_s)).constData(), &firstPage), 0);
    // The mode is printed in octal; "600" means the new page kept the earlier file's permissions.
    EXPECT_EQ(QString::number(firstPage.st_mode & 0777, 8), u"600"_s);
    for (const QString& name : notPages)
        EXPECT_EQ(contents(path(name)), QByteArray("outra coisa")) << name.toStdString();
    EXPECT_TRUE(QFileInfo(path(u"mapa-13.png"_s)).isDir());
    EXPECT_TRUE(QFileInfo(path(u"mapa-14.png"_s)).isSymLink());
}

// Any name the file system takes is written: the temporary file beside it has a short name
// of its own.
TEST_F(R14ReportTool, WritesUnderAnyNameTheFileSystemTakes) {
    // Names near the 255-byte limit that Linux file systems commonly place on one name.
    const struct {
        const char* name;
        QString format;
        QString out;
        QString written;
    } cases[] = {
        {"a PDF of 250 letters", u"pdf"_s, QString(246, u'm') + u".pdf"_s,
         QString(246, u'm') + u".pdf"_s},
        {"a page image of 255 bytes, most of two bytes each", u"png"_s,
         QString(124, u'ç') + u"a.png"_s, QString(124, u'ç') + u"a-1.png"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The byte length, not the letter count, is what must fit between 250 and 255.
        ASSERT_GE(QFile::encodeName(c.written).size(), 250);
        ASSERT_LE(QFile::encodeName(c.written).size(), 255);
        const ToolRun run = r14Report(
            everyQuarter() + QStringList{u"--out"_s, path(c.out), u"--format"_s, c.format});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        // The final file exists under the full name, so the longer temporary name did not block
        // the write.
        EXPECT_TRUE(QFileInfo(path(c.written)).isFile()) << written().join(u' ').toStdString();
    }
}

} // namespace
