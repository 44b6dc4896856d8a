-- What incoming invoices are charged to: the fleet's truck as an asset of the register and the plant's cold room as a
-- machine, the trips of carrier 301 whose expenses its invoices pay, and the expense accounts' own ledger accounts.
-- The cost system's start date stays empty in the sample company, so that the financial tab shows the titles alone.

INSERT INTO TALVO_FIS.BEM (ID_BEM, DESCRICAO, CODIGO_EMPRESA, CODIGO_OBJETO_CUSTO)
VALUES (7301, 'CAVALO VOLVO FH 460 FRI4A21', 1, 1);

UPDATE TALVO_FRO.EQUIPAMENTO SET ID_BEM = 7301 WHERE CODIGO_EQUIPAMENTO = 71;

INSERT INTO TALVO_MAN.OBJETO_INDUSTRIA (ID_OBJETO_INDUSTRIA, DESCRICAO, ID_BEM) VALUES (1, 'CÂMARA FRIA 01', 1);

-- A ledger account is of the group of the budget item of its number.
UPDATE TALVO_FIS.CONTA_CONTABIL C
   SET CODIGO_GRUPO_EMPENHO = (SELECT E.CODIGO_GRUPO_EMPENHO FROM TALVO_GER.EMPENHO E WHERE E.CODIGO_EMPENHO = C.CONTA),
       CLASSIFICACAO = SUBSTR(TO_CHAR(C.CONTA), 1, 1) || '.' || SUBSTR(TO_CHAR(C.CONTA), 2, 1) || '.'
                       || SUBSTR(TO_CHAR(C.CONTA), 3);

-- Each budget item is booked to the ledger account of its number.
UPDATE TALVO_GER.EMPENHO E
   SET CODIGO_CONTA_CONTABIL = (SELECT C.CODIGO_CONTA_CONTABIL FROM TALVO_FIS.CONTA_CONTABIL C
                                 WHERE C.CONTA = E.CODIGO_EMPENHO AND C.CODIGO_EMPRESA = 1);

-- Two trips of carrier 301 left diesel and tolls to be paid on its invoices, booked to freight for sales.
INSERT INTO TALVO_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, DATA_EMISSAO, CODIGO_EMPRESA)
SELECT 7311, TRUNC(SYSDATE) - 6, 1 FROM DUAL UNION ALL
SELECT 7312, TRUNC(SYSDATE) - 4, 1 FROM DUAL;
INSERT INTO TALVO_FIS.CTE_VIAGEM_DESPESA (ID_CTE_VIAGEM_DESPESA, ID_CTE_VIAGEM, CODIGO_FORNECEDOR, ID_BEM,
                                          CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO, QUANTIDADE, VALOR)
SELECT 7321, 7311, 301, 7301, 3, 1, 16.5, 100 FROM DUAL UNION ALL
SELECT 7322, 7312, 301, 7301, 3, 1, 0, 50.25 FROM DUAL;
