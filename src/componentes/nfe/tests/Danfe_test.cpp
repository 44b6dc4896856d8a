/*
 * Tests the printed form of the NF-e, the DANFE, at two levels. The Danfe tests mostly export a
 * note, a cancellation, a correction letter or a list of summaries to PDF and read the text,
 * barcodes and positions back from it. The DanfeDados tests stop earlier: they give XML to the
 * report data, call PopulaDataSet and check the fields of the resulting data sets. Small builders
 * supply the XML, and tests alter it by replacing fragments. Settings made on a fixture's nfe
 * object stay for the later exports of the same test, so the order of steps matters there.
 */
#include "componentes/kit/KitDadosRelatorio.h"
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/NFeUtils.h"
#include "componentes/nfe/danfe/KitNFeDanfe.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "platform/print/ReportSource.h"
#include "testing/Pdf.h"
#include "testing/SharedData.h"
#include "testing/nfe/NFeTest.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString Amostra(const QString& nome)
{
    return SharedPath("fiscal/samples/" + nome);
}

/// An authorised note of the test environment, changed by the replacements of its items' texts.
QString NotaAutorizada(const QStringList& itens)
{
    // Items are numbered from 1, and the number also goes into the code and the description: the
    // second one is P2, ITEM 2. Tests rely on these texts when they replace parts of an item.
    QString dets;
    for (qsizetype i = 0; i < itens.size(); ++i)
        dets += QString("<det nItem=\"%1\"><prod><cProd>P%1</cProd><xProd>ITEM %1</xProd><qCom>1.0000</qCom>"
                        "<vProd>10.00</vProd></prod><imposto>%2</imposto></det>")
                    .arg(i + 1)
                    .arg(itens[i]);
    // Both values go in with a single arg call, so a percent sign with a digit inside the items is
    // not taken for a placeholder. The key and the totals are fixed, whatever the items say: vNF
    // stays 10.00 and vICMSDeson 30.00.
    return QString("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe><infNFe versao=\"4.00\" "
                   "Id=\"NFe35240511222333000181550010000000011876543210\"><ide><natOp>VENDA</natOp><serie>1</serie>"
                   "<nNF>1</nNF><dhEmi>2024-05-02T10:11:12-03:00</dhEmi><tpImp>1</tpImp><tpEmis>1</tpEmis>"
                   "<tpAmb>2</tpAmb></ide>%1<total><ICMSTot><vICMSDeson>30.00</vICMSDeson><vNF>10.00</vNF>"
                   "</ICMSTot></total></infNFe></NFe><protNFe><infProt><cStat>%2</cStat><nProt>135240000000001"
                   "</nProt></infProt></protNFe></nfeProc>")
        .arg(dets, "100");
}

// The access key of nfe-3-items.xml. An event must carry this same key to be matched with that
// sample.
const QString ChaveDaAmostra = "26180875335849000115550010000016871192213331";

/// The cancellation of a note, as the authority registers it.
QString Cancelamento(const QString& chave)
{
    // The key goes into the event's Id and into both the request and the answer. The Id is ID, the
    // event type 110111, the key and the sequence in two digits. The protocol in detEvento is the
    // note's; the one in retEvento belongs to the cancellation and is the one looked for in the
    // print.
    return QString(
               "<procEventoNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><evento versao=\"1.00\">"
               "<infEvento Id=\"ID110111%1%2\"><cOrgao>26</cOrgao><tpAmb>1</tpAmb><CNPJ>75335849000115</CNPJ>"
               "<chNFe>%1</chNFe><dhEvento>2018-08-17T10:00:00-03:00</dhEvento><tpEvento>110111</tpEvento>"
               "<nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento><detEvento versao=\"1.00\"><descEvento>"
               "Cancelamento</descEvento><nProt>126180042806970</nProt><xJust>Pedido desfeito pelo cliente"
               "</xJust></detEvento></infEvento></evento><retEvento versao=\"1.00\"><infEvento><tpAmb>1</tpAmb>"
               "<cStat>135</cStat><xMotivo>Evento registrado e vinculado a NF-e</xMotivo><chNFe>%1</chNFe>"
               "<tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>2018-08-17T10:00:05-03:00"
               "</dhRegEvento><nProt>126180042900001</nProt></infEvento></retEvento></procEventoNFe>")
        .arg(chave, "01");
}

QString Resumo(int numero)
{
    // The number tells the summaries apart in key, name and protocol. It should have one digit,
    // which completes a protocol of 15. The amount has a single decimal on purpose, as the print
    // must show 1.234,50.
    return QString("<resNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><chNFe>%1</chNFe>"
                   "<CNPJ>75335849000115</CNPJ><xNome>FORNECEDOR %2</xNome><IE>306412330</IE>"
                   "<dhEmi>2018-08-16T16:28:18-03:00</dhEmi><tpNF>1</tpNF><vNF>1234.5</vNF><digVal>abc=</digVal>"
                   "<dhRecbto>2018-08-16T16:45:05-03:00</dhRecbto><nProt>12618004280697%2</nProt><cSitNFe>1</cSitNFe>"
                   "</resNFe>")
        .arg(ChaveDaNota(numero))
        .arg(numero);
}

// Adds to the common NF-e fixture an export that writes to one fixed PDF.
class Danfe : public NFeTest {
protected:
    // Takes either the path of a file or the XML itself, as the tests pass both, and returns the
    // path of the PDF.
    QString Exportar(const QString& lote)
    {
        const QString pdf = TestPath("danfe.pdf");
        // The PDF of an earlier call must go first. Otherwise a refused export would seem to have
        // written a file, and the checks for its absence would fail.
        QFile::remove(pdf);
        nfe.ExportarDanfe("1", lote, {}, 1, pdf);
        return pdf;
    }
};

