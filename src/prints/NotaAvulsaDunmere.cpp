// The Dunmere edition's standalone invoices on its 66-line forms: the main form (which sends a selection of plant 6 to
// that plant's form), the plant-6 form with the due dates, and the taller-header CP form. Each prints the stored
// number, and its items run over further forms with the carried total.
#include "prints/NotaAvulsaVespra.h"

#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaAvulsaDunmere.sql.h"

namespace nota_saida::avulsa {
namespace {

using sql = NotaAvulsaDunmere_sql;

// Describes three invoice forms as constant data and hands them to a shared print engine. A Forma
// holds positions and rules; Dunmere() joins one with header, carrier and footer positions into an
// Edicao, and the entry points at the end pass that to nota_saida::Imprime. Itens, ObservacoesIcms
// and Fecho go along as callbacks and share the Impressao, above all its current line:
// ObservacoesIcms starts from where Itens left i.linha, while Fecho sets it anew. The constants
// are built from one another at start-up, so each must stay below those it uses.
const QString Etiqueta = "/*PRG#6201*/";

/// What differs between the three forms beyond their tables.
struct Forma {
    // Copied into the Edicao and also passed to the shared queries in ObservacoesIcms and Fecho.
    // Only Principal sets it.
    QString etiqueta;
    int primeiraLinha;
    int colunaCodigo;
    int colunaDescricao;
    /// Pieces a description prints in, and their width for a row that prints its values.
    int pedacos;
    // pedacos times largura caps a valued description: 5 pieces of 40 print 200 characters, and
    // anything longer is cut without notice.
    int largura;
    /// A row that prints its values; the others print their code and description in pieces of 140. Null: every row.
    std::function<bool(const Impressao&)> valorado;
    // The value columns of an item. Their line is 0 because the row moves down the form, unlike
    // the absolute lines in the totals and the footer.
    Bloco produto;
    /// The line where the ICMS-group observations start, from the line the items ended on.
    std::function<int(int)> inicioObservacoes;
    // The body observation takes this line and the next one.
    int linhaCorpo, colunaCorpo;
    /// The tax lines: heading line and column, the line after them.
    int linhaIcms, colunaIcms, depoisIcms;
    int colunaAdicionais;
    // More than a switch for the due-date line: it also selects the query that ObservacoesIcms
    // reads.
    bool vencimentos;
    int linhaClassificacoes;
    // Used in rotation by Fecho, so the four columns repeat on the second line of classifications.
    std::array<int, 4> colunasClassificacoes;
};

Bloco Totais(int linha)
{
    return {
        {linha, 12, Nota("BASE_ICMS", Mascara(Moeda))},
        {linha, 44, Nota("IMPOSTO_ICMS", Mascara(Moeda))},
        {linha, 80, Texto("0,00")},
        {linha, 110, Texto("0,00")},
        {linha, 138, Nota("TOTAL_PRODUTOS", Mascara(Moeda))},
        {linha + 2, 12, Nota("FRETE", Mascara(Moeda))},
        {linha + 2, 44, Texto("0,00")},
        {linha + 2, 80, Nota("DESPESAS_ACESSORIAS", Mascara(Moeda))},
        {linha + 2, 110, Nota("VALOR_TOTAL_IPI", Mascara(Moeda))},
        {linha + 2, 138, Nota("VALOR_TOTAL", Mascara(Moeda))},
    };
}

/// The totals and the carrier's fields voided with asterisks, on every form but a document's last.
Bloco Anulados(int totais, const PosicoesTransportadora& p)
{
    // These columns repeat those in Totais() and must change with them, or the asterisks no longer
    // fall where the amounts are printed on the last form.
    Bloco b = TotaisAnulados(totais, {12, 44, 80, 110, 138});
    const Bloco transportadora = TransportadoraAnulada(p);
    b.insert(b.end(), transportadora.begin(), transportadora.end());
    return b;
}

// The customer and total share linhaCliente, while the number has a position of its own, on the
// same line for Empresa6 and one line away on the other two forms.
Bloco Rodape(std::pair<int, int> numero, int linhaCliente, int colunaCliente, int colunaTotal)
{
    // The limit of 60 covers the "Cliente: " prefix too, which leaves 51 characters for the name.
    return {
        {numero.first, numero.second, NumeroNota(), expandido},
        {linhaCliente, colunaCliente, [](const Impressao& i) { return ("Cliente: " + NomeCliente()(i)).left(60); }},
        {linhaCliente, colunaTotal,
         [](const Impressao& i) { return "Valor Total: " + NumeroImpresso(Moeda, i.N("VALOR_TOTAL").AsFloat()); }},
    };
}

Formato Direita(const QString& mask, int largura)
{
    return MascaraDireita(mask, largura);
}

Formato CodigoProduto()
{
    // Pads on the left to seven characters, so that short codes end in the same column: "123" gets
    // four spaces before it.
    return [](const TField& f) { return CompletaEspacosEsquerda(f.AsString(), 7); };
}

// ---- The three forms

const PosicoesTransportadora TransportadoraPrincipal{44, 2, 98, 102, 82, 120, 12, 20, 116, 142};
// The principal form's positions with the columns moved right by two, except the 12, which stays.
const PosicoesTransportadora TransportadoraEmpresa6{44, 4, 100, 104, 84, 122, 12, 22, 118, 144};
// The principal form's columns unchanged. The first value goes from 44 to 47, the same three lines
// by which this form's totals move, from 39 to 42.
const PosicoesTransportadora TransportadoraCP{47, 2, 98, 102, 82, 120, 12, 20, 116, 142};

const Forma Principal{
    .etiqueta = Etiqueta,
    .primeiraLinha = 20,
    .colunaCodigo = 2,
    .colunaDescricao = 12,
    .pedacos = 10,
    .largura = 40,
    .valorado =
        [](const Impressao& i) {
            // 200 characters are five pieces of 40. A description of 201 would need six rows at
            // that width, but takes two in pieces of 140.
            return i.I("QUANTIDADE").AsFloat() != 0 && i.I("TIPO").AsString() == "P" && Descricao(i).size() <= 200;
        },
    .produto =
        {
            {0, 58, Item("PESO", Direita("#####.00", 6))},
            {0, 70, Item("Codigo_Classificacao", Primeiros(4))},
            {0, 75, Item("CODIGO_SITUACAO_TRIBUTARIA")},
            {0, 81, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
            {0, 87, Item("QUANTIDADE", Direita("00#.###", 7))},
            {0, 100, Item("VALOR_UNITARIO", Direita("###,###,##0.0000", 10))},
            {0, 120, Item("VALOR_TOTAL", Direita(Moeda, 10))},
            {0, 136, Item("ICMS", Mascara("#0.0"))},
            {0, 142, Item("IPI", Mascara("#0.0"))},
            {0, 150, Item("IPI_VALOR", Direita(Moeda, 8))},
        },
    .inicioObservacoes = [](int) { return 32; },
    .linhaCorpo = 35,
    .colunaCorpo = 2,
    .linhaIcms = 50,
    .colunaIcms = 2,
    .depoisIcms = 53,
    .colunaAdicionais = 2,
    .vencimentos = false,
    .linhaClassificacoes = 57,
    .colunasClassificacoes = {2, 18, 34, 50},
};

const Forma Empresa6{
    .primeiraLinha = 20,
    .colunaCodigo = 6,
    .colunaDescricao = 22,
    .pedacos = 5,
    .largura = 40,
    .produto =
        {
            {0, 63, Item("Codigo_Classificacao", Primeiros(4))},
            {0, 67, Item("CODIGO_SITUACAO_TRIBUTARIA")},
            {0, 75, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
            {0, 82, Item("QUANTIDADE", Direita("00#.###", 7))},
            {0, 97, Item("VALOR_UNITARIO", Direita("###,###,##0.0000", 10))},
            {0, 112, Item("VALOR_TOTAL", Direita(Moeda, 10))},
            {0, 135, Item("ICMS", Mascara("#0"))},
            {0, 142, Item("IPI", Mascara("#0"))},
            {0, 150, Item("IPI_VALOR", Mascara(Moeda))},
        },
    .inicioObservacoes = [](int linha) { return linha < 23 ? linha + 1 : 35; },
    .linhaCorpo = 35,
    .colunaCorpo = 4,
    .linhaIcms = 51,
    .colunaIcms = 3,
    .depoisIcms = 54,
    .colunaAdicionais = 3,
    .vencimentos = true,
    .linhaClassificacoes = 57,
    .colunasClassificacoes = {3, 18, 34, 50},
};

// The items start four lines lower than on the other forms, and the row has no IPI columns.
// Without valorado every row prints its values.
const Forma CP{
    .primeiraLinha = 24,
    .colunaCodigo = 2,
    .colunaDescricao = 12,
    .pedacos = 5,
    .largura = 40,
    .produto =
        {
            {0, 72, Item("PESO", Direita("#####.00", 6))},
            {0, 83, Item("Codigo_Classificacao", Primeiros(4))},
            {0, 88, Item("CODIGO_SITUACAO_TRIBUTARIA")},
            {0, 94, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
            {0, 99, Item("QUANTIDADE", Direita("00#.###", 7))},
            {0, 119, Item("VALOR_UNITARIO", Direita("###,###,##0.0000", 10))},
            {0, 145, Item("VALOR_TOTAL", Direita(Moeda, 10))},
            {0, 156, Item("ICMS", Mascara("#0.0"))},
        },
    .inicioObservacoes = [](int) { return 35; },
    .linhaCorpo = 38,
    .colunaCorpo = 2,
    .linhaIcms = 53,
    .colunaIcms = 2,
    .depoisIcms = 59,
    .colunaAdicionais = 2,
    .vencimentos = false,
    .linhaClassificacoes = 60,
    .colunasClassificacoes = {2, 18, 34, 50},
};

// ---- The blocks

/// Every item row: its code, its values when it prints them, its description in pieces, each further piece a row
/// of its own through the carry-forward.
void Itens(Impressao& i, const Forma& f)
{
    TQuery& itens = i.origem.itens;
    i.linhasNota = itens.RecordCount();
    i.linha = f.primeiraLinha;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++i.linhasPagina;
        const bool valorado = !f.valorado || f.valorado(i);
        // 140 characters run across the value columns, which is possible only because such a row
        // leaves them blank.
        const int largura = valorado ? f.largura : 140;
        i.Imp(i.linha, f.colunaCodigo, CodigoProduto()(i.I("CODIGO_PRODUTO")));
        if (valorado) {
            i.Imprime(f.produto);
            // Added before the description's further pieces, since any of them may move to a new
            // form, and the total carried there has to include this item. Rows that print no
            // values add nothing.
            i.acumulado += i.I("VALOR_TOTAL").AsFloat();
        }
        const QString descricao = Descricao(i);
        i.Imp(i.linha, f.colunaDescricao, Pedaco(descricao, 0, largura));
        // The strict comparison avoids an empty last row: at width 40, 80 characters take two rows
        // and 81 take three. The first piece is printed above even for an empty description.
        for (int k = 1; k < f.pedacos && descricao.size() > k * largura; ++k) {
            i.LinhaSeguinte();
            i.Imp(i.linha, f.colunaDescricao, Pedaco(descricao, k, largura));
        }
        i.Avanca();
    }
}

void ObservacoesIcms(Impressao& i, const Forma& f)
{
    // Replaces the line left by the items; Principal and CP ignore that line and return a fixed
    // one.
    i.linha = f.inicioObservacoes(i.linha);
    // The avulsa:: qualifier is needed: without it the name would find this very function, which
    // takes a Forma, instead of the shared one that takes a label.
    TOpenQuery grupos = f.vencimentos ? CriaQuery(sql::ObservacoesIcmsRegime,
                                                  {{"SEQUENCIAL_NOTA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}})
                                      : avulsa::ObservacoesIcms(i, f.etiqueta);
    for (TDataSet& grupo : grupos) {
        const QString texto = TextoEmUmaLinha(grupo["OBSERVACAO"].AsString());
        // Bounds count from 1 and include both ends, so the pieces hold 139, 159 and 152
        // characters. A text of 200 prints characters 1 to 139 and 140 to 200 on two lines; the
        // empty third piece uses no line, and text after 450 is dropped.
        for (auto [de, ate] : {std::pair{1, 139}, {140, 298}, {299, 450}})
            if (const QString pedaco = texto.mid(de - 1, ate - de + 1); !pedaco.isEmpty())
                i.Imp(i.linha++, 6, pedaco);
    }
}

QString Vencimentos(const Impressao& i)
{
    // Keyed by plant as well as by invoice, unlike the observation query above.
    auto datas = CriaQuery(sql::Vencimentos, {{"SEQUENCIAL_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()},
                                              {"CODIGO_EMPRESA", i.N("CODIGO_EMPRESA").Value()}});
    return TextoVencimentos(datas);
}

/// The closing blocks after the items: body observation, tax lines, additional observations, due dates and
/// classifications.
void Fecho(Impressao& i, const Forma& f)
{
    // Joined into one line first, so that the cuts at 150 count printed characters and no stored
    // line break upsets the form. Text after 300 characters is dropped.
    const QString corpo = TextoEmUmaLinha(i.N("OBSERVACOES_CORPO").AsString());
    i.Imp(f.linhaCorpo, f.colunaCorpo, corpo.left(150));
    i.Imp(f.linhaCorpo + 1, f.colunaCorpo, corpo.mid(150, 150));

    // Also the starting line of the additional observations when the invoice has no tax lines.
    i.linha = f.linhaIcms;
    auto linhas = LinhasIcms(i, f.etiqueta);
    if (!linhas.IsEmpty()) {
        i.Imp(f.linhaIcms, f.colunaIcms, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
        for (TDataSet& linha : linhas)
            LinhaIcms(i, linha, ++i.linha, {2, 11, 24, 49, 66});
        // A fixed line, however many tax lines were printed. On Principal the heading is on 50,
        // the first tax line on 51, and the additional observations start at 53, or at 50 when
        // there are no taxes.
        i.linha = f.depoisIcms;
    }

    if (!i.N("OBSERVACOES_ADICIONAIS").IsNull()) {
        const QString t = TextoEmUmaLinha(i.N("OBSERVACOES_ADICIONAIS").AsString());
        i.Imp(i.linha, f.colunaAdicionais, t.left(70));
        for (int k = 1; k < 7 && t.size() > 70 * k; ++k) {
            // The last three pieces only while the classifications' lines are still below.
            if (k >= 4 && i.linha >= 57)
                break;
            i.Imp(++i.linha, f.colunaAdicionais, Pedaco(t, k, 70));
        }
    }

    // A fixed position that does not depend on i.linha, so the blocks above cannot move it.
    if (f.vencimentos)
        i.Imp(56, 5, Vencimentos(i).left(60));

    int k = 0;
    for (TDataSet& c : Classificacoes(i, f.etiqueta)) {
        if (k < 8)
            i.Imp(f.linhaClassificacoes + k / 4, f.colunasClassificacoes[k % 4], Classificacao(c));
        ++k;
    }
}

// The callbacks keep a reference to forma, not a copy, so it must outlive the Edicao. The
// namespace constants do; a temporary Forma would leave them dangling. The single totais line
// places both the amounts and their asterisks, which keeps the two aligned.
Edicao Dunmere(const Forma& forma, Confirmacao confirmacao, const PosicoesCabecalho& cabecalho,
               const PosicoesTransportadora& transportadora, int totais, int linhas, int reinicio, Bloco rodape,
               Bloco rodapeFolha)
{
    return {
        .geometria = {66, 166, Seis, S20cpp, std::nullopt},
        .trabalho = Trabalho::PorExecucao,
        .confirmacao = confirmacao,
        .leitura = Leitura::AntesDoDialogo,
        .sqlNotas = NotasAvulsas(true, Exterior::PelaOrigem),
        .sqlItens = sql::Itens,
        .etiqueta = forma.etiqueta,
        .numeracao = Numeracao::Armazenada,
        .registro = Registro::Avulsa,
        .marcacao = {.numero = false, .etiquetada = false},
        .continuacao = {.linhas = linhas,
                        .reinicio = reinicio,
                        .anulados = Anulados(totais, transportadora),
                        .rodapeFolha = std::move(rodapeFolha)},
        .cabecalho = CabecalhoAvulsa(cabecalho),
        .itens = [&forma](Impressao& i) { Itens(i, forma); },
        .observacoes = [&forma](Impressao& i) { ObservacoesIcms(i, forma); },
        .totais = Totais(totais),
        .transporte = BlocoTransportadora(transportadora),
        .rodape =
            [&forma, rodape = std::move(rodape)](Impressao& i) {
                // Runs before the footer block and leaves i.linha wherever its observations ended;
                // the footer is unaffected because its lines are absolute.
                Fecho(i, forma);
                i.Imprime(rodape);
            },
    };
}

// The number on a form that the invoice leaves, at the same place as on its last form. Principal
// and Empresa6 share it, so it must stay defined above both editions.
const Bloco NumeroFolhaPrincipal = {{62, 142, NumeroNota(), expandido}};

const Edicao EdicaoEmpresa6 =
    Dunmere(Empresa6, Confirmacao::DialogoImpressao,
            {{4, 108},
             {4, 144},
             {9, 5},
             {9, 50},
             {12, 5},
             {12, 105},
             {12, 148},
             {14, 5},
             {14, 90},
             {14, 124},
             {14, 148},
             {16, 5},
             {16, 66},
             {16, 96},
             {0, 0},
             {16, 106},
             comp12},
            TransportadoraEmpresa6, 39, 13, 19, Rodape({62, 142}, 62, 31, 96), NumeroFolhaPrincipal);

const Edicao EdicaoCP =
    Dunmere(CP, Confirmacao::DialogoImpressao,
            {{8, 102},
             {4, 144},
             {14, 2},
             {14, 49},
             {17, 2},
             {17, 104},
             {17, 148},
             {19, 4},
             {19, 79},
             {19, 124},
             {19, 148},
             {21, 4},
             {21, 66},
             {21, 95},
             {0, 0},
             {21, 106},
             comp12},
            TransportadoraCP, 42, 10, 24, Rodape({63, 144}, 64, 30, 95), {{63, 144, NumeroNota(), expandido}});

// Takes a copy and adds the dispatch to it. Setting this inside Dunmere() would give it to every
// edition, and the plant 6 edition would then hand plant 6 to itself.
Edicao ComDespacho(Edicao edicao)
{
    edicao.despachoEmpresa = {{6, ImprimeNotaAvulsaDunmereEmpresa6}};
    return edicao;
}

// The only edition with a dispatch, and the only one confirmed through DialogoESetup.
const Edicao EdicaoPrincipal =
    ComDespacho(Dunmere(Principal, Confirmacao::DialogoESetup,
                        {{4, 106},
                         {4, 144},
                         {9, 2},
                         {9, 49},
                         {12, 2},
                         {12, 104},
                         {12, 148},
                         {14, 4},
                         {14, 90},
                         {14, 124},
                         {14, 148},
                         {16, 4},
                         {16, 66},
                         {16, 95},
                         {0, 0},
                         {16, 106},
                         comp12},
                        TransportadoraPrincipal, 39, 12, 20, Rodape({62, 142}, 61, 30, 95), NumeroFolhaPrincipal));

} // namespace
} // namespace nota_saida::avulsa

void ImprimeNotaAvulsaDunmere(TComponent& AOwner, TRDprint& RDprint)
{
    nota_saida::Imprime(AOwner, RDprint, nota_saida::avulsa::EdicaoPrincipal);
}

// Reached both directly and through the principal form's dispatch, so its signature has to suit
// despachoEmpresa.
void ImprimeNotaAvulsaDunmereEmpresa6(TComponent& AOwner, TRDprint& RDprint)
{
    nota_saida::Imprime(AOwner, RDprint, nota_saida::avulsa::EdicaoEmpresa6);
}

// No dispatch here leads to this form; callers have to choose it themselves.
void ImprimeNotaAvulsaDunmereCP(TComponent& AOwner, TRDprint& RDprint)
{
    nota_saida::Imprime(AOwner, RDprint, nota_saida::avulsa::EdicaoCP);
}
