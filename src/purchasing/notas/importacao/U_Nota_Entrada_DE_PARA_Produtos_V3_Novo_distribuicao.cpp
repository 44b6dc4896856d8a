// The cost distribution of an import: the shares of each direct-application material among commitments and cost
// objects, from the linked orders, from the batch CT-e's account, from the freight category, or typed by the user.
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "platform/core/Currency.h"

#include "purchasing/notas/importacao/Distribuicao.sql.h"

#include <algorithm>

using sql = Distribuicao_sql;

namespace {

// Rounds to the cent with ties going to the even digit, so 0.125 becomes 0.12 and 0.375 becomes
// 0.38. Shares are compared with the note's lines in GravaNota, so every generated share passes
// through here before it is posted.
double Centavos(double valor)
{
    return RoundHalfEven(valor, 2);
}

} // namespace

// Hangs the rules of the distribution on its tables, so that they hold for typed and generated
// shares alike: the generators below post through the same handlers as the grid. The handlers read
// the form's fields when they fire, not when they are set.
void TF_ImportacaoXml::LigaDistribuicao()
{
    TMemoryTable& d = RxMDistribuicaoCusto;
    // The older screen tells an unknown code in a box of the distribution.
    const auto recusa = [this](const QString& texto) { RecusaCampo(texto, Msg::Information, "Distribuição de Custo"); };
    // A blank account passes without a lookup, because a share newly added by the user has none
    // yet.
    d["CodigoContaContabil"].OnValidate = [this, recusa](TField& campo) {
        if (campo.AsString().trimmed().isEmpty())
            return;
        // The company is part of the search, so an account that exists elsewhere is told as
        // unknown. A null answer stands for no account, which also refuses one whose description
        // is null.
        const Variant descricao =
            SelectValue(sql::ContaContabilDaEmpresa, {{"CONTA", campo.AsFloat()}, {"CODIGO_EMPRESA", CodigoEmpresa}});
        if (descricao.IsNull())
            recusa("Conta Contábil não existe!");
        RxMDistribuicaoCusto["ContaContabil"] = descricao;
    };
    d["CodigoObjetoCusto"].OnValidate = [this, recusa](TField& campo) {
        if (campo.AsString().trimmed().isEmpty())
            return;
        // Text that is no number is searched as -1, so it ends in the same refusal as an unknown
        // code instead of a conversion error.
        const Variant descricao = BuscaCampo("TALVO_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO",
                                             StrToFloatDef(campo.AsString(), -1));
        if (descricao.IsNull())
            recusa("Objeto de Custo não existe!");
        RxMDistribuicaoCusto["ObjetoCusto"] = descricao;
    };
    // A share is the line's when both name one material as numbers: "0952" is 952, and a code that is no number 0.
    d.OnFilterRecord = [this](bool& aceita) {
        // The material is read again for each row, which lets FiltraDistribuicao change the rows
        // shown by changing the field alone.
        aceita = StrToIntDef(RxMDistribuicaoCusto["ProdutoPara"].AsString(), 0) == materialDistribuicao;
    };
    // A zero value is refused only once an account above 0 is chosen. That lets
    // BIncluirDistribuicaoClick post its blank row, with value 0 and no account, for the user to
    // fill in afterwards.
    d.BeforePost = [this](TDataSet& share) {
        if (share["Valor"].AsFloat() != 0 || share["CodigoContaContabil"].AsFloat() <= 0)
            return;
        // The older screen tells it in an error box of its own.
        if (Recente())
            Raise("É necessário informar o Valor! ");
        Refuse("É necessário informar o Valor! ", Msg::Error);
    };
    // The shares shown are the current line's, while it is a direct application.
    RxMemoryData.AfterScroll = [this](TDataSet& linha) {
        MostraDistribuicao(linha["AplicacaoDireta"].AsInteger() == 1);
    };
    BIncluirDistribuicao.OnClick = [this] { BIncluirDistribuicaoClick(); };
    BExcluirDistribuicao.OnClick = [this] {
        if (!RxMDistribuicaoCusto.IsEmpty())
            RxMDistribuicaoCusto.Delete();
    };
    AdicionaDistribuicao1.StandFor(BIncluirDistribuicao);
    ExcluiDistribuicao1.StandFor(BExcluirDistribuicao);
    ModificaDistribuicao1.SetVisible(false);
    grdDistribuicao.SetPopupMenu(&PopupMenu4);
    // Serves both grid buttons. A search closed without a choice returns an empty code and leaves
    // the row untouched, not even in edit. A chosen code is assigned like a typed one, so the
    // column's check runs and fills in the description.
    const auto pesquisa = [this](int tipo, const char* campo) {
        const QString codigo = PesquisaCampo(tipo);
        if (codigo.isEmpty())
            return;
        if (!RxMDistribuicaoCusto.Editing())
            RxMDistribuicaoCusto.Edit();
        RxMDistribuicaoCusto[campo] = codigo;
    };
    grdDistribuicao["CodigoContaContabil"].OnButtonClick = [pesquisa] { pesquisa(8, "CodigoContaContabil"); };
    grdDistribuicao["CodigoObjetoCusto"].OnButtonClick = [pesquisa] { pesquisa(9, "CodigoObjetoCusto"); };
}

