-- The value of an index on a day: the exchange rate of a foreign currency.
CREATE TABLE TALVO_FIN.COTACAO_INDICE (
    CODIGO_INDICE NUMBER(10) NOT NULL,
    DATA DATE NOT NULL,
    VALOR NUMBER(15,6)
);
