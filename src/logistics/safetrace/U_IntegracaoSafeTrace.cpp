/*
 * Sends the boxes of a load list's orders, with the origin of their meat, to the Safe Trace web
 * service through a library loaded at run time. EnviaRomaneioSafeTrace drives it order by order:
 * it builds the message from the database, stores it as XML, reads the stored XML back and hands
 * that to the library. The stored rows are thus the link between building and sending, and an
 * order that already has one can be sent without being built again. The first failure ends the
 * run: the load list is marked "P", a notification is written and the error goes on to the caller.
 */
#include "logistics/safetrace/U_IntegracaoSafeTrace.h"

#include "frame/Frame.h"
#include "frame/U_DataModule_Library.h"
#include "logistics/safetrace/U_IntegracaoSafeTrace.sql.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QRegularExpression>

using sql = U_IntegracaoSafeTrace_sql;

namespace safetrace {
namespace {

// The messages raised here contain accented letters, so what() is read as UTF-8 and not in the
// machine's code page.
QString Texto(const std::exception& erro)
{
    return QString::fromUtf8(erro.what());
}

/// A whole number, or the error that the build reports.
qint64 Inteiro(const QString& texto, const QString& campo)
{
    // Blanks around the number are accepted and leading zeros vanish, " 007 " giving 7. An empty
    // text fails as "12.5" does, so a null column stops the build. The 64 bits are needed for a
    // CNPJ, whose 14 digits do not fit in 32.
    bool ok = false;
    const qint64 valor = texto.trimmed().toLongLong(&ok);
    if (!ok)
        Raise("'" + texto + "' não é um valor inteiro válido para " + campo + ".");
    return valor;
}

// A null weight becomes an empty text, so that it stays distinct from a weight of 0.
QString Peso(const TField& campo)
{
    return campo.IsNull() ? QString() : PesoSafeTrace(campo.AsFloat());
}

/// The link name as the other plant's tables are written with it; a name that is not one is refused.
QString NomeLink(const QString& link)
{
    // The name becomes part of the query's text, as a link cannot be a bound parameter. The
    // pattern asks for a letter and then letters, digits or underscores: "PLANTA_2" passes, while
    // "2PLANTA", "A.B" and an empty name raise an error.
    static const QRegularExpression nome("^[A-Za-z][A-Za-z0-9_]*$");
    if (!nome.match(link).hasMatch())
        Raise("Nome de database link inválido: " + link);
    return link;
}

// Puts one query together from up to three parts with the same columns and turns each row into an
// entrada. tipoProteina is an output: each row overwrites it, so the last row in the query's order
// decides, and without rows it keeps the caller's value.
std::vector<entrada> Entradas(double chavePedido, const QStringList& tabelas, QString& tipoProteina)
{
    std::vector<Variant> chaves;
    for (const QString& tabela : tabelas)
        chaves.push_back(tabela.toLongLong());
    ClausulaIn lista{3, chaves};
    const auto parte = [](const QString& tabelas, const QString& link) {
        QString texto = QString(sql::ColunasEntrada) + "\n" + tabelas + "\n" + QString(sql::JuncaoAbate);
        return texto.replace("/*@*/", link);
    };
    QStringList partes{parte(sql::ParteAbate, "")};
    // The order names the plant it comes from. Without a link just the local parts are read; with
    // one, the slaughter part is read a second time, over the link.
    const QString link = SelectValue(sql::LinkOrigem, {{"SEQUENCIAL_PEDIDO", chavePedido}}).AsString();
    if (!link.isEmpty())
        partes << parte(sql::ParteAbate, "@" + NomeLink(link));
    partes << parte(sql::ParteCorte, "");
    // UNION ALL keeps rows that several parts return, and the DISTINCT around the whole removes
    // them, so an animal found both here and over the link appears once if its columns agree. The
    // count is taken outside the DISTINCT and therefore covers the rows that remain.
    const QString consulta = "SELECT Y.*, COUNT(*) OVER () QTDE_REG FROM (SELECT DISTINCT X.* FROM (" +
                             partes.join(" UNION ALL ") +
                             ") X) Y ORDER BY Y.NUMERO_PEDIDO, Y.DATA_ABATE, Y.LOTE_ABATE, Y.SEQUENCIAL_ABATE, "
                             "Y.ID_BANDA";
    std::vector<entrada> entradas;
    for (TDataSet& r : CriaQuery(consulta)) {
        entrada e;
        e.numeroPedido = r["NUMERO_PEDIDO"].AsString();
        e.dataAbate = r["DATA_ABATE"].AsString();
        e.loteAbate = r["LOTE_ABATE"].AsString();
        e.sequencialAbateLote = r["SEQUENCIAL_ABATE"].AsString();
        e.sexo = r["SEXO"].AsString();
        e.idBanda = r["ID_BANDA"].AsString();
        e.qtdeDentes = int(r["QTDE_DENTES"].AsInteger());
        e.acabamento = r["ACABAMENTO"].AsString();
        e.pesoCarcacaQuente = Peso(r["PESO_CARCACA"]);
        e.dataDesossa = r["DATA_DESOSSA"].AsString();
        e.loteDesossa = r["LOTE_DESOSSA"].AsString();
        e.nomeQuarto = r["NOME_QUARTO"].AsString();
        e.sifFrigorifico = r["SIF"].AsString();
        e.razaosocialFrigorifico = r["RAZAO_SOCIAL"].AsString();
        // Inteiro raises on an empty value, so one row without the plant's or, further down, the
        // property's CNPJ stops the whole message.
        e.cnpjFrigorifico = Inteiro(r["CNPJ_FRIGORIFICO"].AsString(), "cnpjFrigorifico");
        e.ufFrigorifico = r["UF"].AsString();
        e.municipioFrigorifico = r["CIDADE"].AsString();
        e.nomePropriedade = r["NOME_PROPRIEDADE"].AsString();
        e.razaoSocialPropriedade = r["RAZAO_PROPRIEDADE"].AsString();
        e.cnpjPropriedade = Inteiro(r["CNPJ_PROPRIEDADE"].AsString(), "cnpjPropriedade");
        e.ufPropriedade = r["UF_PROPRIEDADE"].AsString();
        e.nirfPropriedade = r["NIRF"].AsString();
        e.municipioPropriedade = r["MUNICIPIO_PROPRIEDADE"].AsString();
        e.latitudePropriedade = r["LATITUDE"].AsString();
        e.longitudePropriedade = r["LONGITUDE"].AsString();
        e.CAR = r["CAR"].AsString();
        e.codPropriedade = r["ID_PROPRIEDADE_RURAL"].AsString();
        e.nfPropriedade = r["NF_PROPRIEDADE"].AsString();
        e.GTA = r["GTA"].AsString();
        e.sifDesossa = r["SIF_DESOSSA"].AsString();
        tipoProteina = r["TIPO_PROTEINA"].AsString();
        entradas.push_back(e);
    }
    return entradas;
}

// Stores the message twice over: whole, under the load list, and then each order's part under the
// order's number, which is what the sending looks up. An existing row is updated, so building a
// message again does not add a second one.
void GravaXMLSafeTrace(const romaneio& mensagem, double numeroRomaneio)
{
    QString xml;
    try {
        // Serialised in a try of its own, before anything is written, so that the error text tells
        // bad data from a failed write. A failure here leaves the tables untouched.
        xml = SerializaSafeTrace(mensagem);
    } catch (const std::exception& erro) {
        Raise("Erro na gravação do XML de Integração Safe Trace - Serialização dos dados - " + Texto(erro));
    }
    try {
        // Date and user are read once, so the load list's row and its orders' rows carry the same
        // values.
        const NamedValues comuns{{"DATA", DataHoraServidor().DateOnly()}, {"USUARIO", UsuarioBanco()}};
        NamedValues carga = comuns;
        carga.push_back({"XML_REMESSA", xml});
        carga.push_back({"SEQUENCIAL_ROMANEIO", numeroRomaneio});
        if (Existe(sql::ExisteSafeTrace, {{"SEQUENCIAL_ROMANEIO", numeroRomaneio}}))
            ExecSQL(sql::AtualizaSafeTrace, carga);
        else {
            // The key is drawn from the sequence just for a new row; an update keeps the old key
            // and uses up no number.
            carga.push_back({"ID_SAFETRACE", ProximoSequencial("TALVO_VEN.SQ_SAFETRACE")});
            ExecSQL(sql::InsereSafeTrace, carga);
        }
        for (const pedido& p : mensagem.pedidos) {
            NamedValues linha = comuns;
            linha.push_back({"XML_REMESSA", SerializaSafeTrace(p)});
            linha.push_back({"SEQUENCIAL_PEDIDO", p.numeroPedido});
            if (Existe(sql::ExistePedido, {{"SEQUENCIAL_PEDIDO", p.numeroPedido}}))
                ExecSQL(sql::AtualizaPedido, linha);
            else {
                linha.push_back({"ID_SAFETRACE_PEDIDO", ProximoSequencial("TALVO_VEN.SQ_SAFETRACE_PEDIDO")});
                ExecSQL(sql::InserePedido, linha);
            }
        }
    } catch (const std::exception& erro) {
        Raise("Erro na gravação do XML de Integração Safe Trace " + Texto(erro));
    }
}

// Sends what is stored, not what was just built, over the connection that AbreSegundaConexao
// opens. The answers to several messages are joined with ", "; with no stored message the result
// is an empty text.
QString TransmitePedidoSafeTrace(const QString& url, const QString& usuario, const QString& senha,
                                 const Variant& pedido, double numeroRomaneio)
{
    // The driver reads a large object whole, so this connection needs no block-size parameters for the stored XML.
    TDatabase conexao;
    AbreSegundaConexao(conexao);
    QStringList respostas;
    for (TDataSet& m :
         CriaQuery(sql::MensagensPedido, {{"NUMERO_PEDIDO", pedido}, {"SEQUENCIAL_ROMANEIO", numeroRomaneio}}, conexao))
        respostas << ChamaDLLSafeTrace(url, m["XML_REMESSA"].AsString(), usuario, senha);
    conexao.Close();
    return respostas.join(", ");
}

// Takes the server's full date and time, whereas GravaXMLSafeTrace keeps the day alone.
void GravaSituacaoEnvioSafeTrace(double numeroRomaneio)
{
    ExecSQL(sql::GravaSituacaoEnvio,
            {{"DATA", DataHoraServidor()}, {"USUARIO", UsuarioBanco()}, {"SEQUENCIAL_ROMANEIO", numeroRomaneio}});
}

void GravaSituacaoSafeTrace(double numeroRomaneio, const QString& situacao)
{
    ExecSQL(sql::GravaSituacao, {{"SITUACAO", situacao}, {"SEQUENCIAL_ROMANEIO", numeroRomaneio}});
}

// Runs while another error is being handled, so its own failure is shown in a dialog and not
// raised: the caller must still get to raise the first error.
void GeraNotificacaoSafeTrace(const QString& destinatario, const QString& resposta, double empresa,
                              const Variant& modelo, double numeroRomaneio)
{
    try {
        auto texto = CriaQuery(sql::Modelo, {{"ID_AUTO_TEXTO", modelo}});
        const Variant chave = SelectValue(sql::ExisteSafeTrace, {{"SEQUENCIAL_ROMANEIO", numeroRomaneio}});
        QString mensagem = texto.IsEmpty() ? QString() : texto["MENSAGEM"].AsString();
        // Without a template, or with one whose text is empty, a fixed text steps in that contains
        // the same placeholder, so the replacement below works for both.
        if (mensagem.isEmpty())
            mensagem = "Falha ao enviar o XML de Integração Safe Trace para o romanenio <SEQUENCIAL_ROMANEIO>.";
        mensagem += resposta;
        // Comes after the answer is appended, so a placeholder in that is replaced too. The cast
        // to a whole number matters: a double such as 1234567 would be written as "1.23457e+06".
        mensagem.replace("<SEQUENCIAL_ROMANEIO>", QString::number(qint64(numeroRomaneio)), Qt::CaseInsensitive);
        QString assunto = texto.IsEmpty() ? QString() : texto["ASSUNTO"].AsString();
        if (assunto.isEmpty())
            assunto = "Falha envio/estrutura Integração Safe Trace";
        ExecSQL(sql::InsereNotificacao,
                {{"id_notificacao", ProximoSequencial("TALVO.SQ_NOTIFICACAO")},
                 {"id_processo_notificacao", texto.IsEmpty() ? Variant(0) : texto["ID_PROCESSO_NOTIFICACAO"].Value()},
                 {"data_criacao", DataHoraServidor().DateOnly()},
                 {"usuario_criacao", UsuarioBanco().trimmed()},
                 {"remetente", texto.IsEmpty() ? Variant() : texto["REMETENTE_DEFAULT"].Value()},
                 {"destinatario", destinatario},
                 {"assunto", assunto},
                 {"mensagem", mensagem},
                 {"chave", chave},
                 {"codigo_empresa", empresa}});
    } catch (const std::exception& erro) {
        MessageDlg("Erro ao gerar Notificação. Erro: " + Texto(erro), Msg::Error);
    }
}

} // namespace

// chavePedido must be the key of one order, since boxes and entries are read by it and not by the
// order of the current row. Any error, also a number refused by Inteiro, comes out with one common
// prefix, and no partial message is returned.
romaneio GeraRomaneioSafeTrace(double chavePedido, double numeroRomaneio)
{
    try {
        // Asked once for the whole message: when there are slaughter records, the box's own row
        // supplies slaughter date and SIF; otherwise each box needs a further query by its entry
        // lot.
        const bool comAbate = SelectValue(sql::RegistrosAbate).AsInteger() > 0;
        romaneio mensagem;
        for (TDataSet& r : CriaQuery(sql::Q_PedidosSafeTrace,
                                     {{"SEQUENCIAL_ROMANEIO", numeroRomaneio}, {"SEQUENCIAL_PEDIDO", chavePedido}})) {
            pedido p;
            p.numeroPedido = r["NUMERO_PEDIDO"].AsString();
            p.sifFrigorifico = r["SIF"].AsString();
            p.emailRetorno = r["DESTINATARIO_SAFE_TRACE"].AsString();
            p.siglaWebService = "SAFETRACE";
            QStringList tabelas;
            for (TDataSet& c : CriaQuery(sql::Q_CaixasSafeTrace, {{"SEQUENCIAL_PEDIDO", chavePedido}})) {
                caixa cx;
                cx.numeroPedido = c["NUMERO_PEDIDO"].AsString();
                cx.codigoProduto = Inteiro(c["CODIGO_PRODUTO"].AsString(), "codigoProduto");
                cx.nomeProduto = c["NOME_PRODUTO"].AsString();
                cx.pesoLiquidoProduto = Peso(c["PESO"]);
                cx.idCaixa = c["ID_CAIXA"].AsString();
                cx.dataDesossa = c["DATA_DESOSSA"].AsString();
                if (comAbate) {
                    cx.loteDesossa = loteDesossa{c["DATA_ABATE"].AsString()};
                    cx.sifFrigorifico = c["CODIGO_SIF"].AsString();
                } else {
                    auto abate =
                        CriaQuery(sql::Q_DataAbateSafeTrace, {{"ID_LOTE_ENTRADA", c["ID_LOTE_ENTRADA"].Value()}});
                    cx.loteDesossa = loteDesossa{abate["DATA_ABATE"].AsString()};
                    cx.sifFrigorifico = abate["SIF"].AsString();
                }
                cx.numeroNota = c["NOTA_SAIDA"].AsString();
                cx.palete = c["ID_PALLET_EXPEDICAO"].AsString();
                cx.cnpjDestino = Inteiro(c["CNPJ_DESTINO"].AsString(), "cnpjDestino");
                // Just the boxes with a PCP table are collected. If no box has one, Entradas is
                // not called and the order goes out without entries and without a protein type set
                // here.
                if (!c["ID_TABELA_PCP"].IsNull())
                    tabelas << c["ID_TABELA_PCP"].AsString();
                p.caixas.push_back(cx);
            }
            if (!tabelas.isEmpty())
                p.entradas = Entradas(chavePedido, tabelas, p.tipoProteina);
            mensagem.pedidos.push_back(p);
        }
        return mensagem;
    } catch (const std::exception& erro) {
        Raise("Erro na geração dos dados de Integração Safe Trace: " + Texto(erro));
    }
}

// The library is looked for beside the executable, under the file name usual for the platform, and
// not along the system's search path.
QString ArquivoDLLSafeTrace()
{
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + "/DLLSafeTrace.dll";
#else
    return QCoreApplication::applicationDirPath() + "/libDLLSafeTrace.so";
#endif
}

// Loads the library, makes one call and unloads it again, so no state is kept in it between
// messages on this side. A missing or unloadable file is reported as it is; errors after loading
// get the communication prefix.
QString ChamaDLLSafeTrace(const QString& url, const QString& xml, const QString& usuario, const QString& senha)
{
    const QString arquivo = ArquivoDLLSafeTrace();
    if (!QFileInfo::exists(arquivo))
        Raise("DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique.");
    QLibrary biblioteca(arquivo);
    if (!biblioteca.load())
        Raise(biblioteca.errorString());
    // Unloaded right after each send, also after an error.
    const auto descarrega = qScopeGuard([&] { biblioteca.unload(); });
    try {
        using EnvioXML = const char* (*)(const char*, const char*, const char*, const char*);
        // resolve gives an untyped address, so nothing checks this signature against the library:
        // it has to match the exported envioXML in its four text arguments, their order and its
        // result.
        const auto envio = reinterpret_cast<EnvioXML>(biblioteca.resolve("envioXML"));
        if (!envio)
            Raise(biblioteca.errorString());
        // The converted texts are held in named variables because constData points into them; they
        // must live until the call returns. The library gets them in the machine's local encoding,
        // not in UTF-8.
        const QByteArray a = url.toLocal8Bit(), x = xml.toLocal8Bit(), u = usuario.toLocal8Bit(),
                         s = senha.toLocal8Bit();
        const char* resposta = envio(a.constData(), x.constData(), u.constData(), s.constData());
        // The answer is copied into a QString before the guard unloads the library, as the pointer
        // may lead into the library's own memory. A null pointer counts as an empty answer.
        return resposta ? QString::fromLocal8Bit(resposta) : QString();
    } catch (const std::exception& erro) {
        Raise("Falha na comunicação com o WebService Safe Trace " + Texto(erro));
    }
}

} // namespace safetrace

