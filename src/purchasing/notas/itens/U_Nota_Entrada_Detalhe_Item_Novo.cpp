#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.sql.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

#include "platform/ui/OnScreen.h"

using sql = U_Nota_Entrada_Detalhe_Item_Novo_sql;

namespace {

/// Enables an edit in the window colour, or locks it in the menu colour.
void LiberaCampo(TControl& campo, bool livre)
{
    campo.SetEnabled(livre);
    campo.SetColor(livre ? Color::Window : Color::Locked);
}

} // namespace

TF_Nota_Entrada_Detalhe_Item_Novo::TF_Nota_Entrada_Detalhe_Item_Novo() : TF_DetailGrid2("Detalhes Item Entrada")
{
    Q_Categoria.SetSQL(sql::Q_Categoria);
    Q_Unidade.SetSQL(sql::Q_Unidade);
    Q_NF_Complementar.SetSQL(sql::Q_NF_Complementar);
    Q_NF_Origem.SetSQL(sql::Q_NF_Origem);
    Q_NF_Item.SetSQL(sql::Q_NF_Item);
    Q_FormatoICMSSTRetido.SetSQL(sql::Q_FormatoICMSSTRetido);
    Arrange();
    // Dragged, it stays within the screen, as it opens there.
    KeepOnScreen(*this);
    LigaValores();
    LigaMaterial();
    LigaIcms();
    LigaTributos();
    LigaMonofasico();
    LigaDifal();
    PageControl4.OnChange = [this] {
        // The lower tabs share this control with the taxes, so a change of tab stores a new item only for the lot
        // tab, whose rows are made as it opens; the distribution, asset and import tabs store it before they make
        // their rows.
        if (PageControl4.ActivePage() == &TSLoteValidade)
            PageControl1Change();
        // A tax tab chosen puts the focus on its first field.
        const std::pair<TTabSheet*, TControl*> primeiros[] = {{&TSICMS, &DBEdit20},
                                                              {&TSICMSST, &DbEdtAliquotaAproveitamentoICMSST},
                                                              {&TSIPI, &DBEdit38},
                                                              {&TSPISCOFINS, &DBEdit51},
                                                              {&TSISS, &DBEdit58}};
        for (auto [aba, campo] : primeiros)
            if (PageControl4.ActivePage() == aba && campo->CanFocus())
                campo->SetFocus();
    };
    F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.Create(*this);
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::Tributa()
{
    return Nota["CODIGO_PAIS"].AsInteger() == 55 ||
           Detalhe.Lista.Q_ConfigTalvo["CODIGO_PAIS_EMPRESA"].AsInteger() == 5860;
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::UsaLotes()
{
    return MainTable["UTILIZA_LOTE_VALIDADE"].AsString() == "S" && Nota["TRANSFERENCIA"].AsInteger() == 0 &&
           !IsOneOf(Nota["SITUACAO"].AsString(), {"C", "R"});
}

void TF_Nota_Entrada_Detalhe_Item_Novo::PageControl1Change()
{
    TQuery& item = MainTable;
    // A new item is stored first, so that its lots have it to refer to.
    if (item.State() == DataSetState::Insert) {
        Grava();
        if (!item.Editing())
            item.Edit();
        Lotes.Q_LoteValidade.Tag = 1;
    }
    if (UsaLotes())
        Lotes.AbaAtivada();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::buscaCreditoCategoria()
{
    const auto c =
        CriaQuery(sql::CreditoCategoria, {{"sequencial_categoria_entrada", Nota["SEQUENCIAL_CATEGORIA_ENTRADA"]}});
    Sessao.V_Categoria_CreditaIPI = c.IsEmpty() ? 0 : c["CREDITA_IPI"].AsInteger();
    Sessao.V_Categoria_CreditaICMS = c.IsEmpty() ? 0 : c["CREDITA_ICMS"].AsInteger();
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::verificaDifalCte()
{
    if (Nota["CODIGO_MODELO_DOCUMENTO"].AsString() != "57")
        return false;
    return SelectValue(sql::CalculaDifalCte, {{"SEQUENCIAL_NOTA_ENTRADA", Nota["SEQUENCIAL_NOTA_ENTRADA"]}}).AsFloat() >
           0;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::TravaNotaFechada(bool trava)
{
    // The situations' checks and release boxes that the opening runs later switch their edits on again: the lock
    // keeps all of it read-only and drawn so.
    for (TContainer* painel :
         std::initializer_list<TContainer*>{&pnlCodigo, &pnlValores, &gbEstoque, &gbTributacao, &PageControl4})
        painel->SetLocked(trava);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::FormShow()
{
    TQuery& item = MainTable;
    ItemSession& s = Sessao;
    const bool inserindo = item.State() == DataSetState::Insert;
    const bool editando = item.State() == DataSetState::Edit;
    const QString situacao = Detalhe.MainTable["SITUACAO"].AsString().left(1);
    const bool fechada = situacao == "F" || situacao == "O";
    const bool aberta = !QString("CFOR").contains(situacao) || situacao.isEmpty();

    // 1: the last item shown may have been of a closed note
    TravaNotaFechada(false);
    mostrado.clear();
    s.ValorUnitarioAntigo = item["VALOR_UNITARIO"].AsFloat();
    s.executaVerificaSituacao = false;
    s.vCalculaQtdeEstoque = true;
    s.V_CodigoTipoTributacao = 0;
    s.V_CodigoSituacaoTributaria.clear();
    s.V_Diferimento = s.V_CodigoTipoReducao = 0;
    s.v_aliquota_adrem_icms = s.v_indice_mistura = 0;
    s.V_TributacaoMonofasica = s.V_SituacaoTributariaIcmsOrigemMonofasica = false;
    s.V_CteDifal = verificaDifalCte();
    s.V_Categoria_CreditaICMS = s.V_Categoria_CreditaIPI = 0;

    // 2: where the boxes follow the return reports' orders, a note without such an order types its stock quantity
    const bool auxiliar = Detalhe.Sessao.vInformarQtdeAuxMovEstoque == 1;
    const bool digitaEstoque = auxiliar && !Detalhe.PossuiItensPedidoBO();
    if (digitaEstoque)
        s.vCalculaQtdeEstoque = false;

    // 3: an imported note keeps its code and values, but its unit, boxes and IPI value
    const bool importada = Nota["IMPORTADA"].AsInteger() == 1 && aberta;
    if (importada) {
        HabilitaControles(pnlCodigo, false);
        HabilitaControles(pnlValores, false);
        for (TControl* c : std::initializer_list<TControl*>{&DBLookupComboBox1, &DBEdit19, &DBEdit15})
            c->SetEnabled(true);
        DBEdit19.SetReadOnly(false);
        DBEdit15.SetReadOnly(false);
    } else if (aberta) {
        HabilitaControles(pnlCodigo, true);
        HabilitaControles(pnlValores, true);
        HabilitaControles(PageControl4, true);
    }

    // 4: a company of country 5860 has the IVA instead of the Brazilian taxes
    const bool iva = Detalhe.Lista.Q_ConfigTalvo["CODIGO_PAIS_EMPRESA"].AsInteger() == 5860;
    for (TControl* c : std::initializer_list<TControl*>{&cbIcms, &cbIpi, &cbPis, &cbCofins, &CBICMSST, &cbxDifAliquota})
        c->SetVisible(!iva);
    for (TTabSheet* t : {&TSICMS, &TSICMSST, &TSIPI, &TSPISCOFINS, &TSISS})
        t->SetTabVisible(!iva && Tributa());
    TSIVA.SetTabVisible(iva);
    PageControl4.SetActivePage(iva ? TSIVA : TSICMS);

    // 5-8
    buscaCreditoCategoria();
    if (item["ALIQUOTA_ESTADO_ORIGEM"].AsString().trimmed().isEmpty() && item["ALIQUOTAESTADOORIGEM"].AsFloat() > 0)
        item["ALIQUOTA_ESTADO_ORIGEM"] = item["ALIQUOTAESTADOORIGEM"].Value();
    s.valor_total.Ambos(item["VALOR_MERCADORIA"].AsFloat());
    s.valor_frete.Ambos(item["VALOR_FRETE"].AsFloat());
    s.quantidade.Ambos(item["QUANTIDADE_CONVERSAO"].AsFloat());
    s.qtd_compra.Ambos(item["QUANTIDADE_CONVERSAO"].AsFloat());
    s.qtd_estoque.Ambos(item["QUANTIDADE_UND"].AsFloat());
    s.valor_ipi.Ambos(item["VALOR_IPI"].AsFloat());
    s.valor_unitario.Ambos(item["VALOR_UNITARIO_ITEM"].AsFloat());
    s.Custo_medio_unit.Ambos(item["VALOR_UNITARIO"].AsFloat());
    s.desconto.Ambos(item["PERCENTUAL_DESCONTO_ITEM"].AsFloat());
    s.valorDesconto.Ambos(item["VALOR_DESCONTO_ITEM"].AsFloat());
    s.qtde_caixas.Ambos(item["QUANTIDADE_CAIXA"].AsFloat());
    s.base.Ambos(item["BASE_CALCULO_ICMS"].AsFloat());
    s.aliq.Ambos(item["ICMS"].AsFloat());
    s.aliq_red.Ambos(item["REDUCAO_ICMS"].AsFloat());
    s.aliq_Desoneracao.Ambos(item["ALIQUOTA_DESONERACAO"].AsFloat());
    s.aliq_estado_origem.Ambos(item["ALIQUOTA_ESTADO_ORIGEM"].AsFloat());
    s.aliq_icms_interno.Ambos(item["ALIQUOTA_ICMS_INTERNO"].AsFloat());
    s.PercentualDestino.Ambos(item["PERCENTUAL_DESTINO"].AsFloat());
    s.valorBaseCiap.Ambos(item["VALOR_BASE_CIAP_BEM"].AsFloat());
    s.sit_trib.Ambos(item["CODIGO_SITUACAO_TRIBUTARIA"].AsString());
    s.sitTribIPI.Ambos(item["SITUACAO_TRIBUTARIA_IPI"].AsString());
    s.sit_trib_pis_cofins.Ambos(item["SITUACAO_TRIBUTARIA_PIS"].AsString());
    s.V_CodigoTipoTributacao =
        item["CODIGO_SITUACAO_TRIBUTARIA"].IsNull() ? -1 : item["CODIGO_TIPO_TRIBUTACAO"].AsInteger();
    s.executaVerificaSituacao = true;

    // 9-10
    Q_Categoria.Reopen({{"sequencial_categoria_entrada", Nota["SEQUENCIAL_CATEGORIA_ENTRADA"]}});
    const bool pauta = !Q_Categoria.IsEmpty() && Q_Categoria["SOLICITAR_BOLETIM_OCORRENCIA"].AsInteger() == 1;
    ckbBaseICMSPauta.SetVisible(pauta);
    ckbBaseICMSSTPauta.SetVisible(pauta);
    Q_FormatoICMSSTRetido.Reopen();
    if (editando)
        RecalculaImpostos({});

    // 11-12
    s.Cfop.Ambos(item["CODIGO_NATUREZA_OPERACAO"].AsString());
    s.codBem.Ambos(item["CODIGO_BEM_INICIAL"].AsString());
    s.plano_contas_unificado = LeConfiguracao("plano_contas_unificado").AsInteger();
    s.V_TributacaoMonofasica = s.V_SituacaoTributariaIcmsOrigemMonofasica =
        QStringList{"002", "015", "053", "061"}.contains(item["CODIGO_SITUACAO_TRIBUTARIA"].AsString());
    configuraTributacaoMonofasica(
        ProdutoTributacaoMonofasica("P", sequencialProdutoMaterial(item["CODIGO_MATERIAL"].Value())) == 1);
    for (auto [par, campo] : std::initializer_list<std::pair<Par*, const char*>>{{&s.qBCMonoReten, "QBCMONORETEN"},
                                                                                 {&s.adRemICMSReten, "ADREMICMSRETEN"},
                                                                                 {&s.vICMSMonoReten, "VICMSMONORETEN"},
                                                                                 {&s.qBCMonoRet, "QBCMONORET"},
                                                                                 {&s.adRemICMSRet, "ADREMICMSRET"},
                                                                                 {&s.vICMSMonoRet, "VICMSMONORET"}})
        par->Ambos(item[campo].AsFloat());
    habilitaIcmsDestacado(s.V_CodigoTipoTributacao);
    habilitaObservacaoLivros(dbCheckImprimeObsLivros.Checked());

    // 14-15: the warehouse is chosen for a new item, unless the note comes from occurrence bulletins
    if (!editando)
        cbTipoAplicacao.SetEnabled(true);
    DBEdit1.SetEnabled(true);
    if (Detalhe.Sessao.solicita_boletim_ocorrencia == 0) {
        LiberaCampo(DBEdit11, inserindo);
        b_almoxarifado.SetEnabled(inserindo);
    }

    // 16: a category that moves no stock, on a note without orders or bulletins, takes values alone. The quantity,
    // price and discounts of an imported note stay as its supplier's document gave them (3).
    const bool soValor =
        Detalhe.Sessao.Estoque == 0 && Detalhe.Q_Ordem_Compra_Entregue.IsEmpty() && Detalhe.Q_BO.IsEmpty();
    for (TControl* c : std::initializer_list<TControl*>{&DBEdit19, &DBEdit13, &DBEdit3, &DBEdit12, &DBEdit17})
        LiberaCampo(*c, !soValor && (!importada || c == &DBEdit19));
    if (soValor)
        for (const char* campo : {"QUANTIDADE_CAIXA", "QUANTIDADE_CONVERSAO", "QUANTIDADE_UND", "VALOR_UNITARIO_ITEM",
                                  "PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM"})
            item[campo] = 0;

    // 17: the material of an existing item changes only without the purchase grid
    if (MaterialFixo()) {
        LiberaCampo(DBEdit1, false);
        b_fornecedor.SetEnabled(false);
    } else {
        LiberaCampo(DBEdit1, true);
        b_fornecedor.SetEnabled(!item["CODIGO_MATERIAL"].ReadOnly);
    }

    // 18: the item typed after another, with "Novo", starts without the books' observation
    if (inserindo && Visible()) {
        habilitaObservacaoLivros(false);
        dbCheckImprimeObsLivros.SetEnabled(false);
    }

    // 19
    if (DBEdit1.Enabled())
        FirstTabField = &DBEdit1;
    else if (DBEdit11.Enabled())
        FirstTabField = &DBEdit11;
    else
        FirstTabField = &DBEdit13;
    TF_DetailGrid2::FormShow();

    // 20-21
    if (item["UTILIZACAO"].AsString().isEmpty())
        item["UTILIZACAO"] = "C";
    Q_Unidade.Reopen({{"material", item["CODIGO_MATERIAL"]}});
    s.Qtde_Old = Redonda(4, item["QUANTIDADE_CONVERSAO"].AsFloat());
    s.UNIDADE_MEDIDA_OLD = item["CODIGO_UNIDADE_MEDIDA"].AsString();
    s.ValorAntigo = 0;
    s.Novo = false;
    s.ClickAdiciona = false;

    // 21, 30: the import declaration, of a category that imports
    Importacao.Abre();
    TSImportacao.SetVisible(!Q_Categoria.IsEmpty() && Q_Categoria["IMPORTACAO"].AsInteger() == 1);

    // 29: the assets, of a category that controls them
    Patrimonio.Mostra();

    // 23, 25: the lots, of which a note that came back from a customer changes only the validity
    TSLoteValidade.SetVisible(UsaLotes() && Nota["SITUACAO"].AsString() != "O");
    Lotes.Abre();
    // A note of origin "R" changes only its lots' validity: its item's code and values and its distribution are
    // looked at, not changed.
    const bool devolucao = Nota["ORIGEM"].AsString() == "R";
    Lotes.ConfiguraOrigem(devolucao);
    for (TPanel* painel : {&pnlCodigo, &pnlValores})
        painel->SetEnabled(!devolucao);
    Distribuicao.TabSheet2.SetEnabled(!devolucao);
    Distribuicao.Abre();
    // 22: the distribution tab, of a category that distributes each item or of an item applied directly
    MostraAbaDistribuicao();

    // 24: the boxes are asked only by a category that counts them
    const bool caixas = !Q_Categoria.IsEmpty() && Q_Categoria["UTILIZA_QUANTIDADE_CAIXA"].AsInteger() == 1;
    lbQuantidadeCaixa.SetVisible(caixas);
    DBEdit19.SetVisible(caixas);

    // 26: only a service is described
    if (!inserindo) {
        const auto m = CriaQuery(sql::TipoMaterial, {{"CODIGO_MATERIAL", item["CODIGO_MATERIAL"]}});
        LiberaCampo(DBMemo1, m["TIPO_MATERIAL"].AsString() == "S");
    }
    posicionaPaineisCodigo();
    verificaAplicacaoDireta();

    // 28: a note of a company abroad has no taxation; its lots, import, distribution and assets stay
    gbTributacao.SetVisible(Tributa());
    Previdencia.tbPrevidencia.SetTabVisible(Tributa());
    // Without the tax tabs the first lower tab offered is shown; the asset tab, which stores a new item as it is
    // shown, only when the user opens it.
    if (!Tributa())
        for (TTabSheet* aba : PageControl4.Pages())
            if (aba->TabVisible() && (aba != &TabSheet1 || !inserindo)) {
                PageControl4.SetActivePage(*aba);
                break;
            }

    // 31: a closed note is only looked at
    if (fechada) {
        HabilitaControles(pnlCodigo, false);
        HabilitaControles(pnlValores, false);
        HabilitaControles(PageControl4, false);
        TravaNotaFechada(true);
    }
    B_Novo.SetEnabled(!fechada);
    B_Grava.SetEnabled(!fechada);
    Novo1.SetEnabled(!fechada);
    Grava1.SetEnabled(!fechada);
    Previdencia.lblPrevProcessoPrincipal.SetEnabled(!fechada);
    Previdencia.lblPrevProcessoAdicional.SetEnabled(!fechada);

    // 32: the instalment count as the database keeps it, which the CIAP generation may have changed
    if (!inserindo) {
        const Variant parcelas =
            SelectValue(sql::NumeroParcelasCiap, {{"item_entrada", item["SEQUENCIAL_ITEM_ENTRADA"]}});
        if (!(parcelas == item["NUMERO_PARCELA_CIAP_BEM"].Value()) && item.Editing())
            item["NUMERO_PARCELA_CIAP_BEM"] = parcelas;
    }

    // 34-37
    AjustaForm();
    s.validaBaseCiap = true;
    // A note-level discount keeps the item's discount closed; an item that is a value alone (16), or of an imported
    // note (3), has none to open.
    const bool descontoNota = Detalhe.Totais.DBEdit8.Enabled() && Nota["DESCONTOS"].AsFloat() != 0;
    DBEdit12.SetEnabled(!descontoNota && !soValor && !importada);
    DBEdit17.SetEnabled(!descontoNota && !soValor && !importada);
    s.total_item.Ambos(inserindo ? 0 : item["VALOR_MERCADORIA"].AsFloat());
    Distribuicao.btnDespesa.SetEnabled(Distribuicao.b_exc_obj_custo_empenho.Enabled());

    // 39: the stock quantity is worked out from the purchase, or typed in place of the boxes
    DBTxtQdtEstoque.SetReadOnly(!digitaEstoque);
    DBTxtQdtEstoque.TabStop = digitaEstoque;
    DBTxtQdtEstoque.SetColor(digitaEstoque ? Color::Window : Color::Locked);
    // Worked out, it reads as a label: bold and navy.
    DBTxtQdtEstoque.SetBold(!digitaEstoque);
    DBTxtQdtEstoque.SetFontColor(digitaEstoque ? Color::Black : Color::Navy);
    s.vCalculaQtdeEstoque = !digitaEstoque;
    if (digitaEstoque) {
        lbQuantidadeCaixa.SetVisible(false);
        DBEdit19.SetVisible(false);
        if (item.Editing())
            item["QUANTIDADE_CAIXA"].Clear();
        s.qtde_caixas.Ambos(item["QUANTIDADE_CAIXA"].AsFloat());
    }

    // 40-41: each value box paints its field as the item holds it
    for (TDBCheckBox* box :
         {&chkLiberadaBaseICMS, &chkLiberadoICMS, &chkLiberadoIPI, &chkLiberadoPIS, &chkLiberadoCOFINS, &chkLiberadoISS,
          &CKLIBERABASEDIF, &chkLiberadaValorDesoneracao, &CkB_Libera_qBCMonoReten, &CkB_LiberavICMSMonoReten,
          &CkB_LiberaqBCMonoRet, &CkB_LiberavICMSMonoRet})
        box->OnClick();
    if (DBEdit1.CanFocus())
        DBEdit1.SetFocus();
    // The three situations are left as a user leaves them, so that the item opens with what each of them gives. One
    // that refuses has said why; the item opens all the same, with its fields as the refusal leaves them.
    for (void (TF_Nota_Entrada_Detalhe_Item_Novo::*saida)() :
         {&TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Exit, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38Exit,
          &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51Exit})
        try {
            (this->*saida)();
        } catch (const EAbort&) {
        }
    configuraAbaDifal();
    Previdencia.pgcPrevidencia.SetActivePage(Previdencia.tbPrincipal);
    verificaImpostoEntradaAutomatico();
    atualizaIcmsDestacado();
    Previdencia.Abre();
    habilitaCamposDesoneracao();
    // The differential's value is always worked out.
    LiberaCampo(Edt_ValorDiferencialAliquota, false);
    // The differential follows the two rates as they stand, and with it the stock box that adds it to the cost: an
    // item stored with either out of step is put right as it opens. The group's value and the cost were worked out
    // above from the differential read, so a differential put right works them out again, as the rates' exits do.
    const QString diferencialLido = item["DIFERENCIAL_ALIQUOTA"].AsString();
    atualizaDiferencialAliquota();
    marcaCreditoDifal();
    if (item["DIFERENCIAL_ALIQUOTA"].AsString() != diferencialLido) {
        recalculaDifal();
        Valor_Unitario();
    }
    ckbBaseICMSPauta.SetEnabled(false);
    ckbBaseICMSSTPauta.SetEnabled(false);
    // An imported item holds the supplier's document, whose values the user cannot type over here: what the show
    // puts right of them is not the user's change. A typed item put right as it opens asks to keep the correction.
    mostrado = editando && Nota["IMPORTADA"].AsInteger() == 1 ? Valores(item) : QStringList{};
}

QStringList TF_Nota_Entrada_Detalhe_Item_Novo::Valores(const TDataSet& item)
{
    // An amount left empty and one written as zero are the same amount: leaving a field re-takes the material's
    // defaults, which give zeros where the item was stored without them.
    QStringList valores;
    for (const TField* campo : item.Fields()) {
        const FieldType tipo = campo->DataType();
        const bool numero = tipo == FieldType::Integer || tipo == FieldType::Float || tipo == FieldType::Currency;
        valores << (numero && campo->IsNull() ? QString::number(0) : campo->AsString());
    }
    return valores;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AjustaForm()
{
    // The distribution, lot, asset and import tabs share one tab control with the taxes, so the form's height does
    // not change with them; the window is bounded by the screen when it opens, and when it is moved.
    SetSize(120, 36);
}

// ---- Saving and closing

void TF_Nota_Entrada_Detalhe_Item_Novo::PreparaGravacao()
{
    Valor_Total();
    Valor_Unitario();
    Detalhe.ReabreTotalCusto();
    if (Previdencia.chkPossuiContribuicao.Checked() &&
        (MainTable["CODIGO_TIPO_IMPOSTO"].AsFloat() == 0 || MainTable["CODIGO_TIPO_SERVICO"].AsFloat() == 0))
        Refuse("Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do item da Nota de Entrada!",
               Msg::Warning);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_GravaClick()
{
    PreparaGravacao();
    TF_DetailGrid2::B_GravaClick();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_NovoClick()
{
    Sessao.Novo = true;
    Finally fim{[this] { Sessao.Novo = false; }};
    PreparaGravacao();
    Patrimonio.RenovaItem();
    TF_DetailGrid2::B_NovoClick();
    LiberaCampo(DBEdit11, true);
    b_almoxarifado.SetEnabled(true);
    MainTable["CODIGO_MATERIAL"].ReadOnly = false;
    b_fornecedor.SetEnabled(true);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_SairClick()
{
    if (!B_Grava.Enabled()) {
        MainTable->CancelUpdates();
        if (MainTable->Editing())
            MainTable->Cancel();
    }
    Close();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::FormClose(CloseAction& action)
{
    TQuery& item = MainTable;
    Finally fechou{[&] {
        if (action != CloseAction::None)
            Patrimonio.RenovaItem();
    }};
    // 1-2: the CIAP instalments agree with the item, and the assets take their places
    if (!Patrimonio.validaSomaParcelaCIAPBem() || !Patrimonio.AtribuiLocalizacoes()) {
        action = CloseAction::None;
        return;
    }
    // 3: the lots add up to the stock quantity
    if (UsaLotes() && !Lotes.ConfereTotal()) {
        action = CloseAction::None;
        return;
    }
    // 4: an item opened and left as it was closes without the question; so does an imported item left as the show
    // made it.
    if (!item.Editing() && !item.UpdatesPending())
        return;
    // An item of a closed note is only looked at: there is nothing to offer to save, and the opener cancels the row.
    if (!B_Grava.Enabled())
        return;
    const bool inalterado = item.State() == DataSetState::Edit &&
                            (!TemAlteracoes() || (!item.UpdatesPending() && Valores(item) == mostrado));
    if (!inalterado)
        switch (MessageDlg("Dados alterados. Deseja gravar o registro?", Msg::Confirmation, Answers::YesNoCancel)) {
        case Answer::Cancel:
            action = CloseAction::None;
            return;
        case Answer::Yes:
            PreparaGravacao();
            return Grava();
        default:
            break;
        }
    // Discarding an existing item whose distribution is required, or leaving it as it was, leaves the distribution
    // complete: its lines are deleted at once by their own dialog, not by this item's save.
    if (item.UpdatesPending() || item.State() == DataSetState::Edit) {
        const bool rateia =
            Q_Categoria["OBJETO_CUSTO_ITEM_NOTA_ENTRADA"].AsInteger() == 1 || item["APLICACAO_DIRETA"].AsInteger() == 1;
        if (rateia && !Detalhe.Verifica_RateioItem()) {
            action = CloseAction::None;
            return;
        }
    } else
        item["CODIGO_MATERIAL"].Clear();
    item.CancelUpdates();
}

// ---- Direct application and automatic entry taxes

void TF_Nota_Entrada_Detalhe_Item_Novo::cbTipoAplicacaoClick()
{
    TQuery& item = MainTable;
    // The lines distributed stand on the direct application.
    if (Distribuicao.Q_Objeto_Custo_Empenho.Active() && !Distribuicao.Q_Objeto_Custo_Empenho.IsEmpty() && Visible() &&
        !Sessao.Novo) {
        if (item.Editing())
            item["APLICACAO_DIRETA"] = 1;
        Refuse(
            "Não é possível desabilitar esta opção, pois existe uma ou mais distribuições financeiras relacionadas !",
            Msg::Error);
    }
    if (!Visible())
        return;
    verificaAplicacaoDireta();
    MostraDistribuicao();
    AjustaForm();
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::MostraAbaDistribuicao()
{
    const bool categoria = !Q_Categoria.IsEmpty() && Q_Categoria["OBJETO_CUSTO_ITEM_NOTA_ENTRADA"].AsInteger() != 0;
    const bool mostra = categoria || MainTable["APLICACAO_DIRETA"].AsInteger() == 1;
    Distribuicao.TabSheet2.SetTabVisible(mostra);
    if (mostra)
        Distribuicao.TabSheet2.OnShow();
    return categoria;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MostraDistribuicao()
{
    TQuery& item = MainTable;
    if (MostraAbaDistribuicao())
        return;
    const bool direta = item["APLICACAO_DIRETA"].AsInteger() == 1;
    LiberaCampo(DBMemo1, direta);
    if (!direta) {
        ExecSQL(sql::ExcluiDistribuicaoItem, {{"sequencial_nota", Nota["SEQUENCIAL_NOTA_ENTRADA"]},
                                              {"codigo_material", item["CODIGO_MATERIAL"]},
                                              {"codigo_almoxarifado", item["CODIGO_ALMOXARIFADO"]}});
        Distribuicao.Q_Objeto_Custo_Empenho.Reopen();
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::verificaAplicacaoDireta()
{
    TQuery& item = MainTable;
    const auto m = CriaQuery(sql::TipoMaterial, {{"CODIGO_MATERIAL", item["CODIGO_MATERIAL"]}});
    const QString tipo = m["TIPO_MATERIAL"].AsString();
    if (tipo == "P" && item["APLICACAO_DIRETA"].AsInteger() == 1 && Visible()) {
        item["APLICACAO_DIRETA"] = 0;
        Refuse("ATENÇÃO! Não é possível selecionar a opção Aplicação Direta pois se trata de um produto e Aplicação "
               "Direta somente é permitido para Material e Serviço. Por favor verifique.",
               Msg::Error);
    }
    // A material bought through an approved order of the note keeps the choice of the order.
    const bool daOrdem =
        Existe(sql::PossuiOrdemCompraEntregue, {{"CODIGO_MATERIAL", item["CODIGO_MATERIAL"]},
                                                {"SEQUENCIAL_NOTA_ENTRADA", Nota["SEQUENCIAL_NOTA_ENTRADA"]}});
    if (tipo == "M" && !daOrdem && item.Editing()) {
        if (m["APLICACAO_DIRETA"].AsInteger() == 1) {
            item["APLICACAO_DIRETA"] = 1;
            cbTipoAplicacao.SetEnabled(false);
        } else
            cbTipoAplicacao.SetEnabled(true);
    }
    const bool servico = tipo == "S" || item["APLICACAO_DIRETA"].AsInteger() == 1;
    LiberaCampo(DBMemo1, servico);
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::MaterialFixo()
{
    return LeConfiguracao("compra_grade").AsInteger() == 1 && MainTable->State() != DataSetState::Insert;
}
