#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace data {

// A log file that could not be opened or written. Not a DbError: no database is involved,
// and the caller (the host) reports any std::exception the same way.
class LogWriteError : public std::runtime_error {
public:
    explicit LogWriteError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The folder of the daily logs: "LogPDV" beside the host program's executable (the program
// that loaded the module, not the module itself).
QString hostLogFolder();

// "<Nome>yymmdd.txt", or "Notificacoes_yymmdd.txt" when Nome is empty: one file per prefix
// and day.
QString dailyLogFileName(const QString& Nome, const QDate& day);

// The lines of one entry, each ending in CR LF: a message holding "INICIO" alone; else one
// holding "FIM" alone and followed by an empty line; else the stamp
// "dd/mm/yyyy hh:mm:ss - msg", with the locale's date and time separators.
QString dailyLogEntry(const QString& msg, const QDateTime& now, const QLocale& locale);

// Appends the entry to the day's file in `folder`, creating the folder and its parents when
// missing. When the folder cannot be created nothing is written and nothing is reported; a
// file that cannot be opened or written (a full disk) raises LogWriteError, and an entry the
// disk took only in part is taken back out, so the file never holds half an entry. The text
// is 8-bit Latin-1: a character outside it becomes '?'.
void appendToDailyLog(const QString& folder, const QDateTime& now, const QString& msg,
                      const QString& Nome, const QLocale& locale = QLocale());

// The message with every password hidden ("****"): each of the given secrets wherever it
// stands, and the value of any "PASSWORD=" line or "IDENTIFIED BY" clause, so that a message
// quoting a connection text or the statement that enables the role writes no password.
QString withoutSecrets(const QString& msg, const QStringList& secrets);

} // namespace data
