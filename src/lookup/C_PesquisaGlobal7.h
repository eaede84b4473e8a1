#pragma once

#include "lookup/SearchDialog.h"

#include <QVariant>

// The single-pick lookup: the rows of any select statement, narrowed by a search on one
// column and sorted by a click on a column title; answers one column of the row confirmed.
class TF_PesquisaGlobal7 : public lookup::SearchDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal7(dbaccess::Connection& connection, QWidget* parent = nullptr);
    ~TF_PesquisaGlobal7() override;

    controls::DataGrid* DBGrid1;

    int ResultField = 0;

    // Shows the rows of SQL modally. Positions count from 1: ResultField is the column
    // answered, DefaultField the column first searched (counted among all the statement's
    // columns), DefaultOperator the comparison ("Contendo" is 3). Answers the value of the
    // row confirmed, or null on cancel or an empty list. A statement the database rejects
    // fails here, before the window is shown.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style, const QString& OrderField);

protected:
    void showEvent(QShowEvent* event) override;
    void cdsMainAfterOpen() override;
    void B_LocalizaClick(QObject* Sender) override;

private:
    void FormShow(QObject* Sender);
    void DBGrid1DblClick(QObject* Sender);
    void DBGrid1TitleClick(int column);
    QVariant confirmedValue(int resultField);
};

// The module's one single-pick lookup, created at start-up and reused by every call.
extern TF_PesquisaGlobal7* F_PesquisaGlobal7;
