// The frame of the NF-e component: its settings, the file "nfeConfig.ini" that holds them, and the DANFE.
#pragma once

#include "componentes/kit/KitComponente.h"
#include "componentes/nfe/NFeInterface.h"

class TKitIni;
class TKitValidadorClientX;

class TKitCustomNFe : public TKitComponente {
public:
    using TKitComponente::TKitComponente;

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

    /// A file, its folder, or nothing for the file beside the program.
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

    /// Format 1 is PDF.
    void ExportarDanfe(const QString& numLote, const QString& loteNotas, const QString& arquivoModelo, int formato,
                       const QString& exportarParaArquivo, bool cnpjDeTerceiro = false);

protected:
    [[noreturn]] void Falhar(Falha falha, const QString& mensagem) const override;
    /// Every key of the settings file.
    virtual void Configuracoes(const TKitIni& ini);

    TKitNFeTemplates Templates() const;
    /// The web services under the settings of this moment. Raises when the server list is missing.
    TKitNFEInterface GetInterfaceSefaz();
    QString ObterArquivoXsd(const QString& comando) const;

private:
    void ChavesDePastas(const TKitIni& ini);
    void ChavesDeCertificado(const TKitIni& ini);
    void ChavesDoDanfe(const TKitIni& ini);

    QString diretorioTemplates;
    QString diretorioEsquemas;
    /// Empty for the default file; nothing after a caller's own INI was used.
    std::optional<QString> arquivoConfig = QString();
};
