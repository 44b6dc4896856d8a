/*
 * Fills the settings of one message from an address row: server, login and sender on one side, the
 * single recipient on the other, with subject and body passed through unchanged.
 */
#include "fiscal/edoc/EmailMotor.h"

#include "platform/data/DataSet.h"

void ConfigurarEmailMotor(TKitEmailSettings& email, const TDataSet& endereco, const QString& assunto,
                          const QString& mensagem)
{
    email.ServidorSmtp = endereco["SERVIDOR_SMTP"].AsString();
    email.Porta = static_cast<int>(endereco["PORTA_SMTP"].AsInteger());
    email.EmailRemetente = endereco["EMAIL_REMETENTE"].AsString();
    email.Usuario = endereco["USUARIO_AUT_SMTP"].AsString();
    email.Senha = endereco["SENHA_EMAIL"].AsString();
    email.EmailDestinatario = endereco["EMAIL"].AsString();
    // Settings reused from an earlier message would otherwise keep its copy recipients.
    email.CC.clear();
    email.CCo.clear();
    email.Assunto = assunto;
    email.Mensagem = mensagem;
}
