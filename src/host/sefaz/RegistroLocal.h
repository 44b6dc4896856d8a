// What a service on this machine must still answer for when it is started anew: each fact it learns (a note
// authorised, an event registered, a number given) is a line of a file, learnt again, in order, the next time. An
// authority appends each fact as it happens; a server that keeps documents which change writes them all anew.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class RegistroLocal {
public:
    /// How a kind of fact is learnt again: the number of its values, and what they tell the service.
    struct Fato {
        qsizetype valores = 0;
        std::function<void(const QStringList&)> aprender;
    };
    /// A fact to be written: its kind and its values.
    struct Linha {
        QString tipo;
        QStringList valores;
    };

    /// `de` names whose record it is, as in "registro da autoridade local"; `recomeco` ends the error of a file that
    /// cannot be read, with what the user may do about it.
    RegistroLocal(QString de, QString recomeco);
    /// The record of a tax authority on this machine, which the program cannot go on without.
    static RegistroLocal DaAutoridade();

    /// Opens the record of that kind of document ("nfe", "cte", "mdfe"), creating it with its folder, and hands each
    /// fact that it holds to the one of its kind; `sequencia` becomes the last number given, if it was lower. A file
    /// that is not such a record, is another kind's, or is damaged raises an error that names it, before any fact is
    /// learnt. From then on the facts noted go to it; before, they are not kept.
    void Abrir(const QString& arquivo, const QString& especie, const QMap<QString, Fato>& fatos, int& sequencia);
    /// Appends a fact of that kind with the last number given by then; the line is on the disk when it returns.
    void Anotar(const QString& tipo, int sequencia, const QStringList& valores);
    /// The next number of a sequence, which is noted, so that no number is given twice.
    int Numerar(int& sequencia);
    /// Puts these facts in place of all that the file held, through a file beside it that is renamed over it, so that
    /// the file is never found half-written. Facts equal to the last ones written are not written again.
    void Reescrever(const std::vector<Linha>& fatos, int sequencia);
    /// The file that it keeps, once opened.
    const QString& Arquivo() const { return arquivo; }

private:
    [[noreturn]] void Danificado(int linha) const;
    QByteArray Cabecalho() const;
    static QByteArray Texto(const QString& tipo, int sequencia, const QStringList& valores);

    QString de, recomeco, especie;
    QString arquivo;
    QByteArray escrito;
};
