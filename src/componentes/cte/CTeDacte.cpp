/*
 * Turns the XML of one or more CT-e into the data sets that a DACTE report model prints. Preparar
 * reads the parameters and the mapping; CarregarDados then cuts the XML into documents, loads them
 * one by one into `dados`, copies the result into `relatorio` and adds computed sets to it. The
 * order matters, because the computed sets read the copied rows and the joined observations read
 * text whose line breaks were already replaced. The flag for the simplified layout, set together
 * with the XML, selects the models, the modals and the field names along the way.
 */
#include "componentes/cte/CTeDacte.h"

#include "componentes/cte/CTeUtils.h"
#include "componentes/cte/CTeXml.h"
#include "componentes/cte/KitCustomCTe.h"
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitRelatorioXsd.h"
#include "componentes/kit/KitXPath.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "platform/ui/ClassName.h"

#include <QRegularExpression>

namespace cte {

namespace {

const QString NaoSuportado = "Modal presente no XmlTomadorServico não é suportado: \"%1\"";
const QString NaoSuportadoSimplificado =
    "Modal presente no XmlTomadorServico não é suportado na versão simplificada: \"%1\"";
// Documents of origin kept in the main set for each CT-e; the rows beyond this number go to the
// continuation set.
constexpr int DocumentosNaPrimeiraFolha = 8;

QString TipoDocumentoPapel(const QString& codigo)
{
    // The code is the position in this list, so the order must not change: "0" gives "CTRC", "8"
    // gives "DTA" and "12" gives "TIF". A blank, non-numeric or larger code gives "Outros".
    static const QStringList nomes{"CTRC", "CTAC", "ACT",     "NF7",   "NF27",   "Aéreo N", "CTMC",
                                   "ATRE", "DTA",  "Aéreo I", "Carta", "Avulso", "TIF"};
    bool numero = false;
    const int tipo = codigo.trimmed().toInt(&numero);
    return numero && tipo >= 0 && tipo < nomes.size() ? nomes[tipo] : QString("Outros");
}

// Code 99, which CriarDocumentosOriginarios also uses for a type that is not a number, falls to
// the default together with unknown codes.
QString TipoOutroDocumento(int codigo)
{
    switch (codigo) {
    case 0:
        return "Declaração";
    case 10:
        return "Dutoviário";
    case 59:
        return "CF-e SAT";
    case 65:
        return "NFC-e";
    default:
        return "Outros";
    }
}

/// The digits in the places of the mask's zeros; a value of another length stays as it is.
QString Mascarar(const QString& valor, const QString& mascara)
{
    // The test also keeps the index below within the value, as one character is taken for each
    // zero of the mask. "12345678901" with the CPF mask becomes "123.456.789-01", while a
    // ten-digit value is returned unformatted.
    if (valor.size() != mascara.count('0'))
        return valor;
    QString saida;
    qsizetype digito = 0;
    for (const QChar letra : mascara)
        saida += letra == '0' ? valor[digito++] : letra;
    return saida;
}

QString Numero(double valor)
{
    // Four decimals at most, without trailing zeros: 1500 goes from "1500.0000" to "1500" and
    // 0.125 from "0.1250" to "0.125". The loop stops once the point is gone, so the zeros of the
    // whole part survive.
    QString texto = QString::number(valor, 'f', 4);
    while (texto.contains('.') && (texto.endsWith('0') || texto.endsWith('.')))
        texto.chop(1);
    return texto;
}

/// A field that the set may lack reads as empty.
QString Valor(const TKitReportDataSet* conjunto, int linha, const QString& campo)
{
    return conjunto && conjunto->HasField(campo) ? conjunto->Value(linha, campo) : QString();
}

// Describes to the shared report code how a CT-e looks in the chosen layout: its element names,
// its messages and its modals, each modal paired with its mapping section. The simplified layout
// has three modals, the full one five, and six from vm300 on.
TKitLeiauteRelatorio Leiaute(bool simplificado, TVersaoManualCTe versao, const QString& pastaLogErro)
{
    std::vector<TKitModalRelatorio> modais{{"rodo", "MODAL_RODO"}, {"aereo", "MODAL_AEREO"}, {"aquav", "MODAL_AQUAV"}};
    if (!simplificado) {
        modais.push_back({"ferrov", "MODAL_FERROV"});
        modais.push_back({"duto", "MODAL_DUTO"});
        if (versao >= vm300)
            modais.push_back({"multimodal", "MODAL_MULTIMODAL"});
    }
    // The failure callback holds its own copy of the log folder, because it is called after this
    // function has returned.
    return {
        .Info = "infCte",
        .Protocolo = "protCTe",
        .Raiz = simplificado ? "cteSimpProc" : "cteProc",
        .Documento = simplificado ? "CTeSimp" : "CTe",
        .Namespace = TKitCustomCTe::NamespaceCTe,
        .Modais = std::move(modais),
        .ConteudoInvalido = "Conteúdo do %1º CT-e do lote é inválido",
        .ModalAusente = "Não foi possível descobrir o modal utilizado (campo \"modal\" não foi encontrado)",
        .ModalNaoSuportado = simplificado ? NaoSuportadoSimplificado : NaoSuportado,
        .ModaisDemais = "Conteúdo dos modais inválido (encontrado mais de um nó de modal)",
        .Falhar = [pastaLogErro](const QString& mensagem) { throw EKitCTeReportException(mensagem, pastaLogErro); }};
}

} // namespace

TKitCTeDacte::TKitCTeDacte(TKitGovX& gov) : TKitImpressaoXsd(gov)
{
    // One copy is the starting value, which stays until a "QtdeCopias" parameter replaces it.
    gov.GetPrintSettings().Copies = 1;
    SetVersaoManual(vm300);
}

TKitCTeDacte::~TKitCTeDacte() = default;

// Replaces `dados` with a new object, so the mapping, phrases and records of the old one are lost.
// Anything set on `dados` has to be set after this call, which is why Preparar makes it before its
// other settings.
void TKitCTeDacte::SetVersaoManual(TVersaoManualCTe versao)
{
    versaoManual = versao;
    dados = std::make_unique<TKitXsdCTeDados>();
    // Has to be attached before CarregarDados creates the data sets, since it adds fields and
    // changes widths on them.
    dados->OnBeforeCreateNewDataSet = [this](TKitXsdClientDataSet& dataSet) { PrepararDataSet(dataSet); };
    dados->FraseHomologacao = "SEM VALOR FISCAL";
    dados->FraseContingencia = "DACTE em Contingência - impresso em decorrência de problemas técnicos";
}

void TKitCTeDacte::SetXML(const QString& xml)
{
    gov.GetPrintSettings().Xml = xml;
    // The flag is worked out only here. A change of XML that went round this method would leave
    // the models and field names chosen for the previous document.
    simplificado = TKitCTEUtils::isXMlSimplificado(xml);
}

QString TKitCTeDacte::ModeloRelatorio() const
{
    // Only "2" means landscape; another value, or no `tpImp` at all, gives portrait.
    const bool paisagem = ObterValorTag("tpImp", XML()) == "2";
    if (simplificado)
        return paisagem ? modeloPaisagemSimplificado : modeloRetratoSimplificado;
    return paisagem ? modeloPaisagem : modeloRetrato;
}

void TKitCTeDacte::FalharRelatorio(const QString& mensagem) const
{
    throw EKitCTeReportException(mensagem, DiretorioLogErro);
}

QString TKitCTeDacte::XmlContingenciaParaImpressao(const QString& xml) const
{
    // Text that does not parse is returned as it came, leaving it to CarregarDados to reject what
    // holds no document.
    if (!XmlBemFormado(xml))
        return xml;
    TKitXPath documento;
    documento.SetXml(xml);
    // Matching by local name is needed because the document's default namespace would keep a plain
    // path from finding the elements.
    if (documento.SelectSingleNode(R"(/*[local-name()="enviCTe"]//*[local-name()="tpEmis"])")) {
        // Emission type 1 is the normal one, so a sending batch that carries it is refused for a
        // contingency print.
        if (documento.SelectedNode.Text() == "1")
            FalharRelatorio("XML de envio para impressão em contingência deve ter o campo \"tpEmis\" com o valor 4, "
                            "5, 7 ou 8.");
        // The document is taken out of its batch and wrapped in the root that Leiaute names for
        // its layout, `cteProc` here and `cteSimpProc` below.
        if (documento.SelectSingleNode(R"(/*[local-name()="enviCTe"]/*[local-name()="CTe"])"))
            return "<cteProc>" + documento.SelectedNode.Xml() + "</cteProc>";
        if (documento.SelectSingleNode(R"(/*[local-name()="enviCTe"]/*[local-name()="CTeSimp"])"))
            return "<cteSimpProc>" + documento.SelectedNode.Xml() + "</cteSimpProc>";
        return xml;
    }
    // A text without a batch may hold an event instead; its `infEvento` is wrapped in the same
    // way, and a text with neither passes through unchanged.
    if (documento.SelectSingleNode(R"(//*[local-name()="infEvento"])"))
        return "<cteProc>" + documento.SelectedNode.Xml() + "</cteProc>";
    return xml;
}

// Preparing

void TKitCTeDacte::Preparar()
{
    IPrintSettings& impressao = gov.GetPrintSettings();
    const QString params = impressao.Params;
    const auto p = [&](const char* nome) { return TKitGovUtils::GetValueParam(params, nome); };
    // Tells a parameter that was given, even with an empty value, from one that is absent. An
    // absent "Impressora" leaves the printer set earlier, while "Impressora=" replaces it. The
    // name must stand at the start of a line, in upper or lower case.
    const auto presente = [&](const char* nome) {
        return params.contains(
            QRegularExpression(QString("(^|\\n)\\s*%1=").arg(nome), QRegularExpression::CaseInsensitiveOption));
    };

    // A count below one would print nothing and still pass for a print: at least one copy is made.
    if (presente("QtdeCopias"))
        impressao.Copies = std::max(1, p("QtdeCopias").trimmed().toInt());
    if (presente("Impressora"))
        impressao.Printer = p("Impressora");
    if (presente("SalvarComo"))
        impressao.SaveAs = p("SalvarComo");
    // Unlike the settings above, the ones from here on are assigned whether or not the parameter
    // is present. The format is 2 only when asked for, and otherwise 1.
    impressao.ExportFormat = p("FormatoExportacao").trimmed() == "2" ? 2 : 1;
    modeloRetrato = p("ModeloRetrato");
    modeloPaisagem = p("ModeloPaisagem");
    modeloRetratoSimplificado = p("ModeloRetratoSimplificado");
    modeloPaisagemSimplificado = p("ModeloPaisagemSimplificado");
    impressao.Logo = p("LogotipoEmitente");

    // Comes before the phrases and the mapping because it rebuilds `dados`.
    SetVersaoManual(TKitCTEUtils::StrToVersaoManual(p("VersaoManual"), DiretorioLogErro));
    const bool prever = p("PreverDacte").compare("true", Qt::CaseInsensitive) == 0;
    // A blank phrase keeps the default made by SetVersaoManual. A given one is used as it is, or
    // gives way to the preview wording when "PreverDacte" is true; the next phrase follows the
    // same rule.
    if (!p("FraseContingencia").trimmed().isEmpty())
        dados->FraseContingencia = prever ? "PREVISÃO DE DACTE" : p("FraseContingencia");
    if (!p("FraseHomologacao").trimmed().isEmpty())
        dados->FraseHomologacao = prever ? "PREVISÃO DACTE" : p("FraseHomologacao");
    lineDelimiter = p("LineDelimiter");
    debugMode = p("DebugMode").compare("true", Qt::CaseInsensitive) == 0;

    // The section and the file name tell LoadConfig what to read, so they are set and the file's
    // existence is tested before it runs. The validation comes last because it checks values of
    // the loaded configuration.
    dados->SetConfigSection("DACTE");
    dados->SetMappingFileName(p("MappingFileName"));
    if (dados->MappingFileName().isEmpty() || !FileExists(dados->MappingFileName()))
        throw EKitCTeCheckParams("MappingFile não configurado ou arquivo inexistente.", DiretorioLogErro);
    dados->LoadConfig();
    ValidarConfiguracao();
}

void TKitCTeDacte::ValidarConfiguracao()
{
    // Problems are collected and thrown together, so a caller sees them in one message instead of
    // one at a time.
    QStringList erros;
    if (modeloPaisagem.isEmpty() && modeloRetrato.isEmpty())
        erros << "Modelos paisagem e retrato não configurados. Favor configurar ao menos um dos dois.";
    // The simplified models are demanded only when the current XML is simplified, so the result
    // depends on SetXML having run before.
    if (simplificado && modeloPaisagemSimplificado.isEmpty() && modeloRetratoSimplificado.isEmpty())
        erros << "Modelos paisagemSimplificado e retratoSimplificado não configurados. Favor configurar ao menos um "
                 "dos dois.";
    if (dados->XSDElementName.isEmpty())
        erros << "XSDElementName não configurado.";
    if (dados->XsdFile().isEmpty())
        erros << "XsdFile não configurado.";
    if (!erros.isEmpty())
        throw EKitCTeCheckParams(erros.join("\r\n"), DiretorioLogErro);
}

void TKitCTeDacte::PrepararDataSet(TKitXsdClientDataSet& dataSet)
{
    const QString nome = dataSet.Name;
    if (SameText(nome, "cteProc") || SameText(nome, "cteSimpProc")) {
        // These fields are not part of the document's schema. They are added to the root set so
        // that AntesGravarDocumento and CalcularCodigoBarrasAdicional have somewhere to write,
        // each under a path such as "cteProc/TarjaCancelada".
        for (const auto& [campo, tamanho] : {std::pair{"FraseHomologacao", 100},
                                             {"FraseContingencia", 100},
                                             {"TarjaCancelada", 1},
                                             {"CodBarAdicional", 100}})
            dataSet.AddXsdField(campo, TKitXsdField::Kind::String, tamanho, nome + "/" + campo);
        // The observations and the fiscal information are longer than a field's usual width, and so is the QR code's
        // address, which in contingency carries the key's signature.
        for (const auto& [campo, tamanho] : {std::pair{"xObs_87", 2000}, {"infAdFisco_267", 2000}, {"qrCodCTe", 1000}})
            if (dataSet.FindField(campo))
                dataSet.SetColumnSize(campo, tamanho);
        // Runs before each post of the root record, which is how the values kept in `dados` get
        // into it while the XML is being loaded.
        dataSet.BeforePost = [this](TDataSet& registro) { AntesGravarDocumento(registro); };
    } else if (SameText(nome, "ContVag") || SameText(nome, "ContDCL") || SameText(nome, "detVagDCL")) {
        dataSet.SetMasterSource(nullptr);
    }
}

void TKitCTeDacte::AntesGravarDocumento(TDataSet& registro)
{
    // Only a new record takes the values. CalcularCodigoBarrasAdicional later edits and posts the
    // same record, and that post must leave them alone.
    if (!registro.Inserting())
        return;
    // A field that the mapping does not give this set is skipped.
    const auto definir = [&](const char* campo, const QString& valor) {
        if (TField* field = registro.FindField(campo))
            *field = valor;
    };
    definir("FraseHomologacao", dados->FraseHomologacao);
    definir("FraseContingencia", dados->FraseContingencia);
    // This and the cancelled mark belong to one document: CarregarDados sets both just before it
    // loads that document, so the record inserted then receives its own values.
    definir("qrCodCTe", dados->QrCodCTe);
    definir("TarjaCancelada", dados->ImprimirTarjaCancelada ? "1" : "");
}

// Loading

void TKitCTeDacte::CarregarDados()
{
    const QString xml = XML();
    // A new report for each load, so rows of a previous print cannot mix with this one.
    relatorio = std::make_unique<TKitRelatorioXsd>(Leiaute(simplificado, versaoManual, DiretorioLogErro));
    relatorio->CriarModais(dados->MappingFileName(), [] { return std::make_unique<TKitXSDDatasetCTe>(); });
    const int documentos = relatorio->ContarDocumentos(xml);
    // Stops before any data set is created when the text holds no document.
    if (documentos == 0)
        FalharRelatorio("XML para impressão do Dacte está vazio, ou não é um XML válido para impressão");
    dados->CreateXSDDataset();

    // Decided once for the whole text: a protocol number anywhere in it sends the documents down
    // the authorised path.
    const bool autorizado = xml.contains("<nProt>");
    documentosSemProtocolo.clear();
    for (int i = 0; i < documentos; ++i) {
        // Receives the place where this document's data ends, from which the supplement is
        // searched.
        qsizetype fim = 0;
        const QString infCte = relatorio->TrechoDocumento(i, xml, false, &fim);
        // Kept for authorised documents as well, because the modals are loaded from these pieces
        // after the loop.
        documentosSemProtocolo << infCte;
        QString texto;
        if (autorizado) {
            texto = relatorio->Envelope(relatorio->TrechoDocumento(i, xml, true), true);
        } else {
            // Each CT-e takes the supplement that follows its own data, before the next CT-e.
            texto = relatorio->Envelope(infCte + SuplementoSeguinte(xml, fim, "infCte", "infCTeSupl"), false);
        }
        // These blocks can bring keys of other CT-e into the text. When one is present, the key is
        // read only from inside `infProt`, so that a referenced document's key is not taken for
        // this one's.
        const bool outrasChaves =
            texto.contains("<docAnt>") || texto.contains("<infCteComp>") || texto.contains("<chCTeMultimodal>");
        const QString chave =
            outrasChaves ? ObterValorTagAninhada("infProt", "chCTe", texto) : ObterValorTag("chCTe", texto);
        // A document without a key is not looked up as cancelled. The search is given the whole
        // XML, not just this document's piece.
        dados->ImprimirTarjaCancelada = !chave.isEmpty() && CteIsCancelado(chave, xml);
        // Manual versions before vm300a get no QR code, even when the element is present.
        dados->QrCodCTe =
            versaoManual >= vm300a ? TextoDoElemento(texto, "qrCodCTe", R"(.//*[local-name()="qrCodCTe"])") : QString();
        dados->LoadFromXMLContent(texto);
        // One file for each document, starting with "XmlDados0.xml", written after that document
        // was loaded.
        if (debugMode)
            TKitCTEUtils::SaveToFile(FormatarXml(dados->AsXML()),
                                     TKitCTEUtils::GetActualDir() + QString("XmlDados%1.xml").arg(i));
        // Stays inside the loop because it completes the record that was just loaded.
        CalcularCodigoBarrasAdicional();
    }

    if (simplificado)
        CarregarModaisSimplificado();
    else
        CarregarModais();
    // From here on the work is done on the report's own copy, so the documents and their modals
    // have to be loaded already.
    relatorio->Copiar(*dados);
    if (simplificado)
        CriarDocumentosOriginariosSimplificado(DocumentosNaPrimeiraFolha);
    else
        CriarDocumentosOriginarios(DocumentosNaPrimeiraFolha);
    CalcularInfQ();
    ContarComponentes();
    try {
        QuebrarLinhas();
    } catch (const EAbort&) {
        // An abort is a cancellation rather than a failure, so it is passed on without being
        // wrapped in a message.
        throw;
    } catch (const Exception& erro) {
        throw EKitCTeQuebraDeLinhaException(QString("Erro durante o tratamento de quebra de linha: %1 - %2")
                                                .arg(ClassNameOf(typeid(erro)), erro.Message()),
                                            DiretorioLogErro);
    }
    // Follows QuebrarLinhas, since the joined text is copied from fields whose delimiters must
    // already be line breaks.
    JuntarObservacoes();
    Publicar(ModeloRelatorio());
}

void TKitCTeDacte::CalcularCodigoBarrasAdicional()
{
    TKitXsdClientDataSet& documento = *dados->DsPrincipal();
    const auto campo = [&](const char* nome) {
        const TField* field = documento.FindField(nome);
        return field ? field->AsString().trimmed() : QString();
    };
    // The additional code is made only for emission type 5; for other types the field keeps what
    // it had.
    if (campo("tpEmis_15") != "5")
        return;
    const QString uf = campo("cUF_5");
    QString emitente;
    // A recipient abroad has no Brazilian number, so fourteen zeros stand in for it, and the state
    // code passed below becomes "99".
    if (uf == "EX")
        emitente = QString(14, '0');
    else if (simplificado)
        emitente =
            campo("toma_112") == "0" ? (campo("CNPJ_114").isEmpty() ? campo("CPF_115") : campo("CNPJ_114")) : QString();
    else
        emitente = campo("CNPJ_112").isEmpty() ? campo("CPF_113") : campo("CNPJ_112");
    QString valor = campo(simplificado ? "vTPrest_217" : "vTPrest_228");
    // The amount is passed in cents without a point: "1500.00" and "1500" both become "150000".
    if (valor.contains('.'))
        valor.remove(valor.indexOf('.'), 1);
    else
        valor += "00";
    // "1" when at least one of the three ICMS values is filled in and "2" when they are all blank.
    // The test is for presence, so "0.00" counts as filled. The next flag follows the same rule
    // for the retained tax.
    const QString icms = (campo("vICMS_612") + campo("vICMS_617") + campo("vICMS_628")).trimmed().isEmpty() ? "2" : "1";
    const QString st = campo("vICMSSTRet_621").isEmpty() ? "2" : "1";
    // Only the day of emission is used, padded to two digits: the fifth gives "05".
    const QString dia =
        QString("%1").arg(XsdDateTimeParaDateTime(campo("dhEmi_13"), DiretorioLogErro).Day(), 2, 10, QChar('0'));
    const QString codigo = TKitCTEUtils::CalcularCodigoBarrasAdic(uf == "EX" ? "99" : uf, "5", emitente, valor, icms,
                                                                  st, dia, DiretorioLogErro);
    documento.Last();
    documento.Edit();
    documento["CodBarAdicional"] = codigo;
    documento.Post();
}

void TKitCTeDacte::CarregarModais()
{
    // The last argument equals the number of modals that Leiaute lists for the full layout, six
    // with the multimodal one and five without it. The two have to change together.
    relatorio->CarregarModais(*dados, documentosSemProtocolo, versaoManual >= vm300 ? 6 : 5);
}

void TKitCTeDacte::CarregarModaisSimplificado()
{
    // Equal to the three modals that Leiaute keeps for the simplified layout.
    relatorio->CarregarModais(*dados, documentosSemProtocolo, 3);
}

// The computed sets

namespace {

/// Appends the rows of one CT-e's documents of origin.
struct Origens {
    TKitReportDataSet& destino;
    // Whether the target set has the description column. The simplified set is created without it,
    // so it must not be written there.
    bool descricao;

