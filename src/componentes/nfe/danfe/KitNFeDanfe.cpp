#include "componentes/nfe/danfe/KitNFeDanfe.h"

#include "componentes/nfe/danfe/KitNFeDanfeLeitura.h"

#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/NFeException.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

#include <QDateTime>

using danfe::Valor;

namespace {

/// "True", "False" or a number, non-zero being true; any other text raises.
bool ComoBooleano(const QString& texto)
{
    if (texto.compare("true", Qt::CaseInsensitive) == 0)
        return true;
    if (texto.compare("false", Qt::CaseInsensitive) == 0)
        return false;
    bool numero = false;
    const int valor = texto.toInt(&numero);
    if (!numero)
        Raise(QString("'%1' não é um valor booleano válido").arg(texto));
    return valor != 0;
}

int ComoInteiro(const QString& texto)
{
    bool numero = false;
    const int valor = texto.toInt(&numero);
    if (!numero)
        Raise(QString("'%1' não é um número inteiro válido").arg(texto));
    return valor;
}

QString CnpjOuCpf(const QString& texto)
{
    const QString cnpj = ExtrairValorTag("CNPJ", texto);
    return cnpj.isEmpty() ? ExtrairValorTag("CPF", texto) : cnpj;
}

/// An XSD date and time in the local form.
QString DataHoraLocal(const QString& xsd)
{
    if (xsd.isEmpty())
        return {};
    const QDateTime lida = QDateTime::fromString(xsd, Qt::ISODate);
    return lida.isValid() ? lida.toLocalTime().toString("dd/MM/yyyy HH:mm:ss") : xsd;
}

} // namespace

// The prints of events and summaries

TKitDadosImpressao::TKitDadosImpressao(const QStringList& campos)
{
    static const QHash<QString, int> Tamanhos{
        {"xCorrecao", 1000}, {"xMotivo", 1000}, {"CPFCNPJDest", 14}, {"tpEvento", 14}};
    for (const QString& campo : campos)
        Dados.AddField(campo, Tamanhos.value(campo, 255));
}

QString TKitDadosImpressao::Texto() const
{
    return TextoOuArquivo(Xml);
}

void TKitDadosImpressao::PopulaDataSet()
{
    Dados.EmptyDataSet();
    Dados.Append();
    CarregarDados();
    Dados.Post();
}

TKitCCeDadosImpressao::TKitCCeDadosImpressao()
    : TKitDadosImpressao({"CNPJ", "chNFe", "nProt", "dhRegEvento", "nSeqEvento", "xCorrecao", "cOrgao",
                          "LogotipoEmitente", "CPFCNPJDest", "xMotivo", "tpEvento"})
{}

void TKitCCeDadosImpressao::CarregarDados()
{
    // The last correction replaces the earlier ones; of two with the same number, the first counts.
    QString evento;
    int maior = -1;
    for (const QString& candidato :
         TKitGovUtils::XPathSelectNodes(Texto(), "//*[local-name()=\"procEventoNFe\"]", false)) {
        const int sequencia = ExtrairValorTag("nSeqEvento", candidato).toInt();
        if (sequencia > maior) {
            maior = sequencia;
            evento = candidato;
        }
    }
    Dados.Set("CNPJ", CnpjOuCpf(evento));
    for (const char* tag : {"chNFe", "nProt", "nSeqEvento", "cOrgao", "tpEvento"})
        Dados.Set(tag, ExtrairValorTag(tag, evento));
    Dados.Set("dhRegEvento", DataHoraLocal(ExtrairValorTag("dhRegEvento", evento)));
    QString correcao = Valor("xCorrecao", evento);
    if (!LineDelimiter.isEmpty())
        correcao.replace(LineDelimiter, "\r\n");
    Dados.Set("xCorrecao", correcao);
    const QString destinatario = ExtrairValorTag("CNPJDest", evento);
    Dados.Set("CPFCNPJDest", destinatario.isEmpty() ? ExtrairValorTag("CPFDest", evento) : destinatario);
    // The reason is the reply's; the request's group, which comes first, has none.
    const QString resposta = ExtrairValorTag("retEvento", evento);
    if (const QString infEvento = ExtrairValorTag("infEvento", resposta.isEmpty() ? evento : resposta);
        !infEvento.isEmpty())
        Dados.Set("xMotivo", Valor("xMotivo", infEvento));
}

