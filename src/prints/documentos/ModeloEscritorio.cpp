#include "prints/documentos/ModeloEscritorio.h"

#include "platform/core/Encoding.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/xml/Xml.h"

#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <optional>

namespace {

/// Where a placeholder stands in a part decides how a value is written there so that the part stays well-formed
/// and the value reads as it was.
enum class Lugar { Texto, Atributo, Comentario, CData, Instrucao };

/// The characters of the part's text that a placeholder may be made of, and where in the source each comes from.
/// Text that Word or the suite cut into several runs of one paragraph reads as one.
struct Trecho {
    /// From the character `letra` on: a run of the source that stands for itself, or an entity, whose characters
    /// all come from its whole stretch. A run, not a character, is kept, so that a large part costs little.
    struct Pedaco {
        qsizetype letra;
        qsizetype inicio;
        qsizetype fim;
        bool literal;
    };

    Lugar lugar;
    QString letras;
    std::vector<Pedaco> pedacos;

    /// The stretch of the source that gives the character.
    std::pair<qsizetype, qsizetype> Origem(qsizetype letra) const
    {
        const auto depois = std::ranges::upper_bound(pedacos, letra, {}, &Pedaco::letra);
        const Pedaco& pedaco = *std::prev(depois);
        if (!pedaco.literal)
            return {pedaco.inicio, pedaco.fim};
        const qsizetype em = pedaco.inicio + letra - pedaco.letra;
        return {em, em + 1};
    }
};

/// Leaves out the characters that XML admits nowhere: a vertical tab pasted from a spreadsheet, or half of a
/// surrogate pair, would leave the document unreadable.
QString SoCaracteresXml(QStringView valor)
{
    QString limpo;
    for (qsizetype fora = FirstCharacterOutsideXml(valor); fora >= 0; fora = FirstCharacterOutsideXml(valor)) {
        limpo += valor.left(fora);
        valor = valor.mid(fora + 1);
    }
    return limpo + valor.toString();
}

/// The character set of a part, as its byte-order mark or its declaration says, and UTF-8 without either.
class Codificacao {
public:
    static std::optional<Codificacao> De(const QByteArray& bytes)
    {
        Codificacao c;
        if (bytes.startsWith("\xEF\xBB\xBF")) {
            c.marca = bytes.left(3);
        } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith(QByteArrayView("<\0?\0", 4))) {
            c.nome = "UTF-16LE", c.marca = bytes.startsWith("\xFF\xFE") ? bytes.left(2) : QByteArray(), c.largura = 2;
        } else if (bytes.startsWith("\xFE\xFF") || bytes.startsWith(QByteArrayView("\0<\0?", 4))) {
            c.nome = "UTF-16BE", c.marca = bytes.startsWith("\xFE\xFF") ? bytes.left(2) : QByteArray(), c.largura = 2;
        } else {
            static const QRegularExpression declarada(R"(^<\?xml[^>]*?\sencoding\s*=\s*["']([A-Za-z0-9._:-]+)["'])");
            const QRegularExpressionMatch achada = declarada.match(QString::fromLatin1(bytes.left(400)));
            c.nome = achada.hasMatch() ? achada.captured(1).toUpper() : "UTF-8";
        }
        if (c.Unicode())
            return c;
        if (c.nome == "WINDOWS-1252" || c.nome == "CP1252")
            c.nome = "WINDOWS-1252";
        else if (!QStringDecoder(c.nome.toLatin1().constData()).isValid())
            return std::nullopt;
        return c;
    }

    QString nome = "UTF-8";
    /// The fewest bytes that a character takes.
    int largura = 1;

    bool Unicode() const { return nome.startsWith("UTF-"); }

    QString Le(const QByteArray& bytes) const
    {
        const QByteArray corpo = bytes.mid(marca.size());
        if (nome == "WINDOWS-1252")
            return Decode(corpo, Encoding::Windows1252);
        return QStringDecoder(nome.toLatin1().constData(), QStringConverter::Flag::Stateless)(corpo);
    }

    QByteArray Escreve(const QString& texto) const
    {
        if (nome == "WINDOWS-1252")
            return marca + Encode(texto, Encoding::Windows1252);
        return marca +
               QByteArray(QStringEncoder(nome.toLatin1().constData(), QStringConverter::Flag::Stateless)(texto));
    }

    /// Whether the character set holds the character (or the pair that starts there).
    bool Tem(QStringView letra) const { return Unicode() || Le(Escreve(letra.toString())) == letra; }

