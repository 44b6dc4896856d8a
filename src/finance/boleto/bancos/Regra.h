// How a bank makes a text out of a title, in a notation close to the banks' manuals:
//
//     "{Agencia:4}/{Cedente:7}-" + Modulo10("{N:13}{Agencia:4}")
//
// {Campo} is a field as stored (Regra.cpp lists them; N is the our number and DV its check digit). With a width it goes
// through FormatarCampo:  :4 zeros on the left;  :+4 the same, never cut;  :>4 blanks on the left;  :<4 on the right.
#pragma once

#include "finance/boleto/Titulo.h"

#include <functional>

struct Regra : std::function<QString(const TBolTitulo&)> {
    using function::function;
    /// Raises for an unknown field.
    Regra(const char* modelo);
};

using Condicao = std::function<bool(const TBolTitulo&)>;

Regra operator+(const Regra& antes, const Regra& depois);
Regra Se(const Condicao& condicao, const Regra& sim, const Regra& nao);
Regra Aplica(const std::function<QString(const QString&)>& funcao, const Regra& regra);

Regra Zerado(const Regra& regra, int tamanho);
/// The position counts from 1.
Regra Trecho(const Regra& regra, int posicao, int tamanho);
Regra Modulo10(const Regra& regra);
Regra Modulo11(const Regra& regra, int base = 9);

Condicao Igual(const Regra& regra, const QStringList& valores);
Condicao TamanhoEntre(const Regra& regra, int minimo, int maximo);
