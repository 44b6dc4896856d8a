// The tab "Homologação": the steps that approve an agreement's boletos with the bank, recorded on the parameter row,
// the responsibility term, and the finalisation that makes the row read-only and removes the test titles.
#include "finance/collection/parametros/U_Login_Homologacao.h"
#include "finance/collection/parametros/U_ParametrosCobranca.h"
#include "finance/collection/parametros/U_ParametrosCobrancaDetalhe.h"
#include "platform/core/Desktop.h"
#include "platform/core/Files.h"

namespace {

// Drives the homologation of an agreement from flags kept on the parameter row: PASSO1 to PASSO5,
// each with its user and date, then TERMO_RESPONSABILIDADE and HOMOLOGADA. A click on a step goes
// through PassoClick to AlternaPassoHomologacao, which flips the flag, saves the row and works out
// again from the flags which controls are enabled. Ticking the term records step 5, and the final
// button, after a login, sets or withdraws HOMOLOGADA. The tab relies on LigaHomologacao having
// attached the handlers and on PreparaAbaHomologacao having opened the query of test titles, whose
// content decides whether they can be deleted.
QString Coluna(const char* prefixo, int n)
{
    // Joins text because one operand is a QString, so "PASSO" and 3 give "PASSO3". Adding the bare
    // int would move the pointer instead.
    return prefixo + QString::number(n);
}

} // namespace

// Icons and hints of the step buttons depend on the current row's flags, so they are set again on
// activation, after the base form has done its part.
void TF_ParametrosCobrancaDetalhe::FormActivate()
{
    TF_DetailGrid5::FormActivate();
    AtualizaBotoesPassos();
}

void TF_ParametrosCobrancaDetalhe::LigaHomologacao()
{
    PGC_Homolog.SetActivePageIndex(0);
    LigaRetornoWeb();
    // The step number is captured by value, so each button keeps its own. Step 5 has no button: it
    // follows the term and the finalisation.
    for (int n = 1; n <= 4; ++n)
        BotaoPasso(n).OnClick = [this, n] { PassoClick(n); };
    CHK_Termo.OnClick = [this] {
        // Written before the tests below, which read the row again after the save. The deletion
        // button also needs at least one test title.
        GravaTermoResponsabilidade(CHK_Termo.Checked());
        const bool pode = CHK_Termo.Checked() && PassosHomologacaoConcluidos();
        B_FinalizarHomolog.SetEnabled(pode);
        GBX_Finalizar.SetEnabled(pode);
        B_ExcluirTitulos.SetEnabled(pode && !Q_BoletosHomolog.IsEmpty());
    };
    B_FinalizarHomolog.OnClick = {this, &TF_ParametrosCobrancaDetalhe::B_FinalizarHomologClick};
    B_ExcluirTitulos.OnClick = {this, &TF_ParametrosCobrancaDetalhe::B_ExcluirTitulosClick};
    PGC_Homolog.OnChange = {this, &TF_ParametrosCobrancaDetalhe::PGC_HomologChange};
    DBENumeroRemessa.OnExit = {this, &TF_ParametrosCobrancaDetalhe::DBENumeroRemessaExit};
    DBEdit_NumeroRetorno.OnExit = {this, &TF_ParametrosCobrancaDetalhe::DBEdit_NumeroRetornoExit};
    SpdB_GerarRemessa.OnClick = [this] {
        EscolheNumero(sql::PesquisaRemessas, 2, "NUMERO_REMESSA", &TF_ParametrosCobrancaDetalhe::DBENumeroRemessaExit);
    };
    SpdB_ProcessarRetorno.OnClick = [this] {
        EscolheNumero(sql::PesquisaRetornos, 1, "SEQUENCIAL_RETORNO",
                      &TF_ParametrosCobrancaDetalhe::DBEdit_NumeroRetornoExit);
    };
    DBENumeroRemessa.SetLookupButton(SpdB_GerarRemessa);
    DBEdit_NumeroRetorno.SetLookupButton(SpdB_ProcessarRetorno);
    DBTArquivoRemessaGerado.OnClick = {this, &TF_ParametrosCobrancaDetalhe::AbreArquivoRemessa};
    B_Sync.OnClick = {this, &TF_ParametrosCobrancaDetalhe::B_SyncClick};
    DBTArquivoSync.OnClick = {this, &TF_ParametrosCobrancaDetalhe::DBTArquivoSyncClick};
    B_SalvarBoletosEm.OnClick = {this, &TF_ParametrosCobrancaDetalhe::B_SalvarBoletosEmClick};
    B_GerarBoletos.OnClick = {this, &TF_ParametrosCobrancaDetalhe::B_GerarBoletosClick};
    // The statement of the options dialog, which registers one title, registers here the test titles.
    Q_BoletoWeb.ReplaceSQL("TR.SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER", boletos_sql::TitulosDeTeste);
    B_VisualizaBoleto.OnClick = {this, &TF_ParametrosCobrancaDetalhe::B_VisualizaBoletoClick};
    B_DetalhesBoletoGerado.OnClick = {this, &TF_ParametrosCobrancaDetalhe::B_DetalhesBoletoGeradoClick};
    // Runs again after every reopening, so the format is not lost when the query is reopened. An
    // amount of 1234.5 is shown with grouped thousands and two decimals.
    Q_BoletosHomolog.AfterOpen = [](TDataSet& boletos) { boletos["VALOR"].DisplayFormat = ",0.00"; };
}

