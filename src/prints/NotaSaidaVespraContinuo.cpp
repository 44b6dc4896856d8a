// The continuous forms of the Vespra family: the edition's own and those of its Calder and Tuvell plants. One job per
// invoice, numbered from the company's sequence; an item area that does not fit carries its running total over to
// further pages ("A TRANSPORTAR" / "DE TRANSPORTE"), with stars over the totals of every page but the last. Invoices
// under a cursor of company 4 or 5 print on those companies' forms.
#include "prints/NotaSaidaLayouts.h"
#include "prints/NotaSaidaVespra.h"

namespace nota_saida::vespra {
namespace {

/// What sets one continuous form apart from another.
struct Continuo {
    /// The line before the first row: the header sets it on every page.
    int antesDaPrimeira;
    /// Item-area lines of a page, the brought-forward line included.
    int limite;
    /// The line before the first line of the amount in words; 0: the form has none.
    int antesDoExtenso;
    ColunasItem colunas;
    // Kept apart from colunas.texto because observation pieces and the body's text rows start at
    // different columns: 14 against 11 in VespraContinuo, 10 against 11 in the Calder form.
    int colunaObservacao;
    // Sentenca prints the CIF sentence whatever the state. IcmsNoMS replaces it with the base,
    // ICMS amount and rate when the company's state is MS. Nenhum prints no freight line, even for
    // an invoice with freight.
    enum { Sentenca, IcmsNoMS, Nenhum } frete;
    /// The star fields of a page that is carried over.
    std::vector<std::pair<int, std::vector<std::pair<int, QString>>>> anulados;
};

// Runs as aoTransportar, for the page being closed. The callers advance i.linha before NovaLinha,
// so the carry line takes the place of the row that did not fit. The amount leaves that row out,
// because ImprimeItens adds a row only after printing it.
void Transporta(Impressao& i)
{
    i.Imp(i.linha, 10, "A TRANSPORTAR....           " + NumeroImpresso("##,###,##0.00", i.acumulado));
}

void Continua(Impressao& i, const Continuo& c)
{
    // Back to the top of the item area: with antesDaPrimeira 27 the brought-forward line stands on
    // 28 and the row that overflowed on 29.
    i.linha = c.antesDaPrimeira + 1;
    i.Imp(i.linha, 10, "DE TRANSPORTE....           " + NumeroImpresso("##,###,##0.00", i.acumulado));
    // The brought-forward line takes one of the page's item-area lines; the row that overflowed goes below it.
    ++i.linha;
    // The count starts at 1, not 0, so that a continued page has the same limit as the first; from
    // 0 it would take one line more and move towards the totals.
    i.linhas = 1;
}

// Covers the boxes whose values come on the last page. An empty text in the table stands for eight
// stars; boxes too narrow for that carry their own, such as "*" for the freight type and "**" for
// the state.
void Anula(Impressao& i, const Continuo& c)
{
    for (const auto& [linha, campos] : c.anulados)
        for (const auto& [coluna, texto] : campos)
            i.Imp(linha, coluna, texto.isEmpty() ? "********" : texto);
}

/// A text that may hold line breaks: a piece up to each CR, each after the first on a line of the item area.
void ImprimeTextoLinhas(Impressao& i, const QString& texto, int coluna)
{
    QString limpo = RemoveCaracteresEspeciais(texto);
    // A text without CR needs just the line its caller has already counted.
    if (!limpo.contains('\r')) {
        i.Imp(i.linha, coluna, limpo);
        return;
    }
    // CR alone marks a break, so the LF of a CR LF pair must go or it would open the next piece:
    // AB, CR, LF, CD gives the pieces AB with its CR, and CD.
    limpo.remove('\n');
    QStringList pecas;
    for (qsizetype inicio = 0; inicio < limpo.size();) {
        qsizetype cr = limpo.indexOf('\r', inicio);
        // The CR stays at the end of its piece. Two in a row therefore give a piece holding just a
        // CR, which still takes a line, while a CR at the very end of the text adds no piece.
        qsizetype fim = cr < 0 ? limpo.size() : cr + 1;
        pecas << limpo.mid(inicio, fim - inicio);
        inicio = fim;
    }
    for (qsizetype k = 0; k < pecas.size(); ++k) {
        // The first piece uses the row's own line. The later ones are counted one by one, so a
        // long text can pass to the next page; i.linha is read again after NovaLinha because
        // Continua may have moved it to the top.
        if (k > 0) {
            ++i.linha;
            i.NovaLinha();
        }
        i.Imp(i.linha, coluna, pecas[k]);
    }
}

// Needs the item cursor on the last row, where ImprimeItens leaves it. The line is counted like a
// row, so the freight can itself open a further page.
void Frete(Impressao& i, const Continuo& c)
{
    if (c.frete == Continuo::Nenhum || i.N("FRETE").AsFloat() <= 0)
        return;
    // Advance first, count second, as everywhere in the item area: Transporta prints at i.linha,
    // and with the count first it would write over the last printed row.
    ++i.linha;
    i.NovaLinha();
    double frete = i.N("FRETE").AsFloat();
    // The state belongs to the company of the invoice under the browser's cursor, not to a field
    // of the invoice being printed. It is looked up just for IcmsNoMS, since the first test
    // already settles Sentenca.
    if (c.frete == Continuo::Sentenca || EmpresaDoCursor(i.Form()).uf != "MS") {
        i.Imp(i.linha, 11,
              "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ " +
                  NumeroImpresso("#,###,##0.00", frete));
        return;
    }
    i.FreteNota(); // opens Q_Frete for the last row's freight type
    // The rate is a percentage: a freight of 1000.00 at 12 gives an ICMS of 120.00.
    double aliquota = i.Form().Q_Frete["ALIQUOTA_ICMS"].AsFloat();
    // The pieces are fitted by column: this label's 19 characters fill 11 to 29 and the amount,
    // right-aligned in 9, fills 30 to 38. A longer label would run into its amount.
    i.Imp(i.linha, 11, "Base Cálculo FRETE:");
    i.Imp(i.linha, 30, AlinhaDireita(NumeroImpresso("#,###,##0.00", frete), 9));
    i.Imp(i.linha, 42, "Valor ICMS Frete:");
    i.Imp(i.linha, 58, AlinhaDireita(NumeroImpresso("##,##0.00", aliquota * frete / 100), 9));
    i.Imp(i.linha, 67, " Aliq:");
    i.Imp(i.linha, 74, NumeroImpresso("##0.00", aliquota));
}

// Rows, observations and freight share one set of counters, so an overflow in any of them turns
// the page the same way. i.linha is the place on the paper, i.linhas the count against the limit
// and i.acumulado the sum to carry over.
void ImprimeItens(Impressao& i, const Continuo& c)
{
    i.AbreItens(i.Form().Q_Item_Nota_Frig);
    TQuery& itens = i.Form().Q_Item_Nota;
    i.linha = c.antesDaPrimeira;
    i.linhas = 0;
    // Cleared for each invoice; otherwise its carry lines would include the amounts of the one
    // before.
    i.acumulado = 0;
    for (; !itens.Eof(); itens.Next()) {
        ++i.linha;
        i.NovaLinha();
        if (!LinhaDeTexto(i)) {
            // Printed first, added afterwards. With rows of 100, 50 and 30 where the third
            // overflows, NovaLinha has already closed the page at 150, and the 30 counts on the
            // next one.
            ImprimeLinhaItem(i, c.colunas);
            // Discounts count as they are, zero and negative amounts too.
            i.acumulado += i.I("TOTAL_ITEM").AsFloat();
            continue;
        }
        // Text rows stay out of the running total, and so does the SUFRAMA discount printed beside
        // them.
        ImprimeTextoLinhas(i, i.I("OBSERVACAO_CORPO").AsString(), c.colunas.texto);
        // i.linha now stands on the last line of the text, so the discount goes beside its end,
        // not its beginning.
        if (i.I("DESCONTO_SUFRAMA").AsFloat() != 0)
            i.Imp(i.linha, c.colunas.outroTotal, MascaraDireita(Dinheiro, 10)(i.I("DESCONTO_SUFRAMA")));
    }
    // The loop leaves the cursor past the end; FreteNota needs it back on the last row.
    itens.Last();

    i.AbreObservacoes();
    for (TDataSet& observacao : i.Form().Q_Observacao) {
        // Line breaks are flattened first, so the cuts at 143 characters are the only ones.
        QString resto = TextoEmUmaLinha(observacao["OBSERVACAO"].AsString());
        // A text of 300 characters takes three lines, of 143, 143 and 14. An empty observation, or
        // a remainder of blanks, takes none and so cannot open a page.
        while (!resto.trimmed().isEmpty()) {
            ++i.linha;
            i.NovaLinha();
            i.Imp(i.linha, c.colunaObservacao, resto.left(143));
            resto.remove(0, 143);
        }
    }
    Frete(i, c);
}

/// The amount in words, 80 characters a line, from the line after `antesDoExtenso`.
void ImprimeExtenso(Impressao& i, int antesDoExtenso)
{
    // Extenso1 turns its Value into words, so it must be set before Text is read.
    i.Form().Extenso1.Value = Currency(i.N("VALOR_TOTAL").AsFloat());
    i.Form().extenso = i.Form().Extenso1.Text().toUpper();
    int linha = antesDoExtenso;
    for (QString resto = i.Form().extenso; !resto.trimmed().isEmpty(); resto.remove(0, 80))
        i.Imp(++linha, 17, RemoveCaracteresEspeciais(resto.left(80)));
}

/// Builds the edition from its form: the carry-over hooks and the item area follow the form's measures.
Edicao Formulario(const Continuo& c, Bloco cabecalho, std::function<void(Impressao&)> parcelas, Bloco totais,
                  std::function<void(Impressao&)> rodape)
{
    // The hooks capture the measures by value, so the edition does not depend on the caller's
    // object staying alive.
    return {
        .geometria = {88, 165, Oito, S20cpp},
        .paginacao = {.tipo = Paginacao::Transporte, .linhas = c.limite},
        .despacho = DespachaPorEmpresa,
        .cabecalho = std::move(cabecalho),
        .parcelas =
            [c, parcelas](Impressao& i) {
                if (c.antesDoExtenso > 0)
                    ImprimeExtenso(i, c.antesDoExtenso);
                parcelas(i);
            },
        .itens = [c](Impressao& i) { ImprimeItens(i, c); },
        .totais = std::move(totais),
        .rodape = std::move(rodape),
        .aoTransportar =
            [c](Impressao& i) {
                Transporta(i);
                Anula(i, c);
            },
        .aoContinuar = [c](Impressao& i) { Continua(i, c); },
    };
}

// The columns follow the order of the fields: c[0] to c[3] for the first line, c[4] to c[7] for
// the second, c[8] to c[12] for the third. The order field comes complete with its own place,
// which is not tied to the three lines.
Bloco Transporte(std::array<int, 3> linhas, std::array<int, 13> c, Campo pedido)
{
    return {
        {linhas[0], c[0], Nota("RAZAO_SOCIAL_TRANSPORTADORA")},
        {linhas[0], c[1], Nota("TIPO_FRETE")},
        {linhas[0], c[2], Nota("PLACA_VEICULO"), comp12},
        {linhas[0], c[3], Nota("CGC_TRANSPORTADORA")},
        {linhas[1], c[4], Nota("ENDERECO_TRANSPORTADORA")},
        {linhas[1], c[5], Nota("CIDADE_TRANSPORTADORA")},
        {linhas[1], c[6], Nota("UF_TRANSPORTADORA")},
        {linhas[1], c[7], Nota("INSCRICAO_ESTADUAL_TRANSP")},
        {linhas[2], c[8], Volumes()},
        {linhas[2], c[9], Nota("ESPECIE_VOLUMES")},
        {linhas[2], c[10], Nota("MARCA")},
        {linhas[2], c[11], Nota("PESO_BRUTO", MascaraDireita("###.00", 10))},
        {linhas[2], c[12], Nota("PESO_LIQUIDO", MascaraDireita("###.00", 10))},
        pedido,
    };
}

/// The header of every page; the form's numbers and places differ, the fields do not.
Bloco Cabecalho(std::vector<Campo> proprios, std::array<int, 3> linhas, std::array<int, 8> c)
{
    // The fields that vary in place or pitch come first, ready made. The rest share columns: c[0]
    // starts the name, address and city, and c[2] holds the issue date, exit date and exit time
    // one below the other.
    Bloco b = std::move(proprios);
    b.insert(b.end(), {
                          {linhas[0], c[0], Nota("NOME_CLIENTE")},
                          {linhas[0], c[1], DocumentoCliente("00.000.000/0000-00")},
                          {linhas[0], c[2], Nota("DATA_EMISSAO")},
                          {linhas[1], c[0], Nota("ENDERECO_CLIENTE")},
                          {linhas[1], c[3], Nota("BAIRRO_CLIENTE")},
                          {linhas[1], c[4], Nota("CEP_CLIENTE")},
                          {linhas[1], c[2], Nota("DATA_SAIDA")},
                          {linhas[2], c[0], Nota("CIDADE_CLIENTE")},
                          {linhas[2], c[5], Nota("FONE_CLIENTE")},
                          {linhas[2], c[6], Nota("UF_CLIENTE")},
                          {linhas[2], c[7], Inscricao()},
                          {linhas[2], c[2], Nota("HORA_SAIDA")},
                      });
    return b;
}

// Positional, in the order of ColunasItem, with widths between the columns: the quantity starts at
// 61 and is 8 wide. A field added to the struct shifts the values here.
const ColunasItem ColunasContinuo{2, 14, 61, 8, 71, 79, 89, 100, 10, 120, 140, 153, 14, 140, 11};

const Continuo VespraContinuo{
    .antesDaPrimeira = 27,
    .limite = 25,
    .antesDoExtenso = 19,
    .colunas = ColunasContinuo,
    .colunaObservacao = 14,
    .frete = Continuo::IcmsNoMS,
    .anulados =
        {
            {57, {{19, ""}, {50, ""}, {85, ""}, {115, ""}, {145, ""}}},
            {59, {{19, ""}, {50, ""}, {85, ""}, {115, ""}, {145, ""}}},
            {63, {{2, ""}, {99, "*"}, {107, ""}, {133, ""}}},
            {65, {{2, ""}, {96, ""}, {126, "**"}, {133, ""}}},
            {67, {{5, ""}, {23, ""}, {128, ""}, {151, ""}}},
        },
};

const Adicionais AdicionaisContinuo{
    .linhaProdutor = 71,
    .colunaProdutor = 3,
    .pedacoProdutor = 0,
    .taperil = false,
    .linhaSuframa = 73,
    .colunaSuframa = 3,
    .linhaResumo = 72,
    .colunasResumo = {87, 93, 110, 125, 143},
    .larguraObservacao = 22,
    .linhaTituloPauta = 72,
    .colunaTituloPauta = 3,
    .linhaCabecalhoPauta = 73,
    .ultimaPauta = 77,
    .colunaCodigo = 3,
    .colunaPreco = 11,
    .passoPauta = 24,
    .linhaNcm = 76,
    .colunaNcm = 88,
    .passoNcm = 16,
    .ncmPorLinha = 4,
    .maximoNcm = 0,
    .linhaMotorista = 78,
    .colunaMotorista = 2,
    .larguraMotorista = 80,
    .etiqueta = "/*PRG#7780*/",
};

Edicao FormularioContinuo()
{
    return Formulario(
        VespraContinuo,
        Cabecalho({{3, 102, Texto("XX")},
                   Numero(4, 147),
                   Numero(85, 147),
                   {10, 3, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(40)), comp17},
                   {10, 55, Natureza()}},
                  {13, 15, 17}, {3, 104, 150, 90, 119, 64, 93, 103}),
        [](Impressao& i) {
            ImprimeParcelas(i, {{21, 107, 130, 149}, {22, 107, 130, 149}, {23, 107, 130, 149}, {24, 107, 130, 149}});
        },
        Totais(57, 59, {19, 50, 85, 115, 145}, true),
        [](Impressao& i) {
            // Static blocks are built on the first print and reused for later invoices; their
            // fields read the values from i when printed.
            static const Bloco transporte =
                Transporte({63, 65, 67}, {3, 99, 107, 133, 3, 96, 126, 133, 11, 23, 55, 125, 149}, {70, 23, Pedido()});
            i.Imprime(transporte);
            ImprimeAdicionais(i, AdicionaisContinuo);
            static const Bloco stub{{85, 40, ClienteStub(60)}, {85, 108, TotalStub()}};
            i.Imprime(stub);
        });
}

/// The Calder plant's form: no amount in words, nine titles in two blocks, no freight line, 24 lines an item page.
Edicao FormularioCalder()
{
    // The 24 lines end on 51, just above the totals on 53. Without an amount in words, the
    // parcelas step goes straight to the titles.
    static const Continuo calder{
        .antesDaPrimeira = 27,
        .limite = 24,
        .antesDoExtenso = 0,
        .colunas = {1, 10, 53, 8, 64, 70, 75, 79, 10, 88, 110, 132, 10, 110, 11},
        .colunaObservacao = 10,
        .frete = Continuo::Nenhum,
        .anulados =
            {
                {53, {{18, ""}, {45, ""}, {80, ""}, {110, ""}, {145, ""}}},
                {56, {{19, ""}, {45, ""}, {80, ""}, {110, ""}, {145, ""}}},
                {60, {{2, ""}, {92, "*"}, {98, ""}, {133, ""}}},
                {62, {{3, ""}, {80, ""}, {119, "**"}, {133, ""}}},
                {65, {{5, ""}, {23, ""}, {117, ""}, {145, ""}}},
            },
    };
    // Starts from the continuous form's places and changes what differs. With ultimaPauta 0 the
    // inherited heading and price columns go unused, and one NCM pair a line leaves passoNcm
    // without effect.
    static const Adicionais adicionais = [] {
        Adicionais a = AdicionaisContinuo;
        a.linhaProdutor = 68;
        a.linhaSuframa = 69;
        a.linhaResumo = 71;
        a.colunasResumo[0] = 3;
        a.colunasResumo[1] = 10;
        a.colunasResumo[2] = 26;
        a.colunasResumo[3] = 44;
        a.colunasResumo[4] = 60;
        a.ultimaPauta = 0;
        a.linhaNcm = 73;
        a.colunaNcm = 3;
        a.ncmPorLinha = 1;
        a.linhaMotorista = 76;
        return a;
    }();
    Bloco totais = Totais(53, 56, {18, 45, 80, 110, 145}, true);
    totais[5].coluna = 19; // the freight box stands a column to the right of the ICMS base
    return Formulario(
        calder,
        Cabecalho({{3, 104, Texto("XX")},
                   Numero(1, 147),
                   Numero(81, 147),
                   {9, 2, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(40)), comp20},
                   {9, 48, Natureza()}},
                  {13, 16, 19}, {3, 104, 150, 90, 119, 66, 95, 103}),
        [](Impressao& i) {
            ImprimeParcelas(i, {{22, 22, 34, 50},
                                {23, 22, 34, 50},
                                {24, 22, 34, 50},
                                {25, 22, 34, 50},
                                {22, 60, 75, 85},
                                {23, 60, 75, 85},
                                {24, 60, 75, 85},
                                {25, 60, 75, 85},
                                {26, 60, 75, 85}});
        },
        totais,
        [](Impressao& i) {
            static const Bloco transporte =
                Transporte({60, 62, 65}, {3, 92, 98, 133, 3, 80, 119, 133, 11, 23, 55, 117, 145}, {67, 23, Pedido()});
            i.Imprime(transporte);
            ImprimeAdicionais(i, adicionais);
            static const Bloco stub{{84, 2, ClienteStub(60)}, {84, 68, TotalStub()}};
            i.Imprime(stub);
        });
}

