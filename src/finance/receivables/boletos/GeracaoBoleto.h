// The boleto run of the receivable titles: for the titles or invoices in a key list, our number, bar code, PDF,
// stored copy and notification of each, and the stored boletos merged at the end.
#pragma once

#include "finance/boleto/Titulo.h"
#include "finance/receivables/boletos/ComponenteBoletoExterno.h"
#include "finance/receivables/boletos/GeracaoBoleto.sql.h"
#include "frame/Consultas.h"
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"

#include <QStringList>

#include <functional>

class TDataSet;

enum TOperacaoBoleto { opEnviar, opReenviar, opVisualizar };

/// Whose rules turn a row of the selection into the boleto: the run's, the direct print's, or those of the laser print
/// of the invoice print screen.
enum class RegrasBoleto { Geracao, Direta, Laser };

/// What a print screen of its own changes in the direct print: its selection, its checks and its warnings.
struct OpcoesImpressaoDireta {
    /// Appended to the selection, as its filter on the titles T; empty takes the invoices of key list 9.
    QString filtro;
    /// Bound with the selection, and the base date of indexed values (the server's time without one).
    NamedValues parametros;
    TDateTime dataBase;
    /// The refusal of a selection without titles.
    QString semBoletos = "Não há boletos a serem impressos!";
    /// The range check of the title's account; the frame's without one. Its answer does not stop the print.
    std::function<bool(const Variant& banco, const Variant& conta)> faixa;
    /// Asked for each invoice before its first title: an invoice that it refuses prints none of its titles.
    std::function<bool(const Variant& nota)> permite;
    /// After a title that the outside component printed, the print ends silently, as its callers expect.
    bool terminaEmSilencio = true;
    /// The payer's tax number in 15 digits whatever the person, and the company's as the guarantor's.
    bool documentosDaEmpresa = false;
    /// The rules of the boleto; the laser print's add the protest line and fill the observation by their own table.
    RegrasBoleto regras = RegrasBoleto::Direta;
};

/// The document server's console, as the boleto run reads it.
struct EstadoConsoleServidor {
    bool existe = false;
    bool mostrando = false;
    /// Which of its invoice pages is the current one.
    bool paginaNFe = false, paginaNFSe = false;
};
/// Set by that console: a run started while it shows its NF-e or NFS-e invoices selects them as standalone invoices,
/// and viewing from its NFS-e page selects the titles of key list 10. Empty where there is no such console.
inline std::function<EstadoConsoleServidor()> ConsoleServidor;

class TF_eDocImpressaoBoleto {
public:
    /// Reads the billing, interest and fine methods of the installation.
    TF_eDocImpressaoBoleto();

    /// For the invoices of key list 9, at today's face value: viewing prints them, the other operations produce and
    /// send them.
    bool GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel);
    /// "A" takes the invoices of key list 9, anything else the titles of key list 10. "N" produces and sends; any
    /// other operation shows. Option 0 charges the face value, 1 the open value, 2 the value at the base date.
    bool GerarBoleto(const QString& Origem, const QString& Operacao, int OpcaoValor, TDateTime DataBase,
                     const QString& Justificativa, bool regerar, bool Enviar, bool SomenteLinhaDigitavel);
    /// Previews the duplicates of the invoices of key list 8, two copies to a page; false when they have none.
    bool ImprimeDuplicatas();
    /// The direct print: the boletos of the invoices of key list 9 shown or printed one by one, at face value,
    /// without storing, merging or sending anything. The invoice print screen's rules charge an indexed title at its
    /// base date instead.
    void B_ImpressaoLaserClick(const OpcoesImpressaoDireta& opcoes = {});

    // Stored boletos

    bool ExisteBoletoGerado(const Variant& titulo) const;
    /// Writes the newest stored boleto of the title into the temporary folder and gives its path; "" for none.
    QString carregarBoleto(const Variant& titulo) const;
    bool GravaBoletoGerado(const QString& caminho, const QString& origem, const QStringList& mensagem,
                           const QString& localPagamento, const QStringList& linhas, const QString& linhaDigitavel,
                           const QString& justificativa, const Variant& valor, const Variant& titulo) const;
    /// Opens or prints the newest stored boleto of the title; false when it has none.
    bool ImprimeBoletoGerado(const Variant& titulo, bool Visualizar) const;
    /// Merges the files and opens the merged one for a user who views the documents or when Imprimir is 0, else
    /// prints it.
    bool ImprimeBoletosGerados(const QStringList& boletos);
    bool GerarNotificacaoEnvioBoleto(const Variant& titulo, const QString& caminho, bool enviar);

    /// Set when the run starts from the receivable titles screens: every failure is raised instead of shown.
    bool ImpressaoBoletoPelaTelaTituloReceber = false;
    int Faturamento = 0;
    /// 0 shows the final output and the direct print instead of printing them.
    int Imprimir = 1;
    int EnviaBoletoApenasSeNaoExistir = 0;
    /// The company of the caller's documents; the run takes the company of each title it selects.
    Variant Empresa = 0;
    Variant ID_SERASA_PEFIN_ITEM = 0;

    /// The configuration's billing calculation ("METODO_B", "METODO_E", ...) and its interest and fine methods.
    QString Metodo_Faturamento, Calculo_Mora, Calculo_Multa;
    /// The selection's statement, and its variant for the standalone invoices of the electronic documents' console.
    QString sql_boleto_laser, sql_boleto_avulso;

    TBolTitulo ObjetoBoleto;
    QString NumeroBoletoTitulo;
    Variant Seq_Titulo, Codigo_Banco, Banco_Correspondente, conta_correspondente;
    /// The bank and the account whose range of our numbers the current title uses.
    Variant banco_NN, sequencial_conta;
    bool VDivergenciaHomologacao = false;
    /// Set when the bank's observation already states the rebate, or the protest days.
    int ObservacaoValorAbatimento = 0, ObservacaoDiasProtesto = 0;
    /// What the approval check of the boleto settings reads of the current title.
    QString V_PostoAgencia, V_DadosAgenciaBoleto, V_ObservacaoBoleto;
    /// The outside component of the last title printed by it, and the folder of its images and then its logo file.
    std::unique_ptr<ComponenteBoletoExterno> CobreBemX;
    QString CaminhoExe;
    /// Whether the last call of GerarNotificacaoEnvioBoleto put an e-mail in the queue.
    bool NotificacaoEnfileirada = false;
    /// The red line of the electronic documents' console that runs the boletos; empty on every other screen, which
    /// tells the user in a dialog instead.
    std::function<void(const QString& texto)> LogConsole;
    /// Set once the console has been told of a title without sender or recipients: later titles stay silent. The
    /// title's boleto is still produced and stored; the run reports that it was not sent.
    bool AvisoNotificacaoExibido = false;

    /// The company's parameters and the beneficiary's data, opened with the first title of a run.
    TQuery Q_Parametros{GeracaoBoleto_sql::Q_Parametros};
    TQuery Q_ParametrosFinanceiro{GeracaoBoleto_sql::Q_ParametrosFinanceiro};
    TQuery Q_DadosCedente{GeracaoBoleto_sql::Q_DadosCedente};
    /// The agencies of the current title's account and correspondent account.
    TQuery Q_AgenciaBoleto{GeracaoBoleto_sql::Q_AgenciaBoleto};

    /// Draws the title's our-number in a transaction of its own; a failure is rolled back and passed on.
    QString GeraNossoNumero(const Variant& titulo);

