// The resolve of a sent load (the invoices' XML and tokens, the CT-e and MDF-e that come back) and the withdrawal of a
// load, against the loopback platform.
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "host/edoc/SituacaoLocal.h"
#include "host/loopback/Assinatura.h"
#include "logistics/fretes/tests/MultiCTe.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

#include "logistics/fretes/U_MultiCTeMotivoCancelamento.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "services/cargo/tests/Plataforma.h"
#include "testing/Columns.h"
#include "testing/SharedData.h"

namespace {

/// An authorised NF-e as the invoicing keeps it: UTF-8 with accents.
QString NotaGuardada(int numero)
{
    return QString(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
               "versao=\"4.00\"><NFe><infNFe versao=\"4.00\"><ide><natOp>Venda de produção do estabelecimento"
               "</natOp><nNF>%1</nNF></ide><emit><xNome>Frigorífico Vale do Jatobá Ltda</xNome></emit></infNFe>"
               "</NFe></nfeProc>")
        .arg(numero);
}

/// Load list 60 with two authorised invoices, of orders 2 and 6, sent to the platform.
struct MultiCTeResolve : MultiCTe {
    MultiCTeResolve()
    {
        plataforma.ExigeToken(Token);
        Nota(9001, 5120, "A");
        Nota(9002, 5121, "A", 6);
        for (int nota : {9001, 9002})
            Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET ARQUIVO_NFE = :XML WHERE ID_NOTA_FISCAL = :ID",
                {{"XML", NotaGuardada(nota - 9001 + 5120)}, {"ID", nota}});
    }

    TF_MultiCTe& Enviada()
    {
        auto& form = Tela();
        user.Click(form.btnEnviarNFe);
        EXPECT_EQ(form.btnEnviarNFe.Caption(), "Reenvia") << form.RichProgresso.Text().toStdString();
        return form;
    }
    int Protocolo() { return plataforma.Cargas().back().protocoloCarga; }
    /// The protocol that the platform gave each order, in the order sent.
    int ProtocoloPedido(int posicao) { return plataforma.Cargas().back().protocolosPedido.at(posicao); }
    QStringList Chamadas()
    {
        QStringList chamadas;
        for (const PeerRequest& pedido : plataforma.Peer().Requests())
            chamadas << OperacaoDoPedido(pedido);
        return chamadas;
    }
    /// Answers the reason dialog with this text, or leaves it by "Sair".
    void Motivo(const std::optional<QString>& texto)
    {
        user.ExpectModal<TF_MultiCTeMotivoCancelamento>([this, texto](TF_MultiCTeMotivoCancelamento& dialogo) {
            if (!texto) {
                user.Click(dialogo.B_Sair);
                EXPECT_EQ(dialogo.Result(), ModalResult::Close);
                return;
            }
            user.Type(dialogo.edtMotivo, *texto);
            user.Click(dialogo.B_Confirmar);
        });
    }
};

} // namespace

TEST_F(MultiCTeResolve, IntegratesEachInvoiceAndBringsBackTheLoadsDocuments)
{
    REQUIRE_SHARED("fiscal/schemas/cte/procCTe_v4.00.xsd");
    auto& form = Enviada();
    PlataformaFreteLocal::Documento cte901 = PlataformaFreteLocal::CTe(901, 1);
    cte901.protocolosPedido = {ProtocoloPedido(0)};
    PlataformaFreteLocal::Documento cte902 = PlataformaFreteLocal::CTe(902, 1);
    cte902.protocolosPedido = {ProtocoloPedido(1)};
    const PlataformaFreteLocal::Documento mdfe = PlataformaFreteLocal::MDFe(77, 3, {cte901.chave, cte902.chave});
    plataforma.EmiteCTe(Protocolo(), cte901);
    plataforma.EmiteCTe(Protocolo(), cte902);
    plataforma.EmiteMDFe(Protocolo(), mdfe);

    user.Click(form.btnResolveNFe);

    // Each note reaches the platform whole, in UTF-16 without a byte-order mark, and joins its order.
    const auto arquivos = plataforma.Arquivos();
    ASSERT_EQ(arquivos.size(), 2u) << form.RichProgresso.Text().toStdString();
    QStringList recebidas;
    for (const auto& [token, bytes] : arquivos) {
        EXPECT_FALSE(bytes.startsWith("\xFF\xFE"));
        recebidas << QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    }
    EXPECT_EQ(recebidas, (QStringList{NotaGuardada(5120), NotaGuardada(5121)}));
    const auto integradas = plataforma.NotasIntegradas();
    ASSERT_EQ(integradas.size(), 2u);
    EXPECT_EQ(integradas[0].protocoloPedido, ProtocoloPedido(0));
    EXPECT_EQ(integradas[1].protocoloPedido, ProtocoloPedido(1));
    EXPECT_EQ(integradas[0].tipo, "Faturamento");

    EXPECT_EQ(
        SqlRows("SELECT SEQUENCIAL_PEDIDO || '/' || INTEGRADO || '/' || TOKEN_NF || '/' || CTE_NUMERO || '/' || "
                "CTE_SERIE || '/' || CTE_SITUACAO || '/' || TO_CHAR(CTE_DATA_EMISSAO, 'DD/MM/YYYY HH24:MI') || '/' "
                "|| CTE_CHAVE_ACESSO FROM TALVO_VEN.ITEM_MULTICTE ORDER BY SEQUENCIAL_PEDIDO"),
        (QStringList{QString("2/1/%1/901/1/A/28/12/2026 00:00/%2").arg(integradas[0].token, cte901.chave),
                     QString("6/1/%1/902/1/A/28/12/2026 00:00/%2").arg(integradas[1].token, cte902.chave)}));
    const QString xml = Scalar("SELECT CTE_XML FROM TALVO_VEN.ITEM_MULTICTE WHERE CTE_NUMERO = 901").AsString();
    EXPECT_EQ(xml.toUtf8(), cte901.xml);
    EXPECT_EQ(plataforma::ErrosXsd(xml.toUtf8(), "cte/procCTe_v4.00.xsd"), "");
    EXPECT_EQ(Scalar("SELECT CTE_PDF FROM TALVO_VEN.ITEM_MULTICTE WHERE CTE_NUMERO = 902").AsBytes(), cte902.pdf);
    EXPECT_EQ(Scalar("SELECT MDFE_NUMERO || '/' || MDFE_SERIE || '/' || MDFE_SITUACAO || '/' || MDFE_CHAVE_ACESSO "
                     "FROM TALVO_VEN.ROMANEIO_MULTICTE")
                  .AsString(),
              "77/3/A/" + mdfe.chave);
    EXPECT_EQ(Scalar("SELECT MDFE_PDF FROM TALVO_VEN.ROMANEIO_MULTICTE").AsBytes(), mdfe.pdf);

    // The screen shows what came back, and the log keeps a blank for the documents.
    EXPECT_EQ(form.T_SituacaoMDFe.Text(), "Autorizada");
    EXPECT_TRUE(form.btnImprimeMDFe.Enabled());
    EXPECT_TRUE(form.btnVisualizaCTe.Enabled());
    EXPECT_TRUE(form.RichProgresso.Lines().contains("Busca de MDFes por Carga realizada com sucesso!"));
    EXPECT_EQ(SqlRows("SELECT R.NOME_RECURSO || '|' || L.CHAVE || '|' || L.RESOLVE_INTEGRACAO FROM "
                      "TALVO_MAT.INTEGRACAO_LOG L, TALVO_MAT.INTEGRACAO_RECURSO R WHERE R.ID_INTEGRACAO_RECURSO = "
                      "L.ID_INTEGRACAO_RECURSO AND R.NOME_RECURSO <> 'AdicionarCarga' ORDER BY L.ID_INTEGRACAO_LOG"),
              (QStringList{"EnviarArquivoXMLNFe|9001|0", "IntegrarNotasFiscais|2|0", "EnviarArquivoXMLNFe|9002|0",
                           "IntegrarNotasFiscais|6|0", "BuscarCTesPorCarga|60|0", "BuscarMDFesPorCarga|60|0"}));
    EXPECT_EQ(
        Scalar("SELECT L.JSON_RETORNO FROM TALVO_MAT.INTEGRACAO_LOG L WHERE L.ID_INTEGRACAO_RECURSO = 23").AsString(),
        " ");

    // Integrated orders are not uploaded again.
    user.Click(form.btnResolveNFe);
    EXPECT_EQ(plataforma.Arquivos().size(), 2u);
    EXPECT_EQ(Chamadas().count("EnviarArquivoXMLNFe"), 2);
    user.Screenshot(form, "TF_MultiCTe_resolvido");
}

