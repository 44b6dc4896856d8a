/*
 * Detects whether the settings that shape an account's boleto have changed since they were
 * approved. ValidaHomologacaoBoleto loads the approval record of the account and species and joins
 * the current settings into one key. While the account is under approval the encrypted key is
 * stored; afterwards the stored key is decrypted and compared piece by piece, and each difference
 * is inserted as a divergence. The functions share HomologacaoBoletoAtual, which holds a record
 * only during that run.
 */
#include "finance/receivables/boletos/ValidacaoHomologacaoBoleto.h"

#include "finance/receivables/boletos/ValidacaoHomologacaoBoleto.sql.h"
#include "frame/Consultas.h"
#include "frame/U_TALVO.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Format.h"
#include "platform/data/DataSet.h"
#include "platform/ui/Dialogs.h"

using sql = ValidacaoHomologacaoBoleto_sql;

namespace {

const QString Advertencia = ".:: Advertência ::.";

/// Each field of the key: its label, and the column of the boleto's row that gives it. The fields of the financial
/// and sales parameters, of the run and of the agency text have no column here.
struct Campo {
    const char* rotulo;
    const char* coluna;
};

// clang-format off
constexpr Campo DoBoleto[] = {
    {"Número Documento", "NUMERO_DOCUMENTO_BOLETO"},
    {"Impressão Vencimento", "IMPRESSAO_VENCIMENTO_FAT"},
    {"Complemento Cedente", "COMPLEMENTO_CEDENTE"},
    {"Valor Mínimo Boleto", "VALOR_MINIMO_BOLETO"},
    {"Não Imprimir/Enviar Boleto no Faturamento", "NAO_EMITE_BOLETO_FATURAMENTO"},
    {"Taxa Adicional", "TAXA_ADICIONAL"},
    {"Mora Diária", "PERCENTUAL_MORA_DIARIA"},
    {"Local Pagamento", "LOCAL_PAGAMENTO"},
    {"Carteira", "CARTEIRA"},
    {"Carteira Boleto", "CARTEIRA_IMPRESSAO"},
    {"Espécie Boleto", "ESPECIE_BOLETO"},
    {"Nome Cedente", "NOME_CEDENTE"},
    {"Imprime Endereço Cedente", "IMPRIME_ENDERECO_CEDENTE"},
    {"Endereço Cedente", "ENDERECO_CEDENTE"},
    {"Imprime Sacador Avalista", "IMPRIME_SACADOR_AVALISTA"},
    {"Uso Banco", "USO_BANCO_COBRANCA"},
    {"Imprime Dígito Verificador", "IMPRIME_DIGITO_VERIFICADOR"},
    {"Seguir Regra Padrão para o Nosso Número", "NOSSO_NUMERO_REGRA_PADRAO"},
    {"Aceite", "ACEITE_COBRANCA"},
    {"Código Cedente Formatado", "CODIGO_CEDENTE_FORMATADO"},
    {"Código Cedente", "CODIGO_CEDENTE"},
    {"Dígito Cedente", "DIGITO_CEDENTE"},
    {"Código Empresa Banco", "CODIGO_EMPRESA_BANCO"},
    {"Identificação Empresa", "IDENTIFICACAO_EMPRESA_COBRANCA"},
    {"Sequencial Conta Corrente Default", "SEQ_CONTA_CORRENTE_DEFAULT"},
    {"Conta Corrente Default", "CONTA_CORRENTE_DEFAULT"},
    {"Dígito Conta Corrente Default", "DIGITO_CONTA_CORRENTE_DEFAULT"},
    {"Tipo Conta", "TIPO_CONTA"},
    {"Multa", "MULTA"},
    {"Tipo Identificador Boleto", "TIPO_IDENTIFICADOR_BOLETO"},
    {"Cobrança Registrada", "COBRANCA_REGISTRADA"},
    {"Tipo Cobrança", "TIPO_COBRANCA_CARTEIRA"},
    {"CIP", "CIP"},
    {"Responsabilidade Boleto", "BOLETO_RESPONSABILIDADE"},
    {"Dias Protesto", "DIAS_PROTESTO"},
    {"Convênio Pagamento", "CODIGO_CONVENIO_PAGAMENTO"},
    {"Imprime Linha Digitável no Recibo do Pagador", "LINHA_DIGITAVEL_RECIB_PAGADOR"},
    {"Operação DAYCOVAL", "OPERACAO_DAYCOVAL"},
    {"Código Cedente DAYCOVAL", "CODIGO_CEDENTE_DAYCOVAL"},
    {"Dígito Cedente DAYCOVAL", "DIGITO_CEDENTE_DAYCOVAL"},
    {"Nome Beneficiário", "NOME_BENEFICIARIO"},
};
constexpr Campo Correspondente[] = {
    {"Conta Correspondente", "SEQ_CONTA_CORRESPONDENTE"},
    {"Banco Correspondente", "BANCO_CORRESPONDENTE"},
};
// Labels only: these six values arrive together in one text, so they have no column to be read
// from. Their order has to match the order inside that text.
constexpr const char* DaAgencia[] = {
    "Agencia Default", "Dígito Agência Default", "Agência Correspondente", "Dígito Agência Correspondente",
    "Conta Correspondente", "Dígito Conta Correspondente",
};
constexpr Campo DaFaixa[] = {
    {"Início Faixa", "NOSSO_NUMERO_INI"},
    {"Fim Faixa", "NOSSO_NUMERO_FIM"},
    {"Prefixo/Código Convenio", "PREFIXO_BOLETO"},
    {"Quantidade para Aviso", "QUANTIDADE_RESTA_MSG"},
    {"Exibir Aviso de Término da Faixa", "FLAG_MENSAGEM"},
};
// clang-format on

QString Texto(const TDataSet* dados, const char* coluna)
{
    if (!dados || !dados->Active() || dados->IsEmpty())
        return {};
    const TField* campo = dados->FindField(coluna);
    return campo ? campo->AsString() : QString();
}

// Builds the labels in the order in which MontaChaveHomologacao adds the values; both must be
// changed together. The 41 labels of the boleto come first, so index 41 is "Imprime Comprovante
// Entrega", and the whole list has 58.
QStringList MontaCampos()
{
    QStringList rotulos;
    for (const Campo& campo : DoBoleto)
        rotulos << campo.rotulo;
    rotulos << "Imprime Comprovante Entrega"
            << "Observação"
            << "Posto Agência";
    for (const Campo& campo : Correspondente)
        rotulos << campo.rotulo;
    for (const char* rotulo : DaAgencia)
        rotulos << rotulo;
    rotulos << "Desconto Abatimento Boleto";
    for (const Campo& campo : DaFaixa)
        rotulos << campo.rotulo;
    return rotulos;
}

} // namespace

