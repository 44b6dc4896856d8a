/*
 * Checks how payable titles are made from an incoming invoice, first as plain arithmetic and then
 * through the invoice editor against the database. The screen tests prepare rows by SQL, press the
 * add or delete button on the financial tab, and read the stored titles, cost rows and links back
 * by SQL. Gerador prepares note 101 and supplies the helpers; the freight, offset and advance
 * fixtures derive from it and change the note's supplier or the settings. Prompts and modal
 * screens have to be announced through `user` before the click that raises them, in the order in
 * which they will appear.
 */
#include "purchasing/notas/detalhe/Vencimentos.h"

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"

#include "purchasing/notas/tests/EditorNaAba.h"

#include "testing/GridTexts.h"

namespace {

Currency C(double valor)
{
    return Currency(valor);
}

// Each instalment but the last gets its percentage of the remaining value, rounded to cents. The
// last one gets what is left after the others and the withheld taxes, so the parts add up to the
// remaining value less those taxes, with no cent lost to rounding. The results come back in the
// order of the rule's entries.
TEST(Vencimentos, TheInstalmentsTakeTheirSharesAndTheLastTheRest)
{
    struct Caso {
        const char* nome;
        double restante;
        double retidos;
        QVector<ParcelaFrete> regra;
        QVector<double> esperado;
    };
    // Half of 0.25 is 0.125, which half-to-even rounds down to 0.12, leaving 0.13. With 15
    // withheld from 1000, the first share is still 50 % of 1000 and not of 985: 500, then 1000 −
    // 15 − 500 = 485. A single instalment is also brought to cents: 1000 − 15.004 = 984.996
    // becomes 985. In the last case, instalment 3 stands first in the rule, and so its 2 stands
    // first in the result.
    const Caso casos[] = {
        {"half to even, the last takes the rest", 0.25, 0, {{1, 50, 10}, {2, 50, 20}}, {0.12, 0.13}},
        {"thirds", 100, 0, {{1, 33.33, 0}, {2, 33.33, 0}, {3, 33.34, 0}}, {33.33, 33.33, 33.34}},
        {"the withheld taxes come off the last once", 1000, 15, {{1, 50, 0}, {2, 50, 0}}, {500, 485}},
        {"a single instalment carries R less W", 1000, 15.004, {{1, 100, 30}}, {985}},
        {"the highest number is the last wherever it stands", 10, 0, {{3, 20, 0}, {1, 30, 0}, {2, 50, 0}}, {2, 3, 5}},
    };
    for (const Caso& caso : casos) {
        QVector<Currency> esperado;
        for (double valor : caso.esperado)
            esperado << C(valor);
        // Whole vectors are compared, so a missing or extra instalment fails as well as a wrong
        // amount; the case's name tells which row of the table failed.
        EXPECT_EQ(ValoresParcelasFrete(C(caso.restante), C(caso.retidos), caso.regra), esperado) << caso.nome;
    }
}

TEST(Vencimentos, TheRemainderAndItsGuards)
{
    // The remainder is the note's total less the titles it already has: 1000 − 200 = 800. A
    // remainder of exactly zero raises no warning, which lets the caller end quietly. Warnings are
    // kept for a note whose total is zero and for titles that exceed the total, even by one cent
    // as with 100 against 100.01.
    EXPECT_EQ(ValorRestanteNota(C(1000), C(200)).valor, C(800));
    EXPECT_TRUE(ValorRestanteNota(C(1000), C(1000)).aviso.isEmpty());
    EXPECT_EQ(ValorRestanteNota(C(0), C(0)).aviso,
              "Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!");
    EXPECT_EQ(
        ValorRestanteNota(C(100), C(100.01)).aviso,
        "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!");

    // A title is due only when at least a cent remains after the second amount is taken off. Equal
    // amounts and a negative difference give none, and neither does 10.004 − 10, since 0.004 comes
    // to nothing in cents.
    EXPECT_TRUE(GeraTituloRestante(C(1000), C(15)));
    EXPECT_FALSE(GeraTituloRestante(C(1000), C(1000)));
    EXPECT_FALSE(GeraTituloRestante(C(15), C(20)));
    EXPECT_FALSE(GeraTituloRestante(C(10.004), C(10)));
}

/// Note 101 of the sample company (48.250,00 from supplier 401) as a paper note, with an IRRF line withheld at source.
struct Gerador : EditorNaAba {
    // Derived fixtures must call this before their own changes, because it runs the base set-up
    // and then takes the access key off note 101 and gives it a paper species and document model.
    // They go on to alter the same row.
    void SetUp() override
    {
        EditorNaAba::SetUp();
        ExecSQL(
            "UPDATE TALVO_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = NULL, ESPECIE = 'NF', ID_MODELO_DOCUMENTO_EFD = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    }
    static void Retido(double valor, int tipo = 40)
    {
        ExecSQL("INSERT INTO TALVO_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
                " CODIGO_TIPO_IMPOSTO, IMPOSTO_CREDITADO, ORIGEM) VALUES (9400 + :TIPO, 101, :TIPO, :VALOR, 'M')",
                {{"VALOR", valor}, {"TIPO", tipo}});
    }
    /// Opens note 101 in its editor on the financial tab, runs the script there and closes it.
    void NaAbaFinanceira(const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& script)
    {
        NaAba(101, &TAbasView::TabSheetCusto, script);
    }
    // The script runs before the click, so it is the place to announce the prompts and screens
    // that the click will raise, not to check its outcome. An empty script states that the click
    // opens nothing. Tests that must look at the grid after the click use NaAbaFinanceira and
    // click for themselves.
    void Adiciona(std::function<void(TF_Nota_Entrada_Detalhe_Novo&)> script)
    {
        NaAbaFinanceira([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
            script(editor);
            user.Click(editor.Abas.b_add_vencimento);
        });
    }
    /// Note 101 as a carrier's freight note of `valor` from carrier 301.
    static void NotaDeFrete(double valor)
    {
        // Category and supplier change together because the instalments come from the carrier's
        // rule: for carrier 301, two halves at 15 and 30 days. Both totals get the same value, so
        // the products account for the whole note.
        ExecSQL("UPDATE TALVO_MAT.NOTA_ENTRADA SET SEQUENCIAL_CATEGORIA_ENTRADA = 3, CODIGO_FORNECEDOR = 301,"
                " TOTAL_PRODUTOS = :VALOR, VALOR_TOTAL = :VALOR WHERE SEQUENCIAL_NOTA_ENTRADA = 101",
                {{"VALOR", valor}});
    }
    // Counts titles by their own note column, not by the links in VENCIMENTOS_NOTA. An attached
    // advance is counted only while its row names note 101, so a result of zero after detaching
    // does not mean that the advance was deleted.
    static int Titulos()
    {
        return SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 101")
            .AsInteger();
    }
};

// The title is of the species that the note's entry category names, else of the company's default for notes.
TEST_F(Gerador, TheTitleTakesTheSpeciesOfTheNotesCategoryElseTheCompanysDefault)
{
    struct Caso {
        const char* nome;
        const char* dados;
        const char* especie;
    };
    const Caso casos[] = {
        {"the category's",
         "UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET SEQUENCIAL_ESPECIE_TITULO = 3 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = "
         "(SELECT SEQUENCIAL_CATEGORIA_ENTRADA FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 101)",
         "NP"},
        {"the company's", "UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET SEQUENCIAL_ESPECIE_TITULO = NULL", "CHQ"},
    };
    // The company's default, species 2, stays in force for both cases. The first case gives the
    // note's category species 3, which must win and shows as NP; the second clears the species of
    // all categories, so that the default is what remains and shows as CHQ. The cases build on one
    // another's data, so the clearing has to come second.
    ExecSQL("UPDATE TALVO_MAT.PARAMETRO_MATERIAIS SET SEQUENCIAL_ESPECIE_DEFAULT = 2");
    for (const Caso& caso : casos) {
        ExecSQL(caso.dados);
        Adiciona([&](TF_Nota_Entrada_Detalhe_Novo&) {
            user.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& detalhe) {
                EXPECT_EQ(detalhe.MainTable["CODIGO_ESPECIE"].AsString(), caso.especie) << caso.nome;
                // The new title counts as changed data although the user typed nothing, so closing
                // the screen asks about saving. The answer No lets the next case start again from
                // the add button.
                user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
                user.Close(detalhe);
            });
        });
    }
}

TEST_F(Gerador, TheTitleThroughThePayableTitleScreenCarriesTheTotalLessTheWithheldTaxes)
{
    // With 15 withheld, the supplier's title has to open at 48.250 − 15 = 48.235. The title is
    // numbered 1801 after the note's own number, whereas 101 is the note's key.
    Retido(15);
    Adiciona([&](TF_Nota_Entrada_Detalhe_Novo&) {
        user.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& detalhe) {
            TDataSet& titulo = detalhe.MainTable;
            EXPECT_EQ(titulo["VALOR"].AsCurrency(), Currency(48235));
            EXPECT_EQ(titulo["SEQUENCIAL_NOTA_ENTRADA"].AsInteger(), 101);
            EXPECT_EQ(titulo["CODIGO_FORNECEDOR"].AsInteger(), 401);
            EXPECT_EQ(titulo["ORIGEM"].AsString(), "M");
            EXPECT_EQ(titulo["NUMERO_TITULO"].AsString(), "1801");
            EXPECT_EQ(titulo["NUMERO_TITULO_BANCO"].AsString(), ".");
            // The note owns the title's origin, and no other title is begun from here.
            EXPECT_FALSE(detalhe.RG_Origem.Enabled());
            EXPECT_FALSE(detalhe.B_Novo.Visible());
            user.Screenshot(detalhe, "Vencimentos_titulo");
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Close(detalhe);
        });
    });
}

