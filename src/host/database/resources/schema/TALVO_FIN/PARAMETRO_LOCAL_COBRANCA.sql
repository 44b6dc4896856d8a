-- The collection location that a user's payable titles of incoming invoices take in a company.
CREATE TABLE TALVO_FIN.PARAMETRO_LOCAL_COBRANCA (
    CODIGO_EMPRESA NUMBER(10),
    USUARIO VARCHAR2(30),
    CODIGO_EMPRESA_LOCAL NUMBER(10)
);
