/*
 * Runs a modal single-pick lookup over any select statement. Open wraps the statement in an outer
 * SELECT, may add an ORDER BY, loads the rows and, in word-search style, fills the column and
 * operator choices. The SearchDialog base supplies the search widgets, the rows and the query.
 * This class lays them out, hides ROWID columns after each load, reorders on a title click and
 * returns one column of the confirmed row. Rows are closed whenever Open returns.
 */
#include "C_PesquisaGlobal7.h"

#include "lookup/HourglassCursor.h"
#include "lookup/LookupQueryText.h"

#include "controls/DataGrid.h"
#include "controls/DataSetModel.h"
#include "dbaccess/DbError.h"
#include "forms/HandlerGuard.h"
#include "forms/Messages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

TF_PesquisaGlobal7* F_PesquisaGlobal7 = nullptr;

namespace {

// The comparison ignores case, so rowid and RowId match as well.
bool isRowIdName(const QString& name) {
    return name.compare(u"ROWID"_s, Qt::CaseInsensitive) == 0;
}

} // namespace

TF_PesquisaGlobal7::TF_PesquisaGlobal7(dbaccess::Connection& connection, QWidget* parent)
    : SearchDialog(connection, u"F_PesquisaGlobal7"_s, QSize(506, 360), parent) {
    DBGrid1 = new controls::DataGrid(this);
    DBGrid1->setObjectName(u"DBGrid1"_s);
    setGrid(DBGrid1);

    // Column, operator and text on one line, the case choice below them.
    auto* search = new QGridLayout(Panel1);
    search->setContentsMargins(4, 4, 4, 4);
    search->addWidget(ComboBox1, 0, 0);
    search->addWidget(ComboBox2, 0, 1);
    search->addWidget(Word_Search, 0, 2, 1, 2);
    search->addWidget(RadioMaiuscula, 1, 0);
    search->addWidget(RadioMinuscula, 1, 1);
    search->addWidget(RadioIdentico, 1, 2);
    search->setColumnStretch(3, 1);

    connect(DBGrid1, &controls::DataGrid::rowDoubleClicked, this,
            forms::guarded(this, [this] { DBGrid1DblClick(DBGrid1); }));
    connect(DBGrid1, &controls::DataGrid::titleClicked, this,
            forms::guarded(this, [this](int column) { DBGrid1TitleClick(column); }));
}

TF_PesquisaGlobal7::~TF_PesquisaGlobal7() = default;

QVariant TF_PesquisaGlobal7::Open(const QString& SQL, int ResultField, int DefaultField,
                                  int DefaultOperator, pgStyle Style, const QString& OrderField) {
    // No rows are held between calls, whatever way this one ends.
    const auto closeRows = qScopeGuard([this] {
        cdsMain.close();
        DBGrid1->reload();
    });
    // As a subquery, the statement can be sorted by any of its output columns by name.
    QStringList lines = lookup::wrappedStatement(u"SELECT * FROM ("_s, SQL.split(u'\n'), u")"_s);
    if (!OrderField.isEmpty())
        lines << u"ORDER BY "_s + lookup::quotedName(OrderField.trimmed());
    openRows(lines);

    offerSearch(Style == pgWordSearch);
    if (Style == pgWordSearch) {
        fillSearchFields();
        // Counts from 1, so DefaultField 3 selects index 2. The ROWID entry is removed after this
        // selection, and removing another item keeps the same item selected.
        ComboBox1->setCurrentIndex(DefaultField - 1);
        // Searching from the end removes only the last ROWID entry.
        for (int i = ComboBox1->count() - 1; i >= 0; --i) {
            if (isRowIdName(ComboBox1->itemText(i))) {
                ComboBox1->removeItem(i);
                break;
            }
        }
        selectOperator(DefaultOperator);
        // Tag records the style: 1 for word search, 0 otherwise.
        Tag = 1;
    } else {
        Tag = 0;
    }
    // A cancel returns null before any value is read; the scope guard still closes the rows.
    if (forms::execModal(*this) != QDialog::Accepted)
        return {};
    return confirmedValue(ResultField);
}

QVariant TF_PesquisaGlobal7::confirmedValue(int resultField) {
    if (cdsMain.isEmpty())
        return {};
    // A position outside 1 to fieldCount raises an error to the caller, e.g. 5 on a four-column
    // query.
    if (resultField < 1 || resultField > cdsMain.fieldCount())
        throw dbaccess::DbError(
            QStringLiteral("A pesquisa não tem a coluna %1: a consulta tem %2 colunas.")
                .arg(resultField)
                .arg(cdsMain.fieldCount()));
    // The value of that column in the dataset's current row.
    return cdsMain.field(resultField - 1).value();
}

void TF_PesquisaGlobal7::showEvent(QShowEvent* event) {
    SearchDialog::showEvent(event);
    // Unlike the preview window, this runs on every show, spontaneous or not.
    forms::runGuarded(this, [this] { FormShow(this); });
}

void TF_PesquisaGlobal7::FormShow(QObject* /*Sender*/) {
    focusForSearch();
}

void TF_PesquisaGlobal7::cdsMainAfterOpen() {
    const controls::DataSetModel& model = *DBGrid1->dataModel();
    for (int column = 0; column < model.columnCount(); ++column) {
        // columnField maps a grid column to a field index; it is negative for a column with no
        // field.
        const int field = model.columnField(column);
        DBGrid1->setColumnHidden(column,
                                 field >= 0 && isRowIdName(cdsMain.field(field).fieldName()));
    }
}

void TF_PesquisaGlobal7::B_LocalizaClick(QObject* /*Sender*/) {
    openWithSearch(query.sql());
    confirmSingleMatch();
}

void TF_PesquisaGlobal7::DBGrid1DblClick(QObject* Sender) {
    B_OKClick(Sender);
}

void TF_PesquisaGlobal7::DBGrid1TitleClick(int column) {
    const int field = DBGrid1->dataModel()->columnField(column);
    if (field < 0)
        return;
    // Sorting starts from the current query text, so a search in force stays; setOrdering only
    // sets the ORDER BY.
    QStringList lines = query.sql();
    lookup::setOrdering(lines,
                        u"ORDER BY "_s + lookup::quotedName(cdsMain.field(field).fieldName()));
    // The hourglass lasts until the function returns, which covers the reload.
    const lookup::HourglassCursor hourglass;
    openRows(lines);
}
