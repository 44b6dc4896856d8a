/*
 * Settles titles by cheque through the real screens, from the list to the recorded rows. A script
 * for a dialog is always handed over before the click or key that opens it, and the cheque
 * editor's script runs nested inside that of the cheque dialog. A cheque is saved in CHEQUE_PRE as
 * soon as it is entered, whereas the receipts and their links are written on OK; the tests
 * therefore count both tables. Other tests feed a CMC-7 line through a serial port or the keyboard
 * and check how it fills the editor.
 */
#include "finance/receivables/settlement/LeitorCheque.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Cheque.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Cheque_Detalhe.h"

#include "finance/receivables/settlement/tests/Recebimento.h"
#include "frame/U_TALVO.h"
#include "frame/dialogs/U_ConfiguraPorta.h"
#include "testing/Teclado.h"
#include "testing/Terminal.h"

namespace {

using Cheques = TF_Recebimento_Titulo_Cheque;
using Cheque = TF_Recebimento_Titulo_Cheque_Detalhe;

// A cheque of Banco do Brasil's agency 2345, number 001234, drawn on account 0000123456, as its CMC-7 line reads.
const QString LinhaCMC7 = "<00123456<0180012345>700001234569:";

// Adds the two steps that the cheque tests share: opening the cheque dialog for some titles, and
// entering one cheque in it.
struct RecebimentoCheque : Recebimento {
    // Thirty days ahead, in spite of the name, and as text in the form in which the date fields
    // show it.
    const QString amanha = SelectValue("SELECT TO_CHAR(SYSDATE + 30, 'DD/MM/YYYY') FROM DUAL").AsString();

    /// The titles settled with the cheque type, in its dialog.
    void BaixaPorCheque(std::initializer_list<int> titulos, std::function<void(Cheques&)> script)
    {
        // Lists the titles but marks none, so a test that settles several of them picks the rows
        // itself.
        Lista(titulos);
        user.TypeAndLeave(tela.Edit3, "3");
        user.ExpectModal<Cheques>(std::move(script));
        user.Click(tela.b_baixar);
    }
    /// A cheque typed in the editor, for the value that it proposes unless one is given; Ins adds it as the button
    /// does.
    void Adiciona(const QString& valor = {})
    {
        // To be called from within the script of the cheque dialog, since the Insert key at the
        // end goes to the window that is open. The editor's script must be in place before that
        // key.
        user.ExpectModal<Cheque>([&](Cheque& cheque) {
            user.TypeAndLeave(cheque.DBEdit1, "1");
            user.TypeAndLeave(cheque.DBEdit7, "2345");
            user.TypeAndLeave(cheque.DBEdit2, "123456");
            user.TypeAndLeave(cheque.DBEdit3, "1234");
            // An empty value leaves the field untouched, and the amount proposed by the editor
            // stands.
            if (!valor.isEmpty())
                user.TypeAndLeave(cheque.DBEdit9, valor);
            user.TypeAndLeave(cheque.DBDateEdit1, amanha);
            user.Click(cheque.B_Grava);
        });
        user.Press(Qt::Key_Insert);
    }
};

} // namespace

