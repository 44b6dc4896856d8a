#include "finance/receivables/boletos/LoteBoleto.h"

#include "finance/receivables/boletos/GeracaoBoleto.h"
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/boletos/testing/Gravador.h"
#include "frame/Consultas.h"
#include "frame/U_TALVO.h"
#include "platform/core/Event.h"
#include "testing/Pdf.h"
#include "testing/RecordingDesktop.h"
#include "testing/Screen.h"

#include <QRegularExpression>

namespace {

using Values = std::vector<Variant>;

struct LoteBoleto : ScreenTest {
    RecordingDesktop desktop;
    Temporarily<Desktop*> swap{Desktop::Current, &desktop};

    LoteBoleto()
    {
        InstalaBoletosDosTitulos();
        Sql("UPDATE TALVO_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 0");
    }
    /// Moves the due date of approved titles as a user does: back to editing, and approved again.
    void Vencimento(const QString& data, const QString& titulos)
    {
        Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = " + data +
            ", SITUACAO_APROVACAO = 'P' WHERE SEQUENCIAL_TITULO_RECEBER IN (" + titulos + ")");
        Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_RECEBER IN (" +
            titulos + ")");
    }

    /// The list with the open titles not yet due and the settled one.
    TF_Titulo_Receber_Novo& Lista()
    {
        auto& lista = Open(F_Titulo_Receber_Novo);
        user.Check(lista.cbLiquidados);
        user.Click(lista.B_Pesquisa);
        return lista;
    }
    void Marca(TF_Titulo_Receber_Novo& lista, std::initializer_list<int> titulos)
    {
        for (int titulo : titulos)
            user.ClickCell(lista.grd_TituloReceber, {"CHAVE", titulo}, "check");
    }
    /// The options dialog as the user fills it the one time that the batch shows it.
    void EscolheNoDialogo(const QString& botao = "Imprime")
    {
        user.ExpectModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>([this, botao](auto& dialogo) {
            user.Type(dialogo.mmJustificativa, "Boletos do fechamento do mês");
            user.Click(botao == "Visualiza" ? dialogo.B_Visualiza : dialogo.B_Imprime);
        });
    }
    /// What the batch says at its end of the titles that got no boleto, each with its number and its reasons.
    void ExpectNaoGerados(const std::vector<std::pair<int, QString>>& titulos)
    {
        QString texto = "Boleto não gerado:";
        for (const auto& [titulo, motivo] : titulos)
            texto += "\r\nTítulo " + Coluna(titulo, "NUMERO_TITULO") + ": " + motivo;
        user.Expect(texto);
    }
    Values Inconsistencias(int titulo)
    {
        return SelectColumn(QString("SELECT MENSAGEM FROM TALVO_FIN.TITULO_RECEB_INCONSISTENCIA "
                                    "WHERE SEQUENCIAL_TITULO_RECEBER = %1 ORDER BY ID_TITULO_RECEB_INCONSISTENCIA")
                                .arg(titulo));
    }
    QString Coluna(int titulo, const QString& coluna)
    {
        return SelectValue(QString("SELECT %1 FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = %2")
                               .arg(coluna)
                               .arg(titulo))
            .AsString();
    }
    qint64 Boletos(int titulo)
    {
        return SelectValue(QString("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER_BOLETO "
                                   "WHERE SEQUENCIAL_TITULO_RECEBER = %1")
                               .arg(titulo))
            .AsInteger();
    }
};

TEST_F(LoteBoleto, GivesTheOpenTitleItsBoletoAndListsTheSettledOneAsAnInconsistency)
{
    auto& lista = Lista();
    Marca(lista, {3, 5});

    user.Expect("Confirma a geração dos boletos dos Títulos selecionados?", Answer::Yes);
    EscolheNoDialogo();
    ExpectNaoGerados({{5, "Não é permitido gerar boleto de títulos liquidados!"}});
    user.Click(lista.b_Boleto);

    const QString nosso = Coluna(3, "NUMERO_TITULO_BANCO");
    EXPECT_FALSE(nosso.isEmpty());
    EXPECT_NE(nosso, ".");
    const QString linha = Coluna(3, "LINHA_DIGITAVEL_BOLETO");
    ASSERT_FALSE(linha.isEmpty());
    const QStringList barras = PdfReader(SelectValue("SELECT BOLETO_IMPRESSO FROM TALVO_FIN.TITULO_RECEBER_BOLETO "
                                                     "WHERE SEQUENCIAL_TITULO_RECEBER = 3")
                                             .AsBytes())
                                   .Barcodes();
    ASSERT_EQ(barras.size(), 1);
    // The digit line is the bar code with the check digit and the due factor moved, and its free field split.
    QString digitos = linha;
    digitos.remove(QRegularExpression("[^0-9]"));
    EXPECT_EQ(digitos.left(4) + digitos.mid(32, 1) + digitos.mid(33) + digitos.mid(4, 5) + digitos.mid(10, 10) +
                  digitos.mid(21, 10),
              barras[0]);
    EXPECT_EQ(Inconsistencias(3), Values{});

    EXPECT_EQ(Inconsistencias(5), Values{"Não é permitido gerar boleto de títulos liquidados!"});
    EXPECT_EQ(Boletos(5), 0);
    EXPECT_EQ(lista.ImprimeVisualiza, "I");
    EXPECT_EQ(desktop.pedidos.size(), 1) << "the new boleto is printed";

    // The list was read again: the title shows its boleto.
    ASSERT_TRUE(lista.MainTable.Locate({{"CHAVE", 3}}));
    EXPECT_EQ(lista.MainTable["GERADO"].AsString(), "Sim");
    user.Screenshot(lista);
}

