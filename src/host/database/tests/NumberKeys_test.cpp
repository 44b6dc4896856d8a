// Every column that names a document, a title, a file or a cheque by its number holds it once where it names one: a
// unique key of its table, or of the table beside it that a trigger keeps, says so for every road that writes it. A
// column that needs none stands in the lists below with the reason.
#include "host/database/resources.h"
#include "host/database/syntax/Parser.h"
#include "testing/Test.h"

#include <QRegularExpression>

#include <map>

using namespace db;

namespace {

// What the scripts say of one table, gathered across commands. LeEsquema appends to it and clears
// nothing, so a table met in a second command gains to its lists and loses nothing.
struct Tabela {
    QStringList colunas;
    // Runs in step with nomesDasChaves: LeEsquema appends to both for each key, so the same index
    // gives a key's columns here and its name there.
    std::vector<QStringList> chaves; ///< the columns of each primary or unique key
    // Lets the checks of the keys beside ask for a key by its constraint name, without comparing
    // its columns.
    QStringList nomesDasChaves;
};
using Esquema = std::map<QString, Tabela>;

/// The tables of the schema scripts, with the keys that their definitions, indexes and alterations give them.
Esquema LeEsquema(std::span<const Resource> scripts)
{
    // An ordered map from "SCHEMA.TABLE" to its table. The order matters to the tests: SemChave
    // reports its findings in it, and they compare the whole list.
    Esquema esquema;
    for (const Resource& script : scripts) {
        const QString caminho = script.path;
        // Resources outside the schema folder are skipped, so no other script can add a table or a
        // key to what is checked.
        if (!caminho.startsWith("schema/"))
            continue;
        Parser parser(script.Text());
        // NextInScript hands over one command at a time and ends the loop with an empty result.
        // The command lives for one turn, so whatever is needed of it is copied into the map
        // before the next.
        while (const auto command = parser.NextInScript()) {
            const auto* define = std::get_if<Define>(&command->what);
            // Only a table's definition that carries its source is read. Other commands and other
            // kinds of object pass by without failing the test.
            if (!define || define->kind != ObjectKind::Table || define->source.isEmpty())
                continue;
            Definition definicao;
            // A second parser reads the definition from the command's own source, because the
            // first stands in the middle of the script and has to go on to the next command from
            // there.
            Parser(define->source).ReadDefinition(definicao);
            // An unqualified table belongs to the schema of its folder: for
            // "schema/TALVO_VEN/ETIQUETA.sql" section 1 of the path, counted from zero, is
            // TALVO_VEN. A qualified name wins over the folder.
            const QString dono = define->name.size() > 1 ? define->name[0] : caminho.section('/', 1, 1);
            // The subscript creates the entry at the first mention and finds it again later, so
            // the appends below work alike for both.
            Tabela& tabela = esquema[dono + '.' + define->name.last()];
            for (const TableColumn& coluna : definicao.table.columns)
                tabela.colunas << coluna.name;
            // Only primary and unique keys are kept, since they alone stop a number from being
            // held twice. Constraints of other kinds leave the column counted as having none.
            for (const Constraint& chave : definicao.table.constraints)
                if (chave.kind == Constraint::PrimaryKey || chave.kind == Constraint::Unique) {
                    tabela.chaves.push_back(chave.columns);
                    tabela.nomesDasChaves << chave.name;
                }
        }
    }
    return esquema;
}

/// A number's column by its name; and those of documents that are named otherwise.
bool NomeiaPorNumero(const QString& tabela, const QString& coluna)
{
    // NUMERO matches anywhere in the name, so NOSSO_NUMERO_INI is caught and needs its reason,
    // while DOCUMENTO and NOME_ARQUIVO must be the whole name: NUMERO_DOCUMENTO is caught by its
    // NUMERO and TIPO_DOCUMENTO is not caught at all. Widening the pattern makes every newly
    // caught column fail until it has a key or a reason. It is static so that it is built once for
    // the many columns asked about.
    static const QRegularExpression nome("NUMERO|^DOCUMENTO$|^NOME_ARQUIVO$|^NUM_|^NR_|^NRO_");
    // Listed with schema and table, so that a column of the same name in another table is not
    // taken for a number too.
    static const QStringList outros{"TALVO_MAT.NOTA_SAIDA.NOTA_SAIDA"};
    return nome.match(coluna).hasMatch() || outros.contains(tabela + '.' + coluna);
}

/// Numbers held by a key of another table, which a trigger keeps from the column: the column, the table and its key.
const std::map<QString, std::pair<QString, QString>> ChavesAoLado{
    // Only an issued cheque's DOCUMENTO is its number; the other movements carry the bank's or the title's reference.
    {"TALVO_FIN.MOVIMENTO_BANCARIO.DOCUMENTO", {"TALVO_FIN.MOVIMENTO_BANCARIO_CHEQUE", "UK_CHEQUE_CONTA_NUMERO"}},
    {"TALVO_FIN.TITULO_RECEBER.NUMERO_TITULO", {"TALVO_FIN.TITULO_RECEBER_NUMERO", "UK_TITULO_RECEBER_NUMERO"}},
    {"TALVO_FIN.TITULO_RECEBER.NUMERO_TITULO_BANCO",
     {"TALVO_FIN.TITULO_RECEBER_NOSSO_NUMERO", "UK_NOSSO_NUMERO_CONTA"}},
    {"TALVO_NFE.NOTA_FISCAL.NUMERO_DOCUMENTO", {"TALVO_NFE.NOTA_FISCAL_NUMERO", "UK_NOTA_FISCAL_NUMERO"}},
    {"TALVO_MAT.NOTA_SAIDA.NOTA_SAIDA", {"TALVO_MAT.NOTA_SAIDA_NUMERO", "UK_NOTA_SAIDA_NUMERO"}},
    // Each number of a voided or reserved range, through the last.
    {"TALVO_MAT.INUTILIZACAO_NFE.NUMERO_INICIAL", {"TALVO_MAT.INUTILIZACAO_NFE_NUMERO", "UK_INUTILIZACAO_NFE_NUMERO"}},
    {"TALVO_MAT.INUTILIZACAO_NFE.NUMERO_FINAL", {"TALVO_MAT.INUTILIZACAO_NFE_NUMERO", "UK_INUTILIZACAO_NFE_NUMERO"}},
    {"TALVO_FIN.PAGAMENTO_ELETRONICO.NOME_ARQUIVO", {"TALVO_FIN.PAGAMENTO_ARQUIVO", "UK_PAGAMENTO_ARQUIVO"}},
};

// Joins one reason to the columns that it excuses. The columns are written in full as
// "SCHEMA.TABLE.COLUMN", the form that SemChave builds and compares exactly.
struct Excecao {
    const char* motivo;
    QStringList colunas;
};

// An entry has to stay true in both directions. SemChave lets the column pass because of it, and
// the first test fails when the column leaves the schema or comes to stand in a primary or unique
// key. Whoever drops a column or gives it a key therefore takes it out here in the same change. A
// column whose key is in a table beside it belongs in ChavesAoLado instead.
const Excecao Excecoes[]{
    {"a setting, a flag, a mask or the bounds of a numbering, not a document's number",
     {"TALVO.CONFIG_TALVO.VISUALIZA_NUMERO_COMPLEMENTO",
      "TALVO_FIN.ARQUIVO_RETORNO.ATUALIZA_NOSSO_NUMERO",
      "TALVO_FIN.BANCO.NUMERO_INICIAL_REMESSA_PAGFOR",
      "TALVO_FIN.BANCO.NUMERO_DOCUMENTO_BOLETO",
      "TALVO_FIN.BANCO.NUMERO_BOLETO",
      "TALVO_FIN.CONTA_CORRENTE.NUMERO_BOLETO",
      "TALVO_FIN.CONTA_CORRENTE.NOSSO_NUMERO_INI",
      "TALVO_FIN.CONTA_CORRENTE.NOSSO_NUMERO_FIM",
      "TALVO_FIN.CONTA_CORRENTE.NOSSO_NUMERO_REGRA_PADRAO",
      "TALVO_FIN.PARAMETROS_COBRANCA.NUMERO_DOCUMENTO_BOLETO",
      "TALVO_FIN.PARAMETROS_COBRANCA.NOSSO_NUMERO_INI",
      "TALVO_FIN.PARAMETROS_COBRANCA.NOSSO_NUMERO_FIM",
      "TALVO_FIN.PARAMETROS_COBRANCA.NUMERO_BOLETO",
      "TALVO_FIN.PARAMETROS_COBRANCA.NOSSO_NUMERO_REGRA_PADRAO",
      "TALVO_FIN.TITULO_PAGAR.ANO_NOSSO_NUMERO",
      "TALVO_FIS.SEGURADORA.NUMERO_DIA_ENVIO",
      "TALVO_FIS.CONTROLE_TIMBRADO.NUMERO_TIMBRADO",
      "TALVO_MAT.CATEGORIA_NOTA_ENTRADA.SOLICITA_NUMERO_RECEPCAO",
      "TALVO_MAT.NOTA_ENTRADA_PARAMETROS.MASCARA_NUMERO_DOCUMENTO",
      "TALVO_VEN.PARAMETROS.INFORMAR_NUMERO_SIF",
      "TALVO_VEN.TRANSP_PARAMETROS_PARCELAS.NUMERO"}},
    {"the house number of an address",
     {"TALVO_FIN.CLIENTE.NUMERO", "TALVO_FIN.CONTA_CORRENTE.NUMERO", "TALVO_FIN.LOCAL_ENTREGA.NUMERO",
      "TALVO_FIN.PARAMETROS_COBRANCA.NUMERO", "TALVO_FIN.REPRESENTANTE.NUMERO", "TALVO_FIS.CTE.RETIRADA_NUMERO",
      "TALVO_FIS.CTE_DOCUMENTO.RETIRADA_NUMERO", "TALVO_FIS.EMPRESA.NUMERO", "TALVO_FIS.MDFE.EMITENTE_NUMERO",
      "TALVO_MAT.FORNECEDOR.NUMERO", "TALVO_PDV.PROPRIEDADE_RURAL.NUMERO", "TALVO_PEC.PROPRIEDADE_RURAL.NUMERO",
      "TALVO_VEN.ENTIDADE.NUMERO", "TALVO_VEN.TRANSPORTADORA.NUMERO"}},
    {"the number of an account, agency, wallet, plate, asset, series, lot, seal, box or price table: no document",
     {"TALVO_FIN.ARQUIVO_RETORNO.NUMERO_CONTA_CORRENTE",
      "TALVO_FIN.ARQUIVO_RETORNO.NUMERO_AGENCIA",
      "TALVO_FIN.CHEQUE_PRE.NUMERO_CONTA",
      "TALVO_FIN.CONTA_CARTEIRA_CAUCIONADA.NUMERO_CARTEIRA",
      "TALVO_FIN.CONTA_CORRENTE.NUMERO_CONTA",
      "TALVO_FIN.TITULO_PAGAR_MODALIDADE.NUMERO_LACRE_CONECT_SOCIAL",
      "TALVO_FIN.TITULO_PAGAR_MODALIDADE.NUMERO_REFERENCIA_TRIBUTO",
      "TALVO_FIS.BEM.NUMERO_SERIE",
      "TALVO_FRO.EQUIPAMENTO.NUMERO_PLACA",
      "TALVO_FRO.EQUIPAMENTO.NUMERO_PATRIMONIO",
      "TALVO_MAT.ITEM_ENTRADA.NUMERO_SERIE_BEM",
      "TALVO_MAT.ITEM_ENTRADA.NUMERO_PLACA_REGISTRO",
      "TALVO_MAT.ITEM_ENTRADA_BEM.NUMERO_SERIE",
      "TALVO_MAT.ITEM_ENTRADA_BEM.NUMERO_PLACA_REGISTRO",
      "TALVO_MAT.LOTE_VALIDADE.NUMERO_LOTE_FABRICA",
      "TALVO_PCP.LOTE_ENTRADA.NUMERO_CAIXA",
      "TALVO_PEC.FRETE_CTRC.NUMERO_RNTRC",
      "TALVO_VEN.CRITERIO_EXPEDICAO.NUMERO_LOTE",
      "TALVO_VEN.ROMANEIO.NUMERO_LACRE",
      "TALVO_VEN.TABELA_PRECO.NUMERO_TABELA"}},
    {"a part's place within the record it belongs to",
     {"TALVO_FIN.TITULO_PAGAR_MODALIDADE.NUMERO_PARCELA_NOTIFICACAO", "TALVO_FIS.BEM.NUMERO_PARCELA_CIAP",
      "TALVO_MAT.ITEM_ENTRADA.NUMERO_PARCELA_CIAP_BEM", "TALVO_MAT.ITEM_ENTRADA_ADICAO.NUMERO_ADICAO",
      "TALVO_MAT.ITEM_ENTRADA_ADICAO.NUMERO_SEQUENCIAL_ITEM", "TALVO_MAT.ITEM_ENTRADA_BEM_CIAP.NUMERO_PARCELA",
      "TALVO_MAT.ITEM_NOTA_SAIDA_DI_ADICAO.NUMERO_ADICAO", "TALVO_VEN.PARCELA_CONDICAO.NUMERO_PARCELA"}},
    {"another party's number, kept as it came: a supplier's, a bank's, a customer's, an insurer's or the authority's, "
     "which may repeat among those who issue it",
     {"TALVO_FIN.ARQUIVO_RETORNO.SEU_NUMERO",
      "TALVO_FIN.ARQUIVO_RETORNO.NOSSO_NUMERO",
      "TALVO_FIN.ARQUIVO_RETORNO.NUMERO_TITULO",
      "TALVO_FIN.ARQUIVO_RETORNO.NOSSO_NUMERO_CORRESPONDENTE",
      "TALVO_FIN.CHEQUE_PRE.NUMERO_CHEQUE",
      "TALVO_FIN.SERASA_PEFIN_ITEM.NUMERO_CONTRATO",
      "TALVO_FIN.TITULO_PAGAR.NUMERO_TITULO",
      "TALVO_FIN.TITULO_PAGAR.NUMERO_TITULO_BANCO",
      "TALVO_FIN.TITULO_PAGAR.DOCUMENTO",
      "TALVO_FIN.TITULO_PAGAR.NOSSO_NUMERO",
      "TALVO_FIN.TITULO_PAGAR_MODALIDADE.NOSSO_NUMERO",
      "TALVO_FIN.TITULO_RECEBER.NOSSO_NUMERO_BCOCORRESPONDENTE",
      "TALVO_FIS.CTE.NUMERO_PROTOCOLO",
      "TALVO_FIS.CTE.NUMERO_PROTOCOLO_CANCELAMENTO",
      "TALVO_FIS.CTE_SEGURO.NUMERO_APOLICE",
      "TALVO_FIS.CTE_SEGURO.NUMERO_AVERBACAO",
      "TALVO_FIS.CTE_VALE_PEDAGIO.NUMERO_COMPROVANTE",
      "TALVO_FIS.CTE_VIAGEM_PEDIDO_SEGURO.NUMERO_AVERBACAO",
      "TALVO_FIS.MDFE.NUMERO_PROTOCOLO",
      "TALVO_FIS.MDFE.NUMERO_PROTOCOLO_ENCERRAMENTO",
      "TALVO_FIS.MDFE.NUMERO_PROTOCOLO_CANCELAMENTO",
      "TALVO_FIS.MDFE_CONTRATANTE.NUMERO_CONTRATO",
      "TALVO_FIS.MDFE_SEGURO.NUMERO_APOLICE",
      "TALVO_FIS.MDFE_SEGURO_AVERBACAO.NUMERO_AVERBACAO",
      "TALVO_FIS.REINF_PROCESSO.NUMERO_PROCESSO",
      "TALVO_MAT.INUTILIZACAO_NFE.NUMERO_PROTOCOLO",
      "TALVO_MAT.ITEM_ENTRADA.NUMERO_DI",
      "TALVO_MAT.ITEM_ENTRADA.NUMERO_ACDRAW",
      "TALVO_MAT.ITEM_NOTA_SAIDA_DI.NUMERO_DI",
      "TALVO_MAT.ITEM_NOTA_SAIDA_DI_ADICAO.NUMERO_DRAWBACK",
      "TALVO_MAT.NOTA_ENTRADA.DOCUMENTO",
      "TALVO_MAT.NOTA_ENTRADA.NUMERO_COMPLEMENTO",
      "TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS.NP_NUMERO_NOTA_FISCAL_PRODUTOR",
      "TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS.NUMERO_DOCUMENTO",
      "TALVO_NFE.NOTA_FISCAL.NUMERO_RECIBO",
      "TALVO_NFE.NOTA_FISCAL.NUMERO_PROTOCOLO_CANCELAMENTO",
      "TALVO_PDV.CUPOM.NUMERO_PROTOCOLO",
      "TALVO_PEC.FRETE_CTRC.NUMERO_APOLICE",
      "TALVO_PEC.NOTA_FISCAL_PRODUTOR.NUMERO_NOTA_FISCAL_PRODUTOR",
      "TALVO_PEC.ORDEM_COMPRA_GUIA_REC_ICMS.NUMERO_GUIA",
      "TALVO_PEC.RECEBIMENTO_GADO.NUMERO_NOTA_PRODUTOR",
      "TALVO_PEC.RECEBIMENTO_GADO.NUMERO_GTA",
      "TALVO_VEN.ITEM_PEDIDO.NUMERO_DRAWNBACK",
      "TALVO_VEN.ITEM_PEDIDO_EXPORTACAO.NUMERO_RE",
      "TALVO_VEN.ORDEM_VENDA.NUMERO_REFERENCIA_FRIGORIFICO",
      "TALVO_VEN.ORDEM_VENDA.NUMERO_REFERENCIA_CLIENTE",
      "TALVO_VEN.PEDIDO.NUMERO_PEDIDO_AFV"}},
    {"a reference to a document that is numbered elsewhere: many records may name one",
     {"TALVO_FIN.ADIANTAMENTO_FORNECEDOR.NUMERO_ORDEM_COMPRA",
      "TALVO_FIN.CHEQUE_PRE.NUMERO_COBRANCA",
      "TALVO_FIN.CLIENTE.NUMERO_COBRANCA",
      "TALVO_FIN.CONTA_CORRENTE_AGENTE.DOCUMENTO",
      "TALVO_FIN.INSTRUCAO_TITULO.NUMERO_REMESSA",
      "TALVO_FIN.LIBERACAO_VENCIMENTO_PAGAR.NUMERO_TITULO",
      "TALVO_FIN.RECEBIMENTO_FATURA.NUMERO_FATURA",
      "TALVO_FIN.SERASA_PEFIN_ITEM.NUMERO_TITULO",
      "TALVO_FIN.SERASA_PEFIN_ITEM.NUMERO_TITULO_BANCO",
      "TALVO_FIN.TITULO_RECEBER.NUMERO_COBRANCA",
      "TALVO_FIS.COMPROVANTE_RETENCAO_IVA_TITULO.NUMERO_TITULO",
      "TALVO_FIS.CTE.CTESUB_NUMERO",
      "TALVO_FIS.CTE_DOCUMENTO.NUMERO",
      "TALVO_FIS.MDFE_DOCUMENTO.NUMERO_DOCUMENTO",
      "TALVO_GER.RECEBIMENTO_FATURA_WF.NUMERO_FATURA",
      "TALVO_MAT.CONTA_CORRENTE_PRODUTO.DOCUMENTO",
      "TALVO_MAT.COTACAO_COMPRA.NUMERO_PROCESSO",
      "TALVO_MAT.ITEM_COMPRA.NUMERO_ORDEM_COMPRA",
      "TALVO_MAT.LOTE_VALIDADE.DOCUMENTO",
      "TALVO_MAT.NOTA_SAIDA_CANHOTO.NUMERO_CANHOTO",
      "TALVO_MAT.NOTA_SAIDA_DOCUMENTOS.NUMERO_ECF",
      "TALVO_MAT.NOTA_SAIDA_DOCUMENTOS.NUMERO_COO",
      "TALVO_MAT.OBJETO_CUSTO_ITEM_ENTRADA.NUM_OS_MANUTENCAO_INDUSTRIAL",
      "TALVO_MAT.OBJETO_CUSTO_ITEM_ENTRADA.NUM_OS_FROTAS",
      "TALVO_MAT.ORDEM_COMPRA.NUMERO_PROCESSO",
      "TALVO_MAT.ORDEM_COMPRA_ENTREGUE.NUMERO_ORDEM_COMPRA",
      "TALVO_MAT.PAGAMENTO_COMPRA.NUMERO_PROCESSO",
      "TALVO_MAT.SOLICITACAO_COMPRA.NUMERO_PROCESSO",
      "TALVO_PEC.ACERTO.NUMERO_ORDEM_COMPRA",
      "TALVO_PEC.FRETE_CTRC_NOTA.NUMERO_DOCUMENTO",
      "TALVO_VEN.CONTA_CORRENTE_ENTIDADE.DOCUMENTO",
      "TALVO_VEN.CONTA_CORRENTE_PRODUTO.DOCUMENTO",
      "TALVO_VEN.DEVOLUCAO_CLIENTE.NUMERO_NOTA_ENTRADA",
      "TALVO_VEN.ITEM_MULTICTE.CTE_NUMERO",
      "TALVO_VEN.MULTICTE_COMPLEMENTAR.CTE_NUMERO",
      "TALVO_VEN.PEDIDO.NUMERO_RESERVADO_NOTA",
      "TALVO_VEN.RECEPCAO_PRODUTO.NUMERO_NOTA_ENTRADA",
      "TALVO_VEN.RECEPCAO_PRODUTO.NUMERO_ROMANEIO",
      "TALVO_VEN.ROMANEIO_MULTICTE.MDFE_NUMERO"}},
    {"the name of a file kept with what it brought or was made for: one file may be read, attached or sent again",
     {"TALVO.MODELO_DOCUMENTO.NOME_ARQUIVO", "TALVO.NOTIFICACAO_ANEXO.NOME_ARQUIVO",
      "TALVO_FIN.OCORRENCIA_CLIENTE.NOME_ARQUIVO", "TALVO_FIN.REMESSA.NOME_ARQUIVO", "TALVO_FIN.RETORNO.NOME_ARQUIVO",
      "TALVO_FIN.RETORNO_PAGAMENTO_PROCESSADO.NOME_ARQUIVO", "TALVO_FIN.SERASA_PEFIN_ITEM.NOME_ARQUIVO",
      "TALVO_FIN.TITULO_PAGAR_ANEXOS.NOME_ARQUIVO", "TALVO_FIN.TITULO_RECEBER_BOLETO.NOME_ARQUIVO",
      "TALVO_MAT.NOTA_ENTRADA_ANEXOS.NOME_ARQUIVO", "TALVO_VEN.PEDIDO_INTEGRACAO.NOME_ARQUIVO",
      "TALVO_VEN.RETORNO_ROTEIRIZADOR.NOME_ARQUIVO"}},
    {"the number that its owner painted on a container, which sails again with later orders",
     {"TALVO_VEN.CONTAINER.NUMERO_CONTAINER"}},
    {"the homologation sends its test remittance again under the number of the one before",
     {"TALVO_FIN.REMESSA.NUMERO_REMESSA"}},
    {"the key list of a statement, or the record number in the system that the data came from",
     {"TALVO.CLAUSULA_IN.NUMERO", "TALVO_FIN.TITULO_PAGAR.NUMERO_RECNO_DATAFLEX",
      "TALVO_FIN.TITULO_RECEBER.NUMERO_RECNO_DATAFLEX"}},
    {"written by no road of this system: the programs that issue these documents number them",
     {"TALVO_FIN.BORDERO.NUMERO_BORDERO", "TALVO_FIN.SERASA_PEFIN.NUMERO_REMESSA",
      "TALVO_FIS.COMPROVANTE_RETENCAO_IVA.NUMERO_COMPROVANTE_RETENCAO", "TALVO_FIS.CTE.NUMERO_DOCUMENTO",
      "TALVO_FIS.MDFE.NUMERO_MDFE", "TALVO_MAT.ORDEM_COMPRA.NUMERO_ORDEM_COMPRA", "TALVO_MAT.ORDEM_COMPRA.NUMERO_ORDEM",
      "TALVO_MAT.PROCESSO_COMPRA.NUMERO_PROCESSO", "TALVO_PDV.CUPOM.NUMERO_CUPOM",
      "TALVO_PEC.PESAGEM_DESOSSA.NUMERO_PESAGEM", "TALVO_VEN.INVOICE.NUMERO_INVOICE"}},
    {"the number that the tax device gave the coupon, kept as it came", {"TALVO_PDV.CUPOM.NUMERO_DOCUMENTO"}},
    {"an order's number is its own key, drawn from the company's sequence on every road that makes one",
     {"TALVO_VEN.PEDIDO.NUMERO_PEDIDO"}},
};

/// Each number's column that no key holds and no list names, as "SCHEMA.TABLE.COLUMN".
QStringList SemChave(const Esquema& esquema)
{
    QStringList faltam;
    for (const auto& [nome, tabela] : esquema)
        for (const QString& coluna : tabela.colunas) {
            // The table's map key already holds the schema, so TALVO_VEN.ETIQUETA and
            // NUMERO_ETIQUETA make TALVO_VEN.ETIQUETA.NUMERO_ETIQUETA.
            const QString completo = nome + '.' + coluna;
            // A column with its key beside passes here on the word of the map alone. That the
            // other table and its key exist is checked by the first test.
            if (!NomeiaPorNumero(nome, coluna) || ChavesAoLado.contains(completo))
                continue;
            // A column counts as held when it is any part of a key, alone or with others, because
            // many numbers are unique only within a company or an account: UNIQUE (CODIGO_EMPRESA,
            // NUMERO_ETIQUETA) holds NUMERO_ETIQUETA. Whether the other columns of the key are the
            // right ones is not judged here.
            const bool chave = std::any_of(tabela.chaves.begin(), tabela.chaves.end(),
                                           [&](const QStringList& colunas) { return colunas.contains(coluna); });
            // A plain search through all the lists. It compares the full name, so a reason given
            // for one table's NUMERO excuses no other table's.
            const bool excecao = std::any_of(std::begin(Excecoes), std::end(Excecoes),
                                             [&](const Excecao& e) { return e.colunas.contains(completo); });
            if (!chave && !excecao)
                faltam << completo;
        }
    // Sorted by table, and within a table in the order of its columns. An empty list means that
    // every number has its key or its reason.
    return faltam;
}

// Runs over the real scripts of the program, so a new column fails here as soon as its script is
// added. The first half looks for columns without an answer, the second for answers that have gone
// stale.
TEST(NumberKeys, EveryColumnThatNamesADocumentByItsNumberHasItsUniqueKeyOrItsReason)
{
    const Esquema esquema = LeEsquema(host_database_resources());
    // With few or no tables read, SemChave would have nothing to complain of and the test would
    // pass for nothing. The assertion stops it there, before the lookups below.
    ASSERT_GT(esquema.size(), 500u);
    // Comparing with an empty list, and not only testing for emptiness, prints the names of the
    // columns at fault.
    EXPECT_EQ(SemChave(esquema), QStringList{}) << "give each a unique key over what it is unique in, or its reason";

    // The keys beside are there, and the lists name only columns of the schema that need them.
    for (const auto& [coluna, chave] : ChavesAoLado) {
        // The key's table is looked up by the same "SCHEMA.TABLE" form as the map uses.
        const auto tabela = esquema.find(chave.first);
        // Has to be an assertion, since the next line reads through the iterator and the end of
        // the map has nothing to read.
        ASSERT_NE(tabela, esquema.end()) << chave.first.toStdString();
        // The key is recognised by its name alone, so a constraint that is renamed in the script
        // has to be renamed in ChavesAoLado too.
        EXPECT_TRUE(tabela->second.nomesDasChaves.contains(chave.second)) << chave.second.toStdString();
        // The first two parts of the name give the table and the third the column:
        // TALVO_FIN.TITULO_RECEBER.NUMERO_TITULO splits into TALVO_FIN.TITULO_RECEBER and
        // NUMERO_TITULO. A table that is gone makes at() throw, which also fails the test.
        EXPECT_TRUE(esquema.at(coluna.section('.', 0, 1)).colunas.contains(coluna.section('.', 2))) << coluna;
    }
    for (const Excecao& excecao : Excecoes)
        for (const QString& coluna : excecao.colunas) {
            // Kept without an assertion, so that one stale entry does not hide those after it.
            // Both expectations below therefore test for the end of the map before they read the
            // table.
            const auto tabela = esquema.find(coluna.section('.', 0, 1));
            EXPECT_TRUE(tabela != esquema.end() && tabela->second.colunas.contains(coluna.section('.', 2)))
                << coluna << " is no longer in the schema";
            // A missing table passes here because the expectation above has already reported it.
            // The test of the keys is the same as in SemChave, so an entry fails exactly when it
            // is no longer needed.
            EXPECT_TRUE(
                tabela == esquema.end() ||
                !std::any_of(tabela->second.chaves.begin(), tabela->second.chaves.end(),
                             [&](const QStringList& colunas) { return colunas.contains(coluna.section('.', 2)); }))
                << coluna << " has its key now: take it out of the list";
        }
}

// Proves that the check can fail: on the real schema SemChave has to return nothing, which a
// reader or a pattern that found nothing would do as well.
TEST(NumberKeys, ANewTableWhoseNumberHasNeitherKeyNorReasonIsNamed)
{
    // Runs one script through the same two steps as the real test and returns the columns left
    // without an answer.
    const auto novas = [](const char* tabela) {
        // The path has to begin with "schema/", or LeEsquema skips the script and every case
        // returns an empty list.
        const Resource script{"schema/TALVO_VEN/ETIQUETA.sql", tabela};
        // The span only borrows the script, which lives until the lambda returns, and the list
        // handed back holds its own strings.
        return SemChave(LeEsquema(std::span(&script, 1)));
    };
    // ID_ETIQUETA is not a number's name by the pattern, and its primary key holds no other
    // column, so both of the rest are reported, in the order in which the table declares them.
    EXPECT_EQ(novas(R"(
        CREATE TABLE TALVO_VEN.ETIQUETA (
            ID_ETIQUETA NUMBER(10) PRIMARY KEY,
            NUMERO_ETIQUETA NUMBER(10),
            NOME_ARQUIVO VARCHAR2(100)
        );)"),
              (QStringList{"TALVO_VEN.ETIQUETA.NUMERO_ETIQUETA", "TALVO_VEN.ETIQUETA.NOME_ARQUIVO"}));
    // Both are answered now: NUMERO_ETIQUETA by a key that it shares with the company,
    // NOME_ARQUIVO by a unique index. The index stands before the alteration that adds its column,
    // so the reading may not depend on the column being there first.
    EXPECT_EQ(novas(R"(
        CREATE TABLE TALVO_VEN.ETIQUETA (
            ID_ETIQUETA NUMBER(10) PRIMARY KEY,
            CODIGO_EMPRESA NUMBER(10),
            NUMERO_ETIQUETA NUMBER(10),
            CONSTRAINT UK_ETIQUETA_NUMERO UNIQUE (CODIGO_EMPRESA, NUMERO_ETIQUETA)
        );
        CREATE UNIQUE INDEX TALVO_VEN.UK_ETIQUETA_ARQUIVO ON TALVO_VEN.ETIQUETA (NOME_ARQUIVO);
        ALTER TABLE TALVO_VEN.ETIQUETA ADD NOME_ARQUIVO VARCHAR2(100);)"),
              QStringList{});
}

} // namespace