// A CT-e or MDF-e that the platform gives as the authority's is written to the load only under a key of 44 digits and
// an issue that reads and is not after now: any other is named in red and writes nothing, and the next resolve asks
// again.
TEST_F(MultiCTeResolve, APlatformsDocumentWithoutAKeyOrAnIssueThatCanStandWritesNothing)
{
    auto& form = Enviada();
    const auto cte = [&](const QString& chave, const QString& emissao, const QString& situacao = "Autorizada") {
        PlataformaFreteLocal::Documento documento = PlataformaFreteLocal::CTe(901, 1);
        documento.protocolosPedido = {ProtocoloPedido(0)};
        documento.chave = chave;
        documento.dataEmissao = emissao;
        documento.situacao = situacao;
        return documento;
    };
    const QString chave = PlataformaFreteLocal::CTe(901, 1).chave,
                  emissao = PlataformaFreteLocal::CTe(901, 1).dataEmissao;
    const struct {
        const char* caso;
        PlataformaFreteLocal::Documento documento;
        const char* motivo;
    } casos[] = {
        {"no key", cte("", emissao), "não é uma chave de acesso de 44 dígitos"},
        {"43 digits", cte(chave.left(43), emissao), "não é uma chave de acesso de 44 dígitos"},
        {"U+200B", cte(chave.left(20) + QChar(0x200B) + chave.mid(21), emissao), "não é uma chave de acesso"},
        {"line feed", cte(chave.left(20) + '\n' + chave.mid(21), emissao), "não é uma chave de acesso"},
        {"letters", cte(chave.left(40) + "ABCD", emissao), "não é uma chave de acesso"},
        {"2099", cte(chave, "28/12/2099 00:00:00"), "não é um momento até agora"},
        {"no issue", cte(chave, ""), "não é um momento até agora"},
        {"no such day", cte(chave, "31/02/2026 10:00:00"), "não é um momento até agora"},
        {"cancelled without a key", cte("", emissao, "Cancelada"), "não é uma chave de acesso"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        plataforma.RetiraDocumentos(Protocolo());
        plataforma.EmiteCTe(Protocolo(), caso.documento);
        user.Click(form.btnResolveNFe);
        EXPECT_CONTAINS(form.RichProgresso.Text(), "CT-e 901 da plataforma não foi gravado: ");
        EXPECT_CONTAINS(form.RichProgresso.Text(), caso.motivo);
        EXPECT_EQ(SqlRows("SELECT NVL(CTE_CHAVE_ACESSO, '-') || NVL(CTE_SITUACAO, '-') FROM TALVO_VEN.ITEM_MULTICTE "
                          "WHERE SEQUENCIAL_PEDIDO = 2"),
                  QStringList{"--"});
    }
    plataforma.RetiraDocumentos(Protocolo());
    PlataformaFreteLocal::Documento mdfe = PlataformaFreteLocal::MDFe(77, 3, {chave});
    mdfe.chave = mdfe.chave.left(30) + QChar(0x200B) + mdfe.chave.mid(31);
    plataforma.EmiteMDFe(Protocolo(), mdfe);
    user.Click(form.btnResolveNFe);
    EXPECT_CONTAINS(form.RichProgresso.Text(), "MDF-e 77 da plataforma não foi gravado: ");
    EXPECT_EQ(Scalar("SELECT NVL(MDFE_CHAVE_ACESSO, '-') FROM TALVO_VEN.ROMANEIO_MULTICTE").AsString(), "-");
}

TEST_F(MultiCTeResolve, ThePlatformIssuesEachOrdersCteForItsInvoicesAndTheLoadsMdfeOnceAllAreIn)
{
    REQUIRE_SHARED("fiscal/schemas/cte/procCTe_v4.00.xsd");
    // A company that has not switched its automatic entry taxes on.
    Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL");
    // The platform reads an invoice's key from its authorisation, or else from its identifier.
    const QString chave5120 = "35261248217365000107550010000051201000051208";
    const QString chave5121 = "35261248217365000107550010000051211000051213";
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET ARQUIVO_NFE = :XML WHERE ID_NOTA_FISCAL = 9001",
        {{"XML", NotaGuardada(5120).replace("</NFe>", "</NFe><protNFe versao=\"4.00\"><infProt><chNFe>" + chave5120 +
                                                          "</chNFe><cStat>100</cStat></infProt></protNFe>")}});
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET ARQUIVO_NFE = :XML WHERE ID_NOTA_FISCAL = 9002",
        {{"XML", NotaGuardada(5121).replace("<infNFe ", "<infNFe Id=\"NFe" + chave5121 + "\" ")}});
    auto& form = Enviada();

    const TDateTime antes = Now();
    user.Click(form.btnResolveNFe);
    // The platform issues them now, which they name as the instant it is in Brasília, whatever the machine's zone, and
    // their keys name its month there.
    const auto emitidoAgora = [&](const QString& xml, const QString& chave) {
        const QString dhEmi = ExtrairValorTag("dhEmi", xml);
        const TDateTime emissao = TKitGovUtils::MomentoLocal(dhEmi).value_or(TDateTime());
        EXPECT_TRUE(dhEmi.endsWith("-03:00") && emissao >= antes - 1.0 / 86400 && emissao <= Now()) << dhEmi;
        EXPECT_EQ(chave.mid(2, 4), dhEmi.mid(2, 2) + dhEmi.mid(5, 2)) << dhEmi;
    };
    for (const QString& linha : SqlRows("SELECT CTE_CHAVE_ACESSO || '|' || CTE_XML FROM TALVO_VEN.ITEM_MULTICTE"))
        emitidoAgora(linha.section('|', 1), linha.section('|', 0, 0));
    for (const auto& mdfe : plataforma.MDFes(Protocolo()))
        emitidoAgora(QString::fromUtf8(mdfe.xml), mdfe.chave);

    // One CT-e for each order, issued today in Brasília, carrying that order's invoice and no other.
    const QString hoje = FormatDateTime("dd/mm/yyyy", NowAt(BrasiliaUtcOffsetMinutes));
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_PEDIDO || '/' || CTE_NUMERO || '/' || CTE_SERIE || '/' || CTE_SITUACAO || '/' "
                      "|| TO_CHAR(CTE_DATA_EMISSAO, 'DD/MM/YYYY') FROM TALVO_VEN.ITEM_MULTICTE ORDER BY 1"),
              (QStringList{"2/901/1/A/" + hoje, "6/902/1/A/" + hoje}))
        << form.RichProgresso.Text().toStdString();
    for (const auto& [pedido, chave] : {std::pair{2, chave5120}, std::pair{6, chave5121}}) {
        const QString xml =
            Scalar("SELECT CTE_XML FROM TALVO_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_PEDIDO = :P", {{"P", pedido}})
                .AsString();
        QStringList levadas;
        for (const XmlNode& nota : XmlDocument::Parse(xml).Root().FindAll("infNFe"))
            levadas << nota.Child("chave").Text();
        EXPECT_EQ(levadas, QStringList{chave}) << pedido;
        EXPECT_EQ(plataforma::ErrosXsd(xml.toUtf8(), "cte/procCTe_v4.00.xsd"), "");
    }
    // The load was closed by its last order, so its manifest follows, and its documents wait to be printed.
    EXPECT_EQ(Scalar("SELECT MDFE_NUMERO || '/' || MDFE_SERIE || '/' || MDFE_SITUACAO FROM TALVO_VEN.ROMANEIO_MULTICTE")
                  .AsString(),
              "77/3/A");
    EXPECT_EQ(form.T_SituacaoMDFe.Text(), "Autorizada");
    EXPECT_EQ(form.T_SituacaoCarga.Text(), "Aguardando Impressão dos Documentos");
    // Without the automatic entry taxes the first CT-e's import says what to do, on the screen and in its order's row,
    // and the next one is not tried.
    const QString recusa =
        "É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte";
    EXPECT_EQ(SqlRows("SELECT NVL(CTE_LOG_ERROS, '-') FROM TALVO_VEN.ITEM_MULTICTE ORDER BY CTE_NUMERO"),
              (QStringList{recusa, "-"}));
    const QStringList linhas = form.RichProgresso.Lines();
    const qsizetype inicio = linhas.indexOf("Iniciando importação da Nota Fiscal de Entrada.");
    ASSERT_GE(inicio, 0) << form.RichProgresso.Text().toStdString();
    EXPECT_EQ(linhas.mid(inicio + 1, 2), (QStringList{" ", recusa})) << form.RichProgresso.Text().toStdString();
    EXPECT_EQ(form.RichProgresso.LineColor(int(inicio) + 2), Color::Red);
    EXPECT_EQ(linhas.count("Iniciando importação da Nota Fiscal de Entrada."), 1);
}

