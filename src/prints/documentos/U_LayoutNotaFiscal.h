// The invoice print layouts: report models that the e-document consoles print an invoice with, by its category,
// and the paper forms that those prints take.
#pragma once

#include "frame/Frame.h"
#include "platform/print/PrintCanvas.h"

class TF_LayoutNotaFiscal : public TF_EntryGrid5 {
public:
    TF_LayoutNotaFiscal();
    ~TF_LayoutNotaFiscal() override;

    void FormShow() override;

    /// Defines the paper form of `ax` by `ay` centimetres on the current printer, replacing one of that name, and
    /// selects it for that printer's next print. The name keeps at most 31 characters.
    void SetCustomForm(const QString& FormName, int ax, int ay);
    /// Makes a form defined on the current printer its default. Raises when there is none of that name.
    void SetFormToPrinter(const QString& FormName);
    /// The paper of the form selected on that printer (by default the current one), else of its default form, else A4.
    static PaperSize FormularioSelecionado(const QString& impressora);
    static PaperSize FormularioSelecionado();

    TDBGrid cxGrid1{this, MainTable};

private:
    void Arrange();
};

inline FormVar<TF_LayoutNotaFiscal> F_LayoutNotaFiscal;
