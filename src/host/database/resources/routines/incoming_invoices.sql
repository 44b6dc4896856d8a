-- Incoming invoices: the session's incoming-invoice mark, own numbering, and the captions of situations.

CREATE OR REPLACE PACKAGE BODY TALVO_MAT.PKG_NOTA_ENTRADA AS
    -- 1 while the session works in the incoming-invoice screens; the database's triggers of supply notes read it.
    G_NOTA_SUPRIMENTO NUMBER := 0;

    PROCEDURE SET_NOTA_SUPRIMENTO(P_VALOR NUMBER) IS
    BEGIN
        G_NOTA_SUPRIMENTO := NVL(P_VALOR, 0);
    END;

    FUNCTION GET_NOTA_SUPRIMENTO RETURN NUMBER IS
    BEGIN
        RETURN G_NOTA_SUPRIMENTO;
    END;

    -- 1 when another incoming invoice of the company complements this one, so that its costs are shared.
    FUNCTION VERIFICANOTAREFERENCIADA(P_SEQUENCIAL_NOTA_ENTRADA NUMBER) RETURN NUMBER IS
        V_QUANTOS NUMBER;
    BEGIN
        SELECT COUNT(*) INTO V_QUANTOS
          FROM TALVO_MAT.NOTA_ENTRADA N, TALVO_MAT.NOTA_ENTRADA C
         WHERE N.SEQUENCIAL_NOTA_ENTRADA = P_SEQUENCIAL_NOTA_ENTRADA
           AND C.CODIGO_EMPRESA = N.CODIGO_EMPRESA
           AND C.NOTA_COMPLEMENTO = N.NOTA_ENTRADA
           AND C.SERIE_COMPLEMENTO = N.SERIE
           AND C.SEQUENCIAL_NOTA_ENTRADA <> N.SEQUENCIAL_NOTA_ENTRADA;
        RETURN SIGN(V_QUANTOS);
    END;
END;
/

-- The next own number of an entry note of the company, without using it up: it is asked for when the category is
-- chosen and again at the first save. Own numbers are those of the notes whose category prints them; the note types
-- ("NE" an entry note, "DS" a return, "NEP" a rural producer's NF-e) share one sequence.
CREATE OR REPLACE FUNCTION TALVO_MAT.GERAR_NUMERO_NFE(P_CODIGO_EMPRESA NUMBER, P_TIPO_NOTA VARCHAR2) RETURN NUMBER IS
    V_ULTIMO NUMBER;
BEGIN
    SELECT NVL(MAX(N.NOTA_ENTRADA), 0) INTO V_ULTIMO
      FROM TALVO_MAT.NOTA_ENTRADA N, TALVO_MAT.CATEGORIA_NOTA_ENTRADA C
     WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
       AND C.IMPRIME_NOTA_DEVOLUCAO = 1
       AND N.CODIGO_EMPRESA = P_CODIGO_EMPRESA;
    RETURN V_ULTIMO + 1;
END;
/

-- The caption and the colour of a situation box of the incoming-invoice list, by the code the list sends.
CREATE OR REPLACE PROCEDURE TALVO_NFE.DESCRICAO_SITUACAO_TELAS(SITUACAO IN OUT VARCHAR2, COR_LABEL OUT VARCHAR2) IS
    V_CODIGO VARCHAR2(1) := SITUACAO;
BEGIN
    SITUACAO := CASE V_CODIGO
                    WHEN 'D' THEN '* Abertas'
                    WHEN 'I' THEN '* Divergentes'
                    WHEN 'V' THEN '* Advertências'
                    WHEN 'C' THEN '* Canceladas'
                    WHEN 'R' THEN '* Denegadas'
                    WHEN 'F' THEN '* Fechadas'
                    WHEN 'O' THEN '* Ag. Análise'
                    WHEN 'L' THEN '* Analisado'
                END;
    COR_LABEL := CASE V_CODIGO
                     WHEN 'D' THEN 'clBlue'
                     WHEN 'I' THEN 'clRed'
                     WHEN 'V' THEN 'clOlive'
                     WHEN 'C' THEN 'clGray'
                     WHEN 'R' THEN 'clMaroon'
                     WHEN 'F' THEN 'clGreen'
                     WHEN 'O' THEN 'clPurple'
                     WHEN 'L' THEN 'clTeal'
                     ELSE 'clBlack'
                 END;
END;
/

-- A rural property, with the entity that owns it: the cattle farmer's, or that of the customer whose farm it is.
CREATE OR REPLACE VIEW TALVO_VEN.V_PROPRIEDADE_RURAL AS
SELECT P.ID_PROPRIEDADE_RURAL, P.DESCRICAO, P.ID_PECUARISTA, P.CNPJ_PROPRIEDADE, P.CEP, P.INSCRICAO_ESTADUAL,
       P.INSCRICAO_PRODUTOR, P.ENDERECO, NVL(PC.ID_ENTIDADE, C.ID_ENTIDADE) ID_ENTIDADE
  FROM TALVO_PEC.PROPRIEDADE_RURAL P, TALVO_PEC.PECUARISTA PC, TALVO_FIN.CLIENTE C
 WHERE PC.ID_PECUARISTA(+) = P.ID_PECUARISTA
   AND C.CODIGO_CLIENTE(+) = P.CODIGO_CLIENTE;

CREATE OR REPLACE VIEW TALVO_FIS.V_TIPO_LIGACAO AS
SELECT T.CODIGO, T.DESCRICAO FROM TALVO_FIS.TIPO_LIGACAO T;

CREATE OR REPLACE VIEW TALVO_FIS.V_GRUPO_TENSAO AS
SELECT G.CODIGO, G.DESCRICAO FROM TALVO_FIS.GRUPO_TENSAO G;

-- The delivered orders of a note, with what the order says of itself: its document number, issue date, value and
-- company. A row that names its order only by the sequential takes the order's year and number from it.
CREATE OR REPLACE VIEW TALVO_MAT.V_ORDEM_COMPRA_ENTREGUE AS
SELECT O.ID_ORDEM_COMPRA_ENTREGUE, O.SEQUENCIAL_NOTA_ENTRADA, O.SEQUENCIAL_ORDEM_COMPRA,
       NVL(O.ANO_ORDEM_COMPRA, C.ANO_ORDEM_COMPRA) ANO_ORDEM_COMPRA,
       NVL(O.NUMERO_ORDEM_COMPRA, C.NUMERO_ORDEM_COMPRA) NUMERO_ORDEM_COMPRA, C.NUMERO_ORDEM,
       NVL(C.DATA_EMISSAO, O.DATA_EMISSAO) DATA_EMISSAO, C.VALOR_TOTAL, C.CODIGO_EMPRESA, C.CODIGO_FORNECEDOR,
       O.CODIGO_MATERIAL, O.QUANTIDADE, O.VALOR_UNITARIO, C.ANO_PROCESSO, C.NUMERO_PROCESSO, C.CODIGO_EMPENHO
  FROM TALVO_MAT.ORDEM_COMPRA_ENTREGUE O
  LEFT JOIN TALVO_MAT.ORDEM_COMPRA C
    ON C.SEQUENCIAL_ORDEM_COMPRA = O.SEQUENCIAL_ORDEM_COMPRA
    OR (O.SEQUENCIAL_ORDEM_COMPRA IS NULL AND C.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA
        AND C.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA);
