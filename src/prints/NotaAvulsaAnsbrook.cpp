// The Ansbrook edition's standalone invoices of goods and services, and Corvale's larger form of the same flow: each
// with its stored number, products and services in two item areas that carry their totals from sheet to sheet, a
// sheet label on invoices of several sheets. The set-up proposes the preview; only a job sent straight to the printer
// marks its invoices printed.
#include "prints/DuasAreas.h"
#include "prints/NotaAvulsaVespra.h"

#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaAvulsaAnsbrook.sql.h"
#include "prints/NotaAvulsaPendry.sql.h"

namespace nota_saida::avulsa {
namespace {

using sql = NotaAvulsaAnsbrook_sql;

Valor Asteriscos(int quantos)
{
    return Texto(RepeteCaractere('*', quantos));
}

/// The same run of asterisks at each column of the line.
void Anula(Bloco& bloco, int linha, std::initializer_list<int> colunas, int quantos)
{
    for (int coluna : colunas)
        bloco.push_back({linha, coluna, Asteriscos(quantos)});
}

bool TemServicos(const Impressao& i)
{
    return Existe("SELECT 1 FROM TALVO_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ AND TIPO = 'S'",
                  {{"SEQ", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}});
}

// Read when the page prints, not when the table is built, so a continuation page shows its own
// time.
QString ServidorHora(const Impressao&)
{
    return FormatDateTime("hh:nn:ss", DataHoraServidor());
}

Valor TotalProdutos(const Formato& formato)
{
    // The mask is captured by value because the returned function outlives this call.
    return [formato](const Impressao& i) {
        // The query is a temporary that lives until the end of this statement, long enough for the
        // mask to read its field; a reference to the field kept any longer would dangle.
        return formato(CriaQuery(sql::TotalProdutos,
                                 {{"SEQUENCIAL", i.N("SEQUENCIAL_NOTA_SAIDA").AsFloat()}})["VALOR_TOTAL_PRODUTO"]);
    };
}

/// The two lines of totals and the carrier's three lines: their line and the column of each field.
struct Posicoes {
    int totais, base, icms, produtos;
    int totais2, frete, despesas, ipi, total;
    int linha, nome, tipoFrete, placa, cgc;
    int linha2, endereco, cidade, uf, inscricao;
    int linha3, volumes, especie, marca, bruto, liquido;
    // Last on purpose: a form that ends its list before it gets the default font for the plate.
    TFonte fontePlaca;
};

// Gives both forms the same fields and masks, and only the places differ. The products' total
// comes from a query of its own, not from the running total of the item areas.
Bloco Totais(const Posicoes& p)
{
    const Formato valor = MascaraDireita(Moeda, 10);
    const Formato peso = MascaraDireita("###.00", 10);
    return {
        {p.totais, p.base, Nota("BASE_ICMS", valor)},
        {p.totais, p.icms, Nota("IMPOSTO_ICMS", valor)},
        {p.totais, p.produtos, TotalProdutos(valor)},
        {p.totais2, p.frete, Nota("FRETE", valor)},
        {p.totais2, p.despesas, Nota("DESPESAS_ACESSORIAS", valor)},
        {p.totais2, p.ipi, Nota("VALOR_TOTAL_IPI", valor)},
        {p.totais2, p.total, Nota("VALOR_TOTAL", valor)},
        {p.linha, p.nome, Nota("RAZAO_SOCIAL_TRANSPORTADORA")},
        {p.linha, p.tipoFrete, Nota("TIPO_FRETE")},
        {p.linha, p.placa, Nota("PLACA_VEICULO"), p.fontePlaca},
        {p.linha, p.cgc, Nota("CGC_TRANSPORTADORA", ComoCnpj())},
        {p.linha2, p.endereco, Nota("ENDERECO_TRANSPORTADORA")},
        {p.linha2, p.cidade, Nota("CIDADE_TRANSPORTADORA")},
        {p.linha2, p.uf, Nota("UF_TRANSPORTADORA")},
        {p.linha2, p.inscricao, Nota("INSCRICAO_ESTADUAL_TRANSP")},
        {p.linha3, p.volumes, Nota("QUANTIDADE_VOLUMES")},
        {p.linha3, p.especie, Nota("ESPECIE_VOLUMES")},
        {p.linha3, p.marca, Nota("MARCA")},
        {p.linha3, p.bruto, Nota("PESO_BRUTO", peso)},
        {p.linha3, p.liquido, Nota("PESO_LIQUIDO", peso)},
    };
}

/// What differs between the two forms beyond their tables.
struct Forma {
    Geometria geometria;
    Confirmacao confirmacao;
    // Has to agree with `areas.linhasSemProduto`: a statement that also returns observation rows
    // needs that flag set.
    QString sqlProdutos;
    Bloco cabecalho;
    /// The instalments' first line, and the (due date, value) columns of the slots of a line.
    int linhaParcelas;
    // Needs at least one slot, because Parcelas divides by their number.
    std::vector<std::pair<int, int>> parcelas;
    DuasAreas areas;
    Posicoes posicoes;
    /// The observations once the items are placed, from the product line where they ended.
    std::function<void(Impressao&, int linhaProduto)> observacoes;
    // Printed through the edition's own foot step; the sheets that the invoice leaves before its
    // end get `areas.rodapeFolha` instead, so what both kinds of sheet need stands in both blocks.
    Bloco rodape;
};

void Parcelas(Impressao& i, const Forma& f)
{
    int k = 0;
    for (TDataSet& titulo : Titulos(i)) {
        const auto [data, valor] = f.parcelas[k % f.parcelas.size()];
        const int linha = f.linhaParcelas + k / static_cast<int>(f.parcelas.size());
        i.Imp(linha, data, titulo["DATA_VENCIMENTO"].AsString());
        i.Imp(linha, valor, AlinhaDireita(NumeroImpresso(Moeda, titulo["VALOR"].AsFloat()), 10));
        ++k;
    }
}

// The products come from the query that the edition has already prepared with `sqlItens`; the
// services are opened here for the current invoice. `servicos` is declared before `itens`, which
// keeps a reference to it, and so outlives it.
void Itens(Impressao& i, const Forma& f)
{
    TQuery servicos(i.origem.dono);
    servicos.SetSQL(NotaAvulsaPendry_sql::Servicos);
    servicos.Param("SEQ_NOTA") = i.N("SEQUENCIAL_NOTA_SAIDA").AsFloat();
    servicos.Open();
    ItensDuasAreas itens(i, f.areas, i.origem.itens, servicos);
    itens.Imprime();
    // Only after Imprime does `linhaProduto` hold its final value, one below the last product,
    // which Corvale's observations start from.
    f.observacoes(i, itens.linhaProduto);
}

// Both forms go through this one flow, so a setting changed here changes both. The totals are laid
// out once, now, while the three callbacks keep a reference to `f` and read it at print time: the
// form passed in must live as long as the edition.
Edicao Ansbrook(const Forma& f)
{
    return {
        .geometria = f.geometria,
        .trabalho = Trabalho::PorExecucao,
        .confirmacao = f.confirmacao,
        .leitura = Leitura::AntesDoDialogo,
        .sqlNotas = NotasAvulsas(true, Exterior::PelaOrigem),
        .sqlItens = f.sqlProdutos,
        .numeracao = Numeracao::Armazenada,
        .registro = Registro::Avulsa,
        .marcacao = {.numero = false, .foraDaPrevia = true},
        .cabecalho = f.cabecalho,
        .parcelas = [&f](Impressao& i) { Parcelas(i, f); },
        .itens = [&f](Impressao& i) { Itens(i, f); },
        .totais = Totais(f.posicoes),
        .rodape = [&f](Impressao& i) { i.Imprime(f.rodape); },
    };
}

// ---- Ansbrook: 72 lines by 83 columns

/// The observations from line 59: the discounted ICMS of a sale to a public body, or the reduced bases of any other
/// sale; the additional observations; the ICMS groups' observations. Then the body observation and the services' ISS.
void ObservacoesAnsbrook(Impressao& i, int)
{
    const double nota = i.N("SEQUENCIAL_NOTA_SAIDA").AsFloat();
    // The cursor shared by all the observations below, the lambda included: whatever prints leaves
    // it on the next free line. The product line that the caller passes is ignored, since this
    // form has a fixed place for them.
    int linha = 59;
    auto adicionais = [&] {
        if (i.N("OBSERVACOES_ADICIONAIS").IsNull())
            return;
        const QString texto = TextoEmUmaLinha(i.N("OBSERVACOES_ADICIONAIS").AsString());
        i.ImpF(linha, 2, texto.left(70), comp17);
        for (int k = 1; k < 4 && texto.size() > 70 * k; ++k)
            i.ImpF(++linha, 2, Pedaco(texto, k, 70), comp17);
        ++linha;
    };
    if (i.N("VENDA_ORGAO_PUBLICO").AsFloat() != 0) {
        auto descontado = CriaQuery(sql::IcmsDescontado, {{"SEQUENCIAL_NOTA_SAIDA", nota}});
        // A returned row is enough for the additional observations; its amount only decides
        // whether the ICMS line stands above them.
        if (!descontado.IsEmpty()) {
            if (descontado["VALOR_ICMS"].AsFloat() > 0)
                i.ImpF(linha++, 2,
                       "Valor do ICMS descontado R$ " +
                           NumeroImpresso("#,###,##0.00", descontado["VALOR_ICMS"].AsFloat()),
                       comp12);
            adicionais();
        }
    } else {
        auto reduzidas = CriaQuery(sql::BaseReduzida, {{"SEQUENCIAL_NOTA", nota}});
        for (TDataSet& reduzida : reduzidas) {
            i.ImpF(linha, 2, reduzida["OBSERVACAO"].AsString(), comp17);
            i.ImpF(linha, 29, MascaraDireita(Moeda, 10)(reduzida["BASE_CALCULO"]), comp17);
            ++linha;
        }
        // Invoices of typed goods alone print the additional observations here.
        if (reduzidas.IsEmpty() && !Existe(sql::ProdutoCatalogado, {{"SEQUENCIAL_NOTA", nota}}))
            adicionais();
    }
    for (TDataSet& grupo : ObservacoesIcms(i)) {
        const QString texto = TextoEmUmaLinha(grupo["OBSERVACAO"].AsString());
        // Again four pieces at most for each group, but an empty piece takes no line, so the next
        // group follows directly.
        for (int k = 0; k < 4; ++k)
            if (const QString pedaco = Pedaco(texto, k, 70); !pedaco.isEmpty())
                i.ImpF(linha++, 2, pedaco, comp17);
    }

    // The body observation has fixed lines between the product area, ten lines from 25 to 34, and
    // the services from 39. It holds two pieces of 95 characters, and the text beyond 190 is
    // dropped.
    const QString corpo = TextoEmUmaLinha(i.N("OBSERVACOES_CORPO").AsString());
    i.ImpF(36, 2, corpo.left(95), comp12);
    i.ImpF(37, 2, corpo.mid(95, 95), comp12);

    if (TemServicos(i)) {
        const NamedValues chave{{"SEQUENCIAL", nota}};
        i.Imp(42, 70, MascaraDireita(Moeda, 10)(CriaQuery(NotaAvulsaPendry_sql::ValorIss, chave)["VALOR_ISS"]));
        i.Imp(44, 70,
              MascaraDireita(Moeda, 10)(CriaQuery(NotaAvulsaPendry_sql::TotaisIss, chave)["VALOR_TOTAL_SERVICO"]));
    }
}

DuasAreas AreasAnsbrook()
{
    // Whatever is not set below keeps the default of DuasAreas, such as ten product lines and five
    // service lines to a page. AreasCorvale starts from this result, so a change here reaches that
    // form too unless it sets the same member.
    DuasAreas d;
    d.primeiroProduto = 25;
    d.produtoContinuacao = 25;
    d.primeiroServico = 39;
    const auto c12 = [](int coluna, Valor valor) { return Campo{0, coluna, std::move(valor), comp12}; };
    d.produto = {
        c12(2, Item("CODIGO_PRODUTO",
                    [](const TField& f) { return f.IsNull() ? QString() : MascaraDireita("#####", 5)(f); })),
        c12(31, Item("CODIGO_NATUREZA_OPERACAO", Primeiros(25))),
        c12(36, Item("Codigo_Classificacao", Primeiros(4))),
        c12(40, Item("CODIGO_SITUACAO_TRIBUTARIA")),
        c12(44, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))),
        c12(46, Item("QUANTIDADE", MascaraDireita("00#.###", 7))),
        c12(55, Item("VALOR_UNITARIO", MascaraDireita(Moeda, 9))),
        c12(65, Item("VALOR_TOTAL", MascaraDireita(Moeda, 10))),
        c12(76, Item("ICMS", Mascara("#0"))),
    };
    d.colunaDescricaoProduto = 8;
    d.larguraProduto = 27;
    // With the next setting, a description prints up to 27 + 6 × 32 = 219 characters. The estimate
    // of the invoice's lines still counts it as at most four pieces of 27, since `pedacosProduto`
    // keeps its default.
    d.larguraContinuacao = 32;
    d.pedacosImpressos = 7;
    d.fonteProduto = comp12;
    d.colunaDescricaoServico = 8;
    d.larguraServico = 27;
    d.fonteServico = comp12;
    // Replaces the default text to leave out the rate; only the amount withheld so far prints.
    d.retencao = [](double, double retido) {
        return "Imposto de Renda Retido na Fonte " + NumeroImpresso(Moeda, retido);
    };
    for (int linha : {42, 44})
        d.anulados.push_back({linha, 70, Se(TemServicos, Texto("******"))});
    Anula(d.anulados, 47, {2, 20, 36, 50, 67}, 10);
    Anula(d.anulados, 49, {2, 20, 36, 50, 67}, 10);
    Anula(d.anulados, 52, {2}, 20);
    Anula(d.anulados, 52, {53}, 10);
    Anula(d.anulados, 52, {63}, 2);
    Anula(d.anulados, 52, {67}, 10);
    Anula(d.anulados, 54, {2, 44}, 20);
    Anula(d.anulados, 54, {63}, 2);
    Anula(d.anulados, 54, {67}, 10);
    Anula(d.anulados, 56, {2}, 2);
    Anula(d.anulados, 56, {15, 33, 44, 57, 71}, 10);
    d.rodapeFolha = {{69, 71, NumeroNota(), expandido}};
    d.continuacao = {{18, 74, ServidorHora}};
    // Line first, then column.
    d.folha = {{65, 13}};
    return d;
}

