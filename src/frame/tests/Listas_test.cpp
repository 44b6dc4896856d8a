// Lists of documents open behind a window that changes those documents: each follows what is committed, where it
// stands.
#include "platform/ui/Layout.h"
#include "testing/GridTexts.h"
#include "testing/Screen.h"

namespace {

/// A list of e-documents and their situations, such as the screens that issue them open the console from.
struct TF_Documentos : TF_Single_Form5 {
    // The condition goes into the WHERE clause and must bring its own AND. The limit on the key
    // keeps the list to the documents that the fixture inserts. The shared extra columns are read
    // here once, so a later change to them does not reach a list already built.
    explicit TF_Documentos(const QString& condicao = {}) : TF_Single_Form5("Documentos")
    {
        Q_Notas.SetSQL("SELECT N.ID_NOTA_FISCAL, N.NUMERO_DOCUMENTO, "
                       "DECODE(N.SITUACAO, 'D', 'Digitação', 'A', 'Autorizada', 'C', 'Cancelada') SITUACAO " +
                       colunas + " FROM TALVO_NFE.NOTA_FISCAL N WHERE N.ID_NOTA_FISCAL > 99000 " + condicao +
                       " ORDER BY N.ID_NOTA_FISCAL");
        SetBody(Grid);
        Grid.SetColumns({{"NUMERO_DOCUMENTO", "Número"}, {"SITUACAO", "Situação"}});
        Grid.SetMultiSelect(true);
        AddButtons({B_Console});
        B_Console.OnClick = [] { F_Console.Scoped()->ShowModal(); };
        // Set before the first Open, so the count includes it; the tests therefore compare
        // differences and not absolute numbers.
        Q_Notas.AfterOpen = [this](TDataSet&) { ++aberturas; };
        Q_Notas.Open();
    }

    /// The document of the current row.
    int Atual() const { return static_cast<int>(Q_Notas["ID_NOTA_FISCAL"].AsInteger()); }
    // The numbers of all rows come first, then all situations: for two rows 101, 103, Digitação,
    // Digitação.
    QStringList Situacoes() const { return ColumnTexts(Grid, "NUMERO_DOCUMENTO") + ColumnTexts(Grid, "SITUACAO"); }

    // Extra columns for the lists built from now on, starting with a comma; empty unless a test
    // sets it.
    inline static QString colunas;
    // Declared before the grid, whose constructor takes it.
    TQuery Q_Notas{this};
    TDBGrid Grid{this, Q_Notas};
    TSpeedButton B_Console{this, "Console", Icon::Send};
    int aberturas = 0;

    /// Changes documents, as the e-document console does while the lists wait behind it.
    struct TF_Console : TF_Single_Form5 {
        TF_Console() : TF_Single_Form5("Console")
        {
            AddButtons({B_Autoriza, B_Cancela, B_Exclui});
            SetBody(E_Nota);
            B_Autoriza.OnClick = [this] { Muda("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'A'"); };
            B_Cancela.OnClick = [this] { Muda("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'C'"); };
            B_Exclui.OnClick = [this] { Muda("DELETE FROM TALVO_NFE.NOTA_FISCAL"); };
        }
        // Appends the WHERE clause itself, so the statement passed in must not have one. The
        // document is the one typed in E_Nota at the time of the click.
        void Muda(const QString& sql) { ExecSQL(sql + " WHERE ID_NOTA_FISCAL = :ID", {{"ID", E_Nota.Value()}}); }

        TNumEdit E_Nota{this};
        TSpeedButton B_Autoriza{this, "Autoriza", Icon::Ok}, B_Cancela{this, "Cancela", Icon::Cancel};
        TSpeedButton B_Exclui{this, "Exclui", Icon::Delete};
    };
    inline static FormVar<TF_Console> F_Console;
};
using TF_Console = TF_Documentos::TF_Console;

/// The same documents without the cancelled ones.
struct TF_DocumentosValidos : TF_Documentos {
    // Filters by situation, so a document cancelled in the console has to vanish from this list
    // and not just change its text.
    TF_DocumentosValidos() : TF_Documentos("AND N.SITUACAO <> 'C'") {}
};

inline FormVar<TF_Documentos> F_Documentos;
inline FormVar<TF_DocumentosValidos> F_DocumentosValidos;

struct Listas : ScreenTest {
    Listas()
    {
        // Documents 99001 to 99004 with numbers 101 to 104, all in situation D, shown as
        // Digitação.
        for (int nota = 1; nota <= 4; ++nota)
            Sql("INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, TIPO_DOCUMENTO, SITUACAO) "
                "VALUES (:ID, :NUMERO, 1, 'D')",
                {{"ID", 99000 + nota}, {"NUMERO", 100 + nota}});
    }

    /// In the console opened from the list: each document given to the button.
    void NoConsole(TF_Documentos& lista, const std::function<void(TF_Console&)>& passos)
    {
        // The console is modal and the click returns only after it closes, so the steps are
        // registered first. They run while it is open, and closing it is the last of them.
        user.ExpectModal<TF_Console>([&](TF_Console& console) {
            passos(console);
            user.Close(console);
        });
        user.Click(lista.B_Console);
    }
    void Clica(TF_Console& console, TSpeedButton& botao, int nota)
    {
        console.E_Nota.SetValue(nota);
        user.Click(botao);
    }
};

} // namespace

