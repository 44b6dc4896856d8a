// The transport side's "Documentos" on the console of company 2: the freight letters of subcontracted CT-e, their
// reprints and entry notes, and the trips' fuelling orders.
#include "fiscal/edoc/CartaFrete.h"
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/tests/Certificado.h"

#include "host/edoc/ServicosEdocExemplo.h"
#include "testing/Peers.h"
#include "testing/Screen.h"
#include "testing/SharedData.h"

namespace {

// Each test starts from one letter, 9611, not yet printed and belonging to CT-e 961, and from CT-e
// 962, which has no letter. Tests change rows with Sql and then open the console through
// Documentos, so what one run writes decides how the next one behaves.
struct CartaFrete : ScreenTest {
    void SetUp() override
    {
        REQUIRE_SHARED("fiscal");
        TrustPeers();
        servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa"));
        Sql("INSERT INTO TALVO_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_MANUAL) VALUES "
            "(961, 'Frete', 0)");
        // A trip of company 2 subcontracted to carrier 302, in the truck of the fleet register.
        Sql("INSERT INTO TALVO_FRO.MARCA (CODIGO_MARCA, DESCRICAO) VALUES (961, 'VOLVO')");
        // The fuelling orders name no fuel themselves. Their print finds this description through
        // the truck's CODIGO_MATERIAL_COMBUSTIVEL.
        Sql("INSERT INTO TALVO_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, TIPO_MATERIAL) "
            "VALUES (961, 'OLEO DIESEL S10', 'LT', 'C')");
        Sql("INSERT INTO TALVO_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, CODIGO_MARCA, NUMERO_PLACA, UF_PLACA, "
            "ID_CIDADE_PLACA, CODIGO_MATERIAL_COMBUSTIVEL) VALUES (961, 'CAVALO FH 540', 961, 'QRT4E56', 'MS', 6, 961)");
        // 5302 is the subcontracted party whose tax number the fleet test overwrites, and 5002 is
        // the issuer, set on the CT-e as well.
        Sql("INSERT INTO TALVO_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, CODIGO_EMPRESA, SUBCONTRATACAO, "
            "SUBCONTRATADO_ID_ENTIDADE, EMITENTE_ID_ENTIDADE, CODIGO_VEICULO) VALUES (961, 2, 1, 5302, 5002, 961)");
        // The letter points at this row by ID_CTE_VIAGEM_PEDIDO, and its REGISTRO_CIOT, left empty
        // here, decides the title and texts of the letter.
        Sql("INSERT INTO TALVO_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM, SEQUENCIAL_PEDIDO) "
            "VALUES (9611, 961, 1)");
        CTe(961, 961, "A", 1);
        // Typed, with no paper of its own for the dialog to check.
        CTe(962, 962, "D", 1);
        // The CPF is stored as bare digits; the letter adds the mask, giving 085.273.941-97.
        Sql("INSERT INTO TALVO_FIS.CTE_MOTORISTA (ID_CTE_MOTORISTA, ID_CTE, NOME, CPF) VALUES (961, 961, "
            "'Ademir Lopes', '08527394197')");
        // The balance of the rule: 1000 - 11 - 2,5 - 300 - 50 - 0 - 10.
        Sql("INSERT INTO TALVO_FIS.CTE_CARTA_FRETE (SEQUENCIAL_CARTA_FRETE, ID_CTE, ID_CTE_VIAGEM, "
            "ID_CTE_VIAGEM_PEDIDO, TOTAL_SUBCONTRATACAO, VALOR_INSS, VALOR_SISTSENAT, SUBCONTRATADO_ADIANTAMENTO, "
            "VALOR_PEDAGIO, VALOR_IRRF, VALOR_SEGURO, PERCENTUAL_TOLERANCIA, TIPO_TOLERANCIA) "
            "VALUES (9611, 961, 961, 9611, 1000, 11, 2.5, 300, 50, NULL, 10, 0.5, 'PESO')");
        // Both ids are listed, so ticking everything takes 962 along and the run reports it,
        // unless a test authorises that CT-e or deletes it first.
        DefineClausulaIn(15, {961, 962});
    }

