// The Quelline edition's return invoices: a 66-line form of 140 columns in order of the entry notes' numbers, printed
// without asking, with the entry note's number, which the print does not record. A long return goes on over pages
// with its total carried and the closing boxes voided; a return not cancelled is then marked printed.
#include "prints/NotaDevolucao.h"
#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaDevolucao.sql.h"

namespace nota_saida::devolucao {
namespace {

using sql = NotaDevolucao_sql;

/// The lines that a page holds, one less after its carried line.
constexpr int LinhasPorPagina = 18;

QString Numero(const Impressao& i)
{
    return QString::number(static_cast<qint64>(i.numero)).right(6);
}

/// The customer's stored tax number cut into the CNPJ's groups for a legal person, the CPF's otherwise.
QString Documento(const Impressao& i)
{
    const QString n = i.N("CGC_ARMAZENADO").AsString();
    if (i.N("TIPO_PESSOA").AsString() == "J")
        return n.mid(0, 2) + "." + n.mid(2, 3) + "." + n.mid(5, 3) + "/" + n.mid(8, 4) + "-" + n.mid(12, 2);
    return n.mid(0, 3) + "." + n.mid(3, 3) + "." + n.mid(6, 3) + "-" + n.mid(9, 2);
}

/// The header of every page; a continued page writes the postal code with its hyphen and, in the time's place, the
/// time of the entry date.
Bloco Cabecalho(bool continuacao)
{
    Bloco b{
        {2, 109, Texto("X")},
        {3, 124, Numero},
        {7, 2, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(25))},
        {7, 47, Nota("CODIGO_NATUREZA_OPERACAO")},
        {10, 2, Nota("RAZAO_SOCIAL_PROPRIA")},
        {10, 90, Documento},
        {10, 125, Nota("DATA_EMISSAO")},
        {12, 2, Nota("ENDERECO_CLIENTE")},
        {12, 65, Nota("BAIRRO_CLIENTE")},
        {12, 125, Nota("DATA_ENTRADA", Primeiros(10))},
        {14, 2, Nota("CIDADE_CLIENTE")},
        {14, 84, Nota("UF_CLIENTE")},
        {14, 90, Nota("INSCRICAO_ESTADUAL_CLIENTE")},
    };
    if (continuacao) {
        b.push_back({12, 104, [](const Impressao& i) {
                         const QString cep = i.N("CEP_CLIENTE").AsString();
                         return cep.left(5) + "-" + cep.mid(5, 3);
                     }});
        b.push_back({14, 126, Nota("DATA_ENTRADA", [](const TField& f) { return f.AsString().mid(11, 8); })});
    } else {
        b.push_back({12, 104, Nota("CEP_CLIENTE")});
        b.push_back({14, 126, [](const Impressao&) { return FormatDateTime("hh:nn:ss", Now()); }});
    }
    return b;
}

void Transporta(Impressao& i)
{
    static const Bloco continuacao = Cabecalho(true);
    for (int linha : {42, 44})
        for (int coluna : {14, 40, 63, 93, 123})
            i.Imp(linha, coluna, "******");
    const std::tuple<int, int, int> anulados[] = {{47, 6, 16}, {47, 82, 3},  {47, 87, 8},  {47, 102, 3}, {47, 114, 8},
                                                  {49, 6, 16}, {49, 65, 16}, {49, 102, 3}, {49, 114, 9}, {51, 6, 3},
                                                  {51, 28, 5}, {51, 103, 7}, {51, 127, 7}};
    for (const auto& [linha, coluna, asteriscos] : anulados)
        i.Imp(linha, coluna, QString(asteriscos, '*'));
    i.Imp(63, 124, Numero(i));
    i.rd.Novapagina();
    ++i.pagina;
    i.Imprime(continuacao);
    i.linha = 20;
    i.linhasPagina = 0;
}

void Itens(Impressao& i)
{
    static const Bloco produto{
        {0, 1, Item("CODIGO_PRODUTO", [](const TField& f) { return AlinhaDireita(f.AsString(), 8); })},
        {0, 10, Item("DESCRICAO_PRODUTO", Primeiros(50))},
        {0, 62, Item("CODIGO_CLASSIFICACAO")},
        {0, 67, Item("CODIGO_SITUACAO_TRIBUTARIA")},
        {0, 74, Item("CODIGO_UNIDADE_MEDIDA")},
        {0, 84,
         Item("QUANTIDADE",
              [](const TField& f) { return AlinhaDireita(NumeroImpresso("##0.000#", f.AsFloat()), 10); })},
        {0, 95, Item("VALOR_UNITARIO", MascaraDireita(Moeda, 10))},
        {0, 115, Item("VALOR_TOTAL_PRODUTO", MascaraDireita(Moeda, 11))},
        {0, 132,
         Item("ALIQUOTA_ICMS",
              [](const TField& f) {
                  return AlinhaDireita(NumeroImpresso(f.IsNull() ? "###%" : "0%", f.AsFloat()), 5);
              })},
    };
    TQuery& itens = i.origem.itens;
    // The return's printed lines, observations included, decide whether its pages break, and every full page breaks:
    // counted from its rows alone, a return whose observations take lines of their own would run on over the totals.
    int linhasDevolucao = 0;
    for (itens.First(); !itens.Eof(); itens.Next())
        linhasDevolucao += i.I("OBSERVACAO").IsNull() ? 1 : 2;
    i.linha = 20;
    i.linhasPagina = 0;
    i.acumulado = 0;
    i.pendente = false;
    int transportada = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++i.linha;
        if (i.pendente && i.acumulado != 0) {
            i.Imp(i.linha, 10, "DE TRANSPORTE .....  " + NumeroImpresso("###,###,##0.00", i.acumulado));
            transportada = 1;
            i.pendente = false;
            ++i.linha;
        }
        ++i.linhasPagina;
        i.Imprime(produto);
        if (!i.I("OBSERVACAO").IsNull()) {
            ++i.linhasPagina;
            ++i.linha;
            i.Imp(i.linha, 15, TextoEmUmaLinha(i.I("OBSERVACAO").AsString()).left(80));
        }
        i.acumulado += i.I("VALOR_TOTAL_PRODUTO").AsFloat();
        if (i.linhasPagina > LinhasPorPagina - 1 - transportada && linhasDevolucao > LinhasPorPagina - 1) {
            i.pendente = true;
            ++i.linha;
            i.Imp(i.linha, 28, "A TRANSPORTAR....    " + NumeroImpresso("##,###,##0.00", i.acumulado));
            Transporta(i);
        }
    }
}

