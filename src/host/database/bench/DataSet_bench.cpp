// Queries on the embedded database, against bare SQLite reading the same file.
#include "host/database/EmbeddedDatabase.h"
#include "platform/data/Query.h"
#include "testing/Benchmark.h"
#include "testing/Paths.h"

#include <malloc.h>
#include <sqlite3.h>

namespace {

// RowCount has to match the loop bound in Rows, and ColumnCount the 20 columns of Schema. The
// memory benchmark divides by both, ReadBare reads up to ColumnCount, and the reopen benchmark
// takes its IDs from 1 to RowCount.
constexpr int RowCount = 100'000;
constexpr int ColumnCount = 20;

constexpr char Schema[] = R"(
CREATE TABLE TALVO.PESAGEM (
    ID NUMBER(10) PRIMARY KEY, EMPRESA NUMBER(10), PEDIDO NUMBER(10), CLIENTE NUMBER(10), PRODUTO NUMBER(10),
    CAIXAS NUMBER(10), LIQUIDO NUMBER(15,3), BRUTO NUMBER(15,3), TARA NUMBER(15,3), PRECO NUMBER(15,2),
    DESCONTO NUMBER(15,2), TOTAL NUMBER(15,2), ABATE DATE, VALIDADE DATE, SITUACAO VARCHAR2(1), UNIDADE VARCHAR2(3),
    LOTE VARCHAR2(20), DESCRICAO VARCHAR2(60), NOME VARCHAR2(60), OBSERVACAO VARCHAR2(200)
);)";

// The CASE has no ELSE, so OBSERVACAO is NULL in three rows of four, and the reading loops meet
// NULL cells as well as text, numbers and dates.
constexpr char Rows[] = R"(
BEGIN
    FOR I IN 1..100000 LOOP
        INSERT INTO TALVO.PESAGEM
        VALUES (I, 1, TRUNC(I / 8), MOD(I, 900), MOD(I, 70), MOD(I, 40), I / 7, I / 6, 1.25, 62.9, 0.5, I / 3,
                TRUNC(SYSDATE) - MOD(I, 90), TRUNC(SYSDATE) + MOD(I, 60), 'A', 'KG', 'L' || I,
                'Contrafilé Resfriado ' || MOD(I, 70), 'Supermercado número ' || MOD(I, 900),
                CASE WHEN MOD(I, 4) = 0 THEN 'Entregar até as 10 horas, na doca ' || MOD(I, 9) END);
    END LOOP;
END;
/)";

