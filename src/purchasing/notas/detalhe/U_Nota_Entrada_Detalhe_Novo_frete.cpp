// The freight tab: the goods notes whose freight a carrier's freight note pays, added and deleted in their dialog.
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo_frete.sql.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Frete_Novo.h"

using sql = U_Nota_Entrada_Detalhe_Novo_frete_sql;

void TF_Nota_Entrada_Detalhe_Novo::LigaFrete()
{
    // Both button handlers below go through this dialog, so it has to exist before either of them
    // can run.
    F_Nota_Entrada_Frete_Novo.Create(*this);
    TQuery& notas = Q_Frete_Nota;
    notas.SetSQL(sql::Q_Frete_Nota);
    notas.CachedUpdates = true;
    notas.UpdateObject = {sql::InsereFreteNota, sql::AlteraFreteNota, sql::ExcluiFreteNota};
    notas.AfterInsert = [this](TDataSet&) { Q_Frete_NotaAfterInsert(); };
    notas.AfterOpen = [this](TDataSet&) { Q_Frete_Nota["VALOR_TOTAL"].DisplayFormat = "###,###,##0.00"; };
    notas.BeforePost = [this](TDataSet&) { Q_Frete_NotaBeforePost(); };
    Frete.view_Frete_Nota.SetColumns({
        {"ESPECIE", "Esp."},
        {"NOTA_ENTRADA", "Nota Entrada"},
        {"SERIE", "Série"},
        {"CODIGO_FORNECEDOR", "Fornecedor"},
        {"RAZAO_SOCIAL", "Razão Social", Col::Width{30}},
        {"VALOR_TOTAL", "Valor"},
    });
    Frete.B_Adiciona_Nota.OnClick = [this] { B_Adiciona_NotaClick(); };
    Frete.B_Exclui_Nota.OnClick = [this] { B_Exclui_NotaClick(); };
    Frete.view_Frete_Nota.SetPopupMenu(&Frete.PopupFrete);
    Frete.AdicionaFrete.StandFor(Frete.B_Adiciona_Nota);
    Frete.ExcluiFrete.StandFor(Frete.B_Exclui_Nota);
}

void TF_Nota_Entrada_Detalhe_Novo::B_Adiciona_NotaClick()
{
    if (!Frete.B_Adiciona_Nota.Enabled())
        return;
    // The header is saved before its SEQUENCIAL_NOTA_ENTRADA is read as the query's parameter, and
    // before a freight row that refers to it is inserted.
    Sessao.saveHeaderAndReedit();
    Q_Frete_Nota.Close();
    Q_Frete_Nota.Param("SEQUENCIAL_NOTA_ENTRADA") = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    Q_Frete_Nota.Open();
    F_Nota_Entrada_Frete_Novo->NovoRegistro(Q_Frete_Nota);
    // Closing and opening with the same parameter reads the rows again, so the grid shows what the
    // database holds after the dialog and not the dialog's own buffer.
    Q_Frete_Nota.Close();
    Q_Frete_Nota.Open();
}

void TF_Nota_Entrada_Detalhe_Novo::B_Exclui_NotaClick()
{
    if (!Frete.B_Exclui_Nota.Enabled() || !Q_Frete_Nota.Active() || Q_Frete_Nota.IsEmpty())
        return;
    F_Nota_Entrada_Frete_Novo->ExcluiRegistro(Q_Frete_Nota);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Frete_NotaAfterInsert()
{
    Q_Frete_Nota["SEQUENCIAL_FRETE_NOTA_ENTRADA"] = SelectValue(sql::SequencialFrete);
    // The row links two notes: this key is the freight note open in the editor, while the row's
    // SEQUENCIAL_NOTA_ENTRADA is the goods note whose freight it pays.
    Q_Frete_Nota["SEQUENCIAL_NOTA_FRETE"] = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Frete_NotaBeforePost()
{
    const auto rateada =
        CriaQuery(sql::NotaRateada, {{"sequencial_nota_entrada", Q_Frete_Nota["SEQUENCIAL_NOTA_ENTRADA"].Value()}});
    // A goods note that is not found, or one entered on the freight note's own date, passes
    // without a question.
    if (rateada.IsEmpty() || rateada["data_entrada"].AsDateTime() == MainTable["DATA_ENTRADA"].AsDateTime())
        return;
    // A differing date is no refusal. With the goods note entered on the 10th and the freight note
    // on the 12th the user is asked, and a "no" aborts inside BeforePost, so the row is not
    // posted.
    ConfirmOrAbort("A nota entrada " + rateada["nota_entrada"].AsString() +
                   " a qual irá fazer o rateio possui data entrada " + rateada["data_entrada"].DisplayText() +
                   " diferente da nota do frete " + MainTable["DATA_ENTRADA"].DisplayText() + ", deseja prosseguir ?");
}
