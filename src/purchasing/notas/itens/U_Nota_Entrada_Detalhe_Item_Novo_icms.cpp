// The item's ICMS fields: the rate, reduction, base and value with the boxes that free a typed base or value, and the
// desonerated ICMS by the installation's calculation method.
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "purchasing/notas/itens/Desoneracao.h"
#include "purchasing/notas/itens/RotinasEntrada.h"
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
    guarda(edtIcmsDestacado, Sessao.Valor_Icms_Destacado_Nfe);
    edtIcmsDestacado.OnExit = [this] {
        Sessao.Valor_Icms_Destacado_Nfe.New = Numero(MainTable["VALOR_ICMS_DESTACADO_NFE"]);
        if (Sessao.Valor_Icms_Destacado_Nfe.Mudou())
            RecalculaImpostos({.atualiza_base_pis_cofins = true,
                               .atualiza_valor_pis = !cbLiberaValorPis.Checked(),
                               .atualiza_valor_cofins = !cbLiberaValorCofins.Checked()});
    };
    DBEdit18.OnEnter = [this] { Sessao.Cfop.Old = MainTable["CODIGO_NATUREZA_OPERACAO"].AsString(); };
    DBEdit18.OnExit = {this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Exit};
    DBEdit20.OnEnter = [this] { Sessao.sit_trib.Old = MainTable["CODIGO_SITUACAO_TRIBUTARIA"].AsString(); };
    DBEdit20.OnExit = {this, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Exit};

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

// ---- The CFOP and the ICMS situation

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Exit()
{
    TQuery& item = MainTable;
    TQuery& nota = Nota;
    // Whatever way the exit ends, the DIFAL tab follows the CFOP.
    Sessao.Cfop.New = item["CODIGO_NATUREZA_OPERACAO"].AsString();
    if (DBEdit18.Text().trimmed().isEmpty()) {
        item["CODIGO_NATUREZA_OPERACAO"].Clear();
        Abort();
    }
    const bool brasil = Detalhe.Lista.Q_ConfigTalvo["CODIGO_PAIS_EMPRESA"].AsInteger() != 5860;
    const Variant cfop = item["CODIGO_NATUREZA_OPERACAO"].Value();
    if (brasil) {
        if (!ValidaCFOPEntrada(cfop)) {
            if (DBEdit18.CanFocus())
                DBEdit18.SetFocus();
            Abort();
        }
        const auto credito = CriaQuery(sql::Q_BaseCreditoCFOP, {{"CODIGO_NATUREZA_OPERACAO", cfop}});
        if (credito.IsEmpty() || credito["CODIGO_BASE_CREDITO"].IsNull() || credito["CODIGO_TIPO_CREDITO"].IsNull()) {
            for (const char* campo :
                 {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"})
                item[campo].Clear();
            Refuse("É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de "
                   "Operação, para o CFOP " +
                       cfop.AsString() + "! Por favor, verifique!",
                   DBEdit18, Msg::Error);
        }
        if (!item.Editing())
            item.Edit();
        const bool mudou = Sessao.Cfop.Mudou();
        for (const char* par : {"BASE", "TIPO"}) {
            const QString codigo = QString("CODIGO_%1_CREDITO").arg(par);
            if (mudou || item[codigo].IsNull()) {
                item[codigo] = credito[codigo].Value();
                item[QString("DESCRICAO_%1_CREDITO").arg(par)] =
                    credito[QString("DESCRICAO_%1_CREDITO").arg(par)].Value();
            }
        }
    }
    const auto natureza = CriaQuery(sql::NaturezaCfop, {{"CODIGO_NATUREZA_OPERACAO", cfop}});
    if (natureza.IsEmpty())
        Refuse("CFOP inexistente !", DBEdit18, Msg::Error);
    if (nota["EH_FRETE"].AsInteger() == 0) {
        const QString tipo = natureza["TIPO_NATUREZA"].AsString();
        const QString empresa = nota["UF_EMPRESA"].AsString(), parceiro = nota["UF_CLIENTE_FORNECEDOR"].AsString();
        if (brasil && empresa == parceiro && tipo != "DE")
            Refuse("Não pode utilizar este CFOP, pois não é de Dentro do Estado!", DBEdit18, Msg::Error);
        if (brasil && parceiro == "EX" && tipo != "EI")
            Refuse("Não pode utilizar esta CFOP, pois não é Exportação/Importação !", DBEdit18, Msg::Error);
        if (brasil && empresa != parceiro && tipo != "FE" && parceiro != "EX")
            Refuse("Não pode utilizar este CFOP, pois não é Fora do Estado!", DBEdit18, Msg::Error);
        item["DESCRICAO_NATUREZA_OPERACAO"] = natureza["NOME"].Value();
    }
    Sessao.Cfop.Old = Sessao.Cfop.New;
    Valor_Unitario();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Exit()
{
    TQuery& item = MainTable;
    if (DBEdit20.Text().trimmed().isEmpty()) {
        item["DESCRICAO_SITUACAO_TRIBUTARIA"].Clear();
        return;
    }
    const QString situacao = item["CODIGO_SITUACAO_TRIBUTARIA"].AsString();
    const bool monofasica = QStringList{"002", "015", "053", "061"}.contains(situacao);
    // 2: an existing item keeps the kind of its situation
    if (item.State() == DataSetState::Edit && Sessao.V_SituacaoTributariaIcmsOrigemMonofasica != monofasica)
        Refuse(Sessao.V_SituacaoTributariaIcmsOrigemMonofasica
                   ? "Não é possível gravar! A Situação Tributária de ICMS deste item é de Tributação Monofásica e não "
                     "pode ser modificada para outra que não seja do mesmo tipo!"
                   : "Não é possível gravar! A Situação Tributária de ICMS deste item NÃO é de Tributação Monofásica "
                     "e não pode ser modificada para uma que seja do tipo Monofásico. A alteração deve ser feita para "
                     "uma situação tributária do mesmo tipo.",
               DBEdit20, Msg::Information);
    // 3-4
    Sessao.sit_trib.New = situacao;
    Sessao.V_TributacaoMonofasica = monofasica;
    const bool mudou = Sessao.sit_trib.Mudou();
    if (mudou)
        Libera(cbLiberaValorIcms);
    // 8
    const auto s = CriaQuery(sql::SituacaoDescricao, {{"SITUACAO", situacao}});
    item["DESCRICAO_SITUACAO_TRIBUTARIA"] = s["DESCRICAO"].AsString();
    Sessao.V_CodigoTipoTributacao = s["CODIGO_TIPO_TRIBUTACAO"].AsInteger();
    habilitaCamposDesoneracao();
    // 10: another situation shows no supplier's ICMS, and a non-monophasic one no monophasic values
    if (mudou) {
        item["VALOR_ICMS_DESTACADO_NFE"] = 0;
        if (!monofasica) {
            for (const char* campo : {"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET", "ADREMICMSRET",
                                      "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF"})
                item[campo] = 0;
            item["MOTREDADREM"] = 9;
        }
    }
    // 11-14
    RecalculaImpostos({.atualiza_valor_imposto = !cbLiberaValorIcms.Checked()});
    Valor_Unitario();
    if (mudou)
        calculaDesoneracao();
}
