// Closing and reopening an incoming invoice: the checks of each direction in their order, the database's evaluation
// that decides the situation a close leaves, and the save and new buttons, which close a note on the way.
#include "purchasing/notas/detalhe/Datas.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/notas/divergencias/U_Consulta_Divergencia_Detalhe_Novo.h"

#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo_fechamento.sql.h"

using sql = U_Nota_Entrada_Detalhe_Novo_fechamento_sql;

namespace {

/// The direction is read from the button at each step that needs it, as the button says it.
bool Fechando(const TSpeedButton& botao)
{
    // The match is exact, accelerator included. Every other caption counts as reopening, so a
    // relabelled button would send a close down the Reabre path.
    return botao.Caption() == "&Fechar Nota";
}

// SITUACAO must stay first: the restore after a failed save reads the front of the saved values to
// learn whether there was a former situation. Saved values and columns are paired by position.
const char* const ColunasBaixa[] = {"SITUACAO", "DESCRICAO_SITUACAO", "USUARIO_BAIXA_DIVERGENCIA",
                                    "DATA_BAIXA_DIVERGENCIA", "JUSTIFICATIVA_BAIXA_DIVERGEN"};

} // namespace

// During an import the key comes from the session, provided one is set there; in every other case
// it is the key of the current header row.
Variant TF_Nota_Entrada_Detalhe_Novo::ChaveNota() const
{
    if (NotaGeradaPorImportacao && !Sessao.SequenceNotaEntradaImportacao.IsNull())
        return Sessao.SequenceNotaEntradaImportacao;
    return MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
}

