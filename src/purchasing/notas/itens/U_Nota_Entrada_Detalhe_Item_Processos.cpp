/*
 * Wires one cached query to a grid of process rows. The constructor attaches the statements and
 * events, FormShow opens the query for the item, company and type given, and the buttons append,
 * fill or delete rows on it. A post passes qryItemProcessoBeforePost and then Aplica, a delete
 * goes to Aplica alone, so the event order decides what reaches the database. Leaving through
 * B_SairClick posts a row still being edited, and valorTotalDosProcessos sums what the query then
 * holds.
 */
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Processos.h"

#include "platform/ui/Layout.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Processos.sql.h"

using sql = U_Nota_Entrada_Detalhe_Item_Processos_sql;

TF_Nota_Entrada_Detalhe_Item_Processos::TF_Nota_Entrada_Detalhe_Item_Processos(double pSequencialItemEntrada,
                                                                               const QString& pTipo,
                                                                               double pCodigoEmpresa)
    : TF_Single_Form5("Valores não retidos por Processos Administrativos/Judiciais"),
      FSequencialItemEntrada(pSequencialItemEntrada),
      FCodigoEmpresa(pCodigoEmpresa),
      FTipo(pTipo)
{
    TQuery& processos = qryItemProcesso;
    processos.SetSQL(sql::qryItemProcesso);
    processos.CachedUpdates = true;
    processos.UpdateObject = {sql::InsereProcesso, sql::AlteraProcesso, sql::ExcluiProcesso};
    // The digits are grouped 7.2.4.1.2.4, twenty in all: 12345678920248260100 shows as
    // 1234567.89.2024.8.26.0100.
    processos.AfterOpen = [this] {
        qryItemProcesso.Field("NUMERO_PROCESSO").EditMask = "9999999\\.99\\.9999\\.9\\.99\\.9999;0;_";
    };
    // The item and type stamped here are the ones FormShow filters by, so a new row belongs to the
    // set shown; the company serves only as a filter. The key is fetched at insertion, before the
    // user has chosen a process.
    processos.AfterInsert = [this] {
        qryItemProcesso["ID_ITEM_ENTRADA_PROCESSO"] = SelectValue(sql::SequencialProcesso);
        qryItemProcesso["SEQUENCIAL_ITEM_ENTRADA"] = FSequencialItemEntrada;
        qryItemProcesso["TIPO"] = FTipo;
    };
    processos.BeforePost = [this] { qryItemProcessoBeforePost(); };
    // Each change is written at once; the commit is the item editor's.
    processos.AfterPost = [this] { Aplica(); };
    processos.AfterDelete = [this] { Aplica(); };
    Arrange();
    grdProcessosItemEntrada["NUMERO_PROCESSO"].OnButtonClick = [this] {
        grdProcessosItemEntradaDBTableView1Column1PropertiesButtonClick();
    };
    b_add_obj_custo_empenho.OnClick = [this] { b_add_obj_custo_empenhoClick(); };
    b_exc_obj_custo_empenho.OnClick = [this] { b_exc_obj_custo_empenhoClick(); };
}

void TF_Nota_Entrada_Detalhe_Item_Processos::Arrange()
{
    SetSize(110, 18);
    grdProcessosItemEntrada.SetColumns({
        {"NUMERO_PROCESSO", "Processo", Col::Button},
        {"DESCRICAO_TIPO_PROCESSO", "Tipo"},
        {"CODIGO_SUSPENSAO", "Código Indicativo"},
        {"DESCRICAO_INDICATIVO_SUSPENSAO", "Indicativo de Suspensão", Col::Width{30}},
        {"DATA_DECISAO", "Data Decisão"},
        {"VALOR", "Valor Retido", "R$ ,0.00", Col::Editable, Col::Sum},
    });
    grdProcessosItemEntrada["VALOR"].SetBackground(Color::LightYellow);
    SetBody(Column{Row{b_add_obj_custo_empenho, b_exc_obj_custo_empenho, Stretch}, Grow{grdProcessosItemEntrada}});
}

void TF_Nota_Entrada_Detalhe_Item_Processos::FormShow()
{
    TF_Single_Form5::FormShow();
    qryItemProcesso.Reopen(
        {{"SEQUENCIAL_ITEM_ENTRADA", FSequencialItemEntrada}, {"CODIGO_EMPRESA", FCodigoEmpresa}, {"TIPO", FTipo}});
}

// CommitUpdates clears the applied changes from the cache so that the next call sends only newer
// ones; it does not end the transaction.
void TF_Nota_Entrada_Detalhe_Item_Processos::Aplica()
{
    qryItemProcesso.ApplyUpdates();
    qryItemProcesso.CommitUpdates();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::qryItemProcessoBeforePost()
{
    // Negated so that zero and negative amounts are both refused; a row with no process number
    // passes unchecked.
    if (!qryItemProcesso["NUMERO_PROCESSO"].IsNull() && !(qryItemProcesso["VALOR"].AsFloat() > 0))
        Refuse("O valor retido não foi informado", Msg::Error);
}

void TF_Nota_Entrada_Detalhe_Item_Processos::b_add_obj_custo_empenhoClick()
{
    // A row in edit is posted first, so its amount is checked and written before the new one
    // exists.
    if (qryItemProcesso.Editing())
        qryItemProcesso.Post();
    qryItemProcesso.Append();
    grdProcessosItemEntradaDBTableView1Column1PropertiesButtonClick();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::grdProcessosItemEntradaDBTableView1Column1PropertiesButtonClick()
{
    TQuery& linha = qryItemProcesso;
    const Variant suspensao = Pesquisar({.Sql = sql::Suspensoes, .ResultField = 1, .DefaultField = 2});
    if (suspensao.IsNull()) {
        // Cancel also drops unposted changes of a stored row, such as an amount just typed.
        if (linha.Editing())
            linha.Cancel();
        return;
    }
    // An appended row is already in edit; a stored row reached through its grid button may not be.
    if (!linha.Editing())
        linha.Edit();
    linha["ID_REINF_PROCESSO_SUSPENSAO"] = suspensao;
    // The descriptive columns are copied into the row so that the grid shows the new choice
    // without reopening the query.
    const auto escolhida = CriaQuery(sql::Suspensao, {{"ID_REINF_PROCESSO_SUSPENSAO", suspensao}});
    for (const char* campo : {"NUMERO_PROCESSO", "DESCRICAO_TIPO_PROCESSO", "CODIGO_SUSPENSAO",
                              "DESCRICAO_INDICATIVO_SUSPENSAO", "DATA_DECISAO"})
        linha[campo] = escolhida[campo].Value();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::b_exc_obj_custo_empenhoClick()
{
    if (qryItemProcesso.IsEmpty())
        return;
    qryItemProcesso.Delete();
    grdProcessosItemEntrada.SetFocus();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::B_SairClick()
{
    if (qryItemProcesso.Editing())
        qryItemProcesso.Post();
    TF_Single_Form5::B_SairClick();
}

double TF_Nota_Entrada_Detalhe_Item_Processos::valorTotalDosProcessos()
{
    double total = 0;
    for (TDataSet& linha : qryItemProcesso)
        total += linha["VALOR"].AsFloat();
    return total;
}
