/*
 * Exercises the tabs of the title detail screen: receipts, negotiation, conversion, commission,
 * cancellations, boleto, credit bureau, profit and loss, and document. A test prepares its rows by
 * SQL, Edita opens the title through the list, Aba brings a tab to the front, and the test then
 * reads grids and captions or clicks the actions. Files sent to the desktop go to a recorder,
 * whose requests are counted. Rows written while the screen is open may need a Reopen of the query
 * that already loaded them. Messages and modal dialogs are announced before the click that raises
 * them.
 */
#include "finance/receivables/boletos/AcoesTitulo.h"
#include "finance/receivables/boletos/U_Notify.h"
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "finance/receivables/boletos/testing/EnviaBoleto.h"
#include "finance/receivables/titles/AcoesBoleto.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

#include "platform/core/Event.h"
#include "testing/GridTexts.h"
#include "testing/RecordingDesktop.h"
#include "testing/Screen.h"

namespace {

using Detalhe = TF_Titulo_Receber_Novo_Detalhe;

struct TituloAbas : ScreenTest {
    // Declared before swap because members are destroyed in reverse order: the recorder has to
    // outlive the time in which Desktop::Current points at it.
    RecordingDesktop desktop;
    Temporarily<Desktop*> swap{Desktop::Current, &desktop};
    // Both arguments are the same, so nothing changes here. It is set up before the constructor
    // body runs, so the value it holds is the one from before LigaBoletosDoTitulo.
    Temporarily<AcoesBoleto> acoes{BoletosDosTitulos, BoletosDosTitulos};

    TituloAbas() { LigaBoletosDoTitulo(); }

