/*
 * Drives the incoming-notes list and its editor as a user would, then compares the screen, the
 * datasets and the stored rows. The fixture opens the list at first use, picks a note, and runs a
 * script inside the modal editor. Questions, messages and modal windows are queued before the
 * click or key that raises them, because that action does not return until they are answered.
 * Changes made by SQL reach an open list with the next search. Both forms are global, so the tests
 * also read the editor after its modal run has ended.
 */
#include "purchasing/notas/U_Nota_Entrada_Novo.h"

#include "fiscal/edoc/U_eDoc.h"
#include "frame/dialogs/U_PesquisaGlobal.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/notas/divergencias/U_Consulta_Divergencia_Detalhe_Novo.h"

#include "testing/Geometry.h"
#include "testing/GridTexts.h"
#include "testing/Paths.h"
#include "testing/Screen.h"
#include "testing/Teclado.h"

#include <QProcess>

namespace {

using Values = std::vector<Variant>;

// Keeps the steps that the tests share: the list, its search, the stored values and the editor's
// opening. The note numbers in the expectations are sequence numbers of the sample data, such as
// 101, and not the printed ones, such as 1801.
struct NotasEntrada : ScreenTest {
    // Opens the list at the first call and returns the same form afterwards. Data changed by SQL
    // before that call is therefore part of the first show, and for this reason some tests call it
    // alone, as a statement, to fix the moment of opening.
    TF_Nota_Entrada_Novo& Lista()
    {
        if (!F_Nota_Entrada_Novo)
            Open(F_Nota_Entrada_Novo);
        return *F_Nota_Entrada_Novo;
    }
    // Vectors compare element by element, so an expected list fixes the order of the rows as well
    // as which notes are there.
    Values Listadas() { return ValoresDe(Lista().MainTable, "SEQUENCIAL_NOTA_ENTRADA"); }
    // One button serves the three tabs and reads the list of the active one, so a test has to turn
    // to the right page before it searches.
    void Localiza() { user.Click(Lista().btnLocaliza); }
    // Reads the table and not the editor's dataset, which makes it the proof that a save arrived
    // or was refused. For a note that has been deleted the value comes back null.
    static Variant Gravado(int nota, const QString& coluna)
    {
        return BuscaCampo("TALVO_MAT.NOTA_ENTRADA", coluna, "SEQUENCIAL_NOTA_ENTRADA", nota);
    }
    /// Opens the editor on a listed note with "Altera", and runs the script in it.
    void Altera(int nota, std::function<void(TF_Nota_Entrada_Detalhe_Novo&)> script)
    {
        user.PickRow(Lista().grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", nota});
        // Queued before the click, because B_Altera shows the editor modally and the script runs
        // inside that click. Lambdas that capture a test's locals by reference are therefore still
        // valid when they run.
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>(std::move(script));
        user.Click(Lista().B_Altera);
    }
    /// The divergences that a save or a close shows, which the user reads and closes.
    QStringList divergenciasVistas;
    // Queues as many windows as the coming action will open and adds their texts to
    // divergenciasVistas. The list is not emptied between calls: a note with one divergence, shown
    // once by the save and once by the close, leaves the same text in it twice.
    void EsperaDivergencias(int vezes = 1)
    {
        for (int i = 0; i < vezes; ++i)
            user.ExpectModal<TF_Consulta_Divergencia_Detalhe_Novo>([this](TF_Consulta_Divergencia_Detalhe_Novo& d) {
                for (const Variant& texto : ValoresDe(d.Q_Compra, "OCORRENCIA"))
                    divergenciasVistas << texto.AsString();
                user.Close(d);
            });
    }
    void TearDown() override
    {
        // The flag is global and would outlive the fixture. Lowering it here, ahead of the base's
        // own clean-up, keeps a test that stopped halfway from handing it to the next one.
        NotaGeradaPorImportacao = false;
        ScreenTest::TearDown();
    }
};

} // namespace

TEST_F(NotasEntrada, FirstShowListsTheOpenNotesOfTheLastSixtyDaysColouredByTheirSituation)
{
    // Open, divergent, with warnings, awaiting analysis and analysed; the closed, denied and cancelled ones and the
    // open note entered 90 days ago are not listed. Note 107 is listed as "FECHADA", its warnings written off.
    EXPECT_EQ(Listadas(), (Values{111, 101, 102, 103, 104, 105, 107}));
    EXPECT_EQ(Lista().CkbDivergentes.Caption(), "* Divergentes");
    EXPECT_EQ(Lista().CkbDivergentes.FontColor(), Color::Red);
    EXPECT_EQ(CellOf(Lista().grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", 102}, "NOTA_ENTRADA").color, Color::Red);
    EXPECT_EQ(CellOf(Lista().grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", 101}, "NOTA_ENTRADA").color, Color::Blue);
    // The fields read below belong to the dataset's current row, so each group of checks is
    // preceded by a Locate on the note it is about.
    Lista().MainTable.Locate({{"SEQUENCIAL_NOTA_ENTRADA", 107}});
    EXPECT_EQ(Lista().MainTable["DESCRICAO_SITUACAO"].AsString(), "FECHADA");
    EXPECT_EQ(Lista().MainTable["NOME_CLIENTE_FORNECEDOR"].AsString(), "Embalagens Guapuruvu Ltda");
    Lista().MainTable.Locate({{"SEQUENCIAL_NOTA_ENTRADA", 111}});
    // A customer's return shows the customer as its issuer.
    EXPECT_EQ(Lista().MainTable["CODIGO_CLIENTE_FORNECEDOR"].AsInteger(), 104);
    // Only an imported note shows the editor's mark of a key validated at the authority.
    EXPECT_FALSE(F_Nota_Entrada_Detalhe_Novo->Cabecalho.imgChaveValidaSefaz.Visible());
    // The editor is not opened in this test: its header already follows the list's current row.
    // The flag changed by SQL has to be read again by a search before positioning on the note can
    // show the mark.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET IMPORTADA = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    Localiza();
    Lista().MainTable.Locate({{"SEQUENCIAL_NOTA_ENTRADA", 101}});
    EXPECT_TRUE(F_Nota_Entrada_Detalhe_Novo->Cabecalho.imgChaveValidaSefaz.Visible());
    user.Screenshot(Lista());
}

// The note chosen in the list stays white on dark blue while the user types a new search, a divergent one too; the
// others keep their situation's colour.
TEST_F(NotasEntrada, TheChosenNoteStaysWhiteOnDarkBlueWhileTheUserTypesASearch)
{
    auto& grid = Lista().grd_NotasEntrada;
    // Both directions are tried, so the white text is seen to replace red as well as blue: with
    // 102 chosen, 101 keeps its blue, and with 101 chosen, 102 keeps its red.
    for (const auto& [escolhida, outra, corDaOutra] : {std::tuple{102, 101, Color::Blue}, {101, 102, Color::Red}}) {
        SCOPED_TRACE(escolhida);
        user.ClickCell(grid, {"SEQUENCIAL_NOTA_ENTRADA", escolhida}, "NOTA_ENTRADA");
        // Takes the focus out of the grid, which is the point of the test: the chosen row has to
        // keep its colours while another control has the focus.
        user.Focus(Lista().Word_Search);
        const GridCell marcada = CellOf(grid, {"SEQUENCIAL_NOTA_ENTRADA", escolhida}, "NOTA_ENTRADA");
        EXPECT_EQ(marcada.color, Color::White);
        EXPECT_EQ(marcada.background, Rgb(10, 36, 106));
        EXPECT_EQ(CellOf(grid, {"SEQUENCIAL_NOTA_ENTRADA", outra}, "NOTA_ENTRADA").color, corDaOutra);
    }
}
// Compared with the first show, 103 leaves with the warnings box and 106, the closed note, comes
// in at the end. Note 107 was listed before and stays, now through the box for closed notes.
TEST_F(NotasEntrada, SituationBoxesNarrowAndWidenTheList)
{
    Lista();
    user.Check(Lista().CkbFechadas);
    user.Check(Lista().CkbAdvertencia, false);
    user.Check(Lista().CkbCanceladas);
    Localiza();
    // A closed note and the note whose warnings were written off count as closed; the cancelled one is a year old.
    EXPECT_EQ(Listadas(), (Values{111, 101, 102, 104, 105, 107, 106}));
}

TEST_F(NotasEntrada, AKeyTypedWithItsMaskFindsTheNoteAtAnyDateAndInAnySituation)
{
    Lista();
    user.Pick(Lista().ComboCampo, "Chave de Acesso");
    user.Type(Lista().Word_Search, "50-2412-57.913.026/0001-48-55-001-000001205-127182818-3");
    // The boxes and dates are locked as soon as the text is a key, before any search, since they
    // no longer narrow it. Note 109 is not in the first show's list, so finding it proves that
    // they were left out of the search.
    EXPECT_FALSE(Lista().CkbAbertas.Enabled());
    EXPECT_FALSE(Lista().DataInicialEd.Enabled());
    Localiza();
    EXPECT_EQ(Listadas(), (Values{109}));

    // Erasing the key gives the criteria back at once, again without a search.
    user.Type(Lista().Word_Search, "");
    EXPECT_TRUE(Lista().CkbAbertas.Enabled());
    EXPECT_TRUE(Lista().DataInicialEd.Enabled());
}

TEST_F(NotasEntrada, TheWordSearchBindsItsValueAndChecksNumbers)
{
    Lista();
    user.Pick(Lista().ComboCampo, "Nome Emitente");
    EXPECT_EQ(Lista().ComboOperador.Text(), "Contendo");
    // Quotes and SQL words have to be searched for as plain text. Bound as a value, this is a name
    // that no issuer has, so the list comes back empty; taken as part of the statement, its
    // condition would be true for any row.
    user.Type(Lista().Word_Search, "GUAPURUVU' OR '1' = '1");
    Localiza();
    EXPECT_TRUE(Lista().MainTable.IsEmpty());
    // The supplier is stored as "Embalagens Guapuruvu Ltda": a part of the name in lower case is
    // enough, so the comparison ignores case and position.
    user.Type(Lista().Word_Search, "guapuruvu");
    Localiza();
    EXPECT_EQ(Listadas(), (Values{103, 105, 107}));

    user.Pick(Lista().ComboCampo, "Documento");
    EXPECT_EQ(Lista().ComboOperador.Text(), "=");
    // The second place but one holds a letter O and not a zero. A numeric field refuses such text
    // with a message that names the field, and the focus goes back to the edit for the correction.
    user.Type(Lista().Word_Search, "18O2");
    user.Expect("Conteúdo digitado é inválido para pesquisar o campo \"Documento\".");
    Localiza();
    EXPECT_TRUE(Lista().Word_Search.Focused());
    user.Type(Lista().Word_Search, "1802");
    Localiza();
    EXPECT_EQ(Listadas(), (Values{102}));

    user.Pick(Lista().ComboCampo, "CPF/CNPJ Emitente");
    // Typed with its mask, the CNPJ finds the same three notes that the issuer's name found, so
    // the separators do not take part in the comparison.
    user.Type(Lista().Word_Search, "44.068.371/0001-80");
    Localiza();
    EXPECT_EQ(Listadas(), (Values{103, 105, 107}));
}

TEST_F(NotasEntrada, TheSearchEditNarrowsForASuppliersCodeAndWidensAgain)
{
    Lista();
    // The widths are taken from the form as laid out. The narrow edit has to measure less than a
    // quarter of the wide one, which leaves room for the look-up button beside it, and going back
    // to a name must restore the first width exactly.
    const int larga = PlaceOnForm(Lista().Word_Search).width();
    user.Pick(Lista().ComboCampo, "Código Emitente");
    const int estreita = PlaceOnForm(Lista().Word_Search).width();
    EXPECT_LT(estreita * 4, larga);
    EXPECT_TRUE(Lista().btnPesquisaEmitente.Visible());
    user.Screenshot(Lista(), "TF_Nota_Entrada_Novo_codigo_emitente");
    user.Pick(Lista().ComboCampo, "Nome Emitente");
    EXPECT_EQ(PlaceOnForm(Lista().Word_Search).width(), larga);
}

// F3 in the issuer's code opens the suppliers' look-up once; a word, Enter and Enter take the supplier, and the focus
// is back in the field.
TEST_F(NotasEntrada, F3InTheIssuersCodeOpensTheSuppliersLookUpOnce)
{
    Lista();
    user.Pick(Lista().ComboCampo, "Código Emitente");
    // One window is queued for one press of F3. A look-up opened a second time would find no
    // script waiting, and the focus and the code checked below would not be those of the first
    // choice.
    user.ExpectModal<TF_PesquisaGlobal5Report>([&](TF_PesquisaGlobal5Report& pesquisa) {
        user.Pick(pesquisa.CB_Campo, "Razão Social");
        user.Type(pesquisa.E_Pesquisa, "guapuruvu\n\n");
    });
    user.Press(Lista().Word_Search, Qt::Key_F3);
    EXPECT_TRUE(Lista().Word_Search.Focused());
    EXPECT_EQ(Lista().Word_Search.Text(), "402");
    EXPECT_EQ(Lista().lbEmitente.Caption(), "Embalagens Guapuruvu Ltda");
    Localiza();
    EXPECT_EQ(Listadas(), (Values{103, 105, 107}));
}

TEST_F(NotasEntrada, AllCompaniesServeTheNotesTabButNotTheAuthoritysDocuments)
{
    // Moved to company 2, note 105 stands for the other companies: a list of company 1 alone would
    // lack it. The company's choice reads the list by itself, as no search is called before the
    // seven notes are compared.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET CODIGO_EMPRESA = 2 WHERE SEQUENCIAL_NOTA_ENTRADA = 105");
    Lista();
    user.Pick(Lista().Combo_Empresa, "<Todas>");
    EXPECT_EQ(Listadas(), (Values{111, 101, 102, 103, 104, 105, 107}));

    // Queued before the page turns. The authority's documents belong to one company, so after the
    // message the choice "<Todas>" gives way to company 1, and the combo shows that company again.
    user.Expect("Empresa não foi selecionada.");
    Lista().pgPrincipal.SetActivePage(Lista().tsImportacaoXML);
    Localiza();
    EXPECT_EQ(Lista().Combo_Empresa.KeyValue(), 1);
    // The code in the number format "09", whose first place is the sign's.
    EXPECT_EQ(Lista().Combo_Empresa.Text(), "( 01) Frigorífico Vale do Jatobá Ltda");
}

TEST_F(NotasEntrada, ASearchNoLongerKeepsTheNoteThatAnImportShowed)
{
    // An import narrows the list to the note it created.
    Lista().MainTable.Close();
    // Sets by hand the parameter that confines the query to a single note, while the dataset is
    // closed, so that the opening reads with it.
    Lista().MainTable.Param("SEQUENCIAL_NOTA_ENTRADA") = 101;
    Lista().MainTable.Open();
    EXPECT_EQ(Listadas(), (Values{101}));
    // The search has to drop that parameter. If it stayed, the list would still hold one note and
    // not the seven of the first show.
    Localiza();
    EXPECT_EQ(Listadas().size(), 7u);
}

TEST_F(NotasEntrada, AListThatOpensEmptyStillReadsTheCompanysReceptionFlow)
{
    Sql("UPDATE TALVO_VEN.PARAMETROS SET FLUXO_ENTRADA = 'EN' WHERE CODIGO_EMPRESA = 1");
    // Takes every note 100 days back, beyond the sixty days that the first show covers. Both
    // statements run before Lista is called, so the list opens empty.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET DATA_ENTRADA = DATA_ENTRADA - 100");
    EXPECT_TRUE(Lista().MainTable.IsEmpty());
    // The flow comes from the company's parameters and not from a listed row; read while scrolling
    // through notes, it would stay unset here.
    EXPECT_EQ(Lista().vFluxoEntrada, "EN");
}

TEST_F(NotasEntrada, TheExportReadsBackWithTheGridsRows)
{
    Lista();
    const QString arquivo = TestPath("notas.xlsx");
    // Answers the request for a file name. It is queued before the click, as is the closing
    // message, because the export raises both while the click is still running.
    user.ExpectFile(arquivo);
    user.Expect("Exportação do grid concluída.");
    user.Click(Lista().btn_ExportaExcelNotaEntrada);

    QProcess leitor;
    // The workbook is read by another program, xlsx2csv, which has to be installed where the test
    // runs. If it does not start or takes longer than two minutes, waitForFinished returns false
    // and the assertion stops the test before the output is compared.
    leitor.start("xlsx2csv", {"-d;", arquivo});
    ASSERT_TRUE(leitor.waitForFinished(120'000));
    const QStringList linhas = QString::fromUtf8(leitor.readAllStandardOutput()).trimmed().split('\n');
    // One heading line plus the seven listed notes. The output is trimmed before it is split, as
    // its final line break would otherwise count as a line more.
    EXPECT_EQ(linhas.size(), 1 + 7);
    EXPECT_CONTAINS(linhas.join('\n'), "1805");

    // With nothing listed, nothing is asked.
    user.Type(Lista().Word_Search, "999999");
    Localiza();
    user.Click(Lista().btn_ExportaExcelNotaEntrada);
}

TEST_F(NotasEntrada, TheElectronicDocumentConsoleIsAskedForTheNotesNfe)
{
    Lista();
    // No listed note has an NF-e linked at this point, so the button answers with a message and
    // opens no console.
    user.Expect("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!");
    user.Click(Lista().BtneDoc);

    Sql("INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, TIPO_DOCUMENTO, SITUACAO, EMITENTE) VALUES (950, 2, 'A', 1)");
    // The link between the incoming note and the electronic document is this ID. Without it the
    // button would go on answering that no NF-e corresponds to the note.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET ID_NOTA_FISCAL = 950 WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    Localiza();
    user.PickRow(Lista().grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", 101});
    // The console is asked for the note as a received document: it shows only its prints and its XML.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET IMPORTADA = 1, ESPECIE = 'NFE' WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    Localiza();
    user.PickRow(Lista().grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", 101});
    // The company issues its NF-e through the local engine, whose certificate the console looks for; this one has
    // none.
    user.Expect("Não foi possível localizar o certificado digital. Favor verifique o parâmetro \"caminho do "
                "certificado\"!\rO arquivo do certificado digital não foi configurado.");
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& console) {
        // A received document opens on the DFe tab with the operations hidden, while the
        // certificate's panel shows what the message has just said.
        EXPECT_TRUE(console.TabSheetDFe.IsCurrent());
        EXPECT_FALSE(console.GroupOperacoes.Visible());
        EXPECT_TRUE(console.pnlVerificaCertificado.Visible());
        user.Close(console);
    });
    user.Click(Lista().BtneDoc);
    // The list is read again when the console closes, and stays on the note.
    EXPECT_EQ(Listadas().size(), 7u);
    EXPECT_EQ(Lista().MainTable["SEQUENCIAL_NOTA_ENTRADA"].AsInteger(), 101);
    // Note 101 comes second in the list, after 111. A list read again and left on its first row
    // would therefore fail here.
    EXPECT_NE(Lista().MainTable.RecNo(), 1);
}

/// An NF-e key of supplier 401 (MS, 50) for note 3390, series 2, issued this month, with its check digit worked by
/// modulo 11 with the weights 2 to 9 from the right.
QString ChaveDaNota3390()
{
    // The parts follow the layout of the access key: state, year and month, CNPJ, model, series,
    // number, type of emission and numeric code. Their lengths, 2 + 4 + 14 + 2 + 3 + 9 + 1 + 8,
    // make 43 digits, and the check digit is the 44th.
    const QString base =
        "50" + FormatDateTime("yymm", Today()) + "57913026000148" + "55" + "002" + "000003390" + "1" + "24681357";
    int soma = 0, peso = 2;
    // Runs from the last digit to the first. The key's base ends in 357, so 7 weighs 2, 5 weighs 3
    // and 3 weighs 4, which gives 14 + 15 + 12 = 41 so far. After the weight 9 the count starts
    // again at 2.
    for (int i = base.size() - 1; i >= 0; --i) {
        soma += base[i].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    // Remainders 0 and 1 would give 11 and 10, which do not fit in one digit, so both become 0. A
    // remainder of 4, for instance, gives the digit 7.
    const int resto = soma % 11;
    return base + QString::number(resto < 2 ? 0 : 11 - resto);
}

TEST_F(NotasEntrada, ANewPurchaseIsWrittenWithItsTicketItsSituationAndItsCarrier)
{
    Lista();
    // Reading NEXTVAL uses up a number of the sequence, so the ticket given to the new note is the
    // one after it. It has to be read before the editor opens, or the editor could already have
    // taken its own.
    const qint64 senha = SelectValue("SELECT TALVO_MAT.SQ_SENHA_NOTA.NEXTVAL FROM DUAL").AsInteger() + 1;
    qint64 chave = 0;
    user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        TQuery& nota = *editor.MainTable;
        // The note has its sequence number as soon as the editor opens, before any save. It is
        // kept in a local of the test because the stored row is read after the script has ended.
        chave = nota["SEQUENCIAL_NOTA_ENTRADA"].AsInteger();
        EXPECT_EQ(nota["CODIGO_EMPRESA"].AsInteger(), 1);
        EXPECT_TRUE(editor.Cabecalho.DBEdit28.Focused());

        // A return's issuer is a customer.
        user.TypeAndLeave(editor.Cabecalho.DBEdit28, "2");
        EXPECT_EQ(editor.Cabecalho.Label1.Caption(), "Cliente");
        user.TypeAndLeave(editor.Cabecalho.DBEdit28, "1");
        EXPECT_EQ(editor.Cabecalho.Label1.Caption(), "Fornecedor");
        // Category 1 proposes model 55 with its species and opens the edit for the access key,
        // which is needed further down.
        EXPECT_EQ(nota["CODIGO_MODELO_DOCUMENTO"].AsString(), "55");
        EXPECT_EQ(nota["ESPECIE"].AsString(), "NFe");
        EXPECT_TRUE(editor.Cabecalho.DBEdit_ChaveAcessoNFe.Enabled());

        // The CNPJ alone is enough to find the supplier: its code and state are filled in when the
        // edit is left.
        user.TypeAndLeave(editor.Cabecalho.DBEdtCNPJPessoa, "57913026000148");
        EXPECT_EQ(nota["CODIGO_FORNECEDOR"].AsInteger(), 401);
        EXPECT_EQ(nota["UF_CLIENTE_FORNECEDOR"].AsString(), "MS");
        user.TypeAndLeave(editor.Cabecalho.DBEdit4, "3390");
        user.TypeAndLeave(editor.Cabecalho.DBEdit3, "2");
        EXPECT_EQ(nota["SERIE"].AsString(), "2") << "typed";
        user.TypeAndLeave(editor.Cabecalho.DBEdit_ChaveAcessoNFe, ChaveDaNota3390());
        user.TypeAndLeave(editor.Cabecalho.dbDataEmissao, FormatDateTime("dd/mm/yyyy", Today()));
        user.TypeAndLeave(editor.Transporte.edtTransportadora, "301");
        // The series is compared a second time because edits left since then could have replaced
        // it with the model's own. The message names the control that has the focus, which helps
        // to find the exit that did it.
        EXPECT_EQ(nota["SERIE"].AsString(), "2")
            << (editor.ActiveControl() ? editor.ActiveControl()->Name.toStdString() : "none");
        user.Screenshot(editor);
        // Saving evaluates the note, and closes it when it can: without items it keeps its divergence.
        EsperaDivergencias(2);
        user.Expect("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", Answer::Yes);
        user.Click(editor.B_Grava);
    });
    user.Click(Lista().B_Novo);

    // From here on the stored row is read: the editor has closed, and its dataset would no longer
    // show whether the save arrived.
    EXPECT_EQ(Gravado(chave, "SENHA"), senha);
    EXPECT_EQ(Gravado(chave, "SITUACAO"), "D");
    EXPECT_EQ(divergenciasVistas, (QStringList{"Nota sem itens.", "Nota sem itens."}));
    EXPECT_EQ(Gravado(chave, "SEQUENCIAL_TRANSPORTADORA"), 301);
    // The carrier's plate comes with it.
    EXPECT_EQ(Gravado(chave, "PLACA_VEICULO"), "FRI4A21");
    EXPECT_EQ(Gravado(chave, "CHAVE_ACESSO_NFE"), ChaveDaNota3390());
    // The form outlives its modal run. With the note saved and left, the category and this other
    // header edit have to be locked.
    auto& editor = *F_Nota_Entrada_Detalhe_Novo;
    EXPECT_FALSE(editor.Cabecalho.DBEdit28.Enabled());
    EXPECT_FALSE(editor.Cabecalho.DBEdit5.Enabled());

    // Opened again, the note keeps its own series and not the model's.
    Localiza();
    Altera(static_cast<int>(chave), [&](TF_Nota_Entrada_Detalhe_Novo& aberto) {
        EXPECT_EQ(aberto.MainTable["SERIE"].AsString(), "2");
        user.Expect("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", Answer::Yes);
        user.Close(aberto);
    });
    EXPECT_EQ(Gravado(chave, "SERIE"), "2");
}

TEST_F(NotasEntrada, ACteIssuerBringsItsCarrierWithThePlateOnlyWhenTheIssuerChanges)
{
    Lista();
    user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        TQuery& nota = *editor.MainTable;
        // Freight on purchases is a CT-e, whose issuer is the carrier.
        user.TypeAndLeave(editor.Cabecalho.DBEdit28, "3");
        // Assertions and not expectations: without model 57 and the transport tab, the edits used
        // next would not be there to type in.
        ASSERT_EQ(nota["CODIGO_MODELO_DOCUMENTO"].AsString(), "57");
        ASSERT_TRUE(editor.Transporte.tbsTransporte.TabVisible());
        user.TypeAndLeave(editor.Cabecalho.DBEdit1, "301");
        EXPECT_EQ(nota["SEQUENCIAL_TRANSPORTADORA"].AsInteger(), 301);
        EXPECT_EQ(nota["PLACA_VEICULO"].AsString(), "FRI4A21");
        EXPECT_EQ(nota["UF_PLACA"].AsString(), "SP");
        EXPECT_FALSE(nota["RAZAO_SOCIAL"].AsString().isEmpty());

        // A carrier the user typed stays through the model's exit, which proposes nothing new.
        user.TypeAndLeave(editor.Transporte.edtTransportadora, "302");
        // The same model is typed again, so leaving the edit is not a change. If the exit proposed
        // the issuer's carrier once more, 301 and its plate would replace the 302 that the user
        // chose.
        user.TypeAndLeave(editor.Cabecalho.DBEdtModeloDocumento, "57");
        EXPECT_EQ(nota["SEQUENCIAL_TRANSPORTADORA"].AsInteger(), 302);
        EXPECT_EQ(nota["PLACA_VEICULO"].AsString(), "VGP7C08");

        // An issuer without a carrier takes none.
        user.TypeAndLeave(editor.Cabecalho.DBEdit1, "401");
        EXPECT_TRUE(nota["SEQUENCIAL_TRANSPORTADORA"].IsNull());
        EXPECT_TRUE(nota["RAZAO_SOCIAL"].AsString().isEmpty());
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(editor);
    });
    user.Click(Lista().B_Novo);
}

TEST_F(NotasEntrada, ANoteTypedAfterAnImportNeedsItsSupplier)
{
    Lista();
    // Raises the global flag by hand, as an import would have left it. The note typed next must
    // still be checked like any other, and the flag has to be down when the editor has closed.
    NotaGeradaPorImportacao = true;
    user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.TypeAndLeave(editor.Cabecalho.DBEdit28, "1");
        // One window for each attempt: a save that is refused shows the divergences and stops, and
        // does not reach the close that would show them again. The issue date is checked before
        // the supplier, so the first attempt stops at the date and the second at the supplier.
        EsperaDivergencias();
        user.Expect("Data de Emissão deve ser preenchida! ");
        user.Click(editor.B_Grava);
        user.TypeAndLeave(editor.Cabecalho.dbDataEmissao, FormatDateTime("dd/mm/yyyy", Today()));
        EsperaDivergencias();
        user.Expect("Informe o Fornecedor para prosseguir com o cadastro da Nota de Entrada");
        user.Click(editor.B_Grava);
        EXPECT_TRUE(editor.MainTable->Editing());
        // Leaving asks twice, first about the divergences and then about the unsaved data. The
        // answers are queued in that order.
        user.Expect("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", Answer::Yes);
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(editor);
    });
    user.Click(Lista().B_Novo);
    EXPECT_FALSE(NotaGeradaPorImportacao);
}

TEST_F(NotasEntrada, TheKeyIsClearedOnlyWhereTheModelHasNone)
{
    // Gives the note a key of 44 digits before the list opens, so that the editor has one to keep
    // or to clear.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = '50251257913026000148550010000017991314159260' "
        "WHERE SEQUENCIAL_NOTA_ENTRADA = 102");
    Lista();
    Altera(102, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // Note 102 is an NF-e whose key edit is locked, as a workflow under way locks it: the key stays.
        editor.Cabecalho.DBEdit_ChaveAcessoNFe.SetEnabled(false);
        user.TypeAndLeave(editor.Totais.DBEdit9, "15");
        // Called directly and not through B_Grava, which also shows the divergences and tries to
        // close the note. The editor stays open, so two saves can be compared in one script.
        editor.Grava();
        EXPECT_EQ(Gravado(102, "CHAVE_ACESSO_NFE"), "50251257913026000148550010000017991314159260");
        EXPECT_EQ(Gravado(102, "DESPESAS_ACESSORIAS"), 15);

        // Typed as a printed note of model 01, it has no key.
        editor.MainTable->Edit();
        editor.MainTable["ID_MODELO_DOCUMENTO_EFD"] = 1;
        editor.Grava();
        EXPECT_TRUE(Gravado(102, "CHAVE_ACESSO_NFE").IsNull());
        user.Expect("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", Answer::Yes);
        user.Close(editor);
    });
}

