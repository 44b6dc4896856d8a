// The readers of the banks' payment return files. Each takes the host's return form variable, fills its return table
// with a row for each payment that it recognises, and writes nothing to the database.
#pragma once

#include "contract/ProcessarRetorno.h"

/// Any bank's CNAB240; Banco do Brasil's is the same.
void ProcessarRetornoCNAB240(F_Processar_Retorno_Var& F_Processar_Retorno);
void ProcessarRetornoBrasil(F_Processar_Retorno_Var& F_Processar_Retorno);
void ProcessarRetornoReal(F_Processar_Retorno_Var& F_Processar_Retorno);
void ProcessarRetornoItau(F_Processar_Retorno_Var& F_Processar_Retorno);
void ProcessarRetornoSantander(F_Processar_Retorno_Var& F_Processar_Retorno);
void ProcessarRetornoHSBC(F_Processar_Retorno_Var& F_Processar_Retorno);
void ProcessarRetornoBradescoCNAB240(F_Processar_Retorno_Var& F_Processar_Retorno);
/// Bradesco's PAGFOR, of 500 columns.
void ProcessarRetornoBradesco(F_Processar_Retorno_Var& F_Processar_Retorno);
void ProcessarRetornoUnibanco(F_Processar_Retorno_Var& F_Processar_Retorno);
void ProcessarRetornoSafra(F_Processar_Retorno_Var& F_Processar_Retorno);
