/*
 * Sets up the sales order list and loads the items of the orders it shows. The constructor wires
 * queries, grid, rights and buttons; FormShow then resets the filters and reads the settings a
 * shown list needs. When MainTable opens, MainTableAfterOpen formats its amounts and fetches the
 * items of the listed orders with one query. Moving to another row of Q_Empresa adapts captions
 * and production fields to that company.
 */
#include "sales/orders/list/U_DigitacaoPedido.h"

#include "sales/invoicing/U_SEFAZ.h"

#include "sales/orders/list/U_DigitacaoPedido.sql.h"
#include "sales/orders/list/U_DigitacaoPedido_cabecalho.sql.h"

using cabecalho = U_DigitacaoPedido_cabecalho_sql;
using sql = U_DigitacaoPedido_sql;

TF_DigitacaoPedido::TF_DigitacaoPedido() : TF_EntryGrid5("Digitação Pedido Venda", cabecalho::MainTable)
{
    Arrange();
    SetGrid(grd_Pedido);
    LigaCabecalho();
    LigaGravacao();

    Q_ItemPedido.SetSQL(sql::Q_ItemPedido);
    // Company and index come from the current header row at opening time, so a caller passes only
    // SEQUENCIAL_PEDIDO.
    Q_ItemPedido.BeforeOpen = [this] {
        Q_ItemPedido.Param("CODIGO_EMPRESA") = MainTable["CODIGO_EMPRESA"].Value();
        Q_ItemPedido.Param("CODIGO_INDICE") = MainTable["CODIGO_INDICE"].Value();
    };
    SqlItemPedido = Q_ItemPedido.SQL();
    Q_Funcionario.SetSQL(sql::Q_Funcionario);

    Q_Empresa.SetSQL(cabecalho::Q_Empresa);
    // Assigned before Open, so that a scroll raised by the opening itself already finds its
    // handler.
    Q_Empresa.AfterScroll = {this, &TF_DigitacaoPedido::Q_EmpresaAfterScroll};
    Q_Empresa.Open();
    ComboEmpresa.SetKeyValue(EmpresaAtual());

    Q_VerificaPermissao.SetSQL(cabecalho::Q_VerificaPermissao);
    BuscaPermissaoUsuario();
    // Needs the rights row loaded just above; a value other than 1 leaves the button disabled.
    B_Cancela.SetEnabled(Q_VerificaPermissao["CANCELAR_PEDIDO"].AsInteger() == 1);
    Q_Parametros.SetSQL(cabecalho::Q_Parametros);
    Q_Parametros.Reopen({{"CODIGO_EMPRESA", Q_Empresa["CODIGO_EMPRESA"]}});
    vFiltro_digitacao_pedido = Q_Parametros["FILTRO_DIGITACAO_PEDIDO"].AsString();
    vGerarRomaneioPedido = LeConfiguracao("GERAR_ROMANEIO_PEDIDO").AsInteger();
    B_Carregamento.SetVisible(vGerarRomaneioPedido != 0);

    LigaPesquisa();
    LigaAcoes();
    F_SEFAZ.Create(*this);
}

void TF_DigitacaoPedido::FormShow()
{
    SqlItemPedido = Q_ItemPedido.SQL();
    origem = "CA";
    const TDateTime hoje = DataHoraServidor().DateOnly();
    Data.SetDate(hoje);
    DataFinal.SetDate(hoje);
    // Until the first search no company is asked for, so the list opens empty.
    MainTable.SetParams({{"SOMENTE_AGUARDANDO_LIBERACAO", 0},
                         {"REGIAO_VENDA", 0},
                         {"CODIGO_EQUIPE_VENDA", 0},
                         {"CONSULTA", 0},
                         {"CODIGO_EMPRESA", 0},
                         {"DATA", hoje},
                         {"DATA_FINAL", hoje}});
    TF_EntryGrid5::FormShow();
    // Set after the inherited FormShow, so the selected company counts from the next opening; the
    // 0 above served the first one.
    MainTable.Param("CODIGO_EMPRESA") = ComboEmpresa.KeyValue();

    const auto configuracao = CriaQuery(sql::Configuracao);
    v_controla_numeracao_pedido = configuracao["CONTROLA_NUMERACAO_PEDIDO"].AsInteger();
    vCalculoFaturamento = configuracao["CALCULO_FATURAMENTO"].AsString();

    Q_Funcionario.Reopen();
    cb_somente_aguardando_liberacao.SetChecked(false);
    pnl_aguardando_liberacao_preco.SetVisible(Q_Funcionario["PERMITE_LIBERAR_PRECO_VENDA"].AsInteger() == 1);
    ChamadaTelaDetalhe = false;
    try {
        CarregaPreferenciaUsuario(FormName(), gbSituacoes);
    } catch (const Exception&) {
        // A stored choice that cannot be applied leaves the boxes as they are.
    }
}

void TF_DigitacaoPedido::BuscaPermissaoUsuario()
{
    Q_VerificaPermissao.Reopen({{"USUARIO", UsuarioBanco()}});
}

void TF_DigitacaoPedido::Q_EmpresaAfterScroll()
{
    ProcessoSimplificadoExpedicaoManual = Q_Empresa["EXPEDICAO_MANUAL_SIMPLIFICADA"].AsInteger() == 1;
    // Only "R" selects the legal name; another value, even an empty one, shows the trade name.
    grd_Pedido["NOME_CLIENTE"].SetCaption(Q_Empresa["TIPO_NOME_CLIENTE"].AsString() == "R" ? "Razão Social"
                                                                                           : "Nome Fantasia");
    const bool encomenda = Q_Empresa["UTILIZA_PRODUCAO_ENCOMENDA"].AsInteger() == 1;
    grd_Pedido["DESCRICAO_SITUACAO_PRODUCAO"].SetVisible(encomenda);
    pnlProducaoEncomenda.SetVisible(encomenda);
}

void TF_DigitacaoPedido::MainTableAfterOpen()
{
    TF_EntryGrid5::MainTableAfterOpen();
    MainTable.Field("DESCONTO_PROMOCIONAL").DisplayFormat = ",0.000000";
    for (const char* campo : {"DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA", "VALOR_FRETE"})
        MainTable.Field(campo).DisplayFormat = ",0.00";
    CarregaItensPedidos();
}

void TF_DigitacaoPedido::CarregaItensPedidos()
{
    // With no orders there are no keys to filter by, and closing the query keeps an earlier
    // search's items from staying on screen.
    if (MainTable.IsEmpty()) {
        Q_ItemPedido.Close();
        return;
    }
    MainTable.DisableControls();
    // Runs on leaving the scope, even when a query throws. The cursor returns to the first row
    // before the controls are enabled again, so the grid does not show it moving.
    Finally enable{[this] {
        MainTable.First();
        MainTable.EnableControls();
    }};
    DefineClausulaIn(2, ValoresDe(MainTable, "SEQUENCIAL_PEDIDO"));
    // Starts again from the stored text, because the replacement below uses up the marker: on text
    // already filled in, a second search would find nothing to replace.
    Q_ItemPedido.SetSQL(SqlItemPedido);
    SubstituiTextoSQL(Q_ItemPedido, "/*FILTRO*/", sql::PedidosListados);
    Q_ItemPedido.Reopen({{"SEQUENCIAL_PEDIDO", MainTable["SEQUENCIAL_PEDIDO"]}});
}
