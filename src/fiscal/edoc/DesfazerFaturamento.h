// The undo of invoicing of the load-list tab: the database's invoicing package takes back what it made for each
// selected note's order, one transaction for each note, after the webhook of the load list's reclassification has been
// told; the retained ICMS-ST that the note used becomes available again.
#pragma once

class TF_eDoc;
class TQuery;

/// "Desfazer Faturamento".
void btnDesfazerClick(TF_eDoc& console);
/// Only documents in typing, unless a note's order was invoiced under another one, it is a redelivery or a CT-e
/// imported from a third party; the messages name the kind of the tab shown.
void verificaSelecaoFaturamento(TF_eDoc& console, TQuery& selecao);
/// A load list whose products were reclassified on expedition: some order line drew on a product's stock account.
bool RomaneioPossuiItemContaCorrente(double sequencial_romaneio);
/// The load list's reclassification is withdrawn at the webhook, when there is one and it is configured; a refusal
/// raises.
void notificarReclassificacao(const QString& romaneio, const QString& operacao);
/// The units that the invoice used go back to the purchase's other control rows.
void recalcularControleIcmsStRetido(double sequencial_nota_saida);
void excluirControleICMSSTRetido(double sequencial_nota_saida);
