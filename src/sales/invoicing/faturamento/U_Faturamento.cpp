/*
 * Runs the invoicing screen: the company chosen in the combo determines the load lists, and the
 * current list determines the orders shown below it. Each button checks that there is a row to
 * work on, then invoices the list or hands its key to another screen or console. The e-Doc and
 * MDF-e buttons work on the selected rows, the others on the current one. FaturaRomaneio does the
 * invoicing itself and stands outside the form.
 */
#include "sales/invoicing/faturamento/U_Faturamento.h"

#include "sales/invoicing/faturamento/U_Faturamento.sql.h"
#include "sales/invoicing/faturamento/U_Nota_Faturada.h"

#include "fiscal/edoc/ControleTipoDocumento.h"
#include "logistics/fretes/U_MultiCTe.h"
#include "logistics/integracao/U_IntegracaoMonitoramentoViagens.h"
#include "sales/orders/EditarPedido.h"

using sql = U_Faturamento_sql;

void FaturaRomaneio(const Variant& romaneio)
{
    // The package's arguments are the load list alone; this is the one place that calls it.
    EmTransacao([&] {
        // The list itself goes first, then those the query returns for it. If 100 has 101 and 102
        // linked, the statement runs three times, and an error on 102 also undoes 100 and 101.
        ExecSQL(sql::Faturamento, {{"SEQUENCIAL_ROMANEIO", romaneio}});
        for (const Variant& vinculado : SelectColumn(sql::RomaneiosVinculados, {{"ROMANEIO", romaneio}}))
            ExecSQL(sql::Faturamento, {{"SEQUENCIAL_ROMANEIO", vinculado}});
    });
}

TF_Faturamento::TF_Faturamento() : TF_Single_Form5("Faturamento")
{
    Q_Empresa.SetSQL(sql::Q_Empresa);
    Q_Romaneio.SetSQL(sql::Q_Romaneio);
    Q_Pedidos.SetSQL(sql::Q_Pedidos);
    Arrange();

    Q_Romaneio.AfterScroll = {this, &TF_Faturamento::Q_RomaneioAfterScroll};
    ComboEmpresa.OnChange = {this, &TF_Faturamento::AbreRomaneios};
    b_faturar.OnClick = {this, &TF_Faturamento::b_faturarClick};
    b_notas.OnClick = {this, &TF_Faturamento::b_notasClick};
    b_editar_pedido.OnClick = {this, &TF_Faturamento::b_editar_pedidoClick};
    b_edoc.OnClick = {this, &TF_Faturamento::b_edocClick};
    b_mdfe.OnClick = {this, &TF_Faturamento::b_mdfeClick};
    b_MultiCTe.OnClick = {this, &TF_Faturamento::b_MultiCTeClick};
    b_Monitoramento.OnClick = {this, &TF_Faturamento::b_MonitoramentoClick};
    // Needed by b_edocClick and b_mdfeClick, which walk through the selected rows.
    GridRomaneio.SetMultiSelect(true);
    GridPedidos.OnDblClick = {this, &TF_Faturamento::b_editar_pedidoClick};
}

void TF_Faturamento::FormShow()
{
    Q_Empresa.Reopen();
    // The company must be set before AbreRomaneios, which takes its query parameter from the
    // combo.
    ComboEmpresa.SetKeyValue(EmpresaAtual());
    // A missing setting counts as 0, which leaves the date field disabled and keeps b_edocClick
    // from passing a date to the console.
    vControleDataFaturamento = LeConfiguracao("CONTROLA_DATA_FATURAMENTO").Or(0).AsInteger();
    E_DataFaturamento.SetDate(DataHoraServidor().DateOnly());
    E_DataFaturamento.SetEnabled(vControleDataFaturamento == 1);
    AbreRomaneios();
    TF_Single_Form5::FormShow();
}

