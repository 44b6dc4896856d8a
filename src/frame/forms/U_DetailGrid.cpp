#include "frame/forms/U_DetailGrid.h"

#include "platform/ui/FieldControl.h"
#include "platform/ui/Grid.h"

void TMainTable::operator=(TQuery& value)
{
    query = &value;
    form.SetDataSet(&value);
}

TQuery& TMainTable::operator*() const
{
    if (!query)
        Raise("A tela " + form.FormName() + " não tem um registro para editar.");
    return *query;
}

TF_DetailGrid::TF_DetailGrid(const QString& caption) : TF_Single_Form(caption)
{
    AddButtons({B_Novo, B_Grava});
    AddMenuItems({&Novo1, &Grava1});
    // The buttons take no focus: what is being typed goes into the row before any check of the save reads it.
    B_Novo.OnClick = [this] {
        CommitActiveControl();
        B_NovoClick();
    };
    B_Grava.OnClick = [this] {
        CommitActiveControl();
        B_GravaClick();
    };
}

void TF_DetailGrid::NovoRegistro(TQuery& query)
{
    Abre(query, &TRestricoes::NO_Insert, &TF_DetailGrid::Novo);
}

void TF_DetailGrid::AlteraRegistro(TQuery& query)
{
    Abre(query, &TRestricoes::NO_Update, &TF_DetailGrid::Altera);
}

void TF_DetailGrid::Abre(TQuery& query, bool TRestricoes::*restriction, void (TF_DetailGrid::*start)())
{
    for (const auto& restaura : std::exchange(restauracoes, {}))
        restaura();
    static_cast<TRestricoes&>(*this) = RestricoesUsuario();
    SaveObjectsNow = this->*restriction;
    MainTable = query;
    novoEntregue.reset();
    usuarioGravou = false;

    // The form may free itself as it closes, and a handler may free the query's form.
    Finally cancel{[edited = Watched(&query)] {
        if (edited && edited->Editing())
            edited->Cancel();
    }};
    (this->*start)();
    ShowModal();
}

bool TF_DetailGrid::ExcluiRegistro(TQuery& query, bool pergunta, Answer retorno)
{
    if (!query.IsEmpty())
        ExigeAlteracao();
    if (query.IsEmpty() || !(pergunta ? Confirm("Deseja excluir registro?") : retorno == Answer::Yes))
        return false;
    MainTable = query;
    try {
        EmTransacao(
            [&] {
                query.Delete();
                query.ApplyUpdates();
                OnCommit(true);
            },
            query.Database());
    } catch (...) {
        query.CancelUpdates();
        throw;
    }
    query.CommitUpdates();
    return true;
}

void TF_DetailGrid::Novo()
{
    MainTable->Insert();
}

void TF_DetailGrid::Altera()
{
    MainTable->Edit();
}

namespace {

std::vector<QString> Valores(const TDataSet& row)
{
    std::vector<QString> values;
    for (const TField* field : row.Fields())
        values.push_back(field->AsString());
    return values;
}

} // namespace

void TF_DetailGrid::Grava()
{
    ExigeAlteracao();
    TQuery& query = MainTable;
    // A row that the database did not hold yet has read nothing of what the statement derives from it.
    const bool novo =
        query.Active() &&
        (query.Inserting() ||
         (!query.IsEmpty() && std::ranges::all_of(query.Fields(), [](TField* f) { return f->OldValue().IsNull(); })));
    try {
        EmTransacao(
            [&] {
                query.ApplyUpdates();
                for (TQuery* junto : juntos)
                    if (junto && junto->Active())
                        junto->ApplyUpdates();
                OnCommit(false);
            },
            query.Database());
    } catch (const EAbort&) {
        // A rule of the screen stopped the save before it wrote: the user mends what it named and saves again.
        if (query.Active() && !query.Editing())
            query.Edit();
        throw;
    } catch (...) {
        if (query.Active() && !query.Editing())
            query.Edit();
        throw;
    }
    query.CommitUpdates();
    for (TQuery* junto : juntos)
        if (junto && junto->Active())
            junto->CommitUpdates();
    // The opener's list shows the new row with what its statement derives from it (names, situations, balances), as a
    // new search would, where it would otherwise show those columns blank.
    if (novo)
        query.RefreshRecord();
}

void GravaJa(TQuery& query)
{
    try {
        if (query.Editing())
            query.Post();
        query.ApplyUpdates();
        query.CommitUpdates();
    } catch (...) {
        if (query.Active() && !query.Editing())
            query.Edit();
        throw;
    }
}

void TF_DetailGrid::Cancela()
{
    MainTable->CancelUpdates();
    for (TQuery* junto : juntos)
        if (junto && junto->Active())
            junto->CancelUpdates();
    OnCancel();
}

void TF_DetailGrid::GravaJunto(TQuery& query)
{
    if (std::ranges::find(juntos, &query, [](const Watched<TQuery>& q) { return q.Get(); }) == juntos.end())
        juntos.emplace_back(&query);
}

bool TF_DetailGrid::AlgumJuntoMudou() const
{
    return std::ranges::any_of(juntos, [](const Watched<TQuery>& junto) {
        return junto && junto->Active() && (junto->UpdatesPending() || RegistroAlterado(*junto));
    });
}

void TF_DetailGrid::ExecutaOnExit()
{
    const Watched edit = dynamic_cast<TCustomEdit*>(ActiveControl());
    if (!edit || !edit->IsBound())
        return CommitActiveControl();
    SetActiveControl(nullptr);
    if (edit && !ActiveControl() && edit->CanFocus())
        edit->SetFocus();
}

