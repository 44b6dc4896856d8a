// The "Boleto" and "Serasa/PEFIN" tabs of the title editor: the stored boletos of the title and what may be done with
// them, and the boletos of the credit-bureau communications that include the title.
#include "finance/receivables/titles/AcoesBoleto.h"
#include "finance/receivables/titles/TituloReceber.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

namespace {

const QString semBoleto = "ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?";
const QString possuiRecebimento = "Operação não permitida porque o título já possui histórico de recebimento. Por "
                                  "favor utilize a opção Complementar!";
const QString naoGerado = "Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!";

// Gives back the action if one is installed; otherwise reports the feature named by `qual`, so
// that an empty action is not called.
template <class Action>
const Action& Acao(const Action& acao, const char* qual)
{
    if (!acao)
        Unavailable(qual);
    return acao;
}

} // namespace

void TF_Titulo_Receber_Novo_Detalhe::LigaBoletos()
{
    b_VisualizaBoleto.OnClick = {this, &TF_Titulo_Receber_Novo_Detalhe::B_VisualizaBoletoClick};
    b_AtualizaBoleto.OnClick = {this, &TF_Titulo_Receber_Novo_Detalhe::B_AtualizaBoletoClick};
    b_ComplementaBoleto.OnClick = {this, &TF_Titulo_Receber_Novo_Detalhe::B_ComplementaBoletoClick};
    b_SubstituiBoleto.OnClick = {this, &TF_Titulo_Receber_Novo_Detalhe::B_SubstituiBoletoClick};
    b_EnviaBoleto.OnClick = {this, &TF_Titulo_Receber_Novo_Detalhe::B_EnviaBoletoClick};
    b_VisualizaSerasa.OnClick = {this, &TF_Titulo_Receber_Novo_Detalhe::B_VisualizaSerasaClick};
    // Set after each opening, so the thousands separator and two decimals survive every reopening
    // of the list.
    qryTituloReceberBoleto.AfterOpen = [](TDataSet& boletos) { boletos["VALOR_BOLETO"].DisplayFormat = ",0.00"; };
}

// Looks at the rows already loaded, not at the database, so the query must have been opened for
// the current title.
bool TF_Titulo_Receber_Novo_Detalhe::PossuiBoleto()
{
    return !qryTituloReceberBoleto.IsEmpty();
}

// Any one of three conditions opens the buttons: a charge species on a title without an outgoing
// invoice under "METODO_A", a species of type "CO", or origin "F". A "CO" title with an invoice is
// therefore open, and so is an "F" title without a species.
void TF_Titulo_Receber_Novo_Detalhe::HabilitaBotoesBoleto()
{
    const Variant titulo = MainTable["CHAVE"].Value();
    const Variant especie = MainTable["ID_ESPECIE_COBRANCA"].Value();
    // Without a species the lookup is skipped and the type stays empty, which cannot match "CO".
    const QString tipo =
        especie.IsNull() ? QString() : CriaQuery(bol::EspecieCobranca, {{"ESPECIE", especie}})["TIPO"].AsString();
    const bool semNota = !Existe(bol::PossuiNotaSaida, {{"TITULO", titulo}});
    const bool habilita =
        (!especie.IsNull() && semNota && LeConfiguracao("CALCULO_FATURAMENTO").AsString() == "METODO_A") ||
        tipo == "CO" || MainTable["ORIGEM"].AsString() == "F";
    for (TButton* botao :
         {&b_VisualizaBoleto, &b_AtualizaBoleto, &b_ComplementaBoleto, &b_SubstituiBoleto, &b_EnviaBoleto})
        botao->SetEnabled(habilita);
    // Must come last, because its locks override what the loop has just enabled.
    AplicaConsultaOuCartao();
}

void TF_Titulo_Receber_Novo_Detalhe::AplicaConsultaOuCartao()
{
    // The list form may not exist, so it is tested before its flag. Consultation disables the
    // whole editor, then reopens the exit button so that it can still be closed.
    if (F_Titulo_Receber_Novo && F_Titulo_Receber_Novo->ConsultaParametrosCobranca) {
        HabilitaControles(*this, false);
        B_Sair.SetEnabled(true);
        return;
    }
    // A title that a card payment settles has its boleto only to be seen and sent.
    if (!MainTable["SUPPLIER_CODIGO_AUTORIZACAO"].IsNull()) {
        // The whole panel is locked first and two buttons are then reopened, whatever the species
        // rule had decided for them.
        HabilitaControles(pnlBotoesBoleto, false);
        b_VisualizaBoleto.SetEnabled(true);
        b_EnviaBoleto.SetEnabled(true);
    }
}