TEST_F(Danfe, ExportsTheSamplesWithKeyItemsTotalsAndFurtherPages)
{
    // An empty chave skips the comparison with a known key, ultimoItem is read only for notes of
    // several pages, and paginas is a minimum, not the exact count.
    struct Caso {
        QString arquivo;
        QString chave;
        QString ultimoItem;
        QString total;
        int paginas;
    };
    for (const Caso& caso : {Caso{"nfe-3-items.xml", "26180875335849000115550010000016871192213331", "", "5.780,00", 1},
                             Caso{"nfe-21-items.xml", "", "", "173,01", 1},
                             Caso{"nfe-41-items.xml", "", "8 GRAOS CASTANHAS BRASILEIRAS 250G", "3.251,92", 2}}) {
        SCOPED_TRACE(caso.arquivo.toStdString());
        const QString xml = TKitGovUtils::LoadFromFile(Amostra(caso.arquivo));
        // The key is read from the sample itself, so the barcode can be checked for every sample,
        // also where the case names no key.
        const QString chave = ExtrairChaveNFe(xml);
        if (!caso.chave.isEmpty())
            EXPECT_EQ(chave, caso.chave);
        const PdfReader pdf = PdfReader::FromFile(Exportar(Amostra(caso.arquivo)));
        pdf.SavePictures(QFileInfo(caso.arquivo).completeBaseName());

        ASSERT_GE(pdf.PageCount(), caso.paginas);
        EXPECT_EQ(pdf.Barcodes(1), QStringList{chave});
        const QString primeira = pdf.Text(1);
        EXPECT_TRUE(primeira.contains(caso.total)) << primeira.toStdString();
        // The total in the sheet number is compared with the pages really found in the PDF, so it
        // holds for any length.
        EXPECT_TRUE(primeira.contains("FOLHA 1/" + QString::number(pdf.PageCount())));
        EXPECT_TRUE(primeira.contains("RECEBEMOS DE"));
        // Only the first three words of the first three products are looked for, since a long
        // description may be broken across lines. The name is unescaped first because the PDF
        // shows characters, not XML entities.
        for (const QString& xProd : ExtrairElementos("xProd", xml).mid(0, 3))
            EXPECT_TRUE(pdf.Text().contains(TKitGovUtils::Unescape(ExtrairValorTag("xProd", xProd)).section(' ', 0, 2)))
                << xProd.toStdString();
        // A further page repeats the key and the heading of the product box, but not the receipt
        // stub, which belongs to the first page.
        if (caso.paginas > 1) {
            const QString ultima = pdf.Text(pdf.PageCount());
            EXPECT_TRUE(ultima.contains(caso.ultimoItem)) << ultima.toStdString();
            EXPECT_TRUE(ultima.contains("DADOS DOS PRODUTOS / SERVIÇOS"));
            EXPECT_FALSE(ultima.contains("RECEBEMOS DE"));
            EXPECT_EQ(pdf.Barcodes(pdf.PageCount()), QStringList{chave});
        }
    }
}

TEST_F(Danfe, ALateAuthorisationPrintsAndAnUnauthorisedNoteDoesNot)
{
    const QString nota = NotaAutorizada({"<ICMS><ICMS00><CST>00</CST></ICMS00></ICMS>"});
    // The replacement runs on a copy, because replace changes the string it is called on and nota
    // is needed again. Status 150 must print just as 100 does.
    EXPECT_NO_THROW(Exportar(QString(nota).replace("<cStat>100<", "<cStat>150<")));
    EXPECT_TRUE(FileExists(TestPath("danfe.pdf")));
    EXPECT_ERROR(Exportar(QString(nota).replace("<cStat>100<", "<cStat>110<")), "Danfe não autorizada para Impressão.");
    // The export above had left a PDF, but Exportar removes it before trying again, so this shows
    // that the refused note wrote nothing.
    EXPECT_FALSE(FileExists(TestPath("danfe.pdf")));
}

TEST_F(Danfe, ANoteWithoutItsProtocolIsNotVouchedForByTheProtocolOfTheNoteAfterIt)
{
    // The XML header is taken off because another document is joined to this one below.
    const QString semProtocolo = RemoveHeaderXml(nfe.ConverterLoteParaXml(NotaTx2(5, 3)));
    const QString autorizada = NotaAutorizada({"<ICMS><ICMS00><CST>00</CST></ICMS00></ICMS>"});
    // The joined text does contain a protocol with status 100, but it belongs to the second note.
    // The first must still be refused.
    EXPECT_ERROR(Exportar(semProtocolo + autorizada), "O Xml não é válido para impressão em modo Normal / SCAN");
    EXPECT_FALSE(FileExists(TestPath("danfe.pdf")));
    // A note's supplementary group is no note of its own.
    EXPECT_NO_THROW(Exportar(QString(autorizada)
                                 .replace("</infNFe>", "</infNFe><infNFeSupl><qrCode>x</qrCode>"
                                                       "</infNFeSupl>")));
    EXPECT_TRUE(FileExists(TestPath("danfe.pdf")));
}

TEST_F(Danfe, AnExportInAnotherFormatLeavesTheNextOneAPdf)
{
    const QString nota = Amostra("nfe-3-items.xml");
    // The refused format stays in the print settings, as the next line confirms. The following PDF
    // export must therefore set the format again instead of using what it finds.
    EXPECT_ERROR(nfe.ExportarDanfe("1", nota, {}, 2, TestPath("outro.xls")), "Formato de exportação 2");
    EXPECT_EQ(nfe.Danfe().PrintSettings().ExportFormat, 2);
    EXPECT_EQ(PdfReader::FromFile(Exportar(nota)).PageCount(), 1);
    EXPECT_EQ(nfe.Danfe().PrintSettings().ExportFormat, 1);
}

