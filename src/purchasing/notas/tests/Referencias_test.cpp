#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/notas/divergencias/U_Consulta_Divergencia_Detalhe_Novo.h"

#include "testing/GridTexts.h"
#include "testing/Screen.h"

namespace {

using Editor = TF_Nota_Entrada_Detalhe_Novo;

/// The header's references beside the issuer: reception, origin note, commissions, accounting, transport and model.
struct Referencias : ScreenTest {
    TF_Nota_Entrada_Novo& Lista()
    {
        if (!F_Nota_Entrada_Novo)
            Open(F_Nota_Entrada_Novo);
        return *F_Nota_Entrada_Novo;
    }
    /// A new note of that category and supplier, which the script leaves unsaved.
    void Novo(const QString& categoria, const QString& fornecedor, std::function<void(Editor&)> script)
    {
        Lista();
        user.ExpectModal<Editor>([&](Editor& editor) {
            user.TypeAndLeave(editor.Cabecalho.DBEdit28, categoria);
            if (!fornecedor.isEmpty())
                user.TypeAndLeave(editor.Cabecalho.DBEdit1, fornecedor);
            script(editor);
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Close(editor);
        });
        user.Click(Lista().B_Novo);
    }
    void Altera(int nota, std::function<void(Editor&)> script)
    {
        Lista();
        user.PickRow(Lista().grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", nota});
        user.ExpectModal<Editor>(std::move(script));
        user.Click(Lista().B_Altera);
    }
};

} // namespace

TEST_F(Referencias, AReceptionThatAnotherNoteTakesIsRefusedOnlyWhileItIsNewToTheNote)
{
    // Reception 12 waits for its note; the divergent note 102 took reception 13. Reception 11 weighed the cattle of
    // note 1801/1, whose number and series it bears.
    Sql("INSERT INTO TALVO_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, NUMERO_NOTA_ENTRADA, SERIE, ID_ENTIDADE, "
        "DATA, NUMERO_ROMANEIO) SELECT 12, 1, 1901, '1', 5401, TRUNC(SYSDATE) - 1, 7001 FROM DUAL UNION ALL "
        "SELECT 13, 1, 1902, '1', 5401, TRUNC(SYSDATE) - 6, 7002 FROM DUAL");
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET ID_RECEPCAO_PRODUTO = 13 WHERE SEQUENCIAL_NOTA_ENTRADA = 102");
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITA_NUMERO_RECEPCAO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    Novo("1", "401", [&](Editor& editor) {
        auto& recepcao = editor.Direito.DBEdit16;
        user.Expect("Recepção do Produto não informada no Sistema!");
        user.TypeAndLeave(recepcao, "13");
        EXPECT_TRUE(editor.MainTable["ID_RECEPCAO_PRODUTO"].IsNull());
        EXPECT_TRUE(recepcao.Focused());
        ExpectLookupAmong({12}, 12);
        user.Click(editor.Direito.SpeedButton7);
        EXPECT_EQ(editor.MainTable["ID_RECEPCAO_PRODUTO"].AsInteger(), 12);
    });
    Altera(102, [&](Editor& editor) {
        // Its own reception stays; another one that a note took does not.
        user.TypeAndLeave(editor.Direito.DBEdit16, "13");
        EXPECT_EQ(editor.MainTable["ID_RECEPCAO_PRODUTO"].AsInteger(), 13);
        Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET ID_RECEPCAO_PRODUTO = 12 WHERE SEQUENCIAL_NOTA_ENTRADA = 103");
        user.Expect("Recepção do Produto não informada no Sistema!");
        user.TypeAndLeave(editor.Direito.DBEdit16, "12");
        user.Expect("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", Answer::Yes);
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(editor);
    });
}

TEST_F(Referencias, AnOriginNoteChosenOnANoteWithoutSupplierGivesItsNumberSeriesAndSupplier)
{
    Novo("4", "", [&](Editor& editor) {
        ASSERT_TRUE(editor.Cabecalho.b_NF_Origem.Visible());
        ExpectLookup(106);
        user.Click(editor.Cabecalho.b_NF_Origem);
        EXPECT_EQ(editor.MainTable["NOTA_COMPLEMENTO"].AsInteger(), 1790);
        EXPECT_EQ(editor.MainTable["SERIE_COMPLEMENTO"].AsString(), "1");
        EXPECT_EQ(editor.MainTable["CODIGO_FORNECEDOR"].AsInteger(), 401);
        EXPECT_EQ(editor.MainTable["RAZAO_SOCIAL_FORNECEDOR"].AsString(), "Agropecuária Campo Sereno Ltda");
        // With a supplier, only its notes are offered, the latest first.
        user.TypeAndLeave(editor.Cabecalho.DBEdit1, "402");
        ExpectLookupAmong({108, 103, 105, 107}, Null);
        user.Click(editor.Cabecalho.b_NF_Origem);

        // The supplier's search: another supplier than the one typed cannot keep that supplier's origin note.
        user.TypeAndLeave(editor.Cabecalho.DBEdit1, "401");
        ExpectLookup(106);
        user.Click(editor.Cabecalho.b_NF_Origem);
        ExpectLookup(402);
        user.Expect("A Nota Fiscal de origem informada não pertence a esse fornecedor!");
        user.Click(editor.Cabecalho.b_fornecedor);
        EXPECT_EQ(editor.MainTable["CODIGO_FORNECEDOR"].AsInteger(), 402);
        EXPECT_EQ(editor.MainTable["RAZAO_SOCIAL_FORNECEDOR"].AsString(), "Embalagens Guapuruvu Ltda");
        EXPECT_TRUE(editor.MainTable["NOTA_COMPLEMENTO"].IsNull());
    });
}

TEST_F(Referencias, ACommissionClosingCountsFromTheConfiguredMomentAndBelongsToTheSupplier)
{
    // Representative 201 is the supplier 401's entity too. Closing 61 was made on the start day, an hour before the
    // configured start; closing 62 after it; closing 63 is another representative's.
    Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_FECHAMENTO_COMISSAO = TRUNC(SYSDATE) - 5 + 10 / 24");
    Sql("UPDATE TALVO_FIN.REPRESENTANTE SET ID_ENTIDADE = 5401 WHERE CODIGO_REPRESENTANTE = 201");
    Sql("INSERT INTO TALVO_FIN.CONTA_CORRENTE_AGENTE (SEQUENCIAL_CONTA_AGENTE, CODIGO_REPRESENTANTE, DATA_CRIACAO, "
        "VALOR, ID_HISTORICO_CALCULO_COMISSAO) "
        "SELECT 61, 201, TRUNC(SYSDATE) - 5 + 9 / 24, 310, 1 FROM DUAL UNION ALL "
        "SELECT 62, 201, TRUNC(SYSDATE) - 4, 420, 2 FROM DUAL UNION ALL "
        "SELECT 63, 202, TRUNC(SYSDATE) - 4, 530, 3 FROM DUAL");
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET VALIDA_COMISSAO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    Novo("1", "", [&](Editor& editor) {
        auto& fechamento = editor.Direito.DBContaCorrente;
        ASSERT_TRUE(editor.Direito.PnlContaCorrente.Visible());
        user.Expect("Informe o Fornecedor!");
        user.Click(editor.Direito.SbtContaCorrente);
        EXPECT_TRUE(editor.Cabecalho.DBEdit1.Focused());

        user.TypeAndLeave(editor.Cabecalho.DBEdit1, "401");
        ExpectLookupAmong({61, 62}, 61);
        user.Expect("Comissão de Fechamento inválida ou não foi fechada a comissão!");
        user.Click(editor.Direito.SbtContaCorrente);
        EXPECT_TRUE(editor.MainTable["ID_CONTA_CORRENTE_AGENTE"].IsNull());

        user.Expect("Fornecedor informado na nota diferente do representante informado no fechamento da comissão!");
        user.TypeAndLeave(fechamento, "63");
        EXPECT_TRUE(editor.MainTable["ID_CONTA_CORRENTE_AGENTE"].IsNull());
        EXPECT_TRUE(fechamento.Focused());
        user.TypeAndLeave(fechamento, "62");
        EXPECT_EQ(editor.MainTable["ID_CONTA_CORRENTE_AGENTE"].AsInteger(), 62);
        // Another supplier typed takes the closing away.
        user.TypeAndLeave(editor.Cabecalho.DBEdit1, "402");
        EXPECT_TRUE(editor.MainTable["ID_CONTA_CORRENTE_AGENTE"].IsNull());
    });
}

TEST_F(Referencias, AnEntitysFreightClosingIsOneWithoutTitleAndSaysWhatToCheck)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET INI_FECHAMENTO_COMISSAO_COMPRA = TRUNC(SYSDATE) - 30");
    Sql("INSERT INTO TALVO_FIN.ESPECIE_COMISSAO (SEQUENCIAL_ESPECIE_COMISSAO, NOME, OPERACAO, GERAR_TITULO) "
        "SELECT 71, 'Frete de compra', 'C', 0 FROM DUAL UNION ALL SELECT 72, 'Frete com título', 'C', 1 FROM DUAL");
    // 81 is open to a note; 82's kind makes its own title; 83 is already paid by a title.
    Sql("INSERT INTO TALVO_VEN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE, VALOR, TIPO, "
        "SEQUENCIAL_ESPECIE_COMISSAO, SEQUENCIAL_TITULO_PAGAR, DATA_CRIACAO, ORIGEM) "
        "SELECT 81, 5401, 900, 'FG', 71, NULL, TRUNC(SYSDATE) - 3, 'E' FROM DUAL UNION ALL "
        "SELECT 82, 5401, 950, 'FG', 72, NULL, TRUNC(SYSDATE) - 3, 'E' FROM DUAL UNION ALL "
        "SELECT 83, 5401, 990, 'FG', 71, 971, TRUNC(SYSDATE) - 3, 'E' FROM DUAL");
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET VALIDA_FECHAMENTO_FRETE_COMPRA = 1 "
        "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    Novo("1", "401", [&](Editor& editor) {
        ASSERT_TRUE(editor.Direito.Pnl_FechamentoComissaEntidade.Visible());
        ExpectLookupAmong({81}, 81);
        user.Click(editor.Direito.b_comissaoentidade);
        EXPECT_EQ(editor.MainTable["ID_CONTA_CORRENTE_ENTIDADE"].AsInteger(), 81);
        user.Expect("Código de Fechamento não Localizado!\rVerifique se o Frete Compra foi fechado ou \rSe este "
                    "fechamento já foi relacionado a um outra Nota Entrada ou \rSe está setado a Data de Início do "
                    "Processo de Fechamento de Frete Compra no Config do Sistema ou \rSe a Espécie de Comissão de "
                    "Fechamento está configurada para gerar título a pagar!");
        user.TypeAndLeave(editor.Direito.DBE_ComissaoEntidade, "82");
        EXPECT_TRUE(editor.MainTable["ID_CONTA_CORRENTE_ENTIDADE"].IsNull());
    });
}