// One button serves both directions. The checks common to both come first, then Fecha or Reabre
// changes the record in memory, and the save of step 14 stores it. A new check belongs before step
// 11, because from there on lots and receptions are already being written.
void TF_Nota_Entrada_Detalhe_Novo::b_conferir_notaClick()
{
    TQuery& nota = *MainTable;
    const bool importando = NotaGeradaPorImportacao;

    // 1: a save made during the checks sends nothing.
    Sessao.Tipo_Operacao = Sessao.EnviaWebHooks = "N";
    const Variant chave = ChaveNota();
    // Before the authority is told anything: a note does not close on dates out of order. Closed, an entry dated
    // before the issue would book stock, taxes and payables on a day when the document did not yet exist (Datas.h).
    if (Fechando(b_conferir_nota) &&
        EntradaAntesDaEmissao(nota["DATA_ENTRADA"].AsDateTime(), nota["DATA_EMISSAO"].AsDateTime()))
        Refuse(EntradaAntesDaEmissaoTexto, Msg::Error);

    // 2: the key at the authority, with the confirmation of the operation.
    const QString especie = nota["ESPECIE"].AsString().toUpper();
    const QString chaveAcesso = nota["CHAVE_ACESSO_NFE"].AsString();
    // The authority is asked only on closing, with the setting at 1, for an NFE that has a key.
    // Any other note goes straight to step 3.
    if (Fechando(b_conferir_nota) && LeConfiguracao("valida_situacao_ne_fechamento").AsInteger() == 1 &&
        especie == "NFE" && !Trim(chaveAcesso).isEmpty()) {
        const QString empresa = nota["CODIGO_EMPRESA"].AsString();
        const QString retorno =
            SelectValue(sql::SituacaoChave,
                        {{"pn_cod_empresa", empresa}, {"pv_tipo_consulta", especie}, {"pv_chave", chaveAcesso}})
                .AsString();
        // The situation starts out as the entire reply, so the message has something to show even
        // where the text after the last bar is not found.
        if (!retorno.contains("AUTORIZADA")) {
            QString situacao = retorno;
            TextoAposUltimaBarra(retorno, situacao);
            const QString recusa =
                "Nota de Entrada " + nota["NOTA_ENTRADA"].AsString() + ", Chave de Acesso " + chaveAcesso +
                " não pode ser fechada, pois encontra-se com a situação na sefaz de: " + situacao + "!";
            // An import run gets the refusal as a plain exception, which its caller can catch for
            // each note.
            if (importando)
                throw Exception(recusa);
            Refuse(recusa, Msg::Error);
        }
        // The confirmation goes out only if none is registered for this access key, so a note that
        // is closed, reopened and closed again does not confirm twice. The import has its own
        // statement for it, with the same parameters.
        if (!Existe(sql::ConfirmacaoRegistrada, {{"chave", chaveAcesso}}))
            ExecSQL(importando ? sql::ManifestaConfirmacaoImportacao : sql::ManifestaConfirmacao,
                    {{"pv_manifesto_tipo", "1"},
                     {"pv_tipo_consulta", especie},
                     {"pv_chave", chaveAcesso},
                     {"pv_codigo_empresa", empresa},
                     {"pv_justificativa", ""}});
    }

    // 3: a return whose weight loss needs a manual adjustment.
    if (Fechando(b_conferir_nota) && Direito.GroupBox6.Visible()) {
        // The parameters are reopened for the company of this note, since the weight loss limit
        // read below is the company's own.
        Q_Parametros.Reopen({{"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"]}});
        const auto boletim = CriaQuery(sql::BoletimQuebraPeso, {{"SEQUENCIAL_NOTA", chave}});
        // The search for a difference stands last, so it runs only when no physical reception is
        // to be generated, the weight loss flag is 1 and the limit is above zero. With a limit of
        // 0 the note passes without it.
        if (boletim["GERA_RECEPCAO_FISICA"].AsInteger() == 0 && boletim["QUEBRA_PESO"].AsInteger() == 1 &&
            Q_Parametros["LIMITE_QUEBRA_PESO"].AsFloat() > 0 &&
            Existe(sql::DiferencaAjusteManual, {{"SEQUENCIAL_NOTA", chave}})) {
            if (!importando)
                Refuse("Existe divergência, por favor verificar na aba conferência, detalhes da recepção física "
                       "(Diferença)!",
                       Msg::Error);
            // An import is not stopped here: the flag records the divergence and the close goes
            // on.
            Sessao.encontrouDivergencia = true;
        }
    }

    // 4-6
    if (!nota["IMPORTACAO_BRANTOVA_API"].IsNull())
        Refuse("Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o "
               "cadastro de Manutenção Nota Entrada! ",
               Msg::Error);
    verificaRegraFinanceira();
    if (!importando && nota["DATA_EMISSAO"].IsNull())
        Refuse("Data de Emissão deve ser preenchida! ", Msg::Error);

    // 7-8: what was typed is saved before anything is looked at.
    if (nota.Editing()) {
        // The steps below query the database by the key of the note, so values still pending in
        // the record would be missed by them. Edit then puts the record back in the state it was
        // in.
        Grava();
        nota.Edit();
    }
    if (nota["IMPORTADA"].AsInteger() == 1)
        b_gera_tributacaoClick();

    // 9-10
    if (nota["ORIGEM"].AsString() == "A")
        Refuse("Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser reaberta. Por favor "
               "Verifique.");
    const auto devolucao = CriaQuery(sql::SituacaoDevolucao, {{"seq_nota_entrada", chave}});
    if (!devolucao.IsEmpty()) {
        const QString situacaoDevolucao = devolucao["SITUACAO_DEVOLUCAO"].AsString();
        // Only a note that is now F is being reopened, so a linked return in any situation other
        // than C holds it closed. A note in A with the same return may still be closed.
        if (situacaoDevolucao != "C" && nota["SITUACAO"].AsString() == "F")
            Refuse("Atenção! Não é possivel reabrir a Nota, pois a mesma esta vinculada a uma Nota de Devolução. "
                   "\r\nPor favor, verifique!",
                   Msg::Error);
        if (situacaoDevolucao == "C") {
            if (!nota.Editing())
                nota.Edit();
            // This comes after the tax generation above, which still saw the old value, and before
            // Fecha, where Verifica_Divergencia will now leave out the average cost step.
            nota["IMPORTADA"] = 0;
        }
    }

    // 12: what a failed save puts back.
    std::vector<Variant> guardados;
    // The values are copied before Fecha or Reabre overwrites them. For example, a note in A whose
    // close set F and then failed to save gets A and its old description back.
    for (const char* coluna : ColunasBaixa)
        guardados.push_back(nota[coluna].Value());

    // 11 and 13: each direction refuses first, and only then marks lots, receptions and titles.
    if (Fechando(b_conferir_nota))
        Fecha();
    else
        Reabre();

    // 14
    try {
        Grava();
        nota.Edit();
    } catch (...) {
        // The exception is kept so that the restore can run its own try block and the same
        // failure, with its type, still leaves at the end.
        const std::exception_ptr falha = std::current_exception();
        if (!nota.Editing())
            nota.Edit();
        // A blank former situation means there is nothing to put back, and then none of the five
        // columns is touched.
        if (!guardados.front().AsString().isEmpty())
            for (size_t i = 0; i < guardados.size(); ++i)
                nota[ColunasBaixa[i]] = guardados[i];
        // Fecha or Reabre may have set this to S for the save that failed. The restoring save must
        // not announce a change that did not happen.
        Sessao.EnviaWebHooks = "N";
        // The first failure is the one the user must see; the restoring save's own error would only hide it.
        try {
            Grava();
        } catch (const Exception&) {
        }
        if (!nota.Editing())
            nota.Edit();
        std::rethrow_exception(falha);
    }

    // 15
    AbreDivergenciasRecepcao();
    // Notes in A, D or V stay open for editing, so divergences can be corrected on the same
    // screen.
    const bool editavel = !IsOneOf(Situacao(), {"F", "C", "R", "O"});
    ativaDesativaTela(editavel);
    if (editavel)
        ConfiguraPropriedadeRural();
    if (Abas.TabSheetCusto.IsCurrent()) {
        controlaBotoesTitulosPagar();
        PageControl1Change();
    }
    // This runs after Verifica_Divergencia has set the same button, and so decides: here D enables
    // it as well as V.
    b_baixar.SetEnabled(IsOneOf(Situacao(), {"D", "V"}));
    ExibeConsultaChaveAcesso();
    AjustaTransportePorModelo();
}

