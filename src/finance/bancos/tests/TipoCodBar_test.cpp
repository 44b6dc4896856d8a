/*
 * Plays a user on the bar code types tab of a bank and checks what reaches the tables and the
 * form's own query. Edita comes first in each case, since it sets `detalhe`, which CriaPadrao and
 * the later clicks use. Dialog handlers and expected messages are registered before the click that
 * brings them up, so the code inside a lambda runs after the click written below it. Cases that
 * need an existing type get it from CriaPadrao, and PosicoesPadrao is what its pieces look like
 * when read back by Posicoes.
 */
#include "finance/bancos/U_Banco.h"
#include "finance/bancos/U_Banco_Detalhe.h"
#include "finance/bancos/U_TipoCodBar.h"

#include "testing/Geometry.h"
#include "testing/Screen.h"

namespace {

// One piece to be typed into the dialog. A `tipo` of 1 picks the typed line; with 0 the dialog's
// initial choice stands, which is saved as the bar code.
struct Posicao {
    const char* campo;
    int posicao, tamanho, tipo;
};

// The list is opened by the member initializer, so it is already up when the constructor body
// deletes the bank's rows. `detalhe` is null until Edita has run.
struct TipoCodBar : ScreenTest {
    TF_Banco& lista = Open(F_Banco);
    TF_Banco_Detalhe* detalhe = nullptr;

    // The sample company cuts Itaú's boletos by a default type of its own: these cases start from a bank without any.
    TipoCodBar()
    {
        // Pieces go before types, because they refer to their type by ID_TIPO_CODBAR.
        Sql("DELETE FROM TALVO_FIN.CONFIG_BOLETO WHERE CODIGO_BANCO = 341");
        Sql("DELETE FROM TALVO_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = 341");
    }

    // The list's query must stand on the bank before OpenEdit, since the detail form is opened on
    // that query's current row.
    void Edita(int banco)
    {
        ASSERT_TRUE(lista.Q_Banco.Locate({{"CODIGO_BANCO", banco}}));
        detalhe = &OpenEdit(F_Banco_Detalhe, lista.Q_Banco);
        user.OpenTab(detalhe->TabTipoCodBar);
    }

    // Runs while the type's dialog is open and adds one piece through a second dialog on top of
    // it.
    void AdicionaPosicao(TF_TipoCodBar& tipo, const Posicao& posicao)
    {
        user.ExpectModal<TF_Config_Boleto>([&](TF_Config_Boleto& dialogo) {
            EXPECT_TRUE(dialogo.DBE_Campo.Focused());
            // Leaving the field, not just typing in it, is what makes the dialog check the column
            // name.
            user.TypeAndLeave(dialogo.DBE_Campo, posicao.campo);
            user.Type(dialogo.DBE_Posicao, QString::number(posicao.posicao));
            user.Type(dialogo.DBE_Tamanho, QString::number(posicao.tamanho));
            if (posicao.tipo == 1)
                user.Pick(dialogo.DBRG_Tipo, "Linha Digitável");
            user.Click(dialogo.B_Grava);
        });
        user.Click(tipo.B_Adiciona);
    }

    /// A default type "Padrão" of the bank with two pieces of the bar code and one of the typed line.
    void CriaPadrao()
    {
        user.ExpectModal<TF_TipoCodBar>([&](TF_TipoCodBar& tipo) {
            user.Type(tipo.DBE_Descricao, "Padrão");
            user.Check(tipo.DBCK_Padrao);
            AdicionaPosicao(tipo, {"CODIGO_BANCO", 1, 3, 0});
            AdicionaPosicao(tipo, {"NOSSO_NUMERO", 23, 8, 0});
            AdicionaPosicao(tipo, {"CARTEIRA", 20, 3, 1});
            user.Screenshot(tipo);
            user.Click(tipo.B_Grava);
        });
        user.Click(detalhe->B_AdicionaTipo);
    }

    // Gives each piece as one string: type, order, column, description, position and size.
    // `condicao` may use the aliases T (type) and C (piece). Oracle joins a null as empty text, so
    // a piece without position and size ends in two blanks.
    QStringList Posicoes(const QString& condicao)
    {
        return SqlRows("SELECT C.TIPO || ' ' || C.ORDEM || ' ' || C.NOME_CAMPO || ' ' || C.DESCRICAO || ' ' || "
                       "C.POSICAO || ' ' || C.TAMANHO FROM TALVO_FIN.CONFIG_BOLETO C, TALVO_FIN.TIPO_CODBAR T "
                       "WHERE T.ID_TIPO_CODBAR = C.ID_TIPO_CODBAR AND " +
                       condicao + " ORDER BY C.TIPO, C.ORDEM");
    }
};

// A piece is numbered among those of the bar code when it is added; turning it into one of the typed line keeps that.
const QStringList PosicoesPadrao{"0 1 CODIGO_BANCO CODIGO_BANCO 1 3", "0 2 NOSSO_NUMERO NOSSO_NUMERO 23 8",
                                 "1 3 CARTEIRA CARTEIRA 20 3"};

} // namespace

