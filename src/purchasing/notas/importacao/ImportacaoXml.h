// The import of a supplier's NF-e or a carrier's CT-e into an incoming invoice: the document bound to its layout, what
// loading reads of it, and the work tables that the mapping, the titles and the save share. It holds no window, so a
// caller can drive an import to its end without showing the screen.
#pragma once

#include "bindings/procCTe_v104.h"
#include "bindings/procCTe_v200.h"
#include "bindings/procNFe_v200.h"
#include "bindings/procNFe_v310.h"
#include "bindings/procNFe_v400.h"
#include "frame/Consultas.h"
#include "platform/core/Variant.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/Query.h"

enum class Msg;

/// What sets the three generations of the import screen apart, besides the routines that each has of its own.
struct PerfilImportacao {
    const char* caption;
    /// The layout that "NFE" binds to.
    enum class Layout { NFe400, NFe310, NFe200 } layout;
    /// Whether open advance titles of the supplier are offered when the document is loaded.
    bool adiantamentos;
    /// A CT-e gives one line for each component of its price, not one freight line.
    bool linhaPorComponente = false;
    /// A missing entry-tax rule is shown, the screen is closed and the run goes on, instead of one error that ends
    /// the run.
    bool regraAusenteContinua = false;
    /// The reduction of the ICMS rule is taken for a CT-e line too; the withheld ST values are taken at all.
    bool reducaoRegraCTe = true, stRetido = true;
    /// The CT-e's start and end states are read.
    bool ufsCTe = true;
    /// What the newest layout's item lines add: the XML's reductions, the IPI in the net value and the PIS base, the
    /// IPI situation of an earlier entry, the default PIS and COFINS rates of the situation.
    bool itemRecente = true;
    /// The order numbers of the items (`xPed`) go to the order list.
    bool pedidoDoItem = false;
    /// The entry-tax rules never apply.
    bool semRegras = false;

    // ---- The save
    /// Units are matched in upper case.
    bool unidadeMaiuscula = true;
    /// A return note's lines may come without a stock quantity.
    bool devolucaoSemQuantidade = true;
    /// A group's PIS and COFINS of 0 are worked from its rate and base.
    bool pisCofinsPelaAliquota = true;
    /// The service value and the products' total follow the document's kind, not the service category.
    bool servicoPeloTipo = false;
    /// The withheld ST values and the rule keys are written; the item's own IPI flag and total.
    bool itemCompleto = true;
};

extern const PerfilImportacao PerfilNFe400, PerfilNFe310, PerfilNFe200;

/// The kind of the document being imported, "NFe" or "CTe", and whether a caller drives the screen, one for each
/// generation of the screen.
struct EstadoImportacao {
    QString TipoDocumento;
    bool ImportacaoSemTela = false;
    /// A CT-e save has learned a CT-e mapping; none is learned again while the library stays loaded.
    bool ParametroCteGravado = false;
};

/// The mapped codes that a line must have before it is saved, in the order they are checked: what is said of each
/// one missing, and the title of the box that the older screens say it in.
struct CampoParaObrigatorio {
    const char* campo;
    const char* texto;
    const char* titulo;
};
inline constexpr CampoParaObrigatorio CamposParaObrigatorios[] = {
    {"ProdutoPara", "Existe campo Para do produto que deve ser informado.", "informação"},
    {"CfopPara", "Existe campo Para do CFOP que deve ser informado.", "Informação"},
    {"IcmsPara", "Existe campo Para do ICMS que deve ser informado.", "Informação"},
    {"IpiPara", "Existe campo Para do IPI que deve ser informado.", "Informação"},
    {"CofinsPara", "Existe campo Para do Pis/Cofins que deve ser informado.", "Informação"},
};

/// Values of a fiscal XML: a decimal point, and an empty text for 0.
double NumeroXml(const QString& texto);
/// "2019-03-07T10:20:00-03:00" as "07/03/2019"; an absent date gives "//".
QString DataXml(const QString& texto);
/// The text of a child element; empty when there is none.
QString TextoXml(const XmlNode& no, const char* filho);

/// What a reader of a tax group of the XML leaves: each value empty when the group does not state it.
struct TributoXml {
    QString codigo, aliquota, base, valor, reducao, aliquotaST, baseST, valorST, reducaoST;
};

