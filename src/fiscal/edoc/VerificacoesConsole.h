// Small checks that the console's operations make at fixed points, and the audit log of the server's replies.
#pragma once

#include <QString>

/// A state's two-letter code, in any case, or none.
bool ufValida(const QString& uf);

/// A row of the audit log; the work that is being logged goes on without it.
void Registra_Log_Retorno(const QString& form, const QString& action, const QString& observacao);
