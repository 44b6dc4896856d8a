// The occurrences and the attachments of a payable title. An occurrence may make the database change the title, so
// the editor reads the title again after each one that it adds or deletes.
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "platform/core/Files.h"

// Sets up the datasets, buttons, menus and grids of the occurrences and the attachments. Both
// dialogs are created before the handlers are set, because the handlers reach into them: the
// occurrence's checks name a control of its dialog, and the attachment's post reads the chosen
// file from its own. Rules placed in the datasets' events hold for both ways of saving, the
// dialogs' own and the direct one of return mode.
void TF_Titulo_Pagar_Detalhe::LigaOcorrenciasEAnexos()
{
    F_Titulo_Pagar_Detalhe_Ocorrencia.Create(*this);
    F_Titulo_Pagar_Detalhe_Anexos.Create(*this);

    Q_HistoricoOcorrencia.UpdateObject = {sql::InsereOcorrencia, sql::AlteraOcorrencia, sql::ExcluiOcorrencia};
    // Stamps a new occurrence with its key, its title and the database user. The times are the
    // server's, so the workstation's clock plays no part; DATA keeps the day only and DATA_CRIACAO
    // the time too.
    Q_HistoricoOcorrencia.AfterInsert = [this] {
        TQuery& o = Q_HistoricoOcorrencia;
        o["ID_HISTORICO_OCORRENCIA"] = ProximoSequencial("talvo_fin.sq_historico_ocorrencia");
        o["SEQUENCIAL_TITULO_PAGAR"] = MainTable["SEQUENCIAL_TITULO_PAGAR"].Value();
        o["USUARIO"] = UsuarioBanco();
        o["DATA"] = DataHoraServidor().DateOnly();
        o["DATA_CRIACAO"] = DataHoraServidor();
    };
    // Refuses an occurrence whose type the user has no permission for, then one without a
    // complement. Running at the post, it sees the type finally chosen, not the one the row began
    // with.
    Q_HistoricoOcorrencia.BeforePost = [this] {
        TQuery& o = Q_HistoricoOcorrencia;
        TControl& codigo = F_Titulo_Pagar_Detalhe_Ocorrencia->DBEdit1;
        // Looked up at each post by the type's id. A type that is not found passes this test,
        // since only an answer with PERMISSAO 0 refuses.
        auto tipo = CriaQuery(sql::TipoOcorrencia, {{"ID", o["ID_OCORRENCIA_PAGAR"].Value()}});
        if (!tipo.IsEmpty() && tipo["PERMISSAO"].AsInteger() == 0)
            Refuse("Operação não permitida! Usuário: \"" + UsuarioBanco() +
                       "\", não tem permissão na oocorrencia a pagar: \"" + tipo["DESCRICAO"].AsString() +
                       "\".  Por favor, verifique!",
                   codigo, Msg::Error);
        // A complement made only of blanks counts as missing.
        if (o["COMPLEMENTO"].AsString().trimmed().isEmpty())
            Refuse("Por Favor informe o Complemento!", codigo, Msg::Warning);
    };
    // Protects what other rules created or depend on. Being in the dataset's event, it also
    // applies when ExcluiJa or the dialog does the deleting, provided that the deletion goes
    // through this dataset.
    Q_HistoricoOcorrencia.BeforeDelete = [this] {
        TQuery& o = Q_HistoricoOcorrencia;
        // All three signs are needed: a linked entry note, origin "A" and a remark that starts
        // with "(CVF)". An occurrence typed by a user for the same note can still be deleted.
        if (!o["SEQUENCIAL_NOTA_ENTRADA"].IsNull() && o["ORIGEM"].AsString() == "A" &&
            o["OBSERVACAO"].AsString().startsWith("(CVF)"))
            Refuse("Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em "
                   "dias Fixo. Por favor verifique.",
                   Msg::Error);
        auto tipo = CriaQuery(sql::TipoOcorrencia, {{"ID", o["ID_OCORRENCIA_PAGAR"].Value()}});
        // Types that leave the title unchanged may be deleted in any order, so they never reach
        // the comparison below.
        if (tipo.IsEmpty() || tipo["ATUALIZA_TITULO"].AsInteger() != 1)
            return;
        // What an occurrence changed of the title is undone in the reverse order of their creation.
        const Variant ultima =
            SelectValue(sql::UltimaOcorrenciaQueAtualiza, {{"CHAVE", o["SEQUENCIAL_TITULO_PAGAR"].Value()}});
        // If occurrences 10 and 12 of a title both update it, 12 has to go first; while it exists,
        // deleting 10 is refused. A null answer means that there is no order to keep.
        if (!ultima.IsNull() && ultima.AsFloat() != o["ID_HISTORICO_OCORRENCIA"].AsFloat())
            Refuse("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem "
                   "ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a "
                   "ser excluída.",
                   Msg::Error);
    };
    b_add_ocorrencia.OnClick = {this, &TF_Titulo_Pagar_Detalhe::b_add_ocorrenciaClick};
    b_del_ocorrencia.OnClick = {this, &TF_Titulo_Pagar_Detalhe::b_del_ocorrenciaClick};
    PopupOcorrencias.Add({&Adiciona2, &Exclui2});
    grdOcorrencias.SetPopupMenu(&PopupOcorrencias);
    // A click on the occurrence's description opens its remark, whole. Viewing it leaves the occurrence as it was: a
    // row put in edit with nothing changed would only be posted, and checked, by the next add or save.
    grdOcorrencias.OnCellClick = [this](GridColumn& coluna) {
        // Clicks on other columns, or on a row without a remark to show, do nothing.
        if (coluna.FieldName() != "DESCRICAO_OCORRENCIA" ||
            Q_HistoricoOcorrencia["OBSERVACAO_MOSTRAR"].AsString().isEmpty())
            return;
        // Lives only for this click: the remark's form is released when the handler ends.
        const auto observacao = F_Titulo_Pagar_Ocorrencia.Scoped();
        observacao->mObservacao.SetText(Q_HistoricoOcorrencia["OBSERVACAO"].AsString());
        observacao->ShowModal();
    };

    Q_TituloPagarAnexos.UpdateObject = {sql::InsereAnexo, sql::AlteraAnexo, sql::ExcluiAnexo};
    // Changing and deleting need a row. Whether the dataset is open is tested first, since the tab
    // may be shown before the attachments are read.
    const auto comAnexos = [this] {
        const bool tem = Q_TituloPagarAnexos.Active() && !Q_TituloPagarAnexos.IsEmpty();
        B_ModificaAnexos.SetEnabled(tem);
        B_ExcluiAnexos.SetEnabled(tem);
    };
    // Follows each opening, so the reopening after an attachment is added or deleted also corrects
    // the buttons.
    Q_TituloPagarAnexos.AfterOpen = comAnexos;
    // Files may be attached to any title shown, also to one whose show locked the rest.
    tabAnexos.OnShow = [this, comAnexos] {
        // The other two buttons still depend on there being an attachment, which comAnexos settles
        // next. The handler holds its own copy of comAnexos, as the local one is gone once this
        // method ends.
        B_AdicionaAnexos.SetEnabled(true);
        comAnexos();
    };
    // The key is drawn when the row begins, because the post needs it to store the file's bytes
    // under it.
    Q_TituloPagarAnexos.AfterInsert = [this] {
        Q_TituloPagarAnexos["ID_TITULO_PAGAR_ANEXOS"] = ProximoSequencial("TALVO_FIN.SQ_TITULO_PAGAR_ANEXOS");
        Q_TituloPagarAnexos["SEQUENCIAL_TITULO_PAGAR"] = MainTable["SEQUENCIAL_TITULO_PAGAR"].Value();
    };
    // A row needs both a file name and a description; blanks alone do not count. A refusal here
    // comes before anything is written, the bytes included.
    Q_TituloPagarAnexos.BeforePost = [this] {
        if (IsBlank(Q_TituloPagarAnexos["NOME_ARQUIVO"].AsString()))
            Refuse("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.", Msg::Error);
        if (IsBlank(Q_TituloPagarAnexos["DESCRICAO"].AsString()))
            Refuse("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.",
                   Msg::Error);
    };
    // The file's bytes follow the row, before the dialog's commit; without a new file the stored one stays.
    Q_TituloPagarAnexos.AfterPost = [this] {
        // The row goes to the database first, because the statement below finds it by its id;
        // without this a new attachment would have no row to receive the bytes.
        Q_TituloPagarAnexos.ApplyUpdates();
        // A reference, not a copy: clearing it below empties the dialog's own variable.
        QString& arquivo = F_Titulo_Pagar_Detalhe_Anexos->arquivoAnexado;
        // No new file was chosen, as when only the description changes.
        if (arquivo.isEmpty())
            return;
        ExecSQL(sql::GravaArquivoAnexo,
                {{"ARQUIVO", ReadFile(arquivo)}, {"ID", Q_TituloPagarAnexos["ID_TITULO_PAGAR_ANEXOS"].Value()}});
        // Cleared once the bytes are written. Otherwise the next post, perhaps of another
        // attachment, would store this same file again.
        arquivo.clear();
    };
    B_AdicionaAnexos.OnClick = {this, &TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick};
    B_ModificaAnexos.OnClick = {this, &TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick};
    B_ExcluiAnexos.OnClick = {this, &TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick};
    PopupAnexos.Add({&AdicionaAnexo1, &ModificaAnexo1, &ExcluiAnexo1});
    grdAnexos.SetPopupMenu(&PopupAnexos);
    grdAnexos.OnDblClick = [this] {
        if (B_ModificaAnexos.Enabled())
            B_ModificaAnexosClick();
    };
    grdAnexos["NOME_ARQUIVO"].OnButtonClick = {this, &TF_Titulo_Pagar_Detalhe::AbreAnexo};
}

