/*
 * Turns the XML of one or more NF-e into the linked report data sets that a DANFE is printed from.
 * The constructor fixes the manual version, and with it which optional sets exist, then declares
 * the fields and links details to the note by "nNF" or to the item by "Item". PopulaDataSet drives
 * a run: it empties the sets, cleans, wraps and checks Xml, then loads the notes in turn. The
 * loaders share the current note's text in xmlNF and the current row of Dados, so their order
 * matters: "nNF" must be set before the detail rows copy it, and the plate search cuts text out of
 * xmlNF that later loaders read.
 */
#include "componentes/nfe/danfe/KitNFeDanfeDados.h"
#include "componentes/nfe/danfe/KitNFeDanfeLeitura.h"

#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/NFeException.h"
#include "componentes/nfe/NFeUtils.h"
#include "platform/core/Text.h"

using namespace danfe;

namespace {

// clang-format off
const char* const CamposDados[] = {
    "CodBarra", "CodBarraDadosNFe", "NatOper", "Serie", "DtEmissao", "DtSaida", "nNF", "nTpNF", "tpEmis",
    "EmitNome", "EmitCNPJ", "EmitIE", "EmitIEST", "EmitLogradouro", "EmitEnd", "EmitNumero", "EmitBairro", "EmitMun",
    "EmitUF", "EmitCep", "EmitIM", "EmitFone", "EmitPais", "EmitFantasia", "EmitCRT", "LogotipoEmitente",
    "DestNome", "DestCNPJ", "DestIE", "DestIndIE", "DestLogradouro", "DestEnd", "DestNumero", "DestBairro", "DestMun",
    "DestUF", "DestCep", "DestFoneFax", "DestPais", "DestEmail",
    "BaseCalcIcms", "ValorIcms", "BaseCalcIcmsSubs", "ValorIcmsSubs", "ValorIcmsDeson", "ValorFCP", "ValorFCPST",
    "ValorFCPSTRet", "ValorTotProd", "ValorFrete", "ValorSeguro", "Desconto", "OutrasDesp", "ValorIPI", "ValorIPIDevol",
    "ValorII", "ValorTotNota", "BaseCalcISSQN", "ValorTotServ", "ValorTotISSQN", "ValorTotCOFINS", "ValorTotPIS",
    "ValorTotTrib", "vISSRet",
    "TraModFrete", "TraCNPJ", "TraNome", "TraIE", "TraEnd", "TraMun", "TraUF", "TraDescMod",
    "VeiCodigoANTT", "VeiPlaca", "VeiUF",
    "VolQuantidade", "VolEspecie", "VolMarca", "VolNumeracao", "VolPesoBruto", "VolPesoLiquido",
    "ContinuaObsContribuinte", "ObsContribuinte", "nProt", "dhRecbto", "nProtEpec", "FraseHomologacao",
    "FraseContingencia", "DestComplemento", "EmitComplemento", "IdentCampo", "ContCampo",
    "EntCNPJ", "EntEnd", "EntNumero", "EntComplemento", "EntBairro", "EntMun", "EntUF",
    "JustContingencia", "dhContingencia", "hSaida", "indPag", "imprimirDuplicata",
    "vICMSUFDest", "vFCPUFDest", "vICMSUFRemet", "TarjaCancelada",
    "vRetPIS", "vRetCOFINS", "vRetCSLL", "vBCIRRF", "vIRRF", "vBCRetPrev", "vRetPrev",
    "vTroco", "imprimirLocalRetiradaEntrega", "xMsg", "ConfigTextoRodapeEsq", "ConfigTextoRodapeDir", "TarjaDenegada",
    "cNF", "TotalItemBCalcIcms", "TotalItemBCalcPIS", "TotalItemBCalcCOFINS", "TotalItemBCalcIcmsST",
    "TotalItemBcalcFCP", "TotalItemBcalcFCPST", "TotalItemBcalcFCPSTRet", "TotalItemVBcEfet", "TotalItemVBCSTRet",
    "TotalItemIIvBC", "EmailEmitente", "ImprimirFrenteVerso", "ImprimirVlrTotalDanfeSimplific",
    "ExibirAcrescimoEDesconto",
};

/// The fields marked true exist from manual 6.0 on.
const std::pair<const char*, bool> CamposItens[] = {
    {"nNF", false}, {"Item", false}, {"ItemCodigo", false}, {"ItemEAN", false}, {"ItemNCM", false},
    {"ItemCEST", false}, {"ItemDescricao", false}, {"ItemCST", false}, {"ItemORIG", false}, {"ItemCFOP", false},
    {"ItemUnidade", false}, {"ItemQuantidade", false}, {"ItemVUnit", false}, {"ItemUnidadeTributada", false},
    {"ItemQuantidadeTributada", false}, {"ItemVUnitTributado", false}, {"ItemVTotal", false},
    {"ItemEANTributada", false}, {"ItemBCalcIcms", false}, {"ItemVIcms", false}, {"ItemVIPI", false},
    {"ItemPDevol", false}, {"ItemVIPIDevol", false}, {"ItemAliqIcms", false}, {"ItemAliqIPI", false},
    {"ItemObs", false}, {"ItemNLote", false}, {"ItemQLote", false}, {"ItemDFab", false}, {"ItemDVal", false},
    {"ItemVPMC", false}, {"ItemCProdANVISA", true}, {"ItemClEnq", false}, {"ItemCNPJProd", false},
    {"ItemCSelo", false}, {"ItemQCelo", false}, {"ItemCEnq", false},
    {"ItemVPIS", false}, {"ItemBCalcPIS", false}, {"ItemAliqPIS", false}, {"ItemCSTPIS", false},
    {"ItemQBCProdPIS", false}, {"ItemVAliqProdPIS", false},
    {"ItemVCOFINS", false}, {"ItemBCalcCOFINS", false}, {"ItemAliqCOFINS", false}, {"ItemCSTCOFINS", false},
    {"ItemQBCProdCOFINS", false}, {"ItemVAliqProdCOFINS", false},
    {"ItemBCalcIcmsST", false}, {"ItemAliqIcmsST", false}, {"ItemVIcmsST", false}, {"ItemVDesc", false},
    {"ItemVSeg", false}, {"ItemVFrete", false}, {"ItemVOutro", false}, {"ItemVTotTrib", false}, {"ItemNFCI", false},
    {"ItemPedido", false}, {"ItemIIVBC", false}, {"ItemIIvIOF", false}, {"ItemIIvDespAdu", false},
    {"ItemIIvII", false}, {"ItemEX_TIPI", false}, {"ItemNumeroPed", false}, {"ItemPercMargemValorAdiICMSST", false},
    {"ItemVIcmsDesonerado", false}, {"ItemMotivoDesoneracaoICMS", false},
    {"ItemBcalcFCP", true}, {"ItemAliqFCP", true}, {"ItemVFCP", true},
    {"ItemPRedBcEfet", true}, {"ItemVBcEfet", true}, {"ItemPImcsEfet", true}, {"ItemVIcmsEfet", true},
    {"ItemBcalcFCPST", true}, {"ItemAliqFCPST", true}, {"ItemVFCPST", true},
    {"ItemBcalcFCPSTRet", true}, {"ItemAliqFCPSTRet", true}, {"ItemVFCPSTRet", true},
    {"ItemAliqSuport", true}, {"ItemXMotivoIsencao", true}, {"ItemVBCSTRet", true}, {"ItemVICMSSubstituto", true},
    {"ItemCBarra", false}, {"ItemCBarraTributada", false}, {"ItemPCredSN", true}, {"ItemVCredICMSSN", true},
};

// The order counts: CarregarLocal fills the first two by hand and takes the rest with mid(2),
// using each name both as field and as XML tag. A new entry belongs after "CnpjCpf" and must be
// spelled like its tag.
const QStringList CamposLocal = {"nNF", "CnpjCpf", "xNome", "xLgr", "nro", "xCpl", "xBairro", "cMun", "xMun", "UF",
                                 "CEP", "cPais", "xPais", "fone", "email", "IE"};
// The link field "Item" is not in this list; DefinirCampos puts it in front.
const QStringList CamposVeiculo = {"tpOp", "chassi", "cCor", "xCor", "pot", "pesoL", "pesoB", "nSerie", "tpComb",
    "nMotor", "CMT", "dist", "RENAVAM", "anoMod", "anoFab", "tpPint", "tpVeic", "espVeic", "VIN", "condVeic", "cMod",
    "cilin", "lota", "cCorDENATRAN"};
// clang-format on

void Definir(TKitReportDataSet& set, const QStringList& campos)
{
    // Clearing first lets a set be defined again without its fields being added twice.
    set.ClearFields();
    for (const QString& campo : campos)
        set.AddField(campo);
}

QString SimNao(bool valor)
{
    return valor ? "1" : "0";
}

// Tells the layouts that carry date and time in one tag (dhEmi, dhSaiEnt) from the older ones with
// dEmi, dSaiEnt and a separate hSaiEnt. It is a plain text search for the attribute in double
// quotes, wherever in the text it stands.
bool VersaoComDataHora(const QString& xml)
{
    return xml.contains("versao=\"3.10\"", Qt::CaseInsensitive) || xml.contains("versao=\"4.00\"", Qt::CaseInsensitive);
}

} // namespace