// Keeps the material twice: as text, to notice that nothing changed, and as the number that the
// filter event compares. It does not switch the filter on; the caller does that with SetFiltered.
void TF_ImportacaoXml::FiltraDistribuicao(const QString& material)
{
    if (filtroDistribuicao == material)
        return;
    filtroDistribuicao = material;
    materialDistribuicao = StrToIntDef(material, 0);
    // The filter event alone decides; setting the empty condition shows the rows anew under it.
    RxMDistribuicaoCusto.SetFilter({});
}

// The new share copies the item, product and warehouse of the current line. Without the product it
// would fall outside the filter and vanish from the grid as soon as it was posted.
void TF_ImportacaoXml::BIncluirDistribuicaoClick()
{
    RxMDistribuicaoCusto.AppendRecord({{"Valor", 0},
                                       {"id_item", RxMemoryData["id_item"].Value()},
                                       {"ProdutoPara", RxMemoryData["ProdutoPara"].Value()},
                                       {"CodigoAlmoxarifado", RxMemoryData["CodigoAlmoxarifado"].Value()}});
    // The older screen leaves the focus where it was.
    if (Recente())
        grdDistribuicao.FocusColumn("CodigoContaContabil");
}

// Splits one line's net cost among the commitments of its purchase orders. With order totals of
// 300 and 100 the proportions are 0.75 and 0.25; a line of 1000 with a discount of 100 and freight
// of 40 gives 750 - 75 + 30 = 705 and 250 - 25 + 10 = 235, together the 940 of the line.
void TF_ImportacaoXml::AdicionaParteDasOrdens(TDataSet& linha, const QString& consulta)
{
    std::vector<Variant> ordens;
    for (const QString& ordem : Memo_OrdemCompra.Lines())
        ordens.push_back(ordem);
    const ClausulaIn listadas{97, ordens};
    auto grupos = CriaQuery(consulta, {{"CODIGO_MATERIAL", StrToFloatDef(linha["ProdutoPara"].AsString(), 0)}});
    // The groups are walked twice, since no proportion can be worked out before the whole total is
    // known.
    double total = 0;
    for (TDataSet& grupo : grupos)
        total += grupo["VALOR_TOTAL"].AsFloat();
    // What the orders hold of the material is split in the shares of their commitments; the older screen leaves the
    // IPI and the withheld ICMS out of the shares.
    const auto parte = [&](double rateio, const char* campo) { return Centavos(rateio * linha[campo].AsFloat()); };
    const auto impostos = [&](double rateio) {
        return Recente() ? parte(rateio, "ValorIPI") + parte(rateio, "VALOR_ICMS_ST_RETIDO") : 0;
    };
    for (TDataSet& grupo : grupos) {
        const double rateio = grupo["VALOR_TOTAL"].AsFloat() / total;
        const double objeto = grupo["CODIGO_OBJETO_CUSTO"].AsFloat();
        RxMDistribuicaoCusto.Append();
        RxMDistribuicaoCusto["Valor"] = 0;
        RxMDistribuicaoCusto["id_item"] = linha["id_item"].Value();
        RxMDistribuicaoCusto["CodigoAlmoxarifado"] = linha["CodigoAlmoxarifado"].Value();
        // The material comes from the order and may be written without the line's leading zeros.
        // That does no harm, because the filter and the checks of the save compare products as
        // numbers.
        RxMDistribuicaoCusto["ProdutoPara"] = grupo["CODIGO_MATERIAL"].AsString();
        // Items ordered without a purchase request have no commitment: theirs is 0, which the code's check refuses
        // unless the company has an account numbered 0.
        RxMDistribuicaoCusto["CodigoContaContabil"] =
            grupo["CODIGO_EMPENHO"].IsNull() ? Variant(0) : grupo["CODIGO_EMPENHO"].Value();
        // Set after the code, whose check has just written the account's own description: the text
        // of the order's commitment is the one that stays.
        RxMDistribuicaoCusto["ContaContabil"] = grupo["DESCRICAO_EMPENHO"].Value();
        // Without a cost object the code is left blank, which GravaDistribuicao stores as null
        // rather than 0.
        if (objeto > 0)
            RxMDistribuicaoCusto["CodigoObjetoCusto"] = QString::number(qint64(objeto));
        RxMDistribuicaoCusto["ObjetoCusto"] = grupo["DESCRICAO_OBJETO_CUSTO"].Value();
        RxMDistribuicaoCusto["Valor"] = parte(rateio, "ProdutoValor") - parte(rateio, "DescontoItem") +
                                        parte(rateio, "DespesasAcessorias") + parte(rateio, "ValorFrete") +
                                        impostos(rateio);
        // The post runs the BeforePost rule, so a share with a commitment whose value comes to
        // 0.00 is refused here.
        RxMDistribuicaoCusto.Post();
    }
}

