#include "componentes/kit/KitDadosRelatorio.h"
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/NFeUtils.h"
#include "componentes/nfe/danfe/KitNFeDanfe.h"
#include "platform/core/Files.h"
#include "platform/print/ReportSource.h"
#include "testing/Pdf.h"
#include "testing/nfe/NFeTest.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString Amostra(const QString& nome)
{
    return SharedPath("fiscal/samples/" + nome);
}

/// An authorised note of the test environment, changed by the replacements of its items' texts.
QString NotaAutorizada(const QStringList& itens)
{
    QString dets;
    for (qsizetype i = 0; i < itens.size(); ++i)
        dets += QString("<det nItem=\"%1\"><prod><cProd>P%1</cProd><xProd>ITEM %1</xProd><qCom>1.0000</qCom>"
                        "<vProd>10.00</vProd></prod><imposto>%2</imposto></det>")
                    .arg(i + 1)
                    .arg(itens[i]);
    return QString("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe><infNFe versao=\"4.00\" "
                   "Id=\"NFe35240511222333000181550010000000011876543210\"><ide><natOp>VENDA</natOp><serie>1</serie>"
                   "<nNF>1</nNF><dhEmi>2024-05-02T10:11:12-03:00</dhEmi><tpImp>1</tpImp><tpEmis>1</tpEmis>"
                   "<tpAmb>2</tpAmb></ide>%1<total><ICMSTot><vICMSDeson>30.00</vICMSDeson><vNF>10.00</vNF>"
                   "</ICMSTot></total></infNFe></NFe><protNFe><infProt><cStat>%2</cStat><nProt>135240000000001"
                   "</nProt></infProt></protNFe></nfeProc>")
        .arg(dets, "100");
}

class Danfe : public NFeTest {
protected:
    QString Exportar(const QString& lote)
    {
        const QString pdf = TestPath("danfe.pdf");
        QFile::remove(pdf);
        nfe.ExportarDanfe("1", lote, {}, 1, pdf);
        return pdf;
    }
};

