// The items' taxes after the note's products, discount or expenses changed: each item's share of the discount and
// the expenses and its ICMS from the new totals, the rounding residue on the largest item, its distribution line and
// the unit costs, and the note's automatic tax lines again.
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo_itens.sql.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo_recalculo.sql.h"
#include "purchasing/notas/itens/CalculoItem.h"

using sql = U_Nota_Entrada_Detalhe_Novo_recalculo_sql;

// Compares the new_ values in the session with the old_ ones, which stand for the last state the
// items were worked out from. It then either reprocesses the items or puts the old values back in
// both the note and the session.
void TF_Nota_Entrada_Detalhe_Novo::RecalculaImpostoItens()
{
    NoteSession& s = Sessao;
    TQuery& nota = MainTable;
    // Expenses are shared out over products plus services. With both at zero there is nothing to
    // share them over.
    if (s.new_despesas_acessorias > 0 && s.new_total_produtos == 0 && nota["VALOR_SERVICO"].AsFloat() == 0)
        Refuse("Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!", Totais.DBEdit7,
               Msg::Error);
    const bool iguais = s.new_total_produtos == s.old_total_produtos && s.new_descontos == s.old_descontos &&
                        s.new_despesas_acessorias == s.old_despesas_acessorias;
    // With no discount or expenses before or after, a change of products from 1000 to 1200 alters
    // no share. The old values count too: taking a discount from 50 to 0 must still remove the
    // shares from the items.
    const bool semValores = s.new_despesas_acessorias <= 0 && s.old_despesas_acessorias <= 0 && s.new_descontos <= 0 &&
                            s.old_descontos <= 0;
    if (iguais || semValores)
        return;
    const auto itens =
        CriaQuery(sql::ItensAlteradosManual, {{"sequencial_nota_entrada", nota["SEQUENCIAL_NOTA_ENTRADA"]}});
    if (itens["QTD_ITENS"].AsInteger() == 0)
        return;
    // The question is put only when some item was changed by hand, since the first condition alone
    // is enough to go on. A No falls through to the restoring below.
    if (itens["TRIBUTACAO_ALTERADA_MANUAL"].AsInteger() != 1 ||
        MessageDlg("Existem tributações que foram alteradas manualmente, devido a essa alteração as tributações serão "
                   "reprocessadas e as alterações manuais serão perdidas, deseja continuar?",
                   Msg::Warning, Answers::YesNo) == Answer::Yes)
        return reprocessaImpostoItens();
    nota["TOTAL_PRODUTOS"] = s.old_total_produtos;
    nota["DESCONTOS"] = s.old_descontos;
    nota["DESPESAS_ACESSORIAS"] = s.old_despesas_acessorias;
    // The session has to go back together with the note, or the next call would see a difference
    // again and repeat the question.
    s.new_total_produtos = s.old_total_produtos;
    s.new_descontos = s.old_descontos;
    s.new_despesas_acessorias = s.old_despesas_acessorias;
    // The note's total was worked out from the refused values: it follows the restored ones.
    Valor_Total();
}

// Recalculates and stores the items one by one, then settles the rounding, reloads the items and
// generates the note's tax lines. The residue can be measured only once every share has been
// written, and the tax lines come after the items have their final values.
void TF_Nota_Entrada_Detalhe_Novo::reprocessaImpostoItens()
{
    TQuery& nota = MainTable;
    TQuery& item = Q_Item_Entrada;
    const Variant chave = nota["SEQUENCIAL_NOTA_ENTRADA"].Value();
    // Reloaded so that the loop starts from the stored items of this note.
    item.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", chave}});
    // The query on item discounts takes the note's key, not the item's. A nonzero result therefore
    // denies the note's discount to every item, not just to the one that has a discount.
    for (TDataSet& linha : item) {
        // Items that carry their own discounts take no share of the note's.
        const bool semDescontoItem =
            SelectValue(sql::DescontoItens, {{"sequencial_nota_entrada", chave}}).AsFloat() == 0;
        // The shares are measured against products plus services: 800 of products and 200 of
        // services make a total of 1000. IPI goes in as 0 unless the item is flagged to include it
        // in the ICMS base.
        const auto r = item_entrada::CalculaICMSItemEntrada({
            .aliquota = linha["ICMS"].AsFloat(),
            .reducao = linha["REDUCAO_ICMS"].AsFloat(),
            .base = linha["BASE_CALCULO_ICMS"].AsFloat(),
            .valorIcms = linha["VALOR_ICMS_NFE"].AsFloat(),
            .descontoNota = semDescontoItem ? nota["DESCONTOS"].AsFloat() : 0,
            .valorMercadoria = linha["VALOR_MERCADORIA"].AsFloat(),
            .totalProdutos = nota["TOTAL_PRODUTOS"].AsFloat() + nota["VALOR_SERVICO"].AsFloat(),
            .despesasNota = nota["DESPESAS_ACESSORIAS"].AsFloat(),
            .frete = linha["VALOR_FRETE"].AsFloat(),
            .ipiNaBase = linha["DESTACA_IPI_BASE_CALCULO_ICMS"].AsInteger() == 1 ? linha["VALOR_IPI"].AsFloat() : 0,
            .tipoTributacao = int(linha["CODIGO_TIPO_TRIBUTACAO"].AsInteger()),
            .naoConsideraDesconto = linha["NAO_CONSIDERA_DESCONTO"].AsInteger() == 1,
        });
        ExecSQL(sql::Q_Atualiza_Item, {{"despesas_acessorias", r.despesasRateadas},
                                       {"icms", r.aliquota},
                                       {"reducao_icms", r.reducao},
                                       {"base_calculo_icms", r.base},
                                       {"valor_icms_nfe", r.valor},
                                       {"desconto_nota", r.descontoRateado},
                                       {"sequencial_item_entrada", linha["SEQUENCIAL_ITEM_ENTRADA"]}});
        // The statement above changed the table and not the open query, so linha still holds the
        // shares from before. These are the OLD values needed here; reloading the items in between
        // would make old and new equal.
        ExecSQL(sql::AtualizaDistribuicaoFinanceira,
                {{"SEQUENCIAL_ITEM_ENTRADA", linha["SEQUENCIAL_ITEM_ENTRADA"]},
                 {"OLD_DESCONTO_NOTA", linha["DESCONTO_NOTA"].AsFloat()},
                 {"OLD_DESPESAS_ACESSORIAS", linha["DESPESAS_ACESSORIAS"].AsFloat()},
                 {"NEW_DESCONTO_NOTA", r.descontoRateado},
                 {"NEW_DESPESAS_ACESSORIAS", r.despesasRateadas}});
    }
    ajustaResiduoRateioNota(nota["DESCONTOS"].AsFloat(), nota["DESPESAS_ACESSORIAS"].AsFloat(), chave.AsFloat());
    item.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", chave}});
    b_gera_tributacaoClick();
    // The baseline moves last. If a step above throws, the old_ values stay and the next call
    // still sees the change.
    Sessao.old_total_produtos = Sessao.new_total_produtos;
    Sessao.old_descontos = Sessao.new_descontos;
    Sessao.old_despesas_acessorias = Sessao.new_despesas_acessorias;
}

