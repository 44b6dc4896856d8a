// The NF-e 2.00 and CT-e 1.04 screen: its category step without entry-tax rules, and its save, whose checks come
// before its transaction, whose items carry the taxes of this screen's own rules and then the database's tax
// generation, and whose messages and XML come once the note is committed.
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "platform/core/Currency.h"
#include "platform/core/Text.h"
#include "purchasing/notas/importacao/U_Dados_XML_Novo.h"

#include "purchasing/notas/importacao/Distribuicao.sql.h"
#include "purchasing/notas/importacao/Gravacao.sql.h"
#include "purchasing/notas/importacao/TelasAntigas.sql.h"

using sql = Gravacao_sql;

namespace {

// Reads a field as a number, with null and empty or blank text counting as 0, so that sums and
// comparisons over the lines need no test of their own for unfilled fields.
double N(const Variant& v)
{
    return v.IsNull() || v.AsString().trimmed().isEmpty() ? 0 : v.AsFloat();
}

} // namespace

TF_Nota_Entrada_DE_PARA_Produtos::TF_Nota_Entrada_DE_PARA_Produtos()
    : TF_ImportacaoXml(PerfilNFe200, EstadoImportacaoV1)
{
    // The caller frees the screen.
    liberaAoFechar = false;
    // Its lines keep neither the mark that keeps a quantity apart, nor the net value, the purchase quantity and the
    // stock unit.
    for (const char* coluna : {"AgruparMaterial", "ProdutoValorLiquido", "QuantidadeCompra", "UnidadeEstoque"})
        cxGrid1[coluna].SetVisible(false);
    grdDocReferenciados["tipo_doc"].SetVisible(false);
    MostraListaOrdens();
    // The screen takes its order items by a query text of its own, set here so that it is in place
    // before the show event loads anything.
    qryItensCompra.SetSQL(TelasAntigas_sql::qryItensCompra);
    GBDistribuicao.SetVisible(false);
    // Every line of a product is added up: there is no mark that keeps its quantity apart.
    Label8.SetVisible(false);
    B_Grava.SetCaption("&Grava");
}

void TF_Nota_Entrada_DE_PARA_Produtos::FormShow()
{
    // No entry-tax rules here: the show event is the loading.
    TF_DetailGrid5::FormShow();
    // The loading comes before the two controls below are hidden, so they end up hidden whatever
    // state it leaves them in.
    CarregaAoMostrar();
    btnVisualizaRegrasImpostos.SetVisible(false);
    lbPreenchimento.SetVisible(false);
    if (edt_DataEmi.Enabled())
        edt_DataEmi.SetFocus();
    else
        edt_Data.SetFocus();
}

// Runs when the user leaves the category edit. A category of zero or less ends the step with
// nothing built. Otherwise the lines are mapped only if the category is taken as the first one,
// while the titles are made again each time.
void TF_Nota_Entrada_DE_PARA_Produtos::edt_CategoriaEntradaExit()
{
    const double categoria = MostraCategoria();
    if (categoria <= 0)
        return;
    // The middle argument, where the 3.10 screen passes the entry date, stays null here; the date
    // goes along only as the text of the edit.
    if (AceitaPrimeiraCategoria(categoria, "Categoria de entrada não cadastrada"))
        buscaDeParaCategoria(categoria, Variant(), edt_Data.Text());
    // A CT-e's titles follow every category accepted.
    geraTitulosAutomaticos(categoria);
}

// Shows a refusal without the note number that the shared checks may put in front. With the number
// 123, the text "123 - Valor" loses 3 + 3 characters and shows as "Valor". The title and the
// message type are used as they come; the other options of the refusal are not looked at.
void TF_Nota_Entrada_DE_PARA_Produtos::RecusaGravacao(const QString& texto, const ComoRecusa& como)
{
    QString mostrado = texto;
    if (mostrado.startsWith(NumeroNota + " - "))
        mostrado = mostrado.mid(NumeroNota.length() + 3);
    Refuse(mostrado, como.tipo, como.titulo);
}

