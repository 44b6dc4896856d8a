// The CT-e, trip and MDF-e tabs of the console of company 2, which goes through the document server of this machine.
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDoc.sql.h"

#include "frame/Consultas.h"
#include "host/edoc/ServicosEdocExemplo.h"
#include "prints/documentos/U_eDocImpressaoDocumentos.h"
#include "testing/GridTexts.h"
#include "testing/Peers.h"
#include "testing/Screen.h"
#include "testing/SharedData.h"

namespace {

// Drives the CT-e, trip and MDF-e tabs of the console window and checks the rows, ticks, captions
// and messages they show. A test first inserts its documents and names their ids through
// DefineClausulaIn, then creates the console for company 2 and calls the method that opens the
// tab. Windows and messages must be announced to the simulated user before the call or click that
// raises them. The checks on a window run inside its ExpectModal callback, which ends by closing
// it. The static helpers turn grid rows or a returned query into lists of ids, so that content and
// order are compared together.
struct Transporte : ScreenTest {
    void SetUp() override
    {
        REQUIRE_SHARED("fiscal");
        TrustPeers();
        servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa"));
        // Two categories that differ in DOCUMENTO_MANUAL. CTe() gives its rows category 1 unless
        // told otherwise, and a test asks for 2 to get a manual CT-e.
        Sql("INSERT INTO TALVO_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_MANUAL) VALUES "
            "(1, 'Frete', 0)");
        Sql("INSERT INTO TALVO_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_MANUAL) VALUES "
            "(2, 'Manual', 1)");
    }

    // The defaults make a closed CT-e of category 1 and company 2. They are positional, so a call
    // that changes the company, as for 813, must also repeat the closing flag and the category.
    void CTe(int id, int numero, const QString& serie, const QString& situacao, int fechado = 1, int categoria = 1,
             int empresa = 2)
    {
        Sql("INSERT INTO TALVO_FIS.CTE (ID_CTE, CODIGO_EMPRESA, NUMERO_DOCUMENTO, SERIE, ESPECIE, SITUACAO, FECHADO, "
            "ID_CATEGORIA_CTE, VALOR_PRESTACAO_SERVICO_TOTAL) VALUES (:ID, :E, :N, :S, 'CTe', :SI, :F, :C, 1250.4)",
            {{"ID", id},
             {"E", empresa},
             {"N", numero},
             {"S", serie},
             {"SI", situacao},
             {"F", fechado},
             {"C", categoria}});
    }

    // The ids of the rows whose SEL is 1, in the order of the grid, so an expected list must
    // follow that order too.
    static QStringList Marcados(TDBGrid& grade, const QString& chave)
    {
        QStringList ids;
        for (const GridRow& row : grade.Rows())
            if (row["SEL"].AsInteger() == 1)
                ids << row[chave].AsString();
        return ids;
    }

    /// The rows' ids in the order shown.
    static QStringList Valores(TDBGrid& grade, const QString& chave)
    {
        QStringList ids;
        for (const GridRow& row : grade.Rows())
            ids << row[chave].AsString();
        return ids;
    }

    // Reads one column from the query that the window hands back. A missing value becomes an empty
    // string instead of being skipped, so position n of the list still belongs to row n.
    static QStringList Ids(TQuery& selecao, const QString& chave)
    {
        QStringList ids;
        for (TDataSet& linha : selecao)
            ids << linha[chave].AsString();
        return ids;
    }

    // Assigned in SetUp and destroyed with the fixture, so whatever it holds lasts for the whole
    // test body.
    ServicosEdocExemplo servicos;
};

} // namespace

