/*
 * Invoices a prepared load list and checks what comes of it: invoices, ICMS, titles, and the
 * screens that show or print them. The fixture prepares the data, and most tests then call
 * FaturaRomaneio(1), which also invoices list 2 under it, giving invoices for orders 7, 8 and 9.
 * Results are read back as rows of text with "|" between columns and a decimal comma, or from the
 * screens' grids. Messages, lookups and modal screens have to be announced to the fixture before
 * the action that raises them.
 */
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/titles/testing/TituloNovo.h"
#include "fiscal/edoc/U_eDoc.h"
#include "logistics/fretes/U_MultiCTe.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/U_Nota_Faturada.h"
#include "sales/invoicing/faturamento/U_Nota_Faturada_Detalhe_Impressao.h"
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"

#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "testing/GridTexts.h"
#include "testing/Screen.h"

namespace {

// The test framework builds a new fixture for each test, so the load list is prepared afresh every
// time.
struct Faturamento : ScreenTest {
    Faturamento() { PreparaRomaneio(*this); }

    QStringList Rows(const QString& sql) { return SqlRows(sql); }

    // Due dates are read as days from today, so the expected rows hold on whatever day the test
    // runs.
    QStringList Titulos()
    {
        return Rows("SELECT R.SEQUENCIAL_PEDIDO, T.NUMERO_TITULO, T.VALOR, T.DATA_VENCIMENTO - TRUNC(SYSDATE) "
                    "FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R "
                    "WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER ORDER BY 1, 2");
    }
};

} // namespace

TEST_F(Faturamento, InvoicesTheListAndThoseUnderItWithTheirTitles)
{
    const auto faturados = [this] {
        return Rows("SELECT SEQUENCIAL_PEDIDO FROM TALVO_VEN.PEDIDO WHERE SITUACAO = 'F' ORDER BY 1");
    };
    // Taken before the run, because the sample already holds invoiced orders that must not count
    // as new.
    const QStringList antes = faturados();
    FaturaRomaneio(1);

    // Order 7: 161,4 kg at 62,90 and 118,25 kg at 24,80 = 10.152,06 + 2.932,60, paid in 14 and 28 days.
    EXPECT_EQ(Rows("SELECT SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, SITUACAO, TOTAL_PRODUTOS, VALOR_TOTAL "
                   "FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO IN (1, 2) ORDER BY 1"),
              (QStringList{"7|1|F|13084,66|13084,66", "8|1|F|14978,62|14978,62", "9|2|F|1170|1170"}));
    // Order 7's 13.084,66 falls into two equal titles of 6.542,33; the orders with a single term
    // get one title of the full value.
    EXPECT_EQ(Titulos(),
              (QStringList{"7|7-01|6542,33|14", "7|7-02|6542,33|28", "8|8-01|14978,62|28", "9|9-01|1170|28"}));
    // Only the orders of the two lists become invoiced; the sample's orders invoiced before stay as they were.
    QStringList novos = faturados();
    // Taking away each order invoiced before leaves just those that this run has changed.
    for (const QString& pedido : antes)
        novos.removeOne(pedido);
    EXPECT_EQ(novos, (QStringList{"7", "8", "9"}));
    // List 2 is marked although only list 1 was asked for, while 470 and 480 stay open.
    EXPECT_EQ(Rows("SELECT SEQUENCIAL_ROMANEIO, FATURADO FROM TALVO_VEN.ROMANEIO ORDER BY 1"),
              (QStringList{"1|1", "2|1", "470|0", "480|0", "946|1"}));
}

