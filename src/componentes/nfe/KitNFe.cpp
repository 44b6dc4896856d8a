/*
 * Adds to the base component the recipient and download folders, the batch size limit and the link
 * to the events component. Folder getters resolve an unset folder to its default, and the rest of
 * the code uses those getters instead of the raw members. Calls to the tax authority go through
 * Chamar, while events run on a TKitNFeEventos object that is created once and given the current
 * settings each time it is fetched.
 */
#include "componentes/nfe/KitNFe.h"

#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitIni.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/NFeException.h"
#include "componentes/nfe/NFeXmlDestinatario.h"
#include "componentes/nfe/eventos/KitNFeEventos.h"

TKitNFe::TKitNFe(TComponent* owner) : TKitCustomNFe(owner) {}

TKitNFe::~TKitNFe() = default;

QString TKitNFe::DiretorioXmlDestinatario() const
{
    return PastaOuPadrao(diretorioXmlDestinatario, "XmlDestinatario");
}

QString TKitNFe::DiretorioDownloads() const
{
    return PastaOuPadrao(diretorioDownloads, "Downloads");
}

// Stores the text as given, then creates the folder the getter resolves it to. A folder that
// cannot be made raises nothing here; for this one, CheckConfig tests it again and throws.
void TKitNFe::SetDiretorioXmlDestinatario(const QString& pasta)
{
    diretorioXmlDestinatario = pasta;
    GarantirPasta(DiretorioXmlDestinatario());
}

void TKitNFe::SetDiretorioDownloads(const QString& pasta)
{
    diretorioDownloads = pasta;
    GarantirPasta(DiretorioDownloads());
}

// The base runs first, so the error log folder is already loaded when these keys are handled. The
// folders are written as resolved, so saving turns an unset folder into an explicit path.
void TKitNFe::Configuracoes(const TKitIni& ini)
{
    TKitCustomNFe::Configuracoes(ini);
    ini.Chave("MaxSizeLoteEnvio", MaxSizeLoteEnvio, 500);
    ini.Convertida("DiretorioXmlDestinatario", DiretorioXmlDestinatario(), DiretorioXmlDestinatario(),
                   [&](const QString& lido) { SetDiretorioXmlDestinatario(lido); });
    ini.Convertida("DiretorioDownloads", DiretorioDownloads(), DiretorioDownloads(),
                   [&](const QString& lido) { SetDiretorioDownloads(lido); });
}

// The first failing check throws. The recipient folder is created if need be, so passing means
// that it exists; a batch limit of 0 or less is refused.
void TKitNFe::CheckConfig()
{
    TKitCustomNFe::CheckConfig();
    if (!GarantirPasta(DiretorioXmlDestinatario()))
        throw EKitNFeCheckParams(Preencher("O caminho configurado para salvar o XMLDestinatario é inválido. %s",
                                           {DiretorioXmlDestinatario()}),
                                 DiretorioLogErro());
    if (MaxSizeLoteEnvio < 1)
        throw EKitNFeCheckParams("O tamanho máximo para o lote está com valor menor que um.", DiretorioLogErro());
}

void TKitNFe::AtualizarArquivosServidores()
{
    RenovarListasDeServidores(
        {"/ini-servidores/nfe/nfeServidoresProd.zip",
         Setting("Kit", "PortalNFeProducao", "http://www.nfe.fazenda.gov.br/portal/webServices.aspx")},
        {"/ini-servidores/nfe/nfeServidoresHom.zip",
         Setting("Kit", "PortalNFeHomologacao", "http://hom.nfe.fazenda.gov.br/portal/webServices.aspx")});
}

// Built anew on each call, so it carries the folders and the event handler set at that moment.
TKitNFeXmlDestinatario TKitNFe::Destinatario() const
{
    return {Templates(), DiretorioXmlDestinatario(), DiretorioLog(), OnXmlDestinatario};
}

// The interface is obtained inside the guarded call, so a failure to set it up is raised with the
// prefix too, just like a failed request.
QString TKitNFe::Chamar(Servico servico, const QString& pedido, const QString& prefixo)
{
    return FalhandoComo<EKitNFeException>(prefixo, DiretorioLogErro(),
                                          [&] { return GetInterfaceSefaz().Chamar(servico, pedido); });
}

// Compares the text with its copy stripped of accents: "São" differs from "Sao" and is refused,
// with the text placed in the message.
void TKitNFe::ExigirSemAcentos(const QString& texto, const char* mensagem) const
{
    if (texto != TKitGovUtils::RemoveAccents(texto))
        throw EKitNFeCheckParams(Preencher(mensagem, {texto}), DiretorioLogErro());
}

// Copies the settings on every call, because the kept object does not follow later changes to this
// component. Fetch it through here before each use; a new setting that events need must be added
// to this list.
TKitNFeEventos& TKitNFe::ConfigurarEventos()
{
    if (!eventos)
        eventos = std::make_unique<TKitNFeEventos>(*this);
    eventos->CNPJ = CNPJ;
    // Both fields return to the component's own state each time, which undoes whatever an earlier
    // operation set on the kept object.
    eventos->UF = eventos->UFWS = UF();
    eventos->VersaoProduto = Versao;
    eventos->VersaoManual = VersaoManual;
    eventos->Ambiente = Ambiente;
    eventos->ModoOperacao = ModoOperacao;
    eventos->ValidarEsquemaAntesEnvio = ValidarEsquemaAntesEnvio;
    eventos->SalvarLogsEmDisco = SalvarLogsEmDisco;
    eventos->AnexarDanfePDF = AnexarDanfePDF;
    eventos->DiretorioEsquemas = DiretorioEsquemas();
    eventos->DiretorioTemplates = DiretorioTemplates();
    eventos->DiretorioLog = DiretorioLog();
    eventos->DiretorioLogErro = DiretorioLogErro();
    eventos->DiretorioTemporario = DiretorioTemporario();
    eventos->DiretorioXmlDestinatario = DiretorioXmlDestinatario();
    eventos->DiretorioDownloads = DiretorioDownloads();
    eventos->ImpressaoCCeSettings = {DanfeSettings.QtdeCopias, DanfeSettings.LogotipoEmitente,
                                     DanfeSettings.ModeloRTMCCe, DanfeSettings.LineDelimiter};
    // A plain pointer to the print object that the base class owns. As a member of the derived
    // class, eventos is destroyed before the base members, so the pointer does not outlive its
    // target.
    eventos->DanfeNFe = &Danfe();
    eventos->OnXmlCanDestinatario = OnXmlCanDestinatario;
    eventos->OnDownloadNFe = OnDownloadNFe;
    return *eventos;
}

TKitNFeEventos& TKitNFe::ObterNFeEventos()
{
    // Called for its effect, the result being dropped: what sending requires is checked before the
    // events object is set up.
    GetInterfaceSefaz();
    return ConfigurarEventos();
}
