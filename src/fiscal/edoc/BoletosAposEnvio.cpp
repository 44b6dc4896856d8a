/*
 * Chooses, by the remittance type of the account that receives the titles, between the local
 * boleto run and the boleto web service, and carries the chosen one out for the notes just sent.
 * Ids reach the statements through numbered in-clause keys, which are state shared by the whole
 * path: the web service's queries use 9, 10, 12 and 13, the local run 7 and 9. Finding the type
 * runs the web service's queries and then empties their keys, so it has to come before a caller
 * loads keys of its own. The web service route opens its titles, sees to their bank numbers,
 * registers them and then asks for the PDFs.
 */
#include "fiscal/edoc/BoletosAposEnvio.h"

#include "fiscal/edoc/BoletosAposEnvio.sql.h"
#include "fiscal/edoc/U_eDoc.h"

#include "finance/collection/boletoweb/Impressao.h"
#include "finance/collection/boletoweb/Registro.h"
#include "finance/receivables/boletos/GeracaoBoleto.h"
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.sql.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Application.h"

#include <QScopeGuard>

using sql = BoletosAposEnvio_sql;
using titulos_sql = U_Titulo_Receber_Novo_Detalhe_Boleto_sql;

namespace {

/// The title screens' statements, over the titles of the console's notes.
struct ConsultasBoletoWeb {
    // The statement borrowed from the title screen asks for a single title by parameter. That
    // condition is swapped once, here, so the query later opens without a parameter, after
    // incluirBoletosBoletoWeb has loaded the titles into key 12.
    explicit ConsultasBoletoWeb(TF_eDoc& console) : console(console)
    {
        Q_Obs_Bancos.SetMaster(&Q_ParametrosBoletoWeb);
        Q_SolicitaBoletoWeb.ReplaceSQL("AND TR.SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER", sql::TitulosSolicitados);
    }

    /// Key 9 holds the notes of the load lists of the grid, or key 10 the titles of the note shown.
    void reabrirNotasBoletoWeb()
    {
        // With neither tab current nothing is loaded, and filtro keeps the value it had, which is
        // PorNotas for a fresh object.
        if (console.TabSheetRomaneio.IsCurrent()) {
            LimpaClausulaIn(13);
            for (const GridRow& linha : console.GridRomaneio.Rows())
                GravaClausulaIn(13, linha["SEQUENCIAL_ROMANEIO"]);
            // Key 13 has to be complete before this query opens, since the load lists are the only
            // input this branch gives it. Its notes then become key 9.
            auto notas = CriaQuery(sql::Q_NotasBoletoWeb);
            LimpaClausulaIn(9);
            for (TDataSet& nota : notas)
                GravaClausulaIn(9, nota["SEQUENCIAL_NOTA_SAIDA"]);
            filtro = sql::PorNotas;
        } else if (console.TabSheetNFe.IsCurrent()) {
            auto titulos = CriaQuery(sql::Q_NotaSaidaBoletoWeb, {{"ID_NOTA_FISCAL", console.Q_NFe["ID_NOTA_FISCAL"]}});
            LimpaClausulaIn(10);
            for (TDataSet& titulo : titulos)
                GravaClausulaIn(10, titulo["SEQUENCIAL_TITULO_RECEBER"]);
            filtro = sql::PorTitulos;
        }
    }

    /// The design text again, with the filter of the tab shown, at the titles' own value and today's date.
    void reabrirTitulosBoletoWeb()
    {
        // The text is set afresh on each call because a replacement uses up its marker: after a
        // first pass with PorNotas the title condition would no longer be there to exchange for
        // PorTitulos.
        Q_ParametrosBoletoWeb.SetSQL(SqlParametrosBoletoWeb());
        Q_ParametrosBoletoWeb.ReplaceSQL("/*TIPO_COBRANCA*/", sql::SoCobranca);
        // The replaced piece includes the ") T" that closes the subquery, so a filter put in its
        // place has to close it too.
        Q_ParametrosBoletoWeb.ReplaceSQL("AND TR.SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER) T", filtro);
        Q_ParametrosBoletoWeb.Reopen({{"OPCAO_VALOR", 0}, {"DATA_BASE", Today()}});
    }

    // Empties all four keys, whichever tab filled them, so that a later run never inherits ids
    // from another tab.
    void fecharConsultasBoletoWeb()
    {
        for (TQuery* q : {&Q_SolicitaBoletoWeb, &Q_ParametrosBoletoWeb, &Q_Obs_Bancos})
            q->Close();
        for (int chave : {9, 10, 12, 13})
            LimpaClausulaIn(chave);
    }

