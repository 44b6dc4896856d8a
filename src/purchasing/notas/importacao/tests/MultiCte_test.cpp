#include "frame/dialogs/U_Texto.h"
#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchasing/notas/importacao/tests/Amostras.h"

#include "componentes/kit/KitTexto.h"
#include "testing/Screen.h"

namespace {

const QString Chave7793 = "35251226541839000120570010000077931000077937";

/// A CT-e of the carrier Rota Fria for one of the company's load lists, of layout 4.00 or 3.00; with a text of it
/// written otherwise, as the carrier signed it so.
QString CTe(const QString& versao, const std::pair<QString, QString>& troca = {})
{
    return Autorizada(
        QString(
            "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"" + versao + "\"><CTe><infCte versao=\"" +
            versao + "\" Id=\"CTe" + Chave7793 +
            "\"><ide><cUF>35</cUF><CFOP>5353</CFOP><mod>57</mod><serie>1</serie><nCT>7793</nCT><dhEmi>2025-12-22T09:00:00-03:00</dhEmi><cMunIni>3541406</cMunIni><UFIni>SP</UFIni>"
            "<cMunFim>3550308</cMunFim><UFFim>SP</UFFim></ide>"
            "<emit><CNPJ>26541839000120</CNPJ></emit><dest><CNPJ>48217365000107</CNPJ></dest>"
            "<vPrest><vTPrest>1480.00</vTPrest><Comp><xNome>Frete peso</xNome><vComp>1300.00</vComp></Comp>"
            "<Comp><xNome>Pedágio</xNome><vComp>180.00</vComp></Comp></vPrest><imp><ICMS><ICMS00><CST>00</CST>"
            "<vBC>1480.00</vBC><pICMS>12.00</pICMS><vICMS>177.60</vICMS></ICMS00></ICMS></imp>"
            "<infCTeNorm><cobr><fat><nFat>7793</nFat><vOrig>1480.00</vOrig></fat></cobr></infCTeNorm></infCte></CTe>"
            "</cteProc>")
            .replace(troca.first.isEmpty() ? QString("\x01") : troca.first, troca.second));
}

struct MultiCte : ScreenTest {
    MultiCte()
    {
        Sql("UPDATE TALVO_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1 WHERE CODIGO_EMPRESA = 1");
        Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_IMPOSTO_ENTRADA_AUTO = DATE '2025-12-01'");
    }
    /// The platform's CT-e 7793, issued on 22/12/2025, with that XML; the list open on its tab.
    TF_Nota_Entrada_Novo& Lista(const Variant& xml)
    {
        Sql("INSERT INTO TALVO_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, CTE_CHAVE_ACESSO, PROTOCOLO_INTEGRACAO, CTE_NUMERO, "
            "CTE_SERIE, CTE_DATA_EMISSAO, CTE_SITUACAO, CTE_XML, CTE_LOG_ERROS) "
            "VALUES (7793, :C, 99301, 7793, 1, DATE '2025-12-22', 'A', :X, 'antes')",
            {{"C", Chave7793}, {"X", xml}});
        auto& lista = Open(F_Nota_Entrada_Novo);
        user.OpenTab(lista.tsMultiCte);
        user.TypeAndLeave(lista.cxDataInicialMultiCTE, "15/12/2025");
        user.Click(lista.btnLocaliza);
        return lista;
    }
    QString Erro()
    {
        return Scalar("SELECT CTE_LOG_ERROS FROM TALVO_VEN.ITEM_MULTICTE WHERE ID_ITEM_MULTICTE = 7793").AsString();
    }
    qint64 Notas()
    {
        return Scalar("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '" + Chave7793 + "'")
            .AsInteger();
    }
};

} // namespace

TEST_F(MultiCte, ACteOfLayout400IsBookedThroughTheOlderScreenWithoutADialog)
{
    auto& lista = Lista(CTe("4.00"));
    // The note opens in the editor, as after any import, and closes as it was booked.
    user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>(
        [this](TF_Nota_Entrada_Detalhe_Novo& editor) { user.Close(editor); });
    user.Click(lista.btnImportarMultiCTE);
    EXPECT_EQ(Erro(), "");
    ASSERT_EQ(Notas(), 1);
    // One line for each component, in the freight category.
    EXPECT_EQ(SqlRows("SELECT I.CODIGO_MATERIAL, I.VALOR_TOTAL FROM TALVO_MAT.ITEM_ENTRADA I, TALVO_MAT.NOTA_ENTRADA N "
                      "WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.CHAVE_ACESSO_NFE = '" +
                      Chave7793 + "' ORDER BY 1"),
              (QStringList{"981|1300", "982|180"}));
    // Nothing of the unattended import stays for the user's next manual save.
    EXPECT_FALSE(ImportacaoAutomatica);
    EXPECT_FALSE(EstadoImportacaoV3.ImportacaoSemTela);
    EXPECT_FALSE(F_Nota_Entrada_DE_PARA_Produtos_V2_Novo);
    // The tab shows the CT-e with the note made of it.
    user.OpenTab(lista.tsMultiCte);
    user.TypeAndLeave(lista.cxDataInicialMultiCTE, "15/12/2025");
    user.Click(lista.btnLocaliza);
    EXPECT_EQ(lista.Q_MultiCTE["DOCUMENTO_NOTA_ENTRADA"].AsString(), "7793");
    user.Screenshot(lista, "TF_Nota_Entrada_Novo_MultiCTe");
}

