/*
 * Drives the screen that keeps a company's collection accounts and its general financial
 * parameters. The accounts sit in MainTable and are edited through the detail dialog; the
 * dataset's events here set defaults, check the row and copy values from that dialog, so a post
 * needs it. The general parameters are one row of Q_ParametrosGerais, held in edit state and
 * written by explicit SQL when the lock is toggled behind a login, while the homologation fields
 * are written as each is left. A change of company reloads both, and the row is read before the
 * button and groups that follow its lock.
 */
#include "finance/collection/parametros/U_ParametrosCobranca.h"

#include "finance/collection/parametros/U_Login_ParametrosCobranca.h"
#include "finance/collection/parametros/U_ParametrosCobrancaDetalhe.h"
#include "frame/Relatorios.h"

namespace {

// The columns that a new row writes; the homologation and synchronisation records are written by updates only.
const QStringList Colunas{"CODIGO_EMPRESA",
                          "SEQUENCIAL_CONTA_CORRENTE",
                          "TIPO_COBRANCA_CONTA",
                          "ID_ESPECIE_COBRANCA",
                          "CODIGO_CARTEIRA",
                          "TIPO_COBRANCA_CARTEIRA",
                          "IMPRIME_BOLETO",
                          "DESCRICAO",
                          "CARTEIRA_IMPRESSAO",
                          "CARTEIRA_REMESSA",
                          "DIAS_PROTESTO",
                          "DIAS_DEVOLUCAO",
                          "INSTRUCAO_1",
                          "INSTRUCAO_2",
                          "VARIACAO",
                          "ESPECIE_BOLETO",
                          "PREFIXO_BOLETO_CARTEIRA",
                          "IDENTIFICACAO_EMPRESA_COBRANCA",
                          "IDENTIFICACAO_EMPRESA",
                          "CODIGO_EMPRESA_BANCO",
                          "ESPECIE_COBRANCA",
                          "CODIGO_EMPENHO",
                          "PERCENTUAL_MORA_DIARIA",
                          "MULTA",
                          "IMPRESSAO_VENCIMENTO_FAT",
                          "NAO_EMITE_BOLETO_FATURAMENTO",
                          "CODIGO_INSTRUCAO_COBRANCA",
                          "DIAS_RECEB_APOS_VENCIMENTO",
                          "CODIGO_PROTESTO",
                          "NUMERO_DOCUMENTO_BOLETO",
                          "POSTO_AGENCIA",
                          "USO_BANCO_COBRANCA",
                          "CIP",
                          "LOCAL_PAGAMENTO",
                          "CODIGO_OPERACAO",
                          "ACEITE_COBRANCA",
                          "PREFIXO_BOLETO_CONTA",
                          "LINHA_DIGITAVEL_RECIB_PAGADOR",
                          "NOSSO_NUMERO_INI",
                          "NOSSO_NUMERO_FIM",
                          "NUMERO_BOLETO",
                          "QUANTIDADE_RESTA_MSG",
                          "FLAG_MENSAGEM",
                          "NOSSO_NUMERO_REGRA_PADRAO",
                          "CODIGO_CEDENTE",
                          "DIGITO_CEDENTE",
                          "NOME_BENEFICIARIO",
                          "CODIGO_CONVENIO_PAGAMENTO",
                          "IMPRIME_ENDERECO_CEDENTE",
                          "ENDERECO",
                          "NUMERO",
                          "BAIRRO",
                          "CIDADE",
                          "UF",
                          "CEP",
                          "IMPRIME_SACADOR_AVALISTA",
                          "SACADOR_AVALISTA",
                          "CPF_CNPJ_AVALISTA",
                          "TIPO_PESSOA_AVALISTA",
                          "BOLETO_RESPONSABILIDADE",
                          "OBSERVACAO_BOLETO",
                          "UTILIZA_OBSERVACAO_BOLETO",
                          "GERAR_OBS_PADRAO_VARIAVEIS",
                          "TIPO_REMESSA",
                          "TIPO_CNPJ_REMESSA",
                          "NUMERACAO_REMESSA_ANUAL",
                          "LAYOUT_REMESSA",
                          "LAYOUT_RETORNO",
                          "REMESSA_COBRANCA_ELETRONICA",
                          "PREFIXO_REMESSA",
                          "EXTENSAO_REMESSA",
                          "DENSIDADE_GRAVACAO",
                          "VERSAO_LEIAUTE_ARQUIVO",
                          "VERSAO_LEIAUTE_LOTE",
                          "DIRETORIO_REMESSA_CONTA",
                          "IGNORAR_PREFIXO_REMESSA",
                          "IGNORAR_EXTENSAO_REMESSA",
                          "GERAR_REMESSA_XML_NFE",
                          "ID_AUTO_TEXTO",
                          "EMAIL_NOTIFICACAO",
                          "SEQ_CONTA_CREDITO",
                          "RETORNO_DATA_BAIXA_TITULO",
                          "VALOR_LIQUIDAR_RETORNO",
                          "RETORNO_COBRANCA_ELETRONICA",
                          "PREFIXO_RETORNO",
                          "EXTENSAO_RETORNO",
                          "VALIDA_PREFIXO_EXT_RETORNO",
                          "COBRANCA_CAUCIONADA",
                          "TIPO_COBRANCA_CAUCIONADA",
                          "DIAS_CREDITO_CAUCIONADA",
                          "ID_CONTA_BOLETOWEB",
                          "ID_CONVENIO_BOLETOWEB",
                          "SEQUENCIAL_REMESSA",
                          "DATA_REMESSA",
                          "USUARIO_REMESSA",
                          "NOME_ARQUIVO_REMESSA",
                          "SEQUENCIAL_RETORNO",
                          "DATA_RETORNO",
                          "USUARIO_RETORNO",
                          "NOME_ARQUIVO_RETORNO",
                          "HOMOLOGADA"};

const QStringList Registros{"USUARIO_SINCRONIZACAO",
                            "DATA_SINCRONIZACAO",
                            "NOME_ARQUIVO_SYNC",
                            "ARQUIVO_SYNC",
                            "PASSO1",
                            "USUARIO_PASSO1",
                            "DATA_PASSO1",
                            "PASSO2",
                            "USUARIO_PASSO2",
                            "DATA_PASSO2",
                            "PASSO3",
                            "USUARIO_PASSO3",
                            "DATA_PASSO3",
                            "PASSO4",
                            "USUARIO_PASSO4",
                            "DATA_PASSO4",
                            "PASSO5",
                            "USUARIO_PASSO5",
                            "DATA_PASSO5",
                            "TERMO_RESPONSABILIDADE",
                            "DATA_TERMO",
                            "USUARIO_TERMO",
                            "DATA_HOMOLOG",
                            "USUARIO_HOMOLOG"};

const char* const Tabela = "TALVO_FIN.PARAMETROS_COBRANCA";

// Builds the statements that MainTable writes with. The update covers both lists, while the insert
// is taken from a second statement set built on Colunas alone, so a column added to Registros is
// saved by later updates but not by the insert.
TUpdateSQL AtualizacaoParametros()
{
    TUpdateSQL update = UpdateTable(Tabela, {"SEQUENCIAL_PARAMETRO_COBRANCA"}, Colunas + Registros);
    update.InsertSQL = UpdateTable(Tabela, {"SEQUENCIAL_PARAMETRO_COBRANCA"}, Colunas).InsertSQL;
    // An account inserted with no return days is stored with 0 instead of null; the update keeps
    // the plain parameter. This is a text replacement, so a new column whose name began with
    // DIAS_DEVOLUCAO would be caught by it too.
    update.InsertSQL.replace(":DIAS_DEVOLUCAO", "NVL(:DIAS_DEVOLUCAO, 0)");
    return update;
}

// The columns that must be filled for a row to be complete; a flag of these counts as missing when it is 0, and the
// beneficiary's address flag only then, not when it was never set.
struct Essencial {
    const char* coluna;
    bool zeroFalta = false;
    bool vazioFalta = true;
};
// With the default flags a blank value counts as missing and a 0 does not, so the 0 that a new row
// gets in DIAS_PROTESTO or MULTA passes. FLAG_MENSAGEM fails on blank and on 0, and
// IMPRIME_ENDERECO_CEDENTE fails on 0 but passes when null.
const Essencial Essenciais[] = {
    {"SEQUENCIAL_CONTA_CORRENTE"},
    {"TIPO_COBRANCA_CONTA"},
    {"LAYOUT_REMESSA"},
    {"LAYOUT_RETORNO"},
    {"TIPO_COBRANCA_CARTEIRA"},
    {"IMPRIME_BOLETO"},
    {"DESCRICAO"},
    {"CARTEIRA_IMPRESSAO"},
    {"CARTEIRA_REMESSA"},
    {"DIAS_PROTESTO"},
    {"IDENTIFICACAO_EMPRESA_COBRANCA"},
    {"CODIGO_EMPRESA_BANCO"},
    {"ESPECIE_COBRANCA"},
    {"CODIGO_EMPENHO"},
    {"PERCENTUAL_MORA_DIARIA"},
    {"MULTA"},
    {"CODIGO_INSTRUCAO_COBRANCA"},
    {"IMPRESSAO_VENCIMENTO_FAT"},
    {"ESPECIE_BOLETO"},
    {"ACEITE_COBRANCA"},
    {"NUMERO_DOCUMENTO_BOLETO"},
    {"LOCAL_PAGAMENTO"},
    {"CODIGO_CEDENTE"},
    {"DIGITO_CEDENTE"},
    {"NOME_BENEFICIARIO"},
    {"IMPRIME_ENDERECO_CEDENTE", true, false},
    {"NOSSO_NUMERO_INI"},
    {"NOSSO_NUMERO_FIM"},
    {"FLAG_MENSAGEM", true},
    {"NOSSO_NUMERO_REGRA_PADRAO", true},
    {"OBSERVACAO_BOLETO"},
    {"TIPO_REMESSA"},
    {"NUMERACAO_REMESSA_ANUAL", true},
    {"TIPO_CNPJ_REMESSA"},
    {"REMESSA_COBRANCA_ELETRONICA"},
    {"PREFIXO_REMESSA"},
    {"EXTENSAO_REMESSA"},
    {"RETORNO_DATA_BAIXA_TITULO"},
    {"RETORNO_COBRANCA_ELETRONICA"},
};

} // namespace

