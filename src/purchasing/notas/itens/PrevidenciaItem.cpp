/*
 * Builds the social-security retention tab of an incoming item and keeps the item's row in step
 * with what is typed there. The contribution box opens or locks the fields, the tax type brings
 * its rates into the row, and leaving a base or a rate has a database block work out the main and
 * the additional retention. Those two results go back into the row unless their release box is
 * ticked, and the totals are derived from the row in a separate step. The editor's current row is
 * the state that the handlers share, so Abre has to run once an item is loaded.
 */
#include "purchasing/notas/itens/PrevidenciaItem.h"

#include "platform/ui/Layout.h"
#include "purchasing/notas/itens/PrevidenciaItem.sql.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Processos.h"

using sql = PrevidenciaItem_sql;

namespace {

constexpr ControlOptions Valor{.chars = 12, .format = "###,###,##0.00"};
// The tag of 1 marks a field that habilitaCamposPrevidencia locks and unlocks together with the
// contribution box. Valor lacks it because a computed retention is opened by its release box
// instead.
constexpr ControlOptions ValorMarcado{.chars = 12, .format = "###,###,##0.00", .tag = 1};
// There is no tag here: whether a rate can be typed depends on the tax type and is settled in
// tbPrevidenciaShow, so the contribution box must not make it editable.
constexpr ControlOptions Taxa{.chars = 8, .format = ",0.00 %"};
constexpr ControlOptions Total{.chars = 12, .enabled = false, .format = "###,###,##0.00"};
constexpr ControlOptions Codigo{.chars = 10, .tag = 1};
constexpr ControlOptions Lupa{.hint = "Pesquisar (F3)"};

/// The colour of a value that the user may type.
constexpr Color Liberado = static_cast<Color>(0xFFFFAE);

} // namespace

