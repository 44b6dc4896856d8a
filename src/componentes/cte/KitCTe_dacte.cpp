/*
 * Prepares and runs the print, preview, export and model editing of the DACTE and of the
 * correction letter. An operation rebuilds PrintSettings from DacteSettings, adapts the paths to
 * the version found in the XML and lets a model file from the caller take over. It then hands the
 * joined settings and the XML to the DACTE or events object, which does the work. PrintSettings is
 * shared by these operations and edited in place, so filling, adjusting and joining must keep that
 * order. The print of a whole folder fills it once and reports the faulty files at the end.
 */
#include "componentes/cte/CTeDacte.h"
#include "componentes/cte/CTeException.h"
#include "componentes/cte/CTeUtils.h"
#include "componentes/cte/CTeXml.h"
#include "componentes/cte/KitCTe.h"
#include "componentes/cte/KitCTeEventos.h"
#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitGovUtils.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace cte {

namespace {

// The one name serves both as the key in PrintSettings and as the type that sends the file look-up
// to the letter's own folder.
const QString TipoCCe = "ModeloRTMCCe";

/// The DACTE's four models: the setting's name, the type that its errors name and the default file.
struct Modelo {
    const char* chave;
    const char* tipo;
    const char* padrao;
    // A pointer to member, so that a loop over the table can read the user's value with
    // `d.*modelo.propriedade`.
    QString TDacteSettings::*propriedade;
};

// PreencherPrintSettings and AjustarModelosVersao walk this table, while GetParams and
// AjustarModelosVersaoCCe name the models one by one; a change to the set of models touches all of
// them.
const Modelo Modelos[] = {
    {"ModeloRetrato", "modelo Retrato", "Retrato.rtm", &TDacteSettings::ModeloRetrato},
    {"ModeloPaisagem", "modelo Paisagem", "Paisagem.rtm", &TDacteSettings::ModeloPaisagem},
    {"ModeloRetratoSimplificado", "modelo Retrato Simplificado", "RetratoSimplificado.rtm",
     &TDacteSettings::ModeloRetratoSimplificado},
    {"ModeloPaisagemSimplificado", "modelo Paisagem Simplificado", "PaisagemSimplificado.rtm",
     &TDacteSettings::ModeloPaisagemSimplificado},
};

// One leading byte order mark is removed; other text, the empty one included, comes back as it
// was.
QString SemBom(QString texto)
{
    if (texto.startsWith(QChar(0xFEFF)))
        texto.remove(0, 1);
    return texto;
}

// AjustarPrintSettingsDACTE wraps the XML in a root element, and a declaration is not allowed
// inside an element. Each occurrence of this spelling goes, whatever its letter case.
QString SemDeclaracao(const QString& xml)
{
    static const QRegularExpression declaracao(R"(<\?xml version="1\.0" encoding="utf-8"\?>)",
                                               QRegularExpression::CaseInsensitiveOption);
    return QString(xml).remove(declaracao);
}

/// Runs a print; its failures are raised as `Erro`, but for those of the versions and of the services missing here, and
/// for the classes of `Proprias`, which reach the caller as they are.
template <class Erro, class... Proprias, class Acao>
void Imprimindo(const QString& pastaLogErro, Acao&& acao)
{
    try {
        acao();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& erro) {
        // With no class in `Proprias` the fold over `||` is false, so just the two named types
        // pass. The bare `throw` keeps the exception's real type.
        if (dynamic_cast<const EUnavailable*>(&erro) || dynamic_cast<const EKitCTeVersaoManualException*>(&erro) ||
            (dynamic_cast<const Proprias*>(&erro) || ...))
            throw;
        throw Erro(erro.Message(), pastaLogErro);
    }
}

} // namespace

// Settings

