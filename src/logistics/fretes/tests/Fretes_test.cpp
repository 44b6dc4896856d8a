// The freight-bill list: what it lists, and how its buttons move the selected bills through their situations.
#include "logistics/fretes/U_Fretes_CTRC.h"
#include "logistics/fretes/U_Fretes_CTRC_Titulo.h"

#include "testing/Screen.h"

namespace {

using Values = std::vector<Variant>;

struct Fretes : ScreenTest {
    /// A bill of customer 104's invoice, from the head office (entity 5001) in Presidente Prudente to São Paulo.
    void Frete(int id, const QString& situacao, int dias = 0, int empresa = 1, const QString& natureza = "1")
    {
        Sql(QString("INSERT INTO TALVO_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, SERIE, "
                    "DATA_EMISSAO, SITUACAO, LIBERADO, QUEMPAGA, ID_ENTIDADE_REMETENTE, ID_ENTIDADE_DESTINATARIO, "
                    "ID_CIDADE_COLETA, ID_CIDADE_ENTREGA, ID_NATUREZA_CARGA, PESO_FRETE, VALOR_TOTAL) "
                    "VALUES (%1, %2, %1, '1', TRUNC(SYSDATE) - %3, '%4', 0, 0, 5001, 5104, 1, 2, %5, 1520.5, 273.69)")
                .arg(id)
                .arg(empresa)
                .arg(dias)
                .arg(situacao, natureza));
    }
    void NotaTransportada(int frete)
    {
        Sql(QString("INSERT INTO TALVO_PEC.FRETE_CTRC_NOTA (ID_FRETE_CTRC_NOTA, ID_FRETE_CTRC, NUMERO_DOCUMENTO) "
                    "VALUES (%1, %1, 7001)")
                .arg(frete));
    }
    Values Listados(TF_Fretes_CTRC& lista) const { return ValoresDe(lista.Q_Fretes, "ID_FRETE_CTRC"); }
    QString Situacao(int frete)
    {
        return Scalar("SELECT SITUACAO FROM TALVO_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :ID", {{"ID", frete}})
            .AsString();
    }
};

} // namespace

TEST_F(Fretes, ListsTheCompanysBillsOfThePeriodInTheSituationsTicked)
{
    Frete(1, "P");
    Frete(2, "I");
    Frete(3, "C");
    Frete(4, "P", 0, 2);
    Frete(5, "P", 3);
    Frete(6, "P", 0, 1, "NULL"); // without a cargo nature it is never listed
    auto& lista = Open(F_Fretes_CTRC);
    EXPECT_EQ(lista.ComboEmpresa.Text(), "(01) " + Scalar("SELECT RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA "
                                                          "WHERE CODIGO_EMPRESA = 1")
                                                       .AsString());
    EXPECT_EQ(Listados(lista), (Values{1}));
    EXPECT_EQ(lista.Q_Fretes["PAGO_PAGAR"].AsString(), "Pago");
    EXPECT_EQ(lista.Q_Fretes["CIDADE_ENTREGA"].AsString(), "São Paulo");

    user.Check(lista.CK_Impressos);
    user.Check(lista.CK_Cancelados);
    EXPECT_EQ(Listados(lista), (Values{1, 2, 3}));
    user.Check(lista.CK_Pendentes, false);
    user.Check(lista.CK_Impressos, false);
    user.Check(lista.CK_Cancelados, false);
    EXPECT_EQ(Listados(lista), Values{});

    user.Check(lista.CK_Pendentes);
    user.Type(lista.E_DataInicial, DateToStr(Today() - 3));
    user.TypeAndLeave(lista.E_DataFinal, DateToStr(Today()));
    EXPECT_EQ(Listados(lista), (Values{1, 5}));
    user.Screenshot(lista);
}

TEST_F(Fretes, TheButtonsFollowTheBillUnderTheCursor)
{
    Frete(1, "P");
    Frete(2, "I");
    auto& lista = Open(F_Fretes_CTRC);
    user.Check(lista.CK_Impressos);
    struct Caso {
        int frete;
        bool exclui, imprime, liberar, cancelar;
    };
    for (const Caso caso : {Caso{1, true, true, false, false}, Caso{2, false, false, true, true}}) {
        user.PickRow(lista.DBGrid1, {"ID_FRETE_CTRC", caso.frete});
        EXPECT_EQ(lista.B_Exclui.Enabled(), caso.exclui) << caso.frete;
        EXPECT_EQ(lista.B_Print.Enabled(), caso.imprime) << caso.frete;
        EXPECT_EQ(lista.B_Liberar.Enabled(), caso.liberar) << caso.frete;
        EXPECT_EQ(lista.B_Cancelar.Enabled(), caso.cancelar) << caso.frete;
        EXPECT_EQ(lista.B_Manifesto.Enabled(), caso.cancelar) << caso.frete;
    }
    // The company does not issue CT-e: the release is not offered.
    EXPECT_FALSE(lista.B_LiberaEmissao.Visible());
}

