#include "SharedRoutines.h"

#include "dbaccess/Query.h"

QString SubstituiTexto(const QString& texto, const QString& procura, const QString& substitui) {
    if (procura.isEmpty())
        return texto;
    QString resultado;
    qsizetype inicio = 0;
    for (qsizetype achado = texto.indexOf(procura, inicio, Qt::CaseSensitive); achado >= 0;
         achado = texto.indexOf(procura, inicio, Qt::CaseSensitive)) {
        resultado += QStringView(texto).sliced(inicio, achado - inicio);
        resultado += substitui;
        inicio = achado + procura.size();
    }
    resultado += QStringView(texto).sliced(inicio);
    return resultado;
}

void SubstituiNoSQL(dbaccess::Query& query, const QString& marcador, const QString& novoTexto) {
    // Markers never span lines, so each line is handled on its own.
    const int linhas = int(query.sql().size());
    for (int i = 0; i < linhas; ++i) {
        const QString linha = SubstituiTexto(query.sql().at(i), marcador, novoTexto);
        if (linha != query.sql().at(i))
            query.setLine(i, linha);
    }
}