    // Reopens the list's query for a single title, with open, settled and overdue all asked for,
    // so that the title is found whatever its state. OpenEdit works from the list's table, hence
    // the Locate before it. The list stays open behind the detail screen, and one test reads its
    // row.
    Detalhe& Edita(int chave)
    {
        auto& lista = Open(F_Titulo_Receber_Novo);
        lista.MainTable.Close();
        lista.MainTable.SetParams(
            {{"EMPRESA", 0}, {"CHAVE", chave}, {"ABERTO", "S"}, {"LIQUIDADO", "S"}, {"VENCIDO", "S"}});
        lista.MainTable.Open();
        EXPECT_TRUE(lista.MainTable.Locate({{"CHAVE", chave}}));
        return OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    }
    void Aba(Detalhe& detalhe, TTabSheet& aba)
    {
        user.OpenTab(aba);
        EXPECT_EQ(detalhe.PageControl1.ActivePage(), &aba);
    }
    qint64 Emails() { return SelectValue("SELECT COUNT(*) FROM TALVO.NOTIFICACAO").AsInteger(); }
    // Writes a boleto straight to the table, without the options dialog or any printing, for tests
    // that need a title which already has one. The content is only a PDF header and a word, which
    // is enough to compare bytes. If the detail screen is already open, its qryTituloReceberBoleto
    // has to be reopened to see the row.
    void GuardaBoleto(int titulo, const QString& nome)
    {
        Sql("INSERT INTO TALVO_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, "
            "NOME_ARQUIVO, BOLETO_IMPRESSO, USUARIO_CRIACAO, DATA_CRIACAO, ORIGEM, VALOR_BOLETO, JUSTIFICATIVA) "
            "VALUES (TALVO_FIN.SQ_TITULO_RECEBER_BOLETO.NEXTVAL, :T, :N, :B, 'FINANCEIRO', SYSDATE, 'M', 7480, "
            "'Segunda via')",
            {{"T", titulo}, {"N", nome}, {"B", QByteArray("%PDF-1.4 boleto")}});
    }
};

/// Title 4931-01 of Casa de Carnes Três Irmãos: paid in part by a deposit and a cheque, an invoice receipt awaiting
/// approval, a cash receipt that was cancelled, sold to a factoring company, and converted into 4958-01 with its
/// commission.
struct TituloComHistorico : TituloAbas {
    // The order counts. Rows go in before those that refer to them, such as the bank movement
    // before its receipt and the factoring company before the bordero. The conversion follows the
    // receipts and the cancelled one, because it settles what is still open at that moment.
    TituloComHistorico()
    {
        Sql("INSERT INTO TALVO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, CODIGO_EMPRESA, "
            "SEQUENCIAL_CONTA_CORRENTE, CODIGO_ESPECIE_MOVIMENTO, DATA, DOCUMENTO, VALOR) "
            "VALUES (9001, 1, 1, 'DEP', TRUNC(SYSDATE) - 3, '7781', 1000)");
        // Gross 1000 plus an addition of 10 gives the net 1010. The additions column and the
        // totals of the receipts tab depend on this 10.
        Sql("INSERT INTO TALVO_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER, "
            "CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, DATA) "
            "VALUES (9001, 3, 1, 1000, 1010, 10, TRUNC(SYSDATE) - 4)");
        Sql("INSERT INTO TALVO_FIN.CHEQUE_PRE (ID_CHEQUE_PRE, SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_CHEQUE, VENCIMENTO, "
            "VALOR, CODIGO_BANCO, CODIGO_AGENCIA, NUMERO_CONTA) "
            "VALUES (501, 501, 1, 104, 889, TRUNC(SYSDATE) + 20, 500, 237, '1234', '55012')");
        Sql("INSERT INTO TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE (SEQUENCIAL_RECEBIMENTO_CHEQUE, ID_RECEBIMENTO_TITULO_CHEQUE, "
            "SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA) VALUES (901, 901, 3, 3, 500, 500, TRUNC(SYSDATE) - 2)");
        // Ties receipt 901 to cheque 501. The receipts grid is expected to show bank 237 and
        // document 889, and those are values of the cheque, not of the receipt.
        Sql("INSERT INTO TALVO_FIN.LINK_RECEBIMENTO_CHEQUE (ID_LINK_RECEBIMENTO_CHEQUE, ID_RECEBIMENTO_TITULO_CHEQUE, "
            "SEQUENCIAL_CHEQUE_PRE) VALUES (1, 901, 501)");
        // This receipt exists only in the workflow table, with situation P: the grid lists it as
        // awaiting approval, and the amount received leaves out its 300.
        Sql("INSERT INTO TALVO_GER.RECEBIMENTO_FATURA_WF (ID_RECEBIMENTO_FATURA_WF, SEQUENCIAL_TITULO_RECEBER, "
            "CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA, NUMERO_FATURA, SITUACAO) "
            "VALUES (1, 3, 2, 300, 300, TRUNC(SYSDATE) - 1, 'F-118', 'P')");
        Sql("INSERT INTO TALVO_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, "
            "CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA) VALUES (77, 3, 2, 250, 250, TRUNC(SYSDATE) - 5)");
        // Deleting the receipt just inserted is what makes the cancellation: the history tab is
        // expected to show its 250 afterwards, and the receipts grid not to list it.
        Sql("DELETE FROM TALVO_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_RECEBIMENTO_FATURA = 77");

        Sql("INSERT INTO TALVO_FIN.FACTORING (CODIGO_FACTORING, NOME) VALUES (3, 'Fomento Paulista S.A.')");
        // The amounts agree with each other: 2.5% of 7480 is 187 of interest, and 7480 - 187 - 15
        // leaves the net 7278 that the negotiation tab shows.
        Sql("INSERT INTO TALVO_FIN.BORDERO (SEQUENCIAL_BORDERO, NUMERO_BORDERO, DATA, CODIGO_CARTEIRA, "
            "CODIGO_FACTORING, TAXA, VALOR_BRUTO, JUROS, TARIFA, VALOR_LIQUIDO) "
            "VALUES (1, 45, TRUNC(SYSDATE) - 6, 1, 3, 2.5, 7480, 187, 15, 7278)");
        // This link puts the title in the bordero. A title without one, as in the test of title 2,
        // has no visible negotiation tab.
        Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SEQUENCIAL_BORDERO = 1 WHERE SEQUENCIAL_TITULO_RECEBER = 3");

        // Settlement type 6 is the one that the conversion item below carries, so its setting is
        // changed before that row goes in.
        Sql("UPDATE TALVO_FIN.TIPO_BAIXA SET GERAR_ESTORNO_COMISSAO = 2 WHERE CODIGO_TIPO_BAIXA = 6");
        Sql("INSERT INTO TALVO_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA, CODIGO_CLIENTE) "
            "VALUES (1, TRUNC(SYSDATE), 104)");
        // Title 3 is the origin and title 4 the destination; the conversion tab shows one in each
        // grid, and the commission tab names title 4 as the receiver.
        Sql("INSERT INTO TALVO_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, "
            "SEQUENCIAL_TITULO_ORIGEM, SEQUENCIAL_TITULO_DESTINO, TIPO_BAIXA) VALUES (1, 1, 3, 4, 6)");
        // The commission is 2% of 7480, that is 149.6.
        Sql("INSERT INTO TALVO_FIN.CONTA_CORRENTE_AGENTE (SEQUENCIAL_CONTA_AGENTE, CODIGO_REPRESENTANTE, "
            "SEQUENCIAL_TITULO_LIBERACAO, DATA, DOCUMENTO, VALOR_BASE, ALIQUOTA_COMISSAO, VALOR, TIPO_LIBERACAO) "
            "VALUES (61, 201, 3, TRUNC(SYSDATE), '4931-01', 7480, 2, 149.6, 'L')");
    }
};

} // namespace

