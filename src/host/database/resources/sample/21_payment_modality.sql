-- The payroll's INSS payment codes that the company pays by its banks.
INSERT INTO TALVO_RH.PARAMETRO_PAGAMENTO_INSS (ID_PARAMETRO_PAGAMENTO_INSS, CODIGO, DESCRICAO)
SELECT 1, 2100, 'Empresas em Geral CNPJ' FROM DUAL UNION ALL
SELECT 2, 2208, 'Empresas em Geral CEI' FROM DUAL UNION ALL
SELECT 3, 1007, 'Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP' FROM DUAL;
