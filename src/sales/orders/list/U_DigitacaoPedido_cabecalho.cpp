// The order header: how it is written, what a new one starts with, and what follows its post.
#include "sales/orders/list/U_DigitacaoPedido_cabecalho.sql.h"

#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"

using sql = U_DigitacaoPedido_cabecalho_sql;

namespace {

// Moves the date forward one working day per round by asking DiaUtil about the day after the last
// answer. With dias 2 and a Friday, it asks about Saturday; if the answer is Monday, the next
// question is about Tuesday. A count of zero or less returns the date unchanged.
TDateTime DataLimiteDiasUteis(const Variant& empresa, TDateTime data, qint64 dias)
{
    while (dias-- > 0)
        data = SelectValue(sql::DiaUtil, {{"CODIGO_EMPRESA", empresa}, {"DATA", data + 1}}).AsDateTime();
    return data;
}

} // namespace

bool UsaMoedaEstrangeira()
{
    return LeConfiguracao("CODIGO_PAIS_EMPRESA") == 5860;
}

void TF_DigitacaoPedido::LigaCabecalho()
{
    // Saved while the filter markers are still in the text. AbrePedido starts from this copy, and
    // the Excel export tests that it is filled.
    MainTableOriginal = MainTable.SQL();
    MainTable.UpdateObject = {sql::IncluiPedido, sql::AlteraPedido, sql::ExcluiPedido};
    MainTable.Field("DESCONTO_PROMOCIONAL").DisplayFormat = ",0.000000";
    for (const char* campo : {"DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA", "VALOR_FRETE"})
        MainTable.Field(campo).DisplayFormat = ",0.00";

    MainTable.OnNewRecord = [] {
        // The detail form may not exist when a record is created, so it is tested first.
        if (F_DigitacaoPedidoDetalhe)
            F_DigitacaoPedidoDetalhe->DBEdit1.SetEnabled(true);
    };
    MainTable.AfterInsert = {this, &TF_DigitacaoPedido::MainTableAfterInsert};
    // Each edit starts out as a header edit. Code that writes a mark has to raise vSelecao after
    // the edit has begun.
    MainTable.BeforeEdit = [this] { vSelecao = false; };
    MainTable.AfterCancel = [this] { Q_Observacoes.Cancel(); };
    // Releases the invoice number that geraRegistroNumeroReservado reserved, before the order that
    // it belongs to is gone.
    MainTable.BeforeDelete = [this] {
        ExecSQL(sql::LiberaNumeroReservado, {{"SEQUENCIAL_PEDIDO", MainTable["SEQUENCIAL_PEDIDO"]}});
    };

    Q_Observacoes.SetSQL(sql::Q_Observacoes);
    Q_Observacoes.CachedUpdates = true;
    Q_Observacoes.UpdateObject.ModifySQL = sql::AlteraObservacoes;
    // With cached updates a post stays in memory, so it is sent to the database straight away
    // here.
    Q_Observacoes.AfterPost = [this] { Q_Observacoes.ApplyUpdates(); };
}

void TF_DigitacaoPedido::AbrePedido(const Variant& empresa, const Variant& pedido, TDateTime emissao)
{
    origem = "CA";
    // Replacing a marker removes it from the text. Without going back to the saved text, a second
    // call would find no markers and keep the previous filters.
    MainTable.SetSQL(MainTableOriginal);
    MainTable.ReplaceSQL("/*FILTRO_DATA*/", sql::DoDia);
    MainTable.ReplaceSQL("/*FILTRO_PEDIDO*/", sql::DoPedido);
    // The search filters are passed as 0, and both ends of the period are the emission day, so
    // that the order is looked up within a single day.
    MainTable.Reopen({{"SOMENTE_AGUARDANDO_LIBERACAO", 0},
                      {"REGIAO_VENDA", 0},
                      {"CODIGO_EQUIPE_VENDA", 0},
                      {"CONSULTA", 0},
                      {"CODIGO_EMPRESA", empresa},
                      {"SEQUENCIAL_PEDIDO", pedido},
                      {"DATA", emissao.DateOnly()},
                      {"DATA_FINAL", emissao.DateOnly()}});
}