// Fills in the shares of one material from the orders, unless it has some already: what the user
// typed or an earlier call made is kept. The line split is the current one of RxMemoryData, so the
// caller must stand on the line of that material. The filter stays on.
void TF_ImportacaoXml::distribuiCustoOrdemCompra(const QString& material)
{
    FiltraDistribuicao(material);
    RxMDistribuicaoCusto.SetFiltered(true);
    if (!RxMDistribuicaoCusto.IsEmpty())
        return;
    AdicionaParteDasOrdens(RxMemoryData, sql::CustosDasOrdens);
}

// Does the same for the whole document at save time. The filter is taken off first so that the
// emptiness test speaks of the whole table: one share of one material is enough to leave the
// distribution as it is.
void TF_ImportacaoXml::geraDistribuicaoOrdemCompra()
{
    RxMDistribuicaoCusto.SetFiltered(false);
    if (!RxMDistribuicaoCusto.IsEmpty() || Memo_OrdemCompra.Lines().isEmpty())
        return;
    verificaOrdemCompraDireta();
    for (TDataSet& linha : RxMemoryData)
        if (linha["AplicacaoDireta"].AsInteger() == 1)
            AdicionaParteDasOrdens(linha, ordemCompraDireta == 1 ? sql::CustosDasOrdensDiretas : sql::CustosDasOrdens);
}

