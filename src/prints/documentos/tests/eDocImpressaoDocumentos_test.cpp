/*
 * Drives the dialog that previews or prints the papers that go with a set of CT-es, and checks
 * what reaches the print capture, the recording desktop and the console that opened it. The CT-e
 * ids travel through the table CLAUSULA_IN: Abre puts the selection under key 16, while the
 * models' queries read key 17, which the dialog has to refill for each row it prints. Tests that
 * alter the seeded rows do so before Abre, since the check boxes are already set when it returns.
 */
#include "prints/documentos/U_eDocImpressaoDocumentos.h"

#include "prints/documentos/tests/Escritorio.h"
#include "testing/Screen.h"

namespace {

/// The console that opens the dialog: it keeps what it was asked to print.
struct ConsoleGravado : TForm, DocumentosTransporte {
    // The flag is written as a number, so "carta 0" is a preview and "carta 1" a print. Entries
    // pile up until a test clears them.
    QStringList chamadas;
    void imprimeCartaFrete(bool p_imprimir) override { chamadas << QString("carta %1").arg(p_imprimir); }
    void previewAbastecimentoViagem(bool p_imprimir) override
    {
        chamadas << QString("abastecimento %1").arg(p_imprimir);
    }
};

// The contract names the CT-e of key 17, and its detail the CT-e of its master's row.
const char* const Contrato = R"(report "Contrato" source=RBpp_Contrato
detail 6
  text 0 0 120 0 "Contrato do CT-e {NUMERO_DOCUMENTO}"
sub RBpp_Clausula
  detail 5
    text 10 0 120 0 "{CLAUSULA}"
end
)";

struct DocumentosCTe : ScreenTest {
    RecordingDesktop mesa;
    // Declared after `mesa` so that it is destroyed first and the former desktop is back before
    // `mesa` goes away.
    Temporarily<Desktop*> troca{Desktop::Current, &mesa};
    ConsoleGravado console;

    DocumentosCTe()
    {
        // The models' folder is the user's by name.
        Sql("INSERT INTO TALVO.GRUPO_DOCUMENTO_PASTA (ID_GRUPO_DOCUMENTO_PASTA, ID_GRUPO_DOCUMENTO) VALUES (930, 930)");
        Sql("INSERT INTO TALVO.GRUPO_DOCUMENTO_USUARIO (ID_GRUPO_DOCUMENTO, USUARIO) VALUES (930, 'ADMIN')");
        Sql("INSERT INTO TALVO.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, TIPO, NOME_ARQUIVO, MODELO, "
            "ID_GRUPO_DOCUMENTO_PASTA) VALUES (931, 'Contrato de Prestação', 'R', NULL, :M, 930)",
            {{"M", QByteArray(Contrato)}});
        // The query takes its CT-e only from key 17 and knows nothing of the selection, so a stale
        // key would print another CT-e's contract.
        Sql("INSERT INTO TALVO.MODELO_DOCUMENTO_QUERY VALUES (931, 931, 'Contrato', 'SELECT C.ID_CTE, "
            "C.NUMERO_DOCUMENTO FROM TALVO_FIS.CTE C WHERE C.ID_CTE IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN "
            "WHERE CHAVE = 17)', NULL, 0)");
        // The 931 near the end makes this the detail of the contract query, and :NUMERO_DOCUMENTO
        // is filled from the master's current row. The quotes are doubled because the query is
        // itself an SQL string.
        Sql("INSERT INTO TALVO.MODELO_DOCUMENTO_QUERY VALUES (932, 931, 'Clausula', "
            "'SELECT ''Cláusula do CT-e '' || :NUMERO_DOCUMENTO CLAUSULA FROM DUAL', 931, 0)");
        // This model is an ODT file with a placeholder, so its copies go to the desktop as files
        // and do not appear in prints.Outputs as the report does.
        Sql("INSERT INTO TALVO.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, TIPO, NOME_ARQUIVO, MODELO, "
            "ID_GRUPO_DOCUMENTO_PASTA) VALUES (933, 'Declaração', 'D', 'declaracao.odt', :M, 930)",
            {{"M", Odt("Declaro o CT-e &lt;&lt;NUMERO_DOCUMENTO&gt;&gt;")}});
        Sql("INSERT INTO TALVO.MODELO_DOCUMENTO_QUERY VALUES (933, 933, 'Declaracao', 'SELECT C.NUMERO_DOCUMENTO "
            "FROM TALVO_FIS.CTE C WHERE C.ID_CTE IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 17)', "
            "NULL, 0)");
        Sql("UPDATE TALVO_VEN.PARAMETROS SET ID_MODELO_DOCUMENTO_CONTRATO = 931 WHERE CODIGO_EMPRESA = 2");
        // Entity 5104 is also the DESTINATARIO_ID_ENTIDADE that CTe() writes; keep the two equal.
        Sql("INSERT INTO TALVO_VEN.DOCUMENTOS_TRANSPORTADORA (CODIGO_EMPRESA, ID_ENTIDADE, ID_MODELO_DOCUMENTO) "
            "VALUES (2, 5104, 933)");

        // A trip subcontracted to carrier 302, on two orders.
        Sql("INSERT INTO TALVO_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, CODIGO_EMPRESA, SUBCONTRATACAO, "
            "SUBCONTRATADO_ID_ENTIDADE) VALUES (941, 2, 1, 5302)");
        // The two orders are what doubles the contracts: one for each pair of CT-e and order.
        Sql("INSERT INTO TALVO_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM, SEQUENCIAL_PEDIDO) "
            "SELECT 9411, 941, 1 FROM DUAL UNION ALL SELECT 9412, 941, 2 FROM DUAL");
        CTe(951, 501, "A", 1, 941);
        CTe(952, 502, "A", 1, 941);
        Sql("INSERT INTO TALVO_FIS.CTE_CARTA_FRETE (SEQUENCIAL_CARTA_FRETE, ID_CTE, ID_CTE_VIAGEM) "
            "VALUES (9511, 951, 941)");
        Sql("INSERT INTO TALVO_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO, ID_CTE_VIAGEM, "
            "CODIGO_ORDEM_ABASTECIMENTO) VALUES (9411, 941, 7)");
    }

