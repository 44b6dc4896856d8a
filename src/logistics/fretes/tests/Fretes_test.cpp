// The freight-bill list: what it lists, and how its buttons move the selected bills through their situations.
#include "logistics/fretes/U_Frete_CTRC_Nota.h"
#include "logistics/fretes/U_Fretes_CTRC.h"
#include "logistics/fretes/U_Fretes_CTRC_Detalhe.h"
#include "logistics/fretes/U_Fretes_CTRC_Titulo.h"
#include "logistics/fretes/U_ManifestoCarga.h"

#include "frame/U_TALVO.h"
#include "frame/rotinas/Rotinas.h"
#include "host/database/EmbeddedDatabase.h"
#include "testing/Columns.h"
#include "testing/Geometry.h"
#include "testing/Pdf.h"
#include "testing/Screen.h"

#include <algorithm>
#include <map>

#include <QThread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Values = std::vector<Variant>;

// Base of the other fixtures below. Its helpers write straight to the tables, so a test fills in
// its rows before it opens the list; rows changed while the list is open reach it when the test
// calls FiltrarTipo, and changed company parameters are read again through LeParametros.
struct Fretes : ScreenTest {
    /// A bill of customer 104's invoice, from the head office (entity 5001) in Presidente Prudente to São Paulo.
    void Frete(int id, const QString& situacao, int dias = 0, int empresa = 1, const QString& natureza = "1")
    {
        // The id goes in twice, as key and as CTRC number, so bills with different ids also have
        // different numbers within series 1. The days are taken from the database's own date:
        // Frete(5, "P", 3) is bill 5, numbered 5, issued three days ago. The cargo nature is a
        // text placed without quotes, which lets a test pass "NULL" and get an SQL null. The new
        // bill is not released.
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
        // The bill's id also serves as the id of its invoice row, so a bill gets one invoice from
        // this helper; a second call for the same bill would repeat that id.
        Sql(QString("INSERT INTO TALVO_PEC.FRETE_CTRC_NOTA (ID_FRETE_CTRC_NOTA, ID_FRETE_CTRC, NUMERO_DOCUMENTO) "
                    "VALUES (%1, %1, 7001)")
                .arg(frete));
    }
    // Reads the ids from the open list's dataset, not from the table, so the result shows what the
    // filters let through, in the order the list gives. The comparisons in the tests depend on
    // that order too.
    Values Listados(TF_Fretes_CTRC& lista) const { return ValoresDe(lista.Q_Fretes, "ID_FRETE_CTRC"); }
    QString Situacao(int frete)
    {
        // Asks the table directly, so a test sees what was really recorded, whatever the open list
        // still shows.
        return Scalar("SELECT SITUACAO FROM TALVO_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :ID", {{"ID", frete}})
            .AsString();
    }
    int Titulos(const char* tabela)
    {
        // Titles made from bills are recognised by their number, "CTRC " and the bill's number.
        // The LIKE wildcard is followed by a quote and not by a digit, so QString::arg leaves it
        // alone and replaces just %1 with the table's name.
        return int(
            Scalar(QString("SELECT COUNT(*) FROM %1 WHERE NUMERO_TITULO LIKE 'CTRC %'").arg(tabela)).AsInteger());
    }
    void PreencheTitulo()
    {
        // Call this before the click that opens the dialog: it registers what the user will do,
        // and the steps run when the dialog appears. By then this helper has returned, so the
        // steps may use the fixture but no local variable of the helper.
        user.ExpectModal<TF_Fretes_CTRC_Titulo>([&](TF_Fretes_CTRC_Titulo& titulo) {
            // Proposed by the company's parameters.
            EXPECT_EQ(titulo.Edit5.Text(), "4201");
            EXPECT_EQ(titulo.L_EmpenhoPagar.Caption(), "Fretes");
            EXPECT_EQ(titulo.Edit3.Text(), "1");
            EXPECT_EQ(titulo.L_EspecieCobranca.Caption(), Scalar("SELECT DESCRICAO FROM TALVO_FIN.ESPECIE_COBRANCA "
                                                                 "WHERE ID_ESPECIE_COBRANCA = 1"));
            // The cost object is the one value here that is typed rather than found filled in.
            // Leaving the field is what brings its description, so the caption can be checked
            // right after.
            user.TypeAndLeave(titulo.Edit1, "2");
            EXPECT_EQ(titulo.L_ObjetoCustoPagar.Caption(), "Indústria");
            // Both due dates are filled in, even by the tests that go on to find no receivable
            // title. Ten days from today keeps the dates ahead of the issue date of bills made
            // today.
            user.TypeAndLeave(titulo.Vencimento_Pagar, DateToStr(Today() + 10));
            user.TypeAndLeave(titulo.Vencimento_Receber, DateToStr(Today() + 10));
            user.Click(titulo.B_OK);
        });
    }
};

} // namespace

TEST_F(Fretes, ListsTheCompanysBillsOfThePeriodInTheSituationsTicked)
{
    // Bill 1 is the one that the list shows on opening. Each other bill differs from it in one
    // respect: 2 and 3 in their situation, 4 in its company, 5 in its date, 6 in its missing cargo
    // nature. A filter that stops working therefore shows up as one particular extra id.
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
    // On opening, the list covers the pending bills of today: bill 5, three days old, stays out
    // until the period is widened further down.
    EXPECT_EQ(Listados(lista), (Values{1}));
    EXPECT_EQ(lista.Q_Fretes["PAGO_PAGAR"].AsString(), "Pago");
    EXPECT_EQ(lista.Q_Fretes["CIDADE_ENTREGA"].AsString(), "São Paulo");

    // Ticking more situations adds bills 2 and 3 but must not let in 4, 5 or 6, which fail on
    // company, date and cargo nature.
    user.Check(lista.CK_Impressos);
    user.Check(lista.CK_Cancelados);
    EXPECT_EQ(Listados(lista), (Values{1, 2, 3}));
    user.Check(lista.CK_Pendentes, false);
    user.Check(lista.CK_Impressos, false);
    user.Check(lista.CK_Cancelados, false);
    // With no situation ticked the list is empty; no tick does not mean no filter.
    EXPECT_EQ(Listados(lista), Values{});

    user.Check(lista.CK_Pendentes);
    // The period includes both its ends: bill 5 is dated exactly on the first day typed and bill 1
    // on the last, and both are expected.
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
    // A pending bill can be deleted and printed; a printed one can be taken back or cancelled. The
    // manifest has no column of its own, since its button is expected to be enabled in the same
    // cases as the cancelling.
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

    // An empty list has no bill to alter.
    user.Check(lista.CK_Pendentes, false);
    // The cancelled bills were not ticked either, so this leaves the list with no row. A new bill
    // can still be made from it, as that needs no bill under the cursor.
    user.Check(lista.CK_Impressos, false);
    EXPECT_FALSE(lista.B_Altera.Enabled());
    EXPECT_TRUE(lista.B_Novo.Enabled());
}

TEST_F(Fretes, DeletesOnlyThePendingBillsOfTheSelection)
{
    Frete(1, "P");
    Frete(2, "I");
    Frete(3, "P");
    auto& lista = Open(F_Fretes_CTRC);
    user.Check(lista.CK_Impressos);
    // The selection mixes the printed bill 2 with the pending 3 and 1. The delete button follows
    // the bill under the cursor, so a pending bill is picked last.
    user.PickRows(lista.DBGrid1, {{"ID_FRETE_CTRC", 2}, {"ID_FRETE_CTRC", 3}, {"ID_FRETE_CTRC", 1}});

    // One question covers the whole selection. It is announced before the click because the
    // question is answered while the click is still being handled.
    user.Expect("Deseja excluir registro?", Answer::Yes);
    user.Click(lista.B_Exclui);

    // Bill 2 was selected and confirmed like the others, yet it stays, in the table and in the
    // list: the situation is checked bill by bill when deleting.
    EXPECT_EQ(SqlRows("SELECT ID_FRETE_CTRC FROM TALVO_PEC.FRETE_CTRC ORDER BY 1"), QStringList{"2"});
    EXPECT_EQ(Listados(lista), (Values{2}));
}

TEST_F(Fretes, ExcludingWithNothingToDeleteSaysSoAndAsksNothing)
{
    Frete(1, "P");
    Frete(2, "I");
    auto& lista = Open(F_Fretes_CTRC);
    user.Check(lista.CK_Impressos);
    // The pending bill under the cursor, taken out of the selection.
    user.PickRow(lista.DBGrid1, {"ID_FRETE_CTRC", 1});
    // Ctrl+Space turns off the mark of the current row and leaves the cursor on it. The button
    // stays enabled by the pending bill while nothing is selected, which is the case that the
    // first message answers.
    user.Press(lista.DBGrid1, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_EQ(lista.DBGrid1.SelectedCount(), 0);
    user.Expect("ATENÇÃO: É necessário selecionar o(s) frete(s) !");
    user.Click(lista.B_Exclui);

    // Only the printed bill is selected, while the pending one is under the cursor.
    user.PickRow(lista.DBGrid1, {"ID_FRETE_CTRC", 2});
    // Ctrl+Up moves the cursor without touching the selection, so bill 2 stays selected while bill
    // 1 becomes current.
    user.Press(lista.DBGrid1, Qt::Key_Up, Qt::ControlModifier);
    ASSERT_EQ(lista.Q_Fretes["ID_FRETE_CTRC"].AsInteger(), 1);
    // Checked with ASSERT because the click below proves nothing unless the button is enabled: it
    // is enabled by the pending bill under the cursor, and the refusal must then come from the
    // selection.
    ASSERT_TRUE(lista.B_Exclui.Enabled());
    user.Expect("Nenhum frete pendente selecionado: somente fretes pendentes podem ser excluídos.");
    user.Click(lista.B_Exclui);
    EXPECT_EQ(SqlRows("SELECT ID_FRETE_CTRC FROM TALVO_PEC.FRETE_CTRC ORDER BY 1"), (QStringList{"1", "2"}));
}

TEST_F(Fretes, CancelsPrintedBillsAndTakesThemBackToPending)
{
    Frete(1, "I");
    Frete(2, "I");
    auto& lista = Open(F_Fretes_CTRC);
    user.Check(lista.CK_Impressos);
    // The cancelled bills are ticked too, so that the bills stay in the list after they are
    // cancelled and bill 2 can be picked again for the way back.
    user.Check(lista.CK_Cancelados);
    user.PickRows(lista.DBGrid1, {{"ID_FRETE_CTRC", 1}, {"ID_FRETE_CTRC", 2}});
    user.Expect("Deseja Realmente Cancelar o CTRC ???", Answer::Yes);
    user.Click(lista.B_Cancelar);
    EXPECT_EQ(Situacao(1), "C");
    EXPECT_EQ(Situacao(2), "C");
    EXPECT_EQ(Scalar("SELECT USUARIO_CANCELAMENTO FROM TALVO_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = 1").AsString(),
              "ADMIN");

    // The same button that takes a printed bill back to pending does it for a cancelled one. Just
    // bill 2 is picked, and bill 1 must stay cancelled. The bill taken back is also marked as
    // altered.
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
        // Both settings are in place before any test opens the list. UTILIZA_CTE makes the release
        // button visible, and GERAR_TITULO_FRETE_CTRC makes the release ask for the titles' data.
        // Both bills get a transported invoice because a bill without one is refused before the
        // dialog comes up.
        Sql("UPDATE TALVO_VEN.PARAMETROS SET UTILIZA_CTE = 1 WHERE CODIGO_EMPRESA = 1");
        Sql("UPDATE TALVO.CONFIG_TALVO SET GERAR_TITULO_FRETE_CTRC = 1");
        Frete(1, "P");
        Frete(2, "P");
        NotaTransportada(1);
        NotaTransportada(2);
    }
};

