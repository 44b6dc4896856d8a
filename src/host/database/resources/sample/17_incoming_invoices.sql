-- Incoming invoices: document models, entry categories, the list's parameters and notes in every situation.

UPDATE TALVO_FIS.MODELO_DOCUMENTO_EFD SET ELETRONICO = 0, ESPECIE_PADRAO = 'NF', SERIE_PADRAO = '1' WHERE CODIGO = '01';
UPDATE TALVO_FIS.MODELO_DOCUMENTO_EFD SET ELETRONICO = 1, ESPECIE_PADRAO = 'NFE', SERIE_PADRAO = '1' WHERE CODIGO = '55';
UPDATE TALVO_FIS.MODELO_DOCUMENTO_EFD SET ELETRONICO = 1, ESPECIE_PADRAO = 'CTE', SERIE_PADRAO = '1', FORMATO_SERIE = '000'
 WHERE CODIGO = '57';
UPDATE TALVO_FIS.MODELO_DOCUMENTO_EFD SET ELETRONICO = 1, ESPECIE_PADRAO = 'NFCE' WHERE CODIGO = '65';

INSERT INTO TALVO_MAT.MODALIDADE_TRANSPORTE (ID_MODALIDADE_TRANSPORTE, CODIGO_MODALIDADE_TRANSPORTE, DESCRICAO_MODALIDADE_TRANSP, UTILIZA_PLACA)
SELECT 1, '01', 'Rodoviário', 1 FROM DUAL UNION ALL
SELECT 2, '04', 'Aéreo', 0 FROM DUAL;

-- 1 a purchase of cattle and supplies, 2 a customer's return that asks for its occurrence bulletin, 3 freight on
-- purchases (CT-e, paid by the buyer, by road), 4 a complement of a purchase, 5 an expense contract's instalment,
-- 6 a rural producer's NF-e that the company prints and numbers itself. Cattle arrive by truck, so a purchase records its
-- transport.
INSERT INTO TALVO_MAT.CATEGORIA_NOTA_ENTRADA
       (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA, DEVOLUCAO, FRETE, IMPRIME_NOTA_DEVOLUCAO, NOTA_COMPLEMENTO,
        SOLICITAR_BOLETIM_OCORRENCIA, CONTRATO_DESPESA, NFE_PRODUTOR_RURAL, OBRIGATORIO_ORDEM_COMPRA, LIVRO_FISCAL,
        CONTABILIZAR, ID_MODELO_DOCUMENTO_EFD, TIPO_FRETE, ID_MODALIDADE_TRANSPORTE, ATUALIZA_ESTOQUE_ENTRADA)
SELECT 1, 'Compra de matéria-prima e insumos', 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, NULL, NULL, 'S' FROM DUAL UNION ALL
SELECT 2, 'Devolução de venda', 1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 2, NULL, NULL, 'S' FROM DUAL UNION ALL
SELECT 3, 'Frete sobre compras', 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 3, 'F', 1, 'N' FROM DUAL UNION ALL
SELECT 4, 'Complemento de preço de compra', 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 2, NULL, NULL, 'N' FROM DUAL UNION ALL
SELECT 5, 'Contrato de despesa', 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 1, NULL, NULL, 'N' FROM DUAL UNION ALL
SELECT 6, 'NF-e de produtor rural', 1, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 2, NULL, NULL, 'S' FROM DUAL;

UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET REGISTRO_88_GRF = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1;
-- Goods, returns, expense contracts and producer invoices move stock; freight and price complements do not.
UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '1' WHERE SEQUENCIAL_CATEGORIA_ENTRADA IN (1, 2, 5, 6);
UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '0' WHERE SEQUENCIAL_CATEGORIA_ENTRADA IN (3, 4);

INSERT INTO TALVO_MAT.NOTA_ENTRADA_PARAMETROS
       (CODIGO_EMPRESA, MASCARA_NUMERO_DOCUMENTO, PERMITE_VARIAS_ORDENS_COMPRA, UTILIZA_CONSOLE_DIVERGENCIA)
SELECT 1, NULL, 1, 1 FROM DUAL UNION ALL
SELECT 2, NULL, 1, 0 FROM DUAL;

