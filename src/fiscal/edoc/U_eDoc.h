// The e-document console: one form for both ways to the authority. `TF_eDoc` goes through the document server, and
// `TF_eDoc_Nativo` takes the NF-e to the local engines; tabs, selection, log, toolbar and dispatchers are shared.
#pragma once

#include "fiscal/edoc/CartaFrete.sql.h"
#include "fiscal/edoc/ControleTipoDocumento.h"
#include "fiscal/edoc/ServidorEdoc.h"
#include "fiscal/edoc/Tx2NFCe.h"

#include "componentes/cte/KitCTe.h"
#include "componentes/mdfe/KitMDFe.h"
#include "componentes/nfe/KitNFe.h"
#include "frame/Frame.h"
#include "platform/print/PrintImage.h"
#include "platform/print/Report.h"
#include "prints/documentos/U_eDocImpressaoDocumentos.h"

/// The emission form chosen in the mode combo.
struct TFormaEmissao {
    short codigo = 1;
    QString descricao = "Normal";
    QString MotivoContingencia;
};

/// Codes of the NF-e tabs' emission forms, by the mode's caption: "FS-DA" 5, "SVC-AN" 6, "SVC-RS" 7, "EPEC" 4,
/// any other 1.
TFormaEmissao FormaEmissaoDoItem(const QString& item);
/// Codes of the CT-e tabs' emission forms, by the mode's caption: "FS-DA" 5, "SVC-RS" 7, "SVC-SP" 8, "EPEC" 4,
/// "NFF" 3, any other 1.
TFormaEmissao FormaEmissaoCTeDoItem(const QString& item);

/// The status that `consulta` asks of a service, in the label: "Serviço em operação" for 107, else the reply's
/// description; a failed request reads "Não foi possível verificar o status do serviço".
void MostraStatusServico(TLabel& rotulo, const std::function<QString()>& consulta);

/// The states served by each contingency service; a state belongs to a service when its code occurs in the text.
namespace ServicosContingencia {
inline constexpr char NFeSvcAN[] = "AC, AL, AP, CE, DF, ES, MG, PA, PB, PI, RJ, RN, RO, RR, RS, SC, SE, SP, TO";
inline constexpr char NFeSvcRS[] = "AM, BA, GO, MA, MS, MT, PE, PR";
inline constexpr char CTeSvcSP[] = "AP, PE, RR, SP, PR, MG";
inline constexpr char CTeSvcRS[] = "AC, AL, AM, BA, CE, DF, ES, GO, MA, PA, PB, PI, RJ, RN, RO, SC, SE, TO, MT, MS, RS";
/// Whether the state's code occurs in the list; an unknown state is in none.
bool Atende(const char* lista, const QString& uf);
} // namespace ServicosContingencia

/// The item of the NF-e tabs' mode combo for a mode as the server writes it ("NORMAL", "FSDA" or "FS", "SVCAN" or
/// "SVCRS", "EPEC", in any case); -1 for any other.
int IndiceDoModo(const QString& modo);

class TF_eDoc;
class TBrantovaCheckoutConn;
class OperacoesCTe;

/// Companies of this country have no status query, and see every line of the log as a dialog.
bool PaisSemConsultaStatus();

/// The name of a joined print: "Danfe" or "Dactes", then the moment ("ddmmyyyyhhnnss"), then ".pdf".
QString NomeArquivoJunto(const QString& prefixo);
/// A SIGSIF appraisal of a slaughter day of the order's settlements is closed.
bool existeApuracaoAbateEncerrada(const Variant& id_ordem_compra_gado);
/// The company has the guides of its cattle purchases informed, and the order has one.
bool possuiGuiaRecolhimento(const Variant& id_ordem_compra_gado, const Variant& codigo_empresa);
/// The same for the order whose settlement has the note.
bool possuiGuiaRecolhimentoDaNota(const Variant& id_nota_fiscal, const Variant& codigo_empresa);
/// The notes under key 1 are incoming and outgoing ones together.
bool selecaoMisturaEntradaESaida();
/// The closing message of a print: what could not be printed, and whether anything was.
/// `mostrado`: documents were shown in place of a printer that this machine lacks, which is no print.
void MensagemImpressao(const QStringList& naoImpressos, bool impresso, bool mostrado = false);
/// A cancelled note of a company whose cancelled notes print as a marked conference copy.
bool CanceladaComTarja(const TDataSet& nota);

/// What the cancellation dialog answered. It holds for every console of the library; a cancellation found by a query
/// uses what is there, and the note's own justification when there is none.
struct TDadosCancelamento {
    QString justificativa;
    QString motivo;
    int reimprime = 0;
    int idRecepcaoFisica = 0;
    int pedidoDestino = 0;
    bool confirmado = false;
    /// Several notes with scanner items took their reception and destination each, in the selected notes' rows.
    bool variosDocumentos = false;
};

inline TDadosCancelamento DadosCancelamentoNFe;

/// How a console's NF-e reach the authority: the part in which the two consoles differ.
class EstradaNFe {
public:
    virtual ~EstradaNFe() = default;

    /// Queries the service status and shows it; the mode read is returned.
    virtual QString AtualizarStatus() = 0;
    /// Puts the server or the engine in the mode of that description ("Normal", "FS-DA", "SVC-AN", "EPEC").
    virtual void AlterarModo(const QString& descricao) = 0;
    virtual void Enviar(TQuery& selecao) = 0;
    virtual void Resolver(TQuery& selecao) = 0;
    /// The DANFE of a printable note of the selection, as a PDF at that path.
    virtual void Danfe(TDataSet& nota, const QString& arquivo) = 0;
    /// The DANFE of a printable note on the default printer, or on the server's printer of the user's choice. False
    /// when it was only shown, for want of a printer.
    virtual bool ImprimirDanfe(TDataSet& nota) = 0;
    /// Tells the printing side whether the DANFEs of the selection show the taxable unit.
    virtual void configurarUnidadeTributada() {}
};

class TF_eDoc : public TF_Single_Form5, public IImplementsEdoc, public DocumentosTransporte {
public:
    TF_eDoc();
    ~TF_eDoc() override;

    void FormShow() override;
    void FormClose(CloseAction& action) override;

    // The console's interface to the screens

