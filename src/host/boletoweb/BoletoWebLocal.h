// A boleto-registration service on this machine, for tests and for the sample company. It answers as the outside
// service does: batch replies with `_sucesso` and `_falha`, protocols for PDFs, and refusals by HTTP status.
#pragma once

#include "host/loopback/HttpPeer.h"

#include <QMap>

#include <mutex>
#include <optional>

class BoletoWebLocal {
public:
    struct Boleto {
        QString idintegracao;
        QString situacao; ///< "EMITIDO", or "FALHA" to play a boleto that the bank refused
        QString nossoNumero;
        QString valor;
        QString pago; ///< what the return file says was paid, when it named the boleto
        QString dataPagamento;
        QString cedente; ///< the beneficiary's tax number that registered it; only that beneficiary finds it, and the
                         ///< homologation's identity
        QString sacado, vencimento; ///< the payer's name and the due date, as its PDF prints them
        QString conta;              ///< the beneficiary's account: an our-number names one boleto of one account
    };

    BoletoWebLocal();

    /// The settings of section "BoletoWeb" that make the client talk to this service, tokens protected.
    std::vector<std::pair<QString, QString>> Configuracao() const;

    QString CnpjSoftwareHouse() const { return "11222333000181"; }
    QString Token() const { return token; }
    QString TokenHomologacao() const { return tokenHomologacao; }

    /// A return file has a line for each payment: our-number, the amount paid and the date, parted by ";".
    static QString LinhaRetorno(const QString& nossoNumero, const QString& pago, const QString& data);
    /// The bank's return to a remittance that this service wrote: each of its boletos paid in full on that day
    /// ("dd/mm/yyyy"). None for a text that is no such remittance.
    static std::optional<QString> RetornoDaRemessa(const QString& remessa, const QString& data);

    /// Those registered so far, by id.
    QMap<QString, Boleto> Boletos() const;
    /// The bank accounts and agreements as last sent, by the id the service gave them.
    QMap<qint64, QString> Contas() const;
    QMap<qint64, QString> Convenios() const;
    void DefineSituacao(const QString& id, const QString& situacao);

    /// Their `On` overrides the service, to play a fault. Accounts not yet approved by their bank talk to homologation.
    HttpPeer& Homologacao() { return homologacao; }
    HttpPeer& Producao() { return producao; }

    /// The service's own answer, for a test's rule to fall back on.
    PeerReply Atende(const PeerRequest& pedido, bool homologacao);

private:
    PeerReply Registra(const PeerRequest& pedido);
    PeerReply Consulta(const PeerRequest& pedido) const;
    /// A boleto of another beneficiary is none of the caller's business, but for the homologation's identity.
    bool DoCedente(const QString& id, const PeerRequest& pedido) const;
    PeerReply SolicitaPdf(const PeerRequest& pedido);
    PeerReply EntregaPdf(const PeerRequest& pedido) const;
    PeerReply Descarta(const PeerRequest& pedido);
    PeerReply GeraRemessa(const PeerRequest& pedido);
    PeerReply RecebeRetorno(const PeerRequest& pedido);
    PeerReply LeRetorno(const PeerRequest& pedido);
    /// POST registers an account or agreement, PUT with its id changes it.
    PeerReply Cadastra(const PeerRequest& pedido, QMap<qint64, QString>& cadastro, const QString& nome);

    QString token, tokenHomologacao;
    mutable std::mutex mutex;
    QMap<QString, Boleto> boletos;
    QMap<QString, QStringList> protocolos;
    QMap<QString, QString> retornos; ///< the files, by protocol
    QMap<qint64, QString> contas, convenios;
    int sequencia = 0;
    /// Last, so that they stop answering before the rest is gone.
    HttpPeer producao;
    HttpPeer homologacao;
};
