/*
 * Runs the financial distribution tab of the item editor: it loads the item's lines and balance,
 * opens the line dialog, and checks a line before it is posted. The lines hang on the note,
 * material and warehouse of the editor's current item, so the handlers that make or change lines
 * store the item first. New lines take their default value from the balance query, which therefore
 * has to be opened before an insert. The checks before posting read the state of the shared line
 * dialog as well as the row. After lines come or go, the material lock is worked out again.
 */
#include "purchasing/notas/itens/DistribuicaoItem.h"

#include "platform/ui/Layout.h"
#include "purchasing/notas/detalhe/LinhaDistribuicao.h"
#include "purchasing/notas/itens/DistribuicaoItem.sql.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

using sql = DistribuicaoItem_sql;

TDistribuicaoItem::TDistribuicaoItem(TF_Nota_Entrada_Detalhe_Item_Novo& editor)
    : TabSheet2{&editor, "Distribuição Financeira"},
      Q_Objeto_Custo_Empenho{&editor, sql::Q_Objeto_Custo_Empenho},
      Q_Viagem_Despesa{&editor, sql::Q_Viagem_Despesa},
      Q_Total_Custo{&editor, sql::Q_Total_Custo},
      Q_VerificaOrdemServicoIndustrial{&editor, sql::Q_VerificaOrdemServicoIndustrial},
      Panel5{&editor, {.visible = false}},
      Edit2{&editor, {.chars = 8}},
      SpeedButton1{&editor, Icon::Search, {.hint = "Pesquisar (F3)"}},
      Label29{&editor, "", {.stretch = true}},
      SpeedButton2{&editor, Icon::Ok, {.hint = "Aplicar a Tabela de Rateio", .shortcut = "F9"}},
      b_add_obj_custo_empenho{&editor, "Adiciona", Icon::Add},
      b_modify_obj_custo_empenho{&editor, "Modifica", Icon::Edit},
      b_exc_obj_custo_empenho{&editor, "Exclui   ", Icon::Remove},
      btnDespesa{&editor, "Despesa", Icon::Add, {.hint = "Incluir despesas de viagem"}},
      cxGridDistribuicaoDBTableView1{&editor, Q_Objeto_Custo_Empenho, {.lines = 4}},
      Adiciona1{&editor, "&Adiciona", "Ins"},
      Modifica1{&editor, "&Modifica", "Alt+Enter"},
      Exclui1{&editor, "&Exclui", "Ctrl+Del"},
      Despesa1{&editor, "Despesa"},
      PopupDistribuicao{&editor, {&Adiciona1, &Modifica1, &Exclui1, &Despesa1}},
      editor(editor)
{
    TQuery& linhas = Q_Objeto_Custo_Empenho;
    // Changes to a line are held by the dataset and written through the three statements below, so
    // a column added to the select reaches the table only if the insert and update statements
    // carry it too.
    linhas.CachedUpdates = true;
    linhas.UpdateObject = {sql::InsereObjetoCustoEmpenho, sql::AlteraObjetoCustoEmpenho, sql::ExcluiObjetoCustoEmpenho};
    linhas.AfterOpen = [this](TDataSet&) {
        TQuery& l = Q_Objeto_Custo_Empenho;
        l["VALOR"].DisplayFormat = ",0.00";
        l["QUANTIDADE_COMBUSTIVEL"].DisplayFormat = "##,###,##0.00";
        l["KM_ATUAL"].DisplayFormat = "##,###,##0";
        l["QUANTIDADE_OS_MANUTENCAO"].DisplayFormat = "###,###,##0.00";
    };
    linhas.AfterInsert = [this](TDataSet&) { Q_Objeto_Custo_EmpenhoAfterInsert(); };
    linhas.BeforePost = [this](TDataSet&) { Q_Objeto_Custo_EmpenhoBeforePost(); };
    linhas.BeforeDelete = [this](TDataSet&) { Q_Objeto_Custo_EmpenhoBeforeDelete(); };
    Q_Total_Custo.AfterOpen = [this](TDataSet&) {
        Q_Total_Custo["VALOR_DISTRIBUIDO"].DisplayFormat = ",0.00";
        Q_Total_Custo["A_DISTRIBUIR"].DisplayFormat = ",0.00";
    };

    TDBGrid& grade = cxGridDistribuicaoDBTableView1;
    grade.SetColumns({
        {"CODIGO_OBJETO_CUSTO", "Objeto Custo"},
        {"DESCRICAO_OBJETO_CUSTO", "Descrição", Col::Width{20}},
        {"CODIGO_EMPENHO", "Empenho"},
        {"DESCRICAO_EMPENHO", "Descrição", Col::Width{20}},
        {"CODIGO_BEM", "Bem"},
        {"VALOR", "Valor", ",0.00", Col::Sum},
        {"QUANTIDADE_COMBUSTIVEL", "Qtde. Comb"},
        {"KM_ATUAL", "Km Atual"},
        {"NUM_OS_SERVICO", "OS"},
        {"QUANTIDADE_OS_MANUTENCAO", "Qtde. OS"},
    });
    grade.SetPopupMenu(&PopupDistribuicao);
    grade.OnDblClick = [this] { b_modify_obj_custo_empenhoClick(); };
    b_add_obj_custo_empenho.OnClick = [this] { b_add_obj_custo_empenhoClick(); };
    b_modify_obj_custo_empenho.OnClick = [this] { b_modify_obj_custo_empenhoClick(); };
    b_exc_obj_custo_empenho.OnClick = [this] { b_exc_obj_custo_empenhoClick(); };
    btnDespesa.OnClick = [this] { btnDespesaClick(); };
    Adiciona1.StandFor(b_add_obj_custo_empenho);
    Modifica1.StandFor(b_modify_obj_custo_empenho);
    Exclui1.StandFor(b_exc_obj_custo_empenho);
    Despesa1.StandFor(btnDespesa);
    LigaPesquisa(Edit2, SpeedButton1, [this] { return SpeedButton1Click(); });
    Edit2.OnExit = [this] { Edit2Exit(); };
    SpeedButton2.OnClick = [this] { SpeedButton2Click(); };
    // The columns depend on the note and on the item's material, which can change while another
    // tab is in front, so they are worked out again when this one shows.
    TabSheet2.OnShow = [this] { ConfiguraColunas(); };
}