    TF_eDoc& console;
    QString filtro = sql::PorNotas;
    TQuery Q_ParametrosBoletoWeb{nullptr, SqlParametrosBoletoWeb()};
    TQuery Q_Obs_Bancos{nullptr, titulos_sql::Q_Obs_Banco};
    TQuery Q_SolicitaBoletoWeb{nullptr, titulos_sql::Q_SolicitaBoletoWeb};
};

} // namespace

// Takes the account from the row the parameters query opens on, so one account decides for the
// whole set of titles. A type that is empty or only blanks becomes "SM".
QString tipoRemessaContaPadrao(TF_eDoc& console)
{
    ConsultasBoletoWeb consultas(console);
    consultas.reabrirNotasBoletoWeb();
    consultas.reabrirTitulosBoletoWeb();
    // Read into a string before the queries close, because the account comes from the open row.
    const QString tipo =
        SelectValue(sql::TipoRemessaConta, {{"CONTA", consultas.Q_ParametrosBoletoWeb["SEQ_CONTA_CORRENTE_DEFAULT"]}})
            .AsString();
    consultas.fecharConsultasBoletoWeb();
    return tipo.trimmed().isEmpty() ? QString("SM") : tipo;
}

void gerarBoletosAposEnvio(TF_eDoc& console, TQuery& selecao)
{
    // Reopened to see the situations that the send has written; gerarBoletosNotas keeps only rows
    // in situation "A".
    selecao.Reopen();
    const QString tipo = tipoRemessaContaPadrao(console);
    // The row the reopened selection stands on picks the operation: an empty LINHA_DIGITAVEL gives
    // opEnviar, a filled one opReenviar, for all the notes together.
    if (tipo == "SM")
        gerarBoletosNotas(console, selecao, selecao["LINHA_DIGITAVEL"].AsString().isEmpty() ? opEnviar : opReenviar);
    else if (tipo == "PM" || tipo == "PA" || tipo == "PG")
        incluirBoletosBoletoWeb(console);
}

bool boletosHomologados()
{
    auto contas = CriaQuery(sql::ContasDosTitulos);
    if (contas.IsEmpty())
        return false;
    // One account that fails refuses the whole set. With a first account that has an authorisation
    // code and a second that is approved the result is true; a third with neither makes it false
    // at once.
    for (TDataSet& conta : contas) {
        // A code of blanks authorises nothing: the account must then be approved for boletos.
        if (!IsBlank(conta["SUPPLIER_CODIGO_AUTORIZACAO"].AsString()))
            continue;
        if (!BoletoHomologado(conta["CONTA"].AsString(), true, conta["ID_ESPECIE_COBRANCA"],
                              conta["SEQUENCIAL_CONTA_CORRENTE"]))
            return false;
    }
    return true;
}

void gerarBoletosNotas(TF_eDoc& console, TDataSet& selecao, TOperacaoBoleto operacao)
{
    try {
        // Reading the type refills and empties the keys of the web service's titles, 9 among them.
        const QString tipo = tipoRemessaContaPadrao(console);
        LimpaClausulaIn(7);
        LimpaClausulaIn(9);
        // Only authorised notes enter key 7, which must be loaded before the documents are
        // queried.
        for (TDataSet& nota : selecao)
            if (nota["SITUACAO"].AsString() == "A")
                GravaClausulaIn(7, nota["ID_NOTA_FISCAL"]);
        auto documentos = CriaQuery(sql::Q_Documentos_Financeiros);
        int notas = 0;
        Variant empresa;
        for (TDataSet& documento : documentos) {
            empresa = documento["CODIGO_EMPRESA"];
            // With three documents, one of them marked "S", key 9 receives two notes and the count
            // is 2; if all three are marked the count is 0 and no boleto is drawn.
            if (documento["DUPLICATA"].AsString() == "S")
                continue;
            GravaClausulaIn(9, documento["SEQUENCIAL_NOTA_SAIDA"]);
            ++notas;
        }
        if (tipo != "SM" || notas == 0)
            return;
        // From here both keys are emptied on each way out, the return for unapproved accounts and
        // an exception included.
        const Finally limpa([] {
            LimpaClausulaIn(7);
            LimpaClausulaIn(9);
        });
        TF_eDocImpressaoBoleto boletos;
        boletos.Empresa = empresa;
        boletos.EnviaBoletoApenasSeNaoExistir = 1;
        boletos.LogConsole = [&console](const QString& texto) { console.exibirLog(texto, Color::Red); };
        console.exibirLog({});
        if (!boletosHomologados())
            return;
        console.exibirLog("Iniciando geração e envio dos Boletos...");
        if (boletos.GerenciarGeracaoBoleto(operacao, true, false))
            console.exibirLog("Geração dos Boletos Concluída...", Color::Green);
        else
            console.exibirLog("Falha no Envio dos Boletos!", Color::Red);
    } catch (const EAbort&) {
        // An abort passes on to the caller; any other failure ends as a red line in the log, so
        // the caller's work goes on.
        throw;
    } catch (const std::exception& erro) {
        console.exibirLog(QString::fromUtf8(erro.what()), Color::Red);
    }
}