TF_ParametrosCobranca::TF_ParametrosCobranca() : TF_EntryGrid5("Parâmetros de Cobrança", sql::Q_ParametrosCobranca)
{
    Arrange();
    Maximized = true;
    SetGrid(CXG_ContasDeCobranca);
    MainTable.UpdateObject = AtualizacaoParametros();
    MainTable.AfterInsert = {this, &TF_ParametrosCobranca::MainTableAfterInsert};
    MainTable.BeforePost = {this, &TF_ParametrosCobranca::MainTableBeforePost};
    // The delete button depends on the current row, so it is worked out again at each move of the
    // cursor; this costs one homologation query per row visited.
    MainTable.AfterScroll = [this](TDataSet&) { AjustaExclui(); };
    // A post of the general parameters stays in the dataset's cache. The table itself is written
    // by the SQL of AlternaBloqueioParametros and GravaParametroGeral.
    Q_ParametrosGerais.CachedUpdates = true;
    PGC_Main.OnChanging = [this](bool&) { PGC_MainChanging(); };
    DBLKEmpresa.OnChange = {this, &TF_ParametrosCobranca::EmpresaChange};
    B_Bloqueio.OnClick = {this, &TF_ParametrosCobranca::B_BloqueioClick};
    DBRDG_Desconto.OnClick = {this, &TF_ParametrosCobranca::MostraAbatimento};
    LigaParametrosGerais();
    LigaTestesHomologacao();
}

