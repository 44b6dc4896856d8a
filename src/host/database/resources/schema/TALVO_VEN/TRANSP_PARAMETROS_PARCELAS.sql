-- The instalments of a carrier's freight rule: the share of the freight and the days from the note's entry.
CREATE TABLE TALVO_VEN.TRANSP_PARAMETROS_PARCELAS (
    ID_TRANSP_PARAMETROS_PARCELAS NUMBER(10) PRIMARY KEY,
    ID_TRANSP_PARAMETROS_REGRAS NUMBER(10),
    NUMERO NUMBER(3),
    PERCENTUAL NUMBER(9,4),
    DIAS_VENCIMENTO NUMBER(5)
);
