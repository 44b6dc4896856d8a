/*
 * Plays an electronic-document server over HTTP: it answers a workstation's requests for NF-e,
 * NFC-e, CT-e, MDF-e and NFS-e with short delimited texts. A request passes through Responde,
 * which settles faults, files and accounts, and then RespondeComoDono, which picks a handler by
 * the path. NF-e handlers drive the engine in motor and keep the outcome in documentos, from which
 * Consulta and Xml later answer; service invoices live in servicos and get their outcome without
 * the engine. The public setters and getters work under the guarda lock, while the handlers take
 * no lock of their own.
 */
#include "host/edoc/ServidorEdocLocal.h"

#include "host/edoc/PedidoEdoc.h"
#include "host/edoc/TransporteEdocLocal.h"
#include "host/sefaz/AutoridadeLocal.h"

#include "componentes/nfe/KitNFe.h"
#include "componentes/nfe/NFeUtils.h"
#include "host/database/EmbeddedDatabase.h"
#include "platform/core/Desktop.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "platform/print/PrintDocument.h"
#include "platform/print/PrintSystem.h"
#include "platform/xml/Xml.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

using namespace pedido_edoc;

namespace {

// Path prefix in front of an action: what follows it, in lower case, is what RespondeComoDono
// compares, so a path ending in "/nfe/Envia" becomes "nfe/envia". The links handed out for PDF and
// XML files are built on it too.
constexpr auto Raiz = "/DivavadUDUDar/";

/// The lines that instruct the server, which the engine's converter does not read.
bool EhInstrucao(const QString& linha)
{
    // Names are in lower case because the line's name is lowered before the lookup.
    // "Impressora=Caixa 1" matches, while "nNF_B08=15" does not and stays in the text for the
    // engine.
    static const QStringList nomes = {"numlote",  "formato", "ignorarmodo", "impressora", "emaildestinatario",
                                      "emailcco", "assunto", "texto",       "anexapdf"};
    return nomes.contains(linha.section('=', 0, 0).trimmed().toLower());
}

// Turns an XML timestamp into the day-first form used in replies: "2024-05-07T14:05:09-03:00"
// becomes "07/05/2024 14:05:09". Cutting at 19 characters drops the zone offset without converting
// the time. An empty input gives an empty result rather than a string of bare separators.
QString DataHora(const QString& xml)
{
    const QString d = xml.left(19);
    return d.isEmpty() ? QString() : d.mid(8, 2) + '/' + d.mid(5, 2) + '/' + d.left(4) + ' ' + d.mid(11, 8);
}

// Reduces the authority's numeric status to the word stored as situacao, which later decides
// whether a note can be cancelled, printed on arrival or mailed. The last line is the default, so
// an unknown or empty code also counts as REJEITADA.
QString PalavraDoStatus(const QString& cStat)
{
    if (cStat == "100" || cStat == "150")
        return "AUTORIZADA";
    if (cStat == "110" || cStat == "301" || cStat == "302")
        return "DENEGADA";
    if (cStat == "101" || cStat == "135" || cStat == "151")
        return "CANCELADA";
    if (cStat == "103" || cStat == "105")
        return "RECEBIDA";
    return "REJEITADA";
}

} // namespace