TEST_F(MultiCTeResolve, ALoadUnloadedInTwoStatesHasAManifestForEachAndTheScreenKeepsTheLast)
{
    REQUIRE_SHARED("fiscal/schemas/mdfe/procMDFe_v3.00.xsd");
    // Three orders, delivered in the reverse of their loading: first in Presidente Prudente, then in Marília, both in
    // São Paulo, and last in Londrina, in Paraná.
    Nota(9003, 5122, "A", 3);
    const struct {
        int nota, pedido, carregamento;
        const char *cMun, *xMun, *uf;
    } destinos[] = {{9001, 2, 1, "4113700", "Londrina", "PR"},
                    {9002, 6, 3, "3541406", "Presidente Prudente", "SP"},
                    {9003, 3, 2, "3529005", "Marília", "SP"}};
    for (const auto& destino : destinos) {
        const QString numero = QString::number(destino.nota - 9001 + 5120);
        const QString chave =
            "3526124821736500010755001" + numero.rightJustified(9, '0') + "1" + numero.rightJustified(8, '0') + "0";
        Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET ARQUIVO_NFE = :XML WHERE ID_NOTA_FISCAL = :ID",
            {{"XML", NotaGuardada(destino.nota - 9001 + 5120)
                         .replace("<infNFe ", "<infNFe Id=\"NFe" + chave + "\" ")
                         .replace("</emit>", QString("</emit><dest><CNPJ>63095412000172</CNPJ><xNome>Cliente</xNome>"
                                                     "<enderDest><xLgr>Rua Um</xLgr><nro>1</nro><xBairro>Centro"
                                                     "</xBairro><cMun>%1</cMun><xMun>%2</xMun><CEP>86010190</CEP>"
                                                     "<UF>%3</UF></enderDest></dest>")
                                                 .arg(destino.cMun, destino.xMun, destino.uf))},
             {"ID", destino.nota}});
        Sql("UPDATE TALVO_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :ORDEM WHERE SEQUENCIAL_PEDIDO = :PEDIDO",
            {{"ORDEM", destino.carregamento}, {"PEDIDO", destino.pedido}});
    }
    auto& form = Enviada();

    user.Click(form.btnResolveNFe);

    // An MDF-e ends in one state, and every town where it unloads lies there (the town's code begins with the
    // state's); the trip has one for each state, in the order it reaches them.
    const auto mdfes = plataforma.MDFes(Protocolo());
    QStringList manifestos;
    for (const auto& mdfe : mdfes) {
        EXPECT_EQ(plataforma::ErrosXsd(mdfe.xml, "mdfe/procMDFe_v3.00.xsd"), "");
        const XmlDocument xml = XmlDocument::Parse(QString::fromUtf8(mdfe.xml));
        const QString fim = xml.Root().Find("UFFim").Text();
        QString manifesto = QString::number(mdfe.numero) + " " + fim + ":";
        for (const XmlNode& descarga : xml.Root().FindAll("infMunDescarga")) {
            EXPECT_EQ(descarga.Child("cMunDescarga").Text().left(2), fim == "SP" ? "35" : "41");
            manifesto += " " + descarga.Child("xMunDescarga").Text();
        }
        manifestos << manifesto + " " + xml.Root().Find("qCTe").Text();
    }
    EXPECT_EQ(manifestos, (QStringList{"77 SP: Presidente Prudente Marília 2", "78 PR: Londrina 1"}))
        << form.RichProgresso.Text().toStdString();
    // The load list holds one manifest: the last one that the platform hands back. The log names each one with its
    // key and situation and where its DAMDFE lies, and says which one the load keeps.
    EXPECT_EQ(Scalar("SELECT MDFE_NUMERO || '/' || MDFE_SITUACAO FROM TALVO_VEN.ROMANEIO_MULTICTE").AsString(), "78/A");
    const QStringList log = form.RichProgresso.Lines();
    for (const auto& mdfe : mdfes) {
        const QString arquivo = TempFolder() + "MDFe_" + QString::number(mdfe.numero) + ".PDF";
        EXPECT_TRUE(log.contains("MDF-e " + QString::number(mdfe.numero) + " série " + QString::number(mdfe.serie) +
                                 ", chave " + mdfe.chave + ", situação " + mdfe.situacao + ": DAMDFE em " + arquivo))
            << log.join('\n').toStdString();
        EXPECT_EQ(ReadFile(arquivo), mdfe.pdf);
    }
    EXPECT_TRUE(log.contains("A carga tem 2 MDF-e; o romaneio guarda o último, 78.")) << log.join('\n').toStdString();
}