class ImportacaoXml {
public:
    explicit ImportacaoXml(const PerfilImportacao& perfil, EstadoImportacao& estado);
    virtual ~ImportacaoXml();

    const PerfilImportacao& Perfil;
    EstadoImportacao& Estado;
    /// The newest screen, which the older ones are told against.
    bool Recente() const { return Perfil.layout == PerfilImportacao::Layout::NFe400; }

    // ---- Set by the caller before loading

    double CodigoEmpresa = 0;
    QString UfEmpresa;
    QString nChaveAcesso;
    /// The row of the authority's distribution (`ID_MDECONSULTARETORNO`) by which the document was chosen, whose
    /// summary it must agree with; null for a document that came otherwise.
    Variant IdDistribuicao;
    /// "NFE" or "CTE".
    QString nEspecie;
    /// The supplier that the caller already found; 0 when not known.
    double codigo_fornecedor = 0;
    QString TipoAmbiente;
    double MultiCte_CONTA = 0, MultiCte_OBJETO_CUSTO = 0;
    QString MultiCte_DESCR_CONTA_CONTABIL_MC, MultiCte_DESCR_OBJETO_CUSTO_MC;
    QString UrlWebService, UsuarioInvoice, SenhaInvoice, ChaveNFe;
    Variant SeqCategoriaEntrada;

    // ---- The document

    /// The text to import, kept as it was loaded.
    TXMLDocument XMLDocument1;
    procNFe_v400::TXMLTNfeProc DocXML;
    procNFe_v310::TXMLTNfeProc DocXML310;
    procNFe_v200::TXMLTNfeProc DocXML200;
    procCTe_v200::TXMLCteProc DocXMLCTe;
    procCTe_v104::TXMLCteProc DocXMLCTe104;
    /// The bound CT-e's `infCte` and its normal part, of whichever layout bound it.
    cte_groups::InfCteBase InfCte() const;
    cte_groups::InfCTeNormBase InfCTeNorm() const;

    /// Parses the text and binds it: "NFE" to the NF-e binding, anything else to the CT-e one. Takes the issuer's and
    /// the recipient's tax ids.
    void ExecutaWS(const QString& tipo);
    /// Puts the text in as every caller does: the whole document, as one line.
    void CarregaXML(const QString& xml);

    QString CNPJEmitente, CNPJDestinatario, UfDestinatario;
    /// The category's conversion of the stock quantity, read when NF-e lines are built.
    double calcula_qtd = 0;

    // ---- What loading reads of the document, as the XML writes it

    QString ChaveAcessoNFe, DataEmissao, NumeroNota, Serie, Especie, DespesasAcessorias, ValorTotal, Descontos,
        TotalProdutos, valorServico, ValorIPI, ValorIPINota, ValorFrete, SubstituicaoICMS, PesoBruto, PesoLiquido,
        EspVol, PlacaTransporte, UFTransportadora, cMunicipioOrigem, cMunicipioDestino, UFIni, UFFim;
    /// Who pays the NF-e's freight (`modFrete`), of whichever layout bound it.
    QString ModalidadeFrete;
    double nValotTotalNF = 0;

    // ---- The supplier found

    double codFornec = 0, codFornecNf = 0, IdEntidade = 0;
    QString UF, RazaoSocialFornecedor;
    int NaturezaEstabelecimento = 0, EnquadramentoCliente = 0, EnquadramentoFornecedor = 0;
    QString NaturezaEstabelecimentoDescricao, EnquadramentoClienteDescricao, EnquadramentoFornecedorDescricao;

    // ---- Switches

    /// Item checks run only once loading has finished.
    bool Confere = false;
    bool ExisteRegraCTE = false, ExisteRegraNFE = false;
    bool vImpostoEntradaAutomatico = false;
    Variant vDataImpostoEntradaAutomatico;
    int vCategoriaServico = 0;
    /// The running number of the next title from the document.
    int NumeroTitulo = 1;

    /// Decides whether the entry-tax rules apply to a note entered on that date.
    void HabilitaDesabilitaImpostoEntradaAutomatico(const Variant& dataEntrada);