// Without payment terms of the note's orders the user types the new title's due date; the location and the company
// are looked up as on leaving them.
TEST_F(Gerador, ANewTitleOfANoteWithoutPaymentTermsOpensWithoutDueDatesAndItsPlacesNamed)
{
    Adiciona([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& detalhe) {
            TDataSet& titulo = detalhe.MainTable;
            // The flag stays empty because no order terms supplied a due date. Where terms do
            // supply one, the other tests expect "S" here and a filled date.
            EXPECT_TRUE(editor.InsereDataVencimentoTitulo.isEmpty());
            EXPECT_TRUE(titulo["DATA_VENCIMENTO_ORIGINAL"].IsNull());
            EXPECT_TRUE(titulo["DATA_VENCIMENTO"].IsNull());
            // The expected name is read through the company code that the title itself carries, so
            // the test holds whichever company the title proposes. Checking that the name is not
            // empty keeps two blanks from passing as a match.
            const QString razao = SelectValue("SELECT RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
                                              {{"E", titulo["CODIGO_EMPRESA_LOCAL"].Value()}})
                                      .AsString();
            EXPECT_FALSE(razao.isEmpty());
            EXPECT_EQ(titulo["RAZAO_SOCIAL_LOCAL"].AsString(), razao);
            // The cursor waits in the original due date, the first thing the user has to supply
            // when there are no payment terms.
            EXPECT_TRUE(detalhe.DBDateEdit2.Focused());
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Close(detalhe);
        });
    });
}

TEST_F(Gerador, ATitleOfTheNoteSavedWithItsDueDateAloneTakesItAsItsOriginalOne)
{
    // The same text is typed into the screen and compared with the stored dates, so it has to be
    // in the day/month/year form that the query below asks of TO_CHAR.
    const QString vencimento = DateToStr(Today() + 12);
    Adiciona([&](TF_Nota_Entrada_Detalhe_Novo&) {
        user.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& detalhe) {
            // The original due date that the note proposes is taken away, and the due date typed.
            user.TypeAndLeave(detalhe.DBDateEdit2, "");
            user.TypeAndLeave(detalhe.DBDateEdit3, vencimento);
            user.Click(detalhe.B_Grava);
        });
    });
    // Both dates are read from the table and not from the screen: the original due date was left
    // blank, so finding the typed date twice shows that saving copied it across.
    EXPECT_EQ(SqlRows("SELECT TO_CHAR(DATA_VENCIMENTO_ORIGINAL, 'DD/MM/YYYY') || '|' || "
                      "TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') FROM TALVO_FIN.TITULO_PAGAR "
                      "WHERE SEQUENCIAL_NOTA_ENTRADA = 101"),
              QStringList{vencimento + "|" + vencimento});
}

TEST_F(Gerador, NoTitleWhenTheWithheldTaxesTakeTheWholeNoteAndNoneBeyondTheTotal)
{
    // The withheld amount equals the note's total, so 48.250 − 48.250 leaves nothing for the
    // supplier. The click then opens no screen, gives no warning and stores no title, not even one
    // for the tax.
    Retido(48250);
    Adiciona([&](TF_Nota_Entrada_Detalhe_Novo&) {});
    EXPECT_EQ(Titulos(), 0);

    // Links an existing title to the note for one cent more than the total. The lowest key is
    // borrowed just to have a title that exists; what counts for the warning is the linked
    // VALOR_PAGO. The borrowed title does not name note 101 in its own row, which is why Titulos()
    // still expects zero.
    ExecSQL("INSERT INTO TALVO_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, VALOR_PAGO)"
            " SELECT MIN(SEQUENCIAL_TITULO_PAGAR), 101, 48250.01 FROM TALVO_FIN.TITULO_PAGAR");
    Adiciona([&](TF_Nota_Entrada_Detalhe_Novo&) {
        user.Expect("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total "
                    "da nota!");
    });
    EXPECT_EQ(Titulos(), 0);
}

TEST_F(Gerador, AWithheldTaxWithoutTitleParametersStopsTheGenerationAndIsListed)
{
    Retido(15);
    // Type 40 has its title parameters and type 41 has none, so the message must list 41 alone.
    // One unconfigured tax holds back the whole generation: neither the supplier's title nor the
    // one for type 40 is stored.
    Retido(30, 41);
    Adiciona([&](TF_Nota_Entrada_Detalhe_Novo&) {
        user.Expect("Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo Imposto!\r"
                    "Tipo Imposto: \r41-INSS RETIDO");
    });
    EXPECT_EQ(Titulos(), 0);
}

struct Frete : Gerador {
    /// Each title of the note as "value days approval origin bank-number", by due date.
    static QStringList Parcelas()
    {
        // The rows are sorted by due date alone, so titles compared through this list need
        // different due dates to come out in a fixed order. A line reads, for example, "500,00 15
        // A M .": 500 due 15 days after issue, approved, with origin M and a bank number of ".".
        QStringList linhas;
        for (TDataSet& t : CriaQuery("SELECT VALOR, DATA_VENCIMENTO - DATA_EMISSAO DIAS, SITUACAO_APROVACAO, ORIGEM,"
                                     " NUMERO_TITULO_BANCO FROM TALVO_FIN.TITULO_PAGAR"
                                     " WHERE SEQUENCIAL_NOTA_ENTRADA = 101 ORDER BY DATA_VENCIMENTO"))
            linhas << QStringList{FormatFloat("0.00", t["VALOR"].AsFloat()), t["DIAS"].AsString(),
                                  t["SITUACAO_APROVACAO"].AsString(), t["ORIGEM"].AsString(),
                                  t["NUMERO_TITULO_BANCO"].AsString()}
                          .join(' ');
        return linhas;
    }
};

