// Tells the user which entry-tax rules a material lacks, with the data the rules are looked up by, so that the fiscal
// department can register them. It changes nothing.
#pragma once

#include "frame/Frame.h"

class TF_MsgRegraNaoLocalizada : public TForm {
public:
    /// The note's header and item rows, which the dialog only reads.
    TF_MsgRegraNaoLocalizada(TDataSet& nota, TDataSet& item);

    /// Shows the groups of the missing rules, modally.
    void ChamaTela(bool FaltaICMS, bool FaltaIPI, bool FaltaPISCOFINS);

    TLabel lbAviso{this,
                   "Não foram localizadas todas as Regras de Impostos necessárias para realizar a entrada desse "
                   "produto.",
                   {.fontColor = Color::Red, .fontSize = 11, .wrap = true}}; // 15 pixels
    TImage imgAviso{this, Icon::Warning, {.chars = 6, .lines = 3}};
    TGroupBox gbItem{this, " Ítem da Nota Entrada "};
    TLabel txtDataEntrada{this}, txtCategoria{this}, txtProduto{this};
    TGroupBox gbICMS{this, " Regra de ICMS não localizada "};
    TLabel txtUFOrigem{this}, txtUFDestino{this}, txtNcmICMS{this}, txtNatureza{this}, txtEnquadramentoICMS{this};
    TGroupBox gbIPI{this, " Regra de IPI não localizada "};
    TLabel txtFornecedorIPI{this}, txtNcmIPI{this};
    TGroupBox gbPISCOFINS{this, " Regra de PIS/COFINS não localizada "};
    TLabel txtFornecedorPIS{this}, txtNcmPIS{this}, txtEnquadramentoPIS{this};
    TButton cxButton1{this, "OK"};

private:
    TDataSet& nota;
    TDataSet& item;
};

inline FormVar<TF_MsgRegraNaoLocalizada> F_MsgRegraNaoLocalizada;

/// The supplier's establishment nature and framing as the rules name them; empty for any other code.
QString DescricaoNatureza(const Variant& natureza);
QString DescricaoEnquadramento(const Variant& enquadramento);
