/*
 * Turns the XML of an NF-e or CT-e into header fields and in-memory tables of item lines, titles
 * and referred documents. CarregaXML takes the text, ExecutaWS parses it into the binding of the
 * screen's layout and finds the issuer and recipient, and CarregaDadosNotaFiscal then checks the
 * document and fills the rest. The company, species and entry data have to be set by the caller
 * before that last step. One class serves the three generations of screen, whose differences are
 * held in the profile constants below.
 */
#include "purchasing/notas/importacao/ImportacaoXml.h"

#include "frame/Consultas.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Dialogs.h"
#include "purchasing/notas/importacao/ImportacaoXml.sql.h"
#include "purchasing/notas/importacao/Mapeamento.sql.h"
#include "purchasing/notas/importacao/Titulos.sql.h"
#include "purchasing/notas/regras/U_RegraImpostoEntrada.h"

using sql = ImportacaoXml_sql;

// Sets no flag beyond the advances, so the behaviour of the newest screen is whatever the defaults
// of PerfilImportacao say. Changing a default changes this screen, and any other profile that does
// not name the flag.
const PerfilImportacao PerfilNFe400{
    .caption = "Importação de XML CTe 3.00 e NFe 4.00",
    .layout = PerfilImportacao::Layout::NFe400,
    .adiantamentos = true,
};

// With adiantamentos off no advance is looked up, so the sum of advances is 0 and the instalments
// keep their full values. With ufsCTe off the start and end states of a CT-e stay empty.
const PerfilImportacao PerfilNFe310{
    .caption = "Importação de XML CTe 2.00 e NFe 3.10",
    .layout = PerfilImportacao::Layout::NFe310,
    .adiantamentos = false,
    .linhaPorComponente = true,
    .regraAusenteContinua = true,
    .reducaoRegraCTe = false,
    .stRetido = false,
    .ufsCTe = false,
    .itemRecente = false,
    .pedidoDoItem = true,
    .unidadeMaiuscula = false,
    .devolucaoSemQuantidade = false,
    .pisCofinsPelaAliquota = false,
    .servicoPeloTipo = true,
    .itemCompleto = false,
};

// The semRegras flag keeps the automatic entry tax off whatever the company's parameters say. This
// layout also selects the CT-e 1.04 binding, for which the municipalities are left empty.
const PerfilImportacao PerfilNFe200{
    .caption = "Importação de XML",
    .layout = PerfilImportacao::Layout::NFe200,
    .adiantamentos = false,
    .linhaPorComponente = true,
    .reducaoRegraCTe = false,
    .stRetido = false,
    .ufsCTe = false,
    .itemRecente = false,
    .semRegras = true,
    .unidadeMaiuscula = false,
    .devolucaoSemQuantidade = false,
    .pisCofinsPelaAliquota = false,
    .servicoPeloTipo = true,
    .itemCompleto = false,
};

// The XML writes decimals with a point and StrToFloat is given a comma, so "1234.56" is converted
// as "1234,56". Empty or blank text counts as 0, which lets optional totals be passed in without a
// test.
double NumeroXml(const QString& texto)
{
    const QString numero = texto.trimmed();
    return numero.isEmpty() ? 0 : StrToFloat(QString(numero).replace('.', ','));
}

// Cuts by position and drops time and zone: "2024-03-15T10:20:00-03:00" becomes "15/03/2024".
// Empty text gives "//", not an empty string, so test the source text before the call if absence
// matters.
QString DataXml(const QString& texto)
{
    return texto.mid(8, 2) + "/" + texto.mid(5, 2) + "/" + texto.left(4);
}

// A null node, a missing child and an empty child all give an empty string, so callers can chain
// optional elements but cannot tell the three apart.
QString TextoXml(const XmlNode& no, const char* filho)
{
    const XmlNode elemento = no ? no.Child(filho) : XmlNode();
    return elemento ? elemento.Text() : QString();
}

