// The homologation's own remittance and return through the boleto web service: "Gerar Arquivo" has the service
// produce the remittance of the test titles, "Importar Arquivo" uploads a bank return and loads the service's reading
// of it, and "Processar Retorno" books those rows against the titles.
#include "finance/collection/boletoweb/Remessa.h"
#include "finance/collection/parametros/U_ParametrosCobranca.h"
#include "finance/collection/parametros/U_ParametrosCobrancaDetalhe.h"
#include "platform/core/Files.h"
#include "platform/ui/Application.h"

// Splits a payment into gross value, discount and surcharge; the branches are tried in order.
// Anything paid above the title is surcharge: 100 paid with 103 gives gross 100 and surcharge 3.
// Next comes the agreed discount, granted on the first receipt only. Otherwise a shorter payment
// counts its gap as discount: 100 paid with 95 gives gross 100 and discount 5. An exact payment is
// its own gross value.
ValoresRetorno ValoresDoRetorno(Currency titulo, Currency pago, bool descontoPermitido, double percentual,
                                int recebimentos)
{
    ValoresRetorno valores{.titulo = titulo, .pago = pago};
    if (pago > titulo) {
        valores.bruto = titulo;
        valores.acrescimo = pago - titulo;
    } else if (descontoPermitido && recebimentos == 0) {
        // The discount is booked as money, in cents, like the paid value it is added to.
        valores.desconto = RoundHalfAway(titulo * (percentual / 100), 2);
        // Gross is built up from what was paid and not copied from the title. With a title of 200
        // and 2 percent, the discount is 4: a payment of 196 gives gross 200, and one of 190 gives
        // 194.
        valores.bruto = pago + valores.desconto;
    } else if (titulo > pago && pago != 0) {
        // The test for zero keeps an unpaid row that gets this far out of this branch, where the
        // whole title would become discount. It falls to the last branch, with gross 0.
        valores.desconto = titulo - pago;
        valores.bruto = titulo;
    } else {
        valores.bruto = pago;
    }
    return valores;
}

// Decides whether the company's rules hold back the receipt of a row. "N" for discounts holds back
// every payment below the title. "N" for surcharges holds one back only while vencido is 0, and
// "T" does so whatever vencido is. For example, 100 paid with 103 under "N" is held with vencido 0
// and booked with vencido 1.
bool RetornoRetido(const QString& tipoDesconto, const QString& tipoAcrescimo, int executaMovimento,
                   const ValoresRetorno& valores, int vencido)
{
    // A row that brings no bank movement has no receipt to hold back, so the rules are not
    // consulted.
    if (executaMovimento != 1)
        return false;
    const QString desconto = tipoDesconto.toUpper();
    const QString acrescimo = tipoAcrescimo.toUpper();
    // The discount rule compares the paid value with the title and does not look at
    // valores.desconto, so under "N" even a discount taken within its date holds the receipt back.
    return (desconto == "N" && valores.pago < valores.titulo) ||
           (acrescimo == "N" && valores.acrescimo > 0 && vencido == 0) || (acrescimo == "T" && valores.acrescimo > 0);
}

