/*
 * Exercises the settlement functions without a screen, first as plain calculation and then against
 * the database. The calculation tests build a title by hand and compare the amounts that Propoe
 * derives from it. The database tests follow the whole path: an open title is read, turned into a
 * proposal, stored in work_recebimento, registered as receipts and cancelled again. That work
 * table is the state shared between the steps, so it must be created before a proposal is stored,
 * and the proposals stored before anything is registered.
 */
#include "finance/receivables/settlement/Liquidacao.h"

#include "testing/Database.h"

using namespace liquidacao;

namespace {

// Supplies the database tests with today's date, a title's columns as text, and the two steps of a
// bank settlement. Its member Propoe hides the function of the same name in the namespace, which
// is why calls inside the fixture are qualified.
struct Liquidacao : DatabaseTest {
    // Today comes from the database and not from the local clock, so it agrees with the
    // TRUNC(SYSDATE) of the queries.
    TDateTime Hoje() { return Scalar("SELECT TRUNC(SYSDATE) FROM DUAL").AsDateTime(); }
    QString Titulo(int chave, const QString& colunas)
    {
        // The second arg works on text that already holds the columns, so these must contain no %
        // marker of their own. A missing title gives an empty string.
        return SqlRows(QString("SELECT %1 FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = %2")
                           .arg(colunas)
                           .arg(chave))
            .value(0);
    }
    /// The proposals of the titles, as the settlement screen stores them for a bank settlement.
    void Propoe(std::initializer_list<int> titulos)
    {
        CriaTabelaTrabalho();
        const Parametros parametros = *LeParametros(1);
        // LeTituloAberto yields nothing for a title already settled, and the result is
        // dereferenced unchecked, so the titles passed must still be open.
        for (int chave : titulos)
            GravaProposta(liquidacao::Propoe(*LeTituloAberto(chave, Hoje()), parametros, 1, Hoje()), 1);
    }
    qint64 RegistraNoBanco()
    {
        // No titles are passed: the receipts come from the proposals waiting in work_recebimento.
        // The result is the key of the new movement, by which the tests find and cancel it.
        return RegistraMovimento({.contaCorrente = 1,
                                  .empresa = 1,
                                  .data = Hoje(),
                                  .historico = 1,
                                  .especie = "CRE",
                                  .documento = "DIVERSOS"});
    }
};

// A title ten days late whose figures agree: 1000 open + 20 fine + 17,50 interest = 1037,50. The
// tests change copies of it, and no database is involved.
TituloAberto Vencido()
{
    return {.chave = 1,
            .valorAberto = 1000,
            .valorAtualizado = Currency(1037.50),
            .valorMulta = 20,
            .valorMora = Currency(17.50),
            .diasAtraso = 10,
            .abatimento = 15};
}

} // namespace

TEST(Proposta, FineAndInterestGoWhereTheFlagsSayButOnlyOnceTheTitleIsOverdue)
{
    // The first addition takes fine and interest, 20 + 17,50 = 37,50, and the second takes the
    // interest alone. No discount flag is set, so the rebate of 15 stays out of the net.
    const Parametros ambos{.acrescimo1Multa = true, .acrescimo1Mora = true, .acrescimo2Mora = true};
    const TDateTime base(46000);

    Proposta p = Propoe(Vencido(), ambos, 1, base);
    EXPECT_EQ(p.acrescimo1, Currency(37.50));
    EXPECT_EQ(p.acrescimo2, Currency(17.50));
    EXPECT_EQ(p.bruto, Currency(1000));
    EXPECT_EQ(p.liquido, Currency(1037.50)); // the detail dialog settles the net

    TituloAberto emDia = Vencido();
    // The fine and the interest keep their amounts in the title, so the zeros below show that the
    // days of delay decide.
    emDia.diasAtraso = 0;
    p = Propoe(emDia, ambos, 1, base);
    EXPECT_EQ(p.acrescimo1, Currency());
    EXPECT_EQ(p.acrescimo2, Currency());
}