namespace {

using FT = FieldType;

/// The columns of an item line; the work table of the save has all of them but two. The older screens hold a shorter
/// material name.
std::vector<ColumnInfo> ColunasItem(bool grupo, bool antiga)
{
    std::vector<ColumnInfo> colunas{
        {"ProdutoDe", FT::String, 20},
        {"ProdutoPara", FT::String, 20},
        {"ProdutoDescricao", FT::String, 40},
        {"ProdutoQtde", FT::Float},
        {"ProdutoUnitario", FT::Float},
        {"ProdutoValor", FT::Float},
        {"ProdutoValorLiquido", FT::Float},
        {"CfopDe", FT::String, 20},
        {"CfopPara", FT::String, 20},
        {"IcmsDe", FT::String, 20},
        {"IcmsPara", FT::String, 20},
        {"IpiDe", FT::String, 20},
        {"IpiPara", FT::String, 20},
        {"CofinsDe", FT::String, 20},
        {"CofinsPara", FT::String, 20},
        {"AliquotaIPI", FT::Float},
        {"AliquotaIcms", FT::Float},
        {"ReducaoIcms", FT::Float},
        {"AliquotaPis", FT::Float},
        {"AliquotaCofins", FT::Float},
        {"BaseCalculoIcms", FT::Float},
        {"ValorIcms", FT::Float},
        {"BaseCalculoIcmsST", FT::Float},
        {"AliquotaIcmsST", FT::Float},
        {"ValorIcmsST", FT::Float},
        {"BaseCalculoIPI", FT::Float},
        {"ValorIPI", FT::Float},
        {"BaseCalculoPIS", FT::Float},
        {"ValorPIS", FT::Float},
        {"BaseCalculoCofins", FT::Float},
        {"ValorCofins", FT::Float},
        {"DescontoItem", FT::Float},
        {"ValorFrete", FT::Float},
        {"DespesasAcessorias", FT::Float},
        {"UnidadeMedida", FT::String, 20},
        {"DescricaoProdutoPara", FT::String, grupo || antiga ? 40 : 60},
        {"UnidadeMaterial", FT::String, 20},
        {"FatorConversao", FT::Float},
        {"QuantidadeConvertida", FT::Float},
        {"QuantidadeCompra", FT::Float},
        {"UnidadeEstoque", FT::String, 20},
        {"CodigoAlmoxarifado", FT::Float},
        {"AplicacaoDireta", FT::Integer},
        {"id_item", FT::Integer},
        {"SequencialNotaSaida", FT::Integer},
        {"QtdeCxPc", FT::Integer},
        {"PctReducaoAliq", FT::Integer},
        {"id_parametro_imp_ent_ICMS", FT::Float},
        {"id_parametro_imp_ent_IPI", FT::Float},
        {"id_parametro_imp_ent_PISCOFINS", FT::Float},
        {"FORMATO_ICMS_ST_RETIDO", FT::Float},
        {"BASE_CALCULO_ICMS_ST_RETIDO", FT::Float},
        {"ALIQUOTA_ICMS_ST_RETIDO", FT::Float},
        {"ALIQUOTA_RED_ICMS_ST_RETIDO", FT::Float},
        {"VALOR_ICMS_ST_RETIDO", FT::Float},
    };
    // These two columns exist in the table of lines and not in the grouped one, RxMemoryDataAux.
    // Code that copies fields by name between the two has to leave them out.
    if (!grupo) {
        colunas.push_back({"AgruparMaterial", FT::String, 20});
        colunas.push_back({"NotaRemessa", FT::Integer});
    }
    return colunas;
}

// Both cost distribution tables are built from this list, so a column added here reaches the two
// of them.
std::vector<ColumnInfo> ColunasDistribuicao()
{
    return {{"CodigoContaContabil", FT::Float},
            {"ContaContabil", FT::String, 100},
            {"CodigoObjetoCusto", FT::String, 7},
            {"ObjetoCusto", FT::String, 19},
            {"Valor", FT::Float},
            {"ProdutoPara", FT::String, 20},
            {"CodigoAlmoxarifado", FT::Float},
            {"id_item", FT::Integer}};
}

// The position in the list is the code stored for the entity, so 2 reads "Fabricante". Inserting
// or reordering entries would change the meaning of the stored codes.
const char* const Naturezas[] = {"Nulo", "Distribuidor", "Fabricante", "Operador Logístico", "Importador"};
const char* const Enquadramentos[] = {"Nulo", "Consumidor", "Simples Nacional"};

QString Descricao(const auto& textos, int valor)
{
    // A code outside the list, negative ones included, gives an empty description instead of
    // reading past the array.
    return valor >= 0 && valor < int(std::size(textos)) ? QString(textos[valor]) : QString();
}

/// Takes the advances off the instalments in their order, none below 0.
void DescontaAdiantamentos(std::vector<Variant>& valores, double adiantamentos)
{
    // Instalments of 100, 100 and 100 with advances of 150 become 0, 50 and 100. The list keeps
    // its length, so an instalment paid in full still makes a title of value 0.
    for (Variant& valor : valores) {
        if (adiantamentos <= 0)
            return;
        // An instalment with no stated value stays Null and uses up none of the advances.
        if (valor.IsNull())
            continue;
        const double desconto = std::min(valor.AsFloat(), adiantamentos);
        valor = valor.AsFloat() - desconto;
        adiantamentos -= desconto;
    }
}

} // namespace