// The controls are bound to the row by column name, so the handlers can work on the row's fields
// rather than on the controls. In the body, the handlers capture `this` and not the constructor's
// parameter, which is gone by the time they run.
TPrevidenciaItem::TPrevidenciaItem(TF_Nota_Entrada_Detalhe_Item_Novo& editor)
    : tbPrevidencia{&editor, "Previdência"},
      chkPossuiContribuicao{&editor, "PREV_POSSUI_CONTRIBUICAO", "Possui Retenção da Contribuição Previdenciária"},
      pnlPrevClient{&editor},
      edtTipoImposto{&editor, "CODIGO_TIPO_IMPOSTO", Codigo},
      btnTipoImposto{&editor, Icon::Search, Lupa},
      txtTipoImposto{&editor, "DESCRICAO_TIPO_IMPOSTO", {.stretch = true}},
      edtTipoServico{&editor, "CODIGO_TIPO_SERVICO", Codigo},
      btnTipoServico{&editor, Icon::Search, Lupa},
      txtTipoServico{&editor, "DESCRICAO_TIPO_SERVICO", {.stretch = true}},
      pgcPrevidencia{&editor},
      tbPrincipal{&editor, "Retenção Principal"},
      edtPrevBaseCalculo{&editor, "PREV_BASE_CALCULO", ValorMarcado},
      edtPrincipalAliq{&editor, "PREV_ALIQUOTA", Taxa},
      edtPrincipalRetApurada{&editor, "PREV_RETENCAO_PRINCIPAL", Valor},
      chkLiberaRetencaoPrincipal{&editor, "LIBERA_RETENCAO_PRINCIPAL", "", {.hint = "Alterar o valor da retenção"}},
      edtPrincipalSub{&editor, "PREV_RETENCAO_SUBCONTRATADO", ValorMarcado},
      edtPrincipalRetido{&editor, "PREV_VALOR_PROCESSO_PRINCIPAL", Total},
      lblPrevProcessoPrincipal{
          &editor, "Detalhes", Icon::Details, {.hint = "Processos que suspendem a retenção", .shortcut = "F7"}},
      edtPrincipalTotal{&editor, "PREV_TOTAL_PRINCIPAL", Total},
      tbAdicional{&editor, "Retenção Adicional"},
      edt15Anos{&editor, "PREV_BASE_15_ANOS", ValorMarcado},
      edt20anos{&editor, "PREV_BASE_20_ANOS", ValorMarcado},
      edt25Anos{&editor, "PREV_BASE_25_ANOS", ValorMarcado},
      edtAliq15Anos{&editor, "PREV_ALIQUOTA_15_ANOS", Taxa},
      edtAliq20Anos{&editor, "PREV_ALIQUOTA_20_ANOS", Taxa},
      edtAliq25Anos{&editor, "PREV_ALIQUOTA_25_ANOS", Taxa},
      edtAdicionalApurada{&editor, "PREV_RETENCAO_ADICIONAL", Valor},
      chkLiberaRetencaoAdicional{&editor, "LIBERA_RETENCAO_ADICIONAL", "", {.hint = "Alterar o valor da retenção"}},
      edtValorProcessoAdicional{&editor, "PREV_VALOR_PROCESSO_ADICIONAL", Total},
      lblPrevProcessoAdicional{
          &editor, "Detalhes", Icon::Details, {.hint = "Processos que suspendem a retenção", .shortcut = "F7"}},
      edtAdicionalTotal{&editor, "PREV_TOTAL_ADICIONAL", Total},
      pnlTotalPrev{&editor},
      edtTotalGeralPrevidencia{&editor, "PREV_TOTAL_GERAL", Total},
      editor(editor)
{
    chkPossuiContribuicao.OnClick = [this] { chkPossuiContribuicaoClick(); };
    edtTipoImposto.SetLookupButton(btnTipoImposto);
    edtTipoServico.SetLookupButton(btnTipoServico);
    // The click is tested against `ligado`, so a look-up does nothing while the contribution box
    // keeps the tab locked, even if the click still arrives through the edit that the button is
    // attached to.
    btnTipoImposto.OnClick = [this] {
        if (ligado)
            btnTipoImpostoClick();
    };
    btnTipoServico.OnClick = [this] {
        if (ligado)
            btnTipoServicoClick();
    };
    edtTipoImposto.OnExit = [this] { edtTipoImpostoExit(); };
    edtTipoServico.OnExit = [this] { edtTipoServicoExit(); };
    // The bases and the subcontracted amount recalculate when the user leaves them, not at each
    // key, since each calculation runs a block in the database.
    for (TControl* base :
         std::initializer_list<TControl*>{&edtPrevBaseCalculo, &edtPrincipalSub, &edt15Anos, &edt20anos, &edt25Anos})
        base->OnExit = [this] { calculaRetencaoPrevidencia(); };
    for (TControl* taxa :
         std::initializer_list<TControl*>{&edtPrincipalAliq, &edtAliq15Anos, &edtAliq20Anos, &edtAliq25Anos})
        taxa->OnExit = [this] { calculaRetencaoPrevidencia(); };
    chkLiberaRetencaoPrincipal.OnClick = [this] { chkLiberaRetencaoPrincipalClick(); };
    chkLiberaRetencaoAdicional.OnClick = [this] { chkLiberaRetencaoAdicionalClick(); };
    // Shared by both "Detalhes" links. The lambda has to write `this->editor`, because the plain
    // name would mean the constructor's parameter, which it does not capture.
    const auto processos = [this](int tipo, const char* coluna) {
        if (!ligado)
            return;
        abreProcessosRetencao(tipo, coluna, this->editor.Nota["CODIGO_EMPRESA"].AsFloat(),
                              Item()["SEQUENCIAL_ITEM_ENTRADA"].AsFloat());
    };
    // The type and the column go together: 0 with the main retention's process amount, 1 with the
    // additional one's. Mixing them would store the total of one retention's processes in the
    // other's column.
    lblPrevProcessoPrincipal.OnClick = [processos] { processos(0, "PREV_VALOR_PROCESSO_PRINCIPAL"); };
    lblPrevProcessoAdicional.OnClick = [processos] { processos(1, "PREV_VALOR_PROCESSO_ADICIONAL"); };
    tbPrevidencia.OnShow = [this] { tbPrevidenciaShow(); };
}

