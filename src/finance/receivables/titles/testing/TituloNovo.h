// What every new receivable title needs, typed into the title editor as a user does.
#pragma once

#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "testing/User.h"

/// Its number and value, customer 104 with budget item 3101, falling due `dias` days from today.
inline void PreencheTituloNovo(User& user, TF_Titulo_Receber_Novo_Detalhe& titulo, const QString& numero,
                               const QString& valor, int dias = 10)
{
    user.TypeAndLeave(titulo.E_Numero, numero);
    user.TypeAndLeave(titulo.Cliente.Edit, "104");
    user.TypeAndLeave(titulo.Empenho.Edit, "3101");
    user.TypeAndLeave(titulo.E_VencimentoOriginal, DateToStr(Today() + dias));
    user.TypeAndLeave(titulo.E_Valor, valor);
}
