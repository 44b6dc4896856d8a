/*
 * Runs the console that sends, resolves, cancels, prints and exports a company's fiscal documents.
 * An entry point such as gerenciarNFe shows one tab, opens its query, reads the company's
 * parameters, prepares the connection and goes modal. The main buttons then pass through Opera to
 * a facade, which picks the work by the tab shown. NF-e go to the object in estrada and CT-e to
 * operacoesCTe, both of which the derived local-engine console replaces with its own.
 * Q_Parametros, Q_NFeSelecionada and the clause lists are shared by these steps, so each is
 * reopened or refilled before it is relied on.
 */
#include "fiscal/edoc/U_eDoc.h"

#include "fiscal/edoc/U_eDoc_estrada.h"

#include "fiscal/edoc/U_eDocContingenciaEPEC.h"

#include "fiscal/edoc/ArquivoExpedicao.h"
#include "fiscal/edoc/AverbacaoCTe.h"
#include "fiscal/edoc/CancelamentoNFe.h"
#include "fiscal/edoc/DesfazerFaturamento.h"
#include "fiscal/edoc/EmailTransportadora.h"
#include "fiscal/edoc/IntegracoesRomaneio.h"
#include "fiscal/edoc/OperacoesMDFe.h"
#include "fiscal/edoc/ReenvioNFe.h"
#include "logistics/integracao/CheckoutConexao.h"
#include "logistics/integracao/U_IntegracaoMonitoramentoViagens.h"

#include "finance/receivables/boletos/GeracaoBoleto.h"
#include "fiscal/edoc/BoletosAposEnvio.sql.h"
#include "fiscal/edoc/CTeMotor.h"
#include "fiscal/edoc/CTeServidor.h"
#include "fiscal/edoc/Comprovantes.sql.h"
#include "fiscal/edoc/Documentos.sql.h"
#include "fiscal/edoc/ImpressaoLayout.sql.h"
#include "fiscal/edoc/RetornoSefaz.h"
#include "fiscal/edoc/Tx2NFe.h"
#include "fiscal/edoc/U_Inutilizacao_eDoc.h"
#include "fiscal/edoc/U_eDoc.sql.h"
#include "fiscal/edoc/U_eDocObservacao.h"
#include "fiscal/edoc/U_eDoc_nfse.sql.h"
#include "fiscal/edoc/U_eDoc_transporte.sql.h"
#include "fiscal/edoc/ViagemCTe.h"
#include "prints/documentos/NotaFiscalLayout.sql.h"

#include "platform/core/Files.h"
#include "platform/ui/Application.h"

using sql = U_eDoc_sql;

namespace {

// The identifier that a caller passes to fncSetIdentificador to manage received documents; with it
// dataSetAtivo also accepts Q_NotasDestinadas.
constexpr auto Recebidos = "Ex_F_Nota_Entrada_Novo";
// Shown when no query has a row to manage; gerenciarNFe then returns an empty TNFe without opening
// the console.
constexpr auto NenhumProprio = "Nenhum documento eletrônico (Próprio) a ser gerenciado";

/// By the company's sales parameters: only a company that says so issues NF-e.
bool EmiteNFe(const TDataSet& vendas)
{
    return !vendas.IsEmpty() && vendas["UTILIZA_NFE"].AsInteger() == 1;
}
constexpr int PaisSemStatus = 5860;

} // namespace

// Where this holds, AtualizaStatus asks for nothing, and exibirLog repeats each non-empty text in
// a warning box besides writing it to the log.
bool PaisSemConsultaStatus()
{
    return LeConfiguracao("CODIGO_PAIS_EMPRESA").AsInteger() == PaisSemStatus;
}

// Reads the mode back from the combo's text. FS-DA is tested by its prefix because
// desabilitarItemCombo may have made it "FS-DA (Desabilitado)"; the other items must match
// exactly. Any other text, "Normal" among them, gives a default TFormaEmissao, and the callers
// know the normal mode by code 1 or by its description.
TFormaEmissao FormaEmissaoDoItem(const QString& item)
{
    if (item.startsWith("FS-DA"))
        return {5, "FS-DA", {}};
    if (item == "SVC-AN")
        return {6, "SVC-AN", {}};
    if (item == "SVC-RS")
        return {7, "SVC-RS", {}};
    if (item == "EPEC")
        return {4, "EPEC", {}};
    return {};
}

TFormaEmissao FormaEmissaoCTeDoItem(const QString& item)
{
    if (item.startsWith("FS-DA"))
        return {5, "FS-DA", {}};
    // An EPEC CT-e is written with the authority's own form 4 ("EPEC pela SVC"): a form 2 is refused by its schema.
    static const QMap<QString, short> codigos = {{"SVC-RS", 7}, {"SVC-SP", 8}, {"EPEC", 4}, {"NFF", 3}};
    // constFind only looks the item up; an unknown one falls to the default form instead of
    // getting a code of its own.
    const auto codigo = codigos.constFind(item);
    if (codigo == codigos.cend())
        return {};
    return {*codigo, item, {}};
}

// The query runs inside the try, so a failed call as well as an unreadable reply ends as a text in
// the label and does not stop the caller. Only an abort goes on. Situation "107" gets a fixed
// text; any other shows the reply's own description.
void MostraStatusServico(TLabel& rotulo, const std::function<QString()>& consulta)
{
    try {
        TRetornoManager retorno;
        lerRetornoStatusServico(consulta(), retorno);
        rotulo.SetCaption(retorno.situacao == "107" ? QString("Serviço em operação") : retorno.descricaoRetorno);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        rotulo.SetCaption("Não foi possível verificar o status do serviço");
    }
}

bool ServicosContingencia::Atende(const char* lista, const QString& uf)
{
    // The length is tested first because a search for an empty text succeeds in any list: a
    // company without a state would otherwise seem to be served.
    return uf.size() == 2 && QString::fromLatin1(lista).contains(uf);
}

