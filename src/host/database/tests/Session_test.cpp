/*
 * Exercises EmbeddedDatabase through real sessions on one database file: transactions and
 * sequences, locks between processes, logins and roles, tables made at run time, and the errors of
 * a failed Create. The tests share the fixture's session and file, and Run, Rows and Script
 * without a session argument act on that session. A test that checks what stayed in the file drops
 * the session and opens it again. Expected failures are compared by fragments of Oracle's
 * messages.
 */
#include "host/database/tests/Fixture.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST_F(Embedded, RollsBackEverythingButSequences)
{
    // A COMMIT inside a block ends the transaction that Begin opened, so the new row, numbered
    // 100, is out of reach of the later rollback.
    session->Begin();
    Run("INSERT INTO CIDADE (ID) VALUES (SEQ.NEXTVAL)");
    Run("BEGIN COMMIT; END;");
    EXPECT_FALSE(session->InTransaction());

    // The update draws 101. The rollback gives the row its 100 back but does not return the
    // number, so the next draw is 102.
    session->Begin();
    Run("UPDATE CIDADE SET ID = SEQ.NEXTVAL WHERE ID = 100");
    Run("BEGIN SAVEPOINT S; DELETE FROM PEDIDO; ROLLBACK TO S; DELETE FROM CIDADE; END;");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PEDIDO"), "3");
    // The autonomous block commits by itself: row 500 outlives the rollback that undoes the DELETE
    // FROM CIDADE before it.
    Run("DECLARE PRAGMA AUTONOMOUS_TRANSACTION; BEGIN INSERT INTO CIDADE (ID) VALUES (500); COMMIT; END;");
    session->Rollback();
    EXPECT_EQ(Rows("SELECT ID FROM CIDADE ORDER BY ID"), "10;100;500");
    EXPECT_EQ(Rows("SELECT SEQ.NEXTVAL FROM DUAL"), "102");
}

TEST_F(Embedded, ASecondSessionLeavesTheFirstOnesTransactionAlone)
{
    // Order 9 is inserted with no Begin on the second session, so it must survive the first
    // session's rollback.
    session->Begin();
    Run("DELETE FROM PEDIDO");
    Run("INSERT INTO LISTA VALUES (1)");
    auto second = session->OpenAnother();
    const auto orphan = second->Prepare("SELECT 1 FROM DUAL");
    Run(*second, "INSERT INTO PEDIDO (ID) VALUES (9)");
    EXPECT_EQ(Rows(*second, "SELECT * FROM LISTA"), "");
    second->Begin();
    Run(*second, "DELETE FROM CIDADE");
    second.reset();
    // A prepared statement may outlive its session; using it then raises an error.
    EXPECT_ERROR(orphan->Query({}), "ORA-01012");

    EXPECT_TRUE(session->InTransaction());
    session->Rollback();
    session.reset();
    session = EmbeddedDatabase::OpenTrusted(file, "SYS");
    // CIDADE holds one row, so the join lists each order once. Had the second session's unfinished
    // DELETE been kept, the join would be empty.
    EXPECT_EQ(Rows("SELECT P.ID FROM PEDIDO P, CIDADE ORDER BY 1"), "1;2;3;9");
}

