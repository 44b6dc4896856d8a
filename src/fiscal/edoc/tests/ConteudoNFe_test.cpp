// What an NF-e says of its note, field by field, as the console sends it to the authority of this machine: the
// sample's load list 480 (a discount, ICMS-ST, IPI and taxed PIS/COFINS), its purpose and its layout.
#include "fiscal/edoc/U_eDoc.h"

#include "componentes/nfe/NFeUtils.h"
#include "frame/Consultas.h"
#include "host/edoc/ServicosEdocExemplo.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "testing/Peers.h"
#include "testing/Screen.h"
#include "testing/SharedData.h"
#include "testing/nfe/NFeTest.h"

#include <QRegularExpression>

#include <functional>

namespace {

struct ConteudoNFe : ScreenTest {
    void SetUp() override
    {
        REQUIRE_SHARED("fiscal");
        TrustPeers();
        servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa"));
        Sql("UPDATE TALVO_NFE.PARAMETROS SET PORTA_SMTP = :P WHERE CODIGO_EMPRESA = 1", {{"P", smtp.Port()}});
    }

    /// "Envia" on the console of company 1 that `abre` opens; the progress it logged.
    QString EnviaNoConsole(const std::function<void(TF_eDoc_Nativo&)>& abre)
    {
        auto& console = dynamic_cast<TF_eDoc_Nativo&>(criarGerenciadorEdoc(0, 1));
        console.kitNFe.LoadConfig(TestPath("programa") + "/nfeConfig.ini");
        console.kitNFe.EmailSettings.UseTLS = utNoTLSSupport;
        QString log;
        user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& tela) {
            user.Click(tela.btnEnvia);
            log = tela.RichProgresso.Text();
            user.Close(tela);
        });
        abre(console);
        return log;
    }

    /// Load list 480 invoiced and sent; the progress.
    QString Envia()
    {
        FaturaRomaneio(480);
        GravaClausulaIn(14, 480);
        return EnviaNoConsole([](TF_eDoc_Nativo& console) { console.gerenciarRomaneio(); });
    }

    QString Nota(const QString& coluna)
    {
        return SelectValue("SELECT F." + coluna +
                           " FROM TALVO_NFE.NOTA_FISCAL F, TALVO_MAT.NOTA_SAIDA N "
                           "WHERE N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL AND N.SEQUENCIAL_PEDIDO = 4801")
            .AsString();
    }

    /// The XML of a note that `log`'s send must have authorised, judged by the authority's schema.
    QString Julgada(const QString& log, const QString& situacao, const QString& xml)
    {
        EXPECT_EQ(situacao, "A") << log.toStdString();
        const QString arquivo = TestPath("autorizada.xml");
        WriteTextFile(arquivo, xml, Encoding::Utf8);
        EXPECT_TRUE(XmllintAceita(arquivo, "procNFe_v4.00.xsd"));
        return xml;
    }

    /// The authorised XML of load list 480's note.
    QString Autorizada(const QString& log) { return Julgada(log, Nota("SITUACAO"), Nota("ARQUIVO_NFE")); }

    /// "Envia" on the console opened on the NF-e `id`; its authorised XML.
    QString EnviaNota(int id)
    {
        const QString log = EnviaNoConsole([id](TF_eDoc_Nativo& console) { console.gerenciarNFe(id); });
        const auto nota = [&](const QString& coluna) {
            return SelectValue("SELECT " + coluna + " FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID",
                               {{"ID", id}})
                .AsString();
        };
        return Julgada(log, nota("SITUACAO"), nota("ARQUIVO_NFE"));
    }

    /// The group of the item whose product has this code.
    static QString Item(const QString& xml, const QString& produto)
    {
        const auto achado =
            QRegularExpression("<det nItem=\"\\d+\"><prod><cProd>" + produto + "</cProd>.*?</det>").match(xml);
        return achado.captured(0);
    }

    SmtpSink smtp;
    ServicosEdocExemplo servicos;
};

} // namespace