// Any type other than these two, a blank one included, counts as not using the web service, and
// step 1 is then not required.
bool TF_ParametrosCobrancaDetalhe::WebService() const
{
    const QString tipo = MainTable["TIPO_REMESSA"].AsString();
    return tipo == "PM" || tipo == "PA";
}

// Reads the row as it stands in the form, so a flag just assigned counts even before it is saved.
// The flag columns exist for 1 to 5.
int TF_ParametrosCobrancaDetalhe::Passo(int n) const
{
    return MainTable[Coluna("PASSO", n)].AsInteger();
}

// Saving can take the row out of editing; reopening it lets callers go on assigning columns and
// lets the tests for an open row in the other methods pass.
void TF_ParametrosCobrancaDetalhe::GravaEReedita()
{
    Grava();
    if (!MainTable->Editing())
        MainTable->Edit();
}

// The account is an argument because the test titles may belong to a corresponding account and not
// to the row's own; the species is taken from the row.
void TF_ParametrosCobrancaDetalhe::ExcluiTitulosHomologacao(const Variant& conta)
{
    ExecutaBloco(sql::ExcluiTitulosHomolog, {{"CONTA", conta}, {"ESPECIE", MainTable["ID_ESPECIE_COBRANCA"].Value()}});
}

// ---- Steps ----

void TF_ParametrosCobrancaDetalhe::MarcaPassoHomologacao(int n, const QString& acao)
{
    // On a row that is not open nothing is recorded and nothing is reported. The caller still
    // refreshes its controls, from the unchanged flags.
    if (!(MainTable->Editing() || MainTable->Inserting()))
        return;
    // Only "C" completes; any other action clears. For step 3, "C" sets PASSO3 to 1 with user and
    // time, and "D" sets it to 0 and empties both, so an undone step keeps no trace of who did it.
    const bool conclui = acao == "C";
    MainTable[Coluna("PASSO", n)] = conclui ? 1 : 0;
    MainTable[Coluna("USUARIO_PASSO", n)] = conclui ? Variant(UsuarioBanco()) : Variant();
    MainTable[Coluna("DATA_PASSO", n)] = conclui ? Variant(Now()) : Variant();
    GravaEReedita();
}

// Tells whether the button of a step may be used, for doing it or for undoing it. In general the
// step before must be done, the step after must not be, and the agreement must still be open. With
// step 2 done and step 3 not, both 2 (to undo) and 3 (to do) are available; once 3 is done, 2 is
// closed and 4 opens.
bool TF_ParametrosCobrancaDetalhe::PassoHomologacaoDisponivel(int n) const
{
    const bool aberta = MainTable["HOMOLOGADA"].AsInteger() == 0;
    const bool web = WebService();
    switch (n) {
    case 1:
        // The web-service types complete step 1 by the synchronisation.
        return !web && Passo(1) == 0 && Passo(2) == 0 && aberta;
    case 2:
        // Only the web-service types wait for step 1; the others start here.
        return (web ? Passo(1) == 1 : true) && Passo(3) == 0 && aberta;
    case 3:
        return Passo(2) == 1 && Passo(4) == 0 && aberta;
    case 4:
        // A recorded step 5, which ticking the term sets, closes step 4 to undoing.
        return Passo(3) == 1 && Passo(5) == 0 && aberta;
    case 5:
        // Every step is tested because undoing one leaves the later flags set, so step 4 alone
        // would not prove that the earlier ones still hold.
        return (web ? Passo(1) == 1 : true) && Passo(2) == 1 && Passo(3) == 1 && Passo(4) == 1 && aberta;
    default:
        return false;
    }
}

// False once the agreement is homologated, even with every step done; it answers whether an open
// agreement is ready, not whether the steps were ever completed.
bool TF_ParametrosCobrancaDetalhe::PassosHomologacaoConcluidos() const
{
    return MainTable["HOMOLOGADA"].AsInteger() == 0 && (!WebService() || Passo(1) == 1) && Passo(2) == 1 &&
           Passo(3) == 1 && Passo(4) == 1;
}

