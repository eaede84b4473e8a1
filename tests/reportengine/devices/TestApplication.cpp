#include "TestApplication.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace reportengine::testing {

namespace {

int argc = 1;
char name[] = "test_reportengine";
char* argv[] = {name, nullptr};
std::unique_ptr<QApplication> application;

// The application goes before the program's exit: destroyed among the static objects, it
// would outlive Qt's own registries (input devices, fonts) and crash on the way out.
class ApplicationEnvironment : public ::testing::Environment {
public:
    void TearDown() override { application.reset(); }
};

const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

} // namespace

void requireApplication() {
    if (!QCoreApplication::instance())
        application = std::make_unique<QApplication>(argc, argv);
}

} // namespace reportengine::testing