// The company is chosen first because the queries below take their parameter from it, and
// MainTable has that parameter before the inherited FormShow runs. The general row is read next,
// since the groups, the discount fields and the lock button are all set from its state.
void TF_ParametrosCobranca::FormShow()
{
    Q_Empresa.Reopen();
    DBLKEmpresa.SetKeyValue(EmpresaAtual());
    MainTable.SetParams({{"CODIGO_EMPRESA", Empresa()}});
    TF_EntryGrid5::FormShow();
    AbreParametrosGerais();
    HabilitaGrupos();
    MostraAbatimento();
    AtualizaBotaoBloqueio();
    // 1 means that the warning about variables in the boleto's observation is still to be given.
    // MainTableBeforePost sets it to 0 once the user agrees to go on, so the question comes back
    // only after the screen is shown again.
    VerificaMensagemGerarObservacaoPadraoVariaveis = 1;
}

void TF_ParametrosCobranca::FormActivate()
{
    TF_EntryGrid5::FormActivate();
    AjustaExclui();
}

// Reloads the accounts and the general row for the newly chosen company. The last two calls read
// the lock from that row, so they must come after AbreParametrosGerais or they would show the
// former company's lock.
void TF_ParametrosCobranca::EmpresaChange()
{
    MainTable.Reopen({{"CODIGO_EMPRESA", Empresa()}});
    AbreParametrosGerais();
    HabilitaGrupos();
    AtualizaBotaoBloqueio();
}

// ---- The accounts ----

void TF_ParametrosCobranca::MainTableAfterOpen()
{
    TF_EntryGrid5::MainTableAfterOpen();
    MainTable["PERCENTUAL_MORA_DIARIA"].DisplayFormat = "##,###,##0.00";
    MainTable["MULTA"].DisplayFormat = "##,###,##0.00";
    AjustaExclui();
}

void TF_ParametrosCobranca::AjustaExclui()
{
    // An account that has a boleto homologation row cannot be deleted. The button follows the current row whenever it
    // changes, by mouse or by keyboard, and when the screen is activated, not only on a click: a row reached with the
    // arrow keys would otherwise keep the state of the row clicked before, and a homologated account could be deleted.
    B_Exclui.SetEnabled(MainTable.Active() && !MainTable.IsEmpty() &&
                        ContaSemHomologacao(MainTable["SEQUENCIAL_CONTA_CORRENTE"].Value()));
}

// Looks the key column up by itself, so the answer depends on the row being there and not on
// whether some descriptive column is filled.
bool TF_ParametrosCobranca::ExisteCodigo(const QString& table, const QString& keyColumn, const Variant& value)
{
    return BuscaCampos(table, keyColumn, keyColumn, value).has_value();
}

bool TF_ParametrosCobranca::ContaSemHomologacao(const Variant& conta)
{
    return !Existe(sql::ContaSemHomologacao, {{"CONTA", conta}});
}

// Runs one operation on a detail dialog that lives for this call only, then rereads the grid.
// MainTableBeforePost dereferences the same global dialog, so posts of MainTable belong inside the
// action. An exception from the action leaves before the grid is refreshed.
void TF_ParametrosCobranca::ExibeDetalhe(const std::function<void(TF_ParametrosCobrancaDetalhe&)>& action)
{
    auto detalhe = F_ParametrosCobrancaDetalhe.Scoped();
    action(*detalhe);
    B_LocalizaClick();
}

void TF_ParametrosCobranca::B_NovoClick()
{
    ExibeDetalhe([&](TF_ParametrosCobrancaDetalhe& detalhe) { detalhe.NovoRegistro(MainTable); });
}

void TF_ParametrosCobranca::B_AlteraClick()
{
    // An empty table has no current account to look up or to hand to the dialog, so the user is
    // sent back to the grid before either is tried.
    if (MainTable.IsEmpty()) {
        MessageDlg("Selecione a Contas de Cobrança!.", Msg::Warning, Answers::Ok, ".:: ATENÇÃO ::.");
        CXG_ContasDeCobranca.SetFocus();
        return;
    }
    ExibeDetalhe([&](TF_ParametrosCobrancaDetalhe& detalhe) {
        // An account that already has a homologation row gets the dialog's B_Sair enabled before
        // the edit starts; for other accounts the button keeps the state that the dialog gave it.
        if (!ContaSemHomologacao(MainTable["SEQUENCIAL_CONTA_CORRENTE"].Value()))
            detalhe.B_Sair.SetEnabled(true);
        detalhe.AlteraRegistro(MainTable);
    });
}

void TF_ParametrosCobranca::B_ExcluiClick()
{
    ExibeDetalhe([&](TF_ParametrosCobrancaDetalhe& detalhe) { detalhe.ExcluiRegistro(MainTable); });
}

void TF_ParametrosCobranca::B_LocalizaClick()
{
    TF_EntryGrid5::B_LocalizaClick();
    // The key is remembered before the reopening, which loses the cursor's place. With the row of
    // key 7 current among several, the list is read again and the cursor put back on 7. An empty
    // table gives a null key, and a list of one row needs no search.
    const Variant atual = MainTable.IsEmpty() ? Variant() : MainTable["SEQUENCIAL_PARAMETRO_COBRANCA"].Value();
    MainTable.Reopen({{"CODIGO_EMPRESA", Empresa()}});
    if (MainTable.RecordCount() > 1 && !atual.IsNull())
        MainTable.Locate({{"SEQUENCIAL_PARAMETRO_COBRANCA", atual}});
}

// The listing, and then the accounts grid as it shows itself, with its bands, on Letter paper.
void TF_ParametrosCobranca::B_PrintClick()
{
    TF_EntryGrid5::B_PrintClick();
    ImprimeGrade(CXG_ContasDeCobranca, Caption(), PaperSize::Letter(), {12.7, 12.7, 12.7, 12.7});
}

