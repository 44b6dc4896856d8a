/*
 * Turns the ticked boxes into a run over the rows of ppQ_Reports. FormShow opens the query and
 * offers the boxes that its rows call for; either button then enters Executa, which checks the
 * rows, puts one CT-e at a time under key 17 and sends its model to the report engine or to the
 * office suite. The models' statements read that key, so it is set before they are created. A
 * failure in one row sets falhou and lets the next rows run.
 */
#include "prints/documentos/U_eDocImpressaoDocumentos.h"

#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/print/Report.h"
#include "platform/print/ReportModel.h"
#include "prints/documentos/ModeloEscritorio.h"
#include "prints/documentos/U_eDocImpressaoDocumentos.sql.h"

#include <QScopeGuard>

using sql = U_eDocImpressaoDocumentos_sql;

TF_eDocImpressaoDocumentos::TF_eDocImpressaoDocumentos() : TF_Print_Form5("Impressão de Documentos")
{
    ppQ_Reports.SetSQL(sql::ppQ_Reports);
    DiretorioTemp = TempFolder();
    Arrange();
}

TF_eDocImpressaoDocumentos::~TF_eDocImpressaoDocumentos()
{
    // The report reads the model's statements, which die before it.
    CurrentReport.reset();
}

DocumentosTransporte& TF_eDocImpressaoDocumentos::Console() const
{
    auto* console = dynamic_cast<DocumentosTransporte*>(FormOwner(*this));
    if (!console)
        Raise("A impressão de documentos precisa ser aberta pelo Gerenciador e-Doc.");
    return *console;
}

// A box is enabled and ticked only if some row has its type: with rows DE, DE and AB, the
// declaration and the fuelling order are offered and the other two stay disabled. The boxes are
// cleared first, since a form shown again would keep the last choice.
void TF_eDocImpressaoDocumentos::FormShow()
{
    TF_Print_Form5::FormShow();
    ppQ_Reports.Reopen();
    const std::pair<const char*, TCheckBox*> caixas[] = {
        {"CO", &chkContrato}, {"DE", &chkDeclaracao}, {"CA", &chkCartaFrete}, {"AB", &chkAbastecimento}};
    for (const auto& [tipo, caixa] : caixas) {
        caixa->SetChecked(false);
        caixa->SetEnabled(false);
    }
    for (TDataSet& linha : ppQ_Reports)
        for (const auto& [tipo, caixa] : caixas)
            if (linha["TIPO"].AsString() == tipo) {
                caixa->SetEnabled(true);
                caixa->SetChecked(true);
            }
    ppQ_Reports.First();
    Software = DetectaSoftware();
}

void TF_eDocImpressaoDocumentos::B_VisualizaClick()
{
    Executa(&B_Visualiza);
}

void TF_eDocImpressaoDocumentos::B_ImprimeClick()
{
    Executa(&B_Imprime);
}

void TF_eDocImpressaoDocumentos::Executa(TControl* sender)
{
    const bool imprime = sender == &B_Imprime;
    if (!chkContrato.Checked() && !chkDeclaracao.Checked() && !chkCartaFrete.Checked() && !chkAbastecimento.Checked())
        Refuse("É Necessário Informar um Tipo de Documento!");
    // Looks at all rows, whatever boxes are ticked, and before anything is printed. A row with
    // FORMA_EMISSAO 1 has to be in situation A; with another FORMA_EMISSAO its situation does not
    // matter.
    for (TDataSet& linha : ppQ_Reports)
        if (linha["SITUACAO"].AsString() != "A" && linha["FORMA_EMISSAO"].AsInteger() == 1)
            Refuse("O CT-e " + linha["NUMERO_DOCUMENTO"].AsString() +
                   " Não esta com situação Autorizada! Por favor Verifique.");

    falhou = false;
    if (chkContrato.Checked() || chkDeclaracao.Checked()) {
        cont = 0;
        // Runs however the block is left, an abort included. Only a printing click empties the
        // list of copies.
        const auto fim = qScopeGuard([this, imprime] {
            if (imprime)
                FechaOffice();
        });
        for (TDataSet& linha : ppQ_Reports) {
            const QString tipo = linha["TIPO"].AsString();
            if (!(tipo == "CO" && chkContrato.Checked()) && !(tipo == "DE" && chkDeclaracao.Checked()))
                continue;
            QString tipoDocumento;
            try {
                // The key is emptied first, so the model's statements see this row's CT-e and no
                // earlier one.
                LimpaClausulaIn(17);
                GravaClausulaIn(17, static_cast<qint64>(linha["ID_CTE"].AsInteger()));
                ++cont;
                tipoDocumento = linha["TIPO_DOCUMENTO"].AsString();
            } catch (const EAbort&) {
                throw;
            } catch (const std::exception&) {
                // Without its own CT-e under the key the row would print the previous one's data.
                MessageDlg("Problemas ao buscar o modelo. Verifique o cadastro de modelos!", Msg::Error, Answers::Ok,
                           AdvertenciaModelo);
                falhou = true;
                continue;
            }
            const int modelo = static_cast<int>(linha["ID_MODELO_DOCUMENTO"].AsInteger());
            // Also runs when the row fails, so no statement or report of this model is left for
            // the next one.
            const auto remove = qScopeGuard([this, modelo] { RemoveConsultasModelo(modelo); });
            try {
                if (!imprime)
                    tipoDocumento != "R" ? VisualizaDocumentoOffice(sender, modelo) : VisualizaRelatorio(modelo);
                else
                    tipoDocumento != "R" ? ImprimeDocumentoOffice(sender, modelo) : ImprimeRelatorio(modelo);
            } catch (const EAbort&) {
                // An abort ends the whole click, while another error costs only its own row.
                throw;
            } catch (const std::exception& erro) {
                MessageDlg(QString::fromUtf8(erro.what()), Msg::Warning, Answers::Ok, AdvertenciaModelo);
                falhou = true;
            }
        }
    }
    if (chkCartaFrete.Checked())
        Console().imprimeCartaFrete(imprime);
    if (chkAbastecimento.Checked())
        Console().previewAbastecimentoViagem(imprime);
    // A document that was not prepared or not printed has had its own message: saying the process is concluded after
    // it would report the failure as a success.
    if (!falhou)
        MessageDlg("Processo Concluído!", Msg::Information, Answers::Ok, AvisoModelo);
}

