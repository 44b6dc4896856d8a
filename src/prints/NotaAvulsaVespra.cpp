// The Vespra edition's standalone invoices on single pages: the main plant's form, which hands a selection whose
// highest company is 4 or 5 to the forms of the Quarnby and Selwyn plants. Every invoice takes one page with its stored
// number; one whose body passes 20 lines stops the run.
#include "prints/NotaAvulsaVespra.h"

#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaAvulsaVespra.sql.h"
#include "prints/NotaSaida.sql.h"

namespace nota_saida::avulsa {

using sql = NotaAvulsaVespra_sql;

// Reads the key from the invoice record at hand, so call it while that record is current. The
// three helpers below work the same way.
TOpenQuery Titulos(const Impressao& i, const QString& etiqueta)
{
    return CriaQuery(Etiquetada(NotaSaida_sql::TitulosAvulsa, etiqueta),
                     {{"SEQUENCIAL_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}});
}

// The same key as in Titulos, but bound as SEQUENCIAL_NOTA. The parameter name belongs to the SQL
// text, so rename it in both places or not at all.
TOpenQuery ObservacoesIcms(const Impressao& i, const QString& etiqueta)
{
    return CriaQuery(Etiquetada(NotaSaida_sql::ObservacoesIcmsAvulsa, etiqueta),
                     {{"SEQUENCIAL_NOTA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}});
}

TOpenQuery LinhasIcms(const Impressao& i, const QString& etiqueta)
{
    return CriaQuery(Etiquetada(sql::LinhasIcms, etiqueta),
                     {{"SEQUENCIAL_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}});
}

// Here the key's parameter is SEQ_NOTA, again as the statement spells it.
TOpenQuery Classificacoes(const Impressao& i, const QString& etiqueta)
{
    return CriaQuery(Etiquetada(sql::Classificacoes, etiqueta), {{"SEQ_NOTA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}});
}

// Swaps the unit expression by plain text search. QString::replace changes nothing and reports
// nothing when the text is not found, so the marker and the column after it must stay letter for
// letter as they are in the shared statement.
QString ItensNaUnidadeDePeso()
{
    return QString(NotaSaida_sql::ItensAvulsa).replace("/*UNIDADE*/NS.CODIGO_UNIDADE_MEDIDA", sql::UnidadeDePeso);
}

// With 120 characters and a width of 50, piece 2 holds the last 20 and piece 3 is empty. Callers
// rely on that empty result to skip pieces past the end. The cast widens k before the
// multiplication, so the offset is computed in the string's own index type.
QString Pedaco(const QString& texto, int k, int largura)
{
    return texto.mid(static_cast<qsizetype>(k) * largura, largura);
}

Bloco CabecalhoAvulsa(const PosicoesCabecalho& p)
{
    // Pairs each place with its content. The zeros are placeholders: the loop below takes line and
    // column from the place, and value and font from the field.
    const std::pair<Posicao, Campo> campos[] = {
        {p.marca, {0, 0, Texto("XX"), p.fonteMarca}},
        {p.numero, {0, 0, NumeroNota(), p.fonteNumero}},
        {p.natureza, {0, 0, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(40))}},
        {p.codigoNatureza, {0, 0, NaturezaComPonto()}},
        {p.cliente, {0, 0, NomeCliente()}},
        {p.documento, {0, 0, DocumentoOuZeros()}},
        {p.emissao, {0, 0, Nota("DATA_EMISSAO")}},
        {p.endereco, {0, 0, Nota("ENDERECO_CLIENTE")}},
        {p.bairro, {0, 0, Nota("BAIRRO_CLIENTE")}},
        {p.cep, {0, 0, Nota("CEP_CLIENTE")}},
        {p.saida, {0, 0, Nota("DATA_SAIDA")}},
        {p.cidade, {0, 0, Nota("CIDADE_CLIENTE")}},
        {p.fone, {0, 0, Nota("FONE_CLIENTE")}},
        {p.uf, {0, 0, Nota("UF_CLIENTE")}},
        {p.hora, {0, 0, Nota("HORA_SAIDA")}},
        {p.inscricao, {0, 0, InscricaoOuIsento()}},
    };
    Bloco b;
    for (const auto& [lugar, campo] : campos)
        if (lugar.linha > 0)
            b.push_back({lugar.linha, lugar.coluna, campo.valor, campo.fonte});
    return b;
}

// The text is cleaned before anyone cuts it, so the callers' size checks and pieces of 40 or 50
// work on the characters that really print.
QString Descricao(const Impressao& i)
{
    return TextoEmUmaLinha(RemoveCaracteresEspeciais(i.I("DESCRICAO").AsString()));
}

QString Extenso(const Impressao& i)
{
    QString texto = TExtenso{.Value = Currency(i.N("VALOR_TOTAL").AsFloat())}.Text();
    // The explicit range changes the plain letters in place and leaves accented ones in their
    // case, which toUpper on the whole string would not.
    for (QChar& c : texto)
        if (c >= 'a' && c <= 'z')
            c = c.toUpper();
    return texto;
}

// Company 9 gets its fixed name only when both flags are set; with the default `zumara` it falls
// through to the name stored for the company. The two forms' footers in this file call it with the
// defaults.
QString Produtor(const Impressao& i, bool porEmpresa, bool zumara)
{
    const int empresa = i.N("CODIGO_EMPRESA").AsInteger();
    QString firma = i.N("RAZAO_SOCIAL_EMPRESA").AsString();
    if (porEmpresa && empresa == 2)
        firma = "FRIGORIFICO KESSWARD S/A";
    else if (porEmpresa && empresa == 6)
        firma = "IND. COM. ALIM. GOSSMERE LTDA";
    else if (porEmpresa && zumara && empresa == 9)
        firma = "ZUMARA. IND. COM. ALIM. LTDA.";
    return "MERCADORIA PRODUZIDA POR " + firma + " SIF " + i.N("SIF").AsString();
}

// Only the main plant's footer asks this. InferiorPlanta tests the SIF alone, so the exception for
// company 15 does not reach the plants' forms.
bool ImprimeProdutor(const Impressao& i)
{
    return !i.N("SIF").IsNull() && i.N("CODIGO_EMPRESA").AsInteger() != 15;
}

// Prints on line `l` and leaves the cursor to the caller. With columns 81, 90, 103, 128 and 145
// the widths put the code on 81 to 87, the base on 90 to 101, the observation on 103 to 124 and
// the tax on 128 to 139; the rate starts at 145 without padding. New columns must leave room for
// these widths.
void LinhaIcms(Impressao& i, TDataSet& linha, int l, std::array<int, 5> c)
{
    i.Imp(l, c[0], AlinhaDireita(linha["CODIGO_NATUREZA_OPERACAO"].AsString(), 7));
    i.Imp(l, c[1], AlinhaDireita(NumeroImpresso("#,###,##0.00", linha["BASE_CALCULO"].AsFloat()), 12));
    i.Imp(l, c[2], AlinhaEsquerda(linha["OBSERVACAO"].AsString(), 22));
    i.Imp(l, c[3], AlinhaDireita(NumeroImpresso("#,###,##0.00", linha["IMPOSTO_DEBITADO"].AsFloat()), 12));
    i.Imp(l, c[4], NumeroImpresso("##0.00", linha["ALIQUOTA"].AsFloat()));
}

QString Classificacao(TDataSet& linha)
{
    return linha["Codigo_Classificacao"].AsString() + "-" + linha["Classificacao_Fiscal"].AsString();
}

// Returns a function that reads the invoice when it is called, so one block serves all invoices.
// Code that needs the text at once calls the result directly, as Canhoto does.
Valor NomeCliente()
{
    return
        [](const Impressao& i) { return i.N("CODIGO_ENTIDADE").AsString() + " - " + i.N("NOME_CLIENTE").AsString(); };
}

Valor DocumentoOuZeros()
{
    return DocumentoEmGrupos(true);
}

// The choice is made for each invoice as it prints. TIPO_PESSOA "E" gives the fixed word; other
// kinds print the stored registration as it is.
Valor InscricaoOuIsento()
{
    return Se([](const Impressao& i) { return i.N("TIPO_PESSOA").AsString() == "E"; }, Texto("ISENTO"),
              Nota("INSCRICAO_ESTADUAL_CLIENTE"));
}

// Runs a query each time the field prints. The tag is captured by value because the returned
// function outlives this call.
Valor InscricaoFormatada(const QString& etiqueta)
{
    return [etiqueta](const Impressao& i) {
        return CriaQuery(Etiquetada(sql::InscricaoFormatada, etiqueta),
                         {{"INSCRICAO", i.N("INSCRICAO_ESTADUAL_CLIENTE").AsString()},
                          {"TIPO_PESSOA", i.N("TIPO_PESSOA").AsString()},
                          {"UF", i.N("UF_CLIENTE").AsString()}})["INSCRICAO_ESTADUAL_CLIENTE"]
            .AsString();
    };
}

// Works together with ClausulaFrete. Type "2" shows the amount in this box; type "1" leaves "0,00"
// here and states a freight above zero in the body; other types show the amount in neither place.
Valor FreteTotais()
{
    return Se([](const Impressao& i) { return i.N("TIPO_FRETE").AsString() == "2"; }, Nota("FRETE", Mascara(Moeda)),
              Texto("0,00"));
}

QString ClausulaFrete(const Impressao& i)
{
    if (i.N("TIPO_FRETE").AsString() != "1" || i.N("FRETE").AsFloat() <= 0)
        return {};
    return "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ " +
           NumeroImpresso("#,###,##0.00", i.N("FRETE").AsFloat());
}

namespace {

/// Where one of the three single-page forms prints what they all print; a column 0 is a field the form lacks.
struct Folha {
    int linhas;
    int colunas;
    // Handed to the edition and to the query helpers. Selwyn sets one; the other two forms leave
    // it at its default.
    QString etiqueta;
    PosicoesCabecalho cabecalho;
    bool extenso;
    // Titles beyond this number are read but not printed.
    int maximoParcelas;
    // The line above the first item, because Itens advances before it prints: 32 puts the first
    // item on 33.
    int baseItens;
    /// Item columns: code, description, quantity, classification, tax situation, unit, weight, unit price, total,
    /// ICMS, IPI; and the unit price's width.
    int codigo, descricao, quantidade, classificacao, situacao, unidade, peso, unitario, total, icms, ipi;
    int larguraUnitario;
    // The body observation uses colunaCorpo for all its pieces. An ICMS observation starts there
    // too, but its later pieces go to colunaIcmsSeguinte.
    int larguraCorpo, larguraIcms, colunaCorpo, colunaIcmsSeguinte;
    int linhaTotais1, linhaTotais2;
    // Shared by both lines of totals, so moving a column moves two boxes.
    std::array<int, 5> colunasTotais;
    // The invoice column for the substitution tax. It is VALOR_ICMS_SUBSTITUICAO on two forms and
    // IMPOSTO_ICMS_SUBSTITUICAO on Quarnby's, so it can't be a constant in Totais.
    QString substituicao;
    /// Carrier lines: name, payer, plate, document; address, city, state, registration; volumes, kind, weights.
    Posicao razao, tipoFrete, placa, cgc, enderecoT, cidadeT, ufT, inscricaoT, volumes, especie, bruto, liquido;
    Posicao canhotoEmissao, canhotoCliente, canhotoTotal, canhotoNumero;
    /// The stub's customer is cut to this width: the name alone on the main plant's form, the whole text on the
    /// plants' forms.
    int larguraCanhoto;
    bool canhotoCortaNome = false;
    // Set for Quarnby alone. The places of that second stub are fixed in Canhoto, not here.
    bool segundoCanhoto;
};

const Folha Principal{
    .linhas = 86,
    .colunas = 160,
    .cabecalho =
        {
            .marca = {6, 98},
            .numero = {4, 98},
            .natureza = {12, 1},
            .codigoNatureza = {12, 52},
            .cliente = {16, 1},
            .documento = {16, 96},
            .emissao = {16, 140},
            .endereco = {19, 1},
            .bairro = {19, 83},
            .cep = {19, 112},
            .saida = {19, 140},
            .cidade = {21, 1},
            .fone = {21, 61},
            .uf = {21, 89},
            .hora = {21, 140},
            .inscricao = {21, 96},
        },
    .extenso = true,
    .maximoParcelas = 5,
    .baseItens = 32,
    .codigo = 1,
    .descricao = 11,
    .quantidade = 60,
    .classificacao = 70,
    .situacao = 76,
    .unidade = 84,
    .peso = 97,
    .unitario = 113,
    .total = 135,
    .icms = 149,
    .ipi = 155,
    .larguraUnitario = 10,
    .larguraCorpo = 150,
    .larguraIcms = 143,
    .colunaCorpo = 11,
    .colunaIcmsSeguinte = 11,
    .linhaTotais1 = 56,
    .linhaTotais2 = 59,
    .colunasTotais = {19, 50, 85, 115, 145},
    .substituicao = "VALOR_ICMS_SUBSTITUICAO",
    .razao = {63, 2},
    .tipoFrete = {63, 95},
    .placa = {63, 100},
    .cgc = {63, 126},
    .enderecoT = {65, 2},
    .cidadeT = {65, 90},
    .ufT = {65, 120},
    .inscricaoT = {65, 126},
    .volumes = {68, 11},
    .especie = {68, 20},
    .bruto = {68, 120},
    .liquido = {68, 146},
    .canhotoCliente = {86, 36},
    .canhotoTotal = {86, 104},
    .larguraCanhoto = 60,
    .canhotoCortaNome = true,
    .segundoCanhoto = false,
};

// The zeros for classification and IPI drop those item columns. Twenty body lines from 22 end on
// 41, above the totals on 43.
const Folha Quarnby{
    .linhas = 96,
    .colunas = 150,
    .cabecalho =
        {
            .marca = {3, 87},
            .numero = {3, 120},
            .natureza = {8, 5},
            .codigoNatureza = {8, 48},
            .cliente = {11, 5},
            .documento = {11, 92},
            .emissao = {11, 123},
            .endereco = {13, 5},
            .bairro = {13, 81},
            .cep = {13, 104},
            .saida = {13, 123},
            .cidade = {15, 5},
            .fone = {15, 61},
            .uf = {15, 83},
            .hora = {15, 123},
            .inscricao = {15, 92},
        },
    .extenso = false,
    .maximoParcelas = 5,
    .baseItens = 21,
    .codigo = 6,
    .descricao = 16,
    .quantidade = 68,
    .classificacao = 0,
    .situacao = 78,
    .unidade = 82,
    .peso = 91,
    .unitario = 104,
    .total = 122,
    .icms = 134,
    .ipi = 0,
    .larguraUnitario = 12,
    .larguraCorpo = 122,
    .larguraIcms = 122,
    .colunaCorpo = 16,
    .colunaIcmsSeguinte = 11,
    .linhaTotais1 = 43,
    .linhaTotais2 = 45,
    .colunasTotais = {21, 46, 75, 101, 126},
    .substituicao = "IMPOSTO_ICMS_SUBSTITUICAO",
    .razao = {48, 5},
    .tipoFrete = {48, 89},
    .placa = {48, 92},
    .cgc = {48, 120},
    .enderecoT = {50, 5},
    .cidadeT = {50, 74},
    .ufT = {50, 102},
    .inscricaoT = {50, 120},
    .volumes = {52, 11},
    .especie = {52, 32},
    .bruto = {52, 100},
    .liquido = {52, 120},
    .canhotoEmissao = {66, 20},
    .canhotoCliente = {66, 36},
    .canhotoTotal = {66, 90},
    .canhotoNumero = {66, 118},
    .larguraCanhoto = 52,
    .segundoCanhoto = true,
};

// Fields that share a row on the other forms sit on neighbouring lines here, such as the customer
// on 10 and the document on 11, so each place is set on its own. With at most four instalments,
// the case of the fifth in Parcelas does not arise.
const Folha Selwyn{
    .linhas = 96,
    .colunas = 150,
    .etiqueta = "/*PRG#7919*/",
    .cabecalho =
        {
            .marca = {2, 85},
            .numero = {2, 120},
            .natureza = {7, 5},
            .codigoNatureza = {7, 47},
            .cliente = {10, 5},
            .documento = {11, 88},
            .emissao = {11, 123},
            .endereco = {12, 5},
            .bairro = {13, 81},
            .cep = {13, 103},
            .saida = {13, 123},
            .cidade = {14, 5},
            .fone = {15, 61},
            .uf = {15, 81},
            .hora = {15, 123},
            .inscricao = {15, 92},
        },
    .extenso = false,
    .maximoParcelas = 4,
    .baseItens = 20,
    .codigo = 6,
    .descricao = 16,
    .quantidade = 72,
    .classificacao = 0,
    .situacao = 83,
    .unidade = 87,
    .peso = 91,
    .unitario = 100,
    .total = 118,
    .icms = 133,
    .ipi = 0,
    .larguraUnitario = 12,
    .larguraCorpo = 122,
    .larguraIcms = 122,
    .colunaCorpo = 16,
    .colunaIcmsSeguinte = 11,
    .linhaTotais1 = 39,
    .linhaTotais2 = 41,
    .colunasTotais = {21, 46, 75, 101, 126},
    .substituicao = "VALOR_ICMS_SUBSTITUICAO",
    .razao = {44, 5},
    .tipoFrete = {45, 89},
    .placa = {45, 91},
    .cgc = {45, 120},
    .enderecoT = {46, 5},
    .cidadeT = {47, 74},
    .ufT = {47, 102},
    .inscricaoT = {47, 120},
    .volumes = {48, 11},
    .especie = {48, 32},
    .bruto = {49, 100},
    .liquido = {49, 120},
    .canhotoEmissao = {64, 20},
    .canhotoCliente = {64, 36},
    .canhotoTotal = {64, 90},
    .canhotoNumero = {64, 118},
    .larguraCanhoto = 52,
    .segundoCanhoto = false,
};

Bloco Cabecalho(const Folha& f)
{
    return CabecalhoAvulsa(f.cabecalho);
}

/// The amount in words from line 25, in pieces of 80, on the main plant's form; the cursor ends on its last line.
void ImprimeExtenso(Impressao& i)
{
    const QString texto = Extenso(i);
    i.linha = 25;
    for (int k = 0; k < 3; ++k) {
        const QString pedaco = Pedaco(texto, k, 80);
        if (pedaco.isEmpty())
            continue;
        // Advances before printing, not after, so the cursor rests on the last line of words. The
        // first instalment prints on that same line: the words cover columns 14 to 93 and the
        // instalments start at 101.
        if (k > 0)
            ++i.linha;
        i.Imp(i.linha, 14, RemoveCaracteresEspeciais(pedaco));
    }
}

void Parcelas(Impressao& i, const Folha& f)
{
    if (f.extenso)
        ImprimeExtenso(i);
    else
        i.linha = 17;
    int k = 0;
    for (TDataSet& titulo : Titulos(i, f.etiqueta)) {
        if (++k > f.maximoParcelas)
            continue; // read, not printed
        // Number, due date and amount, in the places of the main plant's form; the plants' forms
        // replace them below.
        std::array<int, 3> c{101, 123, 145};
        if (f.extenso) {
            if (k > 1)
                ++i.linha;
        } else {
            // Two to a line: 1 and 2, 3 and 4; the fifth alone, in the right slot.
            const bool direita = k % 2 == 0 || k == 5;
            if (k == 3 || k == 5)
                ++i.linha;
            c = direita ? std::array<int, 3>{79, 104, 123} : std::array<int, 3>{12, 38, 57};
        }
        i.Imp(i.linha, c[0], titulo["NUMERO_TITULO"].AsString());
        i.Imp(i.linha, c[1], titulo["DATA_VENCIMENTO"].AsString());
        i.Imp(i.linha, c[2], AlinhaDireita(NumeroImpresso(Moeda, titulo["VALOR"].AsFloat()), 10));
    }
}

Formato Completa(const QString& mask, int largura)
{
    return MascaraDireita(mask, largura);
}

void Itens(Impressao& i, const Folha& f)
{
    Bloco linha = {
        {0, f.codigo, Item("CODIGO_PRODUTO", [](const TField& c) { return CompletaEspacosEsquerda(c.AsString(), 7); })},
        {0, f.quantidade, Item("QUANTIDADE", Completa("00#.###", 7))},
        {0, f.situacao, Item("CODIGO_SITUACAO_TRIBUTARIA")},
        {0, f.unidade, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
        {0, f.peso, Item("PESO", Completa("#####.00", 6))},
        {0, f.unitario, Item("VALOR_UNITARIO", Completa("###,###,##0.0000", f.larguraUnitario))},
        {0, f.total, Item("VALOR_TOTAL", Completa(Moeda, 10))},
        {0, f.icms, Item("ICMS", Mascara("#0.0"))},
    };
    // A column 0 must be left out here, before printing; the block itself holds no such test.
    if (f.classificacao)
        linha.push_back({0, f.classificacao, Item("Codigo_Classificacao", Primeiros(4))});
    if (f.ipi)
        linha.push_back({0, f.ipi, Item("IPI", Mascara("#0.0"))});

    i.linha = f.baseItens;
    // Starts the invoice's count of body lines. Wrapped descriptions, observations and the freight
    // clause add to it later, so Itens has to run before Observacoes.
    i.linhas = 0;
    TQuery& itens = i.origem.itens;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++i.linha;
        ++i.linhas;
        i.Imprime(linha);
        const QString descricao = Descricao(i);
        i.Imp(i.linha, f.descricao, Pedaco(descricao, 0, 50));
        // At most four pieces of 50, the rest is dropped. A description of 120 characters takes
        // three lines, and all three count towards the body.
        for (int k = 1; k < 4 && descricao.size() > 50 * k; ++k) {
            ++i.linhas;
            ++i.linha;
            i.Imp(i.linha, f.descricao, Pedaco(descricao, k, 50));
        }
    }
    ++i.linha; // a blank line under the items
}

/// At most `pedacos` pieces of `largura` at the cursor, the first at `coluna`, the others at `seguinte`; each
/// printed piece counts and advances.
void Pedacos(Impressao& i, const QString& texto, int largura, int pedacos, int coluna, int seguinte)
{
    // Joined into one line before cutting, so that line breaks in the stored text don't upset the
    // width of the pieces.
    const QString linha = TextoEmUmaLinha(texto);
    for (int k = 0; k < pedacos; ++k) {
        const QString pedaco = Pedaco(linha, k, largura);
        // Pieces are cut from the front, so after an empty one the others are empty too. An empty
        // text prints nothing and moves neither the cursor nor the count.
        if (pedaco.isEmpty())
            continue;
        // Prints first and advances afterwards, the reverse of Itens, so the cursor ends on the
        // next free line.
        i.Imp(i.linha, k == 0 ? coluna : seguinte, pedaco);
        ++i.linha;
        ++i.linhas;
    }
}

void Observacoes(Impressao& i, const Folha& f)
{
    // Continues from the cursor that Itens left. At a width of 122, two pieces hold 244 characters
    // and the rest is dropped.
    Pedacos(i, i.N("OBSERVACOES_CORPO").AsString(), f.larguraCorpo, 2, f.colunaCorpo, f.colunaCorpo);
    for (TDataSet& grupo : ObservacoesIcms(i, f.etiqueta))
        Pedacos(i, grupo["OBSERVACAO"].AsString(), f.larguraIcms, 3, f.colunaCorpo, f.colunaIcmsSeguinte);
    // Leaves a blank line before the freight clause while there is room in a body of 20. After 18
    // lines the blank is the 19th and the clause the 20th; after 19 the clause follows directly.
    // The blank is not counted, and the cursor moves even when there is no clause.
    if (i.linhas < 19)
        ++i.linha;
    const QString clausula = ClausulaFrete(i);
    if (!clausula.isEmpty()) {
        ++i.linhas;
        i.Imp(i.linha, f.colunaCorpo, clausula);
    }
}

// The forms share these ten boxes and differ in the two lines, the five columns and the name of
// the substitution field.
Bloco Totais(const Folha& f)
{
    const int l1 = f.linhaTotais1, l2 = f.linhaTotais2;
    const auto& c = f.colunasTotais;
    return {
        {l1, c[0], Nota("BASE_ICMS", Mascara(Moeda))},
        {l1, c[1], Nota("IMPOSTO_ICMS", Mascara(Moeda))},
        {l1, c[2], Nota("BASE_ICMS_SUBSTITUICAO", Mascara(Moeda))},
        {l1, c[3], Nota(f.substituicao, Mascara(Moeda))},
        {l1, c[4], Nota("TOTAL_PRODUTOS", Mascara(Moeda))},
        {l2, c[0], FreteTotais()},
        {l2, c[1], Texto("0,00")},
        {l2, c[2], Nota("DESPESAS_ACESSORIAS", Mascara(Moeda))},
        {l2, c[3], Nota("VALOR_TOTAL_IPI", Mascara(Moeda))},
        {l2, c[4], Nota("VALOR_TOTAL", Mascara(Moeda))},
    };
}

Bloco Transportadora(const Folha& f)
{
    return {
        {f.razao.linha, f.razao.coluna, Nota("RAZAO_SOCIAL_TRANSPORTADORA")},
        {f.tipoFrete.linha, f.tipoFrete.coluna, Nota("TIPO_FRETE")},
        {f.placa.linha, f.placa.coluna, Nota("PLACA_VEICULO"), comp12},
        {f.cgc.linha, f.cgc.coluna, Nota("CGC_TRANSPORTADORA")},
        {f.enderecoT.linha, f.enderecoT.coluna, Nota("ENDERECO_TRANSPORTADORA")},
        {f.cidadeT.linha, f.cidadeT.coluna, Nota("CIDADE_TRANSPORTADORA")},
        {f.ufT.linha, f.ufT.coluna, Nota("UF_TRANSPORTADORA")},
        {f.inscricaoT.linha, f.inscricaoT.coluna, Nota("INSCRICAO_ESTADUAL_TRANSP")},
        {f.volumes.linha, f.volumes.coluna, Nota("QUANTIDADE_VOLUMES")},
        {f.especie.linha, f.especie.coluna, Nota("ESPECIE_VOLUMES")},
        {f.bruto.linha, f.bruto.coluna, Nota("PESO_BRUTO", Mascara("###.00"))},
        {f.liquido.linha, f.liquido.coluna, Nota("PESO_LIQUIDO", Mascara("###.00"))},
    };
}

void ImprimeClassificacoes(Impressao& i, const Folha& f, int linha, std::array<int, 4> colunas)
{
    int k = 0;
    for (TDataSet& c : Classificacoes(i, f.etiqueta)) {
        if (k < 8)
            i.Imp(linha + k / 4, colunas[k % 4], Classificacao(c));
        ++k;
    }
}

/// The producer, the tax lines, the additional observations and the classifications of the main plant's form.
void InferiorPrincipal(Impressao& i, const Folha& f)
{
    if (ImprimeProdutor(i))
        i.Imp(71, 2, Produtor(i));
    // The tax lines advance before they print, so they start on 72, in columns from 81 on, to the
    // right of the producer's text.
    i.linha = 71;
    for (TDataSet& linha : LinhasIcms(i, f.etiqueta))
        LinhaIcms(i, linha, ++i.linha, {81, 90, 103, 128, 145});
    // The observations start below the last tax line: on 74 after two of them, on 72 after none.
    ++i.linha;
    if (!i.N("OBSERVACOES_ADICIONAIS").IsNull()) {
        const QString adicionais = TextoEmUmaLinha(i.N("OBSERVACOES_ADICIONAIS").AsString());
        // Two pieces of 70, the rest is dropped. The second goes to the line below without moving
        // the cursor, which nothing later in this footer reads.
        i.Imp(i.linha, 2, adicionais.left(70));
        if (adicionais.size() > 70)
            i.Imp(i.linha + 1, 2, adicionais.mid(70, 70));
    }
    ImprimeClassificacoes(i, f, 77, {84, 100, 116, 132});
}

/// The same on the plants' forms: the producer and the additional observations in pieces of 48 in one column, the tax
/// lines in a column of their own to the right.
void InferiorPlanta(Impressao& i, const Folha& f, int produtor, int icms, int classificacoes)
{
    // Without an inspection number the observations start where the body ended.
    if (!i.N("SIF").IsNull()) {
        // Moves the cursor away from the body. The producer's pieces then advance it, and the
        // observations continue right after them.
        i.linha = produtor;
        const QString texto = TextoEmUmaLinha(Produtor(i));
        for (int k = 0; k < 3; ++k)
            if (const QString pedaco = Pedaco(texto, k, 48); !pedaco.isEmpty())
                i.Imp(i.linha++, 5, pedaco);
    }
    if (!i.N("OBSERVACOES_ADICIONAIS").IsNull()) {
        // Up to six pieces, 288 characters. From column 5 a piece of 48 ends on 52, just left of
        // the tax lines at 54.
        const QString texto = TextoEmUmaLinha(i.N("OBSERVACOES_ADICIONAIS").AsString());
        for (int k = 0; k < 6; ++k)
            if (const QString pedaco = Pedaco(texto, k, 48); !pedaco.isEmpty())
                i.Imp(i.linha++, 5, pedaco);
    }
    auto linhas = LinhasIcms(i, f.etiqueta);
    // A counter of its own, because the cursor belongs to the left column, whose length varies. It
    // advances before printing, so the first tax line falls on `icms` + 1.
    int l = icms;
    for (TDataSet& linha : linhas)
        LinhaIcms(i, linha, ++l, {54, 63, 76, 95, 111});
    ImprimeClassificacoes(i, f, classificacoes, {54, 70, 86, 102});
}

void Canhoto(Impressao& i, const Folha& f)
{
    const QString nome = NomeCliente()(i);
    // The label takes 9 characters. The main form prints it plus up to 60 characters of the name;
    // the plants' forms cut the whole text at 52, which leaves 43 for the name.
    const QString cliente =
        f.canhotoCortaNome ? "Cliente: " + nome.left(f.larguraCanhoto) : ("Cliente: " + nome).left(f.larguraCanhoto);
    i.Imp(f.canhotoCliente.linha, f.canhotoCliente.coluna, cliente);
    i.Imp(f.canhotoTotal.linha, f.canhotoTotal.coluna,
          "Valor Total: " + NumeroImpresso(Moeda, i.N("VALOR_TOTAL").AsFloat()));
    if (f.canhotoEmissao.linha)
        i.Imp(f.canhotoEmissao.linha, f.canhotoEmissao.coluna, i.N("DATA_EMISSAO").AsString());
    if (f.canhotoNumero.linha)
        i.ImpF(f.canhotoNumero.linha, f.canhotoNumero.coluna, NumeroImpresso("000000", i.numero), comp12);
    if (!f.segundoCanhoto)
        return;
    // Quarnby's second stub lists the items again; these lines are no part of the body.
    i.Imp(70, 11, NomeCliente()(i).left(52));
    i.Imp(70, 75, NumeroImpresso("000000", i.numero));
    i.Imp(70, 114, i.N("DATA_EMISSAO").AsString());
    // A shorter row than the one in Itens, with its own columns; it has no quantity, unit or tax
    // fields.
    const Bloco item = {
        {0, 9, Item("CODIGO_PRODUTO", [](const TField& c) { return CompletaEspacosEsquerda(c.AsString(), 7); })},
        {0, 101, Item("PESO", Completa("#####.00", 6))},
        {0, 108, Item("VALOR_UNITARIO", Completa("###,###,##0.0000", 12))},
        {0, 122, Item("VALOR_TOTAL", Completa(Moeda, 10))},
    };
    // Items print from 72, one line each, with the description cut at 50 and not wrapped. Twenty
    // items end on 91, within the form's 96 lines.
    i.linha = 71;
    TQuery& itens = i.origem.itens;
    // Goes back to the first row, since Itens already read this same query to its end.
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++i.linha;
        i.Imprime(item);
        i.Imp(i.linha, 17, Descricao(i).left(50));
    }
}

// The lambdas keep a reference to the form, so `f` must live as long as the edition. The namespace
// constants do; a temporary Folha would leave them dangling.
Edicao EdicaoDe(const Folha& f, std::function<void(Impressao&)> inferior,
                std::vector<std::pair<int, LayoutAvulsa>> despacho = {})
{
    return {
        .geometria = {f.linhas, f.colunas, Oito, S20cpp, std::nullopt},
        .trabalho = Trabalho::PorExecucao,
        .confirmacao = Confirmacao::Setup,
        .sqlNotas = NotasAvulsas(true),
        .sqlItens = ItensNaUnidadeDePeso(),
        .despachoEmpresa = std::move(despacho),
        .etiqueta = f.etiqueta,
        .numeracao = Numeracao::Armazenada,
        .registro = Registro::Avulsa,
        .marcacao = {.numero = false},
        .paginacao = {.tipo = Paginacao::Limite, .linhas = 20},
        .cabecalho = Cabecalho(f),
        .parcelas = [&f](Impressao& i) { Parcelas(i, f); },
        .itens = [&f](Impressao& i) { Itens(i, f); },
        .observacoes = [&f](Impressao& i) { Observacoes(i, f); },
        .totais = Totais(f),
        .transporte = Transportadora(f),
        .rodape =
            [&f, inferior](Impressao& i) {
                // Has to come before the stub. On the plants' forms the lower part may continue
                // from the body's cursor, and Quarnby's second stub moves that cursor and rereads
                // the items.
                inferior(i);
                Canhoto(i, f);
            },
    };
}

} // namespace
} // namespace nota_saida::avulsa

void ImprimeNotaAvulsaVespraQuarnby(TComponent& AOwner, TRDprint& RDprint)
{
    using namespace nota_saida::avulsa;
    // Built on the first call and kept for later ones. The producer starts on 55, the tax lines
    // also on 55 (54 + 1), and the classifications take 62 and 63.
    static const nota_saida::Edicao edicao =
        EdicaoDe(Quarnby, [](nota_saida::Impressao& i) { InferiorPlanta(i, Quarnby, 55, 54, 62); });
    nota_saida::Imprime(AOwner, RDprint, edicao);
}

void ImprimeNotaAvulsaVespraSelwyn(TComponent& AOwner, TRDprint& RDprint)
{
    using namespace nota_saida::avulsa;
    // Here the producer starts on 51, the tax lines on 52 and the classifications on 59. No
    // dispatch list is passed, as for Quarnby, so a selection handed to either plant is not passed
    // on by its edition.
    static const nota_saida::Edicao edicao =
        EdicaoDe(Selwyn, [](nota_saida::Impressao& i) { InferiorPlanta(i, Selwyn, 51, 51, 59); });
    nota_saida::Imprime(AOwner, RDprint, edicao);
}

void ImprimeNotaAvulsaVespra(TComponent& AOwner, TRDprint& RDprint)
{
    using namespace nota_saida::avulsa;
    // The list pairs company codes with the functions that print their forms. A further plant
    // needs its own Folha, its own function and an entry here.
    static const nota_saida::Edicao edicao =
        EdicaoDe(Principal, [](nota_saida::Impressao& i) { InferiorPrincipal(i, Principal); },
                 {{4, ImprimeNotaAvulsaVespraQuarnby}, {5, ImprimeNotaAvulsaVespraSelwyn}});
    nota_saida::Imprime(AOwner, RDprint, edicao);
}