/// The Tuvell plant's form: the continuous form moved up, six titles, the CIF sentence in every state, and the number
/// once more by the stub.
Edicao FormularioTuvell()
{
    // A copy of VespraContinuo that keeps its item columns and its limit of 25. Starting one line
    // higher, the item area runs from 27 to 51 and ends directly above the totals on 52, so there
    // is no room for a larger limit.
    static const Continuo tuvell = [] {
        Continuo c = VespraContinuo;
        c.antesDaPrimeira = 26;
        c.antesDoExtenso = 18;
        c.frete = Continuo::Sentenca;
        c.anulados = {
            {52, {{19, ""}, {50, ""}, {85, ""}, {115, ""}, {145, ""}}},
            {54, {{19, ""}, {50, ""}, {85, ""}, {115, ""}, {145, ""}}},
            {58, {{2, ""}, {99, "*"}, {107, ""}, {133, ""}}},
            {60, {{3, ""}, {96, ""}, {126, "**"}, {133, ""}}},
            {62, {{5, ""}, {23, ""}, {125, ""}, {149, ""}}},
        };
        return c;
    }();
    // Differs from the continuous places above all in the tax summary, moved to the left margin,
    // and in having no guideline prices. Driver column, width and statement tag are inherited.
    static const Adicionais adicionais = [] {
        Adicionais a = AdicionaisContinuo;
        a.linhaProdutor = 66;
        a.taperil = true;
        a.linhaSuframa = 67;
        a.linhaResumo = 69;
        a.colunasResumo[0] = 3;
        a.colunasResumo[1] = 12;
        a.colunasResumo[2] = 26;
        a.colunasResumo[3] = 46;
        a.colunasResumo[4] = 65;
        a.ultimaPauta = 0;
        a.linhaNcm = 70;
        a.colunaNcm = 3;
        a.ncmPorLinha = 1;
        a.linhaMotorista = 75;
        return a;
    }();
    return Formulario(
        tuvell,
        Cabecalho({{2, 102, Texto("XX")},
                   Numero(3, 145),
                   Numero(83, 145),
                   {9, 3, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(40)), comp17},
                   {9, 55, Natureza()}},
                  {12, 14, 16}, {3, 104, 150, 90, 119, 64, 93, 103}),
        [](Impressao& i) {
            // These lines run beside the amount in words, which starts on 19 and ends at column
            // 96.
            ImprimeParcelas(i, {{19, 107, 130, 149},
                                {20, 107, 130, 149},
                                {21, 107, 130, 149},
                                {22, 107, 130, 149},
                                {23, 107, 130, 149},
                                {24, 107, 130, 149}});
        },
        Totais(52, 54, {19, 50, 85, 115, 145}, true),
        [](Impressao& i) {
            static const Bloco transporte =
                Transporte({58, 60, 62}, {3, 99, 107, 133, 3, 96, 126, 133, 11, 23, 55, 125, 149}, {65, 3, Pedido()});
            i.Imprime(transporte);
            ImprimeAdicionais(i, adicionais);
            static const Bloco stub{{84, 40, ClienteStub(60)}, {84, 108, TotalStub()}, {69, 108, NumeroNota()}};
            i.Imprime(stub);
        });
}

// Initialised in order of definition, after the constants above that the builders copy; moved
// above them, these would copy objects not yet constructed.
const Edicao VespraContinuoEdicao = FormularioContinuo();
const Edicao Calder = FormularioCalder();
const Edicao Tuvell = FormularioTuvell();

} // namespace
} // namespace nota_saida::vespra

void ImprimeNotaSaidaVespraContinuo(FormVar<TF_Nota_Faturada>& form)
{
    nota_saida::Imprime(*form, nota_saida::vespra::VespraContinuoEdicao);
}

void ImprimeNotaSaidaVespraCalder(FormVar<TF_Nota_Faturada>& form)
{
    nota_saida::Imprime(*form, nota_saida::vespra::Calder);
}

void ImprimeNotaSaidaVespraTuvell(FormVar<TF_Nota_Faturada>& form)
{
    nota_saida::Imprime(*form, nota_saida::vespra::Tuvell);
}
