#include "componentes/cte/KitCustomCTe.h"

#include "componentes/cte/CTeException.h"
#include "componentes/cte/CTeTemplates.h"
#include "componentes/cte/CTeUtils.h"
#include "componentes/cte/CTeXml.h"
#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitIni.h"
#include "componentes/kit/KitTexto.h"
#include "platform/core/DateTime.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "platform/core/Text.h"

#include <QRegularExpression>

namespace cte {

namespace {

constexpr char ArquivoPadrao[] = "cteConfig.ini";

} // namespace

TKitCustomCTe::TKitCustomCTe(TComponent* owner) : TKitComponente(owner)
{
    arquivoServidoresHom = "cteServidoresHom.ini";
    arquivoServidoresProd = "cteServidoresProd.ini";
    diretorioLog = "Log";
    GuardarUF("SP");
    NomeCertificado.OnSetText = {this, &TKitCustomCTe::DefinirNomeCertificado};
}

TKitCustomCTe::~TKitCustomCTe() = default;

void TKitCustomCTe::Falhar(Falha falha, const QString& mensagem) const
{
    switch (falha) {
    case Falha::Parametro:
        throw EKitCTeCheckParams(mensagem, DiretorioLogErro());
    case Falha::Certificado:
        throw EKitCTeCertStoreException(mensagem, DiretorioLogErro());
    case Falha::Log:
        throw EKitCTeLogException(mensagem, DiretorioLogErro());
    case Falha::ArquivoAusente:
        throw EKitCTeFileNotFoundException(mensagem, DiretorioLogErro());
    case Falha::Geral:
        break;
    }
    throw EKitCTeException(mensagem, DiretorioLogErro());
}

void TKitCustomCTe::SetUF(const QString& sigla)
{
    if (LocalList.IndexOfName(sigla) < 0)
        throw EKitCTeException(Preencher("Valor inválido para Local: %s", {sigla}), DiretorioLogErro());
    GuardarUF(UpperCase(sigla));
}

QString TKitCustomCTe::GetLocalCode() const
{
    return LocalList.Value(Local());
}

QString TKitCustomCTe::GetTpAmb() const
{
    return Ambiente == akProducao ? "1" : "2";
}

QString TKitCustomCTe::VersaoManualStr() const
{
    return TKitCTEUtils::VersaoManualToStr(VersaoManualCustom);
}

void TKitCustomCTe::SetMappingFileNameCCe(const QString& nome)
{
    const QString naVersao = DiretorioEsquemas() + VersaoManualStr() + '/';
    if (nome.isEmpty())
        mappingFileNameCCe = ExpandirCaminho(naVersao + "MappingCCeCTe.txt");
    else if (nome != mappingFileNameCCe)
        mappingFileNameCCe = FileExists(nome) ? nome : ExpandirCaminho(naVersao + nome);
}

QString TKitCustomCTe::DiretorioTemplates() const
{
    return PastaOuPadrao(diretorioTemplates, "Templates");
}

QString TKitCustomCTe::DiretorioEsquemas() const
{
    return PastaOuPadrao(diretorioEsquemas, "Esquemas");
}

QString TKitCustomCTe::DiretorioLog() const
{
    const QString pasta = TKitComponente::DiretorioLog();
    GarantirPasta(pasta);
    return pasta;
}

QString TKitCustomCTe::DiretorioLogErro() const
{
    const QString pasta = TKitComponente::DiretorioLogErro();
    GarantirPasta(pasta);
    return pasta;
}

void TKitCustomCTe::SetDiretorioLogErro(const QString& pasta)
{
    if (!pasta.isEmpty())
        TKitComponente::SetDiretorioLogErro(pasta);
}

void TKitCustomCTe::SetDiretorioTemporario(const QString& pasta)
{
    if (!pasta.isEmpty())
        TKitComponente::SetDiretorioTemporario(pasta);
}

QString TKitCustomCTe::DiretorioXmlTomadorServico() const
{
    const QString pasta = PastaOuPadrao(diretorioXmlTomadorServico, "XmlTomadorServico");
    GarantirPasta(pasta);
    return pasta;
}

void TKitCustomCTe::SetDiretorioXmlTomadorServico(const QString& pasta)
{
    if (pasta == diretorioXmlTomadorServico)
        return;
    diretorioXmlTomadorServico = pasta.isEmpty() ? QString() : ExpandirPasta(pasta);
    if (!diretorioXmlTomadorServico.isEmpty())
        GarantirPasta(diretorioXmlTomadorServico);
}

QString TKitCustomCTe::GetDiretorioEsquemasVersao(bool simplificado) const
{
    return DiretorioEsquemas() + VersaoManualStr() + (simplificado ? "/SIMP/" : "/");
}

void TKitCustomCTe::SetModoOperacao(TModoOperacao modo)
{
    modoOperacao = modo;
    const auto padronizar = [](QString& lista, const QString& raiz) {
        const QString expandido = ExpandirCaminho(lista);
        // Only a list of the standard name is the standard list of its folder; another name is the user's own.
        const qsizetype inicio = expandido.indexOf(raiz, 0, Qt::CaseInsensitive);
        if (inicio >= 0)
            lista = expandido.left(inicio) + raiz + ".ini";
    };
    padronizar(arquivoServidoresHom, "cteServidoresHom");
    padronizar(arquivoServidoresProd, "cteServidoresProd");
}

void TKitCertStringCTe::SetText(const QString& text)
{
    TStringList::SetText(text);
    TextoDefinido(text);
}

void TKitCustomCTe::DefinirNomeCertificado(const QString& nome)
{
    SetNomeCertificado(nome);
}

TKitGovX& TKitCustomCTe::GetGov()
{
    if (HttpLibs.trimmed().isEmpty())
        HttpLibs = "wininet,sbb";
    return ObterGov();
}

QString TKitCustomCTe::Escape(const QString& texto)
{
    return TKitGovUtils::Escape(texto).replace("&amp;quot;", "&quot;");
}

QString TKitCustomCTe::GerarNomeArquivoLog(const QString& aNome, const QString& aID) const
{
    const TDateTime agora = Now();
    QStringList partes;
    for (const int parte :
         {agora.Year(), agora.Month(), agora.Day(), agora.Hour(), agora.Minute(), agora.Second(), agora.Millisecond()})
        partes << QString::number(parte);
    if (!aID.isEmpty())
        partes << aID;
    return partes.join('-') + '-' + aNome + ".xml";
}

void TKitCustomCTe::Log(const QString& aConteudo, const QString& aNome, const QString& aID, const QString& aLogFileName)
{
    const QString nome = aLogFileName.isEmpty() ? TKitGovUtils::GetLogFileName(aNome, aID) : aLogFileName;
    QString pasta;
    if (SalvarLogsEmDisco) {
        pasta = ExpandirPasta(TKitComponente::DiretorioLog());
        if (pasta.isEmpty() || !GarantirPasta(pasta))
            throw EKitCTeLogException(Preencher("Diretório de log não pode ser criado ou está vazio: %s", {pasta}),
                                      DiretorioLogErro());
        QString texto;
        for (const QString& linha : SplitLines(aConteudo))
            texto += linha + "\r\n";
        WriteFile(pasta + nome, "\xEF\xBB\xBF" + texto.toUtf8());
    }
    constexpr const char* Pedidos[] = {"env-lot", "ped", "envi-dfe", "ped-inu", "ped-eve"};
    const bool pedido = std::ranges::any_of(Pedidos, [&](const char* marca) { return nome.contains(marca); });
    (pedido ? UltimoLogEnvio : UltimoLogRetorno) = pasta + nome;
    DoOnLog(aNome, aID, pasta + nome);
    OnLogContent(aNome, aID, nome, aConteudo);
}

void TKitCustomCTe::DoOnLog(const QString& aNome, const QString& aID, const QString& aFileName)
{
    OnLog(aNome, aID, aFileName);
}

template <class Validar>
void TKitCustomCTe::Validando(const QString& xml, Validar validar)
{
    ErrosValidador.clear();
    if (!ValidarEsquemaAntesEnvio)
        return;
    TKitGovUtils& utils = ObterUtils();
    utils.ValidatorErrors.clear();
    const Finally guardarErros([&] { ErrosValidador = TKitGovUtils::ParseString(utils.ValidatorErrors, "\r\n"); });
    try {
        validar(utils);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& erro) {
        // The validator lists every reason, one a line, and ErrosValidador keeps them all; the message names the first.
        QString motivo = erro.Message();
        if (const qsizetype quebra = motivo.indexOf("\r\n"); quebra >= 0)
            motivo.truncate(quebra);
        throw EKitCTeSchemaValidationException(
            Preencher("O arquivo contém 1 ou mais erros no de validação de esquema %s", {motivo}), DiretorioLogErro());
    }
    ValidarChavesNFeDoCTe(xml, DiretorioLogErro());
}

void TKitCustomCTe::ValidarXML(const QString& aXml, const QString& aDiretorioEsquemas)
{
    const QString pasta = aDiretorioEsquemas.isEmpty() ? DiretorioEsquemas() : aDiretorioEsquemas;
    if (ValidarEsquemaAntesEnvio && !DirectoryExists(pasta))
        throw EKitCTeSchemaNotFoundException(Preencher("Invalid Schema Folder %s. Directory doesn´t exist.", {pasta}),
                                             {});
    Validando(aXml, [&](TKitGovUtils& utils) { utils.ValidateSchemaByDirectory(aXml, pasta); });
}

void TKitCustomCTe::ValidarXML(const QString& aXml, const QString& aURI, const QString& aFileNameXSD)
{
    if (ValidarEsquemaAntesEnvio && !FileExists(aFileNameXSD))
        throw EKitCTeFileNotFoundException(Preencher("Arquivo de esquema: %s não encontrado.", {aFileNameXSD}),
                                           DiretorioLogErro());
    if (ValidarEsquemaAntesEnvio && IsBlank(aURI))
        throw EKitCTeCheckParams("URI deve ser informado para realizar a validação de Esquema", DiretorioLogErro());
    Validando(aXml, [&](TKitGovUtils& utils) { utils.ValidateSchema(aXml, aURI, aFileNameXSD); });
}

QString TKitCustomCTe::ObterEsquemaComando(const QString& comando, bool simplificado) const
{
    const QString pasta = GetDiretorioEsquemasVersao(simplificado);
    const QString mapa = pasta + mappingFileName;
    if (!FileExists(mapa))
        throw EKitCTeFileNotFoundException(
            Preencher("Arquivo %s utilizado na validação de esquema, não foi encontrado", {mapa}), DiretorioLogErro());
    const QString xsd = TIniFile(mapa).ReadString("ValidarXML", comando);
    if (xsd.isEmpty())
        throw EKitCTeCheckParams(Preencher("Não foi encontrado mapeamento de esquema XML para o comando %s", {comando}),
                                 DiretorioLogErro());
    return pasta + xsd;
}

void TKitCustomCTe::ValidarEsquemaComando(const QString& xml, const QString& comando, bool simplificado)
{
    // The schema is looked for only to validate: without validation a layout with no schemas at hand serves.
    if (!ValidarEsquemaAntesEnvio) {
        ErrosValidador.clear();
        return;
    }
    simplificado = simplificado || TKitCTEUtils::isXMlSimplificado(xml);
    if (xml.contains("schemaLocation"))
        ValidarXML(xml, simplificado ? GetDiretorioEsquemasVersao(true) : QString());
    else
        ValidarXML(xml, NamespaceCTe, ObterEsquemaComando(comando, simplificado));
}

QString TKitCustomCTe::GetWSAddress(const QString& servico)
{
    QString secao;
    switch (ModoOperacao()) {
    case moNormal:
    case moEPEC:
        secao = Local();
        break;
    case moSVCRS:
        secao = "SVCRS";
        break;
    case moSVCSP:
        secao = "SVCSP";
        break;
    case moFSDA:
    case moNFF:
        break;
    }
    const QString endereco = secao.isEmpty() ? QString() : GetServersIni().ReadString(secao, servico);
    if (endereco.isEmpty())
        throw EKitCTeAddressException(
            Preencher("Servidor para %s não definido no arquivo: %s", {servico, ArquivoServidores()}),
            DiretorioLogErro());
    return endereco;
}

void TKitCustomCTe::CopiarConfiguracao(const TKitCustomCTe& origem)
{
    CNPJ = origem.CNPJ;
    Ambiente = origem.Ambiente;
    TipoCertificado = origem.TipoCertificado;
    CaminhoCertificado = origem.CaminhoCertificado;
    SenhaCertificado = origem.SenhaCertificado;
    PinCode = origem.PinCode;
    nomeCertificado = origem.nomeCertificado;
    Proxy = origem.Proxy;
    Usuario = origem.Usuario;
    Senha = origem.Senha;
    TimeOut = origem.TimeOut;
    IgnoreInvalidCertificates = origem.IgnoreInvalidCertificates;
    ConexaoSegura = origem.ConexaoSegura;
    HttpLibs = origem.HttpLibs;
    AtualizarArquivoServidores = origem.AtualizarArquivoServidores;
    ValidarEsquemaAntesEnvio = origem.ValidarEsquemaAntesEnvio;
    SalvarLogsEmDisco = origem.SalvarLogsEmDisco;
    CaracteresRemoverAcentos = origem.CaracteresRemoverAcentos;
    EmailSettings = origem.EmailSettings;
    arquivoServidoresHom = origem.arquivoServidoresHom;
    arquivoServidoresProd = origem.arquivoServidoresProd;
    diretorioLog = origem.diretorioLog;
    SetDiretorioLogErro(origem.DiretorioLogErro());
    SetDiretorioTemporario(origem.DiretorioTemporario());
    GuardarUF(origem.UF());
    VersaoManualCustom = origem.VersaoManualCustom;
    FormatoExportacao = origem.FormatoExportacao;
    SectionINI = origem.SectionINI;
    mappingFileName = origem.mappingFileName;
    mappingFileNameCCe = origem.mappingFileNameCCe;
    diretorioTemplates = origem.diretorioTemplates;
    diretorioEsquemas = origem.diretorioEsquemas;
    diretorioXmlTomadorServico = origem.diretorioXmlTomadorServico;
    modoOperacao = origem.modoOperacao;
}

QString TKitCustomCTe::LoadTemplate(const QString& chave) const
{
    if (const std::optional<QString> texto = TemplateCTe(chave))
        return *texto;
    throw EKitCTeTemplateNotFoundException(Preencher("Arquivo de template não encontrado: %s", {chave}),
                                           DiretorioLogErro());
}

// A name of a file not yet there, in a folder that is, stays that name rather than the folder's "cteConfig.ini":
// saving a copy under a new name must not overwrite the settings of that folder. Loading such a name still reads
// the folder's "cteConfig.ini" (LoadConfig).
QString TKitCustomCTe::GetINIFilePath(const QString& arquivo) const
{
    return ResolverArquivoConfig(arquivo, ArquivoPadrao);
}

} // namespace cte