// Gives the queries their SQL and wires the events; nothing is opened here. The estrada object
// receives this console before the constructor's body has run, so at that point the queries still
// have no SQL and the buttons no handlers.
TF_eDoc::TF_eDoc() : TF_Single_Form5("Gerenciador e-Doc"), estrada(criarEstradaServidor(*this))
{
    Arrange();
    operacoesCTe = std::make_unique<CTeServidor>(*this);
    Q_NFe.SetSQL(sql::Q_NFe);
    Q_Romaneio.SetSQL(sql::Q_Romaneio);
    Q_Romaneio.CachedUpdates = true;
    Q_OrdemCompra.CachedUpdates = true;
    Q_Parametros.SetSQL(sql::Q_Parametros);
    Q_NFeSelecionada.SetSQL(sql::Q_NFeSelecionada);
    // The cancellation dialog writes each note's reception and destination into its rows.
    Q_NFeSelecionada.CachedUpdates = true;
    Q_ParametrosVendas.SetSQL(sql::ParametrosVendas);
    Q_cancelamento.SetSQL(sql::Q_cancelamento);
    Q_UsuarioPreferencias.SetSQL(sql::Q_UsuarioPreferencias);
    Q_UsuarioPreferencias.CachedUpdates = true;
    Q_UsuarioPreferencias.UpdateObject = UpdateTable("TALVO.USUARIO_PREFERENCIAS", {"ID_USUARIO_PREFERENCIAS"},
                                                     {"ID_ENTIDADE", "UTILIZA_IMPRESSAO_EDOC", "IMPRESSORA"});
    // The row gets its key as soon as it is inserted, so it is complete when it is posted.
    Q_UsuarioPreferencias.AfterInsert = [](TDataSet& preferencia) {
        preferencia["ID_USUARIO_PREFERENCIAS"] = ProximoSequencial("TALVO.SQ_USUARIO_PREFERENCIAS");
    };
    // With cached updates a post stays in memory; applying it here writes each changed preference
    // to the database at once.
    Q_UsuarioPreferencias.AfterPost = [this] { AplicaAlteracoes(Q_UsuarioPreferencias); };
    Q_DanfeConferencia.SetSQL(sql::Q_DanfeConferencia);
    Q_DanfeConferenciaItem.SetSQL(sql::Q_DanfeConferenciaItem);
    Q_DanfeConferenciaFatura.SetSQL(sql::Q_DanfeConferenciaFatura);
    Q_DanfeConferenciaNFSe.SetSQL(sql::Q_DanfeConferenciaNFSe);
    // The receipt's pages, lines and totals read the same lines of the notes.
    const auto comItens = [](QString comando) {
        // The inner mark is filled first, inside ItensComprovante, and the result then takes the
        // place of the outer mark in the query.
        return comando.replace(
            "/*ITENS*/",
            QString(Comprovantes_sql::ItensComprovante).replace("/*PARTES*/", Comprovantes_sql::ItensPorPartes));
    };
    Q_ComprovanteQuebra.SetSQL(comItens(Comprovantes_sql::Q_ComprovanteQuebra));
    Q_Comprovante.SetSQL(comItens(Comprovantes_sql::Q_Comprovante));
    Q_ComprovanteTitulos.SetSQL(Comprovantes_sql::Q_ComprovanteTitulos);
    Q_ComprovanteTotal.SetSQL(comItens(Comprovantes_sql::Q_ComprovanteTotal));
    Q_ComprovanteRastreabilidade.SetSQL(Comprovantes_sql::Q_ComprovanteRastreabilidade);
    Q_Canhotos.SetSQL(Comprovantes_sql::Q_Canhotos);
    Q_ValePallet.SetSQL(Comprovantes_sql::Q_ValePallet);
    Q_Documentos_Financeiros.SetSQL(BoletosAposEnvio_sql::Q_Documentos_Financeiros);
    QVoucher.SetSQL(Documentos_sql::QVoucher);
    Q_Relatorio.SetSQL(Documentos_sql::Q_Relatorio);
    Q_NotaFiscal.SetSQL(NotaFiscalLayout_sql::Q_NotaFiscal);
    Q_ItemNota.SetSQL(NotaFiscalLayout_sql::Q_ItemNota);
    ppQ_Reports.SetSQL(ImpressaoLayout_sql::ppQ_Reports);
    // Each invoice of a layout brings its own items.
    Q_NotaFiscal.AfterScroll = [this] { Q_ItemNota.Reopen({{"ID_NOTA_FISCAL", Q_NotaFiscal["ID_NOTA_FISCAL"]}}); };
    Q_Viagem.AfterScroll = [this] {
        // While no load list is shown, the manifests follow the trip of the row.
        if (TabSheetRomaneio.TabVisible() || Q_Viagem["ID_CTE_VIAGEM"] == v_sequencial_viagem_selecionada)
            return;
        // The trip is remembered before its manifests are looked up, so a further scroll event on
        // the same row stops at the test above.
        v_sequencial_viagem_selecionada = Q_Viagem["ID_CTE_VIAGEM"];
        verificaMDFeViagem(0, v_sequencial_viagem_selecionada);
    };
    Q_NotasDestinadas.SetSQL(sql::Q_NotasDestinadas);
    Q_XMLMDeExportados.SetSQL(sql::Q_XMLMDeExportados);
    Q_Cte.SetSQL(U_eDoc_transporte_sql::Q_Cte);
    Q_Viagem.SetSQL(U_eDoc_transporte_sql::Q_Viagem);
    Q_CTeSelecionado.SetSQL(U_eDoc_transporte_sql::Q_CTeSelecionado);
    Q_VerificaFat_NFe_CTe.SetSQL(U_eDoc_transporte_sql::Q_VerificaFat_NFe_CTe);
    Q_Romaneio.AfterScroll = [this] { Q_RomaneioAfterScroll(); };
    PageControl1.OnChange = [this] { ajustarBotoesAba(); };
    Q_MDFe.SetSQL(U_eDoc_transporte_sql::Q_MDFe);
    Q_MDFeSelecionado.SetSQL(U_eDoc_transporte_sql::Q_MDFeSelecionado);
    Q_NFSe.SetSQL(U_eDoc_nfse_sql::Q_NFSe);
    Q_NFSe.AfterOpen = [this] { Q_NFSe["VALOR_TOTAL"].DisplayFormat = "#,0.00"; };
    // The ticks live in the grids only.
    for (TQuery* grade : {&Q_Cte, &Q_Viagem, &Q_MDFe, &Q_NFSe})
        grade->CachedUpdates = true;
    for (TQuery* valores : {&Q_Cte, &Q_Viagem})
        valores->AfterOpen = [valores] {
            // Both queries share this handler. FindField lets it skip the names that one of them
            // does not have.
            for (const char* campo :
                 {"VALOR_PREST_SERVICO_TOTAL", "VALOR_PRESTACAO_SERVICO_TOTAL", "VALOR_TOTAL_CARGA"})
                if (TField* valor = valores->FindField(campo))
                    valor->DisplayFormat = "#,0.00";
        };
    Q_MDFe.AfterOpen = [this] {
        Q_MDFe["TOTAL_VALOR_MERCADORIA_TRANSP"].DisplayFormat = "#,0.00";
        Q_MDFe["TOTAL_QUANTIDADE_DOC"].DisplayFormat = "#,0";
    };
    Q_Romaneio.AfterOpen = [this] {
        Q_Romaneio["VALOR"].DisplayFormat = "#,0.00";
        Q_Romaneio["PESO_BRUTO"].DisplayFormat = "#,0.000";
    };
    Q_NFe.AfterOpen = [this] { Q_NFe["VALOR"].DisplayFormat = "#,0.00"; };
    Q_NotasDestinadas.AfterOpen = [this] { Q_NotasDestinadas["VALOR_TOTAL"].DisplayFormat = "#,0.00"; };

    GroupBoxMotivoContingencia.SetVisible(false);
    pnlAlerta.SetVisible(false);
    btnEncerra.SetVisible(false);
    btnInserirCondutor.SetVisible(false);
    btnExportaRomaneioExcel.SetVisible(false);

    // The checks stand outside Opera: a refusal ends the click before the toolbar is disabled, and
    // nothing has to be restored.
    btnEnvia.OnClick = [this] {
        if (FSemControle)
            Refuse("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle.");
        ValidarDataFaturamentoRomaneio();
        Opera([this] { enviarFacade(); });
    };
    btnResolve.OnClick = [this] {
        if (FSemControle)
            Refuse("Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle.");
        ValidarDataFaturamentoRomaneio();
        Opera([this] { resolverFacade(); });
    };
    btnCancela.OnClick = [this] {
        ValidarDataFaturamentoRomaneio();
        if (FSemControle)
            Refuse("Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo sem Controle.");
        Opera([this] { cancelarFacade(); });
    };
    btnDesfazer.OnClick = [this] { btnDesfazerClick(*this); };
    btnImprimeNota.OnClick = [this] { btnImprimeNotaClick(); };
    for (auto [botao, imprime] : {std::pair{&BtnCancelaIntegral, 0}, std::pair{&BtnCancelaFormulario, 1}})
        botao->OnClick = [this, imprime] {
            habilitaControlesImpressao(false, false);
            // The guard turns the print controls on again even when the cancellation raises.
            // "Formulário" comes back only on the load list's tab, as habilitaControlesImpressao
            // decides.
            const auto fim = qScopeGuard([this] { habilitaControlesImpressao(true, false); });
            cancelarImpressao(*this, imprime);
        };
    for (TButton* botao : {&btnDocumentos, &btnDocumentosPy})
        botao->OnClick = [this] { btnDocumentosClick(); };
    btnCertificados.OnClick = [this] { BtnCertificadosClick(); };
    btnEncerra.OnClick = [this] { OperacoesMDFe(*this).encerrarFacade(); };
    btnInserirCondutor.OnClick = [this] { OperacoesMDFe(*this).inserirCondutorMDFe(); };
    btnObservacoes.OnClick = [this] {
        if (abaMDFeAtiva())
            return btnObservacaoMDFeClick(*this);
        observacoesNFe(*this);
    };
    btnObservacoesViagem.OnClick = [this] { btnObservacoesViagemClick(*this); };
    for (TButton* botao : {&btnAverbarSeguroCTe, &btnAverbarSeguroViagem})
        botao->OnClick = [this] { btnAverbarSeguroClick(*this); };
    btnDesfazerFaturamentoCTe.OnClick = [this] { btnDesfazerFaturamentoCTeClick(*this); };
    for (TDBGrid* grade : {&GridViagem, &GridCTe})
        (*grade)["SEL"].OnChange = [this] { habilitarPorEspecieCTe(*this); };
    btnReenviaEmail.OnClick = [this] { Opera([this] { reenviarEmailFacade(); }); };
    btnExportaXml.OnClick = [this] { Opera([this] { exportarXmlFacade(); }); };
    btnImprime.OnClick = [this] { Opera([this] { imprimeFacade(); }); };
    btnPreview.OnClick = [this] { Opera([this] { previewFacade(); }); };
    for (TButton* botao : {&btnComprovante, &btnComprovantePy})
        botao->OnClick = [this] { Opera([this] { btnComprovanteClick(); }); };
    btnContingencia.OnClick = [this] { btnContingenciaClick(); };
    btnTermoCompromisso.OnClick = [this] { btnTermoCompromissoClick(*this); };
    btnMonitoramento.OnClick = [this] {
        if (btnMonitoramento.Enabled() && Confirm("Confirma o envio do XML Viagem para Monitoramento?"))
            enviarXMLViagemRomaneios(*this);
    };
    btnInutiliza.OnClick = [this] {
        RichProgresso.Clear();
        inutilizarFacade();
    };
    // A successful query leaves the button disabled until the status timer ticks, a failed one until another
    // operation enables the toolbar.
    btnAtualiza.OnClick = [this] { AtualizaStatus(); };
    // A click on an access key offers its copy; the key is that of the tab shown.
    for (TDBText* chave : {&T_Chave, &T_DFeChave}) {
        chave->SetPopupMenu(&PopupChaveAcesso);
        chave->OnClick = [this] { PopupChaveAcesso.Popup(); };
    }
    CopiarChaveAcesso1.OnClick = [this] {
        Application::SetClipboardText((TabSheetDFe.IsCurrent() ? T_DFeChave : T_Chave).Text());
    };
    btnSelecionarTodos.OnClick = [this] { btnSelecionarTodosClick(); };
    btnDesmarcarTodos.OnClick = [this] { Marca([](int) { return 0; }, true); };
    btnInverterSelecao.OnClick = [this] { Marca([](int marca) { return 1 - marca; }, false); };
    btnExportaRomaneioExcel.OnClick = [this] { btnExportaRomaneioExcelClick(); };
    comboModo.OnChange = [this] { comboModoChange(); };
    CheckUtilizaImpressaoEdoc.OnClick = [this] { CheckUtilizaImpressaoEdocClick(); };
    ComboBoxImpressoras.OnCloseUp = [this] { ComboBoxImpressorasCloseUp(); };
    // Works as a single shot: the tick gives the status button back and stops the timer, which has
    // to be enabled again for the next wait.
    TimerAtualizaStatus.OnTimer = [this] {
        btnAtualiza.SetEnabled(true);
        TimerAtualizaStatus.SetEnabled(false);
    };
    // Each tick counts again the documents that wait for authorisation; the interval comes from
    // HabilitarControleContingenciaEPEC.
    TimerStandBy.OnTimer = [this] { TrataIndicadoresContingencia(formaEmissaoAtual()); };
    // Every reply of the server may say that the certificate expired.
    servidor.AoResponder = [this](const QString& retorno) { verificaCertificadoVencido(retorno); };
    // The boleto run selects by the invoices that the document server's console shows.
    ConsoleServidor = [] {
        const TF_eDoc* console = F_eDoc.Get();
        if (!console)
            return EstadoConsoleServidor();
        return EstadoConsoleServidor{true, console->Visible(), console->TabSheetNFe.IsCurrent(),
                                     console->TabSheetNFSe.IsCurrent()};
    };
    // While the document server's console is shown, the trip-monitoring console writes its lines in this log.
    DesviaLogMonitoramento = [](const QString& texto, Color cor) {
        TF_eDoc* console = F_eDoc.Get();
        if (!console || !console->Visible())
            return false;
        console->exibirLog(texto, cor);
        return true;
    };
}

