#include "componentes/kit/KitComponente.h"

#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitTexto.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

namespace {

bool EhRecente(const QString& arquivo)
{
    // On the platform's clock, as every moment of the kit.
    constexpr double QuatroHoras = 4.0 / 24;
    const TDateTime gravado = FileModified(arquivo);
    return !gravado.IsEmpty() && std::abs(Now() - gravado) < QuatroHoras;
}

} // namespace

void TKitComponente::SetUF(const QString& sigla)
{
    if (CodigoIbgeUF(sigla).isEmpty())
        Falhar(Falha::Parametro, Preencher("a sigla da UF %s, é inválida.", {sigla}));
    uf = UpperCase(sigla);
}

QString TKitComponente::PastaOuPadrao(const QString& pasta, const QString& padrao)
{
    return ExpandirPasta(pasta.isEmpty() ? ObterDiretorioAtual() + padrao : pasta);
}

QString TKitComponente::ArquivoServidoresHom() const
{
    return ExpandirCaminho(arquivoServidoresHom);
}

QString TKitComponente::ArquivoServidoresProd() const
{
    return ExpandirCaminho(arquivoServidoresProd);
}

QString TKitComponente::DiretorioLog() const
{
    return PastaOuPadrao(diretorioLog, "Log");
}

QString TKitComponente::DiretorioLogErro() const
{
    if (!diretorioLogErro.isEmpty() && DirectoryExists(diretorioLogErro))
        return diretorioLogErro;
    return PastaOuPadrao({}, "LogErro");
}

void TKitComponente::SetDiretorioLogErro(const QString& pasta)
{
    diretorioLogErro = PastaOuPadrao(pasta, "LogErro");
    if (!GarantirPasta(diretorioLogErro))
        GarantirPasta(DiretorioLogErro());
}

QString TKitComponente::DiretorioTemporario() const
{
    // The platform's private temporary folder stands for the common application-data one: what lands there may be
    // signed documents, and no other account reads them.
    const QString pasta = diretorioTemporario.isEmpty() ? TempFolder() : diretorioTemporario;
    GarantirPasta(pasta);
    return pasta;
}

void TKitComponente::SetDiretorioTemporario(const QString& pasta)
{
    diretorioTemporario = ExpandirPasta(pasta);
    GarantirPasta(diretorioTemporario);
}

TKitGovX& TKitComponente::ObterGov()
{
    // The first use does not switch IgnoreInvalidCertificates on, nor the certificate's kind to a file: a server whose
    // certificate fails would then be trusted without anybody asking for it. Nor is HttpLibs defaulted: the
    // transport here is one, and reads no list of libraries.
    gov.EmailSettings = EmailSettings;
    gov.SignerSettings = {TipoCertificado, CaminhoCertificado, SenhaCertificado, nomeCertificado};
    gov.HttpSettings = {Proxy, Usuario, Senha, TimeOut, IgnoreInvalidCertificates};
    gov.OnCheckCertificate = OnCheckCertificate;
    return gov;
}

TKitGovUtils& TKitComponente::ObterUtils()
{
    utils.SaveLogToFile = SalvarLogsEmDisco;
    utils.OnLog = OnLog;
    utils.OnLogContent = OnLogContent;
    return utils;
}

template <class Acao>
auto TKitComponente::ComCertificado(Acao acao, Falha falha)
{
    try {
        return std::invoke(acao, ObterGov());
    } catch (const Exception& erro) {
        Falhar(falha, erro.Message());
        throw;
    }
}

QString TKitComponente::NomeCertificado()
{
    if (nomeCertificado.isEmpty() && !CaminhoCertificado.isEmpty())
        return GetNomeCertificadoViaCaminho({}, {});
    return nomeCertificado;
}

void TKitComponente::SetNomeCertificado(const QString& nome)
{
    nomeCertificado = nome;
    if (!nome.isEmpty())
        VerificarCertificado();
}

void TKitComponente::VerificarCertificado()
{
    ComCertificado(&TKitGovX::CheckCertificate);
}

QString TKitComponente::GetNomeCertificadoViaCaminho(const QString& caminho, const QString& senha)
{
    return ComCertificado([&](TKitGovX& servico) { return servico.CertificateNameByPath(caminho, senha); });
}

TDateTime TKitComponente::GetVencimentoCertificado()
{
    return ComCertificado(&TKitGovX::CertificateExpiration, FalhaDoCertificadoGuardado());
}