void TF_ParametrosCobrancaDetalhe::LigaRetornoWeb()
{
    B_GeraArquivoHomolog.OnClick = {this, &TF_ParametrosCobrancaDetalhe::B_GeraArquivoHomologClick};
    B_SalvarRemessaEm.OnClick = {this, &TF_ParametrosCobrancaDetalhe::B_SalvarRemessaEmClick};
    B_ImportarArquivoRetorno.OnClick = {this, &TF_ParametrosCobrancaDetalhe::B_ImportarArquivoRetornoClick};
    B_ProcessarRetorno.OnClick = {this, &TF_ParametrosCobrancaDetalhe::B_ProcessarRetornoClick};
    // Setting the parameters in BeforeOpen lets callers use a plain Reopen() and still get the
    // rows of the account on screen at that moment. The same holds for the two queries below.
    Q_Remessa.BeforeOpen = [this](TDataSet&) {
        Q_Remessa.SetParams(
            {{"CODIGO_BANCO", CodigoBanco}, {"SEQUENCIAL_CT_CORRENTE", SequencialCC}, {"EMPRESA", Empresa()}});
    };
    Q_Retorno.BeforeOpen = [this](TDataSet&) {
        Q_Retorno.SetParams({{"EMPRESA", MainTable["CODIGO_EMPRESA"].Value()},
                             {"BANCO", CodigoBanco},
                             {"SEQUENCIAL_CONTA_CORRENTE", SequencialCC}});
    };
    Q_ProcessaRetorno.BeforeOpen = [this](TDataSet&) {
        Q_ProcessaRetorno.SetParams({{"SEQUENCIAL_RETORNO", MainTable["SEQUENCIAL_RETORNO"].Value()}});
    };
    // The format affects display only: thousands are grouped and two decimals shown, while the
    // values used for the booking keep what was read.
    Q_ProcessaRetorno.AfterOpen = [](TDataSet& linhas) {
        for (const char* valor : {"VALOR_PAGO", "VALOR_TITULO", "VALOR_DESCONTO", "VALOR_ACRESCIMO", "VALOR_BRUTO"})
            linhas[valor].DisplayFormat = ",0.00";
    };
}

// The three operations and the folder they save to are offered on an account of the boleto web service, the only one
// whose remittance and return they can produce; hidden on every account, they could not be reached at all.
void TF_ParametrosCobrancaDetalhe::MostraOperacoesWeb()
{
    // The handlers that generate and import test the same "P" themselves, so a change to this
    // condition has to be made there as well.
    const bool web = MainTable["TIPO_COBRANCA_CONTA"].AsString() == "P";
    for (TControl* control : std::initializer_list<TControl*>{&B_GeraArquivoHomolog, &PNL_SalvarRemessaEm,
                                                              &B_ImportarArquivoRetorno, &B_ProcessarRetorno})
        control->SetVisible(web);
}

// Takes no arguments because each of the three queries sets its own parameters as it opens.
void TF_ParametrosCobrancaDetalhe::AbreRetornoHomologacao()
{
    Q_Remessa.Reopen();
    Q_Retorno.Reopen();
    Q_ProcessaRetorno.Reopen();
}

void TF_ParametrosCobrancaDetalhe::HabilitaOperacoesRetorno()
{
    // Importing and processing belong to the stretch between two steps: they open once step 3
    // stands at 1 and close as soon as step 4 leaves 0.
    const bool on = Passo(3) == 1 && Passo(4) == 0;
    B_ImportarArquivoRetorno.SetEnabled(on);
    B_ProcessarRetorno.SetEnabled(on);
}

// ---- The remittance ----

Variant TF_ParametrosCobrancaDetalhe::GeraRemessaHomologacao(const Variant& numero)
{
    // The key is drawn before the insert because it is needed again afterwards, to link the
    // instructions and to tell the caller which remittance is the new one.
    const Variant remessa = ProximoSequencial("TALVO_FIN.SQ_REMESSA");
    ExecSQL(retorno_sql::Q_GeraRemessa, {{"SEQUENCIAL_REMESSA", remessa},
                                         {"CODIGO_EMPRESA", Empresa()},
                                         {"CODIGO_BANCO", CodigoBanco},
                                         {"DATA", Now()},
                                         {"NUMERO_REMESSA", numero},
                                         {"USUARIO", UsuarioBanco()},
                                         {"SEQUENCIAL_CONTA_CORRENTE", SequencialCC}});
    Q_Remessa.Reopen();
    VinculaInstrucoesRemessa(remessa);
    return remessa;
}

// The linking statement receives only the remittance; the titles reach it through the numbered
// list filled here. The list is emptied first, or titles left from an earlier run would be linked
// too, and both calls must use the same list number.
void TF_ParametrosCobrancaDetalhe::VinculaInstrucoesRemessa(const Variant& remessa)
{
    LimpaClausulaIn(26);
    for (TDataSet& boleto : Q_BoletosHomolog)
        GravaClausulaIn(26, boleto["SEQUENCIAL_TITULO_RECEBER"].Value());
    ExecSQL(retorno_sql::VinculaInstrucoesRemessa, {{"REMESSA", remessa}});
    Q_Remessa.Reopen();
}

