#include "HandMadePlantSuite.h"
#include "RelatorioImpresso.h"

#include "dbaccess/Query.h"
#include "reportengine/devices/PageComparison.h"
#include "reportengine/devices/PopplerTools.h"

#include "reportengine/output/PdfDevice.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

namespace {

using namespace reportengine::testing;

// The report's PDF beside the PDF Qt's writer made of the same pages (the hand-made plant's
// few pages, the logo on each): each page looks the
// same at 100 dpi (no pixel apart beyond what anti-aliasing explains), reads the same, the
// file is clean and no larger.
class R14RelatorioPdf : public HandMadePlantSuite {};

constexpr int Dpi = 100;

struct Caso {
    const char* nome;
    std::function<void(Impressao&)> ajuste;
};

const Caso casos[] = {
    {"por pedido, com legenda e observação", [](Impressao&) {}},
    // Letters the report's font lacks come from a font that has them.
    {"observação com letras japonesas",
     [](Impressao& i) { i.observacao = QStringLiteral("cjk 日本語 fim"); }},
};

// The text as pdftotext reads it in reading order.
QString pdfText(const QString& pdf) {
    return runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
}

// The text of Qt's PDF with the one letter its writer names wrongly put right: Noto Sans CJK
// draws 日 and the Kangxi radical ⽇ with one glyph, and Qt's writer names the glyph by the
// radical whatever the line said.
QString qtTextPutRight(const QString& pdf) {
    return pdfText(pdf).replace(QChar(0x2F47), QChar(0x65E5));
}

TEST_F(R14RelatorioPdf, LooksAndReadsAsQtDrewItAndIsNoLarger) {
    QTemporaryDir pasta;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Impressao impressao;
        impressao.filtro = filtro();
        caso.ajuste(impressao);
        const reportengine::Document paginas = imprimir(*s_connection, impressao);
        ASSERT_GE(paginas.pageCount(), 3);
        const QString nosso = pasta.filePath(QStringLiteral("nosso.pdf"));
        const QString doQt = pasta.filePath(QStringLiteral("qt.pdf"));
        ASSERT_EQ(reportengine::PdfDevice(nosso).draw(paginas), reportengine::OutputResult::Done);
        writeQtPdf(paginas, doQt);

        EXPECT_EQ(pdfProblems(nosso), QString());
        EXPECT_LE(QFileInfo(nosso).size(), QFileInfo(doQt).size());
        EXPECT_EQ(pdfText(nosso).toStdString(), qtTextPutRight(doQt).toStdString());
        for (int pagina = 1; pagina <= paginas.pageCount(); ++pagina) {
            EXPECT_EQ(pixelsBeyondAntiAliasing(renderedPdfPage(nosso, pagina, Dpi),
                                               renderedPdfPage(doQt, pagina, Dpi)),
                      0)
                << "page " << pagina;
        }
    }
}

} // namespace