QString TDacteSettings::ObterNomeCompletoArquivoDACTE(const QString& aTipoArquivo, const QString& aArquivo) const
{
    // The folders, and the log path of the other errors, come from the component. Without it this
    // error has no log path to give.
    if (!FKitCTe)
        throw EKitCTeException("Problema na inicialização do componente: DacteSettings não obteve a instância do "
                               "componente CTe",
                               {});
    // The correction letter's model lies in a folder of its own, in whatever letter case its type is named: the
    // settings' own list names it "modeloRTMCCe", and its model is no DACTE of the version.
    const QString pasta = TKitCTEUtils::ExpandPath(FKitCTe->DiretorioTemplates() + (SameText(aTipoArquivo, TipoCCe)
                                                                                        ? QString("cce/Impressao/")
                                                                                        : VersaoManual + "/Dacte/"));
    // An empty name is no error: it comes back empty, and PreencherPrintSettings later puts the
    // default model in its place. A path that exists as given wins over the templates' folder.
    if (aArquivo.isEmpty() || FileExists(aArquivo))
        return aArquivo;
    // A bare name is looked up in the templates: "Retrato.rtm" under version "4.00" becomes
    // "4.00/Dacte/Retrato.rtm" below that folder.
    if (const QString naPasta = TKitCTEUtils::ExpandPath(pasta + aArquivo); FileExists(naPasta))
        return naPasta;
    throw EKitCTeException(CreateFmt, QString("Arquivo de %1 não encontrado: \"%2\"").arg(aTipoArquivo, aArquivo),
                           FKitCTe->DiretorioLogErro());
}

QString TDacteSettings::GetParams() const
{
    // A model or logo that is set but cannot be found raises, so no partial text is returned; an
    // unset one gives a line with nothing after the "=". Each line ends with CRLF, the last one
    // too.
    if (!FKitCTe)
        throw EKitCTeException("Problema na inicialização do componente: DacteSettings não obteve a instância do "
                               "componente CTe",
                               {});
    // Every version that the engine accepts is later than 1.03, so the landscape and the correction letter's models
    // are always resolved; a version it does not know raises here.
    TKitCTEUtils::StrToVersaoManual(VersaoManual, FKitCTe->DiretorioLogErro());
    const auto linha = [](const QString& nome, const QString& valor) { return nome + "=" + valor + "\r\n"; };
    return linha("ModeloRetrato", ObterNomeCompletoArquivoDACTE("modelo Retrato", ModeloRetrato)) +
           linha("ModeloPaisagem", ObterNomeCompletoArquivoDACTE("modelo Paisagem", ModeloPaisagem)) +
           linha("modeloRTMCCe", ObterNomeCompletoArquivoDACTE("modeloRTMCCe", ModeloRTMCCe)) +
           linha("LogotipoEmitente", ObterNomeCompletoArquivoDACTE("logotipo do emitente", LogotipoEmitente)) +
           linha("QtdeCopias", QString::number(QtdeCopias)) + linha("FraseHomologacao", FraseHomologacao) +
           linha("FraseContingencia", FraseContingencia) + linha("LineDelimiter", LineDelimiter) +
           linha("ModeloRetratoSimplificado",
                 ObterNomeCompletoArquivoDACTE("modelo Retrato Simplificado", ModeloRetratoSimplificado)) +
           linha("ModeloPaisagemSimplificado",
                 ObterNomeCompletoArquivoDACTE("modelo Paisagem Simplificado", ModeloPaisagemSimplificado));
}

// Print settings

void TKitCTe::DefinirPrintSetting(const QString& nome, const QString& valor)
{
    // The "=" belongs to the prefix, or "ModeloRetrato" would also match the entry
    // "ModeloRetratoSimplificado=...". Letter case is ignored, so setting "versaomanual" replaces
    // "VersaoManual".
    const QString prefixo = nome + "=";
    qsizetype encontrada = -1;
    for (qsizetype i = 0; i < PrintSettings.size(); ++i)
        if (PrintSettings[i].startsWith(prefixo, Qt::CaseInsensitive)) {
            encontrada = i;
            break;
        }
    // An empty value removes the entry, or adds none, so a name set through here never stays with
    // an empty text.
    if (valor.isEmpty()) {
        if (encontrada >= 0)
            PrintSettings.removeAt(encontrada);
    } else if (encontrada >= 0) {
        PrintSettings[encontrada] = prefixo + valor;
    } else {
        PrintSettings << prefixo + valor;
    }
}

