// The Ansbrook and Corvale editions' standalone invoices: products and services in two areas carried over sheets,
// the withheld income tax under the services, the observations of the kind of sale, and marking only for a job sent
// straight to the printer.
#include "prints/tests/NotaAvulsa.h"

#include "testing/Pdf.h"

namespace {

struct AvulsaAnsbrook : NotaAvulsa {
    AvulsaAnsbrook()
    {
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 800 WHERE SEQUENCIAL_NOTA_SAIDA = 910");
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 801, OBSERVACOES_CORPO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    }

    /// Gives invoice 911 services of these values, each with the withholding rate and the description.
    void ComServicos(std::vector<double> valores, double irrf = 0, const QString& descricao = "SERVICO")
    {
        ComServicosRetidos(
            valores, [irrf](int) { return irrf; }, descricao);
    }

    void SemProdutos() { Sql("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 911"); }

    /// Prints on Ansbrook's form, sending the job straight to the printer unless `previa`.
    void ImprimeAnsbrook(std::vector<Variant> notas, bool previa = false)
    {
        DefineClausulaIn(0, notas);
        prints.Confirm([previa](PrintQuestion& q) { q.Preview = previa; });
        ImprimeNotaAvulsaAnsbrook(tela, rd);
    }

    void ImprimeCorvale(std::vector<Variant> notas)
    {
        DefineClausulaIn(0, notas);
        prints.Confirm();
        prints.Confirm([](PrintQuestion& q) { q.Preview = false; });
        ImprimeNotaAvulsaCorvale(tela, rd);
    }
};

} // namespace

TEST_F(AvulsaAnsbrook, PlacesEveryBlockOfTheFormAndMarksTheInvoice)
{
    ImprimeAnsbrook({910});
    ASSERT_FALSE(prints.Last().Previewed);
    ASSERT_EQ(prints.Job().Pages.size(), 1u);
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.Lines, 72);
    EXPECT_EQ(p.Columns, 83);
    EXPECT_EQ(p.At(6, 52), "XX");
    EXPECT_EQ(p.At(6, 70), "000800");
    EXPECT_EQ(p.FontAt(6, 70), TFonte(expandido));
    EXPECT_EQ(p.At(11, 28), "5.101");
    EXPECT_EQ(p.FontAt(11, 28), TFonte(comp20));
    EXPECT_EQ(p.At(14, 2), "104 - Casa de Carnes Três Irmãos Ltda");
    EXPECT_EQ(p.FontAt(14, 2), TFonte(comp17));
    EXPECT_EQ(p.At(18, 74), ""); // the server time only on continuation sheets
    // Three instalments to a line from line 21: the due date, then the value right-aligned to 10.
    EXPECT_EQ(p.At(21, 19), "    711,55");
    EXPECT_EQ(p.At(21, 45), "    711,55");
    EXPECT_EQ(p.At(21, 8).size(), 10);
    // The product from line 25, its description in a piece of 27 then pieces of 32, all in the 12-pitch face.
    EXPECT_EQ(p.At(25, 2), " 1001");
    EXPECT_EQ(p.At(25, 8), "PICANHA BOVINA RESFRIADA EM");
    EXPECT_EQ(p.At(26, 8), "BALADA A VACUO EM PECAS INTEIRAS");
    EXPECT_EQ(p.At(27, 8), " DE APROXIMADAMENTE UM QUILO E M");
    EXPECT_EQ(p.At(28, 8), "EIO, CAIXA DE VINTE QUILOS");
    EXPECT_EQ(p.FontAt(28, 8), TFonte(comp12));
    EXPECT_EQ(p.At(25, 40), "000");
    EXPECT_EQ(p.At(25, 44), "KG");
    EXPECT_EQ(p.At(25, 46), "    020");
    EXPECT_EQ(p.At(25, 55), "    62,90");
    EXPECT_EQ(p.At(25, 65), "  1.258,00");
    EXPECT_EQ(p.At(25, 76), "12");
    EXPECT_EQ(p.FontAt(25, 76), TFonte(comp12));
    EXPECT_EQ(p.At(29, 8), "TRASEIRO BOVINO RESFRIADO");
    // The service from line 39; its ISS and the services' total beside it.
    EXPECT_EQ(p.At(39, 8), "ETIQUETAGEM E PALETIZACAO");
    EXPECT_EQ(p.At(42, 70), "      0,00");
    EXPECT_EQ(p.At(44, 70), "      0,00");
    EXPECT_EQ(p.At(36, 2), "VENDA DE MERCADORIA COM DESCONTO COMERCIAL DE 5 POR CENTO.");
    EXPECT_EQ(p.FontAt(36, 2), TFonte(comp12));
    EXPECT_EQ(p.At(47, 3), "  1.498,00"); // the ICMS base of the invoice's two products
    EXPECT_EQ(p.At(47, 70), "  1.498,00");
    EXPECT_EQ(p.At(49, 70), "  1.423,10");
    EXPECT_EQ(p.At(52, 50), "1");
    EXPECT_EQ(p.At(52, 53), "ABC1D23");
    EXPECT_EQ(p.FontAt(52, 53), TFonte(comp12));
    EXPECT_EQ(p.At(56, 56), "     42,50");
    EXPECT_EQ(p.At(56, 70), "     40,00");
    EXPECT_EQ(p.At(69, 24), "104 - Casa de Carnes Três Irmãos Ltda");
    EXPECT_EQ(p.At(69, 57), "   1423,10");
    EXPECT_EQ(p.At(69, 71), "000800");
    EXPECT_FALSE(p.Contains("A TRANSPORTAR"));
    EXPECT_FALSE(p.Contains("Folha"));
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaAnsbrook");
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Titulos(910), (QStringList{"800-1", "800-2"}));
    EXPECT_EQ(Sequencia(), 1520);
}

