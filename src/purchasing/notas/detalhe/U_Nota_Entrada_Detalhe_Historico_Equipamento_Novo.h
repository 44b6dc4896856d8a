// One asset whose history an incoming invoice documents, with an observation: it edits the editor's Q_HistoricoEquip.
// Only an asset that a cost-object line of the invoice's items names is accepted.
#pragma once

#include "frame/Frame.h"

class TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo : public TF_DetailGrid2 {
public:
    TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo();

    Variant b_equipamentoClick();
    /// Refuses an asset, an empty one included, that no item cost-object line of the invoice names.
    void DBEdit4Exit();

    TDBEdit DBEdit4{this, "CODIGO_BEM", {.chars = 10}};
    TSpeedButton b_equipamento{this, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBText DBText5{this, "DESCRICAO", {.stretch = true}};
    TDBMemo DBMemo1{this, "OBSERVACOES", {.lines = 4, .maxLength = 512, .wantTabs = true}};

private:
    void Arrange();
    Variant Nota() const;
};

inline FormVar<TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo> F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo;
