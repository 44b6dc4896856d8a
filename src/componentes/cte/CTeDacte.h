// The DACTE's report data: each CT-e of an XML loaded into the schema data sets of the "DACTE" mapping section, its
// modal into the modal's own, and the sets that the models print computed from them (documents of origin, cargo
// quantities, components), all handed to the renderer as its JSON, which prints, previews or exports the model.
#pragma once

#include "componentes/cte/CTeTypes.h"
#include "componentes/cte/CTeXsd.h"
#include "componentes/kit/KitImpressaoXsd.h"

#include <memory>

class TKitReportDataSet;

namespace cte {

/// The report data: the processed CT-e's data sets, with the phrases, the QR code and the cancelled stamp that its
/// document records take as they are inserted.
class TKitXsdCTeDados : public TKitXSDDatasetCTe {
public:
    using TKitXSDDatasetCTe::TKitXSDDatasetCTe;

    QString FraseContingencia;
    QString FraseHomologacao;
    QString QrCodCTe;
    bool ImprimirTarjaCancelada = false;
};

class TKitCTeDacte : public TKitImpressaoXsd {
public:
    explicit TKitCTeDacte(TKitGovX& gov);
    ~TKitCTeDacte() override;

    TVersaoManualCTe VersaoManual() const { return versaoManual; }
    /// New report data, with the default phrases.
    void SetVersaoManual(TVersaoManualCTe versao);
    TKitXsdCTeDados& Dados() const { return *dados; }

    void SetXML(const QString& xml);
    QString DiretorioLogErro;

    /// The model for the current XML: landscape when its tpImp is 2.
    virtual QString ModeloRelatorio() const;
    /// The CT-e of a send batch in contingency as a `cteProc` (or `cteSimpProc`) to print; an event as one too.
    virtual QString XmlContingenciaParaImpressao(const QString& xml) const;

protected:
    virtual void PrepararDataSet(TKitXsdClientDataSet& dataSet);
    virtual void AntesGravarDocumento(TDataSet& dataSet);
    virtual void ValidarConfiguracao();
    /// The rows of `conjunto` past the first `n` of each CT-e go to `conjunto` + "Continuacao".
    virtual void CriarContinuacao(TKitReportDataSet& conjunto, int n);
    virtual void CriarDocumentosOriginarios(int n);
    virtual void CriarDocumentosOriginariosSimplificado(int n);
    virtual void CarregarModais();
    virtual void CarregarModaisSimplificado();
    virtual void CalcularCodigoBarrasAdicional();
    virtual void CalcularInfQ();
    virtual void ContarComponentes();

private:
    /// A failure of the request other than the engine's own is raised as a CT-e error.
    void Executar(const std::function<void()>& render) override;
    void Preparar() override;
    void CarregarDados() override;
    void RenovarDados() override { SetVersaoManual(versaoManual); }
    void QuebrarLinhas();
    /// Each CT-e's `Observacoes`: its observation, then a line "xCampo: xTexto" for each of the taxpayer's
    /// observations (the vehicle's plate, the drivers), all printed in the one observations box.
    void JuntarObservacoes();
    /// The name of the document data set: "cteSimpProc" or "cteProc".
    QString NomeDocumento() const { return simplificado ? "cteSimpProc" : "cteProc"; }
    [[noreturn]] void FalharRelatorio(const QString& mensagem) const;

    TVersaoManualCTe versaoManual = vm300;
    std::unique_ptr<TKitXsdCTeDados> dados;
    QString modeloRetratoSimplificado, modeloPaisagemSimplificado;
    bool simplificado = false;
};

} // namespace cte
