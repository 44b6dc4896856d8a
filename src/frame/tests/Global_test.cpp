/*
 * Runs the frame's free functions against the test database and its screens: starting a session
 * from hand-over rows, looking up single values, rewriting SQL text, checking rights, approving
 * boletos, logging and joining PDF files. A test first puts its rows in with Sql, then calls the
 * function and compares what comes back. Where a function speaks to the user, the message is
 * announced with user.Expect before the call that shows it. LoginAs changes the user in the middle
 * of a test, so the answers after it belong to another account than those before.
 */
#include "frame/Consultas.h"
#include "frame/Library.h"
#include "frame/U_DataModule_Library.h"
#include "platform/core/Desktop.h"
#include "platform/core/Event.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "platform/print/Report.h"
#include "testing/Pdf.h"
#include "testing/Screen.h"

using Values = std::vector<Variant>;
using Global = ScreenTest;

// Rows whose name starts with *BDE* become parameters of the default database, without that
// prefix. They are sorted by N_VALUE and not by insertion: LANGUAGE carries 1 and so comes before
// DEFAULT COMPANY with 2.
TEST_F(Global, TakesTheHandOverRowsAndFollowsThem)
{
    Sql("INSERT INTO TALVO.TALVO_SESSION (NAME, C_VALUE, N_VALUE) "
        "SELECT '*BDE*DEFAULT COMPANY', '2', 2 FROM DUAL UNION ALL SELECT '*BDE*LANGUAGE', '3', 1 FROM DUAL UNION ALL "
        "SELECT 'OUTRO', 'x', 3 FROM DUAL");
    StartLibrary(&DatabaseSession());

    EXPECT_EQ(DefaultDatabase().Params, QStringList({"LANGUAGE=3", "DEFAULT COMPANY=2"}));
    // Starting the library uses up the rows it takes; OUTRO lacks the prefix and stays.
    EXPECT_EQ(SelectColumn("SELECT NAME FROM TALVO.TALVO_SESSION"), Values{"OUTRO"});
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.ActiveLanguage(), English);
    EXPECT_EQ(EmpresaAtual(), 2);

    // Switching the company changes what EmpresaAtual reports, but a connection opened afterwards
    // still answers 2, the company that was handed over.
    DataModule_Library->SetEmpresa(1);
    TDatabase second;
    AbreSegundaConexao(second);
    EXPECT_EQ(EmpresaAtual(), 1);
    EXPECT_EQ(SelectValue("SELECT TALVO.PKG_TALVO.GET_EMPRESA FROM DUAL", {}, second), 2);
}

TEST_F(Global, AFailingRoleDoesNotShowItsPassword)
{
    // Without the grant, setting the role fails in the database, and that error is what reaches
    // the user.
    Sql("REVOKE TALVO_USER FROM ADMIN");
    WriteSetting("Banco", "SenhaRole", "segredo");
    try {
        PreparaSessao(DefaultDatabase(), 1);
        // Reached only if PreparaSessao did not throw; without it the test would pass with nothing
        // checked.
        FAIL();
    } catch (const EDatabaseError& error) {
        // The role's name must stay in the message, so that the failure can be understood, while
        // the password must not.
        EXPECT_CONTAINS(error.Message(), "TALVO_USER");
        EXPECT_FALSE(error.Message().contains("segredo"));
    }
}

TEST_F(Global, ReadsSingleValues)
{
    EXPECT_EQ(BuscaCampo("TALVO_FIN.BANCO", "NOME", "CODIGO_BANCO", 237), "Bradesco");
    // The extra condition narrows the key and does not replace it: 237 is Bradesco, so asking for
    // the name Itaú as well finds no row and gives Null.
    EXPECT_EQ(BuscaCampo("TALVO_FIN.BANCO", "NOME", "CODIGO_BANCO", 237, "NOME = :NOME OR 1 = 0", {{"NOME", "Itaú"}}),
              Null);
    // The value is compared as plain text. Pasted into the statement, its OR would match rows and
    // return a name.
    EXPECT_EQ(BuscaCampo("TALVO_FIN.BANCO", "NOME", "NOME", "' OR '1' = '1"), Null);
    // Several fields come back from one row, read by name in either letter case. The result is
    // dereferenced unchecked, so the row has to exist.
    EXPECT_EQ((*BuscaCampos("TALVO_FIN.BANCO", "NOME, CODIGO_BANCO", "NOME", "Itaú"))["codigo_banco"], 341);

    EXPECT_EQ(LeConfiguracao("calculo_mora"), "METODO_A");
    // A setting that is not there is an error, not an empty value.
    EXPECT_THROW(LeConfiguracao("NADA"), EDatabaseError);
    EXPECT_ERROR(ProximoSequencial("TALVO.SQ_NADA"), "Sequence TALVO.SQ_NADA não existe!");
    // Parameters go in and come out by name: DOBRO enters as 0 and returns as 2 * 21 = 42.
    EXPECT_EQ(ExecutaBloco("BEGIN :DOBRO := 2 * :VALOR; END;", {{"VALOR", 21}, {"DOBRO", 0}})["DOBRO"], 42);

    EXPECT_EQ(NomeBancoDados(), "JATOBA");
    EXPECT_EQ(RamoAtividadeEmpresa(1), "FRIG");
    // The last number is padded to two digits, 3 to 03.
    EXPECT_EQ(FormataNumeroTituloReceber(1, "4810", 3), "4810-03");
    EXPECT_TRUE(EntidadeAtiva(5104));
    EXPECT_FALSE(EntidadeAtiva(5109));
}

