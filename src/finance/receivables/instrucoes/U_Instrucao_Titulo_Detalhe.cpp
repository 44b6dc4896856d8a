/*
 * Edits the entry the shared dataset stands on, and lets OK through only when the complement fits
 * its type. The controls are bound to that dataset, so FormShow puts it in edit mode before
 * writing the server's date. B_OKClick reads the complement back from the field, not from the
 * control.
 */
#include "finance/receivables/instrucoes/U_Instrucao_Titulo_Detalhe.h"

#include "finance/receivables/instrucoes/U_Instrucao_Titulo.sql.h"

#include "platform/ui/Layout.h"

using sql = U_Instrucao_Titulo_sql;

TF_Instrucao_Titulo_Detalhe::TF_Instrucao_Titulo_Detalhe(TDataSet& instrucoes)
    : TFilter("Detalhes Instrução"), instrucoes(instrucoes)
{
    Arrange();
}

void TF_Instrucao_Titulo_Detalhe::Arrange()
{
    SetBody(Form{
        {"Complemento", DBEdit1},
        {"Data", DBDateEdit1},
        {"Observação", DBMemo1},
    });
}

void TF_Instrucao_Titulo_Detalhe::FormShow()
{
    TFilter::FormShow();
    if (!instrucoes.Editing())
        instrucoes.Edit();
    instrucoes["DATA"] = DataHoraServidor().DateOnly();
    DBEdit1.SetFocus();
}

void TF_Instrucao_Titulo_Detalhe::FormKeyDown(KeyEvent& key)
{
    if (!key.Is(Qt::Key_Insert))
        return;
    key.Swallow();
    B_OK.Click();
}

void TF_Instrucao_Titulo_Detalhe::B_OKClick()
{
    // Insert reaches this handler with the edit still focused, so its text must go to the field
    // before it is read.
    CommitActiveControl();
    const QString complemento = instrucoes["COMPLEMENTO"].AsString();
    if (tipoComplemento == "N") {
        const std::optional<double> numero = TryStrToFloat(complemento.trimmed());
        if (!numero)
            Refuse("'" + complemento + "' não é um valor numérico válido.", DBEdit1, Msg::Error);
        // Relies on Refuse leaving the method, since an empty `numero` must not be dereferenced.
        if (*numero < 0)
            Refuse("Não são permitidos valores negativos!", DBEdit1, Msg::Error);
    } else if (tipoComplemento == "D") {
        try {
            SelectValue(sql::DataValida, {{"data", StrToDate(complemento)}});
        } catch (const std::exception&) {
            Refuse("Data inválida. Por favor, verifique!", DBEdit1, Msg::Error);
        }
    }
    TFilter::B_OKClick();
}