TEST_F(Faturamento, EachLineBearsTheIcmsRuleOfItsGroupForTheRegionOfTheCustomersState)
{
    const auto itens = [this] {
        return Rows("SELECT N.SEQUENCIAL_PEDIDO, I.CODIGO_SITUACAO_TRIBUTARIA, I.ALIQUOTA_ICMS, I.BASE_ICMS, "
                    "I.VALOR_ICMS FROM TALVO_MAT.NOTA_SAIDA N, TALVO_MAT.ITEM_NOTA_SAIDA I "
                    "WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_ROMANEIO IN (1, 2) "
                    "ORDER BY I.SEQUENCIAL_ITEM_NOTA_SAIDA");
    };
    // Joins each note's own ICMS totals with its tax record, so that both can be compared in one
    // row.
    const auto notas = [this] {
        return Rows("SELECT N.SEQUENCIAL_PEDIDO, N.BASE_ICMS, N.IMPOSTO_ICMS, N.VALOR_TOTAL, T.ALIQUOTA, "
                    "T.BASE_CALCULO, T.IMPOSTO_DEBITADO FROM TALVO_MAT.NOTA_SAIDA N, TALVO_MAT.TRIBUTACAO_NOTA_SAIDA T "
                    "WHERE T.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_ROMANEIO IN (1, 2) "
                    "ORDER BY 1");
    };
    FaturaRomaneio(1);

    // Beef within São Paulo (order 7) 7 %: 10.152,06 and 2.932,60 give 710,64 and 205,28. Beef to Paraná (order 8)
    // 12 % of 14.978,62: 1.797,43. Hamburgers within the state (order 9) 18 % of 1.170,00: 210,60. The ICMS is in
    // the price: the totals stay the goods'.
    EXPECT_EQ(itens(), (QStringList{"7|000|7|10152,06|710,64", "7|000|7|2932,6|205,28", "8|000|12|14978,62|1797,43",
                                    "9|000|18|1170|210,6"}));
    // The note's ICMS is the sum of its rounded lines: 710,64 + 205,28 = 915,92. Seven per cent of
    // the whole 13.084,66 would round to 915,93, so this row also fixes where the rounding is
    // done.
    EXPECT_EQ(notas(),
              (QStringList{"7|13084,66|915,92|13084,66|7|13084,66|915,92",
                           "8|14978,62|1797,43|14978,62|12|14978,62|1797,43", "9|1170|210,6|1170|18|1170|210,6"}));
}

TEST_F(Faturamento, ARuleReducesItsBaseAndALineWithoutARuleBearsNoIcms)
{
    // Picanha within the state at 18 % on a base reduced by 61,11 %: 10.152,06 less 6.203,92 is 3.948,14, whose
    // 18 % is 710,67. The traseiro's group has no rule for the state.
    Sql("UPDATE TALVO_VEN.ITEM_GRUPO_ICMS SET ALIQUOTA = 18, REDUCAO = 61.11, CODIGO_SITUACAO_TRIBUTARIA = '020' "
        "WHERE SEQUENCIAL_GRUPO_ICMS = 1 AND DESTINO = 1 AND SEQUENCIAL_CATEGORIA_PEDIDO = 1");
    Sql("UPDATE TALVO_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 3 WHERE SEQUENCIAL_PRODUTO = 5");
    // The group gets no rule rows at all, which is what leaves product 5 without a rate.
    Sql("INSERT INTO TALVO_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESCRICAO) VALUES (3, 'Sem regra')");
    FaturaRomaneio(1);

    EXPECT_EQ(Rows("SELECT I.CODIGO_SITUACAO_TRIBUTARIA, I.ALIQUOTA_ICMS, I.BASE_ICMS, I.VALOR_ICMS "
                   "FROM TALVO_MAT.NOTA_SAIDA N, TALVO_MAT.ITEM_NOTA_SAIDA I "
                   "WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_PEDIDO = 7 "
                   "ORDER BY I.SEQUENCIAL_ITEM_NOTA_SAIDA"),
              (QStringList{"020|18|3948,14|710,67", "000|0|2932,6|0"}));
    // The line without a rule keeps 2.932,60 as its own base but adds nothing to the note's, which
    // equals the reduced base of the picanha alone.
    EXPECT_EQ(Rows("SELECT BASE_ICMS, IMPOSTO_ICMS FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 7"),
              QStringList{"3948,14|710,67"});
}

TEST_F(Faturamento, ABoxSoldByTheBoxIsBilledByItsWeightAndTheTitleIsCollectedWhereItsSpeciesSays)
{
    // Order 7 sells 8 boxes of picanha (20 kg each) at 62,90 a kilogram; the boleto of Banco do Brasil goes to the
    // company's account 1 there.
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'U', QUANTIDADE_PESO = 0 WHERE SEQUENCIAL_ITEM_PEDIDO = 20");
    // Without the second line the invoice's total is the picanha's alone.
    Sql("DELETE FROM TALVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 21");
    FaturaRomaneio(1);

    // 8 boxes of 20 kg are 160 kg, and 160 at 62,90 is 10.064,00. Billing by the box count would
    // give 503,20.
    EXPECT_EQ(Rows("SELECT TOTAL_PRODUTOS FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 7"),
              QStringList{"10064"});
    EXPECT_EQ(Rows("SELECT T.CODIGO_EMPRESA_LOCAL, T.CODIGO_CEDENTE, T.CODIGO_BANCO, T.SEQUENCIAL_CONTA_CORRENTE, "
                   "T.SEQUENCIAL_ESPECIE_TITULO, T.CODIGO_EMPENHO, T.CODIGO_INDICE FROM TALVO_FIN.TITULO_RECEBER T "
                   "WHERE T.NUMERO_TITULO = '7-01'"),
              QStringList{"1|104|1|1|1|3101|1"});
}

