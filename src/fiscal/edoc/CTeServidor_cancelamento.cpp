// The cancellation of authorised CT-e, the same on both consoles but for the request that reaches the authority.
#include "fiscal/edoc/CTeServidor.h"

#include "fiscal/edoc/CTeServidor.sql.h"

#include "fiscal/edoc/CancelamentoNFe.h"
#include "fiscal/edoc/DocumentoServidor.h"
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDocCancelamento.h"
#include "fiscal/edoc/U_eDoc_estrada.h"
#include "frame/Consultas.h"
#include "frame/U_TALVO.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Errors.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"

#include <QScopeGuard>

#include <exception>

using sql = CTeServidor_sql;

void CTeServidor::verificaSelecaoCancelamentoCTe(TQuery& selecao)
{
    QStringList naoAutorizados;
    int scan = 0;
    for (TDataSet& cte : CriaQuery(sql::Q_SelecaoCancelamentoCTe)) {
        if (cte["SITUACAO"].AsString() != "A")
            naoAutorizados << cte["NUMERO_DOCUMENTO"].AsString();
        scan += cte["FORMA_EMISSAO"].AsInteger() == 3;
    }
    if (!naoAutorizados.isEmpty())
        Refuse("Não é permitido o cancelamento da(s) CTe(s) " + naoAutorizados.join(',') +
               " pois somente é permitido o cancelamento de CTe Autorizadas! ");
    if (selecao.IsEmpty())
        Refuse("Atenção! Selecione uma CTe para prosseguir! ");
    // Form 3 is the old SCAN form, and the local engines' NFF: such a CT-e is cancelled in that mode only.
    if (console.formaEmissaoAtualCTe().codigo != 3 && scan > 0)
        Refuse("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe selecionada transmitida "
               "em Contigência SCAN ");
}

void CTeServidor::confirmarCancelamentoCTe(TQuery& selecao)
{
    verificaSelecaoCancelamentoCTe(selecao);
    if (!Confirm("Deseja realmente Cancelar esta(s) CTe(s)?"))
        return;
    const auto fim = qScopeGuard([this] { console.habilitarBotoes(true, false); });
    try {
        std::exception_ptr falha;
        {
            ScopedForm<TF_eDocCancelamento> dialogo(F_eDocCancelamento.Create(console, console));
            dialogo->validaReimpressao("0");
            console.RichProgresso.Clear();
            DadosCancelamentoNFe = {};
            console.habilitarBotoes(false, false);
            console.Q_ParametrosVendas.Reopen({{"CODIGO_EMPRESA", console.Q_Parametros["CODIGO_EMPRESA"]}});
            dialogo->MemoJustificativaCancelamento.Clear();
            dialogo->ShowModal();
            try {
                if (DadosCancelamentoNFe.confirmado) {
                    // As in the send, the status is asked only while "Atualiza" is enabled.
                    if (consultaStatusDoServidor())
                        consultarStatusCTe();
                    for (TDataSet& cte : selecao)
                        cancelarCTe(cte["ID_CTE"].AsInteger());
                    reselecionarCTe(selecao);
                }
            } catch (...) {
                falha = std::current_exception();
            }
        }
        // Also after a refused or failed cancellation: what was cancelled before it is withdrawn from the insurer.
        averbar(selecao);
        if (falha)
            std::rethrow_exception(falha);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        reselecionarCTe(selecao);
        console.exibirLog(" ", Color::Red);
        console.exibirLog(Texto(erro), Color::Red);
    }
}

