/*
 * Checks that invoice numbers stay unique and without gaps when two workstations print at once.
 * The tests prepare unnumbered documents, fork two children that each open their own session on
 * the same database file and print alternate documents, wait for both, and compare the numbers
 * found with the expected run. The last test needs no fork: it writes numbers directly, and
 * through two open transactions, to check the rule in the database itself.
 */
#include "host/database/EmbeddedDatabase.h"
#include "prints/NotaSaida.h"
#include "prints/NotaSaidaLayouts.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/U_Nota_Faturada.h"

#include "frame/U_TALVO.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "testing/Screen.h"

#include <rapidcheck.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Concorrencia : ScreenTest {
    Concorrencia() { PreparaRomaneio(*this); }

    /// The `quantos` numbers that follow company 1's sequence, one after the other.
    QStringList Seguintes(int quantos)
    {
        // Reads the counter at the moment of the call, so it must be called before the children
        // start printing. With the sequence at 1520, Seguintes(3) gives 1521, 1522 and 1523. The
        // result is text, to be compared with AsString values.
        const qint64 sequencia =
            SelectValue("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1")
                .AsInteger();
        QStringList seguintes;
        for (qint64 n = sequencia + 1; seguintes.size() < quantos; ++n)
            seguintes << QString::number(n);
        return seguintes;
    }
};

/// Prints those invoices on a connection of its own to the same file, in a process of its own. Exits 0 when all went
/// through.
pid_t ImprimeEmOutroProcesso(const QString& file, const std::vector<qint64>& notas, int inicio)
{
    // fork returns twice: the parent gets the child's id and goes back to the test, while the
    // child gets 0 and carries on below. The child must never return from this function, or it
    // would run the rest of the test suite a second time.
    const pid_t child = fork();
    if (child != 0)
        return child;
    int code = 1;
    try {
        // The child works on a session of its own, not on the one it inherited from the parent,
        // and Attach makes it the default database for the print code. It is declared before the
        // form and the capture are used, so it outlives the capture when the block is left.
        const auto session = EmbeddedDatabase::OpenTrusted(file, "ADMIN");
        DefaultDatabase().Attach(*session);
        PrintCapture prints;
        // Answers whatever dialogs come up, so the child need not queue one answer for each
        // invoice.
        prints.ConfirmsAll = true;
        TF_Nota_Faturada& form = F_Nota_Faturada.Create();
        form.AbreRomaneio(1);
        // The numbers are to come from the company's sequence, the resource the two processes
        // compete for, and not from a typed first number.
        form.controla_formulario = 0;
        // Each print takes one invoice, so that the two processes take turns at the sequence.
        for (std::size_t k = inicio; k < notas.size(); k += 2) {
            // The list of chosen invoices is emptied before the next key is put in; otherwise the
            // previous ones would stay selected and be printed again.
            LimpaClausulaIn(0);
            GravaClausulaIn(0, notas[k]);
            ImprimeNotaSaidaLowmoor(F_Nota_Faturada);
        }
        // Reached only when the loop has finished without an exception, so 0 means that all of
        // this child's invoices went through.
        code = 0;
    } catch (const std::exception& e) {
        fprintf(stderr, "%s\n", e.what());
        code = 2;
    }
    // Ends the child at once, without the exit handlers, static destructors and buffered output it
    // inherited from the parent, which belong to the test runner. The message above still gets out
    // because stderr is not buffered.
    _exit(code);
}

/// The same for the documents of a host's screen (standalone invoices, customer returns) on a layout, as the screen
/// prints them.
template <class Tela>
pid_t ImprimeDaTelaEmOutroProcesso(const QString& file, const std::vector<qint64>& chaves, int inicio,
                                   nota_saida::LayoutAvulsa layout)
{
    // Same split as in ImprimeEmOutroProcesso: the parent returns with the id, the child prints
    // and ends in _exit.
    const pid_t child = fork();
    if (child != 0)
        return child;
    int code = 1;
    try {
        const auto session = EmbeddedDatabase::OpenTrusted(file, "ADMIN");
        DefaultDatabase().Attach(*session);
        PrintCapture prints;
        prints.ConfirmsAll = true;
        // The screen is declared before the printer component that is given its address, so it is
        // destroyed after it.
        Tela tela;
        TRDprint rd(&tela);
        // Starting at 0 or 1 and stepping by two shares the documents without overlap: with ten
        // keys one child prints 0, 2, 4, 6 and 8, the other 1, 3, 5, 7 and 9.
        for (std::size_t k = inicio; k < chaves.size(); k += 2) {
            LimpaClausulaIn(0);
            GravaClausulaIn(0, chaves[k]);
            layout(tela, rd);
        }
        code = 0;
    } catch (const std::exception& e) {
        fprintf(stderr, "%s\n", e.what());
        code = 2;
    }
    _exit(code);
}

