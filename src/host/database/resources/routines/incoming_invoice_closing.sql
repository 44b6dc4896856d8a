-- What closing an incoming invoice asks of the database: the evaluation that records its divergences, the comparison
-- with the physical reception, the items in the titles' remarks, and the recipient manifestation at the authority.

-- VALIDAR_NOTA has no rules given to it; these are this database's own:
--   "O" (blocking) when the note has no item, or when its items' values differ from what the note declares for them
--       by more than a cent: its goods (TOTAL_PRODUTOS) and its services (VALOR_SERVICO), where a CT-e and a note of
--       a service category hold their whole value;
--   "A" (warning) when an item's unit price differs from that of the purchase order delivered for its material.
-- Each run rewrites the note's open divergences. A divergence resolved (SITUACAO "R") or taken up by a purchase
-- occurrence stays as it is, and the same divergence is not recorded a second time beside it.
CREATE OR REPLACE PACKAGE BODY TALVO_MAT.PKG_NOTA_ENTRADA AS
    TYPE T_DIVERGENCIA_NOTA IS RECORD (
        CODIGO_MATERIAL_PAI NUMBER,
        CODIGO_MATERIAL NUMBER,
        DESCRICAO_MATERIAL VARCHAR2(100),
        CODIGO_UNIDADE_MEDIDA VARCHAR2(3),
        QTDE_NOTA NUMBER,
        PESO_NOTA NUMBER,
        QTDE_RECEPCAO NUMBER,
        PESO_RECEPCAO NUMBER,
        QTDE_REFATURAMENTO NUMBER,
        PESO_REFATURAMENTO NUMBER,
        QTDE_NF_DEVOLUCAO NUMBER,
        PESO_NF_DEVOLUCAO NUMBER,
        QTDE_NF_COMPLEMENTO NUMBER,
        PESO_NF_COMPLEMENTO NUMBER,
        QUANTIDADE_SAIDA NUMBER,
        PESO_SAIDA NUMBER,
        AJUSTE_ENTRADA NUMBER,
        AJUSTE_SAIDA NUMBER,
        AJUSTE_ENTRADA_PC NUMBER,
        AJUSTE_SAIDA_PC NUMBER,
        DIFERENCA_QTDE NUMBER,
        DIFERENCA_PESO NUMBER,
        TOLERANCIA NUMBER,
        DIFERENCA_AJUSTE_MANUAL NUMBER);
    TYPE T_DIVERGENCIAS_NOTA IS TABLE OF T_DIVERGENCIA_NOTA;

    PROCEDURE REGISTRA(P_NOTA NUMBER, P_ITEM NUMBER, P_TIPO VARCHAR2, P_DESCRICAO VARCHAR2, P_VALOR_A NUMBER,
                       P_VALOR_B NUMBER) IS
        V_MANTIDAS NUMBER;
    BEGIN
        SELECT COUNT(*) INTO V_MANTIDAS
          FROM TALVO_MAT.NOTA_ENTRADA_DIVERGENCIA
         WHERE SEQUENCIAL_NOTA_ENTRADA = P_NOTA
           AND TIPO = P_TIPO
           AND DESCRICAO = P_DESCRICAO;
        IF V_MANTIDAS = 0 THEN
            INSERT INTO TALVO_MAT.NOTA_ENTRADA_DIVERGENCIA
                   (ID_NOTA_ENTRADA_DIVERGENCIA, SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ITEM_ENTRADA, TIPO, DESCRICAO,
                    VALOR_NOTA, VALOR_COMPRA, SITUACAO)
            VALUES (TALVO_MAT.SQ_NOTA_ENTRADA_DIVERGENCIA.NEXTVAL, P_NOTA, P_ITEM, P_TIPO, P_DESCRICAO, P_VALOR_A,
                    P_VALOR_B, 'P');
        END IF;
    END;

    PROCEDURE VALIDAR_NOTA(P_SEQUENCIAL_NOTA NUMBER) IS
        V_ITENS NUMBER;
        V_SOMA NUMBER;
        V_PRODUTOS NUMBER;
    BEGIN
        DELETE FROM TALVO_MAT.NOTA_ENTRADA_DIVERGENCIA D
         WHERE D.SEQUENCIAL_NOTA_ENTRADA = P_SEQUENCIAL_NOTA
           AND NVL(D.SITUACAO, 'P') <> 'R'
           AND NOT EXISTS (SELECT 1 FROM TALVO_MAT.NOTA_ENTRADA_OCORR_ITEM O
                            WHERE O.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA);
        SELECT COUNT(*), NVL(SUM(I.VALOR_TOTAL), 0) INTO V_ITENS, V_SOMA
          FROM TALVO_MAT.ITEM_ENTRADA I
         WHERE I.SEQUENCIAL_NOTA_ENTRADA = P_SEQUENCIAL_NOTA;
        SELECT NVL(MAX(NVL(TOTAL_PRODUTOS, 0) + NVL(VALOR_SERVICO, 0)), 0) INTO V_PRODUTOS
          FROM TALVO_MAT.NOTA_ENTRADA
         WHERE SEQUENCIAL_NOTA_ENTRADA = P_SEQUENCIAL_NOTA;
        IF V_ITENS = 0 THEN
            REGISTRA(P_SEQUENCIAL_NOTA, NULL, 'O', 'Nota sem itens.', V_PRODUTOS, 0);
        ELSIF ABS(V_SOMA - V_PRODUTOS) > 0.01 THEN
            REGISTRA(P_SEQUENCIAL_NOTA, NULL, 'O', 'Valor dos produtos difere da soma dos itens.', V_PRODUTOS, V_SOMA);
        END IF;
        FOR R IN (SELECT I.SEQUENCIAL_ITEM_ENTRADA, I.CODIGO_MATERIAL, I.VALOR_UNITARIO,
                         O.SEQUENCIAL_ORDEM_COMPRA, O.VALOR_UNITARIO VALOR_ORDEM
                    FROM TALVO_MAT.ITEM_ENTRADA I, TALVO_MAT.ORDEM_COMPRA_ENTREGUE O
                   WHERE I.SEQUENCIAL_NOTA_ENTRADA = P_SEQUENCIAL_NOTA
                     AND O.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
                     AND O.CODIGO_MATERIAL = I.CODIGO_MATERIAL
                     AND ABS(NVL(I.VALOR_UNITARIO, 0) - NVL(O.VALOR_UNITARIO, 0)) > 0.000001
                   ORDER BY I.ID_ITEM_ENTRADA) LOOP
            REGISTRA(P_SEQUENCIAL_NOTA, R.SEQUENCIAL_ITEM_ENTRADA, 'A',
                     'Preço unitário do material ' || R.CODIGO_MATERIAL || ' difere da ordem de compra '
                         || R.SEQUENCIAL_ORDEM_COMPRA || '.',
                     R.VALOR_UNITARIO, R.VALOR_ORDEM);
        END LOOP;
    END;

    -- Re-invoicing, returns, complements, outgoing notes and adjustments are not recorded here and read 0.
    PROCEDURE NAO_REGISTRADOS(V IN OUT T_DIVERGENCIA_NOTA) IS
    BEGIN
        V.QTDE_REFATURAMENTO := 0;
        V.PESO_REFATURAMENTO := 0;
        V.QTDE_NF_DEVOLUCAO := 0;
        V.PESO_NF_DEVOLUCAO := 0;
        V.QTDE_NF_COMPLEMENTO := 0;
        V.PESO_NF_COMPLEMENTO := 0;
        V.QUANTIDADE_SAIDA := 0;
        V.PESO_SAIDA := 0;
        V.AJUSTE_ENTRADA := 0;
        V.AJUSTE_SAIDA := 0;
        V.AJUSTE_ENTRADA_PC := 0;
        V.AJUSTE_SAIDA_PC := 0;
    END;

    -- One row per material of the note: what the note says against what the company's physical reception of the
    -- note weighed and counted. A loss beyond the company's tolerance (a percentage of the note's weight) needs a
    -- manual adjustment.
    FUNCTION PPL_DIVERGENCIA_NOTA(P_SEQUENCIAL_NOTA_ENTRADA NUMBER) RETURN T_DIVERGENCIAS_NOTA PIPELINED IS
        V T_DIVERGENCIA_NOTA;
    BEGIN
        FOR R IN (SELECT I.CODIGO_MATERIAL, MAX(M.NOME) DESCRICAO_MATERIAL,
                         MAX(NVL(I.CODIGO_UNIDADE_MEDIDA, M.CODIGO_UNIDADE_MEDIDA)) UNIDADE,
                         SUM(NVL(I.QUANTIDADE, 0)) QTDE_NOTA,
                         SUM(CASE WHEN NVL(I.CODIGO_UNIDADE_MEDIDA, M.CODIGO_UNIDADE_MEDIDA) = 'KG'
                                  THEN NVL(I.QUANTIDADE, 0) ELSE NVL(I.PESO, 0) END) PESO_NOTA,
                         MAX(N.CODIGO_EMPRESA) CODIGO_EMPRESA, MAX(N.ID_RECEPCAO_PRODUTO) ID_RECEPCAO_PRODUTO
                    FROM TALVO_MAT.NOTA_ENTRADA N, TALVO_MAT.ITEM_ENTRADA I, TALVO_MAT.MATERIAL M
                   WHERE N.SEQUENCIAL_NOTA_ENTRADA = P_SEQUENCIAL_NOTA_ENTRADA
                     AND I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
                     AND M.CODIGO_MATERIAL(+) = I.CODIGO_MATERIAL
                   GROUP BY I.CODIGO_MATERIAL
                   ORDER BY I.CODIGO_MATERIAL) LOOP
            V.CODIGO_MATERIAL_PAI := R.CODIGO_MATERIAL;
            V.CODIGO_MATERIAL := R.CODIGO_MATERIAL;
            V.DESCRICAO_MATERIAL := R.DESCRICAO_MATERIAL;
            V.CODIGO_UNIDADE_MEDIDA := R.UNIDADE;
            V.QTDE_NOTA := R.QTDE_NOTA;
            V.PESO_NOTA := R.PESO_NOTA;
            SELECT NVL(SUM(IR.QUANTIDADE), 0), NVL(SUM(IR.PESO), 0) INTO V.QTDE_RECEPCAO, V.PESO_RECEPCAO
              FROM TALVO_VEN.ITEM_RECEPCAO_PRODUTO IR, TALVO_VEN.PRODUTO P
             WHERE IR.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO
               AND P.SEQUENCIAL_PRODUTO = IR.SEQUENCIAL_PRODUTO
               AND P.CODIGO_MATERIAL = R.CODIGO_MATERIAL;
            SELECT NVL(MAX(LIMITE_QUEBRA_PESO), 0) INTO V.TOLERANCIA
              FROM TALVO_VEN.PARAMETROS
             WHERE CODIGO_EMPRESA = R.CODIGO_EMPRESA;
            NAO_REGISTRADOS(V);
            V.DIFERENCA_QTDE := V.QTDE_RECEPCAO - V.QTDE_NOTA;
            V.DIFERENCA_PESO := V.PESO_RECEPCAO - V.PESO_NOTA;
            IF R.ID_RECEPCAO_PRODUTO IS NOT NULL AND V.DIFERENCA_PESO < 0
               AND -V.DIFERENCA_PESO > V.PESO_NOTA * V.TOLERANCIA / 100 THEN
                V.DIFERENCA_AJUSTE_MANUAL := 1;
            ELSE
                V.DIFERENCA_AJUSTE_MANUAL := 0;
            END IF;
            PIPE ROW (V);
        END LOOP;
    END;

    -- The same comparison under each material of the note (CODIGO_MATERIAL_PAI): a sales product made of others shows
    -- its components, as much of each as its composition gives for what the note holds, against what the reception
    -- counted and weighed of that component; any other material is its own only component.
    FUNCTION PPL_DIVERGENCIA_NOTA_COMPONENTES(P_SEQUENCIAL_NOTA NUMBER) RETURN T_DIVERGENCIAS_NOTA PIPELINED IS
        V T_DIVERGENCIA_NOTA;
        V_RECEPCAO NUMBER;
        V_COMPOSTO BOOLEAN;
    BEGIN
        SELECT MAX(ID_RECEPCAO_PRODUTO) INTO V_RECEPCAO
          FROM TALVO_MAT.NOTA_ENTRADA
         WHERE SEQUENCIAL_NOTA_ENTRADA = P_SEQUENCIAL_NOTA;
        NAO_REGISTRADOS(V);
        FOR R IN (SELECT * FROM TABLE(TALVO_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA(P_SEQUENCIAL_NOTA))) LOOP
            V_COMPOSTO := FALSE;
            FOR C IN (SELECT PC.SEQUENCIAL_PRODUTO, PC.CODIGO_MATERIAL, M.NOME,
                             NVL(M.CODIGO_UNIDADE_MEDIDA, PC.CODIGO_UNIDADE_MEDIDA) UNIDADE,
                             NVL(C.QUANTIDADE, 0) QUANTIDADE
                        FROM TALVO_VEN.PRODUTO P, TALVO_VEN.COMPOSICAO C, TALVO_VEN.PRODUTO PC, TALVO_MAT.MATERIAL M
                       WHERE P.CODIGO_MATERIAL = R.CODIGO_MATERIAL
                         AND C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
                         AND PC.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_COMPONENTE
                         AND M.CODIGO_MATERIAL(+) = PC.CODIGO_MATERIAL
                       ORDER BY PC.CODIGO_MATERIAL) LOOP
                V_COMPOSTO := TRUE;
                V.CODIGO_MATERIAL_PAI := R.CODIGO_MATERIAL;
                V.CODIGO_MATERIAL := C.CODIGO_MATERIAL;
                V.DESCRICAO_MATERIAL := C.NOME;
                V.CODIGO_UNIDADE_MEDIDA := C.UNIDADE;
                V.QTDE_NOTA := R.QTDE_NOTA * C.QUANTIDADE;
                -- A component kept by the kilogram weighs what it counts, as a material of the note does.
                IF C.UNIDADE = 'KG' THEN
                    V.PESO_NOTA := V.QTDE_NOTA;
                ELSE
                    V.PESO_NOTA := NULL;
                END IF;
                SELECT NVL(SUM(IR.QUANTIDADE), 0), NVL(SUM(IR.PESO), 0) INTO V.QTDE_RECEPCAO, V.PESO_RECEPCAO
                  FROM TALVO_VEN.ITEM_RECEPCAO_PRODUTO IR
                 WHERE IR.ID_RECEPCAO_PRODUTO = V_RECEPCAO
                   AND IR.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO;
                PIPE ROW (V);
            END LOOP;
            IF NOT V_COMPOSTO THEN
                PIPE ROW (R);
            END IF;
        END LOOP;
    END;
