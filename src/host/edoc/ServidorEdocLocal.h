// A document server on this machine, for tests and for the sample company. It speaks the server's HTTP API: the cookie
// of each request, replies parted by the company's delimiter, documents kept by their keys. The NF-e that it receives
// as TX2 are converted, signed and sent by an NF-e engine to the authority that its settings name.
#pragma once

#include "host/edoc/ManifestosEdocLocal.h"
#include "host/loopback/HttpPeer.h"
#include "host/sefaz/RegistroLocal.h"
#include "platform/data/Session.h"

#include <QMap>
#include <QSet>

#include <memory>
#include <mutex>
#include <optional>

class TKitNFe;
class TransporteEdocLocal;

class ServidorEdocLocal {
public:
    /// Whom it serves; the password travels in the cookie and is never shown.
    struct Conta {
        QString cnpj, grupo, usuario, senha;
        QString delimitador = "|";
    };

    /// A document as the server keeps it.
    struct Documento {
        QString chave, lote, situacao, cstat, motivo, protocolo, dataAutorizacao, numero, serie, xml, tx2;
        QString email, impressora;
        QString protocoloCancelamento, dataCancelamento, xmlCancelamento;
        /// "yyyy-mm-dd", of the documents that others issued to the company.
        QString dataEmissao;
        /// What a cancellation of a CT-e was given.
        QString justificativa, fuso;
    };

    /// An RPS as the server keeps it, by its handle.
    struct Servico {
        QString handle, id, numero, serie, situacao, motivo, protocolo, dataAutorizacao, email, tx2;
    };

    /// A way to fail, for the tests of the consoles.
    enum class Falha {
        Nenhuma,
        ErroDoKit,          ///< every reply is "Erro|EKitManNFeHandleNotFoundException|..."
        CertificadoVencido, ///< the status says that the certificate expired
        Silencio,           ///< no answer at all
        SemPdf,             ///< the addresses of the PDFs that it hands out are not found
        Cortada,            ///< every connection drops in the middle of its reply
        CaiAposCancelar,    ///< a CT-e's cancellation is answered, and every connection after it drops
    };

    /// `configuracao` is the engine's settings file, which names the authority and the certificate.
    ServidorEdocLocal(const QString& configuracao, Conta conta);
    ~ServidorEdocLocal();

    int Porta() const;
    QString Url(const QString& caminho = {}) const { return peer.Url(caminho); }
    /// The same server over TLS, on a port of its own, whose authority the client must be told to trust.
    int PortaSegura() const;
    /// Whom it serves.
    const Conta& Dono() const { return conta; }

    /// The line that answers a CT-e's cancellation that the authority registered, as the server sends it back; a
    /// test may make it another.
    std::function<QString(const QString& linha)> ResponderCancelamentoCTe = [](const QString& linha) { return linha; };
    /// The notes of these keys are refused with that reason and never reach the authority.
    void Rejeitar(const QString& chave, const QString& motivo);
    /// The notes of these keys stay received, in processing, until a resolve.
    void Reter(const QString& chave);
    /// While the state authority cannot be reached, every note received is kept in processing, as `Reter` keeps it,
    /// and a resolve leaves it there; in the EPEC mode a note in form 4 is registered at the national service alone.
    void DefineAutoridadeFora(bool fora);
    void DefineFalha(Falha falha);
    /// Forgets the document of that key, as the server's discard does.
    void Descartar(const QString& chave);
    /// What the server answers when asked for its certificate's validity, in place of the certificate's own date
    /// ("dd/mm/yyyy hh:nn:ss"); an empty text is the answer of a server that finds no certificate.
    void DefineVencimentoCertificado(const QString& resposta);

