// The order's lines: opening, adding and deleting them, and what follows when one is written.
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe_itens.sql.h"

#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/item/U_DigitacaoPedidoDetalheProduto.h"

using sql = U_DigitacaoPedidoDetalhe_itens_sql;

namespace {

// ColunasLojas counts from 1 up to and including this number, so the last column it names is
// CODIGO_CLIENTE_50. The statement fed by it needs a column for each of those numbers.
constexpr int Lojas = 50;

/// The 50 store columns, each after a comma, as written (`prefixo` "") or as read from another row ("D.").
QString ColunasLojas(const QString& prefixo)
{
    // With "D." the text begins ", D.CODIGO_CLIENTE_1, D.CODIGO_CLIENTE_2". Because it starts with
    // a comma, its placeholder has to stand after at least one other column in the statement.
    QString colunas;
    for (int loja = 1; loja <= Lojas; ++loja)
        colunas += ", " + prefixo + "CODIGO_CLIENTE_" + IntToStr(loja);
    return colunas;
}

} // namespace

// Connects statements and handlers to the line dataset. It has to run before the first opening,
// otherwise the index parameter, the display formats and the checks before a post would not take
// part. The handlers capture the form itself, so they must not outlive it.
void TF_DigitacaoPedidoDetalhe::LigaItens()
{
    Q_Item_Pedido.SetSQL(sql::Q_Item_Pedido);
    // A Post or Delete stays in the local cache until ApplyUpdates, which the handlers after a
    // post and after a delete call. CancelUpdates drops whatever is still waiting.
    Q_Item_Pedido.CachedUpdates = true;
    Q_Item_Pedido.UpdateObject = {sql::IncluiItem, sql::AlteraItem, sql::ExcluiItem};
    Q_Peso.SetSQL(sql::Q_Peso);
    Q_PPL_TABELA_PRECO.SetSQL(sql::Q_PPL_TABELA_PRECO);

    Q_Item_Pedido.BeforeOpen = [this](TDataSet&) { Q_Item_PedidoBeforeOpen(); };
    Q_Item_Pedido.AfterOpen = [this](TDataSet&) { Q_Item_PedidoAfterOpen(); };
    Q_Item_Pedido.BeforeInsert = [this](TDataSet&) { Q_Item_PedidoBeforeInsert(); };
    Q_Item_Pedido.AfterInsert = [this](TDataSet&) { Q_Item_PedidoAfterInsert(); };
    Q_Item_Pedido.AfterScroll = [this](TDataSet&) { Q_Item_PedidoAfterScroll(); };
    Q_Item_Pedido.BeforePost = [this](TDataSet&) { Q_Item_PedidoBeforePost(); };
    Q_Item_Pedido.AfterPost = [this](TDataSet&) { Q_Item_PedidoAfterPost(); };
    Q_Item_Pedido.BeforeDelete = [this](TDataSet&) { Q_Item_PedidoBeforeDelete(); };
    Q_Item_Pedido.AfterDelete = [this](TDataSet&) { Q_Item_PedidoAfterDelete(); };
    Q_Peso.AfterOpen = [this](TDataSet&) { Q_Peso["PESO_BRUTO"].DisplayFormat = "#,###,###,##0.000"; };

    B_Adiciona.OnClick = {this, &TF_DigitacaoPedidoDetalhe::B_AdicionaClick};
    B_Exclui.OnClick = {this, &TF_DigitacaoPedidoDetalhe::B_ExcluiClick};
}

// Starts from the constant text on each call, so repeated calls do not pile up replacements. With
// the parameter at 0 the placeholder stays in the statement, where SQL reads it as a comment. It
// has to follow LigaItens, which assigns all three statements and would overwrite the modified
// one.
void TF_DigitacaoPedidoDetalhe::DefineGravacaoItens()
{
    QString altera = sql::AlteraItem;
    if (Parametro("ALTERA_COMISSAO_ITEM_PEDIDO").AsInteger() != 0)
        altera.replace("/*COMISSAO*/", sql::ComComissao);
    Q_Item_Pedido.UpdateObject.ModifySQL = altera;
}