TEST_F(Liberacao, ReleasesEverySelectedBillWhoseTitlesItMade)
{
    auto& lista = Open(F_Fretes_CTRC);
    EXPECT_TRUE(lista.B_LiberaEmissao.Visible());
    user.PickRows(lista.DBGrid1, {{"ID_FRETE_CTRC", 1}, {"ID_FRETE_CTRC", 2}});
    // Registered once for two bills: the title dialog is filled in a single time and its values
    // serve the whole selection.
    PreencheTitulo();
    user.Click(lista.B_LiberaEmissao);

    // Releasing is not printing: LIBERADO and SITUACAO_CTE change, while SITUACAO stays "P".
    EXPECT_EQ(SqlRows("SELECT ID_FRETE_CTRC, LIBERADO, SITUACAO_CTE, SITUACAO FROM TALVO_PEC.FRETE_CTRC ORDER BY 1"),
              (QStringList{"1|1|D|P", "2|1|D|P"}));
    // A payable title for each, towards the freight supplier, of the cost object and account given.
    EXPECT_EQ(SqlRows("SELECT NUMERO_TITULO, CODIGO_FORNECEDOR, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR "
                      "FROM TALVO_FIN.TITULO_PAGAR WHERE NUMERO_TITULO LIKE 'CTRC %' ORDER BY 1"),
              (QStringList{"CTRC 1|301|2|4201|273,69", "CTRC 2|301|2|4201|273,69"}));
    // The receivable's due date was typed in the dialog, but these bills make a payable title
    // alone.
    EXPECT_EQ(Titulos("TALVO_FIN.TITULO_RECEBER"), 0);

    // Back for alteration: its titles go, and it is pending and not released.
    user.PickRow(lista.DBGrid1, {"ID_FRETE_CTRC", 2});
    EXPECT_EQ(lista.B_LiberaEmissao.Caption(), "Libera&r p/ Alteração");
    user.Expect("Deseja Liberar o Frete para alteração ???", Answer::Yes);
    user.Click(lista.B_LiberaEmissao);
    // Bill 1 keeps its release and stays unaltered. Bill 2 loses the release, is marked altered,
    // and its payable goes, which brings the count below from two titles to one.
    EXPECT_EQ(SqlRows("SELECT ID_FRETE_CTRC, LIBERADO, ALTERADO FROM TALVO_PEC.FRETE_CTRC ORDER BY 1"),
              (QStringList{"1|1|0", "2|0|1"}));
    EXPECT_EQ(Titulos("TALVO_FIN.TITULO_PAGAR"), 1);
}

TEST_F(Liberacao, RefusesABillWithoutTransportedInvoicesOrAnAuthorisedOne)
{
    // Bill 3 is made without a transported invoice, unlike the two of the fixture. The refusal
    // comes before the title dialog, so no dialog is announced here.
    Frete(3, "P");
    auto& lista = Open(F_Fretes_CTRC);
    user.PickRow(lista.DBGrid1, {"ID_FRETE_CTRC", 3});
    user.Expect("Não é possível liberar o CTRC para emissão, pois não há notas transportadas cadastradas!");
    user.Click(lista.B_LiberaEmissao);

    Sql("UPDATE TALVO_PEC.FRETE_CTRC SET LIBERADO = 1, SITUACAO_CTE = 'A' WHERE ID_FRETE_CTRC = 1");
    // The row was changed behind the open list. Without this reread the list would still hold bill
    // 1 as not released, and the button would try to release it instead of opening it for
    // alteration.
    lista.FiltrarTipo();
    user.PickRow(lista.DBGrid1, {"ID_FRETE_CTRC", 1});
    // The question comes first and the refusal after the answer: the authorisation is looked at
    // once the user has said yes. The bill must then still be released.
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

    // The supplier is removed while the list is open, with no rereading of the parameters, and the
    // next release must already notice it. The dialog is filled in first; the missing supplier is
    // reported after its OK.
    Sql("UPDATE TALVO_VEN.PARAMETROS SET FORNECEDOR_TITULO_FRETE = NULL WHERE CODIGO_EMPRESA = 1");
    PreencheTitulo();
    user.Expect("Fornecedor Nota/Título não Configurado!");
    user.Click(lista.B_LiberaEmissao);
    // Neither attempt may leave anything behind: no payable title, and both bills still not
    // released.
    EXPECT_EQ(Titulos("TALVO_FIN.TITULO_PAGAR"), 0);
    EXPECT_EQ(SqlRows("SELECT LIBERADO FROM TALVO_PEC.FRETE_CTRC ORDER BY 1"), (QStringList{"0", "0"}));
}

TEST_F(Liberacao, ABillBetweenTheGroupsCompaniesNeedsTheCostObjectOfItsPayable)
{
    // The freight supplier is another company of the group, as the sender is.
    Sql("UPDATE TALVO_VEN.ENTIDADE SET CPF_CNPJ = (SELECT CGC FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2) "
        "WHERE ID_ENTIDADE = (SELECT ID_ENTIDADE FROM TALVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 301)");
    auto& lista = Open(F_Fretes_CTRC);
    user.PickRow(lista.DBGrid1, {"ID_FRETE_CTRC", 1});
    // The dialog is filled in by hand here instead of through PreencheTitulo, which would type the
    // cost object. Both due dates are given, so the cost object is the one thing missing when OK
    // is clicked.
    user.ExpectModal<TF_Fretes_CTRC_Titulo>([&](TF_Fretes_CTRC_Titulo& titulo) {
        EXPECT_TRUE(titulo.Edit1.Text().isEmpty());
        user.TypeAndLeave(titulo.Vencimento_Pagar, DateToStr(Today() + 10));
        user.TypeAndLeave(titulo.Vencimento_Receber, DateToStr(Today() + 10));
        user.Click(titulo.B_OK);
    });
    user.Expect("Objeto de custo do Titulo a Pagar/Nota Entrada não informado!\nO frete não será impresso.");
    user.Click(lista.B_LiberaEmissao);
    EXPECT_EQ(Titulos("TALVO_FIN.TITULO_PAGAR"), 0);
    EXPECT_EQ(SqlRows("SELECT LIBERADO FROM TALVO_PEC.FRETE_CTRC ORDER BY 1"), (QStringList{"0", "0"}));
}

TEST_F(Liberacao, ThePayablesDueDateComesBetweenItsObservationAndItsAccount)
{
    auto& lista = Open(F_Fretes_CTRC);
    user.PickRow(lista.DBGrid1, {"ID_FRETE_CTRC", 1});
    user.ExpectModal<TF_Fretes_CTRC_Titulo>([&](TF_Fretes_CTRC_Titulo& titulo) {
        // The tops are measured on the form and not on each control's parent, so the comparison
        // also holds for controls that sit on different panels.
        const auto topo = [](const TControl& controle) { return PlaceOnForm(controle).top(); };
        EXPECT_LT(topo(titulo.Memo1), topo(titulo.Vencimento_Pagar));
        EXPECT_LT(topo(titulo.Vencimento_Pagar), topo(titulo.Edit5));
        user.Click(titulo.B_Cancela);
    });
    user.Expect("Processo Cancelado!");
    user.Click(lista.B_LiberaEmissao);
}

// Under the unified chart an account of the parameters that the chart lacks is emptied by its exit, whose account
// check then fails; the dialog still lays its panels out for the bill: a cargo nature without payable shows none.
TEST_F(Liberacao, AnAccountOfTheParametersThatTheChartLacksStillLeavesThePanelsOfTheBill)
{
    // Three conditions meet here: the unified chart is on, the parameters name account 999999,
    // which the chart lacks, and bill 1 gets cargo nature 2, which has no payable. The first two
    // provoke the error on opening, the third decides which panel must be hidden.
    Sql("UPDATE TALVO.CONFIG_TALVO SET PLANO_CONTAS_UNIFICADO = 1");
    Sql("UPDATE TALVO_VEN.PARAMETROS SET EMPENHO_FRETE = 999999 WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE TALVO_PEC.FRETE_CTRC SET ID_NATUREZA_CARGA = 2 WHERE ID_FRETE_CTRC = 1");
    auto& lista = Open(F_Fretes_CTRC);
    user.PickRow(lista.DBGrid1, {"ID_FRETE_CTRC", 1});
    // The error appears while the dialog is opening, so it is announced ahead of the dialog. It
    // quotes an empty text because the account has already been cleared when it is checked as a
    // number.
    user.ExpectError("'' não é um número válido.");
    user.ExpectModal<TF_Fretes_CTRC_Titulo>([&](TF_Fretes_CTRC_Titulo& titulo) {
        EXPECT_TRUE(titulo.Edit5.Text().isEmpty());
        EXPECT_FALSE(titulo.Panel1.Visible());
        EXPECT_TRUE(titulo.Panel2.Visible());
        user.Click(titulo.B_Cancela);
    });
    user.Expect("Processo Cancelado!");
    user.Click(lista.B_LiberaEmissao);
}

