#pragma once

#include "Param.h"

#include <QStringList>
#include <QVector>
#include <vector>

namespace dbaccess {

// The parameter list of a statement: names match without regard to case and each name
// holds one value however often the statement mentions it.
class Params {
public:
    int count() const { return int(m_params.size()); }
    Param& at(int index) { return m_params.at(size_t(index)); }
    const Param& at(int index) const { return m_params.at(size_t(index)); }

    Param* find(const QString& name);
    const Param* find(const QString& name) const;
    // Throws DbError naming the parameter when there is none of that name.
    Param& byName(const QString& name);

    // Makes the list hold exactly these names, in this order, keeping value and type of
    // every name that was already there.
    void rebuild(const QStringList& names);
    // Forgets every parameter.
    void clear() { m_params.clear(); }

private:
    std::vector<Param> m_params;
};

// One occurrence of a parameter in an SQL text: ":NAME" from `position`, `length` characters.
struct ParamMarker {
    qsizetype position = 0;
    qsizetype length = 0;
    QString name;
};

// Every parameter occurrence of an SQL text, in order; markers inside strings, quoted names
// and comments do not count.
QVector<ParamMarker> findParamMarkers(const QString& sql);

// Names of the parameters (":NAME", ":1") of an SQL text in order of first appearance,
// one per name without regard to case; markers inside strings, quoted names and comments
// do not count.
QStringList scanParamNames(const QString& sql);

} // namespace dbaccess