// Read anew from the list form at each call. When it is true, the handlers here work on the
// datasets directly, with Gravar and ExcluiJa; otherwise they mostly leave that to the dialogs'
// NovoRegistro, AlteraRegistro and ExcluiRegistro.
bool TF_Titulo_Pagar_Detalhe::ModoDevolucao() const
{
    return F_Titulo_Pagar->utiliza_devolucao == 1;
}

// Saves the title in the way the current mode asks for. Outside return mode the title is back in
// edit afterwards; in return mode it stays as Gravar leaves it, so callers that need it in edit
// test for that themselves.
void TF_Titulo_Pagar_Detalhe::SalvaTitulo()
{
    if (ModoDevolucao()) {
        Gravar(MainTable);
        return;
    }
    Grava();
    if (!Editando())
        MainTable->Edit();
}

// Saves what is pending in the title, lets the dialog add the occurrence, then takes over what the
// database made of the title. The save has to come first: the reading afterwards replaces the
// title's values with the stored ones, and unsaved typing would be lost.
void TF_Titulo_Pagar_Detalhe::b_add_ocorrenciaClick()
{
    TQuery& titulo = MainTable;
    // A title being inserted is always saved, since the occurrence needs a stored title. One in
    // edit is saved only while it has no DATA_BAIXA.
    if ((titulo["DATA_BAIXA"].IsNull() && titulo.State() == DataSetState::Edit) ||
        titulo.State() == DataSetState::Insert)
        SalvaTitulo();
    F_Titulo_Pagar_Detalhe_Ocorrencia->NovoRegistro(Q_HistoricoOcorrencia);
    AtualizaTituloAposOcorrencia();
    // Reading the title again may leave it out of edit, while the user goes on working in the
    // editor.
    if (!Editando())
        titulo.Edit();
    Q_HistoricoOcorrencia.Reopen({{"SEQUENCIAL_TITULO_PAGAR", titulo["SEQUENCIAL_TITULO_PAGAR"].Value()}});
}

