/*
 * Drives the screen that says how title 90 is paid, bank by bank, and compares its pages, the row
 * being edited and the stored rows. The title editor's modality tab opens that screen with
 * SpeedButton1 for a new row and SpeedButton2 for a stored one. A bank code left in DBEdit2 brings
 * up the bank's PaginaBanco, a payment form picked there lays out its sub-pages and fills columns
 * of MainTable, and saving or closing runs the checks. Scripts and expected messages are
 * registered before the action that raises them. Many tests leave with "No", so that nothing is
 * stored.
 */
#include "finance/bancos/U_Banco.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/payables/tests/Amostra.h"

#include "testing/GridTexts.h"
#include "testing/Screen.h"
#include "testing/Teclado.h"

#include <functional>

namespace {

using Tela = TF_Titulo_Pagar_Detalhe_Modalidade;

/// Title 90, 1.000,00 of supplier 402 due in twenty days, nothing paid; supplier 402 banks at Itaú.
struct Modalidade : ScreenTest {
    // A member initialiser, so the list opens before the constructor's body has inserted title 90.
    // The title can be picked only after a search, which Altera runs.
    TF_Titulo_Pagar& lista = Open(F_Titulo_Pagar);

    // The supplier's account is written out in full because new rows take it over: it comes back
    // from Linhas as 341-1572-40211-7.
    Modalidade()
    {
        Sql(TituloNoventa);
        Sql("UPDATE TALVO_MAT.FORNECEDOR SET CODIGO_BANCO = 341, CODIGO_AGENCIA = 1572, DIGITO_AGENCIA = NULL, "
            "CONTA_CORRENTE_FORNECEDOR = '40211', DIGITO_CONTA_CORRENTE = '7' WHERE CODIGO_FORNECEDOR = 402");
    }

    // Searches, picks the title, opens the editor on it and brings up the modality tab. Rows that
    // a test inserts by SQL are seen if they are there before this call; for later ones the tab
    // has to be left and opened again.
    TF_Titulo_Pagar_Detalhe& Altera()
    {
        user.Click(lista.B_Pesquisa);
        user.PickRow(lista.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", 90});
        auto& detalhe = OpenEdit(F_Titulo_Pagar_Detalhe, lista.MainTable);
        user.OpenTab(detalhe.TabSheet4);
        return detalhe;
    }

    /// The list works for the sales return, or not.
    void Devolucao(bool ligada)
    {
        // Writes the switch both ways, so a loop can turn the return on and off on the same list.
        // It also takes effect on an editor that is already open, as the test of a refused
        // deletion shows. The 1000 is the title's whole value.
        lista.utiliza_devolucao = ligada ? 1 : 0;
        lista.v_EmpresaDevolucao = 1;
        lista.v_ClienteDevolucao = 402;
        lista.v_ValorDevolucao = 1000;
    }

    /// Banrisul's page, on a PIX by an e-mail key.
    PaginaBanco& PixBanrisulPorEmail(Tela& tela)
    {
        // Leaving the bank code brings up the page that the next picks work on. The form goes
        // before the key type, because picking the form can itself fill the key type and the key
        // from the supplier's record.
        user.TypeAndLeave(tela.DBEdit2, "41");
        PaginaBanco& banrisul = tela.Pagina(41);
        user.Pick(banrisul.FormaLista, "Transferências via PIX");
        user.Pick(banrisul.TipoChave, "E-mail");
        return banrisul;
    }

    /// Adds a row on the modality screen, runs the script on it and leaves without saving.
    void SemGravar(TF_Titulo_Pagar_Detalhe& detalhe, const std::function<void(Tela&)>& script)
    {
        // The question is raised by the close at the end of the script, yet it is registered
        // outside, ahead of the click that starts it all. The script has to leave the row changed,
        // since an unchanged one closes without asking.
        user.ExpectModal<Tela>([&](Tela& tela) {
            script(tela);
            user.Close(tela);
        });
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Click(detalhe.SpeedButton1);
    }

    /// Adds a row through the modality screen: that much of the title to the supplier's account at Itaú.
    void AdicionaItau(TF_Titulo_Pagar_Detalhe& detalhe, const QString& valor)
    {
        // Only the bank and the amount are typed. The form 01 and the supplier's account come with
        // the bank, so 400,00 is stored as "341/01=400 341-1572-40211-7".
        user.ExpectModal<Tela>([&](Tela& tela) {
            user.TypeAndLeave(tela.DBEdit2, "341");
            user.TypeAndLeave(tela.DBEdit1, valor);
            user.Click(tela.B_Grava);
        });
        user.Click(detalhe.SpeedButton1);
    }

    /// The pages and sub-pages that the screen offers.
    static QString Oferecidas(Tela& tela)
    {
        // Lists a visible page and then its visible sub-pages, in the screen's own order, for
        // example "TabItau TabCreditoCCItau". Sub-pages of a hidden page are passed over, and an
        // empty string means that no bank's page is offered.
        QStringList nomes;
        for (auto& pagina : tela.paginas) {
            if (!pagina->Tab.TabVisible())
                continue;
            nomes << pagina->banco.pagina;
            for (const auto& [papel, nome] : pagina->banco.subPaginas)
                if (pagina->SubPagina(papel)->TabVisible())
                    nomes << nome;
        }
        return nomes.join(' ');
    }

    // Prints a stored row as bank/form=value followed by the payee's bank-agency-account-digit.
    // Columns without a value leave their hyphens standing: a row with bank 998 and no account
    // ends in "998---".
    QString Linhas()
    {
        return SqlRows("SELECT CODIGO_BANCO_MODALIDADE || '/' || MODALIDADE_PAGAMENTO || '=' || VALOR || ' ' || "
                       "CODIGO_BANCO_FORNECEDOR || '-' || CODIGO_AGENCIA_FORNECEDOR || '-' || "
                       "CONTA_CORRENTE_FORNECEDOR || '-' || DIGITO_CONTA_FORNECEDOR "
                       "FROM TALVO_FIN.TITULO_PAGAR_MODALIDADE WHERE SEQUENCIAL_TITULO_PAGAR = 90 "
                       "ORDER BY ID_TITULO_PAGAR_MODALIDADE")
            .join(' ');
    }

    // The amount stored on the title, as opposed to the one shown in T_ValorCarteira. The two are
    // compared separately because the screen can show a figure that has not been written.
    double Carteira()
    {
        return Scalar("SELECT VALOR_CARTEIRA FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 90").AsFloat();
    }
};

} // namespace

// Follows the wallet through four states: 1.000,00 with no row, 600,00 after a row of 400,00,
// 1.000,00 again once the bank has rejected that row, and 0,00 after a second row for the whole
// amount.
TEST_F(Modalidade, ARowLeavesTheRestInTheWalletUntilTheBankRejectsIt)
{
    auto& detalhe = Altera();
    EXPECT_EQ(detalhe.T_ValorCarteira.Text(), "1.000,00");
    EXPECT_EQ(Carteira(), 1000);

    user.ExpectModal<Tela>([&](Tela& tela) {
        EXPECT_EQ(tela.DBEdit1.Text(), "1000"); // the whole title is still to be placed
        // Without a bank there is no page to choose a form on.
        EXPECT_EQ(Oferecidas(tela), "");
        user.TypeAndLeave(tela.DBEdit2, "341");
        EXPECT_EQ(tela.DBText2.Text(), "Itaú");
        // The bank alone brings up its page, and the form preset for a new row, a credit in
        // account, already opens that form's sub-page.
        EXPECT_EQ(Oferecidas(tela), "TabItau TabCreditoCCItau");
        PaginaBanco& itau = tela.Pagina(341);
        EXPECT_EQ(itau.Forma.Text(), "CRÉDITO EM CONTA CORRENTE NO ITAÚ");
        EXPECT_EQ(itau.ContaCC.Nome.Text(), "Itaú"); // the supplier's account comes with a new row
        EXPECT_EQ(itau.ContaCC.Conta.Text(), "40211");
        user.TypeAndLeave(tela.DBEdit1, "400,00");
        user.Screenshot(tela, "TF_Titulo_Pagar_Detalhe_Modalidade_credito");
        user.Click(tela.B_Grava);
    });
    user.Click(detalhe.SpeedButton1);
    EXPECT_EQ(Linhas(), "341/01=400 341-1572-40211-7");
    EXPECT_EQ(detalhe.T_ValorCarteira.Text(), "600,00");
    // What is left to place is the tab's "Valor Carteira"; the grid adds nothing up.
    EXPECT_EQ(ColumnTexts(detalhe.DBGrid3, "VALOR"), QStringList{"400,00"});
    EXPECT_EQ(FooterText(detalhe.DBGrid3, "VALOR"), "");
    EXPECT_EQ(Carteira(), 600);
    // The script did not type the payee's name: the row takes it from the supplier's record on its
    // own.
    EXPECT_EQ(Scalar("SELECT RAZAO_SOCIAL_FAVORECIDO FROM TALVO_FIN.TITULO_PAGAR_MODALIDADE "
                     "WHERE SEQUENCIAL_TITULO_PAGAR = 90")
                  .AsString(),
              Scalar("SELECT RAZAO_SOCIAL FROM TALVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 402").AsString());

    // A row that the bank's return rejects counts no more.
    Sql("INSERT INTO TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
        "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) "
        "SELECT 90, 1, 90, ID_TITULO_PAGAR_MODALIDADE, 'R' FROM TALVO_FIN.TITULO_PAGAR_MODALIDADE "
        "WHERE SEQUENCIAL_TITULO_PAGAR = 90");
    // The rejection was written by SQL while the editor was open. Going to another tab and back
    // makes the tab read the rows again.
    user.OpenTab(detalhe.TabSheet1);
    user.OpenTab(detalhe.TabSheet4);
    EXPECT_EQ(detalhe.T_ValorCarteira.Text(), "1.000,00");

    // Rows that reach the amount due leave nothing to add.
    user.ExpectModal<Tela>([&](Tela& tela) {
        // The proposed amount ignores the rejected row of 400, so it is 1000 and not 600.
        EXPECT_EQ(tela.DBEdit1.Text(), "1000");
        user.TypeAndLeave(tela.DBEdit2, "1");
        user.Click(tela.B_Grava);
    });
    user.Click(detalhe.SpeedButton1);
    EXPECT_EQ(detalhe.T_ValorCarteira.Text(), "0,00");
    // The button to add a row is closed once nothing is left to place, so a row of zero cannot be
    // started.
    EXPECT_FALSE(detalhe.SpeedButton1.Enabled());
}

TEST_F(Modalidade, ARowOverTheTitlesValueIsRefusedAndTheScreenStaysOnIt)
{
    auto& detalhe = Altera();
    user.ExpectModal<Tela>([&](Tela& tela) {
        user.TypeAndLeave(tela.DBEdit2, "341");
        user.TypeAndLeave(tela.DBEdit1, "1.000,01");
        user.Expect("O valor a pagar não pode ser maior que o valor do título!");
        user.Click(tela.B_Grava);
        EXPECT_TRUE(tela.Visible());
        EXPECT_TRUE(tela.DBEdit1.Focused());
        // The refused row is still the one being inserted, so the next save completes it and does
        // not begin a second one.
        EXPECT_EQ(tela.MainTable->State(), DataSetState::Insert);

        // Half a cent over is the same amount in cents.
        user.TypeAndLeave(tela.DBEdit1, "1.000,004");
        user.Click(tela.B_Grava);
    });
    user.Click(detalhe.SpeedButton1);
    // The amount is stored as 1000, without the 0,004 that was typed.
    EXPECT_EQ(Linhas(), "341/01=1000 341-1572-40211-7");
}

TEST_F(Modalidade, ThePayingBankChoosesItsPageAndAnUnknownOneIsRefused)
{
    // For bank 237 the layout text chooses between two pages, and letter case counts: "CNAB 240"
    // gives one page, while "cnab 240" ends on the same page as "CNAB 500". The other banks have a
    // single page whatever that layout is, and bank 0 has none.
    struct Caso {
        const char* banco;
        const char* leiaute; // of bank 237
        const char* paginas;
    } casos[] = {
        {"1", "CNAB 500", "TabBrasil TabCreditoCCBB"},
        {"237", "CNAB 500", "TabBradesco TabSheet_cc"},
        {"237", "CNAB 240", "TabBradescoCNAB240 TabCreditoCCBradesco"},
        {"237", "cnab 240", "TabBradesco TabSheet_cc"},
        {"399", "CNAB 500", "TabHSBC TabSheet1 TabSheet2"}, // laid out only by its payment form
        {"0", "CNAB 500", ""},
    };
    auto& detalhe = Altera();
    for (const Caso& caso : casos) {
        // The layout is rewritten while the editor stays open, so the screen has to look it up
        // afresh each time it is used.
        Sql(QString("UPDATE TALVO_FIN.BANCO SET LEIAUTE_PAGFOR = '%1' WHERE CODIGO_BANCO = 237").arg(caso.leiaute));
        user.ExpectModal<Tela>([&](Tela& tela) {
            user.TypeAndLeave(tela.DBEdit2, caso.banco);
            EXPECT_EQ(Oferecidas(tela), caso.paginas) << caso.banco << " " << caso.leiaute;
            user.Close(tela);
        });
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Click(detalhe.SpeedButton1);
    }

    // A bank that sends no remittances pays nothing.
    user.ExpectModal<Tela>([&](Tela& tela) {
        // Refused when the field is left: the focus stays on the code, and no page is brought up.
        user.Expect("Banco não Localizado! Por favor, verifique!");
        user.TypeAndLeave(tela.DBEdit2, "104");
        EXPECT_TRUE(tela.DBEdit2.Focused());
        EXPECT_EQ(Oferecidas(tela), "");
        // F4 opens the bank register from the field, which it does not leave: leaving would refuse the code again.
        user.ExpectModal<TF_Banco>([&](TF_Banco& bancos) { user.Close(bancos); });
        // Pressed right after the refusal, with the refused code still in the field. The register
        // opens and closes once without the message coming a second time.
        user.Press(Qt::Key_F4);
        EXPECT_TRUE(tela.DBEdit2.Focused());
        user.Close(tela);
    });
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Click(detalhe.SpeedButton1);
    // None of the rows begun above was saved.
    EXPECT_EQ(Linhas(), "");
}

TEST_F(Modalidade, SantanderUnibancoRealAndItauOfferTheGroupsOfTheirForms)
{
    // The observation is stored before the editor opens, because the cases of bank 33 depend on
    // it: its credits show the text, and its tax form warns that it cannot carry it.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET OBSERVACAO_PAGFOR = 'Pagar no caixa' WHERE SEQUENCIAL_TITULO_PAGAR = 90");
    // The enabled items of a group, as "1101".
    const auto abertos = [](const TChoiceControl& grupo) {
        QString marcas;
        for (const Choice& item : grupo.Items())
            marcas += item.enabled ? '1' : '0';
        return marcas;
    };
    // What is worth looking at differs from form to form, so a case brings its own function; the
    // loop below only types the bank, picks the form and calls it.
    struct Caso {
        int banco;
        const char* forma;
        std::function<void(PaginaBanco&)> confere;
    } casos[] = {
        {33, "Transferências para outros bancos (DOC, TED CIP e TED STR)",
         [](PaginaBanco& p) {
             EXPECT_TRUE(p.pnlTipoDaConta.Visible());
             EXPECT_TRUE(p.pnlCamara.Visible());
             EXPECT_EQ(p.Camara.Items().back().caption, "TED CIP ou STR");
             EXPECT_EQ(p.CC.Caption(), "Transferências para outros bancos (DOC, TED CIP e TED STR)");
             EXPECT_TRUE(p.pnlObservacao.Visible());
             EXPECT_EQ(p.Observacao.Text(), "Pagar no caixa");
         }},
        {33, "Crédito em Conta Poupança",
         [](PaginaBanco& p) {
             EXPECT_FALSE(p.pnlTipoDaConta.Visible());
             EXPECT_FALSE(p.pnlCamara.Visible());
             EXPECT_TRUE(p.pnlObservacao.Visible());
         }},
        {33, "Tributo - DARF Normal",
         [](PaginaBanco& p) {
             // The sub-page's caption is put together from a fixed heading and the caption of the
             // form picked.
             EXPECT_EQ(p.TRIB.Caption(), "Tributos e Impostos SEM código de barras - Tributo - DARF Normal");
             EXPECT_FALSE(p.pnlObservacao.Visible());
         }},
        {409, "Ordem Pagamento/Cheque Administrativo",
         [&](PaginaBanco& p) {
             // Of six services the cheque leaves the last two, and of three clearing houses the
             // first two. The case after it is the reverse for the services, so both ends of the
             // group are seen opening and closing.
             EXPECT_EQ(abertos(p.ServicoCredito), "000011");
             EXPECT_EQ(abertos(p.Camara), "110");
         }},
        {409, "Crédito em Conta Corrente de Outros Bancos (DOC / TED)",
         [&](PaginaBanco& p) {
             EXPECT_EQ(abertos(p.ServicoCredito), "111100");
             EXPECT_EQ(abertos(p.Camara), "111");
         }},
        {356, "Tributo - IPVA SP", [](PaginaBanco& p) { EXPECT_TRUE(p.pnlParcelaIpva.Visible()); }},
        {356, "Tributo - DPVAT SP", [](PaginaBanco& p) { EXPECT_FALSE(p.pnlParcelaIpva.Visible()); }},
        {341, "PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS",
         [&](PaginaBanco& p) { EXPECT_EQ(abertos(p.ServicoBoleto), "110"); }},
        {341, "IPTU", [&](PaginaBanco& p) { EXPECT_EQ(abertos(p.ServicoBoleto), "001"); }},
    };
    auto& detalhe = Altera();
    for (const Caso& caso : casos) {
        user.ExpectModal<Tela>([&](Tela& tela) {
            user.TypeAndLeave(tela.DBEdit2, QString::number(caso.banco));
            PaginaBanco& pagina = tela.Pagina(caso.banco);
            // A form that cannot carry the title's observation says so.
            if (QString(caso.forma).startsWith("Tributo") && caso.banco == 33)
                user.Expect("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não "
                            "permite o envio.\nPor Favor verificar.");
            // The warning comes from the pick itself, so it has to be registered just before, and
            // only for the forms that raise it.
            user.Pick(pagina.Forma, caso.forma);
            // Names the form in a failure reported from inside confere, which does not know the
            // case it belongs to.
            SCOPED_TRACE(caso.forma);
            caso.confere(pagina);
            if (caso.banco == 33 && pagina.pnlTipoDaConta.Visible())
                user.Screenshot(tela, "TF_Titulo_Pagar_Detalhe_Modalidade_santander");
            user.Close(tela);
        });
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Click(detalhe.SpeedButton1);
    }
}

TEST_F(Modalidade, BancoDoBrasilsCreditServiceIsPickedByKeyAndFollowsThePaymentForm)
{
    // The three flags do not go together: "Cartão Salário" hides the panel while the first item in
    // it is still enabled, and "OP à disposição" closes only the payee's bank. Showing and
    // enabling are therefore compared one by one.
    struct Caso {
        const char* forma;
        bool painel, fornecedor, banco;
    } casos[] = {
        {"Crédito em Conta Corrente", true, true, true},
        {"Crédito em Conta Poupança", true, false, true},
        {"Cartão Salário", false, true, true},
        {"OP à disposição", true, true, false},
    };
    auto& detalhe = Altera();
    // One screen goes through the four forms in a row, so a form has to undo what the one before
    // it hid or disabled.
    user.ExpectModal<Tela>([&](Tela& tela) {
        user.TypeAndLeave(tela.DBEdit2, "1");
        PaginaBanco& pagina = tela.Pagina(1);
        EXPECT_EQ(pagina.pnlTipoServPag.Name, "pnlTipoServPagBB");
        EXPECT_EQ(pagina.ServicoFornecedor.Name, "rgTipoServicoBB");
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.forma);
            user.Pick(pagina.Forma, caso.forma);
            EXPECT_EQ(pagina.pnlTipoServPag.Visible(), caso.painel);
            EXPECT_EQ(pagina.ServicoFornecedor.Items()[0].enabled, caso.fornecedor);
            EXPECT_EQ(pagina.ContaCC.Banco.Enabled(), caso.banco);
        }
        // The typed code and the group are one column: Tab from the code's row reaches the group, and the arrow
        // keys pick its item.
        user.Pick(pagina.Forma, "Crédito em Conta Corrente");
        // No item of the group stands for 98, so the group shows no choice, -1, while the column
        // keeps the typed code.
        user.TypeAndLeave(pagina.Finalidade, "98");
        EXPECT_EQ(pagina.ServicoFornecedor.ItemIndex(), -1);
        user.Focus(pagina.Compensacao);
        user.Press(Qt::Key_Tab);
        EXPECT_EQ(tela.ActiveControl(), &pagina.ServicoFornecedor);
        // Starting from no choice, one step down stores 20. The typed field shows it at once,
        // since it is bound to the same column, FINALIDADE_DOC.
        user.Press(Qt::Key_Down);
        EXPECT_EQ(tela.MainTable["FINALIDADE_DOC"].AsString(), "20");
        EXPECT_EQ(pagina.Finalidade.Text(), "20");
        user.Screenshot(tela, "TF_Titulo_Pagar_Detalhe_Modalidade_bb_servico");
        user.Close(tela);
    });
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Click(detalhe.SpeedButton1);
}