TEST_F(Transporte, TheCteTabTicksWhatIsToBeSentAndTheButtonsFindEachRowByItsId)
{
    // Two CT-e share a number in two series; a manual one and an authorised one start unticked; one still open is
    // not shown.
    CTe(801, 15, "1", "D");
    // The same number as 801 in another series: the id or the series must tell the two apart.
    CTe(802, 15, "2", "P");
    CTe(803, 16, "1", "D", 1, 2);
    CTe(804, 17, "1", "A");
    CTe(805, 18, "1", "D", 0);
    // The clause names all five, 805 included, so its absence from the grid comes from its open
    // state and not from the clause. In these tests the CT-e tab is given clause 15, the trip tab
    // 14 and the manifest tab 16.
    DefineClausulaIn(15, {801, 802, 803, 804, 805});
    // The endorsement shown is that of the first insurance by the issuer, not of an earlier one by another party.
    Sql("INSERT INTO TALVO_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, RESPONSAVEL_SEGURO, SITUACAO_AVERBACAO, "
        "NUMERO_AVERBACAO) VALUES (1, 804, 0, 'C', 'REMETENTE')");
    // The lower id holds the other party's number, so a lookup that simply took the first
    // insurance would show REMETENTE instead of AV-804.
    Sql("INSERT INTO TALVO_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, RESPONSAVEL_SEGURO, SITUACAO_AVERBACAO, "
        "NUMERO_AVERBACAO) VALUES (2, 804, 4, 'A', 'AV-804')");
    TServidorEdoc cliente;
    // The client is configured from the parameters of company 2, the company the console is opened
    // for. The mode has to be changed before the window opens, since the combo is checked as it
    // first appears.
    cliente.Configurar(CriaQuery(U_eDoc_sql::Q_Parametros, {{"CODIGO_EMPRESA", 2}}), {});
    cliente.Get("/DivavadUDUDar/cte/modo?Modo=FSDA");

    IImplementsEdoc& console = criarGerenciadorEdoc(0, 2);
    // Only registers the callback; the window appears at gerenciarCTe() below. Without the Close
    // at the end of the callback the modal window would stay open.
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        EXPECT_TRUE(tela.TabSheetCTe.IsCurrent());
        EXPECT_FALSE(tela.TabSheetNFe.TabVisible());
        EXPECT_TRUE(tela.abaCTeAtiva());
        EXPECT_EQ(tela.LblDanfeDacte.Caption(), "DACTE");
        EXPECT_FALSE(tela.btnComprovante.Visible());
        EXPECT_EQ(Valores(tela.GridCTe, "ID_CTE"), (QStringList{"801", "802", "803", "804"}));
        // 803 is left out for its manual category and 804 for its situation A; the other two are
        // closed, not manual and not yet authorised.
        EXPECT_EQ(Marcados(tela.GridCTe, "ID_CTE"), (QStringList{"801", "802"}));
        EXPECT_EQ(ColumnTexts(tela.GridCTe, "DESCRICAO_SITUACAO"),
                  (QStringList{"Digitação", "Processamento", "Digitação", "Autorizado"}));
        EXPECT_EQ(ColumnTexts(tela.GridCTe, "NUMERO_AVERBACAO"), (QStringList{"", "", "", "AV-804"}));
        EXPECT_EQ(ColumnTexts(tela.GridCTe, "SITUACAO_AVERBACAO"), (QStringList{"", "", "", "Aut"}));
        // The server's CT-e mode is FS-DA.
        EXPECT_EQ(tela.comboModo.Items().size(), 4u);
        EXPECT_EQ(tela.comboModo.Text(), "FS-DA");
        EXPECT_EQ(tela.formaEmissaoAtualCTe().codigo, 5);
        EXPECT_EQ(tela.lblAmbiente.Caption(), "Homologação");
        user.Screenshot(tela, "TF_eDoc_cte");

        // From 801 and 802 ticked to 803 and 804 ticked. A flip that found rows by number would
        // confuse 801 and 802, which are both number 15.
        user.Click(tela.btnInverterSelecao);
        EXPECT_EQ(Marcados(tela.GridCTe, "ID_CTE"), (QStringList{"803", "804"}));
        user.Click(tela.btnSelecionarTodos);
        EXPECT_EQ(Marcados(tela.GridCTe, "ID_CTE"), (QStringList{"801", "802", "803", "804"}));
        user.Click(tela.btnDesmarcarTodos);
        EXPECT_TRUE(Marcados(tela.GridCTe, "ID_CTE").isEmpty());
        // Series 2 belongs to 802 alone, whereas number 15 would fit two rows. After the untick of
        // all rows, this click leaves one ticked.
        user.ClickCell(tela.GridCTe, {"SERIE", "2"}, "SEL");
        EXPECT_EQ(Ids(tela.selecionarCTe(), "ID_CTE"), QStringList{"802"});

        // A CT-e in processing is not sent again.
        user.Expect("Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão resolver caso "
                    "tenha CTe em Processamento.");
        // The server is in FS-DA, and no reason was given.
        user.Expect("Atenção! Informe o motivo da Contingência para prosseguir! ");
        // Both messages are queued above because the click raises them before it returns. The
        // ticked row is 802, whose situation P brings the first of them.
        user.Click(tela.btnEnvia);
        user.Close(tela);
    });
    console.gerenciarCTe();
}