// The version decides which of the optional sets are allocated; the others stay null for the life
// of the object. Code that touches DadosPagamento, DadosDeclaracoesImportacao or
// DadosLotesRastreabilidade therefore has to test V60() first, and DadosLotesMedicamento exists
// only when that test fails.
TKitNFeDanfeDados::TKitNFeDanfeDados(TVersaoManual versao) : versao(versao)
{
    if (V60()) {
        DadosLotesRastreabilidade = std::make_unique<TKitReportDataSet>("DadosLotesRastreabilidade");
        DadosPagamento = std::make_unique<TKitReportDataSet>("DadosPagamento");
        DadosDeclaracoesImportacao = std::make_unique<TKitReportDataSet>("DadosDeclaracoesImportacao");
    } else {
        DadosLotesMedicamento = std::make_unique<TKitReportDataSet>("DadosLotesMedicamento");
    }
    // Comes after the allocations above, because it dereferences the optional sets of the chosen
    // version.
    DefinirCampos();

    // The order of the links is the order of the details in the report data.
    Volumes.LinkTo(Dados, "nNF");
    for (TKitReportDataSet* referencia :
         {&DadosNFeReferenciada, &DadosNF1AReferenciada, &DadosNFProdutorRuralReferenciada,
          &DadosCupomFiscalReferenciado, &DadosCTeReferenciado})
        referencia->LinkTo(Dados, "nNF");
    DadosItens.LinkTo(Dados, "nNF");
    DadosCobranca.LinkTo(Dados, "nNF");
    DadosFatura.LinkTo(Dados, "nNF");
    if (V60())
        DadosPagamento->LinkTo(Dados, "nNF");
    DadosLocalRetirada.LinkTo(Dados, "nNF");
    DadosLocalEntrega.LinkTo(Dados, "nNF");
    DadosObsCont.LinkTo(Dados, "nNF");
    // Lots, new vehicles and import declarations are details of an item and not of the note, hence
    // the link to DadosItens by "Item".
    Lotes().LinkTo(DadosItens, "Item");
    DadosVeiculosNovos.LinkTo(DadosItens, "Item");
    if (V60())
        DadosDeclaracoesImportacao->LinkTo(DadosItens, "Item");
}

TKitNFeDanfeDados::~TKitNFeDanfeDados() = default;

// Declares the fields of all the sets, Volumes included. The same V60() test as in the constructor
// picks the optional sets, so the two must change together.
void TKitNFeDanfeDados::DefinirCampos()
{
    Dados.ClearFields();
    // The test is by part of the name, so "ContinuaObsContribuinte" gets the large text type and
    // the length of 8000 as well as "ObsContribuinte".
    for (const char* campo : CamposDados)
        if (QString(campo).contains("ObsContribuinte"))
            Dados.AddField(campo, 8000, TKitReportDataSet::LargeText);
        else
            Dados.AddField(campo);
    DadosItens.ClearFields();
    // An item field marked true is left undeclared for an older manual: "ItemVFCP" then does not
    // exist, while "ItemVPIS" does. "ItemObs" is the one item field of large text, with 500
    // instead of 255.
    for (const auto& [campo, de60] : CamposItens)
        if (V60() || !de60)
            DadosItens.AddField(campo, QString(campo) == "ItemObs" ? 500 : 255,
                                QString(campo) == "ItemObs" ? TKitReportDataSet::LargeText : TKitReportDataSet::Text);

    Definir(Volumes,
            {"nNF", "VolQuantidade", "VolEspecie", "VolMarca", "VolNumeracao", "VolPesoBruto", "VolPesoLiquido"});
    Definir(DadosCobranca, {"nNF", "NumDuplicata", "DtVencimento", "ValorDuplicata", "Handle_Duplicata"});
    Definir(DadosFatura, {"nNF", "NumeroFatura", "valorOriginalFatura", "ValorDesconto", "ValorLiquido"});
    if (V60()) {
        Definir(*DadosLotesRastreabilidade, {"Item", "nLote", "qLote", "dFab", "dVal", "cAgreg"});
        Definir(*DadosPagamento, {"nNF", "indPag", "tPag", "xPag", "vPag", "tpIntegra", "CNPJ", "tBand", "cAut"});
        Definir(*DadosDeclaracoesImportacao,
                {"Item", "nDI", "dDI", "xLocDesemb", "UFDesemb", "dDesemb", "tpViaTransp", "vAFRMM", "tpIntermedio",
                 "CNPJ", "UFTerceiro", "cExportador", "nAdicao", "nSeqAdic", "cFabricante", "vDescDI", "nDraw"});
    } else {
        // The older lot set carries the price field vPMC and no cAgreg; the newer one above has it
        // the other way round.
        Definir(*DadosLotesMedicamento, {"Item", "nLote", "qLote", "dFab", "dVal", "vPMC"});
    }
    Definir(DadosVeiculosNovos, QStringList{"Item"} + CamposVeiculo);
    Definir(DadosNFeReferenciada, {"nNF", "ChaveNFeRef", "ChaveNFeSigRef"});
    Definir(DadosNF1AReferenciada,
            {"nNF", "UFNF1ARef", "AnoMesNF1ARef", "ModeloNF1ARef", "SerieNF1ARef", "NumeroNF1ARef", "CNPJNF1ARef"});
    Definir(DadosNFProdutorRuralReferenciada,
            {"nNF", "UFNFProdutorRef", "AnoMesNFProdutorRef", "ModeloNFProdutorRef", "SerieNFProdutorRef",
             "NumeroNFProdutorRef", "IENFProdutorRef", "CNPJNFProdutorRef"});
    Definir(DadosCupomFiscalReferenciado,
            {"nNF", "NumeroECFCupomFiscalRef", "NumeroCOOCupomFiscalRef", "ModeloCupomFiscalRef"});
    Definir(DadosCTeReferenciado, {"nNF", "ChaveCTeRef"});
    Definir(DadosLocalRetirada, CamposLocal);
    Definir(DadosLocalEntrega, CamposLocal);
    Definir(DadosObsCont, {"nNF", "xCampo", "xTexto"});
}

