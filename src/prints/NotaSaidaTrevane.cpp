// The Trevane edition: a 160-column continuous form after the print dialog, one job per invoice under the number the
// invoice already bears, 17 rows on a sheet, 16 once a carried total has been brought onto one. Every line of
// a body observation is a row of its own, so an observation may run on to the next sheet. Each print marks the
// invoice printed, a reprint included.
#include "prints/NotaSaida.h"
#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaSaidaTrevane.sql.h"

#include "frame/Consultas.h"
#include "frame/rotinas/Rotinas.h"

using sql = NotaSaidaTrevane_sql;

namespace nota_saida {
namespace {

const QString Portaria = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";

QString Folha(int pagina, int paginas)
{
    return "Folha " + NumeroImpresso("00", pagina) + " / " + NumeroImpresso("00", paginas);
}

bool PrimeiraFolha(const Impressao& i)
{
    return i.pagina == 1;
}

bool Quilo(const Impressao& i)
{
    return i.I("CODIGO_UNIDADE_MEDIDA").AsString() == "KG";
}

/// The lines of a body observation: its pieces between carriage returns, line feeds dropped; a text that ends in a
/// carriage return leaves no line after it.
QStringList LinhasObservacao(const Impressao& i)
{
    QStringList linhas = SubstituiTexto(i.I("OBSERVACAO_CORPO").AsString(), "\n", "").split('\r');
    if (linhas.size() > 1 && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

const Bloco Produto{
    {0, 2, Item("CODIGO_PRODUTO", MascaraDireita("#######", 7))},
    {0, 14,
     [](const Impressao& i) {
         QString descricao = i.I("DESCRICAO").AsString().left(40);
         if (Quilo(i))
             descricao += " - " + NumeroImpresso("00#.###", i.I("QUANTIDADE").AsFloat());
         return descricao;
     }},
    {0, 70, Item("CODIGO_CLASSIFICACAO", Primeiros(4))},
    {0, 77, Item("CODIGO_SITUACAO_TRIBUTARIA")},
    {0, 85, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
    {0, 91, Se(Quilo, Item("PESO_LIQUIDO", MascaraDireita("#,###,###.000", 12)))},
    {0, 94,
     Se([](const Impressao& i) { return !Quilo(i) && i.I("QUANTIDADE").AsFloat() != 0; },
        Item("QUANTIDADE", MascaraDireita("00#.###", 7)))},
    {0, 106, Item("VALOR_UNITARIO", MascaraDireita("###,###,##0.0000", 10))},
    {0, 126, Item("TOTAL_ITEM", MascaraDireita(Moeda, 10))},
    {0, 140, Item("ALIQUOTA_ICMS", Mascara("#0.0"))},
};

const Bloco Descricao{
    {0, 14, Item("DESCRICAO", Primeiros(40))},
    {0, 126,
     Se([](const Impressao& i) { return i.I("TOTAL_ITEM").AsFloat() > 0; },
        Item("TOTAL_ITEM", MascaraDireita(Moeda, 10)))},
};

void Itens(Impressao& i)
{
    TQuery& itens = i.Form().Q_Item_Nota;
    i.AbreItens(i.Form().Q_Item_Nota_Frig);

    // The running total after each line of the rows: a row adds its total on its last line.
    std::vector<double> acumulados;
    for (double acumulado = 0; !itens.Eof(); itens.Next()) {
        const qsizetype linhas =
            i.I("CODIGO_PRODUTO").IsNull() && !i.I("OBSERVACAO_CORPO").IsNull() ? LinhasObservacao(i).size() : 1;
        acumulados.insert(acumulados.end(), static_cast<size_t>(linhas - 1), acumulado);
        acumulado += i.I("TOTAL_ITEM").AsFloat();
        acumulados.push_back(acumulado);
    }
    const int total = static_cast<int>(acumulados.size());
    // The sheets that the rows take, 17 on the first and 16 on each further one that brings a total: a count of the
    // rows by 17 would number the last sheets beyond it (a third sheet of 34 rows as "02 / 02") and, past some 300
    // rows, stop breaking the pages.
    i.paginas = i.PaginasPara(acumulados);
    i.linha = 18;
    i.linhas = 0;
    i.acumulado = 0;
    int impressas = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        QStringList linhas;
        if (i.I("CODIGO_PRODUTO").IsNull() && !i.I("OBSERVACAO_CORPO").IsNull())
            linhas = LinhasObservacao(i);
        int unidades = linhas.isEmpty() ? 1 : static_cast<int>(linhas.size());
        for (int u = 0; u < unidades; ++u) {
            ++i.linha;
            if (!i.I("CODIGO_PRODUTO").IsNull())
                i.Imprime(Produto);
            else if (linhas.isEmpty())
                i.Imprime(Descricao);
            else if (!linhas[u].isEmpty())
                i.Imp(i.linha, 1, linhas[u]);
            if (u == unidades - 1)
                i.acumulado += i.I("TOTAL_ITEM").AsFloat();
            i.ContaLinha(++impressas < total);
        }
    }
    // The freight rule reads the last row.
    itens.Last();
}

QString Cliente(const Impressao& i)
{
    return ("Cliente: " + i.N("NOME_CLIENTE").AsString()).left(60);
}

const Bloco Rodape{
    {63, 40, Cliente},
    {63, 105, [](const Impressao& i) { return "Valor Total: " + NumeroImpresso(Moeda, i.N("VALOR_TOTAL").AsFloat()); }},
    {63, 144, NumeroNota(), expandido},
};

/// The carrier's lines, the standalone Trevane form's places.
const PosicoesTransportadora PosicoesTrevane{47, 1, 94, 102, 82, 120, 5, 20, 116, 142, 128, 2};

/// The carrier's lines, with the brand, and the volumes only when there are any.
Bloco TransporteTrevane()
{
    Bloco b = BlocoTransportadora(
        PosicoesTrevane, DocumentoTransportadora(),
        Se([](const Impressao& i) { return i.N("QUANTIDADE_VOLUMES").AsFloat() != 0; }, Nota("QUANTIDADE_VOLUMES")),
        "###.00");
    b.push_back({51, 54, Nota("MARCA")});
    return b;
}

Bloco Anulados()
{
    Bloco b{{39, 12, Texto(Portaria)}};
    for (const Bloco& parte : {TotaisAnulados(42, {12, 44, 80, 110, 138}), TransportadoraAnulada(PosicoesTrevane)})
        b.insert(b.end(), parte.begin(), parte.end());
    b.insert(b.end(), Rodape.begin(), Rodape.end());
    return b;
}

void Transporta(Impressao& i)
{
    static const Bloco anulados = Anulados();
    ++i.linha;
    i.Imp(i.linha, 28, "A TRANSPORTAR....    " + NumeroImpresso("##,###,##0.00", i.acumulado));
    i.Imprime(anulados);
    i.Imp(59, 2, Folha(i.pagina, i.paginas) + " - Continua...");
}

void Continua(Impressao& i)
{
    i.linha = 18;
    i.DeTransporte(10, Moeda);
}

void Observacoes(Impressao& i)
{
    i.linha = 37;
    TQuery& observacao = i.Form().Q_Observacao;
    observacao.Close();
    observacao.SetSQL(i.Form().Q_Observacao_MetodoC.SQL());
    observacao.Param("SEQUENCIAL_NOTA_SAIDA") = i.N("SEQUENCIAL_NOTA_SAIDA").Value();
    observacao.Open();
    if (i.N("TOTAL_PRODUTOS").AsFloat() != i.N("BASE_ICMS").AsFloat())
        for (TDataSet& linha : observacao)
            i.ImprimeTextoBlocos(linha["OBSERVACAO"].AsString(), 1, 152, 3);
    if (i.paginas > 1)
        i.Imp(39, 12, Portaria);
}

void Exportacao(Impressao& i)
{
    i.linha = 54;
    i.Imp(52, 60,
          SelectValue(sql::NumeroContrato, {{"SEQ_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}}).AsString());
    auto nota = CriaQuery(sql::ObservacaoNota, {{"SEQUENCIAL", i.N("SEQUENCIAL_PEDIDO").Value()}});
    if (!nota.IsEmpty()) {
        QString texto = TextoEmUmaLinha(RemoveCaracteresEspeciais(nota["OBSERVACAO"].AsString()));
        for (int pedaco = 0; pedaco < 5 && texto.size() > pedaco * 79; ++pedaco) {
            if (pedaco > 0)
                ++i.linha;
            i.Imp(i.linha, 1, texto.mid(pedaco * 79, 79));
        }
    }
    i.linha = 58;
}

void Resumo(Impressao& i)
{
    i.Imp(54, 1, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
    i.linha = 54;
    TQuery& resumo = i.Form().Q_Resumo;
    resumo.Close();
    resumo.Param("SEQUENCIAL_NOTA_SAIDA") = i.N("SEQUENCIAL_NOTA_SAIDA").Value();
    resumo.Open();
    for (TDataSet& linha : resumo) {
        ++i.linha;
        i.Imp(i.linha, 1, AlinhaDireita(linha["CODIGO_NATUREZA_OPERACAO"].AsString(), 7));
        i.Imp(i.linha, 10, AlinhaDireita(NumeroImpresso("#,###,##0.00", linha["BASE_CALCULO"].AsFloat()), 12));
        i.Imp(i.linha, 23, AlinhaEsquerda(linha["OBSERVACAO"].AsString(), 22));
        i.Imp(i.linha, 48, AlinhaDireita(NumeroImpresso("#,###,##0.00", linha["IMPOSTO_DEBITADO"].AsFloat()), 12));
        i.Imp(i.linha, 65, NumeroImpresso("##0.00", linha["ALIQUOTA"].AsFloat()));
    }
}

void Fechamento(Impressao& i)
{
    i.Imp(52, 30, "Pedido No. - " + i.N("NUMERO_PEDIDO").AsString());
    if (IsBlank(i.N("UF_CLIENTE").AsString()))
        Exportacao(i);
    else if (i.Form().Q_Parametros["PERCENTUAL_BASE"].AsFloat() == 0)
        Resumo(i);
    if (i.paginas > 1)
        i.Imp(i.linha, 2, Folha(i.paginas, i.paginas));

    const int colunas[] = {1, 18, 34, 50};
    ++i.linha;
    int n = 0;
    for (TDataSet& c : CriaQuery(sql::Classificacoes, {{"SEQ_NOTA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}})) {
        if (n == 8)
            break;
        if (n == 4)
            ++i.linha;
        i.Imp(i.linha, colunas[n++ % 4],
              c["CODIGO_CLASSIFICACAO"].AsString() + "-" + c["CLASSIFICACAO_FISCAL"].AsString());
    }
    i.Imprime(Rodape);
}

/// Marks the invoice printed under the company's series, or series "1" where the company does not control its
/// numbering; the invoice's transaction commits it.
void Registra(Impressao& i)
{
    auto parametros = CriaQuery(sql::SerieEmpresa, {{"EMPRESA", i.N("CODIGO_EMPRESA").Value()}});
    Variant serie =
        parametros["CONTROLA_NUMERACAO_NOTA"].AsInteger() != 0 ? parametros["SERIE"].Value() : Variant(QString("1"));
    ExecSQL(sql::RegistraImpressao, {{"SERIE", serie},
                                     {"SEQUENCIAL_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()},
                                     {"SEQUENCIAL_PEDIDO", i.N("SEQUENCIAL_PEDIDO").Value()}});
}

const Edicao Trevane{
    .geometria = {66, 160, Seis, S20cpp, true},
    .confirmacao = Confirmacao::DialogoImpressao,
    .numeracao = Numeracao::Armazenada,
    .registro = Registro::Proprio,
    .renumeraTitulos = false,
    .paginacao = {.tipo = Paginacao::Transporte, .linhas = 17, .linhasContinuacao = 16},
    .cabecalho =
        {
            {3, 103, Texto("XX"), comp12},
            {3, 144, NumeroNota(), expandido},
            {8, 1, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(40)), comp17},
            {8, 56, NaturezaComPonto()},
            {11, 1, Nota("NOME_CLIENTE")},
            {11, 104, DocumentoEmGrupos()},
            {11, 146, Se(PrimeiraFolha, Nota("DATA_EMISSAO"))},
            {11, 148, Se([](const Impressao& i) { return !PrimeiraFolha(i); }, Nota("DATA_EMISSAO"))},
            {13, 1, Nota("ENDERECO_CLIENTE")},
            {13, 80, Nota("BAIRRO_CLIENTE")},
            {13, 124, Nota("CEP_CLIENTE")},
            {13, 146, Nota("DATA_SAIDA")},
            {15, 1, Nota("CIDADE_CLIENTE")},
            {15, 66, Nota("FONE_CLIENTE")},
            {15, 97, Nota("UF_CLIENTE")},
            {15, 106,
             Se([](const Impressao& i) { return i.N("TIPO_PESSOA").AsString() == "E"; }, Texto("ISENTO"),
                Nota("INSCRICAO_ESTADUAL_CLIENTE"))},
            {16, 10,
             [](const Impressao& i) {
                 TQuery& parametros = i.Form().Q_Parametros;
                 if (!PrimeiraFolha(i) || !parametros.Active() || parametros["UTILIZA_SELO_FISCAL"].AsInteger() != 1)
                     return QString();
                 return "ESTA NF ACOMPANHA SELO FISCAL N. " + i.N("SELO_FISCAL").AsString();
             }},
        },
    .itens = Itens,
    .observacoes = Observacoes,
    .totais = TotaisPadrao(42, {12, 44, 80, 110, 138}),
    .transporte = TransporteTrevane(),
    .rodape = Fechamento,
    .aoTransportar = Transporta,
    .aoContinuar = Continua,
    .registra = Registra,
};

} // namespace
} // namespace nota_saida

void ImprimeNotaSaidaTrevane(FormVar<TF_Nota_Faturada>& form)
{
    nota_saida::Imprime(*form, nota_saida::Trevane);
}
