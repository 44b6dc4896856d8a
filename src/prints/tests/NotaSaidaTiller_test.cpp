#include "prints/tests/ImpressaoNota.h"

namespace {

struct Tiller : ImpressaoNota {
    Tiller() : ImpressaoNota("ex_impressao_nota_saida_tiller", ImprimeNotaSaidaTiller) {}
};

struct TillerNorte : ImpressaoNota {
    TillerNorte() : ImpressaoNota("ex_impressao_nota_saida_tillernorte", ImprimeNotaSaidaTillerNorte) {}
};

} // namespace

TEST_F(Tiller, PrintsTheRunInOneJobAndRecordsEachInvoice)
{
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'MERCADORIA RESFRIADA' WHERE SEQUENCIAL_PEDIDO = 7");
    auto& notas = Notas();
    // One answer is enough for two invoices, since the whole run is a single job.
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}, {"NUMERO_PEDIDO", 8}});

    ASSERT_EQ(prints.Outputs.size(), 1u);
    const auto& paginas = prints.Job().Pages;
    ASSERT_EQ(paginas.size(), 2u);
    const DotMatrixPage& primeira = paginas[0];
    EXPECT_EQ(primeira.At(3, 60), "XX");
    // The number is filled up with zeros to six places, so 1521 prints as 001521.
    EXPECT_EQ(primeira.At(3, 86), "001521");
    EXPECT_EQ(primeira.FontAt(3, 86), TFonte(normal));
    EXPECT_EQ(paginas[1].At(3, 86), "001522");
    EXPECT_EQ(primeira.At(8, 30), "5101");
    EXPECT_TRUE(primeira.At(8, 2).startsWith("5101-VENDA DE PRODUCAO DO ES"));

    // Two rows from line 19 in the condensed pitch; fewer than ten put the body observation on line 35.
    EXPECT_FALSE(primeira.At(20, 7).isEmpty());
    EXPECT_EQ(primeira.FontAt(20, 7), TFonte(comp12));
    EXPECT_TRUE(primeira.At(21, 7).isEmpty());
    EXPECT_EQ(primeira.At(35, 11), "MERCADORIA RESFRIADA");

    EXPECT_TRUE(primeira.LineText(57).trimmed().startsWith("GADO ABATIDO NO FRIGOIFICO TILLER LTDA"));
    EXPECT_EQ(primeira.At(58, 1), "BARRETOS/SP - CNPJ 12.345.678/0001-95");
    EXPECT_EQ(primeira.At(62, 54), "RG:");
    EXPECT_EQ(primeira.At(62, 86), "001521");

    EXPECT_EQ(Nota(7, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Nota(7, "SERIE").AsString(), "1");
    EXPECT_EQ(Nota(8, "NOTA_SAIDA").AsInteger(), 1522);
    // Recording also renames the titles after the new invoice number, with the instalment as
    // suffix.
    EXPECT_EQ(Titulos(7), (QStringList{"1521-01", "1521-02"}));
    EXPECT_EQ(Sequencia(), 1522);
}

TEST_F(Tiller, TheBodyObservationStartsByTheNumberOfRows)
{
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'CORPO' WHERE SEQUENCIAL_PEDIDO = 8");
    auto& notas = Notas();
    // Ten rows leave the line where they ended.
    for (auto [linhas, linha] : {std::pair{9, 35}, {10, 29}, {11, 36}, {12, 36}, {13, 37}}) {
        ComLinhas(8, linhas);
        prints.Confirm();
        // The same invoice is printed again on each pass without a reset. It takes a new number
        // every time, which does not matter here, as only the line of the text is checked.
        Imprime(notas, {{"NUMERO_PEDIDO", 8}});
        EXPECT_EQ(prints.Job().Pages.at(0).At(linha, 11), "CORPO") << linhas << " rows";
    }
}

