-- What the XML import of incoming invoices asks of the database about a supplier's advances.

CREATE OR REPLACE PACKAGE BODY TALVO_FIN.PKG_TITULO_PAGAR AS
    -- What the advance has already paid of other titles.
    FUNCTION VALORCOMPENSACAOADIANTAMENTO(P_TITULO NUMBER) RETURN NUMBER IS
        V_VALOR NUMBER;
    BEGIN
        SELECT NVL(SUM(VALOR_PAGO), 0) INTO V_VALOR
          FROM TALVO_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO
         WHERE SEQUENCIAL_TITULO_ADIANTAMENTO = P_TITULO;
        RETURN V_VALOR;
    END;
END;
/

CREATE OR REPLACE PACKAGE BODY TALVO_FIN.PKG_ADIANTAMENTO_FORNECEDOR AS
    -- What the receivable titles that reimburse the advance have come to.
    FUNCTION VALOR_RESSARCIMENTO(P_ADIANTAMENTO NUMBER) RETURN NUMBER IS
        V_VALOR NUMBER;
    BEGIN
        SELECT NVL(SUM(T.VALOR), 0) INTO V_VALOR
          FROM TALVO_FIN.ADIANTAMENTO_RESARCIMENTO R, TALVO_FIN.TITULO_RECEBER T
         WHERE R.ID_ADIANTAMENTO_FORNECEDOR = P_ADIANTAMENTO
           AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER;
        RETURN V_VALOR;
    END;
END;
/

CREATE OR REPLACE PACKAGE BODY TALVO_FIS.PKG_MDE AS
    -- The authority's whole answer to the situation query of a key, PV_TIPO_CONSULTA 'NFE' (retConsSitNFe) or 'CTE'
    -- (retConsSitCTe), with the protocol that it keeps of the document. Only the authority knows it: the host puts
    -- this in its hands, and without one nothing can be asked.
    FUNCTION FN_CONSULTA_SITUACAO_DFE(PN_COD_EMPRESA NUMBER, PV_TIPO_CONSULTA VARCHAR2, PV_CHAVE VARCHAR2)
        RETURN CLOB IS
    BEGIN
        RAISE_APPLICATION_ERROR(-20001, 'Não há comunicação com a SEFAZ para consultar a situação da chave ' ||
                                        PV_CHAVE || '.');
    END;

    -- Asks for a document's XML: the distribution job runs, and stores what the authority hands out; the row is
    -- marked as downloaded once its XML is stored.
    PROCEDURE PR_EXPORTA_XML(PN_CODIGO_EMPRESA NUMBER, PV_TIPO_CONSULTA VARCHAR2, PV_DHEMI DATE, PV_NNF VARCHAR2,
                             PV_CHAVE VARCHAR2, PV_NSU VARCHAR2, PV_HANDLE VARCHAR2) IS
    BEGIN
        PR_DISTRIBUICAO_DFE(PN_CODIGO_EMPRESA);
        UPDATE TALVO_FIS.MDE_CONSULTARETORNO R
           SET XML_DOWNLOAD = 'S'
         WHERE R.CHAVE = PV_CHAVE
           AND R.CODIGO_EMPRESA = PN_CODIGO_EMPRESA
           AND EXISTS (SELECT 1 FROM TALVO_FIS.MDE_XMLNFE X WHERE X.CHAVE = PV_CHAVE AND X.ARQUIVO_XML IS NOT NULL);
    END;
END;
/

-- The units in which a material is bought, with the factor to its own unit.
CREATE OR REPLACE VIEW TALVO_MAT.V_CONVERSAO_UNIDADE AS
SELECT CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO
  FROM TALVO_MAT.CONVERSAO_UNIDADE;

CREATE OR REPLACE PACKAGE BODY TALVO_PCP.PKG_ORDEM_TRANSFERENCIA AS
    -- The boxes that a transfer order still expects of a note's materials. No transfer order of the sample company
    -- waits for an incoming invoice, so nothing changes.
    PROCEDURE ATUALIZA_QTDE_CX_NOTA_ENTRADA(P_SEQUENCIAL_NOTA_ENTRADA NUMBER) IS
    BEGIN
        NULL;
    END;
END;
/
