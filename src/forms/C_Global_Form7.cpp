#include "C_Global_Form7.h"

#include "FocusChange.h"
#include "HandlerGuard.h"
#include "ToolBarLook.h"
#include "dbaccess/DataSet.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QScreen>
#include <QTableView>
#include <QToolBar>

namespace {

constexpr QChar enterCharacter(13);
constexpr int toolBarStripHeight = 37;
constexpr int topMarginHeight = 5;
constexpr int toolBarTop = 5;
constexpr int toolBarHeight = 30;
constexpr int bevelHeight = 3;

// The character a key types, as the window sees it: Enter (main or keypad) is character
// 13, alone or with Shift; with Ctrl or Alt it is the control's own key (a new line in a
// memo). A key that types nothing gives the null character.
QChar typedCharacter(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return event.modifiers() & (Qt::ControlModifier | Qt::AltModifier) ? QChar()
                                                                           : enterCharacter;
    return event.text().isEmpty() ? QChar() : event.text().front();
}

// The grid that a control with the focus belongs to: the grid itself, or a cell editor
// open inside it.
QTableView* dataGridOf(QWidget* control, const QWidget* window) {
    for (QWidget* widget = control; widget && widget != window; widget = widget->parentWidget()) {
        if (auto* grid = qobject_cast<QTableView*>(widget))
            return grid;
    }
    return nullptr;
}

void selectNextColumn(QTableView& grid) {
    const QAbstractItemModel* model = grid.model();
    if (!model || model->rowCount(grid.rootIndex()) == 0)
        return;
    const QModelIndex current = grid.currentIndex();
    const int columns = model->columnCount(grid.rootIndex());
    const int column = current.column() < columns - 1 ? current.column() + 1 : 0;
    const int row = current.isValid() ? current.row() : 0;
    grid.setCurrentIndex(model->index(row, column, grid.rootIndex()));
}

} // namespace

TCF_Global_Form7::TCF_Global_Form7(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    setFixedSize(615, 335);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    createToolBarStrip();
    // Key preview: the window sees each key before the control with the focus.
    qApp->installEventFilter(this);
}

TCF_Global_Form7::~TCF_Global_Form7() {
    qApp->removeEventFilter(this);
}

void TCF_Global_Form7::createToolBarStrip() {
    Panel_ToolBar = forms::whitePanel(this, QStringLiteral("Panel_ToolBar"));
    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    Panel_TopToolBar = forms::whitePanel(Panel_ToolBar, QStringLiteral("Panel_TopToolBar"));

    ToolBar1 = new QToolBar(Panel_ToolBar);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setAutoFillBackground(true);
    ToolBar1->setPalette(Panel_TopToolBar->palette());
    ToolBar1->setStyleSheet(
        QStringLiteral("QToolBar { background: white; border: none; padding: 0; spacing: 0; }"));

    Template_Separator1 = new QWidget(ToolBar1);
    Template_Separator1->setObjectName(QStringLiteral("Template_Separator1"));
    Template_Separator1->setFixedSize(4, 26);
    ToolBar1->addWidget(Template_Separator1);
    Panel_Separator_1 = forms::whitePanel(ToolBar1, QStringLiteral("Panel_Separator_1"));
    Panel_Separator_1->setFixedSize(1, 26);
    ToolBar1->addWidget(Panel_Separator_1);
    placeToolBarStrip();
}

// The strip and its parts follow the window's width, as panels aligned to the top do.
void TCF_Global_Form7::placeToolBarStrip() {
    const int width = this->width();
    Panel_ToolBar->setGeometry(0, 0, width, toolBarStripHeight);
    Panel_TopToolBar->setGeometry(0, 0, width, topMarginHeight);
    ToolBar1->setGeometry(0, toolBarTop, width, toolBarHeight);
    Bevel_Panel->setGeometry(0, toolBarStripHeight - bevelHeight, width, bevelHeight);
}

void TCF_Global_Form7::FormKeyPress(QObject* /*Sender*/, QChar& Key) {
    if (Key != enterCharacter)
        return;
    if (QTableView* grid = dataGridOf(focusWidget(), this)) {
        selectNextColumn(*grid);
        return;
    }
    Key = QChar();
    forms::changeFocus(*this, [this] { focusNextChild(); });
}

void TCF_Global_Form7::SetFlagField(dbaccess::DataSet& DataSet, const QStringList& Field,
                                    dbaccess::ProviderFlags Flags) {
    for (const QString& name : Field) {
        dbaccess::Field field = DataSet.fieldByName(name);
        field.setProviderFlags(Flags);
        field.setRequired(false);
    }
}

void TCF_Global_Form7::SetFlagKey(dbaccess::DataSet& DataSet, const QStringList& Keys) {
    if (Keys.isEmpty())
        return;
    for (int index = 0; index < DataSet.fieldCount(); ++index) {
        dbaccess::Field field = DataSet.field(index);
        if (Keys.contains(field.fieldName(), Qt::CaseSensitive))
            field.setProviderFlags(dbaccess::ProviderFlags(dbaccess::pfInUpdate) |
                                   dbaccess::pfInWhere | dbaccess::pfInKey);
        else
            field.setProviderFlags(field.providerFlags() &
                                   ~dbaccess::ProviderFlags(dbaccess::pfInWhere));
    }
}

bool TCF_Global_Form7::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    // Only the first delivery, to the control with the focus: a key the control leaves
    // goes on to its parents and must not be seen twice.
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control || control != QApplication::focusWidget() || control->window() != this)
        return false;
    QChar key = typedCharacter(*static_cast<QKeyEvent*>(event));
    if (key.isNull())
        return false;
    bool passOn = false;
    forms::runGuarded(this, [&] {
        FormKeyPress(this, key);
        passOn = !key.isNull();
    });
    return !passOn;
}

// Enter and Esc belong to the controls: the window has no default or cancel button that
// they would press.
void TCF_Global_Form7::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->ignore();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TCF_Global_Form7::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    placeToolBarStrip();
}

void TCF_Global_Form7::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        const QRect screenArea = screen()->availableGeometry();
        move(screenArea.center() - rect().center());
    }
    QDialog::showEvent(event);
}
