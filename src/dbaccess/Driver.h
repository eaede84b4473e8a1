#pragma once

#include "Params.h"
#include "Table.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace dbaccess {

// What a connection hands to its driver when it opens. Parameters are "Name=Value" lines.
struct ConnectSettings {
    QString database;
    QString userName;
    QString password;
    QStringList params;
    // Value of the parameter of that name (without regard to case), empty when absent.
    QString param(const QString& name) const;
};

// One open database session of a driver. Statements are Oracle text as the module writes
// them; the driver translates them where its database needs it.
class DriverSession {
public:
    virtual ~DriverSession() = default;
    // Runs a select statement and returns its whole result.
    virtual Table query(const QString& sql, const Params& params) = 0;
    // Runs any other statement or an anonymous block; returns the rows changed, if known.
    virtual qint64 execute(const QString& sql, const Params& params) = 0;
    // Stops the statement that another thread is running on this session, and every
    // statement started after it until resetInterrupt: each fails with DbError. Safe from any
    // thread, whether a statement runs or not.
    virtual void interrupt() = 0;
    virtual void resetInterrupt() = 0;
};

// The message of a statement stopped by interrupt.
QString interruptedMessage();

// Picks the driver from the database name: an existing file or "sqlite:PATH" opens the
// embedded database, anything else is an Oracle connect name.
std::unique_ptr<DriverSession> openDriverSession(const ConnectSettings& settings);

} // namespace dbaccess
