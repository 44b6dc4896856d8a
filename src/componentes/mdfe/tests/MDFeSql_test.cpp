/*
 * Runs the SQL that TKitMDFeSQLFactory generates against a real PostgreSQL server. Each test
 * builds data sets from an XSD, creates matching tables with CriarTabelas, stores records through
 * Inserir and then reads, updates or deletes them with the generated statements. Masters have to
 * be inserted before their details, since a detail's row carries the key the server gave its
 * master. The tests share one server and its database, so CriarTabelas drops a table of the same
 * name before creating it.
 */
#include "componentes/mdfe/MDFeSql.h"
#include "platform/core/Files.h"
#include "testing/Paths.h"
#include "testing/SharedData.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

using namespace mdfe;

const QString kBin = "/usr/lib/postgresql/15/bin/";

/// One throw-away PostgreSQL cluster for the program, in its own folder, started by the first test that needs it and
/// stopped when the program ends. It listens on a socket in that folder alone: a TCP port chosen free could be taken
/// by another program before the server binds it. Started for the tests that use it, its failure fails those tests:
/// a failure in a set-up for the whole program would have every test of the program reported as skipped.
class Postgres : public ::testing::Environment {
public:
    /// The server, or why it could not be started.
    static Postgres& Instance()
    {
        // The static is initialised once, so a failed start is not tried again: erro keeps its
        // text and each later test fails on it at once. googletest takes ownership of the
        // registered environment and deletes it, which also removes the temporary folder.
        static Postgres* const servidor = [] {
            auto* novo = new Postgres;
            ::testing::AddGlobalTestEnvironment(novo); // for its TearDown
            novo->Iniciar();
            return novo;
        }();
        return *servidor;
    }

    /// Empty once the server answers.
    QString erro;

    void TearDown() override
    {
        // Without a successful start there is no server to stop. The fast mode disconnects open
        // sessions instead of waiting for them to end.
        if (iniciado)
            Run(kBin + "pg_ctl", {"-D", folder.path() + "/data", "-w", "-m", "fast", "stop"});
    }

    /// The output of the script, one value a line; an error fails the test.
    QString Sql(const QString& script, const QStringList& variaveis = {}) const
    {
        // A host that begins with a slash is taken as the socket's folder. -X ignores a user's
        // psqlrc, and -q, -A and -t leave bare values, so an INSERT with RETURNING prints just the
        // key. Without ON_ERROR_STOP psql would exit with 0 even after a failed statement, and the
        // exit code check would miss it.
        QStringList args{"-h", folder.path(), "-U", "postgres", "-d", "postgres",
                         "-X", "-q",          "-A", "-t",       "-v", "ON_ERROR_STOP=1"};
        // Each entry is NAME=value; psql puts the value where the script says :NAME. It does so
        // for scripts read from standard input, which is how the script is passed here.
        for (const QString& v : variaveis)
            args << "-v" << v;
        QProcess psql;
        psql.start("psql", args);
        psql.write(script.toUtf8());
        // End of input makes psql finish, and also makes it run a last statement that has no
        // semicolon, as the main queries have none.
        psql.closeWriteChannel();
        psql.waitForFinished(60000);
        EXPECT_EQ(psql.exitCode(), 0) << script.toStdString() << psql.readAllStandardError().toStdString();
        // Trimming drops the final line break, so a single value compares directly and no rows
        // give an empty string. It would also eat blanks at either end of the output.
        return QString::fromUtf8(psql.readAllStandardOutput()).trimmed();
    }

private:
    void Iniciar()
    {
        if (!folder.isValid()) {
            erro = "no folder for the PostgreSQL cluster: " + folder.errorString();
            return;
        }
        // The temporary folder belongs to root and is closed to others, so the postgres user could
        // not create the cluster in it without this change of owner.
        if (geteuid() == 0 && QProcess::execute("chown", {"-R", "postgres", folder.path()}) != 0) {
            erro = "chown of " + folder.path() + " failed"; // the server refuses to run as root
            return;
        }
        const QString dados = folder.path() + "/data";
        // The trust method lets psql connect with no password, and the superuser is named postgres
        // because Sql connects under that name. UTF8 matches the encoding in which Sql sends
        // scripts and reads results.
        erro = Run(kBin + "initdb", {"-D", dados, "-A", "trust", "-U", "postgres", "--no-sync", "-E", "UTF8"});
        if (!erro.isEmpty())
            return;
        // A loaded machine may take longer than the minute that pg_ctl waits by default.
        erro = Run(kBin + "pg_ctl", {"-D", dados, "-w", "-t", "300", "-l", folder.path() + "/log", "-o",
                                     QString("-c listen_addresses='' -k %1 -F").arg(folder.path()), "start"});
        // pg_ctl itself says little about a failed start; the reason is in the server's log, so it
        // is added to the message.
        if (QFile log(folder.path() + "/log"); !erro.isEmpty() && log.open(QIODevice::ReadOnly))
            erro += QString::fromLocal8Bit(log.readAll());
        iniciado = erro.isEmpty();
    }