TEST_F(RecebimentoCheque, ATitleSettledByACheckedAccountsChequeIsRecordedLinkedAndClosed)
{
    // Another company's account of the same number: the cheque must not land on it.
    Sql("UPDATE TALVO.CONFIG_TALVO SET UTILIZA_EMPRESA_LOCAL = 1");
    // The rival account has the same number 15230 but belongs to company 2 and has key 0, so a
    // search by number alone could find it first. The name shown in the dialog and the key 1
    // stored with the cheque prove the choice.
    Sql("INSERT INTO TALVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, SEQUENCIAL_AGENCIA, "
        "NUMERO_CONTA, NOME, ATIVA) VALUES (0, 2, 2, 15230, 'Bradesco MS', 'S')");
    BaixaPorCheque({3}, [&](Cheques& cheques) {
        EXPECT_EQ(cheques.Edit3.Text(), "15230");
        EXPECT_EQ(cheques.Label_NomeConta.Caption(), "BB Movimento");
        EXPECT_EQ(cheques.Label_Total.Caption(), "7.480,00");
        user.ExpectModal<Cheque>([&](Cheque& cheque) {
            EXPECT_EQ(cheque.MainTable["VALOR"].AsCurrency(), Currency(7480)); // the first proposes the whole net
            EXPECT_EQ(cheque.T_Cliente.Caption(), "104");
            user.TypeAndLeave(cheque.DBEdit1, "1");
            // The bank's name appears on leaving the code field, before anything is saved.
            EXPECT_EQ(cheque.Label_Banco.Caption(), "Banco do Brasil");
            user.TypeAndLeave(cheque.DBEdit7, "2345");
            user.TypeAndLeave(cheque.DBEdit2, "123456");
            user.TypeAndLeave(cheque.DBEdit3, "1234");
            user.TypeAndLeave(cheque.DBEdit5, "Casa de Carnes Três Irmãos");
            user.TypeAndLeave(cheque.DBDateEdit1, amanha);
            // The second date was not typed: it follows the first when that field is left.
            EXPECT_EQ(cheque.DBDateEdit2.Text(), amanha);
            user.Screenshot(cheque);
            user.Click(cheque.B_Grava);
        });
        user.Click(cheques.SpeedButton1);
        // The cheques now add up to the net of 7.480,00, which is the condition for OK to go
        // through.
        EXPECT_EQ(cheques.lbTotalCheque.Caption(), "7.480,00");
        user.Screenshot(cheques);
        user.Click(cheques.B_OK);
    });

    // The empty place before the date is SEQUENCIAL_AGENCIA, which stays null: the agency typed is
    // kept as a plain code in CODIGO_AGENCIA.
    EXPECT_EQ(SqlRows("SELECT CODIGO_BANCO, CODIGO_AGENCIA, NUMERO_CONTA, NUMERO_CHEQUE, VALOR, "
                      "SEQUENCIAL_CONTA_CORRENTE, CODIGO_CLIENTE, SEQUENCIAL_ESPECIE_TITULO, SEQUENCIAL_AGENCIA, "
                      "TO_CHAR(VENCIMENTO, 'DD/MM/YYYY') FROM TALVO_FIN.CHEQUE_PRE"),
              QStringList{"1|2345|123456|1234|7480|1|104|2||" + amanha});
    // The query goes from receipt to cheque through the link table, so a receipt without its link
    // would give no row at all.
    EXPECT_EQ(SqlRows("SELECT R.SEQUENCIAL_TITULO_RECEBER, R.VALOR_LIQUIDO, R.CODIGO_TIPO_BAIXA FROM "
                      "TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE R, TALVO_FIN.LINK_RECEBIMENTO_CHEQUE L, "
                      "TALVO_FIN.CHEQUE_PRE C WHERE L.ID_RECEBIMENTO_TITULO_CHEQUE = R.ID_RECEBIMENTO_TITULO_CHEQUE "
                      "AND C.SEQUENCIAL_CHEQUE_PRE = L.SEQUENCIAL_CHEQUE_PRE"),
              QStringList{"3|7480|3"});
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3 AND "
                    "DATA_BAIXA IS NOT NULL"),
              1);
    EXPECT_EQ(tela.Q_Titulo_Aberto.RecordCount(), 0);
}

TEST_F(RecebimentoCheque, WithoutAnAcceptedAccountNoChequeIsAdded)
{
    BaixaPorCheque({3}, [&](Cheques& cheques) {
        // The message is announced first, because leaving the field is what triggers the check.
        user.Expect("Número de Conta Corrente Inválido !");
        user.TypeAndLeave(cheques.Edit3, "99999");
        // Zero stands for no accepted account; the number that was valid when the dialog opened is
        // not kept.
        EXPECT_EQ(cheques.seq_conta, 0);
        // The same refusal meets the add button. No editor is announced, so none may open, and the
        // cheque list stays empty.
        user.Expect("Número de Conta Corrente Inválido !");
        user.Click(cheques.SpeedButton1);
        EXPECT_TRUE(tela.Q_Cheque_Pre.IsEmpty());
        // A valid number is put back, and no further message is expected when the dialog is
        // cancelled.
        user.TypeAndLeave(cheques.Edit3, "15230");
        user.Click(cheques.B_Cancela);
    });
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.CHEQUE_PRE"), 0);
}

