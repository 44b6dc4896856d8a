/*
 * Runs the import screen of an NF-e from loading to saving and compares what the save left in the
 * database with exact rows. A test prepares master data by SQL, obtains the screen from the
 * fixture loaded or fully mapped, registers the dialogs and lookups it expects, and then makes the
 * click that raises them; an expectation set after the click comes too late. The checks then read
 * the tables through SqlRows, Scalar or the fixture's row counter, or the screen's in-memory
 * datasets while it is still open. One property test needs no screen and tries the rule on entry
 * and issue dates with generated values.
 */
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchasing/notas/importacao/tests/Amostras.h"

#include "platform/core/Files.h"
#include "purchasing/notas/detalhe/Datas.h"
#include "testing/Paths.h"
#include "testing/Screen.h"
#include "testing/Teclado.h"

#include <QRegularExpression>
#include <rapidcheck/gtest.h>

#include <cmath>

namespace {

// Shared ground of the tests: the sample document, a configuration without automatic taxes, and
// the helpers that bring the screen to a known state. The helpers return a reference to the form
// held by the global F_Nota_Entrada_DE_PARA_Produtos_V3_Novo. That global is empty after a
// successful save, so whatever a test needs from the form must be read before it.
struct Gravacao : ScreenTest {
    // The sample is loaded before the body runs, and the UPDATE happens before a test can create
    // the screen. A test that wants the automatic taxes must therefore set the date itself before
    // it calls Carregada or Mapeada, as AnUnfinishedMappingIsNotSaved does.
    Gravacao() : xml(Amostra("nfe-3-items.xml"))
    {
        // The mapping by hand, of a company without automatic entry taxes; a test that needs them switches them on.
        Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL");
    }

    /// NF-e 1687 mapped in full: its second item to the cement, its third to the spacer that the first already is.
    /// NF-e 1687 shown, with today's entry date.
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& Carregada() { return Carregada(xml); }
    // Company, state and species are set by hand here, and the document is loaded directly instead
    // of being picked by a user. The entry date is today's, which is later than the sample's issue
    // in 2018, so the date rule does not disturb tests about something else. Each call creates a
    // form, so a test can load a second document after saving the first.
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& Carregada(const QString& documento)
    {
        auto& tela = F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.Create();
        tela.CodigoEmpresa = 1;
        tela.UfEmpresa = "SP";
        // Signed as the supplier signs what the test made of it.
        tela.CarregaXML(Reautorizada(documento));
        tela.ExecutaWS("NFE");
        tela.nEspecie = "NFE";
        tela.Show();
        user.TypeAndLeave(tela.edt_Data, FormatDateTime("dd/mm/yyyy", Today()));
        return tela;
    }
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& Mapeada() { return Mapeada(xml); }
    // Adds to Carregada the least that makes the sample ready to save under category 1. Lines are
    // addressed by the value of id_item, not by their position in the grid. Item 1 needs no
    // typing, while item 3 needs both its product and its PIS/COFINS code: without either of them
    // the save is refused. Tests that want another category type it over this one afterwards, and
    // the mapping stays.
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& Mapeada(const QString& documento)
    {
        auto& tela = Carregada(documento);
        user.TypeAndLeave(tela.edt_CategoriaEntrada, "1");
        user.TypeInCell(tela.cxGrid1, {"id_item", 2}, "ProdutoPara", "952");
        user.TypeInCell(tela.cxGrid1, {"id_item", 3}, "ProdutoPara", "951");
        user.TypeInCell(tela.cxGrid1, {"id_item", 3}, "CofinsPara", "70");
        return tela;
    }
    // The argument is pasted after FROM, so it may carry a WHERE clause as well as a table name,
    // as in "TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 1687". It becomes part of the SQL text
    // unquoted, so it is meant for literals written in the tests.
    qint64 Linhas(const QString& tabela) { return Scalar("SELECT COUNT(*) FROM " + tabela).AsInteger(); }

    // Constant, so a test that needs another document changes a copy of it and passes that to
    // Carregada or Mapeada.
    const QString xml;
};

} // namespace

