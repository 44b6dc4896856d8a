// The tabs of the CT-e, of the trips' CT-e and of the MDF-e: their entries, selections and mode lists.
#include "fiscal/edoc/U_eDoc.h"

#include "fiscal/edoc/CTeMotor.h"
#include "fiscal/edoc/CTeServidor.h"
#include "fiscal/edoc/OperacoesMDFe.h"
#include "fiscal/edoc/U_eDoc_estrada.h"
#include "platform/ui/Layout.h"

#include "fiscal/edoc/U_eDoc_transporte.sql.h"

using sql = U_eDoc_transporte_sql;

namespace {

constexpr auto Raiz = "/DivavadUDUDar/";

} // namespace

// Shared opening of the transport tabs. False means that the query had no row and the user was
// told; callers must then stop, because what follows reads fields of the first row.
bool TF_eDoc::MostraTransporte(TTabSheet& aba, TQuery& documentos, const QString& aviso)
{
    MostraSomente(aba);
    btnExportaRomaneioExcel.SetVisible(false);
    btnMonitoramento.SetVisible(false);
    Panel4.SetVisible(true);
    documentos.Reopen();
    if (documentos.IsEmpty()) {
        Warn(aviso);
        return false;
    }
    vPermiteContigenciaFSDA = permiteContingenciaFSDA(documentos["CODIGO_EMPRESA"].AsInteger());
    return true;
}

void TF_eDoc::gerenciarCTe()
{
    MostraCTe(TabSheetCTe, Q_Cte, "Nenhum documento eletrônico (Próprio) a ser gerenciado");
}

void TF_eDoc::gerenciarViagem()
{
    MostraCTe(TabSheetViagem, Q_Viagem, "Nenhum documento eletrônico a ser gerenciado");
}

// The order matters. The account is configured before the certificate and the status are asked
// for, and the modes are loaded before the status because loading puts the combo back on item 0.
// ShowModal comes last, as it holds the method until the console closes.
void TF_eDoc::MostraCTe(TTabSheet& aba, TQuery& documentos, const QString& aviso)
{
    for (TControl* oculto : std::initializer_list<TControl*>{&btnCertificados, &btnTermoCompromisso, &btnComprovante})
        oculto->SetVisible(false);
    btnDocumentos.SetVisible(true);
    LblDanfeDacte.SetCaption("DACTE");
    if (!MostraTransporte(aba, documentos, aviso))
        return;
    // The CT-e's issuer names the server's account.
    configurarParametrosEdoc(documentos["CNPJ"]);
    VerificaVencimentoCertificado("cte");
    carregarMotivosContingencia(Q_Parametros["EDOC_MOTIVOS_CONTINGENCIA"].AsString());
    carregarModosCTe();
    abrindoAbaCTe();
    ShowModal();
}

void TF_eDoc::gerenciarMDFe()
{
    for (TControl* visivel :
         std::initializer_list<TControl*>{&btnEncerra, &btnPreview, &btnExportaXml, &btnObservacoes})
        visivel->SetVisible(true);
    for (TControl* oculto : std::initializer_list<TControl*>{&btnComprovante, &btnInutiliza, &btnDocumentos,
                                                             &btnTermoCompromisso, &btnCertificados})
        oculto->SetVisible(false);
    LblDanfeDacte.SetCaption("DAMDFE");
    // The manifest is previewed first: "Preview" opens the print group, "Imprime" follows it.
    LblDanfeDacte.SetContent(Row{btnPreview, btnImprime, btnComprovante});
    // On an empty query the console is not shown, although the buttons above have already been
    // changed.
    if (!MostraTransporte(TabSheetMDFe, Q_MDFe, "Nenhum documento eletrônico (Próprio) a ser gerenciado"))
        return;
    configurarParametrosEdoc(Q_MDFe["EMITENTE_CNPJ"]);
    VerificaVencimentoCertificado("mdfe");
    carregarMotivosContingencia(Q_Parametros["EDOC_MOTIVOS_CONTINGENCIA"].AsString());
    carregarModosMDFe();
    // Runs after the mode list is filled, since filling it resets the combo and modoAnterior.
    OperacoesMDFe(*this).prepararAbaMDFe();
    ShowModal();
}