struct Impressao : Fretes {
    Impressao()
    {
        // One pending and one printed bill, so each test can tell what printing does to each of
        // them.
        Frete(1, "P");
        Frete(2, "I");
        // There is no WHERE, so both bills get the same contents and a preview of both has two
        // full pages. The freight of 250 and the toll of 23.69 add up to the 273.69 that Frete
        // gave as the total. The observation holds a line break of two characters, which the print
        // has to deal with.
        Sql("UPDATE TALVO_PEC.FRETE_CTRC SET CODIGO_FRETE = 12, QTDE_VOLUMES = 48, ESPECIE = 'CAIXAS', "
            "PESO_FATURA = 1520.5, TOTAL_FATURA = 18412.5, NOTA_SAIDA_TRANSPORTADA = 5120, MARCA_VEICULO = 'VOLVO', "
            "PLACA = 'FRI4A21', ID_CIDADE_PLACA = 1, VALOR_SUBTOTAL = 250, VALOR_PEDAGIO = 23.69, "
            "NUMERO_RNTRC = '04718233', SEGURADORA = 'SEGURA FRETE', RESPONSAVEL_SEGURO = 4, "
            "OBSERVACAO = 'MERCADORIA RESFRIADA' || CHR(13) || CHR(10) || 'ENTREGAR ATE AS 6 HORAS NA DOCA 3 DO "
            "ENTREPOSTO'");
    }
    QString Campo(const char* sql) { return Scalar(sql).AsString(); }
};

TEST_F(Impressao, PrintsOnlyThePendingBillsOfTheSelectionOnTheFormAndMarksThemPrinted)
{
    auto& lista = Open(F_Fretes_CTRC);
    user.Check(lista.CK_Impressos);
    // The printed bill 2 is selected along with the pending bill 1, which is picked last because
    // the print button needs a pending bill under the cursor.
    user.PickRows(lista.DBGrid1, {{"ID_FRETE_CTRC", 2}, {"ID_FRETE_CTRC", 1}});
    user.Click(lista.B_Print);

    EXPECT_EQ(Situacao(1), "I");
    EXPECT_EQ(Situacao(2), "I");
    const DotMatrixJob& job = prints.Job();
    ASSERT_EQ(job.Pages.size(), 1u); // the bill printed before is left out
    const DotMatrixPage& page = job.Pages[0];
    EXPECT_EQ(page.Lines, 48);
    EXPECT_EQ(page.Columns, 100);
    EXPECT_EQ(page.LinesPerInch, Seis);
    EXPECT_EQ(page.LinesAtEight, (std::vector<int>{40, 41, 42, 43, 44, 45, 46}));
    const QString hoje = DateToStr(Today());
    // Each of the line break's two characters becomes a blank.
    const QString observacao = "MERCADORIA RESFRIADA  ENTREGAR ATE AS 6 HORAS NA DOCA 3 DO ENTREPOSTO RNTRC 04718233 "
                               "SEGURADORA SEGURA FRETE RESPONSAVEL SEGURO EMITENTE CTE";
    // Lines and columns count from 1, and the font is the normal one unless a row names another. A
    // right-aligned text is given by the column where it starts: "18.412,50" has 9 characters and
    // starts at 75, so it ends at 83. "CARNE BOVINA R" is cut to 14 characters, columns 5 to 18,
    // leaving 19 blank before the next field. The 140 characters of the observation fill three
    // lines: 54, then 56, then the last 30.
    const struct {
        int linha, coluna;
        QString texto;
        TFonte fonte = normal;
    } esperados[] = {
        {3, 77, "000001"},
        {6, 79, "12"},
        // A text longer than its box of the form is cut before the next field of its line.
        {7, 57, Campo("SELECT CIDADE FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").left(74 - 57 - 1)},
        {7, 74, hoje.left(2)},
        {7, 78, hoje.mid(3, 2)},
        {7, 81, hoje.right(4)},
        {9, 13, Campo("SELECT NOME FROM TALVO_VEN.ENTIDADE WHERE ID_ENTIDADE = 5001")},
        {10, 13, Campo("SELECT ENDERECO || ' ' || NUMERO FROM TALVO_VEN.ENTIDADE WHERE ID_ENTIDADE = 5001")},
        {11, 65, Campo("SELECT UF FROM TALVO_VEN.ENTIDADE WHERE ID_ENTIDADE = 5001")},
        {12, 13, Campo("SELECT CPF_CNPJ FROM TALVO_VEN.ENTIDADE WHERE ID_ENTIDADE = 5001")},
        {14, 13, Campo("SELECT NOME FROM TALVO_VEN.ENTIDADE WHERE ID_ENTIDADE = 5104")},
        {16, 13, Campo("SELECT CIDADE FROM TALVO_VEN.ENTIDADE WHERE ID_ENTIDADE = 5104")},
        {22, 15, "X"},
        {23, 18, ""}, // no consignee: no tax text
        {23, 77, "000001"},
        {27, 5, "CARNE BOVINA R"},
        {27, 20, "48"},
        {27, 29, "CAIXAS"},
        {27, 47, "1.520,50"},
        {27, 62, "005120"},
        {27, 75, "18.412,50"}, // right-aligned at 83
        {31, 5, "VOLVO"},
        {31, 25, "FRI4A21"},
        {31, 37, "Presidente Prudente"}, // right-aligned at 55
        {31, 78, "SP"},
        {35, 5, "1.520,50", comp17},
        {35, 16, "250,00"},
        {35, 32, "23,69", comp17},
        {35, 44, "273,69"},
        {35, 59, ""}, // no rate: no base, rate or ICMS
        {38, 6, "Presidente Prudente"},
        {38, 46, "São Paulo"},
        {40, 59, observacao.left(54), comp20},
        {41, 57, observacao.mid(54, 56), comp20},
        {42, 57, observacao.mid(110, 56), comp20},
    };
    for (const auto& esperado : esperados) {
        EXPECT_EQ(page.At(esperado.linha, esperado.coluna), esperado.texto) << esperado.linha << ':' << esperado.coluna;
        // An expected empty text means that nothing stands at that place, so there is no font to
        // compare.
        if (!esperado.texto.isEmpty())
            EXPECT_EQ(page.FontAt(esperado.linha, esperado.coluna), esperado.fonte) << esperado.linha;
    }
    // Numbers are printed with six digits, so this would find the number of bill 2, which was
    // selected but already printed.
    EXPECT_FALSE(page.Contains("000002"));
    // No text runs into the next one of its line, whatever their pitches: each ends before the next begins.
    std::map<int, std::vector<std::pair<int, int>>> extensoes;
    for (const PlacedText& texto : page.Texts)
        if (!texto.Text.isEmpty()) {
            // The start is measured in the page's pitch, while the length uses the width of the
            // text's own font. Compressed texts are narrower than their columns suggest, so
            // comparing column numbers alone would not show whether two texts meet.
            const int inicio = (texto.Column - 1) * page.Pitch;
            extensoes[texto.Line].emplace_back(inicio,
                                               inicio + int(texto.Text.size()) * page.CharacterWidth(texto.Font));
        }
    for (auto& [linha, trechos] : extensoes) {
        std::sort(trechos.begin(), trechos.end());
        // Once sorted by start, comparing each text with the one before it is enough. The end is
        // the first position after the text, so two texts may touch without overlapping; a line
        // with a single text has nothing to compare.
        for (size_t i = 1; i < trechos.size(); ++i)
            EXPECT_LE(trechos[i - 1].second, trechos[i].first) << "line " << linha;
    }
    PdfReader(job.Document()).SavePictures("ctrc");
}

TEST_F(Impressao, PreviewsAnyBillAndChangesNothing)
{
    auto& lista = Open(F_Fretes_CTRC);
    user.Check(lista.CK_Impressos);
    user.PickRows(lista.DBGrid1, {{"ID_FRETE_CTRC", 1}, {"ID_FRETE_CTRC", 2}});
    user.Click(lista.B_Visualiza);
    EXPECT_TRUE(prints.Last().Previewed);
    // Printing a bill records it: that is "Imprime"'s, and the preview's hint says so.
    EXPECT_FALSE(prints.Last().CanPrint || prints.Last().CanSave);
    EXPECT_CONTAINS(prints.Last().NotPrinted, "impressão, que fica registrada");
    // Both bills are in the preview, the printed one too, whereas the print leaves that one out.
    // Bill 1 must still be pending afterwards.
    EXPECT_EQ(prints.Job().Pages.size(), 2u);
    EXPECT_EQ(Situacao(1), "P");
}