TEST_F(Frete, ACarriersRuleSplitsTheNoteHalfToEvenAndTheLastTakesTheRest)
{
    // A note of 0.25 is used because half of it falls exactly between two cents: 0.125 goes to the
    // even 0.12 and the last instalment takes 0.13. The empty script also shows that freight
    // titles are stored straight from the rule, without the payable-title screen.
    NotaDeFrete(0.25);
    Adiciona([&](TF_Nota_Entrada_Detalhe_Novo&) {});
    EXPECT_EQ(Parcelas(), (QStringList{"0,12 15 N M .", "0,13 30 N M ."}));
}

TEST_F(Frete, UnderTheFirstApprovedRuleOnlyTheFirstInstalmentIsApprovedAndEachTitleCarriesItsCosts)
{
    // The tax's title falls due at 20 days, between the instalments at 15 and 30, so the list also
    // shows that approval goes to the first instalment and to neither the tax nor the later one.
    NotaDeFrete(1000);
    Retido(15);
    ExecSQL(
        "UPDATE TALVO_VEN.TRANSPORTADORA SET CRITERIO_APROVACAO_PARCELAS = 'S' WHERE SEQUENCIAL_TRANSPORTADORA = 301");
    // The note's distribution: 600 on account 3101, 400 on 5101.
    ExecSQL(
        "INSERT INTO TALVO_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO,"
        " VALOR, ORIGEM) SELECT 1, 101, 3101, 600, 'M' FROM DUAL UNION ALL SELECT 2, 101, 5101, 400, 'M' FROM DUAL");
    NaAbaFinanceira([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.Click(editor.Abas.b_add_vencimento);
        // The three rows are the carrier's two instalments and the title of the withheld tax.
        EXPECT_EQ(editor.Financeiro.view_Titulo_Pagar.Rows().size(), 3u);
    });
    // The withheld taxes come off the last instalment once: 500 + 485 = 1.000 − 15; the 15 are owed to the
    // authority 20 days after the entry.
    EXPECT_EQ(Parcelas(), (QStringList{"500,00 15 A M .", "15,00 20 N M .", "485,00 30 N M ."}));
    // Joins each title with its cost rows, one result row per title, sorted by value: 15, 485,
    // 500. MENOR picks the share of account 5101, since 400 of the note's 1.000 is the smaller
    // part.
    auto custos = CriaQuery("SELECT T.VALOR, SUM(C.VALOR) CUSTO, MIN(C.VALOR) MENOR FROM TALVO_FIN.TITULO_PAGAR T,"
                            " TALVO_FIN.CUSTO_TITULO_PAGAR C WHERE T.SEQUENCIAL_NOTA_ENTRADA = 101"
                            " AND C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
                            " GROUP BY T.SEQUENCIAL_TITULO_PAGAR, T.VALOR ORDER BY T.VALOR");
    // Checked before the rows are read, because the join drops a title that has no cost rows; a
    // count of three proves that each title got some. The loop then checks that the shares add up
    // to the title's value, with nothing lost to rounding.
    ASSERT_EQ(custos.RecordCount(), 3);
    for (TDataSet& titulo : custos)
        EXPECT_EQ(titulo["CUSTO"].AsCurrency(), titulo["VALOR"].AsCurrency());
    // The loop has moved through the rows, so the cursor goes back to the smallest title, the
    // tax's 15, before its share is read.
    custos.First();
    // 15 × 400 / 1.000 = 6 on the second account, and 485 × 400 / 1.000 = 194.
    EXPECT_EQ(custos["MENOR"].AsCurrency(), Currency(6));
    custos.Next();
    EXPECT_EQ(custos["MENOR"].AsCurrency(), Currency(194));

    // Deleting a due date takes every title of the note, with its cost rows.
    NaAbaFinanceira([&](TF_Nota_Entrada_Detalhe_Novo& editor) { user.Click(editor.Abas.b_exclui_vencimento); });
    EXPECT_EQ(Titulos(), 0);
    // Looks for cost rows whose title no longer exists. It searches the whole table because the
    // keys of the deleted titles were not kept.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.CUSTO_TITULO_PAGAR C WHERE NOT EXISTS (SELECT 1 FROM"
                          " TALVO_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR)")
                  .AsInteger(),
              0);
}

TEST_F(Frete, DeletingADueDateOfAnAutomaticNoteTakesEveryTitleAndDetachesTheAttached)
{
    // The attached 0.10 leaves 0.25 − 0.10 = 0.15 for the carrier's two instalments.
    NotaDeFrete(0.25);
    // An advance of the carrier attached to the note for 0,10.
    ExecSQL(
        "INSERT INTO TALVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR,"
        " NUMERO_TITULO, ORIGEM, VALOR, DATA_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ESPECIE_TITULO,"
        " CODIGO_INDICE, CODIGO_EMPRESA_LOCAL) VALUES (9901, 1, 301, 'AD-1', 'A', 50, TRUNC(SYSDATE), 101, 1, 1, 1)");
    ExecSQL("INSERT INTO TALVO_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, VALOR_PAGO)"
            " VALUES (9901, 101, 0.10)");
    NaAbaFinanceira([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // The advance still has more to give, so it is offered again; the user takes nothing more.
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento>(
            [&](TF_Nota_Entrada_Detalhe_Titulo_Adiantamento& dialogo) { user.Close(dialogo); });
        user.Click(editor.Abas.b_add_vencimento);
        // One row for the advance and two for the instalments. The footer counts the advance at
        // the 0.10 used by this note and not at its full value of 50, so 0.10 + 0.15 gives the
        // note's 0,25.
        EXPECT_EQ(editor.Financeiro.view_Titulo_Pagar.Rows().size(), 3u);
        EXPECT_EQ(FooterText(editor.Financeiro.view_Titulo_Pagar, "VALOR_TITULO"), "0,25");
        // One click, with no question announced, empties the whole list: the generated instalments
        // belong together, so one of them cannot go alone.
        user.Click(editor.Abas.b_exclui_vencimento);
        EXPECT_TRUE(editor.Q_Titulo_Pagar.IsEmpty());
    });
    EXPECT_EQ(Titulos(), 0);
    // The advance is older than the note's instalments and must outlive them. Its row remains, but
    // it no longer names note 101 and its link is gone.
    EXPECT_EQ(
        SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 9901").AsInteger(), 1);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_MAT.VENCIMENTOS_NOTA").AsInteger(), 0);
}

