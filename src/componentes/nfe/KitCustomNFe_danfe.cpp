/*
 * Prints, previews, edits and exports the DANFE, the printed form of an NF-e. An operation fills
 * PrintSettings, a list of name=value lines, from DanfeSettings, adjusts single lines for the
 * document at hand, and hands the list and the XML to one TKitNFeDanfe object kept between calls.
 * PreparaImpressao does this for single documents and previews, while the folder run and the EPEC
 * build the list and apply the template themselves. Building the list replaces it whole, so the
 * printer, the target file and other lines of one call must be set afterwards.
 */
#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/KitCustomNFe.h"
#include "componentes/nfe/NFeException.h"
#include "componentes/nfe/danfe/KitNFeDanfe.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

#include <QFileInfo>

namespace {

// True is written as -1 here, while flags set directly through DefinirParametro, such as
// ImprimirTarjaCancelada, use 1.
QString Booleano(bool valor)
{
    return valor ? "-1" : "0";
}

// Gives one root to XML that may hold several documents side by side, which alone would not be
// well formed. The two-argument arg fills both places in one pass, so a "%1" inside the XML itself
// is left alone.
QString EmElementoRaiz(const QString& xml)
{
    return QString("<root xmlns=\"%1\">%2</root>").arg(NamespaceNFe, xml);
}

// Looks for tpEvento inside the evento element, so the same tag elsewhere in the text does not
// count.
bool EhEventoCancelamento(const QString& xml)
{
    return ExtrairValorTag("tpEvento", ExtrairValorTag("evento", xml)) == "110111";
}

// True for a text that holds a note together with its cancellation: the event code shows the
// cancellation, and a filled xLgr, a street name, shows that a note is there too.
// EhEventoCancelamento can match such a text as well, so this test has to be asked first.
bool EhNotaCancelada(const QString& xml)
{
    return xml.contains("<tpEvento>110111</tpEvento>") && !ExtrairValorTag("xLgr", xml).isEmpty();
}

} // namespace

TKitCustomNFe::TKitCustomNFe(TComponent* owner) : TKitComponente(owner) {}

// Defined here, where TKitNFeDanfe is a complete type, as destroying the danfe object requires.
TKitCustomNFe::~TKitCustomNFe() = default;

// Creates the object on first use and brings its version and error log folder up to date on every
// call. Go through this method instead of the danfe member, or a changed VersaoManual does not
// reach the print. The component keeps ownership of what is returned.
TKitNFeDanfe& TKitCustomNFe::Danfe()
{
    if (!danfe)
        danfe = std::make_unique<TKitNFeDanfe>();
    if (danfe->Versao() != VersaoManual)
        danfe->SetVersao(VersaoManual);
    danfe->DiretorioLogErro = DiretorioLogErro();
    return *danfe;
}

// Replaces the line of that name, or appends one when there is none, so a name set through here
// does not appear twice.
void TKitCustomNFe::DefinirParametro(const QString& nome, const QString& valor)
{
    // The equals sign belongs to the prefix: without it, setting ModeloRetrato could also match
    // the line "ModeloRetratoCancelamento=...".
    const QString prefixo = nome + '=';
    for (QString& linha : PrintSettings)
        if (linha.startsWith(prefixo)) {
            linha = prefixo + valor;
            return;
        }
    PrintSettings << prefixo + valor;
}

// Tries the name as given, then in the Danfe folder under the templates, then the default in that
// folder. With modelo "Meu.rtm" and padrao "Retrato.rtm", a missing Meu.rtm yields the path of
// Retrato.rtm. An empty modelo returns an empty text without searching; if nothing is found it
// throws, naming the configured template and not the default.
QString TKitCustomNFe::LocalizarModeloRTM(const QString& titulo, const QString& modelo, const QString& padrao) const
{
    if (modelo.isEmpty())
        return {};
    QString caminho = modelo;
    const QString pasta = ExpandirPasta(DiretorioTemplates() + "Danfe/");
    if (!FileExists(caminho))
        caminho = pasta + modelo;
    if (!FileExists(caminho) && !padrao.isEmpty())
        caminho = pasta + padrao;
    if (!FileExists(caminho))
        throw EKitNFeException(QString("Arquivo de %1 não encontrado: \"%2\"").arg(titulo, modelo), DiretorioLogErro());
    return caminho;
}