void CTeServidor::cancelarCTe(int id_cte)
{
    // A CT-e that may not be cancelled is told and left as it is; the run goes on with the next one selected.
    const auto cte = CriaQuery(sql::Q_CancelamentoCTe, {{"ID", id_cte}});
    if (cte["SITUACAO"].AsString() != "A")
        return Warn("Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!");
    if (QString situacaoMDFe; possuiMDFeAtivo(id_cte, 0, &situacaoMDFe))
        return Warn("Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação \"" +
                    situacaoMDFe + "\"!");
    // One text on both consoles, without the stray closing quote that the local console's copy of it carried.
    if (possuiTituloRecebido(id_cte))
        return Warn("Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a "
                    "baixa do Titulo se quiser continuar o Cancelamento!");
    // Only a confirmed dialog moves the CT-e: an authorised one left in processing would be sent for nothing.
    if (!DadosCancelamentoNFe.confirmado)
        return;
    setarSituacaoCTeProcessamento(id_cte);
    erroCancelamento.clear();

    const QString chave = cte["CHAVE_ACESSO"].AsString();
    // A justification left blank is the CT-e's stored one, or the usual one when it has none, for the database and
    // the request alike; the next CT-e of the run starts again from what the user typed.
    const QString digitada = DadosCancelamentoNFe.justificativa;
    const auto restaura = qScopeGuard([digitada] { DadosCancelamentoNFe.justificativa = digitada; });
    if (digitada.trimmed().isEmpty())
        DadosCancelamentoNFe.justificativa = cte["JUSTIFICATIVA_CANCELAMENTO"].IsNull()
                                                 ? QString("Erro na Digitação da Nota Fiscal")
                                                 : cte["JUSTIFICATIVA_CANCELAMENTO"].AsString();
    console.exibirLog("Configurando Cancelamento...");
    Transaction transacao;
    // The database's own refusal reaches the log as it is; the dialog below points at the server's answer.
    TQuery(sql::CancelaCTeBanco)
        .ExecSQL({{"USUARIO", UsuarioBanco()},
                  {"JUSTIFICATIVA", DadosCancelamentoNFe.justificativa},
                  {"ID", id_cte},
                  {"DATA", cte["DATA_CANCELAMENTO_CTE"]}});
    if (documentoEmitidoForaSistema(id_cte) != 0) {
        // Nothing of it is at the server: the database's cancellation is the whole of it.
        transacao.Commit();
        return;
    }
    try {
        console.exibirLog("Carregando dados Cancelamento...");
        console.exibirLog("Recebendo Retorno...");
        QString xml, data;
        // A refusal that the way to the authority only logs undoes the database's cancellation as well.
        if (!enviarCancelamentoCTe(cte, xml, data))
            return;
        // What the authority registered is kept before its event is read: a consult that fails then leaves the
        // cancellation and its protocol stored.
        transacao.Commit();
        lerEventoCancelamentoCTe(chave, cte["ID_CTE"].AsFloat(), xml, data);
        setarSituacaoCTeCancelado(id_cte, chave, "N", xml, data);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        ShowError("Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em vermelho no "
                  "campo \"Progresso\" !");
        throw;
    }
}

bool CTeServidor::enviarCancelamentoCTe(const TDataSet& cte, QString&, QString&)
{
    const QString chave = cte["CHAVE_ACESSO"].AsString();
    // Every value goes URL-encoded and the justification as one line, so that no "&", "=", "+" or line break of the
    // user's text starts another field of the request.
    const QString resposta = console.servidor.Post(
        CTeNoServidor.Caminho("cancela"), {{"ChaveNota", chave},
                                           {"Justificativa", TextoEmUmaLinha(DadosCancelamentoNFe.justificativa)},
                                           {"fuso", cte["FUSO"].AsString()},
                                           {"CNPJ", cte["CNPJ"].AsString()},
                                           {"Grupo", console.Q_Parametros["EDOC_GRUPO"].AsString()}});
    console.servidor.validaException(resposta);
    validaRetornoCancelamentoCTe(resposta, cte["ID_CTE"].AsInteger());
    return true;
}

void CTeServidor::lerEventoCancelamentoCTe(const QString& chave, double id_cte, QString& xml, QString& data)
{
    // The server keeps the event and its moment.
    xml = consultarXmlCancelamentoCTe(chave);
    data = consultarCTe(chave, id_cte).dataCancelamento;
}

QString CTeServidor::validaRetornoCancelamentoCTe(const QString& retorno, int id_cte)
{
    const QStringList campos = console.servidor.Campos(retorno);
    const QString codigo = campos.value(1).trimmed();
    registrarCancelamentoCTe(campos.value(0), codigo, campos.value(2), id_cte);
    return codigo;
}

void CTeServidor::registrarCancelamentoCTe(const QString& protocolo, const QString& codigo, const QString& mensagem,
                                           int id_cte)
{
    erroCancelamento = mensagem;
    if (codigo != "101" && codigo != "135")
        throw Exception(erroCancelamento);
    // The server's line names the CT-e by the request alone; what it proves stands in its protocol.
    if (const QString recusa = RecusaDoProtocolo({.prova = "cancelamento"}, protocolo); !recusa.isEmpty()) {
        erroCancelamento = recusa;
        throw Exception(recusa);
    }
    TQuery(sql::RegistraCancelamentoCTe)
        .ExecSQL({{"PROTOCOLO", protocolo},
                  {"JUSTIFICATIVA", DadosCancelamentoNFe.justificativa},
                  {"USUARIO", UsuarioBanco().trimmed()},
                  {"ID", id_cte}});
    console.exibirLog({}, Color::Green);
    console.exibirLog(erroCancelamento, Color::Green);
}