// Answers for both uses of the same button. On a homologated agreement it asks whether that may be
// undone: an administrator always may, without the query being run, and anyone else only while the
// species has no real titles in the account. On an open one it asks for the steps and for the term
// stored in the row, not for the state of the tick box.
bool TF_ParametrosCobrancaDetalhe::PodeFinalizarHomologacao()
{
    if (MainTable["HOMOLOGADA"].AsInteger() != 0)
        return Usuario_admin ||
               SelectValue(sql::TitulosReais, {{"ESPECIE", MainTable["ID_ESPECIE_COBRANCA"].Value()},
                                               {"CONTA", MainTable["SEQUENCIAL_CONTA_CORRENTE"].Value()}})
                       .AsInteger() == 0;
    return (!WebService() || Passo(1) == 1) && Passo(2) == 1 && Passo(3) == 1 && Passo(4) == 1 &&
           MainTable["TERMO_RESPONSABILIDADE"].AsInteger() == 1;
}

// Accepts 1 to 4 only, since the number is used directly as an index. Callers that may hold step 5
// must leave it out, as AlternaPassoHomologacao does.
TToolButton& TF_ParametrosCobrancaDetalhe::BotaoPasso(int n)
{
    TToolButton* botoes[] = {&B_P1, &B_P2, &B_P3, &B_P4};
    return *botoes[n - 1];
}

// Both tests apply only when the step is about to be completed; undoing asks nothing. Abort leaves
// by an exception, so the flag is not touched when the user declines or the remittance is absent.
void TF_ParametrosCobrancaDetalhe::PassoClick(int n)
{
    if (n == 1 && FBadSync && Passo(1) == 0 &&
        MessageDlg("O Primeiro Passo não foi concluído com sucesso! Deseja mesmo continuar?", Msg::Warning,
                   Answers::YesNo) != Answer::Yes)
        Abort();
    // Looks at the key of the remittance found and not at the number typed, so a number that was
    // never matched does not let step 3 through.
    if (n == 3 && MainTable["SEQUENCIAL_REMESSA"].AsString().trimmed().isEmpty() && Passo(3) == 0) {
        Warn("Por Favor, informe o Número da Remessa!");
        // Focusing a control that cannot take the focus raises an error, hence the test.
        if (DBENumeroRemessa.CanFocus())
            DBENumeroRemessa.SetFocus();
        Abort();
    }
    AlternaPassoHomologacao(n);
}

// The stored flag decides the direction: anything but 0 is undone, 0 is completed. A caller that
// wants a definite result must test the flag first, since a second call reverses the first.
void TF_ParametrosCobrancaDetalhe::AlternaPassoHomologacao(int n)
{
    Lista().VerificaMensagemGerarObservacaoPadraoVariaveis = 0;
    if (Passo(n) != 0) {
        // Undoing a step leaves the later steps' flags as they are; only their buttons are disabled.
        MarcaPassoHomologacao(n, "D");
        // Comes before the two calls below because it sets the step buttons from the flags; run
        // after them, it would overwrite what they set.
        AtualizaPassosHomologacao();
        HabilitaPassoHomologacao(n, true);
        BloqueiaPassosSeguintes(n);
    } else {
        MarcaPassoHomologacao(n, "C");
        AtualizaPassosHomologacao();
        HabilitaPassoHomologacao(n, false);
    }
    // BotaoPasso has no entry for step 5.
    if (n != 5)
        AtualizaBotaoPasso(n);
    PNL_Cabecalho.SetFocus();
}

// Switches the content of a step while leaving its own button usable whichever way "on" goes, so
// that a completed step can still be undone. The button is set after the group or page, so that
// this setting is the one that stays. Step 1 is the exception, as its button serves only the
// web-service types, and step 5 has nothing to switch.
void TF_ParametrosCobrancaDetalhe::HabilitaPassoHomologacao(int n, bool on)
{
    switch (n) {
    case 1:
        AlternaGrupo(GBX_HomologSync, on);
        B_P1.SetEnabled(WebService());
        break;
    case 2:
        AlternaGrupo(GBX_HomologGerarBoletos, on);
        B_P2.SetEnabled(true);
        break;
    case 3:
        HabilitaAbaPasso(TBS_HomologGerarRemessa, on);
        B_P3.SetEnabled(true);
        break;
    case 4:
        HabilitaAbaPasso(TBS_HomologProcessarRetorno, on);
        PNL_Passo4TOP.SetEnabled(true);
        B_P4.SetEnabled(true);
        break;
    default:
        break;
    }
}

// After undoing step 2, buttons 3 and 4 are disabled; for step 4 the loop has nothing to do.
void TF_ParametrosCobrancaDetalhe::BloqueiaPassosSeguintes(int n)
{
    for (int seguinte = n + 1; seguinte <= 4; ++seguinte)
        BotaoPasso(seguinte).SetEnabled(false);
}

void TF_ParametrosCobrancaDetalhe::HabilitaAbaPasso(TTabSheet& page, bool on)
{
    HabilitaControles(page, on);
    // Each edit belongs to one of the step pages, so only the one on the given page changes colour
    // and the other keeps the state of its own page.
    for (TDBEdit* edit : {&DBENumeroRemessa, &DBEdit_NumeroRetorno})
        if (page.Contains(edit))
            edit->SetColor(on ? Color::Window : Color::Locked);
}

