-- The payment forms, purposes, service types and TED purposes of the banks that keep their lists in the database:
-- Banrisul (41), Safra (422), Sofisa (637) and Sicoob (756). TIPO is the kind of payment a form makes, and
-- EVIAR_OBSERVACAO whether the title's remark for the bank goes with it.

CREATE OR REPLACE VIEW TALVO_FIN.V_DESCRICAO_MODALIDADE_PAGTO AS
SELECT 41 CODIGO_BANCO, '01' MODALIDADE_PAGAMENTO, 'Crédito em Conta Corrente' DESCRICAO_MODALIDADE, 'C' TIPO,
       1 EVIAR_OBSERVACAO FROM DUAL UNION ALL
SELECT 41, '03', 'DOC', 'C', 1 FROM DUAL UNION ALL
SELECT 41, '05', 'Crédito em Conta Poupança', 'C', 1 FROM DUAL UNION ALL
SELECT 41, '10', 'Ordem de Pagamento', 'C', 1 FROM DUAL UNION ALL
SELECT 41, '41', 'TED - Outra Titularidade', 'C', 1 FROM DUAL UNION ALL
SELECT 41, '43', 'TED - Mesma Titularidade', 'C', 1 FROM DUAL UNION ALL
SELECT 41, '45', 'Transferências via PIX', 'C', 0 FROM DUAL UNION ALL
SELECT 41, '11', 'Pagamento de Contas e Tributos com Código de Barras', 'B', 0 FROM DUAL UNION ALL
SELECT 41, '16', 'Tributo - DARF Normal', 'T', 0 FROM DUAL UNION ALL
SELECT 41, '17', 'Tributo - GPS (Guia da Previdência Social)', 'T', 0 FROM DUAL UNION ALL
SELECT 41, '18', 'Tributo - DARF Simples', 'T', 0 FROM DUAL UNION ALL
SELECT 41, '30', 'Liquidação de Títulos do Próprio Banco', 'B', 0 FROM DUAL UNION ALL
SELECT 41, '31', 'Pagamento de Títulos de Outros Bancos', 'B', 0 FROM DUAL UNION ALL
SELECT 422, 'CC', 'Crédito em Conta Corrente', 'C', 1 FROM DUAL UNION ALL
SELECT 422, 'DOC', 'DOC', 'C', 1 FROM DUAL UNION ALL
SELECT 422, 'TED', 'TED', 'C', 1 FROM DUAL UNION ALL
SELECT 422, 'CHQ', 'Cheque Administrativo', 'C', 0 FROM DUAL UNION ALL
SELECT 422, 'CAB', 'Cobrança Safra', 'B', 0 FROM DUAL UNION ALL
SELECT 422, 'COB', 'Cobrança de Outros Bancos', 'B', 0 FROM DUAL UNION ALL
SELECT 637, '01', 'Crédito em Conta Corrente', 'C', 1 FROM DUAL UNION ALL
SELECT 637, '03', 'DOC', 'C', 1 FROM DUAL UNION ALL
SELECT 637, '05', 'Crédito em Conta Poupança', 'C', 1 FROM DUAL UNION ALL
SELECT 637, '41', 'TED - Outra Titularidade', 'C', 1 FROM DUAL UNION ALL
SELECT 637, '43', 'TED - Mesma Titularidade', 'C', 1 FROM DUAL UNION ALL
SELECT 637, '11', 'Pagamento de Contas e Tributos com Código de Barras', 'B', 0 FROM DUAL UNION ALL
SELECT 637, '16', 'Tributo - DARF Normal', 'T', 0 FROM DUAL UNION ALL
SELECT 637, '17', 'Tributo - GPS (Guia da Previdência Social)', 'T', 0 FROM DUAL UNION ALL
SELECT 637, '30', 'Liquidação de Títulos do Próprio Banco', 'B', 0 FROM DUAL UNION ALL
SELECT 637, '31', 'Pagamento de Títulos de Outros Bancos', 'B', 0 FROM DUAL UNION ALL
SELECT 637, '45', 'Pix Transferência', 'C', 0 FROM DUAL UNION ALL
SELECT 637, '47', 'Pix QR-CODE', 'C', 0 FROM DUAL UNION ALL
SELECT 756, '01', 'Crédito em Conta Corrente', 'C', 1 FROM DUAL UNION ALL
SELECT 756, '03', 'DOC', 'C', 1 FROM DUAL UNION ALL
SELECT 756, '05', 'Crédito em Conta Poupança', 'C', 1 FROM DUAL UNION ALL
SELECT 756, '41', 'TED - Outra Titularidade', 'C', 1 FROM DUAL UNION ALL
SELECT 756, '43', 'TED - Mesma Titularidade', 'C', 1 FROM DUAL UNION ALL
SELECT 756, '11', 'Pagamento de Contas e Tributos com Código de Barras', 'B', 0 FROM DUAL UNION ALL
SELECT 756, '16', 'Tributo - DARF Normal', 'T', 0 FROM DUAL UNION ALL
SELECT 756, '17', 'Tributo - GPS (Guia da Previdência Social)', 'T', 0 FROM DUAL UNION ALL
SELECT 756, '18', 'Tributo - DARF Simples', 'T', 0 FROM DUAL UNION ALL
SELECT 756, '30', 'Liquidação de Títulos do Próprio Banco', 'B', 0 FROM DUAL UNION ALL
SELECT 756, '31', 'Pagamento de Títulos de Outros Bancos', 'B', 0 FROM DUAL;

