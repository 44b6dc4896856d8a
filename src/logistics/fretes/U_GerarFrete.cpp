/*
 * Collects what a load list needs for its freight bills and passes it to one database statement,
 * then shows the resulting list. FormShow picks manual or automatic mode from a company parameter
 * and fills the fields; the exit handlers turn typed codes into captions and, for a price code,
 * into the freight value. B_GerarFreteClick reads the same fields in both modes, even those on a
 * hidden panel. Keys of orders and invoices travel through numbered lists, 0 and 1, which must be
 * filled before the statement that needs them. The options dialog opens either this window or the
 * bill list narrowed to the load.
 */
#include "logistics/fretes/U_GerarFrete.h"

#include "logistics/fretes/U_Fretes_CTRC.h"
#include "logistics/fretes/U_GerarFrete.sql.h"

using sql = U_GerarFrete_sql;

TF_GerarFrete::TF_GerarFrete(CargaFrete carga) : TF_Single_Form("Gerar Frete"), carga(std::move(carga))
{
    Arrange();
    E_Remetente.OnExit = {this, &TF_GerarFrete::E_RemetenteExit};
    E_PrecoFrete.OnExit = {this, &TF_GerarFrete::E_PrecoFreteExit};
    E_Transportadora.OnExit = {this, &TF_GerarFrete::E_TransportadoraExit};
    // The manual and automatic panels have separate nature fields; both use one lookup, given the
    // field and label that belong together.
    E_Natureza.OnExit = [this] { Natureza(E_Natureza, L_Natureza); };
    E_NaturezaAutomatico.OnExit = [this] { Natureza(E_NaturezaAutomatico, L_NaturezaAutomatico); };

    LigaPesquisa(E_Remetente, B_Remetente, {.Sql = sql::PesquisaRemetente, .DefaultField = 2});
    // In this body the name carga means the constructor's parameter, already moved from, so the
    // lambda has to name the member through this. The company is read when the search opens.
    LigaPesquisa(E_PrecoFrete, B_PrecoFrete, [this] {
        return Pesquisar({.Sql = sql::PesquisaPrecoFrete, .Values = {{"EMPRESA", this->carga.empresa}}});
    });
    LigaPesquisa(E_Natureza, B_Natureza, {.Sql = sql::PesquisaNatureza, .ResultField = 1});
    LigaPesquisa(E_NaturezaAutomatico, B_NaturezaAutomatico, {.Sql = sql::PesquisaNatureza, .ResultField = 1});
    LigaPesquisa(E_Transportadora, B_Transportadora, {.Sql = sql::PesquisaTransportadora, .ResultField = 2});
    // F8 is handled by the memo itself, so it works while the memo has the focus, and it takes the
    // same path as the button.
    Memo1.OnKeyDown = [this](KeyEvent& key) {
        if (key.key == Qt::Key_F8)
            B_ObservacaoPadrao.Click();
    };
    B_ObservacaoPadrao.OnClick = {this, &TF_GerarFrete::B_ObservacaoPadraoClick};
    B_ObservacaoTransporte.OnClick = {this, &TF_GerarFrete::B_ObservacaoTransporteClick};
    B_GerarFrete.OnClick = {this, &TF_GerarFrete::B_GerarFreteClick};
}

