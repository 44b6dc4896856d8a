/*
 * Answers the questions that screens share, about the session, the user's rights, settings,
 * products and titles. No query result is kept between calls, so each answer is as fresh as the
 * database and costs a round trip. Values are passed as parameters, while table, column and
 * sequence names are joined into the statement, since Oracle cannot bind them. Refusals leave
 * through Refuse or Raise; RegistraLogAuditoria and TraduzMensagemErro instead absorb failures,
 * because they run beside work or errors that matter more.
 */
#include "frame/U_TALVO.h"

#include "frame/U_TALVO.sql.h"
#include "platform/core/Desktop.h"
#include "platform/core/Format.h"
#include "platform/core/IniFile.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldControl.h"
#include "platform/ui/Form.h"

#include <QRegularExpression>

using sql = U_TALVO_sql;

QString FormAtual;

TDateTime DataHoraServidor()
{
    return SelectValue(sql::DataHoraServidor).AsDateTime();
}

QString UsuarioBanco()
{
    return SelectValue(sql::UsuarioBanco).AsString();
}

qint64 CodigoUsuarioBanco()
{
    return SelectValue(sql::CodigoUsuarioBanco).AsInteger();
}

qint64 EmpresaAtual()
{
    return SelectValue(sql::EmpresaAtual).AsInteger();
}

QString NomeBancoDados()
{
    return SelectValue(sql::NomeBancoDados).AsString().toUpper();
}

QString NomeEstacao()
{
    const QString client = qEnvironmentVariable("CLIENTNAME");
    // In a Remote Desktop session CLIENTNAME names the user's own computer. A name under four
    // characters, one of the two listed, or one with a "?" or "ÿ" is not used, and this computer's
    // name stands in: "PC1" is passed over, "CAIXA01" is taken.
    const bool usable = client.size() >= 4 && !IsOneOf(client, {"Console", "MS Sans Serif"}) && !client.contains('?') &&
                        !client.contains(u'ÿ');
    return (usable ? client : ComputerName()).toUpper();
}

TRestricoes RestricoesUsuario()
{
    const auto row = CriaQuery(sql::Restricoes);
    // Positional: the order must stay that of the fields of TRestricoes. Only the value 1 sets a
    // restriction.
    return {row["NO_INSERT"].AsInteger() == 1, row["NO_UPDATE"].AsInteger() == 1, row["NO_DELETE"].AsInteger() == 1};
}

// StartLibrary installs this as the change guard. It reads the restrictions anew each time, so a
// changed right takes effect without a restart.
void ExigeAlteracao()
{
    if (RestricoesUsuario().SomenteConsulta())
        Refuse("Usuário sem permissão. Este usuário pode apenas consultar.");
}

Variant LeConfiguracao(const QString& column)
{
    return SelectValue("SELECT " + column + " FROM TALVO.CONFIG_TALVO");
}

QString TextoEdicao(const QString& nome)
{
    // The texts used when the [Edicoes] section has no entry of that name. The table is also the
    // list of valid names: a name absent from it raises before the setting is read, so a new text
    // needs its default here.
    static const QHash<QString, QString> padroes{
        {"FirmaCertificado", "KESTREL"},
        {"FirmaGuiaAmbrel", "AMBREL"},
        {"SifFirmaCertificado", "2817"},
        {"RemetenteTiller", "TILLER"},
        {"EmbarcadorTiller", "TILLER ALIMENTOS LTDA"},
        {"RemetenteTillerNorte", "TILLER NORTE ALIMENTOS LTDA"},
        {"FirmaAnsbrook", "ANSBROOK CARNES"},
        {"SifCarrow", "S.I.F. 3102"},
        {"SifGansel", "SIF 4127"},
        {"PostoFiscalNota", "023-1"},
    };
    const auto padrao = padroes.constFind(nome);
    if (padrao == padroes.constEnd())
        Raise("Nenhuma edição imprime o texto " + nome + ".");
    return Setting("Edicoes", nome, *padrao);
}

Variant BuscaCampo(const QString& table, const QString& field, const QString& keyField, const Variant& key,
                   const QString& condition, const NamedValues& values)
{
    const auto row = BuscaCampos(table, field, keyField, key, condition, values);
    // Null means either that no row was found or that the column is null. A caller that must tell
    // them apart uses BuscaCampos.
    return row ? row->values.front().value : Null;
}