// The signs in the captions follow the arithmetic of atualizaTotaisPrevidencia, so a change to one
// calls for a change to the other. The overall total lies outside the tabs and stays in view on
// both pages.
Layout TPrevidenciaItem::Arranjo()
{
    return Column{
        chkPossuiContribuicao,
        Panel{pnlPrevClient, Form{{"Tipo Imposto", Row{edtTipoImposto, btnTipoImposto, txtTipoImposto}},
                                  {"Tipo Serviço", Row{edtTipoServico, btnTipoServico, txtTipoServico}}}},
        Tabs{pgcPrevidencia,
             Page{tbPrincipal,
                  Form{{"Base Retenção", Row{edtPrevBaseCalculo, edtPrincipalAliq, Stretch}},
                       {"Retenção Apurada (+)", Row{edtPrincipalRetApurada, chkLiberaRetencaoPrincipal, Stretch}},
                       {"Ret. Subcontratados (-)", Row{edtPrincipalSub, Stretch}},
                       {"Não Retidos por Processos (-)", Row{edtPrincipalRetido, lblPrevProcessoPrincipal, Stretch}},
                       {"TOTAL   = ", Row{edtPrincipalTotal, Stretch}}}},
             Page{tbAdicional,
                  Form{{"15 anos", Row{edt15Anos, edtAliq15Anos, "20 anos", edt20anos, edtAliq20Anos, "25 anos",
                                       edt25Anos, edtAliq25Anos, Stretch}},
                       {"Retenção Apurada (+)", Row{edtAdicionalApurada, chkLiberaRetencaoAdicional, Stretch}},
                       {"Não Retido por Processo (-)",
                        Row{edtValorProcessoAdicional, lblPrevProcessoAdicional, Stretch}},
                       {"TOTAL    =", Row{edtAdicionalTotal, Stretch}}}}},
        Panel{pnlTotalPrev, Row{"Total Retenção", edtTotalGeralPrevidencia, Stretch}},
    };
}

// Dereferences the editor's table without a test, so a caller must know that there is one.
// Editando and the `editor.MainTable &&` conditions are there for the cases where there may be
// none.
TDataSet& TPrevidenciaItem::Item() const
{
    return *editor.MainTable;
}

// False as well when the editor has no table, so it can be asked before an item is open.
bool TPrevidenciaItem::Editando() const
{
    return editor.MainTable && editor.MainTable->Editing();
}

// Changes only read-only and colour. Enabling is left to habilitaCamposPrevidencia, so a rate
// takes typing only when both allow it.
void TPrevidenciaItem::Editavel(TControl& campo, bool editavel)
{
    campo.SetReadOnly(!editavel);
    campo.SetColor(editavel ? Color::Window : Color::Locked);
}

// The click handler returns early for a row that is not in edit or a closed note, so the fields
// are set again here from the box to give those items the right look too. The release boxes come
// last because habilitaCamposPrevidencia enables both computed retentions without looking at them.
void TPrevidenciaItem::Abre()
{
    chkPossuiContribuicaoClick();
    habilitaCamposPrevidencia(chkPossuiContribuicao.Checked());
    LiberaValor(chkLiberaRetencaoPrincipal, edtPrincipalRetApurada);
    LiberaValor(chkLiberaRetencaoAdicional, edtAdicionalApurada);
}

// Ticking the box opens the fields and proposes a base; unticking only locks them and leaves the
// row's amounts as they are.
void TPrevidenciaItem::chkPossuiContribuicaoClick()
{
    if (!Editando())
        return;
    // A closed note keeps its retention as it is.
    if (editor.Nota["SITUACAO"].AsString() == "F")
        return;
    const bool possui = chkPossuiContribuicao.Checked();
    habilitaCamposPrevidencia(possui);
    TDataSet& item = Item();
    // Only a base of zero is filled, so an amount already typed survives another click. With goods
    // of 1000, accessory expenses of 50 and a discount of 30 the base becomes 1020, or 1050 when
    // the editor's box says to ignore the discount.
    if (possui && item["PREV_BASE_CALCULO"].AsFloat() == 0) {
        double base = item["VALOR_MERCADORIA"].AsFloat() + item["DESPESAS_ACESSORIAS"].AsFloat();
        if (!editor.cbNaoConsideraDesconto.Checked())
            base -= item["DESCONTO_NOTA"].AsFloat();
        item["PREV_BASE_CALCULO"] = base;
    }
    chkLiberaRetencaoPrincipal.SetEnabled(possui);
    chkLiberaRetencaoAdicional.SetEnabled(possui);
}