// Deletes the current occurrence once the user's right to delete, the right to its type and its
// link to logistics have been checked. BeforeDelete may still refuse it for its own reasons. The
// title is then read again, as after an addition.
void TF_Titulo_Pagar_Detalhe::b_del_ocorrenciaClick()
{
    TQuery& titulo = MainTable;
    TQuery& ocorrencia = Q_HistoricoOcorrencia;
    if (ocorrencia.IsEmpty())
        return;
    // A general right to delete occurrences, asked before the right to this one's type.
    if (SelectValue(sql::PermiteExcluirOcorrencia).AsInteger() == 0)
        Refuse("Usuário não possui permissão para excluir a Ocorrência !", Msg::Information);
    auto tipo = CriaQuery(sql::TipoOcorrencia, {{"ID", ocorrencia["ID_OCORRENCIA_PAGAR"].Value()}});
    if (!tipo.IsEmpty() && tipo["PERMISSAO"].AsInteger() == 0)
        Refuse("Operação não permitida! Usuário: \"" + UsuarioBanco() +
                   "\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!",
               Msg::Error);
    // As when adding, pending changes go to the database first, so that the later reading does not
    // overwrite them.
    if (titulo["DATA_BAIXA"].IsNull() && titulo.State() == DataSetState::Edit)
        SalvaTitulo();
    // An occurrence that came from logistics has to be deleted there, where the record that it
    // belongs to is kept.
    if (ocorrencia["ID_OCORRENCIA_LOGISTICA"].AsInteger() > 0)
        Refuse("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (" +
                   ocorrencia["ID_OCORRENCIA_LOGISTICA"].AsString() +
                   "). Por favor, efetue a exclusão pela tela de Ocorrência de Logística.",
               Msg::Information);
    if (ModoDevolucao()) {
        // As the return's saves write at once, so does its deletion.
        ExcluiJa(ocorrencia);
    } else {
        F_Titulo_Pagar_Detalhe_Ocorrencia->ExcluiRegistro(ocorrencia);
    }
    AtualizaTituloAposOcorrencia();
    if (!Editando())
        titulo.Edit();
    ocorrencia.Reopen({{"SEQUENCIAL_TITULO_PAGAR", titulo["SEQUENCIAL_TITULO_PAGAR"].Value()}});
}

