/*
 * Rewrites a designer date-time format as a Qt one by walking runs of one letter, case ignored,
 * and replacing each run according to its letter; other characters pass through unchanged.
 */
#include "DateTimeFormat.h"

namespace reportengine {

QString qtDateTimeFormat(const QString& designFormat) {
    QString format;
    bool afterHour = false;
    for (qsizetype i = 0; i < designFormat.size();) {
        const QChar letter = designFormat[i].toLower();
        qsizetype run = 1;
        while (i + run < designFormat.size() && designFormat[i + run].toLower() == letter)
            ++run;
        QString piece = designFormat.mid(i, run);
        if (letter == u'm')
            piece = afterHour ? QString(run, u'm') : QString(run, u'M');
        else if (letter == u'n')
            piece = QString(run, u'm');
        else if (letter == u'h' || letter == u'd' || letter == u'y' || letter == u's')
            piece = piece.toLower();
        // Only letters update the flag, so separators keep it: in "hh:mm" the colon leaves it set
        // and "mm" stays minutes, while "dd/mm" turns into "dd/MM".
        if (letter.isLetter())
            afterHour = letter == u'h';
        format += piece;
        i += run;
    }
    return format;
}

} // namespace reportengine