// Each line bears its taxes by the rules of its product: 3 % off every line's value before its taxes; the picanha 7 %
// of ICMS and PIS/COFINS at rate zero; the meatballs 18 % of ICMS and ST at a margin of 40 % at 18 %, less their own
// ICMS; the soap 18 % of ICMS and 5 % of IPI; the meatballs and the soap PIS 1,65 % and COFINS 7,6 % of their value
// less its ICMS. Every total is what its lines add up to.
TEST_F(ConteudoNFe, EachLineCarriesItsDiscountAndItsTaxesAndTheTotalsAreTheirSums)
{
    const QString xml = Autorizada(Envia());

    // 82,6 kg at 62,90 = 5.195,54, less 155,87; 7 % of 5.039,67.
    const QString picanha = Item(xml, "1001");
    for (const char* trecho :
         {"<vProd>5195.54</vProd>", "<vDesc>155.87</vDesc>",
          "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>5039.67</vBC><pICMS>7.00</pICMS>"
          "<vICMS>352.78</vICMS></ICMS00>",
          "<PIS><PISNT><CST>06</CST></PISNT></PIS><COFINS><COFINSNT><CST>06</CST></COFINSNT></COFINS>"})
        EXPECT_TRUE(picanha.contains(trecho)) << trecho << "\n" << picanha.toStdString();
    EXPECT_FALSE(picanha.contains("<IPI>")) << picanha.toStdString();

    // 50 kg at 28,40 = 1.420,00, less 42,60: ICMS 247,93 of 1.377,40; ST base 1.928,36 (140 %), 18 % = 347,10, less
    // 247,93 = 99,17; PIS and COFINS of 1.129,47.
    const QString almondega = Item(xml, "4002");
    for (const char* trecho :
         {"<vProd>1420.00</vProd>", "<vDesc>42.60</vDesc>",
          "<ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>1377.40</vBC><pICMS>18.00</pICMS>"
          "<vICMS>247.93</vICMS><modBCST>4</modBCST><pMVAST>40.00</pMVAST><vBCST>1928.36</vBCST>"
          "<pICMSST>18.00</pICMSST><vICMSST>99.17</vICMSST></ICMS10>",
          "<PISAliq><CST>01</CST><vBC>1129.47</vBC><pPIS>1.65</pPIS><vPIS>18.64</vPIS></PISAliq>",
          "<COFINSAliq><CST>01</CST><vBC>1129.47</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>85.84</vCOFINS></COFINSAliq>"})
        EXPECT_TRUE(almondega.contains(trecho)) << trecho << "\n" << almondega.toStdString();

    // 20 boxes at 45,00 = 900,00, less 27,00: ICMS of 873,00, IPI 43,65 of it, PIS and COFINS of 715,86.
    const QString sabao = Item(xml, "5001");
    for (const char* trecho :
         {"<NCM>34011190</NCM>", "<vProd>900.00</vProd>", "<vDesc>27.00</vDesc>",
          "<vBC>873.00</vBC><pICMS>18.00</pICMS><vICMS>157.14</vICMS>",
          "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>873.00</vBC><pIPI>5.00</pIPI><vIPI>43.65</vIPI></IPITrib>"
          "</IPI>",
          "<PISAliq><CST>01</CST><vBC>715.86</vBC><pPIS>1.65</pPIS><vPIS>11.81</vPIS></PISAliq>",
          "<COFINSAliq><CST>01</CST><vBC>715.86</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>54.41</vCOFINS></COFINSAliq>"})
        EXPECT_TRUE(sabao.contains(trecho)) << trecho << "\n" << sabao.toStdString();

    // The note's value: products less discounts, with IPI and ST; its boletos add up to it.
    EXPECT_TRUE(xml.contains("<ICMSTot><vBC>7290.07</vBC><vICMS>757.85</vICMS><vICMSDeson>0.00</vICMSDeson>"
                             "<vFCP>0.00</vFCP><vBCST>1928.36</vBCST><vST>99.17</vST><vFCPST>0.00</vFCPST>"
                             "<vFCPSTRet>0.00</vFCPSTRet><vProd>7515.54</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg>"
                             "<vDesc>225.47</vDesc><vII>0.00</vII><vIPI>43.65</vIPI><vIPIDevol>0.00</vIPIDevol>"
                             "<vPIS>30.45</vPIS><vCOFINS>140.25</vCOFINS><vOutro>0.00</vOutro><vNF>7432.89</vNF>"
                             "</ICMSTot>"))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains("<dup><nDup>001</nDup>")) << xml.toStdString();
    EXPECT_EQ(SelectValue("SELECT SUM(T.VALOR) FROM TALVO_FIN.TITULO_RECEBER T, TALVO_MAT.NOTA_SAIDA N "
                          "WHERE T.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_PEDIDO = 4801")
                  .AsFloat(),
              7432.89);
    // Paid by Banco do Brasil's boletos, which its agency 4321 collects.
    EXPECT_TRUE(xml.contains("<detPag><tPag>15</tPag><vPag>7432.89</vPag><CNPJPag>00000000432148</CNPJPag>"
                             "<UFPag>SP</UFPag></detPag>"))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains("<finNFe>1</finNFe>")) << xml.toStdString();
}