// Shares rounded to cents need not add up to the note's amount: a discount of 10.00 over three
// equal items gives 3.33 each, 9.99 in total, and leaves 0.01. The steps build on one another, so
// their order matters: item, then its distribution line, then unit costs.
void TF_Nota_Entrada_Detalhe_Novo::ajustaResiduoRateioNota(double desconto, double despesas, double nota)
{
    // 1: what the cents of the shares leave over falls to the largest item, once the items make up the note
    Variant ajustado;
    const auto residuo =
        CriaQuery(sql::ResiduoRateioNota,
                  {{"p_desconto_nota", desconto}, {"p_acrescimo_nota", despesas}, {"p_sequencial_nota_entrada", nota}});
    if (!residuo.IsEmpty()) {
        const double diferencaDesconto = residuo["DIFERENCA_DESCONTO"].AsFloat();
        const double diferencaDespesas = residuo["DIFERENCA_DESPESAS_ACESSORIAS"].AsFloat();
        // The difference can go either way, hence the test against zero and not for a positive
        // value: 20.00 over three equal items gives 6.67 each, which is 20.01 and one cent too
        // many.
        if (diferencaDesconto != 0 || diferencaDespesas != 0) {
            // Remembers which item was corrected. It stays null when there was nothing to correct,
            // and step 2 is then skipped.
            ajustado = residuo["SEQUENCIAL_ITEM_ENTRADA"].Value();
            ExecSQL(sql::AjustaResiduoItem, {{"diferenca_desconto", diferencaDesconto},
                                             {"diferenca_acrescimo", diferencaDespesas},
                                             {"sequencial_item_entrada", ajustado}});
        }
    }
    // 2: and to the last distribution line of that item
    if (!ajustado.IsNull()) {
        // Read after the item has been corrected, so that the distribution is brought into line
        // with its final values.
        const auto linha = CriaQuery(sql::ResiduoObjetoCusto, {{"P_SEQUENCIAL_ITEM_ENTRADA", ajustado}});
        if (!linha.IsEmpty() && linha["DIFERENCA"].AsFloat() != 0)
            ExecSQL(sql::AjustaObjetoCusto, {{"diferenca", linha["DIFERENCA"].AsFloat()},
                                             {"id_objeto_custo_item_entrada", linha["ID_OBJETO_CUSTO_ITEM_ENTRADA"]}});
    }
    // 3: the unit costs with the note's discount
    if (MainTable["DESCONTOS"].AsFloat() > 0)
        for (TDataSet& custo : CriaQuery(sql::Q_ItemNota, {{"SEQUENCIAL_NOTA_ENTRADA", nota},
                                                           {"DESCONTO_NOTA", MainTable["DESCONTOS"].AsFloat()},
                                                           {"TOTAL_PRODUTOS", MainTable["TOTAL_PRODUTOS"].AsFloat()}}))
            ExecSQL(sql::AtualizaValorUnitario, {{"VALOR_UNITARIO", custo["VALOR_UNITARIO_CORRIGIDO"]},
                                                 {"SEQUENCIAL_ITEM_ENTRADA", custo["SEQUENCIAL_ITEM_ENTRADA"]}});
}
