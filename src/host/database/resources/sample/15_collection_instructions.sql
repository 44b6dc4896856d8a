-- A sales return gives the titles of its order a rebate of the returned value, whatever the extent of the return and
-- whether the title is collected by the bank or paid in by deposit.

UPDATE TALVO_FIN.PARAMETROS
   SET CODIGO_INSTRUCAO_PARCIAL = 12, CODIGO_INSTRUCAO_INTEGRAL = 12, INSTRUCAO_PARCIAL_DEPOSITO = 12,
       INSTRUCAO_INTEGRAL_DEPOSITO = 12, CLASSIFICACAO_SEM_ENVIO = 15, CLASSIFICACAO_COM_ENVIO = 15,
       DEVOLUCAO_OUTRA_VENDA_C_ENVIO = 12, DEVOLUCAO_OUTRA_VENDA_S_ENVIO = 12;