// Builds the tables with their columns, gives the queries their SQL, opens the tables and then
// hooks the field events. The queries are not run here, because their parameters, such as the
// company and the supplier, are known only at load time.
ImportacaoXml::ImportacaoXml(const PerfilImportacao& perfil, EstadoImportacao& estado)
    : Perfil(perfil),
      Estado(estado),
      RxMemoryData(nullptr, ColunasItem(false, perfil.layout != PerfilImportacao::Layout::NFe400)),
      RxMemoryDataAux(nullptr, ColunasItem(true, false)),
      RxMTitulos(nullptr, {{"Fornecedor", FT::Float},
                           {"RazaoSocial", FT::String, 100},
                           {"NumeroDuplicata", FT::String, 7},
                           {"DataVencimento", FT::DateTime},
                           {"Valor", FT::Float},
                           {"Sequencial", FT::Integer},
                           {"Aprovado", FT::Integer},
                           {"Adiantamento", FT::Integer},
                           {"SequencialTitulo", FT::Float}}),
      RxMemoryDocRelacionados(nullptr, {{"Nota", FT::Float},
                                        {"DataEmissao", FT::String, 100},
                                        {"especie", FT::String, 7},
                                        {"serie", FT::String, 19},
                                        {"chaveacesso", FT::String, 44},
                                        {"Mod", FT::String, 20},
                                        {"Valor", FT::String, 20},
                                        {"NotaNaoEncontrada", FT::Integer},
                                        {"sequencial_nota", FT::Float},
                                        {"tipo_doc", FT::String, 10},
                                        {"situacao", FT::String, 30}}),
      RxMDistribuicaoCusto(nullptr, ColunasDistribuicao()),
      RxMDistribuicaoCustoAux(nullptr, ColunasDistribuicao()),
      RxMemoryOrdemCompra(nullptr, {{"NUMERO_ORDEM_COMPRA", FT::String, 15},
                                    {"ANO_ORDEM_COMPRA", FT::Float},
                                    {"CODIGO_EMPENHO", FT::Float},
                                    {"PRAZO_PAGAMENTO", FT::String, 40}}),
      RxMemoryBO(nullptr, {{"ID_BOLETIM_OCORRENCIA_DEV", FT::Float},
                           {"DATA", FT::DateTime},
                           {"SEQUENCIAL_PEDIDO", FT::Float},
                           {"DESC_RECEPCAO_FISICA", FT::String, 3},
                           {"NF", FT::Float},
                           {"TIPO_DEVOLUCAO", FT::String, 8}}),
      RxMemoryOcAnimais(nullptr, {{"ID_NOTA_ENTRADA_ORD_COMP_GADO", FT::Float},
                                  {"SEQUENCIAL_NOTA_ENTRADA", FT::Float},
                                  {"ID_ORDEM_COMPRA_GADO", FT::Float},
                                  {"PECUARISTA", FT::String, 100},
                                  {"PROPRIEDADE", FT::String, 40},
                                  {"VALOR_TOTAL", FT::Float}})
{
    Q_Titulo_Adiantamento.SetSQL(sql::Q_Titulo_Adiantamento);
    Q_VerificaTransportadora.SetSQL(Titulos_sql::Q_VerificaTransportadora);
    RxMTitulos.AddCalculatedField("AdiantamentoDescricao", FT::String);
    // The description follows from the Adiantamento flag, so code sets the flag and never the
    // text.
    RxMTitulos.OnCalcFields = [](TDataSet& titulo) {
        titulo["AdiantamentoDescricao"] = titulo["Adiantamento"].AsInteger() == 1 ? "Adiantamento" : "";
    };
    q_CategoriaEntrada.SetSQL(Mapeamento_sql::q_CategoriaEntrada);
    Q_ParametrosMateriais.SetSQL(sql::Q_ParametrosMateriais);
    // The tables are opened once here. The loading methods empty and refill them but do not open
    // them, so a new table must join this list before it is used.
    for (TMemoryTable* tabela :
         {&RxMemoryData, &RxMemoryDataAux, &RxMTitulos, &RxMemoryDocRelacionados, &RxMDistribuicaoCusto,
          &RxMDistribuicaoCustoAux, &RxMemoryOrdemCompra, &RxMemoryBO, &RxMemoryOcAnimais})
        tabela->Open();
    // The grid keeps the lines by the company's product, so that a product typed on a line takes the line to its place;
    // the lines of one product stay in the document's order, which the save learns them in.
    RxMemoryData.SetIndex({{"ProdutoPara"}, {"id_item"}});
    // Checks hang on OnValidate and their consequences on OnChange. ProdutoPara has both, so a
    // product is checked first and the data that depends on it follows.
    RxMemoryData["ProdutoPara"].OnValidate = [this](TField& campo) { ProdutoParaValidate(campo); };
    RxMemoryData["ProdutoPara"].OnChange = [this](TField&) { rxmDataProdutoChange(); };
    RxMemoryData["UnidadeMaterial"].OnValidate = [this](TField& campo) { UnidadeMaterialValidate(campo); };
    RxMemoryData["FatorConversao"].OnChange = [this](TField&) { FatorConversaoChange(); };
    RxMemoryData["CfopPara"].OnValidate = [this](TField& campo) { CfopParaValidate(campo); };
    RxMemoryData["IcmsPara"].OnValidate = [this](TField& campo) { IcmsParaValidate(campo); };
    RxMemoryData["IpiPara"].OnValidate = [this](TField& campo) { IpiParaValidate(campo); };
    RxMemoryData["CofinsPara"].OnValidate = [this](TField& campo) { CofinsParaValidate(campo); };
    RxMTitulos["Fornecedor"].OnValidate = [this](TField& campo) { FornecedorTituloValidate(campo); };
    // The lambda copies the pointer campo and not the loop variable by reference. It points to a
    // string literal, which lives as long as the program, so the handler can still use it after
    // the loop.
    for (const char* campo : {"IcmsPara", "IpiPara", "CofinsPara"})
        RxMemoryData[campo].OnChange = [this, campo](TField&) { SituacaoChange(campo); };
}