// The inventory check is the only refusal and comes before the first write. The evaluation leaves
// the new situation in the record, unsaved; the caller stores it.
void TF_Nota_Entrada_Detalhe_Novo::Fecha()
{
    // The check has already shown its message, so Abort ends the click without another one.
    if (VerificaInventarioFinalizado("Fechar"))
        Abort();
    MarcaLotesDevolucao(true);
    Verifica_Divergencia();
    Sessao.Tipo_Operacao = "I";
}

// All refusals come before the lots are touched. The header fields are only changed in memory, and
// the save in b_conferir_notaClick stores them.
void TF_Nota_Entrada_Detalhe_Novo::Reabre()
{
    TQuery& nota = *MainTable;
    const Variant chave = ChaveNota();
    // When an inventory already blocks the reopening, the tax periods are not looked up, so the
    // user sees one message and not two.
    if (VerificaInventarioFinalizado("Reabrir") || verificaApuracaoFechada(chave))
        Abort();
    // VerificaAprovacaoTitulos reads its two settings from this query, which therefore has to be
    // open for the company of the note before the call.
    Q_ParametrosFinanceiro.SetSQL(sql::Q_ParametrosFinanceiro);
    Q_ParametrosFinanceiro.Reopen({{"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"]}});
    if (LeConfiguracao("aprovacao_pagamento").AsInteger() == 1 && IsOneOf(nota["ORIGEM"].AsString(), {"M", "D", "R"}))
        VerificaAprovacaoTitulos(chave);

    // The lots are marked finished in both directions, and then reopened with the note.
    MarcaLotesDevolucao(true);
    ExecSQL(sql::ApagaItensObsTitulo, {{"SEQUENCIAL_NOTA", chave}});
    MarcaLotesDevolucao(false);
    // Only the reception of this note's issuer in its company: another supplier may have sent a note of the same
    // number and series.
    ExecSQL(sql::ReabreRecepcao,
            {{"NOTA_ENTRADA", nota["NOTA_ENTRADA"].AsFloat()},
             {"SERIE", nota["SERIE"].Value()},
             {"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"].Value()},
             {"ID_ENTIDADE", SelectValue(sql::EntidadeEmitente, {{"SEQUENCIAL_NOTA_ENTRADA", chave}})}});

    if (!nota.Editing())
        nota.Edit();
    nota["SITUACAO"] = "A";
    nota["DESCRICAO_SITUACAO"] = "Aberta";
    for (const char* coluna : {"USUARIO_BAIXA_DIVERGENCIA", "DATA_BAIXA_DIVERGENCIA", "JUSTIFICATIVA_BAIXA_DIVERGEN"})
        nota[coluna].Clear();
    // The next close works the amount out again, unless the automatic calculation is set to N.
    nota["VALOR_RESSARCIMENTO"] = 0;
    Sessao.Tipo_Operacao = "D";
    // A reopening is always announced, whereas a close is announced only when it ends in F.
    Sessao.EnviaWebHooks = "S";
}

