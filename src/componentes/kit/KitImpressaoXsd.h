// What the schema-driven prints (the DACTE, the DAMDFE) do alike around their report data: a request prepares the
// parameters, loads the data and renders the model, and frees the request's data however it ends; the report tables
// and the model are handed to the renderer, which prints, previews or exports.
#pragma once

#include "componentes/kit/KitGovX.h"

#include <functional>
#include <memory>

class TKitRelatorioXsd;

class TKitImpressaoXsd {
public:
    /// The renderer and its print settings are the component's.
    explicit TKitImpressaoXsd(TKitGovX& gov);
    virtual ~TKitImpressaoXsd();

    QString XML() const { return gov.GetPrintSettings().Xml; }
    QString Params() const { return gov.GetPrintSettings().Params; }
    void SetParams(const QString& params) { gov.GetPrintSettings().Params = params; }
    const IPrintSettings& PrintSettings() const { return gov.GetPrintSettings(); }

    void Imprimir();
    void Visualizar();
    void Exportar();
    /// There is no report designer here: it raises, once the data are prepared.
    void Editar();

protected:
    /// One request: `Preparar`, `CarregarDados` and the render; the request's data are freed however it ends.
    virtual void Executar(const std::function<void()>& render);
    /// The print parameters read and checked.
    virtual void Preparar() = 0;
    /// The report tables of the XML's documents.
    virtual void CarregarDados() = 0;
    /// Fresh report data, for the next request.
    virtual void RenovarDados() = 0;
    /// The report tables and the model for the renderer; the XML's numbers are read with the point as their mark.
    void Publicar(const QString& modelo);

    TKitGovX& gov;
    /// Alive during one request.
    std::unique_ptr<TKitRelatorioXsd> relatorio;
    /// Each document of the XML, cut out without its protocol.
    QStringList documentosSemProtocolo;
    QString modeloRetrato, modeloPaisagem;
    QString lineDelimiter;
    bool debugMode = false;

private:
    void Liberar();
};

/// The supplement `<suplemento ...>...</suplemento>` that follows `inicio` in the XML before the next document
/// `<documento `; empty when there is none.
QString SuplementoSeguinte(const QString& xml, qsizetype inicio, const QString& documento, const QString& suplemento);
/// The trimmed text of the first node that `caminho` selects, empty when there is none or the XML does not name `nome`.
QString TextoDoElemento(const QString& xml, const QString& nome, const QString& caminho);
