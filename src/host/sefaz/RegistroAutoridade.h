// What an authority on this machine must still answer for when it is started anew: each fact it learns (a note
// authorised, an event registered, a number given) is appended to a file as one line, and learnt again, in order, the
// next time.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class RegistroAutoridade {
public:
    /// How a kind of fact is learnt again: the number of its values, and what they tell the authority.
    struct Fato {
        qsizetype valores = 0;
        std::function<void(const QStringList&)> aprender;
    };

    /// Opens the record of that kind of document ("nfe", "cte", "mdfe"), creating it with its folder, and hands each
    /// fact that it holds to the one of its kind; `sequencia` becomes the last number given, if it was lower. A file
    /// that is not such a record, is another kind's, or is damaged raises an error that names it, before any fact is
    /// learnt. From then on the facts noted go to it; before, they are not kept.
    void Abrir(const QString& arquivo, const QString& especie, const QMap<QString, Fato>& fatos, int& sequencia);
    /// Appends a fact of that kind with the last number given by then; the line is on the disk when it returns.
    void Anotar(const QString& tipo, int sequencia, const QStringList& valores);
    /// The next number of a sequence, which is noted, so that no number is given twice.
    int Numerar(int& sequencia);

private:
    [[noreturn]] void Danificado(int linha) const;

    QString arquivo;
};
