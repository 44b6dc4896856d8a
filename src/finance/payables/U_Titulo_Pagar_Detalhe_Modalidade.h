// The payment modality screen: one row of the payable title editor's modality query, typed on the page of its
// paying bank. Each bank's page is built from one table entry; the layout of each payment form is a table too.
#pragma once

#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.sql.h"
#include "frame/Frame.h"
#include "platform/core/SerialPort.h"

#include <array>
#include <map>
#include <memory>
#include <optional>

/// What a sub-page of a bank page is for.
/// `Nenhum`: the form changes no sub-page.
enum class Papel { Nenhum, CC, DOC, LIQ, TRIB, IPVA, CTB, PIX, CHQ, DDA };

/// The tax panels of a tax sub-page, as a set.
enum Painel : unsigned {
    pFGTS = 1 << 0,
    pEXE = 1 << 1,
    pPAR = 1 << 2,
    pREC = 1 << 3,
    pOUT = 1 << 4,
    pIE = 1 << 5,
    pDIV = 1 << 6,
    pSRV = 1 << 7,
    pHON = 1 << 8,
    pCOD = 1 << 9,
    pREF = 1 << 10,
    pTDOC = 1 << 11,
};

/// One payment form of a bank: the code it stores, the item the user picks, the sub-page and payee panels it shows.
struct FormaLancamento {
    const char* codigo;
    const char* rotulo;
    Papel papel;
    bool favorecido = true;      ///< the payee's name panel
    bool dadosFavorecido = true; ///< the payee's person type and document
    unsigned paineis = 0;        ///< of a tax sub-page
    const char* exercicio = nullptr;
    const char* legenda = nullptr; ///< a caption the sub-page takes
    bool item = true;              ///< offered in the bank's list; a stored row may hold a code that is not
};

/// A paying bank's page: its sub-pages in order, by role and name, and the payment forms it offers.
struct BancoPagina {
    int banco;
    /// For 237, the remittance layout that selects this page: "CNAB 240", or empty for every other one.
    const char* leiaute;
    const char* pagina;
    const char* legenda;
    std::vector<std::pair<Papel, const char*>> subPaginas;
    std::vector<FormaLancamento> formas;
    /// The forms come from the database's list of the bank; `formas` is then empty.
    bool formasDoBanco = false;
};

/// The thirteen bank pages, in the order in which the screen sets them.
const std::vector<BancoPagina>& BancosPagina();
/// The page of a paying bank with its layout, or null.
const BancoPagina* PaginaDoBanco(int banco, const QString& leiaute_pagfor);

class TF_Titulo_Pagar_Detalhe_Modalidade;

/// The database's lists of the banks whose payment forms are not fixed: forms, purposes, service types, TED purposes.
struct ListasBanco {
    TQuery& formas;
    TQuery& finalidades;
    TQuery& servicos;
    TQuery& finalidadesTed;
};

/// The payee's bank, agency and account with their digits, as a sub-page shows them.
/// A boleto's page (`titulo`) names only the bank that issued it, in a label of its own.
struct ContaFavorecido {
    ContaFavorecido(TForm* form, bool titulo);
    operator Layout();

    const bool titulo;
    TDBEdit Banco;
    TSpeedButton psqBanco;
    TDBText Nome;
    TLabel lblNome;
    TSpeedButton CadastraBanco;
    TDBEdit Agencia, DigitoAgencia, Conta, DigitoConta;
    TLabel lblAgencia, lblConta;
};

/// The controls of one bank's page. Every bank has the same kinds of sub-page; it offers those its table names.
class PaginaBanco {
public:
    /// `grade`: the screen's grid of the boleto's fields, which every boleto page shows.
    PaginaBanco(TForm* form, const BancoPagina& banco, TQuery& grade, const ListasBanco& listas);
    PaginaBanco(const PaginaBanco&) = delete;

    /// The sub-page of that role, or null when the bank has none.
    TTabSheet* SubPagina(Papel papel);
    /// Makes the sub-page of that role current, offered, and the only one offered of the others in `outras`.
    void Mostra(Papel papel, std::initializer_list<Papel> outras = {Papel::CC, Papel::DOC, Papel::LIQ, Papel::TRIB,
                                                                    Papel::IPVA, Papel::CTB, Papel::CHQ, Papel::DDA});
    void MostraPaineis(unsigned paineis, const char* exercicio);
    Layout Arranjo();

