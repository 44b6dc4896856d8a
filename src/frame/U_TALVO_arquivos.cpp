#include "frame/U_TALVO.h"

#include "frame/U_TALVO.sql.h"
#include "platform/core/Desktop.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/print/PdfMerge.h"
#include "platform/print/PrintDocument.h"
#include "platform/print/PrintImage.h"
#include "platform/print/PrintSystem.h"

PrintImage LogotipoEmpresa()
{
    return PrintImage::FromBytes(SelectValue(U_TALVO_sql::Logotipo).AsBytes());
}

namespace {

bool IsPdf(const QString& path)
{
    return ExtractFileExt(path).compare(".pdf", Qt::CaseInsensitive) == 0;
}

} // namespace

bool AbreArquivo(const QString& path, const QString& title)
{
    if (!FileExists(path))
        return false;
    try {
        Desktop::Current->Open(ResolvePath(path));
    } catch (const EInOutError&) {
        // A desktop without a program for PDF still lets the document be seen, saved and printed.
        if (!IsPdf(path))
            throw;
        PreviewPdfFile(path, title.isEmpty() ? ExtractFileName(path) : title, title);
    }
    return true;
}

bool ImprimeArquivo(const QString& path, const QString& title)
{
    if (!FileExists(path))
        return false;
    // Without a printer the document is shown instead, from where it can be saved; with one, a refusal is its own.
    if (IsPdf(path) && InstalledPrinters().isEmpty()) {
        PreviewPdfFile(path, title.isEmpty() ? ExtractFileName(path) : title, title);
        return false;
    }
    Desktop::Current->PrintFile(ResolvePath(path));
    PrintTally::CountPrinted();
    return true;
}

QString JuntaArquivosPDF(const QStringList& files, const QString& name)
{
    if (files.isEmpty())
        return {};
    const QString joined = TempFolder() + SafeFileName(name);
    MergePdf(files, joined);
    return joined;
}