TEST_F(RecebimentoCheque, ChequesThatDoNotAddUpToTheNetAreRefusedAndCancelTakesThemAway)
{
    // Cancela and Esc take the cheques away; the window offers no close box, and Alt+F4 leaves it open.
    for (const bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc" : "Cancela");
        // The second pass needs title 3 open again, so it also relies on the first having undone
        // everything. Listing the title anew still leaves one row.
        BaixaPorCheque({3}, [&](Cheques& cheques) {
            EXPECT_FALSE(cheques.CloseButton);
            // The net is 7480, so a cheque of 7000 falls 480 short and OK must refuse it.
            Adiciona("7000");
            EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.CHEQUE_PRE"), 1); // saved as it was entered
            user.Expect("Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\rProcessamento "
                        "Cancelado.");
            user.Click(cheques.B_OK);
            user.Close(cheques);
            EXPECT_TRUE(cheques.Visible());
            // Neither the refused OK nor the attempt to close removes the cheque; that is left to
            // Cancela and Esc.
            EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.CHEQUE_PRE"), 1);
            if (esc)
                user.Press(Qt::Key_Escape);
            else
                user.Click(cheques.B_Cancela);
        });
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.CHEQUE_PRE"), 0);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE"), 0);
        EXPECT_EQ(tela.Q_Titulo_Aberto.RecordCount(), 1);
    }
}

TEST_F(RecebimentoCheque, SeveralTitlesAreSettledByASingleChequeThatPaysThemAll)
{
    Lista({1, 2});
    user.TypeAndLeave(tela.Edit3, "3");
    // Both rows have to be marked before "&Baixar", as the dialog works on the marked titles; the
    // two proposals counted inside confirm it.
    user.PickRows(tela.DBGrid3, {{"SEQUENCIAL_TITULO_RECEBER", 1}, {"SEQUENCIAL_TITULO_RECEBER", 2}});
    user.ExpectModal<Cheques>([&](Cheques& cheques) {
        EXPECT_EQ(tela.Q_Recebimento_Titulo.RecordCount(), 2);
        // The value is left as proposed, which must be the sum of both nets for the OK below to
        // pass.
        user.ExpectModal<Cheque>([&](Cheque& cheque) {
            user.TypeAndLeave(cheque.DBEdit1, "1");
            user.TypeAndLeave(cheque.DBEdit3, "1234");
            user.TypeAndLeave(cheque.DBDateEdit1, amanha);
            user.Click(cheque.B_Novo); // saves this one; a second is dropped at once
        });
        user.Click(cheques.SpeedButton1);
        EXPECT_EQ(tela.Q_Cheque_Pre.RecordCount(), 1);
        // With several titles one cheque is the limit, so the button is disabled. Insert has to
        // obey the same limit, and no editor is announced for it.
        EXPECT_FALSE(cheques.SpeedButton1.Enabled());
        user.Press(Qt::Key_Insert);
        EXPECT_EQ(tela.Q_Cheque_Pre.RecordCount(), 1);
        user.Click(cheques.B_OK);
    });
    user.Click(tela.b_baixar);

    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.CHEQUE_PRE"), 1);
    // Two links for the single cheque, one from each title's receipt.
    EXPECT_EQ(SqlRows("SELECT R.SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE R, "
                      "TALVO_FIN.LINK_RECEBIMENTO_CHEQUE L WHERE L.ID_RECEBIMENTO_TITULO_CHEQUE = "
                      "R.ID_RECEBIMENTO_TITULO_CHEQUE ORDER BY 1"),
              (QStringList{"1", "2"}));
}

TEST(LeitorCheque, TheFieldsOfACMC7LineLieAtTheirPositionsOnceItIsCleaned)
{
    // Without its separators the line has 8 + 10 + 12 = 30 digits. Counting from 0, the bank is at
    // 0 to 2, the agency at 3 to 6, the cheque number at 11 to 16 and the account within 19 to 28.
    // Bank and cheque number keep their leading zeros; the account comes without them.
    const leitor_cheque::CMC7 cheque = leitor_cheque::LeCMC7(LinhaCMC7);
    EXPECT_EQ(cheque.codigo, "001234560180012345700001234569");
    EXPECT_EQ(cheque.banco, "001");
    EXPECT_EQ(cheque.agencia, "2345");
    EXPECT_EQ(cheque.cheque, "001234");
    EXPECT_EQ(cheque.conta, "123456");
}

