// What the NF-e, CT-e and MDF-e components have in common: the issuer, its certificate, the way to the tax
// authority's servers, and the logs.
#pragma once

#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitGovX.h"
#include "platform/core/Component.h"
#include "platform/core/IniFile.h"

class TKitComponente : public TComponent {
public:
    using TComponent::TComponent;

    /// Or a CPF of 11 digits.
    QString CNPJ;
    TAmbienteKind Ambiente = akHomologacao;

    TCertificadoKind TipoCertificado = ckFile;
    QString CaminhoCertificado;
    QString SenhaCertificado;
    QString PinCode;

    QString Proxy;
    QString Usuario; ///< of the proxy
    QString Senha;   ///< of the proxy
    int TimeOut = 0; ///< milliseconds
    bool IgnoreInvalidCertificates = false;
    /// These two are kept for the settings file. The address of a service decides whether its connection is secure.
    bool ConexaoSegura = false;
    QString HttpLibs;

    bool AtualizarArquivoServidores = true;
    bool ValidarEsquemaAntesEnvio = false;
    bool SalvarLogsEmDisco = true;
    QString CaracteresRemoverAcentos = AcentosPadrao;
    TKitEmailSettings EmailSettings;
    /// The errors of the last schema check that failed.
    QStringList ErrosValidador;

    /// Kind, id and full name of each log file written.
    Event<const QString&, const QString&, const QString&> OnLog;
    /// Kind, id, file name and text of each log, written or not.
    Event<const QString&, const QString&, const QString&, const QString&> OnLogContent;
    Event<QString&> OnCheckCertificate;

    const QString& UF() const { return uf; }
    /// Each engine refuses a state in its own words.
    virtual void SetUF(const QString& sigla);

    // Paths are stored as they are set. They are read back absolute, folders with their final separator.
    QString ArquivoServidoresHom() const;
    QString ArquivoServidoresProd() const;
    virtual QString DiretorioLog() const;
    virtual QString DiretorioLogErro() const;
    QString DiretorioTemporario() const;
    void SetArquivoServidoresHom(const QString& arquivo) { arquivoServidoresHom = arquivo; }
    void SetArquivoServidoresProd(const QString& arquivo) { arquivoServidoresProd = arquivo; }
    void SetDiretorioLog(const QString& pasta) { diretorioLog = pasta; }
    virtual void SetDiretorioLogErro(const QString& pasta);
    void SetDiretorioTemporario(const QString& pasta);

    /// When none was set, the subject of the certificate file.
    QString NomeCertificado();
    /// A name given is checked at once: a certificate that does not open is told when it is chosen.
    void SetNomeCertificado(const QString& nome);
    void VerificarCertificado();
    QString GetNomeCertificadoViaCaminho(const QString& caminho, const QString& senha);
    TDateTime GetVencimentoCertificado();
    TDateTime GetValidadeInicialCertificado();
    QStringList ListarCertificados();
    bool RemoverCertificado(const QString& nome);

    /// The services, brought up to date with the settings above.
    TKitGovX& ObterGov();
    TKitGovUtils& ObterUtils();

    /// The server list of the environment.
    QString ArquivoServidores() const;
    TIniFile GetServersIni() const;

    /// Returns the log's file name, which is made from the kind and the id.
    QString SalvarLog(const QString& texto, const QString& tipo, const QString& id, QString nomeArquivo = {});
    /// Raises unless the e-mail settings are complete.
    void ValidarConfiguracaoEmail() const;
    /// Sends a message of that subject to the recipient of the e-mail settings once `checar` passes, leaving the
    /// settings as they were; "Erro ao testar configurações de email: " and the error's text, or "" when it went.
    QString TestarEmail(const std::function<void()>& checar, const QString& assunto);

    static constexpr char AcentosPadrao[] = "áéíóúàèìòùâêîôûäëïöüãõñçÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÄËÏÖÜÃÕÑÇºª";

protected:
    enum class Falha { Geral, Parametro, Certificado, Log, ArquivoAusente };
    /// Raises the engine's own class for a kind of failure.
    [[noreturn]] virtual void Falhar(Falha falha, const QString& mensagem) const = 0;
    /// The kind of failure of removing a certificate and of reading its expiry; the other certificate operations fail
    /// as the certificate store's.
    virtual Falha FalhaDoCertificadoGuardado() const { return Falha::Certificado; }

    void GuardarUF(const QString& sigla) { uf = sigla; }
    /// A configured folder, or the default one in the installation's folder.
    static QString PastaOuPadrao(const QString& pasta, const QString& padrao);

    struct OrigemDaLista {
        QString caminho; ///< on the host that the setting [Kit] ServidorDeRecursos names
        QString portal;  ///< the address that a genuine list carries
    };
    /// Downloads both server lists again when one is four hours old. A failure leaves them as they were.
    void RenovarListasDeServidores(const OrigemDaLista& producao, const OrigemDaLista& homologacao);

    QString arquivoServidoresHom;
    QString arquivoServidoresProd;
    QString diretorioLog;
    QString nomeCertificado;

private:
    template <class Acao>
    auto ComCertificado(Acao acao, Falha falha = Falha::Certificado);

    QString uf;
    QString diretorioLogErro;
    QString diretorioTemporario;
    TKitGovX gov;
    TKitGovUtils utils;
};
