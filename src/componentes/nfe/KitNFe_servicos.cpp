// Conversion, auditing, keys, logs and the obsolete operations.
#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/kit/KitValidadorClient.h"
#include "componentes/nfe/KitNFe.h"
#include "componentes/nfe/NFeException.h"
#include "componentes/nfe/NFeUtils.h"
#include "componentes/nfe/conversao/KitNFeConverter.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

#include <QCoreApplication>

QString TKitNFe::ConverterLoteParaXml(const QString& lote, TLayoutConvKind leiaute, TVersaoEsquema esquema)
{
    ValidarVersaoEsquema(VersaoEsquemaToStr(esquema));
    const QString versao = ExtrairAtributo("enviNFe", "versao", LoadTemplate("pedido_enviarnota.xml"));
    if (versao.isEmpty())
        Falhar(Falha::Geral, "Não foi encontrado o atributo \"versao\" no template: pedido_enviarnota.xml");
    return TKitNFeConverter{DiretorioLogErro()}.ConvertToXml(lote, versao, leiaute);
}

TKitNFeDataSets TKitNFe::ConverteXmlParaDataSet(const QString& xml)
{
    return FalhandoComo<EKitNFeDataSetException>(
        "Ocorreu um erro durante a conversão do XML com a seguinte mensagem: ", DiretorioLogErro(),
        [&] { return TKitNFeConverter{DiretorioLogErro()}.ConvertXmlToDataSet(TextoOuArquivo(xml)); });
}

QString TKitNFe::AuditarXml(const QString& xml, const QString& delimitador, const QString& servidor, bool exibirRegra,
                            bool exibirHtml)
{
    if (!ComponenteAuditor)
        Falhar(Falha::Geral, "Componente Validador Client não instanciado");
    TKitValidadorClientX& auditor = *ComponenteAuditor;
    const QString templates = RemoverPastaVersaoManual(DiretorioTemplates());
    const TIniFile ini(templates + "Auditor/AuditorConfig.ini");
    for (const auto& [medida, chave] :
         {std::pair{&auditor.HeigthHtml, "HeightHtml"}, {&auditor.WidthHtml, "WidthHtml"}})
        if (*medida == 0)
            *medida = static_cast<int>(StrToInt(ini.ReadString("AUDITOR", chave, "500")));
    auditor.Estagio = TKitValidadorClientX::esProducao;
    auditor.CodigoProduto = 1;
    auditor.SetServidor(servidor);
    auditor.TipoResposta = TKitValidadorClientX::trJSON;
    auditor.LinguagemResposta = TKitValidadorClientX::tlJavaScript;
    auditor.ExibirRegrasValidacao = exibirRegra;

    const auto seVazio = [](QString& pasta, const QString& padrao) { pasta = pasta.isEmpty() ? padrao : pasta; };
    seVazio(auditor.DiretorioEsquemas, RemoverPastaVersaoManual(DiretorioEsquemas()));
    seVazio(auditor.DiretorioTemplates, templates);
    seVazio(auditor.DiretorioRegras, templates + "Auditor/Regras/");
    seVazio(auditor.DiretorioLogErro, DiretorioLogErro());
    if (!GarantirPasta(auditor.DiretorioRegras))
        Falhar(Falha::Geral, Preencher("Diretório para regras não encontrado. %s", {auditor.DiretorioRegras}));

    const QString relatorio = auditor.ValidarXml(xml, delimitador);
    auditor.TotalRejeicao = IntToStr(relatorio.count("Rejeição"));
    if (exibirHtml)
        auditor.ShowHtml(relatorio);
    return relatorio;
}

QString TKitNFe::CalculaChaveNFe(const QString& emissao, const QString& codigoUF, const QString& cnpjCpf,
                                 const QString& modelo, const QString& serie, const QString& numero,
                                 const QString& codigoNumerico, const QString& tpEmis) const
{
    return MontarChaveNFe(emissao, codigoUF, cnpjCpf, modelo, serie, numero, tpEmis, codigoNumerico,
                          DiretorioLogErro());
}

QString TKitNFe::CalcularCodigoBarrasNFeOffline(const QString& xml) const
{
    if (IsBlank(xml))
        throw EKitNFeReportException("XML informado para o cálculo do código de barras está vazio.",
                                     DiretorioLogErro());
    return CodigoBarrasContingencia(TextoOuArquivo(xml), DiretorioLogErro());
}