Layout TDistribuicaoItem::Arranjo()
{
    return Column{
        Row{b_add_obj_custo_empenho, b_modify_obj_custo_empenho, b_exc_obj_custo_empenho, btnDespesa,
            Panel{Panel5, Row{"Tabela", Edit2, SpeedButton1, Label29, SpeedButton2}}, Stretch},
        cxGridDistribuicaoDBTableView1,
    };
}

// The lines are found by note, material and warehouse, not by an id of the item. If one of the
// three changed on the item alone, its lines would no longer be found, which is why TravaMaterial
// holds the material while there are lines.
void TDistribuicaoItem::AbreLinhas()
{
    TQuery& item = editor.MainTable;
    Q_Objeto_Custo_Empenho.Close();
    Q_Objeto_Custo_Empenho.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", item["SEQUENCIAL_NOTA_ENTRADA"].Value()},
                                   {"CODIGO_MATERIAL", item["CODIGO_MATERIAL"].Value()},
                                   {"CODIGO_ALMOXARIFADO", item["CODIGO_ALMOXARIFADO"].Value()}});
}

// The discount comes from the item's row in the editor and goes in as a parameter. The result is a
// snapshot: whoever needs the balance after a change to the item or its lines has to call this
// again.
void TDistribuicaoItem::AbreTotal()
{
    TQuery& item = editor.MainTable;
    Q_Total_Custo.Close();
    Q_Total_Custo.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", item["SEQUENCIAL_NOTA_ENTRADA"].Value()},
                          {"CODIGO_MATERIAL", item["CODIGO_MATERIAL"].Value()},
                          {"VALOR_DESCONTO_ITEM", item["VALOR_DESCONTO_ITEM"].Value()}});
}