    void parametroControleDataFaturamento(int pParametroDataFaturamento, const QString& pDataFaturamento,
                                          int pCodigoEmpresa) override;
    void gerenciarRomaneio() override;
    void gerenciarCTe() override;
    void gerenciarMDFe() override;
    void gerenciarViagem() override;
    void gerenciarNFSe(int id_nota_fiscal) override;
    void gerenciarOrdemCompra(int id_ordem_compra) override;
    TNFe gerenciarNFe(int id_nota_fiscal) override;
    void fncSetIdentificador(const QString& pIdentificador) override;
    void fncSetEmitenteCTe(double pEmitente) override;
    TQuery& selecionarNFe() override;
    TQuery& selecionarCTe() override;
    /// The ticked MDF-e of the MDF-e tab.
    TQuery& selecionarMDFe();
    /// Offers the MDF-e tab beside a load list's or a trip's tab when the load list (its master, for a part of one)
    /// or the trip has closed manifests; 0 stands for none.
    void verificaMDFeViagem(const Variant& sequencial_romaneio, const Variant& id_cte_viagem);
    void habilitaEdocViagem(const Variant& sequencial_romaneio, const Variant& id_cte_viagem);
    /// A load list scrolled to for the first time: the trip of its orders' CT-e, then its manifests.
    void Q_RomaneioAfterScroll();
    /// Shows beside the load list, on the trip tab, the CT-e of the trips that carry its invoiced orders.
    void verificarViagemRomaneio(const Variant& sequencial_romaneio);
    void habilitaEdoc_Nfe_Cte(const Variant& sequencial_romaneio);
    /// The trip tab shows the CT-e of the load list's trips, not a trip of its own.
    bool viagemDoRomaneio() const { return !v_sequencial_romaneio_viagem.IsNull(); }
    /// The tool bar, the server's account and the modes of the tab that the user turned to.
    void ajustarBotoesAba();
    /// The number, series and key that the database gave the note of the current row when it entered processing,
    /// written into that row and into the note's row of the tab's grid.
    void atualizarNumeroDocumento(TDataSet& documento);
    void parametroControleCTe(double vEmitente_CTe) { FEmitente_CTe = vEmitente_CTe; }

    // What every operation uses

    /// A line in the log: black for progress, red and bold for errors, green and bold for success.
    void exibirLog(const QString& texto, Color cor = Color::Black);
    /// The server's answer to a change of mode, in the log: all of it after its first delimiter.
    void validarModo(const QString& retorno);
    /// The operations follow the first flag; with the second, the extras stay enabled whatever it says.
    void habilitarBotoes(bool habilitar, bool manterExtras);
    /// The paper panel's buttons; the form's cancel only from the load-list tab. With the second flag the panel's
    /// receipts and documents stay enabled whatever the first says.
    void habilitaControlesImpressao(bool habilitar, bool habilitarCasoException);
    /// By the company's sales parameters: only a company that says so issues NF-e.
    static bool empresaEmiteNFe(const Variant& empresa);
    /// A company without NF-e prints its invoices on paper: the print panel takes the place of the toolbar of the
    /// electronic documents.
    void mostrarPainelImpressao(bool semNFe);
    /// The first data set with rows, in the order of the tabs; null when every one is empty.
    TQuery* dataSetAtivo();
    /// Reopens the tab's data set with the documents of the selection ticked again.
    void atualizarSelecao(TDataSet& selecao);
    TFormaEmissao formaEmissaoAtual() const;
    /// The environment's text: the console's caption, else the server's status.
    QString AmbienteNFCe();
    QString motivoContingencia() const { return ComboBoxMotivoContingencia.Text(); }
    void carregarMotivosContingencia(const QString& texto);
    bool abaMDFeAtiva() const;
    /// The CT-e tab is offered, or the trip tab is offered and shown.
    bool abaCTeAtiva() const;
    /// The NF-e tabs' items: "Normal", "FS-DA", the company's SVC and "EPEC" on the document server.
    virtual void montarModosNFe();
    /// The CT-e tabs' modes, the first chosen and FS-DA marked where the company forbids it.
    void carregarModosCTe();
    /// The CT-e tabs' items: "Normal", "FS-DA", "SVC-RS", "SVC-SP" on the document server.
    virtual QStringList modosCTe();
    TFormaEmissao formaEmissaoAtualCTe() const;
    /// The MDF-e tab's modes: "Normal" and "Contingência".
    void carregarModosMDFe();
    TFormaEmissao formaEmissaoMDFe() const;
    /// The CT-e mode that the server is in: "NORMAL", or "CONTINGENCIA" with the FS-DA item chosen.
    QString retornaModoCTe();
    AbaEdoc abaAtual() const;
    /// Reopens the company's parameters for the active data set and loads the server connection; a failure is shown
    /// and the console opens anyway.
    virtual void configurarParametrosEdoc(const Variant& cnpj = {});

    /// With the invoicing-date control on, every note of the load list in the normal form must leave on the
    /// invoicing date, and that date must be open; the first refusal aborts the button's operation.
    void ValidarDataFaturamentoRomaneio();
    /// Both dates as "dd/mm/yyyy".
    static void validarDataFaturamento(const QString& dataFaturamento, const QString& dataSaida, int codigoEmpresa);

    // The toolbar's dispatchers, by the tab shown

    void enviarFacade();
    /// After a send or a resend of the load-list tab: the carriers' e-mail of their notes, and the expedition file.
    void avisarRomaneio();
    void resolverFacade();
    /// "Resolve" of the NF-e tabs, also for the notes that the EPEC dialog lists.
    void resolverNFeFacade(TQuery& notas);
    void atualizarStatusFacade();
    void cancelarFacade();
    void reenviarEmailFacade();
    void exportarXmlFacade();
    void imprimeFacade();
    void previewFacade();
    /// The conference copy of the notes under key 5, titled by its three labels; false when there are none.
    bool imprimirConferenciaNFe(const QStringList& titulos, bool naTela);
    /// The same for the service invoices under key 5, on their own report.
    bool imprimirConferenciaNFSe(const QStringList& titulos, bool naTela);
    /// After a print of NF-e or NFS-e: the marked copy of the cancelled notes put aside under key 5 of a company that
    /// marks them. On the printer every one gets it; the PDF print, when the selection's last note is such a one.
    void imprimirConferenciaCanceladas(TQuery& selecao, bool emPdf);
    /// Shows or prints a conference report with the toolbar off meanwhile.
    void emitirConferencia(Report& relatorio, bool naTela);
    /// "Comprovantes": the delivery receipts and the stub list of the selection, as the user chooses.
    void btnComprovanteClick();
    /// The receipts of the selection in blocks of so many item lines, on the screen or on the printer.
    void imprimeComprovante(int linhas, bool Visualiza);
    void imprimirRelacaoCanhotos(bool Visualiza);
    /// Whether the note's order category issues documents without fiscal value.
    int categoriaSemValorFiscal(int id_nota_fiscal);
    /// After a send, the pallet voucher of the selection's first note, when its order left pallets.
    void visualizarValePallet(TDataSet& selecao);
    /// The server's printer that the user chose, empty for the server's default; the local console has no choice.
    virtual QString ImpressoraEdocSelecionada();

