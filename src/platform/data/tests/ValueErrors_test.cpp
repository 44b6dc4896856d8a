// The database's refusal of a value, as every statement of the system passes it to whatever shows the message: named
// in words, with the database's own text kept for the technical log.
#include "platform/data/Query.h"
#include "testing/Test.h"

namespace {

/// A session whose every statement the database refuses with one text.
class Refusing : public Session {
public:
    explicit Refusing(EDatabaseError refusal) : error(std::move(refusal)) {}

    // Preparing succeeds; the refusal comes only when the statement runs, by either of its two
    // methods.
    std::unique_ptr<Statement> Prepare(const QString&) override { return std::make_unique<Command>(error); }
    void Begin() override {}
    void Commit() override {}
    void Rollback() override {}
    bool InTransaction() const override { return false; }
    std::unique_ptr<Session> OpenAnother() override { return std::make_unique<Refusing>(error); }
    std::unique_ptr<Session> OpenAs(const QString&, const QString&) override { return OpenAnother(); }

private:
    // Holds its own copy of the error, so it does not depend on the session that made it. Throwing
    // copies it again, and the same statement can refuse any number of times.
    struct Command : Statement {
        explicit Command(const EDatabaseError& refusal) : error(refusal) {}
        ResultSet Query(std::span<const Binding>) override { throw error; }
        qint64 Execute(std::span<Binding>) override { throw error; }
        EDatabaseError error;
    };
    EDatabaseError error;
};

/// What the statement's error says, and the database's text beside it.
std::pair<QString, QString> ErrorOf(const QString& text, int code, bool query)
{
    // A database of its own keeps the refusing session away from the default one.
    TDatabase database;
    database.Attach(std::make_unique<Refusing>(EDatabaseError(text, code)));
    try {
        // The text does not matter, because whatever runs is refused. The same statement serves to
        // open a query and to execute a command.
        TQuery statement("UPDATE T SET C = :C", database);
        if (query)
            statement.Open();
        else
            statement.ExecSQL({{"C", 1}});
    } catch (const EDatabaseError& error) {
        // The code must come through unchanged, even where the message has been put in other
        // words.
        EXPECT_EQ(error.Code(), code);
        return {QString::fromUtf8(error.what()), error.DatabaseText()};
    }
    // Reached only if nothing was thrown. The empty pair returned then fails the caller's
    // comparisons as well.
    ADD_FAILURE() << "no error";
    return {};
}

} // namespace

TEST(ValueErrors, AValueThatItsColumnCannotHoldIsNamedInWordsWhateverShowsIt)
{
    // Each case pairs what the database says with the sentence expected. The field is the last of
    // the three quoted names, as in "TITULO_RECEBER"."NUMERO_TITULO", and the two lengths change
    // places: "actual: 300, maximum: 20" becomes at most 20 and 300 given. Where the database
    // names no column, the sentence speaks of a value in general. In the last case the known error
    // sits inside a routine's message: the words come from the inner ORA-12899, while the code
    // stays 20001.
    const struct {
        const char* name;
        QString text;
        int code;
        QString words;
    } cases[] = {
        {"a 300-character key",
         "ORA-12899: value too large for column \"TALVO_FIN\".\"TITULO_RECEBER\".\"NUMERO_TITULO\" (actual: 300, "
         "maximum: 20)\nORA-06512: at line 4",
         12899,
         "O campo \"NUMERO_TITULO\" comporta no máximo 20 caracteres, e o valor informado tem 300. Corrija-o e grave "
         "novamente."},
        {"a 25-digit number, without the column, as Oracle says it",
         "ORA-01438: value larger than specified precision allowed for this column", 1438,
         "Um valor numérico informado é maior do que o seu campo comporta. Corrija-o e grave novamente."},
        {"a gross of 9999999999999",
         "ORA-01438: value larger than specified precision allowed for this column: "
         "\"TALVO_FIN\".\"RECEBIMENTO_FATURA\".\"VALOR_BRUTO\"",
         1438,
         "O valor informado para o campo \"VALOR_BRUTO\" é maior do que ele comporta. Corrija-o e grave novamente."},
        {"an 11-digit cheque number",
         "ORA-12899: value too large for column \"TALVO_FIN\".\"MOVIMENTO_BANCARIO\".\"DOCUMENTO\" (actual: 11, "
         "maximum: 10)",
         12899,
         "O campo \"DOCUMENTO\" comporta no máximo 10 caracteres, e o valor informado tem 11. Corrija-o e grave "
         "novamente."},
        {"letters in a numeric column", "ORA-01722: invalid number: 'onze' for column \"TALVO_FIN\".\"BANCO\".\"TAXA\"",
         1722, "O valor \"onze\" para o campo \"TAXA\" não é um número. Corrija-o e grave novamente."},
        {"letters, as Oracle says it", "ORA-01722: invalid number", 1722,
         "Um valor informado não é um número. Corrija-o e grave novamente."},
        {"inside a routine's own refusal",
         "ORA-20001: Erro ao gravar: ORA-12899: value too large for column \"TALVO_FIS\".\"CTE_SEGURO\"."
         "\"NUMERO_AVERBACAO\" (actual: 300, maximum: 40)",
         20001,
         "O campo \"NUMERO_AVERBACAO\" comporta no máximo 40 caracteres, e o valor informado tem 300. Corrija-o e "
         "grave novamente."},
    };
    // Every case runs both as a command and as a query, since the two reach the database by
    // different calls and must give the same words.
    for (const auto& c : cases)
        for (const bool query : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (query ? " (query)" : " (statement)"));
            const auto [message, text] = ErrorOf(c.text, c.code, query);
            EXPECT_EQ(message, c.words);
            // The database's text is kept whole, including the further lines of the first case.
            EXPECT_EQ(text, c.text);
        }
}

// An error that is not about a value passes through unchanged, so message and database text are
// the same.
TEST(ValueErrors, AnyOtherRefusalKeepsTheDatabasesText)
{
    for (const QString& text : {QString("ORA-00001: unique constraint (TALVO_FIN.UK_PAGAMENTO_ARQUIVO) violated"),
                                QString("ORA-00054: resource busy and acquire with NOWAIT specified")}) {
        // The code is read out of the text: the five characters after "ORA-", so "00054" gives 54.
        const auto [message, database] = ErrorOf(text, text.mid(4, 5).toInt(), false);
        EXPECT_EQ(message, text);
        EXPECT_EQ(database, text);
    }
}
