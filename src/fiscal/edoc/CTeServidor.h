// The CT-e of the CT-e and trip tabs through the document server: the send, in one batch for the layouts before 4.00
// and one CT-e a request for 4.00, the resolve, the service's status and mode, and every answer applied to the CT-e.
#pragma once

#include "fiscal/edoc/Tx2CTe.h"

#include "frame/RetornoManager.h"
#include "platform/core/Variant.h"

#include <functional>

class TDataSet;
class TF_eDoc;
class TQuery;

class OperacoesCTe {
public:
    virtual ~OperacoesCTe() = default;
    /// "Envia" of the ticked CT-e.
    virtual void gerenciaEnvioCTe(TQuery& selecao) = 0;
    /// "Resolve" of the ticked CT-e still in processing.
    virtual void gerenciaResolveCTe(TQuery& selecao) = 0;
    /// "Atualiza": the status of the service.
    virtual void consultarStatusCTe() = 0;
    /// The mode chosen in the combo, by its description ("Normal", "FS-DA", "SVC-RS", "SVC-SP").
    virtual void alterarModoCTe(const QString& descricao) = 0;
    /// "Cancela" of the ticked authorised CT-e, with the cancellation dialog's justification.
    virtual void confirmarCancelamentoCTe(TQuery& selecao) = 0;
    /// "Reenvia Email" of the ticked authorised or cancelled CT-e, to each invoicing address of their takers.
    virtual void ReenviarEmail(TQuery& selecao) = 0;
    /// "Exporta XML" of the ticked authorised or cancelled CT-e, into a folder that the user chooses.
    virtual void ExportarXml(TQuery& selecao) = 0;
    /// The CT-e's DACTE (a row of `Q_CTeSelecionado`) on the printer; false when it was only shown, for want of one.
    virtual bool imprimirDacte(const TDataSet& cte) = 0;
    /// The CT-e's DACTE as a PDF file.
    virtual void dactePdf(const TDataSet& cte, const QString& arquivo) = 0;
};

class CTeServidor : public OperacoesCTe {
public:
    explicit CTeServidor(TF_eDoc& console) : console(console) {}

    void gerenciaEnvioCTe(TQuery& selecao) override;
    void gerenciaResolveCTe(TQuery& selecao) override;
    void consultarStatusCTe() override;
    void alterarModoCTe(const QString& descricao) override;
    void confirmarCancelamentoCTe(TQuery& selecao) override;
    void ReenviarEmail(TQuery& selecao) override;
    void ExportarXml(TQuery& selecao) override;
    /// The server's print, on its default printer: the CT-e print names none.
    bool imprimirDacte(const TDataSet& cte) override;
    void dactePdf(const TDataSet& cte, const QString& arquivo) override;

    /// Refuses, and ends the run, unless every CT-e is authorised or cancelled; the refused ones' numbers go between
    /// `inicio` and `fim`.
    static void verificaSelecaoAutorizadaOuCancelada(TQuery& selecao, const QString& inicio, const QString& fim);
    static void verificaSelecaoReenviarEmailCTe(TQuery& selecao);
    static void verificaSelecaoExportaXMLCTe(TQuery& selecao);
    /// `aposAutorizacao`: right after a send, for the authorised CT-e only and without log lines.
    virtual void gerenciaReenvioEmailsCte(TQuery& selecao, bool aposAutorizacao = false);
    void enviarEmailCTe(const QString& chave, const QString& destinatario, const QString& numero,
                        const Variant& id_entidade);
    /// The CT-e's XML saved as pasta/<key>.xml; `guardado` is the XML that the CT-e stores.
    void exportarXmlCTe(const QString& chave, const QString& pasta, const QString& guardado);

    /// "E" for a send, "R" for a resolve; each refusal is shown, and false ends the operation.
    bool validarSelecaoCTe(char operacao);
    TRetornoManager enviarCTe(TQuery& selecao);
    /// Writes an answer to the CT-e, by its state; during a resolve a CT-e found in typing leaves the server. A reply
    /// that is no proof of the CT-e (RecusaDaResposta) changes nothing and comes back in processing with its refusal.
    void atualizarSituacaoCTe(TRetornoManager& retorno, bool resolvendo);
    /// The authorised XML of the answer, or the server's; an error reply never replaces an XML already stored.
    void gravarXmlCTe(const TRetornoManager& retorno);
    void exibirResultadoCTe(const TRetornoManager& retorno);
    virtual TRetornoManager consultarCTe(const QString& chave, double id);
    virtual QString consultarXmlCancelamentoCTe(const QString& chave);
    void descartarCTe(const QString& chave);
    TRetornoManager resolverCTe(int id, const QString& chave);
    void validarStatusCTe(QString texto);
    /// Ticks the processed CT-e again in the grid of their own tab, found by their ids.
    void reselecionarCTe(TQuery& selecao);