std::optional<TValores> BuscaCampos(const QString& table, const QString& fields, const QString& keyField,
                                    const Variant& key, const QString& condition, const NamedValues& values)
{
    // With fields "A, B", table "T", key field "ID" and condition "X = 1 OR Y = 1" the statement
    // becomes SELECT A, B FROM T WHERE ID = :1 AND (X = 1 OR Y = 1). Without the brackets, the OR
    // would let in rows of other keys.
    TQuery query{"SELECT " + fields + " FROM " + table + " WHERE " + keyField + " = :1"};
    if (!Trim(condition).isEmpty())
        query.AddSQL("AND (" + condition + ")");
    // As text, the key suits a column of either kind.
    query.Param("1") = key.AsString();
    // The values fill the parameters that the condition brings. Only the first row is read, so a
    // key that is not unique needs a condition that makes it so.
    if (query.Reopen(values).IsEmpty())
        return {};

    TValores row;
    for (const TField* field : query.Fields())
        row.values.push_back({field->FieldName(), field->Value()});
    return row;
}

qint64 ProximoSequencial(const QString& sequence)
{
    try {
        // NEXTVAL uses up a number on each call, and a rollback does not give it back, so gaps are
        // normal.
        return SelectValue("SELECT " + Trim(sequence) + ".NEXTVAL SEQUENCIAL FROM DUAL").AsInteger();
    } catch (const EDatabaseError&) {
        Raise("Sequence " + sequence + " não existe!");
    }
}

Variant DireitoUsuario(const QString& column)
{
    return SelectValue("SELECT " + column + " FROM TALVO_RH.FUNCIONARIO WHERE UPPER(USERNAME) = TRIM(USER)");
}

bool UsuarioPode(const QString& column)
{
    // Only the value 1 grants the right.
    return DireitoUsuario(column) == 1;
}

bool UsuarioPossuiRole(const QString& role)
{
    return Existe(sql::UsuarioPossuiRole, {{"ROLE", role}});
}

bool VerificaPermissao(const QString&, const QString&)
{
    return true;
}

// Only database errors are absorbed; any other exception still reaches the caller.
void RegistraLogAuditoria(const QString& text, const QString& action, const QString& form)
{
    try {
        ExecSQL(sql::RegistraLog, {{"FORM", form}, {"ACAO", action}, {"OBSERVACAO", text}});
    } catch (const EDatabaseError&) {
        // The work that is being logged goes on without its log.
    }
}

namespace {

/// The caption of the line of the active form that edits the column, or else the column's name.
QString NomeDoCampo(const QString& coluna)
{
    // Controls with no caption are passed over, so a later one bound to the same column can still
    // name it. Case is ignored because Oracle reports column names in capitals.
    if (const TForm* form = Application::ActiveForm())
        for (const TFieldControl* controle : form->ComponentsOf<TFieldControl>())
            if (controle->IsBound() && controle->DataField().compare(coluna, Qt::CaseInsensitive) == 0 &&
                !controle->LineCaption().isEmpty())
                return controle->LineCaption();
    return coluna;
}

} // namespace

