/*
 * Checks and prepares the typed observation. LinhasDigitadas splits it into lines, Recusa returns
 * a refusal message when a limit is exceeded, and EmBranco and Linhas feed the print.
 */
#include "R14Observacao.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

bool Controle(QChar c) {
    return c.category() == QChar::Other_Control;
}

// Any of CR LF, CR or LF breaks a line; "a", CR LF, "b", LF gives the two lines a and b, and an
// empty text gives one empty line.
QStringList LinhasDigitadas(const QString& texto) {
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    QStringList linhas = texto.split(quebra);
    // A text ending in a line break has no further line.
    if (linhas.size() > 1 && linhas.constLast().isEmpty())
        linhas.removeLast();
    return linhas;
}

} // namespace

namespace R14Observacao {

// The character limit is checked before the line limit; an empty result means the observation is
// accepted.
QString Recusa(const QString& observacao) {
    if (observacao.size() > LimiteCaracteres)
        return QStringLiteral("A observação tem %L1 caracteres, e o relatório imprime até %L2. "
                              "Encurte a observação e tente de novo.")
            .arg(observacao.size())
            .arg(LimiteCaracteres);
    const qsizetype linhas = LinhasDigitadas(observacao).size();
    if (linhas > LimiteLinhas)
        return QStringLiteral("A observação tem %L1 linhas, e o relatório imprime até %L2. Junte "
                              "ou apague linhas da observação e tente de novo.")
            .arg(linhas)
            .arg(LimiteLinhas);
    return {};
}

// An empty text, or one made only of spaces and control characters such as tabs, counts as blank.
bool EmBranco(const QString& observacao) {
    for (QChar c : observacao) {
        if (c != u' ' && !Controle(c))
            return false;
    }
    return true;
}

QStringList Linhas(const QString& observacao) {
    QStringList linhas = LinhasDigitadas(observacao);
    for (QString& linha : linhas)
        std::replace_if(linha.begin(), linha.end(), Controle, QChar(u' '));
    return linhas;
}

} // namespace R14Observacao