TEST_F(TituloComHistorico, TheTabsShowWhatHappenedToTheTitle)
{
    auto& detalhe = Edita(3);
    user.Screenshot(detalhe);

    Aba(detalhe, detalhe.TabRecebimento);
    // The conversion into title 4 settled what was still open, as the database does for every converted title.
    EXPECT_EQ(ColumnTexts(detalhe.grdBaixa, "ESPECIE"), (QStringList{"DEP", "PRE", "FAT", "FAT"}));
    // The third row is the workflow receipt. The fourth is the settlement made by the conversion,
    // which needs no approval.
    EXPECT_EQ(ColumnTexts(detalhe.grdBaixa, "SITUACAO"),
              (QStringList{"Aprovação", "Aprovação", "Aguardando Aprovação", "Aprovação"}));
    // Deposit and cheque show their own document numbers. The two invoice rows show the title's
    // number instead, even the one whose receipt carries F-118.
    EXPECT_EQ(ColumnTexts(detalhe.grdBaixa, "DOCUMENTO"), (QStringList{"7781", "889", "4931-01", "4931-01"}));
    EXPECT_EQ(ColumnTexts(detalhe.grdBaixa, "CODIGO_BANCO"), (QStringList{"1", "237", "", ""}));
    EXPECT_EQ(ColumnTexts(detalhe.grdBaixa, "ACRESCIMOS"), (QStringList{"10,00", "0,00", "0,00", "0,00"}));
    // The deposit and the cheque count; the receipt awaiting approval does not yet.
    EXPECT_EQ(detalhe.L_ValorRecebido.Caption(), "Valor Recebido: 1.510,00");
    // The title's 7480 plus the deposit's addition of 10. The conversion has settled the
    // remainder, so this total is higher than the 1510 received, which is 1010 from the deposit
    // and 500 from the cheque.
    EXPECT_EQ(detalhe.T_LiquidadoNacional.Caption(), "7.490,00");
    EXPECT_EQ(detalhe.L_MoedaNacional.Caption(), "Moeda Nacional (R$)");
    EXPECT_FALSE(detalhe.pnlResumoEstrangeiro.Visible());
    user.Screenshot(detalhe, "TF_Titulo_Receber_Novo_Detalhe_Recebimento");

    ASSERT_TRUE(detalhe.TabNegociacao.TabVisible());
    Aba(detalhe, detalhe.TabNegociacao);
    EXPECT_EQ(detalhe.T_Bordero.Caption(), "45");
    EXPECT_EQ(detalhe.T_DescricaoCarteira.Caption(),
              SelectValue("SELECT DESCRICAO FROM TALVO_FIN.CARTEIRA WHERE CODIGO_CARTEIRA = 1").AsString());
    EXPECT_EQ(detalhe.T_DescricaoDestino.Caption(), "Fomento Paulista S.A.");
    EXPECT_EQ(detalhe.T_ValorLiquidoBordero.Caption(), "7.278,00");
    // The bordero names a factoring company, so that option is marked and the bank's is not.
    EXPECT_TRUE(detalhe.rbFactoring.Checked());
    EXPECT_FALSE(detalhe.rbBanco.Checked());
    user.Screenshot(detalhe, "TF_Titulo_Receber_Novo_Detalhe_Negociacao");

    Aba(detalhe, detalhe.TabConversao);
    EXPECT_EQ(ColumnTexts(detalhe.grdOrigem, "NUMERO_TITULO"), QStringList{"4931-01"});
    EXPECT_EQ(ColumnTexts(detalhe.grdDestino, "NUMERO_TITULO"), QStringList{"4958-01"});
    EXPECT_EQ(ColumnTexts(detalhe.grdDestino, "VALOR"), QStringList{"42.315,90"});
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO.CLAUSULA_IN WHERE CHAVE = 50").AsInteger(), 1);

    Aba(detalhe, detalhe.TabComissao);
    EXPECT_EQ(ColumnTexts(detalhe.grdComissao, "RAZAO_SOCIAL"), QStringList{"Pontal Representações Comerciais Ltda"});
    EXPECT_EQ(ColumnTexts(detalhe.grdComissao, "VALOR"), QStringList{"149,60"});
    EXPECT_TRUE(detalhe.pnlComissaoTransferida.Visible());
    EXPECT_EQ(detalhe.L_ComissaoTransferida.Caption(), "4958-01, chave 4");
    user.Screenshot(detalhe);

    Aba(detalhe, detalhe.TabHistCancelamento);
    // Only the deleted receipt of 250 is a cancellation; the others of this title do not appear
    // here.
    EXPECT_EQ(ColumnTexts(detalhe.grdHistCancelamento, "VALOR"), QStringList{"250,00"});
    EXPECT_EQ(ColumnTexts(detalhe.grdHistCancelamento, "USUARIO"), QStringList{"ADMIN"});
}

