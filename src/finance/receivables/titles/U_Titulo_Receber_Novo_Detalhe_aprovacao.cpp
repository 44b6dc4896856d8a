// Sending a title keyed by hand for approval, and taking it back for editing.
#include "finance/receivables/titles/TituloReceber.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

namespace {

// Serves as the caption and as the state test: the click compares the button's caption with it to
// know whether to send or to take back.
const QString Enviar = "Enviar Aprovação";

} // namespace

// Redraws button, panel and colours from the row's approval code. It must run after each change of
// that code, since the click takes its direction from the caption set here.
void TF_Titulo_Receber_Novo_Detalhe::MostraAprovacao()
{
    if (!Visible() || !MainTable)
        return;
    // Approval applies only when the parameter demands it, the title is manual and the origin is
    // "D". The origin is read from the selector, not from the row.
    const bool aprova = Q_Parametros["OBRIG_APROV_RECEBER_MANUAIS"].AsInteger() == 1 &&
                        MainTable["MANUAL"].AsInteger() == 1 && R_Origem.Value() == "D";
    B_EnviarAprovacao.SetVisible(aprova);
    pnlSituacaoAprovacao.SetVisible(aprova);

    // A title without a code counts as "P", pending, and so offers to be sent.
    const QString codigo = MainTable["SITUACAO_APROVACAO"].IsNull() ? "P" : MainTable["SITUACAO_APROVACAO"].AsString();
    B_EnviarAprovacao.SetCaption(codigo == "P" ? Enviar : "Retornar Edição");
    B_EnviarAprovacao.SetHint(codigo == "P" ? "Enviar Título para Aprovação" : "Retornar Enviar Título Edição");
    lblSituacaoAprovacao.SetCaption(titulo_receber::DescricaoSituacaoAprovacao(codigo));
    for (TLabel* legenda : {&lblAprovacao, &L_Aprovacao})
        legenda->SetCaption(codigo == "R" ? "Reprovação" : "Aprovação");
    // Blue with white text stands for "P" and for a code not named below; "N" is the one case that
    // needs dark text, because its background is yellow.
    Color fundo = Rgb(43, 120, 228);
    Color texto = Color::White;
    if (codigo == "N") {
        fundo = Color::Yellow;
        texto = Color::Black;
    } else if (codigo == "A")
        fundo = Rgb(0, 158, 15);
    else if (codigo == "R")
        fundo = Color::Red;
    pnlSituacaoAprovacao.SetColor(fundo);
    lblAprovacao.SetFontColor(texto);
    lblSituacaoAprovacao.SetFontColor(texto);
}

// Toggles the title between "N", sent, and "P", pending. Changes are saved first, then the code is
// written to the database, the row is brought in line, and the fields are locked or opened to
// match.
void TF_Titulo_Receber_Novo_Detalhe::EnviarAprovacaoClick()
{
    TQuery& titulo = F_Titulo_Receber_Novo->Q_Titulo_Receber;
    if (titulo.Editing()) {
        // What is sent must be what the database holds, so changed data is saved first. A title of
        // a sales return is left out, since its wizard commits the whole return.
        if (!titulo_devolucao && RegistroAlterado(titulo))
            Grava();
        titulo.Edit();
    }
    if (!titulo["DATA_BAIXA"].IsNull())
        Refuse("Operação não permitida! O Título já foi baixado.", Msg::Error);
    const QString codigo = titulo["SITUACAO_APROVACAO"].AsString();
    // With this refusal in place, taking back works only from a decided title: "A" or "R" goes to
    // "P", while "N" has to wait for its decision.
    if (codigo == "N")
        Refuse("Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo processo de "
               "Aprovação para Reabrir e realizar novas alterações!.",
               Msg::Error);
    const bool envia = B_EnviarAprovacao.Caption() == Enviar;
    if (!Confirm(codigo == "A" ? "Título a Receber já Aprovado! Deseja Deseja remover a aprovação?"
                               : QString("Deseja ") + (envia ? "Enviar para Aprovação" : "Retornar para Edição") +
                                     " o Título à Receber?"))
        return;

    const QString nova = envia ? "N" : "P";
    // The code is written at once: when it is all that changed, the row reads itself back as the database now holds
    // it, and closing finds nothing to save.
    const bool semAlteracoes = titulo.Editing() && !titulo.UpdatesPending() && !RegistroAlterado(titulo);
    // Used when the row was not reread: sets the same state by hand and keeps the other unsaved
    // edits. Either direction voids an earlier decision, so approver and date are cleared.
    const auto mostra = [&] {
        titulo["SITUACAO_APROVACAO"] = nova;
        titulo["SITUACAO_APROVA"] = nova;
        titulo["DESCRICAO_SITUACAO_APROVACAO"] = envia ? "Aguardando Aprovação" : "Pendente";
        titulo["USUARIO_APROVA"] = Null;
        titulo["DATA_APROVA"] = Null;
    };
    try {
        ExecutaBloco(sql::MudaSituacaoAprovacao, {{"SITUACAO", nova}, {"TITULO", titulo["CHAVE"].Value()}});
        bool relido = false;
        if (semAlteracoes) {
            // Cancelling comes first because the row has to leave edit state before it is reread;
            // with no changes pending, nothing is lost. Editing is then resumed.
            titulo.Cancel();
            relido = titulo.RefreshRecord();
            titulo.Edit();
        }
        if (!relido)
            mostra();
        // Runs once the row has its new code, because it reads the code from there.
        MostraAprovacao();
        if (envia)
            BloqueiaEmAprovacao();
        else
            LiberaEdicao();
        // The code is committed and shown before the report is stored, so that a report that fails leaves the
        // title locked as it is in the database.
        if (envia)
            F_Titulo_Receber_Novo->GeraRelatorio(1, DataHoraServidor(), titulo["CHAVE"].Value());
    } catch (const EAbort&) {
        // An abort passes on as it is, without the failure message below.
        throw;
    } catch (const std::exception& erro) {
        // A report that fails also ends here, by which time the new code is already stored and
        // shown.
        MessageDlg("Falha ao enviar o Título à Receber para Aprovação. Erro: " + QString::fromUtf8(erro.what()),
                   Msg::Error);
        Abort();
    }
}
