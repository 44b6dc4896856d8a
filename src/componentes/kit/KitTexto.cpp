#include "componentes/kit/KitTexto.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/xml/Xml.h"

#include <QHash>
#include <QRegularExpression>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace {

/// Where an element lies in a text.
struct Trecho {
    qsizetype inicio = -1;
    qsizetype conteudo = 0;
    qsizetype fimDoConteudo = 0;
    qsizetype fim = 0;

    explicit operator bool() const { return inicio >= 0; }
};

/// A text that is searched again and again (a note, an item, its taxes) is read once: the place of the first element of
/// each name is noted, and every later search goes straight there, or knows at once that there is none. A small text is
/// noted at its second search, a large one (a batch of notes) at its first, and the large ones are kept apart, so that
/// the many small texts of the items do not push out the note they belong to. A text is held while it is noted, so
/// that its buffer cannot change: a caller that changes its copy gets another.
class Recentes {
public:
    /// Where the first "<" with that name after it stands, -1 for nowhere; nothing while the text has no places yet.
    std::optional<qsizetype> Primeiro(QStringView tag, const QString& xml)
    {
        // A short text is searched as fast as it is noted; one without a buffer of its own may change under us.
        if (xml.size() < 256 || tag.isEmpty() || !xml.data_ptr()->isMutable())
            return std::nullopt;
        const bool grande = xml.size() >= 16384;
        const std::span<Texto> textos = grande ? std::span<Texto>(grandes) : std::span<Texto>(pequenos);
        size_t& proximo = grande ? proximoGrande : proximoPequeno;
        Texto* achado = nullptr;
        for (Texto& texto : textos)
            if (texto.texto.constData() == xml.constData() && texto.texto.size() == xml.size())
                achado = &texto;
        if (!achado) {
            achado = &textos[proximo++ % textos.size()];
            achado->texto = xml;
            achado->primeiros.clear();
            achado->notado = false;
            if (!grande)
                return std::nullopt;
        }
        if (!achado->notado)
            Notar(*achado);
        const auto lugar = achado->primeiros.constFind(tag);
        return lugar == achado->primeiros.constEnd() ? -1 : *lugar;
    }

private:
    struct Texto {
        QString texto;
        QHash<QStringView, qsizetype> primeiros; ///< views of the text held
        bool notado = false;
    };

    /// A name runs from the "<" to a ">", a "/" or a space, as a search accepts it.
    static void Notar(Texto& texto)
    {
        const QChar* const inicio = texto.texto.constData();
        const QChar* const fim = inicio + texto.texto.size();
        for (const QChar* at = inicio; at != fim; ++at) {
            if (at->unicode() != u'<')
                continue;
            const QChar* nome = at + 1;
            while (nome != fim && nome->unicode() != u'>' && nome->unicode() != u'/' && nome->unicode() != u'<' &&
                   !nome->isSpace())
                ++nome;
            if (nome != fim && nome->unicode() != u'<' && nome > at + 1)
                if (const QStringView tag(at + 1, nome); !texto.primeiros.contains(tag))
                    texto.primeiros.insert(tag, at - inicio);
            at = nome - 1;
        }
        texto.notado = true;
    }

    std::array<Texto, 8> pequenos;
    std::array<Texto, 4> grandes;
    size_t proximoPequeno = 0;
    size_t proximoGrande = 0;
};

/// Where the mark, which starts with "<", stands first from `desde` on. Leaps from "<" to "<", which is quicker than a
/// search for the whole mark in a short text: the mark is short, and most of what lies between signs is values.
qsizetype Marca(QStringView texto, QStringView marca, qsizetype desde)
{
    // Over a long way a mark of six letters or more is found sooner by the library's search, which skips by its length.
    if (marca.size() > 5 && texto.size() - desde > 4096)
        return texto.indexOf(marca, desde);
    const char16_t* const inicio = texto.utf16();
    const char16_t* const fim = inicio + texto.size();
    const char16_t* const nome = marca.utf16();
    const qsizetype tamanho = marca.size();
    for (const char16_t* at = std::find(inicio + std::min(desde, texto.size()), fim, u'<'); at != fim;
         at = std::find(at + 1, fim, u'<'))
        if (fim - at >= tamanho && std::equal(nome + 1, nome + tamanho, at + 1))
            return at - inicio;
    return -1;
}