void TF_Faturamento::AbreRomaneios()
{
    // The key is read before reopening, because the dataset loses its position then; on the first
    // opening there is none and the Locate is skipped.
    Variant atual = Q_Romaneio.Active() ? Q_Romaneio["SEQUENCIAL_ROMANEIO"].Value() : Variant{};
    Q_Romaneio.Reopen({{"EMPRESA", ComboEmpresa.KeyValue()}});
    if (!atual.IsNull())
        Q_Romaneio.Locate({{"SEQUENCIAL_ROMANEIO", atual}});
    // Called directly, so that the orders match the row finally reached without relying on a
    // scroll event.
    Q_RomaneioAfterScroll(Q_Romaneio);
}

void TF_Faturamento::Q_RomaneioAfterScroll(TDataSet&)
{
    Q_Pedidos.Reopen({{"ROMANEIO", Q_Romaneio["SEQUENCIAL_ROMANEIO"].Value()}});
}

void TF_Faturamento::b_faturarClick()
{
    if (Q_Romaneio.IsEmpty())
        Refuse("Atenção! Nenhum romaneio selecionado!");
    Variant romaneio = Q_Romaneio["SEQUENCIAL_ROMANEIO"].Value();
    // The statement is meant to run once per list, so one already marked as invoiced is turned
    // away before the confirmation.
    if (Q_Romaneio["FATURADO"].AsInteger() == 1)
        Refuse("Atenção! Romaneio já faturado!");
    ConfirmOrAbort("Confirma o faturamento do romaneio " + romaneio.AsString() + "?");
    FaturaRomaneio(romaneio);
    // Reopened before the message, so the grid behind it already shows the list's new state.
    AbreRomaneios();
    Inform("Faturamento concluído!");
}

void TF_Faturamento::b_notasClick()
{
    if (Q_Romaneio.IsEmpty())
        Refuse("Atenção! Nenhum romaneio selecionado!");
    auto notas = F_Nota_Faturada.Scoped();
    // The notes form must receive its list before it is shown, since its own FormShow does not
    // open the notes.
    notas->AbreRomaneio(Q_Romaneio["SEQUENCIAL_ROMANEIO"].Value());
    notas->ShowModal();
}

void TF_Faturamento::b_editar_pedidoClick()
{
    if (Q_Pedidos.IsEmpty())
        Refuse("Atenção! Nenhum pedido selecionado!");
    EditarPedido(Q_Pedidos["CODIGO_EMPRESA"].Value(), Q_Pedidos["SEQUENCIAL_PEDIDO"].Value(),
                 Q_Pedidos["DATA_EMISSAO"].AsDateTime());
    // Only the orders are read again; the load lists keep their position and selection.
    Q_RomaneioAfterScroll(Q_Romaneio);
}

void TF_Faturamento::b_edocClick()
{
    if (Q_Romaneio.IsEmpty())
        Refuse("Selecione um romaneio para continuar.");
    // Collects each chosen list followed by those linked to it: with 10 and 20 selected, and 11
    // linked to 10, the result is 10, 11, 20.
    std::vector<Variant> romaneios;
    const auto inclui = [&] {
        // One list not yet invoiced refuses the whole action, before any key has been handed over.
        if (Q_Romaneio["FATURADO"].AsInteger() != 1)
            Refuse("Para continuar todos os romaneios selecionados devem estar na situação \"Faturado\" ou "
                   "\"Autorizado\".");
        const Variant romaneio = Q_Romaneio["SEQUENCIAL_ROMANEIO"].Value();
        romaneios.push_back(romaneio);
        for (const Variant& vinculado : SelectColumn(sql::RomaneiosVinculados, {{"ROMANEIO", romaneio}}))
            romaneios.push_back(vinculado);
    };
    // Without a selection the current row is used, so a single list need not be marked first.
    if (GridRomaneio.SelectedCount() == 0)
        inclui();
    else
        GridRomaneio.ForEachSelected(inclui);
    DefineClausulaIn(14, romaneios);
    // The lists follow what the console changes by themselves, keeping the rows selected here.
    IImplementsEdoc& console = criarGerenciadorEdoc(0, ComboEmpresa.KeyValue().AsFloat());
    // The date has to reach the console before gerenciarRomaneio opens it. It travels as text with
    // day first, so 5 March 2024 becomes "05/03/2024".
    if (vControleDataFaturamento == 1)
        console.parametroControleDataFaturamento(1, FormatDateTime("dd/mm/yyyy", E_DataFaturamento.Date()),
                                                 ComboEmpresa.KeyValue().AsInteger());
    console.gerenciarRomaneio();
}

