#include "HostApplication.h"

#include <QApplication>

namespace boundary {
namespace {

// QApplication keeps references to its argument count and list for its whole life.
int argumentCount = 1;
char programName[] = "r14module";
char* arguments[] = {programName, nullptr};

} // namespace

HostApplication::HostApplication() = default;

HostApplication::~HostApplication() = default;

void HostApplication::ensure() {
    if (!QCoreApplication::instance())
        m_own = std::make_unique<QApplication>(argumentCount, arguments);
}

} // namespace boundary
