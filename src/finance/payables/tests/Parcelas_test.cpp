/*
 * Checks how a payable title is repeated as instalments, first through the numbering functions
 * alone and then through the dialog that the title editor opens. The dialog tests run the
 * generation, read the new titles back with Feitas and look at where the editor ends up. The link
 * between the two forms is v_new_sequencial: the dialog leaves there the key of the last
 * instalment made, or zero after a failed apportionment, and the list's dataset moves accordingly.
 */
#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"

#include "testing/Columns.h"
#include "testing/GridTexts.h"
#include "testing/Screen.h"

namespace {

using Parcelas = TF_GerarParcelasContasPagar;

/// Title 61, "7410-1/1" of 2.800,00, has a cost line of 1.800,00; another of 600,00 is added here.
struct Parcelamento : ScreenTest {
    TF_Titulo_Pagar& lista = Open(F_Titulo_Pagar);

    Parcelamento()
    {
        // The two lines add up to 2.400,00, which is 400,00 short of the title. The tests depend
        // on that gap, both for the rest that goes to the last line and for the apportionment
        // error.
        Sql("INSERT INTO TALVO_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, "
            "CODIGO_OBJETO_CUSTO, VALOR) VALUES (2, 61, 4201, 3, 600)");
    }

    TF_Titulo_Pagar_Detalhe& Altera()
    {
        user.Check(lista.CheckBox3);
        user.Click(lista.B_Pesquisa);
        user.PickRow(lista.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", 61});
        return OpenEdit(F_Titulo_Pagar_Detalhe, lista.MainTable);
    }

    // Gives one text per title with its fields joined by bars. The underscore matches a single
    // character, so counters 2 to 9 are found; title 61, which is 7410-1/1, is left out by its
    // key. Rows come in key order, not in number order.
    QStringList Feitas()
    {
        return SqlRows("SELECT NUMERO_TITULO, TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY'), VALOR, ORIGEM, "
                       "CODIGO_EMPRESA_LOCAL FROM TALVO_FIN.TITULO_PAGAR WHERE NUMERO_TITULO LIKE '7410-_/1' "
                       "AND SEQUENCIAL_TITULO_PAGAR <> 61 ORDER BY SEQUENCIAL_TITULO_PAGAR");
    }
};

} // namespace

TEST(NumeroParcela, FollowsTheCounterBetweenItsSeparators)
{
    struct Caso {
        const char* numero;
        QStringList seguintes;
    };
    // The written form is normalised: "55/2" goes on as "55-3", and a number without separators is
    // read as the counter itself, so "1234" gives "-1235" with nothing before the dash.
    const Caso casos[] = {
        {"NF123-1/3", {"NF123-2/3", "NF123-3/3"}},
        {"NF123-1", {"NF123-2"}},
        {"55/2", {"55-3"}},
        {"1234", {"-1235"}},
        {"A-X-B", {"A-1/B"}}, // a counter that is no number starts again
    };
    for (const Caso& caso : casos) {
        const NumeroParcelado partes = DivideNumeroTitulo(caso.numero);
        QStringList seguintes;
        // The counter to use next comes from the split number: "NF123-1/3" goes on with 2 for the
        // first instalment and 3 for the second.
        for (int i = 0; i < caso.seguintes.size(); ++i)
            seguintes << NumeroParcela(partes, partes.proximo + i);
        EXPECT_EQ(seguintes, caso.seguintes) << caso.numero;
    }
}

TEST_F(Parcelamento, EachModeDatesTheInstalmentsAndEachGetsTheCostLines)
{
    struct Caso {
        const char* base;
        int modo, quantidade;
        bool previsao;
        QStringList feitas;
    };
    // Mode 2 steps by 30 days: 10/01 gives 09/02, 11/03 and 10/04. Mode 1 steps by month and keeps
    // to the month's end, so 31/01 gives 28/02 and then 31/03. Mode 0 repeats the date. The last
    // two fields are the origin, D or P for a forecast, and the local company.
    const Caso casos[] = {
        {"10/01/2027",
         2,
         3,
         false,
         {"7410-2/1|09/02/2027|2800|D|1", "7410-3/1|11/03/2027|2800|D|1", "7410-4/1|10/04/2027|2800|D|1"}},
        {"31/01/2027", 1, 2, false, {"7410-2/1|28/02/2027|2800|D|1", "7410-3/1|31/03/2027|2800|D|1"}},
        {"15/03/2027", 0, 2, true, {"7410-2/1|15/03/2027|2800|P|2", "7410-3/1|15/03/2027|2800|P|2"}},
    };
    for (const Caso& caso : casos) {
        // Removes the previous case's instalments, since a number that already exists stops the
        // run. Numbering can then start at 7410-2/1 again.
        Sql("DELETE FROM TALVO_FIN.TITULO_PAGAR WHERE NUMERO_TITULO LIKE '7410-_/1' AND SEQUENCIAL_TITULO_PAGAR <> 61");
        Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET DATA_VENCIMENTO_ORIGINAL = TO_DATE(:D, 'DD/MM/YYYY') "
            "WHERE SEQUENCIAL_TITULO_PAGAR = 61",
            {{"D", caso.base}});
        auto& detalhe = Altera();
        double ultima = 0;
        user.ExpectModal<Parcelas>([&](Parcelas& parcelas) {
            // These are the dialog's starting values: one instalment, the title's own value and
            // mode 2.
            EXPECT_EQ(parcelas.Edit1.Text(), "1");
            EXPECT_EQ(parcelas.Label7.Caption(), "2.800,00");
            EXPECT_EQ(parcelas.AdrockRadioGroup1.ItemIndex(), 2);
            user.Pick(parcelas.AdrockRadioGroup1, caso.modo);
            user.Type(parcelas.Edit1, QString::number(caso.quantidade));
            if (caso.previsao) {
                // Choosing a forecast brings the local company into play. It starts as the title's
                // 1 and is changed to 2, which is the last field of the expected rows.
                user.Pick(parcelas.cxRadioGroup1, 1);
                EXPECT_EQ(parcelas.EditEmpresaLocal.Text(), "1");
                user.TypeAndLeave(parcelas.EditEmpresaLocal, "2");
                user.Screenshot(parcelas);
            }
            user.Expect("Confirma a criação das parcelas?", Answer::Yes);
            user.Expect("Parcelas geradas com sucesso !");
            user.Click(parcelas.B_OK);
            // Taken before the dialog closes, to compare with the list's current title afterwards.
            ultima = parcelas.v_new_sequencial;
            user.Close(parcelas);
        });
        user.Click(detalhe.b_parcela);
        EXPECT_EQ(Feitas(), caso.feitas) << caso.base;

        // The editor stays open on the last instalment, and each has the lines, the last one taking the rest.
        EXPECT_EQ(lista.MainTable["SEQUENCIAL_TITULO_PAGAR"].AsFloat(), ultima);
        EXPECT_TRUE(lista.MainTable.Editing());
        // The first line keeps its 1.800,00 and the second takes what is missing to 2.800,00, so
        // it becomes 1.000,00 instead of its own 600,00.
        EXPECT_EQ(ColumnTexts(detalhe.DBGrid2, "VALOR"), QStringList({"1.800,00", "1.000,00"}));
        // Two lines for each instalment: three instalments give 6, two give 4.
        EXPECT_EQ(SqlRows("SELECT COUNT(*) FROM TALVO_FIN.CUSTO_TITULO_PAGAR C, TALVO_FIN.TITULO_PAGAR T "
                          "WHERE T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR AND T.NUMERO_TITULO LIKE "
                          "'7410-_/1' AND T.SEQUENCIAL_TITULO_PAGAR <> 61"),
                  QStringList{QString::number(2 * caso.quantidade)});
        user.Close(detalhe);
    }
}