TQuery& TF_eDoc::selecionarCTe()
{
    // Key list 1 is emptied first, or ticks of an earlier call would stay in the selection.
    // selecionarMDFe uses the same list, so each call replaces the other's keys.
    LimpaClausulaIn(1);
    // The trip grid is read whenever the CT-e tab is not visible.
    for (const GridRow& row : (TabSheetCTe.TabVisible() ? GridCTe : GridViagem).Rows())
        if (row["SEL"].AsInteger() == 1)
            GravaClausulaIn(1, row["ID_CTE"]);
    Q_CTeSelecionado.Reopen();
    // The query belongs to the console and is reopened by the next call, so the caller should
    // finish with it before selecting again.
    return Q_CTeSelecionado;
}

void TF_eDoc::verificaMDFeViagem(const Variant& sequencial_romaneio, const Variant& id_cte_viagem)
{
    // The existence check comes first, so the grid's statement is replaced only when there is
    // something for this load list or trip.
    if (Existe(sql::Q_VerificaFatVia_MDFe,
               {{"SEQUENCIAL_ROMANEIO", sequencial_romaneio}, {"ID_CTE_VIAGEM", id_cte_viagem}}))
        habilitaEdocViagem(sequencial_romaneio, id_cte_viagem);
}

void TF_eDoc::habilitaEdocViagem(const Variant& sequencial_romaneio, const Variant& id_cte_viagem)
{
    // From now on the grid reads the manifests of the load list or trip itself, none ticked: key list 16 is the
    // caller's hand-over, which "Documentos" later fills with CT-e.
    Q_MDFe.SetSQL(sql::Q_MDFeRomaneioViagem);
    Q_MDFe.Reopen({{"SEQUENCIAL_ROMANEIO", sequencial_romaneio}, {"ID_CTE_VIAGEM", id_cte_viagem}});
    if (!Q_MDFe.IsEmpty())
        TabSheetMDFe.SetTabVisible(true);
}

TQuery& TF_eDoc::selecionarMDFe()
{
    LimpaClausulaIn(1);
    // With no row ticked the key list stays empty, and the query is reopened over that empty list.
    for (const GridRow& row : GridMDFe.Rows())
        if (row["SEL"].AsInteger() == 1)
            GravaClausulaIn(1, row["ID_MDFE"]);
    Q_MDFeSelecionado.Reopen();
    return Q_MDFeSelecionado;
}

bool TF_eDoc::abaMDFeAtiva() const
{
    // Being visible is not enough, since habilitaEdocViagem can make this tab visible beside
    // others.
    return TabSheetMDFe.TabVisible() && TabSheetMDFe.IsCurrent();
}

bool TF_eDoc::abaCTeAtiva() const
{
    // The CT-e tab counts as soon as it is visible, while the trip tab, which may stand beside a
    // load list, counts only when it is the current one.
    return TabSheetCTe.TabVisible() || (TabSheetViagem.TabVisible() && TabSheetViagem.IsCurrent());
}

AbaEdoc TF_eDoc::abaAtual() const
{
    // The manifest is asked first because a visible CT-e tab would otherwise answer for it. NF-e
    // is what remains when neither applies.
    if (abaMDFeAtiva())
        return AbaEdoc::MDFe;
    return abaCTeAtiva() ? AbaEdoc::CTe : AbaEdoc::NFe;
}

void TF_eDoc::carregarModosCTe()
{
    comboModo.SetItems(modosCTe());
    // Item 1 is "FS-DA" in both versions of modosCTe. This line and retornaModoCTe address it by
    // position, so it must stay second.
    desabilitarItemCombo(&comboModo, 1, true);
    comboModo.SetItemIndex(0);
    // Kept equal to the combo's item, here and wherever the code selects one together with the
    // list.
    modoAnterior = 0;
}

QStringList TF_eDoc::modosCTe()
{
    return {"Normal", "FS-DA", "SVC-RS", "SVC-SP"};
}

// The list depends on the issuer's state, so the items after "FS-DA" have no fixed position.
QStringList TF_eDoc_Nativo::modosCTe()
{
    namespace svc = ServicosContingencia;
    QStringList itens{"Normal", "FS-DA"};
    if (svc::Atende(svc::CTeSvcSP, kitCTe.UF())) {
        itens << "SVC-SP";
        // The caption names the contingency service offered for the state.
        Label22.SetCaption("Situação SVC-SP");
    }
    if (svc::Atende(svc::CTeSvcRS, kitCTe.UF())) {
        itens << "SVC-RS";
        Label22.SetCaption("Situação SVC-RS");
    }
    return itens << "EPEC"
                 << "NFF";
}

TFormaEmissao TF_eDoc::formaEmissaoAtualCTe() const
{
    // Goes by the text, because the same position can hold different modes in the two lists.
    return FormaEmissaoCTeDoItem(comboModo.Text());
}

