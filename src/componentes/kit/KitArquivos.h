// The engines' paths and files. Configured paths may be relative and may be written with backslashes.
#pragma once

#include <QStringList>

#include <optional>

/// The program's folder, with its final separator.
QString ObterDiretorioAtual();

/// The absolute form of a configured path. A relative one ("Log", "\Templates") lies in the program's folder, unless
/// it exists only in the current folder. An existing folder gets a final separator; "" stays "".
QString ExpandirCaminho(const QString& caminho);
/// The same for a folder that need not exist yet.
QString ExpandirPasta(const QString& pasta);

/// 0 the user's documents, 1 the common application data, 2 the user's local application data, 3 the programs'
/// folder, 4 the public documents; without a final separator, and empty where the system has none.
QString PastaEspecial(int pasta);

/// Creates a folder with its parents, and tells whether it is there.
bool GarantirPasta(const QString& pasta);

/// The full names of the files that match a mask.
QStringList ListarArquivos(const QString& pasta, const QString& mascara, bool subpastas);

/// Whether a text that may be a whole document is the name of an existing file instead.
bool EhArquivo(const QString& textoOuArquivo);
/// The file's text when the argument names one; otherwise the argument.
QString TextoOuArquivo(const QString& textoOuArquivo);
bool EhCaminhoAbsoluto(const QString& caminho);

/// The PDF file named, or else the one the user chooses; none when the user gives up.
std::optional<QString> ArquivoPdf(const QString& nome);

/// The first file of a zip archive.
QByteArray PrimeiroArquivoDoZip(const QByteArray& zip);
