// What both roads to the authority share: the send and resolve frames, the notes' database steps, and the application
// of a note's result; each road adds how it reaches the authority and what it does there on a result.
#pragma once

#include "fiscal/edoc/Tx2NFe.h"
#include "fiscal/edoc/U_eDoc.h"

#include <QMap>

/// One committed step of a document's state; its failure carries the step's text before the database's.
void Banco(const SqlText& comando, const NamedValues& valores, const QString& falha);
/// Puts a note back in typing. A note that holds the authority's authorisation is refused, with the authority's
/// `resposta` when one sent it back: it returns to typing only through its cancellation or denial.
void voltarNFeDigitacao(int id, const QString& resposta = {});
/// An error's message.
QString Texto(const std::exception& erro);

/// The checks of a send ('E') or a resolve ('R') of notes, NF-e or NFS-e: a note ticked, at most 50 to send, each in
/// typing to send or in processing to resolve, a contingency's reason to send outside the normal form. False after the
/// warning.
bool validarSelecaoNFe(TF_eDoc& console, TQuery& selecao, char operacao);
/// The log line of a note's result: green when authorised, cancelled or held in a contingency, red with its code when
/// held otherwise, rejected or denied, black with its code for any other state.
void exibirRetornoNFe(TF_eDoc& console, const TRetornoManager& retorno, const QString& rotulo);

/// Why the reply proves nothing of the document that it is applied to (RecusaDaResposta), as the query `prova` gives
/// the document by :ID and :PROTOCOLO: its CHAVE_ACESSO, DATA_EMISSAO, and OUTROS, the documents that already carry the
/// reply's protocol. Empty when it proves.
QString recusaDoRetorno(const TRetornoManager& retorno, const SqlText& prova);
/// The same for a note.
QString recusaDoRetornoNFe(const TRetornoManager& retorno);
/// A reply that `recusaDoRetorno` refuses comes back in processing with the refusal as its reason, and true: nothing of
/// its document may change.
bool recusarRetorno(TRetornoManager& retorno, const SqlText& prova);

/// The keys of a batch's notes, by which their answers are found; the database gives a note its key as it enters
/// processing, after the selection was read.
using NotasDoLote = QMap<QString, int>;

class EstradaComum : public EstradaNFe {
public:
    explicit EstradaComum(TF_eDoc& console) : console(console) {}

    /// "Envia": the selection's checks, the batch, and every failure in red; the notes already in processing stay
    /// there for a resolve.
    void Enviar(TQuery& selecao) final;
    /// "Resolve": only in the normal form, only notes in processing; a note without key goes back to typing.
    void Resolver(TQuery& selecao) final;

protected:
    virtual void enviarLoteNFe(TQuery& selecao) = 0;
    /// A road may settle the selection at once (a batch's receipt); true when it did.
    virtual bool resolverPorRecibo(TQuery&) { return false; }
    /// One note with its key; its failure is logged in red and the next note is resolved.
    virtual void resolverNota(TDataSet& nota) = 0;

    /// What the road does on the authority's side with a result, before or after the database step.
    virtual void aposAutorizada(const TRetornoManager&) {}
    virtual void antesDeDigitacao(const TRetornoManager&) {}
    virtual void reenviarEPEC(const TRetornoManager& retorno) = 0;
    /// The printer of the user's preference that the TX2 names, or none.
    virtual QString impressoraTx2() = 0;
    /// The cancellation's XML of a note found cancelled.
    virtual QString xmlCancelamento(const TRetornoManager& retorno) = 0;
    /// Where the payments of a note find the environment that the console does not show; none for the engine, whose
    /// environment the console always shows.
    virtual std::function<QString()> ambienteServidor() { return {}; }

    /// "E" for a send, "R" for a resolve.
    bool validarSelecaoNFe(TQuery& selecao, char operacao);
    /// Each note leaves typing in the form of the mode in use, enters processing, passes the carrier rule and adds
    /// its TX2 lines to the batch.
    NotasDoLote montarLoteNFe(TQuery& selecao, QStringList& lote);
    ContextoTx2 contexto();

    /// Writes a result to the database, by its state; `reenviarEPEC` allows the one immediate re-send of a
    /// registered EPEC.
    void processarRetornoNFe(TRetornoManager& retorno, bool reenviarEPEC);
    void exibirRetorno(const TRetornoManager& retorno, const QString& rotulo);

    void setarSituacaoNFeProcessamento(int id);
    void setarSituacaoNFeAutorizada(const TRetornoManager& retorno);
    void setarSituacaoNFeDigitacao(int id);
    void setarSituacaoNFeDenegada(int id);
    void setarFormaEmissao(int id, int forma);
    void validarRegraTransportadora(int id);
    void gravarReciboNFe(int id, const QString& recibo);
    /// Not committed by itself.
    void gravarXmlNFe(int id, const QString& xml);
    /// The note's stored XML, empty when it has none.
    static QString xmlGravado(int id);

    TF_eDoc& console;
};

std::unique_ptr<EstradaNFe> criarEstradaServidor(TF_eDoc& console);
std::unique_ptr<EstradaNFe> criarEstradaMotor(TF_eDoc_Nativo& console, TKitNFe& kit);
