// What a new user of the sample company meets first in "Notas de entrada", as the host starts it.
#include "host/compras/tests/CaminhoCompras.h"

#include "frame/rotinas/Rotinas.h"
#include "platform/core/Encoding.h"
#include "purchasing/notas/divergencias/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "purchasing/notas/importacao/U_Dados_XML_Novo.h"
#include "testing/BareDesktop.h"
#include "testing/Judges.h"
#include "testing/Pdf.h"

namespace {

class AmostraCompras : public CaminhoCompras {
protected:
    static constexpr int Recebida = 1842;

    /// The head office's row of the packaging supplier's note in the tab of received documents.
    static RowOf Linha() { return {"NNF", Recebida}; }

    /// Imports the packaging supplier's note that the screen shows, at today's entry date in category 1: it is told
    /// imported and opens in the editor.
    void ImportaAsCaixas(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela)
    {
        user.TypeAndLeave(tela.edt_Data, FormatDateTime("dd/mm/yyyy", Today()));
        user.TypeAndLeave(tela.edt_CategoriaEntrada, "1");
        user.Expect("Documento " + tela.L_Documento.Caption() + " - Dados Importados com sucesso.");
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>(
            [&](TF_Nota_Entrada_Detalhe_Novo& editor) { user.Close(editor); });
        user.Click(tela.B_Grava);
    }

    /// The date of issue of the stored note of `chave`, as its issuer wrote it, whose month its key bears.
    static TDateTime EmissaoDoXml(const QString& chave)
    {
        const QString dhEmi =
            XmlDocument::Parse(
                SelectValue("SELECT ARQUIVO_XML FROM TALVO_FIS.MDE_XMLNFE WHERE CHAVE = :C", {{"C", chave}}).AsString())
                .Find("dhEmi")
                .Text();
        return EncodeDate(dhEmi.left(4).toInt(), dhEmi.mid(5, 2).toInt(), dhEmi.mid(8, 2).toInt());
    }
};

} // namespace

TEST_F(AmostraCompras, TheOpenNotesHeaderIsSavedWithTheKeyThatTheSampleGaveIt)
{
    const QString chave = IncomingInvoiceKey(1801);
    Open<TF_Nota_Entrada_Novo>("Notas de entrada", [&](TF_Nota_Entrada_Novo& lista) {
        user.Click(lista.btnLocaliza);
        user.PickRow(lista.grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", 101});
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
            user.TypeAndLeave(editor.Cabecalho.DBEdit4, "1801");
            // The note has no items yet, which the save shows; the key agrees with it, and the editor closes.
            for (int vez = 0; vez < 2; ++vez)
                user.ExpectModal<TF_Consulta_Divergencia_Detalhe_Novo>(
                    [&](TF_Consulta_Divergencia_Detalhe_Novo& divergencias) { user.Close(divergencias); });
            user.Expect("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", Answer::Yes);
            user.Click(editor.B_Grava);
        });
        user.Click(lista.B_Altera);
        user.Close(lista);
    });
    EXPECT_EQ(SelectValue("SELECT CHAVE_ACESSO_NFE FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 101"),
              chave);
    // The key is the authority's: its state, month and issuer are those of the note.
    EXPECT_EQ(ValidaChaveAcesso(chave, {.CodigoUF = 50,
                                        .CpfCnpj = "57913026000148",
                                        .Numero = 1801,
                                        .Serie = 1,
                                        .Modelo = 55,
                                        .Emissao = Today() - 3}),
              "");
}