    /// Refuses, and ends the run, unless every CT-e of the selection is authorised.
    void verificaSelecaoCancelamentoCTe(TQuery& selecao);
    /// One CT-e: the database's cancellation and the server's, in one transaction kept only when the server confirms;
    /// a CT-e issued outside the system is cancelled in the database alone.
    void cancelarCTe(int id_cte);
    /// Records a confirmed cancellation and gives the status code; any other code raises the server's reason.
    QString validaRetornoCancelamentoCTe(const QString& retorno, int id_cte);
    /// The reason of the last refused cancellation.
    QString erroCancelamento;

    void setarFormaEmissaoCTe(TCTe& cte);
    void setarSituacaoCTeProcessamento(int id);
    void setarSituacaoCTeAutorizado(const TRetornoManager& retorno);
    void setarSituacaoCTeDigitacao(int id);
    void setarSituacaoCTeDenegado(int id);
    /// With `tipo` "R" the database's cancellation of the CT-e follows. The event and its moment are asked of the way
    /// to the authority, or given; an empty event keeps the one stored.
    void setarSituacaoCTeCancelado(int id, const QString& chave, const QString& tipo);
    void setarSituacaoCTeCancelado(int id, const QString& chave, const QString& tipo, const QString& xml,
                                   const QString& data);
    /// The accepted cancellation's protocol recorded on the CT-e; a code other than 101 and 135 raises the message.
    void registrarCancelamentoCTe(const QString& protocolo, const QString& codigo, const QString& mensagem, int id_cte);

protected:
    /// The insurer's run on the selection after a send, a resolve or a cancellation.
    void averbar(TQuery& selecao);
    /// The document server's status is consulted before the insurer's run and before a confirmed cancellation; the
    /// engine's console has no such steps.
    virtual bool consultaStatusDoServidor() const { return true; }
    /// The order of the vehicles in the CT-e's text.
    virtual OrdemVeiculos ordemVeiculos() const { return OrdemVeiculos::ReboquesPrimeiro; }
    /// Asks the authority's way to cancel the CT-e of `cte` (a row of `Q_CancelamentoCTe`) and records its answer;
    /// false when the refusal was only logged. A way that hands the event and its moment back at once puts them in
    /// `xml` and `data`.
    virtual bool enviarCancelamentoCTe(const TDataSet& cte, QString& xml, QString& data);
    /// The event and the moment of a cancellation committed, where the way keeps them: the server's are read from it.
    virtual void lerEventoCancelamentoCTe(const QString& chave, double id_cte, QString& xml, QString& data);
    /// Runs an operation on the selection; its failure ticks the selection again and is logged in red.
    void naSelecao(TQuery& selecao, const std::function<void()>& operacao);
    /// The authorised XML that the way to the authority keeps of a CT-e whose answer brought none.
    virtual QString xmlGuardado(const QString& chave);
    /// The XML that an export saves: the document server's copy; the engine's console keeps its own.
    virtual QString xmlParaExportacao(const QString& chave, const QString& guardado);
    /// The ticked CT-e of the grid of the tab shown, in its order, each found in the selection by its id. `enviar`
    /// gets the CT-e and its text, "Formato=tx2" and, when the CT-e passed its checks and entered processing, its
    /// lines: without those meant for the document server when the text goes to the engine.
    void paraCadaMarcado(TQuery& selecao, bool paraMotor,
                         const std::function<void(TCTe&, const QString& numero, const TStringList& texto)>& enviar);

private:
    /// The CT-e's text, after its emission form and its entering processing.
    void prepararCTe(TCTe& cte);
    void enviarLote(TQuery& selecao, TRetornoManager& retorno);
    void enviarUmPorUm(TQuery& selecao, TRetornoManager& retorno);
    LogCTe log();

    TF_eDoc& console;
};

/// Ticks the CT-e of the selection again in the grid of their own tab, read again and found by their ids.
void reselecionarCTe(TF_eDoc& console, TQuery& selecao);
/// `documento_emitido_fora_sistema` of the CT-e's category, 0 without one.
int documentoEmitidoForaSistema(int id_cte);
/// A receivable title of the CT-e was received, in whole or in part.
bool possuiTituloRecebido(int id_cte);