/// Waits for both; each must have printed all its documents.
void Espera(pid_t primeiro, pid_t segundo)
{
    // The order of waiting does not matter, since a child that ends early keeps its status until
    // it is waited for.
    for (pid_t child : {primeiro, segundo}) {
        // Should waitpid fail, status stays -1, which WIFEXITED does not take for a normal exit,
        // so the check fails. A child killed by a signal fails in the same way.
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
}

} // namespace

TEST_F(Concorrencia, TwoProcessesPrintingStandaloneInvoicesNeverTakeOneNumberTwiceNorSkipOne)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 0");
    std::vector<qint64> notas;
    // The rows carry no NOTA_SAIDA, so the print has to give each of them a number.
    for (int k = 0; k < 10; ++k) {
        notas.push_back(950 + k);
        Sql("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ORIGEM, SITUACAO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
            "SEQUENCIAL_CATEGORIA_PEDIDO, DATA_EMISSAO) VALUES (" +
            QString::number(950 + k) + ", 'M', 'F', 1, 104, 1, TRUNC(SYSDATE))");
    }
    // Taken before the children start, because their prints move the sequence.
    const QStringList esperados = Seguintes(10);
    // Both calls are arguments, so both children are running before Espera begins to wait. Which
    // of them is started first is left open by the language and makes no difference to the checks.
    Espera(ImprimeDaTelaEmOutroProcesso<TF_Nota_Avulsa>(DatabaseFile(), notas, 0, ImprimeNotaAvulsaTiller),
           ImprimeDaTelaEmOutroProcesso<TF_Nota_Avulsa>(DatabaseFile(), notas, 1, ImprimeNotaAvulsaTiller));
    QStringList numeros;
    // Which process got which number is not fixed, so the numbers are compared in order and not
    // invoice by invoice. A repeated number would appear twice in the list, a skipped one would
    // leave a gap.
    for (const Variant& numero : SelectColumn("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA "
                                              "WHERE SEQUENCIAL_NOTA_SAIDA BETWEEN 950 AND 959 ORDER BY NOTA_SAIDA"))
        numeros << numero.AsString();
    EXPECT_EQ(numeros, esperados);
}

TEST_F(Concorrencia, TwoProcessesNeverTakeOneNumberTwiceNorSkipOne)
{
    // Ten more orders, 100 to 109, on packing list 1, with one item each; the item takes the
    // order's key. FaturaRomaneio then turns the list's orders into invoices.
    for (int k = 0; k < 10; ++k) {
        const QString pedido = QString::number(100 + k);
        Sql("INSERT INTO TALVO_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
            "SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_CATEGORIA_PEDIDO, ID_ESPECIE_COBRANCA, SITUACAO, "
            "SEQUENCIAL_ROMANEIO, TIPO_FRETE, DATA_EMISSAO) VALUES (" +
            pedido + ", " + pedido + ", 1, 104, 3, 1, 1, 'A', 1, 'C', TRUNC(SYSDATE))");
        Sql("INSERT INTO TALVO_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
            "TIPO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, QUANTIDADE_PESO) VALUES (" +
            pedido + ", " + pedido + ", 5, 'P', 100, 24.8, 101.5)");
    }
    FaturaRomaneio(1);
    // The invoiced notes; the sample's certificate notes of list 946 were numbered long ago.
    const QString faturadas =
        "FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO IS NOT NULL AND SEQUENCIAL_ROMANEIO <> 946 ";
    std::vector<qint64> notas;
    for (const Variant& nota :
         SelectColumn("SELECT SEQUENCIAL_NOTA_SAIDA " + faturadas + "ORDER BY SEQUENCIAL_NOTA_SAIDA"))
        notas.push_back(nota.AsInteger());
    // The expected run is built for 13 numbers, so another count would make the comparison below
    // meaningless.
    ASSERT_EQ(notas.size(), 13u);
    const QStringList esperados = Seguintes(13);

    // Thirteen invoices split unevenly: the child starting at 0 prints seven, the one starting at
    // 1 prints six.
    Espera(ImprimeEmOutroProcesso(DatabaseFile(), notas, 0), ImprimeEmOutroProcesso(DatabaseFile(), notas, 1));

    QStringList numeros;
    for (const Variant& numero : SelectColumn("SELECT NOTA_SAIDA " + faturadas + "ORDER BY NOTA_SAIDA"))
        numeros << numero.AsString();
    EXPECT_EQ(numeros, esperados);
    // The counter ends on the last number given, so none was drawn and left unused at the end.
    EXPECT_EQ(
        SelectValue("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1").AsString(),
        esperados.back());
}

