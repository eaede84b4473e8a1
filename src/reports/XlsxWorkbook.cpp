/*
 * Writes .xlsx files through libxlsxwriter in its constant-memory mode, which streams each sheet's
 * rows to temporary files and builds the file on close. The constructor creates the workbook and
 * the five shared cell formats. addSheet hands out Sheet objects that point back at those formats.
 * Each Sheet write passes any library error to check() and records the text width for its column;
 * fitColumns turns those widths into column settings. close() writes the file and may throw. If
 * close() was never reached, the destructor closes the workbook only to free it.
 */
#include "XlsxWorkbook.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>
#include <xlsxwriter.h>

namespace {

// The message pairs the caller's words with the library's own text for the code, as in "a planilha
// não pôde ser escrita (<library text>)".
[[noreturn]] void fail(const QString& what, lxw_error error) {
    throw std::runtime_error(
        QStringLiteral("%1 (%2)").arg(what, QString::fromUtf8(lxw_strerror(error))).toStdString());
}

// Every cell and column write goes through here, so a failed write stops the export instead of
// leaving a half-written sheet.
void check(lxw_error error) {
    if (error != LXW_NO_ERROR)
        fail(QStringLiteral("a planilha não pôde ser escrita"), error);
}

// Each call adds a new format that the workbook owns, so formats are made once in the constructor
// and reused by every sheet.
lxw_format* numberFormat(lxw_workbook* workbook, const char* pattern, bool bold = false) {
    lxw_format* format = workbook_add_format(workbook);
    format_set_num_format(format, pattern);
    if (bold)
        format_set_bold(format);
    return format;
}

// An invalid date leaves year, month and day at zero, so time() writes a value with no date part.
// Milliseconds become a fraction of a second: 07:30:15.250 gives sec 15.25.
lxw_datetime excelDateTime(const QDate& date, const QTime& time) {
    lxw_datetime value{};
    if (date.isValid()) {
        value.year = date.year();
        value.month = date.month();
        value.day = date.day();
    }
    value.hour = time.hour();
    value.min = time.minute();
    value.sec = time.second() + time.msec() / 1000.0;
    return value;
}

// Column widths are in characters of the default font.
constexpr qsizetype NarrowestColumn = 6;
constexpr qsizetype WidestColumn = 60;

} // namespace

// Temporary row files go in the target's own folder rather than the system temp folder, and zip64
// lets the archive pass the plain zip size limits. A null workbook means the file could not be
// started.
XlsxWorkbook::XlsxWorkbook(const QString& path) {
    const QByteArray file = QFile::encodeName(path);
    // The rows wait on disk, in the file's own folder, until the workbook is closed.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = const_cast<char*>(folder.constData());
    options.use_zip64 = LXW_TRUE;
    m_workbook = workbook_new_opt(file.constData(), &options);
    if (!m_workbook)
        throw std::runtime_error("a planilha não pôde ser criada");
    // Sheets keep a reference to m_formats, so the workbook must outlive every Sheet it returns.
    m_formats.bold = workbook_add_format(m_workbook);
    format_set_bold(m_formats.bold);
    m_formats.date = numberFormat(m_workbook, "dd/mm/yyyy");
    m_formats.time = numberFormat(m_workbook, "hh:mm:ss");
    m_formats.weight = numberFormat(m_workbook, "#,##0.000");
    m_formats.boldWeight = numberFormat(m_workbook, "#,##0.000", true);
}

XlsxWorkbook::~XlsxWorkbook() {
    // A workbook left unclosed (a failure, a cancel) is still freed; its file is thrown away by
    // whoever asked for it.
    if (m_workbook)
        workbook_close(m_workbook);
}

// The name goes to the library as UTF-8. A null result, for example from a name the library
// rejects, throws before any Sheet exists.
XlsxWorkbook::Sheet XlsxWorkbook::addSheet(const QString& name) {
    lxw_worksheet* sheet = workbook_add_worksheet(m_workbook, name.toUtf8().constData());
    if (!sheet)
        throw std::runtime_error("a planilha não pôde ser criada");
    return Sheet(sheet, m_formats);
}

void XlsxWorkbook::close() {
    // The pointer is cleared before closing, so the destructor never closes the same workbook a
    // second time, even when this close fails and throws.
    lxw_workbook* workbook = m_workbook;
    m_workbook = nullptr;
    const lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR)
        fail(QStringLiteral("a planilha não pôde ser gravada"), error);
}

// Writing column 3 first grows the list to four entries, with zeros for the columns not yet
// written. Each entry keeps the widest value seen.
void XlsxWorkbook::Sheet::widen(int column, qsizetype characters) {
    if (m_widths.size() <= std::size_t(column))
        m_widths.resize(column + 1, 0);
    m_widths[column] = qMax(m_widths[column], characters);
}

// Width counts the string's UTF-16 units, not its rendered width.
void XlsxWorkbook::Sheet::text(int row, int column, const QString& value, lxw_format* format) {
    check(worksheet_write_string(m_sheet, row, column, value.toUtf8().constData(), format));
    widen(column, value.size());
}

// A number counts as ten characters whatever its value, the same width as a dd/mm/yyyy date; times
// count eight, as hh:mm:ss.
void XlsxWorkbook::Sheet::number(int row, int column, double value, lxw_format* format) {
    check(worksheet_write_number(m_sheet, row, column, value, format));
    widen(column, 10);
}

void XlsxWorkbook::Sheet::date(int row, int column, const QDateTime& value) {
    lxw_datetime cell = excelDateTime(value.date(), value.time());
    check(worksheet_write_datetime(m_sheet, row, column, &cell, m_formats.date));
    widen(column, 10);
}

void XlsxWorkbook::Sheet::time(int row, int column, const QTime& value) {
    lxw_datetime cell = excelDateTime(QDate(), value);
    check(worksheet_write_datetime(m_sheet, row, column, &cell, m_formats.time));
    widen(column, 8);
}

void XlsxWorkbook::Sheet::freezeRows(int rows) {
    worksheet_freeze_panes(m_sheet, rows, 0);
}

void XlsxWorkbook::Sheet::autofilter(int lastRow, int lastColumn) {
    check(worksheet_autofilter(m_sheet, 0, 0, lastRow, lastColumn));
}

// Adds two characters of padding, then clamps to 6..60. Widest text 3 gives 6, 20 gives 22, 70
// gives 60. A column skipped in the list (width 0) still gets 6.
void XlsxWorkbook::Sheet::fitColumns() {
    for (std::size_t column = 0; column < m_widths.size(); ++column)
        check(worksheet_set_column(
            m_sheet, column, column,
            double(qBound(NarrowestColumn, m_widths[column] + 2, WidestColumn)), nullptr));
}
