/*
 * Lists trip expenses, lets the user filter and mark them, and charges the marked ones to the item
 * open in the item editor. Searching replaces the rows, while marking edits SELECIONADO row by row
 * under cached updates, and each post recomputes the total shown. Saving does not send that cache:
 * it walks the rows, inserts a line and links the expense for each marked one in a single
 * transaction, then drops the cached changes. The list query, its current row and the inherited
 * `Filtro` are shared by all these steps, so a method that moves through the rows must mind where
 * it leaves the cursor.
 */
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"

#include "platform/ui/Application.h"
#include "platform/ui/Layout.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.sql.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.h"

using sql = U_Nota_Entrada_Detalhe_Item_Despesa_Novo_sql;

TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::TF_Nota_Entrada_Detalhe_Item_Despesa_Novo()
    : TF_EntryGrid2("Distribuição Financiera de Despesa", sql::Q_ViagemDespesa)
{
    // Marks are posted into the cache and do not reach the database by themselves. The link
    // statement given below is the same one `btnGravarClick` runs directly.
    Q_ViagemDespesa.CachedUpdates = true;
    Q_ViagemDespesa.UpdateObject = {"", sql::VinculaDespesa, ""};
    Q_ViagemDespesa.AfterOpen = [this](TDataSet&) { Q_ViagemDespesa["DESPESA_VALOR"].DisplayFormat = "0.00"; };
    // Runs for marks set by hand and by the three buttons alike, so no marking code has to refresh
    // the total itself.
    Q_ViagemDespesa.AfterPost = [this](TDataSet&) { AtualizaTotal(); };
    Arrange();
    SetGrid(grdClientesDBBandedTableView1);
    btnGravar.OnClick = [this] { btnGravarClick(); };
    btnLocalizar.OnClick = [this] { btnLocalizarClick(); };
    // Leaving an empty box does not search; to drop a criterion the user has to press the search
    // button. A press that follows with the same text is stopped by the repeat test in
    // `btnLocalizarClick`.
    edPesquisa.OnExit = [this] {
        if (!edPesquisa.Text().isEmpty())
            btnLocalizarClick();
    };
    btnMarcarTodosImportar.OnClick = [this] { Marca(1); };
    btnDesmarcarTodosImportar.OnClick = [this] { Marca(0); };
    btnInverterTodosImportar.OnClick = [this] { Marca(-1); };
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::Arrange()
{
    SetSize(150, 24);
    for (TControl* botao : std::initializer_list<TControl*>{&B_Novo, &B_Altera, &B_Exclui, &B_Filtro, &B_Print})
        botao->SetVisible(false);
    AddButtons({btnGravar, btnLocalizar});
    TDBGrid& grade = grdClientesDBBandedTableView1;
    grade.SetColumns({
        Col::Band{""},
        {"SELECIONADO", "Selecionado", Col::Mark},
        {"ID_CTE_VIAGEM", "Viagem"},
        Col::Band{"Veículo"},
        {"ID_BEM", "Cód. Veiculo"},
        {"DESCRICAO_BEM", "Descrição Veiculo", Col::Width{22}},
        Col::Band{"Conta contábil"},
        {"CONTA_CONTABIL", "Conta"},
        {"DESCRICAO_CONTA", "Descrição Conta", Col::Width{14}},
        Col::Band{"Objeto de Custo"},
        {"CODIGO_OBJETO_CUSTO", "Cód. Obj. Custo"},
        {"DESCRICAO_OBJ_CUSTO", "Descrição Objeto Custo", Col::Width{14}},
        Col::Band{""},
        {"DESPESA_VALOR", "Valor Despesa", Col::Editable, Col::PostsAtOnce, Col::Sum,
         Col::FooterFormat{" ,0.00;- ,0.00"}},
    });
    grade.AllowInsert = false;
    ComboBox2.SetItems(OperadoresFiltro());
    SetBody(Column{
        Row{"&Campo", ComboCampo, "&Operador", ComboBox2, "Co&nteúdo", edPesquisa, Stretch},
        grade,
        Row{btnMarcarTodosImportar, btnDesmarcarTodosImportar, btnInverterTodosImportar, Stretch,
            "Total Selecionado:", lblTotal},
    });
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::FormShow()
{
    TF_EntryGrid2::FormShow();
    QStringList campos;
    // The combo offers the column captions, and the search later maps the chosen caption back to
    // its field. Captions therefore have to be unique: with two alike, the last column would win.
    for (const GridColumn* coluna : grdClientesDBBandedTableView1.Columns())
        campos << coluna->Caption();
    ComboCampo.SetItems(campos);
    // A position in column order, so reordering the columns in `Arrange` changes which field is
    // preselected.
    ComboCampo.SetItemIndex(2);
    ComboBox2.SetItemIndex(ComboBox2.IndexOf("Contendo"));
    lblTotal.SetCaption(FormatFloat(",0000000000.00", 0.0));
}

// Builds at most one criterion from the three search controls. With no text, or a caption that
// matches no column, the list is reloaded without a typed criterion.
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnLocalizarClick()
{
    QString campo;
    for (const GridColumn* coluna : grdClientesDBBandedTableView1.Columns())
        if (coluna->Caption() == ComboCampo.Text())
            campo = coluna->FieldName();
    const QString valor = edPesquisa.Text().trimmed();
    std::vector<TCriterio> extras;
    if (!valor.isEmpty() && !campo.isEmpty()) {
        // Whatever the operator, a number field is searched by a number.
        Q_ViagemDespesa.Open();
        // The query was opened just above because the type is read from its field.
        const FieldType tipo = Q_ViagemDespesa[campo].DataType();
        const bool numero = tipo == FieldType::Integer || tipo == FieldType::Float || tipo == FieldType::Currency;
        // The second try drops the dots, so that "1.234,56" passes as "1234,56" where the comma is
        // the decimal sign. The criterion keeps the text as typed. A refusal leaves here before
        // the filter is changed.
        if (numero && !TryStrToFloat(valor) && !TryStrToFloat(QString(valor).remove('.')))
            Raise("Valor Inválido!");
        extras = {{campo, ComboBox2.Text(), valor}};
    }
    // The same search again leaves the list as it stands, with its marks.
    const auto mesmo = [](const TCriterio& a, const TCriterio& b) {
        return a.Campo == b.Campo && a.Operador == b.Operador && a.Valor.toUpper() == b.Valor.toUpper();
    };
    // The first search always runs, since the query is not active yet. Later, "abc" after "ABC" on
    // the same field and operator counts as the same search and keeps the marks.
    if (Q_ViagemDespesa.Active() && std::ranges::equal(extras, Filtro.Extras, mesmo))
        return;
    WaitCursor espera;
    // The typed value is bound, never pasted into the statement.
    const std::vector<TCriterio> anteriores = std::exchange(Filtro.Extras, extras);
    try {
        AplicaFiltro(Q_ViagemDespesa, Filtro);
    } catch (...) {
        // Puts the earlier criteria back, since the repeat test compares against them: otherwise
        // trying a failed search again could be taken for one already shown.
        Filtro.Extras = anteriores;
        throw;
    }
    // Loading rows posts nothing, so `AfterPost` does not refresh the total here.
    AtualizaTotal();
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::Marca(int valor)
{
    grdClientesDBBandedTableView1.ForEachRow([&] {
        const int atual = int(Q_ViagemDespesa["SELECIONADO"].AsInteger());
        // Inverting is 1 − current: 1 becomes 0 and 0 becomes 1.
        const int novo = valor < 0 ? 1 - atual : valor;
        // Rows that already have the wanted mark are not posted, which also spares a recount of
        // the whole list for each of them.
        if (novo == atual)
            return;
        Q_ViagemDespesa.Edit();
        Q_ViagemDespesa["SELECIONADO"] = novo;
        Q_ViagemDespesa.Post();
    });
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::AtualizaTotal()
{
    TQuery& despesas = Q_ViagemDespesa;
    Currency total;
    // The walk moves the cursor of the same query the grid shows, and it also runs after each post
    // inside `Marca`. Going back to the bookmark keeps the user's row and lets that loop continue
    // from where it was.
    const TBookmark atual = despesas.Bookmark();
    for (despesas.First(); !despesas.Eof(); despesas.Next())
        if (despesas["SELECIONADO"].AsInteger() == 1)
            total += despesas["DESPESA_VALOR"].AsCurrency();
    despesas.GotoBookmark(atual);
    lblTotal.SetCaption(FormatFloat(",00000000.00", total));
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnGravarClick()
{
    TQuery& despesas = Q_ViagemDespesa;
    TQuery& item = F_Nota_Entrada_Detalhe_Item_Novo->MainTable;
    // Posts a row still being edited, so that the loop reads its mark and value as last entered.
    if (despesas.Editing())
        despesas.Post();
    // The dialog closes whatever the save did; an error is shown after the whole save was rolled back.
    Finally fecha{[this] { Close(); }};
    EmTransacao([&] {
        // With nothing marked the loop writes nothing, and the dialog still closes.
        for (despesas.First(); !despesas.Eof(); despesas.Next()) {
            if (despesas["SELECIONADO"].AsInteger() != 1)
                continue;
            // Drawn before the insert because both statements need it: the new line as its key,
            // the expense as its link.
            const qint64 linha = ProximoSequencial("talvo_mat.Sq_Objeto_Custo_Item_Entrada");
            // The note, material and warehouse come from the current row of the item editor, so
            // that row must be the item to be charged. The rest comes from the expense, with the
            // CODIGO_EMPENHO looked up by its account.
            ExecSQL(sql::InsereLinha,
                    {{"ID_OBJETO_CUSTO_ITEM_ENTRADA", linha},
                     {"SEQUENCIAL_NOTA_ENTRADA", item["SEQUENCIAL_NOTA_ENTRADA"].Value()},
                     {"CODIGO_MATERIAL", item["CODIGO_MATERIAL"].Value()},
                     {"CODIGO_ALMOXARIFADO", item["CODIGO_ALMOXARIFADO"].Value()},
                     {"CODIGO_OBJETO_CUSTO", despesas["CODIGO_OBJETO_CUSTO"].Value()},
                     {"CODIGO_EMPENHO", BuscaCampo("TALVO_GER.EMPENHO", "CODIGO_EMPENHO", "CODIGO_CONTA_CONTABIL",
                                                   despesas["CODIGO_CONTA_CONTABIL"].Value())},
                     {"VALOR", despesas["DESPESA_VALOR"].Value()},
                     {"ID_BEM", despesas["ID_BEM"].Value()},
                     {"QUANTIDADE_COMBUSTIVEL", despesas["QUANTIDADE"].Value()}});
            // Another user may have charged the expense since the list was read: then nothing is charged.
            if (ExecSQL(sql::VinculaDespesa,
                        {{"ID_OBJETO_CUSTO_ITEM_ENTRADA", linha},
                         {"OLD_ID_CTE_VIAGEM_DESPESA", despesas["ID_CTE_VIAGEM_DESPESA"].Value()}}) != 1)
                throw Exception("A despesa " + despesas["ID_CTE_VIAGEM_DESPESA"].AsString() + " da viagem " +
                                despesas["ID_CTE_VIAGEM"].AsString() +
                                " já foi distribuída por outro usuário. Nenhuma despesa foi distribuída.");
        }
    });
    // Reached only when the transaction went through. The marks have served their purpose, and
    // dropping them keeps the cached updates from running the link statement again.
    despesas.CancelUpdates();
}