TEST_F(MultiCte, EachRefusalIsWrittenIntoTheRowAndNothingIsImported)
{
    auto& lista = Lista(CTe("4.00"));
    struct Caso {
        const char* sql;
        QString erro;
    };
    const Caso casos[] = {
        {"UPDATE TALVO_VEN.PARAMETROS SET MULTICTE_OBJETO_CUSTO = NULL WHERE CODIGO_EMPRESA = 1; "
         "UPDATE TALVO_FIS.CONTA_CONTABIL SET POSSUI_CENTRO_CUSTO = 1 WHERE CODIGO_CONTA_CONTABIL = 3",
         "Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!\rVerifique em: Parâmetros Módulo "
         "de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Objeto de Custo\"."},
        {"UPDATE TALVO_VEN.PARAMETROS SET MULTICTE_CONTA_CONTABIL = NULL WHERE CODIGO_EMPRESA = 1",
         "Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!\rVerifique em: Parâmetros Módulo "
         "de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Conta Contábil\"."},
        {"UPDATE TALVO_VEN.PARAMETROS SET MULTICTE_CATEGORIA = NULL WHERE CODIGO_EMPRESA = 1",
         "Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\rVerifique em: Parâmetros "
         "Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\"."},
        // Issued the day before the rules start; then without the rules at all.
        {"UPDATE TALVO.CONFIG_TALVO SET INICIO_IMPOSTO_ENTRADA_AUTO = DATE '2025-12-23'",
         "Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático"},
        {"UPDATE TALVO.CONFIG_TALVO SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL",
         "É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte"},
    };
    for (const Caso& caso : casos) {
        for (const QString& comando : QString(caso.sql).split("; "))
            Sql(comando);
        user.OpenTab(lista.tsMultiCte);
        user.Click(lista.btnLocaliza);
        user.Click(lista.btnImportarMultiCTE);
        EXPECT_EQ(Erro(), caso.erro);
    }
    EXPECT_EQ(Notas(), 0);
    // The cell shows the start of the row's error; its button shows it whole.
    user.ExpectModal<TF_Texto>([&](TF_Texto& texto) {
        EXPECT_EQ(texto.Caption(), "Erro");
        EXPECT_EQ(texto.Memo1.Text(), std::end(casos)[-1].erro);
        user.Click(texto.B_OK);
    });
    user.ClickCellButton(lista.grd_MultiCTE, {"CTE_NUMERO", 7793}, "CTE_LOG_ERROS");
}

TEST_F(MultiCte, ARowWithoutXmlOrOfAnOlderLayoutIsNotImported)
{
    auto& lista = Lista(Variant());
    user.Click(lista.btnImportarMultiCTE);
    EXPECT_EQ(Erro(), "Erro ao importar XML do CTe: Chave de Acesso: " + Chave7793 + " não encontrada!");

    Sql("UPDATE TALVO_VEN.ITEM_MULTICTE SET CTE_XML = :X WHERE ID_ITEM_MULTICTE = 7793", {{"X", CTe("2.00")}});
    user.OpenTab(lista.tsMultiCte);
    user.Click(lista.btnLocaliza);
    user.Click(lista.btnImportarMultiCTE);
    EXPECT_EQ(Erro(), "Erro ao importar XML: Operation aborted - Chave de Acesso: " + Chave7793);
    EXPECT_TRUE(lista.redtResultado.Lines().join('\n').contains("Versão de XML não suportada!"));
    EXPECT_EQ(Notas(), 0);
}

