// The payment-file writers, one for each bank layout, behind Felmar's exports.
#pragma once

#include "finance/payments/Remessa.h"

void GeraPagamentoEletronicoBradesco(TEnvio& envio, TSenha& senha);
void GeraPagamentoEletronicoBrasil(TEnvio& envio, TSenha& senha);
/// Any bank that takes the standard CNAB240 layout.
void GeraPagamentoEletronicoCNAB240(TEnvio& envio, TSenha& senha);
void GeraPagamentoEletronicoBradescoCNAB240(TEnvio& envio, TSenha& senha);
void GeraPagamentoEletronicoSantander(TEnvio& envio, TSenha& senha);
void GeraPagamentoEletronicoReal(TEnvio& envio, TSenha& senha);
void GeraPagamentoEletronicoSafra(TEnvio& envio, TSenha& senha);
void GeraPagamentoEletronicoHSBC(TEnvio& envio, TSenha& senha);
void GeraPagamentoEletronicoItau(TEnvio& envio, TSenha& senha);
void GeraPagamentoEletronicoUnibanco(TEnvio& envio, TSenha& senha);
void GeraPagamentoEletronicoCitiBank(TEnvio& envio, TSenha& senha);
