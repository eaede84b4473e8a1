#pragma once

#include "Cancellation.h"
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
// One statement runs at a time on a session. Each runs under a cancellation that another
// thread may use to stop it: the statement then fails with DbError (interruptedMessage), and
// so does one started when its cancellation has already come. Other statements of the session
// are never stopped by it.
class DriverSession {
public:
    virtual ~DriverSession() = default;
    // Runs a select statement and returns its whole result.
    virtual Table query(const QString& sql, const Params& params, Cancellation& cancellation) = 0;
    // Runs any other statement or an anonymous block; returns the rows changed, if known.
    virtual qint64 execute(const QString& sql, const Params& params,
                           Cancellation& cancellation) = 0;
};

// The message of a statement stopped by its cancellation.
QString interruptedMessage();

// Picks the driver from the database name: an existing file or "sqlite:PATH" opens the
// embedded database, anything else is an Oracle connect name.
std::unique_ptr<DriverSession> openDriverSession(const ConnectSettings& settings);

} // namespace dbaccess
