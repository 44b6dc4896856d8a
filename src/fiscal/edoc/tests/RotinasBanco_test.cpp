// The database's side of a note, as the consoles call it.
#include "fiscal/edoc/U_eDocContingenciaEPEC.sql.h"
#include "platform/core/DateTime.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "testing/Database.h"
#include "testing/MachineZone.h"

namespace {

// Every test starts from an invoiced load and keeps in `nota` the id of the note that came of
// order 7, so the tests can call the package routines on a real note instead of hand-made rows.
struct RotinasBanco : DatabaseTest {
    RotinasBanco()
    {
        // The order matters: the load is prepared before it is invoiced, and the query finds its
        // row only once the invoicing has written the note in both joined tables.
        PreparaRomaneio(*this);
        FaturaRomaneio(1);
        nota = Scalar("SELECT F.ID_NOTA_FISCAL FROM TALVO_NFE.NOTA_FISCAL F, TALVO_MAT.NOTA_SAIDA N "
                      "WHERE N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL AND N.SEQUENCIAL_PEDIDO = 7")
                   .AsInteger();
    }

    // `colunas` is pasted into the statement, so it may hold expressions such as NVL2, while the
    // id is bound. The columns of the row come back joined by '|', so one note gives a list of one
    // string, such as "4|Sefaz fora do ar|1".
    QStringList Nota(const QString& colunas)
    {
        return SqlRows("SELECT " + colunas + " FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID", {{"ID", nota}});
    }

    qint64 nota = 0;
};

} // namespace

TEST_F(RotinasBanco, AContingencyFormKeepsItsReasonAndTheNormalOneClearsIt)
{
    const QString bloco = "BEGIN TALVO_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO(P_ID_NOTA => :ID, P_FORMA_EMISSAO => :F, "
                          "P_JUSTIFICATIVA => :J); END;";
    Sql(bloco, {{"ID", nota}, {"F", 4}, {"J", "Sefaz fora do ar"}});
    // NVL2 reduces the contingency's date to 1 or 0, because the moment that the database wrote
    // cannot be known here.
    EXPECT_EQ(Nota("FORMA_EMISSAO, CONTINGENCIA_JUSTIFICATIVA, NVL2(CONTINGENCIA_DATA, 1, 0)"),
              QStringList{"4|Sefaz fora do ar|1"});
    // The reason is passed again with form 1, which shows that the form clears the stored reason
    // and date, not an absent argument.
    Sql(bloco, {{"ID", nota}, {"F", 1}, {"J", "Sefaz fora do ar"}});
    EXPECT_EQ(Nota("FORMA_EMISSAO, NVL(CONTINGENCIA_JUSTIFICATIVA, '-'), NVL2(CONTINGENCIA_DATA, 1, 0)"),
              QStringList{"1|-|0"});
}

TEST_F(RotinasBanco, ACarrierRuleRefusesTheNote)
{
    const QString bloco = "BEGIN TALVO_NFE.PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA(:ID); END;";
    // With no rule stored the note passes. The same block runs again after the insert, so the new
    // row is the only difference between the two outcomes.
    EXPECT_NO_THROW(Sql(bloco, {{"ID", nota}}));
    Sql("INSERT INTO TALVO_NFE.REGRA_TRANSPORTADORA (CODIGO_EMPRESA, SEQUENCIAL_TRANSPORTADORA, MENSAGEM) "
        "VALUES (1, 301, 'Transportadora sem seguro vigente!')");
    // The text of the error matters, not just its type, so it is caught and searched. `contains`
    // is used because Oracle wraps a raised message in its own codes and call stack. ADD_FAILURE
    // covers a call that returns without refusing.
    try {
        Sql(bloco, {{"ID", nota}});
        ADD_FAILURE();
    } catch (const std::exception& erro) {
        EXPECT_TRUE(QString::fromUtf8(erro.what()).contains("Transportadora sem seguro vigente!")) << erro.what();
    }
}