    // The certificate's validity, the communication-failure panel and the server's mode

    /// Warns, beside the tabs, when the certificate of "nfe", "cte", "mdfe" or "nfse" expires within the company's
    /// days of notice; a certificate that cannot be found is an error dialog.
    void VerificaVencimentoCertificado(const QString& tipo);
    /// Shows the failure panel when the reply says that the certificate expired, and hides it otherwise.
    bool verificaCertificadoVencido(const QString& retorno);
    /// The failure panel takes the place of the progress and the server's boxes, and locks the toolbar but for its
    /// extras.
    void exibirMensagemFalhaComunicacao(bool exibir, const QString& texto);
    /// The mode the server is in, for the tab shown; an unreachable server leaves the console without control.
    virtual void atualizarModoOperacao();
    /// The database server's date and time.
    TDateTime fDataServidor();
    TDateTime ServerDate();
    /// The user's temporary folder, with its separator at the end.
    static QString GetNomeDiretorioTemp();

    // Checks that the operations make

    /// The company lets its notes be issued in FS-DA.
    bool permiteContingenciaFSDA(int codigoEmpresa);
    /// Where FS-DA is not allowed, greys that item of a mode combo and says so in its caption, once.
    void desabilitarItemCombo(TComboBox* combo, int indice, bool desabilitar);
    /// A reply that says the authority's service is paralysed is logged in red.
    bool servicoParalisado(const QString& retorno);

    /// The console was opened from the incoming-invoice screen on a document received through the distribution.
    bool documentoRecebido() const;
    /// Prints, previews or exports the received document, as `vTipo` says.
    void processarDocumentoRecebido();
    void inutilizarFacade();

    // The papers of authorised notes

    /// "Documentos": the duplicates or the boletos of the selected invoices' titles, the return voucher, the stubs
    /// still missing and the pallet voucher; an account registered with the boleto web service registers the titles
    /// there instead.
    void btnDocumentosClick();
    /// "Certificados": the sanitary certificate and transit guide, once for each selected note.
    void BtnCertificadosClick();
    /// Walks the query from its current row: only notes authorised, or typed or pending in contingency, may print
    /// their documents; the others are named and the operation aborts, as it does for an empty selection.
    void verificaSelecaoAutorizada(TDataSet& query);
    /// No title of the invoices of key 9 is still open.
    bool titulosBaixados();

    // The papers of the transport side: freight letters, fuelling orders and the letters' entry notes

    /// The freight letters of the selected CT-e: those never printed are logged and printed, those printed before
    /// go to the reprint control.
    void imprimeCartaFrete(bool p_imprimir) override;
    void previewAbastecimentoViagem(bool p_imprimir) override;
    /// The entry note of each letter of the last freight-letter run that has none yet.
    void geraNotaEntradaCartaFrete();
    void registrarEmissaoCartaFrete(const Variant& sequencial_carta_frete);
    void reimprimirCartaFrete(bool p_imprimir);
    void imprimirCartaFreteImpressa(bool p_imprimir);
    /// The carrier of that issuer asks for its letters without the issuer's header.
    bool verificarRetirarCabecalhoCartaFrete(const Variant& emitente);
    TQuery Q_CartaFrete{this, CartaFrete_sql::Q_CartaFrete};
    TQuery Q_CartaFreteImpressa{this, CartaFrete_sql::Q_CartaFrete};
    TQuery Q_CTE_Viagem_Abastecimento{this, CartaFrete_sql::Q_CTE_Viagem_Abastecimento};
    /// The "Sem Valor" mark of the next freight-letter print.
    bool semValorCartaFrete = false;
    /// The base statement of the titles from which a duplicate layout prints.
    QString sql_impressao_duplicata;

    // The paper panel of a company without NF-e

    /// "Imprime": the selected typed invoices printed on their categories' layouts and marked printed.
    void btnImprimeNotaClick();
    /// A new report for the next invoice, on the user's printer and the paper form selected.
    void CriaNovoReport();
    void AtribuiPropriedadesImpressora();
    bool validarSelecaoImpressao();
    void imprimirNotaLayout(TQuery& selecao);
    /// The invoice and its items as the layouts' sources "RBpp_NotaFiscal" and "RBpp_ItemNota".
    void prepararDadosLayout(int id_nota_fiscal);
    void removerDadosLayout();
    void marcarNotaImpressa(int id_nota_fiscal);
    /// The notes issued in EPEC that wait for their authorisation, to be transmitted in the normal mode.
    void btnContingenciaClick();

    // The notes' cancellation in the database, which a cancellation and a query that finds a note cancelled share

    /// The database's cancellation of the note, then its state, protocol, date ("dd/mm/yyyy hh:mm:ss") and XML.
    void setarSituacaoNFeCancelada(int id_nota_fiscal, const QString& protocolo, const QString& dataCancelamento,
                                   const QString& xml);
    void registrarCancelamentoNFe(int id_nota_fiscal, const Variant& dataCancelamento);
    /// The printing preference of the user's employee entity, which the TX2 texts' printer line follows.
    void carregarPreferenciasUsuario();
    /// When the console is shown: the user's preference, in edit mode, and the server's printers offered.
    virtual void carregarPreferenciasImpressao();
    /// When the console closes: the choice saved, in a new row for a user who had none.
    virtual void gravarPreferenciasImpressao();
    void CheckUtilizaImpressaoEdocClick();
    /// The pieces of the list between ";", the saved one selected, else the first.
    void carregarImpressorasEdoc(const QString& impressoras, const QString& salva);
    void ComboBoxImpressorasCloseUp();

    /// Keeps what the cancellation dialog answered for the cancellations that follow.
    void dadosCancelamento(const QString& justificativa, const QString& motivo, int reimprime, int id_recepcao_produto,
                           int sequencial_pedido_destino, bool cancelamento_nota);

    // The point of sale's coupons, which both consoles issue through the document server as NFC-e or NF-e. The
    // tape is the caller's log of the coupon, and may be absent.

