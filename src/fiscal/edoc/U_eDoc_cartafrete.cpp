// The transport side's papers: the documents dialog of the selected CT-e, the freight letters with their print log
// and reprint control, the fuelling orders of the trips, and the entry notes of the letters.
#include "fiscal/edoc/U_eDoc.h"

#include "fiscal/edoc/CartaFrete.h"

#include "frame/Consultas.h"
#include "platform/core/Format.h"

#include <QScopeGuard>

using csql = CartaFrete_sql;

// The selected CT-es go to the dialog through key 16 of the clause table, so they are written
// before it opens. The dialog is modal: the entry notes are generated only once it has closed.
void TF_eDoc::documentosTransporte()
{
    LimpaClausulaIn(16);
    try {
        for (TDataSet& cte : selecionarCTe())
            GravaClausulaIn(16, cte["ID_CTE"]);
    } catch (const EAbort&) {
        // An abort is passed on, so that the swallowing handler below does not take it for a mere
        // shortage of documents.
        throw;
    } catch (const std::exception&) {
        // The dialog then finds fewer documents, and says so by its empty boxes.
    }
    ScopedForm<TF_eDocImpressaoDocumentos>(F_eDocImpressaoDocumentos.Create(*this))->ShowModal();
    geraNotaEntradaCartaFrete();
}

// Splits the selected CT-es by whether they were printed before: key 5 takes the reprints and key
// 6 the first prints. Each key feeds its own query, and a mixed selection goes through both
// branches, first prints first.
void TF_eDoc::imprimeCartaFrete(bool p_imprimir)
{
    LimpaClausulaIn(5);
    LimpaClausulaIn(6);
    habilitarBotoes(false, false);
    // Gives the buttons back on every way out, the refusal of an empty selection included.
    const auto fim = qScopeGuard([this] { habilitarBotoes(true, false); });

    TQuery& selecao = selecionarCTe();
    if (selecao.IsEmpty())
        Refuse("Nenhum Documento Selecionado para ser Impresso!");
    for (TDataSet& cte : selecao) {
        // Only emission form 1 requires the authorisation. A CT-e in "D" with form 1 is warned
        // about and left out, while one in "D" with form 2 goes on. The others in the selection
        // are still printed.
        if (cte["SITUACAO"].AsString() != "A" && cte["FORMA_EMISSAO"].AsInteger() == 1) {
            Warn("O CT-e " + cte["NUMERO_DOCUMENTO"].AsString() +
                 " Não esta com situação Autorizada! Por favor Verifique.");
            continue;
        }
        // IMPRESSA 1 sends the CT-e to key 5, and any other value to key 6.
        GravaClausulaIn(cte["IMPRESSA"].AsInteger() == 1 ? 5 : 6, cte["ID_CTE"]);
    }
    // The queries find their CT-es by these keys, so they are reopened only after the loop has
    // written them.
    Q_CartaFreteImpressa.Reopen({{"CHAVE", 5}});
    Q_CartaFrete.Reopen({{"CHAVE", 6}});

    if (!Q_CartaFrete.IsEmpty()) {
        for (TDataSet& carta : Q_CartaFrete)
            registrarEmissaoCartaFrete(carta["SEQUENCIAL_CARTA_FRETE"].Value());
        // A reprint may have left this flag on, and a first print carries the values.
        semValorCartaFrete = false;
        emiteCartaFrete(Q_CartaFrete, p_imprimir);
    }
    if (!Q_CartaFreteImpressa.IsEmpty())
        reimprimirCartaFrete(p_imprimir);
}

// A user whom the query does not find gets a copy without values, unasked and unlogged. Any other
// user is asked first: cancelling prints nothing, the draft box prints without values and without
// a log entry, and leaving it clear logs each letter and prints with values.
void TF_eDoc::reimprimirCartaFrete(bool p_imprimir)
{
    if (!Existe(csql::UsuarioSegundaVia)) {
        semValorCartaFrete = true;
        imprimirCartaFreteImpressa(p_imprimir);
        return;
    }
    QStringList numeros;
    for (TDataSet& carta : Q_CartaFreteImpressa)
        numeros << FormatFloat("#0", carta["NUMERO_CARTA_FRETE"].AsFloat());
    TF_ReimpressaoCartaFrete pergunta(numeros.join(", "));
    if (!pergunta.Execute())
        return;
    semValorCartaFrete = pergunta.chkRascunho.Checked();
    // A reprint that counts is a print like the first.
    if (!semValorCartaFrete)
        for (TDataSet& carta : Q_CartaFreteImpressa)
            registrarEmissaoCartaFrete(carta["SEQUENCIAL_CARTA_FRETE"].Value());
    imprimirCartaFreteImpressa(p_imprimir);
}

