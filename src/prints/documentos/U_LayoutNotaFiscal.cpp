#include "prints/documentos/U_LayoutNotaFiscal.h"

#include "platform/print/Printer.h"
#include "prints/documentos/U_LayoutNotaFiscal.sql.h"
#include "prints/documentos/U_LayoutNotaFiscalDetalhe.h"

#include <QHash>

using sql = U_LayoutNotaFiscal_sql;

namespace {

/// The paper forms kept for a printer: the spooler's records are not written, and the platform's next print on it
/// takes the form selected.
struct Formularios {
    QHash<QString, PaperSize> definidos;
    QString selecionado;
    QString padrao;
};

QHash<QString, Formularios>& PorImpressora()
{
    static QHash<QString, Formularios> formularios;
    return formularios;
}

QString NomeFormulario(const QString& nome)
{
    // The device mode's form name holds 31 characters.
    return nome.left(31);
}

} // namespace

TF_LayoutNotaFiscal::TF_LayoutNotaFiscal() : TF_EntryGrid5("Layout Nota Fiscal", sql::MainTable)
{
    Arrange();
    SetGrid(cxGrid1);
    SetEditor(F_LayoutNotaFiscalDetalhe.Create(*this));
    MainTable.UpdateObject = UpdateTable("TALVO_FIS.LAYOUT_NOTA_FISCAL", {"ID_LAYOUT_NOTA_FISCAL"}, {"DESCRICAO"});
    MainTable.AfterInsert = [this] {
        MainTable["ID_LAYOUT_NOTA_FISCAL"] = ProximoSequencial("TALVO_FIS.SQ_LAYOUT_NOTA_FISCAL");
    };
    B_Localiza.SetVisible(false);
    B_Print.SetVisible(false);
}

TF_LayoutNotaFiscal::~TF_LayoutNotaFiscal() = default;

void TF_LayoutNotaFiscal::FormShow()
{
    TF_EntryGrid5::FormShow();
    MainTable.Close();
    MainTable.Open();
}

void TF_LayoutNotaFiscal::SetCustomForm(const QString& FormName, int ax, int ay)
{
    // Without a printer the paper is the preview's and the PDF's, which is the current printer's place.
    Formularios& formularios = PorImpressora()[CurrentPrinter()];
    const QString nome = NomeFormulario(FormName);
    formularios.definidos[nome] = {ax * 10.0, ay * 10.0};
    formularios.selecionado = nome;
}

void TF_LayoutNotaFiscal::SetFormToPrinter(const QString& FormName)
{
    Formularios& formularios = PorImpressora()[CurrentPrinter()];
    const QString nome = NomeFormulario(FormName);
    if (!formularios.definidos.contains(nome))
        Raise("Falha no WinSpool.SetPrinter().");
    formularios.padrao = nome;
    // The printer is selected again with its new default settings.
    formularios.selecionado.clear();
}

PaperSize TF_LayoutNotaFiscal::FormularioSelecionado(const QString& impressora)
{
    const auto formularios = PorImpressora().constFind(impressora);
    if (formularios == PorImpressora().constEnd())
        return PaperSize::A4();
    const QString nome = formularios->selecionado.isEmpty() ? formularios->padrao : formularios->selecionado;
    return formularios->definidos.value(nome, PaperSize::A4());
}

PaperSize TF_LayoutNotaFiscal::FormularioSelecionado()
{
    return FormularioSelecionado(CurrentPrinter());
}