TEST_F(Gerador, AnAdvanceIsDetachedOnlyWhenTheUserSaysSoAndAContractTitleWithoutAsking)
{
    // The two titles differ in origin, and that decides how deletion treats them: 9901 is an
    // advance (A) and 9902 comes from a contract (T). Neither was generated from the note.
    ExecSQL("INSERT INTO TALVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR,"
            " NUMERO_TITULO, ORIGEM, VALOR, DATA_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ESPECIE_TITULO,"
            " CODIGO_INDICE, CODIGO_EMPRESA_LOCAL) SELECT 9901, 1, 401, 'AD-1', 'A', 5000, TRUNC(SYSDATE), 101, 1, 1, 1"
            " FROM DUAL UNION ALL SELECT 9902, 1, 401, 'CT-1', 'T', 3000, TRUNC(SYSDATE) + 1, 101, 1, 1, 1 FROM DUAL");
    ExecSQL("INSERT INTO TALVO_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, VALOR_PAGO)"
            " SELECT 9901, 101, 4000 FROM DUAL UNION ALL SELECT 9902, 101, 3000 FROM DUAL");
    const auto ligados = [] { return SelectValue("SELECT COUNT(*) FROM TALVO_MAT.VENCIMENTOS_NOTA").AsInteger(); };
    NaAbaFinanceira([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        TDBGrid& grade = editor.Financeiro.view_Titulo_Pagar;
        // The footer adds the amounts used by this note, 4.000 + 3.000, and not the titles' own
        // values, which would give 8.000.
        EXPECT_EQ(FooterText(grade, "VALOR_TITULO"), "7.000,00");
        user.PickRow(grade, {"NUMERO_TITULO", "AD-1"});
        // Refusing must leave both links in place. The question is announced again before the
        // second click, since each attempt asks anew.
        user.Expect("Deseja DESVINCULAR o título de adiantamento da Nota?", Answer::No);
        user.Click(editor.Abas.b_exclui_vencimento);
        EXPECT_EQ(ligados(), 2);
        user.Expect("Deseja DESVINCULAR o título de adiantamento da Nota?", Answer::Yes);
        user.Click(editor.Abas.b_exclui_vencimento);
        EXPECT_EQ(ligados(), 1);
        // No question is announced for the contract title, so its link has to go on the click
        // alone.
        user.PickRow(grade, {"NUMERO_TITULO", "CT-1"});
        user.Click(editor.Abas.b_exclui_vencimento);
        EXPECT_EQ(ligados(), 0);
    });
    // Zero here and two below belong together: both titles have lost their tie to the note, yet
    // their rows still exist.
    EXPECT_EQ(Titulos(), 0);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR IN (9901, 9902)")
                  .AsInteger(),
              2);
}

TEST_F(Gerador, ATitleStoredBeforeItsScreenOpensGoesWhenTheUserLeavesWithoutSaving)
{
    // With this setting at 1 the titles are written to the database before the payable-title
    // screen opens, so leaving without saving has to delete rows and not merely drop an edit.
    ExecSQL("UPDATE TALVO.CONFIG_TALVO SET INSERE_TITULO_AUTOMATICO_NF = 1");
    Retido(15);
    Adiciona([&](TF_Nota_Entrada_Detalhe_Novo&) {
        user.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& detalhe) {
            // The supplier's title and the one of its withheld IRRF.
            EXPECT_EQ(Titulos(), 2);
            // A typed change makes sure there is something unsaved when the screen closes. After
            // the No, the supplier's title and the tax's title must both be gone.
            user.TypeAndLeave(detalhe.DBEdit7, "48.000,00");
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Close(detalhe);
        });
    });
    EXPECT_EQ(Titulos(), 0);
}

TEST_F(Gerador, UnderTheCostSystemATitleStoredBeforeItsScreenOpensTakesTheNotesDistribution)
{
    // The first setting stores the title before its screen opens; the second dates the start of
    // the cost system 900 days back, so that it applies to note 101. The distribution inserted
    // next puts the whole 48.250 on one line, so the title must get exactly one cost row.
    ExecSQL(
        "UPDATE TALVO.CONFIG_TALVO SET INSERE_TITULO_AUTOMATICO_NF = 1, DATA_SISTEMA_CUSTO_NE = TRUNC(SYSDATE) - 900");
    // Titles come once the note's value is distributed.
    ExecSQL("INSERT INTO TALVO_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO,"
            " CODIGO_OBJETO_CUSTO, VALOR, ORIGEM) VALUES (1011, 101, 11, 5, 48250, 'M')");
    Adiciona([&](TF_Nota_Entrada_Detalhe_Novo&) {
        user.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& detalhe) {
            // The cost rows are read by SQL while the screen is still open, so finding one proves
            // that title and costs were stored beforehand. The ASSERT on the count guards the
            // field reads that follow.
            const auto custo = CriaQuery("SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR FROM"
                                         " TALVO_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                                         {{"T", detalhe.MainTable["SEQUENCIAL_TITULO_PAGAR"]}});
            ASSERT_EQ(custo.RecordCount(), 1);
            EXPECT_EQ(custo["CODIGO_EMPENHO"].AsInteger(), 11);
            EXPECT_EQ(custo["VALOR"].AsCurrency(), Currency(48250));
            // Without payment terms the user gives the due date.
            user.TypeAndLeave(detalhe.DBDateEdit2, DateToStr(Today() + 20));
            // This time the title is saved by answering Yes on closing instead of by the save
            // button, and it has to remain afterwards.
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::Yes);
            user.Close(detalhe);
        });
    });
    EXPECT_EQ(Titulos(), 1);
}

/// Each title of note 101 as "payee value days species tax-line number", by payee.
QStringList TitulosDaNota()
{
    QStringList linhas;
    // A supplier's title has no tax line, so that field comes out empty and leaves two spaces
    // together, as in "401 48228,00 0 1  1801". The double space in the expected text is therefore
    // meant.
    for (TDataSet& t : CriaQuery("SELECT CODIGO_FORNECEDOR, VALOR, DATA_VENCIMENTO - DATA_EMISSAO DIAS,"
                                 " SEQUENCIAL_ESPECIE_TITULO, SEQUENCIAL_TRIBUTACAO_ENTRADA, NUMERO_TITULO"
                                 " FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 101"
                                 " ORDER BY CODIGO_FORNECEDOR"))
        linhas << QStringList{t["CODIGO_FORNECEDOR"].AsString(),
                              FormatFloat("0.00", t["VALOR"].AsFloat()),
                              t["DIAS"].AsString(),
                              t["SEQUENCIAL_ESPECIE_TITULO"].AsString(),
                              t["SEQUENCIAL_TRIBUTACAO_ENTRADA"].AsString(),
                              t["NUMERO_TITULO"].AsString()}
                      .join(' ');
    return linhas;
}

TEST_F(Gerador, AWithheldTaxBecomesThePayeesTitleWithItsCostsWhenTheSuppliersIsSavedAndGoesWithIt)
{
    // IRRF is configured for titles to supplier 402; an ISS withheld without a title of its own only reduces the
    // supplier's.
    ExecSQL("INSERT INTO TALVO_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, RETENCAO_FONTE, GERA_TITULO_PAGAR)"
            " VALUES (42, 'ISS RETIDO', 1, 0)");
    // Both taxes reduce the supplier's title, 48.250 − 15 − 7 = 48.228, but type 42 was inserted
    // with GERA_TITULO_PAGAR at 0, so only the 15 becomes a title of its own.
    Retido(15);
    Retido(7, 42);
    // A tax has one configuration in a company, so that its line cannot get two titles.
    EXPECT_ANY_THROW(ExecSQL("INSERT INTO TALVO_FIS.TIPO_IMPOSTO_TITULO (CODIGO_TIPO_IMPOSTO, CODIGO_EMPRESA,"
                             " CODIGO_FORNECEDOR) VALUES (40, 1, 401)"));
    ExecSQL("INSERT INTO TALVO_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO,"
            " CODIGO_OBJETO_CUSTO, VALOR, ORIGEM) SELECT 1, 101, 11, 5, 38600, 'M' FROM DUAL UNION ALL"
            " SELECT 2, 101, 12, 5, 9650, 'M' FROM DUAL");
    // Announces the payable screen and what the user does there; the click has to follow it. It is
    // used for both supplier titles, and each opens at 48.228.
    const auto grava = [&] {
        user.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& detalhe) {
            EXPECT_EQ(detalhe.MainTable["VALOR"].AsCurrency(), Currency(48228));
            // Nothing more is owed to the authority before the supplier's title is kept.
            EXPECT_LE(Titulos(), 2);
            // The due date is set to the issue date, which gives the 0 days in the supplier's line
            // of the list below.
            user.TypeAndLeave(detalhe.DBDateEdit2, DateToStr(detalhe.MainTable["DATA_EMISSAO"].AsDateTime()));
            user.Click(detalhe.B_Grava);
        });
    };
    Adiciona([&](TF_Nota_Entrada_Detalhe_Novo&) { grava(); });
    EXPECT_EQ(TitulosDaNota(), (QStringList{"401 48228,00 0 1  1801", "402 15,00 20 1 9440 1801"}));
    // 15 × 38.600 / 48.250 = 12 and the rest, 3, on the second line.
    EXPECT_EQ(SelectValue("SELECT SUM(C.VALOR) || '/' || MIN(C.VALOR) FROM TALVO_FIN.CUSTO_TITULO_PAGAR C,"
                          " TALVO_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR"
                          " AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA = 9440")
                  .AsString(),
              "15/3");
    // The key is kept while the title exists. Once the title is deleted there is no way from the
    // tax line to its number, and the last check needs it to look for leftover cost rows.
    const Variant imposto = SelectValue(
        "SELECT SEQUENCIAL_TITULO_PAGAR FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = 9440");

    NaAbaFinanceira([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        TDBGrid& grade = editor.Financeiro.view_Titulo_Pagar;
        EXPECT_EQ(grade.Rows().size(), 2u);
        user.Screenshot(editor, "Vencimentos_imposto_retido");
        // Its tax line has its title already: a second title of the supplier does not make another.
        grava();
        user.Click(editor.Abas.b_add_vencimento);
        // Two supplier titles and a single tax title. A second tax title would make four.
        EXPECT_EQ(Titulos(), 3);

        // What the note withheld stays while the supplier has a due date, and goes with the last.
        for (int restantes : {2, 0}) {
            user.PickRow(grade, {"CODIGO_FORNECEDOR", 401});
            user.Expect("Deseja excluir registro?", Answer::Yes);
            user.Click(editor.Abas.b_exclui_vencimento);
            // The first deletion takes one supplier title, from 3 to 2, and the tax's title stays.
            // The second takes the last supplier title together with the tax's, so the count drops
            // from 2 straight to 0.
            EXPECT_EQ(Titulos(), restantes);
        }
    });
    EXPECT_EQ(Titulos(), 0);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                          {{"T", imposto}})
                  .AsInteger(),
              0);
}