/// "<tag" and "</tag>", put together in place to spare each search its allocations.
class Marcas {
public:
    explicit Marcas(QAnyStringView nome)
    {
        const NomeLargo largo(nome);
        const QStringView tag = largo.Vista();
        tamanho = tag.size();
        marcas.reserve(2 * tamanho + 4);
        marcas.append(u'<');
        marcas.append(tag.data(), tamanho);
        marcas.append(u'<');
        marcas.append(u'/');
        marcas.append(tag.data(), tamanho);
        marcas.append(u'>');
    }

    QStringView Nome() const { return {marcas.constData() + 1, tamanho}; }
    QStringView Abertura() const { return {marcas.constData(), tamanho + 1}; }
    QStringView Fecho() const { return {marcas.constData() + tamanho + 1, tamanho + 3}; }

private:
    QVarLengthArray<QChar, 64> marcas;
    qsizetype tamanho = 0;
};

/// `notavel` is the text itself, when its places may be noted.
Trecho Localizar(QAnyStringView nome, QStringView xml, const QString* notavel, qsizetype desde)
{
    thread_local Recentes recentes;
    const Marcas marcas(nome);
    const QStringView tag = marcas.Nome();
    const std::optional<qsizetype> notado = desde == 0 && notavel ? recentes.Primeiro(tag, *notavel) : std::nullopt;
    if (notado && *notado < 0)
        return {};
    const QStringView abertura = marcas.Abertura();
    const QStringView fecho = marcas.Fecho();
    const QStringView texto(xml);
    for (qsizetype inicio = notado ? *notado : Marca(texto, abertura, desde); inicio >= 0;
         inicio = Marca(texto, abertura, inicio + 1)) {
        const qsizetype aposNome = inicio + abertura.size();
        const qsizetype fechaTag = texto.indexOf(u'>', aposNome);
        if (fechaTag < 0)
            break;
        if (fechaTag != aposNome && xml[aposNome] != '/' && !xml[aposNome].isSpace())
            continue;
        if (xml[fechaTag - 1] == '/')
            return {inicio, fechaTag + 1, fechaTag + 1, fechaTag + 1};
        const qsizetype fechamento = Marca(texto, fecho, fechaTag);
        if (fechamento < 0)
            break;
        return {inicio, fechaTag + 1, fechamento, fechamento + tag.size() + 3};
    }
    return {};
}

Trecho Localizar(QAnyStringView nome, const QString& xml, qsizetype desde = 0)
{
    return Localizar(nome, xml, &xml, desde);
}

/// Of a start tag in the common form, `<tag name="value">` with names and value of letters, digits, ".", "-" and "_"
/// alone, the name and the value, which are the only ones the pattern of attributes would find there.
std::optional<std::pair<QStringView, QStringView>> AtributoUnico(QStringView marca)
{
    const auto simples = [](QStringView texto) {
        return !texto.isEmpty() && std::all_of(texto.begin(), texto.end(), [](QChar letra) {
            return letra.unicode() < 0x80 &&
                   (letra.isLetterOrNumber() || letra == u'.' || letra == u'-' || letra == u'_');
        });
    };
    const qsizetype espaco = marca.indexOf(u' ');
    const qsizetype igual = marca.indexOf(u'=');
    if (!marca.startsWith(u'<') || !marca.endsWith(u"\">") || espaco < 0 || igual < espaco ||
        marca.size() < igual + 4 || marca[igual + 1] != u'"')
        return std::nullopt;
    const QStringView tag = marca.sliced(1, espaco - 1);
    const QStringView nome = marca.sliced(espaco + 1, igual - espaco - 1);
    const QStringView valor = marca.sliced(igual + 2, marca.size() - igual - 4);
    if (!simples(tag) || !simples(nome) || !simples(valor))
        return std::nullopt;
    return std::pair{nome, valor};
}

bool IniciaEntidade(const QString& texto, qsizetype posicao)
{
    static const QRegularExpression entidade("^&(amp|lt|gt|quot|apos|#[0-9]+|#x[0-9A-Fa-f]+);");
    return entidade.match(texto.mid(posicao, 12)).hasMatch();
}

QString Escapar(const QString& texto, bool marcacao)
{
    QString escapado;
    escapado.reserve(texto.size());
    // Letters that stay as they are go over in runs.
    qsizetype copiado = 0;
    const auto trocar = [&](qsizetype posicao, QStringView troca) {
        escapado += QStringView(texto).sliced(copiado, posicao - copiado);
        escapado += troca;
        copiado = posicao + 1;
    };
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t letra = texto[i].unicode();
        if (letra != '<' && letra != '&' && letra != '>' && letra != '"' && letra != '\'')
            continue;
        if (letra == '<' && QStringView(texto).sliced(i).startsWith(u"<![CDATA[")) {
            if (const qsizetype fim = texto.indexOf("]]>", i); fim >= 0) {
                i = fim + 2;
                continue;
            }
        }
        if (letra == '&' && !IniciaEntidade(texto, i))
            trocar(i, u"&amp;");
        else if (marcacao && letra == '<')
            trocar(i, u"&lt;");
        else if (marcacao && letra == '>')
            trocar(i, u"&gt;");
        else if (marcacao && letra == '"')
            trocar(i, u"&quot;");
        else if (marcacao && letra == '\'')
            trocar(i, u"&apos;");
    }
    escapado += QStringView(texto).sliced(copiado);
    return escapado;
}

} // namespace

