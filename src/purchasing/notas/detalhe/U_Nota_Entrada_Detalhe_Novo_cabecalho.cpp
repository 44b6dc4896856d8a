// The editor's header exits that are not the issuer's: the company, the sending of divergences for analysis, and the
// questions asked when the editor closes.
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.sql.h"

using sql = U_Nota_Entrada_Detalhe_Novo_sql;

void TF_Nota_Entrada_Detalhe_Novo::LigaCabecalho()
{
    Cabecalho.DBEdit5.OnExit = {this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit5Exit};
    Cabecalho.DBEdit5.SetLookupButton(Cabecalho.b_empresa);
    Cabecalho.b_empresa.OnClick = {this, &TF_Nota_Entrada_Detalhe_Novo::b_empresaClick};
    // Two edits, the issuer's code and its CNPJ, share one lookup button, so either way of naming
    // the issuer leads to b_fornecedorClick.
    Cabecalho.DBEdit1.SetLookupButton(Cabecalho.b_fornecedor);
    Cabecalho.DBEdtCNPJPessoa.SetLookupButton(Cabecalho.b_fornecedor);
    Cabecalho.b_fornecedor.OnClick = {this, &TF_Nota_Entrada_Detalhe_Novo::b_fornecedorClick};
    Abas.b_EnviarAnalise.OnClick = {this, &TF_Nota_Entrada_Detalhe_Novo::b_EnviarAnaliseClick};
    Cabecalho.DBEdit_ChaveAcessoNFe.OnExit = {this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit_ChaveAcessoNFeExit};
}

// Compares the key with the last one handled, kept in v_ChaveAcessoNfe, so that passing through
// the field without changing it asks nothing again.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit_ChaveAcessoNFeExit()
{
    // Only a typed key is the user's to check; an imported one came from the authority.
    const TQuery& nota = *MainTable;
    if (Trim(nota["CHAVE_ACESSO_NFE"].AsString()).isEmpty() || nota["IMPORTADA"].AsInteger() != 0) {
        // A verdict left by an earlier key must not stay attached to a note whose key is empty or
        // imported.
        Sessao.ErroChaveAcessoSefaz = "N";
        return;
    }
    Cabecalho.SBSinconizaSEFAZ.SetEnabled(true);
    Cabecalho.SBConsultaSEFAZ.SetEnabled(Cabecalho.SBSinconizaSEFAZ.Enabled());
    // Called before the test below, which depends on whether the consultation panel is visible.
    ExibeConsultaChaveAcesso();
    // A changed key is looked up at once.
    const QString chave = nota["CHAVE_ACESSO_NFE"].AsString();
    if (Cabecalho.PnConsultaChaveAcesso.Visible() && chave != Sessao.v_ChaveAcessoNfe) {
        Sessao.SincronizacaoSolicitada = 0;
        consultaNotaArmazenada();
    }
    // Stored after the lookup, so that if the lookup throws, the key still counts as new at the
    // next exit. It is stored as well when the panel is hidden and nothing was looked up.
    Sessao.v_ChaveAcessoNfe = chave;
}

// Gives the text after the last bar: "a|b|c" yields "c", and "a|" yields an empty text. Without a
// bar, saida keeps what it had, so the caller must give it a starting value.
void TF_Nota_Entrada_Detalhe_Novo::TextoAposUltimaBarra(const QString& texto, QString& saida)
{
    const qsizetype barra = texto.lastIndexOf('|');
    if (barra >= 0)
        saida = texto.mid(barra + 1);
}

void TF_Nota_Entrada_Detalhe_Novo::b_empresaClick()
{
    Cabecalho.DBEdit5.SetFocus();
    const Variant empresa = Pesquisar({.Sql = sql::PesquisaEmpresa, .ResultField = 1, .Style = pgSingle});
    if (empresa.IsNull())
        return;
    // DBEdit5Exit returns at once on a header that is not being edited, so edit state has to come
    // before it.
    if (!MainTable->Editing())
        MainTable->Edit();
    MainTable["CODIGO_EMPRESA"] = empresa;
    // The focus is still in the edit, so no exit event follows the assignment; the call checks the
    // company and fills in its data.
    DBEdit5Exit();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit5Exit()
{
    TQuery& nota = *MainTable;
    // Leaving the field while the note is only being viewed must neither check nor rewrite the
    // company.
    if (!nota.Editing())
        return;
    const auto empresa = CriaQuery(sql::EmpresaPermitida, {{"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"]}});
    if (empresa.IsEmpty()) {
        // The company is cleared before the refusal, so that one the user may not use does not
        // stay in the header. Refuse ends the method, and the copies below always have a row to
        // read.
        nota["CODIGO_EMPRESA"].Clear();
        Refuse("Empresa não permitida ou não cadastrada!", Cabecalho.DBEdit5, Msg::Error);
    }
    nota["RAZAO_SOCIAL_EMPRESA"] = empresa["RAZAO_SOCIAL"].Value();
    nota["UF_EMPRESA"] = empresa["UF"].Value();
    nota["CODIGO_PAIS"] = empresa["CODIGO_PAIS"].Value();
    ExibeConsultaChaveAcesso();
    // Another company's key is checked again, as if it had just been typed.
    if (!Trim(nota["CHAVE_ACESSO_NFE"].AsString()).isEmpty()) {
        // Clearing the remembered key makes the present one look changed, so the exit looks it up
        // again if the consultation panel is visible.
        Sessao.v_ChaveAcessoNfe.clear();
        Sessao.ErroChaveAcessoSefaz = "N";
        DBEdit_ChaveAcessoNFeExit();
    }
}