void TF_ParametrosCobranca::MainTableAfterInsert()
{
    // Both numbers are drawn when the insert begins, not when it is posted, so an insert that is
    // given up leaves its numbers unused.
    MainTable["SEQUENCIAL_PARAMETRO_COBRANCA"] = ProximoSequencial("TALVO_FIN.SQ_PARAMETROS_COBRANCA");
    MainTable["CODIGO_CARTEIRA"] = ProximoSequencial("TALVO_FIN.SQ_CARTEIRA");
    for (const char* coluna : {"LAYOUT_REMESSA", "LAYOUT_RETORNO"})
        MainTable[coluna] = "1";
    MainTable["TIPO_COBRANCA_CONTA"] = "S";
    // The five PASSO columns and TERMO_RESPONSABILIDADE get their 0 in the dataset only: they
    // belong to Registros, which the insert statement leaves out. The others in this list are
    // stored with the new row.
    for (const char* coluna : {"TIPO_COBRANCA_CARTEIRA",
                               "DIAS_PROTESTO",
                               "PERCENTUAL_MORA_DIARIA",
                               "MULTA",
                               "NAO_EMITE_BOLETO_FATURAMENTO",
                               "LINHA_DIGITAVEL_RECIB_PAGADOR",
                               "IMPRIME_ENDERECO_CEDENTE",
                               "IMPRIME_SACADOR_AVALISTA",
                               "NUMERACAO_REMESSA_ANUAL",
                               "GERAR_REMESSA_XML_NFE",
                               "COBRANCA_CAUCIONADA",
                               "DIAS_CREDITO_CAUCIONADA",
                               "TERMO_RESPONSABILIDADE",
                               "PASSO1",
                               "PASSO2",
                               "PASSO3",
                               "PASSO4",
                               "PASSO5",
                               "DIAS_DEVOLUCAO",
                               "IGNORAR_PREFIXO_REMESSA",
                               "IGNORAR_EXTENSAO_REMESSA",
                               "HOMOLOGADA",
                               "GERAR_OBS_PADRAO_VARIAVEIS",
                               "CODIGO_PROTESTO"})
        MainTable[coluna] = 0;
    for (const char* coluna : {"IMPRIME_BOLETO", "FLAG_MENSAGEM", "NOSSO_NUMERO_REGRA_PADRAO",
                               "UTILIZA_OBSERVACAO_BOLETO", "VALIDA_PREFIXO_EXT_RETORNO", "NUMERO_BOLETO"})
        MainTable[coluna] = 1;
    MainTable["TIPO_COBRANCA_CARTEIRA"] = "0";
    MainTable["IMPRESSAO_VENCIMENTO_FAT"] = "O";
    MainTable["ACEITE_COBRANCA"] = "N";
    MainTable["NUMERO_DOCUMENTO_BOLETO"] = "T";
    MainTable["TIPO_PESSOA_AVALISTA"] = "J";
    MainTable["BOLETO_RESPONSABILIDADE"] = "B";
    MainTable["TIPO_REMESSA"] = "SM";
    MainTable["TIPO_CNPJ_REMESSA"] = "E";
    MainTable["TIPO_COBRANCA_CAUCIONADA"] = "C";
    MainTable["RETORNO_DATA_BAIXA_TITULO"] = "C";
    MainTable["DIAS_RECEB_APOS_VENCIMENTO"] = 180;
    MainTable["VALOR_LIQUIDAR_RETORNO"] = "P";
    // The dialog may not exist when a row is inserted, hence Get and the test for null instead of
    // a plain dereference.
    if (auto* detalhe = F_ParametrosCobrancaDetalhe.Get())
        detalhe->PrimeirasPaginas();
}

// Returns true when something is missing, not when the row is complete, and stops at the first
// column that fails. A row with everything filled but FLAG_MENSAGEM at 0 gives true; one whose
// only gap is a null IMPRIME_ENDERECO_CEDENTE gives false.
bool TF_ParametrosCobranca::Fn_ValidaCamposEssenciais()
{
    for (const Essencial& essencial : Essenciais) {
        const TField& campo = MainTable[essencial.coluna];
        if ((essencial.vazioFalta && campo.AsString().trimmed().isEmpty()) ||
            (essencial.zeroFalta && campo.AsString() == "0"))
            return true;
    }
    return false;
}

bool TF_ParametrosCobranca::ObservacaoPossuiVariaveis(const QString& text)
{
    return Existe(sql::ObservacaoPossuiVariaveis, {{"TEXTO", text}});
}