TF_eDoc::~TF_eDoc() = default;

// Takes ownership of the new route, and the former one is destroyed by the move. The local-engine
// console calls it in its constructor, after the base has installed the server's route.
void TF_eDoc::DefineEstrada(std::unique_ptr<EstradaNFe> outra)
{
    estrada = std::move(outra);
}

// Reads emiteNFe and the tabs' visibility, which PreparaConexao and MostraSomente settle before
// ShowModal. The alert panel is hidden first because TrataIndicadoresContingencia may return
// without touching it, and it would then keep the state of an earlier opening.
void TF_eDoc::FormShow()
{
    TF_Single_Form5::FormShow();
    pnlAlerta.SetVisible(false);
    pnlAlerta.SetEnabled(false);
    // The commitment term is the load lists'; the papers of "Documentos" are those of notes, CT-e and NFS-e. The
    // sanitary certificate and the transit guide travel with a standalone note that the authority has authorised.
    btnCertificados.SetVisible(emiteNFe && TabSheetNFe.TabVisible() && Q_NFe.Active() && !Q_NFe.IsEmpty() &&
                               Q_NFe["ORIGEM"].AsString() == "A" && Q_NFe["SITUACAO"].AsString() == "A");
    btnTermoCompromisso.SetVisible(emiteNFe && TabSheetRomaneio.TabVisible());
    // Paper invoices keep of the extras only the observations of the load list's or the purchase order's notes.
    if (!emiteNFe)
        GroupExtras.SetVisible(btnObservacoes.Visible());
    if (!TabSheetNFe.TabVisible() && !TabSheetRomaneio.TabVisible() && !TabSheetViagem.TabVisible() &&
        !TabSheetCTe.TabVisible() && !TabSheetNFSe.TabVisible())
        btnDocumentos.SetVisible(false);
    carregarPreferenciasImpressao();
    if (emiteNFe)
        atualizarModoOperacao();
    // A received document is only printed, previewed and exported: no server box, no contingency control.
    if (documentoRecebido()) {
        GroupBoxEdoc.SetVisible(false);
        return;
    }
    // A control without its interval refuses after its warning; the banner of the notes that wait is shown all the
    // same.
    try {
        HabilitarControleContingenciaEPEC(true);
    } catch (const EAbort&) {
        TrataIndicadoresContingencia(formaEmissaoAtual());
        throw;
    }
    TrataIndicadoresContingencia(formaEmissaoAtual());
}

void TF_eDoc::FormClose(CloseAction& action)
{
    RichProgresso.Clear();
    gravarPreferenciasImpressao();
    TF_Single_Form5::FormClose(action);
}

// Keeps what ValidarDataFaturamentoRomaneio needs, so it has to be called before the operations.
// Only a parameter of 1 turns that check on, and the date is a text in the form dd/MM/yyyy.
void TF_eDoc::parametroControleDataFaturamento(int pParametroDataFaturamento, const QString& pDataFaturamento,
                                               int pCodigoEmpresa)
{
    vParametroDataFaturamento = pParametroDataFaturamento;
    vDataFaturamento = pDataFaturamento;
    vCodigoEmpresa = pCodigoEmpresa;
}

void TF_eDoc::fncSetIdentificador(const QString& pIdentificador)
{
    vIdentificador = pIdentificador;
}

void TF_eDoc::fncSetEmitenteCTe(double)
{
    // The document server names the CT-e's issuer by the tax number of each CT-e.
}

// Leaves one tab visible and makes it current. Other methods tell from TabVisible and IsCurrent
// which kind of document is being managed, so an entry point calls this before it prepares the
// connection.
void TF_eDoc::MostraSomente(TTabSheet& aba)
{
    for (TTabSheet* pagina : PageControl1.Pages())
        pagina->SetTabVisible(pagina == &aba);
    PageControl1.SetActivePage(aba);
}

bool TF_eDoc::EmPapel(const TDataSet& vendas) const
{
    // The settlement notes of a cattle purchase are electronic whatever the sales parameters say of invoices.
    return !EmiteNFe(vendas) && !TabSheetOrdemCompra.TabVisible();
}

