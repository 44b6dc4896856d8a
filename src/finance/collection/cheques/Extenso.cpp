/*
 * Splits an amount in words over the two lines of a cheque. LinhasDoExtenso lets Percorre fill the
 * first line, then either goes on with the remaining words or, if they have run out, fills the
 * second line with stars.
 */
#include "finance/collection/cheques/Extenso.h"

#include "platform/core/Brazil.h"

namespace {

struct Trecho {
    QString texto;
    int fim = 0;
    bool acabou = false;
};

/// Copies the words from `inicio` up to `limite`, positions counted from 1. Where they run out, one position is passed
/// over, stars fill up to `estrelas`, and a parenthesis closes them.
Trecho Percorre(const QString& palavras, int inicio, int limite, int estrelas)
{
    Trecho trecho;
    int s = inicio;
    int brancos = 0;
    // Ten letters with both limits at 55: position 11 is passed over, position 12 adds 43 stars
    // and the parenthesis, and fim ends at 57. The second line then gets 111 - 57 = 54 stars.
    while (s <= limite && brancos <= 1) {
        if (s <= palavras.size()) {
            brancos = 0;
            trecho.texto += palavras[s - 1];
        } else if (brancos == 1) {
            if (s + 1 <= estrelas) {
                trecho.texto += QString(estrelas - s, '*');
                s = estrelas + 1;
            }
            trecho.acabou = true;
            ++brancos;
            trecho.texto += ')';
        } else {
            brancos = 1;
        }
        ++s;
    }
    trecho.fim = s;
    return trecho;
}

QString Estrelas(int quantas)
{
    return QString(std::max(quantas, 0), '*');
}

} // namespace

QString PalavrasDoValor(Currency valor)
{
    TExtenso extenso{.Value = valor};
    return extenso.Text().toUpper();
}

LinhasExtenso LinhasDoExtenso(const QString& palavras, bool comValor, const QString& valorFormatado)
{
    if (!comValor) {
        const Trecho primeira = Percorre(palavras, 1, 55, 55);
        if (primeira.acabou)
            return {"(" + primeira.texto, "(" + Estrelas(111 - primeira.fim) + ")"};
        return {"(" + primeira.texto, Percorre(palavras, 56, 110, 110).texto};
    }
    // The amount takes room from the words. With "1.234,56", l is 8: the first line takes words 1
    // to 44 and the second goes on at 45, so 52 - l and 53 - l must change together.
    const int l = valorFormatado.size();
    const Trecho primeira = Percorre(palavras, 1, 52 - l, 52 - l);
    if (primeira.acabou)
        return {"(" + valorFormatado + ")(" + primeira.texto, "(" + Estrelas(111 - l - primeira.fim) + ")"};
    return {"(" + valorFormatado + ")(" + primeira.texto, Percorre(palavras, 53 - l, 110, 107 - l).texto};
}
