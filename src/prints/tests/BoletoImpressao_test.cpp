/*
 * Drives the boleto print screen as a user would, with the laser flag off, and checks the grid,
 * the captured dot-matrix job and the title rows that a print leaves behind. Most tests first
 * change the sample rows by SQL, then pass Boletos a script that types, clicks and reads the modal
 * screen. A message has to be announced with Expect before the click that raises it. The last two
 * tests leave the invoice browser out: one calls the screen's range check directly, the other the
 * function that words its warning.
 */
#include "prints/tests/Cobranca.h"

#include "sales/invoicing/faturamento/U_MensagemNossoNumero.h"
#include "testing/GridTexts.h"
#include "testing/Pdf.h"

namespace {

class BoletoImpressao : public Cobranca {
public:
    // Runs before the test body, so the flag is already 0 when a script's screen opens. A test
    // that needs another flag has to write it before it calls Boletos.
    BoletoImpressao() { Sql("UPDATE TALVO_FIN.PARAMETROS SET IMPRIME_BOLETO_LASER = 0"); }

    /// Opens the boleto print from the browser and hands the screen to the script, which must close it.
    void Boletos(std::function<void(TF_Nota_Faturada_Detalhe_Impressao&)> script)
    {
        auto& notas = Notas();
        // The handler is registered first because the click below opens a modal screen and comes
        // back only once that is closed. The script therefore runs inside that click, while the
        // test's locals, captured by reference, still exist.
        user.ExpectModal<TF_Nota_Faturada_Detalhe_Impressao>([&](TF_Nota_Faturada_Detalhe_Impressao& tela) {
            script(tela);
            // The screen is closed here once the script returns, so the scripts below end without
            // a click on b_Sair.
            user.Click(tela.b_Sair);
        });
        user.Click(notas.b_imprime_boleto);
    }

    // Takes the bank and the first form number, which the screen wants typed twice; the two
    // entries differ only in the test of the mismatch message. Each field is left after typing, as
    // the bank's name, for one, changes when its field is left.
    void Digita(TF_Nota_Faturada_Detalhe_Impressao& tela, const QString& banco, const QString& primeiro,
                const QString& confirmado)
    {
        user.TypeAndLeave(tela.CurrencyEdit1, banco);
        user.TypeAndLeave(tela.boleto_1, primeiro);
        user.TypeAndLeave(tela.boleto_2, confirmado);
    }
};

TEST_F(BoletoImpressao, ListsTheInvoicesWithOpenBoletoTitlesAllSelected)
{
    Boletos([&](TF_Nota_Faturada_Detalhe_Impressao& tela) {
        EXPECT_EQ(tela.Q_Nota.RecordCount(), 2);
        // Tests below print without selecting a row and so depend on this opening selection.
        EXPECT_EQ(tela.DBGrid1.SelectedCount(), 2);
        EXPECT_EQ(ColumnTexts(tela.DBGrid1, "CODIGO_BANCO"), (QStringList{"1", "237"}));
        // The field holds the first invoice's bank, named beside it: not "<Todos>", which would say every bank.
        EXPECT_EQ(tela.CurrencyEdit1.Value(), 1);
        EXPECT_EQ(tela.Label5.Caption(), "Banco do Brasil");
        EXPECT_FALSE(tela.B_ImpressaoLaser.Visible());
        EXPECT_FALSE(tela.AdrockDateTimeEdit1.Enabled());
        user.Screenshot(tela);
        user.TypeAndLeave(tela.CurrencyEdit1, "237");
        EXPECT_EQ(tela.Label5.Caption(), "Bradesco");
    });
}

TEST_F(BoletoImpressao, ADistributedLoadListListsTheInvoicesWithTheInvoicesCustomers)
{
    Sql("UPDATE TALVO_VEN.ROMANEIO SET DISTRIBUIR = 'C' WHERE SEQUENCIAL_ROMANEIO = 1");
    // The approved titles change their customer as a user changes it: back to editing, and approved again.
    const QString aprovados =
        SqlRows("SELECT SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.TITULO_RECEBER WHERE SITUACAO_APROVACAO = 'A'")
            .join(',');
    // The ids had to be read before this statement, since afterwards no title is left at 'A' to be
    // found. DECODE turns 'A' into 'P' and hands back every other state unchanged.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET CODIGO_CLIENTE = 101, SITUACAO_APROVACAO = DECODE(SITUACAO_APROVACAO, "
        "'A', 'P', SITUACAO_APROVACAO)");
    // Only the remembered titles return to 'A'; one that was not approved stays so. The sample
    // needs at least one approved title, since an empty list would leave "IN ()", which is not
    // valid SQL.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_RECEBER IN (" +
        aprovados + ")");
    Boletos([&](TF_Nota_Faturada_Detalhe_Impressao& tela) {
        // A null here would mean that the opened query has no order category column.
        EXPECT_NE(tela.Q_Nota.FindField("SEQUENCIAL_CATEGORIA_PEDIDO"), nullptr);
        // Every title now belongs to customer 101, yet two different names are expected: they have
        // to come from the invoices.
        EXPECT_EQ(ColumnTexts(tela.DBGrid1, "RAZAO_SOCIAL"),
                  (QStringList{"Casa de Carnes Três Irmãos Ltda", "Distribuidora Araucária de Alimentos S.A."}));
    });
}

