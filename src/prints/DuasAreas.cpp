#include "prints/DuasAreas.h"

#include <climits>

namespace nota_saida {

namespace {

/// The 45-character pieces of a text longer than 45, or none.
int PedacosAlem(const QString& texto, int largura, int maximo)
{
    if (texto.size() <= largura)
        return 0;
    return std::min(maximo, static_cast<int>((texto.size() + largura - 1) / largura));
}

} // namespace

ItensDuasAreas::ItensDuasAreas(Impressao& impressao, const DuasAreas& forma, TQuery& produtos, TQuery& servicos)
    : i(impressao), f(forma), produtos(produtos), servicos(servicos)
{
    // The lines that the rows take, as the last product row counts them before it prints.
    for (produtos.First(); !produtos.Eof(); produtos.Next())
        contagemProdutos += 1 + PedacosAlem(produtos["DESCRICAO"].AsString(), f.larguraProduto, f.pedacosProduto);
    for (servicos.First(); !servicos.Eof(); servicos.Next())
        contagemProdutos += PedacosAlem(servicos["DESCRICAO"].AsString(), f.larguraProduto, INT_MAX);
    servicosRestantes = servicos.RecordCount();
    produtos.First();
    servicos.First();
}

bool ItensDuasAreas::ProdutoPode() const
{
    return contagemProdutos > 1 || (contagemProdutos == 1 && servicosRestantes <= f.servicosDoUltimo);
}

void ItensDuasAreas::Imprime()
{
    linhaProduto = f.primeiroProduto;
    linhaServico = f.primeiroServico;
    bool forca = false;
    while (!produtos.Eof() || !servicos.Eof()) {
        const bool produto = !produtos.Eof() && (forca || ProdutoPode());
        if (produto) {
            Produto();
            produtos.Next();
            ++linhaProduto;
        }
        // A waiting product row that leaves nothing else to print goes on, so that the print always progresses.
        forca = !Servicos() && !produto;
    }
}

void ItensDuasAreas::Produto()
{
    --contagemProdutos;
    totalProdutos += produtos["VALOR_TOTAL"].AsFloat();
    i.linha = linhaProduto;
    i.Imprime(f.produto);
    ++produtosPagina;
    const QString descricao = TextoEmUmaLinha(RemoveCaracteresEspeciais(produtos["DESCRICAO"].AsString()));
    i.Imp(linhaProduto, f.colunaDescricaoProduto, descricao.left(f.larguraProduto));
    for (int k = 1; k < f.pedacosProduto && descricao.size() > f.larguraProduto * k; ++k) {
        ++linhaProduto;
        ++produtosPagina;
        Servicos();
        i.Imp(linhaProduto, f.colunaDescricaoProduto, descricao.mid(f.larguraProduto * k, f.larguraProduto));
    }
}

bool ItensDuasAreas::Servicos()
{
    if (!produtos.Eof() && produtosPagina < f.produtosPorPagina)
        return false;
    bool imprimiu = false;
    int contagem = 0;
    while (!servicos.Eof() && contagem < f.servicosPorPagina) {
        if (!produtos.Eof() && servicosRestantes == 1)
            break; // the last service row waits for the products
        ++contagem;
        imprimiu = true;
        if (pendente.isEmpty()) {
            totalServicos += servicos["VALOR_TOTAL"].AsFloat();
            for (const CampoServico& campo : f.servico)
                if (const QString texto = campo.formato(servicos[campo.campo]); !texto.isEmpty())
                    i.Imp(linhaServico, campo.coluna, texto);
            pendente = TextoEmUmaLinha(RemoveCaracteresEspeciais(servicos["DESCRICAO"].AsString()));
        }
        i.Imp(linhaServico, f.colunaDescricaoServico, pendente.left(f.larguraServico));
        pendente.remove(0, f.larguraServico);
        if (pendente.size() > 1) {
            if (contagem == f.servicosPorPagina)
                break; // the rest waits for the next page
            ++linhaServico;
            ++contagem;
            i.Imp(linhaServico, f.colunaDescricaoServico, TiraAcentos(pendente.left(f.larguraServico)));
            pendente.remove(0, f.larguraServico);
        }
        // The withholding once for each row, under its last description line.
        if (pendente.isEmpty() && servicos["IRRF"].AsFloat() > 0) {
            ++linhaServico;
            retido += servicos["VALOR_TOTAL"].AsFloat() * servicos["IRRF"].AsFloat() / 100;
            i.ImpF(linhaServico, f.colunaRetencao,
                   "Imposto de Renda Retido na Fonte " + FormatFloat("#0", servicos["IRRF"].AsFloat()) +
                       "% : " + FormatFloat(Moeda, retido),
                   comp12);
        }
        if (pendente.isEmpty())
            servicos.Next();
        ++linhaServico;
        --servicosRestantes;
    }
    if (produtos.Eof() && servicos.Eof() && pendente.isEmpty())
        return imprimiu;
    MudaPagina();
    return true;
}

void ItensDuasAreas::MudaPagina()
{
    const QString aTransportar = "A TRANSPORTAR....    ";
    if (totalProdutos > 0)
        i.Imp(linhaProduto, f.colunaATransportar, aTransportar + FormatFloat("##,###,##0.00", totalProdutos));
    if (totalServicos > 0)
        i.Imp(linhaServico, f.colunaATransportar, aTransportar + FormatFloat("##,###,##0.00", totalServicos));
    i.Imprime(f.anulados);
    i.Imprime(f.rodapeFolha);
    i.rd.Novapagina();
    ++i.pagina;
    i.Imprime(i.edicao.cabecalho);
    i.Imprime(f.continuacao);
    linhaProduto = f.produtoContinuacao;
    linhaServico = f.primeiroServico;
    produtosPagina = 0;
    const QString deTransporte = "DE TRANSPORTE ..... ";
    if (totalProdutos > 0) {
        i.Imp(linhaProduto, f.colunaDeTransporteProduto, deTransporte + FormatFloat(Moeda, totalProdutos));
        produtosPagina = 1;
        ++linhaProduto;
    }
    if (totalServicos > 0) {
        i.Imp(linhaServico, f.colunaDeTransporteServico, deTransporte + FormatFloat(Moeda, totalServicos));
        ++linhaServico;
    }
}

} // namespace nota_saida
