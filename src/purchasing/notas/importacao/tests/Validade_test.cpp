#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "componentes/kit/KitTexto.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "testing/Paths.h"
#include "testing/Screen.h"

#include <QRegularExpression>

#include <rapidcheck/gtest.h>

namespace {

const QString Chave1687 = "26180875335849000115550010000016871192213331";

/// The supplier's NF-e 1687 on the list's authority tab, its stored XML as each case makes it.
struct Validade : ScreenTest {
    const QString amostra = QString::fromUtf8(ReadFile(SharedPath("fiscal/samples/nfe-3-items.xml")));

    Validade()
    {
        Sql("INSERT INTO TALVO_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE, TIPO_CONSULTA, "
            "SITUACAO_NFE, SERIE, NNF, CNPJ_EMITENTE, VALOR_TOTAL, DHEMI, XML_DOWNLOAD, CIENCIAOPERACAO_CONFIRMADA) "
            "VALUES (1687, 1, :C, 'NFE', 'AUTORIZADA', '1', 1687, '75335849000115', 5780, TRUNC(SYSDATE), 'S', 'S')",
            {{"C", Chave1687}});
        Sql("INSERT INTO TALVO_FIS.MDE_XMLNFE (ID_MDE_XMLNFE, CHAVE, CODIGO_EMPRESA, ARQUIVO_XML) VALUES (1687, :C, 1, :X)",
            {{"C", Chave1687}, {"X", amostra}});
    }
    void Guarda(const QString& xml)
    {
        Sql("UPDATE TALVO_FIS.MDE_XMLNFE SET ARQUIVO_XML = :X WHERE ID_MDE_XMLNFE = 1687", {{"X", xml}});
    }
    /// Marks the note and generates its entry; the tab's log.
    QStringList Gera()
    {
        if (!F_Nota_Entrada_Novo) {
            auto& lista = Open(F_Nota_Entrada_Novo);
            lista.pgPrincipal.SetActivePage(lista.tsImportacaoXML);
        }
        TF_Nota_Entrada_Novo& lista = *F_Nota_Entrada_Novo;
        user.TypeAndLeave(lista.cxDataInicial, FormatDateTime("dd/mm/yyyy", Today() - 7));
        user.Click(lista.btnLocaliza);
        user.ClickCell(lista.grd_ImportacaoXml, {"ID_MDECONSULTARETORNO", 1687}, "Check");
        user.Click(lista.b_importa_nota);
        return lista.redtResultado.Lines();
    }
    /// Stored as the row's XML, for a company in production or not: no screen opens, the reason is the log's, and
    /// nothing is written.
    void Recusada(const QString& xml, bool producao, const QString& motivo)
    {
        Guarda(xml);
        Sql("UPDATE TALVO_NFE.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = :A WHERE CODIGO_EMPRESA = 1",
            {{"A", producao ? 1 : 2}});
        const QStringList log = Gera();
        EXPECT_TRUE(log.contains("Erro ao importar XML: " + motivo + " - Chave de Acesso: " + Chave1687))
            << log.join('\n').toStdString();
        EXPECT_EQ(Notas(), 0);
    }
    qint64 Notas()
    {
        return SelectValue("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = :C",
                           {{"C", Chave1687}})
            .AsInteger();
    }
};

/// The sample with each occurrence of `de` written as `para`.
QString Trocado(QString xml, const QString& de, const QString& para)
{
    return xml.replace(de, para);
}

} // namespace

