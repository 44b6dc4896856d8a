#include "componentes/mdfe/MDFeDamdfe.h"

#include "platform/core/Errors.h"

namespace mdfe {

// The report tables of the schema data sets, which the DAMDFE's data are made of, are not in this system yet.

void TKitMDFeDamdfe::Imprimir()
{
    Unavailable("impressão do DAMDFE");
}

void TKitMDFeDamdfe::Visualizar()
{
    Unavailable("visualização do DAMDFE");
}

void TKitMDFeDamdfe::Exportar()
{
    Unavailable("exportação do DAMDFE");
}

void TKitMDFeDamdfe::Editar()
{
    Unavailable("edição do modelo do DAMDFE");
}

} // namespace mdfe