void TF_DigitacaoPedido::MainTableAfterInsert()
{
    CodigoIndiceAtual = 0;
    vExibirQtdeNegociadaMixProduto = vQtdeNegociadaPorItem = false;

    const Variant empresa = ComboEmpresa.KeyValue();
    // A company can name its own sequence in the parameters; otherwise the common one is used.
    const Variant sequencia = BuscaCampo("TALVO_VEN.PARAMETROS", "SQ_PEDIDO", "CODIGO_EMPRESA", empresa);
    const qint64 pedido = ProximoSequencial(sequencia.Or("Talvo_Ven.SQ_Pedido").AsString());
    // Read once from the server, so that the arrival, creation and emission columns rest on the
    // same moment and not on the workstation's clock.
    const TDateTime agora = DataHoraServidor();
    const NamedValues padroes{
        {"SEQUENCIAL_PEDIDO", pedido},
        {"NUMERO_PEDIDO", pedido},
        {"CODIGO_EMPRESA", empresa},
        {"RAZAO_SOCIAL_EMPRESA", BuscaCampo("TALVO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", empresa)},
        {"USUARIO_DIGITACAO", UsuarioBanco()},
        {"SEQUENCIAL_REGIAO_VENDA", StrToIntDef(RegVenda(), 0)},
        {"REGIAO_VENDA", lbRegiaoVenda.Caption()},
        {"MERCADO", "I"},
        {"SITUACAO", "A"},
        {"SITUACAO_PED", "Incompleto"},
        {"DATA_CHEGADA", agora.DateOnly()},
        {"CRIACAO", FormatDateTime("dd/mm/yyyy hh:nn:ss", agora)},
        // An order typed while a future period is searched is emitted on the period's first day.
        {"DATA_EMISSAO", std::max(agora.DateOnly(), Data.Date())},
        {"TIPO_FRETE", "C"},
        {"CODIGO_MODALIDADE_FRETE", Q_Empresa["CODIGO_MODALIDADE_FRETE"]},
        {"DESCRICAO_CARTAO_SITUACAO", "Aguardando geração do link."},
    };
    for (const auto& [campo, valor] : padroes)
        MainTable[campo] = valor;
    // These columns start at 0 and not null, which later comparisons count on, such as FECHADO
    // equal to 0 for an open order.
    for (const char* campo : {"PERCENTUAL_FATURAMENTO", "PERCENTUAL_RECEBIMENTO", "ORDEM_CARREGAMENTO",
                              "DESCONTO_PROMOCIONAL", "DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA", "PEDIDO_PLATAFORMA",
                              "VALOR_FRETE", "DISTRIBUICAO_REDE", "FECHADO", "COBRAR_FRETE_VENDA", "REENTREGA"})
        MainTable[campo] = 0;
    PreencheEquipeVenda();

    if (v_controla_numeracao_pedido == 1)
        ExecSQL(sql::RegistraNumeracao, {{"SEQUENCIAL_PEDIDO", pedido}, {"CODIGO_EMPRESA", empresa}});
    Q_Parametros.Open();
    // The two alerts come last, when the new record already has its defaults, and they do not stop
    // the insert.
    verificaPedidoPedentes();
    verificaPedidoEntregaFutura();
}

void TF_DigitacaoPedido::PreencheEquipeVenda()
{
    const QString equipe = Trim(EqpVenda());
    // A team is filled in just for "E" with a real team chosen; an empty text or "0" leaves the
    // columns alone.
    if (vFiltro_digitacao_pedido != "E" || IsOneOf(equipe, {"", "0"}))
        return;
    MainTable["CODIGO_EQUIPE_VENDA"] = equipe;
    MainTable["ID_EQUIPE_VENDA"] =
        BuscaCampo("TALVO_VEN.EQUIPE_VENDA", "ID_EQUIPE_VENDA", "CODIGO_EQUIPE_VENDA", equipe);
    MainTable["DESCRICAO_EQUIPE_VENDA"] = "-";
}