TEST_F(Parcelamento, ARepeatedNumberStopsTheRunAndTheListGoesToTheLastInstalmentMade)
{
    // 7410-3/1 already exists: the first instalment is made, the second refused.
    Sql("INSERT INTO TALVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
        "CODIGO_FORNECEDOR, SEQUENCIAL_ESPECIE_TITULO, NUMERO_TITULO, ORIGEM, DATA_EMISSAO, DATA_VENCIMENTO, "
        "VALOR, CODIGO_INDICE) SELECT 900, 1, 1, 402, 1, '7410-3/1', 'D', TRUNC(SYSDATE), TRUNC(SYSDATE), 10, 1 "
        "FROM DUAL");
    auto& detalhe = Altera();
    double ultima = -1;
    user.ExpectModal<Parcelas>([&](Parcelas& parcelas) {
        // Three are asked for. The second is refused, and the third is not attempted, as the count
        // of titles below shows.
        user.Type(parcelas.Edit1, "3");
        user.Expect("Confirma a criação das parcelas?", Answer::Yes);
        user.Expect("Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e "
                    "empresa!");
        user.Click(parcelas.B_OK);
        ultima = parcelas.v_new_sequencial;
        user.Close(parcelas);
    });
    user.Click(detalhe.b_parcela);
    const QStringList feitas = Feitas();
    ASSERT_EQ(feitas.size(), 2); // the one made and the one that was there
    // The existing title has key 900, lower than the key of the new instalment, so it comes first
    // despite its higher number.
    EXPECT_TRUE(feitas[0].startsWith("7410-3/1|"));
    EXPECT_TRUE(feitas[1].startsWith("7410-2/1|"));
    const double feita =
        Scalar("SELECT SEQUENCIAL_TITULO_PAGAR FROM TALVO_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = '7410-2/1'").AsFloat();
    EXPECT_EQ(ultima, feita);
    EXPECT_EQ(lista.MainTable["SEQUENCIAL_TITULO_PAGAR"].AsFloat(), feita);
    EXPECT_EQ(lista.MainTable["NUMERO_TITULO"].AsString(), "7410-2/1");
}

