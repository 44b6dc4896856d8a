/*
 * Prints the items of a note on forms with two areas, products and services, carrying running
 * totals from each full form to the next. The products lead: Imprime places one product row at a
 * time, and Servicos fills its area once the products have filled theirs or run out, then changes
 * the form if anything is left. Both areas share the two queries, the line counters and the
 * totals, so a change of form inside one moves the other too. Where the sheets are numbered, a
 * rehearsal on a draft printer counts them first.
 */
#include "prints/DuasAreas.h"

#include <climits>

namespace nota_saida {

namespace {

/// The pieces of `largura` of a text longer than that, at most `maximo`, or none.
int PedacosAlem(const QString& texto, int largura, int maximo)
{
    if (texto.size() <= largura)
        return 0;
    // Division rounded up: 95 characters at a width of 40 give (95 + 39) / 40 = 3.
    return std::min(maximo, static_cast<int>((texto.size() + largura - 1) / largura));
}

} // namespace

ItensDuasAreas::ItensDuasAreas(Impressao& impressao, const DuasAreas& forma, TQuery& produtos, TQuery& servicos)
    : i(impressao), f(forma), produtos(produtos), servicos(servicos)
{
    // The lines that the rows take, as the last product row counts them before it prints.
    for (produtos.First(); !produtos.Eof(); produtos.Next())
        contagemProdutos += 1 + PedacosAlem(produtos["DESCRICAO"].AsString(), f.larguraProduto, f.pedacosProduto);
    // INT_MAX means no cap: a service description counts for its full length.
    for (servicos.First(); !servicos.Eof(); servicos.Next())
        contagemProdutos += PedacosAlem(servicos["DESCRICAO"].AsString(), f.larguraProduto, INT_MAX);
    servicosRestantes = servicos.RecordCount();
    produtos.First();
    servicos.First();
}

bool ItensDuasAreas::ProdutoPode() const
{
    // The last product line is held back until few enough services remain. With servicosDoUltimo
    // at 2 and five services left it waits; with two left it prints.
    return contagemProdutos > 1 || (contagemProdutos == 1 && servicosRestantes <= f.servicosDoUltimo);
}

// Counts the sheets by printing everything to a draft that is then aborted, and reads the page
// reached. The form's hooks run in the rehearsal as well, so an effect of theirs outside the
// Impressao they receive would happen twice.
int ItensDuasAreas::Folhas() const
{
    TRDprint rascunho;
    rascunho.MostrarProgresso = false;
    rascunho.Abrir();
    Impressao ensaio(i.origem, i.edicao, rascunho);
    ensaio.numero = i.numero;
    DuasAreas semFolha = f;
    // Without this the rehearsal's own Imprime would call Folhas again, without end.
    semFolha.folha.reset();
    ItensDuasAreas itens(ensaio, semFolha, produtos, servicos);
    itens.Imprime();
    rascunho.Abortar();
    // The rehearsal shares the queries and leaves them at their end; the real print needs them
    // back at the first row.
    produtos.First();
    servicos.First();
    return ensaio.pagina;
}

void ItensDuasAreas::Imprime()
{
    if (f.folha)
        folhas = Folhas();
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
    Folha();
}

void ItensDuasAreas::Texto(int linha, int coluna, const QString& texto, TFonte fonte)
{
    if (fonte == TFonte{})
        i.Imp(linha, coluna, texto);
    else
        i.ImpF(linha, coluna, texto, fonte);
}

QString ItensDuasAreas::Pedaco(const QString& texto) const
{
    return f.pedaco ? f.pedaco(texto) : texto;
}

void ItensDuasAreas::Folha()
{
    // A note of one sheet gets no numbering. The count is taken only when the form has a place for
    // it, so f.folha is set whenever this prints.
    if (folhas > 1)
        i.Imp(f.folha->first, f.folha->second,
              "Folha " + NumeroImpresso("00", i.pagina) + " / " + NumeroImpresso("00", folhas));
}

void ItensDuasAreas::Produto()
{
    --contagemProdutos;
    // Added before the early returns below, so that discount rows and rows that print nothing
    // still enter the carried total.
    totalProdutos += produtos["VALOR_TOTAL"].AsFloat();
    if (f.descontoProduto && produtos["TIPO"].AsString() == "D") {
        f.descontoProduto(i, produtos, linhaProduto);
        return;
    }
    if (f.linhasSemProduto && produtos["TIPO"].AsString() != "I")
        return;
    i.linha = linhaProduto;
    i.Imprime(f.produto);
    ++produtosPagina;
    const QString descricao = TextoEmUmaLinha(RemoveCaracteresEspeciais(produtos["DESCRICAO"].AsString()));
    Texto(linhaProduto, f.colunaDescricaoProduto, Pedaco(descricao.left(f.larguraProduto)), f.fonteProduto);
    const int pedacos = f.pedacosImpressos > 0 ? f.pedacosImpressos : f.pedacosProduto;
    const int largura = f.larguraContinuacao > 0 ? f.larguraContinuacao : f.larguraProduto;
    // With a width of 40 and continuations of 30, a text of 95 characters prints as 0 to 39, 40 to
    // 69 and 70 to 94. The first piece counts towards the limit, so k starts at 1.
    for (int k = 1, inicio = f.larguraProduto; k < pedacos && descricao.size() > inicio; ++k, inicio += largura) {
        ++linhaProduto;
        ++produtosPagina;
        // The form may be full in the middle of a description. This call then changes it and
        // resets linhaProduto, so the next piece lands on the new form.
        Servicos();
        Texto(linhaProduto, f.colunaDescricaoProduto, Pedaco(descricao.mid(inicio, largura)), f.fonteProduto);
    }
}

// Does nothing while the product area has room and products remain. Otherwise it returns true when
// it printed a service or changed the form, which tells Imprime that the print has moved on.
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
        if (f.descontoServico && servicos["TIPO"].AsString() == "D") {
            f.descontoServico(i, servicos, linhaServico);
            servicos.Next();
            ++linhaServico;
            --servicosRestantes;
            continue;
        }
        // Text still pending belongs to a row begun earlier, perhaps on the previous form; its
        // value and columns must not be added or printed again.
        if (pendente.isEmpty()) {
            totalServicos += servicos["VALOR_TOTAL"].AsFloat();
            for (const CampoServico& campo : f.servico)
                if (const QString texto = campo.formato(servicos[campo.campo]); !texto.isEmpty())
                    i.Imp(linhaServico, campo.coluna, texto);
            pendente = TextoEmUmaLinha(RemoveCaracteresEspeciais(servicos["DESCRICAO"].AsString()));
        }
        Texto(linhaServico, f.colunaDescricaoServico, Pedaco(pendente.left(f.larguraServico)), f.fonteServico);
        pendente.remove(0, f.larguraServico);
        if (pendente.size() > 1) {
            // The rest waits for the next page; the carried total goes under the piece, not over it.
            if (f.cortaServico && contagem == f.servicosPorPagina) {
                ++linhaServico;
                break;
            }
            ++linhaServico;
            ++contagem;
            Texto(linhaServico, f.colunaDescricaoServico, Pedaco(TiraAcentos(pendente.left(f.larguraServico))),
                  f.fonteServico);
            pendente.remove(0, f.larguraServico);
        }
        // The withholding once for each row, under its last description line.
        if (f.retencao && pendente.isEmpty() && servicos["IRRF"].AsFloat() > 0) {
            ++linhaServico;
            // The withheld amount accumulates over the rows, and the running sum is what gets
            // printed: 1000.00 at 1.5 adds 15.00.
            retido += servicos["VALOR_TOTAL"].AsFloat() * servicos["IRRF"].AsFloat() / 100;
            i.ImpF(linhaServico, f.colunaRetencao, f.retencao(servicos["IRRF"].AsFloat(), retido), comp12);
        }
        // A description longer than two widths keeps its row current: at 40 wide, 95 characters
        // print 40 and 40 in this pass and the last 15 in the next.
        if (pendente.isEmpty())
            servicos.Next();
        ++linhaServico;
        --servicosRestantes;
    }
    if (f.aposServicos)
        f.aposServicos(i, linhaServico);
    if (produtos.Eof() && servicos.Eof() && pendente.isEmpty())
        return imprimiu;
    MudaPagina();
    return true;
}

