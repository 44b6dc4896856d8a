// The frame of the CT-e components: one issuer's settings and folders, its request and reply logs, and the schema
// check of what it sends. The component of the consoles, with its settings file, is TKitCTe.
#pragma once

#include "componentes/cte/CTeTypes.h"
#include "componentes/kit/KitComponente.h"
#include "platform/core/Event.h"
#include "platform/core/StringList.h"

namespace cte {

/// The list behind the certificate's name: setting its whole text tells the component, which checks the name at once.
class TKitCertStringCTe : public TStringList {
public:
    void SetText(const QString& text);
    Event<const QString&> OnSetText;

protected:
    virtual void TextoDefinido(const QString& text) { OnSetText(text); }
};

/// What the local auto-updater is asked to do besides updating the engine's files.
struct TAutoUpdaterCTeOptions {
    bool auCTeReiniciarAplicacao = false;
    bool auCTeNaoAtualizarRTMs = false;
    bool auCTeNaoMostrarProgresso = false;
};

class TKitCustomCTe : public TKitComponente {
public:
    explicit TKitCustomCTe(TComponent* owner = nullptr);
    ~TKitCustomCTe() override;

    static constexpr char Versao[] = "13.1.69.48";
    static constexpr char NamespaceCTe[] = "http://www.portalfiscal.inf.br/cte";

    /// The state: a name of LocalList, else "Valor inválido para Local: %s" and the state stays.
    void SetUF(const QString& sigla) override;
    QString Local() const { return UF(); }
    void SetLocal(const QString& sigla) { SetUF(sigla); }
    /// Lines "acronym=IBGE code".
    TStringList LocalList;
    /// The code of the state in LocalList: "35" for "SP".
    QString GetLocalCode() const;
    /// "1" in production, "2" in homologation.
    QString GetTpAmb() const;

    TVersaoManualCTe VersaoManualCustom = vm300;
    QString VersaoManualStr() const;
    int FormatoExportacao = 0;
    QString SectionINI;
    /// The main section of the settings file; an empty name becomes "CTE", and stays so.
    const QString& Secao()
    {
        if (SectionINI.isEmpty())
            SectionINI = "CTE";
        return SectionINI;
    }

    QString MappingFileName() const { return mappingFileName; }
    void SetMappingFileName(const QString& nome) { mappingFileName = nome; }
    /// An empty name is "MappingCCeCTe.txt" of the schemas' version folder, and so is a name that is not of a file.
    QString MappingFileNameCCe() const { return mappingFileNameCCe; }
    void SetMappingFileNameCCe(const QString& nome);

    // Folders, absolute and with their final separator. Those of the logs and of the service taker's documents are
    // created when they are read.
    QString DiretorioTemplates() const;
    QString DiretorioEsquemas() const;
    QString DiretorioLog() const override;
    QString DiretorioLogErro() const override;
    QString DiretorioXmlTomadorServico() const;
    void SetDiretorioTemplates(const QString& pasta) { diretorioTemplates = pasta; }
    void SetDiretorioEsquemas(const QString& pasta) { diretorioEsquemas = pasta; }
    /// An empty folder keeps the one there is.
    void SetDiretorioLogErro(const QString& pasta) override;
    /// An empty folder is ignored: the one set before stays.
    void SetDiretorioTemporario(const QString& pasta);
    void SetDiretorioXmlTomadorServico(const QString& pasta);
    /// The file of the elements that the signer allows, in the templates' folder.
    QString ArquivoElementosPermitidos() const { return DiretorioTemplates() + "elementospermitidos.bin"; }
    /// The schemas of the manual's version, those of the simplified CT-e in its "SIMP" sub-folder.
    QString GetDiretorioEsquemasVersao(bool simplificado) const;

    TModoOperacao ModoOperacao() const { return modoOperacao; }
    /// Each server list of the standard name becomes the list of that name in its folder; a list named otherwise
    /// stays as it is.
    void SetModoOperacao(TModoOperacao modo);

    /// The certificate's name, checked at once when it is not empty.
    void DefinirNomeCertificado(const QString& nome);
    /// Its text is the certificate's name, through DefinirNomeCertificado.
    TKitCertStringCTe NomeCertificado;
    void CheckCertificate() { VerificarCertificado(); }
    /// With "wininet,sbb" for libraries that were not named.
    TKitGovX& GetGov();
    /// Escaped for XML, with the quote entities mended.
    QString Escape(const QString& texto);

    /// The folder and name of the last request and reply logs; only the name while logs are not saved.
    QString UltimoLogEnvio;
    QString UltimoLogRetorno;
    /// UTF-8 with a byte-order mark, each line ended by CR LF. Without a file name, one is made from the kind and
    /// the id.
    void Log(const QString& aConteudo, const QString& aNome, const QString& aID, const QString& aLogFileName = {});
    /// Tells OnLog, when one is set, of a log written: a descendant may hear of every log here.
    virtual void DoOnLog(const QString& aNome, const QString& aID, const QString& aFileName);
    /// "<time>-<id>-<name>.xml", the time's parts without leading zeros; without an id, "<time>-<name>.xml".
    virtual QString GerarNomeArquivoLog(const QString& aNome, const QString& aID) const;

    /// Against the schemas of the folder, or of the schemas' folder; then the NF-e keys that the CT-e carries. Only
    /// with ValidarEsquemaAntesEnvio; the errors end in ErrosValidador.
    virtual void ValidarXML(const QString& aXml, const QString& aDiretorioEsquemas);
    virtual void ValidarXML(const QString& aXml, const QString& aURI, const QString& aFileNameXSD);
    /// The schema that the mapping file names for a command.
    QString ObterEsquemaComando(const QString& comando, bool simplificado) const;
    void ValidarEsquemaComando(const QString& xml, const QString& comando, bool simplificado = false);

    /// The address of a service in the list of the environment, under the state or the contingency of the mode.
    QString GetWSAddress(const QString& servico);
    /// Takes the settings of another component of the engine: issuer, certificate, servers, folders and switches.
    void CopiarConfiguracao(const TKitCustomCTe& origem);

    /// The template of the store under that key; "Arquivo de template não encontrado: %s" without one.
    virtual QString LoadTemplate(const QString& chave) const;

    /// The settings file that a name stands for: the file beside the program for none; the file itself when it
    /// exists, or when it is new in an existing folder; the "cteConfig.ini" of a folder that exists.
    QString GetINIFilePath(const QString& arquivo) const;

protected:
    [[noreturn]] void Falhar(Falha falha, const QString& mensagem) const override;
    /// The CT-e engine tells a failed removal or expiry in its general class, not as the certificate store's.
    Falha FalhaDoCertificadoGuardado() const override { return Falha::Geral; }
    virtual void PreencherLocais() = 0;

private:
    template <class Validar>
    void Validando(const QString& xml, Validar validar);

    QString mappingFileName;
    QString mappingFileNameCCe;
    QString diretorioTemplates;
    QString diretorioEsquemas;
    QString diretorioXmlTomadorServico;
    TModoOperacao modoOperacao = moNormal;
};

} // namespace cte