// Saves a type with its three pieces and reads both tables back.
TEST_F(TipoCodBar, ADefaultTypeKeepsThePiecesOfTheBarCodeAndOfTheTypedLine)
{
    Edita(341);
    CriaPadrao();

    EXPECT_EQ(
        SqlRows("SELECT DESCRICAO || ' ' || CODIGO_BARRA_PADRAO FROM TALVO_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = 341"),
        QStringList{"Padrão 1"});
    EXPECT_EQ(Posicoes("T.CODIGO_BANCO = 341"), PosicoesPadrao);
    // The tab's query must show the new type without the form being opened again.
    EXPECT_EQ(ValoresDe(detalhe->Q_TipoCodBar, "DESCRICAO"), (std::vector<Variant>{"Padrão"}));
    user.Screenshot(*detalhe, "TF_Banco_Detalhe_TiposCodBar");
}

// The rule is checked on saving and concerns other types only: a second default is refused, while
// the one there is can be saved again.
TEST_F(TipoCodBar, ABankHasOneDefaultTypeAtMost)
{
    Edita(341);
    CriaPadrao();
    user.ExpectModal<TF_TipoCodBar>([&](TF_TipoCodBar& tipo) {
        user.Type(tipo.DBE_Descricao, "Padrão");
        user.Check(tipo.DBCK_Padrao);
        // The message answers the first save. The dialog stays open after it, so the same type can
        // be saved once the box is cleared.
        user.Expect("Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco.");
        user.Click(tipo.B_Grava);
        user.Check(tipo.DBCK_Padrao, false);
        user.Click(tipo.B_Grava);
    });
    user.Click(detalhe->B_AdicionaTipo);

    // The default type itself may be saved again, and may cease to be the default.
    ASSERT_TRUE(detalhe->Q_TipoCodBar.Locate({{"CODIGO_BARRA_PADRAO", 1}}));
    // Saved unchanged and with no message expected: the type must not be counted as a rival of
    // itself. It was located by its flag because both types are called "Padrão".
    user.ExpectModal<TF_TipoCodBar>([&](TF_TipoCodBar& tipo) { user.Click(tipo.B_Grava); });
    user.Click(detalhe->B_ModificaTipo);
    user.ExpectModal<TF_TipoCodBar>([&](TF_TipoCodBar& tipo) {
        user.Check(tipo.DBCK_Padrao, false);
        user.Click(tipo.B_Grava);
    });
    user.Click(detalhe->B_ModificaTipo);
    // Two types are left, both with 0. Had the default kept its flag, the sum would be 1.
    EXPECT_EQ(Scalar("SELECT SUM(CODIGO_BARRA_PADRAO) FROM TALVO_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = 341"), 0);
}

// An unknown column is refused twice, on leaving the field and on saving, and a lookup then
// supplies a valid one.
TEST_F(TipoCodBar, APieceMustNameAColumnOfTheModality)
{
    Edita(341);
    user.ExpectModal<TF_TipoCodBar>([&](TF_TipoCodBar& tipo) {
        user.Type(tipo.DBE_Descricao, "Convênio");
        user.ExpectModal<TF_Config_Boleto>([&](TF_Config_Boleto& dialogo) {
            // A description of blanks is as good as none, and takes the column's name.
            user.Type(dialogo.DBE_Descricao, "   ");
            user.Expect("Nome de Campo Inválido!");
            user.TypeAndLeave(dialogo.DBE_Campo, "NUMERO_CONVENIO");
            EXPECT_TRUE(dialogo.DBE_Campo.Focused());
            // The same message is expected once more, since B_Grava repeats the check and must
            // leave the dialog open.
            user.Expect("Nome de Campo Inválido!");
            user.Click(dialogo.B_Grava);
            EXPECT_TRUE(dialogo.Visible());
            // Registered ahead of the click on B_Campo, which opens the lookup that this answers.
            ExpectLookup("FATOR_VENCIMENTO");
            user.Click(dialogo.B_Campo);
            EXPECT_EQ(dialogo.DBE_Descricao.Text(), "FATOR_VENCIMENTO");
            // The order is already filled in before the piece is saved; the first piece gets 1.
            EXPECT_EQ(dialogo.DBE_Ordem.Text(), "1");
            user.Screenshot(dialogo);
            user.Click(dialogo.B_Grava);
        });
        user.Click(tipo.B_Adiciona);
        user.Click(tipo.B_Grava);
    });
    user.Click(detalhe->B_AdicionaTipo);
    EXPECT_EQ(Posicoes("T.CODIGO_BANCO = 341"), QStringList{"0 1 FATOR_VENCIMENTO FATOR_VENCIMENTO  "});
}