// With the unified chart of accounts, the apportionment table panel shows and the commitment
// column is headed as a ledger account, though the field behind it stays CODIGO_EMPENHO. The lines
// open before TravaMaterial, which looks at whether there are any.
void TDistribuicaoItem::Abre()
{
    const bool unificado = editor.Sessao.plano_contas_unificado == 1;
    Panel5.SetVisible(unificado);
    cxGridDistribuicaoDBTableView1["CODIGO_EMPENHO"].SetCaption(unificado ? "Conta Contábil" : "Empenho");
    AbreLinhas();
    AbreTotal();
    ConfiguraColunas();
    TravaMaterial();
}

void TDistribuicaoItem::ConfiguraColunas()
{
    TDBGrid& grade = cxGridDistribuicaoDBTableView1;
    const bool equipamento =
        SelectValue(sql::InformarEquipamento, {{"SEQUENCIAL_NOTA_ENTRADA", editor.Nota["SEQUENCIAL_NOTA_ENTRADA"]}})
            .AsInteger() == 1;
    // Fuel columns need both the note's equipment setting and a material of the fuel family. The
    // setting is tested first, so the family is not asked for when the setting is off.
    const bool combustivel = equipamento && editor.MaterialFamiliaCombustivel();
    grade["QUANTIDADE_COMBUSTIVEL"].SetVisible(combustivel);
    grade["KM_ATUAL"].SetVisible(combustivel);
    const bool ordens = editor.Nota["EXIGE_OS_MNT_APLICACAO_DIRETA"].AsInteger() == 1;
    grade["NUM_OS_SERVICO"].SetVisible(ordens);
    grade["QUANTIDADE_OS_MANUTENCAO"].SetVisible(ordens);
}

void TDistribuicaoItem::VerificaOrdemServicoIndustrial(const Variant& ordem)
{
    Q_VerificaOrdemServicoIndustrial.Reopen(
        {{"SEQUENCIAL_NOTA_ENTRADA", editor.MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value()}, {"ORDEM", ordem}});
}

// Passes when there is nothing to compare: no material on the item, no reception found, or a
// reception of another material. Otherwise the two warehouses must match. The message is shown
// here, but stopping the operation is left to the caller, which aborts on false.
bool TDistribuicaoItem::ValidaNotaAlmoxarifado()
{
    TQuery& item = editor.MainTable;
    if (item["CODIGO_MATERIAL"].IsNull())
        return true;
    const auto recepcao =
        CriaQuery(sql::Q_ValidaNotaAlmoxarifado, {{"SEQUENCIAL_NOTA_ENTRADA", item["SEQUENCIAL_NOTA_ENTRADA"].Value()},
                                                  {"ENTIDADE", editor.Nota["CODIGO_FORNECEDOR"].Value()},
                                                  {"CODIGO_MATERIAL", item["CODIGO_MATERIAL"].Value()}});
    if (recepcao.IsEmpty() ||
        item["CODIGO_ALMOXARIFADO"].AsInteger() == recepcao["ALMOXARIFADO_RECEPCAO"].AsInteger() ||
        item["CODIGO_MATERIAL"].AsInteger() != recepcao["CODIGO_MATERIAL"].AsInteger())
        return true;
    // The seven texts go into one arg call, which replaces the markers in a single pass. With
    // chained calls, a warehouse name holding something like %3 would be taken for a marker.
    MessageDlg(
        QString("O Almoxarifado: %1 - %2 está Divergente do Almoxarifado %3 - %4 Informado nos Itens da Nota: %5 "
                "Série: %6 Emitida Dia: %7 Por Favor, Verifique o Almoxarifado!")
            .arg(editor.DBEdit11.Text(), editor.txtAlmoxarifado.Text(), recepcao["ALMOXARIFADO_RECEPCAO"].AsString(),
                 recepcao["NOME_ALMOXARIFADO"].AsString(), recepcao["NOTA_ENTRADA"].AsString(),
                 recepcao["SERIE"].AsString(), recepcao["DATA_EMISSAO"].DisplayText()),
        Msg::Error);
    return false;
}

