// The printing of cheques on a dot-matrix printer: their fronts on the bank's form, their backs, copies, the list of
// cheques issued and receipts. The cheques still to be numbered are gathered in a scratch table while the screen is
// open.
#pragma once

#include "frame/Frame.h"
#include "platform/print/RDprint.h"

class TF_Impressao_Cheque_Pellaston : public TF_Single_Form {
public:
    TF_Impressao_Cheque_Pellaston();
    ~TF_Impressao_Cheque_Pellaston() override;

    void Imprime_Cheque();
    void Impressao_Verso();
    /// Shows the scratch rows of the chosen account, and enables the actions when there are any.
    void AtualizaLista();

    TQuery TB_Work_Cheque{this};
    TDataSource DS_Work_Cheque{this, &TB_Work_Cheque};
    TQuery TB_Banco{this};
    TQuery Q_Total{this};
    TQuery Q_Cheque{this};

    TSpinEdit AdrockSpinEdit1{this, {.chars = 5, .column = "TALVO_FIN.BANCO.CODIGO_BANCO"}};
    TSpeedButton b_conta{this, Icon::Search, {.hint = "Pesquisa bancos (F3)"}};
    TEdit Edit2{this, {.readOnly = true, .stretch = true, .tabStop = false}};
    TEdit Edit1{this, {.chars = 6, .column = "TALVO_FIN.AGENCIA.CODIGO_AGENCIA"}};
    TSpeedButton SpeedButton3{this, Icon::Search, {.hint = "Pesquisa agências (F3)"}};
    TEdit Edit3{this, {.readOnly = true, .stretch = true, .tabStop = false}};
    TSpinEdit AdrockSpinEdit2{this, {.chars = 10, .column = "TALVO_FIN.CONTA_CORRENTE.NUMERO_CONTA"}};
    TSpeedButton SpeedButton4{this, Icon::Search, {.hint = "Pesquisa contas (F3)"}};
    TEdit Edit4{this, {.readOnly = true, .stretch = true, .tabStop = false}};
    TGroupBox GroupBox1{this, "Numeração de Cheques"};
    TSpinEdit AdrockSpinEdit3{this, {.chars = 8, .column = "TALVO_FIN.MOVIMENTO_BANCARIO.DOCUMENTO"}};
    TSpinEdit AdrockSpinEdit4{this, {.chars = 8, .column = "TALVO_FIN.MOVIMENTO_BANCARIO.DOCUMENTO"}};
    TButton b_executa{this, "", Icon::Run, {.hint = "Executa a consulta"}};

    TSpeedButton B_Print{this, "&Cheque", Icon::Print, {.hint = "Imprime cheques"}};
    TSpeedButton b_verso{this, "&Verso", Icon::Print};
    TSpeedButton SpeedButton1{this, "Cóp&ia ", Icon::Copy, {.hint = "Imprime cópia de cheque"}};
    TSpeedButton b_relacao{this, "&Relação", Icon::List};
    TSpeedButton SpeedButton2{this, "Reci&bo", Icon::Preview, {.hint = "Imprime recibo"}};
    TSpeedButton B_selecionar{this, "Selecio&nar Todos", Icon::SelectAll};

    TDBGrid DBGrid1{this, DS_Work_Cheque, {.lines = 10}};
    TSpeedButton b_adiciona{this, "&Adiciona", Icon::Add, {.hint = "Adiciona registros"}};
    TSpeedButton b_modifica{this, "&Modifica", Icon::Edit, {.hint = "Modifica o registro corrente"}};
    TSpeedButton b_exclui{this, "&Exclui", Icon::Delete, {.hint = "Exclui o registro corrente"}};
    TDBText E_ValorTotal{this, {Q_Total, "VALOR"}, {.align = Align::Right, .bold = true, .chars = 14}};

    TRDprint RDprint1{this};

    qint64 seq_conta = 0;
    qint64 contador = 0;
    QString user;
    /// The bank movements that the last run numbered.
    std::vector<Variant> clausula_in_movimento;
    qint64 inicial_copia = 0;
    qint64 inicial_cheque = 0;

private:
    void Arrange();
    void LigaPesquisas();
    QString Filtro() const;

    void AdrockSpinEdit1Exit();
    void Edit1Exit();
    void AdrockSpinEdit2Exit();
    void b_executaClick();
    void B_PrintClick();
    /// Refuses, by its number, a number of the range that a cheque of the account outside the list already has.
    void VerificaNumeracao(qint64 inicial);
    void NumeraCheques();
    void SpeedButton1Click();
    void b_relacaoClick();
    void SpeedButton2Click();
    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    /// Sets the pitch and the size of the bank's cheque form; the fronts also set the line spacing.
    void PreparaFormulario(bool espacamento);
};

inline FormVar<TF_Impressao_Cheque_Pellaston> F_Impressao_Cheque_Pellaston;
/// The unit's own: the agency found for the typed code, and the running cheque number.
inline qint64 sequencial_agencia_atual = 0;
inline double numero_cheque_atual = 0;