// Checks and completes the account before it is written. Refuse and Abort both leave by an
// exception, which stops the post and keeps the row in edit for correction. The dialog must exist
// here, as it supplies the controls to focus and some of the values.
void TF_ParametrosCobranca::MainTableBeforePost()
{
    TF_ParametrosCobrancaDetalhe& detalhe = *F_ParametrosCobrancaDetalhe;
    // Refuses the post when the column is blank or, with zero set, when its number is 0. The range
    // columns are tested both ways to give two messages: a blank start stops at the first test,
    // while a start of 0 passes it and stops at the second.
    const auto exige = [&](const char* coluna, const QString& texto, TControl& campo, bool zero = false) {
        const TField& valor = MainTable[coluna];
        if (zero ? valor.AsFloat() == 0 : valor.AsString().trimmed().isEmpty()) {
            FocaCampo(campo);
            Refuse(texto, campo);
        }
    };
    exige("DESCRICAO", "Por favor, informe a Descrição!", detalhe.DBEDescricao);
    exige("CARTEIRA_IMPRESSAO", "Por favor, informe a Carteira Boleto!", detalhe.DBECarteiraBoleto);
    exige("ESPECIE_COBRANCA", "Por favor, informe a Espécie de Cobrança!", detalhe.DBEEspecie);
    exige("CODIGO_EMPENHO", "Por favor, informe a Conta Contábil!", detalhe.DBEContaContabil);
    exige("CODIGO_CARTEIRA", "Por Favor, informe o Código Carteira!", detalhe.DBECodigo);
    exige("CODIGO_INSTRUCAO_COBRANCA", "Por Favor, informe a Instrução Registro!", detalhe.DBEInstrucaoRegistro);
    // The range of boleto numbers is demanded only while the dialog's SituacaoHomolocacao is off;
    // with it on, the row can be posted without either end.
    if (!detalhe.SituacaoHomolocacao) {
        exige("NOSSO_NUMERO_INI", "Por Favor, informe o Nosso Número Inicial!", detalhe.DBEInicioFaixa);
        exige("NOSSO_NUMERO_INI", "Por Favor, O Nosso Número Início Faixa deve ser maior que 0 (Zero)!",
              detalhe.DBEInicioFaixa, true);
        exige("NOSSO_NUMERO_FIM", "Por Favor, informe o Nosso Número Final!", detalhe.DBEFimFaixa);
        exige("NOSSO_NUMERO_FIM", "Por Favor, O Nosso Número Fim Faixa deve ser maior que 0 (Zero)!",
              detalhe.DBEFimFaixa, true);
    }

    // The account and the company are taken from the dialog and from the selector at each post,
    // over whatever the row held, so a value set in these two columns earlier does not last.
    MainTable["SEQUENCIAL_CONTA_CORRENTE"] = detalhe.SequencialCC;
    MainTable["CODIGO_EMPRESA"] = Empresa();
    // A new row already starts with this value; the test covers a row that was stored without one
    // or whose value was cleared.
    if (MainTable["VALOR_LIQUIDAR_RETORNO"].AsString().isEmpty())
        MainTable["VALOR_LIQUIDAR_RETORNO"] = "P";
    // The account picked last counts only while its number is still in the edit.
    if (detalhe.DBEContaCreditoRetorno.Text().trimmed().isEmpty())
        MainTable["SEQ_CONTA_CREDITO"] = Variant();
    else if (detalhe.FSequencialContaCredito != 0)
        MainTable["SEQ_CONTA_CREDITO"] = detalhe.FSequencialContaCredito;

    // The query runs only when the option is ticked and the warning is still due. The two cheap
    // tests come first, so the other posts do without a trip to the database.
    if (MainTable["GERAR_OBS_PADRAO_VARIAVEIS"].AsInteger() == 1 &&
        VerificaMensagemGerarObservacaoPadraoVariaveis == 1 &&
        ObservacaoPossuiVariaveis(MainTable["OBSERVACAO_BOLETO"].AsString().trimmed())) {
        if (MessageDlg("Atenção! O campo \"Gerar observação padrão para as variáveis: <valor abatimento>, <dias "
                       "protesto> e campos Desconto, Mora Diária e Data Protesto\" \nestá marcado e foram adicionados "
                       "variáveis para estas mesmas informações no campo de Observação! Deseja continuar?",
                       Msg::Warning, Answers::YesNo) != Answer::Yes) {
            // The page has to be brought forward before its memo can take the focus. Abort then
            // ends the post without a further message, and since the flag is still 1 the next
            // attempt asks again.
            detalhe.PGC_Boleto.SetActivePage(detalhe.TBS_Observacoes);
            FocaCampo(detalhe.DBMObsBoleto);
            Abort();
        }
        VerificaMensagemGerarObservacaoPadraoVariaveis = 0;
    }

    if (detalhe.ValidaCamposEssenciais && Fn_ValidaCamposEssenciais()) {
        // The flag is cleared before the question, so the user is asked once whichever the answer.
        // A No stops this post and gives a chance to fill the fields, but the next post goes
        // through without asking.
        detalhe.ValidaCamposEssenciais = false;
        if (MessageDlg("Alguns campos considerados como essenciais não foram preenchidos.\nDeseja gravar mesmo assim?",
                       Msg::Warning, Answers::YesNo) != Answer::Yes)
            Abort();
    }

    if (MainTable.Inserting())
        detalhe.AtualizaTabelas();
    else
        detalhe.Pr_InsereCarteira(MainTable["ID_ESPECIE_COBRANCA"].Value(), MainTable["CODIGO_CARTEIRA"].Value());

    const int protesto = MainTable["CODIGO_PROTESTO"].AsInteger();
    // Protest days need a protest code when the account's type is P. With 5 days, code 0 or 3 is
    // refused, and so is a null code, which reads as 0; with 0 days, or with the type S that a new
    // account starts with, no code is asked for.
    if (MainTable["DIAS_PROTESTO"].AsInteger() > 0 && MainTable["TIPO_COBRANCA_CONTA"].AsString() == "P" &&
        (protesto == 0 || protesto == 3)) {
        FocaCampo(detalhe.cxDBLookupComboBoxCodigoProtesto);
        Refuse("Atenção! Foi informado dias de protesto maior que zero, informe o campo Código de de Protesto",
               detalhe.cxDBLookupComboBoxCodigoProtesto);
    }

    // These two are composed here so that the row shows its new texts at once: kind 12 with the
    // description Simples gives 12 - Simples. Neither column is in Colunas or Registros, so
    // neither is sent to the table.
    MainTable["CONVENIO"] = MainTable["ID_ESPECIE_COBRANCA"].AsString() + " - " + MainTable["DESCRICAO"].AsString();
    MainTable["DESCRICAO_CARTEIRA"] =
        MainTable["CODIGO_CARTEIRA"].AsString() + " - " + MainTable["DESCRICAO"].AsString();
}

void TF_ParametrosCobranca::MainTableAfterPost()
{
    TF_EntryGrid5::MainTableAfterPost();
    if (auto* detalhe = F_ParametrosCobrancaDetalhe.Get())
        detalhe->Pr_AtualizaNumeroBoleto();
}

// ---- The general parameters ----

void TF_ParametrosCobranca::AvisoSemParametros()
{
    MessageDlg("Atenção! Não existem parâmetros cadastrados para essa empresa. Para prosseguir, é necessário cadastrar "
               "os parâmetros financeiros primeiro. Por Favor, Verifique!",
               Msg::Warning, Answers::Ok, ".::Atenção::.");
}

