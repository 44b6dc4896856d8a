/*
 * Checks the rules that the database keeps on receivable titles, and the functions of
 * titulo_receber that report on them. The tests write titles, receipts and instructions with plain
 * statements, read the columns back, and so see what the table's own rules made of each row, with
 * no editor between. Most of them work on the low-numbered sample titles or on rows that they
 * insert under keys of their own. Several insert the same key 2001, so each test needs to start
 * from the sample data again.
 */
#include "finance/receivables/titles/TituloReceber.h"

#include "testing/Database.h"

#include <rapidcheck/gtest.h>

using namespace titulo_receber;

namespace {

// The helpers paste their arguments into the statement text instead of binding them, so callers
// must pass valid SQL fragments: amounts with a decimal point, and texts without quotes.
struct TituloReceber : DatabaseTest {
    /// A title with only its key, origin, company and value, whose row says the opposite of what MANUAL should be.
    void Insere(int chave, const QString& origem, int empresa = 1)
    {
        Sql(QString("INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, ORIGEM, CODIGO_EMPRESA, "
                    "CODIGO_CLIENTE, VALOR, MANUAL) VALUES (%1, '%2', %3, 104, 1000, %4)")
                .arg(chave)
                .arg(origem)
                .arg(empresa)
                .arg(origem == "D" ? 0 : 1));
    }
    // `coluna` is pasted in as it stands, so a whole expression such as NVL(...) may be passed as
    // well as a name. The value comes back as text, so MANUAL is compared with "1" and an amount
    // is read with a decimal comma, as in "100,75".
    QString Coluna(int chave, const QString& coluna)
    {
        return Scalar(QString("SELECT %1 FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = %2")
                          .arg(coluna)
                          .arg(chave))
            .AsString();
    }
    // The receipt's key is 900 + `diasAtras`, so two receipts in one test need different days: two
    // days ago gives 902 and yesterday 901, which a test can then delete by that number. %3 stands
    // twice, and one arg fills both the gross and the net value.
    void Recebe(int titulo, const QString& valor, int diasAtras = 0)
    {
        Sql(QString(
                "INSERT INTO TALVO_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER, "
                "CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA) VALUES (%1, %2, 1, %3, %3, TRUNC(SYSDATE) - %4)")
                .arg(900 + diasAtras)
                .arg(titulo)
                .arg(valor)
                .arg(diasAtras));
    }
    // Today at midnight by the database's clock, the same clock that Recebe and the checks in SQL
    // count their days from.
    TDateTime Hoje() { return Scalar("SELECT TRUNC(SYSDATE) FROM DUAL").AsDateTime(); }
};

} // namespace

TEST_F(TituloReceber, ANewTitleIsManualOnlyWhenKeyedByHandAndKeepsThatMark)
{
    Insere(2001, "D");
    Insere(2002, "F");
    EXPECT_EQ(Coluna(2001, "MANUAL"), "1");
    EXPECT_EQ(Coluna(2002, "MANUAL"), "0");

    // The mark is settled when the title is inserted. Were it worked out again from the origin at
    // each update, moving from 'D' to 'P' would turn the 1 into 0.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET ORIGEM = 'P' WHERE SEQUENCIAL_TITULO_RECEBER = 2001");
    EXPECT_EQ(Coluna(2001, "MANUAL"), "1");
}