    // Inserts a closed CT-e of company 2 on trip 961, so the trip and the category have to be in
    // SetUp before the call. TOMADOR_PAPEL 3 makes recipient 5104 the taker, and 1250 is the value
    // of the service, which plays no part in the letter's balance.
    void CTe(int id, int numero, const QString& situacao, int forma)
    {
        Sql("INSERT INTO TALVO_FIS.CTE (ID_CTE, CODIGO_EMPRESA, ID_CTE_VIAGEM, NUMERO_DOCUMENTO, SERIE, ESPECIE, "
            "SITUACAO, FORMA_EMISSAO, FECHADO, ID_CATEGORIA_CTE, TIPO_CTE, TOMADOR_PAPEL, DESTINATARIO_ID_ENTIDADE, "
            "EMITENTE_ID_ENTIDADE, VALOR_PRESTACAO_SERVICO_TOTAL) "
            "VALUES (:ID, 2, 961, :N, '1', 'CTe', :S, :F, 1, 961, 0, 3, 5104, 5002, 1250)",
            {{"ID", id}, {"N", numero}, {"S", situacao}, {"F", forma}});
    }

    // Counts the logged printings of all letters, without a filter, so rows a test inserts itself
    // are included. Drafts do not raise it.
    int Emissoes() const { return SelectValue("SELECT COUNT(*) FROM TALVO_FIS.CTE_CARTA_FRETE_EMISSAO").AsInteger(); }
    // Looks at letter 9611 alone. A result of 2 would mean that a later run had created the entry
    // note again.
    int NotasEntrada() const
    {
        return SelectValue("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_CARTA_FRETE = 9611")
            .AsInteger();
    }

    /// "Documentos" on the console's CT-e tab, every CT-e ticked, and the dialog's script.
    void Documentos(const std::function<void(TF_eDoc&)>& console)
    {
        IImplementsEdoc& edoc = criarGerenciadorEdoc(0, 2);
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
            user.Click(tela.btnSelecionarTodos);
            console(tela);
            user.Close(tela);
        });
        edoc.gerenciarCTe();
    }

    // Held by the fixture so that the services live as long as the test that prints through them.
    ServicosEdocExemplo servicos;
};

} // namespace