// Books the first line's whole product value as one share on the account, and the cost object if
// there is one, held in the MultiCte fields. It runs only when a caller drives the screen.
void TF_ImportacaoXml::geraDistribuicaoMultiCte()
{
    if (!Estado.ImportacaoSemTela)
        return;
    RxMDistribuicaoCusto.SetFiltered(false);
    RxMemoryData.First();
    RxMDistribuicaoCusto.Append();
    RxMDistribuicaoCusto["id_item"] = RxMemoryData["id_item"].Value();
    RxMDistribuicaoCusto["ProdutoPara"] = RxMemoryData["ProdutoPara"].Value();
    RxMDistribuicaoCusto["CodigoAlmoxarifado"] = RxMemoryData["CodigoAlmoxarifado"].Value();
    RxMDistribuicaoCusto["CodigoContaContabil"] = MultiCte_CONTA;
    RxMDistribuicaoCusto["ContaContabil"] = MultiCte_DESCR_CONTA_CONTABIL_MC;
    if (MultiCte_OBJETO_CUSTO > 0)
        RxMDistribuicaoCusto["CodigoObjetoCusto"] = QString::number(qint64(MultiCte_OBJETO_CUSTO));
    RxMDistribuicaoCusto["ObjetoCusto"] = MultiCte_DESCR_OBJETO_CUSTO_MC;
    RxMDistribuicaoCusto["Valor"] = Centavos(RxMemoryData["ProdutoValor"].AsFloat());
    RxMDistribuicaoCusto.Post();
}

// Books the document's freight by the category's settings. The net values of all lines are added
// up, and the resulting shares are all attached to the first line's item and product.
void TF_ImportacaoXml::geraDistribuicaoFrete()
{
    TQuery& categoria = q_CategoriaEntrada;
    if (categoria["FRETE"].AsInteger() != 1)
        return;
    double liquido = 0;
    for (TDataSet& linha : RxMemoryData)
        liquido += linha["ProdutoValorLiquido"].AsFloat();
    RxMDistribuicaoCusto.SetFiltered(false);
    RxMemoryData.First();
    const auto adiciona = [&](const Variant& conta, double valor) {
        RxMDistribuicaoCusto.Append();
        RxMDistribuicaoCusto["id_item"] = RxMemoryData["id_item"].Value();
        RxMDistribuicaoCusto["ProdutoPara"] = RxMemoryData["ProdutoPara"].Value();
        RxMDistribuicaoCusto["CodigoAlmoxarifado"] = RxMemoryData["CodigoAlmoxarifado"].Value();
        if (!conta.IsNull())
            RxMDistribuicaoCusto["CodigoContaContabil"] = conta;
        if (!categoria["OBJETO_CUSTO_FRETE"].IsNull())
            RxMDistribuicaoCusto["CodigoObjetoCusto"] = categoria["OBJETO_CUSTO_FRETE"].AsString();
        RxMDistribuicaoCusto["Valor"] = Centavos(valor);
        RxMDistribuicaoCusto.Post();
    };
    // With a net total of 200 and an item whose PERC is 25, that item's account receives 50.00.
    if (categoria["OBTER_CONTA_DOC_REFERENCIADO"].AsInteger() != 0) {
        // The freight goes to the stock accounts of the incoming invoice that it carried, item by item.
        if (!RxMemoryDocRelacionados["tipo_doc"].AsString().startsWith("E"))
            return;
        for (TDataSet& item :
             CriaQuery(sql::ContasDoDocumentoReferenciado,
                       {{"SEQUENCIAL_NOTA_ENTRADA", RxMemoryDocRelacionados["sequencial_nota"].Value()},
                        {"CODIGO_EMPRESA", CodigoEmpresa}}))
            adiciona(item["CONTA"].Value(), liquido * item["PERC"].AsFloat() / 100);
        // Leaving here keeps the same freight from being booked again on the category's own
        // commitment.
        return;
    }
    adiciona(categoria["EMPENHO_FRETE"].Value(), liquido);
}

