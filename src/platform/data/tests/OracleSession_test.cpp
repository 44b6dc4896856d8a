/*
 * Runs the session through the real driver on an SQLite file, checking what a caller relies on:
 * values that survive the round trip, parameters bound by name, transactions, and errors with
 * Oracle's codes. Several tests open a second session on the same file, because only from there
 * can it be seen what has really been committed.
 */
#include "platform/data/tests/OdbcTest.h"

namespace {

using OracleSession = OdbcTest;

TEST_F(OracleSession, ValuesOfEveryKindComeBackAsTheyWent)
{
    ExecSQL("CREATE TABLE T (N INTEGER, V DOUBLE, D TIMESTAMP, S VARCHAR(30), C TEXT, B BLOB)");
    QByteArray picture(300'000, 0);
    // The bytes run through all 256 values again and again, so zeros in the middle must not cut
    // the picture short.
    std::generate(picture.begin(), picture.end(), [byte = 0]() mutable { return static_cast<char>(byte++); });
    const NamedValues row = {{"N", -2'000'000'000},
                             {"V", Currency(1234.5678)},
                             {"D", EncodeDate(2018, 11, 4) + EncodeTime(0, 30, 59)},
                             {"S", "d'água; :X ? ação"},
                             {"C", QString("Observação longa. ").repeated(5000)},
                             {"B", picture}};
    TQuery insert{"INSERT INTO T VALUES (:N, :V, :D, :S, :C, :B)"};
    // Parameters without a value go in as null, and so does the empty text. This makes the first
    // row, in which every field must be null.
    EXPECT_EQ(insert.ExecSQL({{"S", ""}}), 1);
    insert.ExecSQL(row);

    TQuery query{"SELECT * FROM T"};
    query.Open();
    for (const TField* field : query.Fields())
        EXPECT_TRUE(field->IsNull()) << field->FieldName();
    // The second row holds the values, among them a text with a quote, ":X" and "?" that must not
    // be taken for parameters.
    query.Next();
    for (const auto& [name, value] : row)
        EXPECT_TRUE(query[name].Value() == value) << name << ": " << query[name].AsString().left(40);
    EXPECT_EQ(query["D"].DataType(), FieldType::DateTime);
    EXPECT_EQ(query["S"].Size(), 30);
    EXPECT_EQ(query["C"].DataType(), FieldType::Memo);
    EXPECT_EQ(query["B"].DataType(), FieldType::Blob);
    // A number column's digits, as the driver tells them, bound what the field takes; a whole number of any size
    // that the column holds goes in.
    query.Edit();
    query["N"] = Variant(qint64(9'000'000'000'000));
    EXPECT_EQ(query["N"].AsInteger(), 9'000'000'000'000);
}

TEST_F(OracleSession, BindsRepeatedNamesAndSkipsCommentsAndLiterals)
{
    // The condition becomes ID > 1 AND ID < 1 + 2, which only item 2 meets. Both spellings of the
    // name take the same value, and ":B" in the literal stays as it is.
    EXPECT_EQ(SelectValue("SELECT /* it's :A? */ NOME || ':B' FROM ITEM -- :C\n WHERE ID > :id# AND ID < :ID# + :1",
                          {{"Id#", 1}, {"1", 2}}),
              "Acém:B");
    // At this level a parameter without a value is an error and does not become null.
    EXPECT_ERROR(database.Handle().Prepare("SELECT :A")->Query({}), "ORA-01008");
}

TEST_F(OracleSession, CommitsEachStatementUnlessATransactionIsOpen)
{
    const auto other = database.Handle().OpenAnother();
    // Counts from the other session, which sees the deletions only once they are committed.
    const auto count = [&] { return other->Prepare("SELECT COUNT(*) FROM ITEM")->Query({}).cells.at(0); };
    database.Commit();
    {
        const Transaction abandoned;
        // Starting a transaction inside an open one raises no error, and the guard still rolls
        // everything back when it goes out of scope without a commit.
        database.StartTransaction();
        EXPECT_EQ(ExecSQL("DELETE FROM ITEM WHERE PEDIDO = 10"), 2);
        EXPECT_EQ(count(), 3);
    }
    // With no transaction open this is committed at once, so the other session counts 2.
    ExecSQL("DELETE FROM ITEM WHERE ID = 1");
    EXPECT_EQ(count(), 2);

    Transaction transaction;
    ExecSQL("DELETE FROM ITEM WHERE ID = 2");
    transaction.Commit();
    EXPECT_EQ(count(), 1);
    EXPECT_FALSE(database.InTransaction());
}

TEST_F(OracleSession, ClosingRollsBackAndLeavesItsStatementsHarmless)
{
    auto other = database.Handle().OpenAnother();
    other->Begin();
    const auto statement = other->Prepare("DELETE FROM ITEM");
    statement->Execute({});
    // The session goes while its statement lives on. The statement must then report the lost
    // connection, and the deletion is undone.
    other.reset();

    EXPECT_ERROR(statement->Execute({}), "ORA-03114");
    EXPECT_EQ(Stored(), "1Picanha 2Acém 3Alcatra");
}

TEST_F(OracleSession, ErrorsCarryTheServersMessageAndCode)
{
    // The trigger raises a message in Oracle's form through SQLite.
    ExecSQL("CREATE TRIGGER R BEFORE DELETE ON ITEM BEGIN SELECT RAISE(ABORT, 'ORA-20001: Item faturado'); END");
    try {
        ExecSQL("DELETE FROM ITEM");
        FAIL();
    } catch (const EDatabaseError& error) {
        // SQLite has no such error number, so the code can come only from the message.
        EXPECT_EQ(error.Code(), 20001);
        EXPECT_TRUE(error.Message().startsWith("ORA-20001: Item faturado")) << error.Message();
    }
    EXPECT_ERROR(SelectValue("SELECT * FROM NADA"), "NADA");
    EXPECT_ERROR(database.Handle().OpenAs("GERENTE", ""), "ORA-01017");
    EXPECT_ERROR(OpenOracleSession({.database = "ausente", .driver = "QODBC"}), "Data source name not found");
    EXPECT_ERROR(OpenOracleSession({.driver = "QNADA"}), "não está instalado");
}

} // namespace