// Rebuilds PrintSettings from DanfeSettings and drops every line set before. The retrato,
// paisagem, cancelamento and resumo templates are all looked up here, so each must be found, even
// one the current document will not use, or the call throws.
void TKitCustomNFe::MontarParametrosImpressao(bool cnpjDeTerceiro)
{
    const TDanfeSettings& d = DanfeSettings;
    const QString versao = VersaoManualToStr(VersaoManual);
    // An empty setting makes the first lookup return nothing, and the reserve name is then
    // searched with no further default. A configured template that is missing falls back to padrao
    // within the first lookup.
    const auto modelo = [&](const QString& titulo, const QString& configurado, const QString& padrao,
                            const QString& tituloReserva, const QString& reserva) {
        const QString achado = LocalizarModeloRTM(titulo, configurado, padrao);
        return achado.isEmpty() ? LocalizarModeloRTM(tituloReserva, reserva, {}) : achado;
    };
    PrintSettings = {
        "QtdeCopias=" + QString::number(d.QtdeCopias),
        "Versao=" + versao,
        "ModeloRetrato=" + modelo("Modelo Retrato", d.ModeloRetrato, "Retrato.rtm", "modelo Retrato", "Retrato.rtm"),
        "ModeloPaisagem=" +
            modelo("Modelo Paisagem", d.ModeloPaisagem, "Paisagem.rtm", "modelo Paisagem", "Paisagem.rtm"),
        "ModeloRetratoCancelamento=" + modelo("Modelo Cancelamento", d.ModeloRetratoCancelamento, "RetratoCanc.rtm",
                                              "ModeloRetratoCancelamento", "RetratoCanc.rtm"),
        "ModeloDanfeXmlResumo=" +
            modelo("Modelo Resumo", d.ModeloDanfeXmlResumo, "Resumo.rtm", "ModeloDanfeXmlResumo", "Resumo.rtm"),
        "LogotipoEmitente=" + (cnpjDeTerceiro ? QString() : d.LogotipoEmitente),
        "FraseContingencia=" + d.FraseContingencia,
        "FraseHomologacao=" + d.FraseHomologacao,
        "VersaoManual=" + versao,
        "LineDelimiter=" + d.LineDelimiter,
        "InfCplMaxCol=" + QString::number(d.InfCplMaxCol),
        "InfCplMaxRow=" + QString::number(d.InfCplMaxRow),
        "InfCplQuebrarLinhaAut=" + Booleano(d.InfCplQuebrarLinhaAut),
        "ImprimirVolume=" + Booleano(d.ImprimirVolume),
        "ImprimirDuplicata=" + Booleano(d.ImprimirDuplicata),
        "MensagemPartilhaAutomatica=" + Booleano(d.MensagemPartilhaAutomatica),
        "MensagemFCP=" + Booleano(d.MensagemFCP),
        "ImprimirUnidadeTributada=" + Booleano(d.ImprimirUnidadeTributada),
        "ModeloRTMCCe=" + d.ModeloRTMCCe,
        "ImprimirObsCont=" + Booleano(d.ImprimirObsCont),
        "ImprimirFrenteVerso=" + ImprimirFrenteVersoToStr(d.ImprimirFrenteVerso),
        "ImprimirLocalRetiradaEntrega=" + Booleano(d.ImprimirLocalRetiradaEntrega),
        "ConfigTextoRodapeEsq=" + d.ConfigTextoRodapeEsq,
        "ConfigTextoRodapeDir=" + d.ConfigTextoRodapeDir,
        "MensagemIcmsDesonerado=" + Booleano(d.MensagemIcmsDesonerado),
        "EmailEmitente=" + d.EmailEmitente,
        "ImprimirVlrTotalDanfeSimplificado=" + Booleano(d.ImprimirVlrTotalDanfeSimplificado),
        "MensagemIcmsMonofasico=" + Booleano(d.MensagemIcmsMonofasico),
        "ExibirAcrescimoEDesconto=" + Booleano(d.ExibirAcrescimoEDesconto),
    };
}

