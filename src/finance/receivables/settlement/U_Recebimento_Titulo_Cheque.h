// The settlement of titles by post-dated cheques: the proposed rows of the titles and the customer's cheques, which
// must add up to the rows' net. On OK each title's settlement is recorded as paid by every cheque.
#pragma once

#include "frame/Frame.h"

class TF_Recebimento_Titulo_Cheque : public TFilter {
public:
    TF_Recebimento_Titulo_Cheque();

    void FormShow() override;
    void FormKeyDown(KeyEvent& key) override;
    /// It ends by OK or Cancel only.
    void FormCloseQuery(bool& canClose) override;
    void B_OKClick() override;
    void B_CancelaClick() override;

    /// "N": a new settlement, as the settlement screen opens it.
    QString operacao_cheque;
    /// "N" while a cheque is being added, "A" while one is changed.
    QString operacao;
    /// The account that the account check accepted: each cheque added takes it. 0 when there is none.
    qint64 seq_conta = 0;

    TDBGrid DBGrid1{this, {.lines = 5}};
    TSpeedButton b_modifica{this, "Modifica", Icon::Edit};
    TSpeedButton b_exclui{this, "Exclui", Icon::Delete};
    TMenuItem Modifica1{this, b_modifica, "Enter"};
    TMenuItem Exclui1{this, b_exclui, "Ctrl+Del"};
    TPopupMenu PopupTitulos{this};
    TLabel Label_Total{this, "0,00", {.bold = true}};
    TEdit Edit3{this, {.chars = 12}};
    TSpeedButton b_conta{this, Icon::Search, {.hint = "Pesquisa contas correntes"}};
    TLabel Label_NomeConta{this};
    TLabel Label_Banco{this};
    TLabel Label_Agencia{this};
    TLabel Label_NomeBanco{this};
    TLabel Label_NomeAgencia{this};
    TDBGrid DBGrid2{this, {.lines = 5}};
    TSpeedButton SpeedButton1{this, "Adiciona", Icon::Add};
    TMenuItem Adiciona1{this, SpeedButton1, "Ins"};
    TSpeedButton SpeedButton2{this, "Modifica", Icon::Edit};
    TSpeedButton SpeedButton3{this, "Exclui", Icon::Delete};
    TMenuItem Modifica2{this, SpeedButton2, "Enter"};
    TMenuItem Exclui2{this, SpeedButton3, "Ctrl+Del"};
    TPopupMenu PopupCheques{this};
    TLabel lbTotalCheque{this, "0,00", {.bold = true}};

private:
    void Arrange();
    /// Without `avisa` a refused account only leaves the labels empty.
    void Edit3Exit(bool avisa);
    void AtualizaTotais();
    /// Several titles are settled by a single cheque.
    void LiberaAdiciona();
    void b_modificaClick();
    void b_excluiClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void RegistraRecebimentos();

    bool utilizaEmpresaLocal = false;
    bool encerrando = false;
};

inline FormVar<TF_Recebimento_Titulo_Cheque> F_Recebimento_Titulo_Cheque;
