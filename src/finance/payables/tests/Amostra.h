// What the tests of the payment modality screen start from: a title to pay and an Itaú boleto, which the sample
// company's default type for bank 341 cuts.
#pragma once

#include <QString>

// An Itaú boleto of 1.000,00 worked by hand: bank 341, currency 9, general digit 8, due-date factor 1234, the value in
// cents and a free field of 25 digits; its typed line carries the field digits 3, 2 and 8.
inline const QString Barra = "34198123400001000001091234567800123456789000";
inline const QString Linha = "34191091233456780012234567890008812340000100000";

/// Title 90, 1.000,00 of supplier 402, issued today and due in twenty days; nothing paid.
inline const char* const TituloNoventa =
    "INSERT INTO TALVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
    "CODIGO_FORNECEDOR, SEQUENCIAL_ESPECIE_TITULO, NUMERO_TITULO, NUMERO_TITULO_BANCO, ORIGEM, DATA_EMISSAO, "
    "DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, CODIGO_INDICE, MODALIDADE_PAGAMENTO, SITUACAO_APROVACAO, "
    "USUARIO_CRIACAO, TIPO_DESCONTO) VALUES (90, 1, 1, 402, 1, '9001', '.', 'D', TRUNC(SYSDATE), TRUNC(SYSDATE) + 20, "
    "TRUNC(SYSDATE) + 20, 1000, 1, '00', 'N', 'FINANCEIRO', 'V')";
