// The steps that settle a return: instructions and titles on the order's receivables and payables, the replacement
// order and the goods already shipped.
#include "sales/returns/assistente/U_DevolucaoMercadoriaAssistente.h"

#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "fiscal/expedidos/U_ExportacaoProdutosExpedidos.h"
#include "sales/returns/assistente/manual/U_DevolucaoExportacaoProdutosManual.h"
#include "sales/returns/assistente/pedido/U_DevolucaoDigitacaoPedido.h"

void TF_DevolucaoMercadoriaAssistente::Instrucao()
{
    SpeedButton37.SetEnabled(false);
    // As when the instruction form reports an error, the finishing buttons follow the step.
    const Finally botoes([this] {
        SpeedButton35.SetEnabled(false);
        SpeedButton5.SetEnabled(false);
        for (TSpeedButton* conclui : {&SpeedButton34, &SpeedButton3, &SpeedButton8})
            conclui->SetEnabled(true);
    });
    Unavailable("Instrução de cobrança dos títulos a receber");
}

void TF_DevolucaoMercadoriaAssistente::TituloPagar()
{
    gerou_titulo = 0;
    Unavailable("Títulos a pagar");
}

void TF_DevolucaoMercadoriaAssistente::TituloPagarDoDesconto()
{
    SpeedButton33.SetEnabled(false);
    TituloPagar();
}

void TF_DevolucaoMercadoriaAssistente::TituloReceber()
{
    const auto titulos = F_Titulo_Receber_Novo.Scoped();
    titulos->Q_Empresa.Reopen();
    titulos->Q_Titulo_Receber.Close();
    titulos->Q_Titulo_Receber.SetParams({{"EMPRESA", titulos->Q_Empresa["CODIGO_EMPRESA"].Value()},
                                         {"CHAVE", 0},
                                         {"ABERTO", "S"},
                                         {"LIQUIDADO", "S"},
                                         {"VENCIDO", "S"}});
    titulos->Q_Titulo_Receber.Open();
    titulo_devolucao = true;
    titulos->B_Novo.Click();
    SpeedButton18.SetEnabled(true);
}

void TF_DevolucaoMercadoriaAssistente::GeraPedido()
{
    const Finally botoes([this] {
        SpeedButton16.SetEnabled(false);
        SpeedButton15.SetEnabled(true);
    });
    Q_Pedido.Close();
    Q_Pedido.Reopen({{"SEQUENCIAL_PEDIDO", PedidoDevolvido()}});
    LimpaClausulaIn(0);
    F_DevolucaoDigitacaoPedido.Scoped()->NovoRegistro(Q_Pedido);
}

void TF_DevolucaoMercadoriaAssistente::ExportaProdutosExpedidos()
{
    const qint64 origem = PedidoDevolvido().AsInteger();
    const qint64 destino = qint64(pedido);
    if (Tipo() == 1 && Devolucao().Integral()) {
        if (!Confirm("Deseja exportar todas as caixas do pedido origem (" + QString::number(origem) +
                     ") para o pedido destino (" + QString::number(destino) + ") gerado?"))
            return;
        const auto exportacao = F_ExportacaoProdutosExpedidos.Scoped();
        exportacao->executandoDevolucao = true;
        exportacao->nedtPedOrigem.SetValue(origem);
        exportacao->nedtPedOrigem.OnExit();
        exportacao->nedtPedDestino.SetValue(destino);
        exportacao->nedtPedDestino.OnExit();
        exportacao->Show();
        exportacao->Hide();
        exportacao->btnOrigemDestinoTodos.Click();
        return;
    }
    const auto exportacao = F_ExportacaoProdutosExpedidos.Scoped();
    exportacao->executandoDevolucao = true;
    exportacao->nedtPedOrigem.SetValue(origem);
    exportacao->nedtPedDestino.SetValue(destino);
    exportacao->ShowModal();
}

void TF_DevolucaoMercadoriaAssistente::ExportaProdutosManual()
{
    F_DevolucaoExportacaoProdutosManual.Scoped()->ShowModal();
}
