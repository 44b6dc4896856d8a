-- What the outgoing-invoice prints ask of the database besides their queries.

-- The state registration as the invoice prints it: São Paulo's twelve digits in groups of three, any other as stored.
CREATE OR REPLACE FUNCTION TALVO.FORMATA_RG_INSCRICAO(P_INSCRICAO VARCHAR2, P_TIPO_PESSOA VARCHAR2, P_UF VARCHAR2)
    RETURN VARCHAR2 IS
    V_DIGITOS VARCHAR2(40);
BEGIN
    IF P_INSCRICAO IS NULL THEN
        RETURN NULL;
    END IF;
    V_DIGITOS := TRANSLATE(P_INSCRICAO, '0./- ', '0');
    IF P_UF = 'SP' AND P_TIPO_PESSOA = 'J' AND LENGTH(V_DIGITOS) = 12 THEN
        RETURN SUBSTR(V_DIGITOS, 1, 3) || '.' || SUBSTR(V_DIGITOS, 4, 3) || '.' || SUBSTR(V_DIGITOS, 7, 3) || '.' ||
               SUBSTR(V_DIGITOS, 10, 3);
    END IF;
    RETURN P_INSCRICAO;
END;
/
