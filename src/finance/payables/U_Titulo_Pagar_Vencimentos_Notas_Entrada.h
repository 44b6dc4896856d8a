// The payable titles of an incoming invoice, each with what is still open and what was paid of it.
#pragma once

#include "finance/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.sql.h"
#include "frame/Frame.h"

class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public TF_Single_Form5 {
    using sql = U_Titulo_Pagar_Vencimentos_Notas_Entrada_sql;

public:
    TF_Titulo_Pagar_Vencimentos_Notas_Entrada();

    void FormShow() override;

    int pb_Sequencial_Nota_Entrada = 0;

    TQuery Q_VencimentosNotaEntrada{this, sql::Q_VencimentosNotaEntrada};
    TDBGrid DBGrid1{this, Q_VencimentosNotaEntrada, {.lines = 8}};
};

inline FormVar<TF_Titulo_Pagar_Vencimentos_Notas_Entrada> F_Titulo_Pagar_Vencimentos_Notas_Entrada;
