/*
 * Drives the screen that converts a receivable title into a new one with its own boleto, from the
 * proposed values through saving, printing and undoing. A test puts its rows and settings in the
 * database, then opens the screen over a title and hands it a script that types and clicks while
 * the screen is up. Messages are expected before the action that raises them, and the script
 * leaves through B_Sair so that the opening call can return. What was made is read back from the
 * tables or from the local boleto service as well as from the screen.
 */
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

#include "host/boletoweb/BoletoWebLocal.h"
#include "platform/core/Event.h"
#include "platform/core/IniFile.h"
#include "platform/net/Json.h"
#include "testing/Columns.h"
#include "testing/RecordingDesktop.h"
#include "testing/Screen.h"

namespace {

using Complementar = TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar;

struct BoletoComplementar : ScreenTest {
    /// The screen over that title, as the title editor opens it.
    void Abre(int titulo, const QString& origem, std::function<void(Complementar&)> script,
              std::function<void(TDataSet&)> prepara = {})
    {
        // The screen under test works on the title that the editor holds, so the list, its current
        // row and the editor have to be in place before it opens.
        auto& lista = Open(F_Titulo_Receber_Novo);
        // A failed assertion returns from Abre alone: the script then does not run, but the rest
        // of the calling test still does.
        ASSERT_TRUE(lista.MainTable.Locate({{"CHAVE", titulo}}));
        OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
        // Changes the row that the list and the editor share, after the editor has opened and
        // before the boleto screen reads it.
        if (prepara)
            prepara(lista.MainTable);
        // The script has to be handed over first, because the call that shows a modal screen does
        // not return until the screen is closed.
        user.ExpectModal<Complementar>(std::move(script));
        MostraBoletoComplementar(origem);
    }
    qint64 Conta(const QString& sql) { return SelectValue(sql).AsInteger(); }
    QString Gerado(int origem)
    {
        // The item table is joined to itself through the conversion number: one row names the
        // original title, the other the title made from it. Without a conversion MAX still gives
        // one row holding null, which reads as an empty string, so callers test for "" to learn
        // that nothing was made.
        return SelectValue(QString("SELECT MAX(D.SEQUENCIAL_TITULO_DESTINO) FROM TALVO_FIN.ITEM_CONVERSAO_RECEBER D, "
                                   "TALVO_FIN.ITEM_CONVERSAO_RECEBER O WHERE O.SEQUENCIAL_CONVERSAO = "
                                   "D.SEQUENCIAL_CONVERSAO AND O.SEQUENCIAL_TITULO_ORIGEM = %1")
                               .arg(origem))
            .AsString();
    }
};

} // namespace

TEST_F(BoletoComplementar, ProposesTheNextFreeParcelAndADueDateNotPast)
{
    // Title 3 is offered 4931-02 while that number is free, as the saving test below shows. This
    // row takes it for the same company, so the proposal moves on to 4931-03.
    Sql("INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, SEQUENCIAL_ESPECIE_TITULO, VALOR) VALUES (900, '4931-02', 1, 104, 1, 10)");
    Abre(
        3, "C",
        [&](Complementar& tela) {
            EXPECT_EQ(tela.edtTitulo.Text(), "4931-03");
            // The title fell due five days ago, and a past date is replaced by today's rather than
            // copied.
            EXPECT_EQ(tela.edtDataVencimento.Date(), Today());
            EXPECT_EQ(tela.txtCliente.Caption().left(6), "104 - ");
            EXPECT_EQ(tela.edtBanco.Text(), "1");
            EXPECT_EQ(tela.edtContaCorrente.Text(), "15230");
            EXPECT_EQ(tela.cxRadioGroupValor.Value(), "VT");
            // Nothing has been converted yet, so there is no new title to show in detail.
            EXPECT_FALSE(tela.b_detalhe.Enabled());
            user.Screenshot(tela);
            user.Click(tela.B_Sair);
        },
        [](TDataSet& titulo) { titulo["DATA_VENCIMENTO"] = Today() - 5; });
}

