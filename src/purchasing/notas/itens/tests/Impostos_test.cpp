// The item's taxes as a user types them: the monophasic fuel ICMS, the IPI and PIS/COFINS situations with their
// rates, and the credit codes the CFOP allows.
#include "purchasing/notas/itens/RotinasEntrada.h"
#include "purchasing/notas/itens/tests/Itens.h"
#include "purchasing/notas/regras/U_MsgRegraNaoLocalizada.h"
#include "purchasing/notas/regras/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "testing/Geometry.h"
#include "testing/GridTexts.h"

namespace {

struct Impostos : Itens {
    void SetUp() override
    {
        Itens::SetUp();
        Sql("UPDATE TALVO_FIS.EMPRESA SET ALIQ_PIS_NAO_CUMULATIVO = 1.65, ALIQ_COFINS_NAO_CUMULATIVO = 7.6 "
            "WHERE CODIGO_EMPRESA = 1");
    }
    /// Material 901 stands for a diesel of the fuel agency's code 420102004: 1,20 a unit and a blend of 27 % from
    /// last month.
    void Combustivel(double mistura = 27)
    {
        Sql("UPDATE TALVO_VEN.PRODUTO SET TRIBUTACAO_MONOFASICA = 1 WHERE CODIGO_MATERIAL = 901");
        Sql("UPDATE TALVO_MAT.MATERIAL SET CODIGO_PRODUTO_ANP = '420102004' WHERE CODIGO_MATERIAL = 901");
        Sql("INSERT INTO TALVO_VEN.ADREM_COMBUSTIVEL (CODIGO_MATERIAL, DATA_INICIO, ALIQUOTA_ADREM, INDICE_MISTURA) "
            "VALUES (901, TRUNC(SYSDATE) - 30, 1.2, " +
            QString::number(mistura) + ")");
    }
    /// The fuel bought from another state, the quantity at 5,00.
    void DigitaCombustivel(Item& item, const QString& quantidade)
    {
        user.TypeAndLeave(item.DBEdit18, "2101");
        Digita(item, quantidade, "5,00");
    }
};

} // namespace

TEST_F(Impostos, AFuelWithItsBlendRetainedGetsTheMonophasicAmounts)
{
    Combustivel();
    NovoItem([&](Item& item) {
        DigitaCombustivel(item, "1000");
        // The situation takes the digits 0 to 9 alone, not those of another script.
        user.TypeAndLeave(item.DBEdit20, QString::fromUtf8("0\u0661\uFF1215"));
        EXPECT_EQ(item.MainTable["CODIGO_SITUACAO_TRIBUTARIA"].AsString(), "015");
        EXPECT_TRUE(item.TSMonofasico.Visible());
        EXPECT_EQ(item.lbAliquotaIcms.Caption(), "Valor ad rem");
        EXPECT_EQ(item.lbBaseIcms.Caption(), "Base ICMS Monofásico");
        // 1000 less the blend of 27 % is 730 at 1,20: 876,00; retained 0,27 × 730 / 0,73 = 270.
        EXPECT_DOUBLE_EQ(item.MainTable["ICMS"].AsFloat(), 1.2);
        EXPECT_DOUBLE_EQ(item.MainTable["BASE_CALCULO_ICMS"].AsFloat(), 730);
        EXPECT_DOUBLE_EQ(item.MainTable["VALOR_ICMS_NFE"].AsFloat(), 876);
        EXPECT_DOUBLE_EQ(item.MainTable["QBCMONORETEN"].AsFloat(), 270);
        EXPECT_FALSE(item.Edt_qBCMonoRet.Enabled());

        user.OpenTab(item.TSMonofasico);
        user.TypeAndLeave(item.BEdt_adRemICMSReten, "1,1");
        EXPECT_DOUBLE_EQ(item.MainTable["VICMSMONORETEN"].AsFloat(), 297); // 270 × 1,10
        user.TypeAndLeave(item.Edt_PercentualDestino, "50");
        EXPECT_DOUBLE_EQ(item.MainTable["VICMSMONORETEN"].AsFloat(), 148.5);
        user.Screenshot(item);

        // A typed retained value stays through the recomputation, and comes back when its box is unticked.
        user.Check(item.CkB_LiberavICMSMonoReten);
        user.TypeAndLeave(item.Edt_vICMSMonoReten, "100,00");
        user.TypeAndLeave(item.Edt_PercentualDestino, "2");
        EXPECT_DOUBLE_EQ(item.MainTable["VICMSMONORETEN"].AsFloat(), 100);
        user.Check(item.CkB_LiberavICMSMonoReten, false);
        EXPECT_DOUBLE_EQ(item.MainTable["VICMSMONORETEN"].AsFloat(), 594); // 297 × 2
        user.TypeAndLeave(item.DBEdit38, "049");
        user.Click(item.B_Grava);
    });
    EXPECT_DOUBLE_EQ(DoItem("VICMSMONORETEN").AsFloat(), 594);
    EXPECT_DOUBLE_EQ(DoItem("PERCENTUAL_INDICE_MISTURA").AsFloat(), 27);
}