    // The dialog accepts situation "A", and "D" only under a `forma` such as 5; "D" with 1 stops
    // it. `viagem` is a Variant so that an empty one can leave the CT-e without a trip.
    void CTe(int id, int numero, const QString& situacao, int forma, const Variant& viagem)
    {
        Sql("INSERT INTO TALVO_FIS.CTE (ID_CTE, CODIGO_EMPRESA, ID_CTE_VIAGEM, NUMERO_DOCUMENTO, SERIE, SITUACAO, "
            "FORMA_EMISSAO, TIPO_CTE, TOMADOR_PAPEL, DESTINATARIO_ID_ENTIDADE) "
            "VALUES (:ID, 2, :V, :N, '1', :S, :F, 0, 3, 5104)",
            {{"ID", id}, {"V", viagem}, {"N", numero}, {"S", situacao}, {"F", forma}});
    }

    TF_eDocImpressaoDocumentos& Abre(const std::vector<Variant>& ctes)
    {
        // The selection has to be in place before the dialog is created and shown.
        DefineClausulaIn(16, ctes);
        auto& dialogo = F_eDocImpressaoDocumentos.Create(console);
        dialogo.Show();
        return dialogo;
    }

    // The texts come in printing order and cover every output since the test began, not just those
    // of the last click.
    QStringList Textos() const
    {
        QStringList textos;
        for (const auto& saida : prints.Outputs)
            textos << saida.Text();
        return textos;
    }
};

} // namespace