ImportacaoXml::~ImportacaoXml() = default;

// Stores the text and nothing else. The fields taken from a former document stay as they were
// until ExecutaWS and CarregaDadosNotaFiscal run.
void ImportacaoXml::CarregaXML(const QString& xml)
{
    XMLDocument1.SetXML(xml);
}

// Parses the stored text and sets the recipient and issuer. Anything but "NFE" is read as a CT-e,
// the same test that CarregaDadosNotaFiscal makes on nEspecie. The two values have to agree, or
// the header would be read from a binding that was not filled here.
void ImportacaoXml::ExecutaWS(const QString& tipo)
{
    XMLDocument1.Activate();
    if (tipo != "NFE") {
        // The 3.10 and 4.00 screens share the v200 binding for the CT-e, and just the NF-e 2.00
        // screen uses 1.04. InfCte and InfCTeNorm repeat this choice, so a new layout must be
        // added in all three places.
        if (Perfil.layout == PerfilImportacao::Layout::NFe200)
            DocXMLCTe104 = procCTe_v104::GetcteProc(XMLDocument1);
        else
            DocXMLCTe = procCTe_v200::GetcteProc(XMLDocument1);
        const auto infCte = InfCte();
        CNPJDestinatario = infCte.Get_dest().Get_CNPJ();
        // A recipient who is a person has a CPF and no CNPJ; the one field holds whichever is
        // present.
        if (CNPJDestinatario.isEmpty())
            CNPJDestinatario = infCte.Get_dest().Get_CPF();
        CNPJEmitente = infCte.Get_emit().Get_CNPJ();
        return;
    }
    if (Perfil.layout == PerfilImportacao::Layout::NFe310)
        DocXML310 = procNFe_v310::GetnfeProc(XMLDocument1);
    else if (Perfil.layout == PerfilImportacao::Layout::NFe200)
        DocXML200 = procNFe_v200::GetnfeProc(XMLDocument1);
    else
        DocXML = procNFe_v400::GetnfeProc(XMLDocument1);
    // The bindings of the three layouts are unrelated types with the same accessors, so the work
    // is passed as a generic lambda that is compiled for each of them. Accessors used inside it
    // must exist in all three.
    ComNFe([this](const auto& doc) {
        const auto infNFe = doc.Get_NFe().Get_infNFe();
        CNPJDestinatario = infNFe.Get_dest().Get_CNPJ();
        if (CNPJDestinatario.isEmpty())
            CNPJDestinatario = infNFe.Get_dest().Get_CPF();
        // A note issued under a CPF (a farmer's) names its issuer there, in every generation: without it the issuer
        // would be a supplier that does not exist.
        CNPJEmitente = infNFe.Get_emit().Get_CNPJ();
        if (CNPJEmitente.isEmpty())
            CNPJEmitente = infNFe.Get_emit().Get_CPF();
    });
}

// Hands out the CT-e as the base that both versions share, so callers need no test of the layout.
// It is meaningful only after ExecutaWS has read a CT-e.
cte_groups::InfCteBase ImportacaoXml::InfCte() const
{
    if (Perfil.layout == PerfilImportacao::Layout::NFe200)
        return DocXMLCTe104.Get_CTe().Get_infCte();
    return DocXMLCTe.Get_CTe().Get_infCte();
}

cte_groups::InfCTeNormBase ImportacaoXml::InfCTeNorm() const
{
    if (Perfil.layout == PerfilImportacao::Layout::NFe200)
        return DocXMLCTe104.Get_CTe().Get_infCte().Get_infCTeNorm();
    return DocXMLCTe.Get_CTe().Get_infCte().Get_infCTeNorm();
}

// The automatic entry tax is on when the profile has rules, the parameter is active and the entry
// date is not before the start date. The flag is worked out anew at each call, so call it again
// when the entry date changes.
void ImportacaoXml::HabilitaDesabilitaImpostoEntradaAutomatico(const Variant& dataEntrada)
{
    vImpostoEntradaAutomatico = !Perfil.semRegras && ImpostoEntradaAutomaticoAtivo();
    if (!vImpostoEntradaAutomatico)
        return;
    // Both dates are cut to whole days, so an entry at any hour of the start day already counts:
    // 45000.6 against a start of 45000.9 compares as 45000 with 45000.
    vDataImpostoEntradaAutomatico = InicioImpostoEntradaAutomatico();
    // Without a start date there is nothing to start from.
    if (vDataImpostoEntradaAutomatico.IsNull() ||
        std::floor(dataEntrada.AsFloat()) < std::floor(vDataImpostoEntradaAutomatico.AsFloat()))
        vImpostoEntradaAutomatico = false;
}

