// The auditor of documents. The adapter keeps the settings and hands them, before every call, to the validator that
// does the work; that one checks documents against the published schemas and knows none of the business rules.
#pragma once

#include "platform/core/Component.h"

#include <memory>

class TKitIni;

/// What a validator offers. The settings are the adapter's, pushed in before each call.
class IKitValidadorClientX {
public:
    virtual ~IKitValidadorClientX() = default;

    QString Senha;
    QString Login;
    QString Servidor;
    bool ExibirRegrasValidacao = false;
    bool AtualizarRegrasAutomaticamente = true;
    int TimeOut = 0;
    int CodigoProduto = 0;
    int Estagio = 1;      ///< 2 test, 1 production
    int TipoResposta = 0; ///< 1 JSON, 0 text
    QString TemplateHtml;
    int HeigthHtml = 0;
    int WidthHtml = 0;
    QString HtmlBaseUrl;
    /// The number of faults of the last validation.
    QString TotalRejeicao;
    int LinguagemResposta = 0; ///< 0 HTML, 1 JavaScript
    int ModoOperacao = 0;      ///< 1 client of the on-line service, 0 local
    QString DiretorioRegras;
    QString DiretorioEsquemas;
    QString DiretorioTemplates;
    QString DiretorioLogErro;

    /// One rejection for each fault: parted by the delimiter, or as a JSON array of texts.
    virtual QString ValidarXml(const QString& xml, const QString& delimitador) = 0;
    virtual void LoadConfig(const QString& arquivo) = 0;
    virtual void SaveConfig(const QString& arquivo) = 0;
    virtual void ShowHtml(const QString& relatorio) = 0;
    virtual void DownloadRegras() = 0;
};

class TKitValidadorClientX : public TComponent {
public:
    using TComponent::TComponent;
    ~TKitValidadorClientX() override;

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

    // The settings of the on-line service and of its rules.
    QString Login;
    QString Senha;
    QString HtmlBaseUrl;
    QString DiretorioTemplates;
    QString DiretorioRegras;
    QString DiretorioLogErro;
    // Stored, and handed to no validator.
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

    /// The address of the on-line service. Read while empty, it becomes the default one, on the host that the setting
    /// [Kit] ServidorValidador names.
    QString Servidor();
    void SetServidor(const QString& endereco) { servidor = endereco; }

    QString ValidarXml(const QString& xml, const QString& delimitador);
    /// Opens a report in the user's browser.
    void ShowHtml(const QString& relatorio);
    void LoadConfig(const QString& arquivo);
    void SaveConfig(const QString& arquivo);
    /// There is no source of rules here: this raises.
    void DownloadRegras();

private:
    /// The validator, made on first use, with the settings of this moment.
    IKitValidadorClientX& ObterValidadorClient();
    void CriarValidadorClient();
    void LiberarValidadorClient();

    QString servidor;
    std::unique_ptr<IKitValidadorClientX> validador;
};
