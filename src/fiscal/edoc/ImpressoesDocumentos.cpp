#include "fiscal/edoc/ImpressoesDocumentos.h"

#include "platform/core/Errors.h"
#include "prints/documentos/U_LayoutNotaFiscal.h"

namespace {

/// The printers of this platform take each page with its own paper: the form that the layouts' list selected is the
/// paper of the layout print that follows.
class PorPagina : public ImpressoesDocumentos {
public:
    void CertificadoInspecao(TF_eDoc&) override { Unavailable("a impressão de certificados e guias de trânsito"); }
    void SetCustomForm(const QString& nome, int largura, int altura) override
    {
        F_LayoutNotaFiscal.Scoped()->SetCustomForm(nome, largura, altura);
    }
};

ImpressoesDocumentos& Padrao()
{
    static PorPagina padrao;
    return padrao;
}

ImpressoesDocumentos*& Instaladas()
{
    static ImpressoesDocumentos* impressoes = &Padrao();
    return impressoes;
}

} // namespace

ImpressoesDocumentos& impressoesDocumentos()
{
    return *Instaladas();
}

void instalarImpressoesDocumentos(ImpressoesDocumentos* impressoes)
{
    Instaladas() = impressoes ? impressoes : &Padrao();
}

PaperSize PapelFormularioAtual()
{
    return TF_LayoutNotaFiscal::FormularioSelecionado();
}
