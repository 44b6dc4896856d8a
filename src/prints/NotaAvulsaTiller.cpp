// The standalone invoices of Tiller's main and northern plants and of Halvern: one form family that asks the host's
// print dialog first, numbers at print when the form is not controlled, and carries the running item total over as
// many pages as the items take. The three differ in the table below.
#include "prints/NotaSaida.h"
#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaAvulsaTiller.sql.h"

#include "frame/Consultas.h"
#include "frame/U_TALVO.h"

using sql = NotaAvulsaTiller_sql;

namespace nota_saida {
namespace {

// A spot on the form where one field starts. A form that leaves a field out may hold {0, 0} for
// it, as Halvern does for horario, as long as the flag that governs the field keeps it from being
// read.
struct Posicao {
    int linha;
    int coluna;
};

/// What the three forms do apart.
struct Forma {
    // Page width handed to the geometry: 96 for Tiller, 166 for the other two. The height of 66
    // lines is the same for all and stands in EdicaoDe.
    int colunas;
    // Goes into the continuation settings. Itens does not compare against it itself and leaves the
    // moves between lines to LinhaSeguinte and Avanca.
    int itensPorPagina;
    // Line of the first item on the first sheet, set once by Itens before its loop.
    int primeiroItem;
    // Continuation counterpart of primeiroItem, one less than it in all three tables; move the two
    // together.
    int reinicio;
    /// The mark, the header, the totals and the carrier in the normal face, the items condensed; else all plain.
    bool comFontes;
    /// A drawn number ending in six zeros is skipped, and a number longer than six digits prints its last six.
    bool seisDigitos;
    // Passed unchanged to NotasAvulsas, so it affects the query of the invoices and not where
    // anything prints.
    bool enderecoDaPropriedade;
    // True prints code, dash and description in one field; false prints only the first 28
    // characters of the description. The code also has its own field at codigoNatureza either way.
    bool naturezaComCodigo;
    // Itens aligns the result to the right in 6 characters.
    QString mascaraPeso;
    int cidadeTransportadora; ///< characters of the carrier's city; 0: whole
    // When false, Cabecalho adds no time field and horario is not read.
    bool hora;
    Posicao marca, numero, natureza, codigoNatureza, cliente, documento, emissao, endereco, bairro, cep, saida, horario,
        cidade, fone, uf, inscricao;
    // Only these item columns vary; those of the code, the description, the unit value, the total
    // and the ICMS rate are fixed in Itens.
    int colunaSituacao, colunaUnidade, colunaQuantidade, colunaPeso;
    // First of up to four lines, so 34 means 34 to 37; linhaTotais has to stay below them.
    int observacao;
    // Both lines of totals use the same five columns, so a change here moves two fields.
    std::array<int, 5> totais; ///< the columns of the two lines of totals
    int linhaTotais;           ///< the second is two below
    int linhaTransportadora;   ///< name, payer, plate, document; the address line two below, the volumes four
    // In the order name, payer, plate, document.
    std::array<int, 4> colunasTransportadora;
    std::array<int, 4> colunasEndereco; ///< address, city, state, state registration
    // Start of up to four lines: 53 reaches 56, which must stay above rodape.
    Posicao adicionais;
    // Where the invoice number is repeated at the foot, on the sheets that continue as well as on
    // the last.
    Posicao rodape;
};

// The only form that mixes faces, shortens long numbers and limits the carrier's city.
const Forma Tiller{
    .colunas = 96,
    .itensPorPagina = 14,
    .primeiroItem = 19,
    .reinicio = 18,
    .comFontes = true,
    .seisDigitos = true,
    .enderecoDaPropriedade = true,
    .naturezaComCodigo = true,
    .mascaraPeso = "#####.00",
    .cidadeTransportadora = 18,
    .hora = true,
    .marca = {3, 60},
    .numero = {3, 86},
    .natureza = {8, 2},
    .codigoNatureza = {8, 30},
    .cliente = {11, 2},
    .documento = {11, 62},
    .emissao = {11, 85},
    .endereco = {13, 2},
    .bairro = {13, 53},
    .cep = {13, 73},
    .saida = {13, 85},
    .horario = {14, 86},
    .cidade = {15, 2},
    .fone = {15, 38},
    .uf = {15, 57},
    .inscricao = {15, 62},
    .colunaSituacao = 51,
    .colunaUnidade = 55,
    .colunaQuantidade = 57,
    .colunaPeso = 65,
    .observacao = 34,
    .totais = {8, 24, 50, 70, 82},
    .linhaTotais = 41,
    .linhaTransportadora = 46,
    .colunasTransportadora = {2, 56, 59, 75},
    .colunasEndereco = {2, 48, 71, 75},
    .adicionais = {53, 1},
    .rodape = {61, 86},
};

// Prints in plain type throughout and takes fewer items a page, as its first item starts lower.
const Forma TillerNorte{
    .colunas = 166,
    .itensPorPagina = 11,
    .primeiroItem = 22,
    .reinicio = 21,
    .comFontes = false,
    .seisDigitos = false,
    .enderecoDaPropriedade = true,
    .naturezaComCodigo = false,
    .mascaraPeso = "#####.00",
    .cidadeTransportadora = 0,
    .hora = true,
    .marca = {2, 61},
    .numero = {2, 88},
    .natureza = {7, 2},
    .codigoNatureza = {7, 31},
    .cliente = {10, 2},
    .documento = {10, 62},
    .emissao = {10, 86},
    .endereco = {12, 2},
    .bairro = {12, 53},
    .cep = {12, 73},
    .saida = {12, 86},
    .horario = {14, 86},
    .cidade = {14, 2},
    .fone = {14, 37},
    .uf = {14, 57},
    .inscricao = {14, 62},
    .colunaSituacao = 51,
    .colunaUnidade = 55,
    .colunaQuantidade = 57,
    .colunaPeso = 65,
    .observacao = 34,
    .totais = {14, 30, 55, 70, 82},
    .linhaTotais = 40,
    .linhaTransportadora = 45,
    .colunasTransportadora = {4, 57, 59, 75},
    .colunasEndereco = {4, 48, 70, 75},
    .adicionais = {53, 2},
    .rodape = {61, 86},
};

// The one form without the time of departure and with a single decimal in the weight.
const Forma Halvern{
    .colunas = 166,
    .itensPorPagina = 14,
    .primeiroItem = 20,
    .reinicio = 19,
    .comFontes = false,
    .seisDigitos = false,
    .enderecoDaPropriedade = false,
    .naturezaComCodigo = false,
    .mascaraPeso = "#####.0",
    .cidadeTransportadora = 0,
    .hora = false,
    .marca = {4, 60},
    .numero = {4, 86},
    .natureza = {9, 2},
    .codigoNatureza = {9, 30},
    .cliente = {12, 2},
    .documento = {12, 62},
    .emissao = {12, 86},
    .endereco = {14, 2},
    .bairro = {14, 52},
    .cep = {14, 73},
    .saida = {14, 86},
    .horario = {0, 0},
    .cidade = {16, 2},
    .fone = {16, 37},
    .uf = {16, 56},
    .inscricao = {16, 62},
    .colunaSituacao = 50,
    .colunaUnidade = 54,
    .colunaQuantidade = 56,
    .colunaPeso = 64,
    .observacao = 33,
    .totais = {8, 24, 50, 70, 82},
    .linhaTotais = 42,
    .linhaTransportadora = 47,
    .colunasTransportadora = {4, 55, 59, 75},
    .colunasEndereco = {4, 48, 70, 75},
    .adicionais = {54, 1},
    .rodape = {63, 86},
};

// The cast drops any fraction before the digits are counted: 999999 gives false, 1000000 gives
// true.
bool NumeroLongo(const Impressao& i)
{
    return QString::number(static_cast<qint64>(i.numero)).size() > 6;
}

/// The number where the form prints it: the six-digit text in the face of the header, or, on the main plant's form,
/// the last six digits of a longer number in plain type.
Bloco Numero(const Forma& f, Posicao onde, TFonte normal)
{
    // Without the six-digit rule one unconditional field is enough.
    if (!f.seisDigitos)
        return {{onde.linha, onde.coluna, NumeroNota(), normal}};
    // Two fields share one position under opposite conditions, so exactly one of them prints for a
    // given number. Keep the conditions complementary, or the numbers would overprint or vanish.
    return {{onde.linha, onde.coluna, Se([](const Impressao& i) { return !NumeroLongo(i); }, NumeroNota()), normal},
            {onde.linha, onde.coluna, Se(NumeroLongo, [](const Impressao& i) {
                 // 1234567 prints as 234567, and 1000005 keeps its zeros as 000005.
                 return QString::number(static_cast<qint64>(i.numero)).right(6);
             })}};
}

// The database does the formatting, by person type and state. Cabecalho stores this function and
// not its result, so the query runs when the field is printed, with the values of the invoice at
// hand.
QString Inscricao(const Impressao& i)
{
    return SelectValue(sql::FormataInscricao, {{"INSCRICAO", i.N("INSCRICAO_ESTADUAL_CLIENTE").AsString()},
                                               {"TIPO_PESSOA", i.N("TIPO_PESSOA").AsString()},
                                               {"UF", i.N("UF_CLIENTE").AsString()}})
        .AsString();
}

// Builds the header once per form; the values in it are functions that read the invoice only at
// print.
Bloco Cabecalho(const Forma& f)
{
    // An empty TFonte stands for the plain type. The trailing underscore matters: a local called
    // normal would hide the face of that name inside its own initializer.
    const TFonte normal_ = f.comFontes ? TFonte(normal) : TFonte();
    Bloco b = {{f.marca.linha, f.marca.coluna, Texto("XX"), normal_}};
    for (Campo& campo : Numero(f, f.numero, normal_))
        b.push_back(campo);
    // Code, dash and description are cut together to 25 characters, and further to what the normal face (ten an
    // inch, on a page of twelve) fits before the code: printed over it, neither could be read.
    const int cabe = (f.codigoNatureza.coluna - f.natureza.coluna) * S12cpp / S10cpp;
    // The limit is captured by value because the lambda runs long after this call has returned.
    Valor natureza = f.naturezaComCodigo ? Valor([cabe](const Impressao& i) {
        return (i.N("CODIGO_NATUREZA_OPERACAO").AsString() + "-" + i.N("DESCRICAO_NATUREZA_OPERACAO").AsString())
            .left(std::min(25, cabe));
    })
                                         : Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(28));
    Bloco cabecalho = {
        {f.natureza.linha, f.natureza.coluna, natureza, normal_},
        {f.codigoNatureza.linha, f.codigoNatureza.coluna, Nota("CODIGO_NATUREZA_OPERACAO"), normal_},
        {f.cliente.linha, f.cliente.coluna, Nota("NOME_CLIENTE"), normal_},
        {f.documento.linha, f.documento.coluna, DocumentoEmGrupos(false), normal_},
        {f.emissao.linha, f.emissao.coluna, Nota("DATA_EMISSAO"), normal_},
        {f.endereco.linha, f.endereco.coluna, Nota("ENDERECO_CLIENTE"), normal_},
        {f.bairro.linha, f.bairro.coluna, Nota("BAIRRO_CLIENTE"), normal_},
        {f.cep.linha, f.cep.coluna, Nota("CEP_CLIENTE"), normal_},
        {f.saida.linha, f.saida.coluna, Nota("DATA_SAIDA"), normal_},
        {f.cidade.linha, f.cidade.coluna, Nota("CIDADE_CLIENTE"), normal_},
        {f.fone.linha, f.fone.coluna, Nota("FONE_CLIENTE"), normal_},
        {f.uf.linha, f.uf.coluna, Nota("UF_CLIENTE"), normal_},
        {f.inscricao.linha, f.inscricao.coluna, Inscricao, normal_},
    };
    b.insert(b.end(), cabecalho.begin(), cabecalho.end());
    // The time is the server's at the moment of printing, not one stored with the invoice. Seconds
    // are cut and not rounded: 14:07:59 prints 14:07. The field names no face, so it is plain on
    // every form.
    if (f.hora)
        b.push_back({f.horario.linha, f.horario.coluna,
                     [](const Impressao&) { return FormatDateTime("hh:nn:ss", DataHoraServidor()).left(5); }});
    return b;
}

// Builds either the real totals or the asterisks that void them on a sheet that continues. Both
// come from the same positions, so the asterisks fall exactly on the boxes they cancel.
Bloco Totais(const Forma& f, bool anulados)
{
    // Asterisks print plain even on the form that uses faces.
    const TFonte normal_ = f.comFontes && !anulados ? TFonte(normal) : TFonte();
    // An empty column name means a box the form has but the invoice gives no value for: it prints
    // 0,00, or asterisks when voided.
    auto valor = [&](const QString& coluna) {
        return anulados ? Texto("******") : (coluna.isEmpty() ? Texto("0,00") : Nota(coluna, Mascara(Moeda)));
    };
    // With linhaTotais 41 the two lines are 41 and 43.
    const int l1 = f.linhaTotais;
    const int l2 = f.linhaTotais + 2;
    const auto& c = f.totais;
    return {
        {l1, c[0], valor("BASE_ICMS"), normal_},
        {l1, c[1], valor("IMPOSTO_ICMS"), normal_},
        {l1, c[2], valor(""), normal_},
        {l1, c[3], valor(""), normal_},
        {l1, c[4], valor("TOTAL_PRODUTOS"), normal_},
        {l2, c[0], valor("FRETE"), normal_},
        {l2, c[1], valor(""), normal_},
        {l2, c[2], valor("DESPESAS_ACESSORIAS"), normal_},
        {l2, c[3], valor("VALOR_TOTAL_IPI"), normal_},
        {l2, c[4], valor("VALOR_TOTAL"), normal_},
    };
}

// Like Totais, gives the carrier's data or their asterisks at the same positions.
Bloco Transportadora(const Forma& f, bool anulados)
{
    const TFonte normal_ = f.comFontes && !anulados ? TFonte(normal) : TFonte();
    // The asterisks are given field by field, as the boxes differ in width.
    auto v = [&](Valor valor, const char* asteriscos) { return anulados ? Texto(asteriscos) : valor; };
    const int l = f.linhaTransportadora;
    const auto& t = f.colunasTransportadora;
    const auto& e = f.colunasEndereco;
    // Tiller's 18 characters in the normal face, ten an inch, take 21.6 columns of twelve an inch:
    // from column 48 they end before the state at 71.
    Formato cidade = f.cidadeTransportadora > 0 ? Primeiros(f.cidadeTransportadora) : ComoTexto();
    // The line of volumes and weights, four below the first, has fixed columns shared by the three
    // forms.
    return {
        {l, t[0], v(Nota("RAZAO_SOCIAL_TRANSPORTADORA"), "****************"), normal_},
        {l, t[1], v(Nota("TIPO_FRETE"), "**"), normal_},
        {l, t[2], v(Nota("PLACA_VEICULO"), "********"), normal_},
        {l, t[3], v(Nota("CGC_TRANSPORTADORA"), "********"), normal_},
        {l + 2, e[0], v(Nota("ENDERECO_TRANSPORTADORA"), "****************"), normal_},
        {l + 2, e[1], v(Nota("CIDADE_TRANSPORTADORA", cidade), "****************"), normal_},
        {l + 2, e[2], v(Nota("UF_TRANSPORTADORA"), "***"), normal_},
        {l + 2, e[3], v(Nota("INSCRICAO_ESTADUAL_TRANSP"), "*********"), normal_},
        {l + 4, 10, v(Nota("QUANTIDADE_VOLUMES"), "***"), normal_},
        {l + 4, 20, v(Nota("ESPECIE_VOLUMES"), "*****"), normal_},
        {l + 4, 67, v(Nota("PESO_BRUTO", Mascara("###.000")), "*******"), normal_},
        {l + 4, 84, v(Nota("PESO_LIQUIDO", Mascara("###.000")), "*******"), normal_},
    };
}

// One block of all the boxes to cancel, for the continuation settings in EdicaoDe.
Bloco Anulados(const Forma& f)
{
    Bloco b = Totais(f, true);
    Bloco t = Transportadora(f, true);
    b.insert(b.end(), t.begin(), t.end());
    return b;
}

/// The text's pieces of `largura`, at most `pedacos` of them, from the first character.
QStringList Pedacos(const QString& texto, int largura, int pedacos)
{
    // Cuts by count, not at word ends. A text of 85 in widths of 40 gives pieces of 40, 40 and 5;
    // one of exactly 80 gives two and no empty third; an empty text gives an empty list. What
    // exceeds the last allowed piece is dropped.
    QStringList lista;
    for (int k = 0; k < pedacos && k * largura < texto.size(); ++k)
        lista << texto.mid(k * largura, largura);
    return lista;
}

// Prints each item's figures with its description beside and below them, adding up the total as it
// goes. The items query must already be open.
void Itens(Impressao& i, const Forma& f)
{
    const TFonte comp = f.comFontes ? TFonte(comp12) : TFonte();
    const Bloco linha = {
        {0, 1,
         Se([](const Impressao& i) { return !i.I("CODIGO_PRODUTO").IsNull(); },
            Item("CODIGO_PRODUTO", MascaraDireita("#####", 5))),
         comp},
        {0, f.colunaSituacao, Item("CODIGO_SITUACAO_TRIBUTARIA"), comp},
        {0, f.colunaUnidade, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3)), comp},
        {0, f.colunaQuantidade, Item("QUANTIDADE", MascaraDireita("00#.###", 7)), comp},
        {0, f.colunaPeso, Item("PESO", MascaraDireita(f.mascaraPeso, 6)), comp},
        {0, 72, Item("VALOR_UNITARIO", MascaraDireita("###,##0.00", 8)), comp},
        {0, 83, Item("VALOR_TOTAL", MascaraDireita(Moeda, 10)), comp},
        {0, 94, Item("ICMS", Mascara("#0")), comp},
    };
    TQuery& itens = i.origem.itens;
    // Counts items and not printed lines: one whose description takes three lines counts once.
    i.linhasNota = itens.RecordCount();
    i.linha = f.primeiroItem;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++i.linhasPagina;
        i.Imprime(linha);
        // Added before the description's further lines, so that if these run onto another sheet
        // the total carried over already includes this item, whose value is printed above.
        i.acumulado += i.I("VALOR_TOTAL").AsFloat();
        // Cleaned and joined into one line before it is cut, so the widths below count the
        // characters that really print.
        const QString descricao = TextoEmUmaLinha(RemoveCaracteresEspeciais(i.I("DESCRICAO").AsString()));
        // At most 200 characters of a description print.
        const QStringList pedacos = Pedacos(descricao, 40, 5);
        for (qsizetype k = 0; k < pedacos.size(); ++k) {
            // The first piece shares the line of the figures; only later ones need a new line.
            if (k > 0)
                i.LinhaSeguinte();
            // The line is read from i each time, since LinhaSeguinte changes it.
            i.ImpF(i.linha, 7, pedacos[k], comp);
        }
        // Runs for an item with an empty description too, which still takes its one line.
        i.Avanca();
    }
}

