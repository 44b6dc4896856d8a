#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Processos.h"
#include "purchasing/notas/itens/tests/Itens.h"

namespace {

/// An item of 1.000,00 with 50,00 of expenses and 30,00 of the note's discount, retained as a cleaning service under
/// tax type 41 (11 %, or 3,5 % on gross revenue; 4, 3 and 2 % for special retirement).
struct Previdencia : Itens {
    void Digita(Item& item, bool semDesconto = false)
    {
        Tributa(item);
        Itens::Digita(item, "10", "100,00");
        if (semDesconto)
            user.Check(item.cbNaoConsideraDesconto);
        user.OpenTab(item.Previdencia.tbPrevidencia);
        item.MainTable["DESPESAS_ACESSORIAS"] = 50;
        item.MainTable["DESCONTO_NOTA"] = 30;
    }
};

TEST_F(Previdencia, TheRetentionTakesTheItemsBaseAndTheTypesRatesAndItsProcessesLowerTheTotal)
{
    NovoItem([&](Item& item) {
        Digita(item);
        TPrevidenciaItem& p = item.Previdencia;
        EXPECT_FALSE(p.edtTipoImposto.Enabled());
        user.Check(p.chkPossuiContribuicao);
        EXPECT_TRUE(p.edtTipoImposto.Enabled());
        EXPECT_DOUBLE_EQ(item.MainTable["PREV_BASE_CALCULO"].AsFloat(), 1020);
        // A retention is not saved without its tax type and service.
        user.Expect("Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do item da Nota de "
                    "Entrada!");
        user.Click(item.B_Grava);
        EXPECT_TRUE(item.Visible());
        EXPECT_TRUE(DoItem("CODIGO_MATERIAL").IsNull());

        user.TypeAndLeave(p.edtTipoImposto, "41");
        EXPECT_EQ(p.txtTipoImposto.Caption(), "INSS RETIDO");
        EXPECT_DOUBLE_EQ(item.MainTable["PREV_ALIQUOTA"].AsFloat(), 11);
        EXPECT_DOUBLE_EQ(item.MainTable["PREV_RETENCAO_PRINCIPAL"].AsFloat(), 112.2);
        user.TypeAndLeave(p.edtTipoServico, "100000001");
        EXPECT_EQ(p.txtTipoServico.Caption(), "Limpeza, conservação ou zeladoria");

        user.OpenTab(p.tbAdicional);
        user.TypeAndLeave(p.edt15Anos, "500");
        EXPECT_DOUBLE_EQ(item.MainTable["PREV_RETENCAO_ADICIONAL"].AsFloat(), 20);
        EXPECT_DOUBLE_EQ(item.MainTable["PREV_TOTAL_GERAL"].AsFloat(), 132.2);
        user.Screenshot(item, "TF_Nota_Entrada_Detalhe_Item_Novo_previdencia");

        // Two processes of 100,00 and 12,20 free the main retention; the item is stored first.
        user.OpenTab(p.tbPrincipal);
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Item_Processos>([&](TF_Nota_Entrada_Detalhe_Item_Processos& dialogo) {
            for (const char* valor : {"100", "12,20"}) {
                ExpectLookup(1);
                user.Click(dialogo.b_add_obj_custo_empenho);
                user.TypeInCell(dialogo.grdProcessosItemEntrada, "VALOR", valor);
            }
            // A lookup left without a choice leaves no empty row.
            ExpectLookup(Variant());
            user.Click(dialogo.b_add_obj_custo_empenho);
            EXPECT_EQ(dialogo.qryItemProcesso.RecordCount(), 2);
            // Both buttons answer their keys, from the grid, as a click.
            user.Focus(dialogo.grdProcessosItemEntrada);
            ExpectLookup(1);
            user.Press(Qt::Key_Insert, Qt::ControlModifier);
            EXPECT_EQ(dialogo.qryItemProcesso.RecordCount(), 3);
            user.Press(Qt::Key_Delete, Qt::ControlModifier);
            EXPECT_EQ(dialogo.qryItemProcesso.RecordCount(), 2);
            EXPECT_TRUE(dialogo.grdProcessosItemEntrada.Focused());
            user.Screenshot(dialogo);
            user.Click(dialogo.B_Sair);
        });
        // Its key, as a click, from the field that has the focus.
        const TControl* foco = item.ActiveControl();
        user.Press(Qt::Key_F7);
        EXPECT_EQ(item.ActiveControl(), foco);
        EXPECT_DOUBLE_EQ(item.MainTable["PREV_VALOR_PROCESSO_PRINCIPAL"].AsFloat(), 112.2);
        EXPECT_DOUBLE_EQ(item.MainTable["PREV_TOTAL_PRINCIPAL"].AsFloat(), 0);
        user.Click(item.B_Grava);
    });
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_MAT.ITEM_ENTRADA_PROCESSO P, TALVO_MAT.ITEM_ENTRADA I"
                          " WHERE P.SEQUENCIAL_ITEM_ENTRADA = I.SEQUENCIAL_ITEM_ENTRADA AND P.TIPO = 'P'"
                          " AND I.SEQUENCIAL_NOTA_ENTRADA = 101")
                  .AsInteger(),
              2);
    EXPECT_DOUBLE_EQ(DoItem("PREV_RETENCAO_PRINCIPAL").AsFloat(), 112.2);
}