TEST_F(Impostos, ABlendOfAHundredPercentIsRefusedAndWritesNoMonophasicValue)
{
    Combustivel(100);
    NovoItem([&](Item& item) {
        DigitaCombustivel(item, "1000");
        // Set once the values are left: leaving one works the item's cost out, and with it the differential.
        user.Focus(item.DBEdit20);
        item.MainTable["VICMSMONORETEN"] = 7;
        item.MainTable["BASE_DIFERENCIAL_ALIQUOTA"] = 8;
        user.Expect("O Percentual do Índice de Mistura (PERCENTUAL_INDICE_MISTURA) deve ser menor que 100%! Por "
                    "favor, verifique!");
        user.TypeAndLeave(item.DBEdit20, "015");
        EXPECT_DOUBLE_EQ(item.MainTable["VICMSMONORETEN"].AsFloat(), 7);
        EXPECT_DOUBLE_EQ(item.MainTable["BASE_DIFERENCIAL_ALIQUOTA"].AsFloat(), 8);
        EXPECT_TRUE(item.DBEdit20.Focused());
        item.MainTable->Cancel();
        user.Close(item);
    });
}

TEST_F(Impostos, TheOtherMonophasicSituationsAndAnUnmarkedOne)
{
    Combustivel();
    NovoItem([&](Item& item) {
        DigitaCombustivel(item, "500");
        // Own operation: 500 at 1,20.
        user.TypeAndLeave(item.DBEdit20, "002");
        EXPECT_DOUBLE_EQ(item.MainTable["VALOR_ICMS_NFE"].AsFloat(), 600);
        EXPECT_FALSE(item.DBEdit16.Enabled());
        // Deferred collection: 600,00 of the operation, 40 % of it deferred (240,00), 360,00 left to the item.
        user.TypeAndLeave(item.DBEdit20, "053");
        EXPECT_DOUBLE_EQ(item.MainTable["VICMSMONOOP"].AsFloat(), 600);
        ASSERT_TRUE(item.edtIcmsDiferido.Enabled());
        EXPECT_EQ(item.edtIcmsDiferido.BackColor(), Color::Window);
        user.TypeAndLeave(item.edtIcmsDiferido, "40");
        EXPECT_DOUBLE_EQ(item.MainTable["VICMSMONODIF"].AsFloat(), 240);
        EXPECT_DOUBLE_EQ(item.MainTable["VALOR_ICMS_NFE"].AsFloat(), 360);
        // Retained before: the item carries no ICMS of its own.
        user.TypeAndLeave(item.DBEdit20, "061");
        EXPECT_DOUBLE_EQ(item.MainTable["VALOR_ICMS_NFE"].AsFloat(), 0);
        EXPECT_DOUBLE_EQ(item.MainTable["QBCMONORET"].AsFloat(), 500);
        EXPECT_DOUBLE_EQ(item.MainTable["VICMSMONORET"].AsFloat(), 600);
        EXPECT_TRUE(item.Edt_adRemICMSRet.Enabled());
        // A situation without deferral locks the deferred rate and takes it back.
        EXPECT_FALSE(item.edtIcmsDiferido.Enabled());
        EXPECT_EQ(item.edtIcmsDiferido.BackColor(), Color::Locked);
        EXPECT_DOUBLE_EQ(item.MainTable["ICMS_DIFERIDO"].AsFloat(), 0);
        // An ordinary situation clears the monophasic columns and the captions.
        user.TypeAndLeave(item.DBEdit20, "000");
        EXPECT_DOUBLE_EQ(item.MainTable["VICMSMONORET"].AsFloat(), 0);
        EXPECT_EQ(item.MainTable["MOTREDADREM"].AsInteger(), 9);
        EXPECT_EQ(item.lbAliquotaIcms.Caption(), "Alíquota");
        item.MainTable->Cancel();
        user.Close(item);
    });
}

