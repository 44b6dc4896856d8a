/*
 * Drives the title editor and its dialogs through simulated keys and clicks, and checks both what
 * the screen shows and what the tables hold. The list and the editor share one MainTable: a test
 * locates a row in the list, opens the editor over it, and can read there what was typed before
 * anything is saved. Many tests first change the data by plain statements and then search the list
 * again, so that the row shows the change. Messages and modal dialogs are announced before the
 * click or key that raises them, because they are answered while that action is still running.
 */
#include "finance/receivables/titles/U_Acompanhamento_Titulo_Receber.h"
#include "finance/receivables/titles/U_GerarParcelasContasReceber.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "finance/receivables/titles/testing/TituloNovo.h"
#include "frame/U_TALVO.h"
#include "frame/dialogs/U_PesquisaGlobal.h"

#include "testing/GridTexts.h"
#include "testing/Pdf.h"
#include "testing/Screen.h"

#include <QRegularExpression>

#include <rapidcheck.h>

namespace {

using Detalhe = TF_Titulo_Receber_Novo_Detalhe;

/// A Friday: a title due ten days after it falls due on a Monday, and its parcels on working days.
const TDateTime SextaFeira = EncodeDate(2027, 3, 5);

// `lista` is a member, so the list is already open when a test body starts; whatever a test
// changes by statement in parameters or titles comes after that opening.
struct TituloDetalhe : ScreenTest {
    TF_Titulo_Receber_Novo& lista = Open(F_Titulo_Receber_Novo);