TEST_F(NotasEntrada, ACategoryWhoseUserRuleIsNotSetIsNobodysToTake)
{
    // Only 0 leaves a category to everyone, and only 1 to the users listed for it: an empty rule is neither.
    ASSERT_EQ(Gravado(102, "SEQUENCIAL_CATEGORIA_ENTRADA"), 1);
    // Sets the rule to null, which is different from its two known values, 0 and 1. It is used for
    // category 4 before the list opens and for category 1 while note 102 is already open.
    const auto semRegra = [&](int categoria) {
        Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET UTILIZA_PERMISSAO_USUARIO = NULL "
            "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = " +
            QString::number(categoria));
    };
    semRegra(4);
    // A printed note, which asks for no access key.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET ID_MODELO_DOCUMENTO_EFD = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = 102");
    Lista();
    user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // Category 4 is not accepted, which shows in the name that stays empty.
        user.TypeAndLeave(editor.Cabecalho.DBEdit28, "4");
        EXPECT_EQ(editor.MainTable["NOME_CATEGORIA"].AsString(), "");
        // The look-up has to offer exactly these categories, without 4, and the second argument is
        // the one chosen. It is queued before the button opens it.
        ExpectLookupAmong({1, 5, 2, 3, 6}, 5);
        user.Click(editor.Cabecalho.b_categoria);
        EXPECT_EQ(editor.MainTable["NOME_CATEGORIA"].AsString(), "Contrato de despesa");
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(editor);
    });
    user.Click(Lista().B_Novo);

    // The rule of the note's category is cleared while the note is open: its save is refused, and the list no longer
    // shows it.
    Altera(102, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        semRegra(1);
        user.TypeAndLeave(editor.Totais.DBEdit9, "15");
        user.Expect("Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!");
        // The refusal is a message followed by EAbort, which leaves the save without a further
        // error. As Grava is called here by the test and not by a button, the test itself has to
        // catch it.
        EXPECT_THROW(editor.Grava(), EAbort);
        user.Expect("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", Answer::Yes);
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(editor);
    });
    EXPECT_NE(Gravado(102, "DESPESAS_ACESSORIAS"), 15);
    Localiza();
    const Values listadas = Listadas();
    // Counts the note in the list read again: zero means that a category nobody may take also
    // hides its notes.
    EXPECT_EQ(std::count(listadas.begin(), listadas.end(), Variant(102)), 0);
}