NomeLargo::NomeLargo(QAnyStringView nome)
{
    nome.visit([&](auto texto) {
        if constexpr (std::is_same_v<decltype(texto), QStringView>) {
            letras.append(texto.data(), texto.size());
        } else {
            // Names are ASCII: each byte is its letter, copied at once into room made once.
            const auto* const bytes = reinterpret_cast<const uchar*>(texto.data());
            letras.resize(texto.size());
            uchar todos = 0;
            for (qsizetype i = 0; i < texto.size(); ++i) {
                todos |= bytes[i];
                letras[i] = QChar(bytes[i]);
            }
            if (todos >= 0x80) {
                const QString decodificado = texto.toString();
                letras.clear();
                letras.append(decodificado.constData(), decodificado.size());
            }
        }
    });
}

QString Preencher(const QString& modelo, const QStringList& valores)
{
    const QStringList partes = modelo.split("%s");
    QString texto = partes.first();
    for (qsizetype i = 1; i < partes.size(); ++i)
        texto += valores.value(i - 1) + partes[i];
    return texto;
}

QStringList ExtrairElementos(const QString& tag, const QString& xml)
{
    QStringList elementos;
    for (Trecho trecho = Localizar(tag, xml); trecho; trecho = Localizar(tag, xml, trecho.fim))
        elementos << xml.mid(trecho.inicio, trecho.fim - trecho.inicio);
    return elementos;
}

QString ExtrairElemento(const QString& tag, const QString& xml)
{
    const Trecho trecho = Localizar(tag, xml);
    return trecho ? xml.mid(trecho.inicio, trecho.fim - trecho.inicio) : QString();
}

QString ExtrairValorTag(QAnyStringView tag, const QString& xml)
{
    const Trecho trecho = Localizar(tag, xml);
    return xml.mid(trecho.conteudo, trecho.fimDoConteudo - trecho.conteudo);
}

QString ExtrairValorTagNoTrecho(QAnyStringView tag, QStringView trecho)
{
    const Trecho achado = Localizar(tag, trecho, nullptr, 0);
    return trecho.sliced(achado.conteudo, achado.fimDoConteudo - achado.conteudo).toString();
}

LeituraXml::LeituraXml(const QString& texto) : texto(texto)
{
    // A note's items hold about one tag in every sixteen letters.
    marcas.reserve(texto.size() / 16);
    const char16_t* const inicio = QStringView(texto).utf16();
    const char16_t* const fim = inicio + texto.size();
    const auto nomeAte = [&](const char16_t* at, auto termina) {
        while (at != fim && !termina(*at))
            ++at;
        return at;
    };
    for (const char16_t* at = std::find(inicio, fim, u'<'); at != fim; at = std::find(at, fim, u'<')) {
        const char16_t* nome = at + 1;
        if (nome != fim && *nome == u'/') {
            // "</a>" as a whole, as the end of an element is searched.
            const char16_t* const depois =
                nomeAte(nome + 1, [](char16_t letra) { return letra == u'>' || letra == u'<'; });
            if (depois != fim && *depois == u'>')
                Anotar(QStringView(nome + 1, depois), at - inicio, true);
            at = depois;
            continue;
        }
        const char16_t* const depois = nomeAte(nome, [](char16_t letra) {
            return letra == u'>' || letra == u'/' || letra == u'<' || QChar::isSpace(letra);
        });
        if (depois != fim && *depois != u'<' && depois != nome)
            Anotar(QStringView(nome, depois), at - inicio, false);
        at = depois;
    }
    size_t tamanho = 16;
    while (tamanho < 2 * marcas.size())
        tamanho *= 2;
    primeiras.assign(tamanho, -1);
    ultimas.assign(tamanho, -1);
    for (int indice = 0; indice < static_cast<int>(marcas.size()); ++indice) {
        const Marca& marca = marcas[indice];
        size_t lugar = Espalhar(marca.nome, marca.fecho) & (tamanho - 1);
        while (primeiras[lugar] >= 0 &&
               (marcas[primeiras[lugar]].fecho != marca.fecho || marcas[primeiras[lugar]].nome != marca.nome))
            lugar = (lugar + 1) & (tamanho - 1);
        if (primeiras[lugar] < 0)
            primeiras[lugar] = indice;
        else
            marcas[ultimas[lugar]].proxima = indice;
        ultimas[lugar] = indice;
    }
    ultimas = {};
}

