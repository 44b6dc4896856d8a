// The mail settings that the local engines send an e-document with, for one invoicing address.
#pragma once

#include "componentes/kit/KitTypes.h"

class TDataSet;

/// The company's mail server of the address row (`SERVIDOR_SMTP`, `PORTA_SMTP`, `EMAIL_REMETENTE`,
/// `USUARIO_AUT_SMTP`, `SENHA_EMAIL`) to the row's `EMAIL`, without copies.
void ConfigurarEmailMotor(TKitEmailSettings& email, const TDataSet& endereco, const QString& assunto,
                          const QString& mensagem);
