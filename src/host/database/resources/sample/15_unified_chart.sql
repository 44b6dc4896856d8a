-- The ledger accounts that a company using the unified chart books its titles to. Sales are split between the
-- commercial and the industrial cost object, and the sample titles are commercial; other revenue goes to the
-- administration alone. The flag itself stays off in the sample company.

UPDATE TALVO_FIS.CONTA_CONTABIL
   SET POSSUI_CENTRO_CUSTO = 1
 WHERE CONTA IN (3101, 5101);

INSERT INTO TALVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO)
SELECT 1, 1 FROM DUAL UNION ALL
SELECT 1, 2 FROM DUAL UNION ALL
SELECT 4, 3 FROM DUAL;

UPDATE TALVO_FIN.TITULO_RECEBER
   SET CODIGO_OBJETO_CUSTO = 1
 WHERE CODIGO_EMPENHO = 3101
   AND CODIGO_OBJETO_CUSTO IS NULL;
