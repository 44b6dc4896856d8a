// The settlement of one customer's open titles by new titles of the same total: the settlement rows are the origin
// titles, the new ones are made in the editor, and OK records the conversion with its items.
#pragma once

#include "frame/Frame.h"

class TF_Recebimento_Titulo_Conversao : public TFilter {
public:
    TF_Recebimento_Titulo_Conversao();

    void FormShow() override;
    void B_OKClick() override;
    /// Leaving by any way but OK (Cancela, Esc, the window's close) gives the titles back to the settlement and
    /// deletes the new ones that the editor stored.
    void FormCloseQuery(bool& canClose) override;

    /// What is still to be given to new titles.
    double valor_novo_titulo = 0;

    TQuery Q_Total;
    TQuery Q_Titulo_Destino;
    TDataSource DS_Titulo_Destino{this, &Q_Titulo_Destino};

    TLabel lbCliente{this, "", {.bold = true}};
    TDBGrid DBGridOrigem{this, {.lines = 6}};
    TDBText T_Total{this, {Q_Total, "VALOR"}};
    TSpeedButton b_exclui_origem{this, "E&xclui", Icon::Delete};
    TDBGrid DBGridDestino{this, Q_Titulo_Destino, {.lines = 6}};
    TLabel lbTotalTitulo{this, "", {.bold = true}};
    TSpeedButton b_adiciona{this, "&Adiciona", Icon::New};
    TSpeedButton b_modifica{this, "&Modifica", Icon::Edit};
    TSpeedButton b_exclui{this, "&Exclui", Icon::Delete};
    TSpeedButton B_Imprime{this, "Im&prime", Icon::Print};

private:
    void Arrange();
    void AtualizaTotal();
    void NovoTitulo(TDataSet& titulo);
    void b_exclui_origemClick();
    void B_ImprimeClick();
};

inline FormVar<TF_Recebimento_Titulo_Conversao> F_Recebimento_Titulo_Conversao;