-- The service types of a batch, as the CNAB 240 header of the batch names them.
CREATE OR REPLACE VIEW TALVO_FIN.V_FINALIDADE_DOC_PAGTO AS
SELECT B.CODIGO_BANCO, F.FINALIDADE_DOC, F.DESCRICAO_FINALIDADE_DOC
  FROM (SELECT 41 CODIGO_BANCO FROM DUAL UNION ALL SELECT 637 FROM DUAL UNION ALL SELECT 756 FROM DUAL) B,
       (SELECT '20' FINALIDADE_DOC, 'Pagamento a Fornecedores' DESCRICAO_FINALIDADE_DOC FROM DUAL UNION ALL
        SELECT '3', 'Bloqueto Eletrônico' FROM DUAL UNION ALL
        SELECT '22', 'Pagamento de Contas, Tributos e Impostos' FROM DUAL UNION ALL
        SELECT '30', 'Pagamento de Salários' FROM DUAL UNION ALL
        SELECT '98', 'Pagamentos Diversos' FROM DUAL) F;

-- The purposes of a DOC.
CREATE OR REPLACE VIEW TALVO_FIN.V_COMP_TIPO_SERVICO_PAGTO AS
SELECT B.CODIGO_BANCO, F.COMP_TIPO_SERVICO, F.DESCRICAO_COMP_TIPO_SERVICO
  FROM (SELECT 41 CODIGO_BANCO FROM DUAL UNION ALL SELECT 637 FROM DUAL UNION ALL SELECT 756 FROM DUAL) B,
       (SELECT '01' COMP_TIPO_SERVICO, 'Crédito em Conta Corrente' DESCRICAO_COMP_TIPO_SERVICO FROM DUAL UNION ALL
        SELECT '02', 'Pagamento de Aluguel/Condomínio' FROM DUAL UNION ALL
        SELECT '03', 'Pagamento de Duplicata/Títulos' FROM DUAL UNION ALL
        SELECT '06', 'Pagamento de Salários' FROM DUAL UNION ALL
        SELECT '07', 'Pagamento a Fornecedores' FROM DUAL UNION ALL
        SELECT '09', 'Repasse de Arrecadação/Pagamento de Tributos' FROM DUAL) F;

-- The purposes of a TED.
CREATE OR REPLACE VIEW TALVO_FIN.V_FINALIDADE_TED_PAGTO AS
SELECT B.CODIGO_BANCO, F.FINALIDADE_TED, F.DESCRICAO_FINALIDADE_TED
  FROM (SELECT 41 CODIGO_BANCO FROM DUAL UNION ALL SELECT 637 FROM DUAL UNION ALL SELECT 756 FROM DUAL) B,
       (SELECT '1' FINALIDADE_TED, 'Pagamento de Impostos, Tributos e Taxas' DESCRICAO_FINALIDADE_TED FROM DUAL UNION ALL
        SELECT '4', 'Pagamento de Salários' FROM DUAL UNION ALL
        SELECT '5', 'Pagamento de Fornecedores' FROM DUAL UNION ALL
        SELECT '10', 'Crédito em Conta' FROM DUAL) F;