TEST_F(Modalidade, BancoDoBrasilAndRealNameTheServiceOfABillButNotOfABoleto)
{
    // The group is shown for all five forms and is enabled only for the bill with a bar code, so a
    // form without a choice of service greys it and does not hide it.
    struct Caso {
        int banco;
        const char* forma;
        bool aberto;
    } casos[] = {
        {1, "Liquidação de Títulos do próprio Banco", false},
        {1, "Pagamento de Contas e Tributos com Código de Barras", true},
        {1, "Pagamento de Títulos de outros Bancos", false},
        {356, "Pagamento de Títulos de Outros Bancos", false},
        {356, "Pagamento de Contas e Tributos com Código de Barras", true},
    };
    auto& detalhe = Altera();
    SemGravar(detalhe, [&](Tela& tela) {
        // The same member of PaginaBanco goes by another component name on each bank's page. The
        // addresses are compared, so a name given to the wrong page's control is noticed.
        EXPECT_EQ(tela.FindComponent("rgTipoServicoDupBB"), &tela.Pagina(1).ServicoBoleto);
        EXPECT_EQ(tela.FindComponent("rgTipoServicoDupReal"), &tela.Pagina(356).ServicoBoleto);
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.forma);
            // The bank is typed only where it changes. The cases stand grouped by bank, so forms
            // follow one another on a page that is already up, and the move from 1 to 356 happens
            // once.
            if (tela.MainTable["CODIGO_BANCO_MODALIDADE"].AsInteger() != caso.banco)
                user.TypeAndLeave(tela.DBEdit2, QString::number(caso.banco));
            PaginaBanco& pagina = tela.Pagina(caso.banco);
            user.Pick(pagina.Forma, caso.forma);
            EXPECT_TRUE(pagina.ServicoBoleto.Visible());
            EXPECT_EQ(pagina.ServicoBoleto.Enabled(), caso.aberto);
            // A bill that is no FGTS guide is paid as sundries, and the group shows it.
            if (QString(caso.forma).startsWith("Pagamento de Contas")) {
                // The preset choice is the item at index 1. From there one step down stores 22,
                // which shows that the preset can be changed by keyboard.
                EXPECT_EQ(pagina.ServicoBoleto.ItemIndex(), 1);
                user.Focus(pagina.ServicoBoleto);
                user.Press(Qt::Key_Down);
                EXPECT_EQ(tela.MainTable["FINALIDADE_DOC"].AsString(), "22");
                if (caso.banco == 1)
                    user.Screenshot(tela, "TF_Titulo_Pagar_Detalhe_Modalidade_bb_conta");
            }
        }
    });
}

TEST_F(Modalidade, SantanderAndRealLockThePayeesBankAndTheTaxReferenceByTheForm)
{
    // The two flags tell whether the payee's bank can be typed and whether its search button is
    // open. Of the reference, 1 means open and 0 locked.
    struct Caso {
        int banco;
        const char* forma;
        bool edit, pesquisa;
        int referencia; // -1: the form leaves the reference as it was
    } casos[] = {
        // A credit into the paying bank's own account: the bank is the paying bank's.
        {33, "Crédito em Conta Poupança", true, true, -1},
        {33, "Crédito em Conta Corrente", false, false, -1},
        {33, "Tributo - DARF Normal", true, true, 1},
        {33, "Tributo - GPS (Guia da Previdência Social)", true, true, 0},
        {356, "Crédito em Conta Corrente", false, false, -1},
        {356, "DOC / TED", true, true, -1},
        {356, "Tributo - GPS (Guia da Previdência Social)", true, true, 0},
        {356, "Tributo - DARF Normal", true, true, 1},
        {409, "Tributo - DARF Simples", true, true, 0},
        {409, "Tributo - DARF Normal", true, true, 1},
    };
    auto& detalhe = Altera();
    SemGravar(detalhe, [&](Tela& tela) {
        for (const Caso& caso : casos) {
            SCOPED_TRACE(QString("%1 %2").arg(caso.banco).arg(caso.forma).toStdString());
            if (tela.MainTable["CODIGO_BANCO_MODALIDADE"].AsInteger() != caso.banco)
                user.TypeAndLeave(tela.DBEdit2, QString::number(caso.banco));
            PaginaBanco& pagina = tela.Pagina(caso.banco);
            // The supplier banks at 341, and this form pays into an account at bank 33, so picking
            // it warns first. The pick goes through all the same.
            if (caso.banco == 33 && QString(caso.forma) == "Crédito em Conta Corrente")
                user.Expect("Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander para "
                            "efetuar o pagamento!!");
            user.Pick(pagina.Forma, caso.forma);
            // For bank 409 the two flags of the table are not looked at; its cases serve the tax
            // reference.
            if (caso.banco != 409) {
                EXPECT_EQ(pagina.ContaCC.Banco.Enabled(), caso.edit);
                EXPECT_EQ(pagina.ContaCC.psqBanco.Enabled(), caso.pesquisa);
            }
            if (caso.referencia >= 0) {
                // The reference stays on the tax page of these banks and is only opened or locked.
                EXPECT_TRUE(pagina.pnlReferencia.Visible());
                EXPECT_EQ(pagina.lblReferencia.Enabled(), caso.referencia == 1);
                EXPECT_EQ(pagina.Referencia.Enabled(), caso.referencia == 1);
                if (caso.banco == 33 && caso.referencia == 0)
                    user.Screenshot(tela, "TF_Titulo_Pagar_Detalhe_Modalidade_santander_gps");
            }
        }
        // By keyboard: F3 in Real's payee bank opens the look-up, and the bank picked is named.
        user.TypeAndLeave(tela.DBEdit2, "356");
        PaginaBanco& real = tela.Pagina(356);
        user.Pick(real.Forma, "DOC / TED");
        // The look-up's answer has to be in place before F3 opens it. The 1 is the code that it
        // gives back, and the name that goes with it lands in BANCO_CREDITO.
        ExpectLookup(1);
        user.Press(real.ContaCC.Banco, Qt::Key_F3);
        EXPECT_EQ(tela.MainTable["CODIGO_BANCO_FORNECEDOR"].AsInteger(), 1);
        EXPECT_EQ(tela.MainTable["BANCO_CREDITO"].AsString(), "Banco do Brasil");
        user.Screenshot(tela, "TF_Titulo_Pagar_Detalhe_Modalidade_real_credito");
        // The name without a bank in it belongs to bank 356's page, and the longer one to bank
        // 33's. Mixing them up would show here as a wrong address.
        EXPECT_EQ(tela.FindComponent("lblReferenciaTributoSantander"), &tela.Pagina(33).lblReferencia);
        EXPECT_EQ(tela.FindComponent("lblReferenciaTributo"), &real.lblReferencia);
        EXPECT_EQ(tela.FindComponent("ckPagFGTSReal"), &real.PagamentoFgts);
    });
}

TEST_F(Modalidade, ATitleWithAPayeeOfItsOwnKeepsThatPayeesBankOnSantanderAndReal)
{
    // A filled CODIGO_FAVORECIDO is what makes the payee a separate one, even though 402 is also
    // the title's supplier; 0 in the column means that there is none.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET CODIGO_FAVORECIDO = 402 WHERE SEQUENCIAL_TITULO_PAGAR = 90");
    auto& detalhe = Altera();
    SemGravar(detalhe, [&](Tela& tela) {
        user.TypeAndLeave(tela.DBEdit2, "33");
        PaginaBanco& santander = tela.Pagina(33);
        user.Pick(santander.Forma, "Crédito em Conta Poupança");
        // With the same form but no separate payee, this field is open. The two pages lock in
        // their own way: bank 33 disables the edit, and bank 356 makes it read-only.
        EXPECT_FALSE(santander.ContaCC.Banco.Enabled());
        EXPECT_FALSE(santander.ContaCC.psqBanco.Enabled());
        user.TypeAndLeave(tela.DBEdit2, "356");
        PaginaBanco& real = tela.Pagina(356);
        user.Pick(real.Forma, "DOC / TED");
        EXPECT_TRUE(real.ContaCC.Banco.ReadOnly());
        EXPECT_FALSE(real.ContaCC.psqBanco.Enabled());
    });
}