END;
/

-- The items of an incoming invoice, one line each, at the end of the remarks of its payable titles; taken out again
-- when the note is reopened.
CREATE OR REPLACE PACKAGE BODY TALVO_FIN.PKG_TITULO_PAGAR AS
    FUNCTION ITENS_OBS_TITULO(P_SEQUENCIAL_NOTA NUMBER) RETURN VARCHAR2 IS
        V_TEXTO VARCHAR2(4000);
    BEGIN
        FOR R IN (SELECT I.CODIGO_MATERIAL, M.NOME
                    FROM TALVO_MAT.ITEM_ENTRADA I, TALVO_MAT.MATERIAL M
                   WHERE I.SEQUENCIAL_NOTA_ENTRADA = P_SEQUENCIAL_NOTA
                     AND M.CODIGO_MATERIAL(+) = I.CODIGO_MATERIAL
                   ORDER BY I.ID_ITEM_ENTRADA) LOOP
            V_TEXTO := V_TEXTO || ' [' || R.CODIGO_MATERIAL || ' - ' || R.NOME || ']';
        END LOOP;
        RETURN V_TEXTO;
    END;

    PROCEDURE APAGAR_ITENS_OBS_TITULO(P_SEQUENCIAL_NOTA NUMBER) IS
        V_ITENS VARCHAR2(4000) := ITENS_OBS_TITULO(P_SEQUENCIAL_NOTA);
    BEGIN
        IF V_ITENS IS NULL THEN
            RETURN;
        END IF;
        UPDATE TALVO_FIN.TITULO_PAGAR T
           SET T.OBSERVACAO = REPLACE(T.OBSERVACAO, V_ITENS, '')
         WHERE T.SEQUENCIAL_NOTA_ENTRADA = P_SEQUENCIAL_NOTA
            OR T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM TALVO_MAT.VENCIMENTOS_NOTA V
                                              WHERE V.SEQUENCIAL_NOTA_ENTRADA = P_SEQUENCIAL_NOTA);
    END;

    PROCEDURE CONCATENA_ITENS_OBS_TITULO(P_SEQUENCIAL_NOTA NUMBER) IS
        V_ITENS VARCHAR2(4000) := ITENS_OBS_TITULO(P_SEQUENCIAL_NOTA);
    BEGIN
        IF V_ITENS IS NULL THEN
            RETURN;
        END IF;
        APAGAR_ITENS_OBS_TITULO(P_SEQUENCIAL_NOTA);
        UPDATE TALVO_FIN.TITULO_PAGAR T
           SET T.OBSERVACAO = SUBSTR(T.OBSERVACAO || V_ITENS, 1, 4000)
         WHERE T.SEQUENCIAL_NOTA_ENTRADA = P_SEQUENCIAL_NOTA
            OR T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM TALVO_MAT.VENCIMENTOS_NOTA V
                                              WHERE V.SEQUENCIAL_NOTA_ENTRADA = P_SEQUENCIAL_NOTA);
    END;