    void Linha(const QString& tipo, const QString& cnpj, const QString& cpf, const QString& chave, const QString& serie,
               const QString& numero, const QString& descOutros = {}) const
    {
        destino.Append();
        // Each row is numbered in the order it was made, across the bills of the print.
        destino.Set("HANDLE", QString::number(destino.RecordCount()));
        destino.Set("tpDoc", tipo.trimmed());
        // The column shows the first one filled in of CNPJ, CPF and key, the first two with their
        // punctuation. Rows of electronic documents pass both numbers empty so that the key
        // appears.
        destino.Set("CpfCnpjChave", !cnpj.trimmed().isEmpty()  ? Mascarar(cnpj.trimmed(), "00.000.000/0000-00")
                                    : !cpf.trimmed().isEmpty() ? Mascarar(cpf.trimmed(), "000.000.000-00")
                                                               : chave.trimmed());
        const QString s = serie.trimmed(), n = numero.trimmed();
        // Series "1" and number "123" give "1/123"; when one of them is blank the other stands
        // alone, without the slash.
        destino.Set("SerieNroDoc", !s.isEmpty() && !n.isEmpty() ? s + "/" + n : s.isEmpty() ? n : s);
        if (descricao)
            destino.Set("descOutros_160", descOutros.trimmed());
        destino.Post();
    }
};

} // namespace

// Flattens the different kinds of origin documents of each CT-e into rows of one set, in the order
// of the blocks below, and then moves the surplus to the continuation. Since the surplus is cut by
// position, the order of the blocks decides which documents stay in the main set.
void TKitCTeDacte::CriarDocumentosOriginarios(int n)
{
    TKitRelatorioXsd& r = *relatorio;
    // When the mapping has no such set, nothing is created, not even an empty
    // "DocumentosOriginarios".
    if (!r.PorNome("idDocAntPap"))
        return;
    TKitReportDataSet& docs = r.Documentos();
    const QString ligacao = "HANDLE_" + docs.Name();
    TKitReportDataSet& origem =
        r.Adicionar("DocumentosOriginarios", {"tpDoc", "CpfCnpjChave", "SerieNroDoc", "descOutros_160"}, ligacao);
    const Origens linha{origem, true};
    // Gives a detail set and the rows of it that belong to one master row. A missing set gives an
    // empty list, so the loops over it do not run and the null pointer is never used.
    const auto detalhes = [&](const char* nome, int mestre) -> std::pair<TKitReportDataSet*, QList<int>> {
        TKitReportDataSet* conjunto = r.PorNome(nome);
        return {conjunto, conjunto ? TKitRelatorioXsd::LinhasDe(*conjunto, mestre) : QList<int>()};
    };
    const bool v400 = versaoManual == vm400;
    for (int d = 0; d < docs.RecordCount(); ++d) {
        // The rows made below do not set their link field themselves, so the document they belong
        // to has to be selected before they are appended.
        docs.SetRecNo(d);
        const QString cnpj = docs.Value(d, "CNPJ_112"), cpf = docs.Value(d, "CPF_113");
        const auto [emitentes, linhasEmitentes] = detalhes("emiDocAnt", d);
        // Three levels deep: each row number found at one level is the master row for the next,
        // from issuer to group to paper or electronic document. Paper documents show the issuer's
        // number, electronic ones only their key.
        for (const int e : linhasEmitentes) {
            const auto [ids, linhasIds] = detalhes("idDocAnt", e);
            for (const int id : linhasIds) {
                const auto [papeis, linhasPapeis] = detalhes("idDocAntPap", id);
                for (const int p : linhasPapeis)
                    linha.Linha(TipoDocumentoPapel(papeis->Value(p, "tpDoc_291")), Valor(emitentes, e, "CNPJ_284"),
                                Valor(emitentes, e, "CPF_285"), {}, Valor(papeis, p, "serie_292"),
                                Valor(papeis, p, "nDoc_294"));
                const auto [eletronicos, linhasEletronicos] = detalhes("idDocAntEle", id);
                for (const int el : linhasEletronicos)
                    linha.Linha("CT-E", {}, {}, "CHAVE: " + Valor(eletronicos, el, "chCTe_1410"), {}, {});
            }
        }
        const auto [nfs, linhasNfs] = detalhes("infNF", d);
        for (const int nf : linhasNfs)
            linha.Linha("NF", cnpj, cpf, {}, Valor(nfs, nf, "serie_132"), Valor(nfs, nf, "nDoc_133"));
        const auto [nfes, linhasNfes] = detalhes("infNFe", d);
        for (const int nfe : linhasNfes)
            linha.Linha("NF-E", {}, {}, "CHAVE: " + Valor(nfes, nfe, "chave_156"), {}, {});
        const auto [outros, linhasOutros] = detalhes("infOutros", d);
        for (const int o : linhasOutros) {
            bool numero = false;
            int codigo = Valor(outros, o, "tpDoc_159").trimmed().toInt(&numero);
            // A type that is not a number is treated as 99, and so appears as "Outros".
            if (!numero)
                codigo = 99;
            // Only codes 0 and 99 show the number read from the CT-e itself. For others, such as
            // 59 or 65, the column stays blank.
            const bool doRemetente = codigo == 0 || codigo == 99;
            linha.Linha(TipoOutroDocumento(codigo), doRemetente ? cnpj : QString(), doRemetente ? cpf : QString(), {},
                        {}, Valor(outros, o, "nDoc_161"), Valor(outros, o, "descOutros_160"));
        }
        const auto [multimodais, linhasMultimodais] = detalhes("infCTeMultimodal", d);
        for (const int m : linhasMultimodais)
            linha.Linha("CT-E", {}, {}, "CHAVE: " + Valor(multimodais, m, "chCTeMultimodal_1415"), {}, {});
        // In version 4.00 the complemented CT-e are rows of their own set, read further down. In
        // the other versions their key is a field of the document, so the longer list includes it.
        const QStringList chaves =
            v400 ? QStringList{"chCte_452"} : QStringList{"chCTe_1414", "chCte_452", "refCteAnu_1411", "chCte_509"};
        // Blank keys are skipped; otherwise a row with the bare "CHAVE: " prefix would be printed.
        for (const QString& campo : chaves)
            if (const QString chave = Valor(&docs, d, campo).trimmed(); !chave.isEmpty())
                linha.Linha("CT-E", {}, {}, "CHAVE: " + chave, {}, {});
        if (v400) {
            const auto [complementados, linhasComplementados] = detalhes("infCteComp", d);
            for (const int c : linhasComplementados)
                linha.Linha("CT-E", {}, {}, "CHAVE: " + Valor(complementados, c, "chCTe_1414"), {}, {});
        }
    }
    CriarContinuacao(origem, n);
}

// The simplified counterpart: its notes hang from the `det` rows instead of the document, and it
// has neither paper documents nor descriptions.
void TKitCTeDacte::CriarDocumentosOriginariosSimplificado(int n)
{
    TKitRelatorioXsd& r = *relatorio;
    TKitReportDataSet& docs = r.Documentos();
    TKitReportDataSet& origem =
        r.Adicionar("DocumentosOriginarios", {"tpDoc", "CpfCnpjChave", "SerieNroDoc"}, "HANDLE_" + docs.Name());
    const Origens linha{origem, false};
    TKitReportDataSet* detalhes = r.PorNome("det");
    TKitReportDataSet* notas = r.PorNome("infNFe");
    for (int d = 0; d < docs.RecordCount(); ++d) {
        docs.SetRecNo(d);
        // Both levels are needed, as a note's master is a `det` row whose number comes from the
        // outer loop.
        if (detalhes && notas)
            for (const int det : TKitRelatorioXsd::LinhasDe(*detalhes, d))
                for (const int nfe : TKitRelatorioXsd::LinhasDe(*notas, det))
                    linha.Linha("NF-E", {}, {}, "CHAVE: " + notas->Value(nfe, "chNFe_48"), {}, {});
        // The referenced key is used only in version 4.00, and only when it is filled in.
        if (const QString chave = Valor(&docs, d, "chCte_452").trimmed(); versaoManual == vm400 && !chave.isEmpty())
            linha.Linha("CT-E", {}, {}, "CHAVE: " + chave, {}, {});
    }
    CriarContinuacao(origem, n);
}

void TKitCTeDacte::CriarContinuacao(TKitReportDataSet& conjunto, int n)
{
    TKitReportDataSet& docs = relatorio->Documentos();
    QStringList campos = conjunto.FieldNames();
    // The new set is given its key field as a separate argument, so neither that nor the handle is
    // listed among its ordinary fields.
    campos.removeAll("HANDLE");
    campos.removeAll(conjunto.KeyField());
    TKitReportDataSet& continuacao = relatorio->Adicionar(conjunto.Name() + "Continuacao", campos, conjunto.KeyField());
    // A row that goes on keeps its number, a copy of the data as it was.
    campos << "HANDLE";
    // Surplus rows are only noted here and are removed together at the end. Removing them inside
    // the loop would shift the row numbers still to be read.
    QSet<int> movidas;
    for (int d = 0; d < docs.RecordCount(); ++d) {
        docs.SetRecNo(d);
        const QList<int> linhas = TKitRelatorioXsd::LinhasDe(conjunto, d);
        // The limit applies to each document separately. With 8 allowed and 11 rows, positions 0
        // to 7 stay and the three from 8 to 10 are copied.
        for (qsizetype i = n; i < linhas.size(); ++i) {
            continuacao.Append();
            for (const QString& campo : campos)
                continuacao.Set(campo, conjunto.Value(linhas[i], campo));
            movidas.insert(linhas[i]);
        }
    }
    conjunto.RemoveRows(movidas);
}

// Makes one row of totals for each document, adding up its `infQ` quantities by unit and, for
// weights, by the name of the measure.
void TKitCTeDacte::CalcularInfQ()
{
    TKitRelatorioXsd& r = *relatorio;
    TKitReportDataSet& docs = r.Documentos();
    static const QStringList campos{"PesoBrutoInfQ",   "PesoBaseInfQ",    "PesoAferidoInfQ",
                                    "CubagemInfQ",     "QtdeVolumesInfQ", "PesoDeclaradoInfQ",
                                    "PesoAforadoInfQ", "LitragemInfQ",    "MMBTUInfQ"};
    TKitReportDataSet& calculo = r.Adicionar("InfQCalc", campos, "XSDDS_ID_" + docs.Name());
    TKitReportDataSet* infQ = r.PorNome("infQ");
    for (int d = 0; d < docs.RecordCount(); ++d) {
        docs.SetRecNo(d);
        // A total that nothing was added to reads as zero, so its column is written as "0" and not
        // left blank.
        QHash<QString, double> soma;
        const QList<int> linhas = infQ ? TKitRelatorioXsd::LinhasDe(*infQ, d) : QList<int>();
        for (const int q : linhas) {
            bool numero = false;
            double quantidade = infQ->Value(q, "qCarga_276").trimmed().toDouble(&numero);
            if (!numero)
                quantidade = 0;
            // Names are compared in upper case and without accents, so "Peso Base de Cálculo"
            // matches the entry below. A name that matches none gives an empty field name, and its
            // weight is left out of the totals.
            const QString medida = RemoverAcentos(infQ->Value(q, "tpMed_275").trimmed().toUpper());
            const QString peso = medida == "PESO BRUTO"             ? "PesoBrutoInfQ"
                                 : medida == "PESO BASE DE CALCULO" ? "PesoBaseInfQ"
                                 : medida == "PESO AFERIDO"         ? "PesoAferidoInfQ"
                                 : medida == "PESO DECLARADO"       ? "PesoDeclaradoInfQ"
                                 : medida == "PESO AFORADO"         ? "PesoAforadoInfQ"
                                                                    : QString();
            // The unit code selects the total, and only kilograms and tons look at the measure's
            // name. A "PESO BRUTO" of 500 with code 1 and another of 1.5 with code 2 add up to 500
            // + 1500, printed as "2000".
            switch (infQ->Value(q, "cUnid_274").trimmed().toInt()) {
            case 0:
                soma["CubagemInfQ"] += quantidade;
                break;
            case 1:
                if (!peso.isEmpty())
                    soma[peso] += quantidade;
                break;
            case 2: // tons, in kilograms
                if (!peso.isEmpty())
                    soma[peso] += quantidade * 1000;
                break;
            case 3:
                soma["QtdeVolumesInfQ"] += quantidade;
                break;
            case 4:
                soma["LitragemInfQ"] += quantidade;
                break;
            case 5:
                soma["MMBTUInfQ"] += quantidade;
                break;
            default:
                break;
            }
        }
        calculo.Append();
        calculo.Set("HANDLE", QString::number(d + 1));
        for (const QString& campo : campos)
            calculo.Set(campo, Numero(soma.value(campo)));
        calculo.Post();
        // A document without quantities gets one blank row, so that it still has a detail row in
        // this set. It is added after the totals, which it does not affect.
        if (infQ && linhas.isEmpty()) {
            infQ->Append();
            infQ->Post();
        }
    }
}

// Stores the number of `Comp` rows of each document. Every document gets a row, with zero when it
// has no components or the set is missing.
void TKitCTeDacte::ContarComponentes()
{
    TKitRelatorioXsd& r = *relatorio;
    TKitReportDataSet& docs = r.Documentos();
    TKitReportDataSet& contagem = r.Adicionar("DataSetCount", {"CountComp"}, "XSDDS_ID_" + docs.Name());
    TKitReportDataSet* componentes = r.PorNome("Comp");
    for (int d = 0; d < docs.RecordCount(); ++d) {
        docs.SetRecNo(d);
        contagem.Append();
        contagem.Set("HANDLE", QString::number(d + 1));
        contagem.Set("CountComp",
                     QString::number(componentes ? TKitRelatorioXsd::LinhasDe(*componentes, d).size() : 0));
        contagem.Post();
    }
}

void TKitCTeDacte::QuebrarLinhas()
{
    // Without a configured delimiter the texts stay as they came, and the check of the observation
    // sets below is not made either.
    if (lineDelimiter.isEmpty())
        return;
    TKitReportDataSet& docs = relatorio->Documentos();
    // With "|" as the delimiter, "um|dois" becomes two lines. A set that lacks the field is
    // skipped.
    const auto quebrar = [&](TKitReportDataSet& conjunto, int linha, const char* campo) {
        if (conjunto.HasField(campo))
            conjunto.SetValue(linha, campo, QString(conjunto.Value(linha, campo)).replace(lineDelimiter, "\r\n"));
    };
    // The rows below are looked up by document number, which is only right when these sets hang
    // directly from the documents. CarregarDados wraps this exception in its line-break error.
    for (const char* nome : {"ObsCont", "ObsFisco"})
        if (TKitReportDataSet* obs = relatorio->PorNome(nome); obs && obs->Master() != &docs)
            throw Exception(QString("%1 não é detalhe de %2").arg(nome, docs.Name()));
    for (int d = 0; d < docs.RecordCount(); ++d) {
        for (const auto& [nome, campo] : {std::pair{"ObsCont", "xTexto_90"}, {"ObsFisco", "xTexto_93"}})
            if (TKitReportDataSet* obs = relatorio->PorNome(nome))
                for (const int linha : TKitRelatorioXsd::LinhasDe(*obs, d))
                    quebrar(*obs, linha, campo);
        quebrar(docs, d, "xObs_87");
    }
}

// The report models print one box of observations, the free text first and then each of the contributor's fields
// as "name: text"; the field that holds them is the models' own, beside those the report data is given.
void TKitCTeDacte::JuntarObservacoes()
{
    TKitReportDataSet& docs = relatorio->Documentos();
    // Has to exist before the loop writes to it, and is wider than a single observation because it
    // holds several joined.
    docs.AddField("Observacoes", 4000);
    TKitReportDataSet* obs = relatorio->PorNome("ObsCont");
    for (int d = 0; d < docs.RecordCount(); ++d) {
        QStringList linhas;
        if (const QString livre = docs.HasField("xObs_87") ? docs.Value(d, "xObs_87") : QString(); !livre.isEmpty())
            linhas << livre;
        if (obs && obs->HasField("xCampo_89") && obs->HasField("xTexto_90"))
            for (const int linha : TKitRelatorioXsd::LinhasDe(*obs, d))
                linhas << obs->Value(linha, "xCampo_89") + ": " + obs->Value(linha, "xTexto_90");
        // Written for each document, even when there is nothing to join. Free text "A" and a field
        // "Pedido" with "123" give "A" on the first line and "Pedido: 123" on the second.
        docs.SetValue(d, "Observacoes", linhas.join("\r\n"));
    }
}

// Rendering

void TKitCTeDacte::Executar(const std::function<void()>& render)
{
    // Runs the shared printing steps and settles which exceptions leave. The specific handlers
    // come before the general one, so cancellations and unavailable features pass through
    // unchanged.
    try {
        TKitImpressaoXsd::Executar(render);
    } catch (const EAbort&) {
        throw;
    } catch (const EUnavailable&) {
        // What this platform cannot do (the models' designer) reaches the caller in its own words.
        throw;
    } catch (const Exception& erro) {
        // An exception already of the component's family is passed on with its own type and
        // message. Any other is turned into an EKitCTeException that keeps the message and adds
        // the log folder.
        if (dynamic_cast<const EKitCTeException*>(&erro))
            throw;
        throw EKitCTeException(erro.Message(), DiretorioLogErro);
    }
}

} // namespace cte
