-- What the receivable title asks of the database: its open, updated and settled values, the creation and approval
-- audit, the closing of a paid title and the instructions that change it.

-- The value of an index on a day; the national currency is worth 1, an index without a value that day 0.
CREATE OR REPLACE FUNCTION TALVO_FIN.VALOR_INDICE(P_CODIGO_INDICE NUMBER, P_DATA DATE) RETURN NUMBER IS
    V_NACIONAL NUMBER;
    V_VALOR NUMBER;
BEGIN
    SELECT MAX(MOEDA_NACIONAL) INTO V_NACIONAL FROM TALVO.CONFIG_TALVO;
    IF P_CODIGO_INDICE = V_NACIONAL THEN
        RETURN 1;
    END IF;
    SELECT NVL(MAX(VALOR), 0) INTO V_VALOR
      FROM TALVO_FIN.COTACAO_INDICE
     WHERE CODIGO_INDICE = P_CODIGO_INDICE
       AND DATA = TRUNC(P_DATA);
    RETURN V_VALOR;
END;
/

-- The revalued amount of a title in national currency: its revaluation at the rate of the revaluation index that day.
CREATE OR REPLACE FUNCTION TALVO_FIN.VALOR_TITULO_LUCRO_PERDA(P_TITULO NUMBER, P_DATA DATE) RETURN NUMBER IS
    V_VALOR NUMBER;
    V_INDICE NUMBER;
    V_COTACAO NUMBER;
BEGIN
    SELECT NVL(VALOR_LUCRO_PERDA, 0), CODIGO_INDICE_LUCRO_PERDA INTO V_VALOR, V_INDICE
      FROM TALVO_FIN.TITULO_RECEBER
     WHERE SEQUENCIAL_TITULO_RECEBER = P_TITULO;
    V_COTACAO := TALVO_FIN.VALOR_INDICE(V_INDICE, P_DATA);
    IF V_COTACAO = 0 THEN
        RETURN V_VALOR;
    END IF;
    RETURN ROUND(V_VALOR * V_COTACAO, 2);
END;
/

CREATE OR REPLACE FUNCTION TALVO_FIN.DESCRICAO_TITULO_RECEBER(P_TITULO NUMBER) RETURN VARCHAR2 IS
    V_DESCRICAO VARCHAR2(100);
BEGIN
    SELECT MAX(C.RAZAO_SOCIAL) INTO V_DESCRICAO
      FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.CLIENTE C
     WHERE T.SEQUENCIAL_TITULO_RECEBER = P_TITULO
       AND C.CODIGO_CLIENTE = T.CODIGO_CLIENTE;
    RETURN V_DESCRICAO;
END;
/

