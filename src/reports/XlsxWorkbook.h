#pragma once

#include <QString>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;
class QDate;
class QDateTime;
class QTime;

// A workbook written with libxlsxwriter, each sheet's rows going to disk as they are written
// (its constant-memory mode): a month of shipments never sits whole in memory, and rows are
// written top to bottom, each once. Failures throw std::runtime_error in the user's words.
class XlsxWorkbook {
public:
    // The cell formats the report's sheets use.
    struct Formats {
        lxw_format* bold = nullptr;
        lxw_format* date = nullptr;   // dd/mm/yyyy
        lxw_format* time = nullptr;   // hh:mm:ss
        lxw_format* weight = nullptr; // three decimals
        lxw_format* boldWeight = nullptr;
    };

    // One sheet; each column remembers its widest text for a width that fits.
    class Sheet {
    public:
        Sheet(lxw_worksheet* sheet, const Formats& formats) : m_sheet(sheet), m_formats(formats) {}

        void text(int row, int column, const QString& value, lxw_format* format = nullptr);
        void number(int row, int column, double value, lxw_format* format = nullptr);
        void date(int row, int column, const QDateTime& value);
        void time(int row, int column, const QTime& value);
        // The first `rows` rows stay in sight as the sheet scrolls.
        void freezeRows(int rows);
        void autofilter(int lastRow, int lastColumn);
        // Each column as wide as its widest text, within reason.
        void fitColumns();

    private:
        void widen(int column, qsizetype characters);

        lxw_worksheet* m_sheet;
        const Formats& m_formats;
        std::vector<qsizetype> m_widths;
    };

    // The file is made at once, and written whole by close().
    explicit XlsxWorkbook(const QString& path);
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    Sheet addSheet(const QString& name);
    const Formats& formats() const { return m_formats; }
    void close();

private:
    lxw_workbook* m_workbook;
    Formats m_formats;
};