TEST_F(Parcelamento, AnApportionmentThatFailsAfterARunSendsTheEditorBackToTheTitle)
{
    auto& detalhe = Altera();
    user.ExpectModal<Parcelas>([&](Parcelas& parcelas) {
        user.Expect("Confirma a criação das parcelas?", Answer::Yes);
        user.Expect("Parcelas geradas com sucesso !");
        user.Click(parcelas.B_OK);
        EXPECT_NE(parcelas.v_new_sequencial, 0);

        // The lines of 2.400,00 no longer cover the title once its species demands it.
        Sql("UPDATE TALVO_FIN.ESPECIE_TITULO SET OBRIGATORIO_RATEIO_CUSTO_PAGAR = 1 WHERE CODIGO_ESPECIE = 'DUP'");
        user.Expect("Confirma a criação das parcelas?", Answer::Yes);
        user.Expect("O total do rateio custo ( 2.400,00 ) não confere com o \nvalor do título ( 2.800,00 ) !");
        user.Click(parcelas.B_OK);
        // The failed run resets the key that the first run had set. Were it kept, the editor would
        // move to that instalment instead of going back to title 61.
        EXPECT_EQ(parcelas.v_new_sequencial, 0);
        user.Close(parcelas);
    });
    user.Click(detalhe.b_parcela);
    EXPECT_EQ(lista.MainTable["SEQUENCIAL_TITULO_PAGAR"].AsInteger(), 61);
    // The instalment made by the first run stays stored; the failure adds none.
    EXPECT_EQ(Feitas().size(), 1);
    // Lifts the demand again, because the 2.400,00 of this fixture would not pass while it is on.
    Sql("UPDATE TALVO_FIN.ESPECIE_TITULO SET OBRIGATORIO_RATEIO_CUSTO_PAGAR = 0 WHERE CODIGO_ESPECIE = 'DUP'");
}

TEST_F(Parcelamento, WithoutAValueNothingIsGenerated)
{
    auto& detalhe = OpenNew(F_Titulo_Pagar_Detalhe, lista.MainTable);
    user.Type(detalhe.DBEdit7, "");
    // The message takes the place of the dialog, so no modal window is announced here.
    user.Expect("Valor deve ser digitado !");
    user.Click(detalhe.b_parcela);
    EXPECT_TRUE(detalhe.DBEdit4.Focused());
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Close(detalhe);
}

// The local company of a forecast is written into each instalment: it takes no more digits than that column holds.
TEST_F(Parcelamento, TheLocalCompanyTakesNoMoreDigitsThanItsColumnHolds)
{
    auto& detalhe = Altera();
    user.ExpectModal<Parcelas>([&](Parcelas& parcelas) {
        user.Pick(parcelas.cxRadioGroup1, 1);
        // Ten digits is the limit expected of the field. The dialog is then closed without a run,
        // so no instalment is written.
        ExpectEachTakesWhatItsColumnHolds(user, {{parcelas.EditEmpresaLocal, 10}});
        user.Close(parcelas);
    });
    user.Click(detalhe.b_parcela);
    user.Close(detalhe);
}