// The full path of a save without obstacles. The figures must agree with each other: the items
// 3290 + 2490 give the 5780 of the note, and so do the two titles of 2890. A change to the sample
// has to be carried through all the expected rows.
TEST_F(Gravacao, AMappedNfeBecomesANoteWithItsItemsItsTitlesAndItsLearnedCodes)
{
    auto& tela = Mapeada();
    user.Expect("Documento 1687 - Dados Importados com sucesso.");
    user.Click(tela.B_Grava);

    // The sequence comes first in the SELECT because its value is not known beforehand: it is cut
    // off the row to find the items and titles, and the rest is compared as one text.
    const QStringList nota = SqlRows(
        "SELECT SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, ESPECIE, SERIE, VALOR_TOTAL, TOTAL_PRODUTOS, SITUACAO, "
        "CHAVE_ACESSO_NFE, IMPORTADA, TIPO_FRETE, UF, TO_CHAR(DATA_EMISSAO, 'DD/MM/YYYY') FROM TALVO_MAT.NOTA_ENTRADA "
        "WHERE NOTA_ENTRADA = 1687");
    // An ASSERT and not an EXPECT, since nota[0] below would be out of range if no note was
    // written.
    ASSERT_EQ(nota.size(), 1);
    const QString chave = nota[0].section('|', 0, 0);
    // The XML's transport says the issuer pays the freight (modality 1): "F".
    EXPECT_EQ(nota[0].section('|', 1),
              "404|NFe|1|5780|5780|A|26180875335849000115550010000016871192213331|1|F|PE|16/08/2018");
    // Items 1 and 3 are one material, and one item of the note.
    EXPECT_EQ(
        SqlRows("SELECT CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO, "
                "CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS, CODIGO_ALMOXARIFADO "
                "FROM TALVO_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                chave + " ORDER BY CODIGO_MATERIAL"),
        (QStringList{"951|5|3290|2102|040|049|70|1", "952|1|2490|2102|040|049|70|1"}));
    // The instalments of the XML, numbered in due-date order.
    EXPECT_EQ(SqlRows("SELECT NUMERO_TITULO, TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY'), VALOR, CODIGO_FORNECEDOR "
                      "FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                      chave + " ORDER BY 1"),
              (QStringList{"1687-1|25/09/2018|2890|404", "1687-2|04/11/2018|2890|404"}));
    // The supplier's codes, learned for its next document.
    EXPECT_EQ(SqlRows("SELECT CODIGO_MATERIAL, CODIGO_MATERIAL_FORNECEDOR FROM TALVO_MAT.MATERIAL_FORNECEDOR "
                      "WHERE CODIGO_FORNECEDOR = 404 ORDER BY 1"),
              (QStringList{"951|880200", "952|880930"}));
    // The supplier's situation 06 is learned as the 70 typed on the line, under the category of
    // the entry. The products above are learned under the supplier instead.
    EXPECT_EQ(SqlRows("SELECT CODIGO_ST_PIS_COFINS_PARA FROM TALVO_MAT.DEPARA_ST_PIS_COFINS "
                      "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1 AND CODIGO_ST_PIS_COFINS_DE = '06'"),
              QStringList{"70"});
    // A successful save closes the form and empties its global. The refused saves further down
    // check the opposite, that the form is still there with the user's mapping.
    EXPECT_FALSE(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo);
}

// Two saves' worth of work in one test: the first document teaches the codes, the second must
// arrive with them filled in, although nothing but the category is typed on it.
TEST_F(Gravacao, TheSuppliersNextDocumentComesWithTheCodesThatTheSaveLearned)
{
    auto& tela = Mapeada();
    // The user takes the items as exempt of IPI, which the category learns under the supplier's situation.
    for (const int item : {1, 2, 3})
        user.TypeInCell(tela.cxGrid1, {"id_item", item}, "IpiPara", "002");
    user.Expect("Documento 1687 - Dados Importados com sucesso.");
    user.Click(tela.B_Grava);
    // Three lines went from 051 to 002, yet one row is expected: a pair that repeats within the
    // document is learned once.
    EXPECT_EQ(SqlRows("SELECT CODIGO_SITUACAO_IPI_DE, CODIGO_SITUACAO_IPI_PARA FROM "
                      "TALVO_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1"),
              QStringList{"051|002"});

    // Its NF-e 1688, as the distribution hands it out: the same items, under the same codes.
    QString proxima = xml;
    // Number and access key have to change together. The key's last digit is its modulo 11 check
    // digit: the final digit of the number has weight 3, so going from 7 to 8 moves the remainder
    // from 10 to 2 and the check digit from 1 to 9. Any other number needs its own check digit.
    proxima.replace("26180875335849000115550010000016871192213331", "26180875335849000115550010000016881192213339")
        .replace("<nNF>1687</nNF>", "<nNF>1688</nNF>");
    auto& outra = Carregada(proxima);
    user.TypeAndLeave(outra.edt_CategoriaEntrada, "1");
    QStringList linhas;
    for (TDataSet& linha : outra.RxMemoryData)
        linhas << linha["ProdutoPara"].AsString() + "|" + linha["IpiPara"].AsString();
    // Sorting makes the comparison independent of the dataset's order. The line without a product
    // goes last, because "|" sorts after the digits.
    linhas.sort();
    // The spacer keeps one code of the supplier, the last one saved; its other item is mapped by hand again.
    EXPECT_EQ(linhas, (QStringList{"951|002", "952|002", "|002"}));
    // The flag is true although one line still has no product, so it does not tell whether every
    // code has been filled in.
    EXPECT_TRUE(outra.MapeamentoCompleto);
}

// Counterpart of the first test, where the quantities of items 1 and 3 were added up to 5. With
// AgruparMaterial ticked on item 3, the saved quantity is that of item 3 alone, while the value is
// still the 3290 of both lines.
TEST_F(Gravacao, ALineThatGroupsItsQuantityGivesTheItemItsOwnQuantity)
{
    auto& tela = Mapeada();
    // Items 1 and 3 are the spacer; the third says how many there are.
    user.ClickCell(tela.cxGrid1, {"id_item", 3}, "AgruparMaterial");
    // Locate moves the dataset to item 3, and the next line reads whatever record is current;
    // hence the ASSERT.
    ASSERT_TRUE(tela.RxMemoryData.Locate({{"id_item", 3}}));
    // Kept in a variable because the form is gone once the save succeeds.
    const double quantidade = tela.RxMemoryData["ProdutoQtde"].AsFloat();
    user.Expect("Documento 1687 - Dados Importados com sucesso.");
    user.Click(tela.B_Grava);
    // The expected text relies on a whole quantity: QString::number writes a decimal point, while
    // SqlRows writes a comma, as in the 1867,5 of a later test.
    EXPECT_EQ(SqlRows("SELECT I.QUANTIDADE, I.VALOR_TOTAL FROM TALVO_MAT.ITEM_ENTRADA I, TALVO_MAT.NOTA_ENTRADA N "
                      "WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 1687 "
                      "AND I.CODIGO_MATERIAL = 951"),
              QStringList{QString::number(quantidade) + "|3290"});
}

// Two IPI amounts live side by side on the item. The document's 240 is kept as VALOR_IPI and
// enters the total, 2490 + 240 = 2730. The credit is worked out from base and rate, 2490 x 10 % =
// 249, with the item's own value standing in for the base that is not given.
TEST_F(Gravacao, AnItemKeepsTheDocumentsIpiAndCreditsTheIpiOfItsBaseAndRate)
{
    // The cement's IPI is 240,00 at 10 %, on a base that the document leaves out.
    QString documento = xml;
    // The search starts at the text nItem="2", so the first hit is the block of the second item,
    // even if item 1 has an identical one.
    const QRegularExpressionMatch naoTributado =
        QRegularExpression("<IPINT>\\s*<CST>51</CST>\\s*</IPINT>").match(documento, documento.indexOf("nItem=\"2\""));
    // Without a match capturedStart() is -1 and there would be no position to replace at, so the
    // test stops here. This is also where a change in the sample's IPI block shows up.
    ASSERT_TRUE(naoTributado.hasMatch());
    // Replaces by position and length rather than by text, so that identical blocks in other items
    // stay as they are.
    documento.replace(naoTributado.capturedStart(), naoTributado.capturedLength(),
                      "<IPITrib><CST>50</CST><pIPI>10.00</pIPI><vIPI>240.00</vIPI></IPITrib>");
    auto& tela = Mapeada(documento);
    user.TypeInCell(tela.cxGrid1, {"id_item", 2}, "IpiPara", "000");
    user.Expect("Documento 1687 - Dados Importados com sucesso.");
    user.Click(tela.B_Grava);
    EXPECT_EQ(SqlRows("SELECT I.VALOR_IPI, I.CREDITA_IPI, I.ALIQUOTA_IPI_NFE, I.BASE_CALCULO_IPI, I.VALOR_IPI_NFE, "
                      "I.VALOR_TOTAL FROM TALVO_MAT.ITEM_ENTRADA I, TALVO_MAT.NOTA_ENTRADA N WHERE "
                      "I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 1687 AND "
                      "I.CODIGO_MATERIAL = 952"),
              QStringList{"240|1|10|2490|249|2730"});
}

// The four tables are written by one save, so a refusal must leave none of them with a row more or
// less. Counting whole tables also catches rows that belong to no note and would escape a query by
// number.
TEST_F(Gravacao, WhatIsRefusedInsideTheSaveLeavesTheDatabaseAsItWas)
{
    // Counted before the screen exists, so the database's own sample rows do not matter.
    const qint64 notas = Linhas("TALVO_MAT.NOTA_ENTRADA"), itens = Linhas("TALVO_MAT.ITEM_ENTRADA"),
                 titulos = Linhas("TALVO_FIN.TITULO_PAGAR"), aprendidos = Linhas("TALVO_MAT.MATERIAL_FORNECEDOR");
    // The mapping comes first and the stock row is deleted afterwards, so that the products are
    // accepted while they are typed and the warehouse is found missing when the note is saved.
    auto& tela = Mapeada();
    // The spacer may not be kept in the warehouse of its line.
    Sql("DELETE FROM TALVO_MAT.ESTOQUE WHERE CODIGO_MATERIAL = 952");
    user.Expect("ATENÇÃO: O almoxarifado 1 não está permitido para o material/produto 952!");
    user.ExpectError("Erro ao importar nota 1687 - ");
    user.Click(tela.B_Grava);
    EXPECT_EQ(Linhas("TALVO_MAT.NOTA_ENTRADA"), notas);
    EXPECT_EQ(Linhas("TALVO_MAT.ITEM_ENTRADA"), itens);
    EXPECT_EQ(Linhas("TALVO_FIN.TITULO_PAGAR"), titulos);
    EXPECT_EQ(Linhas("TALVO_MAT.MATERIAL_FORNECEDOR"), aprendidos);
    // The form stays open after a refusal, and the user can correct the cause and save again.
    EXPECT_TRUE(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo);
}

TEST_F(Gravacao, TheEntryMayNotComeBeforeTheNoteWasIssued)
{
    // NF-e 1687 was issued on 16/08/2018.
    auto& tela = Mapeada();
    // Registered before the date is typed, so it is in place whether leaving the field or clicking
    // the button brings up the message.
    user.Expect("Operação não realizada! Data Entrada não pode ser anterior a Data Emissão.");
    user.TypeAndLeave(tela.edt_Data, "15/08/2018");
    user.Click(tela.B_Grava);
    // The refusal puts the cursor back on the date to correct, even though the button was clicked
    // last.
    EXPECT_TRUE(tela.edt_Data.Focused());
    EXPECT_EQ(Linhas("TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 1687"), 0);

    // The day of issue itself is an entry like any later one.
    user.TypeAndLeave(tela.edt_Data, "16/08/2018");
    // The same form goes on to save once the date is right, which shows that the refusal left
    // nothing behind that blocks a second attempt.
    user.Expect("Documento 1687 - Dados Importados com sucesso.");
    user.Click(tela.B_Grava);
    EXPECT_EQ(Linhas("TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 1687"), 1);
}

// Compares EntradaAntesDaEmissao with the plain rule that only whole days count. With issue at
// 40000.75 (18:00) and entry at 40000.25 (06:00 of the same day), the entry is earlier by the
// clock but not refused; one day less and it is.
RC_GTEST_PROP(DatasDaNota, AnEntryIsRefusedExactlyOnTheDaysBeforeItsIssue,
              (int dia, int diferenca, int hora, int hora2))
{
    // A C++ remainder keeps the sign of its dividend, so the day falls between 20001 and 59999.
    // Adding 24 and taking the remainder again brings the hour into 0 to 23: -5 becomes 19.
    const double emissao = 40000 + dia % 20000 + (hora % 24 + 24) % 24 / 24.0;
    // Built on the floor of the issue date, so that diferenca % 400 is exactly the distance in
    // days, from -399 to 399, whatever the two hours are.
    const double entrada = std::floor(emissao) + diferenca % 400 + (hora2 % 24 + 24) % 24 / 24.0;
    RC_ASSERT(EntradaAntesDaEmissao(TDateTime(entrada), TDateTime(emissao)) == (diferenca % 400 < 0));
    // A date that was not given counts as no violation, on either side: the function refuses only
    // when it has both.
    RC_ASSERT(!EntradaAntesDaEmissao(TDateTime(), TDateTime(emissao)));
    RC_ASSERT(!EntradaAntesDaEmissao(TDateTime(entrada), TDateTime()));
}

// One cent is enough to refuse: 2889.99 + 2890 = 5779.99 against a total of 5780. The value is
// changed directly in the titles' dataset, with the Edit and Post that make it the stored record.
TEST_F(Gravacao, TheTitlesMustMakeTheNotesTotal)
{
    auto& tela = Mapeada();
    tela.RxMTitulos.First();
    tela.RxMTitulos.Edit();
    tela.RxMTitulos["Valor"] = 2889.99;
    tela.RxMTitulos.Post();
    user.Expect("Valor dos Títulos não confere com os itens da nota.");
    user.ExpectError("Erro ao importar nota 1687 - ");
    user.Click(tela.B_Grava);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 1687").AsInteger(), 0);
}

// A line left without one of its mapped codes is refused by the code's own text, with the grid on the code to type.
TEST_F(Gravacao, ALineWithoutAMappedCodeIsRefusedWithTheGridOnIt)
{
    // Carregada and not Mapeada, since item 2 must be left without a product. Item 3 gets its own
    // so that item 2 is the one that stops the save.
    auto& tela = Carregada();
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "1");
    user.TypeInCell(tela.cxGrid1, {"id_item", 3}, "ProdutoPara", "951");
    user.Expect("Existe campo Para do produto que deve ser informado.");
    user.ExpectError("Erro ao importar nota 1687 - ");
    user.Click(tela.B_Grava);
    // The save moves the dataset to the incomplete line as well as focusing the column, so the
    // next key typed lands in the missing cell.
    EXPECT_EQ(tela.RxMemoryData["id_item"].AsInteger(), 2);
    EXPECT_EQ(tela.cxGrid1.FocusedColumn()->FieldName(), "ProdutoPara");

    // The product is now completed and a different code emptied, which shows that the message and
    // the focused column follow the code that is missing.
    user.TypeInCell(tela.cxGrid1, {"id_item", 2}, "ProdutoPara", "952");
    user.TypeInCell(tela.cxGrid1, {"id_item", 3}, "CofinsPara", "");
    user.Expect("Existe campo Para do Pis/Cofins que deve ser informado.");
    user.ExpectError("Erro ao importar nota 1687 - ");
    user.Click(tela.B_Grava);
    EXPECT_EQ(tela.cxGrid1.FocusedColumn()->FieldName(), "CofinsPara");
    EXPECT_EQ(user.Dialogs().back().text, "Existe campo Para do Pis/Cofins que deve ser informado.");
    EXPECT_EQ(Linhas("TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 1687"), 0);
}

TEST_F(Gravacao, AnUnfinishedMappingIsNotSaved)
{
    // Switches the automatic taxes on again, which the fixture's constructor had turned off. A
    // start 30 days ago covers the entry date of today that Carregada types. Both statements must
    // run before the document is loaded.
    Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE) - 30");
    Sql("DELETE FROM TALVO_FIS.PARAMETRO_IMP_ENT_ICMS WHERE UF_ORIGEM = 'PE'");
    auto& tela = Carregada();
    // No ICMS rule for purchases from Pernambuco: the run stops at the first item.
    user.ExpectError("Ocorreu um erro ao buscar as Regras de Impostos de ICMS");
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "1");
    // The second error comes from the save itself: the stop at item 1 happened earlier, when the
    // category was left, and the form remembers it and refuses to write a note of partial items.
    user.ExpectError("1687 - Os itens do documento não foram todos gerados: a geração parou no item 1.");
    user.Click(tela.B_Grava);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 1687").AsInteger(), 0);
}

