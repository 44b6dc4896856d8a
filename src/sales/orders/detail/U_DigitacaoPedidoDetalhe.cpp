#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"

void LiberaCampo(TControl& edit, TControl& button, bool livre)
{
    edit.SetEnabled(livre);
    button.SetEnabled(livre);
}

TF_DigitacaoPedidoDetalhe::TF_DigitacaoPedidoDetalhe() : TF_DetailGrid5("Detalhe Pedido")
{
    Arrange();
    LigaItens();
    LigaAcoes();
    LigaMix();
    LigaLimites();
    LigaCartao();
    LigaDistribuicao();
}

NamedValues TF_DigitacaoPedidoDetalhe::DoPedido(std::initializer_list<const char*> colunas) const
{
    NamedValues valores;
    for (const char* coluna : colunas)
        valores.push_back({coluna, MainTable[coluna]});
    return valores;
}

void TF_DigitacaoPedidoDetalhe::FormShow()
{
    TF_DetailGrid5::FormShow();
    ReabreItens();
}
void TF_DigitacaoPedidoDetalhe::FormActivate()
{
    TF_DetailGrid5::FormActivate();
}
void TF_DigitacaoPedidoDetalhe::B_GravaClick()
{
    TF_DetailGrid5::B_GravaClick();
}
void TF_DigitacaoPedidoDetalhe::B_NovoClick()
{
    TF_DetailGrid5::B_NovoClick();
}
void TF_DigitacaoPedidoDetalhe::B_SairClick()
{
    TF_DetailGrid5::B_SairClick();
}
void TF_DigitacaoPedidoDetalhe::FormCloseQuery(bool& canClose)
{
    TF_DetailGrid5::FormCloseQuery(canClose);
}
void TF_DigitacaoPedidoDetalhe::FormClose(CloseAction& action)
{
    TF_DetailGrid5::FormClose(action);
}
void TF_DigitacaoPedidoDetalhe::IncluiItemSeCompleto()
{
    Unavailable("IncluiItemSeCompleto");
}
void TF_DigitacaoPedidoDetalhe::FocaCabecalho()
{
    Unavailable("FocaCabecalho");
}
void TF_DigitacaoPedidoDetalhe::HabilitaAgenteCliente(bool)
{
    Unavailable("HabilitaAgenteCliente");
}
void TF_DigitacaoPedidoDetalhe::ReabreCliente()
{
    Unavailable("ReabreCliente");
}
void TF_DigitacaoPedidoDetalhe::AtualizaSituacaoCliente()
{
    Unavailable("AtualizaSituacaoCliente");
}
void TF_DigitacaoPedidoDetalhe::ReabreCategoria()
{
    Unavailable("ReabreCategoria");
}
QString TF_DigitacaoPedidoDetalhe::alimentaSqlTabelaPreco(const QString&)
{
    Unavailable("alimentaSqlTabelaPreco");
}
bool TF_DigitacaoPedidoDetalhe::ValidaTabelaPreco()
{
    Unavailable("ValidaTabelaPreco");
}
qint64 TF_DigitacaoPedidoDetalhe::QuantidadeItensPedido(const Variant&)
{
    Unavailable("QuantidadeItensPedido");
}
void TF_DigitacaoPedidoDetalhe::HabilitaCondicaoPagamento()
{
    Unavailable("HabilitaCondicaoPagamento");
}
void TF_DigitacaoPedidoDetalhe::Visualiza_Descontos()
{
    Unavailable("Visualiza_Descontos");
}
void TF_DigitacaoPedidoDetalhe::GravaCabecalho()
{
    Unavailable("GravaCabecalho");
}
void TF_DigitacaoPedidoDetalhe::GravaOuCancelaCabecalho()
{
    Unavailable("GravaOuCancelaCabecalho");
}
bool TF_DigitacaoPedidoDetalhe::alterarPedido()
{
    Unavailable("alterarPedido");
}
bool TF_DigitacaoPedidoDetalhe::ativaConsultaSEFAZ(const Variant&)
{
    Unavailable("ativaConsultaSEFAZ");
}
