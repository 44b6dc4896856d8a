// The host's standalone-invoice screen, as the standalone-invoice prints read it. The host writes the keys of the
// invoices to print under key 0 of TALVO.CLAUSULA_IN and calls a layout's export with the screen as the owner:
//
//     void ImprimeNotaAvulsaTiller(TComponent& AOwner, TRDprint& RDprint);
#pragma once

#include "platform/core/Variant.h"
#include "platform/print/Printer.h"
#include "platform/ui/Form.h"

/// All inline, so that the host, the library and their tests share the type.
class TF_Nota_Avulsa : public TForm {
public:
    explicit TF_Nota_Avulsa(const QString& caption = "Notas Avulsas") : TForm(caption) {}
    ~TF_Nota_Avulsa() override = default;

    /// Asked by the layouts that print only after the user confirms.
    TPrintDialog PrintDialog1;
    /// The rural property (ID_PROPRIEDADE_RURAL) chosen on the screen, Null when none.
    Variant PropriedadeRural;
};
