// A supplier's or carrier's processed NF-e, CT-e or MDF-e signed as its issuer signs it, with a throw-away certificate
// of the issuer's CNPJ, its protocol naming the new signature's digest. The documents that the stand-ins hand out are
// signed here, and so are the ones that tests write or change.
#pragma once

#include <QString>

/// Who signs.
struct Assinante {
    /// The CNPJ or CPF that the certificate carries, in its common name; empty for the document's issuer.
    QString cnpj;
    /// A key of its own, which no other certificate has.
    bool chavePropria = false;
    /// When the certificate came into force and when it ceased to be, in days from the document's issue (its dhEmi,
    /// or its dEmi); from now, for a document that states neither.
    double desde = -365, ate = 365;
};

/// The document (nfeProc, cteProc or mdfeProc, or the NFe, CTe or MDFe alone) with that element signed anew: a former
/// signature goes, and a protocol's digVal becomes the new digest.
QString Assinado(const QString& processado, const Assinante& assinante = {});
