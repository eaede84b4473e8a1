/*
 * Tests the preview window's Exporta menu. PDF is always offered first, followed by each
 * PreviewExport the report's window supplies. exportAs works the menu and the file dialog as the
 * user would, with a ModalHook, and waits until isExporting is false. The checks then read the
 * temporary folder: only the final file remains, with its suffix added, and the PDF's page count,
 * title and text are right. A supplied export is prepared on the GUI thread and written on another
 * thread.
 */
#include "PreviewWindowFixture.h"
#include "reportengine/devices/PopplerTools.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QTemporaryDir>
#include <QThread>

namespace forms {
namespace {

class PreviewExportTest : public testing::PreviewWindowFixture {
protected:
    // Picks the kind in the "Exporta" menu and names the file in the dialog, as the user does,
    // then waits for the export to end.
    void exportAs(const QString& kind, const QString& file) {
        // The dialog is given the name without a suffix; the tests expect the suffix to be added,
        // so "mapa" becomes mapa.pdf.
        ModalHook chooser([&](QDialog& shown) {
            auto* dialog = qobject_cast<QFileDialog*>(&shown);
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(file);
            shown.accept();
        });
        // Exporta is clicked before the menu's actions are read, and every action whose caption
        // matches kind is triggered.
        m_window->B_ExportaClick();
        for (QAction* item : m_window->PopupExporta->actions()) {
            if (item->text() == kind)
                item->trigger();
        }
        // Exactly one modal dialog must appear, the one named DlgExporta, and the export may take
        // up to 60 s to end.
        EXPECT_EQ(chooser.dialogs(), std::vector<QString>{QStringLiteral("DlgExporta")});
        EXPECT_TRUE(QTest::qWaitFor([this] { return !m_window->isExporting(); }, 60000));
    }

    QStringList offered() const {
        QStringList captions;
        for (const QAction* item : m_window->PopupExporta->actions())
            captions << item->text();
        return captions;
    }

    // The folder starts empty, so the file listings see only what an export wrote.
    QTemporaryDir folder;
};

TEST_F(PreviewExportTest, ThePdfHoldsThePagesShown) {
    MessageHook messages;
    testing::PreviewReport report(2);
    report.report.setDocumentName(QStringLiteral("Mapa de teste"));
    preview(report, [this] {
        m_window->B_ExportaClick();
        EXPECT_EQ(offered(), QStringList{QStringLiteral("PDF")});
        exportAs(QStringLiteral("PDF"), folder.filePath(QStringLiteral("mapa")));
        EXPECT_TRUE(m_window->isVisible());
    });
    EXPECT_TRUE(messages.requests().empty());
    const QString pdf = folder.filePath(QStringLiteral("mapa.pdf"));
    // Hidden files are listed as well, so no leftover working file may remain beside mapa.pdf.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("mapa.pdf")});
    using reportengine::testing::pdfInfo;
    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("2"));
    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("Mapa de teste"));
    // The two-page report has "Linha 14" on its second page.
    EXPECT_TRUE(reportengine::testing::pdfPageText(pdf, 2).contains(QStringLiteral("Linha 14")));
}

// What the report's window hands the preview comes after the PDF; it is read on the window's
// thread and written beside it, into a file that takes its name once written.
TEST_F(PreviewExportTest, TheReportWindowsExportsFollowThePdf) {
    MessageHook messages;
    bool preparedOnTheWindowsThread = false;
    bool writtenBeside = false;
    PreviewExport lines;
    lines.caption = QStringLiteral("Linhas (.txt)");
    lines.filter = QStringLiteral("Texto (*.txt)");
    lines.suffix = QStringLiteral("txt");
    // prepare runs on the GUI thread and returns the writer. The writer gets the path, a text
    // callback and a flag, neither of which is used here, and must run on another thread.
    lines.prepare = [&] {
        preparedOnTheWindowsThread = QThread::currentThread() == qApp->thread();
        return [&](const QString& path, const std::function<void(const QString&)>&,
                   const std::atomic<bool>&) {
            writtenBeside = QThread::currentThread() != qApp->thread();
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write("Linha 1\n");
        };
    };
    exports = {lines};
    preview(2, [&] {
        m_window->B_ExportaClick();
        EXPECT_EQ(offered(), (QStringList{QStringLiteral("PDF"), lines.caption}));
        exportAs(lines.caption, folder.filePath(QStringLiteral("linhas")));
    });
    EXPECT_TRUE(messages.requests().empty());
    EXPECT_TRUE(preparedOnTheWindowsThread);
    EXPECT_TRUE(writtenBeside);
    QFile written(folder.filePath(QStringLiteral("linhas.txt")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("Linha 1\n"));
    // Only linhas.txt may remain, so whatever name the writer wrote under must be gone once the
    // file has taken its final name.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("linhas.txt")});
}

} // namespace
} // namespace forms
