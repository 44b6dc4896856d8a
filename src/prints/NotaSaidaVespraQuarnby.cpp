// The single-page forms of the Vespra family: companies 4 (Quarnby) and 5 (Selwyn), and the edition's own form for
// every other company. One job per invoice, numbered from the company's sequence, with at most 20 rows in the item
// area; under the carrier the additional data and a stub for the office.
#include "prints/NotaSaidaLayouts.h"
#include "prints/NotaSaidaVespra.h"

namespace nota_saida::vespra {
namespace {

/// Where a form puts the item area: the line before its first row, the columns of a row, the observation pieces.
struct AreaItens {
    int antesDaPrimeira;
    ColunasItem colunas;
    // The width at which an observation is cut into pieces; the pieces start at colunas.texto,
    // unlike the continuous forms with their separate column.
    int larguraPedaco;
};

/// The item rows, each counted towards the limit, then the observations, the blank line and the freight line.
void ImprimeItens(Impressao& i, const AreaItens& area)
{
    i.AbreItens(i.Form().Q_Item_Nota_Frig);
    TQuery& itens = i.Form().Q_Item_Nota;
    i.linha = area.antesDaPrimeira;
    i.linhas = 0;
    for (; !itens.Eof(); itens.Next()) {
        ++i.linha;
        // Counted against the page limit of 20. These editions set no carry-over hooks, so there
        // is no running total to keep here.
        i.ContaLinha();
        if (!LinhaDeTexto(i)) {
            ImprimeLinhaItem(i, area.colunas);
            continue;
        }
        // The member of Impressao, which takes its line from i. The discount below is then printed
        // on whatever line the text ended.
        i.ImprimeTextoLinhas(i.I("OBSERVACAO_CORPO").AsString(), area.colunas.texto);
        if (i.I("DESCONTO_SUFRAMA").AsFloat() != 0)
            i.Imp(i.linha, area.colunas.outroTotal, MascaraDireita(Dinheiro, 10)(i.I("DESCONTO_SUFRAMA")));
    }
    // The freight rule reads the last row's freight type.
    itens.Last();
    // Steps off the last row without counting, as the blank line takes up paper but is not a row.
    ++i.linha;

    i.AbreObservacoes();
    for (TDataSet& observacao : i.Form().Q_Observacao)
        i.ImprimeTextoBlocos(observacao["OBSERVACAO"].AsString(), area.colunas.texto, area.larguraPedaco, 3);
    // A further blank line goes before the freight only while two rows of the limit are left: with
    // 18 counted, the blank and the freight fill 19 and 20; with 19 counted, the freight needs the
    // last one.
    if (i.linhas < 19)
        ++i.linha;
    if (i.N("FRETE").AsFloat() > 0) {
        i.ContaLinha();
        i.Imp(i.linha, area.colunas.texto,
              "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ " +
                  NumeroImpresso("#,###,##0.00", i.N("FRETE").AsFloat()));
    }
}

// Positional, in the order of ColunasItem, then the piece width of 122. The total and the discount
// amount share column 122, and descriptions, discounts and texts all start at 16.
const AreaItens ItensQuarnby{21, {6, 16, 68, 7, 0, 78, 82, 91, 7, 104, 122, 134, 16, 122, 16}, 122};

const Adicionais AdicionaisQuarnby{
    .linhaProdutor = 55,
    .colunaProdutor = 5,
    .pedacoProdutor = 48,
    .taperil = false,
    .linhaSuframa = 55,
    .colunaSuframa = 5,
    .linhaResumo = 55,
    .colunasResumo = {54, 63, 76, 95, 111},
    .larguraObservacao = 18,
    .linhaTituloPauta = 56,
    .colunaTituloPauta = 5,
    .linhaCabecalhoPauta = 57,
    .ultimaPauta = 61,
    .colunaCodigo = 5,
    .colunaPreco = 14,
    .passoPauta = 27,
    .linhaNcm = 62,
    .colunaNcm = 54,
    .passoNcm = 16,
    .ncmPorLinha = 4,
    .maximoNcm = 8,
    .linhaMotorista = 63,
    .colunaMotorista = 5,
    .larguraMotorista = 100,
    .etiqueta = "/*PRG#7889*/",
};

/// The office's stub: the invoice again, with its product rows from line 72.
void StubQuarnby(Impressao& i)
{
    static const Bloco stub{
        {66, 20, Nota("DATA_EMISSAO")},
        {66, 36, ClienteStub(52)},
        {66, 90, TotalStub()},
        Numero(66, 118),
        {70, 11, Nota("NOME_CLIENTE", Primeiros(52))},
        {70, 75,
         [](const Impressao& i) {
             // The loading number, a slash and the invoice number padded to six digits: 1234 and
             // 567 give "1234/000567".
             return (i.N("SEQUENCIAL_ROMANEIO").AsString() + "/" + NumeroImpresso("000000", i.numero)).left(52);
         }},
        {70, 114, Nota("DATA_EMISSAO")},
    };
    i.Imprime(stub);
    TQuery& itens = i.Form().Q_Item_Nota;
    int linha = 71;
    // ImprimeItens left the cursor on the last row, so the rows are read again from the first. The
    // query must still be open at this point.
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++linha;
        if (i.I("CODIGO_PRODUTO").IsNull())
            continue;
        i.Imp(linha, 9, MascaraDireita("#######", 7)(i.I("CODIGO_PRODUTO")));
        i.Imp(linha, 17, i.I("DESCRICAO").AsString().left(70));
        i.Imp(linha, 101, MascaraDireita("#####.00", 7)(i.I("PESO_LIQUIDO")));
        i.Imp(linha, 108, MascaraDireita(Dinheiro, 10)(i.I("VALOR_UNITARIO")));
        i.Imp(linha, 122, MascaraDireita(Dinheiro, 10)(i.I("TOTAL_ITEM")));
    }
}

Edicao FormularioQuarnby()
{
    // No despacho here: this is the form DespachaPorEmpresa sends company 4 to, and setting it
    // would lead the print back into the dispatcher. The form also serves as the base of the other
    // two builders.
    return {
        .geometria = {96, 150, Oito, S20cpp},
        .paginacao = {.tipo = Paginacao::Limite, .linhas = 20},
        .cabecalho =
            {
                {3, 87, Texto("XX")},
                Numero(3, 120),
                {8, 5, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(40))},
                {8, 48, Natureza()},
                {11, 5, Nota("NOME_CLIENTE")},
                {11, 92, DocumentoCliente("00.000.000/0000-00")},
                {11, 123, Nota("DATA_EMISSAO")},
                {13, 5, Nota("ENDERECO_CLIENTE")},
                {13, 81, Nota("BAIRRO_CLIENTE")},
                {13, 104, Nota("CEP_CLIENTE")},
                {13, 123, Nota("DATA_SAIDA")},
                {15, 5, Nota("CIDADE_CLIENTE")},
                {15, 61, Nota("FONE_CLIENTE")},
                {15, 83, Nota("UF_CLIENTE")},
                {15, 92, Inscricao()},
                {15, 123, Nota("HORA_SAIDA")},
            },
        .parcelas =
            [](Impressao& i) {
                ImprimeParcelas(
                    i,
                    {{17, 12, 38, 57}, {17, 79, 104, 123}, {18, 12, 38, 57}, {18, 79, 104, 123}, {19, 79, 104, 123}});
            },
        .itens = [](Impressao& i) { ImprimeItens(i, ItensQuarnby); },
        .totais = Totais(43, 45, {21, 46, 75, 101, 126}, false),
        .transporte =
            {
                {48, 5, Nota("RAZAO_SOCIAL_TRANSPORTADORA")},
                {48, 89, Nota("TIPO_FRETE")},
                {48, 92, Nota("PLACA_VEICULO")},
                {48, 120, Nota("CGC_TRANSPORTADORA")},
                {50, 5, Nota("ENDERECO_TRANSPORTADORA")},
                {50, 74, Nota("CIDADE_TRANSPORTADORA")},
                {50, 102, Nota("UF_TRANSPORTADORA")},
                {50, 120, Nota("INSCRICAO_ESTADUAL_TRANSP")},
                {52, 11, Volumes()},
                {52, 32, Nota("ESPECIE_VOLUMES")},
                {52, 52, Nota("MARCA")},
                {52, 100, Nota("PESO_BRUTO", Mascara("###.00"))},
                {52, 120, Nota("PESO_LIQUIDO", Mascara("###.00"))},
                {54, 30, Pedido()},
            },
        .rodape =
            [](Impressao& i) {
                // The stub comes last because it runs the item cursor past the end; a step that
                // relies on the last row has to go before it.
                ImprimeAdicionais(i, AdicionaisQuarnby);
                StubQuarnby(i);
            },
    };
}

