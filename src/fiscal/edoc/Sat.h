// The fiscal manager of the point of sale's SAT, which issues the CF-e SAT of the coupons. Its wire format is the
// manager's own: its client is installed from outside, and without one every call raises a clear error.
#pragma once

#include "fiscal/edoc/Tx2NFCe.h"
#include "frame/RetornoManager.h"
#include "platform/core/Errors.h"

#include <memory>

class TBrantovaCheckoutConn;
class TDatabase;
class TDataSet;
class TLog;

namespace TF_SAT {
/// Each accented letter and ordinal sign as its plain letter; other characters as they are.
QString ReplaceCaracteres(const QString& texto);
} // namespace TF_SAT

/// The fiscal manager has no record of the coupon.
class TRegistroNaoEncontrado : public Exception {
public:
    using Exception::Exception;
};

/// Why a SAT's authorisation is no proof for the coupon: its key is not one of 44 digits (after "CFe"), its number is
/// not the key's, its protocol holds a blank or control character, or `outrosCupons` already carry the key; empty
/// when it is one.
QString RecusaDoCFeSAT(const TRetornoManager& retorno, const QStringList& outrosCupons);

/// Where the coupon's SAT is and how its coupon prints.
struct DadosSAT {
    double id_cupom = 0;
    QString endereco, porta, terminal, delimitador, impressora, serie, formaImpressao;
    double numero_cupom = 0;
};

/// The client of the fiscal manager: it posts the coupon, consults it and cancels it.
class GerenciadorSAT {
public:
    virtual ~GerenciadorSAT() = default;
    /// Posts the coupon's CF-e and requires its send status; the consulted result, situacao A or C.
    virtual TRetornoManager Enviar(const DadosSAT& sat, int existeCST900, TNFCe& cfe, const TDataSet& parametros) = 0;
    /// Raises TRegistroNaoEncontrado for a coupon it does not know.
    virtual TRetornoManager Consultar(const DadosSAT& sat) = 0;
    virtual TRetornoManager Cancelar(const DadosSAT& sat, const QString& chave, const QString& justificativa) = 0;
};

/// The manager that the installation provides; none until one is installed. It is not owned.
void InstalaGerenciadorSAT(GerenciadorSAT* gerenciador);

/// The SAT of one coupon. It reads where the SAT is on the connection of that kind, and writes the coupon's state
/// as the SAT answered a send.
class TSAT {
public:
    TSAT(double id_cupom, TTipoConexao tipoConexao);
    ~TSAT();

    /// The coupon authorised (A, with its key, number and date) or cancelled (C); any other answer leaves it in
    /// typing. An authorisation that `RecusaDoCFeSAT` refuses leaves it as it was (P), the reason in `recusa`.
    /// Failures raise.
    TRetornoManager enviarCFESat(int vExisteCST900, TNFCe& rCFe, const TDataSet& q_Parametros, TLog* mmFita);
    TRetornoManager ConsultarCFeSAT();
    TRetornoManager CancelarCFESAT(const QString& Chave_Acesso, const QString& justificativa);

    const DadosSAT& Dados() const { return dados; }

private:
    GerenciadorSAT& Gerenciador() const;

    DadosSAT dados;
    /// The point of sale's own session, for this SAT's statements only.
    std::unique_ptr<TBrantovaCheckoutConn> checkout;
    TDatabase& banco;
};
