// The entry of one occurrence of a payable title, over the title editor's occurrence query.
#pragma once

#include "frame/Frame.h"

class TF_Titulo_Pagar_Detalhe_Ocorrencia : public TF_DetailGrid2 {
public:
    TF_Titulo_Pagar_Detalhe_Ocorrencia();

    void FormShow() override;
    void B_NovoClick() override;

    /// The kind's rules: who may record it and what its complement takes.
    void DBEdit1Exit();

    TDBDateEdit E_Data{this, "DATA"};
    TDBEdit DBEdit1{this, "ID_OCORRENCIA_PAGAR", {.chars = 6}};
    TSpeedButton b_ocorrencia{this, Icon::Search, {.hint = "Pesquisa as ocorrências"}};
    TDBText T_Descricao{this, "DESCRICAO_OCORRENCIA", {.stretch = true}};
    TEdit E_Complemento{this, {.chars = 30, .column = "TALVO_FIN.HISTORICO_OCORRENCIA.COMPLEMENTO"}};
    TDBMemo M_Observacao{this, "OBSERVACAO", {.lines = 4, .maxLength = 1024}};

private:
    void Arrange();
};

inline FormVar<TF_Titulo_Pagar_Detalhe_Ocorrencia> F_Titulo_Pagar_Detalhe_Ocorrencia;

/// The whole remark of an occurrence.
class TF_Titulo_Pagar_Ocorrencia : public TF_Single_Form5 {
public:
    TF_Titulo_Pagar_Ocorrencia();

    TMemo mObservacao{this, {.lines = 12, .readOnly = true}};
};

inline FormVar<TF_Titulo_Pagar_Ocorrencia> F_Titulo_Pagar_Ocorrencia;