TEST_F(TituloReceber, EmptyAmountsAreStoredAsZeroButAnEmptyAgentStaysEmpty)
{
    // The amounts are named and given NULL on purpose: an ordinary column default fills in only
    // for columns that the statement leaves out, so it could not produce these zeros.
    Sql("INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, ORIGEM, CODIGO_EMPRESA, VALOR, MULTA, "
        "MORA_DIARIA, DESCONTO, CODIGO_REPRESENTANTE) VALUES (2001, 'D', 1, 10, NULL, NULL, NULL, NULL)");
    // The update is checked apart from the insertion: VALOR goes from 10 to NULL and must read 0.
    // ABATIMENTO was left out above and is written as NULL only here.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET VALOR = NULL, ABATIMENTO = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 2001");

    EXPECT_EQ(SqlRows("SELECT VALOR, MULTA, MORA_DIARIA, DESCONTO, ABATIMENTO, VALOR_RECEBIDO, "
                      "NVL(TO_CHAR(CODIGO_REPRESENTANTE), 'vazio') FROM TALVO_FIN.TITULO_RECEBER "
                      "WHERE SEQUENCIAL_TITULO_RECEBER = 2001"),
              QStringList{"0|0|0|0|0|0|vazio"});
}

TEST_F(TituloReceber, ANewTitleGetsItsCreatorAndAManualOneStartsInEditingInEveryCompany)
{
    // Title 2002 differs from 2001 only in its company and 2003 only in its origin, so the state
    // 'P' is shown to follow the origin and not the company.
    Insere(2001, "D", 1);
    Insere(2002, "D", 2);
    Insere(2003, "F", 1);

    EXPECT_EQ(Coluna(2001, "USUARIO_CRIACAO"), "ADMIN");
    EXPECT_EQ(Coluna(2001, "TRUNC(DATA_CRIACAO) - TRUNC(SYSDATE)"), "0");
    EXPECT_EQ(Coluna(2001, "SITUACAO_APROVACAO"), "P");
    EXPECT_EQ(Coluna(2002, "SITUACAO_APROVACAO"), "P");
    EXPECT_EQ(Coluna(2003, "NVL(SITUACAO_APROVACAO, '-')"), "-");
}

TEST_F(TituloReceber, AnApprovalOrARejectionIsDatedAndSigned)
{
    Insere(2001, "D");
    // 'N' only asks for a decision, so nobody has signed yet. The statement with 'R' below names
    // no user or date either, yet both must be there afterwards: the database fills them in when
    // the state becomes a decision.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'N' WHERE SEQUENCIAL_TITULO_RECEBER = 2001");
    EXPECT_EQ(Coluna(2001, "NVL(USUARIO_APROVACAO, '-')"), "-");

    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'R' WHERE SEQUENCIAL_TITULO_RECEBER = 2001");
    EXPECT_EQ(Coluna(2001, "USUARIO_APROVACAO"), "ADMIN");
    EXPECT_EQ(Coluna(2001, "TRUNC(DATA_APROVACAO) - TRUNC(SYSDATE)"), "0");

    // Taken back for editing, the title loses its approval, as the editor writes it.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'P', DATA_APROVACAO = NULL, USUARIO_APROVACAO = NULL "
        "WHERE SEQUENCIAL_TITULO_RECEBER = 2001");
    EXPECT_EQ(Coluna(2001, "NVL(USUARIO_APROVACAO, '-')"), "-");
}

TEST_F(TituloReceber, ApprovalCodesReadAsTheirDescriptionsAndNoCodeAsApproved)
{
    // The empty Variant stands for a NULL state, which is what an inserted title of origin 'F'
    // has; it must read the same as 'A'.
    const std::vector<std::pair<Variant, QString>> casos{
        {"P", "Pendente"}, {"N", "Aguardando Aprovação"}, {"R", "Reprovado"},
        {"A", "Aprovado"}, {Variant(), "Aprovado"},
    };
    for (const auto& [codigo, descricao] : casos)
        EXPECT_EQ(DescricaoSituacaoAprovacao(codigo), descricao) << codigo.AsString().toStdString();

    EXPECT_EQ(LegendaOrigem("O"), "Conversão");
    // The editor stores "." as the bank number of a title that has none, so the point counts as no
    // number, just as NULL does.
    EXPECT_FALSE(TemNossoNumero("."));
    EXPECT_FALSE(TemNossoNumero(Variant()));
    EXPECT_TRUE(TemNossoNumero("00012345"));
}