void TF_Faturamento::b_mdfeClick()
{
    if (Q_Romaneio.IsEmpty())
        Refuse("Selecione um romaneio para continuar!");
    // Gathers manifest keys, not load list keys: one list may add several, and lists linked to it
    // are not looked up here.
    std::vector<Variant> manifestos;
    const auto inclui = [&] {
        const std::vector<Variant> doRomaneio =
            SelectColumn(sql::MDFeRomaneio, {{"ROMANEIO", Q_Romaneio["SEQUENCIAL_ROMANEIO"].Value()}});
        // A single list without a manifest refuses the action for the whole selection.
        if (doRomaneio.empty())
            Refuse("Para continuar todos os romaneios selecionados devem estar com situação diferente de \"Sem "
                   "MDFe\".");
        manifestos.insert(manifestos.end(), doRomaneio.begin(), doRomaneio.end());
    };
    if (GridRomaneio.SelectedCount() == 0)
        inclui();
    else
        GridRomaneio.ForEachSelected(inclui);
    DefineClausulaIn(16, manifestos);
    criarGerenciadorEdoc(2, ComboEmpresa.KeyValue().AsFloat()).gerenciarMDFe();
}

void TF_Faturamento::b_MultiCTeClick()
{
    if (Q_Romaneio.IsEmpty())
        Refuse("Selecione um romaneio para continuar.");
    auto multiCTe = F_MultiCTe.Scoped();
    // Set before ShowModal, so the screen already knows its load list when it appears.
    multiCTe->SequencialRomaneio = Q_Romaneio["SEQUENCIAL_ROMANEIO"].AsFloat();
    multiCTe->ShowModal();
}

void TF_Faturamento::b_MonitoramentoClick()
{
    if (Q_Romaneio.IsEmpty())
        Refuse("Selecione um romaneio para continuar.");
    const Variant empresa = ComboEmpresa.KeyValue();
    const Variant romaneio = Q_Romaneio["SEQUENCIAL_ROMANEIO"].Value();
    // The layout is that of the company in the combo, and it decides both the restart below and
    // how the console is set up.
    const QString layout =
        BuscaCampo("TALVO_VEN.PARAMETROS", "LAYOUT_INTEGRACAO", "CODIGO_EMPRESA", empresa).AsString();
    // A trip left waiting by the e-document console is sent from the start here.
    if (layout == "T")
        ExecSQL(sql::ReiniciaMonitoramento, {{"SEQUENCIAL_ROMANEIO", romaneio}});
    auto console = F_IntegracaoMonitoramentoViagens.Scoped();
    console->vCodigoEmpresa = empresa.AsInteger();
    console->vSequencialRomaneio = romaneio.AsFloat();
    // Only layout "X" names the calling form and hides the correction button; the others keep the
    // console's defaults.
    if (layout == "X") {
        console->vForm = "Faturamento";
        console->btnCorrige.SetVisible(false);
    }
    console->ShowModal();
    // The console may have changed the list, so it is read again once the console closes.
    AbreRomaneios();
}

bool TF_Faturamento::AcabouFaixaNN(const Variant& banco, const Variant& conta)
{
    // The leading :: selects the global function; without it the member would call itself without
    // end.
    return ::AcabouFaixaNN(banco, conta);
}