    /// Points the server's client at the company's document server (of that point of sale, 0 for any) and fixes
    /// where the coupon logs go. A company without parameters changes nothing; a missing one raises.
    void setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                 TOrigemEnvio_Log Origem_Envio_log);
    double GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio);
    /// Sends a coupon in typing and applies the server's answer; true when it ended authorised or denied, or was
    /// accepted in contingency. Every failure is written to the tape, never raised.
    bool EnviarNFCe(double idCupom, TLog* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                    TTipoEnvioNFCe TipoEnvio);
    /// Brings the coupon in line with the server: updates it, resolves it, sends it again or annuls it.
    bool ReenviarNFCe(double idCupom, TLog* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                      const QString& UserName, TTipoEnvioNFCe TipoEnvio, int docPendente);
    /// Asks the server to finish a pending coupon; the reply, without accents.
    QString ResolverNFCe(double id_cupom, const QString& chave_Acesso, TLog* mmFita, TTipoEnvioNFCe TipoEnvio);
    /// A line on the tape, in that colour; stored on the coupon as its origin asks.
    void RegistrarLogNFCe(const QString& Ocorrencia, TLog* mmFita, double idCupom, Color cor = Color::Black,
                          bool negrito = false);
    void GravarXMLRetornoSefaz(const QString& XMLEnvio_RetornadoSEFAZ, const QString& RetornoSEFAZ, double id_cupom);
    /// A late emission or the server's stand-by leaves the coupon's offline contingency unresolved.
    void TratarRejeicaoManagerNFCe(const QString& retorno, double idCupom);
    /// Discards the coupon's document at the server.
    void DescartarNFCe(double id_cupom, const QString& chave_Acesso, TLog* mmFita, TTipoEnvioNFCe TipoEnvio);
    /// The coupon's PDF or print, as the point of sale prints: "I" the first print, "R" a reprint.
    QString ImprimirNFe_NFCeServidorEdoc(double ID_CUPOM, const QString& chave_acesso, TTipoEnvioNFCe TipoEnvio,
                                         const QString& TipoImpressao);
    /// The server's NFC-e status reply read.
    static TStatusNFCe ValidarStatusNFCe(const QString& retorno) { return LerStatusNFCe(retorno); }

    TRetornoManager ConsultarNFCe(double id_Cupom, const QString& chave_Acesso, TLog* mmFita, TTipoEnvioNFCe TipoEnvio);
    TStatusNFCe ConsultarStatusNFCe(TLog* mmFita);
    TStatusNFCe ConsultarStatusNFe(TLog* mmFita);
    /// Cancels an authorised coupon at the server; a closed cash desk or a refusal leaves it authorised.
    void CancelarNFCe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, TLog* mmFita,
                      const QString& UserName, TTipoEnvioNFCe TipoEnvio);
    void ImprimirNFCe(const QString& chave_acesso, TLog* mmFita);
    void PreviewNFCe(const QString& chave_acesso, TLog* mmFita);
    void EnviarEmailNFCe(double idCupom, const QString& Emails, const QString& Chave_Acesso, TLog* mmFita,
                         TTipoEnvioNFCe TipoEnvio);
    void RecuperarXMLNFCe(const QString& chave_acesso, TLog* mmFita, double id_Cupom, TTipoEnvioNFCe TipoEnvio);
    /// A range of numbers voided at the server; with `MostrarExcecao` its answer reaches the caller as an error.
    TRetornoManager InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin,
                                   const QString& motivo, bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio);
    void CarregarMotivosContingenciaNFCe(TComboBox& Combo);
    bool verificarManagerAtivoNFCe();

    // The service invoices, which both consoles issue through the document server as RPS

    /// The NFS-e tab is offered and shown.
    bool abaNFSeAtiva() const;
    /// The ticked NFS-e of the NFS-e tab, under key 1.
    TQuery& selecionarNFSe();
    /// "Envia": the ticked notes in one batch, each reply applied; a failure of one RPS does not stop the others.
    void enviarNFSe(TQuery& selecao);
    /// "Resolve": each note found at the server by its integration id, else by its number and series, else sent
    /// back to typing.
    void resolverNFSe(TQuery& selecao);
    /// "Reenvia Email", only for authorised or cancelled notes, after the user's confirmation.
    void gerenciaReenvioemailsNFSe(TQuery& selecao);
    void gerenciaEnvioemailsNFSe(TQuery& selecao);
    /// The TX2 text of one RPS, stored on the note.
    void gerarNFSe(TNFe& rNFe);

    // The coupons issued as CF-e through the point of sale's SAT

    /// Never raises: a failure is on the tape and in the answer's description.
    TRetornoManager EnviarCFeSAT(double id_Cupom, TLog* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                 TTipoEnvioNFCe TipoEnvio);
    /// Refreshes a coupon that the SAT knows, and sends again one that it does not.
    bool ReenviarCFe(double idCupom, TLog* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                     const QString& UserName, TTipoEnvioNFCe TipoEnvio);
    /// The SAT always receives the same justification; the caller's is kept on the coupon.
    void CancelarCFe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, TLog* mmFita,
                     const QString& UserName, TTipoEnvioNFCe TipoEnvio);

    // The emission modes of the server and of the point of sale's terminals

    QString ConsultaFormaEmissaoNFCE();
    QString ConsultaFormaEmissaoNFE();
    /// The server's NFC-e mode for a terminal's emission type: 1 normal, 5 FS-DA, 9 offline.
    void SetarModoManagerNFCe(const QString& modo);
    void AlterarModoNFeParametros(const QString& modo);
    QString ConsultarStatusNFeParametros();
    static TStatusNFCe ValidarStatusNFeParametros(const QString& retorno) { return LerStatusNFe(retorno); }
    /// Every active terminal of the company in that emission type; a date of zero clears their contingency date.
    void AtualizarTipoEmissaoPDVs(const QString& TipoEmissao, TTipoConexao TipoConexao, double Codigo_Empresa,
                                  const QString& Motivo_Contingencia, TDateTime Data_Contingencia);
    /// A row for each active online terminal of the company; the others' rows name the terminal that switched.
    void InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                               const QString& Motivo, const QString& Usuario, const QString& ContingenciaForma,
                               TTipoConexao TipoConexao);

    void AtualizarCupomAutorizado(const TRetornoManager& retorno);
    void AtualizarCupomDenegado(double id_cupom);
    void AtualizarCupomDigitacao(double id_cupom);
    void AtualizarCupomProcessamento(double id_cupom);
    void AtualizarCupomNaoTransmitido(double id_cupom);
    /// The coupon cancelled on that date ("dd/mm/yyyy hh:nn:ss"), in the caller's transaction.
    void AtualizarCupomCancelado(const QString& data, const QString& motivo, const QString& usuario, double id_cupom);
    /// The statements of the coupons run here.
    TDatabase& BancoPdv();

    /// The last failure of a send or a resolve was the server's stand-by.
    bool exceptionStandBy = false;
    TTipoConexao FtipoConexao = TTipoConexao::tcBDE;
    TOrigemEnvio_Log fOrigemEnvioNota = TOrigemEnvio_Log::oePDV;
    /// The point of sale's parameters, as the last call of `setarParametrosEDocNFCe` opened them on the point of
    /// sale's connection; null before.
    std::unique_ptr<TQuery> Q_Parametros_NFCe_DBE;
    /// Those parameters' row. The console's own set-up reaches the company's server but reads no point of sale, so
    /// an operation that needs its versions, printer or tax number raises until the point of sale's set-up has run.
    const TDataSet& ParametrosPdv() const;

    /// The document server, which both consoles use for what the engines do not do.
    TServidorEdoc servidor;
    /// The operations of the CT-e tabs; raises where the console has none.
    OperacoesCTe& CTe();

    TQuery Q_NFe{this};
    TQuery Q_Romaneio{this};
    TQuery Q_OrdemCompra{this};
    TQuery Q_Parametros{this};
    TQuery Q_NFeSelecionada{this};
    /// The company's sales parameters, for the cancellation.
    TQuery Q_ParametrosVendas{this};
    TQuery Q_cancelamento{this};
    TQuery Q_UsuarioPreferencias{this};
    TQuery Q_DanfeConferencia{this};
    TQuery Q_DanfeConferenciaItem{this};
    TQuery Q_DanfeConferenciaFatura{this};
    TQuery Q_DanfeConferenciaNFSe{this};
    TQuery Q_ComprovanteQuebra{this};
    TQuery Q_Comprovante{this};
    TQuery Q_ComprovanteTitulos{this};
    TQuery Q_ComprovanteTotal{this};
    /// The batches of the printed orders traced to their slaughter records, where the company prints them.
    TQuery Q_ComprovanteRastreabilidade{this};
    TQuery Q_Canhotos{this};
    TQuery Q_ValePallet{this};
    TQuery Q_Documentos_Financeiros{this};
    TQuery QVoucher{this};
    /// The invoices of the load lists' customers whose stubs are still missing.
    TQuery Q_Relatorio{this};
    TQuery Q_NotaFiscal{this};
    TQuery Q_ItemNota{this};
    /// The layout of the invoice's order category.
    TQuery ppQ_Reports{this};
    TQuery Q_NotasDestinadas{this};
    TQuery Q_XMLMDeExportados{this};
    TQuery Q_Cte{this};
    TQuery Q_Viagem{this};
    TQuery Q_CTeSelecionado{this};
    TQuery Q_VerificaFat_NFe_CTe{this};
    TQuery Q_MDFe{this};
    TQuery Q_MDFeSelecionado{this};
    TQuery Q_NFSe{this};

    TPageControl PageControl1{this};
    TTabSheet TabSheetNFe{this, "NFe"};
    TTabSheet TabSheetCTe{this, "CTe"};
    TTabSheet TabSheetRomaneio{this, "Romaneio"};
    TTabSheet TabSheetOrdemCompra{this, "Ordem de Compra"};
    TTabSheet TabSheetViagem{this, "Viagem"};
    TTabSheet TabSheetMDFe{this, "MDFe"};
    TTabSheet TabSheetDFe{this, " DFe "};
    TTabSheet TabSheetNFSe{this, "NFSe"};

    TDBText T_Id{this, {Q_NFe, "ID_NOTA_FISCAL"}};
    TDBText T_Tipo{this, {Q_NFe, "TIPO"}};
    TDBText T_Numero{this, {Q_NFe, "NUMERO_DOCUMENTO"}};
    TDBText T_Entidade{this, {Q_NFe, "ENTIDADE"}};
    TDBText T_Nome{this, {Q_NFe, "NOME"}};
    TDBText T_Emissao{this, {Q_NFe, "DATA_EMISSAO"}};
    TDBText T_Valor{this, {Q_NFe, "VALOR"}};
    TDBText T_Chave{this, {Q_NFe, "CHAVE_ACESSO"}};
    TDBText T_Situacao{this, {Q_NFe, "DESCRICAO_SITUACAO"}};
    TDBText T_Modo{this, {Q_NFe, "DESCRICAO_FORMA_EMISSAO"}};
    TDBText T_Protocolo{this, {Q_NFe, "PROTOCOLO"}};
    TDBText T_Usuario{this, {Q_NFe, "USUARIO_TRANSMISSAO"}};
    TGroupBox GroupCancelamento{this, "Cancelamento"};
    TDBText T_ProtocoloCancelamento{this, {Q_NFe, "PROTOCOLO_CANCELAMENTO"}};
    TDBText T_UsuarioCancelamento{this, {Q_NFe, "USUARIO_CANCELAMENTO"}};
    TDBGrid GridRomaneio{this, Q_Romaneio};
    TDBGrid GridOrdemCompra{this, Q_OrdemCompra};
    TDBGrid GridCTe{this, Q_Cte};
    TDBGrid GridViagem{this, Q_Viagem};
    TDBGrid GridMDFe{this, Q_MDFe};
    TDBGrid GridNFSe{this, Q_NFSe};
    TDBText T_DFeId{this, {Q_NotasDestinadas, "ID_NOTA_FISCAL"}};
    TDBText T_DFeEspecie{this, {Q_NotasDestinadas, "ESPECIE"}};
    TDBText T_DFeNumero{this, {Q_NotasDestinadas, "NOTA_ENTRADA"}};
    TDBText T_DFeSerie{this, {Q_NotasDestinadas, "SERIE"}};
    TDBText T_DFeChave{this, {Q_NotasDestinadas, "CHAVE_ACESSO_NFE"}};
    TDBText T_DFeEmitente{this, {Q_NotasDestinadas, "EMITENTE"}};
    /// On the access-key labels: puts the key of the label that opened it on the clipboard.
    TMenuItem CopiarChaveAcesso1{this, "Copiar Chave Acesso"};
    TPopupMenu PopupChaveAcesso{this, {&CopiarChaveAcesso1}};
    TDBText T_DFeNome{this, {Q_NotasDestinadas, "NOME"}};
    TDBText T_DFeEmissao{this, {Q_NotasDestinadas, "DATA_EMISSAO"}};
    TDBText T_DFeEntrada{this, {Q_NotasDestinadas, "DATA_ENTRADA"}};
    TDBText T_DFeValor{this, {Q_NotasDestinadas, "VALOR_TOTAL"}};
    TDBText T_DFeSituacao{this, {Q_NotasDestinadas, "DESCRICAO_SITUACAO"}};
    TDBText T_DFeModo{this, {Q_NotasDestinadas, "MODO"}};

    TButton btnEnvia{this, "Envia", Icon::Send, {.changes = true}};
    TButton btnResolve{this, "Resolve", Icon::Refresh, {.changes = true}};
    TButton btnCancela{this, "Cancela", Icon::Cancel, {.changes = true}};
    TButton btnImprime{this, "Imprime", Icon::Print};
    TButton btnPreview{this, "Preview", Icon::Preview};
    TButton btnReenviaEmail{this, "Reenvia Email", Icon::Mail, {.changes = true}};
    TButton btnExportaXml{this, "Exporta XML", Icon::Export};
    TButton btnInutiliza{this, "Inutiliza", Icon::Delete, {.changes = true}};
    TButton btnDocumentos{this, "Documentos", Icon::List};
    TButton btnCertificados{this, "Certificados", Icon::Approve};
    TButton btnComprovante{this, "Comprovantes", Icon::Print};
    TButton btnEncerra{this, "Encerra", Icon::Approve, {.changes = true}};
    /// Offered on the MDF-e tab, and hidden whenever the tab is set up.
    TButton btnInserirCondutor{this, "Inserir Condutor", Icon::Add, {.changes = true}};
    TButton btnMonitoramento{this, "Monitoramento", Icon::Search, {.changes = true}};
    TButton btnTermoCompromisso{this, "Termo Compromisso", Icon::Print};
    TButton btnDesfazer{this, "Desfazer Faturamento", Icon::Undo, {.changes = true, .visible = false}};
    TButton btnObservacoes{this, "Observações", Icon::Comment, {.visible = false}};
    TButton btnObservacoesViagem{this, "Observações", Icon::Comment};
    TButton btnDesfazerFaturamentoCTe{this, "Desfazer Manifestação", Icon::Undo, {.changes = true}};
    /// The insurers' endorsement of the selected CT-e, on the CT-e tab and on the trip tab.
    TButton btnAverbarSeguroCTe{this, "Averbar Seguro", Icon::Approve, {.changes = true}};
    TButton btnAverbarSeguroViagem{this, "Averbar Seguro", Icon::Approve, {.changes = true}};
    /// What a company without NF-e has in place of the electronic operations: its invoices printed on paper.
    TPanel Pnl_Impressao{this, {.visible = false}};
    TButton btnImprimeNota{this, "Imprime", Icon::Print, {.hint = "Imprime as notas no layout da categoria"}};
    TButton BtnCancelaIntegral{this, "Integral", Icon::Cancel, {.changes = true, .hint = "Cancela a nota impressa"}};
    TButton BtnCancelaFormulario{
        this, "Formulário", Icon::Undo, {.changes = true, .hint = "Cancela o formulário impresso"}};
    TButton btnComprovantePy{this, "Comprovante", Icon::Print};
    TButton btnDocumentosPy{this, "Documentos", Icon::List};
    TGroupBox GroupOperacoes{this, "Operações"};
    TGroupBox LblDanfeDacte{this, "DANFE"};
    TGroupBox GroupExtras{this, "Extras"};
    TGroupBox GroupBoxEdoc{this, "Gerenciador e-Doc"};
    TGroupBox GroupBoxProgresso{this, "Progresso"};
    TLog RichProgresso{this, {.lines = 8}};
    TPanel pnlVerificaCertificado{this};
    TLabel lblInfoDataCertificado{this, ""};
    TLabel lblInfoCertificado{this, "", {.fontColor = Color::Red}};
    TPanel pnlStatusComunicacaoManager{this, {.visible = false}};
    TMemo MemoMensagemFalhaComunicacao{this, {.lines = 8, .readOnly = true}};
    TLabel lblAmbiente{this, ""};
    TLabel lblSefaz{this, ""};
    /// Names the contingency service whose state `lblScan` shows.
    TLabel Label22{this, "Situação SCAN"};
    TLabel lblScan{this, ""};
    TComboBox comboModo{this, {}, {.chars = 18}};
    TButton btnAtualiza{this, "Atualiza", Icon::Refresh, {.hint = "Consulta e Atualiza Status Serviço"}};
    TGroupBox GroupBoxMotivoContingencia{this, "Motivo Contingência"};
    TComboBox ComboBoxMotivoContingencia{this, {}, {.chars = 40}};
    /// The user prints through the document server, on the printer chosen among the company's.
    TCheckBox CheckUtilizaImpressaoEdoc{this, "Utilizar Gerenciador eDoc"};
    TComboBox ComboBoxImpressoras{this, {}, {.chars = 30}};
    TGroupBox GroupImpressao{this, "Impressão"};
    TPanel Panel4{this};
    TButton btnSelecionarTodos{this, "Selecionar Todos", Icon::Approve};
    TButton btnDesmarcarTodos{this, "Desmarcar Todos", Icon::Cancel};
    TButton btnInverterSelecao{this, "Inverter Seleção", Icon::Refresh};
    TSpeedButton btnExportaRomaneioExcel{this, Icon::Export, {.hint = "Exportar para Excel"}};
    TPanel pnlAlerta{this};
    TPanel pnlDocumentosPendentes{this, {.color = Color::Red, .stretch = true}};
    TLabel lblTextoDocumentosPendentes{
        this, "", {.align = Align::Center, .bold = true, .fontColor = Color::White, .stretch = true}};
    TButton btnContingencia{
        this, "Transmitir", Icon::Send, {.hint = "Visualizar e Transmitir Documentos EPEC não Autorizados"}};
    TTimer TimerAtualizaStatus{this, 180000};
    TTimer TimerStandBy{this, 60000};

    QString vIdentificador;
    /// What is done with a received document: "Imprimir", "Visualizar" or "Exportar".
    QString vTipo;
    int vParametroDataFaturamento = 0;
    QString vDataFaturamento;
    int vCodigoEmpresa = 0;
    double FEmitente_CTe = 0;
    bool vPermiteContigenciaFSDA = true;
    /// False for a company that prints its invoices on paper: it has no e-document server or engine to talk to.
    bool emiteNFe = true;
    /// The server could not be reached when its mode was read: nothing is sent or resolved.
    bool FSemControle = false;
    /// The company's trip monitoring (layout "R") and meat traceability, as its sales parameters say.
    bool utilizaSistemaMonitoramento = false;
    bool utilizaIntegracaoSafeTrace = false;
    int V_QtdeReentradaSelecionado = 0;
    /// The purchase order's slaughter day is closed in the SIGSIF appraisal, and its entry notes have ICMS collection
    /// guides: either forbids the cancellation of its notes.
    bool V_ValidaSigSifApuracaoFechamentoAbate = false;
    bool V_ExistGuiaRecolhimento = false;
    /// The trip whose manifests the MDF-e tab shows beside the trip tab.
    Variant v_sequencial_viagem_selecionada;
    /// The trip of the load list shown, the load list whose trips' CT-e the trip tab shows, and the load list last
    /// scrolled to.
    Variant v_id_viagem_romaneio;
    Variant v_sequencial_romaneio_viagem;
    Variant v_sequencial_romaneio_selecionado;

    /// The company's city as the NFS-e layouts compare it, upper-cased, and its tax number.
    QString cidadeNFSe(int empresa, QString* cnpj = nullptr, QString* nome = nullptr);