TEST_F(Danfe, TheKindOfDocumentDecidesThePrintAndItsStripe)
{
    const QString nota = TKitGovUtils::LoadFromFile(Amostra("nfe-3-items.xml"));
    // An empty codigo means that no barcode is expected. documento labels the failure, names the
    // saved picture and marks the one case that must come out in landscape.
    struct Caso {
        const char* documento;
        QString xml;
        QStringList textos;
        QString codigo;
    };
    // The summaries are wrapped in one root, and the report must list them together and count
    // them.
    const QString resumos = "<lote>" + Resumo(1) + Resumo(2) + Resumo(3) + "</lote>";
    // The kind is told by content alone: a lone cancellation gives a receipt, a note followed by
    // its cancellation gives a DANFE with a stripe, status 302 gives the phrase of no fiscal
    // value, and tpImp 2 turns the page.
    for (const Caso& caso :
         {Caso{"cancelamento",
               Cancelamento(ChaveDaAmostra),
               {"COMPROVANTE DE CANCELAMENTO DE NF-e", "Pedido desfeito pelo cliente", "126180042900001"},
               ChaveDaAmostra},
          Caso{"nota cancelada", nota + Cancelamento(ChaveDaAmostra), {"DANFE", "CANCELADA"}, ChaveDaAmostra},
          Caso{"nota denegada",
               QString(nota).replace("<cStat>100<", "<cStat>302<"),
               {"NFe SEM VALOR FISCAL"},
               ChaveDaAmostra},
          Caso{"paisagem", QString(nota).replace("<tpImp>1<", "<tpImp>2<"), {"DANFE", "FOLHA 1/1"}, ChaveDaAmostra},
          Caso{"resumos", resumos, {"RESUMO DE NOTAS FISCAIS", "FORNECEDOR 3", "1.234,50", "Notas: 3"}, {}}}) {
        SCOPED_TRACE(caso.documento);
        const PdfReader pdf = PdfReader::FromFile(Exportar(caso.xml));
        pdf.SavePictures(QString("danfe-%1").arg(caso.documento).replace(' ', '-'));
        for (const QString& texto : caso.textos)
            EXPECT_TRUE(pdf.Text().contains(texto)) << texto.toStdString() << "\n" << pdf.Text().toStdString();
        if (!caso.codigo.isEmpty())
            EXPECT_EQ(pdf.Barcodes(1), QStringList{caso.codigo});
        // The QString on the right makes this a comparison of text; two plain char pointers would
        // be compared as addresses. Each case but the landscape one must be taller than wide.
        EXPECT_EQ(pdf.Paper().Width > pdf.Paper().Height, caso.documento == QString("paisagem"));
    }
    // Printing the same note without its cancellation shows that the stripe does not linger from
    // the earlier export.
    EXPECT_FALSE(PdfReader::FromFile(Exportar(nota)).Text().contains("CANCELADA"));

    // The sample gets a delivery place only, so one of the two optional boxes has data and the
    // other has none.
    const QString entrega = QString(nota).replace(
        "</dest>", "</dest><entrega><CNPJ>11444777000161</CNPJ><xNome>DEPOSITO SUL</xNome><xLgr>RUA B</xLgr>"
                   "<nro>9</nro><xBairro>CENTRO</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF>"
                   "</entrega>");
    // The box depends on the setting as well as on the data: with the setting still off, the
    // address must not appear.
    EXPECT_FALSE(PdfReader::FromFile(Exportar(entrega)).Text().contains("DEPOSITO SUL"));
    // This setting stays on for the remaining exports of the test.
    nfe.DanfeSettings.ImprimirLocalRetiradaEntrega = true;
    const PdfReader comEntrega = PdfReader::FromFile(Exportar(entrega));
    comEntrega.SavePictures("danfe-entrega");
    EXPECT_TRUE(comEntrega.Text().contains("INFORMAÇÕES DO LOCAL DE ENTREGA"));
    EXPECT_TRUE(comEntrega.Text().contains("DEPOSITO SUL"));
    // With no pickup place in the XML, its heading must not be printed either, although one
    // setting governs both boxes.
    EXPECT_FALSE(comEntrega.Text().contains("LOCAL DE RETIRADA"));

    QString longa = nota;
    // The pattern stops at the first tag, so only the text of infCpl is exchanged. The bars
    // between the nine lines must come out as line breaks.
    longa.replace(QRegularExpression("<infCpl>[^<]*</infCpl>"),
                  "<infCpl>" +
                      QStringList({"linha um", "linha dois", "linha tres", "linha quatro", "linha cinco", "linha seis",
                                   "linha sete", "linha oito", "linha nove"})
                          .join('|') +
                      "</infCpl>");
    const PdfReader continuada = PdfReader::FromFile(Exportar(longa));
    continuada.SavePictures("danfe-continuacao");
    EXPECT_TRUE(continuada.Text().contains("linha cinco")) << "the duplicates take two of the box's lines";
    // The box has seven lines: two for the duplicates and five of this text. Line six therefore
    // opens the continuation, under its own heading.
    EXPECT_TRUE(continuada.Text().contains("CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES\nlinha seis\nlinha sete"));
    // A cancellation with another key must stop the print instead of being ignored or marking the
    // wrong note.
    EXPECT_ERROR(Exportar(nota + Cancelamento(ChaveDaNota(7))),
                 "Os XMLs de envio e cancelamento informados não pertencem a mesma NF-e");
}

TEST_F(Danfe, ModelsAreFoundInTheTemplatesOrRefused)
{
    const QString nota = Amostra("nfe-3-items.xml");
    nfe.DanfeSimplificado = true;
    // Emission type 9 is refused before a simplified model has been set, so this check does not
    // depend on the template.
    EXPECT_ERROR(Exportar(TKitGovUtils::LoadFromFile(nota).replace("<tpEmis>1<", "<tpEmis>9<")),
                 "Uso do Modelo RTM Danfe Simplificado apenas para NFe em modo Normal ou Scan.");
    nfe.DanfeSettings.ModeloDanfeSimplificado = nfe.DiretorioTemplates() + "Danfe/Simplificado.rtm";
    const PdfReader simplificado = PdfReader::FromFile(Exportar(nota));
    simplificado.SavePictures("danfe-simplificado");
    EXPECT_TRUE(simplificado.Text().contains("DANFE SIMPLIFICADO"));
    EXPECT_EQ(simplificado.Barcodes(1), QStringList{ChaveDaAmostra});
    // The simplified form is switched off again so that the exports below use the ordinary models.
    nfe.DanfeSimplificado = false;

    nfe.ExportarDanfe("1", nota, {}, 1, TestPath("terceiro.pdf"), true);
    EXPECT_TRUE(nfe.PrintSettings.contains("LogotipoEmitente=")) << "no logo on a note of another issuer";

    // The template is deleted as the last step, because an ordinary portrait export needs it.
    QFile::remove(nfe.DiretorioTemplates() + "Danfe/Retrato.rtm");
    EXPECT_ERROR(Exportar(nota), "Arquivo de modelo Retrato não encontrado: \"Retrato.rtm\"");
}

TEST_F(Danfe, AFolderOfNotesBecomesPdfsAndABrokenFileDoesNotStopTheOthers)
{
    // Three files cover the cases: a good one at the top, a broken one beside it and a good one in
    // a subfolder.
    const QString pasta = TestPath("notas"), saida = TestPath("pdfs");
    ForceDirectories(pasta + "/sub");
    ForceDirectories(saida);
    QFile::copy(Amostra("nfe-3-items.xml"), pasta + "/a.xml");
    WriteTextFile(pasta + "/b.xml", "<nfeProc><quebrado>", Encoding::Utf8);
    QFile::copy(Amostra("nfe-21-items.xml"), pasta + "/sub/c.xml");

    nfe.ImprimirDanfeXmlDiretorio(pasta, {}, saida);

    EXPECT_TRUE(FileExists(saida + "/a.pdf"));
    // The subfolder is searched too, but its PDF lands directly in the output folder.
    EXPECT_TRUE(FileExists(saida + "/c.pdf"));
    EXPECT_FALSE(FileExists(saida + "/b.pdf"));
    // The broken file raises no error to the caller; the log is where its name can be found.
    EXPECT_TRUE(
        ReadTextFile(nfe.DiretorioLogErro() + "nfe_exception.log", Encoding::Utf8).contains("b.xml com problema(s)"));
    // The output folder must exist beforehand, as a missing one is refused and not created.
    EXPECT_ERROR(nfe.ImprimirDanfeXmlDiretorio(pasta, {}, TestPath("nenhuma")), "Diretório inválido ou inexistente.");
}