QStringList TKitNFe::ListarLogs(TLogFilter filtro, const QString& filtroProprio) const
{
    constexpr const char* Mascaras[] = {"*.xml",         "*-nfe.xml",     "*-env-lot.xml", "*-rec.xml",
                                        "*-ped-rec.xml", "*-pro-rec.xml", "*-den.xml",     "*-ped-can.xml",
                                        "*-can.xml",     "*-ped-inu.xml", "*-inu.xml",     "*-ped-sit.xml",
                                        "*-sit.xml",     "*-ped-sta.xml", "*-sta.xml"};
    if (!GarantirPasta(DiretorioLog()))
        throw EKitNFeLogException(Preencher("Diretório de log não pode ser criado ou está vazio: %s", {DiretorioLog()}),
                                  DiretorioLogErro());
    const QString mascara = filtro == lfCustom ? filtroProprio : '*' + Trim(filtroProprio) + Mascaras[filtro];
    return mascara.isEmpty() ? QStringList() : ListarArquivos(DiretorioLog(), mascara, false);
}

QString TKitNFe::LerLog(const QString& arquivo) const
{
    const QString caminho = ExpandirCaminho(arquivo);
    if (!FileExists(caminho))
        Falhar(Falha::Parametro, Preencher("Arquivo de log %s não encontrado.", {caminho}));
    return TKitGovUtils::LoadFromFile(caminho);
}

bool TKitNFe::AtualizarVersao(const QString& versao, TAutoUpdaterNFeOptions opcoes)
{
    const auto recusar = [&](const char* motivo, const QString& valor = {}) {
        throw EKitNFeAutoUpdaterException(Preencher(motivo, {valor}), DiretorioLogErro());
    };
    if (Trim(versao).isEmpty())
        recusar("Favor preencher o parâmetro aVersao");
    if (!EnderecoIPValido(versao))
        recusar("Parâmetro aVersao com valor inválido.");
    if (!FileExists(ArquivoServidores()))
        recusar(Ambiente == akProducao ? "Caminho do arquivo de servidor de Produção inválido. %s"
                                       : "Caminho do arquivo de servidor de Homologação inválido. %s",
                ArquivoServidores());
    const QString esquemas = RemoverPastaVersaoManual(DiretorioEsquemas());
    const QString templates = RemoverPastaVersaoManual(DiretorioTemplates());
    if (!DirectoryExists(esquemas))
        recusar("Caminho da pasta Esquemas inválido. %s", esquemas);
    if (!DirectoryExists(templates))
        recusar("Caminho da pasta Templates inválido. %s", templates);

    const QString conteudo = JoinLines({"pastaEsquemas=" + esquemas, "pastaTemplates=" + templates,
                                        "pastaInis=" + ExtractFilePath(ArquivoServidores()),
                                        "reiniciarAplicacao=" + IntToStr(opcoes.auNFeReiniciarAplicacao),
                                        "naoAtualizarRTMs=" + IntToStr(opcoes.auNFeNaoAtualizarRTMs),
                                        "naoMostrarProgresso=" + IntToStr(opcoes.auNFeNaoMostrarProgresso)});
    return !ObterGov()
                .RequestAutoUpdaterLocal(versao, "NFE", conteudo, "GET", TKitGovX::AutoUpdaterUrl(), 1000000000,
                                         int(QCoreApplication::applicationPid()))
                .isEmpty();
}

void TKitNFe::CancelarNF() const
{
    throw EKitNFeDeprecatedException("O método CancelarNF está obsoleto. Utilize: CancelarNFeEvento",
                                     DiretorioLogErro());
}

void TKitNFe::GerarNotasAleatorias() const
{
    throw EKitNFeDeprecatedException("O método GerarNotasAleatorias está obsoleto.", DiretorioLogErro());
}

void TKitNFe::ConsultarNFeDestinadas() const
{
    throw EKitNFeDeprecatedException("O método ConsultarNFeDestinadas está obsoleto. Utilize: ConsultarDistribuicaoDFe",
                                     DiretorioLogErro());
}

void TKitNFe::DownloadNFe() const
{
    throw EKitNFeDeprecatedException("O método DownloadNFe está obsoleto. Utilize: ConsultarDistribuicaoDFeChave",
                                     DiretorioLogErro());
}

void TKitNFe::EmailDanfe() const
{
    throw EKitNFeDeprecatedException(
        "O método EmailDanfe está obsoleto. Utilize: EnviarNotaDestinatario ou EnviarNotaDestinatarioAnexos",
        DiretorioLogErro());
}

void TKitNFe::VisualizarDanfeLog() const
{
    throw EKitNFeDeprecatedException("O método VisualizarDanfeLog está obsoleto.", DiretorioLogErro());
}

void TKitNFe::ValidarLoteItem() const
{
    throw EKitNFeDeprecatedException(
        "O método ValidarLoteItem está obsoleto. Utilize: ValidarLoteParaEnvio ou AuditarXml", DiretorioLogErro());
}
