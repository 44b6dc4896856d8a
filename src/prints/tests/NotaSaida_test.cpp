/*
 * Runs the invoice printing procedure with small editions defined in the tests, so that paging,
 * selection, recording and error handling are checked apart from a real layout. The fixture
 * invoices load list 1, opens it in the browser and selects the invoice of order 8. An edition
 * then supplies callbacks that Imprime calls with the running Impressao, whose counters and totals
 * they read and set. The tests compare the captured pages, the messages, the sequence and whether
 * the print job was closed.
 */
#include "prints/NotaSaida.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"

#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "testing/Screen.h"

using namespace nota_saida;

namespace {

// The procedure under a made-up edition: its rows are counted, not read.
struct Procedimento : ScreenTest {
    // The browser is already open here, since the member form is initialised before this body
    // runs. Invoicing has to come before AbreRomaneio and the query, which look for the invoices
    // it creates.
    Procedimento()
    {
        PreparaRomaneio(*this);
        FaturaRomaneio(1);
        form.AbreRomaneio(1);
        GravaClausulaIn(0, SelectValue("SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA "
                                       "WHERE SEQUENCIAL_PEDIDO = 8"));
    }

    /// The pages of an invoice of that many item rows, each page as its rows' texts; with `valor`, each row adds 1 to
    /// the running total, which each continuation page then brings.
    std::vector<QStringList> Paginas(int linhas, bool valor = true)
    {
        const Edicao edicao{
            .geometria = {30, 80, Seis, S10cpp},
            .registro = Registro::Nenhum,
            .paginacao = {.tipo = Paginacao::Transporte, .linhas = 3, .linhasContinuacao = 2},
            .cabecalho = {{1, 1,
                           [](const Impressao& i) {
                               return "Folha " + QString::number(i.pagina) + "/" + QString::number(i.paginas);
                           }}},
            .itens =
                [linhas, valor](Impressao& i) {
                    // Holds the running total after each row, 1, 2, 3 and so on, or zeros.
                    // PaginasPara needs these because a total above 0 costs a continuation page
                    // one row: seven rows split as 3 + 2 + 2 with totals, as 3 + 3 + 1 without.
                    std::vector<double> acumulados;
                    for (int k = 1; k <= linhas; ++k)
                        acumulados.push_back(valor ? k : 0);
                    i.paginas = i.PaginasPara(acumulados);
                    // The page count is known only from the line above, so the heading of page 1
                    // is written here with it.
                    i.Imp(1, 1, "Folha 1/" + QString::number(i.paginas));
                    for (int k = 1; k <= linhas; ++k) {
                        i.Imp(10 + i.linhas, 1, "ITEM " + QString::number(k));
                        // Set before ContaLinha, which may change the page and carry this total
                        // over: after row 3 it must already be 3. The argument says whether
                        // another row follows, so the last row opens no empty page.
                        i.acumulado = acumulados[k - 1];
                        i.ContaLinha(k < linhas);
                    }
                },
            .aoTransportar = [](Impressao& i) { i.Imp(20, 1, "A TRANSPORTAR"); },
            .aoContinuar =
                [](Impressao& i) {
                    i.linha = 8;
                    i.DeTransporte(1, "0");
                },
        };
        prints.Confirm();
        Imprime(form, edicao);
        std::vector<QStringList> paginas;
        for (const DotMatrixPage& page : prints.Job().Pages) {
            QStringList textos;
            for (int l = 1; l <= 20; ++l)
                if (!page.LineText(l).trimmed().isEmpty())
                    textos << page.LineText(l).trimmed();
            paginas.push_back(textos);
        }
        return paginas;
    }

    TF_Nota_Faturada& form = Open(F_Nota_Faturada);
};

} // namespace

TEST_F(Procedimento, ANewPageStartsOnlyWhenAPageIsFullAndAnotherRowFollows)
{
    // Exactly a page: no carry-over, no second page.
    EXPECT_EQ(Paginas(3), (std::vector<QStringList>{{"Folha 1/1", "ITEM 1", "ITEM 2", "ITEM 3"}}));
    // One row more starts a continuation page, which brings the total and holds two rows.
    EXPECT_EQ(Paginas(4), (std::vector<QStringList>{{"Folha 1/2", "ITEM 1", "ITEM 2", "ITEM 3", "A TRANSPORTAR"},
                                                    {"Folha 2/2", "DE TRANSPORTE .....  3", "ITEM 4"}}));
    // Three pages: 3 + 2 + 2 rows, and the count of pages printed is the real one.
    auto tres = Paginas(7);
    ASSERT_EQ(tres.size(), 3u);
    EXPECT_EQ(tres[1], (QStringList{"Folha 2/3", "DE TRANSPORTE .....  3", "ITEM 4", "ITEM 5", "A TRANSPORTAR"}));
    EXPECT_EQ(tres[2], (QStringList{"Folha 3/3", "DE TRANSPORTE .....  5", "ITEM 6", "ITEM 7"}));
    // A total not above 0 is not brought, and the page holds the rows of a first one: 3 + 3 + 1.
    auto semValor = Paginas(7, false);
    ASSERT_EQ(semValor.size(), 3u);
    EXPECT_EQ(semValor[1], (QStringList{"Folha 2/3", "ITEM 4", "ITEM 5", "ITEM 6", "A TRANSPORTAR"}));
    EXPECT_EQ(semValor[2], (QStringList{"Folha 3/3", "ITEM 7"}));
    // Six rows fill two pages of three exactly, so a full continuation page does not start a third
    // one either.
    EXPECT_EQ(Paginas(6, false).size(), 2u);
}

