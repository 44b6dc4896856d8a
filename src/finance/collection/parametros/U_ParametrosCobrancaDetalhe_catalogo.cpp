// The older catalogues that stand for an agreement: the wallet, the wallet of the bank, the charge species and the
// account's species; and the check that an edited row still agrees with them.
#include "finance/collection/parametros/U_ParametrosCobrancaDetalhe.h"

namespace {

// Keeps an agreement's parameter row in step with the catalogues that describe it, in two
// directions. Going out, AtualizaTabelas writes a new agreement's wallet, species, bank wallet and
// account link, while Pr_InsereCarteira writes only those of the first three that are absent.
// Coming back, Pr_ValidaParametroCobrancaOrigem walks the table Comparacoes and refuses an edit
// when a stored catalogue value differs from the row's value before the edit. The inserts take
// their values from MainTable and from the form's CodigoBanco and SequencialCC, so these must be
// filled first, and the species number must be in the row before the species is written.
enum class Catalogo { Banco, Conta, Carteira, Especie };

// Gives the text that fills %2 in the refusal message, so it is shown to the user and must stay
// readable. A new enumerator needs a case here as well as a branch in the choice of query in
// Pr_ValidaParametroCobrancaOrigem, which otherwise treats it as bank or account.
const char* NomeDe(Catalogo catalogo)
{
    switch (catalogo) {
    case Catalogo::Banco:
        return "Banco";
    case Catalogo::Conta:
        return "Conta Corrente";
    case Catalogo::Carteira:
        return "Carteira";
    case Catalogo::Especie:
        return "Espécie de Cobrança";
    }
    // Reached only by a value that matches no enumerator; the message would then name no
    // catalogue.
    return "";
}

// How the row's previous value is compared: as it is, as text without line breaks, or as the flag that says whether
// the observation is filled.
enum class Forma { Valor, TextoSemQuebras, ObservacaoPreenchida };

// One pair of columns that must hold the same value. The two names differ where catalogues use one
// name for different things: TIPO_COBRANCA exists in the account and in the wallet, and the row
// keeps them apart as TIPO_COBRANCA_CONTA and TIPO_COBRANCA_CARTEIRA. A wrong name here shows up
// only when the check runs, because both are plain text.
struct Comparacao {
    // Decides both which query is read and which name the message gives. Banco and Conta are told
    // apart only for the message, since one query serves both.
    Catalogo catalogo;
    const char* colunaCatalogo;
    const char* colunaParametro;
    // Fills %1 in the message. It need not be unique: "Tipo Cobrança" stands for a column of the
    // account and for one of the wallet, and only the catalogue's name tells them apart.
    const char* rotulo;
    // Table entries that give four values take Forma::Valor; only the observation texts and their
    // flag name another form.
    Forma forma = Forma::Valor;
};

// In the order in which they are compared. The bank's remittance and return columns are read under other names,
// since the account has columns of the same names.
const Comparacao Comparacoes[] = {
    {Catalogo::Banco, "NUMERO_DOCUMENTO_BOLETO", "NUMERO_DOCUMENTO_BOLETO", "Número do Documento"},
    {Catalogo::Banco, "LOCAL_PAGAMENTO", "LOCAL_PAGAMENTO", "Local de Pagamento"},
    {Catalogo::Banco, "VERSAO_LEIAUTE_ARQUIVO", "VERSAO_LEIAUTE_ARQUIVO", "Versão Layout Arquivo"},
    {Catalogo::Banco, "VERSAO_LEIAUTE_LOTE", "VERSAO_LEIAUTE_LOTE", "Versão Layout Lote"},
    {Catalogo::Banco, "REMESSA_BANCO", "REMESSA_COBRANCA_ELETRONICA", "Gera Remessa"},
    {Catalogo::Banco, "RETORNO_BANCO", "RETORNO_COBRANCA_ELETRONICA", "Processa Retorno"},
    {Catalogo::Conta, "TIPO_COBRANCA", "TIPO_COBRANCA_CONTA", "Tipo Cobrança"},
    {Catalogo::Conta, "LAYOUT_REMESSA", "LAYOUT_REMESSA", "Layout Remessa"},
    {Catalogo::Conta, "LAYOUT_RETORNO", "LAYOUT_RETORNO", "Padrão CNAB"},
    {Catalogo::Conta, "IDENTIFICACAO_EMPRESA", "IDENTIFICACAO_EMPRESA", "Identificação da Empresa"},
    {Catalogo::Conta, "IDENTIFICACAO_EMPRESA_COBRANCA", "IDENTIFICACAO_EMPRESA_COBRANCA", "Identificação Empresa"},
    {Catalogo::Conta, "CODIGO_EMPRESA_BANCO", "CODIGO_EMPRESA_BANCO", "Código Empresa no Banco"},
    {Catalogo::Conta, "PREFIXO_BOLETO", "PREFIXO_BOLETO_CONTA", "Prefixo / Código Convênio"},
    {Catalogo::Conta, "USO_BANCO_COBRANCA", "USO_BANCO_COBRANCA", "Uso do Banco"},
    {Catalogo::Conta, "ACEITE_COBRANCA", "ACEITE_COBRANCA", "Aceite"},
    // The CIP shares the message of "Aceite".
    {Catalogo::Conta, "CIP", "CIP", "Aceite"},
    {Catalogo::Conta, "POSTO_AGENCIA", "POSTO_AGENCIA", "Posto Agência"},
    {Catalogo::Conta, "LINHA_DIGITAVEL_RECIB_PAGADOR", "LINHA_DIGITAVEL_RECIB_PAGADOR",
     "Imprime Linha Digitável no Recibo do Pagador"},
    {Catalogo::Conta, "NOSSO_NUMERO_INI", "NOSSO_NUMERO_INI", "Nosso Número Início Faixa"},
    {Catalogo::Conta, "NOSSO_NUMERO_FIM", "NOSSO_NUMERO_FIM", "Nosso Número Fim Faixa"},
    {Catalogo::Conta, "QUANTIDADE_RESTA_MSG", "QUANTIDADE_RESTA_MSG", "Quantidade para Aviso"},
    {Catalogo::Conta, "FLAG_MENSAGEM", "FLAG_MENSAGEM", "Exibir Aviso de Término da Faixa"},
    {Catalogo::Conta, "NOSSO_NUMERO_REGRA_PADRAO", "NOSSO_NUMERO_REGRA_PADRAO",
     "Seguir Regra Padrão para Nosso Número"},
    {Catalogo::Conta, "CODIGO_CEDENTE", "CODIGO_CEDENTE", "Beneficiário"},
    {Catalogo::Conta, "DIGITO_CEDENTE", "DIGITO_CEDENTE", "Dígito do Beneficiário"},
    {Catalogo::Conta, "NOME_BENEFICIARIO", "NOME_BENEFICIARIO", "Nome do Beneficiário"},
    {Catalogo::Conta, "IMPRIME_ENDERECO_CEDENTE", "IMPRIME_ENDERECO_CEDENTE", "Imprime Endereço do Beneficiário"},
    {Catalogo::Conta, "ENDERECO", "ENDERECO", "Endereço do Beneficiário"},
    {Catalogo::Conta, "NUMERO", "NUMERO", "Número Endereço do Beneficiário"},
    {Catalogo::Conta, "BAIRRO", "BAIRRO", "Bairro do Beneficiário"},
    {Catalogo::Conta, "CIDADE", "CIDADE", "Cidade do Beneficiário"},
    {Catalogo::Conta, "UF", "UF", "UF do Beneficiário"},
    {Catalogo::Conta, "CEP", "CEP", "CEP do Beneficiário"},
    {Catalogo::Conta, "IMPRIME_SACADOR_AVALISTA", "IMPRIME_SACADOR_AVALISTA", "Imprime Sacador / Avalista"},
    {Catalogo::Conta, "SACADOR_AVALISTA", "SACADOR_AVALISTA", "Nome do Sacador/Avalista"},
    {Catalogo::Conta, "TIPO_PESSOA_AVALISTA", "TIPO_PESSOA_AVALISTA", "Tipo Pessoa do Sacador/Avalista"},
    {Catalogo::Conta, "CPF_CNPJ_AVALISTA", "CPF_CNPJ_AVALISTA", "CPF/CNPJ do Sacador/Avalista"},
    {Catalogo::Conta, "BOLETO_RESPONSABILIDADE", "BOLETO_RESPONSABILIDADE",
     "Responsabilidade Instruções do Sacador/Avalista"},
    {Catalogo::Conta, "GERAR_OBS_PADRAO_VARIAVEIS", "GERAR_OBS_PADRAO_VARIAVEIS",
     "Gerar observação padrão para as variáveis", Forma::TextoSemQuebras},
    {Catalogo::Conta, "OBSERVACAO_BOLETO", "OBSERVACAO_BOLETO", "Observações Boleto", Forma::TextoSemQuebras},
    {Catalogo::Conta, "UTILIZA_OBSERVACAO_BOLETO", "OBSERVACAO_BOLETO", "Utiliza Observações Boleto",
     Forma::ObservacaoPreenchida},
    {Catalogo::Conta, "TIPO_REMESSA", "TIPO_REMESSA", "Tipo Remessa"},
    {Catalogo::Conta, "NUMERACAO_REMESSA_ANUAL", "NUMERACAO_REMESSA_ANUAL", "Reinicia Numeração Remessa Anualmente"},
    {Catalogo::Conta, "TIPO_CNPJ_REMESSA", "TIPO_CNPJ_REMESSA", "Enviar CNPJ"},
    {Catalogo::Conta, "REMESSA_COBRANCA_ELETRONICA", "REMESSA_COBRANCA_ELETRONICA", "Gera Remessa"},
    {Catalogo::Conta, "PREFIXO_REMESSA", "PREFIXO_REMESSA", "Prefixo"},
    {Catalogo::Conta, "EXTENSAO_REMESSA", "EXTENSAO_REMESSA", "Extensão"},
    {Catalogo::Conta, "GERAR_REMESSA_XML_NFE", "GERAR_REMESSA_XML_NFE", "Gerar Remessa dos XMLs das NFEs"},
    {Catalogo::Conta, "ID_AUTO_TEXTO", "ID_AUTO_TEXTO", "Auto Texto"},
    {Catalogo::Conta, "EMAIL_NOTIFICACAO", "EMAIL_NOTIFICACAO", "E-Mail Notificação das NFEs"},
    {Catalogo::Conta, "SEQ_CONTA_CREDITO", "SEQ_CONTA_CREDITO", "Sequencial Conta Crédito"},
    {Catalogo::Conta, "RETORNO_DATA_BAIXA_TITULO", "RETORNO_DATA_BAIXA_TITULO", "Baixar o Título Com"},
    {Catalogo::Conta, "RETORNO_COBRANCA_ELETRONICA", "RETORNO_COBRANCA_ELETRONICA", "Processa Retorno"},
    {Catalogo::Conta, "PREFIXO_RETORNO", "PREFIXO_RETORNO", "Prefixo do Retorno"},
    {Catalogo::Conta, "EXTENSAO_RETORNO", "EXTENSAO_RETORNO", "Extensão do Retorno"},
    {Catalogo::Conta, "COBRANCA_CAUCIONADA", "COBRANCA_CAUCIONADA", "Cobrança Caucionada"},
    {Catalogo::Conta, "TIPO_COBRANCA_CAUCIONADA", "TIPO_COBRANCA_CAUCIONADA", "Tipo Cobrança Caucionada"},
    {Catalogo::Conta, "DIAS_CREDITO_CAUCIONADA", "DIAS_CREDITO_CAUCIONADA", "Dias Cobrança Caucionada"},
    {Catalogo::Conta, "CODIGO_OPERACAO", "CODIGO_OPERACAO", "Código da Operação"},
    {Catalogo::Conta, "DIAS_RECEB_APOS_VENCIMENTO", "DIAS_RECEB_APOS_VENCIMENTO",
     "Dias Para Recebimento Após Vencimento"},
    {Catalogo::Conta, "VALIDA_PREFIXO_EXT_RETORNO", "VALIDA_PREFIXO_EXT_RETORNO",
     "Validar Prefixo e Extensão do Arquivo"},
    {Catalogo::Conta, "IGNORAR_PREFIXO_REMESSA", "IGNORAR_PREFIXO_REMESSA", "Ignorar Padrões do Sistema"},
    {Catalogo::Conta, "IGNORAR_EXTENSAO_REMESSA", "IGNORAR_EXTENSAO_REMESSA", "Ignorar Padrões do Sistema"},
    {Catalogo::Carteira, "TIPO_COBRANCA", "TIPO_COBRANCA_CARTEIRA", "Tipo Cobrança"},
    {Catalogo::Carteira, "IMPRIME_BOLETO", "IMPRIME_BOLETO", "Imprime Boleto"},
    {Catalogo::Carteira, "DESCRICAO", "DESCRICAO", "Descrição da Carteira"},
    {Catalogo::Carteira, "CARTEIRA_IMPRESSAO", "CARTEIRA_IMPRESSAO", "Carteira Boleto"},
    {Catalogo::Carteira, "CARTEIRA_REMESSA", "CARTEIRA_REMESSA", "Carteira Remessa"},
    {Catalogo::Carteira, "DIAS_PROTESTO", "DIAS_PROTESTO", "Dias para Protesto"},
    {Catalogo::Carteira, "INSTRUCAO_1", "INSTRUCAO_1", "1º Instrução"},
    {Catalogo::Carteira, "INSTRUCAO_2", "INSTRUCAO_2", "2º Instrução"},
    {Catalogo::Carteira, "VARIACAO", "VARIACAO", "Variação"},
    {Catalogo::Carteira, "DIAS_DEVOLUCAO", "DIAS_DEVOLUCAO", "Dias para Devolução"},
    {Catalogo::Carteira, "ESPECIE_BOLETO", "ESPECIE_BOLETO", "Espécie Boleto"},
    {Catalogo::Carteira, "PREFIXO_BOLETO", "PREFIXO_BOLETO_CARTEIRA", "Prefixo Boleto"},
    {Catalogo::Especie, "SEQUENCIAL_ESPECIE_TITULO", "ESPECIE_COBRANCA", "Código Espécie"},
    {Catalogo::Especie, "CODIGO_EMPENHO", "CODIGO_EMPENHO", "Código do Empenho"},
    {Catalogo::Especie, "PERCENTUAL_MORA_DIARIA", "PERCENTUAL_MORA_DIARIA", "Mora Diária"},
    {Catalogo::Especie, "MULTA", "MULTA", "Multa"},
    {Catalogo::Especie, "IMPRESSAO_VENCIMENTO_FAT", "IMPRESSAO_VENCIMENTO_FAT", "Impressão Vencimento"},
    {Catalogo::Especie, "NAO_EMITE_BOLETO_FATURAMENTO", "NAO_EMITE_BOLETO_FATURAMENTO",
     "Não Imprimir/Enviar Boleto no Faturamento"},
    {Catalogo::Especie, "CODIGO_INSTRUCAO_COBRANCA", "CODIGO_INSTRUCAO_COBRANCA", "Instrução Registro"},
    {Catalogo::Especie, "DESCRICAO", "DESCRICAO", "Descrição Espécie de Cobrança"},
};

// Takes its own copy because remove() changes the text in place. Breaks are dropped and not
// replaced by a space, so "A\r\nB", "A\nB" and "AB" all count as the same text.
QString SemQuebras(QString text)
{
    return text.remove("\r\n").remove('\r').remove('\n');
}

// A missing value equals only a missing value.
bool Iguais(const Variant& a, const Variant& b, Forma forma)
{
    // Settled before any conversion to text, so a null against an empty text is a difference and
    // not a match. For the observation flag the previous value is already 0 or 1 here, hence a
    // null flag in the catalogue never matches.
    if (a.IsNull() || b.IsNull())
        return a.IsNull() && b.IsNull();
    if (forma == Forma::TextoSemQuebras)
        return SemQuebras(a.AsString()) == SemQuebras(b.AsString());
    // Either test is enough. The comparison as text lets the same value pass when the two queries
    // deliver it in different types, such as the number 5 on one side and the text "5" on the
    // other.
    return a == b || a.AsString() == b.AsString();
}

} // namespace

