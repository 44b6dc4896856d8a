// A session on an Oracle server, through Qt's SQL drivers.
#pragma once

#include "platform/data/Session.h"

struct OracleLogin {
    /// For QOCI a service name or "//host:port/service"; for QODBC a data source name or a connection string.
    QString database;
    QString user;
    QString password;
    /// "QOCI" or "QODBC"; when empty, the first of the two that is installed.
    QString driver;
};

/// Raises EDatabaseError when there is no driver, no server or no such login.
std::unique_ptr<Session> OpenOracleSession(const OracleLogin& login);