TEST_F(Concorrencia, TwoProcessesNumberingMirbachReturnsNeverTakeOneNumberTwice)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 0");
    // A fixed starting point, so the eight returns must get exactly 501 to 508.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 500 WHERE CODIGO_EMPRESA = 1");
    std::vector<qint64> devolucoes;
    // A return points to an entry invoice, so that row is inserted first: return 100 goes with
    // entry invoice 9500, return 107 with 9507.
    for (int k = 0; k < 8; ++k) {
        const QString id = QString::number(100 + k), nota = QString::number(9500 + k);
        Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO) "
            "VALUES (" +
            nota + ", 1, 104, 'A')");
        Sql("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA, CODIGO_CLIENTE, "
            "SITUACAO) VALUES (" +
            id + ", " + nota + ", 104, 'A')");
        devolucoes.push_back(100 + k);
    }
    Espera(ImprimeDaTelaEmOutroProcesso<TF_Devolucao_Nota_Saida>(DatabaseFile(), devolucoes, 0,
                                                                 ImprimeNotaDevolucaoMirbach),
           ImprimeDaTelaEmOutroProcesso<TF_Devolucao_Nota_Saida>(DatabaseFile(), devolucoes, 1,
                                                                 ImprimeNotaDevolucaoMirbach));
    QStringList numeros;
    // The limit of 100 keeps to the returns inserted above.
    for (const Variant& numero : SelectColumn("SELECT NUMERO_NOTA_ENTRADA FROM TALVO_VEN.DEVOLUCAO_CLIENTE "
                                              "WHERE ID_DEVOLUCAO_CLIENTE >= 100 ORDER BY NUMERO_NOTA_ENTRADA"))
        numeros << numero.AsString();
    EXPECT_EQ(numeros, QStringList({"501", "502", "503", "504", "505", "506", "507", "508"}));
    EXPECT_EQ(
        SelectValue("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1").AsInteger(),
        508);
}

TEST_F(Concorrencia, TwoProcessesNumberingDunmereCPReturnsNeverTakeOneNumberTwice)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 0");
    std::vector<qint64> devolucoes;
    for (int k = 0; k < 8; ++k) {
        const QString id = QString::number(100 + k), nota = QString::number(9500 + k);
        // Unlike the Mirbach case, the entry invoices here are given a series and a species.
        Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, "
            "SERIE, ESPECIE) VALUES (" +
            nota + ", 1, 104, 'A', '6', 'NF')");
        Sql("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA, CODIGO_CLIENTE, "
            "SITUACAO) VALUES (" +
            id + ", " + nota + ", 104, 'A')");
        devolucoes.push_back(100 + k);
    }
    Espera(ImprimeDaTelaEmOutroProcesso<TF_Devolucao_Nota_Saida>(DatabaseFile(), devolucoes, 0,
                                                                 ImprimeNotaDevolucaoDunmereCP),
           ImprimeDaTelaEmOutroProcesso<TF_Devolucao_Nota_Saida>(DatabaseFile(), devolucoes, 1,
                                                                 ImprimeNotaDevolucaoDunmereCP));
    QStringList numeros;
    for (const Variant& numero : SelectColumn("SELECT NUMERO_NOTA_ENTRADA FROM TALVO_VEN.DEVOLUCAO_CLIENTE "
                                              "WHERE ID_DEVOLUCAO_CLIENTE >= 100 ORDER BY NUMERO_NOTA_ENTRADA"))
        numeros << numero.AsString();
    // The numbers start at 1 although no sequence was set beforehand, in contrast to the Mirbach
    // returns, which go on from the company's counter.
    EXPECT_EQ(numeros, QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
}