namespace {

// Lists the shares as "product|commitment|cost object|value", with an empty text for a missing
// code. The filter is lifted first, so the shares of every line are listed and not just those of
// the line in focus. It stays off afterwards, and the loop has moved the dataset's cursor, so a
// caller that reads the dataset next sees a different state from before.
QStringList Partes(TDataSet& distribuicao)
{
    QStringList partes;
    distribuicao.SetFiltered(false);
    for (TDataSet& d : distribuicao)
        partes << d["ProdutoPara"].AsString() + "|" + d["CodigoContaContabil"].AsString() + "|" +
                      d["CodigoObjetoCusto"].AsString() + "|" + d["Valor"].AsString();
    return partes;
}

} // namespace

// The order's lines are worth 300 and 100, so the cement's 2490 is divided 3 to 1: 2490 x 300 /
// 400 = 1867,5 and 2490 x 100 / 400 = 622,5. The first save, without shares, must be refused;
// adding the order then creates them, and the second save writes them.
TEST_F(Gravacao, ADirectApplicationIsSplitByItsOrderAndTheSharesAreSaved)
{
    // The cement is bought for two commitments, three parts to one.
    Sql("UPDATE TALVO_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 952");
    Sql("INSERT INTO TALVO_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
        "CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO, NUMERO_ORDEM, VALOR_TOTAL, ENVIADA, APROVADO) VALUES (7801, "
        "2026, 1601, 1, 404, TRUNC(SYSDATE) - 3, 91601, 400, 1, 'S')");
    Sql("INSERT INTO TALVO_MAT.ITEM_COMPRA (SEQUENCIAL_ITEM_COMPRA, ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, "
        "NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, APROVADO, VALOR_TOTAL) "
        "SELECT 7811, 7811, 2026, 1601, 952, 3, 0, 100, 1, 300 FROM DUAL UNION ALL "
        "SELECT 7812, 7812, 2026, 1601, 952, 1, 0, 100, 1, 100 FROM DUAL");
    // Both requests are of direct application, which the order's lines then take.
    Sql("INSERT INTO TALVO_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, CODIGO_EMPENHO, "
        "CODIGO_OBJETO_CUSTO, TIPO) SELECT 7821, 7811, 4101, 2, 2 FROM DUAL UNION ALL "
        "SELECT 7822, 7812, 4201, NULL, 2 FROM DUAL");
    auto& tela = Mapeada();
    // At this point nothing has been shared out, hence the 0 compared with the item's 2490.
    user.ExpectError("Erro ao importar nota 1687 - 1687 - Valor da Distribuição Financeira 0 não confere com os itens "
                     "da nota. Item:952 = 2490");
    user.Click(tela.B_Grava);

    // The lookup's answer is registered first because the click on the next line opens it at once.
    ExpectLookup("2026/1601");
    user.Click(tela.b_add_ordem);
    EXPECT_EQ(Partes(tela.RxMDistribuicaoCusto), (QStringList{"952|4101|2|1867,5", "952|4201||622,5"}));
    // Reads the record on which Partes left the dataset, the share of commitment 4201. Swapping
    // this check with the one above would read another position.
    EXPECT_EQ(tela.RxMDistribuicaoCusto["ContaContabil"].AsString(), "Fretes");
    user.ClickCell(tela.cxGrid1, {"id_item", 2}, "ProdutoDescricao");
    EXPECT_TRUE(tela.GBDistribuicao.Visible());
    user.Screenshot(tela, "TF_ImportacaoXml_distribuicao");

    user.Expect("Documento 1687 - Dados Importados com sucesso.");
    user.Click(tela.B_Grava);
    EXPECT_EQ(
        SqlRows("SELECT D.CODIGO_MATERIAL, D.CODIGO_EMPENHO, D.CODIGO_OBJETO_CUSTO, D.VALOR, D.CODIGO_ALMOXARIFADO "
                "FROM TALVO_MAT.OBJETO_CUSTO_ITEM_ENTRADA D, TALVO_MAT.NOTA_ENTRADA N "
                "WHERE D.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 1687 "
                "ORDER BY D.CODIGO_EMPENHO"),
        (QStringList{"952|4101|2|1867,5|1", "952|4201||622,5|1"}));
    // The order is delivered, and its items of the cement receive what the note brought.
    EXPECT_EQ(SqlRows("SELECT O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA FROM TALVO_MAT.ORDEM_COMPRA_ENTREGUE O, "
                      "TALVO_MAT.NOTA_ENTRADA N WHERE O.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA "
                      "AND N.NOTA_ENTRADA = 1687"),
              QStringList{"2026|1601"});
    // The order line of 3 pieces has received 1, the quantity that the note brought of the cement.
    EXPECT_EQ(SqlRows("SELECT QUANTIDADE_RECEBIDA FROM TALVO_MAT.ITEM_COMPRA WHERE SEQUENCIAL_ITEM_COMPRA = 7811"),
              QStringList{"1"});
}