void TF_GerarFrete::FormShow()
{
    TF_Single_Form::FormShow();
    calcula_frete_automatico =
        int(CriaQuery(sql::Parametros, {{"EMPRESA", carga.empresa}})["CALCULA_FRETE_AUTOMATICO"].AsInteger());
    // Generation sends this index plus one, so a choice must exist even in manual mode, where the
    // group is hidden.
    RG_TipoFrete.SetItemIndex(0);
    double peso = 0;
    double itens = 0;
    // Zero is manual; any other value is automatic. The tests further down use the same
    // comparison, so the panels shown and the values sent agree.
    if (calcula_frete_automatico != 0) {
        LimpaClausulaIn(0);
        // The two vectors run in parallel: position i holds an invoice and its order, and at()
        // throws if there are fewer orders than invoices. Only the quantity is summed here,
        // because the weight comes from the query below.
        for (size_t i = 0; i < carga.notas.size(); ++i) {
            itens += CriaQuery(sql::PesoNota, {{"NOTA", carga.notas[i]}})["QUANTIDADE"].AsFloat();
            GravaClausulaIn(0, carga.pedidos.at(i));
        }
        E_QtdeItens.SetValue(itens);
        // The list of orders must be complete before this query runs. It supplies the weight, the
        // freight value and the carrier that the user would otherwise enter.
        const auto automatico = CriaQuery(sql::Q_FreteAutomatico, {{"ROMANEIO", carga.romaneio}});
        E_PesoNotas.SetValue(automatico["PESO_BRUTO_TOTAL"].Value());
        E_ConsiderarPeso.SetValue(automatico["PESO_BRUTO_TOTAL"].Value());
        E_ValorTonelada.SetValue(automatico["VALOR_FRETE_TOTAL"].Value());
        E_Transportadora.SetText(automatico["SEQUENCIAL_TRANSPORTADORA"].AsString());
        // Setting the text is not leaving the field, so the carrier's name has to be looked up by
        // an explicit call.
        E_TransportadoraExit();
        // The hidden panel also holds the weights, the value, the carrier and the payer. They keep
        // the values set here and are still sent by B_GerarFreteClick.
        PanelManual.SetVisible(false);
        PanelAutomatico.SetVisible(true);
    } else {
        // Manual mode adds up the invoices: weights of 1200.5 and 300 put 1500.5 in both weight
        // fields. The first is read-only, the second is a starting value that the user may change.
        for (const Variant& nota : carga.notas) {
            const auto pesos = CriaQuery(sql::PesoNota, {{"NOTA", nota}});
            peso += pesos["PESO"].AsFloat();
            itens += pesos["QUANTIDADE"].AsFloat();
        }
        E_PesoNotas.SetValue(peso);
        E_ConsiderarPeso.SetValue(peso);
        E_QtdeItens.SetValue(itens);
        PanelManual.SetVisible(true);
        PanelAutomatico.SetVisible(false);
    }
    // The window keeps the height of the group that shows, without the room of the hidden one.
    SetSize(100, calcula_frete_automatico != 0 ? 17 : 22);
    // Mode "E" selects index 0, "Pago"; any other text, the empty one included, selects index 1,
    // "A Pagar".
    RG_QuemPaga.SetItemIndex(carga.frete == "E" ? 0 : 1);

    // A company with a default sender gets it filled in and locked, search button included. A null
    // result leaves the field open for typing.
    const Variant remetente = SelectValue(sql::RemetentePadrao, {{"EMPRESA", carga.empresa}});
    if (!remetente.IsNull()) {
        E_Remetente.SetText(remetente.AsString());
        E_RemetenteExit();
        E_Remetente.SetEnabled(false);
        B_Remetente.SetEnabled(false);
    }
}

void TF_GerarFrete::E_RemetenteExit()
{
    // Empty text, text that is no number and zero all count as no code, and the captions of the
    // previous sender are cleared.
    if (StrToFloatDef(E_Remetente.Text(), 0) == 0) {
        L_NomeRemetente.SetCaption({});
        L_UFRemetente.SetCaption({});
        return;
    }
    const auto remetente = CriaQuery(sql::Remetente, {{"CODIGO", E_Remetente.Text()}});
    L_NomeRemetente.SetCaption(remetente["NOME"].AsString());
    L_UFRemetente.SetCaption(remetente["UF"].AsString());
}