// Expects Q_Parametros to be open on the document's company. The connection is set up before the
// status is asked, and CarregaModos comes before the certificate test because it decides whether
// the certificate panel is visible. On paper CarregaModos still runs, since it is what swaps the
// electronic panel for the print panel.
void TF_eDoc::PreparaConexao()
{
    // Paper invoices need the print panel alone: no connection, certificate, contingency or status is asked for.
    if (EmPapel(CriaQuery(sql::ParametrosVendas, {{"CODIGO_EMPRESA", Q_Parametros["CODIGO_EMPRESA"]}}))) {
        CarregaModos();
        return;
    }
    configurarParametrosEdoc();
    CarregaModos();
    if (pnlVerificaCertificado.Visible())
        VerificaVencimentoCertificado("nfe");
    carregarMotivosContingencia(Q_Parametros["EDOC_MOTIVOS_CONTINGENCIA"].AsString());
    verificarStatusNFe();
}

// Shows one note and returns its id and situation as they stand after the console closes. The note
// is read again at the end because an operation made meanwhile may have changed it.
TNFe TF_eDoc::gerenciarNFe(int id_nota_fiscal)
{
    MostraSomente(TabSheetNFe);
    btnExportaRomaneioExcel.SetVisible(false);
    Panel4.SetVisible(false);
    btnComprovante.SetVisible(true);
    Q_NFe.Reopen({{"ID_NOTA_FISCAL", id_nota_fiscal}, {"CODIGO_PAIS", LeConfiguracao("CODIGO_PAIS_EMPRESA")}});
    if (vIdentificador == Recebidos)
        Q_NotasDestinadas.Reopen({{"ID_NOTA_FISCAL", id_nota_fiscal}});

    // Nothing to manage: no company's parameters are opened for a note that is not there.
    TQuery* ativo = dataSetAtivo();
    if (!ativo) {
        Warn(NenhumProprio);
        return {};
    }
    Q_Parametros.Reopen({{"CODIGO_EMPRESA", (*ativo)["CODIGO_EMPRESA"]}});
    if (documentoRecebido()) {
        MostraDocumentoRecebido();
    } else {
        GroupCancelamento.SetVisible(Q_NFe["SITUACAO"].AsString() == "C");
        PreparaConexao();
    }
    // A cattle purchase's entry note: the guides of its order forbid its cancellation.
    if (Q_NFe["ORIGEM"].AsString() == "FE")
        V_ExistGuiaRecolhimento = possuiGuiaRecolhimentoDaNota(Q_NFe["ID_NOTA_FISCAL"], Q_NFe["CODIGO_EMPRESA"]);
    // The prohibition belongs to this note alone, so it is dropped on every way out, an exception
    // included.
    const auto limpa = qScopeGuard([this] { V_ExistGuiaRecolhimento = false; });
    ShowModal();

    Q_NFe.Reopen({{"ID_NOTA_FISCAL", id_nota_fiscal}, {"CODIGO_PAIS", LeConfiguracao("CODIGO_PAIS_EMPRESA")}});
    TNFe nota;
    nota.id_nota = Q_NFe["ID_NOTA_FISCAL"].AsInteger();
    nota.situacao = Q_NFe["SITUACAO"].AsString();
    nota.descricao_situacao = Q_NFe["DESCRICAO_SITUACAO"].AsString();
    return nota;
}

// The cleanup is set up before anything is opened, so it also runs when the list is empty or
// something raises. Without it the open queries and the trip's variables would reach the next
// opening.
void TF_eDoc::gerenciarRomaneio()
{
    const Finally fim([this] {
        LimpaClausulaIn(14);
        FechaQueries(*this);
        // The trip tab shows a trip of its own again.
        Q_Viagem.SetSQL(U_eDoc_transporte_sql::Q_Viagem);
        v_id_viagem_romaneio = v_sequencial_romaneio_viagem = v_sequencial_romaneio_selecionado = Variant();
    });
    MostraSomente(TabSheetRomaneio);
    btnExportaRomaneioExcel.SetVisible(true);
    btnDesfazer.SetVisible(true);
    btnObservacoes.SetVisible(true);
    btnComprovante.SetVisible(true);
    Q_Romaneio.Reopen();
    Panel4.SetVisible(true);
    // An empty load list shows nothing and opens no company's parameters.
    TQuery* ativo = dataSetAtivo();
    if (!ativo)
        return;
    Q_Parametros.Reopen({{"CODIGO_EMPRESA", (*ativo)["CODIGO_EMPRESA"]}});
    PreparaConexao();
    ShowModal();
}

// Puts the chosen notes' ids in clause list 1 and their receivable titles in list 10, then reopens
// Q_NFeSelecionada. Both lists are emptied first, so nothing of an earlier selection remains. The
// single-note and NFS-e tabs take the current row, the purchase order and the load list take the
// ticked rows. The result is a member, not a copy: the next call reopens it under whoever still
// holds the reference.
TQuery& TF_eDoc::selecionarNFe()
{
    LimpaClausulaIn(1);
    LimpaClausulaIn(10);
    if (TabSheetNFe.IsCurrent()) {
        if (Q_NFe.Active() && !Q_NFe.IsEmpty())
            GravaClausulaIn(1, Q_NFe["ID_NOTA_FISCAL"]);
    } else if (TabSheetOrdemCompra.IsCurrent()) {
        for (const GridRow& row : GridOrdemCompra.Rows())
            if (row["SEL"].AsInteger() == 1)
                GravaClausulaIn(1, row["ID_NOTA_FISCAL"]);
    } else if (TabSheetRomaneio.IsCurrent()) {
        // Counted from zero on each selection, so calling the method twice does not double the
        // redeliveries.
        V_QtdeReentradaSelecionado = 0;
        for (const GridRow& row : GridRomaneio.Rows()) {
            if (row["SEL"].AsInteger() != 1)
                continue;
            GravaClausulaIn(1, row["ID_NOTA_FISCAL"]);
            if (row["REENTREGA"].AsString() == "Sim")
                ++V_QtdeReentradaSelecionado;
        }
    } else if (abaNFSeAtiva()) {
        if (Q_NFSe.Active() && !Q_NFSe.IsEmpty()) {
            GravaClausulaIn(1, Q_NFSe["ID_NOTA_FISCAL"]);
            // A note without a title goes into list 1 only, and no null reaches list 10.
            if (!Q_NFSe["SEQUENCIAL_TITULO_RECEBER"].IsNull())
                GravaClausulaIn(10, Q_NFSe["SEQUENCIAL_TITULO_RECEBER"]);
        }
    }
    Q_NFeSelecionada.Reopen();
    return Q_NFeSelecionada;
}

// Writes to the log and then handles the pending window messages, so that the line appears while
// the operation is still running. Other events may therefore run in the middle of an operation,
// which is one reason why Opera disables the toolbar first.
void TF_eDoc::exibirLog(const QString& texto, Color cor)
{
    RichProgresso.Add(texto, cor, cor != Color::Black);
    // The user follows the operation in the log.
    if (RichProgresso.CanFocus())
        RichProgresso.SetFocus();
    if (PaisSemConsultaStatus() && !texto.isEmpty())
        Warn("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\r" + texto);
    Application::ProcessMessages();
}

// Logs only what follows the first delimiter. With "|" as the delimiter, "ERRO|Modo recusado" is
// logged as "Modo recusado"; without a delimiter, or when the reply does not hold it, the whole
// reply is logged.
void TF_eDoc::validarModo(const QString& retorno)
{
    const QString& delimitador = servidor.Delimitador();
    const qsizetype corte = delimitador.isEmpty() ? -1 : retorno.indexOf(delimitador);
    exibirLog((corte < 0 ? retorno : retorno.mid(corte + delimitador.size())).trimmed());
}

// The first flag rules the operations. The observation and paper buttons stay enabled when either
// flag is true, so (false, true) blocks the operations and leaves those usable.
void TF_eDoc::habilitarBotoes(bool habilitar, bool manterExtras)
{
    for (TControl* botao : {&btnEnvia, &btnResolve, &btnCancela, &btnImprime, &btnPreview, &btnReenviaEmail,
                            &btnExportaXml, &btnInutiliza, &btnEncerra, &btnAtualiza})
        botao->SetEnabled(habilitar);
    for (TControl* extra : {&btnObservacoes, &btnDocumentos, &btnTermoCompromisso, &btnComprovante})
        extra->SetEnabled(habilitar || manterExtras);
}

