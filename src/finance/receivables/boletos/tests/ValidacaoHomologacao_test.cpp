/*
 * Drives the boleto dialog from the receivables list to its end and checks how the key stored with
 * a bank approval decides whether a boleto is produced. Each test first alters account, portfolio
 * or approval rows with SQL, then goes through the screens with GeraBoleto, and finally reads the
 * tables back to see what was recorded. An approved account has its present settings compared with
 * the stored key, while one still under approval gets its key written by the boleto itself. The
 * expected messages are part of each check, in the order in which the user sees them.
 */
#include "finance/receivables/boletos/LoteBoleto.h"
#include "finance/receivables/boletos/U_Rel_DivergenciaHomologacao.h"
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/boletos/ValidacaoHomologacaoBoleto.h"

#include "frame/rotinas/Rotinas.h"
#include "platform/core/Event.h"
#include "testing/Pdf.h"
#include "testing/PrintCapture.h"
#include "testing/RecordingDesktop.h"
#include "testing/Screen.h"

namespace {

// Title 3 is of Banco do Brasil's account 1 and charge species 1; the bank approved that account as it is set up.
struct ValidacaoHomologacao : ScreenTest {
    // Declared before swap, which takes its address: members are destroyed in reverse order, so
    // the desktop outlives the pointer to it.
    RecordingDesktop desktop;
    Temporarily<Desktop*> swap{Desktop::Current, &desktop};
    PrintCapture prints;

