// Lowmoor's standalone invoices: its single-page form of 13 body lines, each invoice with its stored number, the
// instalments side by side, and the descriptions as they were typed.
#include "prints/NotaSaida.h"
#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaSaida.sql.h"

#include "frame/Consultas.h"

namespace nota_saida {
namespace {

// Observacoes appends the formatted amount directly, so the trailing space is what keeps the
// figure apart from "R$".
const QString Frete = "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ";

void Parcelas(Impressao& i)
{
    auto titulos =
        CriaQuery(NotaSaida_sql::TitulosAvulsa, {{"SEQUENCIAL_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}});
    int linha = 18;
    int coluna = 1;
    for (TDataSet& titulo : titulos) {
        const QString texto = titulo["NUMERO_TITULO"].AsString() + "  " + titulo["DATA_VENCIMENTO"].AsString() + "  " +
                              NumeroImpresso(Moeda, titulo["VALOR"].AsFloat());
        // A text of n characters at column c ends at c + n - 1, so column 145 is the last one
        // used. With 30-character texts the columns run 1, 41, 81; the fourth would start at 121,
        // and 30 + 121 = 151 sends it to column 1 of the next line.
        if (texto.size() + coluna > 146) {
            ++linha;
            coluna = 1;
        }
        i.Imp(linha, coluna, texto);
        coluna += static_cast<int>(texto.size()) + 10;
    }
}

// Leaves i.linha on the first free line after the items and i.linhas at the number of rows
// printed; Observacoes continues from both, so it has to run after this.
void Itens(Impressao& i)
{
    const Bloco item = {
        {0, 1, Item("CODIGO_PRODUTO", [](const TField& f) { return CompletaEspacosEsquerda(f.AsString(), 5); })},
        {0, 9, Item("DESCRICAO")},
        {0, 76, Item("CODIGO_CLASSIFICACAO", Primeiros(4))},
        {0, 84, Item("CODIGO_SITUACAO_TRIBUTARIA")},
        {0, 93, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
        {0, 97, Item("PESO", MascaraDireita("#####.00", 6))},
        {0, 108, Item("VALOR_UNITARIO", MascaraDireita("###,###,##0.0000", 10))},
        {0, 127, Item("VALOR_TOTAL", MascaraDireita(Moeda, 10))},
        {0, 145, Item("ICMS", Mascara("#0.0"))},
    };
    i.linha = 21;
    i.linhas = 0;
    TQuery& itens = i.origem.itens;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++i.linha;
        ++i.linhas;
        i.Imprime(item);
    }
    ++i.linha;
}

/// Pieces of `largura`, at most `pedacos`, each on its own body line at column 9.
void Pedacos(Impressao& i, const QString& texto, int largura, int pedacos)
{
    const QString linha = TextoEmUmaLinha(texto);
    for (int k = 0; k < pedacos; ++k) {
        // mid() past the end gives an empty string, which takes up no line. With a width of 150
        // and two pieces, 200 characters print as 150 and 50, and anything beyond 300 is dropped.
        const QString pedaco = linha.mid(k * largura, largura);
        if (pedaco.isEmpty())
            continue;
        i.Imp(i.linha, 9, pedaco);
        ++i.linha;
        ++i.linhas;
    }
}

void Observacoes(Impressao& i)
{
    Pedacos(i, i.N("OBSERVACOES_CORPO").AsString(), 150, 2);
    auto grupos =
        CriaQuery(NotaSaida_sql::ObservacoesIcmsAvulsa, {{"SEQUENCIAL_NOTA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}});
    for (TDataSet& grupo : grupos)
        Pedacos(i, grupo["OBSERVACAO"].AsString(), 143, 3);
    // A blank line sets the freight apart only while the body has room: after 11 lines the freight
    // falls on the 13th, the form's last, and after 12 it must follow at once. The blank is not
    // added to i.linhas.
    if (i.linhas < 12)
        ++i.linha;
    // Type "1" freight is stated here in the body, while type "2" goes to the totals box through
    // FretePorConta, which shows "0,00" for every other type.
    if (i.N("TIPO_FRETE").AsString() == "1" && i.N("FRETE").AsFloat() > 0) {
        ++i.linhas;
        i.Imp(i.linha, 11, Frete + NumeroImpresso("#,###,##0.00", i.N("FRETE").AsFloat()));
    }
}

bool FretePorConta(const Impressao& i)
{
    return i.N("TIPO_FRETE").AsString() == "2";
}

// For type "E" the state registration box reads "ISENTO" instead of the client's registration.
bool Estrangeiro(const Impressao& i)
{
    return i.N("TIPO_PESSOA").AsString() == "E";
}

const Edicao Lowmoor{
    .geometria = {66, 160, Seis, S20cpp},
    .trabalho = Trabalho::PorExecucao,
    .confirmacao = Confirmacao::Setup,
    .sqlNotas = NotasAvulsas(true),
    .sqlItens = NotaSaida_sql::ItensAvulsa,
    .numeracao = Numeracao::Armazenada,
    .registro = Registro::Avulsa,
    .paginacao = {.tipo = Paginacao::Limite, .linhas = 13},
    .cabecalho =
        {
            {4, 96, Texto("XX")},
            {4, 128, NumeroNota(), comp12},
            {9, 1, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(40))},
            {9, 52, NaturezaComPonto()},
            {12, 1,
             [](const Impressao& i) {
                 return i.N("CODIGO_ENTIDADE").AsString() + " - " + i.N("NOME_CLIENTE").AsString();
             }},
            {12, 96, DocumentoEmGrupos()},
            {12, 138, Nota("DATA_EMISSAO")},
            {14, 1, Nota("ENDERECO_CLIENTE")},
            {14, 83, Nota("BAIRRO_CLIENTE")},
            {14, 111, Nota("CEP_CLIENTE")},
            {14, 138, Nota("DATA_SAIDA")},
            {16, 1, Nota("CIDADE_CLIENTE")},
            {16, 68, Nota("FONE_CLIENTE")},
            {16, 89, Nota("UF_CLIENTE")},
            {16, 96, Se(Estrangeiro, Texto("ISENTO"), Nota("INSCRICAO_ESTADUAL_CLIENTE"))},
        },
    .parcelas = Parcelas,
    .itens = Itens,
    .observacoes = Observacoes,
    .totais =
        {
            {41, 19, Nota("BASE_ICMS", Mascara(Moeda))},
            {41, 50, Nota("IMPOSTO_ICMS", Mascara(Moeda))},
            {41, 85, Texto("0,00")},
            {41, 115, Texto("0,00")},
            {41, 140, Nota("TOTAL_PRODUTOS", Mascara(Moeda))},
            {43, 19, Se(FretePorConta, Nota("FRETE", Mascara(Moeda)), Texto("0,00"))},
            {43, 50, Texto("0,00")},
            {43, 85, Nota("DESPESAS_ACESSORIAS", Mascara(Moeda))},
            {43, 115, Nota("VALOR_TOTAL_IPI", Mascara(Moeda))},
            {43, 140, Nota("VALOR_TOTAL", Mascara(Moeda))},
        },
    .transporte = TransportadoraLowmoor({
        {50, 11, Nota("QUANTIDADE_VOLUMES")},
        {50, 20, Nota("ESPECIE_VOLUMES")},
        {50, 105, Nota("PESO_BRUTO", Mascara("###.000"))},
        {50, 138, Nota("PESO_LIQUIDO", Mascara("###.000"))},
    }),
};

} // namespace
} // namespace nota_saida

void ImprimeNotaAvulsaLowmoor(TComponent& AOwner, TRDprint& RDprint)
{
    nota_saida::Imprime(AOwner, RDprint, nota_saida::Lowmoor);
}
