// The warning that an account's range of our numbers has ended or is ending.
#pragma once

#include "frame/Frame.h"

class TF_MensagemNossoNumero : public TF_Single_Form5 {
public:
    TF_MensagemNossoNumero();

    TLabel lblMensagem{this, "", {.align = Align::Center, .bold = true, .fontColor = Color::Red, .wrap = true}};
    TLabel Label1{this,
                  "Observação: Caso não deseje visualizar esta mensagem até que se atualize \n"
                  "a Faixa de números válidos, acesse o cadastro de Contas Correntes \n"
                  "e desmarque a opção de \"Exibir aviso de término da faixa\".",
                  {.wrap = true}};
    /// The account whose range it tells of.
    Variant SeqNumeroConta;

private:
    void Arrange();
};

inline FormVar<TF_MensagemNossoNumero> F_MensagemNossoNumero;