void TF_ParametrosCobrancaDetalhe::AtualizaBotaoPasso(int n)
{
    TToolButton& button = BotaoPasso(n);
    const bool feito = Passo(n) == 1;
    // The icon shows what a click will do: undo when the step is done, confirm when it is not. The
    // hint follows the same rule, for example "Desfazer passo 2." once step 2 is recorded.
    button.SetIcon(feito ? RefreshGlyph.Glyph() : CheckGlyph.Glyph());
    button.SetCaption({});
    button.SetHint(feito ? "Desfazer passo " + QString::number(n) + "."
                         : "Passo " + QString::number(n) + " concluído com sucesso!");
}

void TF_ParametrosCobrancaDetalhe::AtualizaBotoesPassos()
{
    for (int n = 1; n <= 4; ++n)
        AtualizaBotaoPasso(n);
}

// Gives the buttons a first setting and then lets AtualizaGruposPassos refine it, so that call
// must stay last: where a step is done, its rules replace the ones set here.
void TF_ParametrosCobrancaDetalhe::AtualizaPassosHomologacao()
{
    const bool aberta = MainTable["HOMOLOGADA"].AsInteger() == 0;
    B_P1.SetEnabled(WebService() && Passo(1) == 0);
    B_P2.SetEnabled(Passo(2) == 1 && Passo(3) == 0);
    B_P3.SetEnabled(Passo(2) == 1 && Passo(3) == 0 && aberta);
    B_P4.SetEnabled(Passo(3) == 1 && Passo(4) == 0 && Passo(5) == 0 && aberta);
    CHK_Termo.SetEnabled(Passo(4) == 1);
    AtualizaGruposPassos();
}

// Folder and generation are free only until step 2 or step 3 is recorded; from then on the boletos
// already produced are the ones under approval.
void TF_ParametrosCobrancaDetalhe::AjustaPastaBoletos()
{
    const bool livre = Passo(2) == 0 && Passo(3) == 0;
    B_SalvarBoletosEm.SetEnabled(livre);
    EDT_SalvarBoletosEm.SetEnabled(livre);
    EDT_SalvarBoletosEm.SetColor(livre ? Color::Window : Color::Locked);
    B_GerarBoletos.SetEnabled(livre);
}

// Goes through the steps in ascending order and lets each completed one override the settings
// before it, so the order of the blocks matters. With steps 1 and 2 done, the boleto group is
// switched on by the first block and off by the second, the remittance page opens, B_P3 is enabled
// and B_P4 stays off because step 3 is still 0.
void TF_ParametrosCobrancaDetalhe::AtualizaGruposPassos()
{
    AlternaGrupo(GBX_HomologGerarBoletos, MainTable["TIPO_REMESSA"].AsString() == "SM" || Passo(1) == 1);
    AlternaGrupo(GBX_Termo, Passo(4) == 1);
    AjustaPastaBoletos();
    HabilitaAbaPasso(TBS_HomologGerarRemessa, Passo(2) == 1 && Passo(3) == 0);
    if (Passo(1) == 1) {
        AlternaGrupo(GBX_HomologSync, false);
        B_P1.SetEnabled(PassoHomologacaoDisponivel(1));
        AlternaGrupo(GBX_HomologGerarBoletos, true);
        B_P2.SetEnabled(PassoHomologacaoDisponivel(2));
    }
    if (Passo(2) == 1) {
        AlternaGrupo(GBX_HomologGerarBoletos, false);
        B_P2.SetEnabled(PassoHomologacaoDisponivel(2));
        HabilitaAbaPasso(TBS_HomologGerarRemessa, Passo(3) == 0);
        B_P3.SetEnabled(PassoHomologacaoDisponivel(3));
        B_P4.SetEnabled(PassoHomologacaoDisponivel(4));
    }
    if (Passo(3) == 1) {
        B_P3.SetEnabled(PassoHomologacaoDisponivel(3));
        HabilitaAbaPasso(TBS_HomologProcessarRetorno, true);
        B_P4.SetEnabled(PassoHomologacaoDisponivel(4));
    }
    if (Passo(4) == 1) {
        B_P3.SetEnabled(PassoHomologacaoDisponivel(3));
        B_P4.SetEnabled(PassoHomologacaoDisponivel(4));
    }
    // The group box itself is enabled whatever was decided above, since a disabled container
    // blocks everything inside it; the controls in it keep their own state.
    GBX_HomologGerarBoletos.SetEnabled(true);
    HabilitaOperacoesRetorno();
}

// ---- Showing the tab ----

