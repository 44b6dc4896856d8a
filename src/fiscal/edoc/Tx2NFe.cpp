/*
 * Turns a fiscal note into lines of the form field=value, framed by opening and closing words, and
 * holds the line writers that the coupon and the manifest use too. gerarTx2NFe drives the build:
 * refusals first, then the header with its references and billing, the items, the payments and the
 * e-mail. That order is needed, because the payments step looks back at a header line and may
 * remove it. A failed check raises and ends the build, while a failure to store the finished text
 * is only logged. textoParaConversor later strips the lines that only the document server
 * understands.
 */
#include "fiscal/edoc/Tx2NFe.h"

#include "fiscal/edoc/Tx2NFe.sql.h"

#include "fiscal/edoc/ConsultasConsole.h"
#include "frame/Consultas.h"
#include "frame/U_TALVO.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Query.h"

using sql = Tx2NFe_sql;

namespace {

/// The lines that the document server reads for itself and the engines' converter does not.
const QStringList Instrucoes = {"impressora", "emaildestinatario", "emailcco",   "assunto",
                                "texto",      "anexapdf",          "ignorarmodo"};

/// "P" for production and for a console that shows no environment, "H" for homologation.
QString LetraAmbiente(const QString& ambiente)
{
    // Only the first letter counts, in capitals: " homologação" gives "H".
    const QString texto = ambiente.trimmed();
    return texto.isEmpty() ? QString("P") : texto.left(1).toUpper();
}

/// The hash of the company's CSRT for the note: the SHA-1 of its id followed by the note's key, in 40 lower-case
/// hexadecimal digits. The engine writes its own in its place when it holds the CSRT itself.
QString hashCSRT(const TDataSet& parametros)
{
    // `parametros` must come from a query that returns both the key and the CSRT id. Without a key
    // the result is an empty text, not the hash of the id alone.
    const QString chave = parametros["CHAVE_ACESSO"].AsString().trimmed();
    if (chave.isEmpty())
        return {};
    return SHA1Hex(SHA1Texto(parametros["ID_CSRT_RESP_TECNICO"].AsString() + chave)).toLower();
}

// Any non-null EXISTE counts as 1, even a stored 0; only null gives 0. The queries passed here
// must therefore return null for "no".
int Existe(const QString& consulta, int id_nota)
{
    return CriaQuery(consulta, {{"id_nota", id_nota}})["EXISTE"].IsNull() ? 0 : 1;
}

void Log(const ContextoTx2& contexto, const QString& texto)
{
    // The log is optional, and calling an empty std::function would throw.
    if (contexto.log)
        contexto.log(texto);
}

void gerarTx2CobrancaNFe(QStringList& lista, int id_nota)
{
    // The environment comes from a query on the note here, not from the console's caption as in
    // the header and the items.
    const auto ambiente = CriaQuery(sql::AmbienteNFeNota, {{"id_nota", id_nota}});
    auto fatura = CriaQuery(sql::Q_TagsNFeFatura,
                            {{"id_nota", id_nota}, {"ambiente", ambiente["IDENTIFICACAO_AMBIENTE_NFE"].AsInteger()}});
    // No invoice, no billing: the instalments are not even read. Otherwise the invoice takes the
    // first COBRANCA group and each instalment one more, so an invoice with two instalments gives
    // three groups.
    if (fatura.IsEmpty())
        return;
    lista << "INCLUIRCOBRANCA";
    adicionarCamposTx2(lista, fatura);
    lista << "SALVARCOBRANCA";
    for (TDataSet& duplicata : CriaQuery(sql::Q_TagsNFeDuplicatas, {{"id_nota", id_nota}})) {
        lista << "INCLUIRCOBRANCA";
        adicionarCamposTx2(lista, duplicata);
        lista << "SALVARCOBRANCA";
    }
}

/// Where an export leaves the country, straight into the note.
void gerarTx2ExportacaoNFe(QStringList& lista, int id_nota)
{
    const auto exportacao = CriaQuery(sql::Q_TagsNFeExportacao, {{"id_nota", id_nota}});
    if (!exportacao.IsEmpty())
        adicionarCamposTx2(lista, exportacao);
}

/// The observation for the taxpayer, straight into the note.
void gerarTx2ObservacaoContribuinte(QStringList& lista, int id_nota)
{
    const auto observacao = CriaQuery(sql::Q_ObsCont, {{"id_nota", id_nota}});
    if (!observacao.IsEmpty())
        adicionarCamposTx2(lista, observacao);
}

void gerarTx2AutorizacaoXml(QStringList& lista, int id_nota)
{
    auto autorizados = CriaQuery(sql::Q_TagsNFeAutorizaXML, {{"id_nota", id_nota}});
    adicionarGruposTx2(lista, "AUTXML", autorizados);
}

/// The indirect exports of an item, each under the item's drawback number; a drawback number alone makes a group
/// of its own.
void gerarTx2ExportacaoItem(QStringList& lista, const Variant& id_item)
{
    // Read once, ahead of the loop, because the same number is repeated in the group of each
    // export of the item.
    const QString drawback =
        CriaQuery(sql::DrawbackItem, {{"id_item_nota", id_item}})["NUMERO_DRAWNBACK"].AsString().trimmed();
    auto exportacoes = CriaQuery(sql::Q_DetExportIndireta, {{"id_item_nota", id_item}});
    // Two exports under one drawback number give two detExport groups, each with its own nDraw_I51
    // line and its own ExportInd group inside. The number must come before ExportInd opens, since
    // it belongs to the outer group.
    for (TDataSet& exportacao : exportacoes) {
        lista << "INCLUIRPARTE=detExport";
        if (!drawback.isEmpty())
            lista << "nDraw_I51=" + drawback;
        lista << "INCLUIRPARTE=ExportInd";
        adicionarCamposTx2(lista, exportacao);
        lista << "SALVARPARTE=ExportInd"
              << "SALVARPARTE=detExport";
    }
    // With neither an export nor a number the item gets no detExport group at all.
    if (exportacoes.IsEmpty() && !drawback.isEmpty())
        lista << "INCLUIRPARTE=detExport"
              << "nDraw_I51=" + drawback << "SALVARPARTE=detExport";
}

/// One "ADI" group for each addition of the import declaration.
void gerarTx2AdicoesDI(QStringList& lista, const Variant& id_declaracao)
{
    auto adicoes = CriaQuery(sql::Q_TagsNFeItemDIAdicoes, {{"id_item_nota_di", id_declaracao}});
    adicionarGruposTx2(lista, "ADI", adicoes);
}

/// The item's import declaration, with its additions inside it.
void gerarTx2DeclaracaoImportacao(QStringList& lista, const Variant& id_item, const NamedValues& vigencia)
{
    // A copy, so that the item's id is not left in the shared list: the same `vigencia` serves the
    // other queries and the next items.
    NamedValues valores = vigencia;
    valores.push_back({"id_item_nota", id_item});
    const auto declaracao = CriaQuery(sql::Q_TagsNFeItemDI, valores);
    if (declaracao.IsEmpty())
        return;
    lista << "INCLUIRPARTE=DI";
    adicionarCamposTx2(lista, declaracao);
    // The additions are written before DI closes, which is what ties them to this declaration.
    gerarTx2AdicoesDI(lista, declaracao["ID_ITEM_NOTA_SAIDA_DI"]);
    lista << "SALVARPARTE=DI";
}

void gerarTx2CreditoPresumido(QStringList& lista, const Variant& id_item, const NamedValues& vigencia)
{
    NamedValues valores = vigencia;
    // The query needs the parameters of the technical notes' dates besides the item, hence the
    // extended copy of `vigencia`.
    valores.push_back({"id_item_nota", id_item});
    auto credito = CriaQuery(sql::Q_TagsNFeItemCredPresumido, valores);
    adicionarGruposTx2(lista, "I05G", credito);
}

void gerarTx2OrigemCombustivel(QStringList& lista, const Variant& id_item)
{
    auto origens = CriaQuery(sql::Q_TagsNFeItemIndicadorOrigemCombustivel, {{"id_item_nota", id_item}});
    adicionarGruposTx2(lista, "LA18", origens);
}

void gerarTx2ItensNFe(QStringList& lista, int id_nota, int empresa, const ContextoTx2& contexto)
{
    // What the technical notes' dates are read with.
    const NamedValues vigencia = {{"MODELO_DOC", modeloDocumentoNota(id_nota)},
                                  {"AMBIENTE", LetraAmbiente(contexto.ambiente)},
                                  {"EMPRESA", empresa}};
    // The note's id goes only into this copy; the queries made per item get `vigencia` without it.
    NamedValues valores = vigencia;
    valores.push_back({"id_nota_fiscal", id_nota});
    auto itens = CriaQuery(sql::Q_TagsNFeItem, valores);
    // CHAVE links the item to its details: it is handed to each detail query as the item's id. The
    // detail groups must stay between INCLUIRITEM and SALVARITEM, or they would fall outside the
    // item.
    for (TDataSet& item : itens) {
        lista << "INCLUIRITEM";
        adicionarCamposTx2(lista, item);
        gerarTx2DeclaracaoImportacao(lista, item["CHAVE"], vigencia);
        gerarTx2CreditoPresumido(lista, item["CHAVE"], vigencia);
        // An item's export fields are its indirect exports' and its drawback's, which its detExport groups carry:
        // written once more straight into the item, the layout would have them twice.
        gerarTx2ExportacaoItem(lista, item["CHAVE"]);
        gerarTx2OrigemCombustivel(lista, item["CHAVE"]);
        lista << "SALVARITEM";
    }
}

/// The header's intermediary line, or -1.
qsizetype LinhaIntermediador(const QStringList& lista)
{
    // Compares only the name before the equals sign, ignoring case, and stops at the first match.
    // The position is returned, not the value, because the caller may have to delete the line.
    for (qsizetype i = 0; i < lista.size(); ++i)
        if (lista[i].section('=', 0, 0).compare("indIntermed_B25c", Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

/// The payment codes 16 to 19 are refused before the technical note that brings them applies; the note goes back to
/// typing and the send stops.
void validarMeioPagamento(const TDataSet& pagamentos, int id_nota, TDateTime inicio, const ContextoTx2& contexto)
{
    const int tipo = static_cast<int>(pagamentos["TPAG_YA02"].AsInteger());
    // Both ends of the range are included, and the server's clock decides: code 17 one second
    // before `inicio` is refused, at `inicio` it passes, and 15 or 20 pass at any time.
    if (tipo < 16 || tipo > 19 || DataHoraServidor() >= inicio)
        return;
    // The status change must come first, because Raise does not return.
    TQuery(sql::VoltaDigitacao).ExecSQL({{"id_nota", id_nota}});
    Raise("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia " +
          FormatDateTime("dd/mm/yyyy hh:nn:ss", inicio) + " para o ambiente de " + contexto.ambiente + ".");
}

void gerarTx2PagamentoNFe(QStringList& lista, int id_nota, int empresa, const ContextoTx2& contexto)
{
    // The position holds only while no line is inserted or removed ahead of it. Appending is
    // harmless, so the header must be complete before this step.
    const qsizetype linha = LinhaIntermediador(lista);
    bool intermediador = linha >= 0 && lista[linha].section('=', 1).trimmed() == "1";
    // Works on a copy, so that the server's environment can fill a blank caption without changing
    // the caller's context. The copy also feeds the refusal message, which then names the
    // environment that was really used.
    ContextoTx2 pagamento = contexto;
    if (pagamento.ambiente.trimmed().isEmpty() && pagamento.ambienteServidor)
        pagamento.ambiente = pagamento.ambienteServidor();
    const QString letra = LetraAmbiente(pagamento.ambiente);
    const QString modelo = modeloDocumentoNota(id_nota);
    const TDateTime inicio = dataVigenciaNotaTecnica("2020.006", modelo, letra, 1.00, empresa);
    const QString cnpj = CNPJIntermediadorNotaFiscal(id_nota);
    // Both lambdas capture by reference and read `intermediador` when they are called, not here.
    // After the flag is reset below, the YB query is therefore told "0".
    const auto parametros = [&] {
        return std::vector<NamedValue>{{"id_nota_fiscal", id_nota}, {"ENVIOU_B25C", intermediador ? "1" : "0"},
                                       {"CNPJ_INTERMED", cnpj},     {"EMPRESA", empresa},
                                       {"MODELO_DOC", modelo},      {"AMBIENTE", letra}};
    };
    const auto intermediadores = [&] {
        return CriaQuery(sql::Q_Parte_YB, {{"id_nota_fiscal", id_nota},
                                           {"ENVIOU_B25C", intermediador ? "1" : "0"},
                                           {"CNPJ_INTERMED", cnpj},
                                           {"PERFIL", PerfilCategoriaNotaFiscal(id_nota)}});
    };

    // Card payments take precedence: when this query has rows, they are the only payments written
    // and the general query is never run.
    auto cartao = CriaQuery(sql::Q_TagsNFePagamentoCartao, parametros());
    if (!cartao.IsEmpty()) {
        // Checked before the first YA line is added.
        validarMeioPagamento(cartao, id_nota, inicio, pagamento);
        auto yb = intermediadores();
        adicionarGruposTx2(lista, "YA", cartao);
        // YB asks for three things at once: the header's indicator at 1, a note of kind 1 and a
        // technical note already in force. The header line itself is left as it stands on this
        // path.
        if (intermediador && tipoDocumentoNota(id_nota) == 1 && DataHoraServidor() >= inicio)
            adicionarGruposTx2(lista, "YB", yb);
        return;
    }

    // Without a card the indicator stands only once the technical note applies.
    const bool vigente = inicio > EncodeDate(2021, 1, 1) && DataHoraServidor() >= inicio;
    // A start date up to 01/01/2021 counts as not applying. The flag must fall with the line:
    // otherwise a YB group could follow a header that no longer announces an intermediary.
    if (!vigente && linha >= 0) {
        lista.removeAt(linha);
        intermediador = false;
    }
    auto pagamentos =
        CriaQuery(sql::Q_ParteNFe,
                  {{"id_nota_fiscal", id_nota}, {"EMPRESA", empresa}, {"MODELO_DOC", modelo}, {"AMBIENTE", letra}});
    // The check reads a field of the row, so an empty result skips it; the loop below then writes
    // no YA group either.
    if (!pagamentos.IsEmpty())
        validarMeioPagamento(pagamentos, id_nota, inicio, pagamento);
    auto yb = intermediadores();
    adicionarGruposTx2(lista, "YA", pagamentos);
    if (intermediador && tipoDocumentoNota(id_nota) == 1)
        adicionarGruposTx2(lista, "YB", yb);
}

} // namespace

// The queries run in the order listed and each row becomes one Nref group. Another source of
// references needs only its query in the list, provided that it takes `id_nota` and names its
// columns after the layout's fields.
void gerarTx2ReferenciasNFe(QStringList& lista, int id_nota)
{
    for (const auto& consulta :
         {sql::Q_TagsNFeRefComplementoEntrada, sql::Q_nfRef_Exportacao_indireta, sql::Q_TagsNFeRefDevolucao,
          sql::Q_TagsNFeRefEntradaDocumentos, sql::Q_TagsNFeRefSaidaDocumentos, sql::Q_TagsNFeRefECF,
          sql::Q_TagsNFeRefCupom, sql::Q_TagsNFeRefNotasProdutor, sql::Q_TagsNFeRefDevolucaoExportIndireta}) {
        auto referencias = CriaQuery(consulta, {{"id_nota", id_nota}});
        adicionarGruposTx2(lista, "Nref", referencias);
    }
}

// Writes the current row and leaves out its last column, so a tag query must end with a column
// that is not meant for the text, and a query with a single column writes nothing. Null fields are
// skipped, but an empty text still gives "NAME=". For example, A=1, B=null, C=3 and a last column
// K=9 give "A=1" and "C=3".
void adicionarCamposTx2(QStringList& lista, const TDataSet& consulta)
{
    const auto& campos = consulta.Fields();
    if (campos.size() < 2)
        return;
    for (std::size_t i = 0; i + 1 < campos.size(); ++i) {
        if (campos[i]->IsNull())
            continue;
        // One line of the text is one field, so a line break inside a value would start a false
        // field.
        lista << campos[i]->FieldName() + "=" + TextoEmUmaLinha(campos[i]->AsString()).trimmed();
    }
}

// An empty query writes nothing, which is why callers need no test of their own. Two rows under
// "AUTXML" give two complete groups, opening and closing words included.
void adicionarGruposTx2(QStringList& lista, const QString& parte, TDataSet& consulta)
{
    for (TDataSet& linha : consulta) {
        lista << "INCLUIRPARTE=" + parte;
        adicionarCamposTx2(lista, linha);
        lista << "SALVARPARTE=" + parte;
    }
}

// The three leading texts are easily swapped without the compiler noticing: code, model, then the
// environment's letter.
TDateTime dataVigenciaNotaTecnica(const QString& codigo, const QString& modelo, const QString& ambiente, double versao,
                                  int empresa)
{
    return SelectValue(sql::DataVigenciaNotaTecnica, {{"CODTECNICO", codigo},
                                                      {"EMPRESA", empresa},
                                                      {"MODELO_DOCUMENTO", modelo},
                                                      {"VERSAO", versao},
                                                      {"AMBIENTE", ambiente}})
        .AsDateTime();
}

// Kind 0 is an entry note, which notaEntradaRecusada turns away; the intermediary's group is
// written only for kind 1.
int tipoDocumentoNota(int id_nota)
{
    return static_cast<int>(SelectValue(sql::TipoDocumentoNota, {{"id_nota", id_nota}}).AsInteger());
}

QString modeloDocumentoNota(int id_nota)
{
    return CriaQuery(sql::ModeloDocumentoNota, {{"id_nota", id_nota}})["MODELO"].AsString();
}

// Runs on the connection it is given, because the coupon may live in the point of sale's own
// database.
QString modeloDocumentoCupom(double id_cupom, TDatabase& banco)
{
    return SelectValue(sql::ModeloDocumentoCupom, {{"P_ID_CUPOM", id_cupom}}, banco).AsString();
}

void validarCategoriaNotaEntrada(int tipo, int id_nota, const ContextoTx2& contexto)
{
    if (tipo != 0)
        return;
    Log(contexto, "Validando Categoria da Nota de Entrada");
    // The query looks for the faulty case: a returned row means refusal and supplies the category
    // for the message, while no row means that the note passes.
    const auto categoria = CriaQuery(sql::CategoriaNotaEntrada, {{"id_nota", id_nota}});
    if (!categoria.IsEmpty())
        Raise("Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de Estorno(Saída) "
              "na Categoria da Nota!\rCategoria de Entrada: " +
              categoria["NUMERO_CATEGORIA"].AsString() + "-" + categoria["DESCRICAO"].AsString());
    Log(contexto, "Categoria da Nota de Entrada Validada!!");
}

void validarSeriePessoaFisica(int serie, bool pessoaFisica)
{
    // 920 and 969 are themselves allowed; 919 and 970 are refused. For a company that is not a
    // natural person the range is not checked at all.
    if (pessoaFisica && (serie < 920 || serie > 969))
        Raise("Atenção! Série " + QString::number(serie) +
              " não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série entre 920 e 969");
}

// Overwrites its three output arguments. Both address lists come back joined by commas, and
// montarEmailTx2 relies on that to put in its own separator.
void carregarEmailsNota(int id_nota, QString& destinatarios, QString& numero, QString& transportadora)
{
    QStringList dest, transp;
    numero = CriaQuery(sql::NumeroNFe, {{"id_nota", id_nota}})["NUMERO_DOCUMENTO"].AsString();
    // Only type "D" goes to the recipients; any other type lands in the carrier's list.
    for (TDataSet& email : CriaQuery(sql::EmailsNFe, {{"id_nota", id_nota}}))
        (email["TIPO"].AsString() == "D" ? dest : transp) << email["EMAIL"].AsString().trimmed();
    destinatarios = dest.join(',');
    transportadora = transp.join(',');
}

void montarEmailTx2(TNFe& nota, QChar separador, const QString& assunto, const QString& texto, bool anexaPdf)
{
    QString destinatarios, numero, transportadora;
    carregarEmailsNota(nota.id_nota, destinatarios, numero, transportadora);
    destinatarios.replace(',', separador);
    transportadora.replace(',', separador);
    const bool temDestinatarios = !destinatarios.trimmed().isEmpty();
    const bool temTransportadora = !transportadora.trimmed().isEmpty();
    // With no address on either side the text gets no e-mail lines, not even the subject.
    if (!temDestinatarios && !temTransportadora)
        return;
    // The carrier is copied through EmailCCo only when there is a recipient as well; alone, it
    // takes the EmailDestinatario line itself.
    if (temDestinatarios && temTransportadora)
        nota.NFe << "EmailDestinatario=" + destinatarios << "EmailCCo=" + transportadora;
    else
        nota.NFe << "EmailDestinatario=" + (temDestinatarios ? destinatarios : transportadora);
    // `assunto` and `texto` are whole lines and must bring their own "Assunto=" and "Texto=". The
    // note's number is joined directly to the subject, so any space between them has to be in
    // `assunto`.
    nota.NFe << assunto + numero << texto;
    if (anexaPdf)
        nota.NFe << "AnexaPDF=1";
}

void gerarTx2EmailNFe(TNFe& nota)
{
    montarEmailTx2(nota, ',',
                   "Assunto=NOTA FISCAL ELETRÔNICA : ", "Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ",
                   true);
}

// Returns the refusal as text and an empty string for acceptance; raising it is left to the
// caller. An unset version is accepted like "4.00", while "3.10" is refused.
QString leiauteNFeRecusado(int id_nota)
{
    const QString versao = CriaQuery(sql::ParametrosTx2, {{"id_nota", id_nota}})["VERSAO_XML"].AsString();
    if (versao.isEmpty() || versao.startsWith('4'))
        return {};
    return "Atenção! A empresa está configurada para emitir a NF-e no leiaute " + versao +
           ", que a SEFAZ não aceita mais. Somente o leiaute 4.00 é emitido: altere a versão do XML da NF-e para 4.00 "
           "nos parâmetros da empresa.";
}

QString notaEntradaRecusada(int id_nota)
{
    if (tipoDocumentoNota(id_nota) != 0)
        return {};
    return "Atenção! A NF-e de nota de entrada não é emitida por este sistema.";
}

void gerarTx2NFe(TNFe& nota, const ContextoTx2& contexto)
{
    // Cleared before the checks, so a refused note does not keep the lines of an earlier build.
    nota.NFe.clear();
    if (const QString recusa = leiauteNFeRecusado(nota.id_nota); !recusa.isEmpty())
        Raise(recusa);
    if (const QString recusa = notaEntradaRecusada(nota.id_nota); !recusa.isEmpty())
        Raise(recusa);
    nota.NFe << "INCLUIR";
    const auto parametros = CriaQuery(sql::ParametrosTx2, {{"id_nota", nota.id_nota}});
    const int empresa = parametros["CODIGO_EMPRESA"].AsInteger();
    {
        // The inner block ends the life of the header's query before the items are read.
        auto cabecalho =
            CriaQuery(sql::Q_TagsNFe, {{"id_nota", nota.id_nota},
                                       {"AMBIENTE", LetraAmbiente(contexto.ambiente)},
                                       {"existeCST900", Existe(sql::Q_existeCST900, nota.id_nota)},
                                       {"existeCST51", Existe(sql::Q_ExisteCST51, nota.id_nota)},
                                       {"existeCSTMonofasica", Existe(sql::Q_ExisteCSTMonofasica, nota.id_nota)},
                                       {"NAO_ENVIA_TRANSP", parametros["NAO_ENVIA_TRANSP"].AsInteger()},
                                       {"impressora_edoc", contexto.impressora},
                                       {"hashCSRT", hashCSRT(parametros)}});
        // The identifier has three characters ahead of the key, so the 44 characters are taken
        // from position 3.
        nota.chave_acesso = cabecalho["ID_A03"].AsString().mid(3, 44);
        if (IsBlank(nota.chave_acesso))
            Raise("Atenção! A Chave de acesso não foi gerada corretamente!");
        for (TDataSet& linha : cabecalho) {
            // Both checks come before the row's fields are written and raise when they fail, which
            // abandons the build.
            validarCategoriaNotaEntrada(linha["TPNF_B11"].AsInteger(), nota.id_nota, contexto);
            validarSeriePessoaFisica(linha["SERIE_B07"].AsInteger(), parametros["TIPO_PESSOA"].AsString() == "F");
            adicionarCamposTx2(nota.NFe, linha);
            // These parts belong to the note itself, so they follow its header fields and precede
            // the first item.
            gerarTx2ReferenciasNFe(nota.NFe, nota.id_nota);
            gerarTx2CobrancaNFe(nota.NFe, nota.id_nota);
            gerarTx2ExportacaoNFe(nota.NFe, nota.id_nota);
            gerarTx2ObservacaoContribuinte(nota.NFe, nota.id_nota);
            gerarTx2AutorizacaoXml(nota.NFe, nota.id_nota);
        }
    }
    gerarTx2ItensNFe(nota.NFe, nota.id_nota, empresa, contexto);
    // Must follow the header, whose intermediary line it reads and may delete, and must come
    // before SALVAR closes the note.
    gerarTx2PagamentoNFe(nota.NFe, nota.id_nota, empresa, contexto);
    gerarTx2EmailNFe(nota);
    nota.NFe << "SALVAR";
    // The stored copy is for the record only: the note is sent from the lines, whether or not it was written.
    try {
        gravarTx2NFe(nota);
    } catch (const std::exception& erro) {
        Log(contexto, QString::fromUtf8(erro.what()));
    }
}

// Lets a failure through, unlike the coupon's GravarTX2Cupom, so a caller that must carry on has
// to catch it, as gerarTx2NFe does.
void gravarTx2NFe(const TNFe& nota)
{
    TQuery(sql::GravarTx2).ExecSQL({{"TX2", nota.NFe.Text()}, {"id_nota", nota.id_nota}});
}

QString textoParaConversor(const QStringList& linhas)
{
    QStringList campos;
    for (const QString& linha : linhas)
        if (!Instrucoes.contains(linha.section('=', 0, 0).trimmed().toLower()))
            campos << linha;
    return TStringList(campos).Text();
}