void TF_GerarFrete::E_PrecoFreteExit()
{
    // Without a price code the value per ton goes back to zero too, so no value of an earlier
    // price remains.
    if (StrToFloatDef(E_PrecoFrete.Text(), 0) == 0) {
        L_PrecoFrete.SetCaption({});
        L_TipoPreco.SetCaption({});
        E_ValorTonelada.SetValue(0);
        return;
    }
    const auto preco = CriaQuery(sql::PrecoFrete, {{"CODIGO", E_PrecoFrete.Text()}, {"EMPRESA", carga.empresa}});
    // An empty city stands for a price that was not found. Refuse does not come back here, so the
    // captions and the value change only for a valid code.
    if (preco["COMPLEMENTO_CIDADE"].AsString().isEmpty())
        Refuse("Código preço frete inválido!", E_PrecoFrete, Msg::Error);
    L_PrecoFrete.SetCaption(preco["COMPLEMENTO_CIDADE"].AsString());
    L_TipoPreco.SetCaption(preco["TIPO"].AsString());
    // The table's value replaces what the field holds each time the price code is left, including
    // a value typed by hand.
    E_ValorTonelada.SetValue(preco["VALOR_FRETE"].Value());
}

void TF_GerarFrete::Natureza(TEdit& codigo, TLabel& descricao)
{
    descricao.SetCaption(StrToFloatDef(codigo.Text(), 0) == 0
                             ? QString()
                             : SelectValue(sql::Natureza, {{"CODIGO", codigo.Text()}}).AsString());
}

void TF_GerarFrete::E_TransportadoraExit()
{
    // The code is compared as text here: after trimming, an empty field and "0" both mean no
    // carrier.
    const QString codigo = E_Transportadora.Text().trimmed();
    if (codigo.isEmpty() || codigo == "0") {
        L_Transportadora.SetCaption({});
        return;
    }
    const auto transportadora = CriaQuery(sql::Transportadora, {{"CODIGO", codigo}});
    if (!transportadora.IsEmpty())
        L_Transportadora.SetCaption(transportadora["RAZAO_SOCIAL"].AsString());
}

void TF_GerarFrete::B_ObservacaoPadraoClick()
{
    const QString padrao = CriaQuery(sql::Parametros, {{"EMPRESA", carga.empresa}})["OBSERVACAO_CTRC"].AsString();
    // A text of blanks is no observation either: it would only wipe what the user wrote.
    if (IsBlank(padrao))
        Refuse("Observação não cadastrada", Msg::Error);
    // This replaces the whole memo, unlike the transport observation, which is added to its end.
    Memo1.SetText(padrao);
}

void TF_GerarFrete::B_ObservacaoTransporteClick()
{
    const QString codigo = E_Transportadora.Text().trimmed();
    if (codigo.isEmpty() || codigo == "0")
        Refuse("Informe a Transportadora!", E_Transportadora, Msg::Warning);
    const auto transportadora = CriaQuery(sql::Transportadora, {{"CODIGO", codigo}});
    // A carrier that does not exist and one whose flag is 0 get the same refusal, before the
    // vehicle is read.
    if (transportadora.IsEmpty() || transportadora["ACEITA_OBS_SUBCONTRATO"].AsInteger() == 0)
        Refuse("Observação não permitida para esta Transportadora! ", E_Transportadora, Msg::Information);
    const auto romaneio = CriaQuery(sql::Romaneio, {{"ROMANEIO", carga.romaneio}});
    // The carrier's name comes from its own record, the vehicle's make, plate and state from the
    // load list; the text already written stays in front.
    Memo1.SetText(Memo1.Text() + "TRANSPORTE SUBCONTRATADO COM " + transportadora["RAZAO_SOCIAL"].AsString() +
                  ", PROPRIETARIA DO VEICULO MARCA " + romaneio["MARCA_VEICULO"].AsString() + ", PLACA " +
                  romaneio["PLACA_VEICULO"].AsString() + ", UF " + romaneio["UF_PLACA"].AsString());
}