void TF_Titulo_Receber_Novo_Detalhe::B_VisualizaBoletoClick()
{
    // The handler is public, so the button's state is tested here as well and not left to the
    // interface.
    if (!b_VisualizaBoleto.Enabled())
        return;
    const Variant titulo = MainTable["CHAVE"].Value();
    // Without a stored boleto there is nothing to show, so the user may generate one instead. The
    // click ends either way; the new boleto is not opened.
    if (!PossuiBoleto()) {
        if (MessageDlg(semBoleto, Msg::Warning, Answers::YesNo) == Answer::Yes)
            B_AtualizaBoletoClick();
        return;
    }
    titulo_receber::VerificaSituacaoNota(titulo, ImpressaoBoletoPelaTelaTituloReceber);
    Acao(BoletosDosTitulos.Visualiza, "Visualização do boleto do título")(MainTable["CODIGO_EMPRESA"].Value(), titulo);
}

void TF_Titulo_Receber_Novo_Detalhe::B_AtualizaBoletoClick()
{
    // Viewing and sending call this too, so the test also stops them from generating a boleto
    // while this button is locked.
    if (!b_AtualizaBoleto.Enabled())
        return;
    // The checks below query the database by the title's key, so pending edits are saved before
    // them. Editing is then resumed.
    if (MainTable->Editing()) {
        Grava();
        MainTable->Edit();
    }
    const Variant titulo = MainTable["CHAVE"].Value();
    // A species linked to a BoletoWeb agreement cannot have its boleto updated. This refusal
    // aborts, which also ends a calling handler, while the refusals below just return.
    if (!CriaQuery(bol::EspecieCobranca,
                   {{"ESPECIE", MainTable["ID_ESPECIE_COBRANCA"].Value()}})["ID_CONVENIO_BOLETOWEB"]
             .IsNull()) {
        Warn("Atenção! Não é permitido atualizar boletos para Espécie de Cobrança que utiliza BoletoWeb! Utilize as "
             "opções substituir ou complementar");
        Abort();
    }
    titulo_receber::VerificaSituacaoNota(titulo, ImpressaoBoletoPelaTelaTituloReceber);
    // A title with receipts belongs to "Complementar", which demands the very history that is
    // refused here.
    if (Existe(sql::PossuiRecebimento, {{"TITULO", titulo}})) {
        Inform(possuiRecebimento);
        return;
    }
    // A single row is enough to show that the title's original value was changed by an
    // instruction.
    Q_InstrucaoValor.Reopen({{"TITULO", titulo}});
    if (!Q_InstrucaoValor.IsEmpty()) {
        Inform("Operação não permitida porque o valor original do título já foi modificado. Por favor utilize a opção "
               "Substituir ou Complementar!");
        return;
    }
    // The correspondent account wins when there is one. With own account 10 and correspondent 25,
    // 25 is checked; with no correspondent, 10 is.
    const Variant conta = MainTable["SEQ_CONTA_CORRESPONDENTE"].IsNull()
                              ? MainTable["SEQUENCIAL_CONTA_CORRENTE"].Value()
                              : MainTable["SEQ_CONTA_CORRESPONDENTE"].Value();
    // A boleto that is not approved for this account and species ends the click here without a
    // further message.
    if (!BoletoHomologado(MainTable["NUMERO_CONTA"].AsString(), true, MainTable["ID_ESPECIE_COBRANCA"].Value(), conta))
        return;
    // The parameter belongs to the title's company, so it is read again for each title.
    Q_ParametrosVenda.Reopen({{"EMPRESA", MainTable["CODIGO_EMPRESA"].Value()}});
    const bool valorDocumento = Q_ParametrosVenda["DESCONTO_ABATIMENTO_BOLETO"].AsInteger() == 1;
    // The list is reread only when the action reports success.
    if (Acao(BoletosDosTitulos.Atualiza, "Geração do boleto do título")(titulo, valorDocumento))
        qryTituloReceberBoleto.Reopen({{"TITULO", titulo}});
}

// Shared last step of both operations: `origem` is "C" for complementary and "S" for substitute,
// and it also selects the wording of a refusal.
void TF_Titulo_Receber_Novo_Detalhe::AbreComplementar(const QString& origem, const QString& caption)
{
    const Variant titulo = MainTable["CHAVE"].Value();
    Q_ParametrosVenda.Reopen({{"EMPRESA", MainTable["CODIGO_EMPRESA"].Value()}});
    Q_RetiradaBanco.Reopen({{"TITULO", titulo}});
    const bool retirada = Q_RetiradaBanco["POSSUI_RETIRADA_BANCO"].AsInteger() == 1;
    // The value is taken as of the server's current date, not the workstation's.
    const Currency atualizado = titulo_receber::ValorAtualizado(titulo, DataHoraServidor().DateOnly());
    const QString instrucao = Q_ParametrosVenda["CODIGO_INSTRUCAO_CANCELAMENTO"].AsString();
    // Both conditions are needed. A title with the withdrawal instruction but an updated value of
    // 0 is refused as already settled.
    if (retirada && atualizado > Currency()) {
        // The text from qPrintable lives until the end of this statement, which covers the call to
        // Acao.
        Acao(BoletosDosTitulos.Complementa, qPrintable(caption))(titulo, origem);
        // The row must be in edit state to take the open value, which is computed again after the
        // action. Showing the form again then refreshes everything derived from it.
        if (!MainTable->Editing())
            MainTable->Edit();
        MainTable["VALOR_ABERTO"] = titulo_receber::ValorAberto(titulo).ToDouble();
        FormShow();
        return;
    }
    // "C" has one message for both causes; for "S" the withdrawal flag tells a settled title from
    // a missing instruction.
    if (origem == "C")
        Inform("Operação não permitida! O título não possui a instrução (" + instrucao +
               ") de retirada do banco, ou já está baixado. Por favor verifique!");
    else if (retirada)
        Inform("Operação não permitida porque o título já foi baixado. Por favor verifique!");
    else
        Inform("Operação não permitida! O título não possui a instrução (" + instrucao +
               ") de retirada do banco. Por favor verifique!");
}