CREATE OR REPLACE PACKAGE BODY TALVO_FIN.PKG_TITULO_RECEBER AS
    -- What is still owed of the face value; a settled title owes nothing.
    -- The day asked for changes nothing here: the receipts recorded on the title are all counted.
    FUNCTION VALOR_ABERTO(P_TITULO NUMBER, P_DATA DATE DEFAULT SYSDATE) RETURN NUMBER IS
        V_ABERTO NUMBER;
    BEGIN
        SELECT MAX(CASE WHEN DATA_BAIXA IS NOT NULL THEN 0
                        ELSE GREATEST(NVL(VALOR, 0) - NVL(VALOR_RECEBIDO, 0), 0) END)
          INTO V_ABERTO
          FROM TALVO_FIN.TITULO_RECEBER
         WHERE SEQUENCIAL_TITULO_RECEBER = P_TITULO;
        RETURN NVL(V_ABERTO, 0);
    END;

    FUNCTION DIAS_ATRASO(P_TITULO NUMBER, P_DATA DATE) RETURN NUMBER IS
        V_DIAS NUMBER;
    BEGIN
        SELECT MAX(GREATEST(TRUNC(P_DATA) - TRUNC(DATA_VENCIMENTO), 0)) INTO V_DIAS
          FROM TALVO_FIN.TITULO_RECEBER
         WHERE SEQUENCIAL_TITULO_RECEBER = P_TITULO;
        RETURN NVL(V_DIAS, 0);
    END;

    -- MULTA holds an amount under CALCULO_MULTA 'METODO_C' and a percentage of the open value otherwise.
    FUNCTION VALOR_MULTA(P_TITULO NUMBER, P_DATA DATE DEFAULT SYSDATE) RETURN NUMBER IS
        V_METODO VARCHAR2(20);
        V_MULTA NUMBER;
    BEGIN
        IF DIAS_ATRASO(P_TITULO, P_DATA) = 0 THEN
            RETURN 0;
        END IF;
        SELECT UPPER(MAX(CALCULO_MULTA)) INTO V_METODO FROM TALVO.CONFIG_TALVO;
        SELECT NVL(MAX(MULTA), 0) INTO V_MULTA
          FROM TALVO_FIN.TITULO_RECEBER
         WHERE SEQUENCIAL_TITULO_RECEBER = P_TITULO;
        IF V_METODO = 'METODO_C' THEN
            RETURN ROUND(V_MULTA, 2);
        END IF;
        RETURN ROUND(VALOR_ABERTO(P_TITULO) * V_MULTA / 100, 2);
    END;

    -- MORA_DIARIA holds a percentage of the open value for each day under CALCULO_MORA 'METODO_C', and an amount for
    -- each day otherwise.
    FUNCTION VALOR_MORA(P_TITULO NUMBER, P_DATA DATE DEFAULT SYSDATE) RETURN NUMBER IS
        V_METODO VARCHAR2(20);
        V_MORA NUMBER;
        V_DIAS NUMBER;
    BEGIN
        V_DIAS := DIAS_ATRASO(P_TITULO, P_DATA);
        IF V_DIAS = 0 THEN
            RETURN 0;
        END IF;
        SELECT UPPER(MAX(CALCULO_MORA)) INTO V_METODO FROM TALVO.CONFIG_TALVO;
        SELECT NVL(MAX(MORA_DIARIA), 0) INTO V_MORA
          FROM TALVO_FIN.TITULO_RECEBER
         WHERE SEQUENCIAL_TITULO_RECEBER = P_TITULO;
        IF V_METODO = 'METODO_C' THEN
            RETURN ROUND(VALOR_ABERTO(P_TITULO) * V_MORA / 100 * V_DIAS, 2);
        END IF;
        RETURN ROUND(V_MORA * V_DIAS, 2);
    END;

    FUNCTION VALOR_ATUALIZADO(P_TITULO NUMBER, P_DATA DATE DEFAULT SYSDATE) RETURN NUMBER IS
    BEGIN
        RETURN VALOR_ABERTO(P_TITULO) + VALOR_MULTA(P_TITULO, P_DATA) + VALOR_MORA(P_TITULO, P_DATA);
    END;

    -- The gross value of the receipts up to a day, in another index when one is given.
    FUNCTION VALOR_LIQUIDADO(P_TITULO NUMBER, P_DATA DATE, P_INDICE NUMBER DEFAULT NULL) RETURN NUMBER IS
        V_VALOR NUMBER;
        V_INDICE NUMBER;
        V_COTACAO NUMBER;
    BEGIN
        SELECT NVL(SUM(VALOR_BRUTO), 0) INTO V_VALOR
          FROM (SELECT VALOR_BRUTO, DATA FROM TALVO_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = P_TITULO
                UNION ALL
                SELECT VALOR_BRUTO, DATA FROM TALVO_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER = P_TITULO
                UNION ALL
                SELECT VALOR_BRUTO, DATA FROM TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE
                 WHERE SEQUENCIAL_TITULO_RECEBER = P_TITULO)
         WHERE TRUNC(DATA) <= TRUNC(P_DATA);
        SELECT MAX(CODIGO_INDICE) INTO V_INDICE
          FROM TALVO_FIN.TITULO_RECEBER
         WHERE SEQUENCIAL_TITULO_RECEBER = P_TITULO;
        IF P_INDICE IS NULL OR P_INDICE = V_INDICE THEN
            RETURN V_VALOR;
        END IF;
        V_COTACAO := TALVO_FIN.VALOR_INDICE(P_INDICE, P_DATA);
        IF V_COTACAO = 0 THEN
            RETURN 0;
        END IF;
        RETURN ROUND(V_VALOR * TALVO_FIN.VALOR_INDICE(V_INDICE, P_DATA) / V_COTACAO, 2);
    END;

    -- What settlements of the cancellation kind took off the title.
    FUNCTION VALOR_CANCELADO(P_TITULO NUMBER) RETURN NUMBER IS
        V_VALOR NUMBER;
    BEGIN
        SELECT NVL(SUM(R.VALOR_BRUTO), 0) INTO V_VALOR
          FROM TALVO_FIN.RECEBIMENTO_FATURA R, TALVO_FIN.TIPO_BAIXA B
         WHERE R.SEQUENCIAL_TITULO_RECEBER = P_TITULO
           AND B.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA
           AND B.TIPO = 'N';
        RETURN V_VALOR;
    END;

    FUNCTION POSSUI_RETIRADA_BANCO(P_TITULO NUMBER) RETURN NUMBER IS
        V_INSTRUCOES NUMBER;
    BEGIN
        SELECT COUNT(*) INTO V_INSTRUCOES
          FROM TALVO_FIN.INSTRUCAO_TITULO I, TALVO_FIN.TITULO_RECEBER T, TALVO_VEN.PARAMETROS P
         WHERE I.SEQUENCIAL_TITULO_RECEBER = P_TITULO
           AND T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_RECEBER
           AND P.CODIGO_EMPRESA = T.CODIGO_EMPRESA
           AND I.CODIGO_INSTRUCAO_COBRANCA = P.CODIGO_INSTRUCAO_CANCELAMENTO;
        RETURN CASE WHEN V_INSTRUCOES > 0 THEN 1 ELSE 0 END;
    END;

    -- The transaction of the title's latest settlement of a kind: the bank movement for kind B, else the settlement row.
    FUNCTION CODIGO_TRANSACAO(P_TITULO NUMBER, P_TIPO VARCHAR2) RETURN NUMBER IS
        V_CODIGO NUMBER;
    BEGIN
        IF P_TIPO = 'B' THEN
            SELECT MAX(SEQUENCIAL_MOVIMENTO_BANCARIO) INTO V_CODIGO
              FROM TALVO_FIN.RECEBIMENTO_TITULO
             WHERE SEQUENCIAL_TITULO_RECEBER = P_TITULO;
        ELSE
            SELECT MAX(R.SEQUENCIAL_RECEBIMENTO_FATURA) INTO V_CODIGO
              FROM TALVO_FIN.RECEBIMENTO_FATURA R, TALVO_FIN.TIPO_BAIXA B
             WHERE R.SEQUENCIAL_TITULO_RECEBER = P_TITULO
               AND B.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA
               AND B.TIPO = P_TIPO;
        END IF;
        RETURN V_CODIGO;
    END;

    -- An amount as the office reads it in a refusal: 7.480,01.
    FUNCTION VALOR_TEXTO(P_VALOR NUMBER) RETURN VARCHAR2 IS
    BEGIN
        RETURN TO_CHAR(NVL(P_VALOR, 0), 'FM999G999G999G990D00');
    END;

    -- A receipt adds its gross value to the title, and closes the title once nothing is owed. The gross is bounded by
    -- what the title still owes, read under the title's row lock: fine and interest travel as additions, never in the
    -- gross, so a second workstation that settles the same balance is refused here whichever road it takes.
    PROCEDURE REGISTRA_RECEBIMENTO(P_TITULO NUMBER, P_VALOR NUMBER, P_DATA DATE, P_TIPO_BAIXA NUMBER) IS
        V_NUMERO VARCHAR2(30);
        V_VALOR NUMBER;
        V_RECEBIDO NUMBER;
        V_BAIXA DATE;
    BEGIN
        BEGIN
            SELECT NUMERO_TITULO, NVL(VALOR, 0), NVL(VALOR_RECEBIDO, 0), DATA_BAIXA
              INTO V_NUMERO, V_VALOR, V_RECEBIDO, V_BAIXA
              FROM TALVO_FIN.TITULO_RECEBER
             WHERE SEQUENCIAL_TITULO_RECEBER = P_TITULO
               FOR UPDATE;
        EXCEPTION
            WHEN NO_DATA_FOUND THEN
                RAISE_APPLICATION_ERROR(-20001, 'Recebimento recusado: não existe título a receber de chave '
                                        || TO_CHAR(P_TITULO) || '.');
        END;
        IF V_BAIXA IS NOT NULL THEN
            RAISE_APPLICATION_ERROR(-20001, 'Recebimento recusado: o título ' || V_NUMERO || ' já foi baixado em '
                                    || TO_CHAR(V_BAIXA, 'DD/MM/YYYY') || ' e não deve mais nada.');
        END IF;
        IF NVL(P_VALOR, 0) < 0 THEN
            RAISE_APPLICATION_ERROR(-20001, 'Recebimento recusado: o valor bruto de ' || VALOR_TEXTO(P_VALOR)
                                    || ' do título ' || V_NUMERO || ' não pode ser negativo.');
        END IF;
        IF ROUND(NVL(P_VALOR, 0), 2) > ROUND(GREATEST(V_VALOR - V_RECEBIDO, 0), 2) THEN
            RAISE_APPLICATION_ERROR(-20001, 'Recebimento recusado: o valor bruto de ' || VALOR_TEXTO(P_VALOR)
                                    || ' é maior que o saldo de ' || VALOR_TEXTO(GREATEST(V_VALOR - V_RECEBIDO, 0))
                                    || ' em aberto do título ' || V_NUMERO
                                    || '. Juros e multa são lançados como acréscimos.');
        END IF;
        UPDATE TALVO_FIN.TITULO_RECEBER
           SET VALOR_RECEBIDO = NVL(VALOR_RECEBIDO, 0) + NVL(P_VALOR, 0)
         WHERE SEQUENCIAL_TITULO_RECEBER = P_TITULO;
        UPDATE TALVO_FIN.TITULO_RECEBER
           SET DATA_BAIXA = TRUNC(NVL(P_DATA, SYSDATE)), USUARIO_BAIXA = USER, CODIGO_TIPO_BAIXA = P_TIPO_BAIXA
         WHERE SEQUENCIAL_TITULO_RECEBER = P_TITULO
           AND DATA_BAIXA IS NULL
           AND NVL(VALOR_RECEBIDO, 0) >= NVL(VALOR, 0);
    END;

    -- A cancelled receipt gives its value back, and reopens a closed title that owes again.
    PROCEDURE ESTORNA_RECEBIMENTO(P_TITULO NUMBER, P_VALOR NUMBER) IS
    BEGIN
        UPDATE TALVO_FIN.TITULO_RECEBER
           SET VALOR_RECEBIDO = GREATEST(NVL(VALOR_RECEBIDO, 0) - NVL(P_VALOR, 0), 0)
         WHERE SEQUENCIAL_TITULO_RECEBER = P_TITULO;
        UPDATE TALVO_FIN.TITULO_RECEBER
           SET DATA_BAIXA = NULL, USUARIO_BAIXA = NULL, CODIGO_TIPO_BAIXA = NULL,
               DATA_REABERTURA = SYSDATE, USUARIO_REABERTURA = USER
         WHERE SEQUENCIAL_TITULO_RECEBER = P_TITULO
           AND DATA_BAIXA IS NOT NULL
           AND NVL(VALOR_RECEBIDO, 0) < NVL(VALOR, 0);
    END;

    -- A receipt row that is written, changed or deleted: the old one gives its value back, the new one adds its own.
    -- What a receipt row received, its gross with the additions less the discounts, is never below zero, nor is the net
    -- it records; a row that changes neither its title nor its gross leaves the title as it is.
    PROCEDURE ACERTA_RECEBIMENTO(P_TITULO_ANTIGO NUMBER, P_VALOR_ANTIGO NUMBER, P_TITULO NUMBER, P_VALOR NUMBER,
                                 P_DATA DATE, P_TIPO_BAIXA NUMBER, P_LIQUIDO NUMBER, P_ACRESCIMOS NUMBER,
                                 P_DESCONTOS NUMBER) IS
    BEGIN
        IF NVL(P_TITULO_ANTIGO, -1) <> NVL(P_TITULO, -1) OR NVL(P_VALOR_ANTIGO, 0) <> NVL(P_VALOR, 0) THEN
            IF P_TITULO_ANTIGO IS NOT NULL THEN
                ESTORNA_RECEBIMENTO(P_TITULO_ANTIGO, P_VALOR_ANTIGO);
            END IF;
            IF P_TITULO IS NOT NULL THEN
                REGISTRA_RECEBIMENTO(P_TITULO, P_VALOR, P_DATA, P_TIPO_BAIXA);
            END IF;
        END IF;
        IF P_TITULO IS NOT NULL
           AND (NVL(P_LIQUIDO, 0) < 0 OR ROUND(NVL(P_VALOR, 0) + NVL(P_ACRESCIMOS, 0) - NVL(P_DESCONTOS, 0), 2) < 0) THEN
            RAISE_APPLICATION_ERROR(-20001, 'Recebimento recusado: o valor bruto de ' || VALOR_TEXTO(P_VALOR)
                                    || ' com acréscimos de ' || VALOR_TEXTO(P_ACRESCIMOS) || ' e descontos de '
                                    || VALOR_TEXTO(P_DESCONTOS) || ' dá um líquido de '
                                    || VALOR_TEXTO(NVL(P_VALOR, 0) + NVL(P_ACRESCIMOS, 0) - NVL(P_DESCONTOS, 0))
                                    || ' (informado ' || VALOR_TEXTO(P_LIQUIDO) || '); o líquido não pode ser '
                                    || 'negativo.');
        END IF;
    END;

    -- While a collection instruction moves a title's due date: the bank was told, and the title follows what the
    -- bank holds, approved or not.
    G_INSTRUCAO NUMBER := 0;

    FUNCTION APLICANDO_INSTRUCAO RETURN NUMBER IS
    BEGIN
        RETURN G_INSTRUCAO;
    END;

    -- An instruction changes the title by what its catalogue entry names: the due date (V), the rebate (A, taken off
    -- when TIPO_MODIFICACAO is S) or, when it names one, the collection account. A number may have "." or "," before
    -- its decimals, and no thousands separator.
    PROCEDURE APLICA_INSTRUCAO(P_TITULO NUMBER, P_INSTRUCAO NUMBER, P_COMPLEMENTO VARCHAR2, P_CONTA NUMBER) IS
        V_CAMPO VARCHAR2(1);
        V_TIPO VARCHAR2(1);
        V_VALOR NUMBER;
    BEGIN
        SELECT MAX(CAMPO_MODIFICACAO), MAX(TIPO_MODIFICACAO) INTO V_CAMPO, V_TIPO
          FROM TALVO_FIN.INSTRUCAO_COBRANCA
         WHERE CODIGO_INSTRUCAO_COBRANCA = P_INSTRUCAO;
        IF V_CAMPO = 'V' AND TRIM(P_COMPLEMENTO) IS NOT NULL THEN
            G_INSTRUCAO := 1;
            BEGIN
                UPDATE TALVO_FIN.TITULO_RECEBER
                   SET DATA_VENCIMENTO = TO_DATE(TRIM(P_COMPLEMENTO), 'DD/MM/YYYY')
                 WHERE SEQUENCIAL_TITULO_RECEBER = P_TITULO;
            EXCEPTION
                WHEN OTHERS THEN
                    G_INSTRUCAO := 0;
                    RAISE;
            END;
            G_INSTRUCAO := 0;
        ELSIF V_CAMPO = 'A' AND TRIM(P_COMPLEMENTO) IS NOT NULL THEN
            V_VALOR := TO_NUMBER(REPLACE(REPLACE(P_COMPLEMENTO, ' ', ''), '.', ','));
            IF V_TIPO = 'S' THEN
                V_VALOR := -V_VALOR;
            END IF;
            UPDATE TALVO_FIN.TITULO_RECEBER
               SET ABATIMENTO = NVL(ABATIMENTO, 0) + V_VALOR
             WHERE SEQUENCIAL_TITULO_RECEBER = P_TITULO;
        END IF;
        IF P_CONTA IS NOT NULL THEN
            UPDATE TALVO_FIN.TITULO_RECEBER T
               SET SEQUENCIAL_CONTA_CORRENTE = P_CONTA,
                   CODIGO_BANCO = (SELECT A.CODIGO_BANCO
                                     FROM TALVO_FIN.CONTA_CORRENTE C, TALVO_FIN.AGENCIA A
                                    WHERE C.SEQUENCIAL_CONTA_CORRENTE = P_CONTA
                                      AND A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA)
             WHERE SEQUENCIAL_TITULO_RECEBER = P_TITULO;
        END IF;
    END;
