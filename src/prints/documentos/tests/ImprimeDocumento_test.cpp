/*
 * Drives the document dialog as a user would, against a database that each fixture fills with
 * models, statements and parameters. Typing a model's code builds its parameter controls; a click
 * on preview or print then runs its statements, and the tests read the outcome from the recorded
 * prints or from a desktop that notes what it was asked to open and print. The base fixture holds
 * a report model, and the derived one adds an office model whose merged copies are unzipped and
 * read. Messages and modal windows are announced before the action that raises them, so the order
 * of those lines matters.
 */
#include "prints/documentos/U_ImprimeDocumento.h"

#include "frame/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Desktop.h"
#include "platform/core/Files.h"
#include "platform/core/Zip.h"
#include "platform/xml/Xml.h"
#include "prints/documentos/tests/Escritorio.h"
#include "testing/Geometry.h"
#include "testing/GridTexts.h"
#include "testing/Screen.h"

#include <QProcess>

namespace {

// A report model over a master of the list's lines and a detail that each line drives.
const char* const Modelo = R"(report "Etiquetas" source=RBpp_Linhas
detail 6
  text 0 0 120 0 "{CODIGO} {TITULO} {DOBRO}"
sub RBpp_Itens
  detail 5
    text 10 0 120 0 "{ITEM}"
end
)";

struct ImprimeDocumento : ScreenTest {
    ImprimeDocumento()
    {
        // Three links let the user reach a model: the model lies in folder 10, folder 10 belongs
        // to group 20, and group 20 has ADMIN as a member. The refusal test breaks the last one.
        Sql("INSERT INTO TALVO.GRUPO_DOCUMENTO_PASTA (ID_GRUPO_DOCUMENTO_PASTA, ID_GRUPO_DOCUMENTO) VALUES (10, 20)");
        Sql("INSERT INTO TALVO.GRUPO_DOCUMENTO_USUARIO (ID_GRUPO_DOCUMENTO, USUARIO) VALUES (20, 'ADMIN')");
        // The model's text goes into a quoted SQL literal, so it must not contain an apostrophe.
        Sql(QString("INSERT INTO TALVO.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, TIPO, MODELO, "
                    "ID_GRUPO_DOCUMENTO_PASTA) VALUES (1, 'Etiquetas', 'R', '%1', 10)")
                .arg(Modelo));
        // The master takes its rows from key 3 of CLAUSULA_IN, where the dialog puts the lines of
        // the list parameter. DOBRO is twice the quantity, so the default 3 prints as 6 and a
        // typed 4 as 8.
        Sql("INSERT INTO TALVO.MODELO_DOCUMENTO_QUERY VALUES (1, 1, 'Linhas', 'SELECT C.CARACTER CODIGO, :TITULO "
            "TITULO, :QUANTIDADE * 2 DOBRO FROM TALVO.CLAUSULA_IN C WHERE C.CHAVE = 3 ORDER BY C.CARACTER', NULL, 0)");
        // The 1 after the statement names query 1 as its master, whose current row fills :CODIGO:
        // the row A gives A-item. Apostrophes are doubled because the statement is itself an SQL
        // literal.
        Sql("INSERT INTO TALVO.MODELO_DOCUMENTO_QUERY VALUES (2, 1, 'Itens', "
            "'SELECT :CODIGO || ''-item'' ITEM FROM DUAL', 1, 0)");
        // This statement feeds no band of the report. The parameter TITULO refers to it by its
        // number, 3, as its look-up.
        Sql("INSERT INTO TALVO.MODELO_DOCUMENTO_QUERY VALUES (3, 1, 'Titulos', "
            "'SELECT ''T1'' CODIGO, ''Primeiro'' NOME FROM DUAL UNION ALL SELECT ''T2'', ''Segundo'' FROM DUAL', "
            "NULL, 1)");
        const char* parametro = "INSERT INTO TALVO.MODELO_DOCUMENTO_PARAMETRO (ID_MODELO_DOCUMENTO, NOME, LABEL, TIPO, "
                                "TAMANHO, ORDEM, VALOR_DEFAULT, PESQUISA_DESCRICAO, ID_MODELO_DOCUMENTO_QUERY, "
                                "PARAMETRO_INTERNO) VALUES ";
        Sql(QString(parametro) + "(1, 'TITULO', 'Título', 'Caracter', 80, 1, 'Lote', 1, 3, 0)");
        Sql(QString(parametro) + "(1, 'QUANTIDADE', 'Quantidade', 'Numérico', 60, 2, '3', 0, NULL, 0)");
        // No default is stored for the date, and the first test expects the control to start on
        // today's date.
        Sql(QString(parametro) + "(1, 'EMISSAO', 'Emissão', 'Data', 80, 4, NULL, 0, NULL, 0)");
        // Inserted after EMISSAO but with a lower ORDEM, 3 against 4. No statement has a marker of
        // this name: its lines arrive through key 3.
        Sql(QString(parametro) + "(1, 'CODIGOS', 'Códigos', 'Lista de Valores', 120, 3, NULL, 0, NULL, 0)");
        // The closing 1 marks the parameter as internal, so it gets no control on the form.
        Sql(QString(parametro) + "(1, 'OCULTO', 'Oculto', 'Caracter', 80, 5, 'X', 0, NULL, 1)");
    }