// Starts at the form's fixed line however few items there are, and prints at most 360 characters,
// in plain type on all three forms.
void Observacoes(Impressao& i, const Forma& f)
{
    const QString corpo = TextoEmUmaLinha(i.N("OBSERVACOES_CORPO").AsString());
    int l = f.observacao;
    for (const QString& pedaco : Pedacos(corpo, 90, 4))
        i.Imp(l++, 7, pedaco);
}

void Rodape(Impressao& i, const Forma& f)
{
    const TFonte comp = f.comFontes ? TFonte(comp12) : TFonte();
    // A text that is present but empty prints nothing either, as Pedacos then returns no pieces.
    if (!i.N("OBSERVACOES_ADICIONAIS").IsNull()) {
        int l = f.adicionais.linha;
        // Four pieces of 42 hold 168 characters; the rest is not printed.
        for (const QString& pedaco : Pedacos(TextoEmUmaLinha(i.N("OBSERVACOES_ADICIONAIS").AsString()), 42, 4))
            i.ImpF(l++, f.adicionais.coluna, pedaco, comp);
    }
    // The same block as rodapeFolha in EdicaoDe; change both together, or the number would differ
    // between the sheets of one invoice.
    i.Imprime(Numero(f, f.rodape, f.comFontes ? TFonte(normal) : TFonte()));
}

