#include "sales/orders/list/U_DigitacaoPedido.h"

#include "sales/orders/list/U_DigitacaoPedido_cabecalho.sql.h"

using cabecalho = U_DigitacaoPedido_cabecalho_sql;

TF_DigitacaoPedido::TF_DigitacaoPedido() : TF_EntryGrid5("Digitação Pedido Venda", cabecalho::MainTable)
{
    LigaCabecalho();

    Q_Empresa.SetSQL(cabecalho::Q_Empresa);
    Q_Empresa.AfterScroll = [this] {
        ProcessoSimplificadoExpedicaoManual = Q_Empresa["EXPEDICAO_MANUAL_SIMPLIFICADA"].AsInteger() == 1;
    };
    Q_Empresa.Open();
    ComboEmpresa.SetKeyValue(EmpresaAtual());

    Q_VerificaPermissao.SetSQL(cabecalho::Q_VerificaPermissao);
    BuscaPermissaoUsuario();
    Q_Parametros.SetSQL(cabecalho::Q_Parametros);
    Q_Parametros.Reopen({{"CODIGO_EMPRESA", Q_Empresa["CODIGO_EMPRESA"]}});
    vFiltro_digitacao_pedido = Q_Parametros["FILTRO_DIGITACAO_PEDIDO"].AsString();
    vGerarRomaneioPedido = LeConfiguracao("GERAR_ROMANEIO_PEDIDO").AsInteger();
}

void TF_DigitacaoPedido::BuscaPermissaoUsuario()
{
    Q_VerificaPermissao.Reopen({{"USUARIO", UsuarioBanco()}});
}

void TF_DigitacaoPedido::MainTableAfterOpen()
{
    TF_EntryGrid5::MainTableAfterOpen();
}

QString TF_DigitacaoPedido::EqpVenda() const
{
    return "0";
}

QString TF_DigitacaoPedido::RegVenda() const
{
    return "0";
}

void TF_DigitacaoPedido::ConsultaClienteNotaRemessaSituacaoSEFAZ()
{
    Unavailable("ConsultaClienteNotaRemessaSituacaoSEFAZ");
}