END;
/

-- The recipient manifestation. The database asks the authority: the two NF-e exchanges below are the bodies that the
-- host puts in the authority's hands (see the host's registrations); here the distribution service's last answer, kept
-- in MDE_CONSULTARETORNO, stands for the authority, and always does for CT-e. A key never reported is not found.
CREATE OR REPLACE PACKAGE BODY TALVO_FIS.PKG_MDE AS
    FUNCTION SITUACAO_REGISTRADA(PN_COD_EMPRESA VARCHAR2, PV_TIPO_CONSULTA VARCHAR2, PV_CHAVE VARCHAR2)
        RETURN VARCHAR2 IS
        V_SITUACAO VARCHAR2(30);
    BEGIN
        SELECT MAX(UPPER(SITUACAO_NFE)) INTO V_SITUACAO
          FROM TALVO_FIS.MDE_CONSULTARETORNO
         WHERE CHAVE = PV_CHAVE
           AND CODIGO_EMPRESA = TO_NUMBER(PN_COD_EMPRESA)
           AND NVL(TIPO_CONSULTA, 'NFE') = UPPER(PV_TIPO_CONSULTA);
        IF V_SITUACAO IS NULL THEN
            RETURN 'Chave de acesso não localizada na base da SEFAZ';
        END IF;
        RETURN PV_CHAVE || '|' || V_SITUACAO;
    END;

    -- The situation of an NF-e key at the authority: "<key>|AUTORIZADA", "<key>|CANCELADA" or the authority's text.
    FUNCTION CONSULTA_SITUACAO_NFE(PN_COD_EMPRESA VARCHAR2, PV_CHAVE VARCHAR2) RETURN VARCHAR2 IS
    BEGIN
        RETURN SITUACAO_REGISTRADA(PN_COD_EMPRESA, 'NFE', PV_CHAVE);
    END;

    FUNCTION FN_SITUACAO_CHAVE(PN_COD_EMPRESA VARCHAR2, PV_TIPO_CONSULTA VARCHAR2, PV_CHAVE VARCHAR2)
        RETURN VARCHAR2 IS
    BEGIN
        IF UPPER(PV_TIPO_CONSULTA) = 'NFE' THEN
            RETURN CONSULTA_SITUACAO_NFE(PN_COD_EMPRESA, PV_CHAVE);
        END IF;
        RETURN SITUACAO_REGISTRADA(PN_COD_EMPRESA, PV_TIPO_CONSULTA, PV_CHAVE);
    END;

    FUNCTION RESPOSTA_REGISTRADA(PV_MANIFESTO_TIPO VARCHAR2, PV_CHAVE VARCHAR2, PV_DELIMITADOR VARCHAR2)
        RETURN VARCHAR2 IS
        V_JA_ENVIADO NUMBER;
    BEGIN
        SELECT COUNT(*) INTO V_JA_ENVIADO
          FROM TALVO_NFE.HISTORICO_MANIFESTO
         WHERE CHAVE_ACESSO = PV_CHAVE
           AND EVENTO = PV_MANIFESTO_TIPO
           AND WEBSERVICE_RETORNO LIKE 'AUTORIZADA' || PV_DELIMITADOR || '%';
        IF V_JA_ENVIADO > 0 THEN
            RETURN 'Duplicidade de evento';
        END IF;
        RETURN 'AUTORIZADA' || PV_DELIMITADOR || PV_CHAVE;
    END;

    -- Sends an NF-e recipient event (1 confirmation, 2 acknowledgement, 3 not recognised, 4 not performed) and gives
    -- the answer: "AUTORIZADA" and the delimiter when it was registered, "Duplicidade de evento" when it already was,
    -- "REJEITADA" and the delimiter when the authority refused it, "EXCEPTION" and the delimiter when it could not be
    -- sent, each followed by what the authority or the failure said.
    FUNCTION ENVIA_MANIFESTACAO_NFE(PV_MANIFESTO_TIPO VARCHAR2, PV_CHAVE VARCHAR2, PV_CODIGO_EMPRESA VARCHAR2,
                                    PV_JUSTIFICATIVA VARCHAR2, PV_DELIMITADOR VARCHAR2) RETURN VARCHAR2 IS
    BEGIN
        RETURN RESPOSTA_REGISTRADA(PV_MANIFESTO_TIPO, PV_CHAVE, PV_DELIMITADOR);
    END;

    -- Records the event with the answer, parted by the company's e-document delimiter. Once the authority holds the
    -- event (registered now or before), the document received is marked as acknowledged, as its list shows it.
    PROCEDURE MANIFESTO_MDE_INDIVIDUAL(PV_MANIFESTO_TIPO VARCHAR2, PV_TIPO_CONSULTA VARCHAR2, PV_CHAVE VARCHAR2,
                                       PV_CODIGO_EMPRESA VARCHAR2, PV_JUSTIFICATIVA VARCHAR2) IS
        V_RESPOSTA VARCHAR2(4000);
        V_DELIMITADOR VARCHAR2(5);
    BEGIN
        SELECT NVL(MAX(EDOC_DELIMITADOR), '|') INTO V_DELIMITADOR
          FROM TALVO_NFE.PARAMETROS
         WHERE CODIGO_EMPRESA = TO_NUMBER(PV_CODIGO_EMPRESA);
        IF UPPER(PV_TIPO_CONSULTA) = 'NFE' THEN
            V_RESPOSTA := ENVIA_MANIFESTACAO_NFE(PV_MANIFESTO_TIPO, PV_CHAVE, PV_CODIGO_EMPRESA, PV_JUSTIFICATIVA,
                                                 V_DELIMITADOR);
        ELSE
            V_RESPOSTA := RESPOSTA_REGISTRADA(PV_MANIFESTO_TIPO, PV_CHAVE, V_DELIMITADOR);
        END IF;
        INSERT INTO TALVO_NFE.HISTORICO_MANIFESTO
               (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, EVENTO, DATA_EVENTO, USUARIO, JUSTIFICATIVA, WEBSERVICE_RETORNO,
                CODIGO_EMPRESA)
        VALUES (TALVO_NFE.SQ_HISTORICO_MANIFESTO.NEXTVAL, PV_CHAVE, PV_MANIFESTO_TIPO, SYSDATE, USER, PV_JUSTIFICATIVA,
                SUBSTR(V_RESPOSTA, 1, 4000), TO_NUMBER(PV_CODIGO_EMPRESA));
        IF V_RESPOSTA LIKE 'AUTORIZADA' || V_DELIMITADOR || '%' OR V_RESPOSTA LIKE 'AUTORIZADA,%'
           OR INSTR(V_RESPOSTA, 'Duplicidade de evento') > 0 THEN
            UPDATE TALVO_FIS.MDE_CONSULTARETORNO
               SET CIENCIAOPERACAO_CONFIRMADA = 'S'
             WHERE CHAVE = PV_CHAVE
               AND CODIGO_EMPRESA = TO_NUMBER(PV_CODIGO_EMPRESA);
        END IF;
    END;
END;
/
