// The freight platform's cargo, NF-e, CT-e and MDF-e services on this machine, over HTTPS, for tests and for the sample
// company. It takes only requests that are well formed as the platform's are (POST, SOAP 1.2 or 1.1, the action of
// the operation in the body) and answers them as the platform does: loads get protocols, and can be followed and
// cancelled; uploaded invoices get tokens and join a load; the CT-e and MDF-e issued for a load can be fetched. As the
// platform does, it issues an order's CT-e once that order's invoices have joined the load, naming their access keys,
// and once every order of a closed load has its CT-e, the load's MDF-e: one for each state where the trip unloads. A
// document operation that it does not play is refused in its own reply, with code 300; a cargo one with a fault.
#pragma once

#include "host/loopback/HttpPeer.h"

#include "platform/xml/Xml.h"

#include <QDateTime>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>

class TransporteEdocLocal;

/// A town where a load is unloaded, and the CT-e whose service ends there.
struct DescargaDaCarga {
    QString cMun, xMun, uf;
    QStringList chavesCTe;
};

/// A firm that a CT-e or MDF-e names: the carrier that issues it, or the sender of the goods.
struct ParteDoFrete {
    QString cnpj, ie, nome;
    QString xLgr, nro, xBairro, cMun, xMun, cep, uf;
    /// Of a carrier: its registration as a road carrier, 8 digits.
    QString rntrc;
};

/// What a CT-e or MDF-e of the freight platform says of the cargo and of the truck that carries it.
struct TransporteDaCarga {
    /// The carrier that the shipper named, which issues the documents, and the sender of the goods, whose town is
    /// where the service starts.
    ParteDoFrete emitente{"07526557000100",
                          "255111222",
                          "TransOeste Logística Ltda",
                          "Rod. BR-282",
                          "s/n",
                          "Industrial",
                          "4219507",
                          "Xanxerê",
                          "89820000",
                          "SC",
                          "12345678"};
    ParteDoFrete remetente{"33000167000101",
                           "251999888",
                           "Frigorífico Exemplo S.A.",
                           "Av. Independência",
                           "1500",
                           "Centro",
                           "4204301",
                           "Concórdia",
                           "89700000",
                           "SC",
                           {}};
    /// What the carrier charges for the service, wholly by weight.
    double valorFrete = 850.0;
    /// The state where the tractor is registered.
    QString ufPlaca = "SC";
    double valorCarga = 18412.50;
    double pesoCarga = 512.3;
    QString produto = "Carne bovina resfriada";
    QString placa = "ABC1D23";
    QString cpfMotorista = "52998224725";
    /// The CT-e's element `dest` whole, and the town where the service ends: its code, name and state.
    QString destinatario;
    QString cMunFim = "4204202";
    QString xMunFim = "Chapecó";
    QString ufFim = "SC";
    /// Of an MDF-e: where its CT-e are unloaded, in the order of the trip, all in the one state where it ends; none
    /// lists them all at the town above.
    std::vector<DescargaDaCarga> descargas;
    /// Of an MDF-e: the states that the trip goes through before it reaches that one, other than where it starts.
    QStringList percurso;
};

class PlataformaFreteLocal {
public:
    static constexpr const char* CaminhoCargas = "/ZUR.WebService/Cargas.svc";
    static constexpr const char* CaminhoNFe = "/ZUR.WebService/NFe.svc";
    static constexpr const char* CaminhoCTe = "/ZUR.WebService/CTe.svc";
    static constexpr const char* CaminhoMDFe = "/ZUR.WebService/MDFe.svc";

    /// An NF-e handed to a load by `IntegrarNotasFiscais`.
    struct NotaIntegrada {
        int protocoloCarga = 0;
        int protocoloPedido = 0;
        QString token;
        QString tipo;
    };
    /// A CT-e or MDF-e that the platform issued for a load, as `BuscarCTesPorCarga` and `BuscarMDFesPorCarga` hand
    /// it out.
    struct Documento {
        int numero = 0;
        int serie = 0;
        QString chave;
        QString dataEmissao;
        QString situacao;
        QByteArray xml;
        QByteArray pdf;
        /// Of a CT-e: the protocols of the orders that it covers.
        std::vector<int> protocolosPedido = {};
        /// The value and gross weight of the cargo that it carries.
        double valorCarga = 0;
        double pesoCarga = 0;
        /// Of a CT-e: the town where its service ends, and the sender, where it starts.
        QString cMunFim, xMunFim, ufFim;
        ParteDoFrete remetente = {};
    };

