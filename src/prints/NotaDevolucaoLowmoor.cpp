// The Lowmoor edition's return invoices: a 66-line form at six lines an inch through the print manager, one page a
// return with its entry note's number, product lines without quantity and at most 13 rows and observation lines.
#include "prints/NotaDevolucao.h"
#include "prints/NotaSaidaLayouts.h"

namespace nota_saida::devolucao {
namespace {

/// Unlike the other return forms, this one always goes through the print manager.
Edicao PeloGerenciador(Edicao edicao)
{
    // The edition comes in by value, so the flag is set on a copy before the caller's static
    // constant is initialised from it; after that it could no longer be changed.
    edicao.geometria.gerenciador = true;
    return edicao;
}

// Builds the edition on the first call and returns the same object afterwards. `rodape` holds the
// positions of both the totals and the transport block, and has to be declared before `edicao`,
// whose initialiser reads it. The columns of the two totals lines are not all the same, the ICMS
// standing at 50 and the insurance below it at 54, so one line cannot be derived from the other.
const Edicao& Lowmoor()
{
    // The other expenses stand between the insurance and the IPI, at the first totals line's third column.
    static const Rodape rodape{.base = {41, 19},
                               .icms = {41, 50},
                               .baseSubstituicao = {41, 85},
                               .icmsSubstituicao = {41, 115},
                               .produtos = {41, 140},
                               .frete = {43, 19},
                               .seguro = {43, 54},
                               .despesas = {43, 85},
                               .ipi = {43, 115},
                               .total = {43, 140},
                               .transportadora = {46, 2},
                               .tipoFrete = {46, 73},
                               .placa = {46, 79},
                               .documento = {46, 105},
                               .endereco = {48, 2},
                               .cidade = {48, 70},
                               .uf = {48, 97},
                               .inscricao = {48, 105},
                               .volumes = {50, 11},
                               .especie = {50, 20},
                               .bruto = {50, 105},
                               .liquido = {50, 138},
                               .substituicao = false};
    static const Edicao edicao = PeloGerenciador(Devolucoes(
        {
            .geometria = {66, 160, Seis, S20cpp},
            .trabalho = Trabalho::PorExecucao,
            .confirmacao = Confirmacao::SetupObrigatorio,
            .numeracao = Numeracao::Armazenada,
            .paginacao = {.tipo = Paginacao::Limite, .linhas = 13},
            .cabecalho = BlocoCabecalho({.marca = {4, 96},
                                         .numero = {4, 128},
                                         .natureza = {9, 1},
                                         .codigoNatureza = {9, 52},
                                         .cliente = {12, 1},
                                         .documento = {12, 96},
                                         .emissao = {12, 138},
                                         .endereco = {14, 1},
                                         .bairro = {14, 83},
                                         .cep = {14, 111},
                                         .entrada = {14, 138},
                                         .cidade = {16, 1},
                                         .fone = {16, 68},
                                         .uf = {16, 89},
                                         .inscricao = {16, 96},
                                         .fonteNatureza = comp17}),
            .itens = Corpo({.codigo = 1,
                            .descricao = 9,
                            .quantidade = 0,
                            .classificacao = 76,
                            .situacao = 84,
                            .unidade = 93,
                            .peso = 97,
                            .unitario = 108,
                            .total = 127,
                            .aliquota = 145,
                            .descricaoDesconto = 11,
                            .desconto = 135,
                            .colunaTextoLinhas = 8,
                            .inicio = 21,
                            .colunaObservacoes = 11,
                            .larguraObservacoes = 141,
                            .mascaraCodigo = "#####"}),
            .totais = BlocoTotais(rodape),
            .transporte = BlocoTransporte(rodape),
        },
        Situacao::DaDevolucao));
    // A reference to the static edition, valid until the program ends, so callers need not keep a
    // copy.
    return edicao;
}

} // namespace
} // namespace nota_saida::devolucao

// The entry point for this form: it passes the caller's owner and printer on with the edition, and
// keeps no state of its own between runs.
void ImprimeNotaDevolucaoLowmoor(TComponent& AOwner, TRDprint& RDprint)
{
    nota_saida::Imprime(AOwner, RDprint, nota_saida::devolucao::Lowmoor());
}
