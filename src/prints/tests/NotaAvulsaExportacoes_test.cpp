// Every standalone-invoice layout on the sample's invoices 910 and 911, as the host's screen prints them, with its
// pages saved as pictures to be looked at.
#include "prints/tests/NotaAvulsa.h"

#include "testing/Pdf.h"
#include "testing/Rastro.h"

TEST_F(NotaAvulsa, EveryLayoutPrintsTheSampleInvoicesAndRecordsThem)
{
    tela.PropriedadeRural = 1;
    struct Layout {
        const char* nome;
        nota_saida::LayoutAvulsa rotina;
        bool confirma;          ///< a print dialog or a set-up to answer
        bool eSetup = false;    ///< the print dialog, then the set-up
        bool semPrevia = false; ///< the set-up proposes the preview, which marks nothing: it is switched off
    };
    for (const Layout& l : {Layout{"Tiller", ImprimeNotaAvulsaTiller, true},
                            Layout{"TillerNorte", ImprimeNotaAvulsaTillerNorte, true},
                            Layout{"Halvern", ImprimeNotaAvulsaHalvern, true},
                            Layout{"Lowmoor", ImprimeNotaAvulsaLowmoor, true},
                            Layout{"Vespra", ImprimeNotaAvulsaVespra, true},
                            Layout{"VespraQuarnby", ImprimeNotaAvulsaVespraQuarnby, true},
                            Layout{"VespraSelwyn", ImprimeNotaAvulsaVespraSelwyn, true},
                            Layout{"VespraContinuo", ImprimeNotaAvulsaVespraContinuo, true},
                            Layout{"VespraCalder", ImprimeNotaAvulsaVespraCalder, true},
                            Layout{"VespraTuvell", ImprimeNotaAvulsaVespraTuvell, true},
                            Layout{"DellowsFenwick", ImprimeNotaAvulsaDellowsFenwick, true},
                            Layout{"Orlesca", ImprimeNotaAvulsaOrlesca, false},
                            Layout{"OrlescaNovo", ImprimeNotaAvulsaOrlescaNovo, false},
                            Layout{"Pendry", ImprimeNotaAvulsaPendry, true},
                            Layout{"Trevane", ImprimeNotaAvulsaTrevane, true, true},
                            Layout{"Dunmere", ImprimeNotaAvulsaDunmere, true, true},
                            Layout{"DunmereCP", ImprimeNotaAvulsaDunmereCP, true},
                            Layout{"Ostrel", ImprimeNotaAvulsaOstrel, true},
                            Layout{"Feldis", ImprimeNotaAvulsaFeldis, true},
                            Layout{"Pelloth", ImprimeNotaAvulsaPelloth, true},
                            Layout{"Quellin", ImprimeNotaAvulsaQuellin, false},
                            Layout{"Ansbrook", ImprimeNotaAvulsaAnsbrook, false, false, true},
                            Layout{"Corvale", ImprimeNotaAvulsaCorvale, false, true, true},
                            Layout{"Gastrum", ImprimeNotaAvulsaGastrum, true},
                            Layout{"Tesmond", ImprimeNotaAvulsaTesmond, true},
                            Layout{"Mirbach", ImprimeNotaAvulsaMirbach, true}}) {
        SCOPED_TRACE(l.nome);
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F', NOTA_SAIDA = 700 + SEQUENCIAL_NOTA_SAIDA - 910 "
            "WHERE SEQUENCIAL_NOTA_SAIDA IN (910, 911)");
        prints.Outputs.clear();
        if (l.eSetup)
            prints.Confirm();
        if (l.semPrevia)
            prints.Confirm([](PrintQuestion& q) { q.Preview = false; });
        Imprime({910, 911}, l.rotina, l.confirma);
        ASSERT_EQ(prints.Outputs.size(), 1u);
        EXPECT_EQ(prints.Job().Pages.size(), 2u);
        EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "I");
        EXPECT_EQ(Nota(911, "SITUACAO").AsString(), "I");
        PdfReader(prints.Job().Document()).SavePictures("NotaAvulsa" + QString(l.nome));
    }
}

