/*
 * Prints the list's current invoice in three ways, reading it in place from the list's
 * Q_Nota_Entrada. The summary is left to its own dialog. The invoice is confirmed and saved in a
 * dialog, then printed by an exported routine whose name comes from the configuration. The receipt
 * needs a login and a printer choice first, and giving up either one ends it with nothing printed.
 */
#include "prints/notaentrada/ImpressoesNotaEntrada.h"

#include "frame/Library.h"
#include "frame/dialogs/U_Login_Confirmacao.h"
#include "prints/notaentrada/U_Nota_Entrada_Impressao.h"
#include "prints/notaentrada/U_Rel_Nota_Entrada_Unica.h"
#include "prints/notaentrada/U_Relatorio_Recibo_Nota.h"
#include "purchasing/notas/U_Nota_Entrada_Novo.h"

void BtnImprime1Click(TF_Nota_Entrada_Novo& tela)
{
    TF_Rel_Nota_Entrada_Unica dialogo(tela);
    dialogo.ShowModal();
}

void b_imprime_notaClick(TF_Nota_Entrada_Novo& tela)
{
    const auto dialogo = F_Nota_Entrada_Impressao.Scoped(tela);
    if (dialogo->ShowModal() != ModalResult::Ok)
        return;
    TDataSet& nota = tela.Q_Nota_Entrada;
    if (tela.utiliza_nfe == 1 && nota["IMPRIME_NOTA"].AsInteger() != 1)
        MessageDlg("Não foi possível gerar o arquivo NF-e!\nCategoria: " + nota["NOME_CATEGORIA"].AsString(),
                   Msg::Warning);
    // The warning above does not end the operation; this test does. With utiliza_nfe 1,
    // tipo_ambiente 2 goes on to the configured routine and other values stop here, after the
    // dialog has saved its changes.
    if (tela.utiliza_nfe == 1 && tela.tipo_ambiente != 2)
        return;
    const QString rotina = LeConfiguracao("IMPRIME_NOTA_ENTRADA").AsString().trimmed();
    double chave = nota["SEQUENCIAL_NOTA_ENTRADA"].AsFloat();
    try {
        ChamaExportado(rotina, tela, tela.RDprint, chave);
    } catch (const ErroCarregandoDll&) {
        ShowError("Não foi possível executar a impressão da nota!");
    }
}

void b_reciboClick(TF_Nota_Entrada_Novo& tela)
{
    const auto login = F_Login_Confirmacao.Scoped();
    login->Usuario.SetEnabled(false);
    login->ShowModal();
    if (!login->conectou)
        return;
    TPrintDialog dialogo;
    if (!dialogo.Execute())
        return;
    TF_Relatorio_Recibo_Nota recibo;
    for (ReportItem* lista : {&recibo.QRLabel9, &recibo.QRLabel20, &recibo.QRLabel21, &recibo.QRLabel22})
        lista->Caption.clear();
    recibo.Abre(tela.Q_Nota_Entrada["SEQUENCIAL_NOTA_ENTRADA"].AsInteger());
    // The band's handler fills the other three captions as it prints and leaves this one alone, so
    // it is set here, before Print.
    recibo.QRLabel22.Caption = login->current_user;
    recibo.Print(dialogo);
}
