// What the layouts of the Vespra family share: the dispatch of companies 4 and 5 to their own forms, the item row, and
// the additional data under the carrier (producer, SUFRAMA or tax summary with guideline prices, NCM list, driver).
#pragma once

#include "prints/NotaSaida.h"

namespace nota_saida::vespra {

/// The mask of amounts.
extern const QString Dinheiro;

bool Estrangeiro(const Impressao& i);
/// The state registration, "ISENTO" for a customer abroad.
Valor Inscricao();
/// The operation's code as "6.101": its first character, a point, then characters 2 to 16.
Valor Natureza();
/// The number as the family prints it, six digits in the expanded style.
Campo Numero(int linha, int coluna);

/// The company of the invoice under the browser's cursor (0 without one), and its state.
struct EmpresaCursor {
    int codigo = 0;
    QString uf;
};
EmpresaCursor EmpresaDoCursor(TF_Nota_Faturada& form);
/// Companies 4 and 5 print the whole call on their own forms; true when one did.
bool DespachaPorEmpresa(TF_Nota_Faturada& form);
/// The forms of companies 4 and 5.
extern const Edicao Quarnby;
extern const Edicao Selwyn;

struct ColunasItem {
    int codigo, descricao, quantidade, larguraQuantidade, classificacao, situacao, unidade, peso, larguraPeso, unitario,
        total, aliquota, outraDescricao, outroTotal, texto;
};
/// A product row, or a discount row (description and a positive amount), on the running line.
void ImprimeLinhaItem(Impressao& i, const ColunasItem& c);
/// Whether the row at hand is an observation row of the body.
bool LinhaDeTexto(const Impressao& i);

/// Where a title's number, due date and value stand.
struct Parcela {
    int linha, numero, vencimento, valor;
};
/// The invoice's titles at the places given, as many as the form has places for.
void ImprimeParcelas(Impressao& i, std::initializer_list<Parcela> posicoes);

/// The two lines of totals at the five columns; the substitution boxes print "0,00" unless `substituicao`.
Bloco Totais(int linha1, int linha2, std::array<int, 5> colunas, bool substituicao);
/// The number of volumes, when not 0.
Valor Volumes();
Valor Pedido();
/// "Cliente: " and the customer's name, cut to `largura` characters.
Valor ClienteStub(int largura);
Valor TotalStub();

struct Adicionais {
    /// The producer line: at `linhaProdutor`, in pieces of `pedacoProdutor` on consecutive lines (0: whole).
    int linhaProdutor, colunaProdutor, pedacoProdutor;
    /// Company 9's own firm name in the producer line.
    bool taperil;
    int linhaSuframa, colunaSuframa;
    /// Tax summary: the first row's line and the columns of its five values; the observation's width.
    int linhaResumo;
    int colunasResumo[5];
    int larguraObservacao;
    /// Guideline prices; `ultimaPauta` 0 prints no block. Entries go below the heading line, column by column.
    int linhaTituloPauta, colunaTituloPauta, linhaCabecalhoPauta, ultimaPauta, colunaCodigo, colunaPreco, passoPauta;
    /// NCM pairs from (linha, coluna), `porLinha` a line, `passo` apart; at most `maximo` (0: all).
    int linhaNcm, colunaNcm, passoNcm, ncmPorLinha, maximoNcm;
    int linhaMotorista, colunaMotorista, larguraMotorista;
    /// The form's tag on the statements of the guideline prices, the classifications and the driver.
    QString etiqueta;
    /// The guideline prices' heading opens the block only, not each further column.
    bool cabecalhoPautaSoNoInicio = false;
};
void ImprimeAdicionais(Impressao& i, const Adicionais& a);

} // namespace nota_saida::vespra
