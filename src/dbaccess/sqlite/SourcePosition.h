#pragma once

#include <QString>

namespace dbaccess::sqlite {

// Where a token starts in the statement text, counted from 1 as an editor shows it.
struct SourcePosition {
    int line = 1;
    int column = 1;
};

// Throws DbError "<what> at line L, column C".
[[noreturn]] void throwAt(const QString& what, SourcePosition position);

} // namespace dbaccess::sqlite
