// "Imprime" and "Preview" of the console's NF-e: the DANFEs of the printable notes, joined into one file, and the
// conference copy of the others.
#include "fiscal/edoc/U_eDoc.h"

#include "fiscal/edoc/OperacoesMDFe.h"
#include "fiscal/edoc/RelatorioConferencia.h"
#include "fiscal/edoc/U_eDoc.sql.h"

#include "platform/core/Files.h"
#include "platform/print/PrintSystem.h"
#include "platform/ui/Application.h"

#include <QScopeGuard>

using sql = U_eDoc_sql;

namespace {

constexpr auto NenhumSelecionado = "Nenhum Documento Selecionado para ser Impresso!";

/// An authorised note has its DANFE, and so has one issued in contingency; the others are for conference.
bool Imprimivel(const TDataSet& nota)
{
    return nota["SITUACAO"].AsString() == "A" || nota["FORMA_EMISSAO"].AsInteger() != 1;
}

QString ArquivoDanfe(const TDataSet& nota)
{
    return TempFolder() + SafeFileName(nota["CHAVE_ACESSO"].AsString() + ".pdf");
}

} // namespace

bool CanceladaComTarja(const TDataSet& nota)
{
    return nota["SITUACAO"].AsString() == "C" && nota["NFE_TARJA_CANCELADA"].AsInteger() == 1;
}

/// The closing message of a print: what could not be printed, and whether anything was.
void MensagemImpressao(const QStringList& naoImpressos, bool impresso, bool mostrado)
{
    // What was only shown was seen; nothing was printed, and there is nothing left to say.
    if (!impresso && mostrado && naoImpressos.isEmpty())
        return;
    const QString naoSerao = "Os Documentos " + naoImpressos.join(", ") +
                             " não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!";
    if (!impresso)
        Warn(naoSerao);
    else if (!naoImpressos.isEmpty())
        Warn(naoSerao + "\r" + "OS outros Documentos Selecionados foram impressos!");
    else
        Inform("Documentos impressos na impressora padrão!");
}

QString NomeArquivoJunto(const QString& prefixo)
{
    return prefixo + FormatDateTime("ddmmyyyyhhnnss", Now()) + ".pdf";
}

void TF_eDoc::imprimeFacade()
{
    if (abaMDFeAtiva())
        return OperacoesMDFe(*this).imprimirMDFe();
    if (abaCTeAtiva())
        return imprimirCTe();
    if (abaNFSeAtiva())
        return imprimirNFSe();
    SomenteNFe("a impressão");
    if (documentoRecebido()) {
        vTipo = "Imprimir";
        processarDocumentoRecebido();
        return;
    }
    imprimirNFe();
}

void TF_eDoc::imprimirNFe()
{
    LimpaClausulaIn(5);
    TQuery& selecao = selecionarNFe();
    if (selecao.IsEmpty()) {
        Warn(NenhumSelecionado);
        return;
    }
    estrada->configurarUnidadeTributada();
    const bool emPdf = selecao["IMPRIME_DOCUMENTO_PDF"].AsInteger() != 0;
    QStringList naoImpressos, danfes;
    bool impresso = false;
    const PrintTally folhas;
    for (TDataSet& nota : selecao) {
        if (Imprimivel(nota) && emPdf) {
            const QString arquivo = ArquivoDanfe(nota);
            try {
                estrada->Danfe(nota, arquivo);
            } catch (const EAbort&) {
                throw;
            } catch (const std::exception& erro) {
                // A DANFE that cannot be fetched ends the print with its reason in the log, not silently: the user
                // would otherwise be left waiting at the printer for a page that never comes.
                throw Exception(" Falha ao obter a DANFE da NFe!\r" + QString::fromUtf8(erro.what()));
            }
            danfes << arquivo;
        } else if (Imprimivel(nota)) {
            impresso = estrada->ImprimirDanfe(nota) || impresso;
        } else if (emPdf || CanceladaComTarja(nota)) {
            // Its conference copy, below, is what gets printed of it.
            GravaClausulaIn(5, nota["ID_NOTA_FISCAL"]);
        } else {
            naoImpressos << nota["NUMERO_DOCUMENTO"].AsString();
        }
    }
    if (!danfes.isEmpty())
        impresso = ImprimeArquivo(JuntaArquivosPDF(danfes, NomeArquivoJunto("Danfe"))) || impresso;
    imprimirConferenciaCanceladas(selecao, emPdf);
    MensagemImpressao(naoImpressos, impresso || folhas.Printed() > 0, folhas.Shown() > 0);
}

