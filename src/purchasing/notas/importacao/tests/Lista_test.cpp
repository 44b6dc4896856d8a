/*
 * Drives the XML import list of the entry note window as a simulated user would: a row is marked,
 * the generation is clicked, and the outcome is read from the screens, the result log and the
 * database. The fixture stores NF-e 1687 with its XML before it opens the list and searches, so a
 * test body starts with the grid filled. Expected messages and modal handlers are registered
 * before the click that raises them, since the whole import, with its mapping screen and note
 * editor, runs inside that click. A test that changes what the grid shows must search again, while
 * changes to the stored XML are picked up by the next generation.
 */
#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchasing/notas/importacao/tests/Amostras.h"

#include "frame/rotinas/Rotinas.h"
#include "platform/core/Files.h"
#include "testing/Geometry.h"
#include "testing/GridTexts.h"
#include "testing/Paths.h"
#include "testing/Screen.h"

namespace {

// This key ties the list row, the stored XML, the manifest history and the imported note together.
// Its digits agree with the seeded row: 1808 for August 2018, the issuer's CNPJ, model 55, series
// 001 and number 000001687.
const QString Chave1687 = "26180875335849000115550010000016871192213331";

// The CT-e's key bears a date counted back from today, so it cannot be a constant like the NF-e's;
// it is read from the row when it is needed.
QString Chave1811()
{
    return SelectValue("SELECT CHAVE FROM TALVO_FIS.MDE_CONSULTARETORNO WHERE ID_MDECONSULTARETORNO = 1811").AsString();
}

// GoogleTest builds a new fixture object for each test, so the seeding, the opening of the window
// and the first search run before every test body.
struct ImportacaoLista : ScreenTest {
    ImportacaoLista()
    {
        // What the distribution service found of the supplier's NF-e 1687, with its XML.
        Sql("INSERT INTO TALVO_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE, TIPO_CONSULTA, "
            "SITUACAO_NFE, SERIE, NNF, CNPJ_EMITENTE, VALOR_TOTAL, DHEMI, XML_DOWNLOAD, CIENCIAOPERACAO_CONFIRMADA) "
            "VALUES (1687, 1, :C, 'NFE', 'AUTORIZADA', '1', 1687, '75335849000115', 5780, :E, 'S', 'S')",
            {{"C", Chave1687}, {"E", EmissaoDaAmostra()}});
        // The list row's 'S' flag and the XML text live in different tables, joined by the key.
        // The id 1687 is repeated here so that tests can alter this one XML by its id.
        Sql("INSERT INTO TALVO_FIS.MDE_XMLNFE (ID_MDE_XMLNFE, CHAVE, CODIGO_EMPRESA, ARQUIVO_XML) VALUES (1687, :C, 1, :X)",
            {{"C", Chave1687}, {"X", Amostra("nfe-3-items.xml")}});
        // The authority authorised the sample's documents of other issuers as the distribution handed them out.
        SituacaoLocal::ConhecerGuardados(DatabaseSession());
        // Open fills the global form pointer that Lista() dereferences, so Lista() and the helpers
        // built on it are usable only from here on.
        auto& lista = Open(F_Nota_Entrada_Novo);
        lista.pgPrincipal.SetActivePage(lista.tsImportacaoXML);
        // The start date reaches back to the month of the sample note, so that the search can
        // bring a document of 2018.
        user.TypeAndLeave(lista.cxDataInicial, "01/08/2018");
        user.Click(lista.btnLocaliza);
    }
    TF_Nota_Entrada_Novo& Lista() { return *F_Nota_Entrada_Novo; }
    // The row is found by its id and not by its position, so the order of the grid does not matter
    // to the tests.
    void Marca(int id) { user.ClickCell(Lista().grd_ImportacaoXml, {"ID_MDECONSULTARETORNO", id}, "Check"); }
    // The handlers given to ExpectModal run within this click. What a test checks after Gera() is
    // therefore the state left by the finished or refused import.
    void Gera() { user.Click(Lista().b_importa_nota); }
    /// NF-e 1687 entered today, its second and third items mapped to the spacer.
    void Mapeia(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela)
    {
        // Only items 2 and 3 are mapped below; item 1 is left with whatever the screen gave it.
        // The screen must be the one opened for NF-e 1687, as the cells are sought by id_item.
        user.TypeAndLeave(tela.edt_Data, FormatDateTime("dd/mm/yyyy", Today()));
        user.TypeAndLeave(tela.edt_CategoriaEntrada, "1");
        user.TypeInCell(tela.cxGrid1, {"id_item", 2}, "ProdutoPara", "952");
        user.TypeInCell(tela.cxGrid1, {"id_item", 3}, "ProdutoPara", "952");
        user.TypeInCell(tela.cxGrid1, {"id_item", 3}, "CofinsPara", "70");
    }
    QStringList Log() { return Lista().redtResultado.Lines(); }
};

} // namespace

