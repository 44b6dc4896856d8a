#include "componentes/cte/CTeException.h"
#include "componentes/cte/KitCTe.h"
#include "componentes/kit/KitGovUtils.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "testing/Paths.h"
#include "testing/Peers.h"
#include "testing/SharedData.h"

namespace {

using namespace cte;

TEST(KitCTe, StartsInSaoPauloInHomologationWithItsFoldersBesideTheProgram)
{
    TKitCTe cte;
    EXPECT_EQ(cte.Local(), "SP");
    EXPECT_EQ(cte.GetLocalCode(), "35");
    EXPECT_EQ(cte.GetTpAmb(), "2");
    EXPECT_EQ(cte.VersaoManual(), vm300);
    EXPECT_EQ(cte.MaxSizeLoteEnvio, 500);
    EXPECT_STREQ(TKitCTe::Versao, "13.1.69.48");
    EXPECT_EQ(cte.LocalList.size(), 27);
    // Never configured by a file, the print's line delimiter is empty.
    EXPECT_EQ(cte.DacteSettings.LineDelimiter, "");
    EXPECT_EQ(cte.DiretorioLog(), ProgramFolder() + "Log/");
    EXPECT_TRUE(DirectoryExists(ProgramFolder() + "Log"));
    EXPECT_EQ(cte.DiretorioLogErro(), ProgramFolder() + "LogErro/");
    EXPECT_TRUE(DirectoryExists(ProgramFolder() + "LogErro"));
    EXPECT_EQ(cte.ArquivoServidoresHom(), ProgramFolder() + "cteServidoresHom.ini");
    EXPECT_EQ(cte.MappingFileNameCCe(), ProgramFolder() + "Esquemas/3.00/MappingCCeCTe.txt");

    EXPECT_ERROR(cte.SetUF("XX"), "Valor inválido para Local: XX");
    EXPECT_EQ(cte.UF(), "SP");
    cte.SetUF("PR");
    EXPECT_EQ(cte.GetLocalCode(), "41");

    cte.GetGov();
    EXPECT_EQ(cte.HttpLibs, "wininet,sbb");
    cte.VersaoManualCustom = vm400;
    cte.SetMappingFileNameCCe({});
    EXPECT_EQ(cte.MappingFileNameCCe(), ProgramFolder() + "Esquemas/4.00/MappingCCeCTe.txt");
    const QString erros = (TestPath("erros") + "/");
    cte.SetDiretorioLogErro(erros);
    cte.SetDiretorioLogErro({});
    EXPECT_EQ(cte.DiretorioLogErro(), erros);
    // An empty temporary folder is ignored as well.
    const QString temporaria = (TestPath("temporaria") + "/");
    cte.SetDiretorioTemporario(temporaria);
    cte.SetDiretorioTemporario({});
    EXPECT_EQ(cte.DiretorioTemporario(), temporaria);
}

TEST(KitCTe, FindsItsTemplatesByVersionAndStateInAnyLetterCase)
{
    TKitCTe cte;
    cte.SetVersaoManual(vm300a);
    EXPECT_CONTAINS(cte.LoadTemplate("STATUS.XML"), "<consStatServCte xmlns=\"http://www.portalfiscal.inf.br/cte\"");
    EXPECT_ERROR(cte.LoadTemplate("nada.xml"), "Arquivo de template não encontrado: 3.00a\\SP\\nada.xml");
    EXPECT_ERROR(cte.LoadTemplate("enviarctsinc_simp_soap.xml"), "Arquivo de template não encontrado: ");
    cte.SetVersaoManual(vm400);
    EXPECT_ERROR(cte.LoadTemplate("enviarctsinc_simp_soap.xml"), "Arquivo de template não encontrado: ");
    cte.SetUF("PR");
    EXPECT_CONTAINS(cte.LoadTemplate("enviarctsinc_simp_soap.xml"), "/wsdl/CTeRecepcaoSimpV4\">%s</cteDadosMsg>");
    EXPECT_FALSE(cte.LoadTemplate("status_soap.xml").contains("Header"));
    EXPECT_CONTAINS(cte.LoadTemplate("envioxml_dest.xml"), "<cteProc versao=\"4.00\"");
    EXPECT_CONTAINS(cte.TKitCustomCTe::LoadTemplate("3.00\\consultadfe_soap.xml"), "schemas.xmlsoap.org");

    // The exceptions of the catalogue: folders that write an entry otherwise, or hold it alone.
    const auto modelo = [&](const QString& chave) { return cte.TKitCustomCTe::LoadTemplate(chave); };
    EXPECT_CONTAINS(modelo("3.00\\sp\\desacordo.xml"), "<evPrestDesacordo><descEvento>");
    EXPECT_CONTAINS(modelo("4.00\\rs\\desacordo.xml"), "<evPrestDesacordo xmlns=");
    EXPECT_CONTAINS(modelo("4.00\\sp\\desacordo.xml"), "<evPrestDesacordo xmlns=");
    EXPECT_CONTAINS(modelo("4.00\\go\\desacordo.xml"), "<evPrestDesacordo><descEvento>");
    EXPECT_CONTAINS(modelo("4.00\\mt\\envioeventoct_soap.xml"), "<soap12:Envelope");
    EXPECT_CONTAINS(modelo("3.00\\sp\\envioeventoct_soap.xml"), "<cter:cteCabecMsg>");
    EXPECT_CONTAINS(modelo("4.00\\epec\\envioevento.xml"), "<detEvento versaoEvento=");
    EXPECT_CONTAINS(modelo("4.00\\insucessoentrega.xml"), "<evIECTe");
    EXPECT_ERROR(modelo("3.00\\insucessoentrega.xml"), "Arquivo de template não encontrado");
    EXPECT_ERROR(modelo("4.00\\epec\\status.xml"), "Arquivo de template não encontrado");
    EXPECT_CONTAINS(modelo("3.00a\\epec\\pedido_enviarepeccte.soap"), "<versaoDados>%s</versaoDados>");
}

TEST(KitCTe, AModeKeepsServerListsOfTheirOwnNamesAndMakesStandardOnesStandard)
{
    TKitCTe cte;
    const QString propria = TestPath("fiscal/servidores-cte.ini");
    cte.SetArquivoServidoresHom(propria);
    cte.SetModoOperacao(moSVCRS);
    EXPECT_EQ(cte.ModoOperacao(), moSVCRS);
    EXPECT_EQ(cte.ArquivoServidoresHom(), propria);
    EXPECT_EQ(cte.ArquivoServidoresProd(), ProgramFolder() + "cteServidoresProd.ini");
    cte.SetArquivoServidoresHom(TestPath("cteServidoresHom.ini"));
    cte.SetModoOperacao(moNormal);
    EXPECT_EQ(cte.ArquivoServidoresHom(), TestPath("cteServidoresHom.ini"));
}

/// A settings file as one writes it by hand.
QString ArquivoEscritoAMao(const QString& pasta)
{
    const QString arquivo = pasta + "cteConfig.ini";
    WriteTextFile(
        arquivo,
        "[CTE]\r\nCNPJ=11222333000181\r\nUF=pr\r\nAmbiente=1\r\nModoOperacao=svcrs\r\nVersaoManual=4.00\r\n"
        "SenhaCertificado=s3nha\r\nSenha=proxy-s3nha\r\nUsuario=proxy\r\nProxy=10.0.0.1:3128\r\n"
        "TimeOut=9000\r\nValidarEsquema=1\r\nMaxSizeLoteEnvio=300\r\nDiretorioLog=" +
            pasta + "logs\r\nDiretorioXmlTomadorServico=" + pasta +
            "tomador\r\nAtualizarArquivoServidores=0\r\nPinCode=1234\r\nCaracteresRemoverAcentos=áé\r\n"
            "[DACTE]\r\nLogotipoEmitente=logo.bmp\r\nQtdeCopias=2\r\nFraseHomologacao=TESTE\r\n"
            "[MAIL]\r\nServidor=smtp.boacarne.com\r\nPorta=587\r\nSenha=mail-s3nha\r\nUseTLS=useexplicittls\r\n"
            "QtdeTentativas=5\r\n");
    return arquivo;
}

void EsperaOQueFoiEscritoAMao(const TKitCTe& cte, const QString& pasta)
{
    EXPECT_EQ(cte.CNPJ, "11222333000181");
    EXPECT_EQ(cte.UF(), "PR");
    EXPECT_EQ(cte.Ambiente, akProducao);
    EXPECT_EQ(cte.ModoOperacao(), moSVCRS);
    EXPECT_EQ(cte.VersaoManual(), vm400);
    EXPECT_EQ(cte.SenhaCertificado, "s3nha");
    EXPECT_EQ(cte.Senha, "proxy-s3nha");
    EXPECT_EQ(cte.Usuario, "proxy");
    EXPECT_EQ(cte.Proxy, "10.0.0.1:3128");
    EXPECT_EQ(cte.TimeOut, 9000);
    EXPECT_TRUE(cte.ValidarEsquemaAntesEnvio);
    EXPECT_EQ(cte.MaxSizeLoteEnvio, 300);
    EXPECT_EQ(cte.DiretorioLog(), pasta + "logs/");
    EXPECT_EQ(cte.DiretorioXmlTomadorServico(), pasta + "tomador/");
    EXPECT_FALSE(cte.AtualizarArquivoServidores);
    EXPECT_EQ(cte.PinCode, "1234");
    EXPECT_EQ(cte.CaracteresRemoverAcentos, "áé");
    EXPECT_EQ(cte.DacteSettings.LogotipoEmitente, "logo.bmp");
    EXPECT_EQ(cte.DacteSettings.QtdeCopias, 2);
    EXPECT_EQ(cte.DacteSettings.FraseHomologacao, "TESTE");
    // The file does not name it: its own default holds.
    EXPECT_EQ(cte.DacteSettings.LineDelimiter, "|");
    EXPECT_EQ(cte.DacteSettings.ModeloRetrato, "retrato.rtm");
    EXPECT_EQ(cte.DacteSettings.VersaoManual, "4.00");
    EXPECT_EQ(cte.EmailSettings.ServidorSmtp, "smtp.boacarne.com");
    EXPECT_EQ(cte.EmailSettings.Porta, 587);
    EXPECT_EQ(cte.EmailSettings.Senha, "mail-s3nha");
    EXPECT_EQ(cte.EmailSettings.UseTLS, utUseExplicitTLS);
    EXPECT_EQ(cte.EmailSettings.QtdeTentativas, 5);
    EXPECT_EQ(cte.EmailSettings.TimeOut, 30000);
}

TEST(KitCTe, LoadsAFileWrittenByHandAndSavesEveryKeyWithItsPasswordsProtected)
{
    const QString pasta = (TestPath("cfg") + "/");
    ForceDirectories(pasta);
    TKitCTe cte;
    cte.LoadConfig(ArquivoEscritoAMao(pasta));
    EsperaOQueFoiEscritoAMao(cte, pasta);
    // The section that a caller left unnamed is the component's own, and says so afterwards.
    EXPECT_EQ(cte.SectionINI, "CTE");

    // A new file in an existing folder is that file; the folder's own settings stay as they were.
    const QString antes = ReadTextFile(pasta + "cteConfig.ini");
    cte.SaveConfig(pasta + "copia.ini");
    EXPECT_EQ(ReadTextFile(pasta + "cteConfig.ini"), antes);
    const TIniFile copia(pasta + "copia.ini");
    for (const auto& [secao, chave, claro] : {std::tuple{"CTE", "SenhaCertificado", "s3nha"},
                                              {"CTE", "Senha", "proxy-s3nha"},
                                              {"MAIL", "Senha", "mail-s3nha"},
                                              {"CTE", "PinCode", "1234"}}) {
        const QString gravado = copia.ReadString(secao, chave);
        EXPECT_NE(gravado, claro) << chave;
        EXPECT_EQ(TKitGovUtils::Decrypt(gravado), claro) << chave;
    }
    EXPECT_EQ(copia.ReadString("CTE", "Ambiente"), "1");
    EXPECT_EQ(copia.ReadString("CTE", "ModoOperacao"), "SVCRS");
    EXPECT_EQ(copia.ReadString("CTE", "Repositorio"), "CURRENT_USER_STORE");

    TKitCTe relido;
    relido.LoadConfig(pasta + "copia.ini");
    EsperaOQueFoiEscritoAMao(relido, pasta);
    EXPECT_EQ(relido.ArquivoServidoresHom(), cte.ArquivoServidoresHom());

    // A file that is not there stands for its folder's settings; a folder, with or without its separator, too.
    for (const QString& nome : {pasta + "nada.ini", pasta, pasta.chopped(1)}) {
        TKitCTe outro;
        outro.LoadConfig(nome);
        EXPECT_EQ(outro.CNPJ, "11222333000181") << nome.toStdString();
        EXPECT_EQ(outro.GetINIFilePath(nome), nome == pasta + "nada.ini" ? nome : pasta + "cteConfig.ini");
    }
    EXPECT_EQ(cte.GetINIFilePath({}), ProgramFolder() + "cteConfig.ini");
    EXPECT_ERROR(TKitCTe().LoadConfig(TestPath("sem-pasta/nada.ini")), "não foi encontrado");
}

TEST(KitCTe, RefusesAnEnvironmentModeOrTlsItDoesNotKnow)
{
    const QString arquivo = TestPath("errado.ini");
    for (const auto& [linha, mensagem] :
         {std::pair{"[CTE]\r\nAmbiente=3", "Erro ao carregar configurações: Valor inválido para Ambiente: 3"},
          {"[CTE]\r\nModoOperacao=SVCXX", "Erro ao carregar configurações: Modo de Operação informado: SVCXX não é "
                                          "suportado. \rUtilize: NORMAL, FSDA, SVCRS, SVCSP ou EPEC"},
          {"[MAIL]\r\nUseTLS=SSL", "Erro ao carregar configurações: UseTLS informado: SSL não é suportado."},
          {"[CTE]\r\nUF=XX", "Erro ao carregar configurações: Valor inválido para Local: XX"}}) {
        WriteTextFile(arquivo, linha);
        TKitCTe cte;
        try {
            cte.LoadConfig(arquivo);
            ADD_FAILURE() << linha;
        } catch (const EKitCTeException& erro) {
            EXPECT_TRUE(erro.Message().startsWith(mensagem)) << erro.Message().toStdString();
        }
    }
}

TEST(KitCTe, ChecksItsSettingsInOrderAndAlwaysRaisesTheBaseClass)
{
    const QString listas = (TestPath("listas") + "/");
    ForceDirectories(listas);
    WriteTextFile(listas + "cteServidoresHom.ini", "[SP]\r\n");
    WriteTextFile(listas + "cteServidoresProd.ini", "[SP]\r\n");
    const auto configurado = [&] {
        auto cte = std::make_unique<TKitCTe>();
        cte->CNPJ = "11222333000181";
        cte->SetArquivoServidoresHom(listas + "cteServidoresHom.ini");
        cte->SetArquivoServidoresProd(listas + "cteServidoresProd.ini");
        return cte;
    };
    configurado()->CheckConfig();
    for (const auto& [estraga, mensagem] : std::vector<std::pair<std::function<void(TKitCTe&)>, QString>>{
             {[](TKitCTe& c) { c.CNPJ.clear(); }, "O campo CNPJ está vazio."},
             {[](TKitCTe& c) { c.CNPJ = QString(14, ' '); }, "O campo CNPJ está vazio."},
             {[](TKitCTe& c) { c.CNPJ = "1122233300018"; }, "O CNPJ não possui 14 dígitos. 1122233300018"},
             {[&](TKitCTe& c) { c.SetArquivoServidoresHom(listas + "nada.ini"); },
              "Caminho dos servidores de Homologação inválido. " + listas + "nada.ini"},
             {[&](TKitCTe& c) { c.SetArquivoServidoresProd(listas + "nada.ini"); },
              "Caminho dos servidores de Produção inválido. " + listas + "nada.ini"},
             {[](TKitCTe& c) { c.MaxSizeLoteEnvio = 0; },
              "O tamanho máximo para o lote está com valor menor que um."}}) {
        auto cte = configurado();
        estraga(*cte);
        try {
            cte->CheckConfig();
            ADD_FAILURE() << mensagem.toStdString();
        } catch (const EKitCTeException& erro) {
            EXPECT_EQ(typeid(erro), typeid(EKitCTeException));
            EXPECT_EQ(erro.Message(), mensagem);
        }
    }
}

/// The component with the updater's request kept instead of sent.
struct Atualizavel : TKitCTe {
    QString RequisitarAtualizadorLocal(const QString& versao, const QString& parametros) override
    {
        pedido = versao + '|' + parametros;
        return "ok";
    }
    QString pedido;
};

TEST(KitCTe, AsksTheUpdaterForAVersionOfFourNumbersOnceItsFoldersAreThere)
{
    const QString pasta = TestPath("instalado") + "/";
    for (const char* sub : {"Esquemas", "Templates"})
        ForceDirectories(pasta + sub);
    WriteTextFile(pasta + "cteServidoresHom.ini", "[SP]\r\n");
    Atualizavel cte;
    cte.SetArquivoServidoresHom(pasta + "cteServidoresHom.ini");
    EXPECT_ERROR(cte.AtualizarVersao(" "), "Favor preencher o parâmetro aVersao");
    EXPECT_ERROR(cte.AtualizarVersao("13.1.69"), "Parâmetro aVersao com valor inválido.");
    cte.SetDiretorioEsquemas(pasta + "Nada");
    EXPECT_ERROR(cte.AtualizarVersao("13.1.69.48"), "Caminho da pasta Esquemas inválido. " + pasta + "Nada");
    cte.SetDiretorioEsquemas(pasta + "Esquemas");
    cte.SetDiretorioTemplates(pasta + "Templates");
    EXPECT_TRUE(cte.AtualizarVersao("13.1.69.48", {true, true, true}));
    EXPECT_EQ(cte.pedido, "13.1.69.48|pastaEsquemas=" + cte.DiretorioEsquemas() +
                              "\r\npastaTemplates=" + cte.DiretorioTemplates() + "\r\npastaInis=" + pasta +
                              "\r\nreiniciarAplicacao=1\r\nnaoAtualizarRTMs=1\r\nnaoMostrarProgresso=1\r\n");
    cte.Ambiente = akProducao;
    EXPECT_ERROR(cte.AtualizarVersao("13.1.69.48"), "Caminho do arquivo de servidor de Produção inválido. ");
    // No updater answers on this machine: the request fails with the network's word.
    qputenv("VARNOK_KIT_ATUALIZADORLOCAL", "http://127.0.0.1:1/atualizar");
    TKitCTe semAtualizador;
    semAtualizador.SetArquivoServidoresHom(pasta + "cteServidoresHom.ini");
    semAtualizador.SetDiretorioEsquemas(pasta + "Esquemas");
    semAtualizador.SetDiretorioTemplates(pasta + "Templates");
    EXPECT_ERROR(semAtualizador.AtualizarVersao("13.1.69.48"), "Não foi possível conectar ao servidor 127.0.0.1.");
    qunsetenv("VARNOK_KIT_ATUALIZADORLOCAL");
}

TEST(KitCTe, ACertificateNameSetAsTheListsTextIsCheckedAtOnce)
{
    TKitCTe cte;
    cte.NomeCertificado.SetText("");
    EXPECT_EQ(cte.NomeCertificado.Text(), "");
    // A name is looked for in the certificate stores, which this machine does not have.
    EXPECT_THROW(cte.NomeCertificado.SetText("CN=TRANSPORTES BOA VIAGEM"), Exception);
}

TEST(KitCTe, TellsAFailedRemovalOrExpiryInItsGeneralClassAndAFailedListingAsTheStores)
{
    TKitCTe cte;
    cte.CaminhoCertificado = TestPath("sem-certificado.pfx");
    const auto classe = [](const std::function<void()>& operacao) {
        try {
            operacao();
        } catch (const EKitCTeCertStoreException&) {
            return std::string("EKitCTeCertStoreException");
        } catch (const EKitCTeException&) {
            return std::string("EKitCTeException");
        }
        return std::string("nada");
    };
    EXPECT_EQ(classe([&] { cte.GetVencimentoCertificado(); }), "EKitCTeException");
    EXPECT_EQ(classe([&] { cte.RemoverCertificado("CN=TRANSPORTES BOA VIAGEM"); }), "EKitCTeException");
    EXPECT_EQ(classe([&] { cte.CheckCertificate(); }), "EKitCTeCertStoreException");
    EXPECT_EQ(classe([&] { cte.ListarCertificados(); }), "EKitCTeCertStoreException");
}

TEST(KitCTe, TestsTheMailSettingsWithOneMessageAndLeavesThemAsTheyWere)
{
    SmtpSink smtp;
    TKitCTe cte;
    EXPECT_EQ(cte.TestarEmailConfig(),
              "Erro ao testar configurações de email: O campo \"ServidorSmtp\" da configuração de e-mail está vazio.");
    cte.EmailSettings = {.ServidorSmtp = "127.0.0.1",
                         .EmailRemetente = "cte@boacarne.com",
                         .EmailDestinatario = "fiscal@boacarne.com",
                         .Usuario = "cte",
                         .Senha = "x",
                         .Assunto = "Seu CT-e",
                         .Mensagem = "Segue o CT-e.",
                         .Porta = smtp.Port(),
                         .Autenticacao = true,
                         .UseTLS = utNoTLSSupport};
    // A setting of blanks is as empty as none, and is named before anything is sent.
    cte.EmailSettings.ServidorSmtp = "   ";
    EXPECT_EQ(cte.TestarEmailConfig(),
              "Erro ao testar configurações de email: O campo \"ServidorSmtp\" da configuração de e-mail está vazio.");
    cte.EmailSettings.ServidorSmtp = "127.0.0.1";
    cte.EmailSettings.Mensagem = " ";
    EXPECT_EQ(cte.TestarEmailConfig(),
              "Erro ao testar configurações de email: O campo \"Mensagem\" da configuração de e-mail está vazio.");
    EXPECT_TRUE(smtp.Received().empty());
    cte.EmailSettings.Mensagem = "Segue o CT-e.";
    // A password is taken as it was typed, blanks and all.
    cte.EmailSettings.Senha = "  ";
    EXPECT_EQ(cte.TestarEmailConfig(), "");
    ASSERT_EQ(smtp.Received().size(), 1u);
    EXPECT_TRUE(smtp.Received().front().Carries(
        QString("Se você recebeu este email é porque suas configurações estão corretas!").toUtf8()));
    EXPECT_EQ(cte.EmailSettings.Assunto, "Seu CT-e");
    EXPECT_EQ(cte.EmailSettings.Mensagem, "Segue o CT-e.");
}

TEST(KitCTe, WritesItsLogsInUtf8WithAByteOrderMarkAndCrLf)
{
    TKitCTe cte;
    cte.SetDiretorioLog(TestPath("logs"));
    QStringList avisos;
    cte.OnLog = [&](const QString& nome, const QString& id, const QString& arquivo) {
        avisos << nome + '|' + id + '|' + arquivo;
    };
    const QString nome = cte.GerarNomeArquivoLog("sit", "3524");
    EXPECT_TRUE(nome.endsWith("-3524-sit.xml")) << nome.toStdString();
    EXPECT_EQ(cte.GerarNomeArquivoLog("sta", {}).count('-'), 7);
    cte.Log("<a>\nção</a>\n", "sit", "3524", nome);
    EXPECT_EQ(ReadFile((TestPath("logs") + "/") + nome), "\xEF\xBB\xBF<a>\r\nção</a>\r\n");
    EXPECT_EQ(cte.UltimoLogRetorno, (TestPath("logs") + "/") + nome);
    cte.Log("<b/>", "eve", "1", "x-ped-eve.xml");
    EXPECT_EQ(cte.UltimoLogEnvio, TestPath("logs/x-ped-eve.xml"));

    cte.SalvarLogsEmDisco = false;
    cte.Log("<c/>", "ped-sta", "", "y-ped-sta.xml");
    EXPECT_FALSE(FileExists(TestPath("logs/y-ped-sta.xml")));
    EXPECT_EQ(cte.UltimoLogEnvio, "y-ped-sta.xml");
    EXPECT_EQ(avisos.back(), "ped-sta||y-ped-sta.xml");
}

// A descendant hears of every log written through its own hook, and the event still fires from the base.
TEST(KitCTe, ADescendantHearsOfEachLogThroughItsHook)
{
    struct Ouvinte : TKitCTe {
        QStringList ouvidos;
        void DoOnLog(const QString& nome, const QString& id, const QString& arquivo) override
        {
            ouvidos << nome + '|' + id + '|' + arquivo;
            TKitCTe::DoOnLog(nome, id, arquivo);
        }
    } cte;
    cte.SalvarLogsEmDisco = false;
    QStringList avisos;
    cte.OnLog = [&](const QString& nome, const QString&, const QString&) { avisos << nome; };
    cte.Log("<a/>", "sit", "3524", "z-sit.xml");
    cte.Log("<b/>", "ped-eve", "", "z-ped-eve.xml");
    EXPECT_EQ(cte.ouvidos, QStringList({"sit|3524|z-sit.xml", "ped-eve||z-ped-eve.xml"}));
    EXPECT_EQ(avisos, QStringList({"sit", "ped-eve"}));
}

TEST(KitCTe, ValidatesOnlyWhenAskedAndNamesACommandWithoutASchema)
{
    REQUIRE_SHARED("fiscal/schemas/cte/consStatServCTe_v4.00.xsd");
    TKitCTe cte;
    cte.ValidarXML("<nada/>", {});
    EXPECT_TRUE(cte.ErrosValidador.isEmpty());

    const QString esquemas = (TestPath("Esquemas") + "/");
    ForceDirectories(esquemas + "4.00");
    for (const QString& incluido : ListFiles(SharedPath("fiscal/schemas/cte"), "*.xsd"))
        CopyFile(SharedPath("fiscal/schemas/cte/" + incluido), esquemas + "4.00/" + incluido);
    WriteTextFile(esquemas + "4.00/MappingCTe.txt", "[ValidarXML]\r\nSTATUS=consStatServCTe_v4.00.xsd\r\n");
    cte.SetDiretorioEsquemas(esquemas);
    cte.SetVersaoManual(vm400);
    cte.ValidarEsquemaAntesEnvio = true;
    EXPECT_EQ(cte.ObterEsquemaComando("STATUS", false), esquemas + "4.00/consStatServCTe_v4.00.xsd");
    EXPECT_ERROR(cte.ObterEsquemaComando("CONSULTACT", false),
                 "Não foi encontrado mapeamento de esquema XML para o comando CONSULTACT");
    EXPECT_ERROR(cte.ObterEsquemaComando("STATUS", true), "utilizado na validação de esquema, não foi encontrado");

    const QString pedido = "<consStatServCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><tpAmb>2"
                           "</tpAmb><cUF>35</cUF><xServ>STATUS</xServ></consStatServCTe>";
    cte.ValidarEsquemaComando(pedido, "STATUS");
    EXPECT_TRUE(cte.ErrosValidador.isEmpty());
    // Of two faults the message names the first; the validator's errors hold both.
    try {
        cte.ValidarEsquemaComando(QString(pedido).replace("<tpAmb>2", "<tpAmb>9").replace("<cUF>35</cUF>", ""),
                                  "STATUS");
        ADD_FAILURE() << "aceito";
    } catch (const EKitCTeSchemaValidationException& erro) {
        ASSERT_EQ(cte.ErrosValidador.size(), 2) << cte.ErrosValidador.join('\n');
        EXPECT_EQ(erro.Message(), "O arquivo contém 1 ou mais erros no de validação de esquema Falha na validação do "
                                  "esquema XML: " +
                                      cte.ErrosValidador[0]);
        EXPECT_CONTAINS(cte.ErrosValidador[0], "tpAmb");
    }
    EXPECT_ERROR(cte.ValidarXML(pedido, "http://www.portalfiscal.inf.br/cte", esquemas + "nada.xsd"),
                 "Arquivo de esquema: " + esquemas + "nada.xsd não encontrado.");
    for (const QString& uri : {QString(), QString("   ")})
        EXPECT_ERROR(cte.ValidarXML(pedido, uri, esquemas + "4.00/consStatServCTe_v4.00.xsd"),
                     "URI deve ser informado para realizar a validação de Esquema");
    EXPECT_ERROR_AS(cte.ValidarXML(pedido, esquemas + "nenhuma"), EKitCTeSchemaNotFoundException,
                    "Invalid Schema Folder " + esquemas + "nenhuma. Directory doesn´t exist.");
}

} // namespace