TEST_F(Referencias, InTheUnifiedChartTheAccountDecidesTheCostObject)
{
    // Other revenue goes to the administration alone; freight to the plant or the office; purchases have no cost
    // centre.
    Sql("UPDATE TALVO.CONFIG_TALVO SET PLANO_CONTAS_UNIFICADO = 1, UTILIZA_OBJETO_CUSTO_ENTRADA = 1");
    Sql("UPDATE TALVO_FIS.CONTA_CONTABIL SET POSSUI_CENTRO_CUSTO = 1 WHERE CONTA = 4201");
    Sql("INSERT INTO TALVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) "
        "SELECT 3, 2 FROM DUAL UNION ALL SELECT 3, 3 FROM DUAL");
    Sql("UPDATE TALVO_GER.EMPENHO SET ATIVO = 0 WHERE CODIGO_EMPENHO = 3101");
    Novo("1", "401", [&](Editor& editor) {
        auto& t = editor.Transporte;
        ASSERT_TRUE(t.tbsContabil.TabVisible());
        EXPECT_EQ(t.lbContaContabil.Caption(), "Conta Contábil");
        user.TypeAndLeave(t.DBEdit23, "5101");
        EXPECT_EQ(editor.MainTable["DESCRICAO_EMPENHO"].AsString(), "Outras Receitas");
        EXPECT_EQ(editor.MainTable["CODIGO_OBJETO_CUSTO"].AsInteger(), 3);
        EXPECT_EQ(editor.MainTable["DESCRICAO_OBJETO_CUSTO"].AsString(), "Administração");
        EXPECT_TRUE(t.DBEdit24.ReadOnly());
        EXPECT_FALSE(t.b_objeto_custo.Enabled());

        user.TypeAndLeave(t.DBEdit23, "4201");
        EXPECT_FALSE(t.DBEdit24.ReadOnly());
        ExpectLookupAmong({3, 2}, 2);
        user.Click(t.b_objeto_custo);
        EXPECT_EQ(editor.MainTable["DESCRICAO_OBJETO_CUSTO"].AsString(), "Indústria");
        // A cost object that does not exist counts as inactive.
        user.Expect("Objeto de Custo não esta Ativo!!");
        user.TypeAndLeave(t.DBEdit24, "9");
        EXPECT_TRUE(t.DBEdit24.Focused());
        user.TypeAndLeave(t.DBEdit24, "2");

        user.TypeAndLeave(t.DBEdit23, "4101");
        EXPECT_TRUE(editor.MainTable["CODIGO_OBJETO_CUSTO"].IsNull());
        EXPECT_TRUE(t.DBEdit24.ReadOnly());
        user.Expect("Conta Contábil Desativada!!");
        user.TypeAndLeave(t.DBEdit23, "3101");
        EXPECT_TRUE(t.DBEdit23.Focused());
        user.TypeAndLeave(t.DBEdit23, "4101");
    });
}