TEST_F(Validade, ADocumentThatTheCompanyMayNotBookIsRefusedAtLoadingWithItsReason)
{
    const QString protocolo = "<cStat>100</cStat>\n      <xMotivo>Autorizado o uso da NF-e</xMotivo>";
    const auto situacao = [&](const char* cStat, const char* xMotivo) {
        return Trocado(amostra, protocolo,
                       QString("<cStat>%1</cStat>\n      <xMotivo>%2</xMotivo>").arg(cStat, xMotivo));
    };
    ASSERT_TRUE(amostra.contains(protocolo));
    const QString outraChave = "26180875335849000115550010000016881192213339";
    struct Caso {
        QString xml;
        bool producao;
        QString motivo;
    };
    const Caso casos[] = {
        {situacao("110", "Uso Denegado"), false, "NF-e com uso denegado pela SEFAZ: 110 - Uso Denegado."},
        {situacao("301", "Uso Denegado: Irregularidade fiscal do emitente"), false,
         "NF-e com uso denegado pela SEFAZ: 301 - Uso Denegado: Irregularidade fiscal do emitente."},
        {situacao("302", "Uso Denegado: Irregularidade fiscal do destinatário"), false,
         "NF-e com uso denegado pela SEFAZ: 302 - Uso Denegado: Irregularidade fiscal do destinatário."},
        {situacao("204", "Rejeição: Duplicidade de NF-e"), false,
         "NF-e não autorizada pela SEFAZ: 204 - Rejeição: Duplicidade de NF-e."},
        {QString(amostra).remove(
             QRegularExpression("<protNFe.*</protNFe>", QRegularExpression::DotMatchesEverythingOption)),
         false, "O XML da NF-e " + Chave1687 + " não traz o protocolo de autorização da SEFAZ."},
        {Trocado(amostra, "Id=\"NFe" + Chave1687, "Id=\"NFe" + Chave1687.left(43) + "2"), false,
         "A chave de acesso da NF-e (" + Chave1687.left(43) + "2) é inválida: o dígito verificador não confere."},
        {Trocado(amostra, "Id=\"NFe" + Chave1687, "Id=\"NFe2618"), false,
         "A chave de acesso da NF-e (2618) é inválida: deve ter 44 dígitos."},
        {Trocado(amostra, "<chNFe>" + Chave1687, "<chNFe>" + outraChave), false,
         "O protocolo de autorização do XML é da chave " + outraChave + ", não da NF-e " + Chave1687 + "."},
        {Trocado(amostra, "<tpAmb>1</tpAmb>", "<tpAmb>2</tpAmb>"), true,
         "NF-e emitida em ambiente de homologação, sem valor fiscal, e a empresa trabalha em produção."},
        // The sample is addressed to another company, which only a company in production refuses.
        {amostra, true, "CNPJ do Destinatário da Nota não confere com a Empresa selecionada."},
    };
    for (const Caso& caso : casos)
        Recusada(caso.xml, caso.producao, caso.motivo);
    user.Screenshot(*F_Nota_Entrada_Novo, "TF_Nota_Entrada_Novo_recusada");

    // Addressed to the company, authorised and of production, it is the company's to import.
    Guarda(Trocado(amostra, "<CNPJ>37148260000119</CNPJ>", "<CNPJ>48217365000107</CNPJ>"));
    user.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>([this](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
        EXPECT_EQ(tela.L_Documento.Caption(), "1687");
        user.Close(tela);
    });
    Gera();
}

TEST_F(Validade, AScreenShownWithADocumentThatLoadingRefusesClosesWithTheReason)
{
    // A road that did not check before showing the screen: its loading refuses, once, and the screen goes.
    auto& tela = F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.Create();
    tela.CodigoEmpresa = 1;
    tela.CarregaXML(Trocado(amostra, "<cStat>100</cStat>", "<cStat>110</cStat>"));
    tela.ExecutaWS("NFE");
    tela.nEspecie = "NFE";
    user.ExpectError("NF-e com uso denegado pela SEFAZ: 110 - Autorizado o uso da NF-e.");
    tela.ShowModal();
    EXPECT_EQ(Notas(), 0);
}