// Pairs each column name with the row's current value, edits included, in the order of the list.
// The name of the column becomes the name of the value handed to the statement, so renaming a
// column in a list also changes what the statement receives.
NamedValues CamposDaLinha(const TDataSet& row, const QStringList& fields)
{
    NamedValues values;
    for (const QString& field : fields)
        values.push_back({field, row[field].Value()});
    return values;
}

// Inserts without looking for an existing wallet; a caller that may meet one has to ask first, as
// Pr_InsereCarteira does. The row has a single DESCRICAO, which goes to the wallet here and to the
// species in CriaEspecie, and the check later compares both catalogues with it.
void TF_ParametrosCobrancaDetalhe::CriaCarteira()
{
    ExecSQL(sql::InsereCarteira,
            CamposDaLinha(*MainTable,
                          {"CODIGO_CARTEIRA", "TIPO_COBRANCA_CARTEIRA", "IMPRIME_BOLETO", "DESCRICAO",
                           "CARTEIRA_IMPRESSAO", "CARTEIRA_REMESSA", "DIAS_PROTESTO", "INSTRUCAO_1", "INSTRUCAO_2",
                           "VARIACAO", "ESPECIE_BOLETO", "DIAS_DEVOLUCAO", "PREFIXO_BOLETO_CARTEIRA"}));
}