TEST_F(RecebimentoCheque, AChequeIsReadFromTheSerialReaderOfTheWorkstation)
{
    // Plays the part of the reader: its port is written into the workstation's settings, and what
    // it sends arrives at the editor's ComPort1.
    Terminal leitor;
    Sql("UPDATE TALVO.CONFIG_TALVO SET UTILIZA_LEITOR_CHEQUE = 1");
    // The row is bound to this workstation's name, and kind S selects the serial reader. The speed
    // and the 7 data bits come back in the port dialog further down.
    ExecSQL("INSERT INTO TALVO_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, TIPO_LEITOR, PORTA_LEITOR, "
            "BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR, CONTROLE_FLUXO_LEITOR) "
            "VALUES (1, :ESTACAO, 'S', :PORTA, 9600, 7, 1, 'Nenhum', 'Nenhum')",
            {{"ESTACAO", NomeEstacao()}, {"PORTA", leitor.Port()}});
    BaixaPorCheque({3}, [&](Cheques& cheques) {
        user.ExpectModal<Cheque>([&](Cheque& cheque) {
            EXPECT_TRUE(cheque.ComPort1.Connected());
            EXPECT_EQ(cheque.ComLed1.Hint(), "Leitor Ativado");
            // While the serial reader is in use, the fields that it fills cannot be typed in.
            EXPECT_TRUE(cheque.DBEdit1.ReadOnly());
            // The line travels between the control characters STX and ETX, which must not end up
            // in the stored code.
            leitor.Send("\x02" + LinhaCMC7.toLatin1() + "\x03");
            // The bytes arrive on their own time, so the test waits for the field to be filled. A
            // failed ASSERT inside a lambda leaves the lambda alone, not the whole test.
            ASSERT_TRUE(Aguarda([&] { return !cheque.MainTable["CODIGO_BARRA"].IsNull(); }));
            // The code 001 becomes the number 1, and cheque 001234 likewise becomes 1234; the
            // focus then moves on to the date, the first thing the reader cannot supply.
            EXPECT_EQ(cheque.DBEdit1.Text(), "1");
            EXPECT_EQ(cheque.DBEdit7.Text(), "2345");
            EXPECT_EQ(cheque.DBEdit3.Text(), "1234");
            EXPECT_EQ(cheque.DBEdit2.Text(), "123456");
            EXPECT_TRUE(cheque.DBDateEdit1.Focused());
            // The button that lets the bar code be typed by hand is reached by the keyboard.
            Teclado(user).TabAte(cheque.B_CodigoBarra, true);
            user.Press(Qt::Key_Space);
            EXPECT_FALSE(cheque.DBEdit4.ReadOnly());
            EXPECT_TRUE(cheque.DBEdit4.Focused());
            user.TypeAndLeave(cheque.DBDateEdit1, amanha);
            // Typing by hand is allowed for one visit: once the bar code field is left, it is
            // read-only again.
            EXPECT_TRUE(cheque.DBEdit4.ReadOnly());

            // Only announced here; the dialog opens when F6 is pressed below.
            user.ExpectModal<TF_ConfiguraPorta>([&](TF_ConfiguraPorta& porta) {
                EXPECT_EQ(porta.C_Dados.Text(), "7");
                user.Pick(porta.C_Velocidade, "19200");
                user.Click(porta.B_OK);
            });
            // Its key, as a click: the field keeps the focus and its exit does not run.
            EXPECT_EQ(cheque.B_Porta.ShownHint(), "Configura o leitor de cheques (F6)");
            user.Focus(cheque.DBEdit9);
            // Typed without leaving the field, so 7400 is still pending when F6 is pressed. Had
            // the key moved the focus, the field's exit would have run.
            user.Type(cheque.DBEdit9, "7400");
            user.Press(Qt::Key_F6);
            EXPECT_TRUE(cheque.DBEdit9.Focused());
            EXPECT_EQ(cheque.DBEdit9.Text(), "7400");
            // The new speed reaches the open editor at once, and the port must be connected again
            // afterwards.
            EXPECT_EQ(cheque.ComPort1.BaudRate, 19200);
            // Back to the full net, since with 7400 the cheque dialog would refuse its OK.
            user.TypeAndLeave(cheque.DBEdit9, "7480");
            EXPECT_TRUE(cheque.ComPort1.Connected());
            user.Click(cheque.B_Grava);
        });
        user.Click(cheques.SpeedButton1);
        user.Click(cheques.B_OK);
    });
    // The stored bar code is the cleaned one of thirty digits, without separators or control
    // characters.
    EXPECT_EQ(SqlRows("SELECT CODIGO_BARRA, NUMERO_CONTA FROM TALVO_FIN.CHEQUE_PRE"),
              QStringList{"001234560180012345700001234569|123456"});
}

