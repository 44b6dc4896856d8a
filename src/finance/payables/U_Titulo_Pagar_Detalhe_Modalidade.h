// The payment modality screen: one row of the payable title editor's modality query, typed on the page of its
// paying bank. Each bank's page is built from one table entry; the layout of each payment form is a table too.
#pragma once

#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.sql.h"
#include "frame/Frame.h"

#include <memory>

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

/// The payee's bank, agency and account with their digits, as a sub-page shows them.
struct ContaFavorecido {
    explicit ContaFavorecido(TForm* form);
    operator Layout();

    TDBEdit Banco;
    TSpeedButton psqBanco;
    TDBText Nome;
    TDBEdit Agencia, DigitoAgencia, Conta, DigitoConta;
};

/// The controls of one bank's page. Every bank has the same kinds of sub-page; it offers those its table names.
class PaginaBanco {
public:
    PaginaBanco(TForm* form, const BancoPagina& banco);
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
    TDBEdit CodigoBarra, LinhaDigitavel;
    TDBDateEdit Vencimento, Pagamento;
    TDBCurrencyEdit ValorDocumento;
    TDBEdit CodigoBarraContas;
    TDBDateEdit VencimentoContas, PagamentoContas;
    TDBEdit Receita, IdContribuinte, Contribuinte;
    TPanel pnlFGTS, pnlExercicio, pnlParcela, pnlReceita, pnlOutras, pnlIe, pnlDivida, pnlServico, pnlHonorario,
        pnlCodigo, pnlReferencia;
    TDBEdit IdFgts, Lacre, DigitoLacre;
    TLabel lblExercicio;
    TDBEdit Exercicio, Parcela;
    TDBCurrencyEdit ReceitaBruta, OutrasEntidades, Honorario;
    TDBEdit InscricaoEstadual, DividaAtiva, ServicoTributo, CodigoPagamento, Referencia;
    TDBText DescricaoPagamento;
    TDBEdit Renavam, Placa, Uf, Municipio;
    TDBRadioGroup TipoChave;
    TDBMemo Chave, QrCode;
    TDBEdit Rastreamento, Reconhecimento, Motivo;

private:
    Layout Conteudo(Papel papel);
};

class TF_Titulo_Pagar_Detalhe_Modalidade : public TF_DetailGrid2 {
    using sql = U_Titulo_Pagar_Detalhe_Modalidade_sql;

public:
    TF_Titulo_Pagar_Detalhe_Modalidade();
    ~TF_Titulo_Pagar_Detalhe_Modalidade() override;

    void FormShow() override;
    void Grava() override;
    void B_GravaClick() override;

    /// Offers the page of the row's paying bank only, and lays it out.
    void MostraTabBanco();
    void AbreListasBanco();
    /// Banco do Brasil's payment form: the columns that go with the item picked.
    void DefineModalidadeBB();
    /// Which sub-page, payee panels and tax panels the row's bank and payment form need; the payee's defaults.
    void MostraLayoutModalidade();
    /// The payment form picked on a page: its code and description stored, the page laid out again.
    void FormaEscolhida(PaginaBanco& pagina);
    /// The page of the row's paying bank, or null.
    PaginaBanco* PaginaAtual();
    PaginaBanco& Pagina(int banco, const char* leiaute = "");

    /// Remittance layout of the paying bank; "CNAB 240" selects Bradesco's CNAB 240 page.
    QString leiaute_pagfor;
    QString V_ModalidadePagamento;
    double NovoCodBanco = 0;
    QString SQL_FilialCitiBank;
    QString SQL_Boleto;

    TQuery Q_EmpresaLocal{this, sql::Q_EmpresaLocal};

    TPanel Panel1{this};
    TDBEdit DBEdit2{this, "CODIGO_BANCO_MODALIDADE", {.chars = 6}};
    TDBText DBText2{this, "BANCO_MODALIDADE", {.stretch = true}};
    TSpeedButton SpeedButton6{this, Icon::Search, {.hint = "Pesquisa Banco"}};
    TSpeedButton SpeedButton7{this, Icon::Bank, {.hint = "Cadastrar Bancos"}};
    TDBCurrencyEdit DBEdit1{this, "VALOR"};
    TDBEdit DBEdit3{this, "DESCRICAO_MODALIDADE", {.readOnly = true, .stretch = true, .tabStop = false}};
    TPageControl PageControl1{this};
    std::vector<std::unique_ptr<PaginaBanco>> paginas;

    TSpeedButton B_AtualizaCadForn{this, "&Atualizar Fornecedor", Icon::Refresh};
    TSpeedButton B_Leitor{this, "&Leitor", Icon::Barcode};

private:
    void Arrange();
    bool Editando() const;
    bool Inserindo() const;
    TQuery& Titulo() const;
    void DBEdit2Exit();
    /// The sub-page of the Bradesco PAGFOR and HSBC pages, which follow the payment form by their own tables.
    void MostraFormaPagFor();
    /// `escolhida`: the user picked it, and the form's defaults apply.
    void MostraFormaHSBC(bool escolhida);
    /// The defaults and emptied columns of the form picked on a page that has fixed items.
    void RegrasForma(PaginaBanco& pagina);
    void PadroesFavorecido(const PaginaBanco* pagina);
    void CadastrarBancos();
};

inline FormVar<TF_Titulo_Pagar_Detalhe_Modalidade> F_Titulo_Pagar_Detalhe_Modalidade;