TKitCancDadosImpressao::TKitCancDadosImpressao()
    : TKitDadosImpressao({"ChaveCancelamento", "CodOrgao", "ChaveNFe", "DataHoraPedido", "NumSeqEvento",
                          "NumProtAutorizacaoNFe", "Justificativa", "TipoEvento", "Motivo", "DataHoraRegistro",
                          "NumProtCancelamento"})
{}

void TKitCancDadosImpressao::CarregarDados()
{
    const QString texto = Texto();
    const QString id = ExtrairAtributo("infEvento", "Id", texto);
    if (id.isEmpty())
        throw EKitNFeException(
            QString("Problema ao localizar o atributo : %1  na tag: %2 do Xml").arg("Id", "infEvento"),
            DiretorioLogErro);
    Dados.Set("ChaveCancelamento", id);
    for (const auto& [campo, tag] : {std::pair{"CodOrgao", "cOrgao"},
                                     {"ChaveNFe", "chNFe"},
                                     {"DataHoraPedido", "dhEvento"},
                                     {"NumSeqEvento", "nSeqEvento"},
                                     {"NumProtAutorizacaoNFe", "nProt"},
                                     {"TipoEvento", "tpEvento"},
                                     {"DataHoraRegistro", "dhRegEvento"}})
        Dados.Set(campo, ExtrairValorTag(tag, texto));
    Dados.Set("Justificativa", Valor("xJust", texto));
    Dados.Set("Motivo", Valor("xMotivo", texto));
    if (const auto protocolo = TKitGovUtils::XPathSelectSingleNode(
            texto, R"(//*[local-name()="retEvento"]/*[local-name()="infEvento"]/*[local-name()="nProt"])", true))
        Dados.Set("NumProtCancelamento", *protocolo);
}

TKitResumoDadosImpressao::TKitResumoDadosImpressao()
    : TKitDadosImpressao(
          {"chNFe", "xNome", "CNPJ", "IE", "dhEmi", "tpNF", "vNF", "digVal", "dhRecbto", "nProt", "cSitNFe"})
{}

void TKitResumoDadosImpressao::PopulaDataSet()
{
    Dados.EmptyDataSet();
    CarregarDados();
}

void TKitResumoDadosImpressao::CarregarDados()
{
    for (const QString& resumo : TKitGovUtils::XPathSelectNodes(Texto(), "//*[local-name()=\"resNFe\"]", false)) {
        Dados.Append();
        Dados.Set("CNPJ", CnpjOuCpf(resumo));
        for (const char* tag : {"chNFe", "IE", "tpNF", "digVal", "nProt", "cSitNFe"})
            Dados.Set(tag, ExtrairValorTag(tag, resumo));
        Dados.Set("xNome", Valor("xNome", resumo));
        Dados.Set("dhEmi", DataHoraLocal(ExtrairValorTag("dhEmi", resumo)));
        Dados.Set("dhRecbto", DataHoraLocal(ExtrairValorTag("dhRecbto", resumo)));
        bool numero = false;
        const double valor = ExtrairValorTag("vNF", resumo).toDouble(&numero);
        Dados.Set("vNF", TKitNFeDanfeDados::FormatarValor(QString::number(numero ? valor : 0, 'f', 2)));
        Dados.Post();
    }
}

// The component

TKitNFeDanfe::TKitNFeDanfe()
{
    gov.GetPrintSettings().Copies = 1;
    gov.GetPrintSettings().Duplex = fvDesabilitado;
    SetVersao(vm60);
}

TKitNFeDanfe::~TKitNFeDanfe() = default;

void TKitNFeDanfe::SetVersao(TVersaoManual nova)
{
    // Each print sets the version again: the same one starts the data anew on the sets it has.
    if (dados && nova == versao)
        dados->Recomecar();
    else
        dados = std::make_unique<TKitNFeDanfeDados>(nova);
    versao = nova;
    dados->FraseContingencia = "DANFE em Contingência - impresso em decorrência de problemas técnicos";
    dados->FraseHomologacao = "SEM VALOR FISCAL";
}

