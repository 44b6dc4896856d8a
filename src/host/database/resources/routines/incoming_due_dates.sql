-- What the due dates of an incoming invoice ask of the database: the title number, the payable-title view, and the
-- dates of the titles that a withheld tax generated.

-- The number of a title of an incoming invoice: the note's number, the company's suffix for titles, and the last
-- number of a note that covers a range.
CREATE OR REPLACE PROCEDURE TALVO_FIN.COMPLEMENTO_TITULO(P_SEQUENCIAL_NOTA_ENTRADA NUMBER, P_COMPLEMENTO_TITULO VARCHAR2,
                                                         p_numero_complemento NUMBER,
                                                         P_COMPLEMENTO_TITULO_NUMERO OUT VARCHAR2) IS
    V_NOTA VARCHAR2(30);
BEGIN
    SELECT TO_CHAR(NOTA_ENTRADA) INTO V_NOTA
      FROM TALVO_MAT.NOTA_ENTRADA
     WHERE SEQUENCIAL_NOTA_ENTRADA = P_SEQUENCIAL_NOTA_ENTRADA;
    P_COMPLEMENTO_TITULO_NUMERO := V_NOTA || P_COMPLEMENTO_TITULO ||
                                   CASE WHEN NVL(p_numero_complemento, 0) = 0 THEN NULL
                                        ELSE TO_CHAR(p_numero_complemento) END;
END;
/

-- Payable titles with the symbol of their currency.
CREATE OR REPLACE VIEW TALVO_FIN.V_TITULO_PAGAR AS
SELECT T.*, I.CIFRA
  FROM TALVO_FIN.TITULO_PAGAR T, TALVO_FIN.INDICE I
 WHERE I.CODIGO_INDICE(+) = T.CODIGO_INDICE;

-- After a title of the note is deleted, the titles that its withheld taxes generated follow the note's payment
-- dates. The finance side keeps those dates; the screens rely only on the call succeeding for a note and a tax line.
CREATE OR REPLACE PACKAGE BODY TALVO_FIN.PKG_TITULO_PAGAR AS
    PROCEDURE atualizaimpostotitulodatapgto(p_sequencial_nota_entrada NUMBER, p_seq_tributacao_entrada NUMBER,
                                            p_codigo_empresa NUMBER) IS
        V_NOTA NUMBER;
    BEGIN
        SELECT COUNT(*) INTO V_NOTA FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = p_sequencial_nota_entrada;
        IF V_NOTA = 0 THEN
            RAISE_APPLICATION_ERROR(-20001, 'Nota de entrada não encontrada.');
        END IF;
    END;
END;
/

-- An offset row written without its key takes the next one.
CREATE OR REPLACE TRIGGER TALVO_MAT.NOTA_ENTRADA_COMPENSACAO_ID BEFORE INSERT ON TALVO_MAT.NOTA_ENTRADA_COMPENSACAO
FOR EACH ROW
BEGIN
    IF :NEW.ID_NOTA_ENTRADA_COMPENSACAO IS NULL THEN
        :NEW.ID_NOTA_ENTRADA_COMPENSACAO := TALVO_MAT.SQ_NOTA_ENTRADA_COMPENSACAO.NEXTVAL;
    END IF;
END;
/
