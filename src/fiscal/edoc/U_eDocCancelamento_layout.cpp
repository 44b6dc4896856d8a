/*
 * Lays out the cancellation dialog as a column of panels, one per question, and gives the grid its
 * columns once the body is set.
 */
#include "fiscal/edoc/U_eDocCancelamento.h"

#include "platform/ui/Layout.h"

void TF_eDocCancelamento::Arrange()
{
    SetBody(Column{
        Group{"Justificativa", MemoJustificativaCancelamento},
        Panel{pnlMotivoCancelamento, Group{"Motivo", Row{rdbDesistenciaVenda, rdbNovoFaturamento, Stretch}}},
        Panel{pnlRecepcaoFisica, Form{{"Recepção Física", Row{edtRecepcaoFisica, btnRecepcaoFisica, Stretch}}}},
        Panel{pnlPedidoDestino,
              Form{{"Pedido Destino", Row{edtPedidoDestino, btnPedidoDestino, btnTranferenciaExpedicao, Stretch}}}},
        Panel{pnlRealizouTransferencia, ckbRealizaTransferencia},
        Panel{pnlDocumentosItensLeitor, Group{gbDocumentosItensLeitor, gridDocumentos}},
    });
    ConfiguraGrid();
}

void TF_eDocCancelamento::ConfiguraGrid()
{
    // gridKeyDown finds the reception and destination columns by these field names, so a rename
    // here must be made there too. The transfer column is not editable: its value is written by
    // the transfer and undo methods.
    gridDocumentos.SetColumns({
        {"NUMERO_DOCUMENTO", "Documento"},
        {"ID_RECEPCAO_PRODUTO", "Recepção Física", Col::Editable, Col::Button},
        {"SEQUENCIAL_PEDIDO_DESTINO", "Pedido Destino", Col::Editable, Col::Button},
        {"FINALIZADA_TRANFERENCIA_PEDIDO", "Transferência Expedição", Col::Check},
        {"BOTAO_TRANFERENCIA_PEDIDO", "", Col::Button},
    });
}