private:
    /// The bank's observation as printed on the current title.
    QString observacaoTitulo;
    /// Set for one direct print from its options.
    bool documentosDaEmpresa = false;

    [[noreturn]] void Falha(const QString& texto) const;
    /// The selection's statement, by invoice or by title, in that order; `avulsa` takes the standalone-invoice variant.
    QString Selecao(bool avulsa, bool porNota, const QString& ordem, const QString& filtro = {}) const;
    /// A selection without rows, or whose first title has no bank or account, is refused. The run spares a first
    /// title with a supplier authorisation those two checks; the direct print spares none.
    void VerificaPrimeira(const TDataSet& selecao, bool poupaAutorizado = true) const;
    /// The company's parameters for the whole run, from the first row.
    void AbreParametros(const TDataSet& primeira);
    /// The title's keys, its agencies, its our number and the warning about the number range.
    void NumeraTitulo(const TDataSet& row, const OpcoesImpressaoDireta* opcoes = nullptr);
    /// Creates the outside component, configures it for the title's account, gives it the title and prints it.
    void ImprimeBoletoCobreBemX(const TDataSet& row, RegrasBoleto regras = RegrasBoleto::Geracao);
    /// The account, the image folder and the e-mail defaults.
    void ConfiguraCobreBemX(const TDataSet& row);
    /// The title as the component's one document. The laser print gives it the document number as the title has it,
    /// the observation of the account whose numbers the title uses, by its own table, and the rebate whatever the
    /// observation says.
    void PreencheDocumentoCobreBemX(const TDataSet& row, RegrasBoleto regras);
    /// The settings of the title against those that the bank approved; a divergence fails the title.
    void ValidaHomologacao(const TDataSet& row);
    /// The rules by which a row becomes the boleto. The direct and the laser print fill a few things otherwise.
    void PreencheBoleto(const TDataSet& row, int OpcaoValor, RegrasBoleto regras = RegrasBoleto::Geracao);
    /// Adds the bank's observation to the instructions; tells whether the bank has one.
    bool ObservacaoBanco(const TDataSet& row, int OpcaoValor, RegrasBoleto regras);
    struct Observacao {
        bool existe = false;
        /// As stored, and with its placeholders filled in.
        QString gravada;
        bool padrao = false;
        QString texto;
    };
    /// The observation of the bank and the title's account; sets the rebate and protest flags.
    Observacao LeObservacao(const TDataSet& row, const Variant& banco, const Variant& conta, int OpcaoValor,
                            RegrasBoleto regras);
    void LinhasMetodo(const TDataSet& row, int OpcaoValor, bool observacao, RegrasBoleto regras);
};

/// The eight stored instruction lines: the sentences of the bank's observation, each cut at 70 characters, or,
/// without an observation, the boleto's instructions.
QStringList LinhasInstrucao(const QString& observacao, const QStringList& instrucoes);

/// The file name of a stored name, without any drive or folder, so that it stays in the folder it is written to.
QString NomeArquivoSemPasta(const QString& nome);

/// A selection of boleto titles with the beneficiary's address and guarantor in place of its marker.
QString ComColunasBeneficiario(const QString& selecao);

/// The web service's boleto data of one open title, as every screen that registers a title opens it.
const SqlText& SqlParametrosBoletoWeb();
