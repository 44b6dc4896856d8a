// The supplier's open advance titles offered by an import: those that the user selects enter its titles, each at most
// at the document's total, and leave the list.
#pragma once

#include "frame/Frame.h"

class ImportacaoXml;

class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 : public TF_Single_Form {
public:
    explicit TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(ImportacaoXml& importacao);

    void FormShow() override;
    /// Adds the selected advances to the titles, up to the first that is not settled.
    void btnAdicionaVencimentoClick();

    /// The document's total.
    double rVALOR_TOTAL = 0;

    TDBGrid DBGrid1;
    TSpeedButton btnAdicionaVencimento{
        this, "Adiciona no Vencimento", Icon::Add, {.hint = "Adiciona no Vencimento", .shortcut = "Ins"}};

private:
    void Arrange();

    ImportacaoXml& importacao;
};

inline FormVar<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3> F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3;
