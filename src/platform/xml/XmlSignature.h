// Enveloped XML signatures in the profile of the tax authority: Canonical XML 1.0, SHA-1 and RSA.
#pragma once

#include "platform/core/DateTime.h"
#include "platform/xml/Xml.h"

#include <optional>

class ECertificateError : public Exception {
public:
    using Exception::Exception;
    ~ECertificateError() override;
};

/// A certificate with its private key. Copies share them.
class SigningCertificate {
public:
    /// From the content of a PKCS#12 file. Raises ECertificateError.
    static SigningCertificate Load(const QByteArray& pkcs12, const QString& password);

    /// "CN=..., O=..."
    QString Subject() const;
    /// In local time.
    TDateTime ValidFrom() const;
    TDateTime ValidTo() const;
    /// By the machine's own clock, as a server would judge it.
    bool IsCurrent() const;

    QByteArray SignRsaSha1(const QByteArray& message) const;

    /// Signs the element with that Id attribute. The Signature becomes the last child of the element's parent, or of
    /// the element when it is the root, and holds no white space. Raises EXmlError.
    void Sign(const XmlDocument& document, const QString& id) const;

private:
    struct State;
    std::shared_ptr<State> state;
};

/// What the check of a signature found.
struct SignatureCheck {
    /// Why the signature does not hold, in words for the user; empty when it holds.
    QString failure;
    /// The CNPJ or CPF that the signer's certificate carries, where the Brazilian public-key infrastructure writes it:
    /// in the alternative name of that kind, or else after the last colon of the common name. Empty when it has none.
    QString signerTaxId;
    /// When the signer's certificate came into force and when it ceased to be, in UTC; empty when it was not read.
    TDateTime validFromUtc, validToUtc;

    bool Holds() const { return failure.isEmpty(); }
};

/// Checks `signature` as the signature of `element`, in the profile above: one reference, to that element by an Id
/// that no other element of its document carries, with the enveloped-signature and Canonical XML transforms; its
/// digest is worked out again from the element and its value verified with the key of the certificate that it
/// carries. Who issued that certificate is not examined. A certificate vouches only for what was signed while it was in
/// force: given the moment, in UTC, at which the document says that it was signed, a certificate that was not yet or no
/// longer in force then fails the check.
SignatureCheck CheckSignature(const XmlNode& signature, const XmlNode& element,
                              std::optional<TDateTime> signedAtUtc = std::nullopt);

/// Whether the document's first signature holds, by `CheckSignature`, for the element that it references.
bool IsSignatureIntact(const XmlDocument& document);