TEST_F(ImportacaoLista, EachRowHasTheColourOfItsManifestAndItsXml)
{
    TF_Nota_Entrada_Novo& lista = Lista();
    // The expected colour is taken from the legend's label and not written as a value, so the test
    // holds the grid and its legend to each other and survives a change of palette.
    struct Caso {
        const char* evento;
        const char* xml;
        const char* ciencia;
        TLabel& legenda;
    };
    // The cases build on one another, because history rows are added and never removed in the
    // loop. At the last case the history holds events 2, 1, 3 and 2 under ids 7101 to 7104, and
    // the row must follow the newest one together with the XML flag. A null event adds no history
    // row.
    const Caso casos[] = {
        {nullptr, "N", "N", lista.lbPendente},
        {"2", "N", "S", lista.lbManifestado},
        {"1", "N", "S", lista.lbManifestadoConfirmado},
        {"3", "N", "S", lista.lbManifestadoDesconhecimento},
        {"2", "S", "S", lista.lbXmlBaixado},
    };
    // Incremented before use, so the first history row gets 7101. The rising ids make the latest
    // case the latest event.
    int historico = 7100;
    for (const Caso& caso : casos) {
        if (caso.evento)
            Sql("INSERT INTO TALVO_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, EVENTO) "
                "VALUES (:ID, :C, :E)",
                {{"ID", ++historico}, {"C", Chave1687}, {"E", caso.evento}});
        Sql("UPDATE TALVO_FIS.MDE_CONSULTARETORNO SET XML_DOWNLOAD = :X, CIENCIAOPERACAO_CONFIRMADA = :S "
            "WHERE ID_MDECONSULTARETORNO = 1687",
            {{"X", caso.xml}, {"S", caso.ciencia}});
        // The grid shows the rows of its last search, so the new flags and event count only after
        // this click.
        user.Click(lista.btnLocaliza);
        const GridCell celula = CellOf(lista.grd_ImportacaoXml, {"ID_MDECONSULTARETORNO", 1687}, "NNF");
        EXPECT_EQ(celula.color, caso.legenda.FontColor()) << caso.legenda.Caption().toStdString();
        EXPECT_FALSE(celula.struckOut);
    }
    // A document that the authority no longer holds authorised is struck out.
    Sql("UPDATE TALVO_FIS.MDE_CONSULTARETORNO SET SITUACAO_NFE = 'CANCELADA' WHERE ID_MDECONSULTARETORNO = 1687");
    // The history and the XML flag are left as the last case set them, so only the changed
    // situation can bring the strike-out.
    user.Click(lista.btnLocaliza);
    EXPECT_TRUE(CellOf(lista.grd_ImportacaoXml, {"ID_MDECONSULTARETORNO", 1687}, "NNF").struckOut);
}

TEST_F(ImportacaoLista, AMarkedNfeOpensTheImportScreenWithItsStoredXml)
{
    Marca(1687);
    // The handler checks what was read from the XML and closes the screen without saving; the test
    // needs no mapping for this.
    user.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>([this](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
        EXPECT_EQ(tela.L_Documento.Caption(), "1687");
        EXPECT_EQ(tela.L_Valor.Caption(), "5780.00");
        EXPECT_EQ(tela.codigo_fornecedor, 404);
        EXPECT_EQ(tela.nChaveAcesso, Chave1687);
        EXPECT_EQ(tela.UfEmpresa, "SP");
        EXPECT_EQ(tela.RxMTitulos.RecordCount(), 2);
        user.Close(tela);
    });
    Gera();
    // The global pointer of the mapping screen is null again once the screen has closed, which
    // shows that no instance outlives the generation.
    EXPECT_FALSE(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo);
}