    /// Empty when it succeeds, else what it said.
    QString Run(QString program, QStringList args) const
    {
        // The double dash ends runuser's own options, so that -D and the rest reach the program.
        if (geteuid() == 0) {
            args = QStringList{"-u", "postgres", "--", program} + args;
            program = "runuser";
        }
        QProcess processo;
        processo.setProcessChannelMode(QProcess::MergedChannels);
        processo.start(program, args);
        // Six minutes is longer than the 300 seconds given to pg_ctl, so pg_ctl gets to report its
        // own time-out before this wait gives up.
        const bool terminou = processo.waitForFinished(360000);
        if (terminou && processo.exitStatus() == QProcess::NormalExit && processo.exitCode() == 0)
            return {};
        // A program that cannot be started also comes here, since waitForFinished then returns
        // false; the result is never empty on failure, which Iniciar relies on.
        return program + ' ' + args.join(' ') + (terminou ? " failed:\n" : " did not end:\n") +
               QString::fromLocal8Bit(processo.readAll());
    }

    // A Unix socket's path is limited to about a hundred bytes, so the folder sits directly under
    // /tmp with a short name.
    QTemporaryDir folder{"/tmp/mdfe-pg-XXXXXX"};
    bool iniciado = false;
};

/// The tests that store in the server.
class MDFeSql : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test's body from running, so no test sends SQL to a
    // server that did not start.
    void SetUp() override { ASSERT_EQ(Postgres::Instance().erro, QString()); }
};

QString Sql(const QString& script, const QStringList& variaveis = {})
{
    return Postgres::Instance().Sql(script, variaveis);
}

/// A table for each data set, with a column for each field that the statements store.
void CriarTabelas(const TKitMDFeCustomXsdDataset& doc)
{
    QString ddl;
    for (const auto& dataSet : const_cast<TKitMDFeCustomXsdDataset&>(doc).DataSetList()) {
        QStringList colunas;
        for (const TField* field : dataSet->Fields()) {
            // The pointer is read only after the two handle branches, so a field without an XSD
            // definition must be a link, the key or another handle.
            const TKitXsdField* xsd = XsdField(*field);
            if (IsLinkField(*field))
                continue;
            const QString coluna = ColunaDoCampo(field->FieldName());
            // A serial column numbers the rows of a new table from 1, which supplies the key that
            // the INSERT returns.
            if (coluna == "HANDLE")
                colunas << "HANDLE serial PRIMARY KEY";
            else if (IsHandleField(*field))
                colunas << coluna + " integer";
            else if (xsd->XsdType.contains(":integer"))
                colunas << coluna + " bigint";
            else if (xsd->XsdType.contains(":dateTime"))
                colunas << coluna + " timestamptz";
            else
                colunas << coluna + " text";
        }
        // Table names are quoted and keep their case, while column names are not, so PostgreSQL
        // folds them to lower case: HANDLE_A and handle_A are the same column, but "A_B" has to be
        // written exactly so.
        ddl += "DROP TABLE IF EXISTS \"" + dataSet->Name + "\";\nCREATE TABLE \"" + dataSet->Name + "\" (" +
               colunas.join(',') + ");\n";
    }
    Sql(ddl);
}