    /// The editor over a new title with what every title needs.
    Detalhe& NovoTitulo(const QString& numero, const QString& valor, int dias = 10)
    {
        // The new row is inserted in the list's own MainTable, which is why tests read the typed
        // values from `lista.MainTable`.
        auto& detalhe = OpenNew(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
        PreencheTituloNovo(user, detalhe, numero, valor, dias);
        return detalhe;
    }
    /// Asks for `quantidade` parcels of the title being edited, confirms, and expects `fim` from the screen.
    void GeraParcelas(Detalhe& detalhe, const QString& quantidade, const QString& fim)
    {
        // This only lays down what to do once the dialog opens; the click on b_parcela at the end
        // opens it. Inside, the confirmation and the closing message are both announced before
        // Alt+O, since they come up one after the other while that key is handled. The lambda
        // refers to this method's arguments, so the click has to happen before the method returns.
        user.ExpectModal<TF_GerarParcelasContasReceber>([&](TF_GerarParcelasContasReceber& parcelas) {
            user.TypeAndLeave(parcelas.Edit1, quantidade);
            user.Screenshot(parcelas);
            user.Expect("Confirma a criação das parcelas?", Answer::Yes);
            user.Expect(fim);
            // The tool bar's "OK", as its twin of the payables, answers its letter.
            user.Press(Qt::Key_O, Qt::AltModifier);
            user.Click(parcelas.B_Sair);
        });
        user.Click(detalhe.b_parcela);
    }
    QString Coluna(const QString& numero, const QString& coluna)
    {
        // The number is bound, but `coluna` is pasted in, so tests can join several columns with
        // || and compare them in one go. The answer is of use only while the number names a single
        // title.
        return Scalar("SELECT " + coluna + " FROM TALVO_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = :N", {{"N", numero}})
            .AsString();
    }
};

} // namespace

TEST_F(TituloDetalhe, ANewTitleIsKeyedByHandPendingAndWithoutABankNumber)
{
    // The values checked before the save are still only in the row being inserted, so they show
    // what the editor proposes. Those read after B_Grava show what the table stored.
    auto& detalhe = NovoTitulo("5100-01", "1.500,00");
    EXPECT_EQ(lista.MainTable["ORIGEM"].AsString(), "D");
    EXPECT_EQ(lista.MainTable["CODIGO_EMPRESA"].AsInteger(), 1);
    EXPECT_EQ(lista.MainTable["RAZAO_SOCIAL_CEDENTE"].AsString(), lista.MainTable["RAZAO_SOCIAL_CLIENTE"].AsString());
    EXPECT_EQ(lista.MainTable["DATA_VENCIMENTO"].AsDateTime(), Today() + 10);
    EXPECT_FALSE(detalhe.R_Origem.Items()[2].enabled); // "Faturamento" cannot be chosen
    user.Screenshot(detalhe);
    user.Click(detalhe.B_Grava);

    // Read from left to right: origin D, MANUAL 1, state P, and a point where the bank number
    // would be.
    EXPECT_EQ(Coluna("5100-01", "ORIGEM || MANUAL || SITUACAO_APROVACAO || NUMERO_TITULO_BANCO"), "D1P.");
    EXPECT_EQ(Coluna("5100-01", "USUARIO_CRIACAO"), "ADMIN");
    EXPECT_EQ(Coluna("5100-01", "CODIGO_CEDENTE"), "104");
    EXPECT_EQ(Coluna("5100-01", "TO_CHAR(DATA_EMISSAO, 'DD/MM/YYYY')"), DateToStr(Today()));
    // The species expected is the one with the highest CODIGO_ESPECIE, so it is looked up and not
    // written here as a fixed key.
    EXPECT_EQ(Coluna("5100-01", "SEQUENCIAL_ESPECIE_TITULO"),
              Scalar("SELECT SEQUENCIAL_ESPECIE_TITULO FROM TALVO_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = "
                     "(SELECT MAX(CODIGO_ESPECIE) FROM TALVO_FIN.ESPECIE_TITULO)")
                  .AsString());
}

TEST_F(TituloDetalhe, ASavedTitleShowsInTheListWhatASearchWouldShow)
{
    auto& detalhe = NovoTitulo("5100-02", "640,00");
    user.Click(detalhe.B_Grava);
    const Variant chave = Coluna("5100-02", "SEQUENCIAL_TITULO_RECEBER").toInt();
    // The texts are taken straight after the save, when the row holds only what the editor left in
    // it. Columns that do not belong to the title itself, such as the currency sign, are those
    // that could be blank until the next search, so the sign is checked by name before the whole
    // row is compared.
    const QStringList salva = RowTexts(lista.grd_TituloReceber, {"CHAVE", chave});
    EXPECT_TRUE(salva.contains("CIFRA=R$")) << salva.join(" | ").toStdString();
    user.Click(lista.B_Pesquisa);
    EXPECT_EQ(RowTexts(lista.grd_TituloReceber, {"CHAVE", chave}), salva);
}

TEST_F(TituloDetalhe, TheHeaderShowsTheCustomersMaskedNumberAndTabsDownItsRows)
{
    auto& detalhe = OpenNew(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    user.TypeAndLeave(detalhe.Cliente.Edit, "104");
    EXPECT_EQ(detalhe.L_CGC.Caption(),
              FormataCNPJ(BuscaCampo("TALVO_FIN.CLIENTE", "CGC", "CODIGO_CLIENTE", 104).AsString()));
    // The comparison above would also hold if both sides were empty. The pattern rules that out by
    // asking for 14 digits in the form 00.000.000/0000-00.
    EXPECT_TRUE(QRegularExpression(R"(^\d\d\.\d{3}\.\d{3}/\d{4}-\d\d$)").match(detalhe.L_CGC.Caption()).hasMatch());

    // Tab walks the header's fields as they stand, top to bottom, whatever lies between them.
    const std::pair<const char*, const TControl*> campos[]{{"Cliente", &detalhe.Cliente.Edit},
                                                           {"Cedente", &detalhe.Cedente.Edit},
                                                           {"Agente", &detalhe.Agente.Edit},
                                                           {"Empenho", &detalhe.Empenho.Edit},
                                                           {"Banco", &detalhe.Banco.Edit}};
    user.Press(detalhe.Especie.Edit, Qt::Key_Tab);
    QStringList vistos;
    // The walk is limited to 40 presses, so a field that Tab never reaches ends in a failed
    // comparison and not in an endless loop. Controls between the listed ones are passed over, and
    // a field that keeps the focus for several presses is noted once.
    for (int tecla = 0; tecla < 40 && vistos.size() < int(std::size(campos)); ++tecla) {
        for (auto [nome, campo] : campos)
            if (campo->Focused() && (vistos.isEmpty() || vistos.back() != nome))
                vistos << nome;
        user.Press(Qt::Key_Tab);
    }
    EXPECT_EQ(vistos, (QStringList{"Cliente", "Cedente", "Agente", "Empenho", "Banco"}));
}

TEST_F(TituloDetalhe, ATitleIsRepeatedAsParcelsOfItsOwnValueThatFallDueThirtyDaysApart)
{
    // Due on a Monday, so that it and the parcels 30 and 60 days after it (a Wednesday and a Friday) fall on working
    // days and none is moved on.
    Clock::Set(SextaFeira);
    // Ten days after Friday 5 March 2027 is Monday 15 March; 30 days later is Wednesday 14 April,
    // and 60 days later Friday 14 May.
    const int dias = 10;
    auto& detalhe = NovoTitulo("5100-01", "100,01", dias);
    // The quantity counts the parcels beyond the title itself: 2 gives three rows, with 5100-02
    // and 5100-03 numbered on from 5100-01.
    GeraParcelas(detalhe, "2", "Parcelas geradas com sucesso !");
    EXPECT_EQ(F_GerarParcelasContasReceber->Label7.Caption(), "100,01");

    // Each parcel carries the title's whole value, and the title keeps it.
    const auto linha = [](const QString& titulo, int vence) {
        return titulo + "|100,01|" + QString::number(vence) + "|D|104";
    };
    EXPECT_EQ(SqlRows("SELECT NUMERO_TITULO, VALOR, DATA_VENCIMENTO - TRUNC(SYSDATE), ORIGEM, CODIGO_CLIENTE "
                      "FROM TALVO_FIN.TITULO_RECEBER WHERE NUMERO_TITULO LIKE '5100%' ORDER BY NUMERO_TITULO"),
              (QStringList{linha("5100-01", dias), linha("5100-02", dias + 30), linha("5100-03", dias + 60)}));
    // The generation leaves the shared table on the last parcel, not on the title from which the
    // user started.
    EXPECT_EQ(lista.MainTable["NUMERO_TITULO"].AsString(), "5100-03");

    // Leaving the editor makes the list search for the number with which the user began, although
    // the table stands on 5100-03.
    user.Press(Qt::Key_Escape);
    EXPECT_EQ(lista.Word_Search.Text(), "5100-01");
    EXPECT_EQ(ValoresDe(lista.MainTable, "NUMERO_TITULO").size(), 1u); // the first: "Contendo" the original number
}

TEST_F(TituloDetalhe, AfterParcelsTheListSearchesTheNumberContainedWhateverFieldItHadBefore)
{
    user.Pick(lista.ComboBox1, "Valor"); // whose operators compare, and hold no "Contendo"
    Clock::Set(SextaFeira);              // due on a Monday, so that no parcel is moved on to a working day
    auto& detalhe = NovoTitulo("5200-01", "100,00");
    GeraParcelas(detalhe, "2", "Parcelas geradas com sucesso !");
    user.Press(Qt::Key_Escape);
    // The field has to be set back as well as the operator, because "Contendo" is not among the
    // operators that go with "Valor".
    EXPECT_EQ(lista.ComboBox1.Text(), "Numero Titulo");
    EXPECT_EQ(lista.ComboBox2.Text(), "Contendo");
    EXPECT_EQ(ValoresDe(lista.MainTable, "NUMERO_TITULO"), std::vector<Variant>{"5200-01"});
}

TEST_F(TituloDetalhe, AQuantityOfParcelsThatIsNotANumberIsRefusedOnTheField)
{
    auto& detalhe = NovoTitulo("5100-01", "100,00");
    user.ExpectModal<TF_GerarParcelasContasReceber>([&](TF_GerarParcelasContasReceber& parcelas) {
        // Leaving the field with a word in it raises nothing; the refusal is announced only after
        // the typing and comes with B_OK. The dialog then stays open with the focus back on the
        // quantity, so the user can correct it.
        user.TypeAndLeave(parcelas.Edit1, "dois");
        user.Expect("'dois' não é um número inteiro válido.");
        user.Click(parcelas.B_OK);
        EXPECT_TRUE(parcelas.Edit1.Focused());
        user.Click(parcelas.B_Sair);
    });
    user.Click(detalhe.b_parcela);
    // 5100-02 would be the number of the first parcel, so its absence shows that nothing was
    // generated.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = '5100-02'").AsInteger(), 0);
}

// Each parcel is stored on its own and not as part of one unit. With 5200-04 taken beforehand, a
// request for four parcels writes 5200-02 and 5200-03, stops with the message at the third, and
// does not undo the first two.
TEST_F(TituloDetalhe, AClashHalfwayLeavesTheParcelsMadeSoFar)
{
    auto& detalhe = NovoTitulo("5200-01", "1.000,00");
    user.Click(detalhe.B_Grava);
    // The blocking title is copied from the first one, so that it shares the company, species,
    // issue date and customer that make two equal numbers clash. Its value of 5 sets it apart from
    // a generated parcel.
    Sql("INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, "
        "SEQUENCIAL_ESPECIE_TITULO, DATA_EMISSAO, CODIGO_CLIENTE, VALOR, ORIGEM) "
        "SELECT TALVO_FIN.SQ_TITULO_RECEBER.NEXTVAL, '5200-04', CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_TITULO, "
        "DATA_EMISSAO, CODIGO_CLIENTE, 5, ORIGEM FROM TALVO_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = '5200-01'");
    ASSERT_TRUE(lista.MainTable.Locate({{"NUMERO_TITULO", "5200-01"}}));
    auto& edicao = OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    GeraParcelas(edicao, "4",
                 "Operação não permitida! Já existe um título a receber com este mesmo número, cliente, data "
                 "emissão, espécie e empresa!");

    EXPECT_EQ(SqlRows("SELECT NUMERO_TITULO, VALOR FROM TALVO_FIN.TITULO_RECEBER "
                      "WHERE NUMERO_TITULO IN ('5200-01', '5200-02', '5200-03') ORDER BY NUMERO_TITULO"),
              (QStringList{"5200-01|1000", "5200-02|1000", "5200-03|1000"}));
}

// Follows one title through the whole round: saved in editing, sent for approval, refused a return
// while it waits, approved by a statement, and taken back to editing. At each stage it checks the
// state in the table together with the button and the locks on screen.
TEST_F(TituloDetalhe, SendingForApprovalLocksTheTitle)
{
    auto& detalhe = NovoTitulo("5100-01", "800,00");
    user.Click(detalhe.B_Grava);
    ASSERT_TRUE(lista.MainTable.Locate({{"NUMERO_TITULO", "5100-01"}}));

    // There is a single editor object, so `detalhe`, obtained for the new title, still names it
    // after the save and each reopening.
    OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    EXPECT_TRUE(detalhe.B_EnviarAprovacao.Visible());
    EXPECT_EQ(detalhe.lblSituacaoAprovacao.Caption(), "Pendente");
    EXPECT_FALSE(detalhe.E_Valor.ReadOnly());

    // Its key, as a click, from the field that has the focus.
    EXPECT_EQ(detalhe.B_EnviarAprovacao.ShownHint(), "Enviar Título para Aprovação (F9)");
    // The focus is noted before the key, because the shortcut must act like the button without
    // moving the user out of the field.
    const TControl* foco = detalhe.ActiveControl();
    user.Expect("Deseja Enviar para Aprovação o Título à Receber?", Answer::Yes);
    user.Press(Qt::Key_F9);
    EXPECT_EQ(detalhe.ActiveControl(), foco);
    user.Screenshot(detalhe);
    EXPECT_EQ(detalhe.B_EnviarAprovacao.ShownHint(), "Retornar Enviar Título Edição (F9)");

    EXPECT_EQ(Coluna("5100-01", "SITUACAO_APROVACAO"), "N");
    EXPECT_EQ(detalhe.lblSituacaoAprovacao.Caption(), "Aguardando Aprovação");
    EXPECT_EQ(detalhe.B_EnviarAprovacao.Caption(), "Retornar Edição");
    EXPECT_TRUE(detalhe.E_Valor.ReadOnly());
    EXPECT_TRUE(detalhe.Cliente.Edit.ReadOnly());
    EXPECT_TRUE(detalhe.E_Vencimento.ReadOnly());
    EXPECT_FALSE(detalhe.Banco.Edit.ReadOnly());
    // Where approval is required the cost object is locked with its look-up.
    EXPECT_TRUE(detalhe.ObjetoCusto.Edit.ReadOnly() && !detalhe.ObjetoCusto.Button.Enabled());
    // What the lock of a title under approval does not name stays open.
    const std::pair<const char*, const TControl*> abertos[]{
        {"Multa", &detalhe.E_Multa}, {"Desconto", &detalhe.E_Desconto}, {"Despesas", &detalhe.E_Despesas}};
    for (auto [nome, campo] : abertos)
        EXPECT_FALSE(campo->ReadOnly() || !campo->Enabled()) << nome;

    // The approval sheet is stored with the title, once, under the name that the approvers look for.
    const QString chave = lista.MainTable["CHAVE"].AsString();
    auto anexo = CriaQuery("SELECT NOME_RELATORIO, RELATORIO_APROVACAO FROM TALVO_FIN.TITULO_RECEBER_ANEXO "
                           "WHERE SEQUENCIAL_TITULO_RECEBER = " +
                           chave);
    ASSERT_EQ(anexo.RecordCount(), 1);
    // The two groups of digits after the key change from run to run, so only the form of the name
    // is checked: eight digits, then six.
    EXPECT_TRUE(QRegularExpression("^TR" + chave + "_\\d{8}_\\d{6}\\.PDF$")
                    .match(anexo["NOME_RELATORIO"].AsString())
                    .hasMatch())
        << anexo["NOME_RELATORIO"].AsString();
    // The sheet is read back from the stored bytes and searched as text, which shows that it was
    // drawn for this title and is not merely present.
    const QString folha = PdfReader(anexo["RELATORIO_APROVACAO"].AsBytes()).Text();
    EXPECT_TRUE(folha.contains("Título a Receber Manual"));
    EXPECT_TRUE(folha.contains("Número 5100-01"));
    EXPECT_TRUE(folha.contains("Valor 800,00"));

    // While the title waits in state 'N' the button only tells the user so and asks no question. A
    // title can be taken back once it has been decided, as the approved one is further down.
    user.Expect("Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo processo de "
                "Aprovação para Reabrir e realizar novas alterações!.");
    user.Click(detalhe.B_EnviarAprovacao);

    // Approved outside the editor; taken back, the whole title is open again.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'A', USUARIO_APROVACAO = 'GERENTE', "
        "DATA_APROVACAO = SYSDATE WHERE NUMERO_TITULO = '5100-01'");
    // The editor and the list still hold the row as it was under 'N'. Closing the one and
    // searching in the other brings the approval in before the title is opened again.
    detalhe.Close();
    user.Click(lista.B_Pesquisa);
    ASSERT_TRUE(lista.MainTable.Locate({{"NUMERO_TITULO", "5100-01"}}));
    OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    EXPECT_TRUE(detalhe.E_Valor.ReadOnly());
    user.Expect("Título a Receber já Aprovado! Deseja Deseja remover a aprovação?", Answer::Yes);
    user.Click(detalhe.B_EnviarAprovacao);
    // Nothing may follow the bar: the return to editing empties both the approver and the date.
    EXPECT_EQ(Coluna("5100-01", "SITUACAO_APROVACAO || '|' || USUARIO_APROVACAO || DATA_APROVACAO"), "P|");
    EXPECT_EQ(detalhe.B_EnviarAprovacao.Caption(), "Enviar Aprovação");
    const std::pair<const char*, const TControl*> campos[]{{"Valor", &detalhe.E_Valor},
                                                           {"Número", &detalhe.E_Numero},
                                                           {"Cliente", &detalhe.Cliente.Edit},
                                                           {"Vencimento", &detalhe.E_Vencimento},
                                                           {"Moeda", &detalhe.Moeda.Edit}};
    for (auto [nome, campo] : campos)
        EXPECT_FALSE(campo->ReadOnly() || !campo->Enabled()) << nome;
}

// The editor is made once and reused: what one title locked is not carried to the next.
TEST_F(TituloDetalhe, ATitleOpensWithItsOwnLocksNotThoseOfTheTitleShownBefore)
{
    // The two titles are set up to ask for opposite locks. Title 3 waits for approval; title 4
    // comes from invoicing in company 2, the only company whose parameter is not 0 here. Title 3
    // is opened first, so a lock that it left behind would show on title 4.
    Sql("UPDATE TALVO_FIN.PARAMETROS SET CODIGO_ESPECIE_COBRANCA = DECODE(CODIGO_EMPRESA, 2, 1, 0)");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'N' WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET ORIGEM = 'F', MANUAL = 0, CODIGO_EMPRESA = 2, CODIGO_EMPRESA_LOCAL = 2 "
        "WHERE SEQUENCIAL_TITULO_RECEBER = 4");
    user.Click(lista.B_Pesquisa);

    ASSERT_TRUE(lista.MainTable.Locate({{"CHAVE", 3}}));
    auto& detalhe = OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    EXPECT_TRUE(detalhe.E_Mora.ReadOnly());
    EXPECT_TRUE(detalhe.EspecieCobranca.Edit.ReadOnly());
    detalhe.Close();

    // An invoicing title of a company whose parameter names a charge species leaves both open.
    ASSERT_TRUE(lista.MainTable.Locate({{"CHAVE", 4}}));
    OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    EXPECT_FALSE(detalhe.E_Mora.ReadOnly());
    EXPECT_FALSE(detalhe.EspecieCobranca.Edit.ReadOnly());
    EXPECT_TRUE(detalhe.EspecieCobranca.Button.Enabled());
    // The customer of the invoicing title stays locked, so the open fields above are not the
    // result of unlocking the whole editor.
    EXPECT_TRUE(detalhe.Cliente.Edit.ReadOnly());
}