// The stored XML is generated from without the XML store: a company that has not set it up still imports.
TEST_F(ImportacaoLista, AGenerationNeedsNoSettingsOfTheXmlStore)
{
    // Company 1 is the one the seeded document belongs to, so these are the settings that its
    // generation would look at.
    Sql("UPDATE TALVO_NFE.PARAMETROS SET XML_HOST = NULL, XML_PORTA = NULL, XML_GRUPO = NULL, XML_USUARIO = NULL, "
        "XML_SENHA = NULL, EDOC_DELIMITADOR = NULL WHERE CODIGO_EMPRESA = 1");
    Marca(1687);
    user.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>([this](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
        EXPECT_EQ(tela.nChaveAcesso, Chave1687);
        EXPECT_EQ(tela.UfEmpresa, "SP");
        user.Close(tela);
    });
    Gera();
    // The word is cut before its last letter so that it matches both "configurado" and
    // "configurada". The full log is printed on failure to show which setting was asked for.
    EXPECT_FALSE(Log().join('\n').contains("não configurad")) << Log().join('\n').toStdString();
}

TEST_F(ImportacaoLista, ACteOfTheNewerLayoutsGoesToTheSameScreenUnderAKeyOfItsDate)
{
    Marca(1811);
    user.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>([this](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
        EXPECT_EQ(tela.nEspecie, "CTE");
        EXPECT_EQ(tela.L_Documento.Caption(), "7781");
        EXPECT_EQ(tela.L_Remetente.Caption(), "Transportes Rota Fria Ltda");
        // The stored CT-e bears the emission date of the sample's row, and a key of that date.
        EXPECT_EQ(tela.DataEmissao, FormatDateTime("dd/mm/yyyy", Today() - 2));
        EXPECT_EQ(tela.ChaveAcessoNFe, IncomingCteKey(7781));
        // An empty text means that the key has nothing against it: state, issuer, number, series,
        // model 57 (the CT-e's) and emission date must all agree with the arguments.
        EXPECT_EQ(ValidaChaveAcesso(IncomingCteKey(7781), {.CodigoUF = 35,
                                                           .CpfCnpj = "26541839000120",
                                                           .Numero = 7781,
                                                           .Serie = 1,
                                                           .Modelo = 57,
                                                           .Emissao = Today() - 2}),
                  "");
        user.Close(tela);
    });
    Gera();
}