// The payee of the title is locked for as long as its rows are edited: picking a form does not open its account, and
// the next title, of no separate payee, has its account open again.
TEST_F(Modalidade, ASeparatePayeesAccountStaysLockedThroughTheFormsAndOnlyForItsTitle)
{
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET CODIGO_FAVORECIDO = 402 WHERE SEQUENCIAL_TITULO_PAGAR = 90");
    // Packs five locks into five letters, a capital for each one that is locked. "BACDP" has the
    // bank, agency, account, digit and search button locked; "bacdp" has them open. A failure then
    // shows at a glance which of them is wrong.
    const auto conta = [](Tela& tela) {
        ContaFavorecido& c = tela.Pagina(399).ContaCC;
        return QString("%1%2%3%4%5")
            .arg(c.Banco.ReadOnly() ? "B" : "b", c.Agencia.ReadOnly() ? "A" : "a", c.Conta.ReadOnly() ? "C" : "c",
                 c.DigitoConta.ReadOnly() ? "D" : "d", c.psqBanco.Enabled() ? "p" : "P");
    };
    // Picks three forms one after another on a single row and compares the locks after each, since
    // laying out a form is where they could be opened by accident.
    const auto hsbc = [&](TF_Titulo_Pagar_Detalhe& detalhe, const QString& esperada) {
        SemGravar(detalhe, [&](Tela& tela) {
            user.TypeAndLeave(tela.DBEdit2, "399");
            for (const char* forma :
                 {"Crédito Conta Corrente", "Crédito em Conta Poupança", "DOC - Documento de Crédito"}) {
                user.Pick(tela.Pagina(399).Forma, forma);
                EXPECT_EQ(conta(tela), esperada) << forma;
            }
        });
    };
    auto& detalhe = Altera();
    hsbc(detalhe, "BACDP");
    user.Close(detalhe);

    // Zero stands for no separate payee. The change is made with the editor closed.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET CODIGO_FAVORECIDO = 0 WHERE SEQUENCIAL_TITULO_PAGAR = 90");
    // The list still holds the title as it was read with its payee, so it is searched again before
    // the editor opens on it.
    user.Click(lista.B_Pesquisa);
    user.PickRow(lista.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", 90});
    auto& outro = OpenEdit(F_Titulo_Pagar_Detalhe, lista.MainTable);
    user.OpenTab(outro.TabSheet4);
    SemGravar(outro, [&](Tela& tela) {
        user.TypeAndLeave(tela.DBEdit2, "399");
        user.Pick(tela.Pagina(399).Forma, "Crédito Conta Corrente");
        EXPECT_EQ(conta(tela), "bacdp");
        EXPECT_TRUE(tela.B_AtualizaCadForn.Enabled());
    });
}

// HSBC's and Bradesco PAGFOR's payment forms change only through the drop-down list: the keys that would walk or type
// through the forms do nothing, and the keyboard still leaves the list.
TEST_F(Modalidade, TheKeyboardLeavesHsbcsAndPagforsPaymentFormAsItIs)
{
    // Bank 237 has two pages; this layout brings up the one whose form list is tried here.
    Sql("UPDATE TALVO_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 500' WHERE CODIGO_BANCO = 237");
    auto& detalhe = Altera();
    SemGravar(detalhe, [&](Tela& tela) {
        for (const auto& [banco, doc] :
             {std::pair{"399", "DOC - Documento de Crédito"}, std::pair{"237", "DOC - Documento Ordem de Crédito"}}) {
            user.TypeAndLeave(tela.DBEdit2, banco);
            // Takes the page in use and not one asked for by number, so the loop need not know
            // which of bank 237's pages the layout has chosen.
            TDBComboBox& forma = tela.PaginaAtual()->Forma;
            user.Pick(forma, doc);
            // The stored code is remembered and not written out, so the same steps serve both
            // banks. It is read before the keys are pressed and compared after them.
            const QString escolhida = tela.MainTable["MODALIDADE_PAGAMENTO"].AsString();
            user.Focus(forma);
            // Keys that would normally move the choice or drop the list down. They are pressed one
            // after another without a look in between: a single one that got through would leave
            // another form behind.
            for (Qt::Key tecla : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_PageDown, Qt::Key_F4})
                user.Press(forma, tecla);
            // Alt with the down arrow is the usual way to drop a list down by keyboard, and a
            // letter jumps to the form that begins with it, so both are tried as well.
            user.Press(forma, Qt::Key_Down, Qt::AltModifier);
            user.Type("L");
            EXPECT_EQ(tela.MainTable["MODALIDADE_PAGAMENTO"].AsString(), escolhida) << banco;
            EXPECT_EQ(forma.Text(), doc) << banco;
            // Blocking the keys must not swallow Tab, or the keyboard could not get out of the
            // list.
            user.Press(forma, Qt::Key_Tab);
            EXPECT_FALSE(forma.Focused()) << banco;
        }
    });
}

TEST_F(Modalidade, AVehicleTaxTakesWhatTheBanksFileCarriesOfIt)
{
    auto& detalhe = Altera();
    user.ExpectModal<Tela>([&](Tela& tela) {
        user.TypeAndLeave(tela.DBEdit2, "33");
        PaginaBanco& santander = tela.Pagina(33);
        // Santander numbers a tax's CNPJ 2, a vehicle tax's 1.
        user.Pick(santander.Forma, "Tributo - DARF Normal");
        user.Pick(santander.TipoContribuinte, "CNPJ");
        // The number behind "CNPJ" depends on the form. This one is 2; the vehicle tax below
        // stores the same caption as 1.
        EXPECT_EQ(tela.MainTable["TIPO_CONTRIBUINTE"].AsString(), "2");
        // The vehicle tax has a sub-page of its own, with its own fields for the contributor, so
        // from here on the members ending in Ipva are filled.
        user.Pick(santander.Forma, "Tributo - IPVA SP, RS e MG");
        EXPECT_EQ(Oferecidas(tela), "TabSantander TabIpvaSantander");
        user.TypeAndLeave(santander.ReceitaIpva, "1007");
        user.TypeAndLeave(santander.IdContribuinteIpva, "44068371000180");
        user.TypeAndLeave(santander.ContribuinteIpva, "Embalagens Guapuruvu");
        // From the contributor's name the keyboard goes on to its type, then to the vehicle.
        EXPECT_EQ(tela.ActiveControl(), &santander.TipoContribuinteIpva);
        user.Pick(santander.TipoContribuinteIpva, "CNPJ");
        user.TypeAndLeave(santander.Renavam, "123456789");
        // Typed with two leading zeros, which are still there in the stored row: the column holds
        // text and not a number.
        user.TypeAndLeave(santander.NovoRenavam, "001234567890");
        user.TypeAndLeave(santander.ExercicioIpva, "2026");
        user.Screenshot(tela, "TF_Titulo_Pagar_Detalhe_Modalidade_santander_ipva");
        user.Click(tela.B_Grava);
    });
    user.Click(detalhe.SpeedButton1);
    // Reads in one string what the screen wrote: form 25, revenue 1007, contributor type 1, then
    // the contributor's number and name, both vehicle numbers and the year.
    EXPECT_EQ(SqlRows("SELECT MODALIDADE_PAGAMENTO || ' ' || CODIGO_RECEITA_TRIBUTO || ' ' || TIPO_CONTRIBUINTE || ' ' "
                      "|| ID_CONTRIBUINTE || ' ' || NOME_CONTRIBUINTE || ' ' || RENAVAM || ' ' || NOVO_RENAVAM || "
                      "' ' || EXERCICIO FROM TALVO_FIN.TITULO_PAGAR_MODALIDADE WHERE SEQUENCIAL_TITULO_PAGAR = 90")
                  .join(' '),
              "25 1007 1 44068371000180 Embalagens Guapuruvu 123456789 001234567890 2026");
}

TEST_F(Modalidade, SantandersAndRealsSubPagesAreWalkedByTab)
{
    // The control to reach is given as a function of the page, because the page can be asked for
    // only once the screen is open. The lambdas capture nothing, which is what lets them turn into
    // plain function pointers.
    struct Caso {
        int banco;
        const char* forma;
        TControl* (*alvo)(PaginaBanco&); // a control of the sub-page that Tab must reach
    } casos[] = {
        {33, "Transferências para outros bancos (DOC, TED CIP e TED STR)",
         [](PaginaBanco& p) -> TControl* { return &p.Camara; }},
        {33, "Liquidação de Títulos outros Bancos", [](PaginaBanco& p) -> TControl* { return &p.CodigoBoleto; }},
        {33, "Tributo - DARF Normal", [](PaginaBanco& p) -> TControl* { return &p.Referencia; }},
        {33, "Tributo - IPVA SP, RS e MG", [](PaginaBanco& p) -> TControl* { return &p.NovoRenavam; }},
        {33, "Pagamento de Contas e Tributos com Código de Barras",
         [](PaginaBanco& p) -> TControl* { return &p.CodigoBarraContas; }},
        {356, "DOC / TED", [](PaginaBanco& p) -> TControl* { return &p.ContaCC.Banco; }},
        {356, "Pagamento de Títulos de Outros Bancos", [](PaginaBanco& p) -> TControl* { return &p.TipoCodBar; }},
        {356, "Tributo - DARF Normal", [](PaginaBanco& p) -> TControl* { return &p.Referencia; }},
        {356, "Tributo - IPVA SP", [](PaginaBanco& p) -> TControl* { return &p.ParcelaIpva; }},
    };
    auto& detalhe = Altera();
    Teclado teclado(user);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.forma);
        SemGravar(detalhe, [&](Tela& tela) {
            user.TypeAndLeave(tela.DBEdit2, QString::number(caso.banco));
            PaginaBanco& pagina = tela.Pagina(caso.banco);
            user.Pick(pagina.Forma, caso.forma);
            // Collects the controls where the focus stops as Tab goes round the screen. Being
            // there and visible is not enough for the control sought: it has to be one of the
            // stops.
            const QList<TControl*> paradas =
                teclado.Volta(tela, caso.banco == 33 ? "ModalidadeSantander_" : "ModalidadeReal_");
            EXPECT_TRUE(paradas.contains(caso.alvo(pagina))) << Teclado::Descreve(caso.alvo(pagina)).toStdString();
        });
    }
}

TEST_F(Modalidade, EachBanksControlsGoByTheNamesOfItsOwnPage)
{
    auto& detalhe = Altera();
    user.ExpectModal<Tela>([&](Tela& tela) {
        // Names are found in any letter case, so no two of the screen's may differ only in it.
        QStringList repetidos;
        // Names are put in lower case before they are remembered, so "Edit" and "edit" collide.
        // Components without a name are passed over, and the repeated names are gathered so that a
        // failure shows them together and not just the first.
        QSet<QString> vistos;
        for (TComponent* componente : tela.Components()) {
            const QString nome = componente->Name.toLower();
            if (nome.isEmpty())
                continue;
            if (vistos.contains(nome))
                repetidos << componente->Name;
            vistos.insert(nome);
        }
        EXPECT_EQ(repetidos.join(' '), "");

        // One member goes by different names: CodigoBoleto is edtCodBarBB for bank 1, and
        // ed_Codigo_Barra or edtCodBarBradesco for bank 237 depending on the layout. The layout
        // therefore belongs to a case, and an empty one asks for the bank's other page.
        struct Caso {
            int banco;
            const char* leiaute;
            TComponent* (*controle)(PaginaBanco&);
            const char* nome;
        } casos[] = {
            {1, "", [](PaginaBanco& p) -> TComponent* { return &p.CodigoBoleto; }, "edtCodBarBB"},
            {1, "", [](PaginaBanco& p) -> TComponent* { return &p.ContaCC.psqBanco; }, "psqBancoBB1"},
            {1, "", [](PaginaBanco& p) -> TComponent* { return &p.ContaLIQ.psqBanco; }, "psqBancoBB"},
            {237, "", [](PaginaBanco& p) -> TComponent* { return &p.CodigoBoleto; }, "ed_Codigo_Barra"},
            {237, "", [](PaginaBanco& p) -> TComponent* { return &p.TipoDocTed; }, "AdrockRadioGroup2"},
            {237, "CNAB 240", [](PaginaBanco& p) -> TComponent* { return &p.CodigoBoleto; }, "edtCodBarBradesco"},
            {237, "CNAB 240", [](PaginaBanco& p) -> TComponent* { return &p.Chave; }, "DBM_chave_pix"},
            {399, "", [](PaginaBanco& p) -> TComponent* { return &p.Paginas; }, "PageControl3"},
            {422, "", [](PaginaBanco& p) -> TComponent* { return &p.ContaLIQ.lblNome; }, "LblBancoFornSafra"},
            {756, "", [](PaginaBanco& p) -> TComponent* { return &p.Bloco4; }, "EdtLinDig4SicoobCtaTriComCodigoBarra"},
            {756, "", [](PaginaBanco& p) -> TComponent* { return &p.Referencia; }, "DBEdit189"},
            {756, "", [](PaginaBanco& p) -> TComponent* { return &p.lblCodigoPagamento; }, "Label320"},
            {41, "", [](PaginaBanco& p) -> TComponent* { return &p.lblReferencia; },
             "lblBanrisulTributoNumeroReferencia"},
        };
        for (const Caso& caso : casos)
            EXPECT_EQ(tela.FindComponent(caso.nome), caso.controle(tela.Pagina(caso.banco, caso.leiaute))) << caso.nome;
        // No bank was typed and no column touched, so this new row closes without the question
        // about changed data.
        user.Close(tela);
    });
    user.Click(detalhe.SpeedButton1);
}