// Brings the title in the editor in line with its stored row, without writing that row. For this
// it exchanges the title's update statement for a short while, fills in the fresh values and
// applies them. The exchange must be undone on every way out, or later saves of the title would
// not reach its table.
void TF_Titulo_Pagar_Detalhe::AtualizaTituloAposOcorrencia()
{
    TQuery& titulo = MainTable;
    // A copy of the text, taken before it is replaced below.
    const QString alteracao = titulo.UpdateObject.ModifySQL;
    // Runs when the method is left, by the early return or by an exception too. The statement is
    // restored first, so a failure in the reopening or in the controls cannot leave the substitute
    // in place.
    const Finally restaura([&] {
        titulo.UpdateObject.ModifySQL = alteracao;
        Q_Custo_Titulo_Pagar.Reopen({{"SEQUENCIAL_TITULO_PAGAR", titulo["SEQUENCIAL_TITULO_PAGAR"].Value()}});
        // A title that comes from an entry note keeps the state of its controls; the locking below
        // is for the others.
        if (DaNotaEntrada())
            return;
        // With an occurrence's changes taken in, origin, company, supplier, currency and the other
        // fields listed here are no longer open to change in this editor.
        for (TControl* travado : std::initializer_list<TControl*>{
                 &RG_Origem, &DBEdit20, &b_Empresa, &DBEdit15, &B_Especie, &DBEdit1, &DBDateEdit2, &DBDateEdit3,
                 &DBEdit4, &b_indice, &DBEdit7, &DBEdit2, &b_Fornecedor})
            travado->SetEnabled(false);
        // The tab of the notes follows the origin just read, by the same three origins as in
        // RG_OrigemChange.
        const bool comNota = IsOneOf(titulo["ORIGEM"].AsString(), {"M", "T", "A"});
        TabSheet6.SetTabVisible(comNota);
        Label32.SetVisible(comNota);
    });
    auto atual = CriaQuery(sql::TituloAtual, {{"CHAVE", titulo["SEQUENCIAL_TITULO_PAGAR"].Value()}});
    // Without a stored row there is nothing to take over; the clean-up above still runs.
    if (atual.IsEmpty())
        return;
    // The fields can be assigned only while the title is in edit. Columns that the editor's
    // dataset lacks or holds as read-only are passed over below.
    if (!Editando())
        titulo.Edit();
    // The row takes the database's values; the apply then writes only a mark in the scratch table, not the title.
    titulo.UpdateObject.ModifySQL = sql::MarcaReleitura;
    // Every column that the database may have changed, so that a later save writes none of them back stale.
    for (const TField* relido : atual.Fields())
        if (TField* campo = titulo.FindField(relido->FieldName()); campo && !campo->ReadOnly)
            *campo = relido->Value();
    // Applied and committed while the substitute statement is still in force, so that the values
    // just taken over do not stay pending for the next real save.
    titulo.ApplyUpdates();
    titulo.CommitUpdates();
}

