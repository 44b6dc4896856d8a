// The price releases of a company, and the rules that a release passes before it is stored. Order entry makes the list
// hidden and drives it for its order lines; shown, it is an ordinary list.
#pragma once

#include "frame/Frame.h"

class TF_LiberacaoPreco : public TF_EntryGrid5 {
public:
    TF_LiberacaoPreco();

    void FormShow() override;
    void B_LocalizaClick() override;
    void MainTableAfterOpen() override;

    TQuery Q_Empresa{this};
    TQuery Q_Parametros{this};
    TLookupCombo DBLookupComboBox1{this, {Q_Empresa, "CODIGO_EMPRESA", "RAZAO_SOCIAL"}, {.chars = 44}};
    TDBGrid DBGrid1{this, MainTable};
    TSpeedButton SpeedButton1{this, "&Planilha de Liberação", Icon::Edit, {.bold = true, .fontColor = Color::Navy}};

    /// The company whose releases are listed.
    Variant Empresa() const { return Q_Empresa["CODIGO_EMPRESA"].Value(); }
    /// Price tables belong to one company.
    bool TabelaPrecoDescentralizada() const { return Q_Parametros["TABELA_PRECO_DESCENTRALIZADA"].AsInteger() == 1; }

private:
    void Arrange();
    void MainTableAfterInsert();
    void MainTableBeforePost();
    void SpeedButton1Click();
};

inline FormVar<TF_LiberacaoPreco> F_LiberacaoPreco;