TEST_F(AvulsaAnsbrook, APreviewedJobCannotPrintAndMarksNothing)
{
    ImprimeAnsbrook({910, 911}, true);
    ASSERT_TRUE(prints.Last().Previewed);
    EXPECT_FALSE(prints.Last().CanPrint);
    EXPECT_EQ(prints.Job().Pages.size(), 2u);
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "F");
    EXPECT_EQ(Titulos(910), (QStringList{"AV910-1", "AV910-2"}));

    // A cancelled set-up prints and marks nothing.
    DefineClausulaIn(0, {910});
    prints.Cancel();
    EXPECT_THROW(ImprimeNotaAvulsaAnsbrook(tela, rd), EAbort);
    EXPECT_EQ(prints.Outputs.size(), 1u);
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "F");
}

// The run's one job, shown on a machine without a printer: its invoices are marked once it leaves that window.
TEST_F(AvulsaAnsbrook, WithoutAPrinterTheRunIsMarkedOnlyWhenItLeavesTheWindow)
{
    prints.Installed.clear();
    ImprimeAnsbrook({910, 911});
    ASSERT_TRUE(prints.Last().Previewed);
    EXPECT_TRUE(prints.Last().CanSave);
    EXPECT_EQ(prints.Job().Pages.size(), 2u);
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "F");
    EXPECT_EQ(Nota(911, "SITUACAO").AsString(), "F");

    prints.SavesFromPreview = true;
    ImprimeAnsbrook({910, 911});
    EXPECT_TRUE(prints.Last().Saved);
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Nota(911, "SITUACAO").AsString(), "I");
}

