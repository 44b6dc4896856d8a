// The standalone invoices on the continuous form of 88 lines: the Vespra edition's own, those of its Calder and Tuvell
// plants, and DellowsFenwick's. One template with the stored number; a body longer than a page carries its running
// total to a new page, with stars over the footer of the page it leaves. The Vespra forms hand a selection whose
// highest company is 4 or 5 to those plants' single-page forms.
#include "prints/NotaAvulsaVespra.h"

#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaSaida.sql.h"

namespace nota_saida::avulsa {
namespace {

// Handed to the shared queries for titles, ICMS observations, tax lines and classifications, and
// to the edition itself, so that all of them carry the same tag.
const QString Etiqueta = "/*PRG#7962*/";

struct Posicao {
    int linha = 0;
    int coluna = 0;
};

/// A line of stars: "********" at each of `oito`, "*" or "**" at `curta`.
struct Estrelas {
    // Anulados turns each entry into one print item per column in `oito`, plus one more when
    // `curta` is not 0. With `curta` left at 0, `textoCurto` is not looked at.
    int linha;
    std::vector<int> oito;
    int curta = 0;
    QString textoCurto = {};
};

/// One continuous form: where it prints each field and which blocks it has. A column 0 is a field it lacks.
struct Continuo {
    int base;       ///< the line before the first body line
    // Goes to the edition as its lines per page. A continuation page gives its first body line to
    // the carried total, which leaves one line fewer for text there.
    int capacidade; ///< body lines on the first page
    Posicao marca, numero, numeroCanhoto, natureza, codigoNatureza, cliente, documento, emissao, endereco, bairro, cep,
        saida, cidade, fone, uf, inscricao, hora;
    TFonte fonteNumero;
    // Only Calder names a font here; the other forms leave it out and print the operation's
    // description in a default-constructed TFonte.
    TFonte fonteNatureza;
    int linhaExtenso; ///< 0: no amount in words
    // Both ends are included: 21 to 24 gives four instalments. Titles beyond the last line are not
    // printed.
    int primeiraParcela, ultimaParcela;
    // In order: title number, due date, and the amount right-aligned to 10 characters.
    std::array<int, 3> colunasParcela;
    /// Item columns: code, description, quantity, classification, tax situation, unit, weight, unit price, total,
    /// ICMS, IPI; the quantity's mask.
    int codigo, descricao, quantidade, classificacao, situacao, unidade, peso, unitario, total, icms, ipi;
    QString mascaraQuantidade;
    // Where the ICMS observation texts start in the body. It is unrelated to `icms`, the column of
    // the item's rate.
    int colunaIcms;
    bool frete;
    int linhaTotais1, linhaTotais2;
    std::array<int, 5> colunasTotais1, colunasTotais2;
    Posicao razao, tipoFrete, placa, cgc, enderecoT, cidadeT, ufT, inscricaoT, volumes, especie, bruto, liquido;
    // These positions are kept apart from those of the totals and carrier fields and do not always
    // equal them. Moving a field therefore does not move its stars; both have to be changed.
    std::vector<Estrelas> anulados;
    Posicao produtor;
    /// The producer line always, under the company's own name; else only with an inspection number, not for 15.
    bool produtorSempre;
    bool zumara;
    int linhaAdicionais;
    // Tax lines run down from here towards linhaClassificacao. That leaves four rows in
    // VespraContinuo (72 to 75) and two in Calder (71 and 72) and Tuvell (69 and 70).
    int linhaIcms; ///< 0: no tax lines nor classifications
    std::array<int, 5> colunasIcms;
    /// Classifications: from this line, `porLinha` to a line at `colunasClassificacao`.
    int linhaClassificacao;
    // Its size is the number of classifications to a line, and Rodape divides by it. It must not
    // be empty when linhaIcms is set; DellowsFenwick may leave it out because its linhaIcms is 0.
    std::vector<int> colunasClassificacao;
    Posicao canhotoCliente, canhotoTotal, canhotoNumero;
};

const Continuo VespraContinuo{
    .base = 27,
    .capacidade = 25,
    .marca = {3, 103},
    .numero = {4, 149},
    .numeroCanhoto = {85, 149},
    .natureza = {10, 3},
    .codigoNatureza = {10, 55},
    .cliente = {13, 3},
    .documento = {13, 104},
    .emissao = {13, 150},
    .endereco = {15, 3},
    .bairro = {15, 90},
    .cep = {15, 119},
    .saida = {15, 150},
    .cidade = {17, 3},
    .fone = {17, 66},
    .uf = {17, 95},
    .inscricao = {17, 103},
    .hora = {17, 150},
    .fonteNumero = comp12,
    .linhaExtenso = 20,
    .primeiraParcela = 21,
    .ultimaParcela = 24,
    .colunasParcela = {107, 130, 149},
    .codigo = 2,
    .descricao = 14,
    .quantidade = 61,
    .classificacao = 71,
    .situacao = 79,
    .unidade = 89,
    .peso = 100,
    .unitario = 120,
    .total = 140,
    .icms = 153,
    .ipi = 157,
    .mascaraQuantidade = "00#.###",
    .colunaIcms = 14,
    .frete = true,
    .linhaTotais1 = 57,
    .linhaTotais2 = 59,
    .colunasTotais1 = {19, 50, 85, 115, 145},
    .colunasTotais2 = {19, 50, 85, 115, 145},
    .razao = {63, 3},
    .tipoFrete = {63, 99},
    .placa = {63, 107},
    .cgc = {63, 133},
    .enderecoT = {65, 3},
    .cidadeT = {65, 96},
    .ufT = {65, 127},
    .inscricaoT = {65, 130},
    .volumes = {67, 11},
    .especie = {67, 23},
    .bruto = {67, 125},
    .liquido = {67, 149},
    .anulados = {{57, {19, 50, 85, 115, 145}},
                 {59, {19, 50, 85, 115, 145}},
                 {63, {3, 107, 133}, 99, "*"},
                 {65, {3, 96, 133}, 126, "**"},
                 {67, {5, 23, 128, 151}}},
    .produtor = {71, 3},
    .produtorSempre = false,
    .zumara = false,
    .linhaAdicionais = 72,
    .linhaIcms = 72,
    .colunasIcms = {87, 93, 110, 125, 143},
    .linhaClassificacao = 76,
    .colunasClassificacao = {88, 104, 120, 136},
    .canhotoCliente = {85, 40},
    .canhotoTotal = {85, 108},
};

const Continuo Calder{
    .base = 27,
    .capacidade = 24,
    .marca = {3, 104},
    .numero = {1, 147},
    .numeroCanhoto = {81, 147},
    .natureza = {9, 2},
    .codigoNatureza = {9, 48},
    .cliente = {13, 3},
    .documento = {13, 104},
    .emissao = {13, 150},
    .endereco = {16, 3},
    .bairro = {16, 90},
    .cep = {16, 119},
    .saida = {16, 150},
    .cidade = {19, 3},
    .fone = {19, 66},
    .uf = {19, 95},
    .inscricao = {19, 103},
    .hora = {19, 150},
    .fonteNumero = comp12,
    .fonteNatureza = comp20,
    .linhaExtenso = 0,
    .primeiraParcela = 22,
    .ultimaParcela = 25,
    .colunasParcela = {22, 34, 63},
    .codigo = 1,
    .descricao = 10,
    .quantidade = 53,
    .classificacao = 64,
    .situacao = 70,
    .unidade = 75,
    .peso = 79,
    .unitario = 88,
    .total = 110,
    .icms = 132,
    .ipi = 136,
    .mascaraQuantidade = "00#.###",
    .colunaIcms = 10,
    .frete = false,
    .linhaTotais1 = 53,
    .linhaTotais2 = 56,
    .colunasTotais1 = {18, 45, 80, 110, 145},
    .colunasTotais2 = {19, 45, 80, 110, 145},
    .razao = {60, 3},
    .tipoFrete = {60, 92},
    .placa = {60, 98},
    .cgc = {60, 133},
    .enderecoT = {62, 3},
    .cidadeT = {62, 80},
    .ufT = {62, 119},
    .inscricaoT = {62, 133},
    .volumes = {65, 11},
    .especie = {65, 23},
    .bruto = {65, 117},
    .liquido = {65, 145},
    .anulados = {{53, {18, 45, 80, 110, 145}},
                 {56, {19, 45, 80, 110, 145}},
                 {60, {2, 98, 133}, 92, "*"},
                 {62, {3, 80, 133}, 119, "**"},
                 {65, {5, 23, 117, 145}}},
    .produtor = {68, 3},
    .produtorSempre = false,
    .zumara = false,
    .linhaAdicionais = 70,
    .linhaIcms = 71,
    .colunasIcms = {3, 10, 26, 44, 60},
    .linhaClassificacao = 73,
    .colunasClassificacao = {3},
    .canhotoCliente = {84, 2},
    .canhotoTotal = {84, 68},
};

const Continuo Tuvell{
    .base = 26,
    .capacidade = 25,
    .marca = {2, 102},
    .numero = {3, 147},
    .numeroCanhoto = {83, 147},
    .natureza = {9, 3},
    .codigoNatureza = {9, 55},
    .cliente = {12, 3},
    .documento = {12, 104},
    .emissao = {12, 150},
    .endereco = {14, 3},
    .bairro = {14, 90},
    .cep = {14, 119},
    .saida = {14, 150},
    .cidade = {16, 3},
    .fone = {16, 66},
    .uf = {16, 95},
    .inscricao = {16, 103},
    .hora = {16, 150},
    .fonteNumero = comp12,
    .linhaExtenso = 19,
    .primeiraParcela = 19,
    .ultimaParcela = 24,
    .colunasParcela = {107, 130, 149},
    .codigo = 2,
    .descricao = 14,
    .quantidade = 61,
    .classificacao = 71,
    .situacao = 79,
    .unidade = 89,
    .peso = 100,
    .unitario = 120,
    .total = 140,
    .icms = 153,
    .ipi = 0,
    .mascaraQuantidade = "00#.###",
    .colunaIcms = 14,
    .frete = true,
    .linhaTotais1 = 52,
    .linhaTotais2 = 54,
    .colunasTotais1 = {19, 50, 85, 115, 145},
    .colunasTotais2 = {19, 50, 85, 115, 145},
    .razao = {58, 3},
    .tipoFrete = {58, 99},
    .placa = {58, 107},
    .cgc = {58, 133},
    .enderecoT = {60, 3},
    .cidadeT = {60, 96},
    .ufT = {60, 127},
    .inscricaoT = {60, 130},
    .volumes = {62, 11},
    .especie = {62, 23},
    .bruto = {62, 125},
    .liquido = {62, 149},
    .anulados = {{52, {19, 50, 85, 115, 145}},
                 {54, {19, 50, 85, 115, 145}},
                 {58, {3, 107, 133}, 99, "*"},
                 {60, {3, 96, 133}, 126, "**"},
                 {62, {11, 23, 125, 149}}},
    .produtor = {64, 3},
    .produtorSempre = false,
    .zumara = true,
    .linhaAdicionais = 66,
    .linhaIcms = 69,
    .colunasIcms = {3, 12, 26, 46, 65},
    .linhaClassificacao = 71,
    .colunasClassificacao = {3},
    .canhotoCliente = {84, 40},
    .canhotoTotal = {84, 108},
    .canhotoNumero = {69, 108},
};

// The quantity stands to the right of the classification, tax situation and unit here, with a mask
// one digit wider. With linhaIcms at 0 the tax and classification columns are left out, and Rodape
// never reads them.
const Continuo DellowsFenwick{
    .base = 23,
    .capacidade = 32,
    .marca = {3, 107},
    .numero = {3, 147},
    .numeroCanhoto = {83, 147},
    .natureza = {9, 1},
    .codigoNatureza = {9, 62},
    .cliente = {12, 1},
    .documento = {12, 112},
    .emissao = {12, 142},
    .endereco = {14, 1},
    .bairro = {14, 83},
    .cep = {14, 120},
    .saida = {14, 142},
    .cidade = {16, 1},
    .fone = {16, 72},
    .uf = {16, 101},
    .inscricao = {16, 107},
    .hora = {16, 142},
    .fonteNumero = {negrito, comp12},
    .linhaExtenso = 19,
    .primeiraParcela = 18,
    .ultimaParcela = 24,
    .colunasParcela = {107, 130, 149},
    .codigo = 1,
    .descricao = 10,
    .quantidade = 85,
    .classificacao = 66,
    .situacao = 73,
    .unidade = 79,
    .peso = 0,
    .unitario = 104,
    .total = 136,
    .icms = 150,
    .ipi = 157,
    .mascaraQuantidade = "000#.###",
    .colunaIcms = 11,
    .frete = true,
    .linhaTotais1 = 59,
    .linhaTotais2 = 61,
    .colunasTotais1 = {17, 50, 82, 115, 150},
    .colunasTotais2 = {17, 50, 82, 115, 150},
    .razao = {64, 3},
    .tipoFrete = {64, 101},
    .placa = {64, 107},
    .cgc = {64, 135},
    .enderecoT = {66, 3},
    .cidadeT = {66, 76},
    .ufT = {66, 129},
    .inscricaoT = {66, 135},
    .volumes = {68, 5},
    .especie = {68, 27},
    .bruto = {68, 123},
    .liquido = {68, 150},
    .anulados = {{59, {17, 50, 82, 115, 150}},
                 {61, {17, 50, 82, 115, 150}},
                 {64, {3, 107, 135}, 101, "*"},
                 {66, {3, 76, 135}, 129, "**"},
                 {68, {5, 27, 125, 150}}},
    .produtor = {71, 3},
    .produtorSempre = true,
    .zumara = false,
    .linhaAdicionais = 72,
    .linhaIcms = 0,
    .canhotoCliente = {83, 35},
    .canhotoTotal = {83, 100},
};

// Run once, when the edition is built: the positions are fixed then, while the field readers in
// the block supply the values at printing time. The number goes out twice, once in the form's own
// font and once in comp12 for the stub. The operation's description is cut to 40 characters so
// that it ends before the code beside it, for example columns 3 to 42 with the code at 55.
Bloco Cabecalho(const Continuo& c)
{
    return {
        {c.marca.linha, c.marca.coluna, Texto("XX")},
        {c.numero.linha, c.numero.coluna, NumeroNota(), c.fonteNumero},
        {c.numeroCanhoto.linha, c.numeroCanhoto.coluna, NumeroNota(), comp12},
        {c.natureza.linha, c.natureza.coluna, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(40)), c.fonteNatureza},
        {c.codigoNatureza.linha, c.codigoNatureza.coluna, NaturezaComPonto()},
        {c.cliente.linha, c.cliente.coluna, NomeCliente()},
        {c.documento.linha, c.documento.coluna, DocumentoOuZeros()},
        {c.emissao.linha, c.emissao.coluna, Nota("DATA_EMISSAO")},
        {c.endereco.linha, c.endereco.coluna, Nota("ENDERECO_CLIENTE")},
        {c.bairro.linha, c.bairro.coluna, Nota("BAIRRO_CLIENTE")},
        {c.cep.linha, c.cep.coluna, Nota("CEP_CLIENTE")},
        {c.saida.linha, c.saida.coluna, Nota("DATA_SAIDA")},
        {c.cidade.linha, c.cidade.coluna, Nota("CIDADE_CLIENTE")},
        {c.fone.linha, c.fone.coluna, Nota("FONE_CLIENTE")},
        {c.uf.linha, c.uf.coluna, Nota("UF_CLIENTE")},
        {c.inscricao.linha, c.inscricao.coluna, InscricaoOuIsento()},
        {c.hora.linha, c.hora.coluna, Nota("HORA_SAIDA")},
    };
}

/// The amount in words and the instalments, on the invoice's first page.
void Parcelas(Impressao& i, const Continuo& c)
{
    // The words are cut into pieces of 80, one to a line: 200 characters take three lines of 80,
    // 80 and 40. From column 17 a piece ends at column 96, before the instalments at 107 that can
    // share the line. Special characters are removed after the cut, so a piece may print shorter
    // than 80.
    if (c.linhaExtenso) {
        QString resto = Extenso(i);
        for (int l = c.linhaExtenso; !resto.trimmed().isEmpty(); ++l, resto = resto.mid(80))
            i.Imp(l, 17, RemoveCaracteresEspeciais(resto.left(80)));
    }
    int l = c.primeiraParcela;
    for (TDataSet& titulo : Titulos(i, Etiqueta)) {
        // Titles that do not fit in the form's instalment lines are dropped, so that they do not
        // run into the item area.
        if (l > c.ultimaParcela)
            break;
        i.Imp(l, c.colunasParcela[0], titulo["NUMERO_TITULO"].AsString());
        i.Imp(l, c.colunasParcela[1], titulo["DATA_VENCIMENTO"].AsString());
        i.Imp(l, c.colunasParcela[2], AlinhaDireita(NumeroImpresso(Moeda, titulo["VALOR"].AsFloat()), 10));
        ++l;
    }
}

/// The next body line: the page changes, carrying the running total, when the one at hand is full.
void LinhaDoCorpo(Impressao& i)
{
    // The line must go up before NovaLinha. On a page change the transport step prints at i.linha,
    // just below the last body line, and the continuation step then sets i.linha anew. Callers
    // must therefore read i.linha after this call and not keep an earlier value.
    ++i.linha;
    i.NovaLinha();
}

/// The text in pieces of `largura`, each on a body line of its own at `coluna`, while what is left is not blank.
void EmPedacos(Impressao& i, QString resto, int largura, int coluna)
{
    // An empty or blank text takes no body line. With a width of 45, 100 characters take three
    // lines of 45, 45 and 10. The cut is by count alone and may split a word. Each piece asks for
    // its own line, so a long text can cross a page.
    for (; !resto.trimmed().isEmpty(); resto = resto.mid(largura)) {
        LinhaDoCorpo(i);
        i.Imp(i.linha, coluna, resto.left(largura));
    }
}

Formato Direita(const QString& mask, int largura)
{
    // Mask and width are captured by value because the formatter outlives this call: the carrier
    // block keeps it for as long as the edition lives.
    return [mask, largura](const TField& f) { return AlinhaDireita(NumeroImpresso(mask, f.AsFloat()), largura); };
}

// Prints the items, then the invoice's observations, the ICMS observations and the freight clause.
// Each line of these is taken through LinhaDoCorpo, so any of them can cause the page change, not
// only an item.
void Corpo(Impressao& i, const Continuo& c)
{
    // The line is given as 0 because this one block is printed again for each item, on whatever
    // body line that item gets.
    Bloco linha = {
        {0, c.codigo, Item("CODIGO_PRODUTO", [](const TField& f) { return CompletaEspacosEsquerda(f.AsString(), 8); })},
        {0, c.quantidade, Item("QUANTIDADE", Direita(c.mascaraQuantidade, 8))},
        {0, c.classificacao, Item("Codigo_Classificacao", Primeiros(5))},
        {0, c.situacao, Item("CODIGO_SITUACAO_TRIBUTARIA")},
        {0, c.unidade, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
        {0, c.unitario, Item("VALOR_UNITARIO", Direita("###,###,##0.0000", 10))},
        {0, c.total, Item("VALOR_TOTAL", Direita(Moeda, 10))},
        {0, c.icms, Item("ICMS", Mascara("#0.0"))},
    };
    if (c.peso)
        linha.push_back({0, c.peso, Item("PESO", Direita("#####.00", 10))});
    if (c.ipi)
        linha.push_back({0, c.ipi, Item("IPI", Mascara("#0.0"))});

    // The position, the line count and the running total start afresh for each body; otherwise
    // values left by an earlier one would go into the page count and the carried total.
    i.linha = c.base;
    i.linhas = 0;
    i.acumulado = 0;
    TQuery& itens = i.origem.itens;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        // The line is taken before the item's value is added, so a page change here carries only
        // the items already printed. With items of 100,00 and 50,00 and a change at the second,
        // 100,00 is carried.
        LinhaDoCorpo(i);
        i.Imprime(linha);
        // Added before the rest of the description is printed: if that text runs over to a new
        // page, the carried total already includes this item, whose value stands on the page being
        // left.
        i.acumulado += i.I("VALOR_TOTAL").AsFloat();
        const QString descricao = Descricao(i);
        if (!descricao.trimmed().isEmpty())
            i.Imp(i.linha, c.descricao, descricao.left(45));
        // The first 45 characters share the item's line and the rest go below it in the same
        // column. A description of 100 characters takes that line and two more.
        EmPedacos(i, descricao.mid(45), 45, c.descricao);
    }
    EmPedacos(i, TextoEmUmaLinha(i.N("OBSERVACOES_CORPO").AsString()), 150, 7);
    // Each observation starts on a line of its own, even when the one before it left its last line
    // half empty.
    for (TDataSet& grupo : ObservacoesIcms(i, Etiqueta))
        EmPedacos(i, TextoEmUmaLinha(grupo["OBSERVACAO"].AsString()), 145, c.colunaIcms);
    // The clause is fetched whatever the form, but printed only where the form has it and the text
    // is not empty. Calder leaves it out.
    if (const QString clausula = ClausulaFrete(i); c.frete && !clausula.isEmpty()) {
        LinhaDoCorpo(i);
        i.Imp(i.linha, 11, clausula);
    }
}

// Two rows of five amounts, with columns given per row because Calder's first column differs
// between them (18 and 19). The second amount of the second row is a fixed "0,00" and reads no
// field of the invoice.
Bloco Totais(const Continuo& c)
{
    const int l1 = c.linhaTotais1, l2 = c.linhaTotais2;
    const auto& t = c.colunasTotais1;
    const auto& u = c.colunasTotais2;
    return {
        {l1, t[0], Nota("BASE_ICMS", Mascara(Moeda))},
        {l1, t[1], Nota("IMPOSTO_ICMS", Mascara(Moeda))},
        {l1, t[2], Nota("BASE_ICMS_SUBSTITUICAO", Mascara(Moeda))},
        {l1, t[3], Nota("VALOR_ICMS_SUBSTITUICAO", Mascara(Moeda))},
        {l1, t[4], Nota("TOTAL_PRODUTOS", Mascara(Moeda))},
        {l2, u[0], FreteTotais()},
        {l2, u[1], Texto("0,00")},
        {l2, u[2], Nota("DESPESAS_ACESSORIAS", Mascara(Moeda))},
        {l2, u[3], Nota("VALOR_TOTAL_IPI", Mascara(Moeda))},
        {l2, u[4], Nota("VALOR_TOTAL", Mascara(Moeda))},
    };
}

Bloco Transportadora(const Continuo& c)
{
    return {
        {c.razao.linha, c.razao.coluna, Nota("RAZAO_SOCIAL_TRANSPORTADORA")},
        {c.tipoFrete.linha, c.tipoFrete.coluna, Nota("TIPO_FRETE")},
        {c.placa.linha, c.placa.coluna, Nota("PLACA_VEICULO"), comp12},
        {c.cgc.linha, c.cgc.coluna, Nota("CGC_TRANSPORTADORA")},
        {c.enderecoT.linha, c.enderecoT.coluna, Nota("ENDERECO_TRANSPORTADORA")},
        {c.cidadeT.linha, c.cidadeT.coluna, Nota("CIDADE_TRANSPORTADORA")},
        {c.ufT.linha, c.ufT.coluna, Nota("UF_TRANSPORTADORA")},
        {c.inscricaoT.linha, c.inscricaoT.coluna, Nota("INSCRICAO_ESTADUAL_TRANSP")},
        {c.volumes.linha, c.volumes.coluna, Nota("QUANTIDADE_VOLUMES")},
        {c.especie.linha, c.especie.coluna, Nota("ESPECIE_VOLUMES")},
        {c.bruto.linha, c.bruto.coluna, Nota("PESO_BRUTO", Direita("###.00", 10))},
        {c.liquido.linha, c.liquido.coluna, Nota("PESO_LIQUIDO", Direita("###.00", 10))},
    };
}

// Flattens the star table into a block that the edition keeps and prints on each page it leaves.
// For VespraContinuo that makes 22 entries: five on each totals line and four on each of the three
// carrier lines.
Bloco Anulados(const Continuo& c)
{
    Bloco b;
    for (const Estrelas& e : c.anulados) {
        for (int coluna : e.oito)
            b.push_back({e.linha, coluna, Texto("********")});
        // Column 0 means the line has no short field, as on the two totals lines.
        if (e.curta)
            b.push_back({e.linha, e.curta, Texto(e.textoCurto)});
    }
    return b;
}

void Rodape(Impressao& i, const Continuo& c)
{
    // A form with produtorSempre prints the line without asking ImprimeProdutor. The same flag,
    // inverted, is passed on to Produtor.
    if (c.produtorSempre || ImprimeProdutor(i))
        i.Imp(c.produtor.linha, c.produtor.coluna, Produtor(i, !c.produtorSempre, c.zumara));
    if (!i.N("OBSERVACOES_ADICIONAIS").IsNull()) {
        const QString adicionais = TextoEmUmaLinha(i.N("OBSERVACOES_ADICIONAIS").AsString());
        i.Imp(c.linhaAdicionais, 3, adicionais.left(70));
        // The second line takes characters 71 to 140, and anything after that is not printed. A
        // text of 90 characters gives lines of 70 and 20.
        if (adicionais.size() > 70)
            i.Imp(c.linhaAdicionais + 1, 3, adicionais.mid(70, 70));
    }
    if (c.linhaIcms) {
        int l = c.linhaIcms;
        for (TDataSet& linha : LinhasIcms(i, Etiqueta))
            LinhaIcms(i, linha, l++, c.colunasIcms);
        // Cast to int so that the division and remainder below stay in signed arithmetic with `k`.
        const auto porLinha = static_cast<int>(c.colunasClassificacao.size());
        int k = 0;
        for (TDataSet& classificacao : Classificacoes(i, Etiqueta)) {
            i.Imp(c.linhaClassificacao + k / porLinha, c.colunasClassificacao[k % porLinha],
                  Classificacao(classificacao));
            ++k;
        }
    }
    // The cut to 60 counts the label's 9 characters, so 51 are left for the name. It keeps the
    // text clear of the total on the same line: from column 40 it ends at 99, and the total starts
    // at 108.
    i.Imp(c.canhotoCliente.linha, c.canhotoCliente.coluna, ("Cliente: " + NomeCliente()(i)).left(60));
    i.Imp(c.canhotoTotal.linha, c.canhotoTotal.coluna,
          "Valor Total: " + NumeroImpresso(Moeda, i.N("VALOR_TOTAL").AsFloat()));
    if (c.canhotoNumero.linha)
        i.Imp(c.canhotoNumero.linha, c.canhotoNumero.coluna, NumeroImpresso("000000", i.numero));
}

// Pairs of company number and the form that prints it. The three Vespra entry points share this
// list, so a change here affects all of them.
std::vector<std::pair<int, LayoutAvulsa>> PlantasVespra()
{
    return {{4, ImprimeNotaAvulsaVespraQuarnby}, {5, ImprimeNotaAvulsaVespraSelwyn}};
}

// Binds a form's table to the shared printing engine. The header, totals, carrier and star blocks
// are built here at once, while instalments, body, footer and the continuation step read the table
// at printing time through a captured reference. `c` must therefore outlive the edition: pass one
// of the constants above, never a temporary or a local.
Edicao EdicaoDe(const Continuo& c, std::vector<std::pair<int, LayoutAvulsa>> despacho)
{
    return {
        .geometria = {88, 165, Oito, S20cpp},
        .trabalho = Trabalho::PorExecucao,
        .confirmacao = Confirmacao::Setup,
        .sqlNotas = NotasAvulsas(true),
        .sqlItens = ItensNaUnidadeDePeso(),
        .despachoEmpresa = std::move(despacho),
        .etiqueta = Etiqueta,
        .numeracao = Numeracao::Armazenada,
        .registro = Registro::Avulsa,
        .marcacao = {.numero = false},
        .paginacao = {.tipo = Paginacao::Transporte, .linhas = c.capacidade},
        .cabecalho = Cabecalho(c),
        .parcelas = [&c](Impressao& i) { Parcelas(i, c); },
        .itens = [&c](Impressao& i) { Corpo(i, c); },
        .totais = Totais(c),
        .transporte = Transportadora(c),
        .rodape = [&c](Impressao& i) { Rodape(i, c); },
        .aoTransportar =
            [anulados = Anulados(c)](Impressao& i) {
                // LinhaDoCorpo has already moved i.linha past the last body line, so the total
                // goes where the overflowing text would have gone.
                i.Imp(i.linha, 10, "A TRANSPORTAR....           " + NumeroImpresso("##,###,##0.00", i.acumulado));
                i.Imprime(anulados);
            },
        .aoContinuar =
            [&c](Impressao& i) {
                i.linha = c.base + 1;
                i.Imp(i.linha, 10, "DE TRANSPORTE....           " + NumeroImpresso("##,###,##0.00", i.acumulado));
                // The carried line is the page's first body line; the line that overflowed goes under it.
                ++i.linha;
                // Counts the carried line against the new page's capacity; with 0 the page would
                // take one body line too many.
                i.linhas = 1;
            },
    };
}

} // namespace
} // namespace nota_saida::avulsa