// A rule that reduces the base relieves the ICMS of the part it leaves out, with the rule's reason; once the technical
// note applies, the note says that its value keeps the relieved ICMS.
TEST_F(ConteudoNFe, AReducedBaseRelievesItsIcmsWithTheRulesReason)
{
    Sql("UPDATE TALVO_VEN.ITEM_GRUPO_ICMS SET CODIGO_SITUACAO_TRIBUTARIA = '020', ALIQUOTA = 18, REDUCAO = 61.11, "
        "MOTIVO_DESONERACAO_ICMS = 9 WHERE SEQUENCIAL_GRUPO_ICMS = 1 AND DESTINO = 1 AND SEQUENCIAL_CATEGORIA_PEDIDO = 1");
    const QString xml = Autorizada(Envia());
    // 5.039,67 less 61,11 % (3.079,74) = 1.959,93 at 18 % = 352,79; at the full base 907,14, so 554,35 relieved.
    const QString picanha = Item(xml, "1001");
    EXPECT_TRUE(picanha.contains("<ICMS20><orig>0</orig><CST>20</CST><modBC>3</modBC><pRedBC>61.11</pRedBC>"
                                 "<vBC>1959.93</vBC><pICMS>18.00</pICMS><vICMS>352.79</vICMS>"
                                 "<vICMSDeson>554.35</vICMSDeson><motDesICMS>9</motDesICMS>"
                                 "<indDeduzDeson>0</indDeduzDeson></ICMS20>"))
        << picanha.toStdString();
    EXPECT_TRUE(xml.contains("<vICMSDeson>554.35</vICMSDeson><vFCP>")) << xml.toStdString();
}

// The sample's standalone note 884 in typing complements the price of the authorised 4461: it says its purpose and
// names that note.
TEST_F(ConteudoNFe, AComplementaryNoteSaysItsPurposeAndNamesTheNoteItComplements)
{
    const QString nota4461 =
        SelectValue("SELECT CHAVE_ACESSO FROM TALVO_NFE.NOTA_FISCAL WHERE NUMERO_DOCUMENTO = 4461").AsString();
    const QString xml = EnviaNota(884);
    EXPECT_TRUE(xml.contains("<finNFe>2</finNFe>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<NFref><refNFe>" + nota4461 + "</refNFe></NFref>")) << xml.toStdString();
    // 0,36 more on each of the 240 kg.
    EXPECT_TRUE(xml.contains("<qCom>240.0000</qCom><vUnCom>0.3600</vUnCom><vProd>86.40</vProd>")) << xml.toStdString();
}

// The purpose is the note's, whatever it is invoiced by.
TEST_F(ConteudoNFe, ThePurposeIsTheNotes)
{
    FaturaRomaneio(480);
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET FINALIDADE_NFE = 2 WHERE SEQUENCIAL_PEDIDO = 4801");
    GravaClausulaIn(14, 480);
    EnviaNoConsole([](TF_eDoc_Nativo& console) { console.gerenciarRomaneio(); });
    EXPECT_TRUE(Nota("ARQUIVO_TX2").contains("\r\nFINNFE_B25=2\r\n")) << Nota("ARQUIVO_TX2").toStdString();
}

// Only layout 4.00 is issued: a company set to another is told so before any note is numbered or sent.
TEST_F(ConteudoNFe, ACompanyOnLayout310IsRefusedBeforeAnyNoteIsSent)
{
    Sql("UPDATE TALVO_NFE.PARAMETROS SET VERSAO_XML = '3.10' WHERE CODIGO_EMPRESA = 1");
    user.Expect("Atenção! A empresa está configurada para emitir a NF-e no leiaute 3.10, que a SEFAZ não aceita "
                "mais. Somente o leiaute 4.00 é emitido: altere a versão do XML da NF-e para 4.00 nos parâmetros "
                "da empresa.");
    Envia();
    EXPECT_EQ(Nota("SITUACAO"), "D");
    EXPECT_EQ(Nota("NUMERO_DOCUMENTO"), "");
    for (const PeerRequest& pedido : servicos.sefaz->Peer().Requests())
        EXPECT_FALSE(pedido.path.endsWith("/NfeRecepcao4")) << pedido.path.toStdString();
}