// Title 1 owes 5.200,00 and is 40 days late; it charges a fine of 2 and 1,73 of interest a day.
TEST_F(TituloReceber, AnOverdueTitleChargesItsFineAndInterestByTheConfiguredMethod)
{
    // With the configuration as it stands the fine is read as a percentage and the interest as an
    // amount a day: 5200 × 2 / 100 = 104 and 1,73 × 40 = 69,20, which brings the title to 5200 +
    // 104 + 69,20 = 5373,20.
    const TDateTime hoje = Hoje();
    EXPECT_EQ(ValorAberto(1), Currency(5200));
    EXPECT_EQ(ValorMulta(1, hoje), Currency(104)); // 2 % of the open value
    EXPECT_EQ(ValorMora(1, hoje), Currency(69.2)); // 1,73 for each of 40 days
    EXPECT_EQ(ValorAtualizado(1, hoje), Currency(5373.2));
    EXPECT_EQ(ValorAtualizado(1, hoje - 40), Currency(5200)); // on its due date nothing is added

    // This method turns both readings round: the fine becomes the amount 2, and the interest a
    // percentage a day, 5200 × 1,73 / 100 = 89,96, times 40 = 3598,40. One name is written in
    // small letters to show that the comparison ignores case.
    Sql("UPDATE TALVO.CONFIG_TALVO SET CALCULO_MULTA = 'METODO_C', CALCULO_MORA = 'metodo_c'");
    EXPECT_EQ(ValorMulta(1, hoje), Currency(2));     // an amount
    EXPECT_EQ(ValorMora(1, hoje), Currency(3598.4)); // 1,73 % of 5.200,00 for each of 40 days

    EXPECT_EQ(ValorAtualizado(3, hoje), Currency(7480)); // not yet due
}

TEST_F(TituloReceber, ReceiptsCloseATitleOnceItIsPaidAndACancelledOneReopensIt)
{
    // A part payment lowers the open value, 5200 - 2000 = 3200, but must not date the title as
    // closed.
    Recebe(1, "2000", 2);
    EXPECT_EQ(ValorAberto(1), Currency(3200));
    EXPECT_EQ(Coluna(1, "NVL(TO_CHAR(DATA_BAIXA), '-')"), "-");

    // This receipt completes the 5200. It is dated yesterday, and the closing takes that date and
    // not the day on which the row is written.
    Recebe(1, "3200", 1);
    EXPECT_EQ(Coluna(1, "TRUNC(SYSDATE) - DATA_BAIXA"), "1");
    EXPECT_EQ(Coluna(1, "CODIGO_TIPO_BAIXA || USUARIO_BAIXA || VALOR_RECEBIDO"), "1ADMIN5200");
    EXPECT_EQ(ValorAberto(1), Currency(0));
    // The view drops a settled title altogether instead of showing it with nothing open, and must
    // show it again once a receipt is deleted.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_FIN.V_TITULO_RECEBER_ABERTO WHERE SEQUENCIAL_TITULO_RECEBER = 1"), 0);

    // 901 is the key that Recebe gave to yesterday's receipt of 3200. Without it only 2000 remain
    // received, so the closing date must go and the user who caused the reopening is recorded.
    Sql("DELETE FROM TALVO_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 901");
    EXPECT_EQ(Coluna(1, "NVL(TO_CHAR(DATA_BAIXA), '-') || USUARIO_REABERTURA || VALOR_RECEBIDO"), "-ADMIN2000");
    EXPECT_EQ(ValorAberto(1), Currency(3200));
    EXPECT_EQ(Scalar("SELECT VALOR_ABERTO FROM TALVO_FIN.V_TITULO_RECEBER_ABERTO WHERE SEQUENCIAL_TITULO_RECEBER = 1")
                  .AsCurrency(),
              Currency(3200));
}