TEST_F(Gerador, AnAdvanceThatPaysTheSupplierStillLeavesTheWithheldTaxOwedUntilItIsDetached)
{
    // The advance is used for 48.235, which is the total less the 15 withheld, so nothing is left
    // for the supplier. The click must then add the tax's title without opening the payable
    // screen.
    Retido(15);
    ExecSQL("INSERT INTO TALVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR,"
            " NUMERO_TITULO, ORIGEM, VALOR, DATA_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ESPECIE_TITULO,"
            " CODIGO_INDICE, CODIGO_EMPRESA_LOCAL) VALUES (9901, 1, 401, 'AD-1', 'A', 48235, TRUNC(SYSDATE), 101, 1,"
            " 1, 1)");
    ExecSQL("INSERT INTO TALVO_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, VALOR_PAGO)"
            " VALUES (9901, 101, 48235)");
    NaAbaFinanceira([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.Click(editor.Abas.b_add_vencimento);
        // The advance and the tax's new title. Detaching the advance takes away the supplier's
        // last due date, so the tax's title has to go too, and the list ends empty.
        EXPECT_EQ(editor.Financeiro.view_Titulo_Pagar.Rows().size(), 2u);
        user.PickRow(editor.Financeiro.view_Titulo_Pagar, {"NUMERO_TITULO", "AD-1"});
        user.Expect("Deseja DESVINCULAR o título de adiantamento da Nota?", Answer::Yes);
        user.Click(editor.Abas.b_exclui_vencimento);
        EXPECT_TRUE(editor.Q_Titulo_Pagar.IsEmpty());
    });
    EXPECT_EQ(Titulos(), 0);
}

TEST_F(Gerador, AWithheldTaxsTitleMayBeChangedButNotDeletedFromTheGrid)
{
    ExecSQL(
        "INSERT INTO TALVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR,"
        " NUMERO_TITULO, ORIGEM, VALOR, DATA_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ESPECIE_TITULO,"
        " CODIGO_INDICE, SEQUENCIAL_TRIBUTACAO_ENTRADA, CODIGO_EMPRESA_LOCAL) VALUES (9901, 1, 402, 'IR-1', 'M', 15,"
        " TRUNC(SYSDATE), 101, 1, 1, 9440, 1)");
    NaAbaFinanceira([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // The inserted title is the only row and so the current one. Its filled tax-line column
        // marks it as a withheld tax's title, which may be edited but not deleted by itself.
        EXPECT_TRUE(editor.Abas.b_modifica_vencimento.Enabled());
        EXPECT_FALSE(editor.Abas.b_exclui_vencimento.Enabled());
        user.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& detalhe) {
            EXPECT_EQ(detalhe.MainTable["NUMERO_TITULO"].AsString(), "IR-1");
            EXPECT_FALSE(detalhe.RG_Origem.Enabled());
            user.Close(detalhe);
        });
        // Double-clicking the row opens the title for editing, as another way in. Nothing is
        // altered there, so closing announces no question about saving.
        user.DoubleClickRow(editor.Financeiro.view_Titulo_Pagar, {"NUMERO_TITULO", "IR-1"});
    });
}

TEST_F(Gerador, AReturnsTitleFallsDueByItsOrdersTermsAndCarriesTheirContractualDiscount)
{
    // Return 111 of customer 104 (629,00), who also supplies the company, brings back part of order 2 (paid at 14 and
    // 28 days, with a contractual discount of 2,5 %).
    ExecSQL(
        "UPDATE TALVO_MAT.NOTA_ENTRADA SET ID_MODELO_DOCUMENTO_EFD = 1, ESPECIE = 'NF' WHERE SEQUENCIAL_NOTA_ENTRADA = 111");
    // This and the next statements build the path from the return to its terms: customer 104 gets
    // the supplier relationship, sales note 951 belongs to order 2, and the occurrence record ties
    // return 111 to that order.
    ExecSQL("INSERT INTO TALVO_VEN.RELACIONAMENTO_ENTIDADE (ID_ENTIDADE, CODIGO_TIPO_RELACIONAMENTO) VALUES (5104, 3)");
    ExecSQL("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA,"
            " CODIGO_CLIENTE) VALUES (951, 5001, 2, 1, 104)");
    ExecSQL(
        "INSERT INTO TALVO_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, OPERACAO, DATA,"
        " NOTA_ENTRADA, SEQUENCIAL_NOTA_ENTRADA) VALUES (31, 2, 'P', TRUNC(SYSDATE) - 2, 1, 111)");
    // Condition 4 supplies the 14 and 28 days and the order's items the 2,5 %. The discount is
    // proposed on the title because the parameter set last switches it on.
    ExecSQL("UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_CONDICAO_PAGAMENTO = 4 WHERE SEQUENCIAL_PEDIDO = 2");
    ExecSQL("UPDATE TALVO_VEN.ITEM_PEDIDO SET DESCONTO_CONTRATUAL = 2.5 WHERE SEQUENCIAL_PEDIDO = 2");
    ExecSQL("UPDATE TALVO_VEN.PARAMETROS SET GERA_DESC_TIT_ACORDO_COMERCIAL = 1");

    NaAba(111, &TAbasView::TabSheetCusto, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& detalhe) {
            TDataSet& titulo = detalhe.MainTable;
            EXPECT_EQ(titulo["CODIGO_FORNECEDOR"].AsInteger(), 104);
            EXPECT_EQ(titulo["VALOR"].AsCurrency(), Currency(629));
            // Issued yesterday: the first instalment falls due in 13 days, later than the entry.
            EXPECT_EQ(titulo["DATA_VENCIMENTO"].AsDateTime(), Today() + 13);
            EXPECT_EQ(titulo["DESCONTO"].AsFloat(), 2.5);
            EXPECT_EQ(titulo["DESC_TIPO_DESCONTO"].AsString(), "%");
            // The discount holds until the due date itself, so both dates are 14 days after
            // yesterday's issue, which is 13 days from today.
            EXPECT_EQ(titulo["DATA_DESCONTO"].AsDateTime(), Today() + 13);
            EXPECT_EQ(editor.InsereDataVencimentoTitulo, "S");
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Close(detalhe);
        });
        user.Click(editor.Abas.b_add_vencimento);
    });
}