// Three stages on the same letter, whose order matters: the first leaves the logged printing that
// turns the second into a draft, and the permission row inserted before the third makes the
// console ask.
TEST_F(CartaFrete, AFirstPrintIsLoggedAndLaterOnesAreDraftsOrCountedReprints)
{
    Documentos([&](TF_eDoc& tela) {
        user.ExpectModal<TF_eDocImpressaoDocumentos>([&](TF_eDocImpressaoDocumentos& dialogo) {
            EXPECT_TRUE(dialogo.chkCartaFrete.Checked());
            EXPECT_FALSE(dialogo.chkContrato.Enabled());
            // The dialog lets the typed CT-e through, having no model to run for it; the console does not.
            user.Expect("O CT-e 962 Não esta com situação Autorizada! Por favor Verifique.");
            // The refusal of 962 skips that CT-e alone; the run goes on with 961 and still ends
            // with the completion message.
            user.Expect("Processo Concluído!");
            user.Click(dialogo.B_Visualiza);
            user.Close(dialogo);
        });
        user.Click(tela.btnDocumentos);
    });
    ASSERT_EQ(prints.Outputs.size(), 1u);
    EXPECT_TRUE(prints.Last().Previewed);
    const QString carta = prints.Last().Text();
    // The number ends in the CT-e's 961 and is not the letter's own key, 9611.
    EXPECT_TRUE(carta.contains("Nº 0000000001961")) << carta.toStdString();
    // The sum starts from the letter's TOTAL_SUBCONTRATACAO and not from the CT-e's 1250.
    // VALOR_IRRF is NULL and has to count as zero: 1000 - 11 - 2,5 = 986,50, less 300 and 50 is
    // 636,50, less 10 of insurance is 626,50.
    EXPECT_TRUE(carta.contains("626,50")) << carta.toStdString();
    EXPECT_TRUE(carta.contains("CARTA FRETE"));
    EXPECT_TRUE(carta.contains("NÃO VALE PARA RECEBIMENTO DE FRETE"));
    // The vehicle by its plate's municipality; the taker (the recipient, 5104) by its registration and address; the
    // service's value beside the cargo's.
    EXPECT_TRUE(carta.contains("QRT4E56 Campo Grande - MS  VOLVO")) << carta.toStdString();
    EXPECT_TRUE(carta.contains("Casa de Carnes Três Irmãos Ltda (Açougue Três Irmãos)   CNPJ: 37.450.928/0001-88   "
                               "I.E.: 562038488118"))
        << carta.toStdString();
    // Street and number are joined by " - ", the taker's as the issuer's.
    EXPECT_TRUE(carta.contains(" - 733 - CEP: 19010080 - ")) << carta.toStdString();
    EXPECT_FALSE(carta.contains(", 733")) << carta.toStdString();
    EXPECT_TRUE(carta.contains("Avenida do Boiadeiro - 1200")) << carta.toStdString();
    // The issuer's postal code with its city and state, on each of the three parts.
    EXPECT_EQ(carta.count("CEP: 79108550 - Campo Grande - MS"), 3) << carta.toStdString();
    // Fails if the city is printed where the street belongs, in front of the number.
    EXPECT_FALSE(carta.contains("Campo Grande - 1200")) << carta.toStdString();
    EXPECT_TRUE(carta.contains("Valor do serviço: 1.250,00")) << carta.toStdString();
    EXPECT_TRUE(carta.contains("Ademir Lopes - CPF: 085.273.941-97"));
    // The contracted party's tax number has its mask, as the driver's and the taker's have.
    EXPECT_TRUE(carta.contains("Valdir Gomes Pacheco - 067.394.128-04")) << carta.toStdString();
    EXPECT_TRUE(carta.contains("Tolerância: 0,50% PESO"));
    EXPECT_FALSE(carta.contains("Quantidade entregue"));
    EXPECT_FALSE(carta.contains("Sem Valor"));
    // The three parts share a single page.
    EXPECT_EQ(prints.Document().Pages.size(), 1u);
    // The letter was only previewed, yet it is logged: a preview counts as the first printing.
    EXPECT_EQ(Emissoes(), 1);
    EXPECT_EQ(SelectValue("SELECT USUARIO FROM TALVO_FIS.CTE_CARTA_FRETE_EMISSAO").AsString(), "ADMIN");
    EXPECT_EQ(NotasEntrada(), 1);

    // Pressed again and closed without printing: the letter of the last run has its entry note already.
    Documentos([&](TF_eDoc& tela) {
        // Closing the dialog at once must leave neither an output nor a second entry note; the
        // counts after this run check both.
        user.ExpectModal<TF_eDocImpressaoDocumentos>([&](TF_eDocImpressaoDocumentos& dialogo) { user.Close(dialogo); });
        user.Click(tela.btnDocumentos);
        // A user who may not reprint gets the draft without being asked, and nothing is logged.
        user.ExpectModal<TF_eDocImpressaoDocumentos>([&](TF_eDocImpressaoDocumentos& dialogo) {
            user.Expect("O CT-e 962 Não esta com situação Autorizada! Por favor Verifique.");
            user.Expect("Processo Concluído!");
            user.Click(dialogo.B_Visualiza);
            user.Close(dialogo);
        });
        user.Click(tela.btnDocumentos);
    });
    EXPECT_EQ(NotasEntrada(), 1);
    EXPECT_EQ(Emissoes(), 1);
    // One output from the first run and one draft from this one; the dialog that was closed added
    // none.
    ASSERT_EQ(prints.Outputs.size(), 2u);
    EXPECT_TRUE(prints.Last().Text().contains("Sem Valor"));

    // One who may is asked; without the draft the reprint counts and carries no mark.
    Sql("INSERT INTO TALVO_FIS.PARAMETROS_USUARIO_2VIA (USUARIO) VALUES ('ADMIN')");
    Documentos([&](TF_eDoc& tela) {
        user.ExpectModal<TF_eDocImpressaoDocumentos>([&](TF_eDocImpressaoDocumentos& dialogo) {
            user.Expect("O CT-e 962 Não esta com situação Autorizada! Por favor Verifique.");
            // Registered between the two messages because the question comes after the refusal of
            // 962 and before the completion.
            user.ExpectModal<TF_ReimpressaoCartaFrete>([&](TF_ReimpressaoCartaFrete& pergunta) {
                // The question shows the number without the leading zeros of the printed letter,
                // and \r breaks the line.
                EXPECT_EQ(pergunta.lblMensagem.Caption(), "Carta Frete  Nº [1961] já impressa.\rDeseja reimprimir?");
                EXPECT_TRUE(pergunta.chkRascunho.Checked());
                user.Screenshot(pergunta);
                // The draft box starts ticked, so this click clears it. Without it the reprint
                // would carry the mark and would not be logged.
                user.Click(pergunta.chkRascunho);
                user.Click(pergunta.B_OK);
            });
            user.Expect("Processo Concluído!");
            user.Click(dialogo.B_Imprime);
            user.Close(dialogo);
        });
        user.Click(tela.btnDocumentos);
    });
    EXPECT_EQ(Emissoes(), 2);
    ASSERT_EQ(prints.Outputs.size(), 3u);
    EXPECT_FALSE(prints.Last().Previewed);
    EXPECT_FALSE(prints.Last().Text().contains("Sem Valor"));
    // A counted reprint adds to the log but makes no further entry note.
    EXPECT_EQ(NotasEntrada(), 1);
}

