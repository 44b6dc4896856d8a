// The approvers of the ERP, played by the host: the company's titles that wait for approval, receivable titles keyed
// by hand or payable titles, each approved or rejected with who did it and when, as the title screens then show it.
#pragma once

#include "platform/data/Query.h"
#include "platform/data/SqlText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormVar.h"
#include "platform/ui/Grid.h"

/// What the approvers of one kind of title list and write.
struct CarteiraAprovacao {
    const char* caption;
    SqlText lista;  ///< the titles that wait, of the company :EMPRESA
    SqlText decide; ///< the decision :SITUACAO on the title :TITULO, only while it still waits
    /// The approver's mark beside the title, or none.
    const SqlText* marca;
    const char* chave;
    std::vector<ColumnDef> colunas;
};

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

protected:
    explicit TF_AprovacaoTitulos(const CarteiraAprovacao& carteira);

private:
    void Lista();

    const CarteiraAprovacao& carteira;
};

/// The payables' approvers: a payable title is paid, while the company approves its payments, once approved here.
class TF_AprovacaoTitulosPagar : public TF_AprovacaoTitulos {
public:
    TF_AprovacaoTitulosPagar();
};

inline FormVar<TF_AprovacaoTitulos> F_AprovacaoTitulos;
inline FormVar<TF_AprovacaoTitulosPagar> F_AprovacaoTitulosPagar;
