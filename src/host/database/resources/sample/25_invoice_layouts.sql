-- An invoice layout for the categories of a company that prints its invoices on paper: the header of the invoice and
-- a line for each item, on the consoles' sources. No category names it yet.
INSERT INTO TALVO_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO, LAYOUT)
VALUES (50, 'NOTA FATURA', 'report "Nota Fatura" source=RBpp_NotaFiscal margins=8
group "{ID_NOTA_FISCAL}" new-page
group-header 30
  text 0 0 120 0 "{EMPRESA}" size=11 bold
  text 0 6 120 0 "CNPJ {EMPRESA_CNPJ}"
  text 130 0 * 0 "NOTA {NUMERO_DOCUMENTO} - {SERIE}" bold right
  text 130 6 * 0 "Emissão {DATA_EMISSAO:dd/mm/yyyy}" right
  text 0 14 * 0 "Cliente: {CLIENTE} - {CLIENTE_CNPJ}"
  text 0 19 * 0 "{CLIENTE_ENDERECO} - {CLIENTE_BAIRRO} - {CLIENTE_CIDADE}/{CLIENTE_UF}"
  text 0 24 * 0 "Condição: {CONDICAO_PAGAMENTO}   Pedido: {NUMERO_PEDIDO}"
sub RBpp_ItemNota
  column-header 5
    text 0 0 20 0 "CÓDIGO" bold
    text 22 0 90 0 "DESCRIÇÃO" bold
    text 114 0 25 0 "QUANTIDADE" bold right
    text 141 0 25 0 "UNITÁRIO" bold right
    text 168 0 * 0 "TOTAL" bold right
  detail 4.5
    text 0 0 20 0 "{CODIGO_PRODUTO}"
    text 22 0 90 0 "{DESCRICAO}"
    text 114 0 25 0 "{QUANTIDADE:#,0.00}" right
    text 141 0 25 0 "{VALOR_UNITARIO:#,0.00}" right
    text 168 0 * 0 "{TOTAL_ITEM:#,0.00}" right
end
summary 12
  text 0 2 * 0 "Total da nota: {VALOR_TOTAL:#,0.00}" bold right
  text 0 7 * 0 "{RODAPE}" size=7
');
