// The collection instructions of the title: the rights and the order in which they may be given and taken back, and
// the title read afresh after each, in the transaction that saves it.
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "platform/core/Text.h"

namespace {

// Shown by both Q_InstrucaoBeforePost and Q_InstrucaoBeforeDelete whenever
// ID_BOLETIM_OCORRENCIA_DEV is filled, so such a row can be neither changed nor removed through
// this list.
const QString GeradaPorDevolucao = "Esta instrução foi gerada através da uma devolução financeira, utilize este "
                                   "programa (Devolução Financeira) para efetuar a manutenção da instrução.";

} // namespace

// Must run before any handler below can fire, because they dereference the dialog created on its
// first line without testing it.
void TF_Titulo_Receber_Novo_Detalhe::LigaInstrucoes()
{
    F_Titulo_Receber_Novo_Detalhe_Instrucao.Create(*this);
    Q_Instrucao.CachedUpdates = true;
    // USERNAME and OBSERVACAO_MOSTRAR are also set on the row but are not listed here: they serve
    // the grid and are not written to the table.
    Q_Instrucao.UpdateObject = UpdateTable("TALVO_FIN.INSTRUCAO_TITULO", {"SEQUENCIAL_INSTRUCAO_RECEBER"},
                                           {"CODIGO_INSTRUCAO_COBRANCA", "SEQUENCIAL_TITULO_RECEBER", "DATA", "USUARIO",
                                            "COMPLEMENTO", "OBSERVACAO", "DATA_CRIACAO", "USUARIO_CRIACAO"});
    // An instruction once given only has its observation changed.
    Q_Instrucao.UpdateObject.ModifySQL = "UPDATE TALVO_FIN.INSTRUCAO_TITULO SET OBSERVACAO = :OBSERVACAO "
                                         "WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :OLD_SEQUENCIAL_INSTRUCAO_RECEBER";
    // Fills what the dialog does not ask for. USUARIO takes the user's code and USUARIO_CRIACAO
    // the name. DATA_CRIACAO matters later, since Q_InstrucaoBeforeDelete compares it to find the
    // newest instruction.
    Q_Instrucao.AfterInsert = [this](TDataSet& instrucao) {
        instrucao["SEQUENCIAL_INSTRUCAO_RECEBER"] = ProximoSequencial("TALVO_FIN.SQ_INSTRUCAO_TITULO");
        instrucao["SEQUENCIAL_TITULO_RECEBER"] = MainTable["CHAVE"].Value();
        instrucao["USUARIO"] = CodigoUsuarioBanco();
        instrucao["USERNAME"] = UsuarioBanco();
        instrucao["USUARIO_CRIACAO"] = UsuarioBanco();
        instrucao["DATA"] = DataHoraServidor();
        instrucao["DATA_CRIACAO"] = DataHoraServidor();
    };
    Q_Instrucao.BeforePost = {this, &TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforePost};
    Q_Instrucao.BeforeDelete = {this, &TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforeDelete};
    // The buttons depend on the current row, so they are worked out again at each move.
    Q_Instrucao.AfterScroll = [this](TDataSet&) { InstrucaoMudou(); };
    b_AdicionaInstrucao.OnClick = {this, &TF_Titulo_Receber_Novo_Detalhe::AdicionaInstrucao};
    b_ModificaInstrucao.OnClick = {this, &TF_Titulo_Receber_Novo_Detalhe::ModificaInstrucao};
    b_ExcluiInstrucao.OnClick = {this, &TF_Titulo_Receber_Novo_Detalhe::ExcluiInstrucao};
    grdInstrucao.OnDblClick = [this] {
        if (Q_Instrucao.IsEmpty() || IsBlank(Q_Instrucao["OBSERVACAO"].AsString()))
            return;
        F_Titulo_Receber_Novo_Observacao_Instrucao.Scoped(Q_Instrucao)->ShowModal();
    };
}

