// A workstation's desktop that opens and prints nothing: it keeps what it is asked to open and what it is asked to
// print, each in the order it came, so that a test reads what the user would have been shown or handed.
#pragma once

#include "platform/core/Desktop.h"

#include <QStringList>

struct RecordingDesktop : Desktop {
    QStringList abertos, impressos;
    /// The printer that each of `impressos` was sent to; empty for the default printer.
    QStringList impressoras;
    /// Both, in the order they came, as "open <file>" and "print <file>".
    QStringList pedidos;
    void Open(const QString& alvo) override
    {
        abertos << alvo;
        pedidos << "open " + alvo;
    }
    void PrintFile(const QString& arquivo, const QString& impressora) override
    {
        impressos << arquivo;
        impressoras << impressora;
        pedidos << "print " + arquivo;
    }
    /// What it prints never reaches a queue.
    int QueuedJobs(const QString&) override { return 0; }

    /// The files of `pedidos`, opened or printed, in the order they came.
    QStringList Arquivos() const
    {
        QStringList arquivos;
        for (const QString& pedido : pedidos)
            arquivos << pedido.section(' ', 1);
        return arquivos;
    }
};