TEST(Proposta, TheEarlyPaymentDiscountHoldsUpToItsLastDayAndTheRebateAlways)
{
    // The first discount gathers the early payment discount and the rebate; the second takes the
    // early payment discount alone.
    const Parametros parametros{
        .desconto1DescontoAte = true, .desconto1Abatimento = true, .desconto2DescontoAte = true};
    TituloAberto titulo = Vencido();
    // A percentage of the open amount: 5 on 1000 gives the 50 expected below.
    titulo.desconto = 5;
    titulo.dataDesconto = TDateTime(46000);

    struct Caso {
        double base;
        Currency desconto1, desconto2;
    };
    // On day 46000, the last one, the first discount is 50 + 15 = 65 and the second 50. One day
    // later the 50 is gone from both and the rebate of 15 remains.
    for (const Caso& caso : {Caso{46000, 65, 50}, Caso{46001, 15, 0}}) {
        const Proposta p = Propoe(titulo, parametros, 1, TDateTime(caso.base));
        EXPECT_EQ(p.desconto1, caso.desconto1) << caso.base;
        EXPECT_EQ(p.desconto2, caso.desconto2) << caso.base;
    }

    titulo.dataDesconto = TDateTime(); // no discount date: past it
    // The base lies well before the dates used above, so the zero comes from the missing date and
    // not from a late payment.
    EXPECT_EQ(Propoe(titulo, parametros, 1, TDateTime(40000)).desconto2, Currency());
}

TEST_F(Liquidacao, AnAccountIsStoredAsItsCodeAndOnlyWhenItsAmountIsNotZero)
{
    CriaTabelaTrabalho();
    // Three accounts are given but a single amount, the first addition of 10. The other two
    // accounts stand beside a zero and must not be stored.
    GravaProposta({.titulo = 1,
                   .tipoBaixa = 1,
                   .data = Hoje(),
                   .bruto = 100,
                   .liquido = 110,
                   .acrescimo1 = 10,
                   .contaAcrescimo1 = "3201",
                   .contaAcrescimo2 = "3201",
                   .contaDesconto1 = "4301"},
                  1);

    // Account 3201 is stored as its code 5. NVL turns an absent account into a dash, which tells
    // it from a stored zero.
    EXPECT_EQ(SqlRows("SELECT CONTA_ACRESCIMO1, NVL(TO_CHAR(CONTA_ACRESCIMO2), '-'), NVL(TO_CHAR(CONTA_DESCONTO1), "
                      "'-'), SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CHEQUE_PRE FROM work_recebimento"),
              QStringList{"5|-|-|1|1"});
}

TEST_F(Liquidacao, ABankSettlementOfThreeTitlesIsOneMovementAndThreeReceiptsThatCloseThem)
{
    Propoe({1, 2, 3});
    // The expected value is summed from the proposals, so the test holds whatever interest or
    // discount the sample titles carry today.
    const QString total = Scalar("SELECT SUM(VALOR_LIQUIDO) FROM work_recebimento").AsString();

    const qint64 movimento = RegistraNoBanco();

    EXPECT_EQ(SqlRows(QString("SELECT VALOR, ORIGEM, SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, DOCUMENTO FROM "
                              "TALVO_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = %1")
                          .arg(movimento)),
              QStringList{total + "|R|1|1|DIVERSOS"});
    EXPECT_EQ(Scalar(QString("SELECT COUNT(*) FROM TALVO_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = "
                             "%1 AND TRUNC(DATA) = TRUNC(SYSDATE)")
                         .arg(movimento))
                  .AsInteger(),
              3);
    // A filled DATA_BAIXA is what marks a title as settled; the CASE keeps the date itself out of
    // the comparison.
    for (int titulo : {1, 2, 3})
        EXPECT_EQ(Titulo(titulo, "CASE WHEN DATA_BAIXA IS NULL THEN 'aberto' ELSE 'baixado' END"), "baixado");
}

