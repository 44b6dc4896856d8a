// Which table prices the line, its price, averages and total, and the commission the user may change.
#include "sales/orders/item/U_DigitacaoPedidoDetalheProduto.h"

#include "sales/orders/item/U_DigitacaoPedidoDetalheProduto.sql.h"

using sql = U_DigitacaoPedidoDetalheProduto_sql;

// Connects the price table list and the commission query. Closing the list and leaving the field
// share one handler, whose flag tells them apart.
void TF_DigitacaoPedidoDetalheProduto::LigaPreco()
{
    // A query with the right columns and no rows, which stands in until CarregaTabelasPreco sets
    // the real list.
    Q_TabelaPreco.SetSQL("SELECT 0 SEQUENCIAL_TABELA_PRECO, '' DESCRICAO FROM DUAL WHERE 1 = 0");
    Q_Comissao.SetSQL(sql::Q_Comissao);
    cmbTabelaPreco.OnCloseUp = [this] { cmbTabelaPrecoMuda(true); };
    cmbTabelaPreco.OnExit = [this] { cmbTabelaPrecoMuda(false); };
}

// ---- The price table of the line

void TF_DigitacaoPedidoDetalheProduto::CarregaTabelasPreco()
{
    // With the setting off, the line has no table of its own: the panel is hidden and the order's
    // table prices the line.
    vMultiTabelaAppPedido = LeConfiguracao("MULTI_TABELA_APP_PEDIDO").AsInteger() == 1;
    pnlTabelaPreco.SetVisible(vMultiTabelaAppPedido);
    if (!vMultiTabelaAppPedido) {
        vSequencialTabelaPreco = Pedido["SEQUENCIAL_TABELA_PRECO"];
        return;
    }
    // The list comes from the order detail form and is wrapped in an outer select, so that the
    // filters can be added without knowing its inner conditions. The negotiated quantity type is
    // filtered only when the order has VARIACAO_UNIDADE_VENDIDA set to 1.
    QString lista = "SELECT TMP.* FROM (" + Detalhe.alimentaSqlTabelaPreco("P") +
                    ") TMP WHERE TMP.VARIACAO_UNIDADE_VENDIDA = :VARIACAO_UNIDADE_VENDIDA";
    if (Pedido["VARIACAO_UNIDADE_VENDIDA"].AsInteger() == 1)
        lista += " AND TMP.TIPO_QTDE_NEGOCIADA = :TIPO_QTDE_NEGOCIADA";
    Q_TabelaPreco.SetSQL(lista);
    Q_TabelaPreco.Reopen({{"VARIACAO_UNIDADE_VENDIDA", Pedido["VARIACAO_UNIDADE_VENDIDA"]},
                          {"TIPO_QTDE_NEGOCIADA", Pedido["TIPO_QTDE_NEGOCIADA"]}});
    // A new line starts on the order's table and may change it. An existing line keeps the table
    // it was stored with, and the list is locked.
    if (MainTable->Inserting()) {
        cmbTabelaPreco.SetEnabled(true);
        Q_TabelaPreco.Locate({{"SEQUENCIAL_TABELA_PRECO", Pedido["SEQUENCIAL_TABELA_PRECO"]}});
        MainTable["SEQUENCIAL_TABELA_PRECO"] = Q_TabelaPreco["SEQUENCIAL_TABELA_PRECO"];
    } else {
        cmbTabelaPreco.SetEnabled(false);
        Q_TabelaPreco.Locate({{"SEQUENCIAL_TABELA_PRECO", MainTable["SEQUENCIAL_TABELA_PRECO"]}});
    }
    // Falls back on the order's table when the list gives no key, for instance because it is
    // empty.
    vSequencialTabelaPreco = Q_TabelaPreco["SEQUENCIAL_TABELA_PRECO"].Value().Or(Pedido["SEQUENCIAL_TABELA_PRECO"]);
}

