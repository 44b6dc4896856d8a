// The Quellin edition's standalone invoices on its continuous form: printed at once, without a dialog, numbered by
// the stored number on a controlled form and by a running number of the run otherwise, with the ICMS-group
// observations among the items and 14 item rows a form that carry their total over.
#include "prints/NotaSaida.h"
#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaAvulsaQuellin.sql.h"

#include "frame/Consultas.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"

namespace nota_saida::avulsa {
namespace {

using sql = NotaAvulsaQuellin_sql;

/// The number as the form prints it: its shortest text, the last six digits of a longer one.
QString Numero(double numero)
{
    const QString texto = QString::number(static_cast<qint64>(numero));
    return texto.size() > 6 ? texto.right(6) : texto;
}

Valor NumeroQuellin()
{
    return [](const Impressao& i) { return Numero(i.numero); };
}

Formato Direita(const QString& mask, int largura)
{
    return [mask, largura](const TField& f) { return AlinhaDireita(NumeroImpresso(mask, f.AsFloat()), largura); };
}

/// The header; the nature of operation has 25 characters on a document's first form and 30 on the others.
const Bloco Cabecalho = {
    {2, 90, Texto("X")},
    {3, 124, NumeroQuellin()},
    {7, 2,
     [](const Impressao& i) { return i.N("DESCRICAO_NATUREZA_OPERACAO").AsString().left(i.pagina == 1 ? 25 : 30); }},
    {7, 47, Nota("CODIGO_NATUREZA_OPERACAO")},
    {10, 2, Nota("RAZAO_SOCIAL_CLIENTE")},
    {10, 90, DocumentoEmGrupos(false)},
    {10, 125, Nota("DATA_EMISSAO")},
    {12, 2, Nota("ENDERECO_CLIENTE")},
    {12, 65, Nota("BAIRRO_CLIENTE")},
    {12, 104, Nota("CEP_CLIENTE")},
    {12, 125, Nota("DATA_SAIDA", Primeiros(10))},
    {14, 2, Nota("CIDADE_CLIENTE")},
    {14, 84, Nota("UF_CLIENTE")},
    {14, 90, Nota("INSCRICAO_ESTADUAL_CLIENTE")},
    {14, 126, [](const Impressao&) { return FormatDateTime("hh:nn:ss", Now()); }},
};

void Parcelas(Impressao& i)
{
    auto parcelas = CriaQuery(sql::Parcelas, {{"SEQUENCIAL_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}});
    int k = 0;
    for (TDataSet& p : parcelas) {
        const int linha = 17 + k / 2;
        const bool esquerda = k % 2 == 0;
        i.Imp(linha, esquerda ? 2 : 70, p["NUMERO_TITULO"].AsString());
        i.Imp(linha, esquerda ? 24 : 89, p["VENCIMENTO"].AsString());
        i.Imp(linha, esquerda ? 44 : 108, AlinhaDireita(NumeroImpresso(Moeda, p["VALOR_PARCELA"].AsFloat()), 21));
        ++k;
    }
}

const Bloco Produto = {
    {0, 1, Item("CODIGO_PRODUTO", [](const TField& f) { return AlinhaDireita(f.AsString(), 8); })},
    {0, 62, Item("CODIGO_CLASSIFICACAO")},
    {0, 67, Item("CODIGO_SITUACAO_TRIBUTARIA")},
    {0, 74, Item("CODIGO_UNIDADE_MEDIDA")},
    {0, 84, Item("QUANTIDADE", Direita(",0.00", 6))},
    {0, 95, Item("VALOR_UNITARIO", Direita("#,##0.00####", 12))},
    {0, 115, Item("VALOR_TOTAL_PRODUTO", Direita(Moeda, 14))},
    // Both are masks: an item without a rate prints the bare "%".
    {0, 132,
     Item("ALIQUOTA_ICMS",
          [](const TField& f) { return AlinhaDireita(NumeroImpresso(f.IsNull() ? "##%" : "0%", f.AsFloat()), 5); })},
};

/// A further line of the item area that is about to print: it counts on the form, and the form changes when full.
void Conta(Impressao& i)
{
    ++i.linhasPagina;
    i.VerificaPagina();
}

void Itens(Impressao& i)
{
    TQuery& itens = i.origem.itens;
    i.linhasNota = 0;
    for (itens.First(); !itens.Eof(); itens.Next())
        i.linhasNota += i.I("OBSERVACAO").AsString().size() > 55 ? 2 : 1;
    i.linha = 21;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++i.linhasPagina;
        if (i.I("ID_ITEM_SAIDA_PRODUTO").AsFloat() != 0) {
            i.Imprime(Produto);
            i.acumulado += i.I("VALOR_TOTAL_PRODUTO").AsFloat();
            const QString nome = TextoEmUmaLinha(RemoveCaracteresEspeciais(i.I("NOME_PRODUTO").AsString()));
            i.Imp(i.linha, 10, nome.left(50));
            for (int k = 1; k < 4 && nome.size() > 50 * k; ++k) {
                ++i.linha;
                ++i.linhasNota;
                Conta(i);
                i.Imp(i.linha, 10, nome.mid(50 * k, 50));
            }
        }
        ++i.linha;
        const QString observacao = i.I("OBSERVACAO").AsString();
        if (!i.I("OBSERVACAO").IsNull()) {
            // One empty line stands above the text.
            for (auto [de, ate] : {std::pair{1, 55}, {56, 155}}) {
                if (de > 1 && observacao.size() <= 55)
                    break;
                Conta(i);
                i.ImpF(i.linha, 7, observacao.mid(de - 1, ate - de + 1), comp17);
                ++i.linha;
            }
        }
        i.VerificaPagina();
    }
}

void Corpo(Impressao& i)
{
    const QString texto = TextoEmUmaLinha(i.N("OBSERVACOES_CORPO").AsString());
    for (int k = 0; k < 4 && texto.size() > 90 * k; ++k)
        i.Imp(36 + k, 7, texto.mid(90 * k, 90));
}

const Bloco Totais = {
    {42, 10, Nota("BASE_ICMS", Direita(Moeda, 15))},
    {42, 35, Nota("IMPOSTO_ICMS", Direita(Moeda, 15))},
    {42, 72, Texto("0,00")},
    {42, 99, Texto("0,00")},
    {42, 114, Nota("TOTAL_PRODUTOS", Direita(Moeda, 21))},
    {44, 10, Nota("FRETE", Direita(Moeda, 15))},
    {44, 72, Texto("0,00")},
    {44, 91, Nota("VALOR_IPI", Direita(Moeda, 12))},
    {44, 114, Nota("VALOR_TOTAL", Direita(Moeda, 21))},
    {47, 2, Nota("RAZAO_SOCIAL_TRANSPORTADORA")},
    {47, 81, Nota("TIPO_FRETE")},
    {47, 85, Nota("PLACA_VEICULO")},
    {47, 107, Nota("CGC_TRANSPORTADORA")},
    {49, 2, Nota("ENDERECO_TRANSPORTADORA")},
    {49, 64, Nota("CIDADE_TRANSPORTADORA")},
    {49, 101, Nota("UF_TRANSPORTADORA")},
    {49, 107, Nota("INSCRICAO_ESTADUAL_TRANSP")},
    {51, 4, Nota("QUANTIDADE_VOLUMES")},
    {51, 21, Nota("ESPECIE_VOLUMES")},
    {51, 103, Nota("PESO_BRUTO", Direita("#,##0.000", 9))},
    {51, 126, Nota("PESO_LIQUIDO", Direita("#,##0.000", 9))},
    {63, 124, NumeroQuellin()},
};

Bloco Anulados()
{
    Bloco b;
    for (int linha : {42, 44})
        for (int coluna : {14, 40, 63, 93, 123})
            b.push_back({linha, coluna, Texto("******")});
    const std::vector<std::tuple<int, int, int>> resto = {
        {47, 6, 16},  {47, 82, 3},  {47, 87, 8}, {47, 102, 3}, {47, 114, 8}, {49, 6, 16},  {49, 65, 16},
        {49, 102, 3}, {49, 114, 9}, {51, 6, 3},  {51, 28, 5},  {51, 103, 7}, {51, 127, 7},
    };
    for (auto [linha, coluna, n] : resto)
        b.push_back({linha, coluna, Texto(QString(n, '*'))});
    b.push_back({63, 124, NumeroQuellin()});
    return b;
}

bool Controlado()
{
    return LeConfiguracao("CONTROLA_FORMULARIO").AsInteger() == 1;
}

const Edicao Base{
    .geometria = {66, 140, Seis, S17cpp, std::nullopt},
    .trabalho = Trabalho::PorExecucao,
    .confirmacao = Confirmacao::Nenhuma,
    .leitura = Leitura::ComTrabalhoAberto,
    .sqlNotas = sql::Notas,
    .sqlItens = sql::Itens,
    .numeracao = Numeracao::Propria,
    .registro = Registro::Proprio,
    .continuacao = {.linhas = 14, .reinicio = 20, .anulados = Anulados()},
    .cabecalho = Cabecalho,
    .parcelas = Parcelas,
    .itens = Itens,
    .observacoes = Corpo,
    .totais = Totais,
};

} // namespace
} // namespace nota_saida::avulsa

void ImprimeNotaAvulsaQuellin(TComponent& AOwner, TRDprint& RDprint)
{
    using namespace nota_saida;
    // On a form that is not controlled the run numbers its documents itself, from the first one's stored number on.
    std::optional<double> corrente;
    Edicao edicao = avulsa::Base;
    edicao.numeroProprio = [&corrente](const Impressao& i) {
        if (avulsa::Controlado())
            return i.N("NOTA_SAIDA").AsFloat();
        if (!corrente)
            corrente = i.N("NOTA_SAIDA").AsFloat();
        return *corrente;
    };
    edicao.registra = [&corrente](Impressao& i) {
        const bool controlado = avulsa::Controlado();
        ExecSQL(avulsa::sql::Marca,
                {{"SERIE_U", controlado ? 0 : 1}, {"SEQUENCIAL_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}});
        if (!controlado && corrente)
            *corrente += 1;
    };
    Imprime(AOwner, RDprint, edicao);
}
