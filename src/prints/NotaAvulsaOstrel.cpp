// The Ostrel, Feldis and Pelloth editions' standalone invoices: one tall form a document, with the stored number, a
// body of at most 20 item and observation lines, and (but for Pelloth) a small ICMS table and the classifications at
// the foot. A selection whose highest company is the Bauru plant prints on that plant's form.
#include "prints/NotaAvulsaVespra.h"

#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaSaida.sql.h"

namespace nota_saida::avulsa {
namespace {

/// Where one form prints what the three share.
struct Forma {
    PosicoesCabecalho cabecalho;
    /// Lines of the instalments' number, due date and value.
    std::array<int, 3> parcelas;
    /// The line before the first item.
    int itens;
    std::array<int, 2> totais;
    /// The carrier's three lines, and the columns of the first line's freight type and plate and the third's kind.
    std::array<int, 3> transportadora;
    int colunaFrete, colunaPlaca, colunaEspecie;
    int adicionais;
    /// The line of the ICMS table's heading, and of the first classifications; none on a form without them.
    std::optional<int> icms, classificacoes;
    /// Pelloth: a blank for no carrier, and no ICMS base without ICMS.
    bool semProprio = false;
};

const Forma Ostrel{
    .cabecalho =
        {
            .marca = {6, 108},
            .numero = {4, 106},
            .natureza = {14, 12},
            .codigoNatureza = {14, 58},
            .cliente = {18, 12},
            .documento = {18, 110},
            .emissao = {18, 149},
            .endereco = {21, 12},
            .bairro = {21, 86},
            .cep = {21, 120},
            .saida = {20, 149},
            .cidade = {23, 12},
            .fone = {23, 66},
            .uf = {23, 97},
            .inscricao = {23, 104},
            .fonteNumero = comp12,
        },
    .parcelas = {26, 28, 29},
    .itens = 34,
    .totais = {61, 64},
    .transportadora = {68, 71, 73},
    .colunaFrete = 99,
    .colunaPlaca = 104,
    .colunaEspecie = 28,
    .adicionais = 79,
    .icms = 78,
    .classificacoes = 85,
};

const Forma Feldis{
    .cabecalho =
        {
            .numero = {1, 127},
            .natureza = {11, 12},
            .codigoNatureza = {11, 58},
            .cliente = {15, 12},
            .documento = {15, 110},
            .emissao = {15, 149},
            .endereco = {18, 12},
            .bairro = {18, 86},
            .cep = {18, 120},
            .saida = {18, 149},
            .cidade = {20, 12},
            .fone = {20, 66},
            .uf = {20, 97},
            .inscricao = {20, 104},
            .fonteNumero = expandido,
        },
    .parcelas = {23, 25, 26},
    .itens = 31,
    .totais = {58, 61},
    .transportadora = {65, 67, 70},
    .colunaFrete = 102,
    .colunaPlaca = 107,
    .colunaEspecie = 28,
    .adicionais = 76,
    .icms = 75,
    .classificacoes = 82,
};

const Forma Pelloth{
    .cabecalho =
        {
            .numero = {7, 106},
            .natureza = {13, 12},
            .codigoNatureza = {13, 58},
            .cliente = {17, 12},
            .documento = {17, 110},
            .emissao = {17, 149},
            .endereco = {20, 12},
            .bairro = {20, 86},
            .cep = {20, 120},
            .saida = {19, 149},
            .cidade = {22, 12},
            .fone = {22, 66},
            .uf = {22, 97},
            .inscricao = {22, 104},
            .fonteNumero = comp12,
        },
    .parcelas = {27, 29, 30},
    .itens = 33,
    .totais = {60, 63},
    .transportadora = {67, 70, 72},
    .colunaFrete = 99,
    .colunaPlaca = 104,
    .colunaEspecie = 45,
    .adicionais = 79,
    .semProprio = true,
};

Bloco Totais(const Forma& f)
{
    const auto [t1, t2] = f.totais;
    const auto [c1, c2, c3] = f.transportadora;
    Valor base = Nota("BASE_ICMS", Mascara(Moeda));
    Valor nome = Nota("RAZAO_SOCIAL_TRANSPORTADORA");
    if (f.semProprio) {
        base = Se([](const Impressao& i) { return i.N("IMPOSTO_ICMS").AsFloat() != 0; }, base, Texto("0,00"));
        nome = Se([](const Impressao& i) { return !i.N("SEQUENCIAL_TRANSPORTADORA").IsNull(); }, nome);
    }
    return {
        {t1, 23, base},
        {t1, 52, Nota("IMPOSTO_ICMS", Mascara(Moeda))},
        {t1, 83, Texto("0,00")},
        {t1, 111, Texto("0,00")},
        {t1, 141, Nota("TOTAL_PRODUTOS", Mascara(Moeda))},
        {t2, 23, FreteTotais()},
        {t2, 52, Texto("0,00")},
        {t2, 83, Nota("DESPESAS_ACESSORIAS", Mascara(Moeda))},
        {t2, 111, Nota("VALOR_TOTAL_IPI", Mascara(Moeda))},
        {t2, 141, Nota("VALOR_TOTAL", Mascara(Moeda))},
        {c1, 12, nome},
        {c1, f.colunaFrete, Nota("TIPO_FRETE")},
        {c1, f.colunaPlaca, Nota("PLACA_VEICULO"), comp12},
        {c1, 133, Nota("CGC_TRANSPORTADORA")},
        {c2, 12, Nota("ENDERECO_TRANSPORTADORA")},
        {c2, 87, Nota("CIDADE_TRANSPORTADORA")},
        {c2, 127, Nota("UF_TRANSPORTADORA")},
        {c2, 133, Nota("INSCRICAO_ESTADUAL_TRANSP")},
        {c3, 15, Nota("QUANTIDADE_VOLUMES")},
        {c3, f.colunaEspecie, Nota("ESPECIE_VOLUMES")},
        {c3, 120, Nota("PESO_BRUTO", Mascara("###.000"))},
        {c3, 141, Nota("PESO_LIQUIDO", Mascara("###.000"))},
    };
}

const Bloco Produto = {
    {0, 11, Item("CODIGO_PRODUTO", [](const TField& f) { return CompletaEspacosEsquerda(f.AsString(), 7); })},
    {0, 79, Item("QUANTIDADE", MascaraDireita("00#.###", 7))},
    {0, 91, Item("CODIGO_SITUACAO_TRIBUTARIA")},
    {0, 99, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
    {0, 109, Item("PESO", MascaraDireita("#####.00", 6))},
    {0, 124, Item("VALOR_UNITARIO", MascaraDireita("###,###,##0.0000", 10))},
    {0, 145, Item("VALOR_TOTAL", MascaraDireita(Moeda, 10))},
    {0, 157, Item("ICMS", Mascara("#0.0"))},
};

void Parcelas(Impressao& i, const Forma& f)
{
    const std::array colunas{59, 85, 113, 139};
    std::size_t k = 0;
    for (TDataSet& titulo : Titulos(i)) {
        if (k == colunas.size())
            break;
        i.Imp(f.parcelas[0], colunas[k], AlinhaDireita(titulo["NUMERO_TITULO"].AsString(), 20));
        i.Imp(f.parcelas[1], colunas[k], AlinhaDireita(titulo["DATA_VENCIMENTO"].AsString(), 20));
        i.Imp(f.parcelas[2], colunas[k], AlinhaDireita(NumeroImpresso(Moeda, titulo["VALOR"].AsFloat()), 20));
        ++k;
    }
}

/// The items, then the body and ICMS-group observations under them; every line counts against the body's limit.
void Corpo(Impressao& i, const Forma& f)
{
    i.linha = f.itens;
    TQuery& itens = i.origem.itens;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++i.linha;
        i.ContaLinha();
        i.Imprime(Produto);
        const QString descricao = Descricao(i);
        i.Imp(i.linha, 20, Pedaco(descricao, 0, 45));
        for (int k = 1; k < 4 && descricao.size() > 45 * k; ++k) {
            ++i.linha;
            i.ContaLinha();
            i.Imp(i.linha, 20, Pedaco(descricao, k, 45));
        }
    }
    ++i.linha;
    i.ImprimeTextoBlocos(i.N("OBSERVACOES_CORPO").AsString(), 20, 133, 2);
    for (TDataSet& grupo : ObservacoesIcms(i))
        i.ImprimeTextoBlocos(grupo["OBSERVACAO"].AsString(), 20, 133, 3);
}

/// The additional observations, the ICMS table beside them and the classifications.
void Rodape(Impressao& i, const Forma& f)
{
    if (!i.N("OBSERVACOES_ADICIONAIS").IsNull()) {
        const QString texto = TextoEmUmaLinha(i.N("OBSERVACOES_ADICIONAIS").AsString());
        int linha = f.adicionais;
        for (int k = 0; k < 6; ++k)
            if (const QString pedaco = Pedaco(texto, k, 70); !pedaco.isEmpty())
                i.Imp(linha++, 12, pedaco);
    }
    if (f.icms) {
        auto linhas = LinhasIcms(i);
        if (!linhas.IsEmpty())
            i.Imp(*f.icms, 97, "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");
        int l = *f.icms;
        for (TDataSet& linha : linhas)
            LinhaIcms(i, linha, ++l, {98, 104, 117, 135, 152});
    }
    if (f.classificacoes) {
        const std::array colunas{91, 107, 123, 139};
        int k = 0;
        for (TDataSet& c : Classificacoes(i)) {
            if (k == 8)
                break;
            i.Imp(*f.classificacoes + k / 4, colunas[k % 4], Classificacao(c));
            ++k;
        }
    }
}

/// Only a unit other than "0" prices its line, so that an item typed without a unit prints a price of 0 as well.
QString Itens()
{
    return QString(NotaSaida_sql::ItensAvulsa)
        .replace("DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.VALOR_UNITARIO)",
                 "(CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END)");
}

Edicao DaForma(const Forma& f)
{
    return {
        .geometria = {100, 165, Oito, S20cpp, std::nullopt},
        .trabalho = Trabalho::PorExecucao,
        .confirmacao = Confirmacao::SetupObrigatorio,
        .sqlNotas = NotasAvulsas(true, Exterior::PelaOrigem),
        .sqlItens = Itens(),
        .despachoEmpresa = {{3, ImprimeNotaAvulsaPendry}},
        .numeracao = Numeracao::Armazenada,
        // The marking raises the company's sequence to the number printed but never lowers it: the number is the one
        // stored with the invoice, and a reprint of an older invoice would otherwise give numbers already used again.
        .registro = Registro::Avulsa,
        .marcacao = {.numero = false},
        .paginacao = {.tipo = Paginacao::Limite, .linhas = 20},
        .cabecalho = CabecalhoAvulsa(f.cabecalho),
        .parcelas = [&f](Impressao& i) { Parcelas(i, f); },
        .itens = [&f](Impressao& i) { Corpo(i, f); },
        .totais = Totais(f),
        .rodape = [&f](Impressao& i) { Rodape(i, f); },
    };
}

const Edicao EdicaoOstrel = DaForma(Ostrel);
const Edicao EdicaoFeldis = DaForma(Feldis);
const Edicao EdicaoPelloth = DaForma(Pelloth);

} // namespace
} // namespace nota_saida::avulsa

void ImprimeNotaAvulsaOstrel(TComponent& AOwner, TRDprint& RDprint)
{
    nota_saida::Imprime(AOwner, RDprint, nota_saida::avulsa::EdicaoOstrel);
}

void ImprimeNotaAvulsaFeldis(TComponent& AOwner, TRDprint& RDprint)
{
    nota_saida::Imprime(AOwner, RDprint, nota_saida::avulsa::EdicaoFeldis);
}

void ImprimeNotaAvulsaPelloth(TComponent& AOwner, TRDprint& RDprint)
{
    nota_saida::Imprime(AOwner, RDprint, nota_saida::avulsa::EdicaoPelloth);
}
