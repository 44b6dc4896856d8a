/*
 * Edits one cheque row of the settlement screen's query, by hand or with a cheque reader. FormShow
 * fills a row being added from the titles, decides whether another cheque is admitted and then
 * locks or frees the fields according to UTILIZA_LEITOR_CHEQUE. A line from the serial port
 * arrives through ComDataPacket1 and one typed by the reader through the exit of DBEdit4; both end
 * in LeCodigo, which fills the fields. The calling dialog must set operacao, and mostra_valor for
 * an addition, before it opens this form.
 */
#include "finance/receivables/settlement/U_Recebimento_Titulo_Cheque_Detalhe.h"

#include "finance/receivables/settlement/LeitorCheque.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Cheque.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Cheque_Detalhe.sql.h"
#include "frame/dialogs/U_ConfiguraPorta.h"
#include "platform/ui/Application.h"

#include <stdexcept>

using sql = U_Recebimento_Titulo_Cheque_Detalhe_sql;

TF_Recebimento_Titulo_Cheque_Detalhe::TF_Recebimento_Titulo_Cheque_Detalhe()
    : TF_DetailGrid2("Detalhe Recebimento Cheque")
{
    Arrange();
    ToolBar.InsertBefore(B_Sair, {B_Porta});
    FirstTabField = &DBEdit1;
    // The reader's usual line, until the workstation's settings say otherwise.
    ComPort1.Port = "COM2";
    ComPort1.BaudRate = 2400;
    ComPort1.DataBits = 7;
    ComPort1.Dtr = false;
    ComPort1.Rts = false;
    ComDataPacket1.StartString = leitor_cheque::InicioPacote;
    ComDataPacket1.StopString = leitor_cheque::FimPacote;
    ComDataPacket1.OnPacket = [this](const QByteArray& pacote) {
        // Only the cheque being entered takes what the reader sends.
        if (Application::ActiveForm() == this)
            LeCodigo(QString::fromLatin1(pacote));
    };
    DBEdit1.OnExit = {this, &TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit1Exit};
    LigaPesquisa(DBEdit1, b_banco, {.Sql = sql::PesquisaBanco, .ResultField = 2});
    LigaPesquisa(DBEdit12, B_Especie, {.Sql = sql::PesquisaEspecie, .ResultField = 2});
    DBEdit12.OnExit = [this] {
        // The description is written only while the row is being edited; passing through the field
        // of a row that is merely shown changes nothing.
        if (MainTable && MainTable->Editing())
            MainTable["DESCRICAO_ESPECIE"] = BuscaCampo("TALVO_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE",
                                                        MainTable["CODIGO_ESPECIE"].AsString());
    };
    DBEdit4.OnExit = {this, &TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit4Exit};
    B_CodigoBarra.OnClick = [this] {
        // Opens the field for typing by hand; DBEdit4Exit locks it again on leaving.
        DBEdit4.SetReadOnly(false);
        DBEdit4.SetFocus();
    };
    DBDateEdit1.OnExit = {this, &TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit1Exit};
    DBDateEdit2.OnExit = {this, &TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit2Exit};
    B_Porta.OnClick = {this, &TF_Recebimento_Titulo_Cheque_Detalhe::B_PortaClick};
}