TEST_F(Faturamento, TheInvoicedTitlesAreAmongTheOpenReceivables)
{
    FaturaRomaneio(1);

    auto& titulos = Open(F_Titulo_Receber_Novo);
    user.Click(titulos.B_Pesquisa);
    // The first two titles were there before; the other four are those of orders 7, 8 and 9.
    EXPECT_EQ(ColumnTexts(titulos.grd_TituloReceber, "NUMERO_TITULO"),
              (QStringList{"4931-01", "4958-01", "7-01", "7-02", "8-01", "9-01"}));
    // The last row is title 9-01, so this is the collection species of order 9.
    EXPECT_EQ(ColumnTexts(titulos.grd_TituloReceber, "DESCRICAO_ESPECIE_COBRANCA").last(), "BRADESCO COM REGISTRO");
}

TEST_F(Faturamento, IsAllOrNothingAndNeverTwice)
{
    // The list under it cannot be invoiced: neither is the first.
    Sql("UPDATE TALVO_VEN.ROMANEIO SET FATURADO = 1 WHERE SEQUENCIAL_ROMANEIO = 2");
    EXPECT_ERROR(FaturaRomaneio(1), "Romaneio já faturado!");
    // Counts the invoices of both lists: the refusal of list 2 must leave none behind for list 1
    // either.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO IN (1, 2)").AsInteger(),
              0);
    EXPECT_EQ(SelectValue("SELECT FATURADO FROM TALVO_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1").AsInteger(), 0);

    // Reopens every list, so that the next call succeeds and the one after it is refused because
    // of that success.
    Sql("UPDATE TALVO_VEN.ROMANEIO SET FATURADO = 0");
    FaturaRomaneio(1);
    EXPECT_ERROR(FaturaRomaneio(1), "Romaneio já faturado!");
    // Still three invoices, so the refused second call has added none.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO IN (1, 2)").AsInteger(),
              3);
}

TEST_F(Faturamento, ATitleSavedWhileTheBrowserIsOpenBelongsToItsCurrentInvoice)
{
    FaturaRomaneio(1);
    auto& notas = Open(F_Nota_Faturada);
    notas.AbreRomaneio(1);
    // The browser's current row decides which invoice the new title is linked to, so it is moved
    // off the first order on purpose.
    notas.Q_Nota_Fiscal.Locate({{"SEQUENCIAL_PEDIDO", 8}});
    const Variant nota = notas.Q_Nota_Fiscal["SEQUENCIAL_NOTA_SAIDA"].Value();

    auto& titulos = Open(F_Titulo_Receber_Novo);
    auto& detalhe = OpenNew(F_Titulo_Receber_Novo_Detalhe, titulos.MainTable);
    PreencheTituloNovo(user, detalhe, "8-02", "150,00", 40);
    user.Click(detalhe.B_Grava);

    // Leaves the link's rows uncounted but unfiltered, so a second link would show as a second
    // row.
    const QString ligacao = "SELECT R.SEQUENCIAL_PEDIDO, R.SEQUENCIAL_NOTA_SAIDA FROM TALVO_FIN.TITULO_RECEBER T, "
                            "TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R WHERE T.NUMERO_TITULO = '8-02' "
                            "AND R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER";
    EXPECT_EQ(Rows(ligacao), QStringList{"8|" + nota.AsString()});
    // Saved again, it keeps the one link.
    auto& denovo = OpenEdit(F_Titulo_Receber_Novo_Detalhe, titulos.MainTable);
    user.TypeAndLeave(denovo.M_Observacao, "Segunda parcela do pedido");
    user.Click(denovo.B_Grava);
    // Proves that the second save took place; otherwise the unchanged link below would say
    // nothing.
    ASSERT_EQ(Scalar("SELECT OBSERVACAO FROM TALVO_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = '8-02'").AsString(),
              "Segunda parcela do pedido");
    EXPECT_EQ(Rows(ligacao), QStringList{"8|" + nota.AsString()});
}

