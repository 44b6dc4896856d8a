#include "componentes/nfe/KitCustomNFe.h"

void TKitCustomNFe::ExportarDanfe(const QString&, const QString&, const QString&, int, const QString&, bool)
{
    Unavailable("exportação do DANFE");
}