END;
/

-- Amounts are never stored empty. A new title is manual when keyed by hand ("D"), whatever its row says, gets its
-- creation audit and "." for a bank number, and starts in "P"; an approval or a rejection is dated.
CREATE OR REPLACE TRIGGER TALVO_FIN.TITULO_RECEBER_GRAVACAO BEFORE INSERT OR UPDATE ON TALVO_FIN.TITULO_RECEBER
FOR EACH ROW
BEGIN
    :NEW.VALOR := NVL(:NEW.VALOR, 0);
    :NEW.MULTA := NVL(:NEW.MULTA, 0);
    :NEW.MORA_DIARIA := NVL(:NEW.MORA_DIARIA, 0);
    :NEW.DESCONTO := NVL(:NEW.DESCONTO, 0);
    :NEW.VALOR_RECEBIDO := NVL(:NEW.VALOR_RECEBIDO, 0);
    :NEW.COMISSAO := NVL(:NEW.COMISSAO, 0);
    :NEW.TERMO_RESPONSABILIDADE := NVL(:NEW.TERMO_RESPONSABILIDADE, 0);
    :NEW.ABATIMENTO := NVL(:NEW.ABATIMENTO, 0);
    :NEW.DESPESAS := NVL(:NEW.DESPESAS, 0);
    :NEW.NUMERO_COBRANCA := NVL(:NEW.NUMERO_COBRANCA, 0);
    :NEW.VALOR_LUCRO_PERDA := NVL(:NEW.VALOR_LUCRO_PERDA, 0);
    :NEW.VALOR_FECHAMENTO_CAMBIO := NVL(:NEW.VALOR_FECHAMENTO_CAMBIO, 0);
    -- Neither what was received nor a rebate grows past what the title owes, whatever statement writes them.
    IF :NEW.VALOR_RECEBIDO < 0
       OR (:NEW.VALOR_RECEBIDO > NVL(:OLD.VALOR_RECEBIDO, 0) AND ROUND(:NEW.VALOR_RECEBIDO, 2) > ROUND(:NEW.VALOR, 2)) THEN
        RAISE_APPLICATION_ERROR(-20001, 'Recebimento recusado: o título ' || :NEW.NUMERO_TITULO || ' de '
                                || TALVO_FIN.PKG_TITULO_RECEBER.VALOR_TEXTO(:NEW.VALOR) || ' não pode ter '
                                || TALVO_FIN.PKG_TITULO_RECEBER.VALOR_TEXTO(:NEW.VALOR_RECEBIDO) || ' recebidos.');
    END IF;
    IF :NEW.ABATIMENTO < 0
       OR (:NEW.ABATIMENTO > NVL(:OLD.ABATIMENTO, 0)
           AND ROUND(:NEW.ABATIMENTO, 2) > ROUND(GREATEST(:NEW.VALOR - :NEW.VALOR_RECEBIDO, 0), 2)) THEN
        RAISE_APPLICATION_ERROR(-20001, 'Abatimento recusado: o abatimento de '
                                || TALVO_FIN.PKG_TITULO_RECEBER.VALOR_TEXTO(:NEW.ABATIMENTO) || ' do título '
                                || :NEW.NUMERO_TITULO || ' não pode ser negativo nem maior que o saldo de '
                                || TALVO_FIN.PKG_TITULO_RECEBER.VALOR_TEXTO(GREATEST(:NEW.VALOR - :NEW.VALOR_RECEBIDO, 0))
                                || ' em aberto.');
    END IF;
    IF INSERTING THEN
        :NEW.MANUAL := CASE WHEN :NEW.ORIGEM = 'D' THEN 1 ELSE 0 END;
        :NEW.DATA_CRIACAO := NVL(:NEW.DATA_CRIACAO, SYSDATE);
        :NEW.USUARIO_CRIACAO := NVL(:NEW.USUARIO_CRIACAO, USER);
        :NEW.NUMERO_TITULO_BANCO := NVL(:NEW.NUMERO_TITULO_BANCO, '.');
        -- A title typed by hand starts in editing, in every company: the editor keeps it open to changes while it
        -- is. A homologation's test titles go to the bank as they are made; nobody approves them.
        IF :NEW.ORIGEM = 'D' AND :NEW.SITUACAO_APROVACAO IS NULL AND NVL(:NEW.HOMOLOGACAO, 0) = 0 THEN
            :NEW.SITUACAO_APROVACAO := 'P';
        END IF;
    ELSE
        IF :NEW.SITUACAO_APROVACAO IN ('A', 'R') AND NVL(:OLD.SITUACAO_APROVACAO, '-') <> :NEW.SITUACAO_APROVACAO
           AND :NEW.DATA_APROVACAO IS NULL THEN
            :NEW.DATA_APROVACAO := SYSDATE;
            :NEW.USUARIO_APROVACAO := USER;
        END IF;
    END IF;
