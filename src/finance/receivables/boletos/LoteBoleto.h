// The list's actions on the marked receivable titles: the boleto batch, which records why a title gets no boleto,
// and the comma-separated export.
#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"

#include <vector>

class TDataSet;

void InsereInconsistencia(const QString& msg, const Variant& sequencial_titulo_receber);

/// Produces the boleto of each title in turn. A title that may not have one, or whose run fails, gets the reason as
/// an inconsistency instead, and the batch goes on.
void GeraBoletosMarcados(const std::vector<Variant>& titulos, int OpcaoValor, TDateTime DataBase,
                         const QString& Justificativa);

/// A field that holds a comma goes in double quotes, with any inner double quote doubled.
QString CampoExportacao(const QString& campo);
QString CabecalhoExportacao();
/// The listed title as one line of the export, without the line break.
QString LinhaExportacao(const TDataSet& titulo);
