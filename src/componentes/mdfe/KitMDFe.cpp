#include "componentes/mdfe/KitMDFe.h"

#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitIni.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/mdfe/MDFeDamdfe.h"
#include "componentes/mdfe/MDFeDataSet.h"
#include "componentes/mdfe/MDFeException.h"
#include "componentes/mdfe/MDFeTemplates.h"
#include "componentes/mdfe/MDFeUtils.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/IniFile.h"
#include "platform/core/Text.h"

#include <QCoreApplication>

namespace mdfe {

namespace {

constexpr char ArquivoPadrao[] = "mdfeConfig.ini";
constexpr char Secao[] = "MDFE";

/// A folder setting: empty stands for the default beside the program.
QString Pasta(const QString& valor, const QString& padrao)
{
    return ExpandirPasta(valor.isEmpty() ? padrao : valor);
}

QString Criada(const QString& pasta)
{
    GarantirPasta(pasta);
    return pasta;
}

} // namespace

TKitMDFe::TKitMDFe(TComponent* owner) : TKitComponente(owner)
{
    Ambiente = akHomologacao;
    TipoCertificado = ckMemory;
    ValidarEsquemaAntesEnvio = false;
    AtualizarArquivoServidores = true;
}

TKitMDFe::~TKitMDFe() = default;

void TKitMDFe::Falhar(Falha falha, const QString& mensagem) const
{
    switch (falha) {
    case Falha::Parametro:
        throw EKitMDFeCheckParamsException(mensagem);
    case Falha::Certificado:
        throw EKitMDFeChecaCertificadoException(mensagem);
    case Falha::ArquivoAusente:
        throw EKitMDFeArquivoNaoEncontradoException(mensagem);
    case Falha::Log:
    case Falha::Geral:
        break;
    }
    throw EKitMDFeException(mensagem);
}

QString TKitMDFe::DiretorioLog() const
{
    return Criada(Pasta(diretorioLog, "Log"));
}

QString TKitMDFe::DiretorioLogErro() const
{
    const QString pasta = Pasta(diretorioLogErroMDFe, "LogErro");
    return Criada(pasta.isEmpty() ? DiretorioAtual() + "logErro/" : pasta);
}

void TKitMDFe::SetDiretorioLogErro(const QString& pasta)
{
    diretorioLogErroMDFe = pasta;
    DefinirPastaLogExcecoes(DiretorioLogErro());
}

QString TKitMDFe::DiretorioXmlDestinatario() const
{
    return Criada(Pasta(diretorioXmlDestinatario, "XmlDestinatario"));
}

QString TKitMDFe::DiretorioEsquemas() const
{
    return Pasta(diretorioEsquemas, "Esquemas");
}

QString TKitMDFe::DiretorioTemplates() const
{
    return Pasta(diretorioTemplates, "Templates");
}

QString TKitMDFe::DiretorioTemporario() const
{
    QString pasta = Pasta(diretorioTemporario, "Temp");
    if (pasta.isEmpty())
        pasta = ExpandirPasta(PastaEspecial(0));
    return Criada(pasta);
}

QString TKitMDFe::DiretorioEsquemasVersao() const
{
    return DiretorioEsquemas() + VersaoManualMDFeToStr(VersaoManual) + '/';
}

QString TKitMDFe::MappingFileName() const
{
    return DiretorioEsquemasVersao() + "Mapping.txt";
}

QString TKitMDFe::VersaoEsquema() const
{
    return VersaoEsquemaMDFe(VersaoManual);
}

QString TKitMDFe::ArquivoConfig(const QString& nome) const
{
    if (nome.isEmpty())
        return DiretorioAtual() + ArquivoPadrao;
    if (FileExists(nome))
        return mdfe::ExpandirCaminho(nome);
    // A folder stands for its own settings file, whether or not its name ends with a separator.
    if (DirectoryExists(nome))
        return JoinPath(ExpandirPasta(nome), ArquivoPadrao);
    if (const QString aoLado = DiretorioAtual() + ExtractFileName(nome); FileExists(aoLado))
        return aoLado;
    return nome;
}

void TKitMDFe::LoadConfig(const QString& aConfigFile)
{
    const QString arquivo = ArquivoConfig(aConfigFile);
    if (!FileExists(arquivo))
        throw EKitMDFeArquivoNaoEncontradoException(
            CreateFmt, QString("Arquivo ini de configuração não foi encontrado em %1").arg(arquivo));
    Progress(QString("LoadConfig: Configurando o componente MDFe, arquivo %1").arg(arquivo));
    TIniFile ini(arquivo);
    RelancarComo<EKitMDFeLoadConfigException>("Não foi possível carregar as configurações no Componente. ", {}, [&] {
        Configuracoes({ini, TKitIni::Ler, Secao}, true);
    });
    Progress("LoadConfig: Componente MDFe configurado.");
}

void TKitMDFe::LoadConfig(TIniFile* aIniContent)
{
    if (!aIniContent)
        throw EKitMDFeLoadConfigException("Tstrings não está instanciado para realizar LoadConfig");
    Progress("LoadConfig: Configurando o componente MDFe, a partir do conteudo");
    RelancarComo<EKitMDFeLoadConfigException>("Não foi possível carregar as configurações no Componente. ", {}, [&] {
        Configuracoes({*aIniContent, TKitIni::Ler, Secao}, true);
    });
}

void TKitMDFe::SaveConfig(const QString& aConfigFile)
{
    RelancarComo<EKitMDFeSaveConfigException>("Não foi possível salvar as configurações. ", {}, [&] {
        const QString arquivo = ArquivoConfig(aConfigFile);
        TIniFile ini(arquivo);
        Progress(QString("SaveConfig: Salvando as configurações do componente no arquivo %1").arg(arquivo));
        Configuracoes({ini, TKitIni::Gravar, Secao}, false);
        ini.Save();
        Progress("SaveConfig: As configurações foram armazenadas em: " + arquivo);
    });
}

void TKitMDFe::SaveConfig(TIniFile* aIniContent)
{
    if (!aIniContent)
        throw EKitMDFeSaveConfigException("Tstrings não está instanciado para realizar SaveConfig");
    RelancarComo<EKitMDFeSaveConfigException>("Não foi possível salvar as configurações. ", {}, [&] {
        Progress("SaveConfig: Salvando as configurações do componente no TStrings");
        Configuracoes({*aIniContent, TKitIni::Gravar, Secao}, false);
        Progress("SaveConfig: Configuracoes atualizadas com sucesso");
    });
}

void TKitMDFe::Configuracoes(const TKitIni& ini, bool lendo)
{
    const auto pasta = [&](QString& campo, const QString& padrao) {
        return [&campo, padrao, &ini](const QString& nome) { ini.Chave(nome, campo, padrao); };
    };
    // Each key once; reading and writing go through them in the orders that the file has always had.
    const QMap<QString, std::function<void(const QString&)>> chaves{
        {"ModoOperacao",
         [&](const QString& nome) {
             ini.Convertida(nome, ModoOperacaoMDFeToStr(ModoOperacao), {},
                            [&](const QString& lido) { ModoOperacao = StrToModoOperacaoMDFe(lido); });
         }},
        {"CNPJ", [&](const QString& nome) { ini.Chave(nome, CNPJ); }},
        {"UF",
         [&](const QString& nome) { ini.Convertida(nome, UF(), "PR", [&](const QString& lido) { SetUF(lido); }); }},
        {"Ambiente",
         [&](const QString& nome) {
             ini.Convertida(nome, IntToStr(Ambiente + 1), "2", [&](const QString& lido) {
                 const auto numero = TryStrToInt(lido.trimmed());
                 ambienteInvalido = !numero || (*numero != 1 && *numero != 2);
                 if (!ambienteInvalido)
                     Ambiente = *numero == 1 ? akProducao : akHomologacao;
             });
         }},
        {"ArquivoServidoresHom", pasta(arquivoServidoresHom, "mdfeServidoresHom.ini")},
        {"ArquivoServidoresProd", pasta(arquivoServidoresProd, "mdfeServidoresProd.ini")},
        {"DiretorioLog",
         [&](const QString& nome) {
             ini.Convertida(nome, diretorioLog, "Log\\", [&](const QString& lido) {
                 diretorioLog = Pasta(lido, "Log");
                 GarantirPasta(diretorioLog);
             });
         }},
        {"ValidarEsquemaAntesEnvio", [&](const QString& nome) { ini.Chave(nome, ValidarEsquemaAntesEnvio, true); }},
        {"TimeOut", [&](const QString& nome) { ini.Chave(nome, TimeOut, 0); }},
        {"VersaoManual",
         [&](const QString& nome) {
             ini.Convertida(nome, VersaoManualMDFeToStr(VersaoManual), "3.00b",
                            [&](const QString& lido) { VersaoManual = StrToVersaoManualMDFe(lido); });
         }},
        {"DiretorioXmlDestinatario", pasta(diretorioXmlDestinatario, "DiretorioXmlDestinatario\\")},
        {"NomeCertificado",
         [&](const QString& nome) {
             ini.Convertida(nome, nomeCertificado.trimmed(), {}, [&](const QString& lido) { nomeCertificado = lido; });
         }},
        {"PINCODE", [&](const QString& nome) { ini.Segredo(nome, PinCode); }},
        {"Proxy", [&](const QString& nome) { ini.Chave(nome, Proxy, "Proxy"); }},
        {"UsuarioProxy", [&](const QString& nome) { ini.Chave(nome, UsuarioProxy, "UsuarioProxy"); }},
        {"SenhaProxy",
         [&](const QString& nome) {
             // A password is kept protected; one written plainly by hand is read as it stands.
             if (ini.Lendo() && !ini.arquivo.ValueExists(ini.secao, nome))
                 SenhaProxy = "SenhaProxy";
             else
                 ini.Segredo(nome, SenhaProxy);
         }},
        {"CaracteresRemoverAcentos",
         [&](const QString& nome) { ini.Chave(nome, CaracteresRemoverAcentos, AcentosPadrao); }},
        {"MaxSizeLoteEnvio", [&](const QString& nome) { ini.Chave(nome, MaxSizeLoteEnvio, 2048); }},
        {"DiretorioEsquemas", pasta(diretorioEsquemas, "DiretorioEsquemas\\")},
        {"DiretorioTemplates", pasta(diretorioTemplates, "DiretorioTemplates\\")},
        {"DiretorioTemporario", pasta(diretorioTemporario, {})},
        {"DiretorioLogErro",
         [&](const QString& nome) {
             ini.Convertida(nome, diretorioLogErroMDFe, {}, [&](const QString& lido) { SetDiretorioLogErro(lido); });
         }},
        {"TipoCertificado",
         [&](const QString& nome) {
             ini.Convertida(nome, TipoCertificadoToStr(TipoCertificado), "FILE",
                            [&](const QString& lido) { TipoCertificado = StrToTipoCertificado(lido); });
         }},
        {"CaminhoCertificado", [&](const QString& nome) { ini.Chave(nome, CaminhoCertificado); }},
        {"SenhaCertificado", [&](const QString& nome) { ini.Segredo(nome, SenhaCertificado); }},
        {"AtualizarArquivoServidores", [&](const QString& nome) { ini.Chave(nome, AtualizarArquivoServidores, true); }},
        {"HttpLibs", [&](const QString& nome) { ini.Chave(nome, HttpLibs); }},
    };
    static const QStringList Leitura{"ModoOperacao",
                                     "CNPJ",
                                     "UF",
                                     "Ambiente",
                                     "ArquivoServidoresHom",
                                     "ArquivoServidoresProd",
                                     "DiretorioLog",
                                     "ValidarEsquemaAntesEnvio",
                                     "TimeOut",
                                     "VersaoManual",
                                     "DiretorioXmlDestinatario",
                                     "NomeCertificado",
                                     "PINCODE",
                                     "Proxy",
                                     "UsuarioProxy",
                                     "SenhaProxy",
                                     "CaracteresRemoverAcentos",
                                     "MaxSizeLoteEnvio",
                                     "DiretorioEsquemas",
                                     "DiretorioTemplates",
                                     "DiretorioTemporario",
                                     "DiretorioLogErro",
                                     "TipoCertificado",
                                     "CaminhoCertificado",
                                     "SenhaCertificado",
                                     "AtualizarArquivoServidores",
                                     "HttpLibs"};
    static const QStringList Gravacao{"UF",
                                      "CNPJ",
                                      "NomeCertificado",
                                      "ArquivoServidoresHom",
                                      "ArquivoServidoresProd",
                                      "TipoCertificado",
                                      "DiretorioEsquemas",
                                      "DiretorioTemplates",
                                      "DiretorioLog",
                                      "DiretorioTemporario",
                                      "DiretorioLogErro",
                                      "Ambiente",
                                      "ValidarEsquemaAntesEnvio",
                                      "PINCODE",
                                      "VersaoManual",
                                      "MaxSizeLoteEnvio",
                                      "DiretorioXmlDestinatario",
                                      "TimeOut",
                                      "UsuarioProxy",
                                      "SenhaProxy",
                                      "Proxy",
                                      "ModoOperacao",
                                      "CaracteresRemoverAcentos",
                                      "CaminhoCertificado",
                                      "SenhaCertificado",
                                      "AtualizarArquivoServidores",
                                      "HttpLibs"};
    for (const QString& nome : lendo ? Leitura : Gravacao)
        chaves[nome](nome);

    const TKitIni mail = ini.Secao("MAIL");
    mail.Chave("AnexarDamdfePDF", EmailSettings.AnexarDAMDFEPDF, true);
    static const QStringList GravacaoEmail{"Servidor",
                                           "EmailRemetente",
                                           "EmailDestinatario",
                                           "CCo",
                                           "CC",
                                           "Assunto",
                                           "Mensagem",
                                           "Usuario",
                                           "Senha",
                                           "Porta",
                                           "Autenticacao",
                                           "Timeout",
                                           "ConteudoHtml",
                                           "UseSecureBlackBox",
                                           "QtdeTentativas",
                                           "UseTLS"};
    mail.Email(
        EmailSettings, [](const QString& lido) { return mdfe::StrToUseTLS(lido); }, GravacaoEmail);

    const TKitIni damdfe = ini.Secao("DAMDFE");
    TDAMDFESettings& d = DAMDFESettings;
    damdfe.Chave("LogotipoEmitente", d.LogotipoEmitente);
    damdfe.Chave("FraseContingencia", d.FraseContingencia,
                 "Impressão em contingência. Obrigatória a autorização em 24 horas após esta impressão.");
    damdfe.Chave("FraseHomologacao", d.FraseHomologacao, "SEM VALOR FISCAL");
    damdfe.Chave("ModeloRetrato", d.ModeloRetrato);
    damdfe.Chave("ModeloPaisagem", d.ModeloPaisagem);
    damdfe.Chave("LineDelimiter", d.LineDelimiter);
    damdfe.Chave("QtdeCopias", d.QtdeCopias, 1);
    damdfe.Convertida("ModeloImpressao", OrientacaoDAMDFEToStr(d.ModeloImpressao()), "Retrato",
                      [&](const QString& lido) { d.SetModeloImpressao(StrToOrientacaoDAMDFE(lido)); });
    damdfe.Chave("ImprimirComposicaoCarga", d.ImprimirComposicaoCarga, true);
    damdfe.Chave("ImprimirUFsPercurso", d.ImprimirUFsPercurso, false);
}

void TKitMDFe::CheckConfig()
{
    const auto recusar = [](const QString& mensagem) { throw EKitMDFeCheckConfigException(CreateFmt, mensagem); };
    if (IsBlank(UF()))
        recusar("O campo UF está vazio.");
    if (IsBlank(CNPJ))
        recusar("O campo CNPJ está vazio.");
    if (CNPJ.size() != 14 && CNPJ.size() != 11)
        recusar(QString("O CNPJ/CPF não possui 14 ou 11 digitos. %1").arg(CNPJ));
    if (IsBlank(arquivoServidoresHom))
        recusar("O ArquivoServidoresHom não pode ser vazio.");
    if (IsBlank(arquivoServidoresProd))
        recusar("O ArquivoServidoresProd não pode ser vazio.");
    if (ambienteInvalido || (Ambiente != akProducao && Ambiente != akHomologacao))
        recusar("O Ambiente não pode ser vazio.");
    if (VersaoManualMDFeToStr(VersaoManual).isEmpty())
        recusar("Versao Manual nao pode ser vazio.");
    if (!GarantirPasta(DiretorioLog()))
        recusar(QString("O diretório para salvar os Logs, é inválido. %1").arg(DiretorioLog()));
    if (!FileExists(ArquivoServidoresHom()))
        recusar(QString("Caminho dos servidores de Homologação inválido. %1").arg(ArquivoServidoresHom()));
    if (Ambiente == akProducao && !FileExists(ArquivoServidoresProd()))
        recusar(QString("Caminho dos servidores de Produção inválido. %1").arg(ArquivoServidoresProd()));
    if (MaxSizeLoteEnvio < 1)
        recusar("O tamanho máximo para o lote está com valor menor que um.");
}

TKitGovX& TKitMDFe::Gov()
{
    if (!govCriado) {
        TipoCertificado = ckFile;
        govCriado = true;
    }
    if (HttpLibs.trimmed().isEmpty())
        HttpLibs = "wininet,sbb";
    TKitGovX& gov = ObterGov();
    gov.DiagnosticMode = false;
    gov.FamilyNamespace = NamespaceMDFe;
    return gov;
}

void TKitMDFe::CheckCertificate()
{
    Gov();
    RelancarComo<EKitMDFeChecaCertificadoException>({}, {}, [&] { VerificarCertificado(); });
}

void TKitMDFe::ConfigurarAssinador(const QString& elemento)
{
    Assinador = {DiretorioTemplates() + "elementospermitidosc.txt", elemento, 3};
}

void TKitMDFe::ListarCertificados(QStringList* aList)
{
    Progress("ListarCertificados: Listando certificados");
    if (!aList)
        throw EKitMDFeCheckParamsException("A lista do certificado não foi instanciada. ");
    Gov();
    *aList = TKitComponente::ListarCertificados();
    Progress("ListarCertificados: Certificados listados");
}

bool TKitMDFe::RemoverCertificado(const QString& CertificateName)
{
    if (IsBlank(CertificateName))
        throw EKitMDFeCheckParamsException("Favor informar o nome do certificado");
    Gov();
    return TKitComponente::RemoverCertificado(CertificateName);
}

int TKitMDFe::ObterCodigoUF(const QString& aUF) const
{
    const QString codigo = SameText(aUF, "AN") ? QString() : CodigoIbgeUF(aUF);
    if (codigo.isEmpty())
        throw EKitMDFeException(CreateFmt, QString("UF %1 não encontrada.").arg(aUF));
    return codigo.toInt();
}

QString TKitMDFe::ReformatXml(const QString& aXml) const
{
    return RelancarComo<EKitMDFeException>({}, {}, [&] { return TKitGovUtils::ReformatXML(aXml); });
}

QString TKitMDFe::GetWSAddress(const QString& servico)
{
    const QString endereco = GetServersIni().ReadString(UF(), servico);
    if (endereco.isEmpty())
        throw EKitMDFeEnderecoNaoEncontradoException(
            CreateFmt, QString("Servidor para %1 não definido no arquivo: %2").arg(servico, ArquivoServidores()));
    return endereco;
}

void TKitMDFe::UpdateIniServidores()
{
    RenovarListasDeServidores(
        {"/ini-servidores/mdfe/mdfeServidoresProd.zip",
         Setting("Kit", "PortalMDFeProducao", "https://dfe-portal.svrs.rs.gov.br/mdfe/Servicos")},
        {"/ini-servidores/mdfe/mdfeServidoresHom.zip",
         Setting("Kit", "PortalMDFeHomologacao", "https://dfe-portal.svrs.rs.gov.br/mdfe/Servicos")});
}

bool TKitMDFe::AtualizarVersao(const QString& aVersao, TAutoUpdaterMDFeOptions aOpcoes)
{
    const auto recusar = [](const QString& mensagem) { throw EKitMDFeAutoUpdaterException(CreateFmt, mensagem); };
    if (aVersao.trimmed().isEmpty())
        recusar("Favor preencher o parâmetro aVersao");
    if (!VersaoQuatroPartesValida(aVersao))
        recusar("Parâmetro aVersao com valor inválido.");
    const bool producao = Ambiente == akProducao;
    const QString servidores = ArquivoServidores();
    if (!FileExists(servidores))
        recusar(QString(producao ? "Caminho do arquivo de servidor de Produção inválido. %1"
                                 : "Caminho do arquivo de servidor de Homologação inválido. %1")
                    .arg(servidores));
    if (!DirectoryExists(DiretorioEsquemas()))
        recusar(QString("Caminho da pasta Esquemas inválido. %1").arg(DiretorioEsquemas()));
    if (!DirectoryExists(DiretorioTemplates()))
        recusar(QString("Caminho da pasta Templates inválido. %1").arg(DiretorioTemplates()));
    const QString pedido = JoinLines({"pastaEsquemas=" + diretorioEsquemas, "pastaTemplates=" + diretorioTemplates,
                                      "pastaInis=" + ExtractFilePath(servidores),
                                      "reiniciarAplicacao=" + IntToStr(aOpcoes.auMDFeReiniciarAplicacao),
                                      "naoAtualizarRTMs=" + IntToStr(aOpcoes.auMDFeNaoAtualizarRTMs),
                                      "naoMostrarProgresso=" + IntToStr(aOpcoes.auMDFeNaoMostrarProgresso)});
    return !RequisitarAtualizadorLocal(aVersao, "MDFE", pedido, "GET", TKitGovX::AutoUpdaterUrl(), 1000000000,
                                       int(QCoreApplication::applicationPid()))
                .isEmpty();
}

QString TKitMDFe::RequisitarAtualizadorLocal(const QString& aVersao, const QString& aDocumento, const QString& aContent,
                                             const QString& aMethod, const QString& aURL, int aTimeout, int aPid)
{
    return Gov().RequestAutoUpdaterLocal(aVersao, aDocumento, aContent, aMethod, aURL, aTimeout, aPid);
}

QString TKitMDFe::LoadTemplate(const QString& nome) const
{
    if (const auto texto = TemplateMDFe(nome))
        return *texto;
    throw EKitMDFeArquivoNaoEncontradoException(CreateFmt, QString("Arquivo de template não encontrado: %1").arg(nome));
}

QString TKitMDFe::MontarEnvelopeSoap(const QString& pedido, const QString& envelope300a) const
{
    return TKitGovUtils::CleanXml(
        Preencher(LoadTemplate(envelope300a), {SiglaUFParaCodigo(UF()), VersaoEsquema(), pedido}), false);
}

QString TKitMDFe::EnvelopeConsulta(const QString& pedido, const QString& nome) const
{
    if (VersaoManual == vm30b)
        return Preencher(LoadTemplate(nome + "_300b.soap"), {pedido});
    return MontarEnvelopeSoap(pedido, nome + "_300a.soap");
}

void TKitMDFe::ValidarEsquemaComando(const QString& xml, const QString& comando)
{
    TKitGovUtils& utils = ObterUtils();
    try {
        const QString mapeamento = MappingFileName();
        if (!FileExists(mapeamento))
            Raise(QString("Arquivo %1 utilizado na validação de esquema, não foi encontrado").arg(mapeamento));
        const QString xsd = TIniFile(mapeamento).ReadString("ValidarXML", comando);
        if (xsd.isEmpty())
            Raise(QString("Não foi encontrado mapeamento de XSD para o comando %1 ").arg(comando));
        utils.ValidatorErrors.clear();
        utils.ValidateSchema(xml, NamespaceMDFe, DiretorioEsquemasVersao() + xsd);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& erro) {
        ErrosValidador = utils.ValidatorErrors.isEmpty() ? QStringList() : utils.ValidatorErrors.split(CRLF);
        throw EKitMDFeFalhaEsquemaException(erro.Message());
    }
}

void TKitMDFe::ValidarTamanhoArquivoEnvio(const QString& aLote) const
{
    if (IsBlank(aLote))
        throw EKitMDFeTamanhoLoteException("O Lote de MDFes informado está vazio");
    const qsizetype caracteres = aLote.size();
    if (caracteres <= qsizetype(MaxSizeLoteEnvio) * 1000)
        return;
    // The thousands of characters as a decimal number, written as short as it goes: 2100,5 and 2049, not 2049,000.
    QString tamanho = QString::number(caracteres / 1000);
    if (QString milesimos = QString("%1").arg(caracteres % 1000, 3, 10, QChar('0')); milesimos != "000") {
        while (milesimos.endsWith('0'))
            milesimos.chop(1);
        tamanho += ',' + milesimos;
    }
    throw EKitMDFeTamanhoLoteException(CreateFmt,
                                       QString("O Lote de MDFes possui %1 KB ultrapassando o limite de %2 KB.")
                                           .arg(tamanho, IntToStr(MaxSizeLoteEnvio)));
}

void TKitMDFe::ValidarAssinatura(const QString& xml)
{
    bool assinado = false;
    try {
        assinado = !ExtrairValorTag("Signature", xml).isEmpty();
    } catch (const Exception&) {
        throw EKitMDFeXMLInvalidoException("XML inválido");
    }
    if (!assinado)
        throw EKitMDFeAssinaturaException("O MDFe não possui assinatura");
}

QString TKitMDFe::Logar(const QString& texto, const QString& sufixo, const QString& id)
{
    return SalvarLog(texto, sufixo, id);
}

QString TKitMDFe::Postar(const QString& servico, const QString& wsdl, const QString& operacao, const QString& envelope)
{
    const QString endereco = GetWSAddress(servico);
    const QString alvo = NamespaceWsdl(wsdl);
    return Gov().PostSOAP(endereco, envelope, alvo + '/' + operacao, operacao + "Result", alvo);
}

QString TKitMDFe::TagEmitente() const
{
    return VersaoManual == vm10 ? MontarTag("CNPJ", CNPJ) : MontarTagCNPJCPF(true, CNPJ);
}

} // namespace mdfe
