#pragma once

#include "TextElement.h"

namespace reportengine {

// Values the engine knows while printing: the page number alone, the page number and the
// page count in the engine's wording "Página N de M" or, where a footer has little room,
// as "N/M", and the date and time the report was printed.
class SystemVariable : public TextElement {
public:
    enum class Variable { PageNumber, PageNumberOfCount, PageSlashCount, PrintDateTime };

    explicit SystemVariable(QString name) : TextElement(Kind::SystemVariable, std::move(name)) {}

    Variable variable() const { return m_variable; }
    void setVariable(Variable variable) { m_variable = variable; }

private:
    Variable m_variable = Variable::PageNumberOfCount;
};

} // namespace reportengine
