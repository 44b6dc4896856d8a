/*
 * Tests queries against a real table: their text and parameters, cached updates, master and
 * detail, whole tables, and the refreshing of a single row. With cached updates, changes wait in
 * the query until ApplyUpdates() writes them, and CommitUpdates() makes the written values the new
 * starting point. Most tests therefore compare two views, the rows that the query shows and those
 * that the table holds.
 */
#include "platform/data/SqlScan.h"
#include "platform/data/Table.h"
#include "platform/data/tests/OdbcTest.h"

namespace {

class Query : public OdbcTest {
protected:
    Query()
    {
        items.CachedUpdates = true;
        // PESO is not among the columns to write, so the weight takes no part in the statements.
        items.UpdateObject = UpdateTable("ITEM", {"ID"}, {"ID", "PEDIDO", "NOME"});
        items.Reopen({{"PEDIDO", 10}});
    }

    /// Renumbers item 1, deletes item 2 and adds item 4.
    void ChangeItems()
    {
        items.Edit();
        items["ID"] = 9;
        // Moving on posts the new number, so item 1 is already a recorded change when item 2 is
        // deleted. The set ends on the appended row.
        items.Next();
        items.Delete();
        items.Append();
        items["ID"] = 4;
        items["NOME"] = "Cupim";
        items.Post();
    }

    // Walks the set with its own cursor and leaves it on the last row. A test that goes on to edit
    // the first row must call First() before.
    QString Shown()
    {
        QStringList rows;
        for (TDataSet& item : items)
            rows << item["ID"].AsString() + item["NOME"].AsString();
        return rows.join(' ');
    }