TEST_F(AvulsaAnsbrook, ElevenProductsCarryTheirTotalToASecondSheet)
{
    ComItens(11);
    ImprimeAnsbrook({911});
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    const DotMatrixPage& p = Pagina(0);
    EXPECT_EQ(p.At(34, 8), "ITEM 10");
    EXPECT_EQ(p.At(35, 28), "A TRANSPORTAR....    100,00");
    EXPECT_EQ(p.At(47, 2), "**********");
    EXPECT_EQ(p.At(52, 2), "********************");
    EXPECT_EQ(p.At(56, 71), "**********");
    EXPECT_EQ(p.At(42, 70), ""); // no services
    EXPECT_EQ(p.At(69, 71), "000801");
    EXPECT_EQ(p.At(69, 24), "");
    EXPECT_EQ(p.At(65, 13), "Folha 01 / 02");
    const DotMatrixPage& q = Pagina(1);
    EXPECT_EQ(q.At(6, 70), "000801");
    EXPECT_EQ(q.At(18, 74).size(), 8);
    EXPECT_EQ(q.At(25, 8), "DE TRANSPORTE ..... 100,00");
    EXPECT_EQ(q.At(26, 8), "ITEM 11");
    EXPECT_EQ(q.At(47, 70), "    110,00");
    EXPECT_EQ(q.At(65, 13), "Folha 02 / 02");
    EXPECT_EQ(q.At(69, 71), "000801");
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaAnsbrookTransporte");
}

TEST_F(AvulsaAnsbrook, SheetsOfEachKindOfPaging)
{
    struct Caso {
        int produtos;
        int servicos;
        std::size_t folhas;
        const char* totalProdutos;
    };
    // A full product area, one row more, three sheets; the same for services; both areas; one product that waits for
    // thirteen services, which before never finished.
    for (const Caso& c : {Caso{10, 0, 1, "    100,00"}, Caso{11, 0, 2, "    110,00"}, Caso{25, 0, 3, "    250,00"},
                          Caso{0, 5, 1, "      0,00"}, Caso{0, 6, 2, "      0,00"}, Caso{0, 15, 3, "      0,00"},
                          Caso{12, 7, 2, "    120,00"}, Caso{1, 13, 3, "     10,00"}}) {
        SCOPED_TRACE(QString("%1 produtos, %2 servicos").arg(c.produtos).arg(c.servicos));
        ComItens(c.produtos);
        ComServicos(std::vector<double>(c.servicos, 10));
        prints.Outputs.clear();
        ImprimeAnsbrook({911});
        ASSERT_EQ(prints.Job().Pages.size(), c.folhas);
        const QString texto = prints.Last().Text();
        EXPECT_EQ(texto.count("ITEM "), c.produtos);
        EXPECT_EQ(texto.count("SERVICO "), c.servicos);
        const DotMatrixPage& ultima = Pagina(c.folhas - 1);
        EXPECT_EQ(ultima.At(47, 70), c.totalProdutos);
        EXPECT_EQ(ultima.At(44, 70), c.servicos ? QString(" %1,00").arg(10 * c.servicos).rightJustified(10) : "");
        EXPECT_EQ(ultima.At(65, 13), c.folhas > 1 ? QString("Folha %1 / %1").arg(c.folhas, 2, 10, QChar('0')) : "");
        EXPECT_EQ(Nota(911, "SITUACAO").AsString(), "I");
        SemProdutos();
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F'");
    }
}

TEST_F(AvulsaAnsbrook, ALongServiceGoesOnOnTheNextSheetAndWithholdsOnce)
{
    // 200 characters: two pieces of 27 a pass, five lines to a sheet; the rest after the carried services total.
    SemProdutos();
    ComServicos({1000}, 1.5, QString(198, 'S'));
    ImprimeAnsbrook({911});
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    for (int linha = 39; linha <= 43; ++linha)
        EXPECT_EQ(Pagina(0).At(linha, 8), QString(27, 'S')) << linha;
    EXPECT_EQ(Pagina(0).FontAt(43, 8), TFonte(comp12));
    // Before, a pass stopped on the sheet's fifth line printed the carried total over its piece.
    EXPECT_EQ(Pagina(0).At(44, 28), "A TRANSPORTAR....    1.000,00");
    EXPECT_EQ(Pagina(0).At(42, 70), "******");
    EXPECT_EQ(Pagina(1).At(39, 2), "DE TRANSPORTE ..... 1.000,00");
    EXPECT_EQ(Pagina(1).At(40, 8), QString(27, 'S'));
    EXPECT_EQ(Pagina(1).At(41, 8), QString(27, 'S'));
    EXPECT_EQ(Pagina(1).At(42, 8), QString(9, 'S') + " 1");
    // Its withholding once, under its last piece.
    EXPECT_EQ(Pagina(1).At(43, 8), "Imposto de Renda Retido na Fonte 15,00");
    EXPECT_EQ(prints.Last().Text().count("Imposto de Renda"), 1);
    EXPECT_EQ(Pagina(1).At(44, 70), "  1.000,00");

    // Two services: the second line shows the sum withheld so far.
    SemProdutos();
    ComServicos({1000, 500}, 1.5);
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F'");
    ImprimeAnsbrook({911});
    EXPECT_EQ(Pagina().At(39, 8), "SERVICO 1");
    EXPECT_EQ(Pagina().At(40, 8), "Imposto de Renda Retido na Fonte 15,00");
    EXPECT_EQ(Pagina().At(41, 8), "SERVICO 2");
    EXPECT_EQ(Pagina().At(42, 8), "Imposto de Renda Retido na Fonte 22,50");
}

