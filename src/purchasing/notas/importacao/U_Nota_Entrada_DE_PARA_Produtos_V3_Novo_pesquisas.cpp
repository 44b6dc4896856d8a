// The look-ups of the item grid's cells, by F3 or by the cell's button, and the remittance note that a line returns.
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "purchasing/notas/importacao/Distribuicao.sql.h"
#include "purchasing/notas/importacao/Linhas.sql.h"
#include "purchasing/notas/importacao/Mapeamento.sql.h"
#include "purchasing/notas/importacao/Pesquisas.sql.h"

using sql = Pesquisas_sql;

// Opens a search and gives back the chosen code as text. A null answer becomes an empty string,
// which is what the callers test; coluna is the field the search starts on.
QString TF_ImportacaoXml::AbrePesquisaGlobal(const QString& consulta, int coluna, const NamedValues& valores)
{
    // The result is read from field 1, so each query passed here must have its code in that field.
    const Variant escolhido = Pesquisar(
        {.Sql = consulta, .Values = valores, .ResultField = 1, .DefaultField = coluna, .Operador = "Contendo"});
    return escolhido.IsNull() ? QString() : escolhido.AsString();
}

// The kinds are those of the table in LigaPesquisas, plus 8 and 9, which serve the split of the
// cost. Codes already on the current line narrow several of the searches, so the material should
// be chosen before its unit, warehouse or remittance note.
QString TF_ImportacaoXml::PesquisaCampo(int tipo)
{
    // An empty or non-numeric code becomes 0, so the queries below receive a number and not a
    // null.
    const Variant material = StrToFloatDef(RxMemoryData["ProdutoPara"].AsString(), 0);
    switch (tipo) {
    case 0: {
        // With no order listed the search covers the materials at large; once orders are listed it
        // goes through PesquisaMaterialOrdens instead.
        if (Memo_OrdemCompra.Text().trimmed().isEmpty()) {
            // The older screens list the materials by code and name alone, bulletin or not.
            if (!Recente())
                return AbrePesquisaGlobal(sql::PesquisaMaterialCodigo, 2);
            // The bulletin counts only if the category asks for one and one was added; otherwise
            // the query receives null. With several bulletins, the table's current row is the one
            // used.
            const Variant boletim = solicita_boletim_ocorrencia == 1 && !RxMemoryBO.IsEmpty()
                                        ? RxMemoryBO["ID_BOLETIM_OCORRENCIA_DEV"].Value()
                                        : Variant();
            return AbrePesquisaGlobal(sql::PesquisaMaterial, 3, {{"ID_BOLETIM_OCORRENCIA_DEV", boletim}});
        }
        std::vector<Variant> ordens;
        for (const QString& ordem : Memo_OrdemCompra.Lines())
            ordens.push_back(ordem);
        // The query takes no parameters: the orders reach it through list 97. The object therefore
        // has a name, since a temporary would be destroyed before the search opened.
        const ClausulaIn listadas{97, ordens};
        return AbrePesquisaGlobal(sql::PesquisaMaterialOrdens, 2);
    }
    case 1:
        return AbrePesquisaGlobal(Linhas_sql::CfopsPermitidos, 2, FiltroCfops());
    case 2:
        return AbrePesquisaGlobal(sql::PesquisaIcms, 2);
    case 3:
        return AbrePesquisaGlobal(sql::PesquisaIpi, 2);
    case 4:
        return AbrePesquisaGlobal(sql::PesquisaPisCofins, 2);
    case 5:
        return AbrePesquisaGlobal(sql::PesquisaAlmoxarifado, 2,
                                  {{"CODIGO_EMPRESA", CodigoEmpresa}, {"CODIGO_MATERIAL", material}});
    case 7:
        return AbrePesquisaGlobal(sql::PesquisaUnidade, 2, {{"CODIGO_MATERIAL", material}});
    case 8:
        return AbrePesquisaGlobal(Distribuicao_sql::PesquisaEmpenho, 2, {{"CODIGO_MATERIAL", material}});
    case 9: {
        // The cost objects depend on the share's account.
        Q_ContaContabil.Reopen(
            {{"CODIGO_EMPENHO", StrToFloatDef(RxMDistribuicaoCusto["CodigoContaContabil"].AsString(), 0)},
             {"CODIGO_EMPRESA", CodigoEmpresa}});
        // Without a matching account the query is told 0 for cost objects and null for the
        // account, instead of reading fields of an empty result.
        const bool conta = !Q_ContaContabil.IsEmpty();
        return AbrePesquisaGlobal(
            Distribuicao_sql::PesquisaObjetoCusto, 2,
            {{"POSSUI_OBJETO_CUSTO", conta ? Q_ContaContabil["POSSUI_OBJETO_CUSTO"].Value() : Variant(0)},
             {"CODIGO_CONTA_CONTABIL", conta ? Q_ContaContabil["CODIGO_CONTA_CONTABIL"].Value() : Variant()}});
    }
    case 10:
        return AbrePesquisaGlobal(sql::PesquisaNotaRemessa, 2,
                                  {{"CODIGO_FORNECEDOR", codigo_fornecedor}, {"CODIGO_MATERIAL", material}});
    // An unknown kind, such as 6, looks to PesquisaColuna like a search that was cancelled.
    default:
        return {};
    }
}

