// The card checkout and the credit service around the NF-e of a console: the checks before a send, the invoicing,
// boletos and capture after it, and the withdrawal of a cancelled note's invoicing. Each works on the console's
// selection (key 1) and writes to its log; a note whose step fails goes back to processing, to be resolved again.
#pragma once

class TF_eDoc;

void validarVendasCartao(TF_eDoc& console);
void capturarVendasCartao(TF_eDoc& console);
/// Its first refusal ends the send before any note is sent.
void validarPreAutorizacaoSupplierPay(TF_eDoc& console);
void enviarFaturamentoSupplierPay(TF_eDoc& console);
void solicitarBoletosSupplierPay(TF_eDoc& console);
/// Nothing for a note that the credit service did not invoice, or whose invoicing it already withdrew; a failure
/// raises after the note went back to processing.
void cancelarFaturamentoSupplierPay(TF_eDoc& console, int id_nota_fiscal);