TEST_F(Impressao, WithoutAPrinterABillSentToPrintGetsItsTitlesOnlyWhenItsShownJobLeaves)
{
    // With no printer installed, the print button shows the job in a window, from which it can be
    // saved or sent to print.
    prints.Installed.clear();
    Sql("UPDATE TALVO.CONFIG_TALVO SET GERAR_TITULO_FRETE_CTRC = 1");
    Frete(3, "P");
    auto& lista = Open(F_Fretes_CTRC);
    // A preview looked at first, whose print button is inactive, does not take the print's own from it.
    user.PickRow(lista.DBGrid1, {"ID_FRETE_CTRC", 1});
    user.Click(lista.B_Visualiza);

    // The last column is the running total of payable titles, not those of the row: bill 1 gets
    // none when its window is just closed and one when it is saved. The third row therefore still
    // expects 1, the title of bill 1, because bill 3 got none and stays pending.
    const struct {
        const char* como;
        int frete;
        bool salva, imprime;
        const char* situacao;
        int titulos;
    } casos[] = {
        {"looked at and closed", 1, false, false, "P", 0},
        {"saved as PDF", 1, true, false, "I", 1},
        // Its print button can only say that there is no printer.
        {"print pressed in its window", 3, false, true, "P", 1},
    };
    for (const auto& caso : casos) {
        // Both choices are set in every round, so what the user did in the window of one case does
        // not carry over to the next.
        prints.SavesFromPreview = caso.salva;
        prints.PrintsFromPreview = caso.imprime;
        if (caso.imprime)
            user.Expect("Não há impressora instalada neste computador. Salve o documento em PDF para imprimi-lo.");
        // Remembers how many outputs there were, so that Outputs[antes] is the first one made by
        // this click and not the preview looked at earlier. The ASSERT after the click guards that
        // index.
        const std::size_t antes = prints.Outputs.size();
        user.PickRow(lista.DBGrid1, {"ID_FRETE_CTRC", caso.frete});
        // The title dialog is filled in for each case, even when the window is then closed
        // unsaved: the data is asked for before the job is shown, but the titles remain only if
        // the job leaves.
        PreencheTitulo();
        user.Click(lista.B_Print);
        ASSERT_GT(prints.Outputs.size(), antes) << caso.como;
        EXPECT_TRUE(prints.Outputs[antes].Previewed && prints.Outputs[antes].CanPrint && prints.Outputs[antes].CanSave)
            << caso.como;
        EXPECT_EQ(Situacao(caso.frete), caso.situacao) << caso.como;
        EXPECT_EQ(Titulos("TALVO_FIN.TITULO_PAGAR"), caso.titulos) << caso.como;
    }

    // A bill whose titles cannot be made takes back those of the bills before it: nothing is shown or recorded.
    Frete(4, "P");
    Frete(5, "P");
    // A payable already recorded on bill 5 is what makes its titles fail. Bill 4 has nothing
    // wrong.
    Sql("UPDATE TALVO_PEC.FRETE_CTRC SET SEQUENCIAL_TITULO_PAGAR = 1 WHERE ID_FRETE_CTRC = 5");
    lista.FiltrarTipo();
    const std::size_t antes = prints.Outputs.size();
    // Bill 4 comes before bill 5, so its title is made first and has to be undone when bill 5
    // fails.
    user.PickRows(lista.DBGrid1, {{"ID_FRETE_CTRC", 4}, {"ID_FRETE_CTRC", 5}});
    PreencheTitulo();
    user.ExpectError("O CTRC 5 já possui títulos gerados.");
    user.Click(lista.B_Print);
    EXPECT_EQ(prints.Outputs.size(), antes);
    EXPECT_EQ(Situacao(4), "P");
    // The title still counted is the one of bill 1, from the case saved as PDF. Bill 4 must have
    // added none.
    EXPECT_EQ(Titulos("TALVO_FIN.TITULO_PAGAR"), 1);
}

TEST_F(Impressao, AConfiguredPrintThatIsNoExportIsReportedAndTheBillStaysPrinted)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET IMPRIME_CTRC = 'ex_imprime_ctrc_outro'");
    auto& lista = Open(F_Fretes_CTRC);
    user.PickRow(lista.DBGrid1, {"ID_FRETE_CTRC", 1});
    user.Expect("Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes Rodoviário de Cargas!");
    user.Click(lista.B_Print);
    // The bill is recorded as printed although no output was made: this failure does not undo the
    // mark. The title setting is off in this fixture, so no dialog comes up.
    EXPECT_EQ(Situacao(1), "I");
    EXPECT_TRUE(prints.Outputs.empty());
}

struct Manifesto : Fretes {
    Manifesto()
    {
        // A bill of the branch, which numbers its own, with the same number comes first; its invoice is not this
        // manifest's.
        Sql("UPDATE TALVO_VEN.PARAMETROS SET CONTROLA_CTRC_EMPRESA = 1 WHERE CODIGO_EMPRESA = 2");
        Frete(7, "I", 0, 2);
        Frete(1, "I");
        Sql("UPDATE TALVO_PEC.FRETE_CTRC SET NUMERO_CTRC = 1, NOTAS_MANIFESTO = '7777' WHERE ID_FRETE_CTRC = 7");
        // The list of invoices holds one number and one entry that is not a number. The manifest
        // is expected to take 5120 and pass over the "x".
        Sql("UPDATE TALVO_PEC.FRETE_CTRC SET NOTAS_MANIFESTO = '5120, x', PLACA = 'FRI4A21' WHERE ID_FRETE_CTRC = 1");
        // Invoice 5120 belongs to company 1 and 7777 to company 2. If the manifest looked up its
        // bill by number alone, it could reach the branch's bill and bring in 7777 instead.
        Sql("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, SITUACAO, CODIGO_EMPRESA, "
            "CODIGO_CLIENTE, VALOR_TOTAL) SELECT 9001, 5120, '1', 'F', 1, 104, 18412.5 FROM DUAL UNION ALL "
            "SELECT 9002, 7777, '1', 'F', 2, 102, 990 FROM DUAL");
    }
};

TEST_F(Manifesto, ANewManifestTakesTheNextNumberAndTheInvoicesOfItsCompanysBill)
{
    auto& lista = Open(F_Fretes_CTRC);
    user.Check(lista.CK_Impressos);
    user.PickRow(lista.DBGrid1, {"ID_FRETE_CTRC", 1});
    user.ExpectModal<TF_ManifestoCargaDetalhe>([&](TF_ManifestoCargaDetalhe& detalhe) {
        EXPECT_EQ(detalhe.DBEdit1.Text(), "1"); // the first manifest ever
        EXPECT_EQ(detalhe.DBNumEdit2.Value(), 1);
        user.Type(detalhe.DBMemo1, "conferir lacre");
        // F8 fills the manifest's items from the invoices noted on the bill, each with the value
        // of its invoice: 5120 with 18412.5.
        user.Press(Qt::Key_F8);
        EXPECT_EQ(ValoresDe(detalhe.Q_ManifestoCargaItem, "NOTA_SAIDA"), (Values{5120}));
        EXPECT_EQ(ValoresDe(detalhe.Q_ManifestoCargaItem, "VALOR_NOTA"), (Values{18412.5}));
        user.Screenshot(detalhe);
        user.Click(detalhe.B_Grava);
    });
    user.Click(lista.B_Manifesto);

    // The manifest is tied to the bill by its id, not by the number that two bills share here. The
    // observation typed in small letters is stored in capitals.
    EXPECT_EQ(SqlRows("SELECT NUMERO_MANIFESTO, SITUACAO, CODIGO_EMPRESA, USUARIO_EMISSAO, OBSERVACAO, ID_FRETE_CTRC "
                      "FROM TALVO_PEC.MANIFESTO_CARGA"),
              QStringList{"1|G|1|ADMIN|CONFERIR LACRE|1"});
}

// The number that the editor proposed when it opened is taken at the save by whatever the other workstations saved
// meanwhile: the manifest takes the number after the highest. One typed by hand that another manifest has is refused.
TEST_F(Manifesto, TwoEditorsOpenAtOnceNeverSaveOneNumber)
{
    // Each case starts with no manifest, so the editor proposes 1. With 1 and 50 saved meanwhile,
    // the proposal is taken and the save uses 51, one past the highest; with 50 alone, 1 is still
    // free and is kept. A typed number is not replaced: 30 is refused because it exists, and 31 is
    // saved as it stands.
    const struct {
        const char* caso;
        std::vector<int> outros; // saved by another workstation while the editor is open
        QString digitado;        // typed over the proposed number
        QString gravado;         // empty: refused
    } casos[]{
        {"the proposed number taken", {1}, "", "2"},
        {"the proposed number and a far higher one taken", {1, 50}, "", "51"},
        {"a far higher one only", {50}, "", "1"},
        {"a number typed by hand that is taken", {30}, "30", ""},
        {"a number typed by hand that is free", {30}, "31", "31"},
    };
    // Declared outside the loop and raised for each row inserted, so the ids of the other
    // workstation's manifests differ across all the cases.
    int id = 800;
    for (const auto& [caso, outros, digitado, gravado] : casos) {
        SCOPED_TRACE(caso);
        // The manifests of the previous case go first, otherwise the editor would propose a number
        // after them and the cases would depend on their order.
        Sql("DELETE FROM TALVO_PEC.MANIFESTO_CARGA");
        auto& lista = Open(F_Fretes_CTRC);
        user.Check(lista.CK_Impressos);
        user.PickRow(lista.DBGrid1, {"ID_FRETE_CTRC", 1});
        user.ExpectModal<TF_ManifestoCargaDetalhe>([&](TF_ManifestoCargaDetalhe& detalhe) {
            EXPECT_EQ(detalhe.DBEdit1.Text(), "1");
            // These rows are added from within the dialog's steps, after the proposed number was
            // checked, which is what makes them later than the proposal. They belong to company 2,
            // so the query at the end, limited to company 1, sees just what the editor saved.
            for (const int numero : outros)
                Sql("INSERT INTO TALVO_PEC.MANIFESTO_CARGA (ID_MANIFESTO_CARGA, NUMERO_MANIFESTO, SITUACAO, "
                    "CODIGO_EMPRESA) VALUES (:ID, :N, 'G', 2)",
                    {{"ID", ++id}, {"N", numero}});
            if (!digitado.isEmpty())
                user.TypeAndLeave(detalhe.DBEdit1, digitado);
            // After the refusal the editor stays open with its data, so leaving it brings the
            // question about unsaved changes. Answering No must leave no manifest of company 1.
            if (gravado.isEmpty()) {
                user.Expect("Manifesto número " + digitado + " já cadastrado!");
                user.Click(detalhe.B_Grava);
                EXPECT_TRUE(detalhe.Visible());
                user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
                user.Click(detalhe.B_Sair);
            } else {
                user.Click(detalhe.B_Grava);
            }
        });
        user.Click(lista.B_Manifesto);
        lista.Close();
        EXPECT_EQ(SqlRows("SELECT NUMERO_MANIFESTO FROM TALVO_PEC.MANIFESTO_CARGA WHERE CODIGO_EMPRESA = 1"),
                  gravado.isEmpty() ? QStringList{} : QStringList{gravado});
    }
    // Every other road is held by the table's key, and the error's window says so in words.
    try {
        // Number 30 is still there from the last case, so writing it directly, without the editor
        // and its check, must fail on the key.
        Sql("INSERT INTO TALVO_PEC.MANIFESTO_CARGA (ID_MANIFESTO_CARGA, NUMERO_MANIFESTO) VALUES (999, 30)");
        ADD_FAILURE() << "accepted";
    } catch (const EDatabaseError& erro) {
        EXPECT_EQ(TraduzMensagemErro(QString::fromUtf8(erro.what())),
                  "Já existe um manifesto de carga com este número. Informe outro número.");
    }
}

