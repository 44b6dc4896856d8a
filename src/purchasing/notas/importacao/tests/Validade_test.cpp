#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchasing/notas/importacao/tests/Amostras.h"

#include "componentes/kit/KitTexto.h"
#include "host/database/EmbeddedDatabase.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "testing/Paths.h"
#include "testing/Screen.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <rapidcheck/gtest.h>

namespace {

const QString Chave1687 = "26180875335849000115550010000016871192213331";

/// The supplier's NF-e 1687 on the list's authority tab, its stored XML as each case makes it.
struct Validade : ScreenTest {
    const QString amostra = Amostra("nfe-3-items.xml");

    Validade()
    {
        Sql("INSERT INTO TALVO_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE, TIPO_CONSULTA, "
            "SITUACAO_NFE, SERIE, NNF, CNPJ_EMITENTE, VALOR_TOTAL, DHEMI, XML_DOWNLOAD, CIENCIAOPERACAO_CONFIRMADA) "
            "VALUES (1687, 1, :C, 'NFE', 'AUTORIZADA', '1', 1687, '75335849000115', 5780, :E, 'S', 'S')",
            {{"C", Chave1687}, {"E", EmissaoDaAmostra()}});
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
        user.TypeAndLeave(lista.cxDataInicial, "01/08/2018");
        user.Click(lista.btnLocaliza);
        user.ClickCell(lista.grd_ImportacaoXml, {"ID_MDECONSULTARETORNO", 1687}, "Check");
        user.Click(lista.b_importa_nota);
        return lista.redtResultado.Lines();
    }
    /// Stored as the row's XML, for a company in production or not, signed by its issuer as the case left it unless
    /// the case is the signature: no screen opens, the reason is the log's, and nothing is written.
    void Recusada(const QString& xml, bool producao, const QString& motivo, bool assina = true)
    {
        Guarda(assina ? Reautorizada(xml) : xml);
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
    Guarda(Reautorizada(Trocado(amostra, "<CNPJ>37148260000119</CNPJ>", "<CNPJ>48217365000107</CNPJ>")));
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
    tela.CarregaXML(Assinado(Trocado(amostra, "<cStat>100</cStat>", "<cStat>110</cStat>")));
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

/// The screen made as the list makes it, on that text signed by its issuer unless told otherwise; the reason that its
/// check gives, or empty.
QString Recusa(const QString& xml, const QString& chave = Chave1687, bool assina = true)
{
    auto& tela = F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.Create();
    const ScopedFormBase liberada{tela};
    tela.CodigoEmpresa = 1;
    tela.nChaveAcesso = chave;
    tela.CarregaXML(assina ? Reautorizada(xml) : xml);
    try {
        tela.ExecutaWS(xml.contains("<cteProc") ? "CTE" : "NFE");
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
         "Interface not supported"},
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
    // A signature in another namespace is none.
    Recusada(Trocado(Assinado(amostra), "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"",
                     "<Signature xmlns=\"urn:copia\""),
             false, "O XML da NF-e " + Chave1687 + " não traz a assinatura digital da NF-e.", false);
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

namespace {

const QString Emitente1687 = "75335849000115";

/// The text of the first element of that name.
QString Valor(const QString& xml, const QString& elemento)
{
    return QRegularExpression("<" + elemento + ">([^<]*)</" + elemento + ">").match(xml).captured(1);
}

/// Item 3 of note 1687 at ten times its price, its totals and instalments made to add up again: 12.980,00.
QString ItemInflado(QString xml)
{
    return xml.replace("<vUnCom>200.0000000</vUnCom>", "<vUnCom>2000.0000000</vUnCom>")
        .replace("<vProd>800.00</vProd>", "<vProd>8000.00</vProd>")
        .replace("5780.00", "12980.00")
        .replace("<vDup>2890.00</vDup>", "<vDup>6490.00</vDup>");
}

/// The signature's element as it stands in that text.
QString ElementoAssinatura(const QString& xml)
{
    const qsizetype inicio = xml.indexOf("<Signature "), fim = xml.indexOf("</Signature>") + 12;
    return xml.mid(inicio, fim - inicio);
}

} // namespace

// What the issuer signed and the authority authorised is what is booked: a note changed after its signature, or signed
// by another than its issuer, or whose signature is not the one the protocol names, is refused on the list's tab with
// its reason, and nothing is written. A signed note keeps its signature however its text is laid out.
TEST_F(Validade, OnlyTheDocumentThatTheIssuerSignedAndTheAuthorityAuthorisedIsBooked)
{
    const QString nota = Trocado(amostra, "<CNPJ>37148260000119</CNPJ>", "<CNPJ>48217365000107</CNPJ>");
    const QString assinada = Reautorizada(nota);
    const QString resumo = Valor(assinada, "DigestValue");
    ASSERT_EQ(Recusa(nota), "");
    const QString naoConfere = "A assinatura digital da NF-e " + Chave1687 + " não confere: ";
    const QString conteudo = naoConfere + "o resumo (DigestValue) não confere com o conteúdo assinado.";
    // The same signed information, valued by another key than the certificate's.
    const QString outraChave = Valor(Assinado(nota, {Emitente1687, true}), "SignatureValue");
    const QString assinatura = ElementoAssinatura(assinada);
    const QString inventado = "bm90IGEgcmVhbCBkaWdlc3Q=";
    struct Caso {
        const char* nome;
        QString xml;
        QString motivo;
        bool producao = false;
    };
    const Caso casos[] = {
        {"item 3 ten times dearer, totals and instalments made to add up", ItemInflado(assinada), conteudo},
        {"an instalment due later", Trocado(assinada, "<dVenc>2018-09-25</dVenc>", "<dVenc>2019-09-25</dVenc>"),
         conteudo},
        {"a made-up digest, the protocol's too", Trocado(assinada, resumo, inventado), conteudo},
        {"no SignatureValue", QString(assinada).remove(QRegularExpression("<SignatureValue>[^<]*</SignatureValue>")),
         naoConfere + "a assinatura não traz o valor da assinatura (SignatureValue)."},
        {"an empty SignatureValue", Trocado(assinada, Valor(assinada, "SignatureValue"), ""),
         naoConfere + "a assinatura não traz o valor da assinatura (SignatureValue)."},
        {"the digest right, the value made by another key",
         Trocado(assinada, Valor(assinada, "SignatureValue"), outraChave),
         naoConfere + "o valor da assinatura (SignatureValue) não confere com o certificado do assinante."},
        {"no certificate", QString(assinada).remove(QRegularExpression("<KeyInfo>.*</KeyInfo>")),
         naoConfere + "a assinatura não traz o certificado do assinante (X509Certificate)."},
        {"a certificate of another CNPJ", Assinado(nota, {"11222333000181"}),
         "A assinatura digital da NF-e " + Chave1687 +
             " não é do emitente: o certificado é do CNPJ/CPF 11222333000181, e o emitente é " + Emitente1687 + "."},
        {"a certificate that names no CNPJ", Assinado(nota, {"FORNECEDOR"}),
         "A assinatura digital da NF-e " + Chave1687 +
             " não é do emitente: o certificado é do CNPJ/CPF (nenhum), e o emitente é " + Emitente1687 + "."},
        {"a second signature", Trocado(assinada, "</NFe>", assinatura + "</NFe>"),
         "O XML da NF-e " + Chave1687 + " traz mais de uma assinatura digital."},
        {"a second signature inside the signed element", Trocado(assinada, "</infNFe>", assinatura + "</infNFe>"),
         "O XML da NF-e " + Chave1687 + " traz mais de uma assinatura digital."},
        {"the signature inside the signed element",
         Trocado(Trocado(assinada, assinatura, ""), "</infNFe>", assinatura + "</infNFe>"),
         "O XML da NF-e " + Chave1687 + " não traz a assinatura digital da NF-e."},
        {"a signature of another element",
         Trocado(Trocado(assinada, "URI=\"#NFe" + Chave1687 + "\"", "URI=\"#Outro\""), "<pag>", "<pag Id=\"Outro\">"),
         naoConfere + "a assinatura se refere a \"#Outro\", não ao elemento assinado (Id \"NFe" + Chave1687 + "\")."},
        // The signed original kept beside the changed note, under the same Id.
        {"the signed original under the same Id beside the changed note",
         Trocado(ItemInflado(assinada), "</nfeProc>",
                 "<copia xmlns=\"urn:copia\">" + ElementoNFe(assinada).section("<Signature", 0, 0) +
                     "</NFe></copia></nfeProc>"),
         naoConfere + "o Id \"NFe" + Chave1687 + "\" está em mais de um elemento do documento."},
        {"a signature of another profile",
         Trocado(
             assinada, "xmldsig#enveloped-signature\"/>",
             "xmldsig#enveloped-signature\"/><Transform Algorithm=\"http://www.w3.org/TR/1999/REC-xpath-19991116\"/>"),
         naoConfere + "as transformações da referência não são a da assinatura envelopada e a Canonical XML 1.0."},
        {"the protocol naming another digest", Trocado(assinada, "<digVal>" + resumo, "<digVal>" + inventado),
         "A assinatura da NF-e " + Chave1687 + " não é a que a SEFAZ autorizou: o resumo da assinatura (" + resumo +
             ") difere do que o protocolo traz (" + inventado + ")."},
        // The authority takes a CNPJ of 14 digits, nothing more.
        {"a recipient CNPJ with a trailing letter",
         Assinado(Trocado(nota, "<CNPJ>48217365000107</CNPJ>", "<CNPJ>48217365000107X</CNPJ>")),
         "CNPJ do Destinatário da Nota não confere com a Empresa selecionada.", true},
        {"a recipient CNPJ with a blank",
         Assinado(Trocado(nota, "<CNPJ>48217365000107</CNPJ>", "<CNPJ> 48217365000107</CNPJ>")),
         "CNPJ do Destinatário da Nota não confere com a Empresa selecionada.", true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ASSERT_NE(caso.xml, assinada);
        Recusada(caso.xml, caso.producao, caso.motivo, false);
    }
    // What the user sees of the dearer item.
    Recusada(casos[0].xml, false, casos[0].motivo, false);
    user.Screenshot(*F_Nota_Entrada_Novo, "TF_Nota_Entrada_Novo_assinatura");

    // Another establishment of the issuer's firm signs for it; the text may be laid out and written otherwise, outside
    // what the signature signs and within it, where its canonical form stays the same.
    const auto quebrado = [](QString texto, const QString& elemento) {
        const QString valor = Valor(texto, elemento);
        QString linhas;
        for (qsizetype at = 0; at < valor.size(); at += 64)
            linhas += valor.mid(at, 64) + "\r\n";
        return texto.replace(">" + valor + "<", ">" + linhas + "<");
    };
    const QString aceitas[] = {
        Conhecida(Assinado(nota, {"75335849000296"})),
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n" + Trocado(assinada, "<protNFe", "\r\n\t<protNFe"),
        quebrado(quebrado(assinada, "SignatureValue"), "X509Certificate"),
        Trocado(Trocado(assinada, "ESPAÇADOR", "ESPA&#199;ADOR"), "CIMENTO ACRÍLICO", "CIMENTO ACR&#xCD;LICO"),
        Trocado(assinada, "<infNFe versao=\"4.00\"",
                "<infNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao='4.00'"),
        Trocado(assinada, "<infAdic>", "<infAdic >"),
    };
    for (const QString& aceita : aceitas) {
        ASSERT_NE(aceita, assinada);
        EXPECT_EQ(Recusa(aceita, Chave1687, false), "") << aceita.left(300).toStdString();
    }
}

// Whatever value of the signed note is changed after its signature, the note is refused for its digest.
TEST_F(Validade, AnyValueChangedAfterTheSignatureIsRefused)
{
    const QString assinada = Assinado(amostra);
    const QString inf =
        assinada.mid(assinada.indexOf("<infNFe "), assinada.indexOf("</infNFe>") - assinada.indexOf("<infNFe "));
    std::vector<QRegularExpressionMatch> valores;
    for (const auto& valor : QRegularExpression(">([^<>]+)<").globalMatch(inf))
        if (!valor.captured(1).trimmed().isEmpty())
            valores.push_back(valor);
    ASSERT_GT(valores.size(), 100u);
    const qsizetype inicio = assinada.indexOf("<infNFe ");
    const QString conteudo = "A assinatura digital da NF-e " + Chave1687 +
                             " não confere: o resumo (DigestValue) não confere com o conteúdo assinado.";
    const bool ok = rc::check([&] {
        const auto& valor = valores[*rc::gen::inRange<size_t>(0, valores.size())];
        const std::u16string letras = u"0123456789.,A -";
        const auto gerado = *rc::gen::nonEmpty(rc::gen::container<std::vector<char16_t>>(rc::gen::elementOf(letras)));
        const QString novo = QString::fromUtf16(gerado.data(), gerado.size());
        RC_PRE(novo != valor.captured(1));
        const QString xml = QString(assinada).replace(inicio + valor.capturedStart(1), valor.capturedLength(1), novo);
        const QString motivo = Recusa(xml, Chave1687, false);
        // A field that the key repeats is told against the key first.
        RC_ASSERT(motivo == conteudo || motivo.startsWith("A chave de acesso da NF-e " + Chave1687 + " não confere"));
    });
    EXPECT_TRUE(ok);
}

// The taker of a CT-e is the company by its whole CNPJ, as the authority writes it, and nothing more.
TEST_F(Validade, ACteTakerIsTheCompanyByItsWholeCnpj)
{
    Sql("UPDATE TALVO_NFE.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1 WHERE CODIGO_EMPRESA = 1");
    const QString chave = "35251226541839000120570010000077931000077937";
    const auto cte = [&](const QString& tomador) {
        return Autorizada(
            "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTe><infCte "
            "versao=\"4.00\" Id=\"CTe" +
                chave +
                "\"><ide><cUF>35</cUF><mod>57</mod><serie>1</serie><nCT>7793</nCT><dhEmi>2025-12-03T10:00:00-03:00</dhEmi>"
                "<tpAmb>1</tpAmb>"
                "<toma3><toma>3</toma></toma3></ide><emit><CNPJ>26541839000120</CNPJ></emit><dest><CNPJ>" +
                tomador + "</CNPJ></dest></infCte></CTe></cteProc>",
            "100", "1");
    };
    EXPECT_EQ(Recusa(cte("48217365000107"), chave, false), "");
    for (const QString& tomador : {"48217365000107X", "48217365000107 ", "4821736500010"})
        EXPECT_EQ(Recusa(cte(tomador), chave, false),
                  "CNPJ do Tomador do Serviço do CT-e não confere com a Empresa selecionada.")
            << tomador.toStdString();
}

// On the list's tab the document is the one that the authority's distribution summed up in its row: a note re-signed
// after its item 3 was made ten times dearer is refused against the row's 5.780,00, and so is any issuer, value or
// moment of issue that the row gives otherwise. What the row leaves unsaid is not held against the document.
TEST_F(Validade, OnTheListsTabTheDocumentIsTheOneThatItsRowSumsUp)
{
    const QString nota = Trocado(amostra, "<CNPJ>37148260000119</CNPJ>", "<CNPJ>48217365000107</CNPJ>");
    const QString diverge = "O XML da NF-e " + Chave1687 + " não confere com o resumo da distribuição da SEFAZ: ";
    Recusada(ItemInflado(nota), false, diverge + "o valor total do XML é 12.980,00, e o resumo diz 5.780,00.");
    user.Screenshot(*F_Nota_Entrada_Novo, "TF_Nota_Entrada_Novo_resumo");

    struct Caso {
        const char* coluna;
        Variant valor;
        QString motivo;
    };
    // The summary keeps the instant by this machine's clock.
    const TDateTime emissao = EmissaoDaAmostra();
    const auto lido = [](TDateTime momento) { return FormatDateTime("dd/mm/yyyy hh:nn:ss", momento); };
    const Caso casos[] = {
        {"VALOR_TOTAL", 5780.01, diverge + "o valor total do XML é 5.780,00, e o resumo diz 5.780,01."},
        {"VALOR_TOTAL", 578, diverge + "o valor total do XML é 5.780,00, e o resumo diz 578,00."},
        {"VALOR_TOTAL", 0, diverge + "o valor total do XML é 5.780,00, e o resumo diz 0,00."},
        {"CNPJ_EMITENTE", "11222333000181",
         diverge + "o emitente do XML é 75335849000115, e o resumo diz 11222333000181."},
        {"CNPJ_EMITENTE", "75335849000116",
         diverge + "o emitente do XML é 75335849000115, e o resumo diz 75335849000116."},
        {"DHEMI", emissao + EncodeTime(0, 0, 1),
         diverge + "a emissão do XML é " + lido(emissao) + ", e o resumo diz " + lido(emissao + EncodeTime(0, 0, 1)) +
             "."},
        {"DHEMI", emissao + EncodeTime(3, 0),
         diverge + "a emissão do XML é " + lido(emissao) + ", e o resumo diz " + lido(emissao + EncodeTime(3, 0)) +
             "."},
        {"DHEMI", Variant(emissao.DateOnly() - 1),
         diverge + "a emissão do XML é " + FormatDateTime("dd/mm/yyyy", emissao) + ", e o resumo diz " +
             FormatDateTime("dd/mm/yyyy", emissao.DateOnly() - 1) + "."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.coluna);
        Sql("UPDATE TALVO_FIS.MDE_CONSULTARETORNO SET VALOR_TOTAL = 5780, CNPJ_EMITENTE = '75335849000115', "
            "DHEMI = :E WHERE ID_MDECONSULTARETORNO = 1687",
            {{"E", emissao}});
        Sql(QString("UPDATE TALVO_FIS.MDE_CONSULTARETORNO SET %1 = :V WHERE ID_MDECONSULTARETORNO = 1687")
                .arg(caso.coluna),
            {{"V", caso.valor}});
        Recusada(nota, false, caso.motivo);
    }

    // The day alone, no value, no issuer, or the issuer as the distribution may write it, with a carriage return.
    Sql("UPDATE TALVO_FIS.MDE_CONSULTARETORNO SET VALOR_TOTAL = NULL, CNPJ_EMITENTE = '75335849000115' || CHR(13), "
        "DHEMI = :E WHERE ID_MDECONSULTARETORNO = 1687",
        {{"E", emissao.DateOnly()}});
    Guarda(Reautorizada(nota));
    user.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>([this](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
        EXPECT_EQ(tela.L_Documento.Caption(), "1687");
        user.Close(tela);
    });
    Gera();
}

// A protocol is one that an authority writes: a number of digits, and the moment it received the note, which is not
// before the note's issue nor after now. Anything else is refused with what failed, on loading and on the list's tab.
TEST_F(Validade, TheProtocolIsOneThatAnAuthorityWrites)
{
    const QString protocolo = "<dhRecbto>2018-08-16T16:45:05-03:00</dhRecbto>\n      <nProt>126180042806970</nProt>";
    ASSERT_TRUE(amostra.contains(protocolo));
    const auto com = [&](const QString& recebimento, const QString& numero) {
        return Trocado(amostra, protocolo, recebimento + "\n      " + numero);
    };
    const QString dele = "O protocolo de autorização da NF-e " + Chave1687;

    // The number: digits and nothing else, whatever is put beside them.
    const char16_t outros[] = {u' ', u'\t', u'\n', 0x00A0, 0x2003, 0x200B, 0x2060, 0xFEFF, u'A', u'-', u'.', u'٣'};
    const bool ok = rc::check([&] {
        const auto caractere =
            rc::gen::oneOf(rc::gen::inRange(u'0', char16_t(u'9' + 1)),
                           rc::gen::elementOf(std::vector<char16_t>(std::begin(outros), std::end(outros))));
        const auto gerado = *rc::gen::container<std::vector<char16_t>>(caractere);
        const QString numero = QString::fromUtf16(gerado.data(), gerado.size());
        const QString motivo =
            Recusa(com("<dhRecbto>2018-08-16T16:45:05-03:00</dhRecbto>", "<nProt>" + numero + "</nProt>"));
        if (IsBlank(numero))
            RC_ASSERT(motivo == dele + " não traz o número do protocolo (nProt).");
        else if (!IsDigits(numero))
            RC_ASSERT(motivo ==
                      dele + " não é da SEFAZ: o número do protocolo (nProt \"" + numero + "\") não é só de dígitos.");
        else
            RC_ASSERT(motivo.isEmpty());
    });
    EXPECT_TRUE(ok);

    // The receipt, against the issue at 16:28:18 in Brasília and against now.
    const QString numero = "<nProt>126180042806970</nProt>";
    const TDateTime brasilia = NowAt(-180);
    const auto daqui = [&](double dias) {
        return FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", brasilia + dias) + "-03:00";
    };
    const QString semRecebimento = dele + " não traz a data e hora de recebimento pela SEFAZ (dhRecbto).";
    const auto anterior = [&](const QString& carimbo) {
        return dele + " não é da SEFAZ: o recebimento (dhRecbto " + carimbo +
               ") é anterior à emissão (dhEmi 2018-08-16T16:28:18-03:00).";
    };
    const auto futuro = [&](const QString& carimbo) {
        return dele + " não é da SEFAZ: o recebimento (dhRecbto " + carimbo + ") é posterior ao momento atual.";
    };
    struct Caso {
        QString recebimento;
        QString motivo;
    };
    const Caso casos[] = {
        {"", semRecebimento},
        {"<dhRecbto></dhRecbto>", semRecebimento},
        {"<dhRecbto> \u200B\u00A0</dhRecbto>", semRecebimento},
        {"<dhRecbto>ontem</dhRecbto>", dele + " traz uma data e hora de recebimento (dhRecbto) inválida: \"ontem\"."},
        {"<dhRecbto>2018-02-30T10:00:00-03:00</dhRecbto>",
         dele + " traz uma data e hora de recebimento (dhRecbto) inválida: \"2018-02-30T10:00:00-03:00\"."},
        {"<dhRecbto>2018-08-16T16:28:17-03:00</dhRecbto>", anterior("2018-08-16T16:28:17-03:00")},
        {"<dhRecbto>2018-08-15T16:45:05-03:00</dhRecbto>", anterior("2018-08-15T16:45:05-03:00")},
        {"<dhRecbto>2017-08-16T16:45:05-03:00</dhRecbto>", anterior("2017-08-16T16:45:05-03:00")},
        // The same wall time in a zone ahead is an instant before the issue.
        {"<dhRecbto>2018-08-16T16:45:05-02:00</dhRecbto>", anterior("2018-08-16T16:45:05-02:00")},
        {"<dhRecbto>" + daqui(2.0 / 1440) + "</dhRecbto>", futuro(daqui(2.0 / 1440))},
        {"<dhRecbto>" + daqui(3.0 / 24) + "</dhRecbto>", futuro(daqui(3.0 / 24))},
        {"<dhRecbto>" + daqui(1) + "</dhRecbto>", futuro(daqui(1))},
        {"<dhRecbto>2099-01-01T00:00:00-03:00</dhRecbto>", futuro("2099-01-01T00:00:00-03:00")},
        // At the issue itself, in UTC, or a minute ago: the authority's.
        {"<dhRecbto>2018-08-16T16:28:18-03:00</dhRecbto>", ""},
        {"<dhRecbto>2018-08-16T19:28:18Z</dhRecbto>", ""},
        {"<dhRecbto>" + daqui(-1.0 / 1440) + "</dhRecbto>", ""},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(Recusa(com(caso.recebimento, numero)), caso.motivo) << caso.recebimento.toStdString();
    // The list's tab says the same, and writes nothing.
    Recusada(com("<dhRecbto>2018-08-16T16:28:17-03:00</dhRecbto>", numero), false,
             anterior("2018-08-16T16:28:17-03:00"));
    Recusada(com(casos[2].recebimento, "<nProt>\u200B</nProt>"), false,
             dele + " não traz o número do protocolo (nProt).");
}

// The signer's certificate must have been in force when the note was issued: one that had expired before, or that was
// made after, vouches for nothing, however well the signature holds. One that has expired since still vouches.
TEST_F(Validade, TheCertificateWasInForceWhenTheNoteWasIssued)
{
    const QString nota = Trocado(amostra, "<CNPJ>37148260000119</CNPJ>", "<CNPJ>48217365000107</CNPJ>");
    const QString foraDeVigencia =
        "A assinatura digital da NF-e " + Chave1687 +
        " não confere: o certificado do assinante não estava em vigor quando o documento foi "
        "emitido (16/08/2018 19:28:18 UTC): vale de ";
    constexpr double Minuto = 1.0 / 1440;
    struct Caso {
        const char* nome;
        double desde, ate;
        bool aceita;
    };
    const Caso casos[] = {
        {"expired months before the issue", -455, -90, false},
        {"expired a minute before", -365, -Minuto, false},
        {"made a minute after", Minuto, 365, false},
        {"made years after", 3 * 365, 5 * 365, false},
        {"in force for the minute of the issue", -Minuto, Minuto, true},
        {"in force then, expired long since", -365, 365, true},
    };
    for (const Caso& caso : casos) {
        const QString motivo =
            Recusa(Conhecida(Assinado(nota, {.desde = caso.desde, .ate = caso.ate})), Chave1687, false);
        if (caso.aceita)
            EXPECT_EQ(motivo, "") << caso.nome;
        else
            EXPECT_TRUE(motivo.startsWith(foraDeVigencia)) << caso.nome << ": " << motivo.toStdString();
    }
    Recusada(Assinado(nota, {.desde = 3 * 365, .ate = 5 * 365}), false,
             foraDeVigencia + "15/08/2021 19:28:18 UTC a 15/08/2023 19:28:18 UTC.", false);
}

// The file's own protocol proves nothing: the document is booked only when the authority, asked for the situation of
// its key, answers that it authorised it with the same signature. Each way that the answer can fail is refused with
// what failed, and nothing is written.
TEST_F(Validade, TheAuthorityAskedForTheKeyMustAnswerAuthorisedWithTheSameDigest)
{
    const QString nota = Reautorizada(amostra);
    const QString resumo = Valor(nota, "DigestValue");
    const QString verdadeira = SituacaoLocal::Consultar("NFE", Chave1687);
    ASSERT_TRUE(verdadeira.contains("<digVal>" + resumo + "</digVal>"));
    ASSERT_EQ(Recusa(nota, Chave1687, false), "");

    // The answer's head, with its own status, and the protocol that follows it.
    const QString cabecalho = verdadeira.left(verdadeira.indexOf("<protNFe"));
    const QString protocolo = verdadeira.mid(cabecalho.size()), fim = "</retConsSitNFe>";
    const auto Situacao = [&](const QString& cStat, const QString& xMotivo) {
        return Trocado(cabecalho, "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>",
                       "<cStat>" + cStat + "</cStat><xMotivo>" + xMotivo + "</xMotivo>");
    };
    ASSERT_NE(Situacao("101", "x"), cabecalho);

    QString resposta;
    const auto forget = qScopeGuard([] { EmbeddedDatabase::RegisterExternal(SituacaoLocal::Rotina, {}); });
    EmbeddedDatabase::RegisterExternal(SituacaoLocal::Rotina, [&](NamedValues&) { return Variant(resposta); });
    const QString outraChave = "26180875335849000115550010000016881192213339";
    const QString incerta = "Não foi possível confirmar na SEFAZ a autorização da NF-e " + Chave1687 + ": ";
    const QString negada = "A SEFAZ não confirma a autorização da NF-e " + Chave1687 + ": ";
    const QString semResumo = negada + "a resposta da consulta não traz o resumo da assinatura autorizada (digVal).";
    const struct {
        const char* nome;
        QString resposta, motivo;
    } casos[] = {
        {"no answer", "", incerta + "a consulta da situação da NF-e " + Chave1687 + " na SEFAZ não teve resposta."},
        {"an invisible answer", QString(QChar(0x200B)) + " \n",
         incerta + "a consulta da situação da NF-e " + Chave1687 + " na SEFAZ não teve resposta."},
        {"an answer cut short", verdadeira.left(verdadeira.size() / 2),
         incerta + "a resposta da consulta da situação da NF-e " + Chave1687 + " na SEFAZ não é um XML legível."},
        {"the answer of another service",
         "<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\"><cStat>107</cStat></retConsStatServ>",
         incerta + "a resposta da consulta da situação da NF-e " + Chave1687 +
             " na SEFAZ não é a de uma consulta de situação (retConsStatServ)."},
        {"cancelled", Situacao("101", "Cancelamento de NF-e homologado") + protocolo,
         negada + "101 - Cancelamento de NF-e homologado."},
        {"unknown to the authority", Situacao("217", "Rejeição: NF-e não consta na base de dados da SEFAZ") + fim,
         negada + "217 - Rejeição: NF-e não consta na base de dados da SEFAZ."},
        {"authorised, but no protocol", cabecalho + fim,
         negada + "a resposta da consulta não traz o protocolo da chave."},
        {"the protocol of another key", cabecalho + Trocado(protocolo, "<chNFe>" + Chave1687, "<chNFe>" + outraChave),
         negada + "a resposta da consulta traz o protocolo da chave " + outraChave + "."},
        {"a protocol that denies", cabecalho + Trocado(protocolo, "<cStat>100</cStat>", "<cStat>110</cStat>"),
         negada + "o protocolo da consulta traz 110 - Autorizado o uso da NF-e."},
        {"no digest", Trocado(verdadeira, "<digVal>" + resumo + "</digVal>", ""), semResumo},
        {"an invisible digest", Trocado(verdadeira, resumo, QString(QChar(0x200B))), semResumo},
        {"another digest", Trocado(verdadeira, resumo, "bm90IGEgcmVhbCBkaWdlc3Q="),
         "A assinatura da NF-e " + Chave1687 + " não é a que a SEFAZ autorizou: o resumo da assinatura (" + resumo +
             ") difere do que a SEFAZ informa na consulta da situação (bm90IGEgcmVhbCBkaWdlc3Q=)."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        resposta = caso.resposta;
        EXPECT_EQ(Recusa(nota, Chave1687, false), caso.motivo);
    }
    // Its digest broken into lines is the same digest.
    resposta = Trocado(verdadeira, resumo, resumo.left(10) + "\r\n" + resumo.mid(10));
    EXPECT_EQ(Recusa(nota, Chave1687, false), "");

    // On the list's tab, the refusal is the log's, and nothing is written.
    resposta = casos[std::size(casos) - 1].resposta;
    Recusada(nota, false, casos[std::size(casos) - 1].motivo, false);

    // Without an authority to ask, nothing is booked either.
    EmbeddedDatabase::RegisterExternal(SituacaoLocal::Rotina, {});
    EXPECT_TRUE(Recusa(nota, Chave1687, false)
                    .startsWith(incerta + "a consulta da situação da NF-e " + Chave1687 + " na SEFAZ falhou: "));
}