TEST_F(AmostraCompras, TheReceivedNfeIsListedAsItsSummaryManifestedDownloadedWholeAndItsDanfeShown)
{
    // A workstation with no PDF viewer: the DANFE is shown in the system's own preview.
    BareDesktop mesa;
    const Temporarily troca{Desktop::Current, static_cast<Desktop*>(&mesa)};
    Open<TF_Nota_Entrada_Novo>("Notas de entrada", [&](TF_Nota_Entrada_Novo& lista) {
        // Today's documents, as the tab opens.
        user.OpenTab(lista.tsImportacaoXML);
        user.Click(lista.btnLocaliza);
        TDBGrid& grade = lista.grd_ImportacaoXml;
        EXPECT_EQ(CellOf(grade, Linha(), "NOMEEMITENTE").text, "Embalagens Guapuruvu Ltda");
        EXPECT_EQ(CellOf(grade, Linha(), "VALORTOTAL").text, "1.960,00");
        EXPECT_EQ(CellOf(grade, Linha(), "XML").text, "Não");

        // Until the company says that it knows of the note, the authority gives its summary alone.
        user.ClickCell(grade, Linha(), "NNF");
        user.Expect("Arquivo de importação não disponivel no eDoc no momento.");
        user.Click(lista.btnForcarDownloadXML);
        EXPECT_EQ(CellOf(grade, Linha(), "XML").text, "Não");

        user.ClickCell(grade, Linha(), "Check");
        user.ExpectModal<TF_Notas_Destinadas_Mde>([&](TF_Notas_Destinadas_Mde& dialogo) {
            user.Pick(dialogo.ComboBox1, "Conhecimento da Operação");
            user.Click(dialogo.B_OK);
        });
        user.Click(lista.b_mde);
        EXPECT_EQ(lista.redtResultado.Lines().last(), "Operação executada com sucesso!");

        user.ClickCell(grade, Linha(), "NNF");
        user.Click(lista.btnForcarDownloadXML);
        EXPECT_EQ(CellOf(grade, Linha(), "XML").text, "Sim");
        EXPECT_EQ(lista.redtResultado.Lines().last(),
                  "XML baixado do eDoc. Chave de acesso: " + lista.Q_ImportaXML["CHAVE"].AsString());
        user.Screenshot(lista, "TF_Nota_Entrada_Novo_recebida");

        // It is imported as any supplier's note: its box is a code learned before.
        user.ClickCell(grade, Linha(), "Check");
        user.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>([&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
            EXPECT_EQ(tela.L_Documento.Caption(), "1842");
            user.TypeAndLeave(tela.edt_Data, FormatDateTime("dd/mm/yyyy", Today()));
            user.TypeAndLeave(tela.edt_CategoriaEntrada, "1");
            EXPECT_EQ(ColumnTexts(tela.cxGrid1, "ProdutoPara"), QStringList{"963"});
            user.Screenshot(tela, "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo_recebida");

            // Its DANFE comes from the head office's XML store, under the account of the company's parameters.
            user.Click(tela.btnPreview);
            ASSERT_FALSE(prints.Outputs.empty());
            EXPECT_TRUE(prints.Last().Previewed);
            const PdfReader danfe = PdfReader::FromFile(prints.Last().File);
            danfe.SavePictures("AmostraCompras_danfe_recebida");
            EXPECT_TRUE(danfe.Text().contains("EMBALAGENS GUAPURUVU", Qt::CaseInsensitive))
                << danfe.Text().toStdString();
            EXPECT_TRUE(danfe.Text().contains("1.960,00")) << danfe.Text().toStdString();

            user.Expect("Documento 1842 - Dados Importados com sucesso.");
            user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
                EXPECT_EQ(editor.MainTable["TOTAL_PRODUTOS"].DisplayText(), "1.960,00");
                user.Close(editor);
            });
            user.Click(tela.B_Grava);
        });
        user.Click(lista.b_importa_nota);

        // The imported note is the company's incoming invoice, imported, with no NF-e record of the company's: the
        // e-document console has nothing of it to manage.
        user.OpenTab(lista.tsNotasEntrada);
        // It was closed as it was saved.
        user.Click(lista.CkbFechadas);
        user.Click(lista.btnLocaliza);
        user.PickRow(lista.grd_NotasEntrada, {"NOTA_ENTRADA", Recebida});
        EXPECT_EQ(CellOf(lista.grd_NotasEntrada, {"NOTA_ENTRADA", Recebida}, "IMPORTADA_D").text, "Sim");
        user.Screenshot(lista, "TF_Nota_Entrada_Novo_importada");
        user.Expect("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!");
        user.Click(lista.BtneDoc);
        user.Close(lista);
    });

    // What was stored is the supplier's signed note to the head office, under a key of the month of its issue, as the
    // supplier wrote it.
    const QString chave =
        SelectValue("SELECT CHAVE FROM TALVO_FIS.MDE_CONSULTARETORNO WHERE CODIGO_EMPRESA = 1 AND NNF = :N",
                    {{"N", Recebida}})
            .AsString();
    const QString xml =
        SelectValue("SELECT ARQUIVO_XML FROM TALVO_FIS.MDE_XMLNFE WHERE CHAVE = :C", {{"C", chave}}).AsString();
    EXPECT_EQ(ValidaChaveAcesso(chave, {.CodigoUF = 35,
                                        .CpfCnpj = "44068371000180",
                                        .Numero = Recebida,
                                        .Serie = 1,
                                        .Modelo = 55,
                                        .Emissao = EmissaoDoXml(chave)}),
              "");
    const QString arquivo = TestPath("recebida.xml");
    WriteTextFile(arquivo, xml, Encoding::Utf8);
    EXPECT_TRUE(SchemaAccepts(arquivo, SharedPath("fiscal/schemas/nfe/procNFe_v4.00.xsd")));
    EXPECT_TRUE(SignatureAccepts(arquivo, "infNFe"));
    const XmlDocument nota = XmlDocument::Load(ReadFile(arquivo));
    EXPECT_EQ(nota.Find("dest").Find("CNPJ").Text(), "48217365000107");
    EXPECT_EQ(nota.Find("infProt").Find("cStat").Text(), "100");
    // The branch is not its recipient.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIS.MDE_CONSULTARETORNO WHERE CODIGO_EMPRESA = 2 AND NNF = :N",
                          {{"N", Recebida}})
                  .AsInteger(),
              0);
}