void TF_eDocImpressaoDocumentos::CriaConsultasModelo(int modelo, bool relatorio)
{
    // The CT-e reaches the model's statements only through key 17, and a detail through its master's row.
    consultas.Cria(this, modelo, "RBq_", false, relatorio ? CurrentReport.get() : nullptr);
}

// Called before a model is prepared and again by the guard of its row, so it must also work with
// nothing left to remove. The model's number is not used: what goes is whatever ran last.
void TF_eDocImpressaoDocumentos::RemoveConsultasModelo(int)
{
    // The report reads the statements: it goes first.
    CurrentReport.reset();
    consultas.Remove();
}

void TF_eDocImpressaoDocumentos::PreparaRelatorio(int modelo)
{
    RemoveConsultasModelo(modelo);
    // The report has to exist before the statements, which are created with a pointer to it, and
    // the model's text is loaded last.
    CurrentReport = std::make_unique<Report>();
    CriaConsultasModelo(modelo, true);
    LoadReportModel(*CurrentReport, Decode(ppQ_Reports["MODELO"].AsBytes()));
    CurrentReport->Name = ppQ_Reports["DESCRICAO"].AsString();
}

void TF_eDocImpressaoDocumentos::VisualizaRelatorio(int modelo)
{
    PreparaRelatorio(modelo);
    CurrentReport->Preview();
}

// The printer is asked for once per row. Cancelling counts as not printed: of three reports with
// the second cancelled, two are printed and the closing message is left out.
void TF_eDocImpressaoDocumentos::ImprimeRelatorio(int modelo)
{
    PreparaRelatorio(modelo);
    if (PrintDialog1.Execute())
        CurrentReport->Print(PrintDialog1);
    else
        falhou = true;
}

void TF_eDocImpressaoDocumentos::VisualizaDocumentoOffice(TControl*, int modelo)
{
    // The missing-software test comes first, so without a suite no model file is written or
    // merged.
    if (FaltaSoftware(Software) || !AbreCopias(AbreModeloOpenOffice(modelo)))
        falhou = true;
}

void TF_eDocImpressaoDocumentos::ImprimeDocumentoOffice(TControl*, int modelo)
{
    // No print dialog: each document goes once to the current printer right after its merge.
    if (FaltaSoftware(Software) || !ImprimeCopias(AbreModeloOpenOffice(modelo), CurrentPrinter(), 1))
        falhou = true;
}

QStringList TF_eDocImpressaoDocumentos::AbreModeloOpenOffice(int modelo)
{
    try {
        RemoveConsultasModelo(modelo);
        // An office model has no report, so its statements are created with a null one.
        CriaConsultasModelo(modelo, false);
        const QString arquivo = ArquivoModelo(DiretorioTemp, ppQ_Reports["NOME_ARQUIVO"].AsString());
        WriteFile(arquivo, ppQ_Reports["MODELO"].AsBytes());
        // The stored name carries the CT-e after the extension; the copies keep the model's own.
        const QString extensao = ExtractFileExt(ppQ_Reports["ARQUIVO_MODELO"].AsString());
        QStringList copias = MesclaCopias(arquivo, extensao, modelo, consultas, true, true);
        DocOpenOffice << copias;
        return copias;
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        AvisaFalhaModelo(erro);
        falhou = true;
        return {};
    }
}

void TF_eDocImpressaoDocumentos::FechaOffice()
{
    DocOpenOffice.clear();
}
