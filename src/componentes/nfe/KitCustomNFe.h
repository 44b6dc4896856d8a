// The frame of the NF-e component: its settings, the file "nfeConfig.ini" that holds them, and the DANFE.
#pragma once

#include "componentes/kit/KitComponente.h"
#include "componentes/nfe/NFeInterface.h"

class TKitIni;
class TKitNFeDanfe;
class TKitValidadorClientX;

class TKitCustomNFe : public TKitComponente {
public:
    explicit TKitCustomNFe(TComponent* owner = nullptr);
    ~TKitCustomNFe() override;

    static constexpr char Versao[] = "13.1.88.6556";

    TVersaoManual VersaoManual = vm60;
    TModoOperacao ModoOperacao = moNormal;
    /// The technical responsible's security code and its identifier.
    QString IdCSRT;
    QString CSRT;
    TDanfeSettings DanfeSettings;
    bool DanfeSimplificado = false;
    bool AnexarDanfePDF = true;
    QString SectionINI = "NFE";
    TKitValidadorClientX* ComponenteAuditor = nullptr;

    /// These two end in the sub-folder of the manual version, such as "vm60".
    QString DiretorioTemplates() const;
    QString DiretorioEsquemas() const;
    void SetDiretorioTemplates(const QString& pasta) { diretorioTemplates = pasta; }
    void SetDiretorioEsquemas(const QString& pasta) { diretorioEsquemas = pasta; }

    /// A file, its folder, or nothing for the file in the installation's folder.
    void LoadConfig(const QString& arquivo = {});
    void LoadConfig(TIniFile& ini);
    /// With no name, to the file that was loaded or saved last.
    void SaveConfig(const QString& arquivo = {});
    void SaveConfig(TIniFile& ini);
    virtual void CheckConfig();

    /// Of a state; the national environment has none.
    int ObterCodigoUF(const QString& sigla) const;
    QString LoadTemplate(const QString& nome) const { return Templates().LoadTemplate(nome); }
    void ValidarVersaoEsquema(const QString& nome) const;
    /// Against the schema that "Mapping.txt" names for the command.
    void ValidarEsquemaXml(const QString& xml, const QString& comando);

    // The DANFE of authorised notes, and the prints of their cancellation and summary. A batch is a text or the name
    // of its file; an empty model is the one of the settings. The batch number is not used.
    void ImprimirDanfe(const QString& numLote, const QString& loteNotas, const QString& arquivoModelo,
                       const QString& impressora = {});
    void VisualizarDanfe(const QString& numLote, const QString& loteNotas, const QString& arquivoModelo = {});
    /// There is no report designer here: this raises.
    void EditarModeloDanfe(const QString& numLote, const QString& loteNotas, const QString& arquivoModelo = {});
    /// Format 1 is PDF. Without a file name, the user is asked for one; a note of another issuer has no logo.
    void ExportarDanfe(const QString& numLote, const QString& loteNotas, const QString& arquivoModelo, int formato,
                       const QString& exportarParaArquivo, bool cnpjDeTerceiro = false);
    /// Of notes not yet authorised, marked as such.
    void PreverDanfe(const QString& loteNotas, const QString& arquivoModelo = {});
    void ExportarPreverDanfe(const QString& loteNotas, const QString& arquivoModelo = {},
                             const QString& localNomeArquivo = {});
    /// Every XML file of the folder and its sub-folders, to the printer or as PDF files in another folder. A file
    /// that fails is logged, and the others go on.
    void ImprimirDanfeXmlDiretorio(const QString& diretorioXml, const QString& arquivoModelo = {},
                                   const QString& exportarArquivoPara = {}, const QString& impressora = {});
    void VisualizarEPEC(const QString& loteNotas, const QString& protEPEC, const QString& dataHoraEPEC,
                        const QString& arquivoModelo = {});
    /// The print settings for a batch, decided by the kind of document it is.
    void PreparaImpressao(const QString& loteNotas, const QString& arquivoModelo, bool cnpjDeTerceiro);
    /// The lines "name=value" that the DANFE component gets.
    QStringList PrintSettings;
    TKitNFeDanfe& Danfe();

protected:
    [[noreturn]] void Falhar(Falha falha, const QString& mensagem) const override;
    /// Every key of the settings file.
    virtual void Configuracoes(const TKitIni& ini);

    TKitNFeTemplates Templates() const;
    /// The web services under the settings of this moment. Raises when the server list is missing.
    TKitNFEInterface GetInterfaceSefaz();
    QString ObterArquivoXsd(const QString& comando) const;

    void MontarParametrosImpressao(bool cnpjDeTerceiro);
    /// The model as configured, else in the templates' "Danfe" folder, else the default there; "" for no model.
    virtual QString LocalizarModeloRTM(const QString& titulo, const QString& modelo, const QString& padrao) const;
    void AplicarModeloDanfe(const QString& modelo, const QString& xml);
    QString ObterXmlOuCaminho(const QString& texto) const;
    void DefinirParametro(const QString& nome, const QString& valor);
    /// A note and its cancellation event must have the same key.
    void MontarXmlNotaCancelada(const QString& xml) const;
    /// An EPEC DANFE needs the event's protocol and time, and the note.
    void ValidarParametrosEPEC(const QString& protocolo, const QString& dataHora, const QString& xml) const;
    /// The DANFE component, ready to print, preview or export the DANFE of a note sent in EPEC.
    TKitNFeDanfe& PrepararEPEC(const QString& loteNotas, const QString& protEPEC, const QString& dataHoraEPEC,
                               const QString& arquivoModelo);
    /// The settings to the DANFE component, and the XML.
    TKitNFeDanfe& EntregarAoDanfe(const QString& xml);

private:
    void SecaoPadrao();
    void ChavesDePastas(const TKitIni& ini);
    void ChavesDeCertificado(const TKitIni& ini);
    void ChavesDoDanfe(const TKitIni& ini);

    QString diretorioTemplates;
    QString diretorioEsquemas;
    /// Empty for the default file; nothing after a caller's own INI was used.
    std::optional<QString> arquivoConfig = QString();
    std::unique_ptr<TKitNFeDanfe> danfe;
};