// The return 885 gives goods back to the supplier 401 in Mato Grosso do Sul: its line goes under the CFOP of the
// "Devolução de Compra" rule for his state, and the note under that nature, as a return.
TEST_F(ConteudoNFe, AReturnToASupplierGoesUnderTheRulesCfopForHisState)
{
    const QString xml = EnviaNota(885);
    EXPECT_TRUE(xml.contains("<natOp>DEVOLUCAO DE COMPRA INTERESTADUAL</natOp>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<idDest>2</idDest>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<finNFe>4</finNFe>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<CFOP>6202</CFOP>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<UF>MS</UF>")) << xml.toStdString();
}

// A standalone note typed on its screen goes out with its goods, not its services: 910 sells 20 kg of picanha and
// 20 kg of traseiro, 5 % off each, at the 12 % of ICMS typed with them, under the beef's CFOP within the state.
TEST_F(ConteudoNFe, AStandaloneNoteSendsTheGoodsTypedWithTheirTaxesAndCfop)
{
    Sql("INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SEQUENCIAL_NOTA, TIPO_DOCUMENTO, SITUACAO, FORMA_EMISSAO, "
        "ESPECIE, SERIE, CODIGO_EMPRESA, ORIGEM, ID_ENTIDADE_DEST) SELECT 9100, 910, 1, 'D', 1, 'NFE', '1', 1, 'A', "
        "ID_ENTIDADE FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 104");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = 9100 WHERE SEQUENCIAL_NOTA_SAIDA = 910");
    // The traseiro typed again, as the user corrects its weight: its line follows.
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET PESO = 25, VALOR_TOTAL = 300, DESCONTO_VALOR = 15 "
        "WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 9102");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET TOTAL_PRODUTOS = 1558, VALOR_TOTAL = 1480.10 WHERE SEQUENCIAL_NOTA_SAIDA = 910");
    const QString xml = EnviaNota(9100);

    EXPECT_EQ(xml.count("<det nItem="), 2) << xml.toStdString();
    EXPECT_FALSE(xml.contains("ETIQUETAGEM")) << xml.toStdString();
    // 20 kg at 62,90 = 1.258,00, less 62,90; 12 % of 1.195,10.
    const QString picanha = Item(xml, "1001");
    for (const char* trecho :
         {"<CFOP>5101</CFOP>", "<qCom>20.0000</qCom><vUnCom>62.9000</vUnCom><vProd>1258.00</vProd>",
          "<vDesc>62.90</vDesc>",
          "<CST>00</CST><modBC>3</modBC><vBC>1195.10</vBC>"
          "<pICMS>12.00</pICMS><vICMS>143.41</vICMS>"})
        EXPECT_TRUE(picanha.contains(trecho)) << trecho << "\n" << picanha.toStdString();
    // 25 kg at 12,00 = 300,00, less 15,00; 12 % of 285,00.
    const QString traseiro = Item(xml, "2001");
    for (const char* trecho : {"<qCom>25.0000</qCom><vUnCom>12.0000</vUnCom><vProd>300.00</vProd>",
                               "<vBC>285.00</vBC><pICMS>12.00</pICMS><vICMS>34.20</vICMS>"})
        EXPECT_TRUE(traseiro.contains(trecho)) << trecho << "\n" << traseiro.toStdString();
    EXPECT_TRUE(xml.contains("<vBC>1480.10</vBC><vICMS>177.61</vICMS>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<vProd>1558.00</vProd>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<vDesc>77.90</vDesc>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<vNF>1480.10</vNF>")) << xml.toStdString();
}

// Freight that the order charges to the customer: each line bears its share by its value, the last what the rounding
// left; the note's value holds it, and so do its boletos. 100,00 over 5.195,54, 1.420,00 and 900,00.
TEST_F(ConteudoNFe, ChargedFreightIsSharedByTheLinesAndHeldByTheValueAndTheTitles)
{
    Sql("UPDATE TALVO_VEN.PEDIDO SET VALOR_FRETE = 100, COBRAR_FRETE_VENDA = 1 WHERE SEQUENCIAL_PEDIDO = 4801");
    const QString xml = Autorizada(Envia());
    EXPECT_TRUE(Item(xml, "1001").contains("<vFrete>69.13</vFrete>")) << xml.toStdString();
    EXPECT_TRUE(Item(xml, "4002").contains("<vFrete>18.89</vFrete>")) << xml.toStdString();
    EXPECT_TRUE(Item(xml, "5001").contains("<vFrete>11.98</vFrete>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<vFrete>100.00</vFrete><vSeg>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<vNF>7532.89</vNF>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<detPag><tPag>15</tPag><vPag>7532.89</vPag>")) << xml.toStdString();
    EXPECT_EQ(SelectValue("SELECT SUM(T.VALOR) FROM TALVO_FIN.TITULO_RECEBER T, TALVO_MAT.NOTA_SAIDA N "
                          "WHERE T.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_PEDIDO = 4801")
                  .AsFloat(),
              7532.89);
}

