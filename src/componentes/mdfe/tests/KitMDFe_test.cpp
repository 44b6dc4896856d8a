/*
 * Checks the component's settings, its choice of server and the helpers that work on keys, masks,
 * names and templates. The settings tests write an ini file, load it and look at the fields, or
 * save them and load them into a second component. The tests of requests and servers start from
 * the configuration that the local authority installs and spoil one value at a time. Several tests
 * read files relative to a folder of their own, so they do not disturb one another.
 */
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitIni.h"
#include "componentes/mdfe/KitMDFe.h"
#include "componentes/mdfe/MDFeException.h"
#include "componentes/mdfe/MDFeTemplates.h"
#include "componentes/mdfe/MDFeUtils.h"
#include "componentes/mdfe/tests/ComponenteMDFe.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "platform/xml/Xml.h"
#include "testing/Paths.h"
#include "testing/Test.h"

#include <QDir>

namespace {

using namespace mdfe;

TEST(KitMDFe, AnEmptySettingsFileGivesTheDefaultsOfEachKey)
{
    const QString arquivo = TestPath("vazio/mdfeConfig.ini");
    ForceDirectories(ExtractFilePath(arquivo));
    // The section exists but has no keys, so the values below are the defaults that loading gives.
    WriteTextFile(arquivo, "[MDFE]\r\n");
    TKitMDFe mdfe;
    // The constructor and LoadConfig differ here: a new component breaks lines at "|", while
    // loading a file without the key leaves the delimiter empty.
    EXPECT_EQ(mdfe.DAMDFESettings.LineDelimiter, "|");
    mdfe.LoadConfig(arquivo);

    EXPECT_EQ(mdfe.Ambiente, akHomologacao);
    EXPECT_EQ(mdfe.UF(), "PR");
    EXPECT_EQ(mdfe.VersaoManual, vm30b);
    EXPECT_TRUE(mdfe.ValidarEsquemaAntesEnvio);
    EXPECT_EQ(mdfe.MaxSizeLoteEnvio, 2048);
    EXPECT_EQ(mdfe.TipoCertificado, ckFile);
    EXPECT_EQ(mdfe.Proxy, "Proxy");
    EXPECT_EQ(mdfe.SenhaProxy, "SenhaProxy");
    EXPECT_EQ(mdfe.EmailSettings.Porta, 0);
    EXPECT_EQ(mdfe.EmailSettings.TimeOut, 30000);
    EXPECT_EQ(mdfe.EmailSettings.QtdeTentativas, 3);
    EXPECT_EQ(mdfe.EmailSettings.UseTLS, utUseRequireTLS);
    EXPECT_TRUE(mdfe.EmailSettings.AnexarDAMDFEPDF);
    EXPECT_EQ(mdfe.DAMDFESettings.QtdeCopias, 1);
    EXPECT_EQ(mdfe.DAMDFESettings.ModeloImpressao(), 1);
    EXPECT_EQ(mdfe.DAMDFESettings.LineDelimiter, "");
    EXPECT_EQ(mdfe.DAMDFESettings.FraseHomologacao, "SEM VALOR FISCAL");
    EXPECT_EQ(QString(TKitMDFe::Versao), "10.1.66.6416");
    EXPECT_EQ(mdfe.DiretorioLog(), DiretorioAtual() + "Log/");
    EXPECT_TRUE(DirectoryExists(mdfe.DiretorioXmlDestinatario()));
}

TEST(KitMDFe, RefusesWhatTheFileCannotGiveAndKeepsWhatWasReadBefore)
{
    const QString arquivo = TestPath("errado/mdfeConfig.ini");
    ForceDirectories(ExtractFilePath(arquivo));
    TKitMDFe mdfe;
    WriteTextFile(arquivo, "[MDFE]\r\nCNPJ=11222333000181\r\nVersaoManual=2.00\r\n");
    EXPECT_ERROR(mdfe.LoadConfig(arquivo), "Não foi possível carregar as configurações no Componente. Versão do "
                                           "Manual informada: 2.00 não é suportada. \rUtilize: 3.00b");
    // The load is not undone when it fails: the CNPJ had been read before the version was refused,
    // and it stays.
    EXPECT_EQ(mdfe.CNPJ, "11222333000181");

    // The names are read whatever their case, and environment 1 is production.
    WriteTextFile(arquivo, "[MDFE]\r\nVersaoManual=3.00A\r\nModoOperacao=contingencia\r\nAmbiente=1\r\n");
    mdfe.LoadConfig(arquivo);
    EXPECT_EQ(mdfe.VersaoManual, vm30a);
    EXPECT_EQ(mdfe.ModoOperacao, moContingencia);
    EXPECT_EQ(mdfe.Ambiente, akProducao);

    WriteTextFile(arquivo, "[MAIL]\r\nUseTLS=SSL\r\n");
    EXPECT_ERROR(mdfe.LoadConfig(arquivo), "UseTLS informado: SSL não é suportado.");
    // A path without a file is an error and does not give the defaults, unlike a file without
    // keys.
    EXPECT_ERROR(mdfe.LoadConfig(TestPath("errado/outro.ini")), "Arquivo ini de configuração não foi encontrado em");
}

TEST(KitMDFe, SavesPasswordsProtectedAndReadsThemBack)
{
    const QString pasta = TestPath("salvo");
    ForceDirectories(pasta);
    // The values that the test later looks for are set to differ from the defaults, such as UF
    // "SP" against "PR", so a key lost on the way would show.
    TKitMDFe mdfe;
    mdfe.CNPJ = "11222333000181";
    mdfe.SetUF("SP");
    mdfe.PinCode = "1234";
    mdfe.SenhaCertificado = "s3nha";
    mdfe.SenhaProxy = "proxy-secreta";
    mdfe.EmailSettings.Senha = "mail-secreta";
    mdfe.EmailSettings.AnexarDAMDFEPDF = false;
    mdfe.DAMDFESettings.SetModeloImpressao(2);
    mdfe.VersaoManual = vm30a;
    mdfe.CaracteresRemoverAcentos = "ÁÉ";
    // The folder, named without its final separator, stands for the file inside it, not for its parent's.
    mdfe.SaveConfig(pasta);

    const QString arquivo = pasta + "/mdfeConfig.ini";
    ASSERT_TRUE(FileExists(arquivo));
    EXPECT_FALSE(FileExists(TestPath("mdfeConfig.ini")));
    // The search covers the whole file, so a secret must not occur by chance in another value: the
    // CNPJ, for one, holds no "1234".
    const QString texto = ReadTextFile(arquivo);
    for (const char* segredo : {"1234", "s3nha", "proxy-secreta", "mail-secreta"})
        EXPECT_FALSE(texto.contains(segredo)) << segredo;
    // The model is 2 in memory and a word in the file; loading turns the word back into 2.
    EXPECT_CONTAINS(texto, "ModeloImpressao=Paisagem");
    EXPECT_CONTAINS(texto, "PINCODE=");
    QStringList email;
    // Takes the part before the equals sign of each line. The comparison is of lists, so it fixes
    // the order of the keys as well as their names.
    for (const QString& linha : TIniFile(arquivo).SectionValues("MAIL"))
        email << linha.section('=', 0, 0);
    EXPECT_EQ(email, (QStringList{"AnexarDamdfePDF", "Servidor", "EmailRemetente", "EmailDestinatario", "CCo", "CC",
                                  "Assunto", "Mensagem", "Usuario", "Senha", "Porta", "Autenticacao", "Timeout",
                                  "ConteudoHtml", "UseSecureBlackBox", "QtdeTentativas", "UseTLS"}));

    TKitMDFe lido;
    // A new component is loaded, so what it holds comes from the file and not from memory. A
    // folder with its final separator also stands for the file inside it.
    lido.LoadConfig(pasta + "/");
    EXPECT_EQ(lido.CNPJ, "11222333000181");
    EXPECT_EQ(lido.UF(), "SP");
    EXPECT_EQ(lido.PinCode, "1234");
    EXPECT_EQ(lido.SenhaCertificado, "s3nha");
    EXPECT_EQ(lido.SenhaProxy, "proxy-secreta");
    EXPECT_EQ(lido.EmailSettings.Senha, "mail-secreta");
    EXPECT_FALSE(lido.EmailSettings.AnexarDAMDFEPDF);
    EXPECT_EQ(lido.VersaoManual, vm30a);
    EXPECT_EQ(lido.CaracteresRemoverAcentos, "ÁÉ");
    EXPECT_EQ(lido.DAMDFESettings.ModeloImpressao(), 2);

    // A password written plainly by hand is taken as it stands.
    TIniFile ini(arquivo);
    // The same ini object is handed to LoadConfig, so the value need not reach the disk first.
    ini.WriteString("MDFE", "SenhaCertificado", "escrita");
    lido.LoadConfig(&ini);
    EXPECT_EQ(lido.SenhaCertificado, "escrita");
    EXPECT_ERROR(lido.LoadConfig(static_cast<TIniFile*>(nullptr)), "Tstrings não está instanciado");
}

TEST(KitMDFe, ChecksTheSettingsInOrderBeforeARequest)
{
    const QString pasta = TestPath("checagem");
    MdfeLocal sefaz(SharedPath("fiscal/schemas/mdfe"));
    TKitMDFe mdfe;
    mdfe.LoadConfig(sefaz.Instalar(pasta, "11222333000181", "PR", "s"));
    // The installed settings pass, so each failure below comes from the value just changed.
    mdfe.CheckConfig();

    const auto falha = [&](const QString& mensagem) { EXPECT_ERROR(mdfe.CheckConfig(), mensagem); };
    // A document of blanks is none, whatever its length.
    mdfe.CNPJ = QString(14, ' ');
    falha("O campo CNPJ está vazio.");
    mdfe.CNPJ = "123";
    falha("O CNPJ/CPF não possui 14 ou 11 digitos. 123");
    // Eleven digits, the length of a CPF, are accepted as well.
    mdfe.CNPJ = "52998224725";
    mdfe.CheckConfig();

    // A list named by blanks is named by none.
    for (const auto& [define, mensagem] :
         {std::pair{&TKitMDFe::SetArquivoServidoresHom, "O ArquivoServidoresHom não pode ser vazio."},
          {&TKitMDFe::SetArquivoServidoresProd, "O ArquivoServidoresProd não pode ser vazio."}}) {
        // Both paths are kept and put back after each turn, so the second setter is tried with a
        // valid test list.
        const QString hom = mdfe.ArquivoServidoresHom(), prod = mdfe.ArquivoServidoresProd();
        (mdfe.*define)("   ");
        falha(mensagem);
        mdfe.SetArquivoServidoresHom(hom);
        mdfe.SetArquivoServidoresProd(prod);
    }
    mdfe.CheckConfig();

    // A test list that is missing fails in either environment.
    DeleteFile(mdfe.ArquivoServidoresHom());
    falha("Caminho dos servidores de Homologação inválido.");
    // Production does not lift the requirement: the test list is still looked for, with the same
    // message.
    mdfe.Ambiente = akProducao;
    falha("Caminho dos servidores de Homologação inválido.");

    TIniFile ini(pasta + "/mdfeConfig.ini");
    // A zero loads as no environment at all, which the check then reports.
    ini.WriteString("MDFE", "Ambiente", "0");
    mdfe.LoadConfig(&ini);
    falha("O Ambiente não pode ser vazio.");
    mdfe.MaxSizeLoteEnvio = 0;
    // The environment is still empty from the load above, yet the message is that of the UF, which
    // shows that the UF is checked first.
    mdfe.SetUF("");
    falha("O campo UF está vazio.");
}

TEST(KitMDFe, FindsEachServiceOfTheStateInTheListOfTheEnvironment)
{
    const QString pasta = TestPath("servidores");
    MdfeLocal sefaz(SharedPath("fiscal/schemas/mdfe"));
    TKitMDFe mdfe;
    mdfe.LoadConfig(sefaz.Instalar(pasta, "11222333000181", "PR", "s"));
    // With the test environment active, each service must lead to an address under the configured
    // state.
    for (const QString& servico : MdfeLocal::Servicos)
        EXPECT_CONTAINS(mdfe.GetWSAddress(servico), "/PR/" + servico);

    TIniFile producao(mdfe.ArquivoServidoresProd());
    producao.WriteString("PR", "MDFeConsulta", "https://producao.example/consulta");
    // The component finds the list by its path, so the change must be on disk before the address
    // is asked for.
    producao.Save();
    mdfe.Ambiente = akProducao;
    EXPECT_EQ(mdfe.GetWSAddress("MDFeConsulta"), "https://producao.example/consulta");

    // The list has no address for this service in SC; the message names the file that was
    // searched, here the production one.
    mdfe.SetUF("SC");
    EXPECT_ERROR(mdfe.GetWSAddress("MDFeConsulta"),
                 "Servidor para MDFeConsulta não definido no arquivo: " + mdfe.ArquivoServidoresProd());
    mdfe.SetArquivoServidoresProd(pasta + "/nenhum.ini");
    EXPECT_ERROR(mdfe.GetWSAddress("MDFeConsulta"), "O arquivo de servidores informado não existe:");
}

TEST(KitMDFe, AsksTheUpdaterOnlyWithAVersionOfFourParts)
{
    // Overrides the call to the local updater: it records the document, the method and the
    // content, joined by "|", and answers "ok". The test can thus read the request without an
    // updater running.
    struct Atualizador : TKitMDFe {
        QString pedido;
        QString RequisitarAtualizadorLocal(const QString&, const QString& documento, const QString& conteudo,
                                           const QString& metodo, const QString&, int, int) override
        {
            pedido = documento + '|' + metodo + '|' + conteudo;
            return "ok";
        }
    };
    MdfeLocal sefaz(SharedPath("fiscal/schemas/mdfe"));
    Atualizador mdfe;
    mdfe.LoadConfig(sefaz.Instalar(TestPath("atualizacao"), "11222333000181", "PR", "s"));
    EXPECT_ERROR(mdfe.AtualizarVersao("1.2.3"), "Parâmetro aVersao com valor inválido.");
    // Blanks are reported as a missing version, not as an invalid one.
    EXPECT_ERROR(mdfe.AtualizarVersao(" "), "Favor preencher o parâmetro aVersao");
    EXPECT_TRUE(mdfe.AtualizarVersao("10.1.66.6417"));
    EXPECT_TRUE(mdfe.pedido.startsWith("MDFE|GET|pastaEsquemas="));
    for (const char* opcao : {"reiniciarAplicacao=0", "naoAtualizarRTMs=0", "naoMostrarProgresso=0"})
        EXPECT_CONTAINS(mdfe.pedido, opcao);
}

TEST(MDFeUtils, BuildsTheAccessKeyWithItsCheckDigit)
{
    const QString chave =
        MontarChaveMDFe("35", "2019-05-10T10:00:00-03:00", "11222333000181", "58", "1", "123", "1", "12345678");
    ASSERT_EQ(chave.size(), 44);
    // The parts are 35, year and month 1905, the CNPJ, 58, series 001, number 000000123, 1 and
    // 12345678. Their lengths of 2, 4, 14, 2, 3, 9, 1 and 8 add up to 43, and the check digit
    // makes 44.
    EXPECT_EQ(chave.left(43), "3519051122233300018158001000000123112345678");
    EXPECT_EQ(chave.right(1), CalcularDigitoModulo11(chave.left(43), 9, false));
    // Remainders 0 and 1 give the digit 0.
    EXPECT_EQ(CalcularDigitoModulo11("0", 9, false), "0");
    // The digit 6 by the weight 2 is 12, which leaves 1 when divided by 11; 11 less 1 would be 10,
    // too long for a single digit.
    EXPECT_EQ(CalcularDigitoModulo11("6", 9, false), "0");

    TKitMDFe mdfe;
    // The document starts after the two digits of the state and the four of the date, hence
    // position 6. A CPF has 11 digits and is filled with three zeros on the left to take the 14
    // places.
    EXPECT_EQ(mdfe.CalculaChave("35", "2019-05-10T10:00:00-03:00", "52998224725", "58", "1", "123", "1", "12345678")
                  .mid(6, 14),
              "00052998224725");
    // A time without its zone is refused, and the message begins with the value itself.
    EXPECT_ERROR(MontarChaveMDFe("35", "2019-05-10T10:00:00", "11222333000181", "58", "1", "123", "1", "12345678"),
                 "2019-05-10T10:00:00Data de Emissão no Formato inválido. Utilizar o formato YYYY-MM-DDTHH:mm:ssTZD");
    EXPECT_ERROR(MontarChaveMDFe("35", "2019-05-10", "", "58", "1", "123", "1", "12345678"),
                 "\rCNPJ/CPF do Emitente =  ");
    EXPECT_ERROR(MontarChaveMDFe("35", "2019-05-10", "X", "58", "1", "123", "1", "12345678"),
                 "O CNPJ/CPF do Emitente \"X\" deve ser um número Inteiro.");
    // The key has three places for the series, so 1000 would shift the digits after it.
    EXPECT_ERROR(MontarChaveMDFe("35", "2019-05-10", "1", "58", "1000", "123", "1", "12345678"),
                 "A série não pode ser maior que 999");
}

TEST(MDFeUtils, ReadsTheNamesOfItsEnumerationsInAnyCase)
{
    EXPECT_EQ(StrToVersaoManualMDFe("3.00A"), vm30a);
    EXPECT_ERROR(StrToVersaoManualMDFe("2.00"), "Utilize: 3.00b");
    EXPECT_EQ(StrToModoOperacaoMDFe("contingencia"), moContingencia);
    // An unknown mode falls back to normal, while an unknown version of the manual raises.
    EXPECT_EQ(StrToModoOperacaoMDFe("svc"), moNormal);
    EXPECT_EQ(SiglaUFParaCodigo("sp"), "35");
    EXPECT_EQ(SiglaUFParaCodigo("XX"), "");
    EXPECT_EQ(StrToOrientacaoDAMDFE("paisagem"), 2);
    EXPECT_EQ(TipoOperacaoMDFeToStr(toCancelamento), "CancelamentoMDFe");
    // An operation without a name gives empty text, not an error.
    EXPECT_EQ(TipoOperacaoMDFeToStr(toInclusaoDfe), "");
    EXPECT_ERROR(PastaPorTipo(5), "Valor inesperado 5. Utilize: 0,1,2,3 ou 4");
    TKitMDFe mdfe;
    EXPECT_EQ(mdfe.ObterCodigoUF("pr"), 41);
    // The component's method raises for an unknown state, where SiglaUFParaCodigo above returns
    // empty text.
    EXPECT_ERROR(mdfe.ObterCodigoUF("AN"), "UF AN não encontrada.");
}

TEST(MDFeUtils, TestsTextsAgainstMasksDigitsAndVersions)
{
    EXPECT_TRUE(ValidarMascara("2019-05-10T10:00:00", "####-##-##T##:##:##"));
    // The "#" stands for one digit and the other characters for themselves, over the whole text:
    // the 25 characters with the zone do not fit a mask of 19.
    EXPECT_FALSE(ValidarMascara("2019-05-10T10:00:00-03:00", "####-##-##T##:##:##"));
    EXPECT_TRUE(ValidarMascara("2019-05-10T10:00:00-03:00", "####-##-##T##:##:##-##:##"));
    // Empty text passes, so a true result does not prove that there is a digit.
    EXPECT_TRUE(SomenteDigitos(""));
    EXPECT_FALSE(SomenteDigitos("12a"));
    // The empty part between two separators is kept, so the positions of the others do not shift.
    EXPECT_EQ(DividirTexto("1..2", "."), (QStringList{"1", "", "2"}));
    // Positions count from 1 and the search starts at the fourth character: the comma at 3 is
    // passed over and the semicolon at 5 is found. Zero means none.
    EXPECT_EQ(PosicaoDelimitador(";,", "ab,c;d", 4), 5);
    EXPECT_EQ(PosicaoDelimitador(";", "abc", 1), 0);
    EXPECT_TRUE(VersaoQuatroPartesValida("1.2.3.400"));
    EXPECT_FALSE(VersaoQuatroPartesValida("1.2.3"));
    // Four parts are not enough; each must be a number that is not negative.
    EXPECT_FALSE(VersaoQuatroPartesValida("1.2.3.-4"));
    EXPECT_FALSE(InteiroNaoNegativo("-1"));

    const QString pasta = DiretorioAtual() + "pasta-ao-lado";
    QDir().mkpath(pasta);
    // A relative name is resolved against the current folder and comes back with a final
    // separator.
    EXPECT_EQ(ExpandirCaminho("pasta-ao-lado"), pasta + "/");
    QDir(pasta).removeRecursively();
}

TEST(MDFeTemplates, EveryNameIsFoundInAnyCaseAndEachTemplateIsWellFormedOnceFilled)
{
    const QStringList& nomes = NomesTemplatesMDFe();
    EXPECT_EQ(nomes.size(), 31);
    TKitMDFe mdfe;
    for (const QString& nome : nomes) {
        EXPECT_EQ(mdfe.LoadTemplate(nome.toUpper()), mdfe.LoadTemplate(nome)) << nome;
        QString texto = mdfe.LoadTemplate(nome);
        // Fills the placeholders with a plain character, so that what is judged is the template's
        // own markup.
        texto.replace("%s", "1");
        // A template may be a fragment with several elements at the top, so it is wrapped in one
        // root. The XML header goes first, as a declaration inside an element is not well formed;
        // a template with nothing left is replaced by an empty element.
        EXPECT_TRUE(
            XmlDocument::TryParse(RemoveHeaderXml(texto).isEmpty() ? "<a/>" : "<_>" + RemoveHeaderXml(texto) + "</_>"))
            << nome;
    }
    EXPECT_FALSE(mdfe.LoadTemplate("estruturaEnvio.txt").isEmpty());
    EXPECT_ERROR(mdfe.LoadTemplate("nenhum.xml"), "Arquivo de template não encontrado: nenhum.xml");

    // From 3.00b on the queries go without the header.
    mdfe.SetUF("PR");
    // The header carries the numeric code of the state, 41 for PR, so the UF must be set before
    // the envelope is built.
    EXPECT_CONTAINS(mdfe.MontarEnvelopeSoap("<x/>", "pedido_status_300a.soap"),
                    "<mdf:cUF>41</mdf:cUF><mdf:versaoDados>3.00</mdf:versaoDados>");
    EXPECT_FALSE(mdfe.LoadTemplate("pedido_status_300b.soap").contains("Header"));
}

} // namespace