void TF_DigitacaoPedido::verificaPedidoPedentes()
{
    if (Q_Parametros["EMITIR_ALERTA_PEDIDO_PENDENTE"].AsInteger() != 1)
        return;
    const auto dias = SelectColumn(sql::PedidosPendentes, {{"CODIGO_EMPRESA", Q_Empresa["CODIGO_EMPRESA"]}});
    if (dias.empty())
        return;
    QString aviso =
        "Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para atualizar as infromações.";
    // The number of days comes from the first row of the query, so its order decides which figure
    // the user sees.
    if (Q_Parametros["CANCELAR_AUT_PEDIDOS"].AsInteger() == 1)
        aviso += " Não havendo atualizações o pedido será cancelado em " + dias.front().AsString() + " dias!";
    Warn(aviso);
}

void TF_DigitacaoPedido::verificaPedidoEntregaFutura()
{
    if (Q_Parametros["EMITIR_ALERT_PEDIDO_DT_FUTURA"].AsInteger() == 1 &&
        Existe(sql::PedidosEntregaFutura, {{"CODIGO_EMPRESA", Q_Empresa["CODIGO_EMPRESA"]}}))
        Warn("Atenção! Existem pedidos digitados em dias anteriores com data entrega futura, verifique os pedidos "
             "para evitar futuros problemas!");
}

void TF_DigitacaoPedido::MainTableAfterPost()
{
    // Mirrors the test at the top of MainTableBeforePost: with checks turned off for a header
    // post, nothing that follows a save is done, and the flags keep their values.
    if (!vSelecao && !validarGravacaoPedido)
        return;
    if (!vSelecao) {
        TF_EntryGrid5::MainTableAfterPost();
        if (auto* detalhe = F_DigitacaoPedidoDetalhe.Get()) {
            LiberaCampo(detalhe->DBEdit5, detalhe->B_TabelaPreco, false);
            // The delivery limit is checked just when the date box is ticked. Otherwise the focus
            // goes to the header, unless the save is a passing one made on the way to something
            // else.
            if (detalhe->CheckBox1.Checked())
                ValidaPrazoEntrega();
            else if (!detalhe->gravandoDePassagem)
                detalhe->FocaCabecalho();
        }
    }
    // Cleared for marks and header saves alike, so the next post is checked in full and the
    // question about a duplicate delivery can be asked again.
    vSelecao = vValidouDuplicidadePedido = false;
}

void TF_DigitacaoPedido::ValidaPrazoEntrega()
{
    const qint64 dias = Q_Parametros["DIAS_MAXIMO_ENTREGA"].AsInteger();
    const bool uteis = Q_Parametros["TIPO_DIAS_MAXIMO_ENTREGA"].AsString() == "U";
    const TDateTime emissao = MainTable["DATA_EMISSAO"].AsDateTime();
    const TDateTime entrega = MainTable["DATA_ENTREGA"].AsDateTime();
    const TDateTime limite =
        uteis ? DataLimiteDiasUteis(MainTable["CODIGO_EMPRESA"], emissao, dias) : emissao + static_cast<double>(dias);
    // The limit day itself is accepted. With 5 calendar days and emission on day 10, the limit is
    // day 15: delivery on day 15 passes, while day 16 and day 9, which is before emission, are
    // refused.
    if (entrega > limite || emissao > entrega)
        Refuse("Data de Entrega ultrapassou o limite permitido de " + IntToStr(dias) + " dias" +
                   (uteis ? " úteis" : "") +
                   "! Verificar o Parametro \"Dias Máximo Entrega\" nos cadastro de Parametro Comercial!",
               Msg::Error);
}