TEST_F(TituloReceber, TheSampleCashReceiptHasClosedItsTitle)
{
    EXPECT_EQ(Coluna(5, "TRUNC(SYSDATE) - DATA_BAIXA"), "29");
    EXPECT_EQ(Scalar("SELECT TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO(5, SYSDATE) FROM DUAL").AsCurrency(),
              Currency(2150));
    // The settled value is asked for as of a day. The receipt is 29 days old, so 30 days ago
    // nothing had been received yet.
    EXPECT_EQ(Scalar("SELECT TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO(5, SYSDATE - 30) FROM DUAL").AsCurrency(),
              Currency(0));
}

TEST_F(TituloReceber, AnInstructionChangesWhatItsCatalogueNames)
{
    // `conta` goes in without quotes, so that its default becomes the keyword NULL and "3" a
    // number, while `complemento` is quoted as text.
    const auto instrui = [&](int codigo, const QString& complemento, const QString& conta = "NULL") {
        Sql(QString("INSERT INTO TALVO_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER, "
                    "CODIGO_INSTRUCAO_COBRANCA, DATA, COMPLEMENTO, SEQ_CONTA_CORRENTE) VALUES "
                    "(TALVO_FIN.SQ_INSTRUCAO_TITULO.NEXTVAL, 3, %1, SYSDATE, '%2', %3)")
                .arg(codigo)
                .arg(complemento)
                .arg(conta));
    };
    // The complement is free text that each code reads in its own way. For 11 it is the new due
    // date; 12 adds to the rebate and 13 takes from it: 150,50 + 20,25 - 70,00 = 100,75. Amounts
    // must be understood with a point or a comma and with a blank in front. For 15 the text
    // changes nothing that is checked, and the account given beside it brings its bank, 341.
    instrui(11, "15/03/2031");
    instrui(12, "150.50");
    instrui(12, " 20,25");
    instrui(13, "70.00");
    instrui(15, "Cliente pede segunda via", "3");

    EXPECT_EQ(Coluna(3, "TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY')"), "15/03/2031");
    EXPECT_EQ(Coluna(3, "ABATIMENTO"), "100,75");
    EXPECT_EQ(Coluna(3, "SEQUENCIAL_CONTA_CORRENTE || '/' || CODIGO_BANCO"), "3/341");
    EXPECT_EQ(Scalar("SELECT TALVO_FIN.PKG_TITULO_RECEBER.POSSUI_RETIRADA_BANCO(3) FROM DUAL"), 0);

    // None of the codes 11, 12, 13 and 15 counts as a withdrawal from the bank, so the answer
    // stays 0 until this instruction is there.
    instrui(19, "");
    EXPECT_EQ(Scalar("SELECT TALVO_FIN.PKG_TITULO_RECEBER.POSSUI_RETIRADA_BANCO(3) FROM DUAL"), 1);
}

TEST_F(TituloReceber, ABoletoCountsAsProducedOnlyWithoutAnInconsistency)
{
    // Titles 1 and 2 get the same boleto row, so the inconsistency alone makes their answers
    // differ. Title 3 gets no row here and shows the plain negative.
    Sql("INSERT INTO TALVO_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, "
        "DATA_CRIACAO) SELECT TALVO_FIN.SQ_TITULO_RECEBER_BOLETO.NEXTVAL, SEQUENCIAL_TITULO_RECEBER, 'b.pdf', SYSDATE "
        "FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (1, 2)");

    EXPECT_TRUE(BoletoGerado(1));
    EXPECT_FALSE(BoletoGerado(2)); // the sample's inconsistency
    EXPECT_FALSE(BoletoGerado(3));
}