TEST_F(Danfe, ExportsTheSamplesWithKeyItemsTotalsAndFurtherPages)
{
    struct Caso {
        QString arquivo;
        QString chave;
        QString ultimoItem;
        QString total;
        int paginas;
    };
    for (const Caso& caso : {Caso{"nfe-3-items.xml", "26180875335849000115550010000016871192213331", "", "5.780,00", 1},
                             Caso{"nfe-41-items.xml", "", "8 GRAOS CASTANHAS BRASILEIRAS 250G", "3.251,92", 2}}) {
        SCOPED_TRACE(caso.arquivo.toStdString());
        const QString xml = TKitGovUtils::LoadFromFile(Amostra(caso.arquivo));
        const QString chave = ExtrairChaveNFe(xml);
        if (!caso.chave.isEmpty())
            EXPECT_EQ(chave, caso.chave);
        const PdfReader pdf = PdfReader::FromFile(Exportar(Amostra(caso.arquivo)));
        pdf.SavePictures(QFileInfo(caso.arquivo).completeBaseName());

        ASSERT_GE(pdf.PageCount(), caso.paginas);
        EXPECT_EQ(pdf.Barcodes(1), QStringList{chave});
        const QString primeira = pdf.Text(1);
        EXPECT_TRUE(primeira.contains(caso.total)) << primeira.toStdString();
        EXPECT_TRUE(primeira.contains("FOLHA 1/" + QString::number(pdf.PageCount())));
        EXPECT_TRUE(primeira.contains("RECEBEMOS DE"));
        for (const QString& xProd : ExtrairElementos("xProd", xml).mid(0, 3))
            EXPECT_TRUE(pdf.Text().contains(TKitGovUtils::Unescape(ExtrairValorTag("xProd", xProd)).section(' ', 0, 2)))
                << xProd.toStdString();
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
    EXPECT_NO_THROW(Exportar(QString(nota).replace("<cStat>100<", "<cStat>150<")));
    EXPECT_TRUE(FileExists(TestPath("danfe.pdf")));
    EXPECT_ERROR(Exportar(QString(nota).replace("<cStat>100<", "<cStat>110<")), "Danfe não autorizada para Impressão.");
    EXPECT_FALSE(FileExists(TestPath("danfe.pdf")));
}

TEST_F(Danfe, AnExportInAnotherFormatLeavesTheNextOneAPdf)
{
    const QString nota = Amostra("nfe-3-items.xml");
    EXPECT_ERROR(nfe.ExportarDanfe("1", nota, {}, 2, TestPath("outro.xls")), "Formato de exportação 2");
    EXPECT_EQ(nfe.Danfe().PrintSettings().ExportFormat, 2);
    EXPECT_EQ(PdfReader::FromFile(Exportar(nota)).PageCount(), 1);
    EXPECT_EQ(nfe.Danfe().PrintSettings().ExportFormat, 1);
}

TEST(DanfeDados, EachItemCarriesItsOwnDesoneration)
{
    TKitNFeDanfeDados dados;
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
    EXPECT_EQ(dados.Dados["ValorIcmsDeson"], "30,00");
}

TEST(DanfeDados, EachImportDeclarationHasOnlyItsOwnAdditions)
{
    TKitNFeDanfeDados dados;
    const QString item =
        "<DI><nDI>A1</nDI><dDI>2024-01-02</dDI><adi><nAdicao>1</nAdicao></adi><adi><nAdicao>2</nAdicao>"
        "</adi></DI><DI><nDI>B2</nDI><dDI>2024-01-03</dDI></DI>";
    dados.Xml = NotaAutorizada({""}).replace("<vProd>10.00</vProd>", "<vProd>10.00</vProd>" + item);
    dados.PopulaDataSet();
    const TKitReportDataSet& di = *dados.DadosDeclaracoesImportacao;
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
    for (const int colunas : {0, -3, 68}) {
        const auto partes = dados.QuebrarInfCpl(linha + "\r\n\r\nfim\r\n" + QString("a\r\n").repeated(8), colunas, 7);
        const QStringList box = partes.box.split("\r\n", Qt::SkipEmptyParts);
        ASSERT_EQ(box.size(), 7) << colunas;
        EXPECT_EQ(box[0], QString(68, 'x'));
        EXPECT_EQ(box[1], QString(12, 'x'));
        EXPECT_EQ(box[2], "fim") << "blank lines vanish";
        EXPECT_TRUE(partes.continuacao.startsWith("CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES\r\na"));
    }
}

TEST(DanfeDados, AmountsAndItemSumsInTheBrazilianForm)
{
    for (const auto& [xml, danfe] : {std::pair{"", "0,00"},
                                     {"0.5", "0,5"},
                                     {"1234.5", "1.234,5"},
                                     {"1234567.89", "1.234.567,89"},
                                     {"1000", "1000"}})
        EXPECT_EQ(TKitNFeDanfeDados::FormatarValor(xml), danfe) << xml;
    TKitNFeDanfeDados dados;
    dados.Xml = NotaAutorizada(
        {"<ICMS><ICMS00><vBC>1000.00</vBC></ICMS00></ICMS>", "<ICMS><ICMS00><vBC>234.56</vBC></ICMS00></ICMS>"});
    dados.PopulaDataSet();
    EXPECT_EQ(dados.Dados["TotalItemBCalcIcms"], "1.234,56");
    EXPECT_EQ(dados.Dados["nNF"], "000000001");
    EXPECT_EQ(dados.Dados["CodBarra"], "35240511222333000181550010000000011876543210");
}

TEST(DanfeDados, TheReportDataNestsDetailsUnderTheirMaster)
{
    TKitNFeDanfeDados dados;
    dados.Xml = NotaAutorizada({"", ""});
    dados.PopulaDataSet();
    const QString json = SerializarDataSetsJSON(dados.DataSources());
    ASSERT_TRUE(json.startsWith("[{\"Items\":[[{\"Name\":\"CodBarra\""));
    EXPECT_TRUE(json.contains("\"Name\":\"DadosItens\",\"Type\":\"dataset\",\"IndexFieldNames\":\"nNF\","
                              "\"MasterFields\":\"nNF\""));
    const std::vector<ReportTable> tabelas = ReportTablesFromJson(json);
    ASSERT_EQ(tabelas.size(), 1u);
    EXPECT_EQ(tabelas[0].Name, "Dados");
    EXPECT_TRUE(SerializarDataSetsJSON({}).isEmpty());

    TKitReportDataSet vazio("Vazio");
    vazio.AddField("a/b");
    EXPECT_EQ(SerializarDataSetsJSON({&vazio}),
              R"([{"Items":[[{"Name":"a\/b","Value":"","Size":255,"Type":"string"}]],"Name":"Vazio"}])");
}

} // namespace