END;
/

-- A title keyed by hand that was sent for approval, or approved, keeps the value, due dates, customer and species that
-- the approvers saw, whichever road writes it: the editor locks these fields, and an editor opened before the title
-- was sent, or a plain statement, is refused here. To change them the title is first taken back to editing ("P").
-- A collection instruction that extends the due date at the bank moves the title's with it.
CREATE OR REPLACE TRIGGER TALVO_FIN.TITULO_RECEBER_APROVADO BEFORE UPDATE ON TALVO_FIN.TITULO_RECEBER FOR EACH ROW
BEGIN
    IF NVL(:OLD.MANUAL, 0) = 1 AND :OLD.ORIGEM = 'D' AND :OLD.SITUACAO_APROVACAO IN ('N', 'A')
       AND :NEW.SITUACAO_APROVACAO IN ('N', 'A')
       AND (NVL(:OLD.VALOR, 0) <> NVL(:NEW.VALOR, 0)
            -- A due date on a day off moves on to the next working day at each save: that is the day the approvers'
            -- date falls due.
            OR (NVL(:OLD.DATA_VENCIMENTO, TO_DATE('01/01/1900', 'DD/MM/YYYY'))
                <> NVL(:NEW.DATA_VENCIMENTO, TO_DATE('01/01/1900', 'DD/MM/YYYY'))
                AND TALVO_FIN.PKG_TITULO_RECEBER.APLICANDO_INSTRUCAO = 0
                AND NOT (:NEW.DATA_VENCIMENTO
                         = TALVO_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(:OLD.CODIGO_EMPRESA_LOCAL, :OLD.DATA_VENCIMENTO)))
            -- An original due date left empty takes the due date itself at the save, which the approvers saw.
            OR (NVL(:OLD.DATA_VENCIMENTO_ORIGINAL, TO_DATE('01/01/1900', 'DD/MM/YYYY'))
                <> NVL(:NEW.DATA_VENCIMENTO_ORIGINAL, TO_DATE('01/01/1900', 'DD/MM/YYYY'))
                AND NOT (:OLD.DATA_VENCIMENTO_ORIGINAL IS NULL
                         AND :NEW.DATA_VENCIMENTO_ORIGINAL = :OLD.DATA_VENCIMENTO))
            OR NVL(:OLD.CODIGO_CLIENTE, -1) <> NVL(:NEW.CODIGO_CLIENTE, -1)
            OR NVL(:OLD.SEQUENCIAL_ESPECIE_TITULO, -1) <> NVL(:NEW.SEQUENCIAL_ESPECIE_TITULO, -1)) THEN
        IF :OLD.SITUACAO_APROVACAO = 'N' THEN
            RAISE_APPLICATION_ERROR(-20001, 'Existem Solicitações Pendentes de Aprovação para este Título! Aguarde '
                                    || 'passar pelo processo de Aprovação para Reabrir e realizar novas alterações!.');
        END IF;
        RAISE_APPLICATION_ERROR(-20001, 'Título a Receber já Aprovado! Para alterar o valor, o vencimento, o cliente '
                                || 'ou a espécie, retorne o título para edição.');
    END IF;
