// The endorsement of a CT-e's cargo with its insurer: the authorised or the cancellation XML goes to the insurer's
// service, and its answer is read into a record that the e-document consoles log and store.
#pragma once

#include <QString>

enum class TTipoRetorno : unsigned char {
    trAverbado,
    trErroAverbacao,
    trTeste,
    trNaoUtilizaWebService,
    trNaoPossuiSeguradora,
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

/// Mode 0 sends the authorised CT-e, mode 1 its cancellation. A failed call or an unreadable reply raises.
TXMLAverbacao AverbaSeguroCTe(int modo, double idCte);

/// The insurer's answer as the record holds it; a reply without its outcome element raises.
TXMLAverbacao LeRetornoAverbacao(const QString& resposta);