private:
    QByteArray marca;
};

/// A value made fit for the place where its placeholder stands, in the part's character set.
QString Escreve(const QString& valor, Lugar lugar, const Codificacao& codificacao)
{
    QString escrito;
    const QString limpo = SoCaracteresXml(valor);
    for (qsizetype i = 0; i < limpo.size(); ++i) {
        const qsizetype tamanho = limpo[i].isHighSurrogate() ? 2 : 1;
        const QStringView letra = QStringView(limpo).mid(i, tamanho);
        i += tamanho - 1;
        const char16_t c = letra[0].unicode();
        const bool cabe = codificacao.Tem(letra);
        const auto referencia = [&] { return QString("&#%1;").arg(letra.toString().toUcs4().value(0)); };
        switch (lugar) {
        case Lugar::Texto:
        case Lugar::Atributo:
            if (c == '&')
                escrito += "&amp;";
            else if (c == '<')
                escrito += "&lt;";
            else if (c == '>')
                escrito += "&gt;";
            else if (c == '\r' || (lugar == Lugar::Atributo && (c == '"' || c == '\'' || c == '\t' || c == '\n')))
                escrito += referencia();
            else if (c == ']' && lugar == Lugar::Texto && i + 1 == limpo.size())
                escrito += "&#93;";
            else
                escrito += cabe ? letra.toString() : referencia();
            break;
        case Lugar::CData:
            // A section cannot hold its own end, nor a reference: it is closed around them.
            if (c == '>' && (escrito.isEmpty() || escrito.endsWith("]]")))
                escrito += "]]><![CDATA[>";
            else if (c == '\r' || !cabe)
                escrito += "]]>" + referencia() + "<![CDATA[";
            else
                escrito += letra.toString();
            break;
        case Lugar::Comentario:
        case Lugar::Instrucao:
            // No one reads these, and they can escape nothing: "--" would end a comment, "?>" an instruction.
            if ((c == '-' && lugar == Lugar::Comentario && (escrito.isEmpty() || escrito.endsWith('-'))) ||
                (c == '>' && lugar == Lugar::Instrucao && (escrito.isEmpty() || escrito.endsWith('?'))))
                escrito += ' ';
            escrito += cabe ? letra.toString() : "?";
            break;
        }
    }
    // What follows the placeholder must not end the place either.
    if ((lugar == Lugar::Comentario && escrito.endsWith('-')) || (lugar == Lugar::Instrucao && escrito.endsWith('?')))
        escrito += ' ';
    if (lugar == Lugar::CData && escrito.endsWith(']'))
        escrito += "]]><![CDATA[";
    return escrito;
}

/// Reads an entity or a character reference at `inicio`: the characters it stands for; one that is not known stands
/// for itself.
QString Entidade(const QString& texto, qsizetype inicio, qsizetype& fim)
{
    // No entity of XML is longer than a reference to the largest character, "&#x10FFFF;" or "&#1114111;".
    const qsizetype ponto = QStringView(texto).mid(inicio, 12).indexOf(u';');
    if (ponto < 0) {
        fim = inicio + 1;
        return QString(texto[inicio]);
    }
    fim = inicio + ponto + 1;
    return XmlUnescape(texto.mid(inicio, fim - inicio));
}