TEST_F(Danfe, TheParameterTextSetsTheRendererAndTheData)
{
    TKitNFeDanfe danfe;
    const QString retrato = nfe.DiretorioTemplates() + "Danfe/Retrato.rtm";
    // The XML goes in before the parameters are applied, because the note's tpImp decides which
    // model parameter is required.
    danfe.SetXML(TKitGovUtils::LoadFromFile(Amostra("nfe-3-items.xml")));
    danfe.SetParams(JoinLines({"ModeloRetrato=" + retrato, "ImprimirTarjaCancelada=True", "ImprimirVolume=True",
                               "ImprimirFrenteVerso=horizontal", "LogotipoEmitente=/nao/existe.png",
                               "FormatoExportacao=1", "QtdeCopias=3"}));
    danfe.AplicarParametros();
    // The same word True is read differently by the two flags: it leaves the stripe off but turns
    // the volumes on.
    EXPECT_FALSE(danfe.Dados().ImprimirTarjaCancelada) << "only 1 turns the stripe on";
    EXPECT_TRUE(danfe.Dados().ImprimirVolume);
    EXPECT_EQ(danfe.PrintSettings().Duplex, fvHorizontal);
    // A logo path without a file leaves the logo empty instead of stopping the print.
    EXPECT_EQ(danfe.PrintSettings().Logo, "");
    EXPECT_EQ(danfe.PrintSettings().Printer, "");
    EXPECT_EQ(danfe.PrintSettings().Copies, 3);
    EXPECT_EQ(danfe.PrintSettings().ExportFormat, 1);

    // A version in the text starts the data anew, the same version too: what the text leaves out is the default.
    danfe.Dados().Dados.Append();
    // The record appended above and the volume flag set earlier are there to be lost: after this
    // text both must be gone.
    danfe.SetParams(JoinLines({"VersaoManual=6.0", "ModeloRetrato=" + retrato}));
    danfe.AplicarParametros();
    EXPECT_FALSE(danfe.Dados().ImprimirVolume);
    EXPECT_EQ(danfe.Dados().Dados.RecordCount(), 0);
    EXPECT_EQ(danfe.Dados().FraseHomologacao, "");
    // The same version once more, now with the flag in the text: the data starts anew first and
    // the flag is applied afterwards, so it survives.
    danfe.SetParams(JoinLines({"VersaoManual=6.0", "ModeloRetrato=" + retrato, "ImprimirVolume=1"}));
    danfe.AplicarParametros();
    EXPECT_TRUE(danfe.Dados().ImprimirVolume);

    // The note now asks for landscape, so a portrait model alone no longer serves, even though its
    // file exists.
    danfe.SetXML(danfe.XML().replace("<tpImp>1<", "<tpImp>2<"));
    danfe.SetParams(JoinLines({"ModeloRetrato=" + retrato, "EmailEmitente=nfe@exemplo.com.br"}));
    EXPECT_ERROR(danfe.AplicarParametros(), "Arquivo RTM não definido.");
    // The e-mail was in the parameters, but the missing model ends the work before it is copied to
    // the data.
    EXPECT_EQ(danfe.Dados().EmailEmitente, "") << "nothing after the model check";
    danfe.SetParams("ModeloPaisagem=   ");
    EXPECT_ERROR(danfe.AplicarParametros(), "Arquivo RTM não definido.") << "a model of blanks is none";
    danfe.SetParams("ModeloPaisagem=/nao/existe.rtm");
    EXPECT_ERROR(danfe.AplicarParametros(), "Arquivo RTM \"/nao/existe.rtm\" não encontrado.");
    // The path must exist for the model check to pass, so that the flag is reached. A word that is
    // no boolean is an error that quotes the word.
    danfe.SetParams("ModeloPaisagem=" + retrato + "\nImprimirVolume=talvez");
    EXPECT_ERROR(danfe.AplicarParametros(), "talvez");
}

TEST(DanfeDados, TheHeaderOfANote)
{
    TKitNFeDanfeDados dados;
    dados.ValidarRegrasNegocio = false;
    dados.ImprimirVolume = true;
    // The note is built to make sources compete: a foreign id beside a CNPJ, an empty vehicle
    // beside a trailer, a plate written into the free text, and two volumes of different kinds.
    dados.Xml = NotaAutorizada({""})
                    .replace("</ide>", "</ide><dest><idEstrangeiro>X-99</idEstrangeiro><CNPJ>11444777000161</CNPJ>"
                                       "<xNome>IMPORTADORA</xNome></dest>")
                    .replace("</total>", "</total><transp><modFrete>9</modFrete><veicTransp></veicTransp><reboque>"
                                         "<placa></placa><UF>PR</UF><RNTC>123</RNTC></reboque><vol><qVol>1</qVol>"
                                         "<esp>CAIXA</esp><pesoB>10.500</pesoB></vol><vol><qVol>2</qVol><esp>FARDO"
                                         "</esp><pesoB>2.000</pesoB></vol></transp><infAdic><infCpl>Pedido 10 "
                                         "[Placa: ABC-1234 SP] obs</infCpl></infAdic>");
    dados.PopulaDataSet();
    const TKitReportDataSet& d = dados.Dados;
    // The foreign id wins over the CNPJ when both are present.
    EXPECT_EQ(d["DestCNPJ"], "X-99");
    EXPECT_EQ(d["TraDescMod"], "9-Sem Frete");
    EXPECT_EQ(d["VeiCodigoANTT"], "123") << "the trailer stands in for an empty vehicle";
    // The plate and its state come from the brackets in the free text, with the hyphen dropped.
    // The state is SP from there, not the trailer's PR.
    EXPECT_EQ(d["VeiPlaca"], "ABC1234");
    EXPECT_EQ(d["VeiUF"], "SP");
    // Two kinds of volume do not fit one field, so it refers to the complementary information,
    // where each volume gets a line. Quantities are added: 1 + 2 = 3.
    EXPECT_EQ(d["VolEspecie"], "VER INF. COMP.");
    EXPECT_EQ(d["VolQuantidade"], "3");
    EXPECT_EQ(d["VolPesoBruto"], "12,500");
    // The volume lines come before the note's own text. The bracketed plate is cut out with
    // nothing in its place, which leaves two blanks between 10 and obs.
    EXPECT_EQ(d["ObsContribuinte"], "Esp.: CAIXA Marca:  Num.:  Qtd.: 1 P.Liq.: \r\nEsp.: FARDO Marca:  Num.:  Qtd.: 2 "
                                    "P.Liq.: \r\nPedido 10  obs\r\n");
    EXPECT_EQ(d["FraseHomologacao"], QString("PREVISÃO DE DANFE. SEM VALOR FISCAL"));
    EXPECT_EQ(dados.DadosCobranca.RecordCount(), 0);
    // The XML has neither payments nor a pickup place, yet these data sets still hold one row
    // each, while the billing set above stays empty.
    EXPECT_EQ(dados.DadosPagamento->RecordCount(), 1);
    EXPECT_EQ(dados.DadosLocalRetirada.RecordCount(), 1);
    EXPECT_EQ(dados.DadosLotesRastreabilidade->RecordCount(), 1) << "every item has a batch row";
}

