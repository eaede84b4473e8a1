/*
 * Sets up a private unixODBC registry in a temporary folder and reads back what the registered
 * driver recorded. The constructor points ODBCSYSINI and ODBCINI at that folder, writes the
 * driver's odbcinst.ini entry and creates an empty odbc.ini. Each addDataSource call then appends
 * one numbered data source section, with its own JSON-lines record file. OracleDataSource reads
 * that file back, line by line, for statements or logins. registered() builds the single instance
 * on its first call.
 */
#include "OracleDouble.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

namespace {

const QString driverName = QStringLiteral("R14 Oracle Double");

// A missing or unreadable record file gives an empty list. Blank lines are skipped, and each other
// line is parsed as one JSON object.
QVector<QJsonObject> entriesOf(const QString& recordFile) {
    QVector<QJsonObject> entries;
    QFile file(recordFile);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (!line.isEmpty())
            entries.append(QJsonDocument::fromJson(line).object());
    }
    return entries;
}

} // namespace

QVector<ReceivedStatement> OracleDataSource::received() const {
    QVector<ReceivedStatement> statements;
    // Only entries with a "statement" key count, so login entries in the same file are left out.
    for (const QJsonObject& entry : entriesOf(recordFile))
        if (entry.contains(QStringLiteral("statement")))
            statements.append({entry.value(QStringLiteral("statement")).toString(),
                               entry.value(QStringLiteral("binds")).toArray()});
    return statements;
}

QStringList OracleDataSource::logins() const {
    QStringList logins;
    for (const QJsonObject& entry : entriesOf(recordFile))
        if (entry.contains(QStringLiteral("connect")))
            logins << entry.value(QStringLiteral("connect")).toString();
    return logins;
}

OracleDouble& OracleDouble::registered() {
    // The function-local static is built on the first call only, so the environment variables are
    // set at that moment.
    static OracleDouble registry;
    return registry;
}

OracleDouble::OracleDouble() {
    if (!m_dir.isValid())
        throw std::runtime_error("no folder for the ODBC registry");
    // The driver manager's own folder settings, and no user's data sources.
    qputenv("ODBCSYSINI", QFile::encodeName(m_dir.path()));
    qputenv("ODBCINI", QFile::encodeName(m_dir.filePath(QStringLiteral("odbc.ini"))));
    append(QStringLiteral("odbcinst.ini"),
           QStringLiteral("[%1]\nDescription=Stand-in for Oracle's ODBC driver\nDriver=%2\n"
                          "DontDLClose=1\n\n")
               .arg(driverName, QStringLiteral(R14_ORACLE_DOUBLE)));
    // Appending empty text creates odbc.ini, so the file exists before any data source is added.
    append(QStringLiteral("odbc.ini"), QString());
}

OracleDataSource OracleDouble::addDataSource(const QString& database, const QString& charset,
                                             const QStringList& settings) {
    // The counter is raised before use, so the first name is PLANTA_1 and the second PLANTA_2.
    const QString name = QStringLiteral("PLANTA_%1").arg(++m_dataSources);
    const QString recordFile = m_dir.filePath(name + QStringLiteral(".jsonl"));
    QString entry = QStringLiteral("[%1]\nDriver=%2\nDatabase=%3\nCharset=%4\nRecordFile=%5\n")
                        .arg(name, driverName, database, charset, recordFile);
    for (const QString& setting : settings)
        entry += setting + u'\n';
    // The trailing blank line keeps this section apart from the next one appended.
    append(QStringLiteral("odbc.ini"), entry + u'\n');
    return {name, recordFile};
}

QProcessEnvironment OracleDouble::environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These inserts replace any values copied from the system environment, so a child process
    // reads this registry.
    environment.insert(QStringLiteral("ODBCSYSINI"), m_dir.path());
    environment.insert(QStringLiteral("ODBCINI"), m_dir.filePath(QStringLiteral("odbc.ini")));
    return environment;
}

void OracleDouble::append(const QString& file, const QString& text) const {
    QFile ini(m_dir.filePath(file));
    // The file is opened in append mode. A failed open, or a write that returns -1, throws.
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Append) || ini.write(text.toUtf8()) < 0)
        throw std::runtime_error("cannot write the ODBC registry");
}
