// The queries, and the voiding of unused numbers.
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/KitNFe.h"
#include "componentes/nfe/NFeException.h"
#include "componentes/nfe/NFeUtils.h"
#include "componentes/nfe/NFeXmlDestinatario.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

QString TKitNFe::StatusDoServico()
{
    AtualizarArquivosServidores();
    VerificarCertificado();
    const QString pedido = GetInterfaceSefaz().GetPedido_Status();
    ValidarEsquemaXml(pedido, "STATUS");
    SalvarLog(pedido, "ped-sta", {});
    const QString resposta = Chamar(Servico::StatusDoServico, pedido, "Erro ao consultar status do serviço: ");
    SalvarLog(resposta, "sta", {});
    return resposta;
}

QString TKitNFe::ConsultarNF(const QString& chave)
{
    AtualizarArquivosServidores();
    VerificarCertificado();
    ExigirSemAcentos(chave, "ID da Nota não pode conter acentos: %s");
    const QString pedido = GetInterfaceSefaz().GetPedido_ConsultarNF(chave);
    ValidarEsquemaXml(pedido, "CONSULTANF");
    const QString resposta = Chamar(Servico::ConsultarNF, pedido, "Erro ao consultar NF-e: ");
    SalvarLog(pedido, "ped-sit", chave);
    SalvarLog(resposta, "sit", chave);
    if (const QString cStat = ExtrairValorTag("cStat", resposta);
        SalvarLogsEmDisco && (StatusAutorizado(cStat) || StatusDenegado(cStat)))
        Destinatario().ArquivarNotas(chave, resposta);
    return resposta;
}

QString TKitNFe::ConsultarGTIN(const QString& gtin)
{
    VerificarCertificado();
    const QString pedido = GetInterfaceSefaz().GetPedido_ConsultaGTIN(gtin);
    ValidarEsquemaXml(pedido, "CONSULTAGTIN");
    SalvarLog(pedido, "ped-gtin", gtin);
    const QString resposta = Chamar(Servico::ConsultarGTIN, pedido, "Erro ao consultar GTIN: ");
    SalvarLog(resposta, "gtin", gtin);
    return resposta;
}

QString TKitNFe::ElementoDoDocumento(const QString& documento, const QString& tipo) const
{
    const auto recusar = [&](const char* motivo, const QString& valor) {
        Falhar(Falha::Parametro, Preencher(motivo, {valor}));
    };
    if (!IsOneOf(tipo, {"CNPJ", "CPF", "IE"}))
        recusar("Tipo de Documento: %s inválido. Informe: [CNPJ, CPF ou IE]", tipo);
    if (tipo == "CNPJ" && documento.size() != 14)
        recusar("O CNPJ %s deve conter exatamente 14 dígitos.", documento);
    if (tipo == "CPF" && documento.size() != 11)
        recusar("O CPF %s deve conter exatamente 11 dígitos.", documento);
    if (tipo == "IE" && documento.size() < 3)
        recusar("A Inscrição Estadual %s deve conter pelo menos 3 dígitos.", documento);
    return MontarTag(tipo, XmlEscape(documento));
}

QString TKitNFe::ConsultarCadastro(const QString& documento, const QString& tipoDocumento, const QString& uf)
{
    VerificarCertificado();
    const QString estado = uf.isEmpty() ? UF() : uf;
    TKitNFEInterface sefaz = GetInterfaceSefaz();
    sefaz.Dados.Templates.UF = estado;
    // Some states never published the service of manual 6.0.
    if (sefaz.GetWSAddress("CadConsulta4", false).isEmpty() && !sefaz.GetWSAddress("CadConsulta3", false).isEmpty())
        sefaz.Dados.Templates.Manual = std::min(VersaoManual, vm50a);

    const QString pedido = sefaz.GetPedido_ConsultaCadastro(estado, ElementoDoDocumento(documento, tipoDocumento));
    ValidarEsquemaXml(pedido, "CONSULTACADASTRO");
    QString resposta;
    try {
        resposta = sefaz.Chamar(Servico::ConsultarCadastro, pedido);
    } catch (const Exception& erro) {
        // Only the register services of the later manuals mean that the state offers none.
        if (erro.Message().contains("Servidor para CadConsulta3 não definido no arquivo") ||
            erro.Message().contains("Servidor para CadConsulta4 não definido no arquivo"))
            Falhar(Falha::Geral, Preencher("A UF %s não possui serviço definido para ConsultarCadastro.", {estado}));
        Falhar(Falha::Geral, "Erro ao consultar cadastro: " + erro.Message());
    }
    SalvarLog(pedido, "ped-cad", documento);
    SalvarLog(resposta, "cad", documento);
    return resposta;
}