// True from the insertion of a row until it is posted or cancelled, and false while no table is
// attached.
bool TF_Recebimento_Titulo_Cheque_Detalhe::ChequeNovo() const
{
    return MainTable && MainTable->Inserting();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::FormShow()
{
    TF_DetailGrid2::FormShow();
    TF_Recebimento_Titulo_Cheque& dialogo = *F_Recebimento_Titulo_Cheque;
    TQuery& trabalho = F_Recebimento_Titulo->Q_Recebimento_Titulo;
    Label_Empenho.SetCaption(LeConfiguracao("PLANO_CONTAS_UNIFICADO").AsInteger() != 0 ? "Conta Contábil" : "Empenho");
    // Customer and commitment code come from the current title row, and they are written only to a
    // row that is open for editing.
    if (dialogo.operacao == "N" && MainTable->Editing()) {
        MainTable["CODIGO_CLIENTE"] = trabalho["CODIGO_CLIENTE"].Value();
        MainTable["CODIGO_EMPENHO"] = trabalho["CODIGO_EMPENHO"].Value();
        MainTable["NUMERO_COBRANCA"] = 0;
        if (mostra_valor) {
            // Titles with a net of 100.00 and 50.00 propose 150.00 for the first cheque; later
            // cheques get no proposal here.
            Currency liquido;
            for (TDataSet& row : trabalho)
                liquido += row["VALOR_LIQUIDO"].AsCurrency();
            MainTable["VALOR"] = liquido;
        }
    }
    Label_DescricaoEmpenho.SetCaption(
        BuscaCampo("TALVO_GER.Empenho", "descricao", "codigo_empenho", MainTable["CODIGO_EMPENHO"].Value()).AsString());
    Label_Cliente.SetCaption(
        BuscaCampo("TALVO_FIN.Cliente", "razao_social", "codigo_cliente", MainTable["CODIGO_CLIENTE"].Value())
            .AsString());

    // With a single title the number of cheques is free. With two titles and one cheque already
    // counted, a new row is cancelled and the form closes, whereas changing the existing cheque
    // goes on with B_Novo disabled.
    if (trabalho.RecordCount() < 2 || F_Recebimento_Titulo->v_total_cheques_inserido < 1) {
        dialogo.SpeedButton1.SetEnabled(true);
        B_Novo.SetEnabled(true);
    } else if (ChequeNovo()) {
        // Several titles are settled by a single cheque.
        MainTable->CancelUpdates();
        dialogo.SpeedButton1.SetEnabled(false);
        Close();
        return;
    } else {
        B_Novo.SetEnabled(false);
    }
    if (!DefaultDatabase().InTransaction())
        IniciaTransacao(DefaultDatabase());

    // Only the value 1 turns the reader on. Bank, branch, account and cheque number are then
    // read-only, because LeCodigo fills them from the line.
    utiliza_leitor_cheque = static_cast<int>(LeConfiguracao("UTILIZA_LEITOR_CHEQUE").AsInteger());
    const bool leitor = utiliza_leitor_cheque == 1;
    B_Porta.SetVisible(leitor);
    ComLed1.SetVisible(leitor);
    for (TDBEdit* campo : {&DBEdit1, &DBEdit7, &DBEdit2, &DBEdit3})
        campo->SetReadOnly(leitor);
    b_banco.SetEnabled(!leitor);
    DBEdit4.SetReadOnly(!leitor);
    B_CodigoBarra.SetEnabled(false);
    if (!leitor)
        return;
    // Runs after the general locking above, since the reader's type overrides the state of the
    // bar-code field.
    ConfiguraLeitor();
    DBEdit4.SetFocus();
}

// Type "L" leaves the bar-code field open for input; any other type locks it and enables the
// button that opens it. If the setup fails, the field is opened as well, so that the cheque can
// still be entered.
void TF_Recebimento_Titulo_Cheque_Detalhe::ConfiguraLeitor()
{
    try {
        Tipo_Leitor = leitor_cheque::ConfiguraLeitor(ComPort1, EmpresaAtual(), NomeEstacao());
        DBEdit4.SetReadOnly(Tipo_Leitor != "L");
        B_CodigoBarra.SetEnabled(Tipo_Leitor != "L");
    } catch (const std::exception&) {
        DBEdit4.SetReadOnly(false);
        B_CodigoBarra.SetEnabled(false);
        ShowError("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no cadastro de "
                  "parâmetros ou no botão \"Leitor\" desta Tela!");
    }
    MostraLeitor();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::MostraLeitor()
{
    ComLed1.SetHint(ComPort1.Connected() ? "Leitor Ativado" : "Leitor Desativado");
    ComLed1.SetFontColor(ComPort1.Connected() ? Color::Green : Color::Gray);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_PortaClick()
{
    try {
        ComPort1.Close();
        ConfiguraPortaSerial(ComPort1);
        ComPort1.Open();
    } catch (const std::exception&) {
        // The reader stays as it is; the user may try again.
    }
    // Refreshed after a failure too, so the lamp shows the real state of the port.
    MostraLeitor();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit1Exit()
{
    // LeCodigo calls this method as well, because a bank code set by code does not pass through
    // the field's exit.
    Label_Banco.SetCaption(
        BuscaCampo("TALVO_FIN.BANCO", "NOME", "CODIGO_BANCO", MainTable["CODIGO_BANCO"].Value()).AsString());
}

void TF_Recebimento_Titulo_Cheque_Detalhe::LeCodigo(const QString& linha)
{
    // Noise where the line holds a number fails the reading: it is no bank or cheque number 0.
    const auto numero = [](const QString& texto) -> Variant {
        // A missing part is stored as null: "" gives null, "237" gives 237 and "2?7" throws.
        if (texto.isEmpty())
            return Variant();
        bool lido = false;
        const qint64 valor = texto.toLongLong(&lido);
        if (!lido)
            throw std::invalid_argument("not a number");
        return valor;
    };
    try {
        // The line is decoded before the row is put into edit mode, so a line that fails here
        // leaves the row untouched.
        const leitor_cheque::CMC7 cheque = leitor_cheque::LeCMC7(linha);
        if (!MainTable->Editing())
            MainTable->Edit();
        MainTable["CODIGO_BANCO"] = numero(cheque.banco);
        DBEdit1Exit();
        MainTable["CODIGO_AGENCIA"] = cheque.agencia;
        MainTable["NUMERO_CHEQUE"] = numero(cheque.cheque);
        MainTable["NUMERO_CONTA"] = cheque.conta;
        MainTable["CODIGO_BARRA"] = cheque.codigo;
        // The due date is the next value to enter, as the line does not supply it; a disabled
        // field cannot take the focus.
        if (DBDateEdit1.Enabled())
            DBDateEdit1.SetFocus();
    } catch (const std::exception&) {
        ShowError("Erro na leitura do cheque!");
    }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit4Exit()
{
    // Only an open field in reader mode holds a line still to be decoded; what came by the serial
    // port has already been through LeCodigo.
    if (utiliza_leitor_cheque == 1 && !DBEdit4.ReadOnly())
        LeCodigo(MainTable["CODIGO_BARRA"].AsString());
    // Read again, since LeCodigo may have replaced the text with the decoded code.
    const QString codigo = MainTable["CODIGO_BARRA"].AsString();
    // The length is checked for a new cheque only, and an empty code is accepted, so a cheque
    // without a bar code can be entered by hand.
    if (ChequeNovo() && !codigo.isEmpty() && codigo.size() != 30)
        Refuse("Quantidade de caracteres inválida para o código de barras !", DBEdit4, Msg::Error);
    if (B_CodigoBarra.Enabled())
        DBEdit4.SetReadOnly(true);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit1Exit()
{
    if (!ChequeNovo() || MainTable["VENCIMENTO_ORIGINAL"].IsNull())
        return;
    const TDateTime vencimento = MainTable["VENCIMENTO_ORIGINAL"].AsDateTime();
    // Only the dates are compared, so a cheque due today passes at any hour.
    if (vencimento.DateOnly() < Now().DateOnly())
        Refuse("Data de vencimento não pode ser menor que a data atual!", DBDateEdit1, Msg::Error);
    // An accepted original date also replaces the due date, which the user may still move in the
    // next field.
    MainTable["VENCIMENTO"] = vencimento;
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit2Exit()
{
    // Unlike the original date, this one is checked for a changed cheque too.
    if (!MainTable["VENCIMENTO"].IsNull() && MainTable["VENCIMENTO"].AsDateTime().DateOnly() < Now().DateOnly())
        Refuse("Data de vencimento não pode ser menor que a data atual!", DBDateEdit2, Msg::Error);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_NovoClick()
{
    // Set before the base starts the new row, so that it counts as an addition even if the form
    // was opened to change a cheque.
    F_Recebimento_Titulo_Cheque->operacao = "N";
    Label_Cliente.SetCaption({});
    TF_DetailGrid2::B_NovoClick();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_GravaClick()
{
    Label_Cliente.SetCaption({});
    TF_DetailGrid2::B_GravaClick();
}
