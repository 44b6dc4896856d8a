/*
 * Drives the entry of an occurrence on a payable title, and sets up a small window for reading a
 * remark. Showing the entry form stamps the server's date and empties the complement; leaving the
 * type field then reads the chosen type, which decides whether the user may record it and whether
 * the complement is a date, a number copied from the title, free text or a fixed ".". Text set in
 * the complement edit reaches the row through its change handler, while some types write "."
 * straight to the row. The copied numbers come from the query of F_Titulo_Pagar, which must stand
 * on the title concerned.
 */
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.sql.h"
#include "platform/ui/Layout.h"

using sql = U_Titulo_Pagar_Detalhe_sql;

TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia() : TF_DetailGrid2("Detalhes Ocorrências")
{
    Arrange();
    DBEdit1.OnExit = {this, &TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit};
    LigaPesquisa(DBEdit1, b_ocorrencia, {.Sql = sql::Q_OcorrenciasPermitidas, .ResultField = 2});
    // The edit is a plain TEdit, so this handler is what carries its text into COMPLEMENTO,
    // whether typed or set by DBEdit1Exit. Outside editing the row is left alone.
    E_Complemento.OnChange = [this] {
        if (MainTable && MainTable->Editing())
            MainTable["COMPLEMENTO"] = E_Complemento.Text();
    };
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::Arrange()
{
    SetSize(80, 16);
    SetBody(Form{
        {"Data", E_Data},
        {"Ocorrência", Row{DBEdit1, b_ocorrencia, T_Descricao}},
        {"Complemento", E_Complemento},
        {"Observação", M_Observacao},
    });
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow()
{
    FirstTabField = &E_Data;
    TF_DetailGrid2::FormShow();
    if (MainTable->Editing())
        MainTable["DATA"] = DataHoraServidor().DateOnly();
    E_Data.SetEnabled(false);
    E_Complemento.SetEditMask(QString());
    E_Complemento.SetText("");
    E_Complemento.SetEnabled(true);
    if (DBEdit1.CanFocus())
        DBEdit1.SetFocus();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit()
{
    TQuery& ocorrencia = MainTable;
    auto tipo = CriaQuery(sql::TipoOcorrencia, {{"ID", ocorrencia["ID_OCORRENCIA_PAGAR"].Value()}});
    // The kind is named in every case, also when the user may not use it and the exit stops.
    ocorrencia["DESCRICAO_OCORRENCIA"] = tipo.IsEmpty() ? Variant() : tipo["DESCRICAO"].Value();
    if (!tipo.IsEmpty()) {
        // Each type starts from a free complement: a date mask left by an earlier type would bind another's text.
        E_Complemento.SetEditMask(QString());
        // The refusal ends the exit here, so none of the complement rules below run for a type
        // that the user may not record.
        if (tipo["PERMISSAO"].AsInteger() == 0)
            Refuse("Operação não permitida! Usuário: \"" + UsuarioBanco() +
                       "\", não tem permissão na oocorrencia a pagar: \"" + tipo["DESCRICAO"].AsString() +
                       "\".  Por favor, verifique!",
                   DBEdit1, Msg::Error);
        if (tipo["COMPLEMENTO"].AsInteger() == 1) {
            // Needed because a type chosen earlier may have left the edit disabled.
            E_Complemento.SetEnabled(true);
            const QString complemento = tipo["TIPO_COMPLEMENTO"].AsString();
            if (complemento == "D") {
                E_Complemento.SetEditMask("!99/99/0000;0;");
            } else if (complemento == "C") {
                TDataSet& titulo = F_Titulo_Pagar->Q_TituloPagar;
                const QString campo = tipo["CAMPO_MODIFICACAO"].AsString();
                if (campo == "U")
                    E_Complemento.SetText(titulo["NUMERO_TITULO"].AsString());
                else if (campo == "R")
                    E_Complemento.SetText(titulo["NUMERO_TITULO_BANCO"].AsString());
                else if (campo == "G") {
                    // This "." goes through the edit and its change handler, unlike the "V" case
                    // below, which writes the field itself.
                    E_Complemento.SetText(".");
                    E_Complemento.SetEnabled(false);
                }
            } else if (complemento == "V") {
                ocorrencia["COMPLEMENTO"] = ".";
                E_Complemento.SetEnabled(false);
            }
        } else {
            ocorrencia["COMPLEMENTO"] = ".";
            E_Complemento.SetEnabled(false);
        }
    }
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick()
{
    if (DBEdit1.CanFocus())
        DBEdit1.SetFocus();
    TF_DetailGrid2::B_NovoClick();
}

TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia() : TF_Single_Form5("Observação")
{
    SetSize(70, 16);
    SetBody(mObservacao);
    mObservacao.SetText("");
}