TEST_F(Referencias, TheSaveReadsTheAccountsCostObjectsAfresh)
{
    // Freight goes to the plant or the office when the note is opened; the office is taken off the rateio table
    // before the save, which then books the plant, its only object left. Once the account needs no cost centre, the
    // save clears the object and its description.
    Sql("UPDATE TALVO.CONFIG_TALVO SET PLANO_CONTAS_UNIFICADO = 1, UTILIZA_OBJETO_CUSTO_ENTRADA = 1");
    Sql("UPDATE TALVO_FIS.CONTA_CONTABIL SET POSSUI_CENTRO_CUSTO = 1 WHERE CONTA = 4201");
    Sql("INSERT INTO TALVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) "
        "SELECT 3, 2 FROM DUAL UNION ALL SELECT 3, 3 FROM DUAL");
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET CODIGO_EMPENHO = 4201, CODIGO_OBJETO_CUSTO = NULL "
        "WHERE SEQUENCIAL_NOTA_ENTRADA = 103");
    const auto gravado = [] {
        return BuscaCampo("TALVO_MAT.NOTA_ENTRADA", "CODIGO_OBJETO_CUSTO", "SEQUENCIAL_NOTA_ENTRADA", 103);
    };
    // The save evaluates the note and shows the divergences that it keeps.
    const auto grava = [&](Editor& editor) {
        for (int vez = 0; vez < 2; ++vez)
            user.ExpectModal<TF_Consulta_Divergencia_Detalhe_Novo>([&](auto& lista) { user.Close(lista); });
        user.Click(editor.B_Grava);
    };
    Altera(103, [&](Editor& editor) {
        EXPECT_TRUE(editor.MainTable["CODIGO_OBJETO_CUSTO"].IsNull());
        EXPECT_FALSE(editor.Transporte.DBEdit24.ReadOnly());
        Sql("DELETE FROM TALVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO WHERE CODIGO_CONTA_CONTABIL = 3 "
            "AND CODIGO_OBJETO_CUSTO = 3");
        grava(editor);
        EXPECT_EQ(editor.MainTable["DESCRICAO_OBJETO_CUSTO"].AsString(), "Indústria");
        EXPECT_TRUE(editor.Transporte.DBEdit24.ReadOnly());
    });
    EXPECT_EQ(gravado(), 2);

    Altera(103, [&](Editor& editor) {
        EXPECT_EQ(editor.MainTable["DESCRICAO_OBJETO_CUSTO"].AsString(), "Indústria");
        Sql("UPDATE TALVO_FIS.CONTA_CONTABIL SET POSSUI_CENTRO_CUSTO = 0 WHERE CONTA = 4201");
        Sql("DELETE FROM TALVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO WHERE CODIGO_CONTA_CONTABIL = 3");
        grava(editor);
        EXPECT_TRUE(editor.MainTable["DESCRICAO_OBJETO_CUSTO"].IsNull());
    });
    EXPECT_TRUE(gravado().IsNull());
}

