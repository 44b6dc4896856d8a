// The DAMDFE's report data: each MDF-e of an XML loaded into the schema data sets of the "DAMDFE" mapping section, its
// modal into the modal's own, all handed to the renderer as its JSON, which prints, previews or exports the model.
#pragma once

#include "componentes/kit/KitImpressaoXsd.h"
#include "componentes/mdfe/MDFeTypes.h"
#include "componentes/mdfe/MDFeXsd.h"

#include <memory>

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

class TKitMDFeDamdfe : public TKitImpressaoXsd {
public:
    explicit TKitMDFeDamdfe(TKitGovX& gov);
    ~TKitMDFeDamdfe() override;

    TVersaoManualMDFe VersaoManual() const { return versaoManual; }
    /// New report data.
    void SetVersaoManual(TVersaoManualMDFe versao);
    TKitXsdMDFeDados& Dados() const { return *dados; }

    void SetXML(const QString& xml) { gov.GetPrintSettings().Xml = xml; }

    /// The landscape model when "ModeloImpressao" says "PAISAGEM", else the portrait one.
    virtual QString ModeloRelatorio() const;

protected:
    virtual void PrepararDataSet(TKitXsdClientDataSet& dataSet);
    virtual void AntesGravarDocumento(TDataSet& registro);
    virtual void ValidarConfiguracao();
    virtual void CarregarModais();

private:
    /// An XML whose root is not mdfeProc prints its first MDF-e as one, before the request.
    void Executar(const std::function<void()>& render) override;
    void NormalizarXml();
    void Preparar() override;
    void CarregarDados() override;
    void RenovarDados() override { SetVersaoManual(versaoManual); }
    /// Breaks the lines of the remarks of the manifest just read.
    void QuebrarLinhas();

    std::unique_ptr<TKitXsdMDFeDados> dados;
    TVersaoManualMDFe versaoManual = vm30a;
    QString modeloImpressao;
    QString arquivoRtm;
};

} // namespace mdfe