protected:
    /// The certificate's validity as the way to the authority knows it, "dd/mm/yyyy hh:nn:ss" or the date alone;
    /// empty when there is none.
    virtual QString ValidadeCertificado(const QString& tipo);
    /// Where the user looks when the certificate cannot be found.
    virtual QString ErroCertificadoNaoLocalizado() const;

    /// After the modes of the tab turned to: the document server's status of CT-e and MDF-e.
    virtual void modosDaAba(AbaEdoc aba);
    /// As the console opens on a CT-e or trip tab: the service's state, as when the tab is chosen.
    virtual void abrindoAbaCTe();
    /// As the console opens on notes; the document server's status is read when the console is shown.
    virtual void verificarStatusNFe() {}
    /// "Inutiliza" on the CT-e tabs: the authority voids no CT-e numbers any more, which the form says.
    virtual void inutilizarCTe();
    /// The console's layout for a received document: only its prints and its XML.
    virtual void MostraDocumentoRecebido();

    /// The local console gives its own.
    void DefineEstrada(std::unique_ptr<EstradaNFe> outra);
    EstradaNFe& Estrada() { return *estrada; }
    /// The server's own, unless the console has another road.
    std::unique_ptr<OperacoesCTe> operacoesCTe;

private:
    /// The report of the invoice being printed on its layout, replaced for each invoice.
    std::unique_ptr<Report> CurrentReport;
    /// The company's logo for the console's reports, loaded once; one that cannot be read leaves it empty.
    const PrintImage& LogoRelatorios();
    PrintImage logoRelatorios;
    void emiteCartaFrete(TQuery& cartas, bool p_imprimir);
    /// "Documentos" on the CT-e, trip and MDF-e tabs.
    void documentosTransporte();
    bool logoRelatoriosCarregado = false;
    void Arrange();
    /// A received document's prints and its XML in one row, under the kind's title.
    void ArrangeRecebido();
    void imprimirNFe();
    void previewNFe();
    /// The DACTE of each ticked CT-e that may be printed, on the printer; the others are named.
    void imprimirCTe();
    /// The DACTEs of the ticked CT-e that may be printed, joined in one PDF; the others for conference.
    void previewCTe();
    /// The images of the ticked NFS-e that may be printed, joined in one PDF or on the server's printer.
    void imprimirNFSe();
    void previewNFSe();
    /// The server's print request of the NFS-e, without its mode.
    QString enderecoNFSe(const TDataSet& nota);
    /// The NFS-e's image, fetched into the temporary folder.
    QString baixarNFSe(const TDataSet& nota);
    /// Shows only that tab.
    void MostraSomente(TTabSheet& aba);
    /// The company's server, its contingency reasons and the mode list, for the tab to be shown.
    void PreparaConexao();
    void CarregaModos();
    /// Whether the console shows the print panel of paper invoices in place of the electronic documents' toolbar.
    bool EmPapel(const TDataSet& vendas) const;
    /// Ticks every row, none, or flips each, on the grid of the tab shown, locating each row by its document's id.
    void Marca(const std::function<int(int)>& regra, bool reabre);
    /// Shows only that tab of the CT-e, trip or MDF-e, with the buttons that serve it; false when its data set is
    /// empty, after the warning.
    bool MostraTransporte(TTabSheet& aba, TQuery& documentos, const QString& aviso);
    /// The CT-e tab or the trip tab, with its connection, certificate and modes.
    void MostraCTe(TTabSheet& aba, TQuery& documentos, const QString& aviso);
    /// The CT-e or MDF-e tab's operations that come with their engines and server actions.
    void SomenteNFe(const QString& operacao) const;
    void btnSelecionarTodosClick();
    void btnExportaRomaneioExcelClick();
    void comboModoChange();
    void TrataIndicadoresContingencia(const TFormaEmissao& forma);
    /// Runs the stand-by timer every configured number of minutes while the company keeps the EPEC control on;
    /// refuses when the control is on without an interval.
    void HabilitarControleContingenciaEPEC(bool Habilitar);
    /// "Atualiza": the status of the tab shown, its failure logged in red. A successful query leaves the button
    /// disabled until the status timer ticks, a failed one until another operation enables the toolbar.
    void AtualizaStatus();
    /// Runs an operation of the toolbar with the buttons disabled, and logs its failure in red.
    void Opera(const std::function<void()>& operacao);

    /// One coupon to the server as NFC-e or as NF-e, and its answer applied.
    void EnviarCupomManager(const TFormaEmissao& forma, TRetornoManager& retorno, TTipoEnvioNFCe tipo, double id);
    bool ValidarSituacaoEnvioNFCe(const TDataSet& cupom, const QString& operacao, const TFormaEmissao& forma);
    void ConsultarRetornoManager(const QString& chave, TTipoEnvioNFCe tipo, TRetornoManager& retorno, double id);
    void InterpretarRetornoConsulta(const QString& retorno, TRetornoManager& resultado, double id);
    /// Notes in `recusa` why a reply that would mark the coupon is no proof of it.
    void JulgarProvaDoCupom(TRetornoManager& resultado);
    void InterpretarRetornoEnvio(const QString& chave, const QString& retorno, TRetornoManager& resultado,
                                 const QString& formaEmissao, TTipoEnvioNFCe tipo, double id);
    void AtualizarSituacaoCupom(const TRetornoManager& retorno, TLog* mmFita, TTipoEnvioNFCe tipo);
    QString ResolverManager(const QString& chave, TTipoEnvioNFCe tipo);
    /// A coupon of this month that is not authorised leaves with today's date.
    void atualizarDataEmissaoCupom(double id_cupom);
    /// Runs one change of the coupon, committed; a failure is raised with the prefix.
    void AtualizaCupom(const QString& comando, const NamedValues& valores, const QString& prefixo);

    void enviarLoteNFSe(TQuery& selecao);
    void resolverLoteNFSe(TQuery& selecao);
    /// The server's consult of NFS-e by a filter ("handle=7", "idintegracao=900", ...).
    QString consultarNFSe(const QString& filtro, const QString& visao = "visao");
    /// The consult of the RPS that a reply line says the server already holds, by its number and series.
    QString consultarNFSeExistente(const QString& linha, const QString& cnpj);
    TRetornoManager lerRetornoNFSe(const QString& linha);
    /// Marks the note that the reply names, when it is one of those asked about and the reply proves what it says;
    /// otherwise it shows why and answers false.
    bool aplicarRetornoNFSe(const TRetornoManager& retorno, const QList<int>& pedidas);
    void descartarNFSe(int id_nota_fiscal);
    QString buscarHandleNFSe(int id_nota_fiscal);
    void enviarEmailNFSe(int id_nota_fiscal, const QString& nome, const QString& numero, const Variant& id_entidade);
    void adicionarImpressoraNFSe(QStringList& lista);
    /// The status area during NFS-e work: production, the normal mode, no status query.
    void prepararStatusNFSe();
    /// Service invoices know no contingency: the mode list holds "Normal" alone, chosen, and no reason is asked.
    void configurarModoNFSe();
    bool verificaSelecaoReenviarEmailNFSe(TQuery& selecao);
    bool VerificarFechamentoCaixa(double id);
    /// The coupon cancelled in one transaction on the point of sale's connection, committed only when `cancelar`
    /// says that the other side cancelled it; a closed cash desk or a failure is shown, rolled back and aborted.
    void CancelarCupomEmTransacao(double id_Cupom, const QString& Justificativa, const QString& UserName, TLog* mmFita,
                                  const std::function<bool()>& cancelar);
    /// The connection of that kind, which the mode operations take for each call.
    TDatabase& BancoDe(TTipoConexao tipo);
    std::unique_ptr<TBrantovaCheckoutConn> conexaoPdv;
    /// The tape of the send at hand.
    TLog* fitaAtual = nullptr;
    std::unique_ptr<EstradaNFe> estrada;
    int modoAnterior = 0;
    /// The user's employee entity, which owns the printing preference.
    Variant entidadeUsuario;
};