TEST_F(Faturamento, TheScreenInvoicesTheCurrentListAndShowsItsOrders)
{
    auto& tela = Open(F_Faturamento);
    EXPECT_EQ(tela.Q_Romaneio["SEQUENCIAL_ROMANEIO"].AsInteger(), 1);
    // The date that the load-list screens give a list.
    EXPECT_EQ(ColumnTexts(tela.GridRomaneio, "DATA").value(0), DateToStr(Today()));
    // Three orders, matching orders 7 and 8 of this list and order 9 of the list under it.
    EXPECT_EQ(tela.Q_Pedidos.RecordCount(), 3);

    // The question and the closing message both come from the one click below, so both are
    // announced first.
    user.Expect("Confirma o faturamento do romaneio 1?", Answer::Yes);
    user.Expect("Faturamento concluído!");
    user.Click(tela.b_faturar);
    EXPECT_EQ(tela.Q_Romaneio["DESCRICAO_FATURADO"].AsString(), "Sim");
    EXPECT_EQ(tela.Q_Pedidos["DESCRICAO_SITUACAO"].AsString(), "Faturado");

    // On a list already invoiced the click brings only this message, with no question before it.
    user.Expect("Atenção! Romaneio já faturado!");
    user.Click(tela.b_faturar);
    user.Screenshot(tela);
}

TEST_F(Faturamento, TheEDocumentButtonOpensTheCompanysConsoleOnTheInvoicedLists)
{
    auto& tela = Open(F_Faturamento);
    // Before the invoicing the button only refuses, and no console opens.
    user.Expect("Para continuar todos os romaneios selecionados devem estar na situação \"Faturado\" ou "
                "\"Autorizado\".");
    user.Click(tela.b_edoc);

    FaturaRomaneio(1);
    // The invoicing ran outside the screen, so the screen is shown again to read the lists' new
    // state.
    tela.FormShow();
    // Without the engine's settings in the installation's folder the console finds no certificate to check, and says
    // so.
    user.Expect("Não foi possível localizar o certificado digital. Favor verifique o parâmetro \"caminho do "
                "certificado\"!");
    // The handler runs while the console is open, and it must close the console for the click
    // below to return.
    user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& console) {
        EXPECT_TRUE(console.TabSheetRomaneio.IsCurrent());
        // The notes of the list and of the one under it, ticked for sending.
        EXPECT_EQ(ColumnTexts(console.GridRomaneio, "SEQUENCIAL_ROMANEIO"), (QStringList{"1", "1", "2"}));
        EXPECT_EQ(ColumnTexts(console.GridRomaneio, "SEL"), (QStringList{"Sim", "Sim", "Sim"}));
        user.Close(console);
    });
    user.Click(tela.b_edoc);
    // Once the console is closed, no rows may remain under key 14.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO.CLAUSULA_IN WHERE CHAVE = 14").AsInteger(), 0);
}

TEST_F(Faturamento, WithTheInvoicingDayControlledTheConsoleActsOnlyOnTheDayChosenOnTheScreen)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_DATA_FATURAMENTO = 1");
    // Today is entered for company 1 with situation "F", which the console's message calls
    // "Fechada".
    Sql("INSERT INTO TALVO_FIS.CONTROLE_DATA_FATURAMENTO (ID_CONTROLE_DATA_FATURAMENTO, CODIGO_EMPRESA, "
        "DATA_FATURAMENTO, SITUACAO) VALUES (1, 1, TRUNC(SYSDATE), 'F')");
    auto& tela = Open(F_Faturamento);
    FaturaRomaneio(1);
    tela.FormShow();
    EXPECT_TRUE(tela.E_DataFaturamento.Enabled());
    user.Expect("Não foi possível localizar o certificado digital. Favor verifique o parâmetro \"caminho do "
                "certificado\"!");
    user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& console) {
        // Announced inside the handler because the message comes from a button of the open
        // console. The blank at the end of the text is part of what is compared.
        user.Expect("Operação não permitida! A Data de Faturamento escolhida está Fechada! ");
        user.Click(console.btnResolve);
        user.Close(console);
    });
    user.Click(tela.b_edoc);
}

