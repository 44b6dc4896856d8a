/*
 * Undoes the invoicing of ticked CT-es, opens their observations and sets the toolbar by the kind
 * of document. The handlers share the console's CT-e selection, which selecionarCTe returns as a
 * query whose current row matters, so a handler places the cursor before it reads a field. The
 * undo checks permission, selection and confirmation in that order before it changes anything,
 * then walks the trip grid row by row.
 */
#include "fiscal/edoc/ViagemCTe.h"

#include "fiscal/edoc/ViagemCTe.sql.h"

#include "fiscal/edoc/CTeServidor.h"
#include "fiscal/edoc/DesfazerFaturamento.h"
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDocObservacao.h"
#include "frame/U_TALVO.h"
#include "platform/data/Query.h"

#include <QScopeGuard>

using sql = ViagemCTe_sql;

void desfaturarCTe(TF_eDoc& console, const Variant& id_viagem, const Variant& id_cte)
{
    // A CT-e of the trips of the load list shown is taken back through its load list.
    if (console.viagemDoRomaneio() && console.Q_VerificaFat_NFe_CTe.Active() &&
        !console.Q_VerificaFat_NFe_CTe.IsEmpty())
        TQuery(sql::DesfaturarCTeRomaneio).ExecSQL({{"p_id_cte", id_cte}});
    else
        TQuery(sql::DesfaturarCTe).ExecSQL({{"p_id_viagem", id_viagem}, {"p_id_cte", id_cte}});
}

void btnDesfazerFaturamentoCTeClick(TF_eDoc& console)
{
    VerificaPermissaoCTe();
    verificaSelecaoFaturamento(console, console.selecionarCTe());
    ConfirmOrAbort("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?");

    // Declared outside the try, so it runs last on every way out, after the reselection too, and
    // the buttons never stay disabled.
    const auto fim = qScopeGuard([&console] { console.habilitarBotoes(true, false); });
    console.habilitarBotoes(false, false);
    try {
        for (const GridRow& linha : console.GridViagem.Rows())
            if (linha["SEL"].AsInteger() == 1)
                desfaturarCTe(console, linha["ID_CTE_VIAGEM"], linha["ID_CTE"]);
    } catch (const EAbort&) {
        // An abort goes on without the reselection that other exceptions get below.
        throw;
    } catch (const std::exception&) {
        // Rows ahead of the failing one have already run their statement, so the selection is
        // renewed on failure as well.
        reselecionarCTe(console, console.selecionarCTe());
        throw;
    }
    Inform("Processamento Concluído!");
    reselecionarCTe(console, console.selecionarCTe());
}

namespace {

void verificaSelecaoObservacoesCTe(TQuery& selecao)
{
    // The loop below would let an empty selection pass.
    if (selecao.IsEmpty())
        Refuse("Selecione um conhecimento para prosseguir!");
    for (TDataSet& cte : selecao)
        if (cte["SITUACAO"].AsString() != "D")
            Refuse("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!");
    // The loop has moved the cursor, and the caller reads ID_CTE and SITUACAO from the current
    // row: with several ticked, the dialog opens on the first.
    selecao.First();
}

} // namespace

void btnObservacoesViagemClick(TF_eDoc& console)
{
    TQuery& selecao = console.selecionarCTe();
    verificaSelecaoObservacoesCTe(selecao);
    TQuery observacoes(sql::Q_ObservacoesCTe);
    observacoes.Reopen({{"ID_CTE", selecao["ID_CTE"]}});
    auto dialogo = F_eDocObservacao.Scoped();
    dialogo->prc_set_situacaoDocumento(selecao["SITUACAO"].AsString());
    dialogo->prc_set_tipoObservacao("ct");
    dialogo->prc_set_database(DefaultDatabase());
    dialogo->prc_set_dsObservacoes(observacoes);
    dialogo->prc_set_telaEdoc(console);
    dialogo->ShowModal();
}

void habilitarPorEspecieCTe(TF_eDoc& console)
{
    TQuery& selecao = console.selecionarCTe();
    // With several rows the last one decides the kind; an empty selection gives an empty kind and
    // disables the buttons.
    selecao.Last();
    const QString especie = selecao.IsEmpty() ? QString() : selecao["ESPECIE"].AsString();
    if (especie == "CTe") {
        console.habilitarBotoes(true, true);
    } else if (especie == "CT") {
        console.habilitarBotoes(false, false);
        console.btnImprime.SetEnabled(true);
        console.btnPreview.SetEnabled(true);
        for (TControl* botao : std::initializer_list<TControl*>{&console.btnDocumentos, &console.btnCertificados})
            botao->SetEnabled(false);
        console.btnTermoCompromisso.SetVisible(false);
    } else {
        console.habilitarBotoes(false, false);
    }
    // Must follow the branches, whose habilitarBotoes calls could otherwise undo it.
    if (!selecao.IsEmpty() && selecao["DOCUMENTO_EMITIDO_FORA_SISTEMA"].AsInteger() == 1)
        console.btnCancela.SetEnabled(true);
}