QList<TKitReportDataSet*> TKitNFeDanfeDados::DataSources()
{
    QList<TKitReportDataSet*> lista{&Dados,
                                    &DadosItens,
                                    &DadosCobranca,
                                    &DadosFatura,
                                    &Lotes(),
                                    &DadosVeiculosNovos,
                                    &DadosNFeReferenciada,
                                    &DadosNF1AReferenciada,
                                    &DadosNFProdutorRuralReferenciada,
                                    &DadosCupomFiscalReferenciado,
                                    &DadosCTeReferenciado};
    if (V60())
        lista << DadosPagamento.get() << DadosDeclaracoesImportacao.get();
    return lista << &DadosLocalRetirada << &DadosLocalEntrega << &DadosObsCont;
}

QList<TKitReportDataSet*> TKitNFeDanfeDados::TodosOsDataSets()
{
    return DataSources() << &Volumes;
}

// Finds a set by name in any letter case, Volumes included. The answer is null for an unknown
// name, and also for a set that belongs to the other manual version, so the caller has to test it.
TKitReportDataSet* TKitNFeDanfeDados::DataSet(const QString& nome)
{
    for (TKitReportDataSet* set : TodosOsDataSets())
        if (set->Name().compare(nome, Qt::CaseInsensitive) == 0)
            return set;
    return nullptr;
}

// Makes the object ready for another document. Assigning through the base class resets just the
// settings inherited from it to their defaults; the manual version is a member of this class and
// stays.
void TKitNFeDanfeDados::Recomecar()
{
    static_cast<TKitNFeDanfeAjustes&>(*this) = {};
    LimparDataSets();
    xmlNF.clear();
    somas.clear();
}

// Runs at the start of PopulaDataSet too, so that a second run does not add its rows to those of
// the first.
void TKitNFeDanfeDados::LimparDataSets()
{
    for (TKitReportDataSet* set : TodosOsDataSets())
        set->EmptyDataSet();
}

// Turns an XML amount into Brazilian display text: "1234567.89" becomes "1.234.567,89". The
// decimals are neither rounded nor filled up, so "12.5" becomes "12,5", and "1234" comes back
// unchanged.
QString TKitNFeDanfeDados::FormatarValor(const QString& valor)
{
    static const QString Zero = "0,00";
    // An absent amount and a zero one look the same after this. A caller that wants a blank for an
    // absent amount must look for the tag first, as CarregarVolumes does for the weights.
    if (valor.isEmpty())
        return Zero;
    // A text without a point is no XML amount with decimals, and is shown as it stands. Otherwise every point becomes
    // a comma; the whole part before the first of them gets a point before each three figures from its right, a sign
    // counting as a figure. Written in one pass, as each item has dozens of amounts.
    if (!valor.contains(u'.'))
        return valor;
    const QChar* const letras = valor.constData();
    // The test above guarantees a point in the text, so the search finds something and the index
    // lies inside it.
    const qsizetype virgula =
        std::find_if(letras, letras + valor.size(), [](QChar letra) { return letra == u'.' || letra == u','; }) -
        letras;
    QString texto;
    // One extra letter for each three figures is the most that the loop can add: seven whole
    // figures need two points.
    texto.reserve(valor.size() + virgula / 3);
    for (qsizetype i = 0; i < virgula; ++i) {
        // What counts is the number of figures still to come. For "123456.00" virgula is 6, so a
        // point goes in at i = 3; i = 0 would match as well, and the first condition keeps a point
        // off the front.
        if (i > 0 && (virgula - i) % 3 == 0)
            texto += u'.';
        texto += letras[i];
    }
    for (qsizetype i = virgula; i < valor.size(); ++i)
        texto += letras[i] == u'.' ? QChar(u',') : letras[i];
    return texto;
}

// Rebuilds the element from its content, so attributes of the opening tag are not kept. A tag
// without content gives an empty pair of tags and not an empty text, which is what
// CarregarVeiculoTransporte compares with.
QString TKitNFeDanfeDados::ExtrairGrupoTag(const QString& tag, const QString& texto, bool comDelimitador) const
{
    return Agrupar(tag, ExtrairValorTag(tag, texto), comDelimitador);
}

QString TKitNFeDanfeDados::Agrupar(const QString& tag, const QString& conteudo, bool comDelimitador) const
{
    QString grupo = '<' + tag + '>' + conteudo + "</" + tag + '>';
    // The test for an empty delimiter is needed because QString::replace with an empty search text
    // inserts the replacement around every letter. The replacement comes before Unescape, so that
    // the references put in here go through it as well.
    if (comDelimitador && !LineDelimiter.isEmpty())
        grupo.replace(LineDelimiter, "&#xD;");
    return TKitGovUtils::Unescape(grupo);
}

// The run

namespace {

/// Where the next "<?" starts from there, -1 for nowhere. A "?" is rare in a note, and a search for one letter quick.
qsizetype InicioDeInstrucao(const QString& xml, qsizetype desde)
{
    // Starting one letter further on still finds a "<?" that begins exactly at `desde`, since the
    // search is for its second letter. It also keeps `at - 1` from going below zero.
    for (qsizetype at = xml.indexOf(u'?', desde + 1); at >= 0; at = xml.indexOf(u'?', at + 1))
        if (xml[at - 1] == u'<')
            return at - 1;
    return -1;
}

/// Every copy of a processing instruction, in any letter case, goes. Only a "<?" can start one, and no other letter
/// folds to those two.
void RemoverCopias(QString& xml, const QString& instrucao)
{
    // Holds the stretches that are kept, while `copiado` marks the first letter not yet copied or
    // dropped. For the instruction "<?x?>" in "<?x?><a/><?X?>", the match at 0 moves copiado to 5,
    // the one at 9 copies "<a/>" and moves it to 14, and "<a/>" is left.
    QString restante;
    qsizetype copiado = 0;
    for (qsizetype at = InicioDeInstrucao(xml, 0); at >= 0; at = InicioDeInstrucao(xml, at)) {
        if (!QStringView(xml).sliced(at).startsWith(instrucao, Qt::CaseInsensitive)) {
            // Another instruction stands here. Stepping one letter on is enough to get past its
            // "<?", and its text stays part of the stretch to be copied.
            ++at;
            continue;
        }
        // Reserved at the first match, so a text without one costs no allocation.
        if (restante.isNull())
            restante.reserve(xml.size());
        restante += QStringView(xml).sliced(copiado, at - copiado);
        // The search goes on right behind the removed copy, which also catches a second copy that
        // follows directly.
        at += instrucao.size();
        copiado = at;
    }
    // A match leaves copiado above zero, so zero means that nothing was found and xml stays
    // untouched.
    if (copiado > 0) {
        restante += QStringView(xml).sliced(copiado);
        xml = restante;
    }
}

} // namespace

