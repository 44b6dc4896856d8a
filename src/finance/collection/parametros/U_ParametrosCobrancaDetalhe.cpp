/*
 * Edits one collection account row: the constructor ties the controls to their handlers, and
 * FormShow then brings header, groups and pages in line with the row. The bank account is the
 * pivot: it is typed or searched in the header, kept as SequencialCC, CodigoBanco and ContaValida,
 * and used to fill blank columns with the bank's defaults. The collection type decides which
 * layouts, remittance types and groups are open. The company comes from the list form, which must
 * therefore exist first. Saving and closing run the form's own checks and flags before handing
 * over to the base class.
 */
#include "finance/collection/parametros/U_ParametrosCobrancaDetalhe.h"

#include "finance/collection/parametros/U_ParametrosCobranca.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

#include <limits>

TF_ParametrosCobrancaDetalhe::TF_ParametrosCobrancaDetalhe() : TF_DetailGrid5("Detalhes Parâmetros de Cobrança")
{
    Arrange();
    PrimeirasPaginas();
    // The role is read once, when the form is built; a role granted later is not seen by this
    // instance.
    Usuario_admin = UsuarioPossuiRole("TALVO_ADMIN");
    FirstTabField = &EDT_ContaCorrente;

    EDT_ContaCorrente.OnExit = {this, &TF_ParametrosCobrancaDetalhe::EDT_ContaCorrenteExit};
    EDT_ContaCorrente.SetLookupButton(B_ContaCorrente);
    B_ContaCorrente.OnClick = {this, &TF_ParametrosCobrancaDetalhe::B_ContaCorrenteClick};
    DBCMB_TipoConta.OnChange = {this, &TF_ParametrosCobrancaDetalhe::DBCMB_TipoContaChange};
    DBCMB_TipoConta.OnExit = [this] { MostraCodigoProtesto(); };
    CMB_TipoRemessa.OnChange = {this, &TF_ParametrosCobrancaDetalhe::CMB_TipoRemessaChange};
    // Both layout groups lead to the same handler, which works out the state of the fields from
    // the row and not from the group that was clicked.
    CXRDG_CNAB.OnClick = {this, &TF_ParametrosCobrancaDetalhe::HabilitaLayouts};
    CXRDG_CNABRetorno.OnClick = {this, &TF_ParametrosCobrancaDetalhe::HabilitaLayouts};
    PGC_Main.OnChange = {this, &TF_ParametrosCobrancaDetalhe::PGC_MainChange};
    PGC_Boleto.OnChange = [this] { DBMObsBoleto.SetEnabled(MainTable["HOMOLOGADA"].AsInteger() == 0); };

    LigaPesquisa(DBEEspecie, B_Especie, {.Sql = sql::Especies, .ResultField = 2, .Operador = "Iniciado"});
    DBEEspecie.OnExit = {this, &TF_ParametrosCobrancaDetalhe::DBEEspecieExit};
    // The search is given as a function so that PLANO_CONTAS_UNIFICADO is read at each search; a
    // plain argument, as in the other calls, would fix its value when the form is built.
    LigaPesquisa(DBEContaContabil, B_ContaContabil, [] {
        return Pesquisar({.Sql = sql::ContasContabeis,
                          .Values = {{"UNIFICADO", LeConfiguracao("PLANO_CONTAS_UNIFICADO").AsInteger()}},
                          .ResultField = 2,
                          .Operador = "Iniciado"});
    });
    DBEContaContabil.OnExit = {this, &TF_ParametrosCobrancaDetalhe::DBEContaContabilExit};
    LigaPesquisa(DBEInstrucaoRegistro, B_InstrucaoRegistro,
                 {.Sql = sql::InstrucoesRegistro, .ResultField = 2, .DefaultField = 2, .Operador = "Iniciado"});
    DBEInstrucaoRegistro.OnExit = {this, &TF_ParametrosCobrancaDetalhe::DBEInstrucaoRegistroExit};
    // The range has no practical upper limit and serves to keep out negative days, which Grava
    // tests again on the row.
    CXDBSPE_DiasProtesto.SetRange(0, std::numeric_limits<int>::max());
    CXDBSPE_DiasProtesto.OnExit = {this, &TF_ParametrosCobrancaDetalhe::CXDBSPE_DiasProtestoExit};
    cxDiasVencimento.SetRange(0, 180);
    CXDBSPE_DiasDevolucao.OnExit = {this, &TF_ParametrosCobrancaDetalhe::CXDBSPE_DiasDevolucaoExit};
    cxDiasVencimento.OnExit = {this, &TF_ParametrosCobrancaDetalhe::CXDBSPE_DiasDevolucaoExit};
    // Keeps the text as it was on entering the field, so that it is still known once the user has
    // typed over it. ResetaCabecalho empties it for a new row.
    DBEInicioFaixa.OnEnter = [this] { FFaixaInicial = DBEInicioFaixa.Text(); };
    DBEInicioFaixa.OnExit = {this, &TF_ParametrosCobrancaDetalhe::DBEInicioFaixaExit};

    DBCHK_ImprimeEndereco.OnClick = {this, &TF_ParametrosCobrancaDetalhe::DBCHK_ImprimeEnderecoClick};
    LigaPesquisa(DBECEP, B_CEP, {.Sql = sql::Ceps, .DefaultField = 3, .Operador = "Iniciado"});
    DBECEP.OnExit = {this, &TF_ParametrosCobrancaDetalhe::DBECEPExit};
    LigaPesquisa(DBEUF, B_UF, {.Sql = sql::Estados, .DefaultField = 2, .Operador = "Iniciado"});
    DBEUF.OnExit = {this, &TF_ParametrosCobrancaDetalhe::DBEUFExit};
    DBCHK_ImprimeSacador.OnClick = {this, &TF_ParametrosCobrancaDetalhe::DBCHK_ImprimeSacadorClick};
    b_VariaveisOBS.OnClick = {this, &TF_ParametrosCobrancaDetalhe::InsereVariavelObservacao};

    btnVariaveisPrefixo.OnClick = [this] { AcrescentaVariavel("PREFIXO_REMESSA", DBEPrefixoRemessa); };
    btnVariaveisExtensao.OnClick = [this] { AcrescentaVariavel("EXTENSAO_REMESSA", DBEExtensaoRemessa); };
    DBCHK_IgnorarPrefixo.OnClick = [this] { btnVariaveisPrefixo.SetEnabled(DBCHK_IgnorarPrefixo.Checked()); };
    DBCHK_IgnorarExtensao.OnClick = [this] { btnVariaveisExtensao.SetEnabled(DBCHK_IgnorarExtensao.Checked()); };
    btnDiretorio.OnClick = {this, &TF_ParametrosCobrancaDetalhe::EscolheDiretorio};
    DBCHK_RemessaXml.OnClick = [this] { AlternaGrupo(GBX_Remessa, DBCHK_RemessaXml.Checked()); };
    LigaPesquisa(DBEAutoTexto, B_AutoTextoRemessa,
                 {.Sql = sql::AutoTextos, .DefaultField = 2, .Operador = "Finalizado"});
    DBEAutoTexto.OnExit = {this, &TF_ParametrosCobrancaDetalhe::DBEAutoTextoExit};

    DBEContaCreditoRetorno.OnExit = {this, &TF_ParametrosCobrancaDetalhe::DBEContaCreditoRetornoExit};
    DBEContaCreditoRetorno.SetLookupButton(B_ContaCreditoRetorno);
    B_ContaCreditoRetorno.OnClick = {this, &TF_ParametrosCobrancaDetalhe::B_ContaCreditoRetornoClick};
    // Once the row has a homologation date, a click on the check box no longer opens or closes the
    // group.
    DBCHK_ValidaPrefixo.OnClick = [this] {
        if (MainTable["DATA_HOMOLOGACAO"].IsNull())
            AlternaGrupo(grpValidaExtensaoRetorno, DBCHK_ValidaPrefixo.Checked());
    };
    // The check box and the type below share one handler, which reads both, so the result does not
    // depend on which was clicked first.
    DBCHK_CobrancaCaucionada.OnClick = {this, &TF_ParametrosCobrancaDetalhe::AlternaCaucionada};
    LigaGradesRetorno();
    DBRDG_TipoCaucionada.OnClick = {this, &TF_ParametrosCobrancaDetalhe::AlternaCaucionada};
    LigaHomologacao();
    // A fine or a daily interest is a percentage of the title: beyond 100 % it is no rate that a collection file or
    // boleto can state, and is refused where it is typed, not taken as 300 % when "300" was meant as an amount.
    for (TDBNumEdit* percentual : {&DBEMulta, &DBEMora})
        percentual->OnExit = [percentual] {
            // The limit itself is accepted: 100 passes and 100.01 is refused. The message takes
            // the field's caption without its asterisk, so one handler serves both fields.
            if (percentual->Value() > 100)
                Refuse("Atenção! \"" + QString(percentual->LineCaption()).remove('*').trimmed() +
                           "\" é um percentual " + "e não pode passar de 100 % (foi informado " +
                           FormatFloat("#,##0.00", percentual->Value()) + " %).",
                       *percentual);
        };
}