// Loads the whole document in an order in which each step uses the one before: header, supplier,
// transport, total, advances, titles, referred documents. It returns false when the issuer is not
// registered, and then the steps from transport on have not run.
bool ImportacaoXml::CarregaDadosNotaFiscal()
{
    // Before anything is read from it: a forged, unauthorised, cancelled or already booked document would otherwise be
    // mapped, and its advances offered, for a note that may never be saved.
    VerificaDocumento();
    // Instalment titles are numbered from 1 for each document. An advance carries the sequence of
    // its existing title and takes no number from this counter.
    NumeroTitulo = 1;
    const bool recente = Perfil.layout == PerfilImportacao::Layout::NFe400;
    if (recente)
        DataEmissao.clear();
    Estado.TipoDocumento = nEspecie != "NFE" ? "CTe" : "NFe";
    RxMemoryData.EmptyTable();
    RxMDistribuicaoCusto.EmptyTable();
    Q_ParametrosMateriais.Reopen({{"CODIGO_EMPRESA", CodigoEmpresa}});
    RxMemoryOrdemCompra.EmptyTable();
    RxMemoryBO.EmptyTable();
    RxMemoryOcAnimais.EmptyTable();

    if (Estado.TipoDocumento == "CTe")
        CarregaCabecalhoCTe();
    else
        CarregaCabecalhoNFe();
    if (!CarregaFornecedor())
        return false;
    if (recente)
        UfDestinatario = SelectValue(sql::UfEmpresa, {{"CODIGO_EMPRESA", CodigoEmpresa}}).AsString();
    CarregaTransporte();

    RxMTitulos.EmptyTable();
    RxMemoryDocRelacionados.EmptyTable();
    // The note's total is a number of the XML, as any other: "100" is a hundred.
    nValotTotalNF = NumeroXml(ValorTotal);
    // Runs after the titles are emptied, since it appends to them, and after the supplier and the
    // total are known, since an advance row carries the supplier and may not exceed the total.
    if (Perfil.adiantamentos)
        CarregaAdiantamentos();
    const double adiantamentos = SomaTitulosAdiantamento();
    // Advances that cover the total leave nothing to bill: 1000 against advances of 1000 makes no
    // instalment, while advances of 400 go on to be taken off the instalments. A total of 0 still
    // loads what the document lists.
    if (nValotTotalNF == 0 || nValotTotalNF > adiantamentos) {
        if (Estado.TipoDocumento == "CTe")
            CarregaTitulosCTe(adiantamentos);
        else
            CarregaTitulosNFe(adiantamentos);
    }
    if (Estado.TipoDocumento == "CTe" && recente)
        CarregaDocumentosReferenciados();
    else if (Estado.TipoDocumento == "CTe")
        CarregaDocumentosReferenciadosAntigos();
    // Set last, so a load that stopped at the supplier or raised an error does not set it.
    Confere = true;
    return true;
}

// Fills the same header fields as the NF-e does, so the later steps need not know the kind of
// document. The values stay text as in the XML and are converted where they are used.
void ImportacaoXml::CarregaCabecalhoCTe()
{
    const auto infCte = InfCte();
    const auto ide = infCte.Get_ide();
    const QString id = infCte.Get_Id();
    // The Id is "CTe" followed by the 44 digits of the key, 47 characters in all, and the prefix
    // is cut. An Id of any other length is kept as it is.
    ChaveAcessoNFe = id.length() == 47 ? id.mid(3) : id;
    DataEmissao = DataXml(ide.Get_dhEmi());
    NumeroNota = ide.Get_nCT();
    Serie = ide.Get_serie();
    Especie = "57";
    ValorTotal = valorServico = infCte.Get_vPrest().Get_vTPrest();
    // A CT-e has none of these totals. They are set to "0" and not left alone, so that nothing
    // remains of a document loaded before.
    DespesasAcessorias = Descontos = TotalProdutos = ValorIPI = ValorIPINota = ValorFrete = SubstituicaoICMS = "0";
    const bool municipios = Perfil.layout != PerfilImportacao::Layout::NFe200;
    cMunicipioOrigem = municipios ? ide.Get_cMunIni() : QString();
    cMunicipioDestino = municipios ? ide.Get_cMunFim() : QString();
    UFIni = Perfil.ufsCTe ? ide.Get_UFIni() : QString();
    UFFim = Perfil.ufsCTe ? ide.Get_UFFim() : QString();
}

void ImportacaoXml::CarregaCabecalhoNFe()
{
    ComNFe([this](const auto& doc) { CarregaCabecalhoNFe(doc.Get_NFe().Get_infNFe()); });
}

