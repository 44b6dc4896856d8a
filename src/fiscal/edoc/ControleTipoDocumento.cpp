#include "fiscal/edoc/ControleTipoDocumento.h"

#include "fiscal/edoc/ControleTipoDocumento.sql.h"
#include "fiscal/edoc/U_eDoc.h"

#include "componentes/cte/KitCTe.h"
#include "componentes/mdfe/KitMDFe.h"
#include "componentes/nfe/KitNFe.h"
#include "frame/Frame.h"
#include "platform/core/Files.h"

using sql = ControleTipoDocumento_sql;

namespace {

/// The last load. The certificate's password is the company's setting and is held in memory only.
ParametrosEmpresaEdoc& Carregados()
{
    static ParametrosEmpresaEdoc parametros;
    return parametros;
}

ParametrosEmpresaEdoc LeParametros(double codigoEmpresa)
{
    const auto p = CriaQuery(sql::ParametrosEmpresa, {{"P_CODIGO_EMPRESA", codigoEmpresa}});
    return {p["MENSAGEIRO"].AsString(),
            p["CNPJ"].AsString(),
            p["UF"].AsString(),
            p["CaminhoCertificado"].AsString(),
            p["SenhaCertificado"].AsString(),
            p["ARQUIVO_LOGO"].AsString()};
}

/// The settings file in the installation's folder, then the company, which outweighs what the file says.
template <class Componente>
void Configura(Componente& componente, const QString& arquivo, auto&& logotipo)
{
    const QString caminho = ProgramFolder() + arquivo;
    if (!FileExists(caminho))
        return;
    const ParametrosEmpresaEdoc& p = Carregados();
    componente.AtualizarArquivoServidores = false;
    componente.LoadConfig(caminho);
    componente.CNPJ = p.CNPJ;
    // A company without parameters has no state to give; the file's stays.
    if (!p.UF.isEmpty())
        componente.SetUF(p.UF);
    componente.CaminhoCertificado = p.CaminhoCertificado;
    componente.SenhaCertificado = p.SenhaCertificado;
    logotipo(componente) = p.ARQUIVO_LOGO;
}

} // namespace

void carregarParametrosEmpresa(double codigoEmpresa)
{
    Carregados() = LeParametros(codigoEmpresa);
}

const ParametrosEmpresaEdoc& parametrosEmpresaCarregados()
{
    return Carregados();
}

QString buscarMensageiroEmpresa(int codigoEmpresa)
{
    return LeParametros(codigoEmpresa).MENSAGEIRO;
}

void configurarComponenteNFe(TKitNFe& componente)
{
    Configura(componente, "nfeConfig.ini", [](TKitNFe& c) -> QString& { return c.DanfeSettings.LogotipoEmitente; });
}

void configurarComponenteCTe(cte::TKitCTe& componente)
{
    Configura(componente, "cteConfig.ini",
              [](cte::TKitCTe& c) -> QString& { return c.DacteSettings.LogotipoEmitente; });
}

void configurarComponenteMDFe(mdfe::TKitMDFe& componente)
{
    Configura(componente, "mdfeConfig.ini",
              [](mdfe::TKitMDFe& c) -> QString& { return c.DAMDFESettings.LogotipoEmitente; });
}

std::unique_ptr<TKitNFe> criarComponenteNFe(int codigoEmpresa)
{
    auto componente = std::make_unique<TKitNFe>();
    carregarParametrosEmpresa(codigoEmpresa);
    configurarComponenteNFe(*componente);
    return componente;
}

IImplementsEdoc& criarGerenciadorEdoc(int /*tipoDocumento*/, double codigoEmpresa)
{
    carregarParametrosEmpresa(codigoEmpresa);
    if (Carregados().MENSAGEIRO != "M") {
        TF_eDoc_Nativo& console = F_eDoc_Nativo.Create();
        configurarComponenteNFe(console.kitNFe);
        configurarComponenteCTe(console.kitCTe);
        configurarComponenteMDFe(console.kitMDFe);
        return console;
    }
    return F_eDoc.Create();
}
