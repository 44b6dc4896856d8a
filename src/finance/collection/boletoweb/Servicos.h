// The common layer of the boleto web-service client: its addresses, its identities, the texts on the wire and the
// history of each call.
#pragma once

#include "platform/net/Http.h"
#include "platform/net/Json.h"
#include "platform/ui/Color.h"

class TDataSet;
class TLog;

/// The address of each operation. Only the registration, consultation, discarding and PDF operations follow Producao;
/// accounts, agreements, remittances and returns always go to homologation.
class TServicosBoletoWeb {
public:
    /// "1" is production; anything else homologation.
    QString Producao;

    QString ConsultaRemessaAlteracao() const;
    QString ConsultaRemessaBaixa() const;
    QString DescartaServicoBoleto() const;
    QString ConsultaBoleto() const;
    QString GeraArquivoRemessa() const;
    QString GeraArquivoRemessaAlteracao() const;
    QString GeraArquivoRemessaBaixa() const;
    QString IncluiContaCorrente() const;
    QString IncluiConvenioConta() const;
    QString IncluiServicoBoleto() const;
    QString ProtocoloPDF() const;
    QString SolicitandoPDF() const;
    QString UploadArquivoRetornoRemessa() const;
    QString AlteraContaCorrente() const;
    QString AlteraConvenioConta() const;
    QString ConsultaArquivoRetornoRemessa() const;

private:
    enum class Host { Servico, Cobranca };
    QString Switchable(Host host, const QString& path) const;
};

/// The homologation identity in all three headers.
HttpClient CriaHTTPHomologacao();
/// The software house's identity, and as beneficiary the data set's CNPJ or else the homologation one.
HttpClient CriaHTTPBoletoWeb(const TDataSet& dados);
/// Production when the data set's conta_homologada is "1".
void DefineAmbiente(const TDataSet& dados, TServicosBoletoWeb& servicos);

struct RespostaBoletoWeb {
    int status = 0;
    QString texto;
    QByteArray bytes;
};

/// A call with the texts as they travel: the body's and the reply's \u escapes resolved. A status outside 200-299
/// raises EHttpError; other failures are those of HttpClient.
RespostaBoletoWeb EnviaBoletoWeb(const HttpClient& http, const QString& verb, const QString& url,
                                 const QString& corpo = {});
/// The body of an HTTP error, its escapes resolved.
QString CorpoDoErro(const EHttpError& erro);
/// The body of the refusal, or, when it has no words, what the service answered: its status.
QString MotivoDoErro(const EHttpError& erro);
/// A reply's JSON. Text that is not JSON raises an error that says where it came from.
Json LeResposta(const QString& resposta);

/// `_dados.protocolo` of a reply.
QString ProtocoloDaResposta(const QString& resposta);

/// One history row of a title. It never fails.
void GravaLogBoleto(const QString& envio, const QString& retorno, double titulo, const QString& resultado,
                    const QString& mensagem);

inline constexpr Color CorErro = Rgb(255, 0, 0);
inline constexpr Color CorSucesso = Rgb(0, 128, 0);

/// A line in a screen's log, bold unless black.
void AdicionaMensagemLog(TLog& log, const QString& texto, Color cor);
