// The import declaration of an incoming item: the declaration, its values, the intermediary of an import on behalf
// of a third party, and the declaration's additions, each entered in a small dialog of its own.
#pragma once

#include "frame/Frame.h"

class TF_Nota_Entrada_Detalhe_Item_Novo;

/// One addition of the declaration: its number, its manufacturer and its discount.
class TF_NotaEntradaDetalheItemAdicao_Novo : public TF_DetailGrid5 {
public:
    TF_NotaEntradaDetalheItemAdicao_Novo();

    TDBEdit DBEdit1{this, "NUMERO_ADICAO", {.chars = 3, .maxLength = 3}};
    TDBEdit DBEdtCodFabricante{this, "CODIGO_FORNECEDOR", {.chars = 8}};
    TSpeedButton B_CodFabricante{this, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBText DBTxtEsportador{this, "RAZAO_SOCIAL_FABRICANTE", {.bold = true, .stretch = true}};
    TDBCurrencyEdit DBEdit3{this, "DESCONTO", {.chars = 12, .format = "###,###,##0.00"}};

private:
    void DBEdtCodFabricanteExit();
};

inline FormVar<TF_NotaEntradaDetalheItemAdicao_Novo> F_NotaEntradaDetalheItemAdicao_Novo;

class TImportacaoItem {
public:
    explicit TImportacaoItem(TF_Nota_Entrada_Detalhe_Item_Novo& editor);

    Layout Arranjo();
    /// The additions of the editor's item, and the fields that the radio groups show.
    void Abre();

    void DBEdit66Exit();
    void DBEdtExportadorExit();
    void DBIntermediadorExit();
    void rgTipoIntermediadorClick();
    void rgViaTransporteIntermediadorClick();
    void SpeedButton12Click();
    void SpeedButton13Click();
    void SpeedButton14Click();

    TPageControl pcImportacao;
    TTabSheet tsDeclaracao, tsValores, tsIntermediador, tsAdicao;

    TDBRadioGroup rgTipoDI;
    TDBEdit DBEditNumeroDI, DBEditAtoDrawback;
    TDBDateEdit DBDateRegistroDI;
    TDBEdit DBEdit66;
    TSpeedButton B_UF_Desembaracao;
    TDBText txtUFDesembaraco;
    TDBEdit DBEditLocalDesembaraco;
    TDBDateEdit DBDateDesembaraco;
    TDBEdit DBEdtExportador;
    TSpeedButton B_exportador;
    TDBText DBTxtEsportador;

    TDBCurrencyEdit DBEditBaseImportacao, DBEditDespesasAduaneiras, DBEditImpostoImportacao, DBEditIOF;

    TDBRadioGroup rgViaTransporteIntermediador;
    TLabel lbValorAdicional;
    TDBCurrencyEdit DBEditValorAdicional;
    TDBRadioGroup rgTipoIntermediador;
    TLabel lbIntermediador;
    TDBEdit DBIntermediador;
    TSpeedButton b_Intermediador;
    TDBText DBTxtIntermediador;

    TQuery Q_Adicao;
    TDBGrid cxGrid2DBTableView1;
    TSpeedButton SpeedButton12, SpeedButton13, SpeedButton14;
    TMenuItem Adiciona4, Modifica4, Exclui4;
    TPopupMenu PopupAdicao;

private:
    void Q_AdicaoBeforePost();

    TF_Nota_Entrada_Detalhe_Item_Novo& editor;
};

/// The active suppliers, for the exporter and the manufacturer.
TParametrosPesquisa PesquisaFornecedoresAtivos();