// Closes and opens the header to pick up what the database changed, then returns to the same note.
// Anything typed and not saved is lost, which is why callers store it first.
void TF_Nota_Entrada_Detalhe_Novo::RecarregaCabecalho()
{
    TQuery& nota = *MainTable;
    // Read before the closing, after which the current row and its key are gone.
    const Variant chave = nota["SEQUENCIAL_NOTA_ENTRADA"].Value();
    nota.DisableControls();
    Finally enable{[&nota] { nota.EnableControls(); }};
    nota.Close();
    nota.Open();
    nota.Locate({{"SEQUENCIAL_NOTA_ENTRADA", chave}});
}

void TF_Nota_Entrada_Detalhe_Novo::GravaAntesDaAnalise()
{
    // The situation is changed by the database and the header read again: what was typed is stored first, or the
    // reload would drop it, and a later save would write the former situation back.
    if (TemAlteracoes())
        Sessao.saveHeaderAndReedit();
}

void TF_Nota_Entrada_Detalhe_Novo::b_EnviarAnaliseClick()
{
    const Variant chave = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    // The button's caption is the state that chooses between sending and undoing, so the texts
    // compared here must stay identical to those set below.
    if (Abas.b_EnviarAnalise.Caption() == "Enviar para Análise") {
        ConfirmOrAbort("Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?");
        // The order matters: store what was typed, let the database change the situation, read the
        // header again, and only then lock the screen.
        GravaAntesDaAnalise();
        ExecSQL(sql::EnviaParaAnalise, {{"id_nota_entrada", chave}});
        Abas.b_EnviarAnalise.SetCaption("Desfazer Envio");
        RecarregaCabecalho();
        HabilitaEdicaoNota(false);
        ativaDesativaTela(false);
    } else if (Abas.b_EnviarAnalise.Caption() == "Desfazer Envio") {
        ConfirmOrAbort("Deseja \"desfazer\" o envio das divergências da Nota Fiscal de Entrada para Análise?");
        // An analysis already resolved has to be reopened elsewhere first; until then the sending
        // stands and the header is not touched.
        if (Existe(sql::DivergenciaResolvida, {{"SEQUENCIAL_NOTA_ENTRADA", chave}})) {
            ShowError(
                "É necessário desfazer a Resolução no Console de Divergências Compras Suprimentos antes de Desfazer "
                "o Envio!");
        } else {
            GravaAntesDaAnalise();
            ExecSQL(sql::DesfazEnvioAnalise, {{"id_nota_entrada", chave}});
            Abas.b_EnviarAnalise.SetCaption("Enviar para Análise");
            RecarregaCabecalho();
            HabilitaEdicaoNota(true);
            ativaDesativaTela(true);
        }
    }
    // Reached after a sending, an undoing and a blocked undoing alike; a user who declines the
    // question does not get here.
    b_conferir_nota.SetCaption("&Fechar Nota");
    FecharNota1.SetCaption("Fechar Nota");
}

// Asks up to two questions before letting the base class close the editor. Setting the action to
// None keeps the window open, and each negative answer returns before the next step.
void TF_Nota_Entrada_Detalhe_Novo::FormClose(CloseAction& action)
{
    if (Abas.TabInvoice.TabVisible()) {
        Sessao.valor_total_invoice =
            SelectValue(sql::SomaInvoices, {{"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"]}})
                .AsCurrency();
        // The amounts are compared as currency, so binary rounding cannot raise a false
        // difference. Invoices of 980.00 on a note of 1,000.00 bring up the question, while equal
        // sums pass silently.
        if (Sessao.valor_total_invoice != MainTable["VALOR_TOTAL"].AsCurrency() &&
            !Confirm("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?")) {
            action = CloseAction::None;
            return;
        }
    }
    // The conditions are tested in this order so that the question appears only for a note in
    // situation D outside the approval of titles.
    if (!Lista.v_AprovacaoTituloPagar && Situacao() == "D" &&
        !Confirm("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?")) {
        if (!MainTable->Editing())
            MainTable->Edit();
        action = CloseAction::None;
        return;
    }
    {
        // The flag holds only while the base class closes, which may save the note, and gets its
        // former value back at the end of the block. The base class may also turn the action into
        // None, hence the test that follows.
        const Temporarily aoFechar(gravandoAoFechar, true);
        TF_DetailGrid2::FormClose(action);
    }
    // A user who chose to stay keeps the note's items on screen, and the timer that clears the key's answer.
    if (action == CloseAction::None)
        return;
    for (TQuery* consulta : {&Q_Item_Entrada, &Q_DivergenciaRecepcaoFisica, &Q_DivergenciaRecepcaoFisicaDet})
        consulta->Close();
    RecarregaCabecalho();
    TimerSefaz.SetEnabled(false);
}