void TF_ImportacaoXml::LigaPesquisas()
{
    // Column, kind, and whether the line is posted with the code.
    const std::tuple<const char*, int, bool> pesquisas[] = {
        {"ProdutoPara", 0, true},     {"CfopPara", 1, true},     {"IcmsPara", 2, true},
        {"IpiPara", 3, true},         {"CofinsPara", 4, true},   {"CodigoAlmoxarifado", 5, false},
        {"UnidadeMaterial", 7, true}, {"NotaRemessa", 10, true},
    };
    // The lambda copies the three values, so it does not depend on this table after the method
    // returns; the column name points to a literal, which lives as long as the program.
    for (auto [coluna, tipo, grava] : pesquisas)
        cxGrid1[coluna].OnButtonClick = [this, coluna, tipo, grava] { PesquisaColuna(coluna, tipo, grava); };
    // F3 is narrower than the button: it needs an NFe and is off altogether under the entry-tax
    // rules, while PesquisaColuna refuses only kinds 1 to 4 under them.
    cxGrid1.OnKeyDown = [this](KeyEvent& key) {
        if (!key.Is(Qt::Key_F3) || Estado.TipoDocumento != "NFe" || vImpostoEntradaAutomatico)
            return;
        GridColumn* coluna = cxGrid1.FocusedColumn();
        if (!coluna || !coluna->Has(Col::Button))
            return;
        // The key is taken before the search opens, so that nothing else answers the same F3.
        key.Swallow();
        coluna->OnButtonClick();
    };
    // A code typed in the cell first brings the other lines up to date; the oldest screen has no such check.
    if (Perfil.layout != PerfilImportacao::Layout::NFe200)
        cxGrid1["ProdutoPara"].OnValidate = [this](QString& texto) {
            // Clearing the cell is accepted without bringing the lines up to date.
            if (!texto.trimmed().isEmpty())
                AtualizaMateriais();
        };
    // A reduction of the ICMS base belongs to the situations that have one; the older screens take any.
    cxGrid1["ReducaoIcms"].OnValidate = [this](QString& texto) {
        if (texto.trimmed().isEmpty() || !Recente())
            return;
        // The codes are compared as three-character texts: "020" and "070" pass, "000" or "20"
        // gets the second message, and an empty code the first.
        const QString icms = RxMemoryData["IcmsPara"].AsString();
        const QString mensagem =
            icms.isEmpty() ? "Para informar uma % Redução é necessário informar o ICMS. Por Favor, Verifique!"
            : icms != "020" && icms != "070"
                ? "Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!"
                : QString();
        if (mensagem.isEmpty())
            return;
        // An import without a screen has no cell to go back to, so the message ends it as an
        // error.
        if (Estado.ImportacaoSemTela)
            Raise(mensagem);
        // The value is cleared and the focus moved first, because Refuse does not return here.
        RxMemoryData["ReducaoIcms"] = Variant();
        cxGrid1.FocusColumn("IcmsPara");
        Refuse(mensagem, Msg::Error);
    };
    // The typed number is only what the user sees; the link itself is SequencialNotaSaida. Each
    // change of the number sets it again or clears it, so the line never keeps the key of an
    // earlier note.
    RxMemoryData["NotaRemessa"].OnValidate = [this](TField& campo) {
        if (campo.AsString().trimmed().isEmpty()) {
            RxMemoryData["SequencialNotaSaida"] = Variant();
            return;
        }
        // The note must match supplier, material and number together. A line without a material
        // searches with material 0.
        const Variant nota = SelectValue(sql::NotaRemessa,
                                         {{"CODIGO_FORNECEDOR", codigo_fornecedor},
                                          {"CODIGO_MATERIAL", StrToFloatDef(RxMemoryData["ProdutoPara"].AsString(), 0)},
                                          {"NOTA_SAIDA", campo.AsFloat()}});
        if (nota.IsNull()) {
            RxMemoryData["SequencialNotaSaida"] = Variant();
            Refuse("Nota Remessa inválido ou não localizada.", Msg::Information, "Nota Remessa");
        }
        RxMemoryData["SequencialNotaSaida"] = nota;
    };
}