    // A member is initialised before the constructor's body runs, so the dialog is already open
    // when the rows above are inserted. The tests still find the model because they type its code
    // afterwards.
    TF_ImprimeDocumento& form = Open(F_ImprimeDocumento);

    // A name without a control and a control of another kind both give a null cast, so the one
    // check covers them and the test fails with the parameter's name instead of reading through
    // null.
    template <class T>
    T& Controle(const QString& nome)
    {
        auto* controle = dynamic_cast<T*>(form.Parametro(nome));
        if (!controle)
            throw std::runtime_error(("no control " + nome).toStdString());
        return *controle;
    }
};

} // namespace

TEST_F(ImprimeDocumento, BuildsTheVisibleParametersAndPreviewsEachMasterRowWithItsDetail)
{
    // Leaving the field is what looks the model up and builds the parameter controls; before this
    // line they do not exist.
    user.TypeAndLeave(form.edtDocumento, "1");
    EXPECT_EQ(form.lblDocumento.Caption(), "Etiquetas");
    EXPECT_EQ(Controle<TEdit>("TITULO").Text(), "Lote");
    EXPECT_EQ(Controle<TEdit>("QUANTIDADE").Text(), "3");
    EXPECT_EQ(Controle<TDateEdit>("EMISSAO").Date(), Today());
    EXPECT_EQ(form.Parametro("OCULTO"), nullptr);
    EXPECT_NE(form.FindComponent("psqTITULO"), nullptr);

    // The codes are given out of order, and the master's ORDER BY makes them A, B, C. With the
    // quantity changed to 4 the first line has to read A Lote 8.
    Controle<TMemo>("CODIGOS").SetText("C\r\nA\r\nB");
    user.TypeAndLeave(Controle<TEdit>("QUANTIDADE"), "4");
    user.Screenshot(form, "TF_ImprimeDocumento_Parametros");
    user.Click(form.B_Visualiza);

    ASSERT_EQ(prints.Outputs.size(), 1u);
    EXPECT_TRUE(prints.Last().Previewed);
    const QString texto = prints.Last().Text();
    EXPECT_TRUE(texto.contains("A Lote 8")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("A-item")) << texto.toStdString();
    // The detail has to stand under its own master row, before the next master. If B Lote 8 were
    // missing, its index of -1 would fail the comparison too.
    EXPECT_LT(texto.indexOf("A-item"), texto.indexOf("B Lote 8"));
    EXPECT_TRUE(texto.contains("C-item"));
    // One row for each of the three lines typed: the key's rows are still there after the run,
    // unlike the statements.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO.CLAUSULA_IN WHERE CHAVE = 3").AsInteger(), 3);
    EXPECT_EQ(form.Consulta("Linhas"), nullptr); // taken off at the end of the run
}