namespace {

/// An ICMS-group observation for 911's product and customer, with the group's base reduction.
void ObservacaoIcms(NotaAvulsa& t, const QString& texto, double reducao = 0)
{
    t.Sql("INSERT INTO TALVO_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESTINO, SEQUENCIAL_CATEGORIA_PEDIDO, "
          "OBSERVACAO, CODIGO_SITUACAO_TRIBUTARIA, REDUCAO) "
          "SELECT P.SEQUENCIAL_GRUPO_ICMS, E.CODIGO_REGIAO_UF, 1, '" +
          texto + "', '000', " + QString::number(reducao) +
          " FROM TALVO_VEN.PRODUTO P, TALVO_MAT.ESTADO E, TALVO_FIN.CLIENTE C "
          "WHERE P.CODIGO_PRODUTO = '2001' AND C.CODIGO_CLIENTE = 104 AND E.UF = C.UF");
}

} // namespace

TEST_F(AvulsaAnsbrook, TheKindOfSaleChoosesTheObservations)
{
    ObservacaoIcms(*this, "OBSERVACAO DO GRUPO");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = 'ENTREGAR PELA MANHA' WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET REDUCAO_BASE_ICMS = 10 WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    auto imprime = [this] {
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F'");
        ImprimeAnsbrook({911});
        return Pagina();
    };

    // A public body: the ICMS that its price leaves out, 12 % of 496,00 less its 10 % reduction.
    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET VENDA_ORGAO_PUBLICO = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1");
    DotMatrixPage p = imprime();
    EXPECT_EQ(p.At(59, 2), "Valor do ICMS descontado R$ 53,57");
    EXPECT_EQ(p.FontAt(59, 2), TFonte(comp12));
    EXPECT_EQ(p.At(60, 2), "ENTREGAR PELA MANHA");
    EXPECT_EQ(p.FontAt(60, 2), TFonte(comp17));
    EXPECT_EQ(p.At(61, 2), "OBSERVACAO DO GRUPO");

    // Nothing left out: no discount line.
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET ICMS = 0 WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    p = imprime();
    EXPECT_EQ(p.At(59, 2), "ENTREGAR PELA MANHA");
    EXPECT_EQ(p.At(60, 2), "OBSERVACAO DO GRUPO");

    // Any other sale of a catalogued product without a reduced base: the additional observations are not printed.
    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET VENDA_ORGAO_PUBLICO = 0");
    p = imprime();
    EXPECT_EQ(p.At(59, 2), "OBSERVACAO DO GRUPO");
    EXPECT_FALSE(p.Contains("ENTREGAR"));

    // A reduced base: a line for each rate with its summed base.
    ObservacaoIcms(*this, "BASE REDUZIDA EM 10 POR CENTO", 10);
    Sql("INSERT INTO TALVO_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA, "
        "CODIGO_TIPO_IMPOSTO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO) VALUES (9111, 911, 1, 446.40, 12, 53.57)");
    p = imprime();
    EXPECT_EQ(p.At(59, 2), "Base Calc.Reduzida12%.R$");
    EXPECT_EQ(p.At(59, 29), "    446,40");
    EXPECT_EQ(p.FontAt(59, 29), TFonte(comp17));
    EXPECT_FALSE(p.Contains("ENTREGAR"));
    EXPECT_EQ(p.At(60, 2).left(10), "BASE REDUZ");

    // Typed goods outside the catalogue print the additional observations, in pieces of 70.
    Sql("DELETE FROM TALVO_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET CODIGO_PRODUTO = 99999 WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = RPAD('A', 150, 'A') || 'FIM' WHERE "
        "SEQUENCIAL_NOTA_SAIDA = 911");
    p = imprime();
    EXPECT_EQ(p.At(59, 2), QString(70, 'A'));
    EXPECT_EQ(p.At(60, 2), QString(70, 'A'));
    EXPECT_EQ(p.At(61, 2), "AAAAAAAAAAFIM");
    EXPECT_EQ(p.At(62, 2), "");
}

