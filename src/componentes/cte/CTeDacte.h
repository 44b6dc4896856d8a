// The DACTE's report data: each CT-e of an XML loaded into the schema data sets of the "DACTE" mapping section, its
// modal into the modal's own, and the sets that the models print computed from them (documents of origin, cargo
// quantities, components), all handed to the renderer as its JSON, which prints, previews or exports the model.
#pragma once

#include "componentes/cte/CTeTypes.h"
#include "componentes/cte/CTeXsd.h"
#include "componentes/kit/KitGovX.h"

#include <memory>

class TKitRelatorioXsd;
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

class TKitCTeDacte {
public:
    /// The renderer and its print settings are the component's.
    explicit TKitCTeDacte(TKitGovX& gov);
    virtual ~TKitCTeDacte();

    TVersaoManualCTe VersaoManual() const { return versaoManual; }
    /// New report data, with the default phrases.
    void SetVersaoManual(TVersaoManualCTe versao);
    TKitXsdCTeDados& Dados() const { return *dados; }

    QString XML() const { return gov.GetPrintSettings().Xml; }
    void SetXML(const QString& xml);
    QString Params() const { return gov.GetPrintSettings().Params; }
    void SetParams(const QString& params) { gov.GetPrintSettings().Params = params; }
    const IPrintSettings& PrintSettings() const { return gov.GetPrintSettings(); }
    QString DiretorioLogErro;

    void Imprimir();
    void Visualizar();
    void Exportar();
    /// There is no report designer here: it raises, once the data are prepared.
    void Editar();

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
    template <class Render>
    void Executar(Render render);
    void Preparar();
    void CarregarDados();
    void QuebrarLinhas();
    /// Frees the data sets of the request.
    void Liberar();
    /// The name of the document data set: "cteSimpProc" or "cteProc".
    QString NomeDocumento() const { return simplificado ? "cteSimpProc" : "cteProc"; }
    [[noreturn]] void FalharRelatorio(const QString& mensagem) const;

    TKitGovX& gov;
    TVersaoManualCTe versaoManual = vm300;
    std::unique_ptr<TKitXsdCTeDados> dados;
    /// Alive during one request.
    std::unique_ptr<TKitRelatorioXsd> relatorio;
    QStringList documentosSemProtocolo;
    QString modeloRetrato, modeloPaisagem, modeloRetratoSimplificado, modeloPaisagemSimplificado;
    QString lineDelimiter;
    bool debugMode = false;
    bool simplificado = false;
};

} // namespace cte