TEST_F(Faturamento, MultiCTeOpensTheFreightPlatformScreenOfTheCurrentList)
{
    FaturaRomaneio(1);
    auto& tela = Open(F_Faturamento);
    user.PickRow(tela.GridRomaneio, {"SEQUENCIAL_ROMANEIO", 1});
    user.ExpectModal<TF_MultiCTe>([&](TF_MultiCTe& multiCTe) {
        EXPECT_EQ(multiCTe.SequencialRomaneio, 1);
        EXPECT_EQ(multiCTe.T_SituacaoCarga.Text(), "Aguardando Envio");
        // Order 9 belongs to list 2 and is absent: this screen shows the notes of the one list
        // picked.
        EXPECT_EQ(ColumnTexts(multiCTe.GridNotas, "SEQUENCIAL_PEDIDO"), (QStringList{"7", "8"}));
        user.Close(multiCTe);
    });
    user.Click(tela.b_MultiCTe);
    // The variable is empty again once the modal screen has closed.
    EXPECT_FALSE(F_MultiCTe);
}

TEST_F(Faturamento, EachButtonHasALetterOfItsOwnAndTheManifestsAreReachedByTheirs)
{
    auto& tela = Open(F_Faturamento);
    // Gathers the letters used so far; each button's letter is looked for here before it is added.
    QString letras;
    for (const TControl* botao : std::initializer_list<const TControl*>{
             &tela.b_faturar, &tela.b_notas, &tela.b_edoc, &tela.b_mdfe, &tela.b_MultiCTe, &tela.b_Monitoramento,
             &tela.b_editar_pedido, &tela.B_Sair}) {
        // The character after "&" is the button's letter. A caption without the mark stops the
        // test, since there would be no letter to compare.
        const qsizetype marca = botao->Caption().indexOf('&');
        ASSERT_GE(marca, 0) << botao->Caption().toStdString();
        const QChar letra = botao->Caption().at(marca + 1).toLower();
        EXPECT_FALSE(letras.contains(letra)) << botao->Caption().toStdString();
        letras += letra;
    }
    // The sample's list has no manifest yet.
    user.Expect("Para continuar todos os romaneios selecionados devem estar com situação diferente de \"Sem MDFe\".");
    // The manifest button's own message shows that Alt+M reached it and not another button.
    user.Press(Qt::Key_M, Qt::AltModifier);
}

TEST_F(Faturamento, EditarPedidoOpensTheCurrentOrder)
{
    auto& tela = Open(F_Faturamento);
    user.PickRow(tela.GridPedidos, {"NUMERO_PEDIDO", 8});
    // Set inside the handler and checked after the click, so the test also fails if the order's
    // screen never opens.
    qint64 aberto = 0;
    user.ExpectModal<TF_DigitacaoPedidoDetalhe>([&](TF_DigitacaoPedidoDetalhe& detalhe) {
        aberto = detalhe.MainTable["SEQUENCIAL_PEDIDO"].AsInteger();
        user.Close(detalhe);
    });
    user.Click(tela.b_editar_pedido);
    EXPECT_EQ(aberto, 8);
}

TEST_F(Faturamento, TheOurNumberRangeWarnsWhenItEndsAndWhenItRunsOut)
{
    struct Caso {
        qint64 atual, fim;
        int avisa;
        QString termina; // empty: no warning
        bool acabou;
    };
    // With a margin of 10 and an end of 500: 100 is far off; 495 + 10 passes the end and warns
    // only if the flag is 1; at 500 the next number would be 501, so the range is over whatever
    // the flag says.
    for (const Caso& caso : std::initializer_list<Caso>{
             {100, 500, 1, "", false},
             {495, 500, 1, "está acabando!!", false},
             {495, 500, 0, "", false},
             {500, 500, 0, "acabou!", true},
         }) {
        Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET NUMERO_BOLETO = " + QString::number(caso.atual) +
            ", NOSSO_NUMERO_FIM = " + QString::number(caso.fim) + ", FLAG_MENSAGEM = " + QString::number(caso.avisa) +
            ", QUANTIDADE_RESTA_MSG = 10 WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
        // Under numbering type "C" the expected text names account 15230.
        Sql("UPDATE TALVO_FIN.BANCO SET TIPO_NUMERACAO_BOLETO = 'C' WHERE CODIGO_BANCO = 1");
        if (!caso.termina.isEmpty())
            user.Expect("Nosso número atual: " + QString::number(caso.atual) +
                        "\nNosso número final: " + QString::number(caso.fim) +
                        "\nEntre em contato com o banco para solicitar uma nova faixa de Nosso Número.\n\n"
                        "A faixa de Nosso Número da conta 15230 " +
                        caso.termina);
        // This is the invoicing screen's check, whose wording differs from that of the boleto
        // screen's method of the same name.
        EXPECT_EQ(TF_Faturamento::AcabouFaixaNN(1, 1), caso.acabou) << caso.atual;
    }
}

