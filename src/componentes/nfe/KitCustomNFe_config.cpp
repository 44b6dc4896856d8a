/*
 * Loads and saves the settings of the NF-e component in an INI file. Both directions run through
 * one list of keys, Configuracoes, and the mode inside the TKitIni it receives decides whether a
 * property is read or written. The overloads that take a file name open the file, call the
 * TIniFile overload and then remember the path in arquivoConfig, so that a later SaveConfig with
 * an empty name writes back to the same place. TKitNFe overrides Configuracoes to add its own keys
 * after these.
 */
#include "componentes/kit/KitIni.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/KitCustomNFe.h"
#include "componentes/nfe/NFeException.h"
#include "platform/core/Files.h"

namespace {

constexpr char ArquivoPadrao[] = "nfeConfig.ini";
constexpr char ErroAoCarregar[] = "Erro ao carregar configurações: ";
constexpr char ErroAoSalvar[] = "Erro ao salvar configurações: ";

} // namespace

void TKitCustomNFe::LoadConfig(const QString& arquivo)
{
    const QString caminho = ResolverArquivoConfig(arquivo, ArquivoPadrao);
    // The check comes before any property is touched, so a missing file leaves the current
    // settings as they were.
    if (!FileExists(caminho))
        throw EKitConfigINIException(Preencher("Arquivo %s não foi encontrado", {caminho}), DiretorioLogErro());
    TIniFile ini(caminho);
    // The text is kept from before the load because reading can itself change the INI:
    // ChavesDeCertificado blanks PinCode for a file certificate. The file is rewritten only when
    // the two texts differ.
    const QString antes = ini.Text();
    LoadConfig(ini);
    // Has to follow the load, since the TIniFile overload clears arquivoConfig. If the load
    // throws, no path is remembered.
    arquivoConfig = caminho;
    try {
        if (ini.Text() != antes)
            ini.Save();
    } catch (const EInOutError&) {
        // Only the PIN was to be wiped; a read-only file serves all the same.
    }
}

// Reads from an INI the caller has already opened. A change made to it while reading, such as a
// blanked PinCode, is left in the object for the caller to save.
void TKitCustomNFe::LoadConfig(TIniFile& ini)
{
    // Settings from a bare TIniFile have no known path. With arquivoConfig empty, SaveConfig with
    // an empty name does nothing instead of writing to a file loaded earlier.
    arquivoConfig.reset();
    SecaoPadrao();
    try {
        Configuracoes({ini, TKitIni::Ler, SectionINI});
    } catch (const Exception& erro) {
        // The log folder is among the first keys read, so it is asked for only now.
        throw EKitNFeConfigException(ErroAoCarregar + erro.Message(), DiretorioLogErro());
    }
}

void TKitCustomNFe::SaveConfig(const QString& arquivo)
{
    // With neither a name nor a remembered path there is nowhere to write, and the call ends
    // without an error.
    if (arquivo.isEmpty() && !arquivoConfig)
        return;
    // The path is copied out here because SaveConfig(ini) resets arquivoConfig a few lines below.
    const QString caminho = ResolverArquivoConfig(arquivo.isEmpty() ? *arquivoConfig : arquivo, ArquivoPadrao);
    TIniFile ini(caminho);
    SaveConfig(ini);
    // Set before the write, so after a failed Save the path is still known and SaveConfig with an
    // empty name can try again.
    arquivoConfig = caminho;
    FalhandoComo<EKitNFeConfigException>(ErroAoSalvar, DiretorioLogErro(), [&] { ini.Save(); });
}

// Writes the keys into the given INI and leaves saving it to the caller, as the overload above
// does with ini.Save.
void TKitCustomNFe::SaveConfig(TIniFile& ini)
{
    arquivoConfig.reset();
    SecaoPadrao();
    FalhandoComo<EKitNFeConfigException>(ErroAoSalvar, DiretorioLogErro(), [&] {
        Configuracoes({ini, TKitIni::Gravar, SectionINI});
    });
}

// A caller that cleared the section name gets the component's own section, and keeps it.
void TKitCustomNFe::SecaoPadrao()
{
    if (SectionINI.isEmpty())
        SectionINI = "NFE";
}

