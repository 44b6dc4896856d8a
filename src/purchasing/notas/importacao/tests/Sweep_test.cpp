/*
 * Pairs each import screen or dialog with the function that opens and shows it for the sweep.
 */
#include "testing/Sweep.h"

#include "purchasing/notas/importacao/tests/Telas.h"
#include "purchasing/notas/importacao/tests/TelasAntigas.h"

// `user` comes from the macro; only the CT-e openers type with it.
SWEEP(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo, ImportacaoDaNota1687(user))
SWEEP(TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3, AdiantamentosDaNota1687(user))
SWEEP(TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo, ImportacaoDoCTe7792(user))
SWEEP(TF_Nota_Entrada_DE_PARA_Produtos, ImportacaoDoCTe58(user))
SWEEP(TF_Dados_XML_Novo, DadosXml(user))