// Freight that the order does not charge is in the price of the goods: no line bears it, and the note's value and its
// titles stay those of the goods.
TEST_F(ConteudoNFe, FreightInThePriceOfTheGoodsIsNeitherSharedNorAdded)
{
    Sql("UPDATE TALVO_VEN.PEDIDO SET VALOR_FRETE = 100, COBRAR_FRETE_VENDA = 0 WHERE SEQUENCIAL_PEDIDO = 4801");
    const QString xml = Autorizada(Envia());
    EXPECT_FALSE(Item(xml, "1001").contains("<vFrete>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<vFrete>0.00</vFrete><vSeg>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<vNF>7432.89</vNF>")) << xml.toStdString();
}

// A customer abroad is addressed as the layout has it: the exterior's municipality and state, his own country, and his
// document as a foreigner's; the issuer's country is its own.
TEST_F(ConteudoNFe, ASaleAbroadNamesTheCustomersCountryAndTheExterior)
{
    Sql("UPDATE TALVO_FIN.CLIENTE SET UF = 'EX' WHERE CODIGO_CLIENTE = 109");
    Sql("UPDATE TALVO_VEN.ENTIDADE SET ID_PAIS = 3 "
        "WHERE ID_ENTIDADE = (SELECT ID_ENTIDADE FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 109)");
    const QString xml = Autorizada(Envia());
    const QString documento =
        SelectValue("SELECT TALVO.SO_NUMERO(CGC) FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 109").AsString();
    EXPECT_TRUE(xml.contains("<idDest>3</idDest>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<dest><idEstrangeiro>" + documento + "</idEstrangeiro>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QRegularExpression("<enderDest>.*<cMun>9999999</cMun><xMun>EXTERIOR</xMun><UF>EX</UF>"
                                                "<cPais>8451</cPais><xPais>URUGUAI</xPais>.*</enderDest>")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QRegularExpression("<enderEmit>.*<cPais>1058</cPais><xPais>BRASIL</xPais>.*</enderEmit>")))
        << xml.toStdString();
}

// Accessory expenses typed on the invoice are shared by its lines by their values, the last taking what the rounding
// left, so that they add up to the note's: 30,00 over 5.195,54, 1.420,00 and 900,00.
TEST_F(ConteudoNFe, AccessoryExpensesAreSharedByTheLinesAndAddUpToTheNotes)
{
    FaturaRomaneio(480);
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET DESPESAS_ACESSORIAS = 30, VALOR_TOTAL = VALOR_TOTAL + 30 "
        "WHERE SEQUENCIAL_PEDIDO = 4801");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET VALOR = VALOR + 30 WHERE SEQUENCIAL_TITULO_RECEBER = "
        "(SELECT MIN(T.SEQUENCIAL_TITULO_RECEBER) FROM TALVO_FIN.TITULO_RECEBER T, TALVO_MAT.NOTA_SAIDA N "
        "WHERE T.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_PEDIDO = 4801)");
    GravaClausulaIn(14, 480);
    const QString xml = Autorizada(EnviaNoConsole([](TF_eDoc_Nativo& console) { console.gerenciarRomaneio(); }));
    EXPECT_TRUE(Item(xml, "1001").contains("<vOutro>20.74</vOutro>")) << xml.toStdString();
    EXPECT_TRUE(Item(xml, "4002").contains("<vOutro>5.67</vOutro>")) << xml.toStdString();
    EXPECT_TRUE(Item(xml, "5001").contains("<vOutro>3.59</vOutro>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<vOutro>30.00</vOutro><vNF>7462.89</vNF>")) << xml.toStdString();
}