const Forma FormaAnsbrook{
    .geometria = {.linhas = 72, .colunas = 83, .lpp = Seis, .fonte = S10cpp, .propoePrevia = true},
    .confirmacao = Confirmacao::SetupObrigatorio,
    .sqlProdutos = sql::Produtos,
    .cabecalho =
        {
            {6, 52, Texto("XX")},
            {6, 70, NumeroNota(), expandido},
            {11, 2, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(40)), comp17},
            {11, 28, NaturezaComPonto(), comp20},
            {14, 2, [](const Impressao& i) { return NomeCliente()(i).left(94); }, comp17},
            {14, 53, DocumentoOuZeros()},
            {14, 73, Nota("DATA_EMISSAO")},
            {16, 2, Nota("ENDERECO_CLIENTE", Primeiros(77)), comp17},
            {16, 49, Nota("BAIRRO_CLIENTE", Primeiros(23)), comp17},
            {16, 62, Nota("CEP_CLIENTE")},
            {16, 73, Nota("DATA_SAIDA")},
            {18, 2, Nota("CIDADE_CLIENTE")},
            {18, 38, Nota("FONE_CLIENTE"), comp17},
            {18, 49, Nota("UF_CLIENTE")},
            {18, 53, InscricaoOuIsento()},
        },
    .linhaParcelas = 21,
    .parcelas = {{8, 19}, {34, 45}, {60, 71}},
    .areas = AreasAnsbrook(),
    .posicoes = {47, 3, 20, 70, 49, 3, 36, 50, 70, 52, 2, 50, 53, 65, 54, 2, 44, 62, 66, 56, 6, 19, 33, 56, 70, comp12},
    .observacoes = ObservacoesAnsbrook,
    .rodape =
        {
            {69, 24, [](const Impressao& i) { return NomeCliente()(i).left(60); }, comp17},
            {69, 57, Nota("VALOR_TOTAL", MascaraDireita("#0.00", 10))},
            {69, 71, NumeroNota(), expandido},
        },
};

