// The checks and derivations that run before a line is written, in their fixed order. A refusal shows its message,
// lets the item form put the focus back, and aborts the post; the line stays in the item form to be corrected.
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe_itens.sql.h"

#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/item/U_DigitacaoPedidoDetalheProduto.h"

using sql = U_DigitacaoPedidoDetalhe_itens_sql;

namespace {

// Prices are rounded before they are compared, so that 12.34560000001 and 12.3456 count as equal
// and binary noise does not cause a refusal.
double R4(double x)
{
    return Arredonda(4, x);
}

// Cuts instead of rounding: 12.34567 becomes 12.3456, where R4 gives 12.3457. Floors that use it
// cannot be reached by a price that only gets there by rounding up.
double T4(double x)
{
    return std::trunc(x * 10000) / 10000;
}

QString Quatro(double x)
{
    return FormatFloat("0.0000", x);
}

// Both spellings have to be accepted because "UN" is turned into "U" only at the end of the
// checks.
bool PorUnidade(const QString& unidade)
{
    return unidade == "U" || unidade == "UN";
}

bool Mudou(const TField& campo)
{
    return campo.Value() != campo.OldValue();
}

} // namespace

// Refusals leave by an exception, so nothing after them runs, but fields assigned by earlier steps
// keep their new values in the form. The order of steps carries data: the table chosen in step 1
// feeds the lookup of step 12, whose row is read by steps 13 to 16, and the campaign price of step
// 14 returns in step 24.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforePost()
{
    TQuery& q = Q_Item_Pedido;
    // The item form may be absent, which is why its members are read only after a test of this
    // pointer. Moving the focus also requires the form to be visible.
    TF_DigitacaoPedidoDetalheProduto* item = F_DigitacaoPedidoDetalheProduto.Get();
    const bool inserindo = q.Inserting();
    const bool visivel = item && item->Visible();
    const auto devolveFoco = [&] {
        if (visivel)
            item->FocaEditAposMensagem();
    };
    // The focus is handed back before Abort, because Abort throws and nothing placed after it
    // would run.
    const auto recusa = [&](const QString& texto, Msg tipo = Msg::Warning) {
        MessageDlg(texto, tipo);
        devolveFoco();
        Abort();
    };
    const auto foca = [&](TControl& campo) {
        if (visivel && campo.CanFocus())
            campo.SetFocus();
    };
    // Puts the focus on one given field instead of the form's own choice. Callers name a control
    // of the item form as argument, so they must have tested the form's pointer before the call.
    const auto recusaEm = [&](const QString& texto, TControl& campo, Msg tipo = Msg::Warning) {
        MessageDlg(texto, tipo);
        foca(campo);
        Abort();
    };
    const bool semCampanha = q["ID_CAMPANHA_FIFO"].AsInteger() == 0;
    // On a campaign line this returns without refusing, and the code after the call goes on.
    // Campaign lines have their floor in step 14 instead.
    const auto piso = [&](double valor) {
        if (!semCampanha)
            return;
        MessageDlg("Valor unitário não pode ser menor que " + Quatro(valor) + " !", Msg::Warning);
        if (visivel)
            foca(item->DBEdit3);
        Abort();
    };

    // 1. A line keeps a price table of its own only when it differs from the order's.
    Variant tabela = MainTable["SEQUENCIAL_TABELA_PRECO"];
    // With table 7 on the order and 7 on the line, the field is cleared but tabela still holds 7;
    // with 9 on the line, the field stays and is validated. Later steps must use tabela, since the
    // field may be null by then.
    if (!q["SEQUENCIAL_TABELA_PRECO"].IsNull()) {
        tabela = q["SEQUENCIAL_TABELA_PRECO"];
        if (tabela == MainTable["SEQUENCIAL_TABELA_PRECO"])
            q["SEQUENCIAL_TABELA_PRECO"].Clear();
        if (item && !q["SEQUENCIAL_TABELA_PRECO"].IsNull())
            item->validaTabelaPrecoItem();
    }

    // 2. The average is read back as a number. Numbers are shown with the decimal comma whatever the language, so only
    // the thousands points go.
    if (item) {
        // Step 11 parses this caption with a fallback of 0, so "1.234,50" has to become "1234,50"
        // first or the weight could be lost.
        QString media = item->lbMedia.Caption();
        item->lbMedia.SetCaption(media.remove('.'));
    }

    // 3.
    if (inserindo || Mudou(q["VALOR_TOTAL"]))
        vExecutouAtualizacaoLimiteCredCliente = false;

    // 4.
    if (limite_itens_pedido > 0 && inserindo &&
        SelectValue(sql::ContaItens, DoPedido({"SEQUENCIAL_PEDIDO"})).AsInteger() >= limite_itens_pedido)
        recusa("Quantidade de itens maior que a quantidade permitida.");

    // 5.
    if (old_sequencial_produto.AsInteger() == 0)
        old_sequencial_produto = q["SEQUENCIAL_PRODUTO"];

    // 6. Goods already assigned to the line fix how it is shipped.
    if (!inserindo && Mudou(q["MODO_EMBARQUE"]) &&
        Existe(sql::Q_VerificaExpedicao, {{"SEQUENCIAL_ITEM_PEDIDO", q["SEQUENCIAL_ITEM_PEDIDO"]}})) {
        // Raise throws, so the focus has to be returned before it.
        devolveFoco();
        Raise("Existe Expedição efetuada para este item!\nFaça o estorno para poder alterar a \"Forma de Expedição\"!");
    }

    // 7.
    if (q["QUANTIDADE"].AsFloat() <= 0)
        recusa("Valor inválido para o campo quantidade.\nValor informado: " + FloatToStr(q["QUANTIDADE"].AsFloat()));

    // 8.
    if (!Existe(sql::LinhaDoAgente,
                {{"CODIGO_PRODUTO", q["CODIGO_PRODUTO"]}, {"CODIGO_REPRESENTANTE", MainTable["CODIGO_REPRESENTANTE"]}}))
        recusa("Este produto pertence a uma linha que não está liberada para o agente.\nVerifique as preferências do "
               "cadastro do agente.");

    // 9. What the grid shows of the line, kept until it is written.
    const QString unidade = q["TIPO_UNIDADE_MEDIDA"].AsString();
    // One of the two values is what was typed and the other an average from the item form. For 12
    // units, pecas is 12 and peso is MediaPeso; for 250 KG, peso is 250 and pecas is
    // MediaQuantidade. Without the form the average is 0.
    const double pecas = PorUnidade(unidade) ? q["QUANTIDADE"].AsFloat() : item ? double(item->MediaQuantidade) : 0;
    const double peso = PorUnidade(unidade) ? (item ? item->MediaPeso : 0) : q["QUANTIDADE"].AsFloat();

    // 10. A code that names no product gives no key and no weight.
    const auto produto = CriaQuery(sql::ProdutoMaterial, {{"CODIGO_PRODUTO", q["CODIGO_PRODUTO"]}});
    q["SEQUENCIAL_PRODUTO"] = produto.IsEmpty() ? Variant(0) : produto["SEQUENCIAL_PRODUTO"].Value();
    // A code without a product reads as weight 0 and a type other than "S", so it is refused here
    // with the weight message. Material of type "S" may go without a weight.
    if (produto["PESO_LIQUIDO"].AsFloat() <= 0 && produto["TIPO_MATERIAL"].AsString() != "S")
        recusa("Produto sem Peso Líquido Cadastrado!");
    // The line of the product being priced, not of the one chosen last in the item form.
    const Variant linha = produto["SEQUENCIAL_LINHA"].Value();

    // 11. The quantity that the price conditions are looked up for.
    double quantidadePreco;
    // With 30 on the line and 100 planned for the order, the conditions are looked up for 100; a
    // line of 150 uses its own 150.
    if (Lista.vExibirQtdeNegociadaMixProduto)
        quantidadePreco = std::max(q["QUANTIDADE"].AsFloat(), MainTable["QUANTIDADE_PREVISTA"].AsFloat());
    else if (inserindo || Mudou(q["QUANTIDADE"])) {
        // This is a substring test, and an empty text is contained in any string, hence the check
        // for an empty unit in front of it.
        const bool peloPeso = !unidade.isEmpty() && QString("KG,P").contains(unidade);
        const double base = peloPeso && item ? StrToFloatDef(item->lbMedia.Caption(), 0) : q["QUANTIDADE"].AsFloat();
        // The base quantity is converted for this table and product by the database. A line whose
        // quantity did not change skips this and uses the stored QUANTIDADE_ITEM_FATOR.
        quantidadePreco = SelectValue(sql::Q_CALCULA_FATOR, {{"SEQUENCIAL_TABELA_PRECO", tabela},
                                                             {"SEQUENCIAL_PRODUTO", q["SEQUENCIAL_PRODUTO"]},
                                                             {"QUANTIDADE", base}})
                              .AsFloat();
    } else
        quantidadePreco = q["QUANTIDADE_ITEM_FATOR"].AsFloat();

    // 12.
    AbrePrecosProduto(tabela, q["SEQUENCIAL_PRODUTO"], linha, 0, quantidadePreco);
    // This is a reference to the form's shared query and not a copy. Reopening that query for
    // another product before step 16 would change the prices being compared.
    const TQuery& preco = Q_PPL_TABELA_PRECO;
    // An empty price column reads as 0, which is why the steps below test for values above 0
    // before they treat a price as present.
    const auto candidato = [&](const char* coluna) { return preco[coluna].AsFloat(); };

    // 13.
    if (preco["VENDA_LIBERADA"].AsInteger() != 1) {
        devolveFoco();
        Refuse("Este produto não está liberado na tabela de preço ! ");
    }

    // 14. A campaign sells at no less than its own price.
    const double vu = q["VALOR_UNITARIO"].AsFloat();
    // Stays 0 for a line without a campaign, so that the comparison in step 24 has no effect on
    // it.
    double fifo = 0;
    if (q["CODIGO_PRODUTO"].AsInteger() > 0 && q["ID_CAMPANHA_FIFO"].AsInteger() > 0) {
        fifo = candidato("PRECO_FIFO");
        if (fifo > 0 && R4(vu) < R4(fifo)) {
            MessageDlg("Valor unitário não pode ser menor que o valor cadastrado na Campanha Fifo (R$ " + Quatro(fifo) +
                           " ) !",
                       Msg::Warning);
            // Quantity and price are emptied, so both must be entered again before the line can be
            // posted.
            q["QUANTIDADE"].Clear();
            q["VALOR_UNITARIO"].Clear();
            devolveFoco();
            Abort();
        }
    }

    // 15. The floor and the ceiling of the price.
    const double liberado = candidato("PRECO_LIBERADO");
    // Wrapped in a lambda so that the ceiling is checked after the floor: a price that breaks the
    // floor is refused before VerificaPrecoMaximo runs.
    const auto teto = [&] { VerificaPrecoMaximo(R4(vu), R4(liberado), R4(candidato("PRECO_MAXIMO"))); };
    // When this parameter is set, neither floor nor ceiling is checked and only the table price is
    // recorded.
    if (Parametro("ITEM_PEDIDO_ABAIXO_TABELA").AsInteger() != 0)
        q["VALOR_UNITARIO_TABELA"] = candidato("PRECO_MINIMO_TABELA");
    else if (MainTable["CONDICAO_DESCONTO_ACRESCER"].AsInteger() == 1) {
        // A released price takes precedence as the floor; without one the agreed price serves. A
        // missing agreed price is 0 and so holds back no positive price.
        if (liberado > 0) {
            q["PESO_MINIMO_NEGOCIADO"] = preco["PESO_MINIMO_NEGOCIADO"].Value();
            if (R4(liberado) > R4(T4(vu)))
                piso(R4(liberado));
        } else if (R4(candidato("PRECO_ACORDO")) > R4(T4(vu)))
            piso(R4(candidato("PRECO_ACORDO")));
        teto();
    } else if (ValidaTabelaPreco()) {
        // A table built on a base table needs the product in that base as well, since its floor
        // starts from the base price.
        if (preco["TABELA_PRECO_BASE"].AsInteger() != 0) {
            if (preco["SEQUENCIAL_PRODUTO_BASE"].IsNull()) {
                MessageDlg("O Produto " + q["CODIGO_PRODUTO"].AsString() + " não está informado na Tabela Base " +
                               preco["NUMERO_TABELA_BASE"].AsString() + " .Verifique!",
                           Msg::Warning);
                if (visivel)
                    foca(item->Codigo_Produto);
                Abort();
            }
            // A price at or above the base passes at once, and lower ones must meet a further
            // floor. Take a base of 10, a promotion of 9, a table price of 8.50 and no release:
            // 8.80 is refused because of the promotion, but would pass if there were no promotion.
            if (R4(candidato("PRECO_BASE")) > R4(T4(vu))) {
                if (liberado <= 0) {
                    const double promocao = candidato("PRECO_PROMOCAO");
                    if (promocao > 0 && R4(promocao) > R4(vu))
                        piso(R4(promocao));
                    if (R4(candidato("PRECO_TABELA")) > R4(T4(vu)))
                        piso(R4(candidato("PRECO_TABELA")));
                } else {
                    // With a released price, promotion and table price are not consulted: for a
                    // base of 10 and a release of 8, a price of 8.50 passes.
                    q["PESO_MINIMO_NEGOCIADO"] = preco["PESO_MINIMO_NEGOCIADO"].Value();
                    if (R4(T4(liberado)) > R4(T4(vu)))
                        piso(R4(T4(liberado)));
                }
            }
        } else {
            // A released price is the line's price, even below the table's minimum: the floor is the lower of the two.
            const double minimo =
                liberado > 0 ? std::min(candidato("PRECO_MINIMO"), liberado) : candidato("PRECO_MINIMO");
            // With a minimum of 10 and a release of 9 the floor is 9. The price is rounded here
            // and not cut, so 8.99996 counts as 9.0000 and passes.
            if (R4(minimo) > R4(vu))
                piso(R4(minimo));
        }
        // Recorded only after the floor checks, so a line refused by them does not take over these
        // values.
        q["PESO_MINIMO_NEGOCIADO"] = preco["PESO_MINIMO_NEGOCIADO"].Value();
        q["VALOR_UNITARIO_TABELA"] = candidato("PRECO_MINIMO_TABELA");
        q["VALOR_UNITARIO_MINIMO"] = candidato("PRECO_MINIMO");
        teto();
    }

    // 16. An agent paid on the table price records that price.
    const auto composicao = CriaQuery(sql::Q_TipoComissao, DoPedido({"CODIGO_REPRESENTANTE"}));
    // Comes after step 15 on purpose of order: it overwrites the table price that step may have
    // stored. Which source is used depends on the configuration, "T" reading the price by its own
    // query and other values taking the table minimum.
    if (!composicao.IsEmpty() && composicao["COMPOSICAO"].AsString() == "O") {
        if (LeConfiguracao("VALOR_UNITARIO_TABELA_PRECO").AsString() == "T")
            q["VALOR_UNITARIO_TABELA"] =
                SelectValue(sql::ValorUnitarioTabela,
                            {{"SEQUENCIAL_TABELA_PRECO", tabela},
                             {"SEQUENCIAL_PRODUTO", q["SEQUENCIAL_PRODUTO"]},
                             {"SEQUENCIAL_LINHA", linha},
                             {"SEQUENCIAL_CONDICAO_PAGAMENTO", MainTable["SEQUENCIAL_CONDICAO_PAGAMENTO"]},
                             {"CODIGO_CLIENTE", MainTable["CODIGO_CLIENTE"]},
                             {"SEQUENCIAL_REGIAO_VENDA", MainTable["SEQUENCIAL_REGIAO_VENDA"]}});
        else
            q["VALOR_UNITARIO_TABELA"] = candidato("PRECO_MINIMO_TABELA");
    }

    // 17. What the line adds to the order.
    double acrescimo = q["VALOR_TOTAL"].AsFloat();
    // A new line of 130 adds 130. A line changed from 100 to 130 adds 30, and one changed from 100
    // to 80 gives -20, which skips the limits of step 18 but is still applied to the running total
    // at the end.
    if (!inserindo)
        acrescimo -= q["VALOR_TOTAL"].OldValue().AsFloat();
    acrescimo = Arredonda(2, acrescimo);

    // 18.
    if (inserindo || acrescimo > 0) {
        Q_Credito_Cliente.Close();
        // The customer is read again so that the limits are judged on current figures and not on
        // those loaded with the screen.
        ReabreCliente();
        const auto limite = [&](bool ultrapassou, const QString& texto) {
            if (!ultrapassou)
                return;
            MessageDlg(texto, Msg::Warning, Answers::Ok, ".:: Advertência ::.");
            devolveFoco();
            Abort();
        };
        limite(UltrapassouLimiteCredito(true, acrescimo), AvisoLimiteCredito());
        // Exactly one of the two limits applies: "D" selects the daily one, and any other value,
        // including an empty one, the limit per order.
        if (Q_Cliente["TIPO_LIMITE_PEDIDO"].AsString() == "D")
            limite(UltrapassouLimiteDia(acrescimo), "Valor do Pedido Ultrapassou o limite por Dia do Cliente !");
        else
            limite(UltrapassouLimitePedido(acrescimo), "Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
    }

    // 20.
    if (!Existe(sql::ProdutoNaTabela,
                {{"SEQUENCIAL_PRODUTO", q["SEQUENCIAL_PRODUTO"]}, {"SEQUENCIAL_TABELA_PRECO", tabela}}))
        recusa("Este produto não pertence à esta tabela! ");

    // 21. to 23. What expedition already did with the line.
    const auto expedicao = CriaQuery(sql::ExpedicaoGravada, {{"SEQUENCIAL_ITEM_PEDIDO", q["SEQUENCIAL_ITEM_PEDIDO"]}});
    // A line without shipped lots, such as a new one, gets 0 in all three fields instead of
    // keeping old values.
    const bool temLotes = !expedicao.IsEmpty() && expedicao["TEM_ITEM_LOTE"].AsInteger() > 0;
    q["QUANTIDADE_EXPEDIDO"] = temLotes ? expedicao["QUANTIDADE_EXPEDIDO"].Value() : Variant(0);
    q["QUANTIDADE_PESO"] = temLotes ? expedicao["QUANTIDADE_PESO"].Value() : Variant(0);
    q["EXPEDIDO_ITEM"] = temLotes ? expedicao["EXPEDIDO"].Value() : Variant(0);
    // Raising the quantity above the one held by the item form means the line is no longer
    // completely shipped: if 10 were shipped and 12 are now wanted, the flag drops to 0.
    if (item && q["QUANTIDADE"].AsFloat() > item->Quantidade)
        q["EXPEDIDO_ITEM"] = 0;
    // Runs last and so overrides the flag set above: mode "B" counts as shipped at once, and mode
    // "L" with neither quantity nor weight shipped does not. The simplified process keeps the
    // value from the lots.
    if (!Lista.ProcessoSimplificadoExpedicaoManual) {
        if (q["MODO_EMBARQUE"].AsString() == "B")
            q["EXPEDIDO_ITEM"] = 1;
        else if (q["MODO_EMBARQUE"].AsString() == "L" && q["QUANTIDADE_EXPEDIDO"].AsFloat() == 0 &&
                 q["QUANTIDADE_PESO"].AsFloat() == 0)
            q["EXPEDIDO_ITEM"] = 0;
    }

    // 24. and 25.
    if (vu < fifo && !semCampanha)
        q["VALOR_UNITARIO"] = fifo;
    else
        q["VALOR_UNITARIO"] = SelectValue(sql::Q_Valor, {{"VALOR", vu}});
    // By now the field holds either the result of Q_Valor or the campaign price. The latter
    // replaces a price that step 14 accepted only by rounding, such as 9.99998 against 10.
    if (q["VALOR_UNITARIO"].AsFloat() == 0) {
        MessageDlg("O item está com o valor unitário zerado. Verifique!", Msg::Error);
        if (visivel)
            foca(item->DBEdit3);
        Abort();
    }

    // 26. and 27. The invoicing criterion.
    if (q["CODIGO_PRODUTO_FATURAMENTO"].IsNull())
        q["SEQUENCIAL_PRODUTO_FATURAMENTO"].Clear();
    else
        q["SEQUENCIAL_PRODUTO_FATURAMENTO"] =
            BuscaCampo("TALVO_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", q["CODIGO_PRODUTO_FATURAMENTO"]);
    const QString unidadeFaturamento = q["UNIDADE_MEDIDA_FATURAMENTO"].AsString().trimmed();
    if (!unidadeFaturamento.isEmpty()) {
        QString produtoFaturado = q["CODIGO_PRODUTO_FATURAMENTO"].AsString().trimmed();
        // Without a separate product for invoicing, the unit must be among the conversions of the
        // line's own product.
        if (produtoFaturado.isEmpty())
            produtoFaturado = q["CODIGO_PRODUTO"].AsString().trimmed();
        if (!Existe(sql::UnidadeConversao, {{"UNIDADE", unidadeFaturamento}, {"CODIGO_PRODUTO", produtoFaturado}}))
            recusa("Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões de "
                   "unidade do cadastro de produto.");
    }

    // 28.
    if (item && item->vVisualizaCriterioFat == 1 && q["UNIDADE_MEDIDA_FATURAMENTO"].AsString() == item->vUnidadeMedida)
        recusaEm("A unidade de medida do critério de faturamento tem que ser diferente da unidade de medida informada "
                 "no folder geral opção \"Tipo de Medida\".",
                 item->DBEdit6, Msg::Error);

    // 29. and 30.
    if (item)
        item->VerificaExpedicao();
    // Only changed lines are tested for permission. The line is dropped here without a message
    // from this method.
    if (!inserindo && item && !item->ValidaPermissaoUsuario(q["COMISSAO"].AsFloat()))
        Abort();

    // 31. An order grouped with others, or made by grouping them, keeps what was invoiced.
    if (!inserindo && LeConfiguracao("UTILIZA_PEDIDO_PLATAFORMA").AsString() == "1") {
        // The unit price counts as a change only while the invoicing criterion is shown. The
        // comparison uses final values, because steps 10, 25 and 26 have already written product,
        // price and invoiced product.
        bool mudou = (item && item->vVisualizaCriterioFat == 1 && Mudou(q["VALOR_UNITARIO"]));
        for (const char* campo :
             {"SEQUENCIAL_PRODUTO_FATURAMENTO", "UNIDADE_MEDIDA_FATURAMENTO", "QUANTIDADE_FATURAMENTO",
              "VALOR_UNITARIO_FATURAMENTO", "SEQUENCIAL_PRODUTO", "QUANTIDADE"})
            mudou = mudou || Mudou(q[campo]);
        if (mudou) {
            // An order that was grouped is locked only when it has both a distribution and an
            // invoice. For other orders it is enough that they came out of a grouping.
            if (MainTable["PEDIDO_PLATAFORMA"].AsInteger() == 1) {
                const auto agrupado = CriaQuery(sql::PedidoAgrupado, DoPedido({"SEQUENCIAL_PEDIDO"}));
                if (agrupado["TEM_DISTRIBUICAO"].AsInteger() != 0 && agrupado["TEM_NOTA"].AsInteger() == 1)
                    Refuse("Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!",
                           Msg::Error);
            } else if (Existe(sql::PedidoDoAgrupamento, DoPedido({"SEQUENCIAL_PEDIDO"})))
                Refuse("Alteração não permitida! Este Pedido foi gerado pelo Agrupamento de Pedidos. É necessário "
                       "Desfazer o Agrupamento para efetuar a alteração!",
                       Msg::Error);
        }
    }

    // 32.
    if (BuscaCampo("TALVO_VEN.PEDIDO", "SITUACAO", "SEQUENCIAL_PEDIDO", MainTable["SEQUENCIAL_PEDIDO"]) == "F")
        Refuse("Alteração não permitida! O Pedido já foi faturado!", Msg::Error);

    // 33.
    if (v_codigo_pais_empresa == 5860 && v_total_itens_nota > 0 &&
        SelectValue(sql::ItensDaNota, {{"SEQUENCIAL_PEDIDO", MainTable["SEQUENCIAL_PEDIDO"]},
                                       {"SEQUENCIAL_ITEM_PEDIDO", q["SEQUENCIAL_ITEM_PEDIDO"]}})
                .AsInteger() > v_total_itens_nota)
        recusa("Este pedido excedeu o total de " + IntToStr(v_total_itens_nota) +
                   " itens! Por favor, gere um novo pedido! ",
               Msg::Error);

    // 34. and 35.
    if (vExigeInfPedidoCompraXML == 1 && item) {
        // An empty field reads as 0 and is refused as well. The block requires the item form,
        // because the refusal names one of its controls.
        if (q["CODIGO_ITEM_PEDIDO_CLIENTE"].AsInteger() <= 0)
            recusaEm("ATENÇÃO! É obrigatório informar o Item Pedido Cliente. Por favor verifique!",
                     item->edtItemPedidoCliente);
        if (IsBlank(q["CODIGO_PRODUTO_CLIENTE"].AsString()))
            recusaEm("ATENÇÃO! É obrigatório informar o Código Produto Cliente. Por favor verifique!",
                     item->edtCodigoProdutoCliente);
    }
    if (vExigeInfQtdeAuxiliar == 1 && q["MODO_EMBARQUE"].AsString() == "B" && q["QUANTIDADE_AUXILIAR"].AsFloat() <= 0 &&
        item)
        recusaEm("ATENÇÃO! É obrigatório informar a Quantidade Auxiliar. Por favor verifique!", item->DBEdit10);

    // 36. to 38.
    if (!PorUnidade(unidade) && item)
        q["PESO_MEDIO_ESTOQUE"] = item->xPeso;
    // Both values were worked out in step 9 and are stored only now, after the checks, so a
    // refused line does not show them in the grid.
    q["QUANTIDADE_ITEM"] = pecas;
    q["PESO_ITEM"] = peso;
    // Brings the unit to the short codes. This has to come after the tests that read the entered
    // unit, and the stock notice after the post recognises "U" alone.
    if (unidade == "KG")
        q["TIPO_UNIDADE_MEDIDA"] = "P";
    else if (unidade == "UN")
        q["TIPO_UNIDADE_MEDIDA"] = "U";

    // 19. The screen's running total, which the limits read until the header is read again. Only a line that passed
    // every check adds to it, so a refused post that is tried again does not count twice.
    if (!MainTable->Editing())
        MainTable->Edit();
    // A total of 500 and an addition of 30 give 530. Q_Item_PedidoBeforeDelete is the counterpart
    // that takes the line's value off again.
    MainTable["VALOR_TOTAL"] = MainTable["VALOR_TOTAL"].AsFloat() + acrescimo;
}

void TF_DigitacaoPedidoDetalhe::VerificaPrecoMaximo(double valorUnitario, double precoLiberado, double precoMaximo)
{
    // Set before the first return, so the member is brought up to date even when the price turns
    // out to be within its limit.
    necessitaAprovacao = Existe(sql::NecessitaAprovacao, DoPedido({"SEQUENCIAL_CATEGORIA_PEDIDO"}));
    // Three cases end the check: no price yet, a price up to the maximum, and a campaign line. At
    // four decimals a price equal to the maximum still passes.
    if (valorUnitario == 0 || Arredonda(4, precoMaximo) >= Arredonda(4, valorUnitario) ||
        Q_Item_Pedido["ID_CAMPANHA_FIFO"].AsInteger() != 0)
        return;
    // A released price lifts the ceiling.
    if (precoLiberado > 0 && Arredonda(4, precoLiberado) >= Arredonda(4, valorUnitario))
        return;
    const double limite = precoLiberado > 0 ? precoLiberado : precoMaximo;
    const QString texto = "O valor máximo permitido é de R$ " + FormatFloat(",0.0000", limite);
    // With a maximum of 12, no release and a price of 13, this case only warns and lets the post
    // go on, provided the category needs approval. In other cases the refusal below stops the
    // line.
    if (necessitaAprovacao && LeConfiguracao("CALCULO_FATURAMENTO").AsString() == "METODO_O") {
        Warn(texto + ". O Pedido será enviado para Aprovação!");
        return;
    }
    Refuse(texto);
}