TEST_F(DocumentosCTe, EachContractAndDeclarationRunsWithItsOwnCteUnderKey17)
{
    auto& dialogo = Abre({951, 952});
    for (TCheckBox* caixa :
         {&dialogo.chkContrato, &dialogo.chkDeclaracao, &dialogo.chkCartaFrete, &dialogo.chkAbastecimento}) {
        EXPECT_TRUE(caixa->Enabled());
        EXPECT_TRUE(caixa->Checked());
    }
    user.Screenshot(dialogo);

    user.Expect("Processo Concluído!");
    user.Click(dialogo.B_Visualiza);

    // Two trip orders give each CT-e two contracts; each CT-e has one declaration.
    const QStringList textos = Textos();
    // Two CT-es times two orders give four contracts, the first two for 501 and the last two for
    // 502.
    ASSERT_EQ(textos.size(), 4);
    for (int i : {0, 1}) {
        EXPECT_TRUE(textos[i].contains("Contrato do CT-e 501")) << textos[i].toStdString();
        EXPECT_TRUE(textos[i].contains("Cláusula do CT-e 501"));
        EXPECT_FALSE(textos[i].contains("502"));
    }
    EXPECT_TRUE(textos[2].contains("Contrato do CT-e 502")) << textos[2].toStdString();
    EXPECT_FALSE(textos[2].contains("501"));
    ASSERT_EQ(mesa.abertos.size(), 2);
    // The number after the model's file name starts with the CT-e's id, 951, and the other copy
    // has 9520, so the two do not overwrite each other.
    EXPECT_EQ(ExtractFileName(mesa.abertos[0]), "declaracao.odt-9510.odt");
    EXPECT_TRUE(Conteudo(mesa.abertos[0]).contains("Declaro o CT-e 501"));
    EXPECT_TRUE(Conteudo(mesa.abertos[1]).contains("Declaro o CT-e 502"));
    // One call of each kind, although two CT-es were selected: both belong to trip 941.
    EXPECT_EQ(console.chamadas, (QStringList{"carta 0", "abastecimento 0"}));
    // Only the last CT-e is left under the key, which shows that each row replaces its content
    // instead of adding to it.
    EXPECT_EQ(SelectColumn("SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 17"), std::vector<Variant>{952});

    // Printing sends each copy once to the current printer, and the console prints its own.
    console.chamadas.clear();
    // Without the contract, only the declarations and the console's own papers are left to print.
    dialogo.chkContrato.SetChecked(false);
    user.Expect("Processo Concluído!");
    user.Click(dialogo.B_Imprime);
    // The previewed copies were .odt files; those sent to the printer are .pdf files of the same
    // base name.
    EXPECT_EQ(Impressos(mesa), (QStringList{"declaracao.odt-9510.pdf@" + CurrentPrinter(),
                                            "declaracao.odt-9520.pdf@" + CurrentPrinter()}));
    EXPECT_EQ(console.chamadas, (QStringList{"carta 1", "abastecimento 1"}));
}

TEST_F(DocumentosCTe, OnlyTheKindsThatTheCteHaveAreOffered)
{
    // Without subcontracting no contract, and the fleet of a company of the group (here not the CT-e's own) gets no
    // freight letter.
    Sql("UPDATE TALVO_FIS.CTE_VIAGEM SET SUBCONTRATACAO = NULL, SUBCONTRATADO_ID_ENTIDADE = 5990");
    // Carrier 5990 gets the CGC of a company other than the CT-e's own, which makes it part of the
    // group's fleet.
    Sql("INSERT INTO TALVO_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ) "
        "SELECT 5990, 'Frota Própria', MIN(E.CGC) FROM TALVO_FIS.EMPRESA E, TALVO_FIS.CTE C "
        "WHERE C.ID_CTE = 951 AND E.CODIGO_EMPRESA <> C.CODIGO_EMPRESA");
    Sql("INSERT INTO TALVO_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE) VALUES (990, 5990)");
    Sql("DELETE FROM TALVO_FIS.CTE_VIAGEM_ABASTECIMENTO");
    auto& dialogo = Abre({951});
    EXPECT_FALSE(dialogo.chkContrato.Enabled());
    EXPECT_FALSE(dialogo.chkContrato.Checked());
    EXPECT_FALSE(dialogo.chkCartaFrete.Enabled());
    EXPECT_FALSE(dialogo.chkAbastecimento.Enabled());
    EXPECT_TRUE(dialogo.chkDeclaracao.Checked());

    // The declaration was the last box still checked, so nothing is chosen now and the click must
    // end in the message.
    dialogo.chkDeclaracao.SetChecked(false);
    user.Expect("É Necessário Informar um Tipo de Documento!");
    user.Click(dialogo.B_Visualiza);
    EXPECT_TRUE(mesa.abertos.isEmpty());
}