TEST_F(Embedded, LockTableExcludesAnotherProcess)
{
    // The child starts before the lock is taken, and without an open connection. It answers each byte with an attempt.
    session.reset();
    // The parent asks through one pipe and the child answers through the other. The single | makes
    // both calls run whatever the first returns.
    int ask[2], answer[2];
    ASSERT_EQ(pipe(ask) | pipe(answer), 0);
    const pid_t child = fork();
    if (child == 0) {
        // While the child held its own copy of this end, its read would never see the end of input
        // and the loop would not finish.
        close(ask[1]);
        const auto other = EmbeddedDatabase::OpenTrusted(file, "SYS");
        for (char byte; read(ask[0], &byte, 1) == 1;) {
            const QString cities = Rows(*other, "SELECT COUNT(*) FROM CIDADE");
            const bool busy = Raises([&] { Run(*other, "LOCK TABLE CIDADE IN EXCLUSIVE MODE NOWAIT"); }, "ORA-00054");
            // A reply is two bytes, the count of cities and B for busy or F for free, as in 1B.
            if (write(answer[1], qPrintable(cities + (busy ? "B" : "F")), 2) != 2)
                break;
        }
        // Leaves without running the exit handlers and static destructors that the fork copied
        // from the test program.
        _exit(0);
    }
    // With this copy closed, a child that dies makes the parent's read return 0 instead of waiting
    // for ever.
    close(answer[1]);
    const auto attempt = [&] {
        char reply[3] = {};
        return write(ask[1], "?", 1) == 1 && read(answer[0], reply, 2) == 2 ? QString(reply) : QString();
    };

    session = EmbeddedDatabase::OpenTrusted(file, "SYS");
    session->Begin();
    Run("LOCK TABLE CIDADE IN EXCLUSIVE MODE");
    // The lock stops the other process from locking, not from reading, and the uncommitted DELETE
    // below stays invisible to it.
    EXPECT_EQ(attempt(), "1B");
    Run("DELETE FROM CIDADE");
    EXPECT_EQ(attempt(), "1B");
    session->Commit();
    EXPECT_EQ(attempt(), "0F");

    // Closing ask[1] ends the child's loop, so it must come before waitpid.
    for (const int end : {ask[0], ask[1], answer[0]})
        close(end);
    waitpid(child, nullptr, 0);
}

TEST_F(Embedded, ChecksPasswordsAndRoles)
{
    // User names are matched without regard to case, passwords with it, and a role cannot log in.
    Script("CREATE USER ANA IDENTIFIED BY Segredo1; CREATE ROLE VENDAS IDENTIFIED BY \"a b\";");
    EXPECT_ERROR(session->OpenAs("ana", "segredo1"), "ORA-01017");
    EXPECT_ERROR(session->OpenAs("VENDAS", "a b"), "ORA-01017");
    EXPECT_ERROR(EmbeddedDatabase::Login(file, "SYS", ""), "ORA-01017");

    const auto ana = EmbeddedDatabase::Login(file, "ana", "Segredo1");
    EXPECT_EQ(Rows(*ana, "SELECT USER FROM ALL_USERS WHERE USER_ID = UID"), "ANA");
    // The right password is not enough: the role must first be granted, and once granted it still
    // asks for its password.
    EXPECT_ERROR(Run(*ana, "SET ROLE VENDAS IDENTIFIED BY \"a b\""), "ORA-01924");
    Run("GRANT VENDAS TO ANA");
    EXPECT_ERROR(Run(*ana, "SET ROLE VENDAS"), "ORA-01979");
    Run(*ana, "SET ROLE VENDAS IDENTIFIED BY \"a b\"");
}

TEST_F(Embedded, CreatesAndDropsTablesAtRunTime)
{
    // The length is given because the second byte is zero, where a plain C string would end.
    const QByteArray bytes("D\0\1\2\3\4\5\6\7", 9);
    Run("CREATE TABLE FIN.CLIENTE (FOTO BLOB, NOTA CLOB)");
    EXPECT_ERROR(Run("CREATE TABLE FIN.CLIENTE (X NUMBER)"), "ORA-00955");
    Run("INSERT INTO FIN.CLIENTE (FOTO) VALUES (:F)", {{"F", bytes}});
    EXPECT_EQ(session->Prepare("SELECT FOTO FROM FIN.CLIENTE")->Query({}).cells[0].AsBytes(), bytes);
    EXPECT_EQ(Rows("SELECT COLUMN_NAME FROM ALL_TAB_COLUMNS WHERE OWNER = 'FIN' ORDER BY COLUMN_ID"), "FOTO;NOTA");

    // An unqualified name found in two schemas is refused until a public synonym settles which one
    // it means.
    EXPECT_ERROR(Run("SELECT * FROM CLIENTE"), "exists in FIN and VEN");
    Run("CREATE PUBLIC SYNONYM CLIENTE FOR VEN.CLIENTE");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM CLIENTE"), "3");
    Run("UPDATE FIN.CLIENTE SET NOTA = 'x'");
    Run("DROP TABLE FIN.CLIENTE");
    EXPECT_EQ(Rows("SELECT FOTO FROM FIN.CLIENTE"), "ORA-00942");
    Run("CREATE TABLE FIN.CLIENTE AS SELECT * FROM VEN.CLIENTE");
    EXPECT_EQ(Run("UPDATE FIN.CLIENTE SET CIDADE = ID"), 3);
}