TEST_F(NotasEntrada, AnElectronicKeyMustAgreeWithTheNote)
{
    // The sample's key agrees with its note as it stands; only the number typed wrong disagrees.
    const QString chave = IncomingInvoiceKey(1801);
    Lista();
    Altera(101, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // Note 1801 becomes 1809 while its key still carries 1801. The save shows the divergences,
        // names the number as invalid and stops, so the table keeps the old number and the dataset
        // stays in edit.
        user.TypeAndLeave(editor.Cabecalho.DBEdit4, "1809");
        EsperaDivergencias();
        user.Expect("   Número inválido");
        user.Click(editor.B_Grava);
        EXPECT_EQ(Gravado(101, "NOTA_ENTRADA"), 1801);
        EXPECT_TRUE(editor.MainTable->Editing());

        user.TypeAndLeave(editor.Cabecalho.DBEdit4, "1801");
        // With the right number the save goes through. The divergences are then shown by the save
        // and again by the close, hence two windows and the question after them.
        EsperaDivergencias(2);
        user.Expect("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", Answer::Yes);
        user.Click(editor.B_Grava);
    });
    EXPECT_EQ(Gravado(101, "CHAVE_ACESSO_NFE"), chave);
}

TEST_F(NotasEntrada, ANoteWithPurchaseOrdersIsNotDeleted)
{
    // One delivered purchase order tied to note 103 is enough to prevent its deletion.
    Sql("INSERT INTO TALVO_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 103)");
    Lista();
    user.PickRow(Lista().grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", 103});
    // The refusal comes after the confirmation, so the question is answered with yes and the
    // message follows. The note is then read back to show that it is still there.
    user.Expect("Deseja excluir registro?", Answer::Yes);
    user.Expect("NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA.");
    user.Click(Lista().B_Exclui);
    EXPECT_EQ(Gravado(103, "NOTA_ENTRADA"), 1803);

    // Note 105 has no purchase order and goes after the same confirmation, without a message. Its
    // number then reads as null because the row no longer exists.
    user.PickRow(Lista().grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", 105});
    user.Expect("Deseja excluir registro?", Answer::Yes);
    user.Click(Lista().B_Exclui);
    EXPECT_TRUE(Gravado(105, "NOTA_ENTRADA").IsNull());
}

TEST_F(NotasEntrada, TheWalkToAComplementsOriginEndsAtTheFirstNoteOrAtANoteMetTwice)
{
    // 1802 complements 1801, which complements 1790.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET NOTA_COMPLEMENTO = 1801, SERIE_COMPLEMENTO = '1' WHERE NOTA_ENTRADA = 1802");
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET NOTA_COMPLEMENTO = 1790, SERIE_COMPLEMENTO = '1' WHERE NOTA_ENTRADA = 1801");
    // Describes note 102 as the search expects to receive it: its own number and series, and those
    // of the note it complements. The supplier matters too, since numbers repeat from one supplier
    // to another.
    const TRetornoNFOrigem nota{.codigo_empresa = 1,
                                .sequencial_nota_entrada = 102,
                                .cod_cli_for = 401,
                                .Nota_Entrada = 1802,
                                .Serie = "1",
                                .Nota_Complemento = 1801,
                                .Serie_Complemento = "1"};
    // The walk goes from 1802 to 1801 and from there to 1790, which names no further note and is
    // therefore the origin.
    EXPECT_EQ(Lista().BuscaNFOrigem(nota).Nota_Entrada, 1790);

    // 1790 complementing 1802 closes a ring, which ends at the last note not met before.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET NOTA_COMPLEMENTO = 1802, SERIE_COMPLEMENTO = '1' WHERE NOTA_ENTRADA = 1790");
    // Now 1790 points to 1802, where the walk began. It recognises the note it has met and stops
    // at 1790; without that check it would go round for ever.
    const TRetornoNFOrigem origem = Lista().BuscaNFOrigem(nota);
    EXPECT_EQ(origem.Nota_Entrada, 1790);

    // Nothing found: the note itself.
    EXPECT_EQ(Lista().BuscaNFOrigem({.codigo_empresa = 1, .cod_cli_for = 402, .Nota_Complemento = 1801}).cod_cli_for,
              402);
}

TEST_F(NotasEntrada, AComplementCategoryAsksForTheOriginNoteAndLeavesItsNumberAlone)
{
    Lista();
    user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        TQuery& nota = *editor.MainTable;
        EXPECT_FALSE(editor.Cabecalho.dbNFOrigem.Visible());
        // Category 4 is marked as a complement, which shows the edit for the origin's number. That
        // number stays null: the category asks for it and does not propose one.
        user.TypeAndLeave(editor.Cabecalho.DBEdit28, "4");
        EXPECT_TRUE(editor.Cabecalho.dbNFOrigem.Visible());
        EXPECT_EQ(nota["CATEGORIA_NOTA_COMPLEMENTO"].AsInteger(), 1);
        EXPECT_TRUE(nota["NOTA_COMPLEMENTO"].IsNull());
        // An expense contract shows its box in place of the purchase orders.
        user.TypeAndLeave(editor.Cabecalho.DBEdit28, "5");
        EXPECT_TRUE(editor.Direito.grbContratoDespesas.Visible());
        EXPECT_FALSE(editor.Direito.GroupBox1.Visible());
        EXPECT_FALSE(editor.Cabecalho.dbNFOrigem.Visible());
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(editor);
    });
    user.Click(Lista().B_Novo);
}

