/*
 * Pins down how SQL text is reduced to the tables it writes and the tables it names, and how the
 * two lists are matched. Names come out in upper case with their schema. A routine called in a
 * block stands for its whole schema, written as "SCHEMA.*", since its text does not tell which
 * tables it changes.
 */
#include "platform/data/Changes.h"

#include <gtest/gtest.h>

TEST(Changes, TheTablesThatAStatementWritesAreThoseItChangesOrWhoseSchemaRunsTheRoutine)
{
    // The lists are compared in order, so the block's own UPDATE must come before the schema of
    // the routine it calls.
    const struct {
        const char* sql;
        QStringList written;
    } cases[] = {
        {"UPDATE talvo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = :ID", {"TALVO_NFE.NOTA_FISCAL"}},
        {"INSERT INTO TALVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (:C, :N)", {"TALVO.CLAUSULA_IN"}},
        {"DELETE FROM TALVO.CLAUSULA_IN WHERE CHAVE = 14", {"TALVO.CLAUSULA_IN"}},
        {"DELETE TALVO_FIS.CTE WHERE ID_CTE = :ID", {"TALVO_FIS.CTE"}},
        {"MERGE INTO TALVO_FIS.MDFE M USING DUAL ON (M.ID_MDFE = :ID) WHEN MATCHED THEN UPDATE SET M.SERIE = 1",
         {"TALVO_FIS.MDFE"}},
        {"BEGIN\n  UPDATE TALVO_FIS.CTE SET SITUACAO = 'G' WHERE ID_CTE = :ID;\n"
         "  TALVO_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE(:ID, 'x');\nEND;",
         {"TALVO_FIS.CTE", "TALVO_NFE.*"}},
        // Comments and literals say nothing; a table without its schema is not followed.
        {"UPDATE /* TALVO.X */ TALVO_VEN.PEDIDO SET OBS = 'UPDATE TALVO.Y' -- DELETE FROM TALVO.Z\n",
         {"TALVO_VEN.PEDIDO"}},
        {"UPDATE WORK_RECEBIMENTO SET VALOR = 0", {}},
        // A function called in a statement reads; only a block's routines may write.
        {"UPDATE TALVO_FIS.CTE SET DESCRICAO = TALVO_FIS.PKG_CTE.DESCRICAO_SITUACAO(SITUACAO)", {"TALVO_FIS.CTE"}},
        {"SELECT * FROM TALVO_NFE.NOTA_FISCAL FOR UPDATE", {}},
        {"BEGIN :ID := TALVO.SQ_CLAUSULA.NEXTVAL; END;", {}},
    };
    // The statement is added to a failure, as the cases have no names of their own.
    for (const auto& each : cases)
        EXPECT_EQ(TablesWritten(each.sql), each.written) << each.sql;
}

// A change to TALVO_MAT.* concerns the query because it reads TALVO_MAT.NOTA_SAIDA, though that
// table is not named in the change.
TEST(Changes, AChangeConcernsTheStatementsThatNameItsTableOrOneOfItsSchema)
{
    const QStringList lista = TablesNamed("SELECT N.ID_NOTA_FISCAL, TALVO_FIS.PKG_CTE.DESCRICAO(N.SITUACAO) "
                                          "FROM talvo_nfe.nota_fiscal N, TALVO_MAT.NOTA_SAIDA S "
                                          "WHERE S.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND N.OBS <> 'TALVO.X'");
    // Only containment is asked, because the list may also hold other dotted names of the text,
    // such as the function's.
    EXPECT_TRUE(lista.contains("TALVO_NFE.NOTA_FISCAL") && lista.contains("TALVO_MAT.NOTA_SAIDA"))
        << lista.join(' ').toStdString();
    // Names must match whole: TALVO_NFE.NOTA is a mere prefix of the table read, and TALVO.X
    // stands only inside a literal. An empty list of changes concerns nothing.
    const struct {
        QStringList written;
        bool concerns;
    } cases[] = {
        {{"TALVO_NFE.NOTA_FISCAL"}, true}, {{"TALVO_MAT.*"}, true},
        {{"TALVO.CLAUSULA_IN"}, false},    {{"TALVO.X"}, false},
        {{"TALVO_NFE.NOTA"}, false},       {{}, false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Concerns(each.written, lista), each.concerns) << each.written.join(' ').toStdString();
}
