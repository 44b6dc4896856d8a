-- The entry notes of a CT-e's freight letters: what the company owes the subcontracted carrier. Each call makes one
-- note for each letter; the console calls it only for letters that have none.

CREATE OR REPLACE PACKAGE BODY TALVO_FIS.PKG_CTE AS
    PROCEDURE GERAR_NOTA_ENTRADA_CARTA_FRETE(P_ID_CTE NUMBER) IS
    BEGIN
        INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, SERIE, ESPECIE, CODIGO_EMPRESA,
                                            ID_ENTIDADE_FORNECEDOR, DATA_ENTRADA, DATA_EMISSAO, SITUACAO,
                                            SEQUENCIAL_CARTA_FRETE)
        SELECT TALVO_MAT.SQ_NOTA_ENTRADA.NEXTVAL, C.NUMERO_DOCUMENTO, C.SERIE, 'CF', C.CODIGO_EMPRESA,
               V.SUBCONTRATADO_ID_ENTIDADE, TRUNC(SYSDATE), C.DATA_EMISSAO, 'A', F.SEQUENCIAL_CARTA_FRETE
          FROM TALVO_FIS.CTE_CARTA_FRETE F, TALVO_FIS.CTE C, TALVO_FIS.CTE_VIAGEM V
         WHERE F.ID_CTE = P_ID_CTE
           AND C.ID_CTE = F.ID_CTE
           AND V.ID_CTE_VIAGEM(+) = C.ID_CTE_VIAGEM;
    END;
END;
/