void LeituraXml::Anotar(QStringView nome, qsizetype lugar, bool fecho)
{
    marcas.push_back({nome, lugar, -1, fecho});
}

size_t LeituraXml::Espalhar(QStringView nome, bool fecho)
{
    size_t valor = fecho ? 0x9e3779b9 : 14695981039346656037ull;
    for (const QChar letra : nome)
        valor = (valor ^ letra.unicode()) * 1099511628211ull;
    return valor ^ (valor >> 29);
}

size_t LeituraXml::Espalhar(QLatin1StringView nome, bool fecho)
{
    size_t valor = fecho ? 0x9e3779b9 : 14695981039346656037ull;
    for (const char letra : nome)
        valor = (valor ^ static_cast<uchar>(letra)) * 1099511628211ull;
    return valor ^ (valor >> 29);
}

int LeituraXml::Primeira(QLatin1StringView nome, bool fecho) const
{
    const size_t mascara = primeiras.size() - 1;
    for (size_t lugar = Espalhar(nome, fecho) & mascara; primeiras[lugar] >= 0; lugar = (lugar + 1) & mascara)
        if (const Marca& marca = marcas[primeiras[lugar]]; marca.fecho == fecho && marca.nome == nome)
            return primeiras[lugar];
    return -1;
}

LeituraXml::Conteudo LeituraXml::Procurar(const char* nome, Conteudo dentro) const
{
    const QLatin1StringView tag(nome);
    // As a search of the content alone: what starts before it or ends after it is not there.
    const qsizetype desde = dentro ? dentro.inicio : 0;
    const qsizetype ate = dentro ? dentro.fim : texto.size();
    int abertura = Primeira(tag, false);
    while (abertura >= 0 && marcas[abertura].lugar < desde)
        abertura = marcas[abertura].proxima;
    if (abertura < 0)
        return Nenhum;
    const qsizetype aposNome = marcas[abertura].lugar + 1 + tag.size();
    const qsizetype fechaTag = aposNome > ate ? -1 : texto.indexOf(u'>', aposNome);
    if (fechaTag < 0 || fechaTag >= ate)
        return Nenhum;
    if (texto[fechaTag - 1] == u'/')
        return {fechaTag + 1, fechaTag + 1};
    int fecho = Primeira(tag, true);
    while (fecho >= 0 && marcas[fecho].lugar < fechaTag)
        fecho = marcas[fecho].proxima;
    if (fecho < 0 || marcas[fecho].lugar + tag.size() + 3 > ate)
        return Nenhum;
    return {fechaTag + 1, marcas[fecho].lugar};
}

QString LeituraXml::Valor(const char* tag, Conteudo dentro) const
{
    return Valor(Procurar(tag, dentro));
}

QString LeituraXml::Valor(Conteudo conteudo) const
{
    return conteudo ? texto.mid(conteudo.inicio, conteudo.fim - conteudo.inicio) : texto.mid(0, 0);
}

QString ExtrairValorTagFilho(const QString& pai, const QString& filho, const QString& xml)
{
    return ExtrairValorTag(filho, ExtrairValorTag(pai, xml));
}

