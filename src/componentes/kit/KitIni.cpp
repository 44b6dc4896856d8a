#include "componentes/kit/KitIni.h"

#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitGovUtils.h"
#include "platform/core/Files.h"

#include <QFileInfo>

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

void TKitIni::Segredo(const QString& nome, QString& valor) const
{
    if (Lendo())
        valor = TKitGovUtils::Decrypt(arquivo.ReadString(secao, nome));
    else
        arquivo.WriteString(secao, nome, TKitGovUtils::Encrypt(valor));
}

void TKitIni::Convertida(const QString& nome, const QString& texto, const QString& padrao,
                         const std::function<void(const QString&)>& aplicar) const
{
    if (Lendo())
        aplicar(arquivo.ReadString(secao, nome, padrao));
    else
        arquivo.WriteString(secao, nome, texto);
}

void TKitIni::Email(TKitEmailSettings& email, const std::function<TUseTLS(const QString&)>& tls) const
{
    const TKitIni mail = Secao("MAIL");
    mail.Chave("Servidor", email.ServidorSmtp);
    mail.Chave("EmailRemetente", email.EmailRemetente);
    mail.Chave("EmailDestinatario", email.EmailDestinatario);
    mail.Chave("Assunto", email.Assunto);
    mail.Chave("Mensagem", email.Mensagem);
    mail.Chave("Usuario", email.Usuario);
    mail.Segredo("Senha", email.Senha);
    mail.Chave("Porta", email.Porta, 0);
    mail.Chave("Autenticacao", email.Autenticacao, false);
    mail.Chave("TimeOut", email.TimeOut, 30000);
    mail.Chave("CCo", email.CCo);
    mail.Chave("CC", email.CC);
    mail.Chave("ConteudoHtml", email.ConteudoHtml, false);
    mail.Chave("UseSecureBlackBox", email.UseSecureBlackBox, false);
    mail.Chave("QtdeTentativas", email.QtdeTentativas, 3);
    mail.Convertida("UseTLS", UseTLSToStr(email.UseTLS), "UseRequireTLS",
                    [&](const QString& lido) { email.UseTLS = tls(lido); });
}

QString ResolverArquivoConfig(const QString& nome, const QString& nomePadrao)
{
    const QString programa = ObterDiretorioAtual();
    const QString pasta = ExtractFilePath(nome);
    const QString arquivo = ExtractFileName(nome);
    if (nome.isEmpty())
        return programa + nomePadrao;
    if (FileExists(nome))
        return QFileInfo(ResolvePath(nome)).absoluteFilePath();
    if (DirectoryExists(nome))
        return JoinPath(nome, nomePadrao);
    if (!arquivo.isEmpty() && !pasta.isEmpty() && DirectoryExists(pasta))
        return nome;
    if (!arquivo.isEmpty() && (pasta.isEmpty() || FileExists(programa + arquivo)))
        return programa + arquivo;
    return programa + nomePadrao;
}