// An invoice's number names one invoice of its company, species and series on every road: whatever number a statement
// writes, a number that another of them carries, or a negative one, is refused (0, which the editions that print the
// stored number record for an invoice without one, names none); another species, series or company numbers on its
// own; and two workstations that number two invoices alike at once do not both write it.
TEST_F(Concorrencia, AnInvoiceNumberNamesOneInvoiceOfItsCompanySpeciesAndSeries)
{
    // Tries to write a number on an invoice and gives back the translated refusal, or an empty
    // string when the database accepted it. A null Variant takes the number away.
    const auto numera = [&](int nota, const Variant& numero) {
        try {
            Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = :N WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                {{"N", numero}, {"S", nota}});
        } catch (const EDatabaseError& erro) {
            return TraduzMensagemErro(QString::fromUtf8(erro.what()));
        }
        return QString();
    };
    const QString repetido =
        "Já existe uma nota fiscal de saída da empresa com esta espécie, série e número. Informe outro número.";
    // Invoice 910 is a standalone NF of series 1 of company 1; 931 and 932 of the same were printed as 1311 and 1318.
    std::vector<qint64> usados;
    for (const Variant& numero : SelectColumn("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = 1 "
                                              "AND ESPECIE = 'NF' AND SERIE = '1' AND NOTA_SAIDA IS NOT NULL"))
        usados.push_back(numero.AsInteger());
    // Makes sure that a known number is among the used ones, and that the list is not empty, which
    // elementOf requires.
    ASSERT_TRUE(std::ranges::find(usados, 1311) != usados.end());
    EXPECT_TRUE(rc::check([&] {
        // Numbers drawn from the range alone would seldom hit a used one, so one of the two
        // generators picks from the used numbers. The range ends at 2999, its upper bound being
        // excluded.
        const qint64 numero = *rc::gen::oneOf(rc::gen::elementOf(usados), rc::gen::inRange<qint64>(-50, 3000));
        const QString recusa = numera(910, numero);
        // The order of the cases matters: negative numbers are refused for their sign, and 0 is
        // accepted before the used numbers are looked at.
        if (numero < 0)
            RC_ASSERT(recusa.startsWith("O número da nota fiscal deve ser um número inteiro positivo"));
        else if (numero == 0)
            RC_ASSERT(recusa.isEmpty());
        else if (std::ranges::find(usados, numero) != usados.end())
            RC_ASSERT(recusa == repetido);
        else
            RC_ASSERT(recusa.isEmpty());
        // Leaves 910 without a number, so the next generated case starts from the same state.
        RC_ASSERT(numera(910, Variant()).isEmpty());
    }));
    // One column of the key is changed at a time; that alone must be enough for 910 to take the
    // 1311 that 931 carries.
    for (const char* outra : {"ESPECIE = 'NFS'", "SERIE = 'U'", "CODIGO_EMPRESA = 2"}) {
        Sql(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET ") + outra + " WHERE SEQUENCIAL_NOTA_SAIDA = 910");
        EXPECT_EQ(numera(910, 1311), "") << outra;
        // The number has to go before species, series and company are put back, for with 1311
        // still on it 910 would then collide with 931.
        EXPECT_EQ(numera(910, Variant()), "");
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET ESPECIE = 'NF', SERIE = '1', CODIGO_EMPRESA = 1 "
            "WHERE SEQUENCIAL_NOTA_SAIDA = 910");
    }
    // Cancelled, 931 keeps its number.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_SAIDA = 931");
    EXPECT_EQ(numera(910, 1311), repetido);

    // The first transaction has written 4000 but not committed it. The second must already fail
    // when it tries the same number on another invoice, not later at the commit.
    const auto outra = DatabaseSession().OpenAnother();
    outra->Begin();
    outra->Prepare("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 4000 WHERE SEQUENCIAL_NOTA_SAIDA = 910")->Execute({});
    const auto esta = DatabaseSession().OpenAnother();
    esta->Begin();
    EXPECT_THROW(esta->Prepare("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 4000 WHERE SEQUENCIAL_NOTA_SAIDA = 911")
                     ->Execute({}),
                 EDatabaseError);
    // The refused transaction is closed first; the first one can then commit, and a single invoice
    // holds 4000.
    esta->Rollback();
    outra->Commit();
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE NOTA_SAIDA = 4000").AsInteger(), 1);
}
