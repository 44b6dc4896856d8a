/*
 * Maintains a bar-code type and its pieces, and copies a type to another bank. TF_TipoCodBar keeps
 * the pieces in Q_Config_Boleto and passes that query to TF_Config_Boleto, which edits one row of
 * it. A piece points to its type by ID_TIPO_CODBAR, so a type being edited is saved before a piece
 * is added or changed. ColunaDaModalidade checks a piece's column name twice, on leaving the field
 * and before the post. The copy bypasses these forms and inserts by SQL in one transaction.
 */
#include "finance/bancos/U_TipoCodBar.h"

#include "finance/bancos/U_Banco_Detalhe.h"

using sql = U_TipoCodBar_sql;

TF_TipoCodBar::TF_TipoCodBar() : TF_DetailGrid2("Tipo de CodBar")
{
    Arrange();
    FirstTabField = &DBE_Descricao;
    // The dialog is created along with this form because ChamaCadastroConfigBoleto dereferences
    // F_Config_Boleto without a check.
    F_Config_Boleto.Create(*this);

    Q_Config_Boleto.CachedUpdates = true;
    // SEQUENCIAL_CONFIG_BOLETO is the key of the row; the second list holds the other columns to
    // write. DESCRICAO_TIPO, by which the grid groups, is not among them.
    Q_Config_Boleto.UpdateObject = UpdateTable(
        "TALVO_FIN.CONFIG_BOLETO", {"SEQUENCIAL_CONFIG_BOLETO"},
        {"ID_TIPO_CODBAR", "TIPO", "ORDEM", "NOME_CAMPO", "DESCRICAO", "POSICAO", "TAMANHO", "CODIGO_BANCO"});
    Q_Config_Boleto.AfterInsert = {this, &TF_TipoCodBar::Q_Config_BoletoAfterInsert};
    Q_Config_Boleto.BeforePost = {this, &TF_TipoCodBar::Q_Config_BoletoBeforePost};
    for (TButton* botao : {&B_Adiciona, &B_Modifica, &B_Exclui})
        botao->OnClick = {this, &TF_TipoCodBar::ChamaCadastroConfigBoleto};
    DBG_Config_Boleto.OnDblClick = [this] { B_Modifica.Click(); };
}

void TF_TipoCodBar::FormShow()
{
    TF_DetailGrid2::FormShow();
    Q_Config_Boleto.Reopen({{"ID_TIPO_CODBAR", MainTable["ID_TIPO_CODBAR"].Value()}});
    if (!Q_Config_Boleto.IsEmpty())
        DBG_Config_Boleto.ExpandAll();
}

void TF_TipoCodBar::ChamaCadastroConfigBoleto()
{
    const auto* botao = Sender();
    TF_Config_Boleto& dialogo = *F_Config_Boleto;
    // Removal takes its own path: the type is not saved first and the pieces are not read again.
    // The type ends up in edit state even when there was no piece to remove.
    if (botao == &B_Exclui) {
        if (!Q_Config_Boleto.IsEmpty())
            dialogo.ExcluiRegistro(Q_Config_Boleto);
        if (!MainTable->Editing())
            MainTable->Edit();
        return;
    }
    // Pending changes of the type are stored first, so that the piece refers to a stored type.
    // Grava may end the edit, hence the second test, which opens it again.
    if (MainTable->Editing())
        Grava();
    if (!MainTable->Editing())
        MainTable->Edit();
    // The key is read before the dialog opens because Reopen loses the current row. After an
    // addition the cursor therefore goes back to the piece that was current before; with no pieces
    // the key is null and the search is skipped.
    const Variant atual = Q_Config_Boleto["SEQUENCIAL_CONFIG_BOLETO"].Value();
    if (botao == &B_Adiciona)
        dialogo.NovoRegistro(Q_Config_Boleto);
    else if (!Q_Config_Boleto.IsEmpty())
        dialogo.AlteraRegistro(Q_Config_Boleto);
    Q_Config_Boleto.Reopen({{"ID_TIPO_CODBAR", MainTable["ID_TIPO_CODBAR"].Value()}});
    if (!atual.IsNull())
        Q_Config_Boleto.Locate({{"SEQUENCIAL_CONFIG_BOLETO", atual}});
}

void TF_TipoCodBar::Q_Config_BoletoAfterInsert()
{
    const Variant tipo = MainTable["ID_TIPO_CODBAR"].Value();
    // The key is drawn at insert time, so the new piece already has its number while it is being
    // edited.
    Q_Config_Boleto["SEQUENCIAL_CONFIG_BOLETO"] = ProximoSequencial("TALVO_FIN.SQ_CONFIG_BOLETO");
    Q_Config_Boleto["ID_TIPO_CODBAR"] = tipo;
    Q_Config_Boleto["TIPO"] = 0;
    // The next order is asked for kind 0, the same kind that the line above gives the new piece.
    Q_Config_Boleto["ORDEM"] = SelectValue(sql::ProximaOrdem, {{"ID_TIPO_CODBAR", tipo}, {"TIPO", 0}});
}

bool ColunaDaModalidade(const Variant& nome)
{
    // A catalogue that cannot be read says so in the database's words: it is no answer on the name.
    return !SelectValue(sql::ColunaModalidade, {{"NOME_CAMPO", nome.AsString()}}).IsNull();
}