// Expects ID_ESPECIE_COBRANCA to be in the row already, since it draws no number itself. The flag
// is true for an agreement created by AtualizaTabelas and false when Pr_InsereCarteira fills in an
// absent species, which then gets a null means of payment.
void TF_ParametrosCobrancaDetalhe::CriaEspecie(bool meioPagamento)
{
    NamedValues valores =
        CamposDaLinha(*MainTable, {"ID_ESPECIE_COBRANCA", "DESCRICAO", "CODIGO_EMPENHO", "PERCENTUAL_MORA_DIARIA",
                                   "MULTA", "IMPRESSAO_VENCIMENTO_FAT", "NAO_EMITE_BOLETO_FATURAMENTO",
                                   "CODIGO_CARTEIRA", "CODIGO_INSTRUCAO_COBRANCA", "ESPECIE_COBRANCA"});
    // The bank comes from the form and not from the row, so it is added apart from the columns
    // read by CamposDaLinha.
    valores.push_back({"CODIGO_BANCO", CodigoBanco});
    // Boleto, as the fiscal means of payment.
    valores.push_back({"MEIO_PAGAMENTO_SEFAZ", meioPagamento ? Variant(15) : Variant()});
    ExecSQL(sql::InsereEspecie, valores);
}

// Records that the bank works with the row's wallet. The pair of bank and wallet is what
// Pr_InsereCarteira looks for before calling this, so one wallet may be linked to several banks.
void TF_ParametrosCobrancaDetalhe::CriaCarteiraBanco()
{
    ExecSQL(sql::InsereCarteiraBanco,
            {{"CODIGO_BANCO", CodigoBanco}, {"CODIGO_CARTEIRA", MainTable["CODIGO_CARTEIRA"].Value()}});
}