// The material is free when the item has no lines and the editor does not fix it. A lines query
// that is not open counts as having no lines, so call this after AbreLinhas, and again after lines
// are added or removed.
void TDistribuicaoItem::TravaMaterial()
{
    const bool livre = (!Q_Objeto_Custo_Empenho.Active() || Q_Objeto_Custo_Empenho.IsEmpty()) && !editor.MaterialFixo();
    editor.DBEdit1.SetEnabled(livre);
    // A material that the item holds read-only takes no choice of the search, so its button stays off.
    editor.b_fornecedor.SetEnabled(livre && !editor.MainTable["CODIGO_MATERIAL"].ReadOnly);
}

void TDistribuicaoItem::GravaItem()
{
    editor.Sessao.saveItemUnchecked();
}

void TDistribuicaoItem::b_add_obj_custo_empenhoClick()
{
    if (!b_add_obj_custo_empenho.Enabled())
        return;
    // The order matters: the warehouse check comes before anything is stored, the item is stored
    // before the balance is read, and the balance is read before the dialog inserts a line that
    // takes its value from it.
    TQuery& item = editor.MainTable;
    // 1
    if (item["CODIGO_ALMOXARIFADO"].AsInteger() > 0 &&
        editor.Detalhe
            .ValidaAlmoxarifado(item["CODIGO_MATERIAL"].AsFloat(), item["CODIGO_EMPRESA"].AsFloat(),
                                item["CODIGO_ALMOXARIFADO"].AsFloat())
            .isEmpty()) {
        if (editor.DBEdit1.CanFocus())
            editor.DBEdit1.SetFocus();
        // A field can be written only while the row is in edit, so the item is put there before
        // its direct application mark is taken off. Abort then ends the operation with the item
        // still in edit.
        if (!item.Editing())
            item.Edit();
        item["APLICACAO_DIRETA"] = 0;
        Abort();
    }
    // 2-3
    GravaItem();
    // Reopened after the save, so the balance is that of the stored item. A balance of 0 with 100
    // already distributed is refused; a balance of 0 with nothing distributed goes on, so an item
    // without value can still get a line.
    AbreTotal();
    if (Q_Total_Custo["A_DISTRIBUIR"].AsCurrency() == 0 && Q_Total_Custo["VALOR_DISTRIBUIDO"].AsCurrency() > 0)
        Refuse("Não há mais Saldo a ser Distribuído!!!");
    // 4
    if (!ValidaNotaAlmoxarifado())
        Abort();
    // 5-6
    if (!Q_Objeto_Custo_Empenho.Active())
        AbreLinhas();
    // The dialog inserts into this query, which runs the after-insert handler for the keys and
    // default value, and the before-post checks when the line is saved.
    F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo->NovoRegistro(Q_Objeto_Custo_Empenho);
    TravaMaterial();
}

void TDistribuicaoItem::Q_Objeto_Custo_EmpenhoAfterInsert()
{
    TQuery& linha = Q_Objeto_Custo_Empenho;
    TQuery& item = editor.MainTable;
    // The id is taken at insertion, not at posting, because the balance check before the post uses
    // it to leave this line out of the sum of the others.
    linha["ID_OBJETO_CUSTO_ITEM_ENTRADA"] = ProximoSequencial("talvo_mat.sq_objeto_custo_item_entrada");
    // A new line proposes the whole remaining balance: with 40 of 100 left, it starts at 40.
    // Without an open balance it starts at 0.
    linha["VALOR"] =
        Q_Total_Custo.Active() && !Q_Total_Custo.IsEmpty() ? Q_Total_Custo["A_DISTRIBUIR"].Value() : Variant(0);
    linha["CODIGO_MATERIAL"] = item["CODIGO_MATERIAL"].Value();
    linha["CODIGO_ALMOXARIFADO"] = item["CODIGO_ALMOXARIFADO"].Value();
    linha["SEQUENCIAL_NOTA_ENTRADA"] = item["SEQUENCIAL_NOTA_ENTRADA"].Value();
}