TEST_F(Global, KeepsAKeyListForItsScope)
{
    // COUNT of a column skips nulls, so the three digits tell how many keys were stored as number,
    // date and text, over all lists in the table.
    const QString count = "SELECT COUNT(NUMERO) || COUNT(DATA) || COUNT(CARACTER) FROM TALVO.CLAUSULA_IN";
    GravaClausulaIn(1, 7);
    GravaClausulaIn(2, "left over");
    {
        ClausulaIn list{2, {1, 2.5, Today(), "A"}};
        // Three numbers are the 7 of list 1 plus 1 and 2.5; then one date and one text. The text
        // left over in list 2 must have been cleared, or the last digit would be 2.
        EXPECT_EQ(SelectValue(count), "311");
        // A key is stored in the column of its type, and Null has none to choose.
        EXPECT_ERROR(GravaClausulaIn(2, Null), "Tipo de dado inválido!");
    }
    // Leaving the scope empties list 2 alone; the 7 of list 1 is what remains.
    EXPECT_EQ(SelectValue(count), "100");
}

// A section lies between (I) and (F) marks while it is on, and inside one comment with (R) marks
// while it is off. UM occurs twice and must be switched in both places; DOIS starts off; TRES does
// not occur and is ignored.
TEST_F(Global, SwitchesSectionsOfAStatement)
{
    const QString sql = "SELECT NOME FROM TALVO_FIN.BANCO WHERE 1 = 1 /*UM(I)*/ AND CODIGO_BANCO = :BANCO /*UM(F)*/\n"
                        "/*UM(I)*/ AND :BANCO > 0 /*UM(F)*/ /*DOIS(R) AND NOME = ::NOME DOIS(R)*/";
    TQuery query{sql};
    HabilitaTrechoSQL(query, {"UM", "DOIS", "TRES"}, false);
    // Inside the comment :BANCO must no longer count as a parameter, or the query would still ask
    // for its value when it opens.
    EXPECT_FALSE(query.HasParam("BANCO"));
    EXPECT_GT(query.Reopen().RecordCount(), 1);

    HabilitaTrechoSQL(query, {"UM"}, true);
    // Switching back on restores the text to the letter, which also shows that DOIS, already off,
    // was not wrapped a second time.
    EXPECT_EQ(query.SQL(), sql);
}

TEST_F(Global, ATitleClickOrdersTheQueryByItsColumn)
{
    const auto primeiro = [](TQuery& query) { return query["CODIGO_BANCO"].AsInteger(); };
    TQuery query{"SELECT CODIGO_BANCO FROM TALVO_FIN.BANCO WHERE CODIGO_BANCO > :MINIMO"};
    // The limit 0 is meant to let through the whole table, since the expected first rows come from
    // a MIN and MAX without any limit.
    query.Reopen({{"MINIMO", 0}});
    const int menor = SelectValue("SELECT MIN(CODIGO_BANCO) FROM TALVO_FIN.BANCO").AsInteger();
    const int maior = SelectValue("SELECT MAX(CODIGO_BANCO) FROM TALVO_FIN.BANCO").AsInteger();

    // Without a mode the call orders ascending. The query is wrapped as a subselect, so the
    // ordering does not depend on how the inner statement ends.
    OrdenaPorTitulo(query, "CODIGO_BANCO");
    EXPECT_TRUE(query.SQL().startsWith("SELECT * FROM (SELECT CODIGO_BANCO"));
    EXPECT_EQ(primeiro(query), menor);
    // The first alternating click after the plain ordering still gives ascending; the second turns
    // to descending and the third back again.
    for (const auto& [clique, esperado] : {std::pair{1, menor}, {2, maior}, {3, menor}}) {
        OrdenaPorTitulo(query, "CODIGO_BANCO", OrdemTitulo::Alterna);
        EXPECT_EQ(primeiro(query), esperado) << "click " << clique;
    }
    // Four orderings leave one wrapper and one ORDER BY: the clause is replaced, not nested deeper
    // with each click.
    EXPECT_EQ(query.SQL().count("/* Clausula ORDER BY */"), 1);
    EXPECT_EQ(query.SQL().count("SELECT * FROM ("), 1);
    EXPECT_TRUE(query.SQL().endsWith("ORDER BY \"CODIGO_BANCO\" ASC /* ORDER ASC */"));
    // Rewriting the statement must carry the parameter's value along, or the reopened query would
    // lose its limit.
    EXPECT_EQ(query.Param("MINIMO"), 0);
}

