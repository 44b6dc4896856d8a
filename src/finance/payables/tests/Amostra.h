// What the tests of the payment modality screen start from: a title to pay, and the type that cuts Itaú's boletos.
#pragma once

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

/// Bank 341's default bar-code type 501, "Padrão": where each piece lies in the bar code (0) and in the typed line
/// (1), and the modality column that it fills.
inline QStringList TipoCodBarItau()
{
    const char* posicoes[][6] = {
        {"0", "1", "CODIGO_BANCO", "Banco", "1", "3"},         {"0", "2", "MOEDA", "Moeda", "4", "1"},
        {"0", "3", "DIGITO_CODIGO_BARRA", "Dígito", "5", "1"}, {"0", "4", "FATOR_VENCIMENTO", "Fator", "6", "4"},
        {"0", "5", "VALOR_DOCUMENTO", "Valor", "10", "10"},    {"0", "6", "CAMPO_LIVRE", "Campo Livre", "20", "25"},
        {"1", "1", "CODIGO_BANCO", "Banco", "1", "3"},         {"1", "2", "MOEDA", "Moeda", "4", "1"},
        {"1", "3", "CAMPO_LIVRE", "Campo Livre", "5", "5"},    {"1", "4", "CAMPO_LIVRE", "Campo Livre", "11", "10"},
        {"1", "5", "CAMPO_LIVRE", "Campo Livre", "22", "10"},  {"1", "6", "DIGITO_CODIGO_BARRA", "Dígito", "33", "1"},
        {"1", "7", "FATOR_VENCIMENTO", "Fator", "34", "4"},    {"1", "8", "VALOR_DOCUMENTO", "Valor", "38", "10"},
    };
    QStringList comandos{"INSERT INTO TALVO_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, "
                         "CODIGO_BARRA_PADRAO) VALUES (501, 341, 'Padrão', 1)"};
    int sequencial = 600;
    for (const auto& p : posicoes)
        comandos << QString("INSERT INTO TALVO_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, TIPO, "
                            "ORDEM, NOME_CAMPO, DESCRICAO, POSICAO, TAMANHO, CODIGO_BANCO) VALUES (%1, 501, %2, %3, "
                            "'%4', '%5', %6, %7, 341)")
                        .arg(sequencial++)
                        .arg(p[0], p[1], p[2], p[3], p[4], p[5]);
    return comandos;
}