TEST_F(Tiller, ANumberEndingInSixZerosIsSkippedAndPrintsItsLastSixDigits)
{
    // The next number, 2000000, is passed over, so the invoice is stored as 2000001 while the form
    // shows only 000001.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1999999");
    auto& notas = Notas();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}});

    const DotMatrixPage& pagina = prints.Job().Pages.at(0);
    EXPECT_EQ(pagina.At(3, 86), "000001");
    // Unlike the six-digit 1521, which is set in TFonte(normal), this longer number prints in the
    // default TFonte.
    EXPECT_EQ(pagina.FontAt(3, 86), TFonte{});
    EXPECT_EQ(Nota(7, "NOTA_SAIDA").AsInteger(), 2000001);
}

TEST_F(Tiller, AReprintTakesANewNumberAndIsRecordedAgain)
{
    auto& notas = Notas();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}});
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}});

    // A second print does not reuse 1521: it draws 1522, and the invoice and both titles follow
    // it.
    EXPECT_EQ(prints.Job().Pages.at(0).At(3, 86), "001522");
    EXPECT_EQ(Nota(7, "NOTA_SAIDA").AsInteger(), 1522);
    EXPECT_EQ(Titulos(7), (QStringList{"1522-01", "1522-02"}));
}

// Twenty boxes of hamburgers at 78,00 the box weigh 64,8 kg: the line is worth 1.560,00, as the invoice counts it,
// not 64,8 times 78,00.
TEST_F(Tiller, ALineSoldByTheBoxPrintsItsOwnTotal)
{
    // The weight is set so that the wrong product would show: 64,8 x 78 is 5.054,40, whereas 20 x
    // 78 gives the 1.560,00 stored in TOTAL_ITEM.
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SAIDA SET CODIGO_UNIDADE_MEDIDA = 'CX', QUANTIDADE = 20, PESO_LIQUIDO = 64.8, "
        "VALOR_UNITARIO = 78, TOTAL_ITEM = 1560 WHERE SEQUENCIAL_NOTA_SAIDA = (SELECT SEQUENCIAL_NOTA_SAIDA FROM "
        "TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 8)");
    auto& notas = Notas();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 8}});

    const DotMatrixPage& pagina = prints.Job().Pages.at(0);
    EXPECT_EQ(pagina.At(19, 55), "CX");
    EXPECT_EQ(pagina.At(19, 83), "  1.560,00");
    EXPECT_EQ(prints.Job().Title, "Nota fiscal");
}

TEST_F(Tiller, ACancelledPrintDialogDoesNothing)
{
    auto& notas = Notas();
    // The refusal has to come before a number is drawn; otherwise the sequence would have a gap
    // with no printed form behind it.
    prints.Cancel();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}});
    EXPECT_TRUE(prints.Outputs.empty());
    EXPECT_EQ(Nota(7, "SITUACAO").AsString(), "F");
    EXPECT_EQ(Sequencia(), 1520);
}

TEST_F(TillerNorte, PlacesTheInvoiceAndItsDueDatesAboveTheSlaughterNote)
{
    auto& notas = Notas();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}});

    const DotMatrixPage& pagina = prints.Job().Pages.at(0);
    EXPECT_EQ(pagina.At(2, 60), "XX");
    EXPECT_EQ(pagina.At(2, 86), "001521");
    EXPECT_EQ(pagina.FontAt(2, 86), TFonte{});
    // The name is cut to 28 characters and so ends in "ESTABEL".
    EXPECT_EQ(pagina.At(7, 2), QString("VENDA DE PRODUCAO DO ESTABELECIMENTO").left(28));
    EXPECT_FALSE(pagina.At(23, 7).isEmpty());
    EXPECT_TRUE(pagina.At(22, 7).isEmpty());
    // The order is collected by boleto ("CO"): its two due dates.
    EXPECT_TRUE(pagina.At(55, 1).startsWith("Venc. "));
    // Four slashes are two dd/mm/yyyy dates, one for each of the order's titles.
    EXPECT_EQ(pagina.At(55, 1).count('/'), 4);
    EXPECT_EQ(pagina.FontAt(55, 1), TFonte(comp17));
    EXPECT_TRUE(pagina.LineText(56).trimmed().startsWith("GADO ABATIDO NO FRIGORIFICO TILLER LTDA"));
    EXPECT_EQ(pagina.At(61, 86), "001521");
    EXPECT_EQ(Nota(7, "NOTA_SAIDA").AsInteger(), 1521);
}