QString TKitCTe::PrintSetting(const QString& nome) const
{
    // The list is read in the same joined form that the DACTE and events objects receive. The
    // callers treat an empty result as a setting that is not filled.
    return TKitGovUtils::GetValueParam(PrintSettings.join("\r\n"), nome);
}

void TKitCTe::PreencherPrintSettings(const QStringList& extras)
{
    const TDacteSettings& d = DacteSettings;
    // Starting afresh keeps one operation's settings, such as "SalvarComo" or "TarjaCancelada",
    // out of the next.
    PrintSettings.clear();
    PrintSettings << "QtdeCopias=" + QString::number(d.QtdeCopias);
    // An unset model leaves an entry such as "ModeloRetrato=" here, which the second loop fills;
    // one that is set but missing raises at once.
    for (const Modelo& modelo : Modelos)
        PrintSettings << QString(modelo.chave) + "=" +
                             d.ObterNomeCompletoArquivoDACTE(modelo.tipo, d.*modelo.propriedade);
    PrintSettings << "LogotipoEmitente=" + d.ObterNomeCompletoArquivoDACTE("logotipo emitente", d.LogotipoEmitente)
                  << "FraseContingencia=" + d.FraseContingencia << "FraseHomologacao=" + d.FraseHomologacao
                  << "VersaoManual=" + GetVersaoManualStr()
                  << "MappingFileName=" + GetDiretorioEsquemasVersao(false) + MappingFileName()
                  << "MappingFileNameCCe=" + MappingFileNameCCe() << "LineDelimiter=" + d.LineDelimiter
                  << "ModeloRTMCCe=" + d.ModeloRTMCCe;
    // The defaults go through the same look-up, so a default model that is absent from the
    // templates raises as well.
    for (const Modelo& modelo : Modelos)
        if (PrintSetting(modelo.chave).isEmpty())
            DefinirPrintSetting(modelo.chave, d.ObterNomeCompletoArquivoDACTE(modelo.tipo, modelo.padrao));
    if (PrintSetting(TipoCCe).isEmpty())
        DefinirPrintSetting(TipoCCe, d.ObterNomeCompletoArquivoDACTE(TipoCCe, "modeloCCe.rtm"));
    // The extras come last and so override what was filled above. The split is at the first "=":
    // "SalvarComo=a=b.pdf" gives the value "a=b.pdf". An extra with no value, such as
    // "Impressora=", leaves no entry.
    for (const QString& extra : extras)
        DefinirPrintSetting(extra.section('=', 0, 0), extra.section('=', 1));
}

// The version is found by searching the text for versao="..." with double quotes, in the order of
// the list and not of the document: with both 3.00 and 2.00 present the result is 3.00. Text that
// matches none of the four, the empty one included, counts as 4.00.
TVersaoManualCTe TKitCTe::ObterVersaoXML(const QString& aXml)
{
    for (const auto& [texto, versao] : {std::pair{"3.00", vm300}, {"2.00", vm200}, {"1.04", vm104}, {"1.03", vm103}})
        if (aXml.contains(QString("versao=\"%1\"").arg(texto)))
            return versao;
    return vm400;
}

void TKitCTe::ChecarVersaoXML(const QString& aXml) const
{
    const TVersaoManualCTe versao = ObterVersaoXML(aXml);
    const TVersaoManualCTe configurada = VersaoManual();
    // The look-up above never returns an "a" version, so a configured 2.00a or 3.00a has to accept
    // the plain number of its XML.
    if (versao == configurada || (versao == vm200 && configurada == vm200a) ||
        (versao == vm300 && configurada == vm300a))
        return;
    throw EKitCTeVersaoManualException("A VersaoManual: " + GetVersaoManualStr() +
                                           " não é compatível com a versão do " +
                                           "XML informado: " + TKitCTEUtils::VersaoManualToStr(versao),
                                       DiretorioLogErro());
}

// Both paths are expanded first so that they compare in the same form. The result tells the models
// under the templates folder from those that the user keeps elsewhere, which the adjusting methods
// must not redirect.
bool TKitCTe::DentroDosTemplates(const QString& nome) const
{
    return TKitCTEUtils::ExpandPath(PrintSetting(nome)).contains(TKitCTEUtils::ExpandPath(DiretorioTemplates()));
}

