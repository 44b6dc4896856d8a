// The registration of receivable titles as boletos with the web service.
#pragma once

#include "logistics/integracoes/DeDadosParaJSON.h"

#include <QString>

class TDataSet;
class TLog;
class Variant;

/// Registers each title of the query that has no integration id yet, keeps the id the service gives, and reports per
/// title: in the log when there is one, else refused titles in an error. `observacao` gives the current title's
/// OBSERVACAO_BOLETO; it is reopened for each title.
void IncluiBoletos(TDataSet& titulos, TDataSet& observacao, TLog* log = nullptr);

/// One boleto object for each row of the query, in its order, as a JSON array.
QString MontaJSONBoletos(TDataSet& titulos, const TListaCampos& lista, TDataSet& observacao);

void AtualizaIntegracaoTitulo(const QString& id, double titulo, const QString& tipoRemessa);
QString TipoRemessaConta(const Variant& conta);
