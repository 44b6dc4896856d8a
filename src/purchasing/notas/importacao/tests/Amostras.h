// The import screen made as the list makes it, on one of the supplier samples, not yet shown.
#pragma once

#include "platform/core/Files.h"
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "testing/Paths.h"

inline TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& TelaDaAmostra(const QString& amostra)
{
    auto& tela = F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.Create();
    tela.CodigoEmpresa = 1;
    tela.CarregaXML(QString::fromUtf8(ReadFile(SharedPath("fiscal/samples/" + amostra))));
    tela.ExecutaWS("NFE");
    tela.nEspecie = "NFE";
    return tela;
}
