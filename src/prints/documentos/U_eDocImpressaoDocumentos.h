// The papers that go with the selected CT-e of an e-document console: the service contract of a subcontracted trip
// and the payer's declarations, which are document models run one CT-e at a time, and the freight letters and
// fuelling orders, which the console prints itself.
#pragma once

#include "frame/Frame.h"
#include "prints/documentos/ExecucaoModelo.h"

#include <memory>

class Report;

/// What the console that opens the dialog prints itself: true prints, false previews.
class DocumentosTransporte {
public:
    virtual ~DocumentosTransporte() = default;
    virtual void imprimeCartaFrete(bool p_imprimir) = 0;
    virtual void previewAbastecimentoViagem(bool p_imprimir) = 0;
};

/// Reads the CT-e under key 16 of CLAUSULA_IN; its owner is the console, a `DocumentosTransporte`.
class TF_eDocImpressaoDocumentos : public TF_Print_Form5 {
public:
    TF_eDocImpressaoDocumentos();
    ~TF_eDocImpressaoDocumentos() override;

    void FormShow() override;
    void B_VisualizaClick() override;
    void B_ImprimeClick() override;

    TQuery ppQ_Reports{this};

    TCheckBox chkContrato{this, "Contrato Prestação Serviço"};
    TCheckBox chkDeclaracao{this, "Declaração"};
    TCheckBox chkCartaFrete{this, "Carta Frete"};
    TCheckBox chkAbastecimento{this, "Abastecimento Viagem"};

    QString Software;
    QString DiretorioTemp;
    std::unique_ptr<Report> CurrentReport;
    /// The rows processed in the current click.
    int cont = 0;
    /// The merged copies of the office documents of the click, in order.
    QStringList DocOpenOffice;

    /// The statement of the running model of that name, or null.
    TQuery* Consulta(const QString& nome) const { return consultas.Busca(nome); }

private:
    void Arrange();
    void Executa(TControl* sender);
    DocumentosTransporte& Console() const;

    void CriaConsultasModelo(int modelo, bool relatorio);
    void RemoveConsultasModelo(int modelo);
    void VisualizaRelatorio(int modelo);
    void ImprimeRelatorio(int modelo);
    void PreparaRelatorio(int modelo);
    void VisualizaDocumentoOffice(TControl* sender, int modelo);
    void ImprimeDocumentoOffice(TControl* sender, int modelo);
    /// The copies of the current row, or none after saying why.
    QStringList AbreModeloOpenOffice(int modelo);
    void FechaOffice();

    ConsultasModelo consultas;
    /// Some document of the click was not prepared, or not printed.
    bool falhou = false;
};

inline FormVar<TF_eDocImpressaoDocumentos> F_eDocImpressaoDocumentos;
