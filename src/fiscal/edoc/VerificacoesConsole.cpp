#include "fiscal/edoc/VerificacoesConsole.h"

#include "frame/U_TALVO.h"
#include "platform/core/Text.h"

bool ufValida(const QString& uf)
{
    // No state at all passes; blanks are no state and are looked for like any other text.
    if (uf.isEmpty())
        return true;
    // Each code starts at an even offset, so that one read across two codes ("PM") is not taken for a state.
    static const QString Estados = "SPMGRJRSSCPRESDFMTMSGOTOBASEALPBPEMARNCEPIPAAMAPFNACRRRO";
    const qsizetype posicao = Estados.indexOf(uf.toUpper());
    return posicao >= 0 && posicao % 2 == 0;
}

void Registra_Log_Retorno(const QString& form, const QString& action, const QString& observacao)
{
    RegistraLogAuditoria(observacao, action, form);
}
