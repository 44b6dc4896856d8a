-- The distribution job: what the authority's distribution service hands a company out becomes the rows of the
-- documents it received (MDE_CONSULTARETORNO) and their stored XML (MDE_XMLNFE).

CREATE OR REPLACE PACKAGE BODY TALVO_FIS.PKG_MDE AS
    -- The document that the distribution service hands out after PV_NSU, which becomes that document's NSU. Gives
    -- 'NFE' for a note (its whole XML in PC_XML, or only its summary), 'EVENTO' for an event on a note (PV_SITUACAO
    -- 'CANCELADA' for a cancellation, else empty), and NULL when nothing follows. The host puts this in the hands of
    -- the authority; without one, nothing is handed out.
    FUNCTION FN_DOCUMENTO_DISTRIBUIDO(PN_CODIGO_EMPRESA NUMBER, PV_NSU IN OUT VARCHAR2, PV_CHAVE OUT VARCHAR2,
                                      PV_SITUACAO OUT VARCHAR2, PV_SERIE OUT VARCHAR2, PN_NNF OUT NUMBER,
                                      PV_CNPJ_EMITENTE OUT VARCHAR2, PV_NOME_EMITENTE OUT VARCHAR2,
                                      PN_VALOR_TOTAL OUT NUMBER, PD_DHEMI OUT DATE,
                                      PV_CNPJ_DESTINATARIO OUT VARCHAR2, PC_XML OUT CLOB) RETURN VARCHAR2 IS
    BEGIN
        RETURN NULL;
    END;

    -- Asks for every document from the first NSU on and keeps each note that the company received and did not know
    -- yet; a known one takes the situation and the XML it lacked. A note of a company of the group is received only
    -- by the company it is addressed to, so no company lists the notes it issued.
    PROCEDURE PR_DISTRIBUICAO_DFE(PN_CODIGO_EMPRESA NUMBER) IS
        V_NSU VARCHAR2(20) := '000000000000000';
        V_TIPO VARCHAR2(10);
        V_CHAVE VARCHAR2(44);
        V_SITUACAO VARCHAR2(30);
        V_SERIE VARCHAR2(3);
        V_NNF NUMBER(10);
        V_CNPJ_EMITENTE VARCHAR2(18);
        V_NOME_EMITENTE VARCHAR2(100);
        V_VALOR_TOTAL NUMBER(15, 2);
        V_DHEMI DATE;
        V_CNPJ_DESTINATARIO VARCHAR2(18);
        V_XML CLOB;
        V_CNPJ_EMPRESA VARCHAR2(18);
        V_DO_GRUPO NUMBER;
        V_CONHECIDA NUMBER;
        V_GUARDADA NUMBER;
    BEGIN
        SELECT TALVO.SO_NUMERO(CGC) INTO V_CNPJ_EMPRESA
          FROM TALVO_FIS.EMPRESA
         WHERE CODIGO_EMPRESA = PN_CODIGO_EMPRESA;
        LOOP
            V_TIPO := FN_DOCUMENTO_DISTRIBUIDO(PN_CODIGO_EMPRESA, V_NSU, V_CHAVE, V_SITUACAO, V_SERIE, V_NNF,
                                               V_CNPJ_EMITENTE, V_NOME_EMITENTE, V_VALOR_TOTAL, V_DHEMI,
                                               V_CNPJ_DESTINATARIO, V_XML);
            EXIT WHEN V_TIPO IS NULL;
            IF V_TIPO = 'EVENTO' THEN
                IF V_SITUACAO IS NOT NULL THEN
                    UPDATE TALVO_FIS.MDE_CONSULTARETORNO
                       SET SITUACAO_NFE = V_SITUACAO
                     WHERE CHAVE = V_CHAVE
                       AND CODIGO_EMPRESA = PN_CODIGO_EMPRESA;
                END IF;
            ELSE
                SELECT COUNT(*) INTO V_DO_GRUPO
                  FROM TALVO_FIS.EMPRESA
                 WHERE TALVO.SO_NUMERO(CGC) = V_CNPJ_EMITENTE;
                IF V_DO_GRUPO = 0 OR NVL(V_CNPJ_DESTINATARIO, '-') = V_CNPJ_EMPRESA THEN
                    SELECT COUNT(*) INTO V_CONHECIDA
                      FROM TALVO_FIS.MDE_CONSULTARETORNO
                     WHERE CHAVE = V_CHAVE
                       AND CODIGO_EMPRESA = PN_CODIGO_EMPRESA;
                    IF V_CONHECIDA = 0 THEN
                        INSERT INTO TALVO_FIS.MDE_CONSULTARETORNO
                               (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE, TIPO_CONSULTA, SITUACAO_NFE, SERIE, NNF,
                                CNPJ_EMITENTE, NOME_EMITENTE, VALOR_TOTAL, DHEMI, NSU, XML_DOWNLOAD, DATA_HORA_CRIACAO)
                        VALUES (TALVO_FIS.SQ_MDECONSULTARETORNO.NEXTVAL, PN_CODIGO_EMPRESA, V_CHAVE, V_TIPO,
                                V_SITUACAO, V_SERIE, V_NNF, V_CNPJ_EMITENTE, V_NOME_EMITENTE, V_VALOR_TOTAL, V_DHEMI,
                                V_NSU, 'N', SYSDATE);
                    ELSE
                        UPDATE TALVO_FIS.MDE_CONSULTARETORNO
                           SET SITUACAO_NFE = NVL(V_SITUACAO, SITUACAO_NFE), NSU = V_NSU
                         WHERE CHAVE = V_CHAVE
                           AND CODIGO_EMPRESA = PN_CODIGO_EMPRESA;
                    END IF;
                    IF V_XML IS NOT NULL THEN
                        SELECT COUNT(*) INTO V_GUARDADA
                          FROM TALVO_FIS.MDE_XMLNFE
                         WHERE CHAVE = V_CHAVE
                           AND ARQUIVO_XML IS NOT NULL;
                        IF V_GUARDADA = 0 THEN
                            INSERT INTO TALVO_FIS.MDE_XMLNFE (ID_MDE_XMLNFE, CHAVE, CODIGO_EMPRESA, ARQUIVO_ZIP_NOME,
                                                              ARQUIVO_XML)
                            VALUES (TALVO_FIS.SQ_MDE_XMLNFE.NEXTVAL, V_CHAVE, PN_CODIGO_EMPRESA,
                                    V_CHAVE || '-nfe.xml', V_XML);
                        END IF;
                        UPDATE TALVO_FIS.MDE_CONSULTARETORNO
                           SET XML_DOWNLOAD = 'S'
                         WHERE CHAVE = V_CHAVE
                           AND CODIGO_EMPRESA = PN_CODIGO_EMPRESA;
                    END IF;
                END IF;
            END IF;
        END LOOP;
    END;
END;
/

-- A document of an outside issuer that the sample company holds, signed as its issuer signs it, its protocol naming
-- that signature's digest. Only the making of the sample signs: it gives this its body while it runs.
CREATE OR REPLACE FUNCTION TALVO_FIS.XML_ASSINADO_PELO_EMITENTE(PC_XML CLOB) RETURN CLOB IS
BEGIN
    RAISE_APPLICATION_ERROR(-20001, 'Só a empresa de exemplo assina documentos de terceiros.');
END;
/
