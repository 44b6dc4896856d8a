/*
 * Loads, saves and checks the settings of the CT-e component, and passes them on to the events
 * component that sends its cancellations. Loading and saving run through one routine,
 * Configuracoes, which is told the direction, so a key added there is both read and written. The
 * path of the last file loaded or saved is remembered and serves a later save without a name. The
 * events component is built on demand and refreshed from the current settings at each request for
 * it.
 */
#include "componentes/cte/KitCTe.h"
#include "componentes/cte/CTeDacte.h"

#include "componentes/cte/KitCTeEventos.h"
#include "componentes/cte/KitEventos.h"

#include "componentes/cte/CTeException.h"
#include "componentes/cte/CTeUtils.h"
#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitIni.h"
#include "componentes/kit/KitTexto.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

namespace cte {

namespace {

constexpr char ErroAoCarregar[] = "Erro ao carregar configurações: ";
constexpr char ErroAoSalvar[] = "Erro ao salvar configurações: ";

// Fills the "%s" of the reason with the value and throws; reasons without a "%s" are given an
// empty value. Erro must be constructible from a message and the error log folder.
template <class Erro>
[[noreturn]] void Recusar(const QString& pastaLogErro, const char* motivo, const QString& valor)
{
    throw Erro(Preencher(motivo, {valor}), pastaLogErro);
}

} // namespace

TKitCTe::TKitCTe(TComponent* owner) : TKitCustomCTe(owner)
{
    // A virtual call made while constructing runs this class's version, not one from a class
    // derived from it.
    PreencherLocais();
    // The DACTE settings find their files through this component's folders. A copy of the struct
    // keeps pointing here, so it must not outlive the component.
    DacteSettings.FKitCTe = this;
    SetMappingFileName("MappingCTe.txt");
    SetVersaoManual(vm300);
    SetMappingFileNameCCe("MappingCCeCTe.txt");
}

// Defined here and not in the header because the unique_ptr members hold types that the header
// only declares; destroying them needs the full definitions included above.
TKitCTe::~TKitCTe() = default;

TKitCTeEventos& TKitCTe::GetEventos()
{
    if (!eventos)
        eventos = std::make_unique<TKitCTeEventos>();
    // Runs on each call and not only on creation, so a setting changed here reaches the events
    // component at its next use. For the same reason, a value set directly on the fields assigned
    // below is lost at the next call.
    eventos->CopiarConfiguracao(*this);
    eventos->VersaoProduto = Versao;
    eventos->OnLog = OnLog;
    TKitImpressaoCCeSettings& carta = eventos->ImpressaoCCeSettings;
    carta.QtdeCopias = DacteSettings.QtdeCopias;
    carta.LogotipoEmitente = DacteSettings.LogotipoEmitente;
    // The correction letter has its own model: the DACTE's models are not used for it.
    carta.ModeloRTM = DacteSettings.ModeloRTMCCe;
    carta.LineDelimiter = DacteSettings.LineDelimiter;
    eventos->OnXmlEveDestinatario = OnXmlEveDestinatario;
    return *eventos;
}

// Sends through the events component, then copies the log names back, because callers look for
// them on this component and not on the other. The recipient's file is built from the log files,
// so with SalvarLogsEmDisco off the event is still sent but no "-can.xml" is written here.
QString TKitCTe::CancelarCTEvento(const QString& aChave, const QString& aNumProtocolo, const QString& aJustificativa,
                                  const QString& aDataHoraEvento, const QString& aSequenciaEvento)
{
    TKitCTeEventos& componente = GetEventos();
    QString logEnvio;
    QString logRetorno;
    const QString retorno = componente.CancelarCTEvento(aChave, aNumProtocolo, aJustificativa.trimmed(),
                                                        aDataHoraEvento, aSequenciaEvento, logEnvio, logRetorno);
    UltimoLogEnvio = componente.UltimoLogEnvio;
    UltimoLogRetorno = componente.UltimoLogRetorno;
    if (SalvarLogsEmDisco) {
        const QString pedido = TKitCTEUtils::LoadFromFile(DiretorioLog() + logEnvio);
        const QString resposta = TKitCTEUtils::LoadFromFile(DiretorioLog() + logRetorno);
        // Only a reply with status 135 produces the file; with another status the reply is still
        // returned for the caller to examine.
        if (ObterValorTag("cStat", resposta) == "135")
            GerarXmlCancelamentoDestinatario(aChave, pedido, resposta,
                                             DiretorioXmlTomadorServico() + aChave + "-can.xml");
    }
    return retorno;
}

void TKitCTe::PreencherLocais()
{
    // Appends without clearing the list first, so a second call would repeat the states.
    for (const QString& linha : EstadosIBGE())
        LocalList << linha;
}

void TKitCTe::SetVersaoManual(TVersaoManualCTe versao)
{
    // The version is stored before its text is asked for. DacteSettings keeps a copy of that text,
    // so assigning VersaoManualCustom directly would leave the copy behind.
    VersaoManualCustom = versao;
    DacteSettings.VersaoManual = VersaoManualStr();
}

void TKitCTe::ChecarCertificado()
{
    FalhandoComo<EKitCTeChecaCertificadoException>({}, DiretorioLogErro(), [&] { VerificarCertificado(); });
}

void TKitCTe::LoadConfig(const QString& arquivo)
{
    FalhandoComo<EKitCTeException>({}, DiretorioLogErro(), [&] {
        // With "C:\cfg\loja.ini" missing but "C:\cfg" present, the path becomes
        // "C:\cfg\cteConfig.ini"; if that is missing too, the load is refused with that second
        // path in the message.
        QString caminho = GetINIFilePath(arquivo);
        // A file that is not there stands for its folder's settings.
        if (!FileExists(caminho) && !arquivo.isEmpty() && DirectoryExists(ExtractFilePath(caminho)))
            caminho = JoinPath(ExtractFilePath(caminho), "cteConfig.ini");
        if (!FileExists(caminho))
            throw EKitCTeConfigINIException(Preencher("Arquivo %s não foi encontrado", {caminho}), DiretorioLogErro());
        TIniFile ini(caminho);
        CarregarConfiguracoes(ini);
        // Remembered only after the whole load went through: a failed load leaves the earlier
        // path, and a later save without a name still goes there. Settings assigned before the
        // failure are not rolled back.
        arquivoConfig = caminho;
    });
}

// Leaves the remembered path alone, so loading this way does not make Configurado() true.
void TKitCTe::LoadConfig(TIniFile& ini)
{
    FalhandoComo<EKitCTeException>({}, DiretorioLogErro(), [&] { CarregarConfiguracoes(ini); });
}

void TKitCTe::SaveConfig(const QString& arquivo)
{
    FalhandoComo<EKitCTeException>({}, DiretorioLogErro(), [&] {
        // An explicit name wins; without one the remembered file is used, and only when there is
        // none does GetINIFilePath choose.
        const QString caminho = arquivo.isEmpty() && !arquivoConfig.isEmpty() ? arquivoConfig : GetINIFilePath(arquivo);
        TIniFile ini(caminho);
        SalvarConfiguracoes(ini);
        // The settings have only been put into the ini object so far; this call writes the file.
        // The path is remembered after it, so a failed write does not change where the next save
        // goes.
        FalhandoComo<EKitCTeConfigINIException>(ErroAoSalvar, DiretorioLogErro(), [&] { ini.Save(); });
        arquivoConfig = caminho;
    });
}

// Fills the caller's object without calling Save on it: writing it to disk is left to the caller.
void TKitCTe::SaveConfig(TIniFile& ini)
{
    FalhandoComo<EKitCTeException>({}, DiretorioLogErro(), [&] { SalvarConfiguracoes(ini); });
}

void TKitCTe::CarregarConfiguracoes(TIniFile& ini)
{
    FalhandoComo<EKitCTeConfigINIException>(ErroAoCarregar, DiretorioLogErro(), [&] {
        Configuracoes({ini, TKitIni::Ler, Secao()});
    });
}

void TKitCTe::SalvarConfiguracoes(TIniFile& ini)
{
    FalhandoComo<EKitCTeConfigINIException>(ErroAoSalvar, DiretorioLogErro(), [&] {
        // Indexed by the value of TipoCertificado, so the names must stay in the order of that
        // enumeration, and a new kind of store needs its name here. The key is written outside
        // Configuracoes, so loading does not read it back.
        constexpr const char* Repositorios[] = {"MEMORY_STORE", "LOCAL_MACHINE_STORE", "CURRENT_USER_STORE",
                                                "ACTIVE_DIRECTORY_USER_STORE", "SMART_CARD_USER_STORE"};
        ini.WriteString(Secao(), "Repositorio", Repositorios[TipoCertificado]);
        Configuracoes({ini, TKitIni::Gravar, Secao()});
    });
}

// One list of keys for both directions: the TKitIni passed in carries the file, the section and
// whether to read or write. Plain fields are given by reference; values behind a setter go through
// Convertida with their current text, a default and the setter that takes the text read.
void TKitCTe::Configuracoes(const TKitIni& ini)
{
    // Forwards to Convertida unchanged; it serves the keys that hold a folder or a server list's
    // file name.
    const auto pasta = [&](const char* chave, const QString& atual, const QString& padrao, auto definir) {
        ini.Convertida(chave, atual, padrao, definir);
    };
    pasta("DiretorioLogErro", DiretorioLogErro(), {}, [&](const QString& lido) { SetDiretorioLogErro(lido); });
    pasta("DiretorioLog", DiretorioLog(), "\\Log", [&](const QString& lido) { SetDiretorioLog(lido); });
    ini.Chave("CNPJ", CNPJ);
    // The current version is also the default, so a file without the key keeps the version already
    // set instead of forcing a fixed one.
    ini.Convertida("VersaoManual", VersaoManualStr(), VersaoManualStr(), [&](const QString& lido) {
        SetVersaoManual(TKitCTEUtils::StrToVersaoManual(lido, DiretorioLog()));
    });
    ini.Convertida("MappingFileName", MappingFileName(), "MappingCTe.txt",
                   [&](const QString& lido) { SetMappingFileName(lido); });
    ini.Chave("MaxSizeLoteEnvio", MaxSizeLoteEnvio, 500);
    pasta("DiretorioXmlTomadorServico", DiretorioXmlTomadorServico(), "XmlTomadorServico\\",
          [&](const QString& lido) { SetDiretorioXmlTomadorServico(lido); });
    ini.Chave("AnexarDactePDF", AnexarDactePDF, true);
    ini.Chave("IgnoreInvalidCertificates", IgnoreInvalidCertificates, false);
    ini.Chave("CaminhoCertificado", CaminhoCertificado);
    // Passwords are kept in protected form; one written plainly by hand is read as it stands.
    ini.Segredo("SenhaCertificado", SenhaCertificado);
    ini.Convertida("NomeCertificado", nomeCertificado, {}, [&](const QString& lido) { DefinirNomeCertificado(lido); });
    ini.Convertida("UF", UF(), "SP", [&](const QString& lido) { SetUF(lido); });
    pasta("ArquivoServidoresHom", ArquivoServidoresHom(), "cteServidoresHom.ini",
          [&](const QString& lido) { SetArquivoServidoresHom(lido); });
    pasta("ArquivoServidoresProd", ArquivoServidoresProd(), "cteServidoresProd.ini",
          [&](const QString& lido) { SetArquivoServidoresProd(lido); });
    pasta("DiretorioEsquemas", DiretorioEsquemas(), "\\Esquemas",
          [&](const QString& lido) { SetDiretorioEsquemas(lido); });
    pasta("DiretorioTemplates", DiretorioTemplates(), "\\Templates",
          [&](const QString& lido) { SetDiretorioTemplates(lido); });
    // The current folder serves as its own default here too.
    pasta("DiretorioTemporario", DiretorioTemporario(), DiretorioTemporario(),
          [&](const QString& lido) { SetDiretorioTemporario(lido); });
    // The file counts from 1 and the enumeration from 0, so akProducao is written as "1" and
    // akHomologacao as "2"; changing the enumeration's values would break files already saved.
    // Without the key, the default "2" selects akHomologacao. Blanks around the number are
    // accepted: " 1 " is read as production.
    ini.Convertida("Ambiente", QString::number(Ambiente + 1), "2", [&](const QString& lido) {
        // The engine knows two environments only: any other number would name none, and is refused.
        const QString valor = lido.trimmed();
        if (valor != "1" && valor != "2")
            throw EKitCTeException(Preencher("Valor inválido para Ambiente: %s", {lido}), DiretorioLogErro());
        Ambiente = valor == "1" ? akProducao : akHomologacao;
    });
    ini.Chave("Usuario", Usuario);
    ini.Segredo("Senha", Senha);
    ini.Chave("TimeOut", TimeOut, 0);
    ini.Chave("ConexaoSegura", ConexaoSegura, false);
    ini.Chave("ValidarEsquema", ValidarEsquemaAntesEnvio, false);
    ini.Chave("Proxy", Proxy);
    ini.Convertida("ModoOperacao", ModoOperacaoToStr(ModoOperacao()), "NORMAL",
                   [&](const QString& lido) { SetModoOperacao(StrToModoOperacao(lido)); });
    ini.Convertida("MappingFileNameCCe", MappingFileNameCCe(), {},
                   [&](const QString& lido) { SetMappingFileNameCCe(lido); });
    ini.Segredo("PinCode", PinCode);
    ini.Chave("AtualizarArquivoServidores", AtualizarArquivoServidores, true);
    ini.Chave("HttpLibs", HttpLibs);
    ini.Chave("CaracteresRemoverAcentos", CaracteresRemoverAcentos, AcentosPadrao);

    // The DACTE's keys live in a section of their own. Those read with Opcional pass no default
    // here; their starting values are the initialisers of TDacteSettings.
    const TKitIni dacte = ini.Secao("DACTE");
    TDacteSettings& d = DacteSettings;
    dacte.Chave("LogotipoEmitente", d.LogotipoEmitente);
    dacte.Opcional("ModeloRetrato", d.ModeloRetrato);
    dacte.Opcional("ModeloPaisagem", d.ModeloPaisagem);
    dacte.Opcional("ModeloRetratoSimplificado", d.ModeloRetratoSimplificado);
    dacte.Opcional("ModeloPaisagemSimplificado", d.ModeloPaisagemSimplificado);
    dacte.Opcional("FraseHomologacao", d.FraseHomologacao);
    dacte.Opcional("FraseContingencia", d.FraseContingencia);
    dacte.Chave("QtdeCopias", d.QtdeCopias, 1);
    dacte.Chave("LineDelimiter", d.LineDelimiter, "|");
    dacte.Opcional("ModeloRTMCCe", d.ModeloRTMCCe);

    ini.Email(EmailSettings, [&](const QString& lido) { return TKitCTEUtils::StrToUseTLS(lido, {}); });
}

// Checks the settings held in memory; the argument is ignored and no file is read. The first
// failing check throws, so the later ones are not reached and one call reports one problem.
void TKitCTe::CheckConfig(const QString& /*arquivo*/)
{
    FalhandoComo<EKitCTeException>({}, DiretorioLogErro(), [&] {
        if (IsBlank(Local()))
            Recusar<EKitCTeCheckParams>(DiretorioLogErro(), "O campo Local está vazio.", {});
        if (IsBlank(CNPJ))
            Recusar<EKitCTeCheckParams>(DiretorioLogErro(), "O campo CNPJ está vazio.", {});
        // Counts characters: a CNPJ written with its punctuation has 18 and is refused, so the
        // setting must hold the bare 14.
        if (CNPJ.size() != 14)
            Recusar<EKitCTeCheckParams>(DiretorioLogErro(), "O CNPJ não possui 14 dígitos. %s", CNPJ);
        // The qualified name asks for TKitComponente's own folder, even if a class between
        // overrides DiretorioLog.
        if (!GarantirPasta(TKitComponente::DiretorioLog()))
            Recusar<EKitCTeCheckParams>(DiretorioLogErro(), "O diretório para salvar os Logs é inválido. %s",
                                        TKitComponente::DiretorioLog());
        if (!FileExists(ArquivoServidoresHom()))
            Recusar<EKitCTeFileNotFoundException>(
                DiretorioLogErro(), "Caminho dos servidores de Homologação inválido. %s", ArquivoServidoresHom());
        if (!FileExists(ArquivoServidoresProd()))
            Recusar<EKitCTeFileNotFoundException>(DiretorioLogErro(), "Caminho dos servidores de Produção inválido. %s",
                                                  ArquivoServidoresProd());
        if (!GarantirPasta(DiretorioXmlTomadorServico()))
            Recusar<EKitCTeCheckParams>(DiretorioLogErro(),
                                        "O diretório para envio de XML ao Tomador do serviço é inválido. %s",
                                        DiretorioXmlTomadorServico());
        // The limit is in kilobytes, and a larger batch is refused before sending; a limit of 0
        // would leave no room for a batch.
        if (MaxSizeLoteEnvio < 1)
            Recusar<EKitCTeCheckParams>(DiretorioLogErro(), "O tamanho máximo para o lote está com valor menor que um.",
                                        {});
    });
}

// The table pairs each field's name with whether it is empty, and its order decides which one is
// reported: with port 0 and a blank subject, the error names "Porta".
void TKitCTe::ChecarEmailSettings() const
{
    const TKitEmailSettings& email = EmailSettings;
    // A text of blanks is no setting, but a password is taken as it was typed, as the other kits take it.
    const std::pair<const char*, bool> campos[] = {
        {"ServidorSmtp", IsBlank(email.ServidorSmtp)}, {"Porta", email.Porta == 0},
        {"Usuario", IsBlank(email.Usuario)},           {"Senha", email.Senha.isEmpty()},
        {"Assunto", IsBlank(email.Assunto)},           {"Mensagem", IsBlank(email.Mensagem)}};
    for (const auto& [campo, vazio] : campos)
        if (vazio)
            throw EKitCTeCheckParams(Preencher("O campo \"%s\" da configuração de e-mail está vazio.", {campo}),
                                     DiretorioLogErro());
}

QString TKitCTe::TestarEmailConfig()
{
    // The check is passed as a callback, not called here, so that its refusal can come back as the
    // returned text like a failed sending.
    return TestarEmail([&] { ChecarEmailSettings(); }, "Teste de configuração de e-mail do Componente CTe");
}

} // namespace cte
