-- The cargo manifest as its TX2 text reads it, and the kinds of a freight payment's component.

CREATE OR REPLACE VIEW TALVO_FIS.V_MDFE AS
SELECT M.*, M.QUANTIDADE_CTE TOTAL_QUANTIDADE_CTE, M.QUANTIDADE_CT TOTAL_QUANTIDADE_CT,
       M.QUANTIDADE_NFE TOTAL_QUANTIDADE_NFE, M.QUANTIDADE_NF TOTAL_QUANTIDADE_NF
  FROM TALVO_FIS.MDFE M;

-- The component types of the manifest's layout.
CREATE OR REPLACE VIEW TALVO_FIS.V_TIPO_COMPONENTE_FRETE AS
SELECT 1 CODIGO, 'Vale Pedágio' DESCRICAO FROM DUAL
UNION ALL SELECT 2, 'Impostos, taxas e contribuições' FROM DUAL
UNION ALL SELECT 3, 'Despesas (bancárias, meios de pagamento, outras)' FROM DUAL
UNION ALL SELECT 4, 'Frete' FROM DUAL
UNION ALL SELECT 99, 'Outros' FROM DUAL;

-- The second bar code of a note printed in security-form contingency. Nobody has written it here.
CREATE OR REPLACE FUNCTION TALVO_NFE.CHAVE_ACESSO_CONTINGENCIA(P_ID_NOTA_FISCAL NUMBER) RETURN VARCHAR2 IS
BEGIN
    RAISE_APPLICATION_ERROR(-20001, 'TALVO_NFE.CHAVE_ACESSO_CONTINGENCIA não está disponível nesta base.');
END;
/
