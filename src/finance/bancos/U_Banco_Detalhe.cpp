/*
 * Runs the editing of one bank together with its bar-code types, statement histories and financial
 * products. Showing the form reopens the three sub-lists by the bank's code and decides whether
 * the bank's identification may change. Adding to a sub-list first saves a pending bank, and the
 * list's AfterInsert handler then gives the new row its key and the bank's code. That code is read
 * from the list form F_Banco, which must therefore exist before a row is inserted. Product changes
 * are written to the database here, in a transaction of their own.
 */
#include "finance/bancos/U_Banco_Detalhe.h"

#include "finance/bancos/U_Banco.h"
#include "finance/bancos/U_Banco_Detalhe_Extrato_Bancario.h"
#include "finance/bancos/U_Detalhe_Banco_Cheque.h"
#include "finance/bancos/U_TipoCodBar.h"

TF_Banco_Detalhe::TF_Banco_Detalhe() : TF_DetailGrid2("Detalhes do Banco")
{
    Arrange();
    FirstTabField = &DBE_Banco;

    Q_TipoCodBar.CachedUpdates = true;
    Q_HistConcBanco.CachedUpdates = true;
    Q_ProdutoFinanceiro.CachedUpdates = true;
    // DESCRICAO is not among the written columns: the list carries it for display, while the table
    // stores the product's id.
    Q_ProdutoFinanceiro.UpdateObject =
        UpdateTable("TALVO_FIN.BANCO_PRODUTO_FINANCEIRO", {"ID_BANCO_PRODUTO_FINANCEIRO"},
                    {"ID_PRODUTO_FINANCEIRO", "CODIGO_BANCO"});
    Q_ProdutoFinanceiro.AfterInsert = {this, &TF_Banco_Detalhe::Q_ProdutoFinanceiroAfterInsert};
    Q_HistConcBanco.UpdateObject =
        UpdateTable("TALVO_FIN.HISTORICO_CONCILIACAO_EXTRATO", {"ID_HISTOR_CONCILIACAO_EXTRATO"},
                    {"CODIGO_BANCO", "HISTORICO_CORRESPONDENTE", "CODIGO_HISTORICO_BANCARIO",
                     "CODIGO_HISTORICO_BANCARIO_DEB", "FORMA_BUSCA_HIST_BANCARIO", "ATUALIZA_EXTRATO"});
    Q_HistConcBanco.AfterInsert = {this, &TF_Banco_Detalhe::Q_HistConcBancoAfterInsert};
    Q_HistConcBanco.BeforePost = {this, &TF_Banco_Detalhe::Q_HistConcBancoBeforePost};
    F_Banco_Detalhe_Extrato_Bancario.Create(*this);

    Q_TipoCodBar.UpdateObject =
        UpdateTable("TALVO_FIN.TIPO_CODBAR", {"ID_TIPO_CODBAR"}, {"CODIGO_BANCO", "DESCRICAO", "CODIGO_BARRA_PADRAO"});
    Q_TipoCodBar.AfterInsert = {this, &TF_Banco_Detalhe::Q_TipoCodBarAfterInsert};
    Q_TipoCodBar.BeforePost = {this, &TF_Banco_Detalhe::Q_TipoCodBarBeforePost};
    F_TipoCodBar.Create(*this);
    B_AdicionaTipo.OnClick = {this, &TF_Banco_Detalhe::ChamaTipoCodBar};
    B_ModificaTipo.OnClick = {this, &TF_Banco_Detalhe::ChamaTipoCodBar};
    B_ExcluiTipo.OnClick = {this, &TF_Banco_Detalhe::B_ExcluiTipoClick};
    B_CopiaTipo.OnClick = {this, &TF_Banco_Detalhe::B_CopiaTipoClick};
    // This menu item is not bound to its button where it is declared, so it checks here that the
    // button can be used before clicking it.
    CopiaTipo1.OnClick = [this] {
        if (B_CopiaTipo.Usable())
            B_CopiaTipo.Click();
    };
    DBG_TipoCodBar.SetPopupMenu(&PopupTipoCodBar);
    DBG_TipoCodBar.OnDblClick = [this] { B_ModificaTipo.Click(); };
    DBG_TipoCodBar.OnTitleClick = [this](GridColumn& coluna) { OrdenaPorTitulo(Q_TipoCodBar, coluna.FieldName()); };
    // A selected row is left in its selection colour, so the standard type shows its mark while
    // another row is selected.
    DBG_TipoCodBar.OnDrawCell = [](GridCell& cell) {
        if (!cell.selected && cell["CODIGO_BARRA_PADRAO"] == 1)
            cell.color = Color::Blue;
    };
    for (TButton* botao : {&B_AdicionaHistorico, &B_ModificaHistorico, &B_ExcluiHistorico})
        botao->OnClick = {this, &TF_Banco_Detalhe::ChamaHistorico};
    DBG_HistConcBanco.SetPopupMenu(&PopupHistorico);
    DBG_HistConcBanco.OnDblClick = [this] { B_ModificaHistorico.Click(); };
    DBG_HistConcBanco.OnTitleClick = [this](GridColumn& coluna) {
        OrdenaPorTitulo(Q_HistConcBanco, coluna.FieldName());
    };

    DBE_Banco.OnExit = {this, &TF_Banco_Detalhe::DBE_BancoExit};
    DBE_CodigoIspb.OnKeyPress = {this, &TF_Banco_Detalhe::DBE_CodigoIspbKeyPress};
    for (TButton* botao : {&B_Valor, &B_Extenso1, &B_Extenso2, &B_Nominal, &B_Data, &B_Ano, &B_Vencimento})
        botao->OnClick = {this, &TF_Banco_Detalhe::AbrePosicaoCheque};
    B_AdicionaProduto.OnClick = {this, &TF_Banco_Detalhe::B_AdicionaProdutoClick};
    B_ExcluiProduto.OnClick = {this, &TF_Banco_Detalhe::B_ExcluiProdutoClick};
}