// Sets `ligado` along with the controls, so that the look-ups and the process links stop answering
// at the same moment as the fields are locked. It reads and writes nothing in the row, which lets
// Abre call it for an item that is only being viewed.
void TPrevidenciaItem::habilitaCamposPrevidencia(bool habilita)
{
    ligado = habilita;
    for (TControl* controle : std::initializer_list<TControl*>{&edtTipoImposto,
                                                               &btnTipoImposto,
                                                               &edtTipoServico,
                                                               &btnTipoServico,
                                                               &edtPrevBaseCalculo,
                                                               &edtPrincipalAliq,
                                                               &edtPrincipalRetApurada,
                                                               &edtPrincipalSub,
                                                               &edtPrincipalRetido,
                                                               &lblPrevProcessoPrincipal,
                                                               &edtPrincipalTotal,
                                                               &edt15Anos,
                                                               &edt20anos,
                                                               &edt25Anos,
                                                               &edtAliq15Anos,
                                                               &edtAliq20Anos,
                                                               &edtAliq25Anos,
                                                               &edtAdicionalApurada,
                                                               &edtValorProcessoAdicional,
                                                               &lblPrevProcessoAdicional,
                                                               &edtAdicionalTotal,
                                                               &edtTotalGeralPrevidencia}) {
        controle->SetEnabled(habilita);
        // The fields that the user types follow the tab: white and editable, or locked.
        if (controle->Tag == 1) {
            controle->SetReadOnly(!habilita);
            controle->SetColor(habilita ? Color::White : Color::Locked);
        }
    }
}

void TPrevidenciaItem::btnTipoImpostoClick()
{
    const Variant tipo =
        Pesquisar({.Sql = sql::TiposImposto,
                   .Values = {{"SEQUENCIAL_CATEGORIA_ENTRADA", editor.Nota["SEQUENCIAL_CATEGORIA_ENTRADA"]}},
                   .ResultField = 1,
                   .DefaultField = 2});
    // Null means that nothing was chosen, and the present code and rates stay.
    if (tipo.IsNull())
        return;
    Item()["CODIGO_TIPO_IMPOSTO"] = tipo;
    // Assigning the field in code does not make the edit lose focus, so the exit handler is called
    // by hand to bring in the description and the rates.
    edtTipoImpostoExit();
}

// Looks the code up within the note's entry category, so a type that exists only under another
// category is refused. A code that is found replaces the description, the rates and the permission
// to vary them, then recalculates. An emptied code clears only the description and leaves the
// rates and amounts in place.
void TPrevidenciaItem::edtTipoImpostoExit()
{
    TDataSet& item = Item();
    if (!Editando())
        return;
    if (edtTipoImposto.Text().trimmed().isEmpty()) {
        item["DESCRICAO_TIPO_IMPOSTO"] = Variant();
        return;
    }
    const auto tipo =
        CriaQuery(sql::TipoImposto, {{"CODIGO_TIPO_IMPOSTO", item["CODIGO_TIPO_IMPOSTO"]},
                                     {"SEQUENCIAL_CATEGORIA_ENTRADA", editor.Nota["SEQUENCIAL_CATEGORIA_ENTRADA"]}});
    // The description is cleared before the refusal, so the row does not show the previous type's
    // text beside an unknown code. The lines below read the row that was found and count on Refuse
    // not coming back here.
    if (tipo.IsEmpty()) {
        item["DESCRICAO_TIPO_IMPOSTO"] = Variant();
        Refuse("Código tipo imposto informado não foi encontrado.\r Verifique o cadastro de Tipo Imposto!",
               edtTipoImposto);
    }
    item["DESCRICAO_TIPO_IMPOSTO"] = tipo["DESCRICAO"].Value();
    // A supplier that pays its contribution on gross revenue is retained at the CPRB rate.
    const bool receitaBruta = BuscaCampo("talvo_mat.fornecedor", "PREVIDENCIA_SOBRE_RECEITA_BRU", "codigo_fornecedor",
                                         editor.Nota["CODIGO_FORNECEDOR"])
                                  .AsInteger() == 1;
    // These assignments replace the rates in the row, including rates typed by hand, each time the
    // field is left with a code that is found.
    item["PREV_ALIQUOTA"] = tipo[receitaBruta ? "REINF_ALIQUOTA_CPRB" : "REINF_ALIQUOTA_PRINCIPAL"].Value();
    item["PREV_ALIQUOTA_15_ANOS"] = tipo["REINF_ALIQUOTA_15_ANOS"].Value();
    item["PREV_ALIQUOTA_20_ANOS"] = tipo["REINF_ALIQUOTA_20_ANOS"].Value();
    item["PREV_ALIQUOTA_25_ANOS"] = tipo["REINF_ALIQUOTA_25_ANOS"].Value();
    // Kept in the row because tbPrevidenciaShow reads it from there, both at the end of this
    // method and when the tab is shown again.
    item["PERMITIR_ALIQUOTAS_DIVERSAS"] = tipo["PERMITIR_ALIQUOTAS_DIVERSAS"].Value();
    // Only nulls become zero: a 15-year base that was never filled turns into 0, while a base of
    // 500 stays 500.
    for (const char* campo : {"PREV_BASE_CALCULO", "PREV_RETENCAO_SUBCONTRATADO", "PREV_BASE_15_ANOS",
                              "PREV_BASE_20_ANOS", "PREV_BASE_25_ANOS", "PREV_RETENCAO_ADICIONAL"})
        if (item[campo].IsNull())
            item[campo] = 0;
    // Has to follow the new rates, which it reads from the row.
    calculaRetencaoPrevidencia();
    // The new type may allow or forbid other rates, and the tab is already on screen, so the locks
    // are renewed without waiting for its next show.
    tbPrevidenciaShow();
}