TEST_F(Manifesto, TheConferenceListingShowsTheItemsAndMarksTheManifestsNotCancelledPrinted)
{
    // Both manifests belong to bill 1: 41 is open and has an item, 42 is cancelled. After the
    // listing 41 must be marked printed, while 42 stays cancelled.
    Sql("INSERT INTO TALVO_PEC.MANIFESTO_CARGA (ID_MANIFESTO_CARGA, NUMERO_MANIFESTO, SITUACAO, ID_FRETE_CTRC, "
        "CODIGO_EMPRESA, OBSERVACAO) SELECT 1, 41, 'G', 1, 1, 'DOCA 3' FROM DUAL UNION ALL "
        "SELECT 2, 42, 'C', 1, 1, NULL FROM DUAL");
    Sql("INSERT INTO TALVO_PEC.ITEM_MANIFESTO_CARGA (ID_ITEM_MANIFESTO_CARGA, SEQUENCIAL_NOTA_SAIDA, VALOR_NOTA, "
        "ID_MANIFESTO_CARGA) VALUES (1, 9001, 18412.5, 1)");
    auto& lista = Open(F_Fretes_CTRC);
    user.Check(lista.CK_Impressos);
    user.PickRow(lista.DBGrid1, {"ID_FRETE_CTRC", 1});
    user.Click(lista.B_ImprimeManifesto);

    // Only ever previewed, it is printed or saved from there.
    EXPECT_TRUE(prints.Last().Previewed);
    EXPECT_TRUE(prints.Last().CanPrint && prints.Last().CanSave);
    prints.Job().Document().SavePdf(KeptPath("prints/Fretes_manifesto.pdf"));
    const DotMatrixPage& page = prints.Job().Pages.at(0);
    EXPECT_EQ(page.Lines, 51);
    EXPECT_EQ(page.Columns, 170);
    const QString hoje = DateToStr(Today());
    const QString cidade = Scalar("SELECT CIDADE FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString();
    const std::pair<std::pair<int, int>, QString> esperados[] = {
        {{1, 1}, " "},
        {{3, 60}, "PLACA:"},
        {{3, 68}, "FRI4A21"},
        {{4, 123}, cidade},
        {{4, 151}, "000041"},
        {{5, 122}, hoje.left(2)},
        {{5, 128}, MesExtenso(hoje.mid(3, 2).toInt()).toUpper()},
        {{5, 144}, hoje.right(4)},
        {{9, 2}, "1"},
        {{9, 17}, "U"},
        {{9, 25}, "5120"},
        {{9, 48}, "18.412,50"}, // right-aligned at 58
        {{9, 65}, Scalar("SELECT RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString()},
        {{9, 115}, Scalar("SELECT RAZAO_SOCIAL FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 104").AsString()},
        {{45, 2}, "DOCA 3"},
        {{45, 114}, cidade},
        {{45, 131}, " / "},
    };
    for (const auto& [onde, texto] : esperados)
        EXPECT_EQ(page.At(onde.first, onde.second), texto) << onde.first << ':' << onde.second;
    EXPECT_EQ(SqlRows("SELECT ID_MANIFESTO_CARGA, SITUACAO FROM TALVO_PEC.MANIFESTO_CARGA ORDER BY 1"),
              (QStringList{"1|I", "2|C"}));
}

TEST_F(Manifesto, AListingWithoutInvoicesSaysSoAndStillMarksTheManifestsPrinted)
{
    // The manifest has no item, so there is nothing to list. The message takes the place of the
    // output, but the situation still goes from "G" to "I".
    Sql("INSERT INTO TALVO_PEC.MANIFESTO_CARGA (ID_MANIFESTO_CARGA, NUMERO_MANIFESTO, SITUACAO, ID_FRETE_CTRC, "
        "CODIGO_EMPRESA) VALUES (1, 41, 'G', 1, 1)");
    auto& lista = Open(F_Fretes_CTRC);
    user.Check(lista.CK_Impressos);
    user.PickRow(lista.DBGrid1, {"ID_FRETE_CTRC", 1});
    user.Expect("Nenhuma Nota Fiscal encontrada nos manifestos do frete!");
    user.Click(lista.B_ImprimeManifesto);
    EXPECT_TRUE(prints.Outputs.empty());
    EXPECT_EQ(SqlRows("SELECT SITUACAO FROM TALVO_PEC.MANIFESTO_CARGA"), QStringList{"I"});
}

struct Regras : Fretes {
    Regras()
    {
        Frete(1, "P");
        // The operation nature is required by the rules and Frete does not set it. Giving it here
        // means that each test is refused for the rule it is about and not for this one.
        Sql("UPDATE TALVO_PEC.FRETE_CTRC SET CODIGO_NATUREZA_OPERACAO = 5353 WHERE ID_FRETE_CTRC = 1");
    }
    TF_Fretes_CTRC& Lista()
    {
        auto& lista = Open(F_Fretes_CTRC);
        // When a rule refuses a value, the list asks for the page and field to be shown. This
        // records the request instead, so the tests can check where the user would have been taken
        // without opening the editor.
        lista.MostraCampo = [this](int pagina, const QString& campo) { mostrado = {pagina, campo}; };
        return lista;
    }
    /// Changes the bill and saves it as the editor does; false when a rule refused it.
    bool Grava(TF_Fretes_CTRC& lista, const std::vector<std::pair<QString, Variant>>& valores)
    {
        lista.Q_Fretes.Edit();
        for (const auto& [campo, valor] : valores)
            lista.Q_Fretes[campo] = valor;
        // A rule that refuses the save shows its message and then aborts, so the caller announces
        // that message first. Only EAbort counts as a refusal; any other error leaves this
        // function and fails the test.
        try {
            AplicaAlteracoes(lista.Q_Fretes);
            return true;
        } catch (const EAbort&) {
            // A refusal must leave the bill in edition, so that a user could correct the value and
            // save again. The edition is then cancelled here, so the next attempt starts from the
            // stored bill without the refused values.
            EXPECT_TRUE(lista.Q_Fretes.Editing());
            lista.Q_Fretes.Cancel();
            return false;
        }
    }
    // The last page and field asked for. A save that passes does not clear it, so it says
    // something only right after a refusal.
    std::pair<int, QString> mostrado;
};

TEST_F(Regras, RefuseAMissingOrUnknownValueOnItsPageAndField)
{
    // Bill 2 is cancelled and five days old, so the list does not show it, yet its number 2 of
    // series 1 still counts as taken.
    Frete(2, "C", 5);
    auto& lista = Lista();
    // Each row breaks one rule on an otherwise valid bill. A zero cargo nature counts as not
    // given, just like a null in the other fields, while an operation nature that is given but
    // unknown has a message of its own. The page tells where in the editor the field is.
    const struct {
        QString campo;
        Variant valor;
        QString mensagem;
        int pagina;
    } casos[] = {
        {"CODIGO_NATUREZA_OPERACAO", Null, "O campo CFOP não foi informado!", 0},
        {"CODIGO_NATUREZA_OPERACAO", "1353", "Natureza de Operação inexistente !", 0},
        {"ID_NATUREZA_CARGA", 0, "O campo Natureza Carga não foi informado!", 2},
        {"ID_CIDADE_ENTREGA", Null, "O campo Local de Entrega não foi informado!", 1},
        {"NUMERO_CTRC", Null, "É necessário Informar o número CTRC!", 0},
        {"NUMERO_CTRC", 2, "CTRC/CT-e número 2 série 1 já cadastrado!", 0},
    };
    for (const auto& caso : casos) {
        user.Expect(caso.mensagem);
        EXPECT_FALSE(Grava(lista, {{caso.campo, caso.valor}})) << caso.mensagem.toStdString();
        EXPECT_EQ(mostrado, std::pair(caso.pagina, caso.campo)) << caso.mensagem.toStdString();
    }
    // ALTERADO is still 0, so none of the refused saves reached the table.
    EXPECT_EQ(Scalar("SELECT ALTERADO FROM TALVO_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = 1").AsInteger(), 0);
}

// A number is another bill's within the numbering that gave it: the company's own, or the one that every company
// shares that numbers none of its own, unless it issues CT-e in production, where the number is the company's.
TEST_F(Regras, ANumberAndSeriesTakenWithinTheBillsNumberingAreRefused)
{
    // The number is held by a bill of company 2, thirty days old, while the bill being saved is
    // company 1's. What decides is therefore whether the two companies share a numbering, not what
    // the list shows.
    Frete(12, "P", 30, 2);
    Sql("UPDATE TALVO_PEC.FRETE_CTRC SET NUMERO_CTRC = 40 WHERE ID_FRETE_CTRC = 12");
    // Number 40 of series 1 is refused just when company 1 uses the shared numbering. Another
    // series, numbers of its own, or CT-e in production each make the same number free for it.
    const struct {
        int controla, cte;
        QString serie;
        bool recusa;
    } casos[] = {
        {0, 0, "1", true},
        {0, 0, "2", false},
        {1, 0, "1", false},
        {0, 1, "1", false},
    };
    auto& lista = Lista();
    for (const auto& caso : casos) {
        Sql(QString("UPDATE TALVO_VEN.PARAMETROS SET CONTROLA_CTRC_EMPRESA = %1, UTILIZA_CTE = %2, "
                    "IDENTIFICACAO_AMBIENTE_CTE = 1 WHERE CODIGO_EMPRESA = 1")
                .arg(caso.controla)
                .arg(caso.cte));
        // The list keeps the parameters it has read, so each case has them read again after
        // changing them in the table.
        lista.LeParametros();
        std::vector<std::pair<QString, Variant>> valores{{"NUMERO_CTRC", 40}, {"SERIE", caso.serie}};
        // A company that issues CT-e is asked for more fields. Without them this case would be
        // refused for a missing value, and would say nothing about the number.
        if (caso.cte)
            valores.insert(
                valores.end(),
                {{"TOTAL_FATURA", 100}, {"QUEMPAGA", 0}, {"SITUACAO_TRIBUTACAO_ICMS", "000"}, {"CODIGO_VEICULO", 71}});
        if (caso.recusa)
            user.Expect("CTRC/CT-e número 40 série 1 já cadastrado!");
        EXPECT_EQ(Grava(lista, valores), !caso.recusa) << caso.controla << caso.cte << caso.serie.toStdString();
    }
}

TEST_F(Regras, ATripOfAnotherPlateIsSavedOnlyWhenTheUserSaysSo)
{
    auto& lista = Lista();
    // The plate differs from the one of trip 1, which is FRI4A21, as the last save of this test
    // shows. That difference is what brings the question.
    const std::vector<std::pair<QString, Variant>> viagem{
        {"ID_VIAGEM_TRANSPORTADORA", 1}, {"CODIGO_MOTORISTA", 16}, {"PLACA", "ABC1D23"}, {"OBSERVACAO", "frágil"}};
    const QString pergunta = "Esta viagem não possui a mesma placa e motorista informados no CTRC. Deseja Continuar?";
    // Answering No is treated as a refusal, so Grava cancels the edition. The second save must
    // therefore set all the values again, and the question is asked again too.
    user.Expect(pergunta, Answer::No);
    EXPECT_FALSE(Grava(lista, viagem));
    user.Expect(pergunta, Answer::Yes);
    EXPECT_TRUE(Grava(lista, viagem));
    // The plate typed is kept although it is not the trip's. The observation is stored in
    // capitals, accented letter included, and the save records who altered the bill.
    EXPECT_EQ(SqlRows("SELECT PLACA, ALTERADO, USUARIO_ALTERACAO, OBSERVACAO, CODIGO_NATUREZA_OPERACAO "
                      "FROM TALVO_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = 1"),
              QStringList{"ABC1D23|1|ADMIN|FRÁGIL|5353"});
    // The trip's own plate asks nothing.
    EXPECT_TRUE(Grava(lista, {{"PLACA", "FRI4A21"}}));
}

TEST_F(Regras, ACTeCompanyAlsoNeedsTheTaxSituationAndAVehicleWithItsRntrc)
{
    Sql("UPDATE TALVO_VEN.PARAMETROS SET UTILIZA_CTE = 1 WHERE CODIGO_EMPRESA = 1");
    // The sample's situation 020 reduces the base.
    Sql("UPDATE TALVO_FRO.EQUIPAMENTO SET RNTRC = NULL WHERE CODIGO_EQUIPAMENTO = 72");
    auto& lista = Lista();
    // Values that every save of this test carries, so that the refusals come from the tax
    // situation and the vehicle.
    const std::vector<std::pair<QString, Variant>> base{{"TOTAL_FATURA", 100}, {"QUEMPAGA", 0}};
    // Takes its list by value and puts the common values in front of it. Fields are assigned in
    // order, so a value given by a case would win over a common one.
    auto com = [&](std::vector<std::pair<QString, Variant>> mais) {
        mais.insert(mais.begin(), base.begin(), base.end());
        return mais;
    };
    // The rules are met one after another: no tax situation, then a reduced one whose reduction
    // rate is zero, then an unknown one, then a vehicle without its registration. The second case
    // names no vehicle and is still refused for the rate, so the rate is looked at first. The
    // final save differs from the one before it just in the vehicle, 71 instead of 72.
    user.Expect("É necessário Informar a Situação Tributária do ICMS!");
    EXPECT_FALSE(Grava(lista, com({})));
    user.Expect("É necessário informar o campo Alíquota de Redução!");
    EXPECT_FALSE(Grava(lista, com({{"SITUACAO_TRIBUTACAO_ICMS", "020"}, {"ALIQUOTA_REDUCAO", 0}})));
    EXPECT_EQ(mostrado, std::pair(0, QString("ALIQUOTA_REDUCAO")));
    user.Expect("Situação Tributária ICMS inexistente !");
    EXPECT_FALSE(Grava(lista, com({{"SITUACAO_TRIBUTACAO_ICMS", "999"}, {"CODIGO_VEICULO", 71}})));
    user.Expect("É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no cadastro de Bens!");
    EXPECT_FALSE(
        Grava(lista, com({{"SITUACAO_TRIBUTACAO_ICMS", "020"}, {"ALIQUOTA_REDUCAO", 10}, {"CODIGO_VEICULO", 72}})));
    EXPECT_TRUE(
        Grava(lista, com({{"SITUACAO_TRIBUTACAO_ICMS", "020"}, {"ALIQUOTA_REDUCAO", 10}, {"CODIGO_VEICULO", 71}})));
}

namespace {

struct Editor : Fretes {
    void Parametros(int cte, int ambiente, int controla, int empresa = 1)
    {
        // Changes the table alone; a list that is already open goes on with the old parameters
        // until LeParametros is called. The CT-e series is set to 7 on every call, so that it can
        // be told from the series U of the other numberings.
        Sql(QString("UPDATE TALVO_VEN.PARAMETROS SET UTILIZA_CTE = %1, IDENTIFICACAO_AMBIENTE_CTE = %2, "
                    "CONTROLA_CTRC_EMPRESA = %3, SERIE_CTE = '7' WHERE CODIGO_EMPRESA = %4")
                .arg(cte)
                .arg(ambiente)
                .arg(controla)
                .arg(empresa));
    }
    /// What a new bill needs besides its number: customer 104's invoice from the head office to São Paulo.
    void Preenche(TF_Fretes_CTRC_Detalhe& editor)
    {
        // Each code is typed and then left, so that the field's exit runs as it would for a user.
        // The tab that holds a field is opened before the field is used. The number stays as the
        // editor proposed it.
        user.TypeAndLeave(editor.Remetente.Edit, "5001");
        user.TypeAndLeave(editor.Destinatario.Edit, "5104");
        user.TypeAndLeave(editor.Cfop.Edit, "5353");
        user.OpenTab(editor.TabAdicionais);
        user.TypeAndLeave(editor.CidadeColeta.Edit, "1");
        user.TypeAndLeave(editor.CidadeEntrega.Edit, "2");
        user.OpenTab(editor.TabNotas);
        user.TypeAndLeave(editor.NaturezaCarga.Edit, "1");
    }
};

} // namespace

TEST_F(Editor, ANewBillIsNumberedAsTheCompanysEnvironmentSays)
{
    // Company 1 has bill 7 and company 2 has bill 12, and company 2 is set to share its numbering.
    // The highest number is thus 7 within company 1 and 12 across the shared numbering, which
    // gives the 8 and the 13 expected below.
    Frete(7, "P");
    Frete(12, "P", 0, 2);
    Parametros(0, 2, 0, 2);
    const struct {
        int cte, ambiente, controla;
        QString numero, serie;
    } casos[] = {
        {0, 1, 0, "1", "U"},  // production without CT-e: no row
        {0, 2, 1, "8", "U"},  // tests, the company's own numbers
        {0, 2, 0, "13", "U"}, // tests, the numbers of every company that does not number its own
        {1, 1, 0, "1", "7"},  // production with CT-e: the CT-e number, drawn, and series
        {1, 1, 0, "2", "7"},  // drawn again, the next one, whatever the bills hold
    };
    auto& lista = Open(F_Fretes_CTRC);
    for (const auto& caso : casos) {
        Parametros(caso.cte, caso.ambiente, caso.controla);
        lista.LeParametros();
        // The editor is closed without saving, and no question is expected, so the proposed values
        // alone do not count as changes. The CT-e number is used up all the same: the last case
        // gets 2 although no bill took 1.
        user.ExpectModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& editor) {
            EXPECT_EQ(editor.E_Numero.Text(), caso.numero) << caso.cte << caso.ambiente << caso.controla;
            EXPECT_EQ(editor.E_Serie.Text(), caso.serie);
            EXPECT_EQ(editor.E_DataEmissao.Date(), Today());
            EXPECT_EQ(editor.R_QuemPaga.Value(), "0");
            EXPECT_EQ(editor.R_TipoPreco.Value(), "3");
            EXPECT_EQ(editor.R_TipoViagem.Value(), "I");
            EXPECT_TRUE(editor.TabCTRC.IsCurrent());
            user.Close(editor);
        });
        user.Click(lista.B_Novo);
    }
}

TEST_F(Editor, ThePriceTableGivesTheFreightAndItsTollOnlyWhenItChanges)
{
    Frete(1, "P");
    auto& lista = Open(F_Fretes_CTRC);
    user.ExpectModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& editor) {
        // Opening reads the bill's own fields; a weight with no table leaves the typed value alone.
        user.OpenTab(editor.TabCTRC);
        // No price table is chosen yet, so the typed freight stands as it is and is not worked out
        // from the weight.
        user.TypeAndLeave(editor.E_ValorFrete, "250,00");
        EXPECT_EQ(editor.MainTable["VALOR_SUBTOTAL"].AsCurrency(), Currency(250));
        // 1520.5 kg at 180 a tonne is 273.69; the first choice after opening keeps the toll.
        user.TypeAndLeave(editor.PrecoFrete.Edit, "1");
        EXPECT_EQ(editor.L_ValorTonelada.Caption(), "180,00");
        EXPECT_EQ(editor.MainTable["VALOR_SUBTOTAL"].AsCurrency(), Currency(273.69));
        EXPECT_EQ(editor.MainTable["VALOR_PEDAGIO"].AsCurrency(), Currency(0));
        // Another table brings its own toll into the totals.
        user.Focus(editor.PrecoFrete.Edit);
        user.TypeAndLeave(editor.PrecoFrete.Edit, "2");
        // The freight is rounded to cents before it is added up: 250.88 plus the toll of 31.20
        // gives 282.08, both as the tax base and as the total.
        EXPECT_EQ(editor.MainTable["VALOR_SUBTOTAL"].AsCurrency(), Currency(250.88)); // 250.8825
        EXPECT_EQ(editor.MainTable["VALOR_PEDAGIO"].AsCurrency(), Currency(31.2));
        EXPECT_EQ(editor.MainTable["BASE_CALCULO"].AsCurrency(), Currency(282.08));
        EXPECT_EQ(editor.MainTable["VALOR_TOTAL"].AsCurrency(), Currency(282.08));
        // A table that exists but belongs to another company is refused like an unknown one. The
        // code is cleared from the bill and the focus stays in the field.
        user.Expect("Código preço frete inválido", Answer::Ok);
        user.TypeAndLeave(editor.PrecoFrete.Edit, "5"); // another company's
        EXPECT_TRUE(editor.PrecoFrete.Edit.Focused());
        EXPECT_TRUE(editor.MainTable["ID_PRECO_FRETE"].IsNull());
        user.Screenshot(editor);
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(editor);
    });
    user.Click(lista.B_Altera);
}