TEST_F(Modalidade, EachPaymentFormShowsItsSubPageAndPanels)
{
    // The caption of the period also tells the date format, which varies with bank and form:
    // DDMMAAAA, MMAAAA or AAAAMM. A null exercicio means that the form has no caption to compare,
    // and the period's panel is then not looked at.
    struct Caso {
        int banco;
        const char* forma;
        const char* paginas;
        bool favorecido, documento;
        const char* exercicio;
    } casos[] = {
        {341, "PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "TabItau TabDupBancariaItau", true, true, nullptr},
        {341, "DARF NORMAL", "TabItau TabCreditoCCItau TabTributoItau", true, false, "Exercício (DDMMAAAA)"},
        {341, "PIX TRANSFERÊNCIA", "TabItau tbPIX", true, true, nullptr},
        {1, "Tributo - GPS (Guia da Previdência Social)", "TabBrasil TabTributoBB", false, false, "Exercício (MMAAAA)"},
        {33, "Tributo - IPVA SP, RS e MG", "TabSantander TabIpvaSantander", false, false, nullptr},
        {409, "Tributo - GPS (Guia da Previdência Social)", "TabUnibanco TabTributoUnb", true, false,
         "Exercício (AAAAMM)"},
        {237, "Título de Terceiro (Boleto Bancário)", "TabBradesco TabSheet_terceiro", true, true, nullptr},
    };
    auto& detalhe = Altera();
    for (const Caso& caso : casos) {
        user.ExpectModal<Tela>([&](Tela& tela) {
            user.TypeAndLeave(tela.DBEdit2, QString::number(caso.banco));
            PaginaBanco& pagina = tela.Pagina(caso.banco);
            user.Pick(pagina.Forma, caso.forma);
            EXPECT_EQ(Oferecidas(tela), caso.paginas) << caso.forma;
            EXPECT_EQ(pagina.pnlFavorecido.Visible(), caso.favorecido) << caso.forma;
            EXPECT_EQ(pagina.pnlDadosFavorecido.Visible(), caso.documento) << caso.forma;
            if (caso.exercicio) {
                EXPECT_TRUE(pagina.pnlExercicio.Visible());
                EXPECT_EQ(pagina.lblExercicio.Caption(), caso.exercicio);
            }
            // The row keeps the caption of the form as it was picked, next to its code.
            EXPECT_EQ(tela.MainTable["DESCRICAO_MODALIDADE"].AsString(), caso.forma);
            if (caso.banco == 341 && QString(caso.forma) == "DARF NORMAL")
                user.Screenshot(tela, "TF_Titulo_Pagar_Detalhe_Modalidade_tributo");
            user.Close(tela);
        });
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Click(detalhe.SpeedButton1);
    }
}

TEST_F(Modalidade, AStoredPixRowKeepsItsServiceTypeAndABankDataKeyItsAccount)
{
    // A transfer stored with key type 05, bank data: it has no key but a full account, and also a
    // QR code left over from before.
    Sql("INSERT INTO TALVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
        "CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, VALOR, TIPO_CHAVE, CHAVE_PIX, "
        "FINALIDADE_DOC, CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR, "
        "DIGITO_CONTA_FORNECEDOR, PIX_QRCODE) VALUES (901, 90, 341, '45', 'PIX TRANSFERÊNCIA', 300, '05', NULL, "
        "'10', 1, '3344', '9876', '5', 'velho')");
    auto& detalhe = Altera();
    user.ExpectModal<Tela>([&](Tela& tela) {
        TQuery& linha = tela.MainTable;
        EXPECT_EQ(linha["FINALIDADE_DOC"].AsString(), "10");
        EXPECT_EQ(linha["CONTA_CORRENTE_FORNECEDOR"].AsString(), "9876");
        // Showing a transfer empties the leftover QR code, while the account stays, because key
        // type 05 pays into it.
        EXPECT_TRUE(linha["PIX_QRCODE"].IsNull());

        // Changed to PIX, a row takes the bank's service type.
        user.Pick(tela.Pagina(341).Forma, "CRÉDITO EM CONTA CORRENTE NO ITAÚ");
        user.Pick(tela.Pagina(341).Forma, "PIX TRANSFERÊNCIA");
        EXPECT_EQ(linha["FINALIDADE_DOC"].AsString(), "10");
        user.Close(tela);
    });
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    // SpeedButton2 opens the stored row; SpeedButton1 would have begun a new one.
    user.Click(detalhe.SpeedButton2);

    // A key of another type pays no account.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET TIPO_CHAVE = '04', CHAVE_PIX = 'ABC' WHERE "
        "ID_TITULO_PAGAR_MODALIDADE = 901");
    // The key type was changed by SQL, so the tab is left and opened again to read the row as it
    // now stands.
    user.OpenTab(detalhe.TabSheet1);
    user.OpenTab(detalhe.TabSheet4);
    user.ExpectModal<Tela>([&](Tela& tela) {
        // The account is emptied just by showing the row with key type 04; the service type 10 is
        // left alone and is still there after saving.
        EXPECT_TRUE(tela.MainTable["CONTA_CORRENTE_FORNECEDOR"].IsNull());
        EXPECT_EQ(tela.MainTable["FINALIDADE_DOC"].AsString(), "10");
        user.Click(tela.B_Grava);
    });
    user.Click(detalhe.SpeedButton2);
    EXPECT_EQ(Scalar("SELECT FINALIDADE_DOC FROM TALVO_FIN.TITULO_PAGAR_MODALIDADE WHERE "
                     "ID_TITULO_PAGAR_MODALIDADE = 901")
                  .AsString(),
              "10");
}

TEST_F(Modalidade, APixKeyIsTypedAndCheckedByItsType)
{
    auto& detalhe = Altera();
    SemGravar(detalhe, [&](Tela& tela) {
        TQuery& linha = tela.MainTable;
        user.TypeAndLeave(tela.DBEdit2, "341");
        PaginaBanco& itau = tela.Pagina(341);
        user.Pick(itau.Forma, "PIX TRANSFERÊNCIA");

        // A telephone takes the country's prefix and its digits alone, fourteen characters at most.
        user.Pick(itau.TipoChave, "Telefone");
        user.Focus(itau.Chave);
        // The mask's brackets, blank and hyphen are dropped. The eleven digits left get +55 in
        // front, which makes "+5511987654321", fourteen characters in all.
        user.Type("(11) 98765-43210");
        EXPECT_EQ(itau.Chave.Text(), "+5511987654321");

        // A CPF or CNPJ is typed as the digits 0 to 9 only; the type's change empties the key on this page.
        user.Pick(itau.TipoChave, "CPF/CNPJ");
        EXPECT_EQ(itau.Chave.Text(), "");
        user.Focus(itau.Chave);
        // The last three characters are digits in other scripts, which a general Unicode test for
        // digits would accept. Only the ten digits from 0 to 9 stay: "1234567890".
        user.Type(QString::fromUtf8("123.456.789-0\u0661\uFF12\u09E9"));
        EXPECT_EQ(itau.Chave.Text(), "1234567890");
        user.Expect("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.");
        // Ten digits are neither 11 nor 14, so leaving is refused and the focus stays in the key.
        user.Press(Qt::Key_Tab);
        EXPECT_TRUE(itau.Chave.Focused());
        // Moves the caret behind the text, so the "1" is added as the eleventh digit and does not
        // replace what is there.
        user.Press(Qt::Key_End);
        user.Type("1");
        user.Press(Qt::Key_Tab);
        EXPECT_EQ(linha["CHAVE_PIX"].AsString(), "12345678901");

        // An e-mail needs its "@", and every key is kept in capitals.
        user.Pick(itau.TipoChave, "E-mail");
        user.Focus(itau.Chave);
        user.Type("pagar.guapuruvu.com.br");
        user.Expect("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.");
        user.Press(Qt::Key_Tab);
        // The refused text is already in the column, but just as it was typed; the capitals come
        // only when the key passes.
        EXPECT_EQ(linha["CHAVE_PIX"].AsString(), "pagar.guapuruvu.com.br");
        user.Type(itau.Chave, "pagar@guapuruvu.com.br");
        user.Press(Qt::Key_Tab);
        EXPECT_EQ(linha["CHAVE_PIX"].AsString(), "PAGAR@GUAPURUVU.COM.BR");
    });
}

TEST_F(Modalidade, APixKeyOrQrCodeOfBlanksIsMissingAsAnEmptyOneIs)
{
    auto& detalhe = Altera();
    SemGravar(detalhe, [&](Tela& tela) {
        user.TypeAndLeave(tela.DBEdit2, "341");
        PaginaBanco& itau = tela.Pagina(341);
        user.Pick(itau.Forma, "PIX TRANSFERÊNCIA");
        user.Pick(itau.TipoChave, "Chave Aleatória");
        // Three blanks have a length but hold no key; a test for an empty string alone would let
        // them through.
        user.Type(itau.Chave, "   ");
        user.Expect("O tipo de chave está marcado, necessário informar a chave pix.");
        user.Click(tela.B_Grava);
        EXPECT_TRUE(tela.Visible());

        user.Pick(itau.Forma, "PIX QR-CODE");
        // Written straight into the row, so that it is the save that has to see the blanks, and
        // not the edit when it is left.
        tela.MainTable["PIX_QRCODE"] = "   ";
        user.Expect(
            "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!");
        user.Click(tela.B_Grava);
        EXPECT_TRUE(tela.Visible());
    });
    // Both saves were refused and the row was then dropped, so the title has none.
    EXPECT_EQ(Linhas(), QString());
}

TEST_F(Modalidade, AUserWhoMayOnlyLookWritesNothingWhenTheRowsOpen)
{
    // USER is the database account that runs the test, so the restriction falls on the one who
    // opens the editor.
    Sql("INSERT INTO TALVO.RESTRICAO_USUARIO (USERNAME, NO_UPDATE) SELECT USER, 1 FROM DUAL");
    // 123 differs from the 1.000,00 that an unpaid title without rows has in its wallet. A
    // recalculation written on opening would therefore show in the stored amount.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET VALOR_CARTEIRA = 123 WHERE SEQUENCIAL_TITULO_PAGAR = 90");
    user.Click(lista.B_Pesquisa);
    user.PickRow(lista.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", 90});
    // The editor is opened here by the list's own button and handled as a modal, which lets the
    // script look at it before it is closed.
    user.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& detalhe) {
        EXPECT_TRUE(detalhe.NO_Update);
        EXPECT_EQ(detalhe.T_ValorCarteira.Text(), "123,00");
        user.Close(detalhe);
    });
    user.Click(lista.B_Altera);
    EXPECT_EQ(Carteira(), 123);
}

TEST_F(Modalidade, EachBanksPaymentFormFillsAndEmptiesWhatGoesWithIt)
{
    // The supplier's key is what the PIX transfer below takes over, with its type 02.
    Sql("UPDATE TALVO_MAT.FORNECEDOR SET TIPO_CHAVE = '02', CHAVE_PIX = 'PAGAR@GUAPURUVU.COM.BR' "
        "WHERE CODIGO_FORNECEDOR = 402");
    // The forms picked for banks 237 and 745 belong to the pages of this layout.
    Sql("UPDATE TALVO_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 240' WHERE CODIGO_BANCO IN (237, 745)");
    // A case names only the columns that matter to its form, with an empty text for a column that
    // has to be empty. Some captions of bank 237 end in a tab; it is part of the caption, so it
    // has to be given to find the item and is stored in the description too.
    struct Caso {
        int banco;
        const char* forma;
        std::vector<std::pair<const char*, const char*>> colunas;
    } casos[] = {
        {1,
         "Tributo - DARF Simples",
         {{"MODALIDADE_PAGAMENTO", "18"},
          {"FINALIDADE_DOC", "98"},
          {"CODIGO_RECEITA_TRIBUTO", "6106"},
          {"VALOR_RECEITA_BRUTA_ACUMULADA", "0"}}},
        {1, "Cartão Salário", {{"MODALIDADE_PAGAMENTO", "04"}, {"FINALIDADE_DOC", "30"}}},
        {1, "Crédito Administrativo", {{"CONTA_CORRENTE_FORNECEDOR", ""}, {"FINALIDADE_DOC", "20"}}},
        {1, "OP à disposição", {{"CODIGO_BANCO_FORNECEDOR", ""}, {"CONTA_CORRENTE_FORNECEDOR", ""}}},
        {356, "Tributo - IPVA SP", {{"MODALIDADE_PAGAMENTO", "25"}, {"RAZAO_SOCIAL_FAVORECIDO", ""}}},
        {356, "DOC / TED", {{"RAZAO_SOCIAL_FAVORECIDO", "Embalagens Guapuruvu Ltda"}, {"FINALIDADE_DOC", "20"}}},
        {409,
         "Crédito em Conta Corrente do Unibanco",
         {{"CODIGO_BANCO_FORNECEDOR", "409"}, {"FINALIDADE_DOC", "2"}, {"CODIGO_COMPENSACAO", "5"}}},
        {341,
         "PIX TRANSFERÊNCIA",
         {{"MODALIDADE_PAGAMENTO", "45"},
          {"CHAVE_PIX", "PAGAR@GUAPURUVU.COM.BR"},
          {"TIPO_CHAVE", "02"},
          {"CODIGO_BANCO_FORNECEDOR", ""},
          {"FINALIDADE_DOC", "20"}}},
        {237,
         "Pix QR-CODE",
         {{"MODALIDADE_PAGAMENTO", "47"},
          {"CHAVE_PIX", ""},
          {"FINALIDADE_DOC", "01"},
          {"DESCRICAO_MODALIDADE", "Pix QR-CODE"}}},
        {237,
         "Tributo - Licenciamento\t",
         {{"MODALIDADE_PAGAMENTO", "26"}, {"DESCRICAO_MODALIDADE", "Tributo - Licenciamento\t"}}},
        {399,
         "Liquidação de Títulos em Carteira em outros Bancos",
         {{"MODALIDADE_PAGAMENTO", "31"}, {"TIPO_CONTA", "1"}, {"FINALIDADE_DOC", "1"}}},
        {399, "Crédito em Conta Poupança", {{"TIPO_CONTA", "2"}, {"CODIGO_BANCO_FORNECEDOR", "341"}}},
        {745, "Cheque administrativo", {{"MODALIDADE_PAGAMENTO", "073"}, {"TIPO_PESSOA_FAVORECIDO", "J"}}},
    };
    auto& detalhe = Altera();
    for (const Caso& caso : casos) {
        user.ExpectModal<Tela>([&](Tela& tela) {
            // The bank goes straight into the row and the page is brought up by calling
            // MostraTabBanco, in place of typing the code and leaving its field.
            tela.MainTable["CODIGO_BANCO_MODALIDADE"] = caso.banco;
            tela.MostraTabBanco();
            PaginaBanco* pagina = tela.PaginaAtual();
            // PaginaAtual returns a pointer, which is used right after this. A failed ASSERT
            // leaves the script at once, so a null one is not followed.
            ASSERT_TRUE(pagina) << caso.banco;
            user.Pick(pagina->Forma, caso.forma);
            for (const auto& [coluna, valor] : caso.colunas)
                EXPECT_EQ(tela.MainTable[coluna].AsString(), valor) << caso.banco << " " << caso.forma << " " << coluna;
            user.Close(tela);
        });
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Click(detalhe.SpeedButton1);
    }
}

TEST_F(Modalidade, SantanderPaysOnlyIntoASantanderAccountAndPutsThePayeesBankBack)
{
    // This text is what brings the second warning below, when the form changes to one that cannot
    // carry it.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET OBSERVACAO_PAGFOR = 'Ref. contrato 12' WHERE SEQUENCIAL_TITULO_PAGAR = 90");
    auto& detalhe = Altera();
    user.ExpectModal<Tela>([&](Tela& tela) {
        user.TypeAndLeave(tela.DBEdit2, "33");
        PaginaBanco& santander = tela.Pagina(33);
        user.Pick(santander.Forma, "Crédito em Conta Poupança");
        // A savings credit leaves the payee at bank 341, where the supplier has its account; the
        // current account form next is the one that puts bank 33 in its place.
        EXPECT_EQ(tela.MainTable["CODIGO_BANCO_FORNECEDOR"].AsInteger(), 341);

        user.Expect(
            "Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o "
            "pagamento!!");
        user.Pick(santander.Forma, "Crédito em Conta Corrente");
        // The pick overwrites the payee's bank although it has just warned, so the next change of
        // form has something to put back.
        EXPECT_EQ(tela.MainTable["CODIGO_BANCO_FORNECEDOR"].AsInteger(), 33);
        EXPECT_EQ(tela.MainTable["CODIGO_COMPENSACAO"].AsString(), "000");

        // Any other item puts back the payee's own bank, with its name; a bar-code bill cannot carry the remark.
        user.Expect("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o "
                    "envio.\nPor Favor verificar.");
        // The bank returns as 341 and its name with it. A form that put back only the code would
        // leave the name of bank 33 beside it.
        user.Pick(santander.Forma, "Pagamento de Contas e Tributos com Código de Barras");
        EXPECT_EQ(tela.MainTable["CODIGO_BANCO_FORNECEDOR"].AsInteger(), 341);
        EXPECT_EQ(tela.MainTable["BANCO_CREDITO"].AsString(), "Itaú");
        user.Close(tela);
    });
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Click(detalhe.SpeedButton1);

    // A supplier who banks at Santander, stored as the number 33, is taken without the message.
    Sql("UPDATE TALVO_MAT.FORNECEDOR SET CODIGO_BANCO = 33 WHERE CODIGO_FORNECEDOR = 402");
    // The editor has stayed open since the supplier was changed, so the new row has to read the
    // supplier's bank afresh.
    user.ExpectModal<Tela>([&](Tela& tela) {
        user.TypeAndLeave(tela.DBEdit2, "33");
        user.Pick(tela.Pagina(33).Forma, "Crédito em Conta Corrente");
        EXPECT_EQ(tela.MainTable["CODIGO_BANCO_FORNECEDOR"].AsInteger(), 33);
        user.Close(tela);
    });
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Click(detalhe.SpeedButton1);
}