void TF_eDoc::previewFacade()
{
    if (abaCTeAtiva())
        return previewCTe();
    if (abaMDFeAtiva())
        return OperacoesMDFe(*this).previewMDFe();
    if (abaNFSeAtiva())
        return previewNFSe();
    SomenteNFe("a visualização");
    if (documentoRecebido()) {
        vTipo = "Visualizar";
        processarDocumentoRecebido();
        return;
    }
    previewNFe();
}

void TF_eDoc::previewNFe()
{
    LimpaClausulaIn(5);
    TQuery& selecao = selecionarNFe();
    if (selecao.IsEmpty()) {
        Warn(NenhumSelecionado);
        return;
    }
    QStringList danfes;
    try {
        estrada->configurarUnidadeTributada();
        exibirLog("Buscando documentos eletrônicos...");
        for (TDataSet& nota : selecao) {
            if (!Imprimivel(nota)) {
                GravaClausulaIn(5, nota["ID_NOTA_FISCAL"]);
                continue;
            }
            exibirLog("Realizando download da NF-e " + nota["NUMERO_DOCUMENTO"].AsString() + " ...");
            const QString arquivo = ArquivoDanfe(nota);
            estrada->Danfe(nota, arquivo);
            danfes << arquivo;
            Application::ProcessMessages();
        }
        if (!danfes.isEmpty()) {
            exibirLog("Donwload realizado com sucesso, abrindo arquivo ...");
            AbreArquivo(JuntaArquivosPDF(danfes, NomeArquivoJunto("Danfe")));
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        // What was fetched is not joined; why is said in red. The notes put aside for conference are shown all
        // the same.
        exibirLog(QString::fromUtf8(erro.what()), Color::Red);
    }
    // The conference copy's own first note decides: the selection's last may be one that had its DANFE.
    Q_DanfeConferencia.Reopen();
    if (Q_DanfeConferencia.IsEmpty())
        return;
    const bool cancelada = Q_DanfeConferencia["SITUACAO"].AsString() == "C";
    if (Q_DanfeConferencia["NFE_TARJA_CANCELADA"].AsInteger() == 0 && cancelada)
        Refuse("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!");
    imprimirConferenciaNFe(cancelada ? TitulosCancelado : QStringList{"Documento", "para", "Conferência"}, true);
}

void TF_eDoc::imprimirConferenciaCanceladas(TQuery& selecao, bool emPdf)
{
    // On the printer every cancelled note put aside gets its marked copy, wherever it stands in the selection; the
    // PDF print marks the conference copies when the last note is such a one.
    selecao.Last();
    if (!(emPdf ? CanceladaComTarja(selecao) : SelectValue(sql::NotasParaConferencia).AsInteger() > 0))
        return;
    if (abaNFSeAtiva())
        imprimirConferenciaNFSe(TitulosCancelado, false);
    else
        imprimirConferenciaNFe(TitulosCancelado, false);
}

bool TF_eDoc::imprimirConferenciaNFe(const QStringList& titulos, bool naTela)
{
    Q_DanfeConferencia.Reopen();
    if (Q_DanfeConferencia.IsEmpty())
        return false;
    emitirConferencia(*relatorioConferenciaNFe({Q_DanfeConferencia, Q_DanfeConferenciaItem, Q_DanfeConferenciaFatura,
                                                titulos, LogoRelatorios()}),
                      naTela);
    return true;
}

void TF_eDoc::emitirConferencia(Report& relatorio, bool naTela)
{
    habilitarBotoes(false, false);
    const auto fim = qScopeGuard([this] { habilitarBotoes(true, false); });
    if (naTela)
        relatorio.Preview();
    else
        relatorio.Print();
}

const PrintImage& TF_eDoc::LogoRelatorios()
{
    if (!logoRelatoriosCarregado) {
        logoRelatorios = LogotipoEmpresa();
        logoRelatoriosCarregado = true;
    }
    return logoRelatorios;
}
