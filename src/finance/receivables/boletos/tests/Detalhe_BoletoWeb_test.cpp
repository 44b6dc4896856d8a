/*
 * Opens the boleto dialog against a local boleto web service and checks the path from a title row
 * to a registered boleto. Some tests click the view or print button and then compare the database,
 * the requests the service received and the desktop's record. Others reopen the dialog's queries
 * directly and read the columns, or the JSON that MontaJSONBoletos builds from them, without
 * sending anything. Test data is changed before the dialog or query that reads it is opened,
 * because the checks look at what was read then.
 */
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include "finance/collection/boletoweb/Campos.h"
#include "finance/collection/boletoweb/Registro.h"

#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "host/boletoweb/BoletoWebLocal.h"
#include "platform/core/Event.h"
#include "platform/core/IniFile.h"
#include "platform/net/Json.h"
#include "testing/RecordingDesktop.h"
#include "testing/Screen.h"

namespace {

// Title 3 goes to the bank through the boleto web service.
struct DetalheBoletoWeb : ScreenTest {
    // The body runs after the members are initialised, so servico is already there to give its
    // settings. They must be written before a test opens the dialog or clicks in it.
    DetalheBoletoWeb()
    {
        for (const auto& [chave, valor] : servico.Configuracao())
            WriteSetting("BoletoWeb", chave, valor);
        // Written after the loop, so this limit holds even if Configuracao() supplies the same
        // key.
        WriteSetting("BoletoWeb", "TempoLimite", "10000");
        // There is no WHERE clause, so sending by e-mail is off for every company, whichever one a
        // test's title belongs to.
        Sql("UPDATE TALVO_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 0");
        // Both accounts are changed because the tests register title 3 and title 4, which are of
        // different accounts.
        Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'PM' WHERE SEQUENCIAL_CONTA_CORRENTE IN (1, 2)");
    }

