// What the Vespra family's standalone forms share, single pages and continuous forms alike: the statements of the
// invoice's titles, ICMS-group observations, tax lines and classifications, the amount in words, the producer line and
// the pieces in which long texts print.
#pragma once

#include "prints/NotaSaida.h"

#include "frame/Consultas.h"

namespace nota_saida::avulsa {

/// The frame's statements of the invoice at hand, with the layout's tag.
TOpenQuery Titulos(const Impressao& i, const QString& etiqueta = {});
TOpenQuery ObservacoesIcms(const Impressao& i, const QString& etiqueta = {});
TOpenQuery LinhasIcms(const Impressao& i, const QString& etiqueta = {});
TOpenQuery Classificacoes(const Impressao& i, const QString& etiqueta = {});

/// The frame's items of the invoice :SEQ_NOTA, each in its product's weight unit, or in its own unit when the product
/// has none.
QString ItensNaUnidadeDePeso();

/// A place on a form; line 0 is a field that the form lacks.
struct Posicao {
    int linha = 0;
    int coluna = 0;
};

/// Where a standalone form prints its customer header: mark, number, nature and its code, customer, document, issue,
/// address, district, postal code, departure, city, telephone, state, time, registration.
struct PosicoesCabecalho {
    Posicao marca, numero, natureza, codigoNatureza, cliente, documento, emissao, endereco, bairro, cep, saida, cidade,
        fone, uf, hora, inscricao;
    TFonte fonteMarca = {};
    TFonte fonteNumero = comp12;
};

/// The customer header at those places.
Bloco CabecalhoAvulsa(const PosicoesCabecalho& p);

/// Piece k (from 0) of `largura` characters of the text; empty past its end.
QString Pedaco(const QString& texto, int k, int largura);
/// The description of the item at hand as it prints: plain letters, one line.
QString Descricao(const Impressao& i);
/// The invoice's total in words with the letters a to z in capitals, other letters as they are.
QString Extenso(const Impressao& i);

/// "MERCADORIA PRODUZIDA POR " + the producer + " SIF " + the company's SIF. The producer is named for companies 2
/// and 6 (and 9 where `zumara`), the company's name otherwise; `porEmpresa` false: always the company's name.
QString Produtor(const Impressao& i, bool porEmpresa = true, bool zumara = false);
/// Whether a Vespra form prints the producer line: the company has an inspection number and is not 15.
bool ImprimeProdutor(const Impressao& i);

/// A tax line at (linha, colunas): code right 7, base right 12, observation left 22, tax right 12, rate.
void LinhaIcms(Impressao& i, TDataSet& linha, int l, std::array<int, 5> colunas);
/// A classification as the forms print it: its code, "-", its NCM code.
QString Classificacao(TDataSet& linha);

/// The customer as the forms name it: the entity's code, " - ", its name.
Valor NomeCliente();
/// The customer's document in groups, zeros for a foreigner; the registration, "ISENTO" for one.
Valor DocumentoOuZeros();
Valor InscricaoOuIsento();
/// The customer's registration as the database formats it for the customer's kind and state.
Valor InscricaoFormatada(const QString& etiqueta = {});
/// The freight box: the freight when the recipient pays it, else "0,00".
Valor FreteTotais();
/// The freight clause of an issuer-paid freight above 0, or empty.
QString ClausulaFrete(const Impressao& i);

} // namespace nota_saida::avulsa
