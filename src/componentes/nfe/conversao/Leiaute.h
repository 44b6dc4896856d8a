// The TX2 dictionary, read from resources/leiaute_4.00.txt, which explains its notation.
#pragma once

#include <QHash>
#include <QStringList>

#include <vector>

class Leiaute {
public:
    /// The part that is the note itself.
    static constexpr int Nota = 0;

    struct Condicao {
        int campo;
        QStringList valores; ///< none: any value will do
    };

    struct No {
        enum Tipo { Campo, Atributo, Grupo, Escolha };

        Tipo tipo = Grupo;
        QString tag; ///< a sequence is a group without one
        int campo = -1;
        int parte = -1; ///< of a repeated group
        bool mesmoVazio = false;
        std::vector<Condicao> condicoes;
        std::vector<No> filhos;
    };

    struct Definicao {
        QString nome;
        /// The part that holds this field or part.
        int dentroDe = -1;
    };

    static const Leiaute& Versao400();

    /// By name in any letter case; -1 when unknown.
    int CampoChamado(const QString& nome) const { return campoPorNome.value(nome.toUpper(), -1); }
    int ParteChamada(const QString& nome) const;

    No raiz;
    std::vector<Definicao> campos;
    std::vector<Definicao> partes{{"NOTA"}};

private:
    friend class LeitorDoLeiaute;

    QHash<QString, int> campoPorNome;
};