// Each processing instruction goes with every copy of it in any letter case, wherever it stands.
TEST(DanfeDados, ProcessingInstructionsGoInAnyLetterCase)
{
    TKitNFeDanfeDados dados;
    dados.ValidarRegrasNegocio = false;
    // Instructions are placed at the start, in the middle and at the end of texts. Taking them out
    // must leave the blank before the digit, so both descriptions read as they did at first.
    dados.Xml = "<?xml version=\"1.0\"?>" + NotaAutorizada({"", ""})
                                                .replace("ITEM 1", "ITEM<?XML Version=\"1.0\"?> 1")
                                                .replace("ITEM 2", "<?a?>ITEM<?xml version=\"1.0\"?> 2<?a?>");
    dados.PopulaDataSet();
    EXPECT_EQ(dados.DadosItens.Value(0, "ItemDescricao"), "ITEM 1");
    EXPECT_EQ(dados.DadosItens.Value(1, "ItemDescricao"), "ITEM 2");
    // The clean-up changes the stored XML itself, not only the values read from it.
    EXPECT_FALSE(dados.Xml.contains("<?"));
}

TEST(DanfeDados, TheSummedWeightsOfSeveralVolumesHaveThreeDecimalsAndNoThousandsPoint)
{
    struct Caso {
        QString primeiro, segundo, bruto;
    };
    // Two volumes are needed for a sum. In the third case 0.250 + 0.000 gives ,250 without a
    // leading zero; in the last 12345.678 + 1.001 gives 12346,679 without a thousands point.
    for (const Caso& caso : {Caso{"10.500", "2.000", "12,500"}, Caso{"1000.000", "234.500", "1234,500"},
                             Caso{"0.250", "0.000", ",250"}, Caso{"12345.678", "1.001", "12346,679"}}) {
        SCOPED_TRACE(caso.primeiro.toStdString());
        TKitNFeDanfeDados dados;
        dados.ValidarRegrasNegocio = false;
        dados.ImprimirVolume = true;
        dados.Xml = NotaAutorizada({""}).replace(
            "</total>", QString("</total><transp><modFrete>9</modFrete><vol><qVol>1</qVol><pesoB>%1</pesoB></vol>"
                                "<vol><qVol>1</qVol><pesoB>%2</pesoB></vol></transp>")
                            .arg(caso.primeiro, caso.segundo));
        dados.PopulaDataSet();
        EXPECT_EQ(dados.Dados["VolPesoBruto"], caso.bruto);
        EXPECT_EQ(dados.Dados["VolPesoLiquido"], "") << "no net weight, so no sum of it";
    }
}

TEST(DanfeDados, TheContingencyCodeOfSecurityPaperIsTheOneOfTheNote)
{
    // A foreign recipient, a first item exempt from ICMS whose PIS has a base, and ICMS only in the totals' ST.
    const QString nota =
        NotaAutorizada({"<ICMS><ICMS40><CST>40</CST></ICMS40></ICMS><PIS><PISAliq><vBC>10.00</vBC></PISAliq></PIS>"})
            .replace("<tpEmis>1</tpEmis>", "<tpEmis>5</tpEmis>")
            .replace("</ide>", "</ide><dest><idEstrangeiro>AB-12</idEstrangeiro><xNome>IMPORTER</xNome><enderDest>"
                               "<UF>EX</UF></enderDest></dest>")
            .replace("<ICMSTot>", "<ICMSTot><vBC>0.00</vBC><vBCST>5.00</vBCST>");
    TKitNFeDanfeDados dados;
    dados.ValidarRegrasNegocio = false;
    dados.Xml = nota;
    dados.PopulaDataSet();
    const QString codigo = dados.Dados["CodBarraDadosNFe"];
    // State, emission type, no CNPJ, the value, no own ICMS, ST, the day.
    EXPECT_EQ(codigo.left(35), "99"
                               "5"
                               "00000000000000"
                               "00000000001000"
                               "2"
                               "1"
                               "02");
    // The data class and the free function must agree on the whole code, including the digits
    // after the first 35.
    EXPECT_EQ(codigo, CodigoBarrasContingencia(nota));
}

TEST(DanfeDados, VersionsBefore60HaveMedicineBatchesAndFewerItemFields)
{
    TKitNFeDanfeDados antigo(vm50a), atual(vm60);
    // These counts fix the set of fields for each version, so adding or removing a field means
    // changing them here.
    EXPECT_EQ(antigo.DadosItens.FieldNames().size(), 69);
    EXPECT_EQ(atual.DadosItens.FieldNames().size(), 89);
    EXPECT_EQ(atual.Dados.FieldNames().size(), 136);
    EXPECT_TRUE(antigo.DataSet("DadosLotesMedicamento"));
    // A data set that the chosen version lacks comes back as null, so callers must test the result
    // before using it.
    EXPECT_FALSE(antigo.DataSet("DadosPagamento"));
    EXPECT_FALSE(atual.DataSet("DadosLotesMedicamento"));
    EXPECT_TRUE(atual.DadosItens.HasField("itemiivbc"));
}

TEST_F(Danfe, TheCorrectionLetterPrintsItsLastCorrection)
{
    QString eventos;
    // The highest sequence stands in the middle, so neither the first nor the last event in the
    // text would give the right letter.
    for (const int sequencia : {1, 3, 2})
        eventos += QString("<procEventoNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><evento><infEvento>"
                           "<CNPJ>75335849000115</CNPJ><chNFe>%1</chNFe><tpEvento>110110</tpEvento><nSeqEvento>%2"
                           "</nSeqEvento><detEvento><xCorrecao>Correção %2|segunda linha</xCorrecao></detEvento>"
                           "</infEvento></evento><retEvento><infEvento><xMotivo>Evento registrado</xMotivo><nProt>"
                           "12618000000000%2</nProt><dhRegEvento>2018-08-17T10:00:05-03:00</dhRegEvento></infEvento>"
                           "</retEvento></procEventoNFe>")
                       .arg(ChaveDaAmostra)
                       .arg(sequencia);
    TKitNFeDanfe danfe;
    danfe.SetXML("<lote>" + eventos + "</lote>");
    // Here the model is named directly by ArquivoRtm, in a path without the version folder.
    // LineDelimiter turns the bar inside the correction into a line break, and SalvarComo says
    // where Exportar writes.
    danfe.SetParams(
        JoinLines({"ArquivoRtm=" + RemoverPastaVersaoManual(nfe.DiretorioTemplates()) + "cce/Impressao/ModeloCCe.rtm",
                   "LineDelimiter=|", "SalvarComo=" + TestPath("cce.pdf")}));
    danfe.Exportar();

    const PdfReader pdf = PdfReader::FromFile(TestPath("cce.pdf"));
    pdf.SavePictures("cce");
    EXPECT_TRUE(pdf.Text().contains("CARTA DE CORREÇÃO ELETRÔNICA"));
    EXPECT_TRUE(pdf.Text().contains("Correção 3\nsegunda linha"));
    // The protocol ends in the sequence number, so a final 3 proves that it comes from the same
    // event as the text.
    EXPECT_TRUE(pdf.Text().contains("126180000000003"));
    EXPECT_TRUE(pdf.Text().contains("Evento registrado"));
    EXPECT_EQ(pdf.Barcodes(1), QStringList{ChaveDaAmostra});
}

