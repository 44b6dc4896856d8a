/*
 * Writes a minimal PDF by hand: the text stream first, then five numbered objects, and last the
 * cross-reference table and trailer that locate them. The byte offsets are noted while the objects
 * are appended, so anything inserted earlier must go in before they are taken.
 */
#include "host/loopback/PdfSimples.h"

#include <QList>

namespace {

/// A literal string of the page's text: its delimiters and escape are escaped.
QByteArray Literal(const QString& linha)
{
    QByteArray texto = linha.toLatin1();
    // The backslash goes first, or those added before the parentheses would be doubled.
    texto.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
    return '(' + texto + ')';
}

} // namespace

QByteArray PdfSimples(const QStringList& linhas)
{
    QByteArray texto = "BT /F1 12 Tf 72 760 Td";
    for (const QString& linha : linhas)
        texto += ' ' + Literal(linha) + " Tj 0 -16 Td";
    texto += " ET";
    const QList<QByteArray> objetos{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(texto.size()) + " >>\nstream\n" + texto + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
    };
    QByteArray pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    QList<qsizetype> posicoes;
    for (int at = 0; at < objetos.size(); ++at) {
        posicoes << pdf.size();
        pdf += QByteArray::number(at + 1) + " 0 obj\n" + objetos[at] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objetos.size() + 1) + "\n0000000000 65535 f \n";
    // An entry must be exactly 20 bytes, hence the padding and the space before the newline; the
    // first object, after the 15-byte header, gives 0000000015.
    for (const qsizetype posicao : posicoes)
        pdf += QByteArray::number(posicao).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objetos.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}