// The order's insurance is shared by the lines like charged freight, and the note's value and its titles hold it:
// 60,00 over the same three lines.
TEST_F(ConteudoNFe, TheOrdersInsuranceIsSharedByTheLinesAndHeldByTheValueAndTheTitles)
{
    Sql("UPDATE TALVO_VEN.PEDIDO SET VALOR_SEGURO = 60 WHERE SEQUENCIAL_PEDIDO = 4801");
    const QString xml = Autorizada(Envia());
    EXPECT_TRUE(Item(xml, "1001").contains("<vSeg>41.48</vSeg>")) << xml.toStdString();
    EXPECT_TRUE(Item(xml, "4002").contains("<vSeg>11.34</vSeg>")) << xml.toStdString();
    EXPECT_TRUE(Item(xml, "5001").contains("<vSeg>7.18</vSeg>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<vFrete>0.00</vFrete><vSeg>60.00</vSeg>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<vNF>7492.89</vNF>")) << xml.toStdString();
    EXPECT_EQ(SelectValue("SELECT SUM(T.VALOR) FROM TALVO_FIN.TITULO_RECEBER T, TALVO_MAT.NOTA_SAIDA N "
                          "WHERE T.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_PEDIDO = 4801")
                  .AsFloat(),
              7492.89);
}

// A company of the simplified regime states each line's ICMS by the CSOSN that answers its rule: taxed beef and soap
// by 102, the meatballs under substitution by 202 with their ST; it charges no ICMS of its own in the totals.
TEST_F(ConteudoNFe, ASimplifiedRegimeCompanyStatesItsLinesByCsosn)
{
    Sql("UPDATE TALVO_FIS.EMPRESA SET REGIME_TRIBUTARIO = 1 WHERE CODIGO_EMPRESA = 1");
    const QString xml = Autorizada(Envia());
    EXPECT_TRUE(xml.contains("<CRT>1</CRT>")) << xml.toStdString();
    EXPECT_TRUE(Item(xml, "1001").contains("<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>"))
        << xml.toStdString();
    EXPECT_TRUE(Item(xml, "4002")
                    .contains("<ICMSSN202><orig>0</orig><CSOSN>202</CSOSN><modBCST>4</modBCST>"
                              "<pMVAST>40.00</pMVAST><vBCST>1928.36</vBCST><pICMSST>18.00</pICMSST>"
                              "<vICMSST>99.17</vICMSST></ICMSSN202>"))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains("<ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS>")) << xml.toStdString();
}

// What the data holds of the sale reaches the note: the customer recorded as a final consumer, the cheque it pays by,
// the load list's vehicle, the day the goods leave, the customer's purchase order and item, which this customer
// requires, and what the order says of a line.
TEST_F(ConteudoNFe, TheNoteSaysWhatTheSaleRecords)
{
    Sql("UPDATE TALVO_FIN.CLIENTE SET CONSUMIDOR_FINAL = 1, EXIGE_INF_PEDIDO_COMPRA_XML = 1 WHERE CODIGO_CLIENTE = 109");
    Sql("UPDATE TALVO_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 5, PEDIDO_CLIENTE = 'OC-7781' WHERE SEQUENCIAL_PEDIDO = 4801");
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET CODIGO_ITEM_PEDIDO_CLIENTE = 10, OBSERVACAO = 'Manter refrigerado' "
        "WHERE SEQUENCIAL_PEDIDO = 4801 AND SEQUENCIAL_PRODUTO = (SELECT SEQUENCIAL_PRODUTO FROM TALVO_VEN.PRODUTO "
        "WHERE CODIGO_PRODUTO = '1001')");
    Sql("UPDATE TALVO_VEN.PRODUTO SET CEST = '1708400' WHERE CODIGO_PRODUTO = '4002'");
    FaturaRomaneio(480);
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET DATA_SAIDA = TRUNC(SYSDATE) + 1 WHERE SEQUENCIAL_PEDIDO = 4801");
    GravaClausulaIn(14, 480);
    const QString xml = Autorizada(EnviaNoConsole([](TF_eDoc_Nativo& console) { console.gerenciarRomaneio(); }));

    EXPECT_TRUE(xml.contains("<indFinal>1</indFinal>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<dhSaiEnt>" + QDate::currentDate().addDays(1).toString("yyyy-MM-dd") +
                             "T00:00:00-03:00</dhSaiEnt>"))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains("<veicTransp><placa>FRI4A21</placa><UF>SP</UF><RNTC>04718233</RNTC></veicTransp>"))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains("<detPag><tPag>02</tPag><vPag>7432.89</vPag></detPag>")) << xml.toStdString();
    const QString picanha = Item(xml, "1001");
    for (const char* trecho :
         {"<xPed>OC-7781</xPed><nItemPed>10</nItemPed>", "<infAdProd>Manter refrigerado</infAdProd>"})
        EXPECT_TRUE(picanha.contains(trecho)) << trecho << "\n" << picanha.toStdString();
    EXPECT_TRUE(Item(xml, "4002").contains("<CEST>1708400</CEST>")) << xml.toStdString();
}