-- Neither company reimburses returns by itself, and anyone with the right may write divergences off.
INSERT INTO TALVO_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, RESSARCIMENTO_AUTOMATICO, PERMITE_BAIXAR_DIVERGENCIA_NE)
SELECT 1, 'N', 0 FROM DUAL UNION ALL
SELECT 2, 'N', 0 FROM DUAL;

INSERT INTO TALVO_GER.GRUPO_WORKFLOW (ID_GRUPO_WORKFLOW, DESCRICAO, ID_TABELA_BASE, ATIVO)
VALUES (1, 'Aprovação de divergências de compra', 1, 0);

-- The notes, of the supplier 401 unless said otherwise. Number, series and situation:
-- 1801/1 open with its NF-e key, 1802/1 divergent, 1803/1 with warnings, 1804/1 awaiting analysis, 1805/1 analysed,
-- 1790/1 closed, 1791/1 closed by writing its warnings off, 7733/2 (supplier 402) denied, 1205/1 cancelled a year
-- ago, 1700/1 open but entered 90 days ago, and 55/1 a return of customer 104. The key of 1801 bears the year and month
-- of its emission, as the authority's keys do, so that the editor accepts it.
INSERT INTO TALVO_MAT.NOTA_ENTRADA
       (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_CLIENTE,
        NOTA_ENTRADA, SERIE, ESPECIE, ID_MODELO_DOCUMENTO_EFD, DATA_EMISSAO, DATA_ENTRADA, SITUACAO, ORIGEM,
        CODIGO_INDICE, TOTAL_PRODUTOS, VALOR_TOTAL, SENHA, CONFERIDA, CHAVE_ACESSO_NFE, IMPORTADA)
SELECT 101, 1, 1, 401, NULL, 1801, '1', 'NFE', 2, TRUNC(SYSDATE) - 3, TRUNC(SYSDATE) - 2, 'A', 'M', 1, 48250, 48250,
       4101, 'N', K.CHAVE || TALVO_NFE.DIGITO_CHAVE_ACESSO(K.CHAVE), 0
  FROM (SELECT '50' || TO_CHAR(TRUNC(SYSDATE) - 3, 'YYMM') || '57913026000148' || '55' || '001' || '000001801' || '1'
               || '31415926' CHAVE
          FROM DUAL) K UNION ALL
SELECT 102, 1, 1, 401, NULL, 1802, '1', 'NFE', 2, TRUNC(SYSDATE) - 6, TRUNC(SYSDATE) - 5, 'D', 'M', 1, 12400, 12400,
       4102, 'N', NULL, 0 FROM DUAL UNION ALL
SELECT 103, 1, 1, 402, NULL, 1803, '1', 'NF', 1, TRUNC(SYSDATE) - 8, TRUNC(SYSDATE) - 7, 'V', 'M', 1, 3180, 3180,
       4103, 'N', NULL, 0 FROM DUAL UNION ALL
SELECT 104, 1, 1, 401, NULL, 1804, '1', 'NF', 1, TRUNC(SYSDATE) - 10, TRUNC(SYSDATE) - 9, 'O', 'M', 1, 9600, 9600,
       4104, 'N', NULL, 0 FROM DUAL UNION ALL
SELECT 105, 1, 1, 402, NULL, 1805, '1', 'NF', 1, TRUNC(SYSDATE) - 12, TRUNC(SYSDATE) - 11, 'L', 'M', 1, 1870, 1870,
       4105, 'N', NULL, 0 FROM DUAL UNION ALL
SELECT 106, 1, 1, 401, NULL, 1790, '1', 'NF', 1, TRUNC(SYSDATE) - 20, TRUNC(SYSDATE) - 19, 'F', 'M', 1, 25300, 25300,
       4106, 'S', NULL, 0 FROM DUAL UNION ALL
SELECT 107, 1, 1, 402, NULL, 1791, '1', 'NF', 1, TRUNC(SYSDATE) - 15, TRUNC(SYSDATE) - 14, 'V', 'M', 1, 2240, 2240,
       4107, 'S', NULL, 0 FROM DUAL UNION ALL
SELECT 108, 1, 1, 402, NULL, 7733, '2', 'NFE', 2, TRUNC(SYSDATE) - 4, TRUNC(SYSDATE) - 4, 'R', 'M', 1, 5120, 5120,
       4108, 'N', '35251244068371000180550020000077331161803398', 0 FROM DUAL UNION ALL