void TF_Titulo_Receber_Novo_Detalhe::InstrucaoMudou()
{
    // Every field read below is guarded by this flag, so a closed or empty list leaves both
    // buttons disabled.
    const bool linha = Q_Instrucao.Active() && !Q_Instrucao.IsEmpty();
    const bool consulta = F_Titulo_Receber_Novo && F_Titulo_Receber_Novo->consulta;
    // Either a remittance number or a return is enough to count as sent, and a sent instruction
    // can no longer be deleted.
    const bool enviada = linha && (!Q_Instrucao["RETORNO"].IsNull() || !Q_Instrucao["NUMERO_REMESSA"].IsNull());
    b_ExcluiInstrucao.SetEnabled(linha && !enviada && !consulta);
    // All conditions must hold for the lock: with APROVACAO_PAGAMENTO 1, NECESSITA_APROVACAO 1 and
    // SITUACAO_APROVACAO "A" the row cannot be modified; with the configuration at 0 the same row
    // can.
    const bool aprovada = LeConfiguracao("APROVACAO_PAGAMENTO").AsInteger() != 0 && linha &&
                          Q_Instrucao["NECESSITA_APROVACAO"].AsInteger() == 1 &&
                          Q_Instrucao["SITUACAO_APROVACAO"].AsString() == "A";
    b_ModificaInstrucao.SetEnabled(linha && !aprovada);
}

// Looks at all the instructions of the title, not just the current one. One "T" among them locks
// the discount and its date, one "L" locks the local company. It has to be called again after an
// insertion or deletion, as removing the last "T" row frees the discount.
void TF_Titulo_Receber_Novo_Detalhe::HabilitaPorInstrucoes()
{
    bool descontoFixo = false, localFixo = false;
    for (const Variant& campo : ValoresDe(Q_Instrucao, "CAMPO_MODIFICACAO")) {
        descontoFixo = descontoFixo || campo.AsString() == "T";
        localFixo = localFixo || campo.AsString() == "L";
    }
    E_Desconto.SetEnabled(!descontoFixo);
    E_DataDesconto.SetEnabled(!descontoFixo);
    // A title on a load list keeps the local company of its load list.
    Local.SetEnabled(!localFixo && !NoRomaneio());
}

bool TF_Titulo_Receber_Novo_Detalhe::NoRomaneio() const
{
    return MainTable && MainTable["SEQUENCIAL_ROMANEIO"].AsFloat() > 0;
}

void TF_Titulo_Receber_Novo_Detalhe::AdicionaInstrucao()
{
    // Pending edits of the title are saved before the dialog opens, because its commit reads the
    // title afresh. The title of a return is not saved here: its wizard commits it.
    if (MainTable->Editing()) {
        if (!titulo_devolucao && RegistroAlterado(*MainTable))
            Grava();
        MainTable->Edit();
    }
    TF_Titulo_Receber_Novo_Detalhe_Instrucao& dialogo = *F_Titulo_Receber_Novo_Detalhe_Instrucao;
    // The three button handlers share this dialog, so each sets OnCommit before opening it.
    dialogo.OnCommit = [this](bool) { AtualizaTituloReceber(); };
    dialogo.NovoRegistro(Q_Instrucao);
    // Tested after the dialog and the refresh on its commit, so it sees the value the instruction
    // left: 0 sets the flag, 0.01 does not.
    if (MainTable["VALOR_ATUALIZADO"].AsFloat() == 0)
        gerou_abatimento_integral = 1;
    HabilitaPorInstrucoes();
    if (!MainTable->Editing())
        MainTable->Edit();
}

// HabilitaPorInstrucoes is not called here, since the update statement writes only OBSERVACAO and
// cannot change which fields are locked.
void TF_Titulo_Receber_Novo_Detalhe::ModificaInstrucao()
{
    if (MainTable->Editing()) {
        Grava();
        MainTable->Edit();
    }
    TF_Titulo_Receber_Novo_Detalhe_Instrucao& dialogo = *F_Titulo_Receber_Novo_Detalhe_Instrucao;
    dialogo.OnCommit = [this](bool) { AtualizaTituloReceber(); };
    dialogo.AlteraRegistro(Q_Instrucao);
    if (!MainTable->Editing())
        MainTable->Edit();
}

