// Handing a load list over to expedition, and closing the screen while one is open.
#include "sales/orders/romaneio/U_Adiciona_Pedido_Romaneio.h"

#include "sales/invoicing/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "sales/orders/list/U_DigitacaoPedido.h"
#include "sales/orders/romaneio/U_Adiciona_Pedido_Romaneio.sql.h"

using sql = U_Adiciona_Pedido_Romaneio_sql;

void TF_AdicionaPedidoRomaneio::b_EnviarClick()
{
    TF_DigitacaoPedido& pedidos = *F_DigitacaoPedido;
    const double romaneio = sequencial_romaneio.toDouble();
    if (!pedidos.ValidaTipoFretePedidoRomaneio(romaneio))
        Abort();

    const Variant empresaDaLista =
        Q_Pedido_Romaneio.Active() && !Q_Pedido_Romaneio.IsEmpty() ? Q_Pedido_Romaneio["CODIGO_EMPRESA"].Value() : 0;
    if (carregamento || ConsultaSefazHabilitada("ROMANEIO", 0, empresaDaLista)) {
        const auto consulta = F_ExpedicaoNovoConsultaClienteSefaz.Scoped();
        consulta->gerenciaConsultaClienteSefaz(Q_Pedido_Romaneio.Active() && !Q_Pedido_Romaneio.IsEmpty()
                                                   ? Q_Pedido_Romaneio["SEQUENCIAL_ROMANEIO"].AsFloat()
                                                   : romaneio);
        if (consulta->bloqueado)
            Refuse("OPERAÇÃO NÃO PERMITIDA! O Romaneio (" + sequencial_romaneio +
                       ") possui Cliente(s) Bloqueado(s). \r" + consulta->sMsg,
                   Msg::Error);
        if (consulta->qtdeNaoConsultado > 0) {
            ConfirmOrAbort("Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o Romaneio para "
                           "Expedição?");
            if (!consulta->validarPedidosSemConsulta())
                Abort();
        }
    }

    EmTransacao(
        [&] {
            if (!carregamento) {
                const auto parametros =
                    CriaQuery(sql::UtilizaOrdemEntrega, {{"codigo_empresa", pedidos.ComboEmpresa.KeyValue()}});
                if (parametros.IsEmpty())
                    Refuse(
                        "É necessário configurar o tipo da ordem do romaneio \rno programa de parâmetros de vendas. ");
                if (parametros["utiliza_ordem_entrega"].AsInteger() == 1)
                    ExecSQL(sql::Q_Inverte_Ordem, {{"p_sequencial_romaneio", romaneio}});
            }
            // An empty observation keeps the one stored with a list that was chosen, not built, here.
            ExecSQL(
                carregamento ? sql::ExpedeCarregamento : sql::Expede,
                {{"observacoes", Edit1.Text().isEmpty() ? Variant() : Variant(Edit1.Text())}, {"romaneio", romaneio}});
        },
        pedidos.MainTable.Database());

    if (carregamento)
        Q_Pedido_Romaneio.Close();
    GroupBox2.SetCaption("Romaneio");
    B_Sair.SetEnabled(true);
    b_enviar.SetEnabled(false);
    HabilitaBotaoRomaneio();
    Q_Pedido_Romaneio.Close();
    Edit1.Clear();
    Label4.SetCaption("0");
    Label5.SetCaption(PesoVazio);
}

void TF_AdicionaPedidoRomaneio::FormCloseQuery(bool& canClose)
{
    TF_Single_Form5::FormCloseQuery(canClose);
    if (!Q_Pedido_Romaneio.Active() || Q_Pedido_Romaneio.IsEmpty())
        return;
    // The loading-order screen is closed only once its list is handed over or emptied.
    canClose = false;
    if (carregamento)
        return;
    try {
        if (Confirm("Deseja enviar o romaneio gerado para expedição ?")) {
            b_EnviarClick();
        } else {
            // "<<" would take off orders whose items already have batches, which its own button never does.
            if (Q_Pedido_Romaneio["QDTE_EXPEDIDO"].AsInteger() > 0)
                return;
            b_Remove_TodosClick();
        }
    } catch (const EAbort&) {
        // Refused, and already said so: the window stays open.
        return;
    }
    canClose = !Q_Pedido_Romaneio.Active();
}