// Reacts to a change of the line's table. The product code and name are cleared because they were
// chosen under the previous table; the product exit runs at once only when the table was picked
// from the list.
void TF_DigitacaoPedidoDetalheProduto::cmbTabelaPrecoMuda(bool escolhida)
{
    const Variant tabela = MainTable["SEQUENCIAL_TABELA_PRECO"];
    // Closing the list is followed later by leaving the field, and this comparison makes the
    // second call do nothing.
    if (tabela.IsNull() || tabela == vSequencialTabelaPreco)
        return;
    vSequencialTabelaPreco = tabela;
    Q_TabelaPreco.Locate({{"SEQUENCIAL_TABELA_PRECO", tabela}});
    MainTable["CODIGO_PRODUTO"].Clear();
    MainTable["NOME"].Clear();
    if (escolhida)
        Codigo_ProdutoExit();
    validaTabelaPrecoItem();
}

// A table for which the query returns no value allows the price to be changed; otherwise the value
// must be 1.
bool TF_DigitacaoPedidoDetalheProduto::PermiteAlterarPreco(const Variant& tabela)
{
    const Variant permite = SelectValue(sql::PermiteAlterarPreco, {{"SEQUENCIAL_TABELA_PRECO", tabela}});
    return permite.IsNull() || permite == 1;
}

// Checks the table against the order in three steps: its payment condition, whether the table is
// blocked, and whether it belongs to the customer or the agent. A failed step ends in a refusal,
// so callers never receive false.
bool TF_DigitacaoPedidoDetalheProduto::validaTabelaPrecoItem()
{
    // The checks work on the table number, not its key. It comes from the loaded list when there
    // is one, and otherwise from a lookup by the line's table or, failing that, the current one.
    const Variant numero = vMultiTabelaAppPedido && Q_TabelaPreco.Active() && !Q_TabelaPreco.IsEmpty()
                               ? Q_TabelaPreco["NUMERO_TABELA"].Value()
                               : BuscaCampo("TALVO_VEN.TABELA_PRECO", "NUMERO_TABELA", "SEQUENCIAL_TABELA_PRECO",
                                            MainTable["SEQUENCIAL_TABELA_PRECO"].Value().Or(vSequencialTabelaPreco));
    if (!Existe(sql::CondicaoDaTabela, {{"NUMERO_TABELA", numero},
                                        {"SEQUENCIAL_CONDICAO_PAGAMENTO", Pedido["SEQUENCIAL_CONDICAO_PAGAMENTO"]}}))
        Refuse("Esta Condição de Pagamento informada no Pedido não está cadastrada para a tabela de preço informada "
               "neste Item !");
    if (SelectValue(sql::TabelaBloqueada, {{"NUMERO_TABELA", numero}}) == "B")
        Refuse("Não é possível realizar esta operação com uma Tabela Bloqueada!");
    if (!Existe(sql::TabelaDoClienteOuAgente,
                {{"NUMERO_TABELA", numero},
                 {"DESCENTRALIZADA", Detalhe.Parametro("TABELA_PRECO_DESCENTRALIZADA").AsInteger()},
                 {"CODIGO_EMPRESA", Pedido["CODIGO_EMPRESA"]},
                 {"CODIGO_REPRESENTANTE", Pedido["CODIGO_REPRESENTANTE"]},
                 {"CODIGO_CLIENTE", Pedido["CODIGO_CLIENTE"]}}))
        Refuse("Essa Tabela de Preço não pertence ao Cliente ou ao Representante!");
    return true;
}

// ---- The price

