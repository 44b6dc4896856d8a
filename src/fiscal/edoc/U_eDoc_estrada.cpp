/*
 * Runs the steps that every send and resolve of notes shares, while the virtual methods of
 * EstradaComum supply how the authority is reached. Control goes from the selection's checks to
 * the road's batch or receipt, and then to the payment and refresh steps around it. A note's state
 * lives in the database and is written there by small statements, mostly through Banco, so the
 * order of these calls decides what a failure leaves behind. A reply is tested against its
 * document before processarRetornoNFe writes anything from it.
 */
#include "fiscal/edoc/U_eDoc_estrada.h"

#include "fiscal/edoc/BoletosAposEnvio.h"
#include "fiscal/edoc/IntegracoesPagamento.h"
#include "fiscal/edoc/IntegracoesRomaneio.h"
#include "fiscal/edoc/Tx2NFe.h"
#include "fiscal/edoc/U_eDoc.sql.h"
#include "platform/core/Text.h"

using sql = U_eDoc_sql;

namespace {} // namespace

// The number of rows changed is not looked at, so a statement that matches no row ends like one
// that worked. A step that must know the difference runs ExecSQL itself, as voltarNFeDigitacao
// does.
void Banco(const SqlText& comando, const NamedValues& valores, const QString& falha)
{
    try {
        TQuery(comando).ExecSQL(valores);
    } catch (const std::exception& erro) {
        throw Exception(falha + QString::fromUtf8(erro.what()));
    }
}

void voltarNFeDigitacao(int id, const QString& resposta)
{
    try {
        // The row count is the answer here: above zero the note is back in typing, while zero
        // leads to the query below, which finds out why nothing changed.
        if (TQuery(sql::SetaDigitacao).ExecSQL({{"ID", id}}) > 0)
            return;
    } catch (const std::exception& erro) {
        throw Exception("Problemas ao setar a NFe em digitação\r" + QString::fromUtf8(erro.what()));
    }
    TQuery nota(sql::ProtocoloAutorizacao);
    nota.Reopen({{"ID", id}});
    // No row means there is no protocol to report, so the call ends quietly although no note was
    // changed.
    if (nota.IsEmpty())
        return;
    // Raised outside the try above, so the refusal reaches the user without the "Problemas ao
    // setar" text in front of it.
    Raise("Atenção! A NFe " + nota["NUMERO_DOCUMENTO"].AsString() + " tem o protocolo de autorização " +
          nota["NUMERO_PROTOCOLO"].AsString() +
          " e não volta para Digitação sem que seu cancelamento ou denegação seja registrado." +
          (resposta.isEmpty() ? QString() : "\rRetorno da SEFAZ: " + resposta));
}

QString Texto(const std::exception& erro)
{
    return QString::fromUtf8(erro.what());
}

void EstradaComum::Enviar(TQuery& selecao)
{
    if (!validarSelecaoNFe(selecao, 'E'))
        return;
    // Refused before the log is cleared and before the steps that follow a send: with nothing sent, the boletos,
    // the pallet voucher and the trip monitoring would act on notes still in typing.
    if (console.TabSheetOrdemCompra.IsCurrent() && selecaoMisturaEntradaESaida()) {
        ShowError("Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!");
        return;
    }
    console.RichProgresso.Clear();
    try {
        // The tab is read once, so the payment steps before and after the batch are either all
        // taken or all skipped.
        const bool romaneio = console.TabSheetRomaneio.IsCurrent();
        if (romaneio) {
            // Only an exception stops the send here, and it does so before the road is given the
            // batch.
            validarPreAutorizacaoSupplierPay(console);
            validarVendasCartao(console);
        }
        enviarLoteNFe(selecao);
        if (romaneio) {
            enviarFaturamentoSupplierPay(console);
            solicitarBoletosSupplierPay(console);
            capturarVendasCartao(console);
        }
        console.exibirLog({});
        gerarBoletosAposEnvio(console, selecao);
        console.visualizarValePallet(selecao);
        console.atualizarSelecao(selecao);
        if (console.utilizaSistemaMonitoramento)
            enviarXMLViagemRomaneios(console);
        if (console.utilizaIntegracaoSafeTrace)
            enviarRomaneiosSafeTrace(console);
        // There may be no active data set. The pointer is tested first, and the company is read
        // only when it is set.
        if (TQuery* ativo = console.dataSetAtivo();
            ativo && utilizaMonitoramentoIntegracao((*ativo)["CODIGO_EMPRESA"].AsInteger()))
            enviarMonitoramentoViagem(console);
    } catch (const EAbort&) {
        // An abort goes on to the caller with neither a refresh nor a red line in the log.
        throw;
    } catch (const std::exception& erro) {
        // The failure may come from a step after the batch, when notes have already changed state,
        // so the selection is refreshed before the error is told. A red message here does not mean
        // that nothing was sent.
        console.atualizarSelecao(selecao);
        console.exibirLog({}, Color::Red);
        console.exibirLog(Texto(erro), Color::Red);
    }
}

