// "Comprovantes": the delivery receipts and the stub list of the selected notes.
#include "fiscal/edoc/U_eDoc.h"

#include "fiscal/edoc/Comprovantes.h"
#include "fiscal/edoc/Comprovantes.sql.h"
#include "fiscal/edoc/U_eDoc_Impressao_Comprovantes.h"

using csql = Comprovantes_sql;

// A receipt or stub list that fails to print says why, rather than ending without a word: the user must not take it
// for printed.
void TF_eDoc::btnComprovanteClick()
{
    TQuery& selecao = selecionarNFe();
    if (selecao.IsEmpty()) {
        Warn("Nenhum Documento Selecionado para Impressão do Comprovante!");
        return;
    }
    // A note without fiscal value yet has no receipt, unless its category issues documents without one.
    QStringList recusados;
    for (TDataSet& nota : selecao) {
        const QString situacao = nota["SITUACAO"].AsString();
        if (situacao != "A" && situacao != "C" && nota["FORMA_EMISSAO"].AsInteger() == 1 &&
            categoriaSemValorFiscal(static_cast<int>(nota["ID_NOTA_FISCAL"].AsInteger())) == 0)
            recusados << nota["NUMERO_DOCUMENTO"].AsString();
    }
    // The reports print from the whole selection, so with a refused note nothing is printed: the warning names the
    // refused ones and does not go on to say that the others were printed. A failure of the reports is told in the
    // log by the toolbar's handler rather than swallowed, which would leave the user without paper and without a word.
    if (!recusados.isEmpty()) {
        Warn("Os Documentos " + recusados.join(", ") +
             " não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
        return;
    }
    LimpaClausulaIn(13);
    auto dialogo = F_eDoc_Impressao_Comprovantes.Scoped();
    if (dialogo->ShowModal() != ModalResult::Ok)
        return;
    if (dialogo->cbxComprovanteEntrega.Checked())
        imprimeComprovante(13, dialogo->vVisualiza);
    if (dialogo->cbxRelacaoCanhotos.Checked())
        imprimirRelacaoCanhotos(dialogo->vVisualiza);
}

int TF_eDoc::categoriaSemValorFiscal(int id_nota_fiscal)
{
    return static_cast<int>(
        SelectValue(csql::GeraDocSemValidadeFiscal, {{"ID_NOTA_FISCAL", id_nota_fiscal}}).AsInteger());
}

void TF_eDoc::imprimeComprovante(int linhas, bool Visualiza)
{
    Q_ComprovanteQuebra.Reopen({{"LINHAS", linhas}});
    const Variant empresa = Q_NFeSelecionada.IsEmpty() ? Variant() : Q_NFeSelecionada["CODIGO_EMPRESA"].Value();
    const bool reciboFinal = SelectValue(csql::ImprimeReciboEntrega, {{"CODIGO_EMPRESA", empresa}}).AsInteger() == 1;
    std::unique_ptr<Report> relatorio =
        relatorioComprovante({Q_ComprovanteQuebra, Q_Comprovante, Q_ComprovanteTitulos, Q_ComprovanteTotal, reciboFinal,
                              Q_ComprovanteRastreabilidade, LogoRelatorios()});
    if (Visualiza)
        relatorio->Preview();
    else
        relatorio->Print();
}

void TF_eDoc::imprimirRelacaoCanhotos(bool Visualiza)
{
    LimpaClausulaIn(13);
    for (TDataSet& nota : Q_NFeSelecionada)
        GravaClausulaIn(13, nota["ID_NOTA_FISCAL"]);
    Q_Canhotos.Reopen();
    if (Q_Canhotos.IsEmpty())
        return;
    std::unique_ptr<Report> relatorio = relatorioCanhotos(Q_Canhotos);
    if (Visualiza)
        relatorio->Preview();
    else
        relatorio->Print();
}

void TF_eDoc::visualizarValePallet(TDataSet& selecao)
{
    // The voucher is no part of the send: a failure is told and the steps after the send go on.
    try {
        selecao.First();
        if (selecao.IsEmpty())
            return;
        Q_ValePallet.Reopen({{"P_ID_NOTA_FISCAL", selecao["ID_NOTA_FISCAL"].Value()}});
        if (!Q_ValePallet.IsEmpty())
            relatorioValePallet(Q_ValePallet, LogoRelatorios())->Preview();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        exibirLog("Vale Palete: " + QString::fromUtf8(erro.what()), Color::Red);
    }
}
