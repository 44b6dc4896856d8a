// The Mirbach edition's standalone invoices: asked for in the screen's print dialog, on the page that the host set,
// and shown in the preview. Where the forms are controlled each invoice draws its number when it starts, and keeps
// the sequence locked until the invoice, printed, is recorded with it. The company's parameters decide the kind mark
// and the IPI columns; the freight service's withheld ICMS, or else the ICMS by nature of operation, under the carrier.
#include "prints/NotaAvulsaVespra.h"

#include "prints/NotaSaidaLayouts.h"

#include "frame/U_TALVO.h"

#include "prints/NotaAvulsaMirbach.sql.h"

namespace nota_saida::avulsa {
namespace {

using sql = NotaAvulsaMirbach_sql;

const QString Etiqueta = "/*PRG# 4453*/";

/// Who answers for the ICMS of the freight service that the invoice withholds.
const QString ResponsavelIcmsFrete = "FRIGORIFICO VALE DO JATOBA LTDA";

TOpenQuery Parametros(const Impressao& i)
{
    return CriaQuery(Etiquetada(sql::Parametros, Etiqueta), {{"CODIGO_EMPRESA", i.N("CODIGO_EMPRESA").AsFloat()}});
}

/// The company's parameter, 0 without a row.
int Parametro(const Impressao& i, const QString& nome)
{
    auto p = Parametros(i);
    return p.IsEmpty() ? 0 : static_cast<int>(p[nome].AsInteger());
}

bool ComIpi(const Impressao& i)
{
    return Parametro(i, "IMPRIME_IPI_NOTA") == 1;
}

/// The item's fields, at the columns of the form with or without IPI.
void CamposItem(Impressao& i)
{
    const bool ipi = ComIpi(i);
    struct Coluna {
        int comIpi, semIpi;
        Valor valor;
    };
    const Coluna colunas[] = {
        {70, 77, Item("PESO", MascaraDireita("#,###,###.000", 12))},
        {86, 92, Item("CODIGO_SITUACAO_TRIBUTARIA")},
        {92, 97, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
        {95, 105, Item("QUANTIDADE", MascaraDireita("00#.###", 7))},
        {103, 121, Item("VALOR_UNITARIO", MascaraDireita(Moeda, 10))},
        {127, 147, Item("VALOR_TOTAL", MascaraDireita(Moeda, 10))},
        {142, 159, Item("ICMS", Mascara("##0.00"))},
        {148, 0, Item("IPI", Mascara("##0.00"))},
        {154, 0,
         Item("IPI_VALOR", [](const TField& f) { return AlinhaDireita(NumeroImpresso("##0.00", f.AsFloat()), 8); })},
    };
    i.Imp(i.linha, 5, CompletaEspacosEsquerda(i.I("CODIGO_PRODUTO").AsString(), 7));
    for (const Coluna& c : colunas)
        if (const int coluna = ipi ? c.comIpi : c.semIpi; coluna > 0)
            i.Imp(i.linha, coluna, c.valor(i));
}

/// Every item on a line of its own, its description in pieces of 53; the carry-forward after each line.
void Itens(Impressao& i)
{
    TQuery& itens = i.origem.itens;
    i.linhasNota = itens.RecordCount();
    i.linha = 28;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++i.linhasPagina;
        CamposItem(i);
        i.acumulado += i.I("VALOR_TOTAL").AsFloat();
        const QString descricao = Descricao(i);
        i.Imp(i.linha, 15, descricao.left(53));
        for (int k = 1; k < 4 && descricao.size() > 53 * k; ++k) {
            i.LinhaSeguinte();
            i.Imp(i.linha, 15, Pedaco(descricao, k, 53));
        }
        i.Avanca();
    }
}

/// The invoice's ICMS base and tax, "0,00" when a substitution base holds one, unless the company is of "SOAP".
Valor IcmsProprio(const QString& coluna)
{
    return [coluna](const Impressao& i) {
        if (i.N("BASE_ICMS_SUBSTITUICAO").AsFloat() > 0 &&
            RamoAtividadeEmpresa(i.N("CODIGO_EMPRESA").Value()) != "SOAP")
            return QString("0,00");
        return NumeroImpresso(Moeda, i.N(coluna).AsFloat());
    };
}

void Totais(Impressao& i)
{
    const int colunaIpi = ComIpi(i) ? 116 : 120;
    i.Imprime({
        {45, 26, IcmsProprio("BASE_ICMS")},
        {45, 60, IcmsProprio("IMPOSTO_ICMS")},
        {45, 85, Nota("BASE_ICMS_SUBSTITUICAO", Mascara(Moeda))},
        {45, colunaIpi, Nota("IMPOSTO_ICMS_SUBSTITUICAO", Mascara(Moeda))},
        {45, 148, Nota("TOTAL_PRODUTOS", Mascara(Moeda))},
        {47, 26, Nota("FRETE", Mascara(Moeda))},
        {47, 60, Texto("0,00")},
        {47, 85, Nota("DESPESAS_ACESSORIAS", Mascara(Moeda))},
        {47, colunaIpi, Nota("VALOR_TOTAL_IPI", Mascara(Moeda))},
        {47, 148, Nota("VALOR_TOTAL", Mascara(Moeda))},
    });
}

const PosicoesTransportadora Transportadora{50, 9, 94, 103, 79, 122, 20, 34, 130, 152, 138};

QString Valor12(double valor)
{
    return AlinhaDireita(NumeroImpresso("#,###,##0.00", valor), 12);
}

/// The freight service's withheld ICMS, when the company prints it; else the invoice's ICMS by nature of operation.
void Frete(Impressao& i)
{
    auto frete =
        CriaQuery(Etiquetada(sql::ParametrosFrete, Etiqueta), {{"CODIGO_EMPRESA", i.N("CODIGO_EMPRESA").AsFloat()}});
    const double percentual = frete.IsEmpty() ? 0 : frete["PERCENTUAL_BASE"].AsFloat();
    if (percentual > 0 && !frete.IsEmpty() && frete["IMPRIME_FRETE_NOTA"].AsInteger() == 1) {
        const double valor = i.N("FRETE").AsFloat();
        const double base = valor * percentual / 100;
        i.Imp(57, 10, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
        i.Imp(58, 10, "VALOR DA PRESTACAO R$        " + Valor12(valor));
        i.Imp(59, 10, "BASE DE CALCULO    R$        " + Valor12(base));
        i.Imp(60, 10, "ICMS A SER RETIDO  R$        " + Valor12(base * i.N("ALIQUOTA_FRETE").AsFloat() / 100));
        i.Imp(61, 10, "RESPONSAVEL PELO ICMS - " + ResponsavelIcmsFrete);
        return;
    }
    i.Imp(57, 10, "Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota");
    int linha = 57;
    for (TDataSet& t : CriaQuery(Etiquetada(sql::IcmsPorNatureza, Etiqueta),
                                 {{"SEQUENCIAL_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").AsFloat()}})) {
        ++linha;
        i.Imp(linha, 10, AlinhaDireita(t["CODIGO_NATUREZA_OPERACAO"].AsString(), 7));
        i.Imp(linha, 19, Valor12(t["BASE_CALCULO"].AsFloat()));
        i.Imp(linha, 32, AlinhaEsquerda(t["OBSERVACAO"].AsString(), 22));
        i.Imp(linha, 57, Valor12(t["IMPOSTO_DEBITADO"].AsFloat()));
        i.Imp(linha, 74, NumeroImpresso("##0.00", t["ALIQUOTA"].AsFloat()));
    }
}

/// The body observation on lines 41 and 42, the taxes and the carrier, the freight or ICMS lines, the additional
/// observations from line 61, plant 6's ICMS base, the closing line, the number and plant 60's order.
void Rodape(Impressao& i)
{
    const QString corpo = TextoEmUmaLinha(i.N("OBSERVACOES_CORPO").AsString());
    if (corpo.size() <= 120) {
        i.Imp(41, 9, corpo);
    } else {
        i.Imp(41, 9, corpo.left(150));
        i.Imp(42, 9, corpo.mid(150, 300));
    }
    Totais(i);
    i.Imprime(BlocoTransportadora(Transportadora));
    Frete(i);

    int linha = 61;
    if (!i.N("OBSERVACOES_ADICIONAIS").IsNull()) {
        const QString texto = TextoEmUmaLinha(i.N("OBSERVACOES_ADICIONAIS").AsString());
        for (int k = 0; k < 4; ++k)
            if (const QString pedaco = Pedaco(texto, k, 80); !pedaco.isEmpty())
                i.Imp(linha = 61 + k, 1, pedaco);
    }
    auto empresa6 = CriaQuery(sql::IcmsEmpresa6, {{"SEQUENCIAL_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").AsFloat()}});
    if (!empresa6.IsEmpty())
        i.Imp(++linha, 10, "BASE ICMS(R$ " + NumeroImpresso("##,###,##0.00", empresa6["BASE_CALCULO"].AsFloat()) + ")");
    i.Imp(++linha, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.");
    i.ImpF(68, 107, NumeroImpresso("000000", i.numero), expandido);
    if (i.N("CODIGO_EMPRESA").AsInteger() == 60)
        i.Imp(69, 115, "Pedido No. - " + i.N("SEQUENCIAL_PEDIDO").AsString());
}

Edicao EdicaoMirbach()
{
    Bloco anulados = TotaisAnulados(45, {26, 60, 90, 120, 148});
    const Bloco transportadora = TransportadoraAnulada(Transportadora);
    anulados.insert(anulados.end(), transportadora.begin(), transportadora.end());
    return {
        .geometria = {.previa = true, .doHost = true},
        .trabalho = Trabalho::PorExecucao,
        .confirmacao = Confirmacao::DialogoImpressao,
        .leitura = Leitura::ComTrabalhoAberto,
        .sqlNotas = NotasAvulsas(true, Exterior::PelaOrigem),
        .sqlItens = sql::Itens,
        .numeraCom = 1,
        .etiqueta = Etiqueta,
        .numeracao = Numeracao::Sequencia,
        .etiquetaNumero = Etiqueta,
        .etiquetaTrava = QString(),
        .registro = Registro::Avulsa,
        .marcacao = {.numero = true},
        .continuacao = {.linhas = 14,
                        .reinicio = 26,
                        .anulados = std::move(anulados),
                        .rodapeFolha = {{68, 107, NumeroNota(), expandido}}},
        .cabecalho =
            {
                {8, 105,
                 Se(
                     [](const Impressao& i) {
                         const int tipo = Parametro(i, "IMPRIME_TIPO_NOTA");
                         return tipo == 1 || tipo == 3;
                     },
                     Texto("XX"))},
                {7, 148, NumeroNota(), expandido},
                {14, 5, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(40)), comp17},
                {14, 48, Nota("CODIGO_NATUREZA_OPERACAO")},
                {17, 5, NomeCliente()},
                {17, 115, DocumentoEmGrupos(false)},
                {17, 150, Nota("DATA_EMISSAO")},
                {19, 5, Nota("ENDERECO_CLIENTE")},
                {19, 85, Nota("BAIRRO_CLIENTE")},
                {19, 128, Nota("CEP_CLIENTE")},
                {19, 150, Nota("DATA_SAIDA")},
                {21, 5, Nota("CIDADE_CLIENTE")},
                {21, 70, Nota("FONE_CLIENTE")},
                {21, 98, Nota("UF_CLIENTE")},
                {21, 120,
                 Se(
                     [](const Impressao& i) {
                         return i.N("TIPO_PESSOA").AsString() == "F" && i.N("ID_PROPRIEDADE_RURAL").IsNull();
                     },
                     Texto("ISENTO"), Nota("INSCRICAO_ESTADUAL_CLIENTE"))},
            },
        .itens = Itens,
        .rodape = Rodape,
    };
}

} // namespace
} // namespace nota_saida::avulsa

void ImprimeNotaAvulsaMirbach(TComponent& AOwner, TRDprint& RDprint)
{
    static const nota_saida::Edicao edicao = nota_saida::avulsa::EdicaoMirbach();
    nota_saida::Imprime(AOwner, RDprint, edicao);
}