// Adds an attachment to a title in edit or insert. A title being inserted is saved first, so that
// the attachment's key to it refers to a stored row; one in edit is not saved for this.
void TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick()
{
    TQuery& titulo = MainTable;
    if (!B_AdicionaAnexos.Enabled() || !Editando())
        return;
    if (ModoDevolucao()) {
        if (titulo.State() == DataSetState::Insert)
            Gravar(titulo);
        Q_TituloPagarAnexos.Insert();
        // NovoRegistro is given the dataset, but ShowModal is not, so in return mode the dialog
        // has to be told which one it edits.
        F_Titulo_Pagar_Detalhe_Anexos->MainTable = Q_TituloPagarAnexos;
        F_Titulo_Pagar_Detalhe_Anexos->ShowModal();
    } else {
        if (titulo.State() == DataSetState::Insert)
            SalvaTitulo();
        F_Titulo_Pagar_Detalhe_Anexos->NovoRegistro(Q_TituloPagarAnexos);
    }
    // The save or the dialog may have ended the title's edit; it is resumed unless
    // v_nota_entrada_fechado is set.
    if (!v_nota_entrada_fechado && !Editando())
        titulo.Edit();
    // Shows what is really stored, a cancelled dialog included, and through AfterOpen sets the
    // buttons again.
    Q_TituloPagarAnexos.Reopen({{"SEQUENCIAL_TITULO_PAGAR", titulo["SEQUENCIAL_TITULO_PAGAR"].Value()}});
}

// Changes the current attachment. The grids of the notes and their compensations call it as well
// on a double click, so the test of the button and of the empty dataset has to be made here.
void TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick()
{
    if (!B_ModificaAnexos.Enabled() || Q_TituloPagarAnexos.IsEmpty())
        return;
    if (MainTable->State() == DataSetState::Insert)
        SalvaTitulo();
    if (ModoDevolucao()) {
        // The row is put in edit by hand, because in this mode the dialog is only shown and does
        // not start the change itself.
        Q_TituloPagarAnexos.Edit();
        F_Titulo_Pagar_Detalhe_Anexos->MainTable = Q_TituloPagarAnexos;
        F_Titulo_Pagar_Detalhe_Anexos->ShowModal();
    } else {
        F_Titulo_Pagar_Detalhe_Anexos->AlteraRegistro(Q_TituloPagarAnexos);
    }
}

// Deletes the current attachment and reads the list again, which disables the buttons for changing
// and deleting once the last one is gone.
void TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick()
{
    if (!B_ExcluiAnexos.Enabled() || Q_TituloPagarAnexos.IsEmpty())
        return;
    if (ModoDevolucao()) {
        // As the return's saves write at once, so does its deletion.
        ExcluiJa(Q_TituloPagarAnexos);
    } else {
        F_Titulo_Pagar_Detalhe_Anexos->ExcluiRegistro(Q_TituloPagarAnexos);
    }
    Q_TituloPagarAnexos.Reopen({{"SEQUENCIAL_TITULO_PAGAR", MainTable["SEQUENCIAL_TITULO_PAGAR"].Value()}});
}

// Opens the current attachment. Its bytes are fetched only now, by its id, so the list does not
// have to carry the contents of every file; the name comes from the same row as the bytes.
void TF_Titulo_Pagar_Detalhe::AbreAnexo()
{
    if (Q_TituloPagarAnexos.IsEmpty())
        return;
    auto anexo = CriaQuery(sql::ArquivoAnexo, {{"ID", Q_TituloPagarAnexos["ID_TITULO_PAGAR_ANEXOS"].Value()}});
    AbreArquivoAnexo(anexo["NOME_ARQUIVO"].AsString(), anexo["ARQUIVO"].AsBytes());
}