TEST_F(Liquidacao, AFailureHalfwayThroughASettlementLeavesNoReceiptAndNoMovement)
{
    Propoe({1, 2, 3});
    // The trigger refuses the receipt of title 2 and lets the other titles through, so the
    // settlement fails on one of three.
    Sql("CREATE OR REPLACE TRIGGER TALVO_FIN.RECUSA_TITULO_2 BEFORE INSERT ON TALVO_FIN.RECEBIMENTO_TITULO FOR EACH ROW "
        "BEGIN IF :NEW.SEQUENCIAL_TITULO_RECEBER = 2 THEN RAISE_APPLICATION_ERROR(-20001, 'recusado'); END IF; END;");

    EXPECT_ANY_THROW(RegistraNoBanco());

    // Both counts run over the whole table, so they rely on the sample having no bank receipt and
    // no movement of origin R.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_FIN.RECEBIMENTO_TITULO").AsInteger(), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'R'").AsInteger(), 0);
    EXPECT_EQ(Titulo(1, "NVL(VALOR_RECEBIDO, 0) || '|' || NVL(TO_CHAR(DATA_BAIXA), '-')"), "0|-");
}

TEST_F(Liquidacao, CancellingOneTitleShrinksTheMovementAndReopensTheTitle)
{
    Propoe({1, 2, 3});
    const qint64 movimento = RegistraNoBanco();
    // The proposals are still in the work table after the registration, so the sum without title 2
    // gives what the movement must shrink to.
    const QString restante = Scalar("SELECT SUM(VALOR_LIQUIDO) FROM work_recebimento WHERE SEQUENCIAL_TITULO_RECEBER "
                                    "<> 2")
                                 .AsString();

    CancelaTituloDoMovimento(movimento, 2);

    EXPECT_EQ(Scalar(QString("SELECT VALOR FROM TALVO_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = %1")
                         .arg(movimento))
                  .AsString(),
              restante);
    // Reopening resets the received amount to 0 and clears date, settlement type and user; a
    // leftover in one of them would show in place of a dash.
    EXPECT_EQ(Titulo(2, "VALOR_RECEBIDO || '|' || NVL(TO_CHAR(DATA_BAIXA), '-') || '|' || "
                        "NVL(TO_CHAR(CODIGO_TIPO_BAIXA), '-') || '|' || NVL(USUARIO_BAIXA, '-')"),
              "0|-|-|-");
    EXPECT_EQ(Titulo(1, "CASE WHEN DATA_BAIXA IS NULL THEN 'aberto' ELSE 'baixado' END"), "baixado");

    // When its last title is cancelled the movement itself goes, instead of staying behind without
    // receipts.
    CancelaTituloDoMovimento(movimento, 1);
    CancelaTituloDoMovimento(movimento, 3);
    EXPECT_EQ(Scalar(QString("SELECT COUNT(*) FROM TALVO_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = "
                             "%1")
                         .arg(movimento))
                  .AsInteger(),
              0);
}

TEST_F(Liquidacao, CancellingATitleFromAMovementKeepsWhatItsOtherReceiptsPaid)
{
    // A cash receipt of 480 from two days ago leaves 7480 - 480 = 7000 open, which is what the
    // bank settlement then takes.
    Sql("INSERT INTO TALVO_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, "
        "CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA) VALUES (900, 3, 2, 480, 480, TRUNC(SYSDATE) - 2)");
    Propoe({3});
    const qint64 movimento = RegistraNoBanco();
    // An ASSERT, because the cancellation proves nothing unless both receipts, 480 + 7000, were
    // counted first.
    ASSERT_EQ(Titulo(3, "VALOR_RECEBIDO"), "7480");

    CancelaTituloDoMovimento(movimento, 3);

    // The received amount falls back to the 480 of the cash receipt and not to zero, while the
    // title counts as open again.
    EXPECT_EQ(Titulo(3, "VALOR_RECEBIDO || '|' || NVL(TO_CHAR(DATA_BAIXA), '-') || '|' || NVL(USUARIO_BAIXA, '-')"),
              "480|-|-");
}

