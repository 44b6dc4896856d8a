-- Electronic invoices: the readable texts of their states and emission forms, and the number, series and access key
-- that a note receives when it is first sent.

-- P_TIPO "NE" reads the letter as an incoming invoice's situation.
CREATE OR REPLACE FUNCTION TALVO_NFE.DESCRICAO_SITUACAO(P_SITUACAO VARCHAR2, P_TIPO VARCHAR2 DEFAULT 'NF')
    RETURN VARCHAR2 IS
BEGIN
    IF P_TIPO = 'NE' THEN
        RETURN CASE NVL(P_SITUACAO, 'F')
                   WHEN 'A' THEN 'Aberta'
                   WHEN 'D' THEN 'Divergências'
                   WHEN 'V' THEN 'Advertências'
                   WHEN 'O' THEN 'Aguardando Análise'
                   WHEN 'L' THEN 'Analisada'
                   WHEN 'C' THEN 'Cancelada'
                   WHEN 'R' THEN 'Denegada'
                   ELSE 'Fechada'
               END;
    END IF;
    RETURN CASE P_SITUACAO
               WHEN 'D' THEN 'Digitação'
               WHEN 'P' THEN 'Processamento'
               WHEN 'A' THEN 'Autorizada'
               WHEN 'C' THEN 'Cancelada'
               WHEN 'G' THEN 'Denegada'
               WHEN 'E' THEN 'Encerrada'
               WHEN 'I' THEN 'Inutilizada'
               ELSE P_SITUACAO
           END;
END;
/

CREATE OR REPLACE FUNCTION TALVO_NFE.DESCRICAO_FORMA_EMISSAO(P_FORMA_EMISSAO NUMBER) RETURN VARCHAR2 IS
BEGIN
    RETURN CASE P_FORMA_EMISSAO
               WHEN 1 THEN 'Normal'
               WHEN 2 THEN 'Contingência'
               WHEN 4 THEN 'EPEC'
               WHEN 5 THEN 'FS-DA'
               WHEN 6 THEN 'SVC-AN'
               WHEN 7 THEN 'SVC-RS'
               ELSE NULL
           END;
END;
/

-- The check digit of an access key's first 43 digits: modulo 11, weights 2 to 9 from the right, 0 for 10 and 11.
CREATE OR REPLACE FUNCTION TALVO_NFE.DIGITO_CHAVE_ACESSO(P_CHAVE VARCHAR2) RETURN VARCHAR2 IS
    V_SOMA NUMBER := 0;
    V_PESO NUMBER := 2;
    V_RESTO NUMBER;
BEGIN
    FOR I IN REVERSE 1 .. LENGTH(P_CHAVE) LOOP
        V_SOMA := V_SOMA + TO_NUMBER(SUBSTR(P_CHAVE, I, 1)) * V_PESO;
        V_PESO := CASE WHEN V_PESO = 9 THEN 2 ELSE V_PESO + 1 END;
    END LOOP;
    V_RESTO := MOD(V_SOMA, 11);
    RETURN CASE WHEN V_RESTO < 2 THEN '0' ELSE TO_CHAR(11 - V_RESTO) END;
END;
/

-- A note that enters processing without a number takes the company's next fiscal number (the first when the company
-- has none yet), its invoice's series and the access key made of them; the invoice is numbered with it.
CREATE OR REPLACE TRIGGER TALVO_NFE.NOTA_FISCAL_NUMERACAO BEFORE UPDATE ON TALVO_NFE.NOTA_FISCAL FOR EACH ROW
DECLARE
    V_NUMERO NUMBER;
    V_SERIE VARCHAR2(3);
    V_UF VARCHAR2(2);
    V_CNPJ VARCHAR2(14);
    V_CHAVE VARCHAR2(44);
BEGIN
    IF :NEW.SITUACAO = 'P' AND NVL(:OLD.SITUACAO, ' ') <> 'P' AND :NEW.TIPO_DOCUMENTO = 1 THEN
        IF :NEW.NUMERO_DOCUMENTO IS NULL THEN
            UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA
               SET SEQUENCIA_NOTA = NVL(SEQUENCIA_NOTA, 0) + 1
             WHERE CODIGO_EMPRESA = :NEW.CODIGO_EMPRESA;
            SELECT NVL(MAX(SEQUENCIA_NOTA), 0)
              INTO V_NUMERO
              FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA
             WHERE CODIGO_EMPRESA = :NEW.CODIGO_EMPRESA;
            IF V_NUMERO = 0 THEN
                V_NUMERO := 1;
                INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA)
                VALUES (:NEW.CODIGO_EMPRESA, V_NUMERO);
            END IF;
            :NEW.NUMERO_DOCUMENTO := V_NUMERO;
            UPDATE TALVO_MAT.NOTA_SAIDA
               SET NOTA_SAIDA = V_NUMERO
             WHERE SEQUENCIAL_NOTA_SAIDA = :NEW.SEQUENCIAL_NOTA;
        END IF;
        IF :NEW.SERIE IS NULL THEN
            SELECT MAX(SERIE) INTO V_SERIE FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :NEW.SEQUENCIAL_NOTA;
            :NEW.SERIE := NVL(V_SERIE, '1');
        END IF;
        IF :NEW.CHAVE_ACESSO IS NULL THEN
            SELECT MAX(ES.CODIGO_ORGAO_SEFAZ), MAX(LPAD(TALVO.SO_NUMERO(E.CGC), 14, '0'))
              INTO V_UF, V_CNPJ
              FROM TALVO_FIS.EMPRESA E, TALVO_MAT.ESTADO ES
             WHERE E.CODIGO_EMPRESA = :NEW.CODIGO_EMPRESA
               AND ES.UF(+) = E.UF;
            V_CHAVE := LPAD(NVL(V_UF, '0'), 2, '0') || TO_CHAR(NVL(:NEW.DATA_EMISSAO, SYSDATE), 'YYMM') || V_CNPJ
                       || '55' || LPAD(TALVO.SO_NUMERO(:NEW.SERIE), 3, '0') || LPAD(:NEW.NUMERO_DOCUMENTO, 9, '0')
                       || TO_CHAR(NVL(:NEW.FORMA_EMISSAO, 1)) || LPAD(MOD(:NEW.ID_NOTA_FISCAL * 7919, 100000000), 8, '0');
            :NEW.CHAVE_ACESSO := V_CHAVE || TALVO_NFE.DIGITO_CHAVE_ACESSO(V_CHAVE);
        END IF;
    END IF;
END;
/