void EstradaComum::Resolver(TQuery& selecao)
{
    console.RichProgresso.Clear();
    const short forma = console.formaEmissaoAtual().codigo;
    // Forms 1 and 3 both pass; any other form ends here, with the log already cleared.
    if (forma != 1 && forma != 3) {
        Warn("Atenção! Somente é possível utilizar o Resolve no modo Normal!");
        return;
    }
    try {
        // When the road settles the selection by receipt, both the checks and the loop over the
        // notes are skipped, but the refresh and the payment steps below still run.
        if (!resolverPorRecibo(selecao)) {
            // A refused selection ends the resolve: nothing was resolved, so there is nothing to tell.
            if (!validarSelecaoNFe(selecao, 'R'))
                return;
            for (TDataSet& nota : selecao) {
                if (IsBlank(nota["CHAVE_ACESSO"].AsString())) {
                    console.exibirLog("Resolvendo NFe...");
                    // An exception from this call leaves the loop, so the notes after it are not
                    // resolved in this run.
                    setarSituacaoNFeDigitacao(nota["ID_NOTA_FISCAL"].AsInteger());
                    console.exibirLog("NFe Resolvida!!");
                } else {
                    resolverNota(nota);
                }
                console.exibirLog({});
            }
        }
        // The payment services hear of the notes that the resolve authorised or cancelled.
        console.atualizarSelecao(selecao);
        // Unlike in Enviar, these steps do not depend on the current tab.
        enviarFaturamentoSupplierPay(console);
        solicitarBoletosSupplierPay(console);
        capturarVendasCartao(console);
        for (TDataSet& nota : selecao)
            cancelarFaturamentoSupplierPay(console, nota["ID_NOTA_FISCAL"].AsInteger());
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        // The grid shows what the resolve did up to its failure.
        try {
            console.atualizarSelecao(selecao);
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception&) {
        }
        // Reached even when the refresh fails, because the inner handler drops that second error;
        // the one that ended the resolve is the one logged.
        console.exibirLog(Texto(erro), Color::Red);
    }
}

bool validarSelecaoNFe(TF_eDoc& console, TQuery& selecao, char operacao)
{
    // Tests that end the check return false at once; the others clear this flag and go on. An
    // empty selection sent in contingency without a reason therefore gives two warnings, one for
    // each.
    bool valida = true;
    if (selecao.IsEmpty()) {
        Warn("Atenção! Selecione uma nota para prosseguir! ");
        valida = false;
    }
    // 50 notes pass and 51 are refused, before any note is looked at singly.
    if (operacao == 'E' && selecao.RecordCount() > 50) {
        Warn("Atenção! Envio não permitido, selecione no máximo 50 NFe´s");
        return false;
    }
    // Before any note enters processing: a company on another layout gets no note sent at all.
    if (operacao == 'E' && !selecao.IsEmpty())
        if (const QString recusa = leiauteNFeRecusado(selecao["ID_NOTA_FISCAL"].AsInteger()); !recusa.isEmpty()) {
            Warn(recusa);
            return false;
        }
    if (operacao == 'E')
        for (TDataSet& linha : selecao)
            if (const QString recusa = notaEntradaRecusada(linha["ID_NOTA_FISCAL"].AsInteger()); !recusa.isEmpty()) {
                Warn(recusa);
                return false;
            }
    // Each failed test is told, and the next is made all the same. The selection was read from the same notes a
    // moment ago, with their situations, so it is asked here rather than the notes again.
    const QString esperada = operacao == 'E' ? "D" : "P";
    // The loop stops at the first note in the wrong state, so ten such notes give one warning.
    for (TDataSet& linha : selecao)
        if (linha["SITUACAO"].AsString() != esperada) {
            Warn(operacao == 'E'
                     ? "Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso "
                       "tenha NFe em Processamento."
                     : "Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o botão "
                       "enviar caso tenha NFe em Digitação.");
            valida = false;
            break;
        }
    if (operacao == 'E' && console.formaEmissaoAtual().codigo != 1 &&
        console.motivoContingencia().trimmed().isEmpty()) {
        Warn("Atenção! Informe o motivo da Contingência para prosseguir! ");
        valida = false;
    }
    return valida;
}