    ValidacaoHomologacao()
    {
        InstalaBoletosDosTitulos();
        Sql("UPDATE TALVO_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 0");
    }
    /// The title marked in the list and its boleto asked for, as the user does it; `aviso` comes while it is produced.
    /// The messages that the user who pressed the dialog's button is shown, in turn.
    /// `recusa`, when given, is why the batch's end says the title got no boleto.
    void GeraBoleto(const QStringList& avisos = {}, int titulo = 3, const QString& recusa = {})
    {
        auto& lista = Open(F_Titulo_Receber_Novo);
        user.ClickCell(lista.grd_TituloReceber, {"CHAVE", titulo}, "check");
        // The answers are lined up before b_Boleto is clicked, because that click runs the whole
        // dialogue: first the confirmation, then the modal dialog, then the batch's closing
        // message if a refusal is expected.
        user.Expect("Confirma a geração do boleto do Título selecionado?", Answer::Yes);
        user.ExpectModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>([this, avisos](auto& dialogo) {
            user.Type(dialogo.mmJustificativa, "Boleto do fechamento do mês");
            for (const QString& aviso : avisos)
                user.Expect(aviso);
            user.Click(dialogo.B_Imprime);
        });
        // The closing message names the title by NUMERO_TITULO, whereas the list is searched by
        // its sequential key, so the number is looked up here.
        if (!recusa.isEmpty())
            user.Expect("Boleto não gerado:\r\nTítulo " +
                        SelectValue("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER "
                                    "WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                                    {{"T", titulo}})
                            .AsString() +
                        ": " + recusa);
        user.Click(lista.b_Boleto);
        lista.Close();
    }
    // Reads title 3 only, the default of GeraBoleto; inconsistencies of another title would not
    // show here.
    std::vector<Variant> Inconsistencias()
    {
        return SelectColumn("SELECT MENSAGEM FROM TALVO_FIN.TITULO_RECEB_INCONSISTENCIA "
                            "WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    }
    // Counts the whole table, whatever the title, so a test that produces several boletos sees
    // their sum.
    qint64 Boletos() { return SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER_BOLETO").AsInteger(); }
    // One text per divergent field, sorted by field name so that a comparison with a fixed vector
    // does not depend on insertion order. An empty old value leaves two blanks before the ">".
    std::vector<Variant> Divergencias()
    {
        return SelectColumn("SELECT CAMPO_ALTERADO || ': ' || VALOR_ANTIGO || ' > ' || VALOR_NOVO "
                            "FROM TALVO_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO ORDER BY CAMPO_ALTERADO");
    }
    QString Aprovacao(const QString& coluna)
    {
        return SelectValue("SELECT " + coluna +
                           " FROM TALVO_FIN.HOMOLOGACAO_BOLETO WHERE SEQUENCIAL_CONTA_CORRENTE = 1 AND "
                           "ID_ESPECIE_COBRANCA = 1")
            .AsString();
    }
};

const QString ChaveInvalida =
    "Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!";

// The sample company's approvals hold the keys of its accounts as they are set up: a change to what a key is made of
// shows here first.
TEST_F(ValidacaoHomologacao, TheApprovedSettingsLetTheBoletoThrough)
{
    GeraBoleto();
    EXPECT_EQ(Inconsistencias(), std::vector<Variant>{});
    EXPECT_EQ(Divergencias(), std::vector<Variant>{});
    // A second title must pass as well; with one boleto from each call the count below is 2.
    GeraBoleto({}, 4);
    EXPECT_EQ(Divergencias(), std::vector<Variant>{});
    EXPECT_EQ(Boletos(), 2);
}

TEST_F(ValidacaoHomologacao, AChangedNoteStopsTheBoletoAndIsTheOneDivergenceReported)
{
    // The switch and the note change together, yet a single divergence is expected: the note, with
    // nothing as its old value.
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET UTILIZA_OBSERVACAO_BOLETO = 1, "
        "OBSERVACAO_BOLETO = 'Não receber após 30 dias.' WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    // The same text is expected twice, once inside the dialog and once as the reason in the
    // batch's closing message.
    GeraBoleto({ChaveInvalida}, 3, ChaveInvalida);

    EXPECT_EQ(Inconsistencias(), std::vector<Variant>{ChaveInvalida});
    EXPECT_EQ(Boletos(), 0);
    EXPECT_EQ(Divergencias(), std::vector<Variant>{"Observação:  > Não receber após 30 dias."});

    // The list shows what differs.
    ASSERT_TRUE(prints.Last().Previewed);
    const PdfReader pdf(prints.Document());
    pdf.SavePictures("divergencia-homologacao");
    const QString texto = pdf.Text();
    for (const QString& esperado :
         {QString("Divergências Homologação Boleto"), QString("Banco: 1 - Banco do Brasil"), QString("Campo Alterado"),
          QString("Não receber após 30 dias."), QString("Usuário: ADMIN")})
        EXPECT_TRUE(texto.contains(esperado)) << qPrintable(esperado) << "\n" << qPrintable(texto);
}

TEST_F(ValidacaoHomologacao, AnAccountUnderApprovalKeepsTheKeyOfItsFirstBoletoAndWarns)
{
    // With HOMOLOGADO null the account counts as under approval, so the boleto is let through with
    // a warning and fills in the three columns cleared here: 0 as the state, version 1 and the
    // key.
    Sql("UPDATE TALVO_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = NULL, CHAVE_BOLETO = NULL, VERSAO_CHAVE_BOLETO = NULL");
    GeraBoleto({"ATENÇÃO! Conta Corrente em Homologação!"});

    EXPECT_EQ(Boletos(), 1);
    EXPECT_EQ(Aprovacao("HOMOLOGADO"), "0");
    EXPECT_EQ(Aprovacao("VERSAO_CHAVE_BOLETO"), "1");
    // The stored key is decoded and split at "\|" into its fields. The size is asserted before any
    // field is read by position, since a shorter list would be indexed past its end.
    const QStringList campos = QuebraTexto(CriptografaTexto("D", Aprovacao("CHAVE_BOLETO")), '|');
    ASSERT_EQ(campos.size(), 58);
    EXPECT_EQ(campos[25], "15230") << "the account's number";
    EXPECT_EQ(SelectValue("SELECT TIPO || '/' || SEQUENCIAL_TITULO_RECEBER || '/' || USUARIO "
                          "FROM TALVO_FIN.HISTORICO_HOMOLOGACAO")
                  .AsString(),
              "B/3/ADMIN");
}

// A setting left empty is empty in the key, as the account was when the bank approved it: a flag read as 0 would
// stand for a setting that nobody made.
TEST_F(ValidacaoHomologacao, AnEmptySettingIsEmptyInTheKey)
{
    // The emptied settings come from three tables, the account, the portfolio and the sales
    // parameters, as the key draws on all of them.
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET IMPRIME_ENDERECO_CEDENTE = NULL, IMPRIME_DIGITO_VERIFICADOR = NULL, "
        "NOSSO_NUMERO_REGRA_PADRAO = NULL WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    Sql("UPDATE TALVO_FIN.CARTEIRA SET DIAS_PROTESTO = NULL");
    Sql("UPDATE TALVO_VEN.PARAMETROS SET DESCONTO_ABATIMENTO_BOLETO = NULL");
    // Clearing the state along with the key makes the next boleto write a new key from the emptied
    // settings instead of comparing them with the old one.
    Sql("UPDATE TALVO_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = NULL, CHAVE_BOLETO = NULL");
    GeraBoleto({"ATENÇÃO! Conta Corrente em Homologação!"});

    const QStringList campos = QuebraTexto(CriptografaTexto("D", Aprovacao("CHAVE_BOLETO")), '|');
    ASSERT_EQ(campos.size(), 58);
    // The labels stand in the same order as the key's fields, so a label's index is its field's
    // position. Each label below must be spelled exactly as in that list, because indexOf gives -1
    // for an unknown one.
    const QStringList& rotulos = CamposChaveHomologacao();
    for (const char* rotulo :
         {"Imprime Endereço Cedente", "Imprime Dígito Verificador", "Seguir Regra Padrão para o Nosso Número",
          "Dias Protesto", "Desconto Abatimento Boleto"})
        EXPECT_EQ(campos[rotulos.indexOf(rotulo)], "") << rotulo;
    EXPECT_EQ(Boletos(), 1);
}

TEST_F(ValidacaoHomologacao, AnApprovalWithoutItsKeyCountsAsAKeyOfAnotherSize)
{
    // HOMOLOGADO is left alone, so the account still counts as approved and its missing key is
    // compared rather than written anew.
    Sql("UPDATE TALVO_FIN.HOMOLOGACAO_BOLETO SET CHAVE_BOLETO = NULL");
    GeraBoleto({"Houve Alteração na quantidade de registro que compõem a chave de homologação!", ChaveInvalida}, 3,
               ChaveInvalida);

    // The figures are last positions, not counts: 58 fields end at position 57, and a key without
    // fields gives -1.
    EXPECT_EQ(Divergencias(), std::vector<Variant>{"ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE: -1 > 57"});
    EXPECT_EQ(Inconsistencias(), std::vector<Variant>{ChaveInvalida});
}

TEST_F(ValidacaoHomologacao, ANoteOnSeveralLinesIsTheSameNoteAndOtherKeyVersionsAreNotCompared)
{
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET UTILIZA_OBSERVACAO_BOLETO = 1, "
        "OBSERVACAO_BOLETO = 'Não receber' || CHR(13) || CHR(10) || 'após 30 dias.' WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    // Puts the account back under approval so that the first boleto stores a key made from the
    // note with its line break.
    Sql("UPDATE TALVO_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = NULL, CHAVE_BOLETO = NULL");
    GeraBoleto({"ATENÇÃO! Conta Corrente em Homologação!"});
    // Each time a new boleto, not the stored one again.
    Sql("DELETE FROM TALVO_FIN.TITULO_RECEBER_BOLETO");
    // Approved again, the account now has the stored key compared with a note whose line break is
    // simply gone, hence "receberapós" without a blank. No message and no divergence may follow.
    Sql("UPDATE TALVO_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = 1");
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET OBSERVACAO_BOLETO = 'Não receberapós 30 dias.' "
        "WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    GeraBoleto();
    EXPECT_EQ(Divergencias(), std::vector<Variant>{});

    Sql("DELETE FROM TALVO_FIN.TITULO_RECEBER_BOLETO");
    // An empty key is reported as a divergence when the version is left unchanged, as the test
    // before this one shows. Under version 2 it passes, so the version must be looked at before
    // the key.
    Sql("UPDATE TALVO_FIN.HOMOLOGACAO_BOLETO SET VERSAO_CHAVE_BOLETO = 2, CHAVE_BOLETO = NULL");
    GeraBoleto();
    EXPECT_EQ(Divergencias(), std::vector<Variant>{});
    EXPECT_EQ(Boletos(), 1);
}

} // namespace
