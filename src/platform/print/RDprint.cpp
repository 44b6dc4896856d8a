#include "platform/print/RDprint.h"

#include "platform/core/Desktop.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/print/PrintDocument.h"
#include "platform/print/PrintSystem.h"

namespace {

// Laser and ink-jet printers would print ESC/P commands as rubbish; they get the pages drawn.
bool NeedsGraphics(const QString& printer)
{
    static const char* const marks[] = {"GRAFICO", "HP",  "DESKJET", "LASERJET", "INKJET",
                                        "STYLUS",  "EPL", "USB",     "PCL",      "PDF"};
    return std::ranges::any_of(marks, [&](const char* mark) { return printer.contains(mark, Qt::CaseInsensitive); });
}

} // namespace

TRDprint::TRDprint(TComponent* owner, int linhas, int colunas, TLinhasPorPolegada lpp, TTamanhoFonte fonte)
    : TComponent(owner),
      TamanhoQteLinhas(linhas),
      TamanhoQteColunas(colunas),
      TamanhoQteLPP(lpp),
      FonteTamanhoPadrao(fonte)
{}

TRDprint::~TRDprint() = default;

void TRDprint::Abrir()
{
    job = {TitulodoRelatorio, {DotMatrixPage()}};
    range = {};
    mark = 0;
    open = true;
    cancelled = false;
    progress = MostrarProgresso ? PrintSystem::Current().StartProgress(TitulodoRelatorio) : nullptr;
}

bool TRDprint::Setup()
{
    return Ask(true);
}

void TRDprint::Imp(int linha, int coluna, const QString& texto)
{
    ImpF(linha, coluna, texto, {});
}

void TRDprint::ImpF(int linha, int coluna, const QString& texto, TFonte fonte)
{
    DotMatrixPage& page = CurrentPage();
    linha = std::max(1, linha);
    for (const QString& text : SplitLines(texto)) {
        if (!text.isEmpty())
            page.Texts.push_back({linha, std::max(1, coluna), text, fonte});
        ++linha;
    }
}

void TRDprint::ImpD(int linha, int coluna, const QString& texto, TFonte fonte)
{
    const DotMatrixPage page{.Pitch = FonteTamanhoPadrao};
    const int width = static_cast<int>(texto.size()) * page.CharacterWidth(fonte);
    const int columns = (width + page.Pitch - 1) / page.Pitch;
    ImpF(linha, coluna - columns + 1, texto, fonte);
}

void TRDprint::OitoLinhasPorPolegada(int primeira, int ultima)
{
    DotMatrixPage& page = CurrentPage();
    for (int line = primeira; line <= ultima; ++line)
        if (!page.IsAtEight(line))
            page.LinesAtEight.push_back(line);
}

void TRDprint::Novapagina()
{
    EndPage();
    job.Pages.emplace_back();
    ShowProgress();
}

void TRDprint::Marcar()
{
    CurrentPage();
    mark = job.Pages.size() - 1;
}

void TRDprint::DescartarDesdeMarca()
{
    CurrentPage();
    job.Pages.resize(mark);
    job.Pages.emplace_back();
}

void TRDprint::Fechar()
{
    if (!open)
        return;
    EndPage();
    open = false;
    saiu = false;
    job.Title = TitulodoRelatorio;
    if (job.Pages.back().Texts.empty())
        job.Pages.pop_back();
    ShowProgress();
    progress.reset();

    if (cancelled || job.Pages.empty())
        return;
    if (OpcoesPreview.Preview || SemImpressora())
        ShowPreview();
    else
        Send();
}

bool TRDprint::SemImpressora() const
{
    // A job for the spooler of a machine without printers would only end in the spooler's refusal, and one for a
    // printer port that such a machine has not in a failure to write it: it is shown, and can be saved from there.
    return CurrentPrinter().isEmpty() && (UsaGerenciadorImpr || !Desktop::Current->HasPort(Trim(PortaComunicacao)));
}