TEST_F(BoletoComplementar, AnAccountNumberOfAnotherBankOrCompanyIsNotTaken)
{
    Abre(3, "S", [&](Complementar& tela) {
        EXPECT_EQ(tela.Caption(), "Título a Receber Detalhe - Boleto Substituto");
        // 15230 is Banco do Brasil's account, not Bradesco's.
        user.TypeAndLeave(tela.edtBanco, "237");
        // Leaving the field with an account that does not fit shows no message, just an empty
        // description. The refusal comes on saving, which also puts the focus back on the account.
        user.TypeAndLeave(tela.edtContaCorrente, "15230");
        EXPECT_EQ(tela.lblContaCorrente.Caption(), "");
        user.Expect("Número da conta inválido ou não pertence ao Banco! Verifique!");
        user.Click(tela.B_Gravar);
        EXPECT_TRUE(tela.edtContaCorrente.Focused());

        // 15480 is Banco do Brasil's account of the branch company 2.
        F_Titulo_Receber_Novo_Detalhe->nUtilizaEmpresaLocal = 1;
        user.TypeAndLeave(tela.edtBanco, "1");
        user.TypeAndLeave(tela.edtContaCorrente, "15480");
        EXPECT_EQ(tela.lblContaCorrente.Caption(), "");
        user.Expect("Número da conta inválido ou não pertence ao Banco! Verifique!");
        user.Click(tela.B_Gravar);
        user.Click(tela.B_Sair);
    });
    // Both attempts to save were refused before a conversion was written, so title 3 has no
    // generated title.
    EXPECT_EQ(Gerado(3), "");
}

// A boleto species gives the new title its bank, which then stays fixed, also when that bank is refused.
TEST_F(BoletoComplementar, ABoletoSpeciesFixesItsBankEvenWhenTheBankIsRefused)
{
    Sql("INSERT INTO TALVO_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, CODIGO_BANCO) "
        "VALUES (901, 'Boleto de banco extinto', 'CO', 999)");
    Abre(3, "C", [&](Complementar& tela) {
        // The message comes up as soon as the species field is left, since that is when the
        // species brings in bank 999, so it has to be expected before the typing.
        user.Expect("Banco inválido! Verifique!");
        user.TypeAndLeave(tela.edtEspecieCobranca, "901");
        EXPECT_EQ(tela.edtBanco.Text(), "999");
        // The refusal does not free the bank: the field keeps 999, and neither it nor its search
        // button lets the user choose another.
        EXPECT_FALSE(tela.edtBanco.Enabled());
        EXPECT_FALSE(tela.btnBanco.Enabled());
        EXPECT_EQ(tela.lblContaCorrente.Caption(), "");
        user.Click(tela.B_Sair);
    });
}