// The body shared by the layouts, called by the overload without parameters with the group of the
// active binding. Elements that not every layout has must be read by name with ChildText, as the
// emission date is.
template <class InfNFe>
void ImportacaoXml::CarregaCabecalhoNFe(const InfNFe& infNFe)
{
    const auto ide = infNFe.Get_ide();
    // The Id is kept as read, without the cut made for the CT-e, so the key field can hold a
    // different form for each kind of document.
    ChaveAcessoNFe = infNFe.Get_Id();
    // Layout 2.00 states the emission day alone.
    QString emissao = ide.ChildText("dhEmi");
    if (emissao.isEmpty())
        emissao = ide.ChildText("dEmi");
    DataEmissao = DataXml(emissao);
    NumeroNota = ide.Get_nNF();
    Serie = ide.Get_serie();
    Especie = ide.Get_mod();
    const auto total = infNFe.Get_total().Get_ICMSTot();
    DespesasAcessorias = total.Get_vOutro();
    ValorTotal = total.Get_vNF();
    Descontos = total.Get_vDesc();
    TotalProdutos = total.Get_vProd();
    ValorIPINota = total.Get_vIPI();
    // The NF-e 2.00 screen keeps the note's IPI as the note's IPI total.
    if (Perfil.layout == PerfilImportacao::Layout::NFe200)
        ValorIPI = ValorIPINota;
    ValorFrete = total.Get_vFrete();
    SubstituicaoICMS = total.Get_vST();
}

// Finds the issuer by the supplier code and the CNPJ or CPF from the XML, and fills the
// registration data that the titles and tax steps use. If none is found it raises when driven
// without a screen and otherwise shows a message and returns false.
bool ImportacaoXml::CarregaFornecedor()
{
    const auto entidade =
        CriaQuery(sql::Q_Entidade, {{"CODIGO_FORNECEDOR", codigo_fornecedor}, {"CNPJ", CNPJEmitente}});
    if (entidade.IsEmpty()) {
        // Driven without its screen, the newest one stops here with the reason, for the caller to record.
        if (Estado.ImportacaoSemTela)
            Raise("Entidade não cadastrada");
        MessageDlg("Entidade não cadastrada", Msg::Information, Answers::Ok, "Importação XML");
        return false;
    }
    // The code found replaces codigo_fornecedor, which is also a parameter of the query above, so
    // a later load on the same object searches with this code unless the caller resets it.
    codFornec = codigo_fornecedor = codFornecNf = entidade["CODIGO_FORNECEDOR"].AsFloat();
    IdEntidade = entidade["ID_ENTIDADE"].AsFloat();
    UF = entidade["UF"].AsString();
    RazaoSocialFornecedor = entidade["NOME"].AsString();
    NaturezaEstabelecimento = int(entidade["NATUREZA_ESTABELECIMENTO"].AsInteger());
    EnquadramentoCliente = int(entidade["ENQUADRAMENTO_CLIENTE"].AsInteger());
    EnquadramentoFornecedor = int(entidade["ENQUADRAMENTO_FORNECEDOR"].AsInteger());
    NaturezaEstabelecimentoDescricao = Descricao(Naturezas, NaturezaEstabelecimento);
    EnquadramentoClienteDescricao = Descricao(Enquadramentos, EnquadramentoCliente);
    EnquadramentoFornecedorDescricao = Descricao(Enquadramentos, EnquadramentoFornecedor);
    return true;
}

// The weights, volume, plate and state are reset before the kind is tested, so a CT-e or a note
// without volumes does not show those of an earlier document.
void ImportacaoXml::CarregaTransporte()
{
    PesoBruto = EspVol = PesoLiquido = "0";
    PlacaTransporte.clear();
    UFTransportadora.clear();
    if (Estado.TipoDocumento == "CTe")
        return;
    ModalidadeFrete.clear();
    ComNFe([this](const auto& doc) {
        const auto transp = doc.Get_NFe().Get_infNFe().Get_transp();
        ModalidadeFrete = transp.ChildText("modFrete");
        // The last volume is the one that stays.
        for (const auto& vol : transp.Get_vol()) {
            PesoBruto = vol.Get_pesoB();
            EspVol = vol.Get_esp();
            PesoLiquido = vol.Get_pesoL();
        }
        PlacaTransporte = transp.Get_veicTransp().Get_placa();
        UFTransportadora = transp.Get_transporta().Get_UF();
    });
}

// Offers the supplier's open advances to the user. A single one is added after a yes, several go
// to the selection, and none, or a no, leaves the titles empty so that the instalments keep their
// full value.
void ImportacaoXml::CarregaAdiantamentos()
{
    LimpaClausulaIn(1);
    Q_Titulo_Adiantamento.Reopen({{"CGC_FORNECEDOR", CNPJEmitente}, {"CODIGO_EMPRESA", CodigoEmpresa}});
    const int abertos = Q_Titulo_Adiantamento.RecordCount();
    if (abertos == 1) {
        if (!Confirm("Foi localizado um título de adiantamento lançado para esse fornecedor. Deseja adicionar esse "
                     "título na Nota Entrada?"))
            return;
        TQuery& t = Q_Titulo_Adiantamento;
        const double aberto = t["VALOR_ABERTO"].AsFloat();
        // The advance is used up to the note's total: 800 open against a note of 500 enters as
        // 500. Adiantamento = 1 is what SomaTitulosAdiantamento looks for.
        RxMTitulos.AppendRecord({{"Valor", aberto > nValotTotalNF ? nValotTotalNF : aberto},
                                 {"NumeroDuplicata", t["NUMERO_TITULO"].Value()},
                                 {"DataVencimento", t["DATA_VENCIMENTO"].Value()},
                                 {"Fornecedor", codFornec},
                                 {"RazaoSocial", RazaoSocialFornecedor},
                                 {"Sequencial", t["SEQUENCIAL_TITULO_PAGAR"].Value()},
                                 {"SequencialTitulo", t["SEQUENCIAL_TITULO_PAGAR"].Value()},
                                 {"Aprovado", t["SITUACAO_APROVACAO"].Value()},
                                 {"Adiantamento", 1}});
    } else if (abertos > 1 && Confirm("Foram localizados adiantamentos lançados para esse fornecedor. Deseja "
                                      "selecionar os títulos para adicionar na Nota Entrada?")) {
        EscolheAdiantamentos();
    }
}