SELECT 109, 1, 1, 401, NULL, 1205, '1', 'NFE', 2, ADD_MONTHS(TRUNC(SYSDATE), -12) - 1, ADD_MONTHS(TRUNC(SYSDATE), -12),
       'C', 'M', 1, 17650, 17650, 4109, 'N', '50241257913026000148550010000012051271828183', 0 FROM DUAL UNION ALL
SELECT 110, 1, 1, 401, NULL, 1700, '1', 'NF', 1, TRUNC(SYSDATE) - 91, TRUNC(SYSDATE) - 90, 'A', 'M', 1, 6100, 6100,
       4110, 'N', NULL, 0 FROM DUAL UNION ALL
SELECT 111, 1, 2, NULL, 104, 55, '1', 'NFE', 2, TRUNC(SYSDATE) - 1, TRUNC(SYSDATE) - 1, 'A', 'M', 1, 629, 629,
       4111, 'N', NULL, 0 FROM DUAL;

UPDATE TALVO_MAT.NOTA_ENTRADA
   SET USUARIO_BAIXA_DIVERGENCIA = 'GERENTE', DATA_BAIXA_DIVERGENCIA = TRUNC(SYSDATE) - 13,
       JUSTIFICATIVA_BAIXA_DIVERGEN = 'Diferença de preço acordada com o fornecedor.'
 WHERE SEQUENCIAL_NOTA_ENTRADA = 107;

UPDATE TALVO_MAT.NOTA_ENTRADA SET SITUACAO_ANTERIOR = 'D' WHERE SEQUENCIAL_NOTA_ENTRADA = 104;

-- The cattle of the open note were weighed at the company's scale, a day before the note was entered.
INSERT INTO TALVO_VEN.RECEPCAO_PRODUTO
       (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, NUMERO_NOTA_ENTRADA, SERIE, ID_ENTIDADE, DATA, TIPO_DOCUMENTO, FINALIZADA)
VALUES (11, 1, 1801, '1', 5401, TRUNC(SYSDATE) - 3, 'N', 0);

-- The note with warnings holds the boxes bought at 31,80 under an order of 31,50 the box, bought within the state for
-- industrialisation, its ICMS taxed in full at 18 %, and stored as the item editor saves it, so that it opens
-- unchanged.
INSERT INTO TALVO_MAT.ITEM_ENTRADA
       (ID_ITEM_ENTRADA, SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE,
        CODIGO_UNIDADE_MEDIDA, VALOR_UNITARIO, VALOR_TOTAL, CODIGO_ALMOXARIFADO, QUANTIDADE_CONVERSAO, QUANTIDADE_UND,
        UNIDADE_ENTRADA, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, UTILIZACAO, NCM, QUANTIDADE_CONFERIDA, DESCONTO_NOTA,
        DESPESAS_ACESSORIAS, VALOR_IPI, PERCENTUAL_DESCONTO, VALOR_DESCONTO, PERCENTUAL_ACRESCIMO, VALOR_ACRESCIMO,
        CODIGO_NATUREZA_OPERACAO, CODIGO_BASE_CREDITO, CODIGO_TIPO_CREDITO, CODIGO_SITUACAO_TRIBUTARIA, ICMS,
        ALIQUOTA_ICMS_NFE, REDUCAO_ICMS, BASE_CALCULO_ICMS, VALOR_ICMS_NFE, ALIQUOTA_DESONERACAO, VALOR_DESONERACAO,
        IMPRIME_OBS_ALIQUOTA_ICMS, IMPRIME_OBS_ALIQUOTA_REDUCAO, IMPRIME_OBS_BASE_CALCULO_ICMS, IMPRIME_OBS_VALOR_ICMS,
        BASE_DIFERENCIAL_ALIQUOTA, VALOR_DIFERENCIAL_ALIQUOTA, PERCENTUAL_INDICE_MISTURA, BASE_CALCULO_ICMS_ST,
        ALIQUOTA_ICMS_ST, ALIQUOTA_REDUCAO_ICMS_ST, VALOR_ICMS_ST, SITUACAO_TRIBUTARIA_IPI, IPI, ALIQUOTA_IPI_NFE,
        VALOR_IPI_NFE, SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS, ALIQUOTA_PERCENTUAL_PIS,
        ALIQUOTA_PERCENTUAL_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS, VALOR_PIS_NFE, VALOR_COFINS_NFE,
        VALOR_ORIGINAL_CIAP_BEM, VALOR_ICMS_DESTACADO_NFE)
