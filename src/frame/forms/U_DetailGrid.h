// The base of the editors: new, save and exit over a row of the opener's query.
#pragma once

#include "frame/U_TALVO.h"
#include "frame/forms/U_Global_Form.h"
#include "platform/ui/Dialogs.h"

/// The query that an editor works on: `MainTable["PLACA"]`, `MainTable->Post()`. Using it while there is none raises.
/// Assigning one also turns the editor's bound controls to it.
class TMainTable {
public:
    explicit TMainTable(TForm& form) : form(form) {}
    TMainTable(const TMainTable&) = delete;

    void operator=(TQuery& value);
    explicit operator bool() const { return query != nullptr; }

    TQuery& operator*() const;
    operator TQuery&() const { return **this; }
    TQuery* operator->() const { return &**this; }
    TField& operator[](const QString& field) const { return (**this)[field]; }

private:
    TForm& form;
    Watched<TQuery> query;
};

/// Posts the query's row and writes its updates at once, in no transaction of its own. After an error the row is being
/// edited again, with all that was typed.
void GravaJa(TQuery& query);

class TF_DetailGrid : public TF_Single_Form, public TRestricoes {
public:
    /// These show the form over a new or the current row, read-only when the user may not do that. What is not saved
    /// when it closes is cancelled.
    void NovoRegistro(TQuery& query);
    void AlteraRegistro(TQuery& query);
    /// Deletes the current row and commits; tells whether it did. Without the question, `retorno` is the answer.
    bool ExcluiRegistro(TQuery& query, bool pergunta = true, Answer retorno = Answer::Yes);

    virtual void Novo();
    virtual void Altera();
    /// Posts, writes and commits. After an error the row is being edited again, with all that was typed.
    virtual void Grava();
    virtual void Cancela();
    /// Runs the exit check of the bound edit that has the focus.
    void ExecutaOnExit();
    /// A data set that this form edits beside its row and saves with it, such as the row's observations: its changes
    /// are asked about on closing as the row's are, a save writes it in the row's transaction and "No" drops it.
    void GravaJunto(TQuery& query);

    virtual void B_NovoClick();
    virtual void B_GravaClick();

    /// Focuses FirstTabField, or else the first field.
    void FormShow() override;
    void FormActivate() override;
    /// The user's rights hold after every action, whatever state its handlers gave the buttons.
    void FormActionDone() override;
    /// A new row is handed to the user as the opener's and the form's handlers left it.
    void FormShown() override;
    /// Asks whether to save what has changed. An override calls it first, and returns if `action` has become None.
    void FormClose(CloseAction& action) override;

    TMainTable MainTable{*this};
    Watched<TControl> FirstTabField;
    /// Runs inside the transaction, after the row was written (false) or deleted (true).
    Event<bool> OnCommit;
    Event<> OnCancel;
    /// The form is, or is about to be, shown read-only.
    bool SaveObjectsNow = false;

    TSpeedButton B_Novo{this, "&Novo", Icon::New, {.changes = true}};
    TSpeedButton B_Grava{this, "&Grava", Icon::Save, {.changes = true}};
    TMenuItem Novo1{this, B_Novo, "Ins"};
    TMenuItem Grava1{this, B_Grava, "Ctrl+S"};

protected:
    explicit TF_DetailGrid(const QString& caption);

    /// What the two buttons do to save.
    virtual void GravaPeloBotao() { Grava(); }
    /// Whether the user saved the row now handed over: by "Grava" or by "Yes" to the question on closing.
    bool UsuarioGravou() const { return usuarioGravou; }
    /// Whether the row holds what is not saved: pending updates, or a field whose value differs from the one read
    /// (a field set again to the value it held is no change). What the focused control holds is taken first.
    bool TemAlteracoes();
    /// The question asked before the row's changes are left: Yes saves them, No drops them, Cancel stays.
    static Answer PerguntaSeGrava();
    /// Whether a field of the row differs from the value read, or, in a new row, from the value it held when it was
    /// handed to the user: the defaults that insertion and showing set are no change of the user's. A screen that shows
    /// a field in letters of its own, set when the row is shown, counts that as no change.
    virtual bool RegistroMudou() const;

private:
    void Abre(TQuery& query, bool TRestricoes::*restriction, void (TF_DetailGrid::*start)());
    void Desabilita(auto& control);
    void AplicaRestricoes();
    void LargaFoco();
    void GuardaNovo();

    bool AlgumJuntoMudou() const;

    std::vector<std::function<void()>> restauracoes;
    std::vector<Watched<TQuery>> juntos;
    bool usuarioGravou = false;
    /// The new row's values, as text, when it was handed to the user; empty for a row being altered.
    std::optional<std::vector<QString>> novoEntregue;
};

/// The older editor, whose every save runs the pending exit check.
class TF_DetailGrid2 : public TF_DetailGrid {
public:
    explicit TF_DetailGrid2(const QString& caption = {});

    void Grava() override;
};

/// The newer editor, which runs the pending exit check when a button saves and when the form closes.
class TF_DetailGrid5 : public TF_DetailGrid {
public:
    explicit TF_DetailGrid5(const QString& caption = {});

    void FormClose(CloseAction& action) override;

protected:
    void GravaPeloBotao() override;
};

using TCF_DetailGrid7 = TF_DetailGrid5;
