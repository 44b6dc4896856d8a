// The Dunmere edition: a 96-column form, one job per invoice on the printer port of the invoice's kind of invoicing,
// under the number the invoice already bears, with the item total carried over as many pages as the items need. The
// print is recorded by marking the invoice printed under the company's series; no number is taken and no title
// renumbered.
#include "prints/NotaSaida.h"
#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaSaidaDunmere.sql.h"

#include "frame/Consultas.h"
#include "frame/U_TALVO.h"
#include "frame/rotinas/Rotinas.h"

using sql = NotaSaidaDunmere_sql;

namespace nota_saida {
namespace {

const QString ContaTransportada = "##,###,##0.00";
const QString Portaria = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";
const QString Valores = "#,###,##0.00";

/// The nature code as the form prints it: its first character, a point, then the rest.
QString NaturezaComPonto(const Impressao& i)
{
    QString codigo = i.N("CODIGO_NATUREZA_OPERACAO").AsString().trimmed();
    return codigo.left(1) + "." + codigo.mid(1, 15);
}

/// The customer's number cut into the CNPJ's or the CPF's groups, digits as stored; a foreigner's as blank CNPJ.
QString DocumentoDunmere(const Impressao& i)
{
    QString tipo = i.N("TIPO_PESSOA").AsString();
    if (tipo == "E")
        return "00.000.000/0000-00";
    QString n = i.N("CGC_CLIENTE").AsString();
    if (tipo == "J")
        return n.mid(0, 2) + "." + n.mid(2, 3) + "." + n.mid(5, 3) + "/" + n.mid(8, 4) + "-" + n.mid(12, 2);
    return n.mid(0, 3) + "." + n.mid(3, 3) + "." + n.mid(6, 3) + "-" + n.mid(9, 2);
}

bool Estrangeiro(const Impressao& i)
{
    return i.N("TIPO_PESSOA").AsString() == "E";
}

bool Exportacao(const Impressao& i)
{
    return i.N("UF_CLIENTE").AsString().isEmpty();
}

/// Bonus and sample invoices carry no brand.
bool ComMarca(const Impressao& i)
{
    QString especie = i.N("ESPECIE").AsString();
    int categoria = i.N("CATEGORIA_PEDIDO_NOTA").AsInteger();
    return especie != "NS" && especie != "NA" && categoria != 99 && categoria != 150;
}

QString Selo(const Impressao& i)
{
    TQuery& parametros = i.form.Q_Parametros;
    if (i.pagina != 1 || !parametros.Active() || parametros["UTILIZA_SELO_FISCAL"].AsInteger() != 1)
        return {};
    return "ESTA NF ACOMPANHA SELO FISCAL N. " + i.N("SELO_FISCAL").AsString();
}

QString Cliente(const Impressao& i)
{
    return ("Cliente: " + i.N("NOME_CLIENTE").AsString()).left(60);
}

QString ValorTotal(const Impressao& i)
{
    return "Valor Total: " + FormatFloat(Moeda, i.N("VALOR_TOTAL").AsFloat());
}

QString LocalEntrega(const Impressao& i)
{
    if (i.N("FILIAL_LOCAL_ENTREGA").IsNull())
        return {};
    return RemoveCaracteresEspeciais(("Local de Entrega: " + i.N("FILIAL_LOCAL_ENTREGA").AsString()).left(70));
}

QString Paginas(int pagina, int paginas)
{
    return "Folha " + FormatFloat("00", pagina) + " / " + FormatFloat("00", paginas);
}

/// What the family's forms place apart from their tables.
struct Forma {
    /// The running line at the top of each page; the first row goes on the line below.
    int topo;
    /// The column of the observation rows and the body texts.
    int colunaTexto;
    /// Where the ICMS group observations start, and whether they print only when the base differs from the products.
    int observacoes;
    bool observacoesSoComReducao;
    int corpoPedido;
    /// The "EMISSAO AUTORIZADA" line of an invoice of several pages; line 0 for none.
    int portaria;
    Bloco cabecalho;
    Bloco produto;
    Bloco descricao;
    /// What voids the totals and the carrier of a page that continues, and the footer of each page.
    Bloco anulados;
    Bloco rodape;
    int colunaFolhaContinua;
};

/// The rows of the invoice's fiscal classifications: code and NCM.
std::vector<std::pair<QString, QString>> Classificacoes(const Impressao& i)
{
    std::vector<std::pair<QString, QString>> lista;
    for (TDataSet& c : CriaQuery(sql::Classificacoes, {{"SEQ_NOTA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}}))
        lista.emplace_back(c["CODIGO_CLASSIFICACAO"].AsString(), c["CLASSIFICACAO_FISCAL"].AsString());
    return lista;
}

void Itens(Impressao& i, const Forma& forma)
{
    TQuery& itens = i.form.Q_Item_Nota;
    itens.Close();
    itens.SetSQL(i.form.Q_Item_Nota_Frig.SQL());
    itens.Param("SEQUENCIAL_NOTA_SAIDA") = i.N("SEQUENCIAL_NOTA_SAIDA").Value();
    itens.Open();

    i.paginas = i.PaginasPara(itens.RecordCount());
    i.linha = forma.topo;
    i.linhas = 0;
    i.acumulado = 0;
    while (!itens.Eof()) {
        ++i.linha;
        if (!i.I("CODIGO_PRODUTO").IsNull()) {
            i.Imprime(forma.produto);
        } else if (i.I("OBSERVACAO_CORPO").IsNull()) {
            i.Imprime(forma.descricao);
        } else {
            // An observation of several lines is still one row of the page.
            int linhas = i.linhas;
            i.ImprimeTextoLinhas(i.I("OBSERVACAO_CORPO").AsString(), forma.colunaTexto);
            i.linhas = linhas;
        }
        i.acumulado += i.I("TOTAL_ITEM").AsFloat();
        itens.Next();
        i.ContaLinha(!itens.Eof());
    }
    // The freight rule reads the last row.
    itens.Last();
}

void Transporta(Impressao& i, const Forma& forma)
{
    ++i.linha;
    i.Imp(i.linha, 28, "A TRANSPORTAR....    " + FormatFloat(ContaTransportada, i.acumulado));
    i.Imprime(forma.anulados);
    i.Imp(56, forma.colunaFolhaContinua, Paginas(i.pagina, i.paginas) + " - Continua...");
    i.Imprime(forma.rodape);
}

void Continua(Impressao& i, const Forma& forma)
{
    i.linha = forma.topo;
    if (i.acumulado > 0) {
        ++i.linha;
        i.Imp(i.linha, 10, "DE TRANSPORTE .....  " + FormatFloat(Moeda, i.acumulado));
    }
}

void Observacoes(Impressao& i, const Forma& forma)
{
    ++i.linha;
    QStringList ncm;
    for (const auto& [codigo, classificacao] : Classificacoes(i))
        ncm << classificacao;
    i.Imp(i.linha, 2, "NCM: " + ncm.join(" / "));

    i.linha = forma.observacoes;
    i.AbreObservacoes();
    if (!forma.observacoesSoComReducao || i.N("TOTAL_PRODUTOS").AsFloat() != i.N("BASE_ICMS").AsFloat())
        for (TDataSet& observacao : i.form.Q_Observacao)
            i.ImprimeTextoBlocos(observacao["OBSERVACAO"].AsString(), forma.colunaTexto, 143, 3);

    // The order's body note is an extra: a failure to read it leaves the invoice to print without it.
    try {
        auto corpo = CriaQuery(sql::CorpoPedido, {{"SEQUENCIAL_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}});
        if (!corpo.IsEmpty()) {
            i.linha = forma.corpoPedido;
            for (TDataSet& nota : corpo)
                i.ImprimeTextoBlocos(nota["OBSERVACAO"].AsString(), forma.colunaTexto, 143, 3);
        }
    } catch (const Exception&) {
    }

    if (forma.portaria > 0 && i.paginas > 1)
        i.Imp(forma.portaria, 88, Portaria);
    if (!i.N("OBSERVACOES").IsNull())
        i.Imp(38, 40, i.N("OBSERVACOES").AsString());
}

void Resumo(Impressao& i)
{
    i.Imp(50, 2, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
    i.linha = 50;
    TQuery& resumo = i.form.Q_Resumo;
    resumo.Close();
    resumo.Param("SEQUENCIAL_NOTA_SAIDA") = i.N("SEQUENCIAL_NOTA_SAIDA").Value();
    resumo.Open();
    for (TDataSet& linha : resumo) {
        ++i.linha;
        i.Imp(i.linha, 2, AlinhaDireita(linha["CODIGO_NATUREZA_OPERACAO"].AsString(), 7));
        i.Imp(i.linha, 11, AlinhaDireita(FormatFloat(Valores, linha["BASE_CALCULO"].AsFloat()), 12));
        i.Imp(i.linha, 24, AlinhaEsquerda(linha["OBSERVACAO"].AsString(), 22));
        i.Imp(i.linha, 49, AlinhaDireita(FormatFloat(Valores, linha["IMPOSTO_DEBITADO"].AsFloat()), 12));
        i.Imp(i.linha, 66, FormatFloat("##0.00", linha["ALIQUOTA"].AsFloat()));
    }
}

/// The ICMS on the difference between the fiscal list price and the price sold, for each product sold below it.
void Pauta(Impressao& i)
{
    int cabecalho = i.linha == 52 ? 53 : 52;
    int ultima = i.paginas <= 1 ? 56 : 55;
    i.linha = cabecalho;
    Variant tabela = SelectValue(sql::TabelaPauta);
    TQuery& itens = i.form.Q_Item_Nota;
    TQuery& reducao = i.form.Q_VerificaReducao;
    TQuery& pauta = i.form.Q_VerificaPauta;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        reducao.Close();
        reducao.Param("SEQUENCIAL_PRODUTO") = itens["SEQUENCIAL_PRODUTO"].Value();
        reducao.Param("SEQUENCIAL_PEDIDO") = i.N("SEQUENCIAL_PEDIDO").Value();
        reducao.Open();
        pauta.Close();
        pauta.Param("SEQUENCIAL_PRODUTO") = itens["SEQUENCIAL_PRODUTO"].Value();
        pauta.Param("SEQUENCIAL_TABELA_PRECO") = tabela;
        pauta.Open();
        if (pauta.IsEmpty() || pauta["PRECO"].AsFloat() <= itens["VALOR_UNITARIO"].AsFloat() || i.linha >= ultima)
            continue;
        ++i.linha;
        double diferenca = itens["PESO_LIQUIDO"].AsFloat() * pauta["PRECO"].AsFloat() - itens["TOTAL_ITEM"].AsFloat();
        bool temReducao = !reducao.IsEmpty() && !reducao["REDUCAO"].IsNull() && !reducao["ALIQUOTA"].IsNull();
        double fatorReducao = temReducao ? reducao["REDUCAO"].AsFloat() / 100 : 0;
        double aliquota = temReducao ? reducao["ALIQUOTA"].AsFloat() / 100 : 0;
        double base = diferenca - diferenca * fatorReducao;
        if (i.linha == cabecalho + 1)
            i.Imp(cabecalho, 2, "Pauta Fiscal:   Produto   Base Calculo   ICMS");
        i.Imp(i.linha, 16, AlinhaDireita(itens["CODIGO_PRODUTO"].AsString(), 7));
        i.Imp(i.linha, 28, AlinhaDireita(FormatFloat(Valores, base), 12));
        i.Imp(i.linha, 35, AlinhaDireita(FormatFloat(Valores, base * aliquota), 12));
    }
    i.linha = 56;
}

void DadosExportacao(Impressao& i)
{
    i.linha = 50;
    i.Imp(49, 60,
          SelectValue(sql::NumeroContrato, {{"SEQ_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()}}).AsString());
    QString nota = SelectValue(sql::ObservacaoNota, {{"SEQUENCIAL", i.N("SEQUENCIAL_PEDIDO").Value()}}).AsString();
    for (int pedaco = 0; pedaco < 3 && nota.size() > pedaco * 73; ++pedaco)
        i.Imp(50 + pedaco, 2, nota.mid(pedaco * 73, 73));
    auto cotacao = CriaQuery(sql::Cotacao, {{"SEQUENCIAL_PEDIDO", i.N("SEQUENCIAL_PEDIDO").Value()}});
    if (!cotacao.IsEmpty())
        i.Imp(53, 2,
              cotacao["DESC_COTACAO"].AsString() + FormatFloat("###,###,##0.000", cotacao["VALOR_COTACAO"].AsFloat()));
    i.linha = 58;
}

void Legenda(Impressao& i, int colunaPrimeira)
{
    const int colunas[] = {colunaPrimeira, 18, 34, 50};
    ++i.linha;
    int n = 0;
    for (const auto& [codigo, classificacao] : Classificacoes(i)) {
        if (n == 8)
            break;
        if (n == 4)
            ++i.linha;
        i.Imp(i.linha, colunas[n++ % 4], codigo + "-" + classificacao);
    }
}

void DadosAdicionais(Impressao& i, const Forma& forma)
{
    i.Imp(49, 30, "Pedido No. - " + i.N("NUMERO_PEDIDO").AsString());
    if (Exportacao(i)) {
        DadosExportacao(i);
    } else {
        if (i.form.Q_Parametros["PERCENTUAL_BASE"].AsFloat() == 0)
            Resumo(i);
        Pauta(i);
    }
    if (i.paginas > 1)
        i.Imp(i.linha, 2, Paginas(i.paginas, i.paginas));
    Legenda(i, 2);
    i.Imprime(forma.rodape);
}

/// The printer port of the invoice's kind of invoicing, and the series that its recording will need: both are
/// settled before anything of the invoice reaches the printer.
void PreparaNota(TF_Nota_Faturada& form)
{
    TQuery& nota = form.Q_Imprime_Nota;
    QString especie = nota["ESPECIE"].AsString();
    QString categoria = nota["CATEGORIA_PEDIDO_NOTA"].AsString();
    int tipo = especie == "NS" && categoria == "99" ? 4 : (especie == "NA" && categoria == "150" ? 5 : 3);
    auto porta = CriaQuery(sql::PortaImpressora, {{"TIPO_FATURAMENTO", tipo}});
    if (porta.IsEmpty()) {
        Warn("Não há cadastro de porta para impressão para o tipo de faturamento.");
        Abort();
    }
    form.RDprint.PortaComunicacao = porta["PORTA_IMPRESSORA"].AsString();

    if (CriaQuery(sql::SerieEmpresa, {{"EMPRESA", nota["CODIGO_EMPRESA"].Value()}})["SERIE"].IsNull()) {
        Warn("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para a empresa " +
             nota["CODIGO_EMPRESA"].AsString() + ".");
        Abort();
    }
}

void RegistraImpressao(Impressao& i)
{
    auto parametros = CriaQuery(sql::SerieEmpresa, {{"EMPRESA", i.N("CODIGO_EMPRESA").Value()}});
    ExecSQL(sql::RegistraImpressao, {{"SERIE", parametros["SERIE"].Value()},
                                     {"SEQUENCIAL_NOTA_SAIDA", i.N("SEQUENCIAL_NOTA_SAIDA").Value()},
                                     {"SEQUENCIAL_PEDIDO", i.N("SEQUENCIAL_PEDIDO").Value()}});
}

bool DaEmpresa6(TF_Nota_Faturada& form)
{
    Variant empresa =
        SelectValue(sql::EmpresaNota, {{"NOTA_SAIDA", form.Q_Nota_Fiscal["SEQUENCIAL_NOTA_SAIDA"].Value()}});
    if (empresa.AsInteger() != 6)
        return false;
    ImprimeNotaSaidaDunmereEmpresa6(form);
    return true;
}

const Bloco Totais{
    {39, 12, Nota("BASE_ICMS", Mascara(Moeda))},
    {39, 44, Nota("IMPOSTO_ICMS", Mascara(Moeda))},
    {39, 80, Texto("0,00")},
    {39, 110, Texto("0,00")},
    {39, 138, Nota("TOTAL_PRODUTOS", Mascara(Moeda))},
    {41, 12, [](const Impressao& i) { return i.FreteNota(); }},
    {41, 44, Texto("0,00")},
    {41, 80, Nota("DESPESAS_ACESSORIAS", Mascara(Moeda))},
    {41, 110, Nota("VALOR_TOTAL_IPI", Mascara(Moeda))},
    {41, 138, Nota("VALOR_TOTAL", Mascara(Moeda))},
};

const Forma Dunmere{
    .topo = 19,
    .colunaTexto = 2,
    .observacoes = 34,
    .observacoesSoComReducao = true,
    .corpoPedido = 36,
    .portaria = 36,
    .cabecalho =
        {
            {4, 106, Texto("XX")},
            {4, 144, NumeroNota(), expandido},
            {9, 2, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(40)), comp17},
            {9, 49, NaturezaComPonto},
            {12, 2, Nota("NOME_CLIENTE")},
            {12, 104, DocumentoDunmere},
            {12, 148, Nota("DATA_EMISSAO")},
            {14, 4, Nota("ENDERECO_CLIENTE")},
            {14, 90, Nota("BAIRRO_CLIENTE")},
            {14, 124, Nota("CEP_CLIENTE")},
            {14, 148, Nota("DATA_SAIDA")},
            {16, 4, Nota("CIDADE_CLIENTE")},
            {16, 66, Nota("FONE_CLIENTE")},
            {16, 95, Nota("UF_CLIENTE")},
            {16, 106, Se(Estrangeiro, Texto("ISENTO"), Nota("INSCRICAO_ESTADUAL_CLIENTE"))},
            {17, 10, Selo},
        },
    .produto =
        {
            {0, 2, Item("CODIGO_PRODUTO", MascaraDireita("#######", 7))},
            {0, 12, Item("DESCRICAO", Primeiros(40))},
            {0, 58, Item("PESO_LIQUIDO", MascaraDireita("#####.00", 7))},
            {0, 70, Item("CODIGO_CLASSIFICACAO", Primeiros(4))},
            {0, 75, Item("CODIGO_SITUACAO_TRIBUTARIA")},
            {0, 81, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
            {0, 87,
             Se([](const Impressao& i) { return i.I("QUANTIDADE").AsFloat() != 0; },
                Item("QUANTIDADE", MascaraDireita("00#.###", 7)))},
            {0, 100, Item("VALOR_UNITARIO", MascaraDireita(Moeda, 10))},
            {0, 120, Item("TOTAL_ITEM", MascaraDireita(Moeda, 10))},
            {0, 136, Item("ALIQUOTA_ICMS", Mascara("#0.0"))},
        },
    .descricao =
        {
            {0, 12, Item("DESCRICAO", Primeiros(40))},
            {0, 120,
             Se([](const Impressao& i) { return i.I("TOTAL_ITEM").AsFloat() > 0; },
                Item("TOTAL_ITEM", MascaraDireita(Moeda, 10)))},
        },
    .anulados =
        {
            {36, 12, Texto(Portaria)},
            {39, 12, Texto("******")},
            {39, 44, Texto("******")},
            {39, 80, Texto("******")},
            {39, 110, Texto("******")},
            {39, 138, Texto("******")},
            {41, 12, Texto("******")},
            {41, 44, Texto("******")},
            {41, 80, Texto("******")},
            {41, 110, Texto("******")},
            {41, 138, Texto("******")},
            {44, 2, Texto("****************")},
            {44, 98, Texto("**")},
            {44, 102, Texto("********")},
            {44, 128, Texto("********")},
            {46, 2, Texto("****************")},
            {46, 82, Texto("****************")},
            {46, 120, Texto("***")},
            {46, 128, Texto("*********")},
            {48, 12, Texto("***")},
            {48, 20, Texto("*****")},
            {48, 116, Texto("*******")},
            {48, 142, Texto("*******")},
        },
    .rodape =
        {
            {61, 30, Cliente},
            {61, 95, ValorTotal},
            {62, 30, LocalEntrega},
            {62, 144, NumeroNota(), expandido},
        },
    .colunaFolhaContinua = 2,
};

Edicao Familia(const Forma& f, Geometria geometria, int linhasPagina)
{
    return {
        .geometria = geometria,
        .confirmacao = Confirmacao::Nenhuma,
        .numeracao = Numeracao::Armazenada,
        .registro = Registro::Proprio,
        .renumeraTitulos = false,
        .paginacao = {.tipo = Paginacao::Transporte, .linhas = linhasPagina, .linhasContinuacao = linhasPagina - 1},
        .antesDaNota = PreparaNota,
        .cabecalho = f.cabecalho,
        .itens = [&f](Impressao& i) { Itens(i, f); },
        .observacoes = [&f](Impressao& i) { Observacoes(i, f); },
        .totais = Totais,
        .transporte =
            {
                {44, 2, Nota("RAZAO_SOCIAL_TRANSPORTADORA")},
                {44, 99, Nota("TIPO_FRETE")},
                {44, 102, Nota("PLACA_VEICULO"), comp12},
                {44, 128, Nota("CGC_TRANSPORTADORA")},
                {46, 2, Nota("ENDERECO_TRANSPORTADORA")},
                {46, 82, Nota("CIDADE_TRANSPORTADORA")},
                {46, 120, Nota("UF_TRANSPORTADORA")},
                {46, 128, Nota("INSCRICAO_ESTADUAL_TRANSP")},
                {48, 12,
                 Se([](const Impressao& i) { return i.N("QUANTIDADE_VOLUMES").AsFloat() != 0; },
                    Nota("QUANTIDADE_VOLUMES"))},
                {48, 20, Nota("ESPECIE_VOLUMES")},
                {48, 50, Se(ComMarca, Nota("MARCA"))},
                {48, 116, Nota("PESO_BRUTO", Mascara("###.00"))},
                {48, 142, Nota("PESO_LIQUIDO", Mascara("###.00"))},
            },
        .rodape = [&f](Impressao& i) { DadosAdicionais(i, f); },
        .aoTransportar = [&f](Impressao& i) { Transporta(i, f); },
        .aoContinuar = [&f](Impressao& i) { Continua(i, f); },
        .registra = RegistraImpressao,
    };
}

} // namespace
} // namespace nota_saida

void ImprimeNotaSaidaDunmere(FormVar<TF_Nota_Faturada>& form)
{
    static const nota_saida::Edicao dunmere = [] {
        nota_saida::Edicao e = nota_saida::Familia(nota_saida::Dunmere, {66, 96, Seis, S20cpp, false}, 14);
        e.despacho = nota_saida::DaEmpresa6;
        return e;
    }();
    nota_saida::Imprime(*form, dunmere);
}

void ImprimeNotaSaidaDunmereEmpresa6(TF_Nota_Faturada&)
{
    Unavailable("a impressão de notas da empresa 6");
}