// Fills all the sets from Xml and changes Xml on the way: afterwards it has lost its processing
// instructions and stands inside "<root>". An invalid text or a refused note raises before any row
// is added, but after the old rows are gone.
void TKitNFeDanfeDados::PopulaDataSet()
{
    LimparDataSets();
    // Each processing instruction goes, with every copy of its text.
    for (qsizetype inicio = InicioDeInstrucao(Xml, 0); inicio >= 0; inicio = InicioDeInstrucao(Xml, 0)) {
        // The search begins behind the "<?" so that the "?" of "<?>" is not taken for the end as
        // well. An instruction without an end stops the loop and is left for the validity check
        // below.
        const qsizetype fim = Xml.indexOf(u"?>", inicio + 2);
        if (fim < 0)
            break;
        // Each round removes at least the instruction just found, so the loop comes to an end.
        RemoverCopias(Xml, Xml.mid(inicio, fim + 2 - inicio));
    }
    // Several notes in a row, or a note beside its events, have no common root, and the wrapper
    // makes one document of them. It has to follow the removal above, because an XML declaration
    // is not allowed anywhere but at the very start.
    Xml = "<root>" + Xml + "</root>";
    if (!TKitGovUtils::IsValidXml(Xml))
        throw EKitNFeExportarPreverDanfeException("XML para exportação do Danfe inválido.", DiretorioLogErro);
    // Without the business rules this is a preview: nothing is checked for authorisation,
    // ObterXmlNota takes the bare note, and each row is marked below as having no fiscal value.
    if (ValidarRegrasNegocio)
        ValidarNotas();

    const QStringList notas = ExtrairElementos("infNFe", Xml);
    // Notes and their nfeProc are paired by position, so the two lists have to run in the same
    // order.
    const QStringList notasProc = ExtrairElementos("nfeProc", Xml);
    for (qsizetype indice = 0; indice < notas.size(); ++indice) {
        xmlNF = ObterXmlNota(notasProc, notas, static_cast<int>(indice));
        // The row opened here stays open until the Post below. The loaders in between write to it,
        // and those that add detail rows read its "nNF" back.
        Dados.Append();
        CarregarEmitente();
        CarregarDestinatario();
        // Sets "nNF", which CarregarVolumes and the loaders after the Post copy into their rows as
        // the link to this note.
        CarregarIdentificacao();
        CarregarCodigoBarras();
        CarregarVolumes();
        CarregarResumoVolumes();
        // May cut a bracketed plate remark out of xmlNF, so the additional information loaded next
        // is read without it.
        CarregarVeiculoTransporte();
        CarregarInformacoesAdicionais();
        xmlNF = RemoverCDATA(xmlNF);
        CarregarEnderecoEntrega();
        CarregarTotais();
        CarregarTransporte();
        CarregarTotaisISSQN();
        CarregarRetencoes();
        CarregarTroco();
        // Has to come after CarregarIdentificacao, which may have put the test environment
        // sentence in the same field; for a preview this one replaces it.
        if (!ValidarRegrasNegocio)
            Dados.Set("FraseHomologacao", "PREVISÃO DE DANFE. SEM VALOR FISCAL");
        // This flag is written as "T" or "F", unlike the ones that go through SimNao as "1" or
        // "0".
        Dados.Set("ExibirAcrescimoEDesconto", ExibirAcrescimoEDesconto ? "T" : "F");
        // The key was stored by CarregarCodigoBarras. The whole Xml is passed, not xmlNF, since a
        // cancellation event stands beside the note and not in it.
        if (ImprimirTarjaCancelada && NFeIsCancelado(Dados["CodBarra"], Xml))
            Dados.Set("TarjaCancelada", "CANCELADA");
        if (ImprimirTarjaDenegada)
            Dados.Set("TarjaDenegada", "NFe SEM VALOR FISCAL\r\n" + Valor("xMotivo", xmlNF));
        // An empty setting writes nothing, so a value already in the field stays.
        for (const auto& [campo, valor] : {std::pair{"ConfigTextoRodapeEsq", ConfigTextoRodapeEsq},
                                           {"ConfigTextoRodapeDir", ConfigTextoRodapeDir},
                                           {"EmailEmitente", EmailEmitente}})
            if (!valor.isEmpty())
                Dados.Set(campo, valor);
        // The items and the references are read from the note as it was extracted, so the removals
        // made in xmlNF do not reach them.
        CarregarItens(notas[indice]);
        Dados.Post();
        CarregarReferencias(notas[indice]);
        CarregarDuplicatas();
        CarregarFaturas();
        // DadosPagamento is null for older manuals.
        if (V60())
            CarregarPagamentos();
        CarregarLocal(DadosLocalRetirada, "retirada");
        CarregarLocal(DadosLocalEntrega, "entrega");
    }
}

// Does a full PopulaDataSet to get one field, so it replaces the rows of all the sets, changes Xml
// and raises whatever the validation raises. With several notes the answer is that of the last one
// loaded. Before manual 3.0 the field is not filled.
QString TKitNFeDanfeDados::CalcularCodigoBarrasContingencia()
{
    if (IsBlank(Xml))
        throw EKitNFeReportException("XML informado para o cálculo do código de barras está vazio.", DiretorioLogErro);
    PopulaDataSet();
    return Dados["CodBarraDadosNFe"];
}

// Reads the whole Xml and not the current note, so one emission type stands for the entire batch.
// Before manual 3.0 it is 1 without a look at the XML.
int TKitNFeDanfeDados::ObterTipoEmissao() const
{
    if (!Desde(vm30))
        return 1;
    // toInt gives 0 for a text that is no number, so the flag is what tells a missing or garbled
    // tpEmis from a real value.
    bool numero = false;
    const int tipo = ExtrairValorTag("tpEmis", Xml).toInt(&numero);
    if (!numero)
        throw EKitNFeReportException(
            QString("'%1' não é um tipo de emissão válido").arg(ExtrairValorTag("tpEmis", Xml)), DiretorioLogErro);
    return tipo;
}

namespace {

/// Where the next note's `infNFe` opens from `desde` on; the `infNFeSupl` beside a note is none.
qsizetype InicioDeNota(const QString& xml, qsizetype desde)
{
    for (qsizetype i = xml.indexOf(u"<infNFe", desde); i >= 0; i = xml.indexOf(u"<infNFe", i + 1)) {
        // Seven is the length of "<infNFe". For "<infNFeSupl>" the next letter is "S", so the
        // search goes on; "<infNFe Id=" and "<infNFe>" are accepted.
        const qsizetype depois = i + 7;
        if (depois < xml.size() && (xml[depois] == u'>' || xml[depois].isSpace()))
            return i;
    }
    return -1;
}

} // namespace