void TF_eDoc::carregarModosMDFe()
{
    comboModo.SetItems(QStringList{"Normal", "Contingência"});
    comboModo.SetItemIndex(0);
    modoAnterior = 0;
}

TFormaEmissao TF_eDoc::formaEmissaoMDFe() const
{
    // Only item 1 is contingency; any other index, even -1 for no selection, gives normal
    // emission.
    if (comboModo.ItemIndex() == 1)
        return {2, "CONTINGENCIA", {}};
    return {1, "NORMAL", {}};
}

QString TF_eDoc::retornaModoCTe()
{
    const QString retorno = servidor.Get(QString(Raiz) + "cte/modo?getconfig");
    servidor.validaException(retorno);
    const QString texto = retorno.toUpper();
    // Without FSDA in the reply the controls are left alone, so the environment label is updated
    // only in contingency.
    if (!texto.contains("MODOOPERACAO=FSDA"))
        return "NORMAL";
    const qsizetype ambiente = texto.indexOf("AMBIENTE=");
    // The name "AMBIENTE=" has 9 characters, so in "AMBIENTE=2" the letter read is "2", shown as
    // "Homologação". Any other letter, or a missing name, shows "Produção".
    const QString letra = ambiente < 0 ? QString() : texto.mid(ambiente + 9, 1);
    lblAmbiente.SetCaption(letra == "2" ? "Homologação" : "Produção");
    comboModo.SetItemIndex(1);
    modoAnterior = 1;
    GroupBoxMotivoContingencia.SetVisible(true);
    return "CONTINGENCIA";
}

// Guards operations offered for NF-e alone: it reports the operation as unavailable on the other
// tabs and does nothing on an NF-e tab.
void TF_eDoc::SomenteNFe(const QString& operacao) const
{
    if (abaMDFeAtiva())
        Unavailable(operacao + " de MDF-e no gerenciador e-Doc");
    if (abaCTeAtiva())
        Unavailable(operacao + " de CT-e no gerenciador e-Doc");
}

// The trip of a load list

void TF_eDoc::Q_RomaneioAfterScroll()
{
    const Variant romaneio = Q_Romaneio["SEQUENCIAL_ROMANEIO"];
    // Skips a null key and a scroll that stays on the same load list, which would only repeat the
    // queries below.
    if (romaneio.IsNull() || romaneio == v_sequencial_romaneio_selecionado)
        return;
    v_sequencial_romaneio_selecionado = romaneio;
    verificarViagemRomaneio(romaneio);
    // The load list is searched by itself, with 0 in place of a trip.
    verificaMDFeViagem(romaneio, 0);
}

void TF_eDoc::verificarViagemRomaneio(const Variant& sequencial_romaneio)
{
    Q_VerificaFat_NFe_CTe.Reopen({{"SEQUENCIAL_ROMANEIO", sequencial_romaneio}});
    if (Q_VerificaFat_NFe_CTe.IsEmpty())
        return;
    v_id_viagem_romaneio = Q_VerificaFat_NFe_CTe["ID_CTE_VIAGEM"];
    // Kept for ajustarBotoesAba, which reopens the trip grid with this load list.
    v_sequencial_romaneio_viagem = sequencial_romaneio;
    habilitaEdoc_Nfe_Cte(sequencial_romaneio);
}

void TF_eDoc::habilitaEdoc_Nfe_Cte(const Variant& sequencial_romaneio)
{
    // The trip grid's statement, on the CT-e of the trip orders whose orders the load list invoices.
    Q_Viagem.SetSQL(sql::Q_Viagem);
    // The statement is set anew each time before the replacement, so the text to be replaced is
    // there again even after an earlier call.
    Q_Viagem.ReplaceSQL(sql::ViagensDaChave, sql::ViagensDoRomaneio);
    Q_Viagem.Reopen({{"SEQUENCIAL_ROMANEIO", sequencial_romaneio}});
    if (!Q_Viagem.IsEmpty())
        TabSheetViagem.SetTabVisible(true);
}

