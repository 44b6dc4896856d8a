// The Trevane edition's standalone invoices of services: asked for in the screen's print dialog, then set up, each with
// its stored number, the body observation among the items, and an item block of 17 lines a form whose running total
// carries over to further forms, each with the header and the receipt stub.
#include "prints/NotaAvulsaVespra.h"

#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaAvulsaTrevane.sql.h"
#include "prints/NotaSaida.sql.h"

namespace nota_saida::avulsa {
namespace {

using sql = NotaAvulsaTrevane_sql;

// Goes to the edition and also to the query helpers that Observacoes and Rodape call themselves,
// so both paths must name the same tag.
const QString Etiqueta = "/*PRG#7593*/";

const Bloco Cabecalho = {
    {3, 103, Texto("XX"), comp12},
    {3, 144, NumeroNota(), comp12},
    {8, 1, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(40))},
    {8, 56, NaturezaComPonto()},
    {11, 1, NomeCliente()},
    {11, 104, DocumentoOuZeros()},
    {11, 146, Nota("DATA_EMISSAO")},
    {13, 1, Nota("ENDERECO_CLIENTE")},
    {13, 80, Nota("BAIRRO_CLIENTE")},
    {13, 124, Nota("CEP_CLIENTE")},
    {13, 146, Nota("DATA_SAIDA")},
    {15, 1, Nota("CIDADE_CLIENTE")},
    {15, 66, Nota("FONE_CLIENTE")},
    {15, 97, Nota("UF_CLIENTE")},
    {15, 106, InscricaoOuIsento()},
};

/// The receipt stub at the foot of every form.
const Bloco Canhoto = {
    {63, 40, [](const Impressao& i) { return NomeCliente()(i).left(60); }},
    {63, 105, [](const Impressao& i) { return "Valor Total: " + NumeroImpresso(Moeda, i.N("VALOR_TOTAL").AsFloat()); }},
    {63, 144, NumeroNota(), expandido},
};

// The comparison is exact, case included. It picks the quantity's column: 58, with a weight beside
// it, for kilos, and 94, without a weight, for other units.
bool Quilos(const Impressao& i)
{
    return i.I("CODIGO_UNIDADE_MEDIDA").AsString() == "KG";
}

const Bloco Produto = {
    {0, 2, Item("CODIGO_PRODUTO", [](const TField& f) { return CompletaEspacosEsquerda(f.AsString(), 7); })},
    {0, 58, Se(Quilos, Item("QUANTIDADE", MascaraDireita("00#.###", 7)))},
    {0, 70, Item("Codigo_Classificacao", Primeiros(4))},
    {0, 77, Item("CODIGO_SITUACAO_TRIBUTARIA")},
    {0, 85, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
    {0, 91, Se(Quilos, Item("PESO", MascaraDireita("#,###,###.000", 12)))},
    {0, 94,
     Se([](const Impressao& i) { return !Quilos(i) && i.I("QUANTIDADE").AsFloat() != 0; },
        Item("QUANTIDADE", MascaraDireita("00#.###", 7)))},
    {0, 106, Item("VALOR_UNITARIO", MascaraDireita("###,###,##0.0000", 10))},
    {0, 126, Item("VALOR_TOTAL", MascaraDireita(Moeda, 10))},
    {0, 140, Item("ICMS", Mascara("#0.0"))},
    {0, 146, Item("IPI", Mascara("#0.0"))},
    {0, 150, Item("IPI_VALOR", MascaraDireita(Moeda, 8))},
};

/// An observation piece, a line for each carriage return; the caller's advance already moved the cursor for it.
void TextoLinhas(Impressao& i, const QString& texto)
{
    // Steps back because the loop advances before it prints. With the cursor on 20, "A\rB" goes
    // back to 19, prints A on 20 and B on 21.
    --i.linha;
    QString linha;
    for (QChar c : texto) {
        // Only the carriage return breaks a line. Line feeds are dropped, so a CR LF pair gives
        // one break, not two.
        if (c == '\r') {
            i.Avanca();
            ++i.linhasPagina;
            ++i.linhasNota;
            i.Imp(i.linha, 1, linha);
            linha.clear();
        } else if (c != '\n') {
            linha += c;
        }
    }
    // The text after the last carriage return, or the whole text when it has none. It leaves
    // linhasNota alone because RecordCount already counted one line for this row.
    if (!linha.isEmpty()) {
        ++i.linhasPagina;
        ++i.linha;
        i.Imp(i.linha, 1, linha);
    }
}

void Itens(Impressao& i)
{
    TQuery& itens = i.origem.itens;
    // Starts at one line a record; wrapped descriptions and carriage returns add their extra lines
    // as they print.
    i.linhasNota = itens.RecordCount();
    // The line above the first item, since Avanca runs before each print. It matches the edition's
    // `reinicio`, so change the two together.
    i.linha = 18;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        i.Avanca();
        // A row with this field set is text, not an item: it skips the product columns and adds
        // nothing to the running total.
        if (!i.I("OBSERVACAO_CORPO").IsNull()) {
            TextoLinhas(i, i.I("OBSERVACAO_CORPO").AsString());
            continue;
        }
        // A row without a product code is still an item of the invoice: it prints, with an empty code, and counts.
        ++i.linhasPagina;
        i.Imprime(Produto);
        // Added before the description wraps, so that a form break among the wrapped lines carries
        // a total that already includes this item.
        i.acumulado += i.I("VALOR_TOTAL").AsFloat();
        const QString descricao = Descricao(i);
        i.Imp(i.linha, 14, descricao.left(40));
        // At most five pieces of 40, the rest is dropped. A description of 95 characters gives
        // pieces of 40, 40 and 15; one of exactly 40 stays on one line.
        for (int k = 1; k < 5 && descricao.size() > 40 * k; ++k) {
            ++i.linhasPagina;
            ++i.linhasNota;
            i.Avanca();
            i.Imp(i.linha, 14, descricao.mid(40 * k, 40));
        }
    }
}

void Observacoes(Impressao& i)
{
    i.linha = 37;
    for (TDataSet& grupo : ObservacoesIcms(i, Etiqueta)) {
        const QString texto = TextoEmUmaLinha(grupo["OBSERVACAO"].AsString());
        for (int k = 0; k < 3; ++k)
            if (const QString pedaco = Pedaco(texto, k, 152); !pedaco.isEmpty())
                i.Imp(i.linha++, 1, pedaco);
    }
}

const Bloco Totais = {
    {42, 12, Nota("BASE_ICMS", Mascara(Moeda))},
    {42, 44, Nota("IMPOSTO_ICMS", Mascara(Moeda))},
    {42, 80, Texto("0,00")},
    {42, 110, Texto("0,00")},
    {42, 138, Nota("TOTAL_PRODUTOS", Mascara(Moeda))},
    {44, 12, Nota("FRETE", Mascara(Moeda))},
    {44, 44, Texto("0,00")},
    {44, 80, Nota("DESPESAS_ACESSORIAS", Mascara(Moeda))},
    {44, 110, Nota("VALOR_TOTAL_IPI", Mascara(Moeda))},
    {44, 138, Nota("VALOR_TOTAL", Mascara(Moeda))},
};

/// The carrier's lines, the browser's Trevane form's places.
const PosicoesTransportadora PosicoesTrevane{47, 1, 94, 102, 82, 120, 5, 20, 116, 142, 128, 2};

// Built from the places that Totais and the carrier block use, so what it prints on a continued
// form falls in the same boxes.
Bloco Anulados()
{
    Bloco b = TotaisAnulados(42, {12, 44, 80, 110, 138});
    const Bloco transportadora = TransportadoraAnulada(PosicoesTrevane);
    b.insert(b.end(), transportadora.begin(), transportadora.end());
    return b;
}

/// The tax lines under their heading from line 54, the additional observations, the classifications, the stub.
void Rodape(Impressao& i)
{
    i.linha = 54;
    auto linhas = LinhasIcms(i, Etiqueta);
    if (!linhas.IsEmpty())
        i.Imp(54, 2, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
    for (TDataSet& linha : linhas)
        LinhaIcms(i, linha, ++i.linha, {2, 11, 24, 49, 66});
    // Leaves the last tax line. Two tax lines end on 56 and the observations start on 57; with
    // none they start on 54 itself.
    if (i.linha != 54)
        ++i.linha;

    if (!i.N("OBSERVACOES_ADICIONAIS").IsNull()) {
        const QString texto = TextoEmUmaLinha(RemoveCaracteresEspeciais(i.N("OBSERVACOES_ADICIONAIS").AsString()));
        if (texto.size() <= 78) {
            i.Imp(i.linha, 1, texto);
        } else {
            i.Imp(i.linha, 1, texto.left(79));
            for (int k = 1; k < 5 && texto.size() > 79 * k; ++k) {
                // The classifications start on 59, so a fifth piece prints only above them: text
                // that starts on 54 reaches 58, while a later start drops the piece.
                if (k == 4 && i.linha + 1 >= 59)
                    break;
                i.Imp(++i.linha, 1, texto.mid(79 * k, 79));
            }
        }
    }

    int k = 0;
    for (TDataSet& c : Classificacoes(i, Etiqueta)) {
        if (k < 8)
            i.Imp(59 + k / 4, std::array{1, 18, 34, 50}[k % 4], Classificacao(c));
        ++k;
    }
    i.Imprime(Canhoto);
}

// Must stay below the constants it uses: objects of one file are initialised from top to bottom,
// and Anulados() already reads PosicoesTrevane here.
const Edicao Trevane{
    .geometria = {66, 160, Seis, S20cpp, std::nullopt},
    .trabalho = Trabalho::PorExecucao,
    .confirmacao = Confirmacao::DialogoESetupLivre,
    .sqlNotas = NotasAvulsas(true),
    .sqlItens = sql::Itens,
    .etiqueta = Etiqueta,
    .numeracao = Numeracao::Armazenada,
    .registro = Registro::Avulsa,
    .marcacao = {.numero = false},
    .continuacao = {.linhas = 17, .reinicio = 18, .anulados = Anulados(), .rodapeFolha = Canhoto},
    .cabecalho = Cabecalho,
    .itens = Itens,
    .observacoes = Observacoes,
    .totais = Totais,
    .transporte = BlocoTransportadora(PosicoesTrevane, DocumentoTransportadora()),
    .rodape = Rodape,
};

} // namespace
} // namespace nota_saida::avulsa

void ImprimeNotaAvulsaTrevane(TComponent& AOwner, TRDprint& RDprint)
{
    nota_saida::Imprime(AOwner, RDprint, nota_saida::avulsa::Trevane);
}
