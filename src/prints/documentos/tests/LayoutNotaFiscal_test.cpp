/*
 * Drives the invoice layout list and its detail dialog through a simulated user, then checks the
 * database rows, the captured prints and the paper form kept per printer. A test registers its
 * answers first (ExpectModal for a dialog, Expect for a message) and only then makes the click
 * that brings them up. Handlers nest where one dialog opens another. The fixture supplies the
 * opened list and row 970, whose description collides with the one typed later.
 */
#include "prints/documentos/U_LayoutNotaFiscal.h"
#include "prints/documentos/U_LayoutNotaFiscalDetalhe.h"

#include "platform/print/Printer.h"
#include "testing/GridTexts.h"
#include "testing/Screen.h"

#include <QScopeGuard>

namespace {

const QString Modelo = R"(report "Nota" source=RBpp_NotaFiscal
title 8
  text 0 0 120 0 "NOTA FATURA DO LAYOUT"
detail 6
  text 0 0 120 0 "{NUMERO_DOCUMENTO}"
)";

struct LayoutNotaFiscal : ScreenTest {
    LayoutNotaFiscal()
    {
        // Another layout with the description that the new one will have.
        Sql("INSERT INTO TALVO_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO, LAYOUT) "
            "VALUES (970, 'FATURA', 'report \"Outro\"')");
    }

    // A member initialiser runs before the constructor body, so the list is already open when row
    // 970 is inserted.
    TF_LayoutNotaFiscal& lista = Open(F_LayoutNotaFiscal);

    // Line ends are brought to "\n" so that the stored text can be compared with Modelo, which has
    // no "\r".
    QString LayoutDe(int id) const
    {
        return SelectValue("SELECT LAYOUT FROM TALVO_FIS.LAYOUT_NOTA_FISCAL WHERE ID_LAYOUT_NOTA_FISCAL = :ID",
                           {{"ID", id}})
            .AsString()
            .replace("\r\n", "\n");
    }
};

} // namespace

TEST_F(LayoutNotaFiscal, ANewLayoutIsSavedAndItsModelWrittenIntoItsOwnRow)
{
    // Reading NEXTVAL uses up one number, so the row that B_Novo creates gets the following one:
    // if this reads 1001, the new row is 1002. Nothing else may draw from the sequence in between.
    const int novo = SelectValue("SELECT TALVO_FIS.SQ_LAYOUT_NOTA_FISCAL.NEXTVAL FROM DUAL").AsInteger() + 1;
    user.ExpectModal<TF_LayoutNotaFiscalDetalhe>([&](TF_LayoutNotaFiscalDetalhe& detalhe) {
        // Typed in lower case and expected in upper case below, which makes it equal to the
        // description of row 970. A save that looked its row up by description could then hit the
        // wrong one.
        user.TypeAndLeave(detalhe.DBEditDescricao, "fatura");
        user.ExpectModal<TF_GeradorRelatorios>([&](TF_GeradorRelatorios& gerador) {
            EXPECT_EQ(gerador.mmModelo.Text(), "") << "a new layout starts blank";
            user.Type(gerador.mmModelo, Modelo);
            user.Click(gerador.B_Visualizar);
            user.Screenshot(gerador);
            // Cancel keeps the editor; Yes saves and closes it.
            user.Expect("Deseja salvar as alterações?", Answer::Cancel);
            // This close meets the Cancel answer, so the editor is still there for the second
            // close, which meets Yes.
            user.Close(gerador);
            user.Expect("Deseja salvar as alterações?", Answer::Yes);
            user.Close(gerador);
        });
        user.Screenshot(detalhe);
        user.Click(detalhe.B_AbrirArquivo);
        user.Close(detalhe);
    });
    user.Click(lista.B_Novo);

    EXPECT_EQ(SelectValue("SELECT DESCRICAO FROM TALVO_FIS.LAYOUT_NOTA_FISCAL WHERE ID_LAYOUT_NOTA_FISCAL = :ID",
                          {{"ID", novo}})
                  .AsString(),
              "FATURA");
    EXPECT_EQ(LayoutDe(novo), Modelo);
    EXPECT_EQ(LayoutDe(970), "report \"Outro\"") << "the other layout of that description is untouched";
    // An ASSERT, because Last() below needs an output to exist. The single preview click accounts
    // for the one expected.
    ASSERT_EQ(prints.Outputs.size(), 1u);
    EXPECT_TRUE(prints.Last().Text().contains("NOTA FATURA DO LAYOUT"));

    // Opened again, the editor shows the model of this layout; closed without changes it asks nothing.
    user.ExpectModal<TF_LayoutNotaFiscalDetalhe>([&](TF_LayoutNotaFiscalDetalhe& detalhe) {
        user.ExpectModal<TF_GeradorRelatorios>([&](TF_GeradorRelatorios& gerador) {
            EXPECT_EQ(gerador.mmModelo.Text().replace("\r\n", "\n"), Modelo);
            user.Close(gerador);
        });
        user.Click(detalhe.B_AbrirArquivo);
        user.Close(detalhe);
    });
    user.PickRow(lista.cxGrid1, {"ID_LAYOUT_NOTA_FISCAL", novo});
    user.Click(lista.B_Altera);
    EXPECT_EQ(LayoutDe(novo), Modelo);
}