// Both statements run without parameters of their own: the lots reach them through in-list 80,
// which has to be filled just before.
void TF_Nota_Entrada_Detalhe_Novo::MarcaLotesDevolucao(bool finalizados)
{
    const std::vector<Variant> lotes =
        SelectColumn(sql::LotesDevolucao, {{"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"]}});
    // With no lots there is no list to fill, and neither statement may run on one left by an
    // earlier call.
    if (lotes.empty())
        return;
    DefineClausulaIn(80, lotes);
    ExecSQL(finalizados ? sql::FinalizaLotes : sql::ReabreLotes);
}

void TF_Nota_Entrada_Detalhe_Novo::ValidarNota()
{
    ExecSQL(sql::ValidarNota, {{"SEQUENCIAL_NOTA", ChaveNota()}});
}

// Called by the close and by the save button. It runs the evaluation in the database, counts what
// that found and writes the resulting situation into the record without saving it.
void TF_Nota_Entrada_Detalhe_Novo::Verifica_Divergencia()
{
    TQuery& nota = *MainTable;
    const Variant chave = ChaveNota();
    // 1-2
    ValidarNota();
    ExecSQL(sql::ConcatenaItensObsTitulo, {{"SEQUENCIAL_NOTA", chave}});
    // Type O counts what blocks the note, type A what only warns. ValidarNota must have run first,
    // or the counts would be those of an earlier evaluation.
    const qint64 bloqueios =
        SelectValue(sql::ContaDivergencias, {{"SEQUENCIAL_NOTA", chave}, {"TIPO", "O"}}).AsInteger();
    bool advertencias =
        SelectValue(sql::ContaDivergencias, {{"SEQUENCIAL_NOTA", chave}, {"TIPO", "A"}}).AsInteger() > 0;

    // 3: an imported note whose average cost could not be worked out closes with a warning.
    if (nota["IMPORTADA"].AsInteger() == 1) {
        try {
            atualizaDadosCustoMedioUnitario();
        } catch (const Exception&) {
            advertencias = true;
        }
    }

    // 4-6
    if (!nota.Editing())
        nota.Edit();
    // Blocks outrank warnings. One O with three A gives D, no O with three A gives V, and only
    // zero of both gives F.
    if (bloqueios > 0) {
        nota["SITUACAO"] = "D";
        nota["DESCRICAO_SITUACAO"] = "DIVERGÊNCIAS";
    } else if (advertencias) {
        nota["SITUACAO"] = "V";
        nota["DESCRICAO_SITUACAO"] = "ADVERTÊNCIAS";
    } else {
        nota["SITUACAO"] = "F";
        nota["DESCRICAO_SITUACAO"] = "FECHADA";
        AbreCompra();
        Sessao.EnviaWebHooks = "S";
    }
    // Only N turns this off; any other value, blank included, recalculates the amount, whatever
    // the situation has become.
    if (Sessao.V_Ressarcimento_Automatico != "N")
        AtualizaValorRessarcimento();

    // 7
    if (bloqueios > 0 || advertencias) {
        // An import has no user to answer a window, so it only raises the flag. Otherwise the
        // modal window holds the code until it is closed, and AbreCompra runs after that.
        if (NotaGeradaPorImportacao) {
            Sessao.encontrouDivergencia = true;
        } else {
            auto& detalhes = *F_Consulta_Divergencia_Detalhe_Novo;
            detalhes.Q_Compra.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", chave}});
            detalhes.ShowModal();
        }
        AbreCompra();
    }

    // 8
    b_baixar.SetEnabled(Situacao() == "V" && !b_reabrir.Enabled());
    BaixarDivergncias1.SetEnabled(Situacao() == "V");
    ReabrirDivergncias1.SetEnabled(false);
}