// A refusal here stops the post, so the row stays unsaved in the dialog. Steps 2 to 5 apply
// according to what the dialog shows for this line, so the dialog must be set up for the same row.
// The account step may also change the row, by clearing its cost object.
void TDistribuicaoItem::Q_Objeto_Custo_EmpenhoBeforePost()
{
    TQuery& linha = Q_Objeto_Custo_Empenho;
    TQuery& item = editor.MainTable;
    TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo& dialogo =
        *F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;

    // 1: each line stays within what the item's value leaves
    const Currency outras =
        SelectValue(sql::DistribuidoOutrasLinhas,
                    {{"SEQUENCIAL_NOTA_ENTRADA", item["SEQUENCIAL_NOTA_ENTRADA"].Value()},
                     {"CODIGO_MATERIAL", item["CODIGO_MATERIAL"].Value()},
                     {"CODIGO_ALMOXARIFADO", item["CODIGO_ALMOXARIFADO"].Value()},
                     {"ID_OBJETO_CUSTO_ITEM_ENTRADA", linha["ID_OBJETO_CUSTO_ITEM_ENTRADA"].Value()}})
            .AsCurrency();
    // Both are compared in cents, ties to the even cent.
    const Currency disponivel =
        RoundHalfEven(item["VALOR_MERCADORIA"].AsCurrency() + item["DESPESAS_ACESSORIAS"].AsCurrency() +
                          item["VALOR_IPI"].AsCurrency() + item["VALOR_FRETE"].AsCurrency() - outras +
                          item["VALOR_ICMS_ST"].AsCurrency(),
                      2);
    // With goods 100, accessory expenses 5, IPI 10 and other lines of 60, 55.00 is available:
    // 55.00 passes and 55.01 is refused. A value of 55.005 also passes, since the tie goes to
    // 55.00. The line's own stored value is not in the 60, so editing it does not count it twice.
    if (RoundHalfEven(linha["VALOR"].AsCurrency(), 2) > disponivel)
        Refuse("Valor maior que saldo a ser Distribuído!!!");

    // 2
    if (dialogo.MostraBem()) {
        // The id is looked up again from the code at every post while the asset field is in use,
        // and an empty code empties it. An id left from an earlier code therefore cannot be
        // stored.
        linha["ID_BEM"] = linha["CODIGO_BEM"].IsNull()
                              ? Variant()
                              : BuscaCampo("TALVO_FIS.BEM", "ID_BEM", "CODIGO_BEM", linha["CODIGO_BEM"].Value());
        if (linha["ID_BEM"].IsNull())
            Refuse("É obrigatório a escolha um patrimônio.!", dialogo.DBEdit4);
        if (!BuscaCampo("TALVO_FIS.BEM", "DATA_BAIXA", "ID_BEM", linha["ID_BEM"].Value()).IsNull())
            Refuse("OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique.", Msg::Error);
        // The asset typed on the line may be active while the cost object is tied to another that
        // was written off, so the object is checked on its own.
        if (!linha["CODIGO_OBJETO_CUSTO"].IsNull()) {
            const auto bens =
                CriaQuery(sql::BemBaixadoDoObjeto, {{"CODIGO_OBJETO_CUSTO", linha["CODIGO_OBJETO_CUSTO"]}});
            if (!bens.IsEmpty() && !bens["DATA_BAIXA"].IsNull())
                Refuse(
                    "OPERAÇÃO NÃO PERMITIDA! O Objeto de Custo informado está vinculado a um Bem que já foi baixado. "
                    "Por favor verifique.",
                    Msg::Error);
        }
    }

    // 3
    if (dialogo.plano_contas_unificado == 1) {
        // This has to run before the questions to Conta below, which concern the account of this
        // line. The account is read from CODIGO_EMPENHO, whatever caption the column carries.
        dialogo.verifica_conta_contabil(linha["CODIGO_EMPENHO"].Value());
        TContaDistribuicao& conta = dialogo.Conta;
        if (conta.PossuiObjetoCusto() >= 1)
            conta.ExigeObjetoDaConta(linha["CODIGO_OBJETO_CUSTO"].Value());
        // An account without a cost centre keeps no cost object: what the user chose is cleared
        // without a message. It comes after the demand for an object, which needs the value still
        // in place.
        if (conta.PossuiCentroCusto() == 0)
            linha["CODIGO_OBJETO_CUSTO"].Clear();
        ExigeContaFinanceira({.nota = item["SEQUENCIAL_NOTA_ENTRADA"].Value(),
                              .referenciada = editor.Detalhe.Referenciada(),
                              .material = item["CODIGO_MATERIAL"].Value(),
                              .mesmoGrupo = true},
                             linha["CODIGO_EMPENHO"].Value(), dialogo.DBEdit2);
    }

    // 4
    if (dialogo.MostraFrotas() && (linha["QUANTIDADE_COMBUSTIVEL"].AsFloat() <= 0 || linha["KM_ATUAL"].AsFloat() < 1))
        Refuse("O Material pertence a um Grupo da Família combustível. \rOs campos Quantidade e KM Atual são "
               "obrigatórios!");

    // 5
    if (dialogo.MostraManutencao() && editor.Nota["SITUACAO"].AsString() != "F") {
        // A blank number and a 0 are refused alike. The field checked is
        // NUM_OS_MANUTENCAO_INDUSTRIAL, not the NUM_OS_SERVICO that the grid shows.
        if (linha["NUM_OS_MANUTENCAO_INDUSTRIAL"].AsFloat() == 0)
            Refuse("Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do "
                   "item!");
        if (linha["QUANTIDADE_OS_MANUTENCAO"].AsFloat() == 0)
            Refuse("Atenção! A categoria exige que seja informada a quantidade executada da ordem de serviço na "
                   "distribuição financeira do item!");
        // The order must be one of those the delivered purchase orders were bought for, when they name any.
        VerificaOrdemServicoIndustrial(0);
        // Kept in a variable because the next call reopens the same query for one order. If the
        // purchase orders name orders 10 and 12, a line with 15 is refused; if they name none, 15
        // is accepted.
        const bool comOrdens = !Q_VerificaOrdemServicoIndustrial.IsEmpty();
        VerificaOrdemServicoIndustrial(linha["NUM_OS_MANUTENCAO_INDUSTRIAL"].Value());
        if (comOrdens && Q_VerificaOrdemServicoIndustrial.IsEmpty())
            Refuse("Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do "
                   "item que esteja relacionado com as Orden(s) de Compra(s) informado(s) na Nota de Entrada!");
    }
}

