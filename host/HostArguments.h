#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What r14-host was asked to do.
struct HostArguments {
    QString connectionFile;        // empty: the text comes from R14_CONNECTION
    std::optional<double> empresa; // the company for SetEmpresa
    bool modeless = false;
    // Closes the module's windows this many milliseconds after they show, for a check
    // without a user.
    std::optional<int> closeAfter;
    QString modulePath;
    QString help; // not empty: only the help was asked for, and this is it
};

// Reads the command line (the program name first); throws HostError when it is wrong or
// names no connection text (neither --connection nor R14_CONNECTION). Asked for the help, it
// returns the help text and nothing else.
// The module's path defaults to defaultModulePath(programFolder).
HostArguments parseHostArguments(const QStringList& arguments, const QString& programFolder);
