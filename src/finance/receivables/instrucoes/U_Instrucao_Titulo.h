// The batch screen of collection instructions: the user picks an instruction, and for a change of collection species
// the new species and account, searches open titles, lists them with the instruction's complement and confirms, which
// gives each listed title its instruction. The sales return opens it in return mode on the titles of the returned
// order, and the complements then come from the return.
//
// How the return opens it (the fields below are all it needs):
//
//     auto instrucao = F_Instrucao_Titulo.Scoped();
//     instrucao->devolucao = true;
//     instrucao->retorno = {...};                                // the return in progress
//     instrucao->Q_Titulo.SetSQL(textoTitulos);                  // the return's own title statement
//     instrucao->Q_Titulo.Reopen({{"SEQUENCIAL_PEDIDO", pedido}});
//     for (TControl* c : {&instrucao->ComboBox1, &instrucao->ComboBox2, ...}) c->SetEnabled(false);
//     instrucao->Edit_Instrucao.SetText(codigo);                 // the proposed instruction, when there is one
//     instrucao->Lb_Instrucao.SetCaption(descricao);
//     instrucao->ShowModal();
#pragma once

#include "finance/receivables/instrucoes/Instrucao.h"
#include "finance/receivables/instrucoes/U_Instrucao_Titulo.sql.h"
#include "frame/Frame.h"
#include "platform/data/MemoryTable.h"

/// The collection account chosen for a change of species, with its agency and bank.
class TContaCorrente {
public:
    /// An unknown key leaves every field empty.
    void carregaDados(qint64 chave);
    void limpaDados();
    qint64 getSequencialContaCorrente() const { return sequencialContaCorrente; }

    qint64 sequencialContaCorrente = 0, numeroConta = 0, codigoBanco = 0;
    QString descricaoConta, nomeBanco, codigoAgencia, nomeAgencia;
};

class TF_Instrucao_Titulo : public TF_Single_Form {
public:
    TF_Instrucao_Titulo();

    void FormShow() override;
    void FormClose(CloseAction& action) override;

    /// Return mode: the return in progress gives the titles and the complements, and owns the transaction.
    bool devolucao = false;
    instrucao::Devolucao retorno;
    /// The sum of the listed values.
    double valor_total = 0;
    TContaCorrente contaCorrenteSelecionada;

    TQuery Q_Empresa{this, U_Instrucao_Titulo_sql::Q_Empresa};
    TQuery Q_Titulo{this, U_Instrucao_Titulo_sql::Q_Titulo};
    TQuery Q_Auxiliar{this};
    TQuery Q_Parametro{this, U_Instrucao_Titulo_sql::Q_Parametro};
    TQuery Q_Parametro_Devolucao{this, U_Instrucao_Titulo_sql::Q_Parametro_Devolucao};
    /// The listed entries, one for each title and instruction; only Confirm writes them.
    TMemoryTable Q_Instrucao{this};

    TEdit Edit_Instrucao{this, {.chars = 5}};
    TSpeedButton b_instrucao{this, Icon::Search, {.hint = "Pesquisa instruções de cobrança"}};
    TLabel Lb_Instrucao{this, "< Nenhum >"};
    TEdit Edit_Especie{this, {.chars = 5, .enabled = false}};
    TSpeedButton b_especie{this, Icon::Search, {.enabled = false, .hint = "Pesquisa espécies de cobrança"}};
    TLabel Lb_Especie{this, "< Nenhum >"};
    TPanel pnlContaCorrente{this, {.visible = false}};
    TEdit EdtEmpresaLocal{this, {.chars = 5}};
    TSpeedButton b_empresa_local{this, Icon::Search, {.hint = "Pesquisa empresas"}};
    TLabel Lb_EmpresaLocal{this};
    TEdit EdtContaCorrente{this, {.chars = 12}};
    TSpeedButton b_conta{this, Icon::Search, {.hint = "Pesquisa contas correntes"}};
    TLabel Lb_Conta{this};
    TLabel Lb_Banco{this};
    TLabel Lb_Agencia{this};

