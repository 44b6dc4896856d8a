// Printing a standalone service invoice from the host, through Varnok's layout.
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDocSetaChaveNFSe.h"
#include "frame/Consultas.h"
#include "host/edoc/ServicosEdocExemplo.h"
#include "host/notas/U_NotasServico.h"
#include "platform/core/Desktop.h"
#include "platform/core/Event.h"
#include "testing/BareDesktop.h"
#include "testing/HostTest.h"
#include "testing/Pdf.h"
#include "testing/Peers.h"
#include "testing/RecordingDesktop.h"
#include "testing/SharedData.h"

namespace {

class NotasServico : public HostTest {};

} // namespace

TEST_F(NotasServico, PrintsTheChosenInvoiceAndShowsItAuthorised)
{
    // Its services typed as rendered to another state.
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET CODIGO_NATUREZA_OPERACAO = 6933 WHERE SEQUENCIAL_NOTA_SAIDA = 900");
    // Checks inside the block see the live form; those on the printed pages come after it has
    // closed.
    Open<TF_NotasServico>("Notas avulsas de serviço", [&](TF_NotasServico& form) {
        user.Screenshot(form);
        user.PickRow(form.Grid, {"NOTA_SAIDA", 88});
        prints.Confirm();
        user.Click(form.B_Imprimir);
        // No row is picked again here: Imprime reread the list and went back to the printed
        // invoice, so the current row already shows the new status.
        EXPECT_EQ(form.Q_Lista["SITUACAO"].AsString(), "Autorizada");
        user.Click(form.B_Sair);
    });
    EXPECT_EQ(prints.Job().Pages.at(0).At(13, 140), "88");
    // The expected name is read from the table rather than typed in, so the check follows the
    // sample data. The cell is trimmed because the form's field may be wider than the name.
    EXPECT_EQ(prints.Job().Pages.at(0).At(13, 2).trimmed(),
              Scalar("SELECT NOME FROM TALVO_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = 6933").AsString());
    EXPECT_EQ(prints.Job().Pages.at(0).At(13, 42), "6933");
    EXPECT_EQ(prints.Job().Pages.at(0).At(22, 31).trimmed(), "LOCACAO DE CAMARA FRIA");
}

TEST_F(NotasServico, TheChosenInvoicesNFSeOpensOnTheConsolesServiceTab)
{
    Open<TF_NotasServico>("Notas avulsas de serviço", [&](TF_NotasServico& form) {
        // An invoice printed on paper only has no NFS-e to manage.
        user.PickRow(form.Grid, {"NOTA_SAIDA", 4461});
        // The expected message is registered first, since the refusal comes up during the click
        // itself.
        user.Expect("A nota de serviço escolhida não tem NFS-e.");
        user.Click(form.B_NFSe);

        user.PickRow(form.Grid, {"NOTA_SAIDA", 88});
        // The block only runs once the console opens, which happens at the Alt+N below; AbreNFSe
        // gets control back when the block closes it.
        user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& console) {
            EXPECT_TRUE(console.TabSheetNFSe.TabVisible());
            EXPECT_FALSE(console.TabSheetRomaneio.TabVisible());
            // A single record shows that the console narrowed its list to the key AbreNFSe stored.
            // That key is 900, the internal one; 88 is only the number printed on the invoice.
            ASSERT_EQ(console.Q_NFSe.RecordCount(), 1);
            EXPECT_EQ(console.Q_NFSe["ID_NOTA_FISCAL"].AsInteger(), 900);
            EXPECT_EQ(console.Q_NFSe["SEQUENCIAL_NOTA_SAIDA"].AsInteger(), 900);
            EXPECT_EQ(console.Q_NFSe["VALOR_TOTAL"].AsString(), "2380");
            user.Screenshot(console, "NotasServico_nfse");
            user.Close(console);
        });
        // Alt+N is the shortcut that the ampersand in the caption "&NFS-e" gives the button, so
        // this covers the keyboard way to AbreNFSe.
        user.Press(Qt::Key_N, Qt::AltModifier);
        EXPECT_EQ(form.Q_Lista["NOTA_SAIDA"].AsInteger(), 88);
        user.Click(form.B_Sair);
    });
}