TEST_F(CartaFrete, TheFleetOfAnyCompanyOfTheGroupGoesWithoutALetter)
{
    // Runs the dialog once and checks whether the letter is offered. The same button is pressed in
    // both cases, and the messages tell whether a run took place.
    const auto imprime = [&](bool carta) {
        Documentos([&](TF_eDoc& tela) {
            user.ExpectModal<TF_eDocImpressaoDocumentos>([&](TF_eDocImpressaoDocumentos& dialogo) {
                EXPECT_EQ(dialogo.chkCartaFrete.Enabled(), carta);
                if (carta) {
                    user.Expect("O CT-e 962 Não esta com situação Autorizada! Por favor Verifique.");
                    user.Expect("Processo Concluído!");
                } else {
                    // With the letter disabled no type of document is chosen, so the button stops
                    // at this message and the run that would report 962 never begins.
                    user.Expect("É Necessário Informar um Tipo de Documento!");
                }
                user.Click(dialogo.B_Visualiza);
                user.Close(dialogo);
            });
            user.Click(tela.btnDocumentos);
        });
    };
    // An outside carrier is paid by its letter.
    imprime(true);
    // This case has to come first, since the updates below overwrite the carrier's tax number and
    // nothing restores it. The count then stays at 1 through both companies.
    EXPECT_EQ(prints.Outputs.size(), 1u);
    // The fleet of the CT-e's own company, and that of the other company of the group, get none.
    for (const int empresa : {2, 1}) {
        // The carrier counts as the group's fleet by its tax number alone: entity 5302 stays the
        // same and takes the CGC of company 2, then of company 1.
        Sql("UPDATE TALVO_VEN.ENTIDADE SET CPF_CNPJ = (SELECT CGC FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E) "
            "WHERE ID_ENTIDADE = 5302",
            {{"E", empresa}});
        imprime(false);
        EXPECT_EQ(prints.Outputs.size(), 1u) << empresa;
    }
}

TEST_F(CartaFrete, AContractRegisteredInTheCiotSaysSoAndACarrierMayDropTheHeader)
{
    EXPECT_EQ(textosCartaFrete("").titulo, "CARTA FRETE");
    Sql("UPDATE TALVO_FIS.CTE_VIAGEM_PEDIDO SET REGISTRO_CIOT = '123456789012'");
    // The flag drops the header only from a letter without a CIOT registration: the company's name
    // is still expected in the first run below and is gone in the second.
    Sql("UPDATE TALVO_VEN.PARAMETROS SET SEQUENCIAL_TRANSPORTADORA = 5002, RETIRAR_CABECALHO_CARTA_FRETE = 1 "
        "WHERE CODIGO_EMPRESA = 2");
    Documentos([&](TF_eDoc& tela) {
        user.Expect("O CT-e 962 Não esta com situação Autorizada! Por favor Verifique.");
        // Called on the console directly, past the dialog, so the refusal of 962 is expected but
        // no completion message.
        tela.imprimeCartaFrete(false);
    });
    ASSERT_EQ(prints.Outputs.size(), 1u);
    const QString carta = prints.Last().Text();
    EXPECT_TRUE(carta.contains("REGISTRO NO CIOT: 123456789012")) << carta.toStdString();
    EXPECT_TRUE(carta.contains("NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS"));
    EXPECT_TRUE(carta.contains("ADIANTAMENTO DE FRETE"));
    EXPECT_TRUE(carta.contains("RODOVIÁRIO DE BENS"));
    EXPECT_FALSE(carta.contains("CONTRATO DE TRANSPORTES"));
    const QString empresa =
        SelectValue("SELECT RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2").AsString();
    EXPECT_TRUE(carta.contains(empresa));

    // Without the registration the header goes too.
    Sql("UPDATE TALVO_FIS.CTE_VIAGEM_PEDIDO SET REGISTRO_CIOT = NULL");
    // The letter was logged by the run above and the user has no reprint permission, so this one
    // comes out as a draft, without a question. The checks look at the header and title alone.
    Documentos([&](TF_eDoc& tela) {
        user.Expect("O CT-e 962 Não esta com situação Autorizada! Por favor Verifique.");
        tela.imprimeCartaFrete(false);
    });
    const QString semCabecalho = prints.Last().Text();
    EXPECT_FALSE(semCabecalho.contains(empresa)) << semCabecalho.toStdString();
    EXPECT_FALSE(semCabecalho.contains("ADIANTAMENTO DE FRETE"));
    // The line break limits the check to text ending in these words, as a title line does.
    EXPECT_FALSE(semCabecalho.contains("CARTA FRETE\n"));
}

