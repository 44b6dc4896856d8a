// Fiscal XML handled as text. Signed documents are cut and joined, never parsed and written again, so that their
// signatures survive.
#pragma once

#include <QAnyStringView>
#include <QStringList>
#include <QVarLengthArray>

#include <vector>

/// A name given as any text, in UTF-16 without a text of its own: the callers' literals are widened in place.
class NomeLargo {
public:
    explicit NomeLargo(QAnyStringView nome);

    QStringView Vista() const { return {letras.constData(), letras.size()}; }

private:
    QVarLengthArray<QChar, 48> letras;
};

inline constexpr char NamespaceAssinatura[] = "http://www.w3.org/2000/09/xmldsig#";

/// Puts the values, in order, in place of the "%s" of a template or message. Values left over are not used.
QString Preencher(const QString& modelo, const QStringList& valores);

/// Every element of that name, whole. It must have no prefix and must not nest in itself.
QStringList ExtrairElementos(const QString& tag, const QString& xml);
/// The first of them, or "".
QString ExtrairElemento(const QString& tag, const QString& xml);

/// What lies between the first start tag of that name and its end tag, still escaped; "" when there is none.
QString ExtrairValorTag(QAnyStringView tag, const QString& xml);
/// The same in a part of a text, which is searched without noting its places: for a few searches in a large part.
QString ExtrairValorTagNoTrecho(QAnyStringView tag, QStringView trecho);
QString ExtrairValorTagFilho(const QString& pai, const QString& filho, const QString& xml);

/// A text read once for many searches, as an item of a note is: the place of every tag is noted in one pass, and each
/// search, in the whole text or in the content of an element found, gives what ExtrairValorTag gives on that text.
class LeituraXml {
public:
    /// The content of an element, by its place in the text; none by default.
    struct Conteudo {
        qsizetype inicio;
        qsizetype fim;

        explicit operator bool() const { return inicio >= 0; }
    };
    static constexpr Conteudo Nenhum{-1, -1};

    explicit LeituraXml(const QString& texto);

    const QString& Texto() const { return texto; }
    /// The first element of that name in the whole text, or within the content given.
    Conteudo Procurar(const char* tag, Conteudo dentro = Nenhum) const;
    /// Its content, still escaped; "" when there is none.
    QString Valor(const char* tag, Conteudo dentro = Nenhum) const;
    QString Valor(Conteudo conteudo) const;

private:
    /// A start tag ("<a", followed by ">", "/" or a space) or an end tag ("</a>").
    struct Marca {
        QStringView nome;
        qsizetype lugar;
        int proxima; ///< of the same name and kind, -1 for none
        bool fecho;
    };
    static size_t Espalhar(QStringView nome, bool fecho);
    static size_t Espalhar(QLatin1StringView nome, bool fecho);
    /// The first mark of that name and kind, -1 for none.
    int Primeira(QLatin1StringView nome, bool fecho) const;
    void Anotar(QStringView nome, qsizetype lugar, bool fecho);

    QString texto;
    std::vector<Marca> marcas;
    std::vector<int> primeiras; ///< by the spread name, an open table
    std::vector<int> ultimas;
};
/// An attribute of the first element of that name.
QString ExtrairAtributo(const QString& tag, const QString& atributo, const QString& xml);

/// From the first start tag of that name that carries attributes to the end of the first end tag after it; "" when
/// either is missing.
QString ExtrairElementoComAtributos(const QString& tag, const QString& xml);

/// `<tag>conteudo</tag>`; the content goes in as it is.
QString MontarTag(const QString& tag, const QString& conteudo);
/// With the flag, a CPF element for 11 characters and a CNPJ element otherwise; without it, the bare document.
QString MontarTagCNPJCPF(bool comTag, const QString& documento);

/// Escapes a free text, leaving entities and CDATA sections that it already has as they are.
QString TratarCaracteresEspeciaisXml(const QString& texto);
/// Escapes only the ampersands that start no entity, so well-formed XML comes back unchanged.
QString ReplaceAmpersandToEntity(const QString& xml);
/// The refusal of a TX2 field whose value holds a character that XML 1.0 does not allow, a lone surrogate among them
/// ("Caractere inválido no campo %s (linha %d)"), or "" when it holds none. Tab, line feed and carriage return are
/// allowed. `linha` counts from 1. Copied into the XML, such a character would be refused only at signing or by the
/// authority, with no field named.
QString CaractereInvalidoTx2(const QString& campo, const QString& valor, qsizetype linha);

/// The lines of a TX2 text, each ended by LF or CR LF; a CR alone stays in its line. A regular expression would find
/// no line end at all in a text that holds a lone surrogate, which a TX2 must be able to hold long enough to be
/// refused with the field that has it.
QStringList LinhasTx2(const QString& texto);

/// Without byte-order mark and XML declarations.
QString RemoveHeaderXml(const QString& xml);
QString RemoverQuebrasDeLinha(const QString& texto);

bool PossuiAssinatura(const QString& xml);
/// Takes indentation out of KeyInfo and SignatureValue, which the signature does not cover.
QString RemoverEspacosAssinatura(const QString& xml);
/// A signed document fit to go inside a request.
QString LimparXmlAssinado(const QString& xml);
/// Whether the protocol was issued for this very signed document.
bool ComparaDigestValueDigVal(const QString& documento, const QString& protocolo);

/// Splits at each of the delimiter characters; an empty text gives no elements.
QStringList SepararTexto(const QString& texto, const QString& delimitadores);
/// In the mask "#" is a digit, "&" a lower-case and "@" an upper-case letter; anything else stands for itself.
bool SeguePadrao(const QString& texto, const QString& mascara);
/// Four dot-separated non-negative integers, as a version of four parts: "13.1.69.48".
bool VersaoValida(const QString& texto);
/// Four dot-separated non-negative integers.
bool EnderecoIPValido(const QString& texto);
/// The modulo-11 check digit: from the right, the digits are weighed 2, 3, ... up to `pesoMaximo` and then from 2
/// again. With `resto` it is the sum's remainder; without it, 11 less the remainder, or 0 for a remainder of 0 or 1. An
/// access key's digit has the weights 2 to 9. A character that is no digit raises EConvertError.
int DigitoModulo11(const QString& digitos, int pesoMaximo, bool resto = false);
