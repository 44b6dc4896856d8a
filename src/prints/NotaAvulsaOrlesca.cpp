// The Orlesca edition's standalone invoices, on the reference form and on the newer one that adds the IPI columns.
// Every invoice of the run goes to the rural property chosen on the standalone-invoice screen, takes its number and is
// recorded before it prints, shows its first instalment only, and carries its running total over as many pages as its
// items and the ICMS groups' observations take.
#include "prints/NotaSaida.h"
#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaAvulsaOrlesca.sql.h"

#include "frame/Consultas.h"

namespace nota_saida {
namespace {

using sql = NotaAvulsaOrlesca_sql;

/// The number as plain digits; on the form, its last six.
QString TextoNumero(const Impressao& i)
{
    return QString::number(static_cast<qint64>(i.numero));
}

Valor NumeroCurto()
{
    return [](const Impressao& i) { return TextoNumero(i).right(6); };
}

QString PostoFiscal()
{
    return "CODIGO DO POSTO FISCAL: " + TextoEdicao("PostoFiscalNota");
}

Formato Direita(const QString& mask, int largura)
{
    return [mask, largura](const TField& f) { return AlinhaDireita(NumeroImpresso(mask, f.AsFloat()), largura); };
}

/// A rate as "12%"; a missing one in the mask given, which prints its "%" alone.
Formato Taxa(const QString& semTaxa, int largura)
{
    return [semTaxa, largura](const TField& f) {
        return AlinhaDireita(f.IsNull() ? NumeroImpresso(semTaxa, 0) : NumeroImpresso("0%", f.AsFloat()), largura);
    };
}

bool PrimeiraPagina(const Impressao& i)
{
    return i.pagina == 1;
}

/// "Titulo : " with the number and the first title's part after its hyphen, its due date and its value.
QString Parcela(const Impressao& i)
{
    auto titulos = CriaQuery(sql::Titulos, {{"SEQUENCIAL_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}});
    if (titulos.IsEmpty())
        return {};
    const QString numero = titulos["NUMERO_TITULO"].AsString();
    const qsizetype hifen = numero.indexOf('-');
    return "Titulo : " + TextoNumero(i) + "-" + (hifen < 0 ? numero : numero.mid(hifen + 1)) +
           "  VENC : " + titulos["DATA_VENCIMENTO"].AsString() + " Valor : " + titulos["VALOR"].AsString();
}

const Bloco Cabecalho = {
    {3, 130, NumeroCurto()},
    {3, 104, Texto("X")},
    {8, 24, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(25))},
    {8, 50, Nota("CODIGO_NATUREZA_OPERACAO")},
    {11, 24,
     [](const Impressao& i) {
         return i.N("CODIGO_CLIENTE").AsString() + "- " + i.N("RAZAO_SOCIAL_CLIENTE").AsString();
     }},
    {11, 101, Nota("CGC_CLIENTE")},
    {11, 126, Nota("DATA_EMISSAO")},
    {13, 24, Nota("ENDERECO_CLIENTE")},
    {13, 81, Nota("BAIRRO_CLIENTE")},
    {13, 109,
     Se(PrimeiraPagina, Nota("CEP_CLIENTE"),
        [](const Impressao& i) {
            const QString cep = i.N("CEP_CLIENTE").AsString();
            return cep.left(5) + "-" + cep.mid(5, 3);
        })},
    {13, 126, Nota("DATA_SAIDA", Primeiros(10))},
    {15, 24, Nota("CIDADE_CLIENTE")},
    {15, 75, Nota("FONE_CLIENTE")},
    {15, 92, Nota("UF_CLIENTE")},
    {15, 102, Nota("INSCRICAO_ESTADUAL_CLIENTE")},
    {15, 126, [](const Impressao& i) { return i.N("DATA_SAIDA").AsString().mid(10, 20); }},
    {16, 45, Se(PrimeiraPagina, Parcela)},
};

/// Where a form puts the columns of an item line from the tax situation on; 0 is a column it lacks.
struct Linha {
    int situacao, unidade, quantidade, unitario, total, icms, larguraIcms;
    QString semTaxa;
    int ipi, valorIpi;
};

const Linha Orlesca{89, 93, 95, 105, 120, 133, 5, "###%", 0, 0};
const Linha OrlescaNovo{80, 88, 88, 96, 111, 123, 3, "##%", 127, 129};

Bloco LinhaItem(const Linha& l)
{
    Bloco b = {
        {0, 24, Item("CODIGO_PRODUTO", [](const TField& f) { return AlinhaDireita(f.AsString(), 7); })},
        {0, l.situacao, Item("CODIGO_SITUACAO_TRIBUTARIA")},
        {0, l.unidade, Item("CODIGO_UNIDADE_MEDIDA")},
        {0, l.quantidade, Item("QUANTIDADE", Direita(",0.00", 10))},
        {0, l.unitario, Item("VALOR_UNITARIO", Direita("#,##0.00####", 12))},
        {0, l.total, Item("VALOR_TOTAL_PRODUTO", Direita(Moeda, 11))},
        {0, l.icms, Item("ALIQUOTA_ICMS", Taxa(l.semTaxa, l.larguraIcms))},
    };
    if (l.ipi) {
        b.push_back({0, l.ipi, Item("ALIQUOTA_IPI", Taxa("##%", 3))});
        b.push_back({0, l.valorIpi, Item("VALOR_IPI", Direita("###,##0.00", 9))});
    }
    return b;
}

/// An observation row's text, in compressed print: a line, or two of 55 and 100 characters.
void Observacao(Impressao& i, const QString& texto)
{
    ++i.linha; // a blank line
    const QStringList pedacos =
        texto.size() > 55 ? QStringList{texto.left(55), texto.mid(55, 100)} : QStringList{texto};
    for (const QString& pedaco : pedacos) {
        ++i.linhasPagina;
        i.VerificaPagina();
        i.ImpF(i.linha, 24, pedaco, comp17);
        ++i.linha;
    }
}

void Itens(Impressao& i, const Bloco& linha)
{
    TQuery& itens = i.origem.itens;
    // The invoice's lines as counted before it prints: a row each, two for a long observation.
    i.linhasNota = 0;
    for (itens.First(); !itens.Eof(); itens.Next())
        i.linhasNota += !i.I("OBSERVACAO").IsNull() && i.I("OBSERVACAO").AsString().size() > 55 ? 2 : 1;
    i.linha = 19;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++i.linhasPagina;
        if (i.I("ID_ITEM_SAIDA_PRODUTO").AsInteger() != 0) {
            i.Imprime(linha);
            i.acumulado += i.I("VALOR_TOTAL_PRODUTO").AsFloat();
            const QString descricao = TextoEmUmaLinha(RemoveCaracteresEspeciais(i.I("NOME_PRODUTO").AsString()));
            i.Imp(i.linha, 33, descricao.left(40));
            for (int k = 1; k < 5 && descricao.size() > 40 * k; ++k) {
                ++i.linha;
                ++i.linhasPagina;
                ++i.linhasNota;
                i.VerificaPagina();
                i.Imp(i.linha, 33, descricao.mid(40 * k, 40));
            }
        }
        if (i.I("OBSERVACAO").IsNull())
            ++i.linha;
        else
            Observacao(i, i.I("OBSERVACAO").AsString());
        i.VerificaPagina();
    }
}

void Corpo(Impressao& i)
{
    const QString corpo = TextoEmUmaLinha(i.N("OBSERVACOES_CORPO").AsString());
    for (int k = 0; k < 4; ++k)
        i.Imp(35 + k, 33, corpo.mid(80 * k, 80));
}

const Bloco Totais = {
    {41, 24, Nota("BASE_ICMS", Direita(Moeda, 15))},
    {41, 41, Nota("IMPOSTO_ICMS", Direita(Moeda, 15))},
    {41, 72, Nota("BASE_ICMS_SUBSTITUICAO", Direita(Moeda, 15))},
    {41, 102, Nota("IMPOSTO_ICMS_SUBSTITUICAO", Direita(Moeda, 15))},
    {41, 105, Nota("TOTAL_PRODUTOS", Direita(Moeda, 21))},
    {43, 24, Nota("FRETE", Direita(Moeda, 15))},
    {43, 52, Texto("0,00")},
    {43, 94, Nota("VALOR_IPI", Direita(Moeda, 12))},
    {43, 105, Nota("VALOR_TOTAL", Direita(Moeda, 21))},
};

const Bloco Transportadora = {
    {46, 24, Nota("RAZAO_SOCIAL_TRANSPORTADORA")},
    {46, 91, Nota("TIPO_FRETE")},
    {46, 95, Nota("PLACA_VEICULO")},
    {46, 109, Nota("UF_TRANSPORTADORA")},
    {46, 114, Nota("CGC_TRANSPORTADORA")},
    {48, 24, Nota("ENDERECO_TRANSPORTADORA")},
    {48, 81, Nota("CIDADE_TRANSPORTADORA")},
    {48, 114, Nota("INSCRICAO_ESTADUAL_TRANSP")},
    {50, 30, Nota("QUANTIDADE_VOLUMES")},
    {50, 46, Nota("ESPECIE_VOLUMES")},
    {50, 64, Texto("DIVERSAS")},
    {50, 102, Nota("PESO_BRUTO", Direita("#,##0.000", 9))},
    {50, 119, Nota("PESO_LIQUIDO", Direita("#,##0.000", 9))},
};

/// The fiscal post and the number at the foot, on every page.
const Bloco Pe = {
    {53, 78, [](const Impressao&) { return PostoFiscal(); }},
    {64, 124, NumeroCurto()},
};

Bloco Anulados()
{
    Bloco b;
    for (int coluna : {24, 52, 72, 94, 115})
        b.push_back({41, coluna, Texto("******")});
    for (int coluna : {24, 52, 94, 115})
        b.push_back({43, coluna, Texto("******")});
    const Bloco resto = {
        {46, 24, Texto("****************")},
        {46, 95, Texto("***")},
        {46, 114, Texto("********")},
        {48, 24, Texto("****************")},
        {48, 81, Texto("*******")},
        {48, 114, Texto("*********")},
        {50, 30, Texto("***")},
        {50, 46, Texto("*****")},
        {50, 64, Texto("DIVERSAS")},
        {50, 83, Texto("*******")},
        {50, 102, Texto("*******")},
        {50, 119, Texto("*******")},
    };
    b.insert(b.end(), resto.begin(), resto.end());
    return b;
}

/// The invoice statement's values: the chosen property's, when the screen names one that exists.
NamedValues Propriedade(TComponent& dono)
{
    const Variant id = TelaNotaAvulsa(dono, "a propriedade rural")->PropriedadeRural;
    auto p = CriaQuery(sql::Propriedade, {{"PROPRIEDADE", id}});
    const bool tem = !p.IsEmpty();
    auto valor = [&](const char* coluna) { return tem ? p[coluna].Value() : Variant(); };
    return {{"TEM_PROPRIEDADE", tem ? 1 : 0},
            {"P_ENDERECO", valor("ENDERECO")},
            {"P_BAIRRO", valor("BAIRRO")},
            {"P_INSCRICAO", valor("INSCRICAO_PRODUTOR")},
            {"P_CIDADE", valor("CIDADE")},
            {"P_CEP", valor("CEP")},
            {"P_UF", valor("UF")},
            {"P_CNPJ", valor("CNPJ")}};
}

Edicao EdicaoDe(const Linha& l)
{
    return {
        .geometria = {68, 80, Oito, S17cpp, std::nullopt},
        .trabalho = Trabalho::PorExecucao,
        .confirmacao = Confirmacao::Nenhuma,
        .sqlNotas = sql::Notas,
        .sqlItens = sql::Itens,
        .parametrosNotas = Propriedade,
        .numeracao = Numeracao::SequenciaPulaZero,
        .registro = Registro::Avulsa,
        .marcacao = {.numero = true, .uf = true, .soNumerada = true},
        .registraAntes = true,
        .continuacao = {.linhas = 14,
                        .reinicio = 18,
                        .colunaATransportar = 32,
                        .colunaDeTransporte = 32,
                        .anulados = Anulados(),
                        .rodapeFolha = Pe,
                        .trazNegativo = true},
        .cabecalho = Cabecalho,
        .itens = [linha = LinhaItem(l)](Impressao& i) { Itens(i, linha); },
        .observacoes = Corpo,
        .totais = Totais,
        .transporte = Transportadora,
        .rodape = [](Impressao& i) { i.Imprime(Pe); },
    };
}

} // namespace
} // namespace nota_saida

void ImprimeNotaAvulsaOrlesca(TComponent& AOwner, TRDprint& RDprint)
{
    static const nota_saida::Edicao edicao = nota_saida::EdicaoDe(nota_saida::Orlesca);
    nota_saida::Imprime(AOwner, RDprint, edicao);
}

void ImprimeNotaAvulsaOrlescaNovo(TComponent& AOwner, TRDprint& RDprint)
{
    static const nota_saida::Edicao edicao = nota_saida::EdicaoDe(nota_saida::OrlescaNovo);
    nota_saida::Imprime(AOwner, RDprint, edicao);
}