TEST_F(MultiCTeResolve, KeepsThePlatformsSituationsInTheirLetters)
{
    auto& form = Enviada();
    const std::pair<const char*, const char*> situacoes[] = {{"Enviada", "T"}, {"AnuladoGerencialmente", "C"}};
    for (int at = 0; at < 2; ++at) {
        PlataformaFreteLocal::Documento cte = PlataformaFreteLocal::CTe(901 + at, 1);
        cte.situacao = situacoes[at].first;
        cte.protocolosPedido = {ProtocoloPedido(at)};
        plataforma.EmiteCTe(Protocolo(), cte);
    }
    PlataformaFreteLocal::Documento mdfe = PlataformaFreteLocal::MDFe(77, 3, {});
    mdfe.situacao = "Encerrado";
    plataforma.EmiteMDFe(Protocolo(), mdfe);

    user.Click(form.btnResolveNFe);
    EXPECT_EQ(SqlRows("SELECT CTE_SITUACAO FROM TALVO_VEN.ITEM_MULTICTE ORDER BY CTE_NUMERO"), (QStringList{"T", "C"}))
        << form.RichProgresso.Text().toStdString();
    EXPECT_EQ(form.T_SituacaoMDFe.Text(), "Autorizada");
    EXPECT_FALSE(form.btnVisualizaCTe.Enabled());
}

TEST_F(MultiCTeResolve, AFailedUploadEndsTheStageAndKeepsWhatWasDone)
{
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET ARQUIVO_NFE = NULL WHERE ID_NOTA_FISCAL = 9002");
    auto& form = Enviada();
    user.Click(form.btnResolveNFe);
    EXPECT_EQ(form.RichProgresso.Lines().mid(form.RichProgresso.Lines().size() - 4),
              (QStringList{" ", "Erro ao resolver a Carga. (", "Não encontrado o Arquivo XML para a NFe: 5121", ")"}));
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_PEDIDO || '/' || INTEGRADO FROM TALVO_VEN.ITEM_MULTICTE ORDER BY 1"),
              (QStringList{"2/1", "6/0"}));
    EXPECT_FALSE(Chamadas().contains("BuscarCTesPorCarga"));
}

