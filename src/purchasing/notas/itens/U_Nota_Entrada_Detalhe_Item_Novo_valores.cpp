// The item's quantities and values: each field keeps its value when entered, and when left with a new one recomputes
// what it feeds, releases the computed taxes and recomputes them. The average unit cost follows the material through
// the chain of complementary notes.
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "purchasing/notas/itens/CalculoItem.h"
#include "purchasing/notas/itens/CustoMedio.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.sql.h"

using sql = U_Nota_Entrada_Detalhe_Item_Novo_sql;
namespace calc = item_entrada;

// Each handler pair works on one Par: entering stores Old from the data set and leaving stores
// New, so Mudou can tell whether the taxes have to be released. The recalculation lists below
// follow the data: the goods value comes first, since the total and the unit cost both read it.
void TF_Nota_Entrada_Detalhe_Item_Novo::LigaValores()
{
    // The handlers outlive this call. They capture the field and the Par by reference, so what is
    // passed here must be members of the form, never locals.
    const auto entra = [this](TCustomEdit& campo, Par& par, bool boletim = false) {
        campo.OnEnter = [this, &campo, &par, boletim] {
            // The incident check comes before Old is read because it may disable the very field
            // being entered.
            if (boletim)
                verificaBoletimNotaEntrada();
            par.Old = MainTable[campo.DataField()].AsFloat();
        };
    };
    entra(DBEdit3, Sessao.valor_unitario, true);
    entra(DBEdit12, Sessao.desconto);
    entra(DBEdit14, Sessao.valor_total, true);
    entra(DBEdit15, Sessao.valor_ipi);
    entra(DBEdit17, Sessao.valorDesconto);
    entra(DBEdit19, Sessao.qtde_caixas);
    entra(DBEdit46, Sessao.valor_frete);
    // The quantity keeps three old values from two columns: the purchase quantity feeds both
    // quantidade and qtd_compra, and the stock quantity feeds qtd_estoque.
    DBEdit13.OnEnter = [this] {
        verificaBoletimNotaEntrada();
        Sessao.quantidade.Old = Sessao.qtd_compra.Old = MainTable["QUANTIDADE_CONVERSAO"].AsFloat();
        Sessao.qtd_estoque.Old = MainTable["QUANTIDADE_UND"].AsFloat();
    };

    // The guard repeats the one in SaiValor because New and the desoneration box are touched
    // before SaiValor runs; without it a locked price would still release that box.
    DBEdit3.OnExit = [this] {
        if (!DBEdit3.Enabled() || DBEdit3.ReadOnly())
            return;
        // The price's new value is taken before it feeds the goods value; its change frees the desoneration too.
        Sessao.valor_unitario.New = MainTable["VALOR_UNITARIO_ITEM"].AsFloat();
        if (Sessao.valor_unitario.Mudou())
            Libera(chkLiberadaValorDesoneracao);
        SaiValor(DBEdit3, Sessao.valor_unitario, [this] {
            Valor_Total_Item();
            Valor_Total();
            Valor_Unitario();
        });
    };
    DBEdit12.OnExit = [this] {
        SaiValor(DBEdit12, Sessao.desconto, [this] {
            Valor_Total_Item();
            Valor_Total();
            Valor_Unitario();
        });
    };
    DBEdit13.OnExit = {this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit13Exit};
    // The unit of measure shares the quantity's exit because the conversion factor depends on it:
    // choosing another unit changes the stock quantity even when the purchase quantity stays the
    // same.
    DBLookupComboBox1.OnExit = {this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit13Exit};
    DBLookupComboBox1.OnCloseUp = {this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit13Exit};
    DBLookupComboBox1.OnKeyUp = [this](KeyEvent&) { DBEdit13Exit(); };
    DBEdit14.OnExit = [this] {
        if (!DBEdit14.Enabled() || DBEdit14.ReadOnly())
            return;
        // Valor_Total_Item is left out on purpose here: it would recompute the goods value from
        // quantity and price and overwrite what was just typed.
        SaiValor(DBEdit14, Sessao.valor_total, [this] {
            Valor_Total();
            // The price is derived backwards from the typed goods value, and Valor_Unitario_Item
            // does so only when no price is there yet.
            if (Detalhe.Sessao.Estoque == 1) {
                Valor_Unitario();
                Valor_Unitario_Item();
            }
        });
        Sessao.ValorUnitarioAntigo = MainTable["VALOR_UNITARIO"].AsFloat();
    };
    // The IPI value has its own exit instead of SaiValor: a change releases only the ICMS base,
    // ICMS and IPI boxes, and the recalculation names no PIS, COFINS or ISS option.
    DBEdit15.OnExit = [this] {
        if (!DBEdit15.Enabled() || DBEdit15.ReadOnly())
            return;
        Valor_Total();
        Valor_Unitario();
        Sessao.valor_ipi.New = MainTable["VALOR_IPI"].AsFloat();
        if (Sessao.valor_ipi.Mudou())
            LiberaValores(false);
        RecalculaImpostos({.atualiza_base = !chkLiberadaBaseICMS.Checked(),
                           .atualiza_valor_imposto = !chkLiberadoICMS.Checked(),
                           .atualiza_base_ipi = Sessao.valor_ipi.Mudou(),
                           .atualiza_valor_ipi = !chkLiberadoIPI.Checked()});
    };
    DBEdit17.OnExit = {this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit17Exit};
    DBEdit46.OnExit = [this] {
        SaiValor(DBEdit46, Sessao.valor_frete, [this] {
            Valor_Total();
            Valor_Unitario();
        });
    };
    // The box count feeds no value, so its exit only records New and recalculates nothing.
    DBEdit19.OnExit = [this] { Sessao.qtde_caixas.New = MainTable["QUANTIDADE_CAIXA"].AsFloat(); };
    cbNaoConsideraDesconto.OnClick = [this] {
        // A click that arrives while the form is hidden or the row is not being edited must not
        // release boxes or rewrite taxes.
        if (!Visible() || !MainTable->Editing())
            return;
        // Releasing all six boxes first matches the flags below, which are all true whatever the
        // boxes held: values typed by hand are given up too.
        LiberaValores(true);
        RecalculaImpostos({.atualiza_base = true,
                           .atualiza_valor_imposto = true,
                           .atualiza_base_ipi = true,
                           .atualiza_valor_ipi = true,
                           .atualiza_base_pis_cofins = true,
                           .atualiza_base_iss = true,
                           .atualiza_valor_pis = true,
                           .atualiza_valor_cofins = true,
                           .atualiza_valor_iss = true});
    };
}