QString TF_ParametrosCobrancaDetalhe::IdIntegracaoTitulo(const Variant& titulo)
{
    return SelectValue(retorno_sql::IdIntegracaoTitulo, {{"TITULO", titulo}}).AsString();
}

void TF_ParametrosCobrancaDetalhe::B_SalvarRemessaEmClick()
{
    // The dialog starts where the company's remittances were saved last, which is where its bank takes them.
    const QString pasta = SelectValue(retorno_sql::DiretorioRemessa, {{"EMPRESA", Empresa()}}).AsString();
    // Just the folder of the chosen name goes into the field, and the file name is dropped. A
    // cancelled dialog leaves the field as it was.
    if (const auto escolhido =
            AskFileToSave({.filter = "REM|*.REM", .folder = pasta, .name = "REMESSA.REM", .extension = "REM"}))
        EDT_SalvarRemessaEm.SetText(ExtractFilePath(*escolhido));
}

void TF_ParametrosCobrancaDetalhe::B_GeraArquivoHomologClick()
{
    if (MainTable["TIPO_COBRANCA_CONTA"].AsString() != "P")
        return;
    QString pasta = EDT_SalvarRemessaEm.Text().trimmed();
    // Checked before anything is created, so a wrong folder does not leave a remittance without a
    // file.
    if (pasta.isEmpty() || !DirectoryExists(pasta)) {
        Warn("Caminho para salvar remessa vazio ou não existente. Por Favor, Verifique.", ".::Atenção::.");
        Abort();
    }
    // Either kind of separator is accepted and a missing one is added, so a file name can be
    // appended directly: C:/remessas becomes C:/remessas/.
    if (!pasta.endsWith('/') && !pasta.endsWith('\\'))
        pasta += '/';
    Q_Remessa.Reopen();
    // The number handed over comes from the first row of the list just reread, or is 0 when the
    // account has no remittance yet.
    const Variant remessa =
        GeraRemessaHomologacao(Q_Remessa.IsEmpty() ? Variant(0) : Q_Remessa["NUMERO_REMESSA"].Value());

    QStringList ids;
    // These are the same test titles that were linked to the remittance above, so the service's
    // file and the stored remittance speak of the same set.
    for (TDataSet& boleto : Q_BoletosHomolog)
        ids << IdIntegracaoTitulo(boleto["SEQUENCIAL_TITULO_RECEBER"].Value());
    // The step's button is weighed again and the list reread whatever the service answered.
    const auto depois = [this] {
        B_P3.SetEnabled(PassoHomologacaoDisponivel(3));
        Q_Remessa.Reopen();
    };
    try {
        // The list's first row is the remittance of the latest date, which need not be the one just created: the
        // service's file is recorded on the new one, never over another's.
        const int tipo = CMB_TipoRemessa.ItemIndex();
        // The index is passed on as the type itself, so the order of the combo's items matters.
        // With nothing selected it is -1 and the service is not called.
        if (tipo == 0 || tipo == 1)
            GeraRemessaBoletoWeb(ids, remessa.AsFloat(), Empresa().AsFloat(), tipo, pasta);
    } catch (...) {
        depois();
        // A bare throw passes on the original exception, so the user still sees the service's own
        // error after the screen has been brought up to date.
        throw;
    }
    depois();
}

// ---- The return's import ----

QString TF_ParametrosCobrancaDetalhe::DiretorioRetornoEmpresa(const Variant& empresa)
{
    return SelectValue(retorno_sql::Q_DirRemessa, {{"EMPRESA", empresa}}).AsString();
}

// The form's copy and the company's record change together, so neither is left pointing at an
// older folder.
void TF_ParametrosCobrancaDetalhe::GravaDiretorioRetorno(const QString& diretorio, const Variant& empresa)
{
    DiretorioRetorno = diretorio;
    ExecSQL(retorno_sql::GravaDiretorioRetorno, {{"DIRETORIO", diretorio}, {"EMPRESA", empresa}});
}