// This runs before the delete because the expense is found through the id of the line, which is
// still the current row here.
void TDistribuicaoItem::Q_Objeto_Custo_EmpenhoBeforeDelete()
{
    // The expense that the line charged may be charged again.
    Q_Viagem_Despesa.Reopen(
        {{"ID_OBJETO_CUSTO_ITEM_ENTRADA", Q_Objeto_Custo_Empenho["ID_OBJETO_CUSTO_ITEM_ENTRADA"].Value()}});
    if (!Q_Viagem_Despesa.IsEmpty())
        ExecSQL(sql::LiberaDespesa, {{"ID_CTE_VIAGEM_DESPESA", Q_Viagem_Despesa["ID_CTE_VIAGEM_DESPESA"].Value()}});
}

void TDistribuicaoItem::b_modify_obj_custo_empenhoClick()
{
    if (!b_modify_obj_custo_empenho.Enabled() || !Q_Objeto_Custo_Empenho.Active() || Q_Objeto_Custo_Empenho.IsEmpty())
        return;
    GravaItem();
    // The button is tested again, in case storing the item turned it off.
    if (b_modify_obj_custo_empenho.Enabled())
        F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo->AlteraRegistro(Q_Objeto_Custo_Empenho);
}

void TDistribuicaoItem::b_exc_obj_custo_empenhoClick()
{
    if (!b_exc_obj_custo_empenho.Enabled() || !Q_Objeto_Custo_Empenho.Active() || Q_Objeto_Custo_Empenho.IsEmpty())
        return;
    // Deleting needs no save of the item first, since the line already refers to a stored one.
    // Once the last line is gone, TravaMaterial can free the material again.
    F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo->ExcluiRegistro(Q_Objeto_Custo_Empenho);
    TravaMaterial();
}

