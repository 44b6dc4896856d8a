// "Imprime" and "Preview" of the CT-e and trip tabs: the DACTE of each CT-e that has one, and the conference copy of
// the others.
#include "fiscal/edoc/U_eDoc.h"

#include "fiscal/edoc/CTeServidor.h"
#include "fiscal/edoc/DacteConferencia.h"
#include "fiscal/edoc/DacteConferencia.sql.h"
#include "frame/U_TALVO.h"
#include "platform/core/Files.h"
#include "platform/print/PrintSystem.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace {

constexpr auto NenhumSelecionado = "Nenhum Documento Selecionado para ser Impresso!";

bool AutorizadoOuCancelado(const TDataSet& cte)
{
    const QString situacao = cte["SITUACAO"].AsString();
    return situacao == "A" || situacao == "C";
}

} // namespace

void TF_eDoc::imprimirCTe()
{
    habilitarBotoes(false, false);
    const auto fim = qScopeGuard([this] { habilitarBotoes(true, false); });
    TQuery& selecao = selecionarCTe();
    if (selecao.IsEmpty())
        Refuse(NenhumSelecionado);
    QStringList naoImpressos;
    bool impresso = false;
    const PrintTally folhas;
    for (TDataSet& cte : selecao) {
        // One issued in contingency has its DACTE too.
        if (!AutorizadoOuCancelado(cte) && cte["FORMA_EMISSAO"].AsInteger() == 1) {
            naoImpressos << cte["NUMERO_DOCUMENTO"].AsString();
            continue;
        }
        impresso = CTe().imprimirDacte(cte) || impresso;
    }
    MensagemImpressao(naoImpressos, impresso, folhas.Shown() > 0);
}

void TF_eDoc::previewCTe()
{
    LimpaClausulaIn(5);
    LimpaClausulaIn(25);
    QStringList dactes;
    bool conferencia = false, manuais = false;
    {
        habilitarBotoes(false, false);
        const auto fim = qScopeGuard([this] { habilitarBotoes(true, false); });
        TQuery& selecao = selecionarCTe();
        if (selecao.IsEmpty())
            Refuse(NenhumSelecionado);
        try {
            for (TDataSet& cte : selecao) {
                // Only FS-DA counts as contingency here.
                if (!AutorizadoOuCancelado(cte) && cte["FORMA_EMISSAO"].AsInteger() != 5) {
                    const bool manual = cte["DOCUMENTO_MANUAL"].AsInteger() != 0;
                    GravaClausulaIn(manual ? 25 : 5, cte["ID_CTE"]);
                    (manual ? manuais : conferencia) = true;
                    continue;
                }
                // Only the file's name comes from the key, so that no key writes outside the folder.
                const QString arquivo =
                    GetNomeDiretorioTemp() + QFileInfo(cte["CHAVE_ACESSO"].AsString() + ".pdf").fileName();
                CTe().dactePdf(cte, arquivo);
                dactes << arquivo;
            }
            if (!dactes.isEmpty())
                AbreArquivo(JuntaArquivosPDF(dactes, NomeArquivoJunto("Dactes")));
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& erro) {
            // What could not be fetched is said, not passed over.
            exibirLog(QString::fromUtf8(erro.what()), Color::Red);
        }
    }
    // The manual transport documents (key 25) have their own copy of the same conference layout.
    const auto confere = [this](int manual) {
        TQuery ctes{nullptr, DacteConferencia_sql::Q_DacteConferencia};
        TQuery documentos{nullptr, DacteConferencia_sql::Q_DocDacte};
        TQuery servicos{nullptr, DacteConferencia_sql::Q_ServicoDacte};
        TQuery veiculos{nullptr, DacteConferencia_sql::Q_DacteTransportador};
        ctes.Reopen({{"MANUAL", manual}});
        if (ctes.IsEmpty())
            return;
        int contador = 0;
        habilitarBotoes(false, false);
        const auto fim = qScopeGuard([this] { habilitarBotoes(true, false); });
        relatorioDacteConferencia({ctes, documentos, servicos, veiculos, LogoRelatorios(), contador})->Preview();
    };
    if (conferencia)
        confere(0);
    if (manuais)
        confere(1);
}