// A detail's marker that names a parameter takes what the user gave it, though its master has a column of that name.
TEST_F(ImprimeDocumento, ADetailsMarkerNamedLikeAParameterTakesTheParametersValue)
{
    // The master now gives a TITULO column of its own, Mestre, so the column and the parameter of
    // that name hold different values and the output shows which was used.
    Sql("UPDATE TALVO.MODELO_DOCUMENTO_QUERY SET COMANDO_SQL = 'SELECT C.CARACTER CODIGO, ''Mestre'' TITULO, 1 DOBRO "
        "FROM TALVO.CLAUSULA_IN C WHERE C.CHAVE = 3' WHERE ID_MODELO_DOCUMENTO_QUERY = 1");
    // The detail has one marker of each kind: no parameter is called CODIGO, so it takes the
    // master's A, while TITULO is a parameter and takes Lote. The line becomes A-Lote and not
    // A-Mestre.
    Sql("UPDATE TALVO.MODELO_DOCUMENTO_QUERY SET COMANDO_SQL = 'SELECT :CODIGO || ''-'' || :TITULO ITEM FROM DUAL' "
        "WHERE ID_MODELO_DOCUMENTO_QUERY = 2");
    user.TypeAndLeave(form.edtDocumento, "1");
    Controle<TMemo>("CODIGOS").SetText("A");
    user.TypeAndLeave(Controle<TEdit>("TITULO"), "Lote");
    user.Click(form.B_Visualiza);

    ASSERT_EQ(prints.Outputs.size(), 1u);
    const QString texto = prints.Last().Text();
    EXPECT_TRUE(texto.contains("A Mestre 1")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("A-Lote")) << texto.toStdString();
}

TEST_F(ImprimeDocumento, OpensAtItsSizeWithTheParametersAtItsFootAndGrowsToShowThem)
{
    const QRect janela = PlaceOnForm(form);
    // As designed: 140 pixels high, the parameters' group at the foot, waiting for a model.
    EXPECT_GE(janela.height(), 140);
    // The group may end up to 12 pixels above the window's lower edge.
    EXPECT_GE(PlaceOnForm(form.gbParametros).bottom(), janela.height() - 12);
    user.Screenshot(form);

    user.TypeAndLeave(form.edtDocumento, "1");
    EXPECT_TRUE(ShowsWholeCaption(form.lblDocumento));
    // OCULTO is left out because it has no control to measure.
    for (const char* nome : {"TITULO", "QUANTIDADE", "CODIGOS", "EMISSAO"}) {
        const QRect lugar = PlaceOnForm(*form.Parametro(nome));
        EXPECT_TRUE(PlaceOnForm(form).contains(lugar)) << nome;
        EXPECT_TRUE(PlaceOnForm(form.gbParametros).contains(lugar)) << nome;
    }
}

// With the list left empty the master has no row, yet the report still counts as one output. An
// office model without rows gives a message instead, as the last test shows.
TEST_F(ImprimeDocumento, AReportOfAnEmptyListIsPreviewedAndPrintedAsTheEngineMakesIt)
{
    user.TypeAndLeave(form.edtDocumento, "1");
    user.Click(form.B_Visualiza);
    ASSERT_EQ(prints.Outputs.size(), 1u);
    EXPECT_TRUE(prints.Last().Previewed);
    // Each master line carries the title Lote, so its absence shows that no line was printed.
    EXPECT_FALSE(prints.Last().Text().contains("Lote"));

    // The answer to the print dialog is prepared before the click that opens it.
    prints.Confirm();
    user.Click(form.B_Imprime);
    ASSERT_EQ(prints.Outputs.size(), 2u);
    EXPECT_FALSE(prints.Last().Previewed);
    EXPECT_FALSE(prints.Last().Text().contains("-item"));
    EXPECT_EQ(form.Consulta("Linhas"), nullptr);
}

TEST_F(ImprimeDocumento, TheModelLookUpShowsItsColumnsUnderTheirTitles)
{
    // The handler is registered before the click, since the click does not return until the modal
    // window is closed.
    user.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& lookup) {
        EXPECT_EQ(TitleTexts(lookup.DBGrid1), (QStringList{"Código", "Descrição"}));
        user.PickRow(lookup.DBGrid1, {"Código", 1});
        user.Click(lookup.B_OK);
    });
    user.Click(form.btnDocumento);
    EXPECT_EQ(form.lblDocumento.Caption(), "Etiquetas");
}

