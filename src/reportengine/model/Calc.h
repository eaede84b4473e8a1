#pragma once

#include "TextElement.h"

namespace reportengine {

class Group;

// A running count of detail records or sum of a field, restarting with its group or, with
// no group, running over the whole report.
class Calc : public TextElement {
public:
    enum class Function { Count, Sum };

    explicit Calc(QString name) : TextElement(Kind::Calc, std::move(name)) {}

    Function function() const { return m_function; }
    void setFunction(Function function) { m_function = function; }
    const QString& dataField() const { return m_dataField; }
    void setDataField(const QString& field) { m_dataField = field; }
    const Group* resetGroup() const { return m_resetGroup; }
    void setResetGroup(const Group* group) { m_resetGroup = group; }

private:
    Function m_function = Function::Sum;
    QString m_dataField;
    const Group* m_resetGroup = nullptr;
};

} // namespace reportengine