END;
/

CREATE OR REPLACE TRIGGER TALVO_FIN.RECEBIMENTO_TITULO_SALDO AFTER INSERT OR UPDATE OF SEQUENCIAL_TITULO_RECEBER, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1,
DESCONTO2 OR DELETE
ON TALVO_FIN.RECEBIMENTO_TITULO FOR EACH ROW
BEGIN
    TALVO_FIN.PKG_TITULO_RECEBER.ACERTA_RECEBIMENTO(:OLD.SEQUENCIAL_TITULO_RECEBER, :OLD.VALOR_BRUTO,
                                                    :NEW.SEQUENCIAL_TITULO_RECEBER, :NEW.VALOR_BRUTO, :NEW.DATA,
                                                    :NEW.CODIGO_TIPO_BAIXA, :NEW.VALOR_LIQUIDO,
                                                    NVL(:NEW.ACRESCIMO1, 0) + NVL(:NEW.ACRESCIMO2, 0),
                                                    NVL(:NEW.DESCONTO1, 0) + NVL(:NEW.DESCONTO2, 0));
END;
/

CREATE OR REPLACE TRIGGER TALVO_FIN.RECEBIMENTO_FATURA_SALDO AFTER INSERT OR UPDATE OF SEQUENCIAL_TITULO_RECEBER, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1,
DESCONTO2 OR DELETE
ON TALVO_FIN.RECEBIMENTO_FATURA FOR EACH ROW
BEGIN
    TALVO_FIN.PKG_TITULO_RECEBER.ACERTA_RECEBIMENTO(:OLD.SEQUENCIAL_TITULO_RECEBER, :OLD.VALOR_BRUTO,
                                                    :NEW.SEQUENCIAL_TITULO_RECEBER, :NEW.VALOR_BRUTO, :NEW.DATA,
                                                    :NEW.CODIGO_TIPO_BAIXA, :NEW.VALOR_LIQUIDO,
                                                    NVL(:NEW.ACRESCIMO1, 0) + NVL(:NEW.ACRESCIMO2, 0),
                                                    NVL(:NEW.DESCONTO1, 0) + NVL(:NEW.DESCONTO2, 0));