TEST_F(Transporte, WithoutDocumentsEachTabWarnsAndDoesNotOpen)
{
    // No document is inserted and no clause defined. No modal window is announced either, just the
    // three messages, one queued before each call.
    IImplementsEdoc& console = criarGerenciadorEdoc(0, 2);
    user.Expect("Nenhum documento eletrônico (Próprio) a ser gerenciado");
    console.gerenciarCTe();
    user.Expect("Nenhum documento eletrônico a ser gerenciado");
    console.gerenciarViagem();
    user.Expect("Nenhum documento eletrônico (Próprio) a ser gerenciado");
    console.gerenciarMDFe();
}

TEST_F(Transporte, TheTripTabShowsTheCteOfItsOrdersAndOfItselfByTheTripsIssuer)
{
    Sql("INSERT INTO TALVO_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, CODIGO_EMPRESA) VALUES (31, 2)");
    // Trip 31 gets one order line, 311, for order 7. The invoice inserted further down carries the
    // same order number, which is the one link between it and the trip.
    Sql("INSERT INTO TALVO_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM, SEQUENCIAL_PEDIDO) VALUES "
        "(311, 31, 7)");
    CTe(811, 40, "1", "D");
    CTe(812, 41, "1", "D");
    CTe(813, 42, "1", "D", 1, 1, 1);
    // 811 reaches the trip through its order line and 812 directly, so both routes are covered.
    // 813 takes the same route as 811 but belongs to company 1.
    Sql("UPDATE TALVO_FIS.CTE SET ID_CTE_VIAGEM_PEDIDO = 311 WHERE ID_CTE IN (811, 813)");
    Sql("UPDATE TALVO_FIS.CTE SET ID_CTE_VIAGEM = 31 WHERE ID_CTE = 812");
    Sql("UPDATE TALVO_FIS.CTE SET TOMADOR_PAPEL = 3, DESTINATARIO_ID_ENTIDADE = 5104 WHERE ID_CTE = 811");
    Sql("UPDATE TALVO_FIS.CTE SET TOMADOR_PAPEL = 0, REMETENTE_ID_ENTIDADE = 5002 WHERE ID_CTE = 812");
    Sql("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO) "
        "VALUES (98311, 7311, 2, 7)");
    Sql("INSERT INTO TALVO_FIS.CTE_CARTA_FRETE (SEQUENCIAL_CARTA_FRETE, ID_CTE, ID_CTE_VIAGEM) VALUES (7812, 812, 31)");
    DefineClausulaIn(14, {31});

    IImplementsEdoc& console = criarGerenciadorEdoc(0, 2);
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        EXPECT_TRUE(tela.TabSheetViagem.IsCurrent());
        EXPECT_TRUE(tela.abaCTeAtiva());
        // The other company's CT-e is not the trip's issuer's.
        EXPECT_EQ(Valores(tela.GridViagem, "ID_CTE"), (QStringList{"811", "812"}));
        EXPECT_EQ(Valores(tela.GridViagem, "ID_CTE_VIAGEM"), (QStringList{"31", "31"}));
        // What a caller reads back of each CT-e: its issuer's city, the entity whose e-mail its taker's role names,
        // the invoice of its trip's order and its freight letter.
        TQuery& selecao = tela.selecionarCTe();
        // Nothing has been clicked, and both CT-e come back from the selection.
        EXPECT_EQ(Ids(selecao, "ID_CTE"), (QStringList{"811", "812"}));
        EXPECT_EQ(
            Ids(selecao, "EMITENTE_CIDADE_UF"),
            QStringList(
                2, Scalar("SELECT CIDADE || '/' || UF FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2").AsString()));
        EXPECT_EQ(Ids(selecao, "ID_ENTIDADE_EMAIL"), (QStringList{"5104", "5002"}));
        // 811 gets invoice 98311 through order 7, while 812 hangs on the trip without an order and
        // has none. The freight letter is the reverse: it names 812, so 811 stays empty.
        EXPECT_EQ(Ids(selecao, "SEQUENCIAL_NOTA_SAIDA"), (QStringList{"98311", ""}));
        EXPECT_EQ(Ids(selecao, "SEQUENCIAL_CARTA_FRETE"), (QStringList{"", "7812"}));
        user.Close(tela);
    });
    console.gerenciarViagem();
}