TEST_F(Impostos, OnlyTheFieldsASituationFreesForTypingShowTheFreedValuesColours)
{
    Combustivel();
    NovoItem([&](Item& item) {
        DigitaCombustivel(item, "1000");
        user.TypeAndLeave(item.DBEdit20, "015");
        user.TypeAndLeave(item.DBEdit38, "049");
        user.OpenTab(item.TSMonofasico);
        // Subject to retention: its quantity is typed on yellow while its box is ticked, and locked in grey otherwise.
        user.Check(item.CkB_Libera_qBCMonoReten);
        EXPECT_EQ(item.BEdt_qBCMonoReten.BackColor(), CorLiberado);
        EXPECT_EQ(item.BEdt_qBCMonoReten.FontColor(), Color::Black);
        EXPECT_EQ(item.Edt_vICMSMonoReten.BackColor(), Color::Locked);
        EXPECT_EQ(item.Edt_vICMSMonoReten.FontColor(), Color::Gray);
        user.Click(item.B_Grava);
    });
    // A stored item of this situation whose retained-before quantity was freed: that field opens typed in the window
    // colour, as the situation does not free it.
    Sql("UPDATE TALVO_MAT.ITEM_ENTRADA SET LIBERA_QBCMONORET = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    ReabreNota(
        [&](Item& item) {
            EXPECT_TRUE(item.Edt_qBCMonoRet.Enabled());
            EXPECT_EQ(item.Edt_qBCMonoRet.BackColor(), Color::Window);
            EXPECT_FALSE(item.Edt_vICMSMonoRet.Enabled());
            EXPECT_EQ(item.Edt_vICMSMonoRet.BackColor(), Color::Locked);
            EXPECT_EQ(item.BEdt_qBCMonoReten.BackColor(), CorLiberado);
        },
        false);
}

TEST_F(Impostos, APisCofinsSituationBringsTheCompanysRatesAndTheIpiItsValue)
{
    NovoItem([&](Item& item) {
        user.TypeAndLeave(item.DBEdit18, "2101");
        user.TypeAndLeave(item.DBEdit20, "000");
        Digita(item, "10", "10,00");
        user.OpenTab(item.TSPISCOFINS);
        user.TypeAndLeave(item.DBEdit51, "50");
        EXPECT_EQ(item.txtSituacaoPis.Caption(),
                  SelectValue("SELECT DESCRICAO FROM TALVO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS "
                              "WHERE CODIGO_SITUACAO_PIS_COFINS = '50'")
                      .AsString());
        EXPECT_DOUBLE_EQ(item.MainTable["ALIQUOTA_PERCENTUAL_PIS"].AsFloat(), 1.65);
        EXPECT_DOUBLE_EQ(item.MainTable["VALOR_PIS_NFE"].AsFloat(), 1.65);
        EXPECT_DOUBLE_EQ(item.MainTable["VALOR_COFINS_NFE"].AsFloat(), 7.6);
        EXPECT_TRUE(item.cbPis.Checked());
        EXPECT_FALSE(item.cbPis.Enabled());
        // A rate typed by hand stays while the same situation is entered again.
        user.TypeAndLeave(item.DBEdit53, "2");
        EXPECT_DOUBLE_EQ(item.MainTable["VALOR_PIS_NFE"].AsFloat(), 2);
        user.TypeAndLeave(item.DBEdit51, "50");
        EXPECT_DOUBLE_EQ(item.MainTable["ALIQUOTA_PERCENTUAL_PIS"].AsFloat(), 2);
        // Without a credit, the four fields are locked at 0.
        user.TypeAndLeave(item.DBEdit51, "70");
        EXPECT_FALSE(item.DBEdit53.Enabled());
        EXPECT_DOUBLE_EQ(item.MainTable["VALOR_PIS_NFE"].AsFloat(), 0);
        // A credit base the CFOP does not allow is refused with the CFOP as a plain number.
        user.Expect("Base de Crédito não permitido para o CFOP 2101! ");
        user.TypeAndLeave(item.DBEdit49, "14");
        EXPECT_TRUE(item.DBEdit49.Focused());
        user.TypeAndLeave(item.DBEdit49, "2");

        user.OpenTab(item.TSIPI);
        user.TypeAndLeave(item.DBEdit38, "000");
        user.TypeAndLeave(item.DBEdit5, "10");
        EXPECT_DOUBLE_EQ(item.MainTable["VALOR_IPI_NFE"].AsFloat(), 10);
        // Once as the new code frees the value, once as the code is checked.
        for (int vez = 0; vez < 2; ++vez)
            user.Expect("Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor "
                        "verifique!");
        user.TypeAndLeave(item.DBEdit38, "050");
        EXPECT_TRUE(item.DBEdit38.Focused());
        user.TypeAndLeave(item.DBEdit38, "000");

        // The service tax on the goods' 100,00 at 5 %.
        user.OpenTab(item.TSISS);
        user.TypeAndLeave(item.DBEdit59, "5");
        EXPECT_DOUBLE_EQ(item.MainTable["BASE_CALCULO_ISS"].AsFloat(), 100);
        EXPECT_DOUBLE_EQ(item.MainTable["VALOR_ISS"].AsFloat(), 5);
        item.MainTable->Cancel();
        user.Close(item);
    });
}