TEST_F(CartaFrete, TheOpenFuellingOrdersOfTheTripPrintTwoToAPage)
{
    // The common head of the five inserts; each call appends its own row of values.
    const char* ordem = "INSERT INTO TALVO_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO, ID_CTE_VIAGEM, "
                        "CODIGO_ORDEM_ABASTECIMENTO, CODIGO_FORNECEDOR, QUANTIDADE, COMPLETAR_TANQUE, "
                        "DATA_CANCELAMENTO, SEQUENCIAL_NOTA_ENTRADA) VALUES ";
    // No quantity and COMPLETAR_TANQUE 1: the order prints as COMPLETAR O TANQUE instead of a
    // number of litres.
    Sql(QString(ordem) + "(9611, 961, 71, 402, NULL, 1, NULL, NULL)");
    Sql(QString(ordem) + "(9612, 961, 72, 402, 150, 0, NULL, NULL)");
    // Cancelled, so it is left out.
    Sql(QString(ordem) + "(9613, 961, 73, 402, 90, 0, SYSDATE, NULL)");
    // Already tied to an entry note, so it is no longer open and is left out too.
    Sql(QString(ordem) + "(9614, 961, 74, 402, 90, 0, NULL, 101)");
    Sql(QString(ordem) + "(9615, 961, 75, 402, 80, 0, NULL, NULL)");
    Documentos([&](TF_eDoc& tela) {
        // False previews and true prints. Printing does not close the orders, so the second call
        // finds the same ones.
        tela.previewAbastecimentoViagem(false);
        tela.previewAbastecimentoViagem(true);
    });
    ASSERT_EQ(prints.Outputs.size(), 2u);
    EXPECT_TRUE(prints.Outputs[0].Previewed);
    EXPECT_FALSE(prints.Last().Previewed);
    const QString texto = prints.Last().Text();
    EXPECT_TRUE(texto.contains("COMPLETAR O TANQUE")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("150 LITROS"));
    EXPECT_TRUE(texto.contains("80 LITROS"));
    EXPECT_FALSE(texto.contains("Nº 73"));
    EXPECT_FALSE(texto.contains("Nº 74"));
    EXPECT_TRUE(texto.contains("OLEO DIESEL S10")) << "the truck's fuel";
    // The station's city and state are joined by " - ".
    EXPECT_TRUE(texto.contains("Embalagens Guapuruvu Ltda - Campinas - SP")) << texto.toStdString();
    // Orders 71, 72 and 75 remain: two on the first page and one on the second.
    EXPECT_EQ(prints.Document().Pages.size(), 2u);
    EXPECT_EQ(prints.Document().Pages.at(0).Paper().Height, 148.5);

    Sql("DELETE FROM TALVO_FIS.CTE_VIAGEM_ABASTECIMENTO");
    Documentos([&](TF_eDoc& tela) {
        // With no order left the console answers with this message.
        user.Expect("Não foi Encontrado Dados para a Impressão!");
        tela.previewAbastecimentoViagem(false);
    });
}