TEST_F(NotasEntrada, AReceptionOfMaterialsShowsItsQuantitiesInTheWeightColumns)
{
    // Category 4 receives materials and category 5 receives by weight. The flags are set before
    // the editor opens, and each is taken into account when its category is typed.
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET POSSUI_RECEPCAO_MATERIAL = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 4");
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET POSSUI_RECEPCAO_FISICA = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 5");
    Lista();
    user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        TDBGrid& recepcao = editor.Conferencia.view_RecepcaoFisica;
        // Joins the captions of the visible columns in the order given here, quantities first and
        // weights after, whatever their order in the grid. Hidden columns add nothing, so five
        // captions mean that half of the ten are hidden.
        const auto colunas = [&] {
            QStringList vistas;
            for (const char* campo :
                 {"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_NF_COMPLEMENTO", "QTDE_NF_DEVOLUCAO", "DIFERENCA_QTDE",
                  "PESO_NOTA", "PESO_RECEPCAO", "PESO_NF_COMPLEMENTO", "PESO_NF_DEVOLUCAO", "DIFERENCA_PESO"})
                if (recepcao[campo].Visible())
                    vistas << recepcao[campo].Caption();
            return vistas.join('/');
        };
        user.TypeAndLeave(editor.Cabecalho.DBEdit28, "4");
        EXPECT_TRUE(editor.Conferencia.gbRecepcaoFisica.Visible());
        EXPECT_EQ(colunas(), "Quantidade/Quantidade/Quantidade/Quantidade/Quantidade");
        // A reception by weight shows both again, and the weights as such.
        user.TypeAndLeave(editor.Cabecalho.DBEdit28, "5");
        EXPECT_EQ(colunas(), "Qtde Nota/Qtde Recepção/Qtde Complemento/Qtde Devolução/Diferença Qtde/Kg/Kg/Kg/Kg/Kg");
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(editor);
    });
    user.Click(Lista().B_Novo);
}

TEST_F(NotasEntrada, TheTotalIsWorkedFromItsParts)
{
    struct Caso {
        double produtos, descontos, frete, despesas, ipi, monofasico, substituicao, servico, total;
    };
    // Products less discounts, plus all the other parts. The first row gives 1000 - 50 + 20 + 5 +
    // 10 + 15 = 1000, and the second 2500.50 - 100.25 + 12.30 + 45.10 + 3.05 + 80 = 2540.70.
    const Caso casos[] = {
        {1000, 50, 20, 5, 10, 0, 15, 0, 1000},
        {2500.50, 100.25, 0, 12.30, 45.10, 3.05, 0, 80, 2540.70},
    };
    Lista();
    Altera(101, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        TQuery& nota = *editor.MainTable;
        for (const Caso& caso : casos) {
            // These three parts are assigned to the dataset and not typed, so assigning them is
            // not what the test relies on to work out the total. They have to come first: the
            // total is worked when the edits below are left.
            nota["FRETE"] = caso.frete;
            nota["VICMSMONORETEN"] = caso.monofasico;
            nota["SUBSTITUICAO_ICMS"] = caso.substituicao;
            user.TypeAndLeave(editor.Totais.DBEdit7, FormatFloat("0.00", caso.produtos));
            user.TypeAndLeave(editor.Totais.DBEdit8, FormatFloat("0.00", caso.descontos));
            user.TypeAndLeave(editor.Totais.DBEdit9, FormatFloat("0.00", caso.despesas));
            user.TypeAndLeave(editor.Totais.DBEdit27, FormatFloat("0.00", caso.ipi));
            user.TypeAndLeave(editor.Totais.DBEdit29, FormatFloat("0.00", caso.servico));
            EXPECT_NEAR(nota["VALOR_TOTAL"].AsFloat(), caso.total, 0.001);
        }
        // Leaving the freight works the total out again, also without products; the accessory expenses then leave it
        // as it stands.
        user.TypeAndLeave(editor.Totais.DBEdit7, FormatFloat("0.00", 0));
        ASSERT_TRUE(editor.Totais.DBEdit6.Focused());
        EXPECT_NEAR(nota["VALOR_TOTAL"].AsFloat(), 2540.70, 0.001);
        user.Focus(editor.Totais.DBEdit9);
        EXPECT_NEAR(nota["VALOR_TOTAL"].AsFloat(), 40.20, 0.001);
        const double total = nota["VALOR_TOTAL"].AsFloat();
        // Worked again with 7 in place of 12.30, the total would fall to 34.90. Without products
        // the accessory expenses do not start the sum, so it stays at 40.20.
        user.TypeAndLeave(editor.Totais.DBEdit9, FormatFloat("0.00", 7));
        EXPECT_NEAR(nota["VALOR_TOTAL"].AsFloat(), total, 0.001);
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(editor);
    });
}