// Reads the company's single row and leaves it in edit, the state that the exit handlers require
// before they write to it. With no row the lock button goes dark, but the query is closed and the
// warning given only when the general page is the one in view.
void TF_ParametrosCobranca::AbreParametrosGerais()
{
    Q_ParametrosGerais.Reopen({{"CODIGO_EMPRESA", Empresa()}});
    const bool existe = !Q_ParametrosGerais.IsEmpty();
    if (existe)
        Q_ParametrosGerais.Edit();
    else if (TBS_ParametrosGerais.IsCurrent()) {
        Q_ParametrosGerais.Close();
        AvisoSemParametros();
    }
    B_Bloqueio.SetEnabled(existe);
}

// Runs before the page changes, so the page tested as current is the one being left. Going from
// the accounts to the general parameters of a company without a row gives the warning, but the
// change itself is not held back, as the event's flag is left alone.
void TF_ParametrosCobranca::PGC_MainChanging()
{
    Q_ParametrosGerais.Reopen({{"CODIGO_EMPRESA", Empresa()}});
    if (!Q_ParametrosGerais.IsEmpty()) {
        Q_ParametrosGerais.Edit();
        B_Bloqueio.SetEnabled(true);
    } else if (TBS_ContasCobranca.IsCurrent()) {
        AvisoSemParametros();
        B_Bloqueio.SetEnabled(false);
    }
}

// Picks by type the controls through which a value can be changed or a search started. Other
// kinds, such as labels, keep their state. It only disables, so the form must be enabled again by
// other means.
void TF_ParametrosCobranca::DesabilitaAlteracao(TForm& form)
{
    for (TControl* control : form.AllControls())
        if (dynamic_cast<TCustomEdit*>(control) || dynamic_cast<TRadioGroup*>(control) ||
            dynamic_cast<TComboBox*>(control) || dynamic_cast<TLookupCombo*>(control) ||
            dynamic_cast<TCheckBox*>(control) || dynamic_cast<TSpeedButton*>(control) ||
            dynamic_cast<TToolButton*>(control))
            control->SetEnabled(false);
}

// A closed query counts as unlocked, and the test for it must come first, because
// AbreParametrosGerais closes the query for a company without parameters and its fields cannot be
// read then. A null in the column reads as 0, also unlocked.
bool TF_ParametrosCobranca::Bloqueados() const
{
    return Q_ParametrosGerais.Active() && Q_ParametrosGerais["PARAMETROS_COB_BLOQUEADOS"].AsInteger() == 1;
}

void TF_ParametrosCobranca::HabilitaGrupo(TGroupBox& group, bool enabled)
{
    HabilitaControles(group, enabled);
}

// Follows the lock read last, so it must be called again after each reopening of
// Q_ParametrosGerais. A company without a row counts as unlocked and keeps both groups enabled.
void TF_ParametrosCobranca::HabilitaGrupos()
{
    HabilitaGrupo(GBX_ImpressaoBoleto, !Bloqueados());
    HabilitaGrupo(GBX_Arquivos, !Bloqueados());
}

// The icon shows the present state, while the caption names what a click will do: a locked company
// shows the closed lock with Desbloquear.
void TF_ParametrosCobranca::AtualizaBotaoBloqueio()
{
    if (Bloqueados()) {
        B_Bloqueio.SetIcon(Icon::Lock);
        B_Bloqueio.SetCaption("Desbloquear");
        B_Bloqueio.SetHint("Clique no cadeado para fazer alterações.");
    } else {
        B_Bloqueio.SetIcon(Icon::Unlock);
        B_Bloqueio.SetCaption("Gravar e Bloquear");
        B_Bloqueio.SetHint("Clique no Cadeado para gravar e evitar alterações.");
    }
}

void TF_ParametrosCobranca::MostraAbatimento()
{
    // The index counts from 0, so 2 is the third option, the only one that uses an abatement
    // instruction.
    const bool abatimento = DBRDG_Desconto.ItemIndex() == 2;
    for (TControl* control :
         std::initializer_list<TControl*>{&DBEInstrucaoAbatimento, &B_InstrucaoAbatimento, &T_InstrucaoAbatimento})
        control->SetVisible(abatimento);
    // Code and description are cleared together, so that a hidden instruction does not stay behind
    // in the row. A code that is already null is left alone, which avoids marking the row as
    // changed, and without edit state the assignment would raise an error.
    if (!abatimento && Q_ParametrosGerais.Active() && Q_ParametrosGerais.Editing() &&
        !Q_ParametrosGerais["INSTRUCAO_ABATIMENTO_COBRANCA"].IsNull()) {
        Q_ParametrosGerais["INSTRUCAO_ABATIMENTO_COBRANCA"] = Variant();
        Q_ParametrosGerais["DESCRICAO_ABATIMENTO_COBRANCA"] = Variant();
    }
}

void TF_ParametrosCobranca::B_BloqueioClick()
{
    // Runs on every way out: a cancelled login, a refused account or a finished toggle. Declared
    // before the login, it is destroyed after it, once the dialog is gone. The row is read again
    // first, because the button and the groups take the lock from it.
    const Finally depois([this] {
        AbreParametrosGerais();
        AtualizaBotaoBloqueio();
        HabilitaGrupos();
    });
    auto login = F_Login_ParametrosCobranca.Scoped();
    if (login->ShowModal() == ModalResult::Ok && Q_ParametrosGerais.Active() && Q_ParametrosGerais.Editing()) {
        // Post closes the edit so that the values typed on the page are in the row when
        // AlternaBloqueioParametros reads them. It also ends the edit state, which the reopening
        // afterwards restores.
        Q_ParametrosGerais.Post();
        AlternaBloqueioParametros();
    }
}