TF_ParametrosCobranca& TF_ParametrosCobrancaDetalhe::Lista()
{
    return *F_ParametrosCobranca;
}

Variant TF_ParametrosCobrancaDetalhe::Empresa() const
{
    // Asked of the list at each call and not stored, so account searches use the company that is
    // selected at that moment.
    return Lista().Empresa();
}

void TF_ParametrosCobrancaDetalhe::PrimeirasPaginas()
{
    PGC_Main.SetActivePageIndex(0);
    PGC_Boleto.SetActivePageIndex(0);
    PGC_Homolog.SetActivePageIndex(0);
}

// ---- Showing, saving and closing ----

void TF_ParametrosCobrancaDetalhe::FormShow()
{
    lblNumeroBoleto.SetCaption("0");
    SituacaoHomolocacao = false;
    LBL_Empresa.SetCaption(Lista().DBLKEmpresa.Text());
    Q_CodigoProtesto.Reopen();
    MostraCodigoProtesto();
    TF_DetailGrid5::FormShow();

    // The header is emptied before the row is looked at: a new row starts from the blank, unlocked
    // state, and a row being edited is filled in just below.
    ResetaCabecalho(true);
    if (EmEdicao()) {
        const Variant conta = MainTable["SEQUENCIAL_CONTA_CORRENTE"].Value();
        // This fills the header from the account's record, and the assignments further down then
        // overwrite it with the row's own columns. The boleto number is the exception: it stays as
        // read from the account.
        CarregaContaCorrente(conta);
        CarregaPadroesBanco(conta);
        // The account of an existing row cannot be exchanged, so its field, its search button and
        // the collection type are locked.
        TravaCabecalho();
        SequencialCC = conta.AsFloat();
        EDT_ContaCorrente.SetText(MainTable["NUMERO_CONTA"].AsString());
        LBL_NomeConta.SetCaption(MainTable["NOME_CONTA"].AsString());
        LBL_Banco.SetCaption(MainTable["CODIGO_BANCO"].AsString() + "      " + MainTable["NOME_BANCO"].AsString());
        LBL_Agencia.SetCaption(MainTable["CODIGO_AGENCIA"].AsString() + "      " +
                               MainTable["NOME_AGENCIA"].AsString());
        LBL_Digito.SetCaption(MainTable["DIGITO"].AsString());
        // Must be set before MostraVencimento below, which decides by the bank's code.
        CodigoBanco = MainTable["CODIGO_BANCO"].AsFloat();
        ContaValida = true;
    }
    MostraVencimento();
    PreparaGrupos();
    PreparaAbaHomologacao();
    // This has to come after PreparaGrupos, which enables controls according to the check boxes
    // and would open parts of a homologated row again. The whole form is disabled, so the exit
    // button is enabled again afterwards, or the user could not leave by it.
    if (MainTable["HOMOLOGADA"].AsInteger() == 1) {
        HabilitaControles(*this, false);
        B_Sair.SetEnabled(true);
    }
    // The essential fields are not checked while the form is merely open; the save, exit and close
    // handlers switch the check on before they call the base.
    ValidaCamposEssenciais = false;
}

