// Look-ups, and the code fields that use them.
#pragma once

#include "platform/data/Params.h"
#include "platform/ui/Controls.h"

struct GridCell;

enum TEstiloPesquisa { pgSingle, pgWordSearch };

/// `{.Sql = sql::Bancos, .Values = {{"EMPRESA", empresa}}, .ResultField = 2}`. Columns count from 1.
struct TParametrosPesquisa {
    QString Sql;
    NamedValues Values = {};
    int ResultField = 1;
    int DefaultField = 1;
    /// The operator the dialog opens on, by its name ("Finalizado"): the dialogs list their operators in orders of
    /// their own. None, or one the dialog does not list, is "Contendo".
    QString Operador = {};
    TEstiloPesquisa Style = pgWordSearch;
    QString OrderField = {};
    /// A column that is 1 in the rows in use; the user may then see the others too.
    QString CampoAtivo = {};
    /// Captions of the statement that this look-up does not show, where one statement serves several look-ups.
    QStringList Ocultas = {};
    bool MultiplaSelecao = false;
    /// Paints the rows of the list, for this look-up only.
    std::function<void(GridCell&)> PintaCelula = {};
};

/// The chosen row's result column, or Null. A statement that has the parameter :WORDSEARCH goes to F_PesquisaGlobal,
/// which fills it, and any other to F_PesquisaGlobal5.
Variant Pesquisar(const TParametrosPesquisa& pesquisa);

/// Makes the button, and F3 in the edit, search. The choice is entered as if typed, and the edit's OnExit runs.
void LigaPesquisa(TCustomEdit& edit, TControl& button, std::function<Variant()> pesquisa);
void LigaPesquisa(TCustomEdit& edit, TControl& button, const TParametrosPesquisa& pesquisa);

/// A code's edit, look-up button and description, which a layout takes as one item.
///
///     TCampoCodigo Banco{this, "CODIGO_BANCO", "NOME_BANCO"};
///     Banco.Liga({.Sql = sql::Bancos, .ResultField = 2}, sql::NomeBanco, "Banco não cadastrado!");
class TCampoCodigo {
public:
    explicit TCampoCodigo(TForm* form, const ControlOptions& options = {.chars = 8});
    /// The description is only shown, or is also kept in a field of the same row.
    TCampoCodigo(TForm* form, const FieldRef& codigo, const QString& campoDescricao = {},
                 const ControlOptions& options = {.chars = 8});

    /// `descricao` selects the description by its parameter :CODIGO. Leaving a code that it does not find is refused
    /// with `recusa`, when there is one. Give a function for a look-up whose values change.
    void Liga(const TParametrosPesquisa& pesquisa, const QString& descricao, const QString& recusa = {});
    void Liga(std::function<Variant()> pesquisa, const QString& descricao, const QString& recusa = {});

    /// Null when empty.
    Variant Codigo() const;
    void SetEnabled(bool enabled);
    void SetVisible(bool visible);
    operator Layout();

    TEdit Edit;
    TSpeedButton Button;
    TLabel Descricao;
    /// The screen's own checks, once the description is filled. Not run while a bound row is only browsed.
    Event<> OnExit;

private:
    void Sai();
    bool Descreve();

    QString campoDescricao, sqlDescricao, recusa;
};
