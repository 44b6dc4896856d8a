// Joining PDF files.
#pragma once

#include <QStringList>

/// Writes the pages of `inputs`, in order, to `output`, which may be one of them. A missing or damaged input raises an
/// error that names it, and leaves `output` as it was.
void MergePdf(const QStringList& inputs, const QString& output);