// texto decides whether stored messages are used again: empty, each order's message is built anew;
// filled, a stored one is sent as it is. A company without the integration returns at once,
// without an error.
void EnviaRomaneioSafeTrace(QString& texto, bool grava, double empresa, double numeroRomaneio)
{
    using namespace safetrace;
    auto parametros = CriaQuery(sql::Q_ParametrosSafeTrace, {{"CODIGO_EMPRESA", empresa}});
    if (parametros.IsEmpty() || parametros["INTEGRA_SAFE_TRACE"].AsInteger() != 1)
        return;
    // Checked in this order, and the first blank one raises its message. This happens before the
    // try, so a missing setting neither marks the load list "P" nor writes a notification.
    const std::pair<const char*, const char*> exigidos[] = {
        {"URL_SAFE_TRACE", "URL do webservice não está parametrizado!"},
        {"USUARIO_SAFE_TRACE", "O Usuário do webservice não está parametrizado!"},
        {"SENHA_SAFE_TRACE", "A Senha do webservice não está parametrizado!"},
        {"DESTINATARIO_SAFE_TRACE",
         "O email do destinatário de Notificação em caso de falha de envio/estrutura não está "
         "parametrizado!"}};
    for (auto [campo, mensagem] : exigidos)
        if (parametros[campo].AsString().trimmed().isEmpty())
            Raise(mensagem);
    const QString url = parametros["URL_SAFE_TRACE"].AsString();
    const QString usuario = parametros["USUARIO_SAFE_TRACE"].AsString().trimmed();
    const QString senha = parametros["SENHA_SAFE_TRACE"].AsString().trimmed();

    // Declared outside the try so that the notification can quote the last answer; it is empty if
    // the failure came before the first one.
    QString resposta;
    try {
        for (TDataSet& p :
             CriaQuery(sql::Q_PedidosSafeTrace, {{"SEQUENCIAL_ROMANEIO", numeroRomaneio}, {"SEQUENCIAL_PEDIDO", 0}})) {
            // The order's number, not its key, finds the stored message, because GravaXMLSafeTrace
            // stores it under numeroPedido. The key is used further down, to build the message.
            const Variant numero = p["NUMERO_PEDIDO"].Value();
            // An order without a stored message clears the caller's texto. It stays empty from
            // then on, so the orders after it are built anew as well, even those with a stored
            // message.
            if (!Existe(sql::MensagemGuardada, {{"SEQUENCIAL_PEDIDO", numero.AsString()}}))
                texto.clear();
            if (texto.isEmpty()) {
                const romaneio mensagem = GeraRomaneioSafeTrace(p["SEQUENCIAL_PEDIDO"].AsFloat(), numeroRomaneio);
                if (grava)
                    GravaXMLSafeTrace(mensagem, numeroRomaneio);
            }
            resposta = TransmitePedidoSafeTrace(url, usuario, senha, numero, numeroRomaneio);
            // The service reports a failure within its answer, so the text is searched, in upper
            // case to catch "Falha" and "falha" alike. The raise leads into the catch below, with
            // the order's number added to the answer.
            if (resposta.toUpper().contains("FALHA"))
                Raise(resposta + " Pedido: " + numero.AsString());
            // Recorded after each order, so orders sent before a failure have been recorded when
            // the loop breaks off; those after it are not tried.
            GravaSituacaoEnvioSafeTrace(numeroRomaneio);
        }
    } catch (const std::exception& erro) {
        const QString motivo = Texto(erro);
        // The status is written before the notification, and both before the raise, which leaves
        // the function. With "P" set first, the load list is marked even if no notification can be
        // written.
        GravaSituacaoSafeTrace(numeroRomaneio, "P");
        GeraNotificacaoSafeTrace(parametros["DESTINATARIO_SAFE_TRACE"].AsString(), resposta, empresa,
                                 parametros["ID_AUTO_TEXTO_SAFE_TRACE"].Value(), numeroRomaneio);
        Raise("Falha no envio do XML. Erro: " + motivo);
    }
}
