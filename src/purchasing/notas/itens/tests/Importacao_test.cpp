/*
 * Drives the invoice item form as a user would and checks what an import declaration must hold
 * before the item can be saved. The fixture turns the category of note 101 into an importing one,
 * and its helpers type the ordinary item data and a complete declaration. Messages, look-ups and
 * modal dialogs are announced to the simulated user before the click or key that raises them, so
 * the order of those pairs matters. Checks inside the NovoItem callbacks look at the open form and
 * its table; those after them read what was stored.
 */
#include "frame/dialogs/U_PesquisaGlobal.h"
#include "purchasing/notas/itens/tests/Itens.h"

namespace {

using Dialogo = TF_NotaEntradaDetalheItemAdicao_Novo;

/// Note 101's category imports; supplier 402 exports, and 403 no longer supplies.
struct Importacao : Itens {
    void SetUp() override
    {
        // The base set-up comes first because the updates below need its rows: an UPDATE that
        // matches no row changes nothing and raises no error.
        Itens::SetUp();
        // The flag belongs to the category, so any other note of that category becomes an import
        // as well.
        Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET IMPORTACAO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = "
            "(SELECT SEQUENCIAL_CATEGORIA_ENTRADA FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 101)");
        // The supplier keeps its row and loses only its active state, so a test that types 403
        // exercises the check of the state, not that of an unknown code.
        Sql("UPDATE TALVO_MAT.FORNECEDOR SET SITUACAO = 'I' WHERE CODIGO_FORNECEDOR = 403");
    }
    // This overload hides the base class's Digita, hence the qualified call in its body.
    void Digita(Item& item)
    {
        Tributa(item);
        Itens::Digita(item, "10", "5,00");
    }
    /// The declaration of an item, whole.
    void Declara(Item& item)
    {
        // Leaves the kind of declaration, the customs expenses and the IOF alone; a test that
        // cares about them sets them itself.
        TImportacaoItem& di = item.Importacao;
        user.TypeAndLeave(di.DBEditNumeroDI, "26/0412345-7");
        // Both dates count back from today, so on whatever day the tests run the registration,
        // five days ago, precedes the clearance, two days ago, and neither lies in the future.
        user.TypeAndLeave(di.DBDateRegistroDI, FormatDateTime("dd/mm/yyyy", Today() - 5));
        user.TypeAndLeave(di.DBEdtExportador, "402");
        user.TypeAndLeave(di.DBEdit66, "SP");
        user.TypeAndLeave(di.DBEditLocalDesembaraco, "Porto de Santos");
        user.TypeAndLeave(di.DBDateDesembaraco, FormatDateTime("dd/mm/yyyy", Today() - 2));
        // Equals the 10 times 5,00 that Digita types.
        user.TypeAndLeave(di.DBEditBaseImportacao, "50,00");
    }
    // The form takes a supplier's code, while the record refers to the supplier by its entity id;
    // this turns the one into the other for comparisons.
    static Variant Entidade(int fornecedor)
    {
        return SelectValue("SELECT ID_ENTIDADE FROM TALVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
                           {{"F", fornecedor}});
    }
};

} // namespace

