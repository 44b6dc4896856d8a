// For the host tests of the invoice prints: the invoiced-notes browser of load list 1, invoiced from the host's
// "Faturamento" as a user does it.
#pragma once

#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/U_Nota_Faturada.h"

#include <functional>

template <class Teste>
class NotasFaturadasHost : public Teste {
protected:
    /// Invoices load list 1 and runs the steps in its invoiced-notes browser, which they leave open.
    void NotasFaturadas(const std::function<void(TF_Nota_Faturada&)>& passos)
    {
        this->template Open<TF_Faturamento>("Faturamento", [&](TF_Faturamento& tela) {
            this->user.Expect("Confirma o faturamento do romaneio 1?", Answer::Yes);
            this->user.Expect("Faturamento concluído!");
            this->user.Click(tela.b_faturar);
            this->user.template ExpectModal<TF_Nota_Faturada>([&](TF_Nota_Faturada& notas) {
                passos(notas);
                this->user.Close(notas);
            });
            this->user.Click(tela.b_notas);
            this->user.Close(tela);
        });
    }
};
