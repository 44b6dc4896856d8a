#include "finance/boleto/impressao/Boleto.h"
#include "finance/boleto/tests/Exemplo.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "testing/Benchmark.h"

#include <QPainter>
#include <QPdfWriter>

namespace {

constexpr int Boletos = 200;
constexpr qsizetype MaiorArquivo = 40'000;

// The marks of a page that is already laid out, with nothing computed, measured or aligned.
void DesenhaDireto(const PrintCanvas& pagina, const QString& caminho)
{
    QPdfWriter pdf(caminho);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&pdf);
    const double escala = pdf.resolution() / 25.4;
    std::map<std::pair<double, bool>, QFont> fontes;
    for (const auto& [mm, marca] : pagina.Marks()) {
        const QRectF area(mm.X * escala, mm.Y * escala, mm.Width * escala, mm.Height * escala);
        if (const auto* linha = std::get_if<PrintMark::TextLine>(&marca)) {
            const PrintStyle& estilo = linha->Style;
            painter.setFont(fontes
                                .try_emplace({estilo.Size, estilo.Bold}, "Liberation Sans", qRound(estilo.Size),
                                             estilo.Bold ? QFont::Bold : QFont::Normal)
                                .first->second);
            painter.drawText(area.bottomLeft(), linha->Text);
        } else if (const auto* barras = std::get_if<BarPattern>(&marca)) {
            const double modulo = area.width() / barras->Columns;
            for (qsizetype de = 0, ate = 0; de >= 0 && ate >= 0; de = barras->Dark.indexOf(true, ate)) {
                ate = barras->Dark.indexOf(false, de);
                const auto largura = static_cast<double>((ate < 0 ? barras->Columns : ate) - de);
                painter.fillRect(
                    QRectF(area.x() + modulo * static_cast<double>(de), area.y(), modulo * largura, area.height()),
                    Qt::black);
            }
        } else {
            painter.drawLine(area.topLeft(), area.bottomRight());
        }
    }
}

double Mede()
{
    TBolTitulo titulo = ExemploBradesco();
    titulo.Instrucoes = {"Não receber após 30 dias do vencimento.", "Após o vencimento, cobrar multa de 2%."};
    const PrintDocument pronto = DesenharBoleto(PreencherBoleto(titulo, Layout::TBoleto));

    QString caminho;
    const auto gera = [&] {
        QStringList instrucoes;
        for (int i = 1; i <= Boletos; ++i) {
            titulo.NossoNumero = QString::number(i);
            caminho = titulo.GerarPDF("X", "A", instrucoes);
        }
    };
    const auto desenha = [&] {
        for (int i = 1; i <= Boletos; ++i)
            DesenhaDireto(pronto.Pages[0], TempFolder() + QString("direto%1.pdf").arg(i));
    };
    const double razao = Ratio(gera, desenha, 3);
    if (ReadFile(caminho).size() > MaiorArquivo)
        Raise("A boleto's PDF is larger than 40 KB.");
    return razao;
}

const Benchmark boletoPdf{"boleto_pdf", 1.5, Mede};

} // namespace
