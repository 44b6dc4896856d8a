/*
 * Lets the user confirm an invoice before it is printed, working straight on the list's current
 * row rather than on a copy. FormShow reads the billing method, shows the fields it asks for and
 * puts the row in edit. The exit handlers look up names and, for some fields, write to the row; OK
 * checks the customer, completes the row and saves it. The chosen property also goes back to the
 * list in PropriedadeRuralImpressao, which stays 0 when none was given.
 */
#include "prints/notaentrada/U_Nota_Entrada_Impressao.h"

#include "platform/ui/Layout.h"
#include "prints/notaentrada/U_Nota_Entrada_Impressao.sql.h"
#include "purchasing/notas/U_Nota_Entrada_Novo.h"

using sql = U_Nota_Entrada_Impressao_sql;

TF_Nota_Entrada_Impressao::TF_Nota_Entrada_Impressao(TF_Nota_Entrada_Novo& tela)
    : TFilter("Impressão"),
      DBEdit1(this, {tela.DS_Nota_Entrada, "CODIGO_CLIENTE"}, {.chars = 10}),
      DBText1(this, {tela.DS_Nota_Entrada, "RAZAO_SOCIAL_CLIENTE"}, {.bold = true, .fontColor = Color::Navy}),
      DBEdit2(this, {tela.DS_Nota_Entrada, "SEQUENCIAL_TRANSPORTADORA"}, {.chars = 10}),
      tela(tela)
{
    SetBody(Form{
        {Label2, Row{DBEdit1, b_Cliente, DBText1, Stretch}},
        {Label3, Row{DBEdit2, b_transportadora, Lb_Transportadora, Stretch}},
        {Label1, Row{Edit_Propriedade, b_propriedade, Lb_Propriedade, Stretch}},
    });
    LigaPesquisa(DBEdit1, b_Cliente, [this]() -> Variant {
        if (!b_Cliente.Enabled())
            return {};
        return Pesquisar({.Sql = sql::PesquisaCliente, .ResultField = 2, .DefaultField = 1, .Operador = "Contendo"});
    });
    DBEdit1.OnExit = {this, &TF_Nota_Entrada_Impressao::DBEdit1Exit};
    LigaPesquisa(DBEdit2, b_transportadora, [] {
        return Pesquisar(
            {.Sql = sql::PesquisaTransportadora, .ResultField = 2, .DefaultField = 1, .Operador = "Contendo"});
    });
    DBEdit2.OnExit = {this, &TF_Nota_Entrada_Impressao::DBEdit2Exit};
    // b_propriedadeClick does the search and fills the edit itself, so the value handed back is
    // empty.
    LigaPesquisa(Edit_Propriedade, b_propriedade, [this]() -> Variant {
        if (!b_propriedade.Enabled())
            return {};
        b_propriedadeClick();
        return {};
    });
    Edit_Propriedade.OnExit = {this, &TF_Nota_Entrada_Impressao::Edit_PropriedadeExit};
}

void TF_Nota_Entrada_Impressao::FormShow()
{
    TDataSet& nota = tela.Q_Nota_Entrada;
    // Read before anything else, since MetodoA, MetodoC and PedePropriedade below all test it.
    modo = LeConfiguracao("CALCULO_FATURAMENTO").AsString();
    DBEdit2Exit();
    for (TControl* cliente : std::initializer_list<TControl*>{&Label2, &DBEdit1, &b_Cliente, &DBText1})
        cliente->SetVisible(!MetodoC());
    for (TControl* controle :
         std::initializer_list<TControl*>{&Label1, &Edit_Propriedade, &b_propriedade, &Lb_Propriedade})
        controle->SetVisible(PedePropriedade());
    if (MetodoA()) {
        Edit_Propriedade.Clear();
        Edit_Propriedade.SetText(nota["ID_PROPRIEDADE_RURAL"].AsString());
        Lb_Propriedade.SetCaption("-");
        Edit_PropriedadeExit();
        // Without a customer the field reads as 0 and the type is G, otherwise I. The other
        // methods leave the list's value as it was.
        tela.TipoClienteImpressao = nota["CODIGO_CLIENTE"].AsFloat() == 0 ? "G" : "I";
    } else if (MetodoC()) {
        Edit_Propriedade.SetText(nota["ID_PROPRIEDADE_RURAL"].AsString());
    } else {
        Edit_Propriedade.Clear();
    }
    // The row is in edit from here on, because the exit handlers write to it only while it is
    // being edited.
    nota.Edit();
    tela.PropriedadeRuralImpressao = 0;
}

void TF_Nota_Entrada_Impressao::DBEdit1Exit()
{
    TDataSet& nota = tela.Q_Nota_Entrada;
    if (nota.Editing())
        nota["RAZAO_SOCIAL_CLIENTE"] =
            BuscaCampo("TALVO_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", nota["CODIGO_CLIENTE"].Value());
}

