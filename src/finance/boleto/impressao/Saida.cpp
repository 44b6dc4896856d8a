// A title as a print, a preview, a PDF or a picture.
#include "finance/boleto/impressao/Boleto.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace {

PrintDocument Paginas(const TBolTitulo& titulo, Layout layout)
{
    return DesenharBoleto(PreencherBoleto(titulo, layout));
}

// A document number such as "1234/1" must not choose the folder.
QString NomeArquivoPDF(const TBolTitulo& titulo)
{
    return NomeArquivoValido("Tit" + titulo.NossoNumero + titulo.NumeroDocumento +
                             FormatDateTime("ddmmyyyyhhnnss", Now()) + ".pdf");
}

// Empty, which is the current printer, when there is none.
QString SelecionarImpressoraPDF()
{
    return InstalledPrinters().filter("PDF", Qt::CaseInsensitive).value(0);
}

} // namespace

void TBolTitulo::Imprimir() const
{
    Paginas(*this, LayoutDoTitulo(*this)).Print();
}

void TBolTitulo::Visualizar() const
{
    const PrintDocument documento = Paginas(*this, LayoutDoTitulo(*this));
    documento.Preview(Trim(documento.Title));
}

QString TBolTitulo::GerarPDF(const QString& Operacao, const QString& OrigemGeracao,
                             QStringList& MensagemInstrucao) const
{
    const Boleto boleto = PreencherBoleto(*this, LayoutDoTitulo(*this));
    MensagemInstrucao = boleto.txtInstrucoes;

    const QString caminho = TempFolder() + NomeArquivoPDF(*this);
    const PrintDocument documento = DesenharBoleto(boleto);
    documento.SavePdf(caminho);
    if (Operacao.startsWith('I'))
        documento.Print({.Printer = OrigemGeracao == "A" ? QString() : SelecionarImpressoraPDF()});
    else if (Operacao.startsWith('V'))
        documento.Preview(Trim(documento.Title));
    return caminho;
}

PrintImage TBolTitulo::ImagemBoleto() const
{
    return Paginas(*this, Layout::TBoleto).PageImage(1).Monochrome();
}

PrintImage TBolTitulo::ImagemFichaCompensacao() const
{
    // With just these sections above it, the compensation section is the foot of the first page.
    TBolTitulo titulo = *this;
    titulo.ImprimeComprovanteEntrega = aNao;
    titulo.ImprimeFichaRegistro = tSim;
    const PrintImage pagina = titulo.ImagemBoleto();
    return pagina.Cropped({QPoint(35, 720), QPoint(761, pagina.Height() - 1)})
        .Stretched(pagina.Width(), pagina.Height() - 719);
}