TEST_F(TituloDetalhe, TheUsersBoxShowsWhoMadeTheTitleAndWhoDecidedIt)
{
    struct Caso {
        const char* codigo;
        QString legenda, usuario;
    };
    // The row names GERENTE and a date in all three cases. Under 'P' there is no decision to show,
    // so the box must stay empty even though the columns are filled, and its caption is the one
    // used for an approval.
    for (const Caso& caso :
         std::vector<Caso>{{"A", "Aprovação", "GERENTE"}, {"R", "Reprovação", "GERENTE"}, {"P", "Aprovação", ""}}) {
        SCOPED_TRACE(caso.codigo);
        Sql(QString("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = '%1', USUARIO_APROVACAO = 'GERENTE', "
                    "DATA_APROVACAO = TRUNC(SYSDATE) WHERE SEQUENCIAL_TITULO_RECEBER = 3")
                .arg(caso.codigo));
        user.Click(lista.B_Pesquisa);
        ASSERT_TRUE(lista.MainTable.Locate({{"CHAVE", 3}}));
        auto& detalhe = OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
        // The creator is the same in each turn, because the state changes only the decision half
        // of the box.
        EXPECT_EQ(detalhe.T_UsuarioCriacao.Text(), "FINANCEIRO");
        EXPECT_FALSE(detalhe.T_DataCriacao.Text().isEmpty());
        EXPECT_EQ(detalhe.L_Aprovacao.Caption(), caso.legenda);
        EXPECT_EQ(detalhe.T_UsuarioAprovacao.Text(), caso.usuario);
        EXPECT_EQ(detalhe.T_DataAprovacao.Text().isEmpty(), caso.usuario.isEmpty());
        detalhe.Close();
    }
}

TEST_F(TituloDetalhe, AnApprovedTitleReturnsToEditingWithoutItsApproval)
{
    ASSERT_TRUE(lista.MainTable.Locate({{"CHAVE", 3}}));
    auto& detalhe = OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    EXPECT_TRUE(detalhe.E_Valor.ReadOnly()); // approved titles are locked
    EXPECT_EQ(detalhe.B_EnviarAprovacao.Caption(), "Retornar Edição");

    user.Expect("Título a Receber já Aprovado! Deseja Deseja remover a aprovação?", Answer::Yes);
    user.Click(detalhe.B_EnviarAprovacao);
    // Read from the table with no click on B_Grava in between: the return is stored as soon as the
    // question is answered.
    EXPECT_EQ(SqlRows("SELECT SITUACAO_APROVACAO || NVL(USUARIO_APROVACAO, '-') FROM TALVO_FIN.TITULO_RECEBER "
                      "WHERE SEQUENCIAL_TITULO_RECEBER = 3"),
              QStringList{"P-"});
    EXPECT_FALSE(detalhe.E_Valor.ReadOnly());
}

TEST_F(TituloDetalhe, ASettledTitleCannotBeSentOrReturned)
{
    // Settled titles appear in the list only with this box checked, so it has to be checked and
    // the search run before title 5 can be found.
    user.Check(lista.cbLiquidados);
    user.Click(lista.B_Pesquisa);
    ASSERT_TRUE(lista.MainTable.Locate({{"CHAVE", 5}}));
    auto& detalhe = OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    user.Expect("Operação não permitida! O Título já foi baixado.");
    user.Click(detalhe.B_EnviarAprovacao);
}

// Every save from the editor runs the checks, an existing title's too; a mark in the list runs none.
TEST_F(TituloDetalhe, SavingAnExistingTitleChecksItButMarkingItDoesNot)
{
    // Customer 101, to whom title 4 belongs, is made inactive. Any save that runs the checks must
    // then bring up the message, and the mark set in the list, for which no message is announced,
    // shows that it ran none.
    Sql("UPDATE TALVO_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = (SELECT ID_ENTIDADE FROM TALVO_FIN.CLIENTE "
        "WHERE CODIGO_CLIENTE = 101)");
    ASSERT_TRUE(lista.MainTable.Locate({{"CHAVE", 4}}));
    user.ClickCell(lista.grd_TituloReceber, {"CHAVE", 4}, "check");
    EXPECT_EQ(lista.MainTable["check"].AsInteger(), 1);

    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'P' WHERE SEQUENCIAL_TITULO_RECEBER = 4");
    auto& detalhe = OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    // Called with nothing typed, this must leave the row unaltered; a row marked as changed would
    // count as an edit that the user never made.
    detalhe.AtualizaTituloReceber();
    EXPECT_FALSE(RegistroAlterado(lista.MainTable));

    user.TypeAndLeave(detalhe.M_Observacao, "Cobrar na sexta");
    user.Expect("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    user.Click(detalhe.B_Grava);
    // The minus sign stands for NULL: once the check has refused the save, the typed note must not
    // have reached the table.
    EXPECT_EQ(Scalar("SELECT NVL(OBSERVACAO, '-') FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 4"),
              "-");
}

TEST_F(TituloDetalhe, ATitleOnALoadListKeepsItsCompaniesAndCustomerFixedAndTheCursorStartsPastThem)
{
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SEQUENCIAL_ROMANEIO = 7, ORIGEM = 'F', MANUAL = 0 "
        "WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    lista.Pesquisa();
    ASSERT_TRUE(lista.MainTable.Locate({{"CHAVE", 3}}));
    auto& detalhe = OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    // An invoicing title keeps its species open: the cursor starts there.
    EXPECT_TRUE(detalhe.Especie.Edit.Focused());
    // The locks are looked at again from two other tabs, because turning a page must not enable
    // the fixed fields.
    for (TTabSheet* aba : {&detalhe.TabComentarios, &detalhe.TabDocumento}) {
        user.OpenTab(*aba);
        EXPECT_FALSE(detalhe.Local.Edit.Enabled());
        EXPECT_FALSE(detalhe.Empresa.Edit.Enabled());
        EXPECT_FALSE(detalhe.Cliente.Edit.Enabled());
        EXPECT_FALSE(detalhe.R_Origem.Enabled());
    }
    user.Click(detalhe.B_Sair); // nothing was typed: nothing is asked

    // Off the load list, the next showing starts in the first field again, which the last one had locked.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SEQUENCIAL_ROMANEIO = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    lista.Pesquisa();
    ASSERT_TRUE(lista.MainTable.Locate({{"CHAVE", 3}}));
    OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    // The same editor started in the species a moment ago. The starting field is therefore chosen
    // at each showing, from the locks of the title being shown.
    EXPECT_TRUE(detalhe.Local.Edit.Focused());
}

TEST_F(TituloDetalhe, AContractTitleOfAUserWhoMayNotChangeTitlesKeepsOnlyItsBankOpen)
{
    // Two things come together here: the title's origin becomes 'T', and the user loses
    // ALTERAR_TITULO. The fields checked below must then be closed, while the bank can still be
    // changed.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET ORIGEM = 'T' WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    Sql("UPDATE TALVO_RH.FUNCIONARIO SET ALTERAR_TITULO = 0 WHERE USERNAME = 'ADMIN'");
    lista.Pesquisa();
    ASSERT_TRUE(lista.MainTable.Locate({{"CHAVE", 3}}));
    auto& detalhe = OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    for (TControl* fechado : std::initializer_list<TControl*>{&detalhe.E_Numero, &detalhe.Cliente.Edit,
                                                              &detalhe.E_Valor, &detalhe.EspecieCobranca.Edit})
        EXPECT_TRUE(fechado->ReadOnly());
    EXPECT_FALSE(detalhe.Banco.Edit.ReadOnly());
}

TEST_F(TituloDetalhe, ABoletoSpeciesForcesItsBankAndProposesItsInterest)
{
    Sql("UPDATE TALVO_FIN.ESPECIE_COBRANCA SET PERCENTUAL_MORA_DIARIA = 2, MULTA = 2 WHERE ID_ESPECIE_COBRANCA = 1");
    auto& detalhe = NovoTitulo("5100-01", "1.000,00");
    user.TypeAndLeave(detalhe.EspecieCobranca.Edit, "1");
    EXPECT_EQ(lista.MainTable["CODIGO_BANCO"].AsInteger(), 1);
    EXPECT_FALSE(detalhe.Banco.Edit.Enabled());
    // The value is left once more after the species has been chosen. The interest then reads 1000
    // × 2 / 100 = 20, while the fine takes the 2 of the species as it stands.
    user.TypeAndLeave(detalhe.E_Valor, "1.000,00");
    EXPECT_EQ(lista.MainTable["MORA_DIARIA"].AsFloat(), 20); // CALCULO_MORA is not "METODO_C": a percentage
    EXPECT_EQ(lista.MainTable["MULTA"].AsFloat(), 2);
}

TEST_F(TituloDetalhe, TheBankThatABoletoSpeciesForcesBringsItsDefaultAccount)
{
    // Banco do Brasil's default account is 15230; the account is chosen by the title, as the configuration says.
    auto& detalhe = NovoTitulo("5100-01", "1.000,00");
    // Bank 237 is typed first so that the title already carries an account, 48871. The species
    // must then replace bank, account number and account key together; an account kept from the
    // former bank would fail the checks below.
    user.TypeAndLeave(detalhe.Banco.Edit, "237");
    ASSERT_EQ(lista.MainTable["NUMERO_CONTA"].AsString(), "48871");
    user.TypeAndLeave(detalhe.EspecieCobranca.Edit, "1");
    EXPECT_EQ(lista.MainTable["CODIGO_BANCO"].AsInteger(), 1);
    EXPECT_EQ(lista.MainTable["NUMERO_CONTA"].AsString(), "15230");
    EXPECT_EQ(lista.MainTable["SEQUENCIAL_CONTA_CORRENTE"].AsInteger(), 1);
}

TEST_F(TituloDetalhe, ABanksDefaultAccountComesWhenItIsOfTheTitlesCompanyOrOfTheCompanyItIsABranchOf)
{
    // Company 2 is a branch of company 1; Bradesco's default account is company 1's, Itaú's is made company 2's.
    Sql("UPDATE TALVO.CONFIG_TALVO SET UTILIZA_EMPRESA_LOCAL = 1");
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET CODIGO_EMPRESA = 2 WHERE SEQUENCIAL_CONTA_CORRENTE = 3");
    const struct {
        const char *empresa, *banco, *conta;
    } casos[] = {
        {"1", "237", "48871"}, // the title's company
        {"2", "237", "48871"}, // the company of which the title's company is a branch
        {"2", "341", "30562"},
        {"1", "341", ""}, // a branch's account is not its head office's
    };
    // `conta` is the account expected after company and bank have been typed, and is empty where
    // the bank's default account must not be taken. Account 3, the one moved to company 2, is that
    // of bank 341.
    for (const auto& caso : casos) {
        auto& detalhe = NovoTitulo("5100-01", "1.000,00");
        // The company is typed before the bank, because whether the bank's default account fits
        // depends on the company that the title has when the bank is left.
        user.TypeAndLeave(detalhe.Empresa.Edit, caso.empresa);
        user.TypeAndLeave(detalhe.Banco.Edit, caso.banco);
        EXPECT_EQ(lista.MainTable["NUMERO_CONTA"].AsString(), caso.conta) << caso.empresa << " " << caso.banco;
        // The insertion is dropped before the editor is closed, so nothing is asked about unsaved
        // data and the next case can use the same title number again.
        lista.MainTable.Cancel();
        detalhe.Close();
    }
}

TEST_F(TituloDetalhe, TheCustomerIsLookedUpWithItsTaxNumberAndTheIssuerByNameAndCodeAlone)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET UTILIZA_EMITENTE_TITULO = 1");
    auto& detalhe = NovoTitulo("5100-01", "1.000,00");
    // Opens a field's look-up, notes the columns of its query in their order, and cancels, so the
    // field keeps its value. `nomes` is filled while the click on the button is still running, and
    // is complete when it is returned.
    const auto colunas = [&](TCampoCodigo& campo) {
        QStringList nomes;
        user.ExpectModal<TF_Pesquisa>([&](TF_Pesquisa& pesquisa) {
            for (const TField* coluna : pesquisa.Query.Fields())
                nomes << coluna->FieldName();
            user.Click(pesquisa.B_Cancela);
        });
        user.Click(campo.Button);
        return nomes;
    };
    EXPECT_EQ(colunas(detalhe.Cliente), (QStringList{"Razão Social", "Código", "CGC"}));
    EXPECT_EQ(colunas(detalhe.Emitente), (QStringList{"Razão Social", "Código"}));
}

