/*
 * Tests the conversion between a note's text form, made of NAME=value lines and group commands,
 * and the NF-e XML. One test turns both the published schemas and the layout dictionary into lists
 * of paths and compares them. The others pass text through the converter and then look for
 * elements in the XML, validate it against the schema or expect a given error. The sample notes go
 * the other way too, from XML to data sets and back.
 */
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/conversao/Leiaute.h"
#include "platform/core/Files.h"
#include "testing/Tx2.h"
#include "testing/nfe/NFeTest.h"

namespace {

using Conversao = NFeTest;
using TiposDoEsquema = QMap<QString, XmlNode>;

/// Lists the path of every element and attribute, in order.
void CaminhosDoEsquema(const XmlNode& no, const QString& caminho, const TiposDoEsquema& tipos, QStringList& caminhos)
{
    for (const XmlNode& filho : no.Children()) {
        // Schema wrappers such as a sequence or a choice add no step: their children get caminho
        // as it came. An element ide below /infNFe gives /infNFe/ide, an attribute versao gives
        // /infNFe@versao.
        const bool nomeado = filho.IsNamed("element") || filho.IsNamed("attribute");
        const QString proprio =
            nomeado ? caminho + (filho.IsNamed("element") ? "/" : "@") + filho.Attribute("name") : caminho;
        if (nomeado)
            caminhos << proprio;
        // A type name found in tipos sends the walk into that type. Otherwise the child itself is
        // walked, which covers types declared in place.
        CaminhosDoEsquema(tipos.value(filho.Attribute("type"), filho), proprio, tipos, caminhos);
    }
}

void CaminhosDoLeiaute(const Leiaute::No& no, QString caminho, QStringList& caminhos)
{
    // caminho is a copy, so the step appended here reaches the children but not the siblings. The
    // children of a node without a tag hang from the path above it.
    if (!no.tag.isEmpty())
        caminhos << (caminho += (no.tipo == Leiaute::No::Atributo ? "@" : "/") + no.tag);
    for (const Leiaute::No& filho : no.filhos)
        CaminhosDoLeiaute(filho, caminho, caminhos);
}

TEST_F(Conversao, TheDictionaryHoldsTheWholePublishedLayoutInItsOrder)
{
    TiposDoEsquema tipos;
    for (const QString arquivo : {"leiauteNFe_v4.00.xsd", "DFeTiposBasicos_v1.00.xsd", "tiposBasico_v4.00.xsd"}) {
        const XmlDocument esquema = XmlDocument::Load(ReadFile(SharedPath("fiscal/schemas/nfe/" + arquivo)));
        // The files share one map because an element in one may use a type declared in another.
        for (const XmlNode& tipo : esquema.Root().Children("complexType"))
            tipos[tipo.Attribute("name")] = tipo;
    }
    // The walk lists only what lies below its starting node, so the root's own path is put in by
    // hand.
    QStringList publicados{"/infNFe"}, nossos;
    CaminhosDoEsquema(tipos["TNFe"].Find("element"), "/infNFe", tipos, publicados);
    CaminhosDoLeiaute(Leiaute::Versao400().raiz, {}, nossos);
    // A schema can name one element in several branches of a choice, and the first mention fixes
    // its place. The dictionary's list is not reduced, so a path repeated there shows as a
    // difference.
    publicados.removeDuplicates();

    // Attributes have no order, and the dictionary tries the ICMS groups in one of its own.
    const auto porGrupo = [](const QStringList& caminhos) {
        QMap<QString, QStringList> grupos;
        // The path /infNFe/ide/cUF is filed under /infNFe/ide as cUF, so order is compared among
        // siblings. Attributes and the children of ICMS become keys of their own, which checks
        // their presence and number but not their order.
        for (const QString& caminho : caminhos)
            if (caminho.contains('@') || caminho.section('/', -2, -2) == "ICMS")
                grupos[caminho] << "sem ordem";
            else
                grupos[caminho.section('/', 0, -2)] << caminho.section('/', -1);
        return grupos;
    };
    const auto esperados = porGrupo(publicados), obtidos = porGrupo(nossos);
    // Two empty lists would compare equal, so this proves that the schemas were really read.
    ASSERT_GT(publicados.size(), 900);
    // The keys of both sides are visited, so a group missing from either one is reported.
    for (const QString& grupo : esperados.keys() + obtidos.keys())
        EXPECT_EQ(obtidos[grupo].join(' '), esperados[grupo].join(' ')) << grupo;
}

TEST_F(Conversao, ANoteOfAnotherIssuerComesBackFromItsFieldsUnchanged)
{
    for (const QString& amostra : ListFiles(SharedPath("fiscal/samples"), "*.xml")) {
        const QString arquivo = SharedPath("fiscal/samples/" + amostra);
        // Reduces a note to its elements without children, one line each as parent/name=text in
        // document order. Attributes are left out of the comparison.
        const auto folhas = [](const XmlNode& infNFe) {
            QStringList lista;
            for (const XmlNode& no : infNFe.SelectAll(".//*[not(*)]"))
                lista << no.Parent().Name() + '/' + no.Name() + '=' + no.Text();
            return lista.join('\n');
        };
        const TKitNFeDataSets nota = nfe.ConverteXmlParaDataSet(arquivo);
        const XmlNode original = XmlDocument::Load(ReadFile(arquivo)).Find("infNFe");

        EXPECT_EQ(folhas(XmlDocument::Parse(nota.Xml()).Root()), folhas(original));
        EXPECT_EQ(nota.Partes("ITEM").size(), original.Children("det").size());
        EXPECT_EQ(nota.Campo("VNF_W16"), original.Find("vNF").Text());
    }
    EXPECT_ERROR(nfe.ConverteXmlParaDataSet("<a/>"), "Ocorreu um erro durante a conversão do XML");
}

TEST_F(Conversao, TheTaxCodeChoosesTheGroupAndItsFields)
{
    const QString st = "|modBCST_N18=4|vBCST_N21=1.00|pICMSST_N22=18.00|vICMSST_N23=0.18";
    // Each case pairs an item's fields with the element they must produce. The code alone does not
    // always decide: CST 10 gives ICMS10, but ICMSPart once pBCOp and UFST are there, and CST 60
    // gives ICMS60 or ICMSST in the same way.
    const std::pair<QString, const char*> casos[] = {
        {"CST_N12=10" + st, "ICMS10"},
        {"CST_N12=10|pBCOp_N25=50.00|UFST_N24=RJ" + st, "ICMSPart"},
        {"CST_N12=20|pRedBC_N14=41.67|vICMSDeson_N28a=1.00|motDesICMS_N28=9", "ICMS20"},
        {"CST_N12=41", "ICMS40"},
        {"CST_N12=51|pDif_N16b=100.00", "ICMS51"},
        {"CST_N12=60", "ICMS60"},
        {"CST_N12=60|vBCSTRet_N26=1.00|vICMSSTRet_N27=0.18|vBCSTDest_N31=1.00|vICMSSTDest_N32=0.18", "ICMSST"},
        {"CST_N12=61|adRemICMSRet_N44=1.00|vICMSMonoRet_N45=4.00", "ICMS61"},
        {"CST_N12=70|pRedBC_N14=10.00" + st, "ICMS70"},
        {"CST_N12=90|pRedBC_N14=10.00", "ICMS90"},
        {"CSOSN_N12A=400", "ICMSSN102"},
        {"CSOSN_N12A=201|pCredSN_N29=1.25|vCredICMSSN_N30=1.25" + st, "ICMSSN201"},
        {"cEnq_O06=999", "PISNT"},
        {"cEnq_O06=999|CST_O09=53|vIPI_O14=0.00", "IPINT"},
        {"cEnq_O06=999|CST_O09=50|vBC_O10=100.00|pIPI_O13=5.00|vIPI_O14=5.00", "IPITrib"},
        {"CST_Q06=01|vBC_Q07=100.00|pPIS_Q08=1.65|vPIS_Q09=1.65", "PISAliq"},
        {"CST_Q06=03|vBC_Q07=100.00|qBCProd_Q10=4.0000|vAliqProd_Q11=0.10|vPIS_Q09=0.40", "PISQtde"},
        {"CST_S06=49|vBC_S07=0.00|pCOFINS_S08=0.00|qBCProd_S09=0|vCOFINS_S11=0.00", "COFINSOutr"},
    };
    for (const auto& [campos, grupo] : casos) {
        const QString nota = Assinada(NotaTx2(1, 1, {}, campos.split('|')));
        EXPECT_FALSE(ExtrairElemento(grupo, nota).isEmpty()) << campos;
        // Finding the group is not enough: its fields must also stand in the order that the schema
        // demands.
        EXPECT_NO_THROW(nfe.ValidarEsquemaXml(nfe.ValidarLoteParaEnvio("1", nota), "ENVIO")) << campos;
    }
}

TEST_F(Conversao, GroupsAndLooseFieldsFindTheirPlace)
{
    // The bar separates lines until the split below, so no value here may contain one. Nref and
    // NREF must both open the same group, and xTexto_Z06 has a second equals sign that belongs to
    // its value.
    const QString nota =
        "INCLUIRPARTE=Nref|refNFe_BA02=" + ChaveDaNota(7) +
        "|SALVARPARTE=Nref|"
        "INCLUIRPARTE=NREF|mod_BA21=2D|nECF_BA22=1|nCOO_BA23=2|SALVARPARTE=NREF|"
        "INCLUIRCOBRANCA|nFat_Y03=1|vOrig_Y04=100.00|vDesc_Y05=0.00|vLiq_Y06=100.00|SALVARCOBRANCA|"
        "INCLUIRCOBRANCA|nDup_Y08=001|dVenc_Y09=2024-06-01|vDup_Y10=60.00|SALVARCOBRANCA|"
        "INCLUIRCOBRANCA|nDup_Y08=002|dVenc_Y09=2024-07-01|vDup_Y10=40.00|SALVARCOBRANCA|"
        "xCampo_Z05=Filial|xTexto_Z06=a=b|qVol_X27=3|nLacre_X34=L1|placa_X19=ABC1D23|placa_X23=XYZ9K87|"
        "INCLUIRPARTE=AUTXML|CPF_GA03=52998224725|SALVARPARTE=AUTXML|"
        "INCLUIRPARTE=YA|TPAG_YA02=03|VPAG_YA03=1.00|TPINTEGRA_YA04A=1|TBAND_YA06=01|VTROCO_YA09=0.00|SALVARPARTE=YA|"
        "INCLUIRPARTE=YB|CNPJ_YB02=11444777000161|idCadIntTran_YB03=loja|SALVARPARTE=YB|"
        "IMPRESSORA=P1|EmailDestinatario=a@b.c|Assunto=NOTA|Texto=Segue|AnexaPDF=1|xFant_C04=";
    // Parts nest here: ADI inside DI, ExportInd inside detExport. The loose nDraw_I51 comes before
    // the detExport part and needs a detExport of its own, hence the two counted below.
    const QString item =
        "INCLUIRPARTE=DI|nDI_I19=1|dDI_I20=2024-01-01|xLocDesemb_I21=SANTOS|UFDesemb_I22=SP|dDesemb_I23=2024-01-02|"
        "tpViaTransp_I23a=4|tpIntermedio_I23c=1|cExportador_I24=X|"
        "INCLUIRPARTE=ADI|nAdicao_I26=1|nSeqAdic_I27=1|cFabricante_I28=F|SALVARPARTE=ADI|"
        "INCLUIRPARTE=ADI|nAdicao_I26=1|nSeqAdic_I27=2|cFabricante_I28=F|SALVARPARTE=ADI|SALVARPARTE=DI|"
        "nDraw_I51=20240000001|INCLUIRPARTE=detExport|INCLUIRPARTE=ExportInd|nRE_I53=123456789012|chNFe_I54=" +
        ChaveDaNota(8) + "|qExport_I55=4|SALVARPARTE=ExportInd|SALVARPARTE=detExport";

    const QString xml = Assinada("NumLote=1\nignorarmodo=true\n" + NotaTx2(1, 1, nota.split('|'), item.split('|')));

    nfe.ValidarEsquemaXml(nfe.ValidarLoteParaEnvio("1", xml), "ENVIO");
    for (const char* repetido : {"NFref", "dup", "detPag", "adi", "detExport"})
        EXPECT_EQ(ExtrairElementos(repetido, xml).size(), 2) << repetido;
    EXPECT_CONTAINS(xml, "<obsCont xCampo=\"Filial\"><xTexto>a=b</xTexto></obsCont>");
    // The trailer precedes the volumes although the text gives the volume fields first: the layout
    // sets the order, not the input.
    EXPECT_CONTAINS(xml, "<reboque><placa>XYZ9K87</placa></reboque><vol><qVol>3</qVol><lacres><nLacre>L1<");
    EXPECT_CONTAINS(xml, "</card></detPag><vTroco>0.00</vTroco></pag><infIntermed>");
}

TEST_F(Conversao, RefusesWhatItCannotPlace)
{
    // Each case breaks one rule of the text, such as a field before its group was opened or a
    // group left open at SALVAR. A line without an equals sign is reported whole, as if it were
    // the field's name.
    const std::pair<QString, const char*> casos[] = {
        {"INCLUIR\nxCor_Z99=azul",
         "Não foi possível converter a Linha: [2] xCor_Z99=azul\rErro: Campo xCor_Z99 não encontrado"},
        {"INCLUIR\nlinha solta", "Campo linha solta não encontrado"},
        {"INCLUIR\ncProd_I02=1", "O grupo ITEM não foi incluído"},
        {"cUF_B02=35", "O grupo NOTA não foi incluído"},
        {"INCLUIR\nINCLUIRPARTE=QQ", "Grupo QQ não encontrado"},
        {"INCLUIR\nINCLUIRITEM\nSALVAR", "O grupo ITEM não foi salvo"},
        {NotaTx2(1) + "INCLUIR\ncUF_B02=35", "não foi encerrada com SALVAR"},
        {NotaTx2(1, 1, {}, {"CST_N12=11"}), "O valor 11 do campo CST_N12"},
        {NotaTx2(1, 1, {"versao_A02=3.10"}), "leiaute 3.10"},
    };
    for (const auto& caso : casos)
        EXPECT_ERROR(nfe.ConverterLoteParaXml(caso.first), caso.second);
    EXPECT_ERROR(nfe.ConverterLoteParaXml("{}", lkTXTJson), "outro formato");

    // A control character would make the XML malformed, refused at signing by a parser that names no field.
    for (const QChar caractere : {QChar(0x01), QChar(0x0B), QChar(0x1F), QChar(0xFFFE)}) {
        const QString nota = NotaTx2(1, 1, {}, {QString("xProd_I04=Picanha") + caractere + "Maturada"});
        // The expected line is counted from the text itself: the line breaks before the field,
        // plus one, as the message counts from 1.
        const qsizetype linha = nota.left(nota.indexOf("xProd_I04=Picanha" + QString(caractere))).count('\n') + 1;
        EXPECT_ERROR(nfe.ConverterLoteParaXml(nota),
                     QString("Caractere inválido no campo xProd_I04 (linha %1)").arg(linha));
    }
    // The tab is a control character that XML does allow, so it must pass unchanged.
    EXPECT_CONTAINS(nfe.ConverterLoteParaXml(NotaTx2(1, 1, {}, {"xProd_I04=Picanha\tMaturada"})), "Picanha\tMaturada");
    EXPECT_ERROR(nfe.ConverterLoteParaXml(NotaTx2(1), lkTXTDataSet, pl_008i2), "utilize ( pl_009, pl_009g, ");
}

TEST_F(Conversao, AnyCharacterThatXmlForbidsIsRefusedInAnyField)
{
    // Lone surrogates come from text cut in the middle of a pair, or from a value that another tool wrote in UTF-16.
    const QString nota = NotaTx2(1, 2);
    EXPECT_TRUE(rc::check([&] {
        const auto [tx2, linha] = *ComForaDoXml(nota, CamposDe(nota));
        const QString campo = tx2.section("\r\n", linha - 1, linha - 1).section('=', 0, 0);
        const auto recusa = Raises([&] { nfe.ConverterLoteParaXml(tx2); },
                                   QString("Caractere inválido no campo %1 (linha %2)").arg(campo).arg(linha));
        if (!recusa)
            RC_FAIL(recusa.message());
    }));
    // This character lies beyond 16 bits, so the string holds it as a complete surrogate pair,
    // which must be accepted where half a pair is refused.
    const QString figura = QString::fromUcs4(U"Picanha \U0001F969 Maturada");
    EXPECT_CONTAINS(nfe.ConverterLoteParaXml(NotaTx2(1, 1, {}, {"xProd_I04=" + figura})), figura);
}

} // namespace
