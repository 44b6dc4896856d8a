// The server's transport documents drawn and signed by the engines, when it has them.
#include "host/edoc/ServidorEdocLocal.h"
#include "host/edoc/TransporteEdocLocal.h"

#include "platform/core/Format.h"
#include "platform/print/PrintDocument.h"

#include <QFileInfo>

namespace {

/// The moment of a protocol, from the server's "dd/mm/yyyy hh:nn:ss" as the clocks read it in Brasília.
QString Recebimento(const QString& data)
{
    return BrasiliaDateTime(FromUtcOffset(StrToDateTime(data), BrasiliaUtcOffsetMinutes));
}

} // namespace

void ServidorEdocLocal::AtenderTransporte(const QString& pasta)
{
    const std::lock_guard trava(guarda);
    transporte = std::make_unique<TransporteEdocLocal>(pasta);
    manifestos->Documento = [this](const ManifestosEdocLocal::Manifesto& m) {
        return TransporteEdocLocal::ProcessoMDFe(
            transporte->AssinaMDFe(m.tx2), {m.chave, m.protocolo, Recebimento(m.dataAutorizacao), m.cstat, m.motivo});
    };
}

QString ServidorEdocLocal::ImprimeMDFe(const ManifestosEdocLocal::Manifesto& mdfe,
                                       const QMap<QString, QString>& consulta)
{
    return Entrega(consulta, mdfe.chave + ".pdf", [&](const QString& arquivo) {
        if (transporte) {
            const QString evento = mdfe.situacao == "CANCELADA"   ? "110111"
                                   : mdfe.situacao == "ENCERRADA" ? "110112"
                                                                  : QString();
            transporte->Damdfe(mdfe.xml, evento, arquivo);
            return;
        }
        PrintDocument damdfe;
        damdfe.Title = "DAMDFE " + mdfe.chave;
        damdfe.AddPage().Text({10, 10, 190, 10}, "DAMDFE " + mdfe.numero + " " + mdfe.chave + " " + mdfe.situacao);
        damdfe.SavePdf(arquivo);
    });
}