/// Note 101 as bought from customer 104, who also supplies the company and owes it receivable title 3.
struct Compensacao : Gerador {
    // Offsetting is offered only under the setting switched on here, and only if the note's
    // supplier also owes the company. Moving note 101 to supplier 104 brings in that party's open
    // receivable, title 3.
    void SetUp() override
    {
        Gerador::SetUp();
        ExecSQL("UPDATE TALVO_FIN.PARAMETROS SET UTILIZA_COMPENSACAO_FINANCEIRA = 1");
        ExecSQL("UPDATE TALVO_MAT.NOTA_ENTRADA SET CODIGO_FORNECEDOR = 104 WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    }
    // The condition is pasted into the SQL after AND, so it must be a complete predicate; "1 = 1"
    // counts all the links of the note.
    static int Compensados(const QString& condicao)
    {
        return SelectValue("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA_COMPENSACAO WHERE SEQUENCIAL_NOTA_ENTRADA = 101"
                           " AND " +
                           condicao)
            .AsInteger();
    }
    // Announces the whole sequence: the offer, accepted; the list of receivables, where the
    // caller's script runs; and then the payable screen, left without saving. The script has to
    // end with the list closed, or the payable screen is never reached. Notes that open no payable
    // screen use Adiciona directly.
    void Oferece(std::function<void(TF_Nota_Entrada_Detalhe_Titulos_Compensacao&)> script)
    {
        Adiciona([&](TF_Nota_Entrada_Detalhe_Novo&) {
            user.Expect("Existem Títulos a Receber abertos a compensar. Deseja utiliza-los?", Answer::Yes);
            user.ExpectModal<TF_Nota_Entrada_Detalhe_Titulos_Compensacao>(script);
            user.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& detalhe) {
                user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
                user.Close(detalhe);
            });
        });
    }
};

TEST_F(Compensacao, TheMarkedReceivablesAreLinkedAndTiedToTheNewPayableTitle)
{
    Oferece([&](TF_Nota_Entrada_Detalhe_Titulos_Compensacao& dialogo) {
        EXPECT_EQ(ColumnTexts(dialogo.view_Titulo, "SEQUENCIAL_TITULO_RECEBER"), QStringList{"3"});
        user.Screenshot(dialogo);
        // Adding with nothing marked only gives the message and keeps the dialog open, so the
        // script can go on in it.
        user.Expect("Não há Títulos selecionados!");
        user.Click(dialogo.btnAdiciona);
        user.Click(dialogo.b_MarcarTodos);
        // Marking all a second time must leave the row marked, which shows that the button sets
        // the marks and does not toggle them.
        user.Click(dialogo.b_MarcarTodos);
        EXPECT_EQ(dialogo.QtdeSelecionadas(), 1);
        user.Click(dialogo.btnAdiciona);
    });
    EXPECT_EQ(Compensados("SEQUENCIAL_TITULO_RECEBER = 3 AND SEQUENCIAL_TITULO_PAGAR IS NOT NULL"
                          " AND ID_NOTA_ENTRADA_COMPENSACAO IS NOT NULL"),
              1);
}

TEST_F(Compensacao, CancellingLinksNothingAndAFailedLinkStillTiesWhatWasOffsetBefore)
{
    Oferece([&](TF_Nota_Entrada_Detalhe_Titulos_Compensacao& dialogo) {
        // Inverting an empty selection marks the row, so there is something to link when the
        // dialog is left. Leaving by its exit button must still link nothing.
        user.Click(dialogo.b_InverterSelecao);
        user.Click(dialogo.B_Sair);
    });
    EXPECT_EQ(Compensados("1 = 1"), 0);

    // Receivable 4 was offset against the note's former title 9901. The database now refuses new links, and the
    // dialog is closed by its window: the new title must still take up what was offset before.
    ExecSQL("INSERT INTO TALVO_MAT.NOTA_ENTRADA_COMPENSACAO (ID_NOTA_ENTRADA_COMPENSACAO, SEQUENCIAL_NOTA_ENTRADA,"
            " SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_TITULO_PAGAR) VALUES (1, 101, 4, 9901)");
    // Refuses only links that have no payable title yet. The dialog inserts its links in that
    // state and they are tied to the title later, so new links fail while the existing link of
    // receivable 4 can still be updated.
    ExecSQL("CREATE OR REPLACE TRIGGER TALVO_MAT.RECUSA_COMPENSACAO BEFORE INSERT ON TALVO_MAT.NOTA_ENTRADA_COMPENSACAO"
            " FOR EACH ROW BEGIN IF :NEW.SEQUENCIAL_TITULO_PAGAR IS NULL THEN"
            " RAISE_APPLICATION_ERROR(-20001, 'Compensação recusada.'); END IF; END;");
    Oferece([&](TF_Nota_Entrada_Detalhe_Titulos_Compensacao& dialogo) {
        user.Click(dialogo.b_MarcarTodos);
        user.ExpectError("Compensação recusada.");
        user.Click(dialogo.btnAdiciona);
        EXPECT_FALSE(dialogo.InseriuCompensacao);
        user.Close(dialogo);
    });
    EXPECT_EQ(Compensados("SEQUENCIAL_TITULO_RECEBER = 3"), 0);
    // The older link has moved from title 9901 to the new title, although linking receivable 3
    // failed.
    EXPECT_EQ(Compensados("SEQUENCIAL_TITULO_RECEBER = 4 AND SEQUENCIAL_TITULO_PAGAR <> 9901"), 1);
}

