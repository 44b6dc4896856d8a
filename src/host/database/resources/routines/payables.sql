-- What the payable title screens ask of the database: the settled, open and updated amounts of a title, its
-- description, the supplier's situation and the occurrences that change a title.

CREATE OR REPLACE PACKAGE BODY TALVO_FIN.PKG_TITULO_PAGAR AS
    -- What the payments made up to that day paid of the title, by bank movement and by invoice payment.
    FUNCTION VALOR_LIQUIDADO(P_TITULO NUMBER, P_DATA DATE, P_INDICE NUMBER) RETURN NUMBER IS
        V_BANCO NUMBER;
        V_FATURA NUMBER;
    BEGIN
        SELECT NVL(SUM(P.VALOR_BRUTO), 0) INTO V_BANCO
          FROM TALVO_FIN.PAGAMENTO_TITULO P, TALVO_FIN.MOVIMENTO_BANCARIO M
         WHERE P.SEQUENCIAL_TITULO_PAGAR = P_TITULO
           AND M.SEQUENCIAL_MOVIMENTO_BANCARIO(+) = P.SEQUENCIAL_MOVIMENTO_BANCARIO
           AND NVL(TRUNC(M.DATA), TRUNC(P_DATA)) <= TRUNC(P_DATA);
        SELECT NVL(SUM(F.VALOR), 0) INTO V_FATURA
          FROM TALVO_FIN.PAGAMENTO_FATURA F
         WHERE F.SEQUENCIAL_TITULO_PAGAR = P_TITULO
           AND TRUNC(F.DATA) <= TRUNC(P_DATA);
        RETURN V_BANCO + V_FATURA;
    END;

    -- What every payment of the title paid, whatever its date.
    FUNCTION VALOR_PAGO(P_TITULO NUMBER) RETURN NUMBER IS
    BEGIN
        RETURN VALOR_LIQUIDADO(P_TITULO, TO_DATE('31/12/9999', 'DD/MM/YYYY'), NULL);
    END;

    -- The face value less the rebate and what was paid; nothing once the title is settled.
    FUNCTION VALOR_ABERTO(P_TITULO NUMBER, P_DATA DATE) RETURN NUMBER IS
        V_VALOR NUMBER;
        V_BAIXA DATE;
    BEGIN
        SELECT NVL(VALOR, 0) - GREATEST(NVL(ABATIMENTO, 0), 0), DATA_BAIXA INTO V_VALOR, V_BAIXA
          FROM TALVO_FIN.TITULO_PAGAR
         WHERE SEQUENCIAL_TITULO_PAGAR = P_TITULO;
        IF V_BAIXA IS NOT NULL AND TRUNC(V_BAIXA) <= TRUNC(P_DATA) THEN
            RETURN 0;
        END IF;
        RETURN GREATEST(V_VALOR - VALOR_LIQUIDADO(P_TITULO, P_DATA, NULL), 0);
    END;

    FUNCTION VALOR_ABERTO(P_TITULO NUMBER) RETURN NUMBER IS
    BEGIN
        RETURN VALOR_ABERTO(P_TITULO, SYSDATE);
    END;

    -- The amount due on that day, as the title editor computes it: the fine and the daily interest once the title is
    -- overdue (a due date on a weekend moves to the Monday), its interest value, the discount up to its limit date or
    -- the daily discount up to the due date, and the boleto fee; less what was paid.
    FUNCTION VALOR_ATUALIZADO(P_TITULO NUMBER, P_DATA DATE) RETURN NUMBER IS
        V_VALOR NUMBER;
        V_ABATIMENTO NUMBER;
        V_MULTA NUMBER;
        V_MORA NUMBER;
        V_JUROS NUMBER;
        V_DESC NUMBER;
        V_TIPO_DESCONTO VARCHAR2(1);
        V_DATA_DESCONTO DATE;
        V_DESC_DIARIO NUMBER;
        V_TAXA NUMBER;
        V_ORIGINAL DATE;
        V_BAIXA DATE;
        V_DIA DATE := TRUNC(P_DATA);
        V_REFERENCIA DATE;
        V_TOTAL NUMBER;
        V_DESCONTO NUMBER := 0;
        V_DIARIO NUMBER := 0;
    BEGIN
        SELECT NVL(VALOR, 0), NVL(ABATIMENTO, 0), NVL(MULTA, 0), NVL(MORA_DIARIA, 0), NVL(VALOR_JUROS, 0),
               NVL(DESCONTO, 0), TIPO_DESCONTO, TRUNC(DATA_DESCONTO), NVL(DESCONTO_DIARIO, 0), NVL(TAXA_BOLETO, 0),
               TRUNC(DATA_VENCIMENTO_ORIGINAL), DATA_BAIXA
          INTO V_VALOR, V_ABATIMENTO, V_MULTA, V_MORA, V_JUROS, V_DESC, V_TIPO_DESCONTO, V_DATA_DESCONTO, V_DESC_DIARIO,
               V_TAXA, V_ORIGINAL, V_BAIXA
          FROM TALVO_FIN.TITULO_PAGAR
         WHERE SEQUENCIAL_TITULO_PAGAR = P_TITULO;
        IF V_BAIXA IS NOT NULL THEN
            RETURN 0;
        END IF;
        V_TOTAL := V_VALOR - GREATEST(V_ABATIMENTO, 0);
        V_REFERENCIA := V_ORIGINAL;
        IF V_REFERENCIA IS NOT NULL AND MOD(V_DIA - TO_DATE('01/01/2001', 'DD/MM/YYYY'), 7) = 0 THEN
            V_REFERENCIA := V_REFERENCIA + CASE MOD(V_REFERENCIA - TO_DATE('01/01/2001', 'DD/MM/YYYY'), 7)
                                               WHEN 5 THEN 2 WHEN 6 THEN 1 ELSE 0 END;
        END IF;
        IF V_REFERENCIA IS NOT NULL AND V_DIA - V_REFERENCIA > 0 THEN
            V_TOTAL := V_TOTAL + GREATEST(V_MULTA, 0) + GREATEST(V_MORA, 0) * (V_DIA - V_REFERENCIA);
        END IF;
        V_TOTAL := V_TOTAL + GREATEST(V_JUROS, 0);
        IF V_DATA_DESCONTO IS NOT NULL AND V_DATA_DESCONTO >= V_DIA AND V_DESC > 0 THEN
            V_DESCONTO := CASE WHEN V_TIPO_DESCONTO = 'P' THEN V_DESC / 100 * V_VALOR ELSE V_DESC END;
        END IF;
        IF V_ORIGINAL IS NOT NULL AND V_ORIGINAL > V_DIA AND V_DESC_DIARIO > 0 THEN
            V_DIARIO := V_DESC_DIARIO * (V_ORIGINAL - V_DIA);
        END IF;
        IF V_ABATIMENTO <= 0 THEN
            V_TOTAL := V_TOTAL - V_DESCONTO - V_DIARIO;
        ELSIF V_DESCONTO > 0 THEN
            V_TOTAL := V_TOTAL - V_DESCONTO;
        ELSE
            V_TOTAL := V_TOTAL - V_DIARIO;
        END IF;
        V_TOTAL := V_TOTAL + V_TAXA;
        RETURN ROUND(V_TOTAL - VALOR_LIQUIDADO(P_TITULO, P_DATA, NULL), 2);
    END;

    -- What a receipt lists of the titles chosen for it (key 0 of CLAUSULA_IN) that are owed to one creditor: their
    -- numbers ('N'), issue dates ('E'), due dates ('V') or remarks ('O'), in the order of their numbers.
    FUNCTION CONCATENA(P_FORNECEDOR NUMBER, P_CAMPO VARCHAR2) RETURN VARCHAR2 IS
        V_LISTA VARCHAR2(4000);
    BEGIN
        FOR R IN (SELECT DECODE(P_CAMPO, 'N', T.NUMERO_TITULO, 'E', TO_CHAR(T.DATA_EMISSAO, 'DD/MM/YYYY'),
                                'V', TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY'), TRIM(T.OBSERVACAO)) VALOR
                    FROM TALVO_FIN.TITULO_PAGAR T, TALVO.CLAUSULA_IN C
                   WHERE C.CHAVE = 0
                     AND T.SEQUENCIAL_TITULO_PAGAR = C.NUMERO
                     AND NVL(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) = P_FORNECEDOR
                   ORDER BY T.NUMERO_TITULO) LOOP
            IF R.VALOR IS NOT NULL THEN
                V_LISTA := CASE WHEN V_LISTA IS NULL THEN R.VALOR ELSE V_LISTA || ', ' || R.VALOR END;
            END IF;
        END LOOP;
        RETURN V_LISTA;
    END;

    FUNCTION CONCATENA_NUMERO_TITULO(P_FORNECEDOR NUMBER, P_DATA DATE) RETURN VARCHAR2 IS
    BEGIN
        RETURN CONCATENA(P_FORNECEDOR, 'N');
    END;

    FUNCTION CONCATENA_DATA_EMISSAO(P_FORNECEDOR NUMBER, P_DATA DATE) RETURN VARCHAR2 IS
    BEGIN
        RETURN CONCATENA(P_FORNECEDOR, 'E');
    END;

    FUNCTION CONCATENA_DATA_VENCIMENTO(P_FORNECEDOR NUMBER, P_DATA DATE) RETURN VARCHAR2 IS
    BEGIN
        RETURN CONCATENA(P_FORNECEDOR, 'V');
    END;

    FUNCTION CONCATENA_OBS_TITULO_RECIBO(P_FORNECEDOR NUMBER, P_DATA DATE) RETURN VARCHAR2 IS
    BEGIN
        RETURN CONCATENA(P_FORNECEDOR, 'O');
    END;
END;
/

-- What a payable title comes to: its updated value while open, and what was paid of it once settled.
CREATE OR REPLACE FUNCTION TALVO_FIN.VALOR_LIQUIDO_PAGAR(P_TITULO NUMBER) RETURN NUMBER IS
    V_BAIXA DATE;
BEGIN
    SELECT DATA_BAIXA INTO V_BAIXA FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = P_TITULO;
    IF V_BAIXA IS NOT NULL THEN
        RETURN TALVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(P_TITULO, V_BAIXA, NULL);
    END IF;
    RETURN TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(P_TITULO, SYSDATE);
END;
/

-- A for an active supplier, I for an inactive one, B for one that is blocked.
CREATE OR REPLACE FUNCTION TALVO_MAT.SITUACAO_FORNECEDOR(P_FORNECEDOR NUMBER) RETURN VARCHAR2 IS
    V_SITUACAO VARCHAR2(1);
BEGIN
    SELECT MAX(NVL(SITUACAO, 'A')) INTO V_SITUACAO FROM TALVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = P_FORNECEDOR;
    RETURN V_SITUACAO;
END;
/

-- The apportionment of an incoming invoice made the cost lines of one of its titles: each line of the note gives the
-- title its share of the title's value, and the last line takes what the rounding left.
CREATE OR REPLACE PACKAGE BODY TALVO_MAT.PKG_NOTA_ENTRADA_CUSTO AS
    PROCEDURE GERA_CUSTO_TITULO_PAGAR(P_NOTA NUMBER, P_TITULO NUMBER, P_VENCIMENTO DATE DEFAULT NULL) IS
        V_VALOR NUMBER;
        V_TOTAL NUMBER;
        V_LINHAS NUMBER;
        V_LINHA NUMBER := 0;
        V_DISTRIBUIDO NUMBER := 0;
        V_PARTE NUMBER;
    BEGIN
        -- A title still being typed has no cost lines yet: they come when it is stored.
        SELECT COUNT(*) INTO V_LINHAS FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = P_TITULO;
        IF V_LINHAS = 0 THEN
            RETURN;
        END IF;
        SELECT NVL(VALOR, 0) INTO V_VALOR FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = P_TITULO;
        SELECT NVL(SUM(VALOR), 0), COUNT(*) INTO V_TOTAL, V_LINHAS
          FROM TALVO_MAT.NOTA_ENTRADA_CUSTO
         WHERE SEQUENCIAL_NOTA_ENTRADA = P_NOTA;
        IF V_LINHAS = 0 OR V_TOTAL = 0 THEN
            RETURN;
        END IF;
        DELETE FROM TALVO_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = P_TITULO;
        FOR R IN (SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR
                    FROM TALVO_MAT.NOTA_ENTRADA_CUSTO
                   WHERE SEQUENCIAL_NOTA_ENTRADA = P_NOTA
                   ORDER BY CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO) LOOP
            V_LINHA := V_LINHA + 1;
            IF V_LINHA = V_LINHAS THEN
                V_PARTE := V_VALOR - V_DISTRIBUIDO;
            ELSE
                V_PARTE := ROUND(V_VALOR * R.VALOR / V_TOTAL, 2);
            END IF;
            V_DISTRIBUIDO := V_DISTRIBUIDO + V_PARTE;
            INSERT INTO TALVO_FIN.CUSTO_TITULO_PAGAR
                   (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, ORIGEM)
            VALUES (TALVO_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, P_TITULO, R.CODIGO_EMPENHO, R.CODIGO_OBJETO_CUSTO, V_PARTE,
                    'N');
        END LOOP;
    END;
END;
/

-- Whether the session's user may record occurrences of a kind: 1 when the kind names him or names nobody.
CREATE OR REPLACE PACKAGE BODY TALVO_FIN.PKG_OCORRENCIA_PAGAR AS
    FUNCTION PERMISSAO_USUARIO(P_OCORRENCIA NUMBER) RETURN NUMBER IS
        V_USUARIOS NUMBER;
        V_PROPRIO NUMBER;
    BEGIN
        SELECT COUNT(*), NVL(SUM(DECODE(UPPER(USUARIO), UPPER(TRIM(USER)), 1, 0)), 0) INTO V_USUARIOS, V_PROPRIO
          FROM TALVO_FIN.OCORRENCIA_PAGAR_USUARIO
         WHERE ID_OCORRENCIA_PAGAR = P_OCORRENCIA;
        RETURN CASE WHEN V_USUARIOS = 0 OR V_PROPRIO > 0 THEN 1 ELSE 0 END;
    END;
END;
/

-- An occurrence that updates its title writes its complement into the column that its kind names, keeping the value it
-- replaced; deleting it puts that value back.
CREATE OR REPLACE TRIGGER TALVO_FIN.HISTORICO_OCORRENCIA_TITULO BEFORE INSERT ON TALVO_FIN.HISTORICO_OCORRENCIA
FOR EACH ROW
DECLARE
    V_CAMPO VARCHAR2(1);
    V_ATUALIZA NUMBER;
BEGIN
    SELECT MAX(CAMPO_MODIFICACAO), NVL(MAX(ATUALIZA_TITULO), 0) INTO V_CAMPO, V_ATUALIZA
      FROM TALVO_FIN.OCORRENCIA_PAGAR
     WHERE ID_OCORRENCIA_PAGAR = :NEW.ID_OCORRENCIA_PAGAR;
    IF V_ATUALIZA <> 1 THEN
        RETURN;
    END IF;
    IF V_CAMPO = 'V' THEN
        SELECT TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') INTO :NEW.VALOR_ANTERIOR
          FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :NEW.SEQUENCIAL_TITULO_PAGAR;
        UPDATE TALVO_FIN.TITULO_PAGAR SET DATA_VENCIMENTO = TO_DATE(:NEW.COMPLEMENTO, 'DD/MM/YYYY')
         WHERE SEQUENCIAL_TITULO_PAGAR = :NEW.SEQUENCIAL_TITULO_PAGAR;
    ELSIF V_CAMPO = 'U' THEN
        SELECT NUMERO_TITULO INTO :NEW.VALOR_ANTERIOR
          FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :NEW.SEQUENCIAL_TITULO_PAGAR;
        UPDATE TALVO_FIN.TITULO_PAGAR SET NUMERO_TITULO = :NEW.COMPLEMENTO
         WHERE SEQUENCIAL_TITULO_PAGAR = :NEW.SEQUENCIAL_TITULO_PAGAR;
    ELSIF V_CAMPO = 'R' THEN
        SELECT NUMERO_TITULO_BANCO INTO :NEW.VALOR_ANTERIOR
          FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :NEW.SEQUENCIAL_TITULO_PAGAR;
        UPDATE TALVO_FIN.TITULO_PAGAR SET NUMERO_TITULO_BANCO = :NEW.COMPLEMENTO
         WHERE SEQUENCIAL_TITULO_PAGAR = :NEW.SEQUENCIAL_TITULO_PAGAR;
    END IF;
END;
/

CREATE OR REPLACE TRIGGER TALVO_FIN.HISTORICO_OCORRENCIA_DESFAZ AFTER DELETE ON TALVO_FIN.HISTORICO_OCORRENCIA
FOR EACH ROW
DECLARE
    V_CAMPO VARCHAR2(1);
    V_ATUALIZA NUMBER;
BEGIN
    SELECT MAX(CAMPO_MODIFICACAO), NVL(MAX(ATUALIZA_TITULO), 0) INTO V_CAMPO, V_ATUALIZA
      FROM TALVO_FIN.OCORRENCIA_PAGAR
     WHERE ID_OCORRENCIA_PAGAR = :OLD.ID_OCORRENCIA_PAGAR;
    IF V_ATUALIZA <> 1 THEN
        RETURN;
    END IF;
    IF V_CAMPO = 'V' THEN
        UPDATE TALVO_FIN.TITULO_PAGAR SET DATA_VENCIMENTO = TO_DATE(:OLD.VALOR_ANTERIOR, 'DD/MM/YYYY')
         WHERE SEQUENCIAL_TITULO_PAGAR = :OLD.SEQUENCIAL_TITULO_PAGAR;
    ELSIF V_CAMPO = 'U' THEN
        UPDATE TALVO_FIN.TITULO_PAGAR SET NUMERO_TITULO = :OLD.VALOR_ANTERIOR
         WHERE SEQUENCIAL_TITULO_PAGAR = :OLD.SEQUENCIAL_TITULO_PAGAR;
    ELSIF V_CAMPO = 'R' THEN
        UPDATE TALVO_FIN.TITULO_PAGAR SET NUMERO_TITULO_BANCO = :OLD.VALOR_ANTERIOR
         WHERE SEQUENCIAL_TITULO_PAGAR = :OLD.SEQUENCIAL_TITULO_PAGAR;
    END IF;
END;
/

-- The purchase orders that an incoming invoice delivered, as the title's notes tab lists them.
CREATE OR REPLACE PACKAGE BODY TALVO_MAT.PKG_ORDEM_COMPRA_ENTREGUE AS
    FUNCTION CONCATENA_ORDEM_COMPRA(P_NOTA NUMBER) RETURN VARCHAR2 IS
        V_LISTA VARCHAR2(4000);
    BEGIN
        FOR R IN (SELECT DISTINCT SEQUENCIAL_ORDEM_COMPRA ORDEM
                    FROM TALVO_MAT.ORDEM_COMPRA_ENTREGUE
                   WHERE SEQUENCIAL_NOTA_ENTRADA = P_NOTA
                   ORDER BY 1) LOOP
            V_LISTA := CASE WHEN V_LISTA IS NULL THEN TO_CHAR(R.ORDEM) ELSE V_LISTA || ', ' || R.ORDEM END;
        END LOOP;
        RETURN V_LISTA;
    END;
END;
/

-- The ledger account that a budget item books to: under the unified chart each budget item has the account of its own
-- number, whatever the company and the cost object.
CREATE OR REPLACE FUNCTION TALVO_FIN.PROCURA_CONTA_EMPENHO(P_EMPENHO NUMBER, P_EMPRESA NUMBER, P_OBJETO NUMBER)
    RETURN NUMBER IS
BEGIN
    RETURN P_EMPENHO;
END;
/

-- An apportionment table spread over a payable title: its cost lines become the table's shares of the title's value,
-- the last share taking what the rounding left.
CREATE OR REPLACE PACKAGE BODY TALVO_GER.PKG_TABELA_RATEIO_ITEM AS
    PROCEDURE INCLUIR_CUSTO_TITULO_PAGAR(P_ID_TABELA_RATEIO NUMBER, P_SEQUENCIAL_TITULO_PAGAR NUMBER) IS
        V_VALOR NUMBER;
        V_LINHAS NUMBER;
        V_LINHA NUMBER := 0;
        V_DISTRIBUIDO NUMBER := 0;
        V_PARTE NUMBER;
    BEGIN
        SELECT NVL(VALOR, 0) INTO V_VALOR
          FROM TALVO_FIN.TITULO_PAGAR
         WHERE SEQUENCIAL_TITULO_PAGAR = P_SEQUENCIAL_TITULO_PAGAR;
        SELECT COUNT(*) INTO V_LINHAS FROM TALVO_GER.TABELA_RATEIO_ITEM WHERE ID_TABELA_RATEIO = P_ID_TABELA_RATEIO;
        IF V_LINHAS = 0 THEN
            RAISE_APPLICATION_ERROR(-20001, 'Tabela de rateio sem itens.');
        END IF;
        DELETE FROM TALVO_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = P_SEQUENCIAL_TITULO_PAGAR;
        FOR R IN (SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL
                    FROM TALVO_GER.TABELA_RATEIO_ITEM
                   WHERE ID_TABELA_RATEIO = P_ID_TABELA_RATEIO
                   ORDER BY ID_TABELA_RATEIO_ITEM) LOOP
            V_LINHA := V_LINHA + 1;
            IF V_LINHA = V_LINHAS THEN
                V_PARTE := V_VALOR - V_DISTRIBUIDO;
            ELSE
                V_PARTE := ROUND(V_VALOR * R.PERCENTUAL / 100, 2);
            END IF;
            V_DISTRIBUIDO := V_DISTRIBUIDO + V_PARTE;
            INSERT INTO TALVO_FIN.CUSTO_TITULO_PAGAR
                   (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR)
            VALUES (TALVO_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, P_SEQUENCIAL_TITULO_PAGAR, R.CODIGO_EMPENHO,
                    R.CODIGO_OBJETO_CUSTO, V_PARTE);
        END LOOP;
    END;
END;
/

-- 1 while the company approves its payments, else 0.
CREATE OR REPLACE FUNCTION TALVO_FIN.APROVACAO_PAGAMENTO_EM_USO RETURN NUMBER IS
    V_APROVACAO NUMBER;
BEGIN
    SELECT NVL(MAX(APROVACAO_PAGAMENTO), 0) INTO V_APROVACAO FROM TALVO.CONFIG_TALVO;
    RETURN CASE WHEN V_APROVACAO = 1 THEN 1 ELSE 0 END;
END;
/

-- While the company approves its payments, a payable that was visaed, approved or rejected keeps the value, due dates,
-- supplier, payee, discount, species and currency that its approvers judged, whichever road writes it: the editor
-- locks these fields, and an editor opened before the decision, an occurrence or a plain statement is refused here.
-- The statement that changes them may take the title back to approval ("N") at the same time.
CREATE OR REPLACE TRIGGER TALVO_FIN.TITULO_PAGAR_APROVADO BEFORE UPDATE ON TALVO_FIN.TITULO_PAGAR FOR EACH ROW
BEGIN
    IF :OLD.SITUACAO_APROVACAO IN ('A', 'V', 'R') AND NVL(:NEW.SITUACAO_APROVACAO, '-') <> 'N' THEN
        IF TALVO_FIN.APROVACAO_PAGAMENTO_EM_USO = 0 THEN
            RETURN;
        END IF;
        IF :OLD.SITUACAO_APROVACAO = 'A' AND NVL(:OLD.CODIGO_FAVORECIDO, -1) <> NVL(:NEW.CODIGO_FAVORECIDO, -1) THEN
            RAISE_APPLICATION_ERROR(-20001, 'Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso '
                                    || 'necessário desfaça o processo de aprovação!');
        END IF;
        IF NVL(:OLD.VALOR, 0) <> NVL(:NEW.VALOR, 0)
           -- The editor writes due dates without their hour.
           OR NVL(TRUNC(:OLD.DATA_VENCIMENTO), TO_DATE('01/01/1900', 'DD/MM/YYYY'))
              <> NVL(TRUNC(:NEW.DATA_VENCIMENTO), TO_DATE('01/01/1900', 'DD/MM/YYYY'))
           -- An original due date left empty takes the due date itself at the save, which the approvers saw.
           OR (NVL(TRUNC(:OLD.DATA_VENCIMENTO_ORIGINAL), TO_DATE('01/01/1900', 'DD/MM/YYYY'))
               <> NVL(TRUNC(:NEW.DATA_VENCIMENTO_ORIGINAL), TO_DATE('01/01/1900', 'DD/MM/YYYY'))
               AND NOT (:OLD.DATA_VENCIMENTO_ORIGINAL IS NULL
                        AND TRUNC(:NEW.DATA_VENCIMENTO_ORIGINAL) = TRUNC(:OLD.DATA_VENCIMENTO)))
           OR NVL(:OLD.CODIGO_FORNECEDOR, -1) <> NVL(:NEW.CODIGO_FORNECEDOR, -1)
           OR NVL(:OLD.CODIGO_FAVORECIDO, -1) <> NVL(:NEW.CODIGO_FAVORECIDO, -1)
           OR NVL(:OLD.DESCONTO, 0) <> NVL(:NEW.DESCONTO, 0)
           OR NVL(:OLD.TIPO_DESCONTO, 'V') <> NVL(:NEW.TIPO_DESCONTO, 'V')
           OR NVL(:OLD.DESCONTO_DIARIO, 0) <> NVL(:NEW.DESCONTO_DIARIO, 0)
           OR NVL(:OLD.SEQUENCIAL_ESPECIE_TITULO, -1) <> NVL(:NEW.SEQUENCIAL_ESPECIE_TITULO, -1)
           OR NVL(:OLD.CODIGO_INDICE, -1) <> NVL(:NEW.CODIGO_INDICE, -1)
           -- The bank writers read these where the modality leaves them empty.
           OR NVL(:OLD.TIPO_DOCUMENTO, CHR(1)) <> NVL(:NEW.TIPO_DOCUMENTO, CHR(1))
           OR NVL(:OLD.FINALIDADE_DOC, CHR(1)) <> NVL(:NEW.FINALIDADE_DOC, CHR(1)) THEN
            RAISE_APPLICATION_ERROR(-20001, 'Atenção! Título a Pagar '
                                    || CASE :OLD.SITUACAO_APROVACAO WHEN 'A' THEN 'já Aprovado'
                                                                    WHEN 'V' THEN 'já Vistado'
                                                                    ELSE 'Não Aprovado' END
                                    || '! Para alterar o valor, os vencimentos, o fornecedor, o favorecido, o '
                                    || 'desconto, a espécie, a moeda ou a finalidade do pagamento, retorne o título '
                                    || 'para aprovação.');
        END IF;
    END IF;
END;
/

-- While the company approves its payments, a modality that names no account of its own is paid to its supplier's
-- account, and every payment file names the supplier by its name and tax number: these are what the approvers of the
-- supplier's visaed or approved titles saw, so they do not change while such a title waits to be paid. The user takes
-- those titles back to approval first, or keys the new account into their modalities before they are decided.
CREATE OR REPLACE TRIGGER TALVO_MAT.FORNECEDOR_PAGAMENTO_APROVADO BEFORE UPDATE ON TALVO_MAT.FORNECEDOR FOR EACH ROW
DECLARE
    V_NUMERO VARCHAR2(30);
BEGIN
    IF NVL(:OLD.CODIGO_BANCO, -1E15) = NVL(:NEW.CODIGO_BANCO, -1E15)
       AND NVL(:OLD.CODIGO_AGENCIA, -1E15) = NVL(:NEW.CODIGO_AGENCIA, -1E15)
       AND NVL(:OLD.DIGITO_AGENCIA, CHR(1)) = NVL(:NEW.DIGITO_AGENCIA, CHR(1))
       AND NVL(:OLD.CONTA_CORRENTE_FORNECEDOR, CHR(1)) = NVL(:NEW.CONTA_CORRENTE_FORNECEDOR, CHR(1))
       AND NVL(:OLD.DIGITO_CONTA_CORRENTE, CHR(1)) = NVL(:NEW.DIGITO_CONTA_CORRENTE, CHR(1))
       AND NVL(:OLD.TIPO_CONTA, CHR(1)) = NVL(:NEW.TIPO_CONTA, CHR(1))
       AND NVL(:OLD.CGC, CHR(1)) = NVL(:NEW.CGC, CHR(1))
       AND NVL(:OLD.RAZAO_SOCIAL, CHR(1)) = NVL(:NEW.RAZAO_SOCIAL, CHR(1))
       AND NVL(:OLD.TIPO_PESSOA, CHR(1)) = NVL(:NEW.TIPO_PESSOA, CHR(1)) THEN
        RETURN;
    END IF;
    IF TALVO_FIN.APROVACAO_PAGAMENTO_EM_USO = 0 THEN
        RETURN;
    END IF;
    SELECT MIN(NUMERO_TITULO) INTO V_NUMERO
      FROM TALVO_FIN.TITULO_PAGAR
     WHERE CODIGO_FORNECEDOR = :OLD.CODIGO_FORNECEDOR
       AND SITUACAO_APROVACAO IN ('A', 'V')
       AND DATA_BAIXA IS NULL;
    IF V_NUMERO IS NOT NULL THEN
        RAISE_APPLICATION_ERROR(-20001, 'Atenção! O fornecedor ' || :OLD.CODIGO_FORNECEDOR || ' tem títulos a pagar '
                                || 'aprovados que ainda serão pagos com estes dados (título ' || V_NUMERO || '). Para '
                                || 'alterar a conta, o nome ou o CNPJ/CPF do fornecedor, retorne esses títulos para '
                                || 'aprovação.');
    END IF;
END;
/

-- While the company approves its payments, a payment or a payment file takes only approved titles, whichever road
-- puts them there. The bank writers read the title through the item's modality, so a modality of another title is
-- refused: the title that is approved is the one that is paid.
CREATE OR REPLACE TRIGGER TALVO_FIN.ITEM_PAGAMENTO_APROVADO BEFORE INSERT OR UPDATE ON TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO
FOR EACH ROW
DECLARE
    V_TITULO_MODALIDADE NUMBER;
    V_SITUACAO VARCHAR2(1);
    V_NUMERO VARCHAR2(30);
BEGIN
    IF :NEW.SEQUENCIAL_TITULO_PAGAR IS NULL
       OR (UPDATING AND NVL(:OLD.SEQUENCIAL_TITULO_PAGAR, -1) = :NEW.SEQUENCIAL_TITULO_PAGAR
           AND NVL(:OLD.ID_TITULO_PAGAR_MODALIDADE, -1) = NVL(:NEW.ID_TITULO_PAGAR_MODALIDADE, -1)) THEN
        RETURN;
    END IF;
    SELECT MAX(SITUACAO_APROVACAO), MAX(NUMERO_TITULO) INTO V_SITUACAO, V_NUMERO
      FROM TALVO_FIN.TITULO_PAGAR
     WHERE SEQUENCIAL_TITULO_PAGAR = :NEW.SEQUENCIAL_TITULO_PAGAR;
    IF :NEW.ID_TITULO_PAGAR_MODALIDADE IS NOT NULL THEN
        SELECT MAX(SEQUENCIAL_TITULO_PAGAR) INTO V_TITULO_MODALIDADE
          FROM TALVO_FIN.TITULO_PAGAR_MODALIDADE
         WHERE ID_TITULO_PAGAR_MODALIDADE = :NEW.ID_TITULO_PAGAR_MODALIDADE;
        IF V_TITULO_MODALIDADE <> :NEW.SEQUENCIAL_TITULO_PAGAR THEN
            RAISE_APPLICATION_ERROR(-20001, 'Atenção! A modalidade de pagamento ' || :NEW.ID_TITULO_PAGAR_MODALIDADE
                                    || ' não é do título ' || V_NUMERO || '.');
        END IF;
    END IF;
    IF TALVO_FIN.APROVACAO_PAGAMENTO_EM_USO = 1 AND NVL(V_SITUACAO, '-') <> 'A' THEN
        RAISE_APPLICATION_ERROR(-20001, 'Atenção! O título ' || V_NUMERO || ' não está aprovado e não pode ser pago.');
    END IF;
END;
/

-- While the company approves its payments, what a decided title's modalities pay and to whom is what its approvers
-- judged: no modality of a visaed or approved title changes in any column (its value, payee, bank data, bar code, PIX
-- key or any other that the bank writers read), moves to another title, goes away or is added, unless the title goes
-- back to approval first. A payment that the bank rejected is sent again by the same modality, which "Novo pagamento"
-- offers again; a new row would pay the same balance a second time, or pay someone the approvers never saw. A title
-- that was not approved is still being put right: changing its modalities takes it back to approval, as the title
-- editor does with its own fields. The title is read under its row lock, so that an approval and a change of the
-- title's modalities take turns.
CREATE OR REPLACE TRIGGER TALVO_FIN.TITULO_PAGAR_MODALIDADE_APROVADO
BEFORE INSERT OR UPDATE OR DELETE ON TALVO_FIN.TITULO_PAGAR_MODALIDADE FOR EACH ROW
DECLARE
    V_DADOS NUMBER := 0;
    V_ALTERACAO VARCHAR2(200);
BEGIN
    IF UPDATING THEN
        V_DADOS := CASE WHEN NVL(:OLD.MODALIDADE_PAGAMENTO, CHR(1)) <> NVL(:NEW.MODALIDADE_PAGAMENTO, CHR(1))
                          OR NVL(:OLD.RAZAO_SOCIAL_FAVORECIDO, CHR(1)) <> NVL(:NEW.RAZAO_SOCIAL_FAVORECIDO, CHR(1))
                          OR NVL(:OLD.TIPO_PESSOA_FAVORECIDO, CHR(1)) <> NVL(:NEW.TIPO_PESSOA_FAVORECIDO, CHR(1))
                          OR NVL(:OLD.CNPJ_CPF_FAVORECIDO, CHR(1)) <> NVL(:NEW.CNPJ_CPF_FAVORECIDO, CHR(1))
                          OR NVL(:OLD.CODIGO_BANCO_FORNECEDOR, -1E15) <> NVL(:NEW.CODIGO_BANCO_FORNECEDOR, -1E15)
                          OR NVL(:OLD.CODIGO_AGENCIA_FORNECEDOR, CHR(1)) <> NVL(:NEW.CODIGO_AGENCIA_FORNECEDOR, CHR(1))
                          OR NVL(:OLD.DIGITO_AGENCIA_FORNECEDOR, CHR(1)) <> NVL(:NEW.DIGITO_AGENCIA_FORNECEDOR, CHR(1))
                          OR NVL(:OLD.CONTA_CORRENTE_FORNECEDOR, CHR(1)) <> NVL(:NEW.CONTA_CORRENTE_FORNECEDOR, CHR(1))
                          OR NVL(:OLD.DIGITO_CONTA_FORNECEDOR, CHR(1)) <> NVL(:NEW.DIGITO_CONTA_FORNECEDOR, CHR(1))
                          OR NVL(:OLD.TIPO_DOCUMENTO, CHR(1)) <> NVL(:NEW.TIPO_DOCUMENTO, CHR(1))
                          OR NVL(:OLD.CAMPO_LIVRE, CHR(1)) <> NVL(:NEW.CAMPO_LIVRE, CHR(1))
                          OR NVL(:OLD.FINALIDADE_DOC, CHR(1)) <> NVL(:NEW.FINALIDADE_DOC, CHR(1))
                          OR NVL(:OLD.TIPO_CONTA, CHR(1)) <> NVL(:NEW.TIPO_CONTA, CHR(1))
                          OR NVL(:OLD.INSTRUCAO, CHR(1)) <> NVL(:NEW.INSTRUCAO, CHR(1))
                          OR NVL(:OLD.CARTEIRA, CHR(1)) <> NVL(:NEW.CARTEIRA, CHR(1))
                          OR NVL(:OLD.FATOR_VENCIMENTO, CHR(1)) <> NVL(:NEW.FATOR_VENCIMENTO, CHR(1))
                          OR NVL(:OLD.CODIGO_BANCO, -1E15) <> NVL(:NEW.CODIGO_BANCO, -1E15)
                          OR NVL(:OLD.CODIGO_EMPRESA_LOCAL, -1E15) <> NVL(:NEW.CODIGO_EMPRESA_LOCAL, -1E15)
                          OR NVL(:OLD.DIGITO_CODIGO_BARRA, CHR(1)) <> NVL(:NEW.DIGITO_CODIGO_BARRA, CHR(1))
                          OR NVL(:OLD.NOSSO_NUMERO, CHR(1)) <> NVL(:NEW.NOSSO_NUMERO, CHR(1))
                          OR NVL(:OLD.HORA_CONSULTA_SALDO, CHR(1)) <> NVL(:NEW.HORA_CONSULTA_SALDO, CHR(1))
                          OR NVL(:OLD.CODIGO_BANCO_MODALIDADE, -1E15) <> NVL(:NEW.CODIGO_BANCO_MODALIDADE, -1E15)
                          OR NVL(:OLD.CODIGO_COMPENSACAO, CHR(1)) <> NVL(:NEW.CODIGO_COMPENSACAO, CHR(1))
                          OR NVL(:OLD.ID_PARAMETRO_PAGAMENTO_INSS, -1E15)
                                <> NVL(:NEW.ID_PARAMETRO_PAGAMENTO_INSS, -1E15)
                          OR NVL(:OLD.DESCRICAO_MODALIDADE, CHR(1)) <> NVL(:NEW.DESCRICAO_MODALIDADE, CHR(1))
                          OR NVL(:OLD.TIPO_CONTRIBUINTE, CHR(1)) <> NVL(:NEW.TIPO_CONTRIBUINTE, CHR(1))
                          OR NVL(:OLD.ID_CONTRIBUINTE, CHR(1)) <> NVL(:NEW.ID_CONTRIBUINTE, CHR(1))
                          OR NVL(:OLD.NOME_CONTRIBUINTE, CHR(1)) <> NVL(:NEW.NOME_CONTRIBUINTE, CHR(1))
                          OR NVL(:OLD.CODIGO_RECEITA_TRIBUTO, CHR(1)) <> NVL(:NEW.CODIGO_RECEITA_TRIBUTO, CHR(1))
                          OR NVL(:OLD.NUMERO_REFERENCIA_TRIBUTO, CHR(1)) <> NVL(:NEW.NUMERO_REFERENCIA_TRIBUTO, CHR(1))
                          OR NVL(:OLD.CODIGO_DIVIDA_ATIVA, CHR(1)) <> NVL(:NEW.CODIGO_DIVIDA_ATIVA, CHR(1))
                          OR NVL(:OLD.INSCRICAO_ESTADUAL, CHR(1)) <> NVL(:NEW.INSCRICAO_ESTADUAL, CHR(1))
                          OR NVL(:OLD.NUMERO_PARCELA_NOTIFICACAO, CHR(1))
                                <> NVL(:NEW.NUMERO_PARCELA_NOTIFICACAO, CHR(1))
                          OR NVL(:OLD.EXERCICIO, CHR(1)) <> NVL(:NEW.EXERCICIO, CHR(1))
                          OR NVL(:OLD.RENAVAM, CHR(1)) <> NVL(:NEW.RENAVAM, CHR(1))
                          OR NVL(:OLD.UNIDADE_FEDERATIVA, CHR(1)) <> NVL(:NEW.UNIDADE_FEDERATIVA, CHR(1))
                          OR NVL(:OLD.CODIGO_MUNICIPIO, CHR(1)) <> NVL(:NEW.CODIGO_MUNICIPIO, CHR(1))
                          OR NVL(:OLD.PLACA, CHR(1)) <> NVL(:NEW.PLACA, CHR(1))
                          OR NVL(:OLD.VALOR_RECEITA_BRUTA_ACUMULADA, -1E15)
                                <> NVL(:NEW.VALOR_RECEITA_BRUTA_ACUMULADA, -1E15)
                          OR NVL(:OLD.PAGAMENTO_FGTS, -1E15) <> NVL(:NEW.PAGAMENTO_FGTS, -1E15)
                          OR NVL(:OLD.ID_FGTS, CHR(1)) <> NVL(:NEW.ID_FGTS, CHR(1))
                          OR NVL(:OLD.NUMERO_LACRE_CONECT_SOCIAL, CHR(1))
                                <> NVL(:NEW.NUMERO_LACRE_CONECT_SOCIAL, CHR(1))
                          OR NVL(:OLD.DIGITO_LACRE_CONECT_SOCIAL, CHR(1))
                                <> NVL(:NEW.DIGITO_LACRE_CONECT_SOCIAL, CHR(1))
                          OR NVL(:OLD.CODIGO_FILIAL, CHR(1)) <> NVL(:NEW.CODIGO_FILIAL, CHR(1))
                          OR NVL(:OLD.LINHA_DIGITAVEL_BOLETO, CHR(1)) <> NVL(:NEW.LINHA_DIGITAVEL_BOLETO, CHR(1))
                          OR NVL(:OLD.VALOR_HONORARIO, -1E15) <> NVL(:NEW.VALOR_HONORARIO, -1E15)
                          OR NVL(:OLD.CODIGO_INDICE, CHR(1)) <> NVL(:NEW.CODIGO_INDICE, CHR(1))
                          OR NVL(:OLD.CODIGO_BARRA_BOLETO, CHR(1)) <> NVL(:NEW.CODIGO_BARRA_BOLETO, CHR(1))
                          OR NVL(:OLD.VALOR_OUTRAS_ENTIDADES, -1E15) <> NVL(:NEW.VALOR_OUTRAS_ENTIDADES, -1E15)
                          OR NVL(:OLD.ID_TIPO_CODBAR, -1E15) <> NVL(:NEW.ID_TIPO_CODBAR, -1E15)
                          OR NVL(:OLD.NOVO_RENAVAM, CHR(1)) <> NVL(:NEW.NOVO_RENAVAM, CHR(1))
                          OR NVL(:OLD.CODIGO_RASTREAMENTO, CHR(1)) <> NVL(:NEW.CODIGO_RASTREAMENTO, CHR(1))
                          OR NVL(:OLD.RECONHECIMENTO_DIVIDA, CHR(1)) <> NVL(:NEW.RECONHECIMENTO_DIVIDA, CHR(1))
                          OR NVL(:OLD.CODIGO_MOTIVO_ALEGACAO, CHR(1)) <> NVL(:NEW.CODIGO_MOTIVO_ALEGACAO, CHR(1))
                          OR NVL(:OLD.MOEDA, CHR(1)) <> NVL(:NEW.MOEDA, CHR(1))
                          OR NVL(:OLD.DATA_VENCIMENTO_BOLETO, TO_DATE('01/01/1900', 'DD/MM/YYYY'))
                                <> NVL(:NEW.DATA_VENCIMENTO_BOLETO, TO_DATE('01/01/1900', 'DD/MM/YYYY'))
                          OR NVL(:OLD.DATA_PAGAMENTO_BOLETO, TO_DATE('01/01/1900', 'DD/MM/YYYY'))
                                <> NVL(:NEW.DATA_PAGAMENTO_BOLETO, TO_DATE('01/01/1900', 'DD/MM/YYYY'))
                          OR NVL(:OLD.RAZAO_SOCIAL_PAGADOR, CHR(1)) <> NVL(:NEW.RAZAO_SOCIAL_PAGADOR, CHR(1))
                          OR NVL(:OLD.TIPO_PESSOA_PAGADOR, CHR(1)) <> NVL(:NEW.TIPO_PESSOA_PAGADOR, CHR(1))
                          OR NVL(:OLD.CNPJ_CPF_PAGADOR, CHR(1)) <> NVL(:NEW.CNPJ_CPF_PAGADOR, CHR(1))
                          OR NVL(:OLD.RAZAO_SOCIAL_SACADOR, CHR(1)) <> NVL(:NEW.RAZAO_SOCIAL_SACADOR, CHR(1))
                          OR NVL(:OLD.TIPO_PESSOA_SACADOR, CHR(1)) <> NVL(:NEW.TIPO_PESSOA_SACADOR, CHR(1))
                          OR NVL(:OLD.CNPJ_CPF_SACADOR, CHR(1)) <> NVL(:NEW.CNPJ_CPF_SACADOR, CHR(1))
                          OR NVL(:OLD.TIPO_CHAVE, CHR(1)) <> NVL(:NEW.TIPO_CHAVE, CHR(1))
                          OR NVL(:OLD.CHAVE_PIX, CHR(1)) <> NVL(:NEW.CHAVE_PIX, CHR(1))
                          OR NVL(:OLD.PIX_QRCODE, CHR(1)) <> NVL(:NEW.PIX_QRCODE, CHR(1))
                          OR NVL(:OLD.INDICATIVO_FORMA_PAGAMENTO, CHR(1))
                                <> NVL(:NEW.INDICATIVO_FORMA_PAGAMENTO, CHR(1))
                          OR NVL(:OLD.COMP_TIPO_SERVICO, CHR(1)) <> NVL(:NEW.COMP_TIPO_SERVICO, CHR(1))
                          OR NVL(:OLD.FINALIDADE_TED, CHR(1)) <> NVL(:NEW.FINALIDADE_TED, CHR(1))
                        THEN 1 ELSE 0 END;
        IF V_DADOS = 0 AND NVL(:OLD.VALOR, 0) = NVL(:NEW.VALOR, 0)
           AND NVL(:OLD.VALOR_DOCUMENTO, 0) = NVL(:NEW.VALOR_DOCUMENTO, 0)
           AND NVL(:OLD.SEQUENCIAL_TITULO_PAGAR, -1) = NVL(:NEW.SEQUENCIAL_TITULO_PAGAR, -1) THEN
            RETURN;
        END IF;
    END IF;
    IF TALVO_FIN.APROVACAO_PAGAMENTO_EM_USO = 0 THEN
        RETURN;
    END IF;
    V_ALTERACAO := CASE WHEN INSERTING THEN 'incluir uma modalidade de pagamento'
                        WHEN DELETING THEN 'excluir a modalidade de pagamento'
                        WHEN V_DADOS = 1 THEN 'alterar o favorecido, a conta, o código de barras, a chave PIX '
                                              || 'ou os dados da modalidade de pagamento'
                        ELSE 'alterar o valor da modalidade de pagamento' END;
    FOR T IN (SELECT SEQUENCIAL_TITULO_PAGAR, SITUACAO_APROVACAO
                FROM TALVO_FIN.TITULO_PAGAR
               WHERE SEQUENCIAL_TITULO_PAGAR IN (:OLD.SEQUENCIAL_TITULO_PAGAR, :NEW.SEQUENCIAL_TITULO_PAGAR)
                 FOR UPDATE) LOOP
        IF T.SITUACAO_APROVACAO = 'R' THEN
            UPDATE TALVO_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'N'
             WHERE SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR;
        ELSIF T.SITUACAO_APROVACAO IN ('A', 'V') THEN
            RAISE_APPLICATION_ERROR(-20001, 'Atenção! Título a Pagar '
                                    || CASE T.SITUACAO_APROVACAO WHEN 'A' THEN 'já Aprovado' ELSE 'já Vistado' END
                                    || '! Para ' || V_ALTERACAO || ', retorne o título para aprovação.'
                                    || CASE WHEN INSERTING THEN ' Um pagamento que o banco rejeitou é enviado de novo '
                                                                || 'pela sua própria modalidade, em "Novo pagamento".'
                                       END);
        END IF;
    END LOOP;
END;
/

-- A payment of a payable title pays nothing negative; that a modality is paid once, so that two workstations that take
-- in one return do not pay one balance twice, is the unique key's. How much the bank may pay above the title (its fine
-- and interest) is the return's to judge, and a cheque's payment may be booked after the title it pays was written off.
CREATE OR REPLACE TRIGGER TALVO_FIN.PAGAMENTO_TITULO_SALDO
BEFORE INSERT OR UPDATE OF VALOR_BRUTO, VALOR_LIQUIDO ON TALVO_FIN.PAGAMENTO_TITULO FOR EACH ROW
DECLARE
    V_NUMERO VARCHAR2(30);
BEGIN
    IF NVL(:NEW.VALOR_BRUTO, 0) < 0 OR NVL(:NEW.VALOR_LIQUIDO, 0) < 0 THEN
        SELECT MAX(NUMERO_TITULO) INTO V_NUMERO
          FROM TALVO_FIN.TITULO_PAGAR
         WHERE SEQUENCIAL_TITULO_PAGAR = :NEW.SEQUENCIAL_TITULO_PAGAR;
        RAISE_APPLICATION_ERROR(-20001, 'Pagamento recusado: o valor de '
                                || TO_CHAR(LEAST(NVL(:NEW.VALOR_BRUTO, 0), NVL(:NEW.VALOR_LIQUIDO, 0)),
                                           'FM999G999G999G990D00')
                                || ' do título ' || V_NUMERO || ' não pode ser negativo.');
    END IF;
END;
/