TEST_F(RotinasBanco, ACancellationRunTwiceCancelsOnce)
{
    // The first instalment's boleto was made: the bank must be told to withdraw it.
    const QString boleto = Scalar("SELECT MIN(T.SEQUENCIAL_TITULO_RECEBER) FROM TALVO_FIN.TITULO_RECEBER T, "
                                  "TALVO_NFE.NOTA_FISCAL F WHERE T.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA "
                                  "AND F.ID_NOTA_FISCAL = :ID",
                                  {{"ID", nota}})
                               .AsString();
    // Only the title with the lowest number gets this line, so the instruction check at the end
    // can tell it from the note's other titles.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET LINHA_DIGITAVEL_BOLETO = '00190000090123456789012345678901234567890123' "
        "WHERE SEQUENCIAL_TITULO_RECEBER = :T",
        {{"T", boleto}});
    // The user is set in the same block because CANCELAR_NFE takes no user among its arguments,
    // yet the note and the bank instruction both record one.
    const QString bloco =
        "BEGIN TALVO.PKG_TALVO.SET_USUARIO(:U); TALVO_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE(:ID, 0, :J, :D, "
        "'Erro', NULL, NULL); END;";
    // A TDateTime counts days, so 10.0 / 24 adds ten hours and gives 28/12/2026 10:00. Written as
    // 10 / 24 it would be an integer division and add nothing.
    Sql(bloco, {{"U", "ADMIN"},
                {"ID", nota},
                {"J", "Pedido cancelado pelo cliente"},
                {"D", EncodeDate(2026, 12, 28) + 10.0 / 24}});
    // The second run differs in user, reason and day, so any value that it overwrote would show in
    // the checks below.
    Sql(bloco,
        {{"U", "GERENTE"}, {"ID", nota}, {"J", "Outra justificativa"}, {"D", EncodeDate(2026, 12, 29) + 11.0 / 24}});
    EXPECT_EQ(Nota("JUSTIFICATIVA_CANCELAMENTO, USUARIO_CANCELAMENTO, TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24')"),
              QStringList{"Pedido cancelado pelo cliente|ADMIN|28/12/2026 10"});
    // DISTINCT folds the titles together: a single "C" means that all titles of the note reached
    // that state, however many there are.
    EXPECT_EQ(SqlRows("SELECT DISTINCT T.SITUACAO FROM TALVO_FIN.TITULO_RECEBER T, TALVO_NFE.NOTA_FISCAL F "
                      "WHERE T.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA AND F.ID_NOTA_FISCAL = :ID",
                      {{"ID", nota}}),
              QStringList{"C"});
    // Its titles owe nothing more: each is settled once, for its value, by the cancellation kind, on the day of the
    // cancellation.
    EXPECT_EQ(SqlRows("SELECT DISTINCT TO_CHAR(T.DATA_BAIXA, 'DD/MM/YYYY'), B.TIPO, "
                      "DECODE(TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO(T.SEQUENCIAL_TITULO_RECEBER), T.VALOR, "
                      "'valor', 'outro'), TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) "
                      "FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.TIPO_BAIXA B, TALVO_NFE.NOTA_FISCAL F "
                      "WHERE T.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA AND F.ID_NOTA_FISCAL = :ID "
                      "AND B.CODIGO_TIPO_BAIXA = T.CODIGO_TIPO_BAIXA",
                      {{"ID", nota}}),
              QStringList{"28/12/2026|N|valor|0"});
    // A single row proves two things: the second run added no further instruction, and a title
    // without the boleto line got none.
    EXPECT_EQ(SqlRows("SELECT I.SEQUENCIAL_TITULO_RECEBER || '|' || C.DESCRICAO || '|' || I.USUARIO "
                      "FROM TALVO_FIN.INSTRUCAO_TITULO I, TALVO_FIN.INSTRUCAO_COBRANCA C, TALVO_NFE.NOTA_FISCAL F, "
                      "TALVO_FIN.TITULO_RECEBER T WHERE C.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA "
                      "AND T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_RECEBER "
                      "AND T.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA AND F.ID_NOTA_FISCAL = :ID",
                      {{"ID", nota}}),
              QStringList{boleto + "|Retirada do Título do Banco|ADMIN"});
}