TEST_F(AvulsaAnsbrook, TaxNumbersPrintAsTheirKindAsks)
{
    struct Caso {
        const char* transportadora;
        const char* impressa;
    };
    // A number without digits, which before stopped the print with a conversion error, prints as it is stored.
    for (const Caso& c :
         {Caso{"26541839000120", "26.541.839/0001-20"}, Caso{".", "."}, Caso{"", ""}, Caso{"ISENTO", "ISENTO"}}) {
        SCOPED_TRACE(c.transportadora);
        Sql(QString("UPDATE TALVO_VEN.TRANSPORTADORA SET CGC = '%1' WHERE SEQUENCIAL_TRANSPORTADORA = 301")
                .arg(c.transportadora));
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F'");
        ImprimeAnsbrook({910});
        EXPECT_EQ(Pagina().At(52, 65), c.impressa);
    }

    Sql("UPDATE TALVO_FIN.CLIENTE SET TIPO_PESSOA = 'E' WHERE CODIGO_CLIENTE = 104");
    ImprimeAnsbrook({911});
    EXPECT_EQ(Pagina().At(14, 53), "00.000.000/0000-00");
    EXPECT_EQ(Pagina().At(18, 53), "ISENTO");
    Sql("UPDATE TALVO_FIN.CLIENTE SET TIPO_PESSOA = 'F', CGC = '12345678909' WHERE CODIGO_CLIENTE = 104");
    ImprimeAnsbrook({911});
    EXPECT_EQ(Pagina().At(14, 53), "123.456.789-09");
}

