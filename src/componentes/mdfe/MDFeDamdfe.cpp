/*
 * Turns the print settings and the XML of one or more MDF-e into the records that the DAMDFE's
 * model shows. Executar first gives a lone manifest its mdfeProc envelope and then runs the base
 * class's sequence. Preparar reads the settings into this object and into dados, on which
 * CarregarDados relies when it loads the documents one by one. Hooks on the main data set add the
 * report's own fields and fill them from dados just before each post, so dados must hold the
 * values of the document in hand while it is loaded.
 */
#include "componentes/mdfe/MDFeDamdfe.h"

#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitRelatorioXsd.h"
#include "componentes/kit/KitXPath.h"
#include "componentes/mdfe/MDFeException.h"
#include "componentes/mdfe/MDFeTemplates.h"
#include "componentes/mdfe/MDFeUtils.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

#include <QRegularExpression>

namespace mdfe {

namespace {

// Gives the kit's report class the element names, mapping sections and messages of the MDF-e.
// Modais pairs a modal's element with its section, so "rodo" is loaded through MODAL_RODO, and
// Falhar makes the kit's failures come out as EKitMDFeReportException.
TKitLeiauteRelatorio Leiaute()
{
    return {.Info = "infMDFe",
            .Protocolo = "protMDFe",
            .Raiz = "mdfeProc",
            .Documento = "MDFe",
            .Namespace = NamespaceMDFe,
            .CampoMestreModal = "XSDDS_ID",
            .Modais = {{"rodo", "MODAL_RODO"},
                       {"aereo", "MODAL_AEREO"},
                       {"aquav", "MODAL_AQUAV"},
                       {"ferrov", "MODAL_FERROV"}},
            .ConteudoInvalido = "Conteúdo do %1º MDF-e do lote é inválido",
            .ModalAusente = "Não foi possível descobrir o modal utilizado (campo \"modal\" não foi encontrado)",
            .ModalNaoSuportado = "Modal presente no Xml não é suportado: \"%1\"",
            .ModaisDemais = "Conteúdo dos modais inválido (encontrado mais de um nó de modal)",
            .Falhar = [](const QString& mensagem) { throw EKitMDFeReportException(mensagem); }};
}

} // namespace

void AjustarTamanhoCamposDAMDFE(TKitXsdClientDataSet& dataSet)
{
    for (const auto& [campo, tamanho] : {std::pair{"infAdFisco_79", 2000}, {"infCpl_80", 5000}, {"qrCodMDFe", 2000}})
        if (dataSet.FindField(campo))
            dataSet.SetColumnSize(campo, tamanho);
}

TKitMDFeDamdfe::TKitMDFeDamdfe(TKitGovX& gov) : TKitImpressaoXsd(gov)
{
    SetVersaoManual(vm30a);
}

TKitMDFeDamdfe::~TKitMDFeDamdfe() = default;

// Replaces dados as a whole: phrases, loaded mapping and records of the former one are gone, and
// references taken from Dados() no longer hold. The hook has to be set again on each new object;
// it may capture this because dados belongs to this object.
void TKitMDFeDamdfe::SetVersaoManual(TVersaoManualMDFe versao)
{
    versaoManual = versao;
    dados = std::make_unique<TKitXsdMDFeDados>();
    dados->OnBeforeCreateNewDataSet = [this](TKitXsdClientDataSet& dataSet) { PrepararDataSet(dataSet); };
}

QString TKitMDFeDamdfe::ModeloRelatorio() const
{
    return SameText(modeloImpressao, "PAISAGEM") ? modeloPaisagem : modeloRetrato;
}

void TKitMDFeDamdfe::NormalizarXml()
{
    const QString xml = XML();
    // Several documents in a row have no single root and so are not well formed. They are left
    // alone here, since CarregarDados puts them under a root of its own.
    if (!XmlBemFormado(xml))
        return;
    TKitXPath documento;
    documento.SetXml(xml);
    if (documento.RootNode().LocalName() == "mdfeProc")
        return;
    // Matching by local name finds the MDFe element with or without a namespace.
    if (!documento.SelectSingleNode(R"(.//*[local-name()="MDFe"])"))
        throw EKitMDFeReportException("Conteúdo do XML é inválido");
    SetXML("<mdfeProc>" + documento.SelectedNode.Xml() + "</mdfeProc>");
}

void TKitMDFeDamdfe::Preparar()
{
    IPrintSettings& impressao = gov.GetPrintSettings();
    const QString params = impressao.Params;
    // p reads one setting by name. sim accepts the word "true" in upper or lower case and nothing
    // else, so a "1" counts as no; the stamp's flag is compared with "1" separately.
    const auto p = [&](const char* nome) { return TKitGovUtils::GetValueParam(params, nome); };
    const auto sim = [&](const char* nome) { return p(nome).compare("true", Qt::CaseInsensitive) == 0; };

    impressao.Copies = int(StrToInt(p("QtdeCopias")));
    impressao.Printer = p("Impressora");
    impressao.SaveAs = p("SalvarComo");
    impressao.ExportFormat = p("FormatoExportacao").trimmed() == "2" ? 2 : 1;
    modeloRetrato = p("ModeloRetrato");
    modeloPaisagem = p("ModeloPaisagem");
    lineDelimiter = p("LineDelimiter");
    modeloImpressao = p("ModeloImpressao");
    arquivoRtm = p("ArquivoRtm");
    impressao.Logo = p("LogotipoEmitente");
    // Has to come before the lines that fill dados, because it creates a new object and what was
    // put in the old one would be lost.
    SetVersaoManual(StrToVersaoManualMDFe(p("VersaoManual")));
    dados->FraseContingencia = p("FraseContingencia");
    // A forecast shows its fixed phrase whatever FraseHomologacao was configured.
    dados->FraseHomologacao = sim("PreverMDFe") ? "PREVISÃO DE DAMDFE. SEM VALOR FISCAL" : p("FraseHomologacao");
    const QString tarja = p("ImprimirTarjaCanceladaEncerrada");
    dados->ImprimirTarjaCanceladaEncerrada = tarja == "1";
    dados->FraseCanceladaEncerrada = tarja.isEmpty() ? QString() : p("FraseCanceladaEncerrada");
    dados->ImprimirComposicaoCarga = p("ImprimirComposicaoCarga");
    dados->ImprimirUFsPercurso = p("ImprimirUFsPercurso");
    debugMode = sim("DebugMode");

    dados->SetConfigSection("DAMDFE");
    dados->SetMappingFileName(p("MappingFile"));
    if (dados->MappingFileName().isEmpty() || !FileExists(dados->MappingFileName()))
        throw EKitMDFeCheckParamsException("MappingFile não configurado ou arquivo inexistente.");
    // The mapping file is known to exist by now. The validation follows the load because
    // XSDElementName and XsdFile are checked as dados holds them once it is configured.
    dados->LoadConfig();
    ValidarConfiguracao();
}

void TKitMDFeDamdfe::ValidarConfiguracao()
{
    // One of the two models is enough, but one is required even when ArquivoRtm names the template
    // to be used.
    if (modeloPaisagem.isEmpty() && modeloRetrato.isEmpty())
        throw EKitMDFeCheckParamsException(
            "Modelos paisagem e retrato não configurados. Favor configurar ao menos um dos dois.");
    if (dados->XSDElementName.isEmpty())
        throw EKitMDFeCheckParamsException("XSDElementName não configurado.");
    if (dados->XsdFile().isEmpty())
        throw EKitMDFeCheckParamsException("XsdFile não configurado.");
}

void TKitMDFeDamdfe::PrepararDataSet(TKitXsdClientDataSet& dataSet)
{
    // Only the top data set, one record per manifest, takes the report's own fields; the others
    // keep to the schema.
    if (dataSet.Name != "mdfeProc")
        return;
    // The key that the bar code carries, also for an MDF-e without protocol.
    for (const char* campo : {"FraseHomologacao", "FraseContingencia", "ImprimirComposicaoCarga", "ImprimirUFsPercurso",
                              "ImprimirTarjaCanceladaEncerrada", "ChaveAcesso"})
        dataSet.AddXsdField(campo, TKitXsdField::Kind::String, 100, QString("mdfeProc/") + campo);
    // Runs at each post, also when a record already written is edited and posted again.
    dataSet.BeforePost = [this](TDataSet& registro) { AntesGravarDocumento(registro); };
    AjustarTamanhoCamposDAMDFE(dataSet);
}

void TKitMDFeDamdfe::AntesGravarDocumento(TDataSet& registro)
{
    // A field that the mapping does not have is passed over, so the same code serves differing
    // layouts.
    const auto definir = [&](const char* campo, const QString& valor) {
        if (TField* field = registro.FindField(campo))
            *field = valor;
    };
    // For emission type 2 the contingency phrase is written in the place of the protocol number.
    const TField* tpEmis = registro.FindField("tpEmis_15");
    if (tpEmis && tpEmis->AsString() == "2")
        definir("nProt_9", dados->FraseContingencia);
    definir("FraseHomologacao", dados->FraseHomologacao);
    definir("FraseContingencia", dados->FraseContingencia);
    definir("qrCodMDFe", dados->QrCodMDFe);
    definir("ImprimirComposicaoCarga", dados->ImprimirComposicaoCarga);
    definir("ImprimirUFsPercurso", dados->ImprimirUFsPercurso);
    // Despite its name, the field receives the phrase and not a flag: "CANCELADA" or "ENCERRADA".
    if (dados->ImprimirTarjaCanceladaEncerrada)
        definir("ImprimirTarjaCanceladaEncerrada", dados->FraseCanceladaEncerrada);
    // The Id is "MDFe" followed by the key of 44 digits, 48 characters in all; the last 44 leave
    // the prefix out.
    if (const TField* id = registro.FindField("Id"))
        definir("ChaveAcesso", id->AsString().right(44));
}

void TKitMDFeDamdfe::CarregarDados()
{
    if (XML().trimmed().isEmpty())
        throw EKitMDFeReportException("XML para impressão do Damdfe está vazio.");
    // An XML declaration is allowed only at the very start of a document, so those of the single
    // MDF-e must go before the whole is put inside a root.
    static const QRegularExpression Declaracoes(R"(<\?xml version="1\.0"( encoding="UTF-8")? ?\?>)",
                                                QRegularExpression::CaseInsensitiveOption);
    const QString xml = "<root>" + QString(XML()).remove(Declaracoes) + "</root>";
    relatorio = std::make_unique<TKitRelatorioXsd>(Leiaute());
    relatorio->CriarModais(dados->MappingFileName(), [] { return std::make_unique<TKitXSDMDFeDataset>(); });
    const int documentos = relatorio->ContarDocumentos(xml);
    const bool autorizado = xml.contains("<nProt>");
    dados->CreateXSDDataset();
    documentosSemProtocolo.clear();
    for (int i = 0; i < documentos; ++i) {
        // Receives the position where this infMDFe ends, from which its supplement is sought.
        qsizetype fim = 0;
        const QString infMDFe = relatorio->TrechoDocumento(i, xml, false, &fim);
        documentosSemProtocolo << infMDFe;
        // Each MDF-e takes the supplement that follows its own data, before the next MDF-e, and so its own QR code.
        const QString suplemento = SuplementoSeguinte(xml, fim, "infMDFe", "infMDFeSupl");
        const QString texto = autorizado ? relatorio->Envelope(relatorio->TrechoDocumento(i, xml, true), true)
                                         : relatorio->Envelope(infMDFe + suplemento, false);
        // Must be set before the load below, since the record is posted during it and the hook
        // copies the QR code at that moment. Before manual 3.00a the code stays empty.
        dados->QrCodMDFe = versaoManual >= vm30a
                               ? TextoDoElemento(suplemento, "qrCodMDFe", R"(.//*[local-name()="qrCodMDFe"])")
                               : QString();
        dados->LoadFromXMLContent(texto);
        QuebrarLinhas();
        if (debugMode) {
            TKitGovUtils::SaveToFileUtf8(TKitGovUtils::ReformatXML(texto), DiretorioAtual() + "XmlDamdfe.xml");
            TKitGovUtils::SaveToFileUtf8(TKitGovUtils::ReformatXML(dados->AsXML()), DiretorioAtual() + "XmlDados.xml");
        }
    }
    // Needs the complete documentosSemProtocolo, so it follows the loop.
    CarregarModais();
    relatorio->Copiar(*dados);
    // A template given for this operation wins over the configured models.
    Publicar(arquivoRtm.isEmpty() ? ModeloRelatorio() : arquivoRtm);
}

void TKitMDFeDamdfe::QuebrarLinhas()
{
    // An empty marker leaves the text as it is.
    if (lineDelimiter.isEmpty())
        return;
    // Only the manifest just read: posting a record fills it again with the values of the manifest in hand, and an
    // earlier one would take this one's QR code.
    TKitXsdClientDataSet& documento = *dados->DsPrincipal();
    documento.Last();
    // With ";" as the marker, "A;B" becomes "A" and "B" on two lines.
    if (TField* infCpl = documento.FindField("infCpl_80"); infCpl && !infCpl->AsString().isEmpty()) {
        documento.Edit();
        *infCpl = infCpl->AsString().replace(lineDelimiter, "\r\n", Qt::CaseInsensitive);
        documento.Post();
    }
}

void TKitMDFeDamdfe::CarregarModais()
{
    relatorio->CarregarModais(*dados, documentosSemProtocolo, 4);
}

void TKitMDFeDamdfe::Executar(const std::function<void()>& render)
{
    // Comes first because it may replace the XML in the print settings, which the base class's
    // sequence then loads.
    NormalizarXml();
    TKitImpressaoXsd::Executar(render);
}

} // namespace mdfe
