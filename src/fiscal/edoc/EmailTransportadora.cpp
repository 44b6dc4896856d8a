/*
 * Turns the authorised notes of the selection into notification rows in the database; no mail
 * server is contacted here. The loop gathers one text block for each note and closes a message
 * when the load list changes or the message is full, then inserts the finished text once for each
 * address. An empty `romaneio` is the signal to start a new message, so the template and the
 * addresses are read again at that point. The rows of one load list must be adjacent, because only
 * a change of number between neighbours ends a group.
 */
#include "fiscal/edoc/EmailTransportadora.h"

#include "fiscal/edoc/EmailTransportadora.sql.h"
#include "fiscal/edoc/U_eDoc.h"

using sql = EmailTransportadora_sql;

namespace {

constexpr int NotasPorMensagem = 10;

// Fills the markers whose values are the same for the whole message, in any letter case. The
// `<lista_dados_notas>` marker stays in the text, since the notes are not gathered yet.
QString Substitui(QString texto, const TDataSet& linha, const QString& empresa)
{
    return texto.replace("<placa_veiculo>", linha["PLACA_VEICULO"].AsString(), Qt::CaseInsensitive)
        .replace("<sequencial_romaneio>", linha["SEQUENCIAL_ROMANEIO"].AsString(), Qt::CaseInsensitive)
        .replace("<razao_social_empresa>", empresa, Qt::CaseInsensitive)
        .replace("<razao_social_transportadora>", linha["RAZAO_SOCIAL"].AsString(), Qt::CaseInsensitive);
}

// The closing empty line separates this note from the next block, or from the continuation mark.
QString BlocoDaNota(const TDataSet& linha)
{
    const QString fim = "\r\n";
    return "     Pedido: " + linha["SEQUENCIAL_PEDIDO"].AsString() + fim +
           "     Nota: " + linha["NOTA_SAIDA"].AsString() + fim +
           "     Data: " + FormatDateTime("dd/mm/yyyy", linha["DATA_EMISSAO"].AsDateTime()) + fim +
           "     Chave de Acesso: " + linha["CHAVE_ACESSO"].AsString() + fim +
           "     Peso Bruto: " + linha["PESO_BRUTO"].AsString() + " Kg " + fim + "     Valor Total: R$ " +
           linha["VALOR_TOTAL"].AsString() + fim + fim;
}

} // namespace

void EnviarEmailTransportadora(TF_eDoc& console, TQuery& selecao)
{
    // List 15 is emptied first so that notes of an earlier run do not join this one.
    LimpaClausulaIn(15);
    for (TDataSet& nota : selecao)
        if (nota["SITUACAO"].AsString() == "A")
            GravaClausulaIn(15, nota["ID_NOTA_FISCAL"]);
    auto linhas = CriaQuery(sql::Q_Transportadora);
    if (linhas.IsEmpty())
        return;
    // The selection's current row is its last one now; its note and company key every notification.
    const Variant chave = selecao["ID_NOTA_FISCAL"];
    const Variant empresa = selecao["CODIGO_EMPRESA"];

    console.exibirLog("Enviando e-mail para Transportadora ...");
    QString romaneio, transportadora, assunto, mensagem, notas;
    int contadas = 0;
    std::unique_ptr<TOpenQuery> texto, enderecos;
    while (!linhas.Eof()) {
        // True on the first row and after each finished message, also when the same load list
        // continues in a further one.
        if (romaneio.isEmpty()) {
            texto = std::make_unique<TOpenQuery>(
                sql::qryAutoTexto, NamedValues{{"ID_AUTO_TEXTO", linhas["ID_AUTO_TEXTO"]}}, DefaultDatabase());
            enderecos = std::make_unique<TOpenQuery>(
                sql::Q_DadosEmailTransp,
                NamedValues{{"SEQUENCIAL_TRANSPORTADORA", linhas["SEQUENCIAL_TRANSPORTADORA"]},
                            {"CODIGO_EMPRESA", empresa}},
                DefaultDatabase());
            const QString razaoSocial = (*enderecos)["RAZAO_SOCIAL"].AsString();
            assunto = Substitui((*texto)["ASSUNTO"].AsString(), linhas, razaoSocial);
            mensagem = Substitui((*texto)["MENSAGEM"].AsString(), linhas, razaoSocial);
        }
        notas += BlocoDaNota(linhas);
        // The numbers are copied before `Next`, because the texts logged after it belong to the
        // row just left.
        romaneio = linhas["SEQUENCIAL_ROMANEIO"].AsString();
        transportadora = linhas["SEQUENCIAL_TRANSPORTADORA"].AsString();
        ++contadas;
        linhas.Next();

        // `Eof` is tested first, so no field is read beyond the last row. A list of 23 notes gives
        // messages of 10, 10 and 3; the first two end with the continuation mark. A list of
        // exactly 10 gives one message without it.
        const bool mesmoRomaneio = !linhas.Eof() && linhas["SEQUENCIAL_ROMANEIO"].AsString() == romaneio;
        if (mesmoRomaneio && contadas < NotasPorMensagem)
            continue;
        if (mesmoRomaneio)
            notas += "CONTINUE...";
        contadas = 0;
        // The replacement uses up the marker, so a further message needs a fresh copy of the
        // template. A template without the marker goes out with no note data.
        mensagem.replace("<lista_dados_notas>", notas, Qt::CaseInsensitive);
        // A missing template or address is reported here, after the rows were consumed, so the
        // loop still advances. The line appears once per message: three times for those 23 notes.
        if (texto->IsEmpty()) {
            console.exibirLog("Texto de E-mail da Transportadora (" + transportadora + ") não configurado!");
        } else if (enderecos->IsEmpty()) {
            console.exibirLog("Nenhum e-mail da Transportadora (" + transportadora + ") configurado!");
        } else {
            bool enviado = false;
            for (TDataSet& endereco : *enderecos) {
                // Only the insert is the address's: a sequence that fails stops the run with its own message.
                const qint64 id = ProximoSequencial("TALVO.SQ_NOTIFICACAO");
                try {
                    TQuery(sql::Q_InserirNotificacao)
                        .ExecSQL({{"ID_NOTIFICACAO", id},
                                  {"ID_PROCESSO_NOTIFICACAO", (*texto)["ID_PROCESSO_NOTIFICACAO"]},
                                  {"USUARIO", UsuarioBanco().trimmed()},
                                  {"REMETENTE", endereco["REMETENTE"]},
                                  {"DESTINATARIO", endereco["DESTINO"]},
                                  {"ASSUNTO", assunto},
                                  {"MENSAGEM", mensagem},
                                  {"CHAVE", chave},
                                  {"CODIGO_EMPRESA", empresa}});
                    enviado = true;
                } catch (const EAbort&) {
                    // An abort ends the whole run; it must not be logged as one failed address.
                    throw;
                } catch (const std::exception&) {
                    // The remaining addresses are still tried.
                    console.exibirLog("Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário");
                }
            }
            // One successful insert is enough: with two of three addresses failing, the errors and
            // this line are both logged.
            if (enviado)
                console.exibirLog("E-mail do Romaneio (" + romaneio + ") enviado para Transportadora (" +
                                  transportadora + ").");
        }
        // Makes the next row, if there is one, load the template and addresses again.
        romaneio.clear();
        notas.clear();
    }
    console.exibirLog("Envio de email para Transportadora finalizado.");
}