QString TKitNFe::CalculaChaveInutilizacao(const QString& ano, const QString& cnpjCpf, const QString& modelo,
                                          const QString& serie, const QString& nfIni, const QString& nfFin) const
{
    const auto recusar = [&](const char* motivo, const QStringList& valores = {}) {
        throw EKitNFeCheckParams(Preencher(motivo, valores), DiretorioLogErro());
    };
    const QStringList campos{ano, cnpjCpf, modelo, serie, nfIni, nfFin};
    if (campos.contains(QString()))
        recusar("Os Campos: Ano de inutilização = %s \rCNPJ/CPF do Emitente = %s \r"
                "Código do Modelo do Documento Fiscal = %s \rSérie do Documento Fiscal = %s\r"
                "Número da Nota Fiscal Inicial = %s\rNúmero da Nota Fiscal Final = %s\r"
                "são campos obrigatórios para o cálculo da chave de inutilização.",
                campos);
    constexpr const char* NaoInteiro[] = {"O Ano da Inutilização \"%s\" deve ser um número Inteiro.",
                                          "O CNPJ/CPF do Emitente \"%s\" deve ser um número Inteiro.",
                                          "O Código do Modelo do Documento Fiscal \"%s\" deve ser um número Inteiro.",
                                          "A Série do Documento Fiscal \"%s\" deve ser um número Inteiro.",
                                          "O Número da Nota Fiscal Inicial \"%s\" deve ser um número Inteiro.",
                                          "O Número da Nota Fiscal Final \"%s\" deve ser um número Inteiro."};
    for (qsizetype i = 0; i < campos.size(); ++i)
        if (!IsDigits(campos[i]) || !TryStrToInt(campos[i]))
            recusar(NaoInteiro[i], {campos[i]});
    if (StrToInt(ano) < 6 || StrToInt(ano) > Today().Year() % 100)
        recusar("O Ano da Inutilização deve ser entre %s e %s", {"06", FormatDateTime("yy", Today())});
    if (serie.size() > 3)
        recusar("A Série do Documento Fiscal não pode ser maior que 999");

    const bool levaAno = VersaoManual >= vm40;
    if (levaAno && ano.size() != 2)
        throw EKitNFeIDInutilizacao("O Ano informado na Inutilização deve possuir exatamente 2 dígitos.",
                                    DiretorioLogErro());
    return CodigoIbgeUF(UF()) + (levaAno ? ano : QString()) + (cnpjCpf.size() == 11 ? "000" : "") + cnpjCpf + modelo +
           PadLeft(serie, 3, '0') + PadLeft(nfIni, 9, '0') + PadLeft(nfFin, 9, '0');
}

QString TKitNFe::InutilizarNF(const QString& ano, const QString& cnpjCpf, const QString& modelo, const QString& serie,
                              const QString& nfIni, const QString& nfFin, const QString& justificativa)
{
    const QString id = CalculaChaveInutilizacao(ano, cnpjCpf, modelo, serie, nfIni, nfFin);
    VerificarCertificado();
    if (justificativa.size() < 15)
        throw EKitNFeCheckParams(Preencher("Justificativa deve conter no mínimo 15 caracteres: %s", {justificativa}),
                                 DiretorioLogErro());
    if (StrToInt(nfFin) - StrToInt(nfIni) > 10000)
        throw EKitNFeRuleException(
            "[I04]: 201 - Rejeição: Número máximo de numeração a inutilizar ultrapassou o limite (10000).",
            DiretorioLogErro());

    const QString infInut = Templates().Preenchido("infinut_inutilizarnf.xml",
                                                   {"ID" + id, AmbienteToStr(Ambiente), CodigoIbgeUF(UF()), ano,
                                                    MontarTagCNPJCPF(VersaoManual == vm60, cnpjCpf), modelo, serie,
                                                    nfIni, nfFin, TratarCaracteresEspeciaisXml(justificativa)});
    const QString documento = Templates().Preenchido("assinar_inutilizacao.xml", {infInut});
    const QString pedido = GetInterfaceSefaz().GetPedido_InutilizarNF(
        Assinar(TKitGovUtils::DynamicRemoveAccents(documento, CaracteresRemoverAcentos)));
    // The published schema knows no CPF issuer.
    if (cnpjCpf.size() != 11)
        ValidarEsquemaXml(pedido, "INUTILIZACAO");

    const QString idDosLogs = ano + cnpjCpf + modelo + serie + nfIni + nfFin;
    SalvarLog(pedido, "ped-inu", idDosLogs);
    const QString resposta = Chamar(Servico::InutilizarNF, pedido, "Erro ao inutilizar NF-e: ");
    try {
        if (SalvarLogsEmDisco && ExtrairValorTag("cStat", resposta) == "102")
            GerarXMLInutilizacaoDestinatario(id, pedido, resposta, id + "-inut.xml");
    } catch (const Exception&) {
        // The numbers are void by now, and the caller must learn so; the document can be made from the logs.
    }
    SalvarLog(resposta, "inu", idDosLogs);
    return resposta;
}
