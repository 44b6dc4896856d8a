#include "prints/documentos/U_ImprimeDocumento.h"

#include "platform/ui/Layout.h"

void TF_ImprimeDocumento::Arrange()
{
    // Wide enough for a model's description; the parameters' group takes the foot of the window and grows with the
    // model's parameters.
    SetSize(90, 7);
    SetBody(Column{Form{{"Documento", Row{edtDocumento, btnDocumento, lblDocumento, Stretch}}}, Grow{gbParametros}});
}
