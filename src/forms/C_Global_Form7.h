#pragma once

#include "dbaccess/ProviderFlags.h"

#include <QDialog>
#include <QStringList>

class QFrame;
class QToolBar;

namespace dbaccess {
class DataSet;
}

// The window every application window of the module descends from: a white tool-bar strip
// across the top, a fixed size, centred on the screen, and Enter moving to the next field.
class TCF_Global_Form7 : public QDialog {
    Q_OBJECT
public:
    explicit TCF_Global_Form7(QWidget* parent = nullptr);
    ~TCF_Global_Form7() override;

    QFrame* Panel_ToolBar;
    QFrame* Bevel_Panel;
    QFrame* Panel_TopToolBar;
    // Descendants put their own buttons here.
    QToolBar* ToolBar1;
    QWidget* Template_Separator1;
    QFrame* Panel_Separator_1;

    // Sees every character typed in the window before the control with the focus does;
    // Key set to the null character is swallowed. Enter moves to the next control as Tab
    // does, except in a data grid, where it moves to the next column and stays with the
    // grid.
    void FormKeyPress(QObject* Sender, QChar& Key);

    // Gives each named field exactly Flags and clears its Required mark; a name that is
    // not a field of DataSet raises the dataset's error.
    void SetFlagField(dbaccess::DataSet& DataSet, const QStringList& Field,
                      dbaccess::ProviderFlags Flags);
    // Fields named in Keys identify the row (written, compared, key); the others are no
    // longer compared in the row-locating condition. Names compare case-sensitively.
    void SetFlagKey(dbaccess::DataSet& DataSet, const QStringList& Keys);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createToolBarStrip();
    void placeToolBarStrip();
};
