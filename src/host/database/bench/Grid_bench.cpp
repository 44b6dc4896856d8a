// Showing a long list, against only opening its query.
#include "host/database/EmbeddedDatabase.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Layout.h"
#include "testing/Benchmark.h"
#include "testing/Paths.h"

namespace {

constexpr char Schema[] = R"(
CREATE TABLE TALVO.TITULO (
    CHAVE NUMBER(10) PRIMARY KEY, CLIENTE NUMBER(10), NOME VARCHAR2(60), VENCIMENTO DATE, SITUACAO VARCHAR2(1),
    VALOR NUMBER(15,2)
);)";

// MOD(I, 900) gives 900 different clients, so row 901 repeats the client and the name of row 1.
constexpr char Rows[] = R"(
BEGIN
    FOR I IN 1..100000 LOOP
        INSERT INTO TALVO.TITULO
        VALUES (I, MOD(I, 900), 'Supermercado número ' || MOD(I, 900), TRUNC(SYSDATE) + MOD(I, 60), 'A', I / 4);
    END LOOP;
END;
/)";

const Benchmark show{
    "grid_show", 1.5, [] {
        const QString file = TestPath("titulos.db");
        const Resource scripts[] = {{"schema/TALVO/TITULO.sql", Schema}};
        EmbeddedDatabase::Create(file, scripts);
        TDatabase database;
        database.Attach(EmbeddedDatabase::OpenTrusted(file, "SYS"));
        EmbeddedDatabase::RunScript(database.Handle(), Rows);

        // It has the same text as the listed query but no grid attached, so reopening it costs no
        // painting.
        TQuery alone{"SELECT * FROM TALVO.TITULO", database};
        TQuery listed{alone.SQL(), database};
        TForm form;
        TDBGrid grid{&form, listed};
        grid.SetColumns({"CHAVE", "CLIENTE", "NOME", "VENCIMENTO", "SITUACAO", {"VALOR", "Valor", ",0.00", Col::Sum}});
        bool painted = false;
        grid.OnDrawCell = [&painted] { painted = true; };
        form.SetBody(grid);
        form.SetSize(150, 28);
        form.Show();

        // The loop ends only when a cell has been drawn, so the form has to be shown before this
        // runs. std::exchange clears the flag as it reads it; otherwise the paint that ended one
        // round would end the next at once, before its rows were drawn.
        const auto openAndPaint = [&] {
            listed.Reopen();
            while (!std::exchange(painted, false))
                Application::ProcessMessages();
        };
        return Ratio(openAndPaint, [&] { alone.Reopen(); });
    }};

} // namespace