TEST_F(AvulsaAnsbrook, CorvalePlacesObservationRowsAndTheLongTextsUnderTheProducts)
{
    ComItens(3);
    ObservacaoIcms(*this, "PRIMEIRA OBSERVACAO DO GRUPO");
    ObservacaoIcms(*this, "SEGUNDA OBSERVACAO DO GRUPO");
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET CODIGO_PRODUTO = 2001, CODIGO_SITUACAO_TRIBUTARIA = '000' "
        "WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = RPAD('C', 299, 'C') || 'D', "
        "OBSERVACOES_ADICIONAIS = RPAD('A', 119, 'A') || 'B' || RPAD('X', 10, 'X'), PLACA_VEICULO = 'ABC1D23' "
        "WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    ImprimeCorvale({911});
    ASSERT_EQ(prints.Job().Pages.size(), 1u);
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.Lines, 96);
    EXPECT_EQ(p.Columns, 175);
    EXPECT_EQ(p.At(4, 110), "XX");
    EXPECT_EQ(p.At(4, 155), "000801");
    EXPECT_EQ(p.FontAt(4, 155), TFonte());
    EXPECT_EQ(p.At(11, 62), "5.101");
    EXPECT_EQ(p.At(15, 110), "37.450.928/0001-88");
    EXPECT_EQ(p.At(20, 152), "");
    EXPECT_EQ(p.At(25, 52), "    496,00");
    EXPECT_EQ(p.At(25, 90).size(), 10);
    // Three products, then the two observation rows' empty lines.
    EXPECT_EQ(p.At(31, 1), " 2001");
    EXPECT_EQ(p.At(31, 11), "ITEM 1");
    EXPECT_EQ(p.FontAt(31, 11), TFonte());
    EXPECT_EQ(p.At(31, 69), "       1,000");
    EXPECT_EQ(p.At(31, 145), "     10,00");
    EXPECT_EQ(p.At(33, 11), "ITEM 3");
    EXPECT_EQ(p.LineText(34).trimmed(), "");
    EXPECT_EQ(p.LineText(35).trimmed(), "");
    // The body observation in lines of 150 from the line after them, then the groups' observations.
    EXPECT_EQ(p.At(36, 1), QString(150, 'C'));
    EXPECT_EQ(p.At(37, 1), QString(149, 'C') + "D");
    QStringList grupos{p.At(38, 1), p.At(39, 1)};
    grupos.sort();
    EXPECT_EQ(grupos, (QStringList{"PRIMEIRA OBSERVACAO DO GRUPO", "SEGUNDA OBSERVACAO DO GRUPO"}));
    EXPECT_EQ(p.At(60, 145), "     30,00");
    EXPECT_EQ(p.At(63, 145), "    496,00");
    EXPECT_EQ(p.At(67, 2), "O PROPRIO");
    EXPECT_EQ(p.At(67, 89), "2");
    EXPECT_EQ(p.At(72, 90), "     20,00");
    // Additional observations: 60 and 60, the rest not printed.
    EXPECT_EQ(p.At(82, 26), QString(60, 'A'));
    EXPECT_EQ(p.At(83, 26), QString(59, 'A') + "B");
    EXPECT_FALSE(p.Contains("XXX"));
    EXPECT_EQ(p.At(90, 80), "Açougue Três Irmãos");
    EXPECT_EQ(p.At(90, 132), "ABC1D23");
    EXPECT_EQ(p.At(90, 151), "000801");
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaCorvale");
    EXPECT_EQ(Nota(911, "SITUACAO").AsString(), "I");
}

TEST_F(AvulsaAnsbrook, CorvaleCarriesOverSheetsAndAsksTheScreenFirst)
{
    ComItens(11);
    ComServicos({10});
    ImprimeCorvale({911});
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    EXPECT_EQ(Pagina(0).At(41, 28), "A TRANSPORTAR....    100,00");
    EXPECT_EQ(Pagina(0).At(60, 3), "**********");
    EXPECT_EQ(Pagina(0).At(90, 80), "Açougue Três Irmãos");
    EXPECT_EQ(Pagina(0).At(90, 151), "000801");
    EXPECT_EQ(Pagina(0).At(89, 153), "Folha 01 / 02");
    EXPECT_EQ(Pagina(1).At(20, 152).size(), 8);
    EXPECT_EQ(Pagina(1).At(31, 8), "DE TRANSPORTE ..... 100,00");
    EXPECT_EQ(Pagina(1).At(32, 11), "ITEM 11");
    EXPECT_EQ(Pagina(1).At(45, 8), "SERVICO 1");
    EXPECT_EQ(Pagina(1).FontAt(45, 8), TFonte(comp12));
    EXPECT_EQ(Pagina(1).At(89, 153), "Folha 02 / 02");
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaCorvaleTransporte");

    // A previewed job, whose print button stays active, marks nothing.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F'");
    prints.Confirm();
    prints.Confirm();
    ImprimeNotaAvulsaCorvale(tela, rd);
    ASSERT_TRUE(prints.Last().Previewed);
    EXPECT_TRUE(prints.Last().CanPrint);
    EXPECT_EQ(Nota(911, "SITUACAO").AsString(), "F");

    // The screen's print dialog declined: no set-up, no job.
    const std::size_t saidas = prints.Outputs.size();
    prints.Cancel();
    ImprimeNotaAvulsaCorvale(tela, rd);
    EXPECT_EQ(prints.Outputs.size(), saidas);
    EXPECT_FALSE(rd.Aberto());
}