// The rule is demanded only when Q_BO has rows and its box is visible. Then it must be R or C, and
// a blank one is refused.
void TF_Nota_Entrada_Detalhe_Novo::verificaRegraFinanceira()
{
    if (!Q_BO.Active())
        Q_BO.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"]}});
    if (!Q_BO.IsEmpty() && Direito.GRB_RegraFinanceira.Visible() &&
        !IsOneOf(MainTable["REGRA_FINANCEIRA_DEVOLUCAO"].AsString(), {"R", "C"}))
        Refuse("Atenção! Para continuar escolha a Regra Financeira na aba Dados!");
}

// Returns true when the reopening must stop, after telling the user which period is closed. Counts
// of 2 for ICMS/IPI and 0 for PIS/COFINS give the ICMS/IPI message alone.
bool TF_Nota_Entrada_Detalhe_Novo::verificaApuracaoFechada(const Variant& nota)
{
    const auto apuracoes = CriaQuery(sql::ApuracoesFechadas, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
    const bool icms = apuracoes["APURACAO_ICMS_IPI"].AsInteger() > 0;
    const bool pisCofins = apuracoes["APURACAO_PIS_COFINS"].AsInteger() > 0;
    if (icms && pisCofins)
        ShowError("Não é possível reabrir a nota porque as Apurações ICMS/IPI e PIS/COFINS deste período já estão "
                  "fechadas. Por favor, reabra as apurações para prosseguir com a reabertura da Nota!");
    else if (icms)
        ShowError("Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está fechada. Por favor, "
                  "reabra a apuração para prosseguir com a reabertura da Nota!");
    else if (pisCofins)
        ShowError("Não é possível reabrir a nota porque a Apuração PIS/COFINS deste período já está fechada. Por "
                  "favor, reabra a apuração para prosseguir com a reabertura da Nota!");
    return icms || pisCofins;
}

// The operation is both the word in the message and the choice of rule: exactly "Fechar" takes the
// closing rule, anything else the reopening one. The first inventory that blocks is reported and
// ends the search.
bool TF_Nota_Entrada_Detalhe_Novo::VerificaInventarioFinalizado(const QString& operacao)
{
    for (TDataSet& inventario :
         CriaQuery(sql::InventariosFinalizados, {{"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"]}})) {
        const bool dataBase = inventario["UTILIZA_DATA_BASE_INVENTARIO"].AsInteger() == 1;
        const TDateTime entrada = inventario["DATA_ENTRADA"].AsDateTime();
        const TDateTime base = inventario["DATA_BASE_ESTOQUE"].AsDateTime();
        const TDateTime fimContagem = inventario["DATA_FIM_CONTAGEM"].AsDateTime();
        const TDateTime criacao = inventario["DATA_CRIACAO"].AsDateTime();
        bool bloqueia = false;
        // Equal dates differ by direction. With the base date on the 10th, an entry of the 10th
        // may be closed but not reopened. Without a base date the hour of the count is dropped, or
        // a count ended on the 10th at 15:00 would block an entry of the 10th at midnight.
        if (operacao == "Fechar")
            bloqueia = dataBase ? entrada < base : entrada < fimContagem.DateOnly();
        else if (dataBase)
            bloqueia = !(entrada > base);
        else
            // A note entered on the day it was made, before the count ended, is counted too.
            bloqueia =
                entrada < fimContagem.DateOnly() ||
                (entrada == criacao.DateOnly() && !inventario["DATA_CRIACAO"].IsNull() && !(criacao > fimContagem));
        if (bloqueia) {
            ShowError("Atenção! Não é possível " + operacao + " a Nota pois existe o Inventário " +
                      inventario["ID_INVENTARIO"].AsString() +
                      " finalizado com data posterior a data de Entrada da Nota.");
            return true;
        }
    }
    return false;
}