// Raises at the first note that may not be printed. Before manual 3.0 the word "Signature"
// somewhere in the XML is enough. From then on, for emission types 1 and 3, each note needs a
// protocol, an accepted status and a protocol number; the other types pass unchecked here.
void TKitNFeDanfeDados::ValidarNotas()
{
    if (!Desde(vm30)) {
        if (!Xml.contains("Signature"))
            throw EKitNFeReportException("A Nota não possui Assinatura", DiretorioLogErro);
        return;
    }
    if (const int tipo = ObterTipoEmissao(); tipo != 1 && tipo != 3)
        return;
    // From each note to the end of its protocol, never past the start of the next note: a note without its protocol
    // is not vouched for by the protocol of the note after it.
    for (qsizetype inicio = InicioDeNota(Xml, 0); inicio >= 0;) {
        // Searching from one letter on keeps the current note from being found again.
        const qsizetype proxima = InicioDeNota(Xml, inicio + 1);
        const qsizetype limite = proxima < 0 ? Xml.size() : proxima;
        const qsizetype fim = Xml.indexOf("</protNFe>", inicio);
        // The 10 is the length of "</protNFe>", so the stretch includes the closing tag. With this
        // note at 100, the next at 5000 and the first "</protNFe>" at 6000, the stretch stops at
        // 5000 and the check for "protNFe" refuses this note.
        const QStringView nota = fim < 0 || fim >= limite ? QStringView(Xml).sliced(inicio, limite - inicio)
                                                          : QStringView(Xml).sliced(inicio, fim + 10 - inicio);
        // Moved on before the checks, as `nota` has its own view and no longer needs the position.
        inicio = proxima;
        if (!nota.contains(u"protNFe"))
            throw EKitNFeReportException("O Xml não é válido para impressão em modo Normal / SCAN", DiretorioLogErro);
        // A note authorised late (150) is as authorised as one on time (100).
        if (const QString cStat = ExtrairValorTagNoTrecho("cStat", nota);
            !QStringList{"100", "150", "301", "302"}.contains(cStat))
            throw EKitNFeReportException("Danfe não autorizada para Impressão.", DiretorioLogErro);
        if (ExtrairValorTagNoTrecho("nProt", nota).isEmpty())
            throw EKitNFeReportException("Número de Protocolo não encontrado.", DiretorioLogErro);
    }
}

// Chooses the text that the loaders read as xmlNF: the nfeProc, which has the protocol in it, or
// the bare infNFe. QStringList::value gives an empty text for an index beyond the list instead of
// failing.
QString TKitNFeDanfeDados::ObterXmlNota(const QStringList& notasProc, const QStringList& notas, int indice)
{
    if (!ValidarRegrasNegocio)
        return notas.value(indice);
    const int tipo = ObterTipoEmissao();
    // The same four types are the ones whose protocol CarregarIdentificacao reads straight from
    // xmlNF, so both lists have to agree.
    if (tipo == 1 || tipo == 3 || tipo == 6 || tipo == 7)
        return notasProc.value(indice);
    if (tipo == 4 && Xml.contains("nProt")) {
        const QString nota = notasProc.value(indice);
        // Kept in members because CarregarIdentificacao takes the protocol of type 4 from there
        // and not from the note. This replaces a value set beforehand, and it must happen before
        // the loaders run.
        ProtocoloDPEC = ExtrairValorTag("nProt", nota);
        DataHoraDPEC = ExtrairValorTag("dhRecbto", nota);
        return nota;
    }
    return notas.value(indice);
}

// The header

void TKitNFeDanfeDados::CarregarEmitente()
{
    // Narrowed to the issuer's group first, as the recipient has tags of the same names, such as
    // xNome, CNPJ and UF.
    const QString emit = ExtrairValorTag("emit", xmlNF);
    const QString cpf = Valor("CPF", emit);
    // A CPF, when there is one, goes before the CNPJ.
    Dados.Set("EmitCNPJ", cpf.isEmpty() ? Valor("CNPJ", emit) : cpf);
    Dados.Set("EmitEnd", Valor("xLgr", emit) + ", " + Valor("nro", emit));
    for (const auto& [campo, tag] : {std::pair{"EmitNome", "xNome"},
                                     {"EmitFantasia", "xFant"},
                                     {"EmitIE", "IE"},
                                     {"EmitLogradouro", "xLgr"},
                                     {"EmitNumero", "nro"},
                                     {"EmitBairro", "xBairro"},
                                     {"EmitMun", "xMun"},
                                     {"EmitUF", "UF"},
                                     {"EmitCep", "CEP"},
                                     {"EmitPais", "xPais"},
                                     {"EmitIEST", "IEST"},
                                     {"EmitIM", "IM"},
                                     {"EmitFone", "fone"},
                                     {"EmitComplemento", "xCpl"},
                                     {"EmitCRT", "CRT"}})
        Dados.Set(campo, Valor(tag, emit));
}

void TKitNFeDanfeDados::CarregarDestinatario()
{
    const QString dest = ExtrairValorTag("dest", xmlNF);
    // The first one present wins, in the order foreign identification, CNPJ, CPF.
    QString documento = Valor("idEstrangeiro", dest);
    if (documento.isEmpty())
        documento = Valor("CNPJ", dest);
    if (documento.isEmpty())
        documento = Valor("CPF", dest);
    Dados.Set("DestCNPJ", documento);
    Dados.Set("DestEnd", Valor("xLgr", dest) + ", " + Valor("nro", dest));
    for (const auto& [campo, tag] : {std::pair{"DestIE", "IE"},
                                     {"DestIndIE", "indIEDest"},
                                     {"DestNome", "xNome"},
                                     {"DestLogradouro", "xLgr"},
                                     {"DestNumero", "nro"},
                                     {"DestBairro", "xBairro"},
                                     {"DestMun", "xMun"},
                                     {"DestUF", "UF"},
                                     {"DestCep", "CEP"},
                                     {"DestPais", "xPais"},
                                     {"DestFoneFax", "fone"},
                                     {"DestEmail", "email"},
                                     {"DestComplemento", "xCpl"}})
        Dados.Set(campo, Valor(tag, dest));
}

// Works in stages by manual version and returns early, so an older manual leaves the later fields
// unset: protocol data is filled from 3.0 on, exit time and contingency details from 4.0 on.
void TKitNFeDanfeDados::CarregarIdentificacao()
{
    const QString ide = ExtrairValorTag("ide", xmlNF);
    for (const char* tag : {"tpEmis", "indPag", "cNF"})
        Dados.Set(tag, Valor(tag, ide));
    Dados.Set("NatOper", Valor("natOp", ide));
    Dados.Set("Serie", Valor("serie", ide));
    // The layout of the note decides here, not the manual version of this object.
    if (VersaoComDataHora(xmlNF)) {
        Dados.Set("DtEmissao", FormatarDataXmlPorVersao(Valor("dhEmi", ide), "3.10", DiretorioLogErro));
        Dados.Set("DtSaida", FormatarDataXmlPorVersao(Valor("dhSaiEnt", ide), "3.10", DiretorioLogErro));
    } else {
        Dados.Set("DtEmissao", FormatarDataXml(Valor("dEmi", ide), DiretorioLogErro));
        Dados.Set("DtSaida", FormatarDataXml(Valor("dSaiEnt", ide), DiretorioLogErro));
    }
    // This formatted text, and not the number as it stands in the XML, is the link key. Detail
    // rows must copy it from Dados; a key taken from the tag could differ from it.
    Dados.Set("nNF", TKitGovUtils::Czro(Valor("nNF", ide), 9));
    Dados.Set("imprimirDuplicata", SimNao(ImprimirDuplicata));
    Dados.Set("imprimirLocalRetiradaEntrega", SimNao(ImprimirLocalRetiradaEntrega));
    Dados.Set("ImprimirVlrTotalDanfeSimplific", SimNao(ImprimirVlrTotalDanfeSimplificado));
    Dados.Set("ImprimirFrenteVerso", ImprimirFrenteVersoToStr(ImprimirFrenteVerso));
    PreencherFrases(ide);

    const QString tpNF = Valor("tpNF", ide);
    if (!Desde(vm30)) {
        // The older form counts from one: "0" becomes "1", "1" becomes "2", and anything else is
        // blank. From manual 3.0 on the value is written as it is.
        Dados.Set("nTpNF", tpNF == "0" ? "1" : tpNF == "1" ? "2" : QString());
        return;
    }
    Dados.Set("nTpNF", tpNF);
    const QString tpEmis = Valor("tpEmis", xmlNF);
    if (QStringList{"1", "3", "6", "7"}.contains(tpEmis)) {
        for (const char* tag : {"nProt", "dhRecbto", "xMsg"})
            Dados.Set(tag, Valor(tag, xmlNF));
    } else if (QStringList{"2", "4", "5"}.contains(tpEmis)) {
        // An EPEC protocol goes before a DPEC one and has a field of its own, "nProtEpec", while
        // both share "dhRecbto". With neither, the protocol fields are blanked.
        if (!ProtocoloDPEC.isEmpty() && ProtocoloEPEC.isEmpty()) {
            Dados.Set("nProt", ProtocoloDPEC);
            Dados.Set("dhRecbto", DataHoraDPEC);
        } else if (!ProtocoloEPEC.isEmpty()) {
            Dados.Set("nProtEpec", ProtocoloEPEC);
            Dados.Set("dhRecbto", DataHoraEPEC);
        } else {
            Dados.Set("nProt", {});
            Dados.Set("dhRecbto", {});
        }
    }
    if (!Desde(vm40))
        return;
    // A layout with a combined date and time has no hSaiEnt, so the hour is taken out of dhSaiEnt.
    Dados.Set("hSaida", VersaoComDataHora(xmlNF) ? FormatarHoraXml(Valor("dhSaiEnt", ide), DiretorioLogErro)
                                                 : Valor("hSaiEnt", ide));
    if (ObterTipoEmissao() > 1) {
        const QString justificativa = Valor("xJust", ide);
        // Builds on the sentence that PreencherFrases stored earlier in this method: sentence "P"
        // with the reason "falha" reads "P [falha]".
        Dados.Set("FraseContingencia", QString("%1 [%2]").arg(Dados["FraseContingencia"], justificativa));
        Dados.Set("dhContingencia", Valor("dhCont", ide));
        Dados.Set("JustContingencia", justificativa);
    }
}