// The models are the folder group's members' by their names as they stand: a pattern lets nobody in.
TEST_F(DocumentosCTe, OnlyAMemberOfTheModelsGroupByNameIsOfferedItsDocuments)
{
    // Under LIKE, "%" and "ADM%" would both match the user ADMIN, so they tell an exact comparison
    // from a pattern; "OUTRO" is just another name. The freight letter needs no model and stays
    // available.
    for (const char* membro : {"%", "ADM%", "OUTRO"}) {
        Sql("UPDATE TALVO.GRUPO_DOCUMENTO_USUARIO SET USUARIO = :U WHERE ID_GRUPO_DOCUMENTO = 930", {{"U", membro}});
        auto& dialogo = Abre({951});
        EXPECT_FALSE(dialogo.chkContrato.Enabled()) << membro;
        EXPECT_FALSE(dialogo.chkDeclaracao.Enabled()) << membro;
        EXPECT_TRUE(dialogo.chkCartaFrete.Enabled()) << membro;
        dialogo.Close();
    }
}

TEST_F(DocumentosCTe, ACteNotAuthorisedInNormalEmissionStopsEverything)
{
    CTe(953, 503, "D", 1, 941);
    // In contingency it may go before its authorisation.
    CTe(954, 504, "D", 5, Variant());
    // One CT-e that may go, one that may not and one in contingency: the single refusal must also
    // hold back the other two. The message names it by its number, 503, not by its id, 953.
    auto& dialogo = Abre({951, 953, 954});
    user.Expect("O CT-e 503 Não esta com situação Autorizada! Por favor Verifique.");
    user.Click(dialogo.B_Visualiza);
    EXPECT_TRUE(prints.Outputs.empty());
    EXPECT_TRUE(mesa.abertos.isEmpty());
    EXPECT_TRUE(console.chamadas.isEmpty());

    dialogo.Close();
    auto& outro = Abre({954});
    // CT-e 954 has no trip, so the declaration is the only paper expected from it.
    outro.chkDeclaracao.SetChecked(true);
    user.Expect("Processo Concluído!");
    user.Click(outro.B_Visualiza);
    ASSERT_EQ(mesa.abertos.size(), 1);
    EXPECT_TRUE(Conteudo(mesa.abertos[0]).contains("Declaro o CT-e 504"));
}

TEST_F(DocumentosCTe, ARowWhoseCteCannotBeWrittenUnderKey17IsSkipped)
{
    // The first CT-e cannot be written; its row must not print what the key still held.
    Sql("CREATE OR REPLACE TRIGGER TALVO.CLAUSULA_IN_RECUSA BEFORE INSERT ON TALVO.CLAUSULA_IN FOR EACH ROW "
        "BEGIN IF :NEW.CHAVE = 17 AND :NEW.NUMERO = 951 THEN RAISE_APPLICATION_ERROR(-20001, 'recusado'); END IF; "
        "END;");
    // The key starts with the other CT-e, so if the failed write for 951 were ignored, its rows
    // would print the papers of 502 and the counts below would be higher. The trigger refuses 951
    // only under key 17, so Abre can still select it under 16.
    DefineClausulaIn(17, {952});
    auto& dialogo = Abre({951, 952});
    dialogo.chkCartaFrete.SetChecked(false);
    dialogo.chkAbastecimento.SetChecked(false);
    // One message for each skipped row of CT-e 951: its two contracts and its declaration.
    for (int vez = 0; vez < 3; ++vez)
        user.Expect("Problemas ao buscar o modelo. Verifique o cadastro de modelos!");
    user.Click(dialogo.B_Visualiza);

    const QStringList textos = Textos();
    // What is left belongs to CT-e 952: two contracts here and one declaration on the desktop.
    ASSERT_EQ(textos.size(), 2);
    for (const QString& texto : textos)
        EXPECT_TRUE(texto.contains("Contrato do CT-e 502")) << texto.toStdString();
    ASSERT_EQ(mesa.abertos.size(), 1);
    EXPECT_TRUE(Conteudo(mesa.abertos[0]).contains("Declaro o CT-e 502"));
}