void TF_Nota_Entrada_Impressao::DBEdit2Exit()
{
    Lb_Transportadora.SetCaption(BuscaCampo("TALVO_VEN.TRANSPORTADORA", "RAZAO_SOCIAL", "SEQUENCIAL_TRANSPORTADORA",
                                            tela.Q_Nota_Entrada["SEQUENCIAL_TRANSPORTADORA"].Value())
                                     .AsString());
}

void TF_Nota_Entrada_Impressao::b_propriedadeClick()
{
    Edit_Propriedade.SetFocus();
    const Variant cliente = tela.Q_Nota_Entrada["CODIGO_CLIENTE"].Value();
    // Method A searches with the invoice's customer, passing null when the code is empty.
    // Otherwise the search takes no customer, as method C hides that field.
    const Variant escolhida =
        MetodoA() ? Pesquisar({.Sql = sql::PesquisaPropriedadeCooperado,
                               .Values = {{"CODIGO_CLIENTE", cliente.AsString().isEmpty() ? Variant() : cliente}},
                               .ResultField = 2,
                               .DefaultField = 1,
                               .Operador = "Contendo"})
                  : Pesquisar({.Sql = sql::PesquisaPropriedadePecuaria,
                               .ResultField = 2,
                               .DefaultField = 1,
                               .Operador = "Contendo"});
    if (escolhida.IsNull())
        return;
    Edit_Propriedade.SetText(escolhida.AsString());
    Edit_PropriedadeExit();
}

// Method A just shows the address and leaves the row to B_OKClick. Otherwise the row follows the
// edit at once: typing 2 shows that property's description and stores 2.
void TF_Nota_Entrada_Impressao::Edit_PropriedadeExit()
{
    const QString codigo = Trim(Edit_Propriedade.Text());
    if (MetodoA()) {
        Lb_Propriedade.SetCaption(
            codigo.isEmpty()
                ? QString()
                : BuscaCampo("TALVO_COOP.PROPRIEDADE_RURAL", "ENDERECO", "ID_PROPRIEDADE_RURAL", codigo).AsString());
        return;
    }
    TDataSet& nota = tela.Q_Nota_Entrada;
    // An empty code is no property: the user may clear the one the invoice had.
    if (codigo.isEmpty()) {
        Lb_Propriedade.SetCaption({});
        if (nota.Editing())
            nota["ID_PROPRIEDADE_RURAL"].Clear();
        return;
    }
    const double propriedade = StrToFloat(codigo);
    Lb_Propriedade.SetCaption(
        BuscaCampo("TALVO_PEC.PROPRIEDADE_RURAL", "DESCRICAO", "ID_PROPRIEDADE_RURAL", propriedade).AsString());
    if (nota.Editing())
        nota["ID_PROPRIEDADE_RURAL"] = propriedade;
}

void TF_Nota_Entrada_Impressao::B_OKClick()
{
    // Taking the focus away lets the field still being typed in run its exit handler, so that its
    // value is in place before the checks read it.
    SetActiveControl(nullptr);
    TQuery& nota = tela.Q_Nota_Entrada;
    if (!MetodoC()) {
        // A null customer is looked up as 0, and refused when no such customer is registered.
        // Method C hides the customer and skips the check.
        const double cliente = nota["CODIGO_CLIENTE"].AsFloat();
        if (SelectValue(sql::ClienteCadastrado, {{"codigo", cliente}}).IsNull())
            Refuse("Cliente não cadastrado !", Msg::Error);
    }
    // A tax number made of blanks counts as missing. It is then looked up by the supplier's
    // number, and no match leaves it empty.
    if (IsBlank(nota["CGC_CLIENTE"].AsString()))
        nota["CGC_CLIENTE"] = SelectValue(sql::CgcCliente, {{"cgc", nota["CGC_FORNECEDOR"].Value()}}).AsString();
    // A method that asks for no property leaves the invoice's own: the user could neither see nor change it.
    const QString propriedade = Trim(Edit_Propriedade.Text());
    if (!propriedade.isEmpty()) {
        tela.PropriedadeRuralImpressao = StrToFloat(propriedade);
        nota["ID_PROPRIEDADE_RURAL"] = tela.PropriedadeRuralImpressao;
    } else if (PedePropriedade()) {
        nota["ID_PROPRIEDADE_RURAL"].Clear();
    }
    if (nota.Editing()) {
        // Post keeps the change in the cache, ApplyUpdates sends it and CommitUpdates then empties
        // the cache. A failure drops the cached change and is thrown on, so the dialog is not
        // accepted.
        try {
            nota.Post();
            nota.ApplyUpdates();
        } catch (...) {
            nota.CancelUpdates();
            throw;
        }
        nota.CommitUpdates();
    }
    TFilter::B_OKClick();
}

void TF_Nota_Entrada_Impressao::B_CancelaClick()
{
    // B_OKClick sets this before it saves, so after a failed save it may hold a property that
    // Cancel has to undo.
    tela.PropriedadeRuralImpressao = 0;
    TFilter::B_CancelaClick();
}