// Same order as in the test before, with the request of item 7812 left out. The order's line has
// no commitment to take, and the code that results is looked up and refused like one typed by
// hand.
TEST_F(Gravacao, AnOrderedItemWithoutAPurchaseRequestHasCommitment0WhichIsRefused)
{
    Sql("UPDATE TALVO_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 952");
    Sql("INSERT INTO TALVO_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
        "CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO, NUMERO_ORDEM, VALOR_TOTAL, ENVIADA, APROVADO) VALUES (7801, "
        "2026, 1601, 1, 404, TRUNC(SYSDATE) - 3, 91601, 400, 1, 'S')");
    Sql("INSERT INTO TALVO_MAT.ITEM_COMPRA (SEQUENCIAL_ITEM_COMPRA, ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, "
        "NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, APROVADO, VALOR_TOTAL) "
        "SELECT 7811, 7811, 2026, 1601, 952, 3, 0, 100, 1, 300 FROM DUAL UNION ALL "
        "SELECT 7812, 7812, 2026, 1601, 952, 1, 0, 100, 1, 100 FROM DUAL");
    // One request only: the other item was ordered without one.
    Sql("INSERT INTO TALVO_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, CODIGO_EMPENHO, "
        "CODIGO_OBJETO_CUSTO, TIPO) VALUES (7821, 7811, 4101, 2, 2)");
    auto& tela = Mapeada();
    user.ExpectError("Conta Contábil não existe!");
    ExpectLookup("2026/1601");
    user.Click(tela.b_add_ordem);
    // The request's commitment takes its share; the other share stops at its code, and no share goes without one.
    const QStringList partes = Partes(tela.RxMDistribuicaoCusto);
    // Looks for single rows instead of comparing the whole list, and prints the list when a check
    // fails, so that the shares actually made can be seen.
    EXPECT_TRUE(partes.contains("952|4101|2|1867,5")) << partes.join(' ').toStdString();
    EXPECT_FALSE(partes.contains("952|||622,5")) << partes.join(' ').toStdString();
}

