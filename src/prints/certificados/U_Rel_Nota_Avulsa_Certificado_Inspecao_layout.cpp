/*
 * Arranges the certificate form's body as one column: the document type choice on top, then a form
 * of labelled rows. The SIF row is captioned by a control, LblSIF, rather than by fixed text.
 */
#include "prints/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "platform/ui/Layout.h"

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::Arrange()
{
    SetBody(Column{
        rgTipoDocumento,
        Form{
            {"Série", edSerie},
            {"Graus", Row{edGrau1, edGrau2, Stretch}},
            {"Vias", edVias},
            {"Hora Lacre", AdrockDateTimeEdit3},
            {"Número Lacre", edNumeroLacre},
            {"Estabelecimento de Origem", edtEstabelecimentoOrigem},
            {"Meio Transporte", edMeioTransporte},
            {"Placa", edPlaca},
            {LblSIF, EdtSif},
            {"Observações", Memo1},
        },
    });
}