// The technical responsible goes in the note only once the technical note that brings its group applies.
TEST_F(ConteudoNFe, TheTechnicalResponsibleWaitsForItsTechnicalNote)
{
    Sql("UPDATE TALVO_PDV.NOTA_TECNICA_VIGENCIA SET DATA_VIGENCIA = SYSDATE + 30 WHERE CODIGO = '2020.005'");
    const QString xml = Autorizada(Envia());
    EXPECT_FALSE(xml.contains("<infRespTec>")) << xml.toStdString();
}

// The company's own entry note is not issued here: its text would go without recipient, items or totals. The send
// says so before the note takes a number or reaches the authority.
TEST_F(ConteudoNFe, AnEntryNoteOfTheCompanyIsRefusedBeforeItIsSent)
{
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NOTA_ENTRADA, "
        "SERIE) VALUES (9201, 1, 401, 77, '1')");
    Sql("INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SEQUENCIAL_NOTA, TIPO_DOCUMENTO, SITUACAO, FORMA_EMISSAO, "
        "ESPECIE, SERIE, CODIGO_EMPRESA, ORIGEM) VALUES (9201, 9201, 0, 'D', 1, 'NFE', '1', 1, 'ES')");
    user.Expect("Atenção! A NF-e de nota de entrada não é emitida por este sistema.");
    EnviaNoConsole([](TF_eDoc_Nativo& console) { console.gerenciarNFe(9201); });
    EXPECT_EQ(SelectValue("SELECT SITUACAO || '/' || NUMERO_DOCUMENTO FROM TALVO_NFE.NOTA_FISCAL "
                          "WHERE ID_NOTA_FISCAL = 9201")
                  .AsString(),
              "D/");
    for (const PeerRequest& pedido : servicos.sefaz->Peer().Requests())
        EXPECT_FALSE(pedido.path.endsWith("/NfeRecepcao4")) << pedido.path.toStdString();
}

