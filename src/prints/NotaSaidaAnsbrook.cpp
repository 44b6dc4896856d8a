// The Ansbrook editions: each invoice in a job of its own, shown in the preview, under the number it already bears,
// with its titles in rows, a fixed number of rows a page and the item total carried over further pages; an invoice
// not yet printed is marked printed. Ansbrook's narrow form of 72 lines by 83 columns takes the printer port of the
// invoice's kind of invoicing; Corvale's wide one of 96 lines by 175 columns at 8 lines an inch is built the same way.
#include "prints/NotaSaida.h"
#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaSaidaAnsbrook.sql.h"
#include "prints/NotaSaidaDunmere.sql.h"

#include "frame/Consultas.h"
#include "frame/U_TALVO.h"
#include "frame/rotinas/Rotinas.h"

using sql = NotaSaidaAnsbrook_sql;

namespace nota_saida {
namespace {

const QString Portaria = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";

/// The carrier's state registration, unless it is "0" or empty.
Valor InscricaoTransportadora()
{
    // The test is on the text "0" alone. An empty registration passes it and is printed as the
    // empty text it is, so both cases leave the place blank.
    return Se([](const Impressao& i) { return i.N("INSCRICAO_ESTADUAL_TRANSP").AsString() != "0"; },
              Nota("INSCRICAO_ESTADUAL_TRANSP"));
}

Valor Asteriscos(int quantos)
{
    return Texto(QString(quantos, '*'));
}

// A field of the invoice, masked and set to the right in `largura` columns, so that amounts of
// different lengths end at the same column of their box.
Valor Alinhado(const QString& coluna, const QString& mask, int largura)
{
    return Nota(coluna, MascaraDireita(mask, largura));
}

// Both numbers take at least two digits, so page 2 of 3 reads "02 / 03". The total comes from
// i.paginas, which Itens must have set before this is printed.
QString Paginas(int pagina, int paginas)
{
    return NumeroImpresso("00", pagina) + " / " + NumeroImpresso("00", paginas);
}

/// The titles side by side, `colunas.size()` a row from `primeira` on: the value and the due date of each place.
void Parcelas(Impressao& i, int primeira, const std::vector<std::pair<int, int>>& colunas)
{
    TQuery& fatura = i.Form().Q_Fatura;
    // The query belongs to the form and is used again for each invoice, so it is closed before the
    // parameter changes and opened afresh to read the titles of this one.
    fatura.Close();
    fatura.Param("SEQUENCIAL_NOTA_SAIDA") = i.N("SEQUENCIAL_NOTA_SAIDA").Value();
    fatura.Open();
    int linha = primeira;
    size_t posicao = 0;
    for (TDataSet& titulo : fatura) {
        if (posicao == colunas.size()) {
            posicao = 0;
            ++linha;
        }
        // The first column of each pair is for the value and the second for the due date; the pair
        // need not run from left to right. Ansbrook's {19, 8} puts the date before the value.
        i.Imp(linha, colunas[posicao].first, AlinhaDireita(NumeroImpresso(Moeda, titulo["VALOR"].AsFloat()), 10));
        i.Imp(linha, colunas[posicao].second, titulo["DATA_VENCIMENTO"].AsString());
        ++posicao;
    }
    fatura.Close();
}

// Strictly above zero: a description row with a zero or negative total shows its text without an
// amount. Itens still adds that total to the running sum.
bool Positivo(const Impressao& i)
{
    return i.I("TOTAL_ITEM").AsFloat() > 0;
}

const Bloco ProdutoCorvale{
    {0, 1, Item("CODIGO_PRODUTO", MascaraDireita("#####", 5))},
    {0, 11, Item("DESCRICAO", Primeiros(27))},
    {0, 69, Item("PESO_LIQUIDO", MascaraDireita("##,###.000", 12))},
    {0, 87, Item("CODIGO_CLASSIFICACAO", Primeiros(4))},
    {0, 93, Item("CODIGO_SITUACAO_TRIBUTARIA")},
    {0, 100, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
    {0, 103, Item("QUANTIDADE", MascaraDireita("##,###.000", 12))},
    {0, 122, Item("VALOR_UNITARIO", MascaraDireita(Moeda, 9))},
    {0, 145, Item("TOTAL_ITEM", MascaraDireita(Moeda, 10))},
    {0, 160, Se([](const Impressao& i) { return !i.suframa; }, Item("ALIQUOTA_ICMS", MascaraDireita("#0", 2)))},
};

/// An observation row joined into one line, with the SUFRAMA discount beside it.
Bloco Observacao(TFonte fonte, TFonte fonteValor)
{
    return {
        {0, 2, [](const Impressao& i) { return TextoEmUmaLinha(i.I("OBSERVACAO_CORPO").AsString()); }, fonte},
        {0, 65,
         Se([](const Impressao& i) { return i.I("DESCONTO_SUFRAMA").AsFloat() != 0; },
            Item("DESCONTO_SUFRAMA", MascaraDireita(Moeda, 10))),
         fonteValor},
    };
}

// Serves both the plain description rows and the seal rows; only the column and the font vary. The
// text is cut at 40 characters and the amount appears only when Positivo holds.
Bloco Descricao(int coluna, TFonte fonte = {})
{
    return {
        {0, coluna, Item("DESCRICAO", Primeiros(40)), fonte},
        {0, 65, Se(Positivo, Item("TOTAL_ITEM", MascaraDireita(Moeda, 10))), fonte},
    };
}

/// How a form lays out its item rows.
struct Linhas {
    int topo;
    Bloco produto;
    Bloco observacao;
    Bloco lacre;
    Bloco descricao;
};

/// The seal number goes only on the invoice of the load list's first-loaded order.
bool ImprimeLacre(const Impressao& i)
{
    return i.N("ORDEM_CARREGAMENTO").AsString() == i.N("MENOR_ORDEM_CARREGAMENTO").AsString();
}

// Prints the item rows of one invoice and keeps the state the rest of the edition relies on:
// i.paginas for the page numbers and footings, i.linha for the carry line, i.acumulado for the
// carried total. It must therefore run before the footing, and before the freight is asked for.
void Itens(Impressao& i, const QString& sqlItens, const Linhas& forma)
{
    TQuery& itens = i.Form().Q_Item_Nota;
    i.AbreItens(sqlItens);

    // The page count needs the opened query's record count and must be known before the first row,
    // since a page turned within the loop already prints "01 / 03".
    i.paginas = i.PaginasPara(itens.RecordCount());
    i.linha = forma.topo;
    i.linhas = 0;
    // The running total belongs to one invoice; without this reset the next one would carry over
    // the sum of the one before.
    i.acumulado = 0;
    while (!itens.Eof()) {
        ++i.linha;
        // The first test that holds decides the kind of row: a product code wins over an
        // observation, and TIPO counts only when both are null. A seal row that ImprimeLacre turns
        // down prints an empty block but still takes its line and is counted like the others.
        if (!i.I("CODIGO_PRODUTO").IsNull())
            i.Imprime(forma.produto);
        else if (!i.I("OBSERVACAO_CORPO").IsNull())
            i.Imprime(forma.observacao);
        else if (i.I("TIPO").AsInteger() == 3)
            i.Imprime(ImprimeLacre(i) ? forma.lacre : Bloco{});
        else
            i.Imprime(forma.descricao);
        // Added before ContaLinha, so the total carried over at a page break includes the row just
        // printed. Every kind of row adds its TOTAL_ITEM, even where the block shows no amount.
        i.acumulado += i.I("TOTAL_ITEM").AsFloat();
        itens.Next();
        // The move to the next row comes first, so that Eof tells whether another row follows.
        // When the last row also fills the page, the argument is false and there is nothing left
        // to carry over.
        i.ContaLinha(!itens.Eof());
    }
    // The freight rule reads the last row.
    itens.Last();
}

const Linhas LinhasCorvale{
    .topo = 31,
    .produto = ProdutoCorvale,
    .observacao = Observacao(comp20, {}),
    .lacre = Descricao(11),
    .descricao = Descricao(2),
};

// Goes on every page of the invoice: Anulados appends it for the carried pages and Fechamento
// prints it on the last.
const Bloco Canhoto{
    {90, 80, Nota("NOME_FANTAZIA")},
    {90, 132, Nota("PLACA_VEICULO")},
    {90, 151, NumeroNota()},
};

// Fills the totals and carrier boxes of a page that is not the last, so that no amounts stand
// there before the final page. The lines match those of .totais and .transporte in Corvale (60,
// 63, 67, 69 and 72); a box moved there must be moved here too.
Bloco Anulados()
{
    Bloco b;
    for (int linha : {60, 63})
        for (int coluna : {3, 40, 77, 115, 145})
            b.push_back({linha, coluna, Asteriscos(10)});
    b.insert(b.end(), {
                          {67, 3, Asteriscos(20)},
                          {67, 89, Texto("**")},
                          {67, 124, Texto("**")},
                          {67, 105, Asteriscos(10)},
                          {67, 135, Asteriscos(10)},
                          {69, 3, Asteriscos(20)},
                          {69, 75, Asteriscos(20)},
                          {69, 124, Texto("**")},
                          {69, 135, Asteriscos(10)},
                          {72, 3, Texto("**")},
                      });
    for (int coluna : {30, 45, 75, 105, 150})
        b.push_back({72, coluna, Asteriscos(10)});
    b.insert(b.end(), Canhoto.begin(), Canhoto.end());
    return b;
}

void Transporta(Impressao& i, const Bloco& anulados)
{
    ++i.linha;
    i.ImpF(i.linha, 8, "A TRANSPORTAR" + QString(43, '.'), comp12);
    // Nine columns from 66 end at column 74, the same as the ten from 65 that Continua uses, so
    // the two amounts line up on their right edge.
    i.ImpF(i.linha, 66, AlinhaDireita(NumeroImpresso("##,###,##0.00", i.acumulado), 9), comp12);
    i.Imprime(anulados);
}

void Continua(Impressao& i, int topo)
{
    i.linha = topo;
    if (i.acumulado > 0) {
        ++i.linha;
        i.ImpF(i.linha, 8, "DE TRANSPORTE" + QString(43, '.'), comp12);
        i.ImpF(i.linha, 65, AlinhaDireita(NumeroImpresso(Moeda, i.acumulado), 10), comp12);
    }
}

void Fechamento(Impressao& i)
{
    if (i.paginas > 1)
        i.Imp(89, 153, Paginas(i.paginas, i.paginas));
    // The classifications start one line lower on an invoice of several pages.
    i.linha = i.paginas > 1 ? 78 : 77;
    int n = 0;
    for (TDataSet& c :
         CriaQuery(NotaSaidaDunmere_sql::Classificacoes, {{"SEQ_NOTA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}})) {
        if (n++ == 8)
            break;
        i.Imp(i.linha++, 2, c["CODIGO_CLASSIFICACAO"].AsString() + "-" + c["CLASSIFICACAO_FISCAL"].AsString());
    }
    i.Imprime(Canhoto);
}

/// Marks an invoice not yet printed under the company's series, or series "1" where the company does not control
/// its numbering; the invoice's transaction commits it.
void Registra(Impressao& i)
{
    auto parametros = CriaQuery(sql::SerieEmpresa, {{"EMPRESA", i.N("CODIGO_EMPRESA").Value()}});
    // A reprint stops here, so the series and the marks of the first printing are not written
    // again.
    if (i.impressa)
        return;
    Variant serie =
        parametros["CONTROLA_NUMERACAO_NOTA"].AsInteger() != 0 ? parametros["SERIE"].Value() : Variant(QString("1"));
    ExecSQL(sql::RegistraImpressao, {{"SERIE", serie},
                                     {"SEQUENCIAL_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()},
                                     {"SEQUENCIAL_PEDIDO", i.N("SEQUENCIAL_PEDIDO").Value()}});
}

// A client of type "E" gets "ISENTO" in place of a state registration, and is the only kind whose
// gross weight is printed.
bool Estrangeiro(const Impressao& i)
{
    return i.N("TIPO_PESSOA").AsString() == "E";
}

// The blocks are data and the hooks are functions, all working on the same Impressao. The freight
// in .totais reads the last item row and .rodape reads i.paginas, so both depend on .itens having
// run for the same invoice. The 20 rows a page hold for the first page and the further ones alike.
const Edicao Corvale{
    .geometria = {96, 175, Oito, S20cpp, true, true},
    .confirmacao = Confirmacao::Setup,
    .numeracao = Numeracao::Armazenada,
    .registro = Registro::Proprio,
    .renumeraTitulos = false,
    .paginacao = {.tipo = Paginacao::Transporte, .linhas = 20, .linhasContinuacao = 20},
    .cabecalho =
        {
            {4, 110, Texto("XX")},
            {4, 155, NumeroNota()},
            {11, 2, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(40))},
            {11, 62, NaturezaComPonto()},
            {15, 2, Nota("NOME_CLIENTE")},
            {15, 110, DocumentoEmGrupos()},
            {15, 151, Nota("DATA_EMISSAO")},
            {17, 2, Nota("ENDERECO_CLIENTE")},
            {17, 90, Nota("BAIRRO_CLIENTE")},
            {17, 130, Nota("CEP_CLIENTE")},
            {17, 151, Nota("DATA_SAIDA")},
            {20, 2, Nota("CIDADE_CLIENTE")},
            {20, 75, Nota("FONE_CLIENTE")},
            {20, 103, Nota("UF_CLIENTE")},
            {20, 115, Se(Estrangeiro, Texto("ISENTO"), Nota("INSCRICAO_ESTADUAL_CLIENTE"))},
            {20, 152, [](const Impressao&) { return FormatDateTime("hh:nn:ss", DataHoraServidor()); }},
        },
    .parcelas =
        [](Impressao& i) {
            Parcelas(i, 25, {{52, 90}, {120, 149}});
        },
    .itens = [](Impressao& i) { Itens(i, i.Form().Q_Item_Nota_Geral.SQL(), LinhasCorvale); },
    .totais =
        {
            {60, 3, Alinhado("BASE_ICMS", Moeda, 10)},
            {60, 40, Alinhado("IMPOSTO_ICMS", Moeda, 10)},
            {60, 145, Alinhado("TOTAL_PRODUTOS", Moeda, 10)},
            {63, 3, [](const Impressao& i) { return AlinhaDireita(i.FreteNota(), 10); }},
            {63, 40, Alinhado("DESPESAS_ACESSORIAS", Moeda, 10)},
            {63, 110, Alinhado("VALOR_TOTAL_IPI", Moeda, 10)},
            {63, 145, Alinhado("VALOR_TOTAL", Moeda, 10)},
        },
    .transporte =
        {
            {67, 2, Nota("RAZAO_SOCIAL_TRANSPORTADORA")},
            {67, 89, Nota("TIPO_FRETE")},
            {67, 105, Nota("PLACA_VEICULO")},
            {67, 135, DocumentoTransportadora()},
            {69, 2, Nota("ENDERECO_TRANSPORTADORA")},
            {69, 75, Nota("CIDADE_TRANSPORTADORA")},
            {69, 124, Nota("UF_TRANSPORTADORA")},
            {69, 135, InscricaoTransportadora()},
            {72, 6, Nota("QUANTIDADE_VOLUMES")},
            {72, 30, Nota("ESPECIE_VOLUMES")},
            {72, 50, Nota("MARCA")},
            {72, 90, Se(Estrangeiro, Alinhado("PESO_BRUTO", "###.00", 10))},
            {72, 150, Alinhado("PESO_LIQUIDO", "###.00", 10)},
        },
    .rodape = Fechamento,
    .aoTransportar =
        [](Impressao& i) {
            // Built once, when a page is first carried over, and kept for later pages and
            // invoices. That works because its places read the invoice from the Impressao at
            // printing time instead of holding values.
            static const Bloco anulados = Anulados();
            Transporta(i, anulados);
            // The same place as in Fechamento, but with the current page, since this one is not
            // the last.
            i.Imp(89, 153, Paginas(i.pagina, i.paginas));
        },
    .aoContinuar = [](Impressao& i) { Continua(i, 31); },
    .registra = Registra,
};

bool PrimeiraPagina(const Impressao& i)
{
    return i.pagina == 1;
}

// The match is exact and case-sensitive: an item in "kg" would be treated as any other unit.
bool Quilo(const Impressao& i)
{
    return i.I("CODIGO_UNIDADE_MEDIDA").AsString() == "KG";
}

// For an item in KG the quantity column shows the net weight, and the quantity itself moves into
// the description. Quilo decides both places, so they must change together or one of the figures
// is lost from the row.
const Linhas LinhasAnsbrook{
    .topo = 24,
    .produto =
        {
            {0, 2, Item("CODIGO_PRODUTO", MascaraDireita("#####", 5)), comp12},
            {0, 8,
             [](const Impressao& i) {
                 // Other units keep 27 characters of the description; an item in KG keeps 20, to
                 // leave room for the dash and the quantity.
                 if (!Quilo(i))
                     return i.I("DESCRICAO").AsString().left(27);
                 return i.I("DESCRICAO").AsString().left(20) + " - " +
                        NumeroImpresso("00#.###", i.I("QUANTIDADE").AsFloat());
             },
             comp12},
            {0, 31, Item("CODIGO_NATUREZA_OPERACAO", Primeiros(25)), comp12},
            {0, 36, Item("CODIGO_CLASSIFICACAO", Primeiros(4)), comp12},
            {0, 40, Item("CODIGO_SITUACAO_TRIBUTARIA"), comp12},
            {0, 44, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3)), comp12},
            {0, 45,
             Se(Quilo, Item("PESO_LIQUIDO", MascaraDireita("##,###.000", 12)),
                Item("QUANTIDADE", MascaraDireita("##,###.000", 12))),
             comp12},
            {0, 55, Item("VALOR_UNITARIO", MascaraDireita(Moeda, 9)), comp12},
            {0, 65, Item("TOTAL_ITEM", MascaraDireita(Moeda, 10)), comp12},
            {0, 76, Se([](const Impressao& i) { return !i.suframa; }, Item("ALIQUOTA_ICMS", MascaraDireita("#0", 2))),
             comp12},
        },
    .observacao = Observacao(comp17, comp12),
    .lacre = Descricao(8, comp12),
    .descricao = Descricao(8, comp12),
};

// Printed on the carried pages as well as the last, so each page shows the invoice's full
// VALOR_TOTAL here, even where the totals boxes hold asterisks.
const Bloco CanhotoAnsbrook{
    {69, 24, Nota("NOME_CLIENTE", Primeiros(60)), comp17},
    {69, 57, Nota("VALOR_TOTAL", MascaraDireita("#0.00", 10))},
    {69, 71, NumeroNota(), expandido},
};

Bloco AnuladosAnsbrook()
{
    Bloco b{{37, 8, Texto(Portaria), comp12}};
    for (int linha : {47, 49})
        for (int coluna : {2, 20, 36, 50, 67})
            b.push_back({linha, coluna, Asteriscos(10)});
    b.insert(b.end(), {
                          {52, 2, Asteriscos(20)},
                          {52, 53, Asteriscos(10)},
                          {52, 63, Texto("**")},
                          {52, 67, Asteriscos(10)},
                          {54, 2, Asteriscos(20)},
                          {54, 44, Asteriscos(20)},
                          {54, 63, Texto("**")},
                          {54, 67, Asteriscos(10)},
                          {56, 2, Texto("**")},
                      });
    for (int coluna : {15, 33, 44, 57, 71})
        b.push_back({56, coluna, Asteriscos(10)});
    b.insert(b.end(), CanhotoAnsbrook.begin(), CanhotoAnsbrook.end());
    return b;
}

/// The ICMS waived on a sale to a public body, or else the reduced bases by rate, on line 59; then the ICMS group
/// observations when the base differs from the products.
void ObservacoesAnsbrook(Impressao& i)
{
    i.linha = 59;
    NamedValues nota{{"SEQUENCIAL_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}};
    if (i.N("VENDA_ORGAO_PUBLICO").AsInteger() != 0) {
        Variant icms = SelectValue(sql::IcmsDescontado, nota);
        // A discount of zero prints nothing, but the reduced bases are not tried in its place: the
        // kind of sale alone chooses the branch.
        if (icms.AsFloat() > 0)
            i.ImpF(59, 2, "Valor do ICMS descontado R$ " + NumeroImpresso("#,###,##0.00", icms.AsFloat()), comp12);
    } else {
        bool primeira = true;
        for (TDataSet& base : CriaQuery(sql::BaseReduzida, nota)) {
            i.ImpF(59, primeira ? 2 : 27, base["OBSERVACAO"].AsString(), comp17);
            i.ImpF(59, primeira ? 15 : 40, AlinhaDireita(NumeroImpresso(Moeda, base["BASE_CALCULO"].AsFloat()), 10),
                   comp17);
            primeira = false;
        }
    }
    ++i.linha;
    TQuery& observacao = i.Form().Q_Observacao;
    observacao.Close();
    // Q_Observacao borrows the statement of another query on the form. It has to be closed before
    // the text is replaced, and the parameter is set after that, as it belongs to the new
    // statement.
    observacao.SetSQL(i.Form().Q_Observacao_MetodoC.SQL());
    observacao.Param("SEQUENCIAL_NOTA_SAIDA") = i.N("SEQUENCIAL_NOTA_SAIDA").Value();
    observacao.Open();
    if (i.N("TOTAL_PRODUTOS").AsFloat() != i.N("BASE_ICMS").AsFloat()) {
        for (TDataSet& linha : observacao) {
            QString texto = TextoEmUmaLinha(linha["OBSERVACAO"].AsString());
            // Each observation is cut into pieces of 70 characters, three at most. One of 150
            // characters takes three lines, of 70, 70 and 10; one of 70 takes a single line,
            // because empty pieces are skipped without moving i.linha. Text past 210 characters is
            // not printed.
            for (int pedaco = 0; pedaco < 3; ++pedaco) {
                if (texto.mid(pedaco * 70, 70).isEmpty())
                    continue;
                i.ImpF(i.linha++, 2, texto.mid(pedaco * 70, 70), comp17);
            }
        }
    }
    if (i.paginas > 1)
        i.Imp(37, 8, Portaria);
}

void FechamentoAnsbrook(Impressao& i)
{
    if (i.paginas > 1) {
        i.Imp(65, 13, "Folha " + Paginas(i.paginas, i.paginas));
        // Moves the classifications down a line on an invoice of several pages, as Fechamento does
        // with its 78 and 77.
        ++i.linha;
    }
    const int colunas[] = {2, 18, 34, 50};
    int n = 0;
    for (TDataSet& c :
         CriaQuery(NotaSaidaDunmere_sql::Classificacoes, {{"SEQ_NOTA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}})) {
        if (n == 8)
            break;
        // Four classifications a row, two rows at most. The fifth moves to the next line and, as 4
        // % 4 is 0, returns to column 2; the ninth ends the loop above.
        if (n == 4)
            ++i.linha;
        i.ImpF(i.linha, colunas[n++ % 4],
               c["CODIGO_CLASSIFICACAO"].AsString() + "-" + c["CLASSIFICACAO_FISCAL"].AsString(), comp17);
    }
    i.Imprime(CanhotoAnsbrook);
}

const Edicao Ansbrook{
    .geometria = {72, 83, Seis, S10cpp, true, true},
    .confirmacao = Confirmacao::Setup,
    .numeracao = Numeracao::Armazenada,
    .registro = Registro::Proprio,
    .renumeraTitulos = false,
    .paginacao = {.tipo = Paginacao::Transporte, .linhas = 11, .linhasContinuacao = 11},
    .antesDaNota = [](TF_Nota_Faturada& form) { PortaDoFaturamento(form); },
    .cabecalho =
        {
            {6, 52, Texto("XX")},
            {6, 70, NumeroNota(), expandido},
            {11, 2, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(40)), comp17},
            {11, 28, NaturezaComPonto(), comp20},
            {14, 2, Nota("NOME_CLIENTE", Primeiros(94)), comp17},
            {14, 53, DocumentoEmGrupos()},
            {14, 73, Nota("DATA_EMISSAO")},
            {16, 2, Nota("ENDERECO_CLIENTE", Primeiros(77)), comp17},
            {16, 49, Nota("BAIRRO_CLIENTE", Primeiros(23)), comp17},
            {16, 62, Nota("CEP_CLIENTE")},
            {16, 73, Nota("DATA_SAIDA")},
            {18, 2, Nota("CIDADE_CLIENTE")},
            {18, 38, Nota("FONE_CLIENTE"), comp17},
            {18, 49, Nota("UF_CLIENTE")},
            {18, 53, Se(Estrangeiro, Texto("ISENTO"), Nota("INSCRICAO_ESTADUAL_CLIENTE"))},
            {18, 74,
             Se(PrimeiraPagina, [](const Impressao&) { return FormatDateTime("hh:nn:ss", DataHoraServidor()); })},
            {19, 14,
             [](const Impressao& i) {
                 TQuery& parametros = i.Form().Q_Parametros;
                 // The order of the tests matters: UTILIZA_SELO_FISCAL is read only once the query
                 // is known to be active. The text appears on the first page alone, and only when
                 // the parameter is 1.
                 if (!PrimeiraPagina(i) || !parametros.Active() || parametros["UTILIZA_SELO_FISCAL"].AsInteger() != 1)
                     return QString();
                 return "ESTA NF ACOMPANHA SELO FISCAL N. " + i.N("SELO_FISCAL").AsString();
             }},
        },
    .parcelas =
        [](Impressao& i) {
            Parcelas(i, 21, {{19, 8}, {45, 34}, {71, 60}});
        },
    .itens = [](Impressao& i) { Itens(i, i.Form().Q_Item_Nota_Ansbrook.SQL(), LinhasAnsbrook); },
    .observacoes = ObservacoesAnsbrook,
    .totais =
        {
            {47, 3, Alinhado("BASE_ICMS", Moeda, 10)},
            {47, 20, Alinhado("IMPOSTO_ICMS", Moeda, 10)},
            {47, 70, Alinhado("TOTAL_PRODUTOS", Moeda, 10)},
            {49, 3, [](const Impressao& i) { return AlinhaDireita(i.FreteNota(), 10); }},
            {49, 36, Alinhado("DESPESAS_ACESSORIAS", Moeda, 10)},
            {49, 50, Alinhado("VALOR_TOTAL_IPI", Moeda, 10)},
            {49, 70, Alinhado("VALOR_TOTAL", Moeda, 10)},
        },
    .transporte =
        {
            {52, 2, Nota("RAZAO_SOCIAL_TRANSPORTADORA")},
            {52, 50, Nota("TIPO_FRETE")},
            {52, 53, Nota("PLACA_VEICULO"), comp12},
            {52, 65, DocumentoTransportadora()},
            {54, 2, Nota("ENDERECO_TRANSPORTADORA")},
            {54, 44, Nota("CIDADE_TRANSPORTADORA")},
            {54, 63, Nota("UF_TRANSPORTADORA")},
            {54, 66, InscricaoTransportadora()},
            {56, 6, Nota("QUANTIDADE_VOLUMES")},
            {56, 19, Nota("ESPECIE_VOLUMES")},
            {56, 33, Nota("MARCA")},
            {56, 56, Se(Estrangeiro, Alinhado("PESO_BRUTO", "###.00", 10))},
            {56, 70, Alinhado("PESO_LIQUIDO", "###.00", 10)},
            {57, 13,
             [](const Impressao& i) {
                 // The name is cut at 30 characters and the telephone follows it with no space
                 // between, so its column depends on the length of the name.
                 return "Vendedor: " + i.N("NOME_FANTASIA_REPRESENTANTE").AsString().left(30) +
                        i.N("FONE_REPRESENTANTE").AsString();
             },
             comp17},
            {58, 7, Nota("NUMERO_PEDIDO"), comp17},
            {58, 28, Nota("CODIGO_REPRESENTANTE"), comp17},
            {58, 35,
             [](const Impressao& i) { return "Seq." + NumeroImpresso("000", i.N("ORDEM_CARREGAMENTO").AsFloat()); }},
        },
    .rodape = FechamentoAnsbrook,
    .aoTransportar =
        [](Impressao& i) {
            static const Bloco anulados = AnuladosAnsbrook();
            Transporta(i, anulados);
            // Stands where FechamentoAnsbrook puts the last page's number, with the note that more
            // follows: "Folha 01 / 03 - Continua...".
            i.Imp(65, 13, "Folha " + Paginas(i.pagina, i.paginas) + " - Continua...");
        },
    .aoContinuar = [](Impressao& i) { Continua(i, 24); },
    .registra = Registra,
};

} // namespace
} // namespace nota_saida

// This function and the one below are the way in from outside, as the editions themselves are
// local to this file. Both use the same printing routine and differ only in the Edicao they hand
// it.
void ImprimeNotaSaidaAnsbrook(FormVar<TF_Nota_Faturada>& form)
{
    nota_saida::Imprime(*form, nota_saida::Ansbrook);
}

void ImprimeNotaSaidaCorvale(FormVar<TF_Nota_Faturada>& form)
{
    nota_saida::Imprime(*form, nota_saida::Corvale);
}
