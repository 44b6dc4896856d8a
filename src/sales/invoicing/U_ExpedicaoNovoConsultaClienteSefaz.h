// The check of a load list's customers in the state taxpayer register before the list goes to expedition, and the
// login by which a supervisor releases the orders that could not be checked.
#pragma once

#include "frame/Frame.h"
#include "frame/dialogs/U_Login_Confirmacao.h"
#include "platform/data/MemoryTable.h"

class TF_ExpedicaoNovoConsultaClienteSefaz : public TF_Single_Form5 {
public:
    TF_ExpedicaoNovoConsultaClienteSefaz();

    void FormShow() override;

    /// Consults the customers of the list's orders whose category asks for it, and shows them; when no category asks,
    /// nothing is shown and nothing is blocked.
    void gerenciaConsultaClienteSefaz(double romaneio);
    /// Whether the orders that were not consulted may go on: the user must have the right, and a login confirm it.
    bool validarPedidosSemConsulta();

    double romaneioConsulta = 0;
    /// Some customer of the list is not enabled in the register.
    bool bloqueado = false;
    /// Which, to be shown.
    QString sMsg;
    /// The orders whose customers the register gave no answer for.
    int qtdeNaoConsultado = 0;

    TMemoryTable Q_Consulta{this,
                            {{"NUMERO_PEDIDO", FieldType::Integer},
                             {"CODIGO_CLIENTE", FieldType::Integer},
                             {"RAZAO_SOCIAL", FieldType::String},
                             {"CGC", FieldType::String},
                             {"UF", FieldType::String},
                             {"SITUACAO", FieldType::String}}};
    TDBGrid DBGrid1{this, Q_Consulta, {.lines = 10}};

private:
    void Consulta();
};

inline FormVar<TF_ExpedicaoNovoConsultaClienteSefaz> F_ExpedicaoNovoConsultaClienteSefaz;

/// Confirms the user who releases orders whose customers could not be consulted.
class TF_ExpedicaoLogin : public TF_Login_Confirmacao {
public:
    void FormShow() override;
    void B_OKClick() override;

    /// 1 once a user logged in.
    int Conectou = 0;
};

inline FormVar<TF_ExpedicaoLogin> F_ExpedicaoLogin;
