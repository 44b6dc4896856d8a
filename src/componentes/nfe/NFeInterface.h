// The tax authority's NF-e web services, as each manual names them.
#pragma once

#include "componentes/nfe/NFeTemplates.h"
#include "platform/core/IniFile.h"

class TKitGovX;

/// The component's settings at the start of an operation.
struct TNFeData {
    TKitNFeTemplates Templates;
    TAmbienteKind Ambiente = akHomologacao;
    TModoOperacao ModoOperacao = moNormal;
    QString ArquivoServidores;
    TIniFile ServersIni;
};

/// The section of the server list that serves a state in a mode. In EPEC there is none.
QString SecaoDosServidores(const QString& uf, TModoOperacao modo);

class TKitNFEInterface {
public:
    enum class Servico {
        StatusDoServico,
        CancelarNF,
        ConsultarNF,
        InutilizarNF,
        EnviarNF,
        EnviarNFCompactado,
        EnviarNFSincrono,
        EnviarNFSincronoCompactado,
        ConsultarRecibo,
        ConsultarCadastro,
        ConsultarGTIN,
    };

    TKitNFEInterface(TNFeData dados, TKitGovX& gov) : Dados(std::move(dados)), gov(gov) {}

    TNFeData Dados;

    QString GetPedido_Status() const;
    QString GetPedido_ConsultarNF(const QString& chave) const;
    QString GetPedido_ConsultaRecibo(const QString& recibo) const;
    QString GetPedido_CancelarNF(const QString& cancelamentoAssinado) const;
    QString GetPedido_InutilizarNF(const QString& inutilizacaoAssinada) const;
    /// `documento` is a CNPJ, CPF or IE element.
    QString GetPedido_ConsultaCadastro(const QString& uf, const QString& documento) const;
    QString GetPedido_ConsultaGTIN(const QString& gtin) const;

    /// Posts a request in its envelope and returns the reply's own element.
    QString Chamar(Servico servico, const QString& pedido) const;

    /// With `validar`, a missing address raises.
    QString GetWSAddress(const QString& chave, bool validar) const;

private:
    QString ExtrairRetorno(const QString& resposta) const;

    TKitGovX& gov;
};