void TKitCTe::AjustarModelosVersao(TVersaoManualCTe versao, const QString& xml)
{
    // If either main model is the user's own, nothing is redirected, and the XML must then fit the
    // configured version or the check raises.
    if (!DentroDosTemplates("ModeloRetrato") || !DentroDosTemplates("ModeloPaisagem")) {
        ChecarVersaoXML(xml);
        return;
    }
    const QString texto = TKitCTEUtils::VersaoManualToStr(versao);
    // With `texto` "4.00" this is "4.00/MappingCTe.txt" below the schemas' folder. The mappings,
    // the version and the models move together, so that data and layout match.
    DefinirPrintSetting("MappingFileName", DiretorioEsquemas() + texto + "/MappingCTe.txt");
    DefinirPrintSetting("MappingFileNameCCe", DiretorioEsquemas() + texto + "/MappingCCeCTe.txt");
    DefinirPrintSetting("versaomanual", texto);
    // Every version's models lie in the one folder "Dacte" that the templates ship, spelt as the look-up above spells
    // it: where file names tell letter case apart, "DACTE" would be a second folder that holds nothing.
    for (const Modelo& modelo : Modelos) {
        // The user's file name is kept but its folder is replaced: "3.00/Dacte/Meu.rtm" moved to
        // 4.00 becomes "4.00/Dacte/Meu.rtm". An unset model takes the default name.
        const QString proprio = DacteSettings.*modelo.propriedade;
        DefinirPrintSetting(
            modelo.chave,
            TKitCTEUtils::ExpandPath(DiretorioTemplates() + texto + "/Dacte/" +
                                     (proprio.isEmpty() ? QString(modelo.padrao) : QFileInfo(proprio).fileName())));
    }
    // The DACTE object holds a version of its own, which has to follow the one just written to the
    // settings.
    GetDacte().SetVersaoManual(versao);
}

void TKitCTe::AjustarPrintSettingsDACTE(const QString& aXml)
{
    // Three cases follow: the XML has the configured version, it is a 3.00 under another
    // configuration, or it is a 4.00 under another one. PrintSettings must already be filled,
    // since the models' paths are read from it.
    const TVersaoManualCTe versao = ObterVersaoXML(aXml);
    const bool simplificado = TKitCTEUtils::isXMlSimplificado(aXml);
    const auto mapasSimplificados = [&](const QString& texto) {
        DefinirPrintSetting("MappingFileName", DiretorioEsquemas() + texto + "/SIMP/MappingCTe.txt");
        DefinirPrintSetting("MappingFileNameCCe", DiretorioEsquemas() + texto + "/SIMP/MappingCCeCTe.txt");
    };
    // The engine reads no layout before 3.00: such an XML is refused as of another version.
    if (versao < vm300)
        throw EKitCTeVersaoManualException("A VersaoManual: " + GetVersaoManualStr() +
                                               " não é compatível com a versão do XML informado: ",
                                           DiretorioLogErro());
    // The filled settings already fit this version; a simplified CT-e just needs the mappings of
    // the "SIMP" folder.
    if (versao == VersaoManual()) {
        if (simplificado)
            mapasSimplificados(GetVersaoManualStr());
        // The DACTE object is kept between operations, and an earlier XML may have left another
        // version in it.
        GetDacte().SetVersaoManual(VersaoManual());
    } else if (versao == vm300) {
        // An equal version was dealt with above, so what reaches this call is a 3.00 XML under
        // 3.00a.
        if (VersaoManual() == vm300 || VersaoManual() == vm300a)
            AjustarModelosVersao(VersaoManual(), aXml);
        // A 3.00 XML under 4.00 keeps the models of 4.00, but a model of the user's own, outside the templates, is
        // one of 4.00 that would misprint it: that is refused as of another version.
        else if (!DentroDosTemplates("ModeloRetrato") || !DentroDosTemplates("ModeloPaisagem"))
            ChecarVersaoXML(aXml);
    } else {
        // Older versions were refused and 3.00 has its own branch, so the XML is a 4.00 one here.
        AjustarModelosVersao(vm400, aXml);
        // This has to follow the call above, which writes the ordinary mappings that a simplified
        // CT-e replaces.
        if (simplificado)
            mapasSimplificados("4.00");
    }

    // The cancelled stamp, when the XML carries its CT-e's cancellation.
    const QString xml = SemDeclaracao(aXml);
    // The CT-e and its event may stand side by side, and XML needs a single root, hence the
    // wrapping. Any other event type, or none, ends the method without a stamp.
    if (TKitGovUtils::GetValueTag("tpEvento", "<root>" + xml + "</root>", 0, "root") != "110111")
        return;
    const int documentos = TKitCTeXmlUtils::GetNumCTs(xml);
    // With no CT-e in the text there is no key to compare, so the event is accepted as it is.
    bool doMesmo = documentos == 0;
    for (int i = 0; i < documentos && !doMesmo; ++i) {
        const QString documento = TKitCTeXmlUtils::GetCT(i, xml, true);
        // These elements may bring the keys of other CT-es. The key is then taken from "infProt",
        // where it is the document's own, instead of from a plain search for "chCTe".
        const bool outrasChaves = documento.contains("<docAnt>") || documento.contains("<infCteComp>") ||
                                  documento.contains("<chCTeMultimodal>");
        const QString chave =
            outrasChaves ? ObterValorTagAninhada("infProt", "chCTe", documento) : ObterValorTag("chCTe", documento);
        // The whole text is passed, not just this document, because the cancellation stands
        // outside the CT-e. One match is enough and ends the loop.
        doMesmo = CteIsCancelado(chave, xml);
    }
    if (!doMesmo)
        throw EKitCTeReportException("Os XMLs de envio e cancelamento informados não pertencem a mesma CT-e",
                                     DiretorioLogErro());
    // The next PreencherPrintSettings clears this entry, so the stamp does not carry over to
    // another operation.
    DefinirPrintSetting("TarjaCancelada", "1");
}