TEST_F(Modalidade, ATaxPaymentCodeIsLookedUpAndClearingItClearsItsParameter)
{
    Sql("UPDATE TALVO_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 240' WHERE CODIGO_BANCO = 237");
    auto& detalhe = Altera();
    user.ExpectModal<Tela>([&](Tela& tela) {
        TQuery& linha = tela.MainTable;
        user.TypeAndLeave(tela.DBEdit2, "341");
        PaginaBanco& itau = tela.Pagina(341);
        user.Pick(itau.Forma, "DARF NORMAL");
        // The typed code 2100 is turned into the key of its parameter, 1, and the row stores that
        // key.
        user.TypeAndLeave(itau.CodigoPagamento, "2100");
        EXPECT_EQ(linha["ID_PARAMETRO_PAGAMENTO_INSS"].AsInteger(), 1);
        EXPECT_EQ(itau.DescricaoPagamento.Text(), "Empresas em Geral CNPJ");

        user.Expect("Atenção! \rCódigo de Pagamento não localizado!");
        // The key of the code before it has to go. If it stayed, the row would show 9999 and still
        // point to parameter 1.
        user.TypeAndLeave(itau.CodigoPagamento, "9999");
        EXPECT_TRUE(linha["ID_PARAMETRO_PAGAMENTO_INSS"].IsNull());

        // A code taken away leaves no parameter behind.
        ExpectLookup(2208, "CEI");
        // The look-up answers with a code and an identifier, 2208 and CEI, which together lead to
        // parameter 2.
        user.Click(itau.psqCodigoPagamento);
        EXPECT_EQ(linha["ID_PARAMETRO_PAGAMENTO_INSS"].AsInteger(), 2);
        // Emptying the code takes away the key and its description together, so no text of the old
        // code stays on the page.
        user.TypeAndLeave(itau.CodigoPagamento, "");
        EXPECT_TRUE(linha["ID_PARAMETRO_PAGAMENTO_INSS"].IsNull());
        EXPECT_TRUE(linha["DESCRICAO_PARAMETRO_PAG_INSS"].IsNull());

        // HSBC's federal taxes: an unknown code says nothing, and keeps no parameter either.
        user.TypeAndLeave(tela.DBEdit2, "399");
        PaginaBanco& hsbc = tela.Pagina(399);
        user.Pick(hsbc.Forma, "Arrecadação de Tributos Federais");
        EXPECT_TRUE(hsbc.pnlCodigoInss.Visible());
        user.TypeAndLeave(hsbc.CodigoInss, "1007");
        EXPECT_EQ(linha["ID_PARAMETRO_PAGAMENTO_INSS"].AsInteger(), 3);
        // No message is registered for this code, unlike on bank 341's page, but the parameter 3
        // found just before has to be dropped all the same.
        user.TypeAndLeave(hsbc.CodigoInss, "9999");
        EXPECT_TRUE(linha["ID_PARAMETRO_PAGAMENTO_INSS"].IsNull());
        user.Close(tela);
    });
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Click(detalhe.SpeedButton1);
}

TEST_F(Modalidade, EachGpsCodeOfTheListIsDescribedInTheInssWordsNamingItsIdentifier)
{
    // Runs the query behind the list directly, without a screen. A row comes back as
    // code|words|identifier, for example "2208|Empresas em Geral CEI|6".
    const QStringList linhas = SqlRows(GpsUnibanco());
    EXPECT_EQ(linhas.size(), 76);
    for (const char* linha : {"1406|Facultativo - Recolhimento Mensal - NIT/PIS/PASEP|7",
                              "2909|Reclamatória Trabalhista - CNPJ|3", "2801|Reclamatória Trabalhista - CEI|6",
                              "2631|Contribuição retida sobre NF/Fatura da Empresa Prestadora de Serviço - CNPJ|3",
                              "2208|Empresas em Geral CEI|6"})
        EXPECT_TRUE(linhas.contains(QString::fromUtf8(linha))) << linha;
    // Codes of one identifier are told apart by their words.
    QStringList cnpj;
    // Counts the codes of identifier 3 whose words say more than the bare "CNPJ". value(1) takes
    // the part between the bars and gives an empty string, not an error, if a row has no such
    // part.
    for (const QString& linha : linhas)
        if (linha.endsWith("|3") && linha.split('|').value(1) != "CNPJ")
            cnpj << linha;
    EXPECT_GE(cnpj.size(), 14) << cnpj.join('\n').toStdString();
}

TEST_F(Modalidade, UnibancosGpsListGivesTheCodeAndItsIdentifierAndFgtsTakesItsTaxPage)
{
    auto& detalhe = Altera();
    user.ExpectModal<Tela>([&](Tela& tela) {
        TQuery& linha = tela.MainTable;
        user.TypeAndLeave(tela.DBEdit2, "409");
        PaginaBanco& unibanco = tela.Pagina(409);
        user.Pick(unibanco.Forma, "Tributo - GPS (Guia da Previdência Social)");
        EXPECT_TRUE(unibanco.psqCodReceita.Visible());
        EXPECT_TRUE(unibanco.pnlTipoDocumento.Visible());
        // Answers the search for the code; the next look-up is answered by a text, the identifier
        // 6, which is also the one that the list gives for code 2208.
        ExpectLookup(2208);
        user.Click(unibanco.psqCodReceita);
        EXPECT_EQ(linha["CODIGO_RECEITA_TRIBUTO"].AsString(), "2208");
        ExpectLookup("6");
        user.Click(unibanco.psqTipoDocumento);
        EXPECT_EQ(linha["TIPO_DOCUMENTO"].AsString(), "6");

        // A bill paid with its bar code that is an FGTS guide also shows the tax page.
        user.TypeAndLeave(tela.DBEdit2, "1");
        PaginaBanco& brasil = tela.Pagina(1);
        user.Pick(brasil.Forma, "Pagamento de Contas e Tributos com Código de Barras");
        // The bar-code bill starts with service 98 and without the tax page; ticking FGTS changes
        // the page, and the form stays the same.
        EXPECT_EQ(linha["FINALIDADE_DOC"].AsString(), "98");
        EXPECT_FALSE(brasil.TRIB.TabVisible());
        user.Check(brasil.PagamentoFgts);
        // Ticking the box also sets the contributor's type, which the user has not typed.
        EXPECT_EQ(linha["TIPO_CONTRIBUINTE"].AsInteger(), 2);
        EXPECT_TRUE(brasil.TRIB.TabVisible());
        // The tax page is added behind the bill's own page, which must stay in front for the bar
        // code to be typed.
        EXPECT_TRUE(brasil.LIQ.IsCurrent());
        EXPECT_TRUE(brasil.pnlFGTS.Visible());
        user.Check(brasil.PagamentoFgts, false);
        // Unticking stores 0 and not an empty column.
        EXPECT_EQ(linha["PAGAMENTO_FGTS"].AsInteger(), 0);
        user.Close(tela);
    });
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Click(detalhe.SpeedButton1);
}

TEST_F(Modalidade, TheBanksWithListsOfferTheirFormsAndEachFormItsSubPageAndDefaults)
{
    // The supplier's PIX key has to be there before the editor opens; the PIX form of bank 41
    // takes its type and key from it.
    Sql("UPDATE TALVO_MAT.FORNECEDOR SET TIPO_CHAVE = '02', CHAVE_PIX = 'PAGAR@GUAPURUVU.COM.BR' "
        "WHERE CODIGO_FORNECEDOR = 402");
    // favorecido is true unless a case says otherwise, and only the tax forms do, which hide the
    // payee's panel. colunas may be empty, and the case then compares the pages alone.
    struct Caso {
        int banco;
        const char* forma;
        const char* paginas;
        std::vector<std::pair<const char*, const char*>> colunas;
        bool favorecido = true;
    } casos[] = {
        {41,
         "TED - Outra Titularidade",
         "tabBanrisul tabBanrisulContaCorrente",
         {{"MODALIDADE_PAGAMENTO", "41"},
          {"DESCRICAO_MODALIDADE", "TED - Outra Titularidade"},
          {"CODIGO_COMPENSACAO", "018"},
          {"FINALIDADE_TED", "5"},
          {"FINALIDADE_DOC", "20"},
          {"COMP_TIPO_SERVICO", "01"},
          {"INDICATIVO_FORMA_PAGAMENTO", "01"},
          {"TIPO_PESSOA_FAVORECIDO", "J"}, // the supplier's CNPJ
          {"BANCO_CREDITO", "Itaú"}}},
        {41, "DOC", "tabBanrisul tabBanrisulContaCorrente", {{"CODIGO_COMPENSACAO", "700"}}},
        {41, "Ordem de Pagamento", "tabBanrisul tabBanrisulContaCorrente", {{"CODIGO_COMPENSACAO", "018"}}},
        {41, "Crédito em Conta Poupança", "tabBanrisul tabBanrisulContaCorrente", {{"CODIGO_COMPENSACAO", "700"}}},
        {41,
         "Transferências via PIX",
         "tabBanrisul tabBanrisulContaCorrente",
         {{"CODIGO_COMPENSACAO", "009"},
          {"TIPO_CHAVE", "02"},
          {"CHAVE_PIX", "PAGAR@GUAPURUVU.COM.BR"},
          {"CONTA_CORRENTE_FORNECEDOR", ""},
          {"CODIGO_BANCO_FORNECEDOR", ""}}},
        {41,
         "Pagamento de Títulos de Outros Bancos",
         "tabBanrisul tabBanrisulTT",
         {{"FINALIDADE_DOC", "3"}, {"CODIGO_COMPENSACAO", ""}, {"FINALIDADE_TED", ""}}},
        {41,
         "Tributo - GPS (Guia da Previdência Social)",
         "tabBanrisul tabBanrisulTributo",
         {{"FINALIDADE_DOC", "3"}, {"RAZAO_SOCIAL_FAVORECIDO", ""}, {"CNPJ_CPF_FAVORECIDO", ""}},
         false},
        {41,
         "Pagamento de Contas e Tributos com Código de Barras",
         "tabBanrisul tabBanrisulContasTributosComCodigoBarras",
         {}},
        {422,
         "DOC",
         "tabSafra tabSafraContaCorrente",
         {{"MODALIDADE_PAGAMENTO", "DOC"},
          {"CODIGO_COMPENSACAO", "01"},
          {"TIPO_DOCUMENTO", "OUT"},
          {"INDICATIVO_FORMA_PAGAMENTO", "01"},
          {"FINALIDADE_DOC", ""}}},
        {422, "Crédito em Conta Corrente", "tabSafra tabSafraContaCorrente", {{"CODIGO_COMPENSACAO", "03"}}},
        {422, "Cobrança de Outros Bancos", "tabSafra tabSafraTitulo", {{"MODALIDADE_PAGAMENTO", "COB"}}},
        {637,
         "TED - Mesma Titularidade",
         "tabSofisa tabSofisaContaCorrente",
         {{"FINALIDADE_TED", "5"},
          {"FINALIDADE_DOC", "20"},
          {"COMP_TIPO_SERVICO", "01"},
          {"CODIGO_COMPENSACAO", "018"}}},
        {637, "Crédito em Conta Corrente", "tabSofisa tabSofisaContaCorrente", {{"CODIGO_COMPENSACAO", ""}}},
        {637,
         "Pix Transferência",
         "tabSofisa tabSofisaPIX",
         {{"MODALIDADE_PAGAMENTO", "45"}, {"FINALIDADE_DOC", "01"}, {"CONTA_CORRENTE_FORNECEDOR", ""}}},
        {637, "Tributo - DARF Normal", "tabSofisa tabSofisaTributo", {{"FINALIDADE_DOC", "3"}}, false},
        {756, "Pagamento de Títulos de Outros Bancos", "TbSSicoob TbSDupBancariaSicoob", {{"FINALIDADE_DOC", "3"}}},
        {756, "Crédito em Conta Corrente", "TbSSicoob TbSCreditoCCSicoob", {{"CONTA_CORRENTE_FORNECEDOR", "40211"}}},
    };
    auto& detalhe = Altera();
    for (const Caso& caso : casos) {
        user.ExpectModal<Tela>([&](Tela& tela) {
            user.TypeAndLeave(tela.DBEdit2, QString::number(caso.banco));
            PaginaBanco& pagina = tela.Pagina(caso.banco);
            // These banks offer their forms in a drop-down list, FormaLista, so the Forma control
            // used for the other banks must be hidden on their pages.
            EXPECT_FALSE(pagina.Forma.Visible());
            user.Pick(pagina.FormaLista, caso.forma);
            EXPECT_EQ(Oferecidas(tela), caso.paginas) << caso.forma;
            EXPECT_EQ(pagina.pnlFavorecido.Visible(), caso.favorecido) << caso.forma;
            // The same column takes other codes from bank to bank: in CODIGO_COMPENSACAO a DOC is
            // 700 for bank 41 and 01 for bank 422. The values can therefore not be shared between
            // pages.
            for (const auto& [coluna, valor] : caso.colunas)
                EXPECT_EQ(tela.MainTable[coluna].AsString(), valor) << caso.banco << " " << caso.forma << " " << coluna;
            if (caso.banco == 41 && QString(caso.forma) == "TED - Outra Titularidade")
                user.Screenshot(tela, "TF_Titulo_Pagar_Detalhe_Modalidade_banrisul");
            user.Close(tela);
        });
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Click(detalhe.SpeedButton1);
    }
}

