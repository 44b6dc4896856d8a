#include "componentes/kit/KitArquivos.h"

#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QStandardPaths>
#include <QtEndian>

QString ObterDiretorioAtual()
{
    return ProgramFolder();
}

bool EhCaminhoAbsoluto(const QString& caminho)
{
    const bool temUnidade = caminho.size() > 1 && caminho[0].isLetter() && caminho[1] == ':';
    return temUnidade || caminho.startsWith('/') || caminho.startsWith("\\\\");
}

QString ExpandirCaminho(const QString& caminho)
{
    if (caminho.isEmpty())
        return {};
    const auto existe = [](const QString& local) { return FileExists(local) || DirectoryExists(local); };

    QString absoluto = caminho;
    if (!EhCaminhoAbsoluto(caminho)) {
        const QString relativo = caminho.startsWith('\\') ? caminho.mid(1) : caminho;
        absoluto = ObterDiretorioAtual() + relativo;
        if (const QString naPastaCorrente = JoinPath(QDir::currentPath(), relativo);
            !existe(absoluto) && existe(naPastaCorrente))
            absoluto = naPastaCorrente;
    }
    absoluto = ResolvePath(absoluto);
    return DirectoryExists(absoluto) && !absoluto.endsWith('/') ? absoluto + '/' : absoluto;
}

QString ExpandirPasta(const QString& pasta)
{
    const QString absoluta = ExpandirCaminho(pasta);
    return absoluta.isEmpty() || absoluta.endsWith('/') ? absoluta : absoluta + '/';
}

bool GarantirPasta(const QString& pasta)
{
    if (pasta.isEmpty())
        return false;
    try {
        ForceDirectories(pasta);
        return true;
    } catch (const EInOutError&) {
        // The answer is the error: each caller says in its own words which folder it could not make, or goes on
        // without it where the folder is only for logs.
        return false;
    }
}

QStringList ListarArquivos(const QString& pasta, const QString& mascara, bool subpastas)
{
    const QString base = ExpandirPasta(pasta);
    QStringList arquivos;
    try {
        for (const QString& nome : ListFiles(base, mascara))
            arquivos << base + nome;
    } catch (const EInOutError& erro) {
        Raise("Não foi possível percorrer os arquivos das pastas " + erro.Message());
    }
    if (subpastas)
        for (const QString& nome : QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
            arquivos << ListarArquivos(base + nome, mascara, true);
    return arquivos;
}

bool EhArquivo(const QString& textoOuArquivo)
{
    return !textoOuArquivo.isEmpty() && !textoOuArquivo.contains('<') && !textoOuArquivo.contains('\n') &&
           FileExists(textoOuArquivo);
}

QString TextoOuArquivo(const QString& textoOuArquivo)
{
    return EhArquivo(textoOuArquivo) ? ReadTextFile(textoOuArquivo, Encoding::Detect) : textoOuArquivo;
}

QByteArray PrimeiroArquivoDoZip(const QByteArray& zip)
{
    const auto campo = [&](qsizetype posicao, qsizetype tamanho) {
        if (posicao < 0 || posicao + tamanho > zip.size())
            throw EConvertError("O arquivo zip está danificado.");
        return zip.mid(posicao, tamanho);
    };
    const auto numero = [&](qsizetype posicao, qsizetype tamanho) -> qsizetype {
        return qFromLittleEndian<quint32>(campo(posicao, tamanho).leftJustified(4, 0).constData());
    };

    const qsizetype rodape = zip.lastIndexOf("PK\5\6");
    if (rodape < 0)
        throw EConvertError("O arquivo não é um zip.");
    const qsizetype entrada = numero(rodape + 16, 4);
    const qsizetype cabecalho = numero(entrada + 42, 4);
    const QByteArray dados =
        campo(cabecalho + 30 + numero(cabecalho + 26, 2) + numero(cabecalho + 28, 2), numero(entrada + 20, 4));
    if (const bool armazenado = numero(entrada + 10, 2) == 0; armazenado)
        return dados;
    // A deflated entry, with its checksum and size behind it, is the body of a gzip stream.
    return Gunzip(QByteArray::fromHex("1f8b0800000000000003") + dados + campo(entrada + 16, 4) +
                  campo(entrada + 24, 4));
}

std::optional<QString> ArquivoPdf(const QString& nome)
{
    if (!nome.isEmpty())
        return nome;
    return AskFileToSave({.filter = "Arquivo PDF (*.pdf)|*.pdf", .extension = "pdf"});
}

QString PastaEspecial(int pasta)
{
    QString caminho;
    switch (pasta) {
    case 0:
        caminho = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        break;
    case 1:
        caminho = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation).value(1);
        break;
    case 2:
        caminho = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        break;
    case 3:
        caminho = QDir(ExecutableFolder() + "..").absolutePath();
        break;
    case 4:
        caminho = QStandardPaths::writableLocation(QStandardPaths::PublicShareLocation);
        break;
    }
    while (caminho.size() > 1 && (caminho.endsWith('/') || caminho.endsWith('\\')))
        caminho.chop(1);
    return caminho;
}
