// An other-tax line of the note open in the editor: its tax type, the withholding code when the type requires one,
// base, rate and value, and a release box that lets the user type the value instead of having it computed. It edits
// the current row of the editor's other taxes.
#pragma once

#include "frame/Frame.h"

class TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo : public TF_DetailGrid2 {
public:
    TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo();

    void FormShow() override;
    void b_impostoClick();
    /// The tax type's name, its rate when fixed, and whether it asks for a withholding code.
    void DBEdit4Exit();
    void b_CodigoRetencaoClick();
    void DBEdit5Exit();
    void DBEdit1Exit();
    void DBEdit2Exit();
    /// The value is typed while the box is ticked, and computed from base and rate otherwise.
    void chkLiberadoImpostoClick();

    TDBEdit DBEdit4{this, "CODIGO_TIPO_IMPOSTO", {.chars = 6}};
    TSpeedButton b_imposto{this, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBText txtImposto{this, "NOME_IMPOSTO", {.stretch = true}};
    TPanel PanelCodigoRetencao{this, {.visible = false}};
    TDBEdit DBEdit5{this, "CODIGO_RETENCAO", {.chars = 8}};
    TSpeedButton b_CodigoRetencao{this, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBText txtRetencao{this, "DESCRICAO_CODIGO_RETENCAO", {.stretch = true}};
    TDBCurrencyEdit DBEdit1{this, "BASE_CALCULO", {.chars = 14, .format = "##,###,##0.00"}};
    TDBCurrencyEdit DBEdit2{this, "ALIQUOTA", {.chars = 10, .format = "##,##0.0000"}};
    TDBCurrencyEdit DBEdit3{this, "IMPOSTO_CREDITADO", {.chars = 14, .format = "##,###,##0.00"}};
    TDBCheckBox chkLiberadoImposto{
        this, "LIBERADO_IMPOSTO_CREDITADO", "", {.hint = "Alterar o valor do imposto", .tabStop = false}};

    /// The base and rate as they were at the show or when their field was last left, and as just typed.
    double baseCalculo_Old = 0, baseCalculo_New = 0, aliquota_Old = 0, aliquota_New = 0;

private:
    void Arrange();
    /// The invoice is closed or cancelled.
    bool Fechada() const;
    /// A new base or rate unticks the box; the value follows base and rate while it is not ticked.
    void ValorAlterado(const char* campo, double& antigo, double& novo);
};

inline FormVar<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo> F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo;
