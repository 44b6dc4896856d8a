// Further instalments of the payable title that the editor shows: each a copy of it with its own key, number, due date
// and value, and a copy of its cost lines.
#pragma once

#include "finance/payables/U_GerarParcelasContasPagar.sql.h"
#include "frame/Frame.h"

/// A title's number split around its instalment counter, "/" counting as "-": "NF123-1/3" is "NF123", 1 and "3".
struct NumeroParcelado {
    QString prefixo, sufixo;
    /// The counter of the first instalment made from it: the number's own plus one, or 1 when it has none.
    int proximo = 1;
};
NumeroParcelado DivideNumeroTitulo(const QString& numero);
QString NumeroParcela(const NumeroParcelado& numero, int contador);

class TF_GerarParcelasContasPagar : public TF_Single_Form {
    using sql = U_GerarParcelasContasPagar_sql;

public:
    TF_GerarParcelasContasPagar();

    void FormShow() override;
    void B_OKClick();
    void CopiaCustoParcela(double valor, const Variant& chave, const Variant& origem);

    /// The key of the last instalment made; 0 when none was.
    double v_new_sequencial = 0;
    QString v_numero_titulo;

    TEdit Edit1{this, {.align = Align::Right, .chars = 6}};
    TLabel lblValorParcela{this, "Valor Parcela", {.visible = false}};
    TLabel Label7{this, "", {.bold = true}};
    TRadioGroup AdrockRadioGroup1{
        this, "Vencimentos", {{"Data Fixa", 0}, {"Dia Fixo", 1}, {"Projeção Dias", 2}}, {.columns = 3}};
    TDateEdit cxDateEdit1{this};
    TEdit Edit2{this, {.align = Align::Right, .chars = 4}};
    TEdit edtDiaFixo{this, {.chars = 4}};
    TRadioGroup cxRadioGroup1{this, "Origem", {{"Manter  Origem", 0}, {"Previsão", 1}}, {.columns = 2}};
    TPanel Panel2{this, {.visible = false}};
    TEdit EditEmpresaLocal{this, {.chars = 6, .column = "TALVO_FIN.TITULO_PAGAR.CODIGO_EMPRESA_LOCAL"}};
    TSpeedButton B_Local{this, Icon::Search, {.hint = "Pesquisa o local de cobrança"}};
    TLabel Label10{this, ""};
    TDateEdit cxDateEdit2{this};
    TLabel Label5{this, "Contrato"};
    TLabel Label6{this, "Saldo do contrato"};
    TLabel Label8{this, ""};
    TLabel DBText1{this, ""};
    TSpeedButton B_OK{this, "&OK", Icon::Ok, {.hint = "Grava e fecha a tela"}};

private:
    void Arrange();
    void AdrockRadioGroup1Click();
    void cxRadioGroup1Click();
};

inline FormVar<TF_GerarParcelasContasPagar> F_GerarParcelasContasPagar;