void TKitNFeDanfe::AplicarParametros()
{
    IPrintSettings& impressao = gov.GetPrintSettings();
    const QString params = impressao.Params;
    const auto p = [&](const char* nome) { return TKitGovUtils::GetValueParam(params, nome); };
    const auto booleano = [&](const char* nome, bool& destino) {
        if (const QString valor = p(nome); !valor.isEmpty())
            destino = ComoBooleano(valor);
    };

    if (const QString v = p("VersaoManual"); !v.isEmpty())
        SetVersao(StrToVersaoManual(v, DiretorioLogErro));
    TKitNFeDanfeDados& d = *dados;
    modeloRetrato = p("ModeloRetrato");
    modeloPaisagem = p("ModeloPaisagem");
    impressao.Logo = p("LogotipoEmitente");
    d.FraseContingencia = p("FraseContingencia");
    d.FraseHomologacao = p("FraseHomologacao");
    d.ProtocoloDPEC = p("ProtocoloDPEC");
    d.DataHoraDPEC = p("DataHoraDPEC");
    d.ProtocoloEPEC = p("ProtocoloEPEC");
    d.DataHoraEPEC = p("DataHoraEPEC");
    d.LineDelimiter = p("LineDelimiter");
    for (TKitDadosImpressao* outro : std::initializer_list<TKitDadosImpressao*>{&dadosCCe, &dadosCanc, &dadosResumo})
        outro->LineDelimiter = d.LineDelimiter;
    dadosCanc.DiretorioLogErro = DiretorioLogErro;
    d.DiretorioLogErro = DiretorioLogErro;
    d.ImprimirTarjaCancelada = p("ImprimirTarjaCancelada") == "1";
    booleano("ImprimirVolume", d.ImprimirVolume);
    booleano("ImprimirDuplicata", d.ImprimirDuplicata);
    booleano("ImprimirUnidadeTributada", d.ImprimirUnidadeTributada);
    booleano("MensagemPartilhaAutomatica", d.MensagemPartilhaAutomatica);
    booleano("MensagemFCP", d.MensagemFCP);
    if (const QString v = p("QtdeCopias"); !v.isEmpty())
        impressao.Copies = ComoInteiro(v);
    if (const QString v = p("InfCplMaxCol"); !v.isEmpty())
        d.InfCplMaxCol = ComoInteiro(v);
    if (const QString v = p("InfCplMaxRow"); !v.isEmpty())
        d.InfCplMaxRow = ComoInteiro(v);
    booleano("ValidarRegrasNegocio", d.ValidarRegrasNegocio);
    // Every export that does not ask for another format is a PDF, whatever the one before it was.
    impressao.ExportFormat = p("FormatoExportacao") == "2" ? 2 : 1;
    const QString frenteVerso = p("ImprimirFrenteVerso").toUpper();
    impressao.Duplex = frenteVerso == "VERTICAL"     ? fvVertical
                       : frenteVerso == "HORIZONTAL" ? fvHorizontal
                                                     : fvDesabilitado;
    d.ImprimirFrenteVerso = StrToImprimirFrenteVerso(frenteVerso);
    impressao.ReportFile = ObterArquivoModelo();
    impressao.Printer = p("Impressora");
    if (const QString v = p("SalvarComo"); !v.isEmpty())
        impressao.SaveAs = v;
    if (!FileExists(impressao.Logo))
        impressao.Logo.clear();
    booleano("ImprimirObsCont", d.ImprimirObsCont);
    booleano("ImprimirLocalRetiradaEntrega", d.ImprimirLocalRetiradaEntrega);
    booleano("InfCplQuebrarLinhaAut", d.InfCplQuebrarLinhaAut);
    if (const QString v = p("ConfigTextoRodapeEsq"); !v.isEmpty())
        d.ConfigTextoRodapeEsq = v;
    if (const QString v = p("ConfigTextoRodapeDir"); !v.isEmpty())
        d.ConfigTextoRodapeDir = v;
    d.ImprimirTarjaDenegada = p("ImprimirTarjaDenegada") == "1";
    booleano("MensagemIcmsDesonerado", d.MensagemIcmsDesonerado);

    if (impressao.ReportFile.trimmed().isEmpty())
        throw EKitNFeReportException("Arquivo RTM não definido.", DiretorioLogErro);
    if (!FileExists(impressao.ReportFile))
        throw EKitNFeReportException(QString("Arquivo RTM \"%1\" não encontrado.").arg(impressao.ReportFile),
                                     DiretorioLogErro);
    if (const QString v = p("EmailEmitente"); !v.isEmpty())
        d.EmailEmitente = v;
    booleano("ImprimirVlrTotalDanfeSimplificado", d.ImprimirVlrTotalDanfeSimplificado);
    booleano("MensagemIcmsMonofasico", d.MensagemIcmsMonofasico);
    booleano("ExibirAcrescimoEDesconto", d.ExibirAcrescimoEDesconto);
}