TEST_F(Danfe, APreviewOfAnUnsentNoteNeedsNoProtocol)
{
    const QString nota = RemoveHeaderXml(nfe.ConverterLoteParaXml(NotaTx2(5, 3)));
    // The note has been converted but never authorised, so it has a key but no protocol.
    nfe.ExportarPreverDanfe(nota, {}, TestPath("previa.pdf"));
    const PdfReader pdf = PdfReader::FromFile(TestPath("previa.pdf"));
    EXPECT_EQ(pdf.Barcodes(1), QStringList{ChaveDaNota(5)});
    EXPECT_TRUE(pdf.Text().contains("CORTE BOVINO 3"));
    // The preview works by switching off the business rules through the parameter text.
    EXPECT_TRUE(nfe.Danfe().Params().contains("ValidarRegrasNegocio=0"));

    EXPECT_ERROR(nfe.ExportarPreverDanfe("<NFe><quebrado>", {}, TestPath("previa.pdf")),
                 "Falha ao Exportar o PDF de previsão: XML para exportação do Danfe inválido.");
    // The same note is refused by the ordinary export, so the relaxed rules must not outlast the
    // preview.
    EXPECT_ERROR(nfe.ExportarDanfe("1", nota, {}, 1, TestPath("sem-protocolo.pdf")),
                 "O Xml não é válido para impressão em modo Normal / SCAN");
    EXPECT_ERROR(nfe.EditarModeloDanfe("1", Amostra("nfe-3-items.xml")), "designer de relatórios");
}

// A note given as blanks is no note: it is refused as an empty one before any data is read from it.
TEST_F(Danfe, ANoteOfBlanksIsRefusedAsEmpty)
{
    const QString brancos = "  \r\n ";
    TKitNFeDanfe danfe;
    danfe.SetXML(brancos);
    // Model and output are both valid here, which leaves the blank XML as the only reason for the
    // error.
    danfe.SetParams(JoinLines(
        {"ModeloRetrato=" + nfe.DiretorioTemplates() + "Danfe/Retrato.rtm", "SalvarComo=" + TestPath("brancos.pdf")}));
    EXPECT_ERROR(danfe.Exportar(), "XML para impressão da Danfe está vazio.");

    TKitNFeDanfeDados dados;
    dados.Xml = brancos;
    // The contingency code has its own check for an empty XML, so it is called directly, without
    // PopulaDataSet.
    EXPECT_ERROR(dados.CalcularCodigoBarrasContingencia(),
                 "XML informado para o cálculo do código de barras está vazio.");
}

TEST_F(Danfe, AnEpecDanfeNeedsItsProtocolTimeAndNote)
{
    const QString nota = TKitGovUtils::LoadFromFile(Amostra("nfe-3-items.xml"));
    // Each case spoils one piece and keeps the others good, so the message shows which check
    // spoke. In the last one the XML is well formed but holds an event, not a note.
    for (const auto& [protocolo, dataHora, xml, erro] :
         std::initializer_list<std::tuple<QString, QString, QString, QString>>{
             {"", "2024-05-02T10:00:00-03:00", nota, "Número de Protocolo do EPEC não foi informado"},
             {"891240000000001", "", nota, "Data Hora do EPEC não foi informado"},
             {"891240000000001", "2024-05-02T10:00:00-03:00", "", "O XML informado de EPEC está vazio"},
             {"891240000000001", "2024-05-02T10:00:00-03:00", "<?xml version=\"1.0\"?><evento/>",
              "O XML informado de EPEC é inválido"}})
        EXPECT_ERROR(nfe.VisualizarEPEC(xml, protocolo, dataHora), erro);

    TKitNFeDanfeDados dados;
    dados.ValidarRegrasNegocio = false;
    // Both protocols are given, and the EPEC one must be the one printed.
    dados.ProtocoloDPEC = "DPEC-1";
    dados.ProtocoloEPEC = "891240000000001";
    dados.DataHoraEPEC = "2024-05-02T10:00:00-03:00";
    dados.Xml = QString(nota).replace("<tpEmis>1<", "<tpEmis>4<");
    dados.PopulaDataSet();
    EXPECT_EQ(dados.Dados["nProtEpec"], "891240000000001");
    // The time of the EPEC takes the place of the receipt time, and nProt stays empty although the
    // sample has a protocol of its own.
    EXPECT_EQ(dados.Dados["dhRecbto"], "2024-05-02T10:00:00-03:00");
    EXPECT_EQ(dados.Dados["nProt"], "");
}

TEST(DanfeDados, EachItemCarriesItsOwnDesoneration)
{
    TKitNFeDanfeDados dados;
    // The first item has a reduced base and also a desoneration, the second only a desoneration,
    // so a value carried over from one item to the next would be noticed.
    dados.Xml = NotaAutorizada({"<ICMS><ICMS20><CST>20</CST><vBC>5.00</vBC><vICMS>1.00</vICMS><vICMSDeson>12.50"
                                "</vICMSDeson><motDesICMS>9</motDesICMS></ICMS20></ICMS>",
                                "<ICMS><ICMS40><CST>40</CST><vICMSDeson>17.50</vICMSDeson><motDesICMS>7</motDesICMS>"
                                "</ICMS40></ICMS>"});
    dados.PopulaDataSet();
    ASSERT_EQ(dados.DadosItens.RecordCount(), 2);
    EXPECT_EQ(dados.DadosItens.Value(0, "ItemVIcmsDesonerado"), "12,50");
    EXPECT_EQ(dados.DadosItens.Value(0, "ItemMotivoDesoneracaoICMS"), "9");
    EXPECT_EQ(dados.DadosItens.Value(0, "ItemVIcms"), "1,00");
    EXPECT_EQ(dados.DadosItens.Value(1, "ItemVIcmsDesonerado"), "17,50");
    EXPECT_EQ(dados.DadosItens.Value(1, "ItemMotivoDesoneracaoICMS"), "7");
    EXPECT_EQ(dados.DadosItens.Value(1, "ItemVIcms"), "") << "a reason 7 hides the item's ICMS";
    // The expected total agrees with vICMSDeson of the totals and with the items: 12.50 + 17.50 =
    // 30.00.
    EXPECT_EQ(dados.Dados["ValorIcmsDeson"], "30,00");
}