    // The title is set before Show, and the justification is typed into the dialog once it is
    // showing. Its 26 characters are above the ten that the dialog demands, so a later click is
    // not stopped by that check.
    TF_Titulo_Receber_Novo_Detalhe_Boleto& Abre(int titulo)
    {
        auto& form = F_Titulo_Receber_Novo_Detalhe_Boleto.Create(ThisLibrary());
        form.setSequencialTitulo(titulo);
        form.Show();
        user.Type(form.mmJustificativa, "Boleto pedido pelo cliente");
        return form;
    }
    // Reads the row anew at each call. The value is null until a registration has stored the
    // service's id, which is how the tests tell a registered title from a refused one.
    Variant IdDoTitulo3()
    {
        return SelectValue(
            "SELECT ID_INTEGRACAO_BOLETOWEB FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    }

    // Comes first among the members because the constructor's body needs its configuration.
    BoletoWebLocal servico;
    RecordingDesktop desktop;
    // Declared after desktop so that it is destroyed first: Desktop::Current stops pointing at
    // desktop before desktop itself goes.
    Temporarily<Desktop*> swap{Desktop::Current, &desktop};
};

// A single click has to draw the our-number, register the title, keep the service's id, store the
// PDF and open it. Each check covers one of these steps.
TEST_F(DetalheBoletoWeb, ViewRegistersTheTitleAndStoresItsPdf)
{
    // With the number cleared, a number found at the service can only have been drawn during the
    // click.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    auto& form = Abre(3);
    user.Click(form.B_Visualiza);

    const Variant id = IdDoTitulo3();
    ASSERT_FALSE(id.IsNull());
    const auto boletos = servico.Boletos();
    // Asserted because the next check looks the boleto up by this id and would otherwise examine
    // an entry that does not exist.
    ASSERT_TRUE(boletos.contains(id.AsString()));
    EXPECT_FALSE(boletos[id.AsString()].nossoNumero.isEmpty()) << "the our-number was drawn before registering";
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 3")
                  .AsInteger(),
              1);
    EXPECT_EQ(desktop.pedidos.size(), 1);
    // Once a boleto exists the choice of value is locked, since the stored boleto was made with
    // the value chosen before.
    EXPECT_FALSE(form.rdgValorDocumento.Enabled());
}

// Title 4 is Bradesco's, whose agreement the bank has approved: it goes to the production service.
TEST_F(DetalheBoletoWeb, AnApprovedAccountRegistersAndFetchesItsBoletoAtProduction)
{
    auto& form = Abre(4);
    user.Click(form.B_Visualiza);

    const Variant id =
        SelectValue("SELECT ID_INTEGRACAO_BOLETOWEB FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 4");
    ASSERT_FALSE(id.IsNull());
    EXPECT_TRUE(servico.Boletos().contains(id.AsString()));
    // An empty request list says more than a missing boleto would: no call of any kind reached
    // Homologacao, neither the registration nor the fetching of the PDF.
    EXPECT_TRUE(servico.Homologacao().Requests().empty());
    EXPECT_FALSE(servico.Producao().Requests().empty());
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 4")
                  .AsInteger(),
              1);
    EXPECT_EQ(desktop.pedidos.size(), 1);
}

// No button is clicked here. The registration query and the PDF query are opened side by side,
// because both must report the same approval and tax number for one title.
TEST_F(DetalheBoletoWeb, ThePdfRequestOfAnApprovedAccountCarriesItsApprovalAndTaxNumber)
{
    // Company, account and species are copied from title 3 itself, so the approved row matches the
    // title on all three keys. Only the key 900 and the approval flag are given by hand.
    Sql("INSERT INTO TALVO_FIN.PARAMETROS_COBRANCA (SEQUENCIAL_PARAMETRO_COBRANCA, CODIGO_EMPRESA, "
        "SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, HOMOLOGADA) "
        "SELECT 900, CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, 1 "
        "FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    auto& form = Abre(3);
    // The parameters ask for value option 0 without a base date. The null Variant is passed
    // explicitly, so the query does not keep a date from an earlier opening.
    form.Q_ParametrosBoletoWeb.Reopen({{"OPCAO_VALOR", 0}, {"DATA_BASE", Variant()}, {"TITULO_RECEBER", 3}});
    form.Q_SolicitaBoletoWeb.Reopen({{"TITULO_RECEBER", 3}});

    EXPECT_EQ(form.Q_ParametrosBoletoWeb["conta_homologada"].AsString(), "1");
    EXPECT_EQ(form.Q_SolicitaBoletoWeb["conta_homologada"].AsString(), "1");
    // The expected number is reached through account 1 and its company, not through the company
    // written on the title.
    EXPECT_EQ(form.Q_SolicitaBoletoWeb["CNPJ"].AsString(),
              SelectValue("SELECT E.CGC FROM TALVO_FIS.EMPRESA E, TALVO_FIN.CONTA_CORRENTE C "
                          "WHERE E.CODIGO_EMPRESA = C.CODIGO_EMPRESA AND C.SEQUENCIAL_CONTA_CORRENTE = 1")
                  .AsString());
    EXPECT_EQ(form.Q_ParametrosBoletoWeb["CNPJ"].AsString(), form.Q_SolicitaBoletoWeb["CNPJ"].AsString());
}

// Three rebate instructions are put on one title, and the query must reduce them to one amount:
// 10.50 granted, less 2.25 cancelled, is 8.25. The 100 of instruction 812 must not appear in it.
TEST_F(DetalheBoletoWeb, TheRebateSentIsThatOfTheRebateInstructionsTheBankTakes)
{
    // Instruction 811 has TIPO_MODIFICACAO 'S' and is subtracted. Instruction 812 is marked
    // NAO_ENVIAR for bank 1 and is ignored. Instruction 4 is already in the test data, so only its
    // link to the title is inserted.
    SqlScript(
        "INSERT INTO TALVO_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO, "
        "TIPO_COMPLEMENTO, TIPO_MODIFICACAO) "
        "SELECT 811, 'Cancela Abatimento', 'A', 'N', 'S' FROM DUAL UNION ALL "
        "SELECT 812, 'Abatimento Interno', 'A', 'N', NULL FROM DUAL;"
        "INSERT INTO TALVO_FIN.INSTRUCAO_BANCO (CODIGO_INSTRUCAO_COBRANCA, CODIGO_BANCO, NAO_ENVIAR) "
        "VALUES (812, 1, 1);"
        "INSERT INTO TALVO_FIN.INSTRUCAO_TITULO (SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO) "
        "SELECT 3, 4, '10.50' FROM DUAL UNION ALL SELECT 3, 811, '2.25' FROM DUAL UNION ALL "
        "SELECT 3, 812, '100' FROM DUAL;");
    // The fine is stored as a percentage, while the query returns an amount.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET MULTA = 2 WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    auto& form = Abre(3);
    form.Q_ParametrosBoletoWeb.Reopen({{"OPCAO_VALOR", 0}, {"DATA_BASE", Variant()}, {"TITULO_RECEBER", 3}});
    EXPECT_EQ(form.Q_ParametrosBoletoWeb["DESCONTO_ABATIMENTO"].AsCurrency(), Currency(8.25));
    // Title 3 is worth 7480, so a fine of 2 percent comes to 149.60. The rebate of 8.25 does not
    // lower the base.
    EXPECT_EQ(form.Q_ParametrosBoletoWeb["VALOR_MULTA"].AsCurrency(), Currency(7480 * 0.02));
}

// The protest days (kept in the wallet) and code are those of the collection parameters of the boleto's account and
// species, the e-mail is the company's finance address, and the boleto is a hybrid one.
TEST_F(DetalheBoletoWeb, TheRegistrationCarriesTheWalletsProtestDaysAndIsHybrid)
{
    Sql("UPDATE TALVO_FIS.EMPRESA SET EMAIL_FINANCEIRO = 'financeiro@exemplo.com.br' WHERE CODIGO_EMPRESA = "
        "(SELECT CODIGO_EMPRESA FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3)");
    // The parameters row is found by the correspondent account when the title has one and by the
    // title's own account otherwise. Updating only the title's own account would miss the row when
    // a correspondent exists.
    Sql("UPDATE TALVO_FIN.PARAMETROS_COBRANCA SET CODIGO_PROTESTO = 1, DIAS_PROTESTO = 5 WHERE SEQUENCIAL_CONTA_CORRENTE = "
        "(SELECT NVL(SEQ_CONTA_CORRESPONDENTE, SEQUENCIAL_CONTA_CORRENTE) FROM TALVO_FIN.TITULO_RECEBER "
        "WHERE SEQUENCIAL_TITULO_RECEBER = 3) AND ID_ESPECIE_COBRANCA = "
        "(SELECT ID_ESPECIE_COBRANCA FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3)");
    auto& form = Abre(3);
    form.Q_ParametrosBoletoWeb.Reopen({{"OPCAO_VALOR", 0}, {"DATA_BASE", Variant()}, {"TITULO_RECEBER", 3}});
    // MontaJSONBoletos returns an array with the titles of the open query. Only title 3 was asked
    // for, so the first item is its boleto.
    const Json boleto =
        Json::Parse(MontaJSONBoletos(form.Q_ParametrosBoletoWeb, ListaCamposBoleto, form.Q_Obs_Banco)).Items().at(0);
    // Protest days and code are compared as text, the numbers 5 and 1 having been stored in the
    // database.
    EXPECT_EQ(boleto["TituloPrazoProtesto"].AsString(), "5");
    EXPECT_EQ(boleto["titulocodprotesto"].AsString(), "1");
    EXPECT_EQ(boleto["SacadoEmail"].AsString(), "financeiro@exemplo.com.br");
    // Compared as a Variant so that the type counts too: the field must be a JSON boolean and not
    // the text "true".
    EXPECT_EQ(boleto["hibrido"].Value(), Variant(true));
}

// The beneficiary's complement is the place of the company that holds the title's account; the document number and
// parcel follow the bank's choice of number.
TEST_F(DetalheBoletoWeb, TheRegistrationCarriesTheBeneficiarysPlaceAndTheBoletosNumbers)
{
    // The company is found through the title's account, as the complement belongs to the account
    // holder. ENDERECO_COBRANCA is cleared so that the customer's own address and its complement
    // are used. The print type goes to the bank's account, which is where the query is expected to
    // read it.
    SqlScript("UPDATE TALVO_FIS.EMPRESA SET CEP = '19010000', CIDADE = 'PRESIDENTE PRUDENTE', UF = 'SP' "
              "WHERE CODIGO_EMPRESA = (SELECT C.CODIGO_EMPRESA FROM TALVO_FIN.CONTA_CORRENTE C, "
              "TALVO_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = 3 "
              "AND C.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE);"
              "UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO = '7001-2' WHERE SEQUENCIAL_TITULO_RECEBER = 3;"
              "UPDATE TALVO_FIN.CLIENTE SET COMPLEMENTO = 'Galpão 3', ENDERECO_COBRANCA = NULL WHERE CODIGO_CLIENTE = "
              "(SELECT CODIGO_CLIENTE FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3);"
              "UPDATE TALVO_FIN.CONTA_CORRENTE SET TIPO_IMPRESSAO_BOLETOWEB = 3 WHERE SEQUENCIAL_CONTA_CORRENTE = "
              "(SELECT B.SEQUENCIAL_CONTA_CORRENTE FROM TALVO_FIN.BANCO B, TALVO_FIN.TITULO_RECEBER T "
              "WHERE T.SEQUENCIAL_TITULO_RECEBER = 3 AND B.CODIGO_BANCO = T.CODIGO_BANCO);");
    auto& form = Abre(3);
    form.Q_ParametrosBoletoWeb.Reopen({{"OPCAO_VALOR", 0}, {"DATA_BASE", Variant()}, {"TITULO_RECEBER", 3}});
    const TDataSet& titulo = form.Q_ParametrosBoletoWeb;
    // Postal code, city and state are joined with single blanks, in that order.
    EXPECT_EQ(titulo["COMPLEMENTO_CEDENTE"].AsString(), "19010000 PRESIDENTE PRUDENTE SP");
    EXPECT_EQ(titulo["NUMERO_DOCUMENTO"].AsString(), "7001-2");
    // The expected parcel comes from the database function itself, so the check holds whatever the
    // title number is.
    EXPECT_EQ(titulo["PARCELA"].AsString(), SelectValue("SELECT TALVO_FIN.PARCELA(3) FROM DUAL").AsString());
    EXPECT_EQ(titulo["TIPO_IMPRESSAO_BOLETOWEB"].AsInteger(), 3);
    EXPECT_EQ(titulo["COMPLEMENTO"].AsString(), "Galpão 3");
    EXPECT_EQ(titulo["CIP"].AsString(), "000");
    EXPECT_EQ(titulo["BOLETO_RESPONSABILIDADE"].AsString(), "B");
    // Only the length is fixed, because the content depends on the due date of the test title.
    EXPECT_EQ(titulo["VENCIMENTO_JULIANO"].AsString().size(), 4);

    const Json boleto =
        Json::Parse(MontaJSONBoletos(form.Q_ParametrosBoletoWeb, ListaCamposBoleto, form.Q_Obs_Banco)).Items().at(0);
    EXPECT_EQ(boleto["SacadoEnderecoComplemento"].AsString(), "19010000 PRESIDENTE PRUDENTE SP");
}

// The payer's city and state registered are those of the postal code sent, whatever the customer's own columns say.
TEST_F(DetalheBoletoWeb, TheRegistrationCarriesThePayersCityOfItsPostalCode)
{
    // Both the customer's own columns and the billing columns get wrong places. Londrina and PR
    // can therefore come only from looking up 86010190, the billing postal code.
    Sql("UPDATE TALVO_FIN.CLIENTE SET CIDADE = 'Cidade Antiga', UF = 'XX', ENDERECO_COBRANCA = 'Rua das Araucárias', "
        "NUMERO_COBRANCA = '12', CEP_COBRANCA = '86010190', CIDADE_COBRANCA = 'Outra', UF_COBRANCA = 'YY' "
        "WHERE CODIGO_CLIENTE = (SELECT CODIGO_CLIENTE FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3)");
    auto& form = Abre(3);
    form.Q_ParametrosBoletoWeb.Reopen({{"OPCAO_VALOR", 0}, {"DATA_BASE", Variant()}, {"TITULO_RECEBER", 3}});
    EXPECT_EQ(form.Q_ParametrosBoletoWeb["CEP_CIDADE_CLIENTE"].AsString(), "86010190 Londrina - PR");
    const Json boleto =
        Json::Parse(MontaJSONBoletos(form.Q_ParametrosBoletoWeb, ListaCamposBoleto, form.Q_Obs_Banco)).Items().at(0);
    // The joined column reads "86010190 Londrina - PR", but the JSON field must hold the city
    // alone.
    EXPECT_EQ(boleto["SacadoEnderecoCidade"].AsString(), "Londrina");
    EXPECT_EQ(form.Q_ParametrosBoletoWeb["UF"].AsString(), "PR");
}

// The document number is the order's or the invoice's as the bank asks, found through the title's relationship or
// its own invoice key, and the title's own when it has none.
TEST_F(DetalheBoletoWeb, TheDocumentNumberIsTheOneTheBankAsksForOrTheTitlesOwn)
{
    // Every road leads to a different number, so a result shows which one was taken: 5555 is the
    // invoice, 8123 the order of that invoice, and 8777 a second order that the invoice does not
    // mention.
    SqlScript("INSERT INTO TALVO_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO) VALUES (9301, 8123);"
              "INSERT INTO TALVO_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO) VALUES (9303, 8777);"
              "INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO) "
              "VALUES (9302, 5555, 9301);");
    // One dialog serves all the cases. Each case changes the rows and reopens the query.
    auto& form = Abre(3);
    // How title 3 reaches its documents: not at all, by its own invoice key, by a relationship row
    // with order and invoice, or by a relationship row with the order only.
    enum Ligacao { Nenhuma, NotaDoTitulo, Relacao, SoPedido };
    // pede is the bank's setting, where N asks for the invoice, P for the order and T for the
    // title's own number. numero is the number expected.
    struct Caso {
        const char* pede;
        Ligacao ligacao;
        const char* numero;
    };
    // For P with Relacao the relationship's own order gives 8777 and wins over 8123, the order of
    // the invoice. For N with SoPedido there is no invoice to find, so the title's 4931-01 is
    // used.
    for (const Caso& caso :
         {Caso{"T", NotaDoTitulo, "4931-01"}, Caso{"N", Nenhuma, "4931-01"}, Caso{"P", Nenhuma, "4931-01"},
          Caso{"N", NotaDoTitulo, "5555"}, Caso{"P", NotaDoTitulo, "8123"}, Caso{"N", Relacao, "5555"},
          Caso{"P", Relacao, "8777"}, Caso{"P", SoPedido, "8777"}, Caso{"N", SoPedido, "4931-01"}}) {
        // The link appears in a failure as its enum position, from 0 for Nenhuma to 3 for
        // SoPedido.
        SCOPED_TRACE(std::string(caso.pede) + " linked by " + std::to_string(caso.ligacao));
        Sql(QString("UPDATE TALVO_FIN.BANCO SET NUMERO_DOCUMENTO_BOLETO = '%1' WHERE CODIGO_BANCO = 1").arg(caso.pede));
        // Written in every case, with NULL when the link is another one, so that an invoice key
        // from the previous case cannot answer for this one.
        Sql(QString(
                "UPDATE TALVO_FIN.TITULO_RECEBER SET SEQUENCIAL_NOTA_SAIDA = %1 WHERE SEQUENCIAL_TITULO_RECEBER = 3")
                .arg(caso.ligacao == NotaDoTitulo ? "9302" : "NULL"));
        // Removes the previous case's link and also frees the key 9304 for the insert below.
        Sql("DELETE FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3");
        if (caso.ligacao == Relacao || caso.ligacao == SoPedido)
            Sql(QString(
                    "INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB, "
                    "SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (9304, 3, 9303, %1)")
                    .arg(caso.ligacao == Relacao ? "9302" : "NULL"));
        form.Q_ParametrosBoletoWeb.Reopen({{"OPCAO_VALOR", 0}, {"DATA_BASE", Variant()}, {"TITULO_RECEBER", 3}});
        // The joins to orders and invoices must not multiply the title, or it would be registered
        // once for each row.
        ASSERT_EQ(form.Q_ParametrosBoletoWeb.RecordCount(), 1);
        EXPECT_EQ(form.Q_ParametrosBoletoWeb["NUMERO_DOCUMENTO"].AsString(), caso.numero);
        const Json boleto =
            Json::Parse(MontaJSONBoletos(form.Q_ParametrosBoletoWeb, ListaCamposBoleto, form.Q_Obs_Banco))
                .Items()
                .at(0);
        EXPECT_EQ(boleto["TituloNumeroDocumento"].AsString(), caso.numero);
    }
}

TEST_F(DetalheBoletoWeb, ATitleWhoseOurNumberCannotBeDrawnIsNotRegistered)
{
    // A number of '.' counts as none, so the dialog has to draw one, and the title no longer names
    // an account to draw it from.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '.', SEQUENCIAL_CONTA_CORRENTE = NULL "
        "WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    Sql("UPDATE TALVO_FIN.ESPECIE_COBRANCA SET ID_CONVENIO_BOLETOWEB = 1 WHERE ID_ESPECIE_COBRANCA = "
        "(SELECT ID_ESPECIE_COBRANCA FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3)");
    // The bank's default account is the other place where an account could be found. With both
    // gone, no counter is left to number from.
    Sql("UPDATE TALVO_FIN.BANCO SET SEQUENCIAL_CONTA_CORRENTE = NULL");
    auto& form = Abre(3);
    user.ExpectError("Título sem conta corrente para o nosso número!");
    user.Click(form.B_Visualiza);

    // The number is drawn before any call to the service. A failure there leaves no id on the
    // title and no request at either address.
    EXPECT_TRUE(IdDoTitulo3().IsNull());
    EXPECT_TRUE(servico.Homologacao().Requests().empty());
    EXPECT_TRUE(servico.Producao().Requests().empty());
}

} // namespace

namespace {

// The editor's query is opened empty before the dialog prints and is not reopened by the test. The
// record it shows at the end proves that the dialog refreshes the editor.
TEST_F(DetalheBoletoWeb, PrintingListsTheNewBoletoInTheTitleEditor)
{
    auto& editor = F_Titulo_Receber_Novo_Detalhe.Create(ThisLibrary());
    editor.qryTituloReceberBoleto.Reopen({{"TITULO", 3}});
    ASSERT_TRUE(editor.qryTituloReceberBoleto.IsEmpty());
    auto& form = Abre(3);
    user.Click(form.B_Imprime);
    EXPECT_EQ(editor.qryTituloReceberBoleto.RecordCount(), 1);
}

} // namespace