inline FormVar<TF_eDoc> F_eDoc;

/// The server's XML without the CDATA that wraps it in a consult line.
QString LimparCDATA(QString texto);

/// The console that issues NF-e through the local engine.
class TF_eDoc_Nativo : public TF_eDoc {
public:
    TF_eDoc_Nativo();

    /// The company's parameters, and the document server's connection where the company names a server.
    void configurarParametrosEdoc(const Variant& cnpj = {}) override;
    /// The issuer of the CT-e that the caller is about to manage.
    void fncSetEmitenteCTe(double pEmitente) override { FEmitente_CTe = pEmitente; }
    QString ImpressoraEdocSelecionada() override { return {}; }
    /// The local console has no printer choice: the preference is only read.
    void carregarPreferenciasImpressao() override { carregarPreferenciasUsuario(); }
    void gravarPreferenciasImpressao() override {}
    /// The modes are the engines' own.
    void atualizarModoOperacao() override {}
    /// "Normal", the contingency service of the engine's state ("SVC-AN" or "SVC-RS", which `Label22` names; none for
    /// a state in neither list) and "EPEC".
    void montarModosNFe() override;
    /// "Normal", "FS-DA", the services of the engine's state ("SVC-SP", "SVC-RS"), "EPEC" and "NFF".
    QStringList modosCTe() override;