// A cancelled note is listed, but neither the grid's footer nor the line under it counts its value.
TEST_F(Faturamento, TheInvoicedNotesFooterLeavesOutTheCancelledOnesAsTheTotalLineDoes)
{
    FaturaRomaneio(1);
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_PEDIDO = 7");
    auto& notas = Open(F_Nota_Faturada);
    notas.AbreRomaneio(1);
    // A note without a situation counts as invoiced, so NVL keeps it in the sum.
    const Variant valido = SelectValue("SELECT SUM(VALOR_TOTAL) FROM TALVO_MAT.NOTA_SAIDA "
                                       "WHERE SEQUENCIAL_ROMANEIO = 1 AND NVL(SITUACAO, 'F') <> 'C'");

    // The list must hold more than one note, so that there is something to sum beside a cancelled
    // one.
    EXPECT_GT(notas.Q_Nota_Fiscal.RecordCount(), 1);
    EXPECT_EQ(FooterText(notas.DBGrid1, "VALOR_TOTAL"), FormatFloat("#,##0.00", valido.AsFloat()));
    user.Screenshot(notas, "TF_Nota_Faturada_cancelada");
}

TEST_F(Faturamento, TheItemQueriesGiveTheInvoicesRowsOfEachKind)
{
    FaturaRomaneio(1);
    const Variant nota =
        SelectValue("SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 7");
    // Type "PR" is the promotional discount: 2 % of 13.084,66 is 261,69.
    Sql("INSERT INTO TALVO_MAT.DESCONTO_NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR) "
        "VALUES (" +
        nota.AsString() + ", 'PR', 2, 261.69)");
    // Type "IC" becomes the "ICMS DISPENSADO" row in one query and an ordinary discount row in
    // others.
    Sql("INSERT INTO TALVO_MAT.DESCONTO_NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR) "
        "VALUES (" +
        nota.AsString() + ", 'IC', 0, 100)");
    auto& notas = Open(F_Nota_Faturada);

    // Products by code first, then the discount, the seal and the waived ICMS.
    TQuery& frig = notas.Q_Item_Nota_Frig;
    frig.Reopen({{"SEQUENCIAL_NOTA_SAIDA", nota}});
    QStringList linhas;
    // Every row also repeats the count of all rows, hence the 5 at the end of each expected line.
    for (TDataSet& row : frig)
        linhas << row["TIPO"].AsString() + "|" + row["CODIGO_PRODUTO"].AsString() + "|" + row["DESCRICAO"].AsString() +
                      "|" + row["OBSERVACAO_CORPO"].AsString() + "|" + row["TOTAL_ITEM"].AsString() + "|" +
                      row["QUANTIDADE_REGISTROS"].AsString();
    EXPECT_EQ(linhas,
              (QStringList{
                  "1|1001|" +
                      BuscaCampo("TALVO_VEN.PRODUTO", "NVL(DESCRICAO_FATURAMENTO, DESCRICAO)", "CODIGO_PRODUTO", "1001")
                          .AsString() +
                      "||10152,06|5",
                  "1|2001|" +
                      BuscaCampo("TALVO_VEN.PRODUTO", "NVL(DESCRICAO_FATURAMENTO, DESCRICAO)", "CODIGO_PRODUTO", "2001")
                          .AsString() +
                      "||2932,6|5",
                  "2||DESCONTO PROMOCIONAL.....:  2%||261,69|5", "3||NUMERO DO LACRE..........:  0045871|||5",
                  "11|||ICMS DISPENSADO||5"}));

    // Only products; and for the other two the waived ICMS is one more discount.
    EXPECT_EQ(notas.Q_Item_Nota_MetodoC.Reopen({{"SEQUENCIAL_NOTA_SAIDA", nota}}).RecordCount(), 2);
    // Two products, two discounts and the seal make five.
    for (TQuery* donor : {&notas.Q_Item_Nota_Ansbrook, &notas.Q_Item_Nota_Geral})
        EXPECT_EQ(donor->Reopen({{"SEQUENCIAL_NOTA_SAIDA", nota}}).RecordCount(), 5);
    // This query calls its parameter SEQ_NOTA, unlike the others here.
    EXPECT_EQ(notas.Q_Item_Nota_Orlesca.Reopen({{"SEQ_NOTA", nota}}).RecordCount(), 3);
    EXPECT_EQ(notas.Q_Resumo.Reopen({{"SEQUENCIAL_NOTA_SAIDA", nota}})["CODIGO_NATUREZA_OPERACAO"].AsString(), "5101");
    // The net weight is the sum of both lines: 161,4 + 118,25 = 279,65.
    EXPECT_EQ(notas.Q_PesoNota.Reopen({{"SEQUENCIAL_NOTA_SAIDA", nota}})["PESO_LIQUIDO"].AsFloat(), 279.65);
}