TEST_F(TituloReceber, AForeignCurrencyIsValuedAtItsRateOfTheDay)
{
    // Index 2 has a rate for today. Index 3 has none, and gives 0 without falling back to an
    // earlier day; index 1 is worth 1.
    EXPECT_EQ(Scalar("SELECT TALVO_FIN.VALOR_INDICE(2, SYSDATE) FROM DUAL").AsString(), "5,4321");
    EXPECT_EQ(Scalar("SELECT TALVO_FIN.VALOR_INDICE(3, SYSDATE) FROM DUAL"), 0);
    EXPECT_EQ(Scalar("SELECT TALVO_FIN.VALOR_INDICE(1, SYSDATE) FROM DUAL"), 1);
    EXPECT_EQ(Scalar("SELECT TALVO_FIN.DESCRICAO_TITULO_RECEBER(3) FROM DUAL"),
              Scalar("SELECT RAZAO_SOCIAL FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 104"));
}

// What the approvers saw of a title keyed by hand stays as they saw it on every road that writes the table: a plain
// statement that changes the value, due date, customer or species of a title sent for approval or approved is refused,
// unless the same statement takes the title back to editing or rejects it. Other columns, other states and other
// origins are free.
TEST_F(TituloReceber, ASentOrApprovedManualTitleKeepsWhatItsApproversSaw)
{
    // A column with the two right-hand sides that a case may assign to it. `novo` changes the
    // value and holds :V; `igual` writes the column to itself, which must pass in every state.
    // `travada` marks the columns that the lock covers.
    struct Campo {
        const char* nome;
        const char* novo; // another value than the one that each case starts from, by the generated number :V
        const char* igual;
        bool travada;
    };
    // :V runs from 1 to 3, and each `novo` then differs from the starting row: customer 104
    // becomes 101, 102 or NULL, species 1 becomes 2, 3 or NULL, and the value 1000 becomes 1000,01
    // to 1000,03, so even one cent counts as a change.
    const Campo colunas[]{
        {"VALOR", "VALOR + :V / 100", "VALOR", true},
        {"DATA_VENCIMENTO", "DATA_VENCIMENTO + :V", "DATA_VENCIMENTO", true},
        {"DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO_ORIGINAL - :V", "DATA_VENCIMENTO_ORIGINAL", true},
        {"CODIGO_CLIENTE", "DECODE(:V, 1, 101, 2, 102, NULL)", "CODIGO_CLIENTE", true},
        {"SEQUENCIAL_ESPECIE_TITULO", "DECODE(:V, 1, 2, 2, 3, NULL)", "SEQUENCIAL_ESPECIE_TITULO", true},
        {"MULTA", "MULTA + :V", "MULTA", false},
        {"NUMERO_TITULO_BANCO", "TO_CHAR(:V)", "NUMERO_TITULO_BANCO", false},
    };
    const std::vector<QString> estados{"P", "N", "A", "R", ""};
    Insere(9001, "D");
    Insere(9002, "F");
    const bool ok = rc::check([&] {
        const int chave = *rc::gen::element(9001, 9002);
        const QString antes = *rc::gen::elementOf(estados);
        const Campo& coluna = colunas[*rc::gen::inRange<size_t>(0, std::size(colunas))];
        const bool muda = *rc::gen::arbitrary<bool>();
        const int v = *rc::gen::inRange(1, 4);
        // The statement's own new state: unchanged, back to editing, or a decision.
        const QString depois = *rc::gen::element(QString("="), QString("P"), QString("A"), QString("R"));
        // The two rows live through all the cases. The last case may have left this one sent or
        // approved, and then the reset of its values below would itself be refused, so it goes
        // back to editing first.
        Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'P' WHERE SEQUENCIAL_TITULO_RECEBER = :C",
            {{"C", chave}});
        // A working day, which no save moves on.
        Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET VALOR = 1000, "
            "DATA_VENCIMENTO = TALVO_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(1, TRUNC(SYSDATE) + 10), "
            "DATA_VENCIMENTO_ORIGINAL = TALVO_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(1, TRUNC(SYSDATE) + 10), "
            "CODIGO_CLIENTE = 104, SEQUENCIAL_ESPECIE_TITULO = 1, MULTA = 0, NUMERO_TITULO_BANCO = '.' "
            "WHERE SEQUENCIAL_TITULO_RECEBER = :C",
            {{"C", chave}});
        // The starting state is written last, when the values are in place; the empty text is
        // bound as NULL.
        Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = :S WHERE SEQUENCIAL_TITULO_RECEBER = :C",
            {{"S", antes.isEmpty() ? Variant() : Variant(antes)}, {"C", chave}});
        const QString lido = Coluna(chave, coluna.nome);
        const QString novoEstado = depois == "=" ? antes : depois;
        // Every condition must hold for a refusal: the manual title, sent or approved before,
        // still sent or approved after the statement, a locked column, and a real change. Going
        // from 'N' to 'A' with a new value is refused; going from 'N' to 'P' with the same value
        // passes.
        const bool recusa = chave == 9001 && (antes == "N" || antes == "A") &&
                            (novoEstado == "N" || novoEstado == "A") && coluna.travada && muda;
        bool recusado = false;
        try {
            // V is bound only along with `novo`, since the text of `igual` has no :V.
            Sql(QString("UPDATE TALVO_FIN.TITULO_RECEBER SET %1 = %2%3 WHERE SEQUENCIAL_TITULO_RECEBER = :C")
                    .arg(coluna.nome, muda ? coluna.novo : coluna.igual,
                         depois == "=" ? QString() : ", SITUACAO_APROVACAO = '" + depois + "'"),
                muda ? std::vector<Binding>{{"C", chave}, {"V", v}} : std::vector<Binding>{{"C", chave}});
        } catch (const EDatabaseError& e) {
            RC_ASSERT(e.Code() == 20001);
            // The wording follows the state in which the title was found, not the one that the
            // statement tried to write.
            RC_ASSERT(e.Message().contains(antes == "N" ? "Existem Solicitações Pendentes de Aprovação"
                                                        : "Título a Receber já Aprovado!"));
            recusado = true;
        }
        // Compared both ways: a refusal that was not due fails the case just as a missing one
        // does.
        RC_ASSERT(recusado == recusa);
        if (recusado)
            RC_ASSERT(Coluna(chave, coluna.nome) == lido);
    });
    EXPECT_TRUE(ok);
}