void TF_ParametrosCobrancaDetalhe::PreparaAbaHomologacao()
{
    // Opened first because the deletion of the test titles and its button depend on whether this
    // query holds any row.
    Q_BoletosHomolog.Reopen({{"EMPRESA", Empresa()},
                             {"CONTA", SequencialCC},
                             {"ID_ESPECIE_COBRANCA", MainTable["CODIGO_CONVENIO"].Value()}});
    {
        // Showing the stored term is not ticking it: nothing is written, and a user who may only look is not refused.
        const Detached mostrando{CHK_Termo.OnClick};
        CHK_Termo.SetChecked(MainTable["TERMO_RESPONSABILIDADE"].AsString() == "1");
    }
    // A homologated agreement has its controls set by AjustaBotaoFinalizar when the tab opens, so
    // no step is offered here.
    if (MainTable["HOMOLOGADA"].AsInteger() == 1)
        return;
    for (int n = 1; n <= 4; ++n)
        BotaoPasso(n).SetEnabled(PassoHomologacaoDisponivel(n));
    CHK_Termo.SetEnabled(Passo(4) == 1);
}

void TF_ParametrosCobrancaDetalhe::AbreAbaHomologacao()
{
    // Pending changes are saved before the tab is set up. An unchanged row is not saved just for
    // being looked at, and a homologated one is left alone.
    if (MainTable["HOMOLOGADA"].AsInteger() != 1 && (MainTable->Editing() || MainTable->Inserting()) &&
        RegistroAlterado(*MainTable))
        GravaEReedita();
    MostraOperacoesWeb();
    AtualizaGruposPassos();
    if (Passo(1) == 0)
        AtualizaPassosHomologacao();
    // Having no synchronisation date counts as a failed synchronisation, and PassoClick then asks
    // for confirmation before completing step 1.
    FBadSync = MainTable["DATA_SINCRONIZACAO"].IsNull();
    const bool web = WebService();
    B_Sync.SetEnabled(web && Passo(1) == 0 && Passo(2) == 0 && MainTable["HOMOLOGADA"].AsInteger() == 0);
    if (!web)
        B_P1.SetEnabled(false);
    PGC_Homolog.SetActivePageIndex(0);
    B_ExcluirTitulos.SetEnabled(CHK_Termo.Checked() && PassosHomologacaoConcluidos());
    B_FinalizarHomolog.SetEnabled(PodeFinalizarHomologacao());
    // Comes last because, for a homologated agreement, it disables the whole form and would be
    // undone by any of the settings above.
    AjustaBotaoFinalizar();
}

void TF_ParametrosCobrancaDetalhe::PGC_HomologChange()
{
    const bool aberta = MainTable["HOMOLOGADA"].AsInteger() == 0;
    if (TBS_HomologGerarRemessa.IsCurrent()) {
        // The remittance can be edited only between the completion of step 2 and that of step 3.
        HabilitaAbaPasso(TBS_HomologGerarRemessa, Passo(2) == 1 && Passo(3) == 0 && aberta);
        B_P3.SetEnabled(PassoHomologacaoDisponivel(3));
    } else if (TBS_HomologProcessarRetorno.IsCurrent()) {
        AbreRetornoHomologacao();
        HabilitaAbaPasso(TBS_HomologProcessarRetorno, Passo(3) == 1 && Passo(4) == 0);
        B_P4.SetEnabled(PassoHomologacaoDisponivel(4));
    } else if (TBS_HomologFinalizar.IsCurrent()) {
        const bool termo = MainTable["TERMO_RESPONSABILIDADE"].AsInteger() == 1;
        CHK_Termo.SetEnabled(Passo(4) == 1 && aberta);
        T_UsuarioTermo.SetEnabled(termo && aberta);
        T_DataTermo.SetEnabled(termo && aberta);
        // Also enabled on a homologated agreement, whatever its term says, because the button that
        // undoes the homologation is the same one. The two labels below read this state, so it has
        // to be set before them.
        GBX_Finalizar.SetEnabled(termo || !aberta);
        T_UsuarioFinalizar.SetEnabled(GBX_Finalizar.Enabled() && aberta);
        T_DataFinalizar.SetEnabled(GBX_Finalizar.Enabled() && aberta);
        HabilitaExcluirTitulos();
        B_FinalizarHomolog.SetEnabled(PodeFinalizarHomologacao());
    }
}

// ---- Term and finalisation ----

void TF_ParametrosCobrancaDetalhe::GravaTermoResponsabilidade(bool ticked)
{
    // Saves whatever was pending and makes sure that the row is open for the assignments below.
    GravaEReedita();
    // Step 5 and the term are one fact kept in two sets of columns, so flag, user and date are
    // written to both. Unticking sets both flags to 0 and empties users and dates, which also
    // makes step 4 available for undoing while the agreement is open.
    MainTable["PASSO5"] = ticked ? 1 : 0;
    MainTable["TERMO_RESPONSABILIDADE"] = ticked ? 1 : 0;
    for (const char* coluna : {"USUARIO_PASSO5", "USUARIO_TERMO"})
        MainTable[coluna] = ticked ? Variant(UsuarioBanco()) : Variant();
    for (const char* coluna : {"DATA_PASSO5", "DATA_TERMO"})
        MainTable[coluna] = ticked ? Variant(Now()) : Variant();
    GravaEReedita();
}