/// Inserts the record being appended and gives it the database's key.
qint64 Inserir(TKitXSDMDFeClientDataSet& dataSet, const TKitMDFeSQLFactory& factory)
{
    // The statement is taken before Post, while the record is still being appended.
    const QString insert = factory.GetSaveQuery(dataSet);
    EXPECT_TRUE(insert.startsWith("INSERT INTO \"" + dataSet.Name + "\" (HANDLE")) << insert.toStdString();
    // Text that is not a number converts to 0, and serial keys start at 1, so the check below
    // catches an INSERT that returned nothing.
    const qint64 chave = Sql(insert).toLongLong();
    EXPECT_GT(chave, 0);
    // The key has to be set while the record is still open for changes. Later UPDATE and DELETE
    // statements for this record take their HANDLE from it.
    dataSet["XSDDS_ID"] = chave;
    dataSet.Post();
    return chave;
}

// Returns the data set's own field, so assigning to the result writes into the current record.
// Fields without an XSD definition, such as a handle may be, are passed over.
TField& PrimeiroCampoDeTexto(const TKitXSDMDFeClientDataSet& dataSet)
{
    for (TField* field : dataSet.Fields())
        if (const TKitXsdField* xsd = XsdField(*field); xsd && xsd->kind == TKitXsdField::Kind::String)
            return *field;
    throw Exception("no text field in " + dataSet.Name);
}