// ---- Corvale: 96 lines by 175 columns

/// Under the last product line: the body observation in lines of 150, the ICMS groups' observations in lines of 145;
/// then the additional observations at the foot.
void ObservacoesCorvale(Impressao& i, int linha)
{
    // Cuts the text until only blanks remain, moving `linha` down as it goes: 320 characters at a
    // width of 150 take three lines, of 150, 150 and 20. An empty or blank text takes none.
    auto linhas = [&](const QString& texto, int largura) {
        QString resto = TextoEmUmaLinha(texto);
        while (!resto.trimmed().isEmpty()) {
            i.Imp(linha++, 1, resto.left(largura));
            resto.remove(0, largura);
        }
    };
    linhas(i.N("OBSERVACOES_CORPO").AsString(), 150);
    for (TDataSet& grupo : ObservacoesIcms(i, "/*PRG#7962*/"))
        linhas(grupo["OBSERVACAO"].AsString(), 145);

    // These have fixed lines whatever `linha` has reached: two of 60 characters, and the text
    // beyond 120 is dropped.
    if (!i.N("OBSERVACOES_ADICIONAIS").IsNull()) {
        const QString texto = TextoEmUmaLinha(i.N("OBSERVACOES_ADICIONAIS").AsString());
        i.Imp(82, 26, texto.left(60));
        if (texto.size() > 60)
            i.Imp(83, 26, texto.mid(60, 60));
    }
}