TEST_F(RecebimentoCheque, ABarCodeTypedByAReaderMustHoldThirtyDigitsAndNumbersWhereItsNumbersStand)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET UTILIZA_LEITOR_CHEQUE = 1");
    // Kind L is a reader that types like a keyboard. It needs no port, and the bar code field is
    // open from the start.
    ExecSQL("INSERT INTO TALVO_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, TIPO_LEITOR) VALUES (1, :ESTACAO, 'L')",
            {{"ESTACAO", NomeEstacao()}});
    BaixaPorCheque({3}, [&](Cheques& cheques) {
        user.ExpectModal<Cheque>([&](Cheque& cheque) {
            EXPECT_FALSE(cheque.DBEdit4.ReadOnly());
            // Noise where the bank stands is a failed reading, not bank 0.
            user.Expect("Erro na leitura do cheque!");
            // The line has the right length, but the A falls among the three places of the bank,
            // so the whole reading is refused and the bank stays null.
            user.TypeAndLeave(cheque.DBEdit4, "0A1234560180012345700001234569");
            EXPECT_TRUE(cheque.MainTable["CODIGO_BANCO"].IsNull());
            user.Expect("Quantidade de caracteres inválida para o código de barras !");
            // The digit missing is the last one, after the account, so every earlier field still
            // stands in its place and can be filled.
            user.TypeAndLeave(cheque.DBEdit4, "<00123456<0180012345>70000123456:"); // 29 digits
            EXPECT_EQ(cheque.DBEdit2.Text(), "123456");                             // filled before the check
            // A refused code keeps the focus in the field to be read again; the valid line below
            // moves it on to the date.
            EXPECT_TRUE(cheque.DBEdit4.Focused());
            user.TypeAndLeave(cheque.DBEdit4, LinhaCMC7);
            EXPECT_TRUE(cheque.DBDateEdit1.Focused());
            // The fields filled by the reader count as changes, so closing asks first. Answering
            // No discards the cheque.
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Close(cheque);
        });
        user.Click(cheques.SpeedButton1);
        user.Click(cheques.B_Cancela);
    });
}

TEST_F(RecebimentoCheque, ASettlementByChequeIsListedAmongTheSettledAndCancelsWithItsReceipts)
{
    BaixaPorCheque({3}, [&](Cheques& cheques) {
        // No value is given, so the cheque takes the proposed 7480 and OK accepts it.
        Adiciona();
        user.Click(cheques.B_OK);
    });
    ConsultaLiquidadosDeHoje();
    ASSERT_EQ(tela.Q_Baixa.RecordCount(), 1);
    EXPECT_EQ(tela.Q_Baixa["ESPECIE"].AsString(), "P R E");
    EXPECT_EQ(tela.Q_Baixa["DOCUMENTO"].AsString(), "1234");
    EXPECT_EQ(ValoresDe(tela.Q_Recebimento, "SEQUENCIAL_TITULO_RECEBER"), std::vector<Variant>{3});

    // One cancellation must undo three things: the cheque, the receipts tied to it and the closing
    // of the title.
    user.Expect("Deseja Realmente Cancelar a Baixa ?", Answer::Yes);
    user.Click(tela.b_cancelar);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.CHEQUE_PRE"), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE"), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3 AND "
                    "DATA_BAIXA IS NULL"),
              1);
}

