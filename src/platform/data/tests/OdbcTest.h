// A fixture on a real ODBC driver, which stands where Oracle's would.
#pragma once

#include "platform/data/OracleSession.h"
#include "platform/data/Query.h"
#include "testing/Test.h"

class OdbcTest : public testing::Test {
protected:
    OdbcTest()
    {
        // The tests use the default database, so statements created without naming one run on this
        // session.
        database.Attach(
            OpenOracleSession({.database = "DRIVER=SQLite3;Database=" + TestPath("odbc.db"), .driver = "QODBC"}));
        ExecSQL("CREATE TABLE ITEM (ID INTEGER PRIMARY KEY, PEDIDO INTEGER, NOME VARCHAR(20), PESO DOUBLE)");
        // Order 10 has two items, order 11 one without a weight.
        ExecSQL("INSERT INTO ITEM VALUES (1, 10, 'Picanha', 20.5), (2, 10, 'Acém', 25), (3, 11, 'Alcatra', NULL)");
    }

    ~OdbcTest() override { database.Close(); }

    // Sums up the table as ID and name of each item, such as "1Picanha 2Acém 3Alcatra". An item
    // without a name is left out, since joining with NULL gives NULL.
    static QString Stored() { return SelectValue("SELECT GROUP_CONCAT(ID || NOME, ' ') FROM ITEM").AsString(); }

    TDatabase& database = DefaultDatabase();
};
