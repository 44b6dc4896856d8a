// What the server holds, kept in its record so that a server started anew answers for the documents it had.
#include "host/edoc/ServidorEdocLocal.h"

#include "platform/core/Files.h"
#include "platform/data/Database.h"

#include <array>

namespace {

using Documento = ServidorEdocLocal::Documento;
using Servico = ServidorEdocLocal::Servico;
using Manifesto = ManifestosEdocLocal::Manifesto;

// The order is the format of the record: Valores writes the fields by position and Item reads them
// back by the same position. Moving an entry would put the values of an existing record into the
// wrong fields, and adding or removing one changes the count that Guardar declares for the kind.
constexpr std::array CamposDocumento{&Documento::chave,
                                     &Documento::lote,
                                     &Documento::situacao,
                                     &Documento::cstat,
                                     &Documento::motivo,
                                     &Documento::protocolo,
                                     &Documento::dataAutorizacao,
                                     &Documento::numero,
                                     &Documento::serie,
                                     &Documento::xml,
                                     &Documento::tx2,
                                     &Documento::email,
                                     &Documento::impressora,
                                     &Documento::protocoloCancelamento,
                                     &Documento::dataCancelamento,
                                     &Documento::xmlCancelamento,
                                     &Documento::dataEmissao,
                                     &Documento::justificativa,
                                     &Documento::fuso};

constexpr std::array CamposServico{&Servico::handle,   &Servico::id,     &Servico::numero,    &Servico::serie,
                                   &Servico::situacao, &Servico::motivo, &Servico::protocolo, &Servico::dataAutorizacao,
                                   &Servico::email,    &Servico::tx2};

// The drivers (condutores) are missing here because they are a list and not a QString member;
// Gravar appends them as one more value after these.
constexpr std::array CamposManifesto{&Manifesto::chave,
                                     &Manifesto::numero,
                                     &Manifesto::serie,
                                     &Manifesto::lote,
                                     &Manifesto::tx2,
                                     &Manifesto::situacao,
                                     &Manifesto::cstat,
                                     &Manifesto::motivo,
                                     &Manifesto::protocolo,
                                     &Manifesto::dataAutorizacao,
                                     &Manifesto::dataCancelamento,
                                     &Manifesto::protocoloCancelamento,
                                     &Manifesto::justificativa,
                                     &Manifesto::dataEncerramento,
                                     &Manifesto::protocoloEncerramento,
                                     &Manifesto::xml,
                                     &Manifesto::xmlCancelamento};

template <typename T, std::size_t N>
QStringList Valores(const T& item, const std::array<QString T::*, N>& campos)
{
    QStringList valores;
    for (QString T::*campo : campos)
        valores << item.*campo;
    return valores;
}

// The inverse of Valores. The list must hold at least N values, as they are read without a check;
// further ones are ignored, which lets a manifest's line carry its drivers at the end.
template <typename T, std::size_t N>
T Item(const QStringList& valores, const std::array<QString T::*, N>& campos)
{
    T item;
    for (std::size_t i = 0; i < N; ++i)
        item.*campos[i] = valores[static_cast<qsizetype>(i)];
    return item;
}

/// How a document of a kind is learnt again into its dictionary, by its key.
RegistroLocal::Fato GuardadosPorChave(QMap<QString, Documento>& destino)
{
    // The reader keeps a reference to the dictionary, which must therefore outlive it. When a key
    // comes twice, the later line replaces the earlier one.
    return {static_cast<qsizetype>(CamposDocumento.size()), [&destino](const QStringList& v) {
                const Documento d = Item(v, CamposDocumento);
                destino[d.chave] = d;
            }};
}

} // namespace

