// What the item editor knows about the item it shows, apart from its widgets: the row, the values its fields held when
// they were entered and when they were left, and the working values of the taxes. The sub-records of an item (lots,
// additions, assets, distribution lines) store the item through saveItemUnchecked() before they write their own rows.
#pragma once

#include "platform/core/Variant.h"

#include <functional>

class TQuery;

/// A field's value when it was entered and when it was left; only a real change releases the computed values.
struct Par {
    double Old = 0, New = 0;
    bool Mudou() const { return Old != New; }
    void Ambos(double valor) { Old = New = valor; }
};
struct ParTexto {
    QString Old, New;
    bool Mudou() const { return Old != New; }
    void Ambos(const QString& valor) { Old = New = valor; }
};

struct ItemSession {
    /// `item` is the detail editor's Q_Item_Entrada; `checa` runs its checks before a post (BeforePostItemEntrada).
    ItemSession(TQuery& item, std::function<void()> checa) : item(item), checa(std::move(checa)) {}

    /// What follows the item's post when a sub-record stores it: the items tab's after-post (the note's totals and
    /// its automatic taxes made again from the stored item), or nothing, as the asset tab stores it.
    enum class AfterPost { Runs, Detached };
    /// Stores the item without the items tab's checks: runs the checks before a post, posts, applies and commits the
    /// row, and puts it back in edit, also when one of them fails.
    void saveItemUnchecked(AfterPost depois = AfterPost::Runs);

    TQuery& item;

    // ---- The value fields (Part of values), entered and left

    Par valor_total, valor_frete, quantidade, valor_ipi, valor_unitario, desconto, valorDesconto, qtde_caixas;
    Par qtd_compra, qtd_estoque, Custo_medio_unit, total_item;
    double Qtde_Old = 0, Qtde_Conv = 0;
    QString UNIDADE_MEDIDA_OLD;
    double ValorUnitarioAntigo = 0, ValorAntigo = 0;

    // ---- The tax fields, compared by the tax handlers

    Par base, aliq, aliq_red, aliq_Desoneracao, aliq_estado_origem, aliq_icms_interno, PercentualDestino;
    Par valorBaseCiap, Valor_Icms_Destacado_Nfe;
    ParTexto Cfop, sit_trib, sit_trib_pis_cofins, sitTribIPI, codBem;
    Par aliq_IPI, base_ipi, base_pis_cofins, Base_Calculo_Cofins, aliq_pis, aliq_cofins, base_iss, aliq_iss;
    Par valor_icms;
    Par qBCMonoReten, adRemICMSReten, vICMSMonoReten, qBCMonoRet, adRemICMSRet, vICMSMonoRet;

    // ---- The editor's state

    /// False while the editor is being shown: no recomputation runs until the shown state is ready.
    bool executaVerificaSituacao = false;
    /// The stock quantity follows the purchase quantity, or is typed.
    bool vCalculaQtdeEstoque = true;
    bool validaBaseCiap = false;
    /// "Novo" is renewing the item.
    bool Novo = false;
    /// A lot row is being added.
    bool ClickAdiciona = false;
    bool vImpostoEntradaAutomatico = false;
    /// A special category's "090" is typed freely: the books observation is then not offered.
    bool vHabilitaCheck = false;
    Variant vDataImpostoEntradaAutomatico;
    qint64 V_Categoria_CreditaICMS = 0, V_Categoria_CreditaIPI = 0;
    bool V_CteDifal = false;
    /// The ICMS situation's taxation type; -1 while the item has none.
    qint64 V_CodigoTipoTributacao = 0;
    bool V_TributacaoMonofasica = false, V_SituacaoTributariaIcmsOrigemMonofasica = false;
    qint64 plano_contas_unificado = 0;
    qint64 controle_patrimonial = 0;
    QString vOperacaoControlePatrimonial;
    Variant qtde_objeto;
    QString V_CodigoSituacaoTributaria;
    qint64 V_Diferimento = 0, V_CodigoTipoReducao = 0;
    double v_aliquota_adrem_icms = 0, v_indice_mistura = 0;
    double V_Valor_ICMS = 0, V_Valor_Desonerado = 0;

private:
    std::function<void()> checa;
};