// The host may set its component to print straight to the printer's port; a layout that does not choose the print
// manager keeps the host's choice, and one that chooses it still goes through it.
TEST_F(NotaAvulsa, ALayoutThatDoesNotChooseThePrintManagerPrintsWhereTheHostSetItsComponentUp)
{
    tela.PropriedadeRural = 1;
    struct Layout {
        const char* nome;
        nota_saida::LayoutAvulsa rotina;
        int respostas;
        bool gerenciador = false;  ///< the layout sends its job through the print manager
        bool previa = false;       ///< the layout shows every job in the preview, to be printed from there
        bool propoePrevia = false; ///< the set-up proposes the preview, which is switched off
    };
    for (const Layout& l : {Layout{"Tiller", ImprimeNotaAvulsaTiller, 1},
                            Layout{"Halvern", ImprimeNotaAvulsaHalvern, 1},
                            Layout{"Vespra", ImprimeNotaAvulsaVespra, 1},
                            Layout{"VespraQuarnby", ImprimeNotaAvulsaVespraQuarnby, 1},
                            Layout{"VespraSelwyn", ImprimeNotaAvulsaVespraSelwyn, 1},
                            Layout{"Orlesca", ImprimeNotaAvulsaOrlesca, 0},
                            Layout{"OrlescaNovo", ImprimeNotaAvulsaOrlescaNovo, 0},
                            Layout{"Pendry", ImprimeNotaAvulsaPendry, 1, false, true},
                            Layout{"Trevane", ImprimeNotaAvulsaTrevane, 2},
                            Layout{"Ostrel", ImprimeNotaAvulsaOstrel, 1},
                            Layout{"Feldis", ImprimeNotaAvulsaFeldis, 1},
                            Layout{"Quellin", ImprimeNotaAvulsaQuellin, 0},
                            Layout{"Lowmoor", ImprimeNotaAvulsaLowmoor, 1, true},
                            Layout{"VespraContinuo", ImprimeNotaAvulsaVespraContinuo, 1, true},
                            Layout{"Dunmere", ImprimeNotaAvulsaDunmere, 2},
                            Layout{"DunmereCP", ImprimeNotaAvulsaDunmereCP, 1},
                            Layout{"Tesmond", ImprimeNotaAvulsaTesmond, 1, false, true},
                            Layout{"Gastrum", ImprimeNotaAvulsaGastrum, 1},
                            Layout{"Corvin", ImprimeNotaAvulsaCorvin, 1},
                            Layout{"Marlow", ImprimeNotaAvulsaMarlow, 1},
                            Layout{"Ansbrook", ImprimeNotaAvulsaAnsbrook, 0, true, false, true}}) {
        SCOPED_TRACE(l.nome);
        rd.UsaGerenciadorImpr = false;
        rd.PortaComunicacao = "LPT1";
        rd.OpcoesPreview.Preview = false;
        prints.Outputs.clear();
        for (int k = 1; k < l.respostas; ++k)
            prints.Confirm();
        if (l.propoePrevia)
            prints.Confirm([](PrintQuestion& q) { q.Preview = false; });
        Imprime({910}, l.rotina, l.respostas > 0);
        ASSERT_EQ(prints.Outputs.size(), 1u);
        EXPECT_EQ(prints.Last().Previewed, l.previa);
        if (!l.previa)
            EXPECT_EQ(prints.Last().Port, l.gerenciador ? QString() : QString("LPT1"));
        EXPECT_EQ(rd.UsaGerenciadorImpr, l.gerenciador);
    }
}

