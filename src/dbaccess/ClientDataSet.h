#pragma once

#include "DataSet.h"

namespace dbaccess {

class Query;

// Opening runs the provider query and keeps a copy of its whole result; edits stay local.
class ClientDataSet : public DataSet {
public:
    ClientDataSet() = default;
    explicit ClientDataSet(Query& provider) : m_provider(&provider) {}

    void setProvider(Query* provider) { m_provider = provider; }
    Query* provider() const { return m_provider; }

    // Throws DbError when there is no provider.
    void open();

private:
    Query* m_provider = nullptr;
};

} // namespace dbaccess