bool TF_ParametrosCobrancaDetalhe::RegistroMudou() const
{
    // A new row with an account chosen counts as changed even if the base sees no change. It
    // relies on ResetaCabecalho setting SequencialCC to 0 for a new row; otherwise the account of
    // the row shown before would count as a choice.
    return TF_DetailGrid5::RegistroMudou() || (MainTable->Inserting() && SequencialCC != 0);
}

void TF_ParametrosCobrancaDetalhe::Grava()
{
    // Zero is allowed in both fields; -1 in either one stops the save.
    if (MainTable["DIAS_PROTESTO"].AsInteger() < 0 || MainTable["DIAS_DEVOLUCAO"].AsInteger() < 0)
        Refuse(
            "Não são permitidos valores negativos para Dias de Protesto ou Dias de Devolução, Por Favor, Verifique.");
    // The text is trimmed because a cancelled account search leaves a single blank in the field,
    // which must count as empty. Abort ends the method before the base saves.
    if (EDT_ContaCorrente.Text().trimmed().isEmpty() && !ContaValida) {
        MessageDlg("Atenção! É obrigatório preencher as informações do cabeçalho para continuar. Por Favor, verifique.",
                   Msg::Warning, Answers::Ok, ".::Atenção::.");
        Abort();
    }
    TF_DetailGrid5::Grava();
}

void TF_ParametrosCobrancaDetalhe::B_GravaClick()
{
    Lista().VerificaMensagemGerarObservacaoPadraoVariaveis = 1;
    ValidaCamposEssenciais = true;
    TF_DetailGrid5::B_GravaClick();
}