// What a merge by union may leave in a schema file is refused as Oracle refuses it, with the file and the line.
TEST_F(Embedded, RefusesWhatAMergeLeaves)
{
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"CREATE TABLE VEN.T (\n A NUMBER,\n B DATE\n C NUMBER\n);", "ORA-00907: missing right parenthesis (line 4"},
        {"CREATE TABLE VEN.T (\n A NUMBER,\n B DATE,\n B NUMBER\n);", "ORA-00957: duplicate column name (line 4"},
        {"CREATE TABLE VEN.T (\n A NUMBER,\nCREATE TABLE VEN.T (\n B NUMBER\n);",
         "ORA-00904: CREATE is a reserved word (line 3"},
        {"CREATE TABLE VEN.T (\n A NUMBER\nCREATE TABLE VEN.T (\n B NUMBER\n);",
         "ORA-00907: missing right parenthesis (line 3"},
        {"CREATE TABLE VEN.T (\n A NUMBER,\n PRIMARY KEY (A),\n);", "ORA-00904: invalid identifier (line 4"},
        {"CREATE TABLE VEN.T (\n A NUMBER\n);\nCREATE TABLE VEN.T (\n B NUMBER\n);", "ORA-00955"},
        {"CREATE TABLE VEN.T (A NUMBER);\nCREATE SEQUENCE VEN.S;\nCREATE SEQUENCE VEN.S;", "ORA-00955"},
    };
    // Create runs twice on the same path, so the second call meets whatever the first failure left
    // there.
    for (const auto& [script, error] : cases) {
        const Resource merged[] = {{"schema/VEN/T.sql", script}};
        EXPECT_ERROR(EmbeddedDatabase::Create(TestPath("merged.db"), merged), error) << script;
        EXPECT_ERROR(EmbeddedDatabase::Create(TestPath("merged.db"), merged), "in schema/VEN/T.sql") << script;
    }

    // The counterpart that must pass: a column added by ALTER TABLE comes after those of CREATE
    // TABLE.
    const Resource tidy[] = {{"schema/VEN/T.sql",
                              "CREATE TABLE VEN.T (\n A NUMBER PRIMARY KEY,\n B DATE\n);\n"
                              "ALTER TABLE VEN.T ADD (C NUMBER, UNIQUE (B));\nCREATE SEQUENCE VEN.S;"}};
    EmbeddedDatabase::Create(TestPath("tidy.db"), tidy);
    EXPECT_EQ(Rows(*EmbeddedDatabase::OpenTrusted(TestPath("tidy.db"), "SYS"),
                   "SELECT COLUMN_NAME, DATA_TYPE FROM ALL_TAB_COLUMNS WHERE TABLE_NAME = 'T' ORDER BY COLUMN_ID"),
              "A|NUMBER;B|DATE;C|NUMBER");

    const Resource wrong[] = {{"sample/01.sql", "\nINSERT INTO NADA VALUES (1);"}};
    EXPECT_ERROR(EmbeddedDatabase::Create(TestPath("wrong.db"), wrong), "in sample/01.sql:2");
}

} // namespace
