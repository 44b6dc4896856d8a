// The global routines: the session, settings and rights, and the checks that several screens share.
#pragma once

#include "frame/Consultas.h"
#include "frame/rotinas/Rotinas.h"

class PrintImage;
class TControl;

// The session

TDateTime DataHoraServidor();
QString UsuarioBanco();
qint64 CodigoUsuarioBanco();
qint64 EmpresaAtual();
/// In upper case.
QString NomeBancoDados();
/// The remote desktop's client, or else this computer; in upper case.
QString NomeEstacao();

/// What the session's user may not do on any screen.
struct TRestricoes {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    /// The user may only look: every action that writes, sends, cancels, approves or settles is refused to him.
    bool SomenteConsulta() const { return NO_Insert && NO_Update && NO_Delete; }
};
TRestricoes RestricoesUsuario();
/// Refuses, before anything is asked or done, when the session's user may only look.
void ExigeAlteracao();

/// The name of the screen that was shown last.
extern QString FormAtual;

// Single values. The names of tables, columns and sequences come from the code, never from the user.

/// A column of TALVO.CONFIG_TALVO. One that does not exist raises.
Variant LeConfiguracao(const QString& column);
/// A text that an edition prints as its own (its firm, its plant word, its inspection number, its fiscal post): the
/// database has no column for it, so it is a setting of the installation under [Edicoes], with the edition's value
/// when unset. A name that no edition has raises.
QString TextoEdicao(const QString& nome);

/// The field in the first row that has that key and meets the condition, or Null. `values` are the condition's.
Variant BuscaCampo(const QString& table, const QString& field, const QString& keyField, const Variant& key,
                   const QString& condition = {}, const NamedValues& values = {});
/// The same for several fields, parted by commas; nothing when there is no row.
std::optional<TValores> BuscaCampos(const QString& table, const QString& fields, const QString& keyField,
                                    const Variant& key, const QString& condition = {}, const NamedValues& values = {});

qint64 ProximoSequencial(const QString& sequence);

// Rights

/// A column of the user's row in TALVO_RH.FUNCIONARIO; Null when the user is no employee.
Variant DireitoUsuario(const QString& column);
/// Whether that column is 1.
bool UsuarioPode(const QString& column);
/// Warns and aborts unless it is.
void ExigeDireito(const QString& column, const QString& refusal);
/// Whether the role was granted to the session's user itself; a role held through another role does not count.
bool UsuarioPossuiRole(const QString& role);

/// Every action is open to every user who can reach the screen.
bool VerificaPermissao(const QString& action, const QString& form);
/// Warns and aborts when the user may not invoice a CT-e.
void VerificaPermissaoCTe();

/// Writes the row and commits, whatever transaction is open. It never fails.
void RegistraLogAuditoria(const QString& text, const QString& action, const QString& form);

/// The database's readable version of an error text, or else the text itself.
QString TraduzMensagemErro(const QString& text);

// Companies, entities and products

/// "FRIG", "AGRI"...; "" for an unknown company.
QString RamoAtividadeEmpresa(const Variant& empresa);
/// Of the current company; empty when it has none.
PrintImage LogotipoEmpresa();
/// False for an unknown entity.
bool EntidadeAtiva(const Variant& idEntidade);
/// Tells the user why not. No category at all (0) is fine.
bool CategoriaPedidoAtiva(const Variant& categoria);

bool ConsultaSefazEntidade(const Variant& idEntidade);
/// The origins are "ENTIDADE", "PEDIDO", "ROMANEIO", "EXPEDICAO", "FATSAIDA", "OCORIGINACAO" and "FATORIGINACAO".
/// Company 0 is the current one.
bool ConsultaSefazHabilitada(const QString& origem, const Variant& idEntidade, const Variant& empresa = 0);

/// Whether an API with an address, whose name contains `api`, has that resource.
bool ExisteIntegracaoApi(const QString& api, const QString& recurso);

bool SituacaoTributariaMonofasica(const QString& cst);
qint64 ProdutoTributacaoMonofasica(const QString& tipo, const Variant& produto);
QString UnidadeTributavelProduto(const Variant& produto);
/// The ad rem ICMS rate and blend index of a fuel material in force on the date; 0 and 0 when none.
void BuscaAdRemCombustivel(double& aliquotaAdRem, double& indiceMistura, const Variant& data, const Variant& material);
/// The destination region of the customer's state; Null when the customer has no state.
Variant RegiaoUFCliente(const Variant& cliente);

// Titles and boletos

QString FormataNumeroTituloReceber(const Variant& empresa, const QString& numero, const Variant& parcela,
                                   const QString& separador = {}, const QString& formato = {});
/// Refuses, with the focus there when given, a discount that takes more than the title's value and so leaves it to pay
/// or to receive less than nothing. `percentual`: the discount is a percentage of the value.
void VerificaDescontoTitulo(double valor, double desconto, bool percentual, TControl* foco = nullptr);
bool LiberacaoVencimentoPagar(const Variant& empresa, const Variant& fornecedor, const Variant& numeroTitulo,
                              const QString& usuario, TDateTime vencimento);

/// Whether the account has an approval row for the charge species, be it still under approval.
bool BoletoHomologado(const QString& numeroConta, bool avisa, const Variant& especieCobranca, const Variant& conta);
QString MensagemBoletoNaoHomologado(const QString& numeroConta, const Variant& especieCobranca);
/// Warns about each account and species of the invoice's titles that may not have boletos yet.
bool PermiteImprimirBoletoNota(const Variant& notaSaida);
/// Whether the account's range of our numbers has run out; warns also when it is running out.
bool AcabouFaixaNN(const Variant& banco, const Variant& conta);

// Files

/// A PDF that the desktop cannot open, or that no printer can take, is shown in the system's own preview, with print
/// and save; saved from there under the title, when one is given in place of a scratch file's name.
/// False when the file does not exist.
bool AbreArquivo(const QString& path, const QString& title = {});
/// True when the file went to the printer; false when it does not exist, or was only shown for want of a printer.
bool ImprimeArquivo(const QString& path, const QString& title = {});
/// Joins them into a file of that name in the temporary folder, and gives its path; "" for no files.
QString JuntaArquivosPDF(const QStringList& files, const QString& name);