TEST_F(Compensacao, TheReceivablesOfAFreightNoteGoWithTheCarriersLastInstalmentNotWithTheWithheldTax)
{
    // Supplier 104 carries too, under the rule of two instalments at 15 and 30 days; its withheld IRRF falls due
    // after both.
    ExecSQL("INSERT INTO TALVO_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, RAZAO_SOCIAL,"
            " ID_TRANSP_PARAMETROS_REGRAS) SELECT 399, ID_ENTIDADE, RAZAO_SOCIAL, 1 FROM TALVO_MAT.FORNECEDOR"
            " WHERE CODIGO_FORNECEDOR = 104");
    ExecSQL("UPDATE TALVO_MAT.NOTA_ENTRADA SET SEQUENCIAL_CATEGORIA_ENTRADA = 3, TOTAL_PRODUTOS = 1000,"
            " VALOR_TOTAL = 1000 WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    // With 40 days the tax's title falls due after both instalments, at 15 and 30. Choosing simply
    // the title due last would then pick the tax's, which is the mistake this test would catch.
    ExecSQL("UPDATE TALVO_FIS.TIPO_IMPOSTO_TITULO SET DIAS_VENCIMENTO = 40");
    Retido(15);
    Adiciona([&](TF_Nota_Entrada_Detalhe_Novo&) {
        user.Expect("Existem Títulos a Receber abertos a compensar. Deseja utiliza-los?", Answer::Yes);
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Titulos_Compensacao>(
            [&](TF_Nota_Entrada_Detalhe_Titulos_Compensacao& dialogo) {
                user.Click(dialogo.b_MarcarTodos);
                user.Click(dialogo.btnAdiciona);
            });
    });
    // The link has to lead to the second instalment: 1.000 − 15 − 500 = 485, due at 30 days. The
    // closing 0 stands for no tax line, so it is the carrier's title and not the authority's.
    EXPECT_EQ(
        SelectValue("SELECT T.VALOR || ' ' || (T.DATA_VENCIMENTO - T.DATA_EMISSAO) || ' ' ||"
                    " NVL(T.SEQUENCIAL_TRIBUTACAO_ENTRADA, 0) FROM TALVO_MAT.NOTA_ENTRADA_COMPENSACAO C,"
                    " TALVO_FIN.TITULO_PAGAR T WHERE C.SEQUENCIAL_NOTA_ENTRADA = 101"
                    " AND C.SEQUENCIAL_TITULO_RECEBER = 3 AND T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR")
            .AsString(),
        "485 30 0");
}

TEST_F(Compensacao, ANoteAnAdvancePaysTiesTheReceivablesToTheSuppliersTitleThoughTheTaxsIsCurrent)
{
    // Advance 9901 pays the whole note; the IRRF withheld is owed to the authority by title 9902, due first and so
    // the current row of the list.
    Retido(15);
    ExecSQL("INSERT INTO TALVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR,"
            " NUMERO_TITULO, ORIGEM, VALOR, DATA_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ESPECIE_TITULO,"
            " CODIGO_INDICE, CODIGO_EMPRESA_LOCAL, SEQUENCIAL_TRIBUTACAO_ENTRADA)"
            " SELECT 9901, 1, 104, 'AD-1', 'A', 50000, TRUNC(SYSDATE), 101, 1, 1, 1, NULL FROM DUAL"
            " UNION ALL SELECT 9902, 1, 402, 'IR-1', 'M', 15, TRUNC(SYSDATE) - 1, 101, 1, 1, 1, 9440 FROM DUAL");
    ExecSQL("INSERT INTO TALVO_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, VALOR_PAGO)"
            " VALUES (9901, 101, 48250)");
    Adiciona([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // Confirms the situation the test depends on: title 9902, due yesterday, sorts before the
        // advance, due today, and is the current row. Without that, tying the receivable to the
        // current row would give the right answer by chance.
        ASSERT_EQ(editor.Q_Titulo_Pagar["SEQUENCIAL_TITULO_PAGAR"].AsInteger(), 9902);
        user.Expect("Existem Títulos a Receber abertos a compensar. Deseja utiliza-los?", Answer::Yes);
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Titulos_Compensacao>(
            [&](TF_Nota_Entrada_Detalhe_Titulos_Compensacao& dialogo) {
                user.Click(dialogo.b_MarcarTodos);
                user.Click(dialogo.btnAdiciona);
            });
    });
    EXPECT_EQ(Compensados("SEQUENCIAL_TITULO_RECEBER = 3 AND SEQUENCIAL_TITULO_PAGAR = 9901"), 1);
    // The advance already covers the 48.250, so the click adds no title and only the two inserted
    // ones remain. That is also why no payable screen is announced.
    EXPECT_EQ(Titulos(), 2);
}

TEST_F(Compensacao, TheOffsetPageShowsWhatEachSettlementOfTheOffsetTitlesPaid)
{
    // Receivable 3 was offset by settlement 77, which booked receipts 901 (twice) and 902; receipt 903 is another
    // settlement's. Receivable 4 was offset with no settlement yet.
    ExecSQL("INSERT INTO TALVO_MAT.NOTA_ENTRADA_COMPENSACAO (ID_NOTA_ENTRADA_COMPENSACAO, SEQUENCIAL_NOTA_ENTRADA,"
            " SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_TITULO_PAGAR, ID_TRANSACAO_LIQUIDACAO)"
            " SELECT 1, 101, 3, 9901, 77 FROM DUAL UNION ALL SELECT 2, 101, 4, 9901, NULL FROM DUAL");
    // Settlement 78 touches the same receivable and the same payable title as 77. Only the
    // settlement number in the link tells them apart, so a sum made by title alone would count too
    // much.
    ExecSQL("INSERT INTO TALVO_FIN.TRANSACAO_TITULO_RECEBER (ID_TRANSACAO_LIQUIDACAO, SEQUENCIAL_TITULO_RECEBER)"
            " SELECT 77, 3 FROM DUAL UNION ALL SELECT 78, 3 FROM DUAL");
    ExecSQL("INSERT INTO TALVO_FIN.TRANSACAO_RECEBER_PAGAR (ID_TRANSACAO_LIQUIDACAO, SEQUENCIAL_TITULO_PAGAR)"
            " SELECT 77, 9901 FROM DUAL UNION ALL SELECT 78, 9901 FROM DUAL");
    ExecSQL("INSERT INTO TALVO_FIN.TRANSACAO_BAIXAS_EFETUADAS (ID_TRANSACAO_LIQUIDACAO, SEQUENCIAL_RECEBIMENTO_FATURA)"
            " SELECT 77, 901 FROM DUAL UNION ALL SELECT 77, 901 FROM DUAL UNION ALL SELECT 77, 902 FROM DUAL"
            " UNION ALL SELECT 78, 903 FROM DUAL");
    ExecSQL("INSERT INTO TALVO_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER,"
            " VALOR_LIQUIDO) SELECT 901, 3, 0.5 FROM DUAL UNION ALL SELECT 902, 3, 1000.25 FROM DUAL"
            " UNION ALL SELECT 903, 3, 40 FROM DUAL");

    NaAbaFinanceira([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        ASSERT_TRUE(editor.Financeiro.tbsTituloReceber.TabVisible());
        user.OpenTab(editor.Financeiro.tbsTituloReceber);
        const TDBGrid& grade = editor.Financeiro.view_Titulo_Compensacao;
        EXPECT_EQ(ColumnTexts(grade, "SEQUENCIAL_TITULO_RECEBER"), (QStringList{"3", "4"}));
        // Receipt 901 counts once although it is booked twice: 0,50 + 1.000,25 = 1.000,75.
        // Counting it twice would give 1.001,25, and letting in receipt 903 would add 40. A
        // receivable with no settlement shows 0,00 and not a blank.
        EXPECT_EQ(ColumnTexts(grade, "VALOR_COMPENSADO"), (QStringList{"1.000,75", "0,00"}));
        EXPECT_EQ(ColumnTexts(grade, "VALOR"), (QStringList{"7.480,00", "42.315,90"}));
        user.Screenshot(editor, "Nota_titulos_compensados");
    });
}

TEST_F(Gerador, ANoteOfDeliveredOrdersFallsDueByTheFirstPaymentPlannedForTheirProcessThatIsNotBeforeItsIssue)
{
    // Order 2026/88 of supplier 402 (process 2026/14) delivered by note 101, issued yesterday. Of the payments planned
    // with that supplier, the earliest would fall before the issue, the next 40 days after it; another supplier's
    // payment of the same process does not count.
    ExecSQL("UPDATE TALVO_MAT.NOTA_ENTRADA SET DATA_EMISSAO = TRUNC(SYSDATE) - 1, DATA_ENTRADA = TRUNC(SYSDATE)"
            " WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    ExecSQL("INSERT INTO TALVO_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA,"
            " ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) VALUES (8831, 101, 2026, 88)");
    ExecSQL("INSERT INTO TALVO_MAT.FORMA_PAGAMENTO (CODIGO_FORMA_PAGAMENTO, DESCRICAO, DIAS)"
            " SELECT 881, 'Sinal', -3 FROM DUAL UNION ALL SELECT 882, '40 dias', 40 FROM DUAL"
            " UNION ALL SELECT 883, '10 dias', 10 FROM DUAL UNION ALL SELECT 884, '60 dias', 60 FROM DUAL");
    // With the issue yesterday, the candidates of supplier 402 lie at −4, +59 and +39 days from
    // today. The first is before the issue and drops out, and +39 is the earliest of the rest. It
    // is inserted after +59, so taking the rows in insertion order would give the wrong date.
    ExecSQL("INSERT INTO TALVO_MAT.PAGAMENTO_COMPRA (ID_PAGAMENTO_COMPRA, ANO_PROCESSO, NUMERO_PROCESSO,"
            " CODIGO_FORNECEDOR, CODIGO_FORMA_PAGAMENTO, DATA_VENCIMENTO)"
            " SELECT 8801, 2026, 14, 402, 881, TRUNC(SYSDATE) - 4 FROM DUAL"
            " UNION ALL SELECT 8802, 2026, 14, 402, 884, TRUNC(SYSDATE) + 59 FROM DUAL"
            " UNION ALL SELECT 8803, 2026, 14, 402, 882, TRUNC(SYSDATE) + 39 FROM DUAL"
            " UNION ALL SELECT 8804, 2026, 14, 405, 883, TRUNC(SYSDATE) - 9 FROM DUAL");
    NaAbaFinanceira([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // The date is checked twice: first as the text that the editor's lookup returns, and then
        // as the date on the title that the click opens.
        EXPECT_EQ(editor.BuscaDataVencimentoCondicao(1), FormatDateTime("dd/mm/yyyy", Today() + 39));
        user.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& detalhe) {
            EXPECT_EQ(detalhe.MainTable["DATA_VENCIMENTO"].AsDateTime(), Today() + 39);
            EXPECT_EQ(editor.InsereDataVencimentoTitulo, "S");
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Close(detalhe);
        });
        user.Click(editor.Abas.b_add_vencimento);
    });
}

