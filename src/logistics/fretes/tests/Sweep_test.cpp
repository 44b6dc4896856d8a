/*
 * Gives the sweep one entry for each of six freight screens, pairing the form's class with an
 * expression that opens it. Where a screen needs data, the expression first writes fixed rows
 * through Sql and then opens the form, joined by comma operators so that the form is the value
 * left. Some screens open on top of the freight bill list.
 */
#include "testing/Sweep.h"

#include "logistics/fretes/U_Fretes_CTRC.h"
#include "logistics/fretes/U_Fretes_CTRC_Detalhe.h"
#include "logistics/fretes/U_Fretes_CTRC_Titulo.h"
#include "logistics/fretes/U_GerarFrete.h"
#include "logistics/fretes/U_MultiCTe.h"
#include "logistics/fretes/U_MultiCTeMotivoCancelamento.h"

SWEEP(TF_Fretes_CTRC, Open(F_Fretes_CTRC))
SWEEP(TF_GerarFrete, Open(F_GerarFrete, CargaFrete{.romaneio = 1, .frete = "E", .empresa = 1}))
namespace {

// Bill 9001 is deleted by its id just before each use, so both screens that insert it can run in
// either order.
constexpr const char* UmFrete =
    "INSERT INTO TALVO_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, SERIE, DATA_EMISSAO, SITUACAO, "
    "LIBERADO, QUEMPAGA, ID_ENTIDADE_REMETENTE, ID_ENTIDADE_DESTINATARIO, ID_CIDADE_COLETA, ID_CIDADE_ENTREGA, "
    "ID_NATUREZA_CARGA, PESO_FRETE, ID_PRECO_FRETE) VALUES (9001, 1, 9001, '1', TRUNC(SYSDATE), 'P', 0, 0, 5001, 5104, 1, 2, "
    "1, 1520.5, 1)";

} // namespace

SWEEP(TF_Fretes_CTRC_Detalhe, (Sql("DELETE FROM TALVO_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = 9001"), Sql(UmFrete),
                               OpenEdit(F_Fretes_CTRC_Detalhe, Open(F_Fretes_CTRC).Q_Fretes)))
SWEEP(TF_Fretes_CTRC_Titulo, (Sql("DELETE FROM TALVO_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = 9001"), Sql(UmFrete),
                              Open(F_Fretes_CTRC_Titulo, Open(F_Fretes_CTRC))))

namespace {

// Runs in order: the three deletes clear an earlier run's rows, then load list 60 goes in, then
// invoice 9001, then the outgoing note that ties the two together by their ids.
constexpr const char* UmRomaneio[] = {
    "DELETE FROM TALVO_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 60",
    "DELETE FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 9001",
    "DELETE FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 9001",
    "INSERT INTO TALVO_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO, SEQUENCIAL_TRANSPORTADORA) "
    "VALUES (60, 1, 'VGP7C08', 301)",
    "INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SEQUENCIAL_NOTA, TIPO_DOCUMENTO, SITUACAO, "
    "ESPECIE, SERIE, CODIGO_EMPRESA, ID_ENTIDADE_DEST) VALUES (9001, 5120, 9001, 1, 'A', 'NFE', '1', 1, 5104)",
    "INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, ID_NOTA_FISCAL, SEQUENCIAL_PEDIDO, "
    "SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (9001, 5120, 9001, 2, 60, 1)",
};

/// The screen of a load list that has not been sent, with one authorised invoice.
TF_MultiCTe& MultiCTe()
{
    TF_MultiCTe& form = F_MultiCTe.Create(ThisLibrary());
    // Must match the load list in UmRomaneio, and is set before Show so that the form already has
    // it when it appears.
    form.SequencialRomaneio = 60;
    form.Show();
    return form;
}

} // namespace

// The lambda is called on the spot because a loop cannot stand in a comma expression; the form
// that MultiCTe returns is the value.
SWEEP(TF_MultiCTe, (
                       [this] {
                           for (const char* comando : UmRomaneio)
                               Sql(comando);
                       }(),
                       MultiCTe()))
SWEEP(TF_MultiCTeMotivoCancelamento, Open(F_MultiCTeMotivoCancelamento))