TEST_F(MultiCte, ACteOfLayout300IsBookedThroughTheNewestScreenAndAFailureLeavesNoUnattendedMode)
{
    // The newest screen makes one freight line, which the category's mapping knows.
    auto& lista = Lista(CTe("3.00"));
    Sql("DELETE FROM TALVO_MAT.ESTOQUE WHERE CODIGO_MATERIAL = 981");
    user.Click(lista.btnImportarMultiCTE);
    EXPECT_TRUE(Erro().contains("ATENÇÃO: O almoxarifado 1 não está permitido para o material/produto 981!"));
    EXPECT_EQ(Notas(), 0);
    EXPECT_FALSE(ImportacaoAutomatica);
    EXPECT_FALSE(EstadoImportacaoV3.ImportacaoSemTela);

    Sql("INSERT INTO TALVO_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (981, 1, 1)");
    user.OpenTab(lista.tsMultiCte);
    user.Click(lista.btnLocaliza);
    // The newest screen closes the note, unattended: no editor opens on it.
    user.Click(lista.btnImportarMultiCTE);
    EXPECT_EQ(Erro(), "");
    EXPECT_EQ(Notas(), 1);
    EXPECT_FALSE(ImportacaoAutomatica);
}

TEST_F(MultiCte, ACompanyWithoutAnXmlStoreBooksTheCteThatTheRowCarries)
{
    // The row holds the CT-e's XML: the XML store, from which the other tab downloads, has nothing to give it.
    Sql("UPDATE TALVO_NFE.PARAMETROS SET XML_HOST = NULL, XML_SENHA = NULL");
    auto& lista = Lista(CTe("3.00"));
    user.Click(lista.btnImportarMultiCTE);
    EXPECT_EQ(Erro(), "");
    EXPECT_EQ(Notas(), 1);
}

TEST_F(MultiCte, AComplementaryCteTakesTheCategoryOfItsOwn)
{
    const QString chave = "35251226541839000120570010000077961000077960";
    Sql("INSERT INTO TALVO_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE, TIPO_CONSULTA, "
        "SITUACAO_NFE, NNF, CNPJ_EMITENTE, DHEMI) VALUES (7796, 1, :C, 'CTE', 'AUTORIZADA', 7796, '26541839000120', "
        "DATE '2025-12-22')",
        {{"C", chave}});
    Sql("INSERT INTO TALVO_VEN.MULTICTE_COMPLEMENTAR (ID_MULTICTE_COMPLEMENTAR, PROTOCOLO_INTEGRACAO, CTE_NUMERO, "
        "CTE_SERIE, CTE_CHAVE_ACESSO, CTE_DATA_EMISSAO, CTE_SITUACAO, CTE_XML) VALUES (7796, 99396, 7796, 1, :C, "
        "DATE '2025-12-22', 'A', '<cteProc/>')",
        {{"C", chave}});
    auto& lista = Lista(CTe("4.00"));
    user.PickRow(lista.grd_MultiCTE, {"TIPO", "MultiCTe Complementar"});
    // Only the category of the load's own CT-e is set: the complementary one is refused, in its own table.
    user.Click(lista.btnImportarMultiCTE);
    EXPECT_TRUE(
        Scalar("SELECT CTE_LOG_ERROS FROM TALVO_VEN.MULTICTE_COMPLEMENTAR WHERE ID_MULTICTE_COMPLEMENTAR = 7796")
            .AsString()
            .startsWith("Não foi configurado uma \"Categoria de Entrada\""));
    EXPECT_EQ(Erro(), "antes");
}

TEST_F(MultiCte, TheNotesThatTheCteCarriedAreRecordedByTheirKeys)
{
    // A supplier's NF-e, entered and closed, that the company's own documents do not hold.
    const QString chave = "35251244068371000180550010000044111000044117";
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, "
        "DATA_EMISSAO, VALOR_TOTAL, SITUACAO, CHAVE_ACESSO_NFE) VALUES (9370, 1, 4411, '1', 'NFE', "
        "TO_DATE('18/12/2025', 'DD/MM/YYYY'), 900, 'F', :CHAVE)",
        {{"CHAVE", chave}});
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1");
    QString xml = CTe("3.00");
    xml.replace("<infCTeNorm>", "<infCTeNorm><infDoc><infNFe><chave>" + chave + "</chave></infNFe></infDoc>");
    auto& lista = Lista(Reautorizada(xml));
    user.Click(lista.btnImportarMultiCTE);
    EXPECT_EQ(Erro(), "");
    // The key is kept with the row, though no document of the company answers to it.
    EXPECT_EQ(
        SqlRows("SELECT D.TIPO, D.CHAVE_ACESSO FROM TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS D, TALVO_MAT.NOTA_ENTRADA N "
                "WHERE D.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.CHAVE_ACESSO_NFE = '" +
                Chave7793 + "'"),
        QStringList{"I|" + chave});
}

