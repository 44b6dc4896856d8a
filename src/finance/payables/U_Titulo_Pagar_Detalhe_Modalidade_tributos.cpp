// Taxes on the modality screen: the payroll's INSS payment code, the GPS codes with the identifier each one asks
// for, and the FGTS guides paid with a bar code.
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "frame/Pesquisa.h"

#include <map>

namespace {

// The type '9' codes of the GPS table below, 4200 and 4308, have no case of their own and take the
// default label, as would a new type added there without a case here.
const char* Identificador(char tipo)
{
    switch (tipo) {
    case '1':
        return "DEBCAD";
    case '2':
        return "Referência";
    case '3':
        return "CNPJ";
    case '6':
        return "CEI";
    case '7':
        return "NIT/PIS/PASEP";
    case '8':
        return "NB";
    default:
        return "Número do Título de Cobrança";
    }
}

/// The INSS wording of the GPS codes, which names the identifier that each one asks for.
const std::map<int, const char*>& Redacoes()
{
    // Built on the first call and kept for later ones. GpsUnibanco places these texts inside
    // single-quoted SQL literals, so a new wording must hold no apostrophe, and no percent sign
    // directly followed by a digit, which the later QString::arg call would take for a
    // placeholder; "45% (Lei" passes because a space follows the sign.
    static const std::map<int, const char*> redacoes{
        {1007, "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP"},
        {1104, "Contribuinte Individual - Recolhimento Trimestral - NIT/PIS/PASEP"},
        {1120, "Contribuinte Individual - Recolhimento Mensal - Com dedução de 45% (Lei 9.876/99) - NIT/PIS/PASEP"},
        {1147, "Contribuinte Individual - Recolhimento Trimestral - Com dedução de 45% (Lei 9.876/99) - NIT/PIS/PASEP"},
        {1406, "Facultativo - Recolhimento Mensal - NIT/PIS/PASEP"},
        {1457, "Facultativo - Recolhimento Trimestral - NIT/PIS/PASEP"},
        {1503, "Segurado Especial - Recolhimento Mensal - NIT/PIS/PASEP"},
        {1554, "Segurado Especial - Recolhimento Trimestral - NIT/PIS/PASEP"},
        {1600, "Empregado Doméstico - Recolhimento Mensal - NIT/PIS/PASEP"},
        {1651, "Empregado Doméstico - Recolhimento Trimestral - NIT/PIS/PASEP"},
        {1708, "Reclamatória Trabalhista - NIT/PIS/PASEP"},
        {2003, "Simples - CNPJ"},
        {2100, "Empresas em Geral CNPJ"},
        {2119, "Empresas em Geral - CNPJ - Recolhimento exclusivo para Outras Entidades"},
        {2208, "Empresas em Geral CEI"},
        {2216, "Empresas em Geral - CEI - Recolhimento exclusivo para Outras Entidades"},
        {2305, "Entidades Filantrópicas com Isenção Total ou Parcial - CNPJ"},
        {2321, "Entidades Filantrópicas com Isenção Total ou Parcial - CEI"},
        {2402, "Órgãos do Poder Público - CNPJ"},
        {2429, "Órgãos do Poder Público - CEI"},
        {2437, "Órgãos do Poder Público - CNPJ - Recolhimento sobre aquisição de produto rural de Produtor Rural "
               "Pessoa Física"},
        {2500, "Recolhimento sobre Receita Bruta de Espetáculos Desportivos - CNPJ"},
        {2607, "Recolhimento sobre Comercialização de Produto Rural - CNPJ"},
        {2615, "Recolhimento sobre Comercialização de Produto Rural - CNPJ - Recolhimento exclusivo para o SENAR"},
        {2631, "Contribuição retida sobre NF/Fatura da Empresa Prestadora de Serviço - CNPJ"},
        {2640, "Contribuição retida sobre NF/Fatura da Prestadora de Serviço - CNPJ (uso exclusivo do Órgão do Poder "
               "Público contratante)"},
        {2658, "Contribuição retida sobre NF/Fatura da Empresa Prestadora de Serviço - CEI"},
        {2682, "Contribuição retida sobre NF/Fatura da Prestadora de Serviço - CEI (uso exclusivo do Órgão do Poder "
               "Público contratante)"},
        {2704, "Recolhimento sobre Comercialização de Produto Rural - CEI"},
        {2712, "Recolhimento sobre Comercialização de Produto Rural - CEI - Recolhimento exclusivo para o SENAR"},
        {2801, "Reclamatória Trabalhista - CEI"},
        {2810, "Reclamatória Trabalhista - CEI - Recolhimento exclusivo para Outras Entidades"},
        {2909, "Reclamatória Trabalhista - CNPJ"},
        {2917, "Reclamatória Trabalhista - CNPJ - Recolhimento exclusivo para Outras Entidades"},
        {3000, "ACAL - CNPJ"},
        {3107, "ACAL - CEI"},
    };
    return redacoes;
}

/// A code whose wording is not held here shows the identifier it asks for.
QString Descricao(int codigo, char tipo)
{
    // Code 2100 is found and gives "Empresas em Geral CNPJ"; code 2011, of type '3', is not, and
    // falls back to "CNPJ".
    const auto redacao = Redacoes().find(codigo);
    return redacao != Redacoes().end() ? QString::fromUtf8(redacao->second) : QString(Identificador(tipo));
}

} // namespace

