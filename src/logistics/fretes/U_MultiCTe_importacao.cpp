// The last stage of "Resolve": each CT-e that the platform authorised for the load's orders is entered among the
// company's received documents, once, and booked as an incoming invoice through the import screen of its layout,
// unattended, on the category, account and cost object of the company's Multi CT-e parameters. What fails is written
// into the order's error column, where the incoming-invoice list shows it.
#include "logistics/fretes/U_MultiCTe.h"

#include "platform/core/Guard.h"
#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "logistics/fretes/U_MultiCTe_importacao.sql.h"
#include "purchasing/notas/U_Nota_Entrada_Novo_multicte.sql.h"

#include <QScopeGuard>

using sql = U_MultiCTe_importacao_sql;

void TF_MultiCTe::ImportaCTes()
{
    const double empresa = Q_Romaneio["CODIGO_EMPRESA"].AsFloat();
    Q_ParametroMultiCte.SetSQL(U_Nota_Entrada_Novo_multicte_sql::Q_ParametroMultiCte);
    for (const auto& nota : Q_NotasFiscais) {
        if (!IsOneOf(nota["SITUACAO"].AsString(), {"A", "T"}) || nota["CTE_SITUACAO"].AsString() != "A")
            continue;
        const QString chave = nota["CTE_CHAVE_ACESSO"].AsString();
        // A CT-e among the received documents was handed over before: the list imports it from now on.
        if (SelectValue(sql::DocumentoRecebido, {{"CHAVE", chave}}).AsInteger() > 0)
            continue;
        protocoloEmImportacao = nota["PROTOCOLO_INTEGRACAO"].Value();
        try {
            ExecSQL(sql::InsereDocumentoRecebido, {{"CHAVE", chave},
                                                   {"CODIGO_EMPRESA", empresa},
                                                   {"DHEMI", nota["CTE_DATA_EMISSAO"].Value()},
                                                   {"SERIE", nota["CTE_SERIE"].Value()},
                                                   {"NNF", nota["CTE_NUMERO"].Value()},
                                                   {"SITUACAO_NFE", nota["CTE_SITUACAO"].Value()},
                                                   {"ID_NOTA_FISCAL", nota["ID_NOTA_FISCAL"].Value()}});
            try {
                exibirLog("Iniciando importação da Nota Fiscal de Entrada.");
                exibirLog(" ");
                GravaLogErroMultiCTE(protocoloEmImportacao, "");
                Q_ParametroMultiCte.Reopen({{"CODIGO_EMPRESA", empresa}});
                id_categoria_MultiCTe = Q_ParametroMultiCte["MULTICTE_CATEGORIA"].AsFloat();
                const QString recusa =
                    MultiCteRecusado(nota["CTE_DATA_EMISSAO"].Value(), id_categoria_MultiCTe, Q_ParametroMultiCte);
                // A missing setting holds for every CT-e: the stage ends on it, and says why, or the user would
                // take the import begun above for one that went through.
                if (!recusa.isEmpty()) {
                    GravaLogErroMultiCTE(protocoloEmImportacao, recusa);
                    exibirLog(recusa, Color::Red);
                    exibirLog(" ");
                    return;
                }
                ImportaXmlMultiCTE(empresa, chave, nota);
                exibirLog("Nota Fiscal de Entrada importada com sucesso.", Color::Green);
                exibirLog(" ");
            } catch (const Exception& e) {
                GravaLogErroMultiCTE(protocoloEmImportacao, e.Message());
                exibirLog("Houveram inconsistências na importação da Nota Fiscal de Entrada.", Color::Red);
                exibirLog(" ");
            }
        } catch (const Exception& e) {
            GravaLogErroMultiCTE(protocoloEmImportacao, e.Message());
        }
    }
}

QString TF_MultiCTe::VersaoXML(const QString& xml)
{
    XMLDocument1.SetXML(xml);
    XMLDocument1.Activate();
    DocXMLCTe = procCTe_v200::GetcteProc(XMLDocument1);
    return DocXMLCTe.Get_versao();
}

QString TF_MultiCTe::PreparaImportacaoXML(const QString& xml)
{
    const QString versao = VersaoXML(xml);
    // The screen of the document's generation must take it; it is not used further.
    if (IsOneOf(versao, {"4.00", "3.00"})) {
        const auto libera = qScopeGuard([] { F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.Free(); });
        auto& tela = F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.Create(*this);
        tela.CarregaXML(xml);
        tela.ExecutaWS("CTE");
    } else {
        const auto libera = qScopeGuard([] { F_Nota_Entrada_DE_PARA_Produtos_V2_Novo.Free(); });
        auto& tela = F_Nota_Entrada_DE_PARA_Produtos_V2_Novo.Create(*this);
        tela.CarregaXML(xml);
        tela.ExecutaWS("CTE");
    }
    return versao;
}

void TF_MultiCTe::NotificarErroMultiCTE(const std::exception& erro)
{
    const auto* excecao = dynamic_cast<const Exception*>(&erro);
    GravaLogErroMultiCTE(protocoloEmImportacao, excecao ? excecao->Message() : QString::fromLocal8Bit(erro.what()));
}

void TF_MultiCTe::ImportaXmlMultiCTE(double empresa, const QString& chave, const TDataSet& nota)
{
    const QString uf = SelectValue(sql::UfDaEmpresa, {{"CODIGO_EMPRESA", empresa}}).AsString();
    codEmpresa = empresa;
    // Without its XML, or with one that its screen refuses, the CT-e is not booked: the stage says so in red.
    const Variant arquivo = SelectValue(sql::XmlDoCTe, {{"ID_ITEM_MULTICTE", nota["ID_ITEM_MULTICTE"].Value()}});
    if (arquivo.IsNull())
        Raise("Erro ao importar XML do CTe: Chave de Acesso: " + chave + " não encontrada!");
    const QString xml = arquivo.AsString();
    QString versao;
    try {
        versao = PreparaImportacaoXML(xml);
    } catch (const Exception& e) {
        Raise("Erro ao importar XML: " + e.Message() + " - Chave de Acesso: " + chave);
    }

    auto& lista = F_Nota_Entrada_Novo.Create(*this);
    const auto libera = qScopeGuard([] { F_Nota_Entrada_Novo.Free(); });
    const ErrorHandler notifica{[this](const std::exception& erro) { NotificarErroMultiCTE(erro); }};
    lista.FormShow();

    ImportaCTeConduzido(*this, {.recente = IsOneOf(versao, {"4.00", "3.00"}),
                                .empresa = empresa,
                                .uf = uf,
                                .chave = chave,
                                .xml = xml,
                                .emissao = nota["CTE_DATA_EMISSAO"].AsDateTime(),
                                .entrada = DataHoraServidor().DateOnly(),
                                .categoria = id_categoria_MultiCTe,
                                .parametros = Q_ParametroMultiCte});
}