TEST_F(Global, RightsFollowTheUser)
{
    EXPECT_TRUE(UsuarioPode("CANCELAR_PEDIDO"));
    // With the right granted this returns without a message; an unexpected one would have no
    // user.Expect to meet it.
    VerificaPermissaoCTe();

    LoginAs("VENDAS");
    user.Expect("Sem permissão!");
    // The message is shown first, then EAbort leaves the caller, so code after the check does not
    // run.
    EXPECT_THROW(ExigeDireito("CANCELAR_PEDIDO", "Sem permissão!"), EAbort);
    user.Expect("O seu Usuário não tem Permissão para Manifestar um CTe");
    EXPECT_THROW(VerificaPermissaoCTe(), EAbort);
}

TEST_F(Global, SeesTheRolesGrantedToTheUser)
{
    Sql("CREATE ROLE TALVO_ADMIN");
    Sql("CREATE ROLE TALVO_SUPORTE");
    Sql("GRANT TALVO_ADMIN TO ADMIN");
    Sql("GRANT TALVO_SUPORTE TO FINANCEIRO");
    EXPECT_TRUE(UsuarioPossuiRole("TALVO_ADMIN"));
    EXPECT_FALSE(UsuarioPossuiRole("TALVO_SUPORTE"));
    // A role that does not exist is simply not held, and raises no error.
    EXPECT_FALSE(UsuarioPossuiRole("NAO_EXISTE"));

    // Both answers turn round with the login, so they cannot be remembered from the previous user.
    LoginAs("FINANCEIRO");
    EXPECT_TRUE(UsuarioPossuiRole("TALVO_SUPORTE"));
    EXPECT_FALSE(UsuarioPossuiRole("TALVO_ADMIN"));
}

// The switch is per company and per origin: it is on for orders of company 1 alone. Entity 5105 is
// exempt, entity 0 stands for none and so has no exemption, and both company 2 and the origin
// ROMANEIO stay off.
TEST_F(Global, ConsultsTheTaxOfficeByOriginUnlessTheEntityIsExempt)
{
    Sql("UPDATE TALVO_VEN.PARAMETROS SET CONSULTAR_SEFAZ_PEDIDO = 1 WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE TALVO_VEN.ENTIDADE SET IGNORAR_CONSULTA_SEFAZ = 1 WHERE ID_ENTIDADE = 5105");
    EXPECT_TRUE(ConsultaSefazHabilitada("PEDIDO", 5104));
    EXPECT_TRUE(ConsultaSefazHabilitada("PEDIDO", 0));
    EXPECT_FALSE(ConsultaSefazHabilitada("PEDIDO", 5105));
    EXPECT_FALSE(ConsultaSefazHabilitada("PEDIDO", 5104, 2));
    EXPECT_FALSE(ConsultaSefazHabilitada("ROMANEIO", 5104));
}

TEST_F(Global, SaysWhyACategoryCannotBeUsed)
{
    // Category 0 means none was chosen and passes without a message.
    EXPECT_TRUE(CategoriaPedidoAtiva(0));
    EXPECT_TRUE(CategoriaPedidoAtiva(1));
    user.Expect("Atenção! Esta categoria está desativada!");
    EXPECT_FALSE(CategoriaPedidoAtiva(9));
    user.Expect("Categoria não cadastrada!");
    EXPECT_FALSE(CategoriaPedidoAtiva(77));
}

TEST_F(Global, BoletosWaitForApprovalAndForTheInvoice)
{
    Sql("INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) VALUES (3, 90001)");
    // The title is linked to note 90001, but no e-document exists for it yet, so there is no
    // transmission to wait for.
    EXPECT_TRUE(PermiteImprimirBoletoNota(90001));

    Sql("INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SEQUENCIAL_NOTA, TIPO_DOCUMENTO, SITUACAO, FORMA_EMISSAO) "
        "VALUES (90001, 90001, 1, 'D', 1)");
    user.Expect("ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !");
    EXPECT_FALSE(PermiteImprimirBoletoNota(90001));

    // The e-document is still in situation D here, yet the message expected is the one about the
    // missing approval, so that check comes first.
    Sql("DELETE FROM TALVO_FIN.HOMOLOGACAO_BOLETO");
    user.Expect("para a conta \" 15230-7 \", espécie de cobrança 00001 e não será possível");
    EXPECT_FALSE(PermiteImprimirBoletoNota(90001));
}