TEST_F(ImportacaoLista, TheSampleCteImportsAsOneFreightItemWithItsTitlesAndNoDivergence)
{
    Marca(1811);
    user.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>([this](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
        user.TypeAndLeave(tela.edt_Data, FormatDateTime("dd/mm/yyyy", Today()));
        // The category has to be entered before the line is read, since the product in ProdutoPara
        // comes from what that category learned.
        user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
        // Its two components (freight by weight and toll) are one freight line of the whole service, mapped as the
        // category learned it.
        TDataSet& frete = tela.RxMemoryData;
        ASSERT_EQ(frete.RecordCount(), 1);
        EXPECT_EQ(frete["ProdutoDescricao"].AsString(), "FRETE");
        // The sum is written as its two components, 1300 of freight and 180 of toll, to show that
        // neither is lost: the line must be worth 1480.
        EXPECT_EQ(frete["ProdutoValor"].AsFloat(), 1300 + 180);
        EXPECT_EQ(frete["ProdutoPara"].AsInteger(), 981);
        // The issuer's CFOP is that of an outgoing service within the state, 5353. The entry takes
        // its incoming counterpart, so the first digit turns from 5 to 1 and the rest stays.
        EXPECT_EQ(frete["CfopDe"].AsString(), "5353");
        EXPECT_EQ(frete["CfopPara"].AsString(), "1353");
        EXPECT_EQ(frete["IcmsDe"].AsString(), "00");
        user.Screenshot(tela, "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo_cte7781");
        // This message and the editor's handler are registered before B_Grava is clicked, because
        // saving raises both of them before the click returns.
        user.Expect("Documento 7781 - Dados Importados com sucesso.");
        // The note opens in its editor, and closes without a divergence to answer for.
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([this](TF_Nota_Entrada_Detalhe_Novo& editor) {
            user.Screenshot(editor, "TF_Nota_Entrada_Detalhe_Novo_cte7781");
            user.Close(editor);
        });
        user.Click(tela.B_Grava);
    });
    Gera();

    // SqlRows gives one string for each row with its columns joined by '|', which is why the
    // sequence is put first: it can be cut off and the rest compared as a whole.
    const QStringList nota = SqlRows(
        "SELECT SEQUENCIAL_NOTA_ENTRADA, ESPECIE, CODIGO_FORNECEDOR, TOTAL_PRODUTOS, VALOR_SERVICO, VALOR_TOTAL, "
        "ORIGEM_FRETE, DESTINO_FRETE, TIPO_FRETE, CHAVE_ACESSO_NFE FROM TALVO_MAT.NOTA_ENTRADA "
        "WHERE NOTA_ENTRADA = 7781");
    ASSERT_EQ(nota.size(), 1);
    // The sequence is given by the import and cannot be known beforehand. It is kept for the
    // queries on the items, titles and divergences below.
    const QString chave = nota[0].section('|', 0, 0);
    // From Campinas (city 3) to Presidente Prudente (city 1), paid by the company.
    EXPECT_EQ(nota[0].section('|', 1), "CTe|301|0|1480|1480|3|1|C|" + IncomingCteKey(7781));
    // The company's automatic entry taxes credit a freight within the state with its 12 % of ICMS: 177,60 of 1.480,00.
    EXPECT_EQ(SqlRows("SELECT CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO, "
                      "CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS, "
                      "ID_PARAMETRO_IMP_ENT_ICMS, CREDITA_ICMS, BASE_CALCULO_ICMS, ICMS, VALOR_ICMS_NFE "
                      "FROM TALVO_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                      chave),
              QStringList{"981|1|1480|1353|000|049|70|31|1|1480|12|177,6"});
    // The titles are summed and not compared one by one, so the test fixes that they cover the
    // whole 1480 and not how it is divided.
    EXPECT_EQ(
        SelectValue("SELECT SUM(VALOR) FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = " + chave).AsFloat(),
        1480);
    // An empty list means that no divergence row was written for this note.
    EXPECT_EQ(
        SqlRows("SELECT DESCRICAO FROM TALVO_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = " + chave),
        QStringList{});
}

TEST_F(ImportacaoLista, WhatCannotBeGeneratedIsRefusedInTheLog)
{
    // This line ends the log of both refusals, after the line that gives the reason.
    const QString naoGerada = "Não foi gerado Entrada para a Chave de acesso: " + Chave1687;
    struct Caso {
        // The statement that brings about the refusal also serves as the trace label, so a failure
        // names its case.
        QString preparo;
        QStringList linhas;
    };
    const Caso casos[] = {
        {"UPDATE TALVO_FIS.MDE_CONSULTARETORNO SET XML_DOWNLOAD = 'N' WHERE ID_MDECONSULTARETORNO = 1687",
         {"XML não encontrado! Chave de acesso: " + Chave1687,
          "Para obter o XML, marque o documento, clique em \"Manifestação\" e envie \"Conhecimento da Operação\" (ou "
          "\"Confirmação da Operação\"); depois clique em \"Forçar importação do XML\" com o documento posicionado e "
          "gere a entrada de novo.",
          naoGerada}},
        {"INSERT INTO TALVO_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, EVENTO) "
         "VALUES (7, '" +
             Chave1687 + "', 'X')",
         {"Não é permitido gerar entrada quando o evento do Manifesto é \"Desconhecimento da Operação\", \"Operação "
          "não realizada\" ou \"Desacordo(CTe)\"! Chave de acesso: " +
              Chave1687,
          naoGerada}},
    };
    // Each round alters the data, searches so that the grid holds it, and only then marks and
    // generates. Without the search the marked row would still be the one loaded before the
    // change.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.preparo);
        Sql(caso.preparo);
        user.Click(Lista().btnLocaliza);
        Marca(1687);
        Gera();
        // The whole log is compared, so the second case also shows that the lines of the first
        // generation are gone.
        EXPECT_EQ(Log(), caso.linhas);
        // Restores the flag and empties the history so that the next case is refused for its own
        // reason alone. Otherwise the second case would still lack its XML and give the first
        // case's message.
        Sql("UPDATE TALVO_FIS.MDE_CONSULTARETORNO SET XML_DOWNLOAD = 'S'");
        Sql("DELETE FROM TALVO_NFE.HISTORICO_MANIFESTO");
    }
}