// Creates the whole set for a new agreement with no existence checks, then fills the texts by
// which the row is shown. Calling it twice for one row would draw a second species number and try
// to insert the same wallet again.
void TF_ParametrosCobrancaDetalhe::AtualizaTabelas()
{
    // Drawn first because CriaEspecie and the link to the account below both read this number from
    // the row.
    MainTable["ID_ESPECIE_COBRANCA"] = ProximoSequencial("TALVO_FIN.SQ_ESPECIE_COBRANCA");
    CriaCarteira();
    CriaEspecie(true);
    CriaCarteiraBanco();
    ExecSQL(sql::InsereContaEspecie,
            {{"ID_ESPECIE_COBRANCA", MainTable["ID_ESPECIE_COBRANCA"].Value()}, {"CONTA", SequencialCC}});
    if (!MainTable->Editing() && !MainTable->Inserting())
        MainTable->Edit();
    MainTable["SITUACAO_DESC"] = "EM HOMOLOGAÇÃO";
    // With species 12, wallet 109 and description "Simples", CONVENIO becomes "12 - Simples" and
    // DESCRICAO_CARTEIRA becomes "109 - Simples".
    MainTable["CONVENIO"] = MainTable["ID_ESPECIE_COBRANCA"].AsString() + " - " + MainTable["DESCRICAO"].AsString();
    MainTable["DESCRICAO_CARTEIRA"] =
        MainTable["CODIGO_CARTEIRA"].AsString() + " - " + MainTable["DESCRICAO"].AsString();
    TravaCabecalho();
}

