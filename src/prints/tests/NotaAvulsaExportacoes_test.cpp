// Every standalone-invoice layout on the sample's invoices 910 and 911, as the host's screen prints them, with its
// pages saved as pictures to be looked at.
#include "prints/tests/NotaAvulsa.h"

#include "testing/Pdf.h"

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