QString TraduzMensagemErro(const QString& text)
{
    // A required column left empty is named as the screen names it.
    static const QRegularExpression obrigatorio(R"re(ORA-0140[07].*\."([^"]+)"\))re");
    // Matches ORA-01400 and ORA-01407, a null on insert and on update. The greedy match captures
    // the last quoted name: ("S"."T"."NOME") gives NOME.
    if (const auto campo = obrigatorio.match(text); campo.hasMatch())
        return "O campo \"" + NomeDoCampo(campo.captured(1)) + "\" é obrigatório. Informe-o e grave novamente.";
    if (const QString valor = ValueErrorInWords(text, NomeDoCampo); !valor.isEmpty())
        return valor;
    // Asked last, since the two attempts above need no connection. A blank answer or a failure
    // gives back the original text, so an error is never lost in its translation.
    try {
        const QString readable = SelectValue(sql::MensagemErro, {{"TEXTO", text}}).AsString();
        return Trim(readable).isEmpty() ? text : readable;
    } catch (const Exception&) {
        // The connection itself may be what failed.
        return text;
    }
}

QString RamoAtividadeEmpresa(const Variant& empresa)
{
    return SelectValue(sql::RamoAtividade, {{"CODIGO_EMPRESA", empresa}}).AsString();
}

bool EntidadeAtiva(const Variant& idEntidade)
{
    return SelectValue(sql::EntidadeAtiva, {{"ID_ENTIDADE", idEntidade}}).AsInteger() != 0;
}

bool ConsultaSefazEntidade(const Variant& idEntidade)
{
    // The flag says to skip the consult, so zero means that it is made.
    return SelectValue(sql::IgnoraConsultaSefaz, {{"ID_ENTIDADE", idEntidade}}).AsInteger() == 0;
}

bool ConsultaSefazHabilitada(const QString& origem, const Variant& idEntidade, const Variant& empresa)
{
    // An empty or zero company stands for the session's current one.
    const Variant company = empresa == "" || empresa.AsInteger() == 0 ? Variant(EmpresaAtual()) : empresa;
    const auto flags = CriaQuery(sql::ConsultasSefaz, {{"CODIGO_EMPRESA", company}});
    const TField* flag = flags.FindField(origem);
    // The origin is the name of a column of the flags; one that the query does not return counts
    // as switched off. The entity is tested last, which saves its query when the company has the
    // consult off.
    return flag && flag->AsInteger() == 1 && ConsultaSefazEntidade(idEntidade);
}

bool ExisteIntegracaoApi(const QString& api, const QString& recurso)
{
    return Existe(sql::IntegracaoApi, {{"API", api}, {"RECURSO", recurso}});
}

bool SituacaoTributariaMonofasica(const QString& cst)
{
    // The last two digits are tested before the database is asked: "061" goes on to the query,
    // "000" stops here, and so does a bare "61", which is too short.
    return cst.size() >= 3 && IsOneOf(cst.right(2), {"02", "15", "53", "61"}) &&
           Existe(sql::SituacaoMonofasica, {{"CST", cst}});
}

qint64 ProdutoTributacaoMonofasica(const QString& tipo, const Variant& produto)
{
    return SelectValue(sql::ProdutoMonofasico, {{"TIPO", tipo}, {"PRODUTO", produto}}).AsInteger();
}

QString UnidadeTributavelProduto(const Variant& produto)
{
    return SelectValue(sql::UnidadeTributavel, {{"PRODUTO", produto}}).AsString();
}

void BuscaAdRemCombustivel(double& aliquotaAdRem, double& indiceMistura, const Variant& data, const Variant& material)
{
    const auto r = CriaQuery(sql::AdRemCombustivel, {{"DATA", data}, {"MATERIAL", material}});
    // Both outputs are overwritten in every case, with zero when no row applies to the date and
    // material.
    aliquotaAdRem = r.IsEmpty() ? 0 : r["ALIQUOTA_ADREM"].AsFloat();
    indiceMistura = r.IsEmpty() ? 0 : r["INDICE_MISTURA"].AsFloat();
}

Variant RegiaoUFCliente(const Variant& cliente)
{
    return SelectValue(sql::RegiaoUFCliente, {{"CLIENTE", cliente}});
}

QString FormataNumeroTituloReceber(const Variant& empresa, const QString& numero, const Variant& parcela,
                                   const QString& separador, const QString& formato)
{
    return SelectValue(sql::NumeroTituloReceber, {{"EMPRESA", empresa},
                                                  {"NUMERO", numero},
                                                  {"PARCELA", parcela},
                                                  {"SEPARADOR", separador},
                                                  {"FORMATO", formato}})
        .AsString();
}

void VerificaDescontoTitulo(double valor, double desconto, bool percentual, TControl* foco)
{
    // A percentage is bounded by 100 %, whatever the value; an amount by the value.
    if (percentual ? desconto <= 100.005 : desconto <= valor + 0.005)
        return;
    const QString texto =
        "Atenção! O desconto de " + FormatFloat("#,##0.00", desconto) +
        (percentual ? " % é maior que 100 % do valor do título (" : " é maior que o valor do título (") +
        FormatFloat("#,##0.00", valor) + ") e o deixaria negativo. Por favor, verifique!";
    // A control that cannot take the focus, such as a hidden one, is left out, and the refusal is
    // then given without it.
    if (foco && foco->CanFocus())
        Refuse(texto, *foco);
    Refuse(texto);
}

bool LiberacaoVencimentoPagar(const Variant& empresa, const Variant& fornecedor, const Variant& numeroTitulo,
                              const QString& usuario, TDateTime vencimento)
{
    return SelectValue(sql::LiberacaoVencimento, {{"EMPRESA", empresa},
                                                  {"FORNECEDOR", fornecedor},
                                                  {"NUMERO", numeroTitulo},
                                                  {"USUARIO", usuario},
                                                  {"VENCIMENTO", vencimento}})
               .AsInteger() != 0;
}