TEST_F(BoletoImpressao, PrintsEachTitleOfTheTypedBankOnItsFormNumberedFromTheFirst)
{
    PrintCapture prints;
    prints.Confirm();
    const auto titulos = Titulos(7);
    Boletos([&](TF_Nota_Faturada_Detalhe_Impressao& tela) {
        // The list's last invoice is Bradesco's: the form is still that of the typed bank.
        Digita(tela, "1", "1500", "1500");
        user.Click(tela.b_imprime);
        // Both rows were selected, but the second belongs to bank 237 and stays unmarked: the
        // typed bank narrows the selection.
        EXPECT_EQ(ColumnTexts(tela.DBGrid1, "SITUACAO"), (QStringList{"Impresso", ""}));
    });

    const DotMatrixJob& job = prints.Job();
    // The printer component's design settings, as the bank's entry point receives them.
    EXPECT_EQ(job.Title, "Gerado por RDprint");
    // One setup question serves the whole run, although two titles are printed.
    ASSERT_EQ(prints.Questions.size(), 1u);
    EXPECT_EQ(prints.Questions[0].Caption, "Rdprint Setup");
    ASSERT_EQ(job.Pages.size(), 2u);
    // The typed 1500 goes to the first title and 1500 + 1 to the next. The form shows the number
    // with a thousands point, while the title stores plain "1500".
    EXPECT_EQ(job.Pages[0].At(8, 2), "1.500");
    EXPECT_EQ(job.Pages[1].At(8, 2), "1.501");
    EXPECT_EQ(job.Pages[0].At(5, 38), "DM");
    EXPECT_EQ(Titulo(titulos[0].AsInteger(), "NUMERO_TITULO_BANCO").AsString(), "1500");
    EXPECT_EQ(Titulo(titulos[1].AsInteger(), "NUMERO_TITULO_BANCO").AsString(), "1501");
    // Printing moves a title to 'I'. The title of order 8 belongs to the other bank and keeps its
    // 'A'.
    EXPECT_EQ(Titulo(titulos[1].AsInteger(), "SITUACAO").AsString(), "I");
    EXPECT_EQ(Titulo(Titulos(8)[0].AsInteger(), "SITUACAO").AsString(), "A");
}

TEST_F(BoletoImpressao, RefusesMissingOrDifferingNumbersAndAnEmptySelection)
{
    Boletos([&](TF_Nota_Faturada_Detalhe_Impressao& tela) {
        user.Expect("Digite o número do primeiro boleto!");
        user.Click(tela.b_imprime);

        Digita(tela, "1", "1500", "1501");
        user.Expect("Número do boleto não confere! Digite novamente!");
        user.Click(tela.b_imprime);
        // The mismatch empties both fields, so the next case has to type the numbers again.
        EXPECT_EQ(tela.boleto_1.Text(), "");
        EXPECT_EQ(tela.boleto_2.Text(), "");

        // Without a selection the statement would have no invoice at all.
        Digita(tela, "1", "1500", "1500");
        tela.DBGrid1.ClearSelection();
        user.Expect("Selecione alguma Nota para poder imprimir o boleto!!!");
        user.Click(tela.b_imprime);
    });
    // A print would have set titles to 'I', so a count of zero shows that none of the three
    // refusals reached them.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE SITUACAO = 'I'").AsInteger(), 0);
}

TEST_F(BoletoImpressao, ProposesTheNumberAfterTheNewestElevenCharacterBankNumber)
{
    Boletos([&](TF_Nota_Faturada_Detalhe_Impressao& tela) { EXPECT_EQ(tela.boleto_1.Text(), ""); });
    // Seven zeros and 1499 make the eleven characters. Read as a number that is 1499, and one more
    // gives the 1500 expected in both fields.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '00000001499' WHERE SEQUENCIAL_TITULO_RECEBER = " +
        Titulos(7)[0].AsString());
    // The screen is opened anew because the proposal is already there at opening, before anything
    // is typed.
    Boletos([&](TF_Nota_Faturada_Detalhe_Impressao& tela) {
        EXPECT_EQ(tela.boleto_1.Value(), 1500);
        EXPECT_EQ(tela.boleto_2.Value(), 1500);
    });
}

TEST_F(BoletoImpressao, AnyLaserFlagButOneKeepsTheDotMatrixPrintWithoutItsNumbers)
{
    Sql("UPDATE TALVO_FIN.PARAMETROS SET IMPRIME_BOLETO_LASER = 2");
    Boletos([&](TF_Nota_Faturada_Detalhe_Impressao& tela) {
        EXPECT_FALSE(tela.B_ImpressaoLaser.Visible());
        EXPECT_TRUE(tela.b_imprime.Enabled());
        EXPECT_FALSE(tela.boleto_1.Enabled());
        // The print button stays enabled, but the closed field holds 0, which counts as no number,
        // so the click ends in the refusal below.
        EXPECT_EQ(tela.boleto_1.Value(), 0);
        user.Expect("Digite o número do primeiro boleto!");
        user.Click(tela.b_imprime);
    });
}