// Saved but not closed, an unattended CT-e is reported as the save reports its failures, with its number.
TEST_F(MultiCte, ACteThatDoesNotCloseIsReportedWithItsNumberAndStaysSaved)
{
    Sql(R"(CREATE TRIGGER TALVO_MAT.PERIODO_FECHADO BEFORE UPDATE OF SITUACAO ON TALVO_MAT.NOTA_ENTRADA FOR EACH ROW
           BEGIN
               IF :NEW.SITUACAO = 'F' THEN RAISE_APPLICATION_ERROR(-20001, 'Período fechado.'); END IF;
           END;)");
    auto& lista = Lista(CTe("3.00"));
    user.Click(lista.btnImportarMultiCTE);
    EXPECT_EQ(Erro(), "Erro ao importar nota 7793 - Multi CTe importado com inconsistências");
    EXPECT_EQ(Notas(), 1);
    EXPECT_EQ(
        Scalar("SELECT SITUACAO FROM TALVO_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '" + Chave7793 + "'").AsString(),
        "A");
}

// Anything else that fails after the commit is reported by its own text, after the number.
TEST_F(MultiCte, ACteWhoseXmlIsNotStoredIsReportedWithItsNumberAndStaysSaved)
{
    Sql(R"(CREATE TRIGGER TALVO_MAT.SEM_ESPACO BEFORE UPDATE OF ARQUIVO_XML ON TALVO_MAT.NOTA_ENTRADA FOR EACH ROW
           BEGIN
               RAISE_APPLICATION_ERROR(-20002, 'Sem espaço para o XML.');
           END;)");
    auto& lista = Lista(CTe("3.00"));
    user.Click(lista.btnImportarMultiCTE);
    EXPECT_TRUE(Erro().startsWith("Erro ao importar nota 7793 - ")) << Erro();
    EXPECT_TRUE(Erro().contains("Sem espaço para o XML.")) << Erro();
    EXPECT_EQ(Notas(), 1);
}

TEST_F(MultiCte, WhatTheNewestScreenRefusesIsWrittenIntoTheRowWithoutABox)
{
    // The CT-e carries a supplier's NF-e that was never entered.
    const QString chave = "35251244068371000180550010000044121000044128";
    QString xml = CTe("3.00");
    xml.replace("<infCTeNorm>", "<infCTeNorm><infDoc><infNFe><chave>" + chave + "</chave></infNFe></infDoc>");
    auto& lista = Lista(Reautorizada(xml));
    user.Click(lista.btnImportarMultiCTE);
    EXPECT_EQ(Erro(), "Atenção! Não foi encontrada a Nota de Entrada ou Saída correspondente a Nota informada em "
                      "\"Documentos Referenciados\"!\r\nChave de acesso: " +
                          chave + "\r\nÉ necessário lança-la primeiro.");
    EXPECT_EQ(Notas(), 0);
}

// The row's XML must be the row's CT-e: another one's is refused with the reason in the row, and nothing is written.
TEST_F(MultiCte, ARowWhoseXmlIsAnotherCteBooksNothing)
{
    const QString corpo = "3525122654183900012057001000007794100007794";
    const QString outra = corpo + QString::number(DigitoModulo11(corpo, 9));
    auto& lista = Lista(CTe("4.00").replace(Chave7793, outra).replace("<nCT>7793</nCT>", "<nCT>7794</nCT>"));
    user.Click(lista.btnImportarMultiCTE);
    EXPECT_CONTAINS(Erro(),
                    "O XML recebido é do CT-e " + outra + ", não do CT-e da chave de acesso " + Chave7793 + ".");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE IN (:A, :B)",
                     {{"A", Chave7793}, {"B", outra}})
                  .AsInteger(),
              0);
}

// A value of the carrier's document that its column cannot hold is written into the row in the column's words, not as
// the database's own text, and nothing is imported.
TEST_F(MultiCte, AValueTooLargeForItsColumnIsWrittenIntoTheRowInWords)
{
    for (const QString& valor : {QString("9999999999999.00"), QString("1234567890123456789012345")}) {
        SCOPED_TRACE(valor.toStdString());
        Sql("DELETE FROM TALVO_VEN.ITEM_MULTICTE WHERE ID_ITEM_MULTICTE = 7793");
        auto& lista = Lista(CTe("4.00", {"<vComp>1300.00</vComp>", "<vComp>" + valor + "</vComp>"}));
        user.Click(lista.btnImportarMultiCTE);
        EXPECT_CONTAINS(Erro(), "O valor informado para o campo \"VALOR_UNITARIO\" é maior do que ele comporta.");
        EXPECT_FALSE(Erro().contains("ORA-")) << Erro();
        EXPECT_EQ(Notas(), 0);
    }
}