void TF_ParametrosCobrancaDetalhe::B_NovoClick()
{
    // The base goes first because ResetaCabecalho unlocks the header and clears the account state
    // only while the table is inserting.
    TF_DetailGrid5::B_NovoClick();
    ResetaCabecalho(true);
}

void TF_ParametrosCobrancaDetalhe::B_SairClick()
{
    ValidaCamposEssenciais = true;
    TF_DetailGrid5::B_SairClick();
}

void TF_ParametrosCobrancaDetalhe::FormClose(CloseAction& action)
{
    // A save on closing, however the window is closed, checks the essential fields as the buttons' saves do.
    ValidaCamposEssenciais = true;
    TF_DetailGrid5::FormClose(action);
    // The base can turn the action into None to keep the window open; the grids then keep their
    // pending edits and the flag is left alone.
    if (action == CloseAction::None)
        return;
    // These grids have queries of their own, so an edit still open in them is posted here. A query
    // that was not opened is passed over.
    for (TQuery* grade : {&Q_ContaCarteiraCaucionada, &Q_Liquidacao_Carteira})
        if (grade->Active() && grade->Editing())
            grade->Post();
    Lista().VerificaMensagemGerarObservacaoPadraoVariaveis = 1;
}

void TF_ParametrosCobrancaDetalhe::PGC_MainChange()
{
    // Repeated on each visit because the account may have been chosen since the last one. Columns
    // that already hold text are kept, so coming back to the page does not undo what was typed.
    if (TBS_Boleto.IsCurrent() || TBS_Remessa.IsCurrent())
        CarregaPadroesBanco(SequencialCC);
    if (TBS_Boleto.IsCurrent())
        Pr_AtualizaNumeroBoleto();
    if (TBS_Retorno.IsCurrent())
        AbreGradesRetorno();
    if (TBS_Convenio.IsCurrent())
        DBECodigo.SetEnabled(false);
    if (TBS_Homolog.IsCurrent())
        AbreAbaHomologacao();
}

// ---- The header ----

void TF_ParametrosCobrancaDetalhe::ResetaCabecalho(bool foco)
{
    EDT_ContaCorrente.Clear();
    for (TLabel* label : {&LBL_NomeConta, &LBL_Banco, &LBL_Agencia, &LBL_Digito})
        label->SetCaption({});
    if (foco && EDT_ContaCorrente.Enabled())
        EDT_ContaCorrente.SetFocus();
    // Outside an insert the method just empties the header, so the lock set by TravaCabecalho on
    // an existing row stays.
    if (MainTable->Inserting()) {
        EDT_ContaCorrente.SetEnabled(true);
        DBCMB_TipoConta.SetEnabled(true);
        B_ContaCorrente.SetEnabled(true);
        CXRDG_CNAB.SetEnabled(MainTable["HOMOLOGADA"].AsInteger() == 0);
        FContaDuplicada = FContaCreditoDuplicada = FBadSync = ContaValida = false;
        FFaixaInicial.clear();
        SequencialCC = 0;
    }
    // The wallet is never typed: a new row receives it from the list.
    DBECodigo.SetEnabled(false);
}

void TF_ParametrosCobrancaDetalhe::TravaCabecalho()
{
    // The header panel takes the focus from the controls that are being locked; elsewhere it stays where it is.
    TControl* ativo = ActiveControl();
    // No active control at all counts as being in the header, so the focus still gets a definite
    // place.
    const bool noCabecalho =
        !ativo || ativo == &EDT_ContaCorrente || ativo == &DBCMB_TipoConta || ativo == &B_ContaCorrente;
    EDT_ContaCorrente.SetEnabled(false);
    DBCMB_TipoConta.SetEnabled(false);
    CXRDG_CNAB.SetEnabled(MainTable["HOMOLOGADA"].AsInteger() == 0);
    B_ContaCorrente.SetEnabled(false);
    if (noCabecalho)
        PNL_Cabecalho.SetFocus();
}

void TF_ParametrosCobrancaDetalhe::MostraConta()
{
    // Shows the current record of Q_Conta, so the caller must have reopened it for the wanted
    // account. CodigoBanco is updated along with the captions, but SequencialCC is left to the
    // caller.
    EDT_ContaCorrente.SetText(Q_Conta["NUMERO_CONTA"].AsString());
    LBL_Banco.SetCaption(Q_Conta["CODIGO_BANCO"].AsString() + "      " + Q_Conta["NOME_BANCO"].AsString());
    LBL_Agencia.SetCaption(Q_Conta["CODIGO_AGENCIA"].AsString() + "      " + Q_Conta["NOME_AGENCIA"].AsString());
    LBL_NomeConta.SetCaption(Q_Conta["NOME_CONTA"].AsString());
    LBL_Digito.SetCaption(Q_Conta["DIGITO"].AsString());
    CodigoBanco = Q_Conta["CODIGO_BANCO"].AsFloat();
}

