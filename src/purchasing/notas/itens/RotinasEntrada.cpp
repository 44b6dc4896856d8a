#include "purchasing/notas/itens/RotinasEntrada.h"

#include "frame/U_TALVO.h"
#include "platform/ui/Dialogs.h"
#include "purchasing/notas/itens/RotinasEntrada.sql.h"

using sql = RotinasEntrada_sql;

bool ValidaCFOPEntrada(const Variant& cfop)
{
    const auto natureza = CriaQuery(sql::NaturezaOperacao, {{"CODIGO_NATUREZA_OPERACAO", cfop}});
    if (natureza.IsEmpty()) {
        MessageDlg("É necessário informar um CFOP válido! Por favor verifique!", Msg::Warning);
        return false;
    }
    if (natureza["OPERACAO"].AsString() != "E") {
        MessageDlg("O CFOP informado não é de Entrada! Por favor, verifique! ", Msg::Warning);
        return false;
    }
    return true;
}

Variant BuscaOperacaoStDief(double valorIcmsSt, const Variant& cfop)
{
    return SelectValue(sql::OperacaoStDief, {{"VALOR_ICMS_ST", valorIcmsSt}, {"CODIGO_NATUREZA_OPERACAO", cfop}});
}