// A due date on a day off moves on to the next working day at every save, which the lock lets through: that is the day
// the approvers' date falls due. Any other day is still refused.
TEST_F(TituloReceber, AnApprovedTitlesDueDateOnADayOffMovesOnlyToTheNextWorkingDay)
{
    Insere(9001, "D");
    // Saturday is day 7, which % 7 turns into 0. From a Monday (2) this gives 14 - 2 = 12 days
    // ahead and from a Saturday 14, so the date always lies 8 to 14 days in the future.
    const TDateTime sabado = Today() + 14 - (Today().DayOfWeek() % 7); // the Saturday of the week after next
    ASSERT_EQ(sabado.DayOfWeek(), 7);
    // The dates have to be written while the title is still in editing, because the lock would
    // refuse them after the approval that follows.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = :D, DATA_VENCIMENTO_ORIGINAL = :D "
        "WHERE SEQUENCIAL_TITULO_RECEBER = 9001",
        {{"D", sabado}});
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_RECEBER = 9001");
    const auto muda = [&](TDateTime dia) {
        Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = :D WHERE SEQUENCIAL_TITULO_RECEBER = 9001",
            {{"D", dia}});
    };
    EXPECT_THROW(muda(sabado + 3), EDatabaseError) << "a Tuesday is another day";
    EXPECT_THROW(muda(sabado - 1), EDatabaseError) << "so is the Friday before";
    // The Monday. A refusal here would leave the test through its exception, so the call needs no
    // check of its own.
    muda(sabado + 2);
    EXPECT_EQ(Scalar("SELECT DATA_VENCIMENTO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 9001")
                  .AsDateTime(),
              sabado + 2);
}
