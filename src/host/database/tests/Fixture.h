// A small database of its own, so that these tests do not depend on the sample company.
#pragma once

#include "host/database/EmbeddedDatabase.h"
#include "testing/Test.h"

// Builds a new database for each test, as GoogleTest constructs the fixture anew every time, so
// tests may change rows freely.
class Embedded : public testing::Test {
protected:
    Embedded()
    {
        // Set before Create, because the sample rows use SYSDATE. The time of day is not midnight,
        // which lets a date cut by TRUNC be told from one that isn't.
        Clock::Set(EncodeDate(2024, 3, 15) + EncodeTime(14, 5, 9));
        const Resource scripts[] = {
            {"sample/01.sql", R"(
                INSERT INTO CLIENTE VALUES (1, 'Ana', 10);
                INSERT INTO CLIENTE VALUES (2, 'Beto', NULL);
                INSERT INTO CLIENTE VALUES (3, 'Caio', 20);
                INSERT INTO CIDADE VALUES (10, 'Bauru', '017');
                INSERT INTO PEDIDO VALUES (1, 1, 10.10, DATE '2024-01-31');
                INSERT INTO PEDIDO VALUES (2, 1, 20.20, SYSDATE);
                INSERT INTO PEDIDO VALUES (3, 3, NULL, NULL);)"},
            {"schema/VEN/all.sql", R"(
                CREATE TABLE CIDADE (ID NUMBER PRIMARY KEY, NOME VARCHAR2(10), DDD VARCHAR2(3));
                CREATE TABLE CLIENTE (ID NUMBER(5) PRIMARY KEY, NOME VARCHAR2(10) NOT NULL, CIDADE NUMBER);
                CREATE TABLE PEDIDO (ID NUMBER PRIMARY KEY, CLIENTE NUMBER REFERENCES CLIENTE,
                                     VALOR NUMBER(6, 2) CHECK (VALOR >= 0), DATA DATE DEFAULT TRUNC(SYSDATE));
                CREATE GLOBAL TEMPORARY TABLE LISTA (NUMERO NUMBER) ON COMMIT PRESERVE ROWS;
                CREATE SEQUENCE SEQ START WITH 100;)"},
        };
        // The sample rows stand before the tables they need, so Create must not depend on the
        // order of the array.
        EmbeddedDatabase::Create(file, scripts);
        session = EmbeddedDatabase::OpenTrusted(file, "SYS");
    }

    // The bindings are a copy, so values written back are lost; a test that reads them calls
    // Execute on its own vector.
    static qint64 Run(Session& on, const QString& sql, std::vector<Binding> bindings = {})
    {
        return on.Prepare(sql)->Execute(bindings);
    }
    qint64 Run(const QString& sql, std::vector<Binding> bindings = {}) { return Run(*session, sql, bindings); }
    void Script(const QString& script) { EmbeddedDatabase::RunScript(*session, script); }

    /// "1|Ana;2|~" is two rows, the last value being NULL. An error gives just its code.
    static QString Rows(Session& on, const QString& sql, const std::vector<Binding>& bindings = {})
    {
        try {
            // The cells are one flat list, row after row. With two columns, cell 1 is preceded by
            // "|" and cell 2, where 2 % 2 is 0, by ";".
            const ResultSet result = on.Prepare(sql)->Query(bindings);
            QString text;
            for (qsizetype i = 0; i < result.cells.size(); ++i)
                text += (i == 0 ? "" : i % result.columns.size() ? "|" : ";") + result.cells[i].Or("~").AsString();
            return text;
        } catch (const EDatabaseError& error) {
            // Nine characters are exactly a code such as ORA-00036; for code 600 the whole message
            // is kept.
            return error.Code() == 600 ? error.Message() : error.Message().left(9);
        }
    }
    QString Rows(const QString& sql, const std::vector<Binding>& bindings = {})
    {
        return Rows(*session, sql, bindings);
    }

    using Cases = std::initializer_list<std::pair<const char*, const char*>>;
    // The form can wrap every statement in a larger one, with %1 marking its place.
    void ExpectRows(Cases cases, const QString& form = "%1")
    {
        for (const auto& [sql, expected] : cases)
            EXPECT_EQ(Rows(form.arg(sql)), QString(expected)) << sql;
    }

    // Initialized before the constructor's body uses it, and destroyed after the session, which is
    // declared below it.
    const QString file = TestPath("test.db");
    std::unique_ptr<Session> session;
};
