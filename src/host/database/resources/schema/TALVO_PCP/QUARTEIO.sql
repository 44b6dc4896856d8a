-- The quartering of a slaughtered animal's half carcass (BANDA 1 or 2) into the lots that the boning room weighs.
CREATE TABLE TALVO_PCP.QUARTEIO (
    ID_QUARTEIO NUMBER(10) PRIMARY KEY,
    ID_REGISTRO_ABATE NUMBER(10),
    BANDA NUMBER(1)
);
