// The server's print of a coupon issued offline: the engine renders only authorised documents.
#include "host/edoc/ServidorEdocLocal.h"

#include "platform/print/PrintDocument.h"

void ServidorEdocLocal::ImprimeContingencia(const Documento& documento, const QString& arquivo) const
{
    PrintDocument copia;
    copia.Title = "DANFE NFC-e " + documento.chave;
    PrintCanvas& pagina = copia.AddPage();
    pagina.Text({10, 10, 190, 8}, "DANFE NFC-e " + documento.numero + " Série " + documento.serie);
    pagina.Text({10, 20, 190, 8}, "EMITIDA EM CONTINGÊNCIA");
    pagina.Text({10, 30, 190, 8}, "Pendente de autorização");
    pagina.Text({10, 40, 190, 8}, documento.chave);
    copia.SavePdf(arquivo);
}