// Builds a query that reads no application table: each code becomes one SELECT from DUAL, and
// UNION ALL joins them into rows of code, description and type. The first row built is 1201,
// 'DEBCAD', '1'.
QString GpsUnibanco()
{
    // A code listed twice would show twice, since UNION ALL keeps duplicates. The group a code
    // stands in must agree with the identifier named by its wording in Redacoes.
    const std::pair<char, std::vector<int>> grupos[] = {
        {'1', {1201, 3204, 4006, 6440}},
        {'2', {6009, 6106, 6203, 6300, 8001, 8109, 8133, 8141, 8150, 8168, 8176, 8206, 8257}},
        {'3', {2003, 2011, 2020, 2100, 2119, 2305, 2402, 2437, 2445, 2500, 2607, 2615, 2631, 2640, 2909,
               2917, 3000, 4103, 4316, 5037, 5045, 5053, 5061, 5088, 5096, 5100, 5118, 5126, 5134, 6408}},
        {'6', {2208, 2216, 2321, 2429, 2658, 2682, 2704, 2712, 2801, 2810, 3107, 6432}},
        {'7', {1007, 1104, 1120, 1147, 1406, 1457, 1503, 1554, 1600, 1651, 1708, 6467}},
        {'8', {6459, 9008, 9016}},
        {'9', {4200, 4308}},
    };
    QStringList linhas;
    // The list is still empty while the first line is formatted, so the leading SQL comment lands
    // in the first SELECT alone. The type is a char and is written as its character, not as a
    // number.
    for (const auto& [tipo, codigos] : grupos)
        for (int codigo : codigos)
            linhas << QString("SELECT %1%2 \"Código\", '%3' \"Descrição\", '%4' \"Tipo documento\" FROM DUAL")
                          .arg(linhas.isEmpty() ? "/*PRG #6018 */ " : "")
                          .arg(codigo)
                          .arg(Descricao(codigo, tipo))
                          .arg(tipo);
    // Column 3 is the type, so '1' comes first and '9' last; rows of one type have no guaranteed
    // order among themselves.
    return linhas.join(" UNION ALL ") + " ORDER BY 3";
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaTributos(PaginaBanco& pagina)
{
    const auto pesquisaCodigo = [] { return Pesquisar({.Sql = sql::PesquisaCodigoPagamento, .ResultField = 1}); };
    LigaPesquisa(pagina.CodigoPagamento, pagina.psqCodigoPagamento, pesquisaCodigo);
    LigaPesquisa(pagina.CodigoInss, pagina.psqCodigoInss, pesquisaCodigo);
    // Both handlers hold pagina by reference, so the page must live as long as its edits can raise
    // an exit. The flag tells the two fields apart: with true, an unknown code is cleared without
    // a message.
    pagina.CodigoPagamento.OnExit = [this, &pagina] { SaiCodigoPagamento(pagina, false); };
    pagina.CodigoInss.OnExit = [this, &pagina] { SaiCodigoPagamento(pagina, true); };

    // The GPS list gives the code to one edit and its identifier's type to the other.
    LigaPesquisa(pagina.Receita, pagina.psqCodReceita, [this] {
        // This search and the next run the same query and differ in the column they return, 1 here
        // and 3 for the type. A null result is handed on as it is, and a found code goes on as
        // text.
        const Variant codigo = Pesquisar({.Sql = SQL_TipoDocUnb, .ResultField = 1, .Style = pgSingle});
        return codigo.IsNull() ? codigo : Variant(codigo.AsString());
    });
    LigaPesquisa(pagina.TipoDocumento, pagina.psqTipoDocumento,
                 [this] { return Pesquisar({.Sql = SQL_TipoDocUnb, .ResultField = 3, .Style = pgSingle}); });

    for (TDBCheckBox* fgts : {&pagina.PagamentoFgts, &pagina.PagamentoFgtsContas})
        fgts->OnClick = {this, &TF_Titulo_Pagar_Detalhe_Modalidade::PagamentoFgtsChange};
}

// Looks up the typed payment code and writes its parameter's id and description into the row. Zero
// clears both without a query, a known code fills both, and an unknown one clears both and may
// show an error.
void TF_Titulo_Pagar_Detalhe_Modalidade::SaiCodigoPagamento(PaginaBanco&, bool hsbc)
{
    if (!Editando())
        return;
    TQuery& linha = MainTable;
    const auto limpa = [&] {
        linha["ID_PARAMETRO_PAGAMENTO_INSS"].Clear();
        linha["DESCRICAO_PARAMETRO_PAG_INSS"].Clear();
    };
    // A code taken away takes its parameter with it, so that the row is not stored with the earlier one.
    const double codigo = linha["CODIGO_PARAMETRO_PAG_INSS"].AsFloat();
    if (codigo == 0) {
        limpa();
        return;
    }
    // Declared outside the try block because the query object ends with that block; an empty
    // optional means that no row was found. The row is written after the block, so an error raised
    // by those assignments is not swallowed by the catch.
    std::optional<std::pair<Variant, Variant>> parametro;
    try {
        auto achado = CriaQuery(sql::ParametroPagamentoInss, {{"CODIGO", static_cast<qint64>(codigo)}});
        if (!achado.IsEmpty())
            parametro = {achado["ID_PARAMETRO_PAGAMENTO_INSS"].Value(), achado["DESCRICAO"].Value()};
    } catch (const std::exception&) {
        return; // the code stays as typed
    }
    if (parametro) {
        linha["ID_PARAMETRO_PAGAMENTO_INSS"] = parametro->first;
        linha["DESCRICAO_PARAMETRO_PAG_INSS"] = parametro->second;
        return;
    }
    // An unknown code leaves no parameter behind on the HSBC page either: the row would go out with the earlier one.
    limpa();
    if (!hsbc)
        ShowError("Atenção! \rCódigo de Pagamento não localizado!");
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PagamentoFgtsChange()
{
    if (!Editando())
        return;
    // The test reads PAGAMENTO_FGTS whichever of the two check boxes was clicked. Contributor type
    // 2 is a default for a row being inserted; a stored row opened for change keeps the type it
    // has.
    if (Inserindo() && MainTable["PAGAMENTO_FGTS"].AsInteger() == 1)
        MainTable["TIPO_CONTRIBUINTE"] = 2;
    MostraLayoutModalidade();
}