TEST_F(NotasEntrada, TheWeightsComeFromTheItemsAndTheirPackaging)
{
    // Ten boxes of 2,5 kg of product 1, in packaging of 1,2 kg: the tare counts once for the line.
    Sql("INSERT INTO TALVO_VEN.EMBALAGEM (ID_EMBALAGEM, DESCRICAO, PESO) VALUES (1, 'Caixa', 1.2)");
    Sql("UPDATE TALVO_VEN.PRODUTO SET ID_EMBALAGEM = 1, APURACAO_QUANTIDADE_EXPEDIDA = 0, PESO_LIQUIDO = 2.5 "
        "WHERE SEQUENCIAL_PRODUTO = 1");
    // The first line holds 10 in its box quantity and 2 in its packaging quantity, with 0.1 for
    // the individual packaging and 0.5 for the collective one. The second line's material has no
    // product, so its 40 kg must not appear in the weights.
    Sql("INSERT INTO TALVO_MAT.ITEM_ENTRADA (ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE, "
        "CODIGO_UNIDADE_MEDIDA, QUANTIDADE_CAIXA, QUANTIDADE_EMBALAGEM, EMBALAGEM_INDIVIDUAL, EMBALAGEM_COLETIVA) "
        "SELECT 1, 101, CODIGO_MATERIAL, 1, 'CX', 10, 2, 0.1, 0.5 FROM TALVO_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = 1 "
        "UNION ALL SELECT 2, 101, 999999, 40, 'KG', NULL, NULL, NULL, NULL FROM DUAL");
    Lista();
    Altera(101, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // Called directly, the calculation writes both weights into the note's dataset. Net is 10
        // x 2.5 = 25; gross adds 2 x 0.1 for the individual packaging, 1.2 for the product's and
        // 0.5 for the collective one, which makes 26.9.
        editor.PesoNota();
        // The item without a product does not count.
        EXPECT_NEAR(editor.MainTable["PESO_LIQUIDO"].AsFloat(), 25, 0.0001);
        EXPECT_NEAR(editor.MainTable["PESO_BRUTO"].AsFloat(), 25 + 2 * 0.1 + 1.2 + 0.5, 0.0001);

        // A product that does not say how its shipped quantity is found weighs the line's quantity.
        Sql("UPDATE TALVO_VEN.PRODUTO SET APURACAO_QUANTIDADE_EXPEDIDA = NULL WHERE SEQUENCIAL_PRODUTO = 1");
        // The product was changed by SQL while the editor was open, so the second call has to read
        // it again. The net weight is now the line's quantity, 1, and the same packaging brings
        // the gross weight to 2.9.
        editor.PesoNota();
        EXPECT_NEAR(editor.MainTable["PESO_LIQUIDO"].AsFloat(), 1, 0.0001);
        EXPECT_NEAR(editor.MainTable["PESO_BRUTO"].AsFloat(), 1 + 2 * 0.1 + 1.2 + 0.5, 0.0001);
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(editor);
    });
}

TEST_F(NotasEntrada, StayingInADivergentNoteKeepsItsItems)
{
    Sql("INSERT INTO TALVO_MAT.ITEM_ENTRADA (ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE, "
        "CODIGO_ALMOXARIFADO) VALUES (1, 102, 901, 3, 1)");
    Lista();
    Altera(102, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // With No the close is given up: the editor stays visible, with its item loaded and the
        // note still in edit. The items may be let go only after a Yes, as otherwise the user
        // would return to an empty list.
        user.Expect("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", Answer::No);
        user.Close(editor);
        EXPECT_TRUE(editor.Visible());
        EXPECT_EQ(editor.Q_Item_Entrada.RecordCount(), 1);
        EXPECT_TRUE(editor.MainTable->Editing());

        user.Expect("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", Answer::Yes);
        user.Close(editor);
    });
    // After the real close the items' dataset is closed too. It can still be read because the form
    // itself continues to exist.
    EXPECT_FALSE(F_Nota_Entrada_Detalhe_Novo->Q_Item_Entrada.Active());
}

TEST_F(NotasEntrada, DivergencesSentForAnalysisLockTheNoteUntilTheSendingIsUndone)
{
    // The console opened a purchase occurrence over the note's divergence.
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA_OCORRENCIA (ID_NOTA_ENTRADA_OCORRENCIA, SEQUENCIAL_NOTA_ENTRADA, SITUACAO) "
        "VALUES (1, 102, 'P')");
    // Ties the occurrence to the note's divergence. The new ID is the constant 1, so the statement
    // relies on the sample holding a single divergence for note 102.
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA_OCORR_ITEM (ID_NOTA_ENTRADA_OCORR_ITEM, ID_NOTA_ENTRADA_OCORRENCIA, "
        "ID_NOTA_ENTRADA_DIVERGENCIA, TIPO, SITUACAO) SELECT 1, 1, ID_NOTA_ENTRADA_DIVERGENCIA, 'NO', 'P' "
        "FROM TALVO_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = 102");
    Lista();
    Altera(102, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // Its key, on its tab, as a click.
        user.OpenTab(editor.Abas.TabSheetConferencia);
        // Opens the inner tab after the outer one, because the button and its key F8 are tried on
        // the page that shows them.
        user.OpenTab(editor.Abas.tbsDivergenciaCompra);
        EXPECT_EQ(editor.Abas.b_EnviarAnalise.ShownHint(), "F8");
        user.Expect("Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?", Answer::Yes);
        user.Press(Qt::Key_F8);
        // The note passes to "O" and remembers "D" in the column for the earlier situation, which
        // is what undoing the sending has to bring back.
        EXPECT_EQ(Gravado(102, "SITUACAO"), "O");
        EXPECT_EQ(Gravado(102, "SITUACAO_ANTERIOR"), "D");
        // The same button now does the opposite. The tests below use this: a click on it asks
        // about undoing and no longer about sending.
        EXPECT_EQ(editor.Abas.b_EnviarAnalise.Caption(), "Desfazer Envio");
        EXPECT_FALSE(editor.B_Grava.Enabled());
        EXPECT_FALSE(editor.Abas.TabSheetCusto.Enabled());
        // The lock is not the same everywhere: the items' tab can still be opened, while the
        // costs' tab cannot.
        EXPECT_TRUE(editor.Abas.TabSheetItens.Enabled());
        EXPECT_EQ(editor.b_conferir_nota.Caption(), "&Fechar Nota");
        // Every group of the note is locked with it, the financial rule and the physical reception too.
        EXPECT_FALSE(editor.Direito.GRB_RegraFinanceira.Enabled());
        EXPECT_FALSE(editor.Conferencia.gbRecepcaoFisica.Enabled());

        // Once the console resolved a divergence, the sending stays.
        Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, SEQUENCIAL_NOTA_ENTRADA, TIPO, "
            "SITUACAO) VALUES (901, 102, 'A', 'R')");
        // The answer Yes is not enough here. One divergence marked "R" is resolved, and the
        // undoing is refused with a message, so the note stays at "O".
        user.Expect("Deseja \"desfazer\" o envio", Answer::Yes);
        user.Expect("É necessário desfazer a Resolução no Console de Divergências Compras Suprimentos");
        user.Click(editor.Abas.b_EnviarAnalise);
        EXPECT_EQ(Gravado(102, "SITUACAO"), "O");

        // Has no condition, so it puts back to pending the resolved divergence and any other. With
        // none left at "R", the undoing goes through and the note returns to "D", with its save
        // button and groups enabled.
        Sql("UPDATE TALVO_MAT.NOTA_ENTRADA_DIVERGENCIA SET SITUACAO = 'P'");
        user.Expect("Deseja \"desfazer\" o envio", Answer::Yes);
        user.Click(editor.Abas.b_EnviarAnalise);
        EXPECT_EQ(Gravado(102, "SITUACAO"), "D");
        EXPECT_TRUE(editor.B_Grava.Enabled());
        EXPECT_TRUE(editor.Direito.GRB_RegraFinanceira.Enabled());
        user.Expect("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", Answer::Yes);
        user.Close(editor);
    });
}

TEST_F(NotasEntrada, AClosedCancelledOrDeniedNoteIsNotSentForAnalysis)
{
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA_OCORRENCIA (ID_NOTA_ENTRADA_OCORRENCIA, SEQUENCIAL_NOTA_ENTRADA, SITUACAO) "
        "VALUES (1, 102, 'P')");
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA_OCORR_ITEM (ID_NOTA_ENTRADA_OCORR_ITEM, ID_NOTA_ENTRADA_OCORRENCIA, "
        "ID_NOTA_ENTRADA_DIVERGENCIA, TIPO, SITUACAO) SELECT 1, 1, ID_NOTA_ENTRADA_DIVERGENCIA, 'NO', 'P' "
        "FROM TALVO_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = 102");
    // The note is about to pass through these situations, and the first show lists none of them.
    // Without the boxes the search would drop it, and Altera would have no row to pick.
    for (TCheckBox* caixa : {&Lista().CkbFechadas, &Lista().CkbCanceladas, &Lista().CkbDenegadas})
        user.Check(*caixa);
    // "D" comes last as the counterpart: it has the same occurrence as the others, and there the
    // button is enabled. This shows that the other three are refused for their situation and not
    // for lack of an occurrence.
    for (const char* situacao : {"F", "C", "R", "D"}) {
        SCOPED_TRACE(situacao);
        Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET SITUACAO = :S WHERE SEQUENCIAL_NOTA_ENTRADA = 102", {{"S", situacao}});
        Localiza();
        Altera(102, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
            EXPECT_EQ(editor.Abas.b_EnviarAnalise.Enabled(), QString(situacao) == "D");
            // The question on closing belongs to the divergent note. It is queued for that case
            // alone, as the closed, cancelled and denied ones close without it.
            if (QString(situacao) == "D")
                user.Expect("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", Answer::Yes);
            user.Close(editor);
        });
        EXPECT_EQ(Gravado(102, "SITUACAO"), situacao);
    }
}

TEST_F(NotasEntrada, SendingForAnalysisKeepsWhatWasTypedInTheHeader)
{
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA_OCORRENCIA (ID_NOTA_ENTRADA_OCORRENCIA, SEQUENCIAL_NOTA_ENTRADA, SITUACAO) "
        "VALUES (1, 102, 'P')");
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA_OCORR_ITEM (ID_NOTA_ENTRADA_OCORR_ITEM, ID_NOTA_ENTRADA_OCORRENCIA, "
        "ID_NOTA_ENTRADA_DIVERGENCIA, TIPO, SITUACAO) SELECT 1, 1, ID_NOTA_ENTRADA_DIVERGENCIA, 'NO', 'P' "
        "FROM TALVO_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = 102");
    // Typed from a printed note, so that its header saves without an access key.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET ID_MODELO_DOCUMENTO_EFD = 1, ESPECIE = 'NF' WHERE SEQUENCIAL_NOTA_ENTRADA = 102");
    Lista();
    Altera(102, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // Typed and not saved: no save is called before the sending, so the sending itself has to
        // write the header. If it read the note again without saving first, the text would be
        // lost.
        user.Type(editor.Totais.memoObservacoes, "Carga conferida na balança.");
        user.OpenTab(editor.Abas.TabSheetConferencia);
        user.OpenTab(editor.Abas.tbsDivergenciaCompra);
        user.Expect("Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?", Answer::Yes);
        user.Click(editor.Abas.b_EnviarAnalise);
        EXPECT_EQ(Gravado(102, "SITUACAO"), "O");
        EXPECT_EQ(Gravado(102, "OBSERVACOES"), "Carga conferida na balança.");
        // The stored text and the one on screen are compared separately, because the dataset is
        // read again after the sending. The note then closes without a question.
        EXPECT_EQ(editor.MainTable["OBSERVACOES"].AsString(), "Carga conferida na balança.");
        user.Close(editor);
    });
}

