#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchasing/notas/importacao/tests/Amostras.h"

#include "platform/core/Files.h"
#include "testing/GridTexts.h"
#include "testing/Paths.h"
#include "testing/Pdf.h"
#include "testing/Screen.h"

namespace {

/// A CT-e 4.00 of the carrier Rota Fria, with the notes it carries and its invoice.
QString CTe(const QString& infDoc, const QString& cobr)
{
    return Autorizada(
        "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTe><infCte versao=\"4.00\" Id=\"CTe35251226541839000120570010000077811000077812\"><ide><cUF>35</cUF><CFOP>5353</CFOP><mod>57</mod><serie>1</serie><nCT>7781</nCT><dhEmi>2025-12-20T10:00:00-03:00</dhEmi>"
        "<cMunIni>3541406</cMunIni><UFIni>SP</UFIni><cMunFim>3550308</cMunFim><UFFim>SP</UFFim></ide>"
        "<emit><CNPJ>26541839000120</CNPJ></emit><dest><CNPJ>48217365000107</CNPJ></dest>"
        "<vPrest><vTPrest>1480.00</vTPrest></vPrest><infCTeNorm><infDoc>" +
        infDoc + "</infDoc>" + cobr + "</infCTeNorm></infCte></CTe></cteProc>");
}

struct Carga : ScreenTest {
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& Tela(const QString& xml, const QString& especie = "NFE")
    {
        auto& tela = F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.Create();
        tela.CodigoEmpresa = 1;
        // Signed as the issuer signs what the test made of it.
        tela.CarregaXML(Reautorizada(xml));
        tela.ExecutaWS(especie);
        tela.nEspecie = especie;
        return tela;
    }
    /// The titles as "number|due date|value|sequence|approved|advance".
    static QStringList Titulos(TDataSet& titulos)
    {
        QStringList linhas;
        for (TDataSet& t : titulos)
            linhas << QString("%1|%2|%3|%4|%5|%6")
                          .arg(t["NumeroDuplicata"].AsString(), t["DataVencimento"].AsString(), t["Valor"].AsString(),
                               t["Sequencial"].AsString(), t["Aprovado"].AsString(), t["Adiantamento"].AsString());
        return linhas;
    }
    void RespondeAdiantamento(Answer resposta)
    {
        user.Expect("Foi localizado um título de adiantamento lançado para esse fornecedor. Deseja adicionar esse "
                    "título na Nota Entrada?",
                    resposta);
    }
    /// An open advance title of the supplier, paid already.
    void Adiantamento(int titulo, int fornecedor, double valor)
    {
        Sql("INSERT INTO TALVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, ORIGEM, NUMERO_TITULO, "
            "CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, DATA_BAIXA, SITUACAO_APROVACAO) "
            "VALUES (:T, 1, 'A', 'AD' || :T, :F, TRUNC(SYSDATE) - 10, TRUNC(SYSDATE) - 5, :V, TRUNC(SYSDATE) - 9, 'A')",
            {{"T", titulo}, {"F", fornecedor}, {"V", valor}});
    }
};

} // namespace

TEST_F(Carga, AnNfeShowsItsHeaderItsIssuerAndItsInstalmentsAsTitles)
{
    auto& tela = Tela(Amostra("nfe-3-items.xml"));
    tela.Show();

    EXPECT_EQ(tela.Caption(), "Importação de XML CTe 3.00 e NFe 4.00");
    EXPECT_EQ(EstadoImportacaoV3.TipoDocumento, "NFe");
    EXPECT_EQ(tela.L_Documento.Caption(), "1687");
    EXPECT_EQ(tela.L_Valor.Caption(), "5780.00");
    EXPECT_EQ(tela.L_Remetente.Caption(), "Teste Produtos Médicos Ltda - ME");
    EXPECT_EQ(tela.codFornec, 404);
    EXPECT_EQ(tela.UF, "PE");
    EXPECT_EQ(tela.UfDestinatario, "SP");
    // The key keeps its prefix until the note is saved.
    EXPECT_EQ(tela.ChaveAcessoNFe, "NFe26180875335849000115550010000016871192213331");
    EXPECT_EQ(tela.DataEmissao, "16/08/2018");
    EXPECT_EQ(tela.edt_DataEmi.Text(), "16/08/2018");
    EXPECT_FALSE(tela.edt_DataEmi.Enabled());
    EXPECT_EQ(tela.Especie, "55");
    EXPECT_EQ(tela.EspVol, "CAIXA DE PAPELÃO");
    EXPECT_EQ(tela.UFTransportadora, "PE");
    EXPECT_EQ(tela.nValotTotalNF, 5780);
    EXPECT_EQ(Titulos(tela.RxMTitulos), (QStringList{"001|25/09/2018|2890|1|0|", "002|04/11/2018|2890|2|0|"}));
    // Nothing is mapped before the category is typed, as the hint says.
    EXPECT_TRUE(tela.RxMemoryData.IsEmpty());
    EXPECT_TRUE(tela.lbPreenchimento.Visible());
    EXPECT_TRUE(tela.btnPreview.Visible());
    EXPECT_FALSE(tela.grpDocReferenciados.Visible());
    EXPECT_EQ(tela.B_Novo.Caption(), "Imprimir Di&vergencias");
    EXPECT_EQ(tela.B_Grava.Caption(), "&Importar");
    EXPECT_TRUE(tela.Confere);
    user.Screenshot(tela);
}

