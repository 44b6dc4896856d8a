// What the record tables of the collection files are written with, and how a returned line is read.
#pragma once

#include "finance/boleto/arquivos/Arquivos.h"
#include "finance/cnab/Record.h"

namespace remessa {

/// A title in its place in a file. Headers and trailers get the first one.
struct Registro : TBolTitulo {
    /// `doTitulo` for a title's own records, which a refused value names.
    Registro(const TBolCobranca& cobranca, int indice, qint64 sequencia, bool doTitulo = false);

    TDateTime DataArquivo;
    qint64 NumeroArquivo;
    bool Teste;
    qint64 Sequencia;
    bool DoTitulo;
};
/// The title by its document and our-number, or the file's header or trailer.
QString Identificacao(const Registro& registro);
using Origem = Source<Registro>;

// Fill rules. Each gives exactly the column's width, in plain ASCII, or refuses a value that the column cannot hold.

/// A number, zeros on the left; a sign, a letter or more significant digits than fit are refused.
QString N(const Variant& valor, int tamanho);
/// Blanks on the right.
QString A(const Variant& valor, int tamanho);
/// An amount in whole cents; a negative one, or one too wide, is refused.
QString Centavos(const Variant& valor, int tamanho);
/// Day, month and year, in six or eight columns; no date is refused.
QString Data(const Variant& valor, int tamanho);
QString DataOuZeros(const Variant& valor, int tamanho);
/// A postal code's digits, its dash and dots left out, kept on the left with zeros behind; anything else, or more
/// digits than fit, is refused.
QString ZerosADireita(const Variant& valor, int tamanho);
QString BrancosAEsquerda(const Variant& valor, int tamanho);

// Sources

Origem Conta(QString TBolContaBancaria::*campo);
Origem Cedente(QString TBolCedente::*campo);
Origem Sacado(QString TBolPessoa::*campo);
Origem EnderecoSacado(auto TBolEndereco::*campo)
{
    return [=](const Registro& registro) -> QString { return registro.Sacado.Endereco.*campo; };
}
QString Logradouro(const Registro& registro);
QString Aceite(const Registro& registro);
/// The cedente's and the sacado's CPF or CNPJ, as their kind of person has it, or either for another kind, whose
/// blank number is zeros; a number that is none of them is refused, naming whose it is.
QString DocumentoCedente(const Registro& registro);
QString DocumentoSacado(const Registro& registro);
/// 1 for a person, 2 for a company, else 3.
int InscricaoCedente(const Registro& registro);
int InscricaoSacado(const Registro& registro);
/// An occurrence without a code raises an error.
Origem Ocorrencia(const QMap<TTipoOcorrencia, QString>& codigos);
/// A species without a code is "99".
Origem Especie(const QMap<TEspecieDocumento, QString>& codigos);

using Ocorrencias = std::vector<std::pair<TTipoOcorrencia, QList<int>>>;

/// A number or date that is none, or that a short line lacks, raises EConvertError.
struct Lida {
    QString Linha;

    QString Texto(int de, int ate) const { return Cut(Linha, de, ate); }
    qint64 Numero(int de, int ate) const;
    Currency Valor(int de, int ate) const;
    /// Zeros or blanks are no date. A year of two digits lies between 1970 and 2069.
    TDateTime Data(int de, int ate) const;
    TTipoInscricao Inscricao(int de, int ate) const;
    TTipoOcorrencia Ocorrencia(int de, int ate, const Ocorrencias& codigos) const;
};

} // namespace remessa