TEST_F(NotasEntrada, AContractInstalmentIsLinkedToItsTitleAndServesOneNoteOnly)
{
    Sql("INSERT INTO TALVO_FIN.CONTRATO (ID_CONTRATO, DESCRICAO, CODIGO_FORNECEDOR, CODIGO_EMPRESA) "
        "VALUES (91, 'Manutenção das câmaras frias', 402, 1)");
    // Two instalments of the same contract, with the same value and different due dates, so that a
    // title is recognised by its number and not by its amount.
    Sql("INSERT INTO TALVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO, "
        "DATA_VENCIMENTO, VALOR, ID_CONTRATO) "
        "SELECT 971, 1, 402, 'CT1-01', TRUNC(SYSDATE) + 10, 1800, 91 FROM DUAL UNION ALL "
        "SELECT 972, 1, 402, 'CT1-02', TRUNC(SYSDATE) + 40, 1800, 91 FROM DUAL");
    Lista();
    // The order matters: the category shows the contract's box, the issuer and the contract come
    // next, and the instalment's number is looked for last, among what they allow.
    const auto digita = [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.TypeAndLeave(editor.Cabecalho.DBEdit28, "5");
        user.TypeAndLeave(editor.Cabecalho.DBEdit1, "402");
        user.TypeAndLeave(editor.Direito.edtContrato, "91");
        user.TypeAndLeave(editor.Direito.edtParcela, "CT1-01");
    };
    user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        digita(editor);
        EXPECT_EQ(editor.MainTable["DESCRICAO_CONTRATO"].AsString(), QString("Manutenção das câmaras frias").toUpper());
        // The number CT1-01 leads to title 971. It is this ID that ties the note to the
        // instalment, and it is read again from the table after the save.
        EXPECT_EQ(editor.MainTable["SEQUENCIAL_TITULO_PAGAR"].AsInteger(), 971);
        EXPECT_EQ(editor.MainTable["VALOR_TITULO"].AsInteger(), 1800);
        user.TypeAndLeave(editor.Cabecalho.DBEdit4, "88");
        user.TypeAndLeave(editor.Cabecalho.dbDataEmissao, FormatDateTime("dd/mm/yyyy", Today()));
        EsperaDivergencias(2);
        user.Expect("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", Answer::Yes);
        user.Click(editor.B_Grava);
    });
    user.Click(Lista().B_Novo);
    EXPECT_EQ(SelectValue("SELECT SEQUENCIAL_TITULO_PAGAR FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 88"), 971);

    // The instalment that a note pays is not offered to the next one.
    user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        digita(editor);
        // Exactly the same entries as before now find no title, because note 88 holds it. The
        // second note is given up without saving.
        EXPECT_TRUE(editor.MainTable["SEQUENCIAL_TITULO_PAGAR"].IsNull());
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(editor);
    });
    user.Click(Lista().B_Novo);
}

TEST_F(NotasEntrada, AProducersRuralPropertyIsOfferedWithItsIssuerAndGivesTheNoteItsState)
{
    Lista();
    user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        auto& c = editor.Cabecalho;
        // Empty and not in use, the issuer's edits say what they ask for.
        EXPECT_EQ(c.DBEdit1.Placeholder(), "Código");
        EXPECT_EQ(c.DBEdtCNPJPessoa.Placeholder(), "CNPJ");
        user.TypeAndLeave(c.DBEdit28, "1");
        EXPECT_FALSE(c.panel_propriedade.Visible());

        // Farmer 403 has a farm.
        user.TypeAndLeave(c.DBEdit1, "403");
        EXPECT_EQ(c.DBEdit1.Placeholder(), "");
        EXPECT_TRUE(c.panel_propriedade.Visible());
        // The look-up offers farm 2 alone, and the test chooses it. The state then comes from the
        // farm, whose choice fills both fields checked below.
        ExpectLookupAmong({2}, 2);
        user.Click(c.b_propriedade);
        EXPECT_EQ(editor.MainTable["DESC_PROPRIEDADE_RURAL"].AsString(), "SÍTIO SANTA RITA");
        EXPECT_EQ(editor.MainTable["UF_CLIENTE_FORNECEDOR"].AsString(), "SP");

        // The packaging supplier has none, and the note keeps no farm.
        user.TypeAndLeave(c.DBEdit1, "402");
        EXPECT_FALSE(c.panel_propriedade.Visible());
        EXPECT_TRUE(editor.MainTable["ID_PROPRIEDADE_RURAL"].IsNull());
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(editor);
    });
    user.Click(Lista().B_Novo);

    // A customer's return offers the customer's farm.
    Altera(111, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        EXPECT_TRUE(editor.Cabecalho.panel_propriedade.Visible());
        user.Close(editor);
    });
}

TEST_F(NotasEntrada, TheAuthoritysDocumentsTabListsWhatIsNotEnteredYetAndReadsACtesIssuerFromItsXml)
{
    Lista().pgPrincipal.SetActivePage(Lista().tsImportacaoXML);
    // Widens the period to a week before the search, so that both sample documents fall within it.
    user.TypeAndLeave(Lista().cxDataInicial, FormatDateTime("dd/mm/yyyy", Today() - 7));
    Localiza();
    // The keys of notes 1801 and 1205 are incoming invoices already.
    auto& documentos = Lista().Q_ImportaXML;
    EXPECT_EQ(ValoresDe(documentos, "ID_MDECONSULTARETORNO"), (Values{1811, 1810}));
    // This is the CT-e, whose issuer and total are read from its XML. The other document, 1810,
    // covers the case in which the report brings no issuer's name.
    documentos.Locate({{"ID_MDECONSULTARETORNO", 1811}});
    EXPECT_EQ(documentos["CNPJ"].AsString(), "26541839000120");
    EXPECT_EQ(documentos["NOMEEMITENTE"].AsString(), "Transportes Rota Fria Ltda");
    EXPECT_EQ(documentos["VALORTOTAL"].AsFloat(), 1480.0);
    EXPECT_EQ(documentos["XML"].AsString(), "Sim");
    documentos.Locate({{"ID_MDECONSULTARETORNO", 1810}});
    // A report without the issuer's name takes the supplier's, by its CNPJ.
    EXPECT_EQ(documentos["NOMEEMITENTE"].AsString(), "Embalagens Guapuruvu Ltda");
    EXPECT_EQ(documentos["MDE"].AsString(), "Não");

    // The last event describes the manifestation; a CT-e of the Multi CT-e integration says so; an ignored document
    // shows only with its box ticked.
    const QString chave1810 = IncomingNfeKey(1810);
    // Two events for one key: "2" has the lower ID and "1" the higher. The later one decides the
    // description, so the document shows "Confirmação da Operação".
    Sql("INSERT INTO TALVO_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, EVENTO) "
        "SELECT 1, :C, '2' FROM DUAL UNION ALL SELECT 2, :C, '1' FROM DUAL",
        {{"C", chave1810}});
    Sql("INSERT INTO TALVO_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, CTE_CHAVE_ACESSO) VALUES (1, :C)",
        {{"C", IncomingCteKey(7781)}});
    Localiza();
    documentos.Locate({{"ID_MDECONSULTARETORNO", 1810}});
    EXPECT_EQ(documentos["MDE"].AsString(), "Sim/Confirmado");
    EXPECT_EQ(documentos["MDEDESCRICAO"].AsString(), "Confirmação da Operação");
    documentos.Locate({{"ID_MDECONSULTARETORNO", 1811}});
    EXPECT_EQ(documentos["MULTICTE"].AsString(), "Sim");
    Sql("UPDATE TALVO_FIS.MDE_CONSULTARETORNO SET IGNORAR_IMPORTACAO = 1 WHERE ID_MDECONSULTARETORNO = 1811");
    Localiza();
    EXPECT_EQ(ValoresDe(documentos, "ID_MDECONSULTARETORNO"), (Values{1810}));
    // The box reads the list by itself, as no search follows it. Ticked, it shows the ignored
    // document in place of the others and not beside them: 1811 appears and 1810 goes.
    user.Click(Lista().cbExibiDocumentosImportacaoXmllgnorada);
    EXPECT_EQ(ValoresDe(documentos, "ID_MDECONSULTARETORNO"), (Values{1811}));

    // A key typed with its separators finds its document at any date; the marks live only in the rows read.
    user.Click(Lista().cbExibiDocumentosImportacaoXmllgnorada);
    user.TypeAndLeave(Lista().cxDataInicial, FormatDateTime("dd/mm/yyyy", Today()));
    user.Pick(Lista().ComboCampo, "Chave de Acesso");
    QString separada = chave1810;
    // Works from the end towards the start, so an insertion does not shift the places still to
    // come. From 40 down to 4 it puts in ten spaces and leaves the 44 digits in eleven groups of
    // four.
    for (int posicao = 40; posicao > 0; posicao -= 4)
        separada.insert(posicao, ' ');
    user.TypeAndLeave(Lista().Word_Search, separada);
    Localiza();
    EXPECT_EQ(ValoresDe(documentos, "ID_MDECONSULTARETORNO"), (Values{1810}));
    user.Screenshot(Lista());
}

