// The Pendry edition's standalone invoices of goods and services: asked for in the screen's print dialog and shown in
// the preview, each with its stored number; products and services in two item areas that carry their totals from page
// to page, the ISS of the services beside them, the ICMS summary and the classifications under the carrier.
#include "prints/DuasAreas.h"
#include "prints/NotaAvulsaVespra.h"

#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaAvulsaPendry.sql.h"

namespace nota_saida::avulsa {
namespace {

using sql = NotaAvulsaPendry_sql;

// Each entry is a row, a column, a value and, where needed, a font. Rows are absolute here,
// whereas the product columns in Areas use row 0 and so follow the current line.
const Bloco Cabecalho = {
    {5, 100, NumeroNota(), expandido},
    {7, 102, Texto("XX")},
    {12, 12, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(40))},
    {12, 58, NaturezaComPonto()},
    {15, 12, NomeCliente()},
    {15, 110, DocumentoOuZeros()},
    {15, 144, Nota("DATA_EMISSAO")},
    {17, 12, Nota("ENDERECO_CLIENTE")},
    {17, 86, Nota("BAIRRO_CLIENTE")},
    {17, 120, Nota("CEP_CLIENTE")},
    {17, 144, Nota("DATA_SAIDA")},
    {19, 12, Nota("CIDADE_CLIENTE")},
    {19, 80, Nota("FONE_CLIENTE")},
    {19, 97, Nota("UF_CLIENTE")},
    {19, 104, InscricaoOuIsento()},
};

// Asks the database at every call. Iss and the asterisks that stand in for its fields both use
// this test, so an invoice without services shows neither amounts nor asterisks there.
bool TemServicos(const Impressao& i)
{
    return Existe("SELECT 1 FROM TALVO_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ AND TIPO = 'S'",
                  {{"SEQ", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}});
}

// Builds the layout that does not depend on the invoice: the columns of both areas, the asterisks
// for the fields a sheet leaves unfilled, and what a further sheet adds. The asterisks repeat by
// hand the positions used in Totais, Iss and Transportadora, so a field moved there must be moved
// here too.
DuasAreas Areas()
{
    DuasAreas d;
    // An item without a product code leaves its column blank; the null never reaches the number
    // mask.
    d.produto = {
        {0, 7,
         Item("CODIGO_PRODUTO",
              [](const TField& f) { return f.IsNull() ? QString() : MascaraDireita("#####", 7)(f); })},
        {0, 64, Item("QUANTIDADE", MascaraDireita("00#.###", 7))},
        {0, 73, Item("Codigo_Classificacao", Primeiros(4))},
        {0, 78, Item("CODIGO_SITUACAO_TRIBUTARIA")},
        {0, 84, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
        {0, 91, Item("PESO", MascaraDireita("#####.00", 6))},
        {0, 104, Item("VALOR_UNITARIO", MascaraDireita(Moeda, 9))},
        {0, 125, Item("VALOR_TOTAL", MascaraDireita(Moeda, 10))},
        {0, 139, Item("ICMS", Mascara("#0"))},
        {0, 144, Item("IPI", Mascara("#0.0"))},
    };
    d.servico = {
        {8, "QUANTIDADE", MascaraDireita("00#.###", 7)},
        {108, "VALOR_UNITARIO", MascaraDireita(Moeda, 9)},
        {125, "VALOR_TOTAL", MascaraDireita(Moeda, 10)},
    };
    // Two rows by five columns give the ten positions that Totais fills.
    for (int linha : {66, 68})
        for (int coluna : {23, 52, 83, 111, 141})
            d.anulados.push_back({linha, coluna, Texto("******")});
    // The three rows of Iss, decided when the sheet prints because the layout is shared by all
    // invoices.
    for (int linha : {56, 59, 62})
        d.anulados.push_back({linha, 144, Se(TemServicos, Texto("**********"))});
    const Bloco transportadora = {
        {71, 12, Texto("********************")},
        {71, 93, Texto("**")},
        {71, 98, Texto("**********")},
        {71, 130, Texto("**********")},
        {73, 12, Texto("********************")},
        {73, 87, Texto("**********")},
        {73, 114, Texto("**")},
        {73, 133, Texto("**********")},
        {75, 15, Texto("******")},
        {75, 30, Texto("**********")},
        {75, 116, Texto("**********")},
        {75, 141, Texto("**********")},
    };
    d.anulados.insert(d.anulados.end(), transportadora.begin(), transportadora.end());
    d.rodapeFolha = {{69, 71, NumeroNota(), expandido}};
    // A function and not a fixed text: the layout is built once, so a text made here would repeat
    // the time of the first run on every later sheet.
    d.continuacao = {{19, 114, [](const Impressao&) { return FormatDateTime("hh:nn:ss", DataHoraServidor()); }}};
    return d;
}

/// The items in their two areas, then the observations under the products: more than 20 of their lines stop the run.
void Itens(Impressao& i, const DuasAreas& areas)
{
    // The products arrive through the edition's own item query; the services need this second one,
    // opened for the same invoice.
    TQuery servicos(i.origem.dono);
    servicos.SetSQL(sql::Servicos);
    servicos.Param("SEQ_NOTA") = i.N("SEQUENCIAL_NOTA_SAIDA").AsFloat();
    servicos.Open();
    ItensDuasAreas itens(i, areas, i.origem.itens, servicos);
    itens.Imprime();

    // The observations start below the last product row, which is known only after both areas have
    // printed.
    i.linha = itens.linhaProduto + 1;
    int linhas = 0;
    // Prints at most maximo pieces of 133 characters and counts those printed. With maximo 2, a
    // text of 300 characters prints its first 266; an empty piece takes no row.
    auto pedacos = [&](const QString& texto, int maximo) {
        const QString linha = TextoEmUmaLinha(texto);
        for (int k = 0; k < maximo; ++k)
            if (const QString pedaco = Pedaco(linha, k, 133); !pedaco.isEmpty()) {
                i.Imp(i.linha++, 16, pedaco);
                ++linhas;
            }
    };
    pedacos(i.N("OBSERVACOES_CORPO").AsString(), 2);
    for (TDataSet& grupo : ObservacoesIcms(i))
        pedacos(grupo["OBSERVACAO"].AsString(), 3);
    // Assigned, not added: the limit of 20 is thus measured on the observations alone, whatever
    // number of items came before.
    i.linhas = linhas;
}

// Runs in the edition's observacoes step, since the real observations are already printed by
// Itens.
void Iss(Impressao& i)
{
    if (!TemServicos(i))
        return;
    const NamedValues chave{{"SEQUENCIAL", i.N("SEQUENCIAL_NOTA_SAIDA").AsFloat()}};
    // The rate and the services' total come from one query and the tax from another, both under
    // the same invoice key.
    auto totais = CriaQuery(sql::TotaisIss, chave);
    auto valor = CriaQuery(sql::ValorIss, chave);
    i.Imp(56, 144, MascaraDireita("#0.0", 10)(totais["ALIQUOTA_ISS"]));
    i.Imp(59, 144, MascaraDireita(Moeda, 10)(valor["VALOR_ISS"]));
    i.Imp(62, 144, MascaraDireita(Moeda, 10)(totais["VALOR_TOTAL_SERVICO"]));
}

// The amounts of the document, on the same rows and columns as the first ten asterisks in Areas.
const Bloco Totais = {
    {66, 23, Nota("BASE_ICMS", Mascara(Moeda))},
    {66, 52, Nota("IMPOSTO_ICMS", Mascara(Moeda))},
    {66, 83, Texto("0,00")},
    {66, 111, Texto("0,00")},
    {66, 141, Nota("TOTAL_PRODUTOS", Mascara(Moeda))},
    {68, 23, FreteTotais()},
    {68, 52, Texto("0,00")},
    {68, 83, Nota("DESPESAS_ACESSORIAS", Mascara(Moeda))},
    {68, 111, Nota("VALOR_TOTAL_IPI", Mascara(Moeda))},
    {68, 141, Nota("VALOR_TOTAL", Mascara(Moeda))},
};

// Shares its twelve positions with the carrier asterisks in Areas.
const Bloco Transportadora = {
    {71, 12, Nota("RAZAO_SOCIAL_TRANSPORTADORA")},
    {71, 93, Nota("TIPO_FRETE")},
    {71, 98, Nota("PLACA_VEICULO")},
    {71, 130, Nota("CGC_TRANSPORTADORA")},
    {73, 12, Nota("ENDERECO_TRANSPORTADORA")},
    {73, 87, Nota("CIDADE_TRANSPORTADORA")},
    {73, 114, Nota("UF_TRANSPORTADORA")},
    {73, 133, Nota("INSCRICAO_ESTADUAL_TRANSP")},
    {75, 15, Nota("QUANTIDADE_VOLUMES")},
    {75, 30, Nota("ESPECIE_VOLUMES")},
    {75, 116, Nota("PESO_BRUTO", Mascara("###.000"))},
    {75, 141, Nota("PESO_LIQUIDO", Mascara("###.000"))},
};

/// The instalments in four slots, the ISS, and under the carrier the additional observations, the ICMS summary and
/// the classifications.
void Parcelas(Impressao& i)
{
    int k = 0;
    for (TDataSet& titulo : Titulos(i)) {
        // Only k from 0 to 3 has a column; a fifth instalment is read but not printed, and without
        // this test it would index past the array.
        if (k < 4) {
            const int coluna = std::array{59, 85, 113, 139}[k];
            i.Imp(26, coluna, AlinhaDireita(titulo["NUMERO_TITULO"].AsString(), 20));
            i.Imp(28, coluna, AlinhaDireita(titulo["DATA_VENCIMENTO"].AsString(), 20));
            i.Imp(29, coluna, AlinhaDireita(NumeroImpresso(Moeda, titulo["VALOR"].AsFloat()), 20));
        }
        ++k;
    }
}

// The observations fill columns 12 to 81 from row 78 to at most row 83, so they stay left of the
// ICMS table at column 92 and above the classifications at row 85.
void Rodape(Impressao& i)
{
    if (!i.N("OBSERVACOES_ADICIONAIS").IsNull()) {
        const QString texto = TextoEmUmaLinha(i.N("OBSERVACOES_ADICIONAIS").AsString());
        // The row advances only with a printed piece, so an empty one leaves no gap; text after
        // 420 characters is not printed.
        for (int k = 0, l = 78; k < 6; ++k)
            if (const QString pedaco = Pedaco(texto, k, 70); !pedaco.isEmpty())
                i.Imp(l++, 12, pedaco);
    }
    auto linhas = LinhasIcms(i);
    if (!linhas.IsEmpty())
        i.Imp(78, 92, "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");
    int l = 79;
    for (TDataSet& linha : linhas)
        LinhaIcms(i, linha, l++, {93, 97, 111, 129, 146});
    int k = 0;
    for (TDataSet& c : Classificacoes(i)) {
        // Two rows of four: the sixth classification has k = 5 and lands on row 86, column 107.
        // Those after the eighth are skipped.
        if (k < 8)
            i.Imp(85 + k / 4, std::array{91, 107, 123, 139}[k % 4], Classificacao(c));
        ++k;
    }
}

Edicao EdicaoPendry()
{
    // Static because the item step below uses it each time an invoice prints, long after this
    // function has returned.
    static const DuasAreas areas = Areas();
    return {
        .geometria = {100, 165, Oito, S20cpp, std::nullopt, true},
        .trabalho = Trabalho::PorExecucao,
        .confirmacao = Confirmacao::DialogoImpressao,
        .sqlNotas = NotasAvulsas(true),
        .sqlItens = sql::Produtos,
        .numeracao = Numeracao::Armazenada,
        .registro = Registro::Avulsa,
        .marcacao = {.numero = false},
        .paginacao = {.tipo = Paginacao::Limite, .linhas = 20},
        .cabecalho = Cabecalho,
        .parcelas = Parcelas,
        .itens = [](Impressao& i) { Itens(i, areas); },
        .observacoes = Iss,
        .totais = Totais,
        .transporte = Transportadora,
        .rodape = Rodape,
    };
}

} // namespace
} // namespace nota_saida::avulsa

// Also the target of the company 3 entry in the dispatch of the Ostrel, Feldis and Pelloth
// editions, so a change to this form reaches their selections too.
void ImprimeNotaAvulsaPendry(TComponent& AOwner, TRDprint& RDprint)
{
    // Built at the first call and kept for the later ones; it must hold nothing that belongs to a
    // single run.
    static const nota_saida::Edicao edicao = nota_saida::avulsa::EdicaoPendry();
    nota_saida::Imprime(AOwner, RDprint, edicao);
}
