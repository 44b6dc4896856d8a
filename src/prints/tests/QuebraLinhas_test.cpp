/*
 * Checks how nota_saida::QuebraLinhas breaks a text into lines of a given width, from a table of
 * text, width and expected lines.
 */
#include "prints/NotaSaida.h"

#include <gtest/gtest.h>

TEST(QuebraLinhas, CutsAtBlanksNeverInsideQuotesAndKeepsLongWordsWhole)
{
    struct Caso {
        QString texto;
        int largura;
        QStringList linhas;
    };
    // "UM DOIS" is exactly 7 characters, so width 7 keeps it on one line and moves "TRES" to the
    // next.
    const std::vector<Caso> casos{
        {"", 10, {}},
        {"UM DOIS TRES", 20, {"UM DOIS TRES"}},
        {"UM DOIS TRES", 7, {"UM DOIS", "TRES"}},
        {"UM\tDOIS  TRES", 8, {"UM DOIS", "TRES"}},
        {"A PALAVRAMUITOLONGA B", 5, {"A", "PALAVRAMUITOLONGA", "B"}},
        {"LOTE \"SEM CORTE AQUI\" FIM", 10, {"LOTE", "\"SEM CORTE AQUI\"", "FIM"}},
        // An apostrophe opens a passage as a quote does.
        {"D'AGUA E 'DUAS PALAVRAS' X", 12, {"D'AGUA E 'DUAS", "PALAVRAS' X"}},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(nota_saida::QuebraLinhas(caso.texto, caso.largura), caso.linhas) << caso.texto.toStdString();
}