void TF_Nota_Entrada_DE_PARA_Produtos::B_GravaClick()
{
    // GravaItensV1 only ever turns this flag on, so each attempt to save has to start it from
    // false.
    geraCustoMedio = false;
    VerificaDatasECategoria();
    VerificaMapeamento();
    // What is booked is the document as it stands now, as the newest screen checks it: the authority may have
    // cancelled it, or another import booked it, since it was loaded.
    VerificaDocumento();
    // A line still being edited is posted first, so that the checks and the copy of the lines
    // below see what the user typed last.
    if (RxMemoryData.Editing())
        RxMemoryData.Post();

    // Each field in turn, over every line: the grid is left on the first line that lacks it.
    for (const CampoParaObrigatorio& o : CamposParaObrigatorios)
        for (TDataSet& linha : RxMemoryData)
            if (linha[o.campo].AsString().isEmpty()) {
                MostraFalta(linha["id_item"].Value(), o);
                Refuse(o.texto, Msg::Information, o.titulo);
            }

    // The titles must make the lines' gross values, exactly.
    if (!RxMTitulos.IsEmpty()) {
        double linhas = 0, titulos = 0;
        for (TDataSet& l : RxMemoryData)
            linhas += N(l["ProdutoValor"].Value());
        for (TDataSet& t : RxMTitulos)
            titulos += N(t["Valor"].Value());
        // Both sums are compared as text with six decimals, which hides the noise of binary
        // fractions: 0.1 + 0.2 and 0.3 both read 0.300000, while a difference of one cent still
        // refuses the note.
        if (QString::number(linhas, 'f', 6) != QString::number(titulos, 'f', 6))
            Refuse("Valor dos Títulos não confere com os itens da nota.", Msg::Information, "Informação");
    }

    // Stays null unless the category is a return; the header is then written without a customer. A
    // return needs the entity to be a customer, any other category needs it to be a supplier.
    Variant cliente;
    if (q_CategoriaEntrada["DEVOLUCAO"].AsInteger() == 1) {
        cliente = SelectValue(sql::ClienteDaEntidade, {{"ID_ENTIDADE", IdEntidade}});
        if (cliente.IsNull())
            Refuse("Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente.", Msg::Information,
                   "Informação");
    } else {
        const Variant fornecedor = SelectValue(sql::FornecedorDaEntidade, {{"ID_ENTIDADE", IdEntidade}});
        if (fornecedor.IsNull()) {
            // Cleared before the refusal, so that the screen does not keep the supplier code of an
            // earlier attempt.
            codFornec = 0;
            Refuse("Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor.", Msg::Information,
                   "Informação");
        }
        codFornec = codigo_fornecedor = fornecedor.AsFloat();
    }
    if (!EntidadeAtiva(IdEntidade))
        Refuse("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
               Msg::Error);

    std::vector<Linha> linhas = Copia(RxMemoryData);
    // AgrupaLinhasV1 joins only neighbouring lines, so the lines of one product must stand
    // together. The sort is stable because the grouping takes some fields from the first line of a
    // product and others from the last, and those must follow the order of the grid.
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const Linha& a, const Linha& b) { return N(a["ProdutoPara"]) < N(b["ProdutoPara"]); });
    TDatabase& banco = DefaultDatabase();
    // A transaction that is already open is used as it is; the commit or the rollback below then
    // ends that one.
    if (!banco.InTransaction())
        banco.StartTransaction();
    Variant nota;
    bool aplicacaoDireta = false;
    try {
        // The number is drawn first because the header, the items, the titles and the referenced
        // documents are all written under it.
        nota = ProximoSequencial("TALVO_MAT.SQ_NOTA_ENTRADA");
        GravaCabecalho(nota, cliente);
        verificaOrdemCompraDireta();
        AprendeProdutos(linhas);
        // Fills RxMemoryDataAux, which GravaItensV1 reads, so it has to run before the items are
        // written.
        AgrupaLinhasV1(linhas);
        AprendeCodigos(linhas);
        aplicacaoDireta = GravaItensV1(nota);
        // Works on the whole note by its number, so it has to follow the insertion of the items.
        ExecSQL(sql::Q_GeraTributacaoItem, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
        GravaOrdensEntregues(nota);
        GravaTitulos(nota);
        gravaDocumentosReferenciados(nota);
        banco.Commit();
    } catch (const Exception&) {
        // Asked again because the failure may have come from the commit itself, with no
        // transaction left to roll back.
        if (banco.InTransaction())
            banco.Rollback();
        // Passed on to the caller, which skips the success messages and the close below: the
        // screen stays open with its lines for another attempt.
        throw;
    }
    // Told once the note is saved, so that a failing commit is never reported as success.
    MessageDlg("Dados Importados com sucesso.", Msg::Information, Answers::Ok, "Informação");
    if (aplicacaoDireta)
        MessageDlg("No documento importado existem itens de aplicação direta.\rAntes de fechar esta nota de entrada "
                   "deverá ser informado a distribuição de custos do item.",
                   Msg::Information, Answers::Ok, "Importação XML");
    // The dialog may not exist; when it does, its key is emptied ready for the next document.
    if (F_Dados_XML_Novo)
        F_Dados_XML_Novo->edt_ChaveAcesso.Clear();
    Close();
    // These two still use the screen after Close, which works because liberaAoFechar is false and
    // the caller frees it later. They also run after the commit, so an error in them does not undo
    // the note.
    gravaXMLNota(nota);
    atualizaDadosCustoMedioUnitario(nota);
}