/// The table, open both to the data sets and to bare SQLite.
class Weighings {
public:
    Weighings()
    {
        const QString file = TestPath("pesagem.db");
        const Resource scripts[] = {{"schema/TALVO/PESAGEM.sql", Schema}};
        EmbeddedDatabase::Create(file, scripts);
        database.Attach(EmbeddedDatabase::OpenTrusted(file, "SYS"));
        database.StartTransaction();
        EmbeddedDatabase::RunScript(database.Handle(), Rows);
        database.Commit();

        // The second connection opens the same file after the commit, so the rows are there for it
        // to read. SQLITE_OPEN_NOMUTEX leaves out the connection's own locking, so two threads
        // must not use it at once.
        sqlite3* opened = nullptr;
        sqlite3_open_v2(file.toUtf8(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        bare.reset(opened);
    }

    auto PrepareBare(const QString& condition)
    {
        sqlite3_stmt* statement = nullptr;
        // The quotes make TALVO.PESAGEM one table name with a dot in it. Without them SQLite would
        // look for a table PESAGEM in an attached database called TALVO.
        const QString sql = R"(SELECT * FROM "TALVO.PESAGEM" )" + condition;
        if (sqlite3_prepare_v2(bare.get(), sql.toUtf8(), -1, &statement, nullptr) != SQLITE_OK)
            Raise(sqlite3_errmsg(bare.get()));
        // sqlite3_close refuses to close a connection that still has statements, so the statement
        // must go before its Weighings. The benchmarks declare it after the table, which destroys
        // it first.
        return std::shared_ptr<sqlite3_stmt>(statement, sqlite3_finalize);
    }

    TDatabase database;

private:
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> bare{nullptr, sqlite3_close};
};

// Writes to a volatile cannot be dropped, so the compiler has to keep the sums and the reads
// behind them.
volatile double sink;

void ReadBare(sqlite3_stmt* statement)
{
    double sum = 0;
    while (sqlite3_step(statement) == SQLITE_ROW)
        for (int column = 1; column <= ColumnCount; ++column) // column 0 is the engine's row number
            switch (sqlite3_column_type(statement, column)) {
            case SQLITE_TEXT:
                // Adding the first byte makes the loop touch the text itself, and the fall-through
                // adds the length: 'KG' counts 75 for the K plus 2. An empty text gives a pointer
                // to its terminator, which adds 0.
                sum += *sqlite3_column_text(statement, column);
                [[fallthrough]];
            case SQLITE_BLOB:
                sum += sqlite3_column_bytes(statement, column);
                break;
            default:
                // SQLite reads a NULL column as 0.0 here, so NULL cells are visited but add
                // nothing.
                sum += sqlite3_column_double(statement, column);
            }
    // SQLite refuses new bindings on a statement that has been stepped and not reset. The reset
    // also lets the next call start again from the first row.
    sqlite3_reset(statement);
    sink = sum;
}

void Read(TDataSet& rows)
{
    double sum = 0;
    // Text counts by its length in UTF-16 units and every other field, dates included, by its
    // number, so each cell is fetched through the field's public accessors.
    for (TDataSet& row : rows)
        for (const TField* field : row.Fields())
            sum += field->DataType() == FieldType::String ? field->AsString().size() : field->AsFloat();
    sink = sum;
}

// Large blocks come from mmap and are counted in hblkhd, not in uordblks. Without the second term
// a big cell array would seem to take no memory.
double HeapBytes()
{
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

const Benchmark walk{"dataset_walk", 2.5, [] {
                         Weighings table;
                         TQuery query{"SELECT * FROM TALVO.PESAGEM", table.database};
                         const auto statement = table.PrepareBare("");
                         return Ratio([&] { Read(query.Reopen()); }, [&] { ReadBare(statement.get()); });
                     }};

// Not a ratio: the bytes that an open query holds for each cell, beyond the cell's text.
const Benchmark memory{"dataset_cell_bytes", 48, [] {
                           Weighings table;
                           TQuery query{"SELECT * FROM TALVO.PESAGEM", table.database};
                           // Measured after the query object exists, so that only what Open
                           // allocates is counted.
                           const double before = HeapBytes();
                           query.Open();
                           double held = HeapBytes() - before;
                           for (TDataSet& row : query)
                               for (const TField* field : row.Fields())
                                   if (field->DataType() == FieldType::String)
                                       held -= field->AsString().size() * sizeof(QChar);
                           // The text was taken off at two bytes a character, 4 for 'KG'. The rest
                           // is spread over 100,000 x 20 = 2,000,000 cells, so 96,000,000 bytes
                           // would give 48.
                           return held / RowCount / ColumnCount;
                       }};

const Benchmark reopen{"query_reopen", 4, [] {
                           // The IDs run 1, 6, 11 and so on to 99,996, which makes 20,000 lookups
                           // for each side.
                           constexpr int Step = 5;
                           Weighings table;
                           TQuery query{"SELECT * FROM TALVO.PESAGEM WHERE ID = :ID", table.database};
                           const auto statement = table.PrepareBare("WHERE ID = ?");
                           return Ratio(
                               [&] {
                                   for (int id = 1; id <= RowCount; id += Step)
                                       Read(query.Reopen({{"ID", id}}));
                               },
                               [&] {
                                   for (int id = 1; id <= RowCount; id += Step) {
                                       sqlite3_bind_int(statement.get(), 1, id);
                                       ReadBare(statement.get());
                                   }
                               });
                       }};

} // namespace
