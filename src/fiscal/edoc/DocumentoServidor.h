// What the console's CT-e, MDF-e and NFS-e do alike at the document server: the paths of a kind, the service's
// status, a key's event document, the discard, one e-mail request, the answers of a send, a document's result line,
// and the XML export of a selection, which the notes share.
#pragma once

#include "fiscal/edoc/ServidorEdoc.h"

#include <functional>
#include <optional>

class TF_eDoc;
class TQuery;

/// What sets one kind of document apart at the server.
struct DocumentoNoServidor {
    /// The kind's name in the console's log and messages: "CTe".
    QString sigla;
    /// The root of the kind's paths at the server.
    QString raiz;
    /// The resolve's log lines before and during the server's resolve, and the reason of a document that had a final
    /// answer already.
    QString consultando, resolvendo, resolvido;
    /// What a failed discard raises before the server's message.
    QString falhaDescarte;

    QString Caminho(const QString& operacao) const { return raiz + operacao; }
};

inline const DocumentoNoServidor CTeNoServidor{"CTe",
                                               "/DivavadUDUDar/cte/",
                                               "Consultando CTe ...",
                                               "Resolvendo CTe...",
                                               "CTe Resolvido, faça as correções e transmita novamente",
                                               "Problemas ao descartar CTe do Vevedad e-Zez!"};
inline const DocumentoNoServidor MDFeNoServidor{"MDFe",
                                                "/DivavadUDUDar/mdfe/",
                                                "Consultando MDFe ...",
                                                "Resolvendo MDFe...",
                                                "MDFe Resolvido, faça as correções e transmita novamente",
                                                "Problemas ao descartar MDFe do Vevedad e-Zez!"};
inline const DocumentoNoServidor NFSeNoServidor{"NFSe", "/DivavadUDUDar/nfse/"};
inline const DocumentoNoServidor NFeNoServidor{"NFe", "/DivavadUDUDar/nfe/"};

/// "Atualiza" at the server, only while the button is enabled: the status request, the stop for an expired
/// certificate, and the reply read by `ler`; then the progress is cleared and the status timer runs again.
void statusNoServidor(TF_eDoc& console, const DocumentoNoServidor& tipo,
                      const std::function<void(const QString&)>& ler);

/// The document of an event that the server keeps of a key, asked by the `consulta` that the key ends, up to its
/// closing tag `fim`; empty when the server has none or cannot be reached.
QString xmlEventoNoServidor(const TServidorEdoc& servidor, const DocumentoNoServidor& tipo, const QString& consulta,
                            const QString& fim, const QString& chave);

/// Takes the document of the key off the server; a failure raises the kind's `falhaDescarte` before the server's
/// message. With `ausenteBasta` a document that the server no longer has counts as discarded.
void descartarPorChave(const TServidorEdoc& servidor, const DocumentoNoServidor& tipo, const QString& chave,
                       bool ausenteBasta);

/// One e-mail request at the server, between "Enviando email..." and "Recuperando retorno..."; the reply, once it is
/// no error.
QString emailNoServidor(TF_eDoc& console, const DocumentoNoServidor& tipo, const CamposEdoc& campos);

/// A document's XML, given by `xml` after "Recuperando XML", saved as pasta/<key>.xml; an error reply or any failure
/// is shown ("Problemas ao exportar XML!"), enables the console's buttons again and is raised again.
void exportarXmlDocumento(TF_eDoc& console, const QString& chave, const QString& pasta,
                          const std::function<QString()>& xml);

/// "Reenvia Email" of a checked selection on the CT-e and MDF-e tabs: asks `pergunta`, then clears the log and runs
/// `enviar` with the console's buttons disabled; they are enabled again in every case.
void reenviarEmailsSelecao(TF_eDoc& console, const QString& pergunta, const std::function<void()>& enviar);

/// "Exporta XML" of a checked selection on any tab: asks "Deseja realmente Exportar o XML?" and a folder, then
/// `exportar` for each selected document into it, and says where the files went; a failure is logged in red. The
/// console's buttons are disabled while it runs and enabled again in every case.
void exportarXmlSelecao(TF_eDoc& console, TQuery& selecao,
                        const std::function<void(TDataSet& documento, const QString& pasta)>& exportar);

/// One answer of a send applied to its document by `aplicar`; a failure is logged in red after `restaurar` puts the
/// document's emission form back, as far as it can.
void aplicarRespostaDoEnvio(TF_eDoc& console, const std::function<void()>& aplicar,
                            const std::function<void()>& restaurar);

/// "<sigla>: <number> : Resultado: ", then the code and the reason: in red for a document in processing, typing or
/// denied, in green for a state of `verdes`. A cancelled document, or one in processing in the contingency form
/// `contingencia`, shows the reason alone, in green.
void exibirResultadoDocumento(TF_eDoc& console, const QString& sigla, const QString& contingencia,
                              const QStringList& verdes, const TRetornoManager& retorno);

/// The first step of a resolve: the consult of the key, after the kind's `consultando`. True, after `resolvendo`,
/// when the document is in one of the `pendentes` states and so has to be resolved; otherwise the consult is the
/// result, with the kind's `resolvido` where it gives no reason. `caixa` says how states compare.
bool consultarParaResolver(TF_eDoc& console, const DocumentoNoServidor& tipo, const QStringList& pendentes,
                           Qt::CaseSensitivity caixa, const std::function<TRetornoManager()>& consultar,
                           TRetornoManager& retorno);

/// Asks the server to resolve the key. `aoResponder` sees the reply before it is checked and ends the resolve with
/// false; a failure runs `desfazer` with its message and is raised again. The reply, none when the resolve was ended.
std::optional<QString> resolverNoServidor(TF_eDoc& console, const DocumentoNoServidor& tipo, const QString& chave,
                                          const std::function<bool(const QString&)>& aoResponder,
                                          const std::function<void(const QString&)>& desfazer);

/// An authorised or cancelled document: its `SITUACAO` begins with "A" or "C".
bool situacaoAutorizadaOuCancelada(const TDataSet& documento);

/// Refuses, and ends the run, when a selected document is not `aceito`: the numbers (column `numero`) of those
/// refused go between `inicio` and `fim`, joined by ","; then refuses with `vazia` when nothing is selected.
void recusaSelecao(TDataSet& selecao, const QString& numero, const std::function<bool(const TDataSet&)>& aceito,
                   const QString& inicio, const QString& fim, const QString& vazia);

/// The e-mails of one document: "Configurando envio de email..." and "Carregando parâmetros...", then `enviar`; a
/// failure enables the console's buttons again and is logged in red. Without `logar` neither is logged.
void emailsDoDocumento(TF_eDoc& console, const std::function<void()>& enviar, bool logar = true);