VALUES (1031, 1031, 103, 902, 100, 'CX', 31.8, 3180, 1, 100, 100, 'KG', 31.8, 3180, 'C', '02013000', 0, 0, 0, 0, 0, 0,
        0, 0, 1101, 2, 101, '000', 18, 18, 0, 3180, 572.4, 0, 0, 0, 0, 0, 0, 3180, 0, 0, 0, 0, 0, 0, '049', 0, 0, 0,
        '70', '70', 0, 0, 0, 0, 0, 0, 0, 572.4);
INSERT INTO TALVO_MAT.ORDEM_COMPRA_ENTREGUE
       (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,
        DATA_EMISSAO, CODIGO_MATERIAL, QUANTIDADE, VALOR_UNITARIO)
VALUES (1031, 103, 71, 2026, 71, TRUNC(SYSDATE) - 20, 902, 100, 31.5);
-- The order it delivers: 2026/71 ("OC-071") of the same supplier, approved for the hundred boxes at 31,50.
INSERT INTO TALVO_MAT.ORDEM_COMPRA
       (SEQUENCIAL_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR,
        DATA_EMISSAO, ENVIADA, APROVADO, VALOR_TOTAL, CODIGO_INDICE, PREVISAO_ENTREGA, VALOR_DESCONTOS, IPI,
        VALOR_ACRESCIMOS)
VALUES (71, 2026, 71, 'OC-071', 1, 402, TRUNC(SYSDATE) - 20, 1, 'S', 3150, 1, TRUNC(SYSDATE) - 8, 0, 0, 0);
INSERT INTO TALVO_MAT.ITEM_COMPRA
       (SEQUENCIAL_ITEM_COMPRA, ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE,
        QUANTIDADE_RECEBIDA, APROVADO, VALOR_UNITARIO, VALOR_TOTAL)
VALUES (71031, 1, 2026, 71, 902, 100, 0, 1, 31.5, 3150);
INSERT INTO TALVO_MAT.NOTA_ENTRADA_DIVERGENCIA
       (ID_NOTA_ENTRADA_DIVERGENCIA, SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ITEM_ENTRADA, TIPO, DESCRICAO, VALOR_NOTA,
        VALOR_COMPRA, SITUACAO)
SELECT TALVO_MAT.SQ_NOTA_ENTRADA_DIVERGENCIA.NEXTVAL, 102, NULL, 'O', 'Nota sem itens.', 12400, 0, 'P' FROM DUAL
UNION ALL
SELECT TALVO_MAT.SQ_NOTA_ENTRADA_DIVERGENCIA.NEXTVAL, 103, 1031, 'A',
       'Preço unitário do material 902 difere da ordem de compra 71.', 31.8, 31.5, 'P' FROM DUAL;

-- What the authority's distribution service last said of the keys of the open and the cancelled NF-e.
INSERT INTO TALVO_FIS.MDE_CONSULTARETORNO
       (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE, TIPO_CONSULTA, SITUACAO_NFE, SERIE, NNF, CNPJ_EMITENTE,
        NOME_EMITENTE, VALOR_TOTAL, DHEMI)
SELECT 1801, 1, N.CHAVE_ACESSO_NFE, 'NFE', 'AUTORIZADA', '1', 1801, '57913026000148', 'Agropecuária Campo Sereno Ltda',
       48250, N.DATA_EMISSAO FROM TALVO_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = 101 UNION ALL
SELECT 1205, 1, '50241257913026000148550010000012051271828183', 'NFE', 'CANCELADA', '1', 1205, '57913026000148',
       'Agropecuária Campo Sereno Ltda', 17650, ADD_MONTHS(TRUNC(SYSDATE), -12) - 1 FROM DUAL;

-- Found by the distribution service and not entered yet: the packaging supplier's NF-e 1810 of yesterday at 10:00,
-- reported without the issuer's name, whose key bears its month in Brasília (as the supplier wrote it) and whose
-- whole XML the authority hands the company once it has manifested on it; and the carrier's CT-e 7781, reported with
-- its key alone; its stored XML says the rest.
INSERT INTO TALVO_FIS.MDE_CONSULTARETORNO
       (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE, TIPO_CONSULTA, SITUACAO_NFE, SERIE, NNF, CNPJ_EMITENTE,
        NOME_EMITENTE, VALOR_TOTAL, DHEMI, XML_DOWNLOAD)