// Chooses the template for both orientations. One given by the caller wins, even over the
// simplified DANFE; with DanfeSimplificado on and no template given, ModeloDanfeSimplificado
// replaces both. It edits PrintSettings, so it has to run after MontarParametrosImpressao.
void TKitCustomNFe::AplicarModeloDanfe(const QString& modelo, const QString& xml)
{
    const QString tpEmis = ExtrairValorTag("tpEmis", TextoOuArquivo(xml));
    if (!modelo.isEmpty()) {
        DefinirParametro("ModeloRetrato", modelo);
        DefinirParametro("ModeloPaisagem", modelo);
    }
    if (!DanfeSimplificado)
        return;
    // The emission type is checked even when the caller names a template. With DanfeSimplificado
    // on, a note with tpEmis "9", or a text without that tag, is refused.
    if (tpEmis != "1" && tpEmis != "3")
        throw EKitNFeException("Uso do Modelo RTM Danfe Simplificado apenas para NFe em modo Normal ou Scan.",
                               DiretorioLogErro());
    if (modelo.isEmpty()) {
        DefinirParametro("ModeloRetrato", DanfeSettings.ModeloDanfeSimplificado);
        DefinirParametro("ModeloPaisagem", DanfeSettings.ModeloDanfeSimplificado);
    }
}

// A file name passes through unchanged; text loses its byte order mark and is escaped.
QString TKitCustomNFe::ObterXmlOuCaminho(const QString& texto) const
{
    return EhArquivo(texto) ? texto : TKitGovUtils::Escape(TKitGovUtils::RemoveBOM(texto));
}

// Checks that a cancellation belongs to the note it comes with; the document built here is used
// for the test alone and not kept. The key is taken from infEvento inside evento and looked for in
// the nfeProc element, so a cancellation of another note raises the error.
void TKitCustomNFe::MontarXmlNotaCancelada(const QString& xml) const
{
    // The XML declaration is removed before wrapping, because it may stand only at the very start
    // of a document.
    const QString raiz = EmElementoRaiz(RemoveHeaderXml(xml).trimmed());
    const QString nota = ExtrairElemento("nfeProc", raiz);
    const QString chave = ExtrairValorTag("chNFe", ExtrairValorTag("infEvento", ExtrairValorTag("evento", raiz)));
    if (!nota.contains(chave, Qt::CaseInsensitive))
        throw EKitNFeReportException("Os XMLs de envio e cancelamento informados não pertencem a mesma NF-e",
                                     DiretorioLogErro());
}

// Builds the parameters, hands over the XML and then adapts the parameters to the kind of document
// found. Callers add their own lines afterwards and finish with EntregarAoDanfe, which sends the
// list again.
void TKitCustomNFe::PreparaImpressao(const QString& loteNotas, const QString& arquivoModelo, bool cnpjDeTerceiro)
{
    MontarParametrosImpressao(cnpjDeTerceiro);
    AplicarModeloDanfe(arquivoModelo, loteNotas);
    const QString xml = ObterXmlOuCaminho(loteNotas);
    Danfe().SetXML(xml);
    const QString texto = TextoOuArquivo(xml);
    const QString cStat = ExtrairValorTag("cStat", texto);
    const QString modelos = ExpandirPasta(DiretorioTemplates() + "Danfe/");
    // Joins PrintSettings anew on each call, so it sees lines changed since the list was built.
    const auto configurado = [&](const char* nome) {
        return TKitGovUtils::GetValueParam(JoinLines(PrintSettings), nome);
    };
    // The order of the cases matters: a note with its cancellation is recognised before a lone
    // cancellation event, and both come before the status code. A cancelled note therefore gets
    // ImprimirTarjaCancelada whatever its cStat; without a cancellation, status 301 or 302 gets
    // ImprimirTarjaDenegada.
    if (EhNotaCancelada(texto)) {
        MontarXmlNotaCancelada(texto);
        DefinirParametro("ImprimirTarjaCancelada", "1");
    } else if (EhEventoCancelamento(texto)) {
        // A lone cancellation event has a layout of its own: the caller's template, else the
        // configured one, else RetratoCanc.rtm. It is stored as ModeloRetrato, in place of the
        // note's template.
        const QString modelo = !arquivoModelo.isEmpty() ? arquivoModelo
                               : !configurado("ModeloRetratoCancelamento").isEmpty()
                                   ? configurado("ModeloRetratoCancelamento")
                                   : modelos + "RetratoCanc.rtm";
        DefinirParametro("ModeloRetrato", modelo);
    } else if (cStat == "301" || cStat == "302") {
        DefinirParametro("ImprimirTarjaDenegada", "1");
    } else if (texto.contains("<resNFe")) {
        const QString modelo = configurado("ModeloDanfeXmlResumo");
        DefinirParametro("ModeloRetrato", modelo.isEmpty() ? modelos + "Resumo.rtm" : modelo);
    }
    Danfe().SetParams(JoinLines(PrintSettings));
}

