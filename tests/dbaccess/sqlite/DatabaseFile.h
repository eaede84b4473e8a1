#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace dbaccess::sqlite::test {

// A real SQLite file in a private temporary folder, built by plain SQL statements and
// removed with the folder.
class DatabaseFile {
public:
    // Runs the statements on a new file; throws DbError when one fails.
    explicit DatabaseFile(const QStringList& statements = {});

    // Runs more statements on the file, as another program would while a session has it
    // open; throws DbError when one fails.
    void execute(const QStringList& statements) const;

    QString path() const { return m_dir.filePath(QStringLiteral("plant.db")); }
    const QTemporaryDir& dir() const { return m_dir; }

private:
    QTemporaryDir m_dir;
};

} // namespace dbaccess::sqlite::test