    const BancoPagina& banco;
    TTabSheet Tab;
    TDBComboBox Forma;
    TPanel pnlFavorecido;
    TDBEdit Favorecido;
    TPanel pnlDadosFavorecido;
    TDBRadioGroup TipoPessoa;
    TDBEdit Documento;
    TPageControl Paginas;
    TTabSheet CC, DOC, LIQ, TRIB, IPVA, CTB, PIX, CHQ, DDA;

    ContaFavorecido ContaCC, ContaDOC, ContaLIQ;
    TDBRadioGroup TipoConta;
    TDBEdit Finalidade, Compensacao, HoraConsulta, Instrucao;
    /// The service types of a credit, of a PIX payment and of a tax, where the bank lists them.
    TDBRadioGroup ServicoCredito, ServicoPix, ServicoTributoLista;
    TPanel pnlFilial;
    TDBEdit Filial;
    TSpeedButton psqFilial;
    TLabel lblFilial;
    // A boleto: its code cut into the row's columns by the payee bank's bar-code type.
    TLabel lblCodigoBoleto;
    TEdit CodigoBoleto;
    TSpeedButton LimpaBoleto;
    TRadioGroup TipoLayout;
    TDBEdit TipoCodBar;
    TSpeedButton psqTipoCodBar;
    TLabel lblTipoCodBar;
    TDBGrid GradeBoleto;
    /// The value of the grid's current field, written into its column of the row when the edit is left.
    TDBEdit CampoBoleto;
    TDBDateEdit Vencimento, Pagamento;
    TDBCurrencyEdit ValorDocumento;
    // Bills and taxes with a bar code, typed whole or block by block.
    TRadioGroup TipoLayoutContas;
    TDBEdit CodigoBarraContas;
    TSpeedButton LimpaCodigoContas;
    TDBEdit Bloco1, Bloco2, Bloco3, Bloco4;
    TSpeedButton LimpaLinhaContas;
    TDBDateEdit VencimentoContas, PagamentoContas;
    TDBCurrencyEdit ValorContas;
    TDBEdit Receita, IdContribuinte, Contribuinte;
    TPanel pnlFGTS, pnlExercicio, pnlParcela, pnlReceita, pnlOutras, pnlIe, pnlDivida, pnlServico, pnlHonorario,
        pnlCodigo, pnlReferencia;
    TDBEdit IdFgts, Lacre, DigitoLacre;
    TLabel lblExercicio;
    /// Santander, Real and Unibanco show the tax reference on every tax form and open it by form.
    TLabel lblReferencia, lblCodigoPagamento;
    TDBEdit Exercicio, Parcela;
    TDBCurrencyEdit ReceitaBruta, OutrasEntidades, Honorario;
    TDBEdit InscricaoEstadual, DividaAtiva, CodigoPagamento, Referencia;
    TSpeedButton psqCodigoPagamento;
    TDBText DescricaoPagamento;
    TDBRadioGroup TipoContribuinte;
    TSpeedButton psqCodReceita;
    TPanel pnlTipoDocumento;
    TDBEdit TipoDocumento;
    TSpeedButton psqTipoDocumento;
    // The INSS code of a credit page's federal taxes.
    TPanel pnlCodigoInss;
    TDBEdit CodigoInss;
    TSpeedButton psqCodigoInss;
    TDBText DescricaoInss;
    TDBCheckBox PagamentoFgts, PagamentoFgtsContas;
    TDBEdit Renavam, Placa, Uf, Municipio;
    // A vehicle tax: what the bank's file carries of it besides the vehicle. Its contributor types are numbered CNPJ
    // first at every bank.
    TDBEdit NovoRenavam, ExercicioIpva, ReceitaIpva, IdContribuinteIpva, ContribuinteIpva;
    TDBRadioGroup TipoContribuinteIpva;
    TDBRadioGroup TipoChave;
    TDBEdit Chave;
    TDBMemo QrCode;
    TDBEdit Rastreamento;
    // Bradesco PAGFOR's DDA: the boleto's bank and, for another bank's boleto, its pieces and the debtor's answer.
    TDBEdit BancoDDA;
    TSpeedButton psqBancoDDA;
    TDBText NomeBancoDDA;
    TPanel pnlDDA;
    TDBEdit MoedaDDA, CampoLivreDDA, DigitoDDA, Reconhecimento, Motivo;
    // Whether the bar-code reader is connected, beside each bar-code field.
    TLabel LedBoleto, lblLeitorBoleto, LedContas, lblLeitorContas;

