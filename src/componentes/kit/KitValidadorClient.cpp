/*
 * Checks documents against a folder of schemas and shows the resulting report as an HTML page.
 * TKitValidadorClientX owns one TKitValidadorLocal, made at the first call, and every call passes
 * through ObterValidadorClient, which copies the adapter's settings into it first. Two things
 * travel back: the number of rejections, and the settings read by LoadConfig. A setting changed on
 * the adapter thus takes effect at the next call, while one changed only on the validator is
 * overwritten.
 */
#include "componentes/kit/KitValidadorClient.h"

#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitIni.h"
#include "componentes/kit/KitTexto.h"
#include "platform/core/Desktop.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "platform/core/Text.h"
#include "platform/net/Json.h"
#include "platform/xml/Xml.h"

#include <mutex>

namespace {

/// Making and freeing validators is serialised, as the engines of every kind share them.
std::mutex travaDoValidador;

/// The validator of this system: the published schemas of the folder, and no business rules.
class TKitValidadorLocal : public IKitValidadorClientX {
public:
    QString ValidarXml(const QString& xml, const QString& delimitador) override;
    void ShowHtml(const QString& relatorio) override;
    void LoadConfig(const QString& arquivo) override;
    void SaveConfig(const QString& arquivo) override;
    void DownloadRegras() override;

private:
    void Chaves(const TKitIni& ini);
};

QString TKitValidadorLocal::ValidarXml(const QString& xml, const QString& delimitador)
{
    // The on-line mode is refused before the document is read.
    if (ModoOperacao == 1)
        Unavailable("auditoria on-line das regras de negócio");

    // A fresh object for each call, so its error list holds the faults of this document alone.
    TKitGovUtils utils;
    QStringList rejeicoes;
    // The exception only signals that validation failed; the texts come from ValidatorErrors, one
    // rejection for each line. Three lines give three rejections. Exceptions of other types go on
    // to the caller.
    try {
        utils.ValidateSchemaByDirectory(TextoOuArquivo(xml), DiretorioEsquemas);
    } catch (const EXmlError&) {
        for (const QString& erro : SplitLines(utils.ValidatorErrors))
            rejeicoes << "Rejeição: Falha no Schema XML - " + erro;
    }
    // Counted before the format is chosen, so that both forms of report leave the same total for
    // the adapter to read.
    TotalRejeicao = QString::number(rejeicoes.size());
    if (TipoResposta == 0)
        return rejeicoes.join(delimitador);
    // The delimiter plays no part in the JSON form.
    return Json::Array({rejeicoes.begin(), rejeicoes.end()}).Text();
}

void TKitValidadorLocal::ShowHtml(const QString& relatorio)
{
    QString lista;
    // A report that starts with "[" is parsed as the JSON form, one paragraph for each item. Any
    // other text becomes a single paragraph, with its delimiters left in it.
    const Json rejeicoes = relatorio.startsWith('[') ? Json::Parse(relatorio) : Json::Array({relatorio});
    // Rejections can quote the document, so they are escaped to appear as text and not as markup
    // of the page.
    for (const Json& rejeicao : rejeicoes.Items())
        lista += MontarTag("p", XmlEscape(rejeicao.AsString()));
    if (lista.isEmpty())
        lista = MontarTag("p", "Nenhuma rejeição encontrada.");

    // The template's first "%s" receives the whole list of paragraphs; a template without one
    // would show no report.
    const QString modelo = TemplateHtml.isEmpty()
                               ? "<!DOCTYPE html><meta charset=\"utf-8\"><title>Auditoria do XML</title>%s"
                               : TKitGovUtils::LoadFromFile(ExpandirCaminho(TemplateHtml));
    // The extension is replaced by .html so that the desktop opens the page as HTML.
    const QString pagina = ChangeFileExt(TempFolder() + TKitGovUtils::GetLogFileName("auditoria", {}), ".html");
    TKitGovUtils::SaveToFileUtf8(Preencher(modelo, {lista}), pagina);
    Desktop::Current->Open(pagina);
}

// Loading and saving share this list of keys, and the mode inside `ini` decides the direction, so
// a key cannot be read under one name and written under another. A key added here must also be
// copied back in TKitValidadorClientX::LoadConfig.
void TKitValidadorLocal::Chaves(const TKitIni& ini)
{
    ini.Opcional("DiretorioEsquemas", DiretorioEsquemas);
    ini.Opcional("TemplateHtml", TemplateHtml);
    ini.Chave("HeightHtml", HeigthHtml, HeigthHtml);
    ini.Chave("WidthHtml", WidthHtml, WidthHtml);
}

void TKitValidadorLocal::LoadConfig(const QString& arquivo)
{
    TIniFile ini(arquivo);
    Chaves({ini, TKitIni::Ler, "AUDITOR"});
}

void TKitValidadorLocal::SaveConfig(const QString& arquivo)
{
    TIniFile ini(arquivo);
    Chaves({ini, TKitIni::Gravar, "AUDITOR"});
    // Saved last, once Chaves has put every key in place.
    ini.Save();
}

void TKitValidadorLocal::DownloadRegras()
{
    Unavailable("regras de negócio do auditor");
}

} // namespace

