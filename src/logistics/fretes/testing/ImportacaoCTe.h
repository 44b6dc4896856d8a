// The sample company made ready to book the freight platform's CT-e as incoming invoices, for the tests of the import
// and of the host's freight road: the platform's carrier TransOeste (Santa Catarina) as a supplier, the entry taxes of
// its freight into São Paulo, the automatic entry taxes switched on for the past 400 days, and the towns between which
// its freight runs.
#pragma once

#include "testing/Database.h"

inline void PreparaImportacaoCTe(SampleDatabase& database)
{
    database.Sql("INSERT INTO TALVO_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE, CPF_CNPJ, UF, "
                 "ATIVA) VALUES (5790, 790, 'TransOeste Logística Ltda', 'J', '07526557000100', 'SC', 1)");
    database.Sql(
        "INSERT INTO TALVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, TIPO_PESSOA, CGC, UF, "
        "SITUACAO) VALUES (790, 5790, 'TransOeste Logística Ltda', 'J', '07526557000100', 'SC', 'A')");
    database.Sql(
        "INSERT INTO TALVO_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS, SEQUENCIAL_CATEGORIA_ENTRADA, "
        "UF_ORIGEM, UF_DESTINO, NATUREZA_ESTABELECIMENTO, ENQUADRAMENTO_ESTABELECIMENTO, ID_CLASSIFICACAO_FISCAL, "
        "DATA_INICIAL, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, ALIQUOTA_REDUCAO, CREDITA_ICMS, "
        "ALIQUOTA_ORIGEM, ALIQUOTA_ICMS_INTERNO, DIFAL_FORMA_CALCULO, USUARIO_CRIACAO, DATA_CRIACAO) VALUES (32, 3, "
        "'SC', 'SP', 0, 0, 0, TRUNC(SYSDATE) - 400, 2353, '000', 12, 0, 1, 12, 12, 'U', 'ADMIN', TRUNC(SYSDATE))");
    database.Sql("INSERT INTO TALVO_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, OPERACAO, "
                 "TIPO_NATUREZA) VALUES (2353, 'AQUISICAO DE SERVICO DE TRANSPORTE', 'E', 'FE')");
    // The PIS/COFINS credit that the CFOP allows; the CT-e carries no PIS/COFINS base, so the freight is taxed
    // without that credit.
    database.Sql("INSERT INTO TALVO_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_BASE_CREDITO) "
                 "VALUES (2353, 14)");
    database.Sql("INSERT INTO TALVO_FIS.TIPO_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_CREDITO) "
                 "VALUES (2353, 101)");
    database.Sql(
        "UPDATE TALVO_FIS.PARAMETRO_IMP_ENT_PISCOFINS SET CODIGO_SITUACAO_TRIBUTARIA = '70', ALIQUOTA_PIS = 0, "
        "ALIQUOTA_COFINS = 0, CREDITA_PIS = 0, CREDITA_COFINS = 0 WHERE ID_PARAMETRO_IMP_ENT_PISCOFINS = 31");
    database.Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE) - 400");
    database.Sql("INSERT INTO TALVO_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE, ID_PAIS) "
                 "SELECT 790, 'Concórdia', 'SC', 4204301, 1 FROM DUAL UNION ALL "
                 "SELECT 791, 'Chapecó', 'SC', 4204202, 1 FROM DUAL");
}