namespace {

/// The sample as another note of the supplier, of that number: its key, the protocol's and the signature's follow.
QString OutraNota(const QString& amostra, int numero)
{
    const QString corpo = Chave1687.left(25) + QString::number(numero).rightJustified(9, '0') + Chave1687.mid(34, 9);
    const QString chave = corpo + QString::number(DigitoModulo11(corpo, 9));
    return QString(amostra)
        .replace(Chave1687, chave)
        .replace("<nNF>1687</nNF>", "<nNF>" + QString::number(numero) + "</nNF>");
}

/// The NF-e element of the sample, changed as `muda` says.
QString ElementoNFe(const QString& amostra, const std::function<QString(QString)>& muda = {})
{
    const qsizetype inicio = amostra.indexOf("<NFe "), fim = amostra.indexOf("</NFe>") + 6;
    const QString nfe = amostra.mid(inicio, fim - inicio);
    return muda ? muda(nfe) : nfe;
}

/// The screen made as the list makes it, on that text; the reason that its check gives, or empty.
QString Recusa(const QString& xml, const QString& chave = Chave1687)
{
    auto& tela = F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.Create();
    const ScopedFormBase liberada{tela};
    tela.CodigoEmpresa = 1;
    tela.nChaveAcesso = chave;
    tela.CarregaXML(xml);
    try {
        tela.ExecutaWS("NFE");
        tela.VerificaDocumento();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

} // namespace

// Whatever the checks read is what the save books: the NF-e's elements as the bindings find them, the first of their
// name in their parent's namespace. A copy in another namespace, a key that is not the document's, a signature that is
// not the authorised one or a cancellation in the same file leaves nothing written and the reason in the log.
TEST_F(Validade, WhatTheChecksReadIsWhatTheSaveBooks)
{
    const QString nfe = ElementoNFe(amostra);
    const auto numero = [](QString texto) { return texto.replace("<nNF>1687</nNF>", "<nNF>9999</nNF>"); };
    const QString outra = OutraNota(amostra, 1688);
    const QString outraChave = QRegularExpression("Id=\"NFe([0-9]{44})\"").match(outra).captured(1);
    const QString cancelamento = "<procEventoNFe versao=\"1.00\"><evento versao=\"1.00\"><infEvento><cOrgao>26</cOrgao>"
                                 "<chNFe>" +
                                 Chave1687 + "</chNFe><tpEvento>110111</tpEvento></infEvento></evento></procEventoNFe>";
    const QString producao = Trocado(amostra, "<CNPJ>37148260000119</CNPJ>", "<CNPJ>48217365000107</CNPJ>");
    struct Caso {
        QString xml;
        bool producao;
        QString motivo;
    };
    const Caso casos[] = {
        {Trocado(amostra, "\"http://www.portalfiscal.inf.br/nfe\"", "\"http://www.portalfiscal.inf.br/nfe/v2\""), false,
         "O documento XML não é do tipo esperado (nfeProc)."},
        // An authorised copy in another namespace comes first; the note that the save would book is another.
        {Trocado(amostra, nfe,
                 Trocado(nfe, "xmlns=\"http://www.portalfiscal.inf.br/nfe\"", "xmlns=\"urn:copia\"") + numero(nfe)),
         false, "A chave de acesso da NF-e " + Chave1687 + " não confere com o número (nNF) do documento (9999)."},
        {Trocado(amostra, "<protNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"", "<protNFe xmlns=\"urn:copia\"")
             .replace("</nfeProc>", "<protNFe versao=\"4.00\"><infProt><chNFe>" + Chave1687 +
                                        "</chNFe><cStat>110</cStat><xMotivo>Uso Denegado</xMotivo></infProt></protNFe>"
                                        "</nfeProc>"),
         false, "NF-e com uso denegado pela SEFAZ: 110 - Uso Denegado."},
        {Trocado(amostra, "<serie>1</serie>", "<serie>2</serie>"), false,
         "A chave de acesso da NF-e " + Chave1687 + " não confere com a série (serie) do documento (2)."},
        {Trocado(amostra, "<mod>55</mod>", "<mod>65</mod>"), false,
         "A chave de acesso da NF-e " + Chave1687 + " não confere com o modelo (mod) do documento (65)."},
        {Trocado(amostra, "<cUF>26</cUF>", "<cUF>35</cUF>"), false,
         "A chave de acesso da NF-e " + Chave1687 + " não confere com a UF do emitente (cUF) do documento (35)."},
        {Trocado(amostra, "<CNPJ>75335849000115</CNPJ>", "<CNPJ>75335849000116</CNPJ>"), false,
         "A chave de acesso da NF-e " + Chave1687 +
             " não confere com o CNPJ/CPF do emitente do documento "
             "(75335849000116)."},
        {Trocado(amostra, "<DigestValue>x7gyL3XnoxBJdNazenJGuNwqRIQ=", "<DigestValue>AAAAL3XnoxBJdNazenJGuNwqRIQ="),
         false,
         "A assinatura da NF-e " + Chave1687 +
             " não é a que a SEFAZ autorizou: o resumo da assinatura (AAAAL3XnoxBJdNazenJGuNwqRIQ=) difere do que o "
             "protocolo traz (x7gyL3XnoxBJdNazenJGuNwqRIQ=)."},
        {Trocado(amostra, "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"", "<Signature xmlns=\"urn:copia\""),
         false, "O XML da NF-e " + Chave1687 + " não traz a assinatura digital da NF-e."},
        {Trocado(amostra, "</nfeProc>", cancelamento + "</nfeProc>"), false,
         "NF-e " + Chave1687 + " cancelada na SEFAZ: o XML traz o evento de cancelamento da chave."},
        // The row's XML is the supplier's next note, authorised as it stands.
        {outra, false,
         "O XML recebido é da NF-e " + outraChave + ", não da NF-e da chave de acesso " + Chave1687 + "."},
        {Trocado(producao, "<tpAmb>1</tpAmb>\n        <finNFe>", "<tpAmb>02</tpAmb>\n        <finNFe>"), true,
         "NF-e emitida em ambiente de homologação, sem valor fiscal, e a empresa trabalha em produção."},
    };
    for (const Caso& caso : casos) {
        ASSERT_NE(caso.xml, amostra) << caso.motivo.toStdString();
        Recusada(caso.xml, caso.producao, caso.motivo);
    }
}

// A key that differs from the document's own in one digit, its check digit made right and carried to the protocol and
// the signature: refused wherever the digit repeats the state, the issuer, the model, the series or the number.
TEST_F(Validade, AKeyOfOtherDigitsThanTheDocumentsFieldsIsRefused)
{
    ASSERT_EQ(Recusa(amostra), "");
    const bool ok = rc::check([&] {
        const int posicao = *rc::gen::inRange(0, 43);
        const char digito = *rc::gen::inRange('0', char('9' + 1));
        QString corpo = Chave1687.left(43);
        RC_PRE(corpo[posicao] != QChar(digito));
        corpo[posicao] = QChar(digito);
        const QString chave = corpo + QString::number(DigitoModulo11(corpo, 9));
        const bool campo = posicao < 2 || (posicao >= 6 && posicao < 34);
        const QString motivo = Recusa(QString(amostra).replace(Chave1687, chave), chave);
        RC_ASSERT(motivo.contains("não confere com") == campo);
        RC_ASSERT(motivo.isEmpty() == !campo);
    });
    EXPECT_TRUE(ok);
}

// The environment is read as a number whatever blanks surround it: 1 is production, 2 (or "02") homologation, and a
// text that is no number is no environment.
TEST_F(Validade, TheEnvironmentIsANumberWhateverItsBlanks)
{
    Sql("UPDATE TALVO_NFE.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1 WHERE CODIGO_EMPRESA = 1");
    const QString producao = Trocado(amostra, "<CNPJ>37148260000119</CNPJ>", "<CNPJ>48217365000107</CNPJ>");
    const QString ide = "<tpAmb>1</tpAmb>\n        <finNFe>";
    ASSERT_TRUE(producao.contains(ide));
    const char16_t brancos[] = {u' ', u'\t', u'\n', 0x00A0, 0x2003, 0x3000, 0x0085, 0x2028, 0x200B};
    const bool ok = rc::check([&] {
        const auto branco = rc::gen::elementOf(std::vector<char16_t>(std::begin(brancos), std::end(brancos)));
        const auto antes = *rc::gen::container<std::vector<char16_t>>(branco);
        const auto depois = *rc::gen::container<std::vector<char16_t>>(branco);
        const QString numero = *rc::gen::element<QString>("1", "2", "01", "02", "0001", "002");
        QString valor;
        for (const char16_t c : antes)
            valor += QChar(c);
        valor += numero;
        for (const char16_t c : depois)
            valor += QChar(c);
        const QString motivo = Recusa(Trocado(producao, ide, "<tpAmb>" + valor + "</tpAmb>\n        <finNFe>"));
        const bool invisivel = valor.contains(QChar(0x200B));
        if (invisivel)
            RC_ASSERT(motivo.startsWith("NF-e sem ambiente de emissão válido"));
        else if (numero.toInt() == 2)
            RC_ASSERT(motivo == "NF-e emitida em ambiente de homologação, sem valor fiscal, e a empresa trabalha em "
                                "produção.");
        else
            RC_ASSERT(motivo.isEmpty());
    });
    EXPECT_TRUE(ok);
}
