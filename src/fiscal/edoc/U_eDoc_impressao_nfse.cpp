// "Imprime" and "Preview" of the NFS-e tab: the image of each authorised service invoice, which the document server
// renders on both consoles, and the conference copy of the others.
#include "fiscal/edoc/U_eDoc.h"

#include "fiscal/edoc/RelatorioConferencia.h"

#include "frame/U_TALVO.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Files.h"
#include "platform/net/Http.h"
#include "platform/print/PrintSystem.h"
#include "platform/ui/Application.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace {

// Ends in a slash, so the service path is appended without one.
constexpr auto Raiz = "/DivavadUDUDar/";

// True for an authorised note and also for a note in an emission form other than 1, whatever its
// situation. A note with SITUACAO "C" and FORMA_EMISSAO 1 gives false and goes the way of the
// conference copy.
bool Imprimivel(const TDataSet& nota)
{
    return nota["SITUACAO"].AsString() == "A" || nota["FORMA_EMISSAO"].AsInteger() != 1;
}

/// What the joined file is shown and saved as: the invoice, or the service invoices when there are more.
QString TituloNFSe(const QStringList& numeros)
{
    return numeros.size() == 1 ? "NFS-e " + numeros.first() : QString("NFS-e");
}

} // namespace

QString TF_eDoc::enderecoNFSe(const TDataSet& nota)
{
    // Ends in a parameter's value, so that callers extend it with parts that start with "&", as
    // baixarNFSe does with "&url=1".
    return QString(Raiz) + "nfse/imprime?NomeCidade=" + CodificaURL(cidadeNFSe(nota["CODIGO_EMPRESA"].AsInteger())) +
           "&NumRPS=" + nota["NUMERO_DOCUMENTO"].AsString() + "&SerieRPS=" + CodificaURL(nota["SERIE"].AsString()) +
           "&ChaveNota=" + CodificaURL(nota["CHAVE_ACESSO"].AsString());
}

QString TF_eDoc::baixarNFSe(const TDataSet& nota)
{
    // With url=1 the reply is itself the address of the PDF. It is therefore checked before it is
    // used as the address to download from, and trimmed there.
    const QString endereco = servidor.Get(enderecoNFSe(nota) + "&url=1");
    servidor.validaException(endereco);
    // Only the file's name comes from the number, so that no number writes outside the folder.
    const QString arquivo = GetNomeDiretorioTemp() + QFileInfo(nota["NUMERO_DOCUMENTO"].AsString() + ".pdf").fileName();
    HttpClient().Download(endereco.trimmed(), arquivo);
    return arquivo;
}

void TF_eDoc::imprimirNFSe()
{
    habilitarBotoes(false, false);
    // The guard gives the buttons back on each way out of the method, exceptions included.
    const auto fim = qScopeGuard([this] { habilitarBotoes(true, false); });
    // Emptied before the loop adds to it, so that ids left by an earlier print or preview do not
    // mix with this selection.
    LimpaClausulaIn(5);
    TQuery& selecao = selecionarNFSe();
    if (selecao.IsEmpty())
        Refuse("Nenhum Documento Selecionado para ser Impresso!");
    // Read once, from the row the selection stands on when opened, and applied to the whole
    // selection.
    const bool emPdf = selecao["IMPRIME_DOCUMENTO_PDF"].AsInteger() != 0;
    QStringList naoImpressos, imagens, numeros;
    bool impresso = false;
    for (TDataSet& nota : selecao) {
        if (!Imprimivel(nota)) {
            // Its conference copy, below, is what gets printed of a cancelled note that is marked so.
            if (emPdf || CanceladaComTarja(nota))
                GravaClausulaIn(5, nota["ID_NOTA_FISCAL"]);
            else
                naoImpressos << nota["NUMERO_DOCUMENTO"].AsString();
            continue;
        }
        // In PDF mode the images are gathered here and joined after the loop into one file.
        // Otherwise the server prints each note itself, on the printer named in the request.
        if (emPdf) {
            imagens << baixarNFSe(nota);
            numeros << nota["NUMERO_DOCUMENTO"].AsString();
            continue;
        }
        servidor.validaException(servidor.Get(enderecoNFSe(nota) +
                                              "&Impressora=" + CodificaURL(ImpressoraEdocSelecionada()) +
                                              "&ModoImpressao=Impressora&quantidade=1&Url=0"));
        impresso = true;
    }
    bool mostrado = false;
    if (!imagens.isEmpty()) {
        // False from ImprimeArquivo counts as shown on screen instead of printed; the "||" keeps
        // an earlier true in impresso.
        const bool noPapel = ImprimeArquivo(JuntaArquivosPDF(imagens, NomeArquivoJunto("Danfe")), TituloNFSe(numeros));
        impresso = noPapel || impresso;
        mostrado = !noPapel;
    }
    // Stands before the conference call because its counts are asked for what that call prints or
    // shows.
    const PrintTally folhas;
    imprimirConferenciaCanceladas(selecao, emPdf);
    MensagemImpressao(naoImpressos, impresso || folhas.Printed() > 0, mostrado || folhas.Shown() > 0);
}