TEST_F(ImportacaoLista, OneAuthorisedDocumentIsGeneratedAtATime)
{
    // Nothing is marked yet, so this generation must stop with a line in the log and without
    // opening a screen.
    Gera();
    EXPECT_EQ(Log(), QStringList{"Nenhuma nota foi selecionada para gerar a entrada!"});

    Marca(1687);
    Marca(1810);
    // Registered after both marks, because two NF-e may be marked together and are refused only
    // when the generation is asked for. The text is expected both as a dialog and as the last log
    // line.
    user.Expect("Não é permitido selecionar mais que 1 nota simultaneamente!");
    Gera();
    EXPECT_EQ(Log().last(), "Não é permitido selecionar mais que 1 nota simultaneamente!");

    // An NF-e and a CT-e are not marked together.
    Marca(1811);
    // The mix of document kinds is refused at the marking itself: the line is in the log with no
    // call of Gera() in between.
    EXPECT_EQ(Log().last(), "Não é permitido selecionar NF-e e CTe simultaneamente!");
    // The dataset is moved to the CT-e's row before its field is read. The 0 shows that the
    // refused mark was taken back and not merely reported.
    Lista().Q_ImportaXML.Locate({{"ID_MDECONSULTARETORNO", 1811}});
    EXPECT_EQ(Lista().Q_ImportaXML["Check"].AsInteger(), 0);
}

TEST_F(ImportacaoLista, TheStoredXmlMustBeOfLayout400AndItsKeyNew)
{
    // Only the version attribute changes, so the rest of the XML cannot be the cause of the
    // refusal. No new search is made, as the text is read from its table at the generation.
    Sql("UPDATE TALVO_FIS.MDE_XMLNFE SET ARQUIVO_XML = REPLACE(ARQUIVO_XML, 'versao=\"4.00\"', 'versao=\"3.10\"') "
        "WHERE ID_MDE_XMLNFE = 1687");
    Marca(1687);
    Gera();
    EXPECT_TRUE(Log().contains("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe! Chave de "
                               "Acesso: " +
                               Chave1687));
    // Two lines are expected for one failure: the reason, and the general line that ends the
    // generation with the key.
    EXPECT_TRUE(Log().contains("Erro ao importar XML: Operation aborted - Chave de Acesso: " + Chave1687));

    // The supported version is put back first, so that the next generation gets past the layout
    // check and meets the key that already exists.
    Sql("UPDATE TALVO_FIS.MDE_XMLNFE SET ARQUIVO_XML = REPLACE(ARQUIVO_XML, 'versao=\"3.10\"', 'versao=\"4.00\"') "
        "WHERE ID_MDE_XMLNFE = 1687");
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, DATA_ENTRADA, "
        "CHAVE_ACESSO_NFE) VALUES (9200, 1, 1687, TO_DATE('20/08/2018', 'DD/MM/YYYY'), :C)",
        {{"C", Chave1687}});
    // The row is not marked again: its mark outlives the refused generation, and a second click on
    // the cell could clear it.
    Gera();
    // The lines are joined so that count() finds the message wherever it stands. Exactly one
    // occurrence is asked for, so a repeated refusal fails as well as a missing one.
    EXPECT_EQ(Log().join("|").count("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema"), 1);
}