void TF_DigitacaoPedidoDetalhe::ReabreItens()
{
    Q_Item_Pedido.Reopen(DoPedido({"SEQUENCIAL_PEDIDO"}));
    Q_Peso.Reopen(DoPedido({"SEQUENCIAL_PEDIDO"}));
}

// Looks up the prices of one product under the header's conditions and leaves the result in
// Q_PPL_TABELA_PRECO, which callers read afterwards. Each call replaces the previous result. A
// null company falls back to the one current in Lista.
void TF_DigitacaoPedidoDetalhe::AbrePrecosProduto(const Variant& tabela, const Variant& produto, const Variant& linha,
                                                  double peso, double quantidadePrevista, const TDataSet* item,
                                                  const Variant& empresa)
{
    // Without an explicit dataset the line key and the campaign come from the current line of the
    // order, which is what the check before a post relies on.
    const TDataSet& linhaPedido = item ? *item : Q_Item_Pedido;
    Q_PPL_TABELA_PRECO.Reopen({
        {"SEQ_TABELA_PRECO", tabela},
        {"SEQ_PRODUTO", produto},
        {"CODIGO_EMPRESA", empresa.IsNull() ? Lista.Q_Empresa["CODIGO_EMPRESA"].Value() : empresa},
        {"CODIGO_CLIENTE", MainTable["CODIGO_CLIENTE"]},
        {"SEQ_CONDICAO_PAGAMENTO", MainTable["SEQUENCIAL_CONDICAO_PAGAMENTO"]},
        {"DATA", MainTable["DATA_EMISSAO"]},
        {"SEQUENCIAL_LINHA", linha},
        {"SEQUENCIAL_REGIAO_VENDA", MainTable["SEQUENCIAL_REGIAO_VENDA"]},
        {"CODIGO_REPRESENTANTE", MainTable["CODIGO_REPRESENTANTE"]},
        {"SEQ_ESPECIE_COBRANCA", MainTable["ID_ESPECIE_COBRANCA"]},
        {"ID_SECAO_COMERCIAL", MainTable["ID_SECAO_COMERCIAL"]},
        {"PESO", peso},
        {"QUANTIDADE_PREVISTA", quantidadePrevista},
        {"SEQUENCIAL_ITEM_PEDIDO", linhaPedido["SEQUENCIAL_ITEM_PEDIDO"]},
        {"ID_CAMPANHA_FIFO", linhaPedido["ID_CAMPANHA_FIFO"]},
    });
}