void TKitCTe::AjustarModelosVersaoCCe(TVersaoManualCTe versao, const QString& xml)
{
    // The same rule as for the DACTE: with a main model outside the templates the paths stay, and
    // the versions must agree.
    if (!DentroDosTemplates("ModeloRetrato") || !DentroDosTemplates("ModeloPaisagem")) {
        ChecarVersaoXML(xml);
        return;
    }
    const QString texto = TKitCTEUtils::VersaoManualToStr(versao);
    const QString modelos = DiretorioTemplates() + texto + "/Dacte/";
    DefinirPrintSetting("MappingFileName", DiretorioEsquemas() + texto + "/MappingCTe.txt");
    DefinirPrintSetting("MappingFileNameCCe", DiretorioEsquemas() + texto + "/MappingCCeCTe.txt");
    DefinirPrintSetting("versaomanual", texto);
    // Unlike AjustarModelosVersao, this sets the default file names and does not look at the names
    // in DacteSettings.
    DefinirPrintSetting("ModeloRetrato", TKitCTEUtils::ExpandPath(modelos + "Retrato.rtm"));
    DefinirPrintSetting("ModeloPaisagem", TKitCTEUtils::ExpandPath(modelos + "Paisagem.rtm"));
    // The simplified models are redirected as a pair: if either lies outside the templates, both
    // keep their paths.
    if (DentroDosTemplates("ModeloRetratoSimplificado") && DentroDosTemplates("ModeloPaisagemSimplificado")) {
        DefinirPrintSetting("ModeloRetratoSimplificado", TKitCTEUtils::ExpandPath(modelos + "RetratoSimplificado.rtm"));
        DefinirPrintSetting("ModeloPaisagemSimplificado",
                            TKitCTEUtils::ExpandPath(modelos + "PaisagemSimplificado.rtm"));
    }
    // The letter's folder keeps the spelling that the look-up of its model and the shipped templates use.
    DefinirPrintSetting(TipoCCe, TKitCTEUtils::ExpandPath(DiretorioTemplates() + "cce/Impressao/modeloCCe.rtm"));
    GetDacte().SetVersaoManual(versao);
}

