// Stands for the workstation's desktop: what the run opens or prints, instead of a viewer or a printer.
#pragma once

#include "platform/core/Desktop.h"

#include <QStringList>

struct Abertos : Desktop {
    QStringList abertos;
    void Open(const QString& target) override { abertos << target; }
    void PrintFile(const QString& path, const QString&) override { abertos << path; }
};
