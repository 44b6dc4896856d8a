// The settlement of titles by bank movement: the proposed rows of the work table become one credit on a bank account
// and one receipt for each title.
#pragma once

#include "frame/Frame.h"

class TF_Recebimento_Titulo_Banco : public TFilter {
public:
    TF_Recebimento_Titulo_Banco();

    void FormShow() override;
    void B_OKClick() override;
    void B_CancelaClick() override;

    QString operacao;
    qint64 seq_conta = 0;
    qint64 seq_movimento_bancario = 0;

    TLabel Label_Banco{this};
    TLabel Label_Agencia{this};
    TLabel Label_Nome_Conta{this};
    TEdit Edit3{this, {.chars = 12}};
    TSpeedButton b_conta{this, Icon::Search, {.hint = "Pesquisa contas correntes"}};
    TEdit Edit6{this,
                {.chars = 4, .column = "TALVO_FIN.MOVIMENTO_BANCARIO.CODIGO_ESPECIE_MOVIMENTO", .upperCase = true}};
    TSpeedButton b_especie{this, Icon::Search, {.hint = "Pesquisa espécies de movimento"}};
    TDateEdit DateEdit1{this};
    TLabel Label_Total{this, "", {.bold = true}};
    TEdit Edit5{this, {.chars = 4, .column = "TALVO_FIN.MOVIMENTO_BANCARIO.CODIGO_HISTORICO"}};
    TSpeedButton b_historico{this, Icon::Search, {.hint = "Pesquisa históricos bancários"}};
    TLabel Label_Historico{this};
    TLabel Label_Indice{this};
    TEdit Edit7{this, {.chars = 10, .column = "TALVO_FIN.MOVIMENTO_BANCARIO.DOCUMENTO"}};
    TDBGrid DBGrid1{this, {.lines = 8}};
    TSpeedButton b_modifica{this, "Modifica", Icon::Edit};
    TSpeedButton b_exclui{this, "Exclui", Icon::Delete};
    TMenuItem Modifica1{this, b_modifica, "Enter"};
    TMenuItem Exclui1{this, b_exclui, "Ctrl+Del"};
    TPopupMenu PopupTitulos{this};

    /// The total net of the rows, as the label shows it.
    void AtualizaTotal();

private:
    void Arrange();
    void Edit3Exit(bool avisa);
    void Edit5Exit(bool avisa);
    void Edit7Exit();
    void b_excluiClick();
    void b_modificaClick();

    bool geraDocumento = false;
    bool utilizaEmpresaLocal = false;
};

inline FormVar<TF_Recebimento_Titulo_Banco> F_Recebimento_Titulo_Banco;
