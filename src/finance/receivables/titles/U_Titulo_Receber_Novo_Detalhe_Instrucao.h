// The dialogs of one collection instruction of a title: its entry, and the reading of its observation.
#pragma once

#include "frame/Frame.h"

// Edits the current instruction row. The title's list form must exist when this is shown, because
// its state decides whether the date is open.
class TF_Titulo_Receber_Novo_Detalhe_Instrucao : public TF_DetailGrid2 {
public:
    TF_Titulo_Receber_Novo_Detalhe_Instrucao();

    void FormShow() override;
    void B_NovoClick() override;

    TDBDateEdit AdrockDBDateTimeEdit1{this, "DATA"};
    TDBEdit DBEdit1{this, "CODIGO_INSTRUCAO_COBRANCA", {.chars = 8}};
    TSpeedButton b_instrucao{this, Icon::Search, {.hint = "Pesquisa as instruções de cobrança"}};
    TDBText DBText3{this, "DESCRICAO", {.stretch = true}};
    // Enabled state, read-only state and mask are reset each time a valid code is left.
    TDBEdit DBEdit2{this, "COMPLEMENTO", {.chars = 30}};
    TDBMemo DBMemo1{this, "OBSERVACAO", {.lines = 5, .maxLength = 1024}};

private:
    void Arrange();
    void DBEdit1Exit();
};

inline FormVar<TF_Titulo_Receber_Novo_Detalhe_Instrucao> F_Titulo_Receber_Novo_Detalhe_Instrucao;

// Shows the full observation of the caller's current instruction.
class TF_Titulo_Receber_Novo_Observacao_Instrucao : public TFilter {
public:
    explicit TF_Titulo_Receber_Novo_Observacao_Instrucao(TQuery& instrucoes);

    void FormShow() override;

    // Has no initialiser here because it needs the query that the constructor receives.
    TDBMemo DBMemo1;
};

inline FormVar<TF_Titulo_Receber_Novo_Observacao_Instrucao> F_Titulo_Receber_Novo_Observacao_Instrucao;
