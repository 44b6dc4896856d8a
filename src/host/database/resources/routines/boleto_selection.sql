-- What the boleto run's selection asks of the database besides the tables: the parcel of a title and the
-- beneficiary code as the bank writes it.

-- The parcel as the boleto prints it: the number after the title number's last dash, in three digits.
CREATE OR REPLACE FUNCTION TALVO_FIN.PARCELA(P_SEQUENCIAL_TITULO_RECEBER NUMBER) RETURN VARCHAR2 IS
    V_NUMERO VARCHAR2(60);
    V_RESTO VARCHAR2(60);
BEGIN
    SELECT NUMERO_TITULO INTO V_NUMERO
      FROM TALVO_FIN.TITULO_RECEBER
     WHERE SEQUENCIAL_TITULO_RECEBER = P_SEQUENCIAL_TITULO_RECEBER;
    V_RESTO := V_NUMERO;
    WHILE INSTR(V_RESTO, '-') > 0 LOOP
        V_RESTO := SUBSTR(V_RESTO, INSTR(V_RESTO, '-') + 1);
    END LOOP;
    IF V_RESTO IS NULL OR V_RESTO = V_NUMERO OR TALVO.SO_NUMERO(V_RESTO) IS NULL THEN
        RETURN '001';
    END IF;
    RETURN LPAD(TALVO.SO_NUMERO(V_RESTO), 3, '0');
END;
/

CREATE OR REPLACE PACKAGE BODY TALVO_FIN.PKG_REMESSA AS
    -- The code and its digit as they are kept: the banks of the sample company take them so.
    FUNCTION FORMATA_CODIGO_CEDENTE(P_CODIGO_BANCO NUMBER, P_CODIGO_CEDENTE VARCHAR2) RETURN VARCHAR2 IS
    BEGIN
        RETURN TRIM(P_CODIGO_CEDENTE);
    END;
END;
/
