#pragma once

#include <memory>

class QApplication;

namespace boundary {

// The Qt application object that the module's windows need. A host with a user interface
// has one already and keeps it; for a host without one the module makes its own, and
// destroys it when the module is unloaded.
class HostApplication {
public:
    HostApplication();
    ~HostApplication();
    HostApplication(const HostApplication&) = delete;
    HostApplication& operator=(const HostApplication&) = delete;

    void ensure();

private:
    std::unique_ptr<QApplication> m_own;
};

} // namespace boundary