    // The banks whose forms are the database's: the form, purpose, service type and TED purpose picked from its lists,
    // the clearing house, and Banrisul's PIX within the credit sub-page.
    TDBLookupCombo FormaLista;
    TPanel pnlListas;
    TDBLookupCombo FinalidadeLista, ServicoLista, FinalidadeTedLista;
    TPanel pnlCamara;
    TDBRadioGroup Camara;
    TPanel pnlPix;
    TDBRadioGroup TipoContaPix;
    // Safra's document type and occurrence, on its credit and its boleto sub-pages.
    TDBRadioGroup TipoDocumentoSafra, OcorrenciaSafra, TipoDocumentoSafraTT, OcorrenciaSafraTT;
    // Itaú's boleto: who pays it and who drew it.
    TPanel pnlPagador;
    TDBEdit Pagador, DocumentoPagador, Sacador, DocumentoSacador;
    TDBRadioGroup TipoPessoaPagador, TipoPessoaSacador;
    // Bradesco PAGFOR's DOC and TED: the holder, the purpose (of the title; a transfer to the same holder has only
    // two), and the account type. Its DDA sub-page: account and document type.
    TDBRadioGroup TipoDocTed, FinalidadeDocTed, FinalidadeDocTedCurta, TipoContaDocTed;
    TDBRadioGroup TipoContaDDA, TipoDocumentoDDA;
    // Bradesco PAGFOR's credit in account: the document paid, and the balance-check hour of a real-time credit.
    TPanel pnlDocumentoCC;
    TDBRadioGroup TipoDocumentoCC;
    TPanel pnlHoraSaldo;
    TDBEdit HoraSaldo;
    // Santander's transfers: the account type by its own codes; and the title's observation for the bank.
    TPanel pnlTipoDaConta;
    TDBRadioGroup TipoDaConta;
    TPanel pnlObservacao;
    TDBMemo Observacao;
    // Itaú's and Bradesco's boletos: the service paid.
    TDBRadioGroup ServicoBoleto;
    // Banco do Brasil's credits: the service paid, picked here or typed as its code.
    TPanel pnlTipoServPag;
    TDBRadioGroup ServicoFornecedor;
    // Banco Real's vehicle tax: which instalment.
    TPanel pnlParcelaIpva;
    TDBRadioGroup ParcelaIpva;

    std::array<TDBEdit*, 4> Blocos() { return {&Bloco1, &Bloco2, &Bloco3, &Bloco4}; }
    /// The payee's bank and account edits of the credit sub-page, with its bank look-up, editable or not.
    void HabilitaContaCC(bool editavel);
    /// Banrisul's PIX panel of the credit sub-page: its key type, account type and key, open or not.
    void HabilitaPix(bool aberto);

private:
    Layout Conteudo(Papel papel);
    /// Gives each control the name that this bank's page calls it by.
    void Nomeia();
};

/// A bills-and-taxes bar code (first digit 8) as its typed line has it: four blocks of eleven digits, each with its
/// check digit, the due date read from the free field and the value.
struct TCodBarFEBRABAN {
    QString codigoBarra;
    QString linhaDigitavelBloco1, linhaDigitavelBloco2, linhaDigitavelBloco3, linhaDigitavelBloco4;
    TDateTime DataVencimento{};
    double Valor = 0;
};

/// Decodes and checks the general digit; refuses a code that is too long or whose digit does not match. The due date
/// is that of the free field, unless the title was issued after it.
TCodBarFEBRABAN DecodificaCodBarFEBRABAN(const QString& codigo, TDateTime emissao);
/// The date that the free field of a bills-and-taxes code begins with, when it is not before the issue date.
std::optional<TDateTime> VencimentoLivre(const QString& codigo, TDateTime emissao);
/// The 44-digit bar code of a boleto from its 47-digit typed line; no digit is checked.
QString LinhaDigitavelParaCodigoBarras(const QString& linha);
/// The statement of the GPS codes that the Unibanco tribute page offers: "Código", "Descrição", "Tipo documento".
QString GpsUnibanco();

class TF_Titulo_Pagar_Detalhe_Modalidade : public TF_DetailGrid2 {
    using sql = U_Titulo_Pagar_Detalhe_Modalidade_sql;

public:
    TF_Titulo_Pagar_Detalhe_Modalidade();
    ~TF_Titulo_Pagar_Detalhe_Modalidade() override;

    void FormShow() override;
    void Grava() override;

