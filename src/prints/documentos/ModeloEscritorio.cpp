#include "prints/documentos/ModeloEscritorio.h"

#include "platform/core/Errors.h"
#include "platform/core/Files.h"

#include <QHash>
#include <QProcess>
#include <QStandardPaths>

namespace {

// In the XML of a part the brackets of a placeholder are escaped.
const QString Abre = "&lt;&lt;";
const QString Fecha = "&gt;&gt;";

/// XML admits no control character but tab and the line ends, nor the two non-characters at the end of the plane: a
/// vertical tab pasted from a spreadsheet would leave the document unreadable, so such a character is left out.
bool PermitidoEmXml(QChar c)
{
    const char16_t u = c.unicode();
    return u >= 0x20 ? u != 0xFFFE && u != 0xFFFF : u == '\t' || u == '\n' || u == '\r';
}

QString EscapaXml(const QString& texto)
{
    QString escapado;
    escapado.reserve(texto.size());
    for (QChar c : texto) {
        if (c == '&')
            escapado += "&amp;";
        else if (c == '<')
            escapado += "&lt;";
        else if (c == '>')
            escapado += "&gt;";
        else if (c == '"')
            escapado += "&quot;";
        else if (PermitidoEmXml(c))
            escapado += c;
    }
    return escapado;
}

bool ParteDeTexto(const QString& nome)
{
    return nome.endsWith(".xml", Qt::CaseInsensitive) && !nome.startsWith("META-INF/") &&
           nome != "[Content_Types].xml" && !nome.contains("/_rels/");
}

QString Suite()
{
    for (const char* programa : {"soffice", "libreoffice"})
        if (const QString caminho = QStandardPaths::findExecutable(programa); !caminho.isEmpty())
            return caminho;
    return {};
}

} // namespace

namespace {

std::vector<ZipEntry> Partes(const QByteArray& modelo)
{
    if (modelo.startsWith("\xD0\xCF\x11\xE0"))
        throw EConvertError("O modelo está no formato antigo do Word, que não pode ser mesclado: salve-o como .docx "
                            "ou .odt e cadastre-o de novo.");
    return ReadZip(modelo);
}

} // namespace

ModeloEscritorio::ModeloEscritorio(const QByteArray& modelo) : partes(Partes(modelo))
{
    if (std::none_of(partes.begin(), partes.end(), [](const ZipEntry& parte) { return ParteDeTexto(parte.Name); }))
        throw EConvertError("O modelo não tem texto para mesclar.");
}

QByteArray ModeloEscritorio::Mescla(const ValoresLinha& valores) const
{
    QHash<QString, QString> porNome;
    for (const auto& [coluna, valor] : valores)
        porNome.insert(coluna.toUpper(), EscapaXml(valor));

    std::vector<ZipEntry> copia = partes;
    for (ZipEntry& parte : copia) {
        if (!ParteDeTexto(parte.Name))
            continue;
        const QString texto = QString::fromUtf8(parte.Data);
        QString mesclado;
        mesclado.reserve(texto.size());
        qsizetype desde = 0;
        for (qsizetype inicio = texto.indexOf(Abre); inicio >= 0; inicio = texto.indexOf(Abre, desde)) {
            const qsizetype fim = texto.indexOf(Fecha, inicio + Abre.size());
            if (fim < 0)
                break;
            const QString nome = texto.mid(inicio + Abre.size(), fim - inicio - Abre.size()).toUpper();
            const auto valor = porNome.constFind(nome);
            mesclado += QStringView(texto).mid(desde, inicio - desde);
            mesclado += valor != porNome.cend() ? *valor : texto.mid(inicio, fim + Fecha.size() - inicio);
            desde = fim + Fecha.size();
        }
        mesclado += QStringView(texto).mid(desde);
        parte.Data = mesclado.toUtf8();
    }
    return WriteZip(copia);
}

QString DetectaSoftware()
{
    return Suite().isEmpty() ? "NENHUM" : "OPENOFFICE";
}

QString ConverteParaPdf(const QString& documento)
{
    const QString pasta = ExtractFilePath(documento);
    QProcess suite;
    // A profile of its own keeps the run apart from any suite the user has open.
    suite.start(Suite(), {"-env:UserInstallation=file://" + pasta + "perfil-escritorio", "--headless", "--norestore",
                          "--convert-to", "pdf", "--outdir", pasta, documento});
    if (!suite.waitForStarted())
        throw EInOutError("Não foi possível iniciar o OpenOffice.\r\nVerifique se este software está instalado!");
    const bool terminou = suite.waitForFinished(120000);
    const QString pdf = ChangeFileExt(documento, ".pdf");
    if (!terminou || suite.exitCode() != 0 || !FileExists(pdf))
        throw EInOutError("Não foi possível converter \"" + ExtractFileName(documento) + "\" para impressão. " +
                          QString::fromLocal8Bit(suite.readAllStandardError()).trimmed());
    return pdf;
}