void TF_ParametrosCobrancaDetalhe::GravaNomeArquivoRetorno(const QString& arquivo, const Variant& retorno)
{
    ExecSQL(retorno_sql::GravaNomeArquivoRetorno, {{"NOME_ARQUIVO", arquivo}, {"RETORNO", retorno}});
}

void TF_ParametrosCobrancaDetalhe::B_ImportarArquivoRetornoClick()
{
    // Everything is reread first, so the questions below are decided on what is stored now and not
    // on what the screen last showed. Rows already loaded are given up only after a "yes"; any
    // other answer ends the click with nothing changed.
    AbreRetornoHomologacao();
    if (!Q_ProcessaRetorno.IsEmpty() &&
        MessageDlg("Deseja realmente sobrepor os registros já carregados?\r\rOBS: TODOS OS REGISTROS DESSE RETORNO "
                   "SERÃO APAGADOS!",
                   Msg::Confirmation, Answers::YesNo) != Answer::Yes)
        Abort();
    // A return that already holds a token is imported whatever the account's collection type. The
    // Abort at the end of this branch matters: without it an account of type "P" would go on to
    // the last test and be asked for a file a second time.
    if (!Q_Retorno.IsEmpty() && !Q_Retorno["TOKEN_RETORNO_BOLETOWEB"].IsNull()) {
        ImportaRetornoBoletoWeb();
        Q_ProcessaRetorno.Reopen();
        Inform("Processo de Consulta de títulos no Boleto Web concluído!");
        Abort();
    }
    if (Q_Retorno.IsEmpty()) {
        DiretorioRetorno = DiretorioRetornoEmpresa(MainTable["CODIGO_EMPRESA"].Value());
        // The file name starts as ".", which ExigeArquivoRetorno treats like an empty one. If the
        // user then cancels the choice of file, the return exists but cannot be processed yet.
        ExecSQL(retorno_sql::InsereRetorno, {{"SEQUENCIAL_RETORNO", ProximoSequencial("TALVO_FIN.SQ_RETORNO")},
                                             {"CODIGO_EMPRESA", Empresa()},
                                             {"CODIGO_BANCO", CodigoBanco},
                                             {"NOME_ARQUIVO", "."},
                                             {"DATA", DataHoraServidor()},
                                             {"SEQUENCIAL_CONTA_CORRENTE", SequencialCC}});
        Q_Retorno.Reopen();
    }
    if (MainTable["TIPO_COBRANCA_CONTA"].AsString() == "P")
        ImportaRetornoBoletoWeb();
}

// Expects Q_Retorno to be open on the return being filled, since its key and its company are read
// from there. The caller creates that row when the account has none.
void TF_ParametrosCobrancaDetalhe::ImportaRetornoBoletoWeb()
{
    const QString pasta = DiretorioRetornoEmpresa(MainTable["CODIGO_EMPRESA"].Value());
    const auto escolhido = AskFileToOpen({.folder = pasta, .extension = "RET"});
    // A cancelled choice ends the import: nothing is cleared, uploaded or announced.
    if (!escolhido)
        Abort();
    if (ExtractFileExt(*escolhido) != ".RET") {
        ShowError("Extensão de arquivo inválida! Por favor, verifique!");
        Abort();
    }
    ArquivoImportado = *escolhido;
    const Variant retorno = Q_Retorno["SEQUENCIAL_RETORNO"].Value();
    QString diretorio = ExtractFilePath(ArquivoImportado);
    diretorio.chop(1);
    GravaDiretorioRetorno(diretorio, Q_Retorno["CODIGO_EMPRESA"].Value());
    // From here on the rows loaded earlier are given up, which is why the checks that can end the
    // import, a cancelled choice or a wrong extension, stand above this step.
    ExecSQL(retorno_sql::Q_ExcluiArquivoRetorno, {{"RETORNO", retorno}});
    GravaNomeArquivoRetorno(ArquivoImportado, retorno);

    EnviaArquivoRetorno(Q_Retorno, ReadTextFile(ArquivoImportado));
    // The query is read again between upload and consultation, so that the consultation works on
    // the row as the upload left it.
    Q_Retorno.Reopen();
    ConsultaRetornoBoletoWeb(Q_Retorno);
    Q_ProcessaRetorno.Reopen();
}