    /// Cuts the code typed on the boleto page into the row by the row's bar-code type and the page's layout.
    void SetarCodBarraBoleto();
    /// The grid of the boleto's fields for the row's bar-code type and the page's layout.
    void MontaGradeCamposBoleto();
    /// Writes the grid's current value, or all of them, into the row's columns.
    void SetaValorCampoBoleto(bool todosCampos);
    /// The bank's default bar-code type, 0 when it has none.
    double TipoCodBarPadrao(double banco);
    bool VencimentoNoCodigoBarra(const QString& codigo);
    /// "B": the bill's bar code is typed whole; otherwise block by block.
    void HabilitaCamposCtaTriComCodigoBarra(const QString& leiaute);

    /// Offers the page of the row's paying bank only, and lays it out.
    void MostraTabBanco();
    void AbreListasBanco();
    /// Banco do Brasil's payment form: the columns that go with the item picked.
    void DefineModalidadeBB();
    /// Which sub-page, payee panels and tax panels the row's bank and payment form need; the payee's defaults.
    void MostraLayoutModalidade();
    /// The payment form picked on a page: its code and description stored, the page laid out again.
    void FormaEscolhida(PaginaBanco& pagina);
    // The pages of the banks whose forms come from the database: which sub-page each form shows, and what a new row
    // of that form starts with.
    void MostraLayoutBanrisul();
    void PreparaCamposBanrisul();
    void MostraLayoutSafra();
    void PreparaCamposSafra();
    void MostraLayoutSofisa();
    void PreparaCamposSofisa();
    void MostraLayoutSicoob();
    void PreparaCamposSicoob();
    /// While the row is new: a person as payee, a company as contributor, no bank 0. False for a stored row.
    bool PreparaInicio();
    /// The payee's person type that a row starts with: a person, unless the payee's document is a CNPJ.
    void PessoaPorPadrao();
    /// `semCamara`: the forms whose clearing house the form itself decides.
    void LayoutCredito(PaginaBanco& pagina, const QString& forma, const char* semCamara);
    /// `creditos`: the forms after which a credit keeps its bar-code type.
    void PreparaCredito(PaginaBanco& pagina, const QString& forma, const char* creditos, const char* semCamara);
    void LayoutBoleto(PaginaBanco& pagina);
    /// The boleto, bill and tax forms of a page; `leiauteContas` says how a bill's code is typed.
    void LayoutDemais(PaginaBanco& pagina, const QString& forma, const char* boletos, const char* tributos,
                      const TRadioGroup& leiauteContas);
    void PreparaBoleto(const QString& forma);
    void PreparaTributo(PaginaBanco& pagina, const QString& forma);
    /// The service type of a PIX payment: a stored PIX row keeps the one chosen for it, any other takes the bank's.
    void ServicoPixPadrao(const QString& forma, const char* padrao);
    /// The page of the row's paying bank, or null.
    PaginaBanco* PaginaAtual();
    PaginaBanco& Pagina(int banco, const char* leiaute = "");

    /// Remittance layout of the paying bank; "CNAB 240" selects Bradesco's CNAB 240 page.
    QString leiaute_pagfor;
    QString V_ModalidadePagamento;
    double NovoCodBanco = 0;
    QString SQL_FilialCitiBank;
    QString SQL_TipoDocUnb;
    QString SQL_Boleto;

    TQuery Q_EmpresaLocal{this, sql::Q_EmpresaLocal};
    TQuery Q_ModalidadePagFor{this, sql::Q_ModalidadePagFor};
    TQuery Q_FinalidadeDocPagto{this, sql::Q_FinalidadeDocPagto};
    TQuery Q_CompTipoServicoPagto{this, sql::Q_CompTipoServicoPagto};
    TQuery Q_FinalidadeTedPagto{this, sql::Q_FinalidadeTedPagto};
    TQuery Q_Grid{this};
    TQuery Q_ParametroPerifericos{this, sql::Q_ParametroPerifericos};
    TComPort ComPortLeitor{this};
    TComDataPacket ComDataPacketLeitor{this, ComPortLeitor};

    TPanel Panel1{this};
    TDBEdit DBEdit2{this, "CODIGO_BANCO_MODALIDADE", {.chars = 6}};
    TDBText DBText2{this, "BANCO_MODALIDADE", {.stretch = true}};
    TSpeedButton SpeedButton6{this, Icon::Search, {.hint = "Pesquisa Banco"}};
    TSpeedButton SpeedButton7{this, Icon::Bank, {.hint = "Cadastrar Bancos", .shortcut = "F4"}};
    TDBCurrencyEdit DBEdit1{this, "VALOR"};
    TDBEdit DBEdit3{this, "DESCRICAO_MODALIDADE", {.readOnly = true, .stretch = true, .tabStop = false}};
    TPageControl PageControl1{this};
    std::vector<std::unique_ptr<PaginaBanco>> paginas;