// A layout that records its invoices printed whether the job goes to paper or to the preview leaves the preview's
// print button active, so that what it recorded can be printed from there.
TEST_F(NotaAvulsa, APreviewThatRecordsItsInvoicesCanPrintThem)
{
    struct Layout {
        const char* nome;
        nota_saida::LayoutAvulsa rotina;
        int respostas;
    };
    for (const Layout& l :
         {Layout{"Dunmere", ImprimeNotaAvulsaDunmere, 2}, Layout{"DunmereCP", ImprimeNotaAvulsaDunmereCP, 1},
          Layout{"Gastrum", ImprimeNotaAvulsaGastrum, 1}, Layout{"Corvin", ImprimeNotaAvulsaCorvin, 1},
          Layout{"Marlow", ImprimeNotaAvulsaMarlow, 1}}) {
        SCOPED_TRACE(l.nome);
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F' WHERE SEQUENCIAL_NOTA_SAIDA = 910");
        rd.OpcoesPreview.Preview = true;
        prints.Outputs.clear();
        for (int k = 1; k < l.respostas; ++k)
            prints.Confirm();
        Imprime({910}, l.rotina);
        ASSERT_EQ(prints.Outputs.size(), 1u);
        EXPECT_TRUE(prints.Last().Previewed);
        EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "I");
        EXPECT_TRUE(prints.Last().CanPrint);
    }
}

// A layout reads the marked invoices on the side of its dialogs that its form's procedure gives: one that reads them
// first shows a database error there before asking anything; one that reads them once its set-up is answered reads
// nothing when the set-up is cancelled, and shows the error only after it.
TEST_F(NotaAvulsa, ALayoutReadsTheInvoicesBeforeOrAfterItsDialogsAsItsFormDoes)
{
    const QString notas = "NOTA_SAIDA.ORIGEM = 'M'";
    DefineClausulaIn(0, {910, 911});
    struct Layout {
        const char* nome;
        nota_saida::LayoutAvulsa rotina;
    };
    for (const Layout& l :
         {Layout{"Dunmere", ImprimeNotaAvulsaDunmere}, Layout{"DunmereCP", ImprimeNotaAvulsaDunmereCP},
          Layout{"Ansbrook", ImprimeNotaAvulsaAnsbrook}, Layout{"Corvale", ImprimeNotaAvulsaCorvale}}) {
        SCOPED_TRACE(l.nome);
        Rastro rastro(DatabaseSession());
        rastro.falha = notas;
        EXPECT_THROW(l.rotina(tela, rd), EDatabaseError);
        EXPECT_TRUE(prints.Questions.empty());
    }

    // Gastrum prints companies 3 and 7 on the Corvin and Marlow forms.
    for (const int empresa : {1, 3, 7}) {
        SCOPED_TRACE(empresa);
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = " + QString::number(empresa) +
            " WHERE SEQUENCIAL_NOTA_SAIDA IN (910, 911)");
        prints.Questions.clear();
        Rastro rastro(DatabaseSession());
        prints.Cancel();
        EXPECT_THROW(ImprimeNotaAvulsaGastrum(tela, rd), EAbort);
        EXPECT_FALSE(std::ranges::any_of(rastro.textos, [&](const QString& t) { return t.contains(notas); }));

        rastro.falha = notas;
        prints.Confirm();
        EXPECT_THROW(ImprimeNotaAvulsaGastrum(tela, rd), EDatabaseError);
        EXPECT_EQ(prints.Questions.size(), 2u);
        EXPECT_TRUE(prints.Outputs.empty());
    }
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "F");
}

// The layouts that tag their reading of the next number send the lock before it without a tag.
TEST_F(NotaAvulsa, TheReadingOfTheNextNumberCarriesTheLayoutsTagAndTheLockNone)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 1");
    struct Layout {
        const char* nome;
        nota_saida::LayoutAvulsa rotina;
        QString etiqueta;
    };
    for (const Layout& l : {Layout{"Gastrum", ImprimeNotaAvulsaGastrum, "/*PRG #6418*/"},
                            Layout{"Mirbach", ImprimeNotaAvulsaMirbach, "/*PRG# 4453*/"}}) {
        SCOPED_TRACE(l.nome);
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F' WHERE SEQUENCIAL_NOTA_SAIDA = 910");
        Rastro rastro(DatabaseSession());
        Imprime({910}, l.rotina);
        const auto enviou = [&](const QString& inicio) {
            return std::ranges::any_of(rastro.textos, [&](const QString& t) { return t.startsWith(inicio); });
        };
        EXPECT_TRUE(enviou("SELECT " + l.etiqueta + " MAX(SEQUENCIA_NOTA) + 1"));
        EXPECT_TRUE(enviou("BEGIN\n    LOCK TABLE"));
    }
}
