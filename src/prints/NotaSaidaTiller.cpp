// The editions of one form family: Tiller's main plant on a 96-column form on RDprint4 after the print dialog, its
// northern plant on the wider form on RDprint after the set-up, and Bramwick on that wider form after the print
// dialog. All print the run in one job, take their numbers from the company's sequence and record every page with
// Q_Atualiza_Nota; Tiller's close with a slaughter note that names the producing plant, Bramwick's with a tax block.
#include "prints/NotaSaida.h"
#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaSaidaTiller.sql.h"

#include "frame/Consultas.h"
#include "frame/U_TALVO.h"

using sql = NotaSaidaTiller_sql;

namespace nota_saida {
namespace {

/// The plants that the slaughter note names, by the company that slaughtered.
const QString PlantaTiller = "BARRETOS/SP - CNPJ 12.345.678/0001-95";
// Names the plant for company 2, whatever the category of the order.
const QString PlantaHalvern = "ANDRADINA/SP - CNPJ 98.765.432/0001-98";
// Unlike company 1's firm line, which each Forma carries in its own wording, this one is shared by
// the forms.
const QString FirmaHalvern = "GADO ABATIDO NO FRIGORIFICO HALVERN LTDA ";

/// What the two forms place apart from their tables.
struct Forma {
    /// The invoicing method under which the items are read with the standard method's statement.
    QString metodoItens;
    // The line of the first item itself, not the one before it: Itens prints a row and then
    // advances.
    int primeiroItem;
    /// Where the body observation starts after fewer than 10 rows, 11 or 12 rows, and more than 12.
    int corpo[3];
    /// The load list's observations, in condensed type in their own box; 0: in the body, after its own.
    int primeiraObservacao;
    // Passed to ImprimeQuebrado together with the text. On both forms with a box it is the line
    // just before abate.
    int ultimaObservacao;
    /// The line of the slaughter note's firm, the plant going on the next one; 0: none.
    int abate;
    /// Company 1's firm line, as each form has it.
    QString firmaTiller;
    // A default-constructed font means none of its own: Rodape then prints the note with Imp
    // instead of ImpF.
    TFonte fonteAbate;
    /// The due dates of a collection in portfolio, on the northern form.
    bool vencimentos;
    /// What the form prints under the carrier before the stub.
    std::function<void(Impressao&)> impostos;
    // One item row, with its lines given as 0 because it prints at i.linha once for each record.
    Bloco item;
    // The stub, on absolute lines; Rodape prints it as its last step.
    Bloco canhoto;
};

// True from seven digits on: 999999 is short and 1000000 is long. The cast to an integer comes
// first so that digits alone are counted, with no decimals or exponent.
bool NumeroLongo(const Impressao& i)
{
    return QString::number(static_cast<qint64>(i.numero)).size() > 6;
}

// The exact opposite of NumeroLongo. Forms that give the number two entries at one position, in
// different type, rely on this so that exactly one of them prints.
bool NumeroCurto(const Impressao& i)
{
    return !NumeroLongo(i);
}

// The number 1234567 prints as "234567"; one of six digits or fewer comes out whole.
QString UltimosSeis(const Impressao& i)
{
    return QString::number(static_cast<qint64>(i.numero)).right(6);
}

// The mask is applied by a database statement, which is given the person type and the state
// besides the number. Each call therefore runs a query.
QString InscricaoFormatada(const Impressao& i)
{
    return SelectValue(sql::FormataInscricao, {{"INSCRICAO", i.N("INSCRICAO_ESTADUAL_CLIENTE").Value()},
                                               {"TIPO_PESSOA", i.N("TIPO_PESSOA").Value()},
                                               {"UF", i.N("UF_CLIENTE").Value()}})
        .AsString();
}

// The time comes from the server's clock at the moment of printing, not from the invoice's
// DATA_SAIDA, so a reprint shows its own time. Cutting to five characters drops the seconds:
// "14:05:37" becomes "14:05".
QString HoraSaida(const Impressao&)
{
    return FormatDateTime("hh:nn:ss", DataHoraServidor()).left(5);
}

// Returns an empty text unless the company's parameters ask for the seal. The Active test must
// stay first, so that the field is read from an open query and not from a closed one.
QString Selo(const Impressao& i)
{
    TQuery& parametros = i.Form().Q_Parametros;
    if (!parametros.Active() || parametros["UTILIZA_SELO_FISCAL"].AsInteger() != 1)
        return {};
    return "ESTA NF ACOMPANHA SELO FISCAL N. " + i.N("SELO_FISCAL").AsString();
}

/// One kind of volume, or several: read from the last item row.
QString EspecieVolumes(const Impressao& i)
{
    // Depends on Itens having run and left the cursor on the last item. A quantity of 1 or less
    // there gives the invoice's own ESPECIE_VOLUMES; 2 gives "DIVERSOS", whatever the earlier
    // items hold.
    if (i.I("QUANTIDADE").AsFloat() <= 1)
        return i.N("ESPECIE_VOLUMES").AsString();
    return "DIVERSOS";
}

// Reads the query that Observacoes opens for the current invoice, so the carrier block holding
// this value has to print after the observations.
QString PesoLiquido(const Impressao& i)
{
    return NumeroImpresso("###.000", i.Form().Q_PesoNota["PESO_LIQUIDO"].AsFloat());
}

/// The firm and the plant of the slaughter note: company 1 below category 210, and company 2.
std::optional<std::pair<QString, QString>> Abate(const Impressao& i, const Forma& forma)
{
    int empresa = i.N("CODIGO_EMPRESA").AsInteger();
    if (forma.abate == 0)
        return std::nullopt;
    // Category 209 still gets the note and 210 does not. Company 1 from 210 upwards fails the next
    // test too and ends without a note.
    if (empresa == 1 && i.N("CATEGORIA_PEDIDO_NOTA").AsInteger() < 210)
        return std::pair{forma.firmaTiller, PlantaTiller};
    // The category plays no part here, and the firm's text does not come from the form.
    if (empresa == 2)
        return std::pair{FirmaHalvern, PlantaHalvern};
    return std::nullopt;
}

// Prints one row for each item and then settles where the body's observations start. It leaves two
// things for later steps: i.linha, from which in-body observations go on, and the item cursor on
// the last record, which EspecieVolumes reads.
void Itens(Impressao& i, const Forma& forma)
{
    TQuery& itens = i.Form().Q_Item_Nota;
    itens.Close();
    // The configured invoicing method is compared with the form's own (METODO_E for Matriz and
    // Norte, METODO_J for FormaBramwick). On a match the query takes over the statement of
    // Q_Item_Nota_MetodoC. The swap is not undone here, so the form's query keeps that statement
    // afterwards.
    if (LeConfiguracao("CALCULO_FATURAMENTO").AsString() == forma.metodoItens)
        itens.SetSQL(i.Form().Q_Item_Nota_MetodoC.SQL());
    // The parameter is set after a possible swap because it has to belong to the statement that is
    // about to be opened.
    itens.Param("SEQUENCIAL_NOTA_SAIDA") = i.N("SEQUENCIAL_NOTA_SAIDA").Value();
    itens.Open();

    i.linha = forma.primeiroItem;
    i.linhas = 0;
    // There is no First() here: the loop relies on the query having just been opened and standing
    // on its first record.
    for (; !itens.Eof(); itens.Next()) {
        i.Imprime(forma.item);
        ++i.linha;
        ++i.linhas;
    }
    // Puts the cursor on the last item for EspecieVolumes, which is printed later with the
    // carrier.
    itens.Last();

    // Ten rows leave the line where the items ended, as the form always had it.
    if (i.linhas < 10)
        i.linha = forma.corpo[0];
    else if (i.linhas == 11 || i.linhas == 12)
        i.linha = forma.corpo[1];
    else if (i.linhas > 12)
        i.linha = forma.corpo[2];
    // A null text prints nothing, but the line chosen above stays in force, and a form that keeps
    // its load list's observations in the body continues from it.
    if (!i.N("OBSERVACOES_CORPO").IsNull())
        i.ImprimeQuebrado(i.N("OBSERVACOES_CORPO").AsString(), 11, 61);
}

// Opens the observations for every form but prints them here just for those without a box of their
// own. For the others the query must stay open, as Rodape reads it after the carrier.
void Observacoes(Impressao& i, const Forma& forma)
{
    i.AbreObservacoes();
    if (forma.primeiraObservacao == 0) {
        for (TDataSet& observacao : i.Form().Q_Observacao)
            i.ImprimeQuebrado(observacao["OBSERVACAO"].AsString(), 11, 61);
    }
    // The net weight has nothing to do with the observations; it is loaded at this step so that
    // PesoLiquido finds it when the carrier block prints. Closing first makes Open run again with
    // this invoice's number, so the weight of the previous invoice is not kept.
    TQuery& peso = i.Form().Q_PesoNota;
    peso.Close();
    peso.Param("SEQUENCIAL_NOTA_SAIDA") = i.N("SEQUENCIAL_NOTA_SAIDA").Value();
    peso.Open();
}

/// "Venc. " and each due date, for an order collected in portfolio; empty otherwise.
QString Vencimentos(Impressao& i)
{
    // The check is made by order, whereas the due dates below are read by invoice. Without such a
    // collection Q_Fatura is not touched.
    if (!Existe(sql::CobrancaEmCarteira, {{"SEQUENCIAL_PEDIDO", i.N("SEQUENCIAL_PEDIDO").Value()}}))
        return {};
    TQuery& fatura = i.Form().Q_Fatura;
    fatura.Close();
    fatura.Param("SEQUENCIAL_NOTA_SAIDA") = i.N("SEQUENCIAL_NOTA_SAIDA").Value();
    fatura.Open();
    // Each date is followed by two blanks. If the invoice has no titles the result is "Venc. "
    // alone, which is not empty, so Rodape still prints it.
    QString texto = "Venc. ";
    for (TDataSet& titulo : fatura)
        texto += titulo["DATA_VENCIMENTO"].AsString() + "  ";
    return texto;
}

// Closes the page in a fixed order: boxed observations, the form's tax block, due dates, slaughter
// note and finally the stub. Each part is switched on or off by the fields of the Forma.
void Rodape(Impressao& i, const Forma& forma)
{
    // A first line above 0 marks a form with a box. This counts on Observacoes having opened
    // Q_Observacao for the same invoice.
    if (forma.primeiraObservacao > 0) {
        i.linha = forma.primeiraObservacao;
        for (TDataSet& observacao : i.Form().Q_Observacao)
            i.ImprimeQuebrado(observacao["OBSERVACAO"].AsString(), 2, 61, comp17, forma.ultimaObservacao);
    }
    // Matriz and Norte leave this function unset. The test is needed because calling an empty
    // std::function throws.
    if (forma.impostos)
        forma.impostos(i);

    // Worked out before the due dates, since their line depends on whether there is a note.
    auto abate = Abate(i, forma);
    if (forma.vencimentos) {
        QString vencimentos = Vencimentos(i);
        if (!vencimentos.isEmpty())
            i.ImpF(abate ? forma.abate - 1 : forma.abate + 1, 1, vencimentos, comp17);
    }
    if (abate) {
        // Both lines of the note go through this helper, so firm and plant get the same type: the
        // form's own font if it has one, else that of a plain Imp.
        auto imprime = [&](int linha, const QString& texto) {
            if (forma.fonteAbate != TFonte{})
                i.ImpF(linha, 1, texto, forma.fonteAbate);
            else
                i.Imp(linha, 1, texto);
        };
        imprime(forma.abate, abate->first);
        imprime(forma.abate + 1, abate->second);
    }
    i.Imprime(forma.canhoto);
}

// The main plant's form, nearly all in comp12. Items start on 19 and the body text on 35 at the
// earliest, which leaves 16 item lines. Further down the areas follow closely: observations from
// 53, the note on 57 and 58, the stub from 62. In the stub a number of more than six digits is cut
// to its last six and loses the condensed type.
const Forma Matriz{
    .metodoItens = "METODO_E",
    .primeiroItem = 19,
    .corpo = {35, 36, 37},
    .primeiraObservacao = 53,
    .ultimaObservacao = 56,
    .abate = 57,
    .firmaTiller = "GADO ABATIDO NO FRIGOIFICO TILLER LTDA ",
    .fonteAbate = comp12,
    .vencimentos = false,
    .item =
        {
            {0, 1, Item("CODIGO_PRODUTO", MascaraDireita("####", 5)), comp12},
            {0, 7, Item("DESCRICAO", Primeiros(40)), comp12},
            {0, 51, Item("CODIGO_SITUACAO_TRIBUTARIA"), comp12},
            {0, 55, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(2)), comp12},
            {0, 57, Item("QUANTIDADE", MascaraDireita("00#.###", 7)), comp12},
            {0, 65, Item("PESO_LIQUIDO", MascaraDireita("#####.00", 6)), comp12},
            {0, 72, Item("VALOR_UNITARIO", MascaraDireita("###,##0.00", 8)), comp12},
            {0, 83, Item("TOTAL_ITEM", MascaraDireita(Moeda, 10)), comp12},
            {0, 94, Item("ALIQUOTA_ICMS", Mascara("#0")), comp12},
        },
    .canhoto =
        {
            {62, 54, Texto("RG:"), comp12},
            {62, 86, Se(NumeroCurto, NumeroNota()), comp12},
            {62, 86, Se(NumeroLongo, UltimosSeis)},
            {64, 20, Nota("NOME_CLIENTE"), comp12},
            {64, 75, [](const Impressao& i) { return "R$ " + NumeroImpresso(Moeda, i.N("VALOR_TOTAL").AsFloat()); },
             comp12},
        },
};

// The northern form starts its items on 23 and its body text on 34 at the earliest, which leaves
// 11 item lines. The empty fonteAbate sends the slaughter note through Imp, and vencimentos turns
// on the line of due dates. The number in the stub is printed whole, without the split by length
// that Matriz makes.
const Forma Norte{
    .metodoItens = "METODO_E",
    .primeiroItem = 23,
    .corpo = {34, 35, 36},
    .primeiraObservacao = 52,
    .ultimaObservacao = 55,
    .abate = 56,
    .firmaTiller = "GADO ABATIDO NO FRIGORIFICO TILLER LTDA ",
    .fonteAbate = {},
    .vencimentos = true,
    .item =
        {
            {0, 1, Item("CODIGO_PRODUTO", MascaraDireita("#####", 5))},
            {0, 7, Item("DESCRICAO", Primeiros(40))},
            {0, 50, Item("CODIGO_SITUACAO_TRIBUTARIA")},
            {0, 54, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
            {0, 56, Item("QUANTIDADE", MascaraDireita("00#.###", 7))},
            {0, 64, Item("PESO_LIQUIDO", MascaraDireita("#####.00", 6))},
            {0, 72, Item("VALOR_UNITARIO", MascaraDireita("###,##0.00", 8))},
            {0, 83, Item("TOTAL_ITEM", MascaraDireita(Moeda, 10))},
            {0, 94, Item("ALIQUOTA_ICMS", Mascara("#0"))},
        },
    .canhoto =
        {
            {61, 54, Texto("RG:")},
            {61, 86, NumeroNota()},
            {63, 20, Nota("NOME_CLIENTE")},
            {63, 75, [](const Impressao& i) { return "R$ " + NumeroImpresso(Moeda, i.N("VALOR_TOTAL").AsFloat()); }},
        },
};

// Goes by length alone: exactly 14 characters, as in a CNPJ stored as bare digits, are given the
// mask. Any other length prints as stored, such as a CNPJ that already has its marks and is 18
// characters long.
QString TransportadoraComMascara(const Impressao& i)
{
    QString numero = i.N("CGC_TRANSPORTADORA").AsString();
    return numero.size() == 14 ? FormataCNPJ(numero) : numero;
}

const Edicao Tiller{
    .impressora = &TF_Nota_Faturada::RDprint4,
    // The form's size and pitch only: its spacing and the print manager stay as the component has them.
    .geometria = {66, 96, std::nullopt, S12cpp, std::nullopt},
    .trabalho = Trabalho::PorExecucao,
    .confirmacao = Confirmacao::DialogoImpressao,
    .numeracao = Numeracao::SequenciaPulaZero,
    .registro = Registro::AtualizaNota,
    .reimpressaoRenumera = true,
    .cabecalho =
        {
            {3, 60, Texto("XX"), normal},
            {3, 86, Se(NumeroCurto, NumeroNota()), normal},
            {3, 86, Se(NumeroLongo, UltimosSeis)},
            {8, 2,
             [](const Impressao& i) {
                 // The cut to 25 characters applies to the description alone; the code and the
                 // hyphen come on top of it.
                 return i.N("CODIGO_NATUREZA_OPERACAO").AsString() + "-" +
                        i.N("DESCRICAO_NATUREZA_OPERACAO").AsString().left(25);
             },
             normal},
            {8, 30, Nota("CODIGO_NATUREZA_OPERACAO"), normal},
            {11, 2, Nota("NOME_ENTIDADE_CLIENTE"), normal},
            {11, 62, DocumentoCliente(), normal},
            {11, 85, Nota("DATA_EMISSAO"), normal},
            {13, 2, Nota("ENDERECO_CLIENTE"), normal},
            {13, 53, Nota("BAIRRO_CLIENTE"), normal},
            {13, 73, Nota("CEP_CLIENTE"), normal},
            {13, 85, Nota("DATA_SAIDA"), normal},
            {14, 86, HoraSaida},
            {15, 2, Nota("CIDADE_CLIENTE"), normal},
            {15, 38, Nota("FONE_CLIENTE"), normal},
            {15, 57, Nota("UF_CLIENTE"), normal},
            {15, 62, InscricaoFormatada, normal},
            {16, 10, Selo, normal},
        },
    .itens = [](Impressao& i) { Itens(i, Matriz); },
    .observacoes = [](Impressao& i) { Observacoes(i, Matriz); },
    .totais =
        {
            {39, 40, Nota("OBSERVACOES")},
            {41, 8, Nota("BASE_ICMS", Mascara(Moeda)), normal},
            {41, 24, Nota("IMPOSTO_ICMS", Mascara(Moeda)), normal},
            {41, 50, Texto("0,00"), normal},
            {41, 70, Texto("0,00"), normal},
            {41, 82, Nota("TOTAL_PRODUTOS", Mascara(Moeda)), normal},
            {43, 8, [](const Impressao& i) { return i.FreteNota(); }, normal},
            {43, 24, Texto("0,00"), normal},
            {43, 50, Nota("DESPESAS_ACESSORIAS", Mascara(Moeda)), normal},
            {43, 70, Nota("VALOR_TOTAL_IPI", Mascara(Moeda)), normal},
            {43, 82, Nota("VALOR_TOTAL", Mascara(Moeda)), normal},
        },
    .transporte =
        {
            {46, 2, Nota("RAZAO_SOCIAL_TRANSPORTADORA"), normal},
            {46, 56, Nota("TIPO_FRETE"), normal},
            {46, 59, Nota("PLACA_VEICULO"), normal},
            {46, 75, TransportadoraComMascara, normal},
            {48, 2, Nota("ENDERECO_TRANSPORTADORA"), normal},
            {48, 48, Nota("CIDADE_TRANSPORTADORA", Primeiros(18)), normal},
            {48, 71, Nota("UF_TRANSPORTADORA"), normal},
            {48, 75, Nota("INSCRICAO_ESTADUAL_TRANSP"), normal},
            {50, 10, Nota("QUANTIDADE_VOLUMES"), normal},
            {50, 20, EspecieVolumes, normal},
            {50, 67, Nota("PESO_BRUTO", Mascara("###.000")), normal},
            {50, 84, PesoLiquido, normal},
        },
    .rodape = [](Impressao& i) { Rodape(i, Matriz); },
};

// Every line stands one higher than in Tiller, except the exit time, which is on 14 in both. The
// carrier's tax number is printed as stored, without TransportadoraComMascara, the carrier's city
// is not cut to 18 characters, and the invoice number is not shortened. The same order of steps is
// needed: items and observations before the carrier and the foot.
const Edicao TillerNorte{
    .impressora = &TF_Nota_Faturada::RDprint,
    .geometria = {66, 166, std::nullopt, S12cpp, std::nullopt},
    .trabalho = Trabalho::PorExecucao,
    .confirmacao = Confirmacao::SetupObrigatorio,
    .numeracao = Numeracao::Sequencia,
    .registro = Registro::AtualizaNota,
    .reimpressaoRenumera = true,
    .cabecalho =
        {
            {2, 60, Texto("XX")},
            {2, 86, NumeroNota()},
            {7, 2, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(28))},
            {7, 30, Nota("CODIGO_NATUREZA_OPERACAO")},
            {10, 2, Nota("NOME_ENTIDADE_CLIENTE")},
            {10, 62, DocumentoCliente()},
            {10, 86, Nota("DATA_EMISSAO")},
            {12, 2, Nota("ENDERECO_CLIENTE")},
            {12, 52, Nota("BAIRRO_CLIENTE")},
            {12, 73, Nota("CEP_CLIENTE")},
            {12, 86, Nota("DATA_SAIDA")},
            {14, 2, Nota("CIDADE_CLIENTE")},
            {14, 37, Nota("FONE_CLIENTE")},
            {14, 56, Nota("UF_CLIENTE")},
            {14, 62, InscricaoFormatada},
            {14, 86, HoraSaida},
            {15, 10, Selo},
        },
    .itens = [](Impressao& i) { Itens(i, Norte); },
    .observacoes = [](Impressao& i) { Observacoes(i, Norte); },
    .totais =
        {
            {38, 40, Nota("OBSERVACOES")},
            {40, 8, Nota("BASE_ICMS", Mascara(Moeda))},
            {40, 24, Nota("IMPOSTO_ICMS", Mascara(Moeda))},
            {40, 50, Texto("0,00")},
            {40, 70, Texto("0,00")},
            {40, 82, Nota("TOTAL_PRODUTOS", Mascara(Moeda))},
            {42, 8, [](const Impressao& i) { return i.FreteNota(); }},
            {42, 24, Texto("0,00")},
            {42, 50, Nota("DESPESAS_ACESSORIAS", Mascara(Moeda))},
            {42, 70, Nota("VALOR_TOTAL_IPI", Mascara(Moeda))},
            {42, 82, Nota("VALOR_TOTAL", Mascara(Moeda))},
        },
    .transporte =
        {
            {45, 2, Nota("RAZAO_SOCIAL_TRANSPORTADORA")},
            {45, 55, Nota("TIPO_FRETE")},
            {45, 59, Nota("PLACA_VEICULO")},
            {45, 75, Nota("CGC_TRANSPORTADORA")},
            {47, 2, Nota("ENDERECO_TRANSPORTADORA")},
            {47, 48, Nota("CIDADE_TRANSPORTADORA")},
            {47, 70, Nota("UF_TRANSPORTADORA")},
            {47, 75, Nota("INSCRICAO_ESTADUAL_TRANSP")},
            {49, 10, Nota("QUANTIDADE_VOLUMES")},
            {49, 20, EspecieVolumes},
            {49, 67, Nota("PESO_BRUTO", Mascara("###.000"))},
            {49, 84, PesoLiquido},
        },
    .rodape = [](Impressao& i) { Rodape(i, Norte); },
};

// The mask gives 12 characters for 9,999,999.99, so amounts up to that size line up on their right
// edge.
QString Valor12(double valor)
{
    return AlinhaDireita(NumeroImpresso("#,###,##0.00", valor), 12);
}

/// Under Bramwick's carrier: the freight service's ICMS when the base is reduced, else the ICMS summary.
void ImpostosBramwick(Impressao& i)
{
    TF_Nota_Faturada& f = i.Form();
    double percentual = f.Q_Parametros["PERCENTUAL_BASE"].AsFloat();
    bool imprimeFrete = f.Q_Parametros["IMPRIME_FRETE_NOTA"].AsInteger() == 1;
    double frete = i.N("FRETE").AsFloat();
    // Without an open Q_Frete the rate counts as 0. The freight's ICMS then prints as 0,00 and
    // nothing is taken off the tax in the summary.
    double aliquotaFrete = f.Q_Frete.Active() ? f.Q_Frete["ALIQUOTA_ICMS"].AsFloat() : 0;

    // Any percentage other than zero rules out the summary, because the branch ends with a return.
    // If it is negative, or the company does not print freight, the area stays blank.
    if (percentual != 0) {
        if (percentual > 0 && imprimeFrete) {
            // With a percentage of 80 and a freight of 1000 the base is 800; at a rate of 12 the
            // last line then shows 800 * 12 / 100 = 96.
            double base = percentual * frete / 100;
            i.Imp(52, 2, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
            i.Imp(53, 5, "VALOR DA PRESTACAO R$        " + Valor12(frete));
            i.Imp(54, 5, "BASE DE CALCULO    R$        " + Valor12(base));
            i.Imp(55, 5, "ICMS A SER RETIDO  R$        " + Valor12(aliquotaFrete * base / 100));
        }
        return;
    }

    // The heading is printed before the query is opened, so it appears even when the summary has
    // no rows.
    i.Imp(52, 2, "Nat Op Base Calc ICMS  Valor do ICMS Aliq");
    i.linha = 52;
    TQuery& resumo = f.Q_Resumo;
    resumo.Close();
    resumo.Param("SEQUENCIAL_NOTA_SAIDA") = i.N("SEQUENCIAL_NOTA_SAIDA").Value();
    resumo.Open();
    // Rows start on 53 and the stub on 61, so there is room for eight lines, the freight line
    // included when it prints.
    for (TDataSet& linha : resumo) {
        ++i.linha;
        i.Imp(i.linha, 2, AlinhaDireita(linha["CODIGO_NATUREZA_OPERACAO"].AsString(), 7));
        // Without freight the columns are narrow and follow the heading. With it they stand
        // further apart to make room for the OBSERVACAO text.
        if (!imprimeFrete) {
            i.Imp(i.linha, 10, Valor12(linha["BASE_CALCULO"].AsFloat()));
            i.Imp(i.linha, 25, Valor12(linha["IMPOSTO_DEBITADO"].AsFloat()));
            i.Imp(i.linha, 39, NumeroImpresso("##0.00", linha["ALIQUOTA"].AsFloat()));
        } else {
            // The freight has its own line below, so it is taken out of the base here and its ICMS
            // out of the tax. A base of 10000 with a tax of 1200, a freight of 1000 and a rate of
            // 12 gives 9000 and 1200 - 120 = 1080.
            i.Imp(i.linha, 11, Valor12(linha["BASE_CALCULO"].AsFloat() - frete));
            i.Imp(i.linha, 24, AlinhaEsquerda(linha["OBSERVACAO"].AsString(), 22));
            i.Imp(i.linha, 49, Valor12(linha["IMPOSTO_DEBITADO"].AsFloat() - aliquotaFrete * frete / 100));
            i.Imp(i.linha, 66, NumeroImpresso("##0.00", linha["ALIQUOTA"].AsFloat()));
        }
    }
    // Goes on the line after the last summary row, or on 53 if there were none. With the same
    // freight and rate it shows 1000 and 120.
    if (imprimeFrete) {
        ++i.linha;
        i.Imp(i.linha, 2, "Base de Cálculo do Frete: ");
        i.Imp(i.linha, 31, Valor12(frete));
        i.Imp(i.linha, 57, "ICMS Frete: ");
        i.Imp(i.linha, 66, Valor12(aliquotaFrete * frete / 100));
    }
}

const Forma FormaBramwick{
    .metodoItens = "METODO_J",
    .primeiroItem = 23,
    .corpo = {34, 35, 36},
    .primeiraObservacao = 0,
    .ultimaObservacao = 0,
    .abate = 0,
    .firmaTiller = {},
    .fonteAbate = {},
    .vencimentos = false,
    .impostos = ImpostosBramwick,
    .item =
        {
            {0, 1, Item("CODIGO_PRODUTO", MascaraDireita("#####", 5))},
            {0, 7, Item("DESCRICAO", Primeiros(40))},
            {0, 51, Item("CODIGO_SITUACAO_TRIBUTARIA")},
            {0, 55, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
            {0, 57, Item("QUANTIDADE", MascaraDireita("00#.###", 7))},
            {0, 65, Item("PESO_LIQUIDO", MascaraDireita("#####.00", 6))},
            {0, 72, Item("VALOR_UNITARIO", MascaraDireita("###,##0.00", 8))},
            {0, 83, Item("TOTAL_ITEM", MascaraDireita(Moeda, 10))},
            {0, 94, Item("ALIQUOTA_ICMS", Mascara("#0"))},
        },
    .canhoto =
        {
            {61, 86, NumeroNota()},
            {63, 20, Nota("NOME_CLIENTE")},
            {63, 75, [](const Impressao& i) { return "R$ " + NumeroImpresso(Moeda, i.N("VALOR_TOTAL").AsFloat()); }},
        },
};

const Edicao Bramwick{
    .impressora = &TF_Nota_Faturada::RDprint,
    .geometria = {66, 166, std::nullopt, S12cpp, std::nullopt},
    .trabalho = Trabalho::PorExecucao,
    .confirmacao = Confirmacao::DialogoImpressao,
    .numeracao = Numeracao::Sequencia,
    .registro = Registro::AtualizaNota,
    .reimpressaoRenumera = true,
    .cabecalho =
        {
            {2, 61, Texto("XX")},
            {2, 88, NumeroNota()},
            {7, 2, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(28))},
            {7, 31, Nota("CODIGO_NATUREZA_OPERACAO")},
            {10, 2, Nota("NOME_ENTIDADE_CLIENTE")},
            {10, 62, DocumentoCliente()},
            {10, 86, Nota("DATA_EMISSAO")},
            {12, 2, Nota("ENDERECO_CLIENTE")},
            {12, 53, Nota("BAIRRO_CLIENTE")},
            {12, 73, Nota("CEP_CLIENTE")},
            {12, 86, Nota("DATA_SAIDA")},
            {14, 2, Nota("CIDADE_CLIENTE")},
            {14, 37, Nota("FONE_CLIENTE")},
            {14, 57, Nota("UF_CLIENTE")},
            {14, 62, InscricaoFormatada},
            {15, 10, Selo},
        },
    .itens = [](Impressao& i) { Itens(i, FormaBramwick); },
    .observacoes = [](Impressao& i) { Observacoes(i, FormaBramwick); },
    .totais =
        {
            {38, 40, Nota("OBSERVACOES")},
            {40, 14, Nota("BASE_ICMS", Mascara(Moeda))},
            {40, 30, Nota("IMPOSTO_ICMS", Mascara(Moeda))},
            {40, 55, Texto("0,00")},
            {40, 70, Texto("0,00")},
            {40, 82, Nota("TOTAL_PRODUTOS", Mascara(Moeda))},
            {42, 14, [](const Impressao& i) { return i.FreteNota(); }},
            {42, 30, Texto("0,00")},
            {42, 55, Nota("DESPESAS_ACESSORIAS", Mascara(Moeda))},
            {42, 70, Nota("VALOR_TOTAL_IPI", Mascara(Moeda))},
            {42, 82, Nota("VALOR_TOTAL", Mascara(Moeda))},
        },
    .transporte =
        {
            {45, 2, Nota("RAZAO_SOCIAL_TRANSPORTADORA")},
            {45, 57, Nota("TIPO_FRETE")},
            {45, 59, Nota("PLACA_VEICULO")},
            {45, 75, Nota("CGC_TRANSPORTADORA")},
            {47, 2, Nota("ENDERECO_TRANSPORTADORA")},
            {47, 48, Nota("CIDADE_TRANSPORTADORA")},
            {47, 70, Nota("UF_TRANSPORTADORA")},
            {47, 75, Nota("INSCRICAO_ESTADUAL_TRANSP")},
            {49, 10, Nota("QUANTIDADE_VOLUMES")},
            {49, 20, EspecieVolumes},
            {49, 67, Nota("PESO_BRUTO", Mascara("###.000"))},
            {49, 84, PesoLiquido},
            {51, 20, [](const Impressao& i) { return "Pedido No. - " + i.N("NUMERO_PEDIDO").AsString(); }},
        },
    .rodape = [](Impressao& i) { Rodape(i, FormaBramwick); },
};

} // namespace
} // namespace nota_saida

// The edition is a constant shared by all runs; what changes while printing lives in the form and
// in the Impressao passed to each step.
void ImprimeNotaSaidaTiller(FormVar<TF_Nota_Faturada>& form)
{
    nota_saida::Imprime(*form, nota_saida::Tiller);
}

void ImprimeNotaSaidaTillerNorte(FormVar<TF_Nota_Faturada>& form)
{
    nota_saida::Imprime(*form, nota_saida::TillerNorte);
}

void ImprimeNotaSaidaBramwick(FormVar<TF_Nota_Faturada>& form)
{
    nota_saida::Imprime(*form, nota_saida::Bramwick);
}
