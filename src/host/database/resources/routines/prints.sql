-- What the outgoing-invoice prints ask of the database besides their queries.

-- The product rows of outgoing invoices, as the classification lists of the prints read them.
CREATE OR REPLACE VIEW TALVO_VEN.ITEM_SAIDA_PRODUTO AS
SELECT I.SEQUENCIAL_ITEM_NOTA_SAIDA ID_ITEM_SAIDA_PRODUTO, I.SEQUENCIAL_NOTA_SAIDA, I.SEQUENCIAL_ITEM_PEDIDO,
       I.SEQUENCIAL_PRODUTO, I.QUANTIDADE, I.PESO_LIQUIDO, I.VALOR_UNITARIO, I.TOTAL_ITEM
  FROM TALVO_MAT.ITEM_NOTA_SAIDA I;