TEST_F(BoletoImpressao, ABankWithoutAFormSaysSoAndPrintsNothing)
{
    Sql("UPDATE TALVO_FIN.BANCO SET PROCEDURE_IMPRIME_BOLETO = 'ex_nao_existe' WHERE CODIGO_BANCO = 237");
    Boletos([&](TF_Nota_Faturada_Detalhe_Impressao& tela) {
        // Two ways of having no form: 341 as the sample data leaves it, and 237 with the procedure
        // name written above.
        for (const QString& banco : {"341", "237"}) {
            Digita(tela, banco, "1500", "1500");
            user.Expect("Não foi possível executar a impressão de boletos do banco");
            user.Click(tela.b_imprime);
            // The list is opened again, without a selection.
            user.Check(tela.CheckBox1);
        }
    });
    EXPECT_EQ(user.Dialogs().back().title, "Erro na impressão");
}

TEST_F(BoletoImpressao, AnElevenDigitNumberIsTheLongestThatAMeatPackerMayType)
{
    PrintCapture prints;
    prints.Confirm();
    Boletos([&](TF_Nota_Faturada_Detalhe_Impressao& tela) {
        // Twelve digits are refused; the same entry with eleven is then accepted without a
        // message.
        Digita(tela, "237", "123456789012", "123456789012");
        user.Expect("Número de Boleto inválido!");
        user.Click(tela.b_imprime);
        Digita(tela, "237", "12345678901", "12345678901");
        user.Click(tela.b_imprime);
        EXPECT_EQ(tela.DBGrid1.SelectedCount(), 0);
    });
    // 12345678901 is beyond 32 bits, whose largest unsigned value is 4294967295, so the number has
    // to travel from the field to the title in a wider type or as text.
    EXPECT_EQ(Titulo(Titulos(8)[0].AsInteger(), "NUMERO_TITULO_BANCO").AsString(), "12345678901");
}

// The range of account 1, which numbers its boletos itself, ends at 100.
TEST_F(BoletoImpressao, TheRangeCheckWarnsFromTheLastNumberOnAndAnswersWhetherItIsPassed)
{
    struct Caso {
        QString numero;
        // Goes into the statement as it stands, so the text NULL gives an account without a limit.
        QString fim;
        int flag;
        // A part of the expected warning; null where no warning is expected.
        const char* aviso;
        bool acabou;
    };
    // At 99 the warning already says that the range has ended, but the answer becomes true only at
    // 100. With 10 numbers as the threshold, 100 - 90 = 10 warns and 100 - 89 = 11 does not. Flag
    // 0 silences this early warning but not the one at the end, and without a limit nothing is
    // reported.
    const Caso casos[] = {
        {"99", "100", 0, "acabou!", false},         {"100", "100", 0, "acabou!", true},
        {"90", "100", 1, "está acabando!!", false}, {"90", "100", 0, nullptr, false},
        {"89", "100", 1, nullptr, false},           {"99", "NULL", 1, nullptr, false},
    };
    // One screen serves all the cases, so the check has to read the account again at each call;
    // values kept from an earlier case would fail the next.
    auto& tela = Open(F_Nota_Faturada_Detalhe_Impressao);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.numero.toStdString());
        Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET NUMERO_BOLETO = " + caso.numero + ", NOSSO_NUMERO_FIM = " + caso.fim +
            ", FLAG_MENSAGEM = " + QString::number(caso.flag) +
            ", QUANTIDADE_RESTA_MSG = 10 WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
        QString mensagem;
        if (caso.aviso)
            user.ExpectModal<TF_MensagemNossoNumero>([&](TF_MensagemNossoNumero& aviso) {
                mensagem = aviso.lblMensagem.Caption();
                EXPECT_EQ(aviso.SeqNumeroConta, Variant(1));
                user.Click(aviso.B_Sair);
            });
        EXPECT_EQ(tela.AcabouFaixaNN(1, 1), caso.acabou);
        user.Verify();
        if (caso.aviso)
            EXPECT_TRUE(mensagem.contains(caso.aviso)) << mensagem.toStdString();
    }
}

TEST_F(BoletoImpressao, TheRangeWarningTellsTheAccountTheNumbersAndTheBank)
{
    // "C" names the account, while "B" below speaks of the current range only. The bank's name is
    // set unchanged after the word "Banco", hence the doubled word in the last line.
    EXPECT_EQ(MensagemFaixaNossoNumero(true, "C", "15230-7(BB Movimento)", 100, "100", "Banco do Brasil"),
              "A faixa de nosso-número da conta corrente 15230-7(BB Movimento) acabou!\n"
              "Nosso-Número: \n"
              " Atual  -> 100\n"
              " Limite -> 100\n"
              "\n"
              "Entre em contato com o Banco Banco do Brasil, para obter uma nova faixa.");
    EXPECT_TRUE(MensagemFaixaNossoNumero(false, "B", "", 91, "100", "X")
                    .startsWith("A faixa de nosso-número atual está acabando!!\n"));
}

} // namespace