TEST_F(MultiCTeResolve, ACancellationIsAskedForWithAReasonAndFollowedUntilThePlatformDecides)
{
    auto& form = Enviada();
    const int primeira = Protocolo();

    // Leaving the dialog sends nothing; a reason shorter than 20 characters, line break included, is refused.
    Motivo(std::nullopt);
    user.Click(form.btnCancelaNFe);
    EXPECT_FALSE(Chamadas().contains("SolicitarCancelamentoDaCarga"));
    user.ExpectModal<TF_MultiCTeMotivoCancelamento>([&](TF_MultiCTeMotivoCancelamento& dialogo) {
        user.Type(dialogo.edtMotivo, "Carga em duplicid");
        user.Expect("O Motivo cancelamento da Carga MultiCTe deverá possir ao menos 20 caracteres.");
        user.Click(dialogo.B_Confirmar);
        EXPECT_TRUE(dialogo.Visible());
        user.Type(dialogo.edtMotivo, "Carga em duplicida");
        user.Click(dialogo.B_Confirmar);
    });
    plataforma.DecideCancelamento("AguardandoAprovacao");
    user.Click(form.btnCancelaNFe);
    EXPECT_EQ(plataforma.Cargas().back().motivoCancelamento, "Carga em duplicida\r\n");
    EXPECT_EQ(plataforma.Cargas().back().usuarioCancelamento, "ADMIN");
    EXPECT_EQ(Scalar("SELECT SITUACAO_CANCELAMENTO || '/' || USUARIO_CANCELAMENTO FROM TALVO_VEN.ROMANEIO_MULTICTE")
                  .AsString(),
              "E/ADMIN");

    // While the platform has not decided, the resolve only asks again.
    plataforma.DecideCancelamento("CancelamentoRejeitado", "Documentos já emitidos.");
    // A decision dated by a moment that does not read, or one still to come, is no decision: nothing is written,
    // and the query is a failure, shown and logged as pending, not a success.
    const auto consulta = [this] {
        return SqlRows("SELECT L.SITUACAO || '|' || L.RESOLVE_INTEGRACAO || '|' || L.MENSAGEM_RETORNO FROM "
                       "TALVO_MAT.INTEGRACAO_LOG L, TALVO_MAT.INTEGRACAO_RECURSO R WHERE R.ID_INTEGRACAO_RECURSO = "
                       "L.ID_INTEGRACAO_RECURSO AND R.NOME_RECURSO = 'ConsultarDetalhesCancelamentoDaCarga'");
    };
    for (const QString& data : {QString(), QString("2099-01-01T10:00:00"), QString("31/02/2026"), QString("ontem")}) {
        SCOPED_TRACE(data.toStdString());
        plataforma.DataDoCancelamento(data);
        user.Click(form.btnResolveNFe);
        const QString recusa = "O cancelamento da carga não foi gravado: sua data (\"" + data +
                               "\") não é um momento até agora. Consulte o cancelamento de novo depois de conferir "
                               "com a plataforma.";
        const QStringList linhas = form.RichProgresso.Lines();
        EXPECT_EQ(linhas.mid(linhas.size() - 5), (QStringList{"Iniciando a Consulta do Cancelamento da Carga.", " ",
                                                              "Erro ao resolver a Carga. (", recusa, ")"}));
        EXPECT_EQ(consulta().last(), "Integração Pendente|1|200 - " + recusa);
        EXPECT_EQ(Scalar("SELECT SITUACAO_CANCELAMENTO FROM TALVO_VEN.ROMANEIO_MULTICTE").AsString(), "E");
    }
    plataforma.DataDoCancelamento(std::nullopt);
    const auto antes = Chamadas().size();
    user.Click(form.btnResolveNFe);
    EXPECT_EQ(Chamadas().mid(antes), (QStringList{"ConsultarDetalhesCancelamentoDaCarga", "BuscarSituacaoCarga"}));
    EXPECT_EQ(Scalar("SELECT SITUACAO_CANCELAMENTO || '/' || MOTIVO_REJEICAO_CANCELAMENTO FROM "
                     "TALVO_VEN.ROMANEIO_MULTICTE")
                  .AsString(),
              "R/Documentos já emitidos.");
    // The query asked again and answered soundly closes its pending row.
    EXPECT_EQ(consulta().last(), "Integração Concluída|0|200 - Integração realizada com sucesso!");
    EXPECT_EQ(consulta().size(), 2);

    // Cancelled, the load is history: the list reads as never sent, and the next send is a new load.
    plataforma.DecideCancelamento("Cancelada");
    Motivo("Carga enviada em duplicidade");
    user.Click(form.btnCancelaNFe);
    EXPECT_EQ(form.T_SituacaoCarga.Text(), "Aguardando Envio") << form.RichProgresso.Text().toStdString();
    EXPECT_EQ(form.btnEnviarNFe.Caption(), "Envia");
    EXPECT_TRUE(form.Q_NotasFiscais["PROTOCOLO_INTEGRACAO"].IsNull());
    user.Click(form.btnEnviarNFe);
    EXPECT_NE(Protocolo(), primeira);
    EXPECT_EQ(form.btnEnviarNFe.Caption(), "Reenvia");
    EXPECT_EQ(SqlRows("SELECT NVL(SITUACAO_CANCELAMENTO, '-') FROM TALVO_VEN.ROMANEIO_MULTICTE ORDER BY 1"),
              (QStringList{"-", "C"}));
}