void TKitCTe::AjustarPrintSettingsCCe(const QString& aXml)
{
    // PrintSettings must be filled before this switch, because the methods it calls read the
    // models' paths from it.
    switch (const TVersaoManualCTe versao = ObterVersaoXML(aXml)) {
    case vm300:
        // Under 4.00, a 3.00 letter keeps the settings exactly as they were filled.
        if (VersaoManual() == vm300 || VersaoManual() == vm300a)
            AjustarModelosVersaoCCe(VersaoManual(), aXml);
        break;
    case vm400:
        // This runs even when 4.00 is already the configured version, so the letter's model also
        // returns to the one in the templates; a model from the caller is therefore applied
        // afterwards.
        AjustarModelosVersaoCCe(vm400, aXml);
        break;
    default:
        // The check raises unless the configured version is that same older one.
        if (versao < vm300)
            ChecarVersaoXML(aXml);
        break;
    }
}

// The operations

TKitCTeDacte& TKitCTe::GetDacte()
{
    // The object is created on first use and then kept. The configured version is given to it just
    // this once, and later changes come from the adjusting methods; the log folder is renewed at
    // each call.
    if (!dacte) {
        dacte = std::make_unique<TKitCTeDacte>(GetGov());
        dacte->SetVersaoManual(VersaoManual());
    }
    dacte->DiretorioLogErro = DiretorioLogErro();
    return *dacte;
}

void TKitCTe::DefinirModeloDacte(const QString& arquivo, const QString& xml)
{
    // Both orientations get the same file, so the caller's model is used whichever one the print
    // takes. The pair that does not apply to this XML is left alone.
    const bool simplificado = TKitCTEUtils::isXMlSimplificado(xml);
    DefinirPrintSetting(simplificado ? "ModeloRetratoSimplificado" : "ModeloRetrato", arquivo);
    DefinirPrintSetting(simplificado ? "ModeloPaisagemSimplificado" : "ModeloPaisagem", arquivo);
}

template <class... Proprias, class Acao>
void TKitCTe::OperacaoDacte(const QString& xml, const QString& arquivoRtm, const QStringList& extras, Acao acao)
{
    // `Proprias` lists the extra exception classes that should reach the caller with their own
    // type; without them, a refusal of the report is raised as EKitCTeException.
    Imprimindo<EKitCTeException, Proprias...>(DiretorioLogErro(), [&] {
        PreencherPrintSettings(extras);
        AjustarPrintSettingsDACTE(xml);
        // The caller's model comes after the adjusting, which could otherwise redirect it to the
        // version's folder. An empty path, or one that does not exist, is passed over and the
        // models from the settings stay.
        if (!arquivoRtm.isEmpty() && FileExists(arquivoRtm))
            DefinirModeloDacte(arquivoRtm, xml);
        TKitCTeDacte& d = GetDacte();
        // The list is joined at this point, so an edit made to PrintSettings later would not reach
        // this operation.
        d.SetParams(PrintSettings.join("\r\n"));
        d.SetXML(SemBom(xml));
        acao(d);
    });
}

void TKitCTe::ImprimirDACTE(const QString& XML, const QString& ArquivoRtm, const QString& Impressora)
{
    // An empty printer name adds no "Impressora" entry, because the extras drop empty values.
    OperacaoDacte(XML, ArquivoRtm, {"Impressora=" + Impressora}, [](TKitCTeDacte& d) { d.Imprimir(); });
}

void TKitCTe::VisualizarDACTE(const QString& XML, const QString& ArquivoRtm)
{
    OperacaoDacte(XML, ArquivoRtm, {}, [](TKitCTeDacte& d) { d.Visualizar(); });
}

void TKitCTe::PreverDACTE(const QString& XML, const QString& ArquivoRtm)
{
    // The root declares the CT-e namespace as the default one, so elements of the XML that declare
    // none of their own belong to it. The wrapped text is also what the version search reads.
    const QString envolvido = QString("<root xmlns=\"%1\">").arg(NamespaceCTe) + XML + "</root>";
    OperacaoDacte(envolvido, ArquivoRtm, {"PreverDacte=true"}, [](TKitCTeDacte& d) { d.Visualizar(); });
}