const QStringList& CamposChaveHomologacao()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList campos = MontaCampos();
    return campos;
}

// Values are matched by position alone, so adding, removing or moving one makes the keys already
// approved differ from the new ones.
QString MontaChaveHomologacao(const BoletoEmHomologacao& dados)
{
    QStringList pecas;
    for (const Campo& campo : DoBoleto)
        pecas << Texto(&dados.boleto, campo.coluna);
    pecas << Texto(dados.financeiro, "IMPRIME_COMPROVANTE_ENTREGA") << dados.observacao << dados.postoAgencia;
    for (const Campo& campo : Correspondente)
        pecas << Texto(&dados.boleto, campo.coluna);
    // The agency text carries its six fields already parted.
    pecas << dados.agencia;
    pecas << Texto(dados.vendas, "DESCONTO_ABATIMENTO_BOLETO");
    for (const Campo& campo : DaFaixa)
        pecas << Texto(&dados.boleto, campo.coluna);
    return pecas.join('|');
}

void LimpaHomologacaoBoleto()
{
    // The account's description is the one field that survives a reset; it is saved because the
    // assignment below empties the whole record.
    const QString descricao = HomologacaoBoletoAtual.Descricao_conta;
    HomologacaoBoletoAtual = {};
    HomologacaoBoletoAtual.Descricao_conta = descricao;
}