bool TF_Titulo_Receber_Novo_Detalhe::RefazBoleto(const QString& recusa)
{
    // The order matters to the user: a missing boleto returns false after a message, then the
    // invoice is checked, and a converted title aborts the click.
    const Variant titulo = MainTable["CHAVE"].Value();
    if (!PossuiBoleto()) {
        Inform(naoGerado);
        return false;
    }
    titulo_receber::VerificaSituacaoNota(titulo, ImpressaoBoletoPelaTelaTituloReceber);
    // A title that a substitute or complementary boleto made is not made again.
    Q_VerficaConversao.Reopen({{"TITULO", titulo}});
    if (!Q_VerficaConversao.IsEmpty()) {
        ShowError(recusa);
        Abort();
    }
    return true;
}

void TF_Titulo_Receber_Novo_Detalhe::B_ComplementaBoletoClick()
{
    // The button is tested first, so a locked one triggers neither queries nor messages.
    if (!b_ComplementaBoleto.Enabled() ||
        !RefazBoleto("Não é permitido gerar um Boleto Complementar de um Título que foi "
                     "originado de um Boleto Substituto ou Complementar! "))
        return;
    // Mirror of the rule for "Substituir": a receipt is required here and forbidden there, so a
    // title qualifies for only one of the two at a time.
    if (!Existe(sql::PossuiRecebimento, {{"TITULO", MainTable["CHAVE"].Value()}})) {
        Inform("Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a "
               "opção Substituir!");
        return;
    }
    AbreComplementar("C", "Título a Receber Detalhe - Boleto Complementar");
}

void TF_Titulo_Receber_Novo_Detalhe::B_SubstituiBoletoClick()
{
    if (!b_SubstituiBoleto.Enabled() || !RefazBoleto("Não é permitido gerar um Boleto Substituto de um Título que foi "
                                                     "originado de um Boleto Substituto ou Complementar! "))
        return;
    // Once something was received, only the remainder can be charged, which is the job of
    // "Complementar".
    if (Existe(sql::PossuiRecebimento, {{"TITULO", MainTable["CHAVE"].Value()}})) {
        Inform(possuiRecebimento);
        return;
    }
    AbreComplementar("S", "Título a Receber Detalhe - Boleto Substituto");
}

void TF_Titulo_Receber_Novo_Detalhe::B_EnviaBoletoClick()
{
    if (!b_EnviaBoleto.Enabled())
        return;
    // As with viewing, the user may generate the missing boleto, but it is not sent in the same
    // click.
    if (!PossuiBoleto()) {
        if (MessageDlg(semBoleto, Msg::Warning, Answers::YesNo) == Answer::Yes)
            B_AtualizaBoletoClick();
        return;
    }
    if (!Confirm("Deseja Gerar Notificação para o Título Selecionado?"))
        return;
    // The action receives this query, so it must hold the parameters of the title's own company
    // beforehand.
    Q_Parametro.Reopen({{"EMPRESA", MainTable["CODIGO_EMPRESA"].Value()}});
    Acao(BoletosDosTitulos.Envia, "Notificação do boleto do título")(*MainTable, Q_Parametro);
}

void TF_Titulo_Receber_Novo_Detalhe::B_VisualizaSerasaClick()
{
    // The boleto shown is that of the grid's current row, so an empty list has nothing to offer.
    if (!b_VisualizaSerasa.Enabled() || Q_BoletoSerasa.IsEmpty())
        return;
    Acao(BoletosDosTitulos.VisualizaPefin, "Boleto da comunicação ao Serasa")(
        Q_BoletoSerasa["ID_SERASA_PEFIN_ITEM"].Value(), ImpressaoBoletoPelaTelaTituloReceber);
    // Read again after the action, so that the grid shows what the database holds by then.
    Q_BoletoSerasa.Reopen({{"TITULO", MainTable["CHAVE"].Value()}});
}
