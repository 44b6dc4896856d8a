// The monophasic fuel ICMS of the item: the tab shown for a fuel product, the fields each situation opens, the rates
// it loads from the product's ICMS group or the fuel table, and the recomputation of the amounts.
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "purchasing/notas/itens/Monofasico.h"
#include "purchasing/notas/itens/RotinasEntrada.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.sql.h"

using sql = U_Nota_Entrada_Detalhe_Item_Novo_sql;
namespace calc = item_entrada;

namespace {

// Reads a null column as 0, so an empty field and a typed zero give the same number in the
// comparisons and calculations below.
double Numero(const TField& campo)
{
    return campo.IsNull() ? 0 : campo.AsFloat();
}

/// What a monophasic situation does to a field.
enum Estado {
    Igual,          ///< unchanged
    Liga,           ///< enabled
    Desliga,        ///< locked
    Auto,           ///< enabled unless the entry-tax rules set it
    DesligaSeAuto,  ///< locked under the entry-tax rules, else unchanged
    ReducaoAuto,    ///< enabled unless the entry-tax rules set it or the note comes from a return report
    PelaBox,        ///< enabled exactly while its release box is ticked
    Liberado,       ///< the same, and painted as a value freed for typing
    ComoPercentual, ///< as the destination percentage
    ComoReducao,    ///< as the reduction
};

} // namespace

// The handlers capture the control and Par pointers by value, so the local lists may vanish when
// this method returns. The Par objects live in Sessao, which must therefore last as long as the
// handlers.
void TF_Nota_Entrada_Detalhe_Item_Novo::LigaMonofasico()
{
    ItemSession& s = Sessao;
    const std::initializer_list<std::pair<TCustomEdit*, Par*>> campos{
        {&BEdt_qBCMonoReten, &s.qBCMonoReten},         {&BEdt_adRemICMSReten, &s.adRemICMSReten},
        {&Edt_vICMSMonoReten, &s.vICMSMonoReten},      {&Edt_qBCMonoRet, &s.qBCMonoRet},
        {&Edt_adRemICMSRet, &s.adRemICMSRet},          {&Edt_vICMSMonoRet, &s.vICMSMonoRet},
        {&Edt_PercentualDestino, &s.PercentualDestino}};
    for (auto [campo, par] : campos) {
        // The value on entry is taken from the record through the control's own DataField, and the
        // exit handler does the same. A control bound to another column needs no change here.
        campo->OnEnter = [this, campo, par] { par->Old = Numero(MainTable[campo->DataField()]); };
        campo->OnExit = [this, campo, par] {
            par->New = Numero(MainTable[campo->DataField()]);
            // The values typed under their boxes are only recorded.
            if (!par->Mudou() || campo == &Edt_vICMSMonoReten || campo == &Edt_vICMSMonoRet)
                return;
            // A new destination percentage first reloads the rates, as calculaIcmsMonofasico reads
            // them back from the item's columns. In the opposite order the amounts would come from
            // the old rates.
            if (campo == &Edt_PercentualDestino)
                carregaParametrosMonofasico();
            calculaIcmsMonofasico();
        };
    }
    for (auto [box, campo] :
         std::initializer_list<std::pair<TDBCheckBox*, TCustomEdit*>>{{&CkB_Libera_qBCMonoReten, &BEdt_qBCMonoReten},
                                                                      {&CkB_LiberavICMSMonoReten, &Edt_vICMSMonoReten},
                                                                      {&CkB_LiberaqBCMonoRet, &Edt_qBCMonoRet},
                                                                      {&CkB_LiberavICMSMonoRet, &Edt_vICMSMonoRet}})
        box->OnClick = [this, box, campo] {
            // Outside an edit the click must not write to the record, so it ends here.
            if (!MainTable->Editing())
                return;
            MainTable[box->DataField()] = box->Checked() ? 1 : 0;
            // Without a tax situation the tick is still recorded, but the editor keeps its state.
            if (MainTable["CODIGO_SITUACAO_TRIBUTARIA"].IsNull())
                return;
            // The editor is opened first, whatever lock habilitaCamposMonofasico left on it, and
            // the helper then applies the state of the box.
            campo->SetEnabled(true);
            campo->SetReadOnly(false);
            HabilitaEditPorCheckBox(*campo, box);
            // Moving the focus also decides the test below: a ticked box normally loses the focus
            // to its editor, so nothing is recomputed. A box ticked by code does not have the
            // focus either.
            if (box->Checked() && campo->CanFocus())
                campo->SetFocus();
            // Unticked by hand, the computed value comes back at once; ticked, the user types it.
            if (box->Focused())
                calculaIcmsMonofasico();
        };
}