TEST_F(RecebimentoCheque, AFailureWhileRecordingLeavesNoReceiptAndTheDialogOpen)
{
    // The failure is placed at the link between receipt and cheque, so a receipt recorded on its
    // own would be found by the count below.
    Sql("CREATE OR REPLACE TRIGGER TALVO_FIN.TRG_RECUSA_LINK BEFORE INSERT ON TALVO_FIN.LINK_RECEBIMENTO_CHEQUE "
        "FOR EACH ROW BEGIN RAISE_APPLICATION_ERROR(-20001, 'Cheque recusado'); END;");
    BaixaPorCheque({3}, [&](Cheques& cheques) {
        Adiciona();
        user.ExpectError("Cheque recusado");
        user.Click(cheques.B_OK);
        // The dialog stays open after the error, and the cheque entered earlier is still the
        // user's to take away with Cancela.
        EXPECT_TRUE(cheques.Visible());
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE"), 0);
        user.Click(cheques.B_Cancela);
    });
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.CHEQUE_PRE"), 0);
    EXPECT_EQ(tela.Q_Titulo_Aberto.RecordCount(), 1);
}

TEST_F(RecebimentoCheque, ModifyChangesTheAccountOfATitlePaidByCheque)
{
    BaixaPorCheque({3}, [&](Cheques& cheques) {
        Adiciona();
        user.Click(cheques.B_OK);
    });
    // The discount is written by SQL without an account, so the editor opens on a receipt whose
    // account has yet to be filled in.
    Sql("UPDATE TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE SET DESCONTO1 = 10 WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    ConsultaLiquidadosDeHoje();

    user.ExpectModal<Detalhe>([&](Detalhe& detalhe) {
        EXPECT_EQ(detalhe.DBEdit9.Text(), "10");
        user.TypeAndLeave(detalhe.DBEdit13, "4301");
        user.Click(detalhe.B_Grava);
    });
    user.Click(tela.b_modifica);

    // Account 4301 is stored as its code 6, and the discount keeps its 10.
    EXPECT_EQ(SqlRows("SELECT DESCONTO1, CONTA_DESCONTO1 FROM TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE WHERE "
                      "SEQUENCIAL_TITULO_RECEBER = 3"),
              QStringList{"10|6"});
}

TEST_F(RecebimentoCheque, TheRowsOfBothGridsAreChangedByEnterAndDeletedByCtrlDel)
{
    BaixaPorCheque({3}, [&](Cheques& cheques) {
        Adiciona();
        // The focus decides what the keys act on: DBGrid2 holds the cheques and DBGrid1 the
        // proposed receipts.
        user.Focus(cheques.DBGrid2);
        user.ExpectModal<Cheque>([&](Cheque& cheque) {
            EXPECT_TRUE(cheque.MainTable->Editing());
            EXPECT_EQ(cheque.DBEdit3.Text(), "1234");
            user.Close(cheque);
        });
        user.Press(Qt::Key_Return);
        EXPECT_EQ(cheques.operacao, "A");
        // Focused again, because the editor took the focus while it was open.
        user.Focus(cheques.DBGrid2);
        user.Expect("Deseja excluir registro?", Answer::Yes);
        user.Press(Qt::Key_Delete, Qt::ControlModifier);
        // The cheque leaves the database at once, without waiting for OK or Cancela.
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.CHEQUE_PRE"), 0);

        user.Focus(cheques.DBGrid1);
        user.ExpectModal<Detalhe>([&](Detalhe& detalhe) {
            EXPECT_TRUE(detalhe.MainTable->Editing());
            user.Close(detalhe);
        });
        user.Press(Qt::Key_Return);
        user.Focus(cheques.DBGrid1);
        user.Expect("Deseja excluir registro?", Answer::Yes);
        user.Press(Qt::Key_Delete, Qt::ControlModifier);
        // Deleting in the upper grid takes the title out of this settlement; nothing had been
        // recorded for it yet.
        EXPECT_TRUE(tela.Q_Recebimento_Titulo.IsEmpty());
        user.Click(cheques.B_Cancela);
    });
}
