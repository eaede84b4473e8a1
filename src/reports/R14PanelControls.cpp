// The filter panel's controls: one row per filter, a caption on the left, the name of what
// was chosen in navy bold beside each code.

#include "U_RMapeamentoExpedicaoQuartosV8.h"

#include "controls/DBLookupComboBox.h"
#include "controls/DateEdit.h"
#include "controls/Memo.h"
#include "controls/NumEdit.h"
#include "controls/RadioGroup.h"
#include "forms/SpeedButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace {

// Pixel geometry shared by every row: captions sit at x 12 and are 92 wide, so they end at 104,
// just left of the fields that start at 110.
constexpr int captionLeft = 12;
constexpr int captionWidth = 92;
constexpr int fieldLeft = 110;
constexpr int rowHeight = 22;
constexpr int codeWidth = 72;
constexpr int lookupButtonSize = 22;
// Name labels start past the code field, the lookup button and a 10-pixel gap: 110 + 72 + 22 + 10
// = 214.
constexpr int nameLeft = fieldLeft + codeWidth + lookupButtonSize + 10;
constexpr int nameWidth = 380;

// Rows are 28 pixels apart from a top of 48, so row 0 is at 48 and row 8 at 272; 22-pixel controls
// leave 6 pixels between rows.
int rowTop(int row) {
    return 48 + row * 28;
}

// Sets the object name and hands back the same pointer with its own type, so creating, naming and
// assigning a control fit in one expression.
template <class Control> Control* named(Control* control, const QString& name) {
    control->setObjectName(name);
    return control;
}

// Each caption goes in the left column at the height of the row it labels; the panel is its Qt
// parent and so owns it.
QLabel* caption(QWidget* parent, const QString& name, const QString& text, int top) {
    auto* label = named(new QLabel(text, parent), name);
    label->setGeometry(captionLeft, top, captionWidth, rowHeight);
    return label;
}

// What a code stands for, beside its field: navy and bold.
QLabel* nameLabel(QWidget* parent, const QString& name, const QString& text, int top) {
    auto* label = named(new QLabel(text, parent), name);
    // Font and palette are read, changed on the copy and set back; changing the copy alone would
    // not reach the label.
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    label->setPalette(palette);
    label->setGeometry(nameLeft, top, nameWidth, rowHeight);
    return label;
}

// A code: a whole number, empty while 0 ("no filter").
TNumEdit* codeEdit(QWidget* parent, const QString& name, int top) {
    auto* edit = named(new TNumEdit(parent), name);
    edit->setDecimals(0);
    edit->setShowSeparator(false);
    // An empty field thus stands for code 0; with no decimals and no separator the code shows as
    // plain digits.
    edit->setZeroEmpty(true);
    edit->setGeometry(fieldLeft, top, codeWidth, rowHeight);
    return edit;
}

// The lookup beside a code; like every speed button it leaves the focus where it is.
forms::SpeedButton* lookupButton(QWidget* parent, const QString& name, int top) {
    auto* button = named(new forms::SpeedButton(parent), name);
    button->setIcon(parent->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    button->setToolTip(QStringLiteral("Pesquisar (F3)"));
    // The button sits 4 pixels right of the code field (110 + 72 + 4 = 186) and, 22 wide, ends at
    // 208, before the name label at 214.
    button->setGeometry(fieldLeft + codeWidth + 4, top, lookupButtonSize, lookupButtonSize);
    return button;
}

// The caller picks the kind (date or date and time), left edge and width, so a start field, an end
// field and a check box can share one row.
TDateEdit* dateEdit(QWidget* parent, const QString& name, TDateEdit::Kind kind, const QString& hint,
                    int left, int width, int top) {
    auto* edit = named(new TDateEdit(kind, parent), name);
    edit->setToolTip(hint);
    edit->setGeometry(left, top, width, rowHeight);
    return edit;
}

QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& text, QPoint at,
                    int width) {
    auto* box = named(new QCheckBox(text, parent), name);
    // Every check box made here starts checked, including the two with no text beside the date
    // rows.
    box->setChecked(true);
    box->setGeometry(at.x(), at.y(), width, rowHeight);
    return box;
}

} // namespace

// The three row builders only create and place controls; the focus order comes last because it
// chains the controls they assign, which must all exist by then.
void TF_RMapeamentoExpedicaoQuartosV8::createPanel() {
    createCodeRows();
    createDateRows();
    createOptionRows();
    setFocusOrder();
}