TEST_F(Editor, AReleasedBillOpensReadOnlyAndItsInvoicesShareOneModel)
{
    Frete(1, "P");
    Sql("UPDATE TALVO_PEC.FRETE_CTRC SET CODIGO_NATUREZA_OPERACAO = 5353 WHERE ID_FRETE_CTRC = 1");
    auto& lista = Open(F_Fretes_CTRC);
    user.ExpectModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& editor) {
        user.OpenTab(editor.TabNotas);
        user.ExpectModal<TF_Frete_CTRC_Nota>([&](TF_Frete_CTRC_Nota& nota) {
            EXPECT_TRUE(nota.P_NFe.Visible());
            user.Check(nota.CK_Propria, false);
            // An NF-e access key has 44 digits, so the repeated digit gives a key of the right
            // length. With the own-invoice box off, the row is saved as a third party's, of model
            // 55.
            user.Type(nota.E_ChaveAcessoNFe, QString(44, '3'));
            user.Click(nota.B_Grava);
        });
        user.Click(editor.B_IncluiNota);
        user.ExpectModal<TF_Frete_CTRC_Nota>([&](TF_Frete_CTRC_Nota& nota) {
            user.Pick(nota.R_Modelo, 1);
            EXPECT_TRUE(nota.P_Modelo1A.Visible());
            user.Type(nota.E_Documento, "88");
            user.Type(nota.E_TotalProdutos, "100,00");
            user.Type(nota.E_TotalNF, "120,00");
            // The first invoice saved fixes the model for the whole bill: with an NF-e there, one
            // of model 1A is refused, whatever its values. The window stays open after the
            // refusal, which is why closing it asks about the changes.
            user.Expect("Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) cadastras "
                        "com a espécie NFe!\rSomente é possível inserir notas com a mesma espécie.");
            user.Click(nota.B_Grava);
            // What was typed and refused is asked about on closing, and dropped.
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Close(nota);
        });
        user.Click(editor.B_IncluiNota);
        EXPECT_EQ(ValoresDe(editor.Q_FreteCTRCNota, "NF_PROPRIA_DESCRICAO"), (Values{"TERCEIROS"}));
        user.Close(editor);
    });
    user.Click(lista.B_Altera);
    EXPECT_EQ(SqlRows("SELECT ID_FRETE_CTRC, MODELO_NF, NOTA_FISCAL_PROPRIA FROM TALVO_PEC.FRETE_CTRC_NOTA"),
              QStringList{"1|55|0"});

    // A model 1A bill shows its products' and its invoice's totals under their names.
    Sql("DELETE FROM TALVO_PEC.FRETE_CTRC_NOTA");
    Sql("INSERT INTO TALVO_PEC.FRETE_CTRC_NOTA (ID_FRETE_CTRC_NOTA, ID_FRETE_CTRC, MODELO_NF, NOTA_FISCAL_PROPRIA, "
        "NUMERO_DOCUMENTO, BASE_CALCULO_ICMS, VALOR_PRODUTOS, VALOR_TOTAL_NF) VALUES (1, 1, '1A', 0, 88, 90, 100, 120)");
    Sql("UPDATE TALVO_PEC.FRETE_CTRC SET LIBERADO = 1 WHERE ID_FRETE_CTRC = 1");
    // The release was written straight to the table, so the list must reread the bill before the
    // editor opens, or it would open as one that can still be altered.
    lista.FiltrarTipo();
    user.ExpectModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& editor) {
        EXPECT_FALSE(editor.TabCTRC.Enabled());
        EXPECT_FALSE(editor.TabAdicionais.Enabled());
        EXPECT_FALSE(editor.B_IncluiNota.Enabled());
        // The grid's columns depend on the model of the invoices it shows. For model 1A the tax
        // base has no column at all, even though the row holds a value for it.
        EXPECT_EQ(editor.GridNotas.FindColumn("VALOR_PRODUTOS")->Caption(), "Total Produtos");
        EXPECT_EQ(editor.GridNotas.FindColumn("VALOR_TOTAL_NF")->Caption(), "Total Nota");
        EXPECT_EQ(editor.GridNotas.FindColumn("BASE_CALCULO_ICMS"), nullptr);
        user.Close(editor);
    });
    user.Click(lista.B_Altera);
}

