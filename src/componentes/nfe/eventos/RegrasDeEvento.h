// The checks and the values that every event request shares.
#pragma once

#include "componentes/nfe/NFeException.h"
#include "componentes/nfe/eventos/KitNFeEventos.h"

#include <QStringList>

namespace eventos {

enum class Orgaos { Estados, SoNacional92, Livre };

/// The head of an event of the delivery family, whose checks run in one order.
struct Cabecalho {
    QString chave;
    QString orgao;
    Orgaos orgaos;
    /// Null for an event without an author's Órgão.
    const QString* orgaoAutor;
    int sequencia;
    int maxima;
    QString dataHora;
    /// Already defaulted.
    QString fuso;
    /// A second date, checked after the event's, with its message.
    const QString* outraData = nullptr;
    const char* outraDataInvalida = nullptr;
};

struct Regras {
    const QString& logErro;

    template <class Erro = EKitEventoCheckParams>
    void Exigir(bool condicao, const QString& mensagem) const
    {
        if (!condicao)
            throw Erro(mensagem, logErro);
    }

    /// Blank, digits, then length; without the full stops, in the order blank, length, digits.
    void Chave(const QString& chave) const;
    void ChaveSemPonto(const QString& chave) const;
    void Orgao(const QString& codigo, Orgaos aceitos, bool autor = false) const;
    /// The most is 20 or 99.
    void Sequencia(int sequencia, int maxima) const;
    /// Blank, the mask "####-##-##T##:##:##", or any date and time that the library reads.
    template <class Erro = EKitEventoCheckParams>
    void DataHora(const QString& dataHora, const QString& mensagem = "Data/Hora do evento inválida") const
    {
        Exigir<Erro>(DataHoraValida(dataHora), mensagem);
    }
    template <class Erro = EKitEventoCheckParams>
    void Fuso(const QString& fuso) const
    {
        Exigir<Erro>(FusoValido(fuso), "Fuso Horario do evento inválido, o valor deve ser no formato -HH:MM");
    }
    void Emissor(const QString& cnpj) const;
    void VersaoAplicativo(const QString& versao) const;
    /// Key, Órgãos, sequence, dates, time zone and issuer.
    void Conferir(const Cabecalho& cabecalho, const QString& cnpj) const;
    /// The time zone, the date, the key and the emission type of cancellations and manifestations.
    void Comum(const QString& fuso, const QString& dataHora, const QString& chave) const;

    static bool FusoValido(const QString& fuso);
    static bool DataHoraValida(const QString& dataHora);
};

/// An empty time zone is Brasília's.
QString FusoOuPadrao(const QString& fuso);
/// "yyyy-mm-ddThh:nn:ss" and the time zone; a blank value is now.
QString DataHoraXml(const QString& dataHora, const QString& fuso);
/// Runs a build; its failure is raised as EKitEventosException in the message, which has a "%s" for the error's.
template <class Acao>
QString Montando(const QString& mensagem, const QString& logErro, Acao&& acao)
{
    try {
        return acao();
    } catch (const EKitNFeEventosException&) {
        throw;
    } catch (const Exception& erro) {
        throw EKitEventosException(QString(mensagem).replace("%s", erro.Message()), logErro);
    }
}
/// A received value that a file is to be named after: only digits are taken.
bool ServeDeNome(const QString& valor);

} // namespace eventos

struct TKitNFeEventos::Catalogo {
    const char* envelope;
    const char* comando;
    /// The certificate and the presence of a signature are checked with the schema.
    bool conferirAssinatura;
    const char* logPedido;
    const char* logResposta;
    /// Of the recipient's document; none is kept without it.
    const char* sufixo = nullptr;
    /// The events that the base sends have the older wording.
    const char* loteComAcento = "Numero do Lote não pode conter acentos: %s";
    /// The reconciliation names its logs after the note and the sequence.
    bool logPorNota = false;
};

inline constexpr char AcentoDaBase[] = "Numero do Lote não pode conter acento: %s";

/// How each kind of signed event goes out.
namespace catalogo {
extern const TKitNFeEventos::Catalogo CCe, ComprovanteEntrega, CancelamentoComprovanteEntrega, InsucessoEntrega,
    CancelamentoInsucessoEntrega, AtorInteressado, PedidoProrrogacao, ConciliacaoFinanceira,
    CancelamentoConciliacaoFinanceira, Manifestacao;
}
