// The auditor of documents. It checks them against the published schemas; it knows none of the business rules.
#pragma once

#include "platform/core/Component.h"

class TKitIni;

class TKitValidadorClientX : public TComponent {
public:
    using TComponent::TComponent;

    enum TEstagio { esProducao, esTeste };
    enum TResposta { trTexto, trJSON };
    enum TLinguagem { tlHtml, tlJavaScript };
    enum TModoOperacao { moLocal, moCliente };

    TModoOperacao ModoOperacao = moLocal;
    TResposta TipoResposta = trTexto;
    QString DiretorioEsquemas;
    QString TotalRejeicao;
    /// The page that ShowHtml fills: a file in which "%s" stands for the report.
    QString TemplateHtml;
    int HeigthHtml = 0;
    int WidthHtml = 0;

    // The settings of the on-line service and of its rules, which are stored and not used.
    QString Servidor;
    QString Login;
    QString Senha;
    QString HtmlBaseUrl;
    QString DiretorioTemplates;
    QString DiretorioRegras;
    QString DiretorioLogErro;
    QString UsuarioProxy;
    QString SenhaProxy;
    QString ServidorProxy;
    int PortaProxy = 0;
    int CodigoProduto = 0;
    int Timeout = 120000;
    bool ExibirRegrasValidacao = false;
    bool AtualizarRegrasAutomaticamente = true;
    TEstagio Estagio = esProducao;
    TLinguagem LinguagemResposta = tlHtml;

    /// One rejection for each fault: parted by the delimiter, or as a JSON array of texts.
    QString ValidarXml(const QString& xml, const QString& delimitador);
    /// Opens a report in the user's browser.
    void ShowHtml(const QString& relatorio);
    void LoadConfig(const QString& arquivo);
    void SaveConfig(const QString& arquivo);
    /// There is no source of rules here: this raises.
    void DownloadRegras();

private:
    void Chaves(const TKitIni& ini);
};