TEST_F(RotinasBanco, TheCreditServiceRecordsEachCallAndRefusesAsItsRowSays)
{
    // The row has no note id and still refuses the call for this test's note. It names one
    // procedure only, so ENVIARFATURAMENTO goes through.
    Sql("INSERT INTO TALVO_VEN.SUPPLIER_PAY_RECUSA (PROCEDIMENTO, ID_NOTA_FISCAL, MENSAGEM) "
        "VALUES ('SOLICITARBOLETOS', NULL, 'Crédito do cliente suspenso')");
    EXPECT_NO_THROW(Sql("BEGIN TALVO_VEN.PKG_SUPPLIER_PAY.ENVIARFATURAMENTO(:ID); END;", {{"ID", nota}}));
    EXPECT_ANY_THROW(Sql("BEGIN TALVO_VEN.PKG_SUPPLIER_PAY.SOLICITARBOLETOS(:ID); END;", {{"ID", nota}}));
    // The refused call leaves no row in this table; only the accepted one is listed.
    EXPECT_EQ(SqlRows("SELECT PROCEDIMENTO FROM TALVO_VEN.SUPPLIER_PAY_CHAMADA ORDER BY ID_SUPPLIER_PAY_CHAMADA"),
              QStringList{"ENVIARFATURAMENTO"});
}

TEST_F(RotinasBanco, ATechnicalNoteAppliesFromItsDate)
{
    const QString consulta = "SELECT TO_CHAR(TALVO_PDV.DATAVIGENCIANOTATECNICA(:C, 1, '55', :V, 'H'), 'DD/MM/YYYY') "
                             "FROM DUAL";
    EXPECT_EQ(Scalar(consulta, {{"C", "2020.006"}, {"V", 1.2}}).AsString(), "01/06/2022");
    // For this note the function answers a day far ahead instead of NULL, so a comparison with
    // today's date counts it as not yet in force.
    EXPECT_EQ(Scalar(consulta, {{"C", "2099.001"}, {"V", 1.0}}).AsString(), "31/12/2999");
}

