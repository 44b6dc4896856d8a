// The Vespra edition's return invoices on single pages: the main plant's form, which hands a run whose current return
// is of company 4 or 5 to the forms of the Quarnby and Selwyn plants, and the continuous-form entry, which only
// chooses between those two. Every return takes one page with its entry note's number; one whose rows and
// observation lines pass the form's limit stops the run.
#include "prints/NotaDevolucao.h"
#include "prints/NotaSaidaLayouts.h"

namespace nota_saida::devolucao {
namespace {

// Column table that Corpo turns into the step printing rows, discounts and observation. desconto
// equals total (135) and descricaoDesconto equals descricao (11), so a discount lines up under the
// products; move each pair together. Observations run from column 11 for 141 characters, to 151,
// within the form's 160 columns.
const Itens ItensVespra{.codigo = 1,
                        .descricao = 11,
                        .quantidade = 60,
                        .classificacao = 69,
                        .situacao = 76,
                        .unidade = 84,
                        .peso = 97,
                        .unitario = 113,
                        .total = 135,
                        .aliquota = 148,
                        .descricaoDesconto = 11,
                        .desconto = 135,
                        .colunaTextoLinhas = 8,
                        .inicio = 32,
                        .colunaObservacoes = 11,
                        .larguraObservacoes = 141};

// The observation spans columns 16 to 137 (16 + 122 - 1) of the form's 150. Its width also decides
// how many lines a text needs, and those lines count towards the edition's limit of 20, so a
// narrower width makes returns reach the limit sooner.
const Itens ItensQuarnby{.codigo = 6,
                         .descricao = 16,
                         .quantidade = 68,
                         .classificacao = 0,
                         .situacao = 78,
                         .unidade = 82,
                         .peso = 91,
                         .unitario = 104,
                         .total = 122,
                         .aliquota = 134,
                         .descricaoDesconto = 16,
                         .desconto = 122,
                         .colunaTextoLinhas = 16,
                         .inicio = 21,
                         .colunaObservacoes = 16,
                         .larguraObservacoes = 122};

const Itens ItensSelwyn{.codigo = 6,
                        .descricao = 16,
                        .quantidade = 72,
                        .classificacao = 0,
                        .situacao = 83,
                        .unidade = 87,
                        .peso = 91,
                        .unitario = 100,
                        .total = 118,
                        .aliquota = 133,
                        .descricaoDesconto = 16,
                        .desconto = 122,
                        .colunaTextoLinhas = 16,
                        .inicio = 20,
                        .colunaObservacoes = 16,
                        .larguraObservacoes = 122};

/// The Quarnby form's lower section: the number once more, and the products listed again from line 72, a line for
/// each row (discounts leave theirs empty).
void SegundaViaQuarnby(Impressao& i)
{
    // NumeroNota() yields a function that is applied to i at once; in the header the place alone
    // is given and BlocoCabecalho does the printing.
    i.ImpF(66, 118, NumeroNota()(i), expandido);
    static const Bloco produto{
        {0, 9, Item("CODIGO_PRODUTO", MascaraDireita("#######", 7))},
        {0, 17, Item("DESCRICAO_PRODUTO", Primeiros(40))},
        {0, 101, Item("PESO", MascaraDireita("#,###,###.000", 7))},
        {0, 108, Item("VALOR_UNITARIO", MascaraDireita(Moeda, 10))},
        {0, 122, Item("VALOR_TOTAL_PRODUTO", MascaraDireita(Moeda, 10))},
    };
    i.linha = 71;
    // This is the run's shared cursor, the same records the upper section is printed from, so
    // First() is needed to start again from the top.
    TQuery& itens = i.origem.itens;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++i.linha;
        if (!i.I("CODIGO_PRODUTO").IsNull())
            i.Imprime(produto);
    }
}

const Edicao& Quarnby()
{
    // One Rodape feeds both BlocoTotais and BlocoTransporte, so the lower boxes are placed from a
    // single table. It has to stay declared before edicao: function statics are initialised as
    // control reaches them, and building edicao reads it.
    static const Rodape rodape{.base = {43, 21},
                               .icms = {43, 46},
                               .baseSubstituicao = {43, 75},
                               .icmsSubstituicao = {43, 101},
                               .produtos = {43, 126},
                               .frete = {45, 21},
                               .seguro = {45, 46},
                               .despesas = {45, 75},
                               .ipi = {45, 101},
                               .total = {45, 126},
                               .transportadora = {48, 5},
                               .tipoFrete = {48, 89},
                               .placa = {48, 92},
                               .documento = {48, 120},
                               .endereco = {50, 5},
                               .cidade = {50, 74},
                               .uf = {50, 102},
                               .inscricao = {50, 120},
                               .volumes = {52, 11},
                               .especie = {52, 32},
                               .bruto = {52, 100},
                               .liquido = {52, 120}};
    static const Edicao edicao = Devolucoes(
        {
            .geometria = {96, 150, Oito, S20cpp},
            .trabalho = Trabalho::PorExecucao,
            .confirmacao = Confirmacao::SetupObrigatorio,
            .numeracao = Numeracao::Armazenada,
            .paginacao = {.tipo = Paginacao::Limite, .linhas = 20},
            .cabecalho = BlocoCabecalho({.marca = {3, 100},
                                         .numero = {3, 120},
                                         .natureza = {8, 5},
                                         .codigoNatureza = {8, 48},
                                         .cliente = {11, 5},
                                         .documento = {11, 92},
                                         .emissao = {11, 123},
                                         .endereco = {13, 5},
                                         .bairro = {13, 81},
                                         .cep = {13, 104},
                                         .entrada = {13, 123},
                                         .cidade = {15, 5},
                                         .fone = {15, 61},
                                         .uf = {15, 83},
                                         .inscricao = {15, 92},
                                         .hora = {15, 123}}),
            .itens = Corpo(ItensQuarnby),
            .totais = BlocoTotais(rodape),
            .transporte = BlocoTransporte(rodape),
            .rodape =
                [](Impressao& i) {
                    ImprimeReferenciadas(i, 55, 60, 5);
                    SegundaViaQuarnby(i);
                },
        },
        Situacao::DaDevolucao);
    return edicao;
}

// Rows start on line 21 and the totals on line 39: 17 lines hold the rows, the empty line and the observation.
const Edicao& Selwyn()
{
    // Boxes that sit side by side do not share a line throughout: transportadora is on 44 but
    // tipoFrete, placa and documento on 45, and especie on 48 but the weights on 49. Shift these
    // places one by one, not by whole rows.
    static const Rodape rodape{.base = {39, 21},
                               .icms = {39, 46},
                               .baseSubstituicao = {39, 75},
                               .icmsSubstituicao = {39, 101},
                               .produtos = {39, 126},
                               .frete = {41, 21},
                               .seguro = {41, 46},
                               .despesas = {41, 75},
                               .ipi = {41, 101},
                               .total = {41, 126},
                               .transportadora = {44, 5},
                               .tipoFrete = {45, 89},
                               .placa = {45, 91},
                               .documento = {45, 120},
                               .endereco = {46, 5},
                               .cidade = {47, 74},
                               .uf = {47, 102},
                               .inscricao = {47, 120},
                               .volumes = {48, 11},
                               .especie = {48, 32},
                               .bruto = {49, 100},
                               .liquido = {49, 120},
                               .substituicao = false};
    static const Edicao edicao = Devolucoes(
        {
            .geometria = {96, 150, Oito, S20cpp},
            .trabalho = Trabalho::PorExecucao,
            .confirmacao = Confirmacao::SetupObrigatorio,
            .etiqueta = "/*PRG#7920*/",
            .numeracao = Numeracao::Armazenada,
            .paginacao = {.tipo = Paginacao::Limite, .linhas = 17},
            .cabecalho = BlocoCabecalho({.marca = {2, 85},
                                         .numero = {2, 120},
                                         .natureza = {7, 5},
                                         .codigoNatureza = {7, 47},
                                         .cliente = {10, 5},
                                         .documento = {11, 88},
                                         .emissao = {11, 123},
                                         .endereco = {12, 5},
                                         .bairro = {13, 81},
                                         .cep = {13, 103},
                                         .entrada = {13, 123},
                                         .cidade = {14, 5},
                                         .fone = {15, 61},
                                         .uf = {15, 81},
                                         .inscricao = {15, 92},
                                         .hora = {15, 123}}),
            .itens = Corpo(ItensSelwyn),
            .totais = BlocoTotais(rodape),
            .transporte = BlocoTransporte(rodape),
            .rodape =
                [](Impressao& i) {
                    ImprimeReferenciadas(i, 51, 60, 5);
                    // The same place as on the Quarnby form, but here the number ends the page: no
                    // second product list follows, so i.linha and the items cursor are left alone.
                    i.ImpF(66, 118, NumeroNota()(i), expandido);
                },
        },
        Situacao::DaDevolucao);
    return edicao;
}

const Edicao& Vespra()
{
    static const Rodape rodape{.base = {56, 19},
                               .icms = {56, 50},
                               .baseSubstituicao = {56, 85},
                               .icmsSubstituicao = {56, 115},
                               .produtos = {56, 145},
                               .frete = {59, 19},
                               .seguro = {59, 54},
                               .despesas = {59, 85},
                               .ipi = {59, 115},
                               .total = {59, 145},
                               .transportadora = {63, 2},
                               .tipoFrete = {63, 95},
                               .placa = {63, 100},
                               .documento = {63, 126},
                               .endereco = {65, 2},
                               .cidade = {65, 90},
                               .uf = {65, 120},
                               .inscricao = {65, 126},
                               .volumes = {68, 11},
                               .especie = {68, 20},
                               .bruto = {68, 120},
                               .liquido = {68, 146}};
    // empresaDespacho reads the company of the owner's current return and despachoEmpresa maps it
    // to another print routine. With company 5 the run goes to ImprimeNotaDevolucaoVespraSelwyn; a
    // company not in the table, such as 1, stays on this form. The Quarnby and Selwyn editions
    // define no such table, so a run handed over is not handed on again. A new plant form needs an
    // entry here and should likewise have no table of its own.
    static const Edicao edicao = Devolucoes(
        {
            .geometria = {86, 160, Oito, S20cpp},
            .trabalho = Trabalho::PorExecucao,
            .despachoEmpresa = {{4, ImprimeNotaDevolucaoVespraQuarnby}, {5, ImprimeNotaDevolucaoVespraSelwyn}},
            .empresaDespacho = [](TComponent& dono) { return Variant(EmpresaDaDevolucaoAtual(dono)); },
            .numeracao = Numeracao::Armazenada,
            .paginacao = {.tipo = Paginacao::Limite, .linhas = 20},
            .cabecalho = BlocoCabecalho({.marca = {6, 116},
                                         .numero = {4, 117},
                                         .natureza = {12, 1},
                                         .codigoNatureza = {12, 51},
                                         .cliente = {16, 1},
                                         .documento = {16, 96},
                                         .emissao = {16, 140},
                                         .endereco = {19, 1},
                                         .bairro = {19, 83},
                                         .cep = {19, 112},
                                         .entrada = {19, 140},
                                         .cidade = {21, 1},
                                         .fone = {21, 61},
                                         .uf = {21, 89},
                                         .inscricao = {21, 96},
                                         .hora = {21, 140},
                                         .fonteNatureza = comp17}),
            .itens = Corpo(ItensVespra),
            .totais = BlocoTotais(rodape),
            .transporte = BlocoTransporte(rodape),
            .rodape = [](Impressao& i) { ImprimeReferenciadas(i, 72, 78, 2); },
        },
        Situacao::DaDevolucao);
    return edicao;
}

} // namespace

} // namespace nota_saida::devolucao

