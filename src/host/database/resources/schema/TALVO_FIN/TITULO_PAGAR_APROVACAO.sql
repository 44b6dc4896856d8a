-- Marks of users on a collection instruction or a payable title: TIPO V seen, A approved, R not approved.
CREATE TABLE TALVO_FIN.TITULO_PAGAR_APROVACAO (
    SEQUENCIAL_INSTRUCAO_RECEBER NUMBER(10),
    SEQUENCIAL_TITULO_PAGAR NUMBER(10),
    TIPO VARCHAR2(1),
    USUARIO VARCHAR2(30),
    DATA DATE
);
