// A bad day at the plant, met at the window's own buttons: no printer, a PDF file that cannot
// be written, the connection to the server lost between runs and while a print job reads the
// legend. Each ends in a message, leaves nothing half-written, and the window is ready for the
// next click.

#include "ReportWindowFixture.h"

#include "controls/DateEdit.h"
#include "data/ServerLink.h"
#include "forms/U_Preview7.h"
#include "reportengine/viewer/PageViewer.h"
#include "support/PrintDialogAnswer.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;
using forms::MessageKind;

namespace {

const QString canalFechado = u"ORA-03113: fim de arquivo no canal de comunicação"_s;
const QString naoConectado = u"ORA-03114: não conectado ao ORACLE"_s;

// What one click on a tool-bar button led to.
struct Click {
    std::vector<QString> dialogs; // shown modally by the module
    int pages = 0;                // of the preview, once made
    bool printerAsked = false;
    std::vector<forms::MessageRequest> said;
};

std::vector<QString> texts(const Click& click) {
    std::vector<QString> said;
    for (const forms::MessageRequest& request : click.said)
        said.push_back(request.text);
    return said;
}

class RunFaultTest : public testing::Test {
protected:
    void SetUp() override {
        opened = std::make_unique<ReportWindowOn>(handMadePlant().connectionText(),
                                                  [this] { link = ServerLink::install(); });
        opened->show();
        w = opened->window.get();
        filterEveryQuarter(*w);
    }
    void TearDown() override { opened.reset(); }

    // Clicks the button as the user does: a preview is read to its end and closed, and the
    // printer's dialog, unless `printTo` answers it, is closed unanswered.
    Click click(forms::SpeedButton* button, const QString& printTo = {},
                const std::function<void()>& afterTheDialog = {}) {
        Click result;
        const forms::MessageHook messages;
        const forms::ModalHook hook([&](QDialog& shown) {
            if (auto* preview = qobject_cast<TCF_Preview7*>(&shown)) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return !preview->ppViewer1->isGenerating(); }));
                result.pages = preview->ppViewer1->pageCount();
            }
        });
        std::optional<testsupport::PrintDialogAnswer> answer;
        if (!printTo.isEmpty())
            answer.emplace(printTo, afterTheDialog);
        QTimer printer;
        QObject::connect(&printer, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                result.printerAsked = true;
                dialog->reject();
            }
        });
        if (!answer)
            printer.start(20);
        clickAndWait(*w, button);
        activateAgain(w);
        result.printerAsked = result.printerAsked || (answer && answer->answered());
        result.dialogs = hook.dialogs();
        result.said = messages.requests();
        return result;
    }

    // Ready for the next click: no run under way, no window left over it, no data half-read.
    void expectReady() const {
        EXPECT_FALSE(w->BotaoClicado);
        EXPECT_EQ(w->findChild<QDialog*>(u"Progresso"_s), nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(w->isVisible());
    }

    // The connection drops just as the summary reads the legend, in the print job under way.
    void dropTheLinkWhenTheLegendIsRead() {
        legend = w->Relatorio.ppSummaryBand1->beforePrint;
        w->Relatorio.ppSummaryBand1->beforePrint = [this] {
            link->cut();
            legend();
        };
    }
    void restoreTheLink() {
        link->restore();
        if (legend)
            w->Relatorio.ppSummaryBand1->beforePrint = legend;
    }

    std::shared_ptr<ServerLink> link;
    std::function<void()> legend;
    std::unique_ptr<ReportWindowOn> opened;
    TF_RMapeamentoExpedicaoQuartosV8* w = nullptr;
};

TEST_F(RunFaultTest, TheConnectionLostBetweenRunsEndsEachClickWithTheServersMessage) {
    const Click before = click(w->B_Visualiza);
    ASSERT_EQ(before.dialogs, std::vector<QString>{u"CF_Preview7"_s});
    ASSERT_GT(before.pages, 0);

    link->cut();
    const Click preview = click(w->B_Visualiza);
    EXPECT_TRUE(preview.dialogs.empty());
    ASSERT_EQ(preview.said.size(), 1u);
    EXPECT_EQ(preview.said[0].kind, MessageKind::Error);
    EXPECT_EQ(preview.said[0].text, canalFechado);
    EXPECT_FALSE(w->cds_Relatorio.isActive());
    expectReady();

    const Click print = click(w->B_Imprime);
    EXPECT_FALSE(print.printerAsked);
    EXPECT_EQ(texts(print), std::vector<QString>{naoConectado});
    expectReady();

    // Back after a short drop: the same click makes the same report.
    restoreTheLink();
    const Click after = click(w->B_Visualiza);
    EXPECT_EQ(after.dialogs, before.dialogs);
    EXPECT_EQ(after.pages, before.pages);
    EXPECT_TRUE(after.said.empty());
}

// The legend is read on the window's thread while the pages are made beside it: its failure
// ends the job with the server's message, before any printer is asked for.
TEST_F(RunFaultTest, TheConnectionLostWhileAPrintJobReadsTheLegendEndsTheJob) {
    dropTheLinkWhenTheLegendIsRead();
    const Click print = click(w->B_Imprime);
    EXPECT_FALSE(print.printerAsked);
    EXPECT_EQ(texts(print), (std::vector<QString>{semImpressora, canalFechado}));
    EXPECT_EQ(print.said.back().kind, MessageKind::Error);
    expectReady();

    restoreTheLink();
    const Click again = click(w->B_Imprime);
    EXPECT_TRUE(again.printerAsked);
    EXPECT_EQ(texts(again), std::vector<QString>{semImpressora});
}

TEST_F(RunFaultTest, TheConnectionLostWhileThePreviewReadsTheLegendShowsNoPage) {
    dropTheLinkWhenTheLegendIsRead();
    const Click preview = click(w->B_Visualiza);
    EXPECT_EQ(preview.dialogs, std::vector<QString>{u"CF_Preview7"_s});
    EXPECT_EQ(preview.pages, 0) << "no page of a report without its totals";
    EXPECT_EQ(texts(preview), std::vector<QString>{canalFechado});
    expectReady();

    restoreTheLink();
    const Click again = click(w->B_Visualiza);
    EXPECT_GT(again.pages, 0);
    EXPECT_TRUE(again.said.empty());
}

// The folder chosen in the print dialog went away (a network drive lost) before the pages
// went out: the user is told what to change and nothing is left; the next print is whole.
TEST_F(RunFaultTest, APdfFileThatCannotBeWrittenIsSaidAndNothingIsLeft) {
    QTemporaryDir top;
    const QString folder = top.filePath(u"rede"_s);
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString pdf = QDir(folder).filePath(u"mapa.pdf"_s);
    const Click failed = click(w->B_Imprime, pdf, [&] { QDir(folder).removeRecursively(); });
    EXPECT_TRUE(failed.printerAsked);
    EXPECT_EQ(texts(failed),
              (std::vector<QString>{
                  semImpressora,
                  u"Não foi possível gravar o arquivo \"%1\": a pasta %2 não existe; crie-a ou "
                  "escolha outra pasta."_s.arg(pdf, folder)}));
    EXPECT_EQ(failed.said.back().kind, MessageKind::Error);
    EXPECT_TRUE(QDir(top.path()).isEmpty());
    expectReady();

    const QString written = top.filePath(u"mapa.pdf"_s);
    const Click printed = click(w->B_Imprime, written);
    EXPECT_EQ(texts(printed), std::vector<QString>{semImpressora});
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(QDir(top.path()).entryList(QDir::Files), QStringList{u"mapa.pdf"_s});
}

} // namespace
