/*
 * Ties one goods note to a freight note: supplier and number are typed or looked up, and the key
 * of the note is resolved only when the row is saved. The button handlers put the row in edit mode
 * before writing to it. Grava calls ObtemSequencialNota ahead of the base class, so the row is
 * stored only after a single note has been settled on.
 */
#include "purchasing/notas/detalhe/U_Nota_Entrada_Frete_Novo.h"

#include "platform/ui/Layout.h"
#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Frete_Novo.sql.h"

using sql = U_Nota_Entrada_Frete_Novo_sql;

TF_Nota_Entrada_Frete_Novo::TF_Nota_Entrada_Frete_Novo() : TF_DetailGrid2("Rateio de Frete")
{
    Arrange();
    FirstTabField = &DBEdit1;
    DBEdit1.SetLookupButton(b_fornecedor);
    b_fornecedor.OnClick = [this] { b_fornecedorClick(); };
    DBEdit1.OnExit = [this] { DBEdit1Exit(); };
    b_Nota.OnClick = [this] { b_NotaClick(); };
    // F3 in the number looks the supplier's invoices up, as the supplier's field does its suppliers.
    DBEdit2.SetLookupButton(b_Nota);
}

void TF_Nota_Entrada_Frete_Novo::Arrange()
{
    SetSize(70, 6);
    SetBody(Form{
        {"Fornecedor", Row{DBEdit1, b_fornecedor, DBText1}},
        {"Nota Entrada", Row{DBEdit2, b_Nota, Stretch}},
    });
}

void TF_Nota_Entrada_Frete_Novo::FormShow()
{
    // The note button waits for a supplier, because its look-up takes the supplier from the row;
    // DBEdit1Exit enables it once the field has text.
    b_Nota.SetEnabled(false);
    TF_DetailGrid2::FormShow();
}

void TF_Nota_Entrada_Frete_Novo::b_fornecedorClick()
{
    DBEdit1.SetFocus();
    const Variant fornecedor = Pesquisar({.Sql = sql::Fornecedores, .ResultField = 2, .DefaultField = 1});
    if (fornecedor.IsNull())
        return;
    if (!MainTable->Editing())
        MainTable->Edit();
    MainTable["CODIGO_FORNECEDOR"] = fornecedor;
    // Run by hand so that the supplier's name and the note button follow the picked code without
    // waiting for the focus to leave the field.
    DBEdit1Exit();
}

void TF_Nota_Entrada_Frete_Novo::DBEdit1Exit()
{
    if (MainTable->Editing())
        MainTable["RAZAO_SOCIAL"] = BuscaCampo("TALVO_MAT.Fornecedor", "Razao_Social", "codigo_fornecedor",
                                               MainTable["CODIGO_FORNECEDOR"].Value());
    b_Nota.SetEnabled(!DBEdit1.Text().trimmed().isEmpty());
}

void TF_Nota_Entrada_Frete_Novo::b_NotaClick()
{
    DBEdit2.SetFocus();
    const Variant nota =
        Pesquisar({.Sql = sql::NotasFornecedor,
                   .Values = {{"CODIGO_FORNECEDOR", MainTable["CODIGO_FORNECEDOR"].Value()},
                              {"CODIGO_EMPRESA", F_Nota_Entrada_Novo->MainTable["CODIGO_EMPRESA"].Value()}},
                   .ResultField = 1,
                   .DefaultField = 2});
    if (nota.IsNull())
        return;
    if (!MainTable->Editing())
        MainTable->Edit();
    // Only the number is kept here, even though a definite note was picked. The key is found again
    // on saving, so if two notes of the supplier share the number 1520, the user is asked to
    // choose between them then.
    MainTable["NOTA_ENTRADA"] = nota.AsString();
}

void TF_Nota_Entrada_Frete_Novo::ObtemSequencialNota()
{
    const QString digitado = DBEdit2.Text().trimmed();
    const std::optional<qint64> numero = TryStrToInt(digitado);
    // The code below relies on Refuse not returning: *numero is read without another test.
    if (!numero)
        Refuse("'" + digitado + "' não é um número inteiro válido.", DBEdit2, Msg::Error);
    const NamedValues chaves{{"NOTA_ENTRADA", *numero},
                             {"CODIGO_FORNECEDOR", MainTable["CODIGO_FORNECEDOR"].Value()},
                             {"CODIGO_EMPRESA", F_Nota_Entrada_Novo->MainTable["CODIGO_EMPRESA"].Value()}};
    // The count decides between three ways: 0 refuses the save, 1 goes straight to the query at
    // the end, and 2 or more open a list of the notes with that number.
    const qint64 notas = SelectValue(sql::ContaNotas, chaves).AsInteger();
    // A link to no note would be stored as a freight share of nothing: the save stops here instead.
    if (notas == 0)
        Refuse("A nota de entrada informada não foi localizada. Por favor, verifique os dados!", DBEdit2, Msg::Error);
    if (notas > 1) {
        MessageDlg("Existe  mais de uma Nota de Entrada com o Número " + DBEdit2.Text().trimmed() +
                       " cadastrada para este Fornecedor\rPor favor clique em OK e selecione a Nota desejada",
                   Msg::Warning, Answers::Ok, "Atenção");
        const Variant escolhida =
            Pesquisar({.Sql = sql::NotasDoNumero, .Values = chaves, .ResultField = 6, .DefaultField = 2});
        // No choice among them leaves the link without its note, as no note found would: the save stops too.
        if (escolhida.IsNull())
            Abort();
        MainTable["SEQUENCIAL_NOTA_ENTRADA"] = escolhida;
        return;
    }
    MainTable["SEQUENCIAL_NOTA_ENTRADA"] = SelectValue(sql::SequencialDoNumero, chaves);
}

void TF_Nota_Entrada_Frete_Novo::Grava()
{
    ObtemSequencialNota();
    TF_DetailGrid2::Grava();
}
