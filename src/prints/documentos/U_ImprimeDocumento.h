// The print of the document models that users keep in the database: a report model, or an office document merged
// with the rows of its master statements. The model's parameters become controls, built when the model is chosen.
#pragma once

#include "frame/Frame.h"
#include "prints/documentos/ExecucaoModelo.h"

#include <memory>

class Report;

class TF_ImprimeDocumento : public TF_Print_Form5 {
public:
    TF_ImprimeDocumento();
    ~TF_ImprimeDocumento() override;

    /// Run the model without showing the form. `params` fill the controls of the same names; a refused model number
    /// aborts the call.
    void VisualizaDocumentoSemTela(double id, const NamedValues& params, TControl* sender = nullptr);
    void ImprimeDocumentoSemTela(double id, const NamedValues& params, TControl* sender = nullptr);

    void B_VisualizaClick() override;
    void B_ImprimeClick() override;
    void FormClose(CloseAction& action) override;

    TQuery Q_Reports{this};

    TEdit edtDocumento{this, {.chars = 8}};
    TSpeedButton btnDocumento{this, Icon::Search};
    TLabel lblDocumento{this, "<Nenhum>", {.bold = true, .fontColor = Color::Navy}};
    TGroupBox gbParametros{this, "Parâmetros"};

    /// The model whose controls are built.
    QString AntigoDocumento;
    QString NovoDocumento;
    QString DiretorioTemp;
    std::unique_ptr<Report> CurrentReport;
    /// The merged copies of the office model that the last run prepared, in order.
    QStringList DocOpenOffice;

    /// The control of a parameter, by its name in any letter case, or null.
    TControl* Parametro(const QString& nome) const;
    /// The statement of the model's data of that name, while a run lasts, or null.
    TQuery* Consulta(const QString& nome) const;

private:
    struct Controles;

    void Arrange();
    void btnDocumentoClick();
    void edtDocumentoExit();
    void Executa(TControl* sender, bool visualiza);
    void SemTela(double id, const NamedValues& params, TControl* sender, bool visualiza);

    void MontaParametros(int modelo);
    void LimpaParametros();
    QString ComandoPesquisaParametro(int modelo, const QString& nome) const;
    void PesquisaParametroClick(Controles& parametro);
    void PesquisaListaClick(Controles& parametro);
    void ParametroExit(Controles& parametro);

    void CriaConsultasModelo(const QString& rota, int modelo);
    void AtribuiParametros(const QString& rota, int modelo);
    void RemoveConsultasModelo(int modelo);
    void CriaRelatorio();
    void VisualizaRelatorio(int modelo);
    void ImprimeRelatorio(int modelo);
    void PreparaRelatorio(int modelo);
    void VisualizaDocumentoOffice(TControl* sender, int modelo);
    void ImprimeDocumentoOffice(TControl* sender, int modelo);
    /// Writes the model to the temporary folder and merges its copies; false, after saying why, when it cannot.
    bool AbreModeloOpenOffice(TControl* sender, int modelo);
    void MesclaDocumento(const QString& arquivo, int modelo);
    void ImprimeOpenOffice(TControl* sender, int modelo);
    int ContaTrabalhosImpressora(const QString& impressora) const;
    void FechaOffice();

    int NumeroModelo() const;

    std::vector<std::unique_ptr<Controles>> parametros;
    ConsultasModelo consultas;
};

inline FormVar<TF_ImprimeDocumento> F_ImprimeDocumento;
