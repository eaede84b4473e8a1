// The report taken from its preview to a workbook, as the user does: "Exporta", "Planilha
// Excel (.xlsx)", the file named; and a cancelled export, which leaves no file.

#include "GatedWindowFixture.h"
#include "reports/WorkbookReader.h"

#include "forms/ProgressWindow.h"
#include "forms/U_Preview7.h"
#include "reportengine/viewer/PageViewer.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

class ReportExportTest : public GatedWindowTest {
protected:
    // Previews the report and exports it to `file` as the user does, the kind picked by its
    // caption in the "Exporta" menu. With `whileHeld`, the export's statements wait at the gate
    // while it runs.
    void exportFromPreview(const QString& kind, const QString& file,
                           const std::function<void(TCF_Preview7&)>& whileHeld = {}) {
        const forms::ModalHook hook([&](QDialog& shown) {
            if (auto* chooser = qobject_cast<QFileDialog*>(&shown)) {
                chooser->selectFile(file);
                shown.accept();
                return;
            }
            auto* preview = qobject_cast<TCF_Preview7*>(&shown);
            ASSERT_NE(preview, nullptr);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !preview->ppViewer1->isGenerating(); }));
            preview->B_ExportaClick();
            QAction* item = nullptr;
            for (QAction* offered : preview->PopupExporta->actions())
                if (offered->text() == kind)
                    item = offered;
            ASSERT_NE(item, nullptr) << kind.toStdString();
            ASSERT_TRUE(item->isEnabled());
            if (whileHeld)
                gate->close();
            item->trigger();
            if (whileHeld)
                whileHeld(*preview);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !preview->isExporting(); }, 60000))
                << "the export never ended";
        });
        clickAndWait(*w, w->B_Visualiza);
        EXPECT_EQ(hook.dialogs(), (std::vector<QString>{u"CF_Preview7"_s, u"DlgExporta"_s}));
    }

    QStringList filesIn(const QTemporaryDir& folder) const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    }
};

TEST_F(ReportExportTest, ThePreviewExportsTheRunAsAWorkbook) {
    w->ckbExibirCamara->setChecked(false);
    QTemporaryDir folder;
    // Typed without its extension, as users do.
    exportFromPreview(u"Planilha Excel (.xlsx)"_s, folder.filePath(u"mapa"_s));
    EXPECT_TRUE(messages.requests().empty());
    ASSERT_EQ(filesIn(folder), QStringList{u"mapa.xlsx"_s});

    const QJsonObject book = readWorkbook(folder.filePath(u"mapa.xlsx"_s));
    EXPECT_EQ(book.value(u"sheets"_s).toVariant().toStringList(),
              (QStringList{u"Mapeamento"_s, u"Legenda"_s, u"Filtros"_s}));
    const QStringList header = headerRow(book, u"Mapeamento"_s);
    EXPECT_FALSE(header.contains(u"Câmara"_s)) << "a column the report hides";
    EXPECT_EQ(sheetRows(book, u"Mapeamento"_s).size(), 1 + w->cds_Relatorio.recordCount());
    double quilos = 0;
    for (int row = 0; row < w->cds_Relatorio.table().rowCount(); ++row)
        quilos +=
            w->cds_Relatorio.table().number(row, w->cds_Relatorio.table().columnIndex(u"PESO"_s));
    EXPECT_NEAR(columnSum(book, u"Mapeamento"_s, header.indexOf(u"Peso (kg)"_s)), quilos, 1e-9);
    // The slaughter range of the run, as the page header prints it.
    const QJsonArray filtros = sheetRows(book, u"Filtros"_s);
    const QJsonArray datas = filtros.at(filtros.size() - 1).toArray();
    EXPECT_EQ(datas.at(0).toObject().value(u"value"_s).toString(), u"Data do Abate:"_s);
    EXPECT_EQ(datas.at(1).toObject().value(u"value"_s).toString(), u"01/03/2026 a 03/03/2026"_s);
}

// Cancelar while the export reads the legend: once the legend comes, nothing is written, and
// the folder holds no file, not even a temporary one.
TEST_F(ReportExportTest, ACancelledExportLeavesNoFile) {
    QTemporaryDir folder;
    bool cancelled = false;
    exportFromPreview(u"Planilha Excel (.xlsx)"_s, folder.filePath(u"mapa.xlsx"_s),
                      [&](TCF_Preview7& preview) {
                          ASSERT_TRUE(QTest::qWaitFor([&] { return gate->reached(); }, 60000));
                          forms::ProgressWindow* progress = nullptr;
                          ASSERT_TRUE(QTest::qWaitFor(
                              [&] {
                                  progress = preview.findChild<forms::ProgressWindow*>();
                                  return progress && progress->isVisible();
                              },
                              60000));
                          EXPECT_EQ(progress->doing()->text(), u"Exportando o relatório..."_s);
                          progress->cancelButton()->click();
                          cancelled = true;
                          gate->open();
                      });
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(messages.requests().empty());
    EXPECT_EQ(filesIn(folder), QStringList{});
}

} // namespace