void TF_eDoc::previewNFSe()
{
    LimpaClausulaIn(5);
    QStringList imagens, numeros;
    bool conferencia = false;
    {
        // The inner block ends before the conference copy starts, so the buttons are enabled again
        // by then.
        habilitarBotoes(false, false);
        const auto fim = qScopeGuard([this] { habilitarBotoes(true, false); });
        TQuery& selecao = selecionarNFSe();
        if (selecao.IsEmpty())
            Refuse("Nenhum Documento Selecionado para ser Impresso!");
        // One failed download ends the loop, and as the opening is in the same try, the images
        // already fetched are not opened. The error goes to the log and the conference copy still
        // follows for the notes listed so far.
        try {
            for (TDataSet& nota : selecao) {
                if (!Imprimivel(nota)) {
                    GravaClausulaIn(5, nota["ID_NOTA_FISCAL"]);
                    conferencia = true;
                    continue;
                }
                exibirLog("Realizando download da NFS-e " + nota["NUMERO_DOCUMENTO"].AsString() + " ...");
                imagens << baixarNFSe(nota);
                numeros << nota["NUMERO_DOCUMENTO"].AsString();
                Application::ProcessMessages();
            }
            if (!imagens.isEmpty()) {
                exibirLog("Donwload realizado com sucesso, abrindo arquivo ...");
                AbreArquivo(JuntaArquivosPDF(imagens, NomeArquivoJunto("Danfe")), TituloNFSe(numeros));
            }
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& erro) {
            // What could not be fetched is said, not passed over.
            exibirLog(QString::fromUtf8(erro.what()), Color::Red);
        }
    }
    if (!conferencia)
        return;
    Q_DanfeConferenciaNFSe.Reopen();
    if (Q_DanfeConferenciaNFSe.IsEmpty())
        return;
    // The cancellation mark is read from the last selected row, and the one title chosen below
    // serves the whole copy.
    Q_NFeSelecionada.Last();
    const bool cancelada = Q_DanfeConferenciaNFSe["SITUACAO"].AsString() == "C";
    if (Q_NFeSelecionada["NFE_TARJA_CANCELADA"].AsInteger() == 0 && cancelada)
        Refuse("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!");
    imprimirConferenciaNFSe(cancelada ? TitulosCancelado : QStringList{"Documento", "para", "Conferência"}, true);
}

bool TF_eDoc::imprimirConferenciaNFSe(const QStringList& titulos, bool naTela)
{
    // Reopened so that it reads the list of ids as it stands now. False means that there was
    // nothing to emit.
    Q_DanfeConferenciaNFSe.Reopen();
    if (Q_DanfeConferenciaNFSe.IsEmpty())
        return false;
    emitirConferencia(*RelatorioNFSe({Q_DanfeConferenciaNFSe, Q_DanfeConferenciaItem, Q_DanfeConferenciaFatura, titulos,
                                      LogoRelatorios()}),
                      naTela);
    return true;
}