// Resets the shared record first, even when the result goes into another one. With no row the
// given record is left as it came.
void CarregaHomologacaoBoleto(THomologacaoBoleto& homologacao, const Variant& conta, const Variant& especie)
{
    LimpaHomologacaoBoleto();
    auto linha = CriaQuery(sql::CarregaHomologacao, {{"CONTA", conta}, {"ESPECIE", especie}});
    if (linha.IsEmpty())
        return;
    homologacao.Id_homologacao_boleto = linha["ID_HOMOLOGACAO_BOLETO"].AsFloat();
    // Null is kept apart from a text, so that an account without a state can be told from one with
    // a state.
    homologacao.Homologado = linha["HOMOLOGADO"].IsNull() ? Variant() : Variant(linha["HOMOLOGADO"].AsString());
    homologacao.Chave_boleto = linha["CHAVE_BOLETO"].AsString();
    homologacao.Data_chave_boleto = linha["DATA_CHAVE_BOLETO"].AsString();
    homologacao.Usuario_chave_boleto = linha["USUARIO_CHAVE_BOLETO"].AsString();
    homologacao.Versao_chave_boleto = linha["VERSAO_CHAVE_BOLETO"].AsString();
    homologacao.Id_especie_cobranca = linha["ID_ESPECIE_COBRANCA"].AsFloat();
    homologacao.sequencial_conta_corrente = linha["SEQUENCIAL_CONTA_CORRENTE"].AsFloat();
}

void LimpaDivergenciasHomologacao()
{
    ExecSQL(sql::LimpaDivergencias);
}

bool ExistemDivergenciasHomologacao()
{
    return SelectValue(sql::ContaDivergencias).AsInteger() > 0;
}

// Account, species and title come from the shared record, so it must be called while that record
// is loaded, before the reset at the end of the validation.
void InsereDivergenciaHomologacao(const QString& campo, const QString& antigo, const QString& novo)
{
    ExecSQL(sql::InsereDivergencia, {{"CONTA", HomologacaoBoletoAtual.sequencial_conta_corrente},
                                     {"ESPECIE", HomologacaoBoletoAtual.Id_especie_cobranca},
                                     {"TITULO", HomologacaoBoletoAtual.Sequencial_titulo_receber},
                                     {"CAMPO", campo},
                                     {"ANTIGO", antigo},
                                     {"NOVO", novo}});
}

// Compares the two keys by position and records one divergence for each piece that differs, under
// its label.
void ComparaCamposChave(const QStringList& aprovados, const QStringList& atuais)
{
    // With different sizes the positions no longer correspond, so a single divergence is recorded
    // instead of a false one for each shifted field. The numbers stored are the separators, one
    // less than the pieces: 58 pieces are recorded as 57.
    if (aprovados.size() != atuais.size()) {
        InsereDivergenciaHomologacao("ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE",
                                     QString::number(aprovados.size() - 1), QString::number(atuais.size() - 1));
        MessageDlg("Houve Alteração na quantidade de registro que compõem a chave de homologação!", Msg::Warning,
                   Answers::Ok, ".:: Erro ::.");
        return;
    }
    const QStringList& rotulos = CamposChaveHomologacao();
    // Both lists have the same size by now; the second limit keeps the index within the labels if
    // the key has more pieces than there are labels.
    for (qsizetype i = 0; i < atuais.size() && i < rotulos.size(); ++i)
        if (aprovados[i] != atuais[i])
            InsereDivergenciaHomologacao(rotulos[i], aprovados[i], atuais[i]);
}

// Expects the current key in plain text, as only the stored one is encrypted. Only keys of version
// 1 are compared.
void ComparaChaveHomologacao(const QString& chave)
{
    const QString& cifrada = HomologacaoBoletoAtual.Chave_boleto;
    const QString aprovada = cifrada.isEmpty() ? QString() : CriptografaTexto("D", cifrada);
    if (HomologacaoBoletoAtual.Versao_chave_boleto == "1")
        ComparaCamposChave(QuebraTexto(aprovada, '|'), QuebraTexto(chave, '|'));
}