// The second flag matters only while the first is false: (false, false) turns everything off,
// (false, true) leaves the receipt and document buttons on. "Formulário" also needs the load
// list's tab.
void TF_eDoc::habilitaControlesImpressao(bool habilitar, bool habilitarCasoException)
{
    BtnCancelaIntegral.SetEnabled(habilitar);
    BtnCancelaFormulario.SetEnabled(habilitar && TabSheetRomaneio.IsCurrent());
    for (TControl* botao : {&btnComprovantePy, &btnDocumentosPy})
        botao->SetEnabled(habilitar || habilitarCasoException);
}

// Returns the first query, in this order, that is open and has rows, so a query left open by
// another use would take precedence over the ones after it. Null means that there is nothing to
// manage, and the callers test for it before reading the company.
TQuery* TF_eDoc::dataSetAtivo()
{
    for (TQuery* q : {&Q_NFe, &Q_Romaneio, &Q_OrdemCompra, &Q_Cte, &Q_Viagem, &Q_NFSe, &Q_MDFe})
        if (q->Active() && !q->IsEmpty())
            return q;
    if (vIdentificador == Recebidos && Q_NotasDestinadas.Active() && !Q_NotasDestinadas.IsEmpty())
        return &Q_NotasDestinadas;
    return nullptr;
}

void TF_eDoc::atualizarNumeroDocumento(TDataSet& documento)
{
    const auto nota = CriaQuery(sql::NumeroDocumento, {{"ID", documento["ID_NOTA_FISCAL"]}});
    if (nota.IsEmpty())
        return;
    // Copies only the fields that the target has, because the grids' queries do not all carry
    // number, series and key.
    const auto copia = [&nota](TDataSet& destino) {
        destino.Edit();
        for (const char* campo : {"NUMERO_DOCUMENTO", "SERIE", "CHAVE_ACESSO"})
            if (destino.FindField(campo))
                destino[campo] = nota[campo].Value();
        destino.Post();
    };
    // The row in the grid is found by the note's id. When the selection is itself the active query
    // it is skipped here, since the last copy writes it anyway.
    TQuery* ativo = dataSetAtivo();
    if (ativo && ativo != &documento && ativo->Locate({{"ID_NOTA_FISCAL", documento["ID_NOTA_FISCAL"]}}))
        copia(*ativo);
    copia(documento);
    Application::ProcessMessages();
}

// Reopening brings the new situations but loses the ticks, so each note of the selection is found
// again by its id and ticked. A note that the query no longer lists is passed over. A failure is
// only logged: the operation before it has already been done.
void TF_eDoc::atualizarSelecao(TDataSet& selecao)
{
    try {
        TQuery* ativo = dataSetAtivo();
        if (!ativo)
            return;
        ativo->Reopen();
        for (TDataSet& linha : selecao) {
            if (!ativo->Locate({{"ID_NOTA_FISCAL", linha["ID_NOTA_FISCAL"]}}))
                continue;
            ativo->Edit();
            (*ativo)["SEL"] = 1;
            ativo->Post();
            if (TabSheetNFe.IsCurrent())
                GroupCancelamento.SetVisible((*ativo)["SITUACAO"].AsString() == "C");
        }
    } catch (const std::exception& erro) {
        exibirLog(QString::fromUtf8(erro.what()));
    }
}

TFormaEmissao TF_eDoc::formaEmissaoAtual() const
{
    return FormaEmissaoDoItem(comboModo.Text());
}

void TF_eDoc::carregarMotivosContingencia(const QString& texto)
{
    QStringList motivos;
    // "Queda de energia; Falha na rede;;" gives two items: the blanks around each are trimmed and
    // empty parts are dropped.
    for (const QString& motivo : texto.split(';'))
        if (!motivo.trimmed().isEmpty())
            motivos << motivo.trimmed();
    ComboBoxMotivoContingencia.SetItems(motivos);
}

// Reads the parameters of the company of the active query and hands them to the server object. A
// failure, the lack of a document included, is shown in a box and not raised, so PreparaConexao
// goes on with its next steps.
void TF_eDoc::configurarParametrosEdoc(const Variant& cnpj)
{
    try {
        TQuery* ativo = dataSetAtivo();
        if (!ativo)
            throw Exception("Nenhum documento para configurar a conexão.");
        Q_Parametros.Reopen({{"CODIGO_EMPRESA", (*ativo)["CODIGO_EMPRESA"]}});
        servidor.Configurar(Q_Parametros, cnpj);
    } catch (const std::exception& erro) {
        ShowError("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r" +
                      QString::fromUtf8(erro.what()),
                  Caption());
    }
}

bool TF_eDoc::empresaEmiteNFe(const Variant& empresa)
{
    return EmiteNFe(CriaQuery(sql::ParametrosVendas, {{"CODIGO_EMPRESA", empresa}}));
}

void TF_eDoc::mostrarPainelImpressao(bool semNFe)
{
    emiteNFe = !semNFe;
    // The observations of the typed notes stay; the extras of the electronic documents go.
    if (semNFe)
        for (TControl* eletronico : std::initializer_list<TControl*>{&GroupBoxEdoc, &btnReenviaEmail, &btnExportaXml})
            eletronico->SetVisible(false);
    Pnl_Impressao.SetVisible(semNFe);
    GroupOperacoes.SetVisible(!semNFe);
    LblDanfeDacte.SetVisible(!semNFe);
    // The panel carries its own.
    btnDocumentos.SetVisible(!semNFe);
}

// Rebuilds the modes and the panels from the company's parameters, both when the console is
// prepared and after each status query. Q_Parametros must already be open.
void TF_eDoc::CarregaModos()
{
    // The chosen position outlives the rebuild: none counts as 0, and a position beyond the new
    // list falls to its last item. EPEC at 3 in a list of four stays at 3; in a list of two it
    // would become 1.
    const int atual = std::max(comboModo.ItemIndex(), 0);
    const auto vendas = CriaQuery(sql::ParametrosVendas, {{"CODIGO_EMPRESA", Q_Parametros["CODIGO_EMPRESA"]}});
    // Set before montarModosNFe runs, because desabilitarItemCombo reads it to decide whether
    // FS-DA is blocked.
    vPermiteContigenciaFSDA = permiteContingenciaFSDA(Q_Parametros["CODIGO_EMPRESA"].AsInteger());
    utilizaSistemaMonitoramento = !vendas.IsEmpty() && vendas["UTILIZA_SISTEMA_MONITORAMENTO"].AsInteger() == 1;
    utilizaIntegracaoSafeTrace = !vendas.IsEmpty() && vendas["INTEGRA_SAFE_TRACE"].AsInteger() == 1;
    // Without NF-e the invoices are printed on paper, and the panel of the electronic documents gives way to the
    // print panel. The progress box stays: the cancel of printed invoices tells its failures there.
    const bool semNFe = EmPapel(vendas);
    btnMonitoramento.SetVisible(utilizaSistemaMonitoramento && !semNFe);
    mostrarPainelImpressao(semNFe);
    pnlVerificaCertificado.SetVisible(!semNFe);
    habilitaControlesImpressao(true, false);
    // A company of printed invoices opens with "Formulário" off; the cancel of a whole invoice turns it on again.
    if (semNFe)
        BtnCancelaFormulario.SetEnabled(false);
    montarModosNFe();
    comboModo.SetItemIndex(std::min(atual, comboModo.Count() - 1));
    // The position to which comboModoChange goes back when the user declines a change.
    modoAnterior = comboModo.ItemIndex();
}

// The order of the items matters: FS-DA has to stay at position 1, the one that the last line
// disables when the company does not permit it. Without a configured SVC, SVC-AN is offered.
void TF_eDoc::montarModosNFe()
{
    const QString svc = Q_Parametros["SVC"].IsNull() ? QString("SVC-AN") : Q_Parametros["SVC"].AsString();
    comboModo.SetItems(QStringList{"Normal", "FS-DA", svc, "EPEC"});
    desabilitarItemCombo(&comboModo, 1, true);
}

// Offers the contingency service that attends the issuer's state, with the AN list tested before
// the RS one. A state on neither list gets only "Normal" and "EPEC". FS-DA is not offered here, so
// there is no item to disable.
void TF_eDoc_Nativo::montarModosNFe()
{
    namespace svc = ServicosContingencia;
    QStringList itens{"Normal"};
    if (svc::Atende(svc::NFeSvcAN, kitNFe.UF())) {
        itens << "SVC-AN";
        Label22.SetCaption("Situação SVC-AN");
    } else if (svc::Atende(svc::NFeSvcRS, kitNFe.UF())) {
        itens << "SVC-RS";
        Label22.SetCaption("Situação SVC-RS");
    }
    itens << "EPEC";
    comboModo.SetItems(itens);
}