void TF_ParametrosCobrancaDetalhe::CarregaContaCorrente(const Variant& conta)
{
    Q_Conta.Reopen({{"CONTA", conta}});
    MostraConta();
    lblNumeroBoleto.SetCaption(Q_Conta["NUMERO_BOLETO"].AsString());
}

void TF_ParametrosCobrancaDetalhe::CarregaPadroesBanco(const Variant& conta)
{
    // Fills gaps and replaces nothing: a LOCAL_PAGAMENTO of two blanks takes the bank's text, one
    // with its own text keeps it. Without a record for the account, or with the table neither
    // editing nor inserting, the row is left as it is.
    Q_InformacoesConta.Reopen({{"CONTA", conta}});
    if (Q_InformacoesConta.IsEmpty() || !(MainTable->Editing() || MainTable->Inserting()))
        return;
    // A field of blanks is as empty as one never typed in.
    if (IsBlank(MainTable["NUMERO_DOCUMENTO_BOLETO"].AsString()))
        MainTable["NUMERO_DOCUMENTO_BOLETO"] = Q_InformacoesConta["NUMERO_DOCUMENTO_BOLETO"].Value();
    // These four are copied only if the bank's value has text, so a blank default does not touch
    // the row.
    for (const char* coluna :
         {"LOCAL_PAGAMENTO", "VERSAO_LEIAUTE_ARQUIVO", "VERSAO_LEIAUTE_LOTE", "DENSIDADE_GRAVACAO"})
        if (IsBlank(MainTable[coluna].AsString()) && !IsBlank(Q_InformacoesConta[coluna].AsString()))
            MainTable[coluna] = Q_InformacoesConta[coluna].Value();
}

void TF_ParametrosCobrancaDetalhe::MostraVencimento()
{
    // The days field belongs to bank code 1 alone. Only its visibility changes here, so
    // CodigoBanco must be current before the call, and a value already in the row is not cleared.
    const bool visivel = CodigoBanco == 1;
    lbVencimento.SetVisible(visivel);
    cxDiasVencimento.SetVisible(visivel);
}

void TF_ParametrosCobrancaDetalhe::EDT_ContaCorrenteExit()
{
    const QString numero = EDT_ContaCorrente.Text().trimmed();
    if (numero.isEmpty()) {
        ContaValida = false;
        EDT_ContaCorrente.Clear();
        B_Novo.SetEnabled(false);
        // The focus is not asked back, so the user can leave an empty account field; a failed
        // search below does ask for it.
        ResetaCabecalho(false);
        // Only a new row loses its account; one already saved keeps the account it was stored
        // with.
        if (MainTable->Inserting())
            MainTable["SEQUENCIAL_CONTA_CORRENTE"] = Variant();
        return;
    }
    try {
        // An exception from the search is caught below, where the header is emptied and the
        // account marked invalid. Abort then ends the handler, so the days field is not set up for
        // an account that was not found.
        ProcuraConta(numero);
    } catch (const std::exception&) {
        ContaValida = false;
        ResetaCabecalho(true);
        B_Novo.SetEnabled(false);
        Abort();
    }
    MostraVencimento();
    if (!MainTable["DIAS_RECEB_APOS_VENCIMENTO"].IsNull() && CodigoBanco == 1)
        cxDiasVencimento.SetValue(MainTable["DIAS_RECEB_APOS_VENCIMENTO"].AsInteger());
}