void TF_Banco_Detalhe::FormShow()
{
    TF_DetailGrid2::FormShow();
    // A new bank has no code yet; 0 takes its place, so the sub-lists still open with a value for
    // their parameter.
    const Variant banco = MainTable["CODIGO_BANCO"].IsNull() ? Variant(0) : MainTable["CODIGO_BANCO"].Value();
    for (TQuery* lista : {&Q_TipoCodBar, &Q_ProdutoFinanceiro, &Q_HistConcBanco})
        lista->Reopen({{"CODIGO_BANCO", banco}});
    // A bank being inserted can have its identification changed, and the query is then skipped. A
    // stored bank with approved settings gets its code, name and correspondent flag locked.
    HabilitaIdentificacaoBanco(MainTable->Inserting() || !BancoPossuiHomologacao(banco));
}

bool TF_Banco_Detalhe::BancoPossuiHomologacao(const Variant& codigoBanco)
{
    return !CriaQuery(sql::BancoPossuiHomologacao, {{"CODIGO_BANCO", codigoBanco}}).IsEmpty();
}

void TF_Banco_Detalhe::HabilitaIdentificacaoBanco(bool habilita)
{
    HabilitaCampo(DBE_Banco, habilita);
    HabilitaCampo(DBE_Nome, habilita);
    DBCK_Correspondente.SetEnabled(habilita);
}

void TF_Banco_Detalhe::DBE_BancoExit()
{
    // Leaving the field while the bank is merely being viewed must not write to the row.
    if (!MainTable->Editing())
        return;
    const auto banco =
        BuscaCampos("TALVO_FIN.BANCO", "NOME, HOME_PAGE", "CODIGO_BANCO", MainTable["CODIGO_BANCO"].Value());
    // Cleared first, so that a code not found in the register does not keep the name and page of
    // the code typed before.
    MainTable["NOME"] = Variant();
    MainTable["HOME_PAGE"] = Variant();
    if (banco) {
        MainTable["NOME"] = (*banco)["NOME"];
        MainTable["HOME_PAGE"] = (*banco)["HOME_PAGE"];
    }
}

void TF_Banco_Detalhe::DBE_CodigoIspbKeyPress(QChar& key)
{
    AceitaSoDigitos(key);
}

// The seven position buttons share this handler, and the address of the clicked one picks the
// position: B_Ano, for instance, opens the dialog with PosicaoCheque::Ano.
void TF_Banco_Detalhe::AbrePosicaoCheque()
{
    const auto* botao = Sender();
    const std::pair<TButton*, PosicaoCheque> itens[] = {
        {&B_Valor, PosicaoCheque::Valor},
        {&B_Extenso1, PosicaoCheque::Extenso1},
        {&B_Extenso2, PosicaoCheque::Extenso2},
        {&B_Nominal, PosicaoCheque::Nominal},
        {&B_Data, PosicaoCheque::Data},
        {&B_Ano, PosicaoCheque::Ano},
        {&B_Vencimento, PosicaoCheque::Vencimento},
    };
    for (const auto& [item, posicao] : itens)
        if (item == botao) {
            TF_Detalhe_Banco_Cheque dialogo(posicao);
            dialogo.ShowModal();
        }
}