TEST_F(BoletoComplementar, SavingMakesTheNewTitleAndUndoingRemovesItUnlessItHasABoleto)
{
    // Kept outside the script because the counts at the end look for this title after the screen
    // has closed.
    QString chave;
    Abre(3, "C", [&](Complementar& tela) {
        user.Expect("Conversão realizada com sucesso! Gerado a Chave ");
        user.Click(tela.B_Gravar);
        chave = Gerado(3);
        // The statements below append the key to their SQL, so an empty one would leave them
        // unfinished.
        ASSERT_FALSE(chave.isEmpty());
        // The same button saves and undoes: after saving, its caption turns to undo, and the next
        // click on it starts the undoing.
        EXPECT_EQ(tela.B_Gravar.Caption(), "&Desfazer");
        EXPECT_TRUE(tela.b_imprime.Enabled());
        // Number, value and account are joined into one text, so a single comparison covers all
        // three: the next free parcel 4931-02, the value 7480 and account 1.
        EXPECT_EQ(SelectValue("SELECT NUMERO_TITULO || '|' || VALOR || '|' || SEQUENCIAL_CONTA_CORRENTE FROM "
                              "TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = " +
                              chave)
                      .AsString(),
                  "4931-02|7480|1");

        user.ExpectModal<TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza>(
            [&](TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza& visualiza) {
                EXPECT_EQ(visualiza.textos.front().Caption(), chave);
                EXPECT_EQ(visualiza.textos[17].Caption(), "7.480,00");
                user.Screenshot(visualiza);
                user.Click(visualiza.B_Sair);
            });
        user.Click(tela.b_detalhe);

        // A boleto row for the new title is enough to block the undoing. The user is still asked
        // to confirm first, and the refusal follows the yes.
        Sql("INSERT INTO TALVO_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER) "
            "VALUES (900, " +
            chave + ")");
        user.Expect("Deseja realmente desfazer a Conversão do Título?", Answer::Yes);
        user.Expect("Operação não permitida o boleto já foi impresso!");
        user.Click(tela.B_Gravar);
        // With the boleto row gone the same click goes through, which shows that this row alone
        // held the undoing back.
        Sql("DELETE FROM TALVO_FIN.TITULO_RECEBER_BOLETO");

        user.Expect("Deseja realmente desfazer a Conversão do Título?", Answer::Yes);
        user.Expect("Conversão desfeita com sucesso!");
        user.Click(tela.B_Gravar);
        EXPECT_EQ(tela.B_Gravar.Caption(), "&Gravar");
        user.Click(tela.B_Sair);
    });
    // Undoing has to remove the new title and the conversion that links it to the original; either
    // one left behind would show in these counts.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = " + chave), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.CONVERSAO_TITULO_RECEBER"), 0);
}

// Title 4 is Bradesco's, whose agreement the bank approved: its new title goes to the production service, for the
// company's tax number, under the number of the order that it is related to, as the bank asks.
TEST_F(BoletoComplementar, TheBoletoOfAnApprovedAccountIsRegisteredAndPrintedAtProduction)
{
    // The bank setting 'P' and the order's number 8777 belong together: they make the boleto carry
    // the order's number as its document number, which the last check looks for.
    Sql("UPDATE TALVO_FIN.BANCO SET NUMERO_DOCUMENTO_BOLETO = 'P' WHERE CODIGO_BANCO = 237");
    Sql("INSERT INTO TALVO_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO) VALUES (9303, 8777)");
    BoletoWebLocal servico;
    // The settings must point to this local service before the screen prints, so that the requests
    // arrive where the test can read them.
    for (const auto& [chave, valor] : servico.Configuracao())
        WriteSetting("BoletoWeb", chave, valor);
    RecordingDesktop desktop;
    // Puts the recorder in the place of the current desktop, so that printing the PDF is counted
    // in pedidos instead of reaching a printer.
    Temporarily<Desktop*> swap{Desktop::Current, &desktop};
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'PM' WHERE SEQUENCIAL_CONTA_CORRENTE = 2");

    Abre(4, "S", [&](Complementar& tela) {
        user.Expect("Conversão realizada com sucesso! Gerado a Chave ");
        user.Click(tela.B_Gravar);
        const QString novo = Gerado(4);
        // The new title exists only once the conversion is saved, so its bank number, its boleto
        // row and its link to the order are added here, between saving and printing.
        Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '4471' WHERE SEQUENCIAL_TITULO_RECEBER = " +
            novo);
        Sql("INSERT INTO TALVO_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER) "
            "VALUES (900, " +
            novo + ")");
        Sql("INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB, "
            "SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (9304, " +
            novo + ", 9303)");
        user.Click(tela.b_imprime);
        user.Click(tela.B_Sair);
    });

    const auto boletos = servico.Boletos();
    ASSERT_EQ(boletos.size(), 1);
    EXPECT_EQ(boletos.first().nossoNumero, "4471");
    EXPECT_EQ(boletos.first().cedente,
              SelectValue("SELECT E.CGC FROM TALVO_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = 1").AsString());
    // The account's agreement is approved, so no request at all may go to the approval service.
    EXPECT_TRUE(servico.Homologacao().Requests().empty());
    EXPECT_EQ(desktop.pedidos.size(), 1) << "the boletos' PDF was printed";
    QStringList documentos;
    for (const PeerRequest& pedido : servico.Producao().Requests()) {
        // Other requests reach the production service too. The boletos are in those sent to a path
        // ending in /lote whose body is a JSON array; the rest are skipped before parsing.
        if (!pedido.path.endsWith("/lote") || !pedido.Text().startsWith('['))
            continue;
        const Json lote = Json::Parse(pedido.Text());
        for (const Json& boleto : lote.Items())
            documentos << boleto["TituloNumeroDocumento"].AsString();
    }
    // Comparing the whole list also shows that one document was sent, once, under order number
    // 8777 and not under the order's key 9303.
    EXPECT_EQ(documentos, QStringList{"8777"});
}