// Chosen by its look-up, the species has been left once already when the user clicks on: the account it brought stays.
TEST_F(TituloDetalhe, TheAccountThatALookedUpSpeciesBroughtStaysWhenTheUserClicksOn)
{
    auto& detalhe = NovoTitulo("5100-01", "1.000,00");
    // The choice is laid down before the click that opens the look-up. Going through the button
    // matters here: it is this road, and not typing the code, on which the species field has been
    // left once before the user moves on.
    ExpectLookup(1);
    user.Click(detalhe.EspecieCobranca.Button);
    ASSERT_EQ(lista.MainTable["NUMERO_CONTA"].AsString(), "15230");
    user.Click(detalhe.E_Valor);
    // The account is checked in the field and in the row's key, so that neither can be cleared
    // while the other stays.
    EXPECT_EQ(detalhe.E_Conta.Text(), "15230");
    EXPECT_EQ(lista.MainTable["SEQUENCIAL_CONTA_CORRENTE"].AsInteger(), 1);
}

TEST_F(TituloDetalhe, InvoiceReferencesAreSavedWithTheTitleAndOnesWithoutDayOrValueAreDropped)
{
    // With this setting the tab of the references is visible, which is checked below; the later
    // tests on references set it too.
    Sql("UPDATE TALVO.CONFIG_TALVO SET CODIGO_COOPERATIVA = 1");
    ASSERT_TRUE(lista.MainTable.Locate({{"CHAVE", 3}}));
    auto& detalhe = OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    EXPECT_TRUE(detalhe.TabObservacoes.TabVisible());

    user.Click(detalhe.b_AdicionaObservacao);
    detalhe.Q_Observacao["OBSERVACAO1"] = "12";
    detalhe.Q_Observacao["OBSERVACAO2"] = "4931";
    detalhe.Q_Observacao["OBSERVACAO4"] = "7480,00";
    // The first reference has not been posted by the test at this point, so adding another must
    // keep it and not drop it.
    user.Click(detalhe.b_AdicionaObservacao);
    detalhe.Q_Observacao["OBSERVACAO2"] = "4932"; // no day
    detalhe.Q_Observacao.Post();
    user.Click(detalhe.b_AdicionaObservacao);
    detalhe.Q_Observacao["OBSERVACAO1"] = "  "; // a day of blanks is none
    detalhe.Q_Observacao["OBSERVACAO2"] = "4933";
    detalhe.Q_Observacao["OBSERVACAO4"] = "15,00";
    detalhe.Q_Observacao.Post();
    // Three references are there at the save and one may be stored. 4932 has neither day nor
    // value, and 4933 has a value but only blanks for a day.
    user.Click(detalhe.B_Grava);

    EXPECT_EQ(SqlRows("SELECT OBSERVACAO1, OBSERVACAO2, OBSERVACAO4 FROM TALVO_FIN.TITULO_RECEBER_OBSERVACAO "
                      "WHERE SEQUENCIAL_TITULO_RECEBER = 3"),
              QStringList{"12|4931|7480,00"});
}

TEST_F(TituloDetalhe, AReferenceThatTheDatabaseKeepsStaysInTheList)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET CODIGO_COOPERATIVA = 1");
    Sql("INSERT INTO TALVO_FIN.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER, "
        "OBSERVACAO1, OBSERVACAO2, OBSERVACAO4) VALUES (1, 3, '12', '4931', '7480,00')");
    // The trigger makes the database refuse each deletion, in the place of a real rule that would
    // keep a reference. The editor has to show that error and put the row back in the list.
    Sql("CREATE OR REPLACE TRIGGER TG_RECUSA_OBSERVACAO BEFORE DELETE ON TALVO_FIN.TITULO_RECEBER_OBSERVACAO "
        "FOR EACH ROW BEGIN RAISE_APPLICATION_ERROR(-20001, 'Referência em uso'); END;");
    ASSERT_TRUE(lista.MainTable.Locate({{"CHAVE", 3}}));
    auto& detalhe = OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    user.OpenTab(detalhe.TabObservacoes);
    ASSERT_EQ(detalhe.Q_Observacao.RecordCount(), 1);
    user.ExpectError("Referência em uso");
    user.Click(detalhe.b_ExcluiObservacao);
    // The trigger goes before the title is saved again. If the refused deletion were still
    // waiting, it would now succeed at B_Grava and the stored row would be missing at the end.
    Sql("DROP TRIGGER TG_RECUSA_OBSERVACAO");
    // The reference is shown as it is stored, and no deletion waits for the next save of the title.
    EXPECT_EQ(detalhe.Q_Observacao.RecordCount(), 1);
    EXPECT_FALSE(detalhe.Q_Observacao.UpdatesPending());
    user.Click(detalhe.B_Grava);
    EXPECT_EQ(
        SqlRows("SELECT OBSERVACAO2 FROM TALVO_FIN.TITULO_RECEBER_OBSERVACAO WHERE SEQUENCIAL_TITULO_RECEBER = 3"),
        QStringList{"4931"});
}

TEST_F(TituloDetalhe, AReferencesValueIsShownAsAnAmountAndKeptAsTyped)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET CODIGO_COOPERATIVA = 1");
    Sql("INSERT INTO TALVO_FIN.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER, "
        "OBSERVACAO1, OBSERVACAO2, OBSERVACAO4) SELECT 1, 3, '12', '4931', '7480,00' FROM DUAL UNION ALL "
        "SELECT 2, 3, '13', '4932', '1234567,5' FROM DUAL UNION ALL SELECT 3, 3, '14', '4933', 'a combinar' FROM DUAL");
    ASSERT_TRUE(lista.MainTable.Locate({{"CHAVE", 3}}));
    auto& detalhe = OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    user.OpenTab(detalhe.TabObservacoes);
    // The display adds thousands and two decimals, so '1234567,5' shows as 1.234.567,50, while a
    // text that is no amount shows unchanged. The texts are sorted because the order of the rows
    // is not what is checked.
    QStringList valores = ColumnTexts(detalhe.grdObservacao, "OBSERVACAO4");
    valores.sort();
    EXPECT_EQ(valores, (QStringList{"1.234.567,50", "7.480,00", "a combinar"}));
    // The save has to leave the stored texts alone: the shown form must not be written back in
    // place of what was typed.
    user.Click(detalhe.B_Grava);
    EXPECT_EQ(SqlRows("SELECT OBSERVACAO4 FROM TALVO_FIN.TITULO_RECEBER_OBSERVACAO WHERE SEQUENCIAL_TITULO_RECEBER = 3 "
                      "ORDER BY ID_TITULO_RECEBER_OBSERVACAO"),
              (QStringList{"7480,00", "1234567,5", "a combinar"}));
}

TEST_F(TituloDetalhe, EveryWayOfSavingTheTitleWritesTheReferenceTypedOnIt)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET CODIGO_COOPERATIVA = 1");
    constexpr char pergunta[] = "Dados alterados. Deseja gravar o registro?";
    // Each case pairs a way of leaving the editor with the references that must be stored
    // afterwards. The question is announced inside the closures, because only the two closing
    // cases ask it; Grava, Ctrl+S and Ins save without asking.
    const struct {
        const char* caminho;
        std::function<void(Detalhe&)> sai;
        QStringList gravadas;
    } casos[] = {
        {"closing, Yes",
         [&](Detalhe& d) {
             user.Expect(pergunta, Answer::Yes);
             user.Close(d);
         },
         {"12|4931|7480,00"}},
        {"Grava", [&](Detalhe& d) { user.Click(d.B_Grava); }, {"12|4931|7480,00"}},
        {"Ctrl+S", [&](Detalhe&) { user.Press(Qt::Key_S, Qt::ControlModifier); }, {"12|4931|7480,00"}},
        {"closing, No",
         [&](Detalhe& d) {
             user.Expect(pergunta, Answer::No);
             user.Close(d);
         },
         {}},
        // Last: it leaves the editor over a new title.
        {"Ins",
         [&](Detalhe& d) {
             user.Press(Qt::Key_Insert);
             user.Close(d);
         },
         {"12|4931|7480,00"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caminho);
        // The title is the same in each case, so the references of the case before are removed
        // first. A row left over from it would otherwise pass for one that this case saved.
        Sql("DELETE FROM TALVO_FIN.TITULO_RECEBER_OBSERVACAO WHERE SEQUENCIAL_TITULO_RECEBER = 3");
        ASSERT_TRUE(lista.MainTable.Locate({{"CHAVE", 3}}));
        auto& detalhe = OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
        user.OpenTab(detalhe.TabObservacoes);
        // Only the reference is typed: the title itself is unchanged.
        user.Click(detalhe.b_AdicionaObservacao);
        // The cells are typed and the row is not posted, so each way of saving must also take in
        // the row that is still being edited.
        user.TypeInCell(detalhe.grdObservacao, "OBSERVACAO1", "12");
        user.TypeInCell(detalhe.grdObservacao, "OBSERVACAO2", "4931");
        user.TypeInCell(detalhe.grdObservacao, "OBSERVACAO4", "7480,00");
        caso.sai(detalhe);
        user.Verify();
        EXPECT_FALSE(detalhe.Visible());
        EXPECT_EQ(SqlRows("SELECT OBSERVACAO1, OBSERVACAO2, OBSERVACAO4 FROM TALVO_FIN.TITULO_RECEBER_OBSERVACAO "
                          "WHERE SEQUENCIAL_TITULO_RECEBER = 3"),
                  caso.gravadas);
    }
}