TEST_F(CartaFrete, TheLocalConsolePrintsTheLettersOfItsTripTabAlike)
{
    // The head office issues through the local engines.
    Sql("UPDATE TALVO_FIS.CTE_VIAGEM SET CODIGO_EMPRESA = 1");
    // The company and the issuer's entity change together, so that the CT-e belongs to company 1
    // in both.
    Sql("UPDATE TALVO_FIS.CTE SET CODIGO_EMPRESA = 1, EMITENTE_ID_ENTIDADE = 5001");
    // Without 962 there is nothing to refuse, and the completion message is the only one expected.
    Sql("DELETE FROM TALVO_FIS.CTE WHERE ID_CTE = 962");
    // SetUp listed its ids under 15 for the CT-e tab; the trip tab is given its own under 14. In
    // this fixture 961 is the id of both the trip and the CT-e.
    DefineClausulaIn(14, {961});
    IImplementsEdoc& edoc = ComCertificado(criarGerenciadorEdoc(0, 1));
    // ComCertificado hands back any other console unchanged, so this stops the test if company 1
    // did not get the local one.
    ASSERT_NE(dynamic_cast<TF_eDoc_Nativo*>(&edoc), nullptr);
    // Written out because Documentos is tied to company 2 and to the CT-e tab.
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        EXPECT_TRUE(tela.TabSheetViagem.IsCurrent());
        user.Click(tela.btnSelecionarTodos);
        user.ExpectModal<TF_eDocImpressaoDocumentos>([&](TF_eDocImpressaoDocumentos& dialogo) {
            user.Expect("Processo Concluído!");
            user.Click(dialogo.B_Visualiza);
            user.Close(dialogo);
        });
        user.Click(tela.btnDocumentos);
        user.Close(tela);
    });
    edoc.gerenciarViagem();
    ASSERT_EQ(prints.Outputs.size(), 1u);
    EXPECT_TRUE(prints.Last().Text().contains("626,50"));
    EXPECT_EQ(Emissoes(), 1);
    EXPECT_EQ(NotasEntrada(), 1);
}

// Mixes a letter never printed with one already logged, for a user who may not reprint. The two
// kinds go to separate outputs, the new letter first.
TEST_F(CartaFrete, ANewLetterPrintsFirstAndWithoutTheMarkOfTheDraftThatFollows)
{
    // CT-e 962 is authorised too, with a letter printed before.
    Sql("UPDATE TALVO_FIS.CTE SET SITUACAO = 'A' WHERE ID_CTE = 962");
    Sql("INSERT INTO TALVO_FIS.CTE_CARTA_FRETE (SEQUENCIAL_CARTA_FRETE, ID_CTE, ID_CTE_VIAGEM, TOTAL_SUBCONTRATACAO) "
        "VALUES (9621, 962, 961, 500)");
    // This row is what makes letter 9621 count as printed before.
    Sql("INSERT INTO TALVO_FIS.CTE_CARTA_FRETE_EMISSAO (ID_CTE_CARTA_FRETE_EMISSAO, ID_CTE_CARTA_FRETE, USUARIO, DATA) "
        "VALUES (9621, 9621, 'ADMIN', SYSDATE)");
    Documentos([&](TF_eDoc& tela) {
        tela.imprimeCartaFrete(false);
        tela.imprimeCartaFrete(false);
    });
    // The first call gives two outputs, the new letter and the draft; the second gives one holding
    // both drafts, 2 + 1 = 3.
    ASSERT_EQ(prints.Outputs.size(), 3u);
    EXPECT_TRUE(prints.Outputs[0].Text().contains("Nº 0000000001961"));
    EXPECT_FALSE(prints.Outputs[0].Text().contains("Sem Valor"));
    EXPECT_TRUE(prints.Outputs[1].Text().contains("Nº 0000000001962"));
    EXPECT_TRUE(prints.Outputs[1].Text().contains("Sem Valor"));
    // Both are printed before now: the second run only reprints, as drafts.
    EXPECT_TRUE(prints.Outputs[2].Text().contains("Nº 0000000001961"));
    EXPECT_TRUE(prints.Outputs[2].Text().contains("Nº 0000000001962"));
    // The row inserted above and the first printing of 961; the three drafts add nothing.
    EXPECT_EQ(Emissoes(), 2);
}