// Joins the sorted lines into one record per product in RxMemoryDataAux. Amounts are added up and
// descriptive fields come from the first line. Two lines of product 10, one of 2 units worth 10
// and one of 3 units worth 20, become one record of 5 units worth 30 at a unit price of 6.
void TF_Nota_Entrada_DE_PARA_Produtos::AgrupaLinhasV1(const std::vector<Linha>& linhas)
{
    RxMemoryDataAux.EmptyTable();
    const bool cte = Estado.TipoDocumento == "CTe";
    const bool complemento = q_CategoriaEntrada["NOTA_COMPLEMENTO"].AsInteger() == 1;
    const char* const somados[] = {
        "ProdutoValor", "ProdutoQtde",    "QuantidadeConvertida", "BaseCalculoIcmsST", "ValorIcmsST", "BaseCalculoIPI",
        "ValorIPI",     "BaseCalculoPIS", "BaseCalculoCofins",    "ValorPIS",          "ValorCofins", "BaseCalculoIcms",
        "ValorIcms",    "DescontoItem",   "DespesasAcessorias",   "ValorFrete"};
    // Rates are copied from a line and kept out of the summed fields: two lines at 18% are still
    // at 18%, not at 36%.
    const char* const taxas[] = {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"};
    for (std::size_t i = 0; i < linhas.size();) {
        const Linha& primeira = linhas[i];
        // A null quantity is refused for every category, while a zero passes only for a complement
        // note, which may change values without moving stock. The refusal comes inside the
        // transaction of B_GravaClick, which then rolls back the header already written.
        if (primeira["QuantidadeConvertida"].IsNull() || (!complemento && N(primeira["QuantidadeConvertida"]) == 0))
            Refuse(
                "Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a quantidade "
                "esteja preenchida! Por Favor Verifique os itens!",
                Msg::Information, "Informação");
        Linha grupo;
        for (const char* campo :
             {"DescricaoProdutoPara", "CfopPara", "IcmsPara", "CofinsPara", "IpiPara", "UnidadeMedida",
              "UnidadeMaterial", "FatorConversao", "CodigoAlmoxarifado", "AplicacaoDireta", "id_item"})
            grupo[campo] = primeira[campo];
        grupo["ProdutoPara"] = N(primeira["ProdutoPara"]);
        // A CT-e keeps its first line's rates, an NF-e its last line's.
        for (const char* campo : taxas)
            grupo[campo] = primeira[campo];
        // A field not met before starts at 0 in the hash, so the sums need no setting up.
        QHash<QString, double> soma;
        const double produto = N(primeira["ProdutoPara"]);
        // This loop moves the index of the outer one. It begins on the first line of the group
        // itself, so each round uses up at least one line and stops at the next product.
        for (; i < linhas.size() && N(linhas[i]["ProdutoPara"]) == produto; ++i) {
            const Linha& l = linhas[i];
            for (const char* campo : somados)
                soma[campo] += N(l[campo]);
            // The freight of every line counts; the reduction is the last line's.
            grupo["ReducaoIcms"] = l["ReducaoIcms"];
            if (!cte)
                for (const char* campo : taxas)
                    grupo[campo] = l[campo];
        }
        for (const char* campo : somados)
            grupo[campo] = soma[campo];
        // Worked out again from the sums, since the lines of one product may differ in price;
        // without a positive quantity it is 0 rather than a division by zero.
        grupo["ProdutoUnitario"] = soma["ProdutoQtde"] > 0 ? soma["ProdutoValor"] / soma["ProdutoQtde"] : 0;
        NamedValues valores;
        for (auto it = grupo.cbegin(); it != grupo.cend(); ++it)
            valores.push_back({it.key(), it.value()});
        RxMemoryDataAux.AppendRecord(valores);
    }
}

// Writes one item per record left by AgrupaLinhasV1 and returns whether any of them is of direct
// application, which the caller needs for its reminder after the commit.
bool TF_Nota_Entrada_DE_PARA_Produtos::GravaItensV1(const Variant& nota)
{
    bool aplicacaoDireta = false;
    for (TDataSet& w : RxMemoryDataAux) {
        const auto valor = [&](const char* campo) { return N(w[campo].Value()); };
        const double material = valor("ProdutoPara");
        if (!almoxarifadoPermitidoMaterial(valor("CodigoAlmoxarifado"), material))
            Abort();
        validaUnidadeMedida(w["UnidadeMaterial"].AsString());
        const double liquido = valor("ProdutoValor") - valor("DescontoItem");
        const double convertida = valor("QuantidadeConvertida");
        // The base of a tax that the document did not state, for a CT-e too.
        const double calculada = RoundHalfEven(valor("ProdutoValor"), 2) - RoundHalfEven(valor("DescontoItem"), 2) +
                                 RoundHalfEven(valor("DespesasAcessorias"), 2) + RoundHalfEven(valor("ValorFrete"), 2);
        // A base of 0 counts as not stated and gives way to the computed one. Goods of 100, a
        // discount of 10, expenses of 5 and freight of 20 make 100 - 10 + 5 + 20 = 115, whereas a
        // stated base of 80 stays 80.
        const auto base = [&](const char* campo) { return valor(campo) == 0 ? calculada : valor(campo); };

        // The code is padded to three digits for the search, so "50" is looked up as "050". A code
        // that is not found counts as giving the credit.
        TQuery& ipi = Consultas.Abre(sql::TipoIpi, {{"CODIGO", w["IpiPara"].AsString().rightJustified(3, '0')}});
        const bool creditaIpi = ipi.IsEmpty() || ipi["CODIGO_TIPO_TRIBUTACAO"].AsInteger() == 1;
        TQuery& icms = Consultas.Abre(sql::TipoIcms, {{"CODIGO", w["IcmsPara"].AsString().rightJustified(3, '0')}});
        const bool creditaIcms = icms.IsEmpty() || icms["CODIGO_TIPO_TRIBUTACAO"].AsInteger() == 1;
        // Here a missing code gives no credit, unlike the plain ICMS credit above.
        const bool creditaSt = !icms.IsEmpty() && icms["SUBSTITUICAO_TRIBUTARIA"].AsInteger() == 1;
        // One code, searched without padding, decides for both PIS and COFINS. A code marked as
        // taxed at zero rate gives no credit even when its type would.
        TQuery& pisCofins = Consultas.Abre(sql::TipoPisCofins, {{"CODIGO", w["CofinsPara"].AsString()}});
        const bool creditaPis = pisCofins.IsEmpty() || (pisCofins["CODIGO_TIPO_TRIBUTACAO"].AsInteger() == 1 &&
                                                        pisCofins["TRIBUTADO_ALIQUOTA_ZERO"].AsInteger() != 1);
        // Gathered over all the items: one credit of any kind on one item is enough, and later
        // items cannot clear it.
        geraCustoMedio = geraCustoMedio || creditaIpi || creditaIcms || creditaSt || creditaPis;
        // Without a PIS base both bases are the line's computed one; the values stay as the document gave them.
        const bool semBasePis = valor("BaseCalculoPIS") == 0;
        // A base still 0 at the end is the line's value less its discount.
        const auto ouLiquido = [&](double b) { return b == 0 ? liquido : b; };
        // Without the credit the rate is saved as 0, and so are the document's values of the same
        // tax further down.
        const double aliquotaPis = creditaPis ? valor("AliquotaPis") : 0;
        const double aliquotaCofins = creditaPis ? valor("AliquotaCofins") : 0;
        const double aliquotaIcms = creditaIcms ? valor("AliquotaIcms") : 0;
        // QUANTIDADE is in the converted unit and QUANTIDADE_CONVERSAO in the document's: 10 boxes
        // worth 240 that convert to 120 pieces give a VALOR_UNITARIO of 2 and a
        // VALOR_UNITARIO_ITEM of 24. With a converted quantity of 0 the whole value stands as the
        // unit value. An IPI that is credited leaves VALOR_IPI at 0; one that is not goes there in
        // full, with the net value as its base. IPI and VALOR_IPI_NFE keep the document's figures
        // in both cases.
        const NamedValues p{
            {"SEQUENCIAL_ITEM_ENTRADA", ProximoSequencial("TALVO_MAT.SQ_ITEM_ENTRADA")},
            {"SEQUENCIAL_NOTA_ENTRADA", nota},
            {"CODIGO_MATERIAL", material},
            {"SEQUENCIAL_NOTA_SAIDA", 0},
            {"CODIGO_ALMOXARIFADO", valor("CodigoAlmoxarifado")},
            {"APLICACAO_DIRETA", valor("AplicacaoDireta")},
            {"CODIGO_UNIDADE_MEDIDA", w["UnidadeMaterial"].Value()},
            {"UNIDADE_ENTRADA", w["UnidadeMaterial"].Value()},
            {"VALOR_MERCADORIA", liquido},
            {"VALOR_TOTAL", liquido},
            {"QUANTIDADE", convertida},
            {"QUANTIDADE_CONVERSAO", valor("ProdutoQtde")},
            {"QUANTIDADE_UND", convertida},
            {"VALOR_UNITARIO", convertida != 0 ? valor("ProdutoValor") / convertida : valor("ProdutoValor")},
            {"VALOR_UNITARIO_ITEM", valor("ProdutoUnitario")},
            {"VALOR_IPI", creditaIpi ? 0 : valor("ValorIPI")},
            {"CREDITA_IPI", creditaIpi ? 1 : 0},
            {"ALIQUOTA_IPI_NFE", creditaIpi ? valor("AliquotaIPI") : 0},
            {"BASE_CALCULO_IPI", ouLiquido(creditaIpi ? base("BaseCalculoIPI") : 0)},
            {"IPI", valor("AliquotaIPI")},
            {"VALOR_IPI_NFE", valor("ValorIPI")},
            {"ICMS", aliquotaIcms},
            {"ALIQUOTA_ICMS_NFE", aliquotaIcms},
            {"VALOR_ICMS_NFE", creditaIcms ? valor("ValorIcms") : 0},
            {"CREDITA_ICMS", creditaIcms ? 1 : 0},
            {"CREDITA_ICMS_ST", creditaSt ? 1 : 0},
            {"QUANTIDADE_CAIXA", Variant()},
            {"REDUCAO_ICMS", valor("ReducaoIcms")},
            {"CODIGO_NATUREZA_OPERACAO", valor("CfopPara")},
            {"CODIGO_SITUACAO_TRIBUTARIA", w["IcmsPara"].Value()},
            {"FORMATO_ICMS_ST_RETIDO", Variant()},
            {"BASE_CALCULO_ICMS", ouLiquido(base("BaseCalculoIcms"))},
            {"BASE_CALCULO_ICMS_ST", ouLiquido(valor("BaseCalculoIcmsST"))},
            {"ALIQUOTA_ICMS_ST", valor("AliquotaIcmsST")},
            {"VALOR_ICMS_ST", valor("ValorIcmsST")},
            {"SITUACAO_TRIBUTARIA_IPI", w["IpiPara"].Value()},
            {"SITUACAO_TRIBUTARIA_PIS", w["CofinsPara"].Value()},
            {"SITUACAO_TRIBUTARIA_COFINS", w["CofinsPara"].Value()},
            {"BASE_CALCULO_ICMS_ST_RETIDO", Variant()},
            {"ALIQUOTA_ICMS_ST_RETIDO", Variant()},
            {"ALIQUOTA_RED_ICMS_ST_RETIDO", Variant()},
            {"ALIQUOTA_PIS", aliquotaPis},
            {"ALIQUOTA_PERCENTUAL_PIS", aliquotaPis},
            {"ALIQUOTA_COFINS", aliquotaCofins},
            {"ALIQUOTA_PERCENTUAL_COFINS", aliquotaCofins},
            {"VALOR_PIS_NFE", creditaPis ? valor("ValorPIS") : 0},
            {"VALOR_COFINS_NFE", creditaPis ? valor("ValorCofins") : 0},
            {"CREDITA_PIS", creditaPis ? 1 : 0},
            {"CREDITA_COFINS", creditaPis ? 1 : 0},
            {"BASE_CALCULO_PIS", ouLiquido(semBasePis ? calculada : valor("BaseCalculoPIS"))},
            {"BASE_CALCULO_COFINS", ouLiquido(semBasePis ? calculada : valor("BaseCalculoCofins"))},
            {"VALOR_DESCONTO_ITEM", valor("DescontoItem")},
            {"ALIQUOTA_REDUCAO_ICMS_ST", valor("ReducaoIcms")},
            {"DESPESAS_ACESSORIAS", valor("DespesasAcessorias")},
            {"VALOR_ICMS_ST_RETIDO", Variant()},
            {"VALOR_FRETE", valor("ValorFrete")},
            {"IMPOSTO_AUTOMATICO", 1},
            {"ID_PARAMETRO_IMP_ENT_ICMS", Variant()},
            {"ID_PARAMETRO_IMP_ENT_IPI", Variant()},
            {"ID_PARAMETRO_IMP_ENT_PISCOFINS", Variant()},
            {"ITEM_COMPLETO", 0}};
        ExecSQL(sql::Q_InsereItemNota, p);
        // A CT-e hands on the very values just inserted, which is why they are held in a list
        // first.
        if (Estado.TipoDocumento == "CTe")
            gravaParametrosCte(p);
        if (valor("AplicacaoDireta") == 1) {
            aplicacaoDireta = true;
            RateiaCusto(w, nota);
        }
    }
    return aplicacaoDireta;
}

// Spreads the cost of one grouped item over the cost objects by their part of the orders' total.
// With orders of 300 and 100 the parts are 0.75 and 0.25; goods of 200, a discount of 20 and
// freight of 40 then give 150 - 15 + 30 = 165 and 50 - 5 + 10 = 55.
void TF_Nota_Entrada_DE_PARA_Produtos::RateiaCusto(TDataSet& w, const Variant& nota)
{
    // The listed orders' items of the material, in the shares of their commitments and cost objects.
    verificaOrdemCompraDireta();
    std::vector<Variant> ordens;
    for (const QString& ordem : Memo_OrdemCompra.Lines())
        if (!ordem.trimmed().isEmpty())
            ordens.push_back(ordem.trimmed());
    const ClausulaIn listadas{97, ordens};
    auto grupos =
        CriaQuery(ordemCompraDireta == 1 ? Distribuicao_sql::CustosDasOrdensDiretas : Distribuicao_sql::CustosDasOrdens,
                  {{"CODIGO_MATERIAL", N(w["ProdutoPara"].Value())}});
    // The groups are walked twice, because the first share can be worked out only once the total
    // of all is known.
    double total = 0;
    for (TDataSet& grupo : grupos)
        total += grupo["VALOR_TOTAL"].AsFloat();
    // Each amount is rounded to cents by itself before the shares are added and subtracted.
    const auto parte = [&](double rateio, const char* campo) { return RoundHalfEven(rateio * N(w[campo].Value()), 2); };
    for (TDataSet& grupo : grupos) {
        // When the orders add up to 0, every share is 0: the records are still written, with no
        // division by zero.
        const double rateio = total == 0 ? 0 : grupo["VALOR_TOTAL"].AsFloat() / total;
        // A cost object of 0 means none and is saved as null.
        const double objeto = grupo["CODIGO_OBJETO_CUSTO"].AsFloat();
        ExecSQL(Distribuicao_sql::Q_InsereDistribuicaoCusto,
                {{"ID", ProximoSequencial("TALVO_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA")},
                 {"CODIGO_MATERIAL", grupo["CODIGO_MATERIAL"].Value()},
                 {"CODIGO_ALMOXARIFADO", N(w["CodigoAlmoxarifado"].Value())},
                 {"SEQUENCIAL_NOTA_ENTRADA", nota},
                 {"CODIGO_OBJETO_CUSTO", objeto == 0 ? Variant() : Variant(objeto)},
                 {"CODIGO_EMPENHO", grupo["CODIGO_EMPENHO"].Value()},
                 {"VALOR", parte(rateio, "ProdutoValor") - parte(rateio, "DescontoItem") +
                               parte(rateio, "DespesasAcessorias") + parte(rateio, "ValorFrete")}});
    }
}
