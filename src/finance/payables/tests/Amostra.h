// What the payable tests start from: a title to pay and an Itaú boleto, which the sample company's default type for
// bank 341 cuts, and a reversed payment.
#pragma once

#include <QString>
#include <QStringList>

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

/// A bank payment of 500,00 to a title, made six days ago by movement 801 ("(DEB) 5501"), and its reversal five days
/// ago by movement 802 ("(CRE) 5502").
inline QStringList PagamentoEstornado(int titulo)
{
    return {
        "INSERT INTO TALVO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, CODIGO_EMPRESA, "
        "SEQUENCIAL_CONTA_CORRENTE, CODIGO_ESPECIE_MOVIMENTO, DATA, DOCUMENTO, VALOR, USUARIO, DATA_CRIACAO) "
        "SELECT 801, 1, 1, 'DEB', TRUNC(SYSDATE) - 6, '5501', 500, 'FINANCEIRO', TRUNC(SYSDATE) - 6 FROM DUAL "
        "UNION ALL SELECT 802, 1, 1, 'CRE', TRUNC(SYSDATE) - 5, '5502', 500, 'GERENTE', TRUNC(SYSDATE) - 5 FROM DUAL",
        "INSERT INTO TALVO_FIN.ESTORNO_PAGAMENTO (ID_ESTORNO_PAGAMENTO, DATA, USUARIO, DATA_CRIACAO, "
        "SEQUENCIAL_MOVIMENTO_BANCARIO) VALUES (1, TRUNC(SYSDATE) - 5, 'GERENTE', TRUNC(SYSDATE) - 5, 802)",
        "INSERT INTO TALVO_FIN.ESTORNO_PAGAMENTO_TITULO (ID_ESTORNO_PAGAMENTO_TITULO, ID_ESTORNO_PAGAMENTO, "
        "SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MOVIMENTO_BANCARIO, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO) "
        "VALUES (1, 1, " +
            QString::number(titulo) + ", 801, 1, 500, 500)"};
}
