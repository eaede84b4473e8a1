#pragma once

#include "data/ConnectionParams.h"
#include "data/SessionSetUp.h"
#include "dbaccess/Connection.h"

#include <memory>

// A connection opened as the module opens its DBXConnection: filled from the host's
// connection text, then prepared by the session set-up.
inline std::unique_ptr<dbaccess::Connection> moduleConnection(const QString& connectionText) {
    auto connection = std::make_unique<dbaccess::Connection>();
    data::applyConnectionText(*connection, connectionText);
    connection->setAfterConnect(data::setUpSession);
    connection->open();
    return connection;
}