// Sends the current parameters and, if there is one, the XML. The test is for null and not for
// empty: {} means PreparaImpressao has already handed the XML over, whereas an empty but non-null
// text would be set.
TKitNFeDanfe& TKitCustomNFe::EntregarAoDanfe(const QString& xml)
{
    TKitNFeDanfe& componente = Danfe();
    componente.SetParams(JoinLines(PrintSettings));
    if (!xml.isNull())
        componente.SetXML(ObterXmlOuCaminho(xml));
    return componente;
}

// The first argument is not used. The printer is set after PreparaImpressao, which would otherwise
// discard it along with the old list.
void TKitCustomNFe::ImprimirDanfe(const QString&, const QString& loteNotas, const QString& arquivoModelo,
                                  const QString& impressora)
{
    PreparaImpressao(loteNotas, arquivoModelo, false);
    DefinirParametro("Impressora", impressora);
    EntregarAoDanfe({}).Imprimir();
}

void TKitCustomNFe::VisualizarDanfe(const QString&, const QString& loteNotas, const QString& arquivoModelo)
{
    PreparaImpressao(loteNotas, arquivoModelo, false);
    EntregarAoDanfe({}).Visualizar();
}

void TKitCustomNFe::EditarModeloDanfe(const QString&, const QString& loteNotas, const QString& arquivoModelo)
{
    PreparaImpressao(loteNotas, arquivoModelo, false);
    EntregarAoDanfe({}).Editar();
}

void TKitCustomNFe::ExportarDanfe(const QString&, const QString& loteNotas, const QString& arquivoModelo, int formato,
                                  const QString& exportarParaArquivo, bool cnpjDeTerceiro)
{
    // Without a target file the export ends quietly, before any parameter is built or the XML is
    // handed over.
    const auto arquivo = ArquivoPdf(exportarParaArquivo);
    if (!arquivo)
        return;
    PreparaImpressao(loteNotas, arquivoModelo, cnpjDeTerceiro);
    DefinirParametro("FormatoExportacao", QString::number(formato));
    DefinirParametro("SalvarComo", *arquivo);
    EntregarAoDanfe({}).Exportar();
}

namespace {

// Removes accents and adds a root element, leaving an empty text empty. Whatever it gets is
// wrapped as XML, so the previews need the note's text and not the name of its file.
QString ParaPrevisao(const QString& loteNotas, const QString& acentos)
{
    return loteNotas.isEmpty() ? loteNotas : EmElementoRaiz(TKitGovUtils::DynamicRemoveAccents(loteNotas, acentos));
}

} // namespace

// Previews a note with ValidarRegrasNegocio set to 0, once PreparaImpressao has rebuilt the list.
void TKitCustomNFe::PreverDanfe(const QString& loteNotas, const QString& arquivoModelo)
{
    PreparaImpressao(ParaPrevisao(loteNotas, CaracteresRemoverAcentos), arquivoModelo, false);
    DefinirParametro("ValidarRegrasNegocio", "0");
    EntregarAoDanfe({}).Visualizar();
}

void TKitCustomNFe::ExportarPreverDanfe(const QString& loteNotas, const QString& arquivoModelo,
                                        const QString& localNomeArquivo)
{
    // Any failure inside, from the target file to the export, is raised as the preview exception
    // behind this prefix. The return in the body leaves only the lambda, so a missing target file
    // ends the call without an error.
    FalhandoComo<EKitNFeExportarPreverDanfeException>("Falha ao Exportar o PDF de previsão: ", DiretorioLogErro(), [&] {
        const auto arquivo = ArquivoPdf(localNomeArquivo);
        if (!arquivo)
            return;
        PreparaImpressao(ParaPrevisao(loteNotas, CaracteresRemoverAcentos), arquivoModelo, false);
        DefinirParametro("ValidarRegrasNegocio", "0");
        DefinirParametro("FormatoExportacao", "1");
        DefinirParametro("SalvarComo", *arquivo);
        EntregarAoDanfe({}).Exportar();
    });
}

