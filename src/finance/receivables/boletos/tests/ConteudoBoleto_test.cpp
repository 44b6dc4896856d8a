// The rules by which the boleto run fills a title's boleto, read from the boleto object after the run.
#include "finance/receivables/boletos/GeracaoBoleto.h"

#include "frame/Consultas.h"
#include "frame/rotinas/Rotinas.h"
#include "testing/Screen.h"

namespace {

// Holds one run for the whole test. What a test sets on it, such as the billing method, stays for
// its later calls, while changes made in the tables are picked up when the boleto is filled again.
struct ConteudoBoleto : ScreenTest {
    TF_eDocImpressaoBoleto run;

    ConteudoBoleto() { run.Faturamento = 1; }

    /// Title 3, of Banco do Brasil's account 1, as the run fills it. The boleto is filled before its bar code, so a
    /// bank's rule that refuses the bar code does not hide it.
    const TBolTitulo& Preenche(int opcaoValor = 0)
    {
        // Selects title 3 under list 10. It is a named local so that the selection is still there
        // while GerarBoleto runs.
        ClausulaIn chave{10, {3}};
        try {
            run.GerarBoleto("M", "I", opcaoValor, Today() + 15, "", true, false, false);
        } catch (const Exception&) {
        }
        // This is the run's own boleto, not a copy: the next call fills the same object, so a
        // reference kept from an earlier call then shows the new values. Check one result before
        // asking for the next.
        return run.ObjetoBoleto;
    }
};

TEST_F(ConteudoBoleto, PaymentPlaceWithoutTheBanksTextIsItausOwnOrThePayersCity)
{
    Sql("UPDATE TALVO_FIN.BANCO SET LOCAL_PAGAMENTO = NULL");
    EXPECT_EQ(Preenche().LocalPagamento, "Presidente Prudente");

    // Moves the title to bank 341 and its account 3. The bank's text is still missing, but now the
    // bank's fixed sentence is used in place of the payer's city.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET CODIGO_BANCO = 341, SEQUENCIAL_CONTA_CORRENTE = 3, "
        "NUMERO_TITULO_BANCO = '.' WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    EXPECT_EQ(Preenche().LocalPagamento, "APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ");
}

// The beneficiary's tax number is printed only where the correspondent bank 320 asks for it.
TEST_F(ConteudoBoleto, TheBeneficiaryHasATaxNumberOnlyForTheCorrespondentBank320)
{
    // Fills the boleto anew at each call, so the second call sees the correspondent bank set in
    // between.
    const auto cnpj = [&] { return Preenche().Cedente.NumeroCPFCGC; };
    EXPECT_EQ(cnpj(), "");
    EXPECT_EQ(run.ObjetoBoleto.Cedente.TipoInscricao, tiPessoaFisica);

    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET BANCO_CORRESPONDENTE = 320 WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    EXPECT_EQ(cnpj(),
              FormataCpfCnpj15(SelectValue("SELECT CGC FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString()));
}

TEST_F(ConteudoBoleto, BanksThatIssueOnAnothersRulesKeepTheirPortfolioAndCodeLengths)
{
    struct Caso {
        int banco;
        const char* cedente;
        const char* regra;
        const char* codigo;
        const char* carteira;
    };
    // Gives every portfolio the printed code 17, so that the 19 expected for bank 741 can be seen
    // to come from the bank's rule.
    Sql("UPDATE TALVO_FIN.CARTEIRA SET CARTEIRA_IMPRESSAO = '17'");
    // Banks 741 and 107 issue under the rules of 237 and pad the code to nine digits: 2843917
    // becomes 002843917. Bank 33 leaves that seven-digit code alone but pads the eight-digit
    // 28439170 to 028439170.
    for (const Caso& caso :
         {Caso{741, "2843917", "237", "002843917", "19"}, Caso{107, "2843917", "237", "002843917", "17"},
          Caso{33, "2843917", "033", "2843917", "17"}, Caso{33, "28439170", "033", "028439170", "17"}}) {
        Sql(QString("UPDATE TALVO_FIN.TITULO_RECEBER SET CODIGO_BANCO = %1 WHERE SEQUENCIAL_TITULO_RECEBER = 3")
                .arg(caso.banco));
        Sql(QString("UPDATE TALVO_FIN.CONTA_CORRENTE SET CODIGO_CEDENTE = '%1' WHERE SEQUENCIAL_CONTA_CORRENTE = 1")
                .arg(caso.cedente));
        const TBolTitulo& boleto = Preenche();
        EXPECT_EQ(boleto.Cedente.ContaBancaria.Banco.Codigo, caso.regra) << caso.banco;
        EXPECT_EQ(boleto.Cedente.CodigoCedente, caso.codigo) << caso.banco << " " << caso.cedente;
        EXPECT_EQ(boleto.Carteira, caso.carteira) << caso.banco;
    }
}

TEST_F(ConteudoBoleto, TheValueAtTheBaseDateHasNoDiscountNorInterestAndSaysSo)
{
    // The discount is a percentage and the interest an amount per day: 2% of the title's 7480 is
    // 149.60, while 1.5 comes out unchanged.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET DESCONTO = 2, MORA_DIARIA = 1.5 WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    const TBolTitulo& face = Preenche(0);
    EXPECT_EQ(face.ValorDesconto, Currency(149.6));
    EXPECT_EQ(face.ValorMoraJuros, Currency(1.5));

    // Option 2 charges the value brought up to the base date, so the boleto falls due on the date
    // given to the run, 15 days from today. From here on, face refers to these values as well.
    const TBolTitulo& atualizado = Preenche(2);
    EXPECT_EQ(atualizado.ValorDesconto, Currency(0));
    EXPECT_EQ(atualizado.ValorMoraJuros, Currency(0));
    EXPECT_EQ(atualizado.DataVencimento, Today() + 15);
    // Guards the call to back(), which must not be made on an empty list.
    ASSERT_GE(atualizado.Instrucoes.size(), 2);
    EXPECT_EQ(atualizado.Instrucoes.back(), "VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.");
}

TEST_F(ConteudoBoleto, BillingMethodEGivesAnInvoiceWithItsLinesButNotForBancoDoBrasil)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET CALCULO_FATURAMENTO = 'METODO_E'");
    // A bank observation would take the place of the method's lines, so it is cleared to let them
    // show.
    Sql("UPDATE TALVO_FIN.BANCO SET OBSERVACAO_BOLETO = NULL");
    // A run takes its billing method from the configuration when it is created. The fixture's run
    // is older than the update above, so the value is copied from a new one.
    run.Metodo_Faturamento = TF_eDocImpressaoBoleto().Metodo_Faturamento;
    ASSERT_EQ(run.Metodo_Faturamento, "METODO_E");

    const TBolTitulo& brasil = Preenche();
    EXPECT_EQ(brasil.EspecieDocumento, edFatura);
    EXPECT_TRUE(brasil.Instrucoes.isEmpty());

    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET CODIGO_BANCO = 341, SEQUENCIAL_CONTA_CORRENTE = 3, "
        "NUMERO_TITULO_BANCO = '.' WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    // The fine as the system writes a number: a decimal comma, no padding.
    for (const auto& [multa, linha] :
         std::vector<std::pair<QString, QString>>{{"2", "Apos o vencimento cobrar 2%"},
                                                  {"2.5", "Apos o vencimento cobrar 2,5%"},
                                                  {"0.5", "Apos o vencimento cobrar 0,5%"},
                                                  {"1.125", "Apos o vencimento cobrar 1,125%"}}) {
        // Each fine is written as an SQL literal with a point and must be printed with a comma:
        // 2.5 becomes 2,5% and 0.5 keeps its leading zero.
        Sql("UPDATE TALVO_FIN.ESPECIE_COBRANCA SET MULTA = " + multa);
        const TBolTitulo& itau = Preenche();
        EXPECT_EQ(itau.EspecieDocumento, edFatura);
        EXPECT_EQ(QStringList(itau.Instrucoes), (QStringList{linha, "***Ordem de pagamento nao quita o boleto***",
                                                             "Sujeito a protesto apos 03 dias do vencimento"}));
    }

    // A title that bank 320 corresponds for keeps its species and gets none of these lines.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET BANCO_CORRESPONDENTE = 320 WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    const TBolTitulo& correspondente = Preenche();
    EXPECT_NE(correspondente.EspecieDocumento, edFatura);
    EXPECT_TRUE(correspondente.Instrucoes.isEmpty())
        << QStringList(correspondente.Instrucoes).join(" | ").toStdString();
}

// The bank's own observation takes the place of the method's lines, even when what it names is not set.
TEST_F(ConteudoBoleto, BillingMethodELinesGiveWayToTheBanksObservationThatComesOutEmpty)
{
    run.Metodo_Faturamento = "METODO_E";
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET CODIGO_BANCO = 341, SEQUENCIAL_CONTA_CORRENTE = 3, "
        "NUMERO_TITULO_BANCO = '.' WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    // The observation is nothing but a placeholder, and the next statement empties what it stands
    // for.
    Sql("UPDATE TALVO_FIN.BANCO SET OBSERVACAO_BOLETO = '<dias protesto>' WHERE CODIGO_BANCO = 341");
    Sql("UPDATE TALVO_FIN.CARTEIRA SET DIAS_PROTESTO = NULL");
    const TBolTitulo& boleto = Preenche();
    // The blank line and the empty observation are all that is printed. The method's lines do not
    // return, because the choice depends on the bank having a text, not on what the text becomes.
    EXPECT_EQ(QStringList(boleto.Instrucoes), (QStringList{"  ", ""}));
    EXPECT_EQ(run.V_ObservacaoBoleto, "<dias protesto>");
}

TEST_F(ConteudoBoleto, TheGuarantorsTaxNumberKeepsItsDigitsInFourteenPlaces)
{
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET IMPRIME_SACADOR_AVALISTA = 1, SACADOR_AVALISTA = 'Fomento Sul' "
        "WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    // Punctuation is dropped and the digits are brought to 14 places: 123.456.789-01 has 11 and
    // gets three zeros in front, while 012345678000195 has 15 and loses its leading zero. A text
    // without digits is the exception and gives fifteen zeros.
    for (const auto& [documento, impresso] :
         std::vector<std::pair<QString, QString>>{{"12.345.678/0001-95", "12345678000195"},
                                                  {"123.456.789-01", "00012345678901"},
                                                  {"012345678000195", "12345678000195"},
                                                  {"000.000.000-00", "00000000000000"},
                                                  {"-", "000000000000000"}}) {
        Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET CPF_CNPJ_AVALISTA = '" + documento +
            "' WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
        const TBolTitulo& boleto = Preenche();
        EXPECT_EQ(boleto.SacadoAvalista.Nome, "Fomento Sul");
        EXPECT_EQ(boleto.SacadoAvalista.NumeroCPFCGC, impresso) << documento;
    }
}

TEST_F(ConteudoBoleto, TheBanksObservationTellsTheApprovalCheckWhatItSaidAndTheAgencies)
{
    Sql("UPDATE TALVO_FIN.BANCO SET OBSERVACAO_BOLETO = 'Abatimento <valor abatimento>. Protesto em <dias protesto> "
        "dias.' WHERE CODIGO_BANCO = 1");
    Preenche();
    // The approval check is given the text with its placeholders still in it, so the values of a
    // single title do not make it differ.
    EXPECT_EQ(run.V_ObservacaoBoleto, "Abatimento <valor abatimento>. Protesto em <dias protesto> dias.");
    // Each flag records that the text names that placeholder.
    EXPECT_EQ(run.ObservacaoValorAbatimento, 1);
    EXPECT_EQ(run.ObservacaoDiasProtesto, 1);
    // Five bars part six fields, of which the first is the agency code printed on the boleto.
    EXPECT_EQ(run.V_DadosAgenciaBoleto.count('|'), 5);
    EXPECT_TRUE(run.V_DadosAgenciaBoleto.startsWith(run.ObjetoBoleto.Cedente.ContaBancaria.CodigoAgencia + "|"));
}

// A portfolio without protest days says nothing of them: the account's text is not told of a term of 0 days.
TEST_F(ConteudoBoleto, ProtestDaysNotSetLeaveTheirPlaceInTheBanksObservationEmpty)
{
    Sql("UPDATE TALVO_FIN.BANCO SET OBSERVACAO_BOLETO = 'Protesto em <dias protesto> dias.' WHERE CODIGO_BANCO = 1");
    Sql("UPDATE TALVO_FIN.CARTEIRA SET DIAS_PROTESTO = NULL");
    // The two spaces that surrounded the placeholder both remain, hence the double space in the
    // expected text.
    EXPECT_TRUE(QStringList(Preenche().Instrucoes).contains("Protesto em  dias."))
        << QStringList(run.ObjetoBoleto.Instrucoes).join('\n').toStdString();
}

// Banks 246 and 643 give the run the account's payment agreement; the direct print takes the company's code with the
// bank, as for every bank.
TEST_F(ConteudoBoleto, OnlyTheRunTakesThePaymentAgreementOfBanks246And643)
{
    Sql("INSERT INTO TALVO_FIN.BANCO (CODIGO_BANCO, NOME, LOCAL_PAGAMENTO) VALUES (246, 'ABC do Brasil', 'Qualquer banco')");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET CODIGO_BANCO = 246 WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    // The two codes differ, so the one that comes out tells which column was read: 9988 for the
    // run, 4455 for the direct print.
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET CODIGO_EMPRESA_BANCO = '4455', CODIGO_CONVENIO_PAGAMENTO = '9988' "
        "WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    EXPECT_EQ(Preenche().Cedente.CodigoConvenio, "9988");

    Sql("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA) VALUES (700, 4931)");
    Sql("INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) "
        "VALUES (3, 700)");
    // The direct print starts from the outgoing invoice, selected under list 9, and reaches title
    // 3 through the relation inserted above. All of it has to be in place before the click.
    DefineClausulaIn(9, {700});
    run.B_ImpressaoLaserClick();
    EXPECT_EQ(run.ObjetoBoleto.Cedente.CodigoConvenio, "4455");
}

TEST_F(ConteudoBoleto, BillingMethodBWritesTheProtestTheBeneficiarysTaxNumberAndTheInvoice)
{
    Sql("UPDATE TALVO_FIN.BANCO SET OBSERVACAO_BOLETO = NULL");
    // 700 is the invoice's key and 4931 its number; the last instruction line prints the number.
    Sql("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA) VALUES (700, 4931)");
    Sql("INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) "
        "VALUES (3, 700)");
    run.Metodo_Faturamento = "METODO_B";
    const QString cnpj =
        "C.N.P.J./CEDENTE - " + SelectValue("SELECT CGC FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString();
    // The whole list is compared because the blank lines count too: the protest and the blank
    // after it are the two entries that the direct print lacks, so eight lines become six.
    EXPECT_EQ(QStringList(Preenche().Instrucoes), (QStringList{"  ", "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO",
                                                               "  ", cnpj, "  ", "  ", "  ", "(104/) (NF: 4931)"}));

    // The direct print leaves out the protest and the blank line after it.
    DefineClausulaIn(9, {700});
    run.B_ImpressaoLaserClick();
    EXPECT_EQ(QStringList(run.ObjetoBoleto.Instrucoes),
              (QStringList{"  ", cnpj, "  ", "  ", "  ", "(104/) (NF: 4931)"}));
}

} // namespace