TKitValidadorClientX::~TKitValidadorClientX()
{
    LiberarValidadorClient();
}

QString TKitValidadorClientX::Servidor()
{
    // The default is stored in the field, so a later change of the setting has no effect on this
    // object.
    if (servidor.isEmpty())
        servidor = "http://" + Setting("Kit", "ServidorValidador", "localhost") + ":8181/validadorgui/validar";
    return servidor;
}

void TKitValidadorClientX::CriarValidadorClient()
{
    const std::lock_guard trava(travaDoValidador);
    validador = std::make_unique<TKitValidadorLocal>();
}

void TKitValidadorClientX::LiberarValidadorClient()
{
    const std::lock_guard trava(travaDoValidador);
    validador.reset();
}

// Makes the validator if there is none and pushes the settings in. The reference is good until
// LiberarValidadorClient frees the validator.
IKitValidadorClientX& TKitValidadorClientX::ObterValidadorClient()
{
    if (!validador)
        CriarValidadorClient();
    IKitValidadorClientX& v = *validador;
    v.Senha = Senha;
    v.Login = Login;
    v.Servidor = servidor;
    v.ExibirRegrasValidacao = ExibirRegrasValidacao;
    v.AtualizarRegrasAutomaticamente = AtualizarRegrasAutomaticamente;
    v.TimeOut = Timeout;
    v.CodigoProduto = CodigoProduto;
    // The numbers of the two sides differ: esProducao is 0 in the enumeration but 1 for the
    // validator, so a plain cast would be wrong.
    v.Estagio = Estagio == esTeste ? 2 : 1;
    v.TemplateHtml = TemplateHtml;
    v.HeigthHtml = HeigthHtml;
    v.WidthHtml = WidthHtml;
    v.HtmlBaseUrl = HtmlBaseUrl;
    v.TipoResposta = TipoResposta == trJSON ? 1 : 0;
    // The total goes the other way, from validator to adapter. A new validator has an empty one,
    // which must not wipe out what the adapter holds.
    if (!v.TotalRejeicao.isEmpty())
        TotalRejeicao = v.TotalRejeicao;
    v.LinguagemResposta = LinguagemResposta;
    v.ModoOperacao = ModoOperacao == moCliente ? 1 : 0;
    v.DiretorioRegras = DiretorioRegras;
    v.DiretorioEsquemas = DiretorioEsquemas;
    v.DiretorioTemplates = DiretorioTemplates;
    v.DiretorioLogErro = DiretorioLogErro;
    return v;
}

QString TKitValidadorClientX::ValidarXml(const QString& xml, const QString& delimitador)
{
    // This call also guarantees that `validador` is set for the next statement. If validation
    // raises, the total is not updated.
    const QString relatorio = ObterValidadorClient().ValidarXml(xml, delimitador);
    // The validator counts every report it gives, so the count of this one is read at once rather than at the
    // next call.
    TotalRejeicao = validador->TotalRejeicao;
    return relatorio;
}

void TKitValidadorClientX::ShowHtml(const QString& relatorio)
{
    ObterValidadorClient().ShowHtml(relatorio);
}

void TKitValidadorClientX::LoadConfig(const QString& arquivo)
{
    // These four are the settings that Chaves handles. Without the copy, the next call would push
    // the adapter's old values over those just loaded.
    IKitValidadorClientX& v = ObterValidadorClient();
    v.LoadConfig(arquivo);
    // What the file holds stays in force at the next push.
    DiretorioEsquemas = v.DiretorioEsquemas;
    TemplateHtml = v.TemplateHtml;
    HeigthHtml = v.HeigthHtml;
    WidthHtml = v.WidthHtml;
}

void TKitValidadorClientX::SaveConfig(const QString& arquivo)
{
    // The push comes first, so the file receives the adapter's present values.
    ObterValidadorClient().SaveConfig(arquivo);
}

void TKitValidadorClientX::DownloadRegras()
{
    ObterValidadorClient().DownloadRegras();
}
