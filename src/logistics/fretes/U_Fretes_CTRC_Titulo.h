// The data of the titles that a freight bill's note generation makes: the payable title (or incoming note) towards the
// carrier and the receivable title towards the payer, proposed from the company's freight parameters and the bill's
// cargo nature, for the bill under the list's cursor. OK hands them to the list.
#pragma once

#include "frame/Frame.h"

class TF_Fretes_CTRC;

class TF_Fretes_CTRC_Titulo : public TFilter {
public:
    explicit TF_Fretes_CTRC_Titulo(TF_Fretes_CTRC& lista);

    void FormShow() override;
    void B_OKClick() override;
    void B_CancelaClick() override;
    /// Whether the bill's cargo nature includes the payable title.
    bool IncluiTituloPagar() const;
    /// Kind "P" (payable) or "R" (receivable): locks or frees the kind's cost object as the account's cost objects say.
    void verifica_conta_contabil(const QString& tipo, const QString& conta);

    /// 1 when the accounting chart is unified: a commitment is then also an accounting account.
    int plano_contas_unificado = 0;

    TQuery Q_Parametro_Receber{this};
    TQuery Q_FreteCTRC{this};
    TQuery Q_NaturezaCarga{this};
    TQuery Q_ContaContabil{this};

    TGroupBox Panel1{this, "Título a Pagar"};
    TEdit Edit1{this, {.chars = 8}};
    TSpeedButton SpeedButton17{this, "", Icon::Search};
    TLabel L_ObjetoCustoPagar{this, "", {.bold = true}};
    TMemo Memo1{this, {.lines = 3, .maxLength = 1024}};
    TPanel PanelVencimentoPagar{this};
    TDateEdit Vencimento_Pagar{this};
    TEdit Edit5{this, {.chars = 8, .column = "TALVO_FIN.TITULO_PAGAR.CODIGO_EMPENHO"}};
    TSpeedButton SpeedButton4{this, "", Icon::Search};
    TLabel L_EmpenhoPagar{this, "", {.bold = true}};

    TGroupBox Panel2{this, "Título a Receber"};
    TEdit Edit2{this, {.chars = 8}};
    TSpeedButton SpeedButton1{this, "", Icon::Search};
    TLabel L_ObjetoCustoReceber{this, "", {.bold = true}};
    TEdit Edit3{this, {.chars = 8}};
    TSpeedButton SpeedButton2{this, "", Icon::Search};
    TLabel L_EspecieCobranca{this, "", {.bold = true}};
    TDateEdit Vencimento_Receber{this};
    TMemo Memo2{this, {.lines = 3, .maxLength = 1024}};
    TLabel L_ContaReceber{this, "Conta Contábil"};
    TEdit Edit4{this, {.chars = 8, .column = "TALVO_FIN.TITULO_RECEBER.CODIGO_EMPENHO"}};
    TSpeedButton SpeedButton3{this, "", Icon::Search};
    TLabel L_EmpenhoReceber{this, "", {.bold = true}};

private:
    void Arrange();
    void Edit1Exit();
    void Edit2Exit();
    void Edit3Exit();
    void Edit4Exit();
    void Edit5Exit();
    void EmpenhoExit(TEdit& edit, TLabel& descricao, const QString& tipo);
    void VencimentoExit(TDateEdit& data);
    Variant PesquisaObjetoCusto(TEdit& edit, const QString& tipo);
    /// Whether the cargo nature fixes the kind's cost object.
    bool NaturezaFixaObjeto(const QString& tipo) const;

    TF_Fretes_CTRC& lista;
};

inline FormVar<TF_Fretes_CTRC_Titulo> F_Fretes_CTRC_Titulo;