    /// Refuses, raising the reason, a document that the company may not book: one outside the authority's namespace,
    /// not of the key `nChaveAcesso` asks for, whose key fails its check digit or differs from its own fields, without
    /// the authority's protocol of its own key and signature, that the protocol does not authorise, whose protocol has
    /// no number of digits or a receipt before its issue or after now, signed with a certificate out of force at its
    /// issue, that differs from the summary of the distribution's row `IdDistribuicao`, cancelled in the same file,
    /// already booked, or, while the company issues in production, one of homologation or addressed to another. Booked,
    /// such a document would credit the taxes and schedule the payables of a note that does not stand before the tax
    /// authority, or of one already in the books. Loading and the save run it; the roads that check before they show
    /// the screen run it too.
    void VerificaDocumento() const;

    /// Resets the tables and reads everything but the item lines from the bound document. False when the issuer is
    /// not registered, which the user has been told. Raises the reason for a document that `VerificaDocumento` refuses.
    virtual bool CarregaDadosNotaFiscal();

    /// The total of the advance titles among the titles.
    double SomaTitulosAdiantamento();

    // ---- The titles (Titulos.cpp)

    /// The carrier's instalment plan for the supplier and the category.
    TQuery Q_VerificaTransportadora;
    /// Rebuilds a CT-e's titles for the category just confirmed: from its invoice, or from the carrier's plan, whose
    /// titles the user may not change. An NF-e keeps its titles.
    void geraTitulosAutomaticos(double categoria);
    /// Whether the user may add, change and delete titles.
    virtual void LiberaTitulos(bool) {}

    // ---- The mapping (Mapeamento.cpp)

    /// The category of the mapping run; 0 until the first run.
    double old_Categoria = 0;
    bool permiteAlterarAliqPISCOFINS = false;
    int IdClassificacaoFiscal = 0;
    /// Whether the last run built a line for every item of the document; else the item at which it stopped.
    bool MapeamentoCompleto = false;
    QString ItemInterrompido;
    int vRealizaApontamentoRetornoNotaRemessa = 0, vIdModalidadeTransporte = 0, vPermiteTrasporteInterestadual = 0;
    TQuery q_CategoriaEntrada;
    /// The look-ups that the mapping runs for every line.
    TConsultasPreparadas Consultas;

    /// Builds the item lines from the document: the learned products and codes of the category, or the entry-tax
    /// rules. `dataEntrada` is the entry date, `textoData` as typed.
    void buscaDeParaCategoria(double categoria, const Variant& dataEntrada, const QString& textoData);
    /// Fills the material data of the current line from its product.
    void rxmDataProdutoChange();
    /// Fills it again on every line that has a product, against the orders listed now.
    void AtualizaMateriais();
    /// The purchase orders listed for the note, "year/number" each; the driven model lists none.
    virtual QStringList OrdensListadas() { return {}; }
    /// Whether the listed orders are direct ones.
    virtual bool OrdemCompraDireta() { return false; }
    /// The occurrence bulletin whose products the lines must be, when the category asks for one.
    virtual Variant BoletimDaDevolucao() { return {}; }
    /// Splits the cost of a direct-application material as the listed orders do, unless it has shares.
    virtual void distribuiCustoOrdemCompra(const QString&) {}
    void AtualizaFatorConversao(const QString& CodigoMaterial, const QString& UnidadeDANFE);
    /// Raises when the unit does not exist.
    void validaUnidadeMedida(const QString& unidade);
    // ---- The checks of a line's codes (Linhas.cpp)

    /// The first digit that the CFOP of the current line must have, by its supplier's CFOP; none without a rule.
    QString PrefixoRegraCFOP;
    void MontaRegraCFOP();
    /// The entry CFOPs that the current line may take; with a code, only that one when it may.
    TQuery& CfopsPermitidos(const Variant& codigo = {});
    /// The parameters of the statement of those CFOPs.
    NamedValues FiltroCfops(const Variant& codigo = {});
    /// Raises when the first digit of the current line's CFOP, or of the one about to be set, does not fit the
    /// operation.
    void validaCFOPOperacao(const Variant& novo = {});
    /// Locks or unlocks the rate columns of the grid.
    virtual void TravaAliquotas(const QStringList&, bool) {}

    /// Closes the screen after a missing entry-tax rule, once the running event is over.
    virtual void FechaPorRegraAusente() {}

    /// Shows or hides the cost distribution of the current line.
    virtual void MostraDistribuicao(bool) {}
    /// The rules button, which a run under the entry-tax rules shows.
    virtual void MostraRegras(bool) {}

    // ---- The work tables