/// Company 5's form: the Quarnby steps at this form's places, four instalments and a one-line stub.
Edicao FormularioSelwyn()
{
    // Static, like adicionais below, so the hooks can use both without capturing them, long after
    // this function has returned.
    static const AreaItens itens{20, {6, 16, 72, 7, 0, 83, 87, 91, 7, 100, 118, 133, 16, 122, 16}, 122};
    static const Adicionais adicionais = [] {
        Adicionais a = AdicionaisQuarnby;
        a.linhaProdutor = 51;
        a.linhaResumo = 51;
        // The heading stands on line 60, over the first column only, and the form keeps room for one row of entries
        // below it: the entries stand side by side on that row, one to each of the three columns, and any further
        // ones are left out rather than printed over the NCM list and the driver's line.
        a.linhaTituloPauta = 59;
        a.linhaCabecalhoPauta = 60;
        a.ultimaPauta = 61;
        a.cabecalhoPautaSoNoInicio = true;
        a.linhaNcm = 59;
        a.linhaMotorista = 61;
        a.etiqueta = "/*PRG#7926*/";
        return a;
    }();
    // Geometry and the limit of 20 rows come from Quarnby, and despacho stays unset for the same
    // reason as there. A change to that builder reaches this form wherever no line below replaces
    // it.
    Edicao e = FormularioQuarnby();
    e.etiquetaNumero = "/*PRG#7926*/";
    e.cabecalho = {
        {2, 85, Texto("XX")},
        Numero(2, 120),
        {7, 5, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(40))},
        {7, 47, Natureza()},
        {10, 5, Nota("NOME_CLIENTE")},
        {11, 88, DocumentoCliente("00.000.000/0000-00")},
        {11, 123, Nota("DATA_EMISSAO")},
        {12, 5, Nota("ENDERECO_CLIENTE")},
        {13, 81, Nota("BAIRRO_CLIENTE")},
        {13, 103, Nota("CEP_CLIENTE")},
        {13, 123, Nota("DATA_SAIDA")},
        {14, 5, Nota("CIDADE_CLIENTE")},
        {15, 61, Nota("FONE_CLIENTE")},
        {15, 81, Nota("UF_CLIENTE")},
        {15, 92, Inscricao()},
        {15, 123, Nota("HORA_SAIDA")},
    };
    e.parcelas = [](Impressao& i) {
        ImprimeParcelas(i, {{17, 12, 38, 57}, {17, 79, 104, 123}, {18, 12, 38, 57}, {18, 79, 104, 123}});
    };
    e.itens = [](Impressao& i) { ImprimeItens(i, itens); };
    e.totais = Totais(39, 41, {21, 46, 75, 101, 126}, false);
    e.transporte = {
        {45, 5, Nota("RAZAO_SOCIAL_TRANSPORTADORA")},
        {45, 89, Nota("TIPO_FRETE")},
        {45, 92, Nota("PLACA_VEICULO")},
        {45, 120, Nota("CGC_TRANSPORTADORA")},
        {46, 5, Nota("ENDERECO_TRANSPORTADORA")},
        {47, 74, Nota("CIDADE_TRANSPORTADORA")},
        {47, 102, Nota("UF_TRANSPORTADORA")},
        {47, 120, Nota("INSCRICAO_ESTADUAL_TRANSP")},
        {48, 11, Volumes()},
        {48, 32, Nota("ESPECIE_VOLUMES")},
        {48, 52, Nota("MARCA")},
        {49, 100, Nota("PESO_BRUTO", Mascara("###.00"))},
        {49, 120, Nota("PESO_LIQUIDO", Mascara("###.00"))},
        {50, 30, Pedido()},
    };
    // Replaces the whole Quarnby footer, so StubQuarnby and its product rows do not run for this
    // form.
    e.rodape = [](Impressao& i) {
        ImprimeAdicionais(i, adicionais);
        static const Bloco stub{
            {64, 20, Nota("DATA_EMISSAO")},
            {64, 36, ClienteStub(52)},
            {64, 90, TotalStub()},
            Numero(64, 118),
        };
        i.Imprime(stub);
    };
    return e;
}

