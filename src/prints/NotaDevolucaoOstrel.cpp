// The Ostrel and Feldis editions' return invoices: one design on two forms of 86 lines, one page a return with its
// entry note's number, at most 20 rows and observation lines, the substitution boxes always "0,00".
#include "prints/NotaDevolucao.h"
#include "prints/NotaSaidaLayouts.h"

namespace nota_saida::devolucao {
namespace {

/// What the two forms place differently.
struct Forma {
    Cabecalho cabecalho;
    Itens itens;
    int totais1, totais2;
    Lugar transportadora, tipoFrete, placa, documento, endereco, cidade, uf, inscricao, volumes, especie, bruto,
        liquido;
    int primeiraReferenciada, ultimaReferenciada;
};

Edicao Edicao86(const Forma& f)
{
    const Rodape rodape{.base = {f.totais1, 23},
                        .icms = {f.totais1, 52},
                        .baseSubstituicao = {f.totais1, 83},
                        .icmsSubstituicao = {f.totais1, 111},
                        .produtos = {f.totais1, 141},
                        .frete = {f.totais2, 23},
                        .seguro = {f.totais2, 52},
                        .despesas = {f.totais2, 83},
                        .ipi = {f.totais2, 111},
                        .total = {f.totais2, 141},
                        .transportadora = f.transportadora,
                        .tipoFrete = f.tipoFrete,
                        .placa = f.placa,
                        .documento = f.documento,
                        .endereco = f.endereco,
                        .cidade = f.cidade,
                        .uf = f.uf,
                        .inscricao = f.inscricao,
                        .volumes = f.volumes,
                        .especie = f.especie,
                        .bruto = f.bruto,
                        .liquido = f.liquido,
                        .substituicao = false};
    return Devolucoes(
        {
            .geometria = {86, 160, Oito, S20cpp},
            .trabalho = Trabalho::PorExecucao,
            .numeracao = Numeracao::Armazenada,
            .paginacao = {.tipo = Paginacao::Limite, .linhas = 20},
            .cabecalho = BlocoCabecalho(f.cabecalho),
            .itens = Corpo(f.itens),
            .totais = BlocoTotais(rodape),
            .transporte = BlocoTransporte(rodape),
            .rodape = [primeira = f.primeiraReferenciada,
                       ultima = f.ultimaReferenciada](Impressao& i) { ImprimeReferenciadas(i, primeira, ultima, 12); },
        },
        Situacao::DaDevolucao);
}

const Edicao& Ostrel()
{
    static const Edicao edicao = Edicao86({
        .cabecalho = {.numero = {6, 113},
                      .natureza = {14, 12},
                      .codigoNatureza = {14, 56},
                      .cliente = {18, 12},
                      .documento = {18, 101},
                      .emissao = {18, 140},
                      .endereco = {20, 12},
                      .bairro = {20, 83},
                      .cep = {20, 112},
                      .entrada = {20, 140},
                      .cidade = {23, 12},
                      .fone = {23, 65},
                      .uf = {23, 91},
                      .inscricao = {23, 98}},
        .itens = {.codigo = 12,
                  .descricao = 22,
                  .quantidade = 73,
                  .classificacao = 0,
                  .situacao = 85,
                  .unidade = 91,
                  .peso = 96,
                  .unitario = 109,
                  .total = 133,
                  .aliquota = 147,
                  .descricaoDesconto = 22,
                  .desconto = 133,
                  .colunaTextoLinhas = 8,
                  .inicio = 28,
                  .colunaObservacoes = 22,
                  .larguraObservacoes = 133},
        .totais1 = 57,
        .totais2 = 59,
        .transportadora = {63, 12},
        .tipoFrete = {63, 93},
        .placa = {63, 100},
        .documento = {63, 126},
        .endereco = {65, 12},
        .cidade = {65, 85},
        .uf = {65, 118},
        .inscricao = {65, 124},
        .volumes = {68, 15},
        .especie = {68, 38},
        .bruto = {68, 120},
        .liquido = {68, 141},
        .primeiraReferenciada = 72,
        .ultimaReferenciada = 78,
    });
    return edicao;
}

const Edicao& Feldis()
{
    static const Edicao edicao = Edicao86({
        .cabecalho = {.numero = {1, 127},
                      .natureza = {11, 12},
                      .codigoNatureza = {11, 59},
                      .cliente = {15, 12},
                      .documento = {15, 114},
                      .emissao = {15, 149},
                      .endereco = {17, 12},
                      .bairro = {17, 89},
                      .cep = {17, 121},
                      .entrada = {17, 149},
                      .cidade = {20, 12},
                      .fone = {20, 66},
                      .uf = {20, 98},
                      .inscricao = {20, 106}},
        .itens = {.codigo = 11,
                  .descricao = 21,
                  .quantidade = 79,
                  .classificacao = 0,
                  .situacao = 91,
                  .unidade = 99,
                  .peso = 109,
                  .unitario = 124,
                  .total = 145,
                  .aliquota = 157,
                  .descricaoDesconto = 20,
                  .desconto = 133,
                  .colunaTextoLinhas = 8,
                  .inicio = 25,
                  .colunaObservacoes = 22,
                  .larguraObservacoes = 133},
        .totais1 = 58,
        .totais2 = 61,
        .transportadora = {65, 12},
        .tipoFrete = {65, 102},
        .placa = {65, 107},
        .documento = {65, 133},
        .endereco = {67, 12},
        .cidade = {67, 87},
        .uf = {67, 128},
        .inscricao = {67, 133},
        .volumes = {70, 15},
        .especie = {70, 28},
        .bruto = {70, 120},
        .liquido = {70, 141},
        .primeiraReferenciada = 74,
        .ultimaReferenciada = 85,
    });
    return edicao;
}

} // namespace
} // namespace nota_saida::devolucao

void ImprimeNotaDevolucaoOstrel(TComponent& AOwner, TRDprint& RDprint)
{
    nota_saida::Imprime(AOwner, RDprint, nota_saida::devolucao::Ostrel());
}

void ImprimeNotaDevolucaoFeldis(TComponent& AOwner, TRDprint& RDprint)
{
    nota_saida::Imprime(AOwner, RDprint, nota_saida::devolucao::Feldis());
}
