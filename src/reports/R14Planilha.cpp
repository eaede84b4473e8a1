/*
 * Writes a report run into an xlsx workbook: the sheet Mapeamento from the report rows, an
 * optional Legenda sheet closed by a totals row, and a Filtros sheet of titles and filter
 * captions. Each data sheet first matches its column list to the table's columns by field name,
 * writes a bold header in row 0, then one sheet row per table row from row 1. Each cell is typed
 * by the column's form, or by the field's data type when the form is ComoRegistro. Progress and
 * stops are checked only while Mapeamento is written; a stop returns before the other sheets and
 * before the workbook is closed.
 */
#include "R14Planilha.h"

#include "XlsxWorkbook.h"
#include "dbaccess/Table.h"

#include <QTime>
#include <stdexcept>

namespace R14Planilha {

namespace {

// Rows written between two progress reports (and two looks at a stop).
constexpr int Bloco = 2000;

// One sheet column bound to its table column: where to read it, the data type that picks the cell
// kind, and the form the column list asked for.
struct Coluna {
    int indice; // in the table
    dbaccess::DataType tipo;
    TFormaCelula forma;
};

std::vector<Coluna> Localizar(const dbaccess::Table& tabela,
                              const std::vector<TColunaPlanilha>& colunas) {
    std::vector<Coluna> localizadas;
    for (const TColunaPlanilha& coluna : colunas) {
        // A field missing from the table aborts the whole workbook with the field's name in the
        // message; the result keeps the list's order, so entry c feeds sheet column c.
        const int indice = tabela.columnIndex(coluna.Campo);
        if (indice < 0)
            throw std::runtime_error(QStringLiteral("o campo %1 não está nos dados do relatório")
                                         .arg(coluna.Campo)
                                         .toStdString());
        localizadas.push_back({indice, tabela.column(indice).type, coluna.Forma});
    }
    return localizadas;
}

bool Numerico(dbaccess::DataType tipo) {
    return tipo == dbaccess::DataType::Integer || tipo == dbaccess::DataType::Float;
}

double Numero(const dbaccess::Table& tabela, int linha, const Coluna& origem) {
    // Integer fields are read as integers and widened; every other type is read with number(),
    // which is also what a weight column of another type gets.
    return origem.tipo == dbaccess::DataType::Integer ? double(tabela.integer(linha, origem.indice))
                                                      : tabela.number(linha, origem.indice);
}

void Cabecalho(XlsxWorkbook::Sheet& folha, const std::vector<TColunaPlanilha>& colunas,
               lxw_format* negrito) {
    for (std::size_t c = 0; c < colunas.size(); ++c)
        folha.text(0, int(c), colunas[c].Titulo, negrito);
}

void Celula(XlsxWorkbook::Sheet& folha, const dbaccess::Table& tabela, int linha, int destino,
            int coluna, const Coluna& origem, lxw_format* peso) {
    // Null leaves the cell unwritten, so it stays empty in the sheet.
    if (tabela.isNull(linha, origem.indice))
        return;
    using dbaccess::DataType;
    switch (origem.forma) {
    case TFormaCelula::Peso:
        folha.number(destino, coluna, Numero(tabela, linha, origem), peso);
        return;
    case TFormaCelula::Data:
        folha.date(destino, coluna, tabela.value(linha, origem.indice).toDateTime());
        return;
    case TFormaCelula::Hora: {
        const QString texto = tabela.text(linha, origem.indice);
        // A time such as "07:45:12" becomes a time cell; text that does not parse, such as "7:45",
        // is written as it stands.
        const QTime hora = QTime::fromString(texto, QStringLiteral("HH:mm:ss"));
        if (hora.isValid())
            folha.time(destino, coluna, hora);
        else
            folha.text(destino, coluna, texto);
        return;
    }
    // Only columns with no special form fall through to be typed by the field: numbers, then dates
    // and date-times, then text for the rest.
    case TFormaCelula::ComoRegistro:
        break;
    }
    switch (origem.tipo) {
    case DataType::Integer:
    case DataType::Float:
        folha.number(destino, coluna, Numero(tabela, linha, origem));
        return;
    case DataType::Date:
    case DataType::DateTime:
        folha.date(destino, coluna, tabela.value(linha, origem.indice).toDateTime());
        return;
    default:
        folha.text(destino, coluna, tabela.value(linha, origem.indice).toString());
        return;
    }
}

bool Mapeamento(XlsxWorkbook& livro, const TPlanilhaMapeamento& planilha,
                const XlsxWorkbook::Formats& formatos, const Progresso& progresso) {
    XlsxWorkbook::Sheet folha = livro.addSheet(QStringLiteral("Mapeamento"));
    const dbaccess::Table& linhas = *planilha.Relatorio;
    const std::vector<Coluna> colunas = Localizar(linhas, planilha.Colunas);
    folha.freezeRows(1);
    Cabecalho(folha, planilha.Colunas, formatos.bold);
    const int total = linhas.rowCount();
    for (int linha = 0; linha < total; ++linha) {
        // Progress goes out before rows 0, 2000, 4000 and so on; with 4500 rows that is three
        // calls, then a final one with 4500 of 4500.
        if (linha % Bloco == 0 && progresso && !progresso(linha, total))
            return false;
        for (std::size_t c = 0; c < colunas.size(); ++c)
            Celula(folha, linhas, linha, linha + 1, int(c), colunas[c], formatos.weight);
    }
    // The filter spans header row 0 through the last data row, which is row total, over every
    // written column.
    folha.autofilter(total, int(colunas.size()) - 1);
    folha.fitColumns();
    // The final report can still stop the run after all rows are written; with no callback the
    // sheet counts as done.
    return !progresso || progresso(total, total);
}

// The legend's rows, then a bold row of their totals.
void Legenda(XlsxWorkbook& livro, const TPlanilhaMapeamento& planilha,
             const XlsxWorkbook::Formats& formatos) {
    XlsxWorkbook::Sheet folha = livro.addSheet(QStringLiteral("Legenda"));
    const dbaccess::Table& linhas = *planilha.Legenda;
    const std::vector<Coluna> colunas = Localizar(linhas, planilha.ColunasLegenda);
    folha.freezeRows(1);
    Cabecalho(folha, planilha.ColunasLegenda, formatos.bold);
    std::vector<double> totais(colunas.size(), 0);
    for (int linha = 0; linha < linhas.rowCount(); ++linha) {
        for (std::size_t c = 0; c < colunas.size(); ++c) {
            Celula(folha, linhas, linha, linha + 1, int(c), colunas[c], formatos.weight);
            // Totals take only numeric fields and skip nulls, so a column with nulls sums just its
            // filled cells.
            if (Numerico(colunas[c].tipo) && !linhas.isNull(linha, colunas[c].indice))
                totais[c] += Numero(linhas, linha, colunas[c]);
        }
    }
    // The totals row follows the last legend row: 5 legend rows fill sheet rows 1 to 5, so the
    // totals go in row 6.
    const int linhaTotal = linhas.rowCount() + 1;
    folha.text(linhaTotal, 0, QStringLiteral("Total"), formatos.bold);
    for (std::size_t c = 0; c < colunas.size(); ++c) {
        // Text columns get no total; weight columns keep their weight format, in bold.
        if (Numerico(colunas[c].tipo))
            folha.number(linhaTotal, int(c), totais[c],
                         colunas[c].forma == TFormaCelula::Peso ? formatos.boldWeight
                                                                : formatos.bold);
    }
    folha.fitColumns();
}

void Filtros(XlsxWorkbook& livro, const TPlanilhaMapeamento& planilha,
             const XlsxWorkbook::Formats& formatos) {
    XlsxWorkbook::Sheet folha = livro.addSheet(QStringLiteral("Filtros"));
    int linha = 0;
    for (const QString& titulo : planilha.Titulo)
        folha.text(linha++, 0, titulo, formatos.bold);
    // One empty row separates titles from filters: two titles take rows 0 and 1, and the filters
    // start at row 3.
    ++linha;
    for (const auto& [legenda, valor] : planilha.Filtros) {
        folha.text(linha, 0, legenda, formatos.bold);
        folha.text(linha++, 1, valor);
    }
    folha.fitColumns();
}

} // namespace

bool Gravar(const QString& arquivo, const TPlanilhaMapeamento& planilha,
            const Progresso& progresso) {
    XlsxWorkbook livro(arquivo);
    // Sheets are added in this order; a stop returns before close, and an exception from column
    // matching leaves the function the same way.
    if (!Mapeamento(livro, planilha, livro.formats(), progresso))
        return false;
    if (planilha.Legenda)
        Legenda(livro, planilha, livro.formats());
    Filtros(livro, planilha, livro.formats());
    livro.close();
    return true;
}

} // namespace R14Planilha
