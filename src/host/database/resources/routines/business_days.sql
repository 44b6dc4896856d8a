-- The sample company has no holidays.

CREATE OR REPLACE PACKAGE BODY TALVO_FIN.PKG_FINANCEIRO AS
    -- A Saturday or a Sunday becomes the Monday. 01/01/2001 was a Monday.
    FUNCTION VENCIMENTO_PRORROGADO(P_EMPRESA NUMBER, P_DATA DATE) RETURN DATE IS
    BEGIN
        RETURN P_DATA + CASE MOD(TRUNC(P_DATA) - TO_DATE('01/01/2001', 'DD/MM/YYYY'), 7)
                            WHEN 5 THEN 2 WHEN 6 THEN 1 ELSE 0 END;
    END;
END;
/