/// The amount in words on up to three lines from 25; the instalments one a line from the last of them.
void ExtensoEParcelas(Impressao& i)
{
    // Value has to be set before Text is read, which gives the words for that amount.
    i.Form().Extenso1.Value = Currency(i.N("VALOR_TOTAL").AsFloat());
    i.Form().extenso = i.Form().Extenso1.Text().toUpper();
    // The place of the first title when there are no words at all. i.linha is borrowed here;
    // ImprimeItens sets it anew for the rows.
    i.linha = 25;
    for (int p = 0, linha = 25; p < 3; ++p) {
        QString pedaco = i.Form().extenso.mid(p * 80, 80);
        if (pedaco.isEmpty())
            continue;
        i.Imp(linha, 14, RemoveCaracteresEspeciais(pedaco));
        i.linha = linha++;
    }
    TQuery& fatura = i.Form().Q_Fatura;
    // Closed and opened again so that the query runs with this invoice's key, not with the result
    // of an earlier one.
    fatura.Close();
    fatura.Param("SEQUENCIAL_NOTA_SAIDA") = i.N("SEQUENCIAL_NOTA_SAIDA").Value();
    fatura.Open();
    int linha = i.linha;
    for (int k = 0; !fatura.Eof() && k < 5; fatura.Next(), ++k, ++linha) {
        i.Imp(linha, 101, fatura["NUMERO_TITULO"].AsString());
        i.Imp(linha, 123, fatura["DATA_VENCIMENTO"].AsString());
        i.Imp(linha, 145, MascaraDireita(Dinheiro, 10)(fatura["VALOR"]));
    }
}