TEST_F(ImportacaoLista, AGtveLeavesTheListAsIgnored)
{
    // An empty root element is enough here: the document is told to be a GTVe by its root and
    // refused before any content is needed.
    Sql("UPDATE TALVO_FIS.MDE_XMLNFE SET ARQUIVO_XML = '<GTVeProc xmlns=\"http://www.portalfiscal.inf.br/cte\"/>' "
        "WHERE ID_MDE_XMLNFE = 1811");
    Marca(1811);
    Gera();
    EXPECT_TRUE(Log().contains("Erro ao importar XML - Tipo GTVe!"));
    // The refusal ends the generation as an error of its own, told with the key.
    EXPECT_EQ(Log().last(), "Erro ao importar XML: Operation aborted - Chave de Acesso: " + Chave1811());
    // The refusal is also written to the row: its situation becomes GTVe, the XML is flagged
    // invalid and the document is flagged to be ignored by the import.
    EXPECT_EQ(
        SqlRows("SELECT SITUACAO_NFE, ARQUIVO_XML_INVALIDO, IGNORAR_IMPORTACAO FROM TALVO_FIS.MDE_CONSULTARETORNO "
                "WHERE ID_MDECONSULTARETORNO = 1811"),
        QStringList{"GTVe|S|1"});
}

TEST_F(ImportacaoLista, ACteOfAnotherLayoutIsRefusedAsAnErrorOfItsGeneration)
{
    Sql("UPDATE TALVO_FIS.MDE_XMLNFE SET ARQUIVO_XML = REPLACE(ARQUIVO_XML, 'versao=\"4.00\"', 'versao=\"2.00\"') "
        "WHERE ID_MDE_XMLNFE = 1811");
    Marca(1811);
    Gera();
    const QStringList log = Log();
    // The next check reads the line before the last, so fewer than two lines must stop the test
    // here and not index outside the list.
    ASSERT_GE(log.size(), 2);
    // This reason comes without the key, unlike the one given for an NF-e; the key is told only by
    // the line that follows it.
    EXPECT_EQ(log[log.size() - 2], "Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!");
    EXPECT_EQ(log.last(), "Erro ao importar XML: Operation aborted - Chave de Acesso: " + Chave1811());
}

TEST_F(ImportacaoLista, ANoteThatDoesNotCloseSaysWhyItStaysOpen)
{
    // The authority cancelled the note while it was being mapped, and the company checks before it closes.
    Sql("UPDATE TALVO.CONFIG_TALVO SET VALIDA_SITUACAO_NE_FECHAMENTO = 1");
    Marca(1687);
    user.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>([this](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
        Mapeia(tela);
        // The situation changes only after the mapping screen is open. Changed earlier, the
        // document would not start out as authorised; here the import goes through and it is the
        // closing that meets the cancellation.
        Sql("UPDATE TALVO_FIS.MDE_CONSULTARETORNO SET SITUACAO_NFE = 'CANCELADA' WHERE ID_MDECONSULTARETORNO = 1687");
        user.Expect("Documento 1687 - Importado com inconsistências!\r\nNota de Entrada 1687, Chave de Acesso " +
                    Chave1687 + " não pode ser fechada, pois encontra-se com a situação na sefaz de: CANCELADA!");
        // The editor opens although the note could not be closed, so it needs a handler here as
        // well.
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>(
            [this](TF_Nota_Entrada_Detalhe_Novo& editor) { user.Close(editor); });
        user.Click(tela.B_Grava);
    });
    Gera();
    // "A" is the situation of a note left open; the run of successful imports further down expects
    // "F" for a closed one.
    EXPECT_EQ(SelectValue("SELECT SITUACAO FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 1687").AsString(), "A");
}

