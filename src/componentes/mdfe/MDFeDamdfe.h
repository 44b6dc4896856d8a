// The DAMDFE's report: the MDF-e XML and the print settings handed to the renderer, which prints, previews or exports
// its model, or opens it in the designer.
#pragma once

#include "componentes/kit/KitGovX.h"

namespace mdfe {

class TKitMDFeDamdfe {
public:
    /// The renderer and its print settings are the component's.
    explicit TKitMDFeDamdfe(TKitGovX& gov) : gov(gov) {}

    QString XML() const { return gov.GetPrintSettings().Xml; }
    void SetXML(const QString& xml) { gov.GetPrintSettings().Xml = xml; }
    QString Params() const { return gov.GetPrintSettings().Params; }
    void SetParams(const QString& params) { gov.GetPrintSettings().Params = params; }

    void Imprimir();
    void Visualizar();
    void Exportar();
    void Editar();

private:
    TKitGovX& gov;
};

} // namespace mdfe