TEST_F(LayoutNotaFiscal, TheListsTitlesStandCentredOverTheirColumns)
{
    for (const QString& coluna : {"ID_LAYOUT_NOTA_FISCAL", "DESCRICAO"}) {
        const auto [esquerda, direita] = TitleMargins(lista.cxGrid1, coluna);
        // Up to 2 of difference passes, as an odd remainder cannot be split evenly: margins 10 and
        // 12 pass, 10 and 13 fail.
        EXPECT_LE(std::abs(esquerda - direita), 2) << coluna.toStdString() << ": " << esquerda << " | " << direita;
    }
    user.Screenshot(lista);
}

TEST_F(LayoutNotaFiscal, WithoutADescriptionTheEditorDoesNotOpenButTheNewRowIsSaved)
{
    const int novo = SelectValue("SELECT TALVO_FIS.SQ_LAYOUT_NOTA_FISCAL.NEXTVAL FROM DUAL").AsInteger() + 1;
    user.ExpectModal<TF_LayoutNotaFiscalDetalhe>([&](TF_LayoutNotaFiscalDetalhe& detalhe) {
        // Only the message is registered here, with no handler for TF_GeradorRelatorios, and the
        // detail dialog must remain visible after it.
        user.Expect("É necessário preencher o campo Descrição! Por favor, verifique!");
        user.Click(detalhe.B_AbrirArquivo);
        EXPECT_TRUE(detalhe.Visible());
        user.Close(detalhe);
    });
    user.Click(lista.B_Novo);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIS.LAYOUT_NOTA_FISCAL WHERE ID_LAYOUT_NOTA_FISCAL = :ID AND "
                          "DESCRICAO IS NULL AND LAYOUT IS NULL",
                          {{"ID", novo}})
                  .AsInteger(),
              1);
}

TEST_F(LayoutNotaFiscal, APaperFormIsKeptForTheCurrentPrinterAndReplacedByName)
{
    const QString anterior = CurrentPrinter();
    SetCurrentPrinter("Matricial do Faturamento");
    // Puts the previous printer back however the test ends, so that later tests do not inherit
    // this one.
    const auto volta = qScopeGuard([&] { SetCurrentPrinter(anterior); });
    EXPECT_EQ(TF_LayoutNotaFiscal::FormularioSelecionado(), PaperSize::A4());
    // The sizes given here are a tenth of those in PaperSize: 18 reads back as 180.
    lista.SetCustomForm("Custom", 18, 18);
    EXPECT_EQ(TF_LayoutNotaFiscal::FormularioSelecionado(), (PaperSize{180, 180}));
    lista.SetCustomForm("Custom", 21, 15);
    EXPECT_EQ(TF_LayoutNotaFiscal::FormularioSelecionado(), (PaperSize{210, 150}));
    EXPECT_EQ(TF_LayoutNotaFiscal::FormularioSelecionado("Outra"), PaperSize::A4());

    EXPECT_ERROR(lista.SetFormToPrinter("Nenhum"), "Falha no WinSpool.SetPrinter().");
    // A second form is added so that choosing "Custom" has to find it by name. It comes back as
    // 210 by 150, the later of its two definitions.
    lista.SetCustomForm("Etiqueta", 10, 5);
    lista.SetFormToPrinter("Custom");
    EXPECT_EQ(TF_LayoutNotaFiscal::FormularioSelecionado(), (PaperSize{210, 150}));
}

TEST_F(LayoutNotaFiscal, TheSampleLayoutReadsTheInvoiceAsTheConsolesGiveIt)
{
    user.ExpectModal<TF_LayoutNotaFiscalDetalhe>([&](TF_LayoutNotaFiscalDetalhe& detalhe) {
        user.ExpectModal<TF_GeradorRelatorios>([&](TF_GeradorRelatorios& gerador) {
            EXPECT_TRUE(gerador.mmModelo.Text().startsWith("report \"Nota Fatura\""));
            user.Click(gerador.B_Visualizar);
            user.Close(gerador);
        });
        user.Click(detalhe.B_AbrirArquivo);
        user.Close(detalhe);
    });
    // Row 50 is not inserted by this fixture; it has to be in the base data, with a model that
    // starts as the handler expects.
    user.PickRow(lista.cxGrid1, {"ID_LAYOUT_NOTA_FISCAL", 50});
    user.Click(lista.B_Altera);
    ASSERT_EQ(prints.Outputs.size(), 1u);
    EXPECT_TRUE(prints.Last().Text().contains("Total da nota:")) << prints.Last().Text().toStdString();
}
