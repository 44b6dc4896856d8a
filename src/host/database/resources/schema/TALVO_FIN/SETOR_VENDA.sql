-- Sales sectors, which group the sales regions; a sector's distance is the road distance of a delivery to it.
CREATE TABLE TALVO_FIN.SETOR_VENDA (
    SEQUENCIAL_SETOR_VENDA NUMBER(10) PRIMARY KEY,
    NOME VARCHAR2(60),
    DISTANCIA_KM NUMBER(12,3)
);