    TLookupCombo DBLookupComboBox1{this, {Q_Empresa, "CODIGO_EMPRESA", "DESCRICAO"}, {.chars = 30}};
    TComboBox ComboBox1{this};
    TComboBox ComboBox2{this, {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}};
    TEdit Edit_Pesquisa{this, {.chars = 20}};
    TRadioGroup RG_Caixa{this, "", {"&Maiúsculas", "Mi&núsculas", "&Idêntico"}};
    TCheckBox CheckBox1{this, "Período"};
    TRadioButton Radio_Vencimento{this, "Vencimento", {.visible = false}};
    TRadioButton Radio_Emissao{this, "Emissão", {.visible = false}};
    TDateEdit DateEdit1{this, {.visible = false}};
    TDateEdit DateEdit2{this, {.visible = false}};
    TCheckBox CheckBox2{this, "Todos os Títulos de Pastas Fechadas"};
    TCheckBox CheckBox3{this, "Espécie", {.visible = false}};
    TEdit edEspecie{this, {.chars = 5, .enabled = false, .upperCase = true, .visible = false}};
    TSpeedButton b_edEspecie{this, Icon::Search, {.enabled = false, .hint = "Pesquisa espécies", .visible = false}};
    TLabel lbEspecie{this, "", {.visible = false}};
    TSpeedButton B_Pesquisa{this, "&Pesquisar", Icon::Search};
    TSpeedButton SpeedButton2{this, "Pesquisar e &Incluir", Icon::Add};
    TSpeedButton b_seleciona{this, "Selecionar &Todos", Icon::Approve};

    TDBGrid DBGrid1{this, Q_Titulo, {.lines = 10}};
    TSpeedButton b_adiciona{this, "&Adiciona", Icon::Add};
    TSpeedButton b_remove{this, "&Remove", Icon::Remove};
    TMenuItem Adiciona1{this, b_adiciona, "Ins"};
    TMenuItem Remove1{this, b_remove, "Ctrl+Del"};
    TDBGrid DBGrid2{this, Q_Instrucao, {.lines = 10}};
    TLabel Label6{this, "0,00", {.bold = true}};
    TSpeedButton b_confirmar{this, "&Confirmar", Icon::Approve};

private:
    void Arrange();
    void Edit_InstrucaoExit();
    /// Reads the instruction's row, or refuses one that is unknown or not for this user.
    void LeInstrucao(TQuery& instrucao);
    void Edit_EspecieExit();
    void EdtEmpresaLocalExit();
    /// The account of the species' bank among the local company's, checked or chosen; false when there is none.
    bool VerificaConta(bool doBotao);
    void CheckBox1Click();
    void CheckBox2Click();
    /// The statement that the search runs on, without its condition.
    QString BaseDaPesquisa() const;
    /// The search's condition, over the column and operator chosen; the text is bound as :PESQUISA.
    QString CondicaoDaPesquisa();
    void B_PesquisaClick();
    void SpeedButton2Click();
    /// Opens the title list again from the last search, leaving out the titles already listed.
    void Reconstroi();
    NamedValues ParametrosDaPesquisa(const TQuery& query) const;
    void b_adicionaClick();
    void AcrescentaEntrada(const NamedValues& comuns);
    void b_removeClick();
    void b_confirmarClick();
    void ConfirmaEntradas();
    void Limpa();
    /// The species, the local company and the account, edits and labels, and the account panel hidden.
    void LimpaEspecieConta();
    void AtualizaTotal();

    QString sql_anterior_titulo, sql_apos_pesquisa, sql_apos_pesquisa2;
    QString textoPesquisa;
    Variant limiteInstrucao;
    /// The instructions written since the screen was shown: all that No to the closing question takes back.
    std::vector<qint64> instrucoesGravadas;
};

inline FormVar<TF_Instrucao_Titulo> F_Instrucao_Titulo;
