/*
 * Sends CT-e to the insurer one by one and stores each answer. executarAverbacaoSeguro drives a
 * run: an optional status consult, the selection, then the pending CT-e, with the view refreshed
 * at the end. Both passes go through processarAverbacaoCTe, which logs by the kind of answer and
 * leaves storage to gravarRetornoAverbacao. The shared state is the IN list under key 1 together
 * with the console's query, which the pending pass overwrites; averbarSelecaoCTe therefore keeps
 * the ids and puts them back.
 */
#include "fiscal/edoc/AverbacaoCTe.h"

#include "fiscal/edoc/AverbacaoCTe.sql.h"

#include "fiscal/edoc/CTeServidor.h"
#include "fiscal/edoc/U_eDoc.h"
#include "logistics/integracao/AverbacaoSeguro.h"

using sql = AverbacaoCTe_sql;

namespace {

/// The pending CT-e under key 1 of the IN list, in place of the console's selection.
TQuery& selecionarCTeAverbacaoPendente(TF_eDoc& console)
{
    // Without this, ids from the selection would stay in the list and be sent again along with the
    // pending ones.
    LimpaClausulaIn(1);
    for (const Variant& id : SelectColumn(sql::CTeAverbacaoPendente))
        GravaClausulaIn(1, id);
    console.Q_CTeSelecionado.Reopen();
    return console.Q_CTeSelecionado;
}

} // namespace

void executarAverbacaoSeguro(TF_eDoc& console, TDataSet& selecao, const std::function<void()>& consultarStatus,
                             const std::function<void()>& reselecionar)
{
    try {
        // An empty std::function tests as false, so callers pass {} to leave a step out.
        if (consultarStatus && !selecao.IsEmpty())
            consultarStatus();
        processarAverbacaoCTe(console, selecao);
        // This must come second: when `selecao` is the console's own query, loading the pending
        // CT-e replaces its rows.
        processarAverbacaoCTe(console, selecionarCTeAverbacaoPendente(console));
        if (reselecionar)
            reselecionar();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        // The refresh is needed after a failure too, since key 1 may still hold the pending ids at
        // that point.
        if (reselecionar)
            reselecionar();
        console.exibirLog(QString::fromUtf8(erro.what()), Color::Red);
    }
}

void averbarSelecaoCTe(TF_eDoc& console, TQuery& selecao, const std::function<void()>& consultarStatus)
{
    // The ids are copied out because the rows they come from are gone once the query is reopened.
    std::vector<Variant> ids;
    for (TDataSet& cte : selecao)
        ids.push_back(cte["ID_CTE"]);
    const auto reabre = [&] {
        DefineClausulaIn(1, ids);
        selecao.Reopen();
    };
    reabre();
    // The lambda refers to local variables, which is sound because executarAverbacaoSeguro calls
    // it before returning and does not keep it.
    executarAverbacaoSeguro(console, selecao, consultarStatus, [&] {
        reabre();
        reselecionarCTe(console, selecao);
    });
}

void btnAverbarSeguroClick(TF_eDoc& console)
{
    if (console.FSemControle) {
        Warn("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem Controle.");
        return;
    }
    try {
        console.RichProgresso.Clear();
        console.exibirLog("Iniciando processo de Averbação Seguro CTe...");
        averbarSelecaoCTe(console, console.selecionarCTe(), {});
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        // The run logs its own failures; one before it (the selection's) is logged too, rather than leaving the user
        // with the start line alone.
        console.exibirLog(QString::fromUtf8(erro.what()), Color::Red);
    }
}

