/*
 * Fills the dataset from its provider query by opening the query, taking its table and closing it
 * again.
 */
#include "ClientDataSet.h"

#include "DbError.h"
#include "Query.h"

namespace dbaccess {

void ClientDataSet::open() {
    if (!m_provider)
        throw DbError(QStringLiteral("O conjunto de dados não tem provedor"));
    close();
    m_provider->open();
    // The table is moved out of the provider, which is closed right after.
    activate(std::move(m_provider->table()));
    m_provider->close();
}

} // namespace dbaccess