void ItensDuasAreas::MudaPagina()
{
    const QString aTransportar = "A TRANSPORTAR....    ";
    // The totals are never reset, so each form carries the sum of all forms before it, not its own
    // alone.
    if (totalProdutos > 0)
        i.Imp(linhaProduto, f.colunaATransportar, aTransportar + NumeroImpresso("##,###,##0.00", totalProdutos));
    if (totalServicos > 0)
        i.Imp(linhaServico, f.colunaATransportar, aTransportar + NumeroImpresso("##,###,##0.00", totalServicos));
    i.Imprime(f.anulados);
    i.Imprime(f.rodapeFolha);
    // Must precede the page increment, since the sheet being closed is numbered with i.pagina.
    Folha();
    i.rd.Novapagina();
    ++i.pagina;
    i.Imprime(i.edicao.cabecalho);
    i.Imprime(f.continuacao);
    linhaProduto = f.produtoContinuacao;
    linhaServico = f.primeiroServico;
    // A new form starts its product count afresh even when no total is carried onto it: a form left with a zero
    // product total (products of no value) would otherwise count as full, and every further product would take a
    // form of its own.
    produtosPagina = 0;
    const QString deTransporte = "DE TRANSPORTE ..... ";
    if (totalProdutos > 0) {
        i.Imp(linhaProduto, f.colunaDeTransporteProduto, deTransporte + NumeroImpresso(Moeda, totalProdutos));
        // The carried total takes up a product line: a form for 20 products has room for 19 more.
        produtosPagina = 1;
        ++linhaProduto;
    }
    if (totalServicos > 0) {
        i.Imp(linhaServico, f.colunaDeTransporteServico, deTransporte + NumeroImpresso(Moeda, totalServicos));
        ++linhaServico;
    }
}

} // namespace nota_saida