    TKitNFe kitNFe{this};
    cte::TKitCTe kitCTe{this};
    mdfe::TKitMDFe kitMDFe{this};

    /// The cancellation dialog's answers, kept for the cancellations that follow.
    void InformacoesDoCancelamento(TForm& sender);
    /// The note's XML and DANFE mailed to each invoicing address of its recipient, every step in the log.
    void enviarEmailNFe(const TDataSet& nota);
    /// The voiding of a range of NF-e numbers through the engine, and the authority's reply read.
    TRetornoManager InutilizarNFe(const QString& aAno, const QString& aCNPJCPF, const QString& aModelo,
                                  const QString& aSerie, const QString& aNFIni, const QString& aNFFin,
                                  const QString& aJustificativa);

    /// Sends as one batch the notes whose signed XML was stored when they were issued in EPEC, from the current row
    /// of `q_notas` (`ARQUIVO_NFE`, `CHAVE_ACESSO`, `ID_NOTA_FISCAL`) on, and applies each answer.
    void enviar_nfeEpec_completo(TQuery& q_notas);

    /// The company's logo and DANFE report model, as its parameters were last opened.
    QString Caminho_Logo;
    QString Caminho_RTM;

protected:
    QString ValidadeCertificado(const QString& tipo) override;
    QString ErroCertificadoNaoLocalizado() const override;
    /// The first mode of the tab, and the reason's box while the tab's engine is in a contingency; no status asked.
    void modosDaAba(AbaEdoc aba) override;

    /// The services' status, once the CT-e engine has its settings (one without them would ask the authorities of
    /// its built-in defaults), and the reason's box while the engine is in a contingency.
    void abrindoAbaCTe() override;
    /// The engine's environment and the status of the normal and the contingency service, in the first mode.
    void verificarStatusNFe() override;
    /// The same words, as an error, without a form.
    void inutilizarCTe() override;
    /// A company that issues NF-e sees its certificate's validity above the received document as well.
    void MostraDocumentoRecebido() override;
};

inline FormVar<TF_eDoc_Nativo> F_eDoc_Nativo;