void TKitNFeDanfeDados::PreencherFrases(const QString& ide)
{
    if (Valor("tpAmb", ide) == "2")
        Dados.Set("FraseHomologacao", FraseHomologacao);
    // A note without tpEmis also counts as contingency here, since an empty text differs from "1".
    if (Valor("tpEmis", ide) != "1")
        Dados.Set("FraseContingencia", FraseContingencia);
}

void TKitNFeDanfeDados::CarregarCodigoBarras()
{
    // The Id is "NFe" followed by the 44 figures of the access key; mid(3) leaves the key alone.
    Dados.Set("CodBarra", ExtrairAtributo("infNFe", "Id", xmlNF).mid(3));
    if (!Desde(vm30))
        return;
    // The code printed on a note of security paper is the one the component computes for it: a foreign recipient
    // ("EX") is state 99 and has no CNPJ in it, and the ICMS marks are those of the note's totals.
    Dados.Set("CodBarraDadosNFe", CodigoBarrasContingencia(xmlNF, DiretorioLogErro));
}

// Gives each volume of the note a row in Volumes. CarregarResumoVolumes builds the header from
// these rows, so it has to run afterwards.
void TKitNFeDanfeDados::CarregarVolumes()
{
    for (const QString& vol : ExtrairElementos("vol", ExtrairValorTag("transp", xmlNF))) {
        Volumes.Append();
        Volumes.Set("nNF", Dados["nNF"]);
        for (const auto& [campo, tag] : {std::pair{"VolQuantidade", "qVol"},
                                         {"VolEspecie", "esp"},
                                         {"VolMarca", "marca"},
                                         {"VolNumeracao", "nVol"}})
            Volumes.Set(campo, Valor(tag, vol));
        // A weight is written just when its tag is there, because FormatarValor would turn an
        // absent one into "0,00".
        for (const auto& [campo, tag] : {std::pair{"VolPesoLiquido", "pesoL"}, {"VolPesoBruto", "pesoB"}})
            if (vol.contains('<' + QString(tag) + '>'))
                Volumes.Set(campo, FormatarValor(Valor(tag, vol)));
        Volumes.Post();
    }
}

namespace {

// Volumes and Dados have these fields under the same names, which lets the summary copy them by
// name.
const char* const CamposVolume[] = {"VolQuantidade", "VolEspecie",   "VolMarca",
                                    "VolNumeracao",  "VolPesoBruto", "VolPesoLiquido"};

/// A display text as a number, in the Brazilian form of the DANFE.
double NumeroExibido(const QString& texto)
{
    // The thousands points have to go before the comma becomes the decimal point: "1.234,500"
    // gives 1234.5. A text that is no number counts as 0 and so adds nothing to a sum.
    return QString(texto).remove('.').replace(',', '.').toDouble();
}

/// The pattern "#.##0": three decimals after the comma, no zero before it and no thousands points, so that a sum of
/// 1234.5 kg reads 1234,500.
QString Peso(double valor)
{
    QString texto = QString::number(valor, 'f', 3).replace('.', ',');
    // Drops the lone zero before the comma: 0.5 becomes "0,500" and then ",500".
    if (texto.startsWith("0,"))
        texto.remove(0, 1);
    return texto;
}

} // namespace

// Reduces the volumes to the single set of volume fields in the header. With ImprimirVolume off it
// shows the last volume; with it on, a lone volume is shown as it is, and two or more are added
// up.
void TKitNFeDanfeDados::CarregarResumoVolumes()
{
    const QList<int> linhas = Volumes.VisibleRows();
    const auto copiar = [&](int linha) {
        // A row of -1 stands for "no volume" and blanks the fields.
        for (const char* campo : CamposVolume)
            Dados.Set(campo, linha < 0 ? QString() : Volumes.Value(linha, campo));
    };
    if (!ImprimirVolume) {
        copiar(linhas.isEmpty() ? -1 : static_cast<int>(linhas.last()));
        return;
    }
    if (linhas.size() < 2) {
        copiar(linhas.isEmpty() ? -1 : static_cast<int>(linhas.first()));
        return;
    }
    // Kind, brand and numbering cannot be added up, so the header points to the additional
    // information instead.
    for (const char* campo : {"VolEspecie", "VolMarca", "VolNumeracao"})
        Dados.Set(campo, "VER INF. COMP.");
    double quantidade = 0, bruto = 0, liquido = 0;
    // Two volumes with quantities 2 and 3 and gross weights "1.000,500" and "234,000" give "5" and
    // "1234,500".
    for (const int linha : linhas) {
        quantidade += NumeroExibido(Volumes.Value(linha, "VolQuantidade"));
        bruto += NumeroExibido(Volumes.Value(linha, "VolPesoBruto"));
        liquido += NumeroExibido(Volumes.Value(linha, "VolPesoLiquido"));
    }
    Dados.Set("VolQuantidade", QString::number(quantidade));
    // A sum of zero leaves the weight unset, so no ",000" is printed for volumes without weights.
    if (bruto > 0)
        Dados.Set("VolPesoBruto", Peso(bruto));
    if (liquido > 0)
        Dados.Set("VolPesoLiquido", Peso(liquido));
}

// Looks for the vehicle in three places: the towing vehicle, then the trailer, and, if there is
// still no plate, a bracketed remark in the additional information.
void TKitNFeDanfeDados::CarregarVeiculoTransporte()
{
    QString grupo = ExtrairGrupoTag("veicTransp", xmlNF);
    // This is the form that ExtrairGrupoTag gives to a group without content.
    if (grupo == "<veicTransp></veicTransp>")
        grupo = ExtrairGrupoTag("reboque", xmlNF);
    Dados.Set("VeiCodigoANTT", Valor("RNTC", grupo));
    Dados.Set("VeiPlaca", Valor("placa", grupo));
    Dados.Set("VeiUF", Valor("UF", grupo));
    if (Dados["VeiPlaca"].isEmpty())
        if (const auto placa = ExtrairPlacaInfCpl()) {
            Dados.Set("VeiPlaca", placa->placa);
            Dados.Set("VeiUF", placa->uf);
        }
}