/// Splits the text of a part into the stretches where placeholders are looked for.
class Leitura {
public:
    explicit Leitura(const QString& texto) : texto(texto)
    {
        for (qsizetype em = 0; em < texto.size();) {
            if (texto[em] != '<') {
                const qsizetype fim = Ate(em, "<", 0);
                Le(Lugar::Texto, em, fim, true);
                em = fim;
            } else if (QStringView(texto).mid(em).startsWith(u"<!--")) {
                em = Literal(Lugar::Comentario, em + 4, "-->");
            } else if (QStringView(texto).mid(em).startsWith(u"<![CDATA[")) {
                em = Literal(Lugar::CData, em + 9, "]]>");
            } else if (QStringView(texto).mid(em).startsWith(u"<?")) {
                em = Literal(Lugar::Instrucao, em + 2, "?>");
            } else {
                em = Marca(em);
            }
        }
        Fecha();
    }

    std::vector<Trecho> trechos;

private:
    qsizetype Ate(qsizetype de, const QString& fim, qsizetype alem) const
    {
        const qsizetype achado = texto.indexOf(fim, de);
        return achado < 0 ? texto.size() : achado + alem;
    }

    qsizetype Literal(Lugar lugar, qsizetype inicio, const QString& fim)
    {
        const qsizetype ate = Ate(inicio, fim, 0);
        Fecha();
        Le(lugar, inicio, ate, false);
        return std::min(ate + fim.size(), texto.size());
    }

    /// A tag: the values of its attributes are stretches of their own, and a paragraph's start or end parts the text.
    qsizetype Marca(qsizetype em)
    {
        qsizetype nome = em + 1;
        if (nome < texto.size() && texto[nome] == '/')
            ++nome;
        qsizetype i = nome;
        while (i < texto.size() && !texto[i].isSpace() && texto[i] != '>' && texto[i] != '/')
            ++i;
        const QString local = texto.mid(nome, i - nome).section(':', -1);
        if (local == "p" || local == "h" || texto[em + 1] == '!')
            Fecha();
        for (; i < texto.size() && texto[i] != '>'; ++i) {
            if (texto[i] == '"' || texto[i] == '\'') {
                const qsizetype fim = Ate(i + 1, texto[i], 0);
                Le(Lugar::Atributo, i + 1, fim, true);
                i = fim;
            }
        }
        return std::min(i + 1, texto.size());
    }

    /// Text continues the paragraph's open stretch; anything else is a stretch of its own.
    void Le(Lugar lugar, qsizetype inicio, qsizetype fim, bool entidades)
    {
        if (lugar != Lugar::Texto || !aberto)
            trechos.push_back({lugar, {}, {}});
        if (lugar == Lugar::Texto && !aberto)
            aberto = trechos.size() - 1;
        Trecho& trecho = lugar == Lugar::Texto ? trechos[*aberto] : trechos.back();
        for (qsizetype i = inicio; i < fim;) {
            const qsizetype achada = entidades ? QStringView(texto).mid(i, fim - i).indexOf(u'&') : -1;
            const qsizetype entidade = achada < 0 ? fim : i + achada;
            if (entidade > i) {
                trecho.pedacos.push_back({trecho.letras.size(), i, entidade, true});
                trecho.letras += QStringView(texto).mid(i, entidade - i);
                i = entidade;
                continue;
            }
            qsizetype depois = i + 1;
            const QString letra = Entidade(texto, i, depois);
            trecho.pedacos.push_back({trecho.letras.size(), i, depois, false});
            trecho.letras += letra;
            i = depois;
        }
    }

    void Fecha() { aberto.reset(); }

    const QString& texto;
    /// The paragraph's text so far.
    std::optional<size_t> aberto;
};

struct Troca {
    qsizetype inicio;
    qsizetype fim;
    QString por;
};

