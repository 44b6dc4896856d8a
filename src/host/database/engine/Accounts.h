// Users and roles. Their passwords are kept as salted hashes, in a table that statements cannot name.
#pragma once

#include "host/database/storage/Store.h"
#include "host/database/syntax/Tree.h"

namespace db {

struct User {
    QString name;
    qint64 id = 0;
};

inline const User SystemUser{"SYS"};

class Accounts {
public:
    explicit Accounts(Store& store) : store(store) {}

    void Install();

    /// These raise ORA-01017.
    User Find(const QString& name);
    User Authenticate(const QString& name, const QString& password);

    void Run(const Authorize& command, const User& user);

private:
    enum Kind { Person, Role };

    bool Exists(const QString& name, Kind kind);
    void Require(const QString& name, Kind kind);
    void Create(const QString& name, Kind kind, const QString& password);
    void SetPassword(const QString& name, const QString& password);
    bool Accepts(const QString& name, const QString& password);
    void Grant(const Authorize& command);
    void SetRole(const QString& role, const QString& password, const User& user);

    Store& store;
};

} // namespace db
