/*
 * Edits one invoice of a freight bill on the editor's Q_FreteCTRCNota, showing the panel that fits
 * the invoice's model. The constructor hooks this form into that data set, so defaults and the
 * save rule run on its insert and post events. AplicaLayout derives the visible panels from the
 * controls' current values and is run again on show and after each click on the model or
 * own-invoice control.
 */
#include "logistics/fretes/U_Frete_CTRC_Nota.h"

#include "logistics/fretes/U_Frete_CTRC_Nota.sql.h"
#include "logistics/fretes/U_Fretes_CTRC_Detalhe.h"

using sql = U_Frete_CTRC_Nota_sql;

TF_Frete_CTRC_Nota::TF_Frete_CTRC_Nota(TF_Fretes_CTRC_Detalhe& editor)
    : TF_DetailGrid2("Frete CTRC - Notas Fiscais Transportadas"), editor(editor)
{
    Arrange();
    editor.Q_FreteCTRCNota.AfterInsert = {this, &TF_Frete_CTRC_Nota::AfterInsert};
    editor.Q_FreteCTRCNota.BeforePost = {this, &TF_Frete_CTRC_Nota::BeforePost};
    R_Modelo.OnClick = {this, &TF_Frete_CTRC_Nota::ModeloClick};
    CK_Propria.OnClick = {this, &TF_Frete_CTRC_Nota::AplicaLayout};
    LigaPesquisa(E_NotaSaida, B_NotaSaida, [this] {
        // One search fills two columns: the key goes into SEQUENCIAL_NOTA_SAIDA here, and the
        // invoice number is handed back to the search. A search that ends without a choice returns
        // null and leaves the row alone.
        const Variant sequencial = Pesquisar({.Sql = sql::PesquisaNotasSaida, .ResultField = 5, .Style = pgSingle});
        if (!sequencial.IsNull()) {
            MainTable["SEQUENCIAL_NOTA_SAIDA"] = sequencial;
            return SelectValue(sql::NumeroNotaSaida, {{"SEQUENCIAL_NOTA_SAIDA", sequencial}});
        }
        return sequencial;
    });
    E_NotaSaida.OnExit = {this, &TF_Frete_CTRC_Nota::NotaSaidaExit};
}

void TF_Frete_CTRC_Nota::FormShow()
{
    TF_DetailGrid2::FormShow();
    AplicaLayout();
}

void TF_Frete_CTRC_Nota::AfterInsert()
{
    TDataSet& nota = editor.Q_FreteCTRCNota;
    nota["MODELO_NF"] = "55";
    nota["NOTA_FISCAL_PROPRIA"] = 1;
    nota["ID_FRETE_CTRC_NOTA"] = ProximoSequencial("TALVO_PEC.SQ_FRETE_CTRC_NOTA");
    nota["ID_FRETE_CTRC"] = editor.MainTable["ID_FRETE_CTRC"].Value();
}

void TF_Frete_CTRC_Nota::BeforePost()
{
    TDataSet& nota = editor.Q_FreteCTRCNota;
    // Model 1A has no own-invoice choice on its panel, so a tick left from the NF-e model is
    // cleared before saving.
    if (nota["MODELO_NF"].AsString() == "1A")
        nota["NOTA_FISCAL_PROPRIA"] = 0;
    const auto gravadas = CriaQuery(sql::NotasDoFrete, {{"ID_FRETE_CTRC", nota["ID_FRETE_CTRC"].Value()}});
    // The first stored row is enough to compare with, since this rule holds a bill's invoices to
    // one model. A bill without stored invoices accepts either.
    if (!gravadas.IsEmpty() && gravadas["MODELO_NF"].AsString() != nota["MODELO_NF"].AsString())
        Refuse("Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) cadastras com a "
               "espécie " +
                   gravadas["MODELO_DESCRICAO"].AsString() + "!\rSomente é possível inserir notas com a mesma espécie.",
               Msg::Error);
}

void TF_Frete_CTRC_Nota::AplicaLayout()
{
    const bool nfe = R_Modelo.Value() != "1A";
    P_NFe.SetVisible(nfe);
    P_Modelo1A.SetVisible(!nfe);
    P_Propria.SetVisible(CK_Propria.Checked());
    P_Terceiros.SetVisible(!CK_Propria.Checked());
    SetSize(90, nfe ? 10 : 16);
}

void TF_Frete_CTRC_Nota::ModeloClick()
{
    // Values typed under one model must not be saved under the other. Outside editing the row is
    // left untouched and only the layout follows.
    if (MainTable->Editing())
        for (const char* campo : {"DATA_EMISSAO", "CODIGO_NATUREZA_OPERACAO", "NUMERO_DOCUMENTO", "CHAVE_ACESSO_NFE",
                                  "SERIE", "BASE_CALCULO_ICMS", "VALOR_ICMS", "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST",
                                  "VALOR_PRODUTOS", "VALOR_TOTAL_NF"})
            MainTable[campo].Clear();
    AplicaLayout();
}

void TF_Frete_CTRC_Nota::NotaSaidaExit()
{
    // A number that is not a whole number is the user's error, and is reported as such.
    const qint64 numero = StrToInt(E_NotaSaida.Text().trimmed());
    const Variant chave = SelectValue(sql::ChaveDoNumero, {{"NUMERO_DOCUMENTO", numero}});
    if (MainTable->Editing())
        MainTable["CHAVE_ACESSO"] = chave;
}
