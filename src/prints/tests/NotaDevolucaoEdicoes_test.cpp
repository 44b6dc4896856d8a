// The single-page return forms side by side on sample return 1 of company 1 (three product rows, two discounts and
// one observation line): where each places its blocks, and the limit of rows and observation lines that it holds.
#include "prints/tests/NotaDevolucao.h"

#include "testing/Pdf.h"

namespace {

// Checks the forms from a table: an entry names a layout and the cells where its blocks must
// stand, and one parameterized test runs for each entry. That test prints the sample return and
// compares the cells, then fills the return up to the form's limit, then goes one line over it.
// The steps build on each other, so the return's status is put back between them. A separate test
// loops over several layouts and looks at the port used instead of the page.
struct Lugar {
    int linha, coluna;
};

// Expectations for one layout. The name also becomes part of the test's name and of the saved
// pictures' name.
struct Forma {
    const char* nome;
    nota_saida::LayoutAvulsa layout;
    int linhas, colunas;
    Lugar numero, primeiroItem, primeiroDesconto, observacao, base, frete, transportadora, referenciadas;
    // Counts products, discounts and observation lines together.
    int limite;
};

// The values are matched to the fields by position, and the places share one type, so two swapped
// places still compile. In these entries the first discount stands three lines below the first
// product, after the three product rows: 33 and 36 for Vespra.
const Forma Formas[] = {
    {"Vespra",
     ImprimeNotaDevolucaoVespra,
     86,
     160,
     {4, 117},
     {33, 1},
     {36, 11},
     {39, 11},
     {56, 19},
     {59, 19},
     {63, 2},
     {72, 2},
     20},
    {"VespraQuarnby",
     ImprimeNotaDevolucaoVespraQuarnby,
     96,
     150,
     {3, 120},
     {22, 6},
     {25, 16},
     {28, 16},
     {43, 21},
     {45, 21},
     {48, 5},
     {55, 5},
     20},
    {"VespraSelwyn",
     ImprimeNotaDevolucaoVespraSelwyn,
     96,
     150,
     {2, 120},
     {21, 6},
     {24, 16},
     {27, 16},
     {39, 21},
     {41, 21},
     {44, 5},
     {51, 5},
     17},
    {"Lowmoor",
     ImprimeNotaDevolucaoLowmoor,
     66,
     160,
     {4, 128},
     {22, 1},
     {25, 11},
     {28, 11},
     {41, 19},
     {43, 19},
     {46, 2},
     {0, 0},
     13},
    {"Ostrel",
     ImprimeNotaDevolucaoOstrel,
     86,
     160,
     {6, 113},
     {29, 12},
     {32, 22},
     {35, 22},
     {57, 23},
     {59, 23},
     {63, 12},
     {72, 12},
     20},
    {"Feldis",
     ImprimeNotaDevolucaoFeldis,
     86,
     160,
     {1, 127},
     {26, 11},
     {29, 20},
     {32, 22},
     {58, 23},
     {61, 23},
     {65, 12},
     {74, 12},
     20},
};

struct DevolucaoFormas : NotaDevolucao, testing::WithParamInterface<Forma> {};

} // namespace

