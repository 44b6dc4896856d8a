// What a screen sees of the e-document console: the interface it calls, the note it gets back, and the factory that
// picks the company's console. The company's e-document parameters and the engines' configuration are here too.
#pragma once

#include "platform/core/StringList.h"

class TQuery;
class TKitNFe;
namespace cte {
class TKitCTe;
}
namespace mdfe {
class TKitMDFe;
}
class TKitCustomNFe;

/// One NF-e as the consoles hand it over.
struct TNFe {
    int id_nota = 0;
    TStringList NFe; ///< its TX2 lines while a console builds them
    QString chave_acesso;
    QString descricaoFormaEmissao;
    QString situacao;
    QString descricao_situacao;
};

/// Both consoles serve it. The `gerenciar` calls show the console modally and return when the user closes it.
class IImplementsEdoc {
public:
    /// `pParametroDataFaturamento` 1 switches the invoicing-date check on; the date is "dd/mm/yyyy".
    virtual void parametroControleDataFaturamento(int pParametroDataFaturamento, const QString& pDataFaturamento,
                                                  int pCodigoEmpresa) = 0;
    /// The notes of the load lists under key 14; key 14 is emptied afterwards.
    virtual void gerenciarRomaneio() = 0;
    virtual void gerenciarCTe() = 0;
    virtual void gerenciarMDFe() = 0;
    virtual void gerenciarViagem() = 0;
    /// The argument is the key under which the caller wrote the notes' ids.
    virtual void gerenciarNFSe(int id_nota_fiscal) = 0;
    virtual void gerenciarOrdemCompra(int id_ordem_compra) = 0;
    /// The note's id, state and state text after the console closed; `id_nota` 0 when there is no such note.
    virtual TNFe gerenciarNFe(int id_nota_fiscal) = 0;
    /// "Ex_F_Nota_Entrada_Novo" shows an imported incoming note as a received document.
    virtual void fncSetIdentificador(const QString& pIdentificador) = 0;
    virtual void fncSetEmitenteCTe(double pEmitente) = 0;
    /// The documents selected on the tab shown; the query is the console's.
    virtual TQuery& selecionarNFe() = 0;
    virtual TQuery& selecionarCTe() = 0;

protected:
    ~IImplementsEdoc() = default;
};

/// A new console for the company, which belongs to the library: the document server's when its `MENSAGEIRO` is
/// exactly "M", else the local engines', configured first. The kind of document is a hint that changes nothing.
IImplementsEdoc& criarGerenciadorEdoc(int tipoDocumento, double codigoEmpresa);

/// The values of the last load, which the engines' configuration uses.
struct ParametrosEmpresaEdoc {
    QString MENSAGEIRO, CNPJ, UF, CaminhoCertificado, SenhaCertificado, ARQUIVO_LOGO;
};

void carregarParametrosEmpresa(double codigoEmpresa);
const ParametrosEmpresaEdoc& parametrosEmpresaCarregados();
/// Reads the company's parameters again, leaving the last load alone.
QString buscarMensageiroEmpresa(int codigoEmpresa);

/// From "nfeConfig.ini" in the installation's folder, then the company of the last load; nothing without that file.
void configurarComponenteNFe(TKitNFe& componente);
void configurarComponenteCTe(cte::TKitCTe& componente);
void configurarComponenteMDFe(mdfe::TKitMDFe& componente);
/// A component of the caller's, configured for the company.
std::unique_ptr<TKitNFe> criarComponenteNFe(int codigoEmpresa);
