/*
 * Checks an open session's database file in stages. Each stage that fails ends in a DbError from
 * throwGone, which names the path and the reason and asks for the connection to be opened again.
 */
#include "DatabaseFileWatch.h"

#include "dbaccess/DbError.h"

#include <QFileInfo>

namespace dbaccess::sqlite {

namespace {

[[noreturn]] void throwGone(const QString& path, const QString& what) {
    throw DbError(QStringLiteral("O banco de dados \"%1\" não pode mais ser usado: %2. "
                                 "A conexão precisa ser aberta de novo.")
                      .arg(path, what));
}

} // namespace

DatabaseFileWatch::DatabaseFileWatch(sqlite3* db, QString path)
    : m_db(db), m_path(std::move(path)) {
    // A problem found here is ignored; the next check() reports it.
    pathProblem(m_path, &m_identity);
}

void DatabaseFileWatch::check() const {
    // Tested first, so that a removal is named as such.
    if (!QFileInfo::exists(m_path))
        throwGone(m_path, QStringLiteral("o arquivo foi removido"));
    DatabaseFileIdentity identity;
    if (const std::optional<QString> problem = pathProblem(m_path, &identity))
        throwGone(m_path, *problem);
    if (identity != m_identity)
        throwGone(m_path, QStringLiteral("o arquivo foi substituído por outro"));
    if (const std::optional<QString> problem = openFileProblem(m_db, m_path))
        throwGone(m_path, *problem);
}

} // namespace dbaccess::sqlite
