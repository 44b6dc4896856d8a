// The host's customer-returns screen, as the return-invoice prints read it. The host writes the keys of the returns to
// print (ID_DEVOLUCAO_CLIENTE) under key 0 of TALVO.CLAUSULA_IN and calls a layout's export with the screen as the
// owner:
//
//     void ImprimeNotaDevolucaoVespra(TComponent& AOwner, TRDprint& RDprint);
#pragma once

#include "platform/core/Variant.h"
#include "platform/data/Query.h"
#include "platform/print/Printer.h"
#include "platform/ui/Form.h"

/// All inline, so that the host, the library and their tests share the type.
class TF_Devolucao_Nota_Saida : public TForm {
public:
    explicit TF_Devolucao_Nota_Saida(const QString& caption = "Devoluções de clientes") : TForm(caption) {}
    ~TF_Devolucao_Nota_Saida() override = default;

    /// The returns list; its current row's ID_DEVOLUCAO_CLIENTE is the current return, which chooses the layout of
    /// the editions that print by company.
    TQuery Q_Devolucao{this};
    /// Asked by the layouts that print only after the user confirms.
    TPrintDialog PrintDialog1;
    /// The rural property (ID_PROPRIEDADE_RURAL) chosen for the print, Null when none.
    Variant PropriedadeRural;

    /// The current return; Null when the list has none.
    Variant DevolucaoAtual() const
    {
        if (!Q_Devolucao.Active() || Q_Devolucao.IsEmpty())
            return {};
        return Q_Devolucao["ID_DEVOLUCAO_CLIENTE"].Value();
    }
};