TEST_F(Impostos, TheRateDifferentialOfAnItemFromAnotherState)
{
    Sql("UPDATE TALVO_MAT.FORNECEDOR SET FORMA_CALCULO_DIFAL = 'D' WHERE CODIGO_FORNECEDOR = 401");
    Sql("UPDATE TALVO_MAT.PARAMETRO_MATERIAIS SET MARCAR_AUTO_NOTA_ENTRADA_DIFAL = 1 WHERE CODIGO_EMPRESA = 1");
    NovoItem([&](Item& item) {
        EXPECT_FALSE(item.tbDifal.Visible());
        user.TypeAndLeave(item.DBEdit18, "2101");
        EXPECT_TRUE(item.tbDifal.Visible());
        user.TypeAndLeave(item.DBEdit20, "000");
        user.TypeAndLeave(item.DBEdit4, "12");
        Digita(item, "10", "100,00");
        user.TypeAndLeave(item.Edt_AliquotaEstadoOrigem, "12");
        user.TypeAndLeave(item.DBEdit37, "18");
        EXPECT_DOUBLE_EQ(item.MainTable["DIFERENCIAL_ALIQUOTA"].AsFloat(), 6);
        EXPECT_TRUE(item.cbxDifAliquota.Checked());
        // The double base: (1000 − 120) / 0,82 = 1073,17, at 18 % less the origin's 120,00.
        EXPECT_DOUBLE_EQ(item.MainTable["BASE_DIFERENCIAL_ALIQUOTA"].AsFloat(), 1073.17);
        EXPECT_DOUBLE_EQ(item.MainTable["VALOR_DIFERENCIAL_ALIQUOTA"].AsFloat(), 73.17);

        user.OpenTab(item.tbDifal);
        user.TypeAndLeave(item.edtDifaAliquotaUFDestino, "18");
        user.TypeAndLeave(item.edtDifaAliquotaInterestadual, "12");
        user.TypeAndLeave(item.edtDifaPercentualPobreza, "2");
        user.Click(item.btnCalculoDifal);
        EXPECT_DOUBLE_EQ(item.MainTable["DIFAL_BASE_ICMS_DESTINO"].AsFloat(), 1100);
        EXPECT_DOUBLE_EQ(item.MainTable["DIFAL_VALOR_COMBATE_POBREZA"].AsFloat(), 20);
        EXPECT_DOUBLE_EQ(item.MainTable["DIFAL_VALOR_ICMS_DESTINO"].AsFloat(), 80);
        EXPECT_DOUBLE_EQ(item.MainTable["DIFAL_VALOR_ICMS_INICIO"].AsFloat(), 0);
        user.Screenshot(item);

        // A destination rate of 100 % is refused and writes none of the shares, but the form stays.
        item.MainTable["FORMA_CALCULO_DIFAL"].Clear();
        user.TypeAndLeave(item.edtDifaAliquotaUFDestino, "100");
        user.Expect("A Alíquota UF Término (DIFAL_ALIQUOTA_ICMS_DESTINO) deve ser menor que 100%! Por favor, "
                    "verifique!");
        user.Click(item.btnCalculoDifal);
        EXPECT_DOUBLE_EQ(item.MainTable["DIFAL_BASE_ICMS_DESTINO"].AsFloat(), 1100);
        EXPECT_EQ(item.MainTable["FORMA_CALCULO_DIFAL"].AsString(), "D");

        // Without the destination's rate the shares are cleared, with a warning.
        user.TypeAndLeave(item.edtDifaAliquotaUFDestino, "0");
        user.Expect("A Alíquota UF Término não foi informada.\rPor Favor Verifique!");
        user.Click(item.btnCalculoDifal);
        EXPECT_DOUBLE_EQ(item.MainTable["DIFAL_BASE_ICMS_DESTINO"].AsFloat(), 0);
        item.MainTable->Cancel();
        user.Close(item);
    });
}

