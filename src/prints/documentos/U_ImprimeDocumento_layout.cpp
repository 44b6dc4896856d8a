#include "prints/documentos/U_ImprimeDocumento.h"

#include "platform/ui/Layout.h"

void TF_ImprimeDocumento::Arrange()
{
    SetBody(Column{Form{{"Documento", Row{edtDocumento, btnDocumento, lblDocumento, Stretch}}}, gbParametros});
}