// With the unified chart the account must be a childless ledger account of the title's company that is active and
// financial.
TEST_F(BoletoComplementar, WithTheUnifiedChartTheAccountIsCheckedInTheCompanysLedger)
{
    // Has to be set before Abre, since the editor holds the flag that the check at the top of the
    // script reads.
    Sql("UPDATE TALVO.CONFIG_TALVO SET PLANO_CONTAS_UNIFICADO = 1");
    // 7102 is an account of another company; 7103 is inactive, 7104 not financial, 7105 does not say it is active.
    for (int codigo = 7101; codigo <= 7105; ++codigo) {
        // The five accounts differ from the good 7101 in one respect each. For 7104 the values
        // become active 1 and financial 0; for 7105 active is NULL and financial 1.
        Sql(QString("INSERT INTO TALVO_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO, ATIVO, "
                    "TIPO_EMPENHO_FINANCEIRO) VALUES (%1, 'Receita %1', 1, %2, %3)")
                .arg(codigo)
                .arg(codigo == 7103   ? "0"
                     : codigo == 7105 ? "NULL"
                                      : "1")
                .arg(codigo == 7104 ? 0 : 1));
        // The ledger account has the same code as the entry above. 7102 goes to company 9 and the
        // others to company 1, which is the title's.
        Sql(QString("INSERT INTO TALVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, CODIGO_EMPRESA, DESCRICAO) "
                    "VALUES (%1, %1, %2, 'Receita')")
                .arg(codigo)
                .arg(codigo == 7102 ? 9 : 1));
    }
    // An empty message means that the account is accepted. 7105 expects the same message as 7103:
    // an account that does not say it is active counts as inactive.
    const struct {
        const char* codigo;
        QString mensagem;
    } casos[] = {
        {"7101", ""},
        {"7102", ContaContabilInvalida},
        {"7103", "Conta Contábil Desativada!!"},
        {"7104", "Conta Contábil não ativada para Financeiro!!"},
        {"7105", "Conta Contábil Desativada!!"},
    };
    Abre(3, "C", [&](Complementar& tela) {
        // Without the unified chart the cases below would go through another check, so the script
        // stops here if the editor did not take up the setting.
        ASSERT_EQ(F_Titulo_Receber_Novo_Detalhe->plano_contas_unificado, 1);
        for (const auto& caso : casos) {
            if (!caso.mensagem.isEmpty())
                user.Expect(caso.mensagem);
            user.TypeAndLeave(tela.edtContaContabil, caso.codigo);
            // The description is filled in even for a refused account; what tells a refusal is the
            // message and the focus, which stays in the field.
            EXPECT_EQ(tela.lblContaContabil.Caption().left(7), "Receita") << caso.codigo;
            EXPECT_EQ(tela.edtContaContabil.Focused(), !caso.mensagem.isEmpty()) << caso.codigo;
        }
        user.Click(tela.B_Sair);
    });
}

// The new title's number takes no more than the title's column holds.
TEST_F(BoletoComplementar, TheNewTitlesNumberTakesNoMoreThanItsColumnHolds)
{
    Abre(3, "C", [&](Complementar& tela) {
        ExpectEachTakesWhatItsColumnHolds(user, {{tela.edtTitulo, 30}});
        user.Click(tela.B_Sair);
    });
}