    /// From now on the CT-e and MDF-e that it receives are converted, signed and drawn by the transport engines whose
    /// settings lie in that folder ("cteConfig.ini", "mdfeConfig.ini"): their XML is the document with its protocol,
    /// and their PDF the DACTE or DAMDFE. Without them, their texts are kept as they came and their XML holds the key.
    void AtenderTransporte(const QString& pasta);
    /// Keeps in that file, from now on, what the server holds (its NF-e, CT-e, MDF-e and RPS with their protocols and
    /// events, those held for a resolve, the last NSU of the distribution, the numbers it gave, its modes of issue),
    /// after learning what
    /// the file holds already. A file that it cannot read is put aside under another name, and the server starts
    /// without it: the warning says so, and is empty when all went well.
    QString Guardar(const QString& arquivo);
    /// A document that a supplier issued to the company, which the server found through the distribution.
    void Destinar(const QString& chave, const QString& xml);
    /// Another company's account at the server's XML store, with the suppliers' NF-e (nfeProc, by key) found for it:
    /// the import's download of an NF-e and its DANFE answer that account with those documents alone.
    void AtenderConta(const Conta& outra, const QMap<QString, QString>& recebidas);
    /// Another company that issues its documents through this server under an account of its own: its requests are
    /// answered as the owner's are, with its tax number and in its own delimiter.
    void AtenderEmpresa(const Conta& outra);

    /// What went to the server's printer: the key, then the printer ("" for its default one).
    struct Impressao {
        QString chave, impressora;
    };

    QMap<QString, Documento> Documentos() const;
    QMap<QString, Servico> Servicos() const;
    /// The addresses to which the server mailed an NFS-e.
    QStringList EmailsServico() const;
    /// The state in which the following resolves of RPS leave them, in place of authorising them, with that reason or
    /// one made of the state; none authorises.
    void ResponderServico(const std::optional<QString>& situacao, const QString& motivo = {});
    /// The CT-e it received, by their keys; their texts are kept as they came, and they are authorised here.
    QMap<QString, Documento> Conhecimentos() const;
    /// Holds those CT-e again, as `Conhecimentos` gave them, in place of what it holds now.
    void Restaurar(const QMap<QString, Documento>& guardados);
    QString Modo() const;
    std::vector<Impressao> Impressoes() const;
    /// The last "ImprimirUnidadeTributada" that the mode was given, empty before any.
    QString UnidadeTributada() const;
    /// The MDF-e that it keeps, and the script of their authority.
    ManifestosEdocLocal& Manifestos() { return *manifestos; }
    /// Everything received so far.
    std::vector<PeerRequest> Requisicoes() const;

private:
    /// Each reply, after which what changed is kept.
    PeerReply Atende(const PeerRequest& pedido);
    PeerReply Responde(const PeerRequest& pedido);
    /// The reply to a request that came under the account of `conta`.
    PeerReply RespondeComoDono(const PeerRequest& pedido);
    static QString Cookie(const Conta& quem);
    /// Writes what the server holds to its record, when it keeps one.
    void Gravar();
    /// The row of an RPS in the server's database, where the consoles' key dialog finds it.
    void RegistraServico(const Servico& servico);
    /// The import's download of an NF-e, and its DANFE, come with the account in the basic authentication and its
    /// tax id and group in headers of their own, in place of the cookie.
    bool AutenticaImportacao(const PeerRequest& pedido, const Conta& quem) const;
    /// The reply to a request of one of the other accounts, or none when it names none of them.
    std::optional<PeerReply> AtendeOutraConta(const PeerRequest& pedido);
    /// The services' state; the consumer invoice's answer gives each state after its code.
    QString Status(bool consumidor);
    QString AtendeCTe(const QString& acao, const PeerRequest& pedido);
    /// The copy of a document issued offline, which the authority has not seen yet: its number, key and the
    /// contingency's notice, as the printed coupon of a contingency must carry them.
    void ImprimeContingencia(const Documento& documento, const QString& arquivo) const;
    /// The image of the RPS of that number and series, once authorised; on the printer or as a PDF to fetch.
    QString ImprimeServico(const QMap<QString, QString>& consulta);
    QString ImprimeCTe(const QMap<QString, QString>& consulta);
    /// The DAMDFE of a manifest: on the printer, or as a PDF to fetch.
    QString ImprimeMDFe(const ManifestosEdocLocal::Manifesto& mdfe, const QMap<QString, QString>& consulta);
    /// A document's PDF, which `desenha` writes to the file of that name in the server's folder: its address to fetch,
    /// or, when the request asks for the printer, the PDF printed on this machine's printer that it names, else on its
    /// default one. Without any printer, or without the one named, nothing is printed and the answer says so.
    QString Entrega(const QMap<QString, QString>& consulta, const QString& nome,
                    const std::function<void(const QString& arquivo)>& desenha);
    QString EnviaCTe(const QString& arquivo);
    QString ConsultaCTe(const QString& consulta) const;
    QString ResolveCTe(const QString& chave);
    QString CancelaCTe(const QMap<QString, QString>& campos);
    /// What the authority says of a CT-e that it received, kept on the document.
    void JulgaCTe(Documento& documento);
    QString AlteraModo(const QString& consulta);
    /// The CT-e's or the MDF-e's mode ("cte", "mdfe"), kept apart from the NF-e's.
    QString ModoTransporte(const QString& tipo, const QString& consulta);
    /// The validity of the certificate that signs the documents, as "dd/mm/yyyy hh:nn:ss".
    QString VencimentoCertificado();
    QString Envia(const QString& corpo);
    /// The documents that the authority's distribution hands to the company since the last asked for, kept by their
    /// keys with their state: "138" and the delimiter when it found some, "137" when none, or the authority's code.
    QString Distribui();
    QString Consulta(const QString& consulta) const;
    /// The lines of the kept documents that the filter ("lote=", "chave=") names; an unknown key is that error.
    QString Consulta(const QMap<QString, Documento>& guardados, const QString& consulta, const QString& classe,
                     const QString& naoEncontrado) const;
    QString Resolve(const QString& chave);
    QString Descarta(const QString& chave);
    /// The cancellation event of an authorised note, through the engine.
    QString Cancela(const QString& chave, const QString& justificativa);
    /// The server's mail of a note's XML and DANFE: only acknowledged.
    QString Email(const QStringList& linhas);
    /// A range of NF-e numbers voided through the engine; one of NFS-e numbers is granted here.
    QString Inutiliza(const QMap<QString, QString>& campos);
    QString InutilizaServico(const QMap<QString, QString>& campos);
    /// A batch of RPS: one line for each, its handle or the error of an RPS that the server already holds.
    QString EnviaServico(const QString& arquivo);
    QString ResolveServico(const QStringList& linhas);
    /// The lines of the RPS that the filter names, or "NENHUM".
    QString ConsultaServico(const QMap<QString, QString>& valores) const;
    QString DescartaServico(const QString& handle);
    /// The address of one XML of the account's service invoices authorised in the days of the request.
    QString ExportaXmlServico(const QStringList& linhas);
    QString EmailServico(const QStringList& linhas);
    QString CancelaServico(const QMap<QString, QString>& campos);
    QString Xml(const QString& chave) const;
    QString Imprime(const QString& consulta);
    QString Linha(const Documento& documento, const QStringList& campos) const;
    QString Erro(const QString& classe, const QString& mensagem) const;
    /// The kit's error for a key that it does not hold.
    QString NaoEncontrada() const;
    /// The authority's verdict on one note, kept on the document.
    void Julga(Documento& documento, const QString& reciboOuConsulta, bool consulta);