TEST_F(TillerNorte, WithoutSlaughterNoteTheDueDatesGoTwoLinesLower)
{
    // The category itself is renumbered and the invoice then pointed at it, so the invoice still
    // finds its category, now under a number that gets no slaughter note.
    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 210 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 210 WHERE SEQUENCIAL_PEDIDO = 7");
    auto& notas = Notas();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}});

    const DotMatrixPage& pagina = prints.Job().Pages.at(0);
    EXPECT_TRUE(pagina.At(57, 1).startsWith("Venc. "));
    EXPECT_TRUE(pagina.LineText(56).trimmed().isEmpty());
}

TEST_F(TillerNorte, ACancelledSetUpEndsTheCallAndASevenDigitNumberPrintsInFull)
{
    auto& notas = Notas();
    prints.Cancel();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}});
    EXPECT_EQ(Nota(7, "SITUACAO").AsString(), "F");

    Sql("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1999999");
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}});
    // This form does not skip the number ending in six zeros, nor cut it to six digits: 1999999 +
    // 1 prints and is stored as 2000000.
    EXPECT_EQ(prints.Job().Pages.at(0).At(2, 86), "2000000");
    EXPECT_EQ(Nota(7, "NOTA_SAIDA").AsInteger(), 2000000);
}

// The edition records every print, previewed or not: what its preview shows is recorded, and can be printed from
// there.
TEST_F(TillerNorte, APreviewIsRecordedAndCanBePrintedFromItsWindow)
{
    auto& notas = Notas();
    // Confirms the dialog with the preview chosen, so the output counts as previewed and the
    // recording is checked without a direct print.
    prints.ConfirmWithPreview();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}});

    ASSERT_TRUE(prints.Last().Previewed);
    EXPECT_TRUE(prints.Last().CanPrint);
    EXPECT_EQ(Nota(7, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Nota(7, "NOTA_SAIDA").AsInteger(), 1521);
}

// None of the three forms chooses the spacing or the print manager: each prints where, and as, the host set the
// component up, straight to its port here.
TEST_F(Tiller, TheFamilysFormsPrintWhereTheHostSetTheirComponentUp)
{
    // The fixture registers only its own routine; the other two have to be added before the
    // setting can choose them.
    AdicionaRotina("ex_impressao_nota_saida_tillernorte", ImprimeNotaSaidaTillerNorte);
    AdicionaRotina("ex_impressao_nota_saida_bramwick", ImprimeNotaSaidaBramwick);
    auto& notas = Notas();
    // The member pointer names the print component each form uses: RDprint4 for Tiller and RDprint
    // for the other two.
    for (auto [exportacao, impressora] : {std::pair{"ex_impressao_nota_saida_tiller", &TF_Nota_Faturada::RDprint4},
                                          {"ex_impressao_nota_saida_tillernorte", &TF_Nota_Faturada::RDprint},
                                          {"ex_impressao_nota_saida_bramwick", &TF_Nota_Faturada::RDprint}}) {
        SCOPED_TRACE(exportacao);
        Sql(QString("UPDATE TALVO.CONFIG_TALVO SET IMPRIME_NOTA_SAIDA = '%1'").arg(exportacao));
        TRDprint& rd = notas.*impressora;
        // Set again on every pass, because two of the forms share one component and a change left
        // by the first would hide behind the second.
        rd.UsaGerenciadorImpr = false;
        rd.PortaComunicacao = "LPT2";
        rd.TamanhoQteLPP = Oito;
        // Earlier passes' jobs are dropped so that the count of one below belongs to this form.
        prints.Outputs.clear();
        prints.Confirm();
        Imprime(notas, {{"NUMERO_PEDIDO", 7}});

        ASSERT_EQ(prints.Outputs.size(), 1u);
        EXPECT_EQ(prints.Last().Port, "LPT2");
        EXPECT_FALSE(rd.UsaGerenciadorImpr);
        EXPECT_EQ(rd.TamanhoQteLPP, Oito);
        EXPECT_EQ(rd.TamanhoQteLinhas, 66);
    }
}
