#include "fiscal/edoc/ImpressoesDocumentos.h"

#include "platform/core/Errors.h"

namespace {

PaperSize& Formulario()
{
    static PaperSize papel = PaperSize::A4();
    return papel;
}

/// The printers of this platform take each page with its own paper: the form selected is the paper of the layout
/// print that follows.
class PorPagina : public ImpressoesDocumentos {
public:
    void CertificadoInspecao(TF_eDoc&) override { Unavailable("a impressão de certificados e guias de trânsito"); }
    void SetCustomForm(const QString&, int largura, int altura) override
    {
        Formulario() = {largura * 10.0, altura * 10.0};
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
    return Formulario();
}
