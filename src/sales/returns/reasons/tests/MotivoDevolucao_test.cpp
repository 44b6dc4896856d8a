/*
 * Drives the reason list and its editor as a user would, then checks the grid, the stored row or
 * the printout. The expected codes rest on five reasons in the test data: 1 to 4 active and 5
 * inactive. Expectations of dialogs are set before the click or key that brings them up.
 */
#include "sales/returns/reasons/U_MotivoDevolucao.h"
#include "sales/returns/reasons/U_MotivoDevolucaoDetalhe.h"

#include "testing/Screen.h"

namespace {

using Detalhe = TF_MotivoDevolucaoDetalhe;
using Values = std::vector<Variant>;

struct MotivoDevolucao : ScreenTest {
    TF_MotivoDevolucao& lista = Open(F_MotivoDevolucao);

    Values Listed() const { return ValoresDe(lista.MainTable, "CODIGO_MOTIVO_DEVOLUCAO_VENDA"); }
    void Select(int codigo) { ASSERT_TRUE(lista.MainTable.Locate({{"CODIGO_MOTIVO_DEVOLUCAO_VENDA", codigo}})); }
};

} // namespace

TEST_F(MotivoDevolucao, ANewReasonIsActiveNeedsConfirmationAndIsNoWeightBreak)
{
    user.ExpectModal<Detalhe>([&](Detalhe& detalhe) {
        // No field is picked first: the text lands in E_Descricao, which the editor names as its
        // FirstTabField.
        user.Type("Vácuo rompido");
        user.Pick(detalhe.CB_Setor, "Qualidade");
        user.Screenshot(detalhe);
        user.Click(detalhe.B_Grava);
    });
    user.Click(lista.B_Novo);
    user.Screenshot(lista);

    // The new reason got 1000 from the sequence; reason 5 is missing because the list opens on the
    // active ones.
    EXPECT_EQ(Listed(), (Values{1, 2, 3, 4, 1000}));
    const auto row = CriaQuery("SELECT * FROM TALVO_VEN.MOTIVO_DEVOLUCAO_VENDA WHERE DESCRICAO = 'Vácuo rompido'");
    EXPECT_EQ(row["ATIVO"].Value(), 1);
    EXPECT_EQ(row["CONFIRMAR_MOTIVO"].Value(), 1);
    EXPECT_EQ(row["QUEBRA_PESO"].Value(), 0);
    EXPECT_EQ(row["ID_SETOR_OCORRENCIA_DEVOLUCAO"].Value(), 3);
}

TEST_F(MotivoDevolucao, AReasonCanBecomeAWeightBreakButNotCeaseToBeOne)
{
    auto& detalhe = OpenEdit(F_MotivoDevolucaoDetalhe, lista.MainTable);
    user.Check(detalhe.CK_QuebraPeso);
    user.Click(detalhe.B_Grava);
    EXPECT_EQ(lista.MainTable["DESCRICAO_QUEBRA_PESO"].Value(), "Sim");

    // The lock is decided in FormShow, so the saved record has to be opened again to see it.
    OpenEdit(F_MotivoDevolucaoDetalhe, lista.MainTable);
    EXPECT_TRUE(detalhe.CK_QuebraPeso.ReadOnly());

    user.Click(detalhe.B_Novo);
    EXPECT_FALSE(detalhe.CK_QuebraPeso.ReadOnly());
}

TEST_F(MotivoDevolucao, ADeactivatedReasonMovesToTheOtherList)
{
    Select(3);
    user.ExpectModal<Detalhe>([&](Detalhe& detalhe) {
        user.Check(detalhe.CK_Ativo, false);
        // Escape with an unsaved change raises this question, and the Yes is what stores the
        // deactivation.
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::Yes);
        user.Press(Qt::Key_Escape);
    });
    user.Click(lista.B_Altera);
    EXPECT_EQ(Listed(), (Values{1, 2, 4}));

    user.Pick(lista.rdgAtivos, "Inativo");
    EXPECT_EQ(Listed(), (Values{3, 5}));
    EXPECT_TRUE(lista.DBGrid1.Focused());
}

TEST_F(MotivoDevolucao, DeletesAndPrints)
{
    Select(4);
    user.Expect("Deseja excluir registro?", Answer::Yes);
    user.Click(lista.B_Exclui);
    // The count ignores ATIVO: five reasons less the deleted one leave four, the inactive one
    // included.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.MOTIVO_DEVOLUCAO_VENDA"), 4);

    user.Click(lista.B_Print);
    EXPECT_CONTAINS(prints.Last().Text(), "Listagem Motivo Devolução");
    EXPECT_CONTAINS(prints.Last().Text(), "Quebra de peso no transporte");
}
