// The Corvale edition: a wide form of 96 lines by 175 columns at 8 lines an inch, one job per invoice shown in the
// preview, under the number the invoice already bears, with the titles in rows of two, 20 rows a page and the item
// total carried over further pages. An invoice not yet printed is marked printed.
#include "prints/NotaSaida.h"
#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaSaidaCorvale.sql.h"

#include "frame/Consultas.h"
#include "frame/U_TALVO.h"
#include "frame/rotinas/Rotinas.h"

using sql = NotaSaidaCorvale_sql;

namespace nota_saida {
namespace {

Valor Asteriscos(int quantos)
{
    return Texto(QString(quantos, '*'));
}

// Builds a cell that reads a column of the invoice and right-aligns the masked number in the given
// width, so the totals keep their right edge whatever their size.
Valor Alinhado(const QString& coluna, const QString& mask, int largura)
{
    return Nota(coluna, MascaraDireita(mask, largura));
}

// Both numbers take at least two digits: page 2 of 3 gives "02 / 03".
QString Paginas(int pagina, int paginas)
{
    return FormatFloat("00", pagina) + " / " + FormatFloat("00", paginas);
}

void Parcelas(Impressao& i)
{
    TQuery& fatura = i.form.Q_Fatura;
    fatura.Close();
    fatura.Param("SEQUENCIAL_NOTA_SAIDA") = i.N("SEQUENCIAL_NOTA_SAIDA").Value();
    fatura.Open();
    int linha = 25;
    int posicao = 0;
    for (TDataSet& titulo : fatura) {
        // The wrap comes before a title prints, not after, so the line advances only when there is
        // a third title to place.
        if (posicao == 2) {
            posicao = 0;
            ++linha;
        }
        QString valor = AlinhaDireita(FormatFloat(Moeda, titulo["VALOR"].AsFloat()), 10);
        i.Imp(linha, posicao == 0 ? 52 : 120, valor);
        i.Imp(linha, posicao == 0 ? 90 : 149, titulo["DATA_VENCIMENTO"].AsString());
        ++posicao;
    }
    fatura.Close();
}

bool Positivo(const Impressao& i)
{
    return i.I("TOTAL_ITEM").AsFloat() > 0;
}

const Bloco Produto{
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

// The observation is flattened to one line because Itens advances one line and counts one row per
// record; a line break inside the text would upset both. The discount column stays blank at zero.
const Bloco Observacao{
    {0, 2, [](const Impressao& i) { return TextoEmUmaLinha(i.I("OBSERVACAO_CORPO").AsString()); }, comp20},
    {0, 65,
     Se([](const Impressao& i) { return i.I("DESCONTO_SUFRAMA").AsFloat() != 0; },
        Item("DESCONTO_SUFRAMA", MascaraDireita(Moeda, 10)))},
};

// Itens builds this twice: from column 11 for the seal row and from column 2 for other text rows.
// A total of zero or less is left blank.
Bloco Descricao(int coluna)
{
    return {
        {0, coluna, Item("DESCRICAO", Primeiros(40))},
        {0, 65, Se(Positivo, Item("TOTAL_ITEM", MascaraDireita(Moeda, 10)))},
    };
}

/// The seal number goes only on the invoice of the load list's first-loaded order.
bool ImprimeLacre(const Impressao& i)
{
    return i.N("ORDEM_CARREGAMENTO").AsString() == i.N("MENOR_ORDEM_CARREGAMENTO").AsString();
}

// Prints one row per record and leaves the query open on its last record. The page count and the
// carried total are set up before the loop because the page-break hooks, Transporta and Continua,
// read them while it runs.
void Itens(Impressao& i)
{
    static const Bloco lacre = Descricao(11);
    static const Bloco descricao = Descricao(2);
    TQuery& itens = i.form.Q_Item_Nota;
    itens.Close();
    // The statement is taken from the general item query, but rows are still read through
    // Q_Item_Nota. The parameter is set after the statement it belongs to.
    itens.SetSQL(i.form.Q_Item_Nota_Geral.SQL());
    itens.Param("SEQUENCIAL_NOTA_SAIDA") = i.N("SEQUENCIAL_NOTA_SAIDA").Value();
    itens.Open();

    // The record count can stand for the row count because every record takes one row, even a seal
    // row that prints nothing.
    i.paginas = i.PaginasPara(itens.RecordCount());
    i.linha = 31;
    i.linhas = 0;
    i.acumulado = 0;
    while (!itens.Eof()) {
        ++i.linha;
        // The order of the tests decides the layout: a row with a product code prints as a product
        // even if it also has an observation. A seal row on an invoice that does not carry the
        // seal prints an empty block but still uses its line.
        if (!i.I("CODIGO_PRODUTO").IsNull())
            i.Imprime(Produto);
        else if (!i.I("OBSERVACAO_CORPO").IsNull())
            i.Imprime(Observacao);
        else if (i.I("TIPO").AsInteger() == 3)
            i.Imprime(ImprimeLacre(i) ? lacre : Bloco{});
        else
            i.Imprime(descricao);
        // Added before the row is counted, because a page break must carry a total that includes
        // the row just printed.
        i.acumulado += i.I("TOTAL_ITEM").AsFloat();
        itens.Next();
        // The query moves on first so that the argument says whether rows remain; a page filled
        // exactly by the last record has nothing to carry over.
        i.ContaLinha(!itens.Eof());
    }
    // The freight rule reads the last row.
    itens.Last();
}

// Shared by the last page, through Fechamento, and by the pages that continue, through Anulados.
const Bloco Canhoto{
    {90, 80, Nota("NOME_FANTAZIA")},
    {90, 132, Nota("PLACA_VEICULO")},
    {90, 151, NumeroNota()},
};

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

// Closes a full page on the line below its last row: 52 on the first page. The label fills columns
// 8 to 63, and the amount, 9 wide from 66, ends at 74 like the 10-wide one from 65 in Continua.
void Transporta(Impressao& i)
{
    static const Bloco anulados = Anulados();
    ++i.linha;
    i.ImpF(i.linha, 8, "A TRANSPORTAR" + QString(43, '.'), comp12);
    i.ImpF(i.linha, 66, AlinhaDireita(FormatFloat("##,###,##0.00", i.acumulado), 9), comp12);
    i.Imprime(anulados);
    i.Imp(89, 153, Paginas(i.pagina, i.paginas));
}

void Continua(Impressao& i)
{
    i.linha = 31;
    if (i.acumulado > 0) {
        ++i.linha;
        i.ImpF(i.linha, 8, "DE TRANSPORTE" + QString(43, '.'), comp12);
        i.ImpF(i.linha, 65, AlinhaDireita(FormatFloat(Moeda, i.acumulado), 10), comp12);
    }
}

// Runs on the last page, so both halves of the page count are the total, as in "03 / 03"; a
// single-page invoice shows none.
void Fechamento(Impressao& i)
{
    if (i.paginas > 1)
        i.Imp(89, 153, Paginas(i.paginas, i.paginas));
    i.linha = i.paginas > 1 ? 78 : 77;
    int n = 0;
    for (TDataSet& c : CriaQuery(sql::Classificacoes, {{"SEQ_NOTA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}})) {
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
    // A reprint writes nothing, so the series recorded earlier stands.
    if (i.impressa)
        return;
    Variant serie =
        parametros["CONTROLA_NUMERACAO_NOTA"].AsInteger() != 0 ? parametros["SERIE"].Value() : Variant(QString("1"));
    ExecSQL(sql::RegistraImpressao, {{"SERIE", serie},
                                     {"SEQUENCIAL_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()},
                                     {"SEQUENCIAL_PEDIDO", i.N("SEQUENCIAL_PEDIDO").Value()}});
}

// Decides two cells of the edition: "ISENTO" in place of the state registration, and the gross
// weight, which prints only for these customers.
bool Estrangeiro(const Impressao& i)
{
    return i.N("TIPO_PESSOA").AsString() == "E";
}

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
    .parcelas = Parcelas,
    .itens = Itens,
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
            {69, 135,
             Se([](const Impressao& i) { return i.N("INSCRICAO_ESTADUAL_TRANSP").AsString() != "0"; },
                Nota("INSCRICAO_ESTADUAL_TRANSP"))},
            {72, 6, Nota("QUANTIDADE_VOLUMES")},
            {72, 30, Nota("ESPECIE_VOLUMES")},
            {72, 50, Nota("MARCA")},
            {72, 90, Se(Estrangeiro, Alinhado("PESO_BRUTO", "###.00", 10))},
            {72, 150, Alinhado("PESO_LIQUIDO", "###.00", 10)},
        },
    .rodape = Fechamento,
    .aoTransportar = Transporta,
    .aoContinuar = Continua,
    .registra = Registra,
};

} // namespace
} // namespace nota_saida

void ImprimeNotaSaidaCorvale(FormVar<TF_Nota_Faturada>& form)
{
    nota_saida::Imprime(*form, nota_saida::Corvale);
}