void TPrevidenciaItem::btnTipoServicoClick()
{
    const Variant tipo = Pesquisar({.Sql = sql::TiposServico, .ResultField = 1, .DefaultField = 2});
    if (tipo.IsNull())
        return;
    Item()["CODIGO_TIPO_SERVICO"] = tipo;
    edtTipoServicoExit();
}

// The service classification brings only a description; no rate or amount depends on it, so
// nothing is recalculated.
void TPrevidenciaItem::edtTipoServicoExit()
{
    TDataSet& item = Item();
    if (!Editando())
        return;
    const QString codigo = edtTipoServico.Text().trimmed();
    if (codigo.isEmpty()) {
        item["DESCRICAO_TIPO_SERVICO"] = Variant();
        return;
    }
    const Variant descricao = BuscaCampo("talvo_fis.v_reinf_classificacao_servicos", "descricao", "codigo", codigo);
    // Stored before the test on purpose: for an unknown code this null wipes the description of
    // the earlier one, and only then is the user told.
    item["DESCRICAO_TIPO_SERVICO"] = descricao;
    if (descricao.IsNull())
        Refuse("Código tipo serviço informado não foi encontrado.", edtTipoServico);
}

// Sends the bases and rates of the row to the database block and takes back two amounts. The
// subcontracted and process amounts are not sent, as they come off later in
// atualizaTotaisPrevidencia. Outside an edit the results are dropped and the row stays unchanged.
void TPrevidenciaItem::calculaRetencaoPrevidencia()
{
    TDataSet& item = Item();
    const auto valor = [&](const char* campo) { return item[campo].AsFloat(); };
    const auto resultado =
        ExecutaBloco(sql::CalculaRetencao, {{"p_prev_base_calculo", valor("PREV_BASE_CALCULO")},
                                            {"p_prev_aliquota", valor("PREV_ALIQUOTA")},
                                            {"p_valor_principal", 0.0},
                                            {"p_prev_base_15_anos", valor("PREV_BASE_15_ANOS")},
                                            {"p_prev_aliquota_15_anos", valor("PREV_ALIQUOTA_15_ANOS")},
                                            {"p_prev_base_20_anos", valor("PREV_BASE_20_ANOS")},
                                            {"p_prev_aliquota_20_anos", valor("PREV_ALIQUOTA_20_ANOS")},
                                            {"p_prev_base_25_anos", valor("PREV_BASE_25_ANOS")},
                                            {"p_prev_aliquota_25_anos", valor("PREV_ALIQUOTA_25_ANOS")},
                                            {"p_valor_adicional", 0.0}});
    if (!Editando())
        return;
    // A ticked release box means that the amount belongs to the user, so it is left alone. The two
    // boxes are tested apart: with only the main one ticked, the additional retention still
    // follows its bases.
    if (!chkLiberaRetencaoPrincipal.Checked())
        item["PREV_RETENCAO_PRINCIPAL"] = resultado["p_valor_principal"].AsFloat();
    if (!chkLiberaRetencaoAdicional.Checked())
        item["PREV_RETENCAO_ADICIONAL"] = resultado["p_valor_adicional"].AsFloat();
}