// Writes the chosen code into the current line and runs what depends on it. A cancelled search
// leaves the line untouched.
void TF_ImportacaoXml::PesquisaColuna(const char* coluna, int tipo, bool grava)
{
    // Under the entry-tax rules the codes are the rules'.
    if (vImpostoEntradaAutomatico && tipo >= 1 && tipo <= 4)
        return;
    const QString codigo = PesquisaCampo(tipo);
    if (codigo.isEmpty())
        return;
    if (!RxMemoryData.Editing())
        RxMemoryData.Edit();
    RxMemoryData[coluna] = codigo;
    // A purchase unit chosen brings its factor; the oldest screen leaves the factor as it was.
    if (tipo == 7 && Perfil.layout != PerfilImportacao::Layout::NFe200 &&
        !RxMemoryData["ProdutoPara"].AsString().isEmpty() && !RxMemoryData["UnidadeMaterial"].AsString().isEmpty())
        AtualizaFatorConversao(RxMemoryData["ProdutoPara"].AsString(), RxMemoryData["UnidadeMaterial"].AsString());
    // The warehouse is the one look-up that leaves the line in edit, to be posted later with the
    // user's other changes.
    if (grava && RxMemoryData.Editing())
        RxMemoryData.Post();
    // This comes after the post, and ProdutoEscolhido puts the line back in edit to set its direct
    // application.
    if (tipo == 0 && Recente())
        ProdutoEscolhido(codigo);
    else if (tipo == 0 && Perfil.layout == PerfilImportacao::Layout::NFe310 &&
             RxMemoryData["AplicacaoDireta"].AsInteger() == 1) {
        // The order table follows the text list once a line is of direct application.
        if (RxMemoryOrdemCompra.IsEmpty())
            for (const QString& ordem : Memo_OrdemCompra.Lines())
                if (!ordem.trimmed().isEmpty())
                    RxMemoryOrdemCompra.AppendRecord({{"NUMERO_ORDEM_COMPRA", ordem}});
        distribuiCustoOrdemCompra(codigo);
    }
}

// Settles whether the material is applied directly, from its own record first and then from the
// listed orders, and splits the cost by the orders if so. It does not post: the line stays in edit
// when it returns.
void TF_ImportacaoXml::ProdutoEscolhido(const QString& codigo)
{
    if (!RxMemoryData.Editing())
        RxMemoryData.Edit();
    const Variant direta = BuscaCampo("TALVO_MAT.MATERIAL", "APLICACAO_DIRETA", "CODIGO_MATERIAL", codigo.toDouble());
    // A material not found, or one with a null mark, counts as stocked.
    RxMemoryData["AplicacaoDireta"] = direta.IsNull() ? 0 : direta.AsInteger();
    // A stocked material bought for a request of direct application is applied directly.
    if (RxMemoryData["AplicacaoDireta"].AsInteger() == 0 && !RxMemoryOrdemCompra.IsEmpty()) {
        const QStringList ordens = OrdensListadas();
        const ClausulaIn listadas{97, std::vector<Variant>(ordens.begin(), ordens.end())};
        if (SelectValue(Mapeamento_sql::SolicitacaoAplicacaoDireta,
                        {{"CODIGO_FORNECEDOR", codFornec}, {"CODIGO_MATERIAL", codigo.toDouble()}})
                .AsInteger() > 0)
            RxMemoryData["AplicacaoDireta"] = 1;
    }
    // The split needs both a line of direct application and at least one order in the table;
    // without orders the distribution is still shown, for the user to fill in.
    if (RxMemoryData["AplicacaoDireta"].AsInteger() == 1 && !RxMemoryOrdemCompra.IsEmpty())
        distribuiCustoOrdemCompra(codigo);
    MostraDistribuicao(RxMemoryData["AplicacaoDireta"].AsInteger() == 1);
}
