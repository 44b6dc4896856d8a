/*
 * Writes notifications and their attachments to the database and checks addresses and texts
 * beforehand. The caller fills a list of TNotificacoes with their tags and attachments;
 * validarListaDeEmail stops at the first entry with a fault, while notificar carries on past
 * failures and reports them in its result. notificar does not validate by itself, so a caller that
 * wants the checks must run them first. The file size functions stand apart from this path.
 */
#include "finance/receivables/boletos/Notificacao.h"

#include "finance/receivables/boletos/Notificacao.sql.h"
#include "frame/Consultas.h"
#include "frame/U_TALVO.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"

#include <QFile>
#include <QFileInfo>

using sql = Notificacao_sql;

bool TEntidade::adicionarTag(const QString& variavel, const QString& valor)
{
    // A repeated name is appended, not replaced. Tag returns the first entry, and in the
    // substitution the first value is also the one that takes the place of the name.
    ListaTags.push_back({variavel, valor});
    return false;
}

// The name must match in case, unlike in SubstituiVariavelMensagem. The pointer leads into
// ListaTags, so a later adicionarTag may invalidate it.
TTag* TEntidade::Tag(const QString& variavel)
{
    for (TTag& tag : ListaTags)
        if (tag.variavel == variavel)
            return &tag;
    return nullptr;
}

QString SubstituiVariavelMensagem(const std::vector<TTag>& tags, const QString& mensagemOriginal)
{
    QString mensagem = mensagemOriginal;
    // Tags work one after another on the same text, so an inserted value can itself hold a later
    // tag. With <A> = "<B>" and then <B> = "7", the text "<A>" ends as "7"; in the opposite order
    // it stays "<B>".
    for (const TTag& tag : tags)
        mensagem.replace(tag.variavel, tag.valor, Qt::CaseInsensitive);
    return mensagem;
}

// There is no all-or-nothing: a failure is shown, the rest still goes on, and false means that at
// least one insert or file failed.
bool notificar(std::vector<TNotificacoes>& lista)
{
    bool todas = true;
    for (TNotificacoes& notificacao : lista) {
        const qint64 id = ProximoSequencial("TALVO.SQ_NOTIFICACAO");
        std::vector<const TAnexo*> anexos;
        // An attachment with idEntidade 0 goes to everyone; one with 7 goes only to entity 7. The
        // pointers lead into ListaAnexos, which must not change while they are used.
        for (const TAnexo& anexo : notificacao.ListaAnexos)
            if (anexo.idEntidade == 0 || anexo.idEntidade == notificacao.Entidade.idEntidade.AsInteger())
                anexos.push_back(&anexo);
        // This must come before the substitution below, which puts the names into subject and
        // message, as in "a.pdf; b.pdf". It fills the tag only if the caller added it.
        if (TTag* lista = notificacao.Entidade.Tag("<LISTA_ANEXO>")) {
            QStringList nomes;
            for (const TAnexo* anexo : anexos)
                nomes << anexo->nomeArquivo;
            lista->valor = nomes.join("; ");
        }
        const auto& tags = notificacao.Entidade.ListaTags;
        try {
            ExecSQL(sql::InsereNotificacao, {{"ID", id},
                                             {"PROCESSO", notificacao.idProcesso},
                                             {"REMETENTE", notificacao.remetente},
                                             {"DESTINATARIO", notificacao.destinatario},
                                             {"ASSUNTO", SubstituiVariavelMensagem(tags, notificacao.assunto)},
                                             {"MENSAGEM", SubstituiVariavelMensagem(tags, notificacao.mensagem)},
                                             {"TABELA", notificacao.tabela},
                                             {"CHAVE", notificacao.chave},
                                             {"EMPRESA", notificacao.codigoEmpresa}});
        } catch (const Exception& e) {
            MessageDlg("Erro ao gerar Notificação. Erro: " + e.Message(), Msg::Error);
            todas = false;
            // Without its notification row the attachments are skipped, as they would carry an ID
            // that was not stored.
            continue;
        }
        for (const TAnexo* anexo : anexos) {
            // Each attachment has its own try, so an unreadable file costs only itself; the
            // notification and the other files stay.
            try {
                QFile arquivo(anexo->caminhoArquivo);
                if (!arquivo.open(QIODevice::ReadOnly))
                    Raise("Não foi possível ler " + anexo->caminhoArquivo);
                ExecSQL(sql::InsereAnexo,
                        {{"ID", id}, {"ANEXO", arquivo.readAll()}, {"NOME_ARQUIVO", anexo->nomeArquivo}});
            } catch (const Exception& e) {
                MessageDlg("Erro ao gerar Anexo Notificação. Erro: " + e.Message(), Msg::Error);
                todas = false;
            }
        }
    }
    return todas;
}

bool ValidaEmail(const QString& email)
{
    static const QString proibidos = "àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/\\|#$%&*§!()][{}<>˜ˆ´ªº+¹²³";
    if (email.size() < 8 || email.count('@') != 1 || !email.contains('.'))
        return false;
    // This also guarantees a character on both sides of the @, which the index accesses below rely
    // on.
    for (QChar c : {email.front(), email.back()})
        if (c == '.' || c == '@')
            return false;
    const qsizetype arroba = email.indexOf('@');
    if (email[arroba - 1] == '.' || email[arroba + 1] == '.')
        return false;
    for (QChar c : email)
        if (proibidos.contains(c))
            return false;
    return true;
}

bool validarListaDeEmail(const std::vector<TNotificacoes>& lista)
{
    for (const TNotificacoes& n : lista) {
        const QString quem = n.chave.AsString() + " - " + n.nome + "!";
        // Returns false so that each check can warn and leave in one statement; only the first
        // fault is shown.
        auto falha = [&](const QString& texto) {
            MessageDlg(texto + quem, Msg::Warning);
            return false;
        };
        if (n.mensagem.trimmed().isEmpty())
            return falha("É Necessário Informar uma Mensagem para a Entidade: ");
        if (n.remetente.trimmed().isEmpty())
            return falha("É Necessário Informar o Remetente para a Entidade: ");
        if (n.assunto.trimmed().isEmpty())
            return falha("É Necessário Informar o Assunto para a Entidade: ");
        if (n.destinatario.trimmed().isEmpty())
            return falha("É Necessário informar o Email para a Entidade: ");
        // Empty parts are kept by the split, so a list ending in ";" is refused: its last part is
        // too short for ValidaEmail.
        for (const QString& email : n.destinatario.split(';'))
            if (!ValidaEmail(email))
                return falha("Email Inválido para a Entidade: ");
    }
    return true;
}

qint64 TamanhoArquivoBytes(const QString& arquivo)
{
    const QFileInfo info(arquivo);
    // -1 marks a missing file, as 0 is the size of an empty one.
    return info.exists() ? info.size() : -1;
}

QString getTamanhoArquivoFormatado(const QString& caminho)
{
    const double bytes = static_cast<double>(TamanhoArquivoBytes(caminho));
    // The limits are strict: exactly 1048576 bytes is not yet Mb and gives 1024 Kb, while 1536
    // bytes gives one and a half Kb.
    if (bytes > 1073741824)
        return FormatFloat("#.##", bytes / 1073741824) + " Gb";
    if (bytes > 1048576)
        return FormatFloat("#.##", bytes / 1048576) + " Mb";
    if (bytes <= 1024)
        return FormatFloat("#.##", bytes) + " bytes";
    return FormatFloat("#.##", bytes / 1024) + " Kb";
}