bool EstradaComum::validarSelecaoNFe(TQuery& selecao, char operacao)
{
    // The leading :: is required: the member of the same name hides the free function, and the
    // call with three arguments would not compile without it.
    return ::validarSelecaoNFe(console, selecao, operacao);
}

ContextoTx2 EstradaComum::contexto()
{
    // The log function captures this object, so the context must not outlive the road that made
    // it.
    return {.ambiente = console.lblAmbiente.Caption(),
            .impressora = impressoraTx2(),
            .log = [this](const QString& texto) { console.exibirLog(texto); },
            .ambienteServidor = ambienteServidor()};
}

NotasDoLote EstradaComum::montarLoteNFe(TQuery& selecao, QStringList& lote)
{
    const TFormaEmissao forma = console.formaEmissaoAtual();
    NotasDoLote notas;
    for (TDataSet& linha : selecao) {
        TNFe nota;
        nota.id_nota = linha["ID_NOTA_FISCAL"].AsInteger();
        // Only a note stored with form 1 takes the mode in use. With the console in form 3, a note
        // at 1 becomes 3; with the console back in form 1, a note at 3 stays at 3.
        if (linha["FORMA_EMISSAO"].AsInteger() == 1) {
            nota.descricaoFormaEmissao = forma.descricao;
            setarFormaEmissao(nota.id_nota, forma.codigo);
        }
        // A failure at this note or a later one ends the batch, but this method does not put the
        // notes already moved to processing back in typing.
        setarSituacaoNFeProcessamento(nota.id_nota);
        validarRegraTransportadora(nota.id_nota);
        // The database numbered the note as it entered processing.
        console.atualizarNumeroDocumento(linha);
        gerarTx2NFe(nota, contexto());
        // The key is read only now, after the row was refreshed. Read earlier it could still be
        // blank, and since the map holds one entry per key, notes with blank keys would replace
        // one another.
        notas.insert(linha["CHAVE_ACESSO"].AsString(), nota.id_nota);
        lote << QStringList(nota.NFe);
        console.exibirLog("NFe " + linha["NUMERO_DOCUMENTO"].AsString() + " adicionado ao lote.");
    }
    return notas;
}

QString recusaDoRetorno(const TRetornoManager& r, const SqlText& prova)
{
    // The protocol is trimmed before the search, so padding in the reply does not hide another
    // document that carries the same one. An OUTROS of 1 is enough to pass true below.
    auto documento = CriaQuery(prova, {{"ID", r.id_documento}, {"PROTOCOLO", Trim(r.protocolo)}});
    return RecusaDaResposta(
        r, {.chave = documento["CHAVE_ACESSO"].AsString(), .emissao = documento["DATA_EMISSAO"].AsDateTime()},
        documento["OUTROS"].AsInteger() > 0);
}

QString recusaDoRetornoNFe(const TRetornoManager& r)
{
    return recusaDoRetorno(r, sql::ProvaNota);
}

bool recusarRetorno(TRetornoManager& retorno, const SqlText& prova)
{
    const QString recusa = recusaDoRetorno(retorno, prova);
    if (recusa.isEmpty())
        return false;
    // The caller's reply is changed in place, so whatever shows it later prints the refusal. One
    // that came as "A" leaves as "P", which exibirRetornoNFe writes in red with its code, unless
    // its form is one of the contingencies listed there.
    retorno.recusa = recusa;
    retorno.descricaoRetorno = recusa;
    retorno.situacao = "P";
    return true;
}