TEST(DanfeDados, EachImportDeclarationHasOnlyItsOwnAdditions)
{
    TKitNFeDanfeDados dados;
    // The first declaration has two additions and the second none, which would expose a search
    // that runs past the end of its own declaration.
    const QString item =
        "<DI><nDI>A1</nDI><dDI>2024-01-02</dDI><adi><nAdicao>1</nAdicao></adi><adi><nAdicao>2</nAdicao>"
        "</adi></DI><DI><nDI>B2</nDI><dDI>2024-01-03</dDI></DI>";
    dados.Xml = NotaAutorizada({""}).replace("<vProd>10.00</vProd>", "<vProd>10.00</vProd>" + item);
    dados.PopulaDataSet();
    const TKitReportDataSet& di = *dados.DadosDeclaracoesImportacao;
    // There is one row for each addition, with the declaration's data repeated, and one row for a
    // declaration without additions: 2 + 1 = 3.
    ASSERT_EQ(di.RecordCount(), 3);
    EXPECT_EQ(QStringList({di.Value(0, "nDI"), di.Value(0, "nAdicao"), di.Value(0, "dDI")}),
              QStringList({"A1", "1", "02/01/2024"}));
    EXPECT_EQ(QStringList({di.Value(1, "nDI"), di.Value(1, "nAdicao")}), QStringList({"A1", "2"}));
    EXPECT_EQ(QStringList({di.Value(2, "nDI"), di.Value(2, "nAdicao")}), QStringList({"B2", ""}));
}

TEST(DanfeDados, TheFixedCutOfTheBoxTakesDefaultColumnsBelowOne)
{
    TKitNFeDanfeDados dados;
    const QString linha(80, 'x');
    // Zero and a negative width must give the same result as the default of 68.
    for (const int colunas : {0, -3, 68}) {
        // The 80 letters are cut into 68 and 12. With fim that makes three lines, so four of the
        // eight short ones fill the box up to seven and the other four go on to the continuation.
        const auto partes = dados.QuebrarInfCpl(linha + "\r\n\r\nfim\r\n" + QString("a\r\n").repeated(8), colunas, 7);
        const QStringList box = partes.box.split("\r\n", Qt::SkipEmptyParts);
        ASSERT_EQ(box.size(), 7) << colunas;
        EXPECT_EQ(box[0], QString(68, 'x'));
        EXPECT_EQ(box[1], QString(12, 'x'));
        EXPECT_EQ(box[2], "fim") << "blank lines vanish";
        EXPECT_TRUE(partes.continuacao.startsWith("CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES\r\na"));
    }
}

TEST(DanfeDados, TheWordWrapOfTheBoxSendsTheRestToTheContinuation)
{
    // The width is 10 and the first two words with their blanks fill it exactly. Words are not
    // split, so the continuation starts at cccc. At this level it gets no heading.
    const auto partes = TKitNFeDanfeDados::QuebrarTextoAutomatico(10, 2, "aaaa bbbb cccc dddd eeee\r\n");
    EXPECT_EQ(partes.box, "aaaa bbbb \r\n");
    EXPECT_EQ(partes.continuacao, "cccc dddd eeee \r\n ");

    TKitNFeDanfeDados dados;
    dados.InfCplQuebrarLinhaAut = true;
    // In this mode the line break of the input is only a blank between words: both lines are
    // joined and flow as one text. It all fits, so the continuation is empty.
    const auto caixa = dados.QuebrarInfCpl("um dois tres\r\nquatro", 68, 7);
    EXPECT_EQ(caixa.box, "um dois tres quatro \r\n \r\n");
    EXPECT_EQ(caixa.continuacao, "");
}

TEST(DanfeDados, AmountsAndItemSumsInTheBrazilianForm)
{
    // The text is rearranged, not calculated: decimals are neither added nor rounded. With one
    // point, the part before it is grouped and the point becomes a comma. Without a point the text
    // stays as it is, so 1000 gets no grouping; with several, each becomes a comma. Only an empty
    // text gives 0,00.
    for (const auto& [xml, danfe] : {std::pair{"", "0,00"},
                                     {"0.5", "0,5"},
                                     {"1234.5", "1.234,5"},
                                     {"1234567.89", "1.234.567,89"},
                                     {"1234,5", "1234,5"},
                                     {"1234,5.6", "1.234,5,6"},
                                     {"123.456.7", "123,456,7"},
                                     {"1000", "1000"}})
        EXPECT_EQ(TKitNFeDanfeDados::FormatarValor(xml), danfe) << xml;
    TKitNFeDanfeDados dados;
    dados.Xml = NotaAutorizada(
        {"<ICMS><ICMS00><vBC>1000.00</vBC></ICMS00></ICMS>", "<ICMS><ICMS00><vBC>234.56</vBC></ICMS00></ICMS>"});
    dados.PopulaDataSet();
    EXPECT_EQ(dados.Dados["TotalItemBCalcIcms"], "1.234,56");
    // The number is filled with zeros to nine digits, and the barcode field is the note's Id
    // without its NFe prefix.
    EXPECT_EQ(dados.Dados["nNF"], "000000001");
    EXPECT_EQ(dados.Dados["CodBarra"], "35240511222333000181550010000000011876543210");

    // The sum is rounded to the cent after each item; a note filled again starts from nothing.
    const auto base = [](const char* vBC) { return QString("<ICMS><ICMS00><vBC>%1</vBC></ICMS00></ICMS>").arg(vBC); };
    struct Caso {
        QStringList bases;
        const char* total;
    };
    // In the first case 0.005 becomes 0.01, then 0.015 becomes 0.02 and 0.025 becomes 0.03;
    // rounding only at the end would give 0.02. A text that is no number, like x, adds nothing,
    // while 1e2, .5 and 5. count as 100, 0.5 and 5.
    for (const Caso& caso :
         {Caso{{"0.005", "0.005", "0.005"}, "0,03"}, Caso{{"-5.00", "2.5", "0.0001"}, "-2,50"}, Caso{{"-0.5"}, "-0,50"},
          Caso{{"12.3456789", "1234567.891", "x"}, "1.234.580,24"},
          Caso{{"99999999999.99", "0.01"}, "100.000.000.000,00"}, Caso{{"1e2", ".5", "5."}, "105,50"}}) {
        QStringList itens;
        for (const QString& valor : caso.bases)
            itens << base(valor.toLatin1());
        // One object serves all the cases, so a total left from the case before would spoil the
        // next.
        dados.Xml = NotaAutorizada(itens);
        dados.PopulaDataSet();
        EXPECT_EQ(dados.Dados["TotalItemBCalcIcms"], caso.total) << caso.bases.join(' ').toStdString();
    }
}

