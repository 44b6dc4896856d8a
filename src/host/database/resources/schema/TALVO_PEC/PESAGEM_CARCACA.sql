-- The hot-carcass weighing of a slaughtered animal: the weight of each half.
CREATE TABLE TALVO_PEC.PESAGEM_CARCACA (
    ID_PESAGEM_CARCACA NUMBER(10) PRIMARY KEY,
    ID_REGISTRO_ABATE NUMBER(10),
    PESO_1 NUMBER(15,3),
    PESO_2 NUMBER(15,3)
);