// Saves earlier edits first, then the new situation. Withdrawing, with 0, also takes back the
// responsibility term, so the user has to accept it again before the next finalisation.
void TF_ParametrosCobrancaDetalhe::GravaHomologacao(int value)
{
    if (!(MainTable->Editing() || MainTable->Inserting()))
        MainTable->Edit();
    GravaEReedita();
    MainTable["HOMOLOGADA"] = value;
    // The header's situation and the list's column are read with the list, which does not reopen here.
    MainTable["SITUACAO_DESC"] = value == 1 ? "HOMOLOGADA" : "EM HOMOLOGAÇÃO";
    MainTable["IS_HOMOLOGADA"] = value == 1 ? "Sim" : "Não";
    MainTable["USUARIO_HOMOLOG"] = value == 1 ? Variant(UsuarioBanco()) : Variant();
    MainTable["DATA_HOMOLOG"] = value == 1 ? Variant(Now()) : Variant();
    if (value == 0)
        MainTable["TERMO_RESPONSABILIDADE"] = 0;
    GravaEReedita();
    // Setting the term's flag is not enough: this also clears step 5 and the users and dates of
    // both.
    if (value == 0)
        GravaTermoResponsabilidade(false);
    AtualizaHomologacaoBoleto(value, MainTable["ID_ESPECIE_COBRANCA"].Value(),
                              MainTable["SEQUENCIAL_CONTA_CORRENTE"].Value());
}

void TF_ParametrosCobrancaDetalhe::AtualizaHomologacaoBoleto(int value, const Variant& especie, const Variant& conta)
{
    // The value in force is read first, so nothing is executed when it already matches.
    if (SelectValue(sql::HomologadoBoleto, {{"CONTA", conta}, {"ESPECIE", especie}}).AsInteger() == value)
        return;
    ExecutaBloco(sql::AtualizaHomologacaoBoleto, {{"CONTA", conta}, {"ESPECIE", especie}, {"HOMOLOGADA", value}});
}

void TF_ParametrosCobrancaDetalhe::HabilitaEdicaoForm(bool on)
{
    HabilitaControles(*this, on);
}

void TF_ParametrosCobrancaDetalhe::AjustaBotaoFinalizar()
{
    if (MainTable["HOMOLOGADA"].AsInteger() != 1) {
        B_FinalizarHomolog.SetCaption("Finalizar Homologação");
        CHK_Termo.SetEnabled(true);
        return;
    }
    // Everything is disabled first and the few controls that must work are enabled afterwards; the
    // other order would lose them. The two page controls are among them because a disabled parent
    // would keep the user from reaching the button that undoes the homologation.
    HabilitaEdicaoForm(false);
    B_Sair.SetEnabled(true);
    CHK_Termo.SetEnabled(false);
    PGC_Main.SetEnabled(true);
    PGC_Homolog.SetEnabled(true);
    GBX_Finalizar.SetEnabled(true);
    B_FinalizarHomolog.SetEnabled(PodeFinalizarHomologacao());
    B_FinalizarHomolog.SetCaption("Desfazer Homologação");
}

void TF_ParametrosCobrancaDetalhe::B_FinalizarHomologClick()
{
    Lista().VerificaMensagemGerarObservacaoPadraoVariaveis = 0;
    // The direction is fixed before anything is written, because GravaHomologacao changes
    // HOMOLOGADA, and the member goes back to false at the end.
    SituacaoHomolocacao = MainTable["HOMOLOGADA"].AsInteger() != 0;
    if (!(MainTable->Editing() || MainTable->Inserting()))
        MainTable->Edit();
    // Happens before the login, so pending edits are kept even if the user then cancels.
    GravaEReedita();
    {
        auto login = F_Login_Homologacao.Scoped();
        // Any other result leaves the homologation as it was, and the settings after the block
        // still run.
        if (login->ShowModal() == ModalResult::Ok) {
            if (SituacaoHomolocacao) {
                GravaHomologacao(0);
                GravaEReedita();
                HabilitaEdicaoForm(true);
                CHK_Termo.SetEnabled(true);
                // The header is locked again because the previous lines have just enabled the
                // entire form, while the agreement's identity stays closed to editing.
                TravaCabecalho();
                EDT_ContaCorrente.SetColor(Color::Locked);
                B_FinalizarHomolog.SetCaption("Finalizar Homologação");
                // GravaHomologacao(0) has normally cleared step 5 already. The test matters
                // because the call toggles: on a flag of 0 it would set it again.
                if (Passo(5) == 1)
                    AlternaPassoHomologacao(5);
                AjustaPastaBoletos();
                AtualizaGruposPassos();
            } else {
                GravaHomologacao(1);
                GravaEReedita();
                HabilitaEdicaoForm(false);
                CHK_Termo.SetEnabled(false);
                B_Sair.SetEnabled(true);
                PGC_Main.SetEnabled(true);
                PGC_Homolog.SetEnabled(true);
                B_FinalizarHomolog.SetCaption("Desfazer Homologação");
                const bool concluidos = CHK_Termo.Checked() && PassosHomologacaoConcluidos();
                for (TControl* control : std::initializer_list<TControl*>{
                         &B_ExcluirTitulos, &T_UsuarioTermo, &T_DataTermo, &T_UsuarioFinalizar, &T_DataFinalizar})
                    control->SetEnabled(concluidos);
                // Ticking the term usually records step 5 beforehand; toggling without this test
                // would then undo it.
                if (Passo(5) == 0)
                    AlternaPassoHomologacao(5);
                // Finalising removes the test titles at once, after the new situation has been
                // saved, and does nothing if the query holds none.
                B_ExcluirTitulosClick();
            }
        }
    }
    GravaEReedita();
    // From here on the state is worked out again from the row, so the same lines serve a
    // finalisation, an undoing and a cancelled login.
    GBX_Finalizar.SetEnabled(true);
    B_FinalizarHomolog.SetEnabled(PodeFinalizarHomologacao());
    CHK_Termo.SetEnabled(Passo(4) == 1 && MainTable["HOMOLOGADA"].AsInteger() == 0);
    B_Sync.SetEnabled(WebService() && Passo(1) == 0 && Passo(2) == 0 && MainTable["HOMOLOGADA"].AsInteger() == 0);
    SituacaoHomolocacao = false;
    HabilitaExcluirTitulos();
}