// Turns a table entry into the edition that Imprime runs. The lambdas keep a reference to f, so it
// must outlive the edition: pass one of the constants above, never a temporary or a local.
Edicao EdicaoDe(const Forma& f)
{
    // The numbering follows seisDigitos because the two belong together: 1000000 cut to its last
    // six digits would print 000000, so the form that cuts also skips such numbers.
    return {
        .geometria = {66, f.colunas, std::nullopt, S12cpp, std::nullopt},
        .trabalho = Trabalho::PorExecucao,
        .confirmacao = Confirmacao::DialogoImpressao,
        .sqlNotas = NotasAvulsas(f.enderecoDaPropriedade),
        .sqlItens = sql::Itens,
        .numeracao = f.seisDigitos ? Numeracao::SequenciaPulaZero : Numeracao::Sequencia,
        .registro = Registro::Avulsa,
        .continuacao = {.linhas = f.itensPorPagina,
                        .reinicio = f.reinicio,
                        .anulados = Anulados(f),
                        .rodapeFolha = Numero(f, f.rodape, f.comFontes ? TFonte(normal) : TFonte())},
        .cabecalho = Cabecalho(f),
        .itens = [&f](Impressao& i) { Itens(i, f); },
        .observacoes = [&f](Impressao& i) { Observacoes(i, f); },
        .totais = Totais(f, false),
        .transporte = Transportadora(f, false),
        .rodape = [&f](Impressao& i) { Rodape(i, f); },
    };
}

} // namespace
} // namespace nota_saida

// The edition is built on the first call and kept for later ones; it holds layout and functions,
// no data of an invoice.
void ImprimeNotaAvulsaTiller(TComponent& AOwner, TRDprint& RDprint)
{
    static const nota_saida::Edicao edicao = nota_saida::EdicaoDe(nota_saida::Tiller);
    nota_saida::Imprime(AOwner, RDprint, edicao);
}

// Each entry point keeps its own static edition, so the forms do not share state through it.
void ImprimeNotaAvulsaTillerNorte(TComponent& AOwner, TRDprint& RDprint)
{
    static const nota_saida::Edicao edicao = nota_saida::EdicaoDe(nota_saida::TillerNorte);
    nota_saida::Imprime(AOwner, RDprint, edicao);
}

// Differs from the two above only in the table entry it passes.
void ImprimeNotaAvulsaHalvern(TComponent& AOwner, TRDprint& RDprint)
{
    static const nota_saida::Edicao edicao = nota_saida::EdicaoDe(nota_saida::Halvern);
    nota_saida::Imprime(AOwner, RDprint, edicao);
}
