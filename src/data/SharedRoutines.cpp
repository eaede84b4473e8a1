/*
 * Small helpers that run single queries on the module connection or rewrite statement text. Each
 * database routine builds a temporary Query on data::moduleConnection(), sets its text, opens or
 * executes it, and converts the first row. A missing module or closed connection throws from
 * moduleConnection; only LogotipoEmpresa swallows this. SubstituiTexto is a plain replacement that
 * SubstituiNoSQL applies to each line of a query's text.
 */
#include "SharedRoutines.h"

#include "U_Global_Library.h"
#include "ValueLookupStatement.h"
#include "dbaccess/Query.h"

#include <QByteArray>

QString SubstituiTexto(const QString& texto, const QString& procura, const QString& substitui) {
    // An empty needle would match at every position and the loop would never end, so the text is
    // returned unchanged.
    if (procura.isEmpty())
        return texto;
    QString resultado;
    qsizetype inicio = 0;
    for (qsizetype achado = texto.indexOf(procura, inicio, Qt::CaseSensitive); achado >= 0;
         achado = texto.indexOf(procura, inicio, Qt::CaseSensitive)) {
        resultado += QStringView(texto).sliced(inicio, achado - inicio);
        resultado += substitui;
        // The search resumes in the original text after the match. So "aXbX" with "X" replaced by
        // "XX" gives "aXXbXX", and the inserted text is never searched again.
        inicio = achado + procura.size();
    }
    resultado += QStringView(texto).sliced(inicio);
    return resultado;
}

void SubstituiNoSQL(dbaccess::Query& query, const QString& marcador, const QString& novoTexto) {
    // Markers never span lines, so each line is handled on its own.
    const int linhas = int(query.sql().size());
    // Lines are re-read from the query on each pass because setLine changes its text.
    for (int i = 0; i < linhas; ++i) {
        const QString linha = SubstituiTexto(query.sql().at(i), marcador, novoTexto);
        // setLine is called only for lines that actually changed.
        if (linha != query.sql().at(i))
            query.setLine(i, linha);
    }
}

QImage LogotipoEmpresa() {
    // A report prints without a logo rather than fail for it.
    try {
        // Building the query inside the try also turns a missing or closed connection into a null
        // image.
        dbaccess::Query query(data::moduleConnection());
        query.setSql({QStringLiteral("SELECT LOGOTIPO FROM ZELTA_FIS.EMPRESA"),
                      QStringLiteral(" WHERE CODIGO_EMPRESA = ZELTA.PKG_ZELTA.GET_EMPRESA")});
        query.open();
        if (query.isEmpty())
            return {};
        const QByteArray logo = query.fieldByName(QStringLiteral("LOGOTIPO")).value().toByteArray();
        // Formats are tried in this order, and the first one that decodes wins.
        for (const char* format : {"BMP", "PNG", "JPEG"}) {
            QImage image;
            if (image.loadFromData(logo, format))
                return image;
        }
    } catch (...) {
    }
    return {};
}

QVariant BuscaValor(const QString& tabela, const QString& coluna, const QString& colunaChave,
                    const QString& condicao, const QVariant& valor) {
    dbaccess::Query query(data::moduleConnection());
    query.setSql(data::valueLookupStatement(tabela, coluna, colunaChave, condicao));
    // The key value is the only bound parameter, ":1"; the names are spliced into the statement
    // text.
    query.paramByName(QStringLiteral("1")).setValue(valor);
    query.open();
    if (query.isEmpty())
        return {};
    // A found row answers with text, empty for a null column, unlike a missing row.
    const QString text = query.field(0).asString();
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

QVariant ValorConfig(const QString& coluna) {
    dbaccess::Query query(data::moduleConnection());
    // The column name is placed into the text directly and is also the field name read back.
    query.setText(QStringLiteral("SELECT %1 FROM ZELTA.CONFIG_ZELTA").arg(coluna));
    query.open();
    if (query.isEmpty())
        return {};
    return query.fieldByName(coluna).value();
}

QDateTime DataHoraServidor() {
    dbaccess::Query query(data::moduleConnection());
    query.setText(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"));
    query.open();
    const QDateTime now = query.fieldByName(QStringLiteral("Data")).asDateTime();
    // Only the millisecond part is removed, so 10:15:30.250 becomes 10:15:30.000.
    return now.addMSecs(-now.time().msec());
}
