#include "componentes/kit/KitValidadorClient.h"

#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitIni.h"
#include "componentes/kit/KitTexto.h"
#include "platform/core/Desktop.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "platform/net/Json.h"
#include "platform/xml/Xml.h"

QString TKitValidadorClientX::ValidarXml(const QString& xml, const QString& delimitador)
{
    if (ModoOperacao == moCliente)
        Unavailable("auditoria on-line das regras de negócio");

    TKitGovUtils utils;
    QStringList rejeicoes;
    try {
        utils.ValidateSchemaByDirectory(TextoOuArquivo(xml), DiretorioEsquemas);
    } catch (const EXmlError&) {
        for (const QString& erro : SplitLines(utils.ValidatorErrors))
            rejeicoes << "Rejeição: Falha no Schema XML - " + erro;
    }
    TotalRejeicao = QString::number(rejeicoes.size());
    if (TipoResposta == trTexto)
        return rejeicoes.join(delimitador);
    return Json::Array({rejeicoes.begin(), rejeicoes.end()}).Text();
}

void TKitValidadorClientX::ShowHtml(const QString& relatorio)
{
    QString lista;
    const Json rejeicoes = relatorio.startsWith('[') ? Json::Parse(relatorio) : Json::Array({relatorio});
    for (const Json& rejeicao : rejeicoes.Items())
        lista += MontarTag("p", XmlEscape(rejeicao.AsString()));
    if (lista.isEmpty())
        lista = MontarTag("p", "Nenhuma rejeição encontrada.");

    const QString modelo = TemplateHtml.isEmpty()
                               ? "<!DOCTYPE html><meta charset=\"utf-8\"><title>Auditoria do XML</title>%s"
                               : TKitGovUtils::LoadFromFile(ExpandirCaminho(TemplateHtml));
    const QString pagina = ChangeFileExt(TempFolder() + TKitGovUtils::GetLogFileName("auditoria", {}), ".html");
    TKitGovUtils::SaveToFileUtf8(Preencher(modelo, {lista}), pagina);
    Desktop::Current->Open(pagina);
}

void TKitValidadorClientX::Chaves(const TKitIni& ini)
{
    ini.Opcional("DiretorioEsquemas", DiretorioEsquemas);
    ini.Opcional("TemplateHtml", TemplateHtml);
    ini.Chave("HeightHtml", HeigthHtml, HeigthHtml);
    ini.Chave("WidthHtml", WidthHtml, WidthHtml);
}

void TKitValidadorClientX::LoadConfig(const QString& arquivo)
{
    TIniFile ini(arquivo);
    Chaves({ini, TKitIni::Ler, "AUDITOR"});
}

void TKitValidadorClientX::SaveConfig(const QString& arquivo)
{
    TIniFile ini(arquivo);
    Chaves({ini, TKitIni::Gravar, "AUDITOR"});
    ini.Save();
}

void TKitValidadorClientX::DownloadRegras()
{
    Unavailable("regras de negócio do auditor");
}