TEST_F(Procedimento, AnEmptyListOfTheFieldPrintsNothingAndSaysWhy)
{
    form.clausula_in = "";
    user.Expect("Atenção! Nenhuma das notas marcadas é impressa neste formulário: ele imprime as notas das empresas "
                "cujo ramo de atividade não é FRIG nem SOAP.");
    Imprime(
        form,
        Edicao{.geometria = {30, 80, Seis, S10cpp}, .selecao = Selecao::ListaCampo, .sqlSelecao = form.sql_impressao});
    EXPECT_TRUE(prints.Outputs.empty());
}

TEST_F(Procedimento, AnErrorEndsTheOpenJobAndPassesOn)
{
    prints.Confirm();
    EXPECT_ERROR(
        Imprime(form, Edicao{.geometria = {30, 80, Seis, S10cpp}, .itens = [](Impressao&) { Raise("Falha no item"); }}),
        "Falha no item");
    // A job left open would still be there at the next print. The sequence stays at 1520 because
    // the error came before recording.
    EXPECT_FALSE(form.RDprint.Aberto());
    EXPECT_EQ(SelectValue("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA").AsInteger(), 1520);
}

TEST_F(Procedimento, ATaxNumberWithoutDigitsPrintsAsItIs)
{
    struct Caso {
        QString tipo, numero, impresso;
    };
    for (const Caso& caso : std::initializer_list<Caso>{
             {"J", "12345678000195", "12.345.678/0001-95"},
             {"F", "12345678909", "123.456.789-09"},
             {"J", "", ""},
             {"F", ".", "."},
             {"X", "ABC", "ABC"},
         }) {
        Sql("UPDATE TALVO_VEN.TRANSPORTADORA SET TIPO_PESSOA = '" + caso.tipo + "', CGC = '" + caso.numero +
            "' WHERE SEQUENCIAL_TRANSPORTADORA = 301");
        prints.Confirm();
        // Registro::Nenhum leaves the invoice unrecorded, so the same one can be printed again for
        // each case.
        Imprime(form, Edicao{.geometria = {30, 80, Seis, S10cpp},
                             .registro = Registro::Nenhum,
                             .transporte = {{5, 1, DocumentoTransportadora()}, {6, 1, Texto("-")}}});
        EXPECT_EQ(prints.Job().Pages.at(0).LineText(5).trimmed(), caso.impresso) << caso.numero;
    }
}

TEST_F(Procedimento, ARecordingThatFailsAfterThePrintAsksToVoidThePaperAndFreesTheNumber)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 0");
    // The browser was opened before the table changed, so its own field is set as well.
    form.controla_formulario = 0;
    const Edicao edicao{.geometria = {30, 80, Seis, S10cpp},
                        .registro = Registro::Proprio,
                        .cabecalho = {{1, 1, NumeroNota()}},
                        .registra = [](Impressao&) { Raise("ORA-00054: recurso ocupado"); }};

    // Printed first, then recorded: the paper left with 001521, which the database never took.
    prints.Confirm();
    user.Expect("A nota impressa com o número 1521 não foi registrada e deve ser inutilizada; o número será usado "
                "novamente.");
    EXPECT_ERROR(Imprime(form, edicao), "ORA-00054");
    ASSERT_EQ(prints.Outputs.size(), 1u);
    EXPECT_EQ(prints.Job().Pages.at(0).At(1, 1), "001521");
    EXPECT_EQ(
        SelectValue("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1").AsInteger(),
        1520);

    // The same number comes again; a preview that cannot print is no paper to void.
    prints.ConfirmWithPreview();
    // No message to void the paper is queued this time, so one appearing would be unexpected. The
    // failed recording left the sequence at 1520, which makes the number 1521 again.
    EXPECT_ERROR(Imprime(form, edicao), "ORA-00054");
    EXPECT_EQ(prints.Job().Pages.at(0).At(1, 1), "001521");
}

TEST_F(Procedimento, AnInvoiceOverTheLimitLeavesTheJobAndThoseBeforeItPrint)
{
    DefineClausulaIn(0, SelectColumn("SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA "
                                     "WHERE SEQUENCIAL_PEDIDO IN (7, 8)"));
    // One job serves the whole run. The item callback only sets the row count: 1 for order 7, and
    // 4 for order 8, which is over the limit of 3. The run then aborts, but the job is closed with
    // the page of order 7 alone.
    const Edicao edicao{
        .geometria = {30, 80, Seis, S10cpp},
        .trabalho = Trabalho::PorExecucao,
        .registro = Registro::Nenhum,
        .paginacao = {.tipo = Paginacao::Limite, .linhas = 3},
        .cabecalho = {{1, 1, Nota("SEQUENCIAL_PEDIDO")}},
        .itens = [](Impressao& i) { i.linhas = i.N("SEQUENCIAL_PEDIDO").AsInteger() == 8 ? 4 : 1; },
    };
    prints.Confirm();
    user.Expect("A nota possui mais itens que o permitido!");
    EXPECT_THROW(Imprime(form, edicao), EAbort);
    ASSERT_EQ(prints.Job().Pages.size(), 1u);
    EXPECT_EQ(prints.Job().Pages[0].At(1, 1), "7");
    EXPECT_FALSE(form.RDprint.Aberto());
}