// Two different rights are checked on a comment by another user. Changing it is kept to its
// author, while deleting it depends on the sales parameters, so only the deletion becomes possible
// in the second half.
TEST_F(TituloDetalhe, OnlyItsAuthorChangesACommentAndTheSalesParametersSayWhoDeletesIt)
{
    Sql("INSERT INTO TALVO_FIN.COMENTARIO_TITULO_RECEBER (ID_COMENTARIO_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, "
        "COMENTARIO, DATA_OCORRENCIA, USUARIO) VALUES (1, 3, 'Cliente pediu prazo', SYSDATE - 1, 'FINANCEIRO')");
    ASSERT_TRUE(lista.MainTable.Locate({{"CHAVE", 3}}));
    auto& detalhe = OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);

    // The sentence has 34 characters with its last blank, and eight of them make 272. That is more
    // than the 200 that the grid column shows, while the table must hold the full length.
    const QString longo = QString("Prometeu pagar na próxima semana. ").repeated(8);
    user.ExpectModal<TF_Acompanhamento_Titulo_Receber>([&](TF_Acompanhamento_Titulo_Receber& acompanhamento) {
        // The date opens only when CK_Proximo is checked, so the box has to be checked before the
        // date is typed.
        EXPECT_FALSE(acompanhamento.E_Proximo.Enabled());
        user.TypeAndLeave(acompanhamento.M_Comentario, longo);
        user.Check(acompanhamento.CK_Proximo);
        user.TypeAndLeave(acompanhamento.E_Proximo, DateToStr(Today() + 7));
        user.Click(acompanhamento.B_Grava);
    });
    user.Click(detalhe.b_AdicionaComentario);
    EXPECT_EQ(Scalar("SELECT LENGTH(COMENTARIO) FROM TALVO_FIN.COMENTARIO_TITULO_RECEBER WHERE USUARIO = 'ADMIN'"),
              longo.size());
    EXPECT_EQ(detalhe.Q_Comentario["COMENTARIO_GRID"].AsString().size(), 200);

    ASSERT_TRUE(detalhe.Q_Comentario.Locate({{"ID_COMENTARIO_TITULO_RECEBER", 1}}));
    user.Expect("Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!");
    user.Click(detalhe.b_ModificaComentario);
    user.Expect("Não foi possível excluir o comentário. Por favor, verifique os parametros de \"Crédito e Cobrança\" "
                "nos Parâmetros de Vendas!");
    user.Click(detalhe.b_ExcluiComentario);

    Sql("UPDATE TALVO_VEN.PARAMETROS SET BO_PERMITE_OUTROS_EXCLUIR = 1 WHERE CODIGO_EMPRESA = 1");
    Sql("INSERT INTO TALVO_VEN.PARAMETROS_USUARIO_COBRANCA (CODIGO_EMPRESA, USUARIO) VALUES (1, 'ADMIN')");
    // QParametroVenda still holds what was read before the two statements above. It is opened
    // again so that the delete button decides by the new rights.
    detalhe.QParametroVenda.Reopen();
    user.Expect("Deseja excluir registro?", Answer::Yes);
    user.Click(detalhe.b_ExcluiComentario);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_FIN.COMENTARIO_TITULO_RECEBER WHERE ID_COMENTARIO_TITULO_RECEBER = 1"),
              0);
}

TEST_F(TituloDetalhe, ADoubleClickShowsAnInstructionsObservationOnlyWhenItHasOne)
{
    Sql("INSERT INTO TALVO_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER, "
        "CODIGO_INSTRUCAO_COBRANCA, DATA, DATA_CRIACAO, OBSERVACAO) VALUES (901, 3, 11, SYSDATE - 1, SYSDATE - 1, '   ')");
    ASSERT_TRUE(lista.MainTable.Locate({{"CHAVE", 3}}));
    auto& detalhe = OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    user.OpenTab(detalhe.TabInstrucoes);
    ASSERT_EQ(detalhe.Q_Instrucao.RecordCount(), 1);
    user.DoubleClickRow(detalhe.grdInstrucao, 0); // blanks are no observation: no window opens

    Sql("UPDATE TALVO_FIN.INSTRUCAO_TITULO SET OBSERVACAO = 'Cliente pediu prorrogação' "
        "WHERE SEQUENCIAL_INSTRUCAO_RECEBER = 901");
    detalhe.Q_Instrucao.Reopen();
    // Set only inside the dialog. If no window opened it would stay false, so the check after the
    // double click also covers that.
    bool mostrou = false;
    user.ExpectModal<TF_Titulo_Receber_Novo_Observacao_Instrucao>(
        [&](TF_Titulo_Receber_Novo_Observacao_Instrucao& observacao) {
            mostrou = observacao.DBMemo1.Text() == "Cliente pediu prorrogação";
            user.Click(observacao.B_OK);
        });
    user.DoubleClickRow(detalhe.grdInstrucao, 0);
    EXPECT_TRUE(mostrou);

    // Up to 500 characters the memo has no scroll bar, from 501 a vertical one, however the text is broken.
    using Barras = TMemo::ScrollBars;
    // The number of characters decides, not the number of lines: the third text runs over 40 lines
    // but has only 40 × 7 = 280 characters, so it gets no bar.
    for (const auto& [observacao, barras] :
         {std::pair{QString(500, 'a'), Barras::None}, std::pair{QString(501, 'a'), Barras::Vertical},
          std::pair{QString("linha\r\n").repeated(40), Barras::None}}) {
        SCOPED_TRACE(observacao.size());
        Sql("UPDATE TALVO_FIN.INSTRUCAO_TITULO SET OBSERVACAO = '" + observacao +
            "' WHERE SEQUENCIAL_INSTRUCAO_RECEBER = 901");
        detalhe.Q_Instrucao.Reopen();
        // Left without a value until the dialog opens, so a window that never came up differs from
        // both expected settings and fails the comparison.
        std::optional<Barras> vistas;
        user.ExpectModal<TF_Titulo_Receber_Novo_Observacao_Instrucao>(
            [&](TF_Titulo_Receber_Novo_Observacao_Instrucao& dialogo) {
                vistas = dialogo.DBMemo1.GetScrollBars();
                user.Click(dialogo.B_OK);
            });
        user.DoubleClickRow(detalhe.grdInstrucao, 0);
        EXPECT_EQ(vistas, barras);
    }
}

TEST_F(TituloDetalhe, AnInstructionIsSavedAndTheTitleReadAgainWithWhatItChanged)
{
    ASSERT_TRUE(lista.MainTable.Locate({{"CHAVE", 3}}));
    auto& detalhe = OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    using Instrucao = TF_Titulo_Receber_Novo_Detalhe_Instrucao;

    user.ExpectModal<Instrucao>([&](Instrucao& instrucao) {
        EXPECT_FALSE(instrucao.AdrockDBDateTimeEdit1.Enabled());
        // The refusal comes on leaving the code field and not at the save, so it is announced
        // before 14 is typed. The valid code 11 then replaces it in the same dialog.
        user.Expect("A instrução de cobrança informada não é válida.");
        user.TypeAndLeave(instrucao.DBEdit1, "14"); // changes the species: not offered on titles
        user.TypeAndLeave(instrucao.DBEdit1, "11");
        EXPECT_EQ(instrucao.DBText3.Text(), "Prorrogação de Vencimento");
        user.TypeAndLeave(instrucao.DBEdit2, "20/03/2031");
        user.Click(instrucao.B_Grava);
    });
    user.Click(detalhe.b_AdicionaInstrucao);
    // The complement of instruction 11 became the due date in the table, and the editor has read
    // the title again to show it. That reading must not count as a change by the user, or leaving
    // would ask to save what is already stored.
    EXPECT_EQ(lista.MainTable["DATA_VENCIMENTO"].AsDateTime(), EncodeDate(2031, 3, 20));
    EXPECT_FALSE(RegistroAlterado(lista.MainTable));

    user.ExpectModal<Instrucao>([&](Instrucao& instrucao) {
        user.TypeAndLeave(instrucao.DBEdit1, "12");
        user.TypeAndLeave(instrucao.DBEdit2, "100.00");
        user.Click(instrucao.B_Grava);
    });
    user.Click(detalhe.b_AdicionaInstrucao);
    // Instruction 12 takes the amount from the text "100.00", written with a point, and the title
    // read again shows it as the rebate.
    EXPECT_EQ(lista.MainTable["ABATIMENTO"].AsFloat(), 100);

    // A complement of blanks is no complement.
    user.ExpectModal<Instrucao>([&](Instrucao& instrucao) {
        user.TypeAndLeave(instrucao.DBEdit1, "15");
        user.TypeAndLeave(instrucao.DBEdit2, " \t ");
        user.Expect("É necessário preencher o complemento para esta instrução! Por Favor verifique! .");
        user.Click(instrucao.B_Grava);
        EXPECT_TRUE(instrucao.Visible());
        // The refused instruction is still in the dialog as unsaved data, so closing it brings up
        // the question; No drops it, and the count below finds no instruction 15.
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(instrucao);
    });
    user.Click(detalhe.b_AdicionaInstrucao);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_FIN.INSTRUCAO_TITULO WHERE CODIGO_INSTRUCAO_COBRANCA = 15"), 0);

    // Instructions that change the title go back newest first.
    Sql("UPDATE TALVO_RH.FUNCIONARIO SET PERMITE_EXCLUIR_INSTRUCOES = 1 WHERE USERNAME = 'ADMIN'");
    // Instructions 11 and 12 were created moments apart, so 11 is moved back a day to leave no
    // doubt about which is older.
    Sql("UPDATE TALVO_FIN.INSTRUCAO_TITULO SET DATA_CRIACAO = DATA_CRIACAO - 1 WHERE CODIGO_INSTRUCAO_COBRANCA = 11");
    detalhe.Q_Instrucao.Reopen();
    // 11 is picked on purpose: it changed the title and is not the latest, since 12 came after it.
    // The refusal follows the usual question, so both have to be announced.
    ASSERT_TRUE(detalhe.Q_Instrucao.Locate({{"CODIGO_INSTRUCAO_COBRANCA", 11}}));
    user.Expect("Deseja excluir registro?", Answer::Yes);
    user.Expect("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser "
                "excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser "
                "excluída.");
    user.Click(detalhe.b_ExcluiInstrucao);
    // Both 11 and 12 remain, so the refused deletion removed nothing.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = 3"), 2);
}