TEST_F(MDFeSql, StoresLoadsPagesAndDeletesTheMdfeDataSetsInPostgres)
{
    REQUIRE_SHARED("fiscal/schemas/mdfe/procMDFe_v3.00.xsd");
    TKitMDFeCustomXsdDataset mdfe;
    mdfe.SetXsdFile(SharedPath("fiscal/schemas/mdfe/procMDFe_v3.00.xsd"));
    mdfe.CreateXsdDataSet("mdfeProc");
    CriarTabelas(mdfe);
    // The main group is the second data set, a repeating group of the document; a related group hangs under the
    // document as well, and is read by the document's key.
    TKitXSDMDFeClientDataSet& raiz = *mdfe.DsPrincipal();
    TKitXSDMDFeClientDataSet& principal = *mdfe.DataSetList().GetItems(1);
    TKitXSDMDFeClientDataSet* detalhe = mdfe.GetDataSetByName("infMunDescarga");
    ASSERT_TRUE(principal.Master() == &raiz && detalhe && detalhe->Master() == &raiz);

    TKitMDFeSQLFactory factory;
    TKitMDFeConvertSQLOptions opcoes;
    // The factory keeps using this object: the changes made to opcoes further down take effect
    // without another call to SetOptions.
    factory.SetOptions(&opcoes);
    TField& texto = PrimeiroCampoDeTexto(principal);
    const QString coluna = ColunaDoCampo(texto.FieldName());
    // Single and doubled quotes and backslashes must come back unchanged. Were backslashes read as
    // escapes, the \n in C:\novo would turn into a line break.
    const QString dificil = R"(D'Ávila \ C:\novo\'x'' \\)";

    raiz.Append();
    const qint64 documento = Inserir(raiz, factory);
    principal.Append();
    texto = dificil;
    const qint64 mestre = Inserir(principal, factory);
    // The principal row was given the document's key without any assignment here, which works
    // because the document was inserted first.
    EXPECT_EQ(Sql(QString("SELECT HANDLE_%1 FROM \"%2\"").arg(raiz.Name, principal.Name)), QString::number(documento));
    for (int i = 1; i <= 2; ++i) {
        detalhe->Append();
        PrimeiroCampoDeTexto(*detalhe) = QString("linha %1").arg(i);
        Inserir(*detalhe, factory);
    }
    EXPECT_EQ(Sql(QString("SELECT %1 FROM \"%2\" WHERE HANDLE = %3").arg(coluna, principal.Name).arg(mestre)), dificil);

    // A stored record is updated by its key, and keeps it.
    principal.Edit();
    texto = dificil + " 2";
    const QString update = factory.GetSaveQuery(principal);
    EXPECT_EQ(update.right(1), "\n");
    EXPECT_TRUE(update.startsWith("UPDATE \"" + principal.Name + "\" SET ")) << update.toStdString();
    EXPECT_TRUE(update.endsWith(QString(" WHERE HANDLE = %1;\n").arg(mestre))) << update.toStdString();
    Sql(update);
    principal.Post();
    EXPECT_EQ(Sql(QString("SELECT %1 FROM \"%2\" WHERE HANDLE = %3").arg(coluna, principal.Name).arg(mestre)),
              dificil + " 2");
    EXPECT_EQ(Sql(QString("SELECT count(*) FROM \"%1\"").arg(principal.Name)), "1");

    // Paging of the main query, and a related group through its master's key.
    Sql(QString("INSERT INTO \"%1\" (%2) SELECT 'gerado ' || n FROM generate_series(1, 34) n")
            .arg(principal.Name, coluna));
    // The table holds 35 rows: the stored record, then gerado 1 to gerado 34. In key order gerado
    // n is row n + 1, so skipping 20 rows makes row 21, gerado 20, the first of the page; 15 rows
    // remain and the limit cuts them to 10.
    opcoes.Limit = 10;
    opcoes.Start = 20;
    opcoes.Order = "HANDLE";
    // The second name matches no data set and is passed over, which leaves one sub-query for two
    // entries.
    opcoes.Relationships() << detalhe->Name << "ignorado";
    factory.GetLoadQueries(mdfe);
    EXPECT_TRUE(factory.MainQuery().endsWith("ORDER BY HANDLE OFFSET 20 LIMIT 10"))
        << factory.MainQuery().toStdString();
    const QStringList pagina = Sql(factory.MainQuery()).split('\n');
    EXPECT_EQ(pagina.size(), 10);
    EXPECT_CONTAINS(pagina.front(), "gerado 20");
    ASSERT_EQ(factory.SubQueries().size(), 1);
    const QString relacionado = factory.SubQueries().Value(detalhe->Name);
    EXPECT_EQ(relacionado,
              QString("SELECT * FROM \"%1\" WHERE HANDLE_%2 = :MASTER_HANDLE").arg(detalhe->Name, raiz.Name));
    EXPECT_EQ(Sql(relacionado + ";", {QString("MASTER_HANDLE=%1").arg(documento)}).count("linha "), 2);
    // No document has key 0, so the result is empty.
    EXPECT_EQ(Sql(relacionado + ";", {"MASTER_HANDLE=0"}), "");

    // A select list of the entry's own, and none but the main query's when nothing is related.
    opcoes.Relationships().clear();
    opcoes.Relationships() << detalhe->Name + "=HANDLE";
    // A limit of 0 turns paging off as a whole: OFFSET disappears too, although Start is still 20.
    opcoes.Limit = 0;
    factory.GetLoadQueries(mdfe);
    EXPECT_TRUE(factory.MainQuery().startsWith("SELECT \"" + principal.Name + "\"."));
    EXPECT_TRUE(factory.MainQuery().endsWith("FROM \"" + principal.Name + "\"  ORDER BY HANDLE"))
        << factory.MainQuery().toStdString();
    // The select list is now HANDLE alone, so each of the two detail rows prints one line with its
    // key.
    EXPECT_EQ(Sql(factory.SubQueries().Value(detalhe->Name) + ";", {QString("MASTER_HANDLE=%1").arg(documento)})
                  .split('\n')
                  .size(),
              2);

    // Deleting one detail row.
    detalhe->First();
    // A data set that does not associate two others is deleted by its current record's own key,
    // even though a master's name is passed; First therefore chooses the row.
    const QString apagar = factory.GetDeleteQuery(*detalhe, principal.Name);
    EXPECT_EQ(
        apagar,
        QString("DELETE FROM \"%1\" WHERE HANDLE = %2;\n").arg(detalhe->Name).arg((*detalhe)["XSDDS_ID"].AsInteger()));
    Sql(apagar);
    EXPECT_EQ(Sql(QString("SELECT count(*) FROM \"%1\"").arg(detalhe->Name)), "1");
}