void TRDprint::Abortar()
{
    open = false;
    job.Pages.clear();
    progress.reset();
}

DotMatrixPage& TRDprint::CurrentPage()
{
    if (!open)
        Raise("A impressão não foi iniciada.");
    return job.Pages.back();
}

void TRDprint::EndPage()
{
    DotMatrixPage& page = CurrentPage();
    page.Lines = std::max(1, TamanhoQteLinhas);
    page.Columns = std::max(1, TamanhoQteColunas);
    page.LinesPerInch = TamanhoQteLPP;
    page.Pitch = FonteTamanhoPadrao;
}

void TRDprint::ShowProgress()
{
    if (!progress || progress->Continue(static_cast<int>(job.Pages.size())))
        return;
    progress.reset();
    cancelled = true;
    OnCancel();
}

bool TRDprint::Ask(bool offerPreview)
{
    PrintQuestion question{.Caption = CaptionSetup,
                           .Options = {.Copies = NumerodeCopias},
                           .OffersPages = true,
                           .OffersPreview = offerPreview,
                           .Port = UsaGerenciadorImpr ? QString() : PortaComunicacao,
                           .Preview = offerPreview && OpcoesPreview.Preview};
    if (!AskHowToPrint(question))
        return false;
    range = question.Options;
    NumerodeCopias = question.Options.Copies;
    // Where the job can only be shown, the preview that the dialog proposes is the road to paper, not a look instead of
    // a print: the job is shown as for want of a printer, with its print and save buttons, whatever the answer.
    if (offerPreview)
        OpcoesPreview.Preview = question.Preview && !SemImpressora();
    return true;
}

void TRDprint::Send()
{
    DotMatrixJob chosen{job.Title, {}};
    for (int number = 1; const DotMatrixPage& page : job.Pages)
        if (range.Includes(number++))
            chosen.Pages.push_back(page);
    if (chosen.Pages.empty())
        Raise(QString("O documento não tem a página %1.").arg(range.FromPage));

    PrintOptions options{.Copies = std::max(1, NumerodeCopias)};
    if (!UsaGerenciadorImpr) {
        if (Trim(PortaComunicacao).isEmpty())
            throw EInOutError("A porta da impressora não foi informada.");
        PrintSystem::Current().PrintText(chosen, options, Trim(PortaComunicacao));
        PrintTally::CountPrinted();
        saiu = true;
        return;
    }

    options.Printer = CurrentPrinter();
    if (NeedsGraphics(options.Printer)) {
        chosen.Document().Print(options);
    } else {
        PrintSystem::Current().PrintText(chosen, options, {});
        PrintTally::CountPrinted();
    }
    saiu = true;
}

void TRDprint::ShowPreview()
{
    PrintDocument document = job.Document();
    // A job left with the component's own title is saved under the preview's caption, or else as any untitled one.
    if (job.Title == TRDprint::TituloPadrao)
        document.Title =
            OpcoesPreview.CaptionPreview == TOpcoesPreview().CaptionPreview ? QString() : OpcoesPreview.CaptionPreview;
    // The pack's hidden print button would leave a job that is only ever previewed with no road to paper or to a
    // file: it can be printed and saved, as from an active one. An inactive one stands for a print that records what
    // it prints, which is printed from its own screen, and so is not saved either.
    PreviewRequest request{.Caption = OpcoesPreview.CaptionPreview,
                           .Document = document,
                           .Job = &job,
                           .NotPrinted =
                               "Esta é só a visualização: a impressão, que fica registrada, é feita pelo botão "
                               "de imprimir da tela.",
                           .Saved = [this] { saiu = true; }};
    if (OpcoesPreview.BotaoImprimir != Inativo)
        request.Print = [this] {
            if (!Ask(false))
                return false;
            Send();
            return true;
        };
    PrintTally::CountShown();
    PrintSystem::Current().Preview(request);
}
