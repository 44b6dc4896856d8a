// The road freight bills of an invoiced load list: the sender, the price table or the cargo type, the cargo nature,
// the weights, the carrier, who pays and an observation go with the selected invoices to the database, which makes
// the bills; then their list opens. The options dialog leads either to the load's bills or again to generation.
#pragma once

#include "frame/Frame.h"

/// What the invoicing screens hand to generation: their load list and the invoices selected in the browser.
struct CargaFrete {
    Variant romaneio;
    /// The load list's freight mode: "E" is paid by the issuer.
    QString frete;
    /// The company of the browser's current invoice.
    Variant empresa;
    /// The selected invoices' SEQUENCIAL_NOTA_SAIDA and SEQUENCIAL_PEDIDO, in selection order.
    std::vector<Variant> notas;
    std::vector<Variant> pedidos;
};

class TF_GerarFrete : public TF_Single_Form {
public:
    explicit TF_GerarFrete(CargaFrete carga);

    void FormShow() override;
    void B_GerarFreteClick();
    void B_ObservacaoPadraoClick();
    void B_ObservacaoTransporteClick();

    /// 0 manual (price table), any other value automatic (the orders' freight values).
    int calcula_frete_automatico = 0;

    TEdit E_Remetente{this, {.chars = 8}};
    TSpeedButton B_Remetente{this, "", Icon::Search};
    TLabel L_NomeRemetente{this, "", {.bold = true}};
    TLabel L_UFRemetente{this};

    TPanel PanelManual{this};
    TEdit E_PrecoFrete{this, {.chars = 8}};
    TSpeedButton B_PrecoFrete{this, "", Icon::Search};
    TLabel L_PrecoFrete{this, "", {.bold = true}};
    TLabel L_TipoPreco{this};
    TNumEdit E_ValorTonelada{this, {.chars = 12, .decimals = 2}};
    TEdit E_Natureza{this, {.chars = 8}};
    TSpeedButton B_Natureza{this, "", Icon::Search};
    TLabel L_Natureza{this, "", {.bold = true}};
    TNumEdit E_PesoNotas{this, {.chars = 12, .decimals = 3, .readOnly = true}};
    TNumEdit E_QtdeItens{this, {.chars = 12, .decimals = 3, .readOnly = true}};
    TNumEdit E_ConsiderarPeso{this, {.chars = 12, .decimals = 3}};
    TEdit E_Transportadora{this, {.chars = 8}};
    TSpeedButton B_Transportadora{this, "", Icon::Search};
    TLabel L_Transportadora{this, "", {.bold = true}};
    TRadioGroup RG_QuemPaga{this, "", {{"Pago", 0}, {"A Pagar", 1}}, {.columns = 2}};

    TPanel PanelAutomatico{this};
    TRadioGroup RG_TipoFrete{this, "Tipo Frete", {{"Carne", 1}, {"Farinha", 2}, {"Sebo", 3}}, {.columns = 3}};
    TEdit E_NaturezaAutomatico{this, {.chars = 8}};
    TSpeedButton B_NaturezaAutomatico{this, "", Icon::Search};
    TLabel L_NaturezaAutomatico{this, "", {.bold = true}};

    TMemo Memo1{this, {.lines = 4, .maxLength = 200}};
    TButton B_ObservacaoPadrao{this, "Insere Observação Padrão (F8)"};
    TButton B_ObservacaoTransporte{this, "Insere Observação de Transporte"};
    TSpeedButton B_GerarFrete{
        this, "&Gerar Frete", Icon::Run, {.changes = true, .hint = "Gera os fretes das notas selecionadas"}};

private:
    void Arrange();
    void E_RemetenteExit();
    void E_PrecoFreteExit();
    void E_TransportadoraExit();
    void Natureza(TEdit& codigo, TLabel& descricao);

    CargaFrete carga;
};

inline FormVar<TF_GerarFrete> F_GerarFrete;

class TF_Nota_Faturada_CTRC : public TFilter {
public:
    explicit TF_Nota_Faturada_CTRC(CargaFrete carga);

    void B_OKClick() override;

    TRadioGroup RadioGroup1{this, "", {{"Editar CTRC", 0}, {"Gerar CTRC", 1}}};

private:
    void Arrange();

    CargaFrete carga;
};

inline FormVar<TF_Nota_Faturada_CTRC> F_Nota_Faturada_CTRC;