TEST_F(Modalidade, EachBankWithListsLaysItsPagesOutByTheForm)
{
    Sql("UPDATE TALVO_MAT.FORNECEDOR SET TIPO_CHAVE = '02', CHAVE_PIX = 'PAGAR@GUAPURUVU.COM.BR' "
        "WHERE CODIGO_FORNECEDOR = 402");
    auto& detalhe = Altera();
    user.ExpectModal<Tela>([&](Tela& tela) {
        TQuery& linha = tela.MainTable;
        user.TypeAndLeave(tela.DBEdit2, "41");
        PaginaBanco& banrisul = tela.Pagina(41);
        // A new row of bank 41 starts as a credit in current account, and for that form the
        // clearing house is still free to choose.
        EXPECT_EQ(banrisul.FormaLista.Text(), "Crédito em Conta Corrente");
        EXPECT_TRUE(banrisul.Camara.Enabled());
        user.Pick(banrisul.FormaLista, "TED - Outra Titularidade");
        // The form itself settles the clearing house, so the field shows TED and is locked.
        EXPECT_FALSE(banrisul.Camara.Enabled());
        EXPECT_EQ(banrisul.Camara.Text(), "TED");
        EXPECT_FALSE(banrisul.pnlPix.Enabled());

        // A PIX by key pays no account; by bank data it does.
        user.Pick(banrisul.FormaLista, "Transferências via PIX");
        EXPECT_TRUE(banrisul.pnlPix.Enabled());
        // The key type is not picked here: it is the supplier's 02, which the page words as
        // "E-mail".
        EXPECT_EQ(banrisul.TipoChave.Text(), "E-mail");
        EXPECT_TRUE(banrisul.ContaCC.Conta.ReadOnly());
        // Bank data as the key type opens the account that picking the PIX form had locked. The
        // telephone below locks it again, so the lock has to work in both directions.
        user.Pick(banrisul.TipoChave, "Dados Bancários");
        EXPECT_FALSE(banrisul.ContaCC.Conta.ReadOnly());
        EXPECT_TRUE(banrisul.ContaCC.psqBanco.Enabled());
        user.Pick(banrisul.TipoChave, "Telefone");
        EXPECT_TRUE(banrisul.ContaCC.Conta.ReadOnly());

        // The taxes: the normal DARF takes its reference and code, dated by the day.
        user.Pick(banrisul.FormaLista, "Tributo - DARF Normal");
        EXPECT_TRUE(banrisul.pnlReferencia.Visible());
        EXPECT_TRUE(banrisul.pnlCodigo.Visible());
        // The caption has to change with the tax: the GPS picked next takes a month and a year,
        // MMAAAA, and the same label then says so.
        EXPECT_EQ(banrisul.lblExercicio.Caption(), "Exercício (DDMMAAAA)");
        user.Pick(banrisul.FormaLista, "Tributo - GPS (Guia da Previdência Social)");
        EXPECT_FALSE(banrisul.pnlReferencia.Visible());
        EXPECT_EQ(banrisul.lblExercicio.Caption(), "Exercício (MMAAAA)");
        EXPECT_TRUE(linha["ID_PARAMETRO_PAGAMENTO_INSS"].IsNull());

        // Safra: the cheque hides the clearing house; a credit names its sub-page for DOC, TED and accounts.
        user.TypeAndLeave(tela.DBEdit2, "422");
        PaginaBanco& safra = tela.Pagina(422);
        user.Pick(safra.FormaLista, "TED");
        EXPECT_EQ(safra.CC.Caption(), "DOC / TED / Crédito em Conta");
        EXPECT_EQ(safra.Camara.Text(), "TED");
        EXPECT_TRUE(safra.pnlCamara.Visible());
        user.Pick(safra.FormaLista, "Cheque Administrativo");
        EXPECT_EQ(safra.CC.Caption(), "Cheque Administrativo");
        EXPECT_FALSE(safra.pnlCamara.Visible());
        // The boleto's sub-page is captioned too, and its document type has "Outros" preset.
        user.Pick(safra.FormaLista, "Cobrança Safra");
        EXPECT_EQ(safra.LIQ.Caption(), "Liquidação de cobrança");
        EXPECT_EQ(safra.TipoDocumentoSafraTT.Text(), "Outros");
        user.Close(tela);
    });
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Click(detalhe.SpeedButton1);
}

// Picked on Bradesco PAGFOR's page, another party's boleto is the one sub-page offered and the one in front, even
// after the DDA page was.
TEST_F(Modalidade, PagforsBoletoFormLeavesOnlyItsPageInFront)
{
    auto& detalhe = Altera();
    user.ExpectModal<Tela>([&](Tela& tela) {
        user.TypeAndLeave(tela.DBEdit2, "237");
        PaginaBanco& pagfor = tela.Pagina(237);
        // Picked first so that the DDA page has been both offered and in front; the boleto form
        // then has to take it away.
        user.Pick(pagfor.Forma, "Rastreamento de Titulo (DDA)");
        EXPECT_EQ(Oferecidas(tela), "TabBradesco TabDDA");
        user.Pick(pagfor.Forma, "Título de Terceiro (Boleto Bancário)");
        EXPECT_EQ(Oferecidas(tela), "TabBradesco TabSheet_terceiro");
        // A page can be hidden and still be the active one, so the page in front is compared apart
        // from the pages offered.
        EXPECT_EQ(pagfor.Paginas.ActivePage(), &pagfor.LIQ);
        user.Screenshot(tela, "TF_Titulo_Pagar_Detalhe_Modalidade_pagfor_terceiro");
        user.Close(tela);
    });
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Click(detalhe.SpeedButton1);
}