TEST_F(TituloAbas, ATitleSettledWithoutReceiptsShowsItsOwnSettlementAndNoNegotiation)
{
    // The settlement is written on the title itself, with no row in any receipt table. The grid
    // then has to make up its single BAI line from the title's own type, user and amount.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET DATA_BAIXA = TRUNC(SYSDATE) - 1, USUARIO_BAIXA = 'FINANCEIRO', "
        "CODIGO_TIPO_BAIXA = 2, VALOR_RECEBIDO = 3150.5 WHERE SEQUENCIAL_TITULO_RECEBER = 2");
    auto& detalhe = Edita(2);
    EXPECT_FALSE(detalhe.TabNegociacao.TabVisible());
    Aba(detalhe, detalhe.TabRecebimento);
    EXPECT_EQ(ColumnTexts(detalhe.grdBaixa, "ESPECIE"), QStringList{"BAI"});
    EXPECT_EQ(ColumnTexts(detalhe.grdBaixa, "VALOR_LIQUIDO"), QStringList{"3.150,50"});
    EXPECT_EQ(ColumnTexts(detalhe.grdBaixa, "USUARIO"), QStringList{"FINANCEIRO"});
}

TEST_F(TituloAbas, ADollarTitlePaidInFullShowsItsForeignColumnAndNoRateToday)
{
    // Index 2 is what makes this a dollar title; the foreign summary, hidden for a title in
    // national currency, has to appear.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET CODIGO_INDICE = 2 WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    Sql("INSERT INTO TALVO_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, "
        "CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA, COTACAO) "
        "VALUES (78, 3, 2, 7480, 7480, TRUNC(SYSDATE), 5.4321)");
    auto& detalhe = Edita(3);
    Aba(detalhe, detalhe.TabRecebimento);
    EXPECT_TRUE(detalhe.pnlResumoEstrangeiro.Visible());
    // The receipt was taken at 5.4321, and that rate must not turn up as today's.
    EXPECT_EQ(detalhe.T_CotacaoHoje.Caption(), "0,0000");
    user.Screenshot(detalhe, "TF_Titulo_Receber_Novo_Detalhe_Dolar");
}

TEST_F(TituloAbas, BoletoActionsFollowTheChargeSpecies)
{
    // No boleto has been stored for title 3 yet, and the five actions are enabled all the same: a
    // missing boleto is dealt with when a button is clicked.
    auto& detalhe = Edita(3);
    Aba(detalhe, detalhe.TabBoleto);
    for (TButton* botao : {&detalhe.b_VisualizaBoleto, &detalhe.b_AtualizaBoleto, &detalhe.b_ComplementaBoleto,
                           &detalhe.b_SubstituiBoleto, &detalhe.b_EnviaBoleto})
        EXPECT_TRUE(botao->Enabled()) << botao->Caption().toStdString();
}

TEST_F(TituloAbas, ACardPaidTitlesBoletoMayOnlyBeSeenAndSent)
{
    // The authorisation code alone makes it a card-paid title. The three actions that would change
    // or replace the boleto are then off, while seeing and sending it stay on.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SUPPLIER_CODIGO_AUTORIZACAO = 'A77' WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    auto& cartao = Edita(3);
    Aba(cartao, cartao.TabBoleto);
    EXPECT_TRUE(cartao.b_VisualizaBoleto.Enabled());
    EXPECT_TRUE(cartao.b_EnviaBoleto.Enabled());
    EXPECT_FALSE(cartao.b_AtualizaBoleto.Enabled());
    EXPECT_FALSE(cartao.b_ComplementaBoleto.Enabled());
    EXPECT_FALSE(cartao.b_SubstituiBoleto.Enabled());
}