// Fits the console to the tab that has become current: buttons, print label, connection, mode list
// and then the status. Connection and modes need a row of the tab's query, so an empty one stops
// earlier and keeps the previous ones.
void TF_eDoc::ajustarBotoesAba()
{
    const auto mostra = [](std::initializer_list<TControl*> visiveis, std::initializer_list<TControl*> ocultos) {
        for (TControl* visivel : visiveis)
            visivel->SetVisible(true);
        for (TControl* oculto : ocultos)
            oculto->SetVisible(false);
    };
    if (TabSheetViagem.IsCurrent()) {
        // After habilitaEdoc_Nfe_Cte the grid's statement is keyed by the load list, so it has to
        // be given that parameter again.
        if (viagemDoRomaneio())
            Q_Viagem.Reopen({{"SEQUENCIAL_ROMANEIO", v_sequencial_romaneio_viagem}});
        if (!Q_Viagem.Active() || Q_Viagem.IsEmpty())
            return;
        mostra({&btnDocumentos, &btnPreview, &btnExportaXml, &btnInutiliza},
               {&btnComprovante, &btnTermoCompromisso, &btnEncerra, &btnCertificados});
        LblDanfeDacte.SetCaption("DACTE");
        configurarParametrosEdoc(Q_Viagem["CNPJ"]);
        // Loaded before modosDaAba, because loading selects item 0 and would undo whatever the
        // status step sets.
        carregarModosCTe();
        modosDaAba(AbaEdoc::CTe);
    } else if (TabSheetRomaneio.IsCurrent()) {
        mostra({&btnComprovante, &btnDocumentos, &btnTermoCompromisso, &btnPreview, &btnExportaXml, &btnInutiliza},
               {&btnEncerra, &btnCertificados});
        // The load list's documents are its NF-e: their print is the DANFE, not a manifest's DAMDFE.
        LblDanfeDacte.SetCaption("DANFE");
        // The connection is the company's of the load list under the cursor: without one there is nothing to
        // configure it for, and the modes stay as they were.
        if (!Q_Romaneio.Active() || Q_Romaneio.IsEmpty())
            return;
        configurarParametrosEdoc();
        CarregaModos();
        modosDaAba(AbaEdoc::NFe);
    } else if (TabSheetMDFe.IsCurrent()) {
        if (!Q_MDFe.Active())
            return;
        // Read again before the row is tested, so the buttons and the connection follow the
        // current manifests.
        Q_MDFe.Reopen();
        mostra({&btnEncerra, &btnExportaXml}, {&btnInserirCondutor, &btnComprovante, &btnDocumentos,
                                               &btnTermoCompromisso, &btnPreview, &btnInutiliza, &btnCertificados});
        LblDanfeDacte.SetCaption("DAMDFE");
        if (Q_MDFe.IsEmpty())
            return;
        configurarParametrosEdoc(Q_MDFe["EMITENTE_CNPJ"]);
        carregarMotivosContingencia(Q_Parametros["EDOC_MOTIVOS_CONTINGENCIA"].AsString());
        carregarModosMDFe();
        modosDaAba(AbaEdoc::MDFe);
    }
}

// Asks for the status of the given tab's service; for NF-e nothing is done here.
void TF_eDoc::modosDaAba(AbaEdoc aba)
{
    if (aba == AbaEdoc::CTe)
        CTe().consultarStatusCTe();
    else if (aba == AbaEdoc::MDFe)
        OperacoesMDFe(*this).atualizarStatusMDFe();
}

void TF_eDoc::abrindoAbaCTe()
{
    // A server that does not answer leaves the console open, with the reason in the log.
    try {
        CTe().consultarStatusCTe();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        exibirLog(Texto(erro), Color::Red);
    }
}

// Replaces the base without its handler for errors, so an exception from the status query goes on
// to MostraCTe and the console is not shown.
void TF_eDoc_Nativo::abrindoAbaCTe()
{
    // The status is asked only of a configured kit. The cast relies on CTe() giving a CTeMotor in
    // this console.
    if (kitCTe.Configurado())
        static_cast<CTeMotor&>(CTe()).verificarStatusCTe();
    // The kit's own mode decides here, not the item that carregarModosCTe has just selected.
    GroupBoxMotivoContingencia.SetVisible(kitCTe.ModoOperacao() != cte::moNormal);
    lblAmbiente.SetCaption(kitCTe.Ambiente == akProducao ? "Produção" : "Homologação");
}

void TF_eDoc_Nativo::modosDaAba(AbaEdoc aba)
{
    // The combo starts on its first item for every tab. The reason group then follows the kit's
    // mode for CT-e and NF-e, while the manifest leaves its preparation to OperacoesMDFe.
    comboModo.SetItemIndex(0);
    switch (aba) {
    case AbaEdoc::CTe:
        GroupBoxMotivoContingencia.SetVisible(kitCTe.ModoOperacao() != cte::moNormal);
        break;
    case AbaEdoc::MDFe:
        OperacoesMDFe(*this).prepararAbaMDFe();
        break;
    default:
        GroupBoxMotivoContingencia.SetVisible(kitNFe.ModoOperacao != moNormal);
        break;
    }
}