// Completes the distribution just before the save and copies it to RxMDistribuicaoCustoAux, which
// GravaNota checks against the items. The user's shares are noted before the generators run, since
// DesfazDistribuicaoAutomatica tells the others apart by that list.
void TF_ImportacaoXml::PreparaDistribuicao()
{
    RxMDistribuicaoCusto.SetFiltered(false);
    // An empty list differs from no list: empty means that the user had no shares and all present
    // afterwards were generated, while no list means that there is nothing to undo.
    distribuicaoDoUsuario.emplace();
    for (TDataSet& share : RxMDistribuicaoCusto)
        distribuicaoDoUsuario->push_back(share.Bookmark());
    // The orders come first because their generator stands back as soon as one share exists; after
    // the other two it would add nothing.
    geraDistribuicaoOrdemCompra();
    geraDistribuicaoMultiCte();
    // The older screens have no freight shares. A platform CT-e driven through the screen has its whole cost on the
    // share of the company's Multi CT-e account already: a freight share would book it a second time.
    if (Recente() && !Estado.ImportacaoSemTela)
        geraDistribuicaoFrete();
    RxMDistribuicaoCustoAux.EmptyTable();
    RxMDistribuicaoCusto.SetFiltered(false);
    for (TDataSet& share : RxMDistribuicaoCusto) {
        RxMDistribuicaoCustoAux.Append();
        for (const char* campo : {"id_item", "ProdutoPara", "CodigoAlmoxarifado", "CodigoContaContabil", "Valor"})
            RxMDistribuicaoCustoAux[campo] = share[campo].Value();
        if (!share["CodigoObjetoCusto"].AsString().isEmpty())
            RxMDistribuicaoCustoAux["CodigoObjetoCusto"] = share["CodigoObjetoCusto"].Value();
        RxMDistribuicaoCustoAux.Post();
    }
}

// Takes away the shares that a failed save generated, so that the next attempt starts from the
// user's own. Had the user two shares and the save made three more, those three go. Taking the
// list out of the field makes a second call do nothing.
void TF_ImportacaoXml::DesfazDistribuicaoAutomatica()
{
    if (!distribuicaoDoUsuario)
        return;
    const std::vector<TBookmark> usuario = *std::exchange(distribuicaoDoUsuario, std::nullopt);
    RxMDistribuicaoCusto.SetFiltered(false);
    // The generated shares are collected first and deleted afterwards, so that no row disappears
    // from under the loop that walks the table.
    std::vector<TBookmark> geradas;
    for (TDataSet& share : RxMDistribuicaoCusto)
        if (std::find(usuario.begin(), usuario.end(), share.Bookmark()) == usuario.end())
            geradas.push_back(share.Bookmark());
    for (TBookmark share : geradas)
        if (RxMDistribuicaoCusto.GotoBookmark(share))
            RxMDistribuicaoCusto.Delete();
}

// Writes one record per share. It must come after AgrupaLinhas, which sets ultimoAlmoxarifado: a
// share without a warehouse takes that one.
void TF_ImportacaoXml::GravaDistribuicao(const Variant& chave)
{
    RxMDistribuicaoCusto.SetFiltered(false);
    for (TDataSet& share : RxMDistribuicaoCusto) {
        const double almoxarifado = share["CodigoAlmoxarifado"].AsFloat();
        const QString objeto = share["CodigoObjetoCusto"].AsString();
        ExecSQL(sql::Q_InsereDistribuicaoCusto,
                {{"ID", ProximoSequencial("TALVO_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA")},
                 {"CODIGO_MATERIAL", StrToFloatDef(share["ProdutoPara"].AsString(), 0)},
                 {"CODIGO_ALMOXARIFADO", almoxarifado != 0 ? almoxarifado : ultimoAlmoxarifado},
                 {"SEQUENCIAL_NOTA_ENTRADA", chave},
                 {"CODIGO_OBJETO_CUSTO", objeto.isEmpty() ? Variant() : Variant(StrToFloatDef(objeto, 0))},
                 {"CODIGO_EMPENHO", share["CodigoContaContabil"].Value()},
                 {"VALOR", share["Valor"].Value()}});
    }
}