void TF_Banco_Detalhe::GravaBancoParaSubLista()
{
    // Without a pending edit there is nothing to save, and the bank is not put into edit state.
    if (!MainTable->Editing())
        return;
    Grava();
    MainTable->Edit();
}

namespace {

/// A product's addition or removal is written at once; one that the database refuses is taken back from the list,
/// which then shows what is stored, and no later write carries it out unasked.
void GravaProdutos(TQuery& produtos)
{
    try {
        EmTransacao([&] { produtos.ApplyUpdates(); }, produtos.Database());
    } catch (...) {
        produtos.CancelUpdates();
        throw;
    }
    // Reached once the transaction has succeeded; it clears the cached changes so that the next
    // call does not apply them again.
    produtos.CommitUpdates();
}

} // namespace

void TF_Banco_Detalhe::B_AdicionaProdutoClick()
{
    // The product row refers to the bank by its code, so a bank just typed has to be stored first.
    // It stays stored even when the search below is cancelled.
    GravaBancoParaSubLista();
    const Variant produto = Pesquisar(
        {.Sql = sql::PesquisaProdutoFinanceiro, .Values = {{"CODIGO_BANCO", MainTable["CODIGO_BANCO"].Value()}}});
    if (produto.IsNull())
        return;
    // Append fires Q_ProdutoFinanceiroAfterInsert, which fills in the key and the bank, so what is
    // left to set is the chosen product.
    Q_ProdutoFinanceiro.Append();
    Q_ProdutoFinanceiro["ID_PRODUTO_FINANCEIRO"] = produto;
    Q_ProdutoFinanceiro["DESCRICAO"] =
        BuscaCampo("TALVO_FIN.PRODUTO_FINANCEIRO", "DESCRICAO", "ID_PRODUTO_FINANCEIRO", produto);
    GravaProdutos(Q_ProdutoFinanceiro);
}

void TF_Banco_Detalhe::B_ExcluiProdutoClick()
{
    if (Q_ProdutoFinanceiro.IsEmpty() || !Confirm("Deseja excluir o registro ?"))
        return;
    Q_ProdutoFinanceiro.Delete();
    GravaProdutos(Q_ProdutoFinanceiro);
}

void TF_Banco_Detalhe::Q_ProdutoFinanceiroAfterInsert()
{
    Q_ProdutoFinanceiro["ID_BANCO_PRODUTO_FINANCEIRO"] = ProximoSequencial("TALVO_FIN.SQ_BANCO_PRODUTO_FINANCEIRO");
    Q_ProdutoFinanceiro["CODIGO_BANCO"] = F_Banco->Q_Banco["CODIGO_BANCO"].Value();
}

// Sender tells which of the three buttons was clicked. Adding works on an empty list; changing and
// deleting do nothing there, although a pending bank has already been saved by then.
void TF_Banco_Detalhe::ChamaHistorico()
{
    const auto* botao = Sender();
    GravaBancoParaSubLista();
    TF_Banco_Detalhe_Extrato_Bancario& dialogo = *F_Banco_Detalhe_Extrato_Bancario;
    if (botao == &B_AdicionaHistorico)
        dialogo.NovoRegistro(Q_HistConcBanco);
    else if (botao == &B_ModificaHistorico && !Q_HistConcBanco.IsEmpty())
        dialogo.AlteraRegistro(Q_HistConcBanco);
    else if (botao == &B_ExcluiHistorico && !Q_HistConcBanco.IsEmpty())
        dialogo.ExcluiRegistro(Q_HistConcBanco);
}

void TF_Banco_Detalhe::Q_HistConcBancoAfterInsert()
{
    Q_HistConcBanco["ID_HISTOR_CONCILIACAO_EXTRATO"] = ProximoSequencial("TALVO_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO");
    Q_HistConcBanco["CODIGO_BANCO"] = F_Banco->Q_Banco["CODIGO_BANCO"].Value();
    Q_HistConcBanco["ATUALIZA_EXTRATO"] = 1;
    Q_HistConcBanco["FORMA_BUSCA_HIST_BANCARIO"] = 0;
}

void TF_Banco_Detalhe::Q_HistConcBancoBeforePost()
{
    if (IsBlank(Q_HistConcBanco["HISTORICO_CORRESPONDENTE"].AsString()))
        Refuse("Campo descrição precisa ser preenchido.", Msg::Information);
}