    TQuery items{SqlText{"Q_Itens", "SELECT * FROM ITEM WHERE PEDIDO = :PEDIDO /*FILTRO*/ ORDER BY ID"}};
};

TEST(SqlScan, FindsParametersOutsideCommentsAndLiterals)
{
    // The text mixes every place where a colon is no parameter: comments, a literal with a doubled
    // quote, a quoted name and the assignment sign. ":um" repeats ":Um", so it is listed once, in
    // the first spelling.
    const QString block = "/* :A */ BEGIN V ::= :Um; :1 := ':B''s :C' || \":D\"; -- :E\n X(:um, :NR#, 4-:Dois/2); END;";
    EXPECT_EQ(ParameterNames(block).join(' '), "Um 1 NR# Dois");
    // A doubled colon outside a literal stands for a single one in what the session receives;
    // inside a literal it is kept.
    EXPECT_EQ(SessionText("V ::= '::'; W ::= :X"), "V := '::'; W := :X");
    EXPECT_EQ(FirstKeyword(block), "BEGIN");
    // An unclosed literal reaches to the end of the text.
    EXPECT_EQ(ParameterNames("SELECT ':aberto").size(), 0);
}

TEST_F(Query, ParametersAndFieldSettingsSurviveEditsOfTheText)
{
    const QString original = items.SQL();
    items["PESO"].DisplayFormat = "0.000";
    // Changing the text closes the query, but the value of PEDIDO stays. Only the weight has to be
    // given, and item 2 with 25 is the one above 21.
    items.ReplaceSQL("/*FILTRO*/", "AND PESO > :PESO");
    EXPECT_FALSE(items.Active());
    EXPECT_EQ(items.Reopen({{"peso", 21}})["PESO"].DisplayText(), "25,000");

    items.SetSQL("SELECT ID, PEDIDO AS ID");
    items.AddSQL("FROM ITEM");
    // Two columns of one name cannot both be found by it, so the second is renamed ID_1. It holds
    // the order number, 10.
    EXPECT_EQ(items.Reopen()["ID_1"].Value(), 10);
    EXPECT_ERROR(items["PESO"], "Q_Itens: campo 'PESO'");
    EXPECT_ERROR(items.Param("PEDIDO"), "Q_Itens: parâmetro 'PEDIDO'");

    // The interim text had no PEDIDO, yet its value 10 is there again once the text names it.
    items.SetSQL(original);
    EXPECT_EQ(items.Reopen().RecordCount(), 2);
}

TEST_F(Query, ApplyingWritesEachChangeOnce)
{
    items.Edit();
    items["NOME"] = "Maminha";
    // An edit counts as pending only when it is posted.
    EXPECT_FALSE(items.UpdatesPending());
    ChangeItems();
    EXPECT_TRUE(items.UpdatesPending());
    EXPECT_EQ(Stored(), "1Picanha 2Acém 3Alcatra");

    Transaction transaction;
    items.ApplyUpdates();
    // The second call must write nothing: inserting item 4 again would break the primary key.
    items.ApplyUpdates();
    EXPECT_FALSE(items.UpdatesPending());
    items.First();
    items.Edit();
    // The row was opened as 1 and written as 9. The new statement has to look for 9, though the
    // old value shown is still 1 until CommitUpdates().
    items["ID"] = 8;
    items.ApplyUpdates();
    EXPECT_EQ(items["ID"].OldValue(), 1);
    transaction.Commit();
    items.CommitUpdates();

    EXPECT_EQ(items["ID"].OldValue(), 8);
    EXPECT_EQ(Stored(), "3Alcatra 4Cupim 8Maminha");
}

TEST_F(Query, AFailedSaveCanBeCorrectedAndRepeated)
{
    // When ApplyUpdates() throws, the guard rolls back and CommitUpdates() is not reached, so the
    // changes stay in the query for another try.
    const auto save = [&] {
        Transaction transaction;
        items.ApplyUpdates();
        transaction.Commit();
        items.CommitUpdates();
    };
    ChangeItems();
    items.Edit();
    // Number 3 belongs to an item of order 11, which this query does not show, so only the
    // database can refuse it.
    items["ID"] = 3;
    EXPECT_ERROR(save(), "UNIQUE");
    EXPECT_EQ(Stored(), "1Picanha 2Acém 3Alcatra");

    items.Edit();
    items["ID"] = 5;
    // The renumbering and the deletion were written before the insertion failed and were rolled
    // back with it. This save has to write them again.
    save();
    EXPECT_EQ(Stored(), "3Alcatra 5Cupim 9Picanha");
}

TEST_F(Query, CancellingPutsBackWhatWasLastCommitted)
{
    ChangeItems();
    database.StartTransaction();
    items.ApplyUpdates();
    database.Rollback();
    // After the rollback nothing of the changes is in the database, so cancelling returns to the
    // rows as they were opened.
    items.CancelUpdates();
    EXPECT_EQ(Shown(), "1Picanha 2Acém");
    EXPECT_FALSE(items.UpdatesPending());

    items.First();
    ChangeItems();
    items.ApplyUpdates();
    // The changes above were committed at once, as no transaction was open. Cancelling therefore
    // undoes only this deletion and keeps 9 and 4.
    items.Delete();
    items.CancelUpdates();
    EXPECT_EQ(Shown(), "9Picanha 4Cupim");
}

TEST_F(Query, BlankStatementsWriteNothingAndALostRowIsReported)
{
    // A blank statement means that this kind of change is not written, and it raises no error.
    // Only the renumbering reaches the table.
    items.UpdateObject.InsertSQL = items.UpdateObject.DeleteSQL = " ";
    ChangeItems();
    items.ApplyUpdates();
    EXPECT_EQ(Stored(), "2Acém 3Alcatra 9Picanha");

    items.Edit();
    items["NOME"] = "Fraldinha";
    // The query takes Cupim for written, but the table has no such row. An update that finds no
    // row is an error, and the change stays pending.
    EXPECT_ERROR(items.ApplyUpdates(), "não foi gravado");
    EXPECT_TRUE(items.UpdatesPending());
}

TEST_F(Query, ADetailFollowsItsMasterAndInheritsTheKey)
{
    TQuery orders{"SELECT DISTINCT PEDIDO FROM ITEM ORDER BY 1"};
    orders.Open();
    items.CachedUpdates = false;
    // The parameter PEDIDO now takes its value from the master's column of that name.
    items.SetMaster(&orders);
    orders.Next();
    EXPECT_EQ(Shown(), "3Alcatra");

    items.Append();
    items["ID"] = 4;
    // Moving the master first posts the detail row. It is stored under order 11, the one it was
    // begun in, and not under the order moved to.
    orders.First();
    EXPECT_EQ(Shown(), "1Picanha 2Acém");
    EXPECT_EQ(SelectValue("SELECT PEDIDO FROM ITEM WHERE ID = 4"), 11);
}

TEST_F(Query, ATableWritesAtOnceAndKeepsARefusedRowInEdit)
{
    TTable table{nullptr, "ITEM", {"ID"}};
    table.Open();
    ASSERT_TRUE(table.FindKey({2}));
    // Written at once, as a table does not wait for ApplyUpdates(). The cursor comes to Alcatra.
    table.Delete();
    table.Edit();
    table["ID"] = 1;
    EXPECT_ERROR(table.Post(), "UNIQUE");
    // No new Edit() is needed, since the refused row is still being edited.
    table["ID"] = 7;
    table.Post();
    EXPECT_EQ(Stored(), "1Picanha 7Alcatra");
}

TEST_F(Query, ClosesWithItsDatabaseAndWorksOnTheNextSession)
{
    // The next session is opened from the current one, so this must come before the database is
    // closed.
    auto next = database.Handle().OpenAnother();
    database.Close();
    EXPECT_FALSE(items.Active());
    EXPECT_ERROR(items.Open(), "Não há conexão");
    database.Attach(std::move(next));
    // Text and parameter outlive the session, so the query reads order 10 again without being
    // told.
    EXPECT_EQ(items.Reopen().RecordCount(), 2);
}

TEST_F(Query, ARefreshedRowShowsWhatItsStatementDerivesFromIt)
{
    ExecSQL("CREATE TABLE PEDIDO (ID INTEGER PRIMARY KEY, CLIENTE VARCHAR(20))");
    ExecSQL("INSERT INTO PEDIDO VALUES (10, 'Bar do Zé'), (11, 'Churrascaria')");
    // A name given twice is valid in a statement, though not in one that reads another as a table.
    TQuery list{"SELECT I.*, P.CLIENTE, P.ID PEDIDO, UPPER(I.NOME) LETREIRO FROM ITEM I, PEDIDO P\n"
                " WHERE P.ID = I.PEDIDO AND I.PESO > :PESO -- the heavy ones"};
    list.CachedUpdates = true;
    list.UpdateObject = UpdateTable("ITEM", {"ID"}, {"PEDIDO", "NOME", "PESO"});
    list.AddCalculatedField("ETIQUETA", FieldType::String);
    list.OnCalcFields = [](TDataSet& row) {
        row["ETIQUETA"] = row["CLIENTE"].AsString() + "/" + row["NOME"].AsString();
    };
    list.Reopen({{"PESO", 10}});
    const auto add = [&](int id, int pedido, const char* nome, double peso) {
        list.Append();
        list["ID"] = id;
        list["PEDIDO"] = pedido;
        list["NOME"] = nome;
        list["PESO"] = peso;
        list.Post();
    };

    add(4, 11, "Cupim", 30);
    EXPECT_FALSE(list.RefreshRecord()); // not yet written
    EXPECT_TRUE(list["CLIENTE"].IsNull());
    list.ApplyUpdates();
    list.CommitUpdates();
    ASSERT_TRUE(list.RefreshRecord());
    // The client comes from the join, the capitals from UPPER, and the label is calculated again
    // from the refreshed client.
    EXPECT_EQ(list["CLIENTE"].AsString() + " " + list["LETREIRO"].AsString() + " " + list["ETIQUETA"].AsString(),
              "Churrascaria CUPIM Churrascaria/Cupim");
    // The refreshed values count as read from the database, so they are old values too and not
    // changes to be written.
    EXPECT_EQ(list["CLIENTE"].OldValue(), "Churrascaria");
    EXPECT_EQ(list["PEDIDO_1"].Value(), 11);
    // Items 1 and 2 and the new one: refreshing fills the row in place and adds none.
    EXPECT_EQ(list.RecordCount(), 3);

    // The statement does not yield a light one: it stays as it was typed.
    add(5, 10, "Acém", 5);
    list.ApplyUpdates();
    list.CommitUpdates();
    EXPECT_FALSE(list.RefreshRecord());
    EXPECT_EQ(list["NOME"].AsString(), "Acém");
    EXPECT_TRUE(list["CLIENTE"].IsNull());

    list.Edit();
    // A row being edited is left alone, so nothing typed is lost.
    EXPECT_FALSE(list.RefreshRecord());
    list.Cancel();
    TQuery readOnly{"SELECT * FROM ITEM"};
    readOnly.Open();
    EXPECT_FALSE(readOnly.RefreshRecord()); // nothing says which column is the key
}

} // namespace
