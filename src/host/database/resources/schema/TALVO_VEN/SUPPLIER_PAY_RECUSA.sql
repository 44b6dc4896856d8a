-- What the credit service refuses: a procedure for one note, or for every note when ID_NOTA_FISCAL is null.
CREATE TABLE TALVO_VEN.SUPPLIER_PAY_RECUSA (
    PROCEDIMENTO VARCHAR2(30) NOT NULL,
    ID_NOTA_FISCAL NUMBER(10),
    MENSAGEM VARCHAR2(400) NOT NULL
);