void processarAverbacaoCTe(TF_eDoc& console, TDataSet& ctes)
{
    // No exception is caught in this loop: one raised at a row leaves the later rows unsent, and
    // executarAverbacaoSeguro logs it.
    for (TDataSet& cte : ctes) {
        // Only "C" asks for a withdrawal, passed on as 1; any other state is sent as an
        // endorsement, passed on as 0.
        const bool cancelamento = cte["SITUACAO"].AsString() == "C";
        const QString rotulo = cancelamento ? "Cancelamento Averbação" : "Averbado";
        const int id = cte["ID_CTE"].AsInteger();
        const TXMLAverbacao retorno = AverbaSeguroCTe(cancelamento ? 1 : 0, id);
        const QString inicio = "Averbação Seguro. CTe ";
        switch (retorno.tipoRetorno) {
        case TTipoRetorno::trAverbado:
            console.exibirLog({}, Color::Green);
            // Storing comes before the success line, so the log does not announce an answer that
            // failed to be stored.
            gravarRetornoAverbacao(retorno, cancelamento, id);
            console.exibirLog(inicio + retorno.NumDoc + " " + rotulo +
                                  " com Sucesso! Protocolo Averbação: " + retorno.ProtocoloAverbacao,
                              Color::Green);
            break;
        case TTipoRetorno::trErroAverbacao:
            console.exibirLog({}, Color::Red);
            // A refusal coded 001 that the reader could not take for an endorsement is shown, and nothing stored.
            if (retorno.CodigoErro == "001") {
                console.exibirLog(inicio + retorno.NumDoc + ". Erro: " + retorno.CodigoErro + " | " +
                                      retorno.DescCompletaErro,
                                  Color::Red);
                break;
            }
            // This kind of answer is not an accepted one, so the call marks the CT-e as pending.
            gravarRetornoAverbacao(retorno, cancelamento, id);
            console.exibirLog(inicio + cte["NUMERO_DOCUMENTO"].AsString() + ". Erro: " + retorno.CodigoErro + " | " +
                                  retorno.DescCompletaErro,
                              Color::Red);
            break;
        case TTipoRetorno::trTeste:
            console.exibirLog({}, Color::Green);
            gravarRetornoAverbacao(retorno, cancelamento, id);
            console.exibirLog(inicio + retorno.NumDoc +
                                  " Averbado com Sucesso! Protocolo Averbação: " + retorno.ProtocoloAverbacao,
                              Color::Green);
            break;
        // A refusal of this kind is logged and nothing is stored, so the CT-e is not marked
        // pending here.
        case TTipoRetorno::trRetornoRecusado:
            console.exibirLog({}, Color::Red);
            console.exibirLog(inicio + cte["NUMERO_DOCUMENTO"].AsString() + ". " + retorno.DescCompletaErro,
                              Color::Red);
            break;
        // With no insurer or no web service in use there is nothing to store, and the row passes
        // without a log line.
        case TTipoRetorno::trNaoUtilizaWebService:
        case TTipoRetorno::trNaoPossuiSeguradora:
            break;
        }
    }
}

void gravarRetornoAverbacao(const TXMLAverbacao& retorno, bool cancelamento, int idCte)
{
    // A test answer is stored exactly like a real acceptance.
    const bool aceita = retorno.tipoRetorno == TTipoRetorno::trAverbado || retorno.tipoRetorno == TTipoRetorno::trTeste;
    if (!aceita) {
        ExecSQL(sql::AverbacaoPendente, {{"ID_CTE", idCte}});
        return;
    }
    // The insurer's own date and time are joined by a blank, "05/03/2024" and "14:20:00" giving
    // "05/03/2024 14:20:00". When the date is blank, the server's clock is used in that same
    // pattern.
    const QString data = retorno.DataAverbacao.trimmed().isEmpty()
                             ? FormatDateTime("dd/mm/yyyy hh:nn:ss", DataHoraServidor())
                             : retorno.DataAverbacao + " " + retorno.HoraAverbacao;
    const std::vector<NamedValue> valores{
        {"XML", retorno.XML}, {"NUMERO", retorno.ProtocoloAverbacao}, {"DATA", data}, {"ID_CTE", idCte}};
    const std::vector<NamedValue> numero{{"ID_CTE", idCte}, {"NUMERO", retorno.ProtocoloAverbacao}};
    if (cancelamento) {
        ExecSQL(sql::CancelamentoAceito, valores);
        // The manifest's endorsement is looked up by CT-e and protocol number; a null means there
        // is none to remove.
        const Variant averbacao = SelectValue(sql::AverbacaoMDFeDoNumero, numero);
        if (!averbacao.IsNull())
            ExecSQL(sql::RemoveAverbacaoMDFe, {{"ID", averbacao}});
        return;
    }
    ExecSQL(sql::AverbacaoAceita, valores);
    ExecSQL(sql::AverbacaoPedidosViagem, numero);
    // After the CT-e and the trip orders, the manifest's insurance is looked up. A null skips the
    // insert, so no endorsement row is written without an insurance row to belong to.
    const Variant seguro = SelectValue(sql::SeguroMDFeSemAverbacao, numero);
    if (!seguro.IsNull())
        ExecSQL(sql::InsereAverbacaoMDFe, {{"ID_MDFE_SEGURO", seguro}, {"NUMERO", retorno.ProtocoloAverbacao}});
}
