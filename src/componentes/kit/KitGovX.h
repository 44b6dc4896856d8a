// The engines' signing and transmission service: the certificate, XML signatures, SOAP, e-mail and reports.
#pragma once

#include "componentes/kit/KitTypes.h"
#include "platform/core/Event.h"
#include "platform/xml/XmlSignature.h"

#include <QStringList>

struct TKitSignerSettings {
    TCertificadoKind Kind = ckFile;
    /// A PKCS#12 file. The certificate signs, and identifies us to the server.
    QString CertificatePath;
    QString CertificatePassword;
    QString CertificateName;
};

struct TKitHttpSettings {
    QString Proxy;
    QString ProxyUser;
    QString ProxyPassword;
    int TimeOut = 0; ///< milliseconds; 0 is the default of the HTTP client
    bool IgnoreInvalidCertificates = false;
};

/// What to render, and where to. The values stay from one report to the next.
struct IPrintSettings {
    QString ReportFile;
    QString Printer; ///< empty for the default printer
    QString SaveAs;
    QString Xml;
    QString Params;     ///< lines "name=value"
    QString ReportData; ///< JSON
    /// The report data's texts are an XML's: their numbers have a point as the decimal mark.
    bool XmlNumbers = false;
    QString Logo;
    int Copies = 1;
    int ExportFormat = 1;
    int Duplex = fvDesabilitado;
};

class TKitGovX {
public:
    TKitSignerSettings SignerSettings;
    TKitHttpSettings HttpSettings;
    TKitEmailSettings EmailSettings;
    /// The namespace of the engine's documents, before which a SOAP action or namespace given as a bare path stands.
    QString FamilyNamespace = "http://www.portalfiscal.inf.br/nfe";
    /// When on, a failed post says the whole reply too.
    bool DiagnosticMode = false;

    /// Fired with the certificate's name as it is checked.
    Event<QString&> OnCheckCertificate;

    /// Raises unless the configured certificate opens and is within its validity.
    void CheckCertificate();
    TDateTime CertificateExpiration();
    TDateTime CertificateValidFrom();
    /// With an empty path, of the configured certificate.
    QString CertificateNameByPath(const QString& path, const QString& password);
    /// These two need the certificate store of the operating system, and raise.
    QStringList ListCertificates();
    bool RemoveCertificate(const QString& name);

    /// The document, without declaration, with the element of that Id ("#" may precede it) signed.
    QString SignXmlById(const QString& xml, const QString& id);
    QString SignMessageRsaSha1Base64(const QString& text);

    /// Returns the reply's element `resultTag`, or the whole reply when it has none. A SOAP fault raises, and so does
    /// an HTTP error, as "Not Found (404)".
    QString PostSOAP(const QString& url, const QString& envelope, const QString& resultTag, const QString& soapAction);
    /// Returns what the reply's element `resultTag` of the target namespace holds, which is the authority's reply
    /// document, or the whole reply when it has no such element. An action or a namespace that is a bare path
    /// ("/wsdl/CteStatusServico/cteStatusServicoCT") follows FamilyNamespace.
    QString PostSOAP(const QString& url, const QString& envelope, const QString& soapAction, const QString& resultTag,
                     const QString& targetNamespace);
    /// Converts the JSON form of a TX2 text: an array whose items are either a command (a text) or an object whose
    /// members are the field lines, in member order. Raises for any other JSON.
    static QString GerarJsonParaTx2(const QString& json);
    /// Downloads a zip and saves the file that it holds.
    void UpdateResource(const QString& url, const QString& fileName);
    /// Asks the auto-updater service of this machine, at `url`, to update the engine's files: the version, the kind of
    /// document, the process and each name=value line of `content` go as the request's parameters. Returns the reply,
    /// empty when nothing was done; a service that does not answer, or answers with an error, raises.
    QString RequestAutoUpdaterLocal(const QString& versao, const QString& documento, const QString& content,
                                    const QString& method, const QString& url, int timeoutMilliseconds, int pid);
    /// Where the auto-updater service of this machine listens: the setting Kit/AtualizadorLocal.
    static QString AutoUpdaterUrl();

    /// To addresses parted by ";" or ",", with the files attached.
    void SendEmail(const QString& addresses, const QStringList& attachments);

    IPrintSettings& GetPrintSettings() { return printSettings; }
    // These render the model that the print settings name, in UTF-8, with their JSON report data.
    void PrintReport();
    void PreviewReport();
    /// To SaveAs, in ExportFormat: 1, PDF, is the only format here.
    void ExportReport();
    /// There is no report designer here: this raises.
    void EditReport();

private:
    const SigningCertificate& Certificate();
    QString FullName(const QString& actionOrNamespace) const;
    /// The reply, once it is known to be no failure.
    std::pair<QString, XmlDocument> Post(const QString& url, const QString& envelope, const QString& soapAction);

    IPrintSettings printSettings;

    // Opening a certificate is slow by design, so it is kept until its file or its password changes.
    std::optional<SigningCertificate> certificate;
    QByteArray certificateFile;
    QString certificatePassword;
};
