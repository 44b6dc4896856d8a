#include "testing/Sweep.h"

#include "sales/returns/assistente/U_DevolucaoMercadoriaAssistente.h"