double TF_DigitacaoPedidoDetalheProduto::RetornaPrecoProduto(const QString& codigoProduto)
{
    // Chooses the price for a product and describes the choice in the label. It also leaves the
    // table price in v_preco_tabela, whichever price wins.
    TQuery& linha = MainTable;
    lb_descricao_preco.SetCaption("");
    // The average is taken from the label that CalculaMedia fills, and worked out anew when the
    // label shows zero or less. If no positive number results, the factor is 1 and the quantity
    // counts as it stands.
    std::optional<double> media = TryStrToFloat(lbMedia.Caption());
    if (media && *media <= 0) {
        CalculaMedia();
        media = TryStrToFloat(lbMedia.Caption());
    }
    const double fator = media && *media > 0 ? *media : 1;

    // Just one of the two is filled. With the product mix setting on, the larger of the line's
    // total and the order's expected quantity is used; otherwise the line's weight is, so 20 units
    // averaging 2.5 count as 50.
    double peso = 0, prevista = 0;
    if (Lista.vExibirQtdeNegociadaMixProduto)
        prevista = std::max(linha["TOTAL_QUANTIDADE_ITEM"].AsFloat(), Pedido["QUANTIDADE_PREVISTA"].AsFloat());
    else
        peso = linha["TIPO_UNIDADE_MEDIDA"].AsString() == "P" ? linha["QUANTIDADE"].AsFloat()
                                                              : linha["QUANTIDADE"].AsFloat() * fator;
    // The price conditions of the product being priced, and of its own line.
    const Variant linhaProduto = BuscaCampo("TALVO_VEN.PRODUTO", "SEQUENCIAL_LINHA", "CODIGO_PRODUTO", codigoProduto);
    Detalhe.AbrePrecosProduto(vSequencialTabelaPreco, sequencial_produto, linhaProduto, peso, prevista);
    const TQuery& precos = Detalhe.Q_PPL_TABELA_PRECO;
    // Prices are rounded to four decimals before they are compared with zero, so 0.00004 counts as
    // no price.
    const auto candidato = [&](const char* coluna) { return Arredonda(4, precos[coluna].AsFloat()); };

    // A minimum price, where there is one, takes the place of the table price as the base.
    v_preco_tabela = candidato("PRECO_MINIMO") > 0 ? candidato("PRECO_MINIMO") : candidato("PRECO_TABELA");
    const QString tabela = FormatFloat("###,###,##0.0000", v_preco_tabela);
    double preco = 0;
    const bool liberado = candidato("PRECO_LIBERADO") > 0;
    // With a table price of 10, a promotion of 9 and an agreement of 9.5, the result is 9.5: the
    // promotion is picked here and replaced by the agreement below. Add a released price of 11 and
    // the result is 11, because liberado keeps the agreement out.
    if (liberado) {
        preco = candidato("PRECO_LIBERADO");
        lb_descricao_preco.SetCaption("(*Preço Liberado*) - Valor Tabela: " + tabela);
    } else if (candidato("PRECO_PROMOCAO") > 0) {
        preco = candidato("PRECO_PROMOCAO");
        lb_descricao_preco.SetCaption("(*Preço Promocional*) - Valor Tabela: " + tabela);
    }
    if (preco == 0) {
        lb_descricao_preco.SetCaption("");
        preco = v_preco_tabela;
    }
    // An agreement wins over the promotion and the table, and loses against a released price.
    if (candidato("PRECO_ACORDO") > 0 && !liberado) {
        preco = candidato("PRECO_ACORDO");
        lb_descricao_preco.SetCaption("(*Acordo Comercial sobre Preço Tabela*) - Valor Tabela: " + tabela);
    }
    return preco;
}

// Writes the unit price only. The line's total is worked out separately in Valor_Total.
void TF_DigitacaoPedidoDetalheProduto::BuscaPreco()
{
    MainTable["VALOR_UNITARIO"] = RetornaPrecoProduto(MainTable["CODIGO_PRODUTO"].AsString());
}

// ---- Averages and total

