#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "testing/Paths.h"
#include "testing/Screen.h"

#include <QRegularExpression>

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
    for (const Caso& caso : casos) {
        Guarda(caso.xml);
        Sql("UPDATE TALVO_NFE.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = :A WHERE CODIGO_EMPRESA = 1",
            {{"A", caso.producao ? 1 : 2}});
        // No screen opens: the reason is the log's, and nothing is written.
        const QStringList log = Gera();
        EXPECT_TRUE(log.contains("Erro ao importar XML: " + caso.motivo + " - Chave de Acesso: " + Chave1687))
            << log.join('\n').toStdString();
        EXPECT_EQ(Notas(), 0);
    }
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
