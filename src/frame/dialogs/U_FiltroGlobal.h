// The filter builder of the lists.
#pragma once

#include "frame/Filtro.h"
#include "frame/forms/U_Filter.h"

class TDBGrid;

class TF_FiltroGlobal : public TFilter {
public:
    TF_FiltroGlobal();

    /// Shows the criteria of `estado` and, on OK, keeps the new ones and reopens the query. The fields offered are the
    /// grid's columns, or else the query's.
    bool Filtro(TQuery& query, TEstadoFiltro& estado, const TDBGrid* grid = nullptr);

    void B_OKClick() override;

    struct Linha {
        Linha(TForm* form);

        TComboBox Campo, Operador;
        TEdit Valor;
    };
    std::array<Linha, 5> Linhas{{{this}, {this}, {this}, {this}, {this}}};
    TComboBox Ordem{this, {}, {.chars = 28}};
    TCheckBox Decrescente{this, "&Decrescente"};
    TButton B_Limpa{this, "&Limpa", Icon::Clear};

private:
    void Mostra(const TEstadoFiltro& filtro);

    TQuery* query = nullptr;
    TEstadoFiltro* estado = nullptr;
};

using TF_FiltroGlobal2 = TF_FiltroGlobal;
