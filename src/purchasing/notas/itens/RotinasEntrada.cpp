/*
 * Checks the tax situations, CFOP and PIS/COFINS credit of an incoming item against lookup
 * queries, and computes its desonerated ICMS and rate differential. The situation checks follow
 * one path: look the CST up, refuse or warn through a dialog, then open or lock the rate, value
 * and release box with the small helpers at the top. Nothing is kept between calls; results go out
 * as return values, reference arguments, or writes into the fields behind the edits passed in. A
 * `false` return means the input was refused. The differential is worked out by SQL statements,
 * and its base has to be known before its value.
 */
#include "purchasing/notas/itens/RotinasEntrada.h"

#include "frame/U_TALVO.h"
#include "platform/ui/Choices.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Displays.h"
#include "platform/ui/Edits.h"
#include "purchasing/notas/itens/CalculoItem.h"
#include "purchasing/notas/itens/RotinasEntrada.sql.h"

using sql = RotinasEntrada_sql;

namespace {

// Tests first, so a box that is already clear is not written to.
void Desmarca(TCheckBox& box)
{
    if (box.Checked())
        box.SetChecked(false);
}

// A missing edit, an edit without a field and a null field all read as 0, so the callers' "greater
// than zero" tests treat them exactly like a typed zero.
double Valor(const TCustomEdit* campo)
{
    const TField* f = campo ? campo->Field() : nullptr;
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

// Writes only while the dataset is being edited. On a row that is merely shown, the edit is still
// locked by the caller, but the stored number stays.
void Zera(TCustomEdit* campo)
{
    TField* f = campo ? campo->Field() : nullptr;
    if (f && campo->DataSet()->Editing())
        *f = 0;
}

/// A rate edit that the situation opens is white; one it locks is in the menu colour, with rate and value at 0.
void AbreAliquota(CamposImposto& c, bool livre)
{
    // Without a rate edit the whole step is skipped, so the value is not zeroed either.
    if (!c.aliquota)
        return;
    c.aliquota->SetEnabled(livre);
    c.aliquota->SetColor(livre ? Color::Window : Color::Locked);
    // Opening never touches the stored numbers; only locking zeroes them.
    if (!livre) {
        Zera(c.aliquota);
        Zera(c.valor);
    }
}

/// The release box is open while the situation carries a value, and frees the value only while ticked.
void AbreBox(CamposImposto& c, bool livre)
{
    if (!c.box)
        return;
    // Opening the box does not tick it: until the user does, the value below stays read-only and
    // grey.
    c.box->SetEnabled(livre);
    if (!livre)
        Desmarca(*c.box);
    if (c.valor)
        PintaValor(*c.valor, livre && c.box->Checked());
}

// Returns `false` so that a check can show its message and refuse in a single `return`.
bool Erro(const QString& texto)
{
    MessageDlg(texto, Msg::Error);
    return false;
}

// A row for the pair of CFOP and code means the combination is allowed. Either way the label's
// field is rewritten, so a refused code does not keep the description of the one before it.
bool ValidaCredito(const QString& recusa, const QString& statement, TLabel& descricao, const Variant& cfop,
                   const Variant& codigo)
{
    const auto credito = CriaQuery(statement, {{"CFOP", cfop}, {"CODIGO", codigo}});
    TField* campo = descricao.Field();
    if (!credito.IsEmpty()) {
        if (campo)
            *campo = credito["DESCRICAO"].AsString();
        return true;
    }
    if (campo)
        *campo = QString();
    // The CFOP is converted to a number before it is printed, whatever type the caller's variant
    // holds.
    return Erro(recusa + Variant(cfop.AsFloat()).AsString() + "! ");
}

} // namespace

// Works through read-only and colours and leaves the enabled state alone, so an edit disabled
// elsewhere stays disabled even when it is painted as freed.
void PintaValor(TCustomEdit& valor, bool livre)
{
    valor.SetReadOnly(!livre);
    valor.SetColor(livre ? CorLiberado : Color::Locked);
    valor.SetFontColor(livre ? Color::Black : Color::Gray);
}

bool HabilitaEditPorCheckBox(TCustomEdit& valor, TCheckBox* box)
{
    if (box)
        PintaValor(valor, box->Checked());
    return true;
}

bool HabilitaValorPorBaseAliquota(TCustomEdit& base, TCustomEdit& aliquota, TCustomEdit& valor, TCheckBox* box)
{
    if (!box)
        return true;
    // Both tests are strict and an empty field counts as 0: a base of 100 with a rate of 0 unticks
    // the box, disables it and locks the value.
    const bool positivos = Valor(&base) > 0 && Valor(&aliquota) > 0;
    box->SetEnabled(positivos);
    if (!positivos)
        Desmarca(*box);
    PintaValor(valor, positivos && box->Checked());
    return true;
}

// Returns `false` only for a CST without a row; every other outcome returns `true` after the edits
// have been set.
bool ValidaSituacaoTributariaICMS(const QString& cst, bool mensagens, CamposImposto icms, int transferenciaIcms,
                                  const Variant& categoria, int regimeEspecial)
{
    bool numero = false;
    // Read as text and parsed: an empty or non-integer result leaves `numero` false and counts as
    // 0. Only a 0 lets the warnings below appear.
    const int ressarcimento =
        SelectValue(sql::RessarcimentoSt, {{"CATEGORIA", categoria}}).AsString().trimmed().toInt(&numero);
    const auto s = CriaQuery(sql::SituacaoIcms, {{"CST", cst}});
    if (s.IsEmpty())
        return Erro("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!");
    const bool tributada = s["CODIGO_TIPO_TRIBUTACAO"].AsInteger() == 1;
    // The ICMS check only warns: the save goes on.
    if ((numero ? ressarcimento : 0) == 0 && tributada && mensagens) {
        // At most one warning is shown, the rate before the value. A non-zero DIFERIMENTO excuses
        // a value of 0 but not a rate of 0.
        if (Valor(icms.aliquota) <= 0)
            MessageDlg("A alíquota de ICMS deve ser maior que zero. Por favor verifique!", Msg::Error);
        else if (Valor(icms.valor) <= 0 && s["DIFERIMENTO"].AsInteger() == 0)
            MessageDlg("O valor de ICMS deve ser maior que zero. Por favor verifique!", Msg::Error);
    }
    const bool especial = transferenciaIcms == 1 || regimeEspecial == 1;
    // A taxed situation is never locked. An untaxed one without either flag is locked, and so
    // zeroed, only when `mensagens` is false. With a flag, "090" stays open and any other untaxed
    // CST is locked in both modes.
    const bool bloqueia = !tributada && ((!mensagens && !especial) || (especial && cst != "090"));
    AbreAliquota(icms, !bloqueia);
    // The box is stricter than the rate: an untaxed CST without flags, checked with `mensagens`,
    // keeps its rate open and its numbers, yet its box is cleared and its value shown read-only.
    AbreBox(icms, tributada || (especial && cst == "090"));
    return true;
}

// Each refusal returns before the edits are touched, so they keep the state they had before the
// call.
bool ValidaSituacaoTributariaIPI(const QString& cst, bool mensagens, CamposImposto ipi)
{
    const auto s = CriaQuery(sql::SituacaoIpi, {{"CST", cst}});
    if (s.IsEmpty())
        return Erro("Código Situação Tributária de IPI não cadastrado. Por Favor verifique!");
    if (s["OPERACAO"].AsString() != "E")
        return Erro("Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!");
    const bool tributada = s["CODIGO_TIPO_TRIBUTACAO"].AsInteger() == 1;
    const bool zero = s["TRIBUTADO_ALIQUOTA_ZERO"].AsInteger() == 1;
    if (mensagens && tributada && !zero) {
        if (Valor(ipi.aliquota) <= 0)
            return Erro("A alíquota de IPI deve ser maior que zero. Por favor verifique!");
        if (Valor(ipi.valor) <= 0)
            return Erro("O valor de IPI deve ser maior que zero. Por favor verifique!");
    }
    // With `mensagens` the rate is always opened, so that call never zeroes anything. Without it,
    // an untaxed or zero-rate situation turns a rate of 5 into 0, and the value with it, if the
    // row is being edited.
    AbreAliquota(ipi, (tributada && !zero) || mensagens);
    // The box looks at the taxation type alone, so a taxed situation at zero rate still gets an
    // open box.
    AbreBox(ipi, tributada);
    return true;
}

bool ValidaSituacaoTributariaPisCofins(const QString& cst, bool mensagens, CamposImposto pis, CamposImposto cofins)
{
    const auto s = CriaQuery(sql::SituacaoPisCofins, {{"CST", cst}});
    if (s.IsEmpty())
        return Erro("Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!");
    const qint64 tipo = s["CODIGO_TIPO_TRIBUTACAO"].AsInteger();
    const bool zero = s["TRIBUTADO_ALIQUOTA_ZERO"].AsInteger() == 1;
    const bool comValor = tipo == 1 || tipo == 3;
    // Once the CST is found, every exit passes through here, so the boxes match the situation even
    // when it is refused. The argument is evaluated first, which puts the error dialog before the
    // change of the boxes.
    const auto boxes = [&](bool resultado) {
        AbreBox(pis, comValor);
        AbreBox(cofins, comValor);
        return resultado;
    };
    if (s["OPERACAO"].AsString() != "E")
        return boxes(Erro("Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por "
                          "Favor verifique!"));
    // Only type 1 is held to amounts above 0; type 3 carries a value but may be saved with zeros.
    // One of the two taxes lacking its amount is enough to refuse.
    if (mensagens && tipo == 1 && !zero) {
        if (Valor(pis.aliquota) <= 0 || Valor(cofins.aliquota) <= 0)
            return boxes(Erro("A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!"));
        if (Valor(pis.valor) <= 0 || Valor(cofins.valor) <= 0)
            return boxes(Erro("O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!"));
    }
    // A type other than 1, 2 or 3 that is not zero-rated ends as `false` without a dialog of its
    // own.
    bool resultado = true;
    if (tipo == 2 || zero) {
        for (CamposImposto* c : {&pis, &cofins})
            AbreAliquota(*c, false);
        // `AbreAliquota` disables just the rate and skips a tax that has no rate edit; this loop
        // disables the values too.
        for (TCustomEdit* c : {pis.aliquota, pis.valor, cofins.aliquota, cofins.valor})
            if (c) {
                c->SetEnabled(false);
                c->SetColor(Color::Locked);
            }
    } else if (comValor) {
        // The rates keep this white. A value that has a box is repainted by `boxes` right after,
        // yellow if ticked and locked otherwise, so for it only the enabled state lasts.
        for (TCustomEdit* c : {pis.aliquota, pis.valor, cofins.aliquota, cofins.valor})
            if (c) {
                c->SetEnabled(true);
                c->SetColor(Color::Window);
            }
    } else
        resultado = false;
    return boxes(resultado);
}

bool ValidaCFOPEntrada(const Variant& cfop)
{
    const auto natureza = CriaQuery(sql::NaturezaOperacao, {{"CODIGO_NATUREZA_OPERACAO", cfop}});
    // Tested before OPERACAO is read, so that field is taken only from a row that exists.
    if (natureza.IsEmpty()) {
        MessageDlg("É necessário informar um CFOP válido! Por favor verifique!", Msg::Error);
        return false;
    }
    if (natureza["OPERACAO"].AsString() != "E") {
        MessageDlg("O CFOP informado não é de Entrada! Por favor, verifique! ", Msg::Error);
        return false;
    }
    return true;
}

bool ValidaTipoCreditoPisCofins(TLabel& descricao, const Variant& cfop, const Variant& codigo)
{
    // The text ends in a space because `ValidaCredito` appends the CFOP number to it.
    return ValidaCredito("Tipo de Crédito não permitido para o CFOP ", sql::TipoCreditoCfop, descricao, cfop, codigo);
}

bool ValidaBaseCreditoPisCofins(TLabel& descricao, const Variant& cfop, const Variant& codigo)
{
    return ValidaCredito("Base de Crédito não permitido para o CFOP ", sql::BaseCreditoCfop, descricao, cfop, codigo);
}

bool ValidaSituacaoPisCofinsPessoaFisica(const QString& cst, const Variant& fornecedor)
{
    const auto r = CriaQuery(sql::PessoaFisicaPisCofins, {{"CST", cst}, {"FORNECEDOR", fornecedor}});
    // Passes when the lookup finds nothing, when the supplier's type is not "F", or when the
    // situation permits natural persons; only an "F" with a permission of 0 reaches the warning.
    if (r.IsEmpty() || r["TIPO_ENTIDADE"].AsString() != "F" || r["PERMITE_PESSOA_FISICA"].AsInteger() != 0)
        return true;
    MessageDlg("Situação Tributária " + cst + " de Pis/Cofins não permitida para pessoa física!\r" +
                   "Verifique o parâmetro \"Permite Lançamento para Pessoa Fisica\" no cadastro de Situação "
                   "Tributária de Pis/Cofins.",
               Msg::Warning, Answers::Ok, "..:: Atenção ::..");
    return false;
}

void CalculaICMSDesonerado(double& icms, double& desonerado, double base, double aliquota, double desoneracao)
{
    // With a base of 1000, a rate of 18 and a desoneration of 30, this is 700 × 18 / 100 = 126,
    // and the desonerated part is 180 − 126 = 54. A desoneration of 0 gives 0 there.
    const double bruto = (base - base * desoneracao / 100) * aliquota / 100;
    icms = item_entrada::RedondaValores(2, bruto);
    desonerado = item_entrada::RedondaValores(2, base * aliquota / 100 - bruto);
}

double CalculaDiferencialAliquota(double aliquotaIcms, double aliquotaOrigem)
{
    return SelectValue(sql::DiferencialAliquota,
                       {{"ALIQUOTA_ICMS", aliquotaIcms}, {"ALIQUOTA_ICMS_ORIGEM", aliquotaOrigem}})
        .AsFloat();
}

QString BuscaFormaCalculoDifal(const ChaveDifal& c)
{
    // Both settings are needed: a non-blank start of the automatic tax and a unified entry note
    // above 0. The second is read only when the first is filled.
    const bool automatico = !LeConfiguracao("inicio_imposto_entrada_auto").AsString().trimmed().isEmpty() &&
                            LeConfiguracao("ativa_nota_entrada_unificada").AsFloat() > 0;
    // The four codes that may be missing are sent as 0, because in SQL a comparison with null is
    // never true. The other keys go as they are.
    const auto r =
        CriaQuery(sql::FormaCalculoDifal, {{"AUTOMATICO", automatico ? "S" : "N"},
                                           {"CST", c.cst},
                                           {"UF_ORIGEM", c.ufOrigem},
                                           {"UF_DESTINO", c.ufDestino},
                                           {"FORNECEDOR", c.fornecedor},
                                           {"MATERIAL", c.material},
                                           {"CATEGORIA", c.categoria},
                                           {"NATUREZA", c.natureza.IsNull() ? Variant(0) : c.natureza},
                                           {"ENQUADRAMENTO", c.enquadramento.IsNull() ? Variant(0) : c.enquadramento},
                                           {"CLASSIFICACAO", c.classificacao.IsNull() ? Variant(0) : c.classificacao},
                                           {"CFOP", c.cfop.IsNull() ? Variant(0) : c.cfop},
                                           {"DATA_ENTRADA", c.dataEntrada}});
    return r.IsEmpty() ? "U" : r["FORMA_CALCULO_DIFAL"].AsString();
}

double CalculaBaseDiferencialAliquota(const Difal& d)
{
    return SelectValue(sql::BaseDiferencialAliquota, {{"p_forma_calculo_difal", d.forma},
                                                      {"p_valor_mercadoria", d.mercadoria},
                                                      {"p_diferencial_aliquota", d.diferencial},
                                                      {"p_aliquota_estado_origem", d.aliquotaOrigem},
                                                      {"p_aliquota_icms_interno", d.aliquotaInterna},
                                                      {"p_libera_base_dif_aliquota", d.liberaBase ? 1 : 0},
                                                      {"p_base_diferencial_aliquota", d.baseLiberada}})
        .AsFloat();
}

// Uses the base handed in, not `d.baseLiberada`, which only the base calculation receives.
double CalculaValorDiferencialAliquota(const Difal& d, double base)
{
    return SelectValue(sql::ValorDiferencialAliquota, {{"p_forma_calculo_difal", d.forma},
                                                       {"p_valor_mercadoria", d.mercadoria},
                                                       {"p_base_diferencial_aliquota", base},
                                                       {"p_diferencial_aliquota", d.diferencial},
                                                       {"p_aliquota_icms_interno", d.aliquotaInterna},
                                                       {"p_aliquota_estado_origem", d.aliquotaOrigem}})
        .AsFloat();
}

void CalculaDiferencialAliquotaItem(const Difal& d, double& valor, double& base)
{
    // Cleared before the queries run: if one throws, the caller is not left with the amounts of an
    // earlier item.
    valor = base = 0;
    base = CalculaBaseDiferencialAliquota(d);
    valor = CalculaValorDiferencialAliquota(d, base);
}

Variant BuscaOperacaoStDief(double valorIcmsSt, const Variant& cfop)
{
    // Returned as a variant, unconverted, so that the caller can tell Null from an operation
    // numbered 0.
    return SelectValue(sql::OperacaoStDief, {{"VALOR_ICMS_ST", valorIcmsSt}, {"CODIGO_NATUREZA_OPERACAO", cfop}});
}
