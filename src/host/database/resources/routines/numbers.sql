-- The form in which a document's number or series is told apart from another's: what a person reads as one number is
-- one number, however it was typed or received.

-- A number without its blanks, control characters and the characters that show nothing (no-break and typographic
-- spaces, zero-width characters, the soft hyphen, direction marks, the byte-order mark): none for a number of only these.
CREATE OR REPLACE FUNCTION TALVO.NUMERO_CHAVE(P_NUMERO VARCHAR2) RETURN VARCHAR2 IS
BEGIN
    RETURN TRANSLATE(REGEXP_REPLACE(P_NUMERO, '[[:space:][:cntrl:]]', ''),
                     'x' || UNISTR('\00A0\00AD\034F\061C\1680\180E\2000\2001\2002\2003\2004\2005\2006\2007\2008\2009'
                                   || '\200A\200B\200C\200D\200E\200F\2028\2029\202A\202B\202C\202D\202E\202F\205F'
                                   || '\2060\2061\2062\2063\2064\2066\2067\2068\2069\3000\FEFF'),
                     'x');
END;
/

-- A series as the authority reads it: a series of digits is a number, so "1", "01" and "001" are one series; any
-- other is its characters in capitals.
CREATE OR REPLACE FUNCTION TALVO.SERIE_CHAVE(P_SERIE VARCHAR2) RETURN VARCHAR2 IS
    V_SERIE VARCHAR2(100) := UPPER(TALVO.NUMERO_CHAVE(P_SERIE));
BEGIN
    IF REGEXP_LIKE(V_SERIE, '^[0-9]+$') THEN
        RETURN NVL(LTRIM(V_SERIE, '0'), '0');
    END IF;
    RETURN V_SERIE;
END;
/

-- An NF-e's access key is kept as the authority reads it, so that its unique key knows one key however it came.
CREATE OR REPLACE TRIGGER TALVO_MAT.NOTA_ENTRADA_CHAVE_ACESSO BEFORE INSERT OR UPDATE OF CHAVE_ACESSO_NFE
ON TALVO_MAT.NOTA_ENTRADA FOR EACH ROW
BEGIN
    :NEW.CHAVE_ACESSO_NFE := TALVO.NUMERO_CHAVE(:NEW.CHAVE_ACESSO_NFE);
END;
/

-- A range voided at the authority or reserved for an order holds each of its numbers in its series' read form, so that
-- one number of "1" and "001" is not voided twice in a year, nor reserved for two orders. A row that is neither (no
-- protocol and no order) holds none.
CREATE OR REPLACE TRIGGER TALVO_MAT.INUTILIZACAO_NFE_NUMERO_UNICO AFTER INSERT OR UPDATE OR DELETE
ON TALVO_MAT.INUTILIZACAO_NFE FOR EACH ROW
DECLARE
    V_USO VARCHAR2(1);
BEGIN
    IF UPDATING AND NVL(:OLD.CODIGO_EMPRESA, -1) = NVL(:NEW.CODIGO_EMPRESA, -1)
       AND NVL(:OLD.SERIE, ' ') = NVL(:NEW.SERIE, ' ')
       AND NVL(:OLD.NUMERO_INICIAL, -1) = NVL(:NEW.NUMERO_INICIAL, -1)
       AND NVL(:OLD.NUMERO_FINAL, -1) = NVL(:NEW.NUMERO_FINAL, -1)
       AND NVL(:OLD.NUMERO_PROTOCOLO, ' ') = NVL(:NEW.NUMERO_PROTOCOLO, ' ')
       AND NVL(:OLD.SEQUENCIAL_PEDIDO, -1) = NVL(:NEW.SEQUENCIAL_PEDIDO, -1)
       AND NVL(:OLD.DATA_CRIACAO, DATE '1900-01-01') = NVL(:NEW.DATA_CRIACAO, DATE '1900-01-01') THEN
        RETURN;
    END IF;
    IF NOT INSERTING THEN
        DELETE FROM TALVO_MAT.INUTILIZACAO_NFE_NUMERO WHERE ID_INUTILIZACAO_NFE = :OLD.ID_INUTILIZACAO_NFE;
    END IF;
    IF DELETING OR :NEW.NUMERO_INICIAL IS NULL THEN
        RETURN;
    END IF;
    IF TRIM(:NEW.NUMERO_PROTOCOLO) IS NOT NULL THEN
        V_USO := 'I';
    ELSIF :NEW.SEQUENCIAL_PEDIDO IS NOT NULL THEN
        V_USO := 'R';
    ELSE
        RETURN;
    END IF;
    FOR N IN :NEW.NUMERO_INICIAL .. NVL(:NEW.NUMERO_FINAL, :NEW.NUMERO_INICIAL) LOOP
        INSERT INTO TALVO_MAT.INUTILIZACAO_NFE_NUMERO (ID_INUTILIZACAO_NFE, CODIGO_EMPRESA, USO, ANO, SERIE, NUMERO)
        VALUES (:NEW.ID_INUTILIZACAO_NFE, NVL(:NEW.CODIGO_EMPRESA, 0), V_USO,
                DECODE(V_USO, 'I', TO_NUMBER(TO_CHAR(NVL(:NEW.DATA_CRIACAO, SYSDATE), 'YYYY')), 0),
                NVL(TALVO.SERIE_CHAVE(:NEW.SERIE), ' '), N);
    END LOOP;
END;
/

-- A payment's file name is one payment's as the bank reads it: the bank's transfer program, and the writers that look
-- for a name already sent, take the name whatever the case of its letters.
CREATE OR REPLACE TRIGGER TALVO_FIN.PAGAMENTO_ARQUIVO_UNICO AFTER INSERT OR UPDATE OF NOME_ARQUIVO OR DELETE
ON TALVO_FIN.PAGAMENTO_ELETRONICO FOR EACH ROW
BEGIN
    IF UPDATING AND NVL(:OLD.NOME_ARQUIVO, CHR(0)) = NVL(:NEW.NOME_ARQUIVO, CHR(0)) THEN
        RETURN;
    END IF;
    IF NOT INSERTING THEN
        DELETE FROM TALVO_FIN.PAGAMENTO_ARQUIVO WHERE SEQUENCIAL_PAGAMENTO = :OLD.SEQUENCIAL_PAGAMENTO;
    END IF;
    IF NOT DELETING AND :NEW.NOME_ARQUIVO IS NOT NULL THEN
        INSERT INTO TALVO_FIN.PAGAMENTO_ARQUIVO (SEQUENCIAL_PAGAMENTO, NOME_ARQUIVO)
        VALUES (:NEW.SEQUENCIAL_PAGAMENTO, UPPER(:NEW.NOME_ARQUIVO));
    END IF;
END;
/

-- A coupon's access key is kept as the authority reads it, as an NF-e's is.
CREATE OR REPLACE TRIGGER TALVO_PDV.CUPOM_CHAVE_ACESSO BEFORE INSERT OR UPDATE OF CHAVE_ACESSO
ON TALVO_PDV.CUPOM FOR EACH ROW
BEGIN
    :NEW.CHAVE_ACESSO := TALVO.NUMERO_CHAVE(:NEW.CHAVE_ACESSO);
END;
/