TEST_F(TituloAbas, UpdateIssuesABoletoThroughTheOptionsDialogAndViewShowsIt)
{
    // With e-mailing switched off, issuing the boleto is expected to raise no notification dialog.
    Sql("UPDATE TALVO_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 0");
    auto& detalhe = Edita(3);
    Aba(detalhe, detalhe.TabBoleto);

    // Answering No must issue nothing: the grid later holds a single boleto, and the recorder a
    // single request after the print.
    user.Expect("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?", Answer::No);
    user.Click(detalhe.b_VisualizaBoleto);

    // The click on the update button returns only when the modal dialog has closed, so what the
    // user does in it has to be registered beforehand. Printing issues the boleto, and B_Sair then
    // leaves the dialog.
    user.ExpectModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>([&](TF_Titulo_Receber_Novo_Detalhe_Boleto& opcoes) {
        user.Type(opcoes.mmJustificativa, "Boleto do pedido 4931");
        user.Click(opcoes.B_Imprime);
        user.Click(opcoes.B_Sair);
    });
    user.Click(detalhe.b_AtualizaBoleto);
    EXPECT_EQ(ColumnTexts(detalhe.grdBoleto, "DESCRICAO_ORIGEM"), QStringList{"Manual"});
    EXPECT_EQ(ColumnTexts(detalhe.grdBoleto, "JUSTIFICATIVA"), QStringList{"Boleto do pedido 4931"});
    EXPECT_EQ(ColumnTexts(detalhe.grdBoleto, "VALOR_BOLETO"), QStringList{"7.480,00"});
    ASSERT_EQ(desktop.pedidos.size(), 1) << "printed";

    user.Click(detalhe.b_VisualizaBoleto);
    // One request from printing and one from viewing. Viewing shows the stored boleto and does not
    // open the options dialog again.
    ASSERT_EQ(desktop.pedidos.size(), 2);
    EXPECT_TRUE(desktop.Arquivos().back().endsWith(".pdf"));
    user.Screenshot(detalhe, "TF_Titulo_Receber_Novo_Detalhe_AbaBoleto");
}

TEST_F(TituloAbas, TheBoletoActionsRefuseAsTheTitleStands)
{
    auto& detalhe = Edita(3);
    Aba(detalhe, detalhe.TabBoleto);
    user.Expect("Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!");
    user.Click(detalhe.b_ComplementaBoleto);

    GuardaBoleto(3, "boleto.pdf");
    // The boleto was stored while the screen was open, so the query is read again; the complement
    // must get past its first check and reach the one about receipts.
    detalhe.qryTituloReceberBoleto.Reopen({{"TITULO", 3}});
    // With a boleto but no receipt, the complement sends the user to the substitution, which in
    // turn asks for instruction 19. The title can have neither yet.
    user.Expect("Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a "
                "opção Substituir!");
    user.Click(detalhe.b_ComplementaBoleto);
    user.Expect("Operação não permitida! O título não possui a instrução (19) de retirada do banco. Por favor "
                "verifique!");
    user.Click(detalhe.b_SubstituiBoleto);

    // A receipt of just 80 reverses the advice: substitution and update are now refused in favour
    // of the complement. The screen is not reloaded, so receipts are looked up at the click.
    Sql("INSERT INTO TALVO_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, "
        "CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA) VALUES (79, 3, 2, 80, 80, TRUNC(SYSDATE))");
    user.Expect("Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a "
                "opção Complementar!");
    user.Click(detalhe.b_SubstituiBoleto);
    user.Expect("Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a "
                "opção Complementar!");
    user.Click(detalhe.b_AtualizaBoleto);

    // A boleto-web species is never updated in place.
    Sql("UPDATE TALVO_FIN.ESPECIE_COBRANCA SET ID_CONVENIO_BOLETOWEB = 1 WHERE ID_ESPECIE_COBRANCA = 1");
    // The receipt is still there, but the message is now the one about the species, so that check
    // comes before the one about receipts.
    user.Expect("Atenção! Não é permitido atualizar boletos para Espécie de Cobrança que utiliza BoletoWeb! Utilize "
                "as opções substituir ou complementar");
    user.Click(detalhe.b_AtualizaBoleto);
}

