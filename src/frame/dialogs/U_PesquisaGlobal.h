// The four look-up dialogs, which the library makes once. Most screens need only Pesquisar().
#pragma once

#include "frame/Consultas.h"
#include "frame/Filtro.h"
#include "frame/Pesquisa.h"
#include "frame/forms/U_Filter.h"
#include "platform/ui/Grid.h"

/// The columns that a look-up shows: where the statement gives captions (a quoted alias such as "Código"), only the
/// captioned ones, the others being there for the screen that asked; otherwise all. ROWID never.
/// Those named in `ocultas` are left out.
QStringList ColunasPesquisa(const TQuery& query, const QStringList& ocultas = {});

/// What they share: a search panel over a grid of rows, one of which is chosen.
class TF_Pesquisa : public TFilter {
public:
    void B_OKClick() override;
    void FormShow() override;
    void FormKeyDown(KeyEvent& key) override;

    /// Every column of the row that was last chosen.
    const TValores& GetResults() const { return results; }

    TQuery Query{this};
    int ResultField = 1;

    TPanel P_Pesquisa{this};
    TEdit E_Pesquisa{this, {.stretch = true}};
    TButton B_Pesquisar{this, "&Pesquisar", Icon::Search};
    TDBGrid DBGrid1{this, Query};

protected:
    TF_Pesquisa();

    void Arrange(const Layout& options);
    /// Shows the dialog over the open query, and closes the query. No values when the user cancels.
    std::vector<Variant> Escolhe();
    Variant EscolheUm();
    virtual void Pesquisa() = 0;

    /// What is to be searched was changed since the rows shown were searched for: Enter searches again, where it
    /// otherwise chooses the highlighted row.
    bool criterioMudou = false;
    /// The captions that the look-up under way does not show.
    QStringList ocultas;

private:
    TValores results;
    std::vector<Variant> chosen;
};

/// The statement itself uses the typed word, as its parameter :WordSearch.
class TF_PesquisaGlobal : public TF_Pesquisa {
public:
    TF_PesquisaGlobal();

    /// Over the statement that the caller has put into Query.
    Variant Open();
    /// The search panel is shown when the statement has the parameter.
    Variant Open(const QString& sql, int resultField, const NamedValues& values = {});

    bool WordSearch = false;
    TRadioGroup RG_Modo{this, "", {"Conteúdo", "Iniciado por", "Terminado por"}};

private:
    void Pesquisa() override;
};

/// The user chooses the column and the operator.
class TF_PesquisaGlobal5 : public TF_Pesquisa {
public:
    explicit TF_PesquisaGlobal5(const QStringList& operadores = OperadoresFiltro());

    Variant Open(const TParametrosPesquisa& pesquisa);

    TComboBox CB_Campo{this, {}, {.chars = 22}};
    TComboBox CB_Operador{this, {}, {.chars = 11}};
    TCheckBox CK_Ativos{this, "Somente &ativos"};

protected:
    void Prepara(const TParametrosPesquisa& pesquisa);

private:
    void Pesquisa() override;

    TEstadoFiltro filtro;
    QString campoAtivo;
};

/// Its list of operators starts with "Contendo".
class TF_PesquisaGlobal2 : public TF_PesquisaGlobal5 {
public:
    TF_PesquisaGlobal2();
};

class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5 {
public:
    /// The result column of each chosen row; none when the user cancels.
    std::vector<Variant> Open(const TParametrosPesquisa& parametrosPesquisa);
};

inline FormVar<TF_PesquisaGlobal> F_PesquisaGlobal;
inline FormVar<TF_PesquisaGlobal2> F_PesquisaGlobal2;
inline FormVar<TF_PesquisaGlobal5> F_PesquisaGlobal5;
inline FormVar<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;