QString ExtrairAtributo(const QString& tag, const QString& atributo, const QString& xml)
{
    const Trecho trecho = Localizar(tag, xml);
    if (!trecho)
        return {};
    const QStringView marca = QStringView(xml).sliced(trecho.inicio, trecho.conteudo - trecho.inicio);
    if (const auto unico = AtributoUnico(marca))
        return unico->first == atributo ? unico->second.toString() : QString();
    static const QRegularExpression par(R"(([^\s=]+)\s*=\s*(["'])(.*?)\2)");
    for (const auto& achado : par.globalMatch(marca.toString()))
        if (achado.captured(1) == atributo)
            return achado.captured(3);
    return {};
}

QString ExtrairElementoComAtributos(const QString& tag, const QString& xml)
{
    const qsizetype inicio = xml.indexOf('<' + tag + ' ');
    const QString fechamento = "</" + tag + '>';
    const qsizetype fim = inicio < 0 ? -1 : xml.indexOf(fechamento, inicio);
    return fim < 0 ? QString() : xml.mid(inicio, fim + fechamento.size() - inicio);
}

QString MontarTag(const QString& tag, const QString& conteudo)
{
    return '<' + tag + '>' + conteudo + "</" + tag + '>';
}

QString MontarTagCNPJCPF(bool comTag, const QString& documento)
{
    return comTag ? MontarTag(documento.size() == 11 ? "CPF" : "CNPJ", documento) : documento;
}

QString TratarCaracteresEspeciaisXml(const QString& texto)
{
    return Escapar(texto, true);
}

QString ReplaceAmpersandToEntity(const QString& xml)
{
    // A well-formed text, the usual one, has no bare ampersand: it goes on as it is, without being copied.
    for (qsizetype i = xml.indexOf('&'); i >= 0; i = xml.indexOf('&', i + 1))
        if (!IniciaEntidade(xml, i))
            return Escapar(xml, false);
    return xml;
}

QString CaractereInvalidoTx2(const QString& campo, const QString& valor, qsizetype linha)
{
    if (FirstCharacterOutsideXml(valor) < 0)
        return {};
    return QString("Caractere inválido no campo %1 (linha %2)").arg(campo).arg(linha);
}

QStringList LinhasTx2(const QString& texto)
{
    QStringList linhas = texto.split('\n');
    for (qsizetype i = 0; i + 1 < linhas.size(); ++i)
        if (linhas[i].endsWith('\r'))
            linhas[i].chop(1);
    return linhas;
}

QString RemoveHeaderXml(const QString& xml)
{
    static const QRegularExpression declaracao(R"(\x{FEFF}?<\?xml\s[^>]*\?>\s*|^\x{FEFF})");
    return QString(xml).remove(declaracao);
}

QString RemoverQuebrasDeLinha(const QString& texto)
{
    return QString(texto).remove('\r').remove('\n');
}

bool PossuiAssinatura(const QString& xml)
{
    return xml.contains(QString("<Signature xmlns=\"%1\"").arg(NamespaceAssinatura));
}

QString RemoverEspacosAssinatura(const QString& xml)
{
    QString limpo = xml;
    for (const char* tag : {"KeyInfo", "SignatureValue"}) {
        const Trecho trecho = Localizar(tag, limpo);
        const qsizetype tamanho = trecho.fimDoConteudo - trecho.conteudo;
        limpo.replace(trecho.conteudo, tamanho, limpo.mid(trecho.conteudo, tamanho).remove("  "));
    }
    return limpo;
}

QString LimparXmlAssinado(const QString& xml)
{
    return RemoveHeaderXml(RemoverEspacosAssinatura(xml)).remove(CRLF);
}

bool ComparaDigestValueDigVal(const QString& documento, const QString& protocolo)
{
    return ExtrairValorTag("DigestValue", documento) == ExtrairValorTag("digVal", protocolo);
}

QStringList SepararTexto(const QString& texto, const QString& delimitadores)
{
    if (texto.isEmpty())
        return {};
    QStringList partes{QString()};
    for (const QChar letra : texto) {
        if (delimitadores.contains(letra))
            partes << QString();
        else
            partes.last() += letra;
    }
    return partes;
}

bool SeguePadrao(const QString& texto, const QString& mascara)
{
    return std::ranges::equal(texto, mascara, [](QChar letra, QChar modelo) {
        switch (modelo.unicode()) {
        case '#':
            return letra >= '0' && letra <= '9';
        case '&':
            return letra >= 'a' && letra <= 'z';
        case '@':
            return letra >= 'A' && letra <= 'Z';
        default:
            return letra == modelo;
        }
    });
}

bool EnderecoIPValido(const QString& texto)
{
    const QStringList partes = texto.split('.');
    return partes.size() == 4 && std::ranges::all_of(partes, IsDigits);
}

int DigitoModulo11(const QString& digitos, int pesoMaximo, bool resto)
{
    const int pesos = std::max(pesoMaximo - 1, 1);
    qint64 soma = 0;
    for (qsizetype i = 0; i < digitos.size(); ++i) {
        const QChar digito = digitos[digitos.size() - 1 - i];
        const qint64 valor = digito.isDigit() ? digito.digitValue() : StrToInt(digito);
        soma += valor * (2 + i % pesos);
    }
    const int restante = static_cast<int>(soma % 11);
    return resto ? restante : restante < 2 ? 0 : 11 - restante;
}

bool VersaoValida(const QString& texto)
{
    const QStringList partes = SepararTexto(texto, ".");
    return partes.size() == 4 && std::ranges::all_of(partes, [](const QString& parte) {
               const auto numero = TryStrToInt(parte);
               return numero && *numero >= 0;
           });
}
