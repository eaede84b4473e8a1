#include "GuiTestApplication.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <gtest/gtest.h>
#include <memory>

namespace testsupport {

namespace {

int argc = 1;
char name[] = "r14-widget-tests";
char* argv[] = {name, nullptr};

// The application goes before the program's exit: destroyed among the static objects, it
// would outlive Qt's own registries and crash on the way out.
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        // No test reaches the machine's printers: the print system is looked for where there
        // is none, so every computer running the tests is one without a printer, unless a test
        // prints through a print server of its own (PrintingThrough).
        qputenv("CUPS_SERVER", "/nenhum/servidor-de-impressao.sock");
        if (!QCoreApplication::instance())
            m_application = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { m_application.reset(); }

private:
    std::unique_ptr<QApplication> m_application;
};

const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

} // namespace

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace testsupport