// Reads plate and state from a remark such as "[Placa: ABC1234-SP]", which gives "ABC1234" and
// "SP". Just the stretch from the first "[" to the first "]" is looked at, and it must contain the
// word "placa". The state is blank when none is recognised.
std::optional<TKitNFeDanfeDados::Placa> TKitNFeDanfeDados::ExtrairPlacaInfCpl()
{
    const QString infCpl = ExtrairValorTag("infCpl", xmlNF);
    const qsizetype abre = infCpl.indexOf('['), fecha = infCpl.indexOf(']');
    if (abre < 0 || fecha < 0 || fecha < abre)
        return {};
    QString texto = infCpl.mid(abre, fecha - abre + 1);
    if (!texto.contains("placa", Qt::CaseInsensitive))
        return {};
    // Taken out of the note so that loaders that run later do not show it again. This happens even
    // when no plate is left in the remark and the answer is empty.
    xmlNF.remove(texto);

    texto = texto.toUpper().remove('[').trimmed().remove(']').trimmed();
    // Drops whatever stands before the word. It is sure to be found, as its presence was tested
    // above and the text is in capitals by now.
    texto = texto.mid(texto.indexOf("PLACA"));
    for (const char* palavra : {"PLACA", "VEICULO", ":"})
        texto = texto.remove(palavra).trimmed();
    static const char* const Ufs[] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO",
                                      "MA", "MT", "MS", "MG", "PA", "PB", "PR", "PE", "PI",
                                      "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
    QString uf;
    // A state has to follow a hyphen or a space, so the "MG" within a plate "AMG1234" is not
    // mistaken for one. If several would fit, the first in the list wins.
    for (const char* sigla : Ufs)
        if (texto.contains('-' + QString(sigla)) || texto.contains(' ' + QString(sigla))) {
            uf = sigla;
            break;
        }
    // For "ABC-1234 SP" this takes off " SP" and then the hyphen, leaving "ABC1234". With no state
    // found, the first two removals take out all hyphens and spaces, so "ABC 1234" also becomes
    // "ABC1234".
    texto = texto.remove('-' + uf).trimmed().remove(' ' + uf).trimmed().remove('-').trimmed();
    if (texto.isEmpty())
        return {};
    return Placa{texto, uf};
}

// Copies the delivery address into the header row; CarregarLocal puts the same group into
// DadosLocalEntrega as a detail.
void TKitNFeDanfeDados::CarregarEnderecoEntrega()
{
    const QString entrega = ExtrairGrupoTag("entrega", xmlNF);
    const QString cnpj = Valor("CNPJ", entrega);
    Dados.Set("EntCNPJ", cnpj.isEmpty() ? Valor("CPF", entrega) : cnpj);
    for (const auto& [campo, tag] : {std::pair{"EntEnd", "xLgr"},
                                     {"EntNumero", "nro"},
                                     {"EntComplemento", "xCpl"},
                                     {"EntBairro", "xBairro"},
                                     {"EntMun", "xMun"},
                                     {"EntUF", "UF"}})
        Dados.Set(campo, Valor(tag, entrega));
}

void TKitNFeDanfeDados::CarregarTotais()
{
    // The items have tags such as vBC, vICMS and vProd too, so the amounts are looked up within
    // the totals group.
    const QString total = ExtrairValorTag("total", xmlNF);
    for (const auto& [campo, tag] : {std::pair{"BaseCalcIcms", "vBC"},
                                     {"ValorIcms", "vICMS"},
                                     {"BaseCalcIcmsSubs", "vBCST"},
                                     {"ValorIcmsSubs", "vST"},
                                     {"ValorIcmsDeson", "vICMSDeson"},
                                     {"ValorFCP", "vFCP"},
                                     {"ValorFCPST", "vFCPST"},
                                     {"ValorFCPSTRet", "vFCPSTRet"},
                                     {"ValorTotProd", "vProd"},
                                     {"ValorFrete", "vFrete"},
                                     {"ValorSeguro", "vSeg"},
                                     {"Desconto", "vDesc"},
                                     {"OutrasDesp", "vOutro"},
                                     {"ValorII", "vII"},
                                     {"ValorIPI", "vIPI"},
                                     {"ValorIPIDevol", "vIPIDevol"},
                                     {"ValorTotNota", "vNF"},
                                     {"ValorTotCOFINS", "vCOFINS"},
                                     {"ValorTotPIS", "vPIS"},
                                     {"ValorTotTrib", "vTotTrib"}})
        Dados.Set(campo, Montante(tag, total));
}

void TKitNFeDanfeDados::CarregarTransporte()
{
    const QString transp = ExtrairValorTag("transp", xmlNF);
    const QString modFrete = Valor("modFrete", transp);
    Dados.Set("TraModFrete", modFrete);
    const QString cnpj = Valor("CNPJ", transp);
    Dados.Set("TraCNPJ", cnpj.isEmpty() ? Valor("CPF", transp) : cnpj);
    for (const auto& [campo, tag] :
         {std::pair{"TraNome", "xNome"}, {"TraIE", "IE"}, {"TraEnd", "xEnder"}, {"TraMun", "xMun"}})
        Dados.Set(campo, Valor(tag, transp));
    // The vehicle and the trailer in the same group have a UF as well. Going through "transporta"
    // keeps the vehicle's state from standing in for a carrier without one.
    Dados.Set("TraUF", Valor("UF", ExtrairValorTag("transporta", transp)));
    if (!Desde(vm40))
        return;
    static const QHash<QString, QString> Sufixo400{{"0", " - Rem."}, {"1", " - Dest."}, {"2", " - Terc."},
                                                   {"3", " - Rem."}, {"4", " - Dest."}, {"9", "-Sem Frete"}};
    static const QHash<QString, QString> SufixoAntigo{
        {"0", "-Emitente"}, {"1", "-Dest/Rem"}, {"2", "-Terceiros"}, {"9", "-Sem Frete"}};
    // The same code has another meaning by layout: "1" reads "1 - Dest." in layout 4.00 and
    // "1-Dest/Rem" before it. A code missing from the chosen table, such as "3" in the older one,
    // leaves the field unset.
    const auto& sufixos = xmlNF.contains("versao=\"4.00\"", Qt::CaseInsensitive) ? Sufixo400 : SufixoAntigo;
    if (sufixos.contains(modFrete))
        Dados.Set("TraDescMod", Dados["TraModFrete"] + sufixos[modFrete]);
}

void TKitNFeDanfeDados::CarregarTotaisISSQN()
{
    // The vBC of the services has the same name as the ICMS base, so it has to be read within its
    // own group.
    const QString issqn = ExtrairValorTag("ISSQNtot", xmlNF);
    for (const auto& [campo, tag] : {std::pair{"ValorTotServ", "vServ"},
                                     {"BaseCalcISSQN", "vBC"},
                                     {"ValorTotISSQN", "vISS"},
                                     {"vISSRet", "vISSRet"}})
        Dados.Set(campo, Montante(tag, issqn));
}