// ---- The processing ----

void TF_ParametrosCobrancaDetalhe::ExigeArquivoRetorno(const Variant& retorno)
{
    const QString nome = SelectValue(retorno_sql::NomeArquivoRetorno, {{"RETORNO", retorno}}).AsString();
    if (nome.isEmpty() || nome == ".") {
        Warn("É necessário importar o arquivo de retorno para processar. Por Favor, Verifique!");
        Abort();
    }
}

void TF_ParametrosCobrancaDetalhe::MarcaRetornoProcessado(const Variant& retorno)
{
    ExecSQL(retorno_sql::MarcaRetornoProcessado, {{"RETORNO", retorno}});
}

double TF_ParametrosCobrancaDetalhe::LocalizaTituloRetorno(const QString& nossoNumero, double titulo,
                                                           const Variant& banco)
{
    return LocalizaTitulo(nossoNumero, titulo, banco, DefaultDatabase(), false);
}

// The instruction comes first here and the title second, while AtualizaDataInstrucao takes them
// the other way round. All are Variant, so the compiler will not notice a swap.
bool TF_ParametrosCobrancaDetalhe::InstrucaoTituloExiste(const Variant& instrucao, const Variant& titulo)
{
    return !SelectValue(retorno_sql::InstrucaoTituloExiste, {{"TITULO", titulo}, {"INSTRUCAO", instrucao}}).IsNull();
}

void TF_ParametrosCobrancaDetalhe::AtualizaDataInstrucao(const Variant& titulo, const Variant& instrucao)
{
    const Variant chave =
        SelectValue(retorno_sql::InstrucaoTituloExiste, {{"TITULO", titulo}, {"INSTRUCAO", instrucao}});
    // INSTRUCAO here is the key of the stored instruction found just above, not the occurrence
    // code that was passed in.
    ExecSQL(retorno_sql::AtualizaDataInstrucao, {{"DATA", DataHoraServidor()}, {"INSTRUCAO", chave}});
}

namespace {

/// The booking statement's parameters, every one empty until a step gives it a value.
class ParametrosBaixa {
public:
    // The statement gets every name on this list, set or not. A row without a receipt, for
    // instance, still sends VALOR_PAGO, as null. A parameter added to the statement has to be
    // added here before it can be assigned.
    ParametrosBaixa()
    {
        for (const char* nome : {"ID_ARQUIVO_RETORNO",
                                 "ATUALIZA_NOSSO_NUMERO",
                                 "NOSSO_NUMERO",
                                 "NOSSO_NUMERO_BCOCORRESPONDENTE",
                                 "CARTEIRA_RETORNO_BANCO",
                                 "SITUACAO",
                                 "SEQUENCIAL_TITULO_RECEBER",
                                 "SEQUENCIAL_RETORNO",
                                 "INSERE_INSTRUCAO",
                                 "INSTRUCAO_RETORNADA",
                                 "COMPLEMENTO",
                                 "OBS_INSTRUCAO",
                                 "BAIXADO",
                                 "INSERE_RECEBIMENTO",
                                 "CODIGO_HISTORICO",
                                 "VALOR_PAGO",
                                 "SEQUENCIAL_CONTA_CORRENTE",
                                 "DATA_CREDITO",
                                 "NUMERO_TITULO",
                                 "CODIGO_ESPECIE_MOVIMENTO",
                                 "CODIGO_EMPRESA",
                                 "CODIGO_TIPO_BAIXA",
                                 "DATA_OPERACAO",
                                 "LIQUIDACAO_PARCIAL",
                                 "INSERE_INSTRUCAO_ABATIMENTO",
                                 "VALOR_DESCONTO",
                                 "VALOR_BRUTO",
                                 "VALOR_ACRESCIMO",
                                 "CONTA_ACRESCIMO1",
                                 "CONTA_DESCONTO1",
                                 "INSTRUCAO_ABATIMENTO_COBRANCA"})
            valores.push_back({nome, Variant()});
    }