TEST_F(MultiCTeResolve, AnUploadAnsweredWith500GivesItsTokenUnloggedAndAnEmptyPageIsStillAnAnswer)
{
    auto& form = Enviada();
    plataforma.Peer().On("", PlataformaFreteLocal::CaminhoNFe, [this](const PeerRequest& pedido) {
        PeerReply resposta = plataforma.AtendeNFe(pedido);
        if (pedido.Text().contains("EnviarArquivoXMLNFe"))
            resposta.body.replace("<a:CodigoMensagem>200<", "<a:CodigoMensagem>500<");
        return resposta;
    });

    user.Click(form.btnResolveNFe);

    EXPECT_EQ(plataforma.NotasIntegradas().size(), 2u) << form.RichProgresso.Text().toStdString();
    EXPECT_EQ(SqlRows("SELECT INTEGRADO || '/' || NVL(TOKEN_NF, '-') || '/' || NVL(CTE_NUMERO, 0) FROM "
                      "TALVO_VEN.ITEM_MULTICTE ORDER BY SEQUENCIAL_PEDIDO"),
              (QStringList{"1/-/0", "1/-/0"}));
    EXPECT_EQ(SqlRows("SELECT R.NOME_RECURSO || '|' || L.RESOLVE_INTEGRACAO FROM TALVO_MAT.INTEGRACAO_LOG L, "
                      "TALVO_MAT.INTEGRACAO_RECURSO R WHERE R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO AND "
                      "R.NOME_RECURSO <> 'AdicionarCarga' ORDER BY L.ID_INTEGRACAO_LOG"),
              (QStringList{"IntegrarNotasFiscais|0", "IntegrarNotasFiscais|0", "BuscarCTesPorCarga|0",
                           "BuscarMDFesPorCarga|0"}));
}

// A retrieval answered without its result says nothing: no success is told and nothing is written.
TEST_F(MultiCTeResolve, ARetrievalAnsweredWithoutItsResultIsNoSuccess)
{
    auto& form = Enviada();
    PlataformaFreteLocal::Documento cte = PlataformaFreteLocal::CTe(901, 1);
    cte.protocolosPedido = {ProtocoloPedido(0)};
    plataforma.EmiteCTe(Protocolo(), cte);
    plataforma.Peer().On("", PlataformaFreteLocal::CaminhoCTe, [](const PeerRequest&) {
        return PeerReply{"<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                         "<BuscarCTesPorCargaResponse xmlns=\"http://tempuri.org/\"/></s:Body></s:Envelope>",
                         200, "text/xml; charset=utf-8"};
    });
    user.Click(form.btnResolveNFe);
    const QString log = form.RichProgresso.Text();
    EXPECT_TRUE(log.contains("A plataforma respondeu sem o resultado da operação.")) << log;
    EXPECT_FALSE(log.contains("Busca de CTEs por Carga realizada com sucesso!")) << log;
    EXPECT_EQ(SqlRows("SELECT COUNT(CTE_NUMERO) FROM TALVO_VEN.ITEM_MULTICTE"), QStringList{"0"});
}

// The upload's token is the proof that the platform keeps the invoice's XML: a token that is empty or shows nothing,
// under a success or a 500, integrates nothing and says why.
TEST_F(MultiCTeResolve, AnUploadWhoseTokenShowsNothingIntegratesNothing)
{
    auto& form = Enviada();
    for (const QString codigo : {"200", "500"})
        for (const QString token : {"", " ", "&#xA0;", "&#x200B;", "&#x3000;", "&#x2028;", "&#x85;"}) {
            plataforma.Peer().On("", PlataformaFreteLocal::CaminhoNFe, [&](const PeerRequest& pedido) {
                PeerReply resposta = plataforma.AtendeNFe(pedido);
                if (pedido.Text().contains("EnviarArquivoXMLNFe")) {
                    resposta.body.replace("<a:CodigoMensagem>200<", "<a:CodigoMensagem>" + codigo.toUtf8() + "<");
                    static const QRegularExpression objeto("<a:Objeto>[^<]*</a:Objeto>");
                    resposta.body =
                        QString::fromUtf8(resposta.body).replace(objeto, "<a:Objeto>" + token + "</a:Objeto>").toUtf8();
                }
                return resposta;
            });
            form.RichProgresso.Clear();
            user.Click(form.btnResolveNFe);
            EXPECT_TRUE(plataforma.NotasIntegradas().empty()) << codigo << " " << token;
            EXPECT_EQ(SqlRows("SELECT INTEGRADO || '/' || NVL(TOKEN_NF, '-') FROM TALVO_VEN.ITEM_MULTICTE"),
                      (QStringList{"0/-", "0/-"}))
                << codigo << " " << token;
            EXPECT_TRUE(form.RichProgresso.Text().contains("A plataforma não informou o token do XML da NFe"))
                << form.RichProgresso.Text();
        }
}

namespace {

/// The sample company has the platform's carrier as a supplier, and the entry taxes of its freight from Santa Catarina;
/// here its automatic entry taxes started before the platform's sample CT-e were issued.
struct MultiCTeImportacao : MultiCTeResolve {
    MultiCTeImportacao()
    {
        const QDate inicio = PlataformaFreteLocal::EmissaoExemplo().date().addDays(-400);
        Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_IMPOSTO_ENTRADA_AUTO = :INICIO",
            {{"INICIO", EncodeDate(inicio.year(), inicio.month(), inicio.day())}});
        // The NF-e that the platform's CT-e carry is the company's authorised invoice 5120.
        Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET CHAVE_ACESSO = :CHAVE WHERE ID_NOTA_FISCAL = 9001",
            {{"CHAVE", PlataformaFreteLocal::ChaveNotaExemplo}});
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE ID_NOTA_FISCAL = 9001");
    }
};

/// The platform's CT-e as a carrier writes it in layout 2.00, signed by the carrier and so authorised.
QByteArray EmLayout200(QByteArray xml)
{
    const QString cte = Assinado(QString::fromUtf8(xml.replace("versao=\"4.00\"", "versao=\"2.00\"")));
    SituacaoLocal::Conhecer(cte);
    return cte.toUtf8();
}

} // namespace

