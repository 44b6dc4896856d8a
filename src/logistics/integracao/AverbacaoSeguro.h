// The endorsement of a CT-e's cargo with its insurer: the authorised or the cancellation XML goes to the insurer's
// service, and its answer is read into a record that the e-document consoles log and store.
#pragma once

#include "platform/core/DateTime.h"

#include <QString>

enum class TTipoRetorno : unsigned char {
    trAverbado,
    trErroAverbacao,
    trTeste,
    trNaoUtilizaWebService,
    trNaoPossuiSeguradora,
    /// The reply speaks of another document, or proves nothing: shown, and nothing stored.
    trRetornoRecusado,
};

struct TXMLAverbacao {
    QString XML;
    QString NumDoc, SerieDoc, FilialDoc, CNPJEmissor;
    QString DataAverbacao, HoraAverbacao, ProtocoloAverbacao;
    QString CodigoErro, ValorEnviado, ValorEsperado, Limite, DescCompletaErro;
    TTipoRetorno tipoRetorno = TTipoRetorno::trNaoPossuiSeguradora;
};

/// The insurer's settings and the CT-e's texts; `retorno` is -1 without an insurer, 1 when it takes the service.
struct TEnvioAverbacao {
    bool utilizaWebService = false;
    QString usuario, senha, codAtm;
    QString xmlCte, xmlCteCancel;
    int retorno = -1;
};

/// Mode 0 sends the authorised CT-e, mode 1 its cancellation. A failed call or an unreadable reply raises. A reply
/// that names another CT-e (its number or issuer), or whose endorsement has no protocol that shows or a date outside
/// the CT-e's issue and now, comes back refused, with the reason in `DescCompletaErro`.
TXMLAverbacao AverbaSeguroCTe(int modo, double idCte);

/// The insurer's answer as the record holds it; a reply without its outcome element raises.
TXMLAverbacao LeRetornoAverbacao(const QString& resposta);

/// What the reply must name: the CT-e's number and issuer, and when it was issued.
struct TCTeAverbado {
    QString numero, cnpjEmissor;
    TDateTime emissao;
};
/// Why the reply is no answer about that CT-e; empty when it is one.
QString RecusaDaAverbacao(const TXMLAverbacao& retorno, const TCTeAverbado& cte);
