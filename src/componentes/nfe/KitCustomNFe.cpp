#include "componentes/nfe/KitCustomNFe.h"

#include "componentes/kit/KitLogs.h"
#include "componentes/nfe/NFeException.h"
#include "componentes/nfe/NFeUtils.h"
#include "platform/core/Text.h"

void TKitCustomNFe::Falhar(Falha falha, const QString& mensagem) const
{
    switch (falha) {
    case Falha::Parametro:
        throw EKitCheckParams(mensagem, DiretorioLogErro());
    case Falha::Certificado:
        throw EKitCertStoreException(mensagem, DiretorioLogErro());
    case Falha::Log:
        throw EKitLogException(mensagem, DiretorioLogErro());
    case Falha::ArquivoAusente:
        throw EKitFileNotFoundException(mensagem, DiretorioLogErro());
    case Falha::Geral:
        break;
    }
    throw EKitNFeException(mensagem, DiretorioLogErro());
}

QString TKitCustomNFe::DiretorioTemplates() const
{
    return PastaDaVersaoManual(PastaOuPadrao(diretorioTemplates, "Templates"), VersaoManual);
}

QString TKitCustomNFe::DiretorioEsquemas() const
{
    return PastaDaVersaoManual(PastaOuPadrao(diretorioEsquemas, "Esquemas"), VersaoManual);
}

void TKitCustomNFe::CheckConfig()
{
    const auto recusar = [&](const char* motivo, const QString& valor = {}) {
        Falhar(Falha::Geral, Preencher(motivo, {valor}));
    };
    if (IsBlank(UF()))
        recusar("O campo UF está vazio.");
    if (IsBlank(CNPJ))
        recusar("O campo CNPJ está vazio.");
    if (CNPJ.size() != 11 && CNPJ.size() != 14)
        recusar("CNPJ deve conter 14 dígitos ou 11 dígitos quando for CPF. %s", CNPJ);
    if (!GarantirPasta(DiretorioLog()))
        recusar("O diretório para salvar os Logs, é inválido. %s", DiretorioLog());
    if (!FileExists(ArquivoServidoresHom()))
        recusar("Caminho dos servidores de Homologação inválido. %s", ArquivoServidoresHom());
    if (Ambiente == akProducao && !FileExists(ArquivoServidoresProd()))
        recusar("Caminho dos servidores de Produção inválido. %s", ArquivoServidoresProd());
}

int TKitCustomNFe::ObterCodigoUF(const QString& sigla) const
{
    const int codigo = CodigoIbgeUF(sigla).toInt();
    if (codigo == 0 || codigo == CodigoIbgeUF("AN").toInt())
        Falhar(Falha::Geral, Preencher("UF %s não encontrada.", {sigla}));
    return codigo;
}

void TKitCustomNFe::ValidarVersaoEsquema(const QString& nome) const
{
    constexpr std::pair<TVersaoEsquema, TVersaoEsquema> DoManual[] = {{pl_005a, pl_009o},  {pl_005a, pl_005f},
                                                                      {pl_006e, pl_006j},  {pl_006m, pl_006v},
                                                                      {pl_008a, pl_008i2}, {pl_009, pl_009o}};
    const auto [primeira, ultima] = DoManual[VersaoManual];
    if (const TVersaoEsquema versao = StrToVersaoEsquema(nome, DiretorioLogErro());
        versao < primeira || versao > ultima)
        throw EKitNFeVersaoEsquemaException("Versão esquema não condiz com a versão manual definida, utilize ( " +
                                                VersoesEsquemaToStr(primeira, ultima) + " ).",
                                            DiretorioLogErro());
}

QString TKitCustomNFe::ObterArquivoXsd(const QString& comando) const
{
    return ArquivoXsdDoComando<EKitFileNotFoundException, EKitCheckParams>(comando, DiretorioEsquemas(),
                                                                           DiretorioLogErro());
}

void TKitCustomNFe::ValidarEsquemaXml(const QString& xml, const QString& comando)
{
    TKitGovUtils& utils = ObterUtils();
    utils.ValidatorErrors.clear();
    const Finally guardarErros([&] { ErrosValidador = TKitGovUtils::ParseString(utils.ValidatorErrors, "\r\n"); });
    FalhandoComo<EKitSchemaValidationException>({}, DiretorioLogErro(), [&] {
        if (xml.contains("schemaLocation"))
            utils.ValidateSchemaByDirectory(xml, DiretorioEsquemas());
        else
            utils.ValidateSchema(xml, NamespaceNFe, ObterArquivoXsd(comando));
    });
}

TKitNFeTemplates TKitCustomNFe::Templates() const
{
    return {VersaoManual, UF(), DiretorioTemplates(), DiretorioLogErro()};
}

TKitNFEInterface TKitCustomNFe::GetInterfaceSefaz()
{
    const QString lista = ArquivoServidores();
    const bool producao = Ambiente == akProducao;
    if (lista.isEmpty())
        throw EKitNFeConfigException(producao ? "Arquivo de servidores de produção não informado"
                                              : "Arquivo de servidores de homologação não informado",
                                     DiretorioLogErro());
    if (!FileExists(lista))
        throw EKitNFeConfigException("Arquivo \"" + lista +
                                         (producao ? "\" de servidores de produção não encontrado"
                                                   : "\" de servidores de homologação não encontrado"),
                                     DiretorioLogErro());
    return {{Templates(), Ambiente, ModoOperacao, lista, GetServersIni()}, ObterGov()};
}