TEST_F(Carga, TheNoteTotalIsReadWithItsDecimalPoint)
{
    // A total without decimals, which the authority's schema allows, is a hundred and not one.
    QString xml = Amostra("nfe-3-items.xml");
    xml.replace("<vNF>5780.00</vNF>", "<vNF>100</vNF>");
    auto& tela = Tela(xml);
    tela.Show();
    EXPECT_EQ(tela.nValotTotalNF, 100);
    EXPECT_EQ(tela.RxMTitulos.RecordCount(), 2);
}

TEST_F(Carga, AnAcceptedAdvanceComesOffTheInstalmentsInTheirOrder)
{
    Adiantamento(9001, 404, 3000);
    RespondeAdiantamento(Answer::Yes);
    auto& tela = Tela(Amostra("nfe-3-items.xml"));
    tela.Show();
    const QString vencimento = SelectValue("SELECT TRUNC(SYSDATE) - 5 FROM DUAL").AsString();
    // The first instalment is paid by the advance in full, the second keeps what the advance left.
    EXPECT_EQ(Titulos(tela.RxMTitulos), (QStringList{"AD9001|" + vencimento + "|3000|9001|1|1", "001|25/09/2018|0|1|0|",
                                                     "002|04/11/2018|2780|2|0|"}));
    EXPECT_EQ(tela.SomaTitulosAdiantamento(), 3000);
}

TEST_F(Carga, AdvancesThatReachTheTotalLeaveTheDocumentsInstalmentsOut)
{
    Adiantamento(9001, 404, 6000);
    RespondeAdiantamento(Answer::Yes);
    auto& tela = Tela(Amostra("nfe-3-items.xml"));
    tela.Show();
    // The advance enters with the note's total, and no instalment follows it.
    ASSERT_EQ(tela.RxMTitulos.RecordCount(), 1);
    EXPECT_EQ(tela.RxMTitulos["Valor"].AsFloat(), 5780);
}

TEST_F(Carga, ADeclinedAdvanceLeavesTheInstalmentsWhole)
{
    Adiantamento(9001, 404, 500);
    RespondeAdiantamento(Answer::No);
    auto& tela = Tela(Amostra("nfe-3-items.xml"));
    tela.Show();
    EXPECT_EQ(Titulos(tela.RxMTitulos), (QStringList{"001|25/09/2018|2890|1|0|", "002|04/11/2018|2890|2|0|"}));
}

TEST_F(Carga, AnUnknownIssuerStopsTheLoading)
{
    Sql("UPDATE TALVO_VEN.ENTIDADE SET CPF_CNPJ = '11111111000191' WHERE ID_ENTIDADE = 5404");
    user.Expect("Entidade não cadastrada");
    auto& tela = Tela(Amostra("nfe-3-items.xml"));
    tela.Show();
    EXPECT_TRUE(tela.RxMTitulos.IsEmpty());
    EXPECT_FALSE(tela.Confere);
}