TEST_F(Impostos, UnderAutomaticEntryTaxesTheMaterialBringsItsRules)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE) - 30");
    NovoItem([&](Item& item) {
        Digita(item, "10", "10,00");
        // Chilled beef from Mato Grosso do Sul: its own ICMS rule, the supplier's IPI and the inputs' PIS/COFINS.
        EXPECT_EQ(item.MainTable["CODIGO_NATUREZA_OPERACAO"].AsInteger(), 2101);
        EXPECT_EQ(item.MainTable["CODIGO_SITUACAO_TRIBUTARIA"].AsString(), "020");
        EXPECT_DOUBLE_EQ(item.MainTable["REDUCAO_ICMS"].AsFloat(), 41.67);
        EXPECT_EQ(item.MainTable["SITUACAO_TRIBUTARIA_IPI"].AsString(), "002");
        EXPECT_EQ(item.MainTable["SITUACAO_TRIBUTARIA_PIS"].AsString(), "50");
        EXPECT_DOUBLE_EQ(item.MainTable["ALIQUOTA_PERCENTUAL_COFINS"].AsFloat(), 7.6);
        EXPECT_EQ(item.MainTable["ID_PARAMETRO_IMP_ENT_ICMS"].AsInteger(), 2);
        EXPECT_FALSE(item.DBEdit20.Enabled());
        EXPECT_FALSE(item.DBEdit4.Enabled());
        EXPECT_EQ(item.txtSituacaoIpi.BackColor(), Color::Locked);
        EXPECT_TRUE(item.btnVisualizaRegrasImpostos.Visible());

        user.ExpectModal<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>(
            [&](TF_Nota_Entrada_Detalhe_Item_RegrasImposto& regras) {
                EXPECT_EQ(regras.vID_ParametroIPI, 2);
                ASSERT_TRUE(regras.Q_ICMS.Locate({{"CAMPO", "CST"}}));
                EXPECT_EQ(regras.Q_ICMS["VALOR"].AsString(), "020");
                EXPECT_EQ(CellOf(regras.grdICMS, {"CAMPO", "Alíq.ad rem ICMS Retido Ant."}, "CAMPO").hint,
                          "Alíquota ad rem ICMS Retido Anteriormente");
                // The ICMS box is wider than the IPI and PIS/COFINS boxes, which share the rest evenly.
                const int icms = PlaceOnForm(regras.GroupBox3).width(), ipi = PlaceOnForm(regras.GroupBox2).width();
                EXPECT_GT(icms, ipi + 30);
                EXPECT_NEAR(ipi, PlaceOnForm(regras.GroupBox1).width(), 1);
                user.Screenshot(regras);
                user.Close(regras);
            });
        // Its key, as a click: the field keeps the focus.
        const TControl* foco = item.ActiveControl();
        user.Press(Qt::Key_F6);
        EXPECT_EQ(item.ActiveControl(), foco);
        item.MainTable->Cancel();
        user.Close(item);
    });
}

TEST_F(Impostos, AMissingRuleIsToldWithWhatItIsLookedUpBy)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE) - 30");
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET ENQUADRAMENTO = 2, NATUREZA_ESTABELECIMENTO = 5 "
        "WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    Sql("DELETE FROM TALVO_FIS.PARAMETRO_IMP_ENT_PISCOFINS");
    NovoItem([&](Item& item) {
        ExpectLookup(901);
        user.ExpectModal<TF_MsgRegraNaoLocalizada>([&](TF_MsgRegraNaoLocalizada& aviso) {
            EXPECT_EQ(aviso.Caption(), "ATENÇÃO");
            EXPECT_EQ(aviso.lbAviso.FontColor(), Color::Red);
            EXPECT_EQ(aviso.lbAviso.FontSize(), 11);
            EXPECT_TRUE(aviso.gbPISCOFINS.Visible());
            EXPECT_FALSE(aviso.gbICMS.Visible());
            EXPECT_FALSE(aviso.gbIPI.Visible());
            EXPECT_EQ(aviso.txtEnquadramentoPIS.Caption(), "Simples Nacional");
            EXPECT_EQ(aviso.txtNatureza.Caption(), "");
            EXPECT_EQ(aviso.txtNcmPIS.Caption(), "02013000");
            user.Screenshot(aviso);
            user.Click(aviso.cxButton1);
        });
        user.Press(item.DBEdit1, Qt::Key_F3);
        // The fields the rules would fill are cleared and stay locked.
        EXPECT_TRUE(item.MainTable["CODIGO_SITUACAO_TRIBUTARIA"].IsNull());
        EXPECT_FALSE(item.DBEdit51.Enabled());
        EXPECT_TRUE(item.DBEdit1.Focused());
        item.MainTable->Cancel();
        user.Close(item);
    });
}