void TF_DigitacaoPedidoDetalheProduto::CalculaMedia()
{
    // Works out the average weight or the average number of units and shows it in lbMedia. The
    // result also stays in xPeso, which Valor_Total multiplies by, so the members are reset before
    // anything is read.
    TQuery& linha = MainTable;
    xPeso = MediaPeso = 0;
    MediaQuantidade = 0;
    const bool porUnidade = linha["TIPO_UNIDADE_MEDIDA"].AsString() == "U";
    const bool emQuilos = linha["CODIGO_UNIDADE_MEDIDA"].AsString() == "KG";
    const double quantidade = linha["QUANTIDADE"].AsFloat();

    const auto expedido =
        CriaQuery(sql::ExpedidoGravado, {{"SEQUENCIAL_ITEM_PEDIDO", linha["SEQUENCIAL_ITEM_PEDIDO"]}});
    const double pesoExpedido = expedido.IsEmpty() ? 0 : expedido["PESO"].AsFloat();
    const double unidadesExpedidas = expedido.IsEmpty() ? 0 : expedido["UNIDADES"].AsFloat();
    if (!expedido.IsEmpty())
        xPeso = MediaPeso = pesoExpedido;

    // Shipped figures take precedence once the line is marked as shipped and both are nonzero,
    // which also keeps the division below from having a zero divisor. A shipped weight of 100 over
    // 40 units gives 2.5.
    if (linha["EXPEDIDO_ITEM"].AsInteger() == 1 && pesoExpedido != 0 && unidadesExpedidas != 0) {
        if (!porUnidade) {
            lbDescMedia.SetCaption("Unidade Média :");
            MediaQuantidade = qint64(unidadesExpedidas);
            lbMedia.SetCaption(FormatFloat(",0", MediaQuantidade));
        } else {
            lbDescMedia.SetCaption("Peso Médio :");
            if (!emQuilos)
                lbMedia.SetCaption("0,000");
            else {
                xPeso = pesoExpedido / unidadesExpedidas;
                lbMedia.SetCaption(FormatFloat(",0.000", xPeso));
            }
        }
        return;
    }

    const QString codigo = linha["CODIGO_PRODUTO"].AsString();
    const bool reservado = Detalhe.Parametro("UTILIZA_ESTOQUE_RESERVADO").AsInteger() == 1;
    // With reserved stock in use, the average comes from the company's warehouse; otherwise it is
    // the product's net weight.
    const Variant media = reservado ? SelectValue(sql::PesoMedio, {{"CODIGO_EMPRESA", Pedido["CODIGO_EMPRESA"]},
                                                                   {"CODIGO_ALMOXARIFADO", Codigo_Almoxarifado},
                                                                   {"CODIGO_PRODUTO", codigo}})
                                    : SelectValue(sql::ProdutoPesoLiquido, {{"CODIGO_PRODUTO", codigo}});
    if (!media.IsNull())
        xPeso = MediaPeso = media.AsFloat();
    // Tries the net weight when the warehouse gives nothing or zero. Without reserved stock there
    // is no second attempt, since that same query has already been asked.
    if ((media.IsNull() || media.AsFloat() == 0) && reservado) {
        const Variant liquido = SelectValue(sql::ProdutoPesoLiquido, {{"CODIGO_PRODUTO", codigo}});
        if (!liquido.IsNull()) {
            xPeso = liquido.AsFloat();
            MediaPeso = xPeso * quantidade;
        }
    }

    if (!porUnidade) {
        lbDescMedia.SetCaption("Unidade Média :");
        // A quantity of 100 at 2.5 each is 40 units. The result is held to at least 1, so a small
        // quantity such as 1 at 2.5 does not show as no units. Both values must be positive,
        // otherwise the average stays 0.
        if (xPeso > 0 && quantidade > 0)
            MediaQuantidade = std::max<qint64>(ArredondaMoeda(Currency(quantidade / xPeso)), 1);
        lbMedia.SetCaption(FormatFloat(",0", MediaQuantidade));
    } else {
        lbDescMedia.SetCaption("Peso Médio :");
        lbMedia.SetCaption(emQuilos ? FormatFloat(",0.000", xPeso) : "0,000");
    }
}

// CalculaMedia has to run first because the total may depend on xPeso. The line is put into edit
// if it is not there yet and is left that way for the caller to store.
void TF_DigitacaoPedidoDetalheProduto::Valor_Total()
{
    CalculaMedia();
    TQuery& linha = MainTable;
    const double valor = linha["VALOR_UNITARIO"].AsFloat();
    const double quantidade = linha["QUANTIDADE"].AsFloat();
    // For 5 units at 10 per kilogram with an average weight of 2.5, the gross value goes from 50
    // to 125, and a discount of 10 percent leaves 112.5.
    double bruto = valor * quantidade;
    // Units priced by the kilogram.
    if (linha["TIPO_UNIDADE_MEDIDA"].AsString() != "P" && linha["CODIGO_UNIDADE_MEDIDA"].AsString() == "KG")
        bruto *= xPeso;
    const double total = bruto - linha["DESCONTO"].AsFloat() / 100 * bruto;
    if (!linha.Editing())
        linha.Edit();
    // When the configured foreign currency is the current index, the total keeps all its decimals;
    // otherwise it is rounded to two.
    const bool estrangeira =
        UsaMoedaEstrangeira() && LeConfiguracao("MOEDA_ESTRANGEIRA1").AsFloat() == CodigoIndiceAtual;
    linha["VALOR_TOTAL"] = estrangeira ? total : Arredonda(2, total);
}