// Writes only the three totals and reads none of them, so running it again gives the same result.
// A main retention of 1100 with 100 subcontracted and 200 under processes gives 800; an additional
// one of 60 with 10 under processes gives 50; the overall total is 850. Nothing is cut off at
// zero, so deductions above the retention give a negative total.
void TPrevidenciaItem::atualizaTotaisPrevidencia(TDataSet& item)
{
    const auto valor = [&](const char* campo) { return item[campo].AsFloat(); };
    const double principal = valor("PREV_RETENCAO_PRINCIPAL") - valor("PREV_RETENCAO_SUBCONTRATADO") -
                             valor("PREV_VALOR_PROCESSO_PRINCIPAL");
    const double adicional = valor("PREV_RETENCAO_ADICIONAL") - valor("PREV_VALOR_PROCESSO_ADICIONAL");
    item["PREV_TOTAL_PRINCIPAL"] = principal;
    item["PREV_TOTAL_ADICIONAL"] = adicional;
    item["PREV_TOTAL_GERAL"] = principal + adicional;
}

// The four properties change together, so that the look of the value always tells whether it can
// be typed. It does not touch the amount itself.
void TPrevidenciaItem::LiberaValor(TDBCheckBox& caixa, TControl& valor)
{
    const bool liberado = caixa.Checked();
    valor.SetEnabled(liberado);
    valor.SetReadOnly(!liberado);
    valor.SetColor(liberado ? Liberado : Color::Locked);
    valor.SetFontColor(liberado ? Color::Black : Color::Gray);
}

// Ticking keeps the computed amount as the starting point for typing. Unticking gives the typed
// amount up: the calculation sees the box cleared and writes its own result over it.
void TPrevidenciaItem::chkLiberaRetencaoPrincipalClick()
{
    LiberaValor(chkLiberaRetencaoPrincipal, edtPrincipalRetApurada);
    if (!chkLiberaRetencaoPrincipal.Checked() && editor.MainTable)
        calculaRetencaoPrevidencia();
}

// Works as the main retention's box does, for the additional amount. The recalculation covers both
// retentions, but a main amount that is still released keeps its value.
void TPrevidenciaItem::chkLiberaRetencaoAdicionalClick()
{
    LiberaValor(chkLiberaRetencaoAdicional, edtAdicionalApurada);
    if (!chkLiberaRetencaoAdicional.Checked() && editor.MainTable)
        calculaRetencaoPrevidencia();
}

// The rates can be typed only when the tax type stored in the row permits differing ones; without
// a table they are locked.
void TPrevidenciaItem::tbPrevidenciaShow()
{
    const bool diversas = editor.MainTable && Item()["PERMITIR_ALIQUOTAS_DIVERSAS"].AsInteger() != 0;
    for (TControl* taxa :
         std::initializer_list<TControl*>{&edtPrincipalAliq, &edtAliq15Anos, &edtAliq20Anos, &edtAliq25Anos})
        Editavel(*taxa, diversas);
}

void TPrevidenciaItem::abreProcessosRetencao(int tipo, const QString& coluna, double empresa, double item)
{
    // The process rows point to the item, which must be stored first.
    editor.Sessao.saveItemUnchecked();
    auto dialogo = F_Nota_Entrada_Detalhe_Item_Processos.Scoped(item, QString(tipo == 0 ? "P" : "A"), empresa);
    dialogo->ShowModal();
    // The total is taken however the dialog was closed, since the result of ShowModal is not
    // looked at. `coluna` must be the process column that belongs to `tipo`.
    Item()[coluna] = dialogo->valorTotalDosProcessos();
    calculaRetencaoPrevidencia();
}
