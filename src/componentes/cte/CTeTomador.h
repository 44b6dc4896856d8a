// What the service taker is handed once its CT-e is authorised or cancelled, built from the component's logs: the
// CT-e with its protocol, and the cancellation with the authority's reply.
#pragma once

#include "componentes/cte/CTeXml.h"
#include "platform/core/Event.h"

namespace cte {

/// With the name of the file written, and its text.
using TOnGenerateXMLTomadorServico = Event<const QString&, const QString&>;

/// The `cteProc` of a key, or of each CT-e that a receipt authorised, from the send log and the query's reply.
class TKitCTeXmlTomadorServico {
public:
    explicit TKitCTeXmlTomadorServico(const QString& aDiretorioLogErro)
        : DiretorioLogErro(aDiretorioLogErro), fXmlLog(aDiretorioLogErro)
    {}

    /// The text with two places: the signed CT-e and the protocol.
    QString Template;
    /// The send log, and the reply of the receipt query or of the situation query: a file's name or the text.
    QString LogEnvio;
    QString LogConsRec;
    QString LogConsChave;
    /// The file to write; none when empty.
    QString SalvarComo;
    QString ChaveCTe;
    QString DiretorioXmlTomadorServico;
    QString DiretorioLog;
    QString DiretorioLogErro;
    TVersaoManualCTe VersaoManual = vm400;
    TOnGenerateXMLTomadorServico OnGenerateXMLTomadorServico;

    /// Fifteen digits are a receipt, whose authorised CT-e are each filed; forty-four a key. The send log is the one
    /// that the number's link names; without it nothing is done.
    QString GerarXmlTomadorServico(const QString& aNumDoc);
    /// The file of ChaveCTe, from LogEnvio as it is set.
    QString GerarXmlTomadorServico();

private:
    QString ObterLogEnvio(const QString& nome) const;
    QString MontarCteProc(const QString& chave);
    QString ObterCteAssinada(const QString& chave) const;
    /// Empty when the query did not authorise the CT-e.
    QString ObterProtocolo(const QString& chave) const;
    void SalvarXmlTomador(const QString& texto);
    void ApagarRegistroEnvio(const QString& nome) const;

    TKitCTeXMLLogs fXmlLog;
};

/// The cancellation's request and the authority's reply, joined for the service taker.
class TKitCTeXmlCancelamentoDestinatario {
public:
    TKitCTeXmlCancelamentoDestinatario(const QString& aDiretorioLogErro, TVersaoManualCTe aVersaoManual)
        : DiretorioLogErro(aDiretorioLogErro), versaoManual(aVersaoManual)
    {}

    QString IdCTe;
    /// The text with two places: the request and the reply.
    QString Template;
    QString DiretorioLogErro;
    TVersaoManualCTe VersaoManual() const { return versaoManual; }
    QString LogPedCanc() const { return logPedCanc; }
    QString LogRetCanc() const { return logRetCanc; }
    /// A request holds infCanc or infEvento; a reply retCancCTe or retEventoCTe.
    void SetLogPedCanc(const QString& log);
    void SetLogRetCanc(const QString& log);

    QString GerarXmlCancelamentoDestinatario();

private:
    /// Whether the request's cancellation bears that Id.
    bool ConferirIdCancelamento(QString id) const;
    QString MontarXmlCancelamento() const;
    [[noreturn]] void Recusar(const QString& mensagem) const;

    TVersaoManualCTe versaoManual;
    QString logPedCanc;
    QString logRetCanc;
};

} // namespace cte