TEST_P(DevolucaoFormas, PlacesEveryBlockAndHoldsItsLimitOfLines)
{
    const Forma& f = GetParam();
    Imprime({1}, f.layout);
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.Lines, f.linhas);
    EXPECT_EQ(p.Columns, f.colunas);
    EXPECT_EQ(p.At(f.numero.linha, f.numero.coluna), "001490");
    EXPECT_EQ(p.FontAt(f.numero.linha, f.numero.coluna), TFonte(expandido));
    // Trimmed because the code may be padded on the left within its field.
    EXPECT_EQ(p.At(f.primeiroItem.linha, f.primeiroItem.coluna).trimmed(), "1001");
    EXPECT_EQ(p.At(f.primeiroDesconto.linha, f.primeiroDesconto.coluna), "DESCONTO CONCEDIDO.......:  5.00%");
    EXPECT_TRUE(p.At(f.observacao.linha, f.observacao.coluna).startsWith("DEVOLUCAO POR AVARIA"));
    EXPECT_EQ(p.At(f.base.linha, f.base.coluna), "1.783,65");
    EXPECT_EQ(p.At(f.frete.linha, f.frete.coluna), "35,00");
    EXPECT_EQ(p.At(f.transportadora.linha, f.transportadora.coluna), "Transportes Rota Fria Ltda");
    if (f.referenciadas.linha > 0) {
        EXPECT_EQ(p.At(f.referenciadas.linha, f.referenciadas.coluna), "ENTRADA DEVOLUCAO REFERENTE A:");
        EXPECT_TRUE(p.At(f.referenciadas.linha + 1, f.referenciadas.coluna).startsWith("NOTA FISCAL Nro. 1311"));
    } else {
        // With no place to look at, the whole printed text is searched.
        EXPECT_FALSE(prints.Last().Text().contains("ENTRADA DEVOLUCAO REFERENTE A:"));
    }
    EXPECT_EQ(Devolucao(1), "I/1490");
    PdfReader(prints.Job().Document()).SavePictures(QString("NotaDevolucao") + f.nome);

    // Up to the limit the return prints and is marked; one line more stops the run with the message.
    Sql("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'A' WHERE ID_DEVOLUCAO_CLIENTE = 1");
    // The sample already fills 6 lines (3 products, 2 discounts, 1 observation): a limit of 20
    // leaves 14 to add, Lowmoor's 13 leaves 7.
    MaisItens(f.limite - 6);
    Imprime({1}, f.layout);
    EXPECT_EQ(Devolucao(1), "I/1490");
    // The number is cleared too, so that "A/" at the end shows that the stopped run wrote neither
    // status nor number.
    Sql("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'A', NUMERO_NOTA_ENTRADA = NULL "
        "WHERE ID_DEVOLUCAO_CLIENTE = 1");
    // Id 1199 stays clear of those from MaisItens, which end at 1114 for the highest limit.
    Sql("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO) VALUES (1199, 11, 1, 1, 10, 1)");
    user.Expect("A nota possui mais itens que o permitido!");
    EXPECT_THROW(Imprime({1}, f.layout), EAbort);
    EXPECT_EQ(Devolucao(1), "A/");
}

// GoogleTest accepts only unique names of letters and digits here, which binds the names in the
// table.
INSTANTIATE_TEST_SUITE_P(, DevolucaoFormas, testing::ValuesIn(Formas),
                         [](const testing::TestParamInfo<Forma>& info) { return std::string(info.param.nome); });

// The host may set its component to print straight to the printer's port: the return forms keep the host's choice,
// and only the Lowmoor form, which always goes through the print manager, changes it.
TEST_F(NotaDevolucao, TheReturnFormsPrintWhereTheHostSetItsComponentUp)
{
    struct Layout {
        const char* nome;
        nota_saida::LayoutAvulsa rotina;
        // False queues no confirmation before the layout is called.
        bool confirma;
        bool gerenciador = false;
    };
    for (const Layout& l :
         {Layout{"VespraQuarnby", ImprimeNotaDevolucaoVespraQuarnby, true},
          Layout{"VespraSelwyn", ImprimeNotaDevolucaoVespraSelwyn, true},
          Layout{"TillerNorte", ImprimeNotaDevolucaoTillerNorte, true},
          Layout{"Orlesca", ImprimeNotaDevolucaoOrlesca, false}, Layout{"Trevane", ImprimeNotaDevolucaoTrevane, true},
          Layout{"Lowmoor", ImprimeNotaDevolucaoLowmoor, true, true}}) {
        SCOPED_TRACE(l.nome);
        // Set again for each form because rd is shared by the loop and a form may leave the flag
        // changed.
        rd.UsaGerenciadorImpr = false;
        rd.PortaComunicacao = "LPT1";
        // Emptied so that the count of one below belongs to this form alone.
        prints.Outputs.clear();
        Imprime({1}, l.rotina, {}, l.confirma);
        ASSERT_EQ(prints.Outputs.size(), 1u);
        EXPECT_EQ(prints.Last().Port, l.gerenciador ? QString() : QString("LPT1"));
        // Read after the print: Lowmoor's change to the component stays in place when it returns.
        EXPECT_EQ(rd.UsaGerenciadorImpr, l.gerenciador);
    }
}