TEST_F(MultiCTeImportacao, EachAuthorisedCteIsBookedOnceAsAnIncomingInvoice)
{
    // The rules start on the day the CT-e was issued, which is not before them.
    Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_IMPOSTO_ENTRADA_AUTO = DATE '2026-12-28'");
    auto& form = Enviada();
    PlataformaFreteLocal::Documento cte = PlataformaFreteLocal::CTe(901, 1);
    cte.protocolosPedido = {ProtocoloPedido(0)};
    plataforma.EmiteCTe(Protocolo(), cte);

    // Unattended, the newest screen opens no editor on the new note.
    user.Click(form.btnResolveNFe);
    EXPECT_EQ(Scalar("SELECT CTE_LOG_ERROS FROM TALVO_VEN.ITEM_MULTICTE WHERE CTE_NUMERO = 901").AsString(), "")
        << form.RichProgresso.Text().toStdString();
    EXPECT_EQ(SqlRows("SELECT TIPO_CONSULTA, NNF, SITUACAO_NFE, CNPJ_EMITENTE, WEBSERVICE_RETORNO "
                      "FROM TALVO_FIS.MDE_CONSULTARETORNO WHERE CHAVE = '" +
                      cte.chave + "'"),
              QStringList{"CTE|901|A|48217365000107|Inserção Multi Cte"});
    // The freight category is not one of services, and the CT-e's value is still the note's service: closing the
    // note makes its total again of its parts.
    EXPECT_EQ(SqlRows("SELECT N.CODIGO_FORNECEDOR, N.ESPECIE, N.SEQUENCIAL_CATEGORIA_ENTRADA, I.CODIGO_MATERIAL, "
                      "I.VALOR_MERCADORIA, N.TOTAL_PRODUTOS, N.VALOR_SERVICO, N.VALOR_TOTAL FROM "
                      "TALVO_MAT.NOTA_ENTRADA N, TALVO_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = "
                      "N.SEQUENCIAL_NOTA_ENTRADA AND N.CHAVE_ACESSO_NFE = '" +
                      cte.chave + "'"),
              QStringList{"790|CTe|3|981|850|0|850|850"});
    // Its cost goes whole to the freight account and the cost object of the company's parameters.
    EXPECT_EQ(SqlRows("SELECT D.CODIGO_MATERIAL, D.CODIGO_EMPENHO, D.CODIGO_OBJETO_CUSTO, D.VALOR FROM "
                      "TALVO_MAT.OBJETO_CUSTO_ITEM_ENTRADA D, TALVO_MAT.NOTA_ENTRADA N WHERE D.SEQUENCIAL_NOTA_ENTRADA "
                      "= N.SEQUENCIAL_NOTA_ENTRADA AND N.CHAVE_ACESSO_NFE = '" +
                      cte.chave + "'"),
              QStringList{"981|4201|1|850"});
    EXPECT_TRUE(form.RichProgresso.Lines().contains("Nota Fiscal de Entrada importada com sucesso."));

    // Handed over once: a second resolve leaves it to the incoming-invoice list, without a word.
    user.Click(form.btnResolveNFe);
    EXPECT_EQ(form.RichProgresso.Lines().count("Iniciando importação da Nota Fiscal de Entrada."), 1);
    EXPECT_EQ(
        Scalar("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '" + cte.chave + "'").AsInteger(),
        1);
    EXPECT_EQ(
        Scalar("SELECT COUNT(*) FROM TALVO_FIS.MDE_CONSULTARETORNO WHERE CHAVE = '" + cte.chave + "'").AsInteger(), 1);
}

TEST_F(MultiCTeImportacao, AMissingSettingEndsTheImportAndACteWithoutXmlIsTold)
{
    auto& form = Enviada();
    for (int posicao : {0, 1}) {
        PlataformaFreteLocal::Documento cte = PlataformaFreteLocal::CTe(901 + posicao, 1);
        cte.protocolosPedido = {ProtocoloPedido(posicao)};
        plataforma.EmiteCTe(Protocolo(), cte);
    }
    Sql("UPDATE TALVO_VEN.PARAMETROS SET MULTICTE_CATEGORIA = NULL WHERE CODIGO_EMPRESA = 1");
    user.Click(form.btnResolveNFe);
    // The first CT-e carries the reason, and the second is not tried.
    EXPECT_TRUE(Scalar("SELECT CTE_LOG_ERROS FROM TALVO_VEN.ITEM_MULTICTE WHERE CTE_NUMERO = 901")
                    .AsString()
                    .startsWith("Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!"));
    EXPECT_TRUE(Scalar("SELECT CTE_LOG_ERROS FROM TALVO_VEN.ITEM_MULTICTE WHERE CTE_NUMERO = 902").IsNull());
    EXPECT_EQ(
        Scalar("SELECT COUNT(*) FROM TALVO_FIS.MDE_CONSULTARETORNO WHERE WEBSERVICE_RETORNO IS NOT NULL").AsInteger(),
        1);

    // A CT-e without its XML is not booked, and the stage says so, then goes on with the next one.
    Sql("UPDATE TALVO_VEN.PARAMETROS SET MULTICTE_CATEGORIA = 3 WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE TALVO_VEN.ITEM_MULTICTE SET CTE_XML = NULL WHERE CTE_NUMERO = 902");
    const qint64 linhas = form.RichProgresso.Lines().size();
    form.ImportaCTes();
    const QString chave =
        Scalar("SELECT CTE_CHAVE_ACESSO FROM TALVO_VEN.ITEM_MULTICTE WHERE CTE_NUMERO = 902").AsString();
    EXPECT_EQ(Scalar("SELECT CTE_LOG_ERROS FROM TALVO_VEN.ITEM_MULTICTE WHERE CTE_NUMERO = 902").AsString(),
              "Erro ao importar XML do CTe: Chave de Acesso: " + chave + " não encontrada!");
    EXPECT_EQ(form.RichProgresso.Lines().mid(linhas),
              (QStringList{"Iniciando importação da Nota Fiscal de Entrada.", " ",
                           "Houveram inconsistências na importação da Nota Fiscal de Entrada.", " "}));

    // A text that is no processed CT-e is refused by the validation, and told likewise.
    Sql("DELETE FROM TALVO_FIS.MDE_CONSULTARETORNO WHERE CHAVE = :C", {{"C", chave}});
    Sql("UPDATE TALVO_VEN.ITEM_MULTICTE SET CTE_XML = '<nfeProc versao=\"4.00\"/>' WHERE CTE_NUMERO = 902");
    form.ImportaCTes();
    const QString erro = Scalar("SELECT CTE_LOG_ERROS FROM TALVO_VEN.ITEM_MULTICTE WHERE CTE_NUMERO = 902").AsString();
    EXPECT_TRUE(erro.startsWith("Erro ao importar XML: ") && erro.endsWith(" - Chave de Acesso: " + chave)) << erro;
    EXPECT_EQ(form.RichProgresso.Lines().count("Houveram inconsistências na importação da Nota Fiscal de Entrada."), 2);
}

