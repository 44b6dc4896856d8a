// The boletos of the titles of notes just authorised: drawn by the system's own boleto run and mailed, or registered
// with the boleto web service, by the remittance type of the account that receives the titles.
#pragma once

#include "finance/receivables/boletos/GeracaoBoleto.h"

class TF_eDoc;
class TQuery;

/// "PG" for an account registered with the boleto web service, else the account's own type; "SM" for none.
QString tipoRemessaContaPadrao(TF_eDoc& console);
/// After a send: by the remittance type, the boleto run or the web service; any other type does nothing.
void gerarBoletosAposEnvio(TF_eDoc& console, TQuery& selecao);
/// The boleto run for the authorised notes of the selection whose titles are not paid by card; a failure is logged.
void gerarBoletosNotas(TF_eDoc& console, TDataSet& selecao, TOperacaoBoleto operacao);
/// Registers the titles with the boleto web service, each with its our-number, and opens the first one's PDF.
void incluirBoletosBoletoWeb(TF_eDoc& console);
/// Whether the accounts of the titles of the notes of key 7 that are collected by boleto may issue them; false when
/// none is.
bool boletosHomologados();