TEST_F(Editor, AReleasedBillWhosePriceTableIsGoneOpensReadOnlyAfterTheMessage)
{
    Frete(1, "P");
    Sql("UPDATE TALVO_PEC.FRETE_CTRC SET LIBERADO = 1, ID_PRECO_FRETE = 999 WHERE ID_FRETE_CTRC = 1");
    auto& lista = Open(F_Fretes_CTRC);
    // The message comes while the editor is opening, when the price field's exit looks for table
    // 999, so it is announced ahead of the editor.
    user.Expect("Código preço frete inválido");
    user.ExpectModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& editor) {
        // The message stopped the price's exit, not the opening: the other steps of the opening ran.
        EXPECT_FALSE(editor.TabCTRC.Enabled());
        EXPECT_FALSE(editor.TabAdicionais.Enabled());
        EXPECT_FALSE(editor.B_IncluiNota.Enabled());
        // The code that was not found was cleared, as the exit does; the user chooses whether to keep that.
        EXPECT_TRUE(editor.MainTable["ID_PRECO_FRETE"].IsNull());
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(editor);
    });
    user.Click(lista.B_Altera);
}

TEST_F(Editor, TheSpecialConditionsKeepTheLoadAtTheTemperatureOfItsColdestProducts)
{
    Frete(1, "P");
    Sql("UPDATE TALVO_PEC.FRETE_CTRC SET NOTA_PROPRIA = 1, NOTA_SAIDA_TRANSPORTADA = 5120, OBSERVACAO = 'DOCA 3'");
    Sql("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, SITUACAO, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, VALOR_TOTAL) VALUES (9001, 5120, '1', 'F', 1, 104, 100)");
    // Every product becomes an item of the invoice. The cases then vary the load through the
    // products' conservation type alone, leaving the items as they are.
    Sql("INSERT INTO TALVO_MAT.ITEM_NOTA_SAIDA (SEQUENCIAL_ITEM_NOTA_SAIDA, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO) "
        "SELECT 90000 + SEQUENCIAL_PRODUTO, 9001, SEQUENCIAL_PRODUTO FROM TALVO_VEN.PRODUTO");
    // With types 1 and 2 together the frozen range wins, as the lower of the two. Type 3 gives no
    // temperature line, but the line break after the existing observation is still added.
    const struct {
        QString tipos;
        QString linha;
    } casos[] = {
        {"1", "MANTER RESFRIADO DE 0C A 5C "},
        {"1, 2", "MANTER CONGELADO DE -25C A -15C "},
        {"3", ""},
    };
    auto& lista = Open(F_Fretes_CTRC);
    for (const auto& caso : casos) {
        Sql("UPDATE TALVO_VEN.PRODUTO SET ID_TIPO_CONSERVACAO = NULL");
        // The first product gets type 1, the second type 2 and so on, for the types listed in the
        // case: "1, 2" marks the first two products. All types are cleared beforehand, so those of
        // the previous case do not remain.
        Sql(QString("UPDATE TALVO_VEN.PRODUTO SET ID_TIPO_CONSERVACAO = SEQUENCIAL_PRODUTO - "
                    "(SELECT MIN(SEQUENCIAL_PRODUTO) FROM TALVO_VEN.PRODUTO) + 1 WHERE SEQUENCIAL_PRODUTO - "
                    "(SELECT MIN(SEQUENCIAL_PRODUTO) FROM TALVO_VEN.PRODUTO) + 1 IN (%1)")
                .arg(caso.tipos));
        user.ExpectModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& editor) {
            user.OpenTab(editor.TabAdicionais);
            user.Click(editor.B_Condicoes);
            EXPECT_EQ(editor.MainTable["OBSERVACAO"].AsString(), "DOCA 3\r\n" + caso.linha) << caso.tipos;
            // The changes are dropped, so the next case finds the observation as "DOCA 3" again
            // and not with the line just added.
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Close(editor);
        });
        user.Click(lista.B_Altera);
    }
}

