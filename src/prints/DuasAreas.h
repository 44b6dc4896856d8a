// The item block of a form with two item areas, products above and services below: each area has its own running
// total, carried from page to page; services print once a page's product area is full or the products are done, and
// the last product row waits for the services.
#pragma once

#include "prints/NotaSaida.h"

namespace nota_saida {

/// A field of a row of the service query, at a column of the service line.
struct CampoServico {
    int coluna;
    QString campo;
    Formato formato;
};

struct DuasAreas {
    int primeiroProduto = 30;    ///< the first page's first product line
    int produtoContinuacao = 26; ///< a continuation page's first product line
    int primeiroServico = 52;    ///< every page's first service line
    int produtosPorPagina = 10;  ///< product lines of a page before its services print
    int servicosPorPagina = 5;   ///< counted service lines of a page
    int servicosDoUltimo = 12;   ///< the last product row waits while more service rows than this remain
    int colunaATransportar = 28;
    int colunaDeTransporteProduto = 8;
    int colunaDeTransporteServico = 2;
    /// The product row's fields, and its description in pieces; the service row's fields, its description and the
    /// withholding line under it.
    Bloco produto;
    /// A description counts at most `pedacosProduto` pieces of `larguraProduto` in the estimate of the invoice's
    /// lines; it prints its first piece at that width and up to `pedacosImpressos` (0: as many as it counts), the
    /// further ones at `larguraContinuacao` (0: the same width).
    int colunaDescricaoProduto = 16, larguraProduto = 45, pedacosProduto = 4;
    int pedacosImpressos = 0, larguraContinuacao = 0;
    TFonte fonteProduto = {};
    /// A product row whose TIPO is not "I" (an observation that the item query carries) only takes its line.
    bool linhasSemProduto = false;
    std::vector<CampoServico> servico;
    int colunaDescricaoServico = 20, larguraServico = 80, colunaRetencao = 8;
    TFonte fonteServico = {};
    /// A service's second piece waits for the next page when the first one filled this page's service lines.
    bool cortaServico = true;
    /// What every piece of a description goes through before it prints; none: as it is.
    std::function<QString(const QString&)> pedaco = {};
    /// A row whose TIPO is "D" (a discount that the query carries), at its line: a product's takes the line without
    /// counting on the page, a service's takes a pass; none: such rows are items like any other.
    std::function<void(Impressao&, const TQuery&, int linha)> descontoProduto = {}, descontoServico = {};
    /// After each page's services, with the line under them, which the carried total keeps.
    std::function<void(Impressao&, int linhaServico)> aposServicos = {};
    /// The withholding line of a service: from its rate and the invoice's withheld total so far; none: not printed.
    std::function<QString(double irrf, double retido)> retencao = [](double irrf, double retido) {
        return "Imposto de Renda Retido na Fonte " + NumeroImpresso("#0", irrf) +
               "% : " + NumeroImpresso(Moeda, retido);
    };
    /// What a page that the invoice leaves gets, and what a continuation page gets after the header.
    Bloco anulados;
    Bloco rodapeFolha;
    Bloco continuacao;
    /// Where "Folha " with the sheet and the invoice's sheets goes on each sheet of an invoice of several; none: not
    /// printed.
    std::optional<std::pair<int, int>> folha = {};
};

/// Prints the rows of `produtos` and `servicos` (with VALOR_TOTAL, DESCRICAO and IRRF) through the two areas. The
/// totals of both areas and the withheld total are the invoice's; the product line ends one below the last product.
class ItensDuasAreas {
public:
    ItensDuasAreas(Impressao& impressao, const DuasAreas& forma, TQuery& produtos, TQuery& servicos);

    void Imprime();
    /// The sheets that the items take, from a run of the same rows on a printer that prints nothing.
    int Folhas() const;

    int linhaProduto = 0;
    int linhaServico = 0;
    double totalProdutos = 0;
    double totalServicos = 0;
    double retido = 0;

private:
    /// Whether the next product row may print now: not the last one while too many service rows remain.
    bool ProdutoPode() const;
    void Produto();
    /// The services that may print now, then the page change when anything is left; false when it printed nothing.
    bool Servicos();
    void MudaPagina();
    void Texto(int linha, int coluna, const QString& texto, TFonte fonte);
    void Folha();
    QString Pedaco(const QString& texto) const;

    Impressao& i;
    const DuasAreas& f;
    TQuery& produtos;
    TQuery& servicos;
    int produtosPagina = 0;
    int servicosRestantes = 0;
    int contagemProdutos = 0;
    QString pendente;
    int folhas = 0;
};

} // namespace nota_saida
