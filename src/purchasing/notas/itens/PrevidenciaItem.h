// The social-security retention of a service item, declared through the EFD-REINF: the tax type and the service
// classification, the main retention and the additional one for special retirement, with their totals. The database
// computes the retention values; the user may type them instead while a release box is ticked, and lists in their
// dialog the suspension processes that justify what was not withheld.
#pragma once

#include "frame/Frame.h"

class TF_Nota_Entrada_Detalhe_Item_Novo;

class TPrevidenciaItem {
public:
    explicit TPrevidenciaItem(TF_Nota_Entrada_Detalhe_Item_Novo& editor);

    Layout Arranjo();
    /// The tab as the editor's show leaves it: enabled by the box, with the totals worked out.
    void Abre();

    void chkPossuiContribuicaoClick();
    void habilitaCamposPrevidencia(bool habilita);
    void btnTipoImpostoClick();
    void edtTipoImpostoExit();
    void btnTipoServicoClick();
    void edtTipoServicoExit();
    void calculaRetencaoPrevidencia();
    /// The retention's totals, worked from the row as it stands: the item dataset's calculated fields, so that an item
    /// that is only looked at shows them and is not changed by them.
    static void atualizaTotaisPrevidencia(TDataSet& item);
    void chkLiberaRetencaoPrincipalClick();
    void chkLiberaRetencaoAdicionalClick();
    void tbPrevidenciaShow();
    /// The processes of the main (0) or additional (1) retention, after the item is stored.
    void abreProcessosRetencao(int tipo, const QString& coluna, double empresa, double item);

    TTabSheet tbPrevidencia;
    TDBCheckBox chkPossuiContribuicao;
    TPanel pnlPrevClient;
    TDBEdit edtTipoImposto;
    TSpeedButton btnTipoImposto;
    TDBText txtTipoImposto;
    TDBEdit edtTipoServico;
    TSpeedButton btnTipoServico;
    TDBText txtTipoServico;
    TPageControl pgcPrevidencia;
    TTabSheet tbPrincipal;
    TDBCurrencyEdit edtPrevBaseCalculo;
    TDBNumEdit edtPrincipalAliq;
    TDBCurrencyEdit edtPrincipalRetApurada;
    TDBCheckBox chkLiberaRetencaoPrincipal;
    TDBCurrencyEdit edtPrincipalSub;
    TDBCurrencyEdit edtPrincipalRetido;
    TSpeedButton lblPrevProcessoPrincipal;
    TDBCurrencyEdit edtPrincipalTotal;
    TTabSheet tbAdicional;
    TDBCurrencyEdit edt15Anos, edt20anos, edt25Anos;
    TDBNumEdit edtAliq15Anos, edtAliq20Anos, edtAliq25Anos;
    TDBCurrencyEdit edtAdicionalApurada;
    TDBCheckBox chkLiberaRetencaoAdicional;
    TDBCurrencyEdit edtValorProcessoAdicional;
    TSpeedButton lblPrevProcessoAdicional;
    TDBCurrencyEdit edtAdicionalTotal;
    TPanel pnlTotalPrev;
    TDBCurrencyEdit edtTotalGeralPrevidencia;

private:
    /// Editable, or read-only in the button-face colour.
    static void Editavel(TControl& campo, bool editavel);
    void LiberaValor(TDBCheckBox& caixa, TControl& valor);
    TDataSet& Item() const;
    bool Editando() const;

    TF_Nota_Entrada_Detalhe_Item_Novo& editor;
    /// The look-ups and links answer only while the tab is enabled.
    bool ligado = false;
};