void TKitNFeDanfeDados::CarregarRetencoes()
{
    const QString retencoes = ExtrairValorTag("retTrib", xmlNF);
    for (const char* tag : {"vRetPIS", "vRetCOFINS", "vRetCSLL", "vBCIRRF", "vIRRF", "vBCRetPrev", "vRetPrev"})
        Dados.Set(tag, Montante(tag, retencoes));
}

void TKitNFeDanfeDados::CarregarTroco()
{
    // Change exists from manual 6.0 on; earlier the field shows a plain zero.
    Dados.Set("vTroco", V60() ? Montante("vTroco", ExtrairValorTag("pag", xmlNF)) : "0,00");
}

// Each reference adds one row to all five sets, whatever kind it is, and the fields whose tags it
// lacks take what Valor gives for them. A reference to a single NF-e thus also adds a row to the
// CT-e set.
void TKitNFeDanfeDados::CarregarReferencias(const QString& nota)
{
    // Taken before the loop from the header. A reference may have an nNF of its own, which is the
    // number of the other document and goes into NumeroNF1ARef or NumeroNFProdutorRef, not into
    // the link.
    const QString nNF = Dados["nNF"];
    for (const QString& referencia : ExtrairElementos("NFref", nota)) {
        const auto linha = [&](TKitReportDataSet& set, std::initializer_list<std::pair<const char*, QString>> campos) {
            set.Append();
            set.Set("nNF", nNF);
            for (const auto& [campo, valor] : campos)
                set.Set(campo, valor);
            set.Post();
        };
        const auto v = [&](const char* tag) { return Valor(tag, referencia); };
        const QString cnpj = v("CNPJ");
        linha(DadosNFeReferenciada, {{"ChaveNFeRef", v("refNFe")}, {"ChaveNFeSigRef", v("refNFeSig")}});
        linha(DadosNF1AReferenciada, {{"UFNF1ARef", v("cUF")},
                                      {"AnoMesNF1ARef", v("AAMM")},
                                      {"ModeloNF1ARef", v("mod")},
                                      {"SerieNF1ARef", v("serie")},
                                      {"NumeroNF1ARef", v("nNF")},
                                      {"CNPJNF1ARef", cnpj}});
        linha(DadosNFProdutorRuralReferenciada, {{"UFNFProdutorRef", v("cUF")},
                                                 {"AnoMesNFProdutorRef", v("AAMM")},
                                                 {"ModeloNFProdutorRef", v("mod")},
                                                 {"SerieNFProdutorRef", v("serie")},
                                                 {"NumeroNFProdutorRef", v("nNF")},
                                                 {"IENFProdutorRef", v("IE")},
                                                 {"CNPJNFProdutorRef", cnpj.isEmpty() ? v("CPF") : cnpj}});
        linha(DadosCupomFiscalReferenciado, {{"NumeroECFCupomFiscalRef", v("nECF")},
                                             {"NumeroCOOCupomFiscalRef", v("nCOO")},
                                             {"ModeloCupomFiscalRef", v("mod")}});
        linha(DadosCTeReferenciado, {{"ChaveCTeRef", v("refCTe")}});
    }
}

namespace {

/// "yyyy-mm-dd" rearranged by position.
QString DataPorPosicao(const QString& data)
{
    // "2024-03-15" gives "15/03/2024". The parts are cut by position and not parsed, so anything
    // after the day is dropped.
    return data.mid(8, 2) + '/' + data.mid(5, 2) + '/' + data.left(4);
}

} // namespace

// Walks the installments by position within the billing group and adds a row for each. Nothing is
// added when the group is missing.
void TKitNFeDanfeDados::CarregarDuplicatas()
{
    const qsizetype inicio = xmlNF.indexOf("<cobr>");
    const qsizetype fim = xmlNF.indexOf("</cobr>");
    // A missing closing tag gives -1, which is below inicio, so the second condition covers it
    // too.
    if (inicio < 0 || fim < inicio)
        return;
    for (qsizetype dup = xmlNF.indexOf("<dup>", inicio); dup >= 0 && dup < fim; dup = xmlNF.indexOf("<dup>", dup + 1)) {
        const qsizetype fimDup = xmlNF.indexOf("</dup>", dup);
        // An installment that does not close within the group ends the walk.
        if (fimDup < 0 || fimDup > fim)
            break;
        const QString texto = xmlNF.mid(dup, fimDup - dup);
        DadosCobranca.Append();
        // The position of the closing tag serves as the handle; it grows from one installment to
        // the next, so it is distinct within a note.
        DadosCobranca.Set("Handle_Duplicata", QString::number(fimDup + 1));
        DadosCobranca.Set("nNF", Dados["nNF"]);
        DadosCobranca.Set("NumDuplicata", Valor("nDup", texto));
        DadosCobranca.Set("DtVencimento", DataPorPosicao(Valor("dVenc", texto)));
        DadosCobranca.Set("ValorDuplicata", Montante("vDup", texto));
        DadosCobranca.Post();
    }
}

void TKitNFeDanfeDados::CarregarFaturas()
{
    const QString cobr = ExtrairValorTag("cobr", xmlNF);
    if (ExtrairElemento("fat", cobr).isEmpty())
        return;
    DadosFatura.Append();
    DadosFatura.Set("nNF", Dados["nNF"]);
    DadosFatura.Set("NumeroFatura", FormatarValor(Valor("nFat", xmlNF)));
    DadosFatura.Set("valorOriginalFatura", Montante("vOrig", xmlNF));
    DadosFatura.Set("ValorLiquido", Montante("vLiq", xmlNF));
    // Read within the billing group, since the items and the totals have a vDesc of their own.
    DadosFatura.Set("ValorDesconto", Montante("vDesc", cobr));
    DadosFatura.Post();
}

// Needs DadosPagamento, so it may be called just for a manual that has it; PopulaDataSet tests
// this.
void TKitNFeDanfeDados::CarregarPagamentos()
{
    const QStringList pagamentos = ExtrairElementos("detPag", xmlNF);
    // A note without payments still gets one row holding nothing but its link.
    if (pagamentos.isEmpty()) {
        DadosPagamento->Append();
        DadosPagamento->Set("nNF", Dados["nNF"]);
        DadosPagamento->Post();
        return;
    }
    for (const QString& pagamento : pagamentos) {
        DadosPagamento->Append();
        DadosPagamento->Set("nNF", Dados["nNF"]);
        for (const char* tag : {"indPag", "tPag", "xPag", "tpIntegra", "CNPJ", "tBand", "cAut"})
            DadosPagamento->Set(tag, Valor(tag, pagamento));
        DadosPagamento->Set("vPag", Montante("vPag", pagamento));
        DadosPagamento->Post();
    }
}

// Adds a row even when the note has no such group. That row is left without "nNF", so it does not
// carry the key of the note.
void TKitNFeDanfeDados::CarregarLocal(TKitReportDataSet& local, const QString& tag)
{
    local.Append();
    const QString grupo = ExtrairValorTag(tag, xmlNF);
    if (!grupo.trimmed().isEmpty()) {
        local.Set("nNF", Dados["nNF"]);
        const QString cnpj = Valor("CNPJ", grupo).trimmed();
        local.Set("CnpjCpf", cnpj.isEmpty() ? Valor("CPF", grupo) : cnpj);
        // Skips "nNF" and "CnpjCpf", which are filled above; from there on field and tag have the
        // same name.
        for (const QString& campo : CamposLocal.mid(2))
            local.Set(campo, Valor(campo, grupo));
    }
    local.Post();
}
