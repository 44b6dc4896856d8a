// The DAMDFE's report data: each MDF-e of an XML loaded into the schema data sets of the "DAMDFE" mapping section, its
// modal into the modal's own, all handed to the renderer as its JSON, which prints, previews or exports the model.
#pragma once

#include "componentes/kit/KitGovX.h"
#include "componentes/mdfe/MDFeTypes.h"
#include "componentes/mdfe/MDFeXsd.h"

#include <memory>

class TKitRelatorioXsd;

namespace mdfe {

/// The report data: the processed MDF-e's data sets, with the phrases, the QR code and the stamp that its document
/// records take as they are written.
class TKitXsdMDFeDados : public TKitXSDMDFeDataset {
public:
    using TKitXSDMDFeDataset::TKitXSDMDFeDataset;

    QString FraseContingencia;
    QString FraseHomologacao;
    QString QrCodMDFe;
    QString ImprimirComposicaoCarga;
    QString ImprimirUFsPercurso;
    bool ImprimirTarjaCanceladaEncerrada = false;
    /// "CANCELADA" or "ENCERRADA".
    QString FraseCanceladaEncerrada;
};

/// Widens the DAMDFE's large fields, where the data set has them.
void AjustarTamanhoCamposDAMDFE(TKitXsdClientDataSet& dataSet);

class TKitMDFeDamdfe {
public:
    /// The renderer and its print settings are the component's.
    explicit TKitMDFeDamdfe(TKitGovX& gov);
    virtual ~TKitMDFeDamdfe();

    TVersaoManualMDFe VersaoManual() const { return versaoManual; }
    /// New report data.
    void SetVersaoManual(TVersaoManualMDFe versao);
    TKitXsdMDFeDados& Dados() const { return *dados; }

    QString XML() const { return gov.GetPrintSettings().Xml; }
    void SetXML(const QString& xml) { gov.GetPrintSettings().Xml = xml; }
    QString Params() const { return gov.GetPrintSettings().Params; }
    void SetParams(const QString& params) { gov.GetPrintSettings().Params = params; }

    void Imprimir();
    void Visualizar();
    void Exportar();
    /// There is no report designer here: it raises, once the data are prepared.
    void Editar();

    /// The landscape model when "ModeloImpressao" says "PAISAGEM", else the portrait one.
    virtual QString ModeloRelatorio() const;

protected:
    virtual void PrepararDataSet(TKitXsdClientDataSet& dataSet);
    virtual void AntesGravarDocumento(TDataSet& registro);
    virtual void ValidarConfiguracao();
    virtual void CarregarModais();

private:
    template <class Render>
    void Executar(Render render);
    /// An XML whose root is not mdfeProc prints its first MDF-e as one.
    void NormalizarXml();
    void Preparar();
    void CarregarDados();
    void QuebrarLinhas();
    void Liberar();

    TKitGovX& gov;
    std::unique_ptr<TKitXsdMDFeDados> dados;
    std::unique_ptr<TKitRelatorioXsd> relatorio;
    QStringList documentosSemProtocolo;
    TVersaoManualMDFe versaoManual = vm30a;
    QString modeloImpressao;
    QString modeloPaisagem;
    QString modeloRetrato;
    QString arquivoRtm;
    QString lineDelimiter;
    bool debugMode = false;
};

} // namespace mdfe