TEST_F(Liquidacao, TheBlockListChecksEveryTitleToBeSettledMarkedOrCurrent)
{
    Sql("INSERT INTO TALVO_FIN.TIPO_BAIXA_ESPECIE_COBRANCA (CODIGO_TIPO_BAIXA, ID_ESPECIE_COBRANCA) VALUES (2, 1)");
    // Settlement type 2 is barred for collection kind 1. Moving title 3 to kind 2 takes it out of
    // the bar, so it is missing from the first answer.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET ID_ESPECIE_COBRANCA = 2 WHERE SEQUENCIAL_TITULO_RECEBER = 3");

    EXPECT_EQ(TitulosBloqueados(2, {Variant(2), Variant(1), Variant(3)}), "4810-01, 4876-01");
    EXPECT_EQ(TitulosBloqueados(2, {Variant(3)}), "");
    EXPECT_EQ(TitulosBloqueados(1, {Variant(1)}), "");
    // No row may remain in CLAUSULA_IN under this key, or it could mix with the keys of a later
    // call.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO.CLAUSULA_IN WHERE CHAVE = 1").AsInteger(), 0);
}

TEST_F(Liquidacao, OnlyTheSixKindsOfReceivableTypesAreTakenAndThreeOfThemSettleSeveralTitles)
{
    // Two types that must not be taken, for different reasons: 7 has an unknown kind, while 8 has
    // the valid kind D but is not for receivables. The second therefore reads as empty, just like
    // code 99, which does not exist.
    Sql("INSERT INTO TALVO_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO) VALUES (7, 'Compensação', 'X')");
    Sql("INSERT INTO TALVO_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) VALUES (8, 'Pagar', 'D', 0)");

    EXPECT_EQ(TipoDaBaixa(1), "B");
    EXPECT_EQ(TipoDaBaixa(8), "");
    EXPECT_EQ(TipoDaBaixa(99), "");
    EXPECT_FALSE(TipoValido(TipoDaBaixa(7)));
    for (const QString tipo : {"N", "F", "D", "B", "C", "V"})
        EXPECT_TRUE(TipoValido(tipo)) << tipo.toStdString();
    for (const QString tipo : {"B", "C", "V"})
        EXPECT_TRUE(TipoMultiplo(tipo)) << tipo.toStdString();
    EXPECT_FALSE(TipoMultiplo("D"));
}

TEST_F(Liquidacao, ACashSettlementIsOneRowThatClosesTheTitleAndItsCancellationReopensIt)
{
    CriaTabelaTrabalho();
    const Proposta p = liquidacao::Propoe(*LeTituloAberto(3, Hoje()), *LeParametros(1), 2, Hoje());
    GravaProposta(p, 1);

    RegistraRecebimentoFatura(3);

    // With no addition on the title, its account is stored as 0 and not as null; a null would show
    // as empty text.
    EXPECT_EQ(SqlRows("SELECT VALOR_BRUTO, CODIGO_TIPO_BAIXA, CONTA_ACRESCIMO1 FROM TALVO_FIN.RECEBIMENTO_FATURA WHERE "
                      "SEQUENCIAL_TITULO_RECEBER = 3"),
              QStringList{"7480|2|0"});
    // The settled title can no longer be read as open, which keeps it from being proposed a second
    // time.
    EXPECT_FALSE(LeTituloAberto(3, Hoje()));

    // Registering takes the title's key, but cancelling takes the receipt's own, so it has to be
    // looked up first.
    CancelaRecebimentoFatura(
        Scalar("SELECT SEQUENCIAL_RECEBIMENTO_FATURA FROM TALVO_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER "
               "= 3")
            .AsInteger());
    EXPECT_TRUE(LeTituloAberto(3, Hoje()));
}