void incluirBoletosBoletoWeb(TF_eDoc& console)
{
    ConsultasBoletoWeb c(console);
    // Declared after c, so it runs while the queries still exist, also on the early return and on
    // an exception.
    const auto fim = qScopeGuard([&c] { c.fecharConsultasBoletoWeb(); });
    c.reabrirNotasBoletoWeb();
    c.reabrirTitulosBoletoWeb();
    // A lone dot counts as no number: " . " and "" are both without one, "123" is not.
    const auto semNumero = [](const TDataSet& titulo) {
        const QString numero = titulo["NUMERO_TITULO_BANCO"].AsString().trimmed();
        return numero.isEmpty() || numero == ".";
    };
    if (!c.Q_ParametrosBoletoWeb.IsEmpty() && semNumero(c.Q_ParametrosBoletoWeb)) {
        TDatabase& banco = DefaultDatabase();
        for (TDataSet& titulo : c.Q_ParametrosBoletoWeb) {
            try {
                // Each title has its own transaction, so a failure undoes that title alone and the
                // loop goes on; the title is then found without a number below.
                banco.StartTransaction();
                TQuery(sql::GeraNossoNumero).ExecSQL({{"TITULO", titulo["SEQUENCIAL_TITULO_RECEBER"]}});
                banco.Commit();
            } catch (const EAbort&) {
                throw;
            } catch (const std::exception&) {
                // StartTransaction itself may be what failed, and then there is nothing to roll
                // back.
                if (banco.InTransaction())
                    banco.Rollback();
            }
        }
        // The numbers were written by another statement, so only a new opening shows them.
        c.reabrirTitulosBoletoWeb();
        // A title without its our-number could never be matched to what the service returns: it is left out.
        std::vector<Variant> numerados;
        bool faltam = false;
        for (TDataSet& titulo : c.Q_ParametrosBoletoWeb) {
            if (!semNumero(titulo)) {
                numerados.push_back(titulo["SEQUENCIAL_TITULO_RECEBER"]);
                continue;
            }
            faltam = true;
            console.exibirLog("Título " + titulo["SEQUENCIAL_TITULO_RECEBER"].AsString() +
                                  " sem Nosso Número: não foi incluído no BoletoWeb.",
                              Color::Red);
        }
        // Narrows the set from notes to titles: if title 2 of 1, 2 and 3 got no number, key 10 is
        // rebuilt with 1 and 3, and the query reopens by titles.
        if (faltam) {
            LimpaClausulaIn(10);
            for (const Variant& titulo : numerados)
                GravaClausulaIn(10, titulo);
            c.filtro = sql::PorTitulos;
            c.reabrirTitulosBoletoWeb();
        }
    }
    console.exibirLog("Incluindo Boletos no BoletoWeb. Por Favor, Aguarde...");
    {
        const WaitCursor ocupado;
        IncluiBoletos(c.Q_ParametrosBoletoWeb, c.Q_Obs_Bancos, &console.RichProgresso);
        // A moment for the registration's lines to reach the log before the PDFs are asked for.
        Sleep(150);
    }
    // Key 12 must hold the registered titles before Q_SolicitaBoletoWeb opens.
    LimpaClausulaIn(12);
    for (TDataSet& titulo : c.Q_ParametrosBoletoWeb)
        GravaClausulaIn(12, titulo["SEQUENCIAL_TITULO_RECEBER"]);
    c.Q_SolicitaBoletoWeb.Reopen();
    if (c.Q_SolicitaBoletoWeb.IsEmpty())
        return;
    GeraPDFBoletos(c.Q_SolicitaBoletoWeb, "GESTAO_VENDAS", "E-DOC", {});
    TF_eDocImpressaoBoleto().ImprimeBoletoGerado(c.Q_SolicitaBoletoWeb["SEQUENCIAL_TITULO_RECEBER"], true);
}
