/*
 * Exercises a data set on an in-memory table: assignment and conversion, movement, search,
 * filters, indexes, master and detail, events, and the links that tell controls of changes. Each
 * test begins on the first of the fixture's three rows. Outcomes are mostly compared as short
 * strings, one made of the IDs in their current order and one of the names of the events fired.
 * Reading the event log empties it, so each expected text covers only what happened since the last
 * look.
 */
#include "platform/data/DataSource.h"
#include "platform/data/MemoryTable.h"
#include "testing/Test.h"

namespace {

class DataSet : public testing::Test {
protected:
    DataSet()
    {
        cortes.Name = "Cortes";
        cortes.AppendRecord({{"ID", 1}, {"Descrição", "Picanha"}, {"PRECO", 62.9}});
        cortes.AppendRecord({{"ID", 2}, {"Descrição", "Acém"}, {"PRECO", 22.4}});
        // Alcatra gets no price, which gives the tests on sorting, filtering and searching a null
        // to deal with.
        cortes.AppendRecord({{"ID", 3}, {"Descrição", "Alcatra"}});
        cortes.First();
    }

    // Reads the rows by number and leaves the cursor where it is, so a look between two steps adds
    // no scroll events to the log. A null ID shows as "_".
    QString Ids() const
    {
        QString ids;
        for (int row = 1; row <= cortes.RecordCount(); ++row)
            ids += cortes.ValueAt(row, cortes["ID"]).Or("_").AsString();
        return ids;
    }

    template <class... Args>
    void Log(Event<Args...>& event, const char* name)
    {
        // The handler takes none of the event's arguments, so one helper serves events of every
        // signature. It replaces a handler set earlier.
        event = [this, name] { log << name; };
    }

    QString Logged() { return std::exchange(log, {}).join(' '); }

