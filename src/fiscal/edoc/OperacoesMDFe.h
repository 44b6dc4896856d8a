// The MDF-e tab's operations through the document server: the batch send and its consults, resolve, status and mode,
// cancellation, closing, e-mail, XML export and the DAMDFE preview, with the state changes that they write.
#pragma once

#include "fiscal/edoc/Tx2MDFe.h"

#include "frame/RetornoManager.h"
#include "platform/core/Variant.h"

#include <functional>

class TDataSet;
class TF_eDoc;
class TF_eDoc_Nativo;
class TQuery;

class OperacoesMDFe {
public:
    /// The local console's manifests go through its engine, the other's through the document server.
    explicit OperacoesMDFe(TF_eDoc& console);

    /// The tab as it opens: the local console on "Normal", with the engine's status, environment and contingency box;
    /// the document server console with the server's status.
    void prepararAbaMDFe();
    /// The engine's contingency service in `lblScan`; the engine keeps the user's mode.
    void statusContingenciaMDFe();
    /// The local engine's service state in the normal mode, then in contingency, each in its label; the engine's mode
    /// is put back.
    void consultarStatusServicoMDFe();
    /// "Envia": the ticked manifests in typing, as one batch.
    void enviarMDFe(TQuery& selecao);
    /// "Resolve": each ticked manifest in processing, as the server now holds it.
    void resolverMDFe(TQuery& selecao);
    /// The server's environment, mode and service status on the console; only while "Atualiza" is enabled.
    void atualizarStatusMDFe();
    /// The server's mode for the description chosen: "NORMAL" or "CONTINGENCIA".
    void alterarModoMDFe(const QString& modo);
    /// "Cancela": the checks, the confirmation and the dialog, then each ticked manifest.
    void cancelarMDFeFacade();
    void verificaSelecaoCancelamentoMDFe(TQuery& selecao);
    void gerenciaCancelamentoMDFe(TQuery& selecao);
    /// "Encerra": after the confirmation, each ticked manifest is closed in its issuer's municipality.
    void encerrarFacade();
    void gerenciaEncerramentoMDFe(TQuery& selecao);
    /// "Reenvia Email": the XML and the DAMDFE of each ticked manifest to each invoicing address.
    void reenviarEmailMDFeFacade();
    void verificaSelecaoReenviarEmailMDFe(TQuery& selecao);
    /// After a send, the local console mails those authorised, silently.
    void gerenciaReenvioEmailsMDFe(TQuery& selecao, bool aposAutorizacao);
    /// "Inserir Condutor": a driver chosen among the employees added to each ticked authorised manifest, at the
    /// document server on both consoles, and recorded with the manifest's drivers.
    void inserirCondutorMDFe();
    /// The code of the employee chosen among the drivers, or Null.
    static Variant pesquisarCondutor();
    /// "Exporta XML": each ticked manifest's XML in the folder chosen.
    void exportarXmlMDFeFacade();
    void verificaSelecaoExportaXMLMDFe(TQuery& selecao);
    /// The server's XML of the key, or the one stored for the local console, as pasta/<key>.xml.
    void exportarXMLMDFe(const QString& chave, const QString& pasta, const QString& guardado);
    /// "Preview": the DAMDFEs of the ticked manifests that may be printed, joined in one PDF.
    void previewMDFe();
    /// "Imprime": the DAMDFE of each ticked manifest that may be printed, on the server's printer of the user's
    /// choice or the engine's default one.
    void imprimirMDFe();

    /// False after the warning when the selection may not go on: "E" to send, "R" to resolve.
    bool validarSituacaoMDFe(char operacao);
    /// The server's consult line of the key, read.
    TRetornoManager consultarMDFe(const QString& chave, double id);
    /// The state that the result says, and its XML; `resolvendo` also takes a manifest back to typing.
    /// A reply that is no proof of the manifest (RecusaDaResposta) changes nothing and comes back in processing with
    /// its refusal.
    void aplicarRetornoMDFe(TRetornoManager& retorno, bool resolvendo);
    void exibirRetornoMDFe(const TRetornoManager& retorno);
    /// The MDF-e grid reopened, with the processed manifests ticked again.
    void remarcarSelecaoMDFe(TDataSet& processados);

    void setarFormaEmissaoMDFe(TMDFe& mdfe);
    void setarSituacaoMDFeProcessamento(int id);
    void setarSituacaoMDFeAutorizado(const TRetornoManager& retorno);
    void setarSituacaoMDFeEncerrado(const TRetornoManager& retorno);
    void setarSituacaoMDFeDigitacao(int id);
    void setarSituacaoMDFeDenegado(int id);
    void setarSituacaoMDFeCancelado(int id, const QString& chave);
    /// The server's cancellation document of the key, empty when it has none.
    QString obterXmlCancelamentoMDFe(const QString& chave);
    void descartarMDFe(const QString& chave);

private:
    void enviarLoteMDFe(TQuery& selecao, TRetornoManager& retorno);
    /// One manifest at a time, in the grid's order: converted, signed and sent by the engine.
    void enviarLoteMDFeLocal(TQuery& selecao, TRetornoManager& retorno);
    /// One batch number for a whole send.
    static double proximoLoteMDFe();
    void enviarEmailMDFeLocal(TDataSet& mdfe, bool logar);
    /// The engine's DAMDFE of a stored XML, as a PDF in the temporary folder.
    QString damdfeLocal(const QString& chave, const QString& xml);
    /// Runs the operation for each manifest of the selection and ticks them again; an error stops the run and is
    /// logged in red.
    void paraCadaSelecionado(TQuery& selecao, const std::function<void(int)>& operacao);
    void resolverDocumentoMDFe(int id, const QString& chave, TRetornoManager& retorno);
    void lerStatusMDFe(QString retorno);
    /// The XML of the result, else the server's; an error reply never takes the place of one already stored.
    void gravarXmlMDFe(const TRetornoManager& retorno);
    void cancelarMDFe(int id);
    /// The reply's status code; any but "135" raises the reply's message.
    QString validaRetornoCancelamentoMDFe(const QString& retorno, int id);
    /// The authority's acceptance stored in the cancellation's transaction, with its registration time when known.
    QString registrarCancelamento(const QString& protocolo, const QString& codigo, const QString& mensagem, int id,
                                  const QString& data);
    void encerrarMDFe(int id);
    /// The driver's event at the server and his row, for each manifest of the selection, each in a transaction.
    void adicionarCondutor(TQuery& selecao, const TDataSet& condutor);
    void enviarEmailMDFe(const QString& chave, int id, const QString& numero);

    TF_eDoc& console;
    TF_eDoc_Nativo* nativo;
    QString ultimoRetornoCancelamento;
};