TEST_F(TituloAbas, ATitleWithdrawnFromTheBankOpensItsSubstituteBoleto)
{
    auto& detalhe = Edita(3);
    Aba(detalhe, detalhe.TabBoleto);
    GuardaBoleto(3, "boleto.pdf");
    detalhe.qryTituloReceberBoleto.Reopen({{"TITULO", 3}});
    // This is the instruction whose absence refused the substitution in the previous test. It is
    // added after the screen opened and needs no reload to be found.
    Sql("INSERT INTO TALVO_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, ID_INSTRUCAO_TITULO, "
        "SEQUENCIAL_TITULO_RECEBER, DATA, CODIGO_INSTRUCAO_COBRANCA) VALUES (990, 990, 3, SYSDATE, 19)");
    // The caption is kept while the dialog is open and compared after the click. The same dialog
    // class serves more than one purpose, and the caption tells that it opened for a substitute.
    QString titulo;
    user.ExpectModal<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(
        [&](TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar& tela) {
            titulo = tela.Caption();
            user.Close(tela);
        });
    user.Click(detalhe.b_SubstituiBoleto);
    EXPECT_EQ(titulo, "Título a Receber Detalhe - Boleto Substituto");
}

TEST_F(TituloAbas, AnUnauthorisedInvoiceKeepsTheBoletoFromBeingSeen)
{
    Sql("INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, NUMERO_DOCUMENTO) VALUES (8801, 'P', 4931)");
    // Borrows the outgoing invoice with the lowest key. The link below uses the same MIN, so the
    // title and the electronic invoice 8801 meet on one row without a fixed key.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = 8801 WHERE SEQUENCIAL_NOTA_SAIDA = "
        "(SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM TALVO_MAT.NOTA_SAIDA)");
    Sql("INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB, SEQUENCIAL_TITULO_RECEBER, "
        "SEQUENCIAL_NOTA_SAIDA) SELECT 1, 3, MIN(SEQUENCIAL_NOTA_SAIDA) FROM TALVO_MAT.NOTA_SAIDA");
    GuardaBoleto(3, "boleto.pdf");
    auto& detalhe = Edita(3);
    Aba(detalhe, detalhe.TabBoleto);
    // The number in the message is NUMERO_DOCUMENTO of invoice 8801, whose situation P is not an
    // authorised one. The refusal comes although a boleto is stored, and nothing reaches the
    // desktop.
    user.Expect("Só é possível visualizar o boleto se a Nota Fiscal 4931 estiver Autorizada! Por favor, verifique!");
    user.Click(detalhe.b_VisualizaBoleto);
    EXPECT_TRUE(desktop.pedidos.isEmpty());
}

TEST_F(TituloAbas, SendOpensTheNotificationWithTheBoletoAndQueuesOneEmail)
{
    Sql("UPDATE TALVO_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 1 WHERE CODIGO_EMPRESA = 1");
    // The stored name carries folders. Only its last part, boleto_4931.pdf, may become the
    // attachment's name in the dialog, in the message and in the queue.
    GuardaBoleto(3, "..\\..\\fora\\boleto_4931.pdf");
    auto& detalhe = Edita(3);
    Aba(detalhe, detalhe.TabBoleto);

    // The refusal is tried first, and the count of one e-mail at the end shows that it queued
    // nothing.
    user.Expect("Deseja Gerar Notificação para o Título Selecionado?", Answer::No);
    user.Click(detalhe.b_EnviaBoleto);

    user.Expect("Deseja Gerar Notificação para o Título Selecionado?", Answer::Yes);
    user.ExpectModal<TF_Notify>([&](TF_Notify& notify) {
        // The dialog still shows the template's tag; the company's name replaces it only in the
        // queued subject, checked below.
        EXPECT_EQ(notify.edtAssunto.Text(), "Boleto <EMPRESA_RAZAO_SOCIAL>");
        EXPECT_EQ(ColumnTexts(notify.lvAnexos, "ARQUIVO"), QStringList{"boleto_4931.pdf"});
        EXPECT_EQ(ColumnTexts(notify.grdDestinatario, "EMAIL"), QStringList{"contas@tresirmaos.example"});
        user.Screenshot(notify);
        user.Expect("Deseja Enviar as Notificações?", Answer::Yes);
        user.Expect("Notificações Geradas com Sucesso!");
        user.Click(notify.btnEnviar);
    });
    user.Click(detalhe.b_EnviaBoleto);

    EXPECT_EQ(Emails(), 1);
    EXPECT_EQ(SelectValue("SELECT ASSUNTO || '|' || DESTINATARIO || '|' || TABELA FROM TALVO.NOTIFICACAO").AsString(),
              "Boleto Frigorífico Vale do Jatobá Ltda|contas@tresirmaos.example|TALVO_VEN.ENTIDADE");
    EXPECT_TRUE(SelectValue("SELECT MENSAGEM FROM TALVO.NOTIFICACAO")
                    .AsString()
                    .startsWith("Prezado cliente Casa de Carnes Três Irmãos Ltda, segue o boleto com vencimento em "));
    EXPECT_TRUE(SelectValue("SELECT MENSAGEM FROM TALVO.NOTIFICACAO").AsString().endsWith(": boleto_4931.pdf"));
    EXPECT_EQ(SelectValue("SELECT NOME_ARQUIVO FROM TALVO.NOTIFICACAO_ANEXO").AsString(), "boleto_4931.pdf");
    // The attachment is the stored boleto byte for byte, not one issued anew.
    EXPECT_EQ(SelectValue("SELECT ANEXO FROM TALVO.NOTIFICACAO_ANEXO").AsBytes(), QByteArray("%PDF-1.4 boleto"));
}

