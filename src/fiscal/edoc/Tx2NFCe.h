// The TX2 text of a point-of-sale coupon, issued as NFC-e (model 65) or as NF-e (model 55), written from the tag
// queries over the point of sale's tables. Both consoles build it the same way and post it to the document server.
#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/StringList.h"

#include <functional>

class TDatabase;

/// The model as which a coupon is issued; wherever a routine tests the kind, only `teNFCE` takes the NFC-e path.
enum class TTipoEnvioNFCe { teNFCE, TeNFE, TeCFE };

/// Where the coupon's statements run: `tcDBE` on the point of sale's own session, `tcBDE` on the shared one.
enum class TTipoConexao { tcBDE, tcDBE };

/// Where the NFC-e work at hand came from; it decides where a coupon's log is stored.
enum class TOrigemEnvio_Log { oePDV, oeGerenciadoreDOC, oeThreadEnvio };

struct TNFCe {
    double id_NFCe = 0;
    TStringList NFCe; ///< the TX2 or send text
    QString chave_acesso;
    QString situacao;
    QString descricao_situacao;
    TTipoEnvioNFCe TipoEnvio = TTipoEnvioNFCe::teNFCE;
};

/// The NFC-e service status of the document server.
struct TStatusNFCe {
    QString Ambiente, SitScan, SitSefaz;
    int Modo = 0; ///< 0 normal, 1 FS-DA, 2 DPEC, 3 SCAN
};

/// What the text takes besides the coupon.
struct ContextoTx2NFCe {
    TDatabase* banco = nullptr; ///< the point of sale's connection
    /// The environment text: the console's environment caption, or the server's when the caption is empty. The
    /// header reads its first letter; the payments read it as "P" when it is empty too.
    QString ambiente;
    QString ambienteConsole;            ///< the console's caption as it stood, empty or not
    QString versaoNFCe, versaoNFe;      ///< the company's layout versions ("3.10", "4.00")
    QString formaImpressao, impressora; ///< of the point of sale
    /// Where the console logs a refusal, in red.
    std::function<void(const QString&)> logErro;
};

/// Fills the coupon's lines, from "INCLUIR" to the extra fields after "SALVAR", and its access key.
void GerarTX2NFCe(TNFCe& nfce, const ContextoTx2NFCe& contexto);
/// The next batch number of the kind.
double GerarNFCeNumeroLote(TTipoEnvioNFCe tipo, TDatabase& banco);
/// Stores the whole send text on the coupon; a failure to store it does not stop the send.
void GravarTX2Cupom(const TNFCe& nfce, TDatabase& banco);

/// The status reply of the server's "nfce/status", and that of "nfe/status", which knows more modes.
TStatusNFCe LerStatusNFCe(const QString& retorno);
TStatusNFCe LerStatusNFe(const QString& retorno);
