/*
 * Edits one invoice layout and opens a window where the text of its report model can be changed,
 * previewed and saved. The window works directly on the CurrentReport and Modelo of the detail
 * form, so LoadReport must fill them before it opens. Loading and previewing share one sequence:
 * new report, statements closed, statements opened and added as sources, then the model text
 * loaded.
 */
#include "prints/documentos/U_LayoutNotaFiscalDetalhe.h"

#include "platform/print/Report.h"
#include "platform/print/ReportModel.h"
#include "prints/documentos/NotaFiscalLayout.sql.h"
#include "prints/documentos/U_LayoutNotaFiscal.sql.h"

using sql = U_LayoutNotaFiscal_sql;

TF_LayoutNotaFiscalDetalhe::TF_LayoutNotaFiscalDetalhe() : TF_DetailGrid5("Detalhes Layout Nota Fiscal")
{
    ppQ_Reports.SetSQL(sql::ppQ_Reports);
    Q_Imprime_Comprovante_Retencao.SetSQL(NotaFiscalLayout_sql::Q_Imprime_Comprovante_Retencao);
    // The type is declared because this editor opens the statement without giving the parameter a
    // value.
    Q_Imprime_Comprovante_Retencao.SetParamType("ID_RELACIONAMENTO_RETENCAO_IVA", FieldType::Float);
    Arrange();
    FirstTabField = &DBEditDescricao;
    B_AbrirArquivo.OnClick = {this, &TF_LayoutNotaFiscalDetalhe::B_AbrirArquivoClick};
}

TF_LayoutNotaFiscalDetalhe::~TF_LayoutNotaFiscalDetalhe() = default;

void TF_LayoutNotaFiscalDetalhe::B_AbrirArquivoClick()
{
    ExecutaOnExit();
    // The row is saved first, and stays saved when the description that names its model is missing.
    if (MainTable->Inserting() || MainTable->Editing()) {
        // The model text is saved by the layout's ID, so a new row has to be stored before the
        // designer opens. Edit() then puts the form back into editing.
        Grava();
        MainTable->Edit();
    }
    if (Trim(MainTable["DESCRICAO"].AsString()).isEmpty()) {
        MessageDlg("É necessário preencher o campo Descrição! Por favor, verifique!", Msg::Error);
        Abort();
    }
    DesignReport();
}

void TF_LayoutNotaFiscalDetalhe::DesignReport()
{
    LoadReport();
    // The window keeps a reference to this form; being modal and local, it is gone before the
    // method returns.
    TF_GeradorRelatorios gerador(*this);
    gerador.ShowModal();
}

void TF_LayoutNotaFiscalDetalhe::NewReport()
{
    CurrentReport = std::make_unique<Report>(MainTable["DESCRICAO"].AsString());
}

// Leaves a report with its sources attached and, when a model is stored, its layout loaded. A
// layout with no row or a null LAYOUT gives an empty Modelo, and the designer starts with a blank
// text.
void TF_LayoutNotaFiscalDetalhe::LoadReport()
{
    NewReport();
    DestroiFonteDados();
    AtualizaQuerysReport();
    ppQ_Reports.Reopen({{"ID_LAYOUT_NOTA_FISCAL", MainTable["ID_LAYOUT_NOTA_FISCAL"].Value()}});
    CurrentReport->Name = MainTable["DESCRICAO"].AsString();
    Modelo = ppQ_Reports.IsEmpty() || ppQ_Reports["LAYOUT"].IsNull() ? QString() : ppQ_Reports["LAYOUT"].AsString();
    if (!Modelo.isEmpty())
        LoadReportModel(*CurrentReport, Modelo);
}

// Closes the statements without destroying them: they are members and are opened again for each
// new report.
void TF_LayoutNotaFiscalDetalhe::DestroiFonteDados()
{
    for (TQuery* consulta : {&Q_NotaFiscal, &Q_ItemNota, &Q_Imprime_Comprovante_Retencao})
        consulta->Close();
}

void TF_LayoutNotaFiscalDetalhe::AtualizaQuerysReport()
{
    // The consoles' own statements: a layout made here reads the invoice as the consoles give it.
    Q_NotaFiscal.SetSQL(NotaFiscalLayout_sql::Q_NotaFiscal);
    Q_NotaFiscal.SetParamType("ID_NOTA_FISCAL", FieldType::Float);
    Q_ItemNota.SetSQL(NotaFiscalLayout_sql::Q_ItemNota);
    Q_ItemNota.SetParamType("ID_NOTA_FISCAL", FieldType::Float);
    // The editor carries no invoice: the sources stay without rows.
    for (TQuery* consulta : {&Q_NotaFiscal, &Q_ItemNota, &Q_Imprime_Comprovante_Retencao})
        consulta->Open();
    // CurrentReport must already exist, so NewReport comes first. A model refers to its data by
    // these source names, and renaming one would cut off the layouts that use it.
    CurrentReport->AddSource("RBpp_NotaFiscal", Q_NotaFiscal);
    CurrentReport->AddSource("RBpp_ItemNota", Q_ItemNota);
    CurrentReport->AddSource("RBpp_Imprime_Comprovante_Retencao", Q_Imprime_Comprovante_Retencao);
}

TF_GeradorRelatorios::TF_GeradorRelatorios(TF_LayoutNotaFiscalDetalhe& detalhe)
    : TF_Single_Form5("Gerador de Relatórios"), detalhe(detalhe)
{
    mmModelo.SetText(detalhe.Modelo);
    // As the memo gives it back, line ends included: a model not edited is not asked about.
    carregado = mmModelo.Text();
    AddButtons({B_Visualizar});
    Arrange();
    B_Visualizar.OnClick = {this, &TF_GeradorRelatorios::B_VisualizarClick};
}

// Previews the text as it stands in the memo, saved or not, and stores nothing. The report of the
// detail form is replaced by a fresh one each time.
void TF_GeradorRelatorios::B_VisualizarClick()
{
    detalhe.NewReport();
    detalhe.DestroiFonteDados();
    detalhe.AtualizaQuerysReport();
    LoadReportModel(*detalhe.CurrentReport, mmModelo.Text());
    detalhe.CurrentReport->Preview();
}

void TF_GeradorRelatorios::FormClose(CloseAction& action)
{
    TF_Single_Form5::FormClose(action);
    // When the base class has already refused the close, or the text is unchanged, there is
    // nothing to ask.
    if (action == CloseAction::None || mmModelo.Text() == carregado)
        return;
    switch (MessageDlg("Deseja salvar as alterações?", Msg::Confirmation, Answers::YesNoCancel)) {
    case Answer::Yes:
        // Into the layout being edited, whatever other layout bears the same description.
        EmTransacao([&] {
            ExecSQL(sql::GravaModelo,
                    {{"LAYOUT", mmModelo.Text()},
                     {"OLD_ID_LAYOUT_NOTA_FISCAL", detalhe.MainTable["ID_LAYOUT_NOTA_FISCAL"].Value()}});
        });
        // Updated only after the transaction succeeds: if the save raises, the text still counts
        // as changed.
        detalhe.Modelo = carregado = mmModelo.Text();
        break;
    case Answer::No:
        break;
    default:
        // Cancel, or any answer other than yes or no, keeps the window open with its text.
        action = CloseAction::None;
    }
}
