// The return invoices: the entry notes of customer returns, printed on the customer edition's form through the same
// procedure as the standalone invoices. The host's returns screen lists the returns to print under key 0 of
// TALVO.CLAUSULA_IN; each prints with the number that its entry note bears (or, in a few editions, one drawn at the
// print), and a return neither printed nor cancelled is then marked printed under that number, each in its own commit.
// A run that stops (an item limit, an error) still sends the returns before to the printer.
#pragma once

#include "prints/NotaSaida.h"

namespace nota_saida::devolucao {

/// Which status says that a return is printed ("I") or cancelled ("C"), and so is not marked again: the return's own
/// or its entry note's.
enum class Situacao { DaDevolucao, DaNotaEntrada };

/// The edition's layout over the customer returns: their statements, the rural property that the owner chose, the
/// entry note's number, one job for the run with the set-up after opening it and the returns read after that, and the
/// marking. What the edition sets of the statements stands.
Edicao Devolucoes(Edicao edicao, Situacao situacao);

/// The statement of a return's rows: its products and the discounts of its invoices, ordered by `ordem` (the
/// product's code and the row, so that the discounts follow the products).
QString ItensDevolucao(const QString& ordem = "11, 1");
/// Its products alone, ordered by `ordem`.
QString ProdutosDevolvidos(const QString& ordem);

/// A place on a form; line 0 is a field that the form lacks.
struct Lugar {
    int linha = 0;
    int coluna = 0;
};

/// Where a return form prints its header: mark, number (expanded), nature and its code, customer, tax number, issue,
/// address, district, postal code, entry date, city, telephone, state, registration and time.
struct Cabecalho {
    Lugar marca, numero, natureza, codigoNatureza, cliente, documento, emissao, endereco, bairro, cep, entrada, cidade,
        fone, uf, inscricao, hora;
    TFonte fonteNatureza = {};
};
Bloco BlocoCabecalho(const Cabecalho& p);

/// Where it prints the totals (ICMS base and tax, the substitution's, products; freight, insurance, expenses, IPI,
/// total), the carrier (name, freight, plate, tax number; address, city, state, registration) and the volumes (count,
/// kind, gross and net weights). `substituicao` false: the substitution boxes print "0,00".
struct Rodape {
    Lugar base, icms, baseSubstituicao, icmsSubstituicao, produtos, frete, seguro, despesas, ipi, total;
    Lugar transportadora, tipoFrete, placa, documento, endereco, cidade, uf, inscricao;
    Lugar volumes, especie, bruto, liquido;
    bool substituicao = true;
};
Bloco BlocoTotais(const Rodape& p);
Bloco BlocoTransporte(const Rodape& p);

/// The customer's tax number cut from its stored digits: the CNPJ's groups for a legal person, the CPF's otherwise.
Valor DocumentoDevolucao();

/// Where a form prints the rows of a return: the item columns (code, description, quantity, classification, tax
/// situation, unit, weight, unit value, total, rate; 0 for one that the form lacks), the discount's description and
/// value, the column of a row's observation, the line above the first row, and the entry note's observation in pieces
/// of `largura` at `colunaObservacoes`.
struct Itens {
    int codigo, descricao, quantidade, classificacao, situacao, unidade, peso, unitario, total, aliquota;
    int descricaoDesconto, desconto;
    int colunaTextoLinhas;
    int inicio;
    int colunaObservacoes, larguraObservacoes;
    QString mascaraCodigo = "#######";
};
/// The rows at those places, then the observation.
std::function<void(Impressao&)> Corpo(const Itens& f);

/// The return's rows from the running line on, a line each: a product with `produto`; a row without a product code
/// with `desconto`, or with its observation of several lines at `colunaObservacao`. Each row counts towards the limit;
/// the further lines of an observation do not.
void ImprimeItens(Impressao& i, const Bloco& produto, const Bloco& desconto, int colunaObservacao);
/// After one empty line, the entry note's observation joined into one line, in pieces of `largura` at `coluna`, one a
/// line; each piece counts towards the limit.
void ImprimeObservacoes(Impressao& i, int coluna, int largura);
/// "ENTRADA DEVOLUCAO REFERENTE A:" on `primeira` and the return's invoices on the lines after it up to `ultima`, when
/// the return has any. Gives the lines printed.
int ImprimeReferenciadas(Impressao& i, int primeira, int ultima, int coluna);

/// The company of the current return's outgoing invoice on the owner; 0 when there is none.
int EmpresaDaDevolucaoAtual(TComponent& dono);
/// The same for the entries that go on with a layout when it cannot be read: they warn, and take company 0.
int EmpresaOuAviso(TComponent& dono);

} // namespace nota_saida::devolucao
