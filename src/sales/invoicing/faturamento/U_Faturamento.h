// The invoicing of load lists: a company's lists handed to expedition, the orders of the current one, and the
// database's invoicing of a list with those under it.
#pragma once

#include "frame/Frame.h"

/// Invoices the load list and every list under it, in one transaction: all of them or none.
void FaturaRomaneio(const Variant& romaneio);

class TF_Faturamento : public TF_Single_Form5 {
public:
    TF_Faturamento();

    void FormShow() override;

    /// Whether the account's range of our numbers has run out; warns also when it is running out.
    static bool AcabouFaixaNN(const Variant& banco, const Variant& conta);

    TQuery Q_Empresa{this};
    TQuery Q_Romaneio{this};
    TQuery Q_Pedidos{this};

    TLookupCombo ComboEmpresa{this, {Q_Empresa, "CODIGO_EMPRESA", "RAZAO_SOCIAL"}, {.chars = 44}};
    /// The invoicing day whose notes the console may send, resolve or cancel, while the installation controls it.
    TDateEdit E_DataFaturamento{this};
    TDBGrid GridRomaneio{this, Q_Romaneio};
    TDBGrid GridPedidos{this, Q_Pedidos};
    TSpeedButton b_faturar{
        this, "&Faturar", Icon::Run, {.changes = true, .hint = "Fatura o romaneio e os vinculados a ele"}};
    TSpeedButton b_notas{this, "&Notas Faturadas", Icon::List, {.hint = "Notas do romaneio"}};
    TSpeedButton b_editar_pedido{this, "&Editar Pedido", Icon::Edit, {.hint = "Abre o pedido selecionado"}};
    TSpeedButton b_edoc{this, "e-&Doc", Icon::Send, {.hint = "Gerencia os documentos eletrônicos dos romaneios"}};
    TSpeedButton b_mdfe{
        this, "&MDF-e", Icon::Send, {.hint = "Gerencia os manifestos (MDF-e) dos romaneios", .shortcut = "F8"}};
    TMenuItem MDFe1{this, b_mdfe, "F8"};
    TSpeedButton b_MultiCTe{this, "Multi &CTe", Icon::Send, {.hint = "Envia o romaneio para a plataforma de fretes"}};
    TSpeedButton b_Monitoramento{
        this, "Moni&toramento", Icon::Send, {.hint = "Envia o romaneio ao sistema de monitoramento de viagens"}};

    void b_faturarClick();
    void b_notasClick();
    void b_editar_pedidoClick();
    /// The notes of the selected load lists, and of those under them, in the company's e-document console.
    void b_edocClick();
    /// The MDF-e of the selected load lists in the company's e-document console, on its MDF-e tab.
    void b_mdfeClick();
    /// The freight-platform screen of the current load list.
    void b_MultiCTeClick();
    /// The trip-monitoring console of the current load list.
    void b_MonitoramentoClick();

private:
    /// 1 when the installation controls the invoicing day of the notes (the console checks it before it acts).
    int vControleDataFaturamento = 0;

    void Arrange();
    void AbreRomaneios();
    void Q_RomaneioAfterScroll(TDataSet&);
};

inline FormVar<TF_Faturamento> F_Faturamento;