TEST(DanfeDados, TheReportDataNestsDetailsUnderTheirMaster)
{
    TKitNFeDanfeDados dados;
    dados.ValidarRegrasNegocio = false;
    const QString nota = NotaAutorizada({"", ""});
    // Three notes in one text give three master records. Their numbers must differ, because nNF is
    // the key that ties the items to their note.
    dados.Xml = nota + QString(nota).replace("<nNF>1<", "<nNF>2<") + QString(nota).replace("<nNF>1<", "<nNF>3<");
    dados.PopulaDataSet();
    ASSERT_EQ(dados.Dados.RecordCount(), 3);
    EXPECT_EQ(dados.Dados.Value(2, "nNF"), "000000003");
    EXPECT_EQ(dados.DadosItens.RowsWithKey("000000002").size(), 2);
    // Large-text fields keep the whole text, past their declared size too; every other field is cut to 255.
    dados.Dados.Set("ObsContribuinte", QString(300, 'x'));
    dados.Dados.Set("ContinuaObsContribuinte", QString(9000, 'x'));
    dados.Dados.Set("NatOper", QString(300, 'x'));
    // 600 is more than the 500 declared for ItemObs but also more than 255, so the two kinds of
    // field can be told apart.
    dados.DadosItens.SetValue(0, "ItemObs", QString(600, 'x'));
    dados.DadosItens.SetValue(0, "ItemDescricao", QString(600, 'x'));
    EXPECT_EQ(dados.Dados["ObsContribuinte"].size(), 300);
    EXPECT_EQ(dados.Dados["ContinuaObsContribuinte"].size(), 9000);
    EXPECT_EQ(dados.Dados["NatOper"].size(), 255);
    EXPECT_EQ(dados.DadosItens.Value(0, "ItemObs").size(), 600);
    EXPECT_EQ(dados.DadosItens.Value(0, "ItemDescricao").size(), 255);
    const QString json = SerializarDataSetsJSON(dados.DataSources());
    ASSERT_TRUE(json.startsWith("[{\"Items\":[[{\"Name\":\"CodBarra\""));
    // The declared size is still written as 500 although the value is longer, so a reader must not
    // cut by it.
    EXPECT_TRUE(json.contains(QString("{\"Name\":\"ItemObs\",\"Value\":\"%1\",\"Size\":500,").arg(QString(600, 'x'))));
    EXPECT_TRUE(json.contains("\"Name\":\"DadosItens\",\"Type\":\"dataset\",\"IndexFieldNames\":\"nNF\","
                              "\"MasterFields\":\"nNF\""));
    // The JSON is read back by the print side, which checks that writer and reader agree on the
    // nesting.
    const std::vector<ReportTable> tabelas = ReportTablesFromJson(json);
    ASSERT_EQ(tabelas.size(), 1u);
    ASSERT_EQ(tabelas[0].Rows.size(), 3u);
    // The details are looked up by name under the second note, and must hold its own two items,
    // not the six of all the notes.
    const auto itens = std::ranges::find(tabelas[0].Rows[1].Details, QString("DadosItens"), &ReportTable::Name);
    ASSERT_NE(itens, tabelas[0].Rows[1].Details.end());
    EXPECT_EQ(itens->Rows.size(), 2u);
    EXPECT_TRUE(SerializarDataSetsJSON({}).isEmpty());
    // The letter takes two bytes in UTF-8, so there are 200 bytes and 268 characters of Base64,
    // enough to need line breaks after every 76.
    const QString base64 = CodificarBase64(QString(100, u'ç'));
    EXPECT_EQ(base64.indexOf("\r\n"), 76);
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(base64.toLatin1())), QString(100, u'ç'));

    // A data set without records still writes one row with empty values, so its fields remain
    // known. The slash in the name is escaped.
    TKitReportDataSet vazio("Vazio");
    vazio.AddField("a/b");
    EXPECT_EQ(SerializarDataSetsJSON({&vazio}),
              R"([{"Items":[[{"Name":"a\/b","Value":"","Size":255,"Type":"string"}]],"Name":"Vazio"}])");
}

TEST_F(Danfe, ItemNotesStandBelowTheirDescriptionAndDocumentsAndProtocolTimeAreFormatted)
{
    REQUIRE_SHARED("fiscal/samples");
    // One CNPJ is exchanged for a CPF, so that both document formats can be checked in the same
    // print.
    QString xml = TKitGovUtils::LoadFromFile(Amostra("nfe-3-items.xml"))
                      .replace("<CNPJ>37148260000119</CNPJ>", "<CPF>12345678909</CPF>");
    const QStringList notas = {"LOTE 2024-117 VALIDADE 30/06/2025 CONSERVAR ENTRE 0 E 4 GRAUS SIF 1234 A VACUO",
                               "PECA INTEIRA", "CAIXA COM 12 UNIDADES"};
    // The closing tag has 10 characters: the note goes in right after it, and the search moves on
    // by the same 10 so as not to find that tag again. The sample may have no more items than
    // there are notes.
    for (qsizetype at = 0, item = 0; (at = xml.indexOf("</imposto>", at)) >= 0; at += 10)
        xml.insert(at + 10, "<infAdProd>" + notas[item++] + "</infAdProd>");
    ASSERT_EQ(xml.count("<infAdProd>"), 3);

    // Both orientations are tested, since each one has a model of its own.
    for (const QString tpImp : {"1", "2"}) {
        SCOPED_TRACE(tpImp.toStdString());
        const PdfReader pdf = PdfReader::FromFile(Exportar(QString(xml).replace("<tpImp>1<", "<tpImp>" + tpImp + "<")));
        pdf.SavePictures("danfe-obs-itens-" + tpImp);
        const QString texto = pdf.Text(1);
        for (const char* formatado :
             {"126180042806970 16/08/2018 16:45:05", "75.335.849/0001-15", "123.456.789-09", "02.012.862/0027-07"})
            EXPECT_TRUE(texto.contains(formatado)) << formatado << "\n" << texto.toStdString();

        // Each word is chosen to mark a place: the start of the first description, and the start
        // and the end of its note.
        const MmRect descricao = pdf.Find("ESPAÇADOR"), lote = pdf.Find("LOTE"), vacuo = pdf.Find("VACUO");
        EXPECT_NEAR(lote.X, descricao.X, 0.5) << "in the description's column";
        // Y grows down the page, so below means a Y not less than the other's bottom edge. The 0.2
        // allows for small differences in placement.
        EXPECT_GE(lote.Y, pdf.Find("GENTAMICINA").Bottom() - 0.2) << "below the whole description";
        EXPECT_GE(pdf.Find("880930").Y, vacuo.Bottom() - 0.2) << "the next item below the note";
        EXPECT_GE(pdf.Find("UNIDADES").Y, pdf.Find("CIMENTO").Bottom() - 0.2);
    }

    // Descriptions of one line each: the row grows by the note's lines, of one line as of two.
    xml.replace("ESPAÇADOR TEMPORARIO DE ACRILICO PARA QUADRIL COM GENTAMICINA", "ESPACADOR")
        .replace("CIMENTO ACRÍLICO G 40G - APLICAÇÃO MANUAL COM GENTAMICINA", "CIMENTO");
    // With short descriptions, the height of a row depends on the note alone. A row that ignored
    // its note would let the next item print over it.
    const PdfReader pdf = PdfReader::FromFile(Exportar(xml));
    pdf.SavePictures("danfe-obs-itens-curtos");
    EXPECT_GE(pdf.Find("880930").Y, pdf.Find("VACUO").Bottom() - 0.2) << "below the first item's two lines of note";
    EXPECT_GE(pdf.Find("880200").Y, pdf.Find("INTEIRA").Bottom() - 0.2) << "below the second item's line of note";
    EXPECT_GE(pdf.Find("CIMENTO").Y, pdf.Find("INTEIRA").Bottom() - 0.2);
}

} // namespace