// Rows 2 and 3 are skipped here because createDateRows fills them, so the code filters take rows
// 0, 1 and 4 to 7.
void TF_RMapeamentoExpedicaoQuartosV8::createCodeRows() {
    lblLinhaProducao = caption(this, QStringLiteral("lblLinhaProducao"),
                               QStringLiteral("Linha Produção"), rowTop(0));
    // The production line is picked from a lookup list, not typed as a code, so its row has no
    // code field, lookup button or name label; the list spans 360 pixels from the field column.
    DBLookupComboBoxLinha =
        named(new TDBLookupComboBox(this), QStringLiteral("DBLookupComboBoxLinha"));
    DBLookupComboBoxLinha->setToolTip(QStringLiteral("Selecione a Linha de Produção"));
    DBLookupComboBoxLinha->setGeometry(fieldLeft, rowTop(0), 360, rowHeight);

    lblCaptionFamilia =
        caption(this, QStringLiteral("lblCaptionFamilia"), QStringLiteral("Família"), rowTop(1));
    edtFamilia = codeEdit(this, QStringLiteral("edtFamilia"), rowTop(1));
    btnFamília = lookupButton(this, QStringLiteral("btnFamília"), rowTop(1));
    lblFamilia =
        nameLabel(this, QStringLiteral("lblFamilia"), QStringLiteral("<Todas>"), rowTop(1));

    lblCaptionHabilitacao = caption(this, QStringLiteral("lblCaptionHabilitacao"),
                                    QStringLiteral("Habilitação"), rowTop(4));
    edtHabilitacao = codeEdit(this, QStringLiteral("edtHabilitacao"), rowTop(4));
    btnHabiitacao = lookupButton(this, QStringLiteral("btnHabiitacao"), rowTop(4));
    lblHabilitacao =
        nameLabel(this, QStringLiteral("lblHabilitacao"), QStringLiteral("<Todas>"), rowTop(4));

    lblCaptionRomaneio =
        caption(this, QStringLiteral("lblCaptionRomaneio"), QStringLiteral("Romaneio"), rowTop(5));
    edRomaneio = codeEdit(this, QStringLiteral("edRomaneio"), rowTop(5));
    SpeedButton1 = lookupButton(this, QStringLiteral("SpeedButton1"), rowTop(5));
    // The name labels of Romaneio and Pedido start empty, while those of Família, Habilitação and
    // SIF start with an all-items text.
    lblRomaneio_ini = nameLabel(this, QStringLiteral("lblRomaneio_ini"), QString(), rowTop(5));

    lblCaptionPedido =
        caption(this, QStringLiteral("lblCaptionPedido"), QStringLiteral("Pedido"), rowTop(6));
    edtPedido = codeEdit(this, QStringLiteral("edtPedido"), rowTop(6));
    spbBuscaPedidos = lookupButton(this, QStringLiteral("spbBuscaPedidos"), rowTop(6));
    lblDescricaoPedido =
        nameLabel(this, QStringLiteral("lblDescricaoPedido"), QString(), rowTop(6));

    lblSifOrigem =
        caption(this, QStringLiteral("lblSifOrigem"), QStringLiteral("SIF Origem"), rowTop(7));
    // The SIF code is a plain line edit holding the text "0", not a numeric code field, and has no
    // lookup button; its name label still uses the shared name column.
    EdtSIF = named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("EdtSIF"));
    EdtSIF->setGeometry(fieldLeft, rowTop(7), codeWidth, rowHeight);
    lblSifFiltrado =
        nameLabel(this, QStringLiteral("lblSifFiltrado"), QStringLiteral("<Todos>"), rowTop(7));
}

// Each date row holds a start field, an end field 6 pixels after it and a 24-pixel check box: on
// row 2 they end at 220, 336 and 368; on row 3 the wider date-and-time fields end at 270, 436 and
// 468.
void TF_RMapeamentoExpedicaoQuartosV8::createDateRows() {
    using Kind = TDateEdit::Kind;
    lblDataAbate =
        caption(this, QStringLiteral("lblDataAbate"), QStringLiteral("Data do Abate"), rowTop(2));
    cxDateEditDataAbate =
        dateEdit(this, QStringLiteral("cxDateEditDataAbate"), Kind::Date,
                 QStringLiteral("Informe a Data do Abate"), fieldLeft, 110, rowTop(2));
    cxDateEditDataAbateFinal =
        dateEdit(this, QStringLiteral("cxDateEditDataAbateFinal"), Kind::Date,
                 QStringLiteral("Informe a Data do Abate Final"), fieldLeft + 116, 110, rowTop(2));
    cbFiltrarDataAbate = checkBox(this, QStringLiteral("cbFiltrarDataAbate"), QString(),
                                  QPoint(fieldLeft + 234, rowTop(2)), 24);

    lblCarregamento =
        caption(this, QStringLiteral("lblCarregamento"), QStringLiteral("Carregamento"), rowTop(3));
    cxDtCarregamentoInicial = dateEdit(
        this, QStringLiteral("cxDtCarregamentoInicial"), Kind::DateTime,
        QStringLiteral("Informe a Data Inicial do Carregamento"), fieldLeft, 160, rowTop(3));
    cxDtCarregamentoFinal = dateEdit(this, QStringLiteral("cxDtCarregamentoFinal"), Kind::DateTime,
                                     QStringLiteral("Informe a Data Final do Carregamento"),
                                     fieldLeft + 166, 160, rowTop(3));
    cbFiltrarDataCarregamento = checkBox(this, QStringLiteral("cbFiltrarDataCarregamento"),
                                         QString(), QPoint(fieldLeft + 334, rowTop(3)), 24);
}

