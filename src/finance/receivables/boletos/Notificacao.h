// E-mails queued in the database for the sender on its side: the notification, its entity's template variables and
// its attachments, and the checks that an address must pass.
#pragma once

#include "platform/core/Variant.h"

#include <QString>

#include <utility>
#include <vector>

struct TTag {
    QString variavel; ///< the placeholder as it stands in the template, such as "<EMPRESA_CNPJ>"
    QString valor;
};

struct TEntidade {
    Variant idEntidade;
    std::vector<TTag> ListaTags;

    /// Always false, as callers have always read it.
    bool adicionarTag(const QString& variavel, const QString& valor);
    TTag* Tag(const QString& variavel);
};

struct TAnexo {
    QString nomeArquivo;    ///< without folder
    QString caminhoArquivo; ///< the full path
    QString tamanhoArquivo;
    qint64 idEntidade = 0; ///< 0: for every recipient
};

struct TNotificacoes {
    Variant chave;
    QString tabela, remetente, destinatario, assunto, mensagem, nome;
    Variant codigoEmpresa, idProcesso;
    std::vector<TAnexo> ListaAnexos;
    TEntidade Entidade;
};

/// Queues every notification with its attachments, each committed on its own; a failed one is reported and the rest
/// still go. True only when every notification and every attachment was written.
bool notificar(std::vector<TNotificacoes>& lista);

/// Each tag's placeholder replaced at every occurrence, ignoring case, tag after tag.
QString SubstituiVariavelMensagem(const std::vector<TTag>& tags, const QString& mensagemOriginal);

bool ValidaEmail(const QString& email);
/// Warns about the first notification without message, sender, subject or a valid recipient.
bool validarListaDeEmail(const std::vector<TNotificacoes>& lista);

/// "1,5 Kb", "12 bytes", "2,25 Mb".
QString getTamanhoArquivoFormatado(const QString& caminho);
qint64 TamanhoArquivoBytes(const QString& arquivo);
