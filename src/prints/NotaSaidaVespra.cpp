/*
 * Builds and prints the parts of an invoice that several layouts can share, and hands two company
 * codes to layouts of their own. The small factories return values or blocks that hold no invoice
 * data: they read it from the Impressao they are given when they run. The ImprimeX functions print
 * at once, at rows and columns supplied by the caller, so positions stay in the layouts.
 * ImprimeAdicionais ties the private helpers together and decides from the invoice which of them
 * run. Several functions reopen or move the form's own queries, so those cursors do not keep their
 * place across a call.
 */
#include "prints/NotaSaidaVespra.h"

#include "prints/NotaSaidaVespra.sql.h"

using sql = NotaSaidaVespra_sql;

namespace nota_saida::vespra {

bool Estrangeiro(const Impressao& i)
{
    return i.N("TIPO_PESSOA").AsString() == "E";
}

Valor Inscricao()
{
    return Se(Estrangeiro, Texto("ISENTO"), Nota("INSCRICAO_ESTADUAL_CLIENTE"));
}

Valor Natureza()
{
    // Puts a point after the first character of the trimmed code and keeps at most 15 characters
    // behind it: "5101" becomes "5.101". An empty code still gives ".".
    return [](const Impressao& i) {
        QString codigo = i.N("CODIGO_NATUREZA_OPERACAO").AsString().trimmed();
        return codigo.left(1) + "." + codigo.mid(1, 15);
    };
}

Campo Numero(int linha, int coluna)
{
    return {linha, coluna, NumeroNota(), expandido};
}

EmpresaCursor EmpresaDoCursor(TF_Nota_Faturada& form)
{
    EmpresaCursor empresa;
    // With the invoice query closed or empty there is no key to look up, so the result stays as
    // default-constructed; a lookup that finds no row ends the same way.
    if (!form.Q_Nota_Fiscal.Active() || form.Q_Nota_Fiscal.IsEmpty())
        return empresa;
    auto q = CriaQuery(sql::EmpresaDoCursor, {{"NOTA_SAIDA", form.Q_Nota_Fiscal["SEQUENCIAL_NOTA_SAIDA"].Value()}});
    if (!q.IsEmpty()) {
        empresa.codigo = static_cast<int>(q["CODIGO_EMPRESA"].AsInteger());
        empresa.uf = q["UF"].AsString();
    }
    return empresa;
}

// Prints the invoice itself for company codes 4 and 5 and returns true. False means that nothing
// has been printed here and the choice of layout is still open.
bool DespachaPorEmpresa(TF_Nota_Faturada& form)
{
    switch (EmpresaDoCursor(form).codigo) {
    case 4:
        Imprime(form, Quarnby);
        return true;
    case 5:
        Imprime(form, Selwyn);
        return true;
    default:
        return false;
    }
}

// True for a row that has an observation and no product code. A row with neither is not text by
// this test, and ImprimeLinhaItem prints its description.
bool LinhaDeTexto(const Impressao& i)
{
    return i.I("CODIGO_PRODUTO").IsNull() && !i.I("OBSERVACAO_CORPO").IsNull();
}

// Prints one item at the current i.linha and does not advance it; moving to the next row is up to
// the caller.
void ImprimeLinhaItem(Impressao& i, const ColunasItem& c)
{
    auto direita = [&](const QString& coluna, const QString& mask, int largura) {
        return MascaraDireita(mask, largura)(i.I(coluna));
    };
    // A row without a product code uses its own two columns and a longer cut of the description,
    // 50 characters against 40. Its total appears only when above zero, and the early return keeps
    // the product columns blank.
    if (i.I("CODIGO_PRODUTO").IsNull()) {
        i.Imp(i.linha, c.outraDescricao, i.I("DESCRICAO").AsString().left(50));
        if (i.I("TOTAL_ITEM").AsFloat() > 0)
            i.Imp(i.linha, c.outroTotal, direita("TOTAL_ITEM", Dinheiro, 10));
        return;
    }
    i.Imp(i.linha, c.codigo, direita("CODIGO_PRODUTO", "#######", 7));
    i.Imp(i.linha, c.descricao, i.I("DESCRICAO").AsString().left(40));
    if (i.I("QUANTIDADE").AsFloat() != 0)
        i.Imp(i.linha, c.quantidade, direita("QUANTIDADE", "00#.###", c.larguraQuantidade));
    // A column of 0 means that the layout has no place for the classification.
    if (c.classificacao > 0)
        i.Imp(i.linha, c.classificacao, i.I("CODIGO_CLASSIFICACAO").AsString().left(5));
    i.Imp(i.linha, c.situacao, i.I("CODIGO_SITUACAO_TRIBUTARIA").AsString());
    i.Imp(i.linha, c.unidade, i.I("CODIGO_UNIDADE_MEDIDA").AsString().left(3));
    // A product billed in its own unit shows its quantity where the others show their weight.
    if (i.I("CODIGO_UNIDADE_MEDIDA_FATURAM").IsNull())
        i.Imp(i.linha, c.peso, direita("PESO_LIQUIDO", "#####.00", c.larguraPeso));
    else
        i.Imp(i.linha, c.peso, direita("QUANTIDADE", "00#.###", c.larguraQuantidade));
    i.Imp(i.linha, c.unitario, direita("VALOR_UNITARIO", Dinheiro, 10));
    i.Imp(i.linha, c.total, direita("TOTAL_ITEM", Dinheiro, 10));
    if (!i.suframa)
        i.Imp(i.linha, c.aliquota, NumeroImpresso("#0.0", i.I("ALIQUOTA_ICMS").AsFloat()));
}

const QString Dinheiro = "###,###,##0.00";

// Pairs the invoice's titles with the given positions in query order and stops when either runs
// out: with three positions and five titles, the last two titles are not printed.
void ImprimeParcelas(Impressao& i, std::initializer_list<Parcela> posicoes)
{
    TQuery& fatura = i.Form().Q_Fatura;
    // The query is closed and opened again so that its rows belong to this invoice and not to the
    // one it was last opened for.
    fatura.Close();
    fatura.Param("SEQUENCIAL_NOTA_SAIDA") = i.N("SEQUENCIAL_NOTA_SAIDA").Value();
    fatura.Open();
    auto posicao = posicoes.begin();
    for (fatura.First(); !fatura.Eof() && posicao != posicoes.end(); fatura.Next(), ++posicao) {
        i.Imp(posicao->linha, posicao->numero, fatura["NUMERO_TITULO"].AsString());
        i.Imp(posicao->linha, posicao->vencimento, fatura["DATA_VENCIMENTO"].AsString());
        i.Imp(posicao->linha, posicao->valor, MascaraDireita(Dinheiro, 10)(fatura["VALOR"]));
    }
}

// Both rows use the same five columns, so each box of the second row stands under one of the
// first. Without substituicao its two boxes print a literal "0,00" instead of the invoice's
// fields.
Bloco Totais(int linha1, int linha2, std::array<int, 5> c, bool substituicao)
{
    return {
        {linha1, c[0], Nota("BASE_ICMS", Mascara(Dinheiro))},
        {linha1, c[1], Nota("IMPOSTO_ICMS", Mascara(Dinheiro))},
        {linha1, c[2], substituicao ? Nota("BASE_ICMS_SUBSTITUICAO", Mascara(Dinheiro)) : Texto("0,00")},
        {linha1, c[3], substituicao ? Nota("IMPOSTO_ICMS_SUBSTITUICAO", Mascara(Dinheiro)) : Texto("0,00")},
        {linha1, c[4], Nota("TOTAL_PRODUTOS", Mascara(Dinheiro))},
        {linha2, c[0], [](const Impressao& i) { return i.FreteNota(); }},
        {linha2, c[1], Texto("0,00")},
        {linha2, c[2], Nota("DESPESAS_ACESSORIAS", Mascara(Dinheiro))},
        {linha2, c[3], Nota("VALOR_TOTAL_IPI", Mascara(Dinheiro))},
        {linha2, c[4], Nota("VALOR_TOTAL", Mascara(Dinheiro))},
    };
}

Valor Volumes()
{
    return Se([](const Impressao& i) { return i.N("QUANTIDADE_VOLUMES").AsFloat() != 0; }, Nota("QUANTIDADE_VOLUMES"));
}

Valor Pedido()
{
    return [](const Impressao& i) { return "Pedido No. - " + i.N("NUMERO_PEDIDO").AsString(); };
}

// The cut counts the nine characters of the label too: a width of 60 leaves 51 for the name. The
// width is captured by value because the returned function outlives this call.
Valor ClienteStub(int largura)
{
    return [largura](const Impressao& i) { return ("Cliente: " + i.N("NOME_CLIENTE").AsString()).left(largura); };
}

Valor TotalStub()
{
    return [](const Impressao& i) { return "Valor Total: " + NumeroImpresso(Dinheiro, i.N("VALOR_TOTAL").AsFloat()); };
}

namespace {

// Codes 2 and 6 have fixed names, and code 9 has one only when taperil is set. Otherwise the name
// comes from the invoice row, so the cursor must be open on a row, which ImprimeProdutor checks
// first.
QString Firma(const TF_Nota_Faturada& form, bool taperil)
{
    switch (form.Q_Nota_Fiscal["CODIGO_EMPRESA"].AsInteger()) {
    case 2:
        return "FRIGORIFICO LUMBRAVEZA S/A";
    case 6:
        return "IND. COM. ALIM. QUIRAVENTE LTDA";
    case 9:
        if (taperil)
            return "TAPERIL IND. COM. ALIM. LTDA.";
        break;
    }
    return form.Q_Nota_Fiscal["RAZAO_SOCIAL_EMPRESA"].AsString();
}

void ImprimeProdutor(Impressao& i, const Adicionais& a)
{
    const TQuery& cursor = i.Form().Q_Nota_Fiscal;
    if (!cursor.Active() || cursor.IsEmpty() || cursor["SIF"].IsNull())
        return;
    QString texto = "MERCADORIA PRODUZIDA POR " + Firma(i.Form(), a.taperil) + " SIF " + cursor["SIF"].AsString();
    // A piece size of 0 prints the text whole on one line. Otherwise it is cut over at most three
    // lines: with 40, a text of 90 characters gives 40, 40 and 10, and anything past 120 is
    // dropped.
    if (a.pedacoProdutor == 0) {
        i.Imp(a.linhaProdutor, a.colunaProdutor, texto);
        return;
    }
    texto = TextoEmUmaLinha(texto);
    for (int p = 0; p < 3; ++p) {
        QString pedaco = texto.mid(p * a.pedacoProdutor, a.pedacoProdutor);
        if (!pedaco.isEmpty())
            i.Imp(a.linhaProdutor + p, a.colunaProdutor, pedaco);
    }
}

// Prints one line per row of the summary, downwards from linhaResumo. Nothing here limits the
// rows, so the layout needs free space below that line.
void ImprimeResumo(Impressao& i, const Adicionais& a)
{
    TQuery& resumo = i.Form().Q_Resumo;
    resumo.Close();
    resumo.Param("SEQUENCIAL_NOTA_SAIDA") = i.N("SEQUENCIAL_NOTA_SAIDA").Value();
    resumo.Open();
    int linha = a.linhaResumo;
    const int* c = a.colunasResumo;
    for (TDataSet& r : resumo) {
        i.Imp(linha, c[0], AlinhaDireita(r["CODIGO_NATUREZA_OPERACAO"].AsString(), 7));
        i.Imp(linha, c[1], AlinhaDireita(NumeroImpresso("#,###,##0.00", r["BASE_CALCULO"].AsFloat()), 12));
        i.Imp(linha, c[2], AlinhaEsquerda(r["OBSERVACAO"].AsString(), a.larguraObservacao));
        i.Imp(linha, c[3], AlinhaDireita(NumeroImpresso("#,###,##0.00", r["IMPOSTO_DEBITADO"].AsFloat()), 12));
        i.Imp(linha, c[4], NumeroImpresso("##0.00", r["ALIQUOTA"].AsFloat()));
        ++linha;
    }
}

/// The products sold below the guideline price, three columns under their headings, at most twelve.
void ImprimePauta(Impressao& i, const Adicionais& a)
{
    Variant tabela = SelectValue(Etiquetada(sql::TabelaPauta, a.etiqueta));
    TQuery& itens = i.Form().Q_Item_Nota;
    // The heading takes the first line of a column, so a heading on 50 and a last line of 54 leave
    // four products per column, on 51 to 54, and twelve in three columns.
    const int porColuna = a.ultimaPauta - a.linhaCabecalhoPauta;
    const int maximo = std::min(12, 3 * porColuna);
    int linha = a.linhaCabecalhoPauta;
    int codigo = a.colunaCodigo;
    int colunaPreco = a.colunaPreco;
    int entradas = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        double preco = i.PrecoPauta(tabela);
        // A price of 0 keeps the product off the list and does not count towards the limit.
        if (preco == 0)
            continue;
        if (++entradas > maximo)
            break;
        if (entradas == 1)
            i.Imp(a.linhaTituloPauta, a.colunaTituloPauta, "Pauta Fiscal:");
        if (linha == a.linhaCabecalhoPauta && (entradas == 1 || !a.cabecalhoPautaSoNoInicio))
            i.Imp(linha, codigo, "Produto   Valor Pauta");
        ++linha;
        i.Imp(linha, codigo, AlinhaDireita(itens["CODIGO_PRODUTO"].AsString(), 7));
        i.Imp(linha, colunaPreco, AlinhaDireita(NumeroImpresso("#,###,##0.00", preco), 12));
        if (linha >= a.ultimaPauta) {
            linha = a.linhaCabecalhoPauta;
            codigo += a.passoPauta;
            colunaPreco += a.passoPauta;
        }
    }
}

void ImprimeClassificacoes(Impressao& i, const Adicionais& a)
{
    int k = 0;
    for (TDataSet& c : CriaQuery(Etiquetada(sql::ClassificacoesNota, a.etiqueta),
                                 {{"SEQ_NOTA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}})) {
        // A maximoNcm of 0 sets no limit.
        if (a.maximoNcm > 0 && k >= a.maximoNcm)
            break;
        // Fills each row from left to right: with four per row, the sixth entry (k = 5) goes to
        // the second row, second column. ncmPorLinha must not be 0, as it is a divisor.
        i.Imp(a.linhaNcm + k / a.ncmPorLinha, a.colunaNcm + (k % a.ncmPorLinha) * a.passoNcm,
              c["CODIGO_CLASSIFICACAO"].AsString() + "-" + c["CLASSIFICACAO_FISCAL"].AsString());
        ++k;
    }
}

void ImprimeMotorista(Impressao& i, const Adicionais& a)
{
    auto motorista = CriaQuery(Etiquetada(sql::MotoristaRomaneio, a.etiqueta),
                               {{"SEQUENCIAL_ROMANEIO", i.N("SEQUENCIAL_ROMANEIO").Value()}});
    if (!motorista.IsEmpty())
        i.Imp(a.linhaMotorista, a.colunaMotorista,
              ("Motorista: " + motorista["NOME_MOTORISTA"].AsString()).left(a.larguraMotorista));
}

} // namespace

// An invoice with suframa set gets neither the summary nor the price list, even when its SUFRAMA
// field is null, and one with a blank UF_CLIENTE gets neither of them nor the registration line.
// The producer, classifications and driver are tried in every case. The price list walks
// Q_Item_Nota from the start, so this must not be called inside a loop over the items.
void ImprimeAdicionais(Impressao& i, const Adicionais& a)
{
    ImprimeProdutor(i, a);
    if (i.suframa) {
        if (!i.N("SUFRAMA").IsNull())
            i.Imp(a.linhaSuframa, a.colunaSuframa, "CADASTRO SUFRAMA Nº " + i.N("SUFRAMA").AsString());
    } else if (!IsBlank(i.N("UF_CLIENTE").AsString())) {
        if (i.Form().Q_Parametros["PERCENTUAL_BASE"].AsFloat() == 0)
            ImprimeResumo(i, a);
        // An ultimaPauta of 0 switches the price list off for the layout.
        if (a.ultimaPauta > 0)
            ImprimePauta(i, a);
    }
    ImprimeClassificacoes(i, a);
    ImprimeMotorista(i, a);
}

} // namespace nota_saida::vespra
