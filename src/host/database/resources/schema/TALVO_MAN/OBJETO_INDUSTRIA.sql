-- The plant's machines and installations, each an asset of the register.
CREATE TABLE TALVO_MAN.OBJETO_INDUSTRIA (
    ID_OBJETO_INDUSTRIA NUMBER(10) PRIMARY KEY,
    DESCRICAO VARCHAR2(100),
    ID_BEM NUMBER(10)
);