// Opens the record and learns its lines back into the server's members, then passes the manifests
// and RPS on to where they are used. Returns an empty text when the record opened at once, or else
// a notice for the user; a failure to open is not thrown to the caller.
QString ServidorEdocLocal::Guardar(const QString& arquivo)
{
    const std::lock_guard trava(guarda);
    // Manifests belong to another object, so they and their last protocol number are gathered in
    // locals, which come from different kinds of line, and are handed over together after the
    // reading.
    QMap<QString, Manifesto> guardados;
    int ultimoManifesto = 0;
    // Each kind names how many values its line has and how they are learnt. Kinds, counts and
    // order of values mirror what Gravar writes, so a change in one needs the same change in the
    // other.
    const QMap<QString, RegistroLocal::Fato> fatos{
        {"estado",
         {4,
          [&](const QStringList& v) {
              ultimoNsu = v[0];
              // toInt gives 0 for a text that is no number, so such a counter starts again from 0.
              protocolosCTe = v[1].toInt();
              protocolosServico = v[2].toInt();
              ultimoManifesto = v[3].toInt();
          }}},
        {"nfe", GuardadosPorChave(documentos)},
        {"cte", GuardadosPorChave(conhecimentos)},
        {"mdfe",
         {static_cast<qsizetype>(CamposManifesto.size()) + 1,
          [&](const QStringList& v) {
              Manifesto m = Item(v, CamposManifesto);
              // The last value holds the drivers, one to a line: "A\nB" gives two. Skipping empty
              // parts makes an empty value an empty list and not a list with one blank driver.
              m.condutores = v.back().split('\n', Qt::SkipEmptyParts);
              guardados[m.chave] = m;
          }}},
        {"rps",
         {static_cast<qsizetype>(CamposServico.size()),
          [this](const QStringList& v) {
              const Servico s = Item(v, CamposServico);
              servicos[s.handle] = s;
          }}},
        {"retida", {1, [this](const QStringList& v) { retidas << v[0]; }}},
        {"modos", {4, [this](const QStringList& v) {
                       modo = v[0];
                       unidadeTributada = v[1];
                       // Gravar writes an empty text for a mode that was not set; skipping it here
                       // keeps the key out of the map, as it was before.
                       for (const auto& [tipo, valor] : {std::pair{"cte", v[2]}, std::pair{"mdfe", v[3]}})
                           if (!valor.isEmpty())
                               modosTransporte[tipo] = valor;
                   }}}};
    int sequencia = 0;
    QString aviso;
    try {
        registro.Abrir(arquivo, "documentos", fatos, sequencia);
    } catch (const std::exception& falha) {
        // Nothing of it was learnt: the server starts as a new one, and the file is left for whoever looks into it.
        const QString guardado = arquivo + ".danificado";
        aviso = QString::fromUtf8(falha.what()) +
                ".\nO servidor de documentos começa sem o que guardava; o arquivo "
                "foi posto de lado em " +
                guardado + ".";
        // With the damaged file renamed, its old name is free and the record can be opened there
        // anew. If either step fails, the reason joins the notice and the server still starts.
        try {
            RenameFile(arquivo, guardado);
            registro.Abrir(arquivo, "documentos", fatos, sequencia);
        } catch (const std::exception& outra) {
            aviso += "\nNão foi possível: " + QString::fromUtf8(outra.what()) +
                     "\nO que ele receber agora não será guardado.";
        }
    }
    manifestos->Restaurar(guardados, ultimoManifesto);
    // The server's database is made anew at each start: its RPS are written there again.
    for (const Servico& servico : std::as_const(servicos))
        RegistraServico(servico);
    return aviso;
}

// Writes the whole state and not just what changed. It takes no lock itself: Atende calls it with
// guarda held, so the collections stand still while they are walked.
void ServidorEdocLocal::Gravar()
{
    // Without a record's file the server keeps everything in memory alone.
    if (registro.Arquivo().isEmpty())
        return;
    std::vector<RegistroLocal::Linha> fatos{
        {"estado",
         {ultimoNsu, QString::number(protocolosCTe), QString::number(protocolosServico),
          QString::number(manifestos->UltimoProtocolo())}}};
    for (const Documento& d : std::as_const(documentos))
        fatos.push_back({"nfe", Valores(d, CamposDocumento)});
    for (const Documento& d : std::as_const(conhecimentos))
        fatos.push_back({"cte", Valores(d, CamposDocumento)});
    for (const Manifesto& m : manifestos->Manifestos())
        fatos.push_back({"mdfe", Valores(m, CamposManifesto) << m.condutores.join('\n')});
    for (const Servico& s : std::as_const(servicos))
        fatos.push_back({"rps", Valores(s, CamposServico)});
    // The modes of issue it was given, as a server keeps its settings.
    fatos.push_back({"modos", {modo, unidadeTributada, modosTransporte.value("cte"), modosTransporte.value("mdfe")}});
    QStringList chaves = retidas.values();
    // Sorted so that the same set of keys gives the same lines at each writing.
    chaves.sort();
    for (const QString& chave : chaves)
        fatos.push_back({"retida", {chave}});
    registro.Reescrever(fatos, 0);
}

// The lock covers both the answer and the writing, so requests are served one at a time and the
// record never holds half of another request's changes.
PeerReply ServidorEdocLocal::Atende(const PeerRequest& pedido)
{
    const std::lock_guard trava(guarda);
    PeerReply resposta = Responde(pedido);
    try {
        // Written after Responde and before the reply leaves, so that what the request changed is
        // kept by the time the caller hears of it. On failure the change stays in memory, and the
        // next request tries to write the full state again.
        Gravar();
    } catch (const std::exception& falha) {
        // A server that cannot keep what it was given says so in place of its reply.
        return {Erro("EKitManException",
                     "O servidor não conseguiu guardar os documentos: " + QString::fromUtf8(falha.what()))
                    .toUtf8(),
                200, "text/plain"};
    }
    return resposta;
}

// Puts one RPS into the service database's table. Guardar calls it for each RPS it learnt. The
// handle is kept as text in Servico and turned into a number here, with 0 for a text that is no
// number.
void ServidorEdocLocal::RegistraServico(const Servico& servico)
{
    std::vector<Binding> linha{{"HANDLE", servico.handle.toInt()},
                               {"NRPS", servico.numero},
                               {"SERIE", servico.serie},
                               {"SITUACAO", servico.situacao}};
    bancoServico
        ->Prepare(
            "INSERT INTO EDOC.TKITNFSE (HANDLE, NRPS, SERIE, SITUACAO) VALUES (:HANDLE, :NRPS, :SERIE, :SITUACAO)")
        ->Execute(linha);
}