// Serves both as the foot of the sheets that the invoice leaves and as the final foot. It must
// stay defined above FormaCorvale, whose initialization copies it, directly and through
// AreasCorvale.
const Bloco CanhotoCorvale = {
    {90, 80, Nota("NOME_FANTAZIA")},
    {90, 132, Nota("PLACA_VEICULO")},
    {90, 151, NumeroNota()},
};

DuasAreas AreasCorvale()
{
    // What is not overwritten below stays as in Ansbrook: the description's widths of 27 and 32
    // with its seven pieces, the services' column, width and font, and the withholding text.
    DuasAreas d = AreasAnsbrook();
    d.primeiroProduto = 31;
    d.produtoContinuacao = 31;
    d.primeiroServico = 45;
    d.produto = {
        {0, 1,
         Item("CODIGO_PRODUTO",
              [](const TField& f) { return f.IsNull() ? QString() : MascaraDireita("#####", 5)(f); })},
        {0, 69, Item("PESO", MascaraDireita("##,###.000", 12))},
        {0, 87, Item("Codigo_Classificacao", Primeiros(4))},
        {0, 93, Item("CODIGO_SITUACAO_TRIBUTARIA")},
        {0, 100, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
        {0, 103, Item("QUANTIDADE", MascaraDireita("00#.###", 7))},
        {0, 122, Item("VALOR_UNITARIO", MascaraDireita(Moeda, 9))},
        {0, 145, Item("VALOR_TOTAL", MascaraDireita(Moeda, 10))},
        {0, 160, Item("ICMS", Mascara("#0"))},
    };
    d.colunaDescricaoProduto = 11;
    // Undoes the condensed font inherited from Ansbrook; the fields above name no font either.
    d.fonteProduto = {};
    // This form's item query also returns observation rows, which must take their line without
    // printing as products.
    d.linhasSemProduto = true;
    d.anulados.clear();
    Anula(d.anulados, 60, {3, 40, 77, 115, 145}, 10);
    Anula(d.anulados, 63, {3, 40, 77, 115, 145}, 10);
    Anula(d.anulados, 67, {3}, 20);
    Anula(d.anulados, 67, {89}, 2);
    Anula(d.anulados, 67, {105}, 10);
    Anula(d.anulados, 67, {124}, 2);
    Anula(d.anulados, 67, {135}, 10);
    Anula(d.anulados, 69, {3, 75}, 20);
    Anula(d.anulados, 69, {124}, 2);
    Anula(d.anulados, 69, {135}, 10);
    Anula(d.anulados, 72, {3}, 2);
    Anula(d.anulados, 72, {30, 45, 75, 105, 150}, 10);
    d.rodapeFolha = CanhotoCorvale;
    d.continuacao = {{20, 152, ServidorHora}};
    d.folha = {{89, 153}};
    return d;
}

const Forma FormaCorvale{
    .geometria =
        {.linhas = 96, .colunas = 175, .lpp = Oito, .fonte = S20cpp, .propoePrevia = true, .imprimeDaPrevia = true},
    .confirmacao = Confirmacao::DialogoESetup,
    .sqlProdutos = sql::ProdutosEObservacoes,
    .cabecalho =
        {
            {4, 110, Texto("XX")},
            {4, 155, NumeroNota()},
            {11, 2, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(40))},
            {11, 62, NaturezaComPonto()},
            {15, 2, NomeCliente()},
            {15, 110, DocumentoOuZeros()},
            {15, 151, Nota("DATA_EMISSAO")},
            {17, 2, Nota("ENDERECO_CLIENTE")},
            {17, 90, Nota("BAIRRO_CLIENTE")},
            {17, 130, Nota("CEP_CLIENTE")},
            {17, 151, Nota("DATA_SAIDA")},
            {20, 2, Nota("CIDADE_CLIENTE")},
            {20, 75, Nota("FONE_CLIENTE")},
            {20, 103, Nota("UF_CLIENTE")},
            {20, 115, InscricaoOuIsento()},
        },
    .linhaParcelas = 25,
    .parcelas = {{90, 52}, {149, 120}},
    .areas = AreasCorvale(),
    .posicoes = {60, 3, 40, 145, 63, 3, 60, 110, 145, 67, 2, 89, 105, 135, 69, 2, 75, 124, 135, 72, 6, 30, 50, 90, 150},
    .observacoes = ObservacoesCorvale,
    .rodape = CanhotoCorvale,
};

// Both editions must stay below their forms: objects of one source file are initialized in the
// order of their definitions, and Ansbrook reads the form at once. The forms are never destroyed
// before the editions that refer to them.
const Edicao EdicaoAnsbrook = Ansbrook(FormaAnsbrook);
const Edicao EdicaoCorvale = Ansbrook(FormaCorvale);

} // namespace
} // namespace nota_saida::avulsa

void ImprimeNotaAvulsaAnsbrook(TComponent& AOwner, TRDprint& RDprint)
{
    nota_saida::Imprime(AOwner, RDprint, nota_saida::avulsa::EdicaoAnsbrook);
}

void ImprimeNotaAvulsaCorvale(TComponent& AOwner, TRDprint& RDprint)
{
    nota_saida::Imprime(AOwner, RDprint, nota_saida::avulsa::EdicaoCorvale);
}