TEST_F(NotasEntrada, TheMultiCteTabListsTheOpenCteAndTheirComplementsWithTheNoteEachBecame)
{
    // The tab depends on this parameter, which is set before the form is first opened.
    Sql("UPDATE TALVO_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1");
    const QString chave = IncomingCteKey(7781);
    // CT-e 7781 became note 112; 7782 is still to enter; 7783 is finished; 7784 is marked neither way, which only an
    // unfinished mark lists; 7790 complements 7781.
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, SEQUENCIAL_CATEGORIA_ENTRADA, "
        "CODIGO_FORNECEDOR, NOTA_ENTRADA, SERIE, DATA_EMISSAO, DATA_ENTRADA, SITUACAO, CHAVE_ACESSO_NFE, CODIGO_INDICE, "
        "ORIGEM) "
        "VALUES (112, 1, 3, 301, 7781, '1', TRUNC(SYSDATE) - 2, TRUNC(SYSDATE), 'A', "
        "'" +
        chave + "', 1, 'M')");
    Sql("INSERT INTO TALVO_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, CTE_CHAVE_ACESSO, CTE_NUMERO, CTE_SERIE, "
        "CTE_DATA_EMISSAO, CTE_SITUACAO, CTE_FINALIZADO) "
        "SELECT 1, '" +
        chave +
        "', 7781, 1, TRUNC(SYSDATE) - 2, 'A', 0 FROM DUAL UNION ALL "
        "SELECT 2, '35251226541839000120570010000077821000077820', 7782, 1, TRUNC(SYSDATE), 'A', 0 FROM DUAL UNION ALL "
        "SELECT 3, '35251226541839000120570010000077831000077833', 7783, 1, TRUNC(SYSDATE), 'A', 1 FROM DUAL UNION ALL "
        "SELECT 5, '35251226541839000120570010000077841000077849', 7784, 1, TRUNC(SYSDATE), 'A', NULL FROM DUAL");
    // The complement carries the key of CT-e 7781 and not one of its own. Through that key it is
    // shown with the same incoming note.
    Sql("INSERT INTO TALVO_VEN.MULTICTE_COMPLEMENTAR (ID_MULTICTE_COMPLEMENTAR, CTE_CHAVE_ACESSO, CTE_NUMERO, "
        "CTE_SERIE, CTE_DATA_EMISSAO, CTE_SITUACAO) "
        "VALUES (4, '" +
        chave + "', 7790, 1, TRUNC(SYSDATE) - 1, 'T')");
    Lista().FormShow();
    ASSERT_TRUE(Lista().tsMultiCte.TabVisible());
    Lista().pgPrincipal.SetActivePage(Lista().tsMultiCte);
    user.TypeAndLeave(Lista().cxDataInicialMultiCTE, FormatDateTime("dd/mm/yyyy", Today() - 7));
    Localiza();
    auto& ctes = Lista().Q_MultiCTE;
    EXPECT_EQ(ValoresDe(ctes, "ID_ITEM_MULTICTE"), (Values{4, 2, 1}));
    ctes.Locate({{"ID_ITEM_MULTICTE", 4}});
    EXPECT_EQ(ctes["TIPO"].AsString(), "MultiCTe Complementar");
    EXPECT_EQ(ctes["DESCRICAO_CTE_SITUACAO"].AsString(), "Transmitida");
    // The CT-e's own number is 7790, but the document shown is that of note 112. For this reason
    // the search for "7781" below finds rows 4 and 1 together.
    EXPECT_EQ(ctes["DOCUMENTO_NOTA_ENTRADA"].AsInteger(), 7781);
    EXPECT_EQ(ctes["SITUACAO"].AsString(), "AUTORIZADA") << "the complement takes the document of its key";

    // "Documento" is the number of the incoming invoice.
    user.Pick(Lista().ComboCampo, "Documento");
    user.TypeAndLeave(Lista().Word_Search, "7781");
    Localiza();
    EXPECT_EQ(ValoresDe(ctes, "ID_ITEM_MULTICTE"), (Values{4, 1}));

    // Positioning on the CT-e that became an open note opens that note, found by its key; the criteria stay.
    ctes.Locate({{"ID_ITEM_MULTICTE", 1}});
    user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        EXPECT_EQ(editor.MainTable["SEQUENCIAL_NOTA_ENTRADA"].AsInteger(), 112);
        // Opened as it is, it keeps its own freight type: the category's comes only with a change of category or
        // model. It closes without a question.
        EXPECT_TRUE(editor.MainTable["TIPO_FRETE"].IsNull());
        user.Close(editor);
    });
    user.Click(Lista().btnPosicinarInconcistencia);
    // The button turns to the notes' tab and leaves a single note listed. The word and the field
    // of the search remain as the user typed them, although the note was found by its key.
    EXPECT_EQ(Lista().pgPrincipal.ActivePage(), &Lista().tsNotasEntrada);
    EXPECT_EQ(ValoresDe(Lista().Q_Nota_Entrada, "SEQUENCIAL_NOTA_ENTRADA"), (Values{112}));
    EXPECT_EQ(Lista().ComboCampo.Text(), "Documento");
    EXPECT_EQ(Lista().Word_Search.Text(), "7781");

    // One still to enter is looked for among the authority's documents.
    Lista().pgPrincipal.SetActivePage(Lista().tsMultiCte);
    // The word still says "7781" and would keep CT-e 7782 out of the list. The Locate after the
    // search is asserted because the button acts on the current row.
    user.TypeAndLeave(Lista().Word_Search, "");
    Localiza();
    ASSERT_TRUE(ctes.Locate({{"ID_ITEM_MULTICTE", 2}}));
    user.Click(Lista().btnPosicinarInconcistencia);
    EXPECT_EQ(Lista().pgPrincipal.ActivePage(), &Lista().tsImportacaoXML);
}

// The buttons beside the lists of each tab are reached by Tab, the keyboard's way to them.
TEST_F(NotasEntrada, TheButtonsBesideEachTabsListAreReachedByTab)
{
    // The table below includes the CT-e tab, which has to be visible before it can be opened, so
    // the parameter is set before the form is shown.
    Sql("UPDATE TALVO_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1");
    Lista().FormShow();
    Teclado teclado(user);
    const std::pair<TTabSheet*, std::vector<TControl*>> abas[] = {
        {&Lista().tsNotasEntrada, {&Lista().btn_ExportaExcelNotaEntrada}},
        {&Lista().tsImportacaoXML, {&Lista().b_SelecionarTodos, &Lista().b_InverterSelecao, &Lista().btnExportaExcel}},
        {&Lista().tsMultiCte, {&Lista().btnPosicinarInconcistencia, &Lista().btnImportarMultiCTE}},
    };
    // The tab is opened before its buttons are looked for, since controls on a page that is not
    // shown cannot be reached by the keyboard.
    for (const auto& [aba, botoes] : abas) {
        user.OpenTab(*aba);
        for (TControl* botao : botoes)
            teclado.TabAte(*botao);
    }
}

// Turning back to the notes by Ctrl+Tab leaves the focus on that tab, where the next Tab goes on from.
TEST_F(NotasEntrada, CtrlTabBackToTheNotesLeavesTheFocusOnTheirTab)
{
    Lista().FormShow();
    // Starts from inside the notes' tab, so that the two turns leave it and come back to it. Both
    // pages are asserted, as the check of the focus means nothing on another page.
    user.Focus(Lista().grd_NotasEntrada);
    // Without the CT-e tab, the turn goes to the documents' tab and round to the first again.
    user.Press(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(Lista().pgPrincipal.ActivePage(), &Lista().tsImportacaoXML);
    user.Press(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(Lista().pgPrincipal.ActivePage(), &Lista().tsNotasEntrada);
    // True when a control has the focus and lies within the notes' tab. The first half protects
    // the second, because nothing may be focused after a page has turned.
    const auto naAba = [&] {
        return Lista().ActiveControl() && Lista().tsNotasEntrada.Contains(Lista().ActiveControl());
    };
    EXPECT_TRUE(naAba()) << "nothing focused on the notes' tab";
    // The next Tab goes on within the tab, not back to the company at the top.
    user.Press(Qt::Key_Tab);
    EXPECT_TRUE(naAba()) << Teclado::Descreve(Lista().ActiveControl()).toStdString();
}

TEST_F(NotasEntrada, TheLowerTabsBringTheirContentsUpToDate)
{
    // Gives the field names in the order of the visible columns, which lets the test compare the
    // first three columns as well as ask whether a field is shown.
    const auto visiveis = [](TDBGrid& grade) {
        QStringList campos;
        for (const GridColumn* coluna : grade.VisibleColumns())
            campos << coluna->FieldName();
        return campos;
    };
    Lista();
    Localiza();
    // A purchase: the reception is set against its complements and returns, and its taxes come from its items.
    Altera(103, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.OpenTab(editor.Abas.TabSheetConferencia);
        TDBGrid& recepcao = editor.Conferencia.view_RecepcaoFisica;
        EXPECT_FALSE(recepcao.BandVisible("NF Saída"));
        EXPECT_TRUE(recepcao.BandVisible("NF Dev."));
        EXPECT_TRUE(visiveis(recepcao).contains("TOLERANCIA_DESC"));
        EXPECT_FALSE(visiveis(recepcao).contains("PESO_SAIDA"));

        user.OpenTab(editor.Abas.TabSheetImpostos);
        // The taxes are counted in the table after their tab has been opened: rows there show that
        // the tab has worked with the note's items.
        EXPECT_GT(SelectValue("SELECT COUNT(*) FROM TALVO_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 103")
                      .AsInteger(),
                  0);
        user.Close(editor);
    });
    // A return that asks for its bulletin: against what left, with the tolerance's room given to the product.
    Altera(111, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.OpenTab(editor.Abas.TabSheetConferencia);
        TDBGrid& recepcao = editor.Conferencia.view_RecepcaoFisica;
        EXPECT_TRUE(recepcao.BandVisible("NF Saída"));
        EXPECT_FALSE(recepcao.BandVisible("NF Compl."));
        EXPECT_FALSE(recepcao.BandVisible("NF Dev."));
        // Product, quantity and weight come first in a return, followed by the columns of what
        // left. The order is compared, not just their presence.
        EXPECT_EQ(visiveis(recepcao).mid(0, 3), (QStringList{"PRODUTO", "QTDE_NOTA", "PESO_NOTA"}));
        EXPECT_TRUE(visiveis(recepcao).contains("QUANTIDADE_SAIDA"));
        EXPECT_EQ(recepcao["PRODUTO"].Definition().width,
                  editor.Sessao.v_larguracoluna + TF_Nota_Entrada_Detalhe_Novo::LarguraTolerancia);
        user.Screenshot(editor, "Conferencia_devolucao");
        user.Close(editor);
    });
}

TEST_F(NotasEntrada, ANoteFromAReturnOfGoodsKeepsItsDueDatesOrdersAndItemsLockedThoughOpen)
{
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET ORIGEM = 'R' WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    Lista();
    Localiza();
    Altera(101, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // An open note would normally accept changes. The assertion rules out the situation as the
        // cause of the lock, which leaves the origin "R" set above.
        ASSERT_EQ(editor.MainTable["SITUACAO"].AsString(), "A");
        // Called when the note opens and again after the costs' tab, as turning a page sets the
        // controls anew and could release them. The number in the message tells which of the six
        // controls was enabled.
        const auto travados = [&] {
            int i = 0;
            for (TControl* botao :
                 std::initializer_list<TControl*>{&editor.Abas.b_add_vencimento, &editor.Abas.b_modifica_vencimento,
                                                  &editor.Abas.b_exclui_vencimento, &editor.Abas.b_add_item,
                                                  &editor.Abas.b_exclui_item, &editor.Direito.GroupBox1}) {
                EXPECT_FALSE(botao->Enabled()) << "control " << i;
                ++i;
            }
        };
        travados();
        user.OpenTab(editor.Abas.TabSheetCusto);
        travados();
        // The titles' grid stays enabled, so the due dates can be consulted although the buttons
        // that change them are locked.
        EXPECT_TRUE(editor.Financeiro.view_Titulo_Pagar.Enabled());
        user.Close(editor);
    });
}

