/*
 * Creates, checks and removes users and roles, and decides whether a password is accepted. Run
 * sends each Authorize command to the method for its kind, while a login goes through
 * Authenticate, which finds the user and then compares hashes in Accepts. The accounts table holds
 * the credentials, and SYS.ALL_USERS and SYS.DBA_ROLE_PRIVS hold the listing and the grants, so a
 * change to a user has to keep all three in step. Install must have created the accounts table
 * before the other methods query it.
 */
#include "host/database/engine/Accounts.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace db {
namespace {

// The count is stored with each hash and Accepts uses the stored one, so a new value here applies
// to passwords set afterwards and leaves the older ones valid.
constexpr int HashRounds = 50'000;
constexpr int HashSize = 32;

const QString Users = Quoted("SYS.ALL_USERS"), Grants = Quoted("SYS.DBA_ROLE_PRIVS");

unsigned char* Bytes(QByteArray& array)
{
    return reinterpret_cast<unsigned char*>(array.data());
}

// The salt is taken by value because Bytes needs an array it may write to; the caller's copy stays
// as it is. The same password, salt and rounds give the same hash, which is what Accepts relies
// on.
QByteArray Hash(const QString& password, QByteArray salt, int rounds)
{
    const QByteArray text = password.toUtf8();
    QByteArray hash(HashSize, 0);
    if (!PKCS5_PBKDF2_HMAC(text.constData(), static_cast<int>(text.size()), Bytes(salt), static_cast<int>(salt.size()),
                           rounds, EVP_sha256(), HashSize, Bytes(hash)))
        Fail(600, "internal error: the password could not be hashed");
    return hash;
}

// An unknown name and a wrong password end in this same error, so the reply does not tell which of
// the two it was.
[[noreturn]] void DenyLogin()
{
    Fail(1017, "invalid username/password; logon denied");
}

} // namespace

void Accounts::Install()
{
    // The key is the name alone, so a user and a role cannot share one. The columns salt, rounds
    // and hash stay NULL until SetPassword fills them.
    store.Run("CREATE TABLE accounts (name PRIMARY KEY, kind, salt, rounds, hash)");
}

bool Accounts::Exists(const QString& name, Kind kind)
{
    return store.Run("SELECT 1 FROM accounts WHERE name = ? AND kind = ?", {name, int{kind}}).Count() > 0;
}

void Accounts::Require(const QString& name, Kind kind)
{
    if (!Exists(name, kind))
        Fail(kind == Role ? 1919 : 1918, (kind == Role ? "role '" : "user '") + name + "' does not exist");
}

User Accounts::Find(const QString& written)
{
    const QString name = written.trimmed().toUpper();
    // SYS has no row in accounts, since Create refuses the name. It can be found here, but
    // Authenticate turns it down because Accepts finds no hash for it.
    if (name == SystemUser.name)
        return SystemUser;
    const Rows rows = store.Run("SELECT rowid FROM accounts WHERE name = ? AND kind = ?", {name, int{Person}});
    if (rows.Count() == 0)
        DenyLogin();
    return {name, rows[0][0].AsInteger()};
}

User Accounts::Authenticate(const QString& name, const QString& password)
{
    const User user = Find(name);
    if (!Accepts(user.name, password))
        DenyLogin();
    return user;
}

// A role without a password accepts any.
bool Accounts::Accepts(const QString& name, const QString& password)
{
    const Rows rows = store.Run("SELECT salt, rounds, hash FROM accounts WHERE name = ?", {name});
    // With no hash stored, only a role passes. A user created without a password cannot log in
    // until one is set.
    if (rows.Count() == 0 || rows[0][2].IsNull())
        return Exists(name, Role);
    const QByteArray stored = rows[0][2].AsBytes(), given = Hash(password, rows[0][0].AsBytes(), ToInt(rows[0][1]));
    // The size is tested first so that the comparison stays inside the stored bytes. CRYPTO_memcmp
    // takes the same time wherever the first difference is.
    return stored.size() == HashSize && CRYPTO_memcmp(stored.constData(), given.constData(), HashSize) == 0;
}

// A fresh salt for each call gives equal passwords different hashes. The UPDATE changes nothing
// for an unknown name, so callers have to create or require the account first.
void Accounts::SetPassword(const QString& name, const QString& password)
{
    QByteArray salt(16, 0);
    if (RAND_bytes(Bytes(salt), static_cast<int>(salt.size())) != 1)
        Fail(600, "internal error: no source of random numbers");
    store.Run("UPDATE accounts SET salt = ?, rounds = ?, hash = ? WHERE name = ?",
              {salt, HashRounds, Hash(password, salt, HashRounds), name});
}

void Accounts::Create(const QString& name, Kind kind, const QString& password)
{
    if (Exists(name, Person) || Exists(name, Role) || name == SystemUser.name)
        Fail(1920, "name '" + name + "' conflicts with another user or role name");
    store.Run("INSERT INTO accounts (name, kind) VALUES (?, ?)", {name, int{kind}});
    // LastRowId has to be read before another insert replaces it. It is the rowid of the new
    // account, the same number that Find returns as the user's id.
    if (kind == Person)
        store.Run("INSERT INTO " + Users + " VALUES (NULL, ?, ?, ?)", {name, store.LastRowId(), Normalized(Now())});
    if (!password.isEmpty())
        SetPassword(name, password);
}

void Accounts::Grant(const Authorize& command)
{
    for (const QString& user : command.users)
        for (const QString& role : command.roles) {
            Require(user, Person);
            Require(role, Role);
            // Deleting first keeps a repeated grant to a single row, and for a command that
            // withdraws roles the deletion is the whole work. Two users and three roles make six
            // pairs; an unknown name raises after the earlier pairs are written, so undoing them
            // is left to the caller.
            store.Run("DELETE FROM " + Grants + " WHERE GRANTEE = ? AND GRANTED_ROLE = ?", {user, role});
            if (command.kind == Authorize::Grant)
                store.Run("INSERT INTO " + Grants + " VALUES (NULL, ?, ?)", {user, role});
        }
}

// Only checks, and stores nothing. A role that does not exist has no grant either, so both cases
// give the same error.
void Accounts::SetRole(const QString& role, const QString& password, const User& user)
{
    if (store.Run("SELECT 1 FROM " + Grants + " WHERE GRANTEE = ? AND GRANTED_ROLE = ?", {user.name, role}).Count() ==
        0)
        Fail(1924, "role '" + role + "' not granted or does not exist");
    if (!Accepts(role, password))
        Fail(1979, "missing or invalid password for role '" + role + "'");
}

void Accounts::Run(const Authorize& command, const User& user)
{
    switch (command.kind) {
    case Authorize::CreateUser:
        return Create(command.users[0], Person, command.password);
    case Authorize::CreateRole:
        return Create(command.roles[0], Role, command.password);
    case Authorize::AlterUser:
        Require(command.users[0], Person);
        return SetPassword(command.users[0], command.password);
    case Authorize::DropUser:
        Require(command.users[0], Person);
        // Each fragment is completed with "= ?". The login, the listing and the grants all go, or
        // a later user of the same name would inherit the roles.
        for (const QString& rows :
             {QString("accounts WHERE name"), Users + " WHERE USERNAME", Grants + " WHERE GRANTEE"})
            store.Run("DELETE FROM " + rows + " = ?", {command.users[0]});
        return;
    case Authorize::SetRole:
        return SetRole(command.roles[0], command.password, user);
    default:
        return Grant(command);
    }
}

} // namespace db