void TDistribuicaoItem::btnDespesaClick()
{
    // The expenses become lines of this item, so it must be stored before the dialog opens. The
    // inner block ends the dialog's life before the lines are read again.
    GravaItem();
    {
        const auto despesas = F_Nota_Entrada_Detalhe_Item_Despesa_Novo.Scoped();
        despesas->MainTable.SetParams({{"CODIGO_EMPRESA", editor.Nota["CODIGO_EMPRESA"].Value()},
                                       {"CODIGO_FORNECEDOR", editor.Nota["CODIGO_FORNECEDOR"].Value()}});
        despesas->ShowModal();
    }
    // The dialog works outside this query, so lines and balance are reloaded however it was
    // closed.
    AbreLinhas();
    AbreTotal();
    TravaMaterial();
}

Variant TDistribuicaoItem::SpeedButton1Click()
{
    // Focus goes to the code field first, so that leaving it after the choice runs Edit2Exit and
    // shows the table's description.
    Edit2.SetFocus();
    return Pesquisar({.Sql = sql::TabelasRateio});
}

void TDistribuicaoItem::Edit2Exit()
{
    const QString texto = Edit2.Text().trimmed();
    if (texto.isEmpty())
        return;
    // Text that is not a whole number blanks the description here without a message; the refusal
    // waits for SpeedButton2Click.
    const std::optional<qint64> tabela = TryStrToInt(texto);
    Label29.SetCaption(tabela
                           ? BuscaCampo("TALVO_GER.TABELA_RATEIO", "DESCRICAO", "ID_TABELA_RATEIO", *tabela).AsString()
                           : QString());
}

void TDistribuicaoItem::SpeedButton2Click()
{
    GravaItem();
    const QString texto = Edit2.Text().trimmed();
    if (texto.isEmpty())
        return;
    const std::optional<qint64> tabela = TryStrToInt(texto);
    if (!tabela)
        Refuse("'" + texto + "' não é um número inteiro válido.", Edit2, Msg::Error);
    if (!Confirm("Deseja incluir a Distribuição Financeira com base na Tabela " + Label29.Caption() + "?"))
        return;
    TQuery& item = editor.MainTable;
    // The lines are made in the database from the stored item, hence the save at the top. They do
    // not pass through this query, so neither the after-insert defaults nor the before-post checks
    // run for them, and AbreLinhas has to fetch them.
    ExecSQL(sql::IncluiTabelaRateio, {{"P_ID_TABELA_RATEIO", *tabela},
                                      {"P_CODIGO_ALMOXARIFADO", item["CODIGO_ALMOXARIFADO"].Value()},
                                      {"P_CODIGO_MATERIAL", item["CODIGO_MATERIAL"].Value()},
                                      {"P_SEQUENCIAL_NOTA_ENTRADA", item["SEQUENCIAL_NOTA_ENTRADA"].Value()}});
    AbreLinhas();
    TravaMaterial();
}
