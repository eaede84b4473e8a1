#pragma once

#include <QByteArray>

struct HostArguments;
struct ModuleExports;

// Exit statuses of r14-host.
enum HostStatus {
    Succeeded = 0,
    Failed = 1, // a failure in the module or in the host
    BadArguments = 2,
    NoReport = 3, // the module has no report entry to open
};

// Calls the module's exports in the host's order: DBSyncXE, SetEmpresa when a company was
// given, the report entry, and LibExit on every path. A failure escaping from an export is
// printed and ends the run with Failed.
HostStatus runModule(const ModuleExports& exports, const HostArguments& arguments,
                     const QByteArray& connectionText);