qint64 TF_Nota_Entrada_Detalhe_Item_Novo::sequencialProdutoMaterial(const Variant& material)
{
    return SelectValue(sql::ProdutoMaterial, {{"CODIGO_MATERIAL", material}}).AsInteger();
}

double TF_Nota_Entrada_Detalhe_Item_Novo::quantidadeUnidadeTributavel(const Variant& material)
{
    // The amounts need the quantity in the product's taxable unit, which may differ from the unit
    // of purchase, so both units go along with QUANTIDADE_UND.
    return calc::QuantidadeUnidadeTributavel(MainTable["CODIGO_UNIDADE_MEDIDA"].AsString(),
                                             UnidadeTributavelProduto(sequencialProdutoMaterial(material)),
                                             MainTable["QUANTIDADE_UND"].AsFloat());
}

// The argument tells whether the product is a monophasic fuel, while the labels follow the item's
// tax situation; the two are independent. A fuel with situation 000 can show the tab and still
// carry the ordinary ICMS captions.
void TF_Nota_Entrada_Detalhe_Item_Novo::configuraTributacaoMonofasica(bool visible)
{
    const QString cst = MainTable["CODIGO_SITUACAO_TRIBUTARIA"].AsString();
    TSMonofasico.SetTabVisible(visible && Tributa());
    Sessao.V_TributacaoMonofasica = IsOneOf(cst, {"002", "015", "053", "061"});
    ajustaRotulosMonofasico(Sessao.V_TributacaoMonofasica);
    // Only the last two digits select the field states, so 015 arrives as "15". For other products
    // this call leaves the field states alone.
    if (visible)
        habilitaCamposMonofasico(cst.right(2));
}