TEST_F(Importacao, AnImportItemIsSavedOnlyWithItsWholeDeclaration)
{
    // Each round supplies what the last refusal asked for and saves again, so the next message
    // proves that the earlier check is now satisfied.
    NovoItem([&](Item& item) {
        Digita(item);
        // A failed ASSERT returns from this callback only; the checks after NovoItem would still
        // run.
        ASSERT_TRUE(item.TSImportacao.Visible());
        TImportacaoItem& di = item.Importacao;

        // Each missing field is shown on its page, first those of the declaration, then the values. A new item is of
        // the ordinary kind of declaration.
        EXPECT_EQ(item.MainTable["TIPO_DI"].AsInteger(), 0);
        user.Expect("Para nota de importação é necessário informar o Número DI!");
        user.Click(item.B_Grava);
        EXPECT_EQ(item.PageControl4.ActivePage(), &item.TSImportacao);
        EXPECT_EQ(di.pcImportacao.ActivePage(), &di.tsDeclaracao);
        EXPECT_TRUE(di.DBEditNumeroDI.Focused());
        // Moves TIPO_DI from 0 to 1, the value read back from the stored item at the end.
        user.Pick(di.rgTipoDI, "Declaração Simplificada de Importação");
        user.TypeAndLeave(di.DBEditNumeroDI, "26/0412345-7");
        user.TypeAndLeave(di.DBDateRegistroDI, FormatDateTime("dd/mm/yyyy", Today() - 5));
        // Only an active supplier exports.
        user.TypeAndLeave(di.DBEdtExportador, "403");
        // The code of the inactive supplier can be typed, but no name appears beside it; the
        // refusal comes only on saving.
        EXPECT_EQ(di.DBTxtEsportador.Text(), "");
        user.Expect("Código do exportador incorreto ou não informado!");
        user.Click(item.B_Grava);
        EXPECT_TRUE(di.DBEdtExportador.Focused());
        user.TypeAndLeave(di.DBEdtExportador, "402");
        EXPECT_EQ(item.MainTable["ID_ENTIDADE_EXPORTADOR"].AsInteger(), Entidade(402).AsInteger());

        // The clearance is in a state of the country: "EX" has no name, and is refused.
        user.TypeAndLeave(di.DBEdit66, "ex");
        // Typed in lower case, the state reaches the record in capitals.
        EXPECT_EQ(item.MainTable["UF_DESEMBARACO"].AsString(), "EX");
        EXPECT_EQ(di.txtUFDesembaraco.Text(), "");
        // With the place and date filled in, the state is the one thing still wrong in the
        // declaration.
        user.TypeAndLeave(di.DBEditLocalDesembaraco, "Porto de Santos");
        user.TypeAndLeave(di.DBDateDesembaraco, FormatDateTime("dd/mm/yyyy", Today() - 2));
        user.Expect("UF do desembaraço deve ser diferente de EX!");
        user.Click(item.B_Grava);
        ExpectLookup("SP");
        user.Press(di.DBEdit66, Qt::Key_F3);
        EXPECT_EQ(di.txtUFDesembaraco.Text(), "São Paulo");

        // The declaration is now complete, so the refusal moves on to the values page.
        user.Expect("Para nota de importação é necessário informar a base de Cálculo do Imposto de Importação!");
        user.Click(item.B_Grava);
        EXPECT_EQ(di.pcImportacao.ActivePage(), &di.tsValores);
        user.TypeAndLeave(di.DBEditBaseImportacao, "50,00");
        user.TypeAndLeave(di.DBEditDespesasAduaneiras, "0");
        user.TypeAndLeave(di.DBEditIOF, "0,19");
        user.Screenshot(item, "TF_Nota_Entrada_Detalhe_Item_Novo_importacao");
        // No message is announced this time: this save goes through.
        user.Click(item.B_Grava);
    });
    EXPECT_EQ(DoItem("NUMERO_DI").AsString(), "26/0412345-7");
    EXPECT_EQ(DoItem("UF_DESEMBARACO").AsString(), "SP");
    EXPECT_EQ(DoItem("TIPO_DI").AsInteger(), 1);
    EXPECT_DOUBLE_EQ(DoItem("IOF").AsFloat(), 0.19);
}

TEST_F(Importacao, AnUnattendedImportIsToldWhatTheDeclarationLacks)
{
    NovoItem([&](Item& item) {
        // The item is typed before the flag is set, so only the save runs as unattended.
        Digita(item);
        // The declaration's checks are not among those that an unattended import turns into an error of its own.
        ImportacaoAutomatica = true;
        user.Expect("Para nota de importação é necessário informar o Número DI!");
        user.Click(item.B_Grava);
        // The flag outlives the form, so it is put back at once; closing the form and later tests
        // then run attended.
        ImportacaoAutomatica = false;
        // The refused save leaves the record in edit, which is why closing asks about the changes.
        EXPECT_TRUE(item.MainTable->Editing());
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(item);
    });
}