// Needs Q_ParametrosFinanceiro open, as Reabre leaves it. The titles are collected in in-list 10,
// and the two queries below, which take no parameters, depend on it.
void TF_Nota_Entrada_Detalhe_Novo::VerificaAprovacaoTitulos(const Variant& nota)
{
    // Keys are added one by one, so those of a note checked earlier have to go first.
    LimpaClausulaIn(10);
    bool algum = false, necessitaAprovacao = false;
    for (TDataSet& titulo : CriaQuery(sql::TitulosDaNota, {{"SEQUENCIAL_NOTA_ENTRADA", nota}})) {
        GravaClausulaIn(10, titulo["SEQUENCIAL_TITULO_PAGAR"].Value());
        algum = true;
        // One title that needs approval is enough to treat the entire note as needing it.
        necessitaAprovacao = necessitaAprovacao || titulo["NECESSITA_APROVACAO"].AsInteger() == 1;
    }
    if (!algum || Q_ParametrosFinanceiro["APROVA_TITULO_FECHAMENTO_NOTA"].AsInteger() != 0)
        return;
    const bool aprovados = Existe(sql::TitulosAprovados);
    const qint64 criador = Q_ParametrosFinanceiro["PERMITE_APROVACAO_CRIADOR"].AsInteger();
    bool recusa = false;
    // With the creator setting at 0 and no title needing approval, approved titles refuse the
    // reopening. At 1 with approval needed, they refuse it only if the user's authority is not
    // found. Every other combination lets the note through.
    if (criador == 0 && !necessitaAprovacao)
        recusa = aprovados;
    else if (criador == 1 && necessitaAprovacao && aprovados)
        recusa = !Existe(sql::AlcadaDoUsuario);
    if (recusa)
        Refuse("Os títulos a pagar dessa nota já passaram por aprovação financeira! Por favor efetue o cancelamento "
               "da aprovação para depois reabrir a nota!",
               Msg::Error);
}