    // The name must be one of those listed in the constructor, since the search adds nothing. The
    // list does not grow after construction, so the returned reference stays valid while the
    // object lives.
    Variant& operator[](const QString& nome)
    {
        const auto valor = std::ranges::find_if(valores, [&](const NamedValue& v) { return v.name == nome; });
        return valor->value;
    }
    const NamedValues& Valores() const { return valores; }

private:
    NamedValues valores;
};

} // namespace

// Books one row of the return: settles the amounts, decides which parts are to be inserted, checks
// the instruction's complement and runs the booking block. It returns false only when that
// complement is refused, after telling the user; other failures leave as exceptions, which the
// caller counts.
bool TF_ParametrosCobrancaDetalhe::ProcessaLinhaRetorno(const TDataSet& linha, const TDataSet& parametros,
                                                        const QString& dataBaixa)
{
    ParametrosBaixa p;
    const Variant titulo = linha["SEQUENCIAL_TITULO_RECEBER"].Value();
    // The values are given by position and must follow the order of the fields: title, paid,
    // discount, surcharge, gross. They stand as the service sent them when the row has no title;
    // with a title, only the paid value is carried over.
    ValoresRetorno valores{linha["VALOR_TITULO"].AsCurrency(), linha["VALOR_PAGO"].AsCurrency(),
                           linha["VALOR_DESCONTO"].AsCurrency(), linha["VALOR_ACRESCIMO"].AsCurrency(),
                           linha["VALOR_BRUTO"].AsCurrency()};
    bool baixado = false;
    if (titulo.AsFloat() > 0) {
        auto t = CriaQuery(retorno_sql::qryLocalizaTitulo,
                           {{"SEQUENCIAL_TITULO_RECEBER", titulo},
                            {"SEQUENCIAL_CONTA_CORRENTE", linha["SEQUENCIAL_CONTA_CORRENTE"].Value()},
                            {"SEQUENCIAL_CONTA_ORIGINAL", linha["SEQUENCIAL_CONTA_CORRENTE"].Value()},
                            {"CARTEIRA_BANCO", linha["CARTEIRA_TITULO"].Value()}});
        // The discount needs a limit date, a movement date and a percentage above zero. The limit
        // day itself still counts: with a limit on the 10th, a movement on the 10th qualifies and
        // one on the 11th does not.
        const bool permitido = !t["DATA_DESCONTO"].IsNull() && !linha["DATA_MOVIMENTO"].IsNull() &&
                               linha["DATA_MOVIMENTO"].AsDateTime() <= t["DATA_DESCONTO"].AsDateTime() &&
                               t["DESCONTO"].AsFloat() > 0;
        // The title's own value takes the place of the one in the row, and text that is not a
        // number counts as 0.
        valores = ValoresDoRetorno(Currency(StrToFloatDef(t["VALOR"].AsString(), 0)), valores.pago, permitido,
                                   t["DESCONTO"].AsFloat(), t["QTD_RECEBIMENTO"].AsInteger());
        baixado = !t["TITULO"].IsNull() && !t["DATA_BAIXA"].IsNull();
        p["CONTA_ACRESCIMO1"] = t["CONTA_ACRESCIMO1"].Value();
        p["CONTA_DESCONTO1"] = t["CONTA_DESCONTO1"].Value();
        p["CODIGO_TIPO_BAIXA"] = t["CODIGO_TIPO_BAIXA"].Value();
        p["CODIGO_HISTORICO"] = t["CODIGO_HISTORICO"].Value();
        p["CODIGO_ESPECIE_MOVIMENTO"] = t["CODIGO_ESPECIE_MOVIMENTO"].Value();
    }

    const Variant ocorrencia = linha["CODIGO_OCORRENCIA"].Value();
    const double achado = LocalizaTituloRetorno(linha["NOSSO_NUMERO"].AsString(), 0, CodigoBanco);
    const bool conhecida = InstrucaoTituloExiste(ocorrencia, achado);
    if (conhecida)
        AtualizaDataInstrucao(titulo, ocorrencia);

    p["ID_ARQUIVO_RETORNO"] = linha["ID_ARQUIVO_RETORNO"].Value();
    p["BAIXADO"] = baixado ? 1 : 0;
    p["ATUALIZA_NOSSO_NUMERO"] = linha["ATUALIZA_NOSSO_NUMERO"].Value();
    p["NOSSO_NUMERO"] = linha["NOSSO_NUMERO"].Value();
    p["NOSSO_NUMERO_BCOCORRESPONDENTE"] = linha["NOSSO_NUMERO_CORRESPONDENTE"].Value();

    const QString tipoDesconto = parametros["TIPO_DESCONTO_COBRANCA"].AsString().toUpper();
    const int executaMovimento = linha["EXECUTA_MOV_BANCARIO"].AsInteger();
    if (RetornoRetido(tipoDesconto, parametros["TIPO_ACRESCIMO_COBRANCA"].AsString(), executaMovimento, valores,
                      linha["VENCIDO"].AsInteger())) {
        // A row held back is still sent to the booking block with its occurrence and its numbers;
        // only these four switches are turned off.
        for (const char* nome :
             {"INSERE_INSTRUCAO", "INSERE_RECEBIMENTO", "INSERE_INSTRUCAO_ABATIMENTO", "LIQUIDACAO_PARCIAL"})
            p[nome] = 0;
    } else {
        // For an instruction already on record both switches stay null, so a second one is not
        // requested.
        if (!conhecida) {
            p["INSERE_INSTRUCAO"] = linha["EXECUTA_RET_INSTRUCAO"].Value();
            p["INSERE_INSTRUCAO_ABATIMENTO"] = tipoDesconto == "I" ? 1 : 0;
        }
        p["INSERE_RECEBIMENTO"] = executaMovimento;
        // The condition as a whole picks 1 or 0. Under rule "P" a title of 100 paid with 60 has a
        // discount of 40 and gives 1, while a full payment gives 0.
        p["LIQUIDACAO_PARCIAL"] = tipoDesconto == "P" && valores.desconto > 0 ? 1 : 0;
    }

    p["INSTRUCAO_RETORNADA"] = ocorrencia;
    p["SEQUENCIAL_TITULO_RECEBER"] = titulo;
    // The return whose rows these are, whichever return is the account's newest.
    p["SEQUENCIAL_RETORNO"] = linha["SEQUENCIAL_RETORNO"].Value();
    p["OBS_INSTRUCAO"] = linha["MOTIVO_REJEICAO"].Value();
    p["COMPLEMENTO"] = linha["COMPLEMENTO"].Value();
    p["INSTRUCAO_ABATIMENTO_COBRANCA"] = parametros["INSTRUCAO_ABATIMENTO_COBRANCA"].Value();

    // Reads the switch set just above, so it has to come after that choice. Rows held back or
    // without a movement leave the amounts and dates of the receipt null.
    if (p["INSERE_RECEBIMENTO"].AsInteger() == 1) {
        p["CODIGO_EMPRESA"] = linha["CODIGO_EMPRESA"].Value();
        p["SEQUENCIAL_CONTA_CORRENTE"] = SequencialCC;
        p["NUMERO_TITULO"] = linha["NUMERO_TITULO"].Value();
        // With "C" the receipt takes the row's credit and operation dates. With any other value
        // the movement date serves as credit date and DATA_OPERACAO stays null.
        if (dataBaixa == "C") {
            p["DATA_CREDITO"] = linha["DATA_CREDITO"].Value();
            p["DATA_OPERACAO"] = linha["DATA_OPERACAO"].Value();
        } else {
            p["DATA_CREDITO"] = linha["DATA_MOVIMENTO"].Value();
        }
        p["VALOR_BRUTO"] = valores.bruto;
        p["VALOR_PAGO"] = valores.pago;
        p["VALOR_DESCONTO"] = valores.desconto;
        p["VALOR_ACRESCIMO"] = valores.acrescimo;
    }
    p["CARTEIRA_RETORNO_BANCO"] = linha["CARTEIRA_BANCO"].Value();
    p["SITUACAO"] = "O";

    // Applies only to rows that carry out an instruction. VALIDO goes in as 0 and is read back
    // from the block, so a block that leaves it alone counts as a refusal. The check stands before
    // the booking block, which a refused row never reaches.
    if (linha["EXECUTA_RET_INSTRUCAO"].AsInteger() == 1 &&
        ExecutaBloco(
            retorno_sql::Q_ValidaInstrucao,
            {{"INSTRUCAO", ocorrencia}, {"COMPLEMENTO", linha["COMPLEMENTO"].Value()}, {"VALIDO", 0}})["VALIDO"]
                .AsInteger() == 0) {
        ShowError("Erro na Formatação do Tipo do Complemento da Instrução de Código " + ocorrencia.AsString() +
                  "! Por favor, verifique o Cadastro! ");
        return false;
    }
    ExecutaBloco(retorno_sql::qryProcessaRetorno, p.Valores());
    return true;
}

