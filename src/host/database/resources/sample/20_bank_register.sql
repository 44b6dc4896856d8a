-- The banks that pay through the generic CNAB 240 remittance (Banrisul, Sofisa and Sicoob), the financial products
-- that banks may offer, and what the first banks already offer.

INSERT INTO TALVO_FIN.BANCO
       (CODIGO_BANCO, NOME, HOME_PAGE, CODIGO_ISPB, LEIAUTE_PAGFOR, REMESSA_PAGAMENTO_ELETRONICO,
        RETORNO_PAGAMENTO_ELETRONICO, VERSAO_LEIAUTE_ARQUIVO_PAGFOR, NUMERO_INICIAL_REMESSA_PAGFOR,
        TIPO_NUMERACAO_BOLETO, NUMERO_DOCUMENTO_BOLETO, ANO_QUANTIDADE_CASAS, DESCRICAO_VENCIMENTO)
SELECT 41, 'Banrisul', 'www.banrisul.com.br', '92702067', 'CNAB 240', 'ex_gera_pagamento_eletronico_cnab240',
       'ex_processar_retorno_cnab240', '089', 1, 'B', 'T', 4, 'BOM PARA ' FROM DUAL UNION ALL
SELECT 637, 'Banco Sofisa', 'www.sofisa.com.br', '60889128', 'CNAB 240', 'ex_gera_pagamento_eletronico_cnab240',
       'ex_processar_retorno_cnab240', '089', 1, 'B', 'T', 4, 'BOM PARA ' FROM DUAL UNION ALL
SELECT 756, 'Sicoob', 'www.sicoob.com.br', '02038232', 'CNAB 240', 'ex_gera_pagamento_eletronico_cnab240',
       'ex_processar_retorno_cnab240', '089', 1, 'B', 'T', 4, 'BOM PARA ' FROM DUAL;

UPDATE TALVO_FIN.BANCO SET HOME_PAGE = 'www.bb.com.br' WHERE CODIGO_BANCO = 1;
UPDATE TALVO_FIN.BANCO SET HOME_PAGE = 'www.bradesco.com.br' WHERE CODIGO_BANCO = 237;
UPDATE TALVO_FIN.BANCO SET HOME_PAGE = 'www.itau.com.br' WHERE CODIGO_BANCO = 341;

INSERT INTO TALVO_FIN.PRODUTO_FINANCEIRO (ID_PRODUTO_FINANCEIRO, DESCRICAO)
SELECT 1, 'Desconto de Duplicatas' FROM DUAL UNION ALL
SELECT 2, 'Conta Garantida' FROM DUAL UNION ALL
SELECT 3, 'Capital de Giro' FROM DUAL UNION ALL
SELECT 4, 'Vendor' FROM DUAL UNION ALL
SELECT 5, 'Compror' FROM DUAL;

INSERT INTO TALVO_FIN.BANCO_PRODUTO_FINANCEIRO (ID_BANCO_PRODUTO_FINANCEIRO, ID_PRODUTO_FINANCEIRO, CODIGO_BANCO)
SELECT 1, 1, 1 FROM DUAL UNION ALL
SELECT 2, 3, 1 FROM DUAL UNION ALL
SELECT 3, 1, 237 FROM DUAL;