ServidorEdocLocal::ServidorEdocLocal(const QString& configuracao, Conta conta)
    : conta(std::move(conta)),
      motor(std::make_unique<TKitNFe>()),
      pastaPdf(QFileInfo(configuracao).absolutePath() + "/danfes/")
{
    motor->LoadConfig(configuracao);
    ForceDirectories(pastaPdf);
    // The member is read through this-> because the parameter of the same name was moved from in
    // the initializer list. Using the bare name here would pass on a delimiter from the emptied
    // parameter.
    manifestos = std::make_unique<ManifestosEdocLocal>(this->conta.delimitador,
                                                       std::bind_front(&ServidorEdocLocal::ImprimeMDFe, this));
    // The server's own database, where its RPS are kept; the consoles' key dialog opens it by its name.
    const QString banco = QFileInfo(configuracao).absolutePath() + "/edocnfse.db";
    // PROTOCOLO, DATA_AUTORIZACAO and SITUACAO are what ResolveServico reads back by HANDLE, so a
    // change to these columns must be matched by its query.
    static const Resource esquema[] = {{"schema/EDOC/TKITNFSE.sql", R"(
CREATE TABLE EDOC.TKITNFSE (
    HANDLE NUMBER(10) PRIMARY KEY,
    NRPS VARCHAR2(20),
    SERIE VARCHAR2(5),
    SITUACAO VARCHAR2(20),
    PROTOCOLO VARCHAR2(60),
    DATA_AUTORIZACAO DATE
);
)"}};
    // The file must exist with its schema before the next line opens a session on it.
    EmbeddedDatabase::Create(banco, esquema);
    bancoServico = EmbeddedDatabase::OpenTrusted(banco, "SYS");
    // The opener captures the path by value, since it goes on being called after the constructor's
    // local is gone. It answers to one database name, in upper or lower case, and throws for
    // another; each call opens a fresh session, separate from bancoServico.
    SetDatabaseOpener([banco](const QString& nome) -> std::unique_ptr<Session> {
        if (nome.compare("EdocNFSe", Qt::CaseInsensitive) != 0)
            throw EDatabaseError("Banco de dados " + nome + " não configurado.");
        return EmbeddedDatabase::OpenTrusted(banco, "SYS");
    });
    // Both listeners share one handler, so plain and secure requests behave alike. The lambdas
    // hold this, so the object must stay at its address while the listeners live.
    peer.On("", "/", [this](const PeerRequest& pedido) { return Atende(pedido); });
    seguro.On("", "/", [this](const PeerRequest& pedido) { return Atende(pedido); });
}

ServidorEdocLocal::~ServidorEdocLocal()
{
    // The opener was installed outside this object, so it has to be cleared here; otherwise it
    // would go on opening this server's database after the server is gone.
    SetDatabaseOpener({});
}

int ServidorEdocLocal::Porta() const
{
    // Takes the text after the last colon of the listener's URL, so one ending in ":8080" gives
    // 8080. Text there that is not a number gives 0.
    return peer.Url().section(':', -1).toInt();
}

std::vector<PeerRequest> ServidorEdocLocal::Requisicoes() const
{
    // The plain listener's requests come first and the secure one's after them, so the order of
    // the list is not the order of arrival across the two.
    std::vector<PeerRequest> todas = peer.Requests();
    for (PeerRequest& pedido : seguro.Requests())
        todas.push_back(std::move(pedido));
    return todas;
}

int ServidorEdocLocal::PortaSegura() const
{
    return seguro.Url().section(':', -1).toInt();
}

void ServidorEdocLocal::Rejeitar(const QString& chave, const QString& motivo)
{
    const std::lock_guard trava(guarda);
    // Takes effect when Envia next receives this key; a document already stored keeps its state. A
    // second call for the same key replaces the reason.
    rejeitadas[chave] = motivo;
}

void ServidorEdocLocal::Reter(const QString& chave)
{
    const std::lock_guard trava(guarda);
    // Envia stores a held key as RECEBIDA with cStat 105 without sending it to the engine. Resolve
    // removes the key from the set and sends the note then.
    retidas << chave;
}

void ServidorEdocLocal::DefineAutoridadeFora(bool fora)
{
    const std::lock_guard trava(guarda);
    // While this is true, Envia adds the keys it would have sent to retidas. Setting it back to
    // false does not send them: each waits for a Resolve of its own key.
    autoridadeFora = fora;
}

void ServidorEdocLocal::Descartar(const QString& chave)
{
    const std::lock_guard trava(guarda);
    // An absent key is passed over silently here, whereas the Descarta request answers it with an
    // error.
    documentos.remove(chave);
    Gravar();
}

void ServidorEdocLocal::DefineFalha(Falha nova)
{
    const std::lock_guard trava(guarda);
    falha = nova;
}

void ServidorEdocLocal::DefineVencimentoCertificado(const QString& resposta)
{
    const std::lock_guard trava(guarda);
    // The text is given back as it stands in place of the engine's date. Once set, even an empty
    // text counts as an answer, because VencimentoCertificado tests whether there is a value and
    // not what it holds.
    vencimentoCertificado = resposta;
}

QMap<QString, ServidorEdocLocal::Documento> ServidorEdocLocal::Documentos() const
{
    const std::lock_guard trava(guarda);
    // Returns a copy made under the lock, so the caller can walk it while requests go on changing
    // the original.
    return documentos;
}

QString ServidorEdocLocal::Modo() const
{
    const std::lock_guard trava(guarda);
    return modo;
}

std::vector<ServidorEdocLocal::Impressao> ServidorEdocLocal::Impressoes() const
{
    const std::lock_guard trava(guarda);
    return impressoes;
}

QString ServidorEdocLocal::UnidadeTributada() const
{
    const std::lock_guard trava(guarda);
    return unidadeTributada;
}

void ServidorEdocLocal::Destinar(const QString& chave, const QString& xml)
{
    const std::lock_guard trava(guarda);
    // The subscript creates the document or reuses the stored one, so fields not set below, such
    // as the protocol, keep their earlier values. With an empty xml the stored XML is cleared but
    // the issue date stays.
    Documento& documento = documentos[chave];
    documento.chave = chave;
    documento.situacao = "A";
    documento.xml = xml;
    if (!xml.isEmpty())
        documento.dataEmissao = XmlDocument::Parse(xml).Find("dhEmi").Text().left(10);
    Gravar();
}

QString ServidorEdocLocal::NaoEncontrada() const
{
    // The error's class carries the kind taken from the current path, for example
    // "EKitManNFCeHandleNotFoundException", so especie must be set before a handler runs.
    return Erro("EKitMan" + especie + "HandleNotFoundException",
                especie == "NFCe" ? "NFC-e não encontrada no servidor" : "NF-e não encontrada no servidor");
}

QString ServidorEdocLocal::Erro(const QString& classe, const QString& mensagem) const
{
    // An error is an ordinary text of three fields led by "Erro", sent with HTTP status 200.
    // Clients recognise it by that first word, and RespondeComoDono tests for the same word on
    // consumer queries.
    return "Erro" + conta.delimitador + classe + conta.delimitador + mensagem;
}

// The order of the checks matters: files are served before the faults and the login, the simulated
// transport faults come before the login, and the accounts are compared last. Moving the login up
// would break downloads, which carry no cookie.
PeerReply ServidorEdocLocal::Responde(const PeerRequest& pedido)
{
    const auto texto = [](const QString& resposta) { return PeerReply{resposta.toUtf8(), 200, "text/plain"}; };
    // The consumer's invoices are NF-e of model 65 to the engine; the kit names its errors after the kind.
    especie = pedido.path.mid(QString(Raiz).size()).toLower().startsWith("nfce/") ? "NFCe" : "NFe";

    // The DANFEs are fetched by the workstation's download, which carries no cookie.
    if (pedido.path.startsWith(QString(Raiz) + "pdf/")) {
        // Keeping only the last part of the path confines the lookup to the PDF folder, whatever
        // directories the request names.
        const QString arquivo = pastaPdf + QFileInfo(pedido.path).fileName();
        // The SemPdf fault looks just like a file that was never written: both give an empty 404.
        if (falha == Falha::SemPdf || !FileExists(arquivo))
            return {{}, 404, "text/plain"};
        return {ReadFile(arquivo), 200, arquivo.endsWith(".xml") ? "application/xml" : "application/pdf"};
    }
    if (falha == Falha::Silencio)
        return {{}, 200, "text/plain", PeerReply::Fault::Silence};
    if (falha == Falha::Cortada)
        return {"OK", 200, "text/plain", PeerReply::Fault::CutOff};
    if (auto resposta = AtendeOutraConta(pedido))
        return *resposta;
    // A request under another company's account is answered as that company, and the owner is itself again after.
    const auto empresa = std::find_if(empresas.cbegin(), empresas.cend(),
                                      [&](const Conta& c) { return pedido.headers.Value("Cookie") == Cookie(c); });
    if (empresa != empresas.cend()) {
        // While this local lives, conta is the other company, so the delimiter and the CNPJ used
        // by the handlers are that company's. std::exchange saves the owner as it puts the company
        // in place, and the destructor restores it on return and also when an exception leaves the
        // block.
        struct Devolve {
            Conta& conta;
            Conta dono;
            ~Devolve() { conta = dono; }
        } devolve{conta, std::exchange(conta, *empresa)};
        return RespondeComoDono(pedido);
    }
    // A matching cookie is enough; AutenticaImportacao is tried only when the cookie differs. When
    // both fail, the client gets an error text rather than an HTTP failure status.
    if (pedido.headers.Value("Cookie") != Cookie(conta) && !AutenticaImportacao(pedido, conta))
        return texto(Erro("EKitManAutenticacaoException", "Usuário, senha ou grupo inválidos"));
    return RespondeComoDono(pedido);
}

PeerReply ServidorEdocLocal::RespondeComoDono(const PeerRequest& pedido)
{
    const auto texto = [](const QString& resposta) { return PeerReply{resposta.toUtf8(), 200, "text/plain"}; };
    // This fault is raised after the login check, so wrong credentials still give the
    // authentication error.
    if (falha == Falha::ErroDoKit)
        return texto(NaoEncontrada());

    QString acao = pedido.path.mid(QString(Raiz).size()).toLower();
    const bool consumidor = acao.startsWith("nfce/");
    if (consumidor) {
        // A consumer query that ends in an error is answered with an empty text instead of the
        // error line. The query is run here to find that out, and runs again in the shared branch
        // below when it succeeds.
        if (acao == "nfce/consulta" && Consulta(pedido.query).startsWith("Erro"))
            return texto(QString());
        // From here on an NFC-e uses the NF-e handlers: "nfce/envia" loses its first five
        // characters and becomes "nfe/envia". The difference survives in consumidor and especie.
        acao = "nfe/" + acao.mid(5);
    }

    const QMap<QString, QString> corpo = Parametros(pedido.Text());
    // Imprime parses its argument as a query again, so the decoded key is percent-encoded once
    // more; a "&" or "=" inside it would otherwise split the parameter. No print mode is given, so
    // the reply is a link to the PDF.
    if (acao == "printmanager")
        return texto(Imprime("chavenota=" + QUrl::toPercentEncoding(corpo.value("chave")) + "&url=1"));
    try {
        if (acao == "nfe/status")
            return texto(Status(consumidor));
        // Each kind of document asks for the one certificate that signs them all.
        if (acao.endsWith("/modo") && Parametros(pedido.query).contains("getvencimentocertificado"))
            return texto(VencimentoCertificado());
        // The certificate question also comes on a "/modo" path, so it has to be tested before the
        // mode handlers, which would answer it with the unknown-parameter error.
        if (acao == "nfe/modo")
            return texto(AlteraModo(pedido.query));
        if (acao == "cte/modo" || acao == "mdfe/modo")
            return texto(ModoTransporte(acao.section('/', 0, 0), pedido.query));
        if (acao.startsWith("mdfe/")) {
            // The e-mail comes as one encoded block of name=value lines.
            QMap<QString, QString> campos = corpo;
            if (acao == "mdfe/email") {
                campos.clear();
                for (const QString& linha : Decodifica(pedido.Text()).split("\r\n"))
                    campos[linha.section('=', 0, 0).trimmed().toLower()] = linha.section('=', 1).trimmed();
            }
            return texto(manifestos->Atende(acao, Parametros(pedido.query), campos, modosTransporte.value("mdfe")));
        }
        if (acao.startsWith("cte/")) {
            // With CaiAposCancelar the cancellation is carried out and answered in full, and the
            // fault then becomes Cortada, so the requests that follow are cut off. The change must
            // come after the handler has run.
            const QString resposta = AtendeCTe(acao.mid(4), pedido);
            if (falha == Falha::CaiAposCancelar && acao == "cte/cancela")
                falha = Falha::Cortada;
            return texto(resposta);
        }
        if (acao == "nfe/envia")
            return texto(Envia(corpo.value("arquivo")));
        if (acao == "nfe/consulta")
            return texto(Consulta(pedido.query));
        if (acao == "nfe/resolve")
            return texto(Resolve(corpo.value("chavenota")));
        if (acao == "nfe/descarta")
            return texto(Descarta(corpo.value("chavenota")));
        if (acao == "nfe/cancela")
            return texto(Cancela(corpo.value("chavenota"), corpo.value("justificativa")));
        if (acao == "nfe/email")
            return texto(Email(Decodifica(pedido.Text()).split("\r\n")));
        if (acao == "nfe/inutiliza")
            return texto(Inutiliza(corpo));
        if (acao == "nfse/envia")
            return texto(EnviaServico(corpo.value("arquivo")));
        // Accepts the fields one per line or joined by "&", and the "+" keeps a CR LF pair from
        // producing an empty field between them.
        if (acao == "nfse/resolve")
            return texto(ResolveServico(Decodifica(pedido.Text()).split(QRegularExpression("[\r\n&]+"))));
        if (acao == "nfse/consulta")
            return texto(ConsultaServico(Parametros(pedido.query)));
        if (acao == "nfse/descarta")
            return texto(DescartaServico(corpo.value("handle")));
        if (acao == "nfse/email")
            return texto(EmailServico(Decodifica(pedido.Text()).split("\r\n")));
        if (acao == "nfse/inutiliza")
            return texto(InutilizaServico(corpo));
        if (acao == "nfse/cancela")
            return texto(CancelaServico(corpo));
        if (acao == "nfse/imprime")
            return texto(ImprimeServico(Parametros(pedido.query)));
        if (acao == "nfse/exportaxml")
            return texto(ExportaXmlServico(Decodifica(pedido.Text()).split("\r\n")));
        if (acao == "nfe/xml")
            return texto(Xml(Parametros(pedido.query).value("chavenota")));
        if (acao == "nfe/imprime")
            return texto(Imprime(pedido.query));
    } catch (const std::exception& erro) {
        // A failure inside a handler reaches the client as an error text with its message, so the
        // server goes on answering. What the handler had already stored before throwing is not
        // undone here.
        return texto(Erro("EKitMan" + especie + "Exception", QString::fromUtf8(erro.what())));
    }
    return {{}, 404, "text/plain"};
}

QString ServidorEdocLocal::Status(bool consumidor)
{
    if (falha == Falha::CertificadoVencido)
        return "CERTIFICADO VENCIDO EM 01/01/2020";
    QString normal;
    // Stays in use when the engine throws before a status is read; normal then carries the
    // exception's message in place of the authority's reason.
    QString codigo = "999";
    try {
        const QString resposta = motor->StatusDoServico();
        const XmlDocument documento = XmlDocument::Parse(resposta);
        normal = documento.Find("xMotivo").Text();
        codigo = documento.Find("cStat").Text();
    } catch (const std::exception& erro) {
        normal = QString::fromUtf8(erro.what());
    }
    // The consumer invoice's readers take each service's state after its three-digit code and a bar. An NF-e state
    // opens with the moment the server asked the service, in 13 characters and a blank ("30/12 14:05 - "): the
    // console shows it with the state, and the status record of the emission modes skips it.
    QString scan = "Serviço em operação";
    if (consumidor) {
        scan = "107|" + scan;
        // Pads with zeros or cuts to exactly three characters, as the readers count on the width:
        // "107" stays as it is, and an empty code becomes "000".
        normal = codigo.leftJustified(3, '0', true) + '|' + normal;
    } else {
        const QString consultado = FormatDateTime("dd/mm hh:nn - ", AutoridadeLocal::Agora());
        scan = consultado + scan;
        normal = consultado + normal;
    }
    return "AMBIENTE=Homologação\r\nMODOATUAL=" + modo + "\r\nSCAN=" + scan + "\r\nNORMAL=" + normal +
           "\r\n[Estatística]\r\nDocumentos=" + QString::number(documentos.size());
}

QString ServidorEdocLocal::VencimentoCertificado()
{
    // An answer set through DefineVencimentoCertificado wins over the date in the engine's
    // certificate.
    if (vencimentoCertificado)
        return *vencimentoCertificado;
    return FormatDateTime("dd/mm/yyyy hh:nn:ss", motor->GetVencimentoCertificado());
}

QString ServidorEdocLocal::ModoTransporte(const QString& tipo, const QString& consulta)
{
    const QMap<QString, QString> valores = Parametros(consulta);
    // The reference points into the map, so the first question about a kind creates its entry as
    // NORMAL, and the assignment at the end changes the stored mode directly. CT-e and MDF-e keep
    // separate modes.
    QString& atual = modosTransporte[tipo];
    if (atual.isEmpty())
        atual = "NORMAL";
    if (valores.contains("getconfig"))
        return "NumeroAutomatico=0\r\nAMBIENTE=2\r\nModoOperacao=" + atual;
    if (!valores.contains("modo"))
        return Erro("EKitManParametroException", "Parâmetro não reconhecido");
    atual = valores.value("modo").toUpper();
    return "OK" + conta.delimitador + "Modo de emissão alterado para " + atual;
}

QString ServidorEdocLocal::AlteraModo(const QString& consulta)
{
    const QMap<QString, QString> valores = Parametros(consulta);
    // The parameters are tried in a fixed order and the first one recognised ends the call. A
    // request with both this one and "modo" therefore changes the printing option and leaves the
    // emission mode alone.
    if (valores.contains("imprimirunidadetributada")) {
        unidadeTributada = valores.value("imprimirunidadetributada");
        return "OK" + conta.delimitador + "Configuração alterada";
    }
    if (valores.contains("getconfig"))
        return "NumeroAutomatico=0\r\nModoOperacao=" + modo.toUpper();
    if (!valores.contains("modo"))
        return Erro("EKitManParametroException", "Parâmetro não reconhecido");
    // Kept as it was written, and put in upper case only in the getconfig reply. This is why Envia
    // compares the mode without regard to case.
    modo = valores.value("modo");
    return "OK" + conta.delimitador + "Modo de emissão alterado para " + modo;
}

QString ServidorEdocLocal::Envia(const QString& arquivo)
{
    // The request for the distribution comes in Base64.
    if (const auto pedido = QByteArray::fromBase64Encoding(arquivo.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        pedido && QString::fromLatin1(*pedido).trimmed().compare("Documento=dfe", Qt::CaseInsensitive) == 0)
        return Distribui();
    // One text can hold several notes, each between INCLUIR and SALVAR. Each note is stored with a
    // state of its own, and those accepted are sent to the engine together at the end. The reply
    // is "OK" even when a note is rejected; the client learns the outcome from a query.
    const QStringList linhas = arquivo.split("\r\n");
    const QString lote = Campo(linhas, "NumLote");
    QStringList nota, aceitas;
    QList<QString> chavesAceitas;
    for (const QString& linha : linhas) {
        // Instruction lines are dropped as they come, except the recipient's address: it belongs
        // to a single note, so it must stay until it has been read into that note.
        if (EhInstrucao(linha) && linha.section('=', 0, 0).compare("EmailDestinatario", Qt::CaseInsensitive) != 0)
            continue;
        // Starting afresh discards the header lines and whatever followed the previous SALVAR, so
        // fields cannot leak from one note into the next.
        if (linha.trimmed().compare("INCLUIR", Qt::CaseInsensitive) == 0)
            nota.clear();
        nota << linha;
        if (linha.trimmed().compare("SALVAR", Qt::CaseInsensitive) != 0)
            continue;

        Documento d;
        const QString id = Campo(nota, "Id_A03");
        // Keeps the part from the first digit on, so "NFe3524..." and "3524..." give the same key
        // in documentos.
        d.chave = id.mid(id.indexOf(QRegularExpression("[0-9]")));
        // The engine's converter knows the key only after the letters of an NF-e.
        for (QString& linha : nota)
            if (linha.section('=', 0, 0).compare("Id_A03", Qt::CaseInsensitive) == 0)
                linha = linha.section('=', 0, 0) + "=NFe" + d.chave;
        d.lote = lote;
        d.numero = Campo(nota, "nNF_B08");
        d.serie = Campo(nota, "serie_B07");
        d.email = Campo(nota, "EmailDestinatario");
        // Read from the whole text, like the lot number, because instruction lines other than the
        // address never enter nota. A printer named once thus applies to each note of the text.
        d.impressora = Campo(linhas, "Impressora");
        nota.removeIf([](const QString& l) { return EhInstrucao(l); });
        d.tx2 = nota.join("\r\n");
        // The cases are tried from the most specific order down: a rejection asked for through
        // Rejeitar wins over offline issue, over EPEC and over a hold.
        if (rejeitadas.contains(d.chave)) {
            d.situacao = "REJEITADA";
            d.cstat = "225";
            d.motivo = rejeitadas.value(d.chave);
        } else if (Campo(nota, "tpEmis_B22") == "9") {
            // Issued offline: registered here, to be sent when the authority can be reached.
            d.situacao = "REGISTRADA";
            d.motivo = "Documento registrado em contingência offline";
            // Its printed copy comes from the engine, which knows only the forms it sends itself.
            QStringList copia = nota;
            // The emission type is changed in the copy alone: d.tx2 was joined earlier and still
            // says 9, so the stored text remains the one the client sent.
            for (QString& linha : copia)
                if (linha.section('=', 0, 0).compare("tpEmis_B22", Qt::CaseInsensitive) == 0)
                    linha = linha.section('=', 0, 0) + "=1";
            d.xml = motor->AssinarNota(motor->ConverterLoteParaXml(copia.join("\r\n")));
        } else if (modo.compare("EPEC", Qt::CaseInsensitive) == 0 &&
                   Campo(linhas, "ignorarmodo").compare("true", Qt::CaseInsensitive) != 0 &&
                   Campo(nota, "tpEmis_B22") == "4") {
            // The prior event stands for the note, which is sent to its authority afterwards.
            d.situacao = "ENVIADA";
            // Reached when the server is in EPEC mode, the text does not ask to ignore it and the
            // note itself has emission type 4; missing one of these, the note goes on to the cases
            // below. Nothing is signed here, so a newly stored document has no XML yet.
            d.cstat = "124";
            d.motivo = "EPEC recebido pelo Sistema de Eventos";
        } else if (retidas.contains(d.chave) || autoridadeFora) {
            // Recording the key matters when the authority is merely out of reach: Resolve sends a
            // note only if it finds the key in this set.
            retidas << d.chave;
            d.situacao = "RECEBIDA";
            d.cstat = "105";
            d.motivo = "Lote em processamento";
        } else {
            // The text is converted to XML first, since the signature is made over the XML. The
            // signed notes wait here so that the lot goes out in a single transmission.
            aceitas << motor->AssinarNota(motor->ConverterLoteParaXml(d.tx2));
            chavesAceitas << d.chave;
            d.situacao = "ENVIADA";
        }
        // Sending a key again replaces the whole earlier document, with its protocol, XML and
        // cancellation data.
        documentos[d.chave] = d;
    }
    // With each note rejected, registered, held or under EPEC there is nothing to transmit, and an
    // empty lot is not sent.
    if (aceitas.isEmpty())
        return "OK";
    // Three steps in one: send the lot, take the receipt number from the answer and ask for that
    // receipt's result. The one result covers the whole lot, and Julga finds each note's protocol
    // in it by key.
    const QString recibo = motor->ConsultarRecibo(ExtrairNumeroRecibo(motor->EnviarNF(lote, aceitas.join(QString()))));
    for (const QString& chave : chavesAceitas) {
        Documento& documento = documentos[chave];
        // The false keeps a note missing from the result as ENVIADA, instead of giving it the
        // status of the lot as a whole.
        Julga(documento, recibo, false);
        // A text that names a printer is printed there as soon as it is authorised.
        if (!documento.impressora.isEmpty() && documento.situacao == "AUTORIZADA")
            impressoes.push_back({chave, documento.impressora});
    }
    return "OK";
}

QString ServidorEdocLocal::Distribui()
{
    // Asks for what came after ultimoNsu, so repeated requests move forward through the
    // distribution instead of starting over.
    const XmlDocument resposta = XmlDocument::Parse(
        motor->ConsultarDistribuicaoDFe(IntToStr(motor->ObterCodigoUF(motor->UF())), conta.cnpj, ultimoNsu, nkUltimo));
    const QString cStat = resposta.Find("cStat").Text();
    // Other statuses are returned before the position or a document is touched, so the next
    // request asks again from the same place.
    if (cStat != "137" && cStat != "138")
        return cStat + conta.delimitador + resposta.Find("xMotivo").Text();
    if (const QString ultimo = resposta.Find("ultNSU").Text(); !ultimo.isEmpty())
        ultimoNsu = ultimo;
    for (const XmlNode& zip : resposta.FindAll("docZip")) {
        const QString texto = motor->DescompactarXMLZip(zip.Text());
        const XmlDocument documento = XmlDocument::Parse(texto);
        const QString raiz = documento.Root().LocalName();
        const QString chave = documento.Find("chNFe").Text();
        if (chave.isEmpty())
            continue;
        // The same key may arrive first as a summary and later as the full document or a
        // cancellation. Each adds to the one entry, and since only nfeProc writes the XML, a later
        // event does not erase it.
        Documento& guardado = documentos[chave];
        guardado.chave = chave;
        if (raiz == "nfeProc") {
            guardado.xml = texto;
            guardado.cstat = documento.Find("infProt").Find("cStat").Text();
            guardado.situacao = PalavraDoStatus(guardado.cstat);
            guardado.numero = documento.Find("nNF").Text();
            guardado.serie = documento.Find("serie").Text();
            guardado.dataEmissao = documento.Find("dhEmi").Text().left(10);
        } else if (raiz == "resNFe") {
            const QString sit = documento.Find("cSitNFe").Text();
            // A summary carries a situation digit rather than a cStat: "3" gives CANCELADA, "2"
            // gives DENEGADA and another value gives AUTORIZADA.
            guardado.situacao = sit == "3" ? "CANCELADA" : sit == "2" ? "DENEGADA" : "AUTORIZADA";
            guardado.dataEmissao = documento.Find("dhEmi").Text().left(10);
        } else if (raiz == "procEventoNFe" && documento.Find("tpEvento").Text() == "110111") {
            guardado.situacao = "CANCELADA";
        }
    }
    return cStat + conta.delimitador + resposta.Find("xMotivo").Text();
}

// Copies the authority's verdict into the document. The answer may hold protocols for several
// notes, so the one with this key is looked for, and the first match ends the search.
void ServidorEdocLocal::Julga(Documento& documento, const QString& resposta, bool consulta)
{
    const XmlDocument xml = XmlDocument::Parse(resposta);
    for (const XmlNode& protocolo : xml.FindAll("infProt")) {
        if (protocolo.Find("chNFe").Text() != documento.chave)
            continue;
        documento.cstat = protocolo.Find("cStat").Text();
        documento.motivo = protocolo.Find("xMotivo").Text();
        documento.protocolo = protocolo.Find("nProt").Text();
        documento.dataAutorizacao = DataHora(protocolo.Find("dhRecbto").Text());
        documento.situacao = PalavraDoStatus(documento.cstat);
        // The suffix depends on the state, so situacao must be set before this line. The engine's
        // file supplies the XML for the recipient; if it is not there, the XML already stored is
        // left alone.
        const QString arquivo = motor->DiretorioXmlDestinatario() + documento.chave +
                                (documento.situacao == "DENEGADA" ? "-den.xml" : "-nfe.xml");
        if (FileExists(arquivo))
            documento.xml = ReadTextFile(arquivo, Encoding::Utf8);
        return;
    }
    // With no protocol for the key, the answer to a query still has a status of its own, and that
    // becomes the note's: cStat 217, for instance, gives REJEITADA. For a receipt this status
    // speaks of the lot, so the note is left as it was.
    if (consulta) {
        documento.cstat = xml.Find("cStat").Text();
        documento.motivo = xml.Find("xMotivo").Text();
        documento.situacao = PalavraDoStatus(documento.cstat);
    }
}

QString ServidorEdocLocal::Consulta(const QString& consulta) const
{
    return Consulta(documentos, consulta, "EKitMan" + especie + "HandleNotFoundException",
                    especie == "NFCe" ? "NFC-e não encontrada no servidor" : "NF-e não encontrada no servidor");
}

QString ServidorEdocLocal::Consulta(const QMap<QString, Documento>& guardados, const QString& consulta,
                                    const QString& classe, const QString& naoEncontrado) const
{
    const QMap<QString, QString> valores = Parametros(consulta);
    const QStringList campos = valores.value("campos").split(',');
    const QString filtro = valores.value("filtro");
    const QString por = filtro.section('=', 0, 0).toLower();
    // Takes what follows the first "=" to the end, so a value that itself contains "=" is not cut
    // short.
    const QString valor = filtro.section('=', 1);
    QStringList linhas;
    // A key selects at most one document, while a lot may select several, listed in the order of
    // their keys because the map is sorted.
    for (const Documento& d : guardados)
        if ((por == "lote" && d.lote == valor) || (por == "chave" && d.chave == valor))
            linhas << Linha(d, campos);
    // An unknown key is an error, but an unknown lot, or a filter on another field, gives an empty
    // text.
    if (linhas.isEmpty() && por == "chave")
        return Erro(classe, naoEncontrado);
    return linhas.join("\r\n");
}

QString ServidorEdocLocal::Linha(const Documento& d, const QStringList& campos) const
{
    QStringList valores;
    // One value is added for each requested name, in the order asked, because the client reads
    // them by position. An unknown name gives a blank: "chave,x,serie" yields the key, nothing and
    // the series. The XML fields are wrapped in CDATA, or left blank when there is no XML.
    for (const QString& campo : campos) {
        const QString c = campo.trimmed().toLower();
        if (c == "nprotenvio")
            valores << d.protocolo;
        else if (c == "chave")
            valores << d.chave;
        else if (c == "cstat")
            valores << d.cstat;
        else if (c == "xmotivo" || c == "motivo")
            valores << d.motivo;
        else if (c == "situacao")
            valores << d.situacao;
        else if (c == "envemail")
            valores << (d.email.isEmpty() || d.situacao != "AUTORIZADA" ? "N" : "S");
        else if (c == "email" || c == "emailtomador")
            valores << d.email;
        else if (c == "dtautorizacao")
            valores << d.dataAutorizacao;
        else if (c == "nnf" || c == "numero" || c == "nct")
            valores << d.numero;
        else if (c == "serie")
            valores << d.serie;
        else if (c == "xmldestinatario" || c == "xmlcteautorizado")
            valores << (d.xml.isEmpty() ? QString() : "<![CDATA[" + d.xml + "]]>");
        else if (c == "dtcancelamento")
            valores << d.dataCancelamento;
        else if (c == "nprotcanc")
            valores << d.protocoloCancelamento;
        else if (c == "xmlcancdestinatario" || c == "xmlctecancelamento")
            valores << (d.xmlCancelamento.isEmpty() ? QString() : "<![CDATA[" + d.xmlCancelamento + "]]>");
        else
            valores << QString();
    }
    return valores.join(conta.delimitador);
}

QString ServidorEdocLocal::Resolve(const QString& chave)
{
    if (!documentos.contains(chave))
        return NaoEncontrada();
    Documento& d = documentos[chave];
    // A held note stays held while the authority is out; the "OK" says that the request was taken,
    // and the state remains RECEBIDA.
    if (autoridadeFora && retidas.contains(chave))
        return "OK";
    // The removal doubles as the test: it succeeds only for a held note, which is sent now for the
    // first time, from its stored text and lot. Other notes are looked up at the authority, except
    // a REJEITADA one, which keeps its reason.
    if (retidas.remove(chave)) {
        const QString assinada = motor->AssinarNota(motor->ConverterLoteParaXml(d.tx2));
        Julga(d, motor->ConsultarRecibo(ExtrairNumeroRecibo(motor->EnviarNF(d.lote, assinada))), false);
    } else if (d.situacao != "REJEITADA") {
        Julga(d, motor->ConsultarNF(chave), true);
    }
    return "OK";
}

QString ServidorEdocLocal::Descarta(const QString& chave)
{
    if (!documentos.remove(chave))
        return NaoEncontrada();
    return "OK";
}

QString ServidorEdocLocal::Cancela(const QString& chave, const QString& justificativa)
{
    const auto d = documentos.find(chave);
    if (d == documentos.end())
        return NaoEncontrada();
    if (d->situacao != "AUTORIZADA")
        return Erro("EKitManNFeException", "Somente NF-e autorizada pode ser cancelada");
    const QString agora = FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", AutoridadeLocal::Agora());
    // The protocol stored by Julga at authorisation is part of the request, which is why the state
    // is checked first. The time is written without a zone because the offset goes as a separate
    // argument.
    const QString resposta = motor->CancelarNFeEvento(chave, d->protocolo, justificativa, agora, 1, "-03:00", "1");
    // Goes through retEvento first so that the status read is the event's and not the one of the
    // answer around it.
    const XmlNode evento = XmlDocument::Parse(resposta).Find("retEvento").Find("infEvento");
    const QString cstat = evento.Find("cStat").Text();
    // Only these two codes change the document. With another code the note stays AUTORIZADA, and
    // the cancellation can be asked for again.
    if (cstat == "135" || cstat == "155") {
        d->situacao = "CANCELADA";
        d->protocoloCancelamento = evento.Find("nProt").Text();
        d->dataCancelamento = DataHora(evento.Find("dhRegEvento").Text());
        const QString arquivo = motor->DiretorioXmlDestinatario() + chave + "-caneve.xml";
        if (FileExists(arquivo))
            d->xmlCancelamento = ReadTextFile(arquivo, Encoding::Utf8);
    }
    // The leading "OK" means that the authority answered, not that it agreed: a refusal also
    // starts with it, and the second field tells the two apart.
    return "OK" + conta.delimitador + cstat + conta.delimitador + evento.Find("xMotivo").Text();
}

QString ServidorEdocLocal::Email(const QStringList& linhas)
{
    const QString chave = Campo(linhas, "ChaveNota");
    if (!documentos.contains(chave))
        return NaoEncontrada();
    // No message is sent: the reply just confirms the address. The comma is fixed text and does
    // not follow the account's delimiter.
    return "OK,E-mail enviado para " + Campo(linhas, "EmailDestinatario") + " ";
}

QString ServidorEdocLocal::Inutiliza(const QMap<QString, QString>& campos)
{
    const QString resposta =
        motor->InutilizarNF(campos.value("ano"), campos.value("cnpj"), "55", campos.value("serie"),
                            campos.value("nfini"), campos.value("nffin"), campos.value("justificativa"));
    const XmlNode inutilizacao = XmlDocument::Parse(resposta).Find("infInut");
    const QString cstat = inutilizacao.Find("cStat").Text();
    const QString motivo = inutilizacao.Find("xMotivo").Text();
    // A refusal starts with the status and a success with the protocol, so the first field shows
    // which one came. The range is repeated at the end, as in "Faixa 10 a 12 da série 1
    // inutilizada".
    if (cstat != "102")
        return cstat + conta.delimitador + motivo;
    return inutilizacao.Find("nProt").Text() + conta.delimitador + cstat + conta.delimitador + motivo + ",Faixa " +
           campos.value("nfini") + " a " + campos.value("nffin") + " da série " + campos.value("serie") +
           " inutilizada";
}

QString ServidorEdocLocal::InutilizaServico(const QMap<QString, QString>& campos)
{
    // The counter also supplies the handles and the protocols of service invoices, so a number
    // taken here is not given to one of those. The range itself is not recorded.
    return "NFSE" + QString::number(++protocolosServico) + conta.delimitador + "102" + conta.delimitador +
           "Inutilização de RPS homologada,RPS " + campos.value("nfini") + " a " + campos.value("nffin") +
           " da série " + campos.value("serie") + " inutilizados";
}

QString ServidorEdocLocal::CancelaServico(const QMap<QString, QString>& campos)
{
    // Echoes the RPS number and looks nothing up, so an unknown number gets the same reply and
    // servicos does not change.
    return "OK" + conta.delimitador + campos.value("numrps") + conta.delimitador + "RPS cancelado";
}

QString ServidorEdocLocal::Xml(const QString& chave) const
{
    const auto d = documentos.constFind(chave);
    // A document without XML, such as one rejected on arrival, gives the same error as an unknown
    // key.
    if (d == documentos.cend() || d->xml.isEmpty())
        return NaoEncontrada();
    return d->xml;
}

QString ServidorEdocLocal::Imprime(const QString& consulta)
{
    const QMap<QString, QString> valores = Parametros(consulta);
    const QString chave = valores.value("chavenota");
    const QString xml = Xml(chave);
    // Xml returns either the document or an error text in the same string, and only a document
    // starts with "<". The error is passed on as the reply.
    if (!xml.startsWith('<'))
        return xml;
    return Entrega(valores, chave + ".pdf", [&](const QString& arquivo) {
        // A note issued offline is drawn by ImprimeContingencia, and the others by the engine's
        // own DANFE.
        if (documentos.value(chave).situacao == "REGISTRADA")
            ImprimeContingencia(documentos.value(chave), arquivo);
        else
            motor->ExportarDanfe("1", xml, {}, 1, arquivo);
    });
}

QString ServidorEdocLocal::Entrega(const QMap<QString, QString>& consulta, const QString& nome,
                                   const std::function<void(const QString& arquivo)>& desenha)
{
    // Only the file's name comes from the request, so that no key writes outside the folder.
    const QString arquivo = pastaPdf + QFileInfo(nome).fileName();
    // A request without this parameter takes this path: the file is drawn and a link comes back,
    // which the workstation then fetches through the "pdf/" branch of Responde.
    if (consulta.value("modoimpressao").compare("impressora", Qt::CaseInsensitive) != 0) {
        desenha(arquivo);
        return Url(QString(Raiz) + "pdf/" + QFileInfo(nome).fileName());
    }
    const QString impressora = consulta.value("impressora");
    const QStringList impressoras = InstalledPrinters();
    // Both printer checks come before the drawing, so a refused request creates no file. An empty
    // printer name passes, and the reply then names the default printer.
    if (impressoras.isEmpty())
        return Erro("EKitManImpressoraException", "Nenhuma impressora instalada no servidor");
    if (!impressora.isEmpty() && !impressoras.contains(impressora))
        return Erro("EKitManImpressoraException", "Impressora não encontrada no servidor: " + impressora);
    desenha(arquivo);
    // The file must already be drawn, since this call prints it from disk. The printing is
    // recorded only afterwards, so an exception on the way leaves no entry in impressoes.
    Desktop::Current->PrintFile(arquivo, impressora);
    impressoes.push_back({consulta.value("chavenota"), impressora});
    return "OK" + conta.delimitador + "Documento enviado para a impressora " +
           (impressora.isEmpty() ? PrintSystem::Current().DefaultPrinter() : impressora);
}

QString ServidorEdocLocal::EnviaServico(const QString& arquivo)
{
    const QStringList linhas = arquivo.split("\r\n");
    QStringList respostas;
    QStringList rps;
    const auto recebe = [&] {
        // The first INCLUIRRPS calls this with nothing gathered yet, and an empty text does so at
        // the end; neither may create a record.
        if (rps.isEmpty())
            return;
        Servico servico;
        servico.id = Campo(rps, "idIntegracao");
        // Two layouts are accepted, each with its own field names for the number and the series;
        // the second name is read when the first one is empty or absent.
        servico.numero = Campo(rps, "NumeroRps").isEmpty() ? Campo(rps, "Numerort") : Campo(rps, "NumeroRps");
        servico.serie = Campo(rps, "SerieRps").isEmpty() ? Campo(rps, "codigoseriert") : Campo(rps, "SerieRps");
        servico.email = Campo(rps, "EmailDestinatario");
        servico.tx2 = rps.join("\r\n");
        // Number and series together identify an RPS. Those accepted earlier in the same text are
        // already in servicos, so a repetition inside one text is caught as well. The error takes
        // the RPS's place in the replies and the remaining ones are still processed.
        for (const Servico& outro : std::as_const(servicos))
            if (outro.numero == servico.numero && outro.serie == servico.serie) {
                respostas << Erro("EKitManNFSeJaExiste", "O RPS já existe no servidor: rps(" + servico.numero +
                                                             ") série(" + servico.serie + ")");
                rps.clear();
                return;
            }
        servico.handle = QString::number(++protocolosServico);
        // With no answer set, the comparison is false and the RPS starts as RECEBIDA. Any other
        // outcome set through ResponderServico appears only when ResolveServico is called.
        servico.situacao = respostaServico == "REJEITADA" ? "REJEITADA" : "RECEBIDA";
        RegistraServico(servico);
        servico.motivo = "RPS recebido";
        respostas << servico.handle + conta.delimitador + servico.motivo;
        servicos[servico.handle] = servico;
        rps.clear();
    };
    for (const QString& linha : linhas) {
        // The marker closes the RPS before it, and then opens the next one as its first line.
        // Lines ahead of the first marker are ignored, because nothing has been gathered yet.
        if (linha.trimmed().compare("INCLUIRRPS", Qt::CaseInsensitive) == 0)
            recebe();
        if (linha.trimmed().compare("INCLUIRRPS", Qt::CaseInsensitive) == 0 || !rps.isEmpty())
            rps << linha;
    }
    // No line marks the end of an RPS, so the last one has to be closed here.
    recebe();
    return respostas.join("\r\n");
}

QString ServidorEdocLocal::ResolveServico(const QStringList& linhas)
{
    const QString handle = Campo(linhas, "Handle");
    if (!servicos.contains(handle))
        return Erro("EKitManNFSeHandleNotFoundException", "NFS-e não encontrada no servidor");
    Servico& servico = servicos[handle];
    // A rejected RPS whose key was typed at the console counts as authorised with it.
    std::vector<Binding> chave{{"HANDLE", handle.toInt()}};
    const auto registro = bancoServico
                              ->Prepare("SELECT PROTOCOLO, TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS') FROM "
                                        "EDOC.TKITNFSE WHERE HANDLE = :HANDLE AND SITUACAO = 'ENVIADA'")
                              ->Query(chave);
    // The database row is looked at first, so a key entered at the console prevails over an answer
    // set with ResponderServico, and both prevail over the plain authorisation at the end. The
    // protocol and date are the ones in the row.
    if (!registro.cells.isEmpty()) {
        servico.situacao = "AUTORIZADA";
        servico.motivo = "NFS-e autorizada";
        servico.protocolo = registro.cells[0].AsString();
        servico.dataAutorizacao = registro.cells[1].AsString();
        return "OK";
    }
    if (respostaServico) {
        servico.situacao = *respostaServico;
        // Without a reason of its own the text is made from the state, for example "RPS
        // rejeitada".
        servico.motivo = motivoServico.isEmpty() ? "RPS " + servico.situacao.toLower() : motivoServico;
        return "OK";
    }
    servico.situacao = "AUTORIZADA";
    servico.motivo = "NFS-e autorizada";
    servico.protocolo = "NFSE" + QString::number(++protocolosServico);
    servico.dataAutorizacao = FormatDateTime("dd/mm/yyyy hh:nn:ss", AutoridadeLocal::Agora());
    return "OK";
}

QString ServidorEdocLocal::ConsultaServico(const QMap<QString, QString>& valores) const
{
    QMap<QString, QString> filtro;
    // "handle=12 and serie=1" becomes two entries. An empty filter becomes one entry with an empty
    // name, which no test below looks for, so it selects each record.
    for (const QString& condicao : valores.value("filtro").split(" and "))
        filtro[condicao.section('=', 0, 0).trimmed().toLower()] = condicao.section('=', 1).trimmed();
    const QStringList campos = valores.value("campos").split(',');
    QStringList linhas;
    for (const Servico& s : servicos) {
        // Conditions add up, and only those present can exclude a record. The CNPJ is compared
        // with the account, since the records carry none: another company's number empties the
        // result.
        if ((filtro.contains("handle") && filtro.value("handle") != s.handle) ||
            (filtro.contains("idintegracao") && filtro.value("idintegracao") != s.id) ||
            (filtro.contains("nrps") && filtro.value("nrps") != s.numero) ||
            (filtro.contains("serie") && filtro.value("serie") != s.serie) ||
            (filtro.contains("cnpj") && filtro.value("cnpj") != conta.cnpj))
            continue;
        QStringList valoresLinha;
        for (const QString& campo : campos) {
            const QString c = campo.trimmed().toLower();
            // Values follow the order of the request, with a blank for an unknown name so that
            // positions hold. Unlike in Linha, the e-mail flag depends on the address alone and
            // not on the state.
            valoresLinha << (c == "handle"          ? s.handle
                             : c == "nprotocolo"    ? s.protocolo
                             : c == "idintegracao"  ? s.id
                             : c == "motivo"        ? s.motivo
                             : c == "situacao"      ? s.situacao
                             : c == "envemail"      ? QString(s.email.isEmpty() ? "N" : "S")
                             : c == "email"         ? s.email
                             : c == "dtautorizacao" ? s.dataAutorizacao
                             : c == "nrps"          ? s.numero
                             : c == "serie"         ? s.serie
                                                    : QString());
        }
        linhas << valoresLinha.join(conta.delimitador);
    }
    // No match gives this sentence, neither an empty text nor an "Erro" line.
    return linhas.isEmpty() ? QString("NENHUM registro encontrado") : linhas.join("\r\n");
}

QString ServidorEdocLocal::ExportaXmlServico(const QStringList& linhas)
{
    // The account's CNPJ must be given exactly as it is stored; the period is examined only after
    // it matches.
    if (Campo(linhas, "CNPJ") != conta.cnpj)
        return Erro("EKitManNFSeException", "CNPJ " + Campo(linhas, "CNPJ") + " não pertence à conta");
    const QDate inicio = QDate::fromString(Campo(linhas, "DtInicial"), "dd/MM/yyyy");
    const QDate fim = QDate::fromString(Campo(linhas, "DtFinal"), "dd/MM/yyyy");
    if (!inicio.isValid() || !fim.isValid())
        return Erro("EKitManNFSeException", "Período inválido");
    QString notas;
    for (const Servico& s : std::as_const(servicos)) {
        // The first ten characters of "07/05/2024 14:05:09" are the date alone, so both ends of
        // the period are included whatever the hour. A record that is not authorised is dropped by
        // its state before its date counts.
        const QDate autorizada = QDate::fromString(s.dataAutorizacao.left(10), "dd/MM/yyyy");
        if (s.situacao != "AUTORIZADA" || autorizada < inicio || autorizada > fim)
            continue;
        // The values are escaped because a "<" or "&" from a client's text would otherwise break
        // the XML.
        notas += "<CompNfse><Nfse><InfNfse><Numero>" + s.protocolo.toHtmlEscaped() + "</Numero><DataEmissao>" +
                 s.dataAutorizacao.toHtmlEscaped() + "</DataEmissao><IdentificacaoRps><Numero>" +
                 s.numero.toHtmlEscaped() + "</Numero><Serie>" + s.serie.toHtmlEscaped() +
                 "</Serie></IdentificacaoRps></InfNfse></Nfse></CompNfse>";
    }
    const QString xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ConsultarNfseResposta><Prestador><Cnpj>" +
                        conta.cnpj.toHtmlEscaped() + "</Cnpj><Municipio>" +
                        Campo(linhas, "NomeCidade").toHtmlEscaped() +
                        "</Municipio><Orgao>Prefeitura Municipal - Secretaria de Finanças</Orgao></Prestador>"
                        "<ListaNfse>" +
                        notas + "</ListaNfse></ConsultarNfseResposta>";
    // Only the file's name comes from the request, so that no value writes outside the folder.
    const QString nome = QFileInfo("nfse-" + conta.cnpj + "-" + inicio.toString("yyyyMMdd") + ".xml").fileName();
    // Written to the PDF folder because the returned link is served from there; the ".xml" ending
    // makes Responde send it as application/xml.
    WriteTextFile(pastaPdf + nome, xml, Encoding::Utf8);
    return Url(QString(Raiz) + "pdf/" + nome);
}

QString ServidorEdocLocal::DescartaServico(const QString& handle)
{
    // The removal also tells whether the handle existed, so no separate lookup is needed. It
    // leaves the row in the database alone.
    if (!servicos.remove(handle))
        return Erro("EKitManNFSeHandleNotFoundException", "NFS-e não encontrada no servidor");
    return "OK";
}

QString ServidorEdocLocal::EmailServico(const QStringList& linhas)
{
    if (!servicos.contains(Campo(linhas, "Handle")))
        return Erro("EKitManNFSeHandleNotFoundException", "NFS-e não encontrada no servidor");
    // Only requests for a known handle are recorded, and a repeated address is added again, so the
    // list counts the requests.
    emailsServico << Campo(linhas, "EmailTomador");
    return "OK,E-mail enviado para " + Campo(linhas, "EmailTomador");
}

void ServidorEdocLocal::ResponderServico(const std::optional<QString>& situacao, const QString& motivo)
{
    const std::lock_guard trava(guarda);
    // The state and its reason change under one lock, so a reader that takes the lock cannot see
    // one without the other. An empty optional brings back the normal authorisation in
    // ResolveServico.
    respostaServico = situacao;
    motivoServico = motivo;
}

QMap<QString, ServidorEdocLocal::Servico> ServidorEdocLocal::Servicos() const
{
    const std::lock_guard trava(guarda);
    // A copy again, so later requests do not change what the caller holds.
    return servicos;
}

QStringList ServidorEdocLocal::EmailsServico() const
{
    const std::lock_guard trava(guarda);
    return emailsServico;
}