TEST_F(MDFeSql, WritesEmptyNumbersAndDatesAsNullAndEmptyTextsAsEmpty)
{
    const QString xsd = TestPath("n.xsd");
    // The group repeats, so it becomes a data set of its own, the second after the root. Its three
    // elements cover an integer, a date and a text.
    WriteTextFile(xsd, R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns="urn:n" targetNamespace="urn:n"
 elementFormDefault="qualified">
  <xs:element name="n"><xs:complexType><xs:sequence>
    <xs:element name="g" maxOccurs="9"><xs:complexType><xs:sequence>
      <xs:element name="qtd" type="xs:integer"/><xs:element name="quando" type="xs:dateTime"/>
      <xs:element name="nome" type="xs:string"/>
    </xs:sequence></xs:complexType></xs:element>
  </xs:sequence></xs:complexType></xs:element></xs:schema>)",
                  Encoding::Utf8);
    TKitMDFeCustomXsdDataset doc;
    doc.SetXsdFile(xsd);
    doc.CreateXsdDataSet("n");
    CriarTabelas(doc);
    TKitXSDMDFeClientDataSet& g = *doc.DataSetList().GetItems(1);
    TKitMDFeSQLFactory factory;
    // EXPECT_THROW checks just the type, so the inner handler compares the message and throws
    // again. No options have been set on this factory yet.
    EXPECT_THROW(
        {
            try {
                factory.GetLoadQueries(doc);
            } catch (const EKitXSDMDFeException& e) {
                EXPECT_EQ(e.Message(), "Opções de conversão de SQL estão vazias");
                throw;
            }
        },
        EKitXSDMDFeException);
    g.Append();
    // Handles and links are left alone, as they carry the keys between data sets; the three schema
    // fields each get a single blank.
    for (TField* field : g.Fields())
        if (!IsHandleField(*field) && !IsLinkField(*field))
            *field = " ";
    // The values follow the schema's order: qtd and quando turn into NULL, while nome keeps its
    // blank. Saving works here with no options set, unlike loading.
    EXPECT_CONTAINS(factory.GetSaveQuery(g), "NULL,NULL,' '");
    const qint64 chave = Inserir(g, factory);
    // Fields 2 to 4 are qtd, quando and nome, after two that do not come from the schema's
    // elements. The brackets keep the blank from being trimmed by Sql, and a NULL nome would make
    // the whole concatenation NULL and the output empty.
    EXPECT_EQ(
        Sql(QString("SELECT (%1 IS NULL)::text || (%2 IS NULL)::text || '[' || %3 || ']' FROM \"g\" WHERE HANDLE = %4")
                .arg(ColunaDoCampo(g.Fields()[2]->FieldName()), ColunaDoCampo(g.Fields()[3]->FieldName()),
                     ColunaDoCampo(g.Fields()[4]->FieldName()))
                .arg(chave)),
        "truetrue[ ]");

    // CreateXsdDataSet is not called for this document, so it has no data sets to query. The
    // options are set first, so that their absence cannot be what raises the exception.
    TKitMDFeCustomXsdDataset so;
    so.SetXsdFile(xsd);
    TKitMDFeConvertSQLOptions opcoes;
    factory.SetOptions(&opcoes);
    EXPECT_THROW(factory.GetLoadQueries(so), EKitXSDMDFeException);
}