// Products of seven-digit codes whose first six digits agree are two products: each must be shared out in full, and
// the refusal names the product whole.
TEST_F(Gravacao, EachDirectApplicationProductOfALongCodeIsSharedOutOnItsOwn)
{
    // The products are new, so they need everything a line asks for: the material itself as direct
    // application, a conversion for the unit UN with factor 1, and an active stock row in
    // warehouse 1, without which the save refuses the material.
    for (const char* codigo : {"2000951", "2000952"}) {
        Sql(QString("INSERT INTO TALVO_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, TIPO_MATERIAL, "
                    "CODIGO_ALMOXARIFADO, APLICACAO_DIRETA, SITUACAO) VALUES (%1, 'Kit cirúrgico %1', 'UN', 'C', 1, 1, "
                    "'D')")
                .arg(codigo));
        Sql(QString("INSERT INTO TALVO_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, "
                    "FATOR_CONVERSAO) VALUES (%1, 'UN', 1)")
                .arg(codigo));
        Sql(QString("INSERT INTO TALVO_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (%1, 1, 1)")
                .arg(codigo));
    }
    auto& tela = Carregada();
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "1");
    for (const auto& [item, produto] : {std::pair{1, "2000951"}, {2, "2000952"}, {3, "2000951"}})
        user.TypeInCell(tela.cxGrid1, {"id_item", item}, "ProdutoPara", produto);
    user.TypeInCell(tela.cxGrid1, {"id_item", 3}, "CofinsPara", "70");
    // The whole note, 3290 of the one and 2490 of the other, shared out to the second product alone.
    user.ClickCell(tela.cxGrid1, {"id_item", 2}, "ProdutoDescricao");
    user.Click(tela.BIncluirDistribuicao);
    // The values are chosen so that a wrong comparison would pass: 5780 is the sum of both
    // products, so checking just the total, or matching products by their first six digits,
    // 200095, would accept the note. Compared in full, 2000951 has a share of 0 against 3290.
    user.TypeInCell(tela.grdDistribuicao, 0, "CodigoContaContabil", "4101");
    user.TypeInCell(tela.grdDistribuicao, 0, "Valor", "5780");
    user.Press(Qt::Key_Return);
    user.ExpectError("Erro ao importar nota 1687 - 1687 - Valor da Distribuição Financeira 0 não confere com os itens "
                     "da nota. Item:2000951 = 3290");
    user.Click(tela.B_Grava);
    EXPECT_EQ(Linhas("TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 1687"), 0);
}