// With `todas` false only the ICMS base, ICMS and IPI boxes are released. The desoneration box is
// in neither list, which is why the price's exit releases it separately.
void TF_Nota_Entrada_Detalhe_Item_Novo::LiberaValores(bool todas)
{
    // Unticking a box runs its click; a box already clear leaves the value field as its click would.
    std::vector<TDBCheckBox*> boxes{&chkLiberadaBaseICMS, &chkLiberadoICMS, &chkLiberadoIPI};
    if (todas)
        boxes.insert(boxes.end(), {&chkLiberadoCOFINS, &chkLiberadoPIS, &chkLiberadoISS});
    for (TDBCheckBox* box : boxes)
        Libera(*box);
}

// Common exit path of the value fields. The order matters: recompute, take New, release the boxes
// if the value changed, then recalculate taxes from the boxes as they now stand. When nothing
// changed, ticked boxes keep their values and the IPI, PIS/COFINS and ISS bases are not refreshed.
void TF_Nota_Entrada_Detalhe_Item_Novo::SaiValor(TCustomEdit& campo, Par& par, const std::function<void()>& recalcula,
                                                 bool todasLiberacoes)
{
    if (!campo.Enabled() || campo.ReadOnly())
        return;
    recalcula();
    // New is read only after `recalcula`, which may rewrite the column. A discount of 50 on goods
    // worth 40 is reset to 0 by Valor_Total_Item, so New becomes 0 and not 50.
    par.New = MainTable[campo.DataField()].AsFloat();
    const bool mudou = par.Mudou();
    if (mudou)
        LiberaValores(todasLiberacoes);
    // These flags read the boxes after the release above, so a change turns the flags of the boxes
    // just released to true.
    RecalculaImpostos({.atualiza_base = !chkLiberadaBaseICMS.Checked(),
                       .atualiza_valor_imposto = !chkLiberadoICMS.Checked(),
                       .atualiza_base_ipi = mudou,
                       .atualiza_valor_ipi = !chkLiberadoIPI.Checked(),
                       .atualiza_base_pis_cofins = mudou,
                       .atualiza_base_iss = mudou,
                       .atualiza_valor_pis = !chkLiberadoPIS.Checked(),
                       .atualiza_valor_cofins = !chkLiberadoCOFINS.Checked(),
                       .atualiza_valor_iss = !chkLiberadoISS.Checked()});
}