// Order matters when reading: the folders come first because later conversions pass
// DiretorioLogErro to their errors. Convertida takes the key, the text to write, the default and
// the setter that receives the text read, so a new property needs one line here for both
// directions.
void TKitCustomNFe::Configuracoes(const TKitIni& ini)
{
    ChavesDePastas(ini);
    ini.Chave("CNPJ", CNPJ);
    ChavesDeCertificado(ini);
    // The default is the current version, so a file without this key leaves VersaoManual as it is.
    ini.Convertida("VersaoManual", VersaoManualToStr(VersaoManual), VersaoManualToStr(VersaoManual),
                   [&](const QString& lido) { VersaoManual = StrToVersaoManual(lido, DiretorioLogErro()); });
    // Only a text that converts to 1 selects production. "2", the default, as well as "7" or "abc"
    // (toInt gives 0) all end in akHomologacao, so a damaged value cannot switch the component to
    // production.
    ini.Convertida("Ambiente", AmbienteToStr(Ambiente), "2",
                   [&](const QString& lido) { Ambiente = lido.toInt() == 1 ? akProducao : akHomologacao; });
    ini.Chave("ValidarEsquema", ValidarEsquemaAntesEnvio, false);
    ini.Chave("IgnoreInvalidCertificates", IgnoreInvalidCertificates, false);
    ini.Chave("ConexaoSegura", ConexaoSegura, true);
    ini.Chave("Proxy", Proxy);
    ini.Segredo("Senha", Senha);
    ini.Chave("Usuario", Usuario);
    ini.Chave("TimeOut", TimeOut, 0);
    ini.Chave("CaracteresRemoverAcentos", CaracteresRemoverAcentos, AcentosPadrao);
    ini.Convertida("UF", UF(), "SP", [&](const QString& lido) { SetUF(lido); });
    ini.Convertida("ModoOperacao", ModoOperacaoToStr(ModoOperacao), "Normal",
                   [&](const QString& lido) { ModoOperacao = StrToModoOperacao(lido, DiretorioLogErro()); });
    ini.Chave("SalvarLogsEmDisco", SalvarLogsEmDisco, true);
    ini.Chave("AnexarDanfePDF", AnexarDanfePDF, true);
    ini.Chave("AtualizarArquivoServidores", AtualizarArquivoServidores, true);
    ini.Chave("IdCSRT", IdCSRT);
    // The CSRT is a secret shared with the authority: it is kept in the protected form of the passwords.
    ini.Segredo("CSRT", CSRT);
    ini.Chave("HttpLibs", HttpLibs);
    ini.Email(EmailSettings);
    // The print settings live in a section of their own, named DANFE, whatever SectionINI holds.
    ChavesDoDanfe(ini.Secao("DANFE"));
}

void TKitCustomNFe::ChavesDePastas(const TKitIni& ini)
{
    // First of all keys, so that an error raised by a later one is logged in the folder the file
    // names. Its default is the folder already in force.
    ini.Convertida("DiretorioLogErro", DiretorioLogErro(), DiretorioLogErro(),
                   [&](const QString& lido) { SetDiretorioLogErro(lido); });
    ini.Opcional("DiretorioLog", diretorioLog);
    ini.Chave("DiretorioTemplates", diretorioTemplates, "\\Templates");
    ini.Chave("DiretorioEsquemas", diretorioEsquemas, "\\Esquemas");
    ini.Chave("ArquivoServidoresHom", arquivoServidoresHom, "nfeServidoresHom.ini");
    ini.Chave("ArquivoServidoresProd", arquivoServidoresProd, "nfeServidoresProd.ini");
    // Writing stores the folder in use, while reading a file without the key falls back to the
    // system's temporary folder.
    ini.Convertida("DiretorioTemporario", DiretorioTemporario(), TempFolder(),
                   [&](const QString& lido) { SetDiretorioTemporario(lido); });
}

