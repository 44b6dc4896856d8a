#include "platform/print/PdfMerge.h"

#include "platform/core/Errors.h"
#include "platform/core/Files.h"

#include <qpdf/qpdf-c.h>

#include <deque>

namespace {

class PdfFile {
public:
    PdfFile()
    {
        qpdf_silence_errors(pdf);
        qpdf_set_suppress_warnings(pdf, QPDF_TRUE);
    }
    ~PdfFile()
    {
        qpdf_get_error(pdf); // one that nobody took would be written to the standard error
        qpdf_cleanup(&pdf);
    }

    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;

    // A file with a slightly wrong index is mended as it is read; a cut-off one would silently lose pages that way.
    bool Read(const QString& path)
    {
        content = ReadFile(path);
        return content.right(1024).contains("%%EOF") &&
               Succeeded(qpdf_read_memory(pdf, "", content.constData(), content.size(), nullptr));
    }

    bool Create() { return Succeeded(qpdf_empty_pdf(pdf)); }

    bool Append(const PdfFile& other)
    {
        const int pages = qpdf_get_num_pages(other.pdf);
        for (int page = 0; page < pages; ++page)
            if (const qpdf_oh handle = qpdf_get_page_n(other.pdf, page);
                !other.IsReadable(handle) || !Succeeded(qpdf_add_page(pdf, other.pdf, handle, QPDF_FALSE)))
                return false;
        return pages > 0;
    }

    QByteArray Write()
    {
        if (!Succeeded(qpdf_init_write_memory(pdf)) || !Succeeded(qpdf_write(pdf)))
            Raise("Não foi possível juntar os arquivos PDF.");
        const auto size = static_cast<qsizetype>(qpdf_get_buffer_length(pdf));
        return {reinterpret_cast<const char*>(qpdf_get_buffer(pdf)), size};
    }

private:
    static bool Succeeded(QPDF_ERROR_CODE code) { return !(code & QPDF_ERRORS); }

    // Unreadable contents are only a warning to the library, which would copy the page blank.
    bool IsReadable(qpdf_oh page) const
    {
        while (qpdf_more_warnings(pdf))
            qpdf_next_warning(pdf);
        unsigned char* contents = nullptr;
        size_t size = 0;
        const QPDF_ERROR_CODE code = qpdf_oh_get_page_content_data(pdf, page, &contents, &size);
        std::free(contents);
        return Succeeded(code) && !qpdf_more_warnings(pdf);
    }

    QByteArray content;
    qpdf_data pdf = qpdf_init();
};

} // namespace

void MergePdf(const QStringList& inputs, const QString& output)
{
    if (inputs.isEmpty())
        Raise("Nenhum arquivo PDF para juntar.");

    std::deque<PdfFile> parts; // their pages are only copied when the whole is written
    PdfFile whole;
    whole.Create();
    for (const QString& input : inputs) {
        PdfFile& part = parts.emplace_back();
        if (!part.Read(input) || !whole.Append(part))
            throw EInOutError(QString("O arquivo \"%1\" não é um PDF válido ou está danificado.").arg(input));
    }
    WriteFile(output, whole.Write());
}
