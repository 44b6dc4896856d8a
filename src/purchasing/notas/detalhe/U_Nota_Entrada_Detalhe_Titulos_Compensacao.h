// The open receivable titles of the party that issued an incoming invoice, to be offset against it: the user marks
// some, and OK links them to the note for its next payable title to take up.
#pragma once

#include "frame/Frame.h"

class TF_Nota_Entrada_Detalhe_Titulos_Compensacao : public TF_Single_Form {
public:
    TF_Nota_Entrada_Detalhe_Titulos_Compensacao();

    void FormShow() override;
    void B_SairClick() override;

    /// Every title the grid shows takes the mark given (1 or 0).
    void MarcaTodos(int marca);
    void InverteSelecao();
    /// The titles the grid shows that are marked.
    int QtdeSelecionadas() const;
    void btnAdicionaClick();

    /// The note; the list's other parameters (CODIGO_CLIENTE, MOEDA, CODIGO_EMPRESA) are the caller's.
    double vSequencialNotaEntrada = 0;
    /// OK linked at least one title.
    bool InseriuCompensacao = false;

    /// The marks live in the cache only.
    TQuery Q_Titulo_Compensacao{this};
    TDBGrid view_Titulo{this, Q_Titulo_Compensacao, {.lines = 10}};
    TButton b_DesmarcarTodos{this, "Desmarcar Todos"};
    TButton b_MarcarTodos{this, "Selecionar Todos"};
    TButton b_InverterSelecao{this, "Inverter Seleção"};
    TSpeedButton btnAdiciona{this, "&OK", Icon::Ok, {.hint = "Adiciona à Compensação"}};

private:
    void Arrange();
    /// Runs the action on each title the grid shows, and comes back to the current one.
    void ParaCadaTitulo(const std::function<void()>& acao);
};

inline FormVar<TF_Nota_Entrada_Detalhe_Titulos_Compensacao> F_Nota_Entrada_Detalhe_Titulos_Compensacao;
