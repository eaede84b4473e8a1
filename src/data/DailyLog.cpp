/*
 * Builds and appends timestamped entries to a per-day text file, and masks passwords in messages
 * before they are written. The folder is derived from the host executable's path, the file name
 * from a prefix and the date, and the entry text from the message and the locale's separators.
 * appendToDailyLog opens the file for each entry and closes it again, so no state is kept between
 * calls. withoutSecrets is meant to run on the message before it reaches appendToDailyLog.
 */
#include "DailyLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace data {
namespace {

const QString lineEnd = QStringLiteral("\r\n");
const QString hiddenSecret = QStringLiteral("****");

// The first character of a locale format that is not part of a field: the separator the
// user chose for dates or times.
QChar separatorOf(const QString& format, QChar fallback) {
    // Quoted literal text starts with an apostrophe, which is skipped along with field letters and
    // spaces, so "dd.MM.yy" yields '.'.
    for (const QChar c : format)
        if (!c.isLetter() && !c.isSpace() && c != u'\'')
            return c;
    return fallback;
}

QString timeStamp(const QDateTime& now, const QLocale& locale) {
    // The fixed pattern is built first and its separators are swapped after. With a date format
    // "dd.MM.yy" and a time format "HH.mm", the stamp becomes "05.03.2024 14.07.09".
    QString stamp = now.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    stamp.replace(u'/', separatorOf(locale.dateFormat(QLocale::ShortFormat), u'/'));
    stamp.replace(u':', separatorOf(locale.timeFormat(QLocale::ShortFormat), u':'));
    return stamp;
}

} // namespace

QString hostLogFolder() {
    const QString executable = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return QFileInfo(executable).absoluteDir().filePath(QStringLiteral("LogPDV"));
}

QString dailyLogFileName(const QString& Nome, const QDate& day) {
    const QString prefix = Nome.isEmpty() ? QStringLiteral("Notificacoes_") : Nome;
    return prefix + day.toString(QStringLiteral("yyMMdd")) + QStringLiteral(".txt");
}

QString dailyLogEntry(const QString& msg, const QDateTime& now, const QLocale& locale) {
    // The checks are case-sensitive substring tests in this order, so a message holding both
    // "INICIO" and "FIM" takes the "INICIO" form.
    if (msg.contains(QLatin1String("INICIO")))
        return msg + lineEnd;
    if (msg.contains(QLatin1String("FIM")))
        return msg + lineEnd + lineEnd;
    return timeStamp(now, locale) + QStringLiteral(" - ") + msg + lineEnd;
}

void appendToDailyLog(const QString& folder, const QDateTime& now, const QString& msg,
                      const QString& Nome, const QLocale& locale) {
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return;
    QFile file(QDir(folder).filePath(dailyLogFileName(Nome, now.date())));
    // Unbuffered, so that what a full disk refused is not written again when the file closes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        throw LogWriteError(QStringLiteral("Não foi possível abrir o arquivo de log %1: %2")
                                .arg(file.fileName(), file.errorString()));
    // The size is taken before writing so that a partly written entry can be cut back to exactly
    // this length.
    const qint64 before = file.size();
    const QByteArray text = dailyLogEntry(msg, now, locale).toLatin1();
    if (file.write(text) == text.size() && file.flush())
        return;
    // The write's error text is read before resize, which may replace it.
    const QString why = file.errorString();
    file.resize(before);
    throw LogWriteError(QStringLiteral("Não foi possível gravar o arquivo de log %1: %2")
                            .arg(file.fileName(), why));
}

QString withoutSecrets(const QString& msg, const QStringList& secrets) {
    static const QRegularExpression passwordLine(QStringLiteral(R"((PASSWORD\s*=)[^\r\n]*)"),
                                                 QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression roleClause(
        QStringLiteral(R"((IDENTIFIED\s+BY\s+)("[^"]*"?|\S+))"),
        QRegularExpression::CaseInsensitiveOption);
    QString hidden = msg;
    // Empty secrets are dropped, so an unset password drives no replacement.
    QStringList longestFirst = secrets;
    longestFirst.removeAll(QString());
    // Longest first, so a secret that contains another is hidden whole: with "abc" and "abcdef",
    // replacing "abc" first would leave "****def".
    std::sort(longestFirst.begin(), longestFirst.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& secret : longestFirst)
        hidden.replace(secret, hiddenSecret);
    // The \1 keeps the "PASSWORD =" part and masks the rest of the line, so "Password = x y"
    // becomes "Password = ****".
    hidden.replace(passwordLine, QStringLiteral("\\1") + hiddenSecret);
    // The value is either a quoted run, with or without its closing quote, or the next non-blank
    // run. For example, IDENTIFIED BY "a b" becomes IDENTIFIED BY ****.
    hidden.replace(roleClause, QStringLiteral("\\1") + hiddenSecret);
    return hidden;
}

} // namespace data