void TF_ParametrosCobrancaDetalhe::HabilitaExcluirTitulos()
{
    B_ExcluirTitulos.SetEnabled(!Q_BoletosHomolog.IsEmpty() && MainTable["HOMOLOGADA"].AsInteger() == 1);
}

void TF_ParametrosCobrancaDetalhe::B_ExcluirTitulosClick()
{
    if (!Q_BoletosHomolog.IsEmpty()) {
        // The instructions of the remittance are removed before the titles; a title that was never
        // sent in a remittance has none to remove.
        if (!Q_BoletosHomolog["SEQUENCIAL_REMESSA"].IsNull())
            ExecutaBloco(sql::RemoveInstrucoesRemessa, {{"REMESSA", Q_BoletosHomolog["SEQUENCIAL_REMESSA"].Value()}});
        // The corresponding account wins when there is one: with account 12 and a blank
        // correspondent the titles of 12 are deleted, with correspondent 30 those of 30. Both
        // values must be read before the query is reopened below.
        const QString correspondente = Q_BoletosHomolog["SEQ_CONTA_CORRESPONDENTE"].AsString().trimmed();
        ExcluiTitulosHomologacao(correspondente.isEmpty() ? Q_BoletosHomolog["SEQUENCIAL_CONTA_CORRENTE"].Value()
                                                          : Q_BoletosHomolog["SEQ_CONTA_CORRESPONDENTE"].Value());
        // Reopened so that the deleted titles leave the grids, and so that HabilitaExcluirTitulos
        // finds the query empty and disables the button.
        Q_BoletosHomolog.Reopen();
        Q_ProcessaRetorno.Reopen();
    }
    HabilitaExcluirTitulos();
}

// ---- The step-3 remittance and the step-4 return ----

void TF_ParametrosCobrancaDetalhe::DBENumeroRemessaExit()
{
    // Merely passing through the field on a row that is not being edited must change nothing.
    if (!(MainTable->Editing() || MainTable->Inserting()))
        return;
    const QStringList campos{"SEQUENCIAL_REMESSA", "DATA_REMESSA", "USUARIO_REMESSA", "NOME_ARQUIVO_REMESSA"};
    // The four columns describe one remittance and are emptied together, so the row never mixes
    // the key of one with the file name of another.
    const auto limpa = [&] {
        for (const QString& campo : campos)
            MainTable[campo].Clear();
    };
    const QString numero = DBENumeroRemessa.Text().trimmed();
    // An emptied field takes the remittance off the row. Only the successful path saves, so this
    // stays a pending change until the next save.
    if (numero.isEmpty())
        return limpa();
    // The number is looked up within the row's account and company, so the same number in another
    // account is not accepted.
    auto remessa = CriaQuery(sql::RemessaHomologacao, {{"NUMERO", numero},
                                                       {"CONTA", MainTable["SEQUENCIAL_CONTA_CORRENTE"].Value()},
                                                       {"EMPRESA", MainTable["CODIGO_EMPRESA"].Value()}});
    if (remessa.IsEmpty()) {
        // Cleared before the refusal, which does not return here; otherwise the previous
        // remittance would stay on the row beside a number that does not match it.
        limpa();
        Refuse("Remessa não encontrada para a conta informada! Por favor, verifique!", DBENumeroRemessa, Msg::Error);
    }
    MainTable["SEQUENCIAL_REMESSA"] = remessa["SEQUENCIAL_REMESSA"].Value();
    MainTable["DATA_REMESSA"] = remessa["DATA_ENVIO"].Value();
    MainTable["USUARIO_REMESSA"] = remessa["USUARIO"].Value();
    MainTable["NOME_ARQUIVO_REMESSA"] = remessa["NOME_ARQUIVO"].Value();
    GravaEReedita();
}

