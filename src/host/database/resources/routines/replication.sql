-- Replication mode of the session: while it is on, changes are not sent to the other sites.

CREATE OR REPLACE PACKAGE BODY TALVO.PKG_RPL AS
    G_ATIVO NUMBER := 0;

    PROCEDURE ENABLE_REPLICATION_MODE IS
    BEGIN
        G_ATIVO := 1;
    END;

    PROCEDURE DISABLE_REPLICATION_MODE IS
    BEGIN
        G_ATIVO := 0;
    END;

    FUNCTION REPLICATION_MODE RETURN NUMBER IS
    BEGIN
        RETURN G_ATIVO;
    END;
END;
/