    QStringList log;
    TMemoryTable cortes{nullptr,
                        {{"ID", FieldType::Integer},
                         {"Descrição", FieldType::String, 10},
                         {"PRECO", FieldType::Currency},
                         {"ABATE", FieldType::DateTime}}};
};

TEST_F(DataSet, FieldsConvertWhatIsAssignedOrRaise)
{
    // Outside an edit even a valid value is refused.
    EXPECT_ERROR(cortes["ID"] = 9, "não está em edição");
    EXPECT_ERROR(cortes["PESO"], "Cortes: campo 'PESO'");
    cortes.Edit();

    // All cases run in one edit. Field names match whatever their case, accents included; blank
    // text becomes null; text is cut to the field's 10 characters, so "Contrafilé Resfriado" keeps
    // its first word; currency is rounded to four decimals, 1,23456 to 1.2346.
    const struct {
        const char* field;
        Variant given, stored;
    } cases[] = {
        {"id", "42", 42},
        {"ID", " ", Null},
        {"DESCRIÇÃO", 12.5, "12,5"},
        {"descrição", "Contrafilé Resfriado", "Contrafilé"},
        {"Descrição", "", Null},
        {"PRECO", "1,23456", 1.2346},
        {"ABATE", "31/12/2025", EncodeDate(2025, 12, 31)},
        {"ABATE", TDateTime(), Null},
    };
    // The assignment yields the field itself, so what is compared is the stored value and not the
    // one given.
    for (const auto& [field, given, stored] : cases)
        EXPECT_EQ((cortes[field] = given).Value(), stored) << field;

    EXPECT_ERROR(cortes["PRECO"] = "caro", "'caro' não é um valor válido para o campo 'PRECO'");
    // The old value is still that from before the edit, though 1.2346 has been assigned since and
    // "caro" refused.
    EXPECT_EQ(cortes["PRECO"].OldValue(), 62.9);
    cortes["PRECO"].ReadOnly = true;
    // Clearing counts as a change, so a read-only field refuses it too.
    EXPECT_ERROR(cortes["PRECO"].Clear(), "não pode ser alterado");
}

TEST_F(DataSet, FieldsShowAndTakeBrazilianText)
{
    cortes["PRECO"].DisplayFormat = ",0.00";
    cortes.Edit();
    // The point separates thousands and the comma decimals. The display follows the format, while
    // the text for editing drops the thousands point.
    cortes["PRECO"].SetEditText("1.234,5");
    EXPECT_EQ(cortes["PRECO"].DisplayText(), "1.234,50");
    EXPECT_EQ(cortes["PRECO"].EditText(), "1234,5");
    // A point that does not part a group of three digits is an error, and is not read as a decimal
    // sign.
    EXPECT_ERROR(cortes["PRECO"].SetEditText("1.5"), "não é um valor válido");
    // What an untouched date mask leaves behind counts as no date.
    cortes["ABATE"].SetEditText("  /  /    ");
    EXPECT_TRUE(cortes["ABATE"].IsNull());
}

TEST_F(DataSet, ARefusedValueIsTakenBack)
{
    TField& preco = cortes["PRECO"];
    // The handler already sees the new value through the field, so its abort must put the old one
    // back.
    preco.OnValidate = [&] { preco.AsFloat() < 0 ? Abort() : void(); };
    Log(preco.OnChange, "change");
    cortes.Edit();

    EXPECT_THROW(preco = -1, EAbort);
    EXPECT_EQ(preco.Value(), 62.9);
    // A refused assignment does not mark the row as modified, and the log below shows that
    // OnChange fired for 70 alone.
    EXPECT_FALSE(cortes.Modified());
    preco = 70;
    EXPECT_EQ(Logged(), "change");
}

TEST_F(DataSet, PastTheEndTheLastRowStaysAndAnEmptySetReadsAsNull)
{
    qint64 sum = 0;
    // The loop moves the set's own cursor. Having passed the end it rests on the last row, so the
    // ID still reads 3.
    for (TDataSet& corte : cortes)
        sum += corte["ID"].AsInteger();
    EXPECT_EQ(sum, 6);
    EXPECT_EQ(cortes["ID"].Value(), 3);
    // Five steps back from row 3 stop at the first row and set Bof.
    cortes.MoveBy(-5);
    EXPECT_TRUE(cortes.Bof() && !cortes.Eof());

    // Deleting brings the next row under the cursor, and an emptied set is at its end, which stops
    // the loop.
    while (!cortes.Eof())
        cortes.Delete();
    EXPECT_TRUE(cortes.IsEmpty() && cortes["ID"].IsNull());
    EXPECT_EQ(cortes["Descrição"].AsString(), "");
    // With no row to edit, Edit() starts a new one.
    cortes.Edit();
    EXPECT_TRUE(cortes.Inserting());
}

TEST_F(DataSet, LocatesAndKeepsBookmarksAcrossSortsAndDeletes)
{
    // A partial key still respects case: "al" does not find "Alcatra".
    EXPECT_FALSE(cortes.Locate({{"Descrição", "al"}}, {.partialKey = true}));
    // Both values exist, but in different rows. A failed search leaves the cursor on row 1.
    EXPECT_FALSE(cortes.Locate({{"ID", 2}, {"Descrição", "Alcatra"}}));
    EXPECT_EQ(cortes.RecNo(), 1);
    EXPECT_TRUE(cortes.Locate({{"Descrição", "ACÉ"}}, {.caseInsensitive = true, .partialKey = true}));
    const TBookmark acem = cortes.Bookmark();
    // Text is converted to compare with a number, and Null finds the row without a price.
    EXPECT_TRUE(cortes.Locate({{"ID", "3"}, {"PRECO", Null}}));
    const TBookmark alcatra = cortes.Bookmark();

    // Null sorts before any price, giving 3, 2, 1. The cursor stays with Alcatra, so the Delete()
    // below removes the row that its bookmark points to.
    cortes.Sort({{"PRECO"}});
    EXPECT_EQ(Ids(), "321");
    cortes.Delete();
    EXPECT_FALSE(cortes.GotoBookmark(alcatra));
    EXPECT_TRUE(cortes.GotoBookmark(acem));
    {
        // The position is restored when this goes out of scope, which undoes Last().
        const KeptPosition kept{cortes};
        cortes.Last();
    }
    EXPECT_EQ(cortes["ID"].Value(), 2);
}

TEST_F(DataSet, FiltersByTextAndByEvent)
{
    cortes.SetFiltered(true);
    // Each condition stands with the IDs it lets through. Comparing a null price with a number is
    // not true, so row 3 fails the first case. Unlike in SQL, "<> NULL" works as "is not null". A
    // trailing asterisk matches any ending, a doubled quote stands for one, and an empty condition
    // accepts all rows.
    const std::pair<const char*, const char*> cases[] = {
        {"PRECO > 22.4", "1"},
        {"preco is null or (ID<=2 and not Descrição = 'Picanha')", "23"},
        {"[Descrição] = 'A*' AND ID <> 2", "3"},
        {"PRECO <> NULL", "12"},
        {"Descrição = 'd''água'", ""},
        {"", "123"},
    };
    for (const auto& [condition, ids] : cases) {
        cortes.SetFilter(condition);
        EXPECT_EQ(Ids(), ids) << condition;
    }
    EXPECT_ERROR(cortes.SetFilter("ID = 1 OR"), "Filtro inválido");

    // The handler reads the row under test through the set's ordinary fields.
    cortes.OnFilterRecord = [&](bool& accepted) { accepted = cortes["PRECO"].AsFloat() > 0; };
    cortes.SetFiltered(true);
    cortes.Edit();
    // Posting tests the row again: with a price of 0 row 1 drops out, and row 3, whose null price
    // reads as 0, was out already.
    cortes["PRECO"] = 0;
    cortes.Post();
    EXPECT_EQ(Ids(), "2");
    cortes.SetFiltered(false);
    EXPECT_EQ(Ids(), "123");
}

TEST_F(DataSet, ADetailTableFollowsItsMaster)
{
    TMemoryTable pecas{nullptr,
                       {{"ID_CORTE", FieldType::Integer}, {"PESO", FieldType::Float}, {"NOTA", FieldType::Memo}}};
    // Cut 1 has two pieces, of 10.5 and 11, while cuts 2 and 3 have one each.
    for (const auto& [corte, peso] : {std::pair{1, 10.5}, {2, 7.0}, {1, 11.0}, {3, 4.0}})
        pecas.AppendRecord({{"ID_CORTE", corte}, {"PESO", peso}});
    TDataSource source{nullptr, &cortes};
    const auto pesos = [&] {
        QString text;
        for (int row = 1; row <= pecas.RecordCount(); ++row)
            text += pecas.ValueAt(row, pecas["PESO"]).AsString() + ";";
        return text;
    };

    pecas.SetMasterSource(&source);
    pecas.SetMasterFields("ID");
    // The index field is what the master field is matched with: ID_CORTE of the detail against ID
    // of the master.
    pecas.SetIndexFieldNames("ID_CORTE");
    EXPECT_EQ(pesos(), "10,5;11;");
    cortes.Next();
    EXPECT_EQ(pesos(), "7;");
    cortes.Next();
    // The filter narrows the linked rows further. Cut 3 has only the piece of 4, so nothing is
    // left.
    pecas.SetFilter("PESO > 5");
    pecas.SetFiltered(true);
    EXPECT_EQ(pesos(), "");
    pecas.SetFiltered(false);

    // A new row takes the master's key; one posted with another key leaves the rows shown.
    pecas.Append();
    EXPECT_EQ(pecas["ID_CORTE"].AsInteger(), 3);
    // A memo has no length limit like that of the 10-character field above.
    pecas["NOTA"] = QString(600, 'x');
    pecas.Post();
    EXPECT_EQ(pecas["NOTA"].AsString().size(), 600);
    pecas.Edit();
    pecas["ID_CORTE"] = 2;
    pecas.Post();
    EXPECT_EQ(pesos(), "4;");

    // A master being inserted has no key yet: its detail is empty until the key is given.
    cortes.Append();
    EXPECT_EQ(pecas.RecordCount(), 0);
    cortes["ID"] = 2;
    // The master's key takes effect before it is posted. Cut 2 now has the piece of 7 and the one
    // just moved to it, whose null weight adds only a semicolon.
    EXPECT_EQ(pesos(), "7;;");

    cortes.Cancel();
    pecas.SetMasterSource(nullptr);
    // Without a master all rows show: the four loaded and the one appended.
    EXPECT_EQ(pecas.RecordCount(), 5);
}

TEST_F(DataSet, AnIndexKeepsPostedRowsInOrder)
{
    // The true asks for descending order, which puts the null price last. The new row ties with
    // row 2 at 22.4 and goes behind it.
    cortes.SetIndex({{"PRECO", true}});
    cortes.AppendRecord({{"ID", 4}, {"PRECO", 22.4}});
    EXPECT_EQ(Ids(), "1243");
    EXPECT_EQ(cortes.RecNo(), 3);

    // Each step of the loop posts the edit before it moves, the last one included. The search
    // below proves it, as row 4 had no description until then.
    for (TDataSet& corte : cortes) {
        corte.Edit();
        corte["Descrição"] = "visto";
    }
    EXPECT_EQ(Ids(), "1243");
    EXPECT_FALSE(cortes.Locate({{"Descrição", Null}}));
}

TEST_F(DataSet, CalculatesFieldsOnOpeningAndWhileEditing)
{
    TMemoryTable copy;
    // The calculated field is declared before loading, so its values exist as soon as the set is
    // open: 22.4 gives 224 in the second row.
    copy.AddCalculatedField("CAIXA", FieldType::Currency);
    copy.OnCalcFields = [](TDataSet& row) { row["CAIXA"] = row["PRECO"].AsCurrency() * 10; };
    copy.LoadFrom(cortes);
    EXPECT_EQ(copy.ValueAt(2, copy["CAIXA"]), 224);

    copy.Edit();
    copy["PRECO"] = 5;
    // Changing a field recalculates at once, before any Post(). Cancel() goes back to 62.9 and so
    // to 629.
    EXPECT_EQ(copy["CAIXA"].Value(), 50);
    copy.Cancel();
    EXPECT_EQ(copy["CAIXA"].Value(), 629);
}

TEST_F(DataSet, FiresItsEventsInOrder)
{
// Member and logged text come from the same word, so they cannot differ.
#define LOG(event) Log(cortes.event, #event)
    LOG(BeforeOpen), LOG(AfterOpen), LOG(BeforeClose), LOG(AfterClose), LOG(BeforeScroll), LOG(AfterScroll);
    LOG(BeforeInsert), LOG(OnNewRecord), LOG(AfterInsert), LOG(BeforeEdit), LOG(AfterEdit), LOG(BeforePost);
    LOG(AfterPost), LOG(BeforeCancel), LOG(AfterCancel), LOG(BeforeDelete), LOG(AfterDelete);

    // Opening a set that is open does nothing, as the next log starts with BeforeInsert.
    cortes.Open();
    cortes.Insert();
    EXPECT_EQ(Logged(), "BeforeInsert BeforeScroll OnNewRecord AfterInsert AfterScroll");
    // The new row stands before the current one and has no ID yet.
    EXPECT_EQ(Ids(), "_123");
    cortes.Cancel();
    EXPECT_EQ(Logged(), "BeforeCancel BeforeScroll AfterCancel AfterScroll");
    cortes.Edit();
    // Moving away from an edit that changed nothing cancels it. The one below, which assigned 7,
    // is posted instead.
    cortes.Next();
    EXPECT_EQ(Logged(), "BeforeEdit AfterEdit BeforeCancel AfterCancel BeforeScroll AfterScroll");
    cortes.Edit();
    cortes["ID"] = 7;
    cortes.Next();
    EXPECT_EQ(Logged(), "BeforeEdit AfterEdit BeforePost AfterPost BeforeScroll AfterScroll");
    // The cursor has reached row 3 by now, so 1 and the renumbered 7 remain.
    cortes.Delete();
    EXPECT_EQ(Logged(), "BeforeDelete BeforeScroll AfterDelete AfterScroll");
    EXPECT_EQ(Ids(), "17");
    cortes.Close();
    cortes.Open();
    EXPECT_EQ(Logged(), "BeforeClose AfterClose BeforeOpen AfterOpen AfterScroll");
}

TEST_F(DataSet, AnAbortLeavesThingsAsTheyWere)
{
    // One aborting handler is shared by three events, each of which comes before its operation
    // takes effect.
    cortes.OnNewRecord = cortes.BeforePost = cortes.BeforeDelete = [] { Abort(); };
    EXPECT_THROW(cortes.Append(), EAbort);
    EXPECT_THROW(cortes.Delete(), EAbort);
    EXPECT_EQ(Ids(), "123");
    EXPECT_EQ(cortes.RecNo(), 1);

    cortes.Edit();
    cortes["ID"] = Null;
    // Next() must post the changed row first. As the post is aborted, the move does not take place
    // and the row stays in edit.
    EXPECT_THROW(cortes.Next(), EAbort);
    cortes.BeforePost = nullptr;
    cortes["ID"].Required = true;
    // With the handler gone, the check for required fields is what stops the post.
    EXPECT_ERROR(cortes.Post(), "'ID' deve ser informado");
    EXPECT_TRUE(cortes.Editing() && cortes.Modified());
}

TEST_F(DataSet, HandlersMayWorkOnTheirOwnSet)
{
    // Each handler re-enters the set in the middle of a post: by posting again, by moving, which
    // would itself post, and by starting a new edit.
    const std::pair<Event<TDataSet&>*, Event<TDataSet&>> cases[] = {
        {&cortes.BeforePost, [&] { cortes.Post(); }},
        {&cortes.BeforePost, [&] { cortes.Last(); }},
        {&cortes.AfterPost, [&] { cortes.Edit(); }},
    };
    int id = 3;
    for (const auto& [event, handler] : cases) {
        const Temporarily attached{*event, handler};
        cortes.Append();
        cortes["ID"] = ++id;
        // Moving to the first row is what posts the appended one. It must be stored exactly once
        // and the set must end up out of edit.
        cortes.First();
        EXPECT_FALSE(cortes.Editing());
    }
    EXPECT_EQ(Ids(), "123456");

    cortes.Edit();
    // The set is closed by a handler of the very field being assigned, so the assignment must cope
    // with its row being gone when the handler returns.
    cortes["ID"].OnValidate = [&] {
        cortes.Close();
        Abort();
    };
    EXPECT_THROW(cortes["ID"] = 9, EAbort);
    EXPECT_TRUE(cortes["ID"].IsNull());
}

TEST_F(DataSet, TellsItsControlsUnlessTheyAreDisabled)
{
    TDataSource source{nullptr, &cortes};
    DataLink link;
    link.Attach(&source);
    Log(link.OnActiveChanged, "active");
    Log(link.OnDataSetChanged, "rows");
    Log(link.OnScrolled, "scroll");
    Log(link.OnFieldChanged, "field");
    Log(link.OnStateChanged, "state");
    // Stands for a control that hands over typed text at the last moment, just before the row is
    // posted.
    link.OnUpdateData = [&] { cortes["Descrição"] = "digitado"; };

    source.AutoEdit = false;
    // With AutoEdit off a link may not start an edit by itself.
    EXPECT_FALSE(link.Edit());
    source.AutoEdit = true;
    EXPECT_TRUE(link.Edit());
    cortes.Post();
    EXPECT_EQ(cortes["Descrição"].Value(), "digitado");
    cortes.Next();
    // Edit() gives the first "state"; Post() fetches the typed text, hence "field", then gives
    // "rows" and "state"; Next() gives "scroll".
    EXPECT_EQ(Logged(), "state field rows state scroll");
    {
        // A move and a deletion while controls are disabled are told as a single change of rows
        // when this ends.
        const DisabledControls still{cortes};
        cortes.Last();
        cortes.Delete();
    }
    EXPECT_EQ(Logged(), "rows");
    {
        // Closing and reopening changes what the controls show altogether, so they hear "active"
        // and not "rows".
        const DisabledControls still{cortes};
        cortes.Close();
        cortes.Open();
    }
    EXPECT_EQ(Logged(), "active");
}

TEST_F(DataSet, LinksSourcesAndSetsDieInAnyOrder)
{
    auto table = std::make_unique<TMemoryTable>();
    auto source = std::make_unique<TDataSource>(nullptr, table.get());
    DataLink first;
    auto second = std::make_unique<DataLink>();
    first.Attach(source.get());
    second->Attach(source.get());
    // Opening the table notifies the links in turn, and this handler destroys the other link while
    // that is going on.
    first.OnActiveChanged = [&] { second.reset(); };
    table->Open();

    // The set dies before its source, which must then report none instead of keeping the old
    // pointer.
    table.reset();
    EXPECT_EQ(first.DataSet(), nullptr);
    source->SetDataSet(&cortes);
    EXPECT_TRUE(first.Active());
    source.reset();
    EXPECT_FALSE(first.Active());
    // Moving the set after its source has died shows that it no longer tries to notify it.
    cortes.Next();
}

} // namespace
