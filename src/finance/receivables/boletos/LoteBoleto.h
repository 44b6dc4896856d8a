// The list's boleto batch on the marked receivable titles, which records why a title gets no boleto.
#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"

#include "finance/receivables/titles/ExportacaoTitulos.h"

#include <vector>

class TDataSet;

void InsereInconsistencia(const QString& msg, const Variant& sequencial_titulo_receber);

/// Produces the boleto of each title in turn. A title that may not have one, or whose run fails, gets the reason as
/// an inconsistency instead, and the batch goes on.
void GeraBoletosMarcados(const std::vector<Variant>& titulos, int OpcaoValor, TDateTime DataBase,
                         const QString& Justificativa);