SELECT 1810, 1, K.CHAVE || TALVO_NFE.DIGITO_CHAVE_ACESSO(K.CHAVE), 'NFE', 'AUTORIZADA', '1', 1810, '44068371000180',
       NULL, 1960, TRUNC(SYSDATE) - 1 + 10 / 24, 'N'
  FROM (SELECT '35' || TO_CHAR(TALVO.DATA_NO_FUSO(TRUNC(SYSDATE) - 1 + 10 / 24, '-03:00'), 'YYMM') || '44068371000180'
               || '55' || '001' || '000001810' || '1' || '18101810' CHAVE
          FROM DUAL) K UNION ALL
SELECT 1811, 1, K.CHAVE || TALVO_NFE.DIGITO_CHAVE_ACESSO(K.CHAVE), 'CTE', 'AUTORIZADA', '1', 7781, NULL, NULL, NULL,
       TRUNC(SYSDATE) - 2, 'S'
  FROM (SELECT '35' || TO_CHAR(TRUNC(SYSDATE) - 2, 'YYMM') || '26541839000120' || '57' || '001' || '000007781' || '1'
               || '00007781' CHAVE
          FROM DUAL) K;
-- The CT-e's stored XML bears the key and the emission date of its row. Rota Fria brought the boxes of the packaging
-- supplier's note 1812 from Campinas, the company paying the freight (taker 3, the recipient): a freight of 1.300,00
-- by weight and 180,00 of toll, ICMS at 12 %, and one invoice for the whole.
INSERT INTO TALVO_FIS.MDE_XMLNFE (ID_MDE_XMLNFE, CHAVE, CODIGO_EMPRESA, ARQUIVO_XML)
SELECT 1811, R.CHAVE, 1,
       TALVO_FIS.XML_ASSINADO_PELO_EMITENTE(
        '<cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="4.00"><CTe><infCte versao="4.00" '
        || 'Id="CTe' || R.CHAVE || '"><ide><cUF>35</cUF><cCT>00007781</cCT><CFOP>5353</CFOP>'
        || '<natOp>PRESTACAO DE SERVICO DE TRANSPORTE</natOp><mod>57</mod><serie>1</serie><nCT>7781</nCT>'
        || '<dhEmi>' || TO_CHAR(R.DHEMI, 'YYYY-MM-DD') || 'T10:00:00-03:00</dhEmi><tpImp>1</tpImp><tpEmis>1</tpEmis>'
        || '<cDV>' || SUBSTR(R.CHAVE, 44, 1) || '</cDV><tpAmb>1</tpAmb><tpCTe>0</tpCTe><procEmi>0</procEmi>'
        || '<verProc>ROTAFRIA 4.2</verProc><cMunEnv>3541406</cMunEnv><xMunEnv>PRESIDENTE PRUDENTE</xMunEnv>'
        || '<UFEnv>SP</UFEnv><modal>01</modal><tpServ>0</tpServ><cMunIni>3509502</cMunIni><xMunIni>CAMPINAS</xMunIni>'
        || '<UFIni>SP</UFIni><cMunFim>3541406</cMunFim><xMunFim>PRESIDENTE PRUDENTE</xMunFim><UFFim>SP</UFFim>'
        || '<retira>1</retira><indIEToma>1</indIEToma><toma3><toma>3</toma></toma3></ide>'
        || '<emit><CNPJ>26541839000120</CNPJ><IE>562111370118</IE><xNome>Transportes Rota Fria Ltda</xNome>'
        || '<xFant>Rota Fria</xFant><enderEmit><xLgr>Rodovia do Jatobá</xLgr><nro>3800</nro>'
        || '<xBairro>Distrito Industrial</xBairro><cMun>3541406</cMun><xMun>PRESIDENTE PRUDENTE</xMun>'
        || '<CEP>19053205</CEP><UF>SP</UF><fone>1839005301</fone></enderEmit><CRT>3</CRT></emit>'
        || '<rem><CNPJ>44068371000180</CNPJ><IE>562148743113</IE><xNome>Embalagens Guapuruvu Ltda</xNome>'
        || '<xFant>Guapuruvu Embalagens</xFant><enderReme><xLgr>Avenida dos Ipês</xLgr><nro>1880</nro>'
        || '<xBairro>Centro</xBairro><cMun>3509502</cMun><xMun>CAMPINAS</xMun><CEP>13015904</CEP><UF>SP</UF>'
        || '<cPais>1058</cPais><xPais>BRASIL</xPais></enderReme></rem>'
        || '<dest><CNPJ>48217365000107</CNPJ><IE>562000374110</IE><xNome>Frigorífico Vale do Jatobá Ltda</xNome>'
        || '<enderDest><xLgr>Rodovia do Jatobá</xLgr><nro>4500</nro><xBairro>Distrito Industrial</xBairro>'
        || '<cMun>3541406</cMun><xMun>PRESIDENTE PRUDENTE</xMun><CEP>19053205</CEP><UF>SP</UF><cPais>1058</cPais>'
        || '<xPais>BRASIL</xPais></enderDest></dest>'
        || '<vPrest><vTPrest>1480.00</vTPrest><vRec>1480.00</vRec><Comp><xNome>Frete peso</xNome><vComp>1300.00</vComp>'
        || '</Comp><Comp><xNome>Pedágio</xNome><vComp>180.00</vComp></Comp></vPrest>'
        || '<imp><ICMS><ICMS00><CST>00</CST><vBC>1480.00</vBC><pICMS>12.00</pICMS><vICMS>177.60</vICMS></ICMS00>'
        || '</ICMS></imp>'
        || '<infCTeNorm><infCarga><vCarga>18500.00</vCarga><proPred>CAIXAS DE PAPELAO</proPred><infQ><cUnid>01</cUnid>'
        || '<tpMed>PESO BRUTO</tpMed><qCarga>2350.0000</qCarga></infQ></infCarga><infDoc><infNF><mod>01</mod>'
        || '<serie>1</serie><nDoc>1812</nDoc><dEmi>' || TO_CHAR(R.DHEMI, 'YYYY-MM-DD') || '</dEmi><vBC>0.00</vBC>'
        || '<vICMS>0.00</vICMS><vBCST>0.00</vBCST><vST>0.00</vST><vProd>18500.00</vProd><vNF>18500.00</vNF>'
        || '<nCFOP>5101</nCFOP></infNF></infDoc><infModal versaoModal="4.00"><rodo><RNTRC>41852037</RNTRC></rodo>'
        || '</infModal><cobr><fat><nFat>7781</nFat><vOrig>1480.00</vOrig><vDesc>0.00</vDesc><vLiq>1480.00</vLiq></fat>'
        || '</cobr></infCTeNorm></infCte></CTe><protCTe versao="4.00"><infProt><tpAmb>1</tpAmb>'
        || '<verAplic>SP-CTe-4.00</verAplic><chCTe>' || R.CHAVE || '</chCTe><dhRecbto>' || TO_CHAR(R.DHEMI, 'YYYY-MM-DD')
        || 'T10:02:11-03:00</dhRecbto><nProt>135' || TO_CHAR(R.DHEMI, 'YY') || '0000077810</nProt>'
        || '<digVal/><cStat>100</cStat>'
        || '<xMotivo>Autorizado o uso do CT-e</xMotivo></infProt></protCTe></cteProc>')
  FROM TALVO_FIS.MDE_CONSULTARETORNO R
 WHERE R.ID_MDECONSULTARETORNO = 1811;

-- Supplier 403 is a cattle farmer, with one farm.
INSERT INTO TALVO_PEC.PECUARISTA (ID_PECUARISTA, ID_ENTIDADE, CPF_CNPJ) VALUES (3, 5403, NULL);
INSERT INTO TALVO_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO, ID_PECUARISTA, CEP, INSCRICAO_PRODUTOR)
VALUES (2, 'SÍTIO SANTA RITA', 3, '17501000', '562.118.004.221');

UPDATE TALVO_MAT.PARAMETRO_MATERIAIS SET SEQUENCIAL_ESPECIE_DEFAULT = 1;

-- The head office exports the stored XML of its incoming invoices under this folder of its office's machine.
INSERT INTO TALVO_FIS.PARAMETRO_LIVROS (CODIGO_EMPRESA, CAMINHO_BASE) VALUES (1, 'C:\XML\Notas Entrada\');
