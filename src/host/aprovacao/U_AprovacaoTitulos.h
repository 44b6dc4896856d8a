// The approvers of the ERP, played by the host: the company's receivable titles keyed by hand that were sent for
// approval, each approved or rejected with who did it and when, as the title editor then shows it.
#pragma once

#include "platform/data/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormVar.h"
#include "platform/ui/Grid.h"

class TF_AprovacaoTitulos : public TForm {
public:
    TF_AprovacaoTitulos();

    TQuery Q_Lista{this};
    TDBGrid Grid{this, Q_Lista};
    TButton B_Aprovar{this, "&Aprovar", Icon::Ok, {.changes = true}};
    TButton B_Reprovar{this, "&Reprovar", Icon::Cancel, {.changes = true}};
    TButton B_Sair{this, "&Sair", Icon::Exit};

    /// Records the approver's decision on the chosen title: "A" approved, "R" rejected.
    void Decide(const QString& situacao);

private:
    void Lista();
};

inline FormVar<TF_AprovacaoTitulos> F_AprovacaoTitulos;