void TF_ParametrosCobrancaDetalhe::ProcuraConta(const QString& numero)
{
    // The count decides the path: 0 is refused, 1 is loaded directly, and 2 or more on a new row
    // open the search so that the user picks one.
    const int contas = SelectValue(sql::ContaSeRepete, {{"NUMERO", numero}, {"EMPRESA", Empresa()}}).AsInteger();
    if (contas == 0) {
        ContaValida = false;
        ShowError("Conta não encontrada ou não pertence a esta empresa, ou não está homologada! Por favor, verifique!");
        Abort();
    }
    if (contas == 1) {
        const Variant conta = SelectValue(sql::ContaDaEmpresa, {{"NUMERO", numero}, {"EMPRESA", Empresa()}});
        if (conta.IsNull()) {
            ContaValida = false;
            Refuse("Conta não encontrada! Por favor, verifique!", EDT_ContaCorrente, Msg::Error);
        }
        FContaDuplicada = false;
        // Q_Conta is reopened before MostraConta, which reads it, and before the block at the end,
        // which copies key and bank from it.
        Q_Conta.Reopen({{"CONTA", conta}});
        SequencialCC = conta.AsFloat();
        ContaValida = true;
        CarregaPadroesBanco(conta);
        MostraConta();
        B_Novo.SetEnabled(true);
    } else if (!EmEdicao()) {
        // Set before the click, because B_ContaCorrenteClick uses the flag to restrict its search
        // to the typed number. On a row being edited no search opens, and the account already
        // loaded stays.
        FContaDuplicada = true;
        ContaValida = false;
        ShowError("Existe mais de uma conta com esse número, por favor, use a pesquisa.");
        B_ContaCorrente.Click();
    }
    // After a search the choice sits in Q_Conta; key and bank are taken from there, so both paths
    // end with the same state.
    if (Q_Conta.Active() && !Q_Conta.IsEmpty()) {
        SequencialCC = Q_Conta["SEQUENCIAL_CONTA_CORRENTE"].AsFloat();
        CodigoBanco = Q_Conta["CODIGO_BANCO"].AsFloat();
    }
}

void TF_ParametrosCobrancaDetalhe::B_ContaCorrenteClick()
{
    // With the flag set the search receives the typed number, for instance one that two accounts
    // share; otherwise it receives a null and the user starts from the company's accounts.
    const Variant numero = FContaDuplicada ? Variant(EDT_ContaCorrente.Text().trimmed()) : Variant();
    const Variant conta = Pesquisar({.Sql = sql::PesquisaContas,
                                     .Values = {{"EMPRESA", Empresa()}, {"NUMERO", numero}},
                                     .ResultField = 5,
                                     .DefaultField = 2,
                                     .Operador = "Iniciado"});
    if (conta.IsNull()) {
        // The blank reads as empty once trimmed, both when the field is left and in Grava.
        EDT_ContaCorrente.SetText(" ");
        LBL_Banco.SetCaption({});
        LBL_Agencia.SetCaption({});
        B_Novo.SetEnabled(false);
        return;
    }
    FContaDuplicada = false;
    SequencialCC = conta.AsFloat();
    // Sets CodigoBanco through MostraConta, which MostraVencimento needs two lines below.
    CarregaContaCorrente(conta);
    B_Novo.SetEnabled(true);
    MostraVencimento();
}

// ---- The collection type and the files ----

void TF_ParametrosCobrancaDetalhe::MostraCodigoProtesto()
{
    cxDBLookupComboBoxCodigoProtesto.SetVisible(MainTable["TIPO_COBRANCA_CONTA"].AsString() == "P");
}

bool TF_ParametrosCobrancaDetalhe::Propria() const
{
    return MainTable["TIPO_COBRANCA_CONTA"].AsString() == "S";
}

void TF_ParametrosCobrancaDetalhe::DBCMB_TipoContaChange()
{
    const bool propria = Propria();
    // The stored codes do not follow the order of the list: "240 Autbank" stands second but is
    // stored as "3", and "400" stands third but is stored as "1". The captions vary with the
    // collection type, so code should compare the stored value, as HabilitaLayouts does.
    CXRDG_CNAB.SetItems({{propria ? "240 Febraban" : "240", "0"}, {"240 Autbank", "3"}, {"400", "1"}, {"444", "2"}});
    CXRDG_CNAB.SetItemEnabled(1, propria);
    CXRDG_CNAB.SetItemEnabled(3, propria);
    // The remittance list must be refilled before CMB_TipoRemessaChange runs below, since that
    // method turns the text now shown into the row's code.
    PreencheTipoRemessa();
    HabilitaLayouts();
    PNL_ArquivoRetorno.SetEnabled(propria);
    CMB_TipoRemessaChange();
    AlternaGrupo(GBX_HomologSync, MainTable["TIPO_COBRANCA_CONTA"].AsString() == "P");
    MostraCodigoProtesto();
}

void TF_ParametrosCobrancaDetalhe::PreencheTipoRemessa()
{
    if (Propria()) {
        CMB_TipoRemessa.SetItems(QStringList{"Brantova Manual"});
        CMB_TipoRemessa.SetItemIndex(0);
    } else {
        CMB_TipoRemessa.SetItems(QStringList{"BoletoWeb Manual", "BoletoWeb Automático"});
        // Whatever is not "PA" falls to the first entry. A row with "SM" that leaves the own
        // collection type thus shows "BoletoWeb Manual" and is then given "PM".
        CMB_TipoRemessa.SetItemIndex(MainTable["TIPO_REMESSA"].AsString() == "PA" ? 1 : 0);
    }
}