    using Transporte = TransporteDaCarga;

    struct Carga {
        QString numeroCarga;
        int protocoloCarga = 0;
        std::vector<int> protocolosPedido;
        QString situacao = "AgNFe";
        /// Its last order came with `FecharCargaAutomaticamente`: no order joins it after that one.
        bool fechada = false;
        QString motivoCancelamento;
        QString usuarioCancelamento;
        QString dataCancelamento;
        /// What the orders said of the truck: the plate of its tractor, its state and its driver's CPF.
        QString placa;
        QString ufPlaca;
        QString cpfMotorista;
        /// The carrier that the orders named to issue the documents, and the shipper that sends the goods.
        std::optional<ParteDoFrete> transportadora;
        std::optional<ParteDoFrete> remetente;
        /// The gross weight that each order declared, the shipper's number of the order and its place in the order
        /// of delivery, by its protocol.
        std::map<int, double> pesos;
        std::map<int, QString> pedidosEmbarcador;
        std::map<int, int> ordensEntrega;
    };

    PlataformaFreteLocal();
    ~PlataformaFreteLocal();

    /// The invoice that the sample load's CT-e carry unless they are given others.
    static constexpr const char* ChaveNotaExemplo = "42261233000167000101550010000051201000051206";

    /// An authorised CT-e of the sample load that carries those invoices, valid against the authority's
    /// procCTe_v4.00.xsd, with its DACTE.
    static Documento CTe(int numero, int serie, const QDateTime& emissao = EmissaoExemplo(),
                         const QStringList& chavesNFe = {ChaveNotaExemplo}, const Transporte& transporte = {});
    /// An authorised MDF-e of the sample load that lists those CT-e, valid against procMDFe_v3.00.xsd, with its DAMDFE.
    /// It ends in the state of its unloading towns, which are all in one state.
    static Documento MDFe(int numero, int serie, const QStringList& chavesCTe,
                          const QDateTime& emissao = EmissaoExemplo(), const Transporte& transporte = {});
    /// The moments of the platform's documents are those of its clock, which reads Brasília's time.
    static QDateTime EmissaoExemplo() { return {QDate(2026, 12, 28), QTime(10, 30)}; }
    /// The carrier's table on the platform: a rate by the kilogram of gross weight, with a least charge.
    static constexpr double FretePorKg = 0.65;
    static constexpr double FreteMinimo = 150.0;
    /// What the table charges for an order of that gross weight, to the cent.
    static double Frete(double pesoBruto);

    /// From now on the DACTE and DAMDFE of what it issues are drawn from their XML by the transport engines whose
    /// settings lie in that folder ("cteConfig.ini", "mdfeConfig.ini"); before, they are a page of plain lines.
    void DesenharCom(const QString& pasta);

    /// Its certificate is issued by Certificate::Authority(), which the client must trust.
    QString UrlCargas() const { return peer.Url(CaminhoCargas); }
    /// Where the four services lie, as the API registry gives it: each service's file follows it after a "/".
    QString UrlServicos() const { return peer.Url("/ZUR.WebService"); }
    /// From now on, a request whose header has no element `Token` in the namespace "Token" holding this text is
    /// refused with a fault, as the platform refuses a shipper it does not know.
    void ExigeToken(const QString& token);
    /// How the platform stands on the cancellations asked for from now on: "Cancelada" (as it starts),
    /// "EmCancelamento", "AguardandoAprovacao", or "CancelamentoRejeitado" with the reason given.
    void DecideCancelamento(const QString& situacao, const QString& motivoRejeicao = {});
    /// The date that the cancellation's details give from now on, as the platform writes it; by default the moment the
    /// cancellation was asked for.
    void DataDoCancelamento(const std::optional<QString>& data);
    /// The settings of section "PlataformaFrete" that make the default address this service.
    std::vector<std::pair<QString, QString>> Configuracao() const;

