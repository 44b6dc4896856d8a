-- Moments of the database's clock as the instant they are in another time zone: a document names its moments in the
-- zone of its issuer's state, "-04:00", whatever zone the clock that read them keeps.

-- The minutes by which a zone written "-04:00" is ahead of UTC.
CREATE OR REPLACE FUNCTION TALVO.MINUTOS_FUSO(P_FUSO VARCHAR2) RETURN NUMBER IS
BEGIN
    RETURN CASE SUBSTR(P_FUSO, 1, 1) WHEN '-' THEN -1 ELSE 1 END
           * (TO_NUMBER(SUBSTR(P_FUSO, 2, 2)) * 60 + TO_NUMBER(SUBSTR(P_FUSO, 5, 2)));
END;
/

-- The date and time that the clocks read at that moment where they keep the zone P_FUSO.
CREATE OR REPLACE FUNCTION TALVO.DATA_NO_FUSO(P_DATA DATE, P_FUSO VARCHAR2) RETURN DATE IS
BEGIN
    RETURN CAST(SYS_EXTRACT_UTC(CAST(P_DATA AS TIMESTAMP)) AS DATE) + TALVO.MINUTOS_FUSO(NVL(P_FUSO, '-03:00')) / 1440;
END;
/

-- That date and time in the form of the documents, followed by the zone: "2027-01-31T19:30:00-04:00".
CREATE OR REPLACE FUNCTION TALVO.DATA_HORA_FUSO(P_DATA DATE, P_FUSO VARCHAR2) RETURN VARCHAR2 IS
BEGIN
    IF P_DATA IS NULL THEN
        RETURN NULL;
    END IF;
    RETURN TO_CHAR(TALVO.DATA_NO_FUSO(P_DATA, P_FUSO), 'YYYY-MM-DD') || 'T'
           || TO_CHAR(TALVO.DATA_NO_FUSO(P_DATA, P_FUSO), 'HH24:MI:SS') || NVL(P_FUSO, '-03:00');
END;
/