// Prints each XML of a folder, or exports each to PDF when a target folder is given. The
// parameters are built once and shared by all files, so a value set for one file stays until the
// next replaces it. An invalid target folder stops the run before the first file.
void TKitCustomNFe::ImprimirDanfeXmlDiretorio(const QString& diretorioXml, const QString& arquivoModelo,
                                              const QString& exportarArquivoPara, const QString& impressora)
{
    MontarParametrosImpressao(false);
    if (exportarArquivoPara.isEmpty())
        DefinirParametro("Impressora", impressora);
    else if (!DirectoryExists(exportarArquivoPara))
        throw EKitNFeException("Diretório inválido ou inexistente.", DiretorioLogErro());
    for (const QString& arquivo : ListarArquivos(diretorioXml, "*.xml", true)) {
        try {
            if (!FileExists(arquivo))
                throw EKitNFeException("Arquivo inválido ou inexistente.", DiretorioLogErro());
            const QString texto = TKitGovUtils::LoadFromFile(arquivo);
            if (!exportarArquivoPara.isEmpty()) {
                // Keeps the base name and changes the extension: "123-nfe.xml" is saved as
                // "123-nfe.pdf" in the target folder.
                DefinirParametro("SalvarComo",
                                 JoinPath(exportarArquivoPara, QFileInfo(arquivo).fileName().replace(".xml", ".pdf")));
                DefinirParametro("FormatoExportacao", "1");
            }
            AplicarModeloDanfe(arquivoModelo, texto);
            TKitNFeDanfe& componente = EntregarAoDanfe(texto);
            if (exportarArquivoPara.isEmpty())
                componente.Imprimir();
            else
                componente.Exportar();
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& erro) {
            // One bad file does not stop the others; the log keeps its reason.
            EKitNFeException(QString("Arquivo %1 com problema(s): %2").arg(arquivo, erro.Message()),
                             DiretorioLogErro());
        }
    }
}

// Reports the first problem in the order protocol, date, XML. It looks for an infNFe element and
// does not validate the note against a schema.
void TKitCustomNFe::ValidarParametrosEPEC(const QString& protocolo, const QString& dataHora, const QString& xml) const
{
    if (IsBlank(protocolo))
        throw EKitCheckParams("Número de Protocolo do EPEC não foi informado", DiretorioLogErro());
    if (IsBlank(dataHora))
        throw EKitCheckParams("Data Hora do EPEC não foi informado", DiretorioLogErro());
    if (IsBlank(xml))
        throw EKitCheckParams("O XML informado de EPEC está vazio", DiretorioLogErro());
    // Works on a copy made for this check; the caller's XML stays as it was. Every occurrence of
    // the three declarations is removed, since one in the middle of the text would make it
    // unparsable.
    QString limpo = TextoOuArquivo(xml).remove("\r\n");
    for (const char* declaracao : {"<?xml version=\"1.0\"?>", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                                   "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"})
        limpo.remove(declaracao, Qt::CaseInsensitive);
    // NF-e elements carry a default namespace, so a plain //infNFe would find nothing; local-name
    // compares the name without it.
    if (!TKitGovUtils::XPathSelectSingleNode(limpo, "//*[local-name()=\"infNFe\"]", false))
        throw EKitCheckParams("O XML informado de EPEC é inválido", DiretorioLogErro());
}

// The arguments are checked first, so invalid ones leave PrintSettings untouched. The protocol and
// date lines come after the list is built, and the returned object is ready for the caller to
// show, print or export.
TKitNFeDanfe& TKitCustomNFe::PrepararEPEC(const QString& loteNotas, const QString& protEPEC,
                                          const QString& dataHoraEPEC, const QString& arquivoModelo)
{
    ValidarParametrosEPEC(protEPEC, dataHoraEPEC, loteNotas);
    MontarParametrosImpressao(false);
    AplicarModeloDanfe(arquivoModelo, loteNotas);
    DefinirParametro("ProtocoloEPEC", protEPEC);
    DefinirParametro("DataHoraEPEC", dataHoraEPEC);
    return EntregarAoDanfe(loteNotas);
}

void TKitCustomNFe::VisualizarEPEC(const QString& loteNotas, const QString& protEPEC, const QString& dataHoraEPEC,
                                   const QString& arquivoModelo)
{
    PrepararEPEC(loteNotas, protEPEC, dataHoraEPEC, arquivoModelo).Visualizar();
}