// Codes are checked when they are typed, and the value when the share is posted. The commitment
// and the cost object are each refused once, and then a valid commitment brings its description
// along.
TEST_F(Gravacao, ASharesCodesMustExistAndItsValueBeGiven)
{
    Sql("UPDATE TALVO_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 952");
    auto& tela = Mapeada();
    user.ClickCell(tela.cxGrid1, {"id_item", 2}, "ProdutoDescricao");
    user.Click(tela.BIncluirDistribuicao);
    EXPECT_TRUE(tela.grdDistribuicao.IsInColumn("CodigoContaContabil"));
    user.ExpectError("Conta Contábil não existe!");
    user.TypeInCell(tela.grdDistribuicao, 0, "CodigoContaContabil", "9999");
    user.Press(Qt::Key_Escape);
    user.Press(Qt::Key_Escape);
    user.ExpectError("Objeto de Custo não existe!");
    user.TypeInCell(tela.grdDistribuicao, 0, "CodigoObjetoCusto", "77");
    user.Press(Qt::Key_Escape);
    user.Press(Qt::Key_Escape);
    user.TypeInCell(tela.grdDistribuicao, 0, "CodigoContaContabil", "4101");
    user.Press(Qt::Key_Return);
    EXPECT_EQ(tela.RxMDistribuicaoCusto["ContaContabil"].AsString(), "Compra de Gado e Insumos");
    // A share of a commitment needs its value.
    tela.RxMDistribuicaoCusto.Edit();
    tela.RxMDistribuicaoCusto["Valor"] = 0;
    try {
        // Posted straight on the dataset, so the rule is seen to belong to the data and not to the
        // grid. ADD_FAILURE catches the case in which no exception comes, and lets the test go on
        // to the cleanup below.
        tela.RxMDistribuicaoCusto.Post();
        ADD_FAILURE() << "a share without value was posted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QString("É necessário informar o Valor! "));
    }
    // The refused post leaves the record in editing; Cancel drops the zero value before the share
    // is deleted.
    tela.RxMDistribuicaoCusto.Cancel();
    user.Click(tela.BExcluirDistribuicao);
    EXPECT_TRUE(tela.RxMDistribuicaoCusto.IsEmpty());
}