TEST_F(NotasServico, TheHeadOfficesInvoiceInTypingIsSentAuthorisedAndPreviewedAsItsNFSe)
{
    REQUIRE_SHARED("fiscal");
    TrustPeers();
    // Held until the end of the test, because the last checks ask its server what it received.
    const ServicosEdocExemplo servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa"));
    // A workstation without a program for PDF: the system's own preview shows the document.
    BareDesktop mesa;
    // Replaces the current desktop for this scope only. The replacement is declared before the
    // swap, so it is still alive when the swap is undone.
    const Temporarily<Desktop*> troca{Desktop::Current, &mesa};
    Open<TF_NotasServico>("Notas avulsas de serviço", [&](TF_NotasServico& form) {
        user.PickRow(form.Grid, {"NOTA_SAIDA", 188});
        user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& console) {
            ASSERT_EQ(console.Q_NFSe.RecordCount(), 1);
            // Registered ahead of the send so that the dialog finds an answer waiting; the test
            // cancels it and the invoice must still end up authorised.
            user.ExpectModal<TF_eDocSetaChaveNFSe>(
                [&](TF_eDocSetaChaveNFSe& dialogo) { user.Click(dialogo.B_Cancela); });
            // The send resolves the batch that it sent.
            user.Click(console.btnEnvia);
            const QString log = console.RichProgresso.Text();
            EXPECT_FALSE(log.contains("Host não configurado")) << log.toStdString();
            // The status is read from the database and not from the screen, with the console's log
            // attached so that a failure shows how far the send got.
            EXPECT_EQ(SelectValue("SELECT SITUACAO FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 9088").AsString(),
                      "A")
                << log.toStdString();
            EXPECT_EQ(console.Q_NFSe["VALOR_TOTAL"].AsString(), "900");
            user.Screenshot(console, "NotasServico_nfse_autorizada");
            // The preview works on ticked rows, so the invoice is ticked first.
            user.Click(console.btnSelecionarTodos);
            user.Click(console.btnPreview);
            // The tick stays, as after an NF-e preview, so that the invoice can be printed or mailed next.
            EXPECT_EQ(console.GridNFSe.Rows().at(0)["SEL"].AsInteger(), 1);
            user.Close(console);
        });
        user.Press(Qt::Key_N, Qt::AltModifier);
        user.Click(form.B_Sair);
    });
    ASSERT_EQ(prints.Outputs.size(), 1u);
    EXPECT_TRUE(prints.Last().Previewed);
    // The file takes the invoice's number, 188, and not its document key, 9088.
    EXPECT_EQ(prints.Last().SavedName, "NFS-e 188.pdf");
    const PdfReader pdf = PdfReader::FromFile(prints.Last().File);
    pdf.SavePictures("nfse-188");
    ASSERT_EQ(pdf.PageCount(), 1);
    // The invoice's own data, as the sample holds it: the head office serves customer 104, 15 × 60,00 at 5 % ISS.
    const auto empresa = CriaQuery("SELECT RAZAO_SOCIAL, CIDADE FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
    const QString tomador =
        SelectValue("SELECT RAZAO_SOCIAL FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 104").AsString();
    // Runs of spaces and line breaks become one space, so a table row can be matched as one text,
    // such as "LOCACAO DE CAMARA FRIA 15 60,00 900,00".
    const QString texto = pdf.Text().simplified();
    // The amounts follow from one item: 15 × 60,00 gives 900,00, and 5 % of that is the 45,00 of
    // tax.
    for (const QString& esperado :
         {QString("NOTA FISCAL DE SERVIÇOS ELETRÔNICA - NFS-e"),
          "PREFEITURA MUNICIPAL DE " + empresa["CIDADE"].AsString().toUpper(), empresa["RAZAO_SOCIAL"].AsString(),
          QString("48.217.365/0001-07"), tomador, QString("37.450.928/0001-88"), QString("RPS nº 188, série U"),
          QString("LOCACAO DE CAMARA FRIA 15 60,00 900,00"), QString("900,00 900,00 5,00% 45,00 Não 900,00"),
          QString("LOCACAO AVULSA DE CAMARA FRIA."), QString("SEM VALOR FISCAL")})
        EXPECT_CONTAINS(texto, esperado);
    // The number under which the server authorised it, and its verification code, are those it keeps.
    const auto recebidos = servicos.servidor->Servicos();
    // Exactly one document reached the server, so the send was not repeated. Its id is the key
    // whose status was checked above, which ties the printed protocol and date to this invoice.
    ASSERT_EQ(recebidos.size(), 1);
    EXPECT_EQ(recebidos.first().id, "9088");
    EXPECT_CONTAINS(texto, recebidos.first().protocolo);
    EXPECT_CONTAINS(texto, recebidos.first().dataAutorizacao);
}