TDateTime TKitComponente::GetValidadeInicialCertificado()
{
    return ComCertificado(&TKitGovX::CertificateValidFrom);
}

QStringList TKitComponente::ListarCertificados()
{
    return ComCertificado(&TKitGovX::ListCertificates);
}

bool TKitComponente::RemoverCertificado(const QString& nome)
{
    return ComCertificado([&](TKitGovX& servico) { return servico.RemoveCertificate(nome); },
                          FalhaDoCertificadoGuardado());
}

QString TKitComponente::ArquivoServidores() const
{
    return Ambiente == akProducao ? ArquivoServidoresProd() : ArquivoServidoresHom();
}

TIniFile TKitComponente::GetServersIni() const
{
    const QString arquivo = ArquivoServidores();
    if (!FileExists(arquivo))
        Falhar(Falha::ArquivoAusente, Preencher("O arquivo de servidores informado não existe: %s", {arquivo}));
    return TIniFile(arquivo);
}

void TKitComponente::RenovarListasDeServidores(const OrigemDaLista& producao, const OrigemDaLista& homologacao)
{
    const QString servidor = Setting("Kit", "ServidorDeRecursos");
    const std::pair<QString, OrigemDaLista> listas[] = {{ArquivoServidoresProd(), producao},
                                                        {ArquivoServidoresHom(), homologacao}};
    if (!AtualizarArquivoServidores || servidor.isEmpty() || (EhRecente(listas[0].first) && EhRecente(listas[1].first)))
        return;

    // The lists in use are replaced only when both new ones have arrived and passed the check.
    const auto nova = [](const QString& lista) { return lista + ".novo"; };
    try {
        const Finally limpar([&] {
            for (const auto& [lista, origem] : listas)
                DeleteFile(nova(lista));
        });
        for (const auto& [lista, origem] : listas) {
            if (lista.isEmpty())
                return;
            ObterGov().UpdateResource(servidor + origem.caminho, nova(lista));
            if (!ReadTextFile(nova(lista)).contains("endereco=" + origem.portal, Qt::CaseInsensitive))
                return;
        }
        for (const auto& [lista, origem] : listas)
            RenameFile(nova(lista), lista);
    } catch (const Exception&) {
        // Issuing goes on with the lists that are there.
    }
}

QString TKitComponente::SalvarLog(const QString& texto, const QString& tipo, const QString& id, QString nomeArquivo)
{
    if (nomeArquivo.isEmpty())
        nomeArquivo = TKitGovUtils::GetLogFileName(tipo, id);
    if (SalvarLogsEmDisco && !GarantirPasta(DiretorioLog()))
        Falhar(Falha::Log, Preencher("Diretório de log não pode ser criado ou está vazio: %s", {DiretorioLog()}));
    ObterUtils().Log(texto, tipo, DiretorioLog(), nomeArquivo, id);
    return nomeArquivo;
}

void TKitComponente::ValidarConfiguracaoEmail() const
{
    const TKitEmailSettings& email = EmailSettings;
    // A text of blanks is no setting, but a password is taken as it was typed.
    const std::pair<const char*, bool> campos[] = {
        {"ServidorSmtp", IsBlank(email.ServidorSmtp)}, {"Porta", email.Porta == 0},
        {"Usuário", IsBlank(email.Usuario)},           {"Senha", email.Senha.isEmpty()},
        {"Assunto", IsBlank(email.Assunto)},           {"Mensagem", IsBlank(email.Mensagem)}};
    for (const auto& [campo, vazio] : campos)
        if (vazio)
            Falhar(Falha::Geral, Preencher("O campo %s da configuração de e-mail está vazio.", {campo}));
}

QString TKitComponente::TestarEmail(const std::function<void()>& checar, const QString& assunto)
{
    try {
        checar();
        const QString assuntoAnterior = EmailSettings.Assunto;
        const QString mensagem = EmailSettings.Mensagem;
        const Finally restaurar([&] {
            EmailSettings.Assunto = assuntoAnterior;
            EmailSettings.Mensagem = mensagem;
        });
        EmailSettings.Assunto = assunto;
        EmailSettings.Mensagem = "Se você recebeu este email é porque suas configurações estão corretas!";
        ObterGov().SendEmail(EmailSettings.EmailDestinatario, {});
        return {};
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& erro) {
        return "Erro ao testar configurações de email: " + erro.Message();
    }
}