void TKitCTe::ExportarDACTEParaPDF(const QString& XML, const QString& ArquivoRtm, const QString& FileName,
                                   int aFormataExportacao)
{
    // Format 1 leaves the member FormatoExportacao as it was, while the setting for this run
    // receives the number either way.
    if (aFormataExportacao != 1)
        FormatoExportacao = aFormataExportacao;
    // The export alone lets a refusal of the report reach its caller as it is; the other operations raise it as a
    // failure of the engine.
    OperacaoDacte<EKitCTeReportException>(
        XML, ArquivoRtm, {"SalvarComo=" + FileName, "FormatoExportacao=" + QString::number(aFormataExportacao)},
        [](TKitCTeDacte& d) { d.Exportar(); });
}

void TKitCTe::EditarModeloDACTE(const QString& XML, const QString& ArquivoRtm)
{
    OperacaoDacte(XML, ArquivoRtm, {}, [](TKitCTeDacte& d) { d.Editar(); });
}

void TKitCTe::ImprimirDacteXmlDiretorio(const QString& aDiretorioXml, const QString& aArquivoModelo,
                                        const QString& aExportarArquivoPara, const QString& aImpressora)
{
    // The settings are filled once for the whole folder; inside the loop just the output file and
    // the model change.
    PreencherPrintSettings();
    // A target folder means export and its absence means print. The target has to exist already,
    // or the run stops before any file is read.
    const bool exportar = !aExportarArquivoPara.isEmpty();
    if (!exportar)
        DefinirPrintSetting("Impressora", aImpressora);
    else if (!DirectoryExists(aExportarArquivoPara))
        throw EKitCTeException("Diretório inválido ou inexistente.", DiretorioLogErro());
    QStringList arquivos;
    FalhandoComo<EKitCTeException>("Não foi possível percorrer os arquivos das pastas ", DiretorioLogErro(),
                                   [&] { ListarArquivos(aDiretorioXml, "*.xml", true, DiretorioLogErro(), arquivos); });
    QStringList problemas;
    for (const QString& arquivo : arquivos) {
        try {
            if (!FileExists(arquivo))
                throw Exception("Arquivo inválido ou inexistente.");
            const QString xml = SemBom(TKitGovUtils::LoadFromFile(arquivo));
            if (exportar) {
                // The folder lists "NOTA.XML" as well as "nota.xml": the first ".xml" is found whatever its
                // case, or the PDF would be written over the CT-e's own XML.
                QString nome = QFileInfo(arquivo).fileName();
                if (const qsizetype extensao = nome.indexOf(".xml", 0, Qt::CaseInsensitive); extensao >= 0)
                    nome.replace(extensao, 4, ".pdf");
                // Each file replaces the "SalvarComo" of the one before, as DefinirPrintSetting
                // overwrites the entry in place.
                DefinirPrintSetting("SalvarComo", JoinPath(aExportarArquivoPara, nome));
                DefinirPrintSetting("FormatoExportacao", "1");
            }
            // This is decided file by file, since a folder may mix ordinary and simplified CT-es,
            // which use different pairs of models.
            if (!aArquivoModelo.isEmpty())
                DefinirModeloDacte(aArquivoModelo, xml);
            TKitCTeDacte& d = GetDacte();
            d.SetParams(PrintSettings.join("\r\n"));
            d.SetXML(xml);
            if (exportar)
                d.Exportar();
            else
                d.Imprimir();
        } catch (const EAbort&) {
            // An abort ends the whole run at once, and the problems gathered so far are not
            // reported.
            throw;
        } catch (const Exception& erro) {
            // A faulty file does not stop the others; the caller learns of each once the folder is done.
            problemas << QString("Arquivo %1 com problema(s): %2").arg(arquivo, erro.Message());
        }
    }
    // By now each file has been tried, so the good ones are already printed or exported. The
    // message has one entry per faulty file.
    if (!problemas.isEmpty())
        throw EKitCTeException(problemas.join("\r\n"), DiretorioLogErro());
}