using namespace nota_saida;

void ImprimeNotaDevolucaoVespra(TComponent& AOwner, TRDprint& RDprint)
{
    Imprime(AOwner, RDprint, devolucao::Vespra());
}

// Reached directly, through the dispatch table in Vespra() or from the continuous-form entry. It
// does not look at the company itself: whoever calls it has already made the choice. The same
// holds for the Selwyn routine below.
void ImprimeNotaDevolucaoVespraQuarnby(TComponent& AOwner, TRDprint& RDprint)
{
    Imprime(AOwner, RDprint, devolucao::Quarnby());
}

void ImprimeNotaDevolucaoVespraSelwyn(TComponent& AOwner, TRDprint& RDprint)
{
    Imprime(AOwner, RDprint, devolucao::Selwyn());
}

void ImprimeNotaDevolucaoVespraContinuo(TComponent& AOwner, TRDprint& RDprint)
{
    // Company 4 gets the Quarnby form and whatever else EmpresaOuAviso returns gets Selwyn, not
    // just 5. This differs from ImprimeNotaDevolucaoVespra, where a company other than 4 or 5
    // stays on the main plant's form, so a further plant has to be added in both places.
    if (devolucao::EmpresaOuAviso(AOwner) == 4)
        ImprimeNotaDevolucaoVespraQuarnby(AOwner, RDprint);
    else
        ImprimeNotaDevolucaoVespraSelwyn(AOwner, RDprint);
}