TEST_F(Referencias, TheFreightModalitiesFollowTheCompanysLayoutAndTheMunicipalitiesTheirKeys)
{
    // A modality that only the newer layouts know.
    Sql("INSERT INTO TALVO_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO) VALUES (5, 'Outra modalidade')");
    const auto modalidades = [](Editor& editor) { return ValoresDe(editor.Q_ModalidadeFrete, "CODIGO"); };
    Sql("UPDATE TALVO_VEN.PARAMETROS SET VERSAO_XML_NFE = NULL");
    Novo("1", "401", [&](Editor& editor) {
        EXPECT_EQ(modalidades(editor), (std::vector<Variant>{"C", "F", "2", "3", "4", "9"}));
        auto& t = editor.Transporte;
        user.Pick(t.cbModalidadeFrete, "1 - Por conta do Destinatário (FOB)");
        EXPECT_EQ(editor.MainTable["TIPO_FRETE"].AsString(), "F");

        ExpectLookup(4);
        user.Click(t.b_origem);
        EXPECT_EQ(editor.MainTable["CID_ORIG_DESC"].AsString(), "Bauru");
        user.TypeAndLeave(t.edtOrigemFrete, "999");
        EXPECT_TRUE(editor.MainTable["CID_ORIG_DESC"].IsNull());
        user.TypeAndLeave(t.edtDestinoFrete, "6");
        EXPECT_EQ(editor.MainTable["CID_DEST_DESC"].AsString(), "Campo Grande");

        // The air modality carries no plate; the lookup searches the descriptions.
        ExpectLookup("04", "Aér");
        user.Click(t.b_modalidade_transporte);
        EXPECT_EQ(editor.MainTable["DESCRICAO_MODALIDADE_TRANSP"].AsString(), "Aéreo");
        EXPECT_FALSE(t.edtPlaca.Visible());
    });
    Sql("UPDATE TALVO_VEN.PARAMETROS SET VERSAO_XML_NFE = '4.00'");
    Novo("1", "401", [&](Editor& editor) {
        EXPECT_EQ(modalidades(editor), (std::vector<Variant>{"C", "F", "2", "3", "4", "5", "9"}));
    });
}

