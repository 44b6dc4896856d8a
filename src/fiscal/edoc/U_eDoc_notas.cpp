// The paper panel of a company without NF-e: its typed invoices printed on the layouts of their order categories, and
// marked printed ("A") one by one.
#include "fiscal/edoc/U_eDoc.h"

#include "fiscal/edoc/ImpressaoLayout.sql.h"
#include "fiscal/edoc/ImpressoesDocumentos.h"
#include "fiscal/edoc/U_eDocValidaNumeroNota.h"

#include "platform/print/ReportModel.h"

#include <QScopeGuard>

using lsql = ImpressaoLayout_sql;

namespace {

constexpr int MaximoNotasImpressao = 50;

} // namespace

void TF_eDoc::btnImprimeNotaClick()
{
    imprimirNotaLayout(selecionarNFe());
}

bool TF_eDoc::validarSelecaoImpressao()
{
    const int selecionadas = Q_NFeSelecionada.Active() ? Q_NFeSelecionada.RecordCount() : 0;
    if (selecionadas == 0) {
        Warn("Atenção! Selecione uma nota para prosseguir! ");
        return false;
    }
    if (selecionadas > MaximoNotasImpressao) {
        Warn("Atenção! Envio não permitido, selecione no máximo 50 Notas");
        return false;
    }
    if (SelectValue(lsql::NotasForaDeDigitacao).AsInteger() > 0) {
        Warn("Atenção! Somente é permitido imprimir Notas em Digitação!");
        return false;
    }
    return true;
}

void TF_eDoc::AtribuiPropriedadesImpressora()
{
    impressoesDocumentos().SetCustomForm("Custom", 18, 18);
}

void TF_eDoc::CriaNovoReport()
{
    CurrentReport = std::make_unique<Report>();
    CurrentReport->Paper = PapelFormularioAtual();
}

void TF_eDoc::removerDadosLayout()
{
    // The previous invoice's data leave with its report.
    Q_ItemNota.Close();
    Q_NotaFiscal.Close();
}

void TF_eDoc::prepararDadosLayout(int id_nota_fiscal)
{
    Q_NotaFiscal.Reopen({{"ID_NOTA_FISCAL", id_nota_fiscal}});
    Q_ItemNota.Reopen({{"ID_NOTA_FISCAL", id_nota_fiscal}});
    CurrentReport->AddSource("RBpp_NotaFiscal", Q_NotaFiscal);
    CurrentReport->AddSource("RBpp_ItemNota", Q_ItemNota);
}

void TF_eDoc::marcarNotaImpressa(int id_nota_fiscal)
{
    try {
        ExecSQL(lsql::MarcaImpressa, {{"ID_NOTA_FISCAL", id_nota_fiscal}});
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        throw Exception("Problemas ao setar a situação da Nota para Impressa! \r" + QString::fromUtf8(erro.what()));
    }
}

void TF_eDoc::imprimirNotaLayout(TQuery& selecao)
{
    if (!validarSelecaoImpressao())
        Abort();
    AtribuiPropriedadesImpressora();
    const auto fim = qScopeGuard([this, &selecao] { atualizarSelecao(selecao); });

    selecao.First();
    auto confirmacao = F_eDocValidaNumeroNota.Scoped();
    confirmacao->v_numero_nota = selecao["NUMERO_DOCUMENTO"].AsFloat();
    if (!confirmacao->Execute())
        return;

    const QString impressora = Q_UsuarioPreferencias.Active() && !Q_UsuarioPreferencias.IsEmpty()
                                   ? Q_UsuarioPreferencias["IMPRESSORA"].AsString().trimmed()
                                   : QString();
    try {
        for (TDataSet& nota : selecao) {
            const int id = static_cast<int>(nota["ID_NOTA_FISCAL"].AsInteger());
            CriaNovoReport();
            removerDadosLayout();
            prepararDadosLayout(id);
            const int layout = static_cast<int>(Q_NotaFiscal["ID_LAYOUT_NOTA_FISCAL"].AsInteger());
            ppQ_Reports.Reopen({{"ID_LAYOUT_NOTA_FISCAL", layout}});
            // A category that names a layout that is not there has none either.
            if (layout <= 0 || ppQ_Reports.IsEmpty()) {
                ShowError("Layout não cadastrado na Categoria " + Q_NotaFiscal["DESC_CATEGORIA"].AsString() +
                          "! Por favor, verifique!");
                Abort();
            }
            LoadReportModel(*CurrentReport, ppQ_Reports["LAYOUT"].AsString());
            CurrentReport->Name = ppQ_Reports["DESCRICAO"].AsString();
            CurrentReport->Print({.Printer = impressora});
            marcarNotaImpressa(id);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        // The invoices printed and marked before stay so; this one is still to be printed. Its reason is shown,
        // where the run used to stop without a word: a printed invoice left in typing must be seen to be voided.
        ShowError(QString::fromUtf8(erro.what()));
    }
}