TEST_F(Importacao, TheIntermediaryAndTheSurchargeGoWithTheChoicesThatHaveThem)
{
    const Variant intermediador = Entidade(402);
    NovoItem([&](Item& item) {
        Digita(item);
        TImportacaoItem& di = item.Importacao;
        user.OpenTab(item.TSImportacao);
        user.OpenTab(di.tsIntermediador);

        user.Pick(di.rgTipoIntermediador, "Importação por conta e ordem");
        EXPECT_TRUE(di.DBIntermediador.Visible());
        // Unlike the exporter, the intermediary is entered by entity id, not by supplier code.
        user.TypeAndLeave(di.DBIntermediador, intermediador.AsString());
        EXPECT_FALSE(di.DBTxtIntermediador.Text().isEmpty());
        user.Pick(di.rgTipoIntermediador, "Importação por conta própria");
        EXPECT_FALSE(di.DBIntermediador.Visible());
        // Hiding the field also empties the id and the name in the record, so an intermediary
        // chosen earlier cannot be saved unseen.
        EXPECT_TRUE(item.MainTable["IMPORT_ID_ENTIDADE_INTER"].IsNull());
        EXPECT_TRUE(item.MainTable["NOME_INTERMEDIADOR"].IsNull());

        user.Pick(di.rgViaTransporteIntermediador, "Marítima");
        ASSERT_TRUE(di.DBEditValorAdicional.Visible());
        user.TypeAndLeave(di.DBEditValorAdicional, "12,50");
        user.Pick(di.rgViaTransporteIntermediador, "Aérea");
        EXPECT_FALSE(di.DBEditValorAdicional.Visible());
        // The 12,50 typed for sea transport reads as 0 once air transport is chosen.
        EXPECT_DOUBLE_EQ(item.MainTable["IMPORT_VALOR_ADICIONAL_RENOV"].AsFloat(), 0);
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(item);
    });
}

TEST_F(Importacao, AnImportOnSomeoneElsesBehalfIsSavedOnlyWithItsIntermediary)
{
    const Variant intermediador = Entidade(402);
    NovoItem([&](Item& item) {
        Digita(item);
        // A whole declaration leaves the intermediary as the only thing missing.
        Declara(item);
        TImportacaoItem& di = item.Importacao;
        user.TypeAndLeave(di.DBEditDespesasAduaneiras, "0");
        user.TypeAndLeave(di.DBEditIOF, "0,19");
        user.OpenTab(item.TSImportacao);
        user.OpenTab(di.tsIntermediador);
        user.Pick(di.rgTipoIntermediador, "Importação por encomenda");

        user.Expect("Campo Intermediador não informado.(Aba Importação / Intermediador) \nPor favor, verifique!");
        user.Click(item.B_Grava);
        EXPECT_TRUE(di.DBIntermediador.Focused());
        EXPECT_TRUE(item.MainTable->Editing());

        user.TypeAndLeave(di.DBIntermediador, intermediador.AsString());
        user.Click(item.B_Grava);
    });
    // The choice "Importação por encomenda" is stored as 3.
    EXPECT_EQ(DoItem("IMPORT_TIPO_INTERMEDIADOR").AsInteger(), 3);
    EXPECT_EQ(DoItem("IMPORT_ID_ENTIDADE_INTER").AsInteger(), intermediador.AsInteger());
}

TEST_F(Importacao, AnAdditionNeedsItsNumberAndAnActiveManufacturer)
{
    NovoItem([&](Item& item) {
        Digita(item);
        Declara(item);
        TImportacaoItem& di = item.Importacao;
        user.OpenTab(di.tsAdicao);
        // This callback runs when the button below opens the dialog. The dialog stays open through
        // two refusals, first for the number and then for the manufacturer, and the third click
        // saves.
        user.ExpectModal<Dialogo>([&](Dialogo& dialogo) {
            EXPECT_EQ(dialogo.Caption(), "Adição");
            user.Expect("O campo número adição deve ser informado!");
            user.Click(dialogo.B_Grava);
            // An addition is numbered in three digits.
            user.TypeAndLeave(dialogo.DBEdit1, "1234");
            EXPECT_EQ(dialogo.DBEdit1.Text(), "123");
            user.TypeAndLeave(dialogo.DBEdtCodFabricante, "403");
            user.Expect("Código do Fabricante inválido ou não informado!");
            user.Click(dialogo.B_Grava);
            EXPECT_TRUE(dialogo.Visible());
            ExpectLookup(402);
            user.Press(dialogo.DBEdtCodFabricante, Qt::Key_F3);
            EXPECT_FALSE(dialogo.DBTxtEsportador.Text().isEmpty());
            user.TypeAndLeave(dialogo.DBEdit3, "3,50");
            user.Screenshot(dialogo);
            user.Click(dialogo.B_Grava);
        });
        // The item is stored first, so that its addition refers to it.
        user.Click(di.SpeedButton12);
        // The grid shows the supplier's code, whereas the stored addition, read below, holds its
        // entity id.
        EXPECT_EQ(ColumnTexts(di.cxGrid2DBTableView1, "CODIGO_FORNECEDOR"), QStringList{"402"});
        // Stored for its addition and not changed since, the item closes without a question.
        user.Close(item);
    });
    // These queries have no WHERE, so they count on this test's addition being the only row in the
    // table.
    EXPECT_EQ(SelectValue("SELECT CODIGO_FABRICANTE FROM TALVO_MAT.ITEM_ENTRADA_ADICAO").AsString(),
              Entidade(402).AsString());
    EXPECT_DOUBLE_EQ(SelectValue("SELECT DESCONTO FROM TALVO_MAT.ITEM_ENTRADA_ADICAO").AsFloat(), 3.5);
    EXPECT_EQ(SelectValue("SELECT NUMERO_ADICAO FROM TALVO_MAT.ITEM_ENTRADA_ADICAO").AsInteger(), 123);
}

