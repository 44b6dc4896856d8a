/*
 * Moves settings between variables and an ini section, where `Lendo` decides the direction of each
 * call, so loading and saving share one list of keys. `Email` applies this to the mail settings
 * through a table of keys. `ResolverArquivoConfig` stands apart and chooses the path of the
 * settings file.
 */
#include "componentes/kit/KitIni.h"

#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitGovUtils.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

#include <QFileInfo>

#include <algorithm>

void TKitIni::Chave(const QString& nome, QString& valor, const QString& padrao) const
{
    Convertida(nome, valor, padrao, [&](const QString& lido) { valor = lido; });
}

void TKitIni::Chave(const QString& nome, int& valor, int padrao) const
{
    if (Lendo())
        valor = static_cast<int>(arquivo.ReadInteger(secao, nome, padrao));
    else
        arquivo.WriteInteger(secao, nome, valor);
}

void TKitIni::Chave(const QString& nome, bool& valor, bool padrao) const
{
    if (Lendo())
        valor = arquivo.ReadBool(secao, nome, padrao);
    else
        arquivo.WriteBool(secao, nome, valor);
}

// The two directions must stay inverses of each other, or secrets already saved can no longer be
// read.
void TKitIni::Segredo(const QString& nome, QString& valor) const
{
    if (Lendo())
        valor = TKitGovUtils::Decrypt(arquivo.ReadString(secao, nome));
    else
        arquivo.WriteString(secao, nome, TKitGovUtils::Encrypt(valor));
}

// The caller builds `texto` even when reading, so that must have no side effects. `aplicar` runs
// only when reading.
void TKitIni::Convertida(const QString& nome, const QString& texto, const QString& padrao,
                         const std::function<void(const QString&)>& aplicar) const
{
    if (Lendo())
        aplicar(arquivo.ReadString(secao, nome, padrao));
    else
        arquivo.WriteString(secao, nome, texto);
}

void TKitIni::Email(TKitEmailSettings& email, const std::function<TUseTLS(const QString&)>& tls,
                    const QStringList& gravacao) const
{
    const TKitIni mail = Secao("MAIL");
    // The order here is the reading order, and the writing order when `gravacao` is empty. Each
    // action takes the key's name as an argument so that it can be written in the caller's
    // spelling.
    const std::pair<const char*, std::function<void(const QString&)>> chaves[] = {
        {"Servidor", [&](const QString& nome) { mail.Chave(nome, email.ServidorSmtp); }},
        {"EmailRemetente", [&](const QString& nome) { mail.Chave(nome, email.EmailRemetente); }},
        {"EmailDestinatario", [&](const QString& nome) { mail.Chave(nome, email.EmailDestinatario); }},
        {"Assunto", [&](const QString& nome) { mail.Chave(nome, email.Assunto); }},
        {"Mensagem", [&](const QString& nome) { mail.Chave(nome, email.Mensagem); }},
        {"Usuario", [&](const QString& nome) { mail.Chave(nome, email.Usuario); }},
        {"Senha", [&](const QString& nome) { mail.Segredo(nome, email.Senha); }},
        {"Porta", [&](const QString& nome) { mail.Chave(nome, email.Porta, 0); }},
        {"Autenticacao", [&](const QString& nome) { mail.Chave(nome, email.Autenticacao, false); }},
        {"TimeOut", [&](const QString& nome) { mail.Chave(nome, email.TimeOut, 30000); }},
        {"CCo", [&](const QString& nome) { mail.Chave(nome, email.CCo); }},
        {"CC", [&](const QString& nome) { mail.Chave(nome, email.CC); }},
        {"ConteudoHtml", [&](const QString& nome) { mail.Chave(nome, email.ConteudoHtml, false); }},
        {"UseSecureBlackBox", [&](const QString& nome) { mail.Chave(nome, email.UseSecureBlackBox, false); }},
        {"QtdeTentativas", [&](const QString& nome) { mail.Chave(nome, email.QtdeTentativas, 3); }},
        {"UseTLS",
         [&](const QString& nome) {
             // An absent key also passes through `tls`, as "UseRequireTLS", so an engine's own
             // function has to accept that text.
             mail.Convertida(nome, UseTLSToStr(email.UseTLS), "UseRequireTLS",
                             [&](const QString& lido) { email.UseTLS = tls(lido); });
         }},
    };
    if (Lendo() || gravacao.isEmpty()) {
        for (const auto& [nome, chave] : chaves)
            chave(nome);
        return;
    }
    // Each key is written under the name as the order spells it.
    for (const QString& nome : gravacao) {
        // Case is ignored in the search: "PORTA" finds "Porta" and is written as "PORTA". Keys
        // that `gravacao` leaves out are not written, and an unknown name raises after the earlier
        // ones were already set.
        const auto chave = std::ranges::find_if(chaves, [&](const auto& c) { return SameText(c.first, nome); });
        if (chave == std::end(chaves))
            throw Exception("No such e-mail key: " + nome);
        chave->second(nome);
    }
}

QString ResolverArquivoConfig(const QString& nome, const QString& nomePadrao)
{
    // Names are appended to this folder directly, so it has to end with a separator.
    const QString programa = ObterDiretorioAtual();
    const QString pasta = ExtractFilePath(nome);
    const QString arquivo = ExtractFileName(nome);
    if (nome.isEmpty())
        return programa + nomePadrao;
    if (FileExists(nome))
        return QFileInfo(ResolvePath(nome)).absoluteFilePath();
    if (DirectoryExists(nome))
        return JoinPath(nome, nomePadrao);
    // The file does not exist yet but its folder does, so the name is kept as given and can be
    // created there.
    if (!arquivo.isEmpty() && !pasta.isEmpty() && DirectoryExists(pasta))
        return nome;
    // A bare "cfg.ini" goes to the program's folder whether or not it exists there. With a folder
    // that does not exist, the name is used only if the program's folder holds such a file;
    // otherwise the default name applies.
    if (!arquivo.isEmpty() && (pasta.isEmpty() || FileExists(programa + arquivo)))
        return programa + arquivo;
    return programa + nomePadrao;
}
