// The dot-matrix printer: texts at lines and columns of a continuous, usually pre-printed, form.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/print/DotMatrixJob.h"
#include "platform/print/Printer.h"

#include <memory>

class PrintProgress;

enum TEstadoBotao { Ativo, Inativo, Invisivel };

struct TOpcoesPreview {
    bool Preview = false;
    TEstadoBotao BotaoImprimir = Ativo;
    QString CaptionPreview = "Visualização da impressão";
};

class TRDprint : public TComponent {
public:
    explicit TRDprint(TComponent* owner = nullptr, int linhas = 66, int colunas = 80, TLinhasPorPolegada lpp = Seis,
                      TTamanhoFonte fonte = S10cpp);
    ~TRDprint() override;

    /// Settings last from job to job. A page takes the geometry that holds when it ends, the job the rest at `Fechar`.
    int TamanhoQteLinhas;
    int TamanhoQteColunas;
    TLinhasPorPolegada TamanhoQteLPP;
    TTamanhoFonte FonteTamanhoPadrao;

    bool UsaGerenciadorImpr = true;    ///< to the current printer through the spooler; otherwise to the port
    QString PortaComunicacao = "LPT1"; ///< "LPTn", "COMn", a shared printer or a file
    int NumerodeCopias = 1;
    bool MostrarProgresso = true;
    static inline const QString TituloPadrao = "Gerado por RDprint";
    QString TitulodoRelatorio = TituloPadrao;
    QString CaptionSetup = "Configurar impressão";
    TOpcoesPreview OpcoesPreview;

    /// The user cancelled in the progress window, which `Novapagina` and `Fechar` look at. The job will not print.
    Event<> OnCancel;

    /// Drops a job that was left open.
    void Abrir();
    /// Asks for printer, copies, pages and preview. When cancelled it only answers false: the job stays open. On a
    /// machine that can only show the job, the preview is not kept as chosen: the job is shown for want of a printer.
    bool Setup();

    /// Nothing is clipped at the page size. A line end in the text goes on in the next line, at the same column.
    void Imp(int linha, int coluna, const QString& texto);
    void ImpF(int linha, int coluna, const QString& texto, TFonte fonte);
    /// Right-aligned: the text ends at the column.
    void ImpD(int linha, int coluna, const QString& texto, TFonte fonte = {});
    void Novapagina();
    /// Spaces those lines of the current page at eight lines an inch, on a page of six; the form keeps its length.
    void OitoLinhasPorPolegada(int primeira, int ultima);
    /// Remembers that a document starts on the current page, for `DescartarDesdeMarca`.
    void Marcar();
    /// Drops the pages from the mark on and starts a fresh one, so that a document that failed halfway leaves nothing
    /// in the job, and the documents before it can still be closed and printed.
    void DescartarDesdeMarca();

    /// Prints or previews the job, less a last page that stayed blank. Without an open job it does nothing. On a
    /// machine without a printer for the job it is shown as in a preview, with its print button as set.
    void Fechar();
    /// Whether `Fechar` would show the job for want of a printer: none is installed, and the job goes to the spooler
    /// or to a port that is not there.
    bool SemImpressora() const;
    /// Whether the last job closed left the program: sent to a printer, or printed or saved as PDF from the window
    /// that showed it. A preview only looked at and closed did not.
    bool Saiu() const { return saiu; }
    void Abortar();

    bool Aberto() const { return open; }
    /// The open job so far, or the last one closed.
    const DotMatrixJob& Job() const { return job; }

private:
    DotMatrixPage& CurrentPage();
    void EndPage();
    void ShowProgress();
    bool Ask(bool offerPreview);
    void Send();
    void ShowPreview();

    DotMatrixJob job;
    PrintOptions range;
    std::unique_ptr<PrintProgress> progress;
    std::size_t mark = 0;
    bool open = false;
    bool cancelled = false;
    bool saiu = false;
};