TEST_F(NotasEntrada, TheOffsetReceivablesTabIsOfferedWhereTheCompanyOffsetsButNeverForAReturn)
{
    Lista();
    Localiza();
    Altera(101, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        EXPECT_FALSE(editor.Financeiro.tbsTituloReceber.TabVisible());
        EXPECT_EQ(editor.Abas.GrTitulo.Caption(), " Títulos a Pagar ");
        user.Close(editor);
    });
    // The list is not searched again after this change: the editor reads the parameter each time
    // it opens, and the next opening already shows the tab.
    Sql("UPDATE TALVO_FIN.PARAMETROS SET UTILIZA_COMPENSACAO_FINANCEIRA = 1");
    Altera(101, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        EXPECT_TRUE(editor.Financeiro.tbsTituloReceber.TabVisible());
        EXPECT_EQ(editor.Abas.GrTitulo.Caption(), "");
        user.OpenTab(editor.Abas.TabSheetCusto);
        user.Screenshot(editor, "TF_Nota_Entrada_Detalhe_Novo_compensacao");
        user.Close(editor);
    });
    // Note 111 is a customer's return. The company offsets by now, so the tab is missing because
    // of the kind of note and not because of the parameter.
    Altera(111, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        EXPECT_FALSE(editor.Financeiro.tbsTituloReceber.TabVisible());
        user.Close(editor);
    });
}

TEST_F(NotasEntrada, TheShowLocksTheNotesDiscountWhileAnItemCarriesOneAndForgetsTheLastNotesCfop)
{
    Lista();
    Localiza();
    Altera(103, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        EXPECT_TRUE(editor.Totais.DBEdit8.Enabled());
        user.OpenTab(editor.Abas.TabSheetImpostos);
        // Filled while the taxes' tab is open. Since the form is reused, the caption would still
        // be there for the next note unless the show empties it, which the last opening checks.
        EXPECT_FALSE(editor.Abas.Label32.Caption().isEmpty());
        user.OpenTab(editor.Abas.TabSheetItens);
        user.Close(editor);
    });
    // Item 1031 belongs to note 103. Opened again with this discount, the note has its own
    // discount edit locked, where the first opening had it enabled.
    Sql("UPDATE TALVO_MAT.ITEM_ENTRADA SET VALOR_DESCONTO_ITEM = 10 WHERE SEQUENCIAL_ITEM_ENTRADA = 1031");
    Altera(103, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        EXPECT_FALSE(editor.Totais.DBEdit8.Enabled());
        user.Close(editor);
    });
    Altera(101, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        EXPECT_EQ(editor.Abas.Label32.Caption(), "");
        user.Close(editor);
    });
}

TEST_F(NotasEntrada, AnExistingNoteWithoutItsEntryDateShowsNoFinancialDistribution)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET DATA_SISTEMA_CUSTO_NE = TRUNC(SYSDATE) - 900");
    Lista();
    Localiza();
    Altera(101, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.OpenTab(editor.Abas.TabSheetCusto);
        // Shows first that the distribution is visible for this note under the date set above.
        // Without this, its absence further down would prove nothing.
        EXPECT_TRUE(editor.Abas.GrCusto.Visible());
        // Leaves the costs' tab so that opening it again evaluates the note. The date is cleared
        // in between, in the editor's dataset.
        user.OpenTab(editor.Abas.TabSheetItens);
        editor.MainTable["DATA_ENTRADA"].Clear();
        user.OpenTab(editor.Abas.TabSheetCusto);
        EXPECT_FALSE(editor.Abas.GrCusto.Visible());
        // Opening the financial tab saved the note, so closing asks nothing.
        user.Close(editor);
    });
}

TEST_F(NotasEntrada, LeavingTheAccessKeyRemembersATypedKeyAndClearsTheAuthoritysErrorOfAnImportedOne)
{
    const QString chave = IncomingInvoiceKey(1801);
    Lista();
    Localiza();
    Altera(101, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // Puts the authority's answer in the session by hand, so that leaving the edit is the one
        // thing that can change it. The note is not imported yet, and the answer has to stay.
        editor.Sessao.ErroChaveAcessoSefaz = "CANCELADA";
        user.Focus(editor.Cabecalho.DBEdit_ChaveAcessoNFe);
        user.Press(Qt::Key_Tab);
        EXPECT_EQ(editor.Sessao.v_ChaveAcessoNfe, chave);
        EXPECT_EQ(editor.Sessao.ErroChaveAcessoSefaz, "CANCELADA") << "a typed key keeps what the authority said";

        // The same exit, now with the note marked as imported: the error goes back to "N". The
        // mark is made in the dataset, which is why the close asks about altered data.
        editor.MainTable["IMPORTADA"] = 1;
        user.Focus(editor.Cabecalho.DBEdit_ChaveAcessoNFe);
        user.Press(Qt::Key_Tab);
        EXPECT_EQ(editor.Sessao.ErroChaveAcessoSefaz, "N");
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(editor);
    });
}

TEST_F(NotasEntrada, AnEnergyBillTakesTheCompanysDefaultsAndChoosesItsVoltageGroupAndConnectionTypeFromTheirLists)
{
    Sql("INSERT INTO TALVO_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO) "
        "VALUES (60, '06', 'Nota Fiscal/Conta de Energia Elétrica')");
    Sql("INSERT INTO TALVO_FIS.TIPO_LIGACAO (CODIGO, DESCRICAO) SELECT 1, 'Monofásico' FROM DUAL UNION ALL "
        "SELECT 2, 'Bifásico' FROM DUAL");
    Sql("INSERT INTO TALVO_FIS.GRUPO_TENSAO (CODIGO, DESCRICAO) VALUES (4, 'A4 - Média tensão')");
    // The bill states connection type 1 and no voltage group, while the company's defaults are 2
    // and 4. After the model is typed, 1 has to remain and 4 has to be filled in, so the defaults
    // complete the bill and do not replace what it says.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET ID_MODELO_DOCUMENTO_EFD = 60, CODIGO_TIPO_LIGACAO = 1, "
        "CODIGO_GRUPO_TENSAO = NULL WHERE SEQUENCIAL_NOTA_ENTRADA = 103");
    Sql("UPDATE TALVO_MAT.PARAMETRO_MATERIAIS SET CODIGO_TIPO_LIGACAO = 2, CODIGO_GRUPO_TENSAO = 4 "
        "WHERE CODIGO_EMPRESA = 1");
    Lista();
    Localiza();
    Altera(103, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // The connection type that the bill states stays; the voltage group that it lacks is the company's.
        user.TypeAndLeave(editor.Cabecalho.DBEdtModeloDocumento, "06");
        ASSERT_TRUE(editor.Transporte.tbsEnergia.TabVisible());
        EXPECT_EQ(editor.MainTable["CODIGO_TIPO_LIGACAO"].AsInteger(), 1);
        EXPECT_EQ(editor.MainTable["CODIGO_GRUPO_TENSAO"].AsInteger(), 4);
        user.Pick(editor.Transporte.edtTipoLigacao, "Bifásico");
        user.Pick(editor.Transporte.edtGrupoTensao, "A4 - Média tensão");
        EXPECT_EQ(editor.MainTable["CODIGO_TIPO_LIGACAO"].AsInteger(), 2);
        EXPECT_EQ(editor.MainTable["CODIGO_GRUPO_TENSAO"].AsInteger(), 4);
        // A model of no utility takes neither.
        user.TypeAndLeave(editor.Cabecalho.DBEdtModeloDocumento, "55");
        EXPECT_FALSE(editor.Transporte.tbsEnergia.TabVisible());
        // AsInteger reads both a null and a zero as 0, so these checks accept either as the sign
        // that nothing is stated.
        EXPECT_EQ(editor.MainTable["CODIGO_TIPO_LIGACAO"].AsInteger(), 0);
        EXPECT_EQ(editor.MainTable["CODIGO_GRUPO_TENSAO"].AsInteger(), 0);
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(editor);
    });
}

TEST_F(NotasEntrada, ACancelledChoiceAmongOneCnpjsSuppliersKeepsTheCnpjWithNoSupplier)
{
    // Copies supplier 401 under the code 4019 with the same CNPJ. Two suppliers for one number are
    // what makes the editor ask which one is meant.
    Sql("INSERT INTO TALVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE) "
        "SELECT 4019, RAZAO_SOCIAL || ' (filial)', CGC, UF, ID_ENTIDADE FROM TALVO_MAT.FORNECEDOR "
        "WHERE CODIGO_FORNECEDOR = 401");
    const QString cnpj = BuscaCampo("TALVO_MAT.FORNECEDOR", "CGC", "CODIGO_FORNECEDOR", 401).AsString();
    Lista();
    user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.TypeAndLeave(editor.Cabecalho.DBEdit28, "1");
        // An empty value stands for a look-up closed without a choice. It is queued before the
        // CNPJ is typed, because leaving that edit opens the look-up.
        ExpectLookup(Variant());
        user.TypeAndLeave(editor.Cabecalho.DBEdtCNPJPessoa, cnpj);
        TQuery& nota = *editor.MainTable;
        // The CNPJ that the user typed is kept, while the code and the name stay null. Neither of
        // the two suppliers is taken in the user's place.
        EXPECT_EQ(nota["CGC_FORNECEDOR"].AsString(), cnpj);
        EXPECT_TRUE(nota["CODIGO_FORNECEDOR"].IsNull());
        EXPECT_TRUE(nota["RAZAO_SOCIAL_FORNECEDOR"].IsNull());
        // The supplier's country and property are read for none: the plate takes no Brazilian mask.
        EXPECT_EQ(nota.Field("PLACA_VEICULO").EditMask, "");
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(editor);
    });
    user.Click(Lista().B_Novo);
}

TEST_F(NotasEntrada, AnImportedNoteWithItsValidatedKeyFitsTheScreen)
{
    // The import flag is what makes the header show the mark of the validated key, and the picture
    // below is taken with that mark in place.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET IMPORTADA = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    Lista();
    Localiza();
    user.PickRow(Lista().grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", 101});
    user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        EXPECT_TRUE(editor.Cabecalho.imgChaveValidaSefaz.Visible());
        // The picture also fails the test when the editor needs more than a screen of 1366x768 leaves.
        user.Screenshot(editor, "TF_Nota_Entrada_Detalhe_Novo_importada");
        user.Close(editor);
    });
    user.Click(Lista().B_Altera);
}