QString TKitNFeDanfe::TextoXml() const
{
    return TextoOuArquivo(XML());
}

bool TKitNFeDanfe::EhCCe()
{
    return FalhandoComo<EKitNFeReportException>(
        "Foi encontrado um erro ao verificar se o XML é uma CCe: ", DiretorioLogErro,
        [&] { return TKitGovUtils::GetValueTag("tpEvento", TextoXml(), 0, "evento") == "110110"; });
}

bool TKitNFeDanfe::EhCancelamento()
{
    if (dados->ImprimirTarjaCancelada)
        return false;
    return FalhandoComo<EKitNFeReportException>(
        "Foi encontrado um erro ao verificar se o XML é um Cancelamento: ", DiretorioLogErro,
        [&] { return TKitGovUtils::GetValueTag("tpEvento", TextoXml(), 0, "evento") == "110111"; });
}

bool TKitNFeDanfe::EhResumo()
{
    return FalhandoComo<EKitNFeReportException>(
        "Foi encontrado um erro ao verificar se o XML é Resumo: ", DiretorioLogErro,
        [&] { return TextoXml().contains("<resNFe", Qt::CaseInsensitive); });
}

QString TKitNFeDanfe::ObterArquivoModelo()
{
    const QString modelo = EhCCe() ? TKitGovUtils::GetValueParam(Params(), "ArquivoRtm")
                           : ExtrairValorTag("tpImp", TextoXml()) == "2" ? modeloPaisagem
                                                                         : modeloRetrato;
    // A model of blanks is none, and is not to become the program's folder.
    return IsBlank(modelo) ? QString() : ExpandirCaminho(modelo);
}

QString TKitNFeDanfe::PrepararDadosImpressao()
{
    const QString xml = XML();
    QList<TKitReportDataSet*> fontes;
    if (EhCCe()) {
        if (IsBlank(xml))
            throw EKitCCeReportException("XML para impressão da CCe está vazio.", DiretorioLogErro);
        dadosCCe.Xml = xml;
        dadosCCe.PopulaDataSet();
        fontes << &dadosCCe.Dados;
    } else if (EhCancelamento()) {
        if (IsBlank(xml))
            throw EKitNFeReportNotFoundException("XML para impressão da Canc está vazio.", DiretorioLogErro);
        dadosCanc.Xml = xml;
        dadosCanc.PopulaDataSet();
        fontes << &dadosCanc.Dados;
    } else if (EhResumo()) {
        dadosResumo.Xml = xml;
        dadosResumo.PopulaDataSet();
        fontes << &dadosResumo.Dados;
    } else {
        if (IsBlank(xml))
            throw EKitNFeReportException("XML para impressão da Danfe está vazio.", DiretorioLogErro);
        dados->Xml = TextoXml();
        dados->PopulaDataSet();
        fontes = dados->DataSources();
    }
    return SerializarDataSetsJSON(fontes);
}

void TKitNFeDanfe::LimparDadosImpressao()
{
    dados->LimparDataSets();
    for (TKitDadosImpressao* outro : std::initializer_list<TKitDadosImpressao*>{&dadosCCe, &dadosCanc, &dadosResumo})
        outro->Dados.EmptyDataSet();
}

template <class Render>
void TKitNFeDanfe::Executar(Render render)
{
    try {
        AplicarParametros();
        gov.GetPrintSettings().ReportData = PrepararDadosImpressao();
        render();
    } catch (const EAbort&) {
        throw;
    } catch (const EKitException&) {
        throw;
    } catch (const Exception& erro) {
        throw EKitNFeException(erro.Message(), DiretorioLogErro);
    }
    LimparDadosImpressao();
}

void TKitNFeDanfe::Imprimir()
{
    Executar([&] { gov.PrintReport(); });
}

void TKitNFeDanfe::Visualizar()
{
    Executar([&] { gov.PreviewReport(); });
}

void TKitNFeDanfe::Exportar()
{
    Executar([&] { gov.ExportReport(); });
}

void TKitNFeDanfe::Editar()
{
    Executar([&] { gov.EditReport(); });
}
