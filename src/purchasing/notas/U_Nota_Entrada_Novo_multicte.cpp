// The "Multi CTe" tab: a CT-e that the freight platform issued for a load list becomes an incoming invoice through
// the import screen of its layout, driven without being shown, with the category, account and cost object of the
// company's Multi CT-e parameters. What refuses or fails is written into the row's error column, never shown.
#include "purchasing/notas/U_Nota_Entrada_Novo.h"

#include "frame/dialogs/U_Texto.h"
#include "platform/core/Guard.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchasing/notas/regras/U_RegraImpostoEntrada.h"

#include "purchasing/notas/U_Nota_Entrada_Novo_multicte.sql.h"

#include <QScopeGuard>

using sql = U_Nota_Entrada_Novo_multicte_sql;

namespace {

const QString Verifique = "\rVerifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> ";

/// What the company's parameters lack for a Multi CT-e import; empty when nothing.
QString ParametroAusente(double categoria, const TDataSet& p)
{
    if (categoria == 0)
        return "Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!" + Verifique +
               "\"Categoria CTe\".";
    if (p["MULTICTE_CONTA_CONTABIL"].AsFloat() == 0)
        return "Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!" + Verifique +
               "Distribuição Financeira -> \"Conta Contábil\".";
    if (p["POSSUI_CENTRO_CUSTO"].AsInteger() == 1 && p["MULTICTE_OBJETO_CUSTO"].AsFloat() == 0)
        return "Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!" + Verifique +
               "Distribuição Financeira -> \"Objeto de Custo\".";
    return {};
}

} // namespace

QString MultiCteRecusado(const Variant& emissao, double categoria, const TDataSet& parametros)
{
    if (!ImpostoEntradaAutomaticoAtivo())
        return "É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte";
    const Variant inicio = InicioImpostoEntradaAutomatico();
    if (!inicio.IsNull() && std::floor(emissao.AsFloat()) < std::floor(inicio.AsFloat()))
        return "Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático";
    return ParametroAusente(categoria, parametros);
}

void TF_Nota_Entrada_Novo::LigaMultiCTE()
{
    Q_ParametroMultiCte.SetSQL(sql::Q_ParametroMultiCte);
    btnImportarMultiCTE.OnClick = {this, &TF_Nota_Entrada_Novo::btnImportarMultiCTEClick};
    grd_MultiCTE.OnDblClick = [this] { btnPosicinarInconcistenciaClick(); };
    // The cell shows the start of an import's errors; its button shows them whole.
    grd_MultiCTE["CTE_LOG_ERROS"].OnButtonClick = [this] {
        MostraTexto("Erro", Q_MultiCTE["CTE_LOG_ERROS"].AsString());
    };
}

void TF_Nota_Entrada_Novo::GravaLogErroMultiCTE(const Variant& protocolo, const QString& mensagem)
{
    const bool complementar = Q_MultiCTE["TIPO"].AsString().toUpper() == "MULTICTE COMPLEMENTAR";
    ExecSQL(complementar ? sql::GravaLogErroComplementarMultiCTE : sql::GravaLogErroItemMultiCTE,
            {{"CTE_LOG_ERROS", mensagem}, {"PROTOCOLO_INTEGRACAO", protocolo}});
}

void TF_Nota_Entrada_Novo::NotificarErroMultiCTE(const std::exception& erro)
{
    const auto* excecao = dynamic_cast<const Exception*>(&erro);
    GravaLogErroMultiCTE(Q_MultiCTE["PROTOCOLO_INTEGRACAO"].Value(),
                         excecao ? excecao->Message() : QString::fromLocal8Bit(erro.what()));
}