TEST_F(Modalidade, BanrisulClearsThroughPixOnlyForItsPixForm)
{
    auto& detalhe = Altera();
    user.ExpectModal<Tela>([&](Tela& tela) {
        user.TypeAndLeave(tela.DBEdit2, "41");
        PaginaBanco& banrisul = tela.Pagina(41);
        // A form that is part of the PIX form's code "45" keeps its key; PIX is still the PIX form's alone.
        TQuery& linha = tela.MainTable;
        // The form's real code is put aside here, because the next steps write other codes over
        // it, and is put back before the messages are tried.
        const Variant forma = linha["MODALIDADE_PAGAMENTO"];
        // What decides is whether the form's code is contained in "45". Both "5" and "4" are, so
        // changing the clearing house leaves the key alone; "01" is not, and the key is emptied.
        linha["MODALIDADE_PAGAMENTO"] = "5";
        linha["CHAVE_PIX"] = "pagar@guapuruvu.com.br";
        user.Pick(banrisul.Camara, "DOC");
        EXPECT_EQ(linha["CHAVE_PIX"].AsString(), "pagar@guapuruvu.com.br");
        linha["MODALIDADE_PAGAMENTO"] = "4";
        user.Pick(banrisul.Camara, "TED");
        EXPECT_EQ(linha["CHAVE_PIX"].AsString(), "pagar@guapuruvu.com.br");
        linha["MODALIDADE_PAGAMENTO"] = "01";
        user.Pick(banrisul.Camara, "DOC");
        EXPECT_TRUE(linha["CHAVE_PIX"].IsNull());
        linha["MODALIDADE_PAGAMENTO"] = forma;

        user.Expect("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"");
        // Picking PIX under another form warns but still stores 009, so the save has to refuse it
        // once more with the same words.
        user.Pick(banrisul.Camara, "PIX");
        EXPECT_EQ(tela.MainTable["CODIGO_COMPENSACAO"].AsString(), "009");
        user.Expect("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"");
        user.Click(tela.B_Grava);
        EXPECT_TRUE(tela.Visible());

        // The PIX form needs its key type, and a key unless it pays into bank data.
        user.Pick(banrisul.FormaLista, "Transferências via PIX");
        // The PIX form is in place, but its type is taken away again, and the save has to name
        // that missing field.
        tela.MainTable["TIPO_CHAVE"].Clear();
        user.Expect("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"Tipo PIX\" "
                    "prenchido! Por favor verifique");
        user.Click(tela.B_Grava);
        // With bank data as the type no key is needed. The account is typed in because a PIX by
        // key keeps none.
        user.Pick(banrisul.TipoChave, "Dados Bancários");
        user.TypeAndLeave(banrisul.ContaCC.Banco, "341");
        user.TypeAndLeave(banrisul.ContaCC.Agencia, "1572");
        user.TypeAndLeave(banrisul.ContaCC.Conta, "40211");
        user.Click(tela.B_Grava);
    });
    user.Click(detalhe.SpeedButton1);
    // The account's digit was not typed again, so nothing follows the last hyphen.
    EXPECT_EQ(Linhas(), "41/45=1000 341-1572-40211-");
    EXPECT_EQ(SqlRows("SELECT TIPO_CHAVE || '|' || CODIGO_COMPENSACAO FROM TALVO_FIN.TITULO_PAGAR_MODALIDADE "
                      "WHERE SEQUENCIAL_TITULO_PAGAR = 90"),
              QStringList{"05|009"});
}

// A key typed and saved at once, without leaving it, is what the checks read, in the usual screen as in the sales
// return: Banrisul's, that a PIX by key has one, and the key's own.
TEST_F(Modalidade, AKeySavedWithoutLeavingItIsCheckedAsTyped)
{
    // The whole run is made twice, once in the usual editor and once in the sales return, since
    // the two save in different ways and must check alike.
    for (const bool devolucao : {false, true}) {
        SCOPED_TRACE(devolucao ? "return" : "usual");
        // Removes the row stored by the first pass, so the second finds the full 1.000,00 to place
        // and a single row to read back.
        Sql("DELETE FROM TALVO_FIN.TITULO_PAGAR_MODALIDADE");
        Devolucao(devolucao);
        auto& detalhe = Altera();
        user.ExpectModal<Tela>([&](Tela& tela) {
            PaginaBanco& banrisul = PixBanrisulPorEmail(tela);
            // Empties the column first, so that a key seen by the save can only be the one typed
            // next.
            tela.MainTable["CHAVE_PIX"].Clear();
            // Typed without leaving the field. The message about the missing "@" shows that the
            // save read this text; the empty column would have given another complaint, or none.
            user.Type(banrisul.Chave, "pagar.guapuruvu.com.br");
            user.Expect("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.");
            user.Click(tela.B_Grava);
            EXPECT_TRUE(tela.Visible());
            EXPECT_TRUE(banrisul.Chave.Focused());
            user.Type(banrisul.Chave, "pagar@guapuruvu.com.br");
            user.Click(tela.B_Grava);
            EXPECT_FALSE(tela.Visible());
        });
        user.Click(detalhe.SpeedButton1);
        EXPECT_EQ(SqlRows("SELECT TIPO_CHAVE || '|' || CHAVE_PIX FROM TALVO_FIN.TITULO_PAGAR_MODALIDADE "
                          "WHERE SEQUENCIAL_TITULO_PAGAR = 90"),
                  QStringList{"02|PAGAR@GUAPURUVU.COM.BR"});
        // The editor is closed so that the next pass can open it anew, with the return switched
        // on.
        user.Close(detalhe);
    }
}

TEST_F(Modalidade, TheSupplierTakesTheKeyAsItIsBeingTyped)
{
    auto& detalhe = Altera();
    SemGravar(detalhe, [&](Tela& tela) {
        // The field is not left before the button is clicked, so the button has to take over the
        // text that is still in the edit.
        user.Type(PixBanrisulPorEmail(tela).Chave, "pagar@guapuruvu.com.br");
        user.Expect("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do "
                    "fornecedor?",
                    Answer::Yes);
        user.Click(tela.B_AtualizaCadForn);
    });
    // The modality row was dropped with "No", but the supplier was written by the button's own
    // action and keeps the key, in capitals like a key saved with a row.
    EXPECT_EQ(SqlRows("SELECT TIPO_CHAVE || '|' || CHAVE_PIX FROM TALVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 402"),
              QStringList{"02|PAGAR@GUAPURUVU.COM.BR"});
}

TEST_F(Modalidade, AStoredCreditOfSofisaOrSicoobTakesTheClearingHouseOfItsForm)
{
    // A stored DOC without a clearing house, and with purposes other than those preset for a new
    // row, so it shows which columns the opening fills and which it leaves alone.
    Sql("INSERT INTO TALVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
        "CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, VALOR, CODIGO_COMPENSACAO, "
        "FINALIDADE_TED, FINALIDADE_DOC) VALUES (902, 90, 756, '03', 'DOC', 300, NULL, '4', '30')");
    auto& detalhe = Altera();
    user.ExpectModal<Tela>([&](Tela& tela) {
        EXPECT_EQ(Oferecidas(tela), "TbSSicoob TbSCreditoCCSicoob");
        EXPECT_EQ(tela.Pagina(756).FormaLista.Text(), "DOC");
        // The clearing house follows from the form, so the empty column is filled as the row is
        // shown: 700 for a DOC.
        EXPECT_EQ(tela.MainTable["CODIGO_COMPENSACAO"].AsString(), "700");
        EXPECT_FALSE(tela.Pagina(756).Camara.Enabled());
        // What a stored row chose stays: only a new row takes the defaults.
        EXPECT_EQ(tela.MainTable["FINALIDADE_TED"].AsString(), "4");
        EXPECT_EQ(tela.Pagina(756).FinalidadeLista.Text(), "Pagamento de Salários");
        // Saving keeps what the opening filled in, and 700 ends up in the table although nobody
        // typed it.
        user.Click(tela.B_Grava);
    });
    user.Click(detalhe.SpeedButton2);
    EXPECT_EQ(Scalar("SELECT CODIGO_COMPENSACAO FROM TALVO_FIN.TITULO_PAGAR_MODALIDADE WHERE "
                     "ID_TITULO_PAGAR_MODALIDADE = 902")
                  .AsString(),
              "700");
}

TEST_F(Modalidade, AStoredSofisaPixKeepsThePaymentTypeChosenForIt)
{
    // The stored type 07 is not the first of the bank's list, which makes a preset written over it
    // visible.
    Sql("INSERT INTO TALVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
        "CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, VALOR, TIPO_CHAVE, CHAVE_PIX, "
        "FINALIDADE_DOC) VALUES (903, 90, 637, '45', 'Pix Transferência', 300, '04', 'ABC-123', '07')");
    auto& detalhe = Altera();
    user.ExpectModal<Tela>([&](Tela& tela) {
        EXPECT_EQ(Oferecidas(tela), "tabSofisa tabSofisaPIX");
        EXPECT_EQ(tela.Pagina(637).ServicoPix.Text(), "Pagamento a Fornecedores");
        // Changed to another form and back, it takes the bank's first type.
        user.Pick(tela.Pagina(637).FormaLista, "Pix QR-CODE");
        // Changing the form does give up the stored choice: 07 becomes 01.
        EXPECT_EQ(tela.MainTable["FINALIDADE_DOC"].AsString(), "01");
        // The QR code and the key shut each other out: this form opens the one and closes the
        // other.
        EXPECT_FALSE(tela.Pagina(637).Chave.Enabled());
        EXPECT_TRUE(tela.Pagina(637).QrCode.Enabled());
        user.Close(tela);
    });
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Click(detalhe.SpeedButton2);
}

TEST_F(Modalidade, BradescoPagForsTransfersAndHsbcsPayeeFillWhatIsLeftEmpty)
{
    auto& detalhe = Altera();
    user.ExpectModal<Tela>([&](Tela& tela) {
        TQuery& linha = tela.MainTable;
        user.TypeAndLeave(tela.DBEdit2, "237");
        PaginaBanco& pagfor = tela.Pagina(237);
        // A credit in account names the document paid; a real-time one asks the balance-check hour instead.
        user.Pick(pagfor.Forma, "Crédito Conta Corrente Real Time");
        // The two panels change places. Both are looked at for both forms, so a panel left over
        // from the form before is noticed.
        EXPECT_FALSE(pagfor.pnlDocumentoCC.Visible());
        EXPECT_TRUE(pagfor.pnlHoraSaldo.Visible());
        user.Pick(pagfor.Forma, "Crédito Conta Corrente");
        EXPECT_TRUE(pagfor.pnlDocumentoCC.Visible());
        EXPECT_FALSE(pagfor.pnlHoraSaldo.Visible());
        user.Pick(pagfor.TipoDocumentoCC, "Duplicata");
        EXPECT_EQ(linha["TIPO_DOCUMENTO"].AsString(), "04");
        user.Pick(pagfor.Forma, "TED STR");
        EXPECT_TRUE(pagfor.FinalidadeDocTed.Visible());
        // The holder's type decides which of two purpose lists is shown: the short one for the
        // same holder, the full one otherwise.
        user.Pick(pagfor.TipoDocTed, "D (Mesma Titularidade)");
        EXPECT_TRUE(pagfor.FinalidadeDocTedCurta.Visible());
        EXPECT_FALSE(pagfor.FinalidadeDocTed.Visible());

        // The purpose is the title's: an empty one is a credit in account.
        EXPECT_TRUE(lista.Q_TituloPagar["FINALIDADE_DOC"].IsNull());
        // Leaving the holder's type by Tab fills a column of the title, in the list's query, and
        // not one of the modality row. The focus then goes to the purpose list that is visible.
        user.Press(pagfor.TipoDocTed, Qt::Key_Tab);
        EXPECT_EQ(lista.Q_TituloPagar["FINALIDADE_DOC"].AsString(), "1");
        EXPECT_TRUE(pagfor.FinalidadeDocTedCurta.Focused());

        user.Pick(pagfor.TipoDocTed, "C (Outra Titularidade)");
        // The 2 put here is replaced by 01 when the purpose is left, and the focus goes on to the
        // account type.
        linha["TIPO_CONTA"] = "2";
        user.Press(pagfor.FinalidadeDocTed, Qt::Key_Tab);
        EXPECT_EQ(linha["TIPO_CONTA"].AsString(), "01");
        EXPECT_TRUE(pagfor.TipoContaDocTed.Focused());

        // Leaving the hour, a transfer without its holder goes to another holder; a holder chosen stays.
        linha["CAMPO_LIVRE"] = "X";
        // X is neither C nor D, so leaving the hour sets C and sends the focus to the holder's
        // type to be looked at.
        user.TypeAndLeave(pagfor.HoraConsulta, "10");
        EXPECT_EQ(linha["CAMPO_LIVRE"].AsString(), "C");
        EXPECT_TRUE(pagfor.TipoDocTed.Focused());
        // A valid choice is kept on the same exit, so the filling applies only where no holder was
        // chosen.
        linha["CAMPO_LIVRE"] = "D";
        user.TypeAndLeave(pagfor.HoraConsulta, "11");
        EXPECT_EQ(linha["CAMPO_LIVRE"].AsString(), "D");

        // The DDA of another bank's boleto takes that boleto's pieces; one of Bradesco's own takes none.
        user.Pick(pagfor.Forma, "Rastreamento de Titulo (DDA)");
        // Bank 341 is another bank than 237, so the panel with the boleto's pieces opens; typing
        // 237 itself further down closes it.
        user.TypeAndLeave(pagfor.BancoDDA, "341");
        EXPECT_EQ(pagfor.NomeBancoDDA.Text(), "Itaú");
        EXPECT_TRUE(pagfor.pnlDDA.Visible());
        linha["TIPO_DOCUMENTO"].Clear();
        // Tab on the account type fills the document type that was just emptied, 01, and moves on
        // to it.
        user.Press(pagfor.TipoContaDDA, Qt::Key_Tab);
        EXPECT_EQ(linha["TIPO_DOCUMENTO"].AsString(), "01");
        EXPECT_TRUE(pagfor.TipoDocumentoDDA.Focused());
        user.TypeAndLeave(pagfor.BancoDDA, "237");
        EXPECT_FALSE(pagfor.pnlDDA.Visible());

        user.TypeAndLeave(tela.DBEdit2, "399");
        PaginaBanco& hsbc = tela.Pagina(399);
        user.Pick(hsbc.Forma, "DOC - Documento de Crédito");
        // Emptied on purpose, because picking the form may have filled it; only then does leaving
        // the payee's document show that it puts 20 back.
        linha["FINALIDADE_DOC"].Clear();
        user.TypeAndLeave(hsbc.Documento, "12345678000190");
        EXPECT_EQ(linha["FINALIDADE_DOC"].AsString(), "20");
        user.Close(tela);
    });
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Click(detalhe.SpeedButton1);
}

TEST_F(Modalidade, ItausBoletoNamesItsPayerAndDrawerAndItsBillsDoNot)
{
    auto& detalhe = Altera();
    user.ExpectModal<Tela>([&](Tela& tela) {
        user.TypeAndLeave(tela.DBEdit2, "341");
        PaginaBanco& itau = tela.Pagina(341);
        EXPECT_FALSE(itau.pnlPagador.Visible());
        user.Pick(itau.Forma, "PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS");
        EXPECT_TRUE(itau.pnlPagador.Visible());
        // The payer is company 1, read from its own record, and the drawer is the payee of the
        // row. The two names come from different places, so both are compared.
        EXPECT_EQ(itau.Pagador.Text(),
                  Scalar("SELECT RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString());
        EXPECT_EQ(itau.Sacador.Text(), tela.MainTable["RAZAO_SOCIAL_FAVORECIDO"].AsString());
        // A bill with a bar code has no payer or drawer, so the panel shown for the boleto has to
        // go again.
        user.Pick(itau.Forma, "PAGAMENTO DE CONCESSIONÁRIAS");
        EXPECT_FALSE(itau.pnlPagador.Visible());
        user.Close(tela);
    });
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Click(detalhe.SpeedButton1);
}

// A cheque pays no account: Itaú and Bradesco lock the account's edits and grey their names.
TEST_F(Modalidade, ItauAndBradescoGreyTheAccountOfACheque)
{
    Sql("UPDATE TALVO_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 240' WHERE CODIGO_BANCO = 237");
    auto& detalhe = Altera();
    SemGravar(detalhe, [&](Tela& tela) {
        // The captions of bank 237 end in a tab, which has to be given to find the item.
        for (const auto& [banco, cheque, credito] :
             {std::tuple{341, "CHEQUE PAGAMENTO/ADMINISTRATIVO", "CRÉDITO EM CONTA CORRENTE NO ITAÚ"},
              std::tuple{237, "Cheque Pagamento / Administrativo\t", "Crédito em Conta Corrente\t"}}) {
            SCOPED_TRACE(banco);
            user.TypeAndLeave(tela.DBEdit2, QString::number(banco));
            // Bank 237 has two pages, and without the layout the other one would be returned here.
            PaginaBanco& pagina = tela.Pagina(banco, banco == 237 ? "CNAB 240" : "");
            user.Pick(pagina.Forma, cheque);
            EXPECT_FALSE(pagina.ContaCC.Agencia.Enabled());
            EXPECT_FALSE(pagina.ContaCC.lblAgencia.Enabled());
            EXPECT_FALSE(pagina.ContaCC.lblConta.Enabled());
            // Going from the cheque to a credit on the same page has to open the fields and their
            // labels again.
            user.Pick(pagina.Forma, credito);
            EXPECT_TRUE(pagina.ContaCC.Conta.Enabled());
            EXPECT_TRUE(pagina.ContaCC.lblAgencia.Enabled());
            EXPECT_TRUE(pagina.ContaCC.lblConta.Enabled());
        }
    });
}

TEST_F(Modalidade, APayeeWithACnpjStaysACompanyWhenThePaymentFormIsChosen)
{
    // Supplier 402 is a company (CNPJ 44068371000180): the bank's file would call it a person under its CNPJ.
    Sql("UPDATE TALVO_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 240' WHERE CODIGO_BANCO = 237");
    struct Caso {
        int banco;
        const char* forma;
    } casos[] = {
        {341, "PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ"},
        {237, "Crédito em Conta Corrente\t"},
        {1, "Crédito em Conta Corrente"},
        {409, "Crédito em Conta Corrente do Unibanco"},
    };
    auto& detalhe = Altera();
    for (const Caso& caso : casos)
        SemGravar(detalhe, [&](Tela& tela) {
            user.TypeAndLeave(tela.DBEdit2, QString::number(caso.banco));
            // The page in use is taken as it is. For bank 237 it is the one that the layout
            // written above brings up.
            PaginaBanco& pagina = *tela.PaginaAtual();
            user.Pick(pagina.Forma, caso.forma);
            // Fourteen digits make a CNPJ, so the type has to be company after each bank's form
            // has filled the payee.
            EXPECT_EQ(tela.MainTable["CNPJ_CPF_FAVORECIDO"].AsString(), "44068371000180") << caso.banco;
            EXPECT_EQ(pagina.TipoPessoa.Text(), "Jurídica") << caso.banco;
            // Leaving the payee's name keeps it so too.
            user.TypeAndLeave(pagina.Favorecido, "Embalagens Guapuruvu Ltda");
            EXPECT_EQ(tela.MainTable["TIPO_PESSOA_FAVORECIDO"].AsString(), "J") << caso.banco;
        });

    // A payee with a CPF starts as a person.
    SemGravar(detalhe, [&](Tela& tela) {
        user.TypeAndLeave(tela.DBEdit2, "341");
        PaginaBanco& itau = *tela.PaginaAtual();
        user.Pick(itau.TipoPessoa, "Jurídica");
        // An eleven-digit CPF typed under a type picked as company. Picking the form then sets the
        // type by the document, so it ends as F whatever was picked before.
        user.TypeAndLeave(itau.Documento, "52998224725");
        user.Pick(itau.Forma, "PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ");
        EXPECT_EQ(tela.MainTable["TIPO_PESSOA_FAVORECIDO"].AsString(), "F");
    });
}

// The key is checked on every save of the sales return, whatever the form, by the button as on "Yes" to closing; the
// usual screen checks it for the PIX transfer only. An empty key passes; a good one is kept in capitals.
TEST_F(Modalidade, ThePixKeyIsCheckedAlikeByTheButtonAndByClosingAndInTheReturnForEveryForm)
{
    const QString email = "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.";
    const QString cpf = "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.";
    // A case gives the mode, the stored form, key type and key, and then either the refusal or the
    // key as saved. A row counts as saved when recusa is empty, so an empty gravada can also be a
    // result, as for the empty key.
    struct Caso {
        bool devolucao;
        QString forma, tipo, chave;
        QString recusa; // empty: saved, with `gravada`
        QString gravada;
    };
    // The last case is the one that parts the two modes: thirteen digits under form 01 are refused
    // in the return and pass in the usual editor. Under form 45 the same key is refused in both.
    const Caso casos[] = {
        {true, "45", "02", "fulano@talvo.com.br", {}, "FULANO@TALVO.COM.BR"},
        {true, "45", "02", "fulano.talvo.com.br", email, {}},
        {true, "45", "03", "123456789012", cpf, {}},
        {true, "45", "03", "123456789", cpf, {}},
        {true, "45", "03", "12345678901", {}, "12345678901"},
        {true, "45", "03", "12345678000195", {}, "12345678000195"},
        {true, "45", "03", "", {}, ""},
        {true, "45", "01", "+5511987654321", {}, "+5511987654321"},
        {true, "45", "04", "abc-123", {}, "ABC-123"},
        {true, "01", "03", "1234567890123", cpf, {}},
        {true, "01", "02", "fulano", email, {}},
        {true, "01", "02", "fulano@talvo", {}, "FULANO@TALVO"},
        {false, "45", "03", "1234567890123", cpf, {}},
        {false, "45", "02", "fulano", email, {}},
        {false, "45", "02", "fulano@talvo", {}, "FULANO@TALVO"},
        {false, "01", "03", "1234567890123", {}, "1234567890123"},
    };
    for (const Caso& caso : casos)
        for (const bool peloBotao : {true, false}) {
            SCOPED_TRACE((caso.devolucao ? "return " : "") + caso.forma + " " + caso.tipo + " '" + caso.chave + "' " +
                         (peloBotao ? "button" : "close"));
            Sql("DELETE FROM TALVO_FIN.TITULO_PAGAR_MODALIDADE");
            // The form, type and key are bound as parameters, so they reach the row as written in
            // the case. Oracle stores an empty text as null, and the empty key therefore reads
            // back as "299|" with nothing after the bar.
            Sql("INSERT INTO TALVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
                "CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, VALOR, TIPO_CHAVE, CHAVE_PIX, "
                "FINALIDADE_DOC) VALUES (903, 90, 637, :FORMA, 'Pix', 300, :TIPO, :CHAVE, '07')",
                {{"FORMA", caso.forma}, {"TIPO", caso.tipo}, {"CHAVE", caso.chave}});
            // The mode is set before the editor opens, and switched back as well, since the last
            // cases run without the return.
            Devolucao(caso.devolucao);
            auto& detalhe = Altera();
            user.ExpectModal<Tela>([&](Tela& tela) {
                // Changing the amount serves twice: it makes the row a changed one, so that
                // closing asks, and it tells the outcomes apart, 299 for a saved row and 300 for a
                // refused one.
                user.TypeAndLeave(tela.DBEdit1, "299,00");
                if (!peloBotao)
                    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::Yes);
                // Registered after the question, in the order in which they come: first "Yes" to
                // saving, then the refusal.
                if (!caso.recusa.isEmpty())
                    user.Expect(caso.recusa);
                if (peloBotao)
                    user.Click(tela.B_Grava);
                else
                    user.Close(tela);
                // A row that passed has already closed the screen, so there is nothing left to
                // close. After a refusal the script has to get out by a second close, answered
                // "No".
                if (caso.recusa.isEmpty())
                    return;
                EXPECT_TRUE(tela.Visible());
                user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
                user.Close(tela);
            });
            user.Click(detalhe.SpeedButton2);
            // The refused row must also keep its key as it was stored, without the capitals that a
            // good key gets.
            EXPECT_EQ(SqlRows("SELECT VALOR || '|' || CHAVE_PIX FROM TALVO_FIN.TITULO_PAGAR_MODALIDADE"),
                      QStringList{caso.recusa.isEmpty() ? "299|" + caso.gravada : "300|" + caso.chave});
            user.Close(detalhe);
        }
}

TEST_F(Modalidade, InTheReturnARowThatTheDatabaseKeepsStaysListedAndIsNotDeletedLater)
{
    auto& detalhe = Altera();
    // The row is stored in the usual way first; the return is switched on only afterwards, with
    // the editor still open.
    AdicionaItau(detalhe, "400,00");
    Devolucao(true);
    Sql("CREATE OR REPLACE TRIGGER TALVO_FIN.TG_FALHA_MODALIDADE BEFORE DELETE ON TALVO_FIN.TITULO_PAGAR_MODALIDADE "
        "FOR EACH ROW BEGIN RAISE_APPLICATION_ERROR(-20001, 'Modalidade em remessa'); END;");
    // Only the database's error is registered, since the return deletes without asking.
    user.ExpectError("Modalidade em remessa");
    user.Click(detalhe.SpeedButton3);
    // The deletion has to be withdrawn from the dataset as well as refused. If it stayed pending,
    // the next write would try it again.
    EXPECT_FALSE(detalhe.Q_Titulo_Modalidade.UpdatesPending());
    EXPECT_FALSE(detalhe.Q_Titulo_Modalidade.IsEmpty());
    EXPECT_EQ(Linhas(), "341/01=400 341-1572-40211-7");
}

TEST_F(Modalidade, TheValueIsLockedOnlyOnBradescoPagForsPageAndWithAClosedNote)
{
    Sql("UPDATE TALVO_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 500' WHERE CODIGO_BANCO = 237");
    auto& detalhe = Altera();
    // A TED CIP or a cheque is paid in full; another bank's page takes the value typed.
    SemGravar(detalhe, [&](Tela& tela) {
        user.TypeAndLeave(tela.DBEdit2, "237");
        user.Pick(tela.Pagina(237).Forma, "TED CIP");
        // Both forms of this page fix the amount, so the field is locked as soon as one of them is
        // picked.
        EXPECT_TRUE(tela.DBEdit1.ReadOnly());
        // The lock belongs to the page and not to the row: moving to bank 1 has to lift it, and
        // coming back with the cheque sets it again.
        user.TypeAndLeave(tela.DBEdit2, "1");
        EXPECT_FALSE(tela.DBEdit1.ReadOnly());
        user.TypeAndLeave(tela.DBEdit2, "237");
        user.Pick(tela.Pagina(237).Forma, "Cheque OP - Ordem Pagamento");
        EXPECT_TRUE(tela.DBEdit1.ReadOnly());
    });
    SemGravar(detalhe, [&](Tela& tela) {
        user.TypeAndLeave(tela.DBEdit2, "341");
        // The typed amount reaches the column, which shows that the field is really open and not
        // just shown as such.
        user.TypeAndLeave(tela.DBEdit1, "250,00");
        EXPECT_EQ(tela.MainTable["VALOR"].AsFloat(), 250);
    });

    // A closed note's row is only looked at, its value too.
    Sql("INSERT INTO TALVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
        "CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, VALOR) "
        "VALUES (901, 90, 341, '01', 'CRÉDITO EM CONTA CORRENTE NO ITAÚ', 300)");
    // The row was inserted with the editor open, so the tab is left and opened again to list it.
    user.OpenTab(detalhe.TabSheet1);
    user.OpenTab(detalhe.TabSheet4);
    // Set after the tab has loaded and before the screen opens, because the screen locks itself
    // when it is shown.
    detalhe.v_nota_entrada_fechado = true;
    user.ExpectModal<Tela>([&](Tela& tela) {
        EXPECT_FALSE(tela.DBEdit1.Enabled());
        EXPECT_FALSE(tela.B_Grava.Enabled());
        user.Screenshot(tela, "TF_Titulo_Pagar_Detalhe_Modalidade_fechado");
        // The showing fills the payer and drawer of the stored row; nothing is written.
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(tela);
    });
    user.Click(detalhe.SpeedButton2);
    detalhe.v_nota_entrada_fechado = false;
}

TEST_F(Modalidade, SantandersObservationIsTheTitlesAndTypedThere)
{
    auto& detalhe = Altera();
    SemGravar(detalhe, [&](Tela& tela) {
        user.TypeAndLeave(tela.DBEdit2, "33");
        PaginaBanco& santander = tela.Pagina(33);
        EXPECT_TRUE(santander.pnlObservacao.Visible());
        // The text is typed on the modality page but belongs to the title: it is found at once in
        // the list's Q_TituloPagar, not in the row's own table.
        user.TypeAndLeave(santander.Observacao, "PAGAR NA AGENCIA 0001");
        EXPECT_EQ(lista.Q_TituloPagar["OBSERVACAO_PAGFOR"].AsString(), "PAGAR NA AGENCIA 0001");
        user.Screenshot(tela, "TF_Titulo_Pagar_Detalhe_Modalidade_santander_observacao");
    });
}

TEST_F(Modalidade, AStoredHsbcBoletoOfAnotherBankIsCaptionedAsItsItemAndAPickedOneAsTheBankWordsIt)
{
    Sql("INSERT INTO TALVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
        "CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, VALOR, CODIGO_BANCO_FORNECEDOR) "
        "VALUES (901, 90, 399, '31', 'Liquidação de Títulos em Carteira em outros Bancos', 300, 341)");
    auto& detalhe = Altera();
    user.ExpectModal<Tela>([&](Tela& tela) {
        PaginaBanco& hsbc = tela.Pagina(399);
        EXPECT_EQ(Oferecidas(tela), "TabHSBC TabSheet2");
        // For a stored row the caption is the plain wording of the form. Once it is picked, the
        // caption also says "de Cobrança", so the two ways to the same form are compared with
        // different texts.
        EXPECT_EQ(hsbc.LIQ.Caption(), "Liquidação de Títulos em Carteira em outros Bancos");
        user.Screenshot(tela, "TF_Titulo_Pagar_Detalhe_Modalidade_hsbc_boleto");
        // Another form is picked first, so that going back to the stored one is a real change.
        user.Pick(hsbc.Forma, "Liquidação de Títulos em Carteira de Cobrança no HSBC");
        user.Pick(hsbc.Forma, "Liquidação de Títulos em Carteira em outros Bancos");
        EXPECT_EQ(hsbc.LIQ.Caption(), "Liquidação de Títulos em Carteira de Cobrança em outros Bancos");
        user.Close(tela);
    });
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Click(detalhe.SpeedButton2);
}

TEST_F(Modalidade, LeavingThePayeesNameSetsItsPersonTypeOnlyOnThePagesThatDoSo)
{
    Sql("UPDATE TALVO_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 500' WHERE CODIGO_BANCO = 237");
    // Leaving the name corrects the type from J to F for banks 237, 399 and 637. Banks 1 and 341
    // keep the J, although the document is the same.
    struct Caso {
        int banco;
        const char* tipo; // after leaving the name of a payee with a CPF marked as a company
    } casos[] = {{237, "F"}, {399, "F"}, {637, "F"}, {1, "J"}, {341, "J"}};
    auto& detalhe = Altera();
    for (const Caso& caso : casos)
        SemGravar(detalhe, [&](Tela& tela) {
            user.TypeAndLeave(tela.DBEdit2, QString::number(caso.banco));
            PaginaBanco& pagina = *tela.PaginaAtual();
            // The document and the type contradict each other on purpose: eleven digits are a CPF,
            // but the type says company. They are written straight into the row, past the exits of
            // their fields.
            tela.MainTable["CNPJ_CPF_FAVORECIDO"] = "52998224725";
            tela.MainTable["TIPO_PESSOA_FAVORECIDO"] = "J";
            user.TypeAndLeave(pagina.Favorecido, "Ana Maria Souza");
            EXPECT_EQ(tela.MainTable["TIPO_PESSOA_FAVORECIDO"].AsString(), caso.tipo) << caso.banco;
        });
}

// The layout of a Banrisul credit checks the stored payee's bank as leaving it does; the refusal stops that check
// alone, so the showing still locks a closed note's row and runs the rest of the credit's layout.
TEST_F(Modalidade, AStoredBanrisulCreditToAnUnknownBankOpensWithItsMessageAndStaysLockedWithAClosedNote)
{
    // No bank has the code 998, so looking up the stored payee's bank fails while the row is being
    // shown.
    Sql("INSERT INTO TALVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
        "CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, VALOR, CODIGO_BANCO_FORNECEDOR) "
        "VALUES (901, 90, 41, '01', 'Crédito em Conta Corrente', 300, 998)");
    auto& detalhe = Altera();
    user.OpenTab(detalhe.TabSheet1);
    user.OpenTab(detalhe.TabSheet4);
    detalhe.v_nota_entrada_fechado = true;
    // Raised while the screen is opening, so it is registered ahead of the script and the click.
    user.Expect("Banco do Fornecedor não Localizado! Por favor, verifique!");
    user.ExpectModal<Tela>([&](Tela& tela) {
        // The sub-page of the credit is there in spite of the refusal, and so are the locks
        // compared next.
        EXPECT_EQ(Oferecidas(tela), "tabBanrisul tabBanrisulContaCorrente");
        EXPECT_FALSE(tela.DBEdit1.Enabled());
        EXPECT_FALSE(tela.B_Grava.Enabled());
        EXPECT_TRUE(tela.Pagina(41).ContaCC.Banco.ReadOnly());
        // The showing fills what the layout fills; nothing is written.
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(tela);
    });
    user.Click(detalhe.SpeedButton2);
    detalhe.v_nota_entrada_fechado = false;
    // The unknown bank is still in the row, with nothing after it: the refused look-up neither
    // emptied nor replaced it.
    EXPECT_EQ(Linhas(), "41/01=300 998---");
}

// While payments are approved, an approved title's modality is neither deleted nor sent to another account from the
// editor: the deletion is refused in the database's words and the row stays as its approvers saw it.
TEST_F(Modalidade, AnApprovedTitlesModalityIsNeitherDeletedNorSentElsewhere)
{
    // The row carries the whole 1.000,00 and is stored before the title is marked as approved,
    // since the approval then blocks new rows.
    Sql("INSERT INTO TALVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
        "CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, VALOR, CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR, "
        "CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_FORNECEDOR) VALUES (903, 90, 341, '01', 1000, 341, '1572', '40211', "
        "'7')");
    Sql("UPDATE TALVO.CONFIG_TALVO SET APROVACAO_PAGAMENTO = 1");
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_PAGAR = 90");
    auto& detalhe = Altera();
    // The screen still asks first; the refusal comes from the deletion itself, after "Yes".
    user.Expect("Deseja excluir registro?", Answer::Yes);
    user.ExpectError("Atenção! Título a Pagar já Aprovado! Para excluir a modalidade de pagamento, retorne o título "
                     "para aprovação.");
    user.Click(detalhe.SpeedButton3);
    // Settles the question and the error here, so that a message missing from the deletion is not
    // taken for one of the next step.
    user.Verify();

    user.ExpectModal<Tela>([&](Tela& tela) {
        // Written straight into the row, which leaves the save as the one place where the change
        // can be stopped.
        tela.MainTable["CONTA_CORRENTE_FORNECEDOR"] = "999999";
        user.ExpectError("Atenção! Título a Pagar já Aprovado! Para alterar o favorecido, a conta, o código de barras, "
                         "a chave PIX ou os dados da modalidade de pagamento, retorne o título para aprovação.");
        user.Click(tela.B_Grava);
        user.Verify();
        EXPECT_TRUE(tela.Visible());
        // The refused change is still asked about on the way out; "No" drops it.
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(tela);
    });
    user.Click(detalhe.SpeedButton2);
    // Neither attempt has left a trace: the row stands with its first account and amount.
    EXPECT_EQ(Linhas(), "341/01=1000 341-1572-40211-7");
}

// While payments are approved, nothing that a bank file reads from an approved title's modality changes through the
// screen, and no modality is added to send part of the title elsewhere; another workstation's approval holds against
// an editor opened before it; a title that was not approved goes back to approval when its modality is put right.
TEST_F(Modalidade, WhatTheApproversSawIsWhatTheModalityPays)
{
    // Approval is switched on before the editor opens, while the title itself is not approved yet.
    Sql("UPDATE TALVO.CONFIG_TALVO SET APROVACAO_PAGAMENTO = 1");
    const QString alteracao = "Atenção! Título a Pagar já Aprovado! Para alterar o favorecido, a conta, o código de "
                              "barras, a chave PIX ou os dados da modalidade de pagamento, retorne o título para "
                              "aprovação.";
    // The state that has to survive each refused attempt below. The row carries 600,00 of
    // 1.000,00, so 400,00 is left for the attempt to add another.
    const QString linhas = "341/01=600 341-1572-40211-7";

    // The title waits for approval with 600,00 of it to the supplier's account at Itaú, and another workstation
    // approves it while this one has it open.
    auto& detalhe = Altera();
    AdicionaItau(detalhe, "600,00");
    ASSERT_EQ(Linhas(), linhas);
    // A second session with its own transaction, committed before the test goes on. The open
    // editor was loaded before this approval, so a check of what it holds in memory would miss it;
    // the title has to be asked for in the database when saving.
    const auto aprovador = DatabaseSession().OpenAnother();
    aprovador->Begin();
    aprovador->Prepare("UPDATE TALVO_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_PAGAR = 90")
        ->Execute({});
    aprovador->Commit();

    // Each change that a bank file would carry, one at a time.
    using Campos = std::vector<std::pair<const char*, Variant>>;
    // A case is a list of columns changed together, such as the payee's name with its document.
    // The others change one column each, so that a column left out of the check would show by
    // itself.
    const Campos casos[] = {
        {{"CONTA_CORRENTE_FORNECEDOR", "999999"}},
        {{"DIGITO_CONTA_FORNECEDOR", "3"}},
        {{"CODIGO_AGENCIA_FORNECEDOR", "0001"}},
        {{"RAZAO_SOCIAL_FAVORECIDO", "Outro Favorecido Ltda"}, {"CNPJ_CPF_FAVORECIDO", "11222333000181"}},
        {{"TIPO_CHAVE", "02"}},
        {{"CHAVE_PIX", "outro@exemplo.com.br"}},
        {{"CODIGO_BARRA_BOLETO", "34191000000000000001090012345678102945512001"}},
        {{"MODALIDADE_PAGAMENTO", "03"}},
    };
    for (const Campos& caso : casos) {
        SCOPED_TRACE(caso.front().first);
        user.ExpectModal<Tela>([&](Tela& tela) {
            // The values go into the row without passing through the edits, so their own exits do
            // not interfere and only the save can refuse them.
            for (const auto& [campo, valor] : caso)
                tela.MainTable[campo] = valor;
            user.ExpectError(alteracao);
            user.Click(tela.B_Grava);
            user.Verify();
            // The refusal leaves the row changed, so closing asks; "No" puts it back for the next
            // case.
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Close(tela);
        });
        user.Click(detalhe.SpeedButton2);
    }
    // The rest of the title is not sent to another account, nor is the row deleted to be written again.
    user.ExpectModal<Tela>([&](Tela& tela) {
        // A new row for the remaining 400,00. The amount alone would be allowed, 600 + 400 =
        // 1.000, so the refusal is due to the approval.
        user.TypeAndLeave(tela.DBEdit2, "341");
        tela.MainTable["CONTA_CORRENTE_FORNECEDOR"] = "999999";
        user.TypeAndLeave(tela.DBEdit1, "400,00");
        user.ExpectError("Atenção! Título a Pagar já Aprovado! Para incluir uma modalidade de pagamento, retorne o "
                         "título para aprovação. Um pagamento que o banco rejeitou é enviado de novo pela sua própria "
                         "modalidade, em \"Novo pagamento\".");
        user.Click(tela.B_Grava);
        user.Verify();
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(tela);
    });
    user.Click(detalhe.SpeedButton1);
    // Deleting is tried too, because a row deleted and written again would get round the lock on
    // changes.
    user.Expect("Deseja excluir registro?", Answer::Yes);
    user.ExpectError("Atenção! Título a Pagar já Aprovado! Para excluir a modalidade de pagamento, retorne o título "
                     "para aprovação.");
    user.Click(detalhe.SpeedButton3);
    user.Verify();
    EXPECT_EQ(Linhas(), linhas);

    // Not approved: the account is put right, and the title waits for its approvers again.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'R' WHERE SEQUENCIAL_TITULO_PAGAR = 90");
    // The title now stands at R, not approved, and the same account column that was refused above
    // may be changed and saved without a message.
    user.ExpectModal<Tela>([&](Tela& tela) {
        tela.MainTable["CONTA_CORRENTE_FORNECEDOR"] = "40212";
        user.Click(tela.B_Grava);
    });
    user.Click(detalhe.SpeedButton2);
    EXPECT_EQ(Linhas(), "341/01=600 341-1572-40212-7");
    // The save itself has moved the title from R to N, so the changed account cannot be paid on
    // the strength of an earlier decision.
    EXPECT_EQ(
        Scalar("SELECT SITUACAO_APROVACAO FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 90").AsString(),
        "N");
}