// Each line takes the CFOP of its product's rule for the customer's state; the note is named after its lines' natures,
// and its ICMS is recorded under each nature at each rate.
TEST_F(Faturamento, TheInvoicesAndTheirFiscalRecordsGoUnderTheNaturesOfTheirLinesRules)
{
    // Comes before the invoicing because the lines take their natures from the rules in force at
    // that moment.
    TraseiroRevendido(*this);
    FaturaRomaneio(1);
    const auto nome = [this](int cfop) { return NomeNatureza(*this, cfop); };
    auto& notas = Open(F_Nota_Faturada);
    // Reopens the query at each call, so the second comparison reads the database again after the
    // rule has changed. Lists above 2 are left out because the query is not limited to this run's
    // invoices.
    const auto naturezas = [&] {
        QStringList lista;
        for (TDataSet& row : notas.Q_Imprime_Nota.Reopen())
            if (row["SEQUENCIAL_ROMANEIO"].AsInteger() <= 2)
                lista << row["SEQUENCIAL_PEDIDO"].AsString() + "|" + row["CODIGO_NATUREZA_OPERACAO"].AsString() + "|" +
                             row["DESCRICAO_NATUREZA_OPERACAO"].AsString();
        // Sorted, so that the comparison does not depend on the query's own order.
        lista.sort();
        return lista;
    };
    // Order 7 sells the picanha and the resold traseiro within São Paulo, 8 beef to Paraná, 9 hamburgers within the
    // state.
    const QStringList vendidas{"7|5101/5102|" + nome(5101) + "/" + nome(5102), "8|6101|" + nome(6101),
                               "9|5101|" + nome(5101)};
    EXPECT_EQ(naturezas(), vendidas);
    // A rule changed afterwards leaves the invoices as they were sold.
    Sql("UPDATE TALVO_VEN.ITEM_GRUPO_ICMS SET CODIGO_NATUREZA_OPERACAO = 5102 WHERE SEQUENCIAL_GRUPO_ICMS = 1");
    // The same rows as before the change: the natures come from what the invoice recorded, not
    // from the current rule.
    EXPECT_EQ(naturezas(), vendidas);

    const Variant nota =
        SelectValue("SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 7");
    // Reads one column of one product's line, so that the summary is compared with the values
    // stored on the items.
    const auto linha = [&](int produto, const QString& coluna) {
        return SelectValue("SELECT " + coluna + " FROM TALVO_MAT.ITEM_NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = " +
                           nota.AsString() + " AND SEQUENCIAL_PRODUTO = " + QString::number(produto))
            .AsString();
    };
    QStringList resumo;
    for (TDataSet& row : notas.Q_Resumo.Reopen({{"SEQUENCIAL_NOTA_SAIDA", nota}}))
        resumo << row["CODIGO_NATUREZA_OPERACAO"].AsString() + "|" + row["BASE_CALCULO"].AsString() + "|" +
                      row["ALIQUOTA"].AsString() + "|" + row["IMPOSTO_DEBITADO"].AsString();
    resumo.sort();
    // Both lines bear 7 %, yet they stay apart because their natures differ.
    EXPECT_EQ(resumo, (QStringList{"5101|" + linha(1, "BASE_ICMS") + "|7|" + linha(1, "VALOR_ICMS"),
                                   "5102|" + linha(5, "BASE_ICMS") + "|7|" + linha(5, "VALOR_ICMS")}));
}