template <class Erro, class Acao>
void TKitCTe::OperacaoCCe(const QString& xml, const QString& arquivoRtm, const QStringList& extras, Acao acao)
{
    // The letter's counterpart of OperacaoDacte. No class of its own is exempted here, so a
    // refusal of the report is raised as `Erro` too.
    Imprimindo<Erro>(DiretorioLogErro(), [&] {
        PreencherPrintSettings(extras);
        AjustarPrintSettingsCCe(xml);
        // This replaces just the letter's model, after the adjusting, which would put the
        // template's path back. A file that does not exist is passed over.
        if (!arquivoRtm.isEmpty() && FileExists(arquivoRtm))
            DefinirPrintSetting(TipoCCe, arquivoRtm);
        TKitCTeEventos& e = GetEventos();
        // The events object reads Params and XMLCCe when it prints, so both are assigned before
        // `acao` runs.
        e.Params = PrintSettings.join("\r\n");
        e.XMLCCe = SemBom(xml);
        acao(e);
    });
}

void TKitCTe::ImprimirCCe(const QString& aXmlCCe, const QString& ArquivoRtm, const QString& aImpressora)
{
    OperacaoCCe<EKitCTeCCeException>(aXmlCCe, ArquivoRtm, {"Impressora=" + aImpressora},
                                     [](TKitCTeEventos& e) { e.ImprimirCCe(); });
}

void TKitCTe::VisualizarCCe(const QString& aXmlCCe, const QString& ArquivoRtm)
{
    OperacaoCCe<EKitCTeCCeException>(aXmlCCe, ArquivoRtm, {}, [](TKitCTeEventos& e) { e.VisualizarCCe(); });
}

void TKitCTe::EditarModeloCCe(const QString& aXmlCCe, const QString& ArquivoRtm)
{
    // The events object does not wrap this operation, so its failures get their type here, and a
    // service missing on this platform still passes through as it is.
    OperacaoCCe<EKitCTeCCeException>(aXmlCCe, ArquivoRtm, {}, [](TKitCTeEventos& e) { e.EditarModeloCCe(); });
}

void TKitCTe::ExportarCCe(const QString& aXmlCCe, const QString& ArquivoRtm, const QString& FileName,
                          int aFormataExportacao)
{
    if (aFormataExportacao != 1)
        FormatoExportacao = aFormataExportacao;
    // The export raises its failures as EKitCTeException, unlike the other letter operations,
    // which use EKitCTeCCeException.
    OperacaoCCe<EKitCTeException>(
        aXmlCCe, ArquivoRtm, {"SalvarComo=" + FileName, "FormatoExportacao=" + QString::number(aFormataExportacao)},
        [](TKitCTeEventos& e) { e.ExportarCCe(); });
}

void TKitCTe::EnviarCCeTomador(const QString& aCCe)
{
    TKitCTeEventos& e = GetEventos();
    // The argument is a path or the start of a file name: if "123" is no file, it becomes
    // "123-cce.xml" in the service taker's folder.
    const QString arquivo =
        FileExists(aCCe) ? aCCe : ExpandirCaminho(e.DiretorioXmlTomadorServico()) + aCCe + "-cce.xml";
    // The events object keeps a flag of its own, so it is set again at each sending.
    e.AnexarDactePDF = AnexarDactePDF;
    // The PDF that the e-mail takes is the print of the letter being sent, made where the e-mail looks for it.
    if (AnexarDactePDF && FileExists(arquivo)) {
        // The path repeats the expression in the events object's EnviarCCeTomador, and the two
        // must stay the same: for "123-cce.xml" both give "123-cce.pdf" in the temporary folder.
        PreencherPrintSettings(
            {"SalvarComo=" + e.DiretorioTemporario() + QFileInfo(arquivo).completeBaseName() + ".pdf",
             "FormatoExportacao=1"});
        const QString xml = SemBom(TKitGovUtils::LoadFromFile(arquivo));
        // The order is that of OperacaoCCe: fill, adjust to the letter's version, then join into
        // Params.
        AjustarPrintSettingsCCe(xml);
        e.Params = PrintSettings.join("\r\n");
        e.XMLCCe = xml;
    }
    // A file that was not found skips the preparation above, and this call then refuses it with
    // the not-found error.
    e.EnviarCCeTomador(arquivo);
}

} // namespace cte