TEST_F(Carga, ACteNamesItsNotesAndBillsItsInvoice)
{
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, "
        "DATA_EMISSAO, VALOR_TOTAL, SITUACAO, CHAVE_ACESSO_NFE) VALUES (9100, 1, 4410, '1', 'NFE', "
        "TO_DATE('18/12/2025', 'DD/MM/YYYY'), 900, 'F', '35251244068371000180550010000044101000044104')");
    const QString infDoc = "<infNFe><chave>35251244068371000180550010000044101000044104</chave></infNFe>"
                           "<infNFe><chave>35251212345678000190550020000123451000123457</chave></infNFe>";
    // An invoice without its original value is worth the service.
    auto& tela = Tela(CTe(infDoc, "<cobr><fat><nFat>7781</nFat></fat></cobr>"), "CTE");
    tela.Show();

    EXPECT_EQ(EstadoImportacaoV3.TipoDocumento, "CTe");
    EXPECT_EQ(tela.ChaveAcessoNFe, "35251226541839000120570010000077811000077812");
    EXPECT_EQ(tela.Especie, "57");
    EXPECT_EQ(tela.L_Valor.Caption(), "1480.00");
    EXPECT_EQ(tela.codFornec, 301);
    EXPECT_EQ(tela.UFIni + tela.UFFim, "SPSP");
    EXPECT_EQ(Titulos(tela.RxMTitulos), (QStringList{"7781|20/12/2025|1480|1|0|"}));
    EXPECT_TRUE(tela.grpDocReferenciados.Visible());
    EXPECT_FALSE(tela.btnPreview.Visible());
    EXPECT_TRUE(tela.sbInserirTitulo.Enabled());
    EXPECT_EQ(ColumnTexts(tela.grdDocReferenciados, "tipo_doc"), (QStringList{"Entrada", "Não Encon."}));
    // The key the company has not recorded, which the save will refuse, is named before it.
    EXPECT_EQ(CellOf(tela.grdDocReferenciados, {"tipo_doc", "Não Encon."}, "chaveacesso").color, Color::Red);
    EXPECT_EQ(CellOf(tela.grdDocReferenciados, {"tipo_doc", "Entrada"}, "chaveacesso").color, Color::Default);
    EXPECT_TRUE(tela.pnlDocRefNaoEncontrado.Visible());
    EXPECT_EQ(tela.lbDocRefNaoEncontrado.Caption(), "Documento Referenciado não encontrado");
    EXPECT_FALSE(tela.pnlDocRefNaoEncontradoSaida.Visible());
    // What the company has not recorded is read from the key: series, number and model.
    tela.RxMemoryDocRelacionados.Last();
    EXPECT_EQ(tela.RxMemoryDocRelacionados["serie"].AsString(), "002");
    EXPECT_EQ(tela.RxMemoryDocRelacionados["Nota"].AsInteger(), 12345);
    EXPECT_EQ(tela.RxMemoryDocRelacionados["Mod"].AsString(), "55");
    EXPECT_EQ(tela.RxMemoryDocRelacionados["especie"].AsString(), "NFe");
    EXPECT_EQ(tela.RxMemoryDocRelacionados["NotaNaoEncontrada"].AsInteger(), 1);
    tela.RxMemoryDocRelacionados.First();
    EXPECT_EQ(tela.RxMemoryDocRelacionados["Nota"].AsInteger(), 4410);
    EXPECT_EQ(tela.RxMemoryDocRelacionados["sequencial_nota"].AsInteger(), 9100);
    user.Screenshot(tela);
}

TEST_F(Carga, TheDivergenceReportListsTodaysAnswersForTheCompany)
{
    // One more of today, but with a time of day, which the report leaves out as the day's first instant does not match.
    Sql("INSERT INTO TALVO_MAT.DIVERGENCIA_XML (ID_DIVERGENCIA_XML, DATA_IMPORTACAO, USUARIO_IMPORTACAO, CHAVE_NFE, "
        "CODIGO_EMPRESA, CODIGO_RETORNO_SEFAZ) VALUES (4190, TRUNC(SYSDATE) + 0.5, 'VENDAS', "
        "'35180834128745000152550010000041411000041417', 1, 302)");
    auto& tela = Tela(Amostra("nfe-3-items.xml"));
    tela.Show();
    user.Click(tela.B_Novo);

    ASSERT_TRUE(prints.Last().Previewed);
    const QString texto = PdfReader(prints.Document()).Text();
    EXPECT_TRUE(texto.contains("RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA"))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains("Empresa: Frigorífico Vale do Jatobá")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("217 Rejeição: NF-e não consta na base de dados da SEFAZ "
                               "26180875335849000115550010000016871192213331"))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains("FINANCEIRO 101 Cancelamento de NF-e homologado")) << texto.toStdString();
    // Last week's answer, the other company's and the one with a time of day are not today's for company 1.
    EXPECT_FALSE(texto.contains("302")) << texto.toStdString();
    EXPECT_EQ(texto.count("217"), 1);
    EXPECT_TRUE(texto.contains("Usuário: ")) << texto.toStdString();
    PdfReader(prints.Document()).SavePictures("divergencias");
}