// Covers an unknown target bank first, then a copy from bank 341 to bank 1 that keeps the pieces
// but not the default flag.
TEST_F(TipoCodBar, ACopyToAnotherBankIsNotItsDefault)
{
    Edita(341);
    CriaPadrao();
    user.ExpectModal<TF_Copia_Config_Boleto>([&](TF_Copia_Config_Boleto& copia) {
        EXPECT_EQ(copia.L_BancoOrigem.Caption(), "341 - Itaú");
        user.Expect("Banco Destino informado (998) não encontrado !\nInforme um Banco válido!");
        user.Type(copia.E_BancoDestino, "998");
        user.Click(copia.B_OK);
        // The dialog survives the refusal and puts the user back in the field to be corrected.
        EXPECT_TRUE(copia.E_BancoDestino.Focused());
        user.TypeAndLeave(copia.E_BancoDestino, "1");
        EXPECT_EQ(copia.L_NomeBancoDestino.Caption(), "Banco do Brasil");
        user.Screenshot(copia);
        user.Click(copia.B_OK);
    });
    user.Click(detalhe->B_CopiaTipo);

    EXPECT_EQ(
        SqlRows("SELECT DESCRICAO || ' ' || CODIGO_BARRA_PADRAO FROM TALVO_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = 1"),
        QStringList{"Padrão 0"});
    // Both rows carry a bank code, so the condition asks for bank 1 in the type and in its pieces:
    // a copy that changed only one of them would find nothing.
    EXPECT_EQ(Posicoes("T.CODIGO_BANCO = 1 AND C.CODIGO_BANCO = 1"), PosicoesPadrao);
    // The tab still lists bank 341 alone; the copy must not appear among its types.
    EXPECT_EQ(ValoresDe(detalhe->Q_TipoCodBar, "CODIGO_BANCO"), (std::vector<Variant>{341}));
}

TEST_F(TipoCodBar, AFailedCopyIsToldRolledBackAndClosesTheDialog)
{
    Edita(341);
    CriaPadrao();
    // The next type number is taken already, so the copy's first insert fails.
    const qint64 proximo = Scalar("SELECT TALVO_FIN.SQ_TIPO_CODBAR.NEXTVAL FROM DUAL").AsInteger() + 1;
    // If the sequence has just given 41, this row takes 42, the number the copy draws next. It
    // belongs to bank 237 so that the count for bank 1 below stays 0.
    Sql(QString("INSERT INTO TALVO_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO) VALUES (%1, 237, 'Outro')")
            .arg(proximo));
    // Starts false, so the case also fails if the handler never runs.
    bool fechou = false;
    user.ExpectModal<TF_Copia_Config_Boleto>([&](TF_Copia_Config_Boleto& copia) {
        user.TypeAndLeave(copia.E_BancoDestino, "1");
        user.Expect("Problemas ao Copiar Tipo. Processo Cancelado!\n\n");
        user.Click(copia.B_OK);
        fechou = !copia.Visible();
    });
    user.Click(detalhe->B_CopiaTipo);

    EXPECT_TRUE(fechou);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = 1"), 0);
    EXPECT_TRUE(Posicoes("C.CODIGO_BANCO = 1").isEmpty());
}

// Deleting asks two separate questions, one for the pieces and one for the type, and each answer
// takes effect by itself.
TEST_F(TipoCodBar, DeletingATypeFirstDeletesItsPiecesWhenTheUserAgrees)
{
    Edita(341);
    CriaPadrao();
    user.Expect("Existem registros de campos para esse tipo de CodBar.\nDeseja excluir eles para poder continuar?",
                Answer::No);
    user.Click(detalhe->B_ExcluiTipo);
    // A refusal at the first question ends the deletion: all three pieces remain and the second
    // question is not asked.
    EXPECT_EQ(Posicoes("T.CODIGO_BANCO = 341").size(), 3);

    user.Expect("Existem registros de campos para esse tipo de CodBar.\nDeseja excluir eles para poder continuar?",
                Answer::Yes);
    // Yes to the pieces and No to the type leaves a type without pieces.
    user.Expect("Deseja excluir registro?", Answer::No);
    user.Click(detalhe->B_ExcluiTipo);
    EXPECT_TRUE(Posicoes("T.CODIGO_BANCO = 341").isEmpty());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = 341"), 1);

    // With no pieces left, only the question about the type comes up.
    user.Expect("Deseja excluir registro?", Answer::Yes);
    user.Click(detalhe->B_ExcluiTipo);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = 341"), 0);
    user.Expect("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!");
    user.Click(detalhe->B_ExcluiTipo);
}

// Looks at the grid while it is still empty, then leaves by B_Sair without saving a type.
TEST_F(TipoCodBar, ANewTypesGridOpensWideEnoughForItsColumns)
{
    Edita(341);
    user.ExpectModal<TF_TipoCodBar>([&](TF_TipoCodBar& tipo) {
        user.Screenshot(tipo);
        EXPECT_TRUE(ShowsWholeWidth(tipo.DBG_Config_Boleto));
        user.Click(tipo.B_Sair);
    });
    user.Click(detalhe->B_AdicionaTipo);
}