    TSpeedButton B_AtualizaCadForn{this,
                                   "&Atualizar Fornecedor",
                                   Icon::Refresh,
                                   {.hint = "Atualizar dados de conta corrente no cadastro do fornecedor"}};
    TSpeedButton B_Leitor{this, "&Leitor", Icon::Barcode};

private:
    void Arrange();
    bool Editando() const;
    bool Inserindo() const;
    TQuery& Titulo() const;
    void DBEdit2Exit();
    /// The sub-page of the Bradesco PAGFOR and HSBC pages, which follow the payment form by their own tables.
    void MostraFormaPagFor(bool escolhida = false);
    /// `escolhida`: the user picked it, and the form's defaults apply.
    void MostraFormaHSBC(bool escolhida);
    void AplicaForma(PaginaBanco& pagina);
    /// A closed note locks the whole screen and a separate payee of the title that payee's data. The layout of a
    /// payment form opens its own fields, so each one ends by locking again; the next showing, perhaps of another
    /// title, starts from the controls' states before the lock.
    void TravaPeloTitulo();
    void DestravaPeloTitulo();
    void Trava(TControl& controle, bool somenteLeitura);
    std::map<TControl*, std::pair<bool, bool>> travadosPeloTitulo;
    /// The defaults and emptied columns of the form picked on a page that has fixed items.
    void RegrasForma(PaginaBanco& pagina);
    void PadroesFavorecido(const PaginaBanco* pagina);
    void CadastrarBancos();
    void LigaCodigosBarra(PaginaBanco& pagina);
    void LigaFavorecido(PaginaBanco& pagina);
    /// Leaving the payee's bank: its name, and on a boleto's page the bank's default bar-code type.
    void SaiBancoFornecedor(PaginaBanco& pagina, ContaFavorecido& conta);
    /// The same, run by a page's layout: a bank that the exit refuses stops that exit alone, not the layout.
    void ConfereBancoFornecedor(PaginaBanco& pagina, ContaFavorecido& conta);
    /// While the screen opens, its layout runs more than once: the payee's bank that it refused is told of once.
    bool abrindo = false;
    Variant bancoRecusadoNaAbertura;
    void SaiFilialCitiBank(PaginaBanco& pagina);
    /// "&Atualizar Fornecedor": the payee's account, or PIX key, written into the supplier.
    void B_AtualizaCadFornClick();
    void LigaChavePix(PaginaBanco& pagina);
    /// Banrisul's PIX to a key pays no account of the payee's; one by bank data does.
    void TipoChaveBanrisulClick(PaginaBanco& pagina);
    /// Banrisul's clearing house: PIX only for the PIX form.
    void CamaraCompensacaoClick(PaginaBanco& pagina);
    void LigaListas(PaginaBanco& pagina);
    /// The small handlers of Bradesco PAGFOR's DOC, TED and DDA sub-pages and of HSBC's payee.
    void LigaPagFor(PaginaBanco& pagina);
    void TipoDocTedClick(PaginaBanco& pagina);
    /// The DDA sub-page shows another bank's boleto pieces; Bradesco's own needs none.
    void SaiBancoDDA(PaginaBanco& pagina);
    /// The row's PIX key by its type: an e-mail has its "@", a CPF or CNPJ 11 or 14 digits; then in capitals.
    void VerificaChavePix();
    void LigaTributos(PaginaBanco& pagina);
    /// The INSS payment code typed: its parameter and description, or neither.
    void SaiCodigoPagamento(PaginaBanco& pagina, bool hsbc);
    void PagamentoFgtsChange();
    /// The serial bar-code reader of the company's workstation, opened with its stored settings.
    void AbreLeitorCodBar();
    void B_LeitorClick();
    /// A code read goes into the bar-code field of the row's bank and payment form.
    void ComDataPacketLeitorPacket(const QByteArray& pacote);
    void AtualizaLeds();
    /// Leaving a boleto's code: checked when the payment form is one the bank checks, cut in typed-line mode.
    void SaiCodigoBoleto(PaginaBanco& pagina);
    void SaiTipoCodBar(PaginaBanco& pagina);
    void PesquisaTipoCodBar(PaginaBanco& pagina);
    /// Leaving a bill's bar code: its blocks, due date and value.
    void SaiCodigoContas(PaginaBanco& pagina);
    void SaiBlocoContas(PaginaBanco& pagina, TDBEdit& bloco);
};

inline FormVar<TF_Titulo_Pagar_Detalhe_Modalidade> F_Titulo_Pagar_Detalhe_Modalidade;
