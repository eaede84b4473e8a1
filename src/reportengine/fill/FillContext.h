#pragma once

#include "EventRunner.h"
#include "reportengine/page/PageModel.h"

#include <QDateTime>
#include <QLocale>

namespace reportengine {

class DataCursor;
class FontTable;
class TextMeasurer;
class Totals;

// What filling a band needs besides the band: fonts, the record, the running totals.
struct FillContext {
    FontTable& fonts;
    TextMeasurer& measurer;
    QLocale locale;
    QDateTime printedAt;
    DataCursor* cursor = nullptr; // null when the report has no data set
    Totals* totals = nullptr;
    Micrometres bandLeft = 0;       // the left margin, where every Left starts
    Micrometres pageBodyHeight = 0; // room on an empty page, for keeping things together
    EventRunner eventRunner = {};   // where the bands' before-print events run
};

} // namespace reportengine