/// The edition's own form, for the companies without one of their own.
Edicao FormularioVespra()
{
    static const AreaItens itens{32, {1, 11, 60, 7, 69, 76, 84, 97, 7, 113, 135, 149, 11, 135, 11}, 143};
    static const Adicionais adicionais{
        .linhaProdutor = 71,
        .colunaProdutor = 2,
        .pedacoProdutor = 0,
        .taperil = false,
        .linhaSuframa = 73,
        .colunaSuframa = 2,
        .linhaResumo = 72,
        .colunasResumo = {81, 90, 103, 128, 145},
        .larguraObservacao = 22,
        .linhaTituloPauta = 72,
        .colunaTituloPauta = 2,
        .linhaCabecalhoPauta = 73,
        .ultimaPauta = 77,
        .colunaCodigo = 2,
        .colunaPreco = 11,
        .passoPauta = 24,
        .linhaNcm = 77,
        .colunaNcm = 84,
        .passoNcm = 16,
        .ncmPorLinha = 4,
        .maximoNcm = 8,
        .linhaMotorista = 78,
        .colunaMotorista = 2,
        .larguraMotorista = 80,
        .etiqueta = "/*PRG#7780*/",
    };
    // Of the Quarnby form, the limit of 20 rows is what remains; the fields assigned below replace
    // the rest, the stub with product rows included.
    Edicao e = FormularioQuarnby();
    e.geometria = {86, 160, Oito, S20cpp};
    // Set on this edition alone of the three here, so an invoice of company 4 or 5 under the
    // cursor goes to Quarnby or Selwyn before this form prints anything.
    e.despacho = DespachaPorEmpresa;
    e.cabecalho = {
        Numero(4, 98),
        {6, 98, Texto("XX")},
        {12, 1, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(40)), comp17},
        {12, 51, Natureza()},
        {16, 1, Nota("NOME_CLIENTE")},
        {16, 96, DocumentoCliente("00.000.000/0000-00")},
        {16, 140, Nota("DATA_EMISSAO")},
        {19, 1, Nota("ENDERECO_CLIENTE")},
        {19, 83, Nota("BAIRRO_CLIENTE")},
        {19, 112, Nota("CEP_CLIENTE")},
        {19, 140, Nota("DATA_SAIDA")},
        {21, 1, Nota("CIDADE_CLIENTE")},
        {21, 61, Nota("FONE_CLIENTE")},
        {21, 89, Nota("UF_CLIENTE")},
        {21, 96, Inscricao()},
        {21, 140, Nota("HORA_SAIDA")},
    };
    e.parcelas = ExtensoEParcelas;
    e.itens = [](Impressao& i) { ImprimeItens(i, itens); };
    e.totais = Totais(56, 59, {19, 50, 85, 115, 145}, true);
    e.transporte = {
        {63, 2, Nota("RAZAO_SOCIAL_TRANSPORTADORA")},
        {63, 95, Nota("TIPO_FRETE")},
        {63, 100, Nota("PLACA_VEICULO"), comp12},
        {63, 126, Nota("CGC_TRANSPORTADORA")},
        {65, 2, Nota("ENDERECO_TRANSPORTADORA")},
        {65, 90, Nota("CIDADE_TRANSPORTADORA")},
        {65, 120, Nota("UF_TRANSPORTADORA")},
        {65, 126, Nota("INSCRICAO_ESTADUAL_TRANSP")},
        {68, 11, Volumes()},
        {68, 20, Nota("ESPECIE_VOLUMES")},
        {68, 51, Nota("MARCA")},
        {68, 120, Nota("PESO_BRUTO", Mascara("###.00"))},
        {68, 146, Nota("PESO_LIQUIDO", Mascara("###.00"))},
        {70, 23, Pedido()},
    };
    e.rodape = [](Impressao& i) {
        ImprimeAdicionais(i, adicionais);
        static const Bloco stub{{86, 36, ClienteStub(60)}, {86, 104, TotalStub()}};
        i.Imprime(stub);
    };
    return e;
}

} // namespace

// The extern declarations in the header give these two external linkage, which const alone would
// deny them. They must stay below ItensQuarnby and AdicionaisQuarnby, because initialisation
// follows the order of definition.
const Edicao Quarnby = FormularioQuarnby();
const Edicao Selwyn = FormularioSelwyn();
const Edicao Vespra = FormularioVespra();

} // namespace nota_saida::vespra

// Prints on this form whatever the company under the cursor, as the edition has no dispatch; the
// same holds for the Selwyn entry.
void ImprimeNotaSaidaVespraQuarnby(FormVar<TF_Nota_Faturada>& form)
{
    nota_saida::Imprime(*form, nota_saida::vespra::Quarnby);
}

void ImprimeNotaSaidaVespraSelwyn(FormVar<TF_Nota_Faturada>& form)
{
    nota_saida::Imprime(*form, nota_saida::vespra::Selwyn);
}

// The call may end on another form: the edition's despacho has the first say, and this form is
// used when it returns false.
void ImprimeNotaSaidaVespra(FormVar<TF_Nota_Faturada>& form)
{
    nota_saida::Imprime(*form, nota_saida::vespra::Vespra);
}
