// What the merge makes of an office model's parts: every place a placeholder may stand, in every character set that a
// part may declare, with values that hold what XML has rules for.
#include "prints/documentos/ModeloEscritorio.h"

#include "platform/core/Encoding.h"
#include "platform/xml/Xml.h"
#include "testing/Test.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <rapidcheck/gtest.h>

namespace {

enum class Lugar { Texto, Runs, AspasSimples, AspasDuplas, Comentario, CData, Instrucao };

// `declarado` goes into the XML declaration, `marca` is the byte order mark put before the text,
// and `nome` chooses the encoder. They are apart because "UTF-16" does not tell the byte order:
// the entry marked FF FE is little-endian, the one without a mark is big-endian.
struct Conjunto {
    const char* declarado;
    QByteArray marca;
    const char* nome;
};

const Conjunto Conjuntos[] = {
    {"UTF-8", {}, "UTF-8"},     {"UTF-8", "\xEF\xBB\xBF", "UTF-8"}, {"UTF-16", "\xFF\xFE", "UTF-16LE"},
    {"UTF-16", {}, "UTF-16BE"}, {"ISO-8859-1", {}, "ISO-8859-1"},   {"windows-1252", {}, "windows-1252"},
};

QByteArray Codifica(const Conjunto& conjunto, const QString& texto)
{
    // QStringEncoder has no windows-1252 of its own built in, so this set goes through the
    // project's Encode.
    if (QByteArray(conjunto.nome) == "windows-1252")
        return Encode(texto, Encoding::Windows1252);
    return conjunto.marca + QByteArray(QStringEncoder(conjunto.nome)(texto));
}

/// The placeholder written as the part's own XML would have it; `corte` parts it into three runs.
QString Placeholder(Lugar lugar, std::pair<int, int> corte)
{
    const QString escrito = "&lt;&lt;Codigo&gt;&gt;";
    switch (lugar) {
    case Lugar::Texto:
        // The closing ">>" is left bare, which XML allows in text, while "<" has to be an entity.
        // The name is in capitals here and in mixed case elsewhere, and both must match the key
        // CODIGO.
        return "<w:r><w:t>Antes &lt;&lt;CODIGO>> depois</w:t></w:r>";
    case Lugar::Runs: {
        // Cut between characters, never inside an entity.
        const QStringList letras{"&lt;", "&lt;", "C", "o", "d", "i", "g", "o", "&gt;", "&gt;"};
        // Joins the pieces from `de` up to but not including `ate`. With the cut {2, 8} the three
        // runs hold "<<", "Codigo" and ">>"; with {10, 10} the first holds it all and the others
        // are empty. The cut must be in ascending order, since mid() takes a length of -1 as "to
        // the end".
        const auto junta = [&](int de, int ate) { return letras.mid(de, ate - de).join(""); };
        return "<w:r><w:t>Antes " + junta(0, corte.first) + "</w:t></w:r><w:proofErr w:type=\"spellStart\"/>" +
               "<w:r w:rsidR=\"00A1\"><w:rPr><w:b/></w:rPr><w:t>" + junta(corte.first, corte.second) +
               "</w:t></w:r><w:r><w:t xml:space=\"preserve\">" + junta(corte.second, 10) + " depois</w:t></w:r>";
    }
    case Lugar::AspasSimples:
        return "<w:r w:val='" + escrito + "'/>";
    case Lugar::AspasDuplas:
        return "<w:r w:val=\"&lt;&lt;Codigo>>\"/>";
    case Lugar::Comentario:
        // Entities are not recognised inside comments, CDATA sections and instructions, so the
        // placeholder stands there with its bare signs.
        return "<!-- <<CODIGO>> -->";
    case Lugar::CData:
        return "<w:t><![CDATA[Antes <<CODIGO>> depois]]></w:t>";
    case Lugar::Instrucao:
        return "<?marca <<CODIGO>> ?>";
    }
    return {};
}

QString Parte(const Conjunto& conjunto, const QString& corpo)
{
    // The first run holds accented letters, so a part read or written in the wrong character set
    // shows even when the value is plain ASCII. It also makes the run from `corpo` the second "r"
    // of the paragraph.
    return QString("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(conjunto.declarado) +
           "<doc xmlns:w=\"urn:w\"><w:p><w:r><w:t>Ação</w:t></w:r>" + corpo + "</w:p></doc>";
}

QByteArray Modelo(const std::vector<ZipEntry>& partes)
{
    return WriteZip(partes);
}

// A missing part gives empty bytes, which then fail the caller's comparison or parsing.
QByteArray ParteDaCopia(const QByteArray& copia, const QString& nome)
{
    for (const ZipEntry& parte : ReadZip(copia))
        if (parte.Name == nome)
            return parte.Data;
    return {};
}

/// Values made of what XML, the character sets and the placeholders have rules for.
rc::Gen<QString> Valores()
{
    // The pieces also matter in combination: "--" followed by ">" would end a comment, and 0xD800
    // is forbidden alone but forms a valid pair when 0xDC00 follows. "€" exists in windows-1252
    // but not in ISO-8859-1, and "ş" in neither, so a merge has to write such letters in another
    // way than as plain bytes.
    const std::vector<QString> pedacos{"'",
                                       "\"",
                                       "--",
                                       "-",
                                       "]]>",
                                       "]]",
                                       "?>",
                                       "&",
                                       "<",
                                       ">",
                                       "&amp;",
                                       "<<CODIGO>>",
                                       "\t",
                                       "\n",
                                       "\r\n",
                                       "\r",
                                       QString(QChar(0x0B)),
                                       QString(QChar(0x01)),
                                       QString(QChar(0xD800)),
                                       QString(QChar(0xDC00)),
                                       QString(QChar(0xFFFE)),
                                       "ç",
                                       "€",
                                       "ş",
                                       QString::fromUcs4(U"\U0001F600"),
                                       "Rui",
                                       " ",
                                       "x"};
    // The container may be empty, so the empty value is tried too.
    return rc::gen::map(rc::gen::container<std::vector<QString>>(rc::gen::elementOf(pedacos)),
                        [](const std::vector<QString>& partes) {
                            QString valor;
                            for (const QString& parte : partes)
                                valor += parte;
                            return valor;
                        });
}

QString SemOQueXmlProibe(QString valor)
{
    // Takes out one code unit at a time and searches again, because positions shift with each
    // removal. "x", 0x0B, "y" becomes "xy"; a negative position ends the loop.
    for (qsizetype fora = FirstCharacterOutsideXml(valor); fora >= 0; fora = FirstCharacterOutsideXml(valor))
        valor.remove(fora, 1);
    return valor;
}

} // namespace

RC_GTEST_PROP(ModeloEscritorio, AValueReadsAsItIsWhereverItsPlaceholderStandsInEveryDeclaredCharacterSet, ())
{
    const Conjunto& conjunto = Conjuntos[*rc::gen::inRange<size_t>(0, std::size(Conjuntos))];
    const Lugar lugar = *rc::gen::element(Lugar::Texto, Lugar::Runs, Lugar::AspasSimples, Lugar::AspasDuplas,
                                          Lugar::Comentario, Lugar::CData, Lugar::Instrucao);
    const int primeiro = *rc::gen::inRange(0, 11);
    // The upper bound is exclusive, so both cuts lie in 0 to 10, and starting at `primeiro` keeps
    // them in order. Only Lugar::Runs uses them.
    const std::pair<int, int> corte{primeiro, *rc::gen::inRange(primeiro, 11)};
    const QString valor = *Valores();

    const QByteArray conteudo = Codifica(conjunto, Parte(conjunto, Placeholder(lugar, corte)));
    // A part with no placeholder of a column, in a character set that is no UTF-8, and laid out as its editor left it.
    const QByteArray estilos = Encode("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<estilos nome=\"Ação\">"
                                      "  &lt;&lt;NADA&gt;&gt; <!-- ok --> </estilos>\r\n",
                                      Encoding::Windows1252);
    const QByteArray copia =
        ModeloEscritorio(Modelo({{"content.xml", conteudo}, {"styles.xml", estilos}})).Mescla({{"CODIGO", valor}});

    // Byte for byte: the line ends, the entities and the windows-1252 letters must come through,
    // and NADA, which has no value, stays as written.
    RC_ASSERT(ParteDaCopia(copia, "styles.xml") == estilos);
    const QByteArray mesclado = ParteDaCopia(copia, "content.xml");
    RC_ASSERT(mesclado.startsWith(conjunto.marca));
    // Loading is a check in itself, as a value that broke the markup would make the part
    // unreadable.
    const XmlDocument documento = XmlDocument::Load(mesclado);
    const QString esperado = SemOQueXmlProibe(valor);
    const XmlNode paragrafo = documento.Root().Child("p");
    RC_ASSERT(paragrafo.Child("r").Text() == QString("Ação"));
    switch (lugar) {
    case Lugar::Texto:
    case Lugar::Runs:
    case Lugar::CData:
        // A raw "\r" would be read back as "\n", so equality needs it written as a character
        // reference. A value that contains "<<CODIGO>>" must come back with it literally, not
        // merged a second time.
        RC_ASSERT(paragrafo.Text() == "Ação" + ("Antes " + esperado + " depois"));
        break;
    case Lugar::AspasSimples:
    case Lugar::AspasDuplas:
        // Index 0 is the run that Parte writes. Raw tabs and line breaks in an attribute are read
        // as spaces, so these too must be escaped to compare equal.
        RC_ASSERT(paragrafo.Children("r").at(1).Attribute("val") == esperado);
        break;
    case Lugar::Comentario:
    case Lugar::Instrucao:
        // No one reads them; they stay what they were, and end where they ended.
        RC_ASSERT(paragrafo.Nodes().size() == 2u);
        RC_ASSERT(paragrafo.LastNode().Kind() == (lugar == Lugar::Comentario ? XmlKind::Comment : XmlKind::Other));
        break;
    }
}

TEST(ModeloEscritorio, ACopyThatWouldGrowPastTheLimitIsRefusedBeforeItIsMade)
{
    const Conjunto& utf8 = Conjuntos[0];
    QString corpo;
    for (int i = 0; i < 300; ++i)
        corpo += Placeholder(Lugar::Texto, {});
    const ModeloEscritorio modelo(Modelo({{"content.xml", Codifica(utf8, Parte(utf8, corpo))}}));
    // 300 placeholders of 1 MB each would make about 300 MB, above the limit; with 1 KB each,
    // below, the same model gives about 300 KB and passes.
    EXPECT_ERROR(modelo.Mescla({{"CODIGO", QString(1 << 20, 'x')}}),
                 "A cópia mesclada do modelo passaria de 256 MB: os valores são grandes demais para os seus campos.");
    EXPECT_NO_THROW(modelo.Mescla({{"CODIGO", QString(1 << 10, 'x')}}));
}

TEST(ModeloEscritorio, APartInAnotherCharacterSetThanItDeclaresIsRefusedWhenItHasAPlaceholder)
{
    // In UTF-8, E7 opens a sequence of three bytes and must be followed by a continuation byte,
    // which E3 is not, so the text contradicts its declaration.
    const QByteArray latin = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><doc>A\xE7\xE3o &lt;&lt;CODIGO&gt;&gt;</doc>";
    EXPECT_ERROR(ModeloEscritorio(Modelo({{"content.xml", latin}})).Mescla({{"CODIGO", "1"}}),
                 "A parte content.xml do modelo não está escrita na codificação que declara (UTF-8).");
    // There is no placeholder here, yet the part is refused: without a known character set it
    // cannot even be searched.
    const QByteArray estranha = "<?xml version=\"1.0\" encoding=\"X-NENHUMA\"?><doc/>";
    EXPECT_ERROR(ModeloEscritorio(Modelo({{"content.xml", estranha}})).Mescla({{"CODIGO", "1"}}),
                 "A parte content.xml do modelo declara uma codificação desconhecida.");
}