TEST_F(MDFeSql, StoresAndReadsThePairsOfAnAssociativeDataSet)
{
    const QString xsd = TestPath("a.xsd");
    // A holds many B and B holds many A, so neither row can carry the other's key; the pairs go to
    // a third data set, A_B.
    WriteTextFile(xsd, R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns="urn:a" targetNamespace="urn:a">
  <xs:element name="r"><xs:complexType><xs:sequence>
    <xs:element name="A" type="TA" maxOccurs="unbounded"/>
  </xs:sequence></xs:complexType></xs:element>
  <xs:complexType name="TA"><xs:sequence>
    <xs:element name="nome" type="xs:string"/><xs:element name="B" type="TB" maxOccurs="unbounded"/>
  </xs:sequence></xs:complexType>
  <xs:complexType name="TB"><xs:sequence>
    <xs:element name="valor" type="xs:string"/><xs:element name="A" type="TA" maxOccurs="unbounded"/>
  </xs:sequence></xs:complexType></xs:schema>)",
                  Encoding::Utf8);
    TKitMDFeCustomXsdDataset doc;
    doc.SetXsdFile(xsd);
    doc.CreateXsdDataSet("r");
    CriarTabelas(doc);
    TKitXSDMDFeClientDataSet& a = *doc.GetDataSetByName("A");
    TKitXSDMDFeClientDataSet& b = *doc.GetDataSetByName("B");
    TKitXSDMDFeClientDataSet& ab = *doc.GetDataSetByName("A_B");
    TKitMDFeSQLFactory factory;
    TKitMDFeConvertSQLOptions opcoes;
    factory.SetOptions(&opcoes);

    doc.DsPrincipal()->Append();
    Inserir(*doc.DsPrincipal(), factory);
    a.Append();
    a["nome"] = "v1";
    const qint64 viagem = Inserir(a, factory);
    QList<qint64> paradas;
    for (const QString& valor : {"p1", "p2", "p3"}) {
        b.Append();
        b["valor"] = valor;
        paradas << Inserir(b, factory);
    }
    ab.Append();
    // The statement has parameters in place of keys, so this one text serves for every pair below.
    const QString par = factory.GetSaveQuery(ab);
    EXPECT_EQ(par, "INSERT INTO \"A_B\" (HANDLE_A,HANDLE_B) SELECT :HANDLE_A,:HANDLE_B WHERE NOT EXISTS (SELECT "
                   "handle FROM \"A_B\" WHERE HANDLE_A=:HANDLE_A AND HANDLE_B=:HANDLE_B) RETURNING HANDLE;\n");
    // The same pair twice is stored once.
    for (const qint64 parada : {paradas[0], paradas[2], paradas[0]})
        Sql(par, {QString("HANDLE_A=%1").arg(viagem), QString("HANDLE_B=%1").arg(parada)});
    // With new tables the pairs sent are (1,1), (1,3) and (1,1). For the third, NOT EXISTS is
    // false, the SELECT yields no row and nothing is inserted.
    EXPECT_EQ(Sql("SELECT count(*) FROM \"A_B\""), "2");

    opcoes.Relationships() << "B";
    factory.GetLoadQueries(doc);
    EXPECT_EQ(factory.MainQuery(), "SELECT \"A\".nome FROM \"A\"");
    const QString relacionadas = factory.SubQueries().Value("B");
    // B has no column for A's key here, so its rows are found through the pairs stored in A_B.
    EXPECT_EQ(relacionadas, "SELECT * FROM \"B\" WHERE handle IN (SELECT handle_B FROM \"A_B\" WHERE handle_A = "
                            ":MASTER_HANDLE)");
    // The generated query sets no order, so it is wrapped to sort the values. p2 is stored in B
    // but was never paired, and is therefore left out.
    EXPECT_EQ(Sql("SELECT valor FROM (" + relacionadas + ") x ORDER BY 1;", {QString("MASTER_HANDLE=%1").arg(viagem)}),
              "p1\np3");

    // For an associative data set the master's name selects the key column, and the statement
    // removes all pairs of that master: both rows go at once.
    const QString apagar = factory.GetDeleteQuery(ab, "A");
    EXPECT_EQ(apagar, "DELETE FROM \"A_B\" WHERE HANDLE_A = :HANDLE_A;\n");
    Sql(apagar, {QString("HANDLE_A=%1").arg(viagem)});
    EXPECT_EQ(Sql("SELECT count(*) FROM \"A_B\""), "0");
}

} // namespace