// Reads the rows and not the query, so it counts what was really accepted. CarregaDadosNotaFiscal
// calls it before the instalments are added.
double ImportacaoXml::SomaTitulosAdiantamento()
{
    double soma = 0;
    for (TDataSet& titulo : RxMTitulos)
        if (titulo["Adiantamento"].AsInteger() == 1)
            soma += titulo["Valor"].AsFloat();
    return soma;
}

// Appends one instalment for the current supplier, so CarregaFornecedor must have run. A due date
// that cannot be read becomes Null and the title is still added, as it is with a Null value.
void ImportacaoXml::AdicionaTitulo(const Variant& valor, const QString& numero, const QString& vencimento)
{
    const auto data = TryStrToDateTime(vencimento);
    RxMTitulos.AppendRecord({{"Valor", valor},
                             {"NumeroDuplicata", numero},
                             {"DataVencimento", data ? Variant(*data) : Variant()},
                             {"Fornecedor", codFornec},
                             {"RazaoSocial", RazaoSocialFornecedor},
                             {"Sequencial", NumeroTitulo++},
                             {"Aprovado", 0}});
}

// Makes one title for each dup element, and none when the note has no billing group. With
// instalments of 300 and 300 and advances of 400 the titles are 0 and 200.
void ImportacaoXml::CarregaTitulosNFe(double adiantamentos)
{
    // The instalments are read by name, whatever the layout's binding calls them.
    XmlNode cobr;
    ComNFe([&](const auto& doc) { cobr = doc.Get_NFe().Get_infNFe().Get_cobr().DOMNode(); });
    std::vector<XmlNode> dups;
    if (cobr)
        for (const XmlNode& no : cobr.Children())
            if (no.LocalName() == "dup")
                dups.push_back(no);
    // The values are collected first because the advances run across the whole list. They stay in
    // step with dups, one entry each, which the index in the last loop relies on.
    std::vector<Variant> valores;
    for (const XmlNode& dup : dups) {
        const QString valor = TextoXml(dup, "vDup");
        // A missing value is kept as Null and not 0, so that DescontaAdiantamentos can skip it.
        valores.push_back(valor.isEmpty() ? Variant() : Variant(NumeroXml(valor)));
    }
    DescontaAdiantamentos(valores, adiantamentos);
    size_t i = 0;
    for (const XmlNode& dup : dups)
        AdicionaTitulo(valores[i++], TextoXml(dup, "nDup"), DataXml(TextoXml(dup, "dVenc")));
}

// Without a fat element there is nothing to bill and no title is made. The titles made here carry
// the number and emission date of the CT-e itself.
void ImportacaoXml::CarregaTitulosCTe(double adiantamentos)
{
    const auto infCte = InfCte();
    const XmlNode cobr = InfCTeNorm().Get_cobr().DOMNode();
    const XmlNode fat = cobr.Child("fat");
    if (!fat)
        return;
    // The invoice and what follows it: each is worth its original value, or its instalment's, or the service's.
    const QString prestacao = infCte.Get_vPrest().Get_vTPrest();
    std::vector<Variant> valores;
    bool seguinte = false;
    for (const XmlNode& no : cobr.Children()) {
        // Turns true at the fat element and stays so, which skips whatever stands before it in the
        // group.
        seguinte = seguinte || no == fat;
        if (!seguinte)
            continue;
        QString valor = TextoXml(no, "vOrig");
        if (valor.isEmpty())
            valor = TextoXml(no, "vDup");
        if (valor.isEmpty())
            valor = prestacao;
        valores.push_back(NumeroXml(valor));
    }
    DescontaAdiantamentos(valores, adiantamentos);
    for (const Variant& valor : valores)
        AdicionaTitulo(valor, NumeroNota, DataEmissao);
}