void TF_Titulo_Receber_Novo_Detalhe::ExcluiInstrucao()
{
    if (Q_Instrucao.IsEmpty())
        return;
    // Refuse does not return, so each check ends the method. The general right to delete comes
    // first, then the right to this particular instruction code.
    if (DireitoUsuario("PERMITE_EXCLUIR_INSTRUCOES").AsInteger() == 0)
        Refuse("Usuário não possui permissão para excluir a Instrução !", Msg::Information);
    if (SelectValue(sql::PermissaoInstrucao, {{"CODIGO", Q_Instrucao["CODIGO_INSTRUCAO_COBRANCA"].Value()}})
            .AsInteger() == 0)
        Refuse("Operação não permitida! Usuário: \"" + UsuarioBanco() +
                   "\", não tem permissão na instrução de cobrança.  Por favor, verifique!",
               Msg::Information);
    TF_Titulo_Receber_Novo_Detalhe_Instrucao& dialogo = *F_Titulo_Receber_Novo_Detalhe_Instrucao;
    dialogo.OnCommit = [this](bool) { AtualizaTituloReceber(); };
    // Q_InstrucaoBeforeDelete still has its say on the deletion, with the rules on order and on
    // financial returns.
    dialogo.ExcluiRegistro(Q_Instrucao);
    HabilitaPorInstrucoes();
    if (!MainTable->Editing())
        MainTable->Edit();
}

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforePost(TDataSet& instrucao)
{
    TF_Titulo_Receber_Novo_Detalhe_Instrucao& dialogo = *F_Titulo_Receber_Novo_Detalhe_Instrucao;
    // The code is checked first because every lookup below is keyed by it. The field is handed to
    // Refuse only when it can take the focus.
    if (instrucao["CODIGO_INSTRUCAO_COBRANCA"].IsNull()) {
        if (dialogo.DBEdit1.CanFocus())
            Refuse("É necessário informar uma instrução de cobrança! Por Favor verifique! .", dialogo.DBEdit1,
                   Msg::Error);
        Refuse("É necessário informar uma instrução de cobrança! Por Favor verifique! .", Msg::Error);
    }
    const Variant codigo = instrucao["CODIGO_INSTRUCAO_COBRANCA"].Value();
    const QString descricao =
        BuscaCampo("TALVO_FIN.INSTRUCAO_COBRANCA", "DESCRICAO", "CODIGO_INSTRUCAO_COBRANCA", codigo).AsString();
    if (SelectValue(sql::PermissaoInstrucao, {{"CODIGO", codigo}}).AsInteger() == 0)
        Refuse("Operação não permitida! Usuário: \"" + UsuarioBanco() +
                   "\", não tem permissão na instrução de cobrança: \"" + descricao + "\".  Por favor, verifique",
               Msg::Information);
    // Instructions marked "I" change the collection type and are accepted only from their own
    // program.
    if (BuscaCampo("TALVO_FIN.INSTRUCAO_COBRANCA", "CAMPO_MODIFICACAO", "CODIGO_INSTRUCAO_COBRANCA", codigo)
            .AsString() == "I")
        Refuse("ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser cadastrada a partir do "
               "programa específico para inclusão de instruções -> \"Cadastro de Instruções\"",
               Msg::Information, ".:: Atenção ::.");
    // Keeps the grid copy short: of a 300-character observation the grid gets the first 250, while
    // OBSERVACAO keeps them all.
    instrucao["OBSERVACAO_MOSTRAR"] = instrucao["OBSERVACAO"].AsString().left(250);
    if (!instrucao["ID_BOLETIM_OCORRENCIA_DEV"].IsNull())
        Refuse(GeradaPorDevolucao, Msg::Error);
    // The complement is required only while its field in the dialog is usable, so this rule
    // depends on the state of the dialog and not on the row alone.
    if (dialogo.DBEdit2.Usable() && IsBlank(instrucao["COMPLEMENTO"].AsString()))
        Refuse("É necessário preencher o complemento para esta instrução! Por Favor verifique! .", Msg::Error);
}

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforeDelete(TDataSet& instrucao)
{
    // Instructions that update the title come off last in, first out. With two created at 10:00
    // and 10:05, deleting the first compares 10:05 with 10:00 and is refused; once the second is
    // gone, the first may go. Instructions without ATUALIZA_TITULO skip this test.
    if (instrucao["ATUALIZA_TITULO"].AsInteger() == 1) {
        const Variant ultima = SelectValue(sql::UltimaInstrucaoQueAtualiza, {{"TITULO", MainTable["CHAVE"].Value()}});
        if (ultima.AsDateTime() != instrucao["DATA_CRIACAO"].AsDateTime())
            Refuse("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem "
                   "ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira "
                   "a ser excluída.",
                   Msg::Error);
    }
    if (!instrucao["ID_BOLETIM_OCORRENCIA_DEV"].IsNull())
        Refuse(GeradaPorDevolucao, Msg::Error);
}
