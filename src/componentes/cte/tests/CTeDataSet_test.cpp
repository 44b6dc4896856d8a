/*
 * Loads TX2 text into the CT-e data sets and checks the records, the batch XML and the messages
 * for text that does not fit. The fixture installs the schemas and mapping into the test's folder,
 * and Novo then builds a data set on them, following the order configure, create, load, generate.
 * The simplified CT-e and the old batch layout get tests of their own, because they change the
 * mapping or the root element. The last test calls the operations with the creation step left out
 * and expects one common refusal.
 */
#include "componentes/cte/CTeDataSet.h"
#include "componentes/kit/KitGovUtils.h"
#include "host/sefaz/CteLocal.h"
#include "platform/core/Files.h"
#include "testing/Paths.h"
#include "testing/SharedData.h"

#include <QDir>

namespace {

using namespace cte;

const QString Chave = "35241211222333000181570010000000771123456780";

/// The data sets of the CT-e as the engine installs them, with the authority's package and our mapping.
class CTeDataSets : public testing::Test {
protected:
    void SetUp() override
    {
        // Comes first because the installation below reads from this folder.
        REQUIRE_SHARED("fiscal/schemas/cte");
        // The target must be the folder that Mapeamento() points into, since Novo reads the
        // mapping from there.
        sefaz.Instalar(TestPath("cte"), "11222333000181", "SP", "s3nha");
    }

    // Version, log folder and mapping file are set before CreateDataSets, which needs the mapping
    // to know the data sets and their fields. Until it has run, the data set refuses to work, as
    // the last test of this group shows.
    std::unique_ptr<TKitCTeDataSet> Novo(const QString& versao = "4.00") const
    {
        auto dados = std::make_unique<TKitCTeDataSet>();
        dados->SetDiretorioLogErro(TestPath("LogErro"));
        dados->SetVersao(versao);
        // Uses the 4.00 mapping whatever `versao` says, so Novo("3.00") differs from the default
        // in its configured version alone and needs no 3.00 folder on disk.
        dados->SetMappingFileName(Mapeamento());
        dados->CreateDataSets();
        return dados;
    }

    QString Mapeamento(const QString& versao = "4.00") const
    {
        return TestPath("cte") + "/Esquemas/" + versao + "/MappingCTe.txt";
    }