// Goes from checks to question to work: a file must have been imported, the user must agree, and
// then the rows are booked one by one. The return is marked as processed only if none of them
// failed.
void TF_ParametrosCobrancaDetalhe::B_ProcessarRetornoClick()
{
    ExigeArquivoRetorno(Q_ProcessaRetorno.IsEmpty() ? Variant() : Q_ProcessaRetorno["SEQUENCIAL_RETORNO"].Value());
    const QString dataBaixa = SelectValue(retorno_sql::Q_ContaCorrente, {{"CONTA", SequencialCC}}).AsString();
    if (MessageDlg("Deseja realmente processar os títulos importados?", Msg::Confirmation, Answers::YesNo,
                   ".:: Confirmar Processamento do Retorno ::.") != Answer::Yes)
        return;
    if (Q_ProcessaRetorno.IsEmpty()) {
        Warn("Não existe nenhum título importado para processar o retorno.\r\rImporte algum \"arquivo retorno\" para "
             "poder processá-lo !",
             ".:: Advertência ::.");
        Abort();
    }
    // Kept in a variable because it is needed after the loop and the rereading, when the query no
    // longer stands on the row it was taken from.
    const Variant retorno = Q_ProcessaRetorno["SEQUENCIAL_RETORNO"].Value();
    // Read once before the loop, so all rows are judged by the same company rules.
    auto parametros = CriaQuery(retorno_sql::qryParametros, {{"EMPRESA", MainTable["CODIGO_EMPRESA"].Value()}});

    int processados = 0;
    int inconsistentes = 0;
    for (TDataSet& linha : Q_ProcessaRetorno) {
        try {
            // False ends the run at once: the user has already seen the reason, and the rows that
            // follow are not tried. An exception costs only its own row, which is counted while
            // the loop goes on.
            if (!ProcessaLinhaRetorno(linha, parametros, dataBaixa))
                return;
            ++processados;
        } catch (const std::exception&) {
            ++inconsistentes;
        }
        // Lets the window handle its pending events between rows, so it keeps repainting during a
        // long return.
        Application::ProcessMessages();
    }
    // Read again, each row shows the situation that its booking stored ("OK" once processed) beside the values the
    // service gave; the values worked out for the booking are in the movement and the receipt, not in the row.
    Q_ProcessaRetorno.Reopen();

    try {
        // One failed row is enough to leave the return unmarked: with 9 rows booked and 1 failed,
        // the user gets the count of failures and the button stays enabled for another try.
        if (inconsistentes == 0) {
            B_ProcessarRetorno.SetEnabled(false);
            MarcaRetornoProcessado(retorno);
            Inform("Processamento concluído!\rForam processadas " + QString::number(processados) + " linhas.",
                   ".:: Confirma Processamento Retorno ::.");
            // Weighed after the return has been marked, so the availability of step 4 is judged on
            // the finished state.
            B_P4.SetEnabled(PassoHomologacaoDisponivel(4));
        } else {
            Warn("Existe " + QString::number(inconsistentes) + " linha(s) com inconsistência no Retorno.\r" +
                     "Acerte essas inconsistências e tente processar novamente.",
                 ".:: Inconsistências no Processamento de Retorno ::.");
        }
    } catch (const Exception& erro) {
        // The original message comes first and the advice is added after it, so the cause stays
        // visible to the user.
        Raise(erro.Message() + "\rProblemas ao executar processo.\rVerifique os erros e tente processar novamente!");
    }
}