TEST_F(TituloDetalhe, AnInstructionSentToTheBankOrOfAUserWithoutTheRightStays)
{
    // Instruction 1 belongs to remittance 7 and instruction 2 to none. That difference alone
    // decides whether the delete button is enabled, so moving from one row to the other must
    // update the button.
    Sql("INSERT INTO TALVO_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER, "
        "CODIGO_INSTRUCAO_COBRANCA, DATA, DATA_CRIACAO, COMPLEMENTO, SEQUENCIAL_REMESSA) "
        "VALUES (1, 3, 15, SYSDATE, SYSDATE, 'Ligar antes', 7)");
    Sql("INSERT INTO TALVO_FIN.REMESSA (SEQUENCIAL_REMESSA, CODIGO_EMPRESA, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, "
        "NUMERO_REMESSA, SITUACAO) VALUES (7, 1, 1, 1, 3, 'G')");
    Sql("INSERT INTO TALVO_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER, "
        "CODIGO_INSTRUCAO_COBRANCA, DATA, DATA_CRIACAO, COMPLEMENTO) VALUES (2, 3, 15, SYSDATE, SYSDATE, 'Segunda via')");
    ASSERT_TRUE(lista.MainTable.Locate({{"CHAVE", 3}}));
    auto& detalhe = OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);

    ASSERT_TRUE(detalhe.Q_Instrucao.Locate({{"SEQUENCIAL_INSTRUCAO_RECEBER", 1}}));
    EXPECT_FALSE(detalhe.b_ExcluiInstrucao.Enabled());
    ASSERT_TRUE(detalhe.Q_Instrucao.Locate({{"SEQUENCIAL_INSTRUCAO_RECEBER", 2}}));
    EXPECT_TRUE(detalhe.b_ExcluiInstrucao.Enabled());
    // The right is taken away when the button is already enabled for the current row. The click
    // must therefore look at the user's right itself and not rely on the state of the button.
    Sql("UPDATE TALVO_RH.FUNCIONARIO SET PERMITE_EXCLUIR_INSTRUCOES = 0 WHERE USERNAME = 'ADMIN'");
    user.Expect("Usuário não possui permissão para excluir a Instrução !");
    user.Click(detalhe.b_ExcluiInstrucao);
}

// In this mode the editor works inside a transaction that belongs to its caller. It may write the
// title and its references, but it must neither commit nor ask the user about unsaved changes,
// because the caller settles the return as a whole.
TEST_F(TituloDetalhe, TheTitleOfAReturnIsLeftForTheWizardToCommit)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET CODIGO_COOPERATIVA = 1");
    Transaction devolucao; // the wizard's, which commits or drops the whole return
    // The flag sits on the single editor object and is set before the editor is opened for the
    // title.
    F_Titulo_Receber_Novo_Detalhe->titulo_devolucao = true;
    auto& detalhe = NovoTitulo("5300-01", "250,00");
    user.Click(detalhe.b_AdicionaObservacao); // a note does not save the new title first
    EXPECT_EQ(lista.MainTable.State(), DataSetState::Insert);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = '5300-01'"), 0);
    detalhe.Q_Observacao["OBSERVACAO1"] = "12";
    detalhe.Q_Observacao["OBSERVACAO4"] = "250,00";
    detalhe.Q_Observacao.Post();
    user.Click(detalhe.B_Grava);
    // The join finds the reference through its title, which shows that it was stored under the key
    // of the title saved along with it.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER_OBSERVACAO O, TALVO_FIN.TITULO_RECEBER T "
                          "WHERE O.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER "
                          "AND T.NUMERO_TITULO = '5300-01'")
                  .AsInteger(),
              1);
    EXPECT_FALSE(detalhe.Visible());
    EXPECT_EQ(Coluna("5300-01", "VALOR"), "250");
    // A commit by the editor would have ended the transaction by now, and the wizard could no
    // longer drop the whole return.
    EXPECT_TRUE(DefaultDatabase().InTransaction());

    // Leaving with changes asks nothing: the wizard decides.
    ASSERT_TRUE(lista.MainTable.Locate({{"NUMERO_TITULO", "5300-01"}}));
    auto& edicao = OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    user.TypeAndLeave(edicao.E_Valor, "300,00");
    user.Click(edicao.B_Sair);
    EXPECT_FALSE(edicao.Visible());
}

TEST_F(TituloDetalhe, AnInvoicingTitleBroughtInFromTheFormerSystemMayHaveItsNumberCorrected)
{
    struct Caso {
        const char *calculo, *integracao, *recno;
        bool editavel;
    };
    // The number opens when the method is METODO_C and the title has an integration date or a
    // record number; either is enough. The third case has neither, and the last has both under
    // another method, so both stay closed. The texts SYSDATE and NULL are pasted into the
    // statement as SQL.
    for (const Caso& caso : {Caso{"METODO_C", "SYSDATE", "NULL", true}, Caso{"METODO_C", "NULL", "5501", true},
                             Caso{"METODO_C", "NULL", "NULL", false}, Caso{"METODO_F", "SYSDATE", "5501", false}}) {
        Sql(QString("UPDATE TALVO.CONFIG_TALVO SET CALCULO_FATURAMENTO = '%1'").arg(caso.calculo));
        Sql(QString("UPDATE TALVO_FIN.TITULO_RECEBER SET ORIGEM = 'F', DATA_INTEGRACAO = %1, "
                    "NUMERO_RECNO_DATAFLEX = %2 WHERE SEQUENCIAL_TITULO_RECEBER = 3")
                .arg(caso.integracao, caso.recno));
        user.Click(lista.B_Pesquisa);
        ASSERT_TRUE(lista.MainTable.Locate({{"CHAVE", 3}}));
        auto& detalhe = OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
        EXPECT_EQ(!detalhe.E_Numero.ReadOnly(), caso.editavel) << caso.calculo << " " << caso.recno;
        detalhe.Close();
    }
}
TEST_F(TituloDetalhe, AnInvoicingTitleShowsTheDocumentItComesFrom)
{
    // Title 3 is tied to the invoice with the lowest key, whichever that is in the sample, and the
    // expected number is read by the same rule.
    Sql("INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB, SEQUENCIAL_TITULO_RECEBER, "
        "SEQUENCIAL_NOTA_SAIDA) SELECT 1, 3, MIN(SEQUENCIAL_NOTA_SAIDA) FROM TALVO_MAT.NOTA_SAIDA");
    const QString nota = Scalar("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = "
                                "(SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM TALVO_MAT.NOTA_SAIDA)")
                             .AsString();
    for (const char* origem : {"F", "D"}) {
        Sql(QString("UPDATE TALVO_FIN.TITULO_RECEBER SET ORIGEM = '%1' WHERE SEQUENCIAL_TITULO_RECEBER = 3")
                .arg(origem));
        user.Click(lista.B_Pesquisa);
        ASSERT_TRUE(lista.MainTable.Locate({{"CHAVE", 3}}));
        auto& detalhe = OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
        EXPECT_EQ(detalhe.pnlDocumentoOrigem.Visible(), QString(origem) == "F") << origem;
        // The number is filled in for either origin; what depends on the origin is only whether
        // the panel that holds it can be seen.
        EXPECT_EQ(detalhe.T_DocumentoOrigem.Text(), nota);
        if (QString(origem) == "F")
            user.Screenshot(detalhe);
        detalhe.Close();
    }
}

TEST_F(TituloDetalhe, ATitleWhoseInvoiceCameBackShowsTheReturnsEntryNote)
{
    // Invoice 931 came back under entry note 1490; 933's return was cancelled, so nothing came back.
    Sql("INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB, SEQUENCIAL_TITULO_RECEBER, "
        "SEQUENCIAL_NOTA_SAIDA) SELECT 1, 3, 931 FROM DUAL UNION ALL SELECT 2, 4, 933 FROM DUAL");
    user.Click(lista.B_Pesquisa);

    ASSERT_TRUE(lista.MainTable.Locate({{"CHAVE", 3}}));
    EXPECT_EQ(lista.MainTable["ESPECIE"].AsString(), "NF");
    EXPECT_EQ(lista.MainTable["SERIE"].AsString(), "1");
    auto& detalhe = OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    EXPECT_TRUE(detalhe.pnlNotaEntrada.Visible());
    EXPECT_EQ(detalhe.T_NotaEntrada.Text(), "1490");
    detalhe.Close();

    ASSERT_TRUE(lista.MainTable.Locate({{"CHAVE", 4}}));
    // Title 4 is opened in the same editor straight after title 3, so a panel left visible from
    // before would be found here.
    OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    EXPECT_FALSE(detalhe.pnlNotaEntrada.Visible());
}

TEST_F(TituloDetalhe, TheCostObjectIsAskedForOnlyWhereTheTitlesCompanyWantsIt)
{
    Sql("UPDATE TALVO_FIN.PARAMETROS SET OBRIGATORIO_OBJETO_CUSTO = 0");
    ASSERT_TRUE(lista.MainTable.Locate({{"CHAVE", 4}}));
    auto& detalhe = OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    EXPECT_FALSE(detalhe.ObjetoCusto.Edit.Visible());
    detalhe.Close();

    Sql("UPDATE TALVO_FIN.PARAMETROS SET OBRIGATORIO_OBJETO_CUSTO = 1");
    // The same title is opened again with no new search in the list, so the obligation has to be
    // read when the editor opens.
    OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    EXPECT_TRUE(detalhe.ObjetoCusto.Edit.Visible());
}

TEST_F(TituloDetalhe, TheDiscountDateOpensOnlyWithADiscount)
{
    auto& detalhe = NovoTitulo("5500-01", "900,00");
    EXPECT_TRUE(detalhe.E_DataDesconto.ReadOnly());
    user.TypeAndLeave(detalhe.E_Desconto, "2,5");
    EXPECT_FALSE(detalhe.E_DataDesconto.ReadOnly());
    user.TypeAndLeave(detalhe.E_DataDesconto, DateToStr(Today() + 5));
    user.Click(detalhe.B_Grava);

    // Opened with its stored discount of 2,5, the title must have the date open from the start,
    // without the discount being typed or left again.
    ASSERT_TRUE(lista.MainTable.Locate({{"NUMERO_TITULO", "5500-01"}}));
    OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    EXPECT_FALSE(detalhe.E_DataDesconto.ReadOnly());

    // Leaving the exchange closing value settles the discount as leaving the discount does.
    lista.MainTable["DESCONTO"] = Null;
    // DESCONTO has just been emptied in the row, behind its field, while the saved discount date
    // is still there. Leaving this other field must give DESCONTO a value again, clear the date
    // and close the date's field.
    user.TypeAndLeave(detalhe.E_ValorFechamentoCambio, "5,1234");
    EXPECT_FALSE(lista.MainTable["DESCONTO"].IsNull());
    EXPECT_TRUE(lista.MainTable["DATA_DESCONTO"].IsNull());
    EXPECT_TRUE(detalhe.E_DataDesconto.ReadOnly());
}

TEST_F(TituloDetalhe, ATitleThatReimbursesASupplierAdvanceKeepsItsCustomer)
{
    // Opens title 4 and tells whether its customer can be changed both by typing and by look-up.
    // The check on Locate is an EXPECT, because an ASSERT returns without a value and cannot stand
    // in a lambda that returns bool.
    const auto aberto = [&] {
        EXPECT_TRUE(lista.MainTable.Locate({{"CHAVE", 4}}));
        auto& detalhe = OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
        const bool livre = !detalhe.Cliente.Edit.ReadOnly() && detalhe.Cliente.Button.Enabled();
        detalhe.Close();
        return livre;
    };
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET MANUAL = 0 WHERE SEQUENCIAL_TITULO_RECEBER = 4");
    user.Click(lista.B_Pesquisa);
    EXPECT_TRUE(aberto());
    // This row is all that changes between the two openings, so it alone closes the customer. The
    // list is not searched again, so the link must be looked for when the editor opens.
    Sql("INSERT INTO TALVO_FIN.ADIANTAMENTO_RESARCIMENTO (ID_ADIANTAMENTO_FORNECEDOR, SEQUENCIAL_TITULO_RECEBER) "
        "VALUES (9301, 4)");
    EXPECT_FALSE(aberto());
}