    // Built together with the fixture, before SetUp runs, so this constructor is reached even
    // ahead of the check for the shared folder.
    CteLocal sefaz{SharedPath("fiscal/schemas/cte")};
};

TEST_F(CTeDataSets, ReadsTheLinesOfATx2TextAndNamesTheOnesItCannotPlace)
{
    struct Caso {
        const char* texto;
        const char* erro;
    };
    const Caso casos[] = {
        // What comes before the first command is a header, whatever it holds.
        {"Formato=tx2\r\nsemCampo=1\r\nincluirCTe\r\ncUF_5=35\r\nsalvarCTe\r\n", ""},
        // After a blank line it is a field.
        {"\r\nFormato=tx2\r\nincluirCTe\r\n",
         "Erro: Campo \"Formato\" não encontrado no Dataset. Verifique se a versão do manual configurada está correta. "
         "(Versão configurada: 4.00)"},
        {"Formato=tx2\r\nversao=1\r\nincluirCTe\r\ncUF_5=35\r\nsalvarCTe\r\n\r\nincluirNada\r\n",
         "Comando inválido: \"incluirNada\"\rLinha 7"},
        {"incluirCTe\r\nsemCampo_1=2\r\n", "Erro: Campo \"semCampo_1\" não encontrado no Dataset."},
        // A value that its field does not take.
        {"incluirCTe\r\nHANDLE=abc\r\n", "Erro: Campo \"HANDLE\" não encontrado no Dataset."},
        {"a=1\r\nb=2", "Índice da lista fora dos limites"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto);
        // A new data set for each case keeps the records and the open state of one text out of the
        // next.
        const auto dados = Novo();
        if (*caso.erro)
            EXPECT_ERROR(dados->LoadFromTX2Content(caso.texto), caso.erro);
        else {
            dados->LoadFromTX2Content(caso.texto);
            EXPECT_EQ(dados->Count(), 1);
            // The field is looked up as cuf_5 although the text has cUF_5: names are matched
            // without regard to letter case.
            EXPECT_EQ(dados->Campo("cuf_5").AsString(), "35");
        }
    }
    // The texts above check the message; this checks the type that a caller can catch for a
    // missing field.
    EXPECT_THROW(Novo()->LoadFromTX2Content("incluirCTe\r\nsemCampo_1=2\r\n"), EKitCTeDataSetNaoEncontradoException);
    // LoadFromTX2 accepts a file path or the text itself: here it takes the argument for a path,
    // while the simplified test hands it TX2 text.
    EXPECT_ERROR(Novo()->LoadFromTX2(TestPath("nada.tx2")), "Arquivo \"" + TestPath("nada.tx2") + "\" não foi");
}

TEST_F(CTeDataSets, FindsThePartsOfTheDocumentAndOfItsModals)
{
    const auto dados = Novo();
    // The commands of the table and the part commands, in any letter case and with blanks around "=".
    dados->LoadFromTX2Content("incluir\r\ncUF_5=35\r\nSALVAR\r\nincluirparte = ObsCont\r\nxCampo_89=PLACA\r\n"
                              "xTexto_90=ABC1D23\r\nSALVARPARTE=ObsCont\r\n");
    EXPECT_EQ(dados->Count(), 1);
    EXPECT_EQ(dados->Parte("ObsCont").Count(), 1);
    // The part before the dot picks the modal and the part after it the data set inside. Comparing
    // addresses proves that the handler works on the modal's own data set and not on a copy.
    EXPECT_EQ(&dados->Parte("rodo.Occ").DataSet(), dados->XsdDataSetPorNome("rodo").GetDataSetByName("occ"));
    EXPECT_ERROR(dados->Parte("trem.Occ"),
                 "Erro na carga do arquivo TX2: \"trem\" não é um conjunto de datasets válido.");
    // Without a dot the name is looked for among the CT-e's own parts, and the message differs
    // from that for an unknown modal.
    EXPECT_ERROR(dados->Parte("nada"), "Parte \"nada\" não foi encontrada");
    // The CT-e loaded above has been saved, so the main data set is closed; a part can be edited
    // only while it is open.
    EXPECT_ERROR(dados->EditarParte("ObsCont"),
                 "Edição não permitida. Abra o dataset principal para edição antes de continuar.");

    // Opens a second CT-e. The refused call after it leaves that record open, which is why the
    // field can still be set and saved, giving a count of 2.
    dados->Incluir();
    EXPECT_ERROR(dados->Incluir(), "Inclusão não permitida. O Dataset está aberto, salve-o antes de continuar.");
    dados->Campo("cUF_5") = "41";
    dados->Salvar();
    EXPECT_EQ(dados->Count(), 2);
    EXPECT_EQ(dados->State(), cteBrowse);
}

TEST_F(CTeDataSets, KeepsAWholeIdAndRefusesTwoModalsForOneCTe)
{
    const QString outra = "35241211222333000181570010000000781123456781";
    const auto dados = Novo();
    // Few of the fields that form a key are given, so the Id in the XML can come only from Id_3.
    // It is given whole, prefix included, and cDV_16 repeats its last digit.
    dados->LoadFromTX2Content("incluirCTe\r\nId_3=CTe" + outra +
                              "\r\ncDV_16=1\r\ndhEmi_13=2024-12-10T08:00:00-03:00\r\n"
                              "versaoModal_636=4.00\r\nsalvarCTe\r\n");
    QString xml;
    dados->LoteCTe(xml);
    EXPECT_CONTAINS(xml, "<infCte Id=\"CTe" + outra + "\"><ide>");
    // No modal filled leaves the modal's group empty.
    EXPECT_CONTAINS(xml, "<infModal versaoModal=\"4.00\"></infModal>");

    // One modal is filled through the handler and the other directly on its data set by XPath, so
    // both ways of writing count as filled.
    TKitCTeXsdClientDatasetHandler& rodo = dados->Parte("rodo.rodo");
    rodo.Editar();
    rodo.Campo("RNTRC_305") = "12345678";
    rodo.Salvar();
    TKitXSDClientDataSetCTe& aereo = dados->Parte("aereo.aereo").DataSet();
    aereo.Edit();
    *aereo.FindFieldByXPath("aereo/nMinu") = "123456789";
    aereo.Post();
    // The conflict comes up when the XML is generated; saving the two modals one after the other
    // raised nothing.
    EXPECT_ERROR(dados->LoteCTe(xml), "Favor preencher com dados somente um modal");
}

TEST_F(CTeDataSets, ASimplifiedCTeHasItsOwnMappingOnlyFromManual400)
{
    // tpCTe_18=5 is what marks the text as simplified.
    const QString simplificado = "incluirCTe\r\ntpCTe_18=5\r\ncUF_5=41\r\nId_3=CTe" + Chave +
                                 "\r\ncDV_16=0\r\nversaoModal_636=4.00\r\nRNTRC_305=12345678\r\nsalvarCTe\r\n";
    // The version is refused while the text loads, not when the data sets are created, so this
    // line must succeed.
    const auto antigo = Novo("3.00");
    // A try block is used instead of EXPECT_ERROR in order to compare the complete message.
    // ADD_FAILURE catches the case in which nothing is thrown.
    try {
        antigo->LoadFromTX2(simplificado);
        ADD_FAILURE();
    } catch (const EKitCTeVersaoManualException& error) {
        EXPECT_EQ(error.Message(),
                  "Versão do Manual informada: 3.00 não é suportada na versão simplificada. \rUtilize: 4.00");
    }

    const auto dados = Novo();
    // The data sets were created with the ordinary mapping. Loading a simplified text replaces it
    // with the one in the SIMP folder, and the root becomes CTeSimp without a further call to
    // CreateDataSets.
    dados->LoadFromTX2(simplificado);
    EXPECT_TRUE(dados->CteSimplificado());
    EXPECT_TRUE(dados->MappingFileName().endsWith("4.00/SIMP/MappingCTe.txt"));
    EXPECT_EQ(dados->DataSetCTe().Name, "CTeSimp");
    EXPECT_EQ(dados->Campo("cUF_5").AsString(), "41");
    // The simplified mapping holds fewer sets than the ordinary one; the rail modal is among those
    // missing, so asking for its part fails as an unknown set does.
    EXPECT_EQ(dados->XsdDsList().size(), 4u);
    EXPECT_ERROR(dados->Parte("ferrov.ferroEnv"),
                 "Erro na carga do arquivo TX2: \"ferrov\" não é um conjunto de datasets válido.");
    QString xml;
    dados->LoteCTe(xml);
    EXPECT_TRUE(xml.startsWith("<CTeSimp xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte Id=\"CTe" + Chave +
                               "\"><ide><cUF>41</cUF>"))
        << xml.toStdString();
    EXPECT_CONTAINS(xml, "<infModal versaoModal=\"4.00\"><rodo><RNTRC>12345678</RNTRC></rodo></infModal>");
    // This text has no tpCTe_18, yet the message still ends in "Cte Simplificado": the data set
    // stays simplified after the earlier load.
    EXPECT_ERROR(dados->LoadFromTX2Content("incluirCTe\r\nsemCampo_1=2\r\n"),
                 "(Versão configurada: 4.00) Cte Simplificado");
}

TEST_F(CTeDataSets, TheOldLayoutPutsTheCTeInABatchNumberedZeroWhenTheTextLeavesItBlank)
{
    // The package of the manual holds no batch of layout 3.00: a small wrapper around the CT-e stands for it.
    const QString pasta = TestPath("cte") + "/Esquemas/3.00a/";
    // The final slash matters, because file names are appended directly to this path.
    QDir().mkpath(pasta);
    // The wrapper written below includes cteTiposBasico_v4.00.xsd by bare name, which is resolved
    // beside the including file, so the schemas have to be in the same folder.
    for (const QString& nome : QDir(TestPath("cte") + "/Esquemas/4.00").entryList({"*.xsd"}))
        QFile::copy(TestPath("cte") + "/Esquemas/4.00/" + nome, pasta + nome);
    WriteTextFile(pasta + "enviCTe_teste.xsd",
                  R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns="http://www.portalfiscal.inf.br/cte"
 targetNamespace="http://www.portalfiscal.inf.br/cte" elementFormDefault="qualified">
  <xs:include schemaLocation="cteTiposBasico_v4.00.xsd"/>
  <xs:element name="enviCTe"><xs:complexType><xs:sequence>
    <xs:element name="idLote" type="xs:string"/><xs:element name="CTe" type="TCTe" maxOccurs="50"/>
  </xs:sequence><xs:attribute name="versao" type="xs:string" use="required"/></xs:complexType></xs:element>
</xs:schema>)",
                  Encoding::Utf8);
    // [XMLENVIO] names the schema and root of the document, and the MODAL_ sections do the same
    // for each modal. [comandos] ties the TX2 commands to insert and post on the CTe level. The
    // remaining sections map a field name to its XPath, and here those paths start at enviCTe
    // because the CT-e sits inside the batch.
    WriteTextFile(
        pasta + "MappingCTe.txt",
        "[XMLENVIO]\r\nXsdFile=enviCTe_teste.xsd\r\nXSDElementName=enviCTe\r\nIgnoredXPaths=enviCTe/CTe/Signature"
        "\r\n[MODAL_RODO]\r\nXsdFile=cteModalRodoviario_v4.00.xsd\r\nXSDElementName=rodo\r\n"
        "[MODAL_AEREO]\r\nXsdFile=cteModalAereo_v4.00.xsd\r\nXSDElementName=aereo\r\n"
        "[MODAL_AQUAV]\r\nXsdFile=cteModalAquaviario_v4.00.xsd\r\nXSDElementName=aquav\r\n"
        "[MODAL_FERROV]\r\nXsdFile=cteModalFerroviario_v4.00.xsd\r\nXSDElementName=ferrov\r\n"
        "[MODAL_DUTO]\r\nXsdFile=cteModalDutoviario_v4.00.xsd\r\nXSDElementName=duto\r\n"
        "[MODAL_MULTIMODAL]\r\nXsdFile=cteMultiModal_v4.00.xsd\r\nXSDElementName=multimodal\r\n"
        "[comandos]\r\nCTe.insert=incluirCTe\r\nCTe.post=salvarCTe\r\n"
        "[enviCTe]\r\nversao=enviCTe/@versao\r\nidLote=enviCTe/idLote\r\nId_3=enviCTe/CTe/infCte/@Id\r\n"
        "cDV_16=enviCTe/CTe/infCte/ide/cDV\r\ncUF_5=enviCTe/CTe/infCte/ide/cUF\r\n"
        "versaoModal_636=enviCTe/CTe/infCte/infCTeNorm/infModal/@versaoModal\r\n"
        "[rodo]\r\nRNTRC_305=rodo/RNTRC\r\n",
        Encoding::Utf8);

