/*
 * Tests how the NF-e component loads, saves and checks its settings, and how it renews its server
 * lists. The settings come either from a TIniFile built from text, which isolates a few keys, or
 * from the files in the test's own folder, which exercises the real round trip. The fixture
 * supplies a configured nfe, and googletest builds a new fixture for each test, so changes made in
 * one do not reach the next. Within a test the order matters, since later expectations often build
 * on what earlier lines left behind.
 */
#include "componentes/nfe/NFeException.h"
#include "platform/core/Files.h"
#include "testing/Peers.h"
#include "testing/nfe/NFeTest.h"

#include <QDateTime>
#include <QFile>

namespace {

using Configuracao = NFeTest;

TEST_F(Configuracao, AbsentKeysGiveTheDefaults)
{
    // Both secrets are in plain text, as a user would type them: Senha must be read as it stands,
    // with its accent and spaces.
    TIniFile ini = TIniFile::FromText("[NFE]\nPinCode=1234\nSenha=escrita à mão\nAmbiente=1");

    nfe.LoadConfig(ini);

    EXPECT_EQ(nfe.Ambiente, akProducao);
    EXPECT_EQ(nfe.UF(), "SP");
    EXPECT_EQ(nfe.Senha, "escrita à mão");
    EXPECT_EQ(nfe.DiretorioEsquemas(), ProgramFolder() + "Esquemas/vm60/");
    // Ambiente=1 selects production, and the server list follows it.
    EXPECT_EQ(nfe.ArquivoServidores(), ProgramFolder() + "nfeServidoresProd.ini");
    EXPECT_EQ(nfe.DiretorioLog(), TestPath("nfe/Log") + "/");
    EXPECT_EQ(nfe.EmailSettings.TimeOut, 30000);
    EXPECT_EQ(nfe.EmailSettings.UseTLS, utUseRequireTLS);
    EXPECT_TRUE(nfe.DanfeSettings.MensagemIcmsDesonerado);
    EXPECT_FALSE(nfe.DanfeSettings.ImprimirLocalRetiradaEntrega);
    // The fallback is "ausente", so an empty answer means that the key is still there and that
    // loading has blanked its 1234.
    EXPECT_EQ(ini.ReadString("NFE", "PinCode", "ausente"), "");
}

TEST_F(Configuracao, AnEmptySectionNameReadsAndWritesTheNFeSection)
{
    TIniFile ini = TIniFile::FromText("[NFE]\nUF=rj\nCNPJ=12345678000195");
    nfe.SectionINI = "";

    nfe.LoadConfig(ini);
    // Loading writes the default name back into the component, and "rj" comes out in capitals.
    EXPECT_EQ(nfe.SectionINI, "NFE");
    EXPECT_EQ((QStringList{nfe.UF(), nfe.CNPJ}), (QStringList{"RJ", "12345678000195"}));

    TIniFile gravado = TIniFile::FromText({});
    // Emptied again because the load has just filled it in; otherwise the save would not meet an
    // empty name.
    nfe.SectionINI = "";
    nfe.SaveConfig(gravado);
    EXPECT_EQ(gravado.ReadString("NFE", "UF", {}), "RJ");
}

TEST_F(Configuracao, SavesWhatItLoadsWithNoSecretInTheClear)
{
    // The four secrets set here share the word "segredo", so one search of the saved file finds
    // any that was written in the clear.
    nfe.CSRT = "segredo-csrt";
    nfe.Senha = "segredo-proxy";
    nfe.PinCode = "segredo-pin";
    nfe.EmailSettings.Senha = "segredo-email";
    nfe.TipoCertificado = ckSmartCard;
    nfe.ModoOperacao = moSVCRS;
    nfe.DanfeSettings.ImprimirFrenteVerso = fvHorizontal;
    nfe.MaxSizeLoteEnvio = 7;
    nfe.SetUF("mg");

    nfe.SaveConfig();
    // A second component can know these values just from the file, not from memory.
    TKitNFe outro;
    outro.LoadConfig(TestPath("nfe"));

    const QString texto = ReadTextFile(TestPath("nfe/nfeConfig.ini"));
    EXPECT_FALSE(texto.contains("segredo") || texto.contains(SenhaDoCertificado));
    EXPECT_CONTAINS(texto, "Repositorio=SMART_CARD_USER_STORE");
    EXPECT_EQ((QStringList{outro.CSRT, outro.Senha, outro.PinCode, outro.EmailSettings.Senha, outro.SenhaCertificado,
                           outro.UF()}),
              (QStringList{"segredo-csrt", "segredo-proxy", "segredo-pin", "segredo-email", SenhaDoCertificado, "MG"}));
    EXPECT_EQ(outro.ModoOperacao, moSVCRS);
    EXPECT_EQ(outro.DanfeSettings.ImprimirFrenteVerso, fvHorizontal);
    // Not set by this test: a value nobody touched must survive the round trip as well.
    EXPECT_EQ(outro.DanfeSettings.FraseContingencia, nfe.DanfeSettings.FraseContingencia);
    EXPECT_EQ(outro.MaxSizeLoteEnvio, 7);
}

TEST_F(Configuracao, NamesWhatIsWrong)
{
    // The untouched configuration passes, so each error below comes from the change made just
    // before it.
    nfe.CheckConfig();
    // A document of blanks is none, whatever its length.
    const QString cnpj = nfe.CNPJ;
    nfe.CNPJ = QString(14, ' ');
    EXPECT_ERROR(nfe.CheckConfig(), "O campo CNPJ está vazio.");
    // Put back so that the later checks get past the CNPJ.
    nfe.CNPJ = cnpj;
    EXPECT_ERROR(nfe.LoadConfig(TestPath("outro.ini")), "Arquivo " + TestPath("outro.ini") + " não foi encontrado");
    EXPECT_ERROR(nfe.ObterCodigoUF("AN"), "UF AN não encontrada.");
    EXPECT_ERROR(nfe.AtualizarVersao("1.2.3"), "Parâmetro aVersao com valor inválido.");
    nfe.MaxSizeLoteEnvio = 0;
    EXPECT_ERROR(nfe.CheckConfig(), "menor que um");
    // MaxSizeLoteEnvio is still 0, so the next message also shows that the server lists are
    // checked before the batch size.
    DeleteFile(nfe.ArquivoServidoresHom());
    EXPECT_ERROR(nfe.CheckConfig(), "Caminho dos servidores de Homologação inválido.");
    EXPECT_ERROR(nfe.StatusDoServico(), "\" de servidores de homologação não encontrado");

    const std::pair<const char*, const char*> linhas[] = {
        {"UF=XX", "Erro ao carregar configurações: a sigla da UF XX, é inválida."},
        {"VersaoManual=7.0", "Versão do Manual informada: 7.0 não é suportada."},
        {"ModoOperacao=SCAN", "Modo Operação informado: SCAN não é suportado."}};
    for (const auto& linha : linhas) {
        // A new ini for each row keeps one bad line from hiding another.
        TIniFile ini = TIniFile::FromText(QString("[NFE]\n") + linha.first);
        EXPECT_ERROR(nfe.LoadConfig(ini), linha.second);
    }
}

TEST_F(Configuracao, OldServerListsAreReplacedOnlyByTwoGenuineOnes)
{
    HttpPeer recursos;
    WriteSetting("Kit", "ServidorDeRecursos", recursos.Url());
    const QByteArray homologacao = ReadFile(nfe.ArquivoServidoresHom());
    const QByteArray producao = ReadFile(nfe.ArquivoServidoresProd());
    recursos.On("GET", "/ini-servidores/nfe/nfeServidoresProd.zip", {Zip(producao + ";nova")});
    // The production list is offered under the homologation name: a readable archive with the
    // wrong content.
    recursos.On("GET", "/ini-servidores/nfe/nfeServidoresHom.zip", {Zip(producao)});

    nfe.StatusDoServico();
    // Files just written are recent enough that no download is tried.
    EXPECT_TRUE(recursos.Requests().empty());

    // Four hours old on the clock that the kit reads.
    SetFileModified(nfe.ArquivoServidoresHom(), Now() - 4.0 / 24);
    nfe.StatusDoServico();
    // The production download was good, yet it is not installed, because its partner was refused:
    // both lists change or neither does.
    EXPECT_EQ(ReadFile(nfe.ArquivoServidoresProd()), producao);

    // With a genuine partner the next call tries again, so an earlier refusal does not block the
    // renewal.
    recursos.On("GET", "/ini-servidores/nfe/nfeServidoresHom.zip", {Zip(homologacao + ";nova")});
    nfe.StatusDoServico();
    EXPECT_EQ(ReadFile(nfe.ArquivoServidoresProd()), producao + ";nova");
    EXPECT_EQ(ReadFile(nfe.ArquivoServidoresHom()), homologacao + ";nova");
    // No temporary or backup copy stays beside the two lists.
    EXPECT_EQ(ListFiles(TestPath("nfe"), "nfeServidores*").size(), 2);
}

} // namespace
