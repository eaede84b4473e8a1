/*
 * Turns a text element into the string it prints for the current record. Labels give their
 * caption, data texts and field-bound memos read a field through the cursor, other memos join
 * their lines, calcs read the running totals, and the print date-time comes from the context.
 * Page-number texts are formatted separately once the page and the page count are known.
 */
#include "TextValue.h"

#include "DateTimeFormat.h"
#include "DisplayFormat.h"
#include "Totals.h"
#include "reportengine/data/DataCursor.h"
#include "reportengine/model/Calc.h"
#include "reportengine/model/Memo.h"

namespace reportengine {

namespace {

QString numberText(double value, const TextElement& element, const QLocale& locale) {
    if (element.blankAtZero() && value == 0)
        return {};
    if (!element.displayFormat().isEmpty())
        return formatNumber(value, element.displayFormat(), locale);
    // Without a format, up to 15 significant digits are printed, so 0.1 + 0.2 prints "0.3"; only
    // the decimal point is localised and there is no grouping, so 1234.5 prints "1234,5" for
    // pt_BR.
    return QString::number(value, 'g', 15).replace(u'.', locale.decimalPoint());
}

bool hasRecord(const FillContext& context) {
    // A cursor on a negative row or at its end counts as having no record, and fields then print
    // blank.
    return context.cursor && context.cursor->row() >= 0 && !context.cursor->atEnd();
}

QString fieldText(const QString& name, const TextElement& element, const FillContext& context) {
    if (!hasRecord(context) || name.isEmpty())
        return {};
    const dbaccess::Field field = context.cursor->field(name);
    if (field.isNull())
        return {};
    switch (field.dataType()) {
    case dbaccess::DataType::Integer:
    case dbaccess::DataType::Float:
        // Blank at zero and numeric formats apply only to numeric fields; a numeric field without
        // a format, like any other type, prints through asString.
        if (element.blankAtZero() && field.asFloat() == 0)
            return {};
        if (!element.displayFormat().isEmpty())
            return formatNumber(field.asFloat(), element.displayFormat(), context.locale);
        break;
    case dbaccess::DataType::Date:
    case dbaccess::DataType::DateTime:
        if (!element.displayFormat().isEmpty())
            return field.asDateTime().toString(qtDateTimeFormat(element.displayFormat()));
        break;
    default:
        break;
    }
    return field.asString();
}

} // namespace

QString printedText(const TextElement& element, const FillContext& context) {
    switch (element.kind()) {
    case Element::Kind::Label:
        return static_cast<const Label&>(element).caption();
    case Element::Kind::DataText:
        return fieldText(static_cast<const DataText&>(element).dataField(), element, context);
    case Element::Kind::Memo: {
        const auto& memo = static_cast<const Memo&>(element);
        if (!memo.dataField().isEmpty())
            return fieldText(memo.dataField(), element, context);
        return memo.lines().join(u'\n');
    }
    case Element::Kind::Calc: {
        const auto& calc = static_cast<const Calc&>(element);
        // Without totals, a calc prints 0, or nothing when blank at zero is set.
        return numberText(context.totals ? context.totals->value(calc) : 0, element,
                          context.locale);
    }
    case Element::Kind::SystemVariable: {
        const auto& variable = static_cast<const SystemVariable&>(element);
        // Page-number variables give an empty text here; pageNumberText fills them in once they
        // are placed on a page.
        if (variable.variable() != SystemVariable::Variable::PrintDateTime)
            return {};
        // The default is already in Qt syntax, so it is not converted.
        const QString format = element.displayFormat().isEmpty()
                                   ? QStringLiteral("dd/MM/yyyy hh:mm")
                                   : qtDateTimeFormat(element.displayFormat());
        return context.printedAt.toString(format);
    }
    default:
        return {};
    }
}

QString pageNumberText(const SystemVariable& variable, int page, int pageCount) {
    switch (variable.variable()) {
    case SystemVariable::Variable::PageNumber:
        return QString::number(page);
    case SystemVariable::Variable::PageSlashCount:
        return QStringLiteral("%1/%2").arg(page).arg(pageCount);
    default:
        // Any other variable falls through to here, so page 2 of 5 prints "Página 2 de 5".
        return QStringLiteral("Página %1 de %2").arg(page).arg(pageCount);
    }
}

} // namespace reportengine