TEST_F(TituloDetalhe, AForeignCurrencyShowsTodaysRate)
{
    auto& detalhe = NovoTitulo("5400-01", "1.000,00");
    EXPECT_FALSE(detalhe.pnlCotacaoDia.Visible()); // the company's currency is the national one

    user.TypeAndLeave(detalhe.Moeda.Edit, "2");
    EXPECT_TRUE(detalhe.pnlCotacaoDia.Visible());
    // The caption writes the rate with five decimals, so 5,4321 appears as 5,43210 after today's
    // date.
    EXPECT_EQ(detalhe.T_CotacaoDia.Text(), DateToStr(Today()) + " - R$ 5,43210");
    user.Screenshot(detalhe);

    user.TypeAndLeave(detalhe.Moeda.Edit, "1");
    EXPECT_FALSE(detalhe.pnlCotacaoDia.Visible());
}

TEST_F(TituloDetalhe, ANewTitlesValueShowsConvertedAtTodaysRate)
{
    // The editor is opened without the usual filling in: the conversion must work from the
    // currency and the value alone, on a row that has not been saved.
    auto& detalhe = OpenNew(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    user.TypeAndLeave(detalhe.Moeda.Edit, "2");
    user.TypeAndLeave(detalhe.E_Valor, "1.000,00");

    // 1.000,00 at 5,43210 a unit, before the database has derived anything.
    EXPECT_EQ(detalhe.T_Original.Text(), "5.432,10");
    EXPECT_EQ(detalhe.T_Atualizado.Text(), "5.432,10");
    // The amount in the title's own currency stays as typed on the foreign row, while the two
    // fields above show it multiplied by the rate.
    EXPECT_EQ(detalhe.T_OriginalDolar.Text(), "1.000,00");
    EXPECT_TRUE(detalhe.pnlResumoEstrangeiro.Visible());
}

TEST_F(TituloDetalhe, ANewTitleTakesTheRatesThatItsSummaryShows)
{
    // Currency 2 has a rate today and yesterday, currency 3 only yesterday: today's rate falls back to
    // yesterday's, and the exchange rate is that of the emission date.
    struct Caso {
        const char* moeda;
        QString cotacaoHoje;
        QString cambio;
    };
    Sql("INSERT INTO TALVO_FIS.PARAMETRO_CONTABIL (NOME, VALOR_N) VALUES ('p$dias_emissao_titulo_avulso', 5)");
    // For currency 2 the figures differ, 5,4321 today against 5,4107 yesterday, so a mix-up of the
    // two fields would show. For currency 3 yesterday's 5,9835 must appear in both.
    for (const Caso& caso : {Caso{"2", "5,4321", "5,4107"}, Caso{"3", "5,9835", "5,9835"}}) {
        SCOPED_TRACE(caso.moeda);
        auto& detalhe = OpenNew(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
        // The issue date is set to yesterday before the currency is chosen, so that the exchange
        // rate and today's rate are taken from different days.
        user.TypeAndLeave(detalhe.E_DataEmissao, DateToStr(Today() - 1));
        user.TypeAndLeave(detalhe.Moeda.Edit, caso.moeda);
        // Leaving the currency already shows the title's symbol on the summary's foreign row.
        EXPECT_TRUE(detalhe.pnlResumoEstrangeiro.Visible());
        EXPECT_EQ(detalhe.L_MoedaTitulo.Caption(),
                  Scalar("SELECT CIFRA FROM TALVO_FIN.INDICE WHERE CODIGO_INDICE = " + QString(caso.moeda)).AsString());
        user.TypeAndLeave(detalhe.E_Valor, "1.000,00");
        EXPECT_EQ(detalhe.T_CotacaoHoje.Text(), caso.cotacaoHoje);
        EXPECT_EQ(detalhe.T_Cambio.Text(), caso.cambio);
        detalhe.PageControl1.SetActivePage(detalhe.TabRecebimento);
        user.Screenshot(detalhe, QString("TF_Titulo_Receber_Novo_Detalhe_moeda_") + caso.moeda);
        // The unsaved title is dropped before the editor closes, so that the next currency starts
        // on a row of its own.
        lista.MainTable.Cancel();
        detalhe.Close();
    }
}

TEST_F(TituloDetalhe, ACompanyWithoutTheCostObjectObligationLeavesItInSightOnceShown)
{
    Sql("UPDATE TALVO_FIN.PARAMETROS SET OBRIGATORIO_OBJETO_CUSTO = DECODE(CODIGO_EMPRESA, 1, 1, 0)");
    auto& detalhe = NovoTitulo("5401-01", "100,00");
    // The field starts in sight because company 1 wants the cost object. Moving to company 2,
    // which does not, leaves it there, whereas a title opened in a company without the obligation
    // starts with it hidden.
    ASSERT_TRUE(detalhe.ObjetoCusto.Edit.Visible());
    user.TypeAndLeave(detalhe.Empresa.Edit, "2");
    EXPECT_TRUE(detalhe.ObjetoCusto.Edit.Visible());
}

namespace {

/// The branch, company 2, does not approve the titles that it types by hand.
struct TituloDetalheFilial : ScreenTest {
    // The test opens the list itself instead of having it as a member as TituloDetalhe does:
    // members are initialised before this body runs, so the list would open before the login to
    // company 2.
    TituloDetalheFilial() { LoginAs("ADMIN", 2); }
};

} // namespace

TEST_F(TituloDetalheFilial, ATitleTypedByHandStaysOpenToChangesWhereNobodyApprovesIt)
{
    auto& lista = Open(F_Titulo_Receber_Novo);
    auto& detalhe = OpenNew(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    PreencheTituloNovo(user, detalhe, "5200-01", "640,00");
    user.Click(detalhe.B_Grava);
    // The title gets the state 'P' here as well, so that code alone does not mean that somebody
    // has to approve it. What differs in this company is that the button to send it is not shown.
    EXPECT_EQ(Scalar("SELECT CODIGO_EMPRESA || SITUACAO_APROVACAO FROM TALVO_FIN.TITULO_RECEBER "
                     "WHERE NUMERO_TITULO = '5200-01'")
                  .AsString(),
              "2P");

    ASSERT_TRUE(lista.MainTable.Locate({{"NUMERO_TITULO", "5200-01"}}));
    OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    EXPECT_FALSE(detalhe.B_EnviarAprovacao.Visible());
    const std::pair<const char*, const TControl*> campos[]{{"Valor", &detalhe.E_Valor},
                                                           {"Número", &detalhe.E_Numero},
                                                           {"Cliente", &detalhe.Cliente.Edit},
                                                           {"Vencimento Original", &detalhe.E_VencimentoOriginal}};
    for (auto [nome, campo] : campos)
        EXPECT_FALSE(campo->ReadOnly() || !campo->Enabled()) << nome;

    // Approved once, it is locked as under approval, but here its budget and cost object stay open, look-ups too.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'A' WHERE NUMERO_TITULO = '5200-01'");
    detalhe.Close();
    user.Click(lista.B_Pesquisa);
    ASSERT_TRUE(lista.MainTable.Locate({{"NUMERO_TITULO", "5200-01"}}));
    OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    EXPECT_TRUE(detalhe.E_Valor.ReadOnly());
    for (TCampoCodigo* campo : {&detalhe.Empenho, &detalhe.ObjetoCusto})
        EXPECT_TRUE(!campo->Edit.ReadOnly() && campo->Button.Enabled()) << campo->Edit.Name.toStdString();
}

// The amounts show as the list shows them, two decimals with thousands; the daily interest keeps its four.
TEST_F(TituloDetalhe, AmountsShowInTwoDecimalsAndTheDailyInterestInFour)
{
    auto& detalhe = NovoTitulo("DEC-1", "100,00");
    ASSERT_TRUE(detalhe.E_Multa.Enabled() && detalhe.E_Mora.Enabled() && detalhe.E_Desconto.Enabled());
    // The discount is a percentage of the value, at most 100 %.
    const struct {
        // `typed` goes into the fine and the interest, and `discountTyped` into the discount,
        // which needs its own column because 1234,567 would be more than 100 %. 99,999 is below
        // the limit although it shows as 100,00 when rounded to two decimals.
        const char* typed;
        const char* amount;
        const char* interest;
        const char* discountTyped;
        const char* discount;
    } cases[] = {
        {"0", "0,00", "0,0000", "0", "0,00"},
        {"0,5", "0,50", "0,5000", "0,5", "0,50"},
        {"1234,567", "1.234,57", "1.234,5670", "99,999", "100,00"},
        {"-12,3", "-12,30", "-12,3000", "-12,3", "-12,30"},
    };
    for (const auto& each : cases) {
        for (TCustomEdit* edit : {&detalhe.E_Multa, &detalhe.E_Mora})
            user.TypeAndLeave(*edit, each.typed);
        user.TypeAndLeave(detalhe.E_Desconto, each.discountTyped);
        EXPECT_EQ(detalhe.E_Desconto.DisplayText(), each.discount) << each.typed;
        EXPECT_EQ(detalhe.E_Multa.DisplayText(), each.amount) << each.typed;
        EXPECT_EQ(detalhe.E_Mora.DisplayText(), each.interest) << each.typed;
    }
    user.Screenshot(detalhe, "TituloReceber_valores");
}

// An editor opened while the title was still in editing saves nothing of what the approvers saw once the title has
// been sent or approved: the database refuses it, with the state's own words, and the editor stays open on the row.
TEST_F(TituloDetalhe, AnEditorOpenedBeforeTheApprovalCannotChangeWhatWasApproved)
{
    struct Caso {
        const char* campo;
        // The field is picked by a function because the editor is opened anew for each case. The
        // lambdas spell out -> TControl& since a deduced return type would drop the reference and
        // call for a copy of the control.
        std::function<TControl&(Detalhe&)> controle;
        QString texto;
        // What is read before and after the attempt. The due date case joins two columns, because
        // typing the original date could move the due date as well.
        QString coluna;
    };
    const Caso casos[]{
        {"Valor", [](Detalhe& d) -> TControl& { return d.E_Valor; }, "8.000,00", "VALOR"},
        {"Vencimento", [](Detalhe& d) -> TControl& { return d.E_VencimentoOriginal; }, DateToStr(Today() + 40),
         "DATA_VENCIMENTO_ORIGINAL || DATA_VENCIMENTO"},
        {"Cliente", [](Detalhe& d) -> TControl& { return d.Cliente.Edit; }, "101", "CODIGO_CLIENTE"},
        {"Espécie", [](Detalhe& d) -> TControl& { return d.Especie.Edit; }, "CHQ", "SEQUENCIAL_ESPECIE_TITULO"}};
    const std::pair<QString, QString> situacoes[]{
        {"N", "Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo processo de "
              "Aprovação para Reabrir e realizar novas alterações!."},
        {"A", "Título a Receber já Aprovado! Para alterar o valor, o vencimento, o cliente ou a espécie, retorne o "
              "título para edição."}};
    int n = 0;
    for (const auto& [situacao, mensagem] : situacoes)
        for (const Caso& caso : casos) {
            // Two states with four fields each make eight cases, numbered 5300-01 to 5300-08, so
            // each works on a title of its own that still starts in editing.
            const QString numero = QString("5300-%1").arg(++n, 2, 10, QChar('0'));
            SCOPED_TRACE(situacao + " " + caso.campo);
            auto& novo = OpenNew(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
            PreencheTituloNovo(user, novo, numero, "800,00");
            user.Click(novo.B_Grava);
            ASSERT_TRUE(lista.MainTable.Locate({{"NUMERO_TITULO", numero}}));
            auto& edicao = OpenEdit(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
            const QString antes = Coluna(numero, caso.coluna);

            // The state changes behind the open editor, which read the title in editing and still
            // lets the field be typed. Only the database can refuse the save now.
            Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = :S WHERE NUMERO_TITULO = :N",
                {{"S", situacao}, {"N", numero}});
            user.TypeAndLeave(caso.controle(edicao), caso.texto);
            user.ExpectError(mensagem);
            user.Click(edicao.B_Grava);

            EXPECT_TRUE(edicao.Visible());
            EXPECT_EQ(Coluna(numero, caso.coluna), antes);
            EXPECT_EQ(Coluna(numero, "SITUACAO_APROVACAO"), situacao);
            // The refused change is asked about before it is dropped.
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Click(edicao.B_Sair);

            // The error's window shows the refusal's own words, without the database's codes.
            try {
                // The same refusal is provoked without the editor, to get at the raw error text.
                // What TraduzMensagemErro makes of it must be exactly the message that the window
                // showed.
                Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET VALOR = 1 WHERE NUMERO_TITULO = :N", {{"N", numero}});
                ADD_FAILURE() << "accepted";
            } catch (const EDatabaseError& erro) {
                EXPECT_EQ(TraduzMensagemErro(QString::fromUtf8(erro.what())), mensagem);
            }
        }
}

TEST_F(TituloDetalhe, ADueDateTypedAloneIsAlsoTheOriginalOne)
{
    // The fields are typed one by one instead of through NovoTitulo, so that the test itself
    // decides which date is given: only the due date, never the original.
    auto& detalhe = OpenNew(F_Titulo_Receber_Novo_Detalhe, lista.MainTable);
    user.TypeAndLeave(detalhe.E_Numero, "5100-77");
    user.TypeAndLeave(detalhe.Cliente.Edit, "104");
    user.TypeAndLeave(detalhe.Empenho.Edit, "3101");
    user.TypeAndLeave(detalhe.E_Vencimento, DateToStr(Today() + 12));
    user.TypeAndLeave(detalhe.E_Valor, "730,00");
    user.Click(detalhe.B_Grava);
    // The original is the day typed; the due date itself may move on to a working day when the typed one is not.
    EXPECT_EQ(Coluna("5100-77", "TO_CHAR(DATA_VENCIMENTO_ORIGINAL, 'DD/MM/YYYY')"), DateToStr(Today() + 12));
    // SIGN gives 0 when the dates are equal and 1 when the due date is later, and both read
    // 'depois'. Only a due date before the original one would fail, so the test holds on any day
    // of the week.
    EXPECT_EQ(Coluna("5100-77", "DECODE(SIGN(DATA_VENCIMENTO - DATA_VENCIMENTO_ORIGINAL), -1, 'antes', 'depois')"),
              "depois");
}

// The discount is a percentage of the value: beyond 100 % it would leave less than nothing to receive, and is refused
// where it is typed and at the save.
TEST_F(TituloDetalhe, ADiscountThatLeavesTheValueNegativeIsRefused)
{
    auto& detalhe = NovoTitulo("5300-01", "800,00");
    const QString recusa = "Atenção! O desconto de 150,00 % é maior que 100 % do valor do título (800,00) e o "
                           "deixaria negativo. Por favor, verifique!";
    user.Expect(recusa);
    user.TypeAndLeave(detalhe.E_Desconto, "150");
    EXPECT_TRUE(detalhe.E_Desconto.Focused());

    // The field is first set right, and then 150 is written straight into the row, past the check
    // made on leaving the field. That leaves the check at the save as the only one that can refuse
    // it.
    user.TypeAndLeave(detalhe.E_Desconto, "0");
    detalhe.MainTable["DESCONTO"] = 150;
    user.Expect(recusa);
    user.Click(detalhe.B_Grava);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = '5300-01'").AsInteger(), 0);

    // Exactly 100 % is the limit and is accepted, as it leaves nothing to receive but not less
    // than nothing.
    detalhe.MainTable["DESCONTO"] = 100;
    detalhe.MainTable["DATA_DESCONTO"] = Today() + 5;
    user.Click(detalhe.B_Grava);
    EXPECT_EQ(Coluna("5300-01", "VALOR || '|' || DESCONTO"), "800|100");
}

// Sending for approval writes the code at once: closing afterwards finds nothing left to save.
TEST_F(TituloDetalhe, ClosingAfterSendingForApprovalAsksNothing)
{
    auto& detalhe = NovoTitulo("5400-01", "800,00");
    user.Click(detalhe.B_Grava);
    ASSERT_TRUE(lista.MainTable.Locate({{"NUMERO_TITULO", "5400-01"}}));
    // The whole visit takes place while the click on B_Altera is running. Only the question about
    // sending is announced, so B_Sair must close the editor with no question about unsaved data.
    user.ExpectModal<Detalhe>([&](Detalhe& edicao) {
        user.Expect("Deseja Enviar para Aprovação o Título à Receber?", Answer::Yes);
        user.Click(edicao.B_EnviarAprovacao);
        EXPECT_EQ(edicao.lblSituacaoAprovacao.Caption(), "Aguardando Aprovação");
        user.Click(edicao.B_Sair);
        EXPECT_FALSE(edicao.Visible());
    });
    user.Click(lista.B_Altera);
    EXPECT_EQ(Coluna("5400-01", "SITUACAO_APROVACAO"), "N");
}

// A title's number names one title of its company, species, customer and issue date on every road: the editor's save
// of a second one is refused in the generator's words, as is any statement that writes it, blanks around it or not,
// while another customer or day numbers on its own; two workstations that number two titles alike at once do not both
// write it.
TEST_F(TituloDetalhe, ANumberNamesOneTitleOfItsCustomerSpeciesCompanyAndDay)
{
    const QString repetido = "Operação não permitida! Já existe um título a receber com este mesmo número, cliente, "
                             "data emissão, espécie e empresa!";
    user.Click(NovoTitulo("5300-01", "100,00").B_Grava);
    QString recusa;
    // The refusal of a repeated number is caught here as its translated text, so that it can be
    // compared after the click. The lambda writes to the local `recusa`.
    user.OnOtherError = [&](const std::exception& erro) {
        recusa = TraduzMensagemErro(QString::fromUtf8(erro.what()));
    };
    auto& segundo = NovoTitulo("5300-01", "200,00");
    user.Click(segundo.B_Grava);
    EXPECT_EQ(recusa, repetido);
    // Emptied so that the next attempt cannot pass on the message left by this one.
    recusa.clear();
    // A character that shows nothing, pasted after the number, makes no other number.
    auto& terceiro = NovoTitulo("5300-01" + QString(QChar(0x200B)), "300,00");
    user.Click(terceiro.B_Grava);
    EXPECT_EQ(recusa, repetido);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = '5300-01'").AsInteger(), 1);
    // The handler refers to a variable of this test, so it is taken away as soon as the part with
    // the editor is over.
    user.OnOtherError = nullptr;

    // Title 3 of the sample is 4931-01 of customer 104; title 4 is 4958-01 of customer 101.
    const auto numera = [&](const QString& numero, const QString& outros = {}) {
        // Tries to number title 2, with `outros` adding more columns to the same SET. It gives
        // back the translated refusal, or an empty text when the statement was accepted.
        try {
            Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO = :N" + outros +
                    " WHERE SEQUENCIAL_TITULO_RECEBER = 2",
                {{"N", numero}});
        } catch (const EDatabaseError& erro) {
            return TraduzMensagemErro(QString::fromUtf8(erro.what()));
        }
        return QString();
    };
    // Title 2 is given the customer and the issue date of title 3, so that the number is what
    // keeps the two apart. Both go back to editing in the same statement, because the customer of
    // a sent or approved manual title cannot be changed.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET CODIGO_CLIENTE = 104, DATA_EMISSAO = TRUNC(SYSDATE), "
        "SITUACAO_APROVACAO = 'P' WHERE SEQUENCIAL_TITULO_RECEBER IN (2, 3)");
    // Half of the cases write 4931-01 with something unseen in it: blanks, a tab, a no-break or
    // zero-width space, a byte order mark, or a line break in the middle. All of these must count
    // as the number of title 3. The others, from 4931-2 to 4931-998, are free; as title 2 is the
    // only row renumbered, the cases do not fill up the numbers.
    EXPECT_TRUE(rc::check([&] {
        const bool usado = *rc::gen::arbitrary<bool>();
        const QString numero =
            usado ? *rc::gen::element<QString>("4931-01", " 4931-01", "4931-01  ", "4931-01\t",
                                               "4931-01" + QString(QChar(0x00A0)), "4931-01" + QString(QChar(0x200B)),
                                               QString(QChar(0xFEFF)) + "4931-01", "4931\n-01")
                  : "4931-" + QString::number(*rc::gen::inRange(2, 999));
        RC_ASSERT(numera(numero) == (usado ? repetido : QString()));
    }));
    EXPECT_EQ(numera("4931-01", ", CODIGO_CLIENTE = 101"), "");
    // These statements build on one another. The one above moved title 2 to customer 101, this one
    // brings it back to 104 but on yesterday's date, and the next changes only the date, to noon
    // today, which makes it clash with title 3 again.
    EXPECT_EQ(numera("4931-01", ", CODIGO_CLIENTE = 104, DATA_EMISSAO = TRUNC(SYSDATE) - 1"), "");
    EXPECT_EQ(numera("4931-01", ", DATA_EMISSAO = TRUNC(SYSDATE) + 0.5"), repetido) << "the hour is no other day";

    // Two further sessions play the two workstations, each in a transaction of its own. `outra`
    // numbers title 3 and does not commit yet, so `esta` cannot see that row, and a check that
    // only read the table would let the second number through.
    const auto outra = DatabaseSession().OpenAnother();
    outra->Begin();
    outra->Prepare("UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO = '7777-01' WHERE SEQUENCIAL_TITULO_RECEBER = 3")
        ->Execute({});
    const auto esta = DatabaseSession().OpenAnother();
    esta->Begin();
    // The last accepted statement left title 2 on yesterday's date, so today's date is set along
    // with the number; otherwise the two titles would not clash at all.
    EXPECT_THROW(
        esta->Prepare("UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO = '7777-01', DATA_EMISSAO = TRUNC(SYSDATE) "
                      "WHERE SEQUENCIAL_TITULO_RECEBER = 2")
            ->Execute({}),
        EDatabaseError);
    // The refused session ends first and the other then commits, so the number must be found
    // exactly once.
    esta->Rollback();
    outra->Commit();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = '7777-01'").AsInteger(), 1);
}