TEST_F(Global, TheAuditLogNeverFails)
{
    RegistraLogAuditoria("Nota 12 virou 13", "update", "F_Nota");
    // A form name of 500 characters does not fit the log. The call must swallow the failure, and
    // the row is missing from the result below.
    RegistraLogAuditoria("Longa demais", "update", RepeteTexto("F", 500));
    EXPECT_EQ(SelectColumn("SELECT USUARIO || ' ' || FORM || ' ' || OBSERVACAO FROM TALVO.LOG_TALVO"),
              Values{"ADMIN F_Nota Nota 12 virou 13"});
}

TEST_F(Global, AnIntegrationNeedsItsResourceAndAnAddress)
{
    SqlScript(
        "INSERT INTO TALVO_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL) VALUES (901, 'API Balança', 'http://127.0.0.1');"
        "INSERT INTO TALVO_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) VALUES (901, 901, 'Pesagem');");
    // The API is found by part of its name, the resource by its whole name, both in either letter
    // case: balança matches API Balança, while Pesa does not match Pesagem.
    EXPECT_TRUE(ExisteIntegracaoApi("balança", "PESAGEM"));
    EXPECT_FALSE(ExisteIntegracaoApi("balança", "Pesa"));
    Sql("UPDATE TALVO_MAT.INTEGRACAO_API SET URL = NULL");
    EXPECT_FALSE(ExisteIntegracaoApi("balança", "PESAGEM"));
}

TEST_F(Global, JoinsPdfFilesInsideTheTemporaryFolder)
{
    Report("Uma página").SavePdf(TestPath("uma.pdf"));
    // The folder part of the proposed name is dropped, so ../boletos.pdf cannot leave the
    // temporary folder. The same file given twice counts twice, hence two pages.
    const QString joined = JuntaArquivosPDF({TestPath("uma.pdf"), TestPath("uma.pdf")}, "../boletos.pdf");
    EXPECT_EQ(joined, TempFolder() + "boletos.pdf");
    EXPECT_EQ(PdfReader::FromFile(joined).PageCount(), 2);
    // With nothing to join there is no file, and the empty name tells the caller so.
    EXPECT_EQ(JuntaArquivosPDF({}, "nada.pdf"), "");
    EXPECT_FALSE(AbreArquivo(TestPath("nada.pdf")));
}

TEST_F(Global, APdfThatTheDesktopCannotOpenOrPrintIsShownInThePreview)
{
    struct : Desktop {
        void Open(const QString& target) override { throw EInOutError("Sem programa para " + target); }
        void PrintFile(const QString&, const QString&) override { throw EInOutError("Sem impressora"); }
    } bare;
    // Puts the failing desktop in place until the test ends. It is declared after bare, so the
    // former desktop is back before bare is destroyed.
    const Temporarily desktop{Desktop::Current, static_cast<Desktop*>(&bare)};
    Report("Uma página").SavePdf(TestPath("uma.pdf"));
    const QString joined = JuntaArquivosPDF({TestPath("uma.pdf"), TestPath("uma.pdf")}, "boletos.pdf");

    // True although the desktop threw: the preview showed the document instead.
    EXPECT_TRUE(AbreArquivo(joined));
    ASSERT_EQ(prints.Outputs.size(), 1u);
    EXPECT_TRUE(prints.Last().Previewed);
    EXPECT_TRUE(prints.Last().CanPrint);
    EXPECT_EQ(prints.Last().File, ResolvePath(joined));
    EXPECT_EQ(prints.Document().PageCount(), 2);
    EXPECT_NEAR(prints.Document().Pages[0].Paper().Width, Report("x").Paper.Width, 1);

    // With printers, a refusal is the printer's to tell; without, the document is shown.
    EXPECT_ERROR(ImprimeArquivo(joined), "Sem impressora");
    // Shown is not printed.
    prints.Installed.clear();
    // False tells the caller that nothing went to paper, even though the preview opened. It is the
    // second output, as the refused print before it added none.
    EXPECT_FALSE(ImprimeArquivo(joined));
    EXPECT_EQ(prints.Outputs.size(), 2u);
    EXPECT_EQ(prints.Last().SavedName, "boletos.pdf");
    // A scratch file's fixed name gives way to the job's title, in the caption and in the name proposed for the PDF.
    EXPECT_FALSE(ImprimeArquivo(joined, "Boletos"));
    EXPECT_EQ(prints.Last().Caption, "Boletos");
    EXPECT_EQ(prints.Last().SavedName, "Boletos.pdf");
    EXPECT_EQ(prints.Last().File, ResolvePath(joined));

    // Anything else that cannot be opened says so.
    WriteFile(TestPath("remessa.rem"), "x");
    EXPECT_ERROR(AbreArquivo(TestPath("remessa.rem")), "Sem programa para");
}