bool TF_eDoc::permiteContingenciaFSDA(int codigoEmpresa)
{
    const auto vendas = CriaQuery(sql::ParametrosVendas, {{"CODIGO_EMPRESA", codigoEmpresa}});
    // A company without sales parameters is permitted; one that has them needs the value 1.
    return vendas.IsEmpty() || vendas["PERMITE_CONTIGENCIA_FSDA"].AsInteger() == 1;
}

// Does nothing when the company permits FS-DA or the position is beyond the list. An item already
// disabled is left alone, so the suffix is added only once.
void TF_eDoc::desabilitarItemCombo(TComboBox* combo, int indice, bool desabilitar)
{
    if (!combo || vPermiteContigenciaFSDA || indice >= combo->Count() || !desabilitar)
        return;
    std::vector<Choice> itens = combo->Items();
    if (!itens[indice].enabled)
        return;
    // The position is kept and set again because replacing the items may lose it.
    const int atual = combo->ItemIndex();
    itens[indice].enabled = false;
    itens[indice].caption += " (Desabilitado)";
    combo->SetItems(itens);
    combo->SetItemIndex(atual);
}

// Looks for the word before the codes, since "108" or "109" alone may turn up inside a key or a
// protocol. "108 Serviço Paralisado Momentaneamente" is logged in red and answers true; the word
// without either code answers false.
bool TF_eDoc::servicoParalisado(const QString& retorno)
{
    if (!retorno.toUpper().contains("PARALISADO"))
        return false;
    if (retorno.contains("108")) {
        exibirLog("SEFAZ: Serviço paralizado Momentaneamente", Color::Red);
        return true;
    }
    if (retorno.contains("109")) {
        exibirLog("SEFAZ: Serviço paralizado sem Previsão", Color::Red);
        return true;
    }
    return false;
}

