-- The database's side of a CT-e that the authority denied ('G') or cancelled ('C'): the CT-e keeps that state and the
-- moment; what hangs on it elsewhere is not kept here.
CREATE OR REPLACE PACKAGE BODY TALVO_FIS.PKG_CTE AS
    PROCEDURE CANCELAR_CTE(P_ID_CTE NUMBER, P_DATA DATE, P_SITUACAO VARCHAR2) IS
    BEGIN
        UPDATE TALVO_FIS.CTE
           SET SITUACAO = P_SITUACAO, DATA_CANCELAMENTO = NVL(DATA_CANCELAMENTO, P_DATA)
         WHERE ID_CTE = P_ID_CTE;
    END;
END;
/
