// The Gastrum edition's return invoices: a 66-line form of 140 columns in order of the entry notes' numbers. When the
// form is not controlled, a return of the company's own note that nothing has numbered yet takes the company's next
// number before its header prints, in a transaction that holds the sequence's lock until that number is recorded. A
// long return goes on over pages with its total carried; the last page ends in the edition's declaration, and the
// product ledger's entries of the returned batches take the number once the return has printed.
#include "prints/NotaDevolucao.h"
#include "prints/NotaSaidaLayouts.h"

#include "prints/NotaDevolucao.sql.h"

#include "platform/core/IniFile.h"

namespace nota_saida::devolucao {
namespace {

using sql = NotaDevolucao_sql;

const QString Etiqueta = "/*PRG #6470*/";

/// The edition's plant registration, printed above the totals box of every page.
QString Registro()
{
    return Setting("NotasDevolucao", "RegistroGastrum", "REG. MAPA SP-001234-5");
}

/// The declaration of the packages, in six pieces of 60 characters and one of 40, a line each from line 53.
QStringList Declaracao()
{
    const QString texto = DeclaracaoEmbalagemGastrum();
    QStringList linhas;
    for (int k = 0; k < 7; ++k)
        linhas << texto.mid(k * 60, k < 6 ? 60 : 40);
    return linhas;
}

/// A column of the address: the rural property's of the return's first referenced invoice, when it has one, else
/// the customer's. Each return takes its own invoice's property, not the run's first return's: that would put one
/// customer's farm on another customer's return.
Valor Endereco(const QString& propriedade, const QString& cliente)
{
    return [propriedade, cliente](const Impressao& i) {
        if (!i.N("ID_PROPRIEDADE_RURAL").IsNull()) {
            auto achada = CriaQuery(sql::PropriedadeGastrum, {{"PROPRIEDADE", i.N("ID_PROPRIEDADE_RURAL").AsFloat()}});
            if (!achada.IsEmpty())
                return achada[propriedade].AsString();
        }
        return i.N(cliente).AsString();
    };
}

/// The number as a break's footer prints it: its last six digits.
QString NumeroRodape(const Impressao& i)
{
    return QString::number(static_cast<qint64>(i.numero)).right(6);
}

void Transporta(Impressao& i)
{
    ++i.linha;
    i.Imp(i.linha, 28, "A TRANSPORTAR....    " + NumeroImpresso("##,###,##0.00", i.acumulado));
    for (int linha : {42, 44})
        for (int coluna : {8, 24, 50, 70, 82})
            i.Imp(linha, coluna, "******");
    const std::tuple<int, int, int> anulados[] = {{47, 4, 16}, {47, 58, 3},  {47, 60, 8}, {47, 75, 3},
                                                  {49, 4, 16}, {49, 48, 16}, {49, 71, 3}, {49, 75, 9},
                                                  {51, 10, 3}, {51, 20, 5},  {51, 72, 7}, {51, 85, 7}};
    for (const auto& [linha, coluna, asteriscos] : anulados)
        i.Imp(linha, coluna, QString(asteriscos, '*'));
    i.Imp(40, 78, Registro());
    i.Imp(63, 5, NumeroRodape(i));
    i.rd.Novapagina();
    ++i.pagina;
    i.Imprime(i.edicao.cabecalho);
    i.linha = 21;
    i.linhasPagina = 0;
    i.pendente = true;
}

/// A text joined into one line, in at most two lines of 55 characters.
QStringList DuasLinhas(const QString& texto)
{
    const QString linha = TextoEmUmaLinha(texto);
    if (linha.size() <= 55)
        return {linha};
    return {linha.left(55), linha.mid(55, 100)};
}

void Itens(Impressao& i)
{
    QStringList notas;
    for (TDataSet& nota :
         CriaQuery(sql::ReferenciadasGastrum, {{"ID_DEVOLUCAO_CLIENTE", i.N("ID_DEVOLUCAO_CLIENTE").Value()}}))
        notas << nota["NOTA_SAIDA"].AsString();
    TQuery& itens = i.origem.itens;
    itens.Close();
    itens.SetSQL(sql::ItensGastrum);
    itens.Param("ID_DEVOLUCAO_CLIENTE") = i.N("ID_DEVOLUCAO_CLIENTE").Value();
    itens.Param("REFERENCIADAS") = notas.isEmpty() ? QString() : "DEVOLUCAO REFERENTE NF(s): " + notas.join("/");
    itens.Open();

    static const Bloco produto{
        {0, 2, Item("CODIGO_PRODUTO")},
        {0, 8, Item("DESCRICAO_PRODUTO", Primeiros(39))},
        {0, 48, Item("CODIGO_SITUACAO_TRIBUTARIA")},
        // The quantity lies over the unit from the same column, so that it ends in its box whatever the unit.
        {0, 53, Item("CODIGO_UNIDADE_MEDIDA")},
        {0, 53,
         [](const Impressao& i) { return AlinhaDireita(NumeroImpresso("##0.000#", i.I("QUANTIDADE").AsFloat()), 10); }},
        {0, 65, Item("VALOR_UNITARIO", MascaraDireita(Moeda, 10))},
        {0, 79, Item("VALOR_TOTAL_PRODUTO", MascaraDireita(Moeda, 11))},
        {0, 94,
         [](const Impressao& i) {
             const TField& aliquota = i.I("ALIQUOTA_ICMS");
             return NumeroImpresso(aliquota.IsNull() ? "###%" : "0%", aliquota.AsFloat());
         }},
    };
    i.linha = 21;
    i.linhasPagina = 0;
    i.acumulado = 0;
    i.pendente = false;
    int transportada = 0;
    for (itens.First(); !itens.Eof();) {
        ++i.linha;
        // While nothing of value has been carried the carried line waits for the first row after one.
        if (i.pendente && i.acumulado != 0) {
            i.Imp(i.linha, 1, "DE TRANSPORTE .....  " + NumeroImpresso("###,###,##0.00", i.acumulado));
            transportada = 1;
            i.pendente = false;
            ++i.linha;
        }
        if (i.I("OBSERVACAO").IsNull()) {
            ++i.linhasPagina;
            i.Imprime(produto);
            if (!i.I("OBSERVACAO_PRODUTO").IsNull())
                for (const QString& linha : DuasLinhas(i.I("OBSERVACAO_PRODUTO").AsString())) {
                    ++i.linhasPagina;
                    ++i.linha;
                    i.ImpF(i.linha, 8, linha, comp17);
                }
            i.acumulado += i.I("VALOR_TOTAL_PRODUTO").AsFloat();
        } else {
            const QStringList linhas = DuasLinhas(i.I("OBSERVACAO").AsString());
            for (qsizetype k = 0; k < linhas.size(); ++k) {
                if (k > 0)
                    ++i.linha;
                ++i.linhasPagina;
                i.ImpF(i.linha + 1, 2, linhas[k], comp17);
            }
        }
        itens.Next();
        // A full page breaks when another row follows: the estimate of pages in advance undercounts long returns.
        if (i.linhasPagina > 14 - transportada && !itens.Eof())
            Transporta(i);
    }
}

void Fim(Impressao& i)
{
    const QString observacao = TextoEmUmaLinha(i.N("OBSERVACAO").AsString());
    for (int k = 0; k < 3; ++k)
        if (!observacao.mid(k * 60, 60).isEmpty())
            i.ImpF(36 + k, 2, observacao.mid(k * 60, 60), comp17);
    i.Imp(40, 78, Registro());
    i.Imp(51, 10,
          SelectValue(Etiquetada(sql::VolumesReferenciadas, Etiqueta),
                      {{"ID_DEVOLUCAO_CLIENTE", i.N("ID_DEVOLUCAO_CLIENTE").Value()}})
              .AsString());
    const QStringList declaracao = Declaracao();
    for (qsizetype k = 0; k < declaracao.size(); ++k)
        i.ImpF(53 + static_cast<int>(k), 2, declaracao[k], comp17);
    i.Imp(61, 5, NumeroNota()(i));

    // The return printed, and its batches' ledger entries under its number, in a commit of its own.
    if (i.N("SITUACAO_DEVOLUCAO").AsString() == "I" || i.N("SITUACAO_DEVOLUCAO").AsString() == "C")
        return;
    i.Grava([&i] {
        ExecSQL(sql::MarcaLotesGastrum, {{"ID_DEVOLUCAO_CLIENTE", i.N("ID_DEVOLUCAO_CLIENTE").Value()},
                                         {"NOTA", static_cast<qint64>(i.numero)}});
    });
}

const Edicao& Gastrum()
{
    static const Rodape rodape{.base = {42, 8},
                               .icms = {42, 24},
                               .baseSubstituicao = {42, 50},
                               .icmsSubstituicao = {42, 70},
                               .produtos = {42, 82},
                               .frete = {44, 8},
                               .seguro = {44, 24},
                               .despesas = {44, 50},
                               .ipi = {44, 70},
                               .total = {44, 82},
                               .transportadora = {47, 4},
                               .tipoFrete = {47, 58},
                               .documento = {47, 75},
                               .endereco = {49, 4},
                               .cidade = {49, 48},
                               .uf = {49, 71},
                               .inscricao = {49, 75},
                               .especie = {51, 20},
                               .substituicao = false};
    static const Edicao edicao = [] {
        Bloco transporte = BlocoTransporte(rodape);
        const Formato peso = [](const TField& f) { return AlinhaDireita(NumeroImpresso("#,##0.000", f.AsFloat()), 9); };
        transporte.push_back({47, 60, Nota("PLACA_VEICULO")});
        transporte.push_back({51, 72, Nota("PESO_BRUTO", peso)});
        transporte.push_back({51, 85, Nota("PESO_LIQUIDO", peso)});
        Bloco totais = BlocoTotais(rodape);
        // The form has no box of expenses: the freight's line shows 0,00 in its place.
        std::erase_if(totais, [](const Campo& c) { return c.linha == 44 && c.coluna == 50; });
        totais.push_back({44, 50, Texto("0,00")});
        Edicao e = Devolucoes(
            {
                .geometria = {66, 140, Seis, S12cpp},
                .trabalho = Trabalho::PorExecucao,
                .confirmacao = Confirmacao::SetupObrigatorio,
                .sqlNotas = sql::DevolucoesGastrum,
                .parametrosNotas = [](TComponent&) { return NamedValues{}; },
                .numeraCom = 0,
                .etiqueta = Etiqueta,
                .numeracao = Numeracao::SequenciaPulaZero,
                .etiquetaNumero = Etiqueta,
                .etiquetaTrava = QString(),
                .marcacao = {.soNumerada = true},
                .registraAntes = true,
                .cabecalho = {{2, 75, Texto("XX")},
                              {7, 2, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(25))},
                              {7, 34, Nota("CODIGO_NATUREZA_OPERACAO")},
                              {10, 2, Nota("RAZAO_SOCIAL_CLIENTE")},
                              {10, 64, DocumentoDevolucao()},
                              {10, 87, Nota("DATA_EMISSAO")},
                              {12, 2, Endereco("ENDERECO", "ENDERECO_CLIENTE")},
                              {12, 48, Endereco("BAIRRO", "BAIRRO_CLIENTE")},
                              {12, 73, Endereco("CEP", "CEP_CLIENTE")},
                              {12, 87, Nota("DATA_ENTRADA", Primeiros(10))},
                              {14, 2, Endereco("CIDADE", "CIDADE_CLIENTE")},
                              {14, 60, Endereco("UF", "UF_CLIENTE")},
                              {14, 64, Endereco("INSCRICAO_PRODUTOR", "INSCRICAO_ESTADUAL_CLIENTE")}},
                .itens = Itens,
                .totais = totais,
                .transporte = transporte,
                .rodape = Fim,
            },
            Situacao::DaDevolucao);
        e.colunaSituacao = "SITUACAO_NUMERACAO";
        e.sqlItens.clear();                   // opened by the items with the referenced invoices
        e.leitura = Leitura::AntesDoTrabalho; // the returns are read before the set-up shows
        return e;
    }();
    return edicao;
}

} // namespace
} // namespace nota_saida::devolucao

void ImprimeNotaDevolucaoGastrum(TComponent& AOwner, TRDprint& RDprint)
{
    nota_saida::Imprime(AOwner, RDprint, nota_saida::devolucao::Gastrum());
}