// A line's shares are added and removed by the keyboard: Tab reaches both buttons.
TEST_F(Gravacao, ASharesButtonsAreReachedByTheKeyboard)
{
    Sql("UPDATE TALVO_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 952");
    auto& tela = Mapeada();
    user.ClickCell(tela.cxGrid1, {"id_item", 2}, "ProdutoDescricao");
    Teclado teclado(user);
    // The order of the two stops is part of the test: going on from the delete button, Tab must
    // still reach the add button, which then has the focus for the space bar.
    teclado.TabAte(tela.BExcluirDistribuicao);
    teclado.TabAte(tela.BIncluirDistribuicao);
    user.Press(Qt::Key_Space);
    EXPECT_TRUE(tela.grdDistribuicao.IsInColumn("CodigoContaContabil"));
    // In the grid, its menu's keys delete and add a share.
    user.Press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(tela.RxMDistribuicaoCusto.IsEmpty());
    user.Press(Qt::Key_Insert);
    EXPECT_EQ(tela.RxMDistribuicaoCusto.RecordCount(), 1);
    // The new share carries the product of the line in focus without being typed, which is what
    // ties it to that line.
    EXPECT_EQ(tela.RxMDistribuicaoCusto["ProdutoPara"].AsString(), "952");
}

TEST_F(Gravacao, ASharesLookUpsOfferWhatTheMaterialsGroupAndTheUserMayTake)
{
    // Puts the cement into group 1 of family 87, whose settings the cases below rewrite one after
    // the other.
    Sql("UPDATE TALVO_MAT.MATERIAL SET APLICACAO_DIRETA = 1, CODIGO_FAMILIA = 87, CODIGO_GRUPO = 1 "
        "WHERE CODIGO_MATERIAL = 952");
    Sql("INSERT INTO TALVO_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME) VALUES (87, 1, 'Materiais cirúrgicos')");
    Sql("INSERT INTO TALVO_MAT.GRUPO_OBJETO_EMPENHO (CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_EMPENHO) "
        "SELECT 87, 1, 4201 FROM DUAL UNION ALL SELECT 87, 1, 3101 FROM DUAL");
    auto& tela = Mapeada();
    user.ClickCell(tela.cxGrid1, {"id_item", 2}, "ProdutoDescricao");
    user.Click(tela.BIncluirDistribuicao);
    // Only budget items of expenses or of non-operating results, and active ones.
    struct Caso {
        const char* grupo;
        std::vector<Variant> oferecidas;
    };
    // From narrow to wide. A commitment on the group itself is offered alone. Without one, the
    // commitments linked to the group count: of 4201 and 3101 just 4201 is left, as 3101 is not of
    // an offered kind. With all accounts allowed the links no longer limit the choice, and 4101
    // and 5101 appear too.
    const Caso casos[] = {
        {"CODIGO_EMPENHO = 4101, PERMITE_TODAS_CONTAS_CONSUMO = 0", {4101}},
        {"CODIGO_EMPENHO = NULL, PERMITE_TODAS_CONTAS_CONSUMO = 0", {4201}},
        {"CODIGO_EMPENHO = NULL, PERMITE_TODAS_CONTAS_CONSUMO = 1", {4101, 4201, 5101}},
    };
    for (const Caso& caso : casos) {
        Sql(QString("UPDATE TALVO_MAT.GRUPO SET ") + caso.grupo + " WHERE CODIGO_FAMILIA = 87");
        // The first argument is the full set that the lookup must offer, the second the one to
        // pick. Picking the last one changes the share's code from case to case, so the check
        // below cannot pass on a leftover value.
        ExpectLookupAmong(caso.oferecidas, caso.oferecidas.back());
        user.ClickCellButton(tela.grdDistribuicao, 0, "CodigoContaContabil");
        EXPECT_EQ(tela.RxMDistribuicaoCusto["CodigoContaContabil"].AsString(), caso.oferecidas.back().AsString())
            << caso.grupo;
    }
    Sql("UPDATE TALVO_GER.EMPENHO SET ATIVO = 0 WHERE CODIGO_EMPENHO = 5101");
    // 5101 disappears once it is inactive. Picking 4101 also prepares the next part, because the
    // cost objects offered depend on the share's commitment.
    ExpectLookupAmong({4101, 4201}, 4101);
    user.ClickCellButton(tela.grdDistribuicao, 0, "CodigoContaContabil");

    // The ledger account 4101 has two cost objects of its own; the user may charge only the active ones.
    Sql("INSERT INTO TALVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) "
        "SELECT 2, 2 FROM DUAL UNION ALL SELECT 2, 3 FROM DUAL");
    ExpectLookupAmong({2, 3}, 3);
    user.ClickCellButton(tela.grdDistribuicao, 0, "CodigoObjetoCusto");
    EXPECT_EQ(tela.RxMDistribuicaoCusto["ObjetoCusto"].AsString(), "Administração");
    Sql("UPDATE TALVO_GER.OBJETO_CUSTO SET ATIVO = 0 WHERE CODIGO_OBJETO_CUSTO = 3");
    ExpectLookupAmong({2}, 2);
    user.ClickCellButton(tela.grdDistribuicao, 0, "CodigoObjetoCusto");
    // Nor those that are not linked to the user.
    Sql("DELETE FROM TALVO_GER.OBJETO_CUSTO_FUNCIONARIO WHERE CODIGO_OBJETO_CUSTO = 2");
    // Of the two cost objects one is now inactive and the other not linked to the user, so the
    // list is empty and nothing is picked.
    ExpectLookupAmong({}, Variant());
    user.ClickCellButton(tela.grdDistribuicao, 0, "CodigoObjetoCusto");
}