void TF_RMapeamentoExpedicaoQuartosV8::createOptionRows() {
    lblObservacao =
        caption(this, QStringLiteral("lblObservacao"), QStringLiteral("Observação"), rowTop(8));
    edtObservacao = named(new TMemo(this), QStringLiteral("edtObservacao"));
    // With wrapping off and both scroll bars always shown, a long line stays one line in the box.
    edtObservacao->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edtObservacao->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edtObservacao->setLineWrapMode(QPlainTextEdit::NoWrap);
    edtObservacao->setGeometry(fieldLeft, rowTop(8), 480, 64);

    // The sort choice sits 8 pixels below the 64-pixel memo: 272 + 72 = 344.
    const int sortTop = rowTop(8) + 72;
    lblOrdenar = caption(this, QStringLiteral("lblOrdenar"), QStringLiteral("Ordenar"), sortTop);
    RdGOrdenacao = named(
        new TRadioGroup({QStringLiteral("Sequência Abate"), QStringLiteral("Horário Expedição")}, 2,
                        this),
        QStringLiteral("RdGOrdenacao"));
    // Index 0 starts the choice on its first item, Sequência Abate.
    RdGOrdenacao->setItemIndex(0);
    RdGOrdenacao->setGeometry(fieldLeft, sortTop, 320, rowHeight);

    // The six check boxes form two columns of three, 22 pixels apart from y 372; the second column
    // starts at 110 + 230 = 340.
    const int boxTop = sortTop + 28;
    const int secondColumn = fieldLeft + 230;
    ckbExibirCamara = checkBox(this, QStringLiteral("ckbExibirCamara"),
                               QStringLiteral("Exibir Câmara"), QPoint(fieldLeft, boxTop), 220);
    ckbComformePara =
        checkBox(this, QStringLiteral("ckbComformePara"), QStringLiteral("Exibir Comforme Para"),
                 QPoint(fieldLeft, boxTop + 22), 220);
    ckbHorarioExpedicao = checkBox(this, QStringLiteral("ckbHorarioExpedicao"),
                                   QStringLiteral("Exibir Horário da Expedição"),
                                   QPoint(fieldLeft, boxTop + 44), 220);
    ckbPesoExpedicao =
        checkBox(this, QStringLiteral("ckbPesoExpedicao"),
                 QStringLiteral("Exibir Peso da Expedição"), QPoint(secondColumn, boxTop), 240);
    CkB_ExibirLegenda =
        checkBox(this, QStringLiteral("CkB_ExibirLegenda"), QStringLiteral("Exibir Quadro Legenda"),
                 QPoint(secondColumn, boxTop + 22), 240);
    ckbQuebrarPorPedido =
        checkBox(this, QStringLiteral("ckbQuebrarPorPedido"), QStringLiteral("Quebrar por Pedido"),
                 QPoint(secondColumn, boxTop + 44), 240);
    // The fixed size comes from the memo's right edge plus 12 (110 + 480 + 12 = 602) and the
    // bottom of the last check box row plus 12 (372 + 66 + 12 = 450).
    setFixedSize(fieldLeft + 480 + 12, boxTop + 66 + 12);
}

// Tab follows this list, not the layout: the legend box comes before the other check boxes, the
// memo sits just before the last box, and no lookup button is listed.
void TF_RMapeamentoExpedicaoQuartosV8::setFocusOrder() {
    const QList<QWidget*> order = {DBLookupComboBoxLinha,
                                   edtFamilia,
                                   cxDateEditDataAbate,
                                   cxDateEditDataAbateFinal,
                                   cbFiltrarDataAbate,
                                   cxDtCarregamentoInicial,
                                   cxDtCarregamentoFinal,
                                   cbFiltrarDataCarregamento,
                                   edtHabilitacao,
                                   edRomaneio,
                                   edtPedido,
                                   EdtSIF,
                                   RdGOrdenacao,
                                   CkB_ExibirLegenda,
                                   ckbExibirCamara,
                                   ckbComformePara,
                                   ckbHorarioExpedicao,
                                   ckbPesoExpedicao,
                                   edtObservacao,
                                   ckbQuebrarPorPedido};
    // Each call puts one control right after the one before it, so chaining pairs from the second
    // entry orders the whole list; fewer than two entries would set nothing.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}
