// The declaration of a CT-e's cargo to its insurer after the CT-e is authorised, and its withdrawal after the CT-e is
// cancelled, with the answers stored on the CT-e's, its trip orders' and its manifests' insurance.
#pragma once

#include <functional>

class TDataSet;
class TF_eDoc;
class TQuery;
struct TXMLAverbacao;

/// Endorses each authorised CT-e of the selection (`ID_CTE`, `SITUACAO`, `NUMERO_DOCUMENTO`) and withdraws each
/// cancelled one, then retries the withdrawals still pending. `consultarStatus`, when given, runs first (after a send,
/// a resolve or a cancellation); `reselecionar` refreshes the console's CT-e view at the end, also after an error,
/// which is logged in red.
void executarAverbacaoSeguro(TF_eDoc& console, TDataSet& selecao, const std::function<void()>& consultarStatus,
                             const std::function<void()>& reselecionar);
/// The run on the console's CT-e selection (`Q_CTeSelecionado`), as a send, a resolve, a cancellation or the buttons
/// start it. The pending CT-e take the selection's place during the run, so its ids are taken first: the selection is
/// read again on them before the run, for the states that the operation left, and ticked in its grid at the end.
void averbarSelecaoCTe(TF_eDoc& console, TQuery& selecao, const std::function<void()>& consultarStatus);
/// "Averbar Seguro" of the CT-e and trip tabs: the run on the selected CT-e, without the status consult; every error
/// ends in the log, in red.
void btnAverbarSeguroClick(TF_eDoc& console);
/// Each CT-e of the data set, from its first row.
void processarAverbacaoCTe(TF_eDoc& console, TDataSet& ctes);
/// Stores the insurer's accepted answer, or the CT-e's endorsement as pending for any other.
void gravarRetornoAverbacao(const TXMLAverbacao& retorno, bool cancelamento, int idCte);