TEST_F(Referencias, AFreightCategorysTransportModalityComesWithItsDescriptionAndItsPlate)
{
    // The freight category sets the road modality of its CT-e, which carries a plate.
    Novo("3", "401", [&](Editor& editor) {
        EXPECT_EQ(editor.MainTable["CODIGO_MODALIDADE_TRANSPORTE"].AsString(), "01");
        EXPECT_EQ(editor.MainTable["DESCRICAO_MODALIDADE_TRANSP"].AsString(), "Rodoviário");
        EXPECT_EQ(editor.MainTable["UTILIZA_PLACA"].AsInteger(), 1);
        EXPECT_TRUE(editor.Transporte.edtPlaca.Visible());
    });
}

TEST_F(Referencias, AModalityWhoseFlagIsUnsetCarriesNoPlate)
{
    Sql("INSERT INTO TALVO_MAT.MODALIDADE_TRANSPORTE (ID_MODALIDADE_TRANSPORTE, CODIGO_MODALIDADE_TRANSPORTE, "
        "DESCRICAO_MODALIDADE_TRANSP, UTILIZA_PLACA) VALUES (3, '02', 'Aquaviário', NULL)");
    Novo("3", "401", [&](Editor& editor) {
        ASSERT_TRUE(editor.Transporte.edtPlaca.Visible());
        user.TypeAndLeave(editor.Transporte.edtModalidadeTransporte, "02");
        EXPECT_EQ(editor.MainTable["DESCRICAO_MODALIDADE_TRANSP"].AsString(), "Aquaviário");
        EXPECT_TRUE(editor.MainTable["UTILIZA_PLACA"].IsNull());
        EXPECT_FALSE(editor.Transporte.edtPlaca.Visible());
        EXPECT_FALSE(editor.Transporte.lbPlaca.Visible());
    });
}