// Completes the catalogues piece by piece: each part has its own test, so an agreement that has
// its wallet but lacks its species gets only the species, and a second call inserts nothing. The
// arguments serve only the tests, while the inserts read MainTable, so the caller must pass the
// values of the current row. Unlike AtualizaTabelas, it does not link the species to the account.
void TF_ParametrosCobrancaDetalhe::Pr_InsereCarteira(const Variant& P_IdEspecieCobranca,
                                                     const Variant& P_CodigoCarteira)
{
    if (!Existe(sql::CarteiraExiste, {{"CODIGO_CARTEIRA", P_CodigoCarteira}}))
        CriaCarteira();
    if (!Existe(sql::EspecieExiste, {{"ID_ESPECIE_COBRANCA", P_IdEspecieCobranca}}))
        CriaEspecie(false);
    // Tested apart from the wallet itself, because the wallet may already exist through another
    // bank.
    if (!Existe(sql::CarteiraBancoExiste,
                {{"CODIGO_BANCO", CodigoBanco}, {"CODIGO_CARTEIRA", MainTable["CODIGO_CARTEIRA"].Value()}}))
        CriaCarteiraBanco();
}

// Tests the values from before the edit, not the new ones: the user may change any field, provided
// the row and the catalogues agreed when the edit began.
void TF_ParametrosCobrancaDetalhe::Pr_ValidaParametroCobrancaOrigem()
{
    if (!EmEdicao())
        return;
    // One read by account supplies both the bank's and the account's columns.
    auto origem =
        CriaQuery(sql::Q_ParametrosCobrancaOrigem, {{"CONTA", MainTable["SEQUENCIAL_CONTA_CORRENTE"].Value()}});
    auto carteira = CriaQuery(sql::Q_CarteiraOrigem, {{"CODIGO_CARTEIRA", MainTable["CODIGO_CARTEIRA"].Value()}});
    auto especie =
        CriaQuery(sql::Q_EspecieCobrancaOrigem, {{"ID_ESPECIE_COBRANCA", MainTable["ID_ESPECIE_COBRANCA"].Value()}});
    for (const Comparacao& c : Comparacoes) {
        // Banco and Conta both fall to the last branch. The reference avoids copying a query for
        // every entry of the table.
        TQuery& catalogo = c.catalogo == Catalogo::Carteira  ? carteira
                           : c.catalogo == Catalogo::Especie ? especie
                                                             : origem;
        // A catalogue with no record has nothing to disagree with, so all its entries are passed
        // over instead of being refused.
        if (catalogo.IsEmpty())
            continue;
        Variant anterior = MainTable[c.colunaParametro].OldValue();
        // The catalogue stores a flag while the row stores the text, so the text is turned into a
        // flag first: "   " gives 0 and "Pagar no banco" gives 1. Iguais then compares two plain
        // values.
        if (c.forma == Forma::ObservacaoPreenchida)
            anterior = anterior.AsString().trimmed().isEmpty() ? 0 : 1;
        // If the row held MULTA 2 before the edit and the species now holds 3, the message names
        // "Multa" and "Espécie de Cobrança".
        if (!Iguais(catalogo[c.colunaCatalogo].Value(), anterior, c.forma))
            Refuse(QString("O Valor antigo do campo \"%1\" dos Parametros de Cobrança está diferente do valor gravado "
                           "no Cadastro de %2! Favor verificar e corrigir antes de fazer qualquer alteração!")
                       .arg(c.rotulo, NomeDe(c.catalogo)));
    }
}
