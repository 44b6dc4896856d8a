// The purchase-order tab: the incoming invoices of a cattle purchase order, with the checks that may forbid their
// cancellation.
#include "fiscal/edoc/U_eDoc.h"

#include "fiscal/edoc/U_eDoc_ordemcompra.sql.h"

#include "frame/U_TALVO.h"

#include <QScopeGuard>

using sql = U_eDoc_ordemcompra_sql;

bool existeApuracaoAbateEncerrada(const Variant& id_ordem_compra_gado)
{
    return SelectValue(sql::ApuracaoAbateEncerrada, {{"ID_ORDEM_COMPRA_GADO", id_ordem_compra_gado}}).AsInteger() > 0;
}

bool possuiGuiaRecolhimento(const Variant& id_ordem_compra_gado, const Variant& codigo_empresa)
{
    if (SelectValue(sql::InformaGuiaRecolhimento, {{"CODIGO_EMPRESA", codigo_empresa}}).AsInteger() != 1)
        return false;
    return SelectValue(sql::GuiasRecolhimento, {{"ID_ORDEM_COMPRA_GADO", id_ordem_compra_gado}}).AsInteger() > 0;
}

bool possuiGuiaRecolhimentoDaNota(const Variant& id_nota_fiscal, const Variant& codigo_empresa)
{
    const Variant ordem = SelectValue(sql::OrdemCompraDaNota, {{"ID_NOTA_FISCAL", id_nota_fiscal}});
    return !ordem.IsNull() && possuiGuiaRecolhimento(ordem, codigo_empresa);
}

bool selecaoMisturaEntradaESaida()
{
    return SelectValue(sql::EntradaESaidaSelecionadas).AsInteger() > 1;
}

void TF_eDoc::gerenciarOrdemCompra(int id_ordem_compra)
{
    const auto fim = qScopeGuard([this] {
        V_ValidaSigSifApuracaoFechamentoAbate = false;
        V_ExistGuiaRecolhimento = false;
        FechaQueries(*this);
    });
    MostraSomente(TabSheetOrdemCompra);
    // The term of commitment is a load list's, the certificates an NF-e's of its own.
    for (TControl* oculto : std::initializer_list<TControl*>{&btnExportaRomaneioExcel, &btnComprovante,
                                                             &btnTermoCompromisso, &btnCertificados})
        oculto->SetVisible(false);
    Q_OrdemCompra.SetSQL(sql::Q_OrdemCompra);
    Q_OrdemCompra.Reopen({{"ID_ORDEM_COMPRA_GADO", id_ordem_compra}});
    V_ValidaSigSifApuracaoFechamentoAbate = false;
    V_ExistGuiaRecolhimento = false;
    Panel4.SetVisible(true);
    // The typed notes of the order take their observations here, as a load list's do.
    btnObservacoes.SetVisible(true);
    if (Q_OrdemCompra.IsEmpty()) {
        Warn("Nenhum documento eletrônico (Próprio) a ser gerenciado");
        return;
    }
    Q_Parametros.Reopen({{"CODIGO_EMPRESA", Q_OrdemCompra["CODIGO_EMPRESA"]}});
    PreparaConexao();
    V_ValidaSigSifApuracaoFechamentoAbate = existeApuracaoAbateEncerrada(id_ordem_compra);
    V_ExistGuiaRecolhimento = possuiGuiaRecolhimento(id_ordem_compra, Q_OrdemCompra["CODIGO_EMPRESA"]);
    ShowModal();
}