    Conta conta;
    struct OutraConta {
        Conta conta;
        QMap<QString, QString> recebidas;
    };
    std::vector<OutraConta> outrasContas;
    std::vector<Conta> empresas;
    std::unique_ptr<TKitNFe> motor;
    QString pastaPdf;
    mutable std::mutex guarda;
    QMap<QString, Documento> documentos;
    QMap<QString, Documento> conhecimentos;
    int protocolosCTe = 0;
    QMap<QString, QString> rejeitadas;
    QSet<QString> retidas;
    bool autoridadeFora = false;
    Falha falha = Falha::Nenhuma;
    /// "NFe" or "NFCe", for the request at hand.
    QString especie = "NFe";
    QString modo = "Normal";
    QString unidadeTributada;
    QMap<QString, QString> modosTransporte;
    std::optional<QString> vencimentoCertificado;
    std::vector<Impressao> impressoes;
    int protocolosServico = 0;
    QString ultimoNsu = "000000000000000";
    std::unique_ptr<ManifestosEdocLocal> manifestos;
    std::unique_ptr<TransporteEdocLocal> transporte;
    QMap<QString, Servico> servicos;
    QStringList emailsServico;
    std::optional<QString> respostaServico;
    QString motivoServico;
    std::unique_ptr<Session> bancoServico;
    RegistroLocal registro{"do servidor de documentos local", {}};
    /// Last, so that it stops answering before the rest is gone.
    HttpPeer peer;
    HttpPeer seguro{HttpPeer::Security::Tls};
};
