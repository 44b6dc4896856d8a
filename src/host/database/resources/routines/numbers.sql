-- The form in which a document's number or series is told apart from another's: what a person reads as one number is
-- one number, however it was typed or received.

-- A number without its blanks, control characters and the characters that show nothing (no-break and typographic
-- spaces, zero-width characters, the soft hyphen, direction marks, the byte-order mark): none for a number of only these.
CREATE OR REPLACE FUNCTION TALVO.NUMERO_CHAVE(P_NUMERO VARCHAR2) RETURN VARCHAR2 IS
BEGIN
    RETURN TRANSLATE(REGEXP_REPLACE(P_NUMERO, '[[:space:][:cntrl:]]', ''),
                     'x' || UNISTR('\00A0\00AD\034F\061C\1680\180E\2000\2001\2002\2003\2004\2005\2006\2007\2008\2009'
                                   || '\200A\200B\200C\200D\200E\200F\2028\2029\202A\202B\202C\202D\202E\202F\205F'
                                   || '\2060\2061\2062\2063\2064\2066\2067\2068\2069\3000\FEFF'),
                     'x');
END;
/

-- A series as the authority reads it: a series of digits is a number, so "1", "01" and "001" are one series; any
-- other is its characters in capitals.
CREATE OR REPLACE FUNCTION TALVO.SERIE_CHAVE(P_SERIE VARCHAR2) RETURN VARCHAR2 IS
    V_SERIE VARCHAR2(100) := UPPER(TALVO.NUMERO_CHAVE(P_SERIE));
BEGIN
    IF REGEXP_LIKE(V_SERIE, '^[0-9]+$') THEN
        RETURN NVL(LTRIM(V_SERIE, '0'), '0');
    END IF;
    RETURN V_SERIE;
END;
/

-- An NF-e's access key is kept as the authority reads it, so that its unique key knows one key however it came.
CREATE OR REPLACE TRIGGER TALVO_MAT.NOTA_ENTRADA_CHAVE_ACESSO BEFORE INSERT OR UPDATE OF CHAVE_ACESSO_NFE
ON TALVO_MAT.NOTA_ENTRADA FOR EACH ROW
BEGIN
    :NEW.CHAVE_ACESSO_NFE := TALVO.NUMERO_CHAVE(:NEW.CHAVE_ACESSO_NFE);
END;
/
