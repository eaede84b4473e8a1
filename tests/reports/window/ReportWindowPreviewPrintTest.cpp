// Printing from the preview is the report's print job as from its window: the band handlers run
// again, so what they read from the database is read at the print.

#include "PreviewInRun.h"
#include "ReportWindowFixture.h"
#include "controls/DateEdit.h"
#include "erpdb/ErpDatabase.h"
#include "erpdb/Statement.h"
#include "forms/ModalShow.h"
#include "reportengine/devices/PopplerTools.h"
#include "support/PrintDialogAnswer.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// A copy of the hand-made plant that a test may change under an open window.
class PlantCopy {
public:
    PlantCopy() { EXPECT_TRUE(QFile::copy(handMadePlant().path(), path())); }

    QString path() const { return m_dir.filePath(u"copia.db"_s); }
    QString connectionText() const { return handMadePlant().connectionText(path()); }
    void execute(const char* sql) const {
        const erpdb::ErpDatabase db = erpdb::ErpDatabase::open(path());
        erpdb::execute(db.handle(), sql);
    }

private:
    QTemporaryDir m_dir;
};

QString pdfText(const QString& pdf) {
    return reportengine::testing::runTool(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
}

// The destinations are renamed while the preview is open: its print shows the legend read
// again, beside the rows the preview shows.
TEST(ReportPreviewPrint, ThePrintFromThePreviewReadsTheLegendAgain) {
    const forms::MessageHook messages;
    const PlantCopy plant;
    ReportWindowOn opened(plant.connectionText());
    opened.show();
    TF_RMapeamentoExpedicaoQuartosV8& w = *opened.window;
    filterEveryQuarter(w);
    ASSERT_TRUE(w.CkB_ExibirLegenda->isChecked());

    const QTemporaryDir folder;
    const QString pdf = folder.filePath(u"mapa.pdf"_s);
    int previewPages = 0;
    const forms::ModalHook hook([&](QDialog& shown) {
        previewPages = ::previewPages(shown);
        plant.execute(R"(UPDATE "ZELTA_PEC.DESTINO_ABATE" SET DESCRICAO = 'Renomeado')");
        const testsupport::PrintDialogAnswer answer(pdf);
        printFromThePreview(shown);
        EXPECT_TRUE(answer.answered());
        shown.close();
    });
    clickAndWait(w, w.B_Visualiza);
    ASSERT_EQ(hook.dialogs(), std::vector<QString>{u"CF_Preview7"_s});

    ASSERT_GT(previewPages, 0);
    EXPECT_EQ(reportengine::testing::pdfInfo(pdf, u"Pages"_s).toInt(), previewPages);
    const QString printed = pdfText(pdf);
    EXPECT_TRUE(printed.contains(u"Renomeado"_s)) << "the legend was not read again";
    EXPECT_TRUE(printed.contains(u"Total Geral"_s, Qt::CaseInsensitive));
    ASSERT_EQ(messages.requests().size(), 1u) << "only the notice that there is no printer";
    EXPECT_EQ(messages.requests()[0].text, semImpressora);
}

} // namespace