// Unlike GravaBancoParaSubLista, this also puts a bank that was merely being viewed into edit
// state, so the dialog opens over a bank in edit. On an empty list, the modify button stops after
// that.
void TF_Banco_Detalhe::ChamaTipoCodBar()
{
    const auto* botao = Sender();
    if (MainTable->Editing())
        Grava();
    if (!MainTable->Editing())
        MainTable->Edit();
    TF_TipoCodBar& dialogo = *F_TipoCodBar;
    if (botao == &B_AdicionaTipo)
        dialogo.NovoRegistro(Q_TipoCodBar);
    else if (!Q_TipoCodBar.IsEmpty())
        dialogo.AlteraRegistro(Q_TipoCodBar);
}

void TF_Banco_Detalhe::B_ExcluiTipoClick()
{
    if (!Q_TipoCodBar.Active() || Q_TipoCodBar.IsEmpty())
        Refuse("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!", Msg::Warning, ".:: Advertência ::.");
    const Variant tipo = Q_TipoCodBar["ID_TIPO_CODBAR"].Value();
    // COUNT gives a row even without matches, so a type without positions yields 0 here.
    const Variant posicoes = BuscaCampo("TALVO_FIN.CONFIG_BOLETO", "COUNT(1)", "ID_TIPO_CODBAR", tipo);
    if (posicoes.AsInteger() > 0) {
        // An answer other than Yes leaves both the type and its positions as they are.
        if (MessageDlg(
                "Existem registros de campos para esse tipo de CodBar.\nDeseja excluir eles para poder continuar?",
                Msg::Confirmation, Answers::YesNo, ".:: Confirmação ::.") != Answer::Yes)
            return;
        // The positions refer to the type by ID_TIPO_CODBAR, so they are removed before the type
        // itself.
        ExecSQL(U_TipoCodBar_sql::ExcluiPosicoesTipo, {{"ID_TIPO_CODBAR", tipo}});
    }
    F_TipoCodBar->ExcluiRegistro(Q_TipoCodBar);
    if (!MainTable->Editing())
        MainTable->Edit();
}

void TF_Banco_Detalhe::B_CopiaTipoClick()
{
    if (!Q_TipoCodBar.Active() || Q_TipoCodBar.IsEmpty())
        Refuse("Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!", Msg::Warning, ".:: Advertência ::.");
    const Variant atual = Q_TipoCodBar["ID_TIPO_CODBAR"].Value();
    {
        TF_Copia_Config_Boleto copia;
        copia.idTipoCodBarOrigem = atual.AsFloat();
        copia.L_BancoOrigem.SetCaption(MainTable["CODIGO_BANCO"].AsString() + " - " + MainTable["NOME"].AsString());
        copia.L_TipoCodBarOrigem.SetCaption(atual.AsString() + " - " + Q_TipoCodBar["DESCRICAO"].AsString());
        copia.ShowModal();
    }
    // Reads again what the copy may have added to this bank, then puts the cursor back on the type
    // remembered in atual.
    Q_TipoCodBar.Reopen({{"CODIGO_BANCO", MainTable["CODIGO_BANCO"].Value()}});
    Q_TipoCodBar.Locate({{"ID_TIPO_CODBAR", atual}});
}

void TF_Banco_Detalhe::Q_TipoCodBarAfterInsert()
{
    Q_TipoCodBar["ID_TIPO_CODBAR"] = ProximoSequencial("TALVO_FIN.SQ_TIPO_CODBAR");
    Q_TipoCodBar["CODIGO_BANCO"] = F_Banco->Q_Banco["CODIGO_BANCO"].Value();
    // A new type starts as not standard, so it can be posted beside the bank's standard type
    // unless the user marks it.
    Q_TipoCodBar["CODIGO_BARRA_PADRAO"] = 0;
}

void TF_Banco_Detalhe::Q_TipoCodBarBeforePost()
{
    const bool padrao = Q_TipoCodBar["CODIGO_BARRA_PADRAO"].AsInteger() == 1;
    const bool existeOutroPadrao = !SelectValue(U_TipoCodBar_sql::ExisteTipoCodBarPadrao,
                                                {{"CODIGO_BANCO", Q_TipoCodBar["CODIGO_BANCO"].Value()},
                                                 {"ID_TIPO_CODBAR", Q_TipoCodBar["ID_TIPO_CODBAR"].Value()}})
                                        .IsNull();
    // Both conditions must hold: with CODIGO_BARRA_PADRAO at 1 and another standard type found,
    // the post is refused; with 0 it goes through even when the bank already has a standard type.
    if (padrao && existeOutroPadrao)
        Refuse("Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco.",
               Msg::Information, ".:: Informação ::.");
}
