// What every event and distribution query needs: signing, the schema check, the post with its logs, and the
// recipient's document.
#pragma once

#include "componentes/nfe/NFeTemplates.h"

class TKitComponente;

class TKitEventos {
public:
    /// The component lends its certificate, its server list, its logs and its e-mail settings.
    explicit TKitEventos(TKitComponente& componente) : componente(componente) {}

    QString CNPJ;
    QString UF;
    /// The section of the server list.
    QString UFWS;
    QString VersaoProduto;
    TAmbienteKind Ambiente = akHomologacao;
    TVersaoManual VersaoManual = vm60;
    TModoOperacao ModoOperacao = moNormal;
    bool ValidarEsquemaAntesEnvio = false;
    QString DiretorioTemplates;
    QString DiretorioEsquemas;
    QString DiretorioLog;
    QString DiretorioLogErro;
    QString DiretorioXmlDestinatario;

    void ConfigurarWsNacional() { UF = UFWS = "AN"; }

    /// A request as it went out, and the answer.
    struct Troca {
        QString pedido;
        QString resposta;
        /// The names of their logs in the log folder.
        QString logPedido;
        QString logResposta;
    };

    struct Logs {
        QString pedido = "env-lot";
        QString resposta = "rec";
        QString id;
    };

    static QString GerarIdEvento(const QString& tpEvento, const QString& chave, int sequencia);
    QString ObterIdEvento(const QString& xml) const;

    /// Each infEvento of the text, signed in an evento element of its own.
    QString AssinarEventos(const QString& xml) const;
    /// In thousands of characters.
    void ValidarTamanhoLote(const QString& xml, int limite) const;
    void ValidarEsquemaPorComando(const QString& xml, const QString& comando) const;
    /// The certificate, the presence of a signature, then the schema.
    void ValidarXmlEvento(const QString& xml, const QString& comando) const;

    /// The envEvento of a template around signed events.
    QString MontarLote(const QString& modelo, const QString& idLote, const QString& eventosAssinados) const;
    /// Logs a batch, posts it to the event reception and logs the reply, taken out of its envelope unless told not to.
    Troca EnviarRecepcaoEvento(const QString& lote, const Logs& logs, bool desenvelopar = true) const;
    /// MontarLote, ValidarXmlEvento and EnviarRecepcaoEvento.
    Troca EnviarEventoComLog(const QString& idLote, const QString& modelo, const QString& eventosAssinados,
                             const QString& comando, const Logs& logs) const;
    Troca EnviarCancelamentoPorEvento(const QString& idLote, const QString& chave, const QString& eventoAssinado) const;

    QString EnviarConsultaDFe(const QString& pedido) const;
    QString EnviarConsultaEvento(const QString& pedido) const;
    QString EnviarDownloadNFe(const QString& pedido) const;

    /// The procEventoNFe of two logs (full names, names in the log folder, or texts), saved when a name is given.
    QString GerarDocumentoDestinatario(const QString& idEvento, const QString& logPedido, const QString& logResposta,
                                       const QString& salvarComo, const QString& modelo = "eventoxml_dest.xml") const;
    /// The same for a manifestation, which must be of that type and have been registered. The Id is without "ID".
    QString GerarXmlManifestacaoDestinatario(const QString& tpEvento, const QString& id, const QString& logPedido,
                                             const QString& logResposta, const QString& salvarComo) const;

protected:
    TKitNFeTemplates Templates() const { return {VersaoManual, UF, DiretorioTemplates, DiretorioLogErro}; }
    QString LoadLog(const QString& log) const;

    TKitComponente& componente;

private:
    struct Servico;

    QString Endereco(const QString& chave) const;
    Troca Postar(const Servico& servico, const QString& pedido, const Logs& logs) const;
    QString Consultar(const Servico& servico, const QString& pedido, const QString& comando, const Logs& logs) const;
};
