-- The host's menu entries that each user may open, as the ERP grants its programs: a whole area when PROGRAMA is
-- empty, else the entry of that caption; the area '*' grants every entry.
CREATE TABLE TALVO.PROGRAMA_USUARIO (
    USERNAME VARCHAR2(30) NOT NULL,
    AREA VARCHAR2(30) NOT NULL,
    PROGRAMA VARCHAR2(60)
);