TEST_F(MultiCTeImportacao, WhatTheImportScreenRefusesIsWrittenForEachCteWithoutABox)
{
    // The CT-e carry an invoice that the company's documents do not hold; the screen would refuse it in a box.
    const QString nota = PlataformaFreteLocal::ChaveNotaExemplo;
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET CHAVE_ACESSO = NULL WHERE ID_NOTA_FISCAL = 9001");
    auto& form = Enviada();
    for (int posicao : {0, 1}) {
        PlataformaFreteLocal::Documento cte = PlataformaFreteLocal::CTe(901 + posicao, 1);
        cte.protocolosPedido = {ProtocoloPedido(posicao)};
        plataforma.EmiteCTe(Protocolo(), cte);
    }

    user.Click(form.btnResolveNFe);

    // Each CT-e keeps the reason, and the one after a refused one is still tried.
    const QString motivo = "Atenção! Não foi encontrada a Nota de Entrada ou Saída correspondente a Nota informada em "
                           "\"Documentos Referenciados\"!\r\nChave de acesso: " +
                           nota + "\r\nÉ necessário lança-la primeiro.";
    EXPECT_EQ(SqlRows("SELECT CTE_LOG_ERROS FROM TALVO_VEN.ITEM_MULTICTE ORDER BY CTE_NUMERO"),
              (QStringList{motivo, motivo}))
        << form.RichProgresso.Text().toStdString();
    EXPECT_EQ(form.RichProgresso.Lines().count("Houveram inconsistências na importação da Nota Fiscal de Entrada."), 2);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE ESPECIE = 'CTe'").AsInteger(), 0);
    EXPECT_FALSE(EstadoImportacaoV3.ImportacaoSemTela);
    user.Screenshot(form, "TF_MultiCTe_importacao_recusada");
}

TEST_F(MultiCTeImportacao, ADeniedOrAHomologationCteIsNotBookedAndItsReasonIsWrittenForIt)
{
    auto& form = Enviada();
    // The second, of layout 2.00, goes through the older screen.
    for (int posicao : {0, 1}) {
        PlataformaFreteLocal::Documento cte = PlataformaFreteLocal::CTe(901 + posicao, 1);
        if (posicao == 0)
            cte.xml.replace("<cStat>100</cStat>", "<cStat>110</cStat>")
                .replace("Autorizado o uso do CT-e", "Uso Denegado");
        else
            cte.xml = EmLayout200(cte.xml);
        cte.protocolosPedido = {ProtocoloPedido(posicao)};
        plataforma.EmiteCTe(Protocolo(), cte);
    }
    // The platform's CT-e are of homologation, which a company in production does not book.
    Sql("UPDATE TALVO_NFE.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1 WHERE CODIGO_EMPRESA = 1");

    user.Click(form.btnResolveNFe);

    EXPECT_EQ(SqlRows("SELECT CTE_LOG_ERROS FROM TALVO_VEN.ITEM_MULTICTE ORDER BY CTE_NUMERO"),
              (QStringList{"CT-e com uso denegado pela SEFAZ: 110 - Uso Denegado.",
                           "CT-e emitido em ambiente de homologação, sem valor fiscal, e a empresa trabalha em "
                           "produção."}))
        << form.RichProgresso.Text().toStdString();
    EXPECT_EQ(form.RichProgresso.Lines().count("Houveram inconsistências na importação da Nota Fiscal de Entrada."), 2);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE ESPECIE = 'CTe'").AsInteger(), 0);
}

TEST_F(MultiCTeImportacao, ACteOfLayout200IsBookedThroughTheOlderScreen)
{
    auto& form = Enviada();
    PlataformaFreteLocal::Documento cte = PlataformaFreteLocal::CTe(901, 1);
    cte.xml = EmLayout200(cte.xml);
    cte.protocolosPedido = {ProtocoloPedido(0)};
    plataforma.EmiteCTe(Protocolo(), cte);

    // That screen has no unattended mode: it says the note is made and opens it, as it was booked.
    user.Expect("Dados Importados com sucesso.");
    user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>(
        [this](TF_Nota_Entrada_Detalhe_Novo& editor) { user.Close(editor); });
    user.Click(form.btnResolveNFe);

    EXPECT_EQ(Scalar("SELECT CTE_LOG_ERROS FROM TALVO_VEN.ITEM_MULTICTE WHERE CTE_NUMERO = 901").AsString(), "")
        << form.RichProgresso.Text().toStdString();
    EXPECT_EQ(SqlRows("SELECT N.ESPECIE, I.CODIGO_MATERIAL, I.VALOR_MERCADORIA, N.VALOR_TOTAL FROM "
                      "TALVO_MAT.NOTA_ENTRADA N, TALVO_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = "
                      "N.SEQUENCIAL_NOTA_ENTRADA AND N.CHAVE_ACESSO_NFE = '" +
                      cte.chave + "'"),
              QStringList{"CTe|981|850|850"});
    EXPECT_TRUE(form.RichProgresso.Lines().contains("Nota Fiscal de Entrada importada com sucesso."));
}

// The platform gives the reason back, and the load list keeps it: it takes no more than that column holds.
TEST_F(MultiCTeResolve, TheCancellationsReasonTakesNoMoreThanItsColumnHolds)
{
    auto& dialogo = Open(F_MultiCTeMotivoCancelamento);
    ExpectEachTakesWhatItsColumnHolds(user, {{dialogo.edtMotivo, 500}});
}