// ---- Opening

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeOpen()
{
    // The callers that reopen the lines pass the order's key alone, so the currency index is
    // supplied here. Without foreign currency the index is reset to 0.
    if (UsaMoedaEstrangeira())
        Q_Item_Pedido.Param("V_INDICE_DOLAR") = CodigoIndiceAtual;
    else
        CodigoIndiceAtual = 0;
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterOpen()
{
    TQuery& q = Q_Item_Pedido;
    q["DESCONTO"].DisplayFormat = "#,###,###,##0.00";
    for (const char* campo : {"VALOR_UNITARIO", "VALOR_UNITARIO_FATURAMENTO"})
        q[campo].DisplayFormat = "###,##0.0000";
    for (const char* campo : {"PRECO_CUSTO", "PESO_MINIMO_EXPEDICAO", "VALOR_TOTAL_FATURAMENTO"})
        q[campo].DisplayFormat = "###,##0.00";
    for (const char* campo : {"QUANTIDADE_FATURAMENTO", "QUANTIDADE_AUXILIAR", "QUANTIDADE_EXPEDIDO", "PESO_ITEM"})
        q[campo].DisplayFormat = "###,###0.000";
    // The decimal is optional: 12 is shown without one, while 12.5 keeps its digit.
    q["QUANTIDADE_ITEM"].DisplayFormat = "###,##0.#";

    // An order priced in the foreign currency has three decimals.
    const bool estrangeira =
        UsaMoedaEstrangeira() && LeConfiguracao("MOEDA_ESTRANGEIRA1").AsFloat() == CodigoIndiceAtual;
    q["VALOR_TOTAL"].DisplayFormat = estrangeira ? "###,###0.000" : "#,###,###,##0.00";
    q["VALOR_TOTAL_GERAL_PEDIDO"].DisplayFormat = estrangeira ? "###,##0.000" : "###,##0.00";

    // Works out how much of the planned quantity is still open. With 100 planned and 37.4 on the
    // lines, the total rounds to 37 and 63 remain; with 120 on the lines the result would be -20
    // and is held at 0. An order without lines keeps the whole planned quantity open.
    if (Lista.vExibirQtdeNegociadaMixProduto) {
        // A field can be assigned only in edit mode, so opening the lines under this option leaves
        // the header being edited.
        if (!MainTable->Editing())
            MainTable->Edit();
        const double restante = MainTable["QUANTIDADE_PREVISTA"].AsFloat() -
                                std::nearbyint(q.IsEmpty() ? 0 : q["TOTAL_QUANTIDADE_ITEM"].AsFloat());
        MainTable["RESTANTE_MIX_PRODUTO"] = std::max(restante, 0.0);
    }
    AtualizaPrecoMinimoItens();
}

// ---- A new line

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeInsert()
{
    // A refusal at this point comes before the row exists, so Q_Item_PedidoAfterInsert does not
    // run and no sequence number is drawn.
    if (MainTable["SITUACAO_SINTEGRA"].AsString() == "B")
        Refuse("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz", Msg::Error);
    // B_AdicionaClick tests the text of the edit box; this test reads the header's field as a
    // number and so also covers insertions that do not start from that button.
    if (Lista.vExibirQtdeNegociadaMixProduto && MainTable["QUANTIDADE_PREVISTA"].AsFloat() <= 0)
        Refuse("Operação não permitida, foi utilizado Tabela de Preço que possui Quantidade Negociada por Pedido (Mix "
               "de Produtos) e não foi informado a Quantidade Prevista!",
               Msg::Error);
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterInsert()
{
    TQuery& q = Q_Item_Pedido;
    // The key is drawn at insertion and not at the post, because the checks before the post
    // already look up rows by it. A line that is given up leaves a gap in the numbering.
    q["SEQUENCIAL_ITEM_PEDIDO"] = ProximoSequencial("talvo_ven.SQ_ITEM_PEDIDO");
    q["SEQUENCIAL_PEDIDO"] = MainTable["SEQUENCIAL_PEDIDO"];
    q["TIPO_UNIDADE_MEDIDA"] = "U";
    for (const char* campo : {"DESCONTO", "PRODUTO_ENCOMENDA", "PRECO_CUSTO", "DESATIVAR_CONTRATO"})
        q[campo] = 0;
    // The || binds tighter than the ?:, so either condition alone gives "B". Later steps depend on
    // this value: the shipped flag before the post, and the stock notice after it, which is
    // limited to "L".
    q["MODO_EMBARQUE"] = Lista.ProcessoSimplificadoExpedicaoManual || pnlNotaDevolucao.Visible() ? "B" : "L";
    q["PERMITE_CARREGAR_PRODUCAO_DIA"] = LeConfiguracao("CALCULO_FATURAMENTO").AsString() == "METODO_J" ? 1 : 0;
    Q_Credito_Cliente.Close();
    Q_Credito_Cliente.Open();
}

void TF_DigitacaoPedidoDetalhe::B_AdicionaClick()
{
    if (Lista.vExibirQtdeNegociadaMixProduto) {
        const QString prevista = edtQuantidadePrevista.Text().trimmed();
        if (prevista.isEmpty() || prevista == "0")
            Refuse("Por favor Informe a Quantidade Prevista, não pode ser 0", Msg::Information);
    }
    Visualiza_Descontos();

    // The button has no click handler while this object lives, so a second click cannot start
    // another line while the item form is open.
    Detached umaVez{B_Adiciona.OnClick};
    {
        // Runs when the inner block is left, by an exception too. The block closes before
        // TravaAgenteCliente is called, so that method judges the reopened lines and not the
        // cached state of the item form.
        Finally depois{[this] {
            Q_Peso.Reopen(DoPedido({"SEQUENCIAL_PEDIDO"}));
            F_DigitacaoPedidoDetalheProduto.Free();
            Q_Item_Pedido.Reopen(DoPedido({"SEQUENCIAL_PEDIDO"}));
        }};
        auto& item = F_DigitacaoPedidoDetalheProduto.Create(*this);
        if (B_Adiciona.Enabled()) {
            // A header with pending edits is saved first, so that the order is stored before a
            // line refers to it, and is then put back into edit mode for the running total.
            if (MainTable->Editing()) {
                modifica_item = false;
                Grava();
                MainTable->Edit();
            }
            // Clears changes left in the cache by an earlier attempt; the next ApplyUpdates would
            // otherwise send them along with the new line.
            Q_Item_Pedido.CancelUpdates();
            item.NovoRegistro(Q_Item_Pedido);
        }
    }
    TravaAgenteCliente();
}

// Keeps customer and representative fixed while the order has lines, because both are conditions
// of the price lookup the lines went through. It judges by the open dataset, so the lines must be
// reopened before it is called.
void TF_DigitacaoPedidoDetalhe::TravaAgenteCliente()
{
    const bool temItens = !Q_Item_Pedido.IsEmpty();
    for (TDBEdit* campo : {&DBEdit1, &DBEdit4}) {
        campo->SetEnabled(!temItens);
        campo->SetColor(temItens ? Color::Locked : Color::Window);
    }
    B_Cliente.SetEnabled(!temItens);
    // Without lines the representative button stays locked only when the filter is "E",
    // vRepresentanteDigitando is set and the type is neither "S" nor "G"; one failing condition is
    // enough to release it.
    if (temItens) {
        b_representante.SetEnabled(false);
        realiza_consulta = 0;
    } else
        b_representante.SetEnabled(vFiltro_digitacao_pedido != "E" || !vRepresentanteDigitando ||
                                   vTipoRepresentante == "S" || vTipoRepresentante == "G");
}

// ---- Deleting a line

namespace {
/// Whether the header holds a change besides the running total, which its statement does not write.
bool AlteradoAlemDoTotal(const TDataSet& cabecalho)
{
    // If only the total went from 500 to 450 the answer is false; if the issue date changed as
    // well it is true.
    return std::ranges::any_of(cabecalho.Fields(), [](const TField* campo) {
        return campo->FieldName() != "VALOR_TOTAL" && campo->Value() != campo->OldValue();
    });
}
} // namespace

void TF_DigitacaoPedidoDetalhe::B_ExcluiClick()
{
    if (Q_Item_Pedido.IsEmpty()) {
        realiza_consulta = 1;
        return;
    }
    realiza_consulta = 0;
    Detached umaVez{B_Exclui.OnClick};
    // Declared after umaVez and therefore run before it: the weight is read again and the item
    // form freed before the button gets its handler back.
    Finally depois{[this] {
        Q_Peso.Reopen(DoPedido({"SEQUENCIAL_PEDIDO"}));
        F_DigitacaoPedidoDetalheProduto.Free();
    }};
    auto& item = F_DigitacaoPedidoDetalheProduto.Create(*this);
    if (B_Exclui.Enabled()) {
        // Saving here normally leaves the total as the only header change when
        // Q_Item_PedidoBeforeDelete runs, so that handler does not have to save in the middle of
        // the deletion.
        if (MainTable->Editing()) {
            Grava();
            MainTable->Edit();
        }
        // A line that the database refuses to delete stays in the order, and in its running total.
        const Variant total = MainTable["VALOR_TOTAL"].Value();
        // The total is lowered before the database sees the deletion. With an order of 500 and a
        // line of 120 it already reads 380 when the refusal arrives, and the handler puts 500
        // back. Rethrowing lets the original error reach the user.
        try {
            item.ExcluiRegistro(Q_Item_Pedido, true);
        } catch (...) {
            if (MainTable->Editing())
                MainTable["VALOR_TOTAL"] = total;
            throw;
        }
        // The running total that the deletion lowered counts as saved, as the header's own changes were. Those went
        // through every check of the header before the deletion; the total alone is stored without them, since the
        // line is already gone and a lower total is no reason to ask or refuse anything.
        if (MainTable->Editing() && RegistroAlterado(*MainTable)) {
            // A header still being inserted does not count as a mere change of total, so it goes
            // through the full checks.
            const bool soTotal = !MainTable->Inserting() && !AlteradoAlemDoTotal(*MainTable);
            // The flag lives in Lista and outlasts this method. The Finally below raises it again
            // even when Grava throws; otherwise later saves would run unchecked.
            Lista.validarGravacaoPedido = !soTotal;
            Finally valida{[this] { Lista.validarGravacaoPedido = true; }};
            Grava();
            MainTable->Edit();
        }
        Q_Item_Pedido.Reopen(DoPedido({"SEQUENCIAL_PEDIDO"}));
    }
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeDelete()
{
    // The key is copied first, because both clean-up statements need it after the header may have
    // been saved.
    const Variant item = Q_Item_Pedido["SEQUENCIAL_ITEM_PEDIDO"];
    old_sequencial_produto = Q_Item_Pedido["SEQUENCIAL_PRODUTO"];
    // Remembers whether the header was already being edited. If the edit starts here, the total is
    // the only thing this method changes, and the save further down is skipped.
    const bool editando = MainTable->Editing();
    if (!editando)
        MainTable->Edit();
    // Currency arithmetic keeps the subtraction in fixed decimals, so repeated deletions do not
    // leave binary remainders in the total.
    MainTable["VALOR_TOTAL"] = MainTable["VALOR_TOTAL"].AsCurrency() - Q_Item_Pedido["VALOR_TOTAL"].AsCurrency();
    // The header is saved as the deletion begins, so that what is left to save here is mostly this running total,
    // which the header's statement does not write. Saving the header commits the deletion's transaction there and
    // then, and a line that the database then refuses to delete would lose its export links and stores all the same.
    if (editando && (MainTable->Inserting() || AlteradoAlemDoTotal(*MainTable))) {
        Grava();
        MainTable->Edit();
    }
    // These statements go straight to the database, whereas the line itself is removed later by
    // ApplyUpdates, so the rows that depend on it are gone first.
    ExecSQL(sql::ExcluiExportacaoItem, {{"SEQUENCIAL_ITEM_PEDIDO", item}});
    ExecSQL(sql::ExcluiDistribuicaoItem, {{"SEQUENCIAL_ITEM_PEDIDO", item}});
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterDelete()
{
    // Here the deletion reaches the database, so a refusal surfaces as an exception at this point
    // and travels up to B_ExcluiClick. The steps below run only for a line that is really gone.
    Q_Item_Pedido.ApplyUpdates();
    HabilitaCondicaoPagamento();
    vExecutouAtualizacaoLimiteCredCliente = false;
    AtualizaSituacaoCliente();
}

// ---- After a line is written

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterPost()
{
    TQuery& q = Q_Item_Pedido;
    // The line has to be sent before Q_Peso is reopened, because the weight is read from the
    // database and would otherwise miss this change.
    q.ApplyUpdates();
    Q_Peso.Reopen(DoPedido({"SEQUENCIAL_PEDIDO"}));
    vExecutouAtualizacaoLimiteCredCliente = false;
    HabilitaCondicaoPagamento();
    AtualizaSituacaoCliente();

    // This only informs: the line is already written when the stock is compared. Without the item
    // form there is no stock query to read, so the notice is skipped.
    if (Parametro("CORTE_AUTOMATICO_PEDIDO").AsInteger() == 1 && q["MODO_EMBARQUE"].AsString() == "L" &&
        F_DigitacaoPedidoDetalheProduto) {
        TQuery& estoque = F_DigitacaoPedidoDetalheProduto->Q_Estoque_venda;
        double disponivel = 0;
        if (estoque.Active() && !estoque.IsEmpty())
            disponivel =
                estoque[q["TIPO_UNIDADE_MEDIDA"].AsString() == "U" ? "DISPONIVEL_CAIXA" : "DISPONIVEL_PESO"].AsFloat();
        // A changed line gets its former quantity counted as available again. With 10 in stock and
        // a former 5, a new quantity of 12 stays below 15 and gives no notice.
        if (modifica_item)
            disponivel += q["QUANTIDADE"].OldValue().AsFloat();
        if (q["QUANTIDADE"].AsFloat() > disponivel)
            Inform("Estoque disponível insuficiente, a quantidade remanescente será incluída no corte de pedidos!");
    }

    if (MainTable["DISTRIBUICAO_REDE"].AsInteger() == 1)
        GravaDistribuicaoItem();
}

void TF_DigitacaoPedidoDetalhe::GravaDistribuicaoItem()
{
    // Both column lists come from the same loop and so match by position: CODIGO_CLIENTE_7 pairs
    // with D.CODIGO_CLIENTE_7.
    QString bloco = sql::DistribuicaoItem;
    bloco.replace("/*LOJAS*/", ColunasLojas(""));
    bloco.replace("/*DA_ORIGEM*/", ColunasLojas("D."));
    ExecSQL(bloco, {{"SEQUENCIAL_ITEM_PEDIDO", Q_Item_Pedido["SEQUENCIAL_ITEM_PEDIDO"]},
                    {"SEQUENCIAL_PEDIDO", Q_Item_Pedido["SEQUENCIAL_PEDIDO"]}});
}

// ---- The line buttons follow the current line

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterScroll()
{
    const bool comLotes = !Q_Item_Pedido.IsEmpty() && Q_Item_Pedido["EXPEDIDO"].AsInteger() > 0;
    const auto cortes = [this](bool livres) {
        btnListaCortesProdutos.SetEnabled(livres);
        btnCortarProdutoPedido.SetEnabled(livres);
    };
    const auto editavel = [this](bool livre) {
        HabilitaControles(Panel2, livre);
        cxGridItens.SetReadOnly(!livre);
    };

    // A closed order, or one that originates from another, is settled first and returns, so none
    // of the later rules can reopen its buttons.
    if (MainTable["FECHADO"].AsInteger() == 1 || !MainTable["SEQUENCIAL_PEDIDO_ORIGEM"].IsNull()) {
        B_Adiciona.SetEnabled(false);
        B_Exclui.SetEnabled(false);
        B_Altera.SetEnabled(true);
        cortes(false);
        cxGridItens.SetReadOnly(true);
        return;
    }
    // Under this method the buttons keep the state they already had.
    if (LeConfiguracao("CALCULO_FATURAMENTO").AsString() == "METODO_C")
        return;

    if (LeConfiguracao("FORMA_FATURAMENTO").AsString() == "R") {
        // An empty seal number is enough by itself. With a seal, all three remaining conditions
        // must hold: a shipping mode above 0, a situation other than "Faturado", and no
        // re-invoicing.
        const bool podeIncluir =
            MainTable["NUMERO_LACRE"].IsNull() ||
            (MainTable["MODO_EMBARQUE"].AsInteger() > 0 && MainTable["SITUACAO_PED"].AsString() != "Faturado" &&
             MainTable["PEDIDO_REFATURADO"].AsInteger() != 1);
        if (podeIncluir) {
            B_Adiciona.SetEnabled(true);
            // A line with shipped goods cannot be deleted, cut or edited in the grid, though new
            // lines may still be added and this one opened through B_Altera.
            if (comLotes) {
                B_Altera.SetEnabled(true);
                B_Exclui.SetEnabled(false);
                cxGridItens.SetReadOnly(true);
                cortes(false);
            } else
                editavel(true);
        } else {
            B_Altera.SetEnabled(true);
            cortes(true);
        }
    } else if (MainTable["CONDICAO_PEDIDO"].AsString() == "FATURADO" ||
               MainTable["PEDIDO_REFATURADO"].AsInteger() == 1) {
        B_Adiciona.SetEnabled(false);
        B_Exclui.SetEnabled(false);
        cortes(false);
        cxGridItens.SetReadOnly(true);
    } else if (comLotes) {
        B_Altera.SetEnabled(true);
        B_Exclui.SetEnabled(false);
        cortes(false);
    } else
        editavel(true);

    if (Lista.vExibirQtdeNegociadaMixProduto)
        btnCalcular.SetEnabled(!Q_Item_Pedido.IsEmpty());
}
