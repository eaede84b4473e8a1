// The report window as it opens: every filter at its start value, the lists open, the report
// and legend texts kept with their markers.

#include "ReportWindowFixture.h"

#include "data/DemoPlantFile.h"
#include "reports/R14Queries.h"

#include "controls/DBLookupComboBox.h"
#include "controls/DateEdit.h"
#include "controls/Memo.h"
#include "controls/RadioGroup.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

QDateTime wholeSeconds(const QDateTime& at) {
    return at.addMSecs(-at.time().msec());
}

// What every plant shows when the window opens, whatever its rows.
void expectPanelDefaults(TF_RMapeamentoExpedicaoQuartosV8& w, const QDateTime& before,
                         const QDateTime& after) {
    EXPECT_EQ(w.windowTitle(), u"R14 - Mapeamento Expedição Quartos"_s);
    EXPECT_EQ(w.cxDateEditDataAbate->date(), QDate::currentDate());
    EXPECT_EQ(w.cxDateEditDataAbateFinal->date(), QDate::currentDate());
    // The loading range: two readings of the server's clock, taken while the window opened.
    for (const TDateEdit* edit : {w.cxDtCarregamentoInicial, w.cxDtCarregamentoFinal}) {
        EXPECT_GE(edit->dateTime(), wholeSeconds(before)) << edit->objectName().toStdString();
        EXPECT_LE(edit->dateTime(), after) << edit->objectName().toStdString();
    }
    EXPECT_LE(w.cxDtCarregamentoInicial->dateTime(), w.cxDtCarregamentoFinal->dateTime());
    for (const QCheckBox* box :
         {w.cbFiltrarDataAbate, w.cbFiltrarDataCarregamento, w.ckbExibirCamara, w.ckbComformePara,
          w.ckbHorarioExpedicao, w.ckbPesoExpedicao, w.CkB_ExibirLegenda, w.ckbQuebrarPorPedido})
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    for (const TDateEdit* edit : {w.cxDateEditDataAbate, w.cxDateEditDataAbateFinal,
                                  w.cxDtCarregamentoInicial, w.cxDtCarregamentoFinal}) {
        EXPECT_TRUE(edit->isEnabled());
        EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::white));
    }

    EXPECT_EQ(w.edtFamilia->value(), 0);
    EXPECT_EQ(w.edtFamilia->text(), QString());
    EXPECT_EQ(w.lblFamilia->text(), u"<Todas>"_s);
    EXPECT_EQ(w.edtHabilitacao->value(), 0);
    EXPECT_EQ(w.lblHabilitacao->text(), u"<Todas>"_s);
    EXPECT_EQ(w.edRomaneio->value(), 0);
    EXPECT_EQ(w.lblRomaneio_ini->text(), u"<Nenhum>"_s);
    EXPECT_EQ(w.edtPedido->value(), 0);
    EXPECT_TRUE(w.edtPedido->isEnabled());
    EXPECT_EQ(w.lblDescricaoPedido->text(), u"<Todos>"_s);
    EXPECT_EQ(w.EdtSIF->text(), u"0"_s);
    EXPECT_EQ(w.lblSifFiltrado->text(), u"<Todos>"_s);
    EXPECT_EQ(w.edtObservacao->toPlainText(), QString());
    EXPECT_EQ(w.RdGOrdenacao->itemIndex(), 0);

    // The texts each run starts from: as designed, every marker still a comment.
    EXPECT_EQ(w.SQL_QRelatorio, R14Queries::Q_Relatorio().join(u'\n'));
    EXPECT_EQ(w.SQL_QLegenda, R14Queries::Q_Legenda().join(u'\n'));
    EXPECT_TRUE(w.SQL_QRelatorio.contains(R14Queries::MarcadorDataAbate));
    EXPECT_EQ(w.referencia_rastreabilidade, 0);
}

TEST(ReportWindowDefaults, OnTheHandMadePlant) {
    forms::MessageHook messages;
    ReportWindowOn opened(handMadePlant().connectionText());
    const QDateTime before = QDateTime::currentDateTime();
    opened.show();
    const QDateTime after = QDateTime::currentDateTime();
    TF_RMapeamentoExpedicaoQuartosV8& w = *opened.window;
    EXPECT_TRUE(messages.requests().empty());
    expectPanelDefaults(w, before, after);

    // The session company's lines first, by description; lines of other companies after.
    QStringList lines;
    for (int i = 0; i < w.DBLookupComboBoxLinha->count(); ++i)
        lines << w.DBLookupComboBoxLinha->itemText(i);
    EXPECT_EQ(lines, (QStringList{u"Abate Matriz"_s, u"Desossa Matriz"_s, u"Desossa Filial"_s}));
    EXPECT_EQ(w.DBLookupComboBoxLinha->keyValue().toInt(), 11);
    EXPECT_EQ(w.cds_LinhaProducao.fieldByName(u"id_linha_producao"_s).asInteger(), 11);
    // The family list holds the "<Todas>" row first, then the families of the three groups.
    EXPECT_EQ(w.cds_Familia.recordCount(), 4);
}

TEST(ReportWindowDefaults, OnTheDemoPlant) {
    forms::MessageHook messages;
    ReportWindowOn opened(DemoPlantFile::shared().connectionText());
    const QDateTime before = QDateTime::currentDateTime();
    opened.show();
    const QDateTime after = QDateTime::currentDateTime();
    TF_RMapeamentoExpedicaoQuartosV8& w = *opened.window;
    EXPECT_TRUE(messages.requests().empty());
    expectPanelDefaults(w, before, after);
    ASSERT_GT(w.DBLookupComboBoxLinha->count(), 1);
    EXPECT_EQ(w.DBLookupComboBoxLinha->currentIndex(), 0);
    w.cds_LinhaProducao.first();
    EXPECT_EQ(w.DBLookupComboBoxLinha->keyValue(),
              w.cds_LinhaProducao.fieldByName(u"ID_LINHA_PRODUCAO"_s).value());
    // Picking another line makes it the list's current row, which the run reads.
    w.DBLookupComboBoxLinha->setCurrentIndex(1);
    EXPECT_EQ(w.cds_LinhaProducao.recNo(), 1);
}

} // namespace