// Applies the mode just picked through the tab's own route: MDF-e, then CT-e, then the NF-e
// estrada. modoAnterior advances only after that route has accepted the change, so a later refusal
// goes back to the last mode in force. The contingency reason and the EPEC timer concern the NF-e
// route alone; the other two return before them.
void TF_eDoc::comboModoChange()
{
    const int escolhido = comboModo.ItemIndex();
    if (!vPermiteContigenciaFSDA && comboModo.Text().startsWith("FS-DA")) {
        // The combo is put back before Refuse, because nothing after that call runs.
        comboModo.SetItemIndex(0);
        modoAnterior = 0;
        Refuse("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais.");
    }
    if (!Confirm("Deseja realmente mudar o Modo de Transmissão?")) {
        comboModo.SetItemIndex(modoAnterior);
        return;
    }
    if (abaMDFeAtiva()) {
        OperacoesMDFe(*this).alterarModoMDFe(formaEmissaoMDFe().descricao);
        modoAnterior = escolhido;
        return;
    }
    if (!abaMDFeAtiva() && abaCTeAtiva()) {
        CTe().alterarModoCTe(formaEmissaoAtualCTe().descricao);
        modoAnterior = escolhido;
        return;
    }
    if (abaCTeAtiva() || abaMDFeAtiva()) {
        comboModo.SetItemIndex(modoAnterior);
        SomenteNFe("a mudança de modo");
    }
    const TFormaEmissao forma = formaEmissaoAtual();
    try {
        estrada->AlterarModo(forma.descricao);
        modoAnterior = escolhido;
        // Any mode but the normal one asks for a reason, so its box is shown only for those.
        if (forma.descricao.toUpper() != "NORMAL") {
            GroupBoxMotivoContingencia.SetVisible(true);
            Inform("Modo de Emissão alterado com sucesso para Contingência " + forma.descricao +
                   "\rInforme o Motivo da Contingência.");
        } else {
            // Back in the normal mode no reason stands: the next contingency asks for its own.
            ComboBoxMotivoContingencia.SetItemIndex(-1);
            GroupBoxMotivoContingencia.SetVisible(false);
            Inform("Modo de Emissão alterado com sucesso para " + forma.descricao);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        exibirLog(QString::fromUtf8(erro.what()), Color::Red);
        ShowError("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r" +
                  QString::fromUtf8(erro.what()));
        AtualizaStatus();
    }
    // Changed or not, the EPEC stand-by follows the company's parameters again.
    HabilitarControleContingenciaEPEC(true);
}

// Starts or stops the timer that counts the EPEC notes in wait. The parameters are read again when
// they belong to a company other than that of the active query, so one company's interval is not
// applied to another. A company without the control simply has the timer stopped.
void TF_eDoc::HabilitarControleContingenciaEPEC(bool Habilitar)
{
    if (TQuery* ativo = dataSetAtivo();
        ativo && (!Q_Parametros.Active() ||
                  Q_Parametros["CODIGO_EMPRESA"].AsInteger() != (*ativo)["CODIGO_EMPRESA"].AsInteger()))
        Q_Parametros.Reopen({{"CODIGO_EMPRESA", (*ativo)["CODIGO_EMPRESA"]}});
    if (!Q_Parametros.Active() || Q_Parametros["ATIVA_CONTROLE_EPEC"].AsInteger() != 1) {
        TimerStandBy.SetEnabled(false);
        return;
    }
    const int intervalo = Q_Parametros["CONTROLE_EPEC_INTERVALO"].AsInteger();
    if (intervalo == 0) {
        // Stopped before the refusal, which raises, so that no earlier interval keeps ticking.
        TimerStandBy.SetEnabled(false);
        Refuse("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor "
               "Verique!");
    }
    // The parameter is in minutes and the timer in milliseconds: 5 becomes 300000.
    TimerStandBy.SetInterval(intervalo * 60000);
    TimerStandBy.SetEnabled(Habilitar);
}

// Updates the banner only in the normal mode, code 1, and for a company with the EPEC control;
// otherwise the panel keeps its present state. With three notes waiting the text reads "Documentos
// em Contingência não Autorizados: 3 (Transmitir)", and with none the panel is hidden.
void TF_eDoc::TrataIndicadoresContingencia(const TFormaEmissao& forma)
{
    // The timer may come before the console has read its company's parameters.
    if (TQuery* ativo = dataSetAtivo(); ativo && !Q_Parametros.Active())
        Q_Parametros.Reopen({{"CODIGO_EMPRESA", (*ativo)["CODIGO_EMPRESA"]}});
    if (!Q_Parametros.Active() || forma.codigo != 1 || Q_Parametros["ATIVA_CONTROLE_EPEC"].AsInteger() != 1)
        return;
    const int pendentes =
        SelectValue(sql::ContaEpecPendentes, {{"CODIGO_EMPRESA", Q_Parametros["CODIGO_EMPRESA"]}}).AsInteger();
    lblTextoDocumentosPendentes.SetCaption(QString("Documentos em Contingência não Autorizados: %s (Transmitir)")
                                               .replace("%s", QString::number(pendentes)));
    pnlAlerta.SetVisible(pendentes > 0);
    pnlAlerta.SetEnabled(pendentes > 0);
}

void TF_eDoc::btnContingenciaClick()
{
    if (formaEmissaoAtual().descricao.toUpper() != "NORMAL") {
        Warn("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique");
        return;
    }
    F_eDocContingenciaEPEC.Scoped(*this)->ShowModal();
    // What was authorised leaves the count.
    TrataIndicadoresContingencia(formaEmissaoAtual());
}

/// The load lists' grid as a spreadsheet, when it lists any.
void TF_eDoc::btnExportaRomaneioExcelClick()
{
    if (Q_Romaneio.Active() && !Q_Romaneio.IsEmpty())
        ExportaGridExcel(GridRomaneio);
}

// The question appears only on the load list's tab and only above 50 rows; declining it ticks them
// all.
void TF_eDoc::btnSelecionarTodosClick()
{
    if (TabSheetRomaneio.IsCurrent() && GridRomaneio.Rows().size() > 50 &&
        Confirm("Deseja selecionar apenas as 50 primeiras NFe´s ?", Msg::Confirmation, "Atenção")) {
        int contados = 0;
        // Marca calls the rule once for each row it finds, in the grid's order, so the counter
        // gives 1 to the first 50 and 0 to the rest, which also removes a tick that one of them
        // had.
        Marca([&contados](int) { return ++contados <= 50 ? 1 : 0; }, true);
        return;
    }
    Marca([](int) { return 1; }, true);
}

// Gives each row of the current tab the mark that the rule makes of its present one. Selecting or
// clearing all may reopen the query first, which also refreshes it. Inverting must not, because
// the reopen would discard the very marks it has to invert.
void TF_eDoc::Marca(const std::function<int(int)>& regra, bool reabre)
{
    const struct {
        TTabSheet& aba;
        TDBGrid& grade;
        TQuery& dados;
        QString chave;
    } abas[] = {{TabSheetRomaneio, GridRomaneio, Q_Romaneio, "ID_NOTA_FISCAL"},
                {TabSheetOrdemCompra, GridOrdemCompra, Q_OrdemCompra, "ID_NOTA_FISCAL"},
                {TabSheetViagem, GridViagem, Q_Viagem, "ID_CTE"},
                {TabSheetCTe, GridCTe, Q_Cte, "ID_CTE"},
                {TabSheetMDFe, GridMDFe, Q_MDFe, "ID_MDFE"}};
    const auto aba = std::ranges::find_if(abas, [](const auto& a) { return a.aba.IsCurrent(); });
    // The single-note and NFS-e tabs are not in the table, since they work on the current row, and
    // the call does nothing there.
    if (aba == std::end(abas))
        return;
    TQuery& dados = aba->dados;
    // The rows' order is the grid's, which a reopen keeps; each is found by its document's id, not by its number,
    // which another series or issuer may repeat.
    std::vector<Variant> ids;
    for (const GridRow& row : aba->grade.Rows())
        ids.push_back(row[aba->chave]);
    if (reabre)
        dados.Reopen();
    // The grid is not redrawn at each step, and the guard gives it back to the user even if a post
    // fails.
    dados.DisableControls();
    const auto fim = qScopeGuard([&dados] { dados.EnableControls(); });
    for (const Variant& id : ids) {
        if (!dados.Locate({{aba->chave, id}}))
            continue;
        dados.Edit();
        dados["SEL"] = regra(static_cast<int>(dados["SEL"].AsInteger()));
        dados.Post();
    }
}

// Runs an operation with the toolbar disabled, so that a second click cannot start another while
// the log handles window messages. An abort goes on after the buttons are restored, as its message
// has already been given. Any other error ends here as a red line in the log, so the click itself
// does not fail.
void TF_eDoc::Opera(const std::function<void()>& operacao)
{
    habilitarBotoes(false, false);
    try {
        operacao();
    } catch (const EAbort&) {
        habilitarBotoes(true, false);
        throw;
    } catch (const std::exception& erro) {
        exibirLog(QString::fromUtf8(erro.what()), Color::Red);
    }
    habilitarBotoes(true, false);
}

// Does nothing unless the parameter is 1 and the load list is open. It goes through all rows of
// the list, ticked or not, and checks those with emission form 1; the first that fails refuses the
// whole operation.
void TF_eDoc::ValidarDataFaturamentoRomaneio()
{
    if (vParametroDataFaturamento != 1 || !Q_Romaneio.Active())
        return;
    for (TDataSet& nota : Q_Romaneio)
        if (nota["FORMA_EMISSAO"].AsInteger() == 1)
            validarDataFaturamento(vDataFaturamento,
                                   FormatDateTime("dd/mm/yyyy", nota["DATA_SAIDA_ENTRADA"].AsDateTime()),
                                   vCodigoEmpresa);
}

// The billing date must be open for the company and equal to the note's exit date. No situation,
// or "P", counts as not opened, and "F" as closed.
void TF_eDoc::validarDataFaturamento(const QString& dataFaturamento, const QString& dataSaida, int codigoEmpresa)
{
    const QString situacao =
        SelectValue(sql::SituacaoDataFaturamento, {{"CODIGO_EMPRESA", codigoEmpresa}, {"DATA", dataFaturamento}})
            .AsString();
    if (situacao.isEmpty() || situacao == "P")
        Refuse("Operação não permitida! A Data de Faturamento escolhida não foi aberta! ", Msg::Error);
    if (situacao == "F")
        Refuse("Operação não permitida! A Data de Faturamento escolhida está Fechada! ", Msg::Error);
    // Parsed so that they compare as dates: as texts, "02/01/2025" would come before "31/12/2024".
    // An exit on 09/05 against a billing date of 10/05 is refused, and so is one on 11/05.
    const QDate saida = QDate::fromString(dataSaida, "dd/MM/yyyy");
    const QDate faturamento = QDate::fromString(dataFaturamento, "dd/MM/yyyy");
    if (saida < faturamento)
        Refuse("Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela "
               "principal! (Data Saída Nota: " +
                   dataSaida + " Data de Faturamento: " + dataFaturamento + ")",
               Msg::Error);
    if (saida > faturamento)
        Refuse("A Data Movimento " + dataSaida + " maior que a Data do Faturamento " + dataFaturamento, Msg::Error);
}

OperacoesCTe& TF_eDoc::CTe()
{
    if (!operacoesCTe)
        Unavailable("o CT-e pelo motor local no gerenciador e-Doc");
    return *operacoesCTe;
}

// MDF-e and CT-e are tested first and leave through their own classes, and NFS-e leaves before the
// notices. What remains goes through the estrada, and the load list's carriers are told only after
// Enviar returns without raising.
void TF_eDoc::enviarFacade()
{
    if (abaMDFeAtiva())
        return OperacoesMDFe(*this).enviarMDFe(selecionarMDFe());
    if (!abaMDFeAtiva() && abaCTeAtiva())
        return CTe().gerenciaEnvioCTe(selecionarCTe());
    SomenteNFe("o envio");
    if (abaNFSeAtiva()) {
        enviarNFSe(selecionarNFSe());
        return;
    }
    estrada->Enviar(selecionarNFe());
    avisarRomaneio();
}

// Each notice makes its own selection, so it reads the notes as they stand after the sending and
// is not affected by where the other left the query.
void TF_eDoc::avisarRomaneio()
{
    if (!TabSheetRomaneio.IsCurrent())
        return;
    EnviarEmailTransportadora(*this, selecionarNFe());
    enviarArquivoExpedicao(*this, selecionarNFe());
}

void TF_eDoc::resolverFacade()
{
    if (abaMDFeAtiva())
        return OperacoesMDFe(*this).resolverMDFe(selecionarMDFe());
    if (!abaMDFeAtiva() && abaCTeAtiva())
        return CTe().gerenciaResolveCTe(selecionarCTe());
    SomenteNFe("a resolução");
    if (abaNFSeAtiva()) {
        resolverNFSe(selecionarNFSe());
        return;
    }
    resolverNFeFacade(selecionarNFe());
}

void TF_eDoc::resolverNFeFacade(TQuery& notas)
{
    estrada->Resolver(notas);
}

// Records a cancellation in two steps: first the data given by the user, then the XML, protocol
// and date of the authority. Q_cancelamento has to be on this note before the first step, because
// registrarCancelamentoNFe takes the stored justification from it.
void TF_eDoc::setarSituacaoNFeCancelada(int id, const QString& protocolo, const QString& dataCancelamento,
                                        const QString& xml)
{
    try {
        // Another note's row would lend its date and justification to this one.
        if (!Q_cancelamento.Active() || Q_cancelamento.IsEmpty() || Q_cancelamento["ID_NOTA_FISCAL"].AsInteger() != id)
            Q_cancelamento.Reopen({{"ID_NOTA_FISCAL", id}});
        registrarCancelamentoNFe(id, Q_cancelamento["DATA_CANCELAMENTO_NFE"]);
        TQuery(sql::SetaCancelada)
            .ExecSQL({{"XML", xml}, {"PROTOCOLO", protocolo}, {"DATA", dataCancelamento}, {"ID", id}});
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        throw Exception(QString::fromUtf8(erro.what()));
    }
}

void TF_eDoc::carregarPreferenciasUsuario()
{
    // The user's name is trimmed and put in capitals before the search.
    Q_UsuarioPreferencias.Reopen({{"USUARIO", UsuarioBanco().trimmed().toUpper()}});
}

// The whole record is replaced, so no justification, reception or destination of an earlier
// cancellation is kept.
void TF_eDoc::dadosCancelamento(const QString& justificativa, const QString& motivo, int reimprime,
                                int id_recepcao_produto, int sequencial_pedido_destino, bool cancelamento_nota)
{
    DadosCancelamentoNFe = {justificativa,    motivo, reimprime, id_recepcao_produto, sequencial_pedido_destino,
                            cancelamento_nota};
}

// Writes the cancellation on the note. The justification is the one typed, else the one stored on
// the note, else a fixed text. It expects Q_cancelamento on this note and, when several notes are
// cancelled together, Q_NFeSelecionada on its row.
void TF_eDoc::registrarCancelamentoNFe(int id, const Variant& dataCancelamento)
{
    TDadosCancelamento& dados = DadosCancelamentoNFe;
    QString justificativa = dados.justificativa;
    if (justificativa.trimmed().isEmpty()) {
        const Variant guardada = Q_cancelamento["JUSTIFICATIVA_CANCELAMENTO"];
        justificativa = guardada.IsNull() ? QString("Erro na Digitação da Nota Fiscal") : guardada.AsString();
        // The cancellation's request that follows sends it; a note found cancelled lends it to no other note.
        if (dados.confirmado)
            dados.justificativa = justificativa;
    }
    // Several notes with scanner items each took their own reception and destination in their selected row.
    const auto daNota = [this](int unico, const QString& campo) {
        const int linha = Q_NFeSelecionada.Active() && !Q_NFeSelecionada.IsEmpty() && !Q_NFeSelecionada[campo].IsNull()
                              ? static_cast<int>(Q_NFeSelecionada[campo].AsInteger())
                              : 0;
        // With several documents the row's own value counts, otherwise the single one from the
        // dialog. A row with 12 gives "12"; a null row gives 0, and whatever is below 1 is stored
        // as null, meaning that no reception or order was chosen.
        const int escolhido = dados.variosDocumentos ? linha : unico;
        return escolhido < 1 ? Variant() : Variant(QString::number(escolhido));
    };
    try {
        TQuery(sql::CancelaNFeBanco)
            .ExecSQL({{"USUARIO", UsuarioBanco()},
                      {"ID", id},
                      {"REIMPRIME", dados.reimprime},
                      {"JUSTIFICATIVA", justificativa},
                      {"DATA", dataCancelamento},
                      {"MOTIVO", dados.motivo},
                      {"RECEPCAO", daNota(dados.idRecepcaoFisica, "ID_RECEPCAO_PRODUTO")},
                      {"PEDIDO", daNota(dados.pedidoDestino, "SEQUENCIAL_PEDIDO_DESTINO")}});
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        // The database's message is translated before it goes up, as the caller passes it on
        // unchanged.
        throw Exception(TraduzMensagemErro(QString::fromUtf8(erro.what())));
    }
}

// A failed status query becomes a red line in the log, so it can be called from an error path, as
// comboModoChange does.
void TF_eDoc::AtualizaStatus()
{
    if (PaisSemConsultaStatus())
        return;
    try {
        atualizarStatusFacade();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        exibirLog(QString::fromUtf8(erro.what()), Color::Red);
    }
}

void TF_eDoc::atualizarStatusFacade()
{
    if (abaMDFeAtiva())
        return OperacoesMDFe(*this).atualizarStatusMDFe();
    if (!abaMDFeAtiva() && abaCTeAtiva())
        return CTe().consultarStatusCTe();
    // The service invoices have no status of their own to ask.
    if (abaNFSeAtiva())
        return prepararStatusNFSe();
    SomenteNFe("a consulta do status");
    const QString modo = formaEmissaoAtual().descricao;
    // A disabled button means that a query was made and the timer has not ticked yet, so this also
    // limits how often the authority is asked. FS-DA and EPEC are not queried from here.
    if (!btnAtualiza.Enabled() || modo == "FS-DA" || modo == "EPEC")
        return;
    estrada->AtualizarStatus();
    CarregaModos();
}

void TF_eDoc::cancelarFacade()
{
    if (abaMDFeAtiva())
        return OperacoesMDFe(*this).cancelarMDFeFacade();
    if (!abaMDFeAtiva() && abaCTeAtiva())
        return CTe().confirmarCancelamentoCTe(selecionarCTe());
    SomenteNFe("o cancelamento");
    cancelarNFeFacade(*this);
}

void TF_eDoc::reenviarEmailFacade()
{
    if (abaMDFeAtiva())
        return OperacoesMDFe(*this).reenviarEmailMDFeFacade();
    if (!abaMDFeAtiva() && abaCTeAtiva())
        return CTe().ReenviarEmail(selecionarCTe());
    SomenteNFe("o reenvio de e-mail");
    if (abaNFSeAtiva()) {
        gerenciaReenvioemailsNFSe(selecionarNFSe());
        return;
    }
    reenviarEmailNFeFacade(*this);
    // The load list's carriers get their notice and file on a resend too, just as after a first
    // sending.
    avisarRomaneio();
}

void TF_eDoc::exportarXmlFacade()
{
    if (abaMDFeAtiva())
        return OperacoesMDFe(*this).exportarXmlMDFeFacade();
    if (!abaMDFeAtiva() && abaCTeAtiva())
        return CTe().ExportarXml(selecionarCTe());
    SomenteNFe("a exportação do XML");
    if (documentoRecebido()) {
        // processarDocumentoRecebido serves more than one action and reads from this member which
        // one is wanted, so it is set before the call.
        vTipo = "Exportar";
        processarDocumentoRecebido();
        return;
    }
    exportarXmlNFeFacade(*this);
}

void TF_eDoc::inutilizarFacade()
{
    if (abaMDFeAtiva()) {
        Warn("Falta Desenvolver!");
        return;
    }
    if (abaCTeAtiva()) {
        inutilizarCTe();
        return;
    }
    auto& dialogo = F_Inutilizacao_eDoc.Create(*this);
    const auto fim = qScopeGuard([&dialogo] { dialogo.Free(); });
    // Set before ShowModal, because the dialog's FormShow filters its list by this value. The
    // guard frees the dialog even if it raises.
    dialogo.setarTipoInutilizacao(abaNFSeAtiva() ? 1 : 0);
    dialogo.ShowModal();
}

void TF_eDoc::inutilizarCTe()
{
    // This console shows the notice as a form; the local-engine one overrides it with a plain
    // error box holding the same text.
    F_Inutilizacao_CTe.Scoped()->ShowModal();
}

void TF_eDoc_Nativo::inutilizarCTe()
{
    ShowError(InutilizacaoCTeDesativada);
}

// The base constructor has already installed the document server's route and CT-e operations; both
// are replaced here, so the facades inherited from the base work unchanged on the local engine.
TF_eDoc_Nativo::TF_eDoc_Nativo()
{
    DefineEstrada(criarEstradaMotor(*this, kitNFe));
    // Its CT-e go through the CT-e engine.
    operacoesCTe = std::make_unique<CTeMotor>(*this);
    GroupImpressao.SetVisible(false);
    // The logo and layout paths belong to the company, so they are taken again whenever its
    // parameters are opened.
    Q_Parametros.AfterOpen = [this] {
        Caminho_Logo = Q_Parametros["ARQUIVO_LOGO"].AsString();
        Caminho_RTM = Q_Parametros["ARQUIVO_RTM"].AsString();
    };
}

// Without an active document it returns silently, where the base would show an error. The server
// is configured only for a company that has EDOC_HOST, so one that works with the engine alone
// gets no connection error.
void TF_eDoc_Nativo::configurarParametrosEdoc(const Variant& cnpj)
{
    TQuery* ativo = dataSetAtivo();
    if (!ativo)
        return;
    Q_Parametros.Reopen({{"CODIGO_EMPRESA", (*ativo)["CODIGO_EMPRESA"]}});
    // The received documents' prints come from the document server, where the company has one.
    if (!Q_Parametros.IsEmpty() && !Q_Parametros["EDOC_HOST"].IsNull())
        TF_eDoc::configurarParametrosEdoc(cnpj);
}
