#include "TestApplication.h"

#include <QApplication>

namespace reportengine::testing {

void requireApplication() {
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "test_reportengine";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}

} // namespace reportengine::testing