// TipoCertificado has to be read before the PIN is handled, because the last two steps depend on
// it.
void TKitCustomNFe::ChavesDeCertificado(const TKitIni& ini)
{
    // Reading always asks for both keys. Saving without a path skips them, so this step writes
    // neither an empty path nor its password.
    if (ini.Lendo() || !CaminhoCertificado.isEmpty()) {
        ini.Chave("CaminhoCertificado", CaminhoCertificado);
        ini.Segredo("SenhaCertificado", SenhaCertificado);
    }
    ini.Chave("NomeCertificado", nomeCertificado);
    ini.Convertida("TipoCertificado", CertificadoKindToStr(TipoCertificado), {},
                   [&](const QString& lido) { TipoCertificado = StrToCertificadoKind(lido); });
    if (!ini.Lendo()) {
        // Indexed by the numeric value of TipoCertificado, so the names must stay in the order of
        // that enum, and a new kind needs an entry here. The key is written for the file's sake:
        // loading takes the kind from TipoCertificado and does not read it back.
        constexpr const char* Repositorios[] = {"MEMORY_STORE", "LOCAL_MACHINE_STORE", "CURRENT_USER_STORE",
                                                "ACTIVE_DIRECTORY_USER_STORE", "SMART_CARD_USER_STORE"};
        ini.arquivo.WriteString(ini.secao, "Repositorio", Repositorios[TipoCertificado]);
    }

    // A certificate file has no PIN, and one left over from a token does not stay in the settings.
    if (TipoCertificado == ckFile)
        ini.arquivo.WriteString(ini.secao, "PinCode", {});
    // On loading, the blanking above comes first, so for a file certificate this reads back the
    // emptied key. On saving with ckFile it is skipped, which keeps a PIN still held in memory out
    // of the file.
    if (TipoCertificado != ckFile || ini.Lendo())
        ini.Segredo("PinCode", PinCode);
}

void TKitCustomNFe::ChavesDoDanfe(const TKitIni& ini)
{
    TDanfeSettings& danfe = DanfeSettings;
    ini.Chave("LogotipoEmitente", danfe.LogotipoEmitente);
    ini.Opcional("FraseContingencia", danfe.FraseContingencia);
    ini.Opcional("FraseHomologacao", danfe.FraseHomologacao);
    ini.Opcional("ModeloRetrato", danfe.ModeloRetrato);
    ini.Opcional("ModeloPaisagem", danfe.ModeloPaisagem);
    ini.Opcional("ModeloDanfeSimplificado", danfe.ModeloDanfeSimplificado);
    ini.Opcional("ModeloRetratoCancelamento", danfe.ModeloRetratoCancelamento);
    ini.Opcional("ModeloDanfeXmlResumo", danfe.ModeloDanfeXmlResumo);
    ini.Opcional("LineDelimiter", danfe.LineDelimiter);
    ini.Chave("QtdeCopias", danfe.QtdeCopias, 1);
    ini.Chave("InfCplMaxCol", danfe.InfCplMaxCol, 68);
    ini.Chave("InfCplMaxRow", danfe.InfCplMaxRow, 7);
    ini.Chave("InfCplQuebrarLinhaAut", danfe.InfCplQuebrarLinhaAut, false);
    ini.Chave("ImprimirVolume", danfe.ImprimirVolume, false);
    ini.Chave("ImprimirDuplicata", danfe.ImprimirDuplicata, true);
    ini.Chave("MensagemPartilhaAutomatica", danfe.MensagemPartilhaAutomatica, true);
    ini.Chave("MensagemFCP", danfe.MensagemFCP, false);
    ini.Chave("ImprimirUnidadeTributada", danfe.ImprimirUnidadeTributada, false);
    // Stored among the DANFE keys, but a property of the component itself, not of DanfeSettings;
    // AplicarModeloDanfe tests it there.
    ini.Chave("DanfeSimplificado", DanfeSimplificado, false);
    ini.Opcional("ModeloRTMCCe", danfe.ModeloRTMCCe);
    ini.Chave("ImprimirObsCont", danfe.ImprimirObsCont, true);
    ini.Convertida("ImprimirFrenteVerso", ImprimirFrenteVersoToStr(danfe.ImprimirFrenteVerso), "Desabilitado",
                   [&](const QString& lido) { danfe.ImprimirFrenteVerso = StrToImprimirFrenteVerso(lido); });
    ini.Chave("ImprimirLocalRetiradaEntrega", danfe.ImprimirLocalRetiradaEntrega, false);
    ini.Chave("MensagemIcmsDesonerado", danfe.MensagemIcmsDesonerado, true);
    ini.Opcional("EmailEmitente", danfe.EmailEmitente);
    ini.Chave("ImprimirVlrTotalDanfeSimplificado", danfe.ImprimirVlrTotalDanfeSimplificado, true);
    ini.Chave("MensagemIcmsMonofasico", danfe.MensagemIcmsMonofasico, true);
    // The default is the value already held, so a file without this key changes nothing.
    ini.Chave("ExibirAcrescimoEDesconto", danfe.ExibirAcrescimoEDesconto, danfe.ExibirAcrescimoEDesconto);
}