// The check that no order was issued after the note is that of the imported note's category, though the editor
// that closes the note was never shown for it.
TEST_F(ImportacaoLista, ANoteOfAnOrderIssuedAfterItStaysOpenWhereItsCategoryChecks)
{
    // Category 1 is the one that Mapeia types, so the check is switched on for the note that this
    // test imports.
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET VALIDAR_EMISSAO_ORDEM_COMPRA = 1 "
        "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    // Issued to the supplier of NF-e 1687 the day after it.
    Sql("INSERT INTO TALVO_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
        "CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO, NUMERO_ORDEM, VALOR_TOTAL, ENVIADA, APROVADO) VALUES (7801, "
        "2026, 1601, 1, 404, :E + 1, 91601, 400, 1, 'S')",
        {{"E", EmissaoDaAmostra()}});
    // The item asks for material 952, the one that Mapeia maps items 2 and 3 to, and belongs to
    // the order by its year and number, 2026 and 1601.
    Sql("INSERT INTO TALVO_MAT.ITEM_COMPRA (SEQUENCIAL_ITEM_COMPRA, ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, "
        "NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, APROVADO, VALOR_TOTAL) "
        "VALUES (7811, 7811, 2026, 1601, 952, 4, 0, 100, 1, 400)");
    Marca(1687);
    user.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>([this](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
        Mapeia(tela);
        // The lookup's answer is prepared before the button that opens it is clicked. It names the
        // order as year/number, and adding it ties the later order to the note.
        ExpectLookup("2026/1601");
        user.Click(tela.b_add_ordem);
        // Refused by the closing save, and again by the save that puts the note back as it was.
        for (int vez = 0; vez < 2; ++vez)
            user.Expect("ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !");
        user.Expect("Documento 1687 - Importado com inconsistências!");
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>(
            [this](TF_Nota_Entrada_Detalhe_Novo& editor) { user.Close(editor); });
        user.Click(tela.B_Grava);
    });
    Gera();
    EXPECT_EQ(SelectValue("SELECT SITUACAO FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 1687").AsString(), "A");
}

TEST_F(ImportacaoLista, TheImportedNoteOpensInTheEditorWithItsXml)
{
    Marca(1687);
    user.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>([this](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
        Mapeia(tela);
        // Answers the dialogs that no Expect announced: Yes where Yes and No are offered, Ok
        // otherwise. This lets the closing run to its end whatever it asks on the way.
        user.OnOtherDialog = [](const DialogRequest& pedido) {
            return DialogReply{pedido.offered == Answers::YesNo ? Answer::Yes : Answer::Ok};
        };
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([this](TF_Nota_Entrada_Detalhe_Novo& editor) {
            EXPECT_EQ(editor.MainTable["NOTA_ENTRADA"].AsInteger(), 1687);
            user.Close(editor);
        });
        user.Click(tela.B_Grava);
        // Removed as soon as the save is over, so that later dialogs are no longer answered
        // unseen.
        user.OnOtherDialog = nullptr;
    });
    Gera();
    // The XML is the file, as it was loaded.
    EXPECT_EQ(SelectValue("SELECT ARQUIVO_XML FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 1687").AsString(),
              Amostra("nfe-3-items.xml"));
    // "Fechar Nota" ran on it, and the user was told how the import ended.
    const auto& dialogos = user.Dialogs();
    // Only the beginning of the message is compared, so the test accepts an import that ended with
    // success or with inconsistencies; it asks only that the user was told.
    EXPECT_TRUE(std::any_of(dialogos.begin(), dialogos.end(),
                            [](const DialogRequest& d) { return d.text.startsWith("Documento 1687 - "); }));
}

TEST_F(ImportacaoLista, ImportsInARowEachCloseTheirOwnNote)
{
    // The editor that shows one import's closed note is the one that closes the next: each note closes as if it
    // were the first of the run, whatever the editor showed before.
    struct Importacao {
        // The id of the list row and the number of the document are kept apart because they differ
        // for the CT-e: row 1811 holds document 7781.
        int linha;
        QString documento;
        std::function<void(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&)> mapeia;
    };
    // The CT-e goes first, so the NF-e is closed after the editor has shown a note of another kind
    // and category.
    const Importacao importacoes[] = {
        {1811, "7781",
         [this](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
             user.TypeAndLeave(tela.edt_Data, FormatDateTime("dd/mm/yyyy", Today()));
             user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
         }},
        {1687, "1687", [this](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) { Mapeia(tela); }},
    };
    for (const Importacao& importacao : importacoes) {
        SCOPED_TRACE(importacao.documento.toStdString());
        Marca(importacao.linha);
        user.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>([&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
            importacao.mapeia(tela);
            user.Expect("Documento " + importacao.documento + " - Dados Importados com sucesso.");
            user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
                EXPECT_EQ(editor.MainTable["NOTA_ENTRADA"].AsString(), importacao.documento);
                // The button offers to reopen only a note that is closed, so its caption shows
                // that the editor displays this import's state and not the one before.
                EXPECT_EQ(editor.b_conferir_nota.Caption(), "&Reabrir Nota");
                user.Close(editor);
            });
            user.Click(tela.B_Grava);
        });
        Gera();
        EXPECT_EQ(SelectValue("SELECT SITUACAO FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = :N",
                              {{"N", importacao.documento}})
                      .AsString(),
                  "F");
    }
}