void TF_ParametrosCobrancaDetalhe::CMB_TipoRemessaChange()
{
    // The search is by caption, so these texts must match those in PreencheTipoRemessa letter for
    // letter; a caption missing here would store an empty code.
    static const std::map<QString, QString> codigos{
        {"Brantova Manual", "SM"}, {"BoletoWeb Manual", "PM"}, {"BoletoWeb Automático", "PA"}};
    // FormShow also arrives here, by way of PreparaGrupos and DBCMB_TipoContaChange, so showing a
    // row that is merely being browsed puts the table into edit state.
    if (!MainTable->Editing() && !MainTable->Inserting())
        MainTable->Edit();
    const auto codigo = codigos.find(CMB_TipoRemessa.Text());
    const QString novo = codigo == codigos.end() ? QString() : codigo->second;
    // An equal code is not written again, so refilling the list does not assign the column when
    // nothing changed.
    if (MainTable["TIPO_REMESSA"].AsString() != novo)
        MainTable["TIPO_REMESSA"] = novo;
}

void TF_ParametrosCobrancaDetalhe::HabilitaLayouts()
{
    const QString layout = MainTable["LAYOUT_REMESSA"].AsString();
    // The version fields belong to the two 240 layouts, "0" and "3", of the own collection type.
    // With "1", the 400 layout, both are disabled.
    const bool versoes = Propria() && (layout == "0" || layout == "3");
    DBEVersaoArquivo.SetEnabled(versoes);
    DBEVersaoLote.SetEnabled(versoes);
    DBEGeraRemessa.SetEnabled(Propria());
    DBEPrefixoRemessa.SetEnabled(Propria());
}

void TF_ParametrosCobrancaDetalhe::AlternaGrupo(TGroupBox& group, bool enabled)
{
    HabilitaControles(group, enabled);
}

void TF_ParametrosCobrancaDetalhe::AlternaCaucionada()
{
    const bool caucionada = DBCHK_CobrancaCaucionada.Checked();
    // The whole group is switched first and the single controls afterwards; the other way round,
    // the group would overwrite the finer choice. Checked with type "A" opens the grid and its
    // buttons, checked with another type opens the days field, and unchecked closes them all.
    AlternaGrupo(GBX_CobrancaCaucionada, caucionada);
    // By account the days are typed here; by wallet they are the grid's.
    const bool porCarteira = MainTable["TIPO_COBRANCA_CAUCIONADA"].AsString() == "A";
    DBE_DiasCobrancaCaucionada.SetEnabled(caucionada && !porCarteira);
    CXG_CobrancaCaucionada.SetEnabled(caucionada && porCarteira);
    CXG_CobrancaCaucionada.SetReadOnly(!(caucionada && porCarteira));
    B_AddParamsCobCaucionada.SetEnabled(caucionada && porCarteira);
    B_RemoveParamsCobCaucionada.SetEnabled(caucionada && porCarteira);
}

// Brings every group that follows a check box or the collection type in line with the row.
void TF_ParametrosCobrancaDetalhe::PreparaGrupos()
{
    AlternaGrupo(GBX_Beneficiario, DBCHK_ImprimeEndereco.Checked());
    AlternaSacador();
    AlternaGrupo(GBX_Remessa, DBCHK_RemessaXml.Checked());
    AlternaGrupo(grpValidaExtensaoRetorno, DBCHK_ValidaPrefixo.Checked());
    AlternaCaucionada();
    btnVariaveisPrefixo.SetEnabled(DBCHK_IgnorarPrefixo.Checked());
    btnVariaveisExtensao.SetEnabled(DBCHK_IgnorarExtensao.Checked());
    // Runs the full chain of the collection type, down to the remittance code, so it can write to
    // the row as well as enable controls.
    DBCMB_TipoContaChange();
}

void TF_ParametrosCobrancaDetalhe::AcrescentaVariavel(const QString& field, TDBEdit& edit)
{
    const Variant variavel = Pesquisar({.Sql = sql::VariaveisArquivo, .Operador = "Iniciado"});
    if (variavel.IsNull() || !(MainTable->Editing() || MainTable->Inserting()))
        return;
    // The variable goes at the end of the text, wherever the cursor was: "REM" and a chosen "X"
    // give "REMX".
    MainTable[field] = MainTable[field].AsString() + variavel.AsString();
    if (edit.CanFocus())
        edit.SetFocus();
}