// Turns the lock over and saves the general parameters with it, in both directions: unlocking
// writes the values too. The caller must have posted the row already, as the values are read from
// the dataset.
void TF_ParametrosCobranca::AlternaBloqueioParametros()
{
    // Both queries are read again even when the account is refused or the SQL fails, so the screen
    // shows what the database holds. This happens after the transaction has ended, since the
    // object is destroyed when the method returns.
    const Finally depois([this] {
        MainTable.Reopen({{"CODIGO_EMPRESA", Empresa()}});
        Q_ParametrosGerais.Reopen({{"CODIGO_EMPRESA", Empresa()}});
        if (!Q_ParametrosGerais.IsEmpty())
            Q_ParametrosGerais.Edit();
    });
    // The account is looked up first, so that a refused one leaves both the lock and the values as they were; and
    // both go to the row of the company chosen in the selector.
    const Variant conta = BuscaSequencialConta();
    const TQuery& p = Q_ParametrosGerais;
    const bool bloqueados = p["PARAMETROS_COB_BLOQUEADOS"].AsInteger() != 0;
    // The lock and the values go in one transaction, so a failure in the second statement does not
    // leave a company locked with its old values. A lock of 0 is written as 1, and any other value
    // as 0.
    EmTransacao([&] {
        ExecSQL(sql::AlternaBloqueio, {{"BLOQUEADOS", bloqueados ? 0 : 1}, {"CODIGO_EMPRESA", Empresa()}});
        NamedValues valores =
            CamposDaLinha(p, {"IMPRIME_COMPROVANTE_ENTREGA", "ENVIAR_EMAIL_BOLETO", "ID_AUTO_TEXTO", "BANCO_PADRAO",
                              "CODIGO_HISTORICO", "CODIGO_TIPO_BAIXA", "DIRETORIO_REMESSA", "DIRETORIO_RETORNO",
                              "TIPO_DESCONTO_COBRANCA", "TIPO_ACRESCIMO_COBRANCA"});
        valores.push_back({"SEQUENCIAL_CONTA_CORRENTE", conta});
        // The instruction is kept only for discount type I; for the other types null is written,
        // even if the row still carries a code.
        valores.push_back({"INSTRUCAO_ABATIMENTO_COBRANCA", p["TIPO_DESCONTO_COBRANCA"].AsString() == "I"
                                                                ? p["INSTRUCAO_ABATIMENTO_COBRANCA"].Value()
                                                                : Variant()});
        valores.push_back({"CODIGO_EMPRESA", Empresa()});
        ExecSQL(sql::Q_AtualizaParametros, valores);
    });
}

// Turns the account number shown on the page into the sequential that the table stores. No number
// gives 0, which is saved as the account; a number that finds no account is refused, and the
// exception ends the caller before anything is written.
Variant TF_ParametrosCobranca::BuscaSequencialConta()
{
    const Variant numero = Q_ParametrosGerais["NUMERO_CONTA"].Value();
    if (numero.IsNull())
        return 0;
    const Variant conta = SelectValue(sql::BuscaSequencialConta, {{"NUMERO_CONTA", numero}});
    if (conta.IsNull())
        Refuse("Conta Corrente Inexistente !", Msg::Error);
    return conta;
}

void TF_ParametrosCobranca::LigaParametrosGerais()
{
    // Makes the handler that fills in a field's description when the field is left. It runs long
    // after this method has returned, so the texts are captured by value, and only the edit, a
    // member of the form, by reference. An unknown code is not refused here: its description just
    // becomes null.
    const auto descreve = [this](TDBEdit& edit, const char* descricao, const QString& table, const QString& field,
                                 const QString& key, const QString& condition = {}) {
        edit.OnExit = [=, this, &edit] {
            if (Q_ParametrosGerais.Active() && Q_ParametrosGerais.Editing())
                Q_ParametrosGerais[descricao] = BuscaCampo(table, field, key, edit.Text().trimmed(), condition);
        };
    };
    LigaPesquisa(DBEBancoPadrao, B_BancoPadrao, {.Sql = sql::Bancos, .Operador = "Iniciado"});
    descreve(DBEBancoPadrao, "DESCRICAO_BANCO", "TALVO_FIN.BANCO", "NOME", "CODIGO_BANCO");
    LigaPesquisa(DBEHistorico, B_Historico, {.Sql = sql::Historicos, .Operador = "Iniciado"});
    descreve(DBEHistorico, "DESCRICAO_HISTORICO", "TALVO_FIN.HISTORICO_BANCARIO", "DESCRICAO",
             "CODIGO_HISTORICO_BANCARIO");
    LigaPesquisa(DBEContaCorrente, B_ContaCorrente, {.Sql = sql::Contas, .ResultField = 2, .Operador = "Iniciado"});
    descreve(DBEContaCorrente, "DESCRICAO_CONTA_CORRENTE", "TALVO_FIN.CONTA_CORRENTE", "NOME", "NUMERO_CONTA");
    LigaPesquisa(DBETipoBaixa, B_TipoBaixa, {.Sql = sql::TiposBaixa, .Operador = "Iniciado"});
    descreve(DBETipoBaixa, "DESCRICAO_TIPO_BAIXA", "TALVO_FIN.TIPO_BAIXA", "DESCRICAO", "CODIGO_TIPO_BAIXA");
    LigaPesquisa(DBEInstrucaoAbatimento, B_InstrucaoAbatimento,
                 {.Sql = sql::InstrucoesAbatimento, .Operador = "Iniciado"});
    // The condition limits the look-up to instructions marked A, so the code of another kind of
    // instruction is left without a description.
    descreve(DBEInstrucaoAbatimento, "DESCRICAO_ABATIMENTO_COBRANCA", "TALVO_FIN.INSTRUCAO_COBRANCA", "DESCRICAO",
             "CODIGO_INSTRUCAO_COBRANCA", "CAMPO_MODIFICACAO = 'A'");
    LigaPesquisa(DBEAutoTexto, B_AutoTexto, {.Sql = sql::AutoTextos, .DefaultField = 2, .Operador = "Finalizado"});
    // Unlike the fields above, this one refuses an unknown code. A blank is accepted and clears
    // the description without a look-up.
    DBEAutoTexto.OnExit = [this] {
        if (!Q_ParametrosGerais.Active() || !Q_ParametrosGerais.Editing())
            return;
        if (DBEAutoTexto.Text().trimmed().isEmpty()) {
            Q_ParametrosGerais["DESCRICAO_AUTOTEXTO"] = Variant();
            return;
        }
        const Variant nome = BuscaCampo("TALVO.AUTO_TEXTO", "NOME", "ID_AUTO_TEXTO", DBEAutoTexto.Text().trimmed());
        // The result is stored before the refusal, so that the name of the former text does not
        // remain beside a code that was not found.
        Q_ParametrosGerais["DESCRICAO_AUTOTEXTO"] = nome;
        if (nome.IsNull())
            Refuse("ATENÇÃO! Auto Texto não localizado. Por favor verifique.", DBEAutoTexto);
    };
}