void TF_GerarFrete::B_GerarFreteClick()
{
    // The bills need their carrier: without one the call could only fail on its number.
    const std::optional<double> transportadora = TryStrToFloat(E_Transportadora.Text().trimmed());
    if (!transportadora)
        Refuse("Informe a Transportadora!", E_Transportadora, Msg::Warning);
    // The statement has no parameter for the invoices: they go through list 1. It is cleared
    // first, or invoices from an earlier click would be included again.
    LimpaClausulaIn(1);
    for (const Variant& nota : carga.notas)
        GravaClausulaIn(1, nota);
    // The mode decides which nature field counts. In automatic mode the price code is sent as 0,
    // whatever the hidden field contains.
    const bool automatico = calcula_frete_automatico != 0;
    // The payer goes as its index, 0 or 1, but the freight type is shifted by one to match the
    // codes of its options: "Carne" at index 0 is sent as 1, "Sebo" at index 2 as 3. Manual mode
    // sends 1, the default set in FormShow.
    ExecSQL(sql::GerarFrete,
            {
                {"sequencial_romaneio", carga.romaneio},
                {"id_entidade_remetente", StrToFloatDef(E_Remetente.Text(), 0)},
                {"id_preco_frete", automatico ? 0 : StrToFloatDef(E_PrecoFrete.Text(), 0)},
                {"id_natureza_carga", StrToFloatDef((automatico ? E_NaturezaAutomatico : E_Natureza).Text(), 0)},
                {"quem_paga", RG_QuemPaga.ItemIndex()},
                {"observacao", Memo1.Text()},
                {"sequencial_transportadora", *transportadora},
                {"considerar_peso", E_ConsiderarPeso.Value()},
                {"valor_frete", E_ValorTonelada.Value()},
                {"peso_nota", E_PesoNotas.Value()},
                {"tipo_frete", RG_TipoFrete.ItemIndex() + 1},
            });
    // If the statement throws, neither line runs and the window stays open with its entries.
    // Otherwise it closes after the user has left the list.
    F_Fretes_CTRC.Scoped()->ShowModal();
    Close();
}

TF_Nota_Faturada_CTRC::TF_Nota_Faturada_CTRC(CargaFrete carga) : TFilter("Opções"), carga(std::move(carga))
{
    Arrange();
    // Editing is preselected, so confirming at once shows existing bills and generates nothing.
    RadioGroup1.SetItemIndex(0);
}

void TF_Nota_Faturada_CTRC::B_OKClick()
{
    TFilter::B_OKClick();
    if (RadioGroup1.ItemIndex() == 1) {
        F_GerarFrete.Scoped(carga)->ShowModal();
        return;
    }
    // The first bill of the load provides the list's company and start date. When the load has no
    // bills, the company key is 0.
    const auto primeiro = CriaQuery(sql::Q_FretesCarga, {{"ROMANEIO", carga.romaneio}});
    auto lista = F_Fretes_CTRC.Scoped();
    lista->editar_frete = true;
    // The condition is appended to the list's own text, so that text must not already contain a
    // WHERE or end in an ORDER BY. The query is closed before its text changes, and the parameter
    // can be set only once the new text names it.
    const QString texto = lista->Q_Fretes.SQL();
    lista->Q_Fretes.Close();
    lista->Q_Fretes.SetSQL(texto + "\nWHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO ");
    // The company query is opened before the combo gets its key, so that the key has rows to be
    // found in.
    lista->Q_Empresa.Open();
    lista->ComboEmpresa.SetKeyValue(primeiro.IsEmpty() ? Variant(0) : primeiro["CODIGO_EMPRESA"].Value());
    lista->LeParametros();
    lista->E_DataInicial.SetDate(primeiro["DATA_EMISSAO"].AsDateTime());
    lista->E_DataFinal.SetDate(DataHoraServidor().DateOnly());
    // All three states are ticked, so no bill of the load is left out because of its state.
    lista->CK_Pendentes.SetChecked(true);
    lista->CK_Impressos.SetChecked(true);
    lista->CK_Cancelados.SetChecked(true);
    lista->Q_Fretes.Param("SEQUENCIAL_ROMANEIO") = carga.romaneio.AsFloat();
    lista->FiltrarTipo();
    lista->ShowModal();
}