// Gathers the keys first and then looks each one up, so notes and a complemented CT-e get the same
// treatment. It reads DocXMLCTe directly and so fits the screens that use that binding;
// CarregaDadosNotaFiscal calls it for the newest one.
void ImportacaoXml::CarregaDocumentosReferenciados()
{
    RxMemoryDocRelacionados.EmptyTable();
    const auto infCte = DocXMLCTe.Get_CTe().Get_infCte();
    std::vector<std::pair<QString, QString>> chaves;
    for (const auto& infNFe : infCte.Get_infCTeNorm().Get_infDoc().Get_infNFe())
        chaves.push_back({infNFe.Get_chave(), "NFe"});
    // A complementary CT-e names the key of the CT-e it completes, which joins the list as one
    // more document.
    const XmlNode comp = infCte.DOMNode().Child("infCteComp");
    if (comp)
        chaves.push_back({TextoXml(comp, "chCTe"), "CTe"});
    for (const auto& [chave, especie] : chaves) {
        const auto nota =
            CriaQuery(sql::Q_BuscaNotaEntradaSaida, {{"CHAVE", chave}, {"CODIGO_EMPRESA", CodigoEmpresa}});
        // A key that is not in the books still gets a row, flagged by NotaNaoEncontrada and filled
        // from the key itself. Counting from 0, the model is at 20, the series at 22 and the
        // number at 25, so "55" "001" "000012345" gives model 55, series 001 and note 12345. A
        // number that cannot be read becomes 0.
        if (!nota.IsEmpty())
            RxMemoryDocRelacionados.AppendRecord({{"chaveacesso", chave},
                                                  {"DataEmissao", nota["DATA_EMISSAO"].AsString()},
                                                  {"serie", nota["SERIE"].Value()},
                                                  {"Nota", nota["NOTA"].Value()},
                                                  {"Mod", nota["MODELO"].Value()},
                                                  {"Valor", nota["VALOR_TOTAL"].AsString()},
                                                  {"especie", nota["ESPECIE"].Value()},
                                                  {"sequencial_nota", nota["SEQUENCIAL_NOTA"].Value()},
                                                  {"tipo_doc", nota["TIPO_DOC"].Value()},
                                                  {"situacao", nota["SITUACAO"].Value()},
                                                  {"NotaNaoEncontrada", 0}});
        else
            RxMemoryDocRelacionados.AppendRecord({{"chaveacesso", chave},
                                                  {"NotaNaoEncontrada", 1},
                                                  {"serie", chave.mid(22, 3)},
                                                  {"Nota", StrToFloatDef(chave.mid(25, 9), 0)},
                                                  {"Mod", chave.mid(20, 2)},
                                                  {"especie", especie},
                                                  {"tipo_doc", "Não Encon."},
                                                  {"sequencial_nota", 0}});
    }
}

// The form for the older screens, which takes paper notes from the XML alone and looks up just the
// electronic ones. Its rows do not set NotaNaoEncontrada, sequencial_nota or tipo_doc, so code
// that reads those columns must not expect them here.
void ImportacaoXml::CarregaDocumentosReferenciadosAntigos()
{
    RxMemoryDocRelacionados.EmptyTable();
    // Read by name: the CT-e 1.04 has no such group.
    const XmlNode norm = InfCTeNorm().DOMNode();
    // When either group is missing doc is a null node, and both loops below then add nothing.
    const XmlNode doc = norm ? norm.Child("infDoc") : XmlNode();
    // Paper notes first: their kind follows their model.
    if (doc)
        for (const XmlNode& nf : doc.Children()) {
            if (nf.LocalName() != "infNF")
                continue;
            // Models 01 and 1 give "NF", 04 and 4 give "NFP", and any other leaves the species
            // empty.
            const QString modelo = TextoXml(nf, "mod");
            RxMemoryDocRelacionados.AppendRecord({{"chaveacesso", QString()},
                                                  {"DataEmissao", DataXml(TextoXml(nf, "dEmi"))},
                                                  {"serie", TextoXml(nf, "serie")},
                                                  {"Nota", StrToFloatDef(TextoXml(nf, "nDoc"), 0)},
                                                  {"Mod", modelo},
                                                  {"Valor", TextoXml(nf, "vNF")},
                                                  {"especie", IsOneOf(modelo, {"01", "1"})   ? "NF"
                                                              : IsOneOf(modelo, {"04", "4"}) ? "NFP"
                                                                                             : ""}});
        }
    for (const XmlNode& infNFe : doc ? doc.Children() : std::vector<XmlNode>()) {
        if (infNFe.LocalName() != "infNFe")
            continue;
        const QString chave = TextoXml(infNFe, "chave");
        // An electronic note that is not found keeps its row with the key, and its date, series
        // and number stay empty.
        const auto nota = CriaQuery(sql::Q_BuscaNfe, {{"CHAVE_ACESSO", chave}, {"CODIGO_EMPRESA", CodigoEmpresa}});
        RxMemoryDocRelacionados.AppendRecord(
            {{"chaveacesso", chave},
             {"DataEmissao", nota.IsEmpty() ? QString() : nota["DATA_EMISSAO"].AsString()},
             {"serie", nota.IsEmpty() ? Variant() : nota["SERIE"].Value()},
             {"Nota", nota.IsEmpty() ? Variant() : nota["NUMERO_DOCUMENTO"].Value()},
             {"especie", "NFe"},
             {"Mod", "NFe"}});
    }
}