TEST_F(Previdencia, NoRoadThatSavesTheItemStoresARetentionWithoutItsTypes)
{
    // "Grava", "Novo", and the close's question answered Yes: each refuses and leaves the item open and unsaved.
    const QString recusa =
        "Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do item da Nota de Entrada!";
    const std::function<void(Item&)> caminhos[] = {
        [&](Item& item) {
            user.Expect(recusa);
            user.Click(item.B_Grava);
        },
        [&](Item& item) {
            user.Expect(recusa);
            user.Click(item.B_Novo);
        },
        [&](Item&) {
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::Yes);
            user.Expect(recusa);
            user.Press(Qt::Key_Escape);
        },
    };
    for (const auto& grava : caminhos)
        NovoItem([&](Item& item) {
            Digita(item);
            user.Check(item.Previdencia.chkPossuiContribuicao);
            grava(item);
            EXPECT_TRUE(item.Visible());
            EXPECT_TRUE(DoItem("CODIGO_MATERIAL").IsNull());
            item.MainTable->Cancel();
            user.Close(item);
        });
}

TEST_F(Previdencia, ASupplierOnGrossRevenueHasTheCprbRateAndATypedRetentionStandsWhileReleased)
{
    Sql("UPDATE TALVO_MAT.FORNECEDOR SET PREVIDENCIA_SOBRE_RECEITA_BRU = 1 WHERE CODIGO_FORNECEDOR = 401");
    NovoItem([&](Item& item) {
        Digita(item, true);
        TPrevidenciaItem& p = item.Previdencia;
        user.Check(p.chkPossuiContribuicao);
        EXPECT_DOUBLE_EQ(item.MainTable["PREV_BASE_CALCULO"].AsFloat(), 1050);
        user.TypeAndLeave(p.edtTipoImposto, "41");
        EXPECT_DOUBLE_EQ(item.MainTable["PREV_ALIQUOTA"].AsFloat(), 3.5);
        EXPECT_DOUBLE_EQ(item.MainTable["PREV_RETENCAO_PRINCIPAL"].AsFloat(), 36.75);

        user.Check(p.chkLiberaRetencaoPrincipal);
        user.TypeAndLeave(p.edtPrincipalRetApurada, "40");
        user.TypeAndLeave(p.edtPrevBaseCalculo, "2000");
        EXPECT_DOUBLE_EQ(item.MainTable["PREV_RETENCAO_PRINCIPAL"].AsFloat(), 40);
        user.Check(p.chkLiberaRetencaoPrincipal, false);
        EXPECT_DOUBLE_EQ(item.MainTable["PREV_RETENCAO_PRINCIPAL"].AsFloat(), 70);

        // A type that does not exist.
        user.Expect("Código tipo imposto informado não foi encontrado.\r Verifique o cadastro de Tipo Imposto!");
        user.TypeAndLeave(p.edtTipoImposto, "40");
        EXPECT_TRUE(p.edtTipoImposto.Focused());
        user.TypeAndLeave(p.edtTipoImposto, "41");
        user.TypeAndLeave(p.edtTipoServico, "100000001");
        user.Click(item.B_Grava);
    });
}

} // namespace

namespace {

// The totals are worked from the retention, and are no change of the user's: an item opened and left as it was asks
// nothing, on an open note as on a closed one, whose item can be looked at only.
TEST_F(Previdencia, AnItemOpenedShowsTheTotalsOfItsRetentionAndClosesUnchanged)
{
    GravaItemInterestadual();
    Sql("UPDATE TALVO_MAT.ITEM_ENTRADA SET PREV_POSSUI_CONTRIBUICAO = 1, PREV_BASE_CALCULO = 1000, PREV_RETENCAO_PRINCIPAL = 110,"
        " PREV_RETENCAO_SUBCONTRATADO = 10, PREV_RETENCAO_ADICIONAL = 20 WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    for (const char* situacao : {"A", "F"}) {
        SCOPED_TRACE(situacao);
        Sql(QString("UPDATE TALVO_MAT.NOTA_ENTRADA SET SITUACAO = '%1' WHERE SEQUENCIAL_NOTA_ENTRADA = 101")
                .arg(situacao));
        user.Check(Lista().CkbFechadas);
        user.Click(Lista().btnLocaliza);
        ReabreNota(
            [&](Item& item) {
                EXPECT_EQ(item.MainTable["PREV_TOTAL_PRINCIPAL"].AsFloat(), 100);
                EXPECT_EQ(item.MainTable["PREV_TOTAL_ADICIONAL"].AsFloat(), 20);
                EXPECT_EQ(item.Previdencia.edtTotalGeralPrevidencia.Text(), "120");
            },
            false);
    }
    EXPECT_EQ(DoItem("PREV_RETENCAO_PRINCIPAL").AsFloat(), 110);
}

} // namespace

namespace {

// The processes listed are the head office's, for a company recorded as its branch; an affiliate, or a row that says
// neither, leaves the company with its own.
TEST_F(Previdencia, TheProcessesOfABranchAreThoseOfItsHeadOffice)
{
    GravaItemInterestadual();
    const Variant item = DoItem("SEQUENCIAL_ITEM_ENTRADA");
    Sql("INSERT INTO TALVO_MAT.ITEM_ENTRADA_PROCESSO (ID_ITEM_ENTRADA_PROCESSO, SEQUENCIAL_ITEM_ENTRADA, TIPO,"
        " ID_REINF_PROCESSO_SUSPENSAO, VALOR) VALUES (900, " +
        item.AsString() + ", 'P', 1, 10)");
    for (const auto& [coligada, linhas] : {std::pair{"0", 1}, {"1", 0}, {"NULL", 0}}) {
        SCOPED_TRACE(coligada);
        Sql(QString("UPDATE TALVO_FIS.FILIAL SET COLIGADA = %1 WHERE CODIGO_EMPRESA_FILIAL = 2").arg(coligada));
        TF_Nota_Entrada_Detalhe_Item_Processos dialogo(item.AsFloat(), "P", 2);
        dialogo.FormShow();
        EXPECT_EQ(dialogo.qryItemProcesso.RecordCount(), linhas);
    }
}

} // namespace