TEST_F(Faturamento, TheItemQueriesPutTheCompanysDeliveryPlaceNoteAboveThePlace)
{
    // The order gets its delivery place before it is invoiced, for the invoice's text rows to show
    // it.
    Sql("UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_LOCAL_ENTREGA = 1 WHERE SEQUENCIAL_PEDIDO = 7");
    FaturaRomaneio(1);
    const Variant nota =
        SelectValue("SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 7");
    auto& notas = Open(F_Nota_Faturada);
    // Keeps only the row types 7 to 9: the company's note, then the two lines of the place.
    const auto corpo = [&](TQuery& donor) {
        QStringList linhas;
        for (TDataSet& row : donor.Reopen({{"SEQUENCIAL_NOTA_SAIDA", nota}}))
            if (row["TIPO"].AsInteger() >= 7 && row["TIPO"].AsInteger() <= 9)
                linhas << row["TIPO"].AsString() + "|" + row["OBSERVACAO_CORPO"].AsString();
        return linhas;
    };
    const QStringList local{"8|Avenida das Figueiras 5100 ", "9|Santo Amaro - São Paulo - 04711030 - SP"};

    // Without the company's note only the place is printed; the note is cut to 80 characters.
    for (TQuery* donor : {&notas.Q_Item_Nota_Frig, &notas.Q_Item_Nota_Ansbrook, &notas.Q_Item_Nota_Geral}) {
        // Each query starts without a note, because the round before has left one in the
        // parameters.
        Sql("UPDATE TALVO_VEN.PARAMETROS SET OBSERVACAO_LOCAL_ENTREGA = NULL");
        EXPECT_EQ(corpo(*donor), local);
        Sql("UPDATE TALVO_VEN.PARAMETROS SET OBSERVACAO_LOCAL_ENTREGA = '" + QString(79, 'x') + "yz'");
        // The stored note has 81 characters, 79 times "x" and then "yz"; only the "z" falls beyond
        // the 80 that are printed.
        EXPECT_EQ(corpo(*donor), QStringList{"7|" + QString(79, 'x') + "y"} + local);
    }
}

TEST_F(Faturamento, TheBoletoPrintsBankIsLookedUpByF3)
{
    // Opened directly, without a load list, so the lookup must work while the invoice list is
    // closed.
    auto& boletos = Open(F_Nota_Faturada_Detalhe_Impressao);
    ExpectLookup(1);
    user.Press(boletos.CurrencyEdit1, Qt::Key_F3);
    EXPECT_EQ(boletos.CurrencyEdit1.Value(), 1);
    // The name beside the code has to follow the bank that the lookup returned.
    EXPECT_EQ(boletos.Label5.Caption(), BuscaCampo("TALVO_FIN.BANCO", "NOME", "CODIGO_BANCO", 1).AsString());
}

// A load list whose manifest the freight platform issued does not read as having none; a cancelled platform load is
// history and shows nothing.
TEST_F(Faturamento, TheFreightPlatformsManifestOfALoadListIsShownInItsColumn)
{
    // Takes an issued list that is not under another one.
    const Variant romaneio = SelectValue("SELECT MIN(SEQUENCIAL_ROMANEIO) FROM TALVO_VEN.ROMANEIO "
                                         "WHERE NVL(EXPEDIDO, 0) = 1 AND SEQUENCIAL_ROMANEIO_PRINCIPAL IS NULL");
    // Opens the screen anew for each reading, so the column shows the rows inserted since the last
    // one.
    const auto coluna = [&] {
        auto& tela = Open(F_Faturamento);
        user.PickRow(tela.GridRomaneio, {"SEQUENCIAL_ROMANEIO", romaneio});
        const QString texto = tela.Q_Romaneio["DESCRICAO_MDFE"].AsString();
        user.Close(tela);
        return texto;
    };
    Sql("INSERT INTO TALVO_VEN.ROMANEIO_MULTICTE (ID_ROMANEIO_MULTICTE, SEQUENCIAL_ROMANEIO, PROTOCOLO_INTEGRACAO, "
        "MDFE_NUMERO, MDFE_SERIE, MDFE_SITUACAO, SITUACAO_CANCELAMENTO) VALUES (9001, " +
        romaneio.AsString() + ", 5, 70, 1, 'A', 'C')");
    // The only platform load so far is cancelled, so its manifest 70 is not shown.
    EXPECT_EQ(coluna(), "Sem MDFe");
    Sql("INSERT INTO TALVO_VEN.ROMANEIO_MULTICTE (ID_ROMANEIO_MULTICTE, SEQUENCIAL_ROMANEIO, PROTOCOLO_INTEGRACAO, "
        "MDFE_NUMERO, MDFE_SERIE, MDFE_SITUACAO) VALUES (9002, " +
        romaneio.AsString() + ", 6, 78, 1, 'A')");
    // Both loads now exist for the list, and the column shows manifest 78 of the one still in
    // force.
    EXPECT_EQ(coluna(), "MDF-e 78 da plataforma: Autorizado");
}