END;
/

CREATE OR REPLACE TRIGGER TALVO_FIN.RECEBIMENTO_CHEQUE_SALDO AFTER INSERT OR UPDATE OF SEQUENCIAL_TITULO_RECEBER, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1,
DESCONTO2 OR DELETE
ON TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE FOR EACH ROW
BEGIN
    TALVO_FIN.PKG_TITULO_RECEBER.ACERTA_RECEBIMENTO(:OLD.SEQUENCIAL_TITULO_RECEBER, :OLD.VALOR_BRUTO,
                                                    :NEW.SEQUENCIAL_TITULO_RECEBER, :NEW.VALOR_BRUTO, :NEW.DATA,
                                                    :NEW.CODIGO_TIPO_BAIXA, :NEW.VALOR_LIQUIDO,
                                                    NVL(:NEW.ACRESCIMO1, 0) + NVL(:NEW.ACRESCIMO2, 0),
                                                    NVL(:NEW.DESCONTO1, 0) + NVL(:NEW.DESCONTO2, 0));
END;
/

-- Either key may be given; the other takes the same number.
CREATE OR REPLACE TRIGGER TALVO_FIN.INSTRUCAO_TITULO_CHAVE BEFORE INSERT ON TALVO_FIN.INSTRUCAO_TITULO FOR EACH ROW
BEGIN
    IF :NEW.SEQUENCIAL_INSTRUCAO_RECEBER IS NULL THEN
        :NEW.SEQUENCIAL_INSTRUCAO_RECEBER := NVL(:NEW.ID_INSTRUCAO_TITULO, TALVO_FIN.SQ_INSTRUCAO_TITULO.NEXTVAL);
    END IF;
    :NEW.ID_INSTRUCAO_TITULO := NVL(:NEW.ID_INSTRUCAO_TITULO, :NEW.SEQUENCIAL_INSTRUCAO_RECEBER);
