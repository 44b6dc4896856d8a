// The item's ICMS fields: the rate, reduction, base and value with the boxes that free a typed base or value, and the
// desonerated ICMS by the installation's calculation method.
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "purchasing/notas/itens/Desoneracao.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.sql.h"

using sql = U_Nota_Entrada_Detalhe_Item_Novo_sql;

namespace {

constexpr Color Liberado = Rgb(0xFF, 0xFF, 0xAE);

/// A value field freed by its box is typed on yellow; a computed one is shown locked.
void PintaPorCheckBox(TCustomEdit& campo, bool livre)
{
    campo.SetReadOnly(!livre);
    campo.SetColor(livre ? Liberado : Color::Locked);
    campo.SetFontColor(livre ? Color::Black : Color::Gray);
}

double Numero(const TField& campo)
{
    return campo.IsNull() ? 0 : campo.AsFloat();
}

} // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::LigaIcms()
{
    const auto guarda = [this](TCustomEdit& campo, Par& par) {
        campo.OnEnter = [this, &campo, &par] { par.Old = Numero(MainTable[campo.DataField()]); };
    };
    guarda(DBEdit21, Sessao.aliq);
    guarda(DBEdit16, Sessao.aliq_red);
    guarda(DBEdit22, Sessao.base);
    guarda(Edt_AliquotaDesoneracao, Sessao.aliq_Desoneracao);

    DBEdit21.OnExit = [this] {
        Valor_Unitario();
        Sessao.aliq.New = Numero(MainTable["ICMS"]);
        if (Sessao.aliq.Mudou())
            Libera(cbLiberaValorIcms);
        RecalculaImpostos({.atualiza_valor_imposto = !cbLiberaValorIcms.Checked()});
        habilitaCamposDesoneracao();
    };
    DBEdit16.OnExit = [this] {
        Sessao.aliq_red.New = Numero(MainTable["REDUCAO_ICMS"]);
        const bool mudou = Sessao.aliq_red.Mudou();
        if (mudou)
            Libera(cbLiberaValorIcms);
        RecalculaImpostos(
            {.atualiza_base = !cbLiberaBaseIcms.Checked(), .atualiza_valor_imposto = !cbLiberaValorIcms.Checked()});
        if (mudou)
            calculaDesoneracao();
    };
    DBEdit22.OnExit = [this] {
        Sessao.base.New = Numero(MainTable["BASE_CALCULO_ICMS"]);
        const bool mudou = Sessao.base.Mudou();
        if (mudou)
            for (TDBCheckBox* box : {&cbLiberaValorIcms, &cbLiberaValorPis, &cbLiberaValorCofins})
                Libera(*box);
        RecalculaImpostos({.atualiza_valor_imposto = !cbLiberaValorIcms.Checked(),
                           .atualiza_base_pis_cofins = mudou,
                           .atualiza_valor_pis = mudou,
                           .atualiza_valor_cofins = mudou});
    };
    edtIcmsDiferido.OnExit = [this] { RecalculaImpostos({.atualiza_valor_imposto = !cbLiberaValorIcms.Checked()}); };
    Edt_AliquotaDesoneracao.OnExit = [this] {
        Sessao.aliq_Desoneracao.New = Numero(MainTable["ALIQUOTA_DESONERACAO"]);
        const bool mudou = Sessao.aliq_Desoneracao.Mudou();
        if (mudou)
            Libera(chkLiberadaValorDesoneracao);
        RecalculaImpostos({.atualiza_valor_desoneracao = !chkLiberadaValorDesoneracao.Checked()});
        if (mudou)
            calculaDesoneracao();
    };

    cbLiberaBaseIcms.OnClick = [this] {
        if (!MainTable->Editing())
            return;
        const bool livre = cbLiberaBaseIcms.Checked();
        PintaPorCheckBox(DBEdit22, livre);
        if (livre && DBEdit22.CanFocus())
            DBEdit22.SetFocus();
        if (cbLiberaBaseIcms.Focused()) {
            if (cbLiberaValorIcms.Checked())
                cbLiberaValorIcms.SetChecked(false);
            RecalculaImpostos({.atualiza_base = !livre,
                               .atualiza_valor_imposto = true,
                               .atualiza_base_pis_cofins = !livre,
                               .atualiza_valor_pis = !livre,
                               .atualiza_valor_cofins = !livre});
        }
    };
    cbLiberaValorIcms.OnClick = [this] {
        if (!MainTable->Editing())
            return;
        if (MainTable["CODIGO_SITUACAO_TRIBUTARIA"].IsNull()) {
            if (cbLiberaValorIcms.Checked())
                cbLiberaValorIcms.SetChecked(false);
            PintaPorCheckBox(DBEdit23, false);
            return;
        }
        const bool livre = cbLiberaValorIcms.Checked();
        PintaPorCheckBox(DBEdit23, livre);
        if (livre && DBEdit23.CanFocus())
            DBEdit23.SetFocus();
        else if (!livre && cbLiberaValorIcms.Focused())
            RecalculaImpostos({.atualiza_valor_imposto = true});
    };
    for (auto [box, campo] :
         std::initializer_list<std::pair<TDBCheckBox*, TCustomEdit*>>{{&cbLiberaValorIpi, &DBEdit27},
                                                                      {&cbLiberaValorPis, &DBEdit33},
                                                                      {&cbLiberaValorCofins, &DBEdit36},
                                                                      {&cbLiberaValorIss, &DBEdit40}})
        box->OnClick = [this, box, campo] {
            if (!MainTable->Editing())
                return;
            PintaPorCheckBox(*campo, box->Checked());
            if (!box->Checked() && box->Focused())
                RecalculaImpostos({.atualiza_valor_ipi = box == &cbLiberaValorIpi,
                                   .atualiza_valor_pis = box == &cbLiberaValorPis,
                                   .atualiza_valor_cofins = box == &cbLiberaValorCofins,
                                   .atualiza_valor_iss = box == &cbLiberaValorIss});
        };
    chkLiberadaValorDesoneracao.OnClick = [this] {
        if (!MainTable->Editing())
            return;
        if (MainTable["CODIGO_SITUACAO_TRIBUTARIA"].IsNull()) {
            if (chkLiberadaValorDesoneracao.Checked())
                chkLiberadaValorDesoneracao.SetChecked(false);
            PintaPorCheckBox(Edt_ValorDesoneracao, false);
            return;
        }
        const bool livre = chkLiberadaValorDesoneracao.Checked();
        if (livre && Edt_ValorDesoneracao.CanFocus())
            Edt_ValorDesoneracao.SetFocus();
        else if (!livre && chkLiberadaValorDesoneracao.Focused())
            RecalculaImpostos({.atualiza_valor_desoneracao = true});
        Edt_ValorDesoneracao.SetEnabled(livre);
        PintaPorCheckBox(Edt_ValorDesoneracao, livre);
    };
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Libera(TDBCheckBox& box)
{
    if (box.Checked())
        box.SetChecked(false);
    else
        box.OnClick();
}

// ---- Desoneration

void TF_Nota_Entrada_Detalhe_Item_Novo::habilitaCamposDesoneracao()
{
    if (Sessao.V_TributacaoMonofasica)
        return;
    TQuery& item = MainTable;
    const bool especial = !Q_Categoria.IsEmpty() && Q_Categoria["POSSUI_REGIME_ESPECIAL"].AsInteger() == 1;
    const bool boletim = Detalhe.Sessao.solicita_boletim_ocorrencia == 1;
    const bool motivo = !item["MOTIVO_DESONERACAO_ICMS"].AsString().isEmpty();
    const bool livre =
        especial ||
        (boletim &&
         (motivo ||
          SelectValue(sql::ExigeBeneficioFiscal, {{"codigo_empresa", Nota["CODIGO_EMPRESA"]}}).AsInteger() == 1));
    Edt_AliquotaDesoneracao.SetEnabled(livre);
    Edt_AliquotaDesoneracao.SetColor(livre ? Color::Window : Color::Locked);
    const bool valor = chkLiberadaValorDesoneracao.Checked();
    Edt_ValorDesoneracao.SetEnabled(valor);
    Edt_ValorDesoneracao.SetColor(valor ? Color::Window : Color::Locked);
    chkLiberadaValorDesoneracao.SetEnabled(livre);
    if (!boletim && !motivo && !especial && item.Editing())
        for (const char* campo : {"VALOR_DESONERACAO", "ALIQUOTA_DESONERACAO", "LIBERA_VALOR_DESONERACAO1"})
            if (item[campo].AsFloat() != 0 || item[campo].IsNull())
                item[campo] = 0;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::calculaDesoneracao()
{
    TQuery& item = MainTable;
    TQuery& nota = Nota;
    const QString situacao = Sessao.V_CodigoSituacaoTributaria;
    const double aliquota = item["ALIQUOTA_DESONERACAO"].AsFloat();
    const bool exige =
        SelectValue(sql::ExigeBeneficioFiscal, {{"codigo_empresa", nota["CODIGO_EMPRESA"]}}).AsInteger() == 1;
    const bool beneficio = exige && aliquota > 0 &&
                           Existe(sql::BeneficioIcms, {{"codigo_empresa", nota["CODIGO_EMPRESA"]},
                                                       {"codigo_situacao_tributaria", situacao}});
    const QString suframa = nota["SUFRAMA"].AsString().trimmed();
    const bool suframaValido =
        !suframa.isEmpty() && (nota["DATA_VALIDADE_SUFRAMA"].IsNull() ||
                               nota["DATA_ENTRADA"].AsFloat() <= nota["DATA_VALIDADE_SUFRAMA"].AsFloat());
    const auto d = item_entrada::CalculaDesoneracao({
        .metodo = LeConfiguracao("calculo_faturamento").AsString(),
        .tipoTributacao = int(Sessao.V_CodigoTipoTributacao),
        .beneficio = beneficio,
        .resolucao = int(item["POSSUI_RESOLUCAO_ICMS_SEFAZ"].AsInteger()),
        .aliquota = aliquota,
        .base = item["BASE_CALCULO_ICMS"].AsFloat(),
        .mercadoria = item["VALOR_MERCADORIA"].AsFloat(),
        .reducao = item["REDUCAO_ICMS"].AsFloat(),
        .diferimento = int(Sessao.V_Diferimento),
        .tipoReducao = int(Sessao.V_CodigoTipoReducao),
        .suframa = !suframa.isEmpty(),
        .suframaValido = suframaValido,
        .orgaoPublico = nota["ORGAO_PUBLICO"].AsInteger() == 1,
    });
    switch (d.acao) {
    case item_entrada::Desoneracao::Mantem:
        return;
    case item_entrada::Desoneracao::Limpa:
        if (item["VALOR_DESONERACAO"].AsFloat() > 0) {
            item["VALOR_DESONERACAO"] = 0;
            item["MOTIVO_DESONERACAO_ICMS"].Clear();
            item["COD_AJUSTE_ICMS_DESONERADO"].Clear();
        }
        return;
    case item_entrada::Desoneracao::Escreve:
        item["VALOR_DESONERACAO"] = d.valor;
        if (d.valor <= 0)
            return;
        item["MOTIVO_DESONERACAO_ICMS"] = d.motivo;
        if (d.comCodigo) {
            QString codigo = item["COD_AJUSTE_ICMS_DESONERADO"].AsString();
            if (codigo.isEmpty())
                codigo = SelectValue(sql::CodigoAjusteDesonerado,
                                     {{"uf", nota["UF_EMPRESA"]},
                                      {"sequencial_categoria_entrada", nota["SEQUENCIAL_CATEGORIA_ENTRADA"]}})
                             .AsString();
            item["COD_AJUSTE_ICMS_DESONERADO"] = codigo;
        }
        return;
    }
}