// Runs when the quantity is left and also on every key, close-up and exit of the unit list, so it
// has to bear being called repeatedly without the quantity having been entered.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit13Exit()
{
    if (!DBEdit13.Enabled() || DBEdit13.ReadOnly())
        return;
    TQuery& item = MainTable;
    SaiValor(DBEdit13, Sessao.quantidade, [&] {
        // With the setting on, the stock quantity is the purchase quantity times the unit's
        // factor: 5 with a factor of 12 gives 60. With it off, QUANTIDADE_UND stays as it is.
        if (Sessao.vCalculaQtdeEstoque) {
            const double fator = SelectValue(sql::FatorConversao, {{"cod_material", item["CODIGO_MATERIAL"]},
                                                                   {"unidade", item["CODIGO_UNIDADE_MEDIDA"]}})
                                     .AsFloat();
            Sessao.Qtde_Conv = item["QUANTIDADE_CONVERSAO"].AsFloat() * fator;
            // Must be stored before Valor_Unitario runs, since the cost calculation reads
            // QUANTIDADE_UND from the row.
            item["QUANTIDADE_UND"] = Sessao.Qtde_Conv;
        }
        Valor_Total_Item();
        Valor_Unitario();
        Valor_Total();
        Sessao.qtd_estoque.New = item["QUANTIDADE_UND"].AsFloat();
        Sessao.qtd_compra.New = item["QUANTIDADE_CONVERSAO"].AsFloat();
    });
    // A single asset may be added to another one.
    Patrimonio.tsAgregado.SetTabVisible(item["QUANTIDADE_CONVERSAO"].AsFloat() == 1 &&
                                        Sessao.vOperacaoControlePatrimonial == "A");
    // The unit list can call this again without a new OnEnter. Moving Old up to New keeps one
    // quantity change from releasing the tax boxes a second time.
    Sessao.quantidade.Old = Sessao.quantidade.New;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit17Exit()
{
    if (!DBEdit17.Enabled() || DBEdit17.ReadOnly())
        return;
    TQuery& item = MainTable;
    SaiValor(DBEdit17, Sessao.valorDesconto, [&] {
        // This return leaves only the lambda: SaiValor still goes on to its tax recalculation, but
        // the note's discount and the item's values are not touched.
        if (item["VALOR_DESCONTO_ITEM"].AsFloat() == Sessao.valorDesconto.Old)
            return;
        configurarCampoDesconto(item["SEQUENCIAL_ITEM_ENTRADA"].Value(), item["VALOR_DESCONTO_ITEM"].AsFloat(), "S");
        Valor_Total_Item();
        Valor_Total();
        Valor_Unitario();
    });
}

// Applies only when the setting is 1; otherwise the three fields keep the state they have. Enabled
// is set both ways, so a note without a report opens them. Once disabled, the fields' exits return
// at their own Enabled test.
void TF_Nota_Entrada_Detalhe_Item_Novo::verificaBoletimNotaEntrada()
{
    if (Detalhe.Sessao.FsolicitarBoletimOcorrencia != 1)
        return;
    const bool boletim = !Detalhe.Q_BO.IsEmpty();
    for (TControl* c : std::initializer_list<TControl*>{&DBEdit13, &DBEdit3, &DBEdit14})
        c->SetEnabled(!boletim);
    if (boletim)
        MessageDlg(
            "Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado na Nota de "
            "Entrada ",
            Msg::Warning);
}

// ---- The values

void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Total_Item()
{
    TQuery& item = MainTable;
    const auto r = calc::CalculaValorMercadoria({.quantidade = item["QUANTIDADE_CONVERSAO"].AsFloat(),
                                                 .valorUnitario = item["VALOR_UNITARIO_ITEM"].AsFloat(),
                                                 .percentualDesconto = item["PERCENTUAL_DESCONTO_ITEM"].AsFloat(),
                                                 .valorDesconto = item["VALOR_DESCONTO_ITEM"].AsFloat(),
                                                 .valorMercadoria = item["VALOR_MERCADORIA"].AsFloat()});
    // A discount above the gross value is dropped to 0 with a warning, and the focus goes back to
    // the discount field if it can take it.
    if (r.descontoMaiorQueBruto) {
        item["VALOR_DESCONTO_ITEM"] = 0;
        MessageDlg("O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços.", Msg::Warning);
        if (DBEdit17.CanFocus())
            DBEdit17.SetFocus();
    }
    // An equal value is not written again. The null test matters for a result of 0, which an empty
    // field would otherwise seem to hold already.
    if (item["VALOR_MERCADORIA"].AsFloat() != r.valorMercadoria || item["VALOR_MERCADORIA"].IsNull())
        item["VALOR_MERCADORIA"] = r.valorMercadoria;
}

// Goods 100, IPI 10 and ICMS ST 5 give 115. Freight is not part of this total; it goes into the
// unit cost instead. Old takes the total of the previous call, not the one at field entry, so two
// calls in a row without a change leave Old equal to New.
void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Total()
{
    TQuery& item = MainTable;
    item["VALOR_TOTAL"] =
        item["VALOR_MERCADORIA"].AsFloat() + item["VALOR_IPI"].AsFloat() + item["VALOR_ICMS_ST"].AsFloat();
    Sessao.total_item.Old = Sessao.total_item.New;
    Sessao.total_item.New = item["VALOR_TOTAL"].AsFloat();
}

// Fills in a missing price from the goods value; a price above 0 is never replaced. When the
// calculation yields no result the price stays as it was.
void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Unitario_Item()
{
    TQuery& item = MainTable;
    if (item["VALOR_MERCADORIA"].AsFloat() <= 0 || item["VALOR_UNITARIO_ITEM"].AsFloat() > 0)
        return;
    if (const auto preco = calc::CalculaValorUnitarioItem(
            item["VALOR_MERCADORIA"].AsFloat(), item["PERCENTUAL_DESCONTO_ITEM"].AsFloat(),
            item["VALOR_DESCONTO_ITEM"].AsFloat(), item["QUANTIDADE_CONVERSAO"].AsFloat()))
        item["VALOR_UNITARIO_ITEM"] = *preco;
}

// Rounds through a database query, one round trip for each call, whereas RedondaValores rounds in
// the program.
double TF_Nota_Entrada_Detalhe_Item_Novo::Redonda(int casasDecimais, double VR)
{
    return SelectValue(sql::Redonda, {{"valor", VR}, {"casas_decimais", casasDecimais}}).AsFloat();
}

double TF_Nota_Entrada_Detalhe_Item_Novo::RedondaValores(int Casas, double Vr)
{
    return calc::RedondaValores(Casas, Vr);
}

// Adds the item's discount on screen to the sum the query returns for the note. With 30 from the
// query and 20 here the sum is 50: the note's own discount field is locked and, when
// `gravar_valor` is "S", DESCONTOS becomes 50. Only a sum of 0 leaves that field open. The note is
// put in edit mode but not posted here.
void TF_Nota_Entrada_Detalhe_Item_Novo::configurarCampoDesconto(const Variant& sequencial_item_entrada,
                                                                double desconto_item, const QString& gravar_valor)
{
    TQuery& nota = Nota;
    const double soma = SelectValue(sql::DescontoItens,
                                    {{"sequencial_nota_entrada", nota["SEQUENCIAL_NOTA_ENTRADA"]},
                                     {"sequencial_item_entrada", sequencial_item_entrada}},
                                    nota.Database())
                            .AsFloat() +
                        desconto_item;
    TControl& campo = Detalhe.Totais.DBEdit8;
    campo.SetEnabled(soma == 0);
    campo.SetColor(soma == 0 ? Color::Window : Color::Locked);
    if (gravar_valor == "S") {
        if (!nota.Editing())
            nota.Edit();
        nota["DESCONTOS"] = soma;
    }
}

// ---- The average unit cost

double TF_Nota_Entrada_Detalhe_Item_Novo::custoTotalItem(const TDataSet& linha, double& quantidade)
{
    // The stock quantity goes back through the reference, next to the returned cost, so that the
    // caller can work out an average over the chain.
    quantidade = linha["QUANTIDADE_UND"].AsFloat();
    // The differential of the item being edited is worked out first, whichever row of the chain is costed: the row
    // of the note itself then carries it as its rates and base now give it.
    atualizaDifal();
    // Only 1 means that the tax is credited; any other value counts as not credited.
    const auto flag = [&](const char* campo) { return linha[campo].AsInteger() == 1; };
    // Rows may come from different data sets, so each one handed in has to carry all of these
    // column names.
    return calc::CustoTotalItem({
        .quantidadeEstoque = quantidade,
        .valorMercadoria = linha["VALOR_MERCADORIA"].AsFloat(),
        .valorIpi = linha["VALOR_IPI"].AsFloat(),
        .valorFrete = linha["VALOR_FRETE"].AsFloat(),
        .totalProdutosNota = linha["TOTAL_PRODUTOS_NOTA"].AsFloat(),
        .descontosNota = linha["DESCONTOS_NOTA"].AsFloat(),
        .despesasNota = linha["DESPESAS_ACESSORIAS_NOTA"].AsFloat(),
        .aliquotaIpi = linha["IPI"].AsFloat(),
        .aliquotaIcms = linha["ICMS"].AsFloat(),
        .reducaoIcms = linha["REDUCAO_ICMS"].AsFloat(),
        .valorPis = linha["VALOR_PIS_NFE"].AsFloat(),
        .valorCofins = linha["VALOR_COFINS_NFE"].AsFloat(),
        .valorIcmsSt = linha["VALOR_ICMS_ST"].AsFloat(),
        .valorIcmsStRetido = linha["VALOR_ICMS_ST_RETIDO"].AsFloat(),
        .valorDifal = linha["VALOR_DIFERENCIAL_ALIQUOTA"].AsFloat(),
        .creditaIpi = flag("CREDITA_IPI"),
        .creditaIcms = flag("CREDITA_ICMS"),
        .creditaPis = flag("CREDITA_PIS"),
        .creditaCofins = flag("CREDITA_COFINS"),
        .creditaIcmsSt = flag("CREDITA_ICMS_ST"),
    });
}

// Without an open row in edit mode there is nowhere to write the cost, so the call does nothing;
// callers need not test for it.
void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Unitario()
{
    if (!MainTable || !MainTable->Active() || !MainTable->Editing())
        return;
    TQuery& item = MainTable;
    TQuery& nota = Nota;
    // CustoMedioCadeia gets the item, the note and the three linked-note queries, and calls back
    // to custoTotalItem for the cost and quantity of a row.
    const double custo = calc::CustoMedioCadeia(
        item, nota, {Q_NF_Complementar, Q_NF_Origem, Q_NF_Item},
        [this](const TDataSet& linha, double& quantidade) { return custoTotalItem(linha, quantidade); });
    Sessao.Custo_medio_unit.Old = item["VALOR_UNITARIO"].AsFloat();
    item["VALOR_UNITARIO"] = custo;
    // New is read back from the field rather than taken from `custo`, so it holds what the row
    // actually stores.
    Sessao.Custo_medio_unit.New = item["VALOR_UNITARIO"].AsFloat();
    // The asset's depreciation base is renewed only from a positive cost.
    if (item["VALOR_UNITARIO"].AsFloat() > 0)
        Patrimonio.Base_Depreciacao_Bem();
}