void ImprimeNotaAvulsaVespraContinuo(TComponent& AOwner, TRDprint& RDprint)
{
    using namespace nota_saida::avulsa;
    // Built on the first call and kept for later ones, so the queries and blocks are put together
    // once. The edition refers to VespraContinuo, which lives as long as the program.
    static const nota_saida::Edicao edicao = EdicaoDe(VespraContinuo, PlantasVespra());
    nota_saida::Imprime(AOwner, RDprint, edicao);
}

void ImprimeNotaAvulsaVespraCalder(TComponent& AOwner, TRDprint& RDprint)
{
    using namespace nota_saida::avulsa;
    static const nota_saida::Edicao edicao = EdicaoDe(Calder, PlantasVespra());
    nota_saida::Imprime(AOwner, RDprint, edicao);
}

void ImprimeNotaAvulsaVespraTuvell(TComponent& AOwner, TRDprint& RDprint)
{
    using namespace nota_saida::avulsa;
    static const nota_saida::Edicao edicao = EdicaoDe(Tuvell, PlantasVespra());
    nota_saida::Imprime(AOwner, RDprint, edicao);
}

void ImprimeNotaAvulsaDellowsFenwick(TComponent& AOwner, TRDprint& RDprint)
{
    using namespace nota_saida::avulsa;
    // The empty dispatch list means that no company is handed to another form; every selection
    // prints on this one.
    static const nota_saida::Edicao edicao = EdicaoDe(DellowsFenwick, {});
    nota_saida::Imprime(AOwner, RDprint, edicao);
}
