// The connection of the card checkout: a database session of its own, the registry's API by its key, one REST request
// with basic or bearer authentication, and the log of the exchange.
#pragma once

#include "logistics/integracao/IntegracaoApi.h"

enum class TAutenticacao { BASIC, OAUTH2 };

class TBrantovaCheckoutConn {
public:
    /// Opens the session with the shared connection's login.
    TBrantovaCheckoutConn();

    /// The API of that key has an address and that resource.
    bool RecursoHabilitado(const QString& AIdAPI, const QString& ANomeRecurso);
    /// The resource's service path; its name when there is none. The key must be a number.
    QString RetornaNomeServico(const QString& AIdAPI, const QString& ANomeRecurso);

    /// Sends the object to the service path (and "/" `AParametro`) of the API of that key, and logs the exchange under
    /// the resource `ARecurso`. Gives "OK", or the error object; it never raises. A payments query of a link whose
    /// authorisation has lapsed, answered 404 with nothing, gets a reply that says that the payment expired.
    QString RequestJson(const QString& AIdAPI, const QString& AOperacao, const QString& AServico,
                        const QString& ARecurso, const QString& Aid_integracao, const Json& AJson,
                        const QString& AParametro, int& AStatusCode, QString& AJsonRetorno, const QString& AMetodoLog,
                        TAutenticacao AAutenticacao, bool AVerificaVigencia, bool ADataVigente);

    /// The reply that stands for an expired payment.
    static Json RetornaJsonExpirado();

    TDatabase FDConnection;

private:
    /// Every failure stays pending; a failure to log is no failure of the exchange.
    void GravaLog(const QString& AIdAPI, const QString& recurso, TOperacaoIntegracao operacao, int status,
                  const QString& chave, const QString& envio, const QString& retorno);
};