// A sale to a final consumer who pays no ICMS, in Paraná, owes that state the difference between its rate of 18 % and
// the interstate 12 %, on each line's whole value: the picanha 5.039,67, the meatballs 1.377,40, the soap 873,00 with
// its IPI of 43,65. The note's value does not hold it.
TEST_F(ConteudoNFe, ASaleToAFinalConsumerInAnotherStateGivesThatStatesIcms)
{
    Sql("UPDATE TALVO_FIN.CLIENTE SET UF = 'PR', CIDADE = 'Londrina', INSCRICAO_ESTADUAL = NULL, CONSUMIDOR_FINAL = 1 "
        "WHERE CODIGO_CLIENTE = 109");
    Sql("UPDATE TALVO_VEN.ITEM_GRUPO_ICMS SET ALIQUOTA_DESTINO = 18 WHERE DESTINO = 2 AND SEQUENCIAL_CATEGORIA_PEDIDO = 1");
    const QString xml = Autorizada(Envia());
    EXPECT_TRUE(xml.contains("<idDest>2</idDest><cMunFG>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<indIEDest>9</indIEDest>")) << xml.toStdString();
    const auto difal = [](const char* base, const char* valor) {
        return QString("<ICMSUFDest><vBCUFDest>%1</vBCUFDest><pICMSUFDest>18.00</pICMSUFDest><pICMSInter>12.00"
                       "</pICMSInter><pICMSInterPart>100.00</pICMSInterPart><vICMSUFDest>%2</vICMSUFDest>"
                       "<vICMSUFRemet>0.00</vICMSUFRemet></ICMSUFDest>")
            .arg(base, valor);
    };
    EXPECT_TRUE(Item(xml, "1001").contains(difal("5039.67", "302.38"))) << xml.toStdString();
    EXPECT_TRUE(Item(xml, "4002").contains(difal("1377.40", "82.64"))) << xml.toStdString();
    EXPECT_TRUE(Item(xml, "5001").contains(difal("916.65", "55.00"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<vICMSDeson>0.00</vICMSDeson><vFCPUFDest>0.00</vFCPUFDest><vICMSUFDest>440.02"
                             "</vICMSUFDest><vICMSUFRemet>0.00</vICMSUFRemet>"))
        << xml.toStdString();
}

// A company that withholds its carrier's ICMS on the freight states it with the transport: 20 % of the 100,00 of
// freight that the price holds is the base, 12 % of it the ICMS, under the company's freight CFOP within the state.
TEST_F(ConteudoNFe, TheCarriersWithheldIcmsGoesWithTheTransport)
{
    Sql("UPDATE TALVO_VEN.PARAMETROS SET IMPRIME_FRETE_NOTA = 1, PERCENTUAL_BASE = 20, CFOP_FRETE_DE = 5352, "
        "CFOP_FRETE_FE = 6352 WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE TALVO_VEN.PEDIDO SET VALOR_FRETE = 100, COBRAR_FRETE_VENDA = 0 WHERE SEQUENCIAL_PEDIDO = 4801");
    FaturaRomaneio(480);
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET ALIQUOTA_FRETE = 12 WHERE SEQUENCIAL_PEDIDO = 4801");
    GravaClausulaIn(14, 480);
    const QString xml = Autorizada(EnviaNoConsole([](TF_eDoc_Nativo& console) { console.gerenciarRomaneio(); }));
    EXPECT_TRUE(xml.contains("<retTransp><vServ>100.00</vServ><vBCRet>20.00</vBCRet><pICMSRet>12.00</pICMSRet>"
                             "<vICMSRet>2.40</vICMSRet><CFOP>5352</CFOP><cMunFG>3541406</cMunFG></retTransp>"))
        << xml.toStdString();
}

// Each collection species of the note's titles is one payment with its titles' value: the first boleto of Banco do
// Brasil, collected by its agency, and the second title moved to the wallet, which the authority's code 99 leaves to
// be described.
TEST_F(ConteudoNFe, EachSpeciesOfTheTitlesIsOnePayment)
{
    FaturaRomaneio(480);
    const QString titulos =
        "SELECT T.SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.TITULO_RECEBER T, TALVO_MAT.NOTA_SAIDA N "
        "WHERE T.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_PEDIDO = 4801";
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET ID_ESPECIE_COBRANCA = 3 WHERE SEQUENCIAL_TITULO_RECEBER = "
        "(SELECT MAX(SEQUENCIAL_TITULO_RECEBER) FROM (" +
        titulos + "))");
    const auto valor = [&](const QString& qual) {
        return SelectValue("SELECT TO_CHAR(VALOR, 'FM999999990.00') FROM TALVO_FIN.TITULO_RECEBER "
                           "WHERE SEQUENCIAL_TITULO_RECEBER = (SELECT " +
                           qual + "(SEQUENCIAL_TITULO_RECEBER) FROM (" + titulos + "))")
            .AsString();
    };
    GravaClausulaIn(14, 480);
    const QString xml = Autorizada(EnviaNoConsole([](TF_eDoc_Nativo& console) { console.gerenciarRomaneio(); }));
    EXPECT_TRUE(xml.contains("<detPag><tPag>15</tPag><vPag>" + valor("MIN") +
                             "</vPag><CNPJPag>00000000432148</CNPJPag><UFPag>SP</UFPag></detPag>"
                             "<detPag><tPag>99</tPag><xPag>Carteira</xPag><vPag>" +
                             valor("MAX") + "</vPag></detPag>"))
        << xml.toStdString();
}

// A boleto species that names a code of the authority's newer ones (PIX, 17) before the technical note that brings
// them applies stops the send, and the note is back in typing.
TEST_F(ConteudoNFe, ANewPaymentCodeOfTheTitlesSpeciesIsRefusedBeforeItsTechnicalNote)
{
    Sql("UPDATE TALVO_PDV.NOTA_TECNICA_VIGENCIA SET DATA_VIGENCIA = TRUNC(SYSDATE) + 30 WHERE CODIGO = '2020.006'");
    Sql("UPDATE TALVO_FIN.ESPECIE_COBRANCA SET MEIO_PAGAMENTO_SEFAZ = 17 WHERE ID_ESPECIE_COBRANCA = 1");
    const QString log = Envia();
    EXPECT_TRUE(
        log.contains("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do "
                     "dia " +
                     SelectValue("SELECT TO_CHAR(TRUNC(SYSDATE) + 30, 'DD/MM/YYYY HH24:MI:SS') FROM DUAL").AsString()))
        << log.toStdString();
    EXPECT_EQ(Nota("SITUACAO"), "D");
}
