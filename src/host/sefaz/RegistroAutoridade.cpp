/*
 * Keeps a local authority's facts in a text file: a header line with the kind of document, then
 * one line per fact with its kind, the sequence number and its values in Base64. Abrir checks the
 * whole file before it hands over any fact, and leaves `arquivo` set, which is what makes Anotar
 * write. Numerar goes through Anotar, so numbers and facts share one file and one order.
 */
#include "host/sefaz/RegistroAutoridade.h"

#include "platform/core/Encoding.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"

#include <QFile>

namespace {

const QString Assinatura = "registro da autoridade local, versao 1: ";
const QString Recomeco = ".\nApague-o, ou rode o programa com --reset, para começar com a autoridade vazia.";

struct Lido {
    int linha = 0;
    QString tipo;
    int sequencia = 0;
    QStringList valores;
};

} // namespace

void RegistroAutoridade::Abrir(const QString& nome, const QString& especie, const QMap<QString, Fato>& fatos,
                               int& sequencia)
{
    arquivo.clear();
    // The break is part of what is compared, so that a kind which merely begins with this one does
    // not match.
    const QByteArray cabecalho = (Assinatura + especie + '\n').toUtf8();
    if (!FileExists(nome)) {
        ForceDirectories(ExtractFilePath(nome));
        WriteFile(nome, cabecalho);
        QFile::setPermissions(nome, QFile::ReadOwner | QFile::WriteOwner);
        arquivo = nome;
        return;
    }
    const QByteArray conteudo = ReadFile(nome);
    if (!conteudo.startsWith(cabecalho)) {
        const bool deOutra = conteudo.startsWith(Assinatura.toUtf8());
        Raise("O arquivo " + nome +
              (deOutra ? " é o registro de outra autoridade local, não da de " + especie.toUpper()
                       : QString(" não é um registro da autoridade local")) +
              Recomeco);
    }
    // Set before the lines are checked because Danificado names the file; the catch below empties
    // it again, so that nothing is appended to a record that was refused.
    arquivo = nome;
    std::vector<Lido> lidos;
    // Each line ends with its break: a last line without it was cut short while being written.
    const QList<QByteArray> linhas = conteudo.mid(cabecalho.size()).split('\n');
    try {
        if (!linhas.back().isEmpty())
            Danificado(static_cast<int>(linhas.size()) + 1);
        for (qsizetype i = 0; i + 1 < linhas.size(); ++i) {
            const int numero = static_cast<int>(i) + 2;
            const QStringList campos = QString::fromLatin1(linhas[i]).split(' ');
            bool numerico = false;
            Lido lido{numero, campos[0], campos.value(1).toInt(&numerico)};
            const auto fato = fatos.constFind(lido.tipo);
            // A "numero" line needs no entry in `fatos`: it only moves the sequence, and then must
            // carry no values.
            if (!numerico || (fato == fatos.cend() && lido.tipo != "numero"))
                Danificado(numero);
            try {
                for (qsizetype c = 2; c < campos.size(); ++c)
                    lido.valores << QString::fromUtf8(FromBase64(campos[c]));
            } catch (const EConvertError&) {
                Danificado(numero);
            }
            if (lido.valores.size() != (fato == fatos.cend() ? 0 : fato->valores))
                Danificado(numero);
            lidos.push_back(std::move(lido));
        }
    } catch (...) {
        arquivo.clear();
        throw;
    }
    for (const Lido& lido : lidos) {
        // With `sequencia` at 0 and lines numbered 1, 1 and 2 it ends at 2; a higher starting
        // value stays.
        sequencia = std::max(sequencia, lido.sequencia);
        if (const auto fato = fatos.constFind(lido.tipo); fato != fatos.cend())
            fato->aprender(lido.valores);
    }
}

void RegistroAutoridade::Anotar(const QString& tipo, int sequencia, const QStringList& valores)
{
    if (arquivo.isEmpty())
        return;
    QString linha = tipo + ' ' + QString::number(sequencia);
    for (const QString& valor : valores)
        linha += ' ' + ToBase64(valor.toUtf8());
    AppendFile(arquivo, (linha + '\n').toLatin1());
}

int RegistroAutoridade::Numerar(int& sequencia)
{
    // Without an open file the count still advances, but is not recorded.
    ++sequencia;
    Anotar("numero", sequencia, {});
    return sequencia;
}

void RegistroAutoridade::Danificado(int linha) const
{
    Raise("O registro da autoridade local em " + arquivo + " está danificado na linha " + QString::number(linha) +
          Recomeco);
}