void Fim(Impressao& i)
{
    const QString observacao = TextoEmUmaLinha(i.N("OBSERVACAO").AsString());
    for (int k = 0; k < 3; ++k)
        if (!observacao.mid(k * 80, 80).isEmpty())
            i.Imp(36 + k, 30, observacao.mid(k * 80, 80));
    i.Imp(51, 4,
          SelectValue(sql::VolumesReferenciadas, {{"ID_DEVOLUCAO_CLIENTE", i.N("ID_DEVOLUCAO_CLIENTE").Value()}})
              .AsString());
    ImprimeReferenciadas(i, 53, 57, 23);
    i.Imp(62, 124, Numero(i));
}

/// A return whose entry note is not cancelled is set printed; its number and the sequence stay as they were.
void Marca(Impressao& i)
{
    if (i.N("SITUACAO").AsString() != "C")
        ExecSQL(sql::MarcaStatus, {{"ID_DEVOLUCAO_CLIENTE", i.N("ID_DEVOLUCAO_CLIENTE").Value()}});
}

Valor Direita(const QString& coluna, int largura)
{
    return Nota(coluna, MascaraDireita(Moeda, largura));
}

const Edicao& Quelline()
{
    static const Edicao edicao = [] {
        const Formato peso = [](const TField& f) { return AlinhaDireita(NumeroImpresso("#,##0.000", f.AsFloat()), 9); };
        Edicao e = Devolucoes(
            {
                .geometria = {66, 140, Seis, S12cpp},
                .trabalho = Trabalho::PorExecucao,
                .confirmacao = Confirmacao::Nenhuma,
                .sqlNotas = sql::DevolucoesQuelline,
                .sqlItens = QString(sql::ProdutosPorQuantidade) + "\n ORDER BY PRODUTO.CODIGO_PRODUTO",
                .numeracao = Numeracao::Armazenada,
                .cabecalho = Cabecalho(false),
                .itens = Itens,
                .totais = {{42, 10, Direita("BASE_ICMS", 15)},
                           {42, 35, Direita("IMPOSTO_ICMS", 15)},
                           {42, 72, Texto("0,00")},
                           {42, 99, Texto("0,00")},
                           {42, 114, Direita("TOTAL_PRODUTOS", 21)},
                           {44, 10, Direita("FRETE", 15)},
                           {44, 72, Texto("0,00")},
                           {44, 91, Direita("VALOR_TOTAL_IPI", 15)},
                           {44, 114, Direita("VALOR_TOTAL", 21)}},
                .transporte = {{47, 2, Nota("RAZAO_SOCIAL_TRANSPORTADORA")},
                               {47, 81, Nota("TIPO_FRETE")},
                               {47, 85, Nota("PLACA_VEICULO")},
                               {47, 107, Nota("CGC_TRANSPORTADORA")},
                               {49, 2, Nota("ENDERECO_TRANSPORTADORA")},
                               {49, 64, Nota("CIDADE_TRANSPORTADORA")},
                               {49, 101, Nota("UF_TRANSPORTADORA")},
                               {49, 107, Nota("INSCRICAO_ESTADUAL_TRANSP")},
                               {51, 21, Nota("ESPECIE_VOLUMES")},
                               {51, 103, Nota("PESO_BRUTO", peso)},
                               {51, 126, Nota("PESO_LIQUIDO", peso)}},
                .rodape = Fim,
            },
            Situacao::DaNotaEntrada);
        // The print records no number: the marking is the status alone, which, like every recording, waits for a
        // job shown for want of a printer to leave its window.
        e.registro = Registro::Proprio;
        e.registra = Marca;
        return e;
    }();
    return edicao;
}

} // namespace
} // namespace nota_saida::devolucao

void ImprimeNotaDevolucaoQuelline(TComponent& AOwner, TRDprint& RDprint)
{
    nota_saida::Imprime(AOwner, RDprint, nota_saida::devolucao::Quelline());
}