    std::vector<Carga> Cargas() const;
    /// The bytes of each uploaded file, under the token that the service made up for it.
    std::map<QString, QByteArray> Arquivos() const;
    std::vector<NotaIntegrada> NotasIntegradas() const;
    /// The CT-e of the load of that integration protocol. An order that one names gets no other from the platform.
    void EmiteCTe(int protocoloCarga, Documento cte);
    void EmiteMDFe(int protocoloCarga, Documento mdfe);
    /// The load of that integration protocol has no CT-e nor MDF-e any more, as before they were issued.
    void RetiraDocumentos(int protocoloCarga);
    /// The MDF-e that it issued for the load of that integration protocol.
    std::vector<Documento> MDFes(int protocoloCarga) const;

    /// Its `On` overrides the service, to play a fault, an HTTP error, a cut-off reply or silence.
    HttpPeer& Peer() { return peer; }
    /// The service's own answer.
    PeerReply Atende(const PeerRequest& pedido);
    PeerReply AtendeNFe(const PeerRequest& pedido);
    PeerReply AtendeCTe(const PeerRequest& pedido);
    PeerReply AtendeMDFe(const PeerRequest& pedido);
    /// A hand-written description of the service, for clients in WSDL mode.
    PeerReply Descricao() const;

    /// The reply in the SOAP version of the request: of 1.2, as the screen's transport speaks it, or of 1.1.
    static PeerReply NaVersaoDoPedido(const PeerRequest& pedido, PeerReply resposta);
    /// A SOAP 1.1 fault, with status 500.
    static PeerReply Falha(const QString& texto, const QString& codigo = "s:Client");
    /// A reply of `operacao` whose result element holds `conteudo`, in the envelope's namespace.
    static PeerReply Resposta(const QString& operacao, const QString& conteudo);

private:
    /// The operation element of a request well formed for the interface, or the reply that refuses it.
    std::variant<XmlNode, PeerReply> Operacao(const PeerRequest& pedido, const QString& interface,
                                              std::optional<XmlDocument>& documento) const;
    /// The platform's refusal, in the reply of that operation.
    static PeerReply NaoDisponivel(const QString& operacao);
    PeerReply RecebeArquivo(const XmlNode& operacao);
    PeerReply IntegraNotas(const XmlNode& operacao);
    /// What the platform issues once invoices have joined these orders of the load.
    void EmiteDocumentos(Carga& carga, const std::vector<int>& pedidos);
    /// The truck and driver of a load's documents: those that its orders named.
    static Transporte DoCaminhao(const Carga& carga);
    /// The page of the documents of a load that `operacao` asks for.
    PeerReply DocumentosDaCarga(const XmlNode& operacao, const std::multimap<int, Documento>& emitidos,
                                const char* tipo) const;
    PeerReply Adiciona(const XmlNode& operacao);
    PeerReply Situacao(const XmlNode& operacao);
    PeerReply Cancela(const XmlNode& operacao);
    PeerReply DetalhesCancelamento(const XmlNode& operacao);
    Carga* Encontra(int protocolo);

    /// The document's DACTE or DAMDFE, drawn by the engines when it has them.
    void Desenha(Documento& documento, bool cte) const;

    HttpPeer peer{HttpPeer::Security::Tls};
    std::unique_ptr<TransporteEdocLocal> desenho;
    mutable std::mutex mutex;
    std::vector<Carga> cargas;
    int ultimoProtocoloCarga = 41000;
    int ultimoProtocoloPedido = 87000;
    int ultimoNumeroCTe = 900;
    int ultimoNumeroMDFe = 76;
    std::map<QString, QByteArray> arquivos;
    std::vector<NotaIntegrada> notas;
    std::multimap<int, Documento> ctes;
    std::multimap<int, Documento> mdfes;
    QString token;
    QString decisaoCancelamento = "Cancelada";
    std::optional<QString> dataCancelamentoDada;
    QString motivoRejeicao;
};
