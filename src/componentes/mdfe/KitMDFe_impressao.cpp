// The DAMDFE's print, preview, export and edit: the print settings handed to the report, and the stamp of an MDF-e
// printed with its cancellation or closing.
#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/mdfe/KitMDFe.h"
#include "componentes/mdfe/MDFeDamdfe.h"
#include "componentes/mdfe/MDFeException.h"
#include "componentes/mdfe/MDFeTemplates.h"
#include "componentes/mdfe/MDFeUtils.h"
#include "platform/core/StringList.h"
#include "platform/core/Text.h"

#include <QRegularExpression>

namespace mdfe {

/// What sets one print operation apart.
struct TKitMDFe::Impressao {
    // The four texts are progress messages. carregando goes out before any setting is built,
    // modelo only when a template is given, with its %s replaced by the template's path, inicio
    // once the report has its settings and XML, and fim after the report's call has returned.
    const char* carregando;
    const char* modelo;
    const char* inicio;
    const char* fim;
    enum Saida { Imprimir, Visualizar, Exportar, Editar } saida;
    /// Whether a wrong pair of MDF-e and event is refused in the words of the print.
    bool recusaPar;
    // The moment at which the PreverMDFe setting is written: before the stamp's two settings,
    // after them, or not at all. The lines are looked up by name, so the choice changes their
    // order in PrintSettings and not their meaning.
    enum Previa { Nenhuma, AntesDoCarimbo, DepoisDoCarimbo } previa = Nenhuma;
};

namespace {

using Impressao = TKitMDFe::Impressao;

// The last value is left out here, which keeps previa at Nenhuma; the operations that preview a
// forecast name it.
const Impressao Impressora{"ImprimirMDFe: Carregando as configurações",
                           "ImprimirMDFe: Imprimindo usando modelo %s",
                           "ImprimirMDFe: Iniciando impressão do MDFe",
                           "ImprimirMDFe: Impressão do MDFe finalizada",
                           Impressao::Imprimir,
                           true};
const Impressao Visualizacao{"VisualizarMDFe: Carregando as configurações",
                             "VisualizarMDFe: Visualizando arquivo %s",
                             "VisualizarMDFe: Iniciando visualização do MDFe",
                             "VisualizarMDFe: Visualização do MDFe finalizada",
                             Impressao::Visualizar,
                             true};
// Goes to the same Visualizar output as Visualizacao. What sets it apart, besides its messages, is
// the PreverMDFe setting, for which the report prints its fixed forecast phrase instead of
// FraseHomologacao.
const Impressao Previsao{"PreverMDFe: Carregando as configurações",
                         "PreverMDFe: Prevendo arquivo %s",
                         "PreverMDFe: Iniciando previsão do MDFe",
                         "PreverMDFe: Previsão do MDFe finalizada",
                         Impressao::Visualizar,
                         true,
                         Impressao::AntesDoCarimbo};
// With recusaPar false, a manifest and event that do not match are refused with the general
// message about comparing the key.
const Impressao Exportacao{"ExportarMDFe: Carregando as configurações",
                           "ExportarMDFe: Exportando usando arquivo %s",
                           "ExportarMDFe: Iniciando exportação do MDFe",
                           "ExportarMDFe: Exportação do MDFe finalizada",
                           Impressao::Exportar,
                           false};
// An export with the forecast phrase: the same output as Exportacao, plus the PreverMDFe setting.
const Impressao ExportacaoPrevia{"ExportarPreverDAMDFE: Carregando as configurações",
                                 "ExportarMDFe: Exportando usando arquivo %s",
                                 "ExportarPreverDAMDFE: Iniciando exportação do MDFe",
                                 "ExportarPreverDAMDFE: Exportação do MDFe finalizada",
                                 Impressao::Exportar,
                                 false,
                                 Impressao::DepoisDoCarimbo};
const Impressao Edicao{"EditarModeloMDFe: Carregando as configurações",
                       "EditarModeloMDFe: Editando arquivo %s",
                       "EditarModeloMDFe: Iniciando edição do modelo",
                       "EditarModeloMDFe: Edição do modelo finalizada",
                       Impressao::Editar,
                       false};

/// A value set again replaces its line, and an empty one takes it out.
void Definir(TStringList& lista, const QString& nome, const QString& valor)
{
    // A name that has no line gives a negative index, so clearing a value that was never set
    // changes nothing.
    if (valor.isEmpty()) {
        if (const qsizetype linha = lista.IndexOfName(nome); linha >= 0)
            lista.removeAt(linha);
        return;
    }
    lista.SetValue(nome, valor);
}

} // namespace

// Built at the first operation and kept for the following ones, so the same report object serves
// them all and takes new settings and XML each time.
TKitMDFeDamdfe& TKitMDFe::Damdfe()
{
    if (!damdfe)
        damdfe = std::make_unique<TKitMDFeDamdfe>(Gov());
    return *damdfe;
}

// Assigns the whole list anew, so lines added by an earlier operation, such as SalvarComo,
// Impressora or the stamp, do not leak into this one. For the same reason it must run before
// anything else is added.
void TKitMDFe::PreencherPrintSettings()
{
    // d is a reference, so a default phrase put in for an empty one stays in DAMDFESettings after
    // the operation.
    TDAMDFESettings& d = DAMDFESettings;
    if (d.FraseContingencia.isEmpty())
        d.FraseContingencia = "Impressão em contingência. Obrigatória a autorização em 24 horas após esta impressão.";
    if (d.FraseHomologacao.isEmpty())
        d.FraseHomologacao = "SEM VALOR FISCAL";
    // The names are an agreement with TKitMDFeDamdfe::Preparar, which looks up each of them;
    // renaming one here means renaming it there. Paths are expanded before they go in, and the two
    // last flags travel as "1" or "0".
    PrintSettings = QStringList{"MappingFile=" + MappingFileName(),
                                "ModeloRetrato=" + mdfe::ExpandirCaminho(d.ModeloRetrato),
                                "ModeloPaisagem=" + mdfe::ExpandirCaminho(d.ModeloPaisagem),
                                "VersaoManual=" + VersaoManualMDFeToStr(VersaoManual),
                                "QtdeCopias=" + QString::number(d.QtdeCopias),
                                "FraseContingencia=" + d.FraseContingencia,
                                "FraseHomologacao=" + d.FraseHomologacao,
                                "ModeloImpressao=" + OrientacaoDAMDFEToStr(d.ModeloImpressao()),
                                "LogotipoEmitente=" + mdfe::ExpandirCaminho(d.LogotipoEmitente),
                                "LineDelimiter=" + d.LineDelimiter,
                                QString("ImprimirComposicaoCarga=") + (d.ImprimirComposicaoCarga ? "1" : "0"),
                                QString("ImprimirUFsPercurso=") + (d.ImprimirUFsPercurso ? "1" : "0")};
}

// Returns the XML that is to be printed. Without a cancellation or closing the input comes back
// unchanged; with one, the stamp settings are added and only the mdfeProc is returned, so the
// event itself does not reach the report. Example: tpEvento 110111 beside a manifest gives
// "CANCELADA", 110112 gives "ENCERRADA", and another type leaves the text as it is.
QString TKitMDFe::CarimboCanceladaEncerrada(const QString& xml, bool recusaPar)
{
    // The manifest and its event may stand side by side in the text; the added root puts both
    // under one element for the searches below.
    const QString comRaiz = "<root>" + xml + "</root>";
    const QString tipo = TKitGovUtils::GetValueTag("tpEvento", comRaiz, 0, "root");
    // An address is taken as the sign that the manifest came along with the event. An event alone
    // has none and passes through without a stamp.
    const bool comEndereco = !TKitGovUtils::GetValueTag("xLgr", comRaiz, 0, "root").isEmpty();
    const bool cancelada = tipo == "110111" && comEndereco;
    if (!cancelada && !(tipo == "110112" && comEndereco))
        return xml;
    // Removing by pattern takes out each match and not just the first, so the declarations of both
    // documents go, with or without a space before their end.
    static const QRegularExpression Declaracao(R"(<\?xml version="1\.0" encoding="UTF-8" ?\?>)",
                                               QRegularExpression::CaseInsensitiveOption);
    const QString texto = QString(xml).remove(Declaracao).trimmed();
    const QString processado = ExtrairElementoComAtributos("mdfeProc", texto);
    // The key is narrowed down level by level, because chMDFe occurs in both the protocol and the
    // event. This one is the key that the protocol confirms, the next the one that the event
    // refers to.
    const QString protocolo =
        ExtrairValorTag("chMDFe", ExtrairValorTag("infProt", ExtrairValorTag("protMDFe", processado)));
    const QString chave = ExtrairValorTag("chMDFe", ExtrairValorTag("infEvento", ExtrairValorTag("eventoMDFe", texto)));
    // The empty key needs its own test: a text contains the empty text, so an event without a key
    // would otherwise match whatever manifest it came with.
    if (chave.isEmpty() || !protocolo.contains(chave, Qt::CaseInsensitive)) {
        if (recusaPar)
            throw EKitMDFeReportException(
                cancelada ? "Os XMLs de envio e cancelamento informados não pertencem a mesma MDF-e"
                          : "Os XMLs de envio e encerramento informados não pertencem a mesma MDF-e");
        throw EKitMDFeReportException("Erro ao comparar a chave do MDF-e");
    }
    // Reached only once the keys agree, so a refused pair leaves no stamp in the settings.
    // Preparar turns the stamp on for exactly "1" and takes its wording from the second line.
    Definir(PrintSettings, "ImprimirTarjaCanceladaEncerrada", "1");
    Definir(PrintSettings, "FraseCanceladaEncerrada", cancelada ? "CANCELADA" : "ENCERRADA");
    return processado;
}

// The common path of the public operations below: settings, stamp, report, output. SetParams
// receives the text of PrintSettings as it stands at that moment, so a setting written after it
// would not reach the report.
void TKitMDFe::Imprimir(const Impressao& impressao, const QString& aXML, const QString& aArquivoRtm,
                        const QString& aImpressora, int aFormato, const QString& aArquivo)
{
    Progress(impressao.carregando);
    RelancarComo<EKitMDFeReportException>({}, {}, [&] {
        PreencherPrintSettings();
        // Without a template no ArquivoRtm line is written, and the report then chooses between
        // its portrait and landscape models.
        if (!aArquivoRtm.isEmpty()) {
            Progress(Preencher(impressao.modelo, {aArquivoRtm}));
            Definir(PrintSettings, "ArquivoRtm", aArquivoRtm);
        }
        if (impressao.saida == Impressao::Exportar) {
            // Appended without looking for an earlier line, as the list was rebuilt a moment ago
            // and does not hold this name yet.
            PrintSettings << "FormatoExportacao=" + QString::number(aFormato);
            if (!aArquivo.isEmpty()) {
                Progress(Preencher("ExportarMDFe: Exportando para o arquivo %s", {aArquivo}));
                Definir(PrintSettings, "SalvarComo", aArquivo);
            }
        }
        if (impressao.previa == Impressao::AntesDoCarimbo)
            Definir(PrintSettings, "PreverMDFe", "true");
        // May throw for a pair that does not match, which happens before the report receives
        // anything.
        const QString xml = CarimboCanceladaEncerrada(aXML, impressao.recusaPar);
        if (impressao.previa == Impressao::DepoisDoCarimbo)
            Definir(PrintSettings, "PreverMDFe", "true");
        // An empty printer name adds no line at all, since Definir drops empty values.
        if (impressao.saida == Impressao::Imprimir)
            Definir(PrintSettings, "Impressora", aImpressora);

        TKitMDFeDamdfe& relatorio = Damdfe();
        relatorio.SetParams(PrintSettings.Text());
        relatorio.SetXML(xml);
        Progress(impressao.inicio);
        // These returns leave the lambda only, so the closing progress message is still sent after
        // a successful call.
        switch (impressao.saida) {
        case Impressao::Imprimir:
            return relatorio.Imprimir();
        case Impressao::Visualizar:
            return relatorio.Visualizar();
        case Impressao::Exportar:
            return relatorio.Exportar();
        case Impressao::Editar:
            return relatorio.Editar();
        }
    });
    Progress(impressao.fim);
}

// A blank XML is refused before any progress message or change of settings. The 0 and the empty
// text stand in the places of export format and file, which only an export reads.
void TKitMDFe::ImprimirMDFe(const QString& aXMLDestinatario, const QString& aArquivoRtm, const QString& aImpressora)
{
    if (IsBlank(aXMLDestinatario))
        throw EKitMDFeCheckParamsException("O parâmetro aXMLDestinatario não pode ser vazio");
    Imprimir(Impressora, aXMLDestinatario, aArquivoRtm, aImpressora, 0, {});
}

void TKitMDFe::VisualizarMDFe(const QString& aXML, const QString& aArquivoRtm)
{
    if (IsBlank(aXML))
        throw EKitMDFeCheckParamsException("Favor preencher o campo aXML");
    Imprimir(Visualizacao, aXML, aArquivoRtm, {}, 0, {});
}

void TKitMDFe::PreverMDFe(const QString& aXML, const QString& aArquivoRtm)
{
    if (IsBlank(aXML))
        throw EKitMDFeCheckParamsException("Favor preencher o campo aXML");
    Imprimir(Previsao, aXML, aArquivoRtm, {}, 0, {});
}

// An empty aArquivo leaves SalvarComo unset. Of the formats, the report tells 2 from the rest: 2
// stays 2, while 0, 1 or 3 all become 1.
void TKitMDFe::ExportarMDFe(const QString& aXMLDestinatario, const QString& aArquivoRtm, int aFormato,
                            const QString& aArquivo)
{
    if (IsBlank(aXMLDestinatario))
        throw EKitMDFeCheckParamsException("Favor preencher o campo aXMLDestinatario");
    Imprimir(Exportacao, aXMLDestinatario, aArquivoRtm, {}, aFormato, aArquivo);
}

void TKitMDFe::ExportarPreverDAMDFE(const QString& aXMLDestinatario, const QString& aArquivoRtm, int aFormato,
                                    const QString& aArquivo)
{
    if (IsBlank(aXMLDestinatario))
        throw EKitMDFeCheckParamsException("Favor preencher o campo aXMLDestinatario");
    Imprimir(ExportacaoPrevia, aXMLDestinatario, aArquivoRtm, {}, aFormato, aArquivo);
}

// Editing takes the same route as printing, so it needs an XML too, and a cancelled or closed
// manifest is stamped here as well.
void TKitMDFe::EditarModeloMDFe(const QString& aXML, const QString& aArquivoRtm)
{
    if (IsBlank(aXML))
        throw EKitMDFeCheckParamsException("Favor preencher o campo aXML");
    Imprimir(Edicao, aXML, aArquivoRtm, {}, 0, {});
}

} // namespace mdfe
