-- The texts of the CT-e's and MDF-e's states and emission forms, as the consoles' grids show them.

CREATE OR REPLACE PACKAGE BODY TALVO_FIS.PKG_CTE AS
    FUNCTION DESCRICAO_SITUACAO(P_SITUACAO VARCHAR2) RETURN VARCHAR2 IS
    BEGIN
        RETURN CASE P_SITUACAO
                   WHEN 'D' THEN 'Digitação'
                   WHEN 'P' THEN 'Processamento'
                   WHEN 'A' THEN 'Autorizado'
                   WHEN 'C' THEN 'Cancelado'
                   WHEN 'G' THEN 'Denegado'
                   ELSE P_SITUACAO
               END;
    END;

    FUNCTION DESCRICAO_FORMA_EMISSAO(P_FORMA_EMISSAO NUMBER) RETURN VARCHAR2 IS
    BEGIN
        RETURN CASE P_FORMA_EMISSAO
                   WHEN 1 THEN 'Normal'
                   WHEN 3 THEN 'SCAN'
                   WHEN 5 THEN 'FS-DA'
                   WHEN 7 THEN 'SVC-RS'
                   WHEN 8 THEN 'SVC-SP'
                   ELSE NULL
               END;
    END;
END;
/

CREATE OR REPLACE PACKAGE BODY TALVO_FIS.PKG_MDFE AS
    -- A manifest has the states of a CT-e, and may also be closed.
    FUNCTION DESCRICAO_SITUACAO(P_SITUACAO VARCHAR2) RETURN VARCHAR2 IS
    BEGIN
        IF P_SITUACAO = 'E' THEN
            RETURN 'Encerrado';
        END IF;
        RETURN TALVO_FIS.PKG_CTE.DESCRICAO_SITUACAO(P_SITUACAO);
    END;

    FUNCTION DESCRICAO_FORMA_EMISSAO(P_FORMA_EMISSAO NUMBER) RETURN VARCHAR2 IS
    BEGIN
        RETURN CASE P_FORMA_EMISSAO WHEN 1 THEN 'Normal' WHEN 2 THEN 'Contingência' ELSE NULL END;
    END;

    -- 1 a carrier of others' goods, 2 one that carries its own, 3 a carrier that issues a global CT-e.
    FUNCTION DESCRICAO_TIPO_EMITENTE(P_TIPO_EMITENTE NUMBER) RETURN VARCHAR2 IS
    BEGIN
        RETURN CASE P_TIPO_EMITENTE
                   WHEN 1 THEN 'Prestador de Serviço de Transporte'
                   WHEN 2 THEN 'Transportador de Carga Própria'
                   WHEN 3 THEN 'Prestador de Serviço de Transporte - CTe Globalizado'
                   ELSE NULL
               END;
    END;
END;
/
