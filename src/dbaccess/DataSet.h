#pragma once

#include "Field.h"
#include "Table.h"

#include <QStringList>
#include <optional>

namespace dbaccess {

// A cursor over a result held whole in memory.
class DataSet {
public:
    using Bookmark = int;

    virtual ~DataSet() = default;

    bool isActive() const { return m_active; }
    virtual void close();

    int recordCount() const { return m_table.rowCount(); }
    bool isEmpty() const { return m_table.rowCount() == 0; }
    void first();
    void next();
    void prior();
    void last();
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    // Current row, counted from 0; -1 on an empty dataset.
    int recNo() const { return m_row; }
    void setRecNo(int row);
    Bookmark bookmark() const { return m_row; }
    void gotoBookmark(Bookmark bookmark) { setRecNo(bookmark); }

    int fieldCount() const { return m_table.columnCount(); }
    QStringList fieldNames() const;
    Field field(int index);
    std::optional<Field> findField(const QString& name);
    // Throws DbError naming the field when there is none of that name.
    Field fieldByName(const QString& name);

    const Table& table() const { return m_table; }
    Table& table() { return m_table; }

protected:
    // Takes a fresh result and places the cursor on its first row.
    void activate(Table table);

private:
    Table m_table;
    bool m_active = false;
    bool m_eof = true;
    bool m_bof = true;
    int m_row = -1;
};

} // namespace dbaccess
