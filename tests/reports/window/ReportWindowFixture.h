#pragma once

#include "data/ModuleSession.h"
#include "reports/HandMadePlant.h"
#include "support/GuiTestApplication.h"
#include "support/UserInput.h"

#include "controls/DateEdit.h"
#include "controls/NumEdit.h"
#include "erpdb/EmbeddedErpDatabase.h"
#include "forms/Messages.h"
#include "forms/StatementWait.h"
#include "lookup/C_PesquisaGlobal7.h"
#include "lookup/C_PesquisaGlobal7Report.h"
#include "reports/U_RMapeamentoExpedicaoQuartosV8.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// What the window says before it makes the pages for the printer: the tests' computer has no
// printer.
inline const QString semImpressora = QStringLiteral(
    "Nenhuma impressora está instalada neste computador: o relatório só pode ser gravado em "
    "arquivo PDF. Escolha o arquivo na janela de impressão, ou instale uma impressora e imprima "
    "de novo.");

// Clicks a tool-bar button of the report window and waits, a minute at most, for all the click
// does: the data read beside the window, the preview closed, the print gone out.
inline void clickAndWait(TF_RMapeamentoExpedicaoQuartosV8& window, forms::SpeedButton* button) {
    button->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.BotaoClicado; }, 60000))
        << "the click's work never ended";
    testsupport::settle();
}

// A window made active again after a dialog over it closed, as the desktop makes it.
inline void activateAgain(QWidget* window) {
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    testsupport::settle();
}

// The filters of every quarter of the hand-made plants: the first days of March, slaughter
// dates alone.
inline void filterEveryQuarter(TF_RMapeamentoExpedicaoQuartosV8& w) {
    w.cxDateEditDataAbate->setDate(QDate(2026, 3, 1));
    w.cxDateEditDataAbateFinal->setDate(QDate(2026, 3, 3));
    w.cbFiltrarDataCarregamento->setChecked(false);
}

// The report window as the module opens it on a plant: the session module on the plant,
// both lookups made on its connection, then the window, shown and active. `beforeTheSession`
// runs once the embedded ERP database is installed, before the session opens (to put a
// ServerLink in front of it, say).
class ReportWindowOn {
public:
    explicit ReportWindowOn(const QString& connectionText,
                            const std::function<void()>& beforeTheSession = {})
        : m_session(prepared(connectionText, beforeTheSession)) {
        // As the module does: the window's own statements wait painting for a run's query.
        forms::installStatementWait();
        F_PesquisaGlobal7 = new TF_PesquisaGlobal7(m_session.connection());
        F_PesquisaGlobal7Report = new TF_PesquisaGlobal7Report(m_session.connection());
        window = std::make_unique<TF_RMapeamentoExpedicaoQuartosV8>();
    }
    ~ReportWindowOn() {
        window.reset();
        delete std::exchange(F_PesquisaGlobal7Report, nullptr);
        delete std::exchange(F_PesquisaGlobal7, nullptr);
        testsupport::settle();
    }
    ReportWindowOn(const ReportWindowOn&) = delete;
    ReportWindowOn& operator=(const ReportWindowOn&) = delete;

    void show() {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        testsupport::settle();
    }

    dbaccess::Connection& connection() { return m_session.connection(); }

    std::unique_ptr<TF_RMapeamentoExpedicaoQuartosV8> window;

private:
    static const QString& prepared(const QString& connectionText,
                                   const std::function<void()>& beforeTheSession) {
        erpdb::installEmbeddedErpDatabase();
        if (beforeTheSession)
            beforeTheSession();
        return connectionText;
    }

    ModuleSession m_session;
};

// Widget tests of the window on the hand-made plant, every box of the panel as it opens.
class ReportWindowTest : public testing::Test {
protected:
    void SetUp() override {
        opened = std::make_unique<ReportWindowOn>(handMadePlant().connectionText());
        opened->show();
        w = opened->window.get();
    }
    void TearDown() override { opened.reset(); }

    // The focus into a control, as a click would put it.
    void focus(QWidget* control) {
        control->setFocus(Qt::OtherFocusReason);
        testsupport::settle();
        ASSERT_EQ(QApplication::focusWidget(), control);
    }
    static std::string focused() {
        const QWidget* control = QApplication::focusWidget();
        return control ? control->objectName().toStdString() : "none";
    }
    void pressEnter() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        testsupport::settle();
    }
    // Types a code over the field's text and leaves it with Enter, as the user does.
    void typeCode(TNumEdit* field, const QString& code) {
        focus(field);
        field->selectAll();
        if (code.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        testsupport::typeText(field, code);
        pressEnter();
    }

    forms::MessageHook messages;
    std::unique_ptr<ReportWindowOn> opened;
    TF_RMapeamentoExpedicaoQuartosV8* w = nullptr;
};