// The transported invoices' buttons and the special conditions answer their keys where the focus is: a field in the
// middle of its typing keeps the focus and what was typed, and its exit does not run.
TEST_F(Editor, TheInvoiceButtonsAndTheSpecialConditionsAnswerTheirKeys)
{
    Frete(1, "P");
    NotaTransportada(1);
    Sql("UPDATE TALVO_PEC.FRETE_CTRC SET OBSERVACAO = 'DOCA 3', CODIGO_NATUREZA_OPERACAO = 5353");
    auto& lista = Open(F_Fretes_CTRC);
    user.ExpectModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& editor) {
        user.OpenTab(editor.TabNotas);
        EXPECT_EQ(editor.B_AlteraNota.ShownHint(), "Altera Itens Pedido (Alt+Return)");
        // Kept to compare with later. The text typed next stays in the field and must not reach
        // the dataset while the shortcut is handled, since that happens on leaving the field.
        const QString especie = editor.MainTable["ESPECIE"].AsString();
        user.Type(editor.E_Especie, "CAIXAS");
        user.ExpectModal<TF_Frete_CTRC_Nota>([&](TF_Frete_CTRC_Nota& nota) {
            EXPECT_EQ(nota.E_Documento.Text(), "7001");
            user.Close(nota);
        });
        user.Press(Qt::Key_Return, Qt::AltModifier);
        EXPECT_TRUE(editor.E_Especie.Focused());
        EXPECT_EQ(editor.E_Especie.Text(), "CAIXAS");
        EXPECT_EQ(editor.MainTable["ESPECIE"].AsString(), especie);

        user.Focus(editor.GridNotas);
        user.Expect("Deseja excluir registro?", Answer::Yes);
        // The grid has the focus this time, so the shortcut deletes the invoice under its cursor.
        // With the grid empty, Ctrl+Insert then opens the window on a new invoice.
        user.Press(Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_TRUE(editor.Q_FreteCTRCNota.IsEmpty());
        user.ExpectModal<TF_Frete_CTRC_Nota>([&](TF_Frete_CTRC_Nota& nota) {
            EXPECT_TRUE(nota.MainTable->Inserting());
            user.Close(nota);
        });
        user.Press(Qt::Key_Insert, Qt::ControlModifier);

        user.OpenTab(editor.TabAdicionais);
        user.Focus(editor.M_Observacao);
        // This bill has no temperature line to add, so F9 leaves just the line break after the
        // text. The standard observation that F3 brings then comes after one blank line.
        user.Press(Qt::Key_F9);
        EXPECT_TRUE(editor.M_Observacao.Focused());
        EXPECT_EQ(editor.MainTable["OBSERVACAO"].AsString(), "DOCA 3\r\n");
        // F3 pastes the company's standard observation under it, once.
        user.Press(Qt::Key_F3);
        EXPECT_TRUE(editor.M_Observacao.Focused());
        EXPECT_EQ(editor.MainTable["OBSERVACAO"].AsString(),
                  "DOCA 3\r\n\r\nMERCADORIA TRANSPORTADA SOB REFRIGERACAO. TEMPERATURA MAXIMA DE 7 GRAUS.");
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(editor);
    });
    user.Click(lista.B_Altera);
}

// Where a number is already a bill's, the editor offers the next one: the first number of a numbering that gives none,
// and a CT-e number that a bill was given by hand.
TEST_F(Editor, NeverOffersANumberThatABillOfItsNumberingHas)
{
    Frete(7, "P");
    // The CT-e sequence goes on from case to case. The second case draws past 1 and 2, both taken,
    // and gets 3; the third draws 4, which is free, and the 5 held by a bill makes no difference.
    // In the first case 1 is taken and the highest number is 7, so 8 is offered.
    const struct {
        int cte;
        QString serie, tomados, numero;
    } casos[] = {
        {0, "U", "1", "8"},    // production without CT-e: 1 is taken, and bill 7 is the numbering's last
        {1, "7", "1, 2", "3"}, // the sequence's next two were typed on bills of the CT-e series
        {1, "7", "5", "4"},    // one further on is not in the way
    };
    auto& lista = Open(F_Fretes_CTRC);
    for (const auto& caso : casos) {
        Parametros(caso.cte, 1, 0);
        // Removes the bills added by the previous case and keeps bill 7. The numbers already drawn
        // from the CT-e sequence are not given back by this.
        Sql("DELETE FROM TALVO_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC > 7");
        for (const QString& numero : caso.tomados.split(", "))
            Sql("INSERT INTO TALVO_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, SERIE) "
                "VALUES (100 + :N, 1, :N, :S)",
                {{"N", numero.toInt()}, {"S", caso.serie}});
        lista.LeParametros();
        user.ExpectModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& editor) {
            EXPECT_EQ(editor.E_Numero.Text(), caso.numero) << caso.tomados.toStdString();
            EXPECT_EQ(editor.E_Serie.Text(), caso.serie);
            user.Close(editor);
        });
        user.Click(lista.B_Novo);
    }
}

// The other workstation saves the same number at the very moment of this save, after this save's check has looked:
// the write is refused, the editor stays on the bill with the reason, and another number is saved.
TEST_F(Editor, OfTwoSavesOfOneNumberAtTheSameMomentTheWriteRefusesTheSecond)
{
    Frete(7, "P");
    Parametros(0, 2, 0);
    // Two pipes keep the processes in step: through "vai" the test tells the other process to
    // start, and through "gravou" that process answers that its row is written.
    int vai[2], gravou[2];
    // The single bar makes both calls run, and the result is 0 only when both succeed.
    ASSERT_EQ(pipe(vai) | pipe(gravou), 0);
    const QString arquivo = DatabaseFile();
    // The second workstation is a separate process, started before the list is opened. It opens a
    // session of its own on the same database file, so the two saves come from different sessions.
    const pid_t outro = fork();
    if (outro == 0) {
        // The exit code says how far the process got: 2 if it had no signal or an error stopped it
        // before the answer, 3 if the answer could not be sent, 0 once it was sent.
        int codigo = 2;
        try {
            const auto sessao = EmbeddedDatabase::OpenTrusted(arquivo, "ADMIN");
            char byte = 0;
            if (read(vai[0], &byte, 1) == 1) {
                sessao->Begin();
                sessao
                    ->Prepare("INSERT INTO TALVO_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, SERIE, "
                              "SITUACAO) VALUES (900, 2, 8, 'U', 'P')")
                    ->Execute({});
                codigo = write(gravou[1], "g", 1) == 1 ? 0 : 3;
                // The row is written but not yet committed when the answer goes out. The half
                // second leaves time for the editor's save to begin meanwhile: its check does not
                // find the uncommitted number, and the clash comes at the write.
                QThread::msleep(500);
                sessao->Commit();
            }
        } catch (const std::exception& e) {
            fprintf(stderr, "%s\n", e.what());
        }
        // Ends the child at once, without returning into the test and without running the exit
        // handlers or flushing the buffers that it copied from the parent.
        _exit(codigo);
    }
    auto& lista = Open(F_Fretes_CTRC);
    user.ExpectModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& editor) {
        ASSERT_EQ(editor.E_Numero.Text(), "8");
        Preenche(editor);
        char byte = 0;
        // The signal is sent when the bill is completely filled in, and the click waits for the
        // answer, so as little as possible happens between the other write and this save.
        ASSERT_EQ(write(vai[1], "v", 1), 1);
        ASSERT_EQ(read(gravou[0], &byte, 1), 1);
        user.ExpectError("unique constraint (TALVO_PEC.UK_FRETE_CTRC_NUMERO) violated");
        user.Click(editor.B_Grava);
        EXPECT_TRUE(editor.Visible());
        user.OpenTab(editor.TabCTRC);
        user.Type(editor.E_Numero, "9");
        user.Click(editor.B_Grava);
    });
    user.Click(lista.B_Novo);
    int estado = -1;
    // Collects the child process, and its exit code shows that it wrote its row and said so.
    // Without that check, a child that failed would leave the test without its rival.
    waitpid(outro, &estado, 0);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    for (const int ponta : {vai[0], vai[1], gravou[0], gravou[1]})
        close(ponta);
    EXPECT_EQ(SqlRows("SELECT NUMERO_CTRC, SERIE, CODIGO_EMPRESA FROM TALVO_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC <> 7 "
                      "ORDER BY NUMERO_CTRC"),
              (QStringList{"8|U|2", "9|U|1"}));
    // What the error's window says of it.
    EXPECT_EQ(TraduzMensagemErro("ORA-00001: unique constraint (TALVO_PEC.UK_FRETE_CTRC_NUMERO) violated"),
              "Já existe um CTRC/CT-e com este número e série. Informe outro número.");
}

// Both show the next number when they open; the one saved second is told, and takes another.
TEST_F(Editor, OfTwoEditorsOpenAtOnceOnlyTheFirstSavesTheNumberBothShowed)
{
    Frete(7, "P");
    Parametros(0, 2, 0);
    auto& lista = Open(F_Fretes_CTRC);
    user.ExpectModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& editor) {
        ASSERT_EQ(editor.E_Numero.Text(), "8");
        // The other workstation's editor, opened at the same time, saves first.
        Sql("INSERT INTO TALVO_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, SERIE, SITUACAO) "
            "VALUES (900, 2, 8, 'U', 'P')");
        // The other bill is already committed by now, unlike in the test above, so the save's own
        // check finds it. The user gets the message with the number and series and is taken back
        // to the number field, with no error from the database.
        Preenche(editor);
        user.Expect("CTRC/CT-e número 8 série U já cadastrado!");
        user.Click(editor.B_Grava);
        EXPECT_TRUE(editor.TabCTRC.IsCurrent());
        EXPECT_TRUE(editor.E_Numero.Focused());
        user.Type(editor.E_Numero, "9");
        user.Click(editor.B_Grava);
    });
    user.Click(lista.B_Novo);
    EXPECT_EQ(SqlRows("SELECT NUMERO_CTRC, SERIE, CODIGO_EMPRESA FROM TALVO_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC <> 7 "
                      "ORDER BY NUMERO_CTRC"),
              (QStringList{"8|U|2", "9|U|1"}));
    // The next step is in the list: the saved bill under the cursor.
    EXPECT_TRUE(lista.DBGrid1.Focused());
    EXPECT_EQ(lista.Q_Fretes["NUMERO_CTRC"].AsInteger(), 9);
}

// The commitments go to the titles the bill makes: each takes no more digits than the title's column holds.
TEST_F(Liberacao, TheCommitmentsTakeNoMoreDigitsThanTheTitlesColumnsHold)
{
    auto& lista = Open(F_Fretes_CTRC);
    user.PickRow(lista.DBGrid1, {"ID_FRETE_CTRC", 1});
    user.ExpectModal<TF_Fretes_CTRC_Titulo>([&](TF_Fretes_CTRC_Titulo& titulo) {
        // Edit5 holds the account of the payable and Edit4 the other commitment; each is expected
        // to stop at 10 digits. Cancelling afterwards leaves the bill unreleased.
        ExpectEachTakesWhatItsColumnHolds(user, {{titulo.Edit5, 10}, {titulo.Edit4, 10}});
        user.Click(titulo.B_Cancela);
    });
    user.Expect("Processo Cancelado!\nO frete não será impresso.");
    user.Click(lista.B_LiberaEmissao);
}
