// The TX2 text of a CT-e, written from the tag queries whose column names are the layout's field names, and the checks
// that a CT-e passes before it is written. Both consoles build it the same way, but for the order of the vehicles.
#pragma once

#include "platform/core/StringList.h"
#include "platform/ui/Color.h"

#include <functional>

/// One CT-e that a console sends.
struct TCTe {
    int id_cte = 0;
    TStringList CTe; ///< its TX2 lines while a console builds them
    QString chave_acesso;
    QString descricaoFormaEmissao;
    QString situacao;
    QString descricao_situacao;
};

/// Where the builder and the checks write their lines in the console's log.
using LogCTe = std::function<void(const QString& texto, Color cor)>;

/// The order of a CT-e's vehicles in its text: the document server's names the trailers first, the engine's the
/// traction units.
enum class OrdemVeiculos { ReboquesPrimeiro, TracaoPrimeiro };

/// Fills the CT-e's lines and its access key, and stores the text on the CT-e. The CSRT hash is taken over the key that
/// the record holds when the build starts.
void montarTx2CTe(TCTe& cte, const LogCTe& log, OrdemVeiculos ordem = OrdemVeiculos::ReboquesPrimeiro);
/// Stores the text as the CT-e's TX2; the copy is for the record only, so a failure is ignored.
void gravarTx2CTe(int id_cte, const QStringList& linhas);

/// Takes the next batch number and, for a company whose layout is not 4.00, heads the batch with it.
double montarCabecalhoLoteCTe(TStringList& linhas, int empresa);

/// The checks of one CT-e before it is built: its vehicles and its ICMS. `numero` names it in the messages.
bool validarTagsCTe(const QString& numero, int id_cte, const LogCTe& log);