void TF_ParametrosCobrancaDetalhe::DBEdit_NumeroRetornoExit()
{
    if (!(MainTable->Editing() || MainTable->Inserting()))
        return;
    const QStringList campos{"SEQUENCIAL_RETORNO", "DATA_RETORNO", "USUARIO_RETORNO", "NOME_ARQUIVO_RETORNO"};
    const auto limpa = [&] {
        for (const QString& campo : campos)
            MainTable[campo].Clear();
    };
    // Whatever the outcome, the grid shows the rows of the return that the row names.
    const auto reabre = [this] { Q_ProcessaRetorno.Reopen(); };
    const QString numero = DBEdit_NumeroRetorno.Text().trimmed();
    if (numero.isEmpty()) {
        limpa();
        return reabre();
    }
    auto retorno = CriaQuery(sql::RetornoHomologacao, {{"RETORNO", numero}});
    if (retorno.IsEmpty()) {
        limpa();
        // Also has to precede the refusal, or the grid would go on showing the former return.
        reabre();
        Refuse("Retorno não encontrado para a conta informada! Por favor, verifique!", DBEdit_NumeroRetorno,
               Msg::Error);
    }
    MainTable["SEQUENCIAL_RETORNO"] = retorno["SEQUENCIAL_RETORNO"].Value();
    MainTable["DATA_RETORNO"] = retorno["DATA"].Value();
    MainTable["NOME_ARQUIVO_RETORNO"] = retorno["NOME_ARQUIVO"].Value();
    // Records who linked the return to the agreement, whereas the remittance's user is copied from
    // the remittance found.
    MainTable["USUARIO_RETORNO"] = UsuarioBanco();
    GravaEReedita();
    // Follows the save, so the grid is read with the new return already on the row.
    reabre();
}

// The look-ups of the account's remittances and returns: a choice is entered in the row as if it had been typed.
void TF_ParametrosCobrancaDetalhe::EscolheNumero(const QString& consulta, int coluna, const QString& campo,
                                                 void (TF_ParametrosCobrancaDetalhe::*saida)())
{
    const Variant numero = Pesquisar({.Sql = consulta,
                                      .Values = {{"CONTA", MainTable["SEQUENCIAL_CONTA_CORRENTE"].Value()},
                                                 {"EMPRESA", MainTable["CODIGO_EMPRESA"].Value()}},
                                      .ResultField = coluna,
                                      .DefaultField = 2,
                                      .Operador = "Finalizado"});
    // No choice was made, so the row keeps its number and the exit method is not run.
    if (numero.IsNull())
        return;
    // The exit methods read the number from the edit and not from the row, so the column must be
    // the one that the matching edit shows.
    MainTable[campo] = numero;
    (this->*saida)();
}

void TF_ParametrosCobrancaDetalhe::AbreArquivoRemessa()
{
    // This type is refused with a message, whereas a remittance that is not chosen or has no
    // stored content simply opens nothing.
    if (MainTable["TIPO_REMESSA"].AsString() == "PA")
        Refuse("Arquivo de Remessa para BoletoWeb Automático não está disponível.", Msg::Information);
    // The file is the remittance chosen for the homologation, whatever the account's newest one is.
    const Variant remessa = MainTable["SEQUENCIAL_REMESSA"].Value();
    if (remessa.IsNull())
        return;
    auto arquivo = CriaQuery(sql::ArquivoRemessa, {{"REMESSA", remessa}});
    if (arquivo.IsEmpty() || arquivo["ARQUIVO"].AsString().isEmpty())
        return;
    AbreArquivoTemporario(arquivo["NOME_ARQUIVO"].AsString(), arquivo["ARQUIVO"].AsString(),
                          "Erro ao Abrir o Arquivo de Remessa!");
}

// Writes the text to a file in the temporary folder and hands it to the desktop. The file is not
// deleted here, because the program that opens it may still need it after this returns. Any
// failure on the way gives the caller's message and then aborts, so the caller does not go on as
// if the file had opened.
void AbreArquivoTemporario(const QString& nome, const QString& texto, const QString& erro)
{
    try {
        const QString pasta = TempFolder() + "BRANTOVA\\";
        // The folder may not exist yet on this machine, and the write below needs it.
        ForceDirectories(pasta);
        const QString caminho = JoinPath(pasta, SafeFileName(nome));
        // A final line break is added, so the file is two characters longer than the stored text.
        WriteTextFile(caminho, texto + "\r\n");
        Desktop::Current->Open(caminho);
    } catch (const Exception&) {
        ShowError(erro);
        Abort();
    }
}