    // This constructor takes the mapping, its section and the version at once, and the data set
    // loads a text right away without a call to CreateDataSets.
    TKitCTeDataSet dados(nullptr, pasta + "MappingCTe.txt", "XMLENVIO", "3.00a");
    // Neither idLote nor versao is given. The batch still comes out with the number 0 and the
    // version 3.00, without the letter of "3.00a".
    dados.LoadFromTX2Content("incluirCTe\r\nId_3=CTe" + Chave +
                             "\r\ncDV_16=0\r\ncUF_5=35\r\nRNTRC_305=12345678\r\n"
                             "versaoModal_636=3.00\r\n"
                             "salvarCTe\r\n");
    QString xml;
    dados.LoteCTe(xml);
    EXPECT_TRUE(xml.startsWith("<enviCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\"><idLote>0"
                               "</idLote><CTe><infCte Id=\"CTe" +
                               Chave + "\"><ide><cUF>35</cUF>"))
        << xml.toStdString();
    EXPECT_CONTAINS(xml, "<rodo><RNTRC>12345678</RNTRC></rodo>");
}

} // namespace

// Stands outside the unnamed namespace but can still use the fixture, whose name is visible
// throughout this source file.
TEST_F(CTeDataSets, RefusesEveryOperationBeforeItsDataSetsAreCreated)
{
    TKitCTeDataSet dados;
    dados.SetDiretorioLogErro(TestPath("LogErro"));
    const QString erro = "Lista de datasets não criada. Utilize o método CreateDataSets.";
    QString xml;
    // The operations are wrapped in functions so that one loop can run them. The arguments hardly
    // matter, since the check for created data sets comes before any name or text is looked at.
    const std::pair<const char*, std::function<void()>> operacoes[] = {
        {"Incluir", [&] { dados.Incluir(); }},
        {"Editar", [&] { dados.Editar(); }},
        {"Salvar", [&] { dados.Salvar(); }},
        {"EditarParte", [&] { dados.EditarParte("ide"); }},
        {"IncluirParte", [&] { dados.IncluirParte("ide"); }},
        {"Cancelar", [&] { dados.Cancelar(); }},
        {"CampoExiste", [&] { dados.CampoExiste("cUF_5"); }},
        {"First", [&] { dados.First(); }},
        {"EmptyDataSets", [&] { dados.EmptyDataSets(); }},
        {"LoadFromTX2", [&] { dados.LoadFromTX2("INCLUIRCTE"); }},
        {"Campo", [&] { dados.Campo("cUF_5"); }},
        {"Count", [&] { dados.Count(); }},
        {"XsdDataSetPorNome", [&] { dados.XsdDataSetPorNome("rodo"); }},
        {"LocalizarDataSet", [&] { dados.LocalizarDataSet("Occ"); }},
        {"DataSetOcc", [&] { dados.DataSetOcc(); }},
        {"LoteCTe", [&] { dados.LoteCTe(xml); }},
    };
    for (const auto& [nome, operacao] : operacoes) {
        SCOPED_TRACE(nome);
        EXPECT_ERROR_AS(operacao(), EKitCTeDataSetError, erro);
    }
    // The refused calls, among them Incluir and Editar, must not leave the data set marked as
    // open.
    EXPECT_EQ(dados.State(), cteBrowse);
}