TEST_F(ImprimeDocumento, TheLookUpFillsTheParameterAndItsDescription)
{
    user.TypeAndLeave(form.edtDocumento, "1");
    auto& titulo = Controle<TEdit>("TITULO");
    auto* descricao = dynamic_cast<TLabel*>(form.FindComponent("lblPsqTITULO"));
    ASSERT_NE(descricao, nullptr);

    ExpectLookup("T2");
    user.Click(*dynamic_cast<TControl*>(form.FindComponent("psqTITULO")));
    EXPECT_EQ(titulo.Text(), "T2");
    EXPECT_EQ(descricao->Caption(), "Segundo");

    // A code that the look-up does not know clears the description, so Segundo does not stay
    // beside T9.
    user.TypeAndLeave(titulo, "T9");
    EXPECT_EQ(descricao->Caption(), "");

    // A look-up that gives no row leaves nothing to describe, and no error.
    Sql("UPDATE TALVO.MODELO_DOCUMENTO_QUERY SET COMANDO_SQL = 'SELECT 1 CODIGO, 2 NOME FROM DUAL WHERE 1 = 0' "
        "WHERE ID_MODELO_DOCUMENTO_QUERY = 3");
    // T1 would be described as Primeiro by the statement that was just replaced. The empty caption
    // therefore shows that the new statement is the one that ran, without the model being typed
    // again.
    user.TypeAndLeave(titulo, "T1");
    EXPECT_EQ(descricao->Caption(), "");
}

// The look-ups of a parameter open searching by their first column for values that end in the text, and that of a
// list by its second column for values that contain it.
TEST_F(ImprimeDocumento, EachParameterLookUpOpensOnItsOwnColumnAndOperator)
{
    // Done before the code is typed, because the look-up buttons are created then. Both parameters
    // now share query 3, so the different column and operator come from the kind of parameter and
    // not from the statement.
    Sql("UPDATE TALVO.MODELO_DOCUMENTO_PARAMETRO SET PESQUISA_DESCRICAO = 1, ID_MODELO_DOCUMENTO_QUERY = 3 "
        "WHERE NOME = 'CODIGOS'");
    user.TypeAndLeave(form.edtDocumento, "1");
    const struct {
        const char* parametro;
        const char* coluna;
        const char* operador;
    } casos[] = {{"TITULO", "CODIGO", "Finalizado"}, {"CODIGOS", "NOME", "Contendo"}};
    for (const auto& caso : casos) {
        user.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& lookup) {
            EXPECT_EQ(lookup.CB_Campo.Text(), caso.coluna) << caso.parametro;
            EXPECT_EQ(lookup.CB_Operador.Text(), caso.operador) << caso.parametro;
            user.Close(lookup);
        });
        user.Click(*dynamic_cast<TControl*>(form.FindComponent(QString("psq") + caso.parametro)));
    }
}

TEST_F(ImprimeDocumento, RefusesAModelThatTheUserIsNotGranted)
{
    // Only a member of the login's own name lets it in: a stored pattern names nobody.
    for (const char* membro : {"OUTRO", "%", "ADM%", "ADMI_", "admin"}) {
        Sql("UPDATE TALVO.GRUPO_DOCUMENTO_USUARIO SET USUARIO = :U WHERE ID_GRUPO_DOCUMENTO = 20", {{"U", membro}});
        user.Expect("Atenção! Documento não localizado. Por favor verifique.");
        user.TypeAndLeave(form.edtDocumento, "1");
        EXPECT_EQ(form.lblDocumento.Caption(), "<Nenhum>") << membro;
        EXPECT_EQ(form.Parametro("TITULO"), nullptr) << membro;
        // The focus goes back to the code, so the user can correct it at once.
        EXPECT_TRUE(form.edtDocumento.Focused()) << membro;
        user.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& lookup) {
            EXPECT_FALSE(ColumnTexts(lookup.DBGrid1, "Código").contains("1")) << membro;
            user.Close(lookup);
        });
        user.Click(form.btnDocumento);
    }

    user.Expect("Informe um modelo antes !!!");
    // With no code there is no model to run: the print is refused, and the empty output list
    // covers the whole test.
    form.edtDocumento.SetText("");
    user.Click(form.B_Imprime);
    EXPECT_TRUE(prints.Outputs.empty());
}

TEST_F(ImprimeDocumento, PrintsWithoutAWindowFromTheGivenValues)
{
    // The window opened by the fixture is closed first, and the new form is created without being
    // shown.
    F_ImprimeDocumento->Close();
    auto& semTela = F_ImprimeDocumento.Create();
    prints.Confirm();
    // QUANTIDADE is not given, so its stored default 3 applies and the first line ends in 6. NADA
    // matches no parameter and does no harm. The list is split at a bare line feed here, and at a
    // carriage return and line feed in the memo.
    semTela.ImprimeDocumentoSemTela(1, {{"CODIGOS", "7\n9"}, {"TITULO", "Term"}, {"NADA", 1}});

    ASSERT_EQ(prints.Outputs.size(), 1u);
    EXPECT_FALSE(prints.Last().Previewed);
    const QString texto = prints.Last().Text();
    EXPECT_TRUE(texto.contains("7 Term 6")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("9-item"));
}