// A requester is demanded only when both containers are visible, no delivered purchase order is
// linked and no employee is filled in.
void TF_Nota_Entrada_Detalhe_Novo::VerificaSolicitante()
{
    TQuery& nota = *MainTable;
    if (Direito.GroupBox1.Visible() && Direito.panel_Solicitante.Visible() &&
        !Existe(sql::OrdemCompraEntregue, {{"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]}}) &&
        nota["CODIGO_FUNCIONARIO"].IsNull()) {
        // The page is brought forward first, because a field on a hidden page cannot take the
        // focus the refusal gives it.
        Abas.PageControl1.SetActivePage(Abas.TabSheetItens);
        Refuse("Informe o solicitante da ordem de compra!", Direito.DBEdit11, Msg::Error);
    }
}

// The saves within the editor's own steps store the note as it stands; the one on closing is the user's, as the
// button's is. The button's evaluation of divergences and its closing of the note stay the button's.
void TF_Nota_Entrada_Detalhe_Novo::Grava()
{
    // The flag keeps the requester check out of saves made in the middle of other steps, which
    // would otherwise stop on a note still being filled in.
    if (gravandoAoFechar && !IsOneOf(Situacao(), {"F", "C", "R"}))
        VerificaSolicitante();
    TF_DetailGrid2::Grava();
}

// An open note is evaluated, checked for its requester and sent through the close button before
// the inherited save, which runs for closed notes too.
void TF_Nota_Entrada_Detalhe_Novo::B_GravaClick()
{
    TQuery& nota = *MainTable;
    // A closed, cancelled or denied note is only saved: an evaluation would write a new situation over it.
    if (!IsOneOf(Situacao(), {"F", "C", "R"})) {
        Verifica_Divergencia();
        // Tested again because the evaluation may just have written F. Such a note needs no click
        // on the close button and goes straight to the save.
        if (!IsOneOf(Situacao(), {"F", "C", "R"})) {
            VerificaSolicitante();
            if (Cabecalho.DBEdit1.Enabled() && Cabecalho.DBEdit1.CanFocus())
                Cabecalho.DBEdit1.SetFocus();
            // Once divergences have been written off the date is filled, and saving does not run
            // the close again.
            if (nota["DATA_BAIXA_DIVERGENCIA"].IsNull() && b_conferir_nota.Enabled())
                b_conferir_nota.Click();
            // A new note has no former number to tell of.
            if (!Sessao.numero_antigo.IsNull() && Lista.MainTable["NOTA_ENTRADA"].Value() != Sessao.numero_antigo) {
                const QString usuario = SelectValue(sql::UsuarioBanco).AsString();
                const QString log = "(Alteração) Numero Antigo da Nota: " + Sessao.numero_antigo.AsString() + " - " +
                                    "Numero Novo da Nota: " + Lista.MainTable["NOTA_ENTRADA"].AsString() +
                                    " - Usuário: " + usuario +
                                    " - Data: " + FormatDateTime("dd/mm/yyyy", DataHoraServidor());
                RegistraLogAuditoria(log, "update", "F_Nota_Entrada_Detalhe");
            }
        }
    }
    TF_DetailGrid2::B_GravaClick();
}

// An open note is first sent through the close button, and its outcome decides whether the new one
// may begin.
void TF_Nota_Entrada_Detalhe_Novo::B_NovoClick()
{
    TQuery& nota = *MainTable;
    if (!IsOneOf(Situacao(), {"F", "C", "R"})) {
        Cabecalho.DBEdit1.SetEnabled(true);
        Cabecalho.DBEdtCNPJPessoa.SetEnabled(true);
        if (Cabecalho.DBEdtCNPJPessoa.CanFocus())
            Cabecalho.DBEdtCNPJPessoa.SetFocus();
        Abas.Edit1.SetText("");
        if (nota["DATA_BAIXA_DIVERGENCIA"].IsNull() && b_conferir_nota.Enabled())
            b_conferir_nota.Click();
        // No new note while this one has divergences.
        if (Situacao() == "D") {
            // Abort leaves before the inherited step, so the note with divergences stays on the
            // screen, ready for editing. A note that ended in V does not stop here.
            if (!nota.Editing())
                nota.Edit();
            Abort();
        }
    }
    // The previous note may have left the screen locked, and the new one has to be typed into.
    ativaDesativaTela(true);
    TF_DetailGrid2::B_NovoClick();
    Cabecalho.DBEdit5.SetColor(Color::Window);
}