// ---- Commission

void TF_DigitacaoPedidoDetalheProduto::ComissaoPadrao()
{
    // Proposes the commission of the product just entered and reveals its fields. Both the order's
    // configuration and the user's permission must be 1, or the line is left untouched.
    Q_Comissao.Reopen({{"SEQUENCIAL_PEDIDO", Pedido["SEQUENCIAL_PEDIDO"]}});
    if (Q_Comissao["ALTERA_COMISSAO_ITEM_PEDIDO"].AsInteger() != 1 ||
        Q_Parametro_Funcionario["PERMITE_VISUALIZAR_COMISSAO"].AsInteger() != 1)
        return;
    TQuery& linha = MainTable;
    const Variant comissao =
        SelectValue(sql::ComissaoProduto, {{"SEQUENCIAL_PEDIDO", Pedido["SEQUENCIAL_PEDIDO"]},
                                           {"SEQUENCIAL_PRODUTO", sequencial_produto},
                                           {"SEQUENCIAL_TABELA_PRECO", linha["SEQUENCIAL_TABELA_PRECO"]}});
    // Only a configuration set to 0 asks for the agent's commission type; an unset one takes a missing value as 0.
    const Variant utilizaComissaoPedido = Q_Comissao["UTILIZA_COMISSAO_PEDIDO"];
    if (comissao.IsNull() && !utilizaComissaoPedido.IsNull() && utilizaComissaoPedido.AsInteger() == 0 &&
        !Q_Comissao["ID_TIPO_COMISSAO"].IsNull() && Q_Comissao["COMPOSICAO"].AsString() != "R")
        Refuse("Verifique a configuração do Tipo de Comissão do Agente: !");
    const double proposta = comissao.AsFloat();
    if (!linha.Editing())
        linha.Edit();
    // A commission already stored on an existing line is kept; the proposal fills only a new line
    // or an empty field.
    if (linha.Inserting() || linha["COMISSAO"].IsNull())
        linha["COMISSAO"] = proposta;
    // The proposal is remembered even when the line keeps its own value, since
    // ValidaPermissaoUsuario measures changes against it.
    OldComissao = proposta;
    comissaoProposta = true;
    for (TControl* controle : std::initializer_list<TControl*>{&DBEdit1, &Label9, &Label12})
        controle->SetVisible(true);
}

// Tells whether the user may set this commission. A refusal shows a message and returns false
// without throwing, so the caller has to act on the result.
bool TF_DigitacaoPedidoDetalheProduto::ValidaPermissaoUsuario(double novaComissao)
{
    if (Q_Parametro_Funcionario["PERMITE_VISUALIZAR_COMISSAO"].AsInteger() != 1)
        return true;
    // Without a product exit there is no proposal: the line's stored commission is the reference.
    const double referencia = comissaoProposta ? OldComissao : MainTable["COMISSAO"].OldValue().AsFloat();
    // Mode 1 forbids raising and mode 0 forbids lowering; with another mode both pass. Against a
    // reference of 5, mode 1 rejects 6 and accepts 4, and mode 0 does the reverse. An unchanged
    // value is accepted in either mode.
    const qint64 modo = Q_Parametro_Funcionario["MODO_ALTERACAO_COMISSAO"].AsInteger();
    if (modo == 1 && novaComissao > referencia) {
        Inform("Usuário não possui permissão para aumentar o percentual de comissão!");
        return false;
    }
    if (modo == 0 && novaComissao < referencia) {
        Inform("Usuário não possui permissão para reduzir o percentual de comissão!");
        return false;
    }
    return true;
}