// The e-mail names the invoice that the title's row carries, also when the title has several.
TEST_F(TituloAbas, SendNamesTheInvoiceThatTheTitlesRowCarries)
{
    Sql("UPDATE TALVO_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 1 WHERE CODIGO_EMPRESA = 1");
    // Puts the invoice tag into the subject of the template, so that the queued subject shows
    // which invoice was chosen.
    Sql("UPDATE TALVO.AUTO_TEXTO SET ASSUNTO = 'Boleto da nota <TITULO_NUMERO_NOTA>' WHERE ID_AUTO_TEXTO = 1");
    // Two links on purpose: with a single one, any way of choosing the invoice would pass.
    Sql("INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB, SEQUENCIAL_TITULO_RECEBER, "
        "SEQUENCIAL_NOTA_SAIDA) SELECT 1, 3, 931 FROM DUAL UNION ALL SELECT 2, 3, 938 FROM DUAL");
    GuardaBoleto(3, "boleto_4931.pdf");
    auto& detalhe = Edita(3);
    // Taken from the list that Edita leaves open on the title, so the expected subject follows the
    // row itself.
    const QString nota = F_Titulo_Receber_Novo->MainTable["NOTA_SAIDA"].AsString();
    ASSERT_EQ(nota, "1301"); // the invoice of the title's latest link
    Aba(detalhe, detalhe.TabBoleto);
    EnviaBoleto(user, detalhe);
    EXPECT_EQ(SelectValue("SELECT ASSUNTO FROM TALVO.NOTIFICACAO").AsString(), "Boleto da nota " + nota);
}

TEST_F(TituloAbas, SendWithoutABoletoOffersToIssueOneAndSendsNothing)
{
    auto& detalhe = Edita(3);
    Aba(detalhe, detalhe.TabBoleto);
    user.Expect("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?", Answer::No);
    user.Click(detalhe.b_EnviaBoleto);
    EXPECT_EQ(Emails(), 0);
}