TEST_F(Transporte, TheMdfeTabListsTheClosedManifestsTickedWithItsTwoModes)
{
    // The first element fixes the tuple type and the braced ones after it convert to it. All three
    // manifests have number 7; 63 has closing state A and must not be listed. The quantities 2, 1,
    // 4 and 8 add up to 15, and leaving out or doubling one of them would give another total.
    for (const auto& [id, serie, fechamento] : {std::tuple{61, "1", "F"}, {62, "2", "F"}, {63, "1", "A"}})
        Sql("INSERT INTO TALVO_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, NUMERO_MDFE, SERIE, SITUACAO_MDFE, "
            "SITUACAO_FECHAMENTO, QUANTIDADE_NFE, QUANTIDADE_CTE, QUANTIDADE_CT, QUANTIDADE_NF) "
            "VALUES (:ID, 2, 7, :S, 'D', :F, 2, 1, 4, 8)",
            {{"ID", id}, {"S", serie}, {"F", fechamento}});
    DefineClausulaIn(16, {61, 62, 63});

    IImplementsEdoc& console = criarGerenciadorEdoc(0, 2);
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        EXPECT_TRUE(tela.abaMDFeAtiva());
        EXPECT_FALSE(tela.abaCTeAtiva());
        EXPECT_EQ(tela.LblDanfeDacte.Caption(), "DAMDFE");
        EXPECT_TRUE(tela.btnEncerra.Visible());
        EXPECT_EQ(Valores(tela.GridMDFe, "ID_MDFE"), (QStringList{"61", "62"}));
        // The documents of the four kinds that a manifest carries: CT-e, CT, NF-e and NF.
        EXPECT_EQ(ColumnTexts(tela.GridMDFe, "TOTAL_QUANTIDADE_DOC"), (QStringList{"15", "15"}));
        EXPECT_EQ(tela.comboModo.Items().size(), 2u);
        EXPECT_EQ(tela.formaEmissaoMDFe().descricao, "NORMAL");
        // Of two manifests of one number, the inversion flips each once.
        user.ClickCell(tela.GridMDFe, {"SERIE", "2"}, "SEL");
        // Both rows start ticked and the click above unticked 62, so the inversion leaves 62
        // ticked and 61 not.
        user.Click(tela.btnInverterSelecao);
        EXPECT_EQ(Ids(tela.selecionarMDFe(), "ID_MDFE"), QStringList{"62"});
        user.Screenshot(tela, "TF_eDoc_mdfe");
        user.Close(tela);
    });
    console.gerenciarMDFe();
}

// Beside a trip the manifests are the trip's own: "Documentos" hands its CT-e to the dialog through the list that a
// caller hands the manifests through, and the manifest tab still shows the trip's, not those numbered like the CT-e.
TEST_F(Transporte, TheTripsManifestsStayItsOwnAfterItsDocumentsArePrinted)
{
    Sql("INSERT INTO TALVO_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, CODIGO_EMPRESA) VALUES (31, 2)");
    CTe(811, 40, "1", "D");
    Sql("UPDATE TALVO_FIS.CTE SET ID_CTE_VIAGEM = 31");
    // Manifest 811 has the id of the CT-e but no trip, since an empty Variant is stored as null.
    // If the CT-e's id were mistaken for a manifest's, 811 would appear in the grid instead of 64.
    for (const auto& [id, viagem] : {std::pair{64, Variant(31)}, {811, Variant()}})
        Sql("INSERT INTO TALVO_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, NUMERO_MDFE, SERIE, SITUACAO_MDFE, "
            "SITUACAO_FECHAMENTO, ID_CTE_VIAGEM) VALUES (:ID, 2, :ID, '1', 'A', 'F', :V)",
            {{"ID", id}, {"V", viagem}});
    DefineClausulaIn(14, {31});

    IImplementsEdoc& console = criarGerenciadorEdoc(0, 2);
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        ASSERT_TRUE(tela.TabSheetMDFe.TabVisible());
        EXPECT_EQ(Valores(tela.GridMDFe, "ID_MDFE"), QStringList{"64"});
        // The manifest's situation is A, and it starts unticked.
        EXPECT_TRUE(Marcados(tela.GridMDFe, "ID_MDFE").isEmpty());
        // The printing dialog opens on top of the window, so its callback is queued from within
        // the window's own and before the click on the button.
        user.ExpectModal<TF_eDocImpressaoDocumentos>([&](TF_eDocImpressaoDocumentos& dialogo) { user.Close(dialogo); });
        user.Click(tela.btnDocumentos);

        user.OpenTab(tela.TabSheetMDFe);
        EXPECT_EQ(Valores(tela.GridMDFe, "ID_MDFE"), QStringList{"64"});
        EXPECT_TRUE(Marcados(tela.GridMDFe, "ID_MDFE").isEmpty());
        // The tick shows that the selection, and not just the grid, still works on the trip's
        // manifest after the dialog has been closed.
        user.ClickCell(tela.GridMDFe, {"ID_MDFE", "64"}, "SEL");
        EXPECT_EQ(Ids(tela.selecionarMDFe(), "ID_MDFE"), QStringList{"64"});
        user.Close(tela);
    });
    console.gerenciarViagem();
}