// Category 3 carries a commitment and a cost object for freight, from which the save makes a share
// of its own. If a refused save left that share in the dataset, the next attempt would add another
// one.
TEST_F(Gravacao, AFailedSaveTakesBackTheFreightShareThatItAdded)
{
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET EMPENHO_FRETE = 4201, OBJETO_CUSTO_FRETE = '3' "
        "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 3");
    auto& tela = Mapeada();
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
    tela.RxMTitulos.First();
    tela.RxMTitulos.Edit();
    tela.RxMTitulos["Valor"] = 2889.99;
    tela.RxMTitulos.Post();
    // Twice, because one attempt would not show shares piling up. Partes lifts the filter, so an
    // empty list means that no line has a share left.
    for (int vez = 0; vez < 2; ++vez) {
        user.Expect("Valor dos Títulos não confere com os itens da nota.");
        user.ExpectError("Erro ao importar nota 1687 - ");
        user.Click(tela.B_Grava);
        EXPECT_TRUE(Partes(tela.RxMDistribuicaoCusto).isEmpty());
    }
    // With the title back at 2890 the total is right again. The single row expected below proves
    // that neither of the two failed attempts contributed a share.
    tela.RxMTitulos.First();
    tela.RxMTitulos.Edit();
    tela.RxMTitulos["Valor"] = 2890;
    tela.RxMTitulos.Post();
    user.Expect("Documento 1687 - Dados Importados com sucesso.");
    user.Click(tela.B_Grava);
    // One share of the whole freight, on the category's commitment and cost object.
    EXPECT_EQ(SqlRows("SELECT D.CODIGO_MATERIAL, D.CODIGO_EMPENHO, D.CODIGO_OBJETO_CUSTO, D.VALOR "
                      "FROM TALVO_MAT.OBJETO_CUSTO_ITEM_ENTRADA D, TALVO_MAT.NOTA_ENTRADA N "
                      "WHERE D.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 1687"),
              QStringList{"951|4201|3|5780"});
}

// Category 6 is made to require a cattle order, and the order's total equals the note's 5780. What
// is checked is the link between the two, written under the note's sequence.
TEST_F(Gravacao, TheCattleOrdersGoWithTheNote)
{
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET EXIGE_ORDEM_COMPRA_ANIMAIS = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 6");
    Sql("INSERT INTO TALVO_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, DATA_EMISSAO, VALOR_TOTAL) "
        "VALUES (7901, TRUNC(SYSDATE), 5780)");
    auto& tela = Mapeada();
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "6");
    ExpectLookup(7901);
    user.Click(tela.btnAdicionaOcAnimais);
    EXPECT_EQ(tela.RxMemoryOcAnimais.RecordCount(), 1);
    user.Expect("Documento 1687 - Dados Importados com sucesso.");
    user.Click(tela.B_Grava);
    EXPECT_EQ(SqlRows("SELECT G.ID_ORDEM_COMPRA_GADO FROM TALVO_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO G, "
                      "TALVO_MAT.NOTA_ENTRADA N WHERE G.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA "
                      "AND N.NOTA_ENTRADA = 1687"),
              QStringList{"7901"});
}

// The contract belongs to company 1 and supplier 404, the same as the note's. The due date is
// compared as a distance from SYSDATE, so the expected 30 does not depend on the day on which the
// test runs.
TEST_F(Gravacao, AnExpenseContractIsWrittenOnTheNote)
{
    Sql("INSERT INTO TALVO_FIN.CONTRATO (ID_CONTRATO, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DESCRICAO) "
        "VALUES (7902, 1, 404, 'Implantes')");
    auto& tela = Mapeada();
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "5");
    user.TypeAndLeave(tela.edtContrato, "7902");
    tela.edtDataVencimento.SetDate(Today() + 30);
    user.Expect("Documento 1687 - Dados Importados com sucesso.");
    user.Click(tela.B_Grava);
    EXPECT_EQ(SqlRows("SELECT ID_CONTRATO, VENCIMENTO_PARCELA - TRUNC(SYSDATE) FROM TALVO_MAT.NOTA_ENTRADA "
                      "WHERE NOTA_ENTRADA = 1687"),
              QStringList{"7902|30"});
}

// Another workstation books the note while this one maps it: the save finds it booked and writes nothing, and were
// both to pass that check at once, the table's key refuses the second.
TEST_F(Gravacao, ANoteBookedElsewhereWhileItWasMappedIsNotBookedAgain)
{
    const QString chave = "26180875335849000115550010000016871192213331";
    // The order matters here: the rival note is inserted after the mapping, so the document was
    // still free when it was loaded and the save has to look again.
    auto& tela = Mapeada();
    const qint64 notas = Linhas("TALVO_MAT.NOTA_ENTRADA");
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SITUACAO, "
        "DATA_ENTRADA, CHAVE_ACESSO_NFE) VALUES (9387, 1, 1687, 'A', TRUNC(SYSDATE), :C)",
        {{"C", chave}});
    user.ExpectError("Erro ao importar nota 1687 - Uma nota de entrada com esta chave de acesso já existe cadastrada "
                     "no sistema\n\nDocumento: 1687\nData de Entrada: " +
                     FormatDateTime("dd/mm/yyyy", Today()) + "\nChave de Acesso: " + chave);
    user.Click(tela.B_Grava);
    // The one additional row is the rival inserted above; the save contributed none.
    EXPECT_EQ(Linhas("TALVO_MAT.NOTA_ENTRADA"), notas + 1);
    EXPECT_TRUE(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo);

    // Sequence and company both differ from the row already there, so the access key alone is what
    // the constraint refuses: the same document cannot be booked under another company either.
    EXPECT_ERROR(Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, "
                     "CHAVE_ACESSO_NFE) VALUES (9388, 2, 1687, :C)",
                     {{"C", chave}}),
                 "ORA-00001: unique constraint (TALVO_MAT.UK_NOTA_ENTRADA_CHAVE) violated");
}