// Writes one column of the company's row straight to the table, without waiting for the lock
// button. An empty text is stored as null, so clearing a field clears its column.
void TF_ParametrosCobranca::GravaParametroGeral(const QString& column, const Variant& value)
{
    // The column's name comes from this screen, never from the user.
    ExecSQL("UPDATE TALVO_FIN.PARAMETROS SET " + column + " = :VALOR WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
            {{"VALOR", value.AsString().isEmpty() ? Variant() : value}, {"CODIGO_EMPRESA", Empresa()}});
}

// Wires the fields used for homologation. Four of them hold codes and share one handler, driven by
// the table below: a search button, a look-up of the description and a refusal for unknown codes.
// The last two are free values and are only saved.
void TF_ParametrosCobranca::LigaTestesHomologacao()
{
    // The controls are held by reference, so a copy of an entry still points at the form's own
    // edit and button. The texts are literals and outlast the array.
    struct Teste {
        TDBEdit& edit;
        TSpeedButton& button;
        TParametrosPesquisa pesquisa;
        const char* coluna;
        const char* tabela;
        const char* chave;
        const char* descricao;
        const char* campoDescricao;
        const char* recusa;
    };
    const Teste testes[] = {
        {DBEClienteHomolog,
         B_ClienteHomolog,
         {.Sql = sql::Clientes, .ResultField = 2, .Operador = "Iniciado"},
         "CODIGO_CLIENTE_HOMOLOG",
         "TALVO_FIN.CLIENTE",
         "CODIGO_CLIENTE",
         "RAZAO_SOCIAL",
         "DESC_CLIENTE_HOMOLOG",
         "Cliente não encontrado ou não existe. Por Favor, Verifique."},
        {DBEAgenteHomolog,
         B_AgenteHomolog,
         {.Sql = sql::Agentes, .ResultField = 2, .Operador = "Iniciado"},
         "CODIGO_AGENTE_HOMOLOG",
         "TALVO_FIN.REPRESENTANTE",
         "CODIGO_REPRESENTANTE",
         "RAZAO_SOCIAL",
         "DESC_AGENTE_HOMOLOG",
         "Agente não encontrado ou não existe. Por Favor, Verifique."},
        {DBEMoedaHomolog,
         B_MoedaHomolog,
         {.Sql = sql::Moedas, .DefaultField = 2, .Operador = "Iniciado"},
         "CODIGO_MOEDA_HOMOLOG",
         "TALVO_FIN.INDICE",
         "CODIGO_INDICE",
         "DESCRICAO",
         "DESC_MOEDA_HOMOLOG",
         "Moeda não encontrada ou não existe. Por Favor, Verifique."},
        {DBEContabilHomolog,
         B_CContabilHomolog,
         {.Sql = sql::ContasContabeis, .DefaultField = 2, .Operador = "Iniciado"},
         "CONTA_CONTABIL_HOMOLOG",
         "TALVO_FIS.CONTA_CONTABIL",
         "CODIGO_CONTA_CONTABIL",
         "DESCRICAO",
         "DESC_CONTABIL_HOMOLOG",
         "Conta Contábil não encontrada ou não existe. Por Favor, Verifique."},
    };
    for (const Teste& teste : testes) {
        TDBEdit& edit = teste.edit;
        // This search alone is limited to a company. The value is set at each click and not here,
        // because the company can be changed after the form is built; the lambda is mutable since
        // it fills in its own copy of the search.
        if (teste.pesquisa.Sql == sql::ContasContabeis)
            LigaPesquisa(edit, teste.button, [this, pesquisa = teste.pesquisa]() mutable {
                pesquisa.Values = {{"EMPRESA", Empresa()}};
                return Pesquisar(pesquisa);
            });
        else
            LigaPesquisa(edit, teste.button, teste.pesquisa);
        // The entry is captured by value because the array is gone once this method returns; the
        // edit is a member of the form and can be held by reference.
        edit.OnExit = [this, &edit, teste] {
            if (!Q_ParametrosGerais.Active())
                return;
            const QString texto = edit.Text().trimmed();
            const Variant descricao = BuscaCampo(teste.tabela, teste.descricao, teste.chave, texto);
            if (Q_ParametrosGerais.Editing())
                Q_ParametrosGerais[teste.campoDescricao] = descricao;
            // Existence is tested by the key and not by the description just read, which would
            // also be null for a row whose description is empty. A blank text is not refused and
            // goes on to be saved as null.
            if (!ExisteCodigo(teste.tabela, teste.chave, texto) && !texto.isEmpty()) {
                // A refused code is taken out of the row as well as out of the edit, so that it
                // cannot be saved later. Refuse leaves by an exception, so the line after this
                // block is reached only with a known code or a blank.
                if (Q_ParametrosGerais.Editing())
                    Q_ParametrosGerais[teste.coluna] = Variant();
                edit.Clear();
                Refuse(teste.recusa, edit, Msg::Error);
            }
            GravaParametroGeral(teste.coluna, texto);
        };
    }
    // The prefix and the quantity have no table to be checked against, so they are written as
    // typed, trimmed, each time the field is left while the general row is open.
    for (auto [edit, coluna] : {std::pair<TDBEdit*, const char*>{&DBEPrefixoHomolog, "N_PREFIXO_HOMOLOG"},
                                {&DBEQuantidadeHomolog, "QT_TITULOS_HOMOLOG"}})
        edit->OnExit = [this, edit, coluna] {
            if (Q_ParametrosGerais.Active())
                GravaParametroGeral(coluna, edit->Text().trimmed());
        };
}