TEST_F(TituloAbas, TheCreditBureauBoletoIsShownOnlyFromAClosedBatch)
{
    Sql("INSERT INTO TALVO_FIN.SERASA_PEFIN (ID_SERASA_PEFIN, NUMERO_REMESSA) VALUES (1, 77)");
    // One item of batch 77, with a boleto of 5200. The insert after it ties the item to title 1,
    // through which the tab finds it.
    Sql("INSERT INTO TALVO_FIN.SERASA_PEFIN_ITEM (ID_SERASA_PEFIN_ITEM, ID_SERASA_PEFIN, INDICADOR_TIPO_COMUNICADO, "
        "CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, NUMERO_TITULO, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, "
        "ID_ESPECIE_COBRANCA, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, DATA_BASE, VALOR, VALOR_BOLETO) "
        "SELECT 1, 1, 'B', 1, 1, 105, '4810-01', 1, 1, 1, TRUNC(SYSDATE) - 60, TRUNC(SYSDATE) + 5, "
        "TRUNC(SYSDATE) - 40, TRUNC(SYSDATE), 5200, 5200 FROM DUAL");
    Sql("INSERT INTO TALVO_FIN.SERASA_PEFIN_ITEM_DOCUMENTO (ID_SERASA_PEFIN_ITEM, SEQUENCIAL_TITULO_RECEBER) "
        "VALUES (1, 1)");
    auto& detalhe = Edita(1);
    // Disabled until the tab is opened and its item is loaded; the same button is required to be
    // enabled further down.
    EXPECT_FALSE(detalhe.b_VisualizaSerasa.Enabled());
    Aba(detalhe, detalhe.TabSerasa);
    EXPECT_EQ(ColumnTexts(detalhe.grdOrigemSerasa, "NUMERO_TITULO"), QStringList{"4810-01"});
    EXPECT_EQ(ColumnTexts(detalhe.grdBoletoSerasa, "VALOR_BOLETO"), QStringList{"5.200,00"});
    ASSERT_TRUE(detalhe.b_VisualizaSerasa.Enabled());

    // The batch has no closing date yet. The button is enabled all the same, and the refusal comes
    // at the click, naming the batch by its number.
    user.Expect("Atenção! Não é possivel visualizar o boleto pois a remessa 77 ainda não foi fechada. Por favor, "
                "verifique!");
    user.Click(detalhe.b_VisualizaSerasa);
    EXPECT_TRUE(desktop.pedidos.isEmpty());

    Sql("UPDATE TALVO_FIN.SERASA_PEFIN SET DATA_FECHAMENTO = TRUNC(SYSDATE), USUARIO_FECHAMENTO = 'FINANCEIRO'");
    // Counted before the view and compared after it: showing this boleto may not leave a new title
    // behind, nor record a generated title on the item.
    const Variant titulos = SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER");
    user.Click(detalhe.b_VisualizaSerasa);
    EXPECT_EQ(desktop.pedidos.size(), 1);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER"), titulos);
    EXPECT_TRUE(SelectValue("SELECT SEQUENCIAL_TITULO_GERADO FROM TALVO_FIN.SERASA_PEFIN_ITEM").IsNull());
    user.Screenshot(detalhe);
}

TEST_F(TituloAbas, ProfitAndLossRevaluesTheOpenValueAtTheDueDateRateWhereTheCompanyKeepsIt)
{
    // Without the company's setting the tab is hidden. The title is opened again after the change,
    // since this first screen was built under the old setting.
    EXPECT_FALSE(Edita(3).TabLucrosPerdas.TabVisible());

    Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_LUCRO_PERDA = 1");
    // The rate is dated on the title's own due date, so that the lookup finds it on that day and
    // not on today's date.
    Sql("INSERT INTO TALVO_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) "
        "SELECT 2, DATA_VENCIMENTO, 5.5 FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    auto& detalhe = Edita(3);
    ASSERT_TRUE(detalhe.TabLucrosPerdas.TabVisible());
    user.OpenTab(detalhe.TabLucrosPerdas);
    // Leaving the field is part of the step: the index has to be typed and left before the value
    // is read.
    user.TypeAndLeave(detalhe.IndiceLucroPerda.Edit, "2");
    EXPECT_DOUBLE_EQ(detalhe.MainTable["VALOR_LUCRO_PERDA"].AsFloat(), 41140); // 7480 open at 5.5
}

TEST_F(TituloAbas, TheDocumentTabShowsTheInvoiceOfTheTitle)
{
    // Gives the invoice with the lowest key known values, and the link below picks it by the same
    // MIN, so the captions can be compared with fixed texts.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 4931, ESPECIE = 'NF', SERIE = '1' WHERE SEQUENCIAL_NOTA_SAIDA = "
        "(SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM TALVO_MAT.NOTA_SAIDA)");
    Sql("INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB, SEQUENCIAL_TITULO_RECEBER, "
        "SEQUENCIAL_NOTA_SAIDA) SELECT 1, 3, MIN(SEQUENCIAL_NOTA_SAIDA) FROM TALVO_MAT.NOTA_SAIDA");
    auto& detalhe = Edita(3);
    // No tab is brought to the front first: the invoice's captions are already filled when the
    // title opens.
    EXPECT_EQ(detalhe.T_NotaSaida.Caption(), "4931");
    EXPECT_EQ(detalhe.T_EspecieNota.Caption(), "NF");
    EXPECT_EQ(detalhe.T_SerieNota.Caption(), "1");
    user.Screenshot(detalhe, "TF_Titulo_Receber_Novo_Detalhe_Documento");
}
