// The payment modality screen as a user reaches it in the host: a title picked in "Títulos a pagar", its editor's
// modality tab, and the page of the paying bank.
#pragma once

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "testing/HostTest.h"

/// Over any fixture of the host's tests.
template <class Base = HostTest>
class ModalidadeHost : public Base {
protected:
    using Tela = TF_Titulo_Pagar_Detalhe_Modalidade;

    /// Picks the title in the list, once `lista` has searched for it, and leaves its new modality row to the script.
    void NaModalidade(const RowOf& titulo, const std::function<void(TF_Titulo_Pagar&)>& lista,
                      const std::function<void(Tela&)>& script)
    {
        this->template Open<TF_Titulo_Pagar>("Títulos a pagar", [&](TF_Titulo_Pagar& form) {
            lista(form);
            this->user.PickRow(form.DBGrid1, titulo);
            this->user.template ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& detalhe) {
                this->user.OpenTab(detalhe.TabSheet4);
                this->user.template ExpectModal<Tela>(script);
                this->user.Click(detalhe.SpeedButton1);
                this->user.Click(detalhe.B_Sair);
            });
            this->user.Click(form.B_Altera);
            this->user.Click(form.B_Sair);
        });
    }

    /// The page that the screen offers; its own look-up reads the library's tables, not this program's.
    static PaginaBanco& Pagina(Tela& tela)
    {
        for (auto& pagina : tela.paginas)
            if (pagina->Tab.TabVisible())
                return *pagina;
        throw std::logic_error("no page");
    }
};