void TF_eDoc::imprimirCartaFreteImpressa(bool p_imprimir)
{
    emiteCartaFrete(Q_CartaFreteImpressa, p_imprimir);
}

// Common end of first prints and reprints. It reads semValorCartaFrete from the form, so the
// caller must set it beforehand; whether the heading is removed is asked issuer by issuer through
// the callback.
void TF_eDoc::emiteCartaFrete(TQuery& cartas, bool p_imprimir)
{
    const auto relatorio = relatorioCartaFrete(
        {.cartas = cartas,
         .logo = LogoRelatorios(),
         .semValor = semValorCartaFrete,
         .retiraCabecalho = [this](const Variant& emitente) { return verificarRetirarCabecalhoCartaFrete(emitente); }});
    if (p_imprimir)
        relatorio->Print();
    else
        relatorio->Preview();
}

// Logs one print of one letter as a new row with its own sequence number, the database user and
// the server's time. The update object names the table, its key and the columns, so it is set
// before the changes are applied.
void TF_eDoc::registrarEmissaoCartaFrete(const Variant& sequencial_carta_frete)
{
    TQuery registro(this, csql::qryImpressaocartaFrete);
    registro.Reopen({{"ID_CTE_CARTA_FRETE", sequencial_carta_frete}});
    registro.UpdateObject = UpdateTable("TALVO_FIS.CTE_CARTA_FRETE_EMISSAO", {"ID_CTE_CARTA_FRETE_EMISSAO"},
                                        {"ID_CTE_CARTA_FRETE", "USUARIO", "DATA"});
    registro.Append();
    registro["USUARIO"] = UsuarioBanco();
    registro["DATA"] = DataHoraServidor();
    registro["ID_CTE_CARTA_FRETE_EMISSAO"] = ProximoSequencial("TALVO_FIS.SQ_CTE_CARTA_FRETE_EMISSAO");
    registro["ID_CTE_CARTA_FRETE"] = sequencial_carta_frete;
    registro.Post();
    AplicaAlteracoes(registro);
}

bool TF_eDoc::verificarRetirarCabecalhoCartaFrete(const Variant& emitente)
{
    return Existe(csql::RetirarCabecalho, {{"SEQUENCIAL_TRANSPORTADORA", emitente}});
}

void TF_eDoc::geraNotaEntradaCartaFrete()
{
    // A letter gets one entry note, however often "Documentos" runs: the rows of the last print may have had
    // theirs already.
    for (TQuery* cartas : {&Q_CartaFrete, &Q_CartaFreteImpressa}) {
        // A query that was not opened by a print has no letters to offer.
        if (!cartas->Active())
            continue;
        // The look-up runs just before each generation, so a letter present in both queries finds
        // on the second pass the note made on the first. It searches by letter, whereas the
        // generation is given the CT-e.
        for (TDataSet& carta : *cartas)
            if (BuscaCampo("TALVO_MAT.NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA", "SEQUENCIAL_CARTA_FRETE",
                           carta["SEQUENCIAL_CARTA_FRETE"].Value())
                    .IsNull())
                ExecSQL(csql::GerarNotaEntradaCartaFrete, {{"ID_CTE", carta["ID_CTE"].Value()}});
    }
}

void TF_eDoc::previewAbastecimentoViagem(bool p_imprimir)
{
    // Key 5 also serves the freight letters' reprints, so what they left there is cleared first.
    LimpaClausulaIn(5);
    try {
        for (TDataSet& cte : selecionarCTe())
            GravaClausulaIn(5, cte["ID_CTE"]);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        // What could be written is printed.
    }
    Q_CTE_Viagem_Abastecimento.Reopen();
    if (Q_CTE_Viagem_Abastecimento.IsEmpty()) {
        Warn("Não foi Encontrado Dados para a Impressão!");
        return;
    }
    const auto relatorio = relatorioAbastecimentoViagem(Q_CTE_Viagem_Abastecimento, LogoRelatorios());
    if (p_imprimir) {
        relatorio->Print();
        return;
    }
    // Only the preview locks the buttons; the direct print has already returned.
    habilitarBotoes(false, false);
    const auto fim = qScopeGuard([this] { habilitarBotoes(true, false); });
    relatorio->Preview();
}
