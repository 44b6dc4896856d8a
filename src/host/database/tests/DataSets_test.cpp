// What the data sets do that needs blocks, and so cannot be tried over ODBC.
#include "platform/data/Table.h"
#include "testing/Database.h"

namespace {

using DataSets = DatabaseTest;

TEST_F(DataSets, BlocksAndStoredRoutinesAnswerInParameters)
{
    // No value is given for :NADA, as it stands inside a comment. The value for :VALOR# is passed
    // under a lower-case name.
    TQuery block{"DECLARE N NUMBER ::= :VALOR#; BEGIN :DOBRO := N * 2; /* :NADA */ END;"};
    block.ExecSQL({{"valor#", 2.25}});
    EXPECT_EQ(block.Param("DOBRO"), 4.5);

    Sql("CREATE PROCEDURE TALVO.METADE(P_DE NUMBER, P_METADE OUT NUMBER) IS BEGIN P_METADE := P_DE / 2; END;");
    // The parameters are listed in the reverse of their declared order, so they must be bound by
    // name: by position, 5 would go to the OUT parameter.
    TStoredProc procedure{nullptr, "TALVO.METADE", {"P_METADE", "P_DE"}};
    procedure.ExecSQL({{"P_DE", 5}});
    EXPECT_EQ(procedure.Param("P_METADE"), 2.5);

    TStoredProc function{nullptr, "TALVO.SO_NUMERO", {"P_TEXTO"}, TStoredProc::Function};
    function.ExecSQL({{"P_TEXTO", "a1b2"}});
    EXPECT_EQ(function.Param("RESULT"), "12");
}

TEST_F(DataSets, RowsThatABlockCommittedAreNotWrittenAgain)
{
    TTable lines{nullptr, "TALVO_VEN.LINHA", {"SEQUENCIAL_LINHA"}};
    lines.CachedUpdates = true;
    lines.Open();
    lines.Append();
    lines["SEQUENCIAL_LINHA"] = 77;
    {
        const Transaction transaction;
        lines.ApplyUpdates();
        // The block ends the transaction on the server side, behind the back of the Transaction
        // object still in scope.
        ExecSQL("BEGIN COMMIT; END;");
        EXPECT_FALSE(DefaultDatabase().InTransaction());
    }
    {
        const Transaction rolledBack;
    }
    // The row was committed by the block, so the later rollback must not make it pending again, or
    // the next ApplyUpdates would insert 77 twice.
    EXPECT_FALSE(lines.UpdatesPending());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_VEN.LINHA WHERE SEQUENCIAL_LINHA = 77"), 1);
}

TEST_F(DataSets, AComputedColumnTakesAFractionInMemory)
{
    // The literals suggest narrow types: an integer for 0, one character for ' ' and none for
    // NULL. Values that don't fit those must still be kept whole.
    TQuery query{"SELECT 0 VALOR, NVL(CODIGO_BANCO, 0.5) OUTRO, ' ' TEXTO, NULL NADA FROM TALVO_FIN.BANCO"};
    query.Reopen().Edit();
    for (const auto& [name, value] : NamedValues{{"VALOR", 1.5}, {"OUTRO", 2.5}, {"TEXTO", "Picanha"}, {"NADA", "x"}})
        EXPECT_EQ((query[name] = value).Value(), value) << name;
}

} // namespace
