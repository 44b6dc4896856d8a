// TX2 texts as the consoles write them, changed the way a pasted value changes them.
#pragma once

#include <QString>
#include <QStringList>

#include <rapidcheck.h>

#include <ostream>

/// A text with a character slipped into a field, and the line that holds it, counted from 1.
struct Tx2ComCaractere {
    QString texto;
    qsizetype linha;
};

/// The character goes before the last of the value of the first line of the field. Lines end in CR LF.
inline Tx2ComCaractere ComCaractere(QString tx2, const QString& campo, QChar caractere)
{
    const qsizetype fim = tx2.indexOf("\r\n", tx2.indexOf(campo + '='));
    tx2.insert(fim - 1, caractere);
    return {tx2, tx2.left(fim).count('\n') + 1};
}

/// Code units that XML admits nowhere, as a pasted or damaged value brings them: a surrogate without its other half (a
/// high one alone, a low one alone, the two in the wrong order), a control character, U+FFFE or U+FFFF; now and then
/// beside a sound pair, which must not hide them.
inline rc::Gen<QString> ForaDoXml()
{
    const auto alto = rc::gen::map(rc::gen::inRange<int>(0xD800, 0xDC00), [](int u) { return QString(QChar(u)); });
    const auto baixo = rc::gen::map(rc::gen::inRange<int>(0xDC00, 0xE000), [](int u) { return QString(QChar(u)); });
    const auto controle = rc::gen::map(
        rc::gen::suchThat(rc::gen::inRange<int>(0, 0x20), [](int u) { return u != '\t' && u != '\n' && u != '\r'; }),
        [](int u) { return QString(QChar(u)); });
    const auto nao = rc::gen::map(rc::gen::element(0xFFFE, 0xFFFF), [](int u) { return QString(QChar(u)); });
    const auto invertido =
        rc::gen::map(rc::gen::pair(baixo, alto), [](const auto& par) { return par.first + par.second; });
    const auto proibido = rc::gen::oneOf(alto, baixo, controle, nao, invertido);
    const auto par = rc::gen::map(rc::gen::inRange<char32_t>(0x10000, 0x110000),
                                  [](char32_t u) { return QString::fromUcs4(&u, 1); });
    const auto talvez = rc::gen::oneOf(rc::gen::just(QString()), par);
    return rc::gen::apply(
        [](const QString& antes, const QString& mau, const QString& depois) { return antes + mau + depois; }, talvez,
        proibido, talvez);
}

/// The same, in a value of a field that the text holds, at a place that trimming does not reach: the converters trim
/// a value, and a control character at either end of it is taken off as a blank.
inline rc::Gen<Tx2ComCaractere> ComForaDoXml(const QString& tx2, const QStringList& campos)
{
    return rc::gen::mapcat(
        rc::gen::pair(rc::gen::elementOf(std::vector<QString>(campos.begin(), campos.end())), ForaDoXml()),
        [tx2](const auto& escolha) {
            const auto& [campo, trecho] = escolha;
            const qsizetype inicio = ("\r\n" + tx2).indexOf("\r\n" + campo + '=') + campo.size() + 1;
            const qsizetype fim = tx2.indexOf("\r\n", inicio);
            const bool nasPontas = trecho.front() >= QChar(0x20) && trecho.back() >= QChar(0x20);
            return rc::gen::map(rc::gen::inRange<qsizetype>(nasPontas ? inicio : inicio + 1, nasPontas ? fim + 1 : fim),
                                [tx2, trecho](qsizetype em) {
                                    QString texto = tx2;
                                    texto.insert(em, trecho);
                                    return Tx2ComCaractere{texto, tx2.left(em).count('\n') + 1};
                                });
        });
}

/// The fields of the text whose values have two characters or more, but the commands and those named.
inline QStringList CamposDe(const QString& tx2, const QStringList& fora = {})
{
    QStringList campos;
    for (const QString& linha : tx2.split("\r\n")) {
        const QString campo = linha.section('=', 0, 0);
        const bool comando =
            campo.startsWith("incluir", Qt::CaseInsensitive) || campo.startsWith("salvar", Qt::CaseInsensitive);
        if (linha.section('=', 1).size() >= 2 && !comando && !fora.contains(campo) && !campos.contains(campo))
            campos << campo;
    }
    return campos;
}

/// The line that holds the character, with what is not printable ASCII as its code.
inline void showValue(const Tx2ComCaractere& caso, std::ostream& os)
{
    os << "linha " << caso.linha << ": ";
    for (QChar c : caso.texto.section("\r\n", caso.linha - 1, caso.linha - 1))
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            os << char(c.unicode());
        else
            os << "\\u" << std::hex << int(c.unicode()) << std::dec;
}
