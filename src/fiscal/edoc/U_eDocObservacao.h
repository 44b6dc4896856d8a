// The observations of the notes selected on a console: the text of the first one is edited, and saved to every
// selected note still in typing, in one transaction.
#pragma once

#include "fiscal/edoc/ControleTipoDocumento.h"
#include "fiscal/edoc/U_eDocObservacao.sql.h"
#include "frame/Frame.h"

class TF_eDocObservacao : public TF_Single_Form5 {
    using sql = U_eDocObservacao_sql;

public:
    TF_eDocObservacao();

    void FormShow() override;

    /// With "C" the text can only be read.
    void prc_set_situacaoDocumento(const QString& p_situacao);
    /// "ne" an incoming note, "ns" an outgoing one, "ct" a CT-e, "mdf" an MDF-e.
    void prc_set_tipoObservacao(const QString& p_tipoObservacao);
    void prc_set_database(TDatabase& p_database);
    /// The row whose `OBSERVACOES` the memo edits.
    void prc_set_dsObservacoes(TDataSet& p_dataSource);
    /// The console whose selection receives the text.
    void prc_set_telaEdoc(IImplementsEdoc& p_telaEdoc);

    TMemo MemoObservacoes{this, {.lines = 10}};
    TSpeedButton B_Grava{this, "&Grava", Icon::Save, {.changes = true, .hint = "Grava as observações"}};

private:
    void Arrange();
    void B_GravaClick();

    QString situacao, tipo;
    TDatabase* banco = &DefaultDatabase();
    TDataSet* observacoes = nullptr;
    IImplementsEdoc* telaEdoc = nullptr;
};

inline FormVar<TF_eDocObservacao> F_eDocObservacao;

class TF_eDoc;

/// "Observações" of the load-list tab: the selection must hold only notes in typing, unless it holds a cancelled one.
void observacoesNFe(TF_eDoc& console);
/// "Observações" of the MDF-e tab: the complementary information of the first ticked manifest, all in typing.
void btnObservacaoMDFeClick(TF_eDoc& console);
/// Refuses an empty selection and one with a manifest out of typing.
void verificaSelecaoObservacaoMDFe(TQuery& selecao);
