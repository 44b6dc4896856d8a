/*
 * Runs SQL and PL/SQL text against the embedded database and compares row counts, query results,
 * bound values and error codes with what Oracle would give. The fixture gives each test the same
 * three clients, three orders and one city, a clock that starts on 15 March 2024 and a sequence
 * that starts at 100, and the expected values rest on these. Statements go through Run, Rows or a
 * prepared call, while stored code is first created by Script. Within a test the order of calls
 * matters, since later expectations count on rows, sequence values and package state left by
 * earlier ones.
 */
#include "host/database/tests/Fixture.h"

namespace {

TEST_F(Embedded, ChangesRows)
{
    // The text '2' becomes a number, 1.005 is rounded to the column's two decimals, and the column
    // left out takes its default, today at midnight.
    EXPECT_EQ(Run("INSERT INTO PEDIDO (ID, CLIENTE, VALOR) VALUES (SEQ.NEXTVAL, '2', 1.005)"), 1);
    EXPECT_EQ(Rows("SELECT * FROM PEDIDO WHERE ID = 100"), "100|2|1,01|15/03/2024");
    // Both subquery and assignments must see the rows as they were before the statement. Order 1
    // has none below it and gets NULL, order 2 gets 10.10, orders 3 and 100 get 20.20. The new
    // keys are 2, 3, 4 and 101, so uniqueness can't be judged row by row: order 1 becomes 2 while
    // the old 2 is still there.
    EXPECT_EQ(
        Run("UPDATE PEDIDO P SET P.ID = ID + 1, (VALOR, DATA) = (SELECT MAX(VALOR), NULL FROM PEDIDO WHERE ID < P.ID)"),
        4);
    EXPECT_EQ(Run("DELETE PEDIDO WHERE ID > 3"), 2);
    EXPECT_EQ(Rows("SELECT ID, VALOR FROM PEDIDO ORDER BY ID"), "2|~;3|10,1");

    // Beto's NULL city fails the filter, which leaves Ana with 10 and Caio with 20. City 10 exists
    // and is updated, 20 is inserted, and the count of 2 adds both kinds.
    EXPECT_EQ(
        Run("MERGE INTO CIDADE D USING (SELECT CIDADE, NOME FROM CLIENTE WHERE CIDADE > 0) C ON (D.ID = C.CIDADE) "
            "WHEN MATCHED THEN UPDATE SET D.NOME = D.NOME || C.NOME "
            "WHEN NOT MATCHED THEN INSERT (ID, NOME) VALUES (C.CIDADE, C.NOME)"),
        2);
    EXPECT_EQ(Rows("SELECT ID, NOME FROM CIDADE ORDER BY ID"), "10|BauruAna;20|Caio");
}

TEST_F(Embedded, EnforcesTheDefinitionAndUndoesOnlyTheFailedStatement)
{
    // The transaction stays open across all the refusals, so Dani's row shows that a failed
    // statement undoes its own work and not what came before it.
    session->Begin();
    Run("INSERT INTO CLIENTE VALUES (4, 'Dani', NULL)");
    // Several cases fail only after some rows have passed: ID + 3 collides at 4 with Dani, and
    // seven more letters fit Ana (10) but not Beto (11). The last block deletes every order before
    // it raises, so the sums below also prove that a failed block is undone whole.
    for (const auto& refused : Cases{
             {"INSERT INTO CLIENTE SELECT ID + 3, NOME, NULL FROM CLIENTE",
              "ORA-00001: unique constraint (VEN.PK_CLIENTE)"},
             {"INSERT INTO CLIENTE VALUES (5, '', NULL)",
              "ORA-01400: cannot insert NULL into (\"VEN\".\"CLIENTE\".\"NOME\")"},
             {"INSERT INTO CLIENTE VALUES (5, 'Eva')", "ORA-00947"},
             {"UPDATE CLIENTE SET NOME = NOME || '1234567'", "ORA-12899"},
             {"UPDATE PEDIDO SET VALOR = 10000", "ORA-01438"},
             {"UPDATE PEDIDO SET VALOR = -1", "ORA-02290"},
             {"UPDATE PEDIDO SET CLIENTE = 9", "ORA-02291"},
             {"DELETE FROM CLIENTE", "ORA-02292"},
             {"BEGIN DELETE FROM PEDIDO; RAISE_APPLICATION_ERROR(-20001, 'Não!'); END;", "ORA-20001: Não!\nORA-06512"},
         })
        EXPECT_ERROR(Run(refused.first), refused.second) << refused.first;
    session->Commit();
    EXPECT_EQ(Rows("SELECT NOME FROM CLIENTE ORDER BY ID"), "Ana;Beto;Caio;Dani");
    EXPECT_EQ(Rows("SELECT SUM(VALOR), SUM(CLIENTE) FROM PEDIDO"), "30,3|5");
}

TEST_F(Embedded, RunsBlocks)
{
    // The names are in lower case while the block writes :LOG and :ID, so they must match without
    // regard to case. The same vector carries values in and brings them back.
    std::vector<Binding> bindings{{"log", Null, FieldType::String}, {"id", Null}};
    session
        ->Prepare(R"(
        DECLARE
            V_NOME CLIENTE.NOME%TYPE;
            V_ROW CLIENTE%ROWTYPE;
            E_OWN EXCEPTION;
            CURSOR C_PEDIDO(P_CLIENTE NUMBER) IS SELECT ID FROM PEDIDO WHERE CLIENTE = P_CLIENTE ORDER BY ID;
            PROCEDURE NOTE(P_TEXT VARCHAR2) IS BEGIN :LOG := :LOG || P_TEXT || ' '; END;
        BEGIN
            <<CLIENTES>>
            FOR R IN (SELECT * FROM CLIENTE ORDER BY ID) LOOP
                CONTINUE WHEN R.CIDADE IS NULL;
                FOR P IN C_PEDIDO(R.ID) LOOP
                    EXIT CLIENTES WHEN P.ID = 3;
                    NOTE(R.NOME || P.ID);
                END LOOP;
            END LOOP;
            FOR I IN REVERSE 1..2 LOOP
                CASE I WHEN 1 THEN NOTE('one'); ELSE NOTE('more'); END CASE;
            END LOOP;

            OPEN C_PEDIDO(3);
            LOOP
                FETCH C_PEDIDO INTO V_NOME;
                EXIT WHEN C_PEDIDO%NOTFOUND;
                NOTE(V_NOME);
            END LOOP;
            CLOSE C_PEDIDO;

            UPDATE CLIENTE SET NOME = 'x' WHERE ID = 99;
            IF SQL%NOTFOUND THEN
                SELECT * INTO V_ROW FROM CLIENTE WHERE ID = 1;
                V_ROW.ID := SEQ.NEXTVAL;
                INSERT INTO CLIENTE VALUES V_ROW RETURNING ID + 1 INTO :ID;
            END IF;
            EXECUTE IMMEDIATE 'SELECT NOME FROM CLIENTE WHERE ID = :1' INTO V_NOME USING 100;
            NOTE(V_NOME);

            BEGIN
                SELECT NOME INTO V_NOME FROM CLIENTE WHERE ID = 99;
            EXCEPTION
                WHEN TOO_MANY_ROWS THEN NOTE('many');
                WHEN NO_DATA_FOUND THEN NOTE(SQLCODE); RAISE E_OWN;
            END;
        EXCEPTION
            WHEN E_OWN THEN NOTE('own');
        END;)")
        ->Execute(bindings);
    // Ana's orders give Ana1 and Ana2, Beto has no city and is skipped, and Caio's order 3 leaves
    // both loops before it is noted. The reverse loop notes 2 and then 1. The 3 comes from the
    // explicit cursor, and the last 100 is the SQLCODE of NO_DATA_FOUND, not the new client's ID.
    EXPECT_EQ(bindings[0].value, Variant("Ana1 Ana2 more one 3 Ana 100 own "));
    // The copied client takes 100 from the sequence, and RETURNING gives ID + 1.
    EXPECT_EQ(bindings[1].value, Variant(101));
}

TEST_F(Embedded, CallsPackagesFromBlocksAndQueries)
{
    // The second body adds to the first instead of replacing it: EMPRESA reads the G_EMPRESA
    // declared there, and NOME is still called below. In NOME, the prefix NOME.ID picks the
    // parameter over the column of the same name.
    Script(R"(
        CREATE PACKAGE BODY VEN.PKG AS
            G_EMPRESA NUMBER := 1;
            PROCEDURE TROCA(P_NOVA NUMBER DEFAULT 7, P_ANTIGA OUT NUMBER) IS
            BEGIN P_ANTIGA := G_EMPRESA; G_EMPRESA := P_NOVA; END;
            FUNCTION NOME(ID NUMBER) RETURN VARCHAR2 IS
                V VARCHAR2(10);
            BEGIN SELECT C.NOME INTO V FROM CLIENTE C WHERE C.ID = NOME.ID; RETURN V; END;
        END PKG;
        /
        CREATE OR REPLACE PACKAGE BODY VEN.PKG AS
            TYPE T_ROW IS RECORD (N NUMBER, DIA DATE);
            TYPE T_ROWS IS TABLE OF T_ROW;
            FUNCTION EMPRESA RETURN NUMBER IS BEGIN RETURN G_EMPRESA; END;
            FUNCTION DIAS(P_QUANTOS NUMBER) RETURN T_ROWS PIPELINED IS
                R T_ROW;
            BEGIN
                FOR I IN 1..P_QUANTOS LOOP R.N := I; R.DIA := TRUNC(SYSDATE) + I; PIPE ROW (R); END LOOP;
            END;
        END;
        CREATE FUNCTION VEN.FATORIAL(N NUMBER) RETURN NUMBER IS
            V NUMBER;
        BEGIN SELECT DECODE(N, 0, 1, N * FATORIAL(N - 1)) INTO V FROM DUAL; RETURN V; END;
        CREATE VIEW VEN.ATUAL (CODIGO) AS SELECT PKG.EMPRESA FROM DUAL;)");

    std::vector<Binding> antiga{{"A", Null}};
    // Only the OUT parameter is passed, so P_NOVA takes its default: the call answers the old 1
    // and leaves 7 in the package for the rest of this session.
    session->Prepare("BEGIN VEN.PKG.TROCA(P_ANTIGA => :A); END;")->Execute(antiga);
    EXPECT_EQ(antiga[0].value, Variant(1));
    Run("CREATE TABLE COPIA AS SELECT CODIGO FROM ATUAL");
    // NOME(99) finds no row, which inside a query gives NULL and not an error. DIAS takes its
    // argument from the client beside it: client 1 yields only N = 1, client 2 reaches 17/03 and
    // client 3 reaches 18/03. FATORIAL(-1) never meets 0 and must stop at the recursion limit.
    ExpectRows(
        {{"SELECT CODIGO, PKG.EMPRESA FROM COPIA", "7|7"},
         {"SELECT VEN.PKG.NOME(2), PKG.NOME(99), FATORIAL(5) FROM DUAL", "Beto|~|120"},
         {"SELECT PKG.NOME(CLIENTE), COUNT(*) FROM PEDIDO GROUP BY PKG.NOME(CLIENTE) ORDER BY 1", "Ana|2;Caio|1"},
         {"SELECT C.ID, D.DIA FROM CLIENTE C, TABLE(PKG.DIAS(C.ID)) D WHERE D.N > 1 ORDER BY 1, 2",
          "2|17/03/2024;3|17/03/2024;3|18/03/2024"},
         {"SELECT C.ID, D.N FROM CLIENTE C, TABLE(PKG.DIAS(1)) D WHERE D.N(+) = C.ID ORDER BY 1", "1|1;2|~;3|~"},
         {"SELECT FATORIAL(-1) FROM DUAL", "ORA-00036"}});
    // Package variables belong to a session, so another one still sees the initial 1.
    EXPECT_EQ(Rows(*session->OpenAnother(), "SELECT * FROM ATUAL"), "1");
    EXPECT_EQ(EmbeddedDatabase::CheckStoredCode(*session), QStringList());
}

TEST_F(Embedded, RunsARoutinesRegisteredBodyInPlaceOfItsOwn)
{
    Script(R"(
        CREATE PACKAGE BODY VEN.PKG_FORA AS
            FUNCTION SITUACAO(P_CHAVE VARCHAR2) RETURN VARCHAR2 IS BEGIN RETURN 'local'; END;
            PROCEDURE ENVIA(P_TIPO VARCHAR2, P_RESPOSTA OUT VARCHAR2) IS BEGIN P_RESPOSTA := 'local'; END;
        END;
        /)");
    NamedValues recebidos;
    EmbeddedDatabase::RegisterExternal("VEN.PKG_FORA.SITUACAO", [](NamedValues& argumentos) {
        return Variant(argumentos.front().value.AsString() + "|AUTORIZADA");
    });
    // The name is in lower case here and in upper case when taken back, so case must not matter.
    // The list holds the OUT parameter too, and what is written to its value reaches :R. The
    // lambda refers to a local of this test, so it must not be called after the test ends.
    EmbeddedDatabase::RegisterExternal("ven.pkg_fora.envia", [&](NamedValues& argumentos) {
        recebidos = argumentos;
        argumentos[1].value = "enviado " + argumentos[0].value.AsString();
        return Variant();
    });
    EXPECT_EQ(Rows("SELECT PKG_FORA.SITUACAO(NOME) FROM CLIENTE WHERE ID = 1"), "Ana|AUTORIZADA");
    std::vector<Binding> resposta{{"R", Null}};
    session->Prepare("BEGIN VEN.PKG_FORA.ENVIA('1', :R); END;")->Execute(resposta);
    EXPECT_EQ(resposta[0].value, Variant("enviado 1"));
    // An assertion that stops the test, since the next line reads the first element.
    ASSERT_EQ(recebidos.size(), 2u);
    EXPECT_EQ(recebidos[0].name, "P_TIPO");

    // Taken back, the routine's own body answers again.
    EmbeddedDatabase::RegisterExternal("VEN.PKG_FORA.SITUACAO", {});
    EmbeddedDatabase::RegisterExternal("VEN.PKG_FORA.ENVIA", {});
    EXPECT_EQ(Rows("SELECT PKG_FORA.SITUACAO('x') FROM DUAL"), "local");
}

TEST_F(Embedded, FiresTriggers)
{
    Script(R"(
        CREATE TRIGGER VEN.ANTES BEFORE INSERT ON PEDIDO FOR EACH ROW WHEN (NEW.ID IS NULL)
        BEGIN SELECT SEQ.NEXTVAL INTO :NEW.ID FROM DUAL; END;
        /
        CREATE TRIGGER VEN.DEPOIS AFTER UPDATE OF VALOR OR DELETE ON PEDIDO FOR EACH ROW
        BEGIN
            IF DELETING THEN RAISE_APPLICATION_ERROR(-20000, 'Pedido ' || :OLD.ID); END IF;
            INSERT INTO LISTA VALUES (:NEW.VALOR - :OLD.VALOR);
        END;)");
    // With no ID given, the WHEN condition holds and the trigger takes 100 from the sequence.
    Run("INSERT INTO PEDIDO (VALOR) VALUES (5)");
    // DEPOIS watches VALOR alone, so this update must add nothing to LISTA.
    Run("UPDATE PEDIDO SET DATA = NULL");
    EXPECT_EQ(Run("UPDATE PEDIDO SET VALOR = 8 WHERE ID = 100"), 1);
    EXPECT_ERROR(Run("DELETE FROM PEDIDO WHERE ID = 2"), "ORA-20000: Pedido 2");
    // One row, 8 - 5 = 3, and four orders, because the refused delete left order 2 in place.
    EXPECT_EQ(Rows("SELECT NUMERO, (SELECT COUNT(*) FROM PEDIDO) FROM LISTA"), "3|4");
}

TEST_F(Embedded, ChecksCodeWithoutRunningIt)
{
    // CLIENTE has no IDADE, yet the procedure can be created; the mistake is reported by
    // CheckStoredCode below.
    Script("CREATE PROCEDURE VEN.P(A NUMBER, B OUT NUMBER) IS BEGIN UPDATE CLIENTE SET IDADE = A; END;");
    // The first case hides the unknown name in a branch that can't run, so it is found only by
    // resolving names ahead of execution.
    for (const auto& wrong : Cases{
             {"BEGIN IF 1 = 2 THEN VEN.NADA; END IF; END;", "'VEN.NADA' must be declared"},
             {"BEGIN P(A => 1, C => :X); END;", "PLS-00306"},
             {"BEGIN P(1, 2); END;", "PLS-00363"},
             {"BEGIN FOR R IN (SELECT ID FROM CLIENTE) LOOP :X := R.NOME; END LOOP; END;", "'R.NOME' must be declared"},
             {"BEGIN SELECT ID, NOME INTO :X FROM CLIENTE; END;", "PLS-00394"},
             {"INSERT INTO CLIENTE (ID) VALUES (:A, :B)", "ORA-00913"},
         })
        EXPECT_ERROR(EmbeddedDatabase::Check(*session, wrong.first), wrong.second) << wrong.first;
    // The binds have no values, and the count that follows shows that nothing was deleted.
    EmbeddedDatabase::Check(*session, "DELETE FROM PEDIDO WHERE DATA BETWEEN :A - 1 AND TRUNC(:B) + 1");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PEDIDO"), "3");
    EXPECT_CONTAINS(EmbeddedDatabase::CheckStoredCode(*session).join('\n'), "VEN.P: ORA-00904: \"IDADE\"");
    // The name is resolved before the block starts, so its own WHEN OTHERS can't swallow the
    // error.
    EXPECT_ERROR(Run("BEGIN NADA; EXCEPTION WHEN OTHERS THEN NULL; END;"), "PLS-00201");
}

} // namespace