TEST_F(AmostraCompras, TheKeyThatTheReadmeNamesBringsTheSuppliersNoteThroughDadosXml)
{
    static constexpr char ChaveDoReadme[] = "35261244068371000180550010000018431184318437";
    EXPECT_EQ(servicos.chaveGuardada, ChaveDoReadme);
    Open<TF_Nota_Entrada_Novo>("Notas de entrada", [&](TF_Nota_Entrada_Novo& lista) {
        user.ExpectModal<TF_Dados_XML_Novo>([&](TF_Dados_XML_Novo& dialogo) {
            user.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(
                [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
                    EXPECT_EQ(tela.L_Documento.Caption(), "1843");
                    EXPECT_EQ(tela.L_Remetente.Caption(), "Embalagens Guapuruvu Ltda");
                    EXPECT_EQ(tela.CNPJDestinatario, "48217365000107");
                    // Imported, it closes as the note that the list's tab brings does.
                    ImportaAsCaixas(tela);
                });
            user.Type(dialogo.edt_ChaveAcesso, ChaveDoReadme);
            user.Click(dialogo.B_Importa);
            user.Close(dialogo);
        });
        user.Choose(lista.DadosXML1);
        user.Close(lista);
    });
    EXPECT_EQ(SelectValue("SELECT SITUACAO FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 1843").AsString(), "F");
}

// CONSULTA sees the documents and opens the source dialog, and is refused an import before any screen asks it
// anything.
TEST_F(AmostraCompras, OneWhoMayOnlyLookIsRefusedAnImportBeforeItIsAskedAnything)
{
    constexpr char Recusa[] = "Usuário sem permissão. Este usuário pode apenas consultar.";
    LoginAs("CONSULTA");
    NaImportacao([&](TF_Nota_Entrada_Novo& lista) {
        user.ClickCell(lista.grd_ImportacaoXml, {"CHAVE", Chave}, "Check");
        user.Expect(Recusa);
        user.Click(lista.b_importa_nota);
        user.Verify();

        user.ExpectModal<TF_Dados_XML_Novo>([&](TF_Dados_XML_Novo& dialogo) {
            user.Type(dialogo.edt_ChaveAcesso, servicos.chaveGuardada);
            user.Expect(Recusa);
            user.Click(dialogo.B_Importa);
            user.Verify();
            user.Close(dialogo);
        });
        user.Choose(lista.DadosXML1);
    });
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA IN (1687, 1843)").AsInteger(),
              0);
}

// The note of yesterday that the list shows from the first start, without its XML: the log says how to get it, and
// once manifested the forced download brings it whole, under a key of its own day, and it is imported as 1842 is.
TEST_F(AmostraCompras, YesterdaysNoteComesWholeOnceManifestedAndIsImported)
{
    const RowOf linha{"NNF", 1810};
    const QString ontem = FormatDateTime("dd/mm/yyyy", Today() - 1);
    Open<TF_Nota_Entrada_Novo>("Notas de entrada", [&](TF_Nota_Entrada_Novo& lista) {
        user.OpenTab(lista.tsImportacaoXML);
        user.TypeAndLeave(lista.cxDataInicial, ontem);
        user.Click(lista.btnLocaliza);
        TDBGrid& grade = lista.grd_ImportacaoXml;
        EXPECT_EQ(CellOf(grade, linha, "DTEMISSAO").text.left(10), ontem);
        EXPECT_EQ(CellOf(grade, linha, "XML").text, "Não");

        user.ClickCell(grade, linha, "Check");
        user.Click(lista.b_importa_nota);
        EXPECT_TRUE(lista.redtResultado.Lines().contains(
            "Para obter o XML, marque o documento, clique em \"Manifestação\" e envie \"Conhecimento da Operação\" (ou "
            "\"Confirmação da Operação\"); depois clique em \"Forçar importação do XML\" com o documento posicionado e "
            "gere a entrada de novo."))
            << lista.redtResultado.Lines().join('\n').toStdString();

        user.ClickCell(grade, linha, "Check");
        user.ExpectModal<TF_Notas_Destinadas_Mde>([&](TF_Notas_Destinadas_Mde& dialogo) {
            user.Pick(dialogo.ComboBox1, "Conhecimento da Operação");
            user.Click(dialogo.B_OK);
        });
        user.Click(lista.b_mde);
        user.ClickCell(grade, linha, "NNF");
        user.Click(lista.btnForcarDownloadXML);
        EXPECT_EQ(CellOf(grade, linha, "XML").text, "Sim");

        user.ClickCell(grade, linha, "Check");
        user.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>([&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
            EXPECT_EQ(tela.L_Documento.Caption(), "1810");
            ImportaAsCaixas(tela);
        });
        user.Click(lista.b_importa_nota);
        user.Close(lista);
    });
    EXPECT_EQ(SelectValue("SELECT SITUACAO FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 1810").AsString(), "F");
    EXPECT_EQ(ValidaChaveAcesso(IncomingNfeKey(1810), {.CodigoUF = 35,
                                                       .CpfCnpj = "44068371000180",
                                                       .Numero = 1810,
                                                       .Serie = 1,
                                                       .Modelo = 55,
                                                       .Emissao = EmissaoDoXml(IncomingNfeKey(1810))}),
              "");
}