    /// The item lines, one for each line of the document.
    TMemoryTable RxMemoryData;
    /// The item lines grouped for saving.
    TMemoryTable RxMemoryDataAux;
    TMemoryTable RxMTitulos;
    /// What a CT-e carries: the notes of its freight, or the CT-e it complements.
    TMemoryTable RxMemoryDocRelacionados;
    TMemoryTable RxMDistribuicaoCusto;
    TMemoryTable RxMDistribuicaoCustoAux;
    TMemoryTable RxMemoryOrdemCompra;
    TMemoryTable RxMemoryBO;
    TMemoryTable RxMemoryOcAnimais;

    /// The supplier's open advance titles, which the advance dialog offers.
    TQuery Q_Titulo_Adiantamento;
    /// The company's materials parameters, which the save reads.
    TQuery Q_ParametrosMateriais;

protected:
    /// A check's text, after the document's number in the older screens.
    QString Numerado(const QString& texto) const;
    /// Refuses a change: the newest screen raises the text, the older ones show it, numbered, in a box of that title.
    [[noreturn]] void RecusaCampo(const QString& texto, Msg tipo, const QString& titulo) const;
    /// Several open advances: the user picks them in the advance dialog.
    virtual void EscolheAdiantamentos() = 0;

private:
    /// Runs `f` on the bound NF-e of the profile's layout.
    template <class F>
    void ComNFe(F&& f)
    {
        if (Perfil.layout == PerfilImportacao::Layout::NFe310)
            f(DocXML310);
        else if (Perfil.layout == PerfilImportacao::Layout::NFe200)
            f(DocXML200);
        else
            f(DocXML);
    }
    template <class Det>
    void MapeiaItemNFe(const Det& det, double categoria, const Variant& dataEntrada, const QString& textoData);
    /// A line of a CT-e: its freight, or one component of its price, looked up in the CT-e mapping by its name.
    void GeraLinhaFreteCTe(double categoria, const Variant& dataEntrada, const QString& textoData,
                           const QString& descricao, double valor, int item);
    /// Each rule step of a line; a missing rule ends the run, or is shown and passed over, by the profile.
    template <class Passo>
    void PassoRegra(const QString& imposto, Passo&& passo);
    /// No rule for the line: one error, or a warning and a silent stop of the step.
    void RegraAusente(const QString& texto);
    /// A new line's five rates at 0.
    void ZeraAliquotas();
    /// The three rule steps of a line under the entry-tax rules.
    void AplicaRegras(double categoria, const Variant& dataEntrada, const QString& textoData, const TributoXml* icms);
    bool ExcecaoUfCategoria();
    void CfopParaValidate(TField& campo);
    void IcmsParaValidate(TField& campo);
    void IpiParaValidate(TField& campo);
    void CofinsParaValidate(TField& campo);
    void FornecedorTituloValidate(TField& campo);
    /// The rate columns follow the situation just set.
    void SituacaoChange(const char* campo);
    void ProdutoParaValidate(TField& campo);
    /// Where a material is received and whether it is of direct application, by the orders listed. `empresa` tells
    /// whether the warehouse is the company's, when the statement says so.
    struct Recebimento {
        double almoxarifado = 0;
        int aplicacaoDireta = 0;
        bool almoxarifadoDaEmpresa = true;
    };
    Recebimento RecebimentoDoMaterial(const QString& codigo, bool todasAsLinhas);
    /// The material of a line, usable and, with a bulletin, among its products.
    TQuery& MaterialDaLinha(const QString& codigo, const Variant& boletim);
    void UnidadeMaterialValidate(TField& campo);
    void FatorConversaoChange();
    bool CarregaFornecedor();
    void CarregaCabecalhoCTe();
    void CarregaCabecalhoNFe();
    template <class InfNFe>
    void CarregaCabecalhoNFe(const InfNFe& infNFe);
    void CarregaTransporte();
    void CarregaAdiantamentos();
    void CarregaTitulosNFe(double adiantamentos);
    void CarregaTitulosCTe(double adiantamentos);
    void CarregaDocumentosReferenciados();
    /// The older layouts: the paper notes of the CT-e, then its NF-e as the company's e-document table has them.
    void CarregaDocumentosReferenciadosAntigos();
    void AdicionaTitulo(const Variant& valor, const QString& numero, const QString& vencimento);
};