TEST_F(Fretes, DeletesOnlyThePendingBillsOfTheSelection)
{
    Frete(1, "P");
    Frete(2, "I");
    Frete(3, "P");
    auto& lista = Open(F_Fretes_CTRC);
    user.Check(lista.CK_Impressos);
    user.PickRows(lista.DBGrid1, {{"ID_FRETE_CTRC", 2}, {"ID_FRETE_CTRC", 3}, {"ID_FRETE_CTRC", 1}});

    user.Expect("Deseja excluir registro?", Answer::Yes);
    user.Click(lista.B_Exclui);

    EXPECT_EQ(SqlRows("SELECT ID_FRETE_CTRC FROM TALVO_PEC.FRETE_CTRC ORDER BY 1"), QStringList{"2"});
    EXPECT_EQ(Listados(lista), (Values{2}));
}

TEST_F(Fretes, CancelsPrintedBillsAndTakesThemBackToPending)
{
    Frete(1, "I");
    Frete(2, "I");
    auto& lista = Open(F_Fretes_CTRC);
    user.Check(lista.CK_Impressos);
    user.Check(lista.CK_Cancelados);
    user.PickRows(lista.DBGrid1, {{"ID_FRETE_CTRC", 1}, {"ID_FRETE_CTRC", 2}});
    user.Expect("Deseja Realmente Cancelar o CTRC ???", Answer::Yes);
    user.Click(lista.B_Cancelar);
    EXPECT_EQ(Situacao(1), "C");
    EXPECT_EQ(Situacao(2), "C");
    EXPECT_EQ(Scalar("SELECT USUARIO_CANCELAMENTO FROM TALVO_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = 1").AsString(),
              "ADMIN");

    user.PickRow(lista.DBGrid1, {"ID_FRETE_CTRC", 2});
    user.Expect("Deseja Voltar o Frete para a Situação Pendente ???", Answer::Yes);
    user.Click(lista.B_Liberar);
    EXPECT_EQ(Situacao(2), "P");
    EXPECT_EQ(Situacao(1), "C");
    EXPECT_EQ(Scalar("SELECT ALTERADO FROM TALVO_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = 2").AsInteger(), 1);
}

struct Liberacao : Fretes {
    Liberacao()
    {
        Sql("UPDATE TALVO_VEN.PARAMETROS SET UTILIZA_CTE = 1 WHERE CODIGO_EMPRESA = 1");
        Sql("UPDATE TALVO.CONFIG_TALVO SET GERAR_TITULO_FRETE_CTRC = 1");
        Frete(1, "P");
        Frete(2, "P");
        NotaTransportada(1);
        NotaTransportada(2);
    }
    int Titulos(const char* tabela)
    {
        return int(
            Scalar(QString("SELECT COUNT(*) FROM %1 WHERE NUMERO_TITULO LIKE 'CTRC %'").arg(tabela)).AsInteger());
    }
    void PreencheTitulo()
    {
        user.ExpectModal<TF_Fretes_CTRC_Titulo>([&](TF_Fretes_CTRC_Titulo& titulo) {
            // Proposed by the company's parameters.
            EXPECT_EQ(titulo.Edit5.Text(), "4201");
            EXPECT_EQ(titulo.L_EmpenhoPagar.Caption(), "Fretes");
            EXPECT_EQ(titulo.Edit3.Text(), "1");
            EXPECT_EQ(titulo.L_EspecieCobranca.Caption(), Scalar("SELECT DESCRICAO FROM TALVO_FIN.ESPECIE_COBRANCA "
                                                                 "WHERE ID_ESPECIE_COBRANCA = 1"));
            user.TypeAndLeave(titulo.Edit1, "2");
            EXPECT_EQ(titulo.L_ObjetoCustoPagar.Caption(), "Indústria");
            user.TypeAndLeave(titulo.Vencimento_Pagar, DateToStr(Today() + 10));
            user.TypeAndLeave(titulo.Vencimento_Receber, DateToStr(Today() + 10));
            user.Click(titulo.B_OK);
        });
    }
};