// A document whose XML came is not painted in the selected row's blue, and the buttons that mark every row say what
// they do.
TEST_F(ImportacaoLista, ADownloadedDocumentIsNotOfTheSelectionsBlueAndTheMarkButtonsSayWhatTheyDo)
{
    TF_Nota_Entrada_Novo& lista = Lista();
    for (TButton* botao : {&lista.b_SelecionarTodos, &lista.b_DesmarcarTodos, &lista.b_InverterSelecao}) {
        // The hint tells what the button does, and the caption must say the same. The check after
        // it makes sure that the text also fits on the button.
        EXPECT_EQ(botao->Caption(), botao->Hint());
        EXPECT_TRUE(ShowsWholeCaption(*botao)) << botao->Hint().toStdString();
    }

    // NF-e 1687 acknowledged, its XML downloaded.
    Sql("INSERT INTO TALVO_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, EVENTO) VALUES (7101, :C, '2')",
        {{"C", Chave1687}});
    user.Click(lista.btnLocaliza);
    TDBGrid& grade = lista.grd_ImportacaoXml;
    const Color baixado = CellOf(grade, {"ID_MDECONSULTARETORNO", 1687}, "NNF").color;
    EXPECT_EQ(baixado, lista.lbXmlBaixado.FontColor());
    // The selected row is white on dark blue: a colour whose blue stands well above its red and green reads as it.
    const int vermelho = quint32(baixado) >> 16 & 0xFF, verde = quint32(baixado) >> 8 & 0xFF,
              azul = quint32(baixado) & 0xFF;
    EXPECT_FALSE(azul > vermelho + 64 && azul > verde + 64) << std::hex << quint32(baixado);

    // Ticked and left for another column of its row, as the picture shows it.
    Marca(1687);
    user.ClickCell(grade, {"ID_MDECONSULTARETORNO", 1687}, "NNF");
    user.Screenshot(lista, "TF_Nota_Entrada_Novo_marcada");
}

// The entry date, the category and the mappings live only in the screen: Esc or "Sair" asks before they go, and "No"
// keeps them. A screen left as it came closes at once.
TEST_F(ImportacaoLista, LeavingTheImportScreenAsksBeforeItsMappingsGo)
{
    // Esc and the exit button must ask the very same question, so the text is kept once for both.
    const QString pergunta =
        "Documento 1687 não importado. Deseja sair e descartar a data de entrada, a categoria e os "
        "mapeamentos informados?";
    Marca(1687);
    user.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>([&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
        Mapeia(tela);
        user.Expect(pergunta, Answer::No);
        user.Press(Qt::Key_Escape);
        // Settles the first question before the same text is expected again, so that Esc and the
        // exit button are each shown to ask on their own.
        user.Verify();
        EXPECT_TRUE(tela.Visible());
        EXPECT_EQ(tela.edt_Data.Text(), FormatDateTime("dd/mm/yyyy", Today()));
        EXPECT_EQ(tela.edt_CategoriaEntrada.Text(), "1");
        // The first item is skipped because Mapeia does not fill it; the other two must still hold
        // the typed product after "No".
        EXPECT_EQ(ColumnTexts(tela.cxGrid1, "ProdutoPara").mid(1), (QStringList{"952", "952"}));
        user.Expect(pergunta, Answer::Yes);
        user.Click(tela.B_Sair);
    });
    Gera();
    EXPECT_FALSE(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo);
    // The note is sought by its key, so the zero shows that leaving the screen wrote no entry for
    // this document.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = :C", {{"C", Chave1687}})
                  .AsInteger(),
              0);

    Marca(1687);
    // No question is expected this time. The handler only presses Esc on an untouched screen,
    // which must be enough for it to close and for Gera() to return.
    user.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(
        [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&) { user.Press(Qt::Key_Escape); });
    Gera();
    EXPECT_FALSE(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo);
}