void TF_TipoCodBar::Q_Config_BoletoBeforePost()
{
    // An empty name, which DBE_CampoExit lets pass, is looked up here like any other.
    if (!ColunaDaModalidade(Q_Config_Boleto["NOME_CAMPO"].Value()))
        Refuse("Nome de Campo Inválido!", Msg::Error);
}

TF_Config_Boleto::TF_Config_Boleto() : TF_DetailGrid2("Detalhes Pagamento Eletrônico")
{
    Arrange();
    FirstTabField = &DBE_Campo;
    LigaPesquisa(DBE_Campo, B_Campo, [this] {
        DBE_Campo.SetFocus();
        return Pesquisar({.Sql = sql::PesquisaColunaModalidade, .Style = pgSingle});
    });
    DBE_Campo.OnExit = {this, &TF_Config_Boleto::DBE_CampoExit};
}

void TF_Config_Boleto::DBE_CampoExit()
{
    const Variant nome = MainTable["NOME_CAMPO"].Value();
    if (nome.IsNull() || nome.AsString().isEmpty())
        return;
    if (!ColunaDaModalidade(nome))
        Refuse("Nome de Campo Inválido!", DBE_Campo, Msg::Error);
    // The name is proposed as description only for a new piece without one. On an existing piece,
    // a description that was cleared on purpose stays blank.
    if (MainTable->Inserting() && IsBlank(MainTable["DESCRICAO"].AsString()))
        MainTable["DESCRICAO"] = nome;
}

TF_Copia_Config_Boleto::TF_Copia_Config_Boleto() : TFilter("Copiar Configuração do Boleto de um Banco para Outro")
{
    Arrange();
    LigaPesquisa(E_BancoDestino, B_BancoDestino, {.Sql = sql::PesquisaBanco, .ResultField = 2});
    E_BancoDestino.OnExit = {this, &TF_Copia_Config_Boleto::E_BancoDestinoExit};
}

void TF_Copia_Config_Boleto::E_BancoDestinoExit()
{
    // Zero counts as no bank: the label is cleared without a lookup.
    L_NomeBancoDestino.SetCaption(
        E_BancoDestino.AsInteger() == 0
            ? QString()
            : BuscaCampo("TALVO_FIN.BANCO", "NOME", "CODIGO_BANCO", E_BancoDestino.AsInteger()).AsString());
}

void TF_Copia_Config_Boleto::B_OKClick()
{
    const qint64 destino = E_BancoDestino.AsInteger();
    // The destination is checked before the transaction starts, so a wrong bank number leaves the
    // dialog open with nothing written.
    if (BuscaCampo("TALVO_FIN.BANCO", "CODIGO_BANCO", "CODIGO_BANCO", destino).IsNull())
        Refuse("Banco Destino informado (" + E_BancoDestino.Text() + ") não encontrado !\nInforme um Banco válido!",
               E_BancoDestino, Msg::Warning, ".:: Advertência ::.");
    try {
        EmTransacao([&] {
            const auto origem = CriaQuery(sql::TipoOrigem, {{"ID_TIPO_CODBAR", idTipoCodBarOrigem}});
            // Without an origin row nothing is inserted, and the method goes on to close the
            // dialog as after a copy.
            if (origem.IsEmpty())
                return;
            // This number is drawn once and shared by the new type and its pieces, while each
            // piece gets its own key from the other sequence. A type with three pieces gives four
            // inserts: one type and three pieces, all with the same ID_TIPO_CODBAR.
            const qint64 novo = ProximoSequencial("TALVO_FIN.SQ_TIPO_CODBAR");
            ExecSQL(sql::InsereTipoCopiado,
                    {{"ID_TIPO_CODBAR", novo}, {"CODIGO_BANCO", destino}, {"DESCRICAO", origem["DESCRICAO"].Value()}});
            for (TDataSet& posicao : CriaQuery(sql::PosicoesOrigem, {{"ID_TIPO_CODBAR", idTipoCodBarOrigem}}))
                ExecSQL(sql::InserePosicaoCopiada,
                        {{"SEQUENCIAL_CONFIG_BOLETO", ProximoSequencial("TALVO_FIN.SQ_CONFIG_BOLETO")},
                         {"ID_TIPO_CODBAR", novo},
                         {"CODIGO_BANCO", destino},
                         {"ORDEM", posicao["ORDEM"].Value()},
                         {"DESCRICAO", posicao["DESCRICAO"].Value()},
                         {"NOME_CAMPO", posicao["NOME_CAMPO"].Value()},
                         {"POSICAO", posicao["POSICAO"].Value()},
                         {"TAMANHO", posicao["TAMANHO"].Value()},
                         {"TIPO", posicao["TIPO"].Value()}});
        });
    } catch (const EAbort&) {
        // An abort goes on to the caller without the warning below, and without closing the dialog
        // here.
        throw;
    } catch (const std::exception& erro) {
        // The copy was rolled back; the dialog closes all the same, and the tab lists the types as they are.
        Warn(QString("Problemas ao Copiar Tipo. Processo Cancelado!\n\n") + erro.what(), ".:: Advertência ::.");
        TFilter::B_CancelaClick();
        return;
    }
    TFilter::B_OKClick();
}