TEST_F(Impostos, ARetainedStOfAKnownFormatIsTheItemsSt)
{
    NovoItem([&](Item& item) {
        user.TypeAndLeave(item.DBEdit18, "2101");
        user.TypeAndLeave(item.DBEdit20, "000");
        Digita(item, "10", "10,00");
        user.OpenTab(item.TSICMSST);
        // Without a format only the format is chosen.
        EXPECT_TRUE(item.DBLCBFormatoICMSST.Enabled());
        EXPECT_FALSE(item.DbEdtBaseRetido.Enabled());
        EXPECT_FALSE(item.DbEdtValorSAproveitamentoICMSST.Enabled());
        user.Pick(item.DBLCBFormatoICMSST, "ICMS/ST Apurado no Momento da Entrada no Estabelecimento");
        EXPECT_EQ(item.MainTable["FORMATO_ICMS_ST_RETIDO"].AsInteger(), 2);
        EXPECT_TRUE(item.DbEdtBaseRetido.Enabled());
        EXPECT_TRUE(item.DbEdtValorSAproveitamentoICMSST.Enabled());
        user.TypeAndLeave(item.DbEdtValorSAproveitamentoICMSST, "12,34");
        EXPECT_DOUBLE_EQ(item.MainTable["VALOR_ICMS_ST"].AsFloat(), 12.34);
        item.MainTable->Cancel();
        user.Close(item);
    });
}

TEST_F(Impostos, TheDesonerationRateTypedSplitsTheIcmsAndTheCompanysMethodGivesTheValue)
{
    // A category of the special regime frees the desoneration's rate.
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET POSSUI_REGIME_ESPECIAL = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    const auto item500 = [&](std::function<void(Item&)> script) {
        NovoItem([&](Item& item) {
            Tributa(item, "18");
            Digita(item, "10", "50,00");
            EXPECT_DOUBLE_EQ(item.MainTable["BASE_CALCULO_ICMS"].AsFloat(), 500);
            EXPECT_DOUBLE_EQ(item.MainTable["VALOR_ICMS_NFE"].AsFloat(), 90);
            ASSERT_TRUE(item.Edt_AliquotaDesoneracao.Enabled());
            EXPECT_FALSE(item.Edt_ValorDesoneracao.Enabled());
            user.TypeAndLeave(item.Edt_AliquotaDesoneracao, "10");
            script(item);
            item.MainTable->Cancel();
            user.Close(item);
        });
    };
    // Without an invoicing method: 18 % on 500,00 less 10 % is 81,00, and the 9,00 left is desonerated.
    item500([&](Item& item) {
        EXPECT_DOUBLE_EQ(item.MainTable["VALOR_ICMS_NFE"].AsFloat(), 81);
        EXPECT_DOUBLE_EQ(item.MainTable["VALOR_DESONERACAO"].AsFloat(), 9);
        user.TypeAndLeave(item.Edt_AliquotaDesoneracao, "0");
        EXPECT_DOUBLE_EQ(item.MainTable["VALOR_DESONERACAO"].AsFloat(), 0);
    });
    // A company that names its benefits, with one for the situation 000, and figures the desoneration on the base:
    // 10 % of 500,00, for the reason "other" (9).
    Sql("UPDATE TALVO.CONFIG_TALVO SET CALCULO_FATURAMENTO = 'METODO_M'");
    Sql("UPDATE TALVO_FIS.EMPRESA SET EXIGE_BENEFICIO_FISCAL_ICMS = 1 WHERE CODIGO_EMPRESA = 1");
    Sql("INSERT INTO TALVO_FIS.EMPRESA_BENEFICIO_ICMS (CODIGO_EMPRESA, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_BENEFICIO) "
        "VALUES (1, '000', 'SP840000')");
    item500([&](Item& item) {
        EXPECT_DOUBLE_EQ(item.MainTable["VALOR_DESONERACAO"].AsFloat(), 50);
        EXPECT_EQ(item.MainTable["MOTIVO_DESONERACAO_ICMS"].AsString(), "9");
        user.Screenshot(item, "TF_Nota_Entrada_Detalhe_Item_Novo_desoneracao");
    });
}