/// The field that was left in one row must not be checked against the next.
void TF_DetailGrid::LargaFoco()
{
    if (TControl* control = ActiveControl()) {
        Detached noCheck{control->OnExit};
        SetActiveControl(nullptr);
    }
}

void TF_DetailGrid::B_NovoClick()
{
    GravaPeloBotao();
    usuarioGravou = false;
    LargaFoco();
    Novo();
    OnShow();
    GuardaNovo();
}

void TF_DetailGrid::B_GravaClick()
{
    GravaPeloBotao();
    usuarioGravou = true;
    Close();
}

void TF_DetailGrid::FormShow()
{
    TF_Single_Form::FormShow();
    if (FirstTabField && FirstTabField->CanFocus())
        FirstTabField->SetFocus();
    else if (!ActiveControl())
        SelectNext();
}

void TF_DetailGrid::Desabilita(auto& control)
{
    if (!control.Enabled())
        return;
    control.SetEnabled(false);
    restauracoes.push_back([watched = Watched(&control)] {
        if (watched)
            watched->SetEnabled(true);
    });
}

void TF_DetailGrid::FormActivate()
{
    AplicaRestricoes();
}

void TF_DetailGrid::FormActionDone()
{
    AplicaRestricoes();
}

void TF_DetailGrid::AplicaRestricoes()
{
    if (NO_Insert)
        Desabilita(B_Novo);
    if (!SaveObjectsNow)
        return;

    for (TCustomButton* button : ComponentsOf<TCustomButton>())
        if ((dynamic_cast<TSpeedButton*>(button) || dynamic_cast<TToolButton*>(button)) && button != &B_Sair)
            Desabilita(*button);
    for (TMenuItem* item : ComponentsOf<TMenuItem>())
        if (item != &Sair1)
            Desabilita(*item);
    for (TDBGrid* grid : ComponentsOf<TDBGrid>())
        if (!grid->ReadOnly()) {
            grid->SetReadOnly(true);
            restauracoes.push_back([grid] { grid->SetReadOnly(false); });
        }
    // What can never be saved takes no typing.
    for (TFieldControl* field : ComponentsOf<TFieldControl>())
        if (field->IsBound() && !field->ReadOnly()) {
            field->SetReadOnly(true);
            restauracoes.push_back([watched = Watched(field)] {
                if (watched)
                    watched->SetReadOnly(false);
            });
        }
}

void TF_DetailGrid::FormShown()
{
    GuardaNovo();
}

void TF_DetailGrid::GuardaNovo()
{
    if (MainTable && MainTable->Inserting())
        novoEntregue = Valores(*MainTable);
    else
        novoEntregue.reset();
}

bool TF_DetailGrid::TemAlteracoes()
{
    // What was typed and is not even a value is a change, and the user may want to drop it: asking about it does not
    // refuse it once more.
    if (const TControl* ativo = ActiveControl(); ativo && ativo->HoldsUnreadable())
        return true;
    try {
        CommitActiveControl();
    } catch (const Exception&) {
        // What was typed is not even a value, but it is a change, and the user may want to drop it.
        return true;
    }
    return MainTable->UpdatesPending() || RegistroMudou() || AlgumJuntoMudou();
}

bool TF_DetailGrid::RegistroMudou() const
{
    const TDataSet& row = *MainTable;
    if (novoEntregue && row.Inserting() && row.Fields().size() == novoEntregue->size())
        return Valores(row) != *novoEntregue;
    return RegistroAlterado(row);
}

Answer TF_DetailGrid::PerguntaSeGrava()
{
    return MessageDlg("Dados alterados. Deseja gravar o registro?", Msg::Confirmation, Answers::YesNoCancel);
}

void TF_DetailGrid::FormClose(CloseAction& action)
{
    DropUnreadable();
    // A query written at each post holds nothing to save, but what was typed into its row is still unposted.
    if (!MainTable || SaveObjectsNow || !TemAlteracoes())
        return;
    // What the database refused is still the user's typed work: it is asked about as any change, so that the user may
    // mend it and save, or drop it by answering No.
    switch (PerguntaSeGrava()) {
    case Answer::Yes:
        Grava();
        usuarioGravou = true;
        return;
    case Answer::No:
        return Cancela();
    default:
        action = CloseAction::None;
    }
}

TF_DetailGrid2::TF_DetailGrid2(const QString& caption) : TF_DetailGrid(caption)
{
    B_Novo.SetHint("Grava e insere um novo registro");
    B_Grava.SetHint("Grava e fecha a tela");
}

void TF_DetailGrid2::Grava()
{
    ExecutaOnExit();
    TF_DetailGrid::Grava();
}

TF_DetailGrid5::TF_DetailGrid5(const QString& caption) : TF_DetailGrid(caption)
{
    B_Novo.SetHint("Gravar e inserir um registro");
    B_Grava.SetHint("Gravar e fechar a tela");
}

void TF_DetailGrid5::GravaPeloBotao()
{
    ExecutaOnExit();
    Grava();
}

void TF_DetailGrid5::FormClose(CloseAction& action)
{
    // Leaving the screen takes back a value that cannot be read, as leaving the field with Esc does.
    DropUnreadable();
    if (MainTable && MainTable->Editing() && !SaveObjectsNow)
        ExecutaOnExit();
    TF_DetailGrid::FormClose(action);
}