void TF_Nota_Entrada_Novo::btnImportarMultiCTEClick()
{
    if (!Q_MultiCTE.Active() || Q_MultiCTE.IsEmpty())
        return;
    const Variant protocolo = Q_MultiCTE["PROTOCOLO_INTEGRACAO"].Value();
    try {
        GravaLogErroMultiCTE(protocolo, "");
        const qint64 empresa = Q_Empresa["CODIGO_EMPRESA"].AsInteger();
        Q_ParametroMultiCte.Reopen({{"CODIGO_EMPRESA", empresa}});
        const bool complementar = Q_MultiCTE["TIPO"].AsString().toUpper() == "MULTICTE COMPLEMENTAR";
        id_categoria_MultiCTe =
            Q_ParametroMultiCte[complementar ? "MULTICTE_COMP_CATEGORIA" : "MULTICTE_CATEGORIA"].AsFloat();
        const QString recusa =
            MultiCteRecusado(Q_MultiCTE["CTE_DATA_EMISSAO"].Value(), id_categoria_MultiCTe, Q_ParametroMultiCte);
        if (!recusa.isEmpty()) {
            GravaLogErroMultiCTE(protocolo, recusa);
        } else {
            pnlGerandoNota.SetVisible(true);
            // Painted before the import holds the screen.
            Application::ProcessMessages();
            const auto esconde = qScopeGuard([this] { pnlGerandoNota.SetVisible(false); });
            GeraEntradaMultiCTe(empresa, Q_MultiCTE["CTE_CHAVE_ACESSO"].AsString(), Q_MultiCTE["NNF"].AsString());
        }
    } catch (const Exception& e) {
        GravaLogErroMultiCTE(protocolo, e.Message());
    }
    B_LocalizaClick();
}

void TF_Nota_Entrada_Novo::GeraEntradaMultiCTe(qint64 empresa, const QString& chave,
                                               [[maybe_unused]] const QString& numero)
{
    // The row carries the CT-e's XML: the company's settings give its state, and the XML store is not needed.
    Q_Empresa.Locate({{"CODIGO_EMPRESA", empresa}});
    Q_ParametrosEDoc.Reopen();
    codEmpresa = empresa;
    const Variant protocolo = Q_MultiCTE["PROTOCOLO_INTEGRACAO"].Value();
    if (Q_MultiCTE["CTE_XML"].IsNull()) {
        GravaLogErroMultiCTE(protocolo, "Erro ao importar XML do CTe: Chave de Acesso: " + chave + " não encontrada!");
        return;
    }
    const QString xml = Q_MultiCTE["CTE_XML"].AsString();
    try {
        AbreImportacaoCTe(xml, "CTE");
        F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.Free();
    } catch (const Exception& e) {
        F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.Free();
        const QString texto = dynamic_cast<const EAbort*>(&e) ? QString("Operation aborted") : e.Message();
        GravaLogErroMultiCTE(protocolo, "Erro ao importar XML: " + texto + " - Chave de Acesso: " + chave);
        return;
    }
    const QString versao = VersaoLayoutXml(xml, "CTE");
    const TDateTime emissao = Q_MultiCTE["CTE_DATA_EMISSAO"].AsDateTime();

    // Nothing of an unattended import is asked of the user, and what its screen refuses lands in the row's error
    // column; the flags go back whatever the outcome, so that the next manual save is the user's again.
    const ErrorHandler notifica{[this](const std::exception& erro) { NotificarErroMultiCTE(erro); }};
    const RefusalsRaised semUsuario;
    const auto limpa = qScopeGuard([] {
        ImportacaoAutomatica = false;
        EstadoImportacaoV3.ImportacaoSemTela = false;
    });
    ImportacaoAutomatica = true;
    ImportaCTeConduzido(*this, {.recente = versao == "3.00",
                                .empresa = double(empresa),
                                .uf = Q_ParametrosEDoc["UF"].AsString(),
                                .chave = chave,
                                .xml = xml,
                                .emissao = emissao,
                                .entrada = emissao,
                                .categoria = id_categoria_MultiCTe,
                                .parametros = Q_ParametroMultiCte});
}