/// Note 101 as bought from supplier 403, who was paid advance AD-0015 (1.000,00, settled, on purchase order 2026/15)
/// and advance AD-0016 (not settled).
struct Adiantamentos : Gerador {
    // A filled DATA_BAIXA is what makes advance 9801 settled; 9802 has none. Neither title names
    // note 101 yet, so what the tests find attached was attached by the editor.
    void SetUp() override
    {
        Gerador::SetUp();
        ExecSQL("UPDATE TALVO_MAT.NOTA_ENTRADA SET CODIGO_FORNECEDOR = 403 WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
        ExecSQL(
            "INSERT INTO TALVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL,"
            " CODIGO_FORNECEDOR, NUMERO_TITULO, ORIGEM, SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE, DATA_EMISSAO,"
            " DATA_VENCIMENTO, DATA_BAIXA, VALOR) SELECT 9801, 1, 1, 403, 'AD-0015', 'A', 1, 1, TRUNC(SYSDATE) - 30,"
            " TRUNC(SYSDATE) - 25, TRUNC(SYSDATE) - 25, 1000 FROM DUAL UNION ALL SELECT 9802, 1, 1, 403, 'AD-0016',"
            " 'A', 1, 1, TRUNC(SYSDATE) - 10, TRUNC(SYSDATE) + 5, NULL, 800 FROM DUAL");
        ExecSQL("INSERT INTO TALVO_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR, SEQUENCIAL_TITULO_PAGAR,"
                " VALOR_ADIANTAMENTO, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) SELECT 981, 9801, 1000, 2026, 15 FROM DUAL"
                " UNION ALL SELECT 982, 9802, 800, NULL, NULL FROM DUAL");
    }
    // Tells how much of an advance note 101 has used. An advance that was never attached has no
    // rows to add up, and NVL turns that into "0,00" instead of a null.
    static QString Usado(int titulo)
    {
        return FormatFloat("0.00", SelectValue("SELECT NVL(SUM(VALOR_PAGO), 0) FROM TALVO_MAT.VENCIMENTOS_NOTA"
                                               " WHERE SEQUENCIAL_NOTA_ENTRADA = 101 AND SEQUENCIAL_TITULO_PAGAR = :T",
                                               {{"T", titulo}})
                                       .AsFloat());
    }
    // Announces the payable screen that follows the advances dialog, so it must be called after
    // that dialog has been announced. The amount is what the advances leave to pay, here 48.250 −
    // 1.000 = 47.250.
    void AoFimDaTela(Currency valor)
    {
        user.ExpectModal<TF_Titulo_Pagar_Detalhe>([this, valor](TF_Titulo_Pagar_Detalhe& detalhe) {
            EXPECT_EQ(detalhe.MainTable["VALOR"].AsCurrency(), valor);
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Close(detalhe);
        });
    }
};

TEST_F(Adiantamentos, TheSettledAdvanceOfADeliveredOrderIsAttachedByItselfAndTheRestIsOffered)
{
    ExecSQL("INSERT INTO TALVO_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
            "NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR) VALUES (9815, 2026, 15, 'OC-015', 1, 401)");
    // Recording order 2026/15 as delivered by the note is what links the note to advance AD-0015.
    // The editor then attaches that advance without asking, and the dialog has only AD-0016 left
    // to offer.
    ExecSQL("INSERT INTO TALVO_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA,"
            " ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) VALUES (1, 101, 2026, 15)");
    Adiciona([&](TF_Nota_Entrada_Detalhe_Novo&) {
        user.Expect("Atenção! Adiantamento gerado a partir da Ordem de Compra 2026/15 incluído automaticamente.\r"
                    "Título: AD-0015 Valor Compensado: 1000,00");
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento>(
            [&](TF_Nota_Entrada_Detalhe_Titulo_Adiantamento& d) {
                EXPECT_EQ(ColumnTexts(d.DBGrid1, "NUMERO_TITULO"), QStringList{"AD-0016"});
                EXPECT_FALSE(d.DBGrid1["OC"].Visible());
                user.Close(d);
            });
        AoFimDaTela(Currency(47250));
    });
    EXPECT_EQ(Usado(9801), "1000,00");
}

TEST_F(Adiantamentos, AnUnsettledAdvanceStopsTheRunAndThoseBeforeItStayAttached)
{
    Adiciona([&](TF_Nota_Entrada_Detalhe_Novo&) {
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento>(
            [&](TF_Nota_Entrada_Detalhe_Titulo_Adiantamento& d) {
                EXPECT_EQ(ColumnTexts(d.DBGrid1, "NUMERO_TITULO"), (QStringList{"AD-0015", "AD-0016"}));
                EXPECT_TRUE(d.DBGrid1["OC"].Visible());
                user.Screenshot(d);
                user.Expect("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !");
                user.Click(d.SpeedButton1);
                // Both advances are picked at once, the settled one first. AD-0015 is attached
                // before AD-0016 is refused, and the refusal does not undo it, so the dialog stays
                // open showing AD-0016 alone.
                user.PickRows(d.DBGrid1, {{"NUMERO_TITULO", "AD-0015"}, {"NUMERO_TITULO", "AD-0016"}});
                user.Expect("O adiantamento não está liquidado! Efetue a liquidação deste título (AD-0016) para poder "
                            "inclui-lo nos Vencimentos desta Nota!");
                // Its key, as a click, from the grid.
                EXPECT_EQ(d.SpeedButton1.ShownHint(), "Ins");
                user.Press(Qt::Key_Insert);
                EXPECT_TRUE(d.DBGrid1.Focused());
                EXPECT_EQ(ColumnTexts(d.DBGrid1, "NUMERO_TITULO"), QStringList{"AD-0016"});
                user.Close(d);
            });
        AoFimDaTela(Currency(47250));
    });
    // The settled advance is used in full and the refused one not at all, matching the 47.250 that
    // the payable screen proposed.
    EXPECT_EQ(Usado(9801), "1000,00");
    EXPECT_EQ(Usado(9802), "0,00");
}

} // namespace