TEST_F(LoteBoleto, ShowsTheDialogOnceAndGivesTheLaterTitlesTheSameChoice)
{
    Vencimento("TRUNC(SYSDATE) + 5", "1");
    auto& lista = Lista();
    Marca(lista, {1, 3});

    user.Expect("Confirma a geração dos boletos dos Títulos selecionados?", Answer::Yes);
    EscolheNoDialogo("Visualiza");
    user.Click(lista.b_Boleto);

    EXPECT_EQ(Boletos(1), 1);
    EXPECT_EQ(Boletos(3), 1);
    EXPECT_NE(Coluna(1, "NUMERO_TITULO_BANCO"), Coluna(3, "NUMERO_TITULO_BANCO"));
    EXPECT_EQ(SelectColumn("SELECT JUSTIFICATIVA FROM TALVO_FIN.TITULO_RECEBER_BOLETO ORDER BY 1"),
              (Values{"Boletos do fechamento do mês", "Boletos do fechamento do mês"}));
    EXPECT_EQ(desktop.pedidos.size(), 2) << "each boleto shown, as the first choice said";

    // Again: both have boletos now, so they are reprinted, the dialog shown for the first only.
    Marca(lista, {1, 3});
    user.Expect("Confirma a geração dos boletos dos Títulos selecionados?", Answer::Yes);
    user.ExpectModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>([this](auto& dialogo) { user.Click(dialogo.B_Visualiza); });
    user.Click(lista.b_Boleto);
    EXPECT_EQ(desktop.pedidos.size(), 4);
}

TEST_F(LoteBoleto, RecordsWhyATitleGetsNoBoletoAndReplacesTheOldReasons)
{
    Vencimento("TRUNC(SYSDATE) + 5", "1, 2");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET ID_ESPECIE_COBRANCA = 3 WHERE SEQUENCIAL_TITULO_RECEBER = 1");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SEQUENCIAL_CONTA_CORRENTE = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 2");
    Sql("INSERT INTO TALVO_FIN.TITULO_RECEB_INCONSISTENCIA (ID_TITULO_RECEB_INCONSISTENCIA, "
        "SEQUENCIAL_TITULO_RECEBER, MENSAGEM) VALUES (999, 2, 'antiga')");
    auto& lista = Lista();
    Marca(lista, {1, 2});

    user.Expect("Confirma a geração dos boletos dos Títulos selecionados?", Answer::Yes);
    // Told at once, in the list's order, and each title's old reasons are gone.
    ExpectNaoGerados({{1, "Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!"},
                      {2, "Não foi informado a Conta Corrente no Título a Receber!"}});
    user.Click(lista.b_Boleto);

    EXPECT_EQ(Inconsistencias(1),
              Values{"Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!"});
    EXPECT_EQ(Inconsistencias(2), Values{"Não foi informado a Conta Corrente no Título a Receber!"});
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER_BOLETO").AsInteger(), 0);
}

TEST_F(LoteBoleto, ATitleOfAnAccountWhoseBoletosAreNotApprovedGetsTheReasonAndNoBoleto)
{
    Sql("DELETE FROM TALVO_FIN.HOMOLOGACAO_BOLETO");
    auto& lista = Lista();
    Marca(lista, {3});

    user.Expect("Confirma a geração do boleto do Título selecionado?", Answer::Yes);
    ExpectNaoGerados({{3, MensagemBoletoNaoHomologado("15230", 1)}});
    user.Click(lista.b_Boleto);

    EXPECT_EQ(Inconsistencias(3), Values{MensagemBoletoNaoHomologado("15230", 1)});
    EXPECT_EQ(Boletos(3), 0);
    EXPECT_TRUE(prints.Last().Previewed) << "the divergence report is shown";
}

TEST_F(LoteBoleto, AsksNothingWithoutAMarkAndStopsWhenTheUserSaysNo)
{
    auto& lista = Lista();
    user.Expect("Nenhum título foi selecionado.");
    user.Click(lista.b_Boleto);

    Marca(lista, {3});
    user.Expect("Confirma a geração do boleto do Título selecionado?", Answer::No);
    user.Click(lista.b_Boleto);
    EXPECT_EQ(Boletos(3), 0);
}

} // namespace

