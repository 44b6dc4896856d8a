#include "testing/Sweep.h"

#include "logistics/fretes/U_Fretes_CTRC.h"
#include "logistics/fretes/U_Fretes_CTRC_Detalhe.h"
#include "logistics/fretes/U_GerarFrete.h"

SWEEP(TF_Fretes_CTRC, Open(F_Fretes_CTRC))
SWEEP(TF_GerarFrete, Open(F_GerarFrete, CargaFrete{.romaneio = 1, .frete = "E", .empresa = 1}))
namespace {

constexpr const char* UmFrete =
    "INSERT INTO TALVO_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, SERIE, DATA_EMISSAO, SITUACAO, "
    "LIBERADO, QUEMPAGA, ID_ENTIDADE_REMETENTE, ID_ENTIDADE_DESTINATARIO, ID_CIDADE_COLETA, ID_CIDADE_ENTREGA, "
    "ID_NATUREZA_CARGA, PESO_FRETE, ID_PRECO_FRETE) VALUES (9001, 1, 9001, '1', TRUNC(SYSDATE), 'P', 0, 0, 5001, 5104, 1, 2, "
    "1, 1520.5, 1)";

} // namespace

SWEEP(TF_Fretes_CTRC_Detalhe, (Sql("DELETE FROM TALVO_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = 9001"), Sql(UmFrete),
                               OpenEdit(F_Fretes_CTRC_Detalhe, Open(F_Fretes_CTRC).Q_Fretes)))