TEST_F(Liberacao, ReleasesEverySelectedBillWhoseTitlesItMade)
{
    auto& lista = Open(F_Fretes_CTRC);
    EXPECT_TRUE(lista.B_LiberaEmissao.Visible());
    user.PickRows(lista.DBGrid1, {{"ID_FRETE_CTRC", 1}, {"ID_FRETE_CTRC", 2}});
    PreencheTitulo();
    user.Click(lista.B_LiberaEmissao);

    EXPECT_EQ(SqlRows("SELECT ID_FRETE_CTRC, LIBERADO, SITUACAO_CTE, SITUACAO FROM TALVO_PEC.FRETE_CTRC ORDER BY 1"),
              (QStringList{"1|1|D|P", "2|1|D|P"}));
    // A payable title for each, towards the freight supplier, of the cost object and account given.
    EXPECT_EQ(SqlRows("SELECT NUMERO_TITULO, CODIGO_FORNECEDOR, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR "
                      "FROM TALVO_FIN.TITULO_PAGAR WHERE NUMERO_TITULO LIKE 'CTRC %' ORDER BY 1"),
              (QStringList{"CTRC 1|301|2|4201|273,69", "CTRC 2|301|2|4201|273,69"}));
    EXPECT_EQ(Titulos("TALVO_FIN.TITULO_RECEBER"), 0);

    // Back for alteration: its titles go, and it is pending and not released.
    user.PickRow(lista.DBGrid1, {"ID_FRETE_CTRC", 2});
    EXPECT_EQ(lista.B_LiberaEmissao.Caption(), "Libera&r p/ Alteração");
    user.Expect("Deseja Liberar o Frete para alteração ???", Answer::Yes);
    user.Click(lista.B_LiberaEmissao);
    EXPECT_EQ(SqlRows("SELECT ID_FRETE_CTRC, LIBERADO, ALTERADO FROM TALVO_PEC.FRETE_CTRC ORDER BY 1"),
              (QStringList{"1|1|0", "2|0|1"}));
    EXPECT_EQ(Titulos("TALVO_FIN.TITULO_PAGAR"), 1);
}

TEST_F(Liberacao, RefusesABillWithoutTransportedInvoicesOrAnAuthorisedOne)
{
    Frete(3, "P");
    auto& lista = Open(F_Fretes_CTRC);
    user.PickRow(lista.DBGrid1, {"ID_FRETE_CTRC", 3});
    user.Expect("Não é possível liberar o CTRC para emissão, pois não há notas transportadas cadastradas!");
    user.Click(lista.B_LiberaEmissao);

    Sql("UPDATE TALVO_PEC.FRETE_CTRC SET LIBERADO = 1, SITUACAO_CTE = 'A' WHERE ID_FRETE_CTRC = 1");
    lista.FiltrarTipo();
    user.PickRow(lista.DBGrid1, {"ID_FRETE_CTRC", 1});
    user.Expect("Deseja Liberar o Frete para alteração ???", Answer::Yes);
    user.Expect("Não é possível Alterar o CTRC, pois o CTRC já está autorizado!");
    user.Click(lista.B_LiberaEmissao);
    EXPECT_EQ(Scalar("SELECT LIBERADO FROM TALVO_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = 1").AsInteger(), 1);
}

TEST_F(Liberacao, ACancelledTitleDialogOrAMissingSupplierChangesNothing)
{
    auto& lista = Open(F_Fretes_CTRC);
    user.PickRow(lista.DBGrid1, {"ID_FRETE_CTRC", 1});
    user.ExpectModal<TF_Fretes_CTRC_Titulo>([&](TF_Fretes_CTRC_Titulo& titulo) { user.Click(titulo.B_Cancela); });
    user.Expect("Processo Cancelado!\nO frete não será impresso.");
    user.Click(lista.B_LiberaEmissao);

    Sql("UPDATE TALVO_VEN.PARAMETROS SET FORNECEDOR_TITULO_FRETE = NULL WHERE CODIGO_EMPRESA = 1");
    PreencheTitulo();
    user.Expect("Fornecedor Nota/Título não Configurado!");
    user.Click(lista.B_LiberaEmissao);
    EXPECT_EQ(Titulos("TALVO_FIN.TITULO_PAGAR"), 0);
    EXPECT_EQ(SqlRows("SELECT LIBERADO FROM TALVO_PEC.FRETE_CTRC ORDER BY 1"), (QStringList{"0", "0"}));
}
