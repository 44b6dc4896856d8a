// The serial bar-code reader of the modality screen: opened with the workstation's stored settings at every show, set
// up for the session by "&Leitor", and each code read put into the bar-code field of the row's bank.
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "frame/dialogs/U_ConfiguraPorta.h"

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreLeitorCodBar()
{
    Finally leds{[this] { AtualizaLeds(); }};
    try {
        if (ComPortLeitor.Connected())
            ComPortLeitor.Close();
        Q_ParametroPerifericos.Reopen({{"CODIGO_EMPRESA", EmpresaAtual()}, {"ESTACAO", NomeEstacao().toUpper()}});
        if (Q_ParametroPerifericos.IsEmpty())
            return;
        AplicaParametrosLeitor(ComPortLeitor, Q_ParametroPerifericos);
        ComDataPacketLeitor.StartString.clear();
        ComDataPacketLeitor.StopString = "\r\n";
        ComPortLeitor.Open();
    } catch (const std::exception&) {
        // The screen goes on without the reader.
        MessageDlg("Problemas ao abrir conexão com o leitor de CodBar!\nVerifique as suas configurações no cadastro "
                   "de parâmetros ou no botão \"Leitor\" desta Tela!",
                   Msg::Error);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick()
{
    // What is chosen here lasts until the next show, which takes the stored settings again.
    try {
        ConfiguraPortaSerial(ComPortLeitor);
        if (!ComPortLeitor.Connected())
            ComPortLeitor.Open();
    } catch (const std::exception&) {
    }
    AtualizaLeds();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket(const QByteArray& pacote)
{
    // Blanks and control characters that frame the code on either side are the reader's, not the code's.
    QString texto = QString::fromLatin1(pacote);
    while (!texto.isEmpty() && texto.back() <= u' ')
        texto.chop(1);
    while (!texto.isEmpty() && texto.front() <= u' ')
        texto.remove(0, 1);
    if (!MainTable)
        return;
    PaginaBanco* pagina = PaginaAtual();
    if (!pagina) {
        MessageDlg("Atenção!\nInforme o Banco da Modalidade para Ler o Codbar!", Msg::Error);
        return;
    }
    // A bill of the banks that have a page of their own for bills goes to that page.
    if (MainTable["MODALIDADE_PAGAMENTO"].AsString() == "11" && pagina->SubPagina(Papel::CTB)) {
        if (Editando())
            MainTable["CODIGO_BARRA_BOLETO"] = texto.left(44);
        return;
    }
    pagina->CodigoBoleto.SetText(texto.left(47));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaLeds()
{
    const bool ligado = ComPortLeitor.Connected();
    const QString legenda = ligado ? "Leitor CodBar ativado" : "Leitor CodBar desativado";
    for (auto& pagina : paginas) {
        for (TLabel* led : {&pagina->LedBoleto, &pagina->LedContas})
            led->SetFontColor(ligado ? Color::Lime : Color::Gray);
        pagina->lblLeitorBoleto.SetCaption(legenda);
        pagina->lblLeitorContas.SetCaption(legenda);
    }
}