TEST_F(ImprimeDocumento, TheSampleCommitmentTermPrintsOnePageForEachLoadList)
{
    prints.Confirm();
    // This fixture inserts only model 1, so model 10 has to come from the sample data of the test
    // database. The two list numbers give two pages of a single output, not two outputs.
    form.ImprimeDocumentoSemTela(10, {{"SEQUENCIAL_ROMANEIO", "501\n502"}});

    ASSERT_EQ(prints.Outputs.size(), 1u);
    const PrintDocument& termo = prints.Document();
    ASSERT_EQ(termo.Pages.size(), 2u);
    const QString texto = prints.Last().Text();
    // The company's name and number are read from the database, so the test holds whatever the
    // sample company is called.
    const QString empresa =
        SelectValue("SELECT RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString();
    const QString cnpj = SelectValue("SELECT CGC FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString();
    EXPECT_TRUE(texto.contains("Romaneio 501, de " + DateToStr(Today()))) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Romaneio 502"));
    EXPECT_TRUE(texto.contains(empresa));
    EXPECT_TRUE(texto.contains("CNPJ " + cnpj));
    // No value is passed for the person responsible, yet the page has to show one.
    EXPECT_TRUE(texto.contains("Responsável: Expedição")) << texto.toStdString();
}

namespace {

/// A paragraph that names the row's code twice, once in lower case, its title, and a column that no statement has.
const char* const ModeloContrato =
    "Contrato &lt;&lt;CODIGO&gt;&gt; - &lt;&lt;titulo&gt;&gt; - &lt;&lt;codigo&gt;&gt; &lt;&lt;NADA&gt;&gt;";

struct DocumentoEscritorio : ImprimeDocumento {
    // The recorder is declared before the swap that points to it, and members are destroyed in
    // reverse order, so the swap goes first and the recorder outlives it.
    RecordingDesktop mesa;
    Temporarily<Desktop*> troca{Desktop::Current, &mesa};

    DocumentoEscritorio()
    {
        // Its stored name tries to leave the temporary folder.
        Sql("INSERT INTO TALVO.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, TIPO, MODELO, NOME_ARQUIVO, "
            "ID_GRUPO_DOCUMENTO_PASTA) VALUES (2, 'Contrato', 'D', :MODELO, '..\\..\\contrato.odt', 10)",
            {{"MODELO", Odt(ModeloContrato)}});
        // A title that holds a placeholder itself is put in as it is.
        Sql("INSERT INTO TALVO.MODELO_DOCUMENTO_QUERY VALUES (4, 2, 'Contratos', 'SELECT ''A1'' CODIGO, "
            "''Lote <<CODIGO>> & cia'' TITULO FROM DUAL UNION ALL SELECT ''B2'', ''Segundo'' FROM DUAL', NULL, 0)");
    }
};

} // namespace

TEST_F(DocumentoEscritorio, EachMasterRowGetsItsOwnMergedCopyWhichTheSuiteConvertsForThePrinter)
{
    user.TypeAndLeave(form.edtDocumento, "2");
    user.Expect("Processo Concluído!");
    user.Click(form.B_Visualiza);

    ASSERT_EQ(mesa.abertos.size(), 2);
    // The stored name climbs two folders with ..\..\, but the copies must still lie in the
    // temporary folder itself.
    for (const QString& copia : mesa.abertos)
        EXPECT_EQ(ExtractFilePath(copia), TempFolder()) << copia;
    // A copy is named after the model's file, the row's number counted from 0 and the extension
    // again, so rows of one model do not overwrite each other.
    EXPECT_EQ(ExtractFileName(mesa.abertos[0]), "contrato.odt0.odt");
    const QString primeira = Conteudo(mesa.abertos[0]);
    // Shows four rules at once: a placeholder is found in either case, the one inside a value is
    // not filled in turn, the value's special characters are escaped, and a name without a column
    // stays as written.
    EXPECT_TRUE(primeira.contains("Contrato A1 - Lote &lt;&lt;CODIGO&gt;&gt; &amp; cia - A1 &lt;&lt;NADA&gt;&gt;"))
        << primeira.toStdString();
    EXPECT_TRUE(Conteudo(mesa.abertos[1]).contains("Contrato B2 - Segundo - B2"))
        << Conteudo(mesa.abertos[1]).toStdString();
    EXPECT_EQ(ReadFile(TempFolder() + "contrato.odt"), Odt(ModeloContrato)) << "the model file stays unmerged";

    // Printing converts each copy with the suite, for real, and hands the PDF to the chosen printer twice.
    prints.Confirm([](PrintQuestion& pergunta) {
        pergunta.Options.Printer = "Laser PCL";
        pergunta.Options.Copies = 2;
    });
    user.Expect("Processo Concluído!");
    user.Click(form.B_Imprime);
    // Two rows at two copies make four prints, grouped by document: both prints of the first come
    // before those of the second.
    EXPECT_EQ(Impressos(mesa), (QStringList{"contrato.odt0.pdf@Laser PCL", "contrato.odt0.pdf@Laser PCL",
                                            "contrato.odt1.pdf@Laser PCL", "contrato.odt1.pdf@Laser PCL"}));
    // Needs pdftotext on the machine running the tests; the dash sends the text to standard
    // output. Reading the PDF back shows that the conversion was of the second row's merged copy.
    QProcess texto;
    texto.start("pdftotext", {TempFolder() + "contrato.odt1.pdf", "-"});
    ASSERT_TRUE(texto.waitForFinished());
    EXPECT_TRUE(QString::fromUtf8(texto.readAllStandardOutput()).contains("Contrato B2 - Segundo - B2"));
}

TEST_F(DocumentoEscritorio, AModelThatIsNoOfficeDocumentIsToldAndNothingIsCalledDone)
{
    // These bytes are no zip archive, so there are no parts to merge. The only message announced
    // is the explanation, not the one that calls the process concluded.
    Sql("UPDATE TALVO.MODELO_DOCUMENTO SET MODELO = :M WHERE ID_MODELO_DOCUMENTO = 2",
        {{"M", QByteArray("\xD0\xCF\x11\xE0 documento antigo do Word")}});
    user.TypeAndLeave(form.edtDocumento, "2");
    user.Expect("O modelo está no formato antigo do Word, que não pode ser mesclado");
    user.Click(form.B_Visualiza);
    EXPECT_TRUE(mesa.abertos.isEmpty());
}

TEST_F(DocumentoEscritorio, AModelThatWouldExpandPastTheLimitIsRefusedAndAControlCharacterLeavesTheCopyReadable)
{
    // Three parts of 90 MB of blanks: some 300 KB stored, more than the 256 MB that the platform takes in.
    const QByteArray branco(90 << 20, ' ');
    // No part passes the limit alone: they add up to 90, 180 and then 270 MB, so the third is
    // needed to cross 256 and the sum is what counts.
    Sql("UPDATE TALVO.MODELO_DOCUMENTO SET MODELO = :M WHERE ID_MODELO_DOCUMENTO = 2",
        {{"M", WriteZip({{"content.xml", branco}, {"styles.xml", branco}, {"settings.xml", branco}})}});
    user.TypeAndLeave(form.edtDocumento, "2");
    user.Expect("Arquivo compactado grande demais: o conteúdo passaria de 256 MB.");
    user.Click(form.B_Visualiza);
    EXPECT_TRUE(mesa.abertos.isEmpty());

    // A title pasted from a spreadsheet, with a vertical tab and a form feed in it.
    Sql("UPDATE TALVO.MODELO_DOCUMENTO SET MODELO = :M WHERE ID_MODELO_DOCUMENTO = 2", {{"M", Odt(ModeloContrato)}});
    Sql("UPDATE TALVO.MODELO_DOCUMENTO_QUERY SET COMANDO_SQL = 'SELECT ''C3'' CODIGO, ''Linha'' || CHR(11) || ''dois'' || "
        "CHR(12) || CHR(9) || ''fim'' TITULO FROM DUAL' WHERE ID_MODELO_DOCUMENTO_QUERY = 4");
    // The model's code is not typed again after the stored model was replaced, so the click has to
    // read the model anew.
    user.Expect("Processo Concluído!");
    user.Click(form.B_Visualiza);
    ASSERT_EQ(mesa.abertos.size(), 1);
    const QString texto = Conteudo(mesa.abertos[0]);
    // XML 1.0 allows a tab but neither a vertical tab nor a form feed, in any notation. Characters
    // 11 and 12 are therefore dropped and 9 is kept.
    EXPECT_TRUE(texto.contains("Contrato C3 - Linhadois\tfim - C3")) << texto.toStdString();
    QProcess leitor;
    leitor.start("xmllint", {"--noout", "-"});
    leitor.write(texto.toUtf8());
    // xmllint reads its input to the end, so without closing the channel it would go on waiting
    // and never finish.
    leitor.closeWriteChannel();
    ASSERT_TRUE(leitor.waitForFinished());
    EXPECT_EQ(leitor.exitCode(), 0) << leitor.readAllStandardError().toStdString();
}

TEST_F(DocumentoEscritorio, ACopyKeepsEachPartInItsCharacterSetAndEachValueReadableWhereverItsPlaceholderStands)
{
    // Word cut the code's placeholder into three runs, the title stands in an attribute quoted with apostrophes and
    // in a comment, and the header is a Latin-1 part. The settings hold no placeholder, in bytes that are no UTF-8.
    const QByteArray conteudo =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document xmlns:w=\"urn:w\"><w:body><w:p><w:r><w:t>Termo "
        "&lt;</w:t></w:r><w:r w:rsidR=\"00A1\"><w:t>&lt;COD</w:t></w:r><w:r><w:t>IGO&gt;&gt;</w:t></w:r>"
        "<w:r w:titulo='&lt;&lt;TITULO&gt;&gt;'/><!-- revisar <<TITULO>> --></w:p></w:body></w:document>";
    // The literal is split after \xE7 on purpose: a hexadecimal escape takes in all hexadecimal
    // digits that follow, and joined up it would swallow the a of the next letters.
    const QByteArray cabecalho = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><w:hdr xmlns:w=\"urn:w\">Cabe\xE7"
                                 "alho &lt;&lt;titulo&gt;&gt;</w:hdr>";
    // The apostrophes in the declaration, the carriage return and the byte \x80 would all be
    // likely to change if the part were decoded and written again.
    const QByteArray ajustes = "<?xml version='1.0' encoding='windows-1252'?>\r\n<ajustes nome=\"Op\xE7\xE3o \x80\"/>";
    Sql("UPDATE TALVO.MODELO_DOCUMENTO SET MODELO = :M WHERE ID_MODELO_DOCUMENTO = 2",
        {{"M",
          WriteZip(
              {{"word/document.xml", conteudo}, {"word/header1.xml", cabecalho}, {"word/settings.xml", ajustes}})}});
    // The value holds something awkward for each place: an apostrophe for the attribute, two
    // hyphens for the comment, ]]> and & for the text, and a euro sign for the Latin-1 header. The
    // four apostrophes shrink to two in the stored statement and to one in the value.
    Sql("UPDATE TALVO.MODELO_DOCUMENTO_QUERY SET COMANDO_SQL = 'SELECT ''C3'' CODIGO, ''D''''Ávila -- ]]> & Cia €'' "
        "TITULO FROM DUAL' WHERE ID_MODELO_DOCUMENTO_QUERY = 4");
    user.TypeAndLeave(form.edtDocumento, "2");
    user.Expect("Processo Concluído!");
    user.Click(form.B_Visualiza);

    ASSERT_EQ(mesa.abertos.size(), 1);
    QMap<QString, QByteArray> partes;
    for (const ZipEntry& parte : ReadZip(ReadFile(mesa.abertos[0])))
        partes[parte.Name] = parte.Data;
    // A part without placeholders has to come through byte for byte.
    EXPECT_EQ(partes["word/settings.xml"], ajustes);
    for (const QString& nome : {"word/document.xml", "word/header1.xml"}) {
        QProcess leitor;
        leitor.start("xmllint", {"--noout", "-"});
        leitor.write(partes[nome]);
        leitor.closeWriteChannel();
        ASSERT_TRUE(leitor.waitForFinished());
        EXPECT_EQ(leitor.exitCode(), 0) << nome.toStdString() << leitor.readAllStandardError().toStdString();
    }
    const QString titulo = "D'Ávila -- ]]> & Cia €";
    const XmlNode paragrafo = XmlDocument::Load(partes["word/document.xml"]).Root().Find("p");
    // The pieces <, <COD and IGO>> lie in three runs and must be read as one placeholder, leaving
    // Termo C3 without stray brackets.
    EXPECT_EQ(paragrafo.Text(), "Termo C3");
    // Counted from 0, so this is the fourth run, the one with the attribute. Parsing has to give
    // back the value exactly, apostrophe included.
    EXPECT_EQ(paragrafo.Children("r").at(3).Attribute("titulo"), titulo);
    // Had the value's hyphens closed the comment early, the paragraph would end in some other
    // node.
    EXPECT_EQ(paragrafo.LastNode().Kind(), XmlKind::Comment);
    EXPECT_TRUE(partes["word/header1.xml"].startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
    // Latin-1 has no euro sign, so in this part it can stand only as a character reference, which
    // the parser turns back into the sign.
    EXPECT_EQ(XmlDocument::Load(partes["word/header1.xml"]).Root().Text(), "Cabeçalho " + titulo);
}

TEST_F(DocumentoEscritorio, ACopyThatWouldGrowPastTheLimitIsRefused)
{
    // 70,000 placeholders of a title of 4,000 characters: a model of 1.5 MB that would make 280 MB.
    QByteArray corpo;
    // The margin is small: 70,000 times 4,000 is 280,000,000 bytes against a limit of 268,435,456.
    // With 67,000 placeholders the copy would fit and the test would lose its point.
    for (int i = 0; i < 70000; ++i)
        corpo += "&lt;&lt;TITULO&gt;&gt;";
    Sql("UPDATE TALVO.MODELO_DOCUMENTO SET MODELO = :M WHERE ID_MODELO_DOCUMENTO = 2", {{"M", Odt(corpo)}});
    // The long title is bound as a parameter and stored under key 9, apart from key 3, which the
    // dialog uses for its lists.
    Sql("INSERT INTO TALVO.CLAUSULA_IN (CHAVE, CARACTER) VALUES (9, :V)", {{"V", QString(4000, 'x')}});
    Sql("UPDATE TALVO.MODELO_DOCUMENTO_QUERY SET COMANDO_SQL = 'SELECT CARACTER TITULO FROM TALVO.CLAUSULA_IN "
        "WHERE CHAVE = 9' WHERE ID_MODELO_DOCUMENTO_QUERY = 4");
    user.TypeAndLeave(form.edtDocumento, "2");
    user.Expect("A cópia mesclada do modelo passaria de 256 MB: os valores são grandes demais para os seus campos.");
    user.Click(form.B_Visualiza);
    EXPECT_TRUE(mesa.abertos.isEmpty());
}

TEST_F(ImprimeDocumento, TheSampleOfficeModelGivesACopyForEachLoadList)
{
    // This test uses the base fixture, so it puts its own recorder in place of the desktop, again
    // declared before the swap.
    RecordingDesktop mesa;
    Temporarily<Desktop*> troca{Desktop::Current, &mesa};
    F_ImprimeDocumento->Close();
    auto& semTela = F_ImprimeDocumento.Create();
    user.Expect("Processo Concluído!");
    semTela.VisualizaDocumentoSemTela(20, {{"SEQUENCIAL_ROMANEIO", "501\n502"}, {"RESPONSAVEL", "Conferente"}});

    ASSERT_EQ(mesa.abertos.size(), 2);
    const QString empresa =
        SelectValue("SELECT RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString();
    for (int i : {0, 1}) {
        const QString texto = Conteudo(mesa.abertos[i]);
        EXPECT_TRUE(texto.contains(QString("declara que a carga do romaneio %1 foi conferida e carregada em %2.")
                                       .arg(501 + i)
                                       .arg(DateToStr(Today()))))
            << texto.toStdString();
        // The copy is read as raw XML, so a company name containing & has to be looked for in its
        // escaped form.
        EXPECT_TRUE(texto.contains(empresa.toHtmlEscaped()));
        EXPECT_TRUE(texto.contains("Responsável: Conferente"));
    }

    // With no load list there is no copy to open, and nothing is called done.
    mesa.abertos.clear();
    user.Expect("Nenhum registro encontrado para os parâmetros informados.");
    semTela.VisualizaDocumentoSemTela(20, {{"SEQUENCIAL_ROMANEIO", ""}});
    EXPECT_TRUE(mesa.abertos.isEmpty());
    // Its print asks for no printer and prints nothing.
    semTela.ImprimeDocumentoSemTela(20, {{"SEQUENCIAL_ROMANEIO", ""}});
    EXPECT_TRUE(mesa.impressos.isEmpty());
    EXPECT_TRUE(mesa.abertos.isEmpty());
}