// Expects the key already encrypted. The time is read once, so the key and its history row carry
// the same moment.
void GravaChaveHomologacao(const QString& chave)
{
    const TDateTime agora = DataHoraServidor();
    bool numero = false;
    const int versao = HomologacaoBoletoAtual.Versao_chave_boleto.toInt(&numero);
    QString texto = sql::GravaChave;
    // An account that nobody has yet put under approval is put there by its first key.
    const bool vazio = HomologacaoBoletoAtual.Homologado.IsNull() || HomologacaoBoletoAtual.Homologado.AsString() == "";
    texto.replace("/*HOMOLOGADO*/", vazio ? QString(sql::EmHomologacao).trimmed() + " " : QString());
    ExecSQL(texto, {{"CHAVE", chave},
                    {"DATA", agora},
                    {"VERSAO", numero ? versao : 1},
                    {"ID", HomologacaoBoletoAtual.Id_homologacao_boleto}});
    ExecSQL(sql::GravaHistorico, {{"CONTA", HomologacaoBoletoAtual.sequencial_conta_corrente},
                                  {"ESPECIE", HomologacaoBoletoAtual.Id_especie_cobranca},
                                  {"TITULO", HomologacaoBoletoAtual.Sequencial_titulo_receber},
                                  {"DATA", agora}});
}

void ValidaHomologacaoBoleto(const BoletoEmHomologacao& dados)
{
    // The destructor resets the shared record on every way out, early returns and exceptions
    // included, so nothing of this account reaches the next validation.
    struct Limpa {
        ~Limpa() { LimpaHomologacaoBoleto(); }
    } aoSair;
    const TDataSet& boleto = dados.boleto;
    if (!boleto.Active() || boleto.IsEmpty())
        return;
    // The divergences of the former run are removed before new ones can be added, so that
    // ExistemDivergenciasHomologacao counts only this run.
    LimpaDivergenciasHomologacao();
    LimpaHomologacaoBoleto();

    const Variant conta = boleto["SEQ_CONTA_CORRESPONDENTE"].IsNull() ? boleto["SEQ_CONTA_CORRENTE_DEFAULT"].Value()
                                                                      : boleto["SEQ_CONTA_CORRESPONDENTE"].Value();
    // Read into a local record because the load resets the shared one. The description that
    // survived the reset is copied over before the local record replaces it.
    THomologacaoBoleto lida;
    CarregaHomologacaoBoleto(lida, conta, boleto["ID_ESPECIE_COBRANCA"].Value());
    lida.Descricao_conta = HomologacaoBoletoAtual.Descricao_conta;
    HomologacaoBoletoAtual = lida;
    // An id of 0 means that no approval record was found for this account and species, so there is
    // nothing to store or compare.
    if (HomologacaoBoletoAtual.Id_homologacao_boleto == 0)
        return;

    HomologacaoBoletoAtual.Sequencial_titulo_receber = boleto["SEQUENCIAL_TITULO_RECEBER"].AsFloat();
    // A reference, so that the version set here is also what GravaChaveHomologacao and
    // ComparaChaveHomologacao read later. An empty or "0" version becomes "1".
    QString& versao = HomologacaoBoletoAtual.Versao_chave_boleto;
    if (versao.isEmpty() || versao == "0")
        versao = "1";

    QString chave, cifrada;
    if (versao == "1") {
        chave = MontaChaveHomologacao(dados);
        if (!chave.isEmpty())
            cifrada = CriptografaTexto("E", chave);
    }
    const QString homologado =
        HomologacaoBoletoAtual.Homologado.IsNull() ? QString() : HomologacaoBoletoAtual.Homologado.AsString();
    // Any state other than empty or "0" counts as decided, and the plain key is compared.
    // Otherwise the encrypted key replaces the stored one on each run, and the user is warned that
    // the account is still under approval.
    if (homologado != "0" && !homologado.isEmpty()) {
        ComparaChaveHomologacao(chave);
    } else {
        GravaChaveHomologacao(cifrada);
        Warn("ATENÇÃO! Conta Corrente em Homologação!", Advertencia);
    }
}