END;
/

CREATE OR REPLACE TRIGGER TALVO_FIN.INSTRUCAO_TITULO_APLICA AFTER INSERT ON TALVO_FIN.INSTRUCAO_TITULO FOR EACH ROW
BEGIN
    TALVO_FIN.PKG_TITULO_RECEBER.APLICA_INSTRUCAO(:NEW.SEQUENCIAL_TITULO_RECEBER, :NEW.CODIGO_INSTRUCAO_COBRANCA,
                                                  :NEW.COMPLEMENTO, :NEW.SEQ_CONTA_CORRENTE);
END;
/

CREATE OR REPLACE VIEW TALVO_FIN.V_TITULO_RECEBER_ABERTO AS
SELECT T.SEQUENCIAL_TITULO_RECEBER, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, E.CODIGO_ESPECIE, T.NUMERO_TITULO,
       C.RAZAO_SOCIAL DESCRICAO, T.DATA_VENCIMENTO, T.VALOR, T.VALOR_RECEBIDO,
       TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO, T.ACRESCIMO1, T.DESCONTO1,
       TRUNC(SYSDATE) - TRUNC(T.DATA_VENCIMENTO) DIAS_ATRASO, T.DATA_DESCONTO, T.DESCONTO, T.ABATIMENTO,
       T.CODIGO_CLIENTE, T.CODIGO_REPRESENTANTE
  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.ESPECIE_TITULO E, TALVO_FIN.CLIENTE C
 WHERE T.DATA_BAIXA IS NULL
   AND E.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO
   AND C.CODIGO_CLIENTE(+) = T.CODIGO_CLIENTE;

