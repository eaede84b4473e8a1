#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <utility>

// Arguments that cannot be run as given; the message says what to change.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

enum class ReportFormat { Pdf, Png, Dump, Csv, Xlsx };

// The report window's optional columns and legend, as --hide names them.
struct HiddenParts {
    bool chamber = false;
    bool conformsTo = false;
    bool shippingTime = false;
    bool weight = false;
    bool legend = false;
};

// What r14-report was asked for. A filter left out keeps the report window's default.
struct ReportRequest {
    QString connectionFile; // empty: the text comes from R14_CONNECTION
    // Where the report goes: a file (out, in format) or a print queue (printer, copies).
    QString out;
    ReportFormat format = ReportFormat::Pdf;
    QString printer;
    int copies = 1;
    std::optional<double> empresa;
    std::optional<double> line;
    std::optional<double> family;
    std::optional<double> qualification;
    std::optional<double> packingList;
    std::optional<double> order;
    std::optional<QString> sif;
    // Unset: the window's default range; a range with no value: the filter switched off.
    std::optional<std::optional<std::pair<QDate, QDate>>> slaughter;
    std::optional<std::optional<std::pair<QDateTime, QDateTime>>> loading;
    std::optional<int> sort; // 0 slaughter sequence, 1 shipping time
    std::optional<QString> observation;
    bool orderBreak = true;
    HiddenParts hidden;
};

struct ParsedRequest {
    std::optional<ReportRequest> request; // empty when only the help or the queues were asked for
    QString help;
    bool listQueues = false;
};

// Reads the command line (the program name first); throws UsageError when it is wrong.
ParsedRequest parseReportArguments(const QStringList& arguments);