void TF_ParametrosCobrancaDetalhe::EscolheDiretorio()
{
    const QString atual = DBEDiretorioRemessa.Text().trimmed();
    // The dialog starts in the current folder if it exists, and otherwise without one. A cancelled
    // dialog leaves the row's folder as it was.
    const auto pasta = AskFolder("Selecione o diretório", DirectoryExists(atual) ? atual : QString());
    if (pasta && !pasta->isEmpty())
        MainTable["DIRETORIO_REMESSA_CONTA"] = *pasta;
}

void TF_ParametrosCobrancaDetalhe::DBEAutoTextoExit()
{
    if (DBEAutoTexto.Text().trimmed().isEmpty())
        return;
    // The key is read from the row, not from the text of the edit, and the name found is copied
    // into the row for display.
    const Variant nome = BuscaCampo("TALVO.AUTO_TEXTO", "NOME", "ID_AUTO_TEXTO", MainTable["ID_AUTO_TEXTO"].Value());
    if (nome.IsNull())
        Refuse("ATENÇÃO! Auto Texto não localizado. Por favor verifique.");
    MainTable["DESCRICAO_AUTO_TEXTO"] = nome;
}

void TF_ParametrosCobrancaDetalhe::DBEContaCreditoRetornoExit()
{
    const QString numero = DBEContaCreditoRetorno.Text().trimmed();
    if (!numero.isEmpty()) {
        const int contas =
            SelectValue(sql::ContaCreditoSeRepete, {{"NUMERO", numero}, {"EMPRESA", Empresa()}}).AsInteger();
        // A count of 0 takes this path too: the lookup then yields no account and the number is
        // refused.
        if (contas <= 1) {
            const Variant conta = SelectValue(sql::ContaCreditoDaEmpresa, {{"NUMERO", numero}, {"EMPRESA", Empresa()}});
            if (conta.IsNull()) {
                // Number and name are cleared before the refusal, so the row does not keep a
                // credit account that was not found.
                MainTable["NUMERO_CONTA_CREDITO"] = Variant();
                MainTable["NOME_CONTA_CREDITO"] = Variant();
                DBEContaCreditoRetorno.Clear();
                Refuse("Conta não encontrada! Por favor, verifique!", DBEContaCreditoRetorno, Msg::Error);
            }
            FContaCreditoDuplicada = false;
            FSequencialContaCredito = conta.AsFloat();
            MainTable["NOME_CONTA_CREDITO"] = SelectValue(sql::NomeContaPorNumero, {{"NUMERO", numero}});
        } else if (!EmEdicao()) {
            // As with the main account, the flag comes before the click so that the search is
            // restricted to the typed number.
            FContaCreditoDuplicada = true;
            ShowError("Existe mais de uma conta com esse número, por favor, use a pesquisa.");
            B_ContaCreditoRetorno.Click();
        }
    }
    // The text is read again because it may have changed above; an empty number takes the name
    // with it.
    if (DBEContaCreditoRetorno.Text().trimmed().isEmpty()) {
        MainTable["NUMERO_CONTA_CREDITO"] = Variant();
        MainTable["NOME_CONTA_CREDITO"] = Variant();
    }
}

void TF_ParametrosCobrancaDetalhe::B_ContaCreditoRetornoClick()
{
    const Variant numero = FContaCreditoDuplicada ? Variant(DBEContaCreditoRetorno.Text().trimmed()) : Variant();
    const Variant conta = Pesquisar({.Sql = sql::ContasCredito,
                                     .Values = {{"NUMERO", numero}},
                                     .ResultField = 4,
                                     .DefaultField = 2,
                                     .Operador = "Finalizado"});
    // A cancelled search changes nothing. The flag stays as it was, so for a shared number the
    // next search is again restricted to it.
    if (conta.IsNull())
        return;
    FSequencialContaCredito = conta.AsFloat();
    // The search yields the account's key, while the row keeps its number, so the number is looked
    // up by that key.
    MainTable["NUMERO_CONTA_CREDITO"] =
        BuscaCampo("TALVO_FIN.CONTA_CORRENTE", "NUMERO_CONTA", "SEQUENCIAL_CONTA_CORRENTE", conta);
    // A number that several accounts share is settled by the choice, and is not looked up again by number.
    if (FContaCreditoDuplicada) {
        // The name is fetched by key, since the number fits several accounts. Going through
        // DBEContaCreditoRetornoExit would find the number repeated once more and open this search
        // again.
        FContaCreditoDuplicada = false;
        MainTable["NOME_CONTA_CREDITO"] =
            BuscaCampo("TALVO_FIN.CONTA_CORRENTE", "NOME", "SEQUENCIAL_CONTA_CORRENTE", conta);
    } else
        DBEContaCreditoRetornoExit();
}