CREATE OR REPLACE PACKAGE BODY TALVO_FIN.PKG_INSTRUCAO_COBRANCA AS
    -- 1 when the session's user may give the instruction.
    FUNCTION PERMISSAO_USUARIO(P_CODIGO_INSTRUCAO NUMBER) RETURN NUMBER IS
        V_LISTADOS NUMBER;
        V_USUARIO NUMBER;
    BEGIN
        SELECT COUNT(*), SUM(CASE WHEN USUARIO = TRIM(USER) THEN 1 ELSE 0 END) INTO V_LISTADOS, V_USUARIO
          FROM TALVO_FIN.INSTRUCAO_COBRANCA_USUARIO
         WHERE CODIGO_INSTRUCAO_COBRANCA = P_CODIGO_INSTRUCAO;
        RETURN CASE WHEN V_LISTADOS = 0 OR V_USUARIO > 0 THEN 1 ELSE 0 END;
    END;
END;
/

-- A receivable title's number is kept beside the title with its company, species, customer and issue date, where the
-- unique key refuses the number of another title of theirs, as the instalments' generator does: a number typed by
-- hand, an invoice that renumbers its titles or two workstations at once give no two titles one number. Until its
-- invoice is numbered, an invoiced title bears its order's number, which is kept apart from the invoices' numbers:
-- the invoice printed before it may take the same number.
CREATE OR REPLACE TRIGGER TALVO_FIN.TITULO_RECEBER_NUMERO_UNICO
AFTER INSERT OR UPDATE OF NUMERO_TITULO, CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_TITULO, CODIGO_CLIENTE, DATA_EMISSAO,
SEQUENCIAL_NOTA_SAIDA OR DELETE ON TALVO_FIN.TITULO_RECEBER FOR EACH ROW
DECLARE
    V_PROVISORIO NUMBER := 0;
    -- The number as it is read: blanks and characters that show nothing do not make another.
    V_NUMERO VARCHAR2(100) := TALVO.NUMERO_CHAVE(:NEW.NUMERO_TITULO);
BEGIN
    IF NOT INSERTING THEN
        DELETE FROM TALVO_FIN.TITULO_RECEBER_NUMERO WHERE SEQUENCIAL_TITULO_RECEBER = :OLD.SEQUENCIAL_TITULO_RECEBER;
    END IF;
    IF NOT DELETING AND V_NUMERO IS NOT NULL THEN
        -- The order's number is the title's up to its instalment's separator, which is no digit.
        IF :NEW.SEQUENCIAL_NOTA_SAIDA IS NOT NULL THEN
            SELECT COUNT(*)
              INTO V_PROVISORIO
              FROM TALVO_MAT.NOTA_SAIDA N, TALVO_VEN.PEDIDO P
             WHERE N.SEQUENCIAL_NOTA_SAIDA = :NEW.SEQUENCIAL_NOTA_SAIDA
               AND N.NOTA_SAIDA IS NULL
               AND P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO
               AND SUBSTR(V_NUMERO, 1, LENGTH(TO_CHAR(P.NUMERO_PEDIDO))) = TO_CHAR(P.NUMERO_PEDIDO)
               AND NVL(INSTR('0123456789', SUBSTR(V_NUMERO, LENGTH(TO_CHAR(P.NUMERO_PEDIDO)) + 1, 1)),
                       0) = 0;
        END IF;
        INSERT INTO TALVO_FIN.TITULO_RECEBER_NUMERO
               (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_TITULO, CODIGO_CLIENTE, DATA_EMISSAO,
                NUMERO_TITULO, PROVISORIO)
        VALUES (:NEW.SEQUENCIAL_TITULO_RECEBER, NVL(:NEW.CODIGO_EMPRESA, 0), NVL(:NEW.SEQUENCIAL_ESPECIE_TITULO, 0),
                NVL(:NEW.CODIGO_CLIENTE, 0), NVL(TRUNC(:NEW.DATA_EMISSAO), TO_DATE('01/01/1900', 'DD/MM/YYYY')),
                V_NUMERO, SIGN(V_PROVISORIO));
    END IF;
END;
/
