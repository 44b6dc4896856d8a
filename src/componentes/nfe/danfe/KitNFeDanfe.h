// The DANFE component: it prints, previews and exports the DANFE of NF-e, and the prints of their correction letters,
// cancellations and summaries, from an XML and a parameter text of lines "name=value".
#pragma once

#include "componentes/kit/KitGovX.h"
#include "componentes/nfe/danfe/KitNFeDanfeDados.h"

/// The report data of a print other than the DANFE: one set named "Dados", filled from an event or summary XML.
class TKitDadosImpressao {
public:
    explicit TKitDadosImpressao(const QStringList& campos);
    virtual ~TKitDadosImpressao() = default;

    QString Xml; ///< the text, or the name of a file that holds it
    QString LineDelimiter;
    QString DiretorioLogErro;
    TKitReportDataSet Dados{"Dados"};

    virtual void PopulaDataSet();

protected:
    /// The text of Xml, or of the file that it names.
    QString Texto() const;
    virtual void CarregarDados() = 0;
};

class TKitCCeDadosImpressao : public TKitDadosImpressao {
public:
    TKitCCeDadosImpressao();

protected:
    void CarregarDados() override;
};

class TKitCancDadosImpressao : public TKitDadosImpressao {
public:
    TKitCancDadosImpressao();

protected:
    void CarregarDados() override;
};

class TKitResumoDadosImpressao : public TKitDadosImpressao {
public:
    TKitResumoDadosImpressao();
    /// Its rows are its own.
    void PopulaDataSet() override;

protected:
    void CarregarDados() override;
};

class TKitNFeDanfe {
public:
    TKitNFeDanfe();
    ~TKitNFeDanfe();

    TVersaoManual Versao() const { return versao; }
    /// A new data object, with the sentences of contingency and test environment of its own.
    void SetVersao(TVersaoManual versao);
    TKitNFeDanfeDados& Dados() { return *dados; }
    TKitCCeDadosImpressao& DadosCCe() { return dadosCCe; }
    TKitCancDadosImpressao& DadosCanc() { return dadosCanc; }
    TKitResumoDadosImpressao& DadosResumo() { return dadosResumo; }

    QString XML() const { return gov.GetPrintSettings().Xml; }
    void SetXML(const QString& xml) { gov.GetPrintSettings().Xml = xml; }
    QString Params() const { return gov.GetPrintSettings().Params; }
    void SetParams(const QString& params) { gov.GetPrintSettings().Params = params; }
    /// What the renderer was last given.
    const IPrintSettings& PrintSettings() const { return gov.GetPrintSettings(); }
    QString DiretorioLogErro;

    void Imprimir();
    void Visualizar();
    void Exportar();
    /// There is no report designer here: this raises, after the parameters are checked.
    void Editar();

    /// Configures the data objects and the renderer from the parameter text, and checks the model file.
    void AplicarParametros();
    /// The JSON of the report data of the kind of document that the XML is.
    QString PrepararDadosImpressao();

private:
    template <class Render>
    void Executar(Render render);
    void LimparDadosImpressao();
    QString ObterArquivoModelo();
    QString TextoXml() const;
    bool EhCCe();
    bool EhCancelamento();
    bool EhResumo();

    mutable TKitGovX gov;
    TVersaoManual versao = vm60;
    std::unique_ptr<TKitNFeDanfeDados> dados;
    TKitCCeDadosImpressao dadosCCe;
    TKitCancDadosImpressao dadosCanc;
    TKitResumoDadosImpressao dadosResumo;
    QString modeloRetrato;
    QString modeloPaisagem;
};