TEST_F(RotinasBanco, TheEpecRegenerationWritesAgainTheLinesOfTheTableOfTheNotesOrigin)
{
    // One note of each origin, its source lines, and for the entry-note origins a line of the other kind.
    SqlScript(R"(
INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ORIGEM, SITUACAO, FORMA_EMISSAO)
SELECT 86401, 86401, 'F', 'P', 4 FROM DUAL UNION ALL
SELECT 86402, 86402, 'FE', 'P', 4 FROM DUAL UNION ALL
SELECT 86403, 86403, 'FEA', 'P', 4 FROM DUAL UNION ALL
SELECT 86404, 86404, 'FEM', 'P', 4 FROM DUAL UNION ALL
SELECT 86405, 86405, 'DS', 'P', 4 FROM DUAL UNION ALL
SELECT 86406, 86406, 'DE', 'P', 4 FROM DUAL;
INSERT INTO TALVO_MAT.ITEM_NOTA_SAIDA (SEQUENCIAL_ITEM_NOTA_SAIDA, SEQUENCIAL_NOTA_SAIDA)
SELECT 864011, 86401 FROM DUAL UNION ALL
SELECT 864012, 86401 FROM DUAL;
INSERT INTO TALVO_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA)
SELECT 864021, 86402 FROM DUAL UNION ALL
SELECT 864031, 86403 FROM DUAL UNION ALL
SELECT 864042, 86404 FROM DUAL;
INSERT INTO TALVO_PEC.ITEM_DESCRICAO_NOTA (ID_ITEM_DESCRICAO_NOTA, SEQUENCIAL_NOTA_ENTRADA)
SELECT 864022, 86402 FROM DUAL UNION ALL
SELECT 864032, 86403 FROM DUAL UNION ALL
SELECT 864041, 86404 FROM DUAL;
INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA) VALUES (86405, 86405);
INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE_NOTA, ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_SAIDA)
VALUES (86405, 86405, 1);
INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO)
VALUES (864051, 86405, 1);
INSERT INTO TALVO_MAT.NOTA_DEVOLUCAO (ID_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA) VALUES (86406, 86406);
INSERT INTO TALVO_MAT.ENTRADA_NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_ENTRADA, ID_NOTA_DEVOLUCAO) VALUES (86496, 86406);
INSERT INTO TALVO_PEC.ITEM_NOTA_DEVOLUCAO (ID_ITEM_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_ENTRADA) VALUES (864061, 86496);
)");
    // An invoice is regenerated from its outgoing product rows: here its second line is none.
    Sql("CREATE OR REPLACE VIEW TALVO_VEN.ITEM_SAIDA_PRODUTO AS SELECT I.SEQUENCIAL_ITEM_NOTA_SAIDA "
        "ID_ITEM_SAIDA_PRODUTO, I.SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.ITEM_NOTA_SAIDA I "
        "WHERE I.SEQUENCIAL_ITEM_NOTA_SAIDA <> 864012");
    // The expected lines follow the origin, not whatever rows exist. FEA note 86403 has 864031 and
    // 864032 but takes only the first, from ITEM_ESPECIE_NOTA; FEM note 86404 takes only 864041,
    // from ITEM_DESCRICAO_NOTA; FE takes both kinds. DE note 86406 reaches its line through entry
    // note 86496.
    const std::pair<int, QStringList> casos[] = {
        {86401, {"864011|F"}},   {86402, {"864021|FE", "864022|FE"}},
        {86403, {"864031|FEA"}}, {86404, {"864041|FEM"}},
        {86405, {"864051|DS"}},  {86406, {"864061|DE"}},
    };
    for (const auto& [id, linhas] : casos) {
        // The check below reads the whole table without a filter by note, so the lines of the
        // previous turn must go first.
        Sql("DELETE FROM TALVO_NFE.GERACAO_ITEM_NFE");
        Sql(U_eDocContingenciaEPEC_sql::RegeraNFe, {{"P_ID_NOTA_FISCAL", id}});
        EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_ITEM, ORIGEM FROM TALVO_NFE.GERACAO_ITEM_NFE ORDER BY SEQUENCIAL_ITEM"),
                  linhas)
            << id;
    }
}

TEST_F(RotinasBanco, AMomentOfTheMachinesClockIsWrittenAsTheInstantItIsInTheZoneNamed)
{
    // 23:30 on a month's last day, of the clock of machines in three zones.
    const QString momento = "TO_DATE('31/01/2027 23:30:00', 'DD/MM/YYYY HH24:MI:SS')";
    // Tokyo's 23:30 is 14:30 UTC, hence 11:30 at -03:00 and 10:30 at -04:00. São Paulo's 23:30 is
    // already 1 February in UTC, yet the written date must stay 31 January. Only the first entry
    // spells std::tuple, because the list's element type is deduced from it.
    for (const auto& [maquina, brasilia, campoGrande] :
         {std::tuple{"UTC", "2027-01-31T20:30:00-03:00", "2027-01-31T19:30:00-04:00"},
          {"Asia/Tokyo", "2027-01-31T11:30:00-03:00", "2027-01-31T10:30:00-04:00"},
          {"America/Sao_Paulo", "2027-01-31T23:30:00-03:00", "2027-01-31T22:30:00-04:00"}}) {
        // It is a named object so that it lives until the end of the turn; a temporary would be
        // destroyed before the query runs.
        const MachineZone zona(maquina);
        // The third column passes a NULL moment and must come back empty, which is why the
        // expected text ends in '|'.
        EXPECT_EQ(SqlRows("SELECT TALVO_PDV.FORMAT_DATE_NFCE(" + momento + "), TALVO.DATA_HORA_FUSO(" + momento +
                          ", '-04:00'), TALVO.DATA_HORA_FUSO(NULL, '-04:00') FROM DUAL"),
                  QStringList{QString(brasilia) + '|' + campoGrande + '|'})
            << maquina;
    }
}
