// The MDF-e tab's operations through the document server: the batch send and its consults, resolve, status and mode,
// cancellation, closing, e-mail, XML export and the DAMDFE preview, with the state changes that they write.
#pragma once

#include "fiscal/edoc/Tx2MDFe.h"

#include "frame/RetornoManager.h"

class TDataSet;
class TF_eDoc;
class TQuery;

class OperacoesMDFe {
public:
    explicit OperacoesMDFe(TF_eDoc& console) : console(console) {}

    /// "Envia": the ticked manifests in typing, as one batch.
    void Enviar(TQuery& selecao);
    /// "Resolve": each ticked manifest in processing, as the server now holds it.
    void Resolver(TQuery& selecao);
    /// The server's environment, mode and service status on the console; only while "Atualiza" is enabled.
    void AtualizarStatus();
    /// The server's mode for the description chosen: "NORMAL" or "CONTINGENCIA".
    void AlterarModo(const QString& modo);
    /// "Cancela": the checks, the confirmation and the dialog, then each ticked manifest.
    void Cancelar();
    /// "Encerra": after the confirmation, each ticked manifest is closed in its issuer's municipality.
    void Encerrar();
    /// "Reenvia Email": the XML and the DAMDFE of each ticked manifest to each invoicing address.
    void EnviarEmail();
    /// "Exporta XML": each ticked manifest's XML in the folder chosen.
    void ExportarXml();
    /// "Preview": the DAMDFEs of the ticked manifests that may be printed, joined in one PDF.
    void Preview();

    /// False after the warning when the selection may not go on: "E" to send, "R" to resolve.
    bool validarSituacaoMDFe(char operacao);
    /// The server's consult line of the key, read.
    TRetornoManager consultarMDFe(const QString& chave, double id);
    /// The state that the result says, and its XML; `resolvendo` also takes a manifest back to typing.
    void aplicarRetornoMDFe(const TRetornoManager& retorno, bool resolvendo);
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
    void resolverDocumentoMDFe(int id, const QString& chave, TRetornoManager& retorno);
    void lerStatusMDFe(QString retorno);
    /// The XML of the result, else the server's; an error reply never takes the place of one already stored.
    void gravarXmlMDFe(const TRetornoManager& retorno);
    void cancelarMDFe(int id);
    /// The reply's status code; any but "135" raises the reply's message.
    QString validaRetornoCancelamentoMDFe(const QString& retorno, int id);
    void encerrarMDFe(int id);
    void enviarEmailMDFe(const QString& chave, int id, const QString& numero);

    TF_eDoc& console;
    QString ultimoRetornoCancelamento;
};

/// The document-server console's MDF-e operations; the local console's go through its engine.
OperacoesMDFe ManifestosDoServidor(TF_eDoc& console);