// The exporter's and the intermediary's look-ups search any of their columns, the first by default: a supplier is
// found by its code, its tax number or its trade name, not by its name alone.
TEST_F(Importacao, TheExporterAndIntermediaryLookUpsSearchTheColumnTheUserChooses)
{
    const auto fornecedor = CriaQuery("SELECT CGC, NOME_FANTASIA, ID_ENTIDADE FROM TALVO_MAT.FORNECEDOR "
                                      "WHERE CODIGO_FORNECEDOR = 402");
    // The fragments start past the first character: mid(2, 6) of "12345678" would give "345678".
    // They are found only if the search looks inside the value, not just at its beginning.
    const struct {
        QString coluna, valor;
    } buscas[] = {
        {"Código", "402"},
        {"CGC", fornecedor["CGC"].AsString().mid(2, 6)},
        {"Fantasia", fornecedor["NOME_FANTASIA"].AsString().mid(1, 4)},
    };
    NovoItem([&](Item& item) {
        Digita(item);
        TImportacaoItem& di = item.Importacao;
        user.OpenTab(item.TSImportacao);
        for (const auto& busca : buscas) {
            SCOPED_TRACE(busca.coluna);
            // Emptied so that each pass starts without the code chosen by the previous one.
            di.DBEdtExportador.Clear();
            user.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& lookup) {
                EXPECT_EQ(lookup.CB_Campo.Text(), "Código");
                EXPECT_TRUE(lookup.P_Pesquisa.Visible());
                user.Pick(lookup.CB_Campo, busca.coluna);
                user.Pick(lookup.CB_Operador, "Contendo");
                user.Type(lookup.E_Pesquisa, busca.valor);
                user.Click(lookup.B_Pesquisar);
                // A fragment may match several suppliers, so the row is picked by its code instead
                // of taking the first.
                user.PickRow(lookup.DBGrid1, {"Código", 402});
                user.Click(lookup.B_OK);
            });
            user.Click(di.B_exportador);
            EXPECT_EQ(item.MainTable["CODIGO_FORNECEDOR_EXPORTADOR"].AsInteger(), 402);
        }

        user.OpenTab(di.tsIntermediador);
        user.Pick(di.rgTipoIntermediador, "Importação por conta e ordem");
        user.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& lookup) {
            EXPECT_EQ(lookup.CB_Campo.Text(), "Código");
            user.Pick(lookup.CB_Operador, "=");
            // In this look-up "Código" is the entity id, not the supplier's code 402. An exact
            // match leaves a single record, so OK needs no row picked first.
            user.Type(lookup.E_Pesquisa, fornecedor["ID_ENTIDADE"].AsString());
            user.Click(lookup.B_Pesquisar);
            EXPECT_EQ(lookup.Query.RecordCount(), 1);
            user.Click(lookup.B_OK);
        });
        user.Click(di.b_Intermediador);
        EXPECT_EQ(item.MainTable["IMPORT_ID_ENTIDADE_INTER"], fornecedor["ID_ENTIDADE"]);
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(item);
    });
}