/// The value goes where the placeholder's first character stands; the rest of the placeholder is taken out of the
/// runs that hold it, and the tags between them stay.
void TrocaPlaceholder(const Trecho& trecho, qsizetype de, qsizetype ate, const QString& valor,
                      std::vector<Troca>& trocas)
{
    bool primeiro = true;
    for (qsizetype k = de; k < ate;) {
        const auto [inicio, primeiroFim] = trecho.Origem(k);
        qsizetype fim = primeiroFim;
        for (++k; k < ate; ++k) {
            // The next character follows in the source, or comes from the same entity.
            const auto [proximo, proximoFim] = trecho.Origem(k);
            if (proximo != fim && proximoFim != fim)
                break;
            fim = proximoFim;
        }
        trocas.push_back({inicio, fim, primeiro ? valor : QString()});
        primeiro = false;
    }
}

std::vector<Troca> Trocas(const QString& texto, const QHash<QString, QString>& porNome, const Codificacao& codificacao)
{
    std::vector<Troca> trocas;
    QHash<QString, QString> escritos;
    for (const Trecho& trecho : Leitura(texto).trechos) {
        const QString& letras = trecho.letras;
        for (qsizetype inicio = letras.indexOf(u"<<"); inicio >= 0; inicio = letras.indexOf(u"<<", inicio)) {
            const qsizetype fim = letras.indexOf(u">>", inicio + 2);
            if (fim < 0)
                break;
            inicio = letras.lastIndexOf(u"<<", fim - 2);
            const auto valor = porNome.constFind(letras.mid(inicio + 2, fim - inicio - 2).toUpper());
            if (valor != porNome.cend()) {
                const QString chave = QString::number(int(trecho.lugar)) + valor.key();
                auto escrito = escritos.constFind(chave);
                if (escrito == escritos.cend())
                    escrito = escritos.insert(chave, Escreve(*valor, trecho.lugar, codificacao));
                TrocaPlaceholder(trecho, inicio, fim + 2, *escrito, trocas);
            }
            inicio = fim + 2;
        }
    }
    std::ranges::sort(trocas, {}, &Troca::inicio);
    return trocas;
}

void RecusaMaiorQueOLimite(qsizetype tamanho)
{
    if (tamanho > LargestContent)
        throw EConvertError(
            QString("A cópia mesclada do modelo passaria de %1 MB: os valores são grandes demais para os seus campos.")
                .arg(LargestContent >> 20));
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
        porNome.insert(coluna.toUpper(), valor);

    std::vector<ZipEntry> copia = partes;
    qsizetype total = 0;
    for (const ZipEntry& parte : copia)
        total += parte.Data.size();
    for (ZipEntry& parte : copia) {
        if (!ParteDeTexto(parte.Name))
            continue;
        const std::optional<Codificacao> codificacao = Codificacao::De(parte.Data);
        if (!codificacao)
            throw EConvertError(QString("A parte %1 do modelo declara uma codificação desconhecida.").arg(parte.Name));
        const QString texto = codificacao->Le(parte.Data);
        const std::vector<Troca> trocas = Trocas(texto, porNome, *codificacao);
        // A part with nothing to merge goes into the copy as it came.
        if (trocas.empty())
            continue;
        if (codificacao->Escreve(texto) != parte.Data)
            throw EConvertError(QString("A parte %1 do modelo não está escrita na codificação que declara (%2).")
                                    .arg(parte.Name, codificacao->nome));

        qsizetype tamanho = texto.size();
        for (const Troca& troca : trocas)
            tamanho += troca.por.size() - (troca.fim - troca.inicio);
        RecusaMaiorQueOLimite(total - parte.Data.size() + tamanho * codificacao->largura);
        QString mesclado;
        mesclado.reserve(tamanho);
        qsizetype desde = 0;
        for (const Troca& troca : trocas) {
            mesclado += QStringView(texto).mid(desde, troca.inicio - desde);
            mesclado += troca.por;
            desde = troca.fim;
        }
        mesclado += QStringView(texto).mid(desde);
        const QByteArray bytes = codificacao->Escreve(mesclado);
        total += bytes.size() - parte.Data.size();
        RecusaMaiorQueOLimite(total);
        parte.Data = bytes;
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