TEST_F(Impostos, ASavedItemTakesTheRulesInForceWhenItsMaterialIsLeftAgain)
{
    GravaItemInterestadual();
    EXPECT_EQ(DoItem("CODIGO_SITUACAO_TRIBUTARIA").AsString(), "000");
    // The company switches the entry-tax rules on after the item was typed; passing through the material brings them
    // in, though the material did not change.
    Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE) - 30");
    ReabreNota(
        [&](Item& item) {
            user.Focus(item.DBEdit1);
            user.Press(Qt::Key_Tab);
            EXPECT_EQ(item.MainTable["CODIGO_SITUACAO_TRIBUTARIA"].AsString(), "020");
            EXPECT_EQ(item.MainTable["ID_PARAMETRO_IMP_ENT_ICMS"].AsInteger(), 2);
            EXPECT_FALSE(item.DBEdit20.Enabled());
            item.MainTable->Cancel();
        },
        false);
}

TEST_F(Impostos, ANewPriceFreesATypedDesoneration)
{
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET POSSUI_REGIME_ESPECIAL = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    NovoItem([&](Item& item) {
        Tributa(item, "18");
        Digita(item, "10", "50,00");
        user.TypeAndLeave(item.Edt_AliquotaDesoneracao, "10");
        user.Check(item.chkLiberadaValorDesoneracao);
        user.TypeAndLeave(item.Edt_ValorDesoneracao, "20,00");
        // The same price leaves the typed value; another one frees it.
        user.TypeAndLeave(item.DBEdit3, "50,00");
        EXPECT_TRUE(item.chkLiberadaValorDesoneracao.Checked());
        user.TypeAndLeave(item.DBEdit3, "60,00");
        EXPECT_FALSE(item.chkLiberadaValorDesoneracao.Checked());
        EXPECT_FALSE(item.Edt_ValorDesoneracao.Enabled());
        item.MainTable->Cancel();
        user.Close(item);
    });
}

// Under a method that relieves SUFRAMA first, only a registration shown valid on the entry date relieves the ICMS, for
// SUFRAMA (7). One without a validity date counts as none: the tax-type rules apply, and without a benefit the company
// relieves nothing.
TEST_F(Impostos, ASuframaRegistrationRelievesTheIcmsOnlyUpToItsValidityDate)
{
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET POSSUI_REGIME_ESPECIAL = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    Sql("UPDATE TALVO.CONFIG_TALVO SET CALCULO_FATURAMENTO = 'METODO_M'");
    const struct {
        const char* validade;
        double valor;
        const char* motivo;
    } casos[] = {
        {"NULL", 0, ""},
        {"(SELECT DATA_ENTRADA - 1 FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 101)", 0, ""},
        {"(SELECT DATA_ENTRADA FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 101)", 50, "7"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.validade);
        Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET CODIGO_CLIENTE = 104 WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
        Sql(QString("UPDATE TALVO_FIN.CLIENTE SET SUFRAMA = '200400500', DATA_VALIDADE_SUFRAMA = %1 "
                    "WHERE CODIGO_CLIENTE = 104")
                .arg(caso.validade));
        NovoItem([&](Item& item) {
            Tributa(item, "18");
            Digita(item, "10", "50,00");
            user.TypeAndLeave(item.Edt_AliquotaDesoneracao, "10");
            EXPECT_DOUBLE_EQ(item.MainTable["VALOR_DESONERACAO"].AsFloat(), caso.valor);
            EXPECT_EQ(item.MainTable["MOTIVO_DESONERACAO_ICMS"].AsString(), caso.motivo);
            item.MainTable->Cancel();
            user.Close(item);
        });
        // The list holds the note as it read it: the next case reads it anew.
        F_Nota_Entrada_Novo.Free();
    }
}
