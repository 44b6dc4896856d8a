// The sample trip's first CT-e (211) made the head office's, which issues through its own engines: for the host tests
// that take a CT-e through company 1's console.
#pragma once

#include "componentes/cte/CTeUtils.h"
#include "testing/Database.h"

inline void CTeDaMatriz(SampleDatabase& database)
{
    const QString digitos = "35" + database.Scalar("SELECT TO_CHAR(SYSDATE, 'YYMM') FROM DUAL").AsString() +
                            "48217365000107570010000001011" + "10000101";
    database.Sql("UPDATE TALVO_FIS.CTE SET CODIGO_EMPRESA = 1, EMITENTE_ID_ENTIDADE = 5001, "
                 "REMETENTE_ID_ENTIDADE = 5001, INICIO_ID_CIDADE = 1, FIM_ID_CIDADE = 2, "
                 "CODIGO_NATUREZA_OPERACAO = 5353, CHAVE_ACESSO = :CHAVE WHERE ID_CTE = 211",
                 {{"CHAVE", digitos + cte::TKitCTEUtils::DigVerificador(digitos, 9, false)}});
}