// The user who presses "Visualiza" in the batch's dialog on a title that may not have a boleto is told why, as the
// title's own tab tells; the reason stays among the title's inconsistencies.
TEST_F(LoteBoleto, TheDialogTellsWhyATitleMayNotHaveABoleto)
{
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'P' WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    const QString motivo =
        "Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!";
    auto& lista = Lista();
    Marca(lista, {3});
    user.Expect("Confirma a geração do boleto do Título selecionado?", Answer::Yes);
    user.ExpectModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>([&](auto& dialogo) {
        user.Type(dialogo.mmJustificativa, "Boletos do fechamento do mês");
        user.Expect(motivo);
        user.Click(dialogo.B_Visualiza);
    });
    // The batch's end says it again, with the title's number, among any others that got none.
    ExpectNaoGerados({{3, motivo}});
    user.Click(lista.b_Boleto);

    EXPECT_EQ(Boletos(3), 0);
    EXPECT_TRUE(desktop.pedidos.isEmpty()) << "nothing shown";
    EXPECT_EQ(Inconsistencias(3), Values{motivo});
}

namespace {

// A base date before the first title's original due date is refused: that title gets the reason and the dialog
// closes, and the batch goes on with the next title.
TEST_F(LoteBoleto, ABaseDateRefusedForOneTitleIsItsInconsistencyAndTheBatchGoesOn)
{
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = TRUNC(SYSDATE) + 5, DATA_VENCIMENTO_ORIGINAL = "
        "TRUNC(SYSDATE) + 5, SITUACAO_APROVACAO = 'P' WHERE SEQUENCIAL_TITULO_RECEBER = 1");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_RECEBER = 1");
    const QString recusa = "A Data Base não pode ser menor que a data de vencimento!";
    auto& lista = Lista();
    Marca(lista, {1, 3});

    user.Expect("Confirma a geração dos boletos dos Títulos selecionados?", Answer::Yes);
    user.ExpectModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>([&](auto& dialogo) {
        user.Type(dialogo.mmJustificativa, "Boletos do fechamento do mês");
        dialogo.rdgValorDocumento.SetItemIndex(2);
        dialogo.edtDataBase.SetDate(DataHoraServidor().DateOnly() + 1);
        user.Expect(recusa);
        user.Click(dialogo.B_Imprime);
        EXPECT_FALSE(dialogo.Visible()) << "the dialog closes";
    });
    ExpectNaoGerados({{1, recusa}});
    user.Click(lista.b_Boleto);

    EXPECT_EQ(Boletos(1), 0);
    EXPECT_EQ(Inconsistencias(1), Values{recusa});
    EXPECT_EQ(Boletos(3), 1) << "the title after the refused one still gets its boleto";
}

// A reprint that ends in a silent abort (here the printer refuses the job) is that title's inconsistency; the titles
// after it are still reprinted.
TEST_F(LoteBoleto, AReprintAbortedForOneTitleIsItsInconsistencyAndTheBatchGoesOn)
{
    Vencimento("TRUNC(SYSDATE) + 5", "1, 2");
    auto& lista = Lista();
    Marca(lista, {1, 2, 3});
    user.Expect("Confirma a geração dos boletos dos Títulos selecionados?", Answer::Yes);
    EscolheNoDialogo();
    user.Click(lista.b_Boleto);
    ASSERT_EQ(Boletos(1) + Boletos(2) + Boletos(3), 3);

    struct Recusa : RecordingDesktop {
        void PrintFile(const QString& arquivo, const QString& impressora) override
        {
            if (++pedidosDeImpressao == 2)
                Abort();
            RecordingDesktop::PrintFile(arquivo, impressora);
        }
        int pedidosDeImpressao = 0;
    } recusa;
    const Temporarily<Desktop*> impressora{Desktop::Current, &recusa};
    Marca(lista, {1, 2, 3});
    user.Expect("Confirma a geração dos boletos dos Títulos selecionados?", Answer::Yes);
    user.ExpectModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>([this](auto& dialogo) { user.Click(dialogo.B_Imprime); });
    ExpectNaoGerados({{2, "Operação cancelada"}});
    user.Click(lista.b_Boleto);

    EXPECT_EQ(recusa.pedidosDeImpressao, 3) << "the third title is reprinted after the second one's abort";
    EXPECT_EQ(Inconsistencias(2), Values{"Operação cancelada"});
    EXPECT_EQ(Inconsistencias(3), Values{});
}

// The outside component prints its title itself and ends the run silently: the batch still reaches the next title.
TEST_F(LoteBoleto, GoesOnAfterATitlePrintedByTheOutsideComponent)
{
    Gravador gravador;
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET UTILIZA_COBREBEMX = 1 WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    Sql("UPDATE TALVO_FIN.PARAMETROS SET CAMINHO_IMAGENS_COBREBEMX = '/srv/imagens' WHERE CODIGO_EMPRESA = 1");
    Vencimento("TRUNC(SYSDATE) + 5", "1");
    auto& lista = Lista();
    Marca(lista, {1, 3});

    user.Expect("Confirma a geração dos boletos dos Títulos selecionados?", Answer::Yes);
    EscolheNoDialogo();
    user.Click(lista.b_Boleto);

    EXPECT_EQ(gravador.impressos.size(), 2u) << "both titles printed by the component";
    EXPECT_EQ(Inconsistencias(1), Values{});
    EXPECT_EQ(Inconsistencias(3), Values{});
}

} // namespace