TEST_F(Referencias, TheModelIsChosenByItsDescriptionAndFormatsTheSeries)
{
    Novo("3", "401", [&](Editor& editor) {
        auto& c = editor.Cabecalho;
        ExpectLookup("57", "Conhecimento");
        user.Click(c.B_ModeloDocumento);
        EXPECT_EQ(editor.MainTable["DESCRICAO_MODELO_DOCUMENTO"].AsString(), "Conhecimento de Transporte Eletrônico");
        user.TypeAndLeave(c.DBEdit3, "1");
        EXPECT_EQ(editor.MainTable["SERIE"].AsString(), "001");
    });
}

TEST_F(Referencias, AReturnsDatesAreLockedWhileABulletinIsLinkedToANoteThatPrintsIt)
{
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET IMPRIME_NOTA_DEVOLUCAO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 2");
    // Bulletin 31 brings back part of order 2, which went out as note 5002.
    Sql("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE) VALUES (952, 5002, 2, 1, 104)");
    Sql("INSERT INTO TALVO_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, OPERACAO, DATA, "
        "NOTA_ENTRADA, SEQUENCIAL_NOTA_ENTRADA) VALUES (31, 2, 'P', TRUNC(SYSDATE) - 2, 1, 111)");
    Altera(111, [&](Editor& editor) {
        auto& c = editor.Cabecalho;
        user.Expect("Não é possível alterar a \"Data de Entrada\", pois existe Boletim de Ocorrencia vinculado na Nota "
                    "de Entrada ");
        user.Click(c.DBDateEdit1);
        EXPECT_TRUE(c.DBDateEdit1.ReadOnly());
        user.Expect("Não é possível alterar a \"Data de Emissão\", pois existe Boletim de Ocorrencia vinculado na Nota "
                    "de Entrada ");
        user.Click(c.dbDataEmissao);
        EXPECT_TRUE(c.dbDataEmissao.ReadOnly());
        user.Close(editor);
    });
}

TEST_F(Referencias, ANotePaidByAFreightLetterShowsTheLetterAndItsCte)
{
    Sql("INSERT INTO TALVO_FIS.CTE (ID_CTE, CODIGO_EMPRESA, NUMERO_DOCUMENTO, SERIE, CHAVE_ACESSO, "
        "VALOR_PRESTACAO_SERVICO_TOTAL) VALUES (951, 1, 7781, '1', '35251226541839000120570010000077811000077812', "
        "1480)");
    Sql("INSERT INTO TALVO_FIS.CTE_CARTA_FRETE (SEQUENCIAL_CARTA_FRETE, ID_CTE, TOTAL_SUBCONTRATACAO) "
        "VALUES (51, 951, 1350.5)");
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET SEQUENCIAL_CARTA_FRETE = 51 WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    Altera(101, [&](Editor& editor) {
        ASSERT_TRUE(editor.Direito.gbCartaFrete.Visible());
        EXPECT_EQ(editor.Direito.txtNumeroCartaFrete.Text(), "17781");
        EXPECT_EQ(editor.Direito.txtValorCartaFrete.Text(), "1.350,50");
        EXPECT_EQ(editor.Direito.txtValorCTe.Text(), "1.480,00");
        EXPECT_EQ(editor.Direito.txtNumeroCTe.Text(), "7781");
        EXPECT_EQ(editor.Direito.txtChaveCTe.Text(), "35251226541839000120570010000077811000077812");
        user.Close(editor);
    });
    Altera(102, [&](Editor& editor) {
        EXPECT_FALSE(editor.Direito.gbCartaFrete.Visible());
        EXPECT_FALSE(editor.Q_CartaFrete.Active());
        user.Expect("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", Answer::Yes);
        user.Close(editor);
    });
}