void EstradaComum::processarRetornoNFe(TRetornoManager& retorno, bool reenviar)
{
    const int id = static_cast<int>(retorno.id_documento);
    // A reply that is no proof of this very note changes nothing of it; it is shown, and a resolve asks again.
    if (recusarRetorno(retorno, sql::ProvaNota))
        return;
    // A state other than the five tested here writes nothing.
    if (retorno.situacao == "A") {
        // The database step comes first: if it throws, the road's own step for an authorised note
        // does not run.
        setarSituacaoNFeAutorizada(retorno);
        aposAutorizada(retorno);
    } else if (retorno.situacao == "G") {
        setarSituacaoNFeDenegada(id);
    } else if (retorno.situacao == "C") {
        console.setarSituacaoNFeCancelada(id, retorno.protocoloCancelamento, retorno.dataCancelamento,
                                          xmlCancelamento(retorno));
    } else if (retorno.situacao == "P") {
        setarSituacaoNFeProcessamento(id);
        validarRegraTransportadora(id);
        // A caller that passes false for reenviar gets the state written without another send,
        // which keeps a re-send from leading to the next.
        if (retorno.EPEC && reenviar)
            reenviarEPEC(retorno);
    } else if (retorno.situacao == "D") {
        // A note that holds its authorisation is refused here, before the road forgets it.
        voltarNFeDigitacao(id, "Código " + retorno.codigoRetorno.trimmed() + "  " + retorno.descricaoRetorno);
        antesDeDigitacao(retorno);
        // Form 1 makes the note ready for any mode: montarLoteNFe gives the form in use only to
        // notes stored with 1.
        setarFormaEmissao(id, 1);
    }
}

void exibirRetornoNFe(TF_eDoc& console, const TRetornoManager& r, const QString& rotulo)
{
    const QString inicio = rotulo + ": " + r.numero_documento + " : ";
    const QString comCodigo = inicio + "Código " + r.codigoRetorno.trimmed() + "  " + r.descricaoRetorno;
    static const QStringList contingencias = {"FS-DA", "DPEC", "SCAN", "EPEC"};
    // "P" appears in both tests, so the contingency case has to come first to be shown in green.
    if ((r.situacao == "P" && contingencias.contains(r.descricaoFormaEmissao)) || r.situacao == "C" ||
        r.situacao == "A")
        console.exibirLog(inicio + r.descricaoRetorno, Color::Green);
    else if (r.situacao == "P" || r.situacao == "D" || r.situacao == "G")
        console.exibirLog(comCodigo, Color::Red);
    else
        console.exibirLog(comCodigo);
}

void EstradaComum::exibirRetorno(const TRetornoManager& r, const QString& rotulo)
{
    exibirRetornoNFe(console, r, rotulo);
}

void EstradaComum::setarSituacaoNFeProcessamento(int id)
{
    Banco(sql::SetaProcessamento, {{"USUARIO", UsuarioBanco().trimmed()}, {"ID", id}},
          "Problemas ao setar a NFe em processamento\r");
}

void EstradaComum::setarSituacaoNFeAutorizada(const TRetornoManager& retorno)
{
    // A reply in any other state is ignored without an error.
    if (retorno.situacao != "A")
        return;
    Banco(sql::SetaAutorizada,
          {{"DATA", retorno.dataAutorizacao},
           {"PROTOCOLO", retorno.protocolo},
           {"ID", static_cast<int>(retorno.id_documento)}},
          "Problemas ao setar a NFe para Autorizada\r");
}

void EstradaComum::setarSituacaoNFeDigitacao(int id)
{
    // No reply is passed on, so a refusal from here carries no line about the SEFAZ's answer.
    voltarNFeDigitacao(id);
}

void EstradaComum::setarSituacaoNFeDenegada(int id)
{
    Banco(sql::Denegar, {{"ID", id}}, "Problemas ao setar a situação da NFe para Denegada!\r");
}

void EstradaComum::setarFormaEmissao(int id, int forma)
{
    // The reason is whatever the console holds at the moment of the call, and it is written along
    // with any form, 1 included.
    Banco(sql::SetaFormaEmissao, {{"ID", id}, {"FORMA", forma}, {"JUSTIFICATIVA", console.motivoContingencia()}},
          "Problemas ao setar a forma de Emissão para Contingência! ");
}

void EstradaComum::validarRegraTransportadora(int id)
{
    Banco(sql::RegraTransportadora, {{"ID", id}}, "Problemas na Validação\r");
}

void EstradaComum::gravarReciboNFe(int id, const QString& recibo)
{
    Banco(sql::GravaRecibo, {{"RECIBO", recibo}, {"ID", id}}, "Problemas ao setar o recibo na NFe! \r");
}

void EstradaComum::gravarXmlNFe(int id, const QString& xml)
{
    Banco(sql::GravaXml, {{"XML", xml}, {"ID", id}}, "Problemas ao setar o XML na NFe!\r");
}

QString EstradaComum::xmlGravado(int id)
{
    return SelectValue(sql::XmlGravado, {{"ID", id}}).AsString();
}