TEST_F(Listas, AListBehindTheConsoleShowsEachChangeAsItIsMadeAndTheOpenerWhenTheUserReturns)
{
    auto& outra = Open(F_DocumentosValidos);
    user.PickRow(outra.Grid, {"ID_NOTA_FISCAL", 99003});
    auto& lista = Open(F_Documentos);
    // The row picked last becomes the current one, so the list stands on 99002 with both rows
    // selected.
    user.PickRows(lista.Grid, {{"ID_NOTA_FISCAL", 99003}, {"ID_NOTA_FISCAL", 99002}});
    const int aberturas = lista.aberturas;

    NoConsole(lista, [&](TF_Console& console) {
        Clica(console, console.B_Autoriza, 99002);
        // The other list already shows the new situation while the console is still open, and
        // keeps its row 99003.
        EXPECT_EQ(outra.Situacoes(),
                  (QStringList{"101", "102", "103", "104", "Digitação", "Autorizada", "Digitação", "Digitação"}));
        EXPECT_EQ(outra.Atual(), 99003);
        // The list that opened the console is waiting for it, and follows once the user is back.
        EXPECT_EQ(lista.aberturas, aberturas);
        Clica(console, console.B_Autoriza, 99003);
    });
    // Two changes in the console cost the opener one reopening, made on return.
    EXPECT_EQ(lista.aberturas, aberturas + 1);
    EXPECT_EQ(lista.Situacoes(),
              (QStringList{"101", "102", "103", "104", "Digitação", "Autorizada", "Autorizada", "Digitação"}));
    EXPECT_EQ(lista.Atual(), 99002);
    // Reopening must not lose the selection, and it has to stay with the same two documents, the
    // ones just authorised.
    EXPECT_EQ(lista.Grid.SelectedCount(), 2);
    lista.Grid.ForEachSelected([&] { EXPECT_EQ(lista.Q_Notas["SITUACAO"].AsString(), "Autorizada"); });
    user.Screenshot(lista, "Listas_seguem");
}

TEST_F(Listas, ARowDeletedOrFilteredOutLeavesTheListOnTheRowNowInItsPlace)
{
    auto& validos = Open(F_DocumentosValidos);
    user.PickRow(validos.Grid, {"ID_NOTA_FISCAL", 99002});
    auto& lista = Open(F_Documentos);
    user.PickRow(lista.Grid, {"ID_NOTA_FISCAL", 99004});

    NoConsole(lista, [&](TF_Console& console) {
        Clica(console, console.B_Cancela, 99002);
        Clica(console, console.B_Exclui, 99004);
    });
    EXPECT_EQ(validos.Situacoes(), (QStringList{"101", "103", "Digitação", "Digitação"}));
    // 99002 is filtered out, so the row that moved up, 99003, becomes current.
    EXPECT_EQ(validos.Atual(), 99003);
    EXPECT_EQ(lista.Situacoes(), (QStringList{"101", "102", "103", "Digitação", "Cancelada", "Digitação"}));
    // The deleted 99004 was the last row and nothing follows it, so the list falls back to 99003,
    // now the last.
    EXPECT_EQ(lista.Atual(), 99003);
}

TEST_F(Listas, AListWhoseStatementFailsSaysSoAndTheOthersAndTheConsoleGoOn)
{
    auto& lista = Open(F_Documentos);
    {
        // Its statement cannot read an authorised document.
        const Temporarily falha{TF_Documentos::colunas, QString(", TO_NUMBER(DECODE(N.SITUACAO, 'A', 'x', '1')) X")};
        // The statement is built while the extra column is set and keeps it after the scope ends.
        // It opens well, since every document is still D and decodes to 1.
        Open(F_DocumentosValidos);
    }
    NoConsole(lista, [&](TF_Console& console) {
        // Authorising 99001 turns its decoded value into x, which TO_NUMBER cannot read when the
        // list behind is reopened. The error is announced before the click that causes it.
        user.ExpectError("O valor \"x\" não é um número.");
        Clica(console, console.B_Autoriza, 99001);
        Clica(console, console.B_Cancela, 99002);
    });
    // Both changes were written and shown: the failing list stopped neither the console nor the
    // list that opened it.
    EXPECT_EQ(lista.Situacoes(),
              (QStringList{"101", "102", "103", "104", "Autorizada", "Cancelada", "Digitação", "Digitação"}));
}

TEST_F(Listas, AConsoleClosedWithoutChangesLeavesTheListsAsTheyWere)
{
    auto& outra = Open(F_DocumentosValidos);
    auto& lista = Open(F_Documentos);
    const int antes = outra.aberturas + lista.aberturas;
    // No steps, so the console opens and closes at once. The sum of both counts catches a needless
    // reopening of either list.
    NoConsole(lista, [&](TF_Console&) {});
    EXPECT_EQ(outra.aberturas + lista.aberturas, antes);
}
