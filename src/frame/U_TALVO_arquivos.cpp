#include "frame/U_TALVO.h"

#include "frame/U_TALVO.sql.h"
#include "platform/core/Desktop.h"
#include "platform/core/Files.h"
#include "platform/print/PdfMerge.h"
#include "platform/print/PrintImage.h"

PrintImage LogotipoEmpresa()
{
    return PrintImage::FromBytes(SelectValue(U_TALVO_sql::Logotipo).AsBytes());
}

bool AbreArquivo(const QString& path)
{
    if (!FileExists(path))
        return false;
    Desktop::Current->Open(ResolvePath(path));
    return true;
}

bool ImprimeArquivo(const QString& path)
{
    if (!FileExists(path))
        return false;
    Desktop::Current->PrintFile(ResolvePath(path));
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
