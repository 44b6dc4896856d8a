#include "finance/bancos/U_Banco_Detalhe.h"

#include "finance/bancos/U_Banco.h"
#include "finance/bancos/U_Detalhe_Banco_Cheque.h"

TF_Banco_Detalhe::TF_Banco_Detalhe() : TF_DetailGrid2("Detalhes do Banco")
{
    Arrange();
    FirstTabField = &DBE_Banco;

    Q_TipoCodBar.CachedUpdates = true;
    Q_HistConcBanco.CachedUpdates = true;
    Q_ProdutoFinanceiro.CachedUpdates = true;
    Q_ProdutoFinanceiro.UpdateObject = UpdateTable("TALVO_FIN.BANCO_PRODUTO_FINANCEIRO", {"ID_BANCO_PRODUTO_FINANCEIRO"},
                                                   {"ID_PRODUTO_FINANCEIRO", "CODIGO_BANCO"});
    Q_ProdutoFinanceiro.AfterInsert = {this, &TF_Banco_Detalhe::Q_ProdutoFinanceiroAfterInsert};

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
    const Variant banco = MainTable["CODIGO_BANCO"].IsNull() ? Variant(0) : MainTable["CODIGO_BANCO"].Value();
    for (TQuery* lista : {&Q_TipoCodBar, &Q_ProdutoFinanceiro, &Q_HistConcBanco})
        lista->Reopen({{"CODIGO_BANCO", banco}});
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
    if (!MainTable->Editing())
        return;
    const auto banco = BuscaCampos("TALVO_FIN.BANCO", "NOME, HOME_PAGE", "CODIGO_BANCO", MainTable["CODIGO_BANCO"].Value());
    MainTable["NOME"] = Variant();
    MainTable["HOME_PAGE"] = Variant();
    if (banco) {
        MainTable["NOME"] = (*banco)["NOME"];
        MainTable["HOME_PAGE"] = (*banco)["HOME_PAGE"];
    }
}

void TF_Banco_Detalhe::DBE_CodigoIspbKeyPress(QChar& key)
{
    if (!key.isDigit() && key != '\b')
        key = {};
}

void TF_Banco_Detalhe::AbrePosicaoCheque()
{
    const auto* botao = Sender();
    const std::pair<TButton*, PosicaoCheque> itens[] = {
        {&B_Valor, PosicaoCheque::Valor}, {&B_Extenso1, PosicaoCheque::Extenso1}, {&B_Extenso2, PosicaoCheque::Extenso2},
        {&B_Nominal, PosicaoCheque::Nominal}, {&B_Data, PosicaoCheque::Data}, {&B_Ano, PosicaoCheque::Ano},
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
    if (!MainTable->Editing())
        return;
    Grava();
    MainTable->Edit();
}

void TF_Banco_Detalhe::B_AdicionaProdutoClick()
{
    GravaBancoParaSubLista();
    const Variant produto =
        Pesquisar({.Sql = sql::PesquisaProdutoFinanceiro, .Values = {{"CODIGO_BANCO", MainTable["CODIGO_BANCO"].Value()}}});
    if (produto.IsNull())
        return;
    Q_ProdutoFinanceiro.Append();
    Q_ProdutoFinanceiro["ID_PRODUTO_FINANCEIRO"] = produto;
    Q_ProdutoFinanceiro["DESCRICAO"] =
        BuscaCampo("TALVO_FIN.PRODUTO_FINANCEIRO", "DESCRICAO", "ID_PRODUTO_FINANCEIRO", produto);
    EmTransacao([&] { Q_ProdutoFinanceiro.ApplyUpdates(); }, Q_ProdutoFinanceiro.Database());
    Q_ProdutoFinanceiro.CommitUpdates();
}

void TF_Banco_Detalhe::B_ExcluiProdutoClick()
{
    if (Q_ProdutoFinanceiro.IsEmpty() || !Confirm("Deseja excluir o registro ?"))
        return;
    Q_ProdutoFinanceiro.Delete();
    EmTransacao([&] { Q_ProdutoFinanceiro.ApplyUpdates(); }, Q_ProdutoFinanceiro.Database());
    Q_ProdutoFinanceiro.CommitUpdates();
}

void TF_Banco_Detalhe::Q_ProdutoFinanceiroAfterInsert()
{
    Q_ProdutoFinanceiro["ID_BANCO_PRODUTO_FINANCEIRO"] = ProximoSequencial("TALVO_FIN.SQ_BANCO_PRODUTO_FINANCEIRO");
    Q_ProdutoFinanceiro["CODIGO_BANCO"] = F_Banco->Q_Banco["CODIGO_BANCO"].Value();
}
