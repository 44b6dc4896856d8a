// The server's prints that its engine does not render: a coupon issued offline, which the authority has not seen,
// and the image of a service invoice, drawn from its RPS.
#include "host/edoc/ServidorEdocLocal.h"

#include "componentes/nfe/KitNFe.h"
#include "host/edoc/ImagemNFSe.h"

#include "platform/print/PrintDocument.h"

#include <QFileInfo>

// Draws two images with this program's own print classes. ImprimeContingencia fills one fixed page
// from the document's fields and saves it at the path that the caller gives. ImprimeServico finds
// the RPS in servicos and passes Entrega a drawing function, so that Entrega settles the file's
// path and whether the reply is an address or a printing.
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

QString ServidorEdocLocal::ImprimeServico(const QMap<QString, QString>& consulta)
{
    // Number and series are compared as text and both must match, so "1" does not find "001".
    const QString numero = consulta.value("numrps");
    const QString serie = consulta.value("serierps");
    for (const Servico& servico : servicos) {
        if (servico.numero != numero || servico.serie != serie)
            continue;
        // An RPS that exists but is not authorised gets a different error class from one that is
        // not held.
        if (servico.situacao != "AUTORIZADA")
            return Erro("EKitManNFSeException", "NFS-e não autorizada: rps(" + numero + ") série(" + serie + ")");
        // The function captures by reference, so it may run only while this call lasts. Series 1,
        // number 15 gives "nfse-1-15.pdf".
        return Entrega(consulta, "nfse-" + serie + "-" + numero + ".pdf", [&](const QString& arquivo) {
            ImagemNFSe({servico.tx2.split("\r\n"), servico.numero, servico.serie, servico.protocolo,
                        servico.dataAutorizacao, conta.cnpj, consulta.value("nomecidade"),
                        motor->Ambiente == akHomologacao})
                .SavePdf(arquivo);
        });
    }
    return Erro("EKitManNFSeHandleNotFoundException", "RPS não encontrado no servidor");
}