// An ad rem rate is an amount per unit of quantity, not a percentage, so the percent label is
// hidden with it.
void TF_Nota_Entrada_Detalhe_Item_Novo::ajustaRotulosMonofasico(bool monofasico)
{
    lbAliquotaIcms.SetCaption(monofasico ? "Valor ad rem" : "Alíquota");
    lbPercentualIcms.SetVisible(!monofasico);
    lbBaseIcms.SetCaption(monofasico ? "Base ICMS Monofásico" : "Base Cálculo");
    lbValorIcms.SetCaption(monofasico ? "Valor ICMS" : "Valor Imposto");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::habilitaCamposMonofasico(const QString& sufixo)
{
    struct Linha {
        TControl* campo;
        // May be null only in rows without PelaBox or Liberado in any column, since those two
        // states read the box without testing it.
        TDBCheckBox* box;
        Estado estados[5]; ///< 02, 15, 53, 61, not monophasic
    };
    // In this order: the reduction and the destination percentage come before the fields that follow them.
    const Linha linhas[] = {
        {&DBEdit4, nullptr, {Igual, Igual, Igual, DesligaSeAuto, Auto}},
        {&DBEdit43, nullptr, {Igual, Igual, Igual, Desliga, Liga}},
        {&chkLiberadaBaseICMS, nullptr, {Liga, Liga, Liga, Desliga, Igual}},
        {&DBEdit16, nullptr, {Desliga, ReducaoAuto, Desliga, Desliga, Igual}},
        {&edtIcmsDiferido, nullptr, {Desliga, Desliga, Auto, Desliga, Igual}},
        {&Edt_AliquotaDesoneracao, nullptr, {Desliga, Desliga, Desliga, Desliga, Liga}},
        {&Edt_ValorDesoneracao, nullptr, {Desliga, Desliga, Desliga, Desliga, Liga}},
        {&chkLiberadaValorDesoneracao, nullptr, {Desliga, Desliga, Desliga, Desliga, ComoReducao}},
        {&Edt_ValorIcmsDestacadoNfe, nullptr, {Desliga, Desliga, Desliga, Desliga, Igual}},
        {&CkB_Libera_qBCMonoReten, nullptr, {Desliga, Liga, Desliga, Desliga, Igual}},
        {&CkB_LiberavICMSMonoReten, nullptr, {Desliga, Liga, Desliga, Desliga, Igual}},
        {&BEdt_qBCMonoReten, &CkB_Libera_qBCMonoReten, {Desliga, Liberado, PelaBox, PelaBox, Desliga}},
        {&Edt_PercentualDestino, nullptr, {Desliga, Auto, Desliga, Desliga, Desliga}},
        {&BEdt_adRemICMSReten, nullptr, {Desliga, Auto, Desliga, Desliga, Desliga}},
        {&RdG_MotivoReducaoAdRem,
         nullptr,
         {ComoPercentual, ComoPercentual, ComoPercentual, ComoPercentual, ComoPercentual}},
        {&Edt_vICMSMonoReten, &CkB_LiberavICMSMonoReten, {Desliga, Liberado, PelaBox, PelaBox, Desliga}},
        {&CkB_LiberaqBCMonoRet, nullptr, {Desliga, Desliga, Desliga, Liga, Igual}},
        {&CkB_LiberavICMSMonoRet, nullptr, {Desliga, Desliga, Desliga, Liga, Igual}},
        {&Edt_qBCMonoRet, &CkB_LiberaqBCMonoRet, {Desliga, PelaBox, PelaBox, Liberado, Desliga}},
        {&Edt_adRemICMSRet, nullptr, {Desliga, Desliga, Desliga, Auto, Desliga}},
        {&Edt_vICMSMonoRet, &CkB_LiberavICMSMonoRet, {Desliga, PelaBox, PelaBox, Liberado, Desliga}},
    };
    // Column 4 serves every situation that is not monophasic. For 061 the suffix gives 61 and
    // column 3; a monophasic situation with any other suffix gives -1, and all fields stay as they
    // are.
    int coluna = 4;
    if (SituacaoTributariaMonofasica(MainTable["CODIGO_SITUACAO_TRIBUTARIA"].AsString())) {
        const int n = sufixo.toInt();
        coluna = n == 2 ? 0 : n == 15 ? 1 : n == 53 ? 2 : n == 61 ? 3 : -1;
        if (coluna < 0)
            return;
    }
    const bool automatico = Sessao.vImpostoEntradaAutomatico;
    const bool boletim = Detalhe.Sessao.solicita_boletim_ocorrencia == 1;
    for (const Linha& l : linhas) {
        bool livre = l.campo->Enabled();
        switch (l.estados[coluna]) {
        case Igual:
            // Skips the colours too, so the row keeps its whole appearance.
            continue;
        case Liga:
            livre = true;
            break;
        case Desliga:
            livre = false;
            break;
        case Auto:
            livre = !automatico;
            break;
        case DesligaSeAuto:
            if (!automatico)
                continue;
            livre = false;
            break;
        case ReducaoAuto:
            livre = !automatico && !boletim;
            break;
        case PelaBox:
        case Liberado:
            livre = l.box->Checked();
            break;
        case ComoPercentual:
            // Reads the state set earlier in this same pass. With suffix 15 and no automatic
            // taxes, the percentage has just been enabled, so the reason group is enabled too;
            // moving its row above would use the previous state.
            livre = Edt_PercentualDestino.Enabled();
            break;
        case ComoReducao:
            // Used only in column 4, where DBEdit16 itself is left unchanged, so the box follows
            // whatever state that editor already had.
            livre = DBEdit16.Enabled();
            break;
        }
        l.campo->SetEnabled(livre);
        // Only the values that the situation frees for typing look freed; the others are ordinary fields.
        if (l.estados[coluna] == Liberado) {
            // A freed value uses CorLiberado with black text and goes back to the locked colour
            // with grey text once its box is unticked.
            l.campo->SetColor(livre ? CorLiberado : Color::Locked);
            l.campo->SetFontColor(livre ? Color::Black : Color::Gray);
        } else if (!dynamic_cast<TCheckBox*>(l.campo) && l.campo != &RdG_MotivoReducaoAdRem)
            l.campo->SetColor(livre ? Color::Window : Color::Locked);
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::carregaParametrosMonofasico()
{
    TQuery& item = MainTable;
    ItemSession& s = Sessao;
    const QString cst = item["CODIGO_SITUACAO_TRIBUTARIA"].AsString();
    const Variant material = item["CODIGO_MATERIAL"].Value();
    calc::ParametrosMonofasico p;
    if (Detalhe.Sessao.solicita_boletim_ocorrencia == 1) {
        // A return report's note takes the rates of the product's ICMS group for the customer's region.
        const auto g = CriaQuery(
            sql::GrupoIcmsMonofasico,
            {{"CODIGO_MATERIAL", material}, {"DESTINO", RegiaoUFCliente(Nota["CODIGO_CLIENTE"])}, {"CST", cst}});
        // Without a matching group, p keeps the initial values of its type, and these go on to
        // ColunasMonofasico.
        if (!g.IsEmpty())
            p = {.aliquota = g["ALIQUOTA"].AsFloat(),
                 .reducao = g["REDUCAO"].AsFloat(),
                 .icmsDiferido = g["ICMS_DIFERIDO"].AsFloat(),
                 .adRemRet = g["ADREMICMSRET"].AsFloat(),
                 .adRemReten = g["ADREM_RETEN"].AsFloat(),
                 .motivo = int(g["MOTREDADREM"].AsInteger()),
                 .indiceMistura = g["INDICE_MISTURA"].AsFloat(),
                 .percentualDestino = g["ALIQUOTA_DESTINO"].AsFloat()};
    } else {
        // The rate and the blend come back through the two session variables, so this call must
        // precede the building of p, which reads both.
        BuscaAdRemCombustivel(s.v_aliquota_adrem_icms, s.v_indice_mistura, Nota["DATA_ENTRADA"].Value(), material);
        // The fuel table supplies the rate and the blend; the other values stay as the item has
        // them. ADREMICMSRET is the mixed case: under automatic entry taxes the item's own value
        // is kept, otherwise the table's rate replaces it. A null reason becomes 9.
        p = {.aliquota = s.v_aliquota_adrem_icms,
             .reducao = Numero(item["REDUCAO_ICMS"]),
             .icmsDiferido = Numero(item["ICMS_DIFERIDO"]),
             .adRemRet = s.vImpostoEntradaAutomatico ? Numero(item["ADREMICMSRET"]) : s.v_aliquota_adrem_icms,
             .adRemReten = Numero(item["ADREMICMSRETEN"]),
             .motivo = item["MOTREDADREM"].IsNull() ? 9 : int(item["MOTREDADREM"].AsInteger()),
             .indiceMistura = s.v_indice_mistura,
             .percentualDestino = Numero(item["PERCENTUAL_DESTINO"])};
    }
    // Runs before the editing test, so a row that is only being viewed also gets the right tab,
    // captions and field states.
    configuraTributacaoMonofasica(ProdutoTributacaoMonofasica("P", sequencialProdutoMaterial(material)) == 1);
    if (!item.Editing())
        return;
    // The situation decides which columns come back, and only those are written.
    for (const calc::Coluna& c : calc::ColunasMonofasico(SituacaoTributariaMonofasica(cst), cst.right(2), p))
        item[c.nome] = c.valor;
}

// Leaves the item untouched when the situation is not monophasic or no material is chosen. Past
// those tests it writes to the row without checking for an edit, so callers must come with a row
// that accepts changes.
void TF_Nota_Entrada_Detalhe_Item_Novo::calculaIcmsMonofasico()
{
    TQuery& item = MainTable;
    const QString cst = item["CODIGO_SITUACAO_TRIBUTARIA"].AsString();
    if (!SituacaoTributariaMonofasica(cst) || item["CODIGO_MATERIAL"].AsString().isEmpty())
        return;
    const Variant material = item["CODIGO_MATERIAL"].Value();
    configuraTributacaoMonofasica(ProdutoTributacaoMonofasica("P", sequencialProdutoMaterial(material)) == 1);
    const calc::EntradaMonofasico e{
        .sufixo = cst.right(2),
        .quantidade = quantidadeUnidadeTributavel(material),
        .aliquota = Numero(item["ICMS"]),
        .icmsDiferido = Numero(item["ICMS_DIFERIDO"]),
        .indiceMistura = Numero(item["PERCENTUAL_INDICE_MISTURA"]),
        .percentualDestino = Numero(item["PERCENTUAL_DESTINO"]),
        .adRemReten = Numero(item["ADREMICMSRETEN"]),
        .adRemRet = Numero(item["ADREMICMSRET"]),
        .produtoAnp = item["CODIGO_PRODUTO_ANP"].AsString(),
        .liberaBase = chkLiberadaBaseICMS.Checked(),
        .liberaValor = chkLiberadoICMS.Checked(),
        .liberaQBCMonoReten = CkB_Libera_qBCMonoReten.Checked(),
        .liberaVICMSMonoReten = CkB_LiberavICMSMonoReten.Checked(),
        .liberaQBCMonoRet = CkB_LiberaqBCMonoRet.Checked(),
        .liberaVICMSMonoRet = CkB_LiberavICMSMonoRet.Checked(),
    };
    // The retention is a share of the rest of the blend: at 100 % there is no rest to take it from.
    if (calc::IndiceMisturaInvalido(e))
        Refuse("O Percentual do Índice de Mistura (PERCENTUAL_INDICE_MISTURA) deve ser menor que 100%! Por favor, "
               "verifique!",
               Msg::Error);
    // These two are set to zero on every recomputation, whatever the amounts turn out to be.
    item["BASE_DIFERENCIAL_ALIQUOTA"] = 0;
    item["VALOR_ICMS_DESTACADO_NFE"] = 0;
    // Pairs each column with its member in ValoresMonofasico. The same list drives the reading,
    // the comparison and the writing, so a new amount is stored only once it has an entry here.
    const struct {
        const char* nome;
        double calc::ValoresMonofasico::*valor;
    } colunas[] = {{"BASE_CALCULO_ICMS", &calc::ValoresMonofasico::base},
                   {"VALOR_ICMS_NFE", &calc::ValoresMonofasico::valor},
                   {"QBCMONORETEN", &calc::ValoresMonofasico::qBCMonoReten},
                   {"VICMSMONORETEN", &calc::ValoresMonofasico::vICMSMonoReten},
                   {"QBCMONORET", &calc::ValoresMonofasico::qBCMonoRet},
                   {"VICMSMONORET", &calc::ValoresMonofasico::vICMSMonoRet},
                   {"VICMSMONOOP", &calc::ValoresMonofasico::vICMSMonoOp},
                   {"VICMSMONODIF", &calc::ValoresMonofasico::vICMSMonoDif}};
    calc::ValoresMonofasico antes;
    for (const auto& c : colunas)
        antes.*c.valor = Numero(item[c.nome]);
    // The calculation receives the amounts already in the item along with the box states in e, so
    // both must be read before anything in the list is written.
    const calc::ValoresMonofasico depois = calc::CalculaIcmsMonofasico(e, antes);
    // Only amounts that differ are written back. A null column whose computed value is 0 stays
    // null, because it was read as 0 and compares equal.
    for (const auto& c : colunas)
        if (depois.*c.valor != antes.*c.valor)
            item[c.nome] = depois.*c.valor;
}
