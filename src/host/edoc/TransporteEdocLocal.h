// What the document server on this machine makes of the CT-e and MDF-e texts it receives, as a real server does: the
// transport engines convert each text into its document, sign it under the server's certificate, and the document
// with the authority's protocol is what the server hands out, and draws as the DACTE or the DAMDFE.
#pragma once

#include <QString>

#include <memory>

namespace cte {
class TKitCTe;
}
namespace mdfe {
class TKitMDFe;
}

class TransporteEdocLocal {
public:
    /// What the authority said of a document: its key, protocol, moment ("yyyy-mm-ddThh:nn:ss-03:00"), code and reason.
    struct Protocolo {
        QString chave, numero, recebimento, cstat, motivo;
    };

    /// `pasta` holds the engines' settings, "cteConfig.ini" and "mdfeConfig.ini", which name the certificate.
    explicit TransporteEdocLocal(const QString& pasta);
    ~TransporteEdocLocal();

    /// The signed CT-e of a TX2 text from its "incluirCTe"; raises with the engine's reason when it is not one.
    QString AssinaCTe(const QString& tx2);
    /// The cteProc of a signed CT-e.
    static QString ProcessoCTe(const QString& assinado, const Protocolo& protocolo);
    /// The DACTE of a cteProc into a PDF file; a CT-e that was cancelled bears the stamp, drawn from the cancellation.
    void Dacte(const QString& processo, const QString& cancelamento, const QString& pdf);

    /// The signed MDF-e of a TX2 text from its "incluirenviMDFe"; raises with the engine's reason when it is not one.
    QString AssinaMDFe(const QString& tx2);
    static QString ProcessoMDFe(const QString& assinado, const Protocolo& protocolo);
    /// The DAMDFE of an mdfeProc into a PDF file; `evento` is "110111" for a cancelled manifest, "110112" for a
    /// closed one, whose stamp it then bears, or empty.
    void Damdfe(const QString& processo, const QString& evento, const QString& pdf);

private:
    std::unique_ptr<cte::TKitCTe> cte;
    std::unique_ptr<mdfe::TKitMDFe> mdfe;
};
