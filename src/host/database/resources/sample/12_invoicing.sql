-- Company 1 printed fiscal number 1520 last; company 2 has no numbering of outgoing invoices yet.

INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA)
VALUES (1, 1520);
