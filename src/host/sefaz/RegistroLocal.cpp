/*
 * Keeps a service's facts in a text file, a header line and then one line per fact, and mirrors
 * that file's bytes in `escrito`. Until Abrir has succeeded, Anotar, which appends, and
 * Reescrever, which replaces the whole, do nothing. Both build their lines with Texto, whose
 * format Abrir parses, and update the mirror after the write. Reescrever compares against the
 * mirror to skip a write that would change nothing.
 */
#include "host/sefaz/RegistroLocal.h"

#include "platform/core/Encoding.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"

#include <QFile>

namespace {

struct Lido {
    int linha = 0;
    QString tipo;
    int sequencia = 0;
    QStringList valores;
};

} // namespace

RegistroLocal::RegistroLocal(QString de, QString recomeco) : de(std::move(de)), recomeco(std::move(recomeco)) {}

RegistroLocal RegistroLocal::DaAutoridade()
{
    return {"da autoridade local", ".\nApague-o, ou rode o programa com --reset, para começar com a autoridade vazia."};
}

QByteArray RegistroLocal::Cabecalho() const
{
    return ("registro " + de + ", versao 1: " + especie + '\n').toUtf8();
}

void RegistroLocal::Abrir(const QString& nome, const QString& tipoDoRegistro, const QMap<QString, Fato>& fatos,
                          int& sequencia)
{
    arquivo.clear();
    escrito.clear();
    // Cabecalho reads `especie`, so it is set before the header is built.
    especie = tipoDoRegistro;
    const QByteArray cabecalho = Cabecalho();
    if (!FileExists(nome)) {
        ForceDirectories(ExtractFilePath(nome));
        WriteFile(nome, cabecalho);
        QFile::setPermissions(nome, QFile::ReadOwner | QFile::WriteOwner);
        arquivo = nome;
        escrito = cabecalho;
        return;
    }
    // What the services were given is the owner's alone, also in a record that an older run left open to others.
    QFile::setPermissions(nome, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray conteudo = ReadFile(nome);
    if (!conteudo.startsWith(cabecalho)) {
        const QByteArray assinatura = ("registro " + de + ", versao 1: ").toUtf8();
        // The same start with another kind, such as an "nfe" record opened as "mdfe", gets an
        // error that names both kinds.
        if (conteudo.startsWith(assinatura))
            Raise("O arquivo " + nome + " é o registro " + de + " de " +
                  QString::fromUtf8(conteudo.mid(assinatura.size()).split('\n').front()).toUpper() + ", não de " +
                  especie.toUpper() + recomeco);
        Raise("O arquivo " + nome + " não é um registro " + de + recomeco);
    }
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
    escrito = conteudo;
    // A second pass, so that damage found in the last line leaves `sequencia` and the service
    // untouched.
    for (const Lido& lido : lidos) {
        sequencia = std::max(sequencia, lido.sequencia);
        if (const auto fato = fatos.constFind(lido.tipo); fato != fatos.cend())
            fato->aprender(lido.valores);
    }
}

// Spaces part the fields, and Base64 has none, so a value may hold spaces and accents; the kind is
// written as it is and must have neither space nor break. An empty value still leaves its space,
// and so its place in the count.
QByteArray RegistroLocal::Texto(const QString& tipo, int sequencia, const QStringList& valores)
{
    QString linha = tipo + ' ' + QString::number(sequencia);
    for (const QString& valor : valores)
        linha += ' ' + ToBase64(valor.toUtf8());
    return (linha + '\n').toLatin1();
}

void RegistroLocal::Anotar(const QString& tipo, int sequencia, const QStringList& valores)
{
    if (arquivo.isEmpty())
        return;
    const QByteArray linha = Texto(tipo, sequencia, valores);
    AppendFile(arquivo, linha);
    escrito += linha;
}

int RegistroLocal::Numerar(int& sequencia)
{
    ++sequencia;
    Anotar("numero", sequencia, {});
    return sequencia;
}

void RegistroLocal::Reescrever(const std::vector<Linha>& fatos, int sequencia)
{
    if (arquivo.isEmpty())
        return;
    QByteArray conteudo = Cabecalho();
    // Each line gets the same `sequencia`, from which Abrir recovers the last number, since
    // separate "numero" lines are not carried over.
    for (const Linha& fato : fatos)
        conteudo += Texto(fato.tipo, sequencia, fato.valores);
    // The whole text is compared, so "numero" lines appended since are enough to cause a write
    // even when the facts are the same.
    if (conteudo == escrito)
        return;
    // The whole file is written beside it and renamed over it, keeping its permissions.
    WriteFile(arquivo, conteudo);
    escrito = conteudo;
}

void RegistroLocal::Danificado(int linha) const
{
    Raise("O registro " + de + " em " + arquivo + " está danificado na linha " + QString::number(linha) + recomeco);
}
