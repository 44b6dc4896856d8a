// The answers about electronic documents, as the utilities and both consoles pass them around.
#pragma once

#include "platform/core/StringList.h"

#include <vector>

struct TRetornoManager {
    double id_documento = 0;
    QString recibo, protocolo, chaveAcesso, digitoChaveAcesso, formaEmissao, modeloDocumento;
    QString codigoRetorno, descricaoRetorno, situacao, descricaoSituacao;
    QString eMailEnviado, destinatariosEmail, descricaoFormaEmissao, dataCancelamento, dataAutorizacao;
    QString numero_documento, serie_documento, protocoloCancelamento, xmlDestinatario;
    QString dataEncerramento, protocoloEncerramento, retorno_completo;
    bool EPEC = false;
    TStringList XML;
};

/// One element for each protocol of a batch.
using TArrayRetornoSefaz = std::vector<TRetornoManager>;

struct TRetornoRecibo {
    QString nRec, cStat, xMotivo, cUF, dhRecbto;
    TArrayRetornoSefaz protNFe;
};
