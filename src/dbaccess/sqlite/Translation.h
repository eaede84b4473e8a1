#pragma once

#include <QString>
#include <QStringList>

namespace dbaccess::sqlite {

// An Oracle statement translated for SQLite.
struct Translation {
    enum class Kind {
        Select,    // one SQLite select in `statements[0]`
        Statement, // one SQLite statement in `statements[0]`
        Block,     // an anonymous block: each procedure call is one SQLite select
        SetRole    // SET ROLE: nothing for SQLite to run; the extension checks the role
    };
    Kind kind = Kind::Select;
    QStringList statements;
    // Parameter i of every statement ("?1", "?2", ...) is the Oracle parameter paramNames[i-1],
    // in upper case; each distinct name has one number.
    QStringList paramNames;
    // SET ROLE only. The password is never cached nor put in any message.
    QString role;
    QString rolePassword;
};

} // namespace dbaccess::sqlite
